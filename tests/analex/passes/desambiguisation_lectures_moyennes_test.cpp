// What the disambiguation passes settle on everyday French: the sentences of
// the measuring kit, read with and without the passes, keep fewer active
// readings per position with them.
#include <cstdio>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../analex_test_commun.h"
#include "../lecture_hote.h"

namespace {

struct Moyenne {
  double lectures = 0;   // active readings
  double positions = 0;  // positions where at least one reading starts
  int phrases = 0;
};

// Active readings per position over the files, read by `verbule analex -f`.
Moyenne Mesure(bool passes) {
  Moyenne m;
  for (const char* fichier : {"courtes.txt", "quotidien-correctes.txt", "quotidien-erreurs.txt"}) {
    const std::string chemin = std::string(kSources) + "/outils/mesure/" + fichier;
    const std::string sortie = LanceHote(std::string("--donnees '") + kDonneesConstruites + "' analex --json " +
                                             (passes ? "" : "--sans-desambiguisation ") + "-f '" + chemin + "'",
                                         false)
                                   .sortie;
    std::istringstream lignes(sortie);
    for (std::string ligne; std::getline(lignes, ligne);) {
      const nlohmann::json j = nlohmann::json::parse(ligne, nullptr, false);
      if (j.is_discarded() || !j.contains("positions")) continue;
      ++m.phrases;
      for (const auto& p : j["positions"]) {
        int actives = 0;
        for (const auto& l : p["lectures"]) actives += l.value("etat", 0) == 0;
        if (p["lectures"].empty()) continue;
        m.lectures += actives;
        m.positions += 1;
      }
    }
  }
  return m;
}

TEST(DesambiguisationMesuree, MoinsDeLecturesParPositionAvecLesPasses) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  const Moyenne sans = Mesure(false), avec = Mesure(true);
  ASSERT_GE(sans.phrases, 250);
  ASSERT_EQ(avec.phrases, sans.phrases);
  const double moyenneSans = sans.lectures / sans.positions, moyenneAvec = avec.lectures / avec.positions;
  std::printf("lectures actives par position : %.3f sans les passes, %.3f avec (%d phrases)\n", moyenneSans,
              moyenneAvec, avec.phrases);
  EXPECT_LT(moyenneAvec, moyenneSans);
}

}  // namespace
