// The compiler on a small lexicon: chosen words, fixed words, numbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "commun/chemins_test.h"
#include "cooc/cooc_dico.h"
#include "cooc/table_cooc.h"
#include "mots/lexie.h"
#include "outils/lexique/dico.h"
#include "outils/lexique/lexique.h"
#include "outils/lexique/sorties.h"

namespace {

std::string DossierTables() { return (std::filesystem::path(kSources) / "outils" / "lexique").string(); }

class PetitLexique : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = std::filesystem::temp_directory_path() /
               ("lexique_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dossier_);
  }
  void TearDown() override { std::filesystem::remove_all(dossier_); }

  std::string Ecris(const std::string& nom, const std::string& texte) {
    std::string chemin = (dossier_ / nom).string();
    std::ofstream(chemin, std::ios::binary) << texte;
    return chemin;
  }

  using Entrees = std::vector<std::tuple<const char*, const char*, const char*>>;
  lexique::Compilateur Compile(const std::string& choisis, const std::string& fixes,
                               std::set<std::uint32_t> reserves = {}, const Entrees& autres = {}) {
    lexique::Compilateur c(lexique::Correspondance::Charge(DossierTables() + "/correspondance_etiquettes.tsv"),
                           lexique::ChargeMotsChoisis(Ecris("choisis.tsv", choisis)),
                           lexique::ChargeMotsFixes(Ecris("fixes.tsv", fixes)), std::move(reserves));
    for (const auto& [f, l, e] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"mange", "manger", ":V1_it_x__a:Ip:Sp:1s:3s/*"},
             {"mange", "manger", ":V1_it_x__a:E:2s/*"},
             {"manger", "manger", ":V1_it_x__a:Y/*"},
             {"au", "au", ":G:R:D:m:s/*"},
             {"à", "à", ":G:R:Rv/*"},
             {"belle", "beau", ":N:A:f:s/*"},
             {"beau", "beau", ":N:A:m:s/*"},
             {"paraitre", "paraitre", ":V3ei_____a:Y/R"},
             {"parce", "parce", ":G:ÉC/*"},
         })
      c.AjouteEntree(f, l, e);
    for (const auto& [f, l, e] : autres) c.AjouteEntree(f, l, e);
    c.Termine();
    return c;
  }

  std::filesystem::path dossier_;
};

const std::string kChoisis =
    "#lemme\tetiquette\tcategorie\tno_mot\tattributs\tformes\traison\n"
    "à\t:R\t5\t91365\t\t\tpréposition à\n"
    "au\t:R+:D\t53\t\t1440\t\tcontraction\n"
    "zzsegment\t+\t727\t107945\t\t\tmot de substitution\n";
const std::string kFixes =
    "#no\tenumerateur\ttexte\tcategorie\tno_mot\n"
    "1\tMotFixeManger\tmanger\t151\t\n"
    "2\tMotFixeAPrep\tà\t5\t\n"
    "3\tMotFixeAu\tau\t5\t\n"
    "4\tMotFixeZzsegment\tzzsegment\t727\t\n"
    "5\tMotFixeAPeine\tà peine\t35\t\n";

TEST_F(PetitLexique, MotsChoisisEtFixes) {
  auto c = Compile(kChoisis, kFixes);
  const auto& fixes = c.MotsFixes();
  ASSERT_EQ(fixes.size(), 5u);
  // «à» keeps its pinned number; «au» is a determiner with the contraction trait.
  EXPECT_EQ(fixes[1].noMot, 91365u);
  auto au = c.MotsPour("au", 53);
  ASSERT_EQ(au.size(), 1u);
  EXPECT_TRUE(au[0]->traits.count(lexique::kTraitContraction));
  // The fixed «au» of category 5 is derived from it; «à peine» is added.
  EXPECT_EQ(fixes[2].origine, lexique::Origine::Derive);
  EXPECT_EQ(c.MotPourNo(fixes[2].noMot)->categorie, 5);
  EXPECT_EQ(fixes[3].noMot, 107945u);
  EXPECT_EQ(fixes[4].origine, lexique::Origine::Ajoute);
  const lexique::Mot* peine = c.MotPourNo(fixes[4].noMot);
  ASSERT_NE(peine, nullptr);
  EXPECT_TRUE(peine->info & lexique::kMotLocution);
  // «parce», a word of locutions only, heads the locutions «parce que».
  EXPECT_TRUE(c.DonneBilan().rejets.empty());
  EXPECT_EQ(c.MotsPour("parce", 17).size(), 1u);
}

// A fixed adverb taken from a word of another category is invariable: it keeps
// its own spelling, not the plural and feminine forms of that word («bon»
// the adverb has no «bons», «belles»). A fixed adjective keeps them all.
TEST_F(PetitLexique, AdverbeFixeDUnAutreMotInvariable) {
  auto c = Compile(kChoisis, kFixes + "6\tMotFixeBonAdv\tbeau\t35\t\n7\tMotFixeBeauAdj\tbeau\t51\t\n");
  const lexique::Mot* adverbe = c.MotPourNo(c.MotsFixes().at(5).noMot);
  ASSERT_NE(adverbe, nullptr);
  EXPECT_EQ(adverbe->categorie, 35);
  ASSERT_EQ(adverbe->formes.size(), 1u);
  EXPECT_EQ(adverbe->formes[0].graphie, "beau");
  const lexique::Mot* adjectif = c.MotPourNo(c.MotsFixes().at(6).noMot);
  ASSERT_NE(adjectif, nullptr);
  EXPECT_EQ(adjectif->formes.size(), 2u);
}

// A chosen row adds spellings to the lexicon's word («tous:18») and drops
// those written "-spelling"; the word keeps its other forms.
TEST_F(PetitLexique, GraphiesAjouteesEtRetirees) {
  auto c = Compile(kChoisis + "beau\t=\t45\t\t\tbeaux:18|-belle\tnom\n", kFixes);
  auto v = c.MotsPour("beau", 45);
  ASSERT_EQ(v.size(), 1u);
  std::set<std::string> graphies;
  for (const auto& f : v[0]->formes) graphies.insert(f.graphie);
  EXPECT_EQ(graphies, (std::set<std::string>{"beau", "beaux"}));
}

// A fixed word whose forms the lexicon lists as words of their own carries
// their numbers; a form the lexicon lacks is an error, not a silent miss.
TEST_F(PetitLexique, MotFixeAAutresFormes) {
  const Entrees pronoms = {{"il", "il", ":G:Os:O3:m:s/*"},
                           {"ils", "ils", ":G:Os:O3:m:p/*"},
                           {"elle", "elle", ":G:Os:O3:f:s/*"}};
  auto c = Compile(kChoisis, kFixes + "6\tMotFixeIl\til\t113\t\tils,elle\n", {}, pronoms);
  const lexique::MotFixe& il = c.MotsFixes().at(5);
  EXPECT_EQ(il.noMot, c.MotsPour("il", 113).at(0)->no);
  EXPECT_EQ(il.nosAutres, (std::vector<std::uint32_t>{c.MotsPour("ils", 113).at(0)->no,
                                                      c.MotsPour("elle", 113).at(0)->no}));
  EXPECT_TRUE(c.MotsFixes().at(0).nosAutres.empty());
  EXPECT_THROW(Compile(kChoisis, kFixes + "6\tMotFixeIl\til\t113\t\telles\n", {}, pronoms),
               lexique::ErreurLexique);
}

// A fixed noun made from a personal pronoun («le moi») has no person of its
// own; the pronoun keeps its first person.
TEST_F(PetitLexique, NomFixeDUnPronomSansPersonne) {
  auto c = Compile(kChoisis, kFixes + "6\tMotFixeMoiN\tmoi\t45\t\n", {}, {{"moi", "moi", ":G:Oo:O1:e:s/*"}});
  const lexique::Mot* nom = c.MotPourNo(c.MotsFixes().at(5).noMot);
  ASSERT_NE(nom, nullptr);
  EXPECT_EQ(nom->categorie, 45);
  EXPECT_FALSE(nom->valeurs.count(lexique::kAttributPersonne));
  EXPECT_FALSE(nom->valeurs.count(lexique::kTraitPersonneGrammaticale));
  EXPECT_EQ(c.MotsPour("moi", 108).at(0)->valeurs.at(lexique::kAttributPersonne), 1);
}

// A chosen row adds to a lexicon word its traits and, written "~code", its
// semantic classes; a malformed class is an error.
TEST_F(PetitLexique, ClassesSemantiquesChoisies) {
  auto c = Compile(kChoisis + "beau\t=\t45\t\t~1862,1114,~1664\t\tnom de temps\n", kFixes);
  auto beau = c.MotsPour("beau", 45);
  ASSERT_EQ(beau.size(), 1u);
  EXPECT_EQ(beau[0]->descripteurs, (std::set<std::uint16_t>{1664, 1862}));
  EXPECT_EQ(beau[0]->traits, (std::set<std::uint16_t>{1114}));
  EXPECT_TRUE(c.MotsPour("beau", 51)[0]->descripteurs.empty());
  EXPECT_THROW(Compile(kChoisis + "beau\t=\t45\t\t~x\t\tnom\n", kFixes), lexique::ErreurLexique);
}

// "code>lemma[:category]" lists a partner under a combination code, once, by
// its number, and marks the partner as a word that combines (trait 1341); an
// unknown code, partner or empty lemma is refused.
TEST_F(PetitLexique, PartenairesDeCombinaison) {
  auto c = Compile(kChoisis + "beau\t=\t45\t\t274>beau:51,274>beau:51,255>beau:51\t\tnom\n", kFixes);
  const lexique::Mot* nom = c.MotsPour("beau", 45).at(0);
  const lexique::Mot* adjectif = c.MotsPour("beau", 51).at(0);
  ASSERT_EQ(nom->partenaires.size(), 2u);
  EXPECT_EQ(nom->partenaires.at(274), std::vector<std::uint32_t>{adjectif->no});
  EXPECT_EQ(nom->partenaires.at(255), std::vector<std::uint32_t>{adjectif->no});
  EXPECT_TRUE(adjectif->traits.count(1341));
  EXPECT_FALSE(nom->traits.count(1341));
  for (const char* attributs : {"274>zzz", "274>beau:53", "999>beau:51", "274>:51"})
    EXPECT_THROW(Compile(kChoisis + "beau\t=\t45\t\t" + attributs + "\t\tnom\n", kFixes), lexique::ErreurLexique)
        << attributs;
}

// A set-phrase noun lists its verbs under 4991: the list is the noun's only
// record of the code, the verb is not marked as combining, and the noun is
// not one never taken bare.
TEST_F(PetitLexique, VerbesDuNomPrisNu) {
  auto c = Compile(kChoisis + "beau\t=\t45\t\t4991,4991>manger:151\t\tlocution\n", kFixes);
  const lexique::Mot* nom = c.MotsPour("beau", 45).at(0);
  const lexique::Mot* verbe = c.MotsPour("manger", 151).at(0);
  EXPECT_EQ(nom->partenaires.at(lexique::kTraitNomPrisNu), std::vector<std::uint32_t>{verbe->no});
  EXPECT_FALSE(nom->traits.count(lexique::kTraitNomPrisNu));
  EXPECT_FALSE(verbe->traits.count(1341));
  EXPECT_FALSE(lexique::NomJamaisNu(*nom, false, false));
}

// A chosen row for a category that only a fixed word gives the lemma (the
// preposition «au», derived from the determiner) reaches that fixed word.
TEST_F(PetitLexique, AttributsChoisisDUnMotFixe) {
  auto c = Compile(kChoisis + "au\t=\t5\t\t374,442=3\t\tpréposition contractée\n", kFixes);
  const lexique::Mot* au = c.MotPourNo(c.MotsFixes()[2].noMot);
  ASSERT_NE(au, nullptr);
  EXPECT_EQ(au->categorie, 5);
  EXPECT_TRUE(au->traits.count(374));
  EXPECT_EQ(au->valeurs.at(442), 3);
  EXPECT_FALSE(c.MotsPour("au", 53)[0]->traits.count(374));
}

// Two rows of one word: a later value replaces an earlier one, but the lemma
// lists' bits add up (a verb filed in two lists by two rows is in both).
TEST_F(PetitLexique, ListesDeLemmesDeDeuxLignes) {
  auto c = Compile(kChoisis +
                       "manger\t=\t151\t\t442=3,4981=16,4982=1\t\tpremière liste\n"
                       "manger\t=\t151\t\t442=4,4981=128,4982=32\t\tseconde liste\n",
                   kFixes);
  const auto mange = c.MotsPour("manger", 151);
  ASSERT_EQ(mange.size(), 1u);
  EXPECT_EQ(mange[0]->valeurs.at(4981), 16 | 128);
  EXPECT_EQ(mange[0]->valeurs.at(4982), 1 | 32);
  EXPECT_EQ(mange[0]->valeurs.at(442), 4);
}

// Short words and abbreviations with capitals of their own get the trait of a
// significant case; proper nouns of several words and lower-case words do not.
TEST_F(PetitLexique, CasseSignificative) {
  auto c = Compile(kChoisis, kFixes, {},
                   {{"dB", "dB", ":N:m:i/*"},
                    {"CD-ROM", "CD-ROM", ":N:m:i/*"},
                    {"Saint-Étienne", "Saint-Étienne", ":MP:e:i/*"},
                    {"Al", "Al", ":M1:m:i/*"},
                    {"Debian", "Debian", ":MP:e:i/*"},
                    {"ré", "ré", ":N:m:i/*"}});
  for (const auto& [lemme, categorie, attendu] :
       std::vector<std::tuple<const char*, std::uint16_t, bool>>{{"dB", 45, true},
                                                                 {"CD-ROM", 45, true},
                                                                 {"Al", 68, true},
                                                                 {"Saint-Étienne", 68, false},
                                                                 {"Debian", 68, false},
                                                                 {"ré", 45, false}}) {
    auto m = c.MotsPour(lemme, categorie);
    ASSERT_EQ(m.size(), 1u) << lemme;
    EXPECT_EQ(m[0]->traits.count(lexique::kTraitCasseSignificative) == 1, attendu) << lemme;
  }
}

TEST_F(PetitLexique, FormesEtNumerotation) {
  auto c = Compile(kChoisis, kFixes);
  auto manger = c.MotsPour("manger", 151);
  ASSERT_EQ(manger.size(), 1u);
  // «mange» of two entries is one form with its five inflections.
  ASSERT_EQ(manger[0]->formes.size(), 2u);
  const auto& mange = manger[0]->formes[0];
  EXPECT_EQ(mange.graphie, "mange");
  std::vector<int> nos;
  for (const auto& f : mange.flexions) nos.push_back(f.no);
  EXPECT_EQ(nos, (std::vector<int>{21, 23, 45, 47, 69}));
  EXPECT_TRUE(manger[0]->formes[1].info & lexique::kFormeCanonique);
  // A rectified-only spelling has only the rectified bit.
  auto paraitre = c.MotsPour("paraitre", 151);
  ASSERT_EQ(paraitre.size(), 1u);
  EXPECT_EQ(paraitre[0]->formes[0].info & 3u, lexique::kFormeRectifiee);
  EXPECT_EQ(paraitre[0]->formes[0].flexions[0].regions, 2);
  // Unpinned words take the free numbers from 1 in lemma order; «belle»
  // and «beau» are a noun and an adjective of lemma «beau».
  std::set<std::uint32_t> nums;
  for (const auto& m : c.Mots()) {
    EXPECT_TRUE(nums.insert(m.no).second) << m.lemme;
    EXPECT_GE(m.no, 1u);
    EXPECT_LE(m.no, lexique::kNoMotMax);
  }
  auto beauN = c.MotsPour("beau", 45), beauA = c.MotsPour("beau", 51);
  ASSERT_EQ(beauN.size(), 1u);
  ASSERT_EQ(beauA.size(), 1u);
  EXPECT_LT(beauN[0]->no, beauA[0]->no);
  // The same input gives the same numbers.
  auto d = Compile(kChoisis, kFixes);
  for (std::size_t i = 0; i < c.Mots().size(); ++i) EXPECT_EQ(c.Mots()[i].no, d.Mots()[i].no);
}

TEST_F(PetitLexique, GentilesNomsEtAdjectifsNumerotesApres) {
  // «français» is a gentilé (67), also read as a noun and an adjective;
  // «basque» has a noun of its own in the lexicon, which its noun reading joins.
  // A chosen row reaches the noun those readings make.
  auto c = Compile(kChoisis + "français\t=\t45\t\t~1668\t\tlangue\n", kFixes, {},
                   {{"français", "français", ":N:A:m:i#G/*"},
                    {"française", "français", ":N:A:f:s#G/*"},
                    {"basque", "basque", ":N:A:e:s#G/*"},
                    {"basque", "basque", ":N:f:s/*"},
                    {"zouave", "zouave", ":N:m:s/*"}});
  for (std::uint16_t categorie : {67, 45, 51}) {
    auto f = c.MotsPour("français", categorie);
    ASSERT_EQ(f.size(), 1u) << categorie;
    EXPECT_EQ(f[0]->formes.size(), 2u) << categorie;
  }
  EXPECT_TRUE(c.MotsPour("français", 45)[0]->descripteurs.count(1668));
  EXPECT_FALSE(c.MotsPour("français", 51)[0]->descripteurs.count(1668));
  ASSERT_EQ(c.MotsPour("basque", 45).size(), 1u);
  // The two words only those readings make take the numbers after all the
  // others, which keep the numbers 1 to n of a lexicon without them.
  std::set<std::uint32_t> autres, ajoutes;
  for (const auto& m : c.Mots())
    if (m.lemme == "français" && m.categorie != 67)
      ajoutes.insert(m.no);
    else if (!m.noEpingle)
      autres.insert(m.no);
  ASSERT_EQ(ajoutes.size(), 2u);
  EXPECT_EQ(*autres.begin(), 1u);
  EXPECT_EQ(*autres.rbegin(), autres.size());
  EXPECT_GT(*ajoutes.begin(), *autres.rbegin());
}

TEST_F(PetitLexique, EpinglesEnConflitRefusees) {
  const std::string choisis = kChoisis + "manger\t:V\t151\t91365\t\t\tmême numéro que «à»\n";
  EXPECT_THROW(Compile(choisis, kFixes), lexique::ErreurLexique);
  const std::string horsBornes = kChoisis + "manger\t:V\t151\t197920\t\t\tnuméro de locution\n";
  EXPECT_THROW(Compile(horsBornes, kFixes), lexique::ErreurLexique);
  EXPECT_THROW(Compile(kChoisis, "1\tMotFixeA\tà\t5\t\n3\tMotFixeB\tau\t5\t\n"), lexique::ErreurLexique);
}

TEST_F(PetitLexique, NumerosReservesJamaisPris) {
  auto c = Compile(kChoisis, kFixes, {1, 2, 4});
  for (const auto& m : c.Mots()) EXPECT_TRUE(m.no != 1 && m.no != 2 && m.no != 4) << m.lemme << " " << m.no;
  EXPECT_EQ(c.MotPourNo(3) != nullptr, true);
  EXPECT_THROW(Compile(kChoisis, kFixes, {91365}), lexique::ErreurLexique);
  EXPECT_EQ(lexique::ChargeNumerosReserves(Ecris("r.tsv", "#no\traison\n11927\tcité\n")),
            (std::set<std::uint32_t>{11927}));
  EXPECT_THROW(lexique::ChargeNumerosReserves(Ecris("r.tsv", "197920\tlocution\n")), lexique::ErreurLexique);
}

// Government frames: one frame per preposition of a row, given to every word
// of its lemmas and category once; a row naming no word, an unknown
// preposition or a kind out of range is refused.
TEST_F(PetitLexique, RegimesChoisis) {
  auto c = Compile(kChoisis, kFixes);
  const auto regimes = lexique::ChargeRegimes(Ecris("r.tsv",
                                                    "#en-tête\nmanger\t151\tavec|de\t6\t0\t100\tmanger avec, de\n"
                                                    "manger\t151\tde\t6\t0\t100\tdeux fois la même\n"));
  c.AjouteRegimes(regimes);
  const lexique::Mot* manger = c.MotsPour("manger", 151).at(0);
  ASSERT_EQ(manger->cadres.size(), 2u);
  EXPECT_EQ(manger->cadres[0].code, 4151);
  EXPECT_EQ(manger->cadres[1].code, 4145);
  EXPECT_EQ(manger->cadres[1].genre, 6u);
  for (const char* ligne :
       {"manger\t45\tde\t6\t0\t100\tpas un nom\n", "manger\t151\tcontre\t6\t0\t100\tx\n",
        "manger\t151\tde\t9\t0\t100\tx\n", "manger\t151\tde\t6\t2613\t100\tx\n", "manger\t151\tde\t6\t0\t100\n"})
    EXPECT_THROW(c.AjouteRegimes(lexique::ChargeRegimes(Ecris("r.tsv", ligne))), lexique::ErreurLexique) << ligne;
}

// An elided form joined to its full word is a form of that word, flagged as
// elided when the word is elidable, that leaves the word's gender alone; a
// joining row gives its number and attributes to the word it joins.
TEST_F(PetitLexique, FormesElideesSousLeurMot) {
  const std::string choisis = kChoisis +
                              "le\t:D\t53\t\t1228\t\tarticle\n"
                              "l’\t:D\t53\t\t\t\tarticle élidé\n"
                              "l’\t>le\t53\t\t\t\tforme de «le»\n"
                              "s’\t:Cs\t169\t\t\t\tsi élidé\n"
                              "s’\t>si\t169\t5000\t1228\t\tforme de «si»\n";
  auto c =
      Compile(choisis, kFixes, {}, {{"le", "le", ":G:D:m:s/*"}, {"l’", "l’", ":G:D:e:s/*"}, {"s’", "s’", ":G:Cs/*"}});
  EXPECT_TRUE(c.MotsPour("l’", 53).empty());
  EXPECT_TRUE(c.MotsPour("s’", 169).empty());
  auto le = c.MotsPour("le", 53);
  ASSERT_EQ(le.size(), 1u);
  ASSERT_EQ(le[0]->formes.size(), 2u);
  const lexique::Forme& elidee = le[0]->formes[1];
  EXPECT_EQ(elidee.graphie, "l’");
  EXPECT_TRUE(elidee.info & lexique::kFormeElidee);
  EXPECT_FALSE(le[0]->formes[0].info & lexique::kFormeElidee);
  EXPECT_EQ(elidee.flexions.size(), 2u);  // either gender
  EXPECT_EQ(le[0]->genreNombre, 0x2 | 0x8) << "«le» stays masculine singular";
  auto si = c.MotsPour("si", 169);
  ASSERT_EQ(si.size(), 1u);
  EXPECT_EQ(si[0]->no, 5000u);
  EXPECT_TRUE(si[0]->traits.count(1228));
  ASSERT_EQ(si[0]->formes.size(), 1u);
  EXPECT_TRUE(si[0]->formes[0].info & lexique::kFormeElidee);
  // The apostrophe alone and the form of a word that is not elidable are not flagged.
  auto d = Compile(kChoisis, kFixes, {}, {{"’", "’", ":@p/*"}, {"presqu’", "presqu’", ":G:W/*"}});
  for (const auto& m : d.Mots())
    for (const auto& f : m.formes) EXPECT_FALSE(f.info & lexique::kFormeElidee) << f.graphie;
}

// Verbs added with their text only take the forms of the lexicon verb that
// ends most like them; a consonant may differ (é-er pattern of «céder»);
// pronominal and impersonal verbs are no models; presentatives keep theirs.
TEST_F(PetitLexique, VerbesAjoutesConjugues) {
  lexique::Compilateur c(lexique::Correspondance::Charge(DossierTables() + "/correspondance_etiquettes.tsv"),
                         lexique::ChargeMotsChoisis(Ecris(
                             "choisis.tsv", "chanter\t=\t151\t\t442=3,4981=256,4982=1,4975=1\t\tlistes de lemmes\n")),
                         lexique::ChargeMotsFixes(Ecris("fixes.tsv",
                                                        "1\tMotFixeTexter\ttexter\t151\t\n"
                                                        "2\tMotFixeFineber\tzzfinéber\t151\t\n"
                                                        "3\tMotFixeVoici\tvoici\t151\t\n"
                                                        "4\tMotFixeZzrien\tzzrien\t151\t\n")));
  for (const auto& [f, l, e] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"chante", "chanter", ":V1_it____a:Ip:Sp:1s:3s/*"},
           {"chantons", "chanter", ":V1_it____a:Ip:1p/*"},
           {"chanter", "chanter", ":V1_it____a:Y/*"},
           {"chanté", "chanter", ":V1_it____a:Q:A:m:s/*"},
           // Ends more like «texter» but is pronominal: no model.
           {"pexte", "pexter", ":V1____p_e_:Ip:Sp:1s:3s/*"},
           {"pexter", "pexter", ":V1____p_e_:Y/*"},
           {"cède", "céder", ":V1_itn___a:Ip:Sp:1s:3s/*"},
           {"cédons", "céder", ":V1_itn___a:Ip:1p/*"},
           {"céder", "céder", ":V1_itn___a:Y/*"},
           {"céderai", "céder", ":V1_itn___a:If:1s/M"},
           {"cèderai", "céder", ":V1_itn___a:If:1s/R"},
           {"voici", "voici", ":G:R/*"},
       })
    c.AjouteEntree(f, l, e);
  c.Termine();
  auto formes = [&](const char* lemme) {
    std::map<std::string, std::vector<int>> r;
    auto mots = c.MotsPour(lemme, 151);
    if (mots.size() != 1) return r;
    for (const auto& f : mots[0]->formes) {
      auto& nos = r[f.graphie];
      for (const auto& x : f.flexions) nos.push_back(x.no * 10 + x.regions);
    }
    return r;
  };
  using Formes = std::map<std::string, std::vector<int>>;  // spelling -> inflection × 10 + regions
  EXPECT_EQ(formes("texter"),
            (Formes{{"texte", {213, 233, 453, 473}}, {"textons", {243}}, {"texter", {633}}, {"texté", {653}}}));
  EXPECT_EQ(formes("zzfinéber"), (Formes{{"zzfinèbe", {213, 233, 453, 473}},
                                         {"zzfinébons", {243}},
                                         {"zzfinéber", {633}},
                                         {"zzfinéberai", {331}},
                                         {"zzfinèberai", {332}}}));
  EXPECT_EQ(formes("voici"), (Formes{{"voici", {}}}));  // made from a lexicon word: kept as it is
  EXPECT_EQ(formes("zzrien"), (Formes{{"zzrien", {}}}));
  const auto& fixes = c.MotsFixes();
  EXPECT_EQ(fixes[0].note, "conjugué sur «chanter»");
  EXPECT_EQ(fixes[1].note, "conjugué sur «céder»");
  EXPECT_EQ(c.DonneBilan().verbesConjugues, 2u);
  // The model's valued attributes, but not the lemma lists it is filed in.
  EXPECT_EQ(c.MotsPour("texter", 151)[0]->valeurs, (std::map<std::uint16_t, int>{{442, 3}}));
  // Canonical flag on the new infinitive only.
  for (const auto& f : c.MotsPour("texter", 151)[0]->formes)
    EXPECT_EQ((f.info & lexique::kFormeCanonique) != 0, f.graphie == "texter") << f.graphie;
}

// A verbal locution of ours: the verb's forms followed by its other words,
// with their inflections, the verb's auxiliary, the row's constructions.
TEST_F(PetitLexique, LocutionsVerbales) {
  const Entrees rendre = {{"rend", "rendre", ":V3_it_q__a:Ip:3s/*"},
                                                {"rendre", "rendre", ":V3_it_q__a:Y/*"},
                                                {"rendu", "rendre", ":V3_it_q__a:Q:A:m:s/*"},
                                                {"rendue", "rendre", ":V3_it_q__a:Q:A:f:s/*"}};
  auto c = Compile(kChoisis + "rendre compte\t+V\t151\t\t\t_____xp\tlocution\n", kFixes, {}, rendre);
  const auto mots = c.MotsPour("rendre compte", 151);
  ASSERT_EQ(mots.size(), 1u);
  std::map<std::string, std::vector<int>> formes;
  for (const auto& f : mots[0]->formes)
    for (const auto& x : f.flexions) formes[f.graphie].push_back(x.no);
  EXPECT_EQ(formes, (std::map<std::string, std::vector<int>>{
                        {"rend compte", {23}}, {"rendre compte", {63}}, {"rendu compte", {65}}, {"rendue compte", {66}}}));
  EXPECT_TRUE(mots[0]->info & lexique::kMotLocution);
  EXPECT_TRUE(mots[0]->traits.count(lexique::kTraitLocutionSecable));
  EXPECT_EQ(mots[0]->constructionsVerbe, "_____xp");
  EXPECT_NE(mots[0]->no, c.MotsPour("rendre", 151)[0]->no);
  // A row that names no verb of the lexicon, or a single word, is refused.
  for (const char* ligne : {"prendre garde\t+V\t151\t\t\t\tverbe absent\n", "rendre\t+V\t151\t\t\t\tun seul mot\n",
                            "rendre compte\t+V\t45\t\t\t\tpas un verbe\n"})
    EXPECT_THROW(Compile(kChoisis + ligne, kFixes, {}, rendre), lexique::ErreurLexique) << ligne;
}

// A word of the traditional spelling only and one of the rectified spelling
// only, of one category and differing by accents or hyphens, are variants of
// each other; an ambiguous group links nothing.
TEST_F(PetitLexique, VariantesOrthographiques) {
  lexique::Compilateur c(lexique::Correspondance::Charge(DossierTables() + "/correspondance_etiquettes.tsv"),
                         lexique::ChargeMotsChoisis(Ecris("choisis.tsv", "")),
                         lexique::ChargeMotsFixes(Ecris("fixes.tsv", "")));
  for (const auto& [f, l, e] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"paraître", "paraître", ":V3ei_____a:Y/M"},
           {"paraitre", "paraitre", ":V3ei_____a:Y/R"},
           {"porte-monnaie", "porte-monnaie", ":N:m:i/M"},
           {"portemonnaie", "portemonnaie", ":N:m:s/R"},
           {"abîme", "abîme", ":N:m:s/M"},
           {"abime", "abime", ":N:m:s/R"},
           {"abimé", "abimé", ":N:m:s/R"},  // a second rectified word of the same key
           {"coût", "coût", ":N:m:s/*"},
           {"cout", "cout", ":N:m:s/R"},  // «coût» is of both spellings
       })
    c.AjouteEntree(f, l, e);
  c.Termine();
  std::map<std::string, std::string> liees;
  for (const auto& [a, b] : lexique::VariantesOrthographiques(c)) liees[c.Mots()[a].lemme] = c.Mots()[b].lemme;
  EXPECT_EQ(liees, (std::map<std::string, std::string>{{"paraître", "paraitre"},
                                                       {"paraitre", "paraître"},
                                                       {"porte-monnaie", "portemonnaie"},
                                                       {"portemonnaie", "porte-monnaie"}}));
}

}  // namespace

// The co-occurrence table made from the verb codes, the hand lists of the
// builder and the chosen words' «que» clause trait, read back as conditions.
TEST_F(PetitLexique, TableCoocDesConstructions) {
  const std::string choisis = kChoisis + "falloir\t:V\t151\t\t2587\t\tcomplétive\n" +
                              "rendre compte\t+V\t151\t\t\t_____xp\tlocution\n";
  auto c = Compile(choisis, kFixes, {},
                   {{"dormir", "dormir", ":V3_i_____a:Y/*"},
                    {"marcher", "marcher", ":V1_i_____a:Y/*"},
                    {"pouvoir", "pouvoir", ":V3_it_xx_a:Y/*"},
                    {"parler", "parler", ":V1_itnq__a:Y/*"},
                    {"commencer", "commencer", ":V1_itnx__a:Y/*"},
                    {"dépendre", "dépendre", ":V3_itx___a:Y/*"},
                    {"falloir", "falloir", ":V3__tnem_a:Y/*"},
                    {"avoir", "avoir", ":V0a_t____a:Y/*"},
                    {"agir", "agir", ":V2_i__x__a:Y/*"},
                    {"trouver", "trouver", ":V1_it____a:Y/*"},
                    {"laisser", "laisser", ":V1_it____a:Y/*"},
                    {"rendre", "rendre", ":V3_it_q__a:Y/*"},
                    {"faire", "faire", ":V3_it_q__a:Y/*"},
                    {"aller", "aller", ":V1_i__e_e_:Y/*"},
                    {"désoler", "désoler", ":V1__t_q__a:Y/*"}});
  const std::string chemin = (dossier_ / "cooc.vco").string();
  lexique::EcritTableCooc(c, chemin);
  const auto table = TableCooc::LisFichier(chemin);
  struct Verbe {
    const char* lemme;
    std::vector<std::uint16_t> masques;                         // the conditions' kinds, bit 0 the subject
    std::vector<int> niveaux;                                   // their weights
    std::vector<std::pair<int, std::uint16_t>> admis, refuses;  // (kind, code) of the verb's own lists
  };
  const Verbe verbes[] = {
      {"dormir", {0x1}, {128}, {}, {{1, 2616}, {8, 2616}}},
      // A verb of a way of going: its distance as a measure complement (kind 14), no object («marcher trois
      // kilomètres», never «le marcher»).
      {"marcher", {0x1, 0x4001}, {128, 128}, {{14, 2616}}, {{1, 2616}}},
      // A bare noun then «de» + infinitive («faire semblant de dormir»), and «de» + infinitive alone at 75 %
      // («tu as bien fait de venir»); a dative pronoun with the infinitive, and with the object they take
      // together («je lui fais parvenir le contrat»); the object's attribute at 75 % («les faire trop
      // génériques»).
      {"faire",
       {0x1, 0x3, 0x9, 0x21, 0x81, 0xB, 0x13, 0x11, 0x83, 0x89, 0x8B, 0x23, 0x203},
       {128, 128, 128, 128, 128, 128, 128, 96, 96, 128, 128, 128, 96},
       {{1, 2616}, {4, 2532}, {3, 2459}},
       {{3, 2539}}},
      // x: a pronominal use of its own («cela se mange», «il se peut»), also beside an object («il se mange
      // les ongles»).
      {"manger",
       {0x1, 0x3, 0x21, 0x23},
       {128, 128, 128, 128},
       {{1, 2616}, {5, 2454}},
       {{7, 2525}, {3, 2539}, {4, 2537}}},
      // Modal: a bare infinitive (kind 7), and beside it, at three quarters, the «rien» it may take before
      // its participle («je n'ai rien pu faire»); a «que» real subject beside the impersonal «il» and the
      // reflexive only («il se peut que…»).
      {"pouvoir",
       {0x1, 0x3, 0x21, 0x81, 0x121, 0x83, 0x23},
       {128, 128, 128, 128, 128, 96, 128},
       {{1, 2616}, {7, 2525}, {8, 2481}},
       {{1, 2525}, {3, 2539}, {8, 2616}}},
      // «s'agir de»: the «de» complement only beside the reflexive pronoun.
      {"agir", {0x1, 0x21, 0x31}, {128, 128, 128}, {{5, 2454}, {4, 2537}, {4, 2532}}, {{1, 2616}}},
      // n: «à» objects; q: a reflexive pronoun; direct and indirect objects together; a bare noun object
      // («parler français»).
      {"parler",
       {0x1, 0x3, 0x9, 0x21, 0xB, 0x23},
       {128, 128, 128, 128, 128, 128},
       {{3, 2539}, {3, 2538}, {5, 2454}, {1, 2612}},
       {{3, 2529}, {4, 2537}}},
      // «commencer à» + infinitive, and «commencer par» (kind 6).
      {"commencer",
       {0x1, 0x3, 0x9, 0x21, 0x41, 0xB, 0x23},
       {128, 128, 128, 128, 128, 128, 128},
       {{3, 2529}, {3, 2539}, {6, 2527}},
       {{1, 2532}, {4, 2537}}},
      // Causative: the bare infinitive also beside the direct object («il le laisse partir»), at 75 %; the
      // object with its attribute («laisse-moi tranquille»).
      {"laisser",
       {0x1, 0x3, 0x81, 0x83, 0x203},
       {128, 128, 128, 96, 96},
       {{1, 2616}, {7, 2525}, {9, 2613}},
       {{3, 2539}}},
      // The object with its attribute (kind 9), below the epithet of a noun object.
      {"trouver", {0x1, 0x3, 0x203}, {128, 128, 96}, {{1, 2616}, {9, 2613}}, {{9, 2612}}},
      // x: «de» objects, which the direct object yields to.
      {"dépendre", {0x1, 0x3, 0x11}, {128, 108, 128}, {{4, 2537}, {4, 2536}}, {{3, 2539}}},
      // «aller»: an «à» object only as a clitic pronoun («ça me va»), below the reflexive of «s'en aller»; the
      // infinitive of motion at 85 %.
      {"aller",
       {0x1, 0x9, 0x21, 0x81},
       {128, 108, 128, 108},
       {{3, 2459}, {5, 2454}, {7, 2525}},
       {{3, 2539}, {3, 2538}, {1, 2616}}},
      // A verbal locution takes its row's constructions, not its verb's: «se rendre compte de», no object.
      {"rendre compte",
       {0x1, 0x11, 0x21, 0x31},
       {96, 128, 128, 128},
       {{4, 2537}, {4, 2532}, {5, 2454}},
       {{1, 2616}}},
      // Impersonal: the real subject after «il» (kind 0 on its own list), which the direct object yields to,
      // also beside the «à» object («il lui faut partir»).
      {"falloir",
       {0x1, 0x3, 0x9, 0x101, 0x109, 0xB},
       {96, 108, 128, 128, 128, 108},
       {{8, 2616}, {8, 2525}, {8, 2481}, {1, 2616}},
       {{1, 2481}, {1, 2525}}},
      // «il y a»: «il», «y» (kind 11) and a noun group as real subject; the object keeps its full weight;
      // «de» + infinitive only beside the object («avoir besoin de partir»); an attribute only beside the
      // object too («elle a l'air fatiguée»); «à» + infinitive («tu n'as qu'à partir»).
      {"avoir",
       {0x1, 0x3, 0x9, 0x901, 0x7, 0xB, 0xD, 0x13},
       {96, 128, 128, 128, 128, 128, 128, 128},
       {{1, 2616}, {8, 2616}, {11, 2455}, {4, 2532}, {2, 2613}, {3, 2529}},
       {{8, 2481}, {11, 2616}, {4, 2537}}},
      // A verb of feeling: «de» + infinitive as real subject beside the object («ça me désole de partir»),
      // never without it; beside the object, below it, the participle's complement («je suis désolé de
      // partir»).
      {"désoler",
       {0x1, 0x3, 0x21, 0x103, 0x13, 0x23},
       {96, 128, 128, 128, 108, 128},
       {{1, 2616}, {4, 2532}, {8, 2532}},
       {{8, 2616}, {4, 2537}}},
  };
  for (const Verbe& v : verbes) {
    const auto mots = c.MotsPour(v.lemme, 151);
    ASSERT_EQ(mots.size(), 1u) << v.lemme;
    const LexemeCooc* l = table->TrouveLexeme(mots[0]->no);
    ASSERT_NE(l, nullptr) << v.lemme;
    std::unique_ptr<CoocDico> d(
        CreeCoocDicoDepuis(table, l->listeRelationsMot, static_cast<std::int32_t>(l->entree), 0, 0, 0));
    std::vector<std::uint16_t> masques;
    for (std::size_t i = 0; i < d->NbConditions(); ++i)
      masques.push_back(d->MasqueRelations(static_cast<std::uint16_t>(i)));
    EXPECT_EQ(masques, v.masques) << v.lemme;
    std::vector<int> niveaux;
    for (std::size_t i = 0; i < d->NbConditions(); ++i)
      niveaux.push_back(d->NiveauCondition(static_cast<std::uint16_t>(i)));
    EXPECT_EQ(niveaux, v.niveaux) << v.lemme;
    for (const auto& a : v.admis)
      EXPECT_TRUE(d->AccepteCodeRelationMot(a.first, a.second, false)) << v.lemme << " " << a.first << " " << a.second;
    for (const auto& r : v.refuses)
      EXPECT_FALSE(d->AccepteCodeRelationMot(r.first, r.second, false)) << v.lemme << " " << r.first << " " << r.second;
  }
  // The impersonal condition takes only «il» (code 2626) as its subject.
  const LexemeCooc* falloir = table->TrouveLexeme(c.MotsPour("falloir", 151)[0]->no);
  std::unique_ptr<CoocDico> d(
      CreeCoocDicoDepuis(table, falloir->listeRelationsMot, static_cast<std::int32_t>(falloir->entree), 0, 0, 0));
  EXPECT_TRUE(d->VerifieCondition(nullptr, 3, 0, 2626, true, nullptr, nullptr, false, false, false, true));
  EXPECT_FALSE(d->VerifieCondition(nullptr, 3, 0, 2616, true, nullptr, nullptr, false, false, false, true));
  EXPECT_TRUE(d->VerifieCondition(nullptr, 3, 8, 2481, true, nullptr, nullptr, false, false, false, true));
}

// A verb whose participle sounds like its second person singular present
// ends in «t» or «i»: «fais»/«fait», «finis»/«fini»; not «dors»/«dormi».
TEST_F(PetitLexique, ParticipesHomophonesDuPresent) {
  auto c = Compile(kChoisis, kFixes, {},
                   {{"fais", "faire", ":V3_it____a:Ip:1s:2s/*"},
                    {"fait", "faire", ":V3_it____a:Q:A:m:s/*"},
                    {"finis", "finir", ":V2_it____a:Ip:1s:2s/*"},
                    {"fini", "finir", ":V2_it____a:Q:A:m:s/*"},
                    {"dors", "dormir", ":V3_i_____a:Ip:1s:2s/*"},
                    {"dormi", "dormir", ":V3_i_____a:Q:e:i/*"}});
  for (const auto& [lemme, t, i] : std::vector<std::tuple<const char*, bool, bool>>{
           {"faire", true, false}, {"finir", false, true}, {"dormir", false, false}, {"manger", false, false}}) {
    auto v = c.MotsPour(lemme, 151);
    ASSERT_EQ(v.size(), 1u) << lemme;
    EXPECT_EQ(v[0]->traits.count(lexique::kTraitParticipeEnT) == 1, t) << lemme;
    EXPECT_EQ(v[0]->traits.count(lexique::kTraitParticipeEnI) == 1, i) << lemme;
  }
}

// Trait 4992 goes to the plain nouns of one fixed gender; the nouns French
// takes bare as an object or attribute keep without it.
TEST_F(PetitLexique, NomsJamaisNus) {
  auto c = Compile(kChoisis + "feu\t=\t45\t\t4991\t\tprendre feu\n" + "lundi\t=\t45\t\t~1664\t\tnom de jour\n" +
                       "mère\t=\t45\t\t~1645\t\tnom de personne\n",
                   kFixes, {},
                   {{"voiture", "voiture", ":N:f:s/*"},
                    {"voitures", "voiture", ":N:f:p/*"},
                    {"mère", "mère", ":N:f:s/*"},
                    {"médecin", "médecin", ":N:e:s/*"},
                    {"avocat", "avocat", ":N:m:s/*"},
                    {"avocate", "avocat", ":N:f:s/*"},
                    {"malade", "malade", ":N:A:e:s/*"},
                    {"chien", "chien", ":N:A:m:s/*"},
                    {"professeur", "professeur", ":N:T:m:s/*"},
                    {"feu", "feu", ":N:m:s/*"},
                    {"lundi", "lundi", ":N:m:s/*"},
                    {"bras", "bras", ":N:m:i/*"},
                    {"patience", "patience", ":N:f:s/*"},
                    {"chaleur", "chaleur", ":N:f:s/*"},
                    {"bonheur", "bonheur", ":N:m:s/*"},
                    {"Sorbonne", "Sorbonne", ":N:f:s#C/*"},
                    {"après-midi", "après-midi", ":N:m:s/*"}});
  EXPECT_EQ(c.MarqueNomsJamaisNus(), 3u);  // «voiture», «mère», «bonheur»
  for (const auto& [lemme, nu] : std::vector<std::pair<const char*, bool>>{{"voiture", true},
                                                                           {"mère", true},
                                                                           {"bonheur", true},
                                                                           {"médecin", false},
                                                                           {"avocat", false},
                                                                           {"malade", false},
                                                                           {"chien", false},
                                                                           {"professeur", false},
                                                                           {"feu", false},
                                                                           {"lundi", false},
                                                                           {"bras", false},
                                                                           {"patience", false},
                                                                           {"chaleur", false},
                                                                           {"Sorbonne", false},
                                                                           {"après-midi", false}}) {
    auto v = c.MotsPour(lemme, 45);
    ASSERT_EQ(v.size(), 1u) << lemme;
    EXPECT_EQ(v[0]->traits.count(lexique::kTraitNomJamaisNu) == 1, nu) << lemme;
  }
}

// The nouns whose word holds a masculine and a feminine spelling are marked;
// epicene nouns, nouns of one gender and adjectives are not.
TEST_F(PetitLexique, NomsDeDeuxGenres) {
  auto c = Compile(kChoisis, kFixes, {},
                   {{"acteur", "acteur", ":N:m:s/*"},
                    {"acteurs", "acteur", ":N:m:p/*"},
                    {"actrice", "acteur", ":N:f:s/*"},
                    {"actrices", "acteur", ":N:f:p/*"},
                    {"chanteur", "chanteur", ":N:A:m:s/*"},
                    {"chanteuse", "chanteur", ":N:A:f:s/*"},
                    {"élève", "élève", ":N:e:s/*"},
                    {"poète", "poète", ":N:e:s/*"},
                    {"poétesse", "poète", ":N:f:s/*"},
                    {"mère", "mère", ":N:f:s/*"},
                    {"gens", "gens", ":N:e:p/*"},
                    {"vert", "vert", ":A:m:s/*"},
                    {"verte", "vert", ":A:f:s/*"}});
  c.MarqueNomsDeDeuxGenres();
  for (const auto& [lemme, categorie, attendu] :
       std::vector<std::tuple<const char*, std::uint16_t, bool>>{{"acteur", 45, true},
                                                                 {"chanteur", 45, true},
                                                                 {"chanteur", 51, false},
                                                                 {"élève", 45, false},
                                                                 {"poète", 45, false},
                                                                 {"mère", 45, false},
                                                                 {"gens", 45, false},
                                                                 {"vert", 51, false}}) {
    auto v = c.MotsPour(lemme, categorie);
    ASSERT_EQ(v.size(), 1u) << lemme;
    EXPECT_EQ(v[0]->traits.count(kTraitNomDeDeuxGenres) == 1, attendu) << lemme;
  }
}

// A "=" row adds inflections to a spelling, or with "!" replaces those the
// lexicon gives it; the other spellings keep theirs.
TEST_F(PetitLexique, FlexionsChoisiesAjouteesOuRemplacees) {
  const Entrees oeuvre = {{"œuvre", "œuvre", ":N:e:s/*"}, {"œuvres", "œuvre", ":N:e:p/*"}};
  auto flexions = [](const lexique::Mot* m, const std::string& graphie) {
    std::vector<int> nos;
    for (const auto& f : m->formes)
      if (f.graphie == graphie)
        for (const auto& x : f.flexions) nos.push_back(x.no);
    std::sort(nos.begin(), nos.end());
    return nos;
  };
  for (const auto& [forme, pluriel] :
       std::vector<std::pair<const char*, std::vector<int>>>{{"œuvres:20", {18, 20}}, {"!œuvres:20", {20}}}) {
    auto c = Compile(kChoisis + "œuvre\t=\t45\t\t\t" + forme + "\tessai\n", kFixes, {}, oeuvre);
    auto v = c.MotsPour("œuvre", 45);
    ASSERT_EQ(v.size(), 1u) << forme;
    EXPECT_EQ(flexions(v[0], "œuvres"), pluriel) << forme;
    EXPECT_EQ(flexions(v[0], "œuvre"), (std::vector<int>{17, 19})) << forme;
  }
}

// Read from a file, a third-group verb leaves out its second-group
// homograph's entries; a verb of that group alone keeps them.
TEST_F(PetitLexique, HomographeDuDeuxiemeGroupeEcarte) {
  lexique::Compilateur c(lexique::Correspondance::Charge(DossierTables() + "/correspondance_etiquettes.tsv"),
                         lexique::ChargeMotsChoisis(Ecris("choisis.tsv", "")),
                         lexique::ChargeMotsFixes(Ecris("fixes.tsv", "")));
  c.AjouteFichier(Ecris("lexique.tsv",
                        "# source\n"
                        "sortent\tsortir\t:V3_it_q_ea:Ip:Sp:3p/*\n"
                        "sortir\tsortir\t:V2__t___zz:Y/*\n"
                        "sortir\tsortir\t:V3_it_q_ea:Y/*\n"
                        "sortissent\tsortir\t:V2__t___zz:Ip:Sp:Sq:3p/*\n"
                        "sortissent\tsortir\t:V3_it_q_ea:Sq:3p/*\n"
                        "sortissons\tsortir\t:V2__t___zz:Ip:1p/*\n"
                        "sortit\tsortir\t:V2__t___zz:Ip:3s/*\n"
                        "sortit\tsortir\t:V3_it_q_ea:Is:3s/*\n"
                        "finir\tfinir\t:V2_it____a:Y/*\n"
                        "finissent\tfinir\t:V2_it____a:Ip:Sp:3p/*\n"));
  c.Termine();
  auto flexions = [&](const char* lemme, const std::string& graphie) {
    std::vector<int> nos;
    auto v = c.MotsPour(lemme, 151);
    if (v.size() != 1) return std::vector<int>{-1};
    for (const auto& f : v[0]->formes)
      if (f.graphie == graphie)
        for (const auto& x : f.flexions) nos.push_back(x.no);
    return nos;
  };
  EXPECT_EQ(flexions("sortir", "sortit"), (std::vector<int>{41}));
  EXPECT_EQ(flexions("sortir", "sortissent"), (std::vector<int>{56}));
  EXPECT_EQ(flexions("sortir", "sortent"), (std::vector<int>{26, 50}));
  EXPECT_TRUE(flexions("sortir", "sortissons").empty());
  EXPECT_EQ(flexions("finir", "finissent"), (std::vector<int>{26, 50}));
}
