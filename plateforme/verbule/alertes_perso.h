// The user's personal alerts: the store the framework keeps in the user's
// context, and its two searches (triggers found in a text, alerts on a word).
//
// The store owns its alerts through shared pointers (findings keep their
// own reference). It is filled on one thread; once filled, const use from
// several threads is safe.
#pragma once

#include <memory>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/erreurs.h"

class AlertesPerso {
 public:
  // One trigger found in a text: the alert, the match's position and length
  // (characters) and the replacement text (may be empty).
  struct ResRecherche {
    std::shared_ptr<AlertePerso> alerte;
    int position = 0;
    int longueur = 0;
    kdt::ChaineN remplacement;
  };

  void Ajoute(std::shared_ptr<AlertePerso> alerte);
  bool EstVide() const { return alertes_.empty(); }

  // Every occurrence of a text trigger in the text, ignoring case, that is
  // not inside a longer run of letters or digits; by position, then in the
  // order the alerts were added. `langue` 1 is French (the only one kept);
  // `sorte` 0 takes every kind, another value only that kind.
  std::vector<ResRecherche> DonneAlertesPourTexte(const kdt::ChaineN& texte, int langue, int sorte) const;
  // The word-trigger alerts whose trigger equals the lemma, ignoring case.
  std::vector<std::shared_ptr<AlertePerso>> DonneAlertesPourMot(const kdt::ChaineN& lemme) const;

 private:
  std::vector<std::shared_ptr<AlertePerso>> alertes_;
};
