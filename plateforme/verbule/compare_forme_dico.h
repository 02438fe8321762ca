// The framework's ordering of dictionary forms for display: the base that
// each language's comparison derives from, and the query record it is built
// from.
//
// A comparison is built per query and then only read: several threads may
// compare with one object at once.
#pragma once

#include <memory>

#include "kdt/chaine.h"
#include "verbule/recherche_dico.h"

class ContextePerso;

// A dictionary query as the framework hands it to the module's factories.
struct ParametresTriInfoFormeDico {
  kdt::ChaineN Texte;
  rdico::OptionsRechercheDico Options;
};

namespace rdico {

class CompareInfoFormeDico {
 public:
  CompareInfoFormeDico(const ContextePerso* contexte, kdt::ChaineN texte, OptionsRechercheDico options, bool drapeau)
      : contexte_(contexte), texte_(std::move(texte)), options_(std::move(options)), drapeau_(drapeau) {}
  virtual ~CompareInfoFormeDico() = default;
  virtual std::shared_ptr<CompareInfoFormeDico> Clone() const = 0;
  // True when `p` sorts before `q`.
  virtual bool Compare(const InfoFormeDico& p, const InfoFormeDico& q) const = 0;

  // The ordering shared by the languages: above 0 when `p` sorts before `q`,
  // below 0 after, 0 undecided. A form of the favoured category (when one is
  // set) comes first, then the form found with fewer errors.
  int CompareCommun(const InfoFormeDico& p, const InfoFormeDico& q) const;

  std::uint16_t CategorieFavorisee() const { return categorieFavorisee_; }
  void MetsCategorieFavorisee(std::uint16_t categorie) { categorieFavorisee_ = categorie; }
  const ContextePerso* Contexte() const { return contexte_; }
  const kdt::ChaineN& Texte() const { return texte_; }
  const OptionsRechercheDico& Options() const { return options_; }
  bool Drapeau() const { return drapeau_; }

 private:
  const ContextePerso* contexte_;
  kdt::ChaineN texte_;
  OptionsRechercheDico options_;
  bool drapeau_;
  std::uint16_t categorieFavorisee_ = 0;
};

}  // namespace rdico
