// verbule analyse --json on the built dictionary: the negative adverb after
// the verb stands before its complements; a pronoun or an adverb between
// them does not bar it, a noun complement does.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseNegationPlacee, ApresLeVerbeAvantSesComplements) {
  VerifieLiens({{"Le chat ne mange pas la souris.", "mange", 26, "pas"},
                {"Ne mange-t-il pas ?", "mange", 26, "pas"},
                {"Il ne mange toujours pas.", "mange", 26, "pas"},
                {"Je ne pense pas qu'il vienne.", "pense", 81, "vienne"}},
               "analyse_negation_placee", true);
  VerifieLiens({{"Il ne mange la soupe pas.", nullptr, 26, "pas"}}, "analyse_negation_placee_apres");
}

// «jamais» may stand first, before the subject, with «ne» before the verb;
// «pas» may not.
TEST(AnalyseNegationPlacee, JamaisEnTete) {
  VerifieLiens({{"Jamais il ne viendra.", "viendra", 26, "Jamais"},
                {"Jamais je n'avais vu un ciel aussi étoilé.", "vu", 26, "Jamais"},
                {"Jamais mon père ne dirait ça.", "dirait", 26, "Jamais"}},
               "analyse_negation_jamais_en_tete", true);
  VerifieLiens({{"Pas il ne viendra.", nullptr, 26, "Pas"}}, "analyse_negation_pas_en_tete");
}

}  // namespace
