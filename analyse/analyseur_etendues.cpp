#include "analyse/analyseur_etendues.h"

#include <algorithm>

#include "analyse/analyseur.h"
#include "analyse/sarbre.h"

namespace {

template <class Entree, class Test>
SArbre* TrouveDansOrdre(const std::vector<Entree>& pris, const std::vector<Entree>& nonPris, std::size_t premierNonPris,
                        const Test& test, bool seulementNonPris) {
  if (!seulementNonPris)
    for (const Entree& e : pris)
      if (test(e)) return e.arbre;
  for (std::size_t i = premierNonPris; i < nonPris.size(); ++i)
    if (test(nonPris[i])) return nonPris[i].arbre;
  return nullptr;
}

}  // namespace

void EtenduesAnalyse::Ordre::Ajoute(const Entree& entree) {
  // Within one span, Analyseur::ArbreAvant comes down to the weight (equal
  // lengths): after the trees of the same weight. The list is sorted: a tree
  // no heavier than the last one goes last, with no search.
  if (nonPris.size() == premierNonPris || nonPris.back().arbre->poids >= entree.arbre->poids) {
    nonPris.push_back(entree);
    return;
  }
  nonPris.insert(std::upper_bound(nonPris.begin() + static_cast<std::ptrdiff_t>(premierNonPris), nonPris.end(), entree,
                                  [](const Entree& a, const Entree& b) { return a.arbre->poids > b.arbre->poids; }),
                 entree);
}

bool EtenduesAnalyse::Ordre::NotePris(SArbre* arbre) {
  const auto estArbre = [arbre](const Entree& e) { return e.arbre == arbre; };
  // The tree taken is most often the first one not taken.
  if (premierNonPris < nonPris.size() && nonPris[premierNonPris].arbre == arbre) {
    pris.push_back(nonPris[premierNonPris++]);
    return true;
  }
  auto i = std::find_if(nonPris.begin() + static_cast<std::ptrdiff_t>(premierNonPris), nonPris.end(), estArbre);
  if (i == nonPris.end()) return false;
  pris.push_back(*i);
  nonPris.erase(i);
  return true;
}

void EtenduesAnalyse::Ordre::Vide() {
  if (pris.capacity() > kListeGardee) std::vector<Entree>().swap(pris);
  if (nonPris.capacity() > kListeGardee) std::vector<Entree>().swap(nonPris);
  pris.clear();
  nonPris.clear();
  premierNonPris = 0;
}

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

EtenduesAnalyse::Entree EtenduesAnalyse::Decris(SArbre* arbre) {
  SArbre* gauche = arbre->DonnePremierDependantGauche();
  SArbre* droite = arbre->DonneDernierDependantDroite();
  return {arbre, gauche ? gauche->numero : kAucun, droite ? droite->numero : kAucun};
}

void EtenduesAnalyse::NotePris(SArbre* arbre) {
  Etendue& e = parDebut_[static_cast<std::size_t>(arbre->DonneDebut())][static_cast<std::size_t>(arbre->DonneFin())];
  // A tree taken that was never entered is listed as taken all the same.
  if (!e.tous.NotePris(arbre)) e.tous.pris.push_back(Decris(arbre));
  if (Ordre* duMot = e.DonneDuMot(arbre->mot))
    if (!duMot->NotePris(arbre)) duMot->pris.push_back(Decris(arbre));
}

void EtenduesAnalyse::Vide(int dernier) {
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(dernier, 0)), parDebut_.size());
  for (std::size_t p = 0; p < n; ++p)
    for (Etendue& e : parDebut_[p]) {
      e.tous.Vide();
      for (std::size_t i = 0; i < e.nbMots; ++i) e.mots[i].arbres.Vide();
      e.nbMots = 0;
    }
}

const EtenduesAnalyse::Etendue* EtenduesAnalyse::DonneEtendue(int debut, int fin) const {
  if (debut < 0 || static_cast<std::size_t>(debut) >= parDebut_.size() || fin < debut) return nullptr;
  const std::vector<Etendue>& l = parDebut_[static_cast<std::size_t>(debut)];
  return static_cast<std::size_t>(fin) < l.size() ? &l[static_cast<std::size_t>(fin)] : nullptr;
}

SArbre* EtenduesAnalyse::Trouve(int debut, int fin, const std::function<bool(SArbre*)>& test,
                                bool seulementNonPris) const {
  const Etendue* e = DonneEtendue(debut, fin);
  if (!e) return nullptr;
  return TrouveDansOrdre(
      e->tous.pris, e->tous.nonPris, e->tous.premierNonPris, [&test](const Entree& x) { return test(x.arbre); },
      seulementNonPris);
}

SArbre* EtenduesAnalyse::TrouveDuMot(int debut, int fin, const Mot* mot, const Dependant* dependant, TestArbre test,
                                     const void* donnees, bool seulementNonPris) const {
  const Etendue* e = DonneEtendue(debut, fin);
  if (!e) return nullptr;
  const Ordre* o = mot ? e->DonneDuMot(mot) : &e->tous;
  if (!o) return nullptr;
  if (!dependant)
    return TrouveDansOrdre(
        o->pris, o->nonPris, o->premierNonPris, [test, donnees](const Entree& x) { return test(x.arbre, donnees); },
        seulementNonPris);
  const Dependant d = *dependant;
  return TrouveDansOrdre(
      o->pris, o->nonPris, o->premierNonPris,
      [d, test, donnees](const Entree& x) {
        return (d.enPremier ? x.gauche : x.droite) == d.numero && test(x.arbre, donnees);
      },
      seulementNonPris);
}

// ---- The parser's searches by span --------------------------------------------------------------

SArbre* Analyseur::TrouveArbreEntre(int debut, int fin, const std::function<bool(SArbre*)>& predicat,
                                    bool seulementNonPris) const {
  return parEtendue_->Trouve(debut, fin, predicat, seulementNonPris);
}
