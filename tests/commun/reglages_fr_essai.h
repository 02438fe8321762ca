// A test fixture with a user context that owns its French settings, for the
// tests that change settings and read them back through the context.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

namespace essai {

class AvecReglagesFR : public ::testing::Test {
 protected:
  AvecReglagesFR() {
    auto r = std::make_shared<ReglagesFR>(perso_);
    reglages_ = r.get();
    perso_.InstalleReglages(1, r, true);
  }
  ContextePerso perso_;
  ReglagesFR* reglages_ = nullptr;  // owned by perso_
};

}  // namespace essai
