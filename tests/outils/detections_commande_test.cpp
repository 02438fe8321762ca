// verbule detections and the detections shown by verbule analex.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

// Pairs the exit code with the output so that a test unpacks both in one structured binding; the
// text is moved out of the local result.
std::pair<int, std::string> Lance(const std::string& arguments) {
  SortieHote r = LanceHote(arguments);
  return {r.code, std::move(r.sortie)};
}

TEST(CommandeDetections, ParNomParNumeroEtInconnus) {
  auto [code, sortie] = Lance("detections --json Conf_ProtoKE_K");
  ASSERT_EQ(code, 0) << sortie;
  const auto j = nlohmann::json::parse(sortie);
  // One number can carry several names: asking by one of them returns the whole group, whose first
  // name differs from the one asked for.
  EXPECT_EQ(j["numero"], 1426);
  EXPECT_EQ(j["noms"].size(), 10u);
  EXPECT_EQ(j["noms"][0], "Conf_ProtoER_EE");
  auto [code2, sortie2] = Lance("detections 2082");
  EXPECT_EQ(code2, 0);
  EXPECT_NE(sortie2.find("2082 VirguleRequise_VirgNiRequise  action AjouteVirgule"), std::string::npos) << sortie2;
  // 1427 directly follows the valid 1426, so the numbering has gaps and a number in range can
  // still be unknown.
  for (const char* inconnu : {"PasUnType", "0", "1427", "99999"}) {
    auto [c, s] = Lance(std::string("detections ") + inconnu);
    EXPECT_EQ(c, 1) << inconnu;
    EXPECT_NE(s.find("aucune détection"), std::string::npos) << s;
  }
  // Without an argument the command lists everything, so adding or removing an entry changes this
  // count.
  auto [code3, tout] = Lance("detections --json");
  ASSERT_EQ(code3, 0);
  EXPECT_EQ(nlohmann::json::parse(tout).size(), 2040u);
}

TEST(CommandeDetections, AnalexMontreNomEtNumero) {
  auto [code, sortie] = Lance(std::string("--donnees ") + kDonneesConstruites + " analex --json \"Le zzqxw dort.\"");
  ASSERT_EQ(code, 0) << sortie;
  const auto j = nlohmann::json::parse(sortie);
  // The number is checked only inside the loops; without this flag, an output lacking the
  // detection would pass.
  bool trouve = false;
  for (const auto& p : j["positions"])
    for (const auto& l : p["lectures"])
      for (const auto& d : l["detections"])
        if (d["nom"] == "Ortho_MotInconnu") {
          EXPECT_EQ(d["numero"], 1715);
          trouve = true;
        }
  EXPECT_TRUE(trouve) << sortie;
}

}  // namespace
