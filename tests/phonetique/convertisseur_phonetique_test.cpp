// The phoneme table and the conversions of the internal phonetic code.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "phonetique/convertisseur_phonetique.h"
#include "phonetique/utilitaire_phonetique_fr.h"
#include "verbule/contexte_perso.h"

namespace {

// Returns an owned UTF-8 string, so the checks below compare bytes with the narrow literals and
// print readable text on failure.
std::string U8(const kdt::ChaineN& t) { return t.PreteUTF8(); }

TEST(ConvertisseurPhonetiqueAPF, TableDesPhonemes) {
  ContextePerso contexte;
  dicophono::ConvertisseurPhonetiqueAPF c(contexte);
  const auto& liste = c.DonneListePhonemes();
  // Fatal on a wrong size, because front(), [1] and back() below need a filled list.
  ASSERT_EQ(liste.size(), 43u);
  EXPECT_EQ(liste.front()->code, u'a');
  EXPECT_EQ(liste[1]->code, u'à');
  EXPECT_EQ(liste.back()->code, u'G');
  // A set drops duplicates: 43 entries that still give 43 codes prove that no two phonemes share
  // one.
  std::set<char16_t> codes;
  int quebec = 0;
  for (const auto& p : liste) {
    codes.insert(p->code);
    // The APF symbol is the code itself, as a single UTF-16 unit.
    EXPECT_EQ(p->symboleAPF.U16(), std::u16string(1, p->code));
    quebec += p->quebecSeulement;
  }
  EXPECT_EQ(codes.size(), 43u);
  EXPECT_EQ(quebec, 6);
  // Case- and accent-sensitive codes; no entry for other characters.
  struct Cas {
    char16_t code;
    // A string, since one code may need several code points: «ê» gives «ɛ» plus a combining tilde.
    const char* api;
    dicophono::TypePhoneme type;
  } cas[] = {{u'e', "ə", dicophono::TypePhoneme::kVoyelle},     {u'é', "e", dicophono::TypePhoneme::kVoyelle},
             {u'É', "eː", dicophono::TypePhoneme::kVoyelle},    {u'è', "ɛ", dicophono::TypePhoneme::kVoyelle},
             {u'ê', "ɛ̃", dicophono::TypePhoneme::kVoyelle},     {u'r', "ʀ", dicophono::TypePhoneme::kConsonne},
             {u'S', "ʃ", dicophono::TypePhoneme::kConsonne},    {u'N', "ɲ", dicophono::TypePhoneme::kConsonne},
             {u'ÿ', "ɥ", dicophono::TypePhoneme::kSemiVoyelle}, {u'h', "h", dicophono::TypePhoneme::kConsonne}};
  for (const Cas& k : cas) {
    std::shared_ptr<const dicophono::InfoPhoneme> p;
    ASSERT_TRUE(c.TrouveInfoPhoneme(k.code, p)) << U8(kdt::ChaineN(std::u16string(1, k.code)));
    EXPECT_EQ(U8(p->symboleAPI), k.api);
    EXPECT_EQ(p->type, k.type);
    // A second lookup must hand back the same object, not an equal copy.
    std::shared_ptr<const dicophono::InfoPhoneme> q;
    ASSERT_TRUE(c.TrouveInfoPhoneme(k.code, q));
    EXPECT_EQ(p.get(), q.get());
  }
  // «a» and «e» have entries but «A» and «E» do not: lookup never falls back to the other case.
  for (char16_t autre : {u' ', u'1', u'q', u'A', u'E', u'O'}) {
    std::shared_ptr<const dicophono::InfoPhoneme> p;
    EXPECT_FALSE(c.TrouveInfoPhoneme(autre, p));
    EXPECT_EQ(p, nullptr);
  }
}

TEST(ConvertisseurPhonetiqueAPF, Conversions) {
  ContextePerso contexte;
  // Declared after the context, the converter is destroyed before it.
  std::unique_ptr<dicophono::ConvertisseurPhonetiqueAPF> c(
      dicophono::UtilitairePhonetiqueFR::Commun()->CreeConvertisseurPhonetique(contexte));
  ASSERT_NE(c, nullptr);
  // Code by code: m gives m, â gives ɑ̃, Z gives ʒ, é gives e.
  EXPECT_EQ(U8(c->ConvertisEnAPI(kdt::ChaineN("mâZé"))), "mɑ̃ʒe");
  // APF output equals its input, as each symbol is its own code.
  EXPECT_EQ(U8(c->ConvertisEnAPF(kdt::ChaineN("mâZé"))), "mâZé");
  // Separators and unknown characters are copied.
  EXPECT_EQ(U8(c->ConvertisEnAPI(kdt::ChaineN("pòm de tèr"))), "pɔm də tɛʀ");
  // Only «a» is a phoneme here, and its API symbol is also «a».
  EXPECT_EQ(U8(c->ConvertisEnAPI(kdt::ChaineN("a-Q1"))), "a-Q1");
  EXPECT_TRUE(c->ConvertisEnAPI(kdt::ChaineN("")).EstVide());
}

}  // namespace
