#include "verbule/contexte_perso.h"

#include "verbule/localisation.h"

ContextePerso::ContextePerso() : langueInterface_("fr") {}
ContextePerso::ContextePerso(std::string langue) : langueInterface_(std::move(langue)) {}
ContextePerso::~ContextePerso() = default;

bool ContextePerso::InstalleReglages(int langue, std::shared_ptr<ReglagesMonolingues> reglages, bool) {
  if (!reglages) return false;
  reglages_[langue] = std::move(reglages);
  return true;
}

ReglagesMonolingues* ContextePerso::DonneReglagesLangue(int langue) const {
  auto it = reglages_.find(langue);
  return it == reglages_.end() ? nullptr : it->second.get();
}

void ContextePerso::InstalleRechercheDico(int langue, std::shared_ptr<rdico::InterfaceRechercheDico> recherche) {
  recherches_[langue] = std::move(recherche);
}

rdico::InterfaceRechercheDico* ContextePerso::DonneRechercheDicoLangue(int langue) const {
  auto it = recherches_.find(langue);
  return it == recherches_.end() ? nullptr : it->second.get();
}

kdt::ChaineN ContextePerso::Localiser(const std::string& domaine, const std::string& texte) const {
  return Localisation::Traduis(langueInterface_, domaine, texte);
}
