// Node predicates of the rule tests: small tests on a node or a pair that
// the tests and the searches they run share.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "verbule/phrase.h"

bool EstAdverbeLa(SArbre* n) { return EstMotDuNoeud(n, 370) && n->mot->EstOrigineEntre1Et5(false); }

bool EstFoisQuantifie(SArbre* n) {
  if (!EstMotDuNoeud(n, 962) || !n->DependantsTousParmiCodes(false, {122, 249})) return false;
  SArbre* q = n->DonneDependant(122);
  return q && q->ATrait(1066) && q->DonneNombreLex() == 2;
}

bool ADependants249Et122Accordes(SArbre* n) {
  if (n->ATraitSyntaxique(53)) return false;
  SArbre* q = n->DonneDependantGauche(249);
  SArbre* d = n->DonneDependantGauche(122);
  if (!q || !d || q->DonneDebut() != n->DonneDebut() || !d->ATrait(1066) || !q->EstImmediatementAvant(d, false))
    return false;
  return ((d->DonneNombreLex() & 2) && !n->DonneDependantGauche(215)) ||
         (d->EstAutonymeOuTrait1069() && d->ATrait1069Valeur128OuAutonyme());
}

bool ATrait981Ou982Ou990(SArbre* n) { return n->ATrait(981) || n->ATrait(982) || n->ATrait(990); }

bool EstAdverbeComparatifFinal(SArbre* a, SArbre* b) {
  const std::uint16_t c = a->DonneCategorie();
  return (c == 36 || c == 37) && !a->ATrait(1040) && a->FinitAvecSonMot(false) && b->EstSansMarquesAppariees();
}

bool EstComparatifTrait375Admis(SArbre* a, SArbre* b) {
  return a->EstComparatifAdmis() && a->ATrait(375) && !b->ATrait(1046) &&
         (!EstMotDuNoeud(a, 323) || b->EstAdverbeSelonRegion());
}

bool SArbre::DependantsDroiteTousParmiCodes(bool saut, std::initializer_list<std::uint16_t> codes) {
  return DependantsDroiteTousParmi(false, nullptr, nullptr, saut, static_cast<int>(codes.size()), codes.begin());
}

bool SArbre::EstTournureIlRetourne() {
  if (!EstMotDuNoeud(this, 1808)) return false;
  SArbre* sujet = DonneDependantGauche(295);
  if (!EstMotDuNoeud(sujet, 1408) || sujet->DonneGenreLex() != 1 || sujet->DonneNombreLex() != 1) return false;
  SArbre* objet = DonneDependantGauche(81);
  if (objet && !EstMotDuNoeud(objet, 447)) return false;
  static constexpr std::uint16_t kRelations[] = {295, 81};
  return DependantsGaucheTousParmi(false, nullptr, nullptr, true, 2, kRelations);
}

bool EstEnDebutDePhrase(SArbre* n) {
  if (n->DonneDebut() == 0) return true;
  const Segment* s = n->mot ? n->mot->DonneSegment() : nullptr;
  return s && s->DonneGenre() == 4 && n->DonneDebut() == s->DonneDebut();
}

bool EstDebutDePropositionAGauche(Mot* m) {
  // Each comma defers to the word on its left.
  while (m && EstCategVirgule(m)) m = m->TrouveMotAGauche([](Mot*) { return true; }, true, false);
  if (!m) return false;
  const typCateg c = m->DonneCategorie();
  if (c == 151 || c == 206) return true;
  if (c == 45 || c == 51 || c == 68 || c == 208) return EstCategorieConjonction(c);
  return m->EstEnDebutDePhrase(false) || EstCategorieConjonction(c);
}

bool SArbre::EstNomNonDetermineDate() {
  return ACategorieDeMot(this, 45) && !EstDetermine() &&
         (AInfoFlexion(1711) || ((ATrait(1127) || ATrait(1247)) && !ATrait(1206)));
}

bool SArbre::EstSansDeterminantDeRang() {
  SArbre* d = DonneDependantGauche(122);
  if (!d || !d->ATrait(1072) || !d->mot) return true;
  const std::uint8_t v = d->mot->DonneAttribut442();
  return v != 1 && v != 2 && v != 4;
}

bool ContexteAnalyse::VerifieTrait2159EnFin(SArbre* tete, SArbre* dependant, bool option) {
  if (!dependant->ATrait(2159) || !ArbreEstFinOuAvantVirgule(this, tete)) return false;
  if (ArbreEstMotPrecedentCategVirgule(dependant)) return true;
  MultipliePoids(108);
  return option;
}
