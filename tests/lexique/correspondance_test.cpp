// The tag table: what one lexicon entry becomes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commun/chemins_test.h"
#include "outils/lexique/lexique.h"

namespace {

// The path starts from kSources, so the tests read the table in the outils/lexique folder there.
std::string DossierTables() { return (std::filesystem::path(kSources) / "outils" / "lexique").string(); }

// Loads the table on the first call and hands the same const object to every later one. If Charge
// throws, the static stays unset and the next call tries again.
const lexique::Correspondance& Table() {
  static const lexique::Correspondance t =
      lexique::Correspondance::Charge(DossierTables() + "/correspondance_etiquettes.tsv");
  return t;
}

// One row is a form, its tag string and the single reading expected from it. The form serves for
// the failure message alone; Analyse sees just the tags. A descripteur of 0 means none is checked.
struct Cas {
  const char* forme;
  const char* etiquettes;
  std::uint16_t categorie;
  std::vector<std::uint8_t> flexions;
  std::vector<std::uint16_t> traits;
  std::uint16_t descripteur;
};

// Moods combine with persons and genders with numbers. For "mange", Ip and Sp with 1s and 3s give
// 21 and 23, then 45 and 47. For nouns and adjectives, 17 to 20 are masculine singular, masculine
// plural, feminine singular and feminine plural, so "e:s" gives 17 and 19, "m:i" gives 17 and 18,
// and "e:i" gives all four.
TEST(Correspondance, CasDuLexique) {
  const std::vector<Cas> cas = {
      {"mangé", ":V1_it_x__a:Q:A:1ŝ:m:s/*", 151, {65, 72}, {2681}, 0},
      {"mange", ":V1_it_x__a:Ip:Sp:1s:3s/*", 151, {21, 23, 45, 47}, {2681}, 0},
      {"mange", ":V1_it_x__a:E:2s/*", 151, {69}, {2681}, 0},
      {"mangeaient", ":V1_it_x__a:Iq:3p/*", 151, {32}, {2681}, 0},
      {"mangerions", ":V1_it_x__a:K:1p/*", 151, {60}, {2681}, 0},
      {"mangeassent", ":V1_it_x__a:Sq:3p/*", 151, {56}, {2681}, 0},
      {"mangèrent", ":V1_it_x__a:Is:3p!/*", 151, {44}, {2681}, 0},
      {"eussé", ":V0ait____a:Sq:1ś/M", 151, {74}, {2681}, 0},
      {"mangeant", ":V1_it_x__a:P/*", 151, {64}, {2681}, 0},
      {"manger", ":V1_it_x__a:Y/*", 151, {63}, {2681}, 0},
      {"mangées", ":V1_it_x__a:Q:A:f:p/*", 151, {68}, {2681}, 0},
      {"mourir", ":V3_i____e_:Y/*", 151, {63}, {2665}, 0},
      {"monter", ":V1_it_q_ea:Y/*", 151, {63}, {2666, 2681}, 0},
      {"absenter", ":V1____p_e_:Y/*", 151, {63}, {2665, 2671}, 0},
      {"pleuvoir", ":V3_i___m_a:Y/*", 151, {63}, {2670}, 0},
      // A direct object and no intransitive use: the verb goes with its object only.
      {"conter", ":V1__t___zz:Y/*", 151, {63}, {2681, 4985}, 0},
      {"contenter", ":V1__t_q_zz:Y/*", 151, {63}, {2681, 4985}, 0},
      {"belle", ":A:f:s/*", 51, {19}, {}, 0},
      {"chats", ":N:m:p/*", 45, {18}, {}, 0},
      {"souris", ":N:f:i/*", 45, {19, 20}, {}, 0},
      {"facile", ":A:e:s/*", 51, {17, 19}, {}, 0},
      {"hibou", ":N:m:s;é/*", 45, {17}, {1230}, 0},
      {"homme", ":N:m:s;É/*", 45, {17}, {3461}, 0},
      {"vite", ":W/*", 35, {}, {}, 0},
      {"Marie", ":M1:f:i/*", 68, {19, 20}, {}, 1783},
      {"Dupont", ":M2:e:i/*", 68, {17, 18, 19, 20}, {}, 1726},
      {"Lyon", ":MP:m:i#C/*", 68, {17, 18}, {}, 1524},
      {"rouge", ":A:e:s;C/*", 51, {17, 19}, {}, 1547},
      {"au", ":G:R:D:m:s/*", 53, {17}, {}, 0},
      {"aïe", ":J/*", 1, {}, {}, 0},
  };
  for (const auto& c : cas) {
    // The tags are part of the trace because "mange" appears in two rows.
    SCOPED_TRACE(std::string(c.forme) + " " + c.etiquettes);
    auto a = Table().Analyse(c.etiquettes);
    EXPECT_TRUE(a.inconnues.empty());
    // Fatal, since the next line indexes the first reading; a failure here ends the whole test,
    // later rows included. It also shows that A after the participle tag Q opens no adjective
    // reading.
    ASSERT_EQ(a.lectures.size(), 1u);
    const auto& l = a.lectures[0];
    EXPECT_EQ(l.categorie, c.categorie);
    // Vector equality makes the order count as well as the codes.
    EXPECT_EQ(l.flexions, c.flexions);
    EXPECT_EQ(std::vector<std::uint16_t>(l.traits.begin(), l.traits.end()), c.traits);
    if (c.descripteur) {
      EXPECT_TRUE(l.descripteurs.count(c.descripteur));
    }
  }
}

// N and A each open a reading here, in tag order, and both receive the inflections of the shared
// "f:s", which is 19.
TEST(Correspondance, NomEtAdjectifDonnentDeuxLectures) {
  auto a = Table().Analyse(":N:A:f:s/*");
  ASSERT_EQ(a.lectures.size(), 2u);
  EXPECT_EQ(a.lectures[0].categorie, 45);
  EXPECT_EQ(a.lectures[1].categorie, 51);
  for (const auto& l : a.lectures) EXPECT_EQ(l.flexions, std::vector<std::uint8_t>{19});
}

TEST(Correspondance, GentileEtPronoms) {
  // A gentilé, then its further noun and adjective readings.
  auto g = Table().Analyse(":N:A:m:i#G#L/*");
  ASSERT_EQ(g.lectures.size(), 3u);
  const std::uint16_t categories[] = {67, 45, 51};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g.lectures[i].categorie, categories[i]);
    // The first reading stands on its own; the two that follow it carry the mark.
    EXPECT_EQ(g.lectures[i].numeroteeApres, i > 0);
    // The flag is a bit position: 22 in the table becomes 1 << 22 in the word flags.
    EXPECT_EQ(g.lectures[i].drapeauxMot, 1u << 22);
    EXPECT_TRUE(g.lectures[i].descripteurs.count(1641));
    EXPECT_TRUE(g.lectures[i].descripteurs.count(1668));
  }
  auto nom = Table().Analyse(":N:m:s#G/*");
  // With N alone there is one further reading, the noun. Descriptor 1668 is absent because it
  // comes with #L, while 1641 comes with #G.
  ASSERT_EQ(nom.lectures.size(), 2u);
  EXPECT_EQ(nom.lectures[1].categorie, 45);
  EXPECT_TRUE(nom.lectures[1].descripteurs.count(1641));
  EXPECT_FALSE(nom.lectures[1].descripteurs.count(1668));

  auto nous = Table().Analyse(":G:Os:O1:e:p/*");
  ASSERT_EQ(nous.lectures.size(), 1u);
  EXPECT_EQ(nous.lectures[0].categorie, 113);
  // Person and number share one value: O1 with p gives 4, whereas O3 with s gives 3.
  EXPECT_EQ(nous.lectures[0].valeurs.at(lexique::kAttributPersonne), 4);
  auto il = Table().Analyse(":G:Os:O3:m:s/*");
  EXPECT_EQ(il.lectures.at(0).valeurs.at(lexique::kAttributPersonne), 3);
}

TEST(Correspondance, OrthographesEtRejets) {
  // The spelling is a two-bit mask: 1 for the traditional spelling, 2 for the rectified one, 3 for
  // both.
  EXPECT_EQ(Table().Analyse(":N:m:s/*").orthographe, 3);
  EXPECT_EQ(Table().Analyse(":N:m:s/M").orthographe, 1);
  EXPECT_EQ(Table().Analyse(":N:m:s/C").orthographe, 1);
  EXPECT_EQ(Table().Analyse(":N:m:s/R").orthographe, 2);

  // An entry of locution atoms only takes the category of each locution;
  // one with a category of its own keeps that one alone.
  auto afin = Table().Analyse(":G:ÉRv:ÉC/*");
  ASSERT_EQ(afin.lectures.size(), 2u);
  EXPECT_EQ(afin.lectures[0].categorie, 15);
  EXPECT_EQ(afin.lectures[1].categorie, 17);
  auto jeun = Table().Analyse(":ÉW:ÉA/*");
  ASSERT_EQ(jeun.lectures.size(), 2u);
  EXPECT_EQ(jeun.lectures[0].categorie, 35);
  auto ayant = Table().Analyse(":ÉN:m:p/*");
  ASSERT_EQ(ayant.lectures.size(), 1u);
  // A locution atom still takes the gender and number beside it: "m:p" gives 18.
  EXPECT_EQ(ayant.lectures[0].flexions, (std::vector<std::uint8_t>{18}));
  EXPECT_EQ(Table().Analyse(":N:f:s:ÉW/*").lectures.size(), 1u);
  auto element = Table().Analyse(":F/*");
  // A rejected entry has no reading and says why in rejet, unlike an unknown tag, which leaves the
  // reading in place.
  EXPECT_TRUE(element.lectures.empty());
  EXPECT_FALSE(element.rejet.empty());

  auto inconnue = Table().Analyse(":N:m:s:Zq/Y");
  EXPECT_EQ(inconnue.lectures.size(), 1u);
  // The part after the slash is reported first, although it ends the string.
  EXPECT_EQ(inconnue.inconnues, (std::vector<std::string>{"/Y", ":Zq"}));
}

TEST(Correspondance, LignesInvalidesRefusees) {
  // Each text holds one malformed rule, and a single one is enough for Lis to throw.
  for (const char* t : {"#x\n:N\tcategorie\t45\n",           // no reason
                        ":N\tcategori\t45\tfaute\n",         // unknown field
                        ":N\tcategorie\tquarante\tfaute\n",  // not a number
                        "N\tcategorie\t45\tsans séparateur\n"}) {
    SCOPED_TRACE(t);
    EXPECT_THROW(lexique::Correspondance::Lis(t, "essai"), lexique::ErreurLexique);
  }
  // A leading # does not by itself make a comment: "#G" followed by its fields is a rule and is
  // counted, "# commentaire" is not, hence 1.
  EXPECT_EQ(lexique::Correspondance::Lis("# commentaire\n#G\tdrapeau_mot\t22\tgentilé\n", "essai").NbLignes(), 1u);
}

}  // namespace
