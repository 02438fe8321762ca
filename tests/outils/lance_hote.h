// Runs the host program as a user runs it, for the command-line tests.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"

struct SortieHote {
  int code = -1;  // exit code; -1 when the host did not exit (signal) or did not start
  std::string sortie;
  std::string erreurs;  // standard error, kept apart by LanceHoteAvecEntree only
};

// Runs a shell command line; its standard output and exit code.
inline SortieHote LanceCommande(const std::string& commande) {
  SortieHote r;
  FILE* f = popen(commande.c_str(), "r");
  if (!f) return r;
  char tampon[4096];
  std::size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) r.sortie.append(tampon, n);
  const int etat = pclose(f);
  r.code = etat != -1 && WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
  return r;
}

// `arguments` are shell words after the program's name. Standard error goes
// into the output when `avecErreurs`, to /dev/null otherwise.
inline SortieHote LanceHote(const std::string& arguments, bool avecErreurs = true) {
  return LanceCommande(std::string(kHote) + " " + arguments + (avecErreurs ? " 2>&1" : " 2>/dev/null"));
}

// The same with `entree` on standard input and standard error in `erreurs`
// (the tests of a file may run at once in several processes).
inline SortieHote LanceHoteAvecEntree(const std::string& arguments, const std::string& entree) {
  static std::atomic<int> compteur{0};
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("hote-" + std::to_string(getpid()) + "-" + std::to_string(compteur++));
  std::filesystem::create_directories(dossier);
  const std::string in = (dossier / "entree.txt").string(), err = (dossier / "erreurs.txt").string();
  std::ofstream(in, std::ios::binary) << entree;
  SortieHote r = LanceCommande(std::string(kHote) + " " + arguments + " < '" + in + "' 2> '" + err + "'");
  std::ifstream e(err, std::ios::binary);
  r.erreurs.assign(std::istreambuf_iterator<char>(e), {});
  e.close();
  std::filesystem::remove_all(dossier);
  return r;
}

// The JSON object that `verbule corrige --json --temps-illimite` writes for
// one paragraph on the built data, with the exit code; a discarded value
// when the output does not parse.
inline nlohmann::json CorrigeEnJSON(const std::string& texte, int* code) {
  const SortieHote s = LanceHote(
      std::string("--donnees ") + kDonneesConstruites + " corrige --json --temps-illimite '" + texte + "'", false);
  *code = s.code;
  return nlohmann::json::parse(s.sortie, nullptr, false);
}
