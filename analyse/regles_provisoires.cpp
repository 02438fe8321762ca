#include "analyse/regles_provisoires.h"

#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

bool ArbreATraitBitTransmissible(std::uint16_t n, SArbre* s) {
  if (!s->ATraitSyntaxique(n)) return false;
  if (n == 9) return s->ATraitSyntaxique(7);
  if (n != 76 && n != 108) return true;
  SArbre* sujet = s->DonneDependant(295);
  if (!sujet) return true;
  if (s->mot && sujet->mot && s->mot->DonneDebut() >= sujet->mot->DonneFin()) return false;
  if (n == 108) return sujet->EstDeterminationComplete(nullptr, false);
  return EstCategorieDansGroupe(sujet->DonneCategorie(), 632);
}

#include "analyse/contexte_analyse.h"
#include "kdt/a_ecrire.h"

// ---- Checks of the context ----------------------------------------------------------------------

bool ContexteAnalyse::EvalueGenreAvecTrait88(SArbre* h, SArbre* d) {
  if (!h->ATraitSyntaxique(88) || !d) return true;
  const std::uint8_t gd = d->DonneGenreLex();
  const std::uint8_t gh = h->DonneGenreLex();
  if ((gd == 3 || gd != gh) && !h->ATrait2028Ou2029Actif(1, 1)) {
    if (gd != 3) return false;
    SArbre* e = h->DonneDependantGauche(151);
    if (!(e && e->DonneGenreLex() == gh)) {
      SArbre* f = h->DonneDependantDroite(150);
      if (!(f && f->DonneGenreLex() == gh)) return false;
    }
  }
  EnleveTrait(88);
  return true;
}

bool ContexteAnalyse::EvaluePossessifEtPronom(SArbre* h, SArbre* d) {
  if (!h->ATraitSyntaxique(89)) return true;
  SArbre* p = h->DonneDependantDroite(92);
  if (!p || !p->mot || p->mot->DonneCategorie() != 109 || p->DonneCategorie() != 390 || p->EstCoordination())
    return true;
  const std::uint8_t a = p->DonnePersonne();
  const std::uint8_t b = p->DonneNombreLex();
  if (d->ATrait(1072)) {
    const std::uint8_t c = d->mot ? d->mot->DonneAttribut442() : 0;
    bool admis = false;
    if (a == 1) admis = (b == 1 && c == 1) || ((b & 2) && c == 8);
    if (a == 2) admis = (b == 1 && c == 2) || ((b & 2) && c == 16);
    if (!admis) return false;
    EnleveTrait(89);
    return true;
  }
  if (d->ATrait(1066) || d->ATrait(1067) || d->ATrait(1068) || (d->mot && d->mot->EstMotFixe(502))) return false;
  MultipliePoids(96);
  EnleveTrait(89);
  return true;
}

bool ContexteAnalyse::EvalueAccordAdjectifNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueAccordAdjectifNom);
  return false;
}

// ---- Not written yet: false ------------------------------------------------------------------------

bool EstNomProbable(Mot*) {
  VERBULE_A_ECRIRE(EstNomProbable);
  return false;
}

bool EstNomProbableSaufOrigine1A5(Mot*) {
  VERBULE_A_ECRIRE(EstNomProbableSaufOrigine1A5);
  return false;
}

bool EstQueDeQueCeSoit(Mot*) {
  VERBULE_A_ECRIRE(EstQueDeQueCeSoit);
  return false;
}

bool ArbreAVoisinCompatible(SArbre*) {
  VERBULE_A_ECRIRE(ArbreAVoisinCompatible);
  return false;
}

bool ArbreEstDebutOuApresVirgule(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstDebutOuApresVirgule);
  return false;
}

bool ArbreEstMotPlusAdvComparOuMoinsAdvCompar(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMotPlusAdvComparOuMoinsAdvCompar);
  return false;
}

bool ArbreEstMotFaconOuManiere(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMotFaconOuManiere);
  return false;
}

bool ArbreEstLectureDouteuse(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstLectureDouteuse);
  return false;
}

bool ArbreEstNombreEntre1Et31(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNombreEntre1Et31);
  return false;
}

bool EstHabiletePasMaxEtOptionSansBit2(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstHabiletePasMaxEtOptionSansBit2);
  return false;
}

bool SontFormesCompatibles(Mot*, Mot*) {
  VERBULE_A_ECRIRE(SontFormesCompatibles);
  return false;
}

bool SArbre::EstAutonymeOuTrait1069Simple() {
  VERBULE_A_ECRIRE(SArbre::EstAutonymeOuTrait1069Simple);
  return false;
}

bool SArbre::EstAutonymeOuTrait1069() {
  VERBULE_A_ECRIRE(SArbre::EstAutonymeOuTrait1069);
  return false;
}

bool SArbre::EstCoocAttributPourTrait1189(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCoocAttributPourTrait1189);
  return false;
}

bool SArbre::EstDeterminantTrait1066MasculinSingulier() {
  VERBULE_A_ECRIRE(SArbre::EstDeterminantTrait1066MasculinSingulier);
  return false;
}

bool SArbre::ATrait2028Ou2029Actif(int, int) {
  VERBULE_A_ECRIRE(SArbre::ATrait2028Ou2029Actif);
  return false;
}

bool SArbre::EstNomDePersonneGenre(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNomDePersonneGenre);
  return false;
}

bool SArbre::EstComplementSingulierDeLaPlupart(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstComplementSingulierDeLaPlupart);
  return false;
}

bool SArbre::EstAvecAdjectifAutre() {
  VERBULE_A_ECRIRE(SArbre::EstAvecAdjectifAutre);
  return false;
}

bool SArbre::EstEtreNomAvecQualificatifDiscordant(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstEtreNomAvecQualificatifDiscordant);
  return false;
}

bool SArbre::EstNomAvecComplement150() {
  VERBULE_A_ECRIRE(SArbre::EstNomAvecComplement150);
  return false;
}

bool SArbre::EstGenreCompatibleAvecTraits(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstGenreCompatibleAvecTraits);
  return false;
}

bool ContexteAnalyse::EstParagrapheComplet() const { return EstDebutDeParagraphe() && EstFinDeParagraphe(false); }

bool SArbre::EstDebutOuApresSeparateur(bool) {
  VERBULE_A_ECRIRE(SArbre::EstDebutOuApresSeparateur);
  return false;
}

bool SArbre::EstExpressionDeDate() {
  VERBULE_A_ECRIRE(SArbre::EstExpressionDeDate);
  return false;
}

bool SArbre::EstLieAvecAutreLecture(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstLieAvecAutreLecture);
  return false;
}

bool SArbre::EstDernierProchainOuPasse() {
  VERBULE_A_ECRIRE(SArbre::EstDernierProchainOuPasse);
  return false;
}

bool SArbre::EstInfoFlexion1664OuInfoFlexion1711OuInfoFlexion1828EtComparaison(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstInfoFlexion1664OuInfoFlexion1711OuInfoFlexion1828EtComparaison);
  return false;
}

bool ArbreEstNecessaireOuPossibleAvecSi(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNecessaireOuPossibleAvecSi);
  return false;
}
