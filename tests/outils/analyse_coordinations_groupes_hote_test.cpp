// verbule analyse --json on the built dictionary: groups joined by «et» or
// «ou» under one introducer or one article parse completely, the introducer
// or the article on their coordination; an adjective and a role in «comme»
// coordinate.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseCoordinationsGroupes, IntroducteurOuArticleCommun) {
  const std::vector<CasLien> cas = {
      // «aux» shares its plural article as «les» does; the coordination takes «à».
      {"Il parle aux parents et enfants.", "enfants", 245, "à"},
      {"Il parle aux parents et enfants.", "enfants", 2, "parents"},
      {"Cet ouvrage s'adresse aux administrateurs ou utilisateurs avancés.", "utilisateurs", 2, "administrateurs"},
      {"Le prix est réservé aux étudiants et chômeurs.", "chômeurs", 245, "à"},
      // «entre» before coordinated infinitives.
      {"Il hésite entre partir et rester.", "rester", 244, "entre"},
      {"Vous avez le choix entre continuer l'installation ou l'abandonner.", "abandonner", 2, "continuer"},
      {"La différence entre lire et comprendre est grande.", "comprendre", 244, "entre"},
      // A mass noun takes the partitive beside a counted noun.
      {"Il faut traduire un logiciel ou de la documentation.", "documentation", 2, "logiciel"},
      {"Il faut écrire du code et de la documentation.", "documentation", 2, "code"},
      // «en» that begins a hyphenated noun leaves the article before it.
      {"Cet outil installe les bibliothèques et les en-têtes nécessaires.", "en-têtes", 122, "les"},
      {"Le message a une enveloppe, l'en-tête et le corps.", "en-tête", 122, "l’"},
  };
  VerifieLiens(cas, "coordinations_groupes", true);
}

// An adjective coordinates with «comme» before a bare noun, the role it
// names; the noun is no participle coordinated under the auxiliary.
TEST(AnalyseCoordinationsGroupes, AdjectifEtRoleEnComme) {
  const std::vector<CasLien> cas = {
      {"Il peut être utilisé seul ou comme partie d'un ensemble.", "partie", 2, "seul"},
      {"Il est utilisé seul ou comme complément.", "complément", 2, "seul"},
      {"Il est vendu seul ou comme pièce détachée.", "pièce", 2, "seul"},
  };
  VerifieLiens(cas, "coordinations_roles", true);
}

// The clitics before a pronoun «en» stay clitics; the article of «au» stands for one noun only.
TEST(AnalyseCoordinationsGroupes, CliticesEtArticleSingulier) {
  const std::vector<CasLien> cas = {
      {"Je les en remercie.", nullptr, 122, "les"},
      {"Il l'en a informé.", nullptr, 122, "l’"},
      {"Il pense au père et fils.", nullptr, 245, "fils"},
  };
  VerifieLiens(cas, "coordinations_groupes_refus");
}

// The same noun twice with its own number coordinates bare, glued or not;
// a bare noun among identifiers joins their list, in the middle or last.
TEST(AnalyseCoordinationsGroupes, NumerosEtListesDIdentificateurs) {
  const std::vector<CasLien> cas = {
      {"Lisez les articles numéro 12 et numéro 13.", "numéro", 2, "numéro"},
      {"Lisez les articles numéro 12 et numéro 13.", "numéro", 45, "13"},
      {"Les processus n°4521 et n°4522 se terminent alors.", "n°", 2, "n°"},
      {"Les processus n°4521 et n°4522 se terminent alors.", "terminent", 295, "processus"},
      {"Lisez les articles no 12, no 13 et no 14.", "no", 45, "14"},
      {"Debian gérait les architectures i386, m68k, alpha et s390x.", "s390x", 2, "alpha"},
      {"Debian gérait les architectures i386, m68k, alpha et s390x.", "s390x", 2, "i386"},
      {"Il compile pour alpha ou s390x.", "s390x", 2, "alpha"},
      {"Il compile pour i386 ou alpha.", "alpha", 2, "i386"},
  };
  VerifieLiens(cas, "coordinations_numeros_identificateurs", true);
}

}  // namespace
