// The registry of detection types: numbers and names for the hand-over of
// errors to the framework. Checks never need it to raise a type.
//
// Numbers (NumeroDetection, 1 to 2,082; 0 none) follow the order of the type
// table, which is the byte order of the names; a type with several names
// takes as many consecutive numbers and answers with the first. The shared
// instance is built once (Commun: concurrent first callers wait), is
// read-only afterwards from any thread, and is deleted by LibereCommun at
// shutdown, when no analysis runs; a later Commun builds it again.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "detections/registre_types.h"
#include "kdt/chaine.h"
#include "verbule/gestion_fonctions.h"

class GestionFonctionsFR : public GestionFonctions {
 public:
  static GestionFonctionsFR* Commun();
  static void LibereCommun();

  // The type's number; 0 for a null factory and one the table does not hold.
  std::uint32_t DonneNumero(FabriqueTypeDeDetection fabrique) const;
  // The name of a number; the null string for 0 and outside 1 to 2,082.
  kdt::ChaineN DonneNom(std::uint32_t numero) const;
  // The same name as static text, or null.
  const char* DonneNomTexte(std::uint32_t numero) const;
  // The number of a name (any of a type's names), or 0.
  std::uint32_t DonneNumeroDuNom(std::string_view nom) const;
  // The factory of a number, or null.
  FabriqueTypeDeDetection DonneFabrique(std::uint32_t numero) const;

 private:
  GestionFonctionsFR();

  struct ParFabrique {
    FabriqueTypeDeDetection fabrique;
    std::uint32_t numero;
  };
  struct ParNom {
    std::string_view nom;  // its length measured once, not at every comparison
    std::uint32_t numero;
  };
  std::vector<const LigneTypeDeDetection*> lignes_;  // by number
  std::vector<ParFabrique> parFabrique_;             // by identity, first number of each type
  // Open addressing by the name's hash, at most half full: a look-up hashes
  // the name once and compares it with one or two names.
  std::vector<ParNom> parNom_;
  std::size_t masqueNoms_ = 0;
};

// The corrector's one-time set-up of the detection layer (the registry, the
// services the word layer asks for); run by the module, any number of times.
void InitialiseDetections();
// Releases what InitialiseDetections built.
void LibereDetections();
