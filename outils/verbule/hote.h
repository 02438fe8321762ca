// The host program's frame: options, the loaded module, and the table of
// commands. Each command lives in its own file and registers itself with
// VERBULE_COMMANDE; the host runs one command per invocation, on one thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/contexte_perso.h"
#include "verbule/verbule_abs.h"

struct OptionsHote {
  std::string module;
  std::string donnees;
  std::string langue = "fr";
  std::vector<std::string> arguments;  // after the command's name
};

// What a command is given: the options, the context, and the module's
// singleton (null for commands that do not start the module).
struct Hote {
  OptionsHote options;
  ContextePerso* contexte = nullptr;
  VerbuleAbs* module = nullptr;
  // Initialise, CompleteInitialisation (in the background) and
  // InitPourCorrecteur; returns the readiness and writes the code.
  bool Demarre(std::int32_t& code);
};

// Ends the usage line of a command that runs the module's code linked into
// the host instead of going through the loaded module.
inline constexpr char kCodeLie[] = "   (code du module lié à l’hôte, sans le module chargé)";

struct Commande {
  const char* nom;
  const char* aide;
  bool demarreModule;  // load the module and hand its singleton over
  int (*execute)(Hote& hote);
};

std::vector<Commande>& Commandes();

struct EnregistreCommande {
  explicit EnregistreCommande(Commande c) { Commandes().push_back(c); }
};

// The text a command was given, from UTF-8; invalid sequences become U+FFFD
// and are reported on stderr under the command's name.
inline kdt::ChaineN TexteDeLaCommande(const char* commande, const std::string& utf8) {
  bool malforme = false;
  kdt::ChaineN texte = kdt::ChaineN::DepuisUTF8(utf8, &malforme);
  if (malforme)
    std::fprintf(stderr, "verbule %s : texte mal formé (UTF-8 invalide) : chaque séquence invalide est lue U+FFFD\n",
                 commande);
  return texte;
}

#define VERBULE_COMMANDE(ident, nom, aide, demarre, fonction) \
  static EnregistreCommande enregistrement_##ident(Commande{nom, aide, demarre, fonction})
