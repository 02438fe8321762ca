// verbule analyse --json on the built dictionary: a subordinating conjunction
// («quand», «lorsque», «si») hangs under the verb of the clause it opens, and
// that clause, closed by its comma, is a complement of the main verb before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseSubordonnees, ConjonctionEtPropositionAvantLeVerbe) {
  const std::vector<CasLien> cas = {
      {"Quand il part, elle dort.", "part", 102, "Quand"},
      {"Quand il part, elle dort.", "dort", 62, "part"},
      {"Quand il part, elle dort.", "dort", 295, "elle"},
      {"Lorsque le serveur démarre, il lit sa configuration.", "démarre", 102, "Lorsque"},
      {"Lorsque le serveur démarre, il lit sa configuration.", "démarre", 295, "serveur"},
      {"Lorsque le serveur démarre, il lit sa configuration.", "lit", 62, "démarre"},
      {"Si le fichier existe, il est remplacé.", "existe", 102, "Si"},
      {"Si le fichier existe, il est remplacé.", "remplacé", 62, "existe"},
  };
  VerifieLiens(cas, "analyse_subordonnees", true);
}

// «malgré que» opens a clause as «bien que» does («malgré» heads the
// conjunction, «que» completes it); before a noun «malgré» stays the preposition.
TEST(AnalyseSubordonnees, MalgreQue) {
  const std::vector<CasLien> cas = {
      {"Malgré qu'il pleuve, nous sortons.", "pleuve", 102, "Malgré"},
      {"Malgré qu'il pleuve, nous sortons.", "Malgré", 170, "qu’"},
      {"Malgré qu'il pleuve, nous sortons.", "sortons", 62, "pleuve"},
      {"Malgré la pluie, nous sortons.", "pluie", 244, "Malgré"},
      {"Nous sortons malgré la pluie.", "pluie", 244, "malgré"},
  };
  VerifieLiens(cas, "analyse_malgre_que", true);
}

// «si» right after the verb: the verb's indirect question where it takes one,
// else a condition, also after a verb of a «que» clause; «convenir» takes its
// «que» clause as object after a personal subject, as real subject after «il».
TEST(AnalyseSubordonnees, SiApresLeVerbe) {
  const std::vector<CasLien> cas = {
      {"Il acceptera si tu viens.", "acceptera", 62, "viens"},
      {"Elles croiront si vous venez.", "croiront", 62, "venez"},
      {"Ils conviendront si tu veux.", "conviendront", 62, "veux"},
      {"Il n'acceptera pas si tu refuses.", "acceptera", 62, "refuses"},
      {"Je sais si tu viens.", "sais", 81, "viens"},
      {"Il demande si tu viens.", "demande", 81, "viens"},
      {"Ils conviendront que c'est difficile.", "conviendront", 81, "est"},
      {"Il convient que tu viennes.", "convient", 297, "viennes"},
  };
  VerifieLiens(cas, "analyse_si_apres_verbe", true);
}

}  // namespace
