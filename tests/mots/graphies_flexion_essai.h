// A built-data fixture with the other-gender forms of the built inflection
// data installed for the whole suite.
#pragma once

#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/graphies_flexion.h"

namespace essai {

// `Base` is an AnalyseDonneesTest (or a fixture built on one).
template <typename Base>
class AvecGraphiesFlexion : public Base {
 protected:
  static void SetUpTestSuite() {
    Base::SetUpTestSuite();
    rdico::InstalleSourceGraphiesFlexion(&SourceGraphiesFlexionFR());
  }
  static void TearDownTestSuite() {
    rdico::InstalleSourceGraphiesFlexion(nullptr);
    Base::TearDownTestSuite();
  }
};

}  // namespace essai
