/*
 * Opens the main French dictionary from its seven files and forwards each query to the structure
 * held by prive_. There are two ways in: the public constructor catches a failure and keeps its
 * text in erreur_, while Ouvre lets the exception reach its caller and also installs the
 * co-occurrence table. Both build prive_ through Construis. The queries here test prive_ first, so
 * a dictionary that did not open gives an empty, false or null answer.
 */
#include "dico/recherche_dico_grimoire_francais.h"

#include <filesystem>

#include "cooc/table_cooc.h"
#include "dico/recherche/structure_dico.h"
#include "kdt/exceptions.h"
#include "kdt/journal.h"
#include "verbule/noms_fichiers.h"

// Declared outside rdico on purpose: inside the namespace the same line would name a different
// function.
kdt::DJournalisation& JournalModule();

namespace rdico {

namespace {
// From the constructor's order to the file order.
constexpr std::size_t kOrdreFichiers[7] = {0, 1, 5, 6, 2, 3, 4};

// The co-occurrence table beside the dictionary, installed for the process
// when none is: a missing file leaves the verbs without co-occurrence data,
// a damaged one fails the opening (ErreurTableCooc).
void InstalleTableCoocDuDossier(const kdt::UniChemin& dossier) {
  // The table is shared by the process, so the first one installed stays: opening a second folder
  // later does not replace it.
  if (DonneTableCooc()) return;
  const kdt::UniChemin chemin = kdt::RoutinesGenerales::DonneCheminPourTypRep(dossier, kNomDicoCooc);
  std::error_code e;
  // With the error_code overload a failed file check does not throw; it counts as a missing file.
  if (!std::filesystem::exists(chemin.Texte(), e)) return;
  InstalleTableCooc(TableCooc::LisFichier(chemin.Texte()));
}
}  // namespace

RechercheDicoGrimoireFrancais::RechercheDicoGrimoireFrancais(const ContextePerso& contexte,
                                                             std::array<kdt::UniChemin, 7> fichiers)
    : fichiers_(std::move(fichiers)) {
  // Construis assigns prive_ as its last step, so after a throw prive_ is still null and
  // EstOuvert() is false.
  try {
    Construis(contexte);
  } catch (const std::exception& e) {
    erreur_ = e.what();
    kdt::Journalisation::AjouteEntree(JournalModule(), static_cast<int>(kdt::NiveauJournal::Erreur),
                                      "dictionnaire principal indisponible : " + erreur_);
  }
}

RechercheDicoGrimoireFrancais::~RechercheDicoGrimoireFrancais() = default;

void RechercheDicoGrimoireFrancais::Construis(const ContextePerso& contexte) {
  std::array<kdt::UniChemin, 7> ordre;
  // The file order differs from the constructor's: ordre[2] takes fichiers_[5], the word-token
  // automaton, and ordre[4] takes fichiers_[2], the advanced-search index.
  for (std::size_t i = 0; i < 7; ++i) ordre[i] = fichiers_[kOrdreFichiers[i]];
  prive_ = std::make_unique<RechercheDicoGrimoireFrancaisPrive>(&contexte, this, ordre);
}

std::array<kdt::UniChemin, 7> RechercheDicoGrimoireFrancais::CheminsPourDossier(const kdt::UniChemin& dossier) {
  // These names must stay in the constructor's order, because kOrdreFichiers picks the files by
  // position.
  const char* noms[7] = {
      kNomDicoAutomatePropALaFrappe, kNomDicoAutomateAnagrammes, kNomDicoIndexRechercheAvancee, kNomDicoPhonetique,
      kNomDicoIndexDefEtLoc,         kNomDicoAutomateJetonsMots, kNomDicoIndexFormePourNoForme};
  std::array<kdt::UniChemin, 7> chemins;
  for (std::size_t i = 0; i < 7; ++i) chemins[i] = kdt::RoutinesGenerales::DonneCheminPourTypRep(dossier, noms[i]);
  return chemins;
}

std::unique_ptr<RechercheDicoGrimoireFrancais> RechercheDicoGrimoireFrancais::Ouvre(const ContextePerso& contexte,
                                                                                    const kdt::UniChemin& dossier) {
  // Uses new directly because std::make_unique cannot reach the private constructor.
  auto r =
      std::unique_ptr<RechercheDicoGrimoireFrancais>(new RechercheDicoGrimoireFrancais(CheminsPourDossier(dossier)));
  // Runs outside any try block, so a failure goes to the caller and r frees the half-built object.
  r->Construis(contexte);
  // Comes after Construis, so a dictionary that fails to open installs no table.
  InstalleTableCoocDuDossier(dossier);
  return r;
}

// Only stores the paths; until Construis succeeds the object answers as a closed dictionary.
RechercheDicoGrimoireFrancais::RechercheDicoGrimoireFrancais(std::array<kdt::UniChemin, 7> fichiers)
    : fichiers_(std::move(fichiers)) {}

kdt::ChaineN RechercheDicoGrimoireFrancais::NomComplet() const {
  static const kdt::ChaineN kNom("Français Orvane");
  return kNom;
}

bool RechercheDicoGrimoireFrancais::AMotsComposes(std::uint32_t noMot) const {
  return prive_ && prive_->DonneStructure().AMotsComposes(noMot);
}

kdt::ChaineN RechercheDicoGrimoireFrancais::DonneFormePourNo(std::uint32_t noForme) const {
  return prive_ ? prive_->DonneStructure().DonneFormePourNo(noForme) : kdt::ChaineN();
}

const RechercheDicoGrimoireFrancaisPrive::Structure* RechercheDicoGrimoireFrancais::PrendsIndexRechercheAvancee()
    const {
  // The pointer is borrowed from prive_ and must not be deleted or kept beyond this object.
  return prive_ ? &prive_->DonneStructure() : nullptr;
}

const InterfaceRechercheDicoStructure* RechercheDicoGrimoireFrancais::DonneInterfaceStructure() const {
  return PrendsIndexRechercheAvancee();
}

bool RechercheDicoGrimoireFrancais::DonneInfoFormePourNoMot(std::uint32_t noMot,
                                                            std::shared_ptr<InfoFormeDicoFrancais>& sortie) const {
  return prive_ && prive_->DonneStructure().DonneInfoFormePourNoMot(noMot, sortie);
}

void RechercheDicoGrimoireFrancais::DonneInfosFormeCompletes(std::uint32_t noForme, std::vector<InfoFormeFR>& liste,
                                                             const kdt::ChaineN& graphie) const {
  if (prive_) prive_->DonneStructure().DonneInfosFormeCompletes(noForme, liste, graphie);
}

kdt::ChaineN RechercheDicoGrimoireFrancais::DonneTexteNoMot(std::uint32_t noMot) const {
  std::shared_ptr<InfoFormeDicoFrancais> forme;
  // Word number 0 is refused before any look-up, and a look-up that succeeds without giving a
  // record also ends in the null string.
  if (noMot == 0 || !DonneInfoFormePourNoMot(noMot, forme) || !forme) return kdt::ChaineN();
  // The canonical form is preferred; the record's own form serves only when that one is empty.
  return forme->FormeCanonique.EstVide() ? forme->Forme : forme->FormeCanonique;
}

}  // namespace rdico
