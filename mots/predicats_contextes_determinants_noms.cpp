// Context word predicates of determiners and nouns.
#include "mots/predicats_contextes_determinants_noms.h"

#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_regionalismes_divers.h"

// Judges determiners, nouns and proper nouns by combining a reading's own categories and traits
// with what stands beside it. Neighbours are found by handing a predicate to TrouveMotAGauche or
// TrouveMotADroite, and the reading found may serve as the start of a further search. Small
// predicates in the unnamed namespaces exist to be passed to these searches. The larger tests
// build on the smaller ones, and two members of Mot at the end follow the same pattern.
bool EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(Mot* m) {
  return m->EstEnDebutDePhrase(false) || m->TrouveMotAGauche(EstCategVirgule, false, true) ||
         m->TrouveMotAGauche(EstMotFrontiere, false, true);
}

namespace {

bool EstIlSingulierNonMarque(Mot* m) {
  return m->EstMotFixe(MotFixeIl) && m->DonneNombre() == 1 && !m->TesteDrapeauMorpho4();
}
// This covers the case where the elided «ne» stands between «il» and the word: the search for «il»
// starts from the «ne», not from the word itself.
bool EstNeElideApresIl(Mot* m) {
  return m->EstCategorie(20) && m->EstDrapeauMorpho2() && m->TrouveMotAGauche(EstIlSingulierNonMarque, false, true);
}

}  // namespace

// Unlike its neighbours, this predicate accepts a null reading and answers false for it.
bool EstMotAGauchePredicat(Mot* m) {
  return m && (m->TrouveMotAGauche(EstIlSingulierNonMarque, false, true) ||
               m->TrouveMotAGauche(EstNeElideApresIl, false, true));
}

bool EstCategDeterminant59Ou58Ou55Ou57(Mot* m) {
  for (typCateg c : {55, 57, 58, 59})
    if (m->EstCategorie(c)) return true;
  return false;
}

bool EstNomPropreFiable(Mot* m) {
  // A lowercase initial alone does not reject the reading. It is rejected only if lexical trait 25
  // is also absent and another reading exists, since the lambda accepts whichever one is offered.
  return m->EstCategorie(68) && !m->EstOrigineEntre1Et6(false) &&
         !(m->TexteCommenceParMinuscule() && !m->ATraitLexical25() &&
           m->TrouveAutreLectureSelonMot([](Mot*, Mot*) { return true; }, false, false));
}

bool EstMotInfoFlexion1783Simple(Mot* m) {
  // These two refusals come first, so neither the inflection test nor the category 6 branch below
  // can override them.
  if (m->ATraitsLexicauxBloquants() || m->AAutreLectureDeCategorie(85)) return false;
  return EstInfoFlexion1783SansTraitsMasqueA(m) ||
         (m->EstCategorie(6) && (m->TrouveMotAGauche(EstInfoFlexion1783SansTraitsMasqueAOuNombreApres, false, true) ||
                                 EstAvecMajusculeSignificative(m)));
}

bool EstCategLocutionPrepositiveOuConjonctive(Mot* m) {
  for (typCateg c : {14, 15, 12, 13, 17, 16, 10})
    if (m->EstCategorie(c)) return true;
  return false;
}

namespace {
bool EstCategDeterminant53Seule(Mot* m) { return m->EstCategorie(53); }
bool EstCategAdjectif51Seule(Mot* m) { return m->EstCategorie(51); }
bool EstCategNomPropre68Seule(Mot* m) { return m->EstCategorie(68); }
bool CommenceParMajusculeMot(Mot* m) { return m->CommenceParMajuscule(); }
}  // namespace

bool EstDeterminantOuAdjectifAvantDeterminant(Mot* m) {
  if (m->EstCategorie(53)) return true;
  // Category 34 and these three fixed words are not enough by themselves; they count only when a
  // category 53 reading is found to the right.
  if (!(m->EstCategorie(34) || m->EstMotFixe(146) || m->EstMotFixe(234) || m->EstMotFixe(196))) return false;
  return m->TrouveMotADroite(EstCategDeterminant53Seule, false, true) != nullptr;
}

bool EstApresDeterminantMasculin(Mot* m) {
  return m->TrouveMotAGauche(EstCategDeterminant53EtGenreEgal1, false, true) != nullptr;
}

bool EstNiDeterminantNiConjonctionNiPlus(Mot* m) {
  if (m->EstCategorie(53) || EstCategConjonctionParmi8(m)) return false;
  return !(m->DonneChaine() == kdt::ChaineN(u"plus"));
}

bool EstLieAPartOuDeterminant(Mot* m) {
  const Mot* part = DonneMotFixe(MotFixePart);
  // The relation is looked up on the reading of «part» with m as its argument, not the other way
  // round. If that prebuilt reading is null, only the category 53 test remains.
  return (part && part->ATraitEtendu(m, 269)) || m->EstCategorie(53);
}

bool EstMasculinSingulierAvantNom1645(Mot* m) {
  // Both masks must be exactly 1, so a form whose gender mask is 3 is refused even though it
  // includes the masculine bit.
  if (m->DonneGenre() != 1 || m->DonneNombre() != 1) return false;
  Mot* d = m->TrouveMotADroite(EstCategDeterminant53, false, true);
  // A determiner to the right that lacks trait 1066 or 1072 ends the test with false, even if a
  // suitable noun follows it.
  if (d && !EstCategDeterminant53EtTrait1066OuTrait1072(d)) return false;
  // With an accepted determiner the noun search restarts from it; without one it starts from m.
  // For «m, determiner, noun», the noun is therefore sought to the right of the determiner.
  const Mot* ancre = d ? d : m;
  return ancre->TrouveMotADroite(
             [](Mot* x) {
               return EstCategNom45EtInfoFlexion1645EtPourcentageSup77SaufLectureDouteuse(x) ||
                      EstCategNomPropre68EtInfoFlexion1645(x);
             },
             false, true) != nullptr;
}

bool EstMotInfoFlexion1783OuTraits1183(Mot* m) {
  if (m->ATraitsLexicauxBloquants()) return false;
  if (EstMotInfoFlexion1783Simple(m)) return true;
  // A proper noun that fails in this block is not refused yet: control falls through to the trait
  // tests below.
  if (!m->EstDrapeau8() && m->EstCategorie(68)) {
    if (m->DonneInfoFlexion(1692) || m->DonneInfoFlexion(1532)) return true;
    const bool classe = m->DonneInfoFlexion(1524) || m->DonneInfoFlexion(1560) || m->DonneInfoFlexion(1811) ||
                        m->DonneInfoFlexion(1647);
    // The four weaker inflection codes need two more conditions: no other reading is fixed word
    // 49, and no enclosing reading is of category 68. Codes 1692 and 1532 above skip both.
    if (classe && !m->TrouveAutreLectureSelonMot([](Mot* a, Mot*) { return a->EstMotFixe(49); }, false, false) && !m->TrouveMotEnglobant(EstCategNomPropre68Seule, false, false))
      return true;
  }
  // Once one of these four traits is present, this block always returns, so traits 4202 and 1335
  // are not consulted.
  if (m->ATrait(1183) || m->ATrait(1184) || m->ATrait(1187) || m->ATrait(1201)) {
    Mot* adjectif = m->TrouveMotADroite(EstCategAdjectif51Seule, false, true);
    // Here relation 255 with the adjective to the right counts against the word: if it holds, the
    // answer is false.
    if (m->EstMotFixe(MotFixeCour) && adjectif && adjectif->LexieADrapeau0()) return !m->ATraitEtendu(adjectif, 255);
    // The relation is tested on the homograph of the other gender, not on m. If that homograph is
    // linked to the adjective, m is refused; with no adjective to the right, m is kept.
    if (Mot* h = m->TrouveAutreLectureSelonMot(EstHomographeAutreGenre, false, false))
      return !adjectif || !h->ATraitEtendu(adjectif, 255);
    return true;
  }
  return m->ATrait(4202) || m->ATrait(1335);
}

// The determiner test is applied to the capitalised reading found on the left, not to this one;
// without such a neighbour the answer is false.
bool Mot::EstApresMajusculeDeterminee() {
  Mot* g = TrouveMotAGauche(CommenceParMajusculeMot, false, true);
  return g && EstPrecedeDeterminant1066ApresMajuscules(g);
}

bool Mot::EstInfinitifApresPonctuationOuPireMieux() {
  // The mode mask must equal 16 exactly, so a form that also carries another mode bit fails before
  // either context is examined.
  return DonneModes() == 16 &&
         (EstApresVirguleParentheseOuTiret() || TrouveMotADroite(EstMotPireOuMieuxSansMajusculeSignificative, false, true));
}
