// The set-up shared by the commands that run the analysers linked into the
// host (analex, analyse, anonymise) rather than the loaded module.
#pragma once

#include <string>

#include "verbule/contexte_perso.h"

// Installs in `contexte` what a lexical analysis (and, with `avecAnalyseur`,
// a parse and its result) reads: the main dictionary of the data folder
// `donnees`, the user's personal dictionary (`perso`, as
// InstalleDicoPersoUtilisateur reads it), the detection registry, the
// proposals' services, the word-sequence rules (with the parser's tables
// when asked) and the fixed-word cache filled from `contexte`.
//
// The object owns the fixed-word cache it filled and releases it when
// destroyed: keep it alive as long as analyses run, and `contexte` alive as
// long as it. One at a time per process (the cache is shared); main thread
// only.
class InstallationAnalyseHote {
 public:
  InstallationAnalyseHote() = default;
  InstallationAnalyseHote(const InstallationAnalyseHote&) = delete;
  InstallationAnalyseHote& operator=(const InstallationAnalyseHote&) = delete;
  ~InstallationAnalyseHote();

  // False, with the reason on standard error under «verbule `commande`»,
  // when the dictionary cannot be opened or the personal one is damaged;
  // nothing is left filled then.
  bool Installe(ContextePerso& contexte, const std::string& donnees, const std::string& perso, const char* commande,
                bool avecAnalyseur);

 private:
  bool cacheRempli_ = false;
};

// Opens the main dictionary of the data folder `donnees` in `contexte` and
// installs the proposals' services: what the dictionary queries read. False,
// with the reason on standard error under «verbule `commande`», when the
// dictionary cannot be opened.
bool InstalleDicoHote(ContextePerso& contexte, const std::string& donnees, const char* commande);
