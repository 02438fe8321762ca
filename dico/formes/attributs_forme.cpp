// Texts of a form's attributes, through the readings of attribute values.
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/lectures_valeurs.h"

namespace rdico {

// An absent attribute gives a default ChaineN and `drapeau` is not written here; a found value is
// turned into text starting from an empty working string.
kdt::ChaineN InfoFormeDicoFrancais::DonneChaineAttribut(const ContextePerso* contexte, std::uint16_t code, int sorte,
                                                        bool minusculePremiere, bool* drapeau, bool liens,
                                                        bool graphieSelonReglages) {
  ValeurTrait v;
  if (!TrouveAttribut(code, &v)) return kdt::ChaineN();
  kdt::ChaineN texte;
  return DonneChaineValeurAttribut(texte, contexte, v, code, sorte, minusculePremiere, drapeau, liens,
                                   graphieSelonReglages);
}

// Both outputs are reset before the lookup, so that a missing attribute leaves an empty text and a
// default construction, not the caller's old values.
void InfoFormeDicoFrancais::DonneCodesAttribut(std::uint16_t code, kdt::ChaineN& texte,
                                               ConstructionValeurTrait& construction) {
  texte = kdt::ChaineN("");
  construction = ConstructionValeurTrait{};
  ValeurTrait v;
  if (TrouveAttribut(code, &v)) v.DonneConstruction(code, texte, construction);
}

// Appends without clearing `textes`, so calls for several codes can gather in one list; an absent
// attribute adds nothing.
void InfoFormeDicoFrancais::DonneChainesAttribut(std::uint16_t code, std::vector<kdt::ChaineN>& textes, bool brut,
                                                 bool* drapeau) {
  ValeurTrait v;
  if (!TrouveAttribut(code, &v)) return;
  ListeItemsValeurTrait items;
  v.DonneItems(code, items, brut, drapeau);
  for (ItemValeurTrait& i : items) textes.push_back(std::move(i.Texte));
}

}  // namespace rdico
