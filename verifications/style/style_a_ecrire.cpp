// Least bodies of the verb-class, impersonal-turn, word-mark and
// short-sentence tests that the style pass calls: until they are written no
// verb escapes the weak-verb highlights, no verb gets a class or an
// impersonal prism, no word takes the word marks and no sentence is short.
#include "kdt/a_ecrire.h"
#include "verifications/style/style_interne.h"

bool EstVerbeTerneExclu(ContexteAnalyse*, const Maman&, bool*) {
  VERBULE_A_ECRIRE(EstVerbeTerneExclu);
  return false;
}

bool DonnePrismeTournureImpersonnelle(ContexteAnalyse*, const Maman&, SArbre**, SArbre**, IdPrisme*) {
  VERBULE_A_ECRIRE(DonnePrismeTournureImpersonnelle);
  return false;
}

bool EstTournureImpersonnelle(const Maman&, bool*) {
  VERBULE_A_ECRIRE(EstTournureImpersonnelle);
  return false;
}

bool DonnePrismeVerbeFaible(ContexteAnalyse*, const Maman&, IdPrisme*) {
  VERBULE_A_ECRIRE(DonnePrismeVerbeFaible);
  return false;
}

bool AccepteMarquesMot(ContexteAnalyse*, const Maman&, Mot*, bool) {
  VERBULE_A_ECRIRE(AccepteMarquesMot);
  return false;
}

bool EstNomPropreOuPersonne(ContexteAnalyse*, const Maman&, Mot*) {
  VERBULE_A_ECRIRE(EstNomPropreOuPersonne);
  return false;
}

bool EstPhraseCourteOuFigee(ContexteAnalyse*, const Maman&, SArbre*, bool*) {
  VERBULE_A_ECRIRE(EstPhraseCourteOuFigee);
  return false;
}

bool EstPhraseExclue(const Maman&, bool*) {
  VERBULE_A_ECRIRE(EstPhraseExclue);
  return false;
}
