/*
 * Decides which of two dictionary forms is displayed first. The common ordering of the base class
 * decides unless it returns 0; then differing spellings are collated, and only identical spellings
 * fall back on a text made of category and inflection numbers.
 */
#include "dico/formes/compare_forme_francais.h"

#include <string>

#include "dico/formes/info_forme_dico_francais.h"

namespace rdico {

CompareInfoFormeDicoFrancais::CompareInfoFormeDicoFrancais(const ContextePerso* contexte, const kdt::ChaineN& texte,
                                                           const OptionsRechercheDico& options)
    : CompareInfoFormeDico(contexte, texte, options, false) {
  MetsCategorieFavorisee(options.Active(FavoriseVerbe) ? 151 : 0);
  if (texte.TerminePar(kdt::ChaineN("!"))) MetsCategorieFavorisee(1);
}

std::shared_ptr<CompareInfoFormeDico> CompareInfoFormeDicoFrancais::Clone() const {
  return std::make_shared<CompareInfoFormeDicoFrancais>(*this);
}

kdt::ChaineN DescriptionPourTri(const InfoFormeDicoFrancais& f, const ContextePerso*) {
  // Category, then the inflections: forms of one spelling sort by word kind.
  std::string t = std::to_string(f.InfoMot->NoCateg);
  for (std::size_t i = 0; i < f.NbFlexions(); ++i) t += " " + std::to_string(f.NosFlexions[i].NoFlexion);
  return kdt::ChaineN(t);
}

bool CompareInfoFormeDicoFrancais::Compare(const InfoFormeDico& p, const InfoFormeDico& q) const {
  // The signs differ: a positive common result puts `p` first, a negative collation result does.
  if (int c = CompareCommun(p, q)) return c > 0;
  if (!(p.DonneForme() == q.DonneForme())) return tri_.Compare(p.DonneForme(), q.DonneForme()) < 0;
  auto* fp = dynamic_cast<const InfoFormeDicoFrancais*>(&p);
  auto* fq = dynamic_cast<const InfoFormeDicoFrancais*>(&q);
  // Forms of another type compare false both ways and so count as equivalent.
  if (!fp || !fq) return false;
  return DescriptionPourTri(*fp, Contexte()) < DescriptionPourTri(*fq, Contexte());
}

}  // namespace rdico
