// verbule corrige on the built dictionary: a title before a name («le Dr
// Lefèvre», «Dr Lefèvre» without an article) is no part of it, the
// unknown-word finding covers the name alone; an acronym in capitals («la SARL
// Durand», «la S.A.R.L.») takes a name in apposition; a code named by its
// complement keeps its capital («du Code du travail»), its articles numbered
// with a letter read as one, alone or coordinated («L. 123-4 et L. 123-5»); a
// roman numeral after a determiner, or a unit symbol in capitals with no number
// before it, may be an acronym («les LV», «MC peut être lancé»); «x» or «X»
// between two numbers is the multiplication sign, and a number with that sign
// qualifies the next one («4 x 5 mètres», «40 × 30 × 20 cm», «une photo de 10 x
// 15»); a firm's name joined by «&» is singular («Martin & Cie a déménagé»); a
// singular noun of a person takes no coordinated names in apposition («le Dr
// Martin et Me Durand sont venus»). Each sentence keeps its full tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

// The unknown-word finding of a titled name covers the name alone.
TEST(AnalyseNomsSiglesMesures, TitreHorsDuNomInconnu) {
  struct Cas {
    const char* phrase;
    int debut;  // UTF-16 offset of its one finding, «Lefèvre»
  };
  const Cas cas[] = {
      {"Le Dr Lefèvre reçoit uniquement sur rendez-vous.", 6},
      {"J'ai vu le Dr Lefèvre hier.", 14},
      {"La Dre Lefèvre reçoit le mardi.", 7},
      {"Le Pr Lefèvre et le Dr Durand sont venus.", 6},
      // A capitalised person noun after an article is a title as well.
      {"Le Docteur Lefèvre reçoit le mardi.", 11},
      {"Le docteur Lefèvre reçoit le mardi.", 11},
      // Without an article, a title reads as a proper noun, as «Monsieur» does.
      {"Dr Lefèvre reçoit sur rendez-vous.", 3},
      {"Docteur Lefèvre reçoit le mardi.", 8},
      {"Pr Lefèvre enseigne à Lyon.", 3},
      {"Mgr Lefèvre a célébré la messe.", 4},
      {"Maître Lefèvre plaide demain.", 7},
      {"J'ai rendez-vous avec Dr Lefèvre.", 25},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = DetectionsHoteParParagraphe(phrases, {"Ortho_MotInconnu"});
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i) {
    ASSERT_EQ(r[i].size(), 1u) << cas[i].phrase;
    EXPECT_EQ(r[i][0].texte, "Lefèvre") << cas[i].phrase;
    EXPECT_EQ(r[i][0].debut, cas[i].debut) << cas[i].phrase;
  }
}

// No other finding, and no fallback tree.
TEST(AnalyseNomsSiglesMesures, Detections) {
  VerifieTrouvees({
      {"Le Dr Lefèvre reçoit uniquement sur rendez-vous.", {}},
      {"La Dre Lefèvre reçoit le mardi.", {}},
      {"Le Docteur Lefèvre reçoit le mardi.", {}},
      {"Dr Lefèvre reçoit sur rendez-vous.", {}},
      // A singular noun of a person names one: the names after it are coordinated with the titled name, and a
      // name that is also a common noun («martin») stays a name.
      {"Le Dr Martin et Me Durand sont venus.", {}},
      {"Le docteur Martin et Paul sont venus.", {}},
      {"Mon ami Pierre et Paul sont venus.", {}},
      {"Les docteurs Martin et Durand sont venus.", {}},
      {"Le Dr Martin et Me Durand est venus.", {"26-29 est AccordVerbeAvecSujet_P3Plur → sont"}},
      {"Le docteur Martin et Paul est venus.", {"26-29 est AccordVerbeAvecSujet_P3Plur → sont"}},
      {"Me Lefèvre plaide demain.", {}},
      {"Pr Martin et Dr Durand signent l'article.", {}},
      // «Me» keeps its pronoun.
      {"Me voici.", {}},
      {"Me permettez-vous de parler ?", {}},
      {"La S.A.R.L. Durand & Fils a été fondée en 1962.", {}},
      {"La SARL Durand a été fondée en 1962.", {}},
      {"Il travaille pour la SARL Durand depuis 2010.", {}},
      {"L'article 12 du Code du travail s'applique.", {}},
      // A code's article numbered with a letter and its period.
      {"L'article L. 123-4 du Code du travail s'applique.", {}},
      {"Selon l'article R. 211-1 du Code de la route, il faut un permis.", {}},
      {"L'article L. 1 est clair.", {}},
      {"L'article J. Dupont est paru.", {}},
      {"Voir les articles L. 123-4 et L. 123-5.", {}},
      {"Voir les articles L. 123-4, L. 123-5 et L. 123-6.", {}},
      {"Les articles L. 123-4 et R. 211-1 s'appliquent.", {}},
      {"L'article L. 123-4 et J. Dupont sont cités.", {}},
      {"L'article 12 du Code civil s'applique.", {}},
      {"Il faut respecter le Code de l'environnement.", {}},
      {"La pièce fait 4 x 5 mètres.", {}},
      {"La table fait 80 x 120 cm.", {}},
      // The capital letter too, its roman numeral set aside.
      {"Le meuble mesure 80 X 120 cm.", {}},
      {"Il faut un tapis de 2 X 3 mètres.", {}},
      // Products of dimensions, with or without a unit.
      {"Le colis mesure 40 × 30 × 20 cm.", {}},
      {"Le carton fait 60 x 40 x 40 cm.", {}},
      {"Une photo de 10 x 15.", {}},
      {"J'ai commandé des tirages en 10 x 15.", {}},
      {"Une résolution de 1920 x 1080.", {}},
      {"Ajoutez 3 x 2 au total.", {}},
      {"Il a 2 ou 3 enfants.", {}},
      {"Dix divisé par deux égale cinq.", {}},
      // A verb that takes a bare number keeps it against its word's adjective or participle reading.
      {"La chambre fait 12.", {}},
      {"La pièce fait 4 x 5.", {}},
      {"Le résultat égale zéro.", {}},
      {"Six moins quatre égale deux.", {}},
      {"Le total atteint 12.", {}},
      {"Les résultats égale zéro.", {"14-19 égale AccordVerbeAvecSujet_P3Plur → égalent"}},
      {"La chambre fait est propre.", {"11-15 fait AccordAdjEtNom_Feminin → faite"}},
      {"Louis X est mort en 1316.", {}},
      // A firm's name joined by «&» names one firm.
      {"La société Durand & Fils a été fondée en 1962.", {}},
      {"Martin & Cie a déménagé.", {}},
      {"Martin & Cie est installée à Lyon.", {}},
      {"Les établissements Durand & Fils ont fermé.", {}},
      {"Martin & Cie ont déménagé.", {"13-16 ont AccordVerbeAvecSujet_P3Sing → a"}},
      {"Les établissements Durand & Fils a fermé.", {"33-34 a AccordVerbeAvecSujet_P3Plur → ont"}},
      {"Pierre & Marie sont venus.", {}},
      // Joined by «et» after a capitalised name, it may name the firm or
      // its people: either number.
      {"La société Martin et Fils a fermé.", {}},
      {"Martin et Cie a déménagé.", {}},
      {"Martin et Cie ont déménagé.", {}},
      {"La société Martin et Fils ont fermé.", {"26-29 ont AccordVerbeAvecSujet_P3Sing → a"}},
      {"Le docteur Martin et Paul est venu.",
       {"26-29 est AccordVerbeAvecSujet_P3Plur → sont", "30-34 venu AccordPartPasseAvecEtreAvecSujet_MascPlur → venus"}},
      {"L'axe des x est horizontal.", {}},
      // A code that no complement names keeps the check.
      {"Il a changé le Code de son téléphone.", {"15-19 Code AlerteMajusSurNomAVerifier → "}},
  });
}

// A token that reads as a roman numeral after a determiner or a preposition
// may be an acronym, read as an unknown one («les LV»); a numeral after a name
// or a noun stays one.
TEST(AnalyseNomsSiglesMesures, RomainOuSigle) {
  struct Cas {
    const char* phrase;
    std::vector<std::string> inconnus;  // the unknown-word findings
  };
  const Cas cas[] = {
      {"Les LV peuvent être déplacés.", {"LV"}},
      {"Le groupe est découpé en LV.", {"LV"}},
      {"On crée le LV dans le groupe.", {"LV"}},
      {"Louis XIV a régné longtemps.", {}},
      {"Henri IV est né à Pau.", {}},
      {"Lisez le chapitre IV.", {}},
      {"Il a lu les pages XI à XV.", {}},
      {"Le XXe siècle fut violent.", {}},
      // A unit symbol in capitals: an acronym opening the sentence, a unit after a number or a preposition.
      {"MC peut être lancé depuis un terminal.", {"MC"}},
      {"La centrale produit 20 MW.", {}},
      {"La puissance est exprimée en MW.", {}},
  };
  const auto r = DetectionsDesPhrases(cas, {"Ortho_MotInconnu"});
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(TextesDetectes(r[i]), cas[i].inconnus) << cas[i].phrase;
  VerifieTrouvees({{"Les LV peuvent être déplacés.", {}},
                   {"Le groupe est découpé en LV.", {}},
                   {"On crée le LV dans le groupe.", {}},
                   {"MC peut être lancé depuis un terminal.", {}}});
}

// Each factor with its sign qualifies the number after it (relation 140).
TEST(AnalyseNomsSiglesMesures, ProduitsDeDimensions) {
  const std::vector<CasLien> cas = {
      {"Le colis mesure 40 × 30 × 20 cm.", "20", 140, "30"},
      {"Le colis mesure 40 × 30 × 20 cm.", "30", 140, "40"},
      {"Le colis mesure 40 × 30 × 20 cm.", "cm", 122, "20"},
      {"Une photo de 10 x 15.", "15", 140, "10"},
      {"Il mesure 10 x 15.", "mesure", 81, "15"},
  };
  VerifieLiens(cas, "analyse_produits_dimensions", true);
}

// A feminine title makes the name it starts feminine singular, and a no-break space after the title is no
// spelling fault of the name.
TEST(AnalyseNomsSiglesMesures, TitreFeminin) {
  VerifieTrouvees({
      {"Mme Martin est venu hier.", {"15-19 venu AccordPartPasseAvecEtreAvecSujet_FemSing → venue"}},
      {"Mlle Roux est parti.", {"14-19 parti AccordPartPasseAvecEtreAvecSujet_FemSing → partie"}},
      {"Mme Dupont est très gentil.", {"20-26 gentil AccordAttributAvecAgent_Feminin → gentille"}},
      {"Mme\u00A0Martin est venu hier.", {"15-19 venu AccordPartPasseAvecEtreAvecSujet_FemSing → venue"}},
      {"Mme\u00A0Martin est venue hier.", {}},
      {"Mme Martin et son mari sont partis.", {}},
      {"Mme Martin, notre voisine, est venue.", {}},
      {"C'est Mme Martin qui est venue.", {}},
      {"Je suis prête, dit Mme Martin.", {}},
  });
}

}  // namespace
