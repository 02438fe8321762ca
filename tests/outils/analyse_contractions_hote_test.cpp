// verbule analyse --json on the built dictionary: «du», «des», «au», «aux»
// read as the preposition «de», «à» and its article (shown as the typed
// token), and «du», «des» as the partitive and indefinite article.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseContractions, ComplementsEtPartitifs) {
  const std::vector<CasLien> cas = {
      {"Le nom du fichier est long.", "nom", 92, "fichier"},  // noun complement
      {"Le nom du fichier est long.", "fichier", 249, "de"},
      {"Le nom du fichier est long.", "fichier", 122, "le"},
      {"La configuration du serveur fonctionne.", "configuration", 92, "serveur"},
      {"Le contenu des fichiers est vide.", "contenu", 92, "fichiers"},
      {"Le contenu des fichiers est vide.", "est", 50, "vide"},
      {"Cette commande affiche la liste des paquets installés.", "liste", 92, "paquets"},
      {"Il revient du marché.", "revient", 69, "marché"},  // as «de le marché», adverbial
      {"Il revient du marché.", "marché", 249, "de"},
      {"Il parle au directeur.", "directeur", 245, "à"},
      // The article's noun takes a relative: «à» + «les programmes qui …».
      {"Il permet aux programmes qui tournent de faire des choses.", "programmes", 271, "tournent"},
      {"Il permet aux programmes qui tournent de faire des choses.", "programmes", 122, "les"},
      {"Il parle aux gens qui l'écoutent.", "parle", 84, "gens"},
      {"Il parle aux gens qui l'écoutent.", "gens", 271, "écoutent"},
      {"Je vais au marché.", "vais", 63, "marché"},  // as «à le marché»
      {"Je suis allé au cinéma.", "allé", 63, "cinéma"},
      {"Des pommes tombent.", "pommes", 122, "Des"},  // the indefinite article stays
      {"Il mange du pain.", "pain", 122, "du"},       // and the partitive
      // A verb whose form is also a masculine noun keeps its reading after «du» + a noun that is also an
      // adjective, unless the adjective is one placed before the noun («des dernières versions»).
      {"Le livre du voisin compte trois pages.", "compte", 295, "livre"},
      {"L'Amérique du Nord compte trois grands pays.", "compte", 295, "Amérique"},
      {"Il parle des dernières versions.", "versions", 151, "dernières"},
  };
  VerifieLiens(cas, "analyse_contractions", true);
}

// The preposition holds its article: it takes no determiner after it and
// does not end a determiner locution such as «que de».
TEST(AnalyseContractions, PrepositionSansSecondArticle) {
  const std::vector<CasLien> cas = {
      {"Le nom du le fichier est long.", nullptr, 249, "du"},
      {"C'est la faute du au retard.", nullptr, 249, "du"},
      {"Il ne mange que des pommes.", nullptr, 170, "des"},
      {"Je vais au marché.", nullptr, 62, "marché"},  // no infinitive «au marcher»
      {"Il parle aux gens qui l'écoutent.", nullptr, 81, "gens"},  // not a direct object
  };
  VerifieLiens(cas, "analyse_contractions_refus");
}

}  // namespace
