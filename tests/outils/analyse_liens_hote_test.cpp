// verbule analyse --json on the built dictionary: the trees of real
// sentences hold the links their rule tests build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseLiens, PhrasesReelles) {
  const std::vector<CasLien> cas = {
      {"le chat", "chat", 122, "le"},         // determiner
      {"un chat noir", "chat", 150, "noir"},  // epithet after the noun
      {"un chat noir", "chat", 122, "un"},
      {"le livre de Paul", "livre", 122, "le"},
      {"le livre de Paul", "Paul", 249, "de"},    // introducer «de»
      {"le livre de Paul", "livre", 92, "Paul"},  // noun complement
      {"il parle à Marie", "Marie", 245, "à"},    // introducer «à»
      {"très grand", "grand", 25, "très"},        // degree
      {"nous les avons", nullptr, 122, "les"},    // «les» is no determiner here
      // A coordination (headed by its last member's word) with its members
      // and coordinator, subject of the verb as one node.
      {"le chat et le chien dorment", "chien", 2, "chat"},
      {"le chat et le chien dorment", "chien", 3, "et"},
      {"le chat et le chien dorment", "dorment", 295, "chien"},
      {"les chats et les chiens dorment", "chiens", 2, "chats"},
      {"les chats et les chiens dorment", "chiens", 3, "et"},
      {"les chats et les chiens dorment", "dorment", 295, "chiens"},
      // «ni … ni»: both coordinators and both members on one node, subject of the verb.
      {"Ni toi ni moi ne viendrons.", "moi", 2, "toi"},
      {"Ni toi ni moi ne viendrons.", "moi", 3, "Ni"},
      {"Ni toi ni moi ne viendrons.", "moi", 3, "ni"},
      {"Ni toi ni moi ne viendrons.", "viendrons", 295, "moi"},
      {"Pierre mange et Marie dort.", "dort", 295, "Marie"},  // its own subject, not the first member's
      {"Il ne mange pas.", "mange", 203, "ne"},               // negation «ne» before its verb
      {"Je ne sais pas.", "sais", 203, "ne"},
      {"en France", "France", 244, "en"},             // preposition before a group
      {"Il vient, puis il part.", "puis", 322, ","},  // comma before a coordinated clause
      // A prefix joined to a name by a hyphen.
      {"Le système anti-Debian tourne.", "Debian", 242, "anti"},
      {"Le système mini-Debian tourne.", "Debian", 242, "mini"},
  };
  VerifieLiens(cas, "analyse_liens");
}

}  // namespace
