// The copies of a one-word tree that enter the chart beside it.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_mots_partages.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "constantes/table_mots_fixes.h"

namespace {

// An interjection (1) or a sign (176-180, 188-191, 193, 194, 196, 197).
bool EstCategInterjectionOuSigne(const Mot* m) {
  const std::uint16_t c = m->DonneCategorie();
  return c == 1 || (c >= 176 && c <= 180) || (c >= 188 && c <= 191) || c == 193 || c == 194 || c == 196 || c == 197;
}

// A repetition that French makes on purpose and the parser need not weigh:
// «très très», the partitive «de» after the same «de», interjections and signs.
bool EstRepetitionAdmise(const Mot* m) {
  return m->EstMotFixe(438) || (m->EstMotFixe(645) && m->EstDrapeauMorpho0()) || EstCategInterjectionOuSigne(m);
}

// «nous», «vous» and «en» repeat as a pronoun before the verb far more
// often than by mistake («nous nous levons»): their doublet weighs little.
bool EstDoublonPeuProbable(Mot* m) {
  if (EstMotNousPronPers1411OuNsPronPers1412(m) || EstMotVousPronPers1415OuVsPronPers1416(m) ||
      m->EstMotNousPronPers452OuNsPronPers453() || EstMotVousPronPers457OuVsPronPers458(m) ||
      m->EstMotNousPronPers1397OuNsPronPers1399() || m->EstMotVousPronPers1404OuVsPronPers1406())
    return true;
  if (m->EstMotFixe(447)) return true;
  return m->EstMotFixe(1445) && !m->TrouveMotSelon([](Mot* x) { return x->EstLocution(); }, false, false);
}

}  // namespace

void SArbre::CreeLecturesAlternatives(ContexteAnalyse* contexte, Tas* tas) {
  Mot* w = mot;
  if (!w || !contexte || !contexte->analyseur) return;
  if (w->EstRepete()) {
    if (EstRepetitionAdmise(w)) {
      w->MetsRepete(false);
    } else {
      const MarqueTas marque = MarqueTas::Prends(*tas);
      const bool peuProbable = EstDoublonPeuProbable(w);
      SArbre* copie = CopieRecategorisee(contexte, tas, 260, peuProbable ? 44 : 128);
      if (!peuProbable && EstNonNulSansFormeCompatible(w)) poids = ::MultipliePoids(poids, 125);
      contexte->analyseur->AjouteArbre(copie, marque, false, 0, nullptr, nullptr);
    }
  }
  CreeLecturesAlternativesNominales(this, contexte, tas);
}
