// Position accessors of the reading lists and the single-word mode filters
// of fresh readings.
#include <algorithm>

#include "analex/analex.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"
#include "verbule/phrase.h"
#include "verbule/code_casse.h"
#include "verbule/recherche_dico.h"

// Counts positions, not readings: three readings starting at the same token add 1. Position n
// itself is excluded.
int Analex::CompteJetonsAvecLectures(int n) const {
  int compte = 0;
  for (int p = debutSegment_; p < n; ++p)
    if (!LecturesParDebut(p).empty()) ++compte;
  return compte;
}

// The view points into the phrase's own text and must not outlive it. An offset past the end gives
// an empty view, where substr would throw.
std::u16string_view Analex::DonneTexteOrigAPosition(int i) const {
  if (!phrase_) return {};
  const std::u16string_view texte = phrase_->DonneTexteOrig().Vue();
  const auto debut = static_cast<std::size_t>(std::max(phrase_->DebutJetonDansTexteOrigAnalyse(i), 0));
  return debut < texte.size() ? texte.substr(debut) : std::u16string_view();
}

// Remembers where the last digit and the last letter of the text are, so asking whether one occurs
// from a token on takes a single comparison. In «ab12 c» they are at 3 and 5: a token starting at
// 5 has a letter ahead but no digit. The value -1 means none, and is below every start. Needs a
// phrase, which the callers test first.
const Analex::DerniersSignesTexteOrig& Analex::DerniersSignes() const {
  DerniersSignesTexteOrig& d = derniersSignes_;
  const std::u16string_view texte = phrase_->DonneTexteOrig().Vue();
  // The result is reused while the phrase, the buffer and the length are the same; otherwise one
  // backward pass finds both signs and stops as soon as it has them.
  if (d.phrase == phrase_ && d.donnees == texte.data() && d.longueur == texte.size()) return d;
  d = {phrase_, texte.data(), texte.size(), -1, -1};
  for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(texte.size()) - 1; k >= 0 && (d.chiffre < 0 || d.lettre < 0); --k) {
    const char16_t c = texte[static_cast<std::size_t>(k)];
    if (d.chiffre < 0 && kdt::UniCaractere::EstChiffre(c)) d.chiffre = k;
    if (d.lettre < 0 && kdt::UniCaractere::EstLettre(c)) d.lettre = k;
  }
  return d;
}

std::ptrdiff_t Analex::DebutTexteOrig(int i) const { return std::max(phrase_->DebutJetonDansTexteOrigAnalyse(i), 0); }

bool Analex::ChiffreDansTexteOrigDepuis(int i) const { return phrase_ && DebutTexteOrig(i) <= DerniersSignes().chiffre; }

bool Analex::LettreDansTexteOrigDepuis(int i) const { return phrase_ && DebutTexteOrig(i) <= DerniersSignes().lettre; }

std::u16string_view Analex::DonneTexteOrigDuJeton(int i) const {
  return DonneTexteOrigAPosition(i).substr(0, static_cast<std::size_t>(std::max(DonneLgJeton(i), 0)));
}

bool Analex::ChiffreDansJeton(int i) const {
  const std::u16string_view v = DonneTexteOrigDuJeton(i);
  return std::any_of(v.begin(), v.end(), kdt::UniCaractere::EstChiffre);
}

std::uint8_t Analex::DonneCasseChaine(const kdt::ChaineN& texte) {
  return rdico::CodeCasseChaine(texte);
}

// True means that the reading is to be dropped. The filter acts only in state 1 with analysis
// types 1 to 6; elsewhere it lets everything through.
bool Analex::RejetteEnModeMot1(const Mot* m) const {
  if (etat_ != 1 || typeAnalyse_ < 1 || typeAnalyse_ > 6) return false;
  const std::uint16_t c = m->DonneCategorie();
  if (c == 133 && m->DonneGenreMorpho() == 2 && m->DonneNombreMorpho() == 1) return true;
  if (c == 38 || m->ATrait(1218)) return true;
  // A word of no usage list, or a coarse word the user hides.
  if (m->EstFormeDicoOrdinaire() || (CensureDemandee() && m->EstFormeDicoDrapeau6())) return true;
  return m->ATrait(3167) && !EstRegionQuebecCanada(contexte_);
}
