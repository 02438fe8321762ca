// Pronoun predicates of a node: form, person, number and gender of personal,
// demonstrative, relative and indefinite pronouns.
#include "analyse/predicats_pronoms.h"

#include "analyse/coordonnant.h"
#include "analyse/predicats_noeuds_outils.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "constantes/table_mots_fixes.h"

using predicats::MotDeCategorie;
using predicats::MotDeCategorieParmi;
using predicats::MotEstFixe;
using predicats::MotEstFixeParmi;

// ---- Categories of the word ----

bool ArbreEstCategPronomPersonnelEn(SArbre* n) { return MotDeCategorie(n, 146); }
bool ArbreEstCategPronomPersonnelLe(SArbre* n) { return MotDeCategorie(n, 148); }
bool ArbreEstCategPronomPersonnelLui(SArbre* n) { return MotDeCategorie(n, 149); }
bool ArbreEstCategPronomPersonnelY(SArbre* n) { return MotDeCategorie(n, 150); }
bool ArbreEstPronomPersonnel108(SArbre* n) { return MotDeCategorie(n, 108); }
bool ArbreEstCategPronomIndefini131(SArbre* n) { return MotDeCategorie(n, 131); }
bool ArbreEstCategPronomIndefini133(SArbre* n) { return MotDeCategorie(n, 133); }
bool ArbreEstCategPronomRelatifDont(SArbre* n) { return MotDeCategorie(n, 136); }
bool ArbreEstPronomRelatifDontSaufOrigine1A5(SArbre* n) {
  // The word is dereferenced right after the category test, so MotDeCategorie must be false for a
  // null node or a node without a word. Many predicates below lean on the same order.
  return MotDeCategorie(n, 136) && !n->mot->EstOrigineEntre1Et5(true);
}
bool ArbreEstPronomRelatifLequelDuquelAuquel(SArbre* n) { return MotDeCategorieParmi(n, {142, 138, 140}); }
bool SArbre::EstCategPronomDemonstratif121Ou120() { return MotDeCategorieParmi(this, {121, 120}); }
bool SArbre::EstCategPronomDemonstratifCeOuMotCela() {
  return MotDeCategorie(this, 122) || MotEstFixe(this, MotFixeCela);
}
bool SArbre::EstMotCelaOuPronomDemonstratifCa() { return MotEstFixe(this, MotFixeCela) || MotDeCategorie(this, 119); }
bool ArbreEstPronomDemonstratifNeutre(SArbre* n) {
  // The origin test restricts category 122 alone; «cela» and category 119 pass whatever their
  // origin.
  return (MotDeCategorie(n, 122) && !n->mot->EstOrigineEntre1Et5(true)) || MotEstFixe(n, MotFixeCela) ||
         MotDeCategorie(n, 119);
}
bool ArbreEstPronomConjointSaufY(SArbre* n) {
  // The first test admits category 150 with the others, so it has to be taken out again here.
  return n && n->mot && n->mot->EstCategorie108Ou146A150() && !n->mot->EstCategorie(150);
}

// ---- Fixed-word sets ----

bool ArbreEstMotNousPronPers452OuNsPronPers453(SArbre* n) {
  // One written pronoun has several fixed-word entries, and this pair is one of three for «nous»
  // and «ns». Use ArbreEstPronomNous when any of them will do.
  return MotEstFixeParmi(n, {MotFixeNousPronPers452, MotFixeNsPronPers453});
}
bool ArbreEstMotVousPronPers457OuVsPronPers458(SArbre* n) {
  return MotEstFixeParmi(n, {MotFixeVousPronPers457, MotFixeVsPronPers458});
}
bool SArbre::EstMotNousOuVousPronPers108() {
  return MotEstFixeParmi(this,
                         {MotFixeNousPronPers452, MotFixeNsPronPers453, MotFixeVousPronPers457, MotFixeVsPronPers458});
}
bool ArbreEstMotYOuEnPronPers(SArbre* n) { return MotEstFixeParmi(n, {MotFixeYPronPers459, MotFixeEnPronPers}); }
bool ArbreEstMotNousPronPers1397OuNsPronPers1399(SArbre* n) {
  return MotEstFixeParmi(n, {MotFixeNousPronPers1397, MotFixeNsPronPers1399});
}
bool ArbreEstMotNousMemeOuNsMeme(SArbre* n) { return MotEstFixeParmi(n, {MotFixeNousMeme, MotFixeNsMeme}); }
bool ArbreEstMotVousPronPers1404OuVsPronPers1406(SArbre* n) {
  return MotEstFixeParmi(n, {MotFixeVousPronPers1404, MotFixeVsPronPers1406});
}
bool ArbreEstMotVousMemeOuVsMeme(SArbre* n) { return MotEstFixeParmi(n, {MotFixeVousMeme, MotFixeVsMeme}); }
// The entry MotFixeMoiPronPers451 is not in this set, though EstFormeJe accepts it. The «toi»
// predicate below leaves out MotFixeToiPronPers456 in the same way.
bool ArbreEstMotMoiOuMoiMeme(SArbre* n) { return MotEstFixeParmi(n, {MotFixeMoiPronPers1395, MotFixeMoiMeme}); }
bool ArbreEstMotToiOuToiMeme(SArbre* n) { return MotEstFixeParmi(n, {MotFixeToiPronPers1402, MotFixeToiMeme}); }
bool ArbreEstMotNousPronPers1411OuNsPronPers1412(SArbre* n) {
  return MotEstFixeParmi(n, {MotFixeNousPronPers1411, MotFixeNsPronPers1412});
}
bool ArbreEstMotVousPronPers1415OuVsPronPers1416(SArbre* n) {
  return MotEstFixeParmi(n, {MotFixeVousPronPers1415, MotFixeVsPronPers1416});
}
bool ArbreEstMotOnOuLOn(SArbre* n) { return MotEstFixeParmi(n, {MotFixeOn, MotFixeLOn}); }
bool SArbre::EstMotCelaOuCaPronDemOuCePronDem1393() {
  return MotEstFixeParmi(this, {MotFixeCePronDem1393, MotFixeCaPronDem, MotFixeCela});
}

// ---- With number, gender or person ----

bool ArbreEstCategPronomPersonnelLeEtNombreEgal1SaufGenreEgal2(SArbre* n) {
  // Number and gender are masks compared whole. Number 3, singular or plural, fails, whereas
  // gender 3 passes because only a purely feminine 2 is refused.
  return MotDeCategorie(n, 148) && n->DonneNombreLex() == 1 && n->DonneGenreLex() != 2;
}
bool ArbreEstCategPronomPersonnelLeSingulier(SArbre* n) { return MotDeCategorie(n, 148) && n->DonneNombreLex() == 1; }
bool ArbreEstCategNoeudPronomPersonnel108EtPersonneEgal4(SArbre* n) {
  // The node's category is read here, not its word's, so the word is never consulted. Person 4 is
  // the third-person bit standing alone.
  return n && n->DonneCategorie() == 108 && n->DonnePersonne() == 4;
}
bool ArbreEstPronom108DeuxiemePersonne(SArbre* n) {
  // Equality requires the second person alone: a mask of 3 fails here but passes the bit test of
  // ArbreEstFlechiPersonne2.
  return n && n->mot && n->mot->EstCategorie108Ou146A150() && n->mot->EstCategorie(108) && n->DonnePersonne() == 2;
}
bool ArbreEstPronomConjointAvecDrapeauMorpho4(SArbre* n) {
  return n && n->mot && n->mot->EstCategorie108Ou146A150() && n->MotADrapeauMorpho4(false);
}
// A bit test accepts forms shared between persons: mask 5, first or third, passes here and fails
// in ArbreEstFlechiPersonne2.
bool ArbreEstFlechiPersonne1(SArbre* n) { return n && n->ACategorieFlechie() && (n->DonnePersonne() & 1); }
bool ArbreEstFlechiPersonne2(SArbre* n) { return n && n->ACategorieFlechie() && (n->DonnePersonne() & 2); }
bool SArbre::EstMotIlEtGenreEgal2() { return MotEstFixe(this, MotFixeIl) && DonneGenreLex() == 2; }
bool ArbreEstIlMasculinSingulier(SArbre* n) {
  return MotEstFixe(n, MotFixeIl) && n->DonneGenreLex() == 1 && n->DonneNombreLex() == 1;
}
bool ArbreEstIlOuPronom112Personne4NonMasculin(SArbre* n) {
  // «il» passes with no further condition. The person and gender limits bind category 112 only,
  // where gender 3 is accepted because it is not exactly masculine.
  return MotEstFixe(n, MotFixeIl) || (MotDeCategorie(n, 112) && n->DonnePersonne() == 4 && n->DonneGenreLex() != 1);
}
bool ArbreEstPronomLuiNousVous109(SArbre* n) {
  // «lui» must also have a reading of category 149; the «nous» and «vous» entries need no second
  // reading.
  return (MotEstFixe(n, MotFixeLuiPronPers1394) && n->mot->AAutreLectureDeCategorie(149)) ||
         MotEstFixeParmi(
             n, {MotFixeNousPronPers1397, MotFixeNsPronPers1399, MotFixeVousPronPers1404, MotFixeVsPronPers1406});
}
bool SArbre::EstOnAvecLectureDeterminant1072() {
  // The word test comes first because mot is dereferenced next. The callback ignores its second
  // parameter, hence the null argument.
  return MotEstFixe(this, MotFixeOn) && mot->EstOrigineEntre1Et5(true) &&
         AAutreLectureMemeEtendue([](Mot* autre, void*) { return EstCategDeterminant53EtTrait1072(autre); }, nullptr);
}

// ---- With the relation through which a walk reached the node ----

bool ArbreEstPronom108SingulierHorsRelation287(SArbre* n, std::uint16_t relation) {
  // A form whose number mask is 3 counts as singular here and as plural in
  // ArbreEstPronomComplementPluriel, so the two are not opposites.
  return relation != 287 && MotDeCategorie(n, 108) && (n->DonneNombreLex() & 1);
}
bool ArbreEstPronomComplement(SArbre* n, std::uint16_t relation) {
  // The relation weighs on category 108 alone: words of 148 and 149 pass even when reached through
  // 287.
  return MotDeCategorieParmi(n, {148, 149}) || (MotDeCategorie(n, 108) && relation != 287);
}
bool ArbreEstPronomComplementPluriel(SArbre* n, std::uint16_t relation) {
  return ArbreEstPronomComplement(n, relation) && (n->DonneNombreLex() & 2);
}
bool ArbreEstYRelation286(SArbre* n, std::uint16_t relation) { return MotDeCategorie(n, 150) && relation == 286; }
bool ArbreEstPronomIndefini131Ou132Complement(SArbre* n, std::uint16_t relation) {
  return MotDeCategorieParmi(n, {131, 132}) && (relation == 50 || relation == 81 || relation == 297);
}

// ---- With their dependants ----

bool SArbre::EstMotCePronDem1392EtDependantDroite271() {
  return MotEstFixe(this, MotFixeCePronDem1392) && DonneDependantDroite(271);
}
bool ArbreEstChacunAvecComplement120(std::uint16_t categorie, SArbre* n) {
  // The category is whatever the caller passes, and the node's own is not checked against it.
  return categorie == 470 && (MotDeCategorie(n, 133) || MotEstFixe(n, MotFixeChacun)) && n->DonneDependantDroite(120);
}
bool SArbre::EstCategPronomIndefini134EtDependantGauche126() {
  return MotDeCategorie(this, 134) && DonneDependantGauche(126);
}
bool SArbre::EstPronomIndefiniIntroduitParEn() {
  if (!MotDeCategorieParmi(this, {133, 131, 132})) return false;
  // «en» must be the left dependant 244, and a left dependant 252 rules the node out even when
  // «en» is there.
  return MotEstFixe(DonneDependantGauche(244), MotFixeEnPrep) && !DonneDependantGauche(252);
}
bool ArbreEstPronomIndefini131IntroduitParPour(SArbre* n) {
  if (!MotDeCategorie(n, 131) || n->DonneCategorie() != 436) return false;
  SArbre* introducteur = n->DonneIntroducteur();
  // The introducer may be null, so the fixed-word test has to come before the call on it. «pour»
  // must also stand directly before the node.
  return MotEstFixe(introducteur, MotFixePourPrep) && introducteur->EstImmediatementAvant(n, false);
}
namespace {
// Relation 249 is the single code allowed among the dependants. The count 1 must follow the size
// of kCodes if codes are added. The two output variables exist only to satisfy the call and are
// not read.
bool SeulementDependants249(SArbre* n) {
  static constexpr std::uint16_t kCodes[] = {249};
  SArbre* premier = nullptr;
  bool fige = false;
  return n->DependantsTousParmi(false, &premier, &fige, true, 1, kCodes);
}
}  // namespace
bool SArbre::EstPronomIndefini131SansAutreDependant() {
  // Node category and word category go together: 406 with 131 here, 369 with 133 in the next
  // method. Both must match before the dependants are examined.
  return DonneCategorie() == 406 && MotDeCategorie(this, 131) && SeulementDependants249(this);
}
bool SArbre::EstPronomIndefini133SansAutreDependant() {
  return DonneCategorie() == 369 && MotDeCategorie(this, 133) && SeulementDependants249(this);
}
bool ArbreEstPronomIndefini129FinissantAvecSonMot(SArbre* n) {
  return n && n->DonneCategorie() == 436 && MotDeCategorie(n, 129) && n->FinitAvecSonMot(false);
}
bool SArbre::EstCategNoeud406EtCategPronomPersonnel109EtNombreBit2EtAutres() {
  if (DonneCategorie() != 406 || !MotDeCategorie(this, 109)) return false;
  // Either the number mask has its plural bit, or the form is exactly third person and feminine.
  // Number 1 with person 4 and gender 2 passes; the same with gender 1 does not.
  if (!((DonneNombreLex() & 2) || (DonnePersonne() == 4 && DonneGenreLex() == 2))) return false;
  return MotEstFixe(DonneDependantGauche(244), MotFixeEntre);
}

// ---- Whole pronouns ----

namespace {
// A verbal node of mood mask exactly 8 (an imperative).
bool EstImperatif(SArbre* n) { return n->EstVerbe() && n->DonneTraitsVerbaux() == 8; }
// Besides the listed words, a category 109 word counts when its person is exactly 1 and it has
// trait 147. EstFormeTu mirrors this with person 2.
bool EstFormeJe(SArbre* n) {
  return MotEstFixeParmi(n, {MotFixeJe, MotFixeMe, MotFixeMoiPronPers451, MotFixeMoiPronPers1395, MotFixeMoiMeme}) ||
         (MotDeCategorie(n, 109) && n->DonnePersonne() == 1 && n->mot->ATrait(147));
}
bool EstFormeTu(SArbre* n) {
  return MotEstFixeParmi(n, {MotFixeTu, MotFixeTe, MotFixeToiPronPers456, MotFixeToiPronPers1402, MotFixeToiMeme}) ||
         (MotDeCategorie(n, 109) && n->DonnePersonne() == 2 && n->mot->ATrait(147));
}
}  // namespace

bool ArbreEstPronomNous(SArbre* n, bool option) {
  if (MotEstFixeParmi(n, {MotFixeNousPronPers452, MotFixeNsPronPers453, MotFixeNousPronPers1397, MotFixeNsPronPers1399,
                          MotFixeNousMeme, MotFixeNsMeme}) ||
      ArbreEstMotNousPronPers1411OuNsPronPers1412(n))
    return true;
  // The null test is needed here because EstImperatif dereferences its node. No number test is
  // made: a French imperative has a first person in the plural only.
  return option && n && EstImperatif(n) && n->DonnePersonne() == 1;
}
bool SArbre::EstPronomNousOuMembreNous() {
  // Narrower than ArbreEstPronomNous: the entries 452, 453, 1411 and 1412 are not accepted for a
  // single node.
  if (MotEstFixeParmi(this, {MotFixeNousPronPers1397, MotFixeNsPronPers1399, MotFixeNousMeme, MotFixeNsMeme}))
    return true;
  if (!EstCoordination()) return false;
  // A coordination whose current member is no longer the first is accepted without looking at its
  // members.
  if (!EstPremierMembreCourant()) return true;
  auto* c = static_cast<Coordonnant*>(this);
  // One «moi» among the members is enough, since «Paul et moi» agrees like «nous». The option is
  // false so that an imperative member does not count.
  return c->ChercheUnMembre([](SArbre* m) { return ArbreEstPronomNous(m, false); }) ||
         c->ChercheUnMembre(ArbreEstMotMoiOuMoiMeme);
}
bool SArbre::EstPronomVous(bool option) {
  if (MotEstFixeParmi(this, {MotFixeVousPronPers1415, MotFixeVsPronPers1416, MotFixeVousPronPers457,
                             MotFixeVsPronPers458, MotFixeVousPronPers1404, MotFixeVsPronPers1406}) ||
      ArbreEstMotVousMemeOuVsMeme(this))
    return true;
  // Both person and number are needed, because a second-person imperative may also be singular,
  // which is the case EstPronomTu takes.
  return option && EstImperatif(this) && DonnePersonne() == 2 && DonneNombreLex() == 2;
}
bool SArbre::EstPronomTu(bool option) {
  // The number alone settles it, since the singular imperative exists only in the second person.
  // «mange» with number 1 passes when the option is set.
  return EstFormeTu(this) || (option && EstImperatif(this) && DonneNombreLex() == 1);
}
// There is no imperative option as for the other persons, French having no first-person singular
// imperative.
bool SArbre::EstPronomJe() { return EstFormeJe(this); }
