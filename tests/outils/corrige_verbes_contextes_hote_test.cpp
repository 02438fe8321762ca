// verbule corrige on the built dictionary: verb forms their context asks for.
// A noun subject right before «nous» or «vous» (no comma, no noun of time)
// keeps the verb's person: the pronoun is its object; an infinitive after
// «qui» whose antecedent has an adjective before it is the present, the
// imperfect after a main verb in the imperfect; a plural present after the
// preposition «en» is the gerund's participle; «à» before a noun «avoir»
// takes bare and the preposition of its phrase («droit à», «besoin de») is
// «a», after a comma too; a simple past in «-irent» after a verb of
// perception and its object is the infinitive. The same words used right
// keep their reading.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(VerbesContextes, LesFormesFautivesRecoiventLaFormeAttendue) {
  VerifieTrouvees({
      {"Sa gentillesse et son sourire nous manquerons.", {"35-45 manquerons AccordVerbeAvecSujet_P3Plur → manqueront"}},
      {"Mon frère et ma sœur vous aiderez.", {"26-33 aiderez AccordVerbeAvecSujet_P3Plur → aideront"}},
      {"Le chat nous regardons.", {"13-22 regardons AccordVerbeAvecSujet_P3Sing → regarde"}},
      {"Un petit lapin qui rêver de voir la mer.", {"19-24 rêver Conjug_PasInfinitif → rêve"}},
      {"Il était une fois un petit lapin qui rêver de voir la mer.", {"37-42 rêver Conjug_PasInfinitif → rêvait"}},
      {"Il y avait un lapin qui rêver de voir la mer.", {"24-29 rêver Conjug_PasInfinitif → rêvait"}},
      {"La sorcière mélangea ses potions en chantent.", {"36-44 chantent Conjug_PartPres_PasEnt → chantant"}},
      {"Il part en chantent.", {"11-19 chantent Conjug_PartPres_PasEnt → chantant"}},
      {"Elle est sortie en claquent la porte.", {"19-27 claquent Conjug_PartPres_PasEnt → claquant"}},
      {"Au volley, chaque équipe à droit à trois touches.", {"25-26 à Conf_MotPrepA_V_Avoir → a"}},
      {"Chaque équipe à besoin de repos.", {"14-15 à Conf_MotPrepA_V_Avoir → a"}},
      {"Le témoin a déclaré avoir vu deux hommes sortirent du magasin.",
       {"41-50 sortirent Conjug_Infinitif_PasPasseSimpleIrent → sortir"}},
      {"J'ai vu les enfants partirent.", {"20-29 partirent Conjug_Infinitif_PasPasseSimpleIrent → partir"}},
  });
}

TEST(VerbesContextes, LesEmploisCorrectsGardentLeurLecture) {
  VerifieTrouvees({
      {"Sa gentillesse et son sourire nous manqueront.", {}},
      {"Les devoirs terminés, nous irons au parc.", {}},
      {"Ce soir nous irons au parc.", {}},
      {"Paul et moi nous partirons.", {}},
      {"Le chat et le chien nous aiment.", {}},
      {"Il était une fois un roi qui avait trois filles.", {}},
      {"Les oiseaux en chantent.", {}},
      {"Ils en parlent souvent.", {}},
      {"Ils rentrent en courant.", {}},
      {"Il va tout droit à la gare.", {}},
      {"Le paiement à raison de dix euros.", {}},
      {"Au volley, chaque équipe a droit à trois touches.", {}},
      {"J'ai vu deux hommes qui sortirent.", {}},
      {"J'ai vu deux hommes sortir du magasin.", {}},
  });
}

}  // namespace
