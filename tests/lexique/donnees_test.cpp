// The data compiled from the whole lexicon by the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analex/index_prob_mot_categ.h"
#include "commun/chemins_test.h"
#include "constantes/table_mots_fixes.h"
#include "dico/donnees_annexes/donnees_trigrammes.h"
#include "kdt/chaine.h"
#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"
#include "verbule/donnees_homophones.h"
#include "verbule/noms_fichiers.h"

namespace {

namespace fs = std::filesystem;

// Directory of the build's text output: entrees.tsv, rapport.txt and the generated tables. The
// binary dictionaries are read from "Dicos", next to it.
fs::path Sortie() { return fs::path(kDonneesConstruites) / "Lexique"; }

// Splits on tabs and keeps empty fields, because callers address the columns by position. An empty
// line gives no column at all.
std::vector<std::string> Colonnes(const std::string& ligne) {
  std::vector<std::string> r;
  std::stringstream in(ligne);
  std::string c;
  while (std::getline(in, c, '\t')) r.push_back(c);
  // getline yields nothing after a final tab, so the empty last column is added by hand: "a\tb\t"
  // gives "a", "b" and "". Without it, such a line would come out one column short and could fail
  // the size test in Entrees.
  if (!ligne.empty() && ligne.back() == '\t') r.push_back("");
  return r;
}

// One reading of a spelling. The inflections stay as the text of the file, such as "32:3", and are
// compared as text.
struct Entree {
  std::string forme, lemme, flexions, attributs;
  unsigned noMot = 0, categorie = 0;
};

// entrees.tsv, read once.
const std::vector<Entree>& Entrees() {
  // The lambda runs on the first call only, so the tests share one parse and their references stay
  // valid. A file that cannot be opened gives an empty vector, not an error, hence the check for
  // emptiness at the head of the first test.
  static const std::vector<Entree> entrees = [] {
    std::vector<Entree> r;
    std::ifstream in(Sortie() / "entrees.tsv");
    std::string ligne;
    while (std::getline(in, ligne)) {
      if (ligne.empty() || ligne[0] == '#') continue;
      auto c = Colonnes(ligne);
      // Column 8 is the last one read, so nine columns are needed; a shorter line is dropped
      // silently.
      if (c.size() < 9) continue;
      // The values follow the order in which Entree declares its members, not the order of the
      // columns. stoul throws on a field that does not start with a number, which fails the test
      // that asked for the entries first.
      r.push_back(
          {c[0], c[2], c[4], c[8], static_cast<unsigned>(std::stoul(c[1])), static_cast<unsigned>(std::stoul(c[3]))});
    }
    return r;
  }();
  return entrees;
}

// Binary mode leaves the bytes untouched, which the table comparison and the dictionary reading
// depend on. An unreadable file gives an empty string.
std::string Contenu(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(DonneesLexique, AvoirEtMangeaient) {
  ASSERT_FALSE(Entrees().empty());
  // Spelling to inflections for word 92227; if a spelling comes twice, the later entry wins.
  std::map<std::string, std::string> avoir;
  bool mangeaient = false;
  for (const auto& e : Entrees()) {
    if (e.noMot == 92227) {
      EXPECT_EQ(e.lemme, "avoir");
      EXPECT_EQ(e.categorie, 151u);
      avoir[e.forme] = e.flexions;
    }
    if (e.forme == "mangeaient" && e.lemme == "manger") {
      EXPECT_EQ(e.categorie, 151u);
      EXPECT_EQ(e.flexions, "32:3");  // imperfect, third plural, both spellings
      mangeaient = true;
    }
  }
  EXPECT_TRUE(mangeaient);
  // operator[] gives an empty string for a spelling that was not seen, so a missing form shows up
  // as a failed comparison and not as an exception.
  EXPECT_EQ(avoir["avoir"], "63:3");
  EXPECT_EQ(avoir["ai"], "21:3");
  EXPECT_EQ(avoir["ont"], "26:3");
  EXPECT_EQ(avoir["eu"], "65:3");
  EXPECT_GT(avoir.size(), 40u);
}

TEST(DonneesLexique, ChaqueMotFixeAUneLectureDeSaCategorie) {
  std::set<std::tuple<unsigned, unsigned, std::u16string>> lectures;
  // A fixed word matches only if number, category and lemma agree in one and the same entry. The
  // lemma is converted because the table holds its texts in UTF-16.
  for (const auto& e : Entrees()) lectures.insert({e.noMot, e.categorie, kdt::Utf8VersUtf16(e.lemme)});
  int manquants = 0;
  // Fixed words are numbered from 1 and the bound is included, so the table needs kNbMotsFixes + 1
  // rows. Row 0 is not looked up here; number 0 must simply map to word 0, as checked below.
  for (int n = 1; n <= kNbMotsFixes; ++n) {
    const EntreeMotFixe& f = TableMotsFixes[n];
    if (!lectures.count({static_cast<unsigned>(f.noMot), f.categorie, f.texte})) {
      ADD_FAILURE() << "mot fixe " << n << " (" << kdt::Utf16VersUtf8(f.texte) << ", " << f.categorie << ", " << f.noMot
                    << ") sans lecture";
      // Stops at the eleventh missing word, so that a table out of step with the lexicon does not
      // flood the output.
      if (++manquants > 10) break;
    }
  }
  EXPECT_EQ(DonneNoMotPourMotFixe(MotFixeAvoir), 92227);
  EXPECT_EQ(DonneNoMotPourMotFixe(MotFixeEtreV), 95297);
  EXPECT_EQ(DonneNoMotPourMotFixe(MotFixeAPrep), 91365);
  EXPECT_EQ(DonneNoMotPourMotFixe(0), 0);
}

// The elided words are forms of their full words: the reading of «s’» is a
// reading of the fixed word «se».
TEST(DonneesLexique, FormesElideesDeLeursMots) {
  // A spelling maps to a set of words because it can belong to several: "qu’" is looked up below
  // for the conjunction and again for the relative pronoun.
  std::map<std::string, std::set<unsigned>> mots;
  for (const auto& e : Entrees()) mots[e.forme].insert(e.noMot);
  for (const auto& [forme, fixe] : std::vector<std::pair<std::string, NoMotFixe>>{{"s’", MotFixeSe},
                                                                                  {"t’", MotFixeTe},
                                                                                  {"m’", MotFixeMe},
                                                                                  {"j’", MotFixeJe},
                                                                                  {"n’", MotFixeNe},
                                                                                  {"c’", MotFixeCePronDem1393},
                                                                                  {"qu’", MotFixeQueConj},
                                                                                  {"qu’", MotFixeQuePronRel},
                                                                                  {"l’", MotFixeLeDet},
                                                                                  {"l’", MotFixeLePronPers},
                                                                                  {"d’", MotFixeDePrep},
                                                                                  {"lorsqu’", MotFixeLorsque}})
    EXPECT_TRUE(mots[forme].count(static_cast<unsigned>(DonneNoMotPourMotFixe(fixe)))) << forme;
  // The converse: these elided spellings must not appear as lemmas, or they would be words of
  // their own beside the full ones.
  for (const auto& e : Entrees())
    EXPECT_FALSE(e.lemme == "s’" || e.lemme == "t’" || e.lemme == "qu’") << e.forme << " " << e.noMot;
}

TEST(DonneesLexique, TableCommiseEgaleALaTableProduite) {
  // The table exists twice, committed among the sources and produced by the build. The comparison
  // is byte for byte, so even a change of line endings counts as a difference.
  const fs::path source = fs::path(kSources) / "constantes";
  for (const char* nom : {"table_mots_fixes.h", "table_mots_fixes.cpp"})
    EXPECT_EQ(Contenu(source / nom), Contenu(Sortie() / nom))
        << nom << " diffère de la table produite par compile_lexique : recopier " << (Sortie() / nom).string();
}

TEST(DonneesLexique, ComptesDuLexique) {
  // Every spelling and lemma of the lexicon is kept, except those of the
  // entries the report lists as dropped (elements of locutions).
  std::set<std::string> formesLexique, lemmesLexique, formes, lemmes;
  // The source lexicon lies in a directory beside the built data, hence the step up to the parent.
  std::ifstream in(fs::path(kDonneesConstruites).parent_path() / "lexique" / "lexique.tsv");
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    auto c = Colonnes(ligne);
    // at() throws on a line with fewer than two columns, so a malformed lexicon line fails the
    // test, whereas Entrees skips short lines.
    formesLexique.insert(c.at(0));
    lemmesLexique.insert(c.at(1));
  }
  for (const auto& e : Entrees()) {
    formes.insert(e.forme);
    lemmes.insert(e.lemme);
  }
  std::size_t formesPerdues = 0, lemmesPerdus = 0;
  // The negated count is 0 or 1, so the sum is the number of spellings without an entry.
  for (const auto& f : formesLexique) formesPerdues += !formes.count(f);
  for (const auto& l : lemmesLexique) lemmesPerdus += !lemmes.count(l);
  // This lower bound gives the two loss counts their meaning: with an unread lexicon both would be
  // 0 and pass.
  EXPECT_GT(formesLexique.size(), 400000u);
  EXPECT_LT(formesPerdues, 200u);
  EXPECT_LT(lemmesPerdus, 200u);
  const std::string rapport = Contenu(Sortie() / "rapport.txt");
  EXPECT_NE(rapport.find("écartées"), std::string::npos);
}

// Decodes the file by hand, entry by entry, then opens it through IndexProbMotCateg and requires
// the same count, end position and values.
TEST(DonneesLexique, ProbabilitesDeReaccentuation) {
  const std::vector<std::uint8_t> octets = kdt::Fichier::LisToutAvecSomme(
      kdt::UniChemin((fs::path(kDonneesConstruites) / "Dicos" / kNomProbMotCateg).string()));
  kdt::TamponMemoire t(octets.data(), octets.size(), kNomProbMotCateg);
  std::uint64_t n = kdt::SerialiseurVarElias::Lis64(t);
  ASSERT_GT(n, 500000u);
  std::map<std::u16string, float> cles;
  std::u16string precedente;
  for (std::uint64_t i = 0; i < n; ++i) {
    std::uint64_t l = kdt::SerialiseurVarElias::Lis64(t);
    // The UTF-16 units of a key start at an even position. If the length ends at position 11, one
    // zero byte is skipped and the units start at 12.
    if (t.Position() % 2 != 0) {
      ASSERT_EQ(t.LisOctet(), 0u);  // the key's alignment byte
    }
    std::u16string cle;
    for (std::uint64_t k = 0; k < l; ++k) cle += static_cast<char16_t>(t.LisU16());
    // A zero unit closes the key although its length is known; the four bytes of the float follow.
    // memcpy reads them without any assumption on alignment.
    ASSERT_EQ(t.LisU16(), 0u);
    float v;
    std::memcpy(&v, t.LisOctets(4), 4);
    // Strict order excludes duplicates as well as disorder. An empty key would fail on the first
    // entry, since the previous key starts out empty.
    ASSERT_LT(precedente, cle);
    precedente = cle;
    // Keeps a small sample to compare with the index. The bar ends the spelling, so "a|" takes the
    // entries of the word «a» and not those of every word that starts with it.
    if (cle.rfind(u"mang", 0) == 0 || cle.rfind(u"été|", 0) == 0 || cle.rfind(u"a|", 0) == 0) cles[cle] = v;
  }
  // The index follows the entries and gives the same values.
  kdt::FichierMMap fichier(kdt::UniChemin((fs::path(kDonneesConstruites) / "Dicos" / kNomProbMotCateg).string()),
                           kdt::FichierMMap::Controle::Somme);
  IndexProbMotCateg index;
  ASSERT_TRUE(index.Ouvre(fichier));
  EXPECT_EQ(index.Taille(), n);
  EXPECT_EQ(index.FinDesEntrees(), t.Position());
  for (const auto& [cle, v] : cles) EXPECT_EQ(index.Trouve(cle), std::optional<float>(v));
  // A key joins spelling, category and inflection: this one is the entry the first test checks,
  // category 151 with inflection 32.
  ASSERT_TRUE(cles.count(u"mangeaient|151_32"));
  EXPECT_LT(cles[u"mangeaient|151_32"], 0.0f);
  EXPECT_TRUE(cles.count(u"été|151_65"));
  EXPECT_TRUE(cles.count(u"été|45_17"));
  EXPECT_TRUE(cles.count(u"a|151_23"));
}

TEST(DonneesLexique, FichierDesInfosDeMots) {
  const std::string octets = Contenu(fs::path(kDonneesConstruites) / "Dicos" / kNomDicoAntiSP);
  kdt::TamponMemoire t(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size(), kNomDicoAntiSP);
  EXPECT_EQ(t.LisU32(), 0u);  // no text
  // Steps over 406 values of four bytes, 1624 in all, without checking them; after the first four
  // bytes, the record count is thus read at offset 1628.
  t.Avance(406 * 4);
  EXPECT_EQ(kdt::SerialiseurVarElias::Lis64(t), 0u);  // no record
}

TEST(DonneesLexique, HomophonesEtTrigrammes) {
  // «a» (avoir, 3rd singular present) and «à» (91365) share a homophone group.
  DonneesHomophones h(kdt::UniChemin((fs::path(kDonneesConstruites) / "Dicos" / kNomDicoHomophonesFrancais).string()));
  EXPECT_GT(h.NbGroupes(), 900u);
  // The lookup takes a word number alone, while each result also carries an inflection, so both
  // must match in the search below.
  const std::vector<Homophone> deA = h.DonneHomophones(91365);
  auto contient = [&deA](std::uint32_t no, std::uint8_t flexion) {
    return std::find(deA.begin(), deA.end(), Homophone{no, flexion}) != deA.end();
  };
  EXPECT_TRUE(contient(92227, 23));
  EXPECT_TRUE(contient(91365, 0)) << "the word's own form is a candidate";
  const std::vector<Homophone> deAvoir = h.DonneHomophones(92227);
  // The relation holds in both directions: each of the two words lists the other.
  EXPECT_NE(std::find(deAvoir.begin(), deAvoir.end(), Homophone{91365, 0}), deAvoir.end());
  EXPECT_TRUE(h.DonneHomophones(0).empty());

  DonneesTrigrammeProximitayFR t(kdt::UniChemin((fs::path(kDonneesConstruites) / "Dicos" / KNomTrigramme).string()));
  EXPECT_NE(t.Suites(u"qu").find(u'e'), std::u16string::npos);
  EXPECT_EQ(t.Suites(u"qu").find(u'q'), std::u16string::npos);
  EXPECT_TRUE(t.Suites(u"QU").empty()) << "pairs are lower-cased";
  // The position is that of the third letter, and the two characters before it form the pair. "QU"
  // has no stored followers, and the answer is then yes, even for 'x'.
  EXPECT_TRUE(t.EstTrigrammePossible(u"QUE", 2, u'x'));
  EXPECT_TRUE(t.EstTrigrammePossible(u"maison", 4, u'o'));
  // Here the pair is "qq", at positions 1 and 2, and 'q' is refused after it.
  EXPECT_FALSE(t.EstTrigrammePossible(u"mqqq", 3, u'q'));
  EXPECT_TRUE(t.Suites(u"-p").empty()) << "only letters of the trigram code";
}

}  // namespace
