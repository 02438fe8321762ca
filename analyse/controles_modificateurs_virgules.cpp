// Groups set between commas and the determiners of two juxtaposed groups:
// an adverb group after its adjective («heureux, finalement,»), an adverb
// in incise, two quantified groups between commas, and the numbers of the
// determiners of an apposition and its head. False refuses; weights are
// scaled as weight × k >> 7.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"

// Only an adverb group (313) modifies an adjective through this check: set
// between commas it becomes a 269 node; else it costs 10 %, and a group that
// could be a verb or ends on a right dependent 91 is refused.
bool ContexteAnalyse::VerifieModifieurEntreVirgules(SArbre* a, SArbre* b) {
  if (a->DonneCategorie() != 313) return false;
  if ((a->TermineLaPhrase(this) || a->TrouveMotSuivant(EstCategVirgule)) &&
      (CommenceLaPhrase(b) || b->TrouveMotPrecedent(EstCategVirgule))) {
    categorieResultat = 269;
    return true;
  }
  if (b->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5(m); },
                                  nullptr))
    return false;
  if (b->nbLiens > 0) {
    const LienArbre& dernier = b->liens[b->nbLiens - 1];
    if (dernier.relation == 91 && (dernier.indicateurs & kLienADroite)) return false;
  }
  MultipliePoids(115);
  return true;
}

bool SArbre::EstAdverbeIncise(SArbre* b) {
  return (ATrait(1013) || EstAdverbeEnMent()) && b->TrouveMotPrecedent(EstCategVirgule) &&
         TrouveMotSuivant(EstCategVirgule);
}

// A caller also asks it as a refusal and goes on: a refusal leaves the
// weight the group analyses may have scaled as it was.
bool VerifieGroupesQuantifiesEntreVirgules(ContexteAnalyse* c, SArbre* a, SArbre* b) {
  if (!a->EstSansMarquesAppariees() || !b->EstSansMarquesAppariees() || !ArbreEstDebutOuApresVirgule(a) ||
      !ArbreEstFinOuAvantVirgule(c, b))
    return false;
  const std::uint8_t poids = c->poids;
  if (!AnalyseGroupeQuantifieSimple(c, a, true, true) || !AnalyseGroupeQuantifieSimple(c, b, true, true)) {
    c->poids = poids;
    return false;
  }
  c->MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::PenaliseNombreDesDeterminants(SArbre* a, SArbre* b) {
  SArbre* d1 = a->DonneDependantGauche(122);
  SArbre* d2 = b->DonneDependantGauche(122);
  // 1.
  if (!ArbreEstAnOuMoisAvecDeterminantNumeral(a) && d1) {
    if (d2) {
      const std::uint8_t p = d1->DonneNombreLex(), q = d2->DonneNombreLex();
      const bool differents = (p != 3 && q != 3 && p != q) || (EstNombreDifferentDeUn(d1) && q == 1) ||
                              (EstNombreDifferentDeUn(d2) && p == 1);
      const bool phrase = b->DonneCategorie() == 510 && a->DonneCategorie() == 513 && b->DonneDebut() == 0 &&
                          a->TermineLaPhrase(this);
      if (!ArbreEstTrait1072Espace(d1) && !ArbreEstTrait1072Espace(d2) && differents && !phrase &&
          !(b->EstCoordination() && (p & 2)) &&
          !(a->ATrait(1114) && b->ATrait(1114) && a->mot && b->mot && a->DonneNoMotTete() != b->DonneNoMotTete()))
        DivisePoidsParQuatre();
    } else if (b->DonneCategorie() == 68 && !b->EstCoordination() && EstNombreDifferentDeUn(d1) &&
               b->DonneNombreLex() == 3) {
      return false;
    }
  }
  // 2.
  if (a->DonneCategorie() != 307) return true;
  return a->EstCoordinationSansEpitheteAccordee(b);
}
