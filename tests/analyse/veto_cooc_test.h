// A fixture for the co-occurrence veto tests: nodes over readings and a
// context whose state each trial starts from afresh. Single-threaded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "analyse/arbres_test.h"
#include "analyse/veto_cooc.h"

namespace essai {

class FixtureVeto : public ::testing::Test, protected ArbresDeRegles {
 protected:
  // The veto `t` of head `h` and dependent `d` for co-occurrence kind `k`.
  bool Essaie(TestVetoCooc t, SArbre* h, SArbre* d, std::uint16_t k) {
    c_.ReinitialiseEtat();
    return t(&c_, h, d, k);
  }
};

}  // namespace essai
