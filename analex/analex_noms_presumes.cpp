// Presumed proper nouns of the look-up pass: underscore words, neighbours
// that rule a presumed noun out, the shorter candidate of a long one.
#include <string_view>

#include "analex/analex.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

bool EstPonctuation(char16_t c) {
  if (c < 0x80) return c != u'_' && ((c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') || (c >= u'[' && c <= u'`') ||
                                     (c >= u'{' && c <= u'~'));
  return std::u16string_view(u"¡«·»¿").find(c) != std::u16string_view::npos || (c >= 0x2010 && c <= 0x2027) ||
         (c >= 0x2030 && c <= 0x205E) || (c >= 0x3000 && c <= 0x303F);
}

bool EstTiret(char16_t c) { return c == u'-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212; }

}  // namespace

void Analex::PresumeNomAvecSouligne(int p) {
  if (!phrase_) return;
  const std::size_t debut = static_cast<std::size_t>(DonneDebutJetonDansTexte(p));
  const std::size_t limite = std::min<std::size_t>(static_cast<std::size_t>(finTexteSegment_), texteSegment_.Longueur());
  int soulignes = 0, chiffres = 0, lettres = 0;
  bool soulignePremier = false;
  std::size_t i = debut;
  for (; i < limite; ++i) {
    const char16_t c = texteSegment_[i];
    if (kdt::UniCaractere::EstApostrophe(c) && i > debut && i + 1 < limite &&
        kdt::UniCaractere::EstLettre(texteSegment_[i - 1]) && kdt::UniCaractere::EstLettre(texteSegment_[i + 1]))
      continue;
    if (kdt::UniCaractere::EstBlanc(c) || EstPonctuation(c)) break;
    if (c == u'_') {
      soulignePremier = soulignePremier || i == debut;
      ++soulignes;
    }
    chiffres += kdt::UniCaractere::EstChiffre(c);
    lettres += kdt::UniCaractere::EstLettre(c);
  }
  if (lettres == 0 || chiffres != 0 || !(soulignes >= 2 || (soulignes == 1 && !soulignePremier))) return;
  const int L = static_cast<int>(i - debut);
  CreeLecturePresumee(texteSegment_.SousChaine(debut, static_cast<std::size_t>(L)), p,
                      DonnePositionJetonPourTexte(p, L), 68, 128, false, true);
}

bool Analex::VoisinExclutNomPresume(int p) const {
  const int k1 = std::min(DonneJetonSuivantNonVide(p), finSegment_);
  if (k1 < finSegment_) {
    for (Mot* m : LecturesParFin(k1)) {
      if (!m->EstNonElimine() || EstRetenuePourRelance(m) || !m->EstCategorie(68)) continue;
      bool attache = false;
      for (Mot* d : LecturesParDebut(k1)) attache = attache || (Actif(d, true) && d->EstDrapeauMorpho4());
      if (!attache) return true;
      break;
    }
    const int k2 = DonneJetonSuivantNonVide(k1);
    if (k2 < finSegment_)
      for (Mot* m : LecturesParDebut(k2))
        if (Actif(m, false) && m->EstDrapeauMorpho2()) return true;
  }
  return false;
}

void Analex::PresumeNomPlusCourt(const kdt::ChaineN& texte, int L, int p, int limite) {
  const std::size_t n = static_cast<std::size_t>(L);
  if (n < static_cast<std::size_t>(limite) && n < texte.Longueur()) {
    const char16_t apres = texte[n];
    if (EstPonctuation(apres)) return;
    if (kdt::UniCaractere::EstBlanc(apres) && n + 1 < static_cast<std::size_t>(limite) && n + 1 < texte.Longueur() &&
        !kdt::UniCaractere::EstLettre(texte[n + 1]))
      return;
  }
  int coupe = 0;
  for (int i = L - 1; i >= 1 && coupe == 0; --i) {
    const char16_t c = texte[static_cast<std::size_t>(i)];
    if (kdt::UniCaractere::EstApostrophe(c)) return;
    if (c == u'-') {
      const std::size_t premier = texte.U16().find(u'-');
      coupe = premier < static_cast<std::size_t>(i) ? static_cast<int>(premier) : i;
    } else if (kdt::UniCaractere::EstBlanc(c) || c == u'.' || EstTiret(c)) {
      coupe = i;
    }
  }
  if (coupe > 0)
    CreeLecturePresumee(texte.SousChaine(0, static_cast<std::size_t>(coupe)), p, DonnePositionJetonPourTexte(p, coupe),
                        68, 102, false, true);
}
