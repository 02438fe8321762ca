#include "analyse/analyseur.h"

#include <memory>

#include "constantes/emplacement_fichiers_fr.h"
#include "kdt/operations.h"
#include "verbule/modele_de_langue.h"
#include "verbule/noms_fichiers.h"

namespace {

struct ModeleDisque {
  kdt::OperationUnique operation;
  std::unique_ptr<ModeleDeLangueJ1> modele;
};

ModeleDisque& ModeleMots() {
  static ModeleDisque m;
  return m;
}

ModeleDisque& ModeleCategories() {
  static ModeleDisque m;
  return m;
}

void Charge(ModeleDisque& m, const char* nom, ModeleDeLangueJ1::Genre genre) {
  m.operation([&] {
    auto chemin = kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(), nom);
    m.modele = ModeleDeLangueJ1::Charge(chemin, genre);
  });
}

}  // namespace

Analyseur::Analyseur(const ContextePerso& contexte) : contexte_(contexte) {}
Analyseur::~Analyseur() = default;

bool Analyseur::Initialise() {
  InitModeleDeLangueDisque();
  InitModeleDeCategDisque();
  return true;
}

void Analyseur::InitModeleDeLangueDisque() { Charge(ModeleMots(), kNomModeleDeLangue, ModeleDeLangueJ1::Genre::Mots); }

void Analyseur::InitModeleDeCategDisque() {
  Charge(ModeleCategories(), kNomModeleDeCategories, ModeleDeLangueJ1::Genre::Categories);
}

const ModeleDeLangueJ1* Analyseur::DonneModeleDeLangue() { return ModeleMots().modele.get(); }
const ModeleDeLangueJ1* Analyseur::DonneModeleDeCateg() { return ModeleCategories().modele.get(); }

void Analyseur::LibereModelesDeLangue() {
  for (ModeleDisque* m : {&ModeleMots(), &ModeleCategories()}) {
    m->modele.reset();
    m->operation.Reinitialise();
  }
}

void ChargeModelesEnCache() {
  Analyseur::InitModeleDeLangueDisque();
  ModeleMots().modele->MettreEnCache();
  Analyseur::InitModeleDeCategDisque();
  ModeleCategories().modele->MettreEnCache();
}
