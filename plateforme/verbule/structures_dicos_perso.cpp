/*
 * Holds what is declared for each language number and answers null, or an empty list, for what was
 * not. The number AjoutPanneau returns is an index into the panel list, which
 * PanneauFlexionsSelonSorte turns back into a panel. Lookups other than InfoCategPourNo hand out
 * pointers or references into the object's own storage, so declarations should be finished before
 * readers keep them.
 */
#include "verbule/structures_dicos_perso.h"

#include "verbule/contexte_perso.h"
#include "verbule/localisation.h"

namespace rdico {

kdt::ChaineN Localiser(const ContextePerso* contexte, const ChaineLocalisable& libelle) {
  // A label without a domain is plain text, shown as it is in whatever language.
  if (libelle.domaine.empty()) return kdt::ChaineN(libelle.texte);
  return Localisation::Traduis(contexte ? contexte->LangueInterface() : std::string("fr"), libelle.domaine,
                               libelle.texte);
}

kdt::ChaineN CategDicoPerso::DonneLibelle(const ContextePerso* contexte, std::uint32_t style, bool,
                                          std::uint8_t) const {
  // Bit value 4 is tested alone: style 6 abbreviates, style 3 gives the full label.
  return Localiser(contexte, (style & 4) ? abreviation_ : libelle_);
}

// Starts with one empty panel so that the default sort 0 is a valid index; the first panel added
// therefore gets 1.
StructuresDicosPerso::StructuresDicosPerso() : panneaux_(1) {}

StructuresDicosPerso& StructuresDicosPerso::Partage() {
  static StructuresDicosPerso partage;
  return partage;
}

std::uint8_t StructuresDicosPerso::AjoutPanneau(const PanneauFlexions& panneau) {
  // Growing the vector may move the panels, which invalidates pointers obtained earlier.
  panneaux_.push_back(panneau);
  return static_cast<std::uint8_t>(panneaux_.size() - 1);
}

void StructuresDicosPerso::AjoutCategDicoPerso(int langue, std::shared_ptr<CategDicoPerso> categ) {
  auto& liste = categories_[langue];
  for (auto& c : liste)
    if (c->No() == categ->No()) {
      // A category declared again under the same number takes the old one's place, keeping the
      // declaration order; holders of the old shared pointer keep it alive.
      c = std::move(categ);
      return;
    }
  liste.push_back(std::move(categ));
}

std::shared_ptr<CategDicoPerso> StructuresDicosPerso::InfoCategPourNo(int langue, std::uint32_t categ) const {
  const auto it = categories_.find(langue);
  if (it == categories_.end()) return nullptr;
  for (const auto& c : it->second)
    if (c->No() == categ) return c;
  return nullptr;
}

const PanneauFlexions* StructuresDicosPerso::PanneauFlexionsSelonSorte(std::uint8_t sorte) const {
  return sorte < panneaux_.size() ? &panneaux_[sorte] : nullptr;
}

const ChaineLocalisable* StructuresDicosPerso::LibelleLangue(int langue) const {
  const auto it = langues_.find(langue);
  return it == langues_.end() ? nullptr : &it->second;
}

const ListeAttributsDicoPerso* StructuresDicosPerso::AttributsLangue(int langue) const {
  const auto it = attributsLangues_.find(langue);
  return it == attributsLangues_.end() ? nullptr : &it->second;
}

const ListeAttributsDicoPerso* StructuresDicosPerso::AttributsCategorie(int langue, std::uint32_t categ) const {
  const auto it = attributsCategories_.find({langue, categ});
  return it == attributsCategories_.end() ? nullptr : &it->second;
}

const std::vector<std::shared_ptr<CategDicoPerso>>& StructuresDicosPerso::Categories(int langue) const {
  // The result is a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<std::shared_ptr<CategDicoPerso>> kAucune;
  const auto it = categories_.find(langue);
  return it == categories_.end() ? kAucune : it->second;
}

}  // namespace rdico
