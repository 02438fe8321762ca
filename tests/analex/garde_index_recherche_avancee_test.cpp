// The scope guard over the advanced-search index of a dictionary search.
#include <gtest/gtest.h>

#include <stdexcept>

#include "analex/garde_index_recherche_avancee.h"
#include "analex_test_commun.h"

namespace {

class StructureVide : public rdico::InterfaceRechercheDicoStructure {
 public:
  kdt::RecuperationForme DonneRecuperationForme() const override { return {}; }
  const kdt::AutomateAcycliqueMin* DonneAutomatePourAnalyseA() const override { return nullptr; }
  const kdt::AutomateAcycliqueMin* DonneAutomatePourAnalyseB() const override { return nullptr; }
  // The return type is a reference, so there is no null to hand back as the two methods above do.
  // The exception check below relies on this throw.
  const kdt::AutomateAcycliqueMin& DonneAutomateFormes() const override { throw std::logic_error("sans automate"); }
  void DonneFormesPourNo(std::uint32_t, const kdt::ChaineN&, rdico::ListeFormesDico&) const override {}
};

// Counts the loans and the returns of its index.
class RechercheAvecIndex : public rdico::InterfaceRechercheDico {
 public:
  // Counts requests, not loans: `pris` goes up even when `sansIndex` makes the result null.
  const rdico::InterfaceRechercheDicoStructure* PrendsIndexRechercheAvancee() const override {
    ++pris;
    return sansIndex ? nullptr : &index;
  }
  // Expects the very address that was lent, so returning a null or foreign index fails the test.
  void LibereIndexRechercheAvancee(const rdico::InterfaceRechercheDicoStructure* i) const override {
    EXPECT_EQ(i, &index);
    ++rendus;
  }
  StructureVide index;
  bool sansIndex = false;
  // Mutable because the interface's take and return methods are const.
  mutable int pris = 0, rendus = 0;
};

}  // namespace

// One `r` serves all the scopes, so its counters accumulate: a scope added in the middle shifts
// each later expected count.
TEST(GardeIndexRechercheAvancee, RendLIndexSurChaqueChemin) {
  RechercheAvecIndex r;
  {
    GardeIndexRechercheAvancee g(&r);
    EXPECT_EQ(g.Index(), &r.index);
    EXPECT_EQ(g.IndexComme<StructureVide>(), &r.index);
    EXPECT_EQ(r.rendus, 0);
  }
  EXPECT_EQ(r.pris, 1);
  EXPECT_EQ(r.rendus, 1);

  // An exception leaving the scope.
  EXPECT_THROW(
      {
        GardeIndexRechercheAvancee g(&r);
        g.Index()->DonneAutomateFormes();
      },
      std::logic_error);
  EXPECT_EQ(r.rendus, 2);

  // Given back early: once only.
  {
    GardeIndexRechercheAvancee g(&r);
    g.Libere();
    EXPECT_EQ(g.Index(), nullptr);
    g.Libere();
  }
  EXPECT_EQ(r.pris, 3);
  // Three loans, three returns: neither the second Libere nor the destructor may add a fourth.
  EXPECT_EQ(r.rendus, 3);

  // Nothing lent, nothing given back; no search at all.
  r.sansIndex = true;
  { GardeIndexRechercheAvancee g(&r); }
  // Still 3, since a null index must not be handed back.
  EXPECT_EQ(r.rendus, 3);
  GardeIndexRechercheAvancee aucune(nullptr);
  EXPECT_EQ(aucune.Index(), nullptr);
}

TEST_F(AnalexDicoReel, GardeIndexDuDictionnaireConstruit) {
  const rdico::InterfaceRechercheDico* r = contexte_.DonneRechercheDicoLangue(1);
  GardeIndexRechercheAvancee g(r);
  const auto* structure = g.IndexComme<rdico::RechercheDicoGrimoireFrancaisPrive::Structure>();
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(structure, nullptr);
  EXPECT_FALSE(structure->FormeCanoniquePourNoMot(91365).EstVide());
  // Asking for an unrelated structure type must yield null, not a miscast pointer.
  EXPECT_EQ(g.IndexComme<StructureVide>(), nullptr);
}
