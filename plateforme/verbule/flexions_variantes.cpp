#include "verbule/flexions_variantes.h"

#include <algorithm>
#include <array>
#include <atomic>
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

namespace {
std::atomic<std::uint64_t> seriesDonnees{0};
}  // namespace

DonneesFlexionsVariantesML::DonneesFlexionsVariantesML(const kdt::UniChemin& chemin)
    : serie_(seriesDonnees.fetch_add(1, std::memory_order_relaxed) + 1) {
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

// A record read and, for each of its forms (its own when it has no variant,
// else each variant in order), its inflections' places in the form's list
// ordered by inflection number, in list order within one number.
struct DonneesFlexionsVariantesML::EnregistrementLu {
  using Places = std::vector<std::pair<std::uint8_t, std::uint32_t>>;
  std::uint64_t serie = 0;
  std::uint32_t noMot = 0;
  std::shared_ptr<const StructureFlexionsVariantesML> structure;
  std::vector<Places> places;
};

namespace {
constexpr std::size_t kNbEnregistrementsLus = 4096;

std::vector<std::pair<std::uint8_t, std::uint32_t>> PlacesDesFlexions(const StructureAvecSousStructuresML& forme) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> places;
  const std::size_t nb = forme.NbFlexions();
  places.reserve(nb);
  for (std::size_t k = 0; k < nb; ++k) places.emplace_back(forme.Flexion(k).NoFlexion, static_cast<std::uint32_t>(k));
  std::sort(places.begin(), places.end());
  return places;
}
}  // namespace

const DonneesFlexionsVariantesML::EnregistrementLu& DonneesFlexionsVariantesML::Enregistrement(
    std::uint32_t noMot) const {
  thread_local std::array<EnregistrementLu, kNbEnregistrementsLus> lus;
  EnregistrementLu& e = lus[noMot % kNbEnregistrementsLus];
  if (e.serie == serie_ && e.noMot == noMot) return e;
  // A damaged record throws here and is not kept.
  std::shared_ptr<const StructureFlexionsVariantesML> s = LisStructure(nullptr, noMot, false);
  std::vector<EnregistrementLu::Places> places;
  if (s) {
    const std::size_t nb = s->NbVariantes();
    if (nb == 0) places.push_back(PlacesDesFlexions(*s));
    for (std::size_t k = 0; k < nb; ++k) places.push_back(PlacesDesFlexions(s->Variante(k)));
  }
  e = {serie_, noMot, std::move(s), std::move(places)};
  return e;
}

template <class F>
bool DonneesFlexionsVariantesML::PourChaqueForme(std::uint32_t noMot, int noVar, F&& f) const {
  const EnregistrementLu& e = Enregistrement(noMot);
  if (!e.structure) return false;
  const StructureFlexionsVariantesML& s = *e.structure;
  const std::size_t nb = s.NbVariantes();
  if (nb == 0) {
    if (noVar > 0) return false;
    f(static_cast<const StructureAvecSousStructuresML&>(s), e.places[0]);
  } else if (noVar < 0) {
    for (std::size_t k = 0; k < nb; ++k) f(static_cast<const StructureAvecSousStructuresML&>(s.Variante(k)), e.places[k]);
  } else if (static_cast<std::size_t>(noVar) < nb) {
    const auto k = static_cast<std::size_t>(noVar);
    f(static_cast<const StructureAvecSousStructuresML&>(s.Variante(k)), e.places[k]);
  } else {
    return false;
  }
  return true;
}

template <class F>
bool DonneesFlexionsVariantesML::PourChaquePaire(std::uint32_t noMot, int noVar, std::uint16_t flexion, F&& f) const {
  return PourChaqueForme(noMot, noVar, [&](const StructureAvecSousStructuresML& forme,
                                           const EnregistrementLu::Places& places) {
    if (flexion == 0) f(forme.Paire());
    // The places of this number only, in list order.
    const auto premiere = std::partition_point(places.begin(), places.end(),
                                               [flexion](const auto& p) { return p.first < flexion; });
    for (auto p = premiere; p != places.end() && p->first == flexion; ++p) {
      const StructureFlexionML& x = forme.Flexion(p->second);
      if (!(flexion == 0 && x.NoForme == forme.NoForme)) f(x.Paire());
    }
  });
}

bool DonneesFlexionsVariantesML::DonneFlexionPourNoMotNoVar_ML(std::uint32_t noMot, std::uint8_t noVar,
                                                               std::uint16_t flexion, std::uint32_t& noForme,
                                                               const SerialiseurPaireNoFormeRegions&) const {
  bool trouve = false;
  PourChaquePaire(noMot, noVar, flexion, [&](const PaireNoFormeRegions& p) {
    if (!trouve) noForme = p.NoForme;
    trouve = true;
  });
  return trouve;
}

bool DonneesFlexionsVariantesML::DonneFlexionsPourNoMot_ML(std::uint32_t noMot, std::uint16_t flexion,
                                                           std::vector<PaireNoFormeRegions>& liste,
                                                           const SerialiseurPaireNoFormeRegions&) const {
  const std::size_t avant = liste.size();
  PourChaquePaire(noMot, -1, flexion, [&](const PaireNoFormeRegions& p) { liste.push_back(p); });
  return liste.size() > avant;
}

bool DonneesFlexionsVariantesML::DonneFlexionsPourNoMotNoVar_ML(std::uint32_t noMot, std::uint8_t noVar,
                                                                std::uint16_t flexion,
                                                                std::vector<PaireNoFormeRegions>& liste,
                                                                const SerialiseurPaireNoFormeRegions&) const {
  const std::size_t avant = liste.size();
  PourChaquePaire(noMot, noVar, flexion, [&](const PaireNoFormeRegions& p) { liste.push_back(p); });
  return liste.size() > avant;
}

bool DonneesFlexionsVariantesML::PlusDUneForme(std::uint32_t noMot, int noVar, std::uint16_t flexion,
                                               std::uint8_t regions, std::uint8_t toutesRegions, bool& resultat) const {
  int n = 0;
  if (!PourChaquePaire(noMot, noVar, flexion, [&](const PaireNoFormeRegions& p) {
        if (toutesRegions || p.Regions == 0 || (p.Regions & regions)) ++n;
      }))
    return false;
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
