// Whether a subject candidate agrees with a verb group in person and number
// before the attachment takes it as the verb's subject.
#include "analyse/accord_sujet_verbe.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_accord.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

int DebutMot(SArbre* n) { return n->mot ? n->mot->DonneDebut() : n->DonneDebut(); }
int FinMot(SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }

// The parser re-attaches inside a built tree (its forced side is 1 or 2).
bool RejoueDansUnArbre(ContexteAnalyse* c) {
  const std::uint32_t m = c->analyseur ? c->analyseur->DonneModeRattachement() : 0;
  return m == 1 || m == 2;
}

bool EstMotVousDuNoeud(SArbre* n) { return n && n->mot && EstVous(n->mot); }

}  // namespace

bool EstVousOuVousMeme(SArbre* n) {
  return ArbreEstMotVousPronPers1415OuVsPronPers1416(n) || ArbreEstMotVousMemeOuVsMeme(n);
}

bool SArbre::EstPlaireSingulier() {
  return EstMotDuNoeud(this, MotFixePlaire) && DonneTempsCompose() == 8 && DonneNombreLex() == 1 &&
         (DonnePersonne() & 1);
}

bool SArbre::EstSingulierHorsVous() {
  return (DonneNombreLex() & 1) && !EstPronomVous(false) && !ArbreEstMotNousMemeOuNsMeme(this);
}

bool SArbre::EstPersonneDAllerCompatible(SArbre* s, std::uint8_t modes, std::uint8_t temps, std::uint8_t vn,
                                         std::uint8_t vp, std::uint8_t sn, std::uint8_t sp) {
  // 1.
  if (modes != 1 || temps != 1) return true;
  // 2.
  if (vn == 1) {
    if (vp == 1) return true;
    return sp == 2 ? sn == 1 : sp == 4;
  }
  // 3.
  if (vp == 4 && vn == 2) return !ArbreEstMotOnOuLOn(s);
  // 4.
  return !(mot && mot->EstOrigine1() && vp == 2 && vn == 2 && (sp != 2 || !(sn & 2)));
}

bool SArbre::EstPronomSujetAvant(SArbre* autre, bool option) {
  SArbre* n = this;
  // 1.
  if (!ACategorieDeMot(n, 113)) return false;
  // 2. Departure: a reading that a correction proposed («Ont» for «On») is no
  // other reading of the pronoun; only the lexicon's count.
  if (n->AAutreLectureMemeEtendue([](Mot* m, void*) { return !m->EstOrigineEntre1Et5(false); }, nullptr) &&
      !(EstMotDuNoeud(n, MotFixeTu) && !n->MotDrapeauMorpho2())) {
    if (!EstMotDuNoeud(n, MotFixeIl) || n->DonneGenreLex() != 2 || n->TrouveMotPrecedent(EstPrepositionSimple))
      return false;
  }
  // 3.
  if (autre && n->DonneDebut() < autre->DonneDebut() &&
      (n->MotADrapeauMorpho4(false) || n->TrouveMotPrecedent(EstVerbeOuAuxiliaire206)))
    return false;
  // 4.
  Coordonnant* c = coord::EnCoordination(autre);
  if (!c) return true;
  return option && !c->TrouveRelDistribuay(295);
}

bool ContexteAnalyse::VerifieVousComplementDuVerbe(SArbre* v, SArbre* b, bool applique, std::uint8_t genre) {
  if (!v->ChercheDependantGaucheSelon(ArbreEstMotVousPronPers457OuVsPronPers458, false)) return false;
  if (applique && genre == 1) return true;
  if (genre != 4) return false;
  if (ACategorieDeMot(b, 113)) return true;
  if (FinMot(v) <= DebutMot(b)) return false;
  DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::VerifieAccordPersonneNombre(SArbre* v, SArbre* b, std::uint8_t pS, std::uint8_t nS, bool nousMeme,
                                                  bool vous) {
  const std::uint8_t d = v->DonnePersonne(), e = v->DonneNombreLex(), f = v->DonneTempsCompose(),
                     g = v->DonneTraitsVerbaux();
  // 1.
  if ((pS & d) && (nS & e) && !((vous || nousMeme) && !(e & 2)) &&
      !v->EstFormePremierSingulierReinterpretable(d, pS, e, nS)) {
    if (EstMotDuNoeud(v, MotFixeAller) && !v->EstPersonneDAllerCompatible(b, g, f, e, d, nS, pS)) return false;
    if (EstMotDuNoeud(v, MotFixeAvoir) && g == 1 && f == 1 && e == 2 && d == 4 && ArbreEstMotOnOuLOn(b)) return false;
    return true;
  }
  // 2.
  if (nousMeme && nS == 1 && d == 1 && e == 2) return true;
  if (EstHabiletePasMaxEtOptionSansBit2(contextePerso) && EstMotVousDuNoeud(b) && f == 4 && d == 4 && e == 1) {
    MultipliePoids(96);
    return true;
  }
  return false;
}

namespace {

// The persons and numbers a subject b and the conjugated verb of group a can
// share, by the verb's forms; may lower the weight.
bool AccordSelonLesFormes(ContexteAnalyse* c, SArbre* a, SArbre* b) {
  SArbre* v = DonneNoeudVerbeConjugue(a);
  if (!v || !v->mot) return false;
  const std::uint8_t pV = v->DonnePersonne(), nV = v->DonneNombreLex(), mV = v->DonneTraitsVerbaux(),
                     tV = v->DonneTempsCompose();
  const std::uint8_t pS = b->DonneCategorie() == 285 ? 4 : b->DonnePersonne();
  const bool nousMeme = ArbreEstMotNousMemeOuNsMeme(b);
  const bool vous = b->EstPronomVous(false);
  std::uint8_t nS = b->DonneNombreLex();
  if (nS == 1 && (nousMeme || ArbreEstMotVousMemeOuVsMeme(b) || (b->EstCoordination() && !b->EstCoordinationGenre8())))
    nS = 2;
  const bool g = EstVerbeMarque375(v->mot);
  Coordonnant* coordination = coord::EnCoordination(b);
  // 1. A proposed second-person plural form of a marked verb needs «vous».
  if (v->mot->EstOrigineEntre1Et6(false) && pV == 2 && nV == 2 && g && !vous &&
      !(coordination &&
        (coordination->ChercheUnMembre(EstVousOuVousMeme) || coordination->ChercheUnMembre(ArbreEstMotToiOuToiMeme))))
    return false;
  // 2. A coordinated subject.
  if (coordination) {
    if (DebutMot(b) < FinMot(a)) return true;
    const std::uint8_t commun = pS & pV;
    if (commun && ((nV & 2) || b->EstCoordinationGenre8())) return true;
    if ((commun & 4) || (nV == 1 && nS == 1)) {
      if (!(ArbreEstMotPrecedentCategVirgule(a) && ArbreATraitParmi1272(a))) c->MultipliePoids(108);
      return true;
    }
    return false;
  }
  // 3.
  if (b->DonneCategorie() == 127 && (!(nV & 1) || !(pV & 4))) c->MultipliePoids(96);
  // 4.
  if (c->VerifieAccordPersonneNombre(v, b, pS, nS, nousMeme, vous)) return true;
  // 5.
  if (v->EstPlaireSingulier() || a->EstObjetLesDevantAvons(v)) return false;
  // 6. A third-person subject after a plural verb beside «nous».
  if (DebutMot(b) >= FinMot(a) && !ACategorieDeMot(b, 113) &&
      a->TrouveDependantSelon(ArbreEstMotNousPronPers452OuNsPronPers453, false) && nV == 2 && v->DonnePersonne() == 4 &&
      tV == 4 && (nS == 1 || ((nS & 1) && ACategorieDeMot(b, 68))) && !EstMotAvoirOuEtre(v)) {
    c->MultipliePoids(ACategorieDeMot(b, 45) ? 115 : 89);
    if (ArbreEstMotNousPronPers452OuNsPronPers453(a->DonneDependantGauche(179))) c->MultipliePoids(96);
  }
  const bool avoir = EstMotDuNoeud(v, MotFixeAvoir);
  // 7.
  if ((pS & pV) & 4) return !(avoir && mV == 1 && tV == 1 && nV == 2 && ArbreEstMotOnOuLOn(b));
  // 8.
  if (v->EstFormePremierSingulierReinterpretable(pV, pS, nV, nS) && !ACategorieDeMot(b, 128) &&
      !ACategorieDeMot(b, 127))
    return true;
  // 9. «nous» or «vous» as the subject's right complement («chacun de nous»).
  SArbre* complement = nullptr;
  ArbreDonneComplementDroit(b, &complement);
  const bool nousC =
      EstMotDuNoeud(complement, MotFixeNousPronPers1397) || EstMotDuNoeud(complement, MotFixeNsPronPers1399);
  const bool vousC = !nousC && (EstMotDuNoeud(complement, MotFixeVousPronPers1404) ||
                                EstMotDuNoeud(complement, MotFixeVsPronPers1406));
  if (nV == 2 && ((pV == 1 && nousC) || (pV == 2 && vousC))) return true;
  // 10. «avoir» in the present indicative.
  if (avoir && mV == 1 && tV == 1) {
    if ((pV & 1) && nV == 1) return b->EstSingulierHorsVous();
    if (nV == 2) return pV == 2 && c->VerifieVousComplementDuVerbe(a, b, nS == 1, pS);
    if (nV != 1 || pV == 1) return false;
    if (pS & 4) return true;
    if (pS == 2) return nS == 1;
    if (pS != 1 || nS != 1) return false;
    return !v->mot->EstOrigineEntre1Et5(false) && !RejoueDansUnArbre(c);
  }
  // 11. «être» in the indicative.
  if (EstMotDuNoeud(v, MotFixeEtreV) && mV == 1) {
    if (tV == 1) {
      if (nV != 1 || pV == 1) return false;
      if (pS & 4) return true;
      if (pS != 2) return false;
      return nS == 1;
    }
    if (tV == 16 && nV == 2 && pV == 1) return !EstMotVousDuNoeud(b);
  }
  // 12.
  if (EstMotDuNoeud(v, MotFixeAller) && !v->EstPersonneDAllerCompatible(b, mV, tV, nV, pV, nS, pS)) return false;
  // 13. Forms shared by the singular persons of an unmarked verb.
  if (!g && ((mV == 1 && tV == 1) || (mV == 1 && tV == 16 && nV == 1) || (mV == 2 && tV == 2 && nV == 1))) {
    if (mV == 1 && tV == 1 && nV != 1) return false;
    return (pS & 4) || b->EstSingulierHorsVous();
  }
  // 14. A subject pronoun the verb takes.
  if (b->EstPronomSujetAvant(v, false)) {
    if (!RejoueDansUnArbre(c)) return true;
    if (!v->EstAccordableEn(v->DonneTempsCompose(), v->DonneTraitsVerbaux(), b->DonnePersonne(), b->DonneNombreLex(),
                            0))
      return false;
    if (v->DonneTraitsVerbaux() & 8) c->MultipliePoids(96);
    PropageTrait(c, 107, v);
    return true;
  }
  // 15. By the verb's number and person.
  if (nV == 1 && (pV & 1)) {
    if (tV == 4) {
      if (vous || vousC) return true;
      return nS == 1 && !nousMeme;
    }
    if (mV == 1 && tV == 16 && g) return c->AdmetSujetSingulier(a, b);
    return (pS & 4) || b->EstSingulierHorsVous() || c->AdmetSujetSingulier(a, b);
  }
  if (nV == 1 && (pV & 2)) {
    if (tV == 4 || (mV == 1 && tV == 16)) {
      if (nS == 1 && pS == 1) return !nousMeme;
      return pS == 4;
    }
    return (pS & 4) || b->EstSingulierHorsVous();
  }
  if (nV == 1 && pV == 4) {
    if (pS & 4) return true;
    if (EstPouvoirConjugue(v->mot)) return false;
    return b->EstSingulierHorsVous() || c->AdmetSujetSingulier(a, b);
  }
  // Departure: the future in «-rons» passes for the third person plural it
  // sounds like («ils mangerons»), not for a singular one («ce soir nous
  // mangerons» read with «ce soir» as the subject of «mangera»).
  if (nV == 2 && pV == 1) return tV == 4 && (pS & 4) && (nS & 2) && !ArbreEstMotOnOuLOn(b);
  if (nV == 2 && pV == 2) return tV == 4 && pS == 1 && nS == 1 && !nousMeme;
  if (nV == 2 && pV == 4) {
    if (tV == 4) return pS == 1 && (nS == 2 || nousMeme);
    if (mV == 1) {
      if (tV == 16) return false;
      if (tV == 2) return c->AdmetSujetSingulier(a, b);
    }
    return b->EstSingulierHorsVous();
  }
  return false;
}

// An imperative typed without the «s» or «x» that ends every form of «tu»
// of the present («énerve», not «énerves», «écris»).
bool EstImperatifSansFormeDeTu(SArbre* v) {
  if (!v->mot || !(v->mot->DonneModes() & kModeImperatif)) return false;
  const kdt::ChaineN& f = v->mot->DonneChaineTexte();
  if (f.EstVide()) return false;
  const char16_t der = kdt::UniCaractere::Minuscule(f[f.Longueur() - 1]);
  return der != u's' && der != u'x';
}

// The word is typed elided («t’»).
bool EstElide(const Mot* m) {
  const kdt::ChaineN& f = m->DonneChaine();
  return !f.EstVide() && kdt::UniCaractere::EstApostrophe(f[f.Longueur() - 1]);
}

}  // namespace

// Our lexical stage proposes no reading in the subject's person for a verb
// that does not agree with it, so the agreement checks can only report the
// mismatch on a tree that holds the pair: a pair the forms exclude is kept at
// half the weight (a reading that needs no such pair wins over it) instead of
// being refused.
// Heuristic of ours: the familiar «t’» for «tu» before an imperative that is
// no form of «tu», outside a question («T’énerve pas.»), is the elided «te»
// of a negative imperative whose «ne» fell: the pair is refused, so that the
// reading with «te» is found; so is the pair before a plural verb («Nous
// t'attendons, t'appelons»), where a singular one may be a slip for «tu»
// («T'a vu mon message ?»).
bool ContexteAnalyse::VerifieAccordSujetVerbe(SArbre* a, SArbre* b) {
  SArbre* v = a && b ? DonneNoeudVerbeConjugue(a) : nullptr;
  if (!v) return false;
  if (EstMotDuNoeud(b, MotFixeTu) && EstElide(b->mot) && DebutMot(b) < DebutMot(v) &&
      ((EstImperatifSansFormeDeTu(v) && !FinitParInterrogation()) || !(v->DonneNombreLex() & 1)))
    return false;
  if (AccordSelonLesFormes(this, a, b)) return true;
  DivisePoidsParDeux();
  return true;
}
