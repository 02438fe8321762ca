// Writes the data folders and the placeholder language models:
// genere_modeles DATA_DIR
#include <cstdio>
#include <filesystem>

#include "kdt/exceptions.h"
#include "verbule/modele_de_langue.h"
#include "verbule/noms_fichiers.h"

// Creates the data folders under the one argument, then writes a word model and a category model
// into Dicos. The exit status is 2 for a wrong argument count, 1 when a step throws and 0 once
// both models are written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: genere_modeles DOSSIER_DONNEES\n");
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path base = argv[1];
  try {
    // Must run before the writes, which target Dicos. An existing folder is no error, so the
    // program can run again on the same base.
    for (const char* d : {"Communes", "Dicos", "VerbFR", "Guides", "Traductions"}) fs::create_directories(base / d);
    kdt::UniChemin dicos((base / "Dicos").string());
    // Unigram log-probabilities; keys are word numbers or category codes.
    ModeleDeLangueJ1::Ecris(kdt::RoutinesGenerales::DonneCheminPourTypRep(dicos, kNomModeleDeLangue),
                            ModeleDeLangueJ1::Genre::Mots, 1, -20.0f, {{91365, -3.5f}, {92227, -4.0f}, {95297, -3.8f}});
    ModeleDeLangueJ1::Ecris(kdt::RoutinesGenerales::DonneCheminPourTypRep(dicos, kNomModeleDeCategories),
                            ModeleDeLangueJ1::Genre::Categories, 1, -12.0f, {{45, -1.5f}, {51, -2.2f}, {151, -1.8f}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "genere_modeles : %s\n", e.what());
    return 1;
  }
  return 0;
}
