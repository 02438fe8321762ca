// Gender and number predicates of a node: «l'on» read as «le» before a
// verb read as a noun, a proper noun of the other gender than its
// determiner. Read-only node predicates; any parser's thread.
#include "analyse/coordination_outils.h"
#include "analyse/controles.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "dico/formes/categories_formes.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_pronoms_que.h"

namespace {
bool EstMotOnOuLOnAutre(Mot* m, void*) { return EstMotOnOuLOn(m); }
}  // namespace

// Here this node is the possible «on», and autre the verb that may be a noun. The answer is true
// only when autre's left determiner, itself readable as category 148, clashes with it in gender or
// number.
bool SArbre::EstAutreLectureMotOnOuLOnEtAutreLectureVerbeFiltreEtAutresEtDependantGauche122EtAutres(SArbre* autre) {
  // The «on» word must end at or before the start of autre's word, so overlapping or reversed
  // words are refused.
  if (!autre || !autre->mot || !mot || coord::DebutMot(autre) < coord::FinMot(this)) return false;
  if (!AAutreLectureMemeEtendue(EstMotOnOuLOnAutre, nullptr)) return false;
  if (!autre->mot->TrouveMotSelon(EstVerbeFiltreEtAutres, false, false)) return false;
  SArbre* determinant = autre->DonneDependantGauche(122);
  if (!determinant || !determinant->mot || !determinant->mot->AAutreLectureDeCategorie(148)) return false;
  // Genders and numbers are bit masks, where 3 means both values. A gender of 1 against 2 gives 0,
  // a clash, while 3 against 2 shares a bit and leaves the number to decide.
  if (!(autre->DonneGenreAccordMot() & determinant->DonneGenreLex())) return true;
  return !(autre->DonneNombreAccordMot() & determinant->DonneNombreLex());
}

bool SArbre::EstCategNomPropre68EtConditionEtCategNoeud254EtAutres(SArbre* autre) {
  if (!ACategorieDeMot(this, 68) || (DonneCategorie() != 378 && type != 378) || !autre) return false;
  // These are equality tests, not masks: a node whose gender is 3 fits both genders and proves no
  // mismatch, so it is refused on either side.
  return (autre->DonneCategorie() == 254 || autre->ATrait(1081)) && autre->DonneGenreLex() == 1 && DonneGenreLex() == 2;
}

// ---- Gender and number read from the span, the determiner or the subject ----

namespace {

bool EstCategorieDEtendueFixe(std::uint16_t c) {
  return c == 84 || c == 87 || c == 89 || c == 90 || c == 91 || c == 93;
}

// A node without a word counts as not varying, here and in the number twin, so callers need no
// null check on the word.
bool VarieEnGenreNoeud(SArbre* n) { return n->mot && n->mot->VarieEnGenre(); }
bool VarieEnNombreNoeud(SArbre* n) { return n->mot && n->mot->VarieEnNombre(); }

bool EstPrenomPresume(SArbre* n) {
  return EstMotDuNoeud(n, 641) || EstMotDuNoeud(n, 640) || ArbreAToutesInfosFlexion1532a1511(n);
}


}  // namespace

// Both outputs are written on every path and must not be null. A node of category 725 that
// contains autre gives its lexical values, an ordinary node its semantic ones, and the remaining
// nodes fixed values.
int SArbre::DonneGenreEtNombreSelonPortee(std::uint8_t* genre, std::uint8_t* nombre, SArbre* autre) {
  const bool nonVariable = DonneCategorie() == 725 || type == 725;
  // The bounds are inclusive: with this node at 10 to 20, an autre at 12 to 20 is inside. A 725
  // node whose autre is null or sticks out falls through to the two general cases.
  if (nonVariable && autre && autre->DonneDebut() >= DonneDebut() && DonneFin() >= autre->DonneFin()) {
    *genre = DonneGenreLex();
    *nombre = DonneNombreLex();
  } else if (!EstAutonyme(true) && !EstCategorieDEtendueFixe(DonneCategorie())) {
    *genre = DonneGenreSem();
    *nombre = DonneNombreSem();
  } else {
    *genre = 1;
    *nombre = EstCoordination() ? 2 : 1;
  }
  return *genre;
}

int SArbre::DonneGenreSelonPortee(SArbre* autre) {
  std::uint8_t genre = 0, nombre = 0;
  DonneGenreEtNombreSelonPortee(&genre, &nombre, autre);
  return genre;
}

int SArbre::DonneNombreSelonPortee(SArbre* autre) {
  std::uint8_t genre = 0, nombre = 0;
  DonneGenreEtNombreSelonPortee(&genre, &nombre, autre);
  return nombre;
}

int SArbre::DonneGenreDuSujet() {
  if (DonneTraitsVerbaux() == 16 || DonneCategorie() == 468 || DonneCategorie() == 463) return 1;
  SArbre* sujet = DonneDependantGauche(295);
  // No subject yields 3, both gender bits, so a later mask test against 1 or 2 still succeeds.
  return sujet ? sujet->DonneGenreLex() : 3;
}

int SArbre::DonneGenreParDeterminant() {
  SArbre* d = DonneDependant(122);
  // A determiner of gender 3 tells nothing, so the node's own gender is used instead, as it is for
  // a determiner without a word or with the morphological flag 2.
  if (d && d->mot && !d->MotDrapeauMorpho2() && d->DonneGenreLex() != 3) return d->DonneGenreLex();
  return DonneGenreLex();
}

int SArbre::DonneNombreParDeterminant(bool variable) {
  SArbre* d = DonneDependant(122);
  if (d && d->DonneNombreLex() != 3) return d->DonneNombreLex();
  // The flag variable matters only once the determiner is missing or has number 3.
  return variable ? DonneNombreMotVariable(this) : DonneNombreLex();
}

bool SArbre::EstEnDesaccordAvec(std::uint8_t genre, std::uint8_t nombre) {
  // With the number settled, by equality or because the word varies, gender alone decides. Asked
  // for gender 2, number 1, a fixed word of 1 and 1 disagrees, but one that varies in gender does
  // not. A number mismatch on a fixed word skips this and is a disagreement at once.
  if (nombre == DonneNombreLex() || VarieEnNombreNoeud(this)) return genre != DonneGenreLex() && !VarieEnGenreNoeud(this);
  return true;
}

bool SArbre::EstMasculinSingulierSansDeterminantVoisin(SArbre* autre) {
  if (DonneGenreLex() != 1 || DonneNombreLex() != 1) return false;
  auto defini = [](Mot* m) { return m->ATrait(1066) || m->ATrait(1072); };
  // A word of category 53 found on either side is tolerated only with trait 1066 or 1072; finding
  // none is fine too.
  if (Mot* apres = TrouveMotSuivant([](Mot* m) { return m->EstCategorie(53); }); apres && !defini(apres)) return false;
  if (Mot* avant = TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(53); }); avant && !defini(avant)) return false;
  return autre && autre->AInfoFlexionSauf(1645);
}

bool SArbre::AAdjectifAccordableApres(SArbre* autre, Mot** sortie) {
  // 1-2.
  if (!autre || !autre->mot || !mot || !EstImmediatementAvant(autre, false) || !ACategorieDeMot(this, 45) ||
      ArbreEstLectureDouteuse(this))
    return false;
  if (mot->EstOrigineEntre1Et6(false) || autre->mot->EstOrigineEntre1Et6(false) || autre->ATraitSyntaxique(37))
    return false;
  // 3.
  Mot* adjectif = autre->mot->TrouveMotSelon(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5,
                                             false, false);
  // The output is written as soon as the search has run, so it can be null, or hold an adjective
  // that the gender tests below then refuse. Earlier refusals leave it untouched.
  if (sortie) *sortie = adjectif;
  if (!adjectif) return false;
  // 4.
  if (!(adjectif->DonneGenre() & DonneGenreLex())) return false;
  SArbre* d = DonneDependant(122);
  // The determiner can narrow the noun: an adjective of gender 1 passes a noun of gender 3, yet
  // fails if the determiner is 2.
  return !d || (adjectif->DonneGenre() & d->DonneGenreLex());
}

bool SArbre::EstMemeAccordEtOrigine(SArbre* autre) {
  if (!autre || !mot || !autre->mot) return false;
  // Gender and number are compared only when both words are nominal; for other categories just the
  // origin and the flag count.
  if (rdico::EstCategorieNominaleOuAssimilee(mot->DonneCategorie()) &&
      rdico::EstCategorieNominaleOuAssimilee(autre->mot->DonneCategorie()) &&
      (DonneGenreLex() != autre->DonneGenreLex() || DonneNombreLex() != autre->DonneNombreLex()))
    return false;
  if (mot->EstOrigineEntre1Et5(false) || autre->mot->EstOrigineEntre1Et5(false)) return false;
  return MotDrapeauMorpho0() == autre->MotDrapeauMorpho0();
}

bool SArbre::EstLienFigeOuDeterminantNonMasculin(Maman* maman) {
  if (AUnLienFige() || (maman && (maman->indicateurs & 0x40)) || AUnLienIndicateur40()) return true;
  SArbre* r56 = DonneDependantDroite(56);
  if (r56 && r56->mot && mot && (r56->mot->EstCategorie(51) || r56->mot->EstCategorie(208)) &&
      mot->ATraitEtendu(r56->mot, 255))
    return true;
  SArbre* d = DonneDependant(122);
  // Bit 1 in the determiner's gender, that is 1 or 3, ends the search with false; a purely
  // feminine 2 goes on to the flag test.
  if (!d || (d->DonneGenreLex() & 1)) return false;
  return d->mot && !d->MotDrapeauMorpho2();
}

bool SArbre::ADeterminantMarqueChezLAutre(SArbre* autre, SArbre** sortie) {
  if (!autre || TesteMotHorsParticipeA(autre) || !VarieEnGenreNoeud(this) || EstPronomRegleParReglages()) return false;
  if (ACategorieDeMot(this, 68) || TesteMotHorsParticipeA(this)) return false;
  SArbre* d = DonneDependant(122);
  if (d && TesteMotHorsParticipeA(d)) return false;
  SArbre* autreDeterminant = autre->DonneDependant(122);
  // Written only after the guards have passed, and null when autre has no determiner, so read it
  // only when the method returns true.
  if (sortie) *sortie = autreDeterminant;
  return autreDeterminant && TesteMotHorsParticipeA(autreDeterminant);
}

bool SArbre::EstNomDePersonneGenre(SArbre* autre) {
  // 1.
  const std::uint8_t b = DonneGenreLex();
  if (!autre || !mot || !AGenre() || b == 0) return false;
  // A presumed first name relaxes three later tests: the strict gender opposition, the refusal of
  // words that vary in gender, and the need for a recognised noun category.
  const bool presume = EstPrenomPresume(this);
  // 2.
  const std::uint8_t g = autre->DonneGenreLex();
  // The determiner autre must have one definite gender. For 2 the node must be 1 unless presumed a
  // first name; for 1 it must be exactly 2; a 3 is refused.
  if (g == 2) {
    if (b != 1 && !presume) return false;
  } else if (g == 1) {
    if (b != 2) return false;
  } else {
    return false;
  }
  if (VarieEnGenreNoeud(this) && !presume) return false;
  // 3.
  bool nom = false;
  if (ACategorieDeMot(this, 45) && !AInfoFlexionSauf(1645)) {
    nom = true;
    // One of these traits is enough to withdraw the noun reading, but the category 68 route and
    // the first-name route below can still accept the node.
    for (std::int32_t t : {345, 337, 306, 304, 3180, 303, 3183, 3958, 3182, 3181})
      if (ATrait(t)) nom = false;
  }
  if (!nom && ACategorieDeMot(this, 68) &&
      ((AInfoFlexionSauf(1645) && !AInfoFlexionSauf(1677)) || AInfoFlexion(1774)))
    nom = true;
  if (!nom && !(presume && TrouveMotSuivant([](Mot* m) { return m->ATrait(4099); }))) return false;
  // 4.
  if (mot->EstOrigineEntre1Et6(false) || MotDrapeau25() || AAutreLectureApparentee(EstHomographeAutreGenreSansDoute))
    return false;
  // 5.
  if (g == 1 && !(autre->ATrait(1066) && autre->DonneNombreLex() == 1 && autre->EstImmediatementAvant(this, false)))
    return false;
  // 6-7.
  if (ACategorieDeMot(this, 68)) return true;
  // Nodes of category 68 have already been accepted, so these exclusions apply to the others
  // alone.
  if (AInfoFlexionSauf(1711) || AInfoFlexion(1664) || ATrait(1111) || (AInfoFlexionSauf(1645) && !ATrait(345)))
    return false;
  // 8.
  if (b != 3) {
    // A dependent that shares the node's gender confirms that gender, so the mismatch with autre
    // is not put down to a name. A gender of 3, which only a presumed first name can bring here,
    // skips the loop.
    for (SArbre* e : {DonneDependantGauche(151), DonneDependantDroite(150), DonneDependantGauche(289)})
      if (e && e->DonneGenreLex() == b) return false;
  }
  // 9-10.
  if (DoitPrendreMajuscule(false)) return true;
  // Last resort for a word that need not take a capital: four characters pass, five do not.
  return mot->DonneEtatCasse() == 2 && mot->DonneChaine().Longueur() <= 4 && !mot->EstLocution() &&
         !EstCompose(mot) && !mot->ADrapeauLexie();
}
