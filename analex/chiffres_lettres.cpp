// Tokens set apart by their style (a superscript digit, a letter in another
// font): alone, a digit run or a single letter reads as a symbol; glued to
// the words around it, the whole is looked up as one word.
#include <algorithm>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/operations_analex.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// An empty string answers false, so a zero-length piece passes neither the letter nor the digit
// test.
bool EstFaitDe(const kdt::ChaineN& t, bool (*classe)(char16_t)) {
  if (t.EstVide()) return false;
  for (char16_t c : t.U16())
    if (!classe(c)) return false;
  return true;
}

bool EstBarreOuTiret(const kdt::ChaineN& t) { return t.Longueur() == 1 && (t[0] == u'/' || EstTiretOuTDU(t[0])); }

}  // namespace

// Reads the token at p from the original text, cut to the token's length, and leaves sortie empty
// to tell the caller to stop. An all-letter piece is kept, a digit run only if reference is all
// letters (for «er», «1» is kept; for «2», «3» is not), and a piece mixing both is refused.
void Analex::PieceCollee(kdt::ChaineN& sortie, int p, const kdt::ChaineN& reference) const {
  const std::u16string_view v = DonneTexteOrigAPosition(p).substr(0, static_cast<std::size_t>(DonneLgJeton(p)));
  const kdt::ChaineN x(v.data(), v.size());
  if (EstFaitDe(x, kdt::UniCaractere::EstLettre))
    sortie = x;
  else if (EstFaitDe(x, kdt::UniCaractere::EstChiffre))
    sortie = EstFaitDe(reference, kdt::UniCaractere::EstLettre) || EstBarreOuTiret(x) ? x : kdt::ChaineN();
  else
    sortie = EstBarreOuTiret(x) ? x : kdt::ChaineN();
}

void Analex::TraiteChiffresEtLettres() {
  if (!phrase_) return;
  for (int j = debutPlage_; j < finPlage_ && DansTables(j); ++j) {
    // Only a reading of style 2 or 3 starts the work: no copy without one.
    const ListeMots& ici = LecturesParDebut(j);
    if (std::none_of(ici.begin(), ici.end(), [](const Mot* m) {
          return m->DonneCategorie() != 197 && (m->AAttributStyle2() || m->AAttributStyle3());
        }))
      continue;
    bool symboleCree = false;
    // Readings can be added at j inside the loop, so it walks a copy of the list.
    const CopieLectures lectures(ici);
    for (Mot* m : lectures) {
      if (m->DonneCategorie() == 197 || !m->EstNonElimine()) continue;
      // Once the symbol reading exists, the live readings left at j are put in state 1 too, unless
      // they are of category 197.
      if (symboleCree) {
        m->MetsEtat(1);
        continue;
      }
      const bool style2 = m->AAttributStyle2();
      if (!style2 && !m->AAttributStyle3()) continue;
      const FonctionMot memeStyle = [style2](Mot* v) { return style2 ? v->AAttributStyle2() : v->AAttributStyle3(); };
      const kdt::ChaineN& forme = m->DonneChaine();
      // A lone «2» or «e» passes here; «er» does not and goes on to the gluing below.
      if (!m->TrouveMotAGaucheSelonFonction(memeStyle, false, false) &&
          !m->TrouveMotADroiteSelonFonction(memeStyle, false, false) &&
          (EstFaitDe(forme, kdt::UniCaractere::EstChiffre) ||
           (forme.Longueur() == 1 && kdt::UniCaractere::EstLettre(forme[0])))) {
        m->MetsEtat(1);
        const std::u16string_view v = DonneTexteOrigAPosition(j).substr(0, static_cast<std::size_t>(DonneLgJeton(j)));
        symboleCree = CreeLecturePresumee(kdt::ChaineN(v.data(), v.size()), j, DonneJetonSuivantNonVide(j), 197, 128,
                                          false, false) != nullptr;
        continue;
      }
      // The pieces glued to it on both sides.
      kdt::ChaineN texte = forme, piece;
      int gauche = j;
      // The blanks after token k are tested, so the walk ends at the first space. With «1» right
      // before «er», texte becomes «1er» and gauche moves to the position of «1».
      for (int k = DonneDernierJetonNonVide(j); k >= debutPlage_ && phrase_->DonneNbBlancsOrig(k) == 0;
           k = DonneDernierJetonNonVide(k)) {
        PieceCollee(piece, k, forme);
        if (piece.EstVide()) break;
        texte = piece + texte;
        gauche = k;
        if (k == debutPlage_) break;
      }
      // droite is an exclusive end: the blanks tested are those of k - 1, the token before the
      // candidate.
      int droite = m->DonneFin();
      for (int k = droite; k < finPlage_ && phrase_->DonneNbBlancsOrig(k - 1) == 0; k = DonneJetonSuivantNonVide(k)) {
        PieceCollee(piece, k, forme);
        if (piece.EstVide()) break;
        texte += piece;
        droite = DonneJetonSuivantNonVide(k);
      }
      if (texte.Longueur() <= forme.Longueur()) continue;
      ListeMots trouvees;
      CreeMotsPourChaine(trouvees, texte, false, true, false, false, 9, false, 0);
      for (Mot* r : trouvees) {
        r->RemplaceChaines(gauche, droite);
        // A looked-up reading without trait 459 was never handed over, so it is freed here.
        if (!r->ATrait(459)) {
          delete r;
          continue;
        }
        if (!ValideNouveauMot(r)) continue;
        MetsBlancsApresDernierJeton(r);
        // With gauche 3 and droite 5, readings over 3-4 and 4-5 get state 4, while those over 3-5
        // or 4-6 keep theirs.
        for (int k = gauche; k < droite; ++k)
          for (Mot* s : LecturesParDebut(k))
            if (s != r && s->EstNonElimine() && s->DonneFin() <= droite && !(k == gauche && s->DonneFin() == droite))
              s->MetsEtat(4);
      }
    }
  }
}
