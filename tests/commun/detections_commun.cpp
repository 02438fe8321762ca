// Every test program starts with the detection layer set up, as the
// corrector's initialisation does, so that readings can raise detections.
#include <gtest/gtest.h>

#include "detections/gestion_fonctions_fr.h"

namespace {
class EnvironnementDetections : public ::testing::Environment {
 public:
  void SetUp() override { InitialiseDetections(); }
};
[[maybe_unused]] ::testing::Environment* const environnement =
    ::testing::AddGlobalTestEnvironment(new EnvironnementDetections);
}  // namespace
