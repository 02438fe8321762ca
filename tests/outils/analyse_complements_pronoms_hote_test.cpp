// verbule analyse --json on the built dictionary: a numeral's noun-group
// complement (relation 117), and the links the attachment rules of clitics,
// hours, final points, correlatives, paired signs and intervals make; an
// infinitive read for a participle, or a clause after «quoique», is no incise
// before the verb (180); a group put forward after the verb and taken up by
// its pronoun (142).
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseComplementsPronoms, LiensDesPhrases) {
  const std::vector<CasLien> cas = {
      {"Deux de mes amis sont venus.", "Deux", 117, "amis"},
      {"Il le voit.", "voit", 81, "le"},
      {"Il le voit.", "voit", 238, "."},
      {"Le train part à 10 h 30.", "part", 62, "10\u00A0h\u00A030"},
      {"Il est plus grand que moi.", "grand", 20, "plus"},
      {"Il a dit (enfin) oui.", "enfin", 222, "("},
      {"Il a dit (enfin) oui.", "enfin", 221, ")"},
      {"Il a dit « oui ».", "oui", 173, "«"},
      {"Il a dit « oui ».", "oui", 174, "»"},
      {"Il y a de 3 à 5 enfants.", "5", 194, "3"},
      {"Pierre, dit-il, viendra demain.", "viendra", 180, "dit"},
      {"DebiChem, destinée à la Chimie, fournit des suites.", nullptr, 180, "destiner"},
      {"Quoiqu'il est malade, il travaille.", nullptr, 180, "est"},
      // A group put forward after the verb that a pronoun of the verb takes
      // up; without such a pronoun the group is no element put forward.
      {"Je l'aime ce chat.", "aime", 142, "chat"},
      {"Il la voit souvent sa mère.", "voit", 142, "mère"},
      {"Il mange une pomme.", nullptr, 142, "pomme"},
      // An infinitive set off by a comma before «c'est», which «ce» takes up.
      {"Vivre, c'est lutter.", "est", 142, "Vivre"},
      {"Conduire la nuit, c'est dangereux.", "est", 142, "Conduire"},
      // Set forward in the first of two coordinated clauses, taken up there.
      {"Voyager, c'est apprendre, mais partir coûte cher.", "est", 142, "Voyager"},
      {"Mon frère, il est grand, mais il est jeune.", "est", 142, "frère"},
  };
  VerifieLiens(cas, "analyse_complements_pronoms", true);
}

}  // namespace
