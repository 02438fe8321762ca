// Inflected forms of a reading and the list of every form of its word.
#include <algorithm>

#include "kdt/chaine_malgray.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "verbule/recherche_dico.h"

namespace {

// Option of the inflection requests that list every form.
constexpr std::uint32_t kToutesFormes = 2048;

// The participle (mode 64) of a verb reading, else the gender-number form.
kdt::ChaineN FormePour(const Mot& m, std::uint8_t genre, std::uint8_t nombre, std::uint32_t options) {
  return m.DonneFormeFlechie(m.EstCategorie151Ou204A208() ? 64 : 0, 0, 0, genre, nombre, options);
}

// Adds the pieces of `texte` ("a/b" holds two), apostrophes as ’, each once.
void AjoutePieces(std::vector<kdt::ChaineN>& formes, const kdt::ChaineN& texte) {
  std::size_t debut = 0;
  const std::u16string& t = texte.U16();
  while (debut <= t.size()) {
    std::size_t fin = t.find(u'/', debut);
    if (fin == std::u16string::npos) fin = t.size();
    kdt::ChaineN piece(t.substr(debut, fin - debut));
    piece.NormaliseApostrophe();
    if (!piece.EstVide() && std::find(formes.begin(), formes.end(), piece) == formes.end())
      formes.push_back(std::move(piece));
    debut = fin + 1;
  }
}

}  // namespace

kdt::ChaineN Mot::DonneFormeGenreNombre(std::uint8_t genre, std::uint8_t nombre, std::uint32_t options) const {
  if (!AGenre() || genre == 0 || nombre == 0) return kdt::ChaineN();
  return FormePour(*this, genre, nombre, options);
}

kdt::ChaineN Mot::DonneFormeFeminin(std::uint8_t nombre, std::uint32_t options) const {
  if (!AGenre()) return kdt::ChaineN();
  if (EstCategorie151Ou204A208()) return FormePour(*this, 2, 1, options);
  return FormePour(*this, 2, nombre, DonneOptionsGraphie() | options);
}

kdt::ChaineN Mot::DonneFormeMasculinSingulier() const {
  return AGenre() ? FormePour(*this, 1, 1, DonneOptionsGraphie()) : kdt::ChaineN();
}

kdt::ChaineN Mot::DonneFormePluriel() const {
  if (!AGenre() || EstCategorie151Ou204A208()) return kdt::ChaineN();
  return FormePour(*this, DonneGenre(), 2, DonneOptionsGraphie());
}

kdt::ChaineN Mot::DonneFormeSingulier() const {
  if (!AGenre() || EstCategorie151Ou204A208()) return kdt::ChaineN();
  return FormePour(*this, DonneGenre(), 1, DonneOptionsGraphie());
}

namespace {

// The comparison of a reading with its form for `genre` and `nombre`: -1 for
// a conjugated verb or when no form is known, 0 written alike, 1 written
// otherwise.
int CompareFormeAutre(const Mot& m, std::uint8_t genre, std::uint8_t nombre) {
  if (m.EstCategorie151Ou204A208() && !m.EstCategorie(205) && !m.EstCategorie(208)) return -1;
  const kdt::ChaineN autre = FormePour(m, genre, nombre, m.DonneOptionsGraphie());
  if (autre.EstVide()) return -1;
  return kdt::Egal(autre, m.DonneChaine(), kdt::kMalgrayCasse | kdt::kMalgraySeparateurs) ? 0 : 1;
}

}  // namespace

int Mot::CompareAutreNombre() const {
  const std::uint8_t n = DonneNombre();
  if (!ANombre() || (n != 1 && n != 2)) return -1;
  return CompareFormeAutre(*this, DonneGenre(), n == 1 ? 2 : 1);
}

// Test A: a masculine or feminine reading whose form of the other gender is
// written otherwise («grand», «mangée»; not «table», «rapide», nor a
// conjugated verb).
bool Mot::TesteHorsParticipeA() const {
  const std::uint8_t g = DonneGenre();
  if (!AGenre() || (g != 1 && g != 2)) return false;
  return CompareFormeAutre(*this, g == 1 ? 2 : 1, DonneNombre()) == 1;
}

kdt::ChaineN Mot::DonneFormeAutreGenre(std::uint32_t options, bool drapeau) const {
  const std::uint8_t g = DonneGenre();
  if (!AGenre() || (g != 1 && g != 2)) return kdt::ChaineN();
  const std::uint8_t autre = g == 1 ? 2 : 1;
  if (EstCategorie151Ou204A208()) return FormePour(*this, autre, DonneNombre(), 64);
  return FormePour(*this, autre, DonneNombre(), (options | DonneOptionsGraphie()) + (drapeau ? 1 : 0));
}

void Mot::DonneValeursTrait(typTrait code, std::vector<EntreeTraitLie>& sortie) const {
  if (code == kTraitNomDeDeuxGenres && ATrait(code)) sortie.push_back({DonneNoMot(), 2});
}

bool Mot::RefuseVarianteDeGenre(const Mot* c) const {
  return c->ATrait(2028) || c->DonnePourcentage() < 77 || c->DonneGenre() == DonneGenre() || DonneGenre() == 3 ||
         rdico::ChainesEgales(c->DonneChaine(), DonneChaine(), 12) || c->DonneOrigine() == 4 || c->ATrait(4277);
}

void Mot::AjouteFormesGenreNombre(std::vector<kdt::ChaineN>& formes, std::uint8_t genre, std::uint8_t nombre,
                                  std::uint32_t options) const {
  if (!lexie_ || !AGenre() || EstCategorie151Ou204A208()) return;
  // Every spelling of the inflection in the dictionary (beau and bel), in
  // the spelling system the options name, else the lexeme's own.
  const int mode = (options & 64) ? 2 : (options & 4096) ? 1 : 0;
  const auto flexion = static_cast<std::uint16_t>(17 + (nombre == 2 ? 1 : 0) + (genre == 2 ? 2 : 0));
  std::vector<kdt::ChaineN> liste;
  lexie_->DonneGraphiesToutesVariantes(liste, contextePerso_, flexion, mode, false);
  if (liste.empty()) {
    kdt::ChaineN premiere;
    lexie_->DonneGraphiesGenreNombre(contextePerso_, false, genre, nombre, 0, static_cast<std::uint16_t>(options),
                                     premiere, &liste);
  }
  if (liste.empty()) liste.push_back(FormePour(*this, genre, nombre, options & ~kToutesFormes));
  for (const auto& t : liste) AjoutePieces(formes, t);
}

void Mot::AjouteFormesConjuguees(std::vector<kdt::ChaineN>& formes, std::uint8_t modes, std::uint8_t temps,
                                 std::uint8_t personnes, std::uint8_t genre, std::uint8_t nombre,
                                 std::uint32_t options) const {
  if (!EstCategorie151Ou204A208()) return;
  kdt::ChaineN texte;
  if (Conjugue(texte, modes, temps, personnes, genre, nombre, options)) AjoutePieces(formes, texte);
}

void Mot::AjouteToutesFormes(std::vector<kdt::ChaineN>& formes) const {
  if (EstCategorie151Ou204A208()) {
    for (int code = 0; code <= 50; ++code) {
      std::uint8_t m = 0, t = 0, p = 0, n = 0, gp = 0, np = 0;
      DonneBitsFlexion(code, m, t, p, n, gp, np);
      AjouteFormesConjuguees(formes, m, t, p, gp, np ? np : n, kToutesFormes);
    }
    return;
  }
  if (AGenre()) {
    for (std::uint8_t g : {1, 2})
      for (std::uint8_t n : {1, 2}) AjouteFormesGenreNombre(formes, g, n, kToutesFormes);
    return;
  }
  AjoutePieces(formes, DonneFormeCanonique());
}
