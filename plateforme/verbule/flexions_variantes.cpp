#include "verbule/flexions_variantes.h"

#include <exception>

void StructureFormeML::LisPaire(kdt::TamponMemoire& flux) {
  PaireNoFormeRegions p;
  serialiseur_->Lis(flux, p);
  MetsPaire(p);
}

void StructureFlexionML::Ecris(kdt::TamponEcriture& flux) const {
  flux.EcrisOctet(NoFlexion);
  EcrisPaire(flux);
}

void StructureFlexionML::Lis(kdt::TamponMemoire& flux) {
  NoFlexion = flux.LisOctet();
  LisPaire(flux);
}

void StructureAvecSousStructuresML::Ecris(kdt::TamponEcriture& flux) const {
  EcrisPaire(flux);
  EcrisSousStructures(flux);
}

void StructureAvecSousStructuresML::Lis(kdt::TamponMemoire& flux) {
  LisPaire(flux);
  LisSousStructures(flux);
}

DonneesFlexionsVariantesML::DonneesFlexionsVariantesML(const kdt::UniChemin& chemin) {
  try {
    fichier_ = kdt::FichierMMap(chemin);
    index_ = kdt::DonneesClefsEntierTriesSurDisque(fichier_, 0);
  } catch (const std::exception& e) {
    index_ = kdt::DonneesClefsEntierTriesSurDisque();
    erreur_ = e.what();
  }
}

bool DonneesFlexionsVariantesML::LisEnregistrement(std::uint32_t noMot, StructureFlexionsVariantesML& structure) const {
  if (!index_.EstOuvert()) return false;
  kdt::TamponMemoire vue = index_.Vue();
  if (!index_.Cherche(vue, noMot, true)) return false;
  structure.Lis(vue);
  return true;
}

std::shared_ptr<const StructureAvecSousStructuresML> DonneesFlexionsVariantesML::FormeSelonVariante(
    std::uint32_t noMot, std::uint8_t noVar) const {
  std::shared_ptr<StructureFlexionsVariantesML> s = LisStructure(nullptr, noMot, false);
  if (!s || noVar == 0) return s;
  auto variantes = s->DonneVariantes();
  if (noVar > variantes.size()) return nullptr;
  return variantes[noVar - 1u];
}

std::vector<PaireNoFormeRegions> DonneesFlexionsVariantesML::Paires(const StructureAvecSousStructuresML& forme,
                                                                    std::uint16_t flexion) {
  std::vector<PaireNoFormeRegions> r;
  for (const auto& f : forme.DonneFlexions())
    if (f->NoFlexion == flexion) r.push_back(f->Paire());
  return r;
}

bool DonneesFlexionsVariantesML::DonneFlexionPourNoMotNoVar_ML(std::uint32_t noMot, std::uint8_t noVar,
                                                               std::uint16_t flexion, std::uint32_t& noForme,
                                                               const SerialiseurPaireNoFormeRegions&) const {
  auto forme = FormeSelonVariante(noMot, noVar);
  if (!forme) return false;
  auto paires = Paires(*forme, flexion);
  if (paires.empty()) return false;
  noForme = paires.front().NoForme;
  return true;
}

bool DonneesFlexionsVariantesML::DonneFlexionsPourNoMot_ML(std::uint32_t noMot, std::uint16_t flexion,
                                                           std::vector<PaireNoFormeRegions>& liste,
                                                           const SerialiseurPaireNoFormeRegions& s) const {
  return DonneFlexionsPourNoMotNoVar_ML(noMot, 0, flexion, liste, s);
}

bool DonneesFlexionsVariantesML::DonneFlexionsPourNoMotNoVar_ML(std::uint32_t noMot, std::uint8_t noVar,
                                                                std::uint16_t flexion,
                                                                std::vector<PaireNoFormeRegions>& liste,
                                                                const SerialiseurPaireNoFormeRegions&) const {
  auto forme = FormeSelonVariante(noMot, noVar);
  if (!forme) return false;
  auto paires = Paires(*forme, flexion);
  liste.insert(liste.end(), paires.begin(), paires.end());
  return true;
}

bool DonneesFlexionsVariantesML::MotFlexionAPlusDUneFormePourRegion(std::uint32_t noMot, std::uint16_t flexion,
                                                                    std::uint8_t regions, std::uint8_t toutesRegions,
                                                                    bool& resultat,
                                                                    const SerialiseurPaireNoFormeRegions& s) const {
  return MotVarianteFlexionAPlusDUneFormePourRegion(noMot, 0, flexion, regions, toutesRegions, resultat, s);
}

bool DonneesFlexionsVariantesML::MotVarianteFlexionAPlusDUneFormePourRegion(
    std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion, std::uint8_t regions, std::uint8_t toutesRegions,
    bool& resultat, const SerialiseurPaireNoFormeRegions&) const {
  auto forme = FormeSelonVariante(noMot, noVar);
  if (!forme) return false;
  int n = 0;
  for (const auto& p : Paires(*forme, flexion))
    if (toutesRegions || p.Regions == 0 || (p.Regions & regions)) ++n;
  resultat = n > 1;
  return true;
}
