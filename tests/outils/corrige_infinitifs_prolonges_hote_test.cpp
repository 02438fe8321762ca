// verbule corrige on the built dictionary: an infinitive typed with an
// extra «s» is the faulty form of that infinitive, however long the verb.
// A long word's correction search also finds another form of the same verb
// («éteindrais»); the language model cannot tell the two apart, so both
// stay and the infinitive is not lost to a sounded-alike verb («étendre»).
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeInfinitifsProlonges, InfinitifFautifPropose) {
  VerifieTrouvees({
      {"Avant de partir, n’oublie pas d’éteindres la lumière.", {"32-41 éteindres Conjug_Infinitif → éteindre"}},
      {"Il faut attendres le bus.", {"8-17 attendres Conjug_Infinitif → attendre"}},
      {"Il faut comprendres la leçon.", {"8-19 comprendres Conjug_Infinitif → comprendre"}},
      // A short verb was already found this way.
      {"Il faut prendres le bus.", {"8-16 prendres Conjug_Infinitif → prendre"}},
  });
}

}  // namespace
