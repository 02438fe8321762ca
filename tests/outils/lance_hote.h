// Runs the host program as a user runs it, for the command-line tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"

struct SortieHote {
  int code = -1;  // exit code; -1 when the host did not exit (signal) or did not start
  std::string sortie;
};

// `arguments` are shell words after the program's name. Standard error goes
// into the output when `avecErreurs`, to /dev/null otherwise.
inline SortieHote LanceHote(const std::string& arguments, bool avecErreurs = true) {
  const std::string commande = std::string(kHote) + " " + arguments + (avecErreurs ? " 2>&1" : " 2>/dev/null");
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

// The JSON object that `verbule corrige --json --temps-illimite` writes for
// one paragraph on the built data, with the exit code; a discarded value
// when the output does not parse.
inline nlohmann::json CorrigeEnJSON(const std::string& texte, int* code) {
  const SortieHote s =
      LanceHote(std::string("--donnees ") + kDonneesConstruites + " corrige --json --temps-illimite '" + texte + "'", false);
  *code = s.code;
  return nlohmann::json::parse(s.sortie, nullptr, false);
}
