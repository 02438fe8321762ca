/*
 * Indexes parse trees by the span they cover, so that a search for a given start and end looks
 * only at the trees lying exactly there. Each span keeps one order of all its trees and one order
 * per `mot`, and both receive the same entries. An order holds the trees still waiting, in groups
 * of decreasing weight, apart from those already taken, which `NotePris` moves to `pris`. Searches
 * return the first match, so the order of entries decides the result. `Vide` empties the spans but
 * keeps much of their storage for the next use.
 */
#include "analyse/analyseur_etendues.h"

#include <algorithm>

#include "analyse/analyseur.h"
#include "analyse/sarbre.h"

// Taken trees are tried first, in the order they were taken, then the waiting ones from the
// heaviest group to the lightest. Starting at `premier` skips entries that were taken from the
// front of a group but still sit in its vector.
template <class Test>
SArbre* EtenduesAnalyse::Ordre::Trouve(const Test& test, bool seulementNonPris) const {
  if (!seulementNonPris)
    for (const Entree& e : pris)
      if (test(e)) return e.arbre;
  for (std::size_t g = 0; g < nbGroupes; ++g) {
    const Groupe& groupe = groupes[g];
    for (std::size_t i = groupe.premier; i < groupe.entrees.size(); ++i)
      if (test(groupe.entrees[i])) return groupe.entrees[i].arbre;
  }
  return nullptr;
}

void EtenduesAnalyse::Ordre::Ajoute(const Entree& entree) {
  // Within one span, Analyseur::ArbreAvant comes down to the weight (equal
  // lengths): after the trees of the same weight. The lightest group is
  // looked at first (most trees go last).
  const std::uint8_t w = entree.arbre->poids;
  std::size_t g = nbGroupes;
  while (g > 0 && groupes[g - 1].poids < w) --g;
  // With groups of weights 5, 3, 1, a tree of weight 3 stops at g = 2 and joins groups[1]; one of
  // weight 4 stops at g = 1 and gets a new group between 5 and 3.
  if (g == 0 || groupes[g - 1].poids != w) {
    // A new group at g: a spare one (its storage kept) moves there.
    if (nbGroupes == groupes.size()) groupes.emplace_back();
    std::rotate(groupes.begin() + static_cast<std::ptrdiff_t>(g),
                groupes.begin() + static_cast<std::ptrdiff_t>(nbGroupes),
                groupes.begin() + static_cast<std::ptrdiff_t>(nbGroupes) + 1);
    ++nbGroupes;
    groupes[g].poids = w;
    groupes[g].premier = 0;
    groupes[g].entrees.clear();
    // Makes g - 1 name the new group, as it already names the matching one when no group was
    // created.
    ++g;
  }
  groupes[g - 1].entrees.push_back(entree);
}

// Moves the emptied group just past the live ones, where `Ajoute` can reuse its storage; the
// others keep their decreasing order.
void EtenduesAnalyse::Ordre::RetireGroupe(std::size_t i) {
  std::rotate(groupes.begin() + static_cast<std::ptrdiff_t>(i), groupes.begin() + static_cast<std::ptrdiff_t>(i) + 1,
              groupes.begin() + static_cast<std::ptrdiff_t>(nbGroupes));
  --nbGroupes;
}

bool EtenduesAnalyse::Ordre::NotePris(SArbre* arbre) {
  // The tree is looked for in the group of its weight first (weights no
  // longer change once entered), most often as that group's first one.
  const auto prends = [&](std::size_t g) {
    Groupe& groupe = groupes[g];
    std::vector<Entree>& e = groupe.entrees;
    if (groupe.premier < e.size() && e[groupe.premier].arbre == arbre) {
      // Taking the first entry only advances `premier`, so nothing is shifted in the vector.
      pris.push_back(e[groupe.premier++]);
    } else {
      auto i = std::find_if(e.begin() + static_cast<std::ptrdiff_t>(groupe.premier), e.end(),
                            [arbre](const Entree& x) { return x.arbre == arbre; });
      if (i == e.end()) return false;
      pris.push_back(*i);
      e.erase(i);
    }
    // This must come last: after the rotation, `groupe` refers to another group's contents. It
    // also keeps every live group non-empty.
    if (groupe.premier == e.size()) RetireGroupe(g);
    return true;
  };
  // `nbGroupes` stands for "no group of this weight". A failed `prends` changes nothing, so the
  // indices remain valid for the search through the other groups.
  std::size_t sien = nbGroupes;
  for (std::size_t g = 0; g < nbGroupes && sien == nbGroupes; ++g)
    if (groupes[g].poids == arbre->poids) sien = g;
  if (sien < nbGroupes && prends(sien)) return true;
  for (std::size_t g = 0; g < nbGroupes; ++g)
    if (g != sien && prends(g)) return true;
  return false;
}

void EtenduesAnalyse::Ordre::Vide() {
  if (pris.capacity() > kListeGardee) std::vector<Entree>().swap(pris);
  pris.clear();
  // The groups keep kListeGardee entries of storage between them, as one list would.
  std::size_t garde = 0;
  // Spare groups are visited too, since they also hold storage. A group that would exceed the
  // shared limit gives up its own, while later, smaller ones may still keep theirs.
  for (Groupe& g : groupes) {
    if (garde + g.entrees.capacity() > kListeGardee) std::vector<Entree>().swap(g.entrees);
    garde += g.entrees.capacity();
    g.entrees.clear();
    g.premier = 0;
  }
  nbGroupes = 0;
}

// Only the first `nbMots` slots are live; those beyond are spares that may still carry an old
// `mot`.
EtenduesAnalyse::Ordre* EtenduesAnalyse::Etendue::DonneDuMot(const Mot* mot) {
  for (std::size_t i = 0; i < nbMots; ++i)
    if (mots[i].mot == mot) return &mots[i].arbres;
  return nullptr;
}

const EtenduesAnalyse::Ordre* EtenduesAnalyse::Etendue::DonneDuMot(const Mot* mot) const {
  for (std::size_t i = 0; i < nbMots; ++i)
    if (mots[i].mot == mot) return &mots[i].arbres;
  return nullptr;
}

EtenduesAnalyse::EtenduesAnalyse(int positions) : parDebut_(static_cast<std::size_t>(std::max(positions, 0))) {}

void EtenduesAnalyse::Ajoute(SArbre* arbre) {
  std::vector<Etendue>& l = parDebut_[static_cast<std::size_t>(arbre->DonneDebut())];
  const auto f = static_cast<std::size_t>(arbre->DonneFin());
  // The inner table is indexed by the end position itself and grows to the furthest end seen for
  // this start.
  if (l.size() <= f) l.resize(f + 1);
  Etendue& e = l[f];
  const Entree entree = Decris(arbre);
  e.tous.Ajoute(entree);
  Ordre* duMot = e.DonneDuMot(arbre->mot);
  if (!duMot) {
    if (e.nbMots == e.mots.size()) e.mots.emplace_back();
    DuMot& nouveau = e.mots[e.nbMots++];
    nouveau.mot = arbre->mot;
    duMot = &nouveau.arbres;
  }
  duMot->Ajoute(entree);
}

// The dependents' numbers are recorded as they are now; a dependent attached to the tree later
// would not show in the entry.
EtenduesAnalyse::Entree EtenduesAnalyse::Decris(SArbre* arbre) {
  SArbre* gauche = arbre->DonnePremierDependantGauche();
  SArbre* droite = arbre->DonneDernierDependantDroite();
  return {arbre, gauche ? gauche->numero : kAucun, droite ? droite->numero : kAucun};
}

// The span must already exist, because the tables are indexed here without being grown. When no
// tree of this `mot` was entered, only the order of all trees records it.
void EtenduesAnalyse::NotePris(SArbre* arbre) {
  Etendue& e = parDebut_[static_cast<std::size_t>(arbre->DonneDebut())][static_cast<std::size_t>(arbre->DonneFin())];
  // A tree taken that was never entered is listed as taken all the same.
  if (!e.tous.NotePris(arbre)) e.tous.pris.push_back(Decris(arbre));
  if (Ordre* duMot = e.DonneDuMot(arbre->mot))
    if (!duMot->NotePris(arbre)) duMot->pris.push_back(Decris(arbre));
}

// Clears the starts from 0 up to but not including `dernier`, capped at the table size.
void EtenduesAnalyse::Vide(int dernier) {
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(dernier, 0)), parDebut_.size());
  for (std::size_t p = 0; p < n; ++p)
    for (Etendue& e : parDebut_[p]) {
      e.tous.Vide();
      // The orders must be emptied before `nbMots` returns to 0, since `Ajoute` reuses a slot
      // without clearing it.
      for (std::size_t i = 0; i < e.nbMots; ++i) e.mots[i].arbres.Vide();
      e.nbMots = 0;
    }
}

const EtenduesAnalyse::Etendue* EtenduesAnalyse::DonneEtendue(int debut, int fin) const {
  // With `debut` not negative, `fin < debut` also rejects a negative end before it is cast to an
  // unsigned index.
  if (debut < 0 || static_cast<std::size_t>(debut) >= parDebut_.size() || fin < debut) return nullptr;
  const std::vector<Etendue>& l = parDebut_[static_cast<std::size_t>(debut)];
  return static_cast<std::size_t>(fin) < l.size() ? &l[static_cast<std::size_t>(fin)] : nullptr;
}

SArbre* EtenduesAnalyse::Trouve(int debut, int fin, const std::function<bool(SArbre*)>& test,
                                bool seulementNonPris) const {
  const Etendue* e = DonneEtendue(debut, fin);
  if (!e) return nullptr;
  return e->tous.Trouve([&test](const Entree& x) { return test(x.arbre); }, seulementNonPris);
}

SArbre* EtenduesAnalyse::TrouveDuMot(int debut, int fin, const Mot* mot, const Dependant* dependant, TestArbre test,
                                     const void* donnees, bool seulementNonPris) const {
  const Etendue* e = DonneEtendue(debut, fin);
  if (!e) return nullptr;
  // A null `mot` widens the search to the whole span rather than selecting trees without one.
  const Ordre* o = mot ? e->DonneDuMot(mot) : &e->tous;
  if (!o) return nullptr;
  if (!dependant)
    return o->Trouve([test, donnees](const Entree& x) { return test(x.arbre, donnees); }, seulementNonPris);
  const Dependant d = *dependant;
  return o->Trouve(
      [d, test, donnees](const Entree& x) {
        // The recorded number is compared before the test runs: with `enPremier` set and number
        // 12, only trees whose first left dependent was number 12 at entry reach `test`.
        return (d.enPremier ? x.gauche : x.droite) == d.numero && test(x.arbre, donnees);
      },
      seulementNonPris);
}

// ---- The parser's searches by span --------------------------------------------------------------

SArbre* Analyseur::TrouveArbreEntre(int debut, int fin, const std::function<bool(SArbre*)>& predicat,
                                    bool seulementNonPris) const {
  return parEtendue_->Trouve(debut, fin, predicat, seulementNonPris);
}
