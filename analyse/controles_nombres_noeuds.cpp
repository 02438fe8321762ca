// Node tests of the attachment checks on numbers, dates, quantities and noun
// groups: «ensemble», «nouvelle», «heure juste», «un» after a plural
// determiner, «fois par an», «le tout», «moitié», «au cours de», «chose»,
// «preuve», the elided determiner, the relative «quoi», «quelque» + noun,
// «en huit». Each answers from the nodes only and changes nothing.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_prepositions.h"

namespace {

// Both helpers accept a null node and answer false. The number is a mask, so a form with value 3
// is singular and plural at once and passes both.
bool EstSingulier(SArbre* n) { return n && (n->DonneNombreLex() & 1); }
bool EstPluriel(SArbre* n) { return n && (n->DonneNombreLex() & 2); }

// A plural determiner reading with trait 1066 or 1072.
bool EstDeterminantPluriel1066Ou1072(Mot* m) {
  return m->EstCategorie(53) && (m->DonneNombre() & 2) && (m->ATrait(1066) || m->ATrait(1072));
}

bool EstDeterminant53(Mot* m) { return m->EstCategorie(53); }
bool EstPreposition5(Mot* m) { return m->EstCategorie(5); }

}  // namespace

bool SArbre::EstEnsembleDeNombre(SArbre* autre) {
  if (!EstMotDuNoeud(this, 915) || !EstSingulier(this) || !autre->ATrait(1066) || !EstPluriel(autre)) return false;
  return ACategorieDeMot(DonneDependantGauche(215), 71);
}

bool SArbre::EstNouvelleDeterminee(SArbre* determinant) {
  if (!EstMotDuNoeud(this, 1132) || !determinant->ATrait(1072)) return false;
  // A determiner that is not plural can still pass when attribute 442 of its word is exactly 32.
  if (!EstPluriel(determinant) && !(determinant->mot && determinant->mot->DonneAttribut442() == 32)) return false;
  return determinant->EstImmediatementAvant(this, false);
}

bool SArbre::EstHeureJusteNumerale(SArbre* juste) {
  if (!EstMotDuNoeud(this, 995) || !EstMotDuNoeud(juste, 369) || !juste->EstSansDependantPropre(false)) return false;
  // The number is required: without a left 122, or with one that means one, the test fails even if
  // both words match.
  SArbre* nombre = DonneDependantGauche(122);
  return nombre && EstNombreDifferentDeUn(nombre);
}

bool SArbre::EstUnApresDeterminantPluriel(SArbre* autre) {
  if (!EstMotDuNoeud(this, 1385) || !(autre->AInfoFlexion(1703) || autre->ATrait(1166))) return false;
  // The determiner is sought among the readings of the preceding word, not among the dependants,
  // so it need not be attached to this node yet.
  return TrouveMotPrecedent(EstDeterminantPluriel1066Ou1072) != nullptr;
}

bool EstFoisParAn(SArbre* fois, SArbre* unite) {
  if (!EstMotDuNoeud(unite, 744) && !EstMotDuNoeud(unite, 1268)) return false;
  if (!fois->EstFoisQuantifie(true, true, true, true)) return false;
  SArbre* det = unite->DonneDependantGauche(122);
  if (!det || !det->ATrait(1066) || !EstSingulier(det)) return false;
  // The form of «fois» decides which dependants it may have. Other categories need no further test
  // here, since EstFoisQuantifie has already accepted them.
  switch (fois->DonneCategorie()) {
    case 35:
      if (!EstMotDuNoeud(fois, 441)) return false;
      break;
    case 510:
      if (!fois->DependantsTousParmiCodes(false, {122})) return false;
      break;
    case 428:
      if (!fois->DependantsTousParmiCodes(false, {122, 245, 182})) return false;
      break;
    default:
      break;
  }
  // The words tested here would qualify the unit further, so finding one next to it refuses.
  return !unite->TrouveMotSuivant(EstMotDernierAdjOuMotProchainEtAutres2);
}

bool SArbre::EstLeToutNom() {
  if (!EstMotDuNoeud(this, 1321)) return false;
  SArbre* det = DonneDependantGauche(122);
  return det && det->EstTrait1066EtNombreEgal1SaufDrapeauMorpho2() && (det->DonneGenreLex() & 1);
}

bool SArbre::EstMoitieSansPreposition() {
  if (!EstMotDuNoeud(this, 1104) || !EstSingulier(this)) return false;
  // A bare 45 must have nothing before it that could be its determiner or its preposition. A 510
  // has its determiner inside the group, so only the preposition is looked for there.
  if (DonneCategorie() == 45)
    return EstSansDependantPropre(false) && !TrouveMotPrecedent(EstDeterminant53) &&
           !TrouveMotPrecedent(EstPreposition5);
  if (DonneCategorie() != 510) return false;
  SArbre* det = nullptr;
  // The exclusive test can succeed without finding a 122, hence the separate null check before the
  // traits are read.
  if (!DonneDependantExclusif(122, &det, true) || !det || !(det->ATrait(1066) || det->ATrait(1064))) return false;
  return !TrouveMotPrecedent(EstPrepositionSimple);
}

bool SArbre::EstLocutionAuCours(bool complement) {
  if (!EstMotDuNoeud(this, 865) && !EstMotDuNoeud(this, 863)) return false;
  SArbre* det = nullptr;
  // With complement set, a 92 is allowed beside the determiner; otherwise the 122 must be the sole
  // dependant. In both cases a missing determiner fails at the end.
  if (complement) {
    if (!DependantsTousParmiCodes(false, {122, 92})) return false;
    det = DonneDependant(122);
  } else if (!DonneDependantExclusif(122, &det, true)) {
    return false;
  }
  return det && ArbreEstDeterminantDeNombreAvecA(det, 1);
}

bool SArbre::EstChoseQualifiee() {
  const bool trait = ATrait(4031);
  if (!EstMotDuNoeud(this, 827) && !trait) return false;
  if (DonneDependantDroite(150) || DonneDependantDroite(271)) return true;
  // A left 151 counts for trait 4031 only; word 827 without that trait needs a right 150 or 271.
  return trait && DonneDependantGauche(151);
}

bool SArbre::EstNomPreuve() {
  if (EstChoseQualifiee()) return false;
  // A 713 skips the word and complement tests, but its left links are still checked by the loop
  // below.
  if (DonneCategorie() != 713) {
    if (!EstMotDuNoeud(this, 1221) || !DependantsTousParmiCodes(false, {92, 151, 150})) return false;
    SArbre* complement = DonneDependant(92);
    if (complement && complement->DonneCategorie() != 406) return false;
  }
  for (std::uint8_t i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    // Links to the right and relations 321 and 322 are ignored. Each remaining left link must be a
    // 122, so a 151 allowed by the list above passes on the right and fails on the left.
    if (!(l.indicateurs & kLienAGauche) || l.relation == 321 || l.relation == 322) continue;
    if (l.relation != 122) return false;
  }
  return true;
}

bool SArbre::EstElisionDevantVoyelle(SArbre* determinant) {
  // Equality is deliberate in effect: a determiner that allows both genders (3) fails here,
  // although a mask test with 1 would let it through.
  if (determinant->DonneGenreLex() != 1 || determinant->DonneNombreLex() != 1) return false;
  if (!determinant->mot || determinant->MotDrapeauMorpho2()) return false;
  SArbre* avant = determinant->DonneDependantGauche(127);
  if (!avant || !avant->mot || !avant->MotDrapeauMorpho0()) return false;
  if (!mot || !mot->CommenceParVoyelle()) return false;
  // The vowel alone is not enough: the node must also have another reading as a verb or auxiliary
  // that passes this test.
  return AAutreLectureSelon(EstVerbeOuAuxiliaireModeTempsBit16);
}

bool SArbre::EstNomAvecDeterminantFemininEtComplement(SArbre* determinant) {
  if (determinant->DonneCategorie() != 53 || !determinant->ATrait(1064) || determinant->EstCoordination() ||
      determinant->DonneNombreLex() != 1 || determinant->DonneGenreLex() != 2)
    return false;
  SArbre* complement = DonneDependantDroite(92);
  return complement && complement->DonneCategorie() == 404 && ACategorieDeMot(complement, 45);
}

bool SArbre::EstGroupe369DeterminantSingulier() {
  if (DonneCategorie() != 369) return false;
  SArbre* det = DonneDependantGauche(122);
  // Value 32 of attribute 442 is excluded even with the singular bit set; EstNouvelleDeterminee
  // accepts that same value in place of a plural.
  return det && det->ATrait(1072) && (det->DonneNombreLex() & 1) && det->mot && det->mot->DonneAttribut442() != 32;
}

bool SArbre::EstQuelqueNomIntroduit() {
  return ACategorieDeMot(this, 45) && EstMotDuNoeud(DonneDependantGauche(122), 500) && DonneIntroducteur();
}

bool SArbre::EstTeteSansEpitheteDetachee() {
  if (EstMotDuNoeud(this, 1233)) return true;
  if (DonneCategorie() == 369 && ACategorieDeMot(this, 145)) return true;
  return ACategorieDeMot(this, 68) && ATrait(1218);
}

bool SArbre::EstJourRelatifAvecDuree(SArbre* duree) {
  if (!((ACategorieDeMot(this, 45) && AInfoFlexion(1664)) || EstMotDuNoeud(this, 331) || EstMotDuNoeud(this, 294)))
    return false;
  return EstSansDependantPropre(false) && duree->EstHuitOuQuinzeJoursEn();
}

bool SArbre::ADependantGauche276Pronominal() {
  SArbre* d = DonneDependantGauche(276);
  return d && (d->DonneCategorie() == 112 || d->DonneCategorie() == 334);
}

bool SArbre::ADependantGauche105Ou276Pronominal() {
  // A left 105 passes whatever its category, while a 276 must be a 112 or a 334.
  return DonneDependantGauche(105) || ADependantGauche276Pronominal();
}

bool SArbre::ANegationSoitParallele(SArbre* autre) {
  // Both sides need a left 21 of category 173: the other node carries it directly, this node
  // through its right 62. One side alone fails.
  if (!ACategorieDeMot(autre->DonneDependantGauche(21), 173)) return false;
  SArbre* suite = DonneDependantDroite(62);
  return suite && ACategorieDeMot(suite->DonneDependantGauche(21), 173);
}

bool SArbre::EstSuiviDeDeterminantPluriel() {
  Mot* det = TrouveMotSuivant([](Mot* m) { return m->EstCategorie(53) && (m->DonneNombre() & 2) && m->ATrait(1066); });
  return det && det->TrouveMotADroite([](Mot* m) { return m->EstMotFixe(769); }, false, false);
}

bool SArbre::EstDeterminantPluriel() {
  // A number mask of 3 with trait 1066 already passes here. The singular case at the end is for
  // nodes that fail the tests before it and pass the trait 1072 test.
  if (ATrait(1066) && EstPluriel(this)) return true;
  if (EstMotDuNoeud(this, 489) || DonneCategorie() == 63 || EstNombreCardinal(this)) return true;
  return EstSingulier(this) && ArbreEstTrait1072Espace(this);
}

bool SArbre::EstAdverbeEnMent() {
  return mot && !mot->EstLocution() && mot->FormeCanoniqueTermineParMent() && (ATrait(1037) || ATrait(1017));
}

bool SArbre::EstPronomDistributif() {
  for (NoMotFixe f : {1502, 1490, 489, 486, 494})
    if (EstMotDuNoeud(this, f)) return true;
  return ACategorieDeMot(this, 129) || ACategorieDeMot(this, 133) || ACategorieDeMot(this, 131) ||
         DonneCategorie() == 63;
}

namespace {

// The trait an interjection needs to take the complement `d`, or 0.
std::int32_t TraitInterjectionPour(SArbre* d) {
  // The category is tried before the introducer, so word 1466 matters only for a complement that
  // none of the categories or groups above has matched. Callers must treat 0 as a refusal, not as
  // a trait to look up.
  const typCateg c = d->DonneCategorie();
  if (EstCategorieDansGroupe(c, 635)) return 2537;
  if (c == 404) return 2536;
  if (c == 423) return 2532;
  if (EstCategorieDansGroupe(c, 633)) return 2539;
  if (c == 468) return 2481;
  if (d->IntroducteurEstMot(1466)) return 2565;
  return 0;
}

bool EstConjonction157(Mot* m) { return m->EstCategorie(157); }

}  // namespace

bool SArbre::EstInterjectionAvecComplement(SArbre* complement) {
  const bool enTete = EstEnDebutDePhrase(this) || TrouveMotPrecedent(EstConjonction157);
  const std::int32_t trait = TraitInterjectionPour(complement);
  // A node already read as category 1 is decided here, success or failure. The search for another
  // reading is for nodes of other categories, and these must have neither a 151 nor a 150.
  if (ACategorieDeMot(this, 1)) return enTete && trait && ATrait(trait);
  if (!enTete || !trait || TrouveRelationsParmi({151, 150})) return false;
  // The lambda captures nothing and receives the trait through the untyped argument; the cast
  // removes const for that passage, and the value is only read.
  return AAutreLectureMemeEtendue(
      [](Mot* m, void* t) { return m->EstCategorie(1) && m->ATrait(*static_cast<std::int32_t*>(t)); },
      const_cast<std::int32_t*>(&trait));
}

namespace {

// A number (69) or year (100) written in digits with `longueur` characters.
bool EstNombreEcritDeLongueur(Mot* m, std::size_t longueur) {
  if (!m || !(m->EstCategorie(69) || m->EstCategorie(100))) return false;
  const std::u16string_view forme = m->DonneChaine().Vue();
  if (forme.size() != longueur) return false;
  // Each character must be a plain digit, so «1 000» has five characters but fails on its space,
  // while «1000» passes for length 4.
  for (char16_t ch : forme)
    if (ch < u'0' || ch > u'9') return false;
  return true;
}

bool EstSymbole192(Mot* m) { return m->EstCategorie(192); }
bool EstSymbole192OuMot854(Mot* m) { return m->EstCategorie(192) || m->EstMotFixe(854); }

}  // namespace

bool SArbre::EstAnneeApresSymbole() {
  if (!EstNombreEcritDeLongueur(mot, 4)) return false;
  SArbre* symbole = DonneDependant(300);
  // Word 854 is accepted only as the preceding word; an attached 300 must be of category 192.
  return (symbole && symbole->mot && EstSymbole192(symbole->mot)) || TrouveMotPrecedent(EstSymbole192OuMot854);
}

bool SArbre::EstNombreDeQuatreOuCinqChiffres() {
  return (EstNombreEcritDeLongueur(mot, 5) || EstNombreEcritDeLongueur(mot, 4)) && EstSansDependantPropre(false);
}

bool SArbre::AParticipeLieAvant(SArbre* autre) {
  SArbre* participe = DonneDependantDroite(150);
  // The participle must end with its own word and the other node must start right there, so
  // nothing stands between them. A frozen link to it fails the test.
  return participe && ACategorieDeMot(participe, 208) && participe->FinitAvecSonMot(false) &&
         !EstLienFigeVers(participe) && autre->DonneDebut() == participe->DonneFin();
}

bool SArbre::EstSansDependantAvantPremierMembre() {
  if (!EstCoordination()) return true;
  // The cast relies on the coordination test just above and must stay after it.
  SArbre* premier = static_cast<Coordonnant*>(this)->DonnePremierMembreSimple();
  // A dependant placed before the first member moves the start of the whole to the left: a node
  // starting at 3 whose first member starts at 4 fails, and equal starts pass.
  return !premier || DonneDebut() >= premier->DonneDebut();
}

bool SArbre::EstEtreAvecMieux65() {
  return EstMotDuNoeud(this, 1671) && !EstFormeComposee() && EstMotDuNoeud(DonneDependantDroite(65), 380);
}
