// The core library's Huffman string code: building, look-up table, coding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kdt/exceptions.h"
#include "kdt/huffman.h"

namespace {

using kdt::EntreeCodeHuffman;
using kdt::MotCodeHuffman;

// A code made from a table given by the test.
class CodeEssai : public kdt::CodeHuffmanUniChaine {
 public:
  CodeEssai(const std::vector<EntreeCodeHuffman>& mots, MotCodeHuffman drapeau) {
    // Construis runs inside the constructor, so a refused table throws before any CodeEssai
    // exists; TablesRefusees relies on this.
    Construis(mots.data(), mots.size(), drapeau);
  }
};

// a 0, b 10, c 110, flagged 1110, d 1111.
const std::vector<EntreeCodeHuffman> kPetit = {{u'a', 0b0, 1}, {u'b', 0b10, 2}, {u'c', 0b110, 3}, {u'd', 0b1111, 4}};
// This word completes the code: with the lengths 1, 2, 3 and 4 of kPetit, 1/2 + 1/4 + 1/8 + 1/16 +
// 1/16 = 1, so no bit sequence leads out of the tree.
const MotCodeHuffman kPetitDrapeau{0b1110, 4};

TEST(Huffman, ArbreEtTableSelonLesMots) {
  CodeEssai code(kPetit, kPetitDrapeau);
  const kdt::ReserveNoeuds& r = code.Reserve();
  // Five leaves, the flagged one included, need four inner nodes.
  ASSERT_EQ(r.NbDistribues(), 9u) << "2L - 1 nodes for L leaves";
  EXPECT_EQ(r.Noeud(0)->Caractere, u'a') << "the all-zero word's leaf comes first";
  EXPECT_EQ(r.Noeud(8), code.Racine()) << "the root comes last";
  EXPECT_EQ(code.TableCodes().NbEntrees(), 4u) << "no entry for the flagged leaf";
  for (const auto& e : kPetit) {
    const kdt::NoeudCodeHuffman* n = code.Racine();
    // Bits are read from the highest of the NbBits down: for b, 0b10 on 2 bits, k = 1 takes
    // EnfantUn, then k = 0 takes EnfantZero.
    for (int k = e.NbBits - 1; k >= 0; --k) n = ((e.Bits >> k) & 1) ? n->EnfantUn : n->EnfantZero;
    ASSERT_TRUE(n->EstFeuille());
    EXPECT_EQ(n->Caractere, e.Caractere);
    EXPECT_EQ(n->Drapeau, 0);
    const MotCodeHuffman* m = code.TableCodes().Trouve(static_cast<std::uint16_t>(e.Caractere));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Bits, e.Bits);
    EXPECT_EQ(m->NbBits, e.NbBits);
  }
  const kdt::NoeudCodeHuffman* f = code.Racine()->EnfantUn->EnfantUn->EnfantUn->EnfantZero;
  EXPECT_TRUE(f->EstFeuille());
  EXPECT_EQ(f->Drapeau, 1);
  EXPECT_EQ(f->Caractere, 0);
  // Starts true so that the check below proves TrouveCase itself cleared it.
  bool trouve = true;
  code.TableCodes().TrouveCase(u'z', trouve);
  EXPECT_FALSE(trouve);
}

TEST(Huffman, TablesRefusees) {
  struct Cas {
    const char* nom;
    std::vector<EntreeCodeHuffman> mots;
    MotCodeHuffman drapeau;
  };
  // Each table breaks one rule and keeps the others as far as possible. In "incomplete", 0, 10 and
  // 110 fill only 7/8 of the code and leave 111 without a leaf; in "same character twice", 0, 10
  // and 11 form a full code, so only the repeated a can be refused.
  const std::vector<Cas> cas = {
      {"prefix of another word", {{u'a', 0b0, 1}, {u'b', 0b01, 2}, {u'c', 0b1, 1}}, {0b00, 2}},
      {"incomplete", {{u'a', 0b0, 1}, {u'b', 0b10, 2}}, {0b110, 3}},
      {"same character twice", {{u'a', 0b0, 1}, {u'a', 0b10, 2}}, {0b11, 2}},
      {"same word twice", {{u'a', 0b0, 1}, {u'b', 0b1, 1}}, {0b1, 1}},
      {"bits beyond the length", {{u'a', 0b10, 1}, {u'b', 0b1, 1}}, {0b0, 1}},
      {"empty word", {{u'a', 0b0, 0}, {u'b', 0b1, 1}}, {0b0, 1}},
  };
  for (const auto& c : cas) EXPECT_THROW(CodeEssai(c.mots, c.drapeau), kdt::exceptions::Exception) << c.nom;
}

TEST(Huffman, CodageAvecLongueurEtEchappement) {
  CodeEssai code(kPetit, kPetitDrapeau);
  kdt::TamponEcriture t;
  // "é" has no leaf: it travels as the flagged word and its 16 bits.
  const std::vector<kdt::ChaineN> textes = {"", "abcd", "dé", "aaaaaaaaa", std::u16string(300, u'b')};
  std::vector<std::uint64_t> tailles;
  for (const auto& x : textes) tailles.push_back(code.EncodeTouteLaChaineAvecLongueur(x, t));
  // An empty string still writes its count, so the reader can tell it is there.
  EXPECT_EQ(tailles[0], 1u);
  EXPECT_EQ(tailles[1], 3u) << "one count byte, 10 bits in two bytes";
  EXPECT_EQ(tailles[2], 4u) << "4 + 4 + 16 bits";
  std::uint64_t total = 0;
  for (auto n : tailles) total += n;
  EXPECT_EQ(total, t.Taille());
  kdt::TamponMemoire v(t.Octets().data(), t.Taille());
  // One view reads all the strings in turn, so a decode that consumed a byte too many or too few
  // would spoil the next one.
  for (const auto& x : textes) {
    kdt::ChaineN lu;
    code.DecodeLeFluxAvecLongueur(v, lu);
    EXPECT_EQ(lu, x);
    // The empty string must come back empty, not null.
    EXPECT_FALSE(lu.EstNulle());
  }
  EXPECT_EQ(v.Restant(), 0u) << "each string ends where the next begins";
}

TEST(Huffman, FluxEndommage) {
  CodeEssai code(kPetit, kPetitDrapeau);
  kdt::TamponEcriture t;
  code.EncodeTouteLaChaineAvecLongueur("dddddddd", t);  // 32 bits
  // The stream is one count byte and four of data: the cuts leave nothing, the count alone, and
  // all but the last data byte.
  for (std::size_t coupe : {std::size_t(0), std::size_t(1), t.Taille() - 1}) {
    kdt::TamponMemoire v(t.Octets().data(), coupe);
    kdt::ChaineN lu;
    EXPECT_THROW(code.DecodeLeFluxAvecLongueur(v, lu), kdt::exceptions::Exception) << coupe;
  }
  const std::uint8_t longueurEnorme[] = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  kdt::TamponMemoire v(longueurEnorme, sizeof longueurEnorme);
  kdt::ChaineN lu;
  EXPECT_THROW(code.DecodeLeFluxAvecLongueur(v, lu), kdt::exceptions::Exception);
}

TEST(Huffman, PasDeSondage) {
  // Step P[c mod 16]; when it equals the bucket count, P[(c + 1) mod 16], the
  // entry after the last being the first.
  EXPECT_EQ(kdt::TableCodesCaracteres::Pas(0x61, 101), 5u);
  // 0x61 mod 16 is 1 and P[1] is 5, the bucket count itself; a step of 5 among 5 buckets would
  // land on the same one again, so P[2] = 7 is used.
  EXPECT_EQ(kdt::TableCodesCaracteres::Pas(0x61, 5), 7u);
  // 0x4F mod 16 is 15 and P[15] is 59, again the bucket count, so the index wraps to P[0] = 3.
  EXPECT_EQ(kdt::TableCodesCaracteres::Pas(0x4F, 59), 3u);
  EXPECT_EQ(kdt::TableCodesCaracteres::Pas(0x40, 3), 5u);
}

TEST(Huffman, TableQuiGrandit) {
  kdt::TableCodesCaracteres t(3, 0.7f);
  // The multiples of 7 from 0 to 497 make 72 keys, which 3 buckets cannot hold, so the table has
  // to grow while it is being filled.
  for (std::uint16_t c = 0; c < 500; c += 7) t.DonneCode(c) = {c, 16};
  EXPECT_EQ(t.NbEntrees(), 72u);
  EXPECT_GT(t.NbCases(), 72u);
  for (std::uint16_t c = 0; c < 500; ++c) {
    // Trouve answers null for an absent key and must not insert it; the count checked after the
    // loop would show it.
    const MotCodeHuffman* m = t.Trouve(c);
    if (c % 7) {
      EXPECT_EQ(m, nullptr) << c;
    } else {
      ASSERT_NE(m, nullptr) << c;
      EXPECT_EQ(m->Bits, c);
    }
  }
  EXPECT_EQ(&t.DonneCode(14), t.Trouve(14)) << "find-or-insert finds";
  EXPECT_EQ(t.NbEntrees(), 72u);
}

TEST(Huffman, ProchainNombrePremier) {
  // A prime comes back unchanged, as 3 and 37 do, except 2, which gives 3; 0 and 1 both give 1.
  // Odd composites are passed over: 24 skips 25 and 27 to reach 29.
  const std::pair<std::uint64_t, std::uint64_t> cas[] = {{0, 1},  {1, 1},   {2, 3},   {3, 3},  {8, 11},
                                                         {9, 11}, {24, 29}, {37, 37}, {74, 79}};
  for (auto [n, p] : cas) EXPECT_EQ(kdt::ProchainNombrePremier(n), p) << n;
}

}  // namespace
