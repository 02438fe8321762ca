// Participle, auxiliary and verb-form word predicates.
#include "mots/predicats_participes_formes_verbales.h"

#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "constantes/table_mots_fixes.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/relais_analex.h"

// Answers yes-or-no questions about one reading of a word: whether it is a participle, an
// auxiliary or a given verb form. The tests combine category codes, origin ranges, fixed words,
// traits and the masks for mode, tense, person and number. Small tests serve as building blocks:
// larger ones call them directly or hand them to the searches of Mot as function pointers. Nothing
// is kept between calls, so they can be made in any order.
bool EstCategParticipePasse208(Mot* m) { return m->EstCategorie(208); }

// The percentage limit is strict: 77 fails and 78 passes.
bool EstCategParticipePasse208EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return m->EstCategorie(208) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}

namespace {

bool Categ205Ou207(Mot* m) { return m->EstCategorie(205) || m->EstCategorie(207); }

}  // namespace

// ---- Participles and auxiliaries ----

bool EstCategParticipePasse208SaufOrigine1A5(Mot* m) { return m->EstCategorie(208) && !m->EstOrigineEntre1Et5(true); }
bool EstParticipe208ProbableSaufOrigine1A5(Mot* m) {
  return EstCategParticipePasse208SaufOrigine1A5(m) && EstLectureProbable(m);
}
// A null autre gives false before the case comparison runs. The comparison takes autre first and m
// second, the reverse of this function's own parameters.
bool EstParticipe208ProbableCasseProche(Mot* m, Mot* autre) {
  return EstParticipe208ProbableSaufOrigine1A5(m) && autre && EstFormeCasseEgaleOuPrefixe(autre, m);
}
bool EstParticipe205OuAuxiliaire207Probable(Mot* m) { return Categ205Ou207(m) && EstLectureProbable(m); }
bool EstParticipe205OuAuxiliaire207ProbableSaufOrigine1A5(Mot* m) {
  return EstParticipe205OuAuxiliaire207Probable(m) && !m->EstOrigineEntre1Et5(true);
}
// The origin test receives false here but true in the next function (lenient and strict in the
// header), so the two conditions are not interchangeable.
bool EstParticipe205OuAuxiliaire207Classe1SaufOrigine1A6(Mot* m) {
  return Categ205Ou207(m) && !m->EstOrigineEntre1Et6(false) && m->DonneCodeLexieVerbe() == 1;
}
bool EstParticipe205OuAuxiliaire207SaufOrigine1A6NiEtreNiPouvoir(Mot* m) {
  return Categ205Ou207(m) && !m->EstOrigineEntre1Et6(true) && !m->EstMotFixe(MotFixeEtreV) &&
         !m->EstMotFixe(MotFixePouvoir);
}
bool EstParticipe205OuAuxiliaire207SansFormeVerbaleConcurrente(Mot* m) {
  return Categ205Ou207(m) && !m->TrouveMotSelon(EstVerbeFiltreClasse1EtModesBit1EtTempsBit1EtSingulier, false, false);
}
// The search is given the base test and not this function, so the step over a category 35 word is
// not repeated by recursion.
bool EstParticipeSansFormeVerbaleOuAdverbeAvant(Mot* m) {
  if (EstParticipe205OuAuxiliaire207SansFormeVerbaleConcurrente(m)) return true;
  return m->EstCategorie(35) && EstLectureProbable(m) &&
         m->TrouveMotADroite(EstParticipe205OuAuxiliaire207SansFormeVerbaleConcurrente, false, true);
}
bool EstParticipe205DAvoirOuEtre(Mot* m) {
  return m->EstCategorie(205) && (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV));
}
bool EstParticipe205DEtreOuFaireMasculin(Mot* m) {
  return (m->EstMotFixe(MotFixeEtreV) || m->EstMotFixe(MotFixeFaireV)) && m->EstCategorie(205) && m->DonneGenre() == 1;
}
bool EstCategorieExacte205DEtreOuPouvoir(Mot* m) {
  return m->DonneCategorie() == 205 && (m->EstMotFixe(MotFixeEtreV) || m->EstMotFixe(MotFixePouvoir));
}
bool EstMotCroireEtCategParticipePasse205(Mot* m) { return m->EstMotFixe(MotFixeCroire) && m->EstCategorie(205); }
bool EstParticipe205EtTrait2671Ou4402Ou2026Ou2025(Mot* m) {
  return m->EstCategorie(205) && (m->ATrait(2671) || m->ATrait(4402) || m->ATrait(2026) || m->ATrait(2025));
}
// Trait 2681 cancels trait 2656 only; a reading with both 2670 and 2681 still passes.
bool EstParticipe205EtTrait2670OuTrait2656Sans2681(Mot* m) {
  return m->EstCategorie(205) && (m->ATrait(2670) || (m->ATrait(2656) && !m->ATrait(2681)));
}
bool EstCategorieExacte205EtTrait2681(Mot* m) { return m->DonneCategorie() == 205 && m->ATrait(2681); }

// ---- Verb forms ----

bool EstVerbeModesBit16OuCategorieExacte205(Mot* m) {
  // The mode condition applies to categories 151 and 206 only; an exact 205 passes whatever its
  // modes. As a bit test it accepts a mask of 48 (32 + 16), which the equality test in
  // EstVerbeModesEgal16SousParticipe208 refuses.
  return ((m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonneModes() & 16)) || m->DonneCategorie() == 205;
}
bool EstVerbeModesEgal16SousParticipe208(Mot* m) {
  if (!m->EstCategorie(151) || m->DonneModes() != 16 || !EstVerbePremierGroupe(m) || !m->EstOrigineEntre1Et5(true))
    return false;
  // The verb must have an origin from 1 to 5, while the variant sought over the same start and end
  // must be a 208 outside that range. Without an analyser relay the answer is false.
  const RelaisAnalex* a = m->DonneAnalex();
  return a && a->TrouveVarianteMemeFin(m->DonneDebut(), m->DonneFin(), EstCategParticipePasse208SaufOrigine1A5, m, false,
                                       false, 10, false);
}
bool EstNiVerbeNiAuxiliaire206(Mot* m) { return !m->EstCategorie(151) && !m->EstCategorie(206); }
bool EstNiVerbeNiAuxiliaire206NiPronomYNiEn(Mot* m) {
  return EstNiVerbeNiAuxiliaire206(m) && !m->EstCategorie(150) && !m->EstCategorie(146);
}
// Person masks are compared whole, so 6 (2 + 4) fails here, although it satisfies the bit test of
// the next function.
bool EstNombreEgal1EtTempsEgal1EtModesEgal1EtPersonnesEgal2Ou4(Mot* m) {
  return m->DonneNombre() == 1 && m->DonneTemps() == 1 && m->DonneModes() == 1 &&
         (m->DonnePersonnes() == 2 || m->DonnePersonnes() == 4);
}
bool EstNombreEgal1EtPersonnesBit2EtTempsBit1EtModesBit1(Mot* m) {
  return m->DonneNombre() == 1 && (m->DonnePersonnes() & 2) && (m->DonneTemps() & 1) && (m->DonneModes() & 1);
}
bool EstMotOuirEtModesBit8EtTempsEgal1EtPersonnesEgal2EtNombreEgal2(Mot* m) {
  return m->EstMotFixe(MotFixeOuir) && (m->DonneModes() & 8) && m->DonneTemps() == 1 && m->DonnePersonnes() == 2 &&
         m->DonneNombre() == 2;
}
bool EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller(Mot* m) {
  if (m->DonneCategorie() == 157 || m->EstMotFixe(MotFixeAis)) return true;
  const bool avoir = m->EstMotFixe(MotFixeAvoir), etre = m->EstMotFixe(MotFixeEtreV);
  if (!avoir && !etre && !m->EstMotFixe(MotFixeAller)) return false;
  const std::uint8_t p = m->DonnePersonnes(), n = m->DonneNombre(), mo = m->DonneModes(), t = m->DonneTemps();
  // Only avoir and aller get here. A person mask with bit 4 passes, so 6 does; 1 passes alone, 2
  // passes for avoir only, and 3 fails for both.
  if (!etre && mo == 2 && t == 1) return (p & 4) || p == 1 || (avoir && p == 2);
  // Aller can enter neither branch of the result. For être the masks 2 and 4 are exact, so a
  // combined 6 gives false.
  if ((avoir || etre) && mo == 1 && t == 1 && n == 1) return (avoir && p == 1) || (etre && (p == 2 || p == 4));
  return false;
}
