// A syllable typed twice inside a word the look-up read only as an unknown
// piece («papapa»): the word without the doubled syllable («papa») is
// looked up and proposed as its spelling.
#include <algorithm>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

bool EstConsonne(char16_t c) { return kdt::UniCaractere::EstLettre(c) && !ClassesCar::EstVoyelle(c); }

// The form without the first consonant-vowel pair that the same consonant
// follows («papapa» → «papa»), written in `sortie`; empty when there is none.
const kdt::ChaineN& SansSyllabeRedoublee(const kdt::ChaineN& forme, kdt::TexteEmprunte& sortie) {
  const std::size_t n = forme.Longueur();
  const std::u16string_view v = forme.Vue();
  for (std::size_t k = 1; k + 1 < n - 1; ++k)
    if (ClassesCar::EstVoyelle(forme[k]) && EstConsonne(forme[k - 1]) && forme[k + 1] == forme[k - 1])
      return sortie.Joins(v.substr(0, k - 1), v.substr(k + 1));
  return sortie.Joins({}, {});
}

}  // namespace

void Analex::VerifieMotsSepares() {
  kdt::ListePretee<Mot*> listeCollectees;
  ListeMots& collectees = *listeCollectees;
  for (int p = debutSegment_; p < finSegment_ && DansTables(p); ++p)
    for (Mot* m : LecturesParDebut(p))
      if (m->EstNonElimine() && !m->EstCategorie(68) && m->EstDrapeau8() &&
          std::find(collectees.begin(), collectees.end(), m) == collectees.end())
        collectees.push_back(m);
  for (Mot* m : collectees) {
    if (m->DonneChaine().Longueur() <= 4) continue;
    kdt::TexteEmprunte texteSans;  // a kept buffer
    const kdt::ChaineN& texte = SansSyllabeRedoublee(m->DonneChaine(), texteSans);
    if (texte.EstVide()) continue;
    kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
    ListeMots& trouvees = *listeTrouvees;
    CreeMotsPourChaine(trouvees, texte, false, false, false, true, 9, false, 0);
    for (Mot* r : trouvees) {
      r->RemplaceChaines(m->DonneDebut(), m->DonneFin());
      if (r->EstCite(false)) {
        delete r;
        continue;
      }
      if (!ValideNouveauMot(r)) continue;
      MetsBlancsApresDernierJeton(r);
      r->MetsDrapeau25(true);
      AjouteDetectionLexicale(*r, kOrthoGeneral);
    }
  }
}
