// Link, coordination and punctuation predicates of a node: fixed links,
// «tel et tel», «personne par personne», the hyphen read as a symbol.
// Read-only node predicates; any parser's thread.
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine.h"
#include "mots/mot.h"

namespace {
// Answers yes-or-no questions about how a node is linked to others: fixed links, punctuation,
// conjunctions, prepositions and the make-up of coordinations. Small word and category tests serve
// as callbacks for the coordination predicates, which first establish the coordination kind and
// only then cast the node to Coordonnant to count or visit its members. That order must be kept,
// since the cast itself checks nothing. Some predicates depend on the member current during a
// visit, and EstDansRelation56 climbs the Maman chain instead of looking at a node.
bool ArbreEstMotTelDet(SArbre* n) { return EstMotDuNoeud(n, MotFixeTelDet); }
// Comparing with ouvrant lets one body serve both directions; a sign of category 176 that is not
// opening counts as closing.
bool EstGuillemet(SArbre* n, bool ouvrant) { return ACategorieDeMot(n, 176) && n->mot->EstSigneOuvrant() == ouvrant; }
}  // namespace

// A null maman is accepted: the question then rests on the node's own links.
bool SArbre::ALienFigeSelon(Maman* maman) { return (maman && (maman->indicateurs & kLienFige)) || AUnLienFige(); }

bool SArbre::EstDeterminantTelCoordonne() {
  if (DonneCategorie() != 53 || !EstCoordination()) return false;
  auto* c = static_cast<Coordonnant*>(this);
  // Exactly two members are required, so a series of three is refused even if each of them fits.
  return c->TesteMembres(ArbreEstMotTelDet) && c->NbMembres == 2 &&
         (c->GenreCoordination == 8 || c->GenreCoordination == 4);
}

bool ArbreEstMotPersonneNOuPersonnePronIndefEtConditionEtMotParPrep(SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixePersonnePronIndef) && !EstMotDuNoeud(n, MotFixePersonneN)) return false;
  SArbre* par = nullptr;
  // par is read only once the exclusive search has succeeded, thanks to the short circuit.
  return n->DonneDependantExclusif(244, &par, false) && EstMotDuNoeud(par, MotFixeParPrep);
}

bool SArbre::EstSymboleTiret() {
  if (DonneCategorie() != 197 || !mot) return false;
  // Function statics, built once at the first call. The list holds the ASCII hyphen and the
  // non-breaking hyphen U+2011; longer dashes such as U+2013 are not in it.
  static const kdt::ChaineN kTiret("-");
  static const kdt::ChaineN kTiretInsecable(u"\u2011");
  return mot->EstChaine(kTiret) || mot->EstChaine(kTiretInsecable);
}

bool SArbre::EstCoordinationEtCoordinationGenre4() { return EstCoordination() && EstCoordinationGenre4(); }
bool SArbre::EstCoordinationDeDeterminantsIndefinis() {
  // Two different categories are tested: that of the word (63) and that of the node (133).
  return ACategorieDeMot(this, 63) && DonneCategorie() == 133 && EstCoordinationEtCoordinationGenre4();
}

bool ArbreEstCategConjonctionDeCoordination157Ou164(SArbre* n) {
  return ACategorieDeMot(n, 157) || ACategorieDeMot(n, 164);
}
bool ArbreEstCategConjonctionDeCoordination167(SArbre* n) { return ACategorieDeMot(n, 167); }
bool ArbreEstCategConjonctionDeSubordinationQue(SArbre* n) { return ACategorieDeMot(n, 170); }
bool ArbreEstRelatifOuQue(SArbre* n) {
  for (typCateg c : {128, 170, 143, 136, 126})
    if (ACategorieDeMot(n, c)) return true;
  return false;
}
bool ArbreEstNiCoordonnant(SArbre* n, std::uint16_t relation) { return relation == 3 && EstMotDuNoeud(n, MotFixeNi); }
bool ArbreEstCategDeuxPoints(SArbre* n) { return ACategorieDeMot(n, 185); }
// Reads the category of the node, unlike the opening and closing tests, which go by the word.
bool ArbreEstCategNoeudGuillemet(SArbre* n) { return n && n->DonneCategorie() == 176; }
bool ArbreEstGuillemetFermant(SArbre* n) { return EstGuillemet(n, false); }
bool ArbreEstGuillemetOuvrant(SArbre* n) { return EstGuillemet(n, true); }
bool SArbre::EstCategAccoladeOuCrochetOuParenthese() {
  return ACategorieDeMot(this, 179) || ACategorieDeMot(this, 177) || ACategorieDeMot(this, 178);
}
// crochets only widens the accepted opening sign to category 177. The right dependant 221 has to
// exist, but the kind of sign is judged on the left one.
bool SArbre::EstEncadreParParentheses(bool crochets) {
  SArbre* ouvrant = DonneDependantGauche(222);
  if (!ouvrant || !DonneDependantDroite(221)) return false;
  return ACategorieDeMot(ouvrant, 179) || (crochets && ACategorieDeMot(ouvrant, 177));
}

bool ArbreEstCategPrepositionA(SArbre* n) { return ACategorieDeMot(n, 5); }
bool ArbreEstCategPrepositionDe(SArbre* n) { return ACategorieDeMot(n, 6); }
bool ArbreEstCategPreposition43(SArbre* n) { return ACategorieDeMot(n, 43); }
bool ArbreEstMotContreOuPourPrep(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeContre) || EstMotDuNoeud(n, MotFixePourPrep);
}
bool ArbreEstRelationIncidente(SArbre*, std::uint16_t relation) { return EstRelationIncidente(relation); }

bool Maman::ParentEstFeteAvecComplement() {
  // The root of the chain has no mere, hence the first test.
  return mere && EstMotDuNoeud(mere->noeud, MotFixeFete) && mere->noeud->DonneDependantDroite(92);
}

bool ContexteAnalyse::EstDansRelation56(Maman* maman) {
  for (Maman* m = maman; m; m = m->mere) {
    // Relation 0 ends the climb and hands the answer to the context. Relations 92 then 56 give
    // true at the second step; 92 then 0 give the context's answer; a null maman or an exhausted
    // chain gives false.
    if (m->relation == 0) return EstSegmentGenre2HorsGuillemets();
    if (m->relation == 56) return true;
  }
  return false;
}

// ---- Coordinations: kinds, members, the member current during a visit ----

int Coordonnant::DonneIndiceMembreCourant() { return IndiceMembreCourant; }

namespace {
bool APasCommeModifieur(SArbre* n) { return EstMotDuNoeud(n->DonneDependantGauche(25), 271); }
bool EstDeterminantNi(SArbre* n) {
  SArbre* d3 = n->DonneDependantGauche(3);
  return d3 && d3->DonneCategorie() == 168;
}
}  // namespace

bool SArbre::EstCoordinationSaufCoordinationGenre8OuCoordinationSaufCondition() {
  if (!EstCoordination()) return false;
  // Kinds other than 8 are accepted without examining the members; kind 8 is refused when the
  // singular test holds for them.
  return !EstCoordinationGenre8() || !static_cast<Coordonnant*>(this)->TesteMembres(ArbreEstSingulier);
}

bool SArbre::EstCoordinationGenre16AvecCoordonnant168() {
  return EstCoordinationGenre16() && static_cast<Coordonnant*>(this)->TesteMembres(EstDeterminantNi);
}

bool SArbre::EstCoordinationDAdjectifsAvecPas() {
  if (!(ACategorieDeMot(this, 51) || ACategorieDeMot(this, 208)) ||
      !(EstCoordinationGenre4() || EstCoordinationGenre8()))
    return false;
  SArbre* det = DonneDependantGauche(122);
  // One member modified this way is enough, hence ChercheUnMembre where other predicates use
  // TesteMembres. The determiner's number must be exactly 2, not merely include that bit.
  return det && det->ATrait(1064) && det->DonneNombreLex() == 2 &&
         static_cast<Coordonnant*>(this)->ChercheUnMembre(APasCommeModifieur);
}

// Meant for a call during a visit of the members: this node's word is compared as the current
// member, and the opposite end is fetched from the coordination.
bool SArbre::EstCoordinationPlusMoins() {
  if (!EstCoordinationGenre8()) return false;
  auto* k = static_cast<Coordonnant*>(this);
  if (k->NbMembres != 2) return false;
  const int i = k->DonneIndiceMembreCourant();
  // Order counts: word 262 must come first and 382 last. At index 0 the last member is checked, at
  // index 1 the first; any other index gives false.
  if (i == 0) return EstMotDuNoeud(this, 262) && EstMotDuNoeud(k->DonneDernierMembreSimple(), 382);
  if (i == k->NbMembres - 1) return EstMotDuNoeud(this, 382) && EstMotDuNoeud(k->DonnePremierMembreSimple(), 262);
  return false;
}

bool SArbre::EstFederalEtProvinciaux(SArbre* autre) {
  if (!EstMotDuNoeud(this, 91) || DonneNombreLex() != 1 || !autre || !(autre->DonneNombreLex() & 2) || !EstCoordination())
    return false;
  auto* k = static_cast<Coordonnant*>(this);
  if (k->NbMembres != 2 || k->DonneIndiceMembreCourant() < 0) return false;
  // With exactly two members the other one is the next at index 0 and the previous at index 1. A
  // negative index was refused above, as no member is current then.
  SArbre* membre = k->DonneIndiceMembreCourant() != 0 ? k->DonneMembrePrecedent() : k->DonneMembreSuivant();
  return membre && EstMotDuNoeud(membre, 202) && membre->DonneNombreLex() == 2;
}

bool SArbre::EstInfoFlexion1783EtProprieteEgal1EtAutres() {
  if (!AInfoFlexion(1783)) return false;
  // A semantic number of 1 settles the matter before the coordination or the determiner is looked
  // at.
  if (DonneNombreSem(false) == 1) return true;
  if (EstCoordination() && !EstCoordinationGenre8() && static_cast<Coordonnant*>(this)->TesteMembres(ArbreEstSingulier))
    return false;
  SArbre* det = DonneDependant(122);
  // Without a determiner the answer is true; one whose number is 2 or 3 makes it false.
  return !det || det->DonneNombreLex() == 1;
}

bool SArbre::EstCoordinationDeDeuxAvecDeterminantSingulier(SArbre* autre, bool option) {
  if (!EstCoordination()) return false;
  // option accepts any coordination, whatever its kind, size or the value of autre.
  if (option) return true;
  if (!(EstCoordinationGenre8() || EstCoordinationGenre4()) || static_cast<Coordonnant*>(this)->NbMembres != 2 || !autre)
    return false;
  if (autre->DonneNombreLex() == 1) {
    if (autre->mot && autre->mot->VarieEnNombre()) {
      // Describes a category 53 determiner with trait 1066 and morphological flag 0 that has a
      // category 5 reading on its left. It is exempted from the number test below, though the
      // later tests can still accept it.
      const bool singulierElide = autre->DonneCategorie() == 53 && autre->ATrait(1066) && autre->MotDrapeauMorpho0() &&
                                  autre->mot->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(5); }, false, true);
      // The node's own gender is kept and only the number is set to 2, so a determiner that cannot
      // be plural makes the predicate true.
      if (!singulierElide && !autre->EstGenreNombreCompatible(autre->DonneGenreLex(), 2, nullptr)) return true;
    } else if (autre->EstMotAucunDetOuNoeudDeterminantIndefiniOuChaque()) {
      return true;
    }
  }
  if (ArbreEstTrait1072Espace(autre)) return true;
  // For word 494 the kind decides alone: 8 gives true, 4 gives false.
  if (EstMotDuNoeud(autre, 494)) return EstCoordinationGenre8();
  return false;
}

bool SArbre::EstVoixAvecPar(SArbre** sortie) {
  if (!EstMotDuNoeud(this, 1352) || !DependantsTousParmiCodes(true, {244, 92})) return false;
  SArbre* par = DonneDependantGauche(244);
  SArbre* complement = DonneDependantDroite(92);
  if (!EstMotDuNoeud(par, 1461) || !complement || complement->DonneCategorie() != 404 || EstLienFigeOuMarqueVers(complement))
    return false;
  // Written only on success, so a caller's variable survives a refusal; null is allowed.
  if (sortie) *sortie = complement;
  return true;
}

bool ArbreEstMemeMotEtRelation(SArbre* n, SArbre* n2, std::uint16_t relation, std::uint16_t attendue) {
  // The same node passed twice is refused, since it would trivially match itself.
  if (!n || !n2 || n == n2 || !n->mot || !n2->mot || n->DonneNoMotTete() != n2->DonneNoMotTete()) return false;
  // The tolerance works one way: relation 92 is accepted when 136 is expected, but 136 is not
  // accepted when 92 is expected.
  return relation == attendue || (relation == 92 && attendue == 136);
}
