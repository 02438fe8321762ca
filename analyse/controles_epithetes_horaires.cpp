// The weight of an epithet of «midi», «minuit» and the other time-of-day
// nouns (relation 150).
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace {
bool EstPrepositionAOuPour(Mot* m) { return m->EstCategorie(5) || m->EstMotFixe(MotFixePourPrep); }
}  // namespace

bool ContexteAnalyse::PenaliseNomHoraireEpithete(SArbre* nom, SArbre*) {
  if (ArbreEstMotMidiOuMinuit(nom)) {
    if (!nom->TrouveMotPrecedent(EstPrepositionAOuPour)) MultipliePoids(89);
  } else if (nom->ATrait(1202) || nom->ATrait(1206) || nom->ATrait(1207)) {
    MultipliePoids(96);
  }
  return true;
}
