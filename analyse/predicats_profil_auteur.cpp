// The writer-profile checks of the analysis context and the node predicates
// of the writer's settings: the user's skill, region and standard context,
// read through the context's settings at each call.
#include "mots/predicats_profil_auteur.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_mots_fixes_codes.h"
#include "analyse/predicats_reglages_espaces.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/no_mot_fixe.h"
#include "mots/mot.h"
#include "mots/predicats_reglages_espaces.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

// Answers questions whose result depends on the writer's skill, region or title settings as well
// as on grammar. The node predicates combine masks of person, number and gender with those
// settings, so the same node may get a different answer under another profile. The options passed
// by callers relax or skip some of the tests.
bool ContexteAnalyse::EstHabiletePermissive(bool option) {
  return option || EstHabiletePasMaxEtOptionSansBit2(contextePerso) ||
         EstHabileteMinHorsContexteStandard(contextePerso);
}

// ---- Node predicates of the writer's settings ----

bool ArbreEstVerbePersonneEtNombreSelonReglage(SArbre* n) {
  if (!n || !n->EstVerbe() || !(n->DonneTempsCompose() & 8)) return false;
  const std::uint8_t personne = n->DonnePersonne();
  // Person bit 4 is enough at any skill, while bit 2 counts only at skill 0. A mask of 6 therefore
  // passes at every level, and a mask of 2 fails at skill 1.
  const bool personneAdmise =
      (personne & 4) || ((personne & 2) && DonneReglageHabilete(n->DonneContextePerso()) == 0);
  return personneAdmise && (n->DonneTraitsVerbaux() & 1) && (n->DonneNombreLex() & 1);
}

bool SArbre::EstSingulierNonNousVousSaufFrance() {
  if (!(DonneNombreLex() & 1) || !mot) return false;
  const bool france = DonneReglageRegion(DonneContextePerso()) == 2;
  // These are the «vous» forms, accepted only when the region is 2. The «nous» forms in the next
  // list are refused in every region, and other words pass on their number bit alone.
  for (NoMotFixe f : {457, 458, 1404, 1406, 1415, 1416, 1405, 1407})
    if (mot->EstMotFixe(f)) return france;
  for (NoMotFixe f : {452, 453, 1397, 1399, 1411, 1412, 1398, 1400})
    if (mot->EstMotFixe(f)) return false;
  return true;
}

bool SArbre::VarieEnGenreSelonReglages(bool option1, bool option2) {
  // 1.
  if (!mot || EstAutonyme(0)) return false;
  const std::uint8_t g = DonneGenreLex(), n = DonneNombreLex();
  // 2.
  if (!option2) {
    // option2 skips this whole block of trait, dependant and setting tests; the later steps still
    // apply. Some traits refuse outright, others only with a given mask: 3874 needs gender bit 1
    // and number bit 2 together.
    if (ATrait(3871) || (ATrait(3874) && (g & 1) && (n & 2)) || (ATrait(3890) && (n & 1)) || ATrait(323) ||
        AInfoFlexion(2981) || ATrait(324))
      return false;
    // A mask of 3 carries both gender bits, and such a form needs trait 3884 to go on.
    if (g == 3 && !ATrait(3884)) return false;
    if (ArbreADependant14OuTraitBit54(this) || ADependantSelon(ArbreADependant14OuTraitBit54, true)) return false;
    if (ATrait(3884)) {
      const int region = DonneReglageRegion(DonneContextePerso());
      // Regions 3 and 4 lift this refusal, as does a gender mask of exactly 2.
      if ((mot->DonneGenreAccord() & 1) && g != 2 && region != 3 && region != 4) return false;
    } else if (ATrait(1335)) {
      // The titles setting matters only for nodes with trait 1335 and without 3884. A missing
      // settings object counts as the setting being off.
      const ReglagesFR* r = DonneReglagesFR();
      if (!(r && r->Booleen(reglages_fr::pos::kGeneralFeminisationDesTitres))) return false;
    }
  }
  // 3.
  if (!mot->EstUsageCourant(false, true) || mot->EstAbreviation(false)) return false;
  // 4.
  if (g == 2 && !option1 && ATrait(3888)) return false;
  // Each trait blocks one gender bit, so a form with mask 3 is refused by either of them.
  if ((ATrait(3910) && (g & 1)) || (ATrait(3872) && (g & 2))) return false;
  // Excludes «cadre» as introduced by «dans», the set phrase «dans le cadre de».
  if (EstMotDuNoeud(this, MotFixeCadre) && (g & 1) && IntroducteurEstMot(MotFixeDans)) return false;
  // 5.
  return !MotATrait40();
}
