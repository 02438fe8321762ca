// Where a node stands in its sentence: its edges, whether it is an
// independent statement, its paired marks.
#include "analex/analex.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_ponctuation_limites.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/preverifications_services.h"
#include "analyse/reponses_treillis.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

bool EstCategGuillemet(Mot* m) { return m->DonneCategorie() == 176; }

bool ADependantDroitTrait26(SArbre* n) { return n->ChercheDansDependantsDroiteAvec(DependantATrait26, nullptr, false); }

// The statement is closed on its right: trait 21 with the sentence's end or
// a quotation mark after it.
bool EstFermeADroite(SArbre* n, ContexteAnalyse* c) {
  return n->TermineLaPhrase(c) || n->TrouveMotSuivant(EstCategGuillemet) != nullptr;
}

// A coordination's leftmost link, a member or a coordinator before its
// first member («ni le chat ni le chien»).
SArbre* PremierDependantACoordination(SArbre* n) {
  SArbre* premier = nullptr;
  for (int i = 0; i < n->nbLiens; ++i) {
    SArbre* d = n->liens[i].dependant;
    if (d && d != n && (!premier || d->DonneDebut() < premier->DonneDebut())) premier = d;
  }
  return premier;
}

bool NoyauDroitEstVirguleSansTrait26(SArbre* n) { return n->NoyauDroitEstVirgule() && !ADependantDroitTrait26(n); }

}  // namespace

bool DependantATrait26(SArbre* dependant, SArbre*) { return dependant && dependant->ATraitSyntaxique(26); }

// By its start (the sentence's or its segment's first token), then by the
// word of its leftmost head. A coordination has no left link (its members
// are neither left nor right dependants) and shows its current member's
// word: its leftmost head is that of its leftmost link (its first member, or
// the coordinator before it), whichever member a rule's test is visiting, as
// its start is.
bool CommenceLaPhrase(SArbre* n) {
  if (!n) return false;
  if (EstEnDebutDePhrase(n)) return true;
  SArbre* gauche = n->DonneNoeudDeTete()->DonneNoyauGauche();
  while (gauche && gauche->EstCoordination()) {
    SArbre* premier = PremierDependantACoordination(gauche);
    if (!premier) break;
    gauche = premier->DonneNoyauGauche();
  }
  return gauche && gauche->mot && EstMotEnDebutDePhrase(gauche->mot);
}

bool EstEnDebutDePhrase(SArbre* n, ContexteAnalyse* c) {
  if (!n) return false;
  if (n->DonneDebut() == 0) return true;
  Segment* segment = c ? c->DonneSegment() : nullptr;
  return segment && segment->DonneGenre() == 4 && n->DonneDebut() == segment->DonneDebut();
}

bool EstEnFinDePhrase(SArbre* n, ContexteAnalyse* c) {
  if (!n || !c) return false;
  if (PhraseImpl* phrase = c->DonnePhrase(); phrase && n->DonneFin() >= phrase->NbJetons()) return true;
  Segment* segment = c->DonneSegment();
  return segment && segment->DonneGenre() == 4 && n->DonneFin() == segment->DonneFin();
}

bool SArbre::TermineLaPhrase(ContexteAnalyse* c) {
  SArbre* droit = DonneNoyauDroit();
  if (droit && droit->mot && EstMotEnFinDePhrase(droit->mot, c)) return true;
  if (c && c->analyseur && DonneFin() >= c->analyseur->DonneFinSegment()) return true;
  if (!c) return false;
  const auto separe = [this, c] {
    Mot* suivant = TrouveMotSuivant([](Mot*) { return true; });
    return suivant && DonneEstSeparateurMemorise(c, suivant);
  };
  ReponsesTreillis* r = ReponsesTreillis::DuContexte(c);
  if (r && r->GardeTreillis(DonneTreillisSuivants())) return r->Donne(ReponsesTreillis::kSeparateurApres, DonneFin(), separe);
  return separe();
}

bool SArbre::EstSansMarquesAppariees() {
  constexpr TraitsLexicaux kMarques = MasqueTrait(21) | MasqueTrait(20) | MasqueTrait(27) | MasqueTrait(28) |
                                      MasqueTrait(23) | MasqueTrait(22);
  return !ATraitsSyntaxiquesDuMasque(kMarques);
}

bool SArbre::EstEnonceIndependant(ContexteAnalyse* c) {
  if (DonneCategorie() == 184 || ATraitSyntaxique(26) || ATraitSyntaxique(22) || ATraitSyntaxique(23)) return false;
  if (ATraitSyntaxique(21) && EstFermeADroite(this, c)) return true;
  if (!ATraitSyntaxique(20) && !NoyauDroitEstVirguleSansTrait26(this) && !DonneDependantDroite(237)) return false;
  return ATraitSyntaxique(21) || ATraitSyntaxique(25) || CommenceLaPhrase(this);
}

bool SArbre::EstEnonceIndependantVariante(ContexteAnalyse* c) {
  if (DonneCategorie() != 184 && !ATraitSyntaxique(26) && !ATraitSyntaxique(22) && !ATraitSyntaxique(23)) {
    if (ATraitSyntaxique(21) && EstFermeADroite(this, c)) return true;
    if (ATraitSyntaxique(20) || NoyauDroitEstVirguleSansTrait26(this) || DonneDependantDroite(237))
      return ATraitSyntaxique(21) || ATraitSyntaxique(25) || CommenceLaPhrase(this);
  }
  return ATraitSyntaxique(26) && EstDebutOuApresSeparateur(false);
}
