// The check of a noun group or «de» group taken as a verb's complement
// (relation 69), with the node tests it reads: whether a nominal node stands
// as a term by itself, nouns taking a complement (trait 3722), «nombre» or a
// plural group heading its segment, «l'autre», defined nouns, and the
// quantity and link tests of the complement.
#include "analyse/controles_complements_nominaux.h"
#include "analyse/questions_mot_tete.h"

#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_temps_quantites.h"
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/predicats_vetos_paires.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"

namespace {

// The co-occurrence kind marks (bit i for kind i; kinds 6, 12 and 13 share bit 6).
constexpr std::uint16_t kGenre4 = 0x10;
constexpr std::uint16_t kGenre6 = 0x40;

// The trait-3722 test without its fallback: 1 true, 0 fallback.
bool Trait3722AvecComplement(SArbre* n, SArbre* o) {
  // Callers test n for null before coming here; o may be null, and the short circuit keeps it from
  // being read. In the verb check, n is the complement and o the verb, so the co-occurrence 2620
  // is looked up on the verb.
  if (!n->ATrait(3722) || !o || !o->DonneCoocsSelon(1, 2620, 0)) return false;
  SArbre* determinant = nullptr;
  static constexpr std::uint16_t kCodes[] = {122, 249, 151, 150};
  // A determiner is compulsory, and its number must be exactly 1: a plural, or a form that carries
  // both number bits (3), fails. The 4 is the length of kCodes and must change with it.
  if (!n->DependantsTousParmi(true, &determinant, nullptr, true, 4, kCodes) || !determinant ||
      determinant->DonneNombreLex() != 1 || !(determinant->ATrait(1064) || determinant->ATrait(1072)))
    return false;
  // The two sides are judged by their own flags. A left dependant 151 alone passes if fixed or
  // marked, a right dependant 150 alone likewise, and when both are there both must pass. With
  // neither, the answer is false.
  bool figeG = false, marqueG = false, figeD = false, marqueD = false;
  SArbre* gauche = n->DonneDependantGaucheEtIndicateurs(151, &figeG, &marqueG);
  SArbre* droite = n->DonneDependantDroiteEtIndicateurs(150, &figeD, &marqueD);
  if (gauche) {
    if (!figeG && !marqueG) return false;
    if (!droite) return true;
  } else if (!droite) {
    return false;
  }
  return figeD || marqueD;
}

// The origin after «être», «venir» or «revenir»: «de» and a proper noun
// alone («il est de Lyon», «elle vient de Paris»); after a verb of motion,
// also «de» and a determined noun group after it («il sort de la maison»,
// «elle revient de sa promenade»; before it, «beaucoup de ces produits
// vient…» is the subject).
bool EstComplementDOrigine(SArbre* complement, SArbre* verbe) {
  if (complement->DonneCategorie() != 406 || !EstMotDuNoeud(complement->DonneIntroducteur(), MotFixeDePrep))
    return false;
  // «être» is left out on purpose of this flag: it takes the proper noun below but not the
  // determined group, which needs a verb of motion.
  const bool mouvement = EstMotDuNoeud(verbe, MotFixeVenir) || EstMotDuNoeud(verbe, MotFixeRevenir) ||
                         EstMotDuNoeud(verbe, MotFixeSortir) || EstMotDuNoeud(verbe, MotFixeRessortir) ||
                         EstMotDuNoeud(verbe, MotFixePartir) || EstMotDuNoeud(verbe, MotFixeRentrer);
  if (ACategorieDeMot(complement, 68) && complement->DependantsTousParmiCodes(false, {249}))
    return mouvement || EstMotDuNoeud(verbe, MotFixeEtreV);
  // The end of a word is the start of the next, so >= admits a complement that touches the verb:
  // with a verb ending at 5, a group starting at 5 passes and one starting at 3 does not.
  return mouvement && ACategorieDeMot(complement, 45) && complement->DonneDependantGauche(122) &&
         complement->DonneDebut() >= verbe->DonneFin();
}

}  // namespace

// A null node gives false, so a caller can pass the result of DonneDependantGauche(122) without
// testing it.
bool EstCategorie254Ou253(SArbre* n, bool option) {
  return n && (n->DonneCategorie() == 254 || ArbreEstDeterminantTrait1064EtNombre(n, 2) ||
               (option && n->DonneCategorie() == 253));
}

// A node of category 406 passes whatever its determiner; one of category 510 passes through its
// left determiner, and the option widens that to category 253.
bool ArbreEstNomOuNomDetermine(SArbre* n, bool option) {
  if (!n) return false;
  if (n->DonneCategorie() == 406) return true;
  return n->DonneCategorie() == 510 && EstCategorie254Ou253(n->DonneDependantGauche(122), option);
}

bool SArbre::EstTrait1066EtDrapeauMorpho2() { return ATrait(1066) && mot && MotDrapeauMorpho2(); }

// The number is compared for equality, not as a bit: a determiner whose number is 3 answers false
// for 1 and for 2. Left dependants outside 122 and 249 also refuse the noun, while right ones are
// not looked at.
bool SArbre::EstNomAvecDeterminantDefini(std::uint8_t nombre) {
  if (DonneCategorie() != 406) return false;
  SArbre* determinant = nullptr;
  static constexpr std::uint16_t kCodes[] = {122, 249};
  return DependantsGaucheTousParmi(true, &determinant, nullptr, true, 2, kCodes) && determinant &&
         determinant->ATrait(1066) && determinant->DonneNombreLex() == nombre;
}

bool SArbre::EstNomDefiniSingulier1734Autonyme() {
  return EstNomAvecDeterminantDefini(1) && AInfoFlexionSauf(1734) && EstAutonymeOuTrait1069();
}

// Most nouns pass once their dependant 249 admits the regime. «façon» and «manière» with a
// determiner of trait 1066 go further, since they need something to complete them: «de la façon»
// alone, with just 249 and 122 below it, ends at the last line with false.
bool SArbre::EstNomAvecQuantiteRegie() {
  if (!ACategorieDeMot(this, 45)) return false;
  SArbre* quantite = DonneDependantGauche(249);
  if (!quantite || !AdmetRegimeCode(4145, quantite, true, 0, 2616)) return false;
  SArbre* determinant = DonneDependantGauche(122);
  if (!ArbreEstMotFaconOuManiere(this) || !determinant || !determinant->ATrait(1066)) return true;
  SArbre* relative = DonneDependantDroite(271);
  if (relative && relative->DonneCategorie() == 488) return false;
  SArbre* complement = DonneDependantDroite(94);
  if (complement && complement->DonneCategorie() != 468) return false;
  // «de la manière suivante», «de la façon la plus simple»: the epithet completes it.
  if (DonneDependantDroite(150)) return true;
  return !DependantsTousParmiCodes(true, {249, 122});
}

// Two ways to qualify: «ce nombre» in the singular, or a node with a left dependant 215 under a
// plural determiner that is «ce» or has trait 1066. The second is tried when the first fails, and
// both must then stand at a start or after a separator.
bool SArbre::EstNombreEnTete() {
  SArbre* determinant = nullptr;
  static constexpr std::uint16_t kCodes[] = {122, 249};
  bool tete = false;
  if (EstMotDuNoeud(this, MotFixeNombre)) {
    tete = DependantsTousParmi(true, &determinant, nullptr, true, 2, kCodes) && determinant &&
           determinant->DonneNombreLex() == 1 && EstMotDuNoeud(determinant, MotFixeCeDet);
  }
  if (!tete && DonneDependantGauche(215)) {
    determinant = DonneDependantGauche(122);
    tete = determinant && determinant->DonneNombreLex() == 2 &&
           (EstMotDuNoeud(determinant, MotFixeCeDet) || determinant->ATrait(1066));
  }
  return tete && EstDebutOuApresSeparateur(true);
}

// The calling node is the verb and the argument its complement. Without `force`, the verb's right
// core must be the adverb «bien», as in «bien des gens».
bool SArbre::VerifieLienAvecAutreNoeud(SArbre* autre, bool force) {
  if (!autre) return false;
  if (!force && !EstMotDuNoeud(DonneNoyauDroit(), MotFixeBienAdv)) return false;
  if (ArbreEstNomOuNomDetermine(autre, false)) return true;
  return autre->DonneCategorie() == 406 && ArbreATrait1066EtNombre(autre->DonneDependantGauche(122), 2);
}

// The calling node is the complement and `autre` the verb, which must have a comparative of
// quantity on its right («plus de trois personnes»). The dependant 249 must touch the cardinal: if
// «de» ends at 4, the number must start at 4.
bool SArbre::EstComplementDeNombre(SArbre* autre) {
  if (DonneCategorie() != 406 || !autre || !autre->ChercheDansDependantsDroite(EstComparatifDeQuantite, false))
    return false;
  SArbre* determinant = DonneDependantGauche(122);
  if (!determinant || !EstNombreCardinal(determinant)) return false;
  SArbre* quantite = DonneDependantGauche(249);
  return quantite && quantite->DonneFin() == determinant->DonneDebut();
}

// This test may change the weight: with the option, a probable noun after «autre» scales it by 108
// and the answer is still true. A false answer leaves the weight as it was.
bool ContexteAnalyse::EvalueLAutre(SArbre* n, bool option) {
  if (!EstMotDuNoeud(n, MotFixeAutreN)) return false;
  SArbre* determinant = nullptr;
  static constexpr std::uint16_t kCodes[] = {122, 249, 3};
  if (!n->DependantsTousParmi(true, &determinant, nullptr, true, 3, kCodes) || !determinant ||
      !(determinant->EstTrait1066EtDrapeauMorpho2() || determinant->ATrait(1064)) ||
      determinant->DonneNombreLex() != 1 || !(determinant->DonneGenreLex() & 1))
    return false;
  // «l'autre» closed on both sides is accepted before the next word is read, so a noun after the
  // comma neither refuses it nor costs weight.
  if (ArbreEstDebutOuApresVirgule(n) && ArbreEstFinOuAvantVirgule(this, n)) return true;
  if (n->TrouveMotSuivant(EstCategNom45SaufFormeCompatibleVoisine)) return false;
  if (option && n->TrouveMotSuivant(EstNomProbable)) MultipliePoids(108);
  return true;
}

// EvalueLAutre stays last because it can scale the weight: it runs when the other grounds have
// failed. Moved earlier, it would charge nodes that already pass on another ground.
bool ContexteAnalyse::EstNoeudAutonome(SArbre* n) {
  if (!n) return false;
  if (n->EstNomAvecQuantiteRegie()) return true;
  // A complement 92 of a group 633 category makes the noun stand by itself, except for the
  // definite singular noun that the second test singles out; that one must qualify on the grounds
  // below.
  SArbre* complement = n->DonneDependantDroite(92);
  if (complement && EstCategorieDansGroupe(complement->DonneCategorie(), 633) &&
      !n->EstNomDefiniSingulier1734Autonyme())
    return true;
  return ACategorieDeMot(n, 87) || n->ATrait(996) || n->EstNombreEnTete() || EvalueLAutre(n, true);
}

bool SArbre::EstTrait3722AvecComplement(SArbre* n, SArbre* o) { return n && Trait3722AvecComplement(n, o); }

// Unlike the member above, this falls back on EstNoeudAutonome, so it may scale the context's
// weight.
bool EvalueTrait3722AvecComplement(ContexteAnalyse* c, SArbre* n, SArbre* o) {
  return n && (Trait3722AvecComplement(n, o) || c->EstNoeudAutonome(n));
}

// The sole refusal is the test of the second mark set, made before any weight changes. Later
// doubts are expressed by scaling the weight, and the pair is still accepted.
bool ContexteAnalyse::VerifieComplementNominalDeVerbe(SArbre* complement, SArbre* verbe) {
  const std::uint16_t marques = marquesCoocs[0];
  if (marquesCoocs[1] & (kGenre4 | kGenre6)) return false;
  if (verbe->VerifieLienAvecAutreNoeud(complement, false)) MultipliePoids(121);
  if (complement->EstComplementDeNombre(verbe)) MultipliePoids(89);
  if (!EvalueTrait3722AvecComplement(this, complement, verbe)) {
    // Departure: the origin complement is no stray noun group and keeps its weight.
    if (EstComplementDOrigine(complement, verbe)) return true;
    // A finite «être» with a pronoun escapes the heavy factor below if the verb has a dependant
    // 297 or the complement has syntactic trait 21. The two lighter factors after this block still
    // apply to it.
    if (!(EstEtreFiniAvecPronom(verbe->DonneAuxiliaire(), verbe) &&
          (verbe->DonneDependant(297) || complement->ATraitSyntaxique(21)))) {
      const bool apres = complement->mot && verbe->mot && complement->mot->DonneDebut() >= verbe->mot->DonneFin();
      // A kind 4 mark gives 32 on either side of the verb, a kind 6 mark only after it. With marks
      // 0x40, a complement after the verb gets 32 and one before it 64. If either node has no
      // word, `apres` is false.
      if ((marques & kGenre4) || (apres && (marques & kGenre6)))
        MultipliePoids(32);
      else
        MultipliePoids(64);
    }
    if (ADependants249Et122Accordes(complement)) MultipliePoids(108);
    if (ACategorieDeMot(complement, 51) || ACategorieDeMot(complement, 208)) MultipliePoids(102);
    return true;
  }
  // From here the complement stands as a term by itself. Without a kind 6 mark it keeps its
  // weight, apart from the factor 108 for a noun with a governed quantity.
  if (!(marques & kGenre6)) {
    if (complement->EstNomAvecQuantiteRegie()) MultipliePoids(108);
    return true;
  }
  if (!complement->ATrait(2658) || complement->DonneDebut() >= verbe->DonneDebut() ||
      verbe->EstSansMarquesAppariees())
    DivisePoidsParDeux();
  return true;
}
