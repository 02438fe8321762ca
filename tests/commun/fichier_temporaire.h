// Writes test bytes to a file of the temporary folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"

// The path `nom` in the temporary folder, proper to this test process: the
// test programs of several build folders run side by side.
inline std::filesystem::path CheminTemporaire(const std::string& nom) {
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + nom);
}

// The file `nom` of the temporary folder (replaced) with the bytes of `t`
// and the control trailer every data file carries: damaged bytes given here
// reach the reader's own checks.
inline std::filesystem::path EcritFichierTemporaire(const kdt::TamponEcriture& t, const char* nom) {
  std::filesystem::path chemin = CheminTemporaire(nom);
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin.string()), t.Octets().data(), t.Taille());
  return chemin;
}
