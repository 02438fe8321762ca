/*
 * Searches the stored alerts by lower-casing both sides and comparing them. EstSurMot decides
 * which of the two searches an alert serves: text triggers are located as substrings with their
 * word boundaries checked, while word triggers must equal the whole lemma. Both searches scan the
 * list in the order Ajoute filled it.
 */
#include "verbule/alertes_perso.h"

#include <algorithm>

namespace {

bool EstDeMot(char16_t c) { return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c); }

kdt::ChaineN EnMinuscules(const kdt::ChaineN& texte) {
  kdt::ChaineN c = texte;
  c.Minusculise();
  return c;
}

}  // namespace

void AlertesPerso::Ajoute(std::shared_ptr<AlertePerso> alerte) {
  if (alerte) alertes_.push_back(std::move(alerte));
}

std::vector<AlertesPerso::ResRecherche> AlertesPerso::DonneAlertesPourTexte(const kdt::ChaineN& texte, int langue,
                                                                            int sorte) const {
  std::vector<ResRecherche> resultats;
  if (langue != 1 || alertes_.empty() || texte.EstVide()) return resultats;
  const kdt::ChaineN minuscules = EnMinuscules(texte);
  for (const auto& a : alertes_) {
    if (a->EstSurMot() || a->DonneDeclencheurTexte().EstVide()) continue;
    if (sorte != 0 && a->DonneSorte() != sorte) continue;
    const kdt::ChaineN cherche = EnMinuscules(a->DonneDeclencheurTexte());
    const std::size_t n = cherche.Longueur();
    // The next search starts one character on, so occurrences may overlap: «--» in «---» gives
    // positions 0 and 1.
    for (long p = minuscules.Trouve(cherche); p >= 0; p = minuscules.Trouve(cherche, static_cast<std::size_t>(p) + 1)) {
      const std::size_t q = static_cast<std::size_t>(p);
      // A trigger that starts or ends with a letter does not match inside a word.
      if (q > 0 && EstDeMot(cherche[0]) && EstDeMot(minuscules[q - 1])) continue;
      // The length test comes first because a match at the very end has no next character; «art»
      // at 0 in «arts» is refused for the «s» after it.
      if (q + n < minuscules.Longueur() && EstDeMot(cherche[n - 1]) && EstDeMot(minuscules[q + n])) continue;
      resultats.push_back({a, static_cast<int>(p), static_cast<int>(n), a->DonneSuggestion()});
    }
  }
  // Matches come grouped by alert; the stable sort keeps the adding order among those at the same
  // position.
  std::stable_sort(resultats.begin(), resultats.end(),
                   [](const ResRecherche& x, const ResRecherche& y) { return x.position < y.position; });
  return resultats;
}

std::vector<std::shared_ptr<AlertePerso>> AlertesPerso::DonneAlertesPourMot(const kdt::ChaineN& lemme) const {
  std::vector<std::shared_ptr<AlertePerso>> resultats;
  if (alertes_.empty() || lemme.EstVide()) return resultats;
  const kdt::ChaineN cherche = EnMinuscules(lemme);
  for (const auto& a : alertes_)
    if (a->EstSurMot() && EnMinuscules(a->DonneDeclencheurTexte()) == cherche) resultats.push_back(a);
  return resultats;
}
