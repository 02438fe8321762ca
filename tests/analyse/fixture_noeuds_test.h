// A test fixture of tree nodes over readings placed in a sentence, with a
// bare analysis context. Single-threaded, like every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace essai {

// The sentence's tokens are given by the derived fixture; the readings and
// nodes belong to `l_`, for the test's lifetime.
class FixtureNoeuds : public ::testing::Test {
 protected:
  explicit FixtureNoeuds(std::initializer_list<const char*> jetons) : l_(jetons) {}
  static void SetUpTestSuite() { ConstruisMasquesGroupesCategories(); }

  // A node of category `categorieNoeud` over a new reading `l`, with its links.
  SArbre* Noeud(const Lu& l, std::uint16_t categorieNoeud, std::initializer_list<Lien> liens = {}) {
    SArbre* n = l_.Noeud(l_.Ajoute(l), liens);
    n->MetsCategorie(categorieNoeud);
    return n;
  }

  ContexteAnalyse c_{nullptr, nullptr};
  Lectures l_;
};

}  // namespace essai
