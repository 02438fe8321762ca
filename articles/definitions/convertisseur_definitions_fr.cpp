/*
 * Adds the French category, mark and guide lookups to the base converter, which still does the
 * whole conversion; the context is held by reference and must outlive the converter.
 */
#include "articles/definitions/convertisseur_definitions_fr.h"

#include "constantes/groupes_marques.h"
#include "guides/arborescence_guide_fr.h"
#include "module/interface_analex_fr.h"

XMLConvertisseurDefinitionsFR::XMLConvertisseurDefinitionsFR(MotResultatFR* mot, InterfaceAnalexFR* interface)
    : XMLConvertisseurDefinitions(mot, interface), contexte_(interface->DonneContextePerso()) {}

bool XMLConvertisseurDefinitionsFR::EstMarqueDuGroupeDefinitions(int marque) {
  // The range is tested before the cast, which would otherwise wrap: 65537 would be looked up as
  // mark 1.
  return marque >= 0 && marque <= 0xFFFF && EstMarqueRegionale(static_cast<std::uint16_t>(marque));
}

const NoeudGuide* XMLConvertisseurDefinitionsFR::DonneValeurNoeudGuide(int numero) const {
  const ArborescenceGuideImpl* arbre = DonneArborescenceGuideFR();
  return arbre ? arbre->DonneNoeudGuide(contexte_, numero) : nullptr;
}
