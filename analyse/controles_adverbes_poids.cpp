// Weights of adverbs and adverbial complements of the verb: an adverb after
// «avoir»/«faire» or before an attribute, a comparative adverb, a complement
// of category 338 or 375, a cooc-made complement of the verb, an incidental
// element of relation 56.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

bool ContexteAnalyse::PenaliseAdverbeApresVerbe(SArbre* verbe, SArbre* adverbe) {
  if (adverbe->EstSansDependantPropre(false) &&
      verbe->ChercheDependantDroiteParTest(ArbreEstConditionOuCategAdjectif51EtTrait1000OuCategAdjectif51EtTrait1005,
                                           false))
    MultipliePoids(76);
  if (EstMotDuNoeud(verbe, 1569) || ArbreEstMotFaireVOuRefaire(verbe)) {
    MultipliePoids(108);
    if (verbe->mot && adverbe->DonneDebut() == verbe->mot->DonneFin()) MultipliePoids(115);
  }
  if (EstMotDuNoeud(verbe->DonneNoyauDroit(), 271) && !verbe->DonneDependant(203)) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::PenaliseAdverbeComparatif(SArbre* verbe, SArbre* adverbe) {
  if (marquesCoocs[0] & 0x40) DivisePoidsParDeux();
  if (ArbreEstComplementAdverbialPlace(verbe, adverbe)) DivisePoidsParQuatre();
  if ((adverbe->ATrait(1053) || adverbe->ATrait(1010)) && adverbe->EstSansMarquesAppariees() &&
      verbe->DonneTraitsVerbaux() != 16 && !adverbe->ATrait(422))
    MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::PenaliseComplement338(SArbre* complement) {
  if (complement->DonneCategorie() == 338 && !complement->TermineLaPhrase(this)) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::PenaliseComplementCooc(SArbre* complement, SArbre* verbe) {
  if (!verbe->ATrait(2658) || !verbe->ACoocDrapeauPrincipal(4) || verbe->ACoocDrapeau(2)) return true;
  if (!verbe->DonneCoocsSelon(2, 2613, 1) || !complement->ATraitSyntaxique(21)) return true;
  SArbre* g = nullptr;
  if (!complement->DonneDependantGaucheExclusif(152, &g, false) || !g || complement->DonneNbDependantsGauche(false) != 1)
    return true;
  if (g->ATraitSyntaxique(21) && EstCategorieDansGroupe(g->DonneCategorie(), 631)) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::PenaliseProposition375(SArbre* proposition) {
  if (proposition->DonneCategorie() == 375 && proposition->DonneTempsCompose() == 4) MultipliePoids(89);
  return true;
}

void ContexteAnalyse::PenaliseIncise56(SArbre* tete, SArbre* incise) {
  if (incise->TermineLaPhrase(this) && incise->DonneCategorie() == 268 && incise->DonneDependant(82))
    DivisePoidsParDeux();
  if (tete->DonneCategorie() == 184) MultipliePoids(115);
}

void PenaliseGroupeAdverbial(ContexteAnalyse* c, SArbre* tete, SArbre* element) {
  Mot* m = element->mot;
  if (SArbre* i = tete->DonneIntroducteur(); i && m && element->EstSansMarquesAppariees()) {
    const std::uint16_t h = tete->DonneCategorie();
    if ((i->DonneCategorie() == 6 &&
         (m->AAutreLectureDeCategorie(14) || (h == 423 && m->AAutreLectureDeCategorie(15)))) ||
        (i->DonneCategorie() == 5 &&
         (m->AAutreLectureDeCategorie(12) || (h == 419 && m->AAutreLectureDeCategorie(13)))))
      c->MultipliePoids(51);
  }
  const bool conjonction =
      EstCategorieDansGroupe(element->DonneCategorie(), 590) && element->EstConjonctionDeCoordination();
  if (!element->ATraitSyntaxique(20) && !conjonction && !EstMotDuNoeud(element, 268) && !EstMotDuNoeud(element, 269))
    c->MultipliePoids(108);
  // (The weight of a sentence-initial adverb waits for its word test.)
  if (tete->DonneCategorie() == 502) c->MultipliePoids(96);
}
