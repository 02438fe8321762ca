// The French ordering of dictionary forms for display: the framework's
// common ordering, then the spellings under the French-Canadian collation,
// then the forms' short descriptions.
//
// Built per query; read-only afterwards (any thread may compare with it).
#pragma once

#include <memory>

#include "kdt/tri_chaine.h"
#include "verbule/compare_forme_dico.h"

namespace rdico {

class InfoFormeDicoFrancais;

class CompareInfoFormeDicoFrancais : public CompareInfoFormeDico {
 public:
  // Favours verbs (151) with the option FavoriseVerbe, interjections (1) when
  // the query ends with "!".
  CompareInfoFormeDicoFrancais(const ContextePerso* contexte, const kdt::ChaineN& texte,
                               const OptionsRechercheDico& options);
  CompareInfoFormeDicoFrancais(const ContextePerso* contexte, const ParametresTriInfoFormeDico& requete)
      : CompareInfoFormeDicoFrancais(contexte, requete.Texte, requete.Options) {}

  std::shared_ptr<CompareInfoFormeDico> Clone() const override;
  bool Compare(const InfoFormeDico& p, const InfoFormeDico& q) const override;

 private:
  kdt::TriChaineNLocale tri_{kdt::kfr_CA};
};

// The short text that orders two forms of one spelling.
kdt::ChaineN DescriptionPourTri(const InfoFormeDicoFrancais& forme, const ContextePerso* contexte);

}  // namespace rdico
