// Joker, prefix and anagram searches and the words of form numbers: their
// pieces alone, then on the French dictionary built from the lexicon.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "commun/dico_construit_test.h"
#include "dico/formes/format_dico.h"
#include "dico/recherche/recherches_mots.h"

namespace {

using rdico::ListeFormesDico;

TEST(Joker, Correspondance) {
  // '?' takes exactly one character and '*' any run, even an empty one: "*tion" accepts "tion",
  // but "ch?t" refuses "cht". The whole text must be used up, so "chats" fails on its last letter.
  // In "axxcyyb" no c follows the b, so "a*b*c" fails.
  struct Cas {
    const char16_t* motif;
    const char16_t* texte;
    bool attendu;
  } cas[] = {
      {u"ch?t", u"chat", true},      {u"ch?t", u"chut", true},     {u"ch?t", u"chats", false},
      {u"ch?t", u"cht", false},      {u"*tion", u"nation", true},  {u"*tion", u"tion", true},
      {u"*tion", u"nations", false}, {u"a*b*c", u"axxbyyc", true}, {u"a*b*c", u"axxcyyb", false},
      {u"**a", u"a", true},          {u"c*", u"c", true},          {u"?", u"", false},
      {u"é*", u"école", true},       {u"e*", u"école", false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(rdico::CorrespondAuJoker(c.motif, c.texte, false), c.attendu)
        << kdt::ChaineN(c.motif).PreteUTF8() << " / " << kdt::ChaineN(c.texte).PreteUTF8();
  // With the last argument true, both case and accent are ignored, so e meets É; with false, "e*"
  // refused "école" above.
  EXPECT_TRUE(rdico::CorrespondAuJoker(u"e*", u"École", true));
  EXPECT_EQ(rdico::EnleveCaracteresJoker(kdt::ChaineN("*ch?t*")), kdt::ChaineN("cht"));
}

TEST(Joker, MotifsInvalides) {
  // The function returns the reason for a refusal, so an empty result means a valid pattern. Stars
  // alone and blanks are refused, while a single '?' is enough to make "?*" acceptable.
  for (const char* m : {"", "*", "***", "ch at", "a\tb"})
    EXPECT_FALSE(rdico::MotifJokerInvalide(kdt::ChaineN(m)).empty()) << m;
  for (const char* m : {"?", "ch?t", "*tion", "?*"})
    EXPECT_TRUE(rdico::MotifJokerInvalide(kdt::ChaineN(m)).empty()) << m;
}

TEST(GroupePrefixes, ParCategorie) {
  // Each term stays under 0 as typed. A reflexive pronoun adds the rest under 151, an article adds
  // it under 0, and "st" and "saint" are exchanged. "les " adds nothing because nothing follows
  // the article, and "station" is left alone because no space follows its "st".
  struct Cas {
    const char* terme;
    std::vector<std::pair<std::uint16_t, std::string>> attendus;
  } cas[] = {
      {"se laver", {{0, "se laver"}, {151, "laver"}}},
      {"s\u2019asseoir", {{0, "s\u2019asseoir"}, {151, "asseoir"}}},
      {"le", {{0, "le"}}},
      {"les ", {{0, "les "}}},
      {"les amis", {{0, "les amis"}, {0, "amis"}}},
      {"la maison", {{0, "la maison"}, {0, "maison"}}},
      {"st Jean", {{0, "st Jean"}, {0, "saint Jean"}}},
      {"Saint Jean", {{0, "Saint Jean"}, {0, "st Jean"}}},
      {"station", {{0, "station"}}},
  };
  for (const auto& c : cas) {
    rdico::PrefixesParCategorie g;
    rdico::GroupePrefixesParCategorie({kdt::ChaineN(c.terme)}, g);
    std::vector<std::pair<std::uint16_t, std::string>> obtenus;
    for (const auto& [categorie, termes] : g)
      for (const auto& t : termes) obtenus.emplace_back(categorie, t.PreteUTF8());
    auto attendus = c.attendus;
    // Both sides are sorted because only the content matters here, not the order in which the
    // terms of a category were added.
    std::sort(attendus.begin(), attendus.end());
    std::sort(obtenus.begin(), obtenus.end());
    EXPECT_EQ(obtenus, attendus) << c.terme;
  }
  rdico::PrefixesParCategorie vide;
  rdico::GroupePrefixesParCategorie({}, vide);
  EXPECT_TRUE(vide.empty());
}

TEST(ValeursPourSens, BitSeptAPart) {
  std::vector<std::uint32_t> sortie;
  // The first number is compared without its bit 7, so 0x82 counts as 2 and brings 11, while 3 is
  // passed over. The values keep the order of the input.
  rdico::AjouteValeursPourSens(sortie, {{2, 0, 10}, {0x82, 0, 11}, {3, 0, 12}, {2, 0, 13}}, 2);
  EXPECT_EQ(sortie, (std::vector<std::uint32_t>{10, 11, 13}));
}

class RecherchesMots : public DicoConstruitTest {
 protected:
  static std::vector<std::string> Formes(const ListeFormesDico& l) {
    std::vector<std::string> r;
    for (const auto& f : l) r.push_back(f->DonneForme().PreteUTF8());
    return r;
  }
  static bool Contient(const std::vector<std::string>& v, const char* s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  // A `max` of 0 means no bound; the tests that expect every form rely on it. Grouping by
  // representative is on unless the caller turns it off.
  static ListeFormesDico Joker(const char* motif, std::uint64_t max, bool groupe = true) {
    rdico::OptionsRechercheDico o;
    o.Mets(rdico::MaxMotsATrouver, max);
    if (groupe) o.Mets(rdico::RegrouperMotsParRepresentant, 1);
    ListeFormesDico r;
    recherche_->DonneMotsAvecJokerAvecListe({kdt::ChaineN(motif)}, o, r, nullptr);
    return r;
  }
};

TEST_F(RecherchesMots, JokerUneLettre) {
  const auto r = Formes(Joker("ch?t", 0));
  // («chot» is not in the free lexicon.)
  for (const char* m : {"chat", "chut"}) EXPECT_TRUE(Contient(r, m)) << m;
  // The length is taken on a ChaineN because a std::string would count an accented letter as two
  // bytes.
  for (const auto& f : r) EXPECT_EQ(kdt::ChaineN(f).Longueur(), 4u) << f;
  // The same query twice gives the same order.
  EXPECT_EQ(Formes(Joker("ch?t", 0)), r);
}

TEST_F(RecherchesMots, JokerSuiteBornee) {
  const auto r = Joker("*tion", 25);
  // The lexicon has more than 25 such words, so the bound must be reached exactly and not merely
  // respected.
  ASSERT_EQ(r.size(), 25u);
  for (const auto& f : r) EXPECT_TRUE(f->DonneForme().TerminePar(kdt::ChaineN("tion"))) << f->DonneForme().PreteUTF8();
  EXPECT_EQ(Formes(Joker("*tion", 25)), Formes(r));
  // Without grouping every form comes, in spelling order.
  const auto tous = Formes(Joker("ch?t", 0, false));
  // std::string compares bytes, which for UTF-8 is code point order: a form with an accented third
  // letter comes after those with a plain one.
  EXPECT_TRUE(std::is_sorted(tous.begin(), tous.end()));
  EXPECT_TRUE(Contient(tous, "chat"));
}

TEST_F(RecherchesMots, JokerInterrompu) {
  // This delegate asks for a stop every time it is consulted, so the search has to give up before
  // it adds a single form.
  struct Arret : rdico::DelegueInterruptionRecherche {
    bool DoitInterrompre() override { return true; }
  } arret;
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::RegrouperMotsParRepresentant, 1);
  ListeFormesDico r;
  recherche_->DonneMotsAvecJokerAvecListe({kdt::ChaineN("ch?t")}, o, r, &arret);
  EXPECT_TRUE(r.empty());
}

TEST_F(RecherchesMots, Prefixe) {
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::MaxMotsATrouver, 30);
  ListeFormesDico r;
  recherche_->DonneMotsCommencantAvecListe({kdt::ChaineN("chatou")}, o, r, nullptr);
  const auto f = Formes(r);
  ASSERT_FALSE(f.empty());
  ASSERT_LE(f.size(), 30u);
  EXPECT_TRUE(Contient(f, "chatouiller")) << testing::PrintToString(f);
  // One form per word.
  std::set<std::uint32_t> mots;
  for (const auto& x : r)
    EXPECT_TRUE(mots.insert(static_cast<rdico::InfoFormeDicoFrancais&>(*x).DonneNoMotRepresentant()).second);
  // «se » sends the rest to the verbs.
  recherche_->DonneMotsCommencantAvecListe({kdt::ChaineN("se chatou")}, o, r, nullptr);
  EXPECT_TRUE(Contient(Formes(r), "chatouiller"));
  // A fresh list must match the first result, which shows that the "se " query in between left no
  // trace in the search.
  ListeFormesDico r2;
  recherche_->DonneMotsCommencantAvecListe({kdt::ChaineN("chatou")}, o, r2, nullptr);
  EXPECT_EQ(Formes(r2), f);
}

TEST_F(RecherchesMots, Anagrammes) {
  ListeFormesDico r;
  recherche_->DonneMotsAnagrammesAvecListe({kdt::ChaineN("chien")}, {}, r, nullptr);
  const auto f = Formes(r);
  for (const char* m : {"niche", "chine", "chien"}) EXPECT_TRUE(Contient(f, m)) << m;
  // The anagram key is the word's letters in sorted order: "chien" gives "cehin", and every form
  // returned must give the same.
  for (const auto& x : f) EXPECT_EQ(rdico::CleAnagramme(kdt::ChaineN(x).Vue()), u"cehin") << x;
  ListeFormesDico rien;
  recherche_->DonneMotsAnagrammesAvecListe({kdt::ChaineN("zzqx")}, {}, rien, nullptr);
  EXPECT_TRUE(rien.empty());
}

TEST_F(RecherchesMots, MotsPourNos) {
  const auto& s = recherche_->Prive()->DonneStructure();
  // NoFormePourForme returns a signed number, -1 for an unknown spelling, so the cast keeps its
  // meaning only because "chat" is in the lexicon.
  const auto no = static_cast<std::uint32_t>(s.NoFormePourForme(kdt::ChaineN("chat")));
  std::vector<ListeFormesDico> listes(1);  // appended to
  // The list that is already there stays at index 0 and each number adds one more. 0xFFFFFF names
  // no form but still gets an empty list, so the lists keep matching the numbers by position.
  recherche_->DonneMotPourNos({no, 0xFFFFFF}, listes, recherche_->DonneInterfaceStructure(), nullptr);
  ASSERT_EQ(listes.size(), 3u);
  ASSERT_FALSE(listes[1].empty());
  for (const auto& f : listes[1]) EXPECT_EQ(f->DonneForme(), kdt::ChaineN("chat"));
  EXPECT_TRUE(listes[2].empty());
}

}  // namespace
