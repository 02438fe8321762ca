// Data folders of the framework.
//
// Every folder derives from one data directory: the one set by
// MetsRepertoireDonnees, else the environment variable VERBULE_DONNEES, else
// "./donnees". Under it: "Communes" (common data), "Dicos" (dictionaries and
// models), "Guides" (guides, with resources in "Ressources"), "Traductions".
// Language modules derive from EmplacementFichiers and add their own folders.
// The user's personal-files folder (RepFichPers) is the one set by
// MetsRepFichPers, else $VERBULE_FICHIERS_PERSO, else $XDG_DATA_HOME/verbule,
// else ~/.local/share/verbule.
// The directory may be set before the module starts; reads are thread-safe.
#pragma once

#include "kdt/chemin.h"

class ContextePerso;

class EmplacementFichiers {
 public:
  EmplacementFichiers() = default;
  virtual ~EmplacementFichiers() = default;

  virtual kdt::UniChemin RepDicos() const;
  virtual kdt::UniChemin RepDonneesModule() const = 0;
  virtual kdt::UniChemin DonneCheminDeBaseDesGuides() const;
  virtual kdt::UniChemin DonneCheminRelatifRessourcesGuides() const;
  virtual kdt::UniChemin DonneCodeLangue() const = 0;
  virtual kdt::UniChemin DonneDossierTraduction() const;

  static kdt::UniChemin DonneCheminDeBaseDonneesCommunes();
  static void MetsRepertoireDonnees(const kdt::UniChemin& repertoire);
  static kdt::UniChemin DonneRepertoireDonnees();
  static kdt::UniChemin RepFichPers(const ContextePerso& contexte);
  // An empty path goes back to the environment's folder.
  static void MetsRepFichPers(const kdt::UniChemin& repertoire);
};
