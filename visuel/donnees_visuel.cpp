#include "visuel/donnees_visuel.h"

#include <cstdio>

#include "kdt/exceptions.h"
#include "verbule/alerte_dialogue.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"

namespace visuel {

namespace {

constexpr const char* kDomaineAlertes = "VerbFR";

void Alerte(const ContextePerso& contexte, DAlerteInfo::eTypeDialogue type, const char* texte,
            const std::uint8_t* version = nullptr) {
  kdt::UniChaine message = contexte.Localiser(kDomaineAlertes, texte);
  if (version) {
    char suffixe[16];
    std::snprintf(suffixe, sizeof suffixe, " %d.%d.", version[0], version[1]);
    message += kdt::UniChaine(suffixe);
  }
  DAlerteDeleguay::DAlerteParDeleguay(DAlerteInfo(type, message));
}

// Reads the four header bytes and `n` table offsets; the stream then stands
// on the base the offsets count from.
std::vector<std::uint64_t> LisEnteteFichier(kdt::FluxEntree& flux, std::array<std::uint8_t, 4>& entete, int n) {
  for (std::uint8_t& o : entete) o = flux.LisOctet();
  std::vector<std::uint64_t> decalages(static_cast<std::size_t>(n));
  for (std::uint64_t& d : decalages) d = flux.LisU32();
  const std::uint64_t base = flux.Position();
  for (std::uint64_t& d : decalages) d += base;
  return decalages;
}

const kdt::UniChaine kTypeMimeImages("image/jpeg");

}  // namespace

DonneesVisuelFormatPlumeralImpl::DonneesVisuelFormatPlumeralImpl(const ContextePerso& contexte,
                                                                 const EmplacementFichiers* emplacement)
    : DonneesVisuelFormatPlumeralImpl(
          contexte, kdt::RoutinesGenerales::DonneCheminPourTypRep(emplacement->RepDicos(), kNomFichierIllustrations),
          DonneesVisuelFormatPlumeral::CheminModule(contexte)) {}

DonneesVisuelFormatPlumeralImpl::DonneesVisuelFormatPlumeralImpl(const ContextePerso& contexte,
                                                                 const kdt::UniChemin& illustrations,
                                                                 const kdt::UniChemin& module)
    : cleImages_(DonneCleImagesVisuel(contexte.DonneSourcePrefs())) {
  if (!illustrations.EstVide() && illustrations.Existe()) LisIllustrations(contexte, illustrations);
  if (!module.EstVide() && module.Existe()) LisModule(contexte, module);
  LisTableTermesIllusIntegree();
  RemplisCoordonneesIntegrees();
}

DonneesVisuelFormatPlumeralImpl::~DonneesVisuelFormatPlumeralImpl() = default;

void DonneesVisuelFormatPlumeralImpl::LisIllustrations(const ContextePerso& contexte, const kdt::UniChemin& chemin) {
  try {
    FichierIllustrations = std::make_unique<FichierVisuel>();
    FichierIllustrations->fichier = kdt::FichierMMap(chemin);
    FichierIllustrations->flux = kdt::FluxEntree(FichierIllustrations->fichier);
    kdt::FluxEntree& flux = FichierIllustrations->flux;
    const std::vector<std::uint64_t> debuts = LisEnteteFichier(flux, EnteteIllustrations, 5);
    if (EnteteIllustrations[0] != kVersionIllustrations) {
      FermeIllustrations();
      Alerte(contexte, DAlerteInfo::kErreur, "Impossible d’utiliser les Illustrations", EnteteIllustrations.data());
      return;
    }
    TableListesIllus = std::make_unique<TableHacheDisqueVisuel<int>>(flux, debuts[0]);
    TableIllustrations = std::make_unique<TableHacheDisqueVisuel<unsigned>>(flux, debuts[1]);
    TableVignettes = std::make_unique<TableHacheDisqueVisuel<IdEcran>>(flux, debuts[2]);
    TableTermes = std::make_unique<TableHacheDisqueVisuel<unsigned>>(flux, debuts[3]);
    TableInfosIllus = std::make_unique<TableHacheDisqueVisuel<unsigned>>(flux, debuts[4]);
  } catch (const std::exception&) {
    FermeIllustrations();
    Alerte(contexte, DAlerteInfo::kErreur, "Les Illustrations sont corrompues");
  }
}

void DonneesVisuelFormatPlumeralImpl::LisModule(const ContextePerso& contexte, const kdt::UniChemin& chemin) {
  try {
    FichierModule = std::make_unique<FichierVisuel>();
    FichierModule->fichier = kdt::FichierMMap(chemin);
    FichierModule->flux = kdt::FluxEntree(FichierModule->fichier);
    kdt::FluxEntree& flux = FichierModule->flux;
    const std::vector<std::uint64_t> debuts = LisEnteteFichier(flux, EnteteModule, 6);
    if (EnteteModule[0] != kVersionModule) {
      FermeModule();
      Alerte(contexte, DAlerteInfo::kAvertissement, "Impossible d’utiliser le dictionnaire visuel intégré",
             EnteteModule.data());
      return;
    }
    TableCrochets = std::make_unique<TableHacheDisqueVisuel<unsigned>>(flux, debuts[0]);
    TableEcrans = std::make_unique<TableHacheDisqueVisuel<IdEcran>>(flux, debuts[1]);
    TableEtiquettes = std::make_unique<TableHacheDisqueVisuel<unsigned>>(flux, debuts[2]);
    TableLiens = std::make_unique<TableHacheDisqueVisuel<unsigned>>(flux, debuts[3]);
    TablePoints = std::make_unique<TableHacheDisqueVisuel<unsigned>>(flux, debuts[4]);
    TableVignettesExplosees = std::make_unique<TableHacheDisqueVisuel<unsigned>>(flux, debuts[5]);
  } catch (const std::exception&) {
    FermeModule();
    Alerte(contexte, DAlerteInfo::kErreur, "Le dictionnaire visuel intégré est corrompu");
  }
}

template <class... T>
static void FermeTables(T&... tables) {
  ((tables ? tables->FermeFlux() : void()), ...);
}

void DonneesVisuelFormatPlumeralImpl::FermeIllustrations() {
  FermeTables(TableListesIllus, TableIllustrations, TableVignettes, TableTermes, TableInfosIllus);
  FichierIllustrations.reset();
}

void DonneesVisuelFormatPlumeralImpl::FermeModule() {
  FermeTables(TableCrochets, TableEcrans, TableEtiquettes, TableLiens, TablePoints, TableVignettesExplosees);
  FichierModule.reset();
}

void DonneesVisuelFormatPlumeralImpl::LisTableTermesIllusIntegree() {
  const kdt::TamponEcriture& octets = OctetsTableTermesIllusIntegree();
  kdt::FluxEntree flux(octets.Octets().data(), octets.Taille(), "table intégrée des termes");
  LisTableHache(flux, TableTermesIllusIntegree);
}

const kdt::TamponEcriture& OctetsTableTermesIllusIntegree() {
  static const kdt::TamponEcriture octets = [] {
    IndexVisuel<unsigned> table;
    table.AlloueCellules(kNbCellulesTermesIllusIntegres);
    for (const TermeIllusIntegre& t : kTermesIllusIntegres) table.OccupeCellule(t.cellule, t.noIllus, t.noTerme);
    kdt::TamponEcriture t;
    EcrisTableHache(t, table);
    return t;
  }();
  return octets;
}

bool DonneesVisuelFormatPlumeralImpl::EstComplet() {
  return TableCrochets && TableEcrans && TableEtiquettes && TableLiens && TablePoints && TableVignettesExplosees;
}

bool DonneesVisuelFormatPlumeralImpl::PossedeEcran(IdEcran ecran) {
  return TableEcrans && TableEcrans->Contient(ecran);
}

bool DonneesVisuelFormatPlumeralImpl::EstUtilisable(const PrefsLing&) { return EstComplet(); }

const kdt::UniChaine& DonneesVisuelFormatPlumeralImpl::DonneTypeMimeImages() { return kTypeMimeImages; }

std::uint64_t DonneesVisuelFormatPlumeralImpl::DonneNbListesIllus() {
  return TableListesIllus ? TableListesIllus->DonneIndex().NbUtilisees() : 0;
}

// Built-in point lists.

void DonneesVisuelFormatPlumeralImpl::RemplisCoordonneesIntegrees() {
  TableCoordonneesIntegrees.Vide();
  for (const EntreeCoordonneesIntegrees& e : kEntreesCoordonneesIntegrees)
    TableCoordonneesIntegrees.TrouveOuInsere(e.numero) = e.listes;
}

bool DonneesVisuelFormatPlumeralImpl::ContientCoordonneesIntegrees(int no) {
  return TableCoordonneesIntegrees.Trouve(static_cast<std::uint32_t>(no)) != nullptr;
}

std::vector<std::vector<Coordonnee>> DonneesVisuelFormatPlumeralImpl::DonneCoordonneesIntegrees(int no) {
  return TableCoordonneesIntegrees.TrouveOuInsere(static_cast<std::uint32_t>(no));
}

}  // namespace visuel
