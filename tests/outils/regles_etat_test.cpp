// verbule regles --etat: the least bodies the build lists from the sources.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "lance_hote.h"

namespace {

TEST(CommandeReglesEtat, CompteEtNommeParDossier) {
  const auto json = LanceHote("regles --etat --json", false);
  ASSERT_EQ(json.code, 0) << json.sortie;
  const auto j = nlohmann::json::parse(json.sortie);
  std::size_t operations = 0, tests = 0;
  for (const auto& [dossier, d] : j["dossiers"].items()) {
    operations += d["operations"].size();
    tests += d["tests_regles"].size();
  }
  EXPECT_EQ(j["operations"].get<std::size_t>(), operations);
  EXPECT_EQ(j["tests_regles"].get<std::size_t>(), tests);
  // Marked stand-ins and refusing rule tests are both listed under their folder.
  const auto& analyse = j["dossiers"]["analyse"];
  const auto contient = [](const nlohmann::json& liste, const std::string& nom) {
    for (const auto& n : liste)
      if (n == nom) return true;
    return false;
  };
  EXPECT_TRUE(contient(analyse["operations"], "SArbre::DemandeCoocAuMot")) << analyse.dump();
  // Every refusing rule test lives in the parser's folder, under its own name.
  EXPECT_EQ(analyse["tests_regles"].size(), tests) << analyse.dump();
  for (const auto& n : analyse["tests_regles"]) EXPECT_EQ(n.get<std::string>().rfind("Regle", 0), 0u) << n;

  // The shared predicates on their least body are counted among the operations.
  const std::size_t predicats = j["predicats_sans_corps"].get<std::size_t>();
  EXPECT_GT(predicats, 0u);
  EXPECT_LE(predicats + j["controles_sans_corps"].get<std::size_t>(), operations);
  EXPECT_EQ(j["tests_sans_corps"].get<std::size_t>(), tests);
  EXPECT_TRUE(contient(analyse["operations"], "Analyseur::EstReglageActifC")) << analyse.dump();

  const auto texte = LanceHote("regles --etat", false);
  ASSERT_EQ(texte.code, 0);
  const std::string entete = "tests sans corps : " + std::to_string(tests) + "\ncontrôles sans corps : " +
                             std::to_string(j["controles_sans_corps"].get<std::size_t>()) +
                             "\nprédicats sans corps : " + std::to_string(predicats) + "\n";
  EXPECT_EQ(texte.sortie.rfind(entete, 0), 0u) << texte.sortie;
  EXPECT_NE(texte.sortie.find("\ncorps à écrire : " + std::to_string(operations) + " opération"), std::string::npos)
      << texte.sortie;
  EXPECT_NE(texte.sortie.find("\nanalyse : "), std::string::npos) << texte.sortie;
}

}  // namespace
