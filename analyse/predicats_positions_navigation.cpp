// Node positions and distances (the inserted groups of category group 630
// left out), the walk record's root, and coordination positions.
// Read-only; any parser's thread.
#include "analyse/predicats_positions_navigation.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "analyse/contexte_analyse.h"
#include "analyse/preverifications_services.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/relais_analex.h"

// Measures gaps between tree nodes and answers questions about a node's place by following its
// dependants, its coordination or the chain of parent records. The four gap methods share one sum,
// the distance from this node to one further right less the group-630 lengths lying between the
// two, and differ in taking a word edge or a node edge at either end. Subject search and the
// capital-letter check climb the Maman records instead. The gap methods dereference their argument
// at once, so callers must pass a real node.
bool ArbreEstGroupeCateg630(SArbre* n) { return n && EstCategorieDansGroupe(n->DonneCategorie(), 630); }
bool ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(SArbre* n, bool sans725, bool sansAutonyme) {
  if (!n) return false;
  if (n->DonneCategorie() == 727) return true;
  // Each flag switches off one test. With both set, category 727 alone is accepted, since it was
  // tested before either flag is read.
  if (!sans725 && n->EstSegmentDePhrase(true)) return true;
  return !sansAutonyme && n->EstAutonyme(1);
}

Maman* DonneRacineMaman(Maman* m) {
  while (m && m->mere) m = m->mere;
  return m;
}

// Trait 60 on this node is the gate: without it the length is 0 and no dependant is searched. A
// group running from position 4 to 6 counts as 2.
int SArbre::DonneLongueurGroupe630(bool gauche) {
  if (!ATraitSyntaxique(60)) return 0;
  SArbre* groupe = gauche ? ChercheDependantGaucheSelon(ArbreEstGroupeCateg630, false)
                          : ChercheDependantDroiteSelon(ArbreEstGroupeCateg630, false);
  return groupe ? groupe->DonneFin() - groupe->DonneDebut() : 0;
}

namespace {
// The two sides are those that face each other when n stands before autre: right of n, left of
// autre. Swapping the arguments would measure the outer sides instead.
int LongueursInserees(SArbre* n, SArbre* autre) {
  return n->DonneLongueurGroupe630(false) + autre->DonneLongueurGroupe630(true);
}
}  // namespace

// Word to word. If this word ends at 5, the other word starts at 9 and a group of length 2 lies
// between, the result is 9 - 2 - 5 = 2 rather than 4.
int SArbre::DonneEcartPositions(SArbre* autre) {
  return coord::DebutMot(autre) - LongueursInserees(this, autre) - coord::FinMot(this);
}
int SArbre::DonneEcartMotANoeud(SArbre* autre) {
  return autre->DonneDebut() - LongueursInserees(this, autre) - coord::FinMot(this);
}
int SArbre::DonneEcartNoeuds(SArbre* autre) {
  return autre->DonneDebut() - DonneFin() - LongueursInserees(this, autre);
}
int SArbre::DonneEcartNoeudAMot(SArbre* autre) {
  return coord::DebutMot(autre) - DonneFin() - LongueursInserees(this, autre);
}
// The limit is inclusive, so a gap of 10 passes and 11 fails. A negative gap also passes: order is
// not tested here.
bool SArbre::EstProcheDe(SArbre* autre) { return DonneEcartMotANoeud(autre) <= 10; }

bool SArbre::AEpitheteDetacheeApres(SArbre* autre) {
  SArbre* e = DonneDependantGauche(152);
  // Equality of positions demands that the left dependant 152 start exactly where autre ends, with
  // no gap or overlap.
  return autre && e && e->DonneDebut() == autre->DonneFin() &&
         (autre->DonneCategorie() == 68 || autre->DonneCategorie() == 510);
}

bool SArbre::EstDernierMembreCourant() {
  if (!EstCoordination()) return false;
  auto* c = static_cast<Coordonnant*>(this);
  // The member index counts from zero: with three members, index 2 is the last because 2 + 1 == 3.
  // The cast above relies on the EstCoordination test.
  return c->IndiceMembreCourant + 1 == c->NbMembres;
}

bool SArbre::EstCoordinationDeuxMembresDernierIndefini() {
  if (!EstCoordination() || static_cast<Coordonnant*>(this)->NbMembres != 2) return false;
  SArbre* dernier = static_cast<Coordonnant*>(this)->DonneDernierMembreSimple();
  return EstMotDuNoeud(dernier, MotFixeNImporteQuoi) || EstMotDuNoeud(dernier, MotFixeContraire) ||
         ACategorieDeMot(dernier, 131);
}

// ---- Subjects and introducers reached from a node ----

SArbre* SArbre::TrouveSujetEnRemontant(Maman* m) {
  // The node's own subject wins before any climbing starts.
  if (SArbre* s = DonneDependant(295)) return s;
  for (Maman* r = m; r && r->mere; r = r->mere) {
    SArbre* parent = r->mere->noeud;
    // The climb crosses only parents whose word passes this category test. The first one that
    // fails ends the search with null, even if a subject exists higher up.
    if (!parent || !parent->mot || !parent->mot->EstCategorie151Ou204A208()) return nullptr;
    if (SArbre* s = parent->DonneDependant(295)) return s;
  }
  return nullptr;
}

SArbre* SArbre::DonneIntroducteurDeGroupe() {
  // The order is a priority: direct dependants 249 then 245, then the 170 under 244, and last the
  // 170 reached through 122 and 132. A missing link in the last chain gives null.
  if (SArbre* i = DonneDependantGauche(249)) return i;
  if (SArbre* i = DonneDependantGauche(245)) return i;
  SArbre* p = DonneDependantGauche(244);
  if (SArbre* i = p ? p->DonneDependantDroite(170) : nullptr) return i;
  SArbre* d = DonneDependantGauche(122);
  SArbre* q = d ? d->DonneDependantGauche(132) : nullptr;
  return q ? q->DonneDependantDroite(170) : nullptr;
}

bool ContexteAnalyse::EstPaire235Bornee(std::uint16_t typeTete, std::uint16_t categorieDependant,
                                        SArbre* coordination, SArbre* dependant) {
  const auto borne = [](std::uint16_t x) { return x == 337 || x == 375; };
  // The pair is accepted in either order: (235, 337) and (375, 235) pass, while (337, 375) and
  // (235, 235) fail.
  if (!((typeTete == 235 && borne(categorieDependant)) || (categorieDependant == 235 && borne(typeTete)))) return false;
  if (!coordination || !coordination->EstCoordination() || !dependant) return false;
  if (static_cast<Coordonnant*>(coordination)->NbMembres != 1) return false;
  // A coordination that opens the sentence needs a comma found from the dependant's end. Anywhere
  // else the dependant itself must close the sentence.
  if (CommenceLaPhrase(coordination)) {
    const RelaisAnalex* a = dependant->mot ? dependant->mot->DonneAnalex() : nullptr;
    return a && a->TrouveMotAPosition(dependant->DonneFin(), EstCategVirgule, false, true);
  }
  return dependant->TermineLaPhrase(this);
}

bool SArbre::IntroducteurATrait(typTrait t) {
  SArbre* i = DonneIntroducteur();
  return i && i->ATrait(t);
}

bool SArbre::EstAdverbeBien() {
  if (DonneCategorie() == 35 && EstMotDuNoeud(this, MotFixeBienAdv)) return true;
  // The second way in does not look at the word: trait 1036 or 1015 suffices unless one of the
  // three exclusions holds.
  return (ATrait(1036) || ATrait(1015)) && !AInfoFlexion(1862) && !AInfoFlexion(1677) && !ATrait(1037);
}

bool SArbre::DoitPrendreMajusculeDansArbre(Maman* lien, bool option) {
  Maman* racine = DonneRacineMaman(lien);
  SArbre* r = racine ? racine->noeud : nullptr;
  SArbre* introduction = r ? r->DonneDependantGauche(254) : nullptr;
  // Positions are compared, not pointers, so any node starting where the root's left dependant 254
  // starts is refused. With no record or no such dependant, DoitPrendreMajuscule alone decides.
  if (introduction && introduction->DonneDebut() == DonneDebut()) return false;
  return DoitPrendreMajuscule(option);
}
