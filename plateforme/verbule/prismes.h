// The framework's revision filters (prisms): the filter record `Filtre` that
// a language module builds for each of its prisms, the look-up of a filter by
// identifier (FiltrePourId) and the prism tree `ArborescencePrisme` that the
// framework lets the module fill.
//
// A module declares its rows once (DeclareFiltresModule, during its static
// initialisation); the rows are constant and live as long as the library,
// so any thread may read them and keep their addresses. A tree belongs to
// whoever creates it; it is not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "kdt/chaine_localisable.h"
#include "verbule/identifiants.h"

// How the framework classifies a filter (their values are the module's table's).
enum class typFiltresCommunsExpl : std::uint32_t {};
enum class eTypePrefsLing : std::uint32_t {};
enum class eCouleurFiltre : std::uint8_t {};

// One filter of a module: built once, never changed.
class Filtre {
 public:
  // `premiereLigne`: the address of row 0 of the module's table, through which
  // a row reaches the row of its parent.
  Filtre(IdPrisme id, ChaineLocalisable libelle, ChaineLocalisable libelleSecondaire, IdPrisme parent,
         IdArticle article, typFiltresCommunsExpl typeCommun, eTypePrefsLing typePrefs, eCouleurFiltre couleur,
         std::uint64_t masque, IdPrisme associe, const Filtre* premiereLigne);

  IdPrisme DonneId() const { return id_; }
  const ChaineLocalisable& DonneLibelle() const { return libelle_; }
  const ChaineLocalisable& DonneLibelleSecondaire() const { return libelleSecondaire_; }
  IdPrisme DonneParent() const { return parent_; }
  IdArticle DonneArticle() const { return article_; }
  typFiltresCommunsExpl DonneTypeCommun() const { return typeCommun_; }
  eTypePrefsLing DonneTypePrefs() const { return typePrefs_; }
  eCouleurFiltre DonneCouleur() const { return couleur_; }
  std::uint64_t DonneMasque() const { return masque_; }
  IdPrisme DonneAssocie() const { return associe_; }
  // The row of the parent when the parent is a prism of the same module, else null.
  const Filtre* DonneFiltreParent() const;

  // A row without label stays out of the tree.
  bool EstInvisible() const { return libelle_.EstVide(); }
  // The revision view negates no filter here.
  bool EstNie() const { return false; }
  // The errors that the view counts as serious: mask bit 36.
  bool EstErreurGrave() const { return (masque_ & kMasqueErreurGrave) != 0; }
  // True when `ancetre` is a parent of the row, at any depth (framework
  // prisms end the walk: they are tested but not climbed).
  bool DescendantDe(IdPrisme ancetre) const;

  static constexpr std::uint64_t kMasqueErreurGrave = 0x1000000000ull;

 private:
  IdPrisme id_;
  ChaineLocalisable libelle_;
  ChaineLocalisable libelleSecondaire_;
  IdPrisme parent_;
  IdArticle article_;
  typFiltresCommunsExpl typeCommun_;
  eTypePrefsLing typePrefs_;
  eCouleurFiltre couleur_;
  std::uint64_t masque_;
  IdPrisme associe_;
  const Filtre* premiereLigne_;
};

// Declares the module's rows: row n has the identifier of the module's prism n.
void DeclareFiltresModule(const Filtre* lignes, std::size_t nombre);
// The filter of a module prism; null for a framework prism, no prism, or a
// number beyond the declared rows.
const Filtre* FiltrePourId(IdPrisme id);

// The prism tree of the revision view: each prism under one parent, the
// children of a parent in order. A new tree holds the framework's prisms:
// under the root (the empty identifier) framework prisms 22 and 15, under 22
// framework prisms 23 to 26.
class ArborescencePrisme {
 public:
  ArborescencePrisme();

  // Hangs `enfant` last under `parent` (a parent not yet in the tree is hung
  // under the root first); a prism already in the tree stays where it is.
  void AjouteRelation(IdPrisme parent, IdPrisme enfant);
  // Moves `enfant` just before its sibling `frere`; nothing when they are not
  // children of one parent.
  void DeplaceEnfantAvant(IdPrisme enfant, IdPrisme frere);

  bool Contient(IdPrisme id) const { return parents_.count(id) != 0; }
  // The parent of a prism of the tree (the empty identifier for the root's children).
  IdPrisme DonneParent(IdPrisme id) const;
  // The children of `parent` in order (empty when it has none).
  const std::vector<IdPrisme>& DonneEnfants(IdPrisme parent) const;

  // The prism the view shows first.
  IdPrisme prismeInitial;

 private:
  std::map<IdPrisme, IdPrisme> parents_;
  std::map<IdPrisme, std::vector<IdPrisme>> enfants_;
};
