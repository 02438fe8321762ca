// Noun predicates: category, traits, gender and number, inflection
// information, and the probable-noun test with its refinements.
#include "mots/predicats_noms.h"

#include "constantes/codes_composes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Answers yes-or-no questions about one reading, mainly whether it is a noun (category 45) with
// given traits, gender, number or inflection codes. The small helpers here supply the category,
// origin and case conditions that the public tests combine. EstNomProbable is the centre of the
// second half: it sets the probability floor, and the narrower tests call it first and then add
// their own conditions. Some tests also search the words to the left or right, so their answer
// depends on the sentence as well as on the reading. Nothing is stored between calls, and the
// pointer is dereferenced without a null check.
bool Nom(const Mot* m) { return m->EstCategorie(45); }
bool NomEtTrait(const Mot* m, typTrait t) { return Nom(m) && m->ATrait(t); }
// Not rebuilt by the analyser (lenient: nor of byte attribute above 2).
bool PasOrigine1A5(const Mot* m) { return !m->EstOrigineEntre1Et5(false); }
bool PasOrigine1A6(const Mot* m) { return !m->EstOrigineEntre1Et6(false); }
// The case form is the written text.
bool CasseIntacte(const Mot* m) { return m->DonneChaineCasse() == m->DonneChaineTexte(); }

}  // namespace

// ---- Category, traits, gender and number ----

bool EstCategNom45(Mot* m) { return Nom(m); }
bool EstCategNom76(Mot* m) { return m->EstCategorie(76); }
bool EstTitreDAdresseMot(const Mot* m) {
  return m->EstMotFixe(MotFixeMonsieur) || m->EstMotFixe(MotFixeMadame) || m->EstMotFixe(MotFixeMademoiselle);
}
// Traits are queried only once the category has matched, so the same trait on a reading of another
// category gives false.
bool EstCategNom45EtTrait255(Mot* m) { return NomEtTrait(m, 255); }
bool EstCategNom45EtTrait372(Mot* m) { return NomEtTrait(m, 372); }
bool EstCategNom45EtTrait1166(Mot* m) { return NomEtTrait(m, 1166); }
bool EstCategNom45EtTrait1185(Mot* m) { return NomEtTrait(m, 1185); }
bool EstCategNom45EtTrait2553(Mot* m) { return NomEtTrait(m, 2553); }
bool EstCategNom45EtTrait3786(Mot* m) { return NomEtTrait(m, 3786); }
bool EstTrait1120OuTrait4094EtCategNom45(Mot* m) { return Nom(m) && (m->ATrait(4094) || m->ATrait(1120)); }
bool EstTrait1184OuTrait1183EtCategNom45(Mot* m) { return Nom(m) && (m->ATrait(1183) || m->ATrait(1184)); }
bool EstCategNom45EtTrait1122Ou1123Ou2128(Mot* m) {
  return Nom(m) && (m->ATrait(1122) || m->ATrait(1123) || m->ATrait(2128));
}
// AInfoFlexionSauf and DonneInfoFlexion are two different queries on inflection codes. Tests in
// this file use one or the other, so keep the one already in place when changing a code.
bool EstCategNom45EtTrait1105OuInfoFlexion1542(Mot* m) {
  return Nom(m) && (m->ATrait(1105) || m->AInfoFlexionSauf(1542));
}
bool EstCategNom45EtTrait545OuInfoFlexion1664(Mot* m) {
  return Nom(m) && (m->ATrait(545) || m->DonneInfoFlexion(1664));
}
// The weight must be exactly 128: a reading that has the trait with weight 127 is refused.
bool EstCategNom45EtPoidsTrait2532Plein(Mot* m) { return NomEtTrait(m, 2532) && m->DonnePoidsTrait(2532) == 128; }
bool EstCategNom45EtTrait372SaufLectureDouteuseNiTrait1226(Mot* m) {
  return NomEtTrait(m, 372) && !EstLectureDouteuse(m) && !m->ATrait(1226);
}
bool EstCategNom45SaufLectureDouteuseNiTrait1226NiMotPasN(Mot* m) {
  return Nom(m) && !EstLectureDouteuse(m) && !m->ATrait(1226) && !m->EstMotFixe(MotFixePasN);
}
bool EstNomDouteuxSansDeterminant(Mot* m) {
  // Either sign of doubt is enough, but a determiner found on the left overrules both. When the
  // search finds nothing, the null result makes the last condition true.
  return Nom(m) && (EstLectureDouteuse(m) || m->ATrait(1226)) &&
         !m->TrouveMotAGauche(EstCategDeterminant53, false, true);
}
bool EstCategorieExacte45EtTrait1127Ou1247OuInfoFlexion1711(Mot* m) {
  // This compares the category code itself, where the neighbouring tests ask EstCategorie(45).
  return m->DonneCategorie() == 45 && (m->ATrait(1127) || m->ATrait(1247) || m->AInfoFlexionSauf(1711));
}
// Equality refuses a noun that has both genders, while the bit tests below accept it: with gender
// 3, 3 == 1 is false here, but 3 & 1 and 3 & 2 are both non-zero, so EstNomMasculin and
// EstNomFeminin both pass.
bool EstCategNom45EtGenreEgal1(Mot* m) { return Nom(m) && m->DonneGenre() == 1; }
bool EstCategNom45EtGenreEgal2(Mot* m) { return Nom(m) && m->DonneGenre() == 2; }
bool EstNomMasculin(Mot* m) { return Nom(m) && (m->DonneGenre() & 1); }
bool EstNomFeminin(Mot* m) { return Nom(m) && (m->DonneGenre() & 2); }
// Number follows the same pattern as gender: a noun with number 3 fails this equality but passes
// the bit 1 test below.
bool EstCategNom45EtNombreEgal2(Mot* m) { return Nom(m) && m->DonneNombre() == 2; }
bool EstCategNom45EtNombreBit1(Mot* m) { return Nom(m) && (m->DonneNombre() & 1); }
bool EstCategNom45EtVariableEnNombre(Mot* m) { return Nom(m) && m->EstVariableEnNombre(); }
bool EstNomMasculinSingulierSaufOrigine1A6(Mot* m) {
  return Nom(m) && (m->DonneGenre() & 1) && (m->DonneNombre() & 1) && PasOrigine1A6(m);
}
bool EstNomFemininOuNomPropre1811(Mot* m) {
  // The feminine bit is required on both routes; code 1811 is demanded only of the proper noun,
  // not of the common noun.
  return (Nom(m) || (m->EstCategorie(68) && m->DonneInfoFlexion(1811))) && (m->DonneGenre() & 2);
}
bool EstCategNom45SaufFormeCompatibleVoisine(Mot* m) { return Nom(m) && !m->EstFormeCompatibleVoisine(); }
bool EstNomOuNomPropreDrapeauLexieOrigine0(Mot* m) {
  return (Nom(m) || m->EstCategorie(68)) && m->ADrapeauLexie() && m->DonneAttributOctet() == 0 &&
         m->DonneOrigine() == 0;
}
bool EstNomOuMotNominal(Mot* m) {
  // For category 113 the person mask must equal 4. A mask of 6 contains that bit but is refused.
  return m->EstCategorie(68) || m->EstCategorie(51) || (m->EstCategorie(113) && m->DonnePersonnes() == 4) || Nom(m) ||
         m->EstCategorie(127);
}

// ---- Inflection information ----

bool EstCategNom45EtInfoFlexion1703(Mot* m) { return Nom(m) && m->DonneInfoFlexion(1703); }
bool EstCategNom45EtInfoFlexion1703EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return EstCategNom45EtInfoFlexion1703(m) && EstLectureProbable(m);
}
bool EstCategNom45EtInfoFlexion1717(Mot* m) { return Nom(m) && m->DonneInfoFlexion(1717); }
bool EstCategNom45EtInfoFlexion1717EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return EstCategNom45EtInfoFlexion1717(m) && EstLectureProbable(m);
}
bool EstCategNom45EtInfoFlexion1711(Mot* m) { return Nom(m) && m->AInfoFlexionSauf(1711); }
bool EstNomInfoFlexion1711OuMotAnneeOuAn(Mot* m) {
  // The two fixed words are accepted without a category test, so callers cannot take a true result
  // as proof of category 45.
  return EstCategNom45EtInfoFlexion1711(m) || m->EstMotFixe(MotFixeAnnee) || m->EstMotFixe(MotFixeAn);
}
bool EstCategNom45EtInfoFlexion1645(Mot* m) { return Nom(m) && m->AInfoFlexionSauf(1645); }
bool EstNomDePersonne(Mot* m) {
  return Nom(m) && (m->AInfoFlexionSauf(1645) || m->AInfoFlexionSauf(1662) || m->AInfoFlexionSauf(1700));
}
bool EstCategNom45EtInfoFlexion1645EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return EstCategNom45EtInfoFlexion1645(m) && EstLectureProbable(m);
}
bool EstCategNom45EtInfoFlexion1645SaufCompose581(Mot* m) {
  // A noun can carry 1645 and still be refused, when it also has the code that CalculeCodeCompose
  // builds from 581 and 1645.
  return EstCategNom45EtInfoFlexion1645(m) && !m->DonneInfoFlexion(CalculeCodeCompose(581, 1645));
}
bool EstCategNom45EtInfoFlexion1641EtInfoFlexion1668MasculinSingulier(Mot* m) {
  // Both codes are needed together, and the gender and number bits accept a noun that is also
  // feminine or also plural.
  return Nom(m) && m->DonneInfoFlexion(1641) && m->DonneInfoFlexion(1668) && (m->DonneGenre() & 1) &&
         (m->DonneNombre() & 1);
}
bool EstCategNom45EtInfoFlexion1641OuTrait321SaufInfoFlexion1668(Mot* m) {
  // Code 1668 vetoes both alternatives, so trait 321 does not rescue a noun that carries it.
  return Nom(m) && (m->DonneInfoFlexion(1641) || m->ATrait(321)) && !m->DonneInfoFlexion(1668);
}
bool EstInfoFlexion1726(Mot* m) { return m->DonneInfoFlexion(1726); }

// ---- The probable noun ----

bool EstNomProbable(Mot* m) {
  // The percentage limit is strict: 77 is refused and 78 goes on to the next checks. Since this
  // function underlies the tests below, moving the limit changes them all.
  if (!Nom(m) || EstLectureDouteuse(m) || m->DonnePourcentage() <= 77) return false;
  // These fixed words are refused however high their percentage is.
  if (m->EstMotFixe(MotFixePasN) || m->EstMotFixe(MotFixeNonN) || m->EstMotFixe(MotFixeToutN) ||
      m->EstMotFixe(MotFixeEstN))
    return false;
  // Trait 1128 marks the nouns that need support from the context. Without it the reading is
  // accepted here; with it, the leftward search must find a word that passes
  // EstDeterminantOuCardinalOuDe.
  if (!m->ATrait(1128)) return true;
  return m->ChercheMotAGauche([](Mot* g) { return EstDeterminantOuCardinalOuDe(g); }, true, 2);
}
bool EstNomProbableSaufMotEstN(Mot* m) { return EstNomProbable(m) && !m->EstMotFixe(MotFixeEstN); }
bool EstNomProbableSaufOrigine1A5(Mot* m) { return EstNomProbable(m) && PasOrigine1A5(m); }
bool EstNomProbableEtGenreBit1SaufOrigine1A5(Mot* m) {
  return EstNomProbableSaufOrigine1A5(m) && (m->DonneGenre() & 1);
}
bool EstNomProbableEtGenreBit2SaufOrigine1A5(Mot* m) {
  return EstNomProbableSaufOrigine1A5(m) && (m->DonneGenre() & 2);
}
bool EstNomProbableEtNombreBit2SaufOrigine1A5(Mot* m) {
  return EstNomProbableSaufOrigine1A5(m) && (m->DonneNombre() & 2);
}
bool EstNomProbablePlurielCasseIntacte(Mot* m) {
  return EstNomProbableEtNombreBit2SaufOrigine1A5(m) && PasOrigine1A6(m) && CasseIntacte(m);
}
bool EstNomProbableEtGenreEgal2(Mot* m) { return EstNomProbable(m) && m->DonneGenre() == 2; }
bool EstNomProbableEtNombreBit1(Mot* m) { return EstNomProbable(m) && (m->DonneNombre() & 1); }
bool EstNomProbableEtTrait1110(Mot* m) { return EstNomProbable(m) && m->ATrait(1110); }
bool EstNomProbableMasculinCasseIntacte(Mot* m) {
  return EstNomProbableEtGenreBit1SaufOrigine1A5(m) && PasOrigine1A6(m) && CasseIntacte(m);
}
bool EstNomProbableCasseIntacte(Mot* m) { return EstNomProbable(m) && PasOrigine1A6(m) && CasseIntacte(m); }
bool EstNomProbableSingulierCasseIntacte(Mot* m) {
  return EstNomProbable(m) && (m->DonneNombre() & 1) && PasOrigine1A6(m) && CasseIntacte(m);
}
bool EstNomProbableSaufOrigine1A5NiCasse6(Mot* m) {
  // Only case state 6 is excluded; unlike the CasseIntacte tests, this one does not compare the
  // case form with the written text.
  return EstNomProbableSaufOrigine1A5(m) && m->DonneEtatCasse() != 6;
}
bool EstNomProbableSaufFormeCompatibleVoisine(Mot* m) { return EstNomProbable(m) && !m->EstFormeCompatibleVoisine(); }
// The probability conditions apply to the common noun only; a proper noun passes on its category
// alone.
bool EstNomProbableOuNomPropre(Mot* m) { return EstNomProbable(m) || m->EstCategorie(68); }
bool EstNomOuNomPropre(Mot* m) { return m->EstCategorie(45) || m->EstCategorie(68); }
bool EstDrapeauMorpho4EtPronomIndefiniOuNomProbable(Mot* m) {
  // The morphological flag is required on both routes, while the probability check concerns only
  // the noun.
  return m->EstDrapeauMorpho4() && (m->EstCategorie(133) || EstNomProbable(m));
}
bool EstNomProbableSansInfoFlexion1641(Mot* m) {
  return EstNomProbable(m) && !m->EstMotFixe(MotFixeEstN) && !(Nom(m) && m->DonneInfoFlexion(1641));
}
bool EstNomProbableSaufMotEstNEtGenre(Mot* m, const std::uint8_t* genre) {
  // The mask is read only after the noun test has passed, and must then point to a valid value. A
  // feminine noun (2) against mask 1 gives 0 and fails; mask 3 accepts either gender, and mask 0
  // accepts none.
  return EstNomProbableSaufMotEstN(m) && (m->DonneGenre() & *genre);
}
bool EstNomProbableOuAdjectifAvantNom(Mot* m) {
  if (EstNomProbableSaufMotEstN(m)) return true;
  // An adjective counts only if it is probable itself and the rightward search finds a probable
  // noun, so an adjective with no such noun after it is refused.
  return m->EstCategorie(51) && EstLectureProbable(m) && m->TrouveMotADroite(EstNomProbable, false, true);
}
bool EstNomProbableApresNomProbable(Mot* m) {
  if (!EstNomProbableSansInfoFlexion1641(m)) return false;
  // The second search covers a preceding noun closed off by a quotation mark, which the first
  // search may not find. Its last argument differs from that of the first, so the two calls are
  // not interchangeable.
  return m->TrouveMotAGauche(EstNomProbableSaufMotEstN, false, true) ||
         m->TrouveMotAGauche(EstGuillemetApresNomProbable, false, false);
}
bool EstNomProbableSingulierCommun(Mot* m) {
  // Number must be exactly 1, so a noun whose form serves for singular and plural (3) is refused,
  // unlike in the bit 1 tests above.
  if (!EstNomProbable(m) || !PasOrigine1A5(m) || m->DonneNombre() != 1) return false;
  if (m->EstMajusculeFautive(false, false) || m->DonneEtatCasse() == 2 || m->EstAbreviation(false)) return false;
  // A masculine bit is enough. A purely feminine noun gives 2 & 1 = 0 and then passes only if it
  // requires elision.
  return (m->DonneGenre() & 1) || m->ExigeElision();
}
