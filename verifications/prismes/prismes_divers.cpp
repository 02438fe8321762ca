// The framework prisms of single words (references to the writer or the
// reader, pronouns standing for a noun, acronyms, unknown, rare, long and
// foreign words) and the connector, parenthesis and incidental-clause prisms.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "analyse/sarbre_navigation.h"
#include "constantes/types_erreur_enums.h"
#include "mots/mot.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/prismes/charnieres.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/prismes/tests_mots_prismes.h"

namespace {

// Framework prism `prisme` over the word, or, for a possessive pronoun with
// a determiner, from the determiner (or the element before it) to the word.
void MarquePronom(SArbre* n, Mot* w, SArbre* det, SArbre* avant, IdPrisme prisme, int genre, PassePrismes& p) {
  // With a determiner, the bound starts at `avant` when the caller found it, otherwise at the
  // determiner, and `genre` is ignored. A possessive without one takes the two other forms.
  if (w->EstCategorie(123) && det) {
    SArbre* debut = avant ? avant : det;
    AjouteBornePrisme(p.sortie, debut->DonneDebutUtile(), w->DonneFin(), prisme);
  } else if (genre) {
    AjouteBornePrismeNoeud(p.sortie, n, static_cast<std::uint16_t>(genre), prisme);
  } else {
    AjouteBornePrismeMot(p.sortie, w, prisme);
  }
}

}  // namespace

// Runs independent tests on one word, so a word can collect several prisms. `n` must carry a word:
// it is read here without a test.
void AjoutePrismesDivers(SArbre* n, Maman& m, PassePrismes& p) {
  Mot* w = n->mot;
  if (w->EstOrigineEntre1Et5(false) || n->ATraitSyntaxique(53)) return;
  SArbre* det = n->DonneDependantGauche(122);
  SArbre* avant = nullptr;
  if (det) {
    avant = det->DonneDependantGauche(127);
    // The introducer, of category 5 or 6, stands in for the missing dependent 127 when the
    // determiner has its morphological flag 0 set.
    if (!avant && det->mot && det->MotDrapeauMorpho0())
      if (SArbre* i = n->DonneIntroducteur(); i && i->mot && (i->mot->EstCategorie(5) || i->mot->EstCategorie(6)))
        avant = i;
  }
  bool surNoeud = false, surGroupe = false;
  // EstReferencePersonne also fills the two flags that choose the display bound: kind 7 for
  // `surNoeud`, which wins when both are set, 16 for `surGroupe`, and 0 for the word alone. A
  // reference excluded by trait 44 does not fall back to prism 70, since the else belongs to this
  // test.
  if (EstReferencePersonne(m, surNoeud, surGroupe)) {
    // The user-context preference that goes with lexical trait 43 is not
    // kept by this framework: only trait 44 excludes.
    if (!w->ATraitLexical44()) MarquePronom(n, w, det, avant, PrismeCadre(69), surNoeud ? 7 : surGroupe ? 16 : 0, p);
  } else if (EstPronomRepresentant(w, m)) {
    MarquePronom(n, w, det, avant, PrismeCadre(70), 0, p);
  }
  // A flagged word in case state 2 passes with two to five characters; a longer one needs
  // EstAbreviationPourPrisme, and a single character is refused either way.
  if (n->DonneLongueurMot() > 1 &&
      ((w->EstDrapeau8() && w->DonneEtatCasse() == 2 && n->DonneLongueurMot() < 6) || EstAbreviationPourPrisme(n)))
    AjouteBornePrismeMot(p.sortie, w, PrismeCadre(265));
  TraiteFiltreDiversMotInconnu(w, p);
  IdPrisme prisme;
  if (EstMotRare(n, w, prisme)) AjouteBornePrismeMot(p.sortie, w, prisme);
  // Reset so that an identifier left by the rare-word test is not carried into the long-word test.
  prisme = IdPrisme();
  if (EstMotLong(n, w, prisme)) AjouteBornePrismeMot(p.sortie, w, prisme);
  if (w->ATrait(3834) || w->ATrait(3900)) AjouteBornePrismeMot(p.sortie, w, PrismeCadre(263));
}

void TraiteFiltreDiversMotInconnu(Mot* w, PassePrismes& p) {
  for (const auto& d : w->Detections(0)) {
    const std::uint16_t t = d->message.typeErreur;
    if (t == EB_AdjPresumay || t == EB_AdvPresumay || t == EB_NomPresumay || t == EB_VerbePresumay) {
      AjouteBornePrismeMot(p.sortie, w, PrismeCadre(264));
      // One bound per word is enough, however many detections have one of these four types.
      return;
    }
  }
}

void AjoutePrismeParentheses(SArbre* n, Maman& m, PassePrismes& p) {
  Mot* w = n->mot;
  if (w->EstOrigineEntre1Et5(false) || n->ATraitSyntaxique(53)) return;
  const IdPrisme charniere = PrismeCadre(200);
  if (n->ATrait(1365)) {
    AjouteBornePrismeMot(p.sortie, w, charniere);
    if (Mot* romain = w->TrouveMotADroite([](Mot* x) { return x->EstCategorie(70); }, false, false))
      AjouteBornePrismeMot(p.sortie, romain, charniere);
  } else {
    FlagsCharniere f;
    // Comes first because its flags steer the span below; the category 406 case is tried when it
    // says no.
    bool marque = EstCharniere(m, w->DonneCategorie(), f);
    const bool cas406 = !marque && n->DonneCategorie() == 406 && EstMotCoteAvecDependants(n);
    if (!marque) marque = cas406 || n->ATrait(1362) || m.relation == 19;
    if (marque) {
      // The span starts as the word alone. The first branch that matches widens one end or both,
      // and missing dependents leave that end as it is. With f5 and an introducer of category 413,
      // it runs from the node's useful start to the introducer's end.
      int debut = w->DonneDebut(), fin = w->DonneFin();
      if (f.f3) {
        SArbre* d = n->DonneDependantDroite(271);
        SArbre* g = d && d->DonneCategorie() == 483 ? d->DonneDependantGauche(62) : nullptr;
        if (d && !g) g = d->DonneDependantGauche(57);
        if (g && g->DonneCategorie() == 142) fin = g->DonneFin();
      } else if (f.f4) {
        SArbre* d = n->DonneDependantDroite(92);
        if (SArbre* i = d && d->DonneCategorie() == 406 ? d->DonneIntroducteur() : nullptr) fin = i->DonneFin();
      } else if (f.f5) {
        SArbre* i = n->DonneIntroducteur();
        debut = n->DonneDebutUtile();
        if (i && i->DonneCategorie() == 413) fin = i->DonneFin();
      } else if (f.f6) {
        SArbre* d = n->DonneDependantDroite(57);
        SArbre* i = d ? d->DonneIntroducteur() : nullptr;
        if (i && i->mot && i->mot->EstMotFixe(MotFixeParPrep)) fin = i->DonneFin();
      } else if (f.f1) {
        debut = n->DonneDebutUtile();
      } else if (cas406 || f.f2) {
        debut = n->DonneDebutUtile();
        fin = n->DonneFin();
      } else if (SArbre* d = n->DonneDependantDroite(170)) {
        fin = d->DonneFin();
      } else if (SArbre* g = n->DonneDependantGauche(25)) {
        debut = g->DonneDebutUtile();
      }
      AjouteBornePrisme(p.sortie, debut, fin, charniere);
    }
  }
  // Prisms 202 and 203 do not depend on the connector result, so one node can get them besides
  // 200.
  if (DonneIdPrismePourCategorie(n->DonneCategorie()) == IdPrisme(ePrismeFR::Parentheses))
    AjouteBornePrisme(p.sortie, n->DonneDebut(), n->DonneFin(), PrismeCadre(202));
  if (n->DonneCategorie() == 282 || n->type == 282)
    AjouteBornePrisme(p.sortie, n->DonneDebut(), DonneFinNoyauDroit(n), PrismeCadre(203));
}
