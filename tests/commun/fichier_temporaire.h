// Writes test bytes to a file of the temporary folder.
#pragma once

#include <filesystem>

#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"

// The file `nom` of the temporary folder (replaced) with the bytes of `t`
// and the control trailer every data file carries: damaged bytes given here
// reach the reader's own checks.
inline std::filesystem::path EcritFichierTemporaire(const kdt::TamponEcriture& t, const char* nom) {
  std::filesystem::path chemin = std::filesystem::temp_directory_path() / nom;
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin.string()), t.Octets().data(), t.Taille());
  return chemin;
}
