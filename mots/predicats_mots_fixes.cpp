// Fixed-word predicates: one particular word, or a word with a given
// agreement or origin.
#include "mots/predicats_mots_fixes.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_verbes_particuliers.h"

// Recognises particular French words by their fixed-word number, so that homographs with separate
// entries stay apart. The later tests add a gender, number, origin or case condition, or a search
// to the left. The tests on «il» go through the helper EstIl, and several of them are in turn
// handed to TrouveMotAGauche by the tests on «ne», to ask whether «il» stands before it. Some of
// the «il» tests check for null first; the others expect a reading. Nothing is kept between calls.
bool EstMotJamais(Mot* m) { return m->EstMotFixe(MotFixeJamais); }
bool EstMotNe(Mot* m) { return m->EstMotFixe(MotFixeNe); }
bool EstMotSansConj(Mot* m) { return m->EstMotFixe(MotFixeSansConj); }
bool EstMotParce(Mot* m) { return m->EstMotFixe(MotFixeParce); }
bool EstMotAvantPrep575(Mot* m) { return m->EstMotFixe(MotFixeAvantPrep575); }
bool EstMotDeLaBouche(Mot* m) { return m->EstMotFixe(MotFixeDeLaBouche); }
bool EstMotANom593(Mot* m) { return m->EstMotFixe(MotFixeAN593); }
bool EstMotDAccordAdj(Mot* m) { return m->EstMotFixe(MotFixeDAccordAdj); }
bool EstMotDeMesDeux(Mot* m) { return m->EstMotFixe(MotFixeDeMesDeux); }
bool EstMotBienEntendu(Mot* m) { return m->EstMotFixe(MotFixeBienEntendu); }
bool EstMotOnDirait(Mot* m) { return m->EstMotFixe(MotFixeOnDirait); }
bool EstMotQuebec722(Mot* m) { return m->EstMotFixe(MotFixeQuebecNPr722); }
bool EstMotQuebec723(Mot* m) { return m->EstMotFixe(MotFixeQuebecNPr723); }
bool EstMotReunion(Mot* m) { return m->EstMotFixe(MotFixeReunion); }
bool EstMotAn(Mot* m) { return m->EstMotFixe(MotFixeAn); }
bool EstMotBienEtre(Mot* m) { return m->EstMotFixe(MotFixeBienEtre); }
bool EstMotBienvenu(Mot* m) { return m->EstMotFixe(MotFixeBienvenu); }
bool EstMotCause(Mot* m) { return m->EstMotFixe(MotFixeCause); }
bool EstMotConfiance(Mot* m) { return m->EstMotFixe(MotFixeConfiance); }
bool EstMotContrat(Mot* m) { return m->EstMotFixe(MotFixeContrat); }
bool EstMotCouleur(Mot* m) { return m->EstMotFixe(MotFixeCouleur); }
bool EstMotDuree(Mot* m) { return m->EstMotFixe(MotFixeDuree); }
bool EstMotEstN(Mot* m) { return m->EstMotFixe(MotFixeEstN); }
bool EstMotExN933(Mot* m) { return m->EstMotFixe(MotFixeExN933); }
bool EstMotFemme(Mot* m) { return m->EstMotFixe(MotFixeFemme); }
bool EstMotFils(Mot* m) { return m->EstMotFixe(MotFixeFils); }
bool EstMotFinN(Mot* m) { return m->EstMotFixe(MotFixeFinN); }
bool EstMotFinalN(Mot* m) { return m->EstMotFixe(MotFixeFinalN); }
bool EstMotFois(Mot* m) { return m->EstMotFixe(MotFixeFois); }
bool EstMotHomme(Mot* m) { return m->EstMotFixe(MotFixeHomme); }
bool EstMotMemoire(Mot* m) { return m->EstMotFixe(MotFixeMemoire); }
bool EstMotMerciN(Mot* m) { return m->EstMotFixe(MotFixeMerciN1078); }
bool EstMotMereN(Mot* m) { return m->EstMotFixe(MotFixeMereN); }
bool EstMotMortN1112(Mot* m) { return m->EstMotFixe(MotFixeMortN1112); }
bool EstMotMoyen(Mot* m) { return m->EstMotFixe(MotFixeMoyen); }
bool EstMotNoel(Mot* m) { return m->EstMotFixe(MotFixeNoel); }
bool EstMotPlusN(Mot* m) { return m->EstMotFixe(MotFixePlusN); }
bool EstMotQuart(Mot* m) { return m->EstMotFixe(MotFixeQuart); }
bool EstMotScene(Mot* m) { return m->EstMotFixe(MotFixeScene); }
bool EstMotSecondaire(Mot* m) { return m->EstMotFixe(MotFixeSecondaire); }
bool EstMotSuiteN(Mot* m) { return m->EstMotFixe(MotFixeSuiteN); }
bool EstMotSuperieurN(Mot* m) { return m->EstMotFixe(MotFixeSuperieurN); }
bool EstMotToutN(Mot* m) { return m->EstMotFixe(MotFixeToutN); }
bool EstMotUne(Mot* m) { return m->EstMotFixe(MotFixeUne); }
bool EstMotUnNumCard(Mot* m) { return m->EstMotFixe(MotFixeUnNumCard); }
bool EstMotSuperieurSymbole(Mot* m) { return m->EstMotFixe(MotFixeSuperieurSymbole); }
bool EstMotInferieur(Mot* m) { return m->EstMotFixe(MotFixeInferieur); }
bool EstMotDurer(Mot* m) { return m->EstMotFixe(MotFixeDurer); }
bool EstMotMentionDeDroits(Mot* m) { return m->EstMotFixe(MotFixeCopyright); }

bool EstMotDebutOuFin(Mot* m) { return m->EstMotFixe(MotFixeDebut) || m->EstMotFixe(MotFixeFinN); }
// The two conditions of EstMotDebutOuFin in the other order; the answer is the same for any
// reading.
bool EstMotFinOuDebut(Mot* m) { return m->EstMotFixe(MotFixeFinN) || m->EstMotFixe(MotFixeDebut); }
bool EstMotCourantOuFinNOuDebut(Mot* m) {
  return m->EstMotFixe(MotFixeDebut) || m->EstMotFixe(MotFixeFinN) || m->EstMotFixe(MotFixeCourant);
}
bool EstMotMereOuPere(Mot* m) { return m->EstMotFixe(MotFixeMereN) || m->EstMotFixe(MotFixePere); }
bool EstMotMinuitOuMidi(Mot* m) { return m->EstMotFixe(MotFixeMinuit) || m->EstMotFixe(MotFixeMidi); }
bool EstMotMoiOuMoiMeme(Mot* m) { return m->EstMotFixe(MotFixeMoiPronPers1395) || m->EstMotFixe(MotFixeMoiMeme); }
bool EstMotDOuA(Mot* m) { return m->EstMotFixe(MotFixeD) || m->EstMotFixe(MotFixeAN593); }
bool EstMotMeme(Mot* m) {
  // One spelling has three entries, by word class; testing a single one would miss the other two.
  return m->EstMotFixe(MotFixeMemeAdv) || m->EstMotFixe(MotFixeMemeAdj) || m->EstMotFixe(MotFixeMemeConj);
}
bool EstMotLorsquePuisqueQuoiqueOuTrait1062(Mot* m) {
  // Trait 1062 is enough on its own, so words other than the three named here can pass.
  return m->EstMotFixe(MotFixeLorsque) || m->ATrait(1062) || m->EstMotFixe(MotFixePuisque) ||
         m->EstMotFixe(MotFixeQuoique);
}
bool EstMotHeureOuTrait1416(Mot* m) { return m->EstMotFixe(MotFixeHeure) || m->ATrait(1416); }
bool EstMotGEtCasse2(Mot* m) { return m->EstMotFixe(MotFixeG) && m->DonneEtatCasse() == 2; }
// A bit test: a form that is both singular and plural (mask 3) passes.
bool EstMotGoutteSingulier(Mot* m) { return m->EstMotFixe(MotFixeGoutte) && (m->DonneNombre() & 1); }
// An equality, unlike the bit test just above: a reading with both genders (mask 3) is refused.
bool EstMotMortN1113EtGenreEgal1(Mot* m) { return m->EstMotFixe(MotFixeMortN1113) && m->DonneGenre() == 1; }
bool EstMotDiagnosticSaufOrigine1A5(Mot* m) {
  // This exclusion stops at origin 5, while the one for «sens» goes to 6, so the two are not
  // interchangeable.
  return m->EstMotFixe(MotFixeDiagnostic) && !m->EstOrigineEntre1Et5(false);
}
bool EstMotSensSaufOrigine1A6(Mot* m) { return m->EstMotFixe(MotFixeSens) && !m->EstOrigineEntre1Et6(false); }
bool EstMotOuOrigine2(Mot* m) {
  // The parentheses make the origin condition apply to both entries of «où».
  return (m->EstMotFixe(MotFixeOuAdvInterr) || m->EstMotFixe(MotFixeOuPronRelAdv)) && m->DonneOrigine() == 2;
}
bool EstMotPendantNEtNombreEgal1OuMotPendantAdjEtGenreEgal1EtNombreEgal1(Mot* m) {
  // The gender condition concerns the adjective alone, the number condition both words. An
  // adjective of gender 2 fails, and so does either word with number 2.
  return (m->EstMotFixe(MotFixePendantN) || (m->EstMotFixe(MotFixePendantAdj) && m->DonneGenre() == 1)) &&
         m->DonneNombre() == 1;
}
bool EstMotCeApresEst(Mot* m) {
  // The predicate given to the search wants exactly person 4, number 1, mood 1 and tense 1 of
  // «être»: the «ce» of «est-ce» passes, that of «sont-ce» does not, its verb being plural.
  return m->EstMotFixe(MotFixeCePronDem1393) &&
         m->TrouveMotAGauche(EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1, false, true);
}
// EstPronomCe also lets through the masculine singular determiner 487, so the answer is not
// limited to pronoun entries.
bool EstPronomCeOuCelaOuCa(Mot* m) { return EstPronomCe(m) || m->EstMotFixe(MotFixeCela) || m->EstCategorie(119); }
bool EstMotJeEtDrapeauMorpho4(Mot* m) { return m->EstMotFixe(MotFixeJe) && m->TesteDrapeauMorpho4(); }

namespace {

// A genre or nombre of 0 means that the value is not checked; any other is compared by equality.
// EstIl(m, 1, 0) takes gender 1 in either number, but refuses a gender mask of 3. The pointer is
// used at once, so a caller that may hold null has to test it first.
bool EstIl(const Mot* m, std::uint8_t genre, std::uint8_t nombre) {
  return m->EstMotFixe(MotFixeIl) && (!genre || m->DonneGenre() == genre) && (!nombre || m->DonneNombre() == nombre);
}

}  // namespace

bool EstMotIlEtGenreEgal1EtNombreEgal1(Mot* m) { return EstIl(m, 1, 1); }
bool EstMotIlMasculinSingulierSiPresent(Mot* m) { return m && EstIl(m, 1, 1); }
bool EstMotIlEtGenreEgal1EtNombreEgal2(Mot* m) { return EstIl(m, 1, 2); }
// The 0 leaves the number open, so both «il» and «ils» pass when the gender is 1.
bool EstIlMasculin(Mot* m) { return m && EstIl(m, 1, 0); }
bool EstIlMasculinSingulierTraitReference58(Mot* m) { return m && EstIl(m, 1, 1) && m->ATraitRegionalAssocie(58); }
// Here it is the gender that is left open; the number must be exactly 1.
bool EstMotIlSingulierSaufDrapeauMorpho4(Mot* m) { return EstIl(m, 0, 1) && !m->TesteDrapeauMorpho4(); }
bool EstIlMasculinSingulierOuNeApresIl(Mot* m) {
  if (!m) return false;
  // Accepts either word of the pair: in «il ne», the test holds on «il» by itself and on «ne»
  // through the search to its left. In «ils ne» it fails on both, since the number is 2.
  return EstMotIlMasculinSingulierSiPresent(m) ||
         (m->EstCategorie(20) && m->TrouveMotAGauche(EstMotIlMasculinSingulierSiPresent, false, true));
}
bool EstIlSingulierOuNeEliseApresIl(Mot* m) {
  // Flag 2 is asked of the category 20 word, not of «il». The flag 4 exclusion follows «il» into
  // the search, because the same predicate is used in both branches.
  return EstMotIlSingulierSaufDrapeauMorpho4(m) ||
         (m->EstCategorie(20) && m->EstDrapeauMorpho2() &&
          m->TrouveMotAGauche(EstMotIlSingulierSaufDrapeauMorpho4, false, true));
}
bool EstMotNeEtDrapeauMorpho2(Mot* m) { return m->EstMotFixe(MotFixeNe) && m->EstDrapeauMorpho2(); }
bool EstMotNeApresIlMasculin(Mot* m) {
  // Takes «il» in either number. On the «ne» of «ils ne», this test and the plural one hold, while
  // the singular one fails.
  return m->EstMotFixe(MotFixeNe) && m->TrouveMotAGauche(EstIlMasculin, false, true);
}
bool EstMotNeApresIlMasculinSingulier(Mot* m) {
  return m->EstMotFixe(MotFixeNe) && m->TrouveMotAGauche(EstMotIlEtGenreEgal1EtNombreEgal1, false, true);
}
bool EstMotNeApresIlsMasculin(Mot* m) {
  return m->EstMotFixe(MotFixeNe) && m->TrouveMotAGauche(EstMotIlEtGenreEgal1EtNombreEgal2, false, true);
}
