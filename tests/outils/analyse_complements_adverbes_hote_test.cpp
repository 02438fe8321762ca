// verbule analyse --json and corrige --json on the built dictionary: an
// adverb keeps a complement (98) only through the construction trait of its
// word, an adverb modifies «contre»/«pour» alone (25), «près de» and «loin
// de» are prepositions, «non simplement» is one focus adverb, a focused
// «des» group after the object is its apposition, and the implicit verb of
// an elliptic member takes no agreement finding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

// Each sentence parses whole. The attachments the accepting checks used to
// give are the «no link» rows: «ici» on «depuis deux jours», «donc» on «pour
// une première approche», «loin» + «de la ville», «simplement» + «des
// partitions».
TEST(AnalyseComplementsAdverbes, ComplementsEtModifieurs) {
  const std::vector<CasLien> cas = {
      {"Contrairement à son frère, il travaille.", "Contrairement", 98, "frère"},
      {"Heureusement pour lui, il est parti.", "Heureusement", 98, "lui"},
      {"Il travaille conjointement avec son frère.", "conjointement", 98, "frère"},
      {"Ils sont ici depuis deux jours.", nullptr, 25, "ici"},
      {"Ils sont ici depuis deux jours.", "sont", 64, "ici"},
      {"On l'emploiera donc pour une première approche.", nullptr, 25, "donc"},
      {"On l'emploiera donc pour une première approche.", "emploiera", 62, "approche"},
      {"La maison est loin de la ville.", nullptr, 98, "ville"},
      {"Il habite près de la gare.", "habite", 62, "gare"},
      // The locution ending in «de» introduces a group that «chez» introduces.
      {"Il habite près de chez moi.", "habite", 62, "moi"},
      {"Elle habite loin de chez ses parents.", "habite", 62, "parents"},
      {"Il habite à côté de chez nous.", "habite", 62, "nous"},
      {"Nous utilisons des disques entiers, et non simplement des partitions, pour certains volumes.", "et", 30,
       "non simplement"},
      {"Nous utilisons des disques entiers, et non simplement des partitions, pour certains volumes.", nullptr, 98,
       "partitions"},
      // A focused «des» group after the direct object is the object's apposition, not a «de» complement of the verb.
      {"Il mange surtout des légumes, notamment des carottes.", "légumes", 285, "carottes"},
      {"Elle lit des romans, surtout des policiers.", "romans", 285, "policiers"},
      {"Elle lit des romans, surtout des policiers.", nullptr, 62, "policiers"},
  };
  VerifieLiens(cas, "complements_adverbes", true);
}

// «… qu'il concerne (…) et des pointeurs vers les blocs …»: the member
// without its verb is built on an implicit «concerne» whose subject is
// plural; that copy is no typed verb to correct.
TEST(AnalyseComplementsAdverbes, VerbeImpliciteSansAccord) {
  const std::string phrase =
      "Un nœud utilise un bloc sur le disque (mais ce bloc n'est pas pris en compte dans le quota de blocs, seulement "
      "dans le quota de nœuds) et contient à la fois des informations sur le fichier qu'il concerne (nom, "
      "propriétaire, permissions, etc.) et des pointeurs vers les blocs de données réellement utilisés.";
  const auto r = CorrigeParagraphesEnJSON({phrase, "Pierre mange une pomme et ses enfants des poires."});
  ASSERT_EQ(r.size(), 2u);
  for (const auto& p : r) EXPECT_TRUE(p["detections"].empty()) << p.dump();
}

}  // namespace
