// verbule corrige on the built dictionary: nouns of both genders, whose other
// gender the look-up pass proposes, raise nothing in correct sentences
// (typographic apostrophes: the host quotes the text); the noun «parti» has
// «partie» for its variant after «faire».
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeVariantesGenre, PhrasesCorrectes) {
  VerifieTrouvees({
      {"C’est une actrice connue.", {}},
      {"Il est acteur.", {}},
      {"La boulangère ouvre à sept heures.", {}},
      {"Mon amie est venue hier.", {}},
      {"Les chanteuses ont chanté toute la soirée.", {}},
      // A name and a common noun that differ by their capital only.
      {"Le Canada compte quarante millions d’habitants.", {}},
  });
}

// An adjective of the other gender that also reads as a noun stays the
// noun's epithet, so that its agreement is checked.
TEST(CorrigeVariantesGenre, EpitheteAnteposeeDeLAutreGenre) {
  VerifieTrouvees({
      {"Ils ont fait bonne voyage.", {"13-18 bonne AccordAdjEtNom_Masculin → bon"}},
      {"Vends vélo enfant, bonne état.", {"19-24 bonne AccordAdjEtNom_Masculin → bon"}},
  });
}

// «parti» for «partie» after «faire», in any tense and past an adverb or a
// negation, or after a feminine determiner; elsewhere the noun «parti» and
// the participle stay, and «tirer parti» takes the bare noun as «prendre
// parti» does.
TEST(CorrigeVariantesGenre, PartiPourPartie) {
  VerifieTrouvees({
      {"Elle fait parti du club.", {"10-15 parti Conf_HomoGeneral → partie"}},
      {"Ces livres font parti de la collection.", {"16-21 parti Conf_HomoGeneral → partie"}},
      {"Il fera parti du voyage.", {"8-13 parti Conf_HomoGeneral → partie"}},
      {"Faisant parti du club, il paie moins.", {"8-13 parti Conf_HomoGeneral → partie"}},
      {"Il ne fait pas parti du club.", {"15-20 parti Conf_HomoGeneral → partie"}},
      // A name pattern ending in «-*» before it leaves the tree whole.
      {"Ces paquets truc-*, ils ne font souvent pas parti du projet.", {"44-49 parti Conf_HomoGeneral → partie"}},
      {"Il y a une parti de la somme.", {"11-16 parti Conf_HomoGeneral → partie"}},
      // The plural typed after a plural «faire»: the locution keeps «partie».
      {"Ils font partis du club.", {"9-15 partis Conf_HomoGeneral → partie"}},
      {"Ils ne font pas partis du club.", {"16-22 partis Conf_HomoGeneral → partie"}},
      {"Ils sont partis du club.", {}},
      {"Les partis politiques ont gagné.", {}},
      {"Elle fait partie du club.", {}},
      {"Il est parti du club.", {}},
      {"Il a pris parti pour elle.", {}},
      {"C’est un parti politique.", {}},
      {"Le parti a gagné les élections.", {}},
      {"Il a tiré parti de la situation.", {}},
      {"Elle tire parti des fonctionnalités.", {}},
      {"Ils tirent parti de tout.", {}},
      {"Il faut tirer parti de la situation.", {}},
      {"Il a en fait raison.", {}},
  });
}

}  // namespace
