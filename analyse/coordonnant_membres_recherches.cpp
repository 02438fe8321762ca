// Member searches of a coordination with their other predicate shapes, the
// tests of the first member made current, the last member by predicate, the
// distributed dependant before the first member with its link flag, the
// variation tests and the lexeme texts of the members; the plain node's
// variation tests and lexeme text.
#include "analyse/coordonnant.h"
#include "mots/mot.h"

// ---- Plain node -------------------------------------------------------------------------------------------

bool SArbre::VarieEnGenre() { return mot && mot->VarieEnGenre(); }
bool SArbre::VarieEnNombre() { return mot && mot->VarieEnNombre(); }
bool SArbre::VarieEnPersonne(std::uint8_t p1, std::uint8_t p2) { return mot && mot->VarieEnPersonne(p1, p2); }

kdt::ChaineN& SArbre::DonneChaineLexie(kdt::ChaineN& sortie) {
  if (mot) {
    kdt::ChaineN lexie;
    sortie += mot->DonneChaineDeLexie(lexie);
  }
  return sortie;
}

// A coordination in group view records none; in member view the current
// member's word answers.
bool SArbre::DonneNoeudReference(SArbre** sortie) {
  if (Coordonnant* k = EstCoordination() ? static_cast<Coordonnant*>(this) : nullptr; k && k->EstHorsVisiteMembres())
    return false;
  return mot && mot->DonneNoeudReference(sortie);
}

// ---- Searches over the simple members ------------------------------------------------------------------------

bool Coordonnant::TesteMembres(PredicatCtxArbre p, ContexteAnalyse* c) {
  return IterMembresRec([p, c](SArbre* m) { return p(c, m); });
}
bool Coordonnant::TesteMembres(PredicatArbres p, SArbre* autre) {
  return IterMembresRec([p, autre](SArbre* m) { return p(m, autre); });
}
bool Coordonnant::TesteMembres(PredicatArbreDonnee p, void* donnee) {
  return IterMembresRec([p, donnee](SArbre* m) { return p(m, donnee); });
}

bool Coordonnant::ChercheUnMembre(PredicatCtxArbre p, ContexteAnalyse* c) {
  return !IterMembresRec([p, c](SArbre* m) { return !p(c, m); });
}
bool Coordonnant::ChercheUnMembre(PredicatArbreDrapeau p, bool drapeau) {
  return !IterMembresRec([p, drapeau](SArbre* m) { return !p(m, drapeau); });
}
bool Coordonnant::ChercheUnMembre(PredicatArbreDonnee p, void* donnee) {
  return !IterMembresRec([p, donnee](SArbre* m) { return !p(m, donnee); });
}
bool Coordonnant::ChercheUnMembre(PredicatArbres p, SArbre* autre) {
  return !IterMembresRec([p, autre](SArbre* m) { return !p(m, autre); });
}

// ---- Direct members ---------------------------------------------------------------------------------------------

SArbre* Coordonnant::TrouveUnMembre(PredicatArbreDonnee p, void* donnee) {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && p(liens[i].dependant, donnee)) return liens[i].dependant;
  return nullptr;
}

SArbre* Coordonnant::TrouveDernierMembreSelon(PredicatCtxArbre p, ContexteAnalyse* c) {
  for (int i = nbLiens - 1; i >= 0; --i)
    if (liens[i].relation == 2 && p(c, liens[i].dependant)) return liens[i].dependant;
  return nullptr;
}

// ---- The first member made current --------------------------------------------------------------------------------

namespace {

// Runs `test` on the coordination showing its first member (a nested
// coordination passes the question on through `imbrique`); the visit state
// comes back on every exit.
template <class Test, class Imbrique>
bool SurPremierMembre(Coordonnant* k, Test&& test, Imbrique&& imbrique) {
  EtatMembreSauve etat(k);
  k->IndiceMembreCourant = -1;
  int lien = -1;
  for (int i = 0; i < k->nbLiens && lien < 0; ++i)
    if (k->liens[i].relation == 2) lien = i;
  if (lien < 0) return false;
  SArbre* membre = k->liens[lien].dependant;
  k->IndiceMembreCourant = 0;
  k->MembreCourant = membre;
  k->ChargeMembreCourant();
  if (membre->EstCoordination()) return imbrique(static_cast<Coordonnant*>(membre));
  return test(static_cast<SArbre*>(k));
}

}  // namespace

bool Coordonnant::TestePremierMembre(PredicatArbre p) {
  return SurPremierMembre(
      this, [p](SArbre* n) { return p(n) || n->ADescendantSelon(p, true); },
      [p](Coordonnant* m) { return m->TestePremierMembre(p); });
}

bool Coordonnant::TestePremierMembreSeul(PredicatArbre p) {
  return SurPremierMembre(this, [p](SArbre* n) { return p(n); },
                          [p](Coordonnant* m) { return m->TestePremierMembreSeul(p); });
}

bool Coordonnant::TestePremierMembreSeul(PredicatCtxArbre p, ContexteAnalyse* c) {
  return SurPremierMembre(this, [p, c](SArbre* n) { return p(c, n); },
                          [p, c](Coordonnant* m) { return m->TestePremierMembreSeul(p, c); });
}

// ---- Distributed dependant ------------------------------------------------------------------------------------------

SArbre* Coordonnant::TrouveRelDistribuayAGaucheMarquee(std::uint16_t relation, bool* fige) {
  for (int i = 0; i < nbLiens && liens[i].relation != 2; ++i)
    if (liens[i].relation == relation) {
      if (fige) *fige = (liens[i].indicateurs & kLienFige) != 0;
      return liens[i].dependant;
    }
  return TrouveRelDistribuaySurMembres(relation);
}

// ---- Variation tests and lexeme texts -------------------------------------------------------------------------------

bool Coordonnant::VarieEnGenre() {
  if (!EstHorsVisiteMembres()) return SArbre::VarieEnGenre();
  return IterMembresRec([](SArbre* m) { return m->mot && m->mot->AGenre() && m->mot->VarieEnGenre(); });
}

bool Coordonnant::VarieEnNombre() {
  if (!EstHorsVisiteMembres()) return SArbre::VarieEnNombre();
  return IterMembresRec([](SArbre* m) { return m->mot && m->mot->ANombre() && m->mot->VarieEnNombre(); });
}

bool Coordonnant::VarieEnPersonne(std::uint8_t p1, std::uint8_t p2) {
  if (!EstHorsVisiteMembres()) return SArbre::VarieEnPersonne(p1, p2);
  return IterMembresRec(
      [p1, p2](SArbre* m) { return m->mot && m->mot->APersonne() && m->mot->VarieEnPersonne(p1, p2); });
}

kdt::ChaineN& Coordonnant::DonneChaineLexie(kdt::ChaineN& sortie) {
  // The members' texts, each followed by its separator once the next is known.
  int nb = 0;
  IterMembresRec([&nb](SArbre*) {
    ++nb;
    return true;
  });
  int rang = 0;
  IterMembresRec([&](SArbre* m) {
    if (rang > 0) sortie += rang == nb - 1 ? " et " : ", ";
    ++rang;
    // A simple member: the plain node's text (never this override).
    m->SArbre::DonneChaineLexie(sortie);
    return true;
  });
  return sortie;
}
