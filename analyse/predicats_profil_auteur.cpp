// The writer-profile checks of the analysis context and the node predicates
// of the writer's settings: the user's skill, region and standard context,
// read through the context's settings at each call.
#include "mots/predicats_profil_auteur.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_reglages_espaces.h"
#include "analyse/sarbre.h"
#include "constantes/no_mot_fixe.h"
#include "mots/mot.h"
#include "mots/predicats_reglages_espaces.h"
#include "reglages/services_reglages.h"

bool ContexteAnalyse::EstHabiletePermissive(bool option) {
  return option || EstHabiletePasMaxEtOptionSansBit2(contextePerso) ||
         EstHabileteMinHorsContexteStandard(contextePerso);
}

// ---- Node predicates of the writer's settings ----

bool ArbreEstVerbePersonneEtNombreSelonReglage(SArbre* n) {
  if (!n || !n->EstVerbe() || !(n->DonneTempsCompose() & 8)) return false;
  const std::uint8_t personne = n->DonnePersonne();
  const bool personneAdmise =
      (personne & 4) || ((personne & 2) && DonneReglageHabilete(n->DonneContextePerso()) == 0);
  return personneAdmise && (n->DonneTraitsVerbaux() & 1) && (n->DonneNombreLex() & 1);
}

bool SArbre::EstSingulierNonNousVousSaufFrance() {
  if (!(DonneNombreLex() & 1) || !mot) return false;
  const bool france = DonneReglageRegion(DonneContextePerso()) == 2;
  for (NoMotFixe f : {457, 458, 1404, 1406, 1415, 1416, 1405, 1407})
    if (mot->EstMotFixe(f)) return france;
  for (NoMotFixe f : {452, 453, 1397, 1399, 1411, 1412, 1398, 1400})
    if (mot->EstMotFixe(f)) return false;
  return true;
}
