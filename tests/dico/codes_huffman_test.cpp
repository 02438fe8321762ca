// The module's fixed string codes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dico/huffman/codes_huffman.h"

namespace {

// Checks each fixed Huffman code in two forms that must agree: the tree used to decode and the
// table used to encode. Codes() lists the shared instances with their expected sizes, Feuilles
// walks a tree into code words written as text, and Texte writes a table entry the same way so the
// two can be compared. Decode packs such text into bytes for the real decoder. The last tests send
// a French sentence both ways and compare the instances with one another.
struct Code {
  const char* nom;
  const kdt::CodeHuffmanUniChaine* code;
  std::size_t caracteres, plusCourt, plusLong;
  const char* drapeau;
};

std::vector<Code> Codes() {
  return {
      {"definitions", CodeHuffmanUniChaineDefinitionsFrancais::Partagee(), 262, 3, 25, "1111010100011001011101110"},
      {"families", CodeHuffmanUniChaineFamillesFrancais::Partagee(), 91, 3, 21, "001110011001110100000"},
      {"phonetics", CodeHuffmanUniChainePhonetiqueFR::Partagee(), 84, 3, 21, "001001011101111000010"},
      {"senses", CodeHuffmanUniChaineSensFrancais::Partagee(), 91, 3, 21, "001110011001110100000"},
      {"synonyms", CodeHuffmanUniChaineSynonymesFrancais::Partagee(), 80, 3, 17, "11110101101101110"},
      {"translations", CodeHuffmanUniChaineTraductionsFrancais::Partagee(), 80, 3, 17, "11110101101101110"},
      {"word information", CodeHuffmanUniChaineChaineInfoInit::Partagee(), 93, 3, 19, "0110100000010011010"},
      {"trigrams", CodeHuffmanUniChaineTrigramme::Partagee(), 54, 4, 14, "01111001101100"},
  };
}

std::string Texte(const kdt::MotCodeHuffman& m) {
  std::string s;
  // Goes from the highest used bit down and keeps leading zeros: Bits 1 with NbBits 3 gives "001".
  for (int k = m.NbBits - 1; k >= 0; --k) s += ((m.Bits >> k) & 1) ? '1' : '0';
  return s;
}

// Every leaf of the tree with its code word.
void Feuilles(const kdt::NoeudCodeHuffman* n, const std::string& chemin,
              std::vector<std::pair<std::string, const kdt::NoeudCodeHuffman*>>& r) {
  if (n->EstFeuille()) {
    r.emplace_back(chemin, n);
    return;
  }
  // An inner node needs both children; with one missing, some bit sequences would lead nowhere.
  ASSERT_NE(n->EnfantZero, nullptr);
  ASSERT_NE(n->EnfantUn, nullptr);
  // The zero branch goes first, so the leaves come out in code-word order and the all-zero word is
  // at the front.
  Feuilles(n->EnfantZero, chemin + '0', r);
  Feuilles(n->EnfantUn, chemin + '1', r);
}

// Decodes `n` characters from the bits written as text, after a count byte.
std::u16string Decode(const kdt::CodeHuffmanUniChaine& code, const std::string& bits, unsigned n) {
  std::vector<std::uint8_t> o{static_cast<std::uint8_t>(n)};
  for (std::size_t i = 0; i < bits.size(); ++i) {
    // Bits fill each byte from the top, and the last byte is padded with zeros: "110" becomes
    // 0xC0. The count byte tells the decoder to stop before the padding.
    if (i % 8 == 0) o.push_back(0);
    if (bits[i] == '1') o.back() |= static_cast<std::uint8_t>(0x80 >> (i % 8));
  }
  kdt::TamponMemoire v(o.data(), o.size());
  return code.Decode(v).U16();
}

TEST(CodesFixes, ArbresEtTablesConcordent) {
  for (const Code& c : Codes()) {
    SCOPED_TRACE(c.nom);
    ASSERT_NE(c.code, nullptr);
    std::vector<std::pair<std::string, const kdt::NoeudCodeHuffman*>> feuilles;
    Feuilles(c.code->Racine(), "", feuilles);
    // One leaf more than there are characters: the flagged leaf stands for no character of its own
    // and is not in the table.
    ASSERT_EQ(feuilles.size(), c.caracteres + 1);
    EXPECT_EQ(c.code->TableCodes().NbEntrees(), c.caracteres);
    std::map<std::size_t, int> parLongueur;
    double kraft = 0;
    int drapeaux = 0;
    for (const auto& [mot, f] : feuilles) {
      ++parLongueur[mot.size()];
      // A word of n bits uses up 1/2^n of the code space. A sum of exactly 1 means no sequence is
      // left unused, as with lengths 1, 2 and 2: 1/2 + 1/4 + 1/4. These powers of two add up
      // without rounding.
      kraft += 1.0 / double(1ull << mot.size());
      if (f->Drapeau) {
        ++drapeaux;
        EXPECT_EQ(mot, c.drapeau);
        EXPECT_EQ(Texte(c.code->CodeDrapeau()), mot);
        continue;
      }
      const kdt::MotCodeHuffman* m = c.code->TableCodes().Trouve(f->Caractere);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(Texte(*m), mot) << "U+" << std::hex << f->Caractere;
    }
    EXPECT_EQ(drapeaux, 1);
    EXPECT_DOUBLE_EQ(kraft, 1.0);
    EXPECT_EQ(parLongueur.begin()->first, c.plusCourt);
    EXPECT_EQ(parLongueur.rbegin()->first, c.plusLong);
    EXPECT_EQ(parLongueur.rbegin()->second, 2) << "the flagged leaf and its sibling";
    const kdt::ReserveNoeuds& r = c.code->Reserve();
    // A binary tree whose inner nodes all have two children has one inner node fewer than leaves:
    // the definitions code has 263 leaves, hence 525 nodes.
    EXPECT_EQ(r.NbDistribues(), 2 * feuilles.size() - 1);
    EXPECT_EQ(r.Noeud(0), feuilles.front().second) << "the all-zero word's leaf is made first";
    // The root is made last, once the nodes below it exist.
    EXPECT_EQ(r.Noeud(r.NbDistribues() - 1), c.code->Racine());
  }
}

TEST(CodesFixes, MotsConnus) {
  const auto& def = *CodeHuffmanUniChaineDefinitionsFrancais::Partagee();
  EXPECT_EQ(Decode(def, "000", 1), u"e");
  EXPECT_EQ(Decode(def, "110", 1), u" ");
  EXPECT_EQ(Texte(*def.TableCodes().Trouve(0x2021)), "1111010100011001011101111")
      << "U+2021 is the flagged leaf's sibling";
  const auto& tri = *CodeHuffmanUniChaineTrigramme::Partagee();
  // The shortest word in this code has four bits, so twelve bits for three letters split evenly:
  // 0000 is r, 0011 is e, 1000 is a.
  EXPECT_EQ(Decode(tri, "000000111000", 3), u"rea");
  EXPECT_EQ(Decode(tri, "00000011010001101000", 5), u"reoia");
  const auto& info = *CodeHuffmanUniChaineChaineInfoInit::Partagee();
  EXPECT_EQ(Decode(info, "0110100000010011011", 1), u"1");
  EXPECT_EQ(Decode(info, "001010", 2), u" e");
  EXPECT_EQ(info.TableCodes().Trouve(u'W'), nullptr);
  EXPECT_EQ(tri.TableCodes().Trouve(u'A'), nullptr) << "no capital letter in the trigram code";
}

TEST(CodesFixes, TexteFrancaisAllerRetour) {
  // Holds characters that some codes lack, such as the capital O for the trigrams; they must
  // survive the round trip without a code word of their own.
  const kdt::ChaineN texte("« Où est-il allé ? » — Ça, c’est l’été, 1 € !");
  for (const Code& c : Codes()) {
    kdt::TamponEcriture t;
    c.code->EncodeTouteLaChaineAvecLongueur(texte, t);
    // Reads directly from t's bytes, so t must outlive v.
    kdt::TamponMemoire v(t.Octets().data(), t.Taille());
    EXPECT_EQ(c.code->Decode(v), texte) << c.nom;
  }
}

TEST(CodesFixes, UneInstanceParClasse) {
  EXPECT_EQ(CodeHuffmanUniChaineSensFrancais::Partagee(), CodeHuffmanUniChaineSensFrancais::Partagee());
  const kdt::CodeHuffmanUniChaine* familles = CodeHuffmanUniChaineFamillesFrancais::Partagee();
  const kdt::CodeHuffmanUniChaine* sens = CodeHuffmanUniChaineSensFrancais::Partagee();
  const kdt::CodeHuffmanUniChaine* synonymes = CodeHuffmanUniChaineSynonymesFrancais::Partagee();
  const kdt::CodeHuffmanUniChaine* traductions = CodeHuffmanUniChaineTraductionsFrancais::Partagee();
  // Each class has its own instance, even where the loop below finds the same code words.
  EXPECT_NE(familles, sens);
  EXPECT_NE(synonymes, traductions);
  for (std::uint16_t c = 0; c < 0x2100; ++c) {
    auto pareils = [c](const kdt::CodeHuffmanUniChaine* a, const kdt::CodeHuffmanUniChaine* b) {
      const kdt::MotCodeHuffman* x = a->TableCodes().Trouve(c);
      const kdt::MotCodeHuffman* y = b->TableCodes().Trouve(c);
      // The lengths are compared too, because 01 and 001 have the same numeric value in Bits.
      return (!x && !y) || (x && y && x->Bits == y->Bits && x->NbBits == y->NbBits);
    };
    ASSERT_TRUE(pareils(familles, sens)) << c;
    ASSERT_TRUE(pareils(synonymes, traductions)) << c;
  }
}

}  // namespace
