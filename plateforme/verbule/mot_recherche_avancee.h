// The framework's result word of the advanced search (stand-in): the display
// data of one form found by an advanced search, filled by
// RemplisMotRechercheAvancee from the form, asking the language's subclass
// what depends on the language; and the results object whose filter values
// the filling reads.
//
// A result word belongs to its holder (shared pointer or the caller of
// Clone) and is filled by one thread; afterwards any thread may read it.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/recherche_dico.h"

class ContextePerso;

// Keys of the dynamic values of a result word.
enum eTypeIdentValDynamique : int { kValDynDomaines = 0, kValDynNiveauxDeLangue = 1, kValDynRectification = 3 };

// (value code as text, label) pairs.
using PairesTextesRechAvancee = std::vector<std::pair<kdt::ChaineN, kdt::ChaineN>>;

struct ValeurDynamiqueRechAvancee {
  PairesTextesRechAvancee Valeurs;
};

// The filter values offered for one criterion: (label, second text).
struct FiltreRechercheAvancee {
  PairesTextesRechAvancee Valeurs;
};

class ResultatsRechercheAvanceePriveeCommun {
 public:
  // The filter record of a criterion number, created empty on first access.
  FiltreRechercheAvancee& Filtre(int critere) { return filtres_[critere]; }
  kdt::ChaineN ChaineTraduiteNonRectifiee() const { return kdt::ChaineN("non rectifiée"); }

 private:
  std::map<int, FiltreRechercheAvancee> filtres_;
};

// The label under which the framework lists a class of the domain
// enumeration (its number in decimal).
kdt::ChaineN EtiquetteClasseDomaine(std::uint32_t classe);

class MotRechercheAvanceeImpl {
 public:
  // Flags of the word: 1 demonym, 5 not the canonical form, 7 summarised as
  // a verb (set by the framework).
  static constexpr std::uint16_t kGentile = 1u << 1, kNonCanonique = 1u << 5, kResumeVerbe = 1u << 7;

  virtual ~MotRechercheAvanceeImpl() = default;
  virtual MotRechercheAvanceeImpl* Clone() const = 0;
  virtual kdt::ChaineN DonneCategorieAffichee() const = 0;
  virtual void RemplisDomaines(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                               ResultatsRechercheAvanceePriveeCommun& resultats) = 0;
  virtual void RemplisNiveauxDeLangue(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                                      ResultatsRechercheAvanceePriveeCommun& resultats) = 0;
  virtual bool AppliqueGraphieRectifiee(const ContextePerso& contexte, const kdt::ChaineN& texte,
                                        kdt::ChaineN& sortie) const = 0;
  virtual std::uint8_t ResumeFlexionsVerbe(const rdico::ListeFlexions& flexions) const = 0;
  virtual bool EstPluriel(const rdico::InfoFormeDico& forme) const = 0;
  virtual bool EstSingulier(const rdico::InfoFormeDico& forme) const = 0;
  virtual bool EstInvariable(const rdico::InfoFormeDico& forme) const = 0;
  virtual bool EstMasculin(const rdico::InfoFormeDico& forme) const = 0;
  virtual bool EstFeminin(const rdico::InfoFormeDico& forme) const = 0;
  virtual bool EstEpicene(const rdico::InfoFormeDico& forme) const = 0;
  virtual void RemplisRectifications(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                                     ResultatsRechercheAvanceePriveeCommun& resultats) = 0;
  virtual void CompleteDepuisForme(rdico::InfoFormeDico& forme) = 0;
  virtual std::uint32_t DonneClasseCategorie(const rdico::InfoFormeDico& forme) const = 0;
  virtual std::uint32_t DonneNbEtymologies(const rdico::InfoFormeDico& forme) const = 0;

  // The framework's filling: spelling and category from the form, then the
  // language's completions, domains, language levels and rectifications.
  void RemplisMotRechercheAvancee(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                                  ResultatsRechercheAvanceePriveeCommun& resultats);

  int Categ() const { return categ_; }
  void MetsCateg(int c) { categ_ = c; }
  const kdt::ChaineN& Forme() const { return forme_; }
  kdt::ChaineN& Forme() { return forme_; }
  std::uint16_t Drapeaux() const { return drapeaux_; }
  void MetsDrapeau(std::uint16_t masque, bool oui) { drapeaux_ = oui ? drapeaux_ | masque : drapeaux_ & ~masque; }
  bool Gentile() const { return drapeaux_ & kGentile; }
  const std::map<int, ValeurDynamiqueRechAvancee>& ValeursDynamiques() const { return valeursDynamiques_; }
  void MetsValeurDynamique(int cle, ValeurDynamiqueRechAvancee v) { valeursDynamiques_[cle] = std::move(v); }
  bool PossedeValDyn(int cle) const { return valeursDynamiques_.count(cle) != 0; }
  // The neutral language level's label.
  static kdt::ChaineN ChaineTraduiteNeutreNiveauDeLangue() { return kdt::ChaineN("neutre"); }

 protected:
  // Copies this word's base data into `vers`.
  void CloneImpl(MotRechercheAvanceeImpl& vers) const;

 private:
  int categ_ = 0;
  kdt::ChaineN forme_;
  std::uint16_t drapeaux_ = 0;
  std::map<int, ValeurDynamiqueRechAvancee> valeursDynamiques_;
};
