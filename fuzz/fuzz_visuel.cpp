// libFuzzer harness of the visual dictionary's reader: the input, cut in
// two at the point its first two bytes give, becomes an illustrations file
// and a module file; every query then runs over a few keys. A record outside
// its file may raise kdt::exceptions::Exception; nothing may read outside.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "verbule/contexte_perso.h"
#include "verbule/prefs_ling.h"
#include "visuel/donnees_visuel.h"

namespace {

std::string Ecrit(const std::string& nom, const std::uint8_t* octets, std::size_t taille) {
  const std::string chemin =
      (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-fuzz-" + nom)).string();
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(octets), static_cast<std::streamsize>(taille));
  return chemin;
}

template <class F>
void Essaie(F&& requete) {
  try {
    requete();
  } catch (const kdt::exceptions::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille < 2) return 0;
  const std::size_t coupe = std::min<std::size_t>(taille - 2, donnees[0] | (donnees[1] << 8));
  const std::string illustrations = Ecrit("illustrations", donnees + 2, coupe);
  const std::string module = Ecrit("module", donnees + 2 + coupe, taille - 2 - coupe);
  static const ContextePerso contexte;
  const PrefsLing prefs;
  visuel::DonneesVisuelFormatPlumeralImpl d(contexte, kdt::UniChemin(illustrations), kdt::UniChemin(module));
  for (int no : {0, 1, 2, 3, 5, 10, 31, 50, 100001}) {
    const visuel::IdEcran ecran(static_cast<unsigned>(no), 0);
    double a, b, c, e;
    bool f;
    std::uint8_t n;
    Essaie([&] { d.DonneImageEtiquette(static_cast<std::uint32_t>(no)); });
    Essaie([&] { d.DonnePositionEtiquette(static_cast<std::uint32_t>(no)); });
    Essaie([&] { d.DonneImageEcran(ecran); });
    Essaie([&] { d.DonneFiletsCrochetsEtiquettes(ecran); });
    Essaie([&] { d.DonneFiletsIllustration(ecran); });
    Essaie([&] { d.DonneFiletsLiensEtiquettes(ecran); });
    Essaie([&] { d.DonneFiletsPointsEtiquettes(ecran); });
    Essaie([&] { d.DonnePositionsEtiquettes(ecran); });
    Essaie([&] { d.DonneNbIndicesEcran(static_cast<std::uint32_t>(no)); });
    Essaie([&] { d.DonneNoSousImageTerme(no); });
    Essaie([&] { d.DonneSelectionTerme(no, a, b, c, e, f); });
    Essaie([&] { d.DonneRectSousImage(no, a, b, c, e); });
    Essaie([&] { d.DonneImageVignetteIllusBase64(prefs, no, no % 2 == 0); });
    Essaie([&] { d.DonneCheminsThematiquesPourNo(no, &n, 20); });
    Essaie([&] { d.DonneImageVignetteExplosee(no); });
  }
  return 0;
}
