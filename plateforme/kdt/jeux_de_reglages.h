// Settings sets of the core library: elements that give one setting a value,
// fixed or computed when the set is applied, the conditions they test, their
// text form, and the appliers.
//
// Elements hold plain pointers to settings they do not own; the settings must
// outlive them. Copies of an element share nothing but those settings.
// Applying a set changes its settings: one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/reglages.h"

namespace jeux_de_reglages {

// None (the empty value), a text, an integer or a boolean.
class ValeurAbstraite {
 public:
  using Variante = std::variant<std::monostate, kdt::UniChaine, std::int32_t, bool>;

  ValeurAbstraite() = default;
  ValeurAbstraite(bool v) : valeur_(v) {}          // NOLINT: implicit, as in the sets
  ValeurAbstraite(std::int32_t v) : valeur_(v) {}  // NOLINT
  explicit ValeurAbstraite(kdt::UniChaine v) : valeur_(std::move(v)) {}
  explicit ValeurAbstraite(Variante v) : valeur_(std::move(v)) {}

  const Variante& operator()() const { return valeur_; }
  bool EstVide() const { return std::holds_alternative<std::monostate>(valeur_); }
  bool operator==(const ValeurAbstraite&) const = default;

 private:
  Variante valeur_;
};

// Whether a setting's current value equals a value (an empty value equals nothing).
struct sEstEgal {
  const Reglage* reglage = nullptr;
  ValeurAbstraite valeur;
  bool operator()() const;
};
sEstEgal EstEgal(const Reglage* reglage, ValeurAbstraite valeur);

// Whether a setting's integer value has a bit of the mask (false for no setting).
struct sEtBinaire {
  const Reglage* reglage = nullptr;
  std::int32_t masque = 0;
  bool operator()() const;
};
sEtBinaire EtBinaire(const Reglage* reglage, std::int32_t masque);

// Text forms. A key is written quoted ("IdReglage(m, p, i)" for a setting
// without key); a value as its text and a line feed, the empty value as
// nothing; a condition as a block "{ … }," of labelled lines.
void SerialiseCleReglage(std::ostream& sortie, const Reglage* reglage);
void SerialiseElement(std::ostream& sortie, const ValeurAbstraite& valeur);
void SerialiseElement(std::ostream& sortie, const sEstEgal& condition);
void SerialiseElement(std::ostream& sortie, const sEtBinaire& condition);

class ElementJeuDeReglagesVirtuel {
 public:
  virtual ~ElementJeuDeReglagesVirtuel() = default;
  virtual ValeurAbstraite DonneExpression() const = 0;
  virtual Reglage* DonneReglage() const = 0;
};

// One element: a setting, a value function and a text function.
class ElementJeuDeReglages : public ElementJeuDeReglagesVirtuel {
 public:
  using FonctionValeur = std::function<ValeurAbstraite()>;
  using FonctionTexte = std::function<std::string()>;

  ElementJeuDeReglages(Reglage* reglage, std::int32_t valeur);
  ElementJeuDeReglages(Reglage* reglage, bool valeur);
  ElementJeuDeReglages(Reglage* reglage, FonctionValeur valeur, FonctionTexte texte);

  ValeurAbstraite DonneExpression() const override { return valeur_ ? valeur_() : ValeurAbstraite(); }
  Reglage* DonneReglage() const override { return reglage_; }
  // The element as text: the key, ": ", then the value or the expression.
  std::string DonneTexte() const { return texte_ ? texte_() : std::string(); }

 private:
  Reglage* reglage_;
  FonctionValeur valeur_;
  FonctionTexte texte_;
};

using JeuDeReglages = std::vector<ElementJeuDeReglages>;
using EnsembleJeuxDeReglages = std::vector<std::pair<IdPanneauReglages, JeuDeReglages>>;

// Every element's setting, in list order, takes the element's value as it is
// evaluated then: a boolean or an integer through MetsValeur; the empty value
// (and a text) leaves the setting as it is.
void AppliqueJeuDeReglages(const JeuDeReglages& jeu);
void AppliqueEnsembleJeuDeReglages(const EnsembleJeuxDeReglages& ensemble);

}  // namespace jeux_de_reglages
