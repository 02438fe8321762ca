// verbule corrige on the built dictionary: an infinitive typed after a
// subject pronoun that is no object pronoun stands for the conjugated form
// the pronoun takes; after «nous», «vous», or where the infinitive depends on
// a verb, it stays; a form other than the «-ez» one is told as a faulty
// form, not as the «-ez» form the message asks. Adverbial locutions whose noun stands nowhere else
// («sans cesse», «à tue-tête») make whole trees. A compound proposed over
// typed words whose letters it changes is no locution the text confirms
// («les feuilles mortes»); one that only joins them is («au dessus»). The
// euphonic «t» typed after a blank suggests the verb joined to it. A noun in
// «x» after a subject pronoun stands for the verb in «s» or «t».
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeLecturesCourantes, InfinitifApresUnPronomSujet) {
  VerifieTrouvees({
      {"Il manger une pomme.", {"3-9 manger Conjug_2ePP_Ez_PasEr → mange"}},
      {"Elle parler trop fort.", {"5-11 parler Conjug_2ePP_Ez_PasEr → parle"}},
      {"Je ne parler jamais.", {"6-12 parler Conjug_2ePP_Ez_PasEr → parle"}},
      {"Elle lui parler souvent.", {"9-15 parler Conjug_2ePP_Ez_PasEr → parle"}},
      {"Tu chanter bien.", {"3-10 chanter Conjug_2ePP_Ez_PasEr → chantes"}},
      {"Ce qu'on peut vérifier est limité.", {}},
      {"Il faut vérifier ce qu'il peut manger.", {}},
      {"Elle veut manger une pomme.", {}},
      {"Il veut nous parler.", {}},
      {"Elles aiment chanter.", {}},
  });
}

TEST(CorrigeLecturesCourantes, MessageDeLaFormeProposeePourUnInfinitif) {
  VerifieMessagesUniques({
      {"Il manger une pomme.", "«manger» est une forme fautive pour «mange»."},
      {"Tu manger une pomme.", "«manger» est une forme fautive pour «manges»."},
      {"Vous manger une pomme.", "Ici, la conjugaison avec «-ez» (2e pers. du pluriel) est requise."},
  });
}

TEST(CorrigeLecturesCourantes, LocutionsAdverbiales) {
  VerifieTrouvees({
      {"Il travaille sans cesse.", {}},
      {"Elle répète sans cesse la même chose.", {}},
      {"Elle chante à tue-tête.", {}},
  });
}

TEST(CorrigeLecturesCourantes, ComposesProposesSurDesMotsSepares) {
  VerifieTrouvees({
      {"Le vent emporte les dernières feuilles mortes.", {}},
      {"Il habite au dessus de chez moi.", {"10-19 au dessus TDURequis_MotCompose → au-dessus"}},
      {"Il part, c'est à dire qu'il s'en va.", {"9-21 c'est à dire TDURequis_MotCompose → c’est-à-dire"}},
  });
}

TEST(CorrigeLecturesCourantes, TEuphoniqueApresUnBlanc) {
  VerifieTrouvees({
      {"A t-il fini ses devoirs ?", {"0-3 A t TDURequis_Verbe_Euphonie → A-t"}},
      {"Viendra t-elle demain ?", {"0-9 Viendra t TDURequis_Verbe_Euphonie → Viendra-t"}},
      {"Viendra-t-elle demain ?", {}},
  });
}

TEST(CorrigeLecturesCourantes, NomEnXPourUnVerbe) {
  VerifieTrouvees({
      {"Je croix que tu as raison.", {"3-8 croix Conf_HomoGeneral → crois"}},
      {"Il croix en toi.", {"3-8 croix Conf_HomoGeneral → croit"}},
      {"Je voix la mer.", {"3-7 voix Conf_HomoGeneral → vois"}},
      {"Il porte sa croix.", {}},
      {"J'ai entendu sa voix.", {}},
  });
}

}  // namespace
