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
    fichier_ = kdt::FichierMMap(chemin, kdt::FichierMMap::Controle::Somme);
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

std::shared_ptr<const StructureFlexionsVariantesML> DonneesFlexionsVariantesML::Enregistrement(
    std::uint32_t noMot) const {
  EnregistrementLu& e = lus_[noMot % kNbEnregistrementsLus];
  {
    const std::lock_guard<std::mutex> garde(verrouLus_);
    if (e.lu && e.noMot == noMot) return e.structure;
  }
  // A damaged record throws here and is not kept.
  std::shared_ptr<const StructureFlexionsVariantesML> s = LisStructure(nullptr, noMot, false);
  const std::lock_guard<std::mutex> garde(verrouLus_);
  e = {true, noMot, s};
  return s;
}

std::vector<std::shared_ptr<const StructureAvecSousStructuresML>> DonneesFlexionsVariantesML::Formes(
    std::uint32_t noMot, int noVar) const {
  std::vector<std::shared_ptr<const StructureAvecSousStructuresML>> r;
  std::shared_ptr<const StructureFlexionsVariantesML> s = Enregistrement(noMot);
  if (!s) return r;
  auto variantes = s->DonneVariantes();
  if (variantes.empty()) {
    if (noVar <= 0) r.push_back(s);
  } else if (noVar < 0) {
    r.assign(variantes.begin(), variantes.end());
  } else if (static_cast<std::size_t>(noVar) < variantes.size()) {
    r.push_back(variantes[static_cast<std::size_t>(noVar)]);
  }
  return r;
}

std::vector<PaireNoFormeRegions> DonneesFlexionsVariantesML::Paires(std::uint32_t noMot, int noVar,
                                                                    std::uint16_t flexion) const {
  std::vector<PaireNoFormeRegions> r;
  for (const auto& forme : Formes(noMot, noVar)) {
    if (flexion == 0) r.push_back(forme->Paire());
    for (const auto& f : forme->DonneFlexions())
      if (f->NoFlexion == flexion && !(flexion == 0 && f->NoForme == forme->NoForme)) r.push_back(f->Paire());
  }
  return r;
}

bool DonneesFlexionsVariantesML::DonneFlexionPourNoMotNoVar_ML(std::uint32_t noMot, std::uint8_t noVar,
                                                               std::uint16_t flexion, std::uint32_t& noForme,
                                                               const SerialiseurPaireNoFormeRegions&) const {
  auto paires = Paires(noMot, noVar, flexion);
  if (paires.empty()) return false;
  noForme = paires.front().NoForme;
  return true;
}

bool DonneesFlexionsVariantesML::DonneFlexionsPourNoMot_ML(std::uint32_t noMot, std::uint16_t flexion,
                                                           std::vector<PaireNoFormeRegions>& liste,
                                                           const SerialiseurPaireNoFormeRegions&) const {
  auto paires = Paires(noMot, -1, flexion);
  liste.insert(liste.end(), paires.begin(), paires.end());
  return !paires.empty();
}

bool DonneesFlexionsVariantesML::DonneFlexionsPourNoMotNoVar_ML(std::uint32_t noMot, std::uint8_t noVar,
                                                                std::uint16_t flexion,
                                                                std::vector<PaireNoFormeRegions>& liste,
                                                                const SerialiseurPaireNoFormeRegions&) const {
  auto paires = Paires(noMot, noVar, flexion);
  liste.insert(liste.end(), paires.begin(), paires.end());
  return !paires.empty();
}

bool DonneesFlexionsVariantesML::PlusDUneForme(std::uint32_t noMot, int noVar, std::uint16_t flexion,
                                               std::uint8_t regions, std::uint8_t toutesRegions, bool& resultat) const {
  if (Formes(noMot, noVar).empty()) return false;
  int n = 0;
  for (const auto& p : Paires(noMot, noVar, flexion))
    if (toutesRegions || p.Regions == 0 || (p.Regions & regions)) ++n;
  resultat = n > 1;
  return true;
}

bool DonneesFlexionsVariantesML::MotFlexionAPlusDUneFormePourRegion(std::uint32_t noMot, std::uint16_t flexion,
                                                                    std::uint8_t regions, std::uint8_t toutesRegions,
                                                                    bool& resultat,
                                                                    const SerialiseurPaireNoFormeRegions&) const {
  return PlusDUneForme(noMot, -1, flexion, regions, toutesRegions, resultat);
}

bool DonneesFlexionsVariantesML::MotVarianteFlexionAPlusDUneFormePourRegion(
    std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion, std::uint8_t regions, std::uint8_t toutesRegions,
    bool& resultat, const SerialiseurPaireNoFormeRegions&) const {
  return PlusDUneForme(noMot, noVar, flexion, regions, toutesRegions, resultat);
}
