// Node texts for messages and comparisons, and the node tests that the
// surface checks share with other subsystems.
#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "dico/formes/lectures_valeurs.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_prepositions.h"
#include "verifications/predicats_surface.h"
#include "constantes/table_mots_fixes.h"

namespace {

// The display text of value `v` of trait `code` in the given mode.
kdt::ChaineN TexteValeur(SArbre* n, const ValeurAttribut& v, std::int32_t code, int mode) {
  kdt::ChaineN sortie("");
  // A node without a word still gets its text, with a null personal context.
  DonneChaineValeurAttribut(sortie, n->mot ? n->mot->DonneContextePerso() : nullptr, v,
                            static_cast<std::uint16_t>(code), mode, false, nullptr, false, false);
  return sortie;
}

}  // namespace

// ---- Texts -----------------------------------------------------------------------------------

int SArbre::DonneFinMot() const { return mot ? mot->DonneFin() : DonneFin(); }

// ATrait both tests for the trait and fills `v`; an absent trait gives an empty text.
kdt::ChaineN SArbre::DonneTexteTrait(std::int32_t code, int mode) {
  ValeurAttribut v;
  if (!ATrait(code, &v)) return kdt::ChaineN("");
  return TexteValeur(this, v, code, mode);
}

kdt::ChaineN SArbre::DonneTexteTrait3(std::int32_t code) { return DonneTexteTrait(code, 3); }
kdt::ChaineN SArbre::DonneTexteTrait5(std::int32_t code) { return DonneTexteTrait(code, 5); }

// Two sources, in order. The first trait of the list that the node has gives the text; if there is
// none, or its text is empty, a description is composed from the inflection codes.
kdt::ChaineN SArbre::DonneTexteDescriptif() {
  static constexpr std::int32_t kTraits[] = {336, 3195, 337, 338, 346, 3184, 345};
  for (std::int32_t code : kTraits) {
    ValeurAttribut v;
    if (!ATrait(code, &v)) continue;
    // This category has a fixed wording with markup around the value, and returns at once.
    if (DonneCategorie() == 684) {
      kdt::ChaineN texte("\v1Chiffre <i>");
      texte += TexteValeur(this, v, 336, 5);
      texte += kdt::ChaineN("</i>.");
      return texte;
    }
    kdt::ChaineN texte = TexteValeur(this, v, code, 3);
    if (texte.Longueur() > 0) return texte;
    // Ends the search at the first trait present, even with an empty text: a node with 3195 and
    // 337 whose 3195 gives nothing goes straight to the codes, and 337 is not tried.
    break;
  }
  // The codes are passed on in the order in which they are collected. 1213 is split off from the
  // two loops because it is tested as a trait, not as inflection information, yet keeps its place
  // between them.
  std::vector<std::uint16_t> codes;
  for (std::uint16_t c : {1783, 1726})
    if (AInfoFlexionSauf(c)) codes.push_back(c);
  if (ATrait(1213)) codes.push_back(1213);
  for (std::uint16_t c : {1524, 1811, 1647, 1774, 1672, 1532, 1692})
    if (AInfoFlexionSauf(c)) codes.push_back(c);
  kdt::ChaineN texte("");
  // With no code, or no word to compose the description, the result is the empty text.
  if (!codes.empty() && mot) mot->ComposeDescriptionNomPropre(texte, codes, 3);
  return texte;
}

// Despite its name this returns what DonneInfinitif writes, not the word as typed.
kdt::ChaineN SArbre::DonneTexteMot() {
  kdt::ChaineN sortie("");
  if (mot) mot->DonneInfinitif(sortie);
  return sortie;
}

kdt::ChaineN SArbre::DonneTexteLemme() {
  kdt::ChaineN sortie("");
  if (mot) mot->DonneTexteLemme(sortie, 0);
  return sortie;
}

// Without a word `genre` is not written, so a caller that reads it must initialise it.
kdt::ChaineN SArbre::DonneNomCategorie(std::uint16_t* genre) {
  kdt::ChaineN sortie("");
  if (mot) mot->DonneNomCategorie(sortie, genre);
  return sortie;
}

// ---- Shared node tests -------------------------------------------------------------------------

bool SArbre::DonneGenreNombreRetenus(ContexteAnalyse* c, std::uint8_t* genre, std::uint8_t* nombre) {
  *genre = DonneGenreLex();
  *nombre = DonneNombreLex();
  // A link without a mother, so the node is examined on its own and not through its place in a
  // tree. It lives on the stack and ends with this call.
  Maman seul{nullptr, this, 0, 0, 0};
  return c->FixeTraitsParDefaut(&seul, 0, genre, nombre);
}

// Here `this` is the head, `n` its determiner and `m` the determiner's link. True means that the
// final agreement between them is not to be checked. `n` must not be null, while `m` may be.
bool SArbre::ExclutAccordFinalDeterminant(SArbre* n, Maman* m) {
  SArbre* h = this;
  if (h->DonneDependantGauche(215)) return true;
  // A street with its house number takes the number's masculine determiner
  // («au 12 rue de la Paix»).
  if (h->DonneDependantGauche(205)) return true;
  if (h->DonneDependantGauche(128) || h->DonneCategorie() == 534) return true;
  if (SArbre* d = n->DonneDependantDroite(170); d && n->ATrait(1081)) return true;
  // The coordination is recognised from three sides: the determiner is one, has a member link 14
  // on its right, or hangs by such a link itself.
  if (EstNombreDifferentDeUn(n) || n->EstCoordination() || n->DonneDependantDroite(14) || (m && m->relation == 14))
    return true;
  if (n->mot && n->mot->EstCategorie(69)) return true;
  if ((n->mot && n->mot->EstCategorie(76)) || ArbreEstMotCentNumCardOuVingt(h) || h->DonneDependantGauche(256))
    return true;
  if (n->mot && n->mot->EstCategorie(6)) return true;
  const bool nVarie = n->mot && n->mot->VarieEnNombre();
  const bool hVarie = h->mot && h->mot->VarieEnNombre();
  // If neither word varies in number there is nothing to make agree. One variable word is enough
  // to go on.
  if (!nVarie && !hVarie) return true;
  // EstCoordination must stay first, as the cast to Coordonnant relies on it.
  if (h->EstCoordination() && h->GenreMixte() && static_cast<Coordonnant*>(h)->TrouveRelDistribuaySurMembres(122))
    return true;
  // Concerns a head read as plural (2) whose form does not vary, behind a determiner tested for
  // number 1 that follows a preposition.
  if (ArbreEstDeterminantTrait1064EtNombre(n, 1) && n->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5) &&
      h->DonneNombreLex() == 2 && !hVarie)
    return true;
  return h->EstNomDePersonneGenre(n) || h->EstCategNomPropre68EtConditionEtCategNoeud254EtAutres(n) ||
         h->EstMotFraisN969EtNombreBit1EtTrait1066EtAutres(n, nullptr);
}

// A right dependent 17 or 208, or a bare noun complement (relation 89, node
// category 404 with its preposition only) of inflection information 1511
// without 1834 right after the node, keeps the node from the final agreement.
bool SArbre::ADependantDroitBloquantAccord() {
  if (DonneDependantDroite(17) || DonneDependantDroite(208)) return true;
  SArbre* d = DonneDependantDroite(89);
  return d && d->mot && d->DonneCategorie() == 404 && d->mot->DonneCategorie() == 45 && EstContigu(this, d) &&
         d->DependantsTousParmiCodes(false, {249}) && d->AInfoFlexionSauf(1511) && !d->AInfoFlexionSauf(1834);
}

// «les élèves des plus doués»: a plural whose word comes right after its «des plus» / «des moins».
bool SArbre::EstPlurielApresDesPlusOuDesMoins() {
  // A bit test, so an open number passes too: 2 and 3 both contain bit 2, while 1 is rejected.
  if (!(DonneNombreLex() & 2)) return false;
  SArbre* d = DonneDependantGauche(25);
  return d && mot && (EstMotDuNoeud(d, MotFixeDesPlus) || EstMotDuNoeud(d, MotFixeDesMoins)) &&
         d->DonneFin() == mot->DonneDebut();
}

// «feu la reine» (invariable, `apres` set) or «feu Dupont»; «la feue reine» answers false.
bool Maman::EstFeuAvantDeterminant(SArbre* h, bool* apres) {
  // `apres` is set to true in one case and never reset, so the caller has to initialise it. A null
  // `h` answers false.
  if (relation != 151 || !EstMotDuNoeud(noeud, MotFixeFeu) || !h) return false;
  SArbre* d = h->DonneDependantGauche(122);
  if (!d) return true;
  // In «feu la reine», «feu» covers 0 to 1 and «la» starts at 1; 1 < 1 is false, so the answer is
  // true. In «la feue reine», «la» starts at 0 and «feue» ends at 2; 0 < 2 gives false.
  if (d->DonneDebut() < coord::FinMot(noeud)) return false;
  if (apres) *apres = true;
  return true;
}

namespace {

bool EstNuanceDeCouleur(SArbre* n) { return EstMotDuNoeud(n, MotFixeFonceAdj) || EstMotDuNoeud(n, MotFixeVifAdj); }

// Heuristic of ours: a colour and the «foncé» or «vif» right after it, both
// epithets of the noun, are invariable («des rideaux bleu foncé»).
bool EstCouleurNuanceeEnEpithetes(SArbre* h, SArbre* n) {
  SArbre* p = h->DonneNoeudPorteur();
  const bool nuance = EstNuanceDeCouleur(n);
  // Leaves early for an epithet that is neither a shade nor a colour (1547).
  if (!nuance && !n->AInfoFlexionSauf(1547)) return false;
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* e = p->liens[i].dependant;
    if (p->liens[i].relation != 150 || e == n || !e->mot) continue;
    // Works from either word, so that both escape the agreement. For «foncé» in «bleu foncé» it
    // looks for a colour touching it on the left; for «bleu», for a shade touching it on the
    // right.
    if (nuance ? e->AInfoFlexionSauf(1547) && EstContigu(e, n) : EstNuanceDeCouleur(e) && EstContigu(n, e))
      return true;
  }
  return false;
}

}  // namespace

// The counterpart for epithets of ExclutAccordFinalDeterminant: `this` is the head, `m` the
// epithet's link and `r` the relation to judge by. True drops the check. `m` and its node must
// exist.
bool SArbre::ExclutAccordFinalEpithete(Maman* m, std::uint16_t r) {
  SArbre* h = this;
  SArbre* n = m->noeud;
  if (r == 150 && n->AInfoFlexionSauf(1547) && n->ADependantDroitBloquantAccord()) return true;
  if (r == 150 && EstCouleurNuanceeEnEpithetes(h, n)) return true;
  if (h->DonneDependant(199)) return true;
  if (h->EstEpitheteTrait3703Exclue(n, m)) return true;
  if (h->EstAdjectifAppreciatifLie(n, false)) return true;
  if (n->EstPlurielApresDesPlusOuDesMoins()) return true;
  // Heuristic of ours: «possible» after the noun that «le plus de» or «le
  // moins de» counts is invariable («le moins d'erreurs possible»).
  if (EstMotDuNoeud(n, MotFixePossible))
    if (SArbre* d = h->DonneDependantGauche(122); d && d->mot) {
      // Searches leftwards from the head's determiner, first «plus» or «moins», then «le» before
      // it. Both are needed.
      const Mot* plus = d->mot->TrouveMotAGauche(EstMotPlusAdvComparOuMoinsAdvCompar, false, false);
      if (plus && plus->TrouveMotAGauche([](Mot* x) { return x->EstMotFixe(MotFixeLeDet); }, false, false)) return true;
    }
  // The two genre tests guard the cast to Coordonnant. Members are judged by their own determiner,
  // and one without a determiner does not match.
  if ((h->EstCoordinationGenre8() || h->EstCoordinationGenre4()) &&
      static_cast<Coordonnant*>(h)->TesteMembres([](SArbre* membre) {
        SArbre* d = membre->DonneDependantGauche(122);
        return d && ArbreEstDeterminantSingulierCompatible(d, membre);
      }))
    return true;
  if (ArbreEstNecessaireOuPossibleAvecSi(n, false) ||
      n->EstGroupeCateg631EtDependantGauche25EtCategNoeudLieAdverbe29() || n->DonneDependantGauche(78))
    return true;
  bool apres = false;
  if (m->EstFeuAvantDeterminant(h, &apres)) return true;
  // The tests that free a determiner from agreeing with this head also free the epithet, so the
  // two exclusions stay consistent. A change to them in ExclutAccordFinalDeterminant should be
  // weighed here too.
  if (SArbre* d = h->DonneDependantGauche(122)) {
    if (h->EstNomDePersonneGenre(d) || h->EstCategNomPropre68EtConditionEtCategNoeud254EtAutres(d) ||
        h->EstMotFraisN969EtNombreBit1EtTrait1066EtAutres(d, nullptr))
      return true;
  }
  // Applies to «style» or «genre» as head when its own link is a 40 under an existing mother, and
  // for relation 150 only.
  return h->mot && (h->mot->EstMotFixe(MotFixeStyle) || h->mot->EstMotFixe(MotFixeGenre)) && m->mere &&
         m->mere->noeud && m->mere->relation == 40 && r == 150;
}

bool SArbre::EstDeterminantNumeralOuModifieur(std::uint16_t r) {
  const std::uint16_t c = DonneCategorie();
  // Relation 257 is sufficient by itself, whatever the category of the node.
  return c == 53 || c == 71 || c == 75 || r == 257;
}

// ---- Searches of the sentence-level check ------------------------------------------------------

Mot* SArbre::TrouveMotPrecedentDebutant(bool (*predicat)(Mot*)) {
  if (!mot) return nullptr;
  SArbre* gauche = DonneNoyauGauche();
  // Starts from the leftmost core word of the node, so that the search does not stop on a word
  // inside it. The node's own word serves when there is no such word.
  Mot* premier = gauche && gauche->mot ? gauche->mot : mot;
  return premier->ChercheMotAGauche([predicat](Mot* m) { return predicat(m); }, false, 0);
}

// `this` is the head and `n` the epithet. The head needs 1717, or both 1703 and trait 3711, and a
// right dependent 89 on the epithet cancels the exclusion. A null link answers false.
bool SArbre::EstEpitheteTrait3703Exclue(SArbre* n, Maman* m) {
  return n->ATrait(3703) && m && m->relation == 150 &&
         (AInfoFlexionSauf(1717) || (AInfoFlexionSauf(1703) && ATrait(3711))) && !n->DonneDependantDroite(89);
}

bool SArbre::MotATraitsLexicauxMasque() { return mot && mot->ATraitsLexicaux(kMasqueTrait43); }
