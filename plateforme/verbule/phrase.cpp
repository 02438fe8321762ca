#include "verbule/phrase.h"

const JetonPhrase& PhraseImpl::Jeton(int n) const {
  static const JetonPhrase kVide;
  return n >= 0 && n < NbJetons() ? jetons_[static_cast<std::size_t>(n)] : kVide;
}

kdt::ChaineN PhraseImpl::DonneTexte(int debut, int fin, bool, bool) const {
  kdt::ChaineN texte("");
  for (int n = debut < 0 ? 0 : debut; n < fin && n < NbJetons(); ++n) {
    texte += Jeton(n).texte;
    if (n + 1 < fin && Jeton(n).nbBlancsApres > 0) texte.AjouteFin(u' ');
  }
  return texte;
}

bool PhraseImpl::EstUnSegmentFormate(int, int, unsigned, bool) const { return false; }
