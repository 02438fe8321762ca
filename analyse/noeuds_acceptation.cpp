// Node tests of the parser's final choice, of its coordination of trees and
// of the pre-checks.
#include "analyse/noeuds_acceptation.h"

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_emojis_formes_relais.h"

namespace {

bool EstParmi(std::uint16_t v, std::initializer_list<std::uint16_t> liste) {
  for (std::uint16_t x : liste)
    if (v == x) return true;
  return false;
}

// `d` is one of the left dependants of `b`.
bool EstDependantGaucheDe(SArbre* d, SArbre* b) {
  for (int i = 0; i < b->nbLiens; ++i)
    if ((b->liens[i].indicateurs & 0x800) && b->liens[i].dependant == d) return true;
  return false;
}

// Tokens of the nominal group before its head word, less the complement of
// category group 630 that a node with syntactic trait 60 carries.
double LongueurAvantTete(SArbre* d) {
  // Counts from the start of the group to the end of its head word; a node without a word is
  // measured whole. A group starting at 3 whose head ends at 20 gives 17, and a group 630
  // complement spanning 4 then brings it down to 13, under the floor of 15 used below.
  double l = (d->mot ? d->mot->DonneFin() : d->DonneFin()) - d->DonneDebut();
  if (d->ATraitSyntaxique(60))
    for (int i = 0; i < d->nbLiens; ++i)
      if (SArbre* x = d->liens[i].dependant; x && EstCategorieDansGroupe(x->DonneCategorie(), 630)) {
        l -= x->DonneFin() - x->DonneDebut();
        // Only the first matching complement is deducted; later ones still count towards the
        // length.
        break;
      }
  return l;
}

}  // namespace

// Runs as a cascade in which the first matching test decides, so the order of the tests is part of
// the rule. Length matters only for relations 62, 63 and 69; with a null node the answer is false.
bool EstDependantGaucheLourd(SArbre* d, SArbre* b, std::uint16_t r, std::uint32_t lien) {
  if (!d || !b) return false;
  // Placed before the exemptions: with bit 0x100 set, a dependant not found among the left links
  // of `b` counts as heavy even under an exempt relation such as 26.
  if ((lien & 0x100) && !EstDependantGaucheDe(d, b)) return true;
  if (EstParmi(r, {26, 52, 53, 64, 65, 73, 182, 203, 258, 268, 281, 282, 292, 310, 312})) return false;
  const std::uint16_t c = d->DonneCategorie();
  if ((c >= 35 && c <= 37) || (c >= 131 && c <= 133) || c == 286 || c == 498) return false;
  if (d->mot && d->mot->EstCategorie108Ou146A150()) return false;
  // A group that both opens and closes with a comma is set off from the rest and never reaches the
  // length test.
  if (d->TesteNoyauGauche(ArbreEstCategVirgule) && d->TesteNoyauDroit(ArbreEstCategVirgule)) return false;
  // Every relation still in play other than these three is heavy whatever its length.
  if (r != 62 && r != 63 && r != 69) return true;
  const auto soeur = [d](std::uint16_t x, std::uint16_t y) {
    return d->DonneDependantGauche(x) || d->DonneDependantGauche(y);
  };
  if ((r == 62 && soeur(69, 63)) || (r == 69 && soeur(62, 63)) || (r == 63 && soeur(62, 69))) return true;
  if (!EstParmi(c, {389, 390, 396, 404, 406, 436})) return false;
  const double l = LongueurAvantTete(d);
  // Below 15 the group is light; from 15 up to 22.5 it is heavy unless it ends with a comma; from
  // 22.5 on, the comma no longer helps. A length of 18 is thus light with a closing comma and
  // heavy without, while 23 is heavy either way.
  if (l < 15) return false;
  return !(l < 22.5 && d->TesteNoyauDroit(ArbreEstCategVirgule));
}

bool EstPronomPersonnelParmiListe(ContexteAnalyse*, Mot* m) {
  if (!m) return false;
  return EstNousOuVous(m) || m->EstMotFixe(MotFixeMoiPronPers451) || m->EstMotFixe(MotFixeToiPronPers456) ||
         m->EstMotFixe(MotFixeYPronPers459) || (m->EstMotFixe(MotFixeLuiPronPers449) && m->DonneNombre() == 1);
}

bool SArbre::EstSuiviDeFinOuConjonction(ContexteAnalyse* c) {
  // The last test looks at the node's own word, not at what follows it; a node without a word
  // simply fails it.
  return ArbreEstFinOuAvantVirgule(c, this) || TrouveMotSuivant(EstCategConjonctionParmi8) ||
         EstPronomPersonnelParmiListe(c, mot);
}

bool SArbre::EstPlurielAutonymeCompris() {
  // A bit test, so a form open to both numbers (3) passes as well as a plain plural (2).
  if (DonneNombreLex() & 2) return true;
  if (!EstAutonymeOuTrait1069()) return false;
  if (DonneCategorie() == 404 || EstDependantGauche122EtCategNoeudLie254()) return true;
  if (SArbre* d = DonneDependantGauche(122); d && d->mot && d->mot->EstCategorie(55)) return true;
  SArbre* en = DonneDependantGauche(244);
  return en && en->mot && en->mot->EstMotFixe(MotFixeEnPrep) && DependantsGaucheTousParmiCodes(false, {244, 151});
}

// A plain complement that nothing continues to the right of its head word.
bool SArbre::EstComplementSansSuite() { return !EstCoordination() && FinitAvecSonMot(false); }

// The incidental «disons», «mettons» (relation 147).
bool SArbre::EstComplementSpecial147() { return mot && (mot->EstMotFixe(MotFixeDire) || mot->EstMotFixe(MotFixeMettre)); }

bool SArbre::EstPatronAvecComplementDeNom() {
  // Accepts any uncoordinated node that ends with its own word, whatever that word is. The
  // conditions below serve only nodes that continue to the right or are coordinated.
  if (EstComplementSansSuite()) return true;
  if (!mot || !mot->EstMotFixe(MotFixePatron) || !DependantsTousParmiCodes(false, {92, 222, 221})) return false;
  SArbre* x = DonneDependant(92);
  if (!x || !x->mot || x->DonneCategorie() != 406) return false;
  const bool pays = x->mot->EstCategorie(68) && x->AInfoFlexionSauf(1811);
  if (!pays && !(x->mot->EstCategorie(45) && x->AInfoFlexionSauf(1645))) return false;
  if (!x->DependantsTousParmiCodes(false, {122, 249})) return false;
  SArbre* determinant = x->DonneDependant(122);
  // A missing determiner is accepted; one that is present must carry trait 1066.
  return !determinant || determinant->ATrait(1066);
}

namespace {

// The dependants of the node (incidental relations passed over) for which
// the test of the dependant and its relation holds.
template <typename Test>
bool ADependantAdmis(SArbre* n, Test test) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (l.dependant && !EstRelationIncidente(l.relation) && test(l.dependant, l.relation)) return true;
  }
  return false;
}

// A complement «être» takes without an attribute.
bool EstComplementAdmisAvecEtre(SArbre* d, std::uint16_t r) {
  if (d->mot && (d->mot->EstMotFixe(MotFixeComment) || d->mot->EstCategorie(150))) return true;
  if (d->ATrait(420) || r == 11 || r == 292 || r == 310) return true;
  switch (r) {
    case 312:
      return d->DonneDependantDroite(98) != nullptr;
    case 62: {
      SArbre* i = d->DonneIntroducteur();
      return i && i->ATrait(420);
    }
    case 261: {
      SArbre* g = d->DonneDependantGauche(234);
      return g && g->ATrait(420);
    }
    case 71:
      return d->mot && d->mot->EstMotFixe(MotFixeQuandAdvInterr);
    case 138:
      return d->FinitAvecSonMot(false);
    case 238:
      return d->ATrait(1234);
    default:
      return false;
  }
}

bool EstSiOuComment(SArbre* d, std::uint16_t) {
  return d->ATrait(420) || (d->mot && d->mot->EstMotFixe(MotFixeComment));
}

}  // namespace

// The branch for the node's verb is tried first, and a branch that reaches no verdict falls
// through to the general tests at the end. A null record leaves the relation at 0 and the parent
// null, so tests that depend on them fail without a dereference.
bool SArbre::EstConstructionToleree(ContexteAnalyse* c, Maman* m) {
  if (!mot || (!EstVerbe() && !mot->EstCategorie(208))) return false;
  const std::uint16_t r = m ? m->relation : 0;
  SArbre* parent = m && m->mere ? m->mere->noeud : nullptr;
  const std::uint8_t modes = DonneTraitsVerbaux();
  if (mot->EstMotFixe(MotFixeEtreV)) {
    if (DonneCategorie() == 476 || (parent && parent->DonneCategorie() == 476)) return true;
    SArbre* sujet = DonneDependant(295);
    // The negation asks for at least one dependant outside this list: a subject with only listed
    // companions is not enough.
    if (sujet && sujet->mot && sujet->mot->EstMotFixe(MotFixeCePronDem1393) &&
        !DependantsTousParmiCodes(false, {295, 142, 203, 26, 238}))
      return true;
    if (ADependantAdmis(this, EstComplementAdmisAvecEtre)) return true;
    // Person is compared for equality, not by bit: a form open to persons 1 and 4 (value 5) does
    // not qualify.
    if (modes == 2 && DonnePersonne() == 4 &&
        ((CommenceLaPhrase(this) && !ACoocDrapeau(4)) || (r == 94 && m->noeud && m->noeud->EstEtreAvecSujet())))
      return true;
    SArbre* g = DonneDependantGauche(102);
    if ((g && g->DonneCategorie() == 154 && EstEtreSansAttribut()) || (EstCoordinationGenre8() && modes == 16))
      return true;
  } else if (mot->EstMotFixe(MotFixeSembler)) {
    SArbre* sujet = DonneDependantDroite(295);
    // An inverted singular subject, as in «semble-t-il», ends the whole method here, so the
    // general tests cannot accept the node either.
    if (sujet && sujet->mot && sujet->mot->EstMotFixe(MotFixeIl) && sujet->DonneNombreLex() == 1) return false;
    if (ADependantAdmis(this, EstSiOuComment)) return true;
  } else if (mot->EstMotFixe(MotFixeAller)) {
    if (EstFormeComposee() && (modes == 4 || DonneTempsCompose() == 4)) return true;
    SArbre* comment = DonneDependant(71);
    if (comment && comment->mot && comment->mot->EstMotFixe(MotFixeComment)) return true;
    if (EstVerbe()) {
      SArbre* s = c ? c->TrouveSujet(m) : nullptr;
      if (s && s->mot && s->mot->EstCategorie(119)) return true;
      if ((modes & 8) && !ACoocDrapeauPrincipal(1) && (DonneNombreLex() & 2) && DonneDependantDroite(39)) return true;
    }
  } else if (mot->EstMotFixe(MotFixeEntrer) && ACoocDrapeauPrincipal(2)) {
    // Only a form meeting all four conditions at once is held back, and it is not refused: it goes
    // on to the general tests.
    if (!((DonneTempsCompose() & 1) && (modes & 1) && DonneNombreLex() == 1 && (DonnePersonne() & 1))) return true;
  }
  const std::uint16_t categorie = DonneCategorie();
  if (categorie == 282 || categorie == 283 || categorie == 341) return true;
  // This call can change the weight of the parent's tree, so it is more than a query. It is
  // reached only when no earlier test has returned.
  if (modes == 16 && m && m->VerifieNourricePourAgent()) return true;
  if (r == 147 && EstComplementSpecial147()) return true;
  if (categorie == 724 || categorie == 725 || categorie == 68) return DependantsTousParmiCodes(false, {286, 287, 173, 174});
  return false;
}

// The infinitive V under the record, object or indirect complement (81, 83)
// of a verb of trait 2672 that lets its object be the infinitive's agent.
bool Maman::VerifieNourricePourAgent() {
  SArbre* v = noeud;
  SArbre* pn = mere ? mere->noeud : nullptr;
  if (!v || !pn || !v->EstVerbe() || v->DonneTraitsVerbaux() != 16) return false;
  SArbre* x = pn->DonneDependant(81);
  // Positions meet when one word ends where the next begins: an infinitive ending at 6 with an
  // object starting at 6 is refused, since the object directly follows the infinitive.
  if (x && relation == 83 && v->ATrait(2681) && x->DonneDebut() == v->DonneFin()) return false;
  if ((relation != 81 && relation != 83) || !pn->ATrait(2672)) return false;
  if (v->DonneDependant(179) || v->DonneDependant(177)) return false;
  if (SArbre* d = v->DonneDependant(51); d && d->mot && d->mot->EstCategorie(126) && !v->ACoocDrapeauPrincipal(2))
    return false;
  // This flag on the governing verb accepts without needing an object, so it must precede the test
  // that refuses a null `x`.
  if (pn->ACoocDrapeauPrincipal(8)) return true;
  // Under relation 81 the object found can be the infinitive itself; being a verb, it is refused
  // here.
  if (!x || x->EstVerbe() || pn->ATrait(1329)) return false;
  // Trait 1330 does not refuse the construction; it is still accepted, after the weight of the
  // governing verb's tree is adjusted.
  if (pn->ATrait(1330))
    MultipliePoidsArbre(pn, mere, 75,
                        "Le Poids de cet arbre vient d’être baissé de 75% car on cherche COD sur NourricePourAgentSurtout");
  return true;
}
