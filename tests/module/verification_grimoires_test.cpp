// The integrity check of the built data files, and of a folder where one is
// damaged, truncated or missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commun/chemins_test.h"
#include "commun/fichier_temporaire.h"
#include "dico/dico_diacro_fr.h"
#include "module/verbule_fr.h"
#include "module/verification_grimoires_fr.h"
#include "verbule/noms_fichiers.h"
#include "verbule/xml_ouvrage.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDicos = fs::path(kDonneesConstruites) / "Dicos";

// A folder whose files are links to the built ones, except `nom`, which is
// a copy changed by `abime` (or left out when `abime` is null).
fs::path DossierAvecFichierAbime(const char* nom, void (*abime)(const fs::path&)) {
  const fs::path dossier = CheminTemporaire("verbule-verification-grimoires");
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  for (const auto& e : fs::directory_iterator(kDicos)) {
    const fs::path cible = dossier / e.path().filename();
    if (e.path().filename() != nom) {
      fs::create_symlink(e.path(), cible);
    } else if (abime) {
      fs::copy_file(e.path(), cible);
      abime(cible);
    }
  }
  return dossier;
}

void ChangeUnOctet(const fs::path& f) {
  std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
  s.seekp(10);
  s.put('\x5A');
}

void Tronque(const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }

}  // namespace

TEST(VerificationGrimoires, DonneesConstruitesEtAbimees) {
  VerificationGrimoiresFR construites{kdt::UniChemin(kDicos.string())};
  EXPECT_TRUE(construites.EffectueVerifications());
  EXPECT_TRUE(construites.DonneFichiersEnDefaut().empty());

  const struct {
    const char* nom;
    void (*abime)(const fs::path&);
  } cas[] = {
      {kNomDicoAntiSP, ChangeUnOctet},
      {kNomDicoFlexionsVariantesFrancais, Tronque},
      {kNomDicoHomophonesFrancais, nullptr},
      {kNomDicoCooc, nullptr},
  };
  for (const auto& c : cas) {
    VerificationGrimoiresFR v{kdt::UniChemin(DossierAvecFichierAbime(c.nom, c.abime).string())};
    EXPECT_FALSE(v.EffectueVerifications()) << c.nom;
    EXPECT_EQ(v.DonneFichiersEnDefaut(), std::vector<std::string>{c.nom});
  }
  fs::remove_all(CheminTemporaire("verbule-verification-grimoires"));
}

// The diachronic dictionary and the usage-mark records of the factories.
TEST(VerificationGrimoires, DicoDiacroEtMarques) {
  VerbuleFR v;
  auto* diacro = dynamic_cast<diacro::DicoDiacroFR*>(v.DonneDicoDiacro());
  ASSERT_NE(diacro, nullptr);
  EXPECT_EQ(diacro->DonneCardinalitayEtymologie(12345), 0);
  EXPECT_EQ(diacro->DonneRangeLanguesPourMot(12345, false), (std::pair<int, int>{0, 0}));

  MarqueOuvrage m;
  v.DonneDescriptionMarque(nullptr, m, 150);
  EXPECT_EQ(m.no, 150);
  EXPECT_FALSE(m.titre.EstVide());
  EXPECT_EQ(DonneXMLMarque(m).PreteUTF8().rfind("<marque no=\"150\" abrege=\"", 0), 0u);
  for (int ignoree : {193, 272, -1}) {
    MarqueOuvrage vide;
    v.DonneDescriptionMarque(nullptr, vide, ignoree);
    EXPECT_EQ(vide.no, 0) << ignoree;
    EXPECT_TRUE(vide.titre.EstVide()) << ignoree;
  }
}
