// A number apposed to a noun («article 12», «chapitre IV», «RAID-1»): the
// kind of number the spacing check between the two words asks about.
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool Maman::DonneTypeNombreAppose(std::uint8_t* nombre, std::uint8_t* nombre70, bool* accole, int* identifiant) {
  SArbre* x = noeud;
  if (!x || !x->mot) return false;
  SArbre* a = x->DonneDependantDroite(45);
  if (!a && mere && mere->noeud) a = mere->noeud->DonneDependantDroite(45);
  if (!a) {
    a = x->DonneDependantDroite(46);
    if (!a) return false;
    if (x->mot->DonneFin() == a->DonneDebut()) {
      if (accole) *accole = true;
      return true;
    }
  }
  // Head words, not spans: A is usually X's own dependant.
  if (!a->mot || a->mot->DonneDebut() != x->mot->DonneFin()) return false;
  if (ACategorieDeMot(a, 69) || ACategorieDeMot(a, 100) || ACategorieDeMot(a, 89)) {
    if (nombre) *nombre = 1;
    return true;
  }
  if (ACategorieDeMot(a, 70)) {
    // A lower-case «cd», «mix» after a word is part of a name, not a numeral.
    const kdt::ChaineN& t = a->mot->DonneChaineTexte();
    if (!t.EstVide() && kdt::UniCaractere::EstMinuscule(t[0])) return false;
    if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneInfoFlexion(1674); }, nullptr)) return false;
    if (nombre70) *nombre70 = 1;
    return true;
  }
  if (ACategorieDeMot(a, 84)) {
    for (char16_t c = u'0'; c <= u'9'; ++c) {
      if (a->mot->FormeCanoniqueContientCar(c)) {
        if (identifiant) *identifiant = 1;
        return true;
      }
    }
  }
  return false;
}
