// The syntactic traits a dependant keeps to itself when it is attached: the
// relation, its category and its own dependants decide which of its rising
// traits stop at the link.
#include "analyse/coordonnant.h"
#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"

namespace {

// Null is accepted, so a caller may pass a dependant that was not found.
bool EstNonOuAdverbe21(SArbre* n) { return n && n->mot && (n->mot->EstMotFixe(387) || n->mot->EstCategorie(21)); }
bool ATrait16(SArbre* n) { return n->ATraitSyntaxique(16); }

}  // namespace

// Called on the dependant with the relation of its link. Relations 91, 94 and 96 depend on its
// category: 151 is refused only with trait 11 and verbal traits other than 16, and 435 only when
// its introducer is the fixed word 1466.
bool SArbre::AccepteRelationSelonCategorie(std::uint16_t r) {
  switch (r) {
    case 51: case 57: case 81: case 83: case 84: case 85: case 100: case 297:
      return true;
    case 50:
      return ACategorieDeMot(this, 51) || ACategorieDeMot(this, 208);
    case 91: case 94: case 96: {
      switch (DonneCategorie()) {
        case 342: case 405: case 488: case 491: case 492: case 705:
          return false;
        default:
          break;
      }
      if (DonneCategorie() == 151 && DonneTraitsVerbaux() != 16 && ATraitSyntaxique(11)) return false;
      if (DonneCategorie() == 435) {
        SArbre* introducteur = DonneIntroducteur();
        if (introducteur && introducteur->mot && introducteur->mot->EstMotFixe(1466)) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

// The markers that make a verb group a clause of its own: a dependant 19,
// traits 17 or 18 (on a coordination, also on its first simple member), an
// interrogative or relative dependant 71 or 70 of trait 1048.
bool SArbre::EstPropositionMarqueeSimple() {
  if (DonneDependant(19)) return true;
  if (ATraitSyntaxique(17) || ATraitSyntaxique(18)) {
    // On a coordination the first simple member must carry one of the two traits as well, not
    // necessarily the same one: 17 on the coordination and 18 on the member is enough. Failing
    // that, the dependants below are still tried.
    if (!EstCoordination()) return true;
    SArbre* premier = static_cast<Coordonnant*>(this)->DonnePremierMembreSimple();
    if (premier && (premier->ATraitSyntaxique(17) || premier->ATraitSyntaxique(18))) return true;
  }
  for (std::uint16_t r : {71, 70})
    if (SArbre* d = DonneDependant(r); d && d->ATrait(1048)) return true;
  return false;
}

// The simple markers, then an embedded clause (trait 8) opened by a
// dependant 268 before the head word, which the flag reports, and the
// introduced infinitive or subordinate groups (node categories 435, 337).
bool SArbre::EstPropositionMarquee(bool* drapeau) {
  if (drapeau) *drapeau = false;
  // A simple marker wins over the embedded clause: when both are present the flag stays false, and
  // TraitsNonTransmis then does not add trait 41.
  if (EstPropositionMarqueeSimple()) return true;
  if (ATraitSyntaxique(8)) {
    SArbre* d = DonneDependantGauche(268);
    // Touching spans count as before: a dependant ending at 3 opens a word starting at 3.
    if (d && mot && d->DonneFin() <= mot->DonneDebut()) {
      if (drapeau) *drapeau = true;
      return true;
    }
  }
  const std::uint16_t categorie = DonneCategorie();
  return categorie == 435 || categorie == 337;
}

// Works on the dependant and collects in sortie the traits that stop at the link. The relation
// switch comes first because some of its cases assign the whole set; the later tests only add to
// it. The head may be null, and the context is written only for traits 72 and 41.
void SArbre::TraitsNonTransmis(ContexteAnalyse* c, SArbre* tete, std::uint16_t r, TraitsLexicaux& sortie) {
  sortie = TraitsLexicaux{};
  auto bloque = [&sortie](unsigned t) { sortie.Mets(MasqueTrait(t), true); };
  const TraitsLexicaux& montants = DonneMasqueProprieteTraits(kProprieteTraitMontant);
  switch (r) {
    case 12: case 56: case 230: case 231:
      sortie = montants;
      break;
    case 39: case 43: case 261:
      bloque(7);
      break;
    case 50: {
      SArbre* r25 = DonneDependantGauche(25);
      if (!r25 && EstCoordination())
        if (SArbre* premier = static_cast<Coordonnant*>(this)->DonnePremierMembreSimple())
          r25 = premier->DonneDependantGauche(25);
      if (r25 && r25->mot && r25->mot->EstMotFixe(387)) bloque(7);
      break;
    }
    case 147:
      // Holds back the rising traits except those with property 0x2; trait 127 is then cleared so
      // that it is not held back either.
      sortie = montants & ~DonneMasqueProprieteTraits(0x2);
      sortie.Mets(MasqueTrait(127), false);
      break;
    case 222: case 288: case 309:
      bloque(72);
      break;
    case 292:
      bloque(17);
      break;
    default:
      break;
  }
  const bool verbal = EstVerbe();
  if (verbal) {
    if (ATraitSyntaxique(11) && EstTrait14OuTrait11Membre()) bloque(11);
    if (ATraitSyntaxique(16) && ChercheDependantGaucheRecursif(ATrait16)) bloque(16);
    // The switch has already stopped the dependant's own 72 for these relations; with a verb as
    // dependant, the 72 of the head is marked for removal too.
    if (tete && tete->ATraitSyntaxique(72) && (r == 222 || r == 288 || r == 309))
      c->traitsAEnlever.Mets(MasqueTrait(72), true);
  }
  if (ACategorieDeMot(this, 51) && ATraitSyntaxique(7) && r != 50 && r != 51) {
    SArbre* x = DonneDependantDroite(89);
    // A dependant 90 is looked up only when there is no right dependant 89, so an 89 without trait
    // 7 ends the test even if a 90 carries it.
    if (!x) x = DonneDependant(90);
    if (x && x->ATraitSyntaxique(7) && !x->EstVerbe()) bloque(7);
  }
  const bool teteVerbale = tete && tete->EstVerbe();
  if (ATraitSyntaxique(90) && teteVerbale && AccepteRelationSelonCategorie(r)) {
    bool drapeau = false;
    // Trait 90 uses the wider clause test and trait 92 below the simple one: a verbal head of
    // category 435 without a simple marker stops 90 but lets 92 through.
    if (tete->EstPropositionMarquee(&drapeau)) {
      bloque(90);
      if (drapeau) c->traitsAAjouter.Mets(MasqueTrait(41), true);
    }
  }
  if (ATraitSyntaxique(92) && teteVerbale && AccepteRelationSelonCategorie(r) && tete->EstPropositionMarqueeSimple())
    bloque(92);
  if (ATraitSyntaxique(99) && ACategorieDeMot(this, 208) && r != 50) bloque(99);
  if ((ACategorieDeMot(this, 131) || ACategorieDeMot(this, 132)) && r == 92) bloque(7);
  if (EstCoordination() && ATraitSyntaxique(7)) {
    SArbre* coordonnant = DonneDependant(3);
    if (coordonnant && EstNonOuAdverbe21(coordonnant->DonneDependant(30))) bloque(7);
  }
  if (verbal && (ATraitSyntaxique(7) || ATraitSyntaxique(17) || ATraitSyntaxique(18))) {
    // A verb with verbal traits 16 and no introducer skips this block, so nothing more is stopped
    // here.
    if (DonneTraitsVerbaux() != 16 || DonneIntroducteur()) {
      bloque(17);
      bloque(18);
      const bool genre16 = EstCoordinationGenre16();
      // Decides whether trait 7 may still rise when 17 and 18 stop. For example, an introduced
      // verb with verbal traits 16, attached under 94 without trait 8, keeps 7 rising; with trait
      // 8 it does so only if the head is a verb that has trait 8 too.
      const bool garde = (genre16 || DonneTraitsVerbaux() == 16) && tete &&
                         ((r == 94 && (genre16 || !ATraitSyntaxique(8))) || (teteVerbale && tete->ATraitSyntaxique(8)));
      if (!garde) bloque(7);
    }
  } else if (ATraitSyntaxique(17) && DonneDependantGauche(235)) {
    bloque(17);
  }
  const std::uint16_t categorie = DonneCategorie();
  if (ATraitSyntaxique(11) && (EstCategorieDansGroupe(categorie, 587) || categorie == 471 || categorie == 362)) bloque(11);
  if (ATraitSyntaxique(16) && categorie == 362) bloque(16);
  // These two categories stop all five traits without testing whether the dependant has them, even
  // a 7 that the verb block let through.
  if (categorie == 724 || categorie == 725)
    for (unsigned t : {7, 11, 16, 17, 18}) bloque(t);
}
