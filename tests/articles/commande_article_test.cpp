// verbule article on real verbs and a noun of the built dictionary.
#include <gtest/gtest.h>

#include <string>

#include "outils/lance_hote.h"

namespace {

nlohmann::json Article(const std::string& arguments) {
  const SortieHote s = LanceHote("article --json " + arguments, false);
  EXPECT_EQ(s.code, 0) << arguments << "\n" << s.sortie;
  return s.code == 0 ? nlohmann::json::parse(s.sortie) : nlohmann::json::array();
}

// "pronoun form" of each cell of a list.
std::vector<std::string> Formes(const nlohmann::json& article, int liste) {
  std::vector<std::string> formes;
  for (const auto& c : article["listes"][liste]) {
    std::string pronom = c["pronom"];
    const std::string forme = c["forme"];
    if (!pronom.empty() && pronom.back() != '\x99') pronom += ' ';
    formes.push_back(pronom + forme);
  }
  return formes;
}

using V = std::vector<std::string>;

TEST(CommandeArticle, ConjugaisonDeVerbesReels) {
  const nlohmann::json aimer = Article("--conjugaison aimer");
  ASSERT_EQ(aimer.size(), 1u);
  const nlohmann::json& a = aimer.at(0);
  EXPECT_EQ(a["tableaux"], nlohmann::json::array({"simple", "avoir"}));
  EXPECT_EQ(Formes(a, 0), (V{"j’aime", "tu aimes", "il aime", "nous aimons", "vous aimez", "ils aiment"}));
  EXPECT_EQ(Formes(a, 4)[2], "il aime");
  EXPECT_EQ(a["listes"][4][2]["que"], "qu’");
  EXPECT_EQ(a["listes"][4].at(0)["que"], "que ");
  EXPECT_EQ(Formes(a, 9), (V{"aimé", "aimés", "aimée", "aimées"}));  // ms, mp, fs, fp
  EXPECT_EQ(Formes(a, 12),
            (V{"j’ai aimé", "tu as aimé", "il a aimé", "nous avons aimé", "vous avez aimé", "ils ont aimé"}));
  EXPECT_EQ(Formes(a, 22), V{"avoir aimé"});
  EXPECT_EQ(Formes(a, 37)[0], "je viens d’aimer");
  EXPECT_TRUE(a["periphrastiques"]);
  // Six persons in each of the seven personal simple tenses, three imperatives,
  // the two participles' five forms, the infinitive and the euphonic forms.
  EXPECT_GE(a["conjugaisons"].get<int>(), 6 * 7 + 3 + 5 + 1);
  EXPECT_EQ(a["options_accord"].at(0)["nom"], "COD absent ou après");

  const nlohmann::json aller = Article("--conjugaison aller").at(0);
  EXPECT_EQ(aller["tableaux"], nlohmann::json::array({"simple", "etre"}));
  EXPECT_EQ(Formes(aller, 0)[0], "je vais");
  // Être tables agree with the subject; the compound infinitive adds its plural.
  EXPECT_EQ(Formes(aller, 24)[3], "nous sommes allés");
  EXPECT_EQ(Formes(aller, 34), (V{"être allé", "être allés"}));
  EXPECT_EQ(Formes(aller, 36)[5], "ils vont aller");

  const nlohmann::json finir = Article("--conjugaison finir").at(0);
  EXPECT_EQ(Formes(finir, 3)[3], "nous finîmes");
  EXPECT_EQ(Formes(finir, 7), (V{"finis", "finissons", "finissez"}));
  EXPECT_EQ(Formes(finir, 16)[0], "j’aie fini");
}

TEST(CommandeArticle, PersonnesExclues) {
  // An impersonal verb: one real periphrastic cell (3S) and five placeholders;
  // an always invariable participle: three placeholders with their codes.
  const nlohmann::json pleuvoir = Article("--conjugaison pleuvoir").at(0);
  EXPECT_EQ(Formes(pleuvoir, 36), (V{"", "", "il va pleuvoir", "", "", ""}));
  EXPECT_EQ(Formes(pleuvoir, 9), (V{"plu", "", "", ""}));
  std::vector<int> codes;
  for (const auto& c : pleuvoir["listes"][9]) codes.push_back(c["code"]);
  EXPECT_EQ(codes, (std::vector<int>{44, 46, 45, 47}));

  // The searched form is highlighted in the simple tenses only.
  const SortieHote aimons = LanceHote("article --conjugaison aimons", false);
  ASSERT_EQ(aimons.code, 0);
  EXPECT_NE(aimons.sortie.find("<forme><surligne>aimons</surligne></forme>"), std::string::npos);
  EXPECT_EQ(aimons.sortie.find("surligne", aimons.sortie.find("<tableau ident=\"avoir\"")), std::string::npos);
}

TEST(CommandeArticle, ConjugaisonPronominale) {
  const nlohmann::json articles = Article("--conjugaison s’asseoir");
  ASSERT_EQ(articles.size(), 1u);
  const nlohmann::json& a = articles.at(0);
  EXPECT_TRUE(a["pronominal"]);
  EXPECT_EQ(a["infinitif"], "s’asseoir");
  EXPECT_EQ(a["tableaux"], nlohmann::json::array({"simple", "etre"}));
  // Alternatives stay joined; the reflexive pronoun elides before a vowel.
  EXPECT_EQ(Formes(a, 0)[0], "je m’assieds/assois");
  EXPECT_EQ(Formes(a, 0)[3], "nous nous asseyons/assoyons");
  EXPECT_EQ(Formes(a, 7)[2], "asseyez/assoyez-vous");
  EXPECT_EQ(Formes(a, 24)[1], "tu t’es assis");
  EXPECT_EQ(Formes(a, 36)[3], "nous allons nous asseoir");
  EXPECT_EQ(Formes(a, 37)[2], "il vient de s’asseoir");
  const std::string xml = a["xml"];
  EXPECT_NE(xml.find("formePronominale=\"1\""), std::string::npos);
  EXPECT_NE(xml.find("<vedette prefixe=\"s’\" graphie=\"asseoir\""), std::string::npos);

  const nlohmann::json laver = Article("--conjugaison \"se laver\"").at(0);
  EXPECT_EQ(Formes(laver, 24)[4], "vous vous êtes lavés");
  EXPECT_EQ(Formes(laver, 7)[0], "lave-toi");
}

TEST(CommandeArticle, XMLEtRefus) {
  const SortieHote xml = LanceHote("article --conjugaison finir", false);
  ASSERT_EQ(xml.code, 0);
  EXPECT_EQ(xml.sortie.rfind("<?xml", 0), 0u);
  for (const char* attendu : {"<tableau ident=\"simple\"", "<tableau ident=\"avoir\" numero=\"1\"",
                              "<optionsaccord ident=\"simple\" actif=\"faux\"></optionsaccord>",
                              "<optionsaccord ident=\"avoir\" actif=\"faux\"><variable nom=\"Accord\" val=\"0\"/>",
                              "<complement>(que...)</complement>", "<tableau ident=\"periphrastique\"", "</contenant>"})
    EXPECT_NE(xml.sortie.find(attendu), std::string::npos) << attendu;

  // A noun has no conjugation; an unknown word, no article; no word is a usage error.
  const SortieHote nom = LanceHote("article --conjugaison maison");
  EXPECT_EQ(nom.code, 1);
  EXPECT_NE(nom.sortie.find("aucun verbe"), std::string::npos);
  EXPECT_EQ(LanceHote("article --conjugaison zzxqw").code, 1);
  EXPECT_EQ(LanceHote("article").code, 2);
}

// Each result word's definitions article: its morphology block from the
// dictionary's inflections, and empty sections for what the data lacks.
TEST(CommandeArticle, Definitions) {
  auto morphologie = [](const nlohmann::json& article) {
    std::vector<std::string> m;
    for (const auto& e : article["morphologie"])
      m.push_back(e["avant"].get<std::string>() + "|" + e["forme"].get<std::string>() + "|" +
                  e["code"].get<std::string>());
    return m;
  };
  const nlohmann::json maison = Article("maison").at(0);
  EXPECT_EQ(morphologie(maison), (V{"une|maison|fs", "des|maisons|fp"}));
  EXPECT_FALSE(maison["invariable"]);
  const std::string xml = maison["xml"];
  for (const char* attendu : {"<morpho no=\"0\" code=\"fs\" abrege=\"f.\xc2\xa0s.\" libelleCourt=\"fém.\" "
                              "libelle=\"féminin singulier\" avant=\"une\"",
                              "<definitions nb=\"0\">", "<synonymes nb=\"0\">", "<etymologie></etymologie>"})
    EXPECT_NE(xml.find(attendu), std::string::npos) << attendu;
  EXPECT_EQ(xml.find("<lien_vers_conjugueur/>"), std::string::npos);

  const nlohmann::json aimer = Article("aimer").at(0);
  EXPECT_EQ(morphologie(aimer), V{"|aimer|fCanon"});
  EXPECT_NE(aimer["xml"].get<std::string>().find("<lien_vers_conjugueur/>"), std::string::npos);
  EXPECT_NE(aimer["xml"].get<std::string>().find("libelle=\"infinitif\""), std::string::npos);

  // An adverb is invariable: one morphology under the invariable mark.
  bool adverbe = false;
  for (const auto& a : Article("vite"))
    if (a["categorie"] == "adv.") {
      adverbe = true;
      EXPECT_TRUE(a["invariable"]);
      EXPECT_NE(a["xml"].get<std::string>().find("<invariable afficher=\"1\"/>"), std::string::npos);
    }
  EXPECT_TRUE(adverbe);
}

}  // namespace
