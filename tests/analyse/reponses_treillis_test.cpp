// The lattice answers kept during the rule trials: kept per question and
// position inside a window, forgotten by a suspension, given back as they
// were when a nested window closes.
#include "analyse/reponses_treillis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// The record tells lattices apart by address only: any address stands for one.
const RelaisAnalex* Treillis(const int& x) { return reinterpret_cast<const RelaisAnalex*>(&x); }

TEST(ReponsesTreillis, GardeParQuestionEtPositionJusquAUneSuspension) {
  const int a = 0, b = 0;
  auto reponses = std::make_unique<ReponsesTreillis>();
  ReponsesTreillis* r = reponses.get();
  int calculs = 0;
  const auto vrai = [&] { return ++calculs, true; };
  const auto faux = [&] { return ++calculs, false; };
  {
    const SuspensionTreillis sansFenetre;  // no window: nothing to suspend
  }
  EXPECT_EQ(ReponsesTreillis::Courantes(), nullptr);
  {
    const FenetreTreillis fenetre(*r, Treillis(a), nullptr);
    EXPECT_EQ(ReponsesTreillis::Courantes(), r);
    EXPECT_TRUE(r->GardeTreillis(Treillis(a)));
    EXPECT_FALSE(r->GardeTreillis(Treillis(b)));
    EXPECT_FALSE(r->GardeTreillis(nullptr));

    EXPECT_TRUE(r->Donne(ReponsesTreillis::kFrontiereAvant, 3, vrai));
    EXPECT_TRUE(r->Donne(ReponsesTreillis::kFrontiereAvant, 3, faux));
    EXPECT_EQ(calculs, 1);
    EXPECT_FALSE(r->Donne(ReponsesTreillis::kFrontiereEtendueAvant, 3, faux));
    EXPECT_FALSE(r->Donne(ReponsesTreillis::kFrontiereAvant, 4, faux));
    EXPECT_TRUE(r->Donne(ReponsesTreillis::kFrontiereAvant, kMaxPositionsAnalyse, vrai));
    EXPECT_EQ(calculs, 4);
    // Outside the table: computed each time.
    EXPECT_TRUE(r->Donne(ReponsesTreillis::kFrontiereAvant, -1, vrai));
    EXPECT_FALSE(r->Donne(ReponsesTreillis::kFrontiereAvant, -1, faux));
    EXPECT_EQ(calculs, 6);

    {
      const SuspensionTreillis suspension;
      EXPECT_FALSE(r->GardeTreillis(Treillis(a)));
      {
        const SuspensionTreillis encore;
      }
      EXPECT_FALSE(r->GardeTreillis(Treillis(a)));
      // A parse run meanwhile on the same record has its own window.
      {
        const FenetreTreillis interieure(*r, Treillis(b), nullptr);
        EXPECT_TRUE(r->GardeTreillis(Treillis(b)));
        EXPECT_FALSE(r->GardeTreillis(Treillis(a)));
        EXPECT_TRUE(r->Donne(ReponsesTreillis::kFrontiereAvant, 3, vrai));
      }
      EXPECT_FALSE(r->GardeTreillis(Treillis(a)));
    }
    EXPECT_TRUE(r->GardeTreillis(Treillis(a)));
    calculs = 0;
    EXPECT_FALSE(r->Donne(ReponsesTreillis::kFrontiereAvant, 3, faux));
    EXPECT_EQ(calculs, 1);

    // Another record's window, inside this one.
    {
      auto autres = std::make_unique<ReponsesTreillis>();
      const FenetreTreillis autre(*autres, Treillis(b), nullptr);
      EXPECT_EQ(ReponsesTreillis::Courantes(), autres.get());
    }
    EXPECT_EQ(ReponsesTreillis::Courantes(), r);
  }
  EXPECT_EQ(ReponsesTreillis::Courantes(), nullptr);
  EXPECT_FALSE(r->GardeTreillis(Treillis(a)));
}

// A window opened for a parse context is also the context's, which the
// trials read; a nested window on it gives the outer one back. Without a
// context the thread's window answers.
TEST(ReponsesTreillis, FenetreDuContexte) {
  const int a = 0;
  auto reponses = std::make_unique<ReponsesTreillis>();
  auto autres = std::make_unique<ReponsesTreillis>();
  ContexteAnalyse c{nullptr, nullptr};
  EXPECT_EQ(ReponsesTreillis::DuContexte(&c), nullptr);
  {
    const FenetreTreillis fenetre(*reponses, Treillis(a), nullptr, &c);
    EXPECT_EQ(ReponsesTreillis::DuContexte(&c), reponses.get());
    {
      const FenetreTreillis interieure(*autres, Treillis(a), nullptr, &c);
      EXPECT_EQ(ReponsesTreillis::DuContexte(&c), autres.get());
      EXPECT_EQ(ReponsesTreillis::DuContexte(nullptr), autres.get());
    }
    EXPECT_EQ(ReponsesTreillis::DuContexte(&c), reponses.get());
    {
      const FenetreTreillis sansContexte(*autres, Treillis(a), nullptr);
      EXPECT_EQ(ReponsesTreillis::DuContexte(nullptr), autres.get());
    }
    EXPECT_EQ(ReponsesTreillis::DuContexte(nullptr), reponses.get());
  }
  EXPECT_EQ(ReponsesTreillis::DuContexte(&c), nullptr);
  EXPECT_EQ(ReponsesTreillis::DuContexte(nullptr), nullptr);
}

// The series under which answers about the parse's trees are kept: renewed
// by every window and every suspension, never shared by two records, and
// given up when a nested window closes (the outer answers are forgotten).
TEST(ReponsesTreillis, SerieRenouveleeAChaqueOubli) {
  const int a = 0;
  auto reponses = std::make_unique<ReponsesTreillis>();
  auto autres = std::make_unique<ReponsesTreillis>();
  ReponsesTreillis* r = reponses.get();
  EXPECT_EQ(r->DonneSerie(), 0u);
  const FenetreTreillis fenetre(*r, Treillis(a), nullptr);
  const std::uint64_t ouverte = r->DonneSerie();
  EXPECT_NE(ouverte, 0u);
  EXPECT_EQ(r->DonneSerie(), ouverte);  // stable while the readings hold still
  {
    const SuspensionTreillis suspension;
    EXPECT_NE(r->DonneSerie(), ouverte);
  }
  const std::uint64_t apresSuspension = r->DonneSerie();
  EXPECT_NE(apresSuspension, ouverte);
  {
    const FenetreTreillis autre(*autres, Treillis(a), nullptr);
    EXPECT_NE(autres->DonneSerie(), apresSuspension);
    EXPECT_NE(autres->DonneSerie(), ouverte);
    const FenetreTreillis interieure(*r, Treillis(a), nullptr);
    EXPECT_NE(r->DonneSerie(), apresSuspension);
  }
  EXPECT_NE(r->DonneSerie(), apresSuspension);
}

}  // namespace
