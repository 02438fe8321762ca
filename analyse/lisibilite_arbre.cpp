// The readability record of a retained tree.
#include <algorithm>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "verbule/lisibilite.h"

namespace {

// The words of the tree (internal links passed over), each once.
void CollecteMotsLisibilite(const SArbre* n, std::vector<const Mot*>& mots, int profondeur) {
  // Nodes deeper than kMaxPositionsAnalyse are dropped without any signal, which bounds the
  // recursion.
  if (!n || profondeur > kMaxPositionsAnalyse) return;
  for (int i = 0; i < n->nbLiens && n->liens; ++i)
    if (!(n->liens[i].indicateurs & kLienInterne)) CollecteMotsLisibilite(n->liens[i].dependant, mots, profondeur + 1);
  // Dependants go in before their head. Identity is the Mot pointer, so two readings with the same
  // text both count.
  if (n->mot && std::find(mots.begin(), mots.end(), n->mot) == mots.end()) mots.push_back(n->mot);
}

}  // namespace

void SArbre::CalculeDonneesLisibilite(DonneesPourLisibilite& donnees) const {
  std::vector<const Mot*> mots;
  CollecteMotsLisibilite(this, mots, 0);
  // Collection order follows the links, so the words are put back in text order; words with the
  // same start keep their collection order.
  std::stable_sort(mots.begin(), mots.end(),
                   [](const Mot* a, const Mot* b) { return a->DonneDebut() < b->DonneDebut(); });
  for (const Mot* m : mots) {
    if (EstCategorieSigne(m->DonneCategorie()) || m->EstDrapeauEtat1()) continue;
    const bool nomPropre = m->EstCategorie(68, false);
    const InfoFormeLexie forme = m->DonneInfoForme();
    donnees.CalculeDonneesIndicesClassiques(m->DonneChaine(), forme.get(), nomPropre);
    // A proper noun feeds the classic indices but gives no rank, so Rangs can hold fewer entries
    // than words counted.
    if (nomPropre) continue;
    const std::int32_t rang = m->DonneRangForme(false);
    if (rang > 0) donnees.Rangs.push_back(static_cast<std::uint8_t>(rang & 0xFF));
  }
  donnees.Rangs.shrink_to_fit();
}
