// verbule corrige --json on the built dictionary: a plural indefinite
// pronoun before a singular verb is its subject, not a determiner of the
// participle («Certains dit que non»); «pour» and «contre» close a clause as
// adverbs; «sitôt» and «aussitôt» open a noun group with its participle.
#include <gtest/gtest.h>

#include <vector>

#include "lance_hote.h"

namespace {

TEST(CorrigeSujetsPronomsAdverbes, PronomIndefiniSujetDuVerbe) {
  VerifieTrouvees({
      {"Certains dit que non.", {"9-12 dit AccordVerbeAvecSujet_P3Plur → disent"}},
      {"Plusieurs dit que non.", {"10-13 dit AccordVerbeAvecSujet_P3Plur → disent"}},
      {"Certains disent que non.", {}},
      // «tous» still takes up the subject before its participle, and «tout»
      // before a plural adjective is still the adverb to agree.
      {"Tous partis, ils dormaient.", {}},
      {"Elles sont tout contentes.", {"11-15 tout AccordToutDansToutAdj_GenreEtNombreDeLaMere → toutes"}},
      // Before a masculine singular adjective the adverb is «tout».
      {"Il est toute seul.", {"7-12 toute AccordToutDansToutAdj_GenreEtNombreDeLaMere → tout"}},
      {"Ils sont tous contents.", {}},
      // «tous» taking up or attributed to a singular subject before its adjective.
      {"Il est tous seul.", {"7-11 tous AccordToutDansToutAdj_GenreEtNombreDeLaMere → tout"}},
      {"Il est tous content.", {"7-11 tous AccordToutDansToutAdj_GenreEtNombreDeLaMere → tout"}},
      {"On est tous seuls.", {}},
      {"Nous sommes tous seuls.", {}},
      // «tous seul» whatever the tree makes of «tous»: attribute, reprise, object.
      {"Il est resté tous seul.", {"13-17 tous AccordToutDansToutAdj_GenreEtNombreDeLaMere → tout"}},
      {"Il vit tous seul.", {"7-11 tous AccordToutDansToutAdj_GenreEtNombreDeLaMere → tout"}},
      {"Il a mangé tous seul.", {"11-15 tous AccordToutDansToutAdj_GenreEtNombreDeLaMere → tout"}},
      {"Ils sont restés tous seuls.", {}},
      {"Ils se sont retrouvés tous seul à seul.", {}},
  });
}

TEST(CorrigeSujetsPronomsAdverbes, PourEtContreSansComplement) {
  VerifieTrouvees({
      {"Je suis pour.", {}},
      {"Il a voté pour.", {}},
      {"Nous sommes contre.", {}},
      {"La plupart ont voté contre.", {}},
      {"La majorité des habitants étaient contre.", {}},
      {"Elle est pour, lui est contre.", {}},
      {"Ils ont voté pour le projet.", {}},
      {"La plupart a voté contre.", {"11-12 a AccordVerbeAvecSujet_P3Plur → ont"}},
  });
}

TEST(CorrigeSujetsPronomsAdverbes, SitotEtAussitotDevantLeGroupe) {
  VerifieTrouvees({
      {"Sitôt le repas fini, ils sont partis.", {}},
      {"Sitôt la porte fermée, elle a ri.", {}},
      {"Aussitôt le travail terminé, il est rentré.", {}},
      {"Il est parti aussitôt.", {}},
  });
}

}  // namespace
