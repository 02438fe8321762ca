// verbule detections and the detections shown by verbule analex.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"

namespace {

std::pair<int, std::string> Lance(const std::string& arguments) {
  FILE* f = popen((std::string(kHote) + " " + arguments + " 2>&1").c_str(), "r");
  std::string sortie;
  if (!f) return {-1, sortie};
  char tampon[4096];
  std::size_t n;
  while ((n = fread(tampon, 1, sizeof tampon, f)) > 0) sortie.append(tampon, n);
  const int etat = pclose(f);
  return {WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, sortie};
}

TEST(CommandeDetections, ParNomParNumeroEtInconnus) {
  auto [code, sortie] = Lance("detections --json Conf_ProtoKE_K");
  ASSERT_EQ(code, 0) << sortie;
  const auto j = nlohmann::json::parse(sortie);
  EXPECT_EQ(j["numero"], 1426);
  EXPECT_EQ(j["noms"].size(), 10u);
  EXPECT_EQ(j["noms"][0], "Conf_ProtoER_EE");
  auto [code2, sortie2] = Lance("detections 2082");
  EXPECT_EQ(code2, 0);
  EXPECT_NE(sortie2.find("2082 VirguleRequise_VirgNiRequise  action AjouteVirgule"), std::string::npos) << sortie2;
  for (const char* inconnu : {"PasUnType", "0", "1427", "99999"}) {
    auto [c, s] = Lance(std::string("detections ") + inconnu);
    EXPECT_EQ(c, 1) << inconnu;
    EXPECT_NE(s.find("aucune détection"), std::string::npos) << s;
  }
  auto [code3, tout] = Lance("detections --json");
  ASSERT_EQ(code3, 0);
  EXPECT_EQ(nlohmann::json::parse(tout).size(), 2038u);
}

TEST(CommandeDetections, AnalexMontreNomEtNumero) {
  auto [code, sortie] = Lance(std::string("--donnees ") + kDonneesConstruites + " analex --json \"Le zzqxw dort.\"");
  ASSERT_EQ(code, 0) << sortie;
  const auto j = nlohmann::json::parse(sortie);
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
