/*
 * Builds a tiny co-occurrence table by hand, turns it into bytes with Ecris, reads it back with
 * Lis and compares the dictionary made for one lexeme with what went in. The dictionary depends on
 * the table it is created from, so each test reads the table first, then passes it on with the
 * lexeme's two positions. Damaged copies of the same bytes check that Lis refuses them with a
 * message naming the fault. The last tests need no table: they check the relation codes given for
 * each kind and category, and single condition elements run without any node.
 */
#include "cooc/cooc_dico.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "constantes/groupes_categories.h"
#include "commun/octets_le.h"
#include "kdt/exceptions.h"

namespace {

// A small table: relation lists at 18 (empty), 19 {kind 1 → codes 2}, 25
// {kind 5 → own list}; the lexeme's own list at 31 {kind 1 → 2, kind 5 → 10};
// code lists at 2 {2616} and 10 {2454}; group 1 = {19, 25 with node test 6};
// the entry at 2: id 18 level 6, id 19 flags 0x86 alerts 1678, group 1 flags 0x83 alerts 7, then 0.
struct Table {
  std::vector<std::uint8_t> regions[TableCooc::kNbRegions];
  std::uint16_t groupes[kNbGroupesCooc] = {};
  std::vector<LexemeCooc> lexemes;

  Table() {
    // Two zero bytes open every region, so the first real list or entry starts at 2 and position 0
    // stays free to mean "none" or "the lexeme's own list".
    for (auto& r : regions) r = {0, 0};
    auto& rel = regions[TableCooc::kRelations];
    rel.resize(18, 0);
    rel.push_back(0);                                                                 // 18: {}
    // A relation is one byte holding the kind plus one, then a 32-bit code list position; a zero
    // byte ends the list. Kind 1 is thus written 2 and kind 5 is written 6. This list takes 1 + 4
    // + 1 = 6 bytes, which puts the next one at 19 + 6 = 25.
    rel.push_back(2), U32(rel, 2), rel.push_back(0);                                  // 19: {1 → 2}
    rel.push_back(6), U32(rel, 0), rel.push_back(0);                                  // 25: {5 → own}
    rel.push_back(2), U32(rel, 2), rel.push_back(6), U32(rel, 10), rel.push_back(0);  // 31
    auto& codes = regions[TableCooc::kCodes];
    // Each code list takes 2 + 4 + 2 = 8 bytes, so the second starts at 2 + 8 = 10. The relation
    // lists above hold these positions as plain numbers: a longer first list would make them point
    // to the wrong place.
    U16(codes, 2616), U32(codes, 0), U16(codes, kFinListeCodesCooc);  // 2
    U16(codes, 2454), U32(codes, 0), U16(codes, kFinListeCodesCooc);  // 10
    auto& e = regions[TableCooc::kEntrees];
    U32(e, 18), e.push_back(6);
    // The flags byte tells what follows it: 0x80 announces a 32-bit alerts value, and 0x40, used
    // in the group below, one byte of node test. An entry with neither bit goes straight on to the
    // next identifier.
    U32(e, 19), e.push_back(0x86), U32(e, 1678);
    U32(e, 1), e.push_back(0x83), U32(e, 7);
    U32(e, 0);
    // The group's position is taken once the lexeme's own entries are closed by their zero, and
    // before its first byte is added: 2 + 5 + 9 + 9 + 4 = 29. Group numbers start at 1, so group 1
    // sits in slot 0.
    groupes[0] = static_cast<std::uint16_t>(e.size());
    U32(e, 19), e.push_back(0x05);
    U32(e, 25), e.push_back(0x40), e.push_back(6);
    U32(e, 0);
    lexemes = {{100, 31, 2}};
  }
  std::vector<std::uint8_t> Octets() const { return TableCooc::Ecris(regions, lexemes, groupes); }
};

TEST(CoocDico, LesConditionsSeRelisentCommeEcrites) {
  auto table = TableCooc::Lis(Table().Octets(), "essai");
  const LexemeCooc* l = table->TrouveLexeme(100);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(table->TrouveLexeme(99), nullptr);
  std::unique_ptr<CoocDico> d(CreeCoocDicoDepuis(table, l->listeRelationsMot, l->entree, 0, 0, 0));
  ASSERT_EQ(d->NbConditions(), 4u);
  // The lexeme's own two conditions come first, then the two of group 1, marked as shared. Both of
  // those carry the 7 written on the entry that calls the group. In the masks bit 0 is set even
  // for the empty list 18, and each kind listed adds its bit: kind 1 gives 0x1 | 0x2 = 0x3, kind 5
  // gives 0x1 | 0x20 = 0x21.
  const struct {
    std::uint8_t niveau, codeTest;
    std::uint32_t liste;
    std::uint16_t masque;
    std::uint32_t alertes;
    std::uint8_t partagee;
  } attendu[] = {{128, 0, 18, 0x1, 0, 0}, {128, 0, 19, 0x3, 1678, 0}, {64, 0, 19, 0x3, 7, 1}, {64, 6, 25, 0x21, 7, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const EntreeCondCooc& c = d->Condition(i);
    EXPECT_EQ(c.niveau, attendu[i].niveau) << i;
    EXPECT_EQ(c.codeTest, attendu[i].codeTest) << i;
    EXPECT_EQ(c.liste, attendu[i].liste) << i;
    EXPECT_EQ(c.masqueRelations, attendu[i].masque) << i;
    EXPECT_EQ(c.alertes, attendu[i].alertes) << i;
    EXPECT_EQ(c.partagee, attendu[i].partagee) << i;
  }
  EXPECT_EQ(d->CodeTestNoeud(3), 2576);
  EXPECT_EQ(d->CodeTestNoeud(0), 0);
  // These come from the lexeme's own list at 31, whatever the condition. Kind 2 is not in that
  // list, and its 0 means no code list.
  EXPECT_EQ(d->DonneListeCodesMot(1), 2u);
  EXPECT_EQ(d->DonneListeCodesMot(5), 10u);
  EXPECT_EQ(d->DonneListeCodesMot(2), 0u);
  EXPECT_THROW(d->Condition(4), kdt::exceptions::IndexHorsBorne);
  // A builder's kind joins every mask; an empty dictionary has no node test.
  std::unique_ptr<CoocDico> g(CreeCoocDicoDepuis(table, l->listeRelationsMot, l->entree, 9, 0, 0));
  // Condition 0 alone has mask 0x1; kind 9 adds 1 << 9 = 0x200, hence 0x201.
  EXPECT_EQ(g->MasqueRelations(0), 0x201);
  EXPECT_EQ(CoocDico().CodeTestNoeud(0), 0);
}

TEST(CoocDico, VerificationSansNoeudsDesCodesDUneCondition) {
  auto table = TableCooc::Lis(Table().Octets(), "essai");
  std::unique_ptr<CoocDico> d(CreeCoocDicoDepuis(table, 31, 2, 0, 0, 0));
  // Kind 1 of condition 1 lists 2616; condition 0 has no kind 1.
  EXPECT_TRUE(d->VerifieCondition(nullptr, 1, 1, 2616, true, nullptr, nullptr, false, false, false, true));
  EXPECT_FALSE(d->VerifieCondition(nullptr, 1, 1, 2613, true, nullptr, nullptr, false, false, false, true));
  EXPECT_FALSE(d->VerifieCondition(nullptr, 0, 1, 2616, true, nullptr, nullptr, false, false, false, true));
  // A subject is recorded on any condition, and code 2616 stands for a subject.
  EXPECT_TRUE(d->VerifieCondition(nullptr, 0, 0, 0, true, nullptr, nullptr, false, false, true, true));
  EXPECT_TRUE(d->VerifieCondition(nullptr, 0, 0, 2616, true, nullptr, nullptr, false, false, false, true));
  // Kind 5 of condition 3 takes the lexeme's own list (2454).
  EXPECT_TRUE(d->VerifieCondition(nullptr, 3, 5, 2454, true, nullptr, nullptr, false, false, false, true));
  // No condition number is passed here: kind 1 is looked up in the word's own list, which leads to
  // the code list at 2. Kind 2 has no list, so the same code is refused.
  EXPECT_TRUE(d->AccepteCodeRelationMot(1, 2616, true));
  EXPECT_FALSE(d->AccepteCodeRelationMot(2, 2616, true));
}

TEST(TableCooc, UneTableAbimeeEstRefuseeAvecUneErreurClaire) {
  const std::vector<std::uint8_t> bonne = Table().Octets();
  // Gives the text of the error, or an empty string when the table is accepted. A search in an
  // empty string finds nothing, so a damaged table that was wrongly accepted fails the checks
  // below.
  auto refus = [](std::vector<std::uint8_t> o) {
    try {
      TableCooc::Lis(std::move(o), "essai.vco");
    } catch (const ErreurTableCooc& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_NE(refus({bonne.begin(), bonne.begin() + 20}).find("essai.vco"), std::string::npos);
  EXPECT_NE(refus({bonne.begin(), bonne.end() - 1}).find("taille"), std::string::npos);
  std::vector<std::uint8_t> signature = bonne;
  signature[0] = 'X';
  EXPECT_NE(refus(signature).find("signature"), std::string::npos);
  // A relation list that names a code list beyond its region.
  Table t;
  // Byte 20 is the first byte of the code list position held by the relation list at 19. Changing
  // it turns position 2 into one far beyond the 18 bytes of the code region.
  t.regions[TableCooc::kRelations][20] = 0xFF;
  EXPECT_NE(refus(t.Octets()).find("ListesCodes"), std::string::npos);
  // A lexeme entry that runs out of its region.
  Table u;
  // The entry region is 44 bytes long, so 5000 lies well outside it.
  u.lexemes = {{100, 31, 5000}};
  EXPECT_NE(refus(u.Octets()).find("EntreesCooc"), std::string::npos);
  EXPECT_EQ(refus(bonne), "");
}

TEST(CoocDico, GenresVersCodesDeRelation) {
  // The category group masks are built before the lookups, since the answer for category 390 goes
  // through group 633.
  ConstruisMasquesGroupesCategories();
  const std::uint16_t attendu[15] = {295, 81, 50, 84, 85, 287, 57, 100, 297, 51, 83, 286, 57, 57, 61};
  for (int k = 0; k < 15; ++k) EXPECT_EQ(DonneTypeRelationCooc(k, 45), attendu[k]) << k;
  EXPECT_EQ(DonneTypeRelationCooc(15, 45), 0);
  // These are the three kinds that gave 57 for category 45 above; their code varies with the
  // category.
  for (int k : {6, 12, 13}) {
    EXPECT_EQ(DonneTypeRelationCooc(k, 389), 58);
    EXPECT_EQ(DonneTypeRelationCooc(k, 390), 58);  // group 633
    EXPECT_EQ(DonneTypeRelationCooc(k, 404), 60);
    EXPECT_EQ(DonneTypeRelationCooc(k, 208), 59);
    EXPECT_EQ(DonneTypeRelationCooc(k, 51), 59);
  }
  EXPECT_TRUE(DonneTraitsRelationCooc(0).Bit(6));
  EXPECT_TRUE(DonneTraitsRelationCooc(1).Bit(0));
  EXPECT_TRUE(DonneTraitsRelationCooc(8).Bit(4) && DonneTraitsRelationCooc(8).Bit(6));
  EXPECT_TRUE(DonneTraitsRelationCooc(2).EstVide());
  EXPECT_TRUE(EstCodeCoocEquivalent(2616, 2627, 5, 0));
  EXPECT_FALSE(EstCodeCoocEquivalent(2616, 2452, 5, 0));
  EXPECT_TRUE(EstCodeCoocEquivalent(2616, 2452, 5, 1));
}

// The elements that carry a value or a weight decide alone, without a node:
// the weight factor lowers both weights of an attachment check only.
TEST(CoocDico, ElementsAValeurOuPoids) {
  struct Cas {
    std::uint16_t code;
    std::uint32_t sousListe, mode;
    std::uint32_t valeur;
    std::uint8_t poids;
  };
  // Code 439 hands its sub-list number over as the value and leaves the weight at 128. Code 2312
  // uses it as the weight in modes 0 and 1 but not in mode 3, and keeps the low byte only: 0x1E2
  // gives 0xE2, or 226. The last two codes accept and change nothing.
  const std::vector<Cas> cas = {
      {439, 77, 0, 77, 128},  {2312, 96, 0, 0, 96}, {2312, 96, 1, 0, 96},
      {2312, 96, 3, 0, 128},  {2312, 0x1E2, 0, 0, 226}, {2335, 0, 3, 0, 128},
      {4357, 0, 2, 0, 128},
  };
  for (const Cas& c : cas) {
    typCondCooc e;
    e.code = c.code;
    e.sousListe = c.sousListe;
    e.mode = c.mode;
    ResultatCooc r;
    bool continuer = true;
    EXPECT_TRUE(e.Verifie(nullptr, nullptr, nullptr, 15, &r, &continuer)) << c.code;
    EXPECT_EQ(r.valeur, c.valeur) << c.code;
    EXPECT_EQ(r.poids, c.poids) << c.code << " mode " << c.mode;
    EXPECT_EQ(r.poidsSecondaire, c.poids) << c.code << " mode " << c.mode;
    EXPECT_TRUE(continuer);
  }
}

}  // namespace
