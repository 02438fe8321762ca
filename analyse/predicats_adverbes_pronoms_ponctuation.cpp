// Adverb, pronoun, clause and punctuation predicates of a node.
// Read-only; any parser's thread.
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"

#include <initializer_list>

#include "analyse/coordination_outils.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_ponctuation_limites.h"

// `a` must be introduced by a word of category 8 without trait 1249 and itself have inflection
// 1862 or trait 1017; `b` is then «cela», «ceci» or a word of category 119.
bool ArbrePrepositionAvecCelaOuCeci(SArbre* a, SArbre* b, SArbre*) {
  if (!a || !b) return false;
  SArbre* introducteur = a->DonneIntroducteur();
  if (!ACategorieDeMot(introducteur, 8) || introducteur->ATrait(1249)) return false;
  if (!a->AInfoFlexion(1862) && !a->ATrait(1017)) return false;
  return EstMotDuNoeud(b, MotFixeCela) || EstMotDuNoeud(b, MotFixeCeci) || ACategorieDeMot(b, 119);
}

bool SArbre::EstNecessaireOuPossibleAvecSiLie() {
  if (!EstMotDuNoeud(this, MotFixeNecessaire) && !EstMotDuNoeud(this, MotFixePossible)) return false;
  // «si» ends where the adjective's word starts.
  const auto contigu = [this](SArbre* si) { return coord::FinMot(si) == coord::DebutMot(this); };
  // «si» may hang by relation 20 or, as a word of category 171, by relation 102. Either way it
  // must touch the adjective: one adverb in between makes both tests fail.
  SArbre* si = DonneDependantGauche(20);
  if (EstMotDuNoeud(si, MotFixeSiAdvCorrel) && contigu(si)) return true;
  SArbre* conjonction = DonneDependantGauche(102);
  return coord::MotCateg(conjonction, 171) && contigu(conjonction);
}

// Narrows EstNecessaireOuPossibleAvecSiLie to a node that is no coordination and has no right
// dependant 261. «nécessaire» also loses the answer with a right dependant 89, 90 or 91, a limit
// not set on «possible». With `singulier` the number must be exactly 1.
bool ArbreEstNecessaireOuPossibleAvecSi(SArbre* n, bool singulier) {
  if (!n || !n->EstNecessaireOuPossibleAvecSiLie() || n->EstCoordination() || n->DonneDependantDroite(261))
    return false;
  if (EstMotDuNoeud(n, MotFixeNecessaire) &&
      (n->DonneDependantDroite(89) || n->DonneDependantDroite(90) || n->DonneDependantDroite(91)))
    return false;
  return !singulier || n->DonneNombreLex() == 1;
}

// ---- Adverbs of degree, clause words, pronominal complements, punctuation ----

namespace {

// The seven adverb marks; a node «carries only» one of them.
int MarquesAdverbe(SArbre* n, int* laquelle) {
  // The position in this array is the rank passed to SeulementLaMarque, so reordering it would
  // silently change the callers: 3 is trait 1036, 4 trait 1037, 5 inflection 1677, 6 inflection
  // 1862.
  const bool marques[] = {n->ATrait(1015), n->ATrait(1017), n->ATrait(1022),    n->ATrait(1036),
                          n->ATrait(1037), n->AInfoFlexion(1677), n->AInfoFlexion(1862)};
  // `laquelle` receives the last mark found and stays untouched when there is none, so it is
  // meaningful just with a count of 1. Traits 1015 and 1036 together give count 2 and rank 3, and
  // SeulementLaMarque refuses every rank.
  int nombre = 0;
  for (int i = 0; i < 7; ++i)
    if (marques[i]) {
      ++nombre;
      *laquelle = i;
    }
  return nombre;
}
bool SeulementLaMarque(SArbre* n, int rang) {
  int laquelle = -1;
  return MarquesAdverbe(n, &laquelle) == 1 && laquelle == rang;
}

// A missing node or a node without a word gives false. Callers rely on this to test a dependant
// and then dereference it.
bool EstMotFixeParmi(SArbre* n, std::initializer_list<NoMotFixe> fixes) {
  if (!n || !n->mot) return false;
  for (NoMotFixe f : fixes)
    if (n->mot->EstMotFixe(f)) return true;
  return false;
}

// A determiner of category 55 with trait T followed by «de».
template <std::uint16_t T>
bool EstDeterminant55SuiviDeDe(Mot* m) {
  // The trait is a template parameter because the word searches take a plain function pointer,
  // which has no room for a value.
  return m->EstCategorie(55) && m->ATrait(T) && m->TrouveMotADroite([](Mot* w) { return w->EstCategorie(6); }, false, true);
}

using PredicatIl = bool (*)(Mot*);
// 1 asks for the singular, 2 for the plural, and another value accepts the masculine «il» of
// either number.
PredicatIl PredicatIlSelon(std::uint16_t k) {
  return k == 1 ? EstMotIlEtGenreEgal1EtNombreEgal1 : k == 2 ? EstMotIlEtGenreEgal1EtNombreEgal2 : EstIlMasculin;
}

}  // namespace

bool SArbre::EstSeulementInfoFlexion1677() { return SeulementLaMarque(this, 5); }
bool SArbre::EstAdverbeSeulementTrait1036() { return ACategorieDeMot(this, 35) && SeulementLaMarque(this, 3); }
bool SArbre::EstSeulementTrait1037() { return SeulementLaMarque(this, 4); }
bool SArbre::EstSeulementInfoFlexion1862() { return SeulementLaMarque(this, 6); }
bool ArbreEstAdverbeComparatifTrait1014(SArbre* n) { return n && n->DonneCategorie() == 36 && n->ATrait(1014); }
bool ArbreEstPronomIndefini133OuDeterminantIndefiniOuTout(SArbre* n) {
  return ACategorieDeMot(n, 133) || ACategorieDeMot(n, 63) || ACategorieDeMot(n, 42);
}
bool SArbre::AAutreLectureSuivant() {
  return AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotSuivant(m); }, nullptr);
}

bool SArbre::EstSuiviDeDeterminantComplementDe() {
  // The adverb decides which trait the following determiner must have. Trait 1029 is tested before
  // the fixed words and so wins over them; an adverb outside the list falls back on trait 1089.
  bool (*p)(Mot*) = EstDeterminant55SuiviDeDe<1089>;
  if (ATrait(1029))
    p = EstDeterminant55SuiviDeDe<1083>;
  else if (EstMotFixeParmi(this, {438, 439}))
    p = EstDeterminant55SuiviDeDe<1084>;
  else if (EstMotFixeParmi(this, {303}))
    p = EstDeterminant55SuiviDeDe<1087>;
  else if (EstMotFixeParmi(this, {357}))
    p = EstDeterminant55SuiviDeDe<1088>;
  else if (EstMotFixeParmi(this, {305}))
    p = EstDeterminant55SuiviDeDe<1086>;
  else if (EstMotFixeParmi(this, {445, 345}))
    p = EstDeterminant55SuiviDeDe<1085>;
  else if (EstMotFixeParmi(this, {272}))
    p = EstDeterminant55SuiviDeDe<1299>;
  return TrouveMotSuivant(p) != nullptr;
}

bool SArbre::EstAdverbeTrait1039Suivi() {
  return ATrait(1039) && (TrouveMotSuivant(EstAdverbeIntensifSuiviDeQuantifieur) || EstSuiviDeDeterminantComplementDe());
}

// Two independent ways, by trait 375 and by trait 1043; a node that fails the first may still pass
// by the second. Both look at the word that follows, and paired marks around the node refuse it at
// once.
bool SArbre::EstAdverbeDeDegreSuivi() {
  if (!EstSansMarquesAppariees()) return false;
  // Word 323 needs one more condition: a following adverb with trait 1451 or 1037.
  if (ATrait(375) && (!EstMotFixeParmi(this, {323}) || TrouveMotSuivant(EstAdverbeTrait1451OuTrait1037))) {
    const std::uint16_t c = DonneCategorie();
    if ((ACategorieDeMot(this, 36) || c == 286) && TrouveMotSuivant(EstAdverbeSansTrait1046)) return true;
    if (c == 37 && TrouveMotSuivant(EstMotPeuOuAdverbeSansTrait1046)) return true;
    // Reached for the node categories outside 36, 37 and 286. A node of category 37 that failed
    // above gets no second chance here.
    if (c != 36 && c != 37 && c != 286 && TrouveMotSuivant(EstAdverbeSansVoisinCompatible)) return true;
  }
  if (ATrait(1043))
    if (Mot* r = TrouveMotSuivant(EstCategAdverbeComparatif36))
      return !r->EstOrigineEntre1Et5(true) || !r->AAutreLectureDeCategorie(205);
  return false;
}

bool ArbreEstComplementAdverbialPlace(SArbre* h, SArbre* m) {
  if (!h || !m) return false;
  if (m->ATrait(1016)) {
    // Trait 1016 looks on the side where `h` stands: with `m` first, among the left dependants of
    // `h` for the start of a quantified determination; with `m` last, at the word after `m`. If
    // neither matches, the tests below still apply.
    if (h->DonneDebut() >= m->DonneFin() &&
        h->ChercheDansDependantsGauche(ArbreEstDebutDeDeterminationQuantifiee, false, true))
      return true;
    if (m->DonneDebut() >= h->DonneFin() && m->TrouveMotSuivant(EstQuantifiant)) return true;
  }
  if (!m->EstSansMarquesAppariees()) return false;
  if (m->ATrait(1039) && (m->TrouveMotSuivant(EstAdverbeIntensifSuiviDeQuantifieur) ||
                          m->EstSuiviDeDeterminantComplementDe()))
    return true;
  return m->EstAdverbeDeDegreSuivi();
}

bool ArbreEstComparatifDependant(SArbre* n, SArbre* o, std::uint16_t r) {
  // A node is refused when one of its dependants already has syntactic trait 17 or 18, so that the
  // mark is not counted twice in the same subtree.
  if (!n || !(n->ATraitSyntaxique(17) || n->ATraitSyntaxique(18)) || n->ADependantSelon(ArbreATraitSyntaxique17Ou18, true))
    return false;
  const bool apres = o && o->mot && n->mot && o->mot->DonneDebut() >= n->mot->DonneFin();
  if (ACategorieDeMot(n, 55) && apres) return true;
  if (!ACategorieDeMot(n, 36) && !ACategorieDeMot(n, 37)) return false;
  if (n->ATrait(993) || EstMotFixeParmi(n, {420, 296, 405})) return false;
  // Relation 65 requires that `o` start at or after the end of `n`; other relations accept either
  // order.
  return r != 65 || apres;
}

bool SArbre::EstSuiviDeIl(std::uint16_t k) { return TrouveMotSuivant(PredicatIlSelon(k)) != nullptr; }
bool SArbre::EstPrecedeDeIl(std::uint16_t k) {
  // When «il» is not found directly, a «ne» that itself follows «il» is accepted, with the same
  // choice of number: «il ne vient» passes as «il vient» does.
  if (TrouveMotPrecedent(PredicatIlSelon(k))) return true;
  return TrouveMotPrecedent(k == 1   ? EstMotNeApresIlMasculinSingulier
                            : k == 2 ? EstMotNeApresIlsMasculin
                                     : EstMotNeApresIlMasculin) != nullptr;
}

// Two constructions pass: word 1771 with a masculine singular «il» and a dependant 81 that is word
// 1671, or word 1654 with a `b` of category 148. In the first, `b` needs syntactic trait 4, or the
// dependant 81 needs a dependant 50 of category 146.
bool ArbreEstPronomSansAntecedent(SArbre* a, SArbre* b) {
  if (!a || !b) return false;
  if (EstMotFixeParmi(a, {1771}) && ArbreEstIlMasculinSingulier(b)) {
    SArbre* etre = a->DonneDependant(81);
    if (EstMotFixeParmi(etre, {1671})) {
      if (b->ATraitSyntaxique(4)) return true;
      if (ACategorieDeMot(etre->DonneDependant(50), 146)) return true;
    }
  }
  return EstMotFixeParmi(a, {1654}) && ACategorieDeMot(b, 148);
}

bool SArbre::EstLorsquePuisqueQuoiqueOuTrait1062() { return EstMotFixeParmi(this, {469, 478, 481}) || ATrait(1062); }
bool SArbre::EstInterjectionTrait2150Ou1346Ou3779() {
  return ACategorieDeMot(this, 1) && (ATrait(2150) || ATrait(1346) || ATrait(3779));
}
bool SArbre::EstIntroduitHorsEntre() {
  SArbre* i = DonneDependantGauche(244);
  return i && !EstMotFixeParmi(i, {1447});
}
bool SArbre::EstCategGroupe585SaufDireSansIncise() {
  const std::uint16_t c = DonneCategorie();
  if (!EstCategorieDansGroupe(c, 585)) return false;
  // Categories 435 and 151 belong to the group but count here just when EstDireAvecIncise(false)
  // holds.
  return (c != 435 && c != 151) || EstDireAvecIncise(false);
}
bool SArbre::ADependantsDroite209212Ou46Seuls() {
  return DependantsDroiteTousParmiCodes(false, {209, 212, 46}) && !DonneDependantDroite(56);
}
bool SArbre::EstFinOuDebutDeDate() {
  if (!EstMotFixeParmi(this, {957, 877, 863})) return false;
  // A right dependant 45 settles it alone. The dependants 40 and 92 must pass the inflection test
  // with 1711, and the 92 must also be of category 406 with its own dependants limited to
  // relations 249 and 45.
  if (DonneDependantDroite(45)) return true;
  SArbre* d40 = DonneDependantDroite(40);
  if (d40 && d40->AInfoFlexionSauf(1711)) return true;
  SArbre* d92 = DonneDependantDroite(92);
  return d92 && d92->DonneCategorie() == 406 && d92->AInfoFlexionSauf(1711) &&
         d92->DependantsTousParmiCodes(false, {249, 45});
}

bool SArbre::EstVerbeSansComplementAdmis(SArbre*) {
  SArbre* j = DonneDependantGauche(102);
  // Conjunction 463 admits any verb, while 482 and 479 admit just verbs 1773 and 1870.
  const bool conjonction = EstMotFixeParmi(j, {463}) ||
                           (EstMotFixeParmi(j, {482, 479}) && EstMotFixeParmi(this, {1773, 1870}));
  const bool vouloirBien = EstMotFixeParmi(this, {1870}) && EstMotFixeParmi(DonneDependantDroite(64), {305});
  if (!conjonction && !vouloirBien) {
    if (!EstMotFixeParmi(this, {1679}) || !EstFormeComposee() || !mot) return false;
    SArbre* adverbe = DonneDependantGauche(65);
    // Relation 65 is tried first, then 64. Word 303 therefore counts under relation 64 alone:
    // found under 65, it is replaced by the dependant 64.
    if (!EstMotFixeParmi(adverbe, {429, 323})) adverbe = DonneDependantGauche(64);
    // The adverb must end before the verb's word starts, and a dependant «en» refuses the
    // construction.
    if (!adverbe || !(EstMotFixeParmi(adverbe, {429, 323}) || EstMotFixeParmi(adverbe, {303})) || !adverbe->mot ||
        adverbe->mot->DonneFin() > mot->DonneDebut() || ADependantSelon(ArbreEstCategPronomPersonnelEn, true))
      return false;
  }
  // Whichever case led here, the verb's dependants must also stay within these relations on both
  // sides, so one complement by another relation gives false.
  return DependantsDroiteTousParmiCodes(true, {62, 63, 69, 64, 65, 147, 26}) &&
         DependantsGaucheTousParmiCodes(true, {295, 52, 102, 203, 64, 65, 84, 244});
}

bool SArbre::AComplementPronominalLui() {
  SArbre* d176 = DonneDependant(176);
  // Category 0 stands for a missing dependant 176 and matches none of the codes below.
  const std::uint16_t c = d176 ? d176->DonneCategorie() : 0;
  SArbre* d84 = DonneDependant(84);
  return DonneDependant(179) || c == 139 || c == 140 || c == 398 || c == 400 || (d84 && d84->DonneCategorie() == 149);
}
// Differs from AComplementPronominalLui in the dependant 179 alone: trait 1446 disqualifies it,
// but a dependant 176 or 84 can still give true.
bool SArbre::AComplementPronominalLuiSaufTrait1446() {
  SArbre* d179 = DonneDependant(179);
  SArbre* d176 = DonneDependant(176);
  const std::uint16_t c = d176 ? d176->DonneCategorie() : 0;
  SArbre* d84 = DonneDependant(84);
  return (d179 && !d179->ATrait(1446)) || c == 139 || c == 140 || c == 398 || c == 400 ||
         (d84 && d84->DonneCategorie() == 149);
}
bool SArbre::AComplementPronominalY() {
  SArbre* d72 = DonneDependant(72);
  SArbre* d84 = DonneDependant(84);
  SArbre* d176 = DonneDependant(176);
  const std::uint16_t c = d176 ? d176->DonneCategorie() : 0;
  // Categories 139 and 140 of the dependant 176 answer for this test and for the «lui» tests
  // alike; 399 and 401 are specific to this one, as 398 and 400 are to the others.
  return (d72 && d72->DonneCategorie() == 150) || (d84 && d84->DonneCategorie() == 150) || c == 139 || c == 140 ||
         c == 399 || c == 401;
}
// The traits of `t` choose which tests `a` may pass, and one success is enough. If `a` has just a
// dependant 179 with trait 1446, a `t` with trait 2459 accepts it and a `t` with trait 2456
// refuses it.
bool SArbre::AccepteComplementPronominalSelonTraits(SArbre* t, SArbre* a) {
  if (!t || !a) return false;
  return (t->ATrait(2455) && a->AComplementPronominalY()) ||
         ((t->ATrait(2459) || t->ATrait(3863)) && a->AComplementPronominalLui()) ||
         (t->ATrait(2457) && (a->AComplementPronominalLui() || a->AComplementPronominalY())) ||
         (t->ATrait(2456) && a->AComplementPronominalLuiSaufTrait1446()) ||
         (t->ATrait(2458) && (a->AComplementPronominalY() || a->AComplementPronominalLuiSaufTrait1446())) ||
         (t->ATraitParmi2467() && (a->DonneDependant(177) || a->DonneDependant(178)));
}

bool SArbre::EstMotSuivantPredicat() { return TrouveMotSuivant(EstCategVirguleSansMotADroite) != nullptr; }
bool SArbre::EstSuiviDePonctuationFinale() { return TrouveMotSuivant(EstSigneDePonctuation180EnFin) != nullptr; }
bool SArbre::AccepteLePointFinal() {
  const std::uint16_t c = DonneCategorie();
  if (EstCategorieDansGroupe(c, 652) || ACategorieDeMot(this, 93) || c == 218 || c == 219) return true;
  // Otherwise the left dependant 205 has to open the sentence; the same dependant further on does
  // not count.
  SArbre* d = DonneDependantGauche(205);
  return d && CommenceLaPhrase(d);
}
bool SArbre::EstCategNoeudPrepositionDeOuPasCondition() {
  const std::uint16_t c = DonneCategorie();
  return c == 4 || c == 5 || c == 6;
}

// The three nodes have separate roles: the quotes are sought at both ends of `a`, the trait on `b`
// and morphological flag 4 on `c`. One missing node gives false.
bool ArbreEstEntreGuillemetsAvecTrait1272(SArbre* a, SArbre* b, SArbre* c) {
  return a && c && b && a->TesteNoyauGauche(ArbreEstGuillemetOuvrant) && a->TesteNoyauDroit(ArbreEstGuillemetFermant) &&
         ArbreATraitParmi1272(b) && c->MotADrapeauMorpho4(false);
}

// A left dependant 20 withdraws the answer from a node that EstAutonyme accepts.
bool ArbreEstAutonymeCite(SArbre* n) { return n->EstAutonyme(0) && !n->DonneDependantGauche(20); }
