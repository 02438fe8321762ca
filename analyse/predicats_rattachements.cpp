// Shared predicates of the comma, negation, apposition and quantity rule tests.
#include "analyse/predicats_rattachements.h"

#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

// Answers yes-or-no questions about nodes and words for other rule tests, and reads one user
// setting. The number tests build on one another: the test for a number other than one first
// requires a cardinal, then rules out the fixed word and the value 1. The comma tests pair a
// search for a neighbouring comma with a sentence-edge test, so either boundary is enough. A null
// node gives false in these tests, but the duration test dereferences its node at once and needs a
// real one.
bool EstNombreCardinal(SArbre* n) {
  if (!n) return false;
  // A node category of 71 or 466 settles the answer without the word, so the ordinal exclusion
  // below concerns only a category 71 word under a node of another category.
  if (n->DonneCategorie() == 71 || n->DonneCategorie() == 466) return true;
  Mot* m = n->mot;
  if (!m) return false;
  return m->EstCategorie(69) || m->EstCategorie(70) || (m->EstCategorie(71) && !EstNumeralOrdinal(n));
}

bool EstMotToutPluriel(Mot* m) {
  if (!m || !m->EstCategorie(63)) return false;
  const auto forme = m->DonneFormeCanonique().Vue();
  return forme == u"tous" || forme == u"toutes";
}

bool EstDeterminantToutPluriel(SArbre* n) { return n && EstMotToutPluriel(n->mot); }

bool EstParticipeDInclusion(SArbre* n) {
  return ACategorieDeMot(n, 208) && (EstMotDuNoeud(n, MotFixeComprendre) || EstMotDuNoeud(n, MotFixeInclure) ||
                                     EstMotDuNoeud(n, MotFixeExclure));
}

bool EstMinusculeAutorisee(Mot* m) { return m && m->EstMinusculeAutorisee(); }

// The value is computed only for a cardinal that is not the fixed word. It catches a one expressed
// otherwise: another cardinal whose value is 1 is still refused.
bool EstNombreDifferentDeUn(SArbre* n) {
  return EstNombreCardinal(n) && !(n->mot && n->mot->EstMotFixe(MotFixeUnNumCard)) && DonneValeurNumerale(n) != 1;
}

bool SArbre::AAutreLectureMemeEtendue407() {
  return AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(407); }, nullptr);
}

// ---- Commas next to a node ------------------------------------------------------------------------

bool ArbreEstMotSuivantCategVirgule(SArbre* n) { return n && n->TrouveMotSuivant(EstCategVirgule); }

bool ArbreEstMotPrecedentCategVirgule(SArbre* n) { return n && n->TrouveMotPrecedent(EstCategVirgule); }

bool ArbreEstFinOuAvantVirgule(ContexteAnalyse* c, SArbre* n) {
  return n && (n->TermineLaPhrase(c) || ArbreEstMotSuivantCategVirgule(n));
}

bool ArbreEstDebutOuApresVirgule(SArbre* n) {
  return n && (CommenceLaPhrase(n) || ArbreEstMotPrecedentCategVirgule(n));
}

// ---- Verbs ---------------------------------------------------------------------------------------------

bool EstDureeOuComplementDuree(SArbre* x) {
  SArbre* n = x;
  // Such a node can stand in front of the one that carries the duration. The test then moves to
  // right dependant 92, if it has category 404 and no paired marks; otherwise x itself is tested.
  if (x->ATrait(1419) || (x->mot && x->mot->AAutreLectureDeCategorie(76)) || (x->mot && x->mot->EstCategorie(76))) {
    SArbre* r92 = x->DonneDependantDroite(92);
    if (r92 && r92->DonneCategorie() == 404 && r92->EstSansMarquesAppariees()) n = r92;
  }
  return n->AInfoFlexion(1862) && !n->AInfoFlexion(1711);
}

// Equality, not a mask test: verbal traits of 17 contain bit 16 but are refused.
bool ArbreEstVerbeEtTraitsVerbauxEgal16(SArbre* n) { return n && n->EstVerbe() && n->DonneTraitsVerbaux() == 16; }

int DonneReglageGenreJe(const ContextePerso* contexte) {
  const ReglagesFR* r = ReglagesFRDe(contexte);
  return r ? r->Entier(reglages_fr::pos::kPronomsGenreJe) : 1;
}
