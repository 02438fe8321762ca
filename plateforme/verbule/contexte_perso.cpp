/*
 * Keeps one settings object and one dictionary search per language number, answers lookups from
 * them and hands texts to the localisation. Installing under a number already present replaces the
 * former object, and lookups return raw pointers that the maps still own. French is special: its
 * search also yields a form source pointer, refreshed at each installation.
 */
#include "verbule/contexte_perso.h"

#include "verbule/alertes_perso.h"
#include "verbule/localisation.h"
#include "verbule/recherche_dico.h"
#include "verbule/reglages_monolingues.h"
#include "verbule/source_formes_abs.h"

ContextePerso::ContextePerso()
    : langueInterface_("fr"),
      globaux_(std::make_shared<ReglagesGlobaux>()),
      alertesPerso_(std::make_shared<AlertesPerso>()) {}
ContextePerso::ContextePerso(std::string langue)
    : langueInterface_(std::move(langue)),
      globaux_(std::make_shared<ReglagesGlobaux>()),
      alertesPerso_(std::make_shared<AlertesPerso>()) {}
ContextePerso::~ContextePerso() = default;

bool ContextePerso::InstalleReglages(int langue, std::shared_ptr<ReglagesMonolingues> reglages, bool) {
  // A null settings object is refused, so an earlier installation stays in place.
  if (!reglages) return false;
  reglages_[langue] = std::move(reglages);
  return true;
}

ReglagesMonolingues* ContextePerso::DonneReglagesLangue(int langue) const {
  auto it = reglages_.find(langue);
  return it == reglages_.end() ? nullptr : it->second.get();
}

const Reglage* ContextePerso::DonneReglage(IdReglage id) const {
  // The map runs in ascending language number, so when languages 1 and 2 both hold the identifier,
  // language 1 answers.
  for (const auto& [langue, reglages] : reglages_)
    if (const Reglage* r = reglages ? static_cast<const Reglages&>(*reglages).DonneReglage(id) : nullptr) return r;
  return nullptr;
}

void ContextePerso::InstalleRechercheDico(int langue, std::shared_ptr<rdico::InterfaceRechercheDico> recherche) {
  // The cast must come before the move, which empties `recherche`; a search that is no form
  // source, or a null one, sets this pointer to null.
  if (langue == 1) sourceFormesFrancais_ = dynamic_cast<const rdico::SourceFormesAbs*>(recherche.get());
  recherches_[langue] = std::move(recherche);
}

rdico::InterfaceRechercheDico* ContextePerso::DonneRechercheDicoLangue(int langue) const {
  auto it = recherches_.find(langue);
  return it == recherches_.end() ? nullptr : it->second.get();
}

kdt::ChaineN ContextePerso::Localiser(const std::string& domaine, const std::string& texte) const {
  return Localisation::Traduis(langueInterface_, domaine, texte);
}

kdt::ChaineN ContextePerso::Localiser(const ChaineLocalisable& texte) const {
  if (texte.texte.empty()) return kdt::ChaineN("");
  if (texte.domaine.empty()) return kdt::ChaineN(texte.texte);
  return Localiser(texte.domaine, texte.texte);
}

// The global settings' option value is the settings mode; the standard
// context's lacks bit 2, so mode 2 is never the standard context.
bool ContextePerso::EstModeReglages2() const {
  const Reglage* options = globaux_->DonneReglageOptions();
  return options && options->ValeurEntier() == 2;
}
