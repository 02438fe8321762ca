// verbule corrige on the built dictionary, the first passes of the lexical
// analyser's refinement: an elided word typed with another sign for its
// apostrophe, with a doubled one or with a blank gets its elided reading and
// one finding; elided words typed correctly, and letters that are words of
// their own, get none. A day number glued to a hyphen between a day and a
// month is read as the number.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lance_hote.h"

namespace {

struct Cas {
  const char* phrase;
  const char* texte;    // the text of the finding expected, or null for none
  const char* attendu;  // its name
};

TEST(Elisions, ApostropheRemplaceeDoubleeOuOubliee) {
  const std::vector<Cas> cas = {
      {"Regarde l`homme.", "l`", "Ponct_Apostrophe_PasAutrePonct"},
      {"Regarde l´homme.", "l´", "Ponct_Apostrophe_PasAutrePonct"},
      {"Regarde l’’arbre.", "l’’", "Ponct_Apostrophe_PasAutrePonct"},
      // A hyphen for the apostrophe: the finding takes in the hyphen, which its suggestion replaces.
      {"J-y vais.", "J-", "Ponct_Apostrophe_PasAutrePonct"},
      {"Il m-en a parlé.", "m-", "Ponct_Apostrophe_PasAutrePonct"},
      {"Va-t-en.", "-t-", "Ponct_Apostrophe_PasAutrePonct"},
      {"Va-t-en !", "-t-", "Ponct_Apostrophe_PasAutrePonct"},
      {"Va-t’en.", nullptr, nullptr},
      {"Va-t-il venir ?", nullptr, nullptr},
      // A blank for the apostrophe: the finding takes in the next word, which its suggestion welds.
      {"L homme dort.", "L homme", "Soudure_ApostropheRequise"},
      {"Il s agit d’un fichier.", "s agit", "Soudure_ApostropheRequise"},
      {"Je n ai pas faim.", "n ai", "Soudure_ApostropheRequise"},
      // Inside a word whose parts apart are no words: one finding over both.
      {"Il est venu aujourd hui.", "aujourd hui", "Soudure_ApostropheRequise"},
      {"Aujourd hui, il pleut.", "Aujourd hui", "Soudure_ApostropheRequise"},
      // Glued to the next word: a short rest is read all the same.
      {"Il dit que jai faim.", "jai", "Soudure_ApostropheRequise"},
      {"Je taime.", "taime", "Soudure_ApostropheRequise"},
      {"Il sest trompé.", "sest", "Soudure_ApostropheRequise"},
      // «se» takes no verb of the first or second person: «sai» is «sais» misspelt.
      {"Je sai nager.", "sai", "Ortho_General"},
      // «y» glued to its clitic before the verb or «en»; before another word the token is no elision.
      {"Je my rends demain.", "my", "Soudure_ApostropheRequise"},
      {"Je vais my installer.", "my", "Soudure_ApostropheRequise"},
      {"Il ny en a plus.", "ny", "Soudure_ApostropheRequise"},
      {"Il a écrit my name.", nullptr, nullptr},
      {"J’ai lu « my way ».", nullptr, nullptr},
      // An elidable word typed whole before its apostrophe.
      {"Regarde le’homme.", "le’", "Ortho_ElisionRequiseDansCtx"},
      {"Je pense que’il vient.", "que’", "Ortho_ElisionRequiseDansCtx"},
      // Typed correctly: the elided words are forms of their full words.
      {"T’inquiète.", nullptr, nullptr},
      {"Il s’agit d’un fichier.", nullptr, nullptr},
      {"Je m’appelle Paul.", nullptr, nullptr},
      {"Il n’est pas là.", nullptr, nullptr},
      {"C’est vrai.", nullptr, nullptr},
      {"Qu’il vienne.", nullptr, nullptr},
      {"J’aime ça.", nullptr, nullptr},
      // A letter after its determiner, before a consonant, or glued after a point is a word of its own.
      {"Il a mis un s à la fin.", nullptr, nullptr},
      {"Tapez c ou d.", nullptr, nullptr},
      {"Le répertoire .d est lu.", nullptr, nullptr},
      // «d» after a noun and before a verb names the letter.
      {"Le point d est ici.", nullptr, nullptr},
  };
  for (const Cas& k : cas) {
    int code = -1;
    const nlohmann::json r = CorrigeEnJSON(k.phrase, &code);
    ASSERT_EQ(code, 0) << k.phrase;
    std::vector<std::string> trouvees;
    for (const auto& d : r["detections"]) {
      const std::string nom = d["nom"];
      if (nom.rfind("Ortho_MotInconnu", 0) != 0) trouvees.push_back(std::string(d["texte"]) + " " + nom);
    }
    const std::vector<std::string> attendues =
        k.texte ? std::vector<std::string>{std::string(k.texte) + " " + k.attendu} : std::vector<std::string>{};
    EXPECT_EQ(trouvees, attendues) << k.phrase;
  }
}

// The word read after a glued elision heads its object or attribute like the
// same word typed apart: the sentence parses whole, with the one finding.
TEST(Elisions, MotSoudeAvecComplement) {
  const std::vector<Cas> cas = {
      {"Cest une bonne idée.", "Cest", "Soudure_ApostropheRequise"},
      {"Il sest acheté une voiture.", "sest", "Soudure_ApostropheRequise"},
      {"Je pense quil aime les pommes.", "quil", "Soudure_ApostropheRequise"},
      {"Lenfant mange une pomme.", "Lenfant", "Soudure_ApostropheRequise"},
  };
  for (const Cas& k : cas) {
    int code = -1;
    const nlohmann::json r = CorrigeEnJSON(k.phrase, &code);
    ASSERT_EQ(code, 0) << k.phrase;
    EXPECT_TRUE(r["intervalles_echec"].empty()) << k.phrase;
    std::vector<std::string> trouvees;
    for (const auto& d : r["detections"]) trouvees.push_back(std::string(d["texte"]) + " " + std::string(d["nom"]));
    EXPECT_EQ(trouvees, std::vector<std::string>{std::string(k.texte) + " " + k.attendu}) << k.phrase;
  }
}

// The suggestion and message of the finding named `nom`; empty when absent.
std::pair<std::string, std::string> SuggestionEtMessage(const char* phrase, const std::string& nom) {
  int code = -1;
  const nlohmann::json r = CorrigeEnJSON(phrase, &code);
  for (const auto& d : r["detections"])
    if (d["nom"] == nom)
      return {d["suggestions"].empty() ? "" : std::string(d["suggestions"][0]), std::string(d["message"])};
  return {};
}

TEST(Elisions, SuggestionsEtMessages) {
  // The blank goes: «l’ homme» would be no better.
  EXPECT_EQ(SuggestionEtMessage("Regarde l homme.", "Soudure_ApostropheRequise").first, "l’homme");
  EXPECT_EQ(SuggestionEtMessage("Je n ai pas faim.", "Soudure_ApostropheRequise").first, "n’ai");
  EXPECT_EQ(SuggestionEtMessage("Jai faim.", "Soudure_ApostropheRequise").first, "J’ai");
  // The hyphen typed for the apostrophe goes with the letter: «va-t’en», not «va-t’-en».
  EXPECT_EQ(SuggestionEtMessage("Va-t-en.", "Ponct_Apostrophe_PasAutrePonct").first, "-t’");
  EXPECT_EQ(SuggestionEtMessage("J-y vais.", "Ponct_Apostrophe_PasAutrePonct").first, "J’");
  EXPECT_EQ(SuggestionEtMessage("Regarde le’homme.", "Ortho_ElisionRequiseDansCtx").second,
            "«le» doit s’élider dans ce contexte.");
}

TEST(Elisions, NumeroDuJourApresUnTiret) {
  // The number readings of the lexical analysis (verbule analex --json): span and form.
  auto nombres = [](const std::string& phrase) {
    const SortieHote s =
        LanceHote(std::string("--donnees ") + kDonneesConstruites + " analex --json '" + phrase + "'", false);
    std::vector<std::string> r;
    const nlohmann::json j = nlohmann::json::parse(s.sortie, nullptr, false);
    if (j.is_discarded()) return r;
    for (const auto& p : j["positions"])
      for (const auto& l : p["lectures"])
        if (l["categorie"] == 69)
          r.push_back(std::to_string(int(l["debut"])) + "-" + std::to_string(int(l["fin"])) + " " +
                      std::string(l["forme"]));
    return r;
  };
  EXPECT_EQ(nombres("Il part lundi -12 mars."), std::vector<std::string>{"4-5 12"});
  EXPECT_EQ(nombres("Il vient le 3 mai -12 juin."), std::vector<std::string>({"3-4 3", "6-7 12"}));
  // No day is numbered 32; a word other than a month after the number leaves it.
  EXPECT_EQ(nombres("Il part lundi -32 mars."), std::vector<std::string>{"3-5 -32"});
  EXPECT_EQ(nombres("Il part lundi -12 maisons."), std::vector<std::string>{"3-5 -12"});
  // The sentence then parses.
  int code = -1;
  EXPECT_TRUE(CorrigeEnJSON("Le concert a lieu mardi -3 juin.", &code)["intervalles_echec"].empty());
}

}  // namespace
