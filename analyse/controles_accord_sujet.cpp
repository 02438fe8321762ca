// Subject-verb agreement of the attachment checks: the person and number of a
// subject candidate against the conjugated verb of a verbal tree, with the
// node tests it reads. The checks write only the parser's rule state (weight,
// trait sets); the node tests only read. Person masks: 1 first, 2 second, 4
// third; number masks: 1 singular, 2 plural.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/services_reglages.h"

namespace {

bool EstMotDeCategorie(SArbre* n, typCateg c) { return n && n->mot && n->mot->DonneCategorie() == c; }

bool ArbreEstVousOuVousMeme(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeVousPronPers1415) || EstMotDuNoeud(n, MotFixeVsPronPers1416) ||
         ArbreEstMotVousMemeOuVsMeme(n);
}

bool ArbreEstToiOuToiMeme(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeToiPronPers1402) || EstMotDuNoeud(n, MotFixeToiMeme);
}

bool EstMotVousComplement(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeVousPronPers457) || EstMotDuNoeud(n, MotFixeVsPronPers458);
}

// Accepts whatever reading it is given, so the search in EstPronomSujetAvant succeeds as soon as
// another reading exists.
bool LectureQuelconque(Mot*, void*) { return true; }

}  // namespace

// ---- Node tests ----------------------------------------------------------------------------------------

bool SArbre::EstFormePremierSingulierReinterpretable(std::uint8_t personne, std::uint8_t personneVisee,
                                                      std::uint8_t nombre, std::uint8_t nombreVise) {
  if (!EstVerbe()) return false;
  SArbre* c = DonneNoeudVerbeConjugue(this);
  // The masks are compared for equality, not by bit: a form that is also third person (mask 5)
  // does not count as a first person singular here.
  if (!c || !c->mot || c->DonneTempsCompose() != 4 || c->DonneTraitsVerbaux() != 1 || c->DonneNombreLex() != 1 ||
      c->DonnePersonne() != 1 || c->mot->DonneTempsAccord() != 4)
    return false;
  // An exact match needs no second reading. Otherwise the target must include the third person, or
  // be the second person singular: from person 1, number 1, a target of 2 and 1 passes, 2 and 2
  // does not.
  if (personneVisee == personne && nombreVise == nombre) return false;
  return (personneVisee & 4) || ((personneVisee & 2) && nombreVise == 1);
}

bool SArbre::EstPlaireSingulier() {
  return EstMotDuNoeud(this, MotFixePlaire) && DonneTempsCompose() == 8 && DonneNombreLex() == 1 &&
         (DonnePersonne() & 1);
}

// Tests the bit, so a form of either number (mask 3) counts as singular. It reads the node's own
// number, not the one VerifieAccordSujetVerbe raises to plural, hence the explicit exclusion of
// «nous-même».
bool SArbre::EstSingulierHorsVous() {
  return (DonneNombreLex() & 1) && !EstPronomVous(false) && !ArbreEstMotNousMemeOuNsMeme(this);
}

bool SArbre::EstObjetLesDevantAvons(SArbre* v) {
  if (!EstMotDuNoeud(v, MotFixeAvoir) || v->mot->EstOrigineEntre1Et5(false) || v->DonnePersonne() != 1 ||
      v->DonneNombreLex() != 2 || v->DonneTempsCompose() != 2 || v->DonneTraitsVerbaux() != 1)
    return false;
  SArbre* objet = DonneDependantGauche(81);
  // Ends are exclusive, so equality means that the object stands right before the conjugated
  // verb's word, with no token between them.
  return objet && objet->DonneFin() == v->DonneDebutMot() && objet->DonneCategorie() == 148 && objet->mot &&
         (objet->mot->EstDrapeauMorpho2() || objet->DonneNombreLex() == 2);
}

bool SArbre::EstPronomSujetAvant(SArbre* autre, bool option) {
  if (!EstMotDeCategorie(this, 113)) return false;
  // Another reading makes the pronoun doubtful and refuses it, with two exceptions: «tu» without
  // morphological flag 2, and an «il» entry of gender 2 that no simple preposition precedes.
  if (AAutreLectureMemeEtendue(&LectureQuelconque, nullptr) &&
      !(mot->EstMotFixe(MotFixeTu) && !mot->EstDrapeauMorpho2()) &&
      !(mot->EstMotFixe(MotFixeIl) && DonneGenreLex() == 2 && !TrouveMotPrecedent(&EstPrepositionSimple)))
    return false;
  if (autre && DonneDebut() < autre->DonneDebut() &&
      (MotADrapeauMorpho4(false) || TrouveMotPrecedent(&EstVerbeOuAuxiliaire206)))
    return false;
  if (!autre || !autre->EstCoordination()) return true;
  // EstCoordination was checked just above, which is what makes the cast valid. With `option`
  // false a coordinated `autre` is refused outright.
  return option && !static_cast<Coordonnant*>(autre)->TrouveRelDistribuay(295);
}

// The arguments give number before person for both verb and subject; all are small integers, so a
// swap would compile unnoticed.
bool SArbre::EstPersonneDAllerCompatible(SArbre* sujet, std::uint8_t modes, std::uint8_t temps,
                                         std::uint8_t nombreVerbe, std::uint8_t personneVerbe,
                                         std::uint8_t nombreSujet, std::uint8_t personneSujet) {
  if (modes != 1 || temps != 1) return true;
  // For a verb of person 4, number 1, a subject of person 2, number 1 passes although it
  // disagrees, and one of person 1 fails. The subject's mask must be exactly 2 or 4; a mixed mask
  // such as 5 is refused.
  if (nombreVerbe == 1 && personneVerbe != 1) return personneSujet == 2 ? nombreSujet == 1 : personneSujet == 4;
  if (nombreVerbe == 2 && personneVerbe == 4) return !ArbreEstMotOnOuLOn(sujet);
  return !(mot && mot->EstOrigine1() && personneVerbe == 2 && nombreVerbe == 2 &&
           (personneSujet != 2 || !(nombreSujet & 2)));
}

// c: the right dependant 92, else 119, else 117; true for a plural (or third-person feminine) pronoun group
// of category 406 introduced by «entre».
bool ArbreDonneComplementDroit(SArbre* n, SArbre** sortie) {
  SArbre* c = n->DonneDependantDroite(92);
  if (!c) c = n->DonneDependantDroite(119);
  if (!c) c = n->DonneDependantDroite(117);
  // The complement is handed out even when the answer is false. VerifieAccordSujetVerbe depends on
  // this: it ignores the answer and reads only the complement, null when there is none.
  if (sortie) *sortie = c;
  if (!c || c->DonneCategorie() != 406 || !EstMotDeCategorie(c, 109)) return false;
  if (!(c->DonneNombreLex() & 2) && !(c->DonnePersonne() == 4 && c->DonneGenreLex() == 2)) return false;
  return EstMotDuNoeud(c->DonneDependantGauche(244), MotFixeEntre);
}

// ---- Checks --------------------------------------------------------------------------------------------

bool ContexteAnalyse::AdmetSujetSingulier(SArbre* verbe, SArbre* sujet) {
  if (!sujet || !sujet->mot || !(sujet->DonneNombreLex() & 1)) return false;
  // «Vous» is decided by the region setting alone, before the verb is looked at; the conditions on
  // the verb below do not apply to it.
  if (EstVous(sujet->mot) || ArbreEstMotVousMemeOuVsMeme(sujet)) return DonneReglageRegion(contextePerso) == 2;
  if (sujet->mot->EstMotNous() || ArbreEstMotNousMemeOuNsMeme(sujet)) return false;
  SArbre* c = DonneNoeudVerbeConjugue(verbe);
  if (!c || !c->mot || c->DonneNombreLex() != 1) return false;
  const std::uint8_t modes = c->DonneTraitsVerbaux(), temps = c->DonneTempsCompose();
  if ((modes == 1 && temps == 2) || (modes == 4 && temps == 1)) return true;
  // The tense codes 16 and 4 need both the lexical flag and a person mask of exactly 1, whereas
  // the two pairs above accept any person.
  return c->mot->ADrapeauLexieVerbe() && (temps == 16 || temps == 4) && c->DonnePersonne() == 1;
}

// The caller passes the subject's number as `applique` and its person as `genre`, so the first
// acceptance below means a first person singular subject.
bool ContexteAnalyse::VerifieVousComplementDuVerbe(SArbre* verbe, SArbre* autre, std::uint8_t applique,
                                                    std::uint8_t genre) {
  if (!verbe->ChercheDependantGaucheSelon(&EstMotVousComplement, true)) return false;
  if (applique == 1 && genre == 1) return true;
  if (genre != 4) return false;
  if (autre->DonneCategorie() == 113) return true;
  // A third-person subject other than a category 113 pronoun must start before the end of the
  // verb's word, and is then accepted at half weight.
  if (verbe->DonneFinMot() <= autre->DonneDebutMot()) return false;
  DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::VerifieAccordPersonneNombre(SArbre* v, SArbre* b, std::uint8_t pS, std::uint8_t nS,
                                                   bool nousMeme, bool vous) {
  const std::uint8_t d = v->DonnePersonne(), e = v->DonneNombreLex(), f = v->DonneTempsCompose(),
                     g = v->DonneTraitsVerbaux();
  // Sharing one person bit and one number bit is enough: subject 5 and verb 4 agree. «Vous» and
  // «nous-même» also require the plural bit on the verb, and a reinterpretable first person
  // singular is left to the caller's later tests.
  if ((pS & d) && (nS & e) && !((vous || nousMeme) && !(e & 2)) &&
      !v->EstFormePremierSingulierReinterpretable(d, pS, e, nS)) {
    if (EstMotDuNoeud(v, MotFixeAller) && !v->EstPersonneDAllerCompatible(b, g, f, e, d, nS, pS)) return false;
    return !(EstMotDuNoeud(v, MotFixeAvoir) && g == 1 && f == 1 && e == 2 && d == 4 && ArbreEstMotOnOuLOn(b));
  }
  if (nousMeme && nS == 1 && d == 1 && e == 2) return true;
  // Under this setting «vous» is accepted with a third person singular of tense code 4, at a
  // reduced weight.
  if (EstHabiletePasMaxEtOptionSansBit2(contextePerso) && b->mot && EstVous(b->mot) && f == 4 && d == 4 &&
      e == 1) {
    MultipliePoids(96);
    return true;
  }
  return false;
}

// a: the verbal tree, b: the subject candidate. Person and number that a coordination or «nous-même» carries
// are read as the caller of the agreement would; what is left refuses only where no agreement error of the
// later checks could be meant.
bool ContexteAnalyse::VerifieAccordSujetVerbe(SArbre* a, SArbre* b) {
  SArbre* v = DonneNoeudVerbeConjugue(a);
  if (!v || !v->mot || !b) return false;
  const std::uint8_t pV = v->DonnePersonne(), nV = v->DonneNombreLex(), mV = v->DonneTraitsVerbaux(),
                     tV = v->DonneTempsCompose();
  const bool nousMeme = ArbreEstMotNousMemeOuNsMeme(b);
  const bool vous = b->EstPronomVous(false);
  // Category 285 is read as third person whatever person the node carries.
  const std::uint8_t pS = b->DonneCategorie() == 285 ? 4 : b->DonnePersonne();
  std::uint8_t nS = b->DonneNombreLex();
  // Only an exact singular is raised to plural; a mask of 3 already contains the plural bit and
  // stays as it is.
  if (nS == 1 && (nousMeme || ArbreEstMotVousMemeOuVsMeme(b) || (b->EstCoordination() && !b->EstCoordinationGenre8())))
    nS = 2;
  const bool g = v->mot->ADrapeauLexieVerbe();
  const bool avoir = v->mot->EstMotFixe(MotFixeAvoir), etre = v->mot->EstMotFixe(MotFixeEtreV);

  // An imperative-looking «-ez» form read as a second-person plural needs «vous».
  if (v->mot->EstOrigineEntre1Et6(false) && pV == 2 && nV == 2 && g && !vous) {
    // A coordination escapes the refusal when one member is «vous» or «toi», as in «toi et lui».
    auto* coordination = b->EstCoordination() ? static_cast<Coordonnant*>(b) : nullptr;
    if (!coordination ||
        (!coordination->ChercheUnMembre(&ArbreEstVousOuVousMeme) && !coordination->ChercheUnMembre(&ArbreEstToiOuToiMeme)))
      return false;
  }
  if (b->EstCoordination()) {
    // A coordinated subject whose word starts before the end of the verb's word is accepted
    // without comparing person or number; the tests below concern only one placed after the verb.
    if (b->DonneDebutMot() < a->DonneFinMot()) return true;
    const std::uint8_t commun = pS & pV;
    if (commun && ((nV & 2) || b->EstCoordinationGenre8())) return true;
    // A singular verb before a plural coordination still passes on a shared third person: subject
    // 4 and 2 with verb 4 and 1 is accepted, at 108 unless a comma precedes the verb and it has
    // trait 1272.
    if (!(commun & 4) && !(nV == 1 && nS == 1)) return false;
    if (!ArbreEstMotPrecedentCategVirgule(a) || !ArbreATraitParmi1272(a)) MultipliePoids(108);
    return true;
  }
  // Applied before the agreement test, so the reduction remains even when that test accepts the
  // pair.
  if (b->DonneCategorie() == 127 && (!(nV & 1) || !(pV & 4))) MultipliePoids(96);
  // True settles the matter, but false is not yet a refusal: the pair goes through the tests
  // below, which accept certain disagreements.
  if (VerifieAccordPersonneNombre(v, b, pS, nS, nousMeme, vous)) return true;
  if (v->EstPlaireSingulier() || a->EstObjetLesDevantAvons(v)) return false;

  // An inverted third-person subject after a verb that carries «nous».
  if (b->DonneDebutMot() >= a->DonneFinMot() && !EstMotDeCategorie(b, 113) &&
      a->TrouveDependantSelon(&ArbreEstMotNousPronPers452OuNsPronPers453, false) && nV == 2 && pV == 4 && tV == 4 &&
      (nS == 1 || ((nS & 1) && EstMotDeCategorie(b, 68))) && !avoir && !etre) {
    // This block only lowers the weight and returns nothing; the tests that follow still decide.
    MultipliePoids(EstMotDeCategorie(b, 45) ? 115 : 89);
    if (ArbreEstMotNousPronPers452OuNsPronPers453(a->DonneDependantGauche(179))) MultipliePoids(96);
  }
  // A shared third person is enough even when the numbers differ: subject number 2 with verb
  // number 1 passes. Hence no pair sharing the third person goes beyond this line.
  if ((pS & pV) & 4) return !(avoir && mV == 1 && tV == 1 && nV == 2 && ArbreEstMotOnOuLOn(b));
  if (v->EstFormePremierSingulierReinterpretable(pV, pS, nV, nS) && !EstMotDeCategorie(b, 128) &&
      !EstMotDeCategorie(b, 127))
    return true;

  SArbre* complement = nullptr;
  ArbreDonneComplementDroit(b, &complement);
  const bool nousC = EstMotDuNoeud(complement, MotFixeNousPronPers1397) || EstMotDuNoeud(complement, MotFixeNsPronPers1399);
  const bool vousC =
      !nousC && (EstMotDuNoeud(complement, MotFixeVousPronPers1404) || EstMotDuNoeud(complement, MotFixeVsPronPers1406));
  // The verb may agree with the subject's complement rather than its head, as in «plusieurs
  // d'entre nous sommes»: verb person 1, number 2, complement «nous».
  if (nV == 2 && ((pV == 1 && nousC) || (pV == 2 && vousC))) return true;

  // Every path of this block returns, so these forms of «avoir» never reach the general tests
  // below. With verb person 2, number 1, a subject of person 4 is accepted and one of person 2
  // must be singular.
  if (avoir && mV == 1 && tV == 1) {
    if ((pV & 1) && nV == 1) return b->EstSingulierHorsVous();
    if (nV == 2) return pV == 2 && VerifieVousComplementDuVerbe(a, b, nS, pS);
    if (nV != 1 || pV == 1) return false;
    if (pS & 4) return true;
    if (pS == 2) return nS == 1;
    if (pS != 1 || nS != 1) return false;
    // The parser exposes no replay inside a tree to the checks: a replayed attachment answers as a new one.
    return !v->mot->EstOrigineEntre1Et5(false);
  }
  // Only tense code 1, and the first person plural of code 16, are settled here; other forms of
  // «être» continue below.
  if (etre && mV == 1) {
    if (tV == 1) {
      if (nV != 1 || pV == 1) return false;
      if (pS & 4) return true;
      return pS == 2 && nS == 1;
    }
    if (tV == 16 && nV == 2 && pV == 1) return !EstVous(b->mot);
  }
  // Repeated because the call inside VerifieAccordPersonneNombre covers only pairs that agree,
  // while those arriving here do not.
  if (EstMotDuNoeud(v, MotFixeAller) && !v->EstPersonneDAllerCompatible(b, mV, tV, nV, pV, nS, pS)) return false;
  if (!g && ((mV == 1 && tV == 1) || (mV == 1 && tV == 16 && nV == 1) || (mV == 2 && tV == 2 && nV == 1))) {
    if (mV == 1 && tV == 1 && nV != 1) return false;
    return (pS & 4) || b->EstSingulierHorsVous();
  }
  // An unambiguous subject pronoun is accepted despite the disagreement. As `option` is false, a
  // coordinated verb node gets nothing from this test.
  if (b->EstPronomSujetAvant(v, false)) return true;

  // From here the verb's number and person select one case, and each case returns. The person is
  // tested by bit for a singular verb in the first two cases, so their order matters: mask 3 is
  // handled as first person.
  if (nV == 1 && (pV & 1)) {
    if (tV == 4) return vous || vousC || (nS == 1 && !nousMeme);
    if (mV == 1 && tV == 16 && g) return AdmetSujetSingulier(a, b);
    return (pS & 4) || b->EstSingulierHorsVous() || AdmetSujetSingulier(a, b);
  }
  if (nV == 1 && (pV & 2)) {
    if (tV == 4 || (mV == 1 && tV == 16)) return nS == 1 && pS == 1 ? !nousMeme : pS == 4;
    return (pS & 4) || b->EstSingulierHorsVous();
  }
  if (nV == 1 && pV == 4) {
    if (pS & 4) return true;
    // This refusal must come before the singular tests, which would otherwise accept such a form
    // with a singular subject.
    if (v->mot && EstPouvoirConjugue(v->mot)) return false;
    return b->EstSingulierHorsVous() || AdmetSujetSingulier(a, b);
  }
  if (nV == 2 && pV == 1) return tV == 4 && (pS & 4) && !ArbreEstMotOnOuLOn(b);
  if (nV == 2 && pV == 2) return tV == 4 && pS == 1 && nS == 1 && !nousMeme;
  if (nV == 2 && pV == 4) {
    if (tV == 4) return pS == 1 && (nS == 2 || nousMeme);
    if (mV == 1) {
      if (tV == 16) return false;
      // AdmetSujetSingulier requires a singular verb except for «vous», and the verb is plural
      // here, so only its «vous» branch can accept.
      if (tV == 2) return AdmetSujetSingulier(a, b);
    }
    return b->EstSingulierHorsVous();
  }
  // Reached by masks that fit no case, such as a verb number of 3, or a plural verb with person
  // mask 3; these are refused.
  return false;
}
