/*
 * Reads proverb themes from a tab-separated file, one per line: number, name, then words split on
 * blanks. The searches then work on the loaded list alone, ignoring case and accents, and return
 * copies.
 */
#include "verbule/themes_proverbes.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "kdt/chaine_malgray.h"
#include "kdt/exceptions.h"

namespace {
constexpr unsigned kSansCasseNiAccents = kdt::kMalgrayAccents | kdt::kMalgrayCasse;
}

const char* NomDicoProverbe(int langue) { return langue == 1 ? "DicoFR.ThemesProverbes.txt" : "ThemesProverbes.txt"; }

DonneesThemesProverbes::DonneesThemesProverbes(const kdt::UniChemin& chemin) {
  std::ifstream fichier(chemin.Texte());
  // A file that cannot be opened simply gives no themes, whereas a malformed line raises an
  // exception.
  if (!fichier) return;
  std::string ligne;
  // Empty lines are counted too, so the number in an error message matches the file.
  for (std::size_t n = 1; std::getline(fichier, ligne); ++n) {
    if (ligne.empty()) continue;
    std::istringstream champs(ligne);
    std::string numero, nom, mots;
    std::getline(champs, numero, '\t');
    std::getline(champs, nom, '\t');
    std::getline(champs, mots);
    Theme t;
    try {
      const unsigned long v = std::stoul(numero);
      // Thrown inside the try so that a number such as 65536, a missing name and std::stoul's own
      // failures all end in the same exception, with path and line.
      if (v > 0xFFFF || nom.empty()) throw std::out_of_range(numero);
      t.ID = static_cast<std::uint16_t>(v);
    } catch (const std::exception&) {
      throw kdt::exceptions::Exception(kdt::ChaineN(chemin.Texte()),
                                       kdt::ChaineN("ligne " + std::to_string(n) + " mal formée"));
    }
    t.Nom = kdt::ChaineN(nom);
    std::istringstream liste(mots);
    for (std::string m; liste >> m;) t.Mots.emplace_back(m);
    themes_.push_back(std::move(t));
  }
}

std::vector<DonneesThemesProverbes::Theme> DonneesThemesProverbes::DonneThemes(const kdt::ChaineN& texte) const {
  std::vector<Theme> r;
  // A theme is added once even if its name and several words match; results keep the file's order.
  for (const Theme& t : themes_)
    if (kdt::Egal(t.Nom, texte, kSansCasseNiAccents) ||
        std::any_of(t.Mots.begin(), t.Mots.end(),
                    [&](const kdt::ChaineN& m) { return kdt::Egal(m, texte, kSansCasseNiAccents); }))
      r.push_back(t);
  return r;
}

std::vector<kdt::ChaineN> DonneesThemesProverbes::DonnePropositionsThemes(const kdt::ChaineN& debut) const {
  std::vector<kdt::ChaineN> r;
  for (const Theme& t : themes_)
    if (t.Nom.Longueur() >= debut.Longueur() &&
        kdt::Egal(t.Nom.SousChaine(0, debut.Longueur()), debut, kSansCasseNiAccents))
      r.push_back(t.Nom);
  // Sorting uses the plain order of ChaineN, not the loose comparison above; a name shared by two
  // themes appears twice.
  std::sort(r.begin(), r.end());
  return r;
}
