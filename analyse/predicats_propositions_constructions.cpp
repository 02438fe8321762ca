// Context checks of clauses and verb constructions: an infinitive clause at a
// sentence limit with its pronouns, a verb that forms a self-standing
// expression, «le»/«la» before a verb better read as a determiner, a segment
// that is a paragraph of its own, a node set off by commas or the sentence
// limits. Read-only; the parser's thread.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/relais_analex.h"
#include "plateforme/verbule/phrase.h"

namespace {

// A comma ending where the node starts / starting where it ends, quotation
// marks stepped over.
Mot* VirguleAvant(SArbre* n) {
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a ? a->TrouveMotFinissantAPosition(n->DonneDebut(), EstCategVirgule, false, true) : nullptr;
}

Mot* VirguleApres(SArbre* n) {
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a ? a->TrouveMotAPosition(n->DonneFin(), EstCategVirgule, false, true) : nullptr;
}

}  // namespace

bool ContexteAnalyse::EstPropositionAvecInfinitif(SArbre* n) {
  if (!n || !(CommenceLaPhrase(n) || n->TermineLaPhrase(this))) return false;
  if (!n->EstVerbe() || !n->ATraitSyntaxique(8) || !(n->DonneTraitsVerbauxBruts() & 8)) return false;
  bool fige = false, interne = false;
  // A subject only when its link carries flag 0x100 without the fixed-structure flag.
  if (n->DonneDependantEtIndicateurs(295, &fige, &interne) && (fige || !interne)) return false;
  if (!n->DonneDependantGauche(203) || !n->DonneDependantDroite(26)) return false;
  if (n->ChercheDependantGaucheRecursif(ArbreEstPronom108DeuxiemePersonne))
    return n->DependantsGaucheTousParmiCodes(true, {203, 104, 81, 84, 287, 295}) &&
           n->DependantsDroiteTousParmiCodes(true, {26, 85, 62});
  if (n->ChercheDependantGaucheRecursif(ArbreEstMotYOuEnPronPers))
    return n->DependantsGaucheTousParmiCodes(true, {203, 104, 84, 57, 295, 72, 179}) &&
           n->DependantsDroiteTousParmiCodes(true, {26, 62});
  return false;
}

bool ContexteAnalyse::EstExpressionVerbaleAutonome(SArbre* n, SArbre* v) {
  if (!v) return false;
  if (ArbreEstDisMoi(this, v) || ArbreEstDireDeuxiemePersonneAutonome(this, v) || v->EstDisonsMettonsOuEsperons() ||
      v->EstPeuImporteOuQueImporte(false, false))
    return true;
  if (EstMotDuNoeud(v, 1737) && v->DependantsTousParmiCodes(true, {295}) &&
      v->EstObligerAvecSujetNomAvant())
    return true;
  if (v->EstSaisOuSavezAvecSujet()) return true;
  if (v->DonneCategorie() == 318 || v->EstVoilaAvecDependant64()) return true;
  if (v->EstAlorsIncise()) return true;
  if (n && EstPropositionAvecInfinitif(v) && n->ATraitSyntaxique(6)) return true;
  return v->EstAvoirComposeAvecPronomInverse() || v->EstAttendsMoi();
}

bool ContexteAnalyse::EstPronomLeAmbiguAvecNom(SArbre* v, SArbre* autre) {
  if (autre && (autre->ATraitSyntaxique(20) || autre->ATraitSyntaxique(21))) return false;
  SArbre* o = v->DonneDependantGauche(81);
  // «Immediately before» compares head words: the pronoun lies inside the verb's span.
  if (!o || !ACategorieDeMot(o, 148) || !v->mot || o->DonneFin() != v->mot->DonneDebut() || v->FinitLeSegment())
    return false;
  if ((o->DonneGenreLex() & 2) &&
      v->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbableEtGenreBit2SaufOrigine1A5(m); }, nullptr))
    return true;
  if (o->DonneGenreLex() & 1)
    return v->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbableEtGenreBit1SaufOrigine1A5(m); },
                                       nullptr);
  return false;
}

bool ContexteAnalyse::EstParagrapheUniquePhrase(SArbre* premier, SArbre* dernier) {
  // The sentence query: a list item introduced by a colon is not a paragraph of its own.
  const PhraseImpl* phrase = DonnePhrase();
  if (!EstDebutDeParagraphe() || !EstFinDeParagraphe(false) || !phrase ||
      phrase->EstElementDeListeIntroduiteParDeuxPoints())
    return false;
  if (!premier || !dernier || !EstEnDebutDePhrase(premier, this)) return false;
  return dernier->TermineLaPhrase(this) || dernier->TrouveMotSuivant(EstCategVirgule);
}

bool ContexteAnalyse::EstEntreVirgulesOuEnTete(SArbre* n) {
  SArbre* h = n->DonneNoeudPorteur();
  bool p = h->NoyauDroitEstVirgule();
  if (!p && n->EstCoordination()) {
    SArbre* d3 = n->DonneDependant(3);
    p = d3 && ACategorieDeMot(d3, 184) && h->mot && d3->DonneDebut() == h->mot->DonneFin();
  }
  const bool a = VirguleAvant(n) != nullptr, b = VirguleApres(n) != nullptr;
  if (CommenceLaPhrase(h) && (b || p)) return true;
  return a && (b || p || h->TermineLaPhrase(this));
}

bool SArbre::EstAlorsIncise() {
  return mot && mot->EstMotFixe(289) && DependantsTousParmiCodes(true, {135}) &&
         DonneDependantDroite(135) && DonneDependantGauche(322) && DonneDependantDroite(321);
}

bool SArbre::EstIntroducteurTrait420() {
  switch (DonneCategorie()) {
    case 390:
    case 406:
    case 419:
    case 423:
    case 435:
    case 436: {
      SArbre* i = DonneIntroducteur();
      return i && i->ATrait(420);
    }
    default:
      return false;
  }
}
