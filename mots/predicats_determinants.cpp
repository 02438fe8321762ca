// Determiner predicates: the determiner kinds, with their traits, gender
// and number, and the words that act as determiners before a noun.
#include "mots/predicats_determinants.h"

#include "constantes/table_mots_fixes.h"
#include "kdt/chaine.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"

namespace {

// Answers yes-or-no questions about one word from its category code, traits, fixed-word identity,
// gender, number and origin. The helpers Det, DetEtTrait and DeNonReconstruit hold the shared
// tests, and the public predicates narrow or widen them through short-circuit conditions. The
// later predicates also pass predicates of the same family to the left and right word searches, so
// a change to one of those shifts the result of its callers too. Unless a body tests the pointer
// first, the word is dereferenced at once and must not be null.
bool Det(const Mot* m) { return m->EstCategorie(53); }
bool DetEtTrait(const Mot* m, typTrait t) { return Det(m) && m->ATrait(t); }
// The argument true asks for the strict origin test, while the other 1 to 5 origin tests in these
// predicates pass false for the lenient one; swapping them changes which «de» count.
bool DeNonReconstruit(const Mot* m) { return m->EstCategorie(6) && !m->EstOrigineEntre1Et5(true); }
// One lowercase letter is enough to fail, and at least one uppercase letter is required. "DE"
// passes, "De" fails at the "e", and an empty text or one made only of digits gives false because
// no capital was seen.
bool ToutEnMajuscules(const kdt::ChaineN& t) {
  bool lettre = false;
  for (char16_t c : t.Vue()) {
    if (kdt::UniCaractere::EstMinuscule(c)) return false;
    lettre = lettre || kdt::UniCaractere::EstMajuscule(c);
  }
  return lettre;
}

}  // namespace

// ---- Categories and fixed words ----

bool EstCategDeterminant53(Mot* m) { return Det(m); }
bool EstDeterminantDe(const Mot* m) {
  // Built on the first call and then reused; C++ guarantees that this initialisation happens once
  // even with several threads.
  static const kdt::ChaineN de("de");
  // The null test has to stay first, since Det dereferences the word.
  return m && Det(m) && m->DonneFormeCanonique() == de;
}
bool EstCategDeterminantIndefini(Mot* m) { return m->EstCategorie(63); }
bool EstCategDeterminantInterrogatifQuel(Mot* m) { return m->EstCategorie(62); }
bool EstCategDeterminantRelatif(Mot* m) { return m->EstCategorie(80) || m->EstCategorie(81) || m->EstCategorie(82); }
bool EstCategDeterminant55Ou57(Mot* m) { return m->EstCategorie(55) || m->EstCategorie(57); }
bool EstCategDeterminant53OuNumeralCardinal(Mot* m) { return Det(m) || m->EstCategorie(71); }
bool EstDeterminantOuCardinalOuDe(Mot* m) {
  // Category 6 is accepted here whatever its origin, unlike in EstCategDeterminant53OuDe, which
  // goes through DeNonReconstruit.
  for (typCateg c : {53, 71, 61, 62, 80, 81, 82, 6})
    if (m->EstCategorie(c)) return true;
  return false;
}
bool EstCardinalOuNombreOuTrait1074(Mot* m) {
  // The number condition belongs to trait 1080 alone. A word with trait 1080 and number 2 fails on
  // that branch, but trait 1074 lets it through whatever its number.
  return m->EstCategorie(71) || m->EstCategorie(69) || (m->ATrait(1080) && m->DonneNombre() == 1) || m->ATrait(1074);
}
bool EstCategDeterminant53OuDe(Mot* m) { return Det(m) || DeNonReconstruit(m); }
bool EstDeterminantOuNombreOuDe(Mot* m) {
  return Det(m) || m->EstCategorie(71) || m->EstCategorie(69) || DeNonReconstruit(m);
}
bool EstMotAucunDet(Mot* m) { return m->EstMotFixe(MotFixeAucunDet); }
bool EstMotQuelDetExclam(Mot* m) { return m->EstMotFixe(MotFixeQuelDetExclam); }
bool EstMotNulDetOuAucunDet(Mot* m) { return m->EstMotFixe(MotFixeNulDet) || m->EstMotFixe(MotFixeAucunDet); }
bool EstMotQuelDetOrigine2PourcentageMax(Mot* m) {
  return (m->EstMotFixe(MotFixeQuelDetExclam) || m->EstMotFixe(MotFixeQuelDetInterr)) && m->DonneOrigine() == 2 &&
         m->DonnePourcentage() == 128;
}

// ---- Determiner 53 with traits, gender and number ----

bool EstCategDeterminant53EtTrait1066(Mot* m) { return DetEtTrait(m, 1066); }
bool EstCategDeterminant53EtTrait1068(Mot* m) { return DetEtTrait(m, 1068); }
bool EstCategDeterminant53EtTrait1072(Mot* m) { return DetEtTrait(m, 1072); }
bool EstCategDeterminant53EtTrait1066OuTrait1064(Mot* m) { return Det(m) && (m->ATrait(1066) || m->ATrait(1064)); }
bool EstCategDeterminant53EtTrait1066OuTrait1072(Mot* m) { return Det(m) && (m->ATrait(1066) || m->ATrait(1072)); }
bool EstCategDeterminant53SaufTrait1064(Mot* m) { return Det(m) && !m->ATrait(1064); }
bool EstCategDeterminant53EtTrait1066EtNombreEgal1(Mot* m) { return DetEtTrait(m, 1066) && m->DonneNombre() == 1; }
bool EstCategDeterminant53EtTrait1066EtNombreEgal2(Mot* m) { return DetEtTrait(m, 1066) && m->DonneNombre() == 2; }
bool EstCategDeterminant53EtTrait1066EtGenreEgal2(Mot* m) { return DetEtTrait(m, 1066) && m->DonneGenre() == 2; }
bool EstCategDeterminant53EtTrait1066EtDrapeauMorpho2(Mot* m) { return DetEtTrait(m, 1066) && m->EstDrapeauMorpho2(); }
bool EstCategDeterminant53EtTrait1066EtNombreEgal1EtDrapeauMorpho2(Mot* m) {
  return DetEtTrait(m, 1066) && m->DonneNombre() == 1 && m->EstDrapeauMorpho2();
}
bool EstCategDeterminant53EtTrait1066EtDrapeauMorpho0(Mot* m) {
  return Det(m) && m->EstDrapeauMorpho0() && m->ATrait(1066);
}
bool EstDeterminantTrait1066MasculinSingulier(Mot* m) {
  // Gender and number are compared for equality, so a gender of 3, with both bits set, fails here
  // although it would pass a bit test.
  return DetEtTrait(m, 1066) && !m->EstDrapeauMorpho2() && m->DonneNombre() == 1 && m->DonneGenre() == 1;
}
bool EstDeterminantTrait1066MasculinSingulierSaufDrapeauMorpho0(Mot* m) {
  // With the next predicate this splits EstDeterminantTrait1066MasculinSingulier in two by
  // morphological flag 0: a word that passes the base test passes exactly one of them.
  return EstDeterminantTrait1066MasculinSingulier(m) && !m->EstDrapeauMorpho0();
}
bool EstDeterminantTrait1066MasculinSingulierEtDrapeauMorpho0(Mot* m) {
  return EstDeterminantTrait1066MasculinSingulier(m) && m->EstDrapeauMorpho0();
}
bool EstCategDeterminant53EtTrait1068EtGenreEgal2OuDrapeauMorpho2(Mot* m) {
  // Flag 2 can stand in for the gender, so a word of gender 1 passes when the flag is set; trait
  // 1068 is needed either way.
  return DetEtTrait(m, 1068) && (m->DonneGenre() == 2 || m->EstDrapeauMorpho2());
}
bool EstCategDeterminant53EtTrait1072EtGenreBit1SaufOrigine1A5(Mot* m) {
  return DetEtTrait(m, 1072) && !m->EstOrigineEntre1Et5(false) && (m->DonneGenre() & 1);
}
bool EstCategDeterminant53EtTrait1072EtPropriete8EtNombreEgal2(Mot* m) {
  // Attribute 442 is compared as a whole, not bit by bit: a value of 40 (8 + 32) matches neither
  // the 8 tested here nor the 32 tested in the next predicate.
  return DetEtTrait(m, 1072) && m->DonneValeurAttribut442() == 8 && m->DonneNombre() == 2;
}
bool EstProprieteEgal32OuNombreEgal1EtCategDeterminant53EtTrait1072(Mot* m) {
  return DetEtTrait(m, 1072) && (m->DonneNombre() == 1 || m->DonneValeurAttribut442() == 32);
}
bool EstTrait1066OuTrait1068OuTrait1072EtCategDeterminant53EtNombreEgal2(Mot* m) {
  // Trait 1064 is left out for the plural, whereas the singular predicate that follows accepts it,
  // so the two are not mirror images.
  return Det(m) && m->DonneNombre() == 2 && (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068));
}
bool EstDeterminantSingulierTrait1064A1072(Mot* m) {
  return Det(m) && m->DonneNombre() == 1 && (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068) || m->ATrait(1064));
}
bool EstCategDeterminant53EtGenreEgal1(Mot* m) { return Det(m) && m->DonneGenre() == 1; }
bool EstCategDeterminant53EtGenreEgal2(Mot* m) { return Det(m) && m->DonneGenre() == 2; }
// A bit test also accepts mixed values: gender 3 passes both this predicate and the one for bit 2,
// but neither of the two equality tests above.
bool EstCategDeterminant53EtGenreBit1(Mot* m) { return Det(m) && (m->DonneGenre() & 1); }
bool EstCategDeterminant53EtGenreBit2(Mot* m) { return Det(m) && (m->DonneGenre() & 2); }
bool EstCategDeterminant53EtGenreBit1EtNombreBit1(Mot* m) {
  return Det(m) && (m->DonneGenre() & 1) && (m->DonneNombre() & 1);
}
bool EstCategDeterminant53SaufOrigine1A5(Mot* m) { return Det(m) && !m->EstOrigineEntre1Et5(false); }
bool EstCategDeterminant53SaufDrapeauMorpho4(Mot* m) { return Det(m) && !m->TesteDrapeauMorpho4(); }
bool EstCategDeterminant53EtGenreAudible(Mot* m) { return Det(m) && m->EstGenreAudible(); }
bool EstCategDeterminant53SaufFormeCompatibleVoisine(Mot* m) { return Det(m) && !m->EstFormeCompatibleVoisine(); }
bool EstCategDeterminant53OuNom45SaufFormeCompatibleVoisine(Mot* m) {
  // The neighbour-form condition limits category 45 only; a category 53 word passes even when the
  // predicate just above would reject it.
  return Det(m) || (m->EstCategorie(45) && !m->EstFormeCompatibleVoisine());
}
// The excluded origins run to 6 here, one further than in the SaufOrigine1A5 predicates.
bool EstDeterminantProbable(Mot* m) { return Det(m) && EstLectureProbable(m) && !m->EstOrigineEntre1Et6(false); }
bool EstTrait1064EtNombreEgal1(Mot* m) { return m->ATrait(1064) && m->DonneNombre() == 1; }
bool EstTrait1064EtNombreEgal2(Mot* m) { return m->ATrait(1064) && m->DonneNombre() == 2; }
bool EstTrait1064EtNombreEgal1EtGenreEgal1(Mot* m) { return EstTrait1064EtNombreEgal1(m) && m->DonneGenre() == 1; }
bool EstTrait1064EtNombreEgal1EtGenreEgal2(Mot* m) { return EstTrait1064EtNombreEgal1(m) && m->DonneGenre() == 2; }

// ---- Other determiners ----

namespace {
// Shared body of the eight SuiviDeDe predicates, which differ only in the trait they pass.
// Category and trait are checked first, so the search to the right runs only for words that can
// still qualify.
bool Det55SuiviDeDe(const Mot* m, typTrait t) {
  return m->EstCategorie(55) && m->ATrait(t) && m->TrouveMotADroite(EstCategPrepositionDeSaufOrigine1A5, false, true);
}
}  // namespace

bool EstCategDeterminant55EtTrait1081(Mot* m) { return m->EstCategorie(55) && m->ATrait(1081); }
bool EstCategDeterminant55EtTrait1083SuiviDeDe(Mot* m) { return Det55SuiviDeDe(m, 1083); }
bool EstCategDeterminant55EtTrait1084SuiviDeDe(Mot* m) { return Det55SuiviDeDe(m, 1084); }
bool EstCategDeterminant55EtTrait1085SuiviDeDe(Mot* m) { return Det55SuiviDeDe(m, 1085); }
bool EstCategDeterminant55EtTrait1086SuiviDeDe(Mot* m) { return Det55SuiviDeDe(m, 1086); }
bool EstCategDeterminant55EtTrait1087SuiviDeDe(Mot* m) { return Det55SuiviDeDe(m, 1087); }
bool EstCategDeterminant55EtTrait1088SuiviDeDe(Mot* m) { return Det55SuiviDeDe(m, 1088); }
bool EstCategDeterminant55EtTrait1089SuiviDeDe(Mot* m) { return Det55SuiviDeDe(m, 1089); }
bool EstCategDeterminant55EtTrait1299SuiviDeDe(Mot* m) { return Det55SuiviDeDe(m, 1299); }

// ---- With a neighbour search ----

bool EstDeterminantSingulierApresA(Mot* m) { return EstDeterminantTrait1066ApresA(m) && m->DonneNombre() == 1; }
bool EstDeterminantTrait1066ApresA(Mot* m) {
  return Det(m) && m->EstDrapeauMorpho0() && m->ATrait(1066) && m->TrouveMotAGauche(EstCategPrepositionA, false, true);
}
bool EstDeterminantSingulierApresDe(Mot* m) {
  return Det(m) && m->EstDrapeauMorpho0() && m->ATrait(1066) && m->DonneNombre() == 1 &&
         m->TrouveMotAGauche(EstCategPrepositionDeSaufOrigine1A5, false, true);
}
bool EstCategDeterminant53EtAutres(Mot* m) {
  // The search looks for a category 53 word, not for this predicate again, so an adjective whose
  // search meets only another adjective does not qualify.
  return Det(m) || (m->EstCategorie(51) && m->TrouveMotAGauche(EstCategDeterminant53, false, true));
}
bool EstTrait1064MasculinSingulierApresDeterminantTrait1066(Mot* m) {
  return EstTrait1064EtNombreEgal1EtGenreEgal1(m) &&
         m->TrouveMotAGauche(EstCategDeterminant53EtTrait1066EtDrapeauMorpho2, false, true);
}
bool EstDeterminantTrait1066OuAdjectifApresDeterminant(Mot* m) {
  if (DetEtTrait(m, 1066)) return true;
  // The predicate passes itself to the search, so a run of adjectives is followed leftwards. In
  // determiner, adjective, adjective, the last word asks about the first adjective, which asks
  // about the determiner and gets true through trait 1066. The chain fails as soon as no
  // qualifying word is found.
  return EstAdjectifProbableTrait1003(m) &&
         m->TrouveMotAGauche(EstDeterminantTrait1066OuAdjectifApresDeterminant, false, true);
}
bool EstDeterminantOuCardinalOuAdjectifApresDeterminant(Mot* m) {
  if (Det(m) || m->EstCategorie(71)) return true;
  // Unlike the previous predicate this does not recurse: the adjective or ordinal must itself find
  // a category 53 or 71 word on its left.
  return (EstAdjectifProbableTrait1003(m) || EstCategNumeralOrdinal74Ou73Ou75(m)) &&
         m->TrouveMotAGauche(EstCategDeterminant53OuNumeralCardinal, false, true);
}
bool EstDeterminantTrait1064MasculinSingulierIsole(Mot* m) {
  if (!EstTrait1064EtNombreEgal1EtGenreEgal1(m)) return false;
  // The same search with the opposite outcome as in
  // EstTrait1064MasculinSingulierApresDeterminantTrait1066, so no word can satisfy both
  // predicates.
  if (m->TrouveMotAGauche(EstCategDeterminant53EtTrait1066EtDrapeauMorpho2, false, true)) return false;
  return m->ChercheMotADroite([](Mot* d) { return EstPrepositionProbableOuTrait1064MasculinSingulier(d); }, true, 2);
}
bool EstAdjectifOuDeterminantPrenominal(Mot* m) {
  // The traits matter only for category 51. The categories in the loop below need no trait, and
  // category 6 is taken without an origin test.
  if (m->EstCategorie(51) && (m->ATrait(1005) || m->ATrait(1000) || m->ATrait(997) || m->ATrait(1003))) return true;
  for (typCateg c : {53, 63, 62, 61, 6})
    if (m->EstCategorie(c)) return true;
  return false;
}
bool EstAdjectifOuDeterminantAvantNom(Mot* m) {
  if (!EstAdjectifOuDeterminantPrenominal(m)) return false;
  // Only category 6 needs this extra check. Followed by an adjective of category 51 it is accepted
  // outright; otherwise the left search decides. Words of the other accepted categories go
  // straight to true.
  if (m->EstCategorie(6) && !m->TrouveMotADroite(EstCategAdjectif51, false, true))
    return m->TrouveMotAGauche(EstDeterminant55Trait1081NegatifOuTrait1421, false, true);
  return true;
}
bool EstDeterminantOuPrepositionSaufMajuscules(Mot* m) {
  // Determiners leave before the origin and capitals tests, so one written entirely in capitals
  // still passes, while a preposition such as "SANS" is rejected below.
  if (Det(m)) return true;
  if (!(DeNonReconstruit(m) || m->EstCategorie(5) || m->EstMotFixe(MotFixePourPrep) || m->EstMotFixe(MotFixeAvecPrep) ||
        m->EstMotFixe(MotFixeSansPrep) || m->EstMotFixe(MotFixeChez)))
    return false;
  return !m->EstOrigineEntre1Et5(false) && !ToutEnMajuscules(m->DonneChaineTexte());
}
bool EstAdjectifOuDeterminantFeminin(Mot* m) {
  if (!(Det(m) || m->EstCategorie(51) || m->EstCategorie(208))) return false;
  // Testing bit 2 lets through words whose gender covers both values (3), not just those of gender
  // 2.
  return !m->EstOrigineEntre1Et5(false) && (m->DonneGenre() & 2);
}
bool EstQuantifiant(Mot* m) {
  for (typCateg c : {133, 63, 131, 132})
    if (m->EstCategorie(c)) return true;
  if (m->EstCategorie(129) && m->ATrait(1090)) return true;
  // The category test guards the whole group: the same fixed words outside category 53 do not
  // count through this branch.
  if (Det(m) && (m->EstMotFixe(MotFixeChaque) || m->EstMotFixe(MotFixeNulDet) || m->EstMotFixe(MotFixeAucunDet) ||
                 m->EstMotFixe(MotFixePasUn)))
    return true;
  // An adjective counts only if both searches come back empty; finding a participle with either
  // one sends it on to the remaining tests.
  if (m->EstCategorie(51) && !m->TrouveMotSelon([](Mot* a) { return EstCategParticipePasse208(a); }, false, false) &&
      !m->TrouveMotSelon([](Mot* a) { return EstCategParticipePasse205OuAuxiliaire207(a); }, false, false))
    return true;
  if (m->EstCategorie(71) || m->EstCategorie(69)) return true;
  return DetEtTrait(m, 1066) && m->DonneNombre() == 1 &&
         m->TrouveMotADroite([](Mot* d) { return d->EstCategorie(45) && d->ATrait(1166); }, false, true);
}
bool EstSingulierTrait1228OuTrait18FemininOuTrait19Masculin(Mot* m) {
  if (m->DonneNombre() != 1) return false;
  if (m->ATrait(1228)) {
    const Mot* associe = m->DonneMotAssocie();
    // The exception does not return false: it only cancels the shortcut of trait 1228. Such a word
    // still passes below with trait 19 and gender 1, for example. The associated word may be null,
    // in which case there is no exception.
    const bool exception = m->ATrait(1066) && associe && associe->EstMotFixe(MotFixeUnNumCard);
    if (!exception) return true;
  }
  return (m->ATrait(18) && m->DonneGenre() == 2) || (m->ATrait(19) && m->DonneGenre() == 1);
}
bool EstDeterminantTrait1066MasculinAvantNom(Mot* m) {
  if (!m->ATrait(1066) || !(m->DonneGenre() & 1) || m->EstDrapeauMorpho2() || m->EstDrapeauMorpho0()) return false;
  // Both case conditions must hold before any search: the form starts with a lowercase letter and
  // the cased text is identical to the plain text.
  if (!m->FormeCommenceParMinuscule() || !(m->DonneChaineCasse() == m->DonneChaineTexte())) return false;
  const bool singulier = m->DonneNombre() == 1;
  // Masculine agreement is demanded only when the number is exactly 1. For another number the
  // gender of the noun or adjective is ignored.
  if (singulier ? (m->TrouveMotADroite(EstNomProbableMasculinCasseIntacte, false, true) ||
                   m->TrouveMotADroite(EstAdjectifProbableMasculinCasseIntacte, false, true))
                : (m->TrouveMotADroite(EstNomProbableCasseIntacte, false, true) ||
                   m->TrouveMotADroite(EstAdjectifProbableCasseIntacte, false, true)))
    return true;
  // Last chance when no noun or adjective follows: a possessive pronoun, with the same singular
  // and masculine link, or a comparative adverb, whatever the number.
  return m->TrouveMotADroite(singulier ? EstCategPronomPossessifMasculin : EstCategPronomPossessif, false, true) ||
         m->TrouveMotADroite(EstMotPlusAdvComparOuMoinsAdvCompar, false, true);
}

namespace {

bool EstDeterminant59585557(Mot* m) {
  return m->EstCategorie(59) || m->EstCategorie(58) || m->EstCategorie(55) || m->EstCategorie(57);
}

// A «de» after a determiner of category 59, 58, 55 or 57.
bool EstDeApresDeterminant(Mot* m) {
  return m->EstCategorie(6) && m->TrouveMotAGauche(EstDeterminant59585557, false, false) != nullptr;
}

}  // namespace

bool EstPrepositionDeNonPrecedeeDeDeterminant(Mot* m) {
  if (!m) return false;
  // For category 6 this is the exact opposite of EstDeApresDeterminant, so the category list and
  // the two search flags must stay the same in both. Such a word never reaches the general
  // preposition test below.
  if (m->EstCategorie(6)) return !m->TrouveMotAGauche(EstDeterminant59585557, false, false);
  return EstPrepositionDeAOuAutre(m);
}

bool EstMotDeterminatif(Mot* m) {
  return m && (m->EstCategorie(53) || EstAdjectifProbableTrait1003(m) || EstDeApresDeterminant(m) ||
               m->EstCategorie(71) || m->EstCategorie(69) || m->EstCategorie(52));
}

// Not the plain negation of EstMotDeterminatif: a word that fails EstNonNulSansFormeCompatible
// counts as non-determinative even if it is a category 53 determiner.
bool EstMotNonDeterminatif(Mot* m) { return !(EstNonNulSansFormeCompatible(m) && EstMotDeterminatif(m)); }
