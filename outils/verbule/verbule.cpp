// verbule: the framework's front end in miniature. Loads the French module
// with dlopen, checks its interface version, starts it as the framework does
// and runs one service.
//
//   verbule [--module LIB] [--donnees DIR] [--langue fr|en|en_CA] COMMANDE ...
//
// Commands: version, etat.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "verbule/contexte_perso.h"
#include "verbule/verbule_abs.h"

namespace {

constexpr std::uint32_t kVersionAttendue = 201394359;

std::filesystem::path DossierExecutable() {
  std::error_code e;
  auto p = std::filesystem::read_symlink("/proc/self/exe", e);
  return e ? std::filesystem::current_path() : p.parent_path();
}

void Usage() {
  std::fprintf(stderr,
               "usage : verbule [--module BIBLIOTHEQUE] [--donnees DOSSIER] [--langue fr|en|en_CA] COMMANDE\n"
               "commandes :\n"
               "  version   la version d’interface du module\n"
               "  etat      démarre le module et dit s’il est prêt pour la correction\n");
}

struct Options {
  std::string module;
  std::string donnees;
  std::string langue = "fr";
  std::vector<std::string> commande;
};

bool LisOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto valeur = [&](std::string& cible) {
      if (i + 1 >= argc) return false;
      cible = argv[++i];
      return true;
    };
    if (a == "--module") {
      if (!valeur(o.module)) return false;
    } else if (a == "--donnees") {
      if (!valeur(o.donnees)) return false;
    } else if (a == "--langue") {
      if (!valeur(o.langue)) return false;
    } else if (a == "-h" || a == "--help") {
      return false;
    } else {
      o.commande.assign(argv + i, argv + argc);
      break;
    }
  }
  return !o.commande.empty();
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

int Etat(VerbuleAbs& v, const ContextePerso& contexte) {
  v.Initialise(contexte);
  v.CompleteInitialisation(contexte, true);
  std::int32_t code = 0;
  bool pret = v.InitPourCorrecteur(nullptr, &code);
  v.Termine();
  if (pret) {
    std::printf("prêt (code 0)\n");
    return 0;
  }
  std::printf("non prêt (code %d)\n", code);
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!LisOptions(argc, argv, o)) {
    Usage();
    return 2;
  }
  const auto dossier = DossierExecutable();
  if (o.module.empty()) {
    const char* env = std::getenv("VERBULE_MODULE");
    o.module = env && *env ? env : (dossier / VERBULE_NOM_MODULE).string();
  }
  if (o.donnees.empty()) {
    const char* env = std::getenv("VERBULE_DONNEES");
    o.donnees = env && *env ? env : (dossier / "donnees").string();
  }
  const std::string& commande = o.commande[0];
  if (commande != "version" && commande != "etat") {
    std::fprintf(stderr, "verbule : commande inconnue « %s »\n", commande.c_str());
    Usage();
    return 2;
  }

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
  try {
    return Etat(*v, contexte);
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "verbule : %s\n", ex.what());
    return 1;
  }
}
