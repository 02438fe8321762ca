// Predicates of readings shared by the word tests of the sequence rules and
// the analysis: categories, fixed words and inflections of one reading and
// of its immediate neighbours.

#include "mots/predicats_mots_partages.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_verbes_particuliers.h"

// Tests the category, fixed word and exact inflections of one reading, and of the words around it
// by handing one predicate to the left or right search of another. Beside these stand helpers that
// work on a bare category code, without a reading, and a few that fetch or check dictionary
// traits. DonneMotTraitRegional and DonneTexteTraitRegional walk the same ordered list,
// kTraitsAnglicismes, so that both settle on the first trait the reading has. Inflection values
// are masks, compared here mostly by equality, which refuses a reading that carries a second
// value. Nothing is kept between calls.
bool EstCategCodePostal(Mot* m) { return m->EstCategorie(93); }
bool EstCategAdjectif51(Mot* m) { return m->EstCategorie(51); }
bool EstCategAdverbeNegatifNe(Mot* m) { return m->EstCategorie(20); }
bool EstCategPronomPersonnel108EtPersonnesEgal4(Mot* m) { return m->EstCategorie(108) && m->DonnePersonnes() == 4; }
bool EstMotOnOuLOn(Mot* m) { return m->EstMotFixe(1413) || m->EstMotFixe(1410); }
bool EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(Mot* m) {
  // Category 206 passes alone; a reading of category 151 must also be «avoir» (1569) or «être»
  // (1671).
  return m->EstCategorie(206) || (m->EstCategorie(151) && (m->EstMotFixe(1569) || m->EstMotFixe(1671)));
}
bool EstMotEtreVEtModesEgal16(Mot* m) { return m->EstMotFixe(1671) && m->DonneModes() == 16; }
bool EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(Mot* m) {
  // Neither the word nor the category is checked, so a caller that wants a given verb must test
  // that itself.
  return m->DonneNombre() == 1 && m->DonnePersonnes() == 4 && m->DonneTemps() == 1 && m->DonneModes() == 1;
}
bool EstPronomPersonnelComplement(Mot* m) { return m->EstCategorie108Ou146A150(); }
bool EstCategPronomDemonstratifCaOuMotCeciOuMotCela(Mot* m) {
  return m->EstMotFixe(1497) || m->EstMotFixe(1496) || m->EstCategorie(119);
}
// Null gives false, so a false answer does not prove that a compatible form exists.
bool EstNonNulSansFormeCompatible(Mot* m) { return m && !m->EstFormeCompatibleVoisine(); }
bool EstCategAuxiliaire206(Mot* m) { return m->EstCategorie(206); }
bool EstCategDeuxPointsOuMotEgal(Mot* m) { return m->EstCategorie(185) || m->EstMotFixe(1535); }
bool EstCategNombre69(Mot* m) { return m->EstCategorie(69); }
bool EstCategNombre69OuCategNumeralCardinalSaufMotUnNumCard(Mot* m) {
  // The exclusion looks at the word «un», not at a value: a category 69 number worth 1 passes
  // here, though EstNombreNonUnitaire refuses it.
  return m->EstCategorie(69) || (m->EstCategorie(71) && !m->EstMotFixe(1385));
}
bool EstMotAvoir(Mot* m) { return m->EstMotFixe(1569); }
bool EstCategPronomPersonnel113SansVerbeAGauche(Mot* m) {
  // The tests on the reading itself come first; the search for a filtered verb on the left runs
  // when they have all passed.
  return m->EstCategorie(113) && !m->EstFormeCompatibleVoisine() && !m->EstOrigineEntre1Et6(true) &&
         m->DonneAttributOctet() == 0 && !m->TrouveMotAGauche(EstVerbeFiltre, false, true);
}
bool EstSuiviDeA(Mot* m) { return m->TrouveMotADroite(EstCategPrepositionA, false, true); }
bool EstCategPronomPersonnelLe(Mot* m) { return m->EstCategorie(148); }
bool EstMotMieuxAdvCompar(Mot* m) { return m->EstMotFixe(380); }
bool EstMotMettre(Mot* m) { return m->EstMotFixe(1725); }
bool EstMotFaireV(Mot* m) { return m->EstMotFixe(1679); }
bool EstCategAdverbe35(Mot* m) { return m->EstCategorie(35); }
bool EstMotJeEtDrapeauMorpho2(Mot* m) { return m->EstMotFixe(1409) && m->EstDrapeauMorpho2(); }
bool EstMotAvoirSaufOrigine1A5(Mot* m) { return m->EstMotFixe(1569) && !m->EstOrigineEntre1Et5(false); }

bool EstPrecedeDePronom113SaufSuiteAttendue(Mot* m) {
  // With flag 0 set, both searches to the right are skipped and the pronoun on the left alone
  // decides.
  if (!m->EstDrapeauMorpho0()) {
    if (m->TrouveMotADroite(EstCooccurrentDAvoirFiable, false, true)) return true;
    // The author setting is read before the search: when EstHabiletePasMaxEtOptionSansBit2 holds,
    // a determiner on the right does not count.
    if (!EstHabiletePasMaxEtOptionSansBit2(m->DonneContextePerso()) &&
        m->TrouveMotADroite(EstDeterminantTrait1066MasculinAvantNom, false, true))
      return true;
  }
  // The predicate handed over searches leftward in its turn, so the pronoun found must itself have
  // no filtered verb to its left.
  return m->TrouveMotAGauche(EstCategPronomPersonnel113SansVerbeAGauche, false, true);
}

bool EstPronomDeuxiemeSingulierSuiviIl(Mot* m) {
  // The reading must be exactly person 2 and number 1, with flag 2, before the word on its right
  // is looked at.
  return m->EstCategorie(113) && m->DonnePersonnes() == 2 && m->DonneNombre() == 1 && m->EstDrapeauMorpho2() &&
         m->TrouveMotADroite(EstMotIlMasculinSingulier, false, true);
}
bool EstMotIlMasculinSingulier(Mot* m) { return m->EstMotFixe(1408) && m->DonneGenre() == 1 && m->DonneNombre() == 1; }

bool EstMotAvoirTemps8Personne4Singulier(Mot* m) {
  return m->EstMotFixe(1569) && m->DonneTemps() == 8 && m->DonneModes() == 1 && m->DonneNombre() == 1 &&
         m->DonnePersonnes() == 4;
}
bool EstMotCe1392SaufOrigine1A6(Mot* m) { return m->EstMotFixe(1392) && !m->EstOrigineEntre1Et6(true); }
bool EstMotQuePronInterr(Mot* m) { return m->EstMotFixe(1481); }
bool EstNonVerbeProbable(Mot* m) {
  // Category 151 alone is ruled out; an auxiliary of category 206 can pass when it is probable and
  // not doubtful.
  return !m->EstCategorie(151) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}
bool EstParticipe205OuAuxiliaire207SansLectureConcurrente(Mot* m) {
  if (!m->EstCategorie(205) && !m->EstCategorie(207)) return false;
  // These refusals come before the acceptances below, so even a participle of «avoir» or «être» is
  // turned down if it has one of these traits or flag 29.
  if (m->ATrait(2671) || m->ATrait(4402) || m->EstDrapeau29()) return false;
  // «avoir», «être» and the two traits are accepted without looking at the other readings of the
  // word.
  if (m->EstMotFixe(1569) || m->EstMotFixe(1671) || m->ATrait(2496) || m->ATrait(2497)) return true;
  // For the remaining participles, one other reading that satisfies the comparison is enough to
  // answer false.
  return !m->TrouveAutreLectureSelonMot(SontFormesCompatiblesSaufPremierePersonneDrapeau2, false, false);
}
bool EstCategNomPropre68EtInfoFlexion1524Ou1647(Mot* m) {
  return m->EstCategorie(68) && (m->DonneInfoFlexion(1524) || m->DonneInfoFlexion(1647));
}
bool EstCategConjonctionDeCoordinationOu(Mot* m) { return m->EstCategorie(164); }
bool EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return m->EstCategorie(35) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}
bool EstCategAdverbeNegatif21(Mot* m) { return m->EstCategorie(21); }
bool EstEtatCasseEgal2(Mot* m) { return m->DonneEtatCasse() == 2; }
bool EstPropriete482(Mot* m) { return m->EstMajusculeFautive(false, false); }
bool EstEtatCasseEgal2EtAutres(Mot* m) {
  // Holds for a word alone in its case state: another word of state 2 found on either side makes
  // it false. Both searches pass false as last argument, where the other neighbour searches of
  // these predicates pass true.
  return EstEtatCasseEgal2(m) && !m->TrouveMotAGauche(EstEtatCasseEgal2, false, false) &&
         !m->TrouveMotADroite(EstEtatCasseEgal2, false, false);
}
bool EstCategAccoladeOuCrochetOuParenthese(Mot* m) {
  return m->EstCategorie(179) || m->EstCategorie(177) || m->EstCategorie(178);
}
bool EstCategSymbole(Mot* m) { return m->EstCategorie(197); }
bool EstTrait2042(Mot* m) { return m->ATrait(2042); }
bool EstMotBienNOuBienAdvOuBienAdj(Mot* m) { return m->EstMotFixe(39) || m->EstMotFixe(305) || m->EstMotFixe(784); }

// EstCategPronomRelatif relies on this list, so a code added here widens that test too. The codes
// are not a range: 127 and 129, for example, are out.
bool EstCodeCategPronomRelatif(std::uint16_t code) {
  switch (code) {
    case 126:
    case 128:
    case 130:
    case 136:
    case 138:
    case 140:
    case 142:
    case 143:
    case 145:
      return true;
    default:
      return false;
  }
}

bool EstAdjectifProbableFeminin(Mot* m) {
  // A bit test on the gender: an adjective with one form for both genders (mask 3) passes here and
  // in EstAdjectifProbableMasculin.
  return m->EstCategorie(51) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77 && (m->DonneGenre() & 2);
}
bool EstCategPronomRelatif(Mot* m) { return EstCodeCategPronomRelatif(m->DonneCategorie()); }
bool EstCategParticipePasse205OuAuxiliaire207(Mot* m) { return m->EstCategorie(205) || m->EstCategorie(207); }
bool EstMotAussi(Mot* m) { return m->EstMotFixe(296); }
bool EstCategIdentificateur(Mot* m) { return m->EstCategorie(84); }
bool EstTrait1280EtTrait1289(Mot* m) { return m->ATrait(1280) && m->ATrait(1289); }
bool EstCategConjonctionDeCoordination157Ou164(Mot* m) { return m->EstCategorie(157) || m->EstCategorie(164); }
bool EstCategPronomRelatifQue(Mot* m) { return m->EstCategorie(126); }
bool EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1(Mot* m) {
  return m->EstMotFixe(1671) && m->DonnePersonnes() == 4 && m->DonneNombre() == 1 && m->DonneModes() == 1 &&
         m->DonneTemps() == 1;
}
bool EstVerbeOuAuxiliaire206EtModesEgal32(Mot* m) {
  return (m->EstCategorie(151) || m->EstCategorie(206)) && m->DonneModes() == 32;
}
bool EstVerbeOuAuxiliaire206EtModesEgal32SaufOrigine1A5(Mot* m) {
  return (m->EstCategorie(151) || m->EstCategorie(206)) && m->DonneModes() == 32 && !m->EstOrigineEntre1Et5(true);
}
bool EstCategorieExacte205(Mot* m) { return m->DonneCategorie() == 205; }
bool EstCategPronomPersonnelEnEtAutres(Mot* m) {
  // Beside category 146, this takes forms of «être» or «avoir» in e that are third person or
  // singular. «es» qualifies by its number although its person is 2; «êtes», second person plural,
  // meets neither condition.
  return m && (m->EstCategorie(146) || ((m->EstMotFixe(1671) || m->EstMotFixe(1569)) && EstVerbeFiltre(m) &&
                                        m->CommenceParE() && (m->DonnePersonnes() == 4 || m->DonneNombre() == 1)));
}
bool EstMotAvoirPersonne4PlurielSaufInitialeE(Mot* m) {
  // The initial separates the forms of «avoir»: «ont» can pass, while «eurent», also third person
  // plural, is refused for its e.
  return m && m->EstMotFixe(1569) && m->EstCategorie151Ou206Filtre() && !m->CommenceParE() &&
         m->DonnePersonnes() == 4 && m->DonneNombre() == 2;
}
bool EstMotAvoirOuAllerEnASingulier(Mot* m) {
  // The initial a keeps «a» or «allait» and drops «va»; the number must be exactly 1, which drops
  // «avons».
  return m && (m->EstMotFixe(1569) || m->EstMotFixe(1553)) && m->CommenceParA() && m->EstCategorie151Ou206Filtre() &&
         m->DonneNombre() == 1;
}

namespace {
// The anglicism traits, in the order their value is looked for.
constexpr typTrait kTraitsAnglicismes[] = {105, 4289, 3167, 3168, 106, 3166};
}  // namespace

Mot* Mot::DonneMotTraitRegional() {
  // The order of the list decides: a reading with traits 106 and 4289 gives the word of 4289,
  // which stands earlier. Null means that none of the traits is present.
  for (typTrait trait : kTraitsAnglicismes)
    if (ATrait(trait)) return CreeMotDeTrait(DonneAnalex(), trait);
  return nullptr;
}

kdt::ChaineN& DonneTexteTraitRegional(kdt::ChaineN& sortie, Mot* m) {
  // The output is emptied first, so a null reading or one without any of the traits leaves an
  // empty text and not what the caller had in it.
  sortie = kdt::ChaineN(u"");
  if (!m) return sortie;
  for (typTrait trait : kTraitsAnglicismes) {
    if (!m->ATrait(trait)) continue;
    const std::vector<kdt::ChaineN> textes = m->DonneChainesTrait(trait);
    // front() on an empty vector is undefined, hence the test; the output then stays empty.
    if (!textes.empty()) sortie = textes.front();
    // The first trait present ends the search even when it gave no text. With 105 lacking a text
    // and 3167 having one, the result is empty.
    break;
  }
  return sortie;
}

bool EstCodeCategConjonction(std::uint16_t code) {
  return code == 174 || code == 175 || code == 152 || code == 153 || code == 154;
}
bool EstCodeCategSigneOuInterjection(std::uint16_t code) {
  // The gaps count: 181 to 187, 192 and 195 are refused, so the colon's category 185 is not a sign
  // here.
  return code == 1 || (code >= 176 && code <= 180) || (code >= 188 && code <= 191) || code == 193 || code == 194 ||
         code == 196 || code == 197;
}
bool EstCodeCategPreposition4a43(std::uint16_t code) { return code == 4 || code == 7 || code == 8 || code == 43; }
bool EstArg0Egal436OuArg0Egal327(std::uint16_t code) { return code == 436 || code == 327; }

// Zero matches anything, so the relation does not chain: 5 goes with 0 and 0 with 6, yet 5 and 6
// are not compatible. Compare the two codes directly, not through a third.
bool SontCodesCompatibles(std::uint16_t a, std::uint16_t b) { return a == 0 || b == 0 || a == b; }

bool Mot::ATrait1180EtMajuscule() { return ATrait(1180) && CommenceParMajuscule(); }

// Every condition must hold: flag 2 set, the agreement flag clear, a verbal category, the
// third-person bit, and no imperative bit. A mood mask that holds the imperative beside another
// mood is refused too.
bool ATEuphoniqueAjoute(const Mot& m) {
  // The third person only: an imperative's letter is «s» («vas-y»), «je» asks for another form («puis-je»).
  return m.EstDrapeauMorpho2() && !m.EstDrapeauAccord2() && m.EstCategorie151Ou204A208() &&
         (m.DonnePersonnes() & 4) && !(m.DonneModes() & kModeImperatif);
}
