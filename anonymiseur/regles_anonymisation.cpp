// The anonymisation rules that the revision filters choose, and their
// choice for one visited node.
#include <algorithm>
#include <vector>

#include "analyse/sarbre.h"
#include "anonymiseur/anonymisation_zone.h"
#include "anonymiseur/anonymiseur_a_ecrire.h"
#include "constantes/codes_composes.h"
#include "kdt/chaine_malgray.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "verbule/anonymisation.h"

namespace {

// Reads the node's word directly, so the caller must have checked that it has one. Positions are
// narrowed to 16 bits.
std::uint16_t DebutMot(const SArbre* n) { return static_cast<std::uint16_t>(n->mot->DonneDebut()); }
std::uint16_t FinMot(const SArbre* n) { return static_cast<std::uint16_t>(n->mot->DonneFin()); }

// Looks at the attributes on the node first, then at the inflection data of its word. A node with
// neither gives false.
bool AInfoFlexion(SArbre* n, std::int32_t code) {
  if (n->attributs && n->attributs->AAttribut(code)) return true;
  return n->mot && n->mot->DonneInfoFlexion(static_cast<std::uint16_t>(code));
}

// The right flag wins over everything, then the left flag refuses. With neither flag the positions
// decide, and both words must exist: for a head ending at 10, a dependent starting at 10 or later
// is on the right.
bool EstADroite(const SArbre* tete, const LienArbre& l) {
  return (l.indicateurs & kLienADroite) || (!(l.indicateurs & kLienAGauche) && tete->mot && l.dependant->mot &&
                                            l.dependant->DonneDebut() >= tete->mot->DonneFin());
}

// The words of the node's subtree, left to right (a 0x100 link passed over
// with its subtree; a head word with lexical trait 18 or morphological flag 1 left out).
void AppliqueAuxMots(SArbre* n, std::vector<Mot*>& mots) {
  std::vector<const LienArbre*> gauche, droite;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if ((l.indicateurs & kLienInterne) || !l.dependant) continue;
    (EstADroite(n, l) ? droite : gauche).push_back(&l);
  }
  auto parPosition = [](const LienArbre* a, const LienArbre* b) {
    return a->dependant->DonneDebut() < b->dependant->DonneDebut();
  };
  // The sort is stable, so dependents that start at the same position keep the order of their
  // links. The head is added between the two groups, which gives text order as long as the sides
  // are right.
  std::stable_sort(gauche.begin(), gauche.end(), parPosition);
  std::stable_sort(droite.begin(), droite.end(), parPosition);
  for (const LienArbre* l : gauche) AppliqueAuxMots(l->dependant, mots);
  if (n->mot && !n->mot->ATraitLexical18() && !n->mot->EstDrapeauMorpho1()) mots.push_back(n->mot);
  for (const LienArbre* l : droite) AppliqueAuxMots(l->dependant, mots);
}

std::vector<Mot*> MotsDuNoeud(SArbre* n) {
  std::vector<Mot*> mots;
  mots.reserve(16);
  AppliqueAuxMots(n, mots);
  return mots;
}

// The last right dependent passing the predicate, incidental relations passed over when asked.
SArbre* ChercheDependantDroiteSelon(SArbre* n, bool (*predicat)(SArbre*), bool sansIncidentes) {
  // A node with syntactic trait 53 is not searched at all, unless its category is 520.
  if (n->ATraitSyntaxique(53) && n->DonneCategorie() != 520) return nullptr;
  // Goes backwards over the links, so "last" means last in link order, not the furthest in the
  // text.
  for (int i = n->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = n->liens[i];
    if (!l.dependant || !EstADroite(n, l)) continue;
    if (sansIncidentes && EstRelationIncidente(l.relation)) continue;
    if (predicat(l.dependant)) return l.dependant;
  }
  return nullptr;
}

bool DansBorne(const Mot* w, int debut, int fin) { return w->DonneDebut() >= debut && w->DonneFin() <= fin; }

void Zone(ContexteAnalyse* contexte, const Mot* w, int code, EtatAnonymisation& etat) {
  AnonymiseZone(contexte, w->DonneDebut(), w->DonneFin(), static_cast<eCategEntite>(code), etat);
}

// Reads the node's word without a test; AnonymiseSelonStructures has already turned away nodes
// that have none. The last condition accepts a flagged word of up to 5 characters in case state 2,
// so a sixth character makes it fail.
bool TestMotSeul(SArbre* n) {
  if ((n->ATrait(345) && AInfoFlexion(n, CalculeCodeCompose(581, 1645))) || AInfoFlexion(n, 1532) || n->ATrait(1201))
    return true;
  const Mot* w = n->mot;
  return w->EstDrapeau8() && w->DonneEtatCasse() == 2 && w->DonneChaine().Longueur() <= 5;
}

// Without a recognised date expression, the head must carry 1664 and have a right dependent by
// relation 45 that starts exactly where the head's word ends, with a value from 1 to 31.
bool TestDate(SArbre* n) {
  if (n->EstExpressionDeDate()) return true;
  if (!AInfoFlexion(n, 1664)) return false;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (l.relation != 45 || !l.dependant || !l.dependant->mot || !EstADroite(n, l)) continue;
    const Mot* d = l.dependant->mot;
    if (d->DonneDebut() == n->mot->DonneFin() && d->EstCategorie(69) && d->DonneValeurNumerique() >= 1 &&
        d->DonneValeurNumerique() <= 31)
      return true;
  }
  return false;
}

}  // namespace

void AnonymiseMotSeul(SArbre*, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat) {
  Zone(contexte, maman->noeud->mot, kCategEntiteMotSeul, etat);
}

// Replaces the first number from 1 to 31 and stops there. In "12 mars 2024" the 12 gets the zone
// and 2024 is out of range anyway. A date without such a number gets no zone.
void AnonymiseNombreJour(SArbre*, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat) {
  for (Mot* w : MotsDuNoeud(maman->noeud)) {
    const typCateg c = w->DonneCategorie();
    if ((c == 69 || c == 73) && w->DonneValeurNumerique() >= 1 && w->DonneValeurNumerique() <= 31) {
      Zone(contexte, w, kCategEntiteNumeroJour, etat);
      return;
    }
  }
}

bool ArbreEstTrait1417OuTrait2151(SArbre* noeud) { return noeud->ATrait(1417) || noeud->ATrait(2151); }

// Case state 6 is required first. Then either the mother, linked by 209 and ending before this
// word, carries one of the listed traits, or a right dependent that is not incidental carries 1417
// or 2151.
bool EstNomPropreAAnonymiser(SArbre*, Maman* maman) {
  SArbre* n = maman->noeud;
  if (n->mot->DonneEtatCasse() != 6) return false;
  SArbre* g = maman->mere ? maman->mere->noeud : nullptr;
  if (maman->relation == 209 && g && g->mot && FinMot(g) <= DebutMot(n) &&
      (g->ATrait(1201) || g->ATrait(1187) || AInfoFlexion(g, 1484)))
    return true;
  return ChercheDependantDroiteSelon(n, &ArbreEstTrait1417OuTrait2151, true) != nullptr;
}

// The zone starts at the head word, so dependents to its left stay outside. A right nucleus with
// trait 1417 or 2151 is cut off: with a word at 10, a node ending at 30 and such a nucleus at 22,
// the zone is 10 to 22.
void AnonymiseGroupeNominal(SArbre*, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat) {
  SArbre* n = maman->noeud;
  const int debut = n->mot->DonneDebut();
  int fin = n->DonneFin();
  if (SArbre* r = n->DonneNoyauDroit(); r && r != n && ArbreEstTrait1417OuTrait2151(r)) fin = r->DonneDebut();
  AnonymiseZone(contexte, debut, fin, kCategEntiteGroupeNominal, etat);
}

void AnonymiseBornePersonne(SArbre*, ContexteAnalyse* contexte, Maman* maman, int debut, int fin,
                            EtatAnonymisation& etat) {
  const Mot* premier = nullptr;
  for (Mot* w : MotsDuNoeud(maman->noeud)) {
    if (!DansBorne(w, debut, fin)) continue;
    // Blocking words are passed over only until a first name word has been kept; after that they
    // are treated like the others.
    if (w->ATraitsLexicauxBloquants() && !premier) continue;
    if (w->DonneCategorie() != 68) continue;
    const bool couvreBorne = w->DonneDebut() == debut && w->DonneFin() == fin;
    if (w->EstDrapeau8() && chaineling::EstLocution(w->DonneChaineTexte()) && couvreBorne) continue;
    if (w->ATrait(1210)) continue;
    if (!premier) premier = w;
    const bool finit = w->DonneFin() == fin;
    const kdt::ChaineN& texte = w->DonneChaineTexte();
    const bool commeDico = kdt::Egal(texte, w->DonneChaine(), kdt::kMalgrayCasse);
    if (w->EstCategorie(83) || w->ATraitLexical63() || chaineling::EstAcronyme(texte)) {
      Zone(contexte, w, kCategEntiteMotSeul, etat);
    } else if (finit && w != premier) {
      // The order of these branches matters. With two kept words, the second reaches the end and
      // becomes a surname here, while a flagged first word falls to the epicene first-name branch.
      // A word standing alone is its own first word, so it skips this branch.
      Zone(contexte, w, kCategEntiteNomFamille, etat);
    } else if (!w->EstDrapeau8() && commeDico && (w->DonneInfoFlexion(1783) || w->ATrait(1213))) {
      // A known first name with none of the three gender traits gets no zone, because the later
      // branches are no longer tried.
      if (w->ATrait(2241))
        Zone(contexte, w, kCategEntitePrenomMasculin, etat);
      else if (w->ATrait(2242))
        Zone(contexte, w, kCategEntitePrenomFeminin, etat);
      else if (w->ATrait(2243))
        Zone(contexte, w, kCategEntitePrenomEpicene, etat);
    } else if (w->EstDrapeau8() && w == premier && !finit) {
      Zone(contexte, w, kCategEntitePrenomEpicene, etat);
    } else if (commeDico) {
      Zone(contexte, w,
           w->EstDrapeau8() || !w->DonneInfoFlexion(1532) ? kCategEntiteNomFamille : kCategEntiteGroupeNominal, etat);
    }
  }
}

void AnonymiseBorneNomsPropres(SArbre*, ContexteAnalyse* contexte, Maman* maman, int debut, int fin,
                               EtatAnonymisation& etat) {
  SArbre* n = maman->noeud;
  const std::vector<Mot*> mots = MotsDuNoeud(n);
  // One word with trait 1183 inside the bounds switches the whole range to street-name handling.
  const bool p =
      std::any_of(mots.begin(), mots.end(), [&](Mot* w) { return DansBorne(w, debut, fin) && w->ATrait(1183); });
  const bool sans12 = AInfoFlexion(n, 1525);
  bool t = false;
  for (Mot* w : mots) {
    if (!DansBorne(w, debut, fin)) continue;
    // Comes before the category filter, so that a word with trait 1183 starts a new street name
    // even when it is not itself replaced.
    if (t && w->ATrait(1183)) t = false;
    const kdt::ChaineN& texte = w->DonneChaineTexte();
    if (!w->EstCategorie(68, true) && !kdt::CommenceParMajuscule(texte)) continue;
    const bool sansForme = w->EstDrapeau8() && (!w->DonneLexie() || !w->DonneLexie()->DonneInfoForme());
    const int code13ou14 = !sansForme && w->DonneInfoFlexion(1783) ? kCategEntitePrenomDansNom : kCategEntiteNomDansNom;
    if (p) {
      // The first word replaced after the start or after a reset takes the street-name code and
      // the next ones take the name codes, which avoids drawing several whole street names for
      // one. With 1525 on the node the street code is not used.
      if (!t && !sans12) {
        Zone(contexte, w, kCategEntiteNomRue, etat);
        t = true;
      } else {
        Zone(contexte, w, code13ou14, etat);
      }
    } else if (w->EstDrapeau8()) {
      if (chaineling::EstAcronyme(texte))
        Zone(contexte, w, kCategEntiteMotSeul, etat);
      else if (!chaineling::EstLocution(texte))
        Zone(contexte, w, kCategEntiteNomDansNom, etat);
    } else if (w->DonneInfoFlexion(1524) && !w->DonneInfoFlexion(1971)) {
      Zone(contexte, w, code13ou14, etat);
    }
  }
}

void AnonymiseSelonStructures(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat) {
  SArbre* n = maman->noeud;
  // This test guarantees a node with a word to all the functions called below, which read it
  // unchecked.
  if (!n || !n->mot || n->mot->EstOrigineEntre1Et5(false) || n->ATraitSyntaxique(53)) return;
  // The first rule that matches ends the work, so a single word or a date never reaches the prism
  // bounds. Each rule works on maman->noeud; noeud is only passed along.
  if (TestMotSeul(n)) return AnonymiseMotSeul(noeud, contexte, maman, etat);
  if (TestDate(n)) return AnonymiseNombreJour(noeud, contexte, maman, etat);
  if (EstNomPropreAAnonymiser(noeud, maman)) return AnonymiseGroupeNominal(noeud, contexte, maman, etat);
  std::vector<BorneAnonymisation> bornes;
  AjouteBornesPrismesAnonymisation(n, contexte, maman, bornes);
  for (const BorneAnonymisation& b : bornes) {
    if (b.prisme == kPrismePersonne)
      AnonymiseBornePersonne(noeud, contexte, maman, b.debut, b.fin, etat);
    else if (std::find(std::begin(kPrismesNomsPropres), std::end(kPrismesNomsPropres), b.prisme) !=
             std::end(kPrismesNomsPropres))
      AnonymiseBorneNomsPropres(noeud, contexte, maman, b.debut, b.fin, etat);
  }
}
