#include "analyse/analyseur_etendues.h"

#include <algorithm>

#include "analyse/analyseur.h"
#include "analyse/sarbre.h"

namespace {

// Within one span, Analyseur::ArbreAvant comes down to the weight: equal
// lengths.
bool AvantDansLEtendue(const SArbre* a, const SArbre* b) { return a->poids > b->poids; }

template <class Test>
SArbre* TrouveDansOrdre(const std::vector<SArbre*>& pris, const std::vector<SArbre*>& nonPris,
                        std::size_t premierNonPris, const Test& test, bool seulementNonPris) {
  if (!seulementNonPris)
    for (SArbre* t : pris)
      if (test(t)) return t;
  for (std::size_t i = premierNonPris; i < nonPris.size(); ++i)
    if (test(nonPris[i])) return nonPris[i];
  return nullptr;
}

}  // namespace

void EtenduesAnalyse::Ordre::Ajoute(SArbre* arbre) {
  nonPris.insert(std::upper_bound(nonPris.begin() + static_cast<std::ptrdiff_t>(premierNonPris), nonPris.end(), arbre,
                                  AvantDansLEtendue),
                 arbre);
}

void EtenduesAnalyse::Ordre::NotePris(SArbre* arbre) {
  // The tree taken is most often the first one not taken.
  if (premierNonPris < nonPris.size() && nonPris[premierNonPris] == arbre) {
    ++premierNonPris;
  } else {
    auto i = std::find(nonPris.begin() + static_cast<std::ptrdiff_t>(premierNonPris), nonPris.end(), arbre);
    if (i != nonPris.end()) nonPris.erase(i);
  }
  pris.push_back(arbre);
}

void EtenduesAnalyse::Ordre::Vide() {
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
  e.tous.Ajoute(arbre);
  Ordre* duMot = e.DonneDuMot(arbre->mot);
  if (!duMot) {
    if (e.nbMots == e.mots.size()) e.mots.emplace_back();
    DuMot& nouveau = e.mots[e.nbMots++];
    nouveau.mot = arbre->mot;
    duMot = &nouveau.arbres;
  }
  duMot->Ajoute(arbre);
}

void EtenduesAnalyse::NotePris(SArbre* arbre) {
  Etendue& e = parDebut_[static_cast<std::size_t>(arbre->DonneDebut())][static_cast<std::size_t>(arbre->DonneFin())];
  e.tous.NotePris(arbre);
  if (Ordre* duMot = e.DonneDuMot(arbre->mot)) duMot->NotePris(arbre);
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
  return e ? TrouveDansOrdre(e->tous.pris, e->tous.nonPris, e->tous.premierNonPris, test, seulementNonPris) : nullptr;
}

SArbre* EtenduesAnalyse::TrouveDuMot(int debut, int fin, const Mot* mot, TestArbre test, const void* donnees,
                                     bool seulementNonPris) const {
  const Etendue* e = DonneEtendue(debut, fin);
  if (!e) return nullptr;
  const Ordre* o = mot ? e->DonneDuMot(mot) : &e->tous;
  if (!o) return nullptr;
  return TrouveDansOrdre(
      o->pris, o->nonPris, o->premierNonPris, [test, donnees](SArbre* t) { return test(t, donnees); },
      seulementNonPris);
}

// ---- The parser's searches by span --------------------------------------------------------------

SArbre* Analyseur::TrouveArbreEntre(int debut, int fin, const std::function<bool(SArbre*)>& predicat,
                                    bool seulementNonPris) const {
  return parEtendue_->Trouve(debut, fin, predicat, seulementNonPris);
}
