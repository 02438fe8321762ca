// Operations the parser calls whose decisions are written with their own
// subsystems: node searches and navigation, evaluation, co-occurrences,
// coordination, word combinations, implicit words, vetoes and predicates.
// Each answers as if it found nothing: a veto that vetoes nothing, a check
// that accepts unchanged, a search that finds nothing.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/fonctions_syntaxiques.h"
#include "analyse/predicats.h"
#include "analyse/preverifications.h"
#include "analyse/res_analyse_fr.h"
#include "kdt/a_ecrire.h"
#include "verbule/phrase.h"

// ---- Vetoes and context checks ----------------------------------------------------------

bool ContexteAnalyse::EstMotAdmisPour(SArbre*, SArbre*, Mot*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstMotAdmisPour);
  return false;
}

// ---- Predicates --------------------------------------------------------------------------------

bool EstFormeDePhrase(SArbre*) {
  VERBULE_A_ECRIRE(EstFormeDePhrase);
  return false;
}

int EtatSegmentSelonArbre(SArbre*, Segment* segment, bool, bool) {
  VERBULE_A_ECRIRE(EtatSegmentSelonArbre);
  return segment->DonneEtatResultat();
}

// ---- Co-occurrence state ---------------------------------------------------------------------------

void SArbre::AjusteCoocsApresRattachement(ContexteAnalyse*, SArbre*, bool*, Tas*) {
  VERBULE_A_ECRIRE(SArbre::AjusteCoocsApresRattachement);
}

// ---- Searches and navigation ---------------------------------------------------------------------

// ---- Special and inside attachments ------------------------------------------------------------------

// ---- Checks of a new tree ---------------------------------------------------------------------------

// ---- Evaluation of a complete tree -------------------------------------------------------------------

// ---- Implicit words and elliptic coordinations ------------------------------------------------------------

// ---- Referents, for the function texts -----------------------------------------------------------

