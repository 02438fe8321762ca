/*
 * Holds two separate mechanisms: the look-up of a module's filter rows by prism number, and an
 * ordered prism tree. Both row look-ups add a prism number to the address of row 0, so the rows
 * must form one contiguous array in prism order. The tree keeps two maps that must agree, child to
 * parent and parent to ordered children.
 */
#include "verbule/prismes.h"

#include <algorithm>
#include <utility>

namespace {
const Filtre* gLignesModule = nullptr;
std::size_t gNombreLignesModule = 0;
}  // namespace

Filtre::Filtre(IdPrisme id, ChaineLocalisable libelle, ChaineLocalisable libelleSecondaire, IdPrisme parent,
               IdArticle article, typFiltresCommunsExpl typeCommun, eTypePrefsLing typePrefs, eCouleurFiltre couleur,
               std::uint64_t masque, IdPrisme associe, const Filtre* premiereLigne)
    : id_(id),
      libelle_(std::move(libelle)),
      libelleSecondaire_(std::move(libelleSecondaire)),
      parent_(parent),
      article_(article),
      typeCommun_(typeCommun),
      typePrefs_(typePrefs),
      couleur_(couleur),
      masque_(masque),
      associe_(associe),
      premiereLigne_(premiereLigne) {}

const Filtre* Filtre::DonneFiltreParent() const {
  // Accepting only a parent numbered below its row makes every climb go down in number, so the
  // loop of DescendantDe ends whatever the table holds.
  if (!parent_.EstDuModule() || !premiereLigne_ || parent_.Numero() >= id_.Numero()) return nullptr;
  return premiereLigne_ + parent_.Numero();
}

bool Filtre::DescendantDe(IdPrisme ancetre) const {
  for (const Filtre* f = this; f; f = f->DonneFiltreParent())
    if (f->parent_ == ancetre) return true;
  return false;
}

void DeclareFiltresModule(const Filtre* lignes, std::size_t nombre) {
  gLignesModule = lignes;
  gNombreLignesModule = nombre;
}

const Filtre* FiltrePourId(IdPrisme id) {
  if (!id.EstDuModule() || !gLignesModule || id.Numero() >= gNombreLignesModule) return nullptr;
  return gLignesModule + id.Numero();
}

ArborescencePrisme::ArborescencePrisme() {
  AjouteRelation(IdPrisme(), IdPrisme(ePrisme{22}));
  AjouteRelation(IdPrisme(), IdPrisme(ePrisme{15}));
  for (std::uint16_t n = 23; n <= 26; ++n) AjouteRelation(IdPrisme(ePrisme{22}), IdPrisme(ePrisme{n}));
}

void ArborescencePrisme::AjouteRelation(IdPrisme parent, IdPrisme enfant) {
  if (enfant.EstVide() || Contient(enfant)) return;
  if (!parent.EstVide() && !Contient(parent)) AjouteRelation(IdPrisme(), parent);
  parents_[enfant] = parent;
  enfants_[parent].push_back(enfant);
}

void ArborescencePrisme::DeplaceEnfantAvant(IdPrisme enfant, IdPrisme frere) {
  // Contient comes first because operator[] would insert an unknown prism into parents_ and so
  // make it count as present.
  if (enfant == frere || !Contient(enfant) || !Contient(frere) || parents_[enfant] != parents_[frere]) return;
  std::vector<IdPrisme>& liste = enfants_[parents_[enfant]];
  liste.erase(std::find(liste.begin(), liste.end(), enfant));
  // Searched again after the erase, which shifts the positions: moving 26 before 24 in 23, 24, 25,
  // 26 leaves 23, 24, 25, then gives 23, 26, 24, 25.
  liste.insert(std::find(liste.begin(), liste.end(), frere), enfant);
}

IdPrisme ArborescencePrisme::DonneParent(IdPrisme id) const {
  const auto p = parents_.find(id);
  return p == parents_.end() ? IdPrisme() : p->second;
}

const std::vector<IdPrisme>& ArborescencePrisme::DonneEnfants(IdPrisme parent) const {
  static const std::vector<IdPrisme> kAucun;
  const auto e = enfants_.find(parent);
  return e == enfants_.end() ? kAucun : e->second;
}
