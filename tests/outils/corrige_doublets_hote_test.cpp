// verbule corrige on the built dictionary: a compact gender and number
// doublet («étudiant·e·s», «ami(e)s») is one word spanning its suffix: no
// spacing finding on the marks, and the sentence parses.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeDoublets, UnMotSurSonSuffixe) {
  VerifieTrouvees({
      {"Les étudiant·e·s sont là.", {}},
      {"Les étudiant(e)s sont là.", {}},
      {"Mes ami·e·s sont venus.", {}},
      // Read as one word; the tree may still fall back.
      {"Le directeur·trice arrive.", {}, true},
  });
}

}  // namespace
