// The framework's per-user context: interface language, installed settings
// and dictionary searches per language, and text localisation.
//
// The context owns what is installed in it (shared ownership, so the objects
// may outlive it where a caller keeps them). It is built and changed on one
// thread; once set up, const use from several threads is safe.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chaine_localisable.h"
#include "kdt/reglages.h"
#include "verbule/prefs_ling.h"

class AlertesPerso;
class ReglagesMonolingues;
class ReglagesGlobaux;
namespace rdico {
class InterfaceRechercheDico;
class RechercheDicoPerso;
class SourceFormesAbs;
}  // namespace rdico

class ContextePerso {
 public:
  ContextePerso();
  explicit ContextePerso(std::string langueInterface);
  ~ContextePerso();

  const std::string& LangueInterface() const { return langueInterface_; }
  void MetsLangueInterface(std::string langue) { langueInterface_ = std::move(langue); }

  // Installs the settings of a language (1 is French); the context takes them.
  bool InstalleReglages(int langue, std::shared_ptr<ReglagesMonolingues> reglages, bool defaut);
  ReglagesMonolingues* DonneReglagesLangue(int langue) const;
  // The installed setting of an identifier, whatever its language, or null.
  const Reglage* DonneReglage(IdReglage id) const;
  // The user's global settings (never null; the context owns them).
  ReglagesGlobaux* DonneReglagesGlobaux() const { return globaux_.get(); }
  // False for the standard context; else whether the mode value of the
  // context's underlying settings object is 2.
  bool EstModeReglages2() const;

  // The user's stored preferences (the context's preference source).
  ConteneurPrefs& DonneSourcePrefs() { return prefs_; }
  const ConteneurPrefs& DonneSourcePrefs() const { return prefs_; }
  // The user's linguistic preferences.
  PrefsLing& DonnePrefsLing() { return prefsLing_; }
  const PrefsLing& DonnePrefsLing() const { return prefsLing_; }

  // Installs the dictionary search of a language; the context takes it.
  void InstalleRechercheDico(int langue, std::shared_ptr<rdico::InterfaceRechercheDico> recherche);
  rdico::InterfaceRechercheDico* DonneRechercheDicoLangue(int langue) const;
  // The form source of the French search (language 1), found when it was
  // installed; null when it has none.
  const rdico::SourceFormesAbs* DonneSourceFormesFrancais() const { return sourceFormesFrancais_; }
  // The user's personal dictionaries, searched in installation order.
  void InstalleDicoPerso(std::shared_ptr<rdico::RechercheDicoPerso> dico) { dicosPerso_.push_back(std::move(dico)); }
  const std::vector<std::shared_ptr<rdico::RechercheDicoPerso>>& DicosPerso() const { return dicosPerso_; }

  // The user's personal alerts (never null; the context owns them).
  AlertesPerso* DonneAlertesPerso() const { return alertesPerso_.get(); }

  // `texte` (UTF-8 source text) translated in `domaine` for the interface language.
  kdt::ChaineN Localiser(const std::string& domaine, const std::string& texte) const;
  // An empty text is never looked up; a text without domain is shown as it is.
  kdt::ChaineN Localiser(const ChaineLocalisable& texte) const;

 private:
  std::string langueInterface_;
  std::map<int, std::shared_ptr<ReglagesMonolingues>> reglages_;
  std::map<int, std::shared_ptr<rdico::InterfaceRechercheDico>> recherches_;
  const rdico::SourceFormesAbs* sourceFormesFrancais_ = nullptr;
  std::shared_ptr<ReglagesGlobaux> globaux_;
  std::vector<std::shared_ptr<rdico::RechercheDicoPerso>> dicosPerso_;
  ConteneurPrefs prefs_;
  PrefsLing prefsLing_;
  std::shared_ptr<AlertesPerso> alertesPerso_;
};
