// verbule: the framework's front end in miniature. Loads the French module
// with dlopen, checks its interface version, starts it as the framework does
// and runs one service.
//
//   verbule [--module LIB] [--donnees DIR] [--langue fr|en|en_CA] COMMANDE ...
//   verbule --help | --version
//
// The commands are in the other files of this folder.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "hote.h"
#include "options.h"

namespace {

constexpr std::uint32_t kVersionAttendue = 201394359;

std::filesystem::path DossierExecutable() {
  std::error_code e;
  auto p = std::filesystem::read_symlink("/proc/self/exe", e);
  return e ? std::filesystem::current_path() : p.parent_path();
}

const char kUsage[] = "verbule [--module BIBLIOTHEQUE] [--donnees DOSSIER] [--langue fr|en|en_CA] COMMANDE [ARGUMENTS]";

// The commands and what they do, for the help.
std::string ListeCommandes() {
  std::string liste = "commandes (verbule COMMANDE --help pour les arguments de chacune) :\n";
  for (const Commande& c : Commandes()) {
    char ligne[512];
    std::snprintf(ligne, sizeof ligne, "  %-12s %s\n", c.nom, c.aide);
    liste += ligne;
  }
  return liste;
}

// The loaded module; closed when it goes.
class Module {
 public:
  ~Module() {
    if (poignee_) dlclose(poignee_);
  }
  bool Charge(const std::string& chemin) {
    poignee_ = dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!poignee_) {
      std::fprintf(stderr, "verbule : impossible de charger le module %s : %s\n", chemin.c_str(), dlerror());
      return false;
    }
    prete_ = reinterpret_cast<FonctionPreteVerbule>(dlsym(poignee_, "PreteVerbule"));
    version_ = reinterpret_cast<FonctionVersionVerbule>(dlsym(poignee_, "VersionVerbule"));
    if (!prete_ || !version_) {
      std::fprintf(stderr, "verbule : %s n’est pas un module de langue (exports absents)\n", chemin.c_str());
      return false;
    }
    return true;
  }
  std::uint32_t Version() const { return version_(); }
  VerbuleAbs* Prete() const { return prete_(); }

 private:
  void* poignee_ = nullptr;
  FonctionPreteVerbule prete_ = nullptr;
  FonctionVersionVerbule version_ = nullptr;
};

int Version(Hote&) { return 0; }
VERBULE_COMMANDE(version, "version", "la version d’interface du module", false, Version);

int Etat(Hote& h) {
  // The reason of a failure is the module's journal line: shown here unless
  // the journal goes elsewhere by choice.
  const char* journal = std::getenv("VERBULE_JOURNAL");
  if (!journal || !*journal) setenv("VERBULE_JOURNAL", "stderr", 1);
  std::int32_t code = 0;
  if (h.Demarre(code)) {
    std::printf("prêt (code 0)\n");
    return 0;
  }
  std::printf("non prêt (code %d)\n", code);
  return 3;
}
VERBULE_COMMANDE(etat, "etat", "démarre le module et dit s’il est prêt pour la correction", true, Etat);

}  // namespace

std::vector<Commande>& Commandes() {
  static std::vector<Commande> c;
  return c;
}

bool Hote::Demarre(std::int32_t& code) {
  module->Initialise(*contexte);
  module->CompleteInitialisation(*contexte, true);
  code = 0;
  if (!module->InitPourCorrecteur(nullptr, &code)) return false;
  // The context given at start-up is the user's, as the framework gives it:
  // with the French dictionary and settings, which the module's own readers
  // (the fixed words the rules propose) look up in.
  module->InitialiseContextePerso(*contexte, true);
  return true;
}

int main(int argc, char** argv) {
  OptionsHote o;
  bool version = false;
  std::vector<std::string> reste;
  OptionsCommande options("verbule", kUsage, ListeCommandes());
  options.Valeur("--module", &o.module)
      .Valeur("--donnees", &o.donnees)
      .Valeur("--langue", &o.langue, {"fr", "en", "en_CA"})
      .Drapeau("--version", &version)
      .ArretAuPremierPositionnel(&reste);
  if (auto code = options.Analyse(std::vector<std::string>(argv + 1, argv + argc))) return *code;
  if (version) {
    std::printf("verbule %s (interface du module %u)\n", VERBULE_VERSION, kVersionAttendue);
    return 0;
  }
  if (reste.empty()) return options.Refuse("commande manquante");
  const std::string commande = reste.front();
  o.arguments.assign(reste.begin() + 1, reste.end());
  const auto dossier = DossierExecutable();
  if (o.module.empty()) {
    const char* env = std::getenv("VERBULE_MODULE");
    o.module = env && *env ? env : (dossier / VERBULE_NOM_MODULE).string();
  }
  if (o.donnees.empty()) {
    const char* env = std::getenv("VERBULE_DONNEES");
    o.donnees = env && *env ? env : (dossier / "donnees").string();
  }
  const Commande* choisie = nullptr;
  for (const Commande& c : Commandes())
    if (commande == c.nom) choisie = &c;
  if (!choisie) {
    return options.Refuse("commande inconnue « " + commande + " »");
  }
  if (commande == "version" || commande == "etat") {
    OptionsCommande sansArguments("verbule " + commande, "verbule [OPTIONS] " + commande);
    if (auto code = sansArguments.Analyse(o.arguments)) return *code;
  }
  Hote hote;
  hote.options = o;

  Module module;
  if (!module.Charge(o.module)) return 1;
  if (module.Version() != kVersionAttendue) {
    std::fprintf(stderr, "verbule : version d’interface %u refusée (attendue : %u)\n", module.Version(),
                 kVersionAttendue);
    return 1;
  }
  if (commande == "version") {
    std::printf("%u\n", module.Version());
    return 0;
  }
  if (!choisie->demarreModule) return choisie->execute(hote);

  std::error_code e;
  if (!std::filesystem::is_directory(o.donnees, e)) {
    std::fprintf(stderr, "verbule : dossier de données introuvable : %s\n", o.donnees.c_str());
    return 1;
  }
  setenv("VERBULE_DONNEES", o.donnees.c_str(), 1);
  ContextePerso contexte(o.langue);
  VerbuleAbs* v = module.Prete();
  if (!v) {
    std::fprintf(stderr, "verbule : le module n’a pas donné son objet\n");
    return 1;
  }
  hote.contexte = &contexte;
  hote.module = v;
  try {
    int r = choisie->execute(hote);
    v->Termine();
    return r;
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "verbule : %s\n", ex.what());
    return 1;
  }
}
