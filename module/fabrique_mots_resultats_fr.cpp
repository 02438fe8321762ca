/*
 * Makes result words for the locution index, either by asking the interface for a dictionary word
 * or by building a new one from the given values.
 */
#include "module/fabrique_mots_resultats_fr.h"

#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"

std::unique_ptr<MotResultatImpl> FabriqueMotsResultatsFR::MotResultatPourNo(std::uint32_t no) {
  // Valid numbers run from 1 to kPremierNoLocution - 1; 0 and the locution numbers are refused
  // before the interface is asked.
  if (no == 0 || no >= indexdefloc::kPremierNoLocution) return nullptr;
  std::unique_ptr<MotResultatFR> mot(interface_.CreeMotResultatPourNoMot(static_cast<int>(no), 0, false, 0));
  // A word without text or without a form record counts as not found, and the unique_ptr frees it.
  if (!mot || mot->ChaineMot().EstVide() || !mot->InfoFormeDico()) return nullptr;
  return mot;
}

std::unique_ptr<MotResultatImpl> FabriqueMotsResultatsFR::NouveauMotResultat(std::uint32_t no,
                                                                             std::uint32_t representant,
                                                                             const kdt::ChaineN& forme,
                                                                             std::uint16_t categorie, int valeur,
                                                                             const kdt::ChaineN& identDico) {
  return std::make_unique<MotResultatFR>(static_cast<int>(no), static_cast<int>(representant), forme, categorie,
                                         kdt::ChaineN(""), kdt::ChaineN(""), valeur, identDico, nullptr);
}
