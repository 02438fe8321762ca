/*
 * Writes agreement highlights, each a single bound that spans all the parts concerned and marks
 * every part with a role: the agreeing word, its controller and sometimes the verbal group between
 * them. The functions taking nodes turn them into positions, from the word alone or from the
 * carrier's detection bounds, and pass these to the functions taking positions. Everything ends in
 * AjouteBornePrismeExtraitsPhrase, which creates the bound and appends it. EstAttributCompatible
 * decides beforehand, in several of these paths, whether the two nodes can agree at all.
 */
#include "analyse/questions_mot_tete.h"
#include "verifications/prismes/prismes_accords.h"

#include <algorithm>

#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verbule/res_analyse.h"

namespace {

// Half-open span: `fin` is excluded, so equal ends mean an empty one.
struct Etendue {
  int debut = 0, fin = 0;
};

// A missing node or word gives [0, 0). In a minimum taken over several parts, that counts as a
// start at 0.
Etendue EtendueMot(SArbre* n) { return n && n->mot ? Etendue{n->mot->DonneDebut(), n->mot->DonneFin()} : Etendue{}; }

// `genre` selects which detection bounds are asked for, and they are read on the carrier rather
// than on the node given.
Etendue EtendueBornes(SArbre* n, std::uint16_t genre) {
  std::uint16_t debut = 0, fin = 0;
  n->DonneNoeudPorteur()->DonneBornesDetection(&debut, &fin, genre, false);
  return {debut, fin};
}

}  // namespace

BornePrismeMsg* AjouteBornePrismeExtraitsPhrase(SortiePrismes& sortie, int debut, int fin, IdPrisme prisme,
                                                int options) {
  // An empty prism or span adds nothing and returns null, so callers must test the result before
  // adding extracts. The bound is created through the result; `bornes` only receives the pointer.
  if (prisme.EstVide() || fin <= debut) return nullptr;
  auto* borne = sortie.resultat.Cree<BornePrismeExtraitsPhrase>(debut, fin, prisme, options);
  sortie.bornes.push_back(borne);
  return borne;
}

BornePrismeMsg* AjoutePrismeAccordTroisExtraits(SortiePrismes& sortie, int debutControleur, int finControleur,
                                                int debutGroupe, int finGroupe, int debutMot, int finMot,
                                                IdPrisme prisme) {
  // The parts may come in any order in the sentence. Controller [2, 3), group [4, 6) and word [7,
  // 8) give a bound over [2, 8), with one extract for each part.
  BornePrismeMsg* b = AjouteBornePrismeExtraitsPhrase(sortie, std::min({debutControleur, debutGroupe, debutMot}),
                                                      std::max({finControleur, finGroupe, finMot}), prisme, 0);
  if (!b) return nullptr;
  b->AjouteExtrait({debutMot, finMot, kRoleAccordant});
  b->AjouteExtrait({debutGroupe, finGroupe, kRoleGroupe});
  b->AjouteExtrait({debutControleur, finControleur, kRoleControleur});
  return b;
}

BornePrismeMsg* AjoutePrismeAccordExtraits(SortiePrismes& sortie, int debutControleur, int finControleur, int debutMot,
                                           int finMot, IdPrisme prisme) {
  // A controller placed after the word works too: word [3, 4) and controller [5, 7) give [3, 7).
  BornePrismeMsg* b = AjouteBornePrismeExtraitsPhrase(sortie, std::min(debutControleur, debutMot),
                                                      std::max(finControleur, finMot), prisme, 0);
  if (!b) return nullptr;
  b->AjouteExtrait({debutMot, finMot, kRoleAccordant});
  b->AjouteExtrait({debutControleur, finControleur, kRoleControleur});
  return b;
}

void AjoutePrismeAccordNoeuds(SortiePrismes& sortie, SArbre* controleur, SArbre* accordant, IdPrisme prisme) {
  // The test is not symmetrical: the agreeing node must be the receiver, since its category,
  // gender and number are the ones examined.
  if (!controleur || !accordant || !accordant->EstAttributCompatible(controleur)) return;
  const Etendue c = EtendueMot(controleur), a = EtendueMot(accordant);
  AjoutePrismeAccordExtraits(sortie, c.debut, c.fin, a.debut, a.fin, prisme);
}

void AjoutePrismeAccordSujet(SortiePrismes& sortie, SArbre* controleur, SArbre* accordant, std::uint16_t genre,
                             IdPrisme prisme) {
  if (!controleur || !accordant || !accordant->EstAttributCompatible(controleur)) return;
  // The controller is covered by its detection bounds, the agreeing side by its word alone.
  const Etendue c = EtendueBornes(controleur, genre), a = EtendueMot(accordant);
  AjoutePrismeAccordExtraits(sortie, c.debut, c.fin, a.debut, a.fin, prisme);
}

void AjoutePrismeAccordBornes(SortiePrismes& sortie, SArbre* controleur, std::uint16_t genreControleur,
                              SArbre* accordant, std::uint16_t genreAccordant, IdPrisme prisme) {
  if (!controleur || !accordant) return;
  // Both nodes are replaced by their carriers before the compatibility test, so the test and the
  // spans concern the same nodes.
  controleur = controleur->DonneNoeudPorteur();
  accordant = accordant->DonneNoeudPorteur();
  if (!accordant->EstAttributCompatible(controleur)) return;
  const Etendue a = EtendueBornes(accordant, genreAccordant), c = EtendueBornes(controleur, genreControleur);
  AjoutePrismeAccordExtraits(sortie, c.debut, c.fin, a.debut, a.fin, prisme);
}

void AjouteExtraitPrismeAccord(SortiePrismes& sortie, SArbre* controleur, SArbre* attribut, const Maman& lien,
                               IdPrisme prisme, SArbre* second) {
  if (!controleur || !attribut) return;
  SArbre* v = lien.mere ? lien.mere->noeud : nullptr;
  // Without a verb as the link's parent there is no middle part, and the agreement is written with
  // two extracts. Only this path tests compatibility; the ones below rely on the caller's choice
  // of nodes.
  if (!v || !v->EstVerbe()) {
    AjoutePrismeAccordSujet(sortie, controleur, attribut, 18, prisme);
    return;
  }
  // A coordinated verb is covered by its word, a single one by its detection bounds.
  const Etendue verbe = v->EstCoordination() ? EtendueMot(v) : EtendueBornes(v, 7);
  const Etendue c = EtendueBornes(controleur, 18), a = EtendueMot(attribut);
  if (!second) {
    AjoutePrismeAccordTroisExtraits(sortie, c.debut, c.fin, verbe.debut, verbe.fin, a.debut, a.fin, prisme);
    return;
  }
  const Etendue s = EtendueBornes(second, 18);
  // The second controller widens the bound and gets an extract with the same role as the first.
  BornePrismeMsg* b = AjouteBornePrismeExtraitsPhrase(sortie, std::min({c.debut, verbe.debut, a.debut, s.debut}),
                                                      std::max({c.fin, verbe.fin, a.fin, s.fin}), prisme, 0);
  if (!b) return;
  b->AjouteExtrait({a.debut, a.fin, kRoleAccordant});
  b->AjouteExtrait({verbe.debut, verbe.fin, kRoleGroupe});
  b->AjouteExtrait({c.debut, c.fin, kRoleControleur});
  b->AjouteExtrait({s.debut, s.fin, kRoleControleur});
}

void AjoutePrismeAccordParticipe(SortiePrismes& sortie, SArbre* controleur, SArbre* participe, IdPrisme prisme,
                                 bool chercheObjet) {
  if (!controleur || !participe) return;
  SArbre* aux = participe->DonneDependantGauche(52);
  // Without an auxiliary on the left, the participle's own detection bounds stand for the agreeing
  // part.
  if (!aux) {
    AjoutePrismeAccordBornes(sortie, controleur, 18, participe, 7, prisme);
    return;
  }
  const Etendue mot = EtendueMot(participe);
  SArbre* pronom = chercheObjet ? participe->ChercheDependantGaucheSelon(ArbreEstPronomPersonnel108, true) : nullptr;
  const Etendue a = EtendueMot(aux);
  SArbre* controleurPronom = nullptr;
  int debutGroupe = a.debut;
  // A pronoun that ends at or before the auxiliary's start joins the verbal group: pronoun [3, 4)
  // and auxiliary [4, 5) make the group start at 3. Any other pronoun found takes the controller's
  // place instead.
  if (pronom && EtendueMot(pronom).fin <= a.debut)
    debutGroupe = EtendueMot(pronom).debut;
  else if (pronom)
    controleurPronom = pronom;
  // Dependant 54 is preferred to 53 for the end of the group; with neither, the group ends with
  // the auxiliary.
  SArbre* dernier = participe->DonneDependantGauche(54);
  if (!dernier) dernier = participe->DonneDependantGauche(53);
  const int finGroupe = dernier ? EtendueMot(dernier).fin : a.fin;
  // For subject agreement under this auxiliary with verbal traits 16, the group worked out above
  // is dropped and a two-part bound is written.
  if (prisme == IdPrisme(ePrismeFR::AccordsParticipePasseSujet) && aux->mot && aux->mot->EstMotFixe(MotFixeEtreV) &&
      aux->DonneTraitsVerbaux() == 16) {
    AjoutePrismeAccordBornes(sortie, controleur, 18, participe, 1, prisme);
    return;
  }
  const Etendue c = controleurPronom ? EtendueMot(controleurPronom) : EtendueBornes(controleur, 18);
  AjoutePrismeAccordTroisExtraits(sortie, c.debut, c.fin, debutGroupe, finGroupe, mot.debut, mot.fin, prisme);
}

BornePrismeMsg* AjoutePrismeAccordMsg(SortiePrismes& sortie, int debutControleur, int finControleur, int debutMot,
                                      int finMot, IdPrisme prisme, const ErrInfoImpl* info) {
  BornePrismeMsg* b = AjouteBornePrismeExtraitsPhrase(sortie, std::min(debutControleur, debutMot),
                                                      std::max(finControleur, finMot), prisme, 0);
  if (!b) return nullptr;
  // The error information is taken only once the bound exists, so an empty span leaves `info`
  // unused.
  b->PrendsMsg(info);
  b->AjouteExtrait({debutMot, finMot, kRoleAccordant});
  b->AjouteExtrait({debutControleur, finControleur, kRoleControleur});
  return b;
}

void AjoutePrismeAccordMsgNoeuds(SortiePrismes& sortie, SArbre* controleur, SArbre* accordant, IdPrisme prisme,
                                 const ErrInfoImpl* info) {
  if (!controleur || !accordant || !accordant->mot) return;
  const Etendue c = EtendueMot(controleur);
  Etendue a = EtendueMot(accordant);
  // With morphological flag 0, the agreeing span starts at the controller's introducer when that
  // has category 5 or 6. An introducer at 4 before a word over [5, 6) gives [4, 6).
  SArbre* introducteur = controleur->DonneIntroducteur();
  if (accordant->MotDrapeauMorpho0() && introducteur && introducteur->mot &&
      (introducteur->mot->EstCategorie(5) || introducteur->mot->EstCategorie(6)))
    a.debut = introducteur->mot->DonneDebut();
  AjoutePrismeAccordMsg(sortie, c.debut, c.fin, a.debut, a.fin, prisme, info);
}

void AjoutePrismeAccordMsgBornes(SortiePrismes& sortie, SArbre* controleur, SArbre* accordant, IdPrisme prisme,
                                 const ErrInfoImpl* info) {
  if (!controleur || !accordant) return;
  // Asks for bounds of kind 19, where the versions without a message use 18, and makes no
  // compatibility test.
  const Etendue c = EtendueBornes(controleur, 19), a = EtendueMot(accordant);
  AjoutePrismeAccordMsg(sortie, c.debut, c.fin, a.debut, a.fin, prisme, info);
}

// Answers whether this node can agree with `autre`. Both need a word without morphological flag 1;
// beyond that, `autre` plays no part.
bool SArbre::EstAttributCompatible(SArbre* autre) {
  if (!mot || !autre || !autre->mot || mot->EstDrapeauMorpho1() || autre->mot->EstDrapeauMorpho1()) return false;
  const std::uint16_t c = DonneCategorie(), w = mot->DonneCategorie();
  // Category 354 counts as adjectival only through its word, which must be of category 51, 205 or
  // 208.
  const bool adjectival = EstCategorieDansGroupe(c, 631) || EstCategorieDansGroupe(c, 637) || c == 123 ||
                          (c >= 350 && c <= 353) || (c >= 363 && c <= 366) || c == 285 || c == 506 || c == 746 ||
                          (c == 354 && (w == 51 || w == 205 || w == 208));
  // A node that is not adjectival passes without any look at its gender or number.
  if (!adjectival) return true;
  // An adjectival node needs a non-zero lexical gender and number, and its word must not have 3
  // for both agreement values: gender 3 with number 1 passes, 3 with 3 fails.
  return DonneGenreLex() != 0 && DonneNombreLex() != 0 &&
         (mot->DonneGenreAccord() != 3 || mot->DonneNombreAccord() != 3);
}
