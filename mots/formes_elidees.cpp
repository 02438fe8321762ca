/*
 * Stateless helpers that respell a word form or pick a pronoun's text, working on by-value copies
 * so that the caller's string stays as it was.
 */
#include "mots/formes_elidees.h"

kdt::ChaineN FormeElidee(kdt::ChaineN t) {
  if (t.Longueur() < 2 || kdt::UniCaractere::EstApostrophe(t[t.Longueur() - 1])) return t;
  const char16_t fin = kdt::UniCaractere::Minuscule(t[t.Longueur() - 1]);
  // Other endings keep their letter: only the apostrophe is added to them.
  if (fin == u'e' || fin == u'a' || fin == u'i') t.EnleveFin(1);
  return t.AjouteFin(u'\u2019');
}

const char* TexteIl(std::uint8_t genre, std::uint8_t nombre) {
  const bool feminin = genre == 2, pluriel = nombre == 2;
  if (feminin) return pluriel ? "elles" : "elle";
  return pluriel ? "ils" : "il";
}

kdt::ChaineN SansTraitDUnionAjoute(kdt::ChaineN forme, const kdt::ChaineN& tape) {
  if (forme.Longueur() > 1 && forme[0] == u'-' && (tape.EstVide() || tape[0] != u'-')) forme.EnleveDebut(1);
  return forme;
}
