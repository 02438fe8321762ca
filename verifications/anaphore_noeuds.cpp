// The node services of the anaphora resolution: the mention walk, copies of
// referent nodes, searches below a node and the small node tests.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/anaphore.h"

// ---- The mention walk ---------------------------------------------------------------------------

void SArbre::AjouteAntecedents(ContexteAnalyse* c, Liste<Antecedent>* liste, Maman* m, PhraseImpl* phrase) {
  // The Maman built for a dependant sits on the stack and points to its parent's record, so the
  // chain up through mere is valid only while the recursion below it runs. Internal links are left
  // out; sautMembres also leaves out links of relation 2.
  auto descend = [&](SArbre* porteur, Maman* mere, bool sautMembres) {
    for (int i = 0; i < porteur->nbLiens; ++i) {
      const LienArbre& l = porteur->liens[i];
      if ((l.indicateurs & kLienInterne) || (sautMembres && l.relation == 2)) continue;
      Maman fille{mere, l.dependant, l.relation, l.indicateurs, 0};
      l.dependant->AjouteAntecedents(c, liste, &fille, phrase);
    }
  };
  c->AjouteAntecedent(m, liste, phrase);
  if (!EstCoordination()) {
    descend(DonneNoeudPorteur(), m, false);
    return;
  }
  auto* k = static_cast<Coordonnant*>(this);
  // A nested coordination gets a record of its own with the same mere and relation, then recurses.
  // A plain member is recorded through the unchanged m. When the coordination node is itself a
  // member, its dependants wait for the last descend, otherwise they would be listed twice.
  k->VisiteMembres([&](SArbre* membre, bool coordination) {
    if (coordination) {
      Maman mm{m->mere, membre, m->relation, m->indicateurs, 1};
      membre->AjouteAntecedents(c, liste, &mm, phrase);
    } else {
      c->AjouteAntecedent(m, liste, phrase);
      if (membre != this) descend(membre, m, false);
    }
    return true;
  });
  descend(this, m, true);
}

// ---- Copies and word positions ----------------------------------------------------------------------

SArbre* SArbre::CopieSansLiens(Liste<Mot>* mots, Tas* tas, bool) {
  auto* copie = new (tas) SArbre(nullptr, *this, tas, false, true);
  copie->liens = nullptr;
  copie->nbLiens = 0;
  copie->coocs = nullptr;
  copie->arbresLies = nullptr;
  copie->attributs = nullptr;
  // The copy drops these two code bits and takes category 510 whatever the source had, so code
  // that tests the category of a copy can't learn the original one from it.
  copie->codes &= ~(kDetermine | kFormeComposee);
  copie->MetsCategorie(510);
  if (mot) {
    // The clone is shared: the copy points to it and the caller's list holds the same pointer. A
    // node with no word leaves the list untouched.
    copie->mot = mot->Clone(nullptr, 2);
    mots->Ajoute(copie->mot);
  }
  return copie;
}

int SArbre::DonneDebutMot() { return mot ? mot->DonneDebut() : DonneDebut(); }
int SArbre::DonneFinMot() { return mot ? mot->DonneFin() : DonneFin(); }
kdt::ChaineN SArbre::DonneChaineMot() { return mot ? mot->DonneChaine() : kdt::ChaineN(); }

// ---- Searches ---------------------------------------------------------------------------------------

bool SArbre::ChercheDansDependants(bool (*test)(SArbre*, void*), void* donnees, bool sautIncidents) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    // Skipping a link prunes the whole subtree under it, not just the dependant.
    if ((l.indicateurs & kLienInterne) || (sautIncidents && EstRelationIncidente(l.relation))) continue;
    if (l.dependant->ChercheDansSousArbre(test, donnees, sautIncidents)) return true;
  }
  return false;
}

bool SArbre::ChercheDansSousArbre(bool (*test)(SArbre*, void*), void* donnees, bool sautIncidents) {
  return test(this, donnees) || ChercheDansDependants(test, donnees, sautIncidents);
}

SArbre* SArbre::ChercheDependantSelonRelation(std::uint16_t k) {
  // The recursion passes through this guard too, so such a node closes off everything below it.
  // Its parent can still return the node itself, since the relation is compared before descending.
  if (ATraitSyntaxique(53) && DonneCategorie() != 520) return nullptr;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    if (l.relation == k) return l.dependant;
    // The search is depth first: a match deep under the first link wins over a direct dependant on
    // the second.
    if (SArbre* d = l.dependant->ChercheDependantSelonRelation(k)) return d;
  }
  return nullptr;
}

void SArbre::PourChaqueMembre(void (*rappel)(SArbre*, Liste<AnaMere>*, bool), Liste<AnaMere>* liste, bool option) {
  if (!EstCoordination()) {
    rappel(this, liste, option);
    return;
  }
  static_cast<Coordonnant*>(this)->IterMembresRec([&](SArbre* m) {
    rappel(m, liste, option);
    return true;
  });
}

// ---- Small node tests ---------------------------------------------------------------------------------

// The lexicon carries no semantic information by gender.

bool SArbre::EstTempsComposeAvecAvoir() {
  SArbre* a = DonneAuxiliaire();
  return a && a->mot && a->mot->EstMotFixe(MotFixeAvoir);
}

// The same question as MotATrait43, under the name the anaphora walks use.
bool SArbre::MotATraitLexical43() { return MotATrait43(); }

bool SArbre::EstPronomSansAntecedent(SArbre* pronom, SArbre* tete, Maman* lien, bool option) {
  // Missing input answers true, so a caller treats it as a pronoun with no antecedent to look for.
  // tete is only checked for null.
  if (!pronom || !pronom->mot || !tete || !lien) return true;
  if (!option && pronom->MotATraitLexical43()) return true;
  if (lien->relation == 14 || pronom->DonneDependantDroite(14)) return true;
  return pronom->EstVerbe();
}
