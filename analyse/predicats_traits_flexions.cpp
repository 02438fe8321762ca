// Trait, inflection-information and category predicates of a node or a
// reading, and the compatible-neighbour tests.
#include "analyse/predicats_traits_flexions.h"

#include <initializer_list>

#include "analyse/coordonnant.h"
#include "analyse/predicats_noeuds_outils.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_profil_auteur.h"
#include "reglages/services_reglages.h"
#include "constantes/table_mots_fixes.h"

using predicats::MotDeCategorie;
using predicats::MotDeCategorieParmi;
using predicats::MotEstFixe;

// Node attributes are tried for the whole list before the lexeme is looked at, so a node can
// answer true even without a word. A null node, a missing word or a missing lexeme gives false,
// which lets callers in this file pass n unchecked.
bool NoeudATraitParmi(SArbre* n, const TraitsParmi& traits) {
  if (!n) return false;
  if (n->attributs)
    for (const typTrait t : traits)
      if (n->attributs->DonneAttribut(t, nullptr)) return true;
  const Lexie* lexie = n->mot ? n->mot->DonneLexie() : nullptr;
  // The mask only refuses. It holds 128 bits for codes that run past 4000, so different codes must
  // share bits and a match proves nothing by itself; the loop below confirms the exact code.
  if (!lexie || !lexie->PeutAvoirUnTraitDe(traits.Masque())) return false;
  for (const typTrait t : traits)
    if (lexie->ATrait(t)) return true;
  return false;
}

// ---- Node trait sets ----

bool ArbreEstTrait1053OuTrait1010(SArbre* n) { return NoeudATraitParmi(n, {1053, 1010}); }
bool SArbre::EstTrait1417OuNoeud709() { return ATrait(1417) || DonneCategorie() == 709; }
bool ArbreATrait997Ou1000Ou1005Ou1003(SArbre* n) { return NoeudATraitParmi(n, {997, 1000, 1005, 1003}); }
bool SArbre::ATrait1122Ou1123Ou2128() { return NoeudATraitParmi(this, {1122, 1123, 2128}); }
// Union of the sets of ATrait1122Ou1123Ou2128 and ATrait1168Ou1169, plus 3930. Whenever one of
// those two is true this is too, so a code added to one of them must be added here to keep that.
bool SArbre::EstTrait1122OuTrait3930EtAutres4() { return NoeudATraitParmi(this, {1122, 1123, 2128, 1168, 1169, 3930}); }
bool SArbre::ATrait1168Ou1169() { return NoeudATraitParmi(this, {1168, 1169}); }
bool SArbre::EstTrait424OuTrait3196() { return ATrait(424) || ATrait(3196); }
bool SArbre::EstTrait425OuTrait4192() { return ATrait(425) || ATrait(4192); }
bool SArbre::EstTrait1128OuTrait4012EtAutres4() { return NoeudATraitParmi(this, {1128, 3964, 2016, 3528, 3529, 4012}); }
bool ArbreATrait372(SArbre* n) { return n && n->ATrait(372); }
bool SArbre::EstTrait3966OuTrait1279EtAutres3() { return NoeudATraitParmi(this, {1279, 3967, 3965, 3966, 3968}); }
bool ArbreATraitParmi1272(SArbre* n) {
  // The null test has to come first because the next call is a member call on n; NoeudATraitParmi
  // alone would accept null. Nine codes are covered in all, five through the member and four here.
  return n && (n->EstTrait3966OuTrait1279EtAutres3() || NoeudATraitParmi(n, {1277, 1278, 1272, 2057}));
}
bool SArbre::ATraitParmi1135() { return NoeudATraitParmi(this, {1150, 1135, 1152, 1151, 1136, 1139, 1140, 1138}); }
// The first four codes of ATraitParmi1135, so a node accepted here is accepted there as well.
bool SArbre::ATrait1135Ou1150Ou1151Ou1152() { return NoeudATraitParmi(this, {1150, 1135, 1152, 1151}); }
bool ArbreEstTrait2529OuTrait2474(SArbre* n) { return NoeudATraitParmi(n, {2529, 2474}); }
bool ArbreEstTrait2532OuTrait2467(SArbre* n) { return NoeudATraitParmi(n, {2532, 2467}); }
bool SArbre::ATraitParmi2467() { return NoeudATraitParmi(this, {2537, 2536, 2532, 2467, 2483}); }
bool SArbre::ATraitParmi3180() { return NoeudATraitParmi(this, {306, 304, 3180, 303, 3183, 3958, 3182, 3181}); }
bool SArbre::ATraitParmi3877() {
  // Twelve codes, exactly TraitsParmi::kMax. A thirteenth stops the compilation until kMax is
  // raised.
  return NoeudATraitParmi(this, {3877, 3878, 3879, 3885, 3880, 3881, 3882, 3883, 3884, 3912, 3888, 3889});
}
bool ArbreEstTrait1002OuTrait3836(SArbre* n) { return NoeudATraitParmi(n, {1002, 3836}); }
bool ArbreEstTrait4094OuTrait1120(SArbre* n) { return NoeudATraitParmi(n, {4094, 1120}); }
bool SArbre::ATrait1182Ou4094Ou1120() { return NoeudATraitParmi(this, {1182, 4094, 1120}); }
bool SArbre::ATraitValeur128(std::uint16_t k) { return ATrait(k) && DonneValeurTraitOctet(k) == 128; }

// ---- Inflection information ----

bool ArbreAToutesInfosFlexion1532a1511(SArbre* n) {
  if (!n) return false;
  for (std::uint16_t i : {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511})
    if (!n->AInfoFlexion(i)) return false;
  return true;
}
bool SArbre::EstInfoFlexion1645SaufInfoFlexion1511NiInfoFlexion1466() {
  return AInfoFlexionSauf(1645) && !AInfoFlexionSauf(1511) && !AInfoFlexionSauf(1466);
}
bool SArbre::EstInfoFlexion1677EtAutres() {
  return AInfoFlexion(1677) && !NoeudATraitParmi(this, {1015, 1017, 1022, 1036, 1037}) && !AInfoFlexion(1862) &&
         !MotEstFixe(this, 370);
}
bool SArbre::EstTrait1342EtInfoFlexion1664EtAutres(SArbre* o) {
  // Roles differ: o must carry 1342 or 1057, while this node must pass the list on the next line.
  if (!o || !(o->ATrait(1342) || o->ATrait(1057))) return false;
  if (!(ATrait(1114) || AInfoFlexion(1664) || AInfoFlexion(1828) || DonneCategorie() == 90)) return false;
  // Trait 1057 on o brings extra conditions, even when o also has 1342: a left dependant under
  // relation 20, and this word not being «fois». With 1342 alone the answer is already true here.
  if (!o->ATrait(1057)) return true;
  return o->DonneDependantGauche(20) && !MotEstFixe(this, MotFixeFois);
}

// ---- Categories and traits together ----

bool ArbreEstArg1Egal50EtCategNoeudAdjectif51EtTrait2528(SArbre* n, std::uint16_t r) {
  return r == 50 && n && n->DonneCategorie() == 51 && n->ATrait(2528);
}
bool ArbreEstNomTrait1105(SArbre* n) { return MotDeCategorie(n, 45) && n->ATrait(1105); }
bool SArbre::EstNomTrait1205Ou1192Ou3743() {
  return MotDeCategorie(this, 45) && NoeudATraitParmi(this, {1205, 1192, 3743});
}
bool ArbreEstConditionOuCategAdjectif51EtTrait1000OuCategAdjectif51EtTrait1005(SArbre* n) {
  // The traits are asked of the word, not of the node, so attributes set on the node alone do not
  // count. Reading n->mot directly relies on MotDeCategorie refusing a null node or one without a
  // word.
  if (MotDeCategorie(n, 51) && (n->mot->ATrait(1005) || n->mot->ATrait(1000))) return true;
  return n && EstNumeralOrdinal(n);
}
bool SArbre::EstCategAdjectif51EtInfoFlexion1641() { return MotDeCategorie(this, 51) && AInfoFlexion(1641); }
bool SArbre::EstTrait2060OuMotPossible() { return ATrait(2060) || MotEstFixe(this, MotFixePossible); }
bool SArbre::EstCategParticipePasse208OuAdjectif51EtTrait3606() {
  return MotDeCategorieParmi(this, {208, 51}) && ATrait(3606);
}
bool ArbreEstNomOuAdjectifTrait2529Plein(SArbre* n) {
  if (!n || !(n->DonneCategorie() == 45 || EstCategorieDansGroupe(n->DonneCategorie(), 631))) return false;
  // A doubtful reading vetoes the node, but a node without a word skips this test and is judged on
  // its category and trait alone.
  if (n->mot && EstLectureDouteuse(n->mot)) return false;
  return n->ATrait(2529) && n->DonneValeurTraitOctet(2529) == 128;
}
bool SArbre::EstAutonymeOuTrait1069Simple() { return MotDeCategorieParmi(this, {726, 724, 725}) || ATrait(1069); }
bool SArbre::EstAutonymeOuTrait1069() {
  if (!EstAutonymeOuTrait1069Simple()) return false;
  // Takes back part of what the simple form accepts: a node with both 1641 and 1668 is refused if
  // it must take a capital or has gender 2. With only one of the two infos it stays accepted.
  if (AInfoFlexion(1641) && AInfoFlexion(1668) && (DoitPrendreMajuscule(false) || DonneGenreLex() == 2)) return false;
  return true;
}
bool SArbre::EstCategAdjectivale() {
  const std::uint16_t c = DonneCategorie();
  if (EstCategorieDansGroupe(c, 631) || EstCategorieDansGroupe(c, 637)) return true;
  // Both ranges include their ends. Category 354 is left out on purpose of the test: 353 passes
  // here whatever its word, while 354 goes on to the last line and needs a word of category 51 or
  // 208.
  if (c == 123 || (c >= 350 && c <= 353) || (c >= 363 && c <= 366) || c == 285 || c == 506 || c == 746) return true;
  return c == 354 && MotDeCategorieParmi(this, {51, 208});
}
bool EstCategNoeud268(SArbre* n) { return n && n->DonneCategorie() == 268; }
bool SArbre::EstCategInterjectionOuCondition() { return MotDeCategorie(this, 1) || type == 1; }
bool SArbre::EstCategAdverbeComparatifOuCorrelatifOu286() {
  const std::uint16_t c = DonneCategorie();
  return c == 36 || c == 37 || c == 286;
}
bool SArbre::EstCategHors570Et571() { return DonneCategorie() != 570 && DonneCategorie() != 571; }
// No null test, so the caller must hold a node.
bool ArbreEstPasCondition(SArbre* n) { return !n->EstSansMarquesAppariees(); }

// ---- Descending into coordinations ----

bool ArbreATrait3466OuMembres(SArbre* n) {
  // A coordination is judged by its members only; trait 3466 on the coordination node itself is
  // not consulted. Passing the function itself makes a nested coordination follow the same rule. n
  // must not be null.
  if (n->EstCoordination()) return static_cast<Coordonnant*>(n)->ChercheUnMembre(ArbreATrait3466OuMembres);
  return n->ATrait(3466);
}
bool ArbreATraitParmi1268(SArbre* n) {
  if (!n) return false;
  // Unlike ArbreATrait3466OuMembres, the node's own traits count first even for a coordination,
  // and a failed member search does not end the test: trait 3569 can still lead to the complement.
  if (n->ATrait(1268) || n->ATrait(2115)) return true;
  if (n->EstCoordination() && static_cast<Coordonnant*>(n)->ChercheUnMembre(ArbreATraitParmi1268)) return true;
  if (!n->ATrait(3569)) return false;
  SArbre* complement = n->DonneDependantDroite(92);
  // The wider predicate is used on the complement, so 2107 is enough there but not on n itself.
  // The two functions call each other, each time one step further down the tree, so a chain of
  // 3569 nodes is followed to its end.
  return complement && (ArbreATraitParmi1268Ou2107(complement) || complement->AInfoFlexion(1575)) &&
         complement->EstCategorieDeLIntroducteur(6);
}
bool ArbreATraitParmi1268Ou2107(SArbre* n) {
  if (!n) return false;
  return ArbreATraitParmi1268(n) || n->ATrait(2107) ||
         (n->EstCoordination() && static_cast<Coordonnant*>(n)->ChercheUnMembre(ArbreATraitParmi1268Ou2107));
}

// ---- Compatible neighbouring readings ----

bool ArbreAVoisinCompatible(SArbre* n) {
  return n && n->mot && n->mot->TrouveAutreLectureSelonMot(SontFormesCompatibles, false, false);
}
// Being a plain negation, it is true for a null node and for a node without a word.
bool ArbreSansVoisinCompatible(SArbre* n) { return !ArbreAVoisinCompatible(n); }

// The node twin of Mot::ATrait2028Ou2029Actif, with both options set (as every
// caller asks it): the node's own attributes first, then its head word's.
bool SArbre::ATrait2028Ou2029Actif() {
  // 2028 answers whatever the user's settings. 2029 counts only if one of the two settings tests
  // below holds, so the same tree can give different answers for two users.
  if (ATrait(2028)) return true;
  if (!ATrait(2029)) return false;
  const ContextePerso* c = DonneContextePerso();
  return EstRegionQuebecCanada(c) || EstHabiletePasMaxEtOptionSansBit2(c);
}
