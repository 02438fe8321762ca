#include "detections/utilitaires_lexicaux.h"

namespace {
const kdt::ChaineN& Elide() {
  static const kdt::ChaineN s(u"s\u2019");
  return s;
}
const kdt::ChaineN& Se() {
  static const kdt::ChaineN s(u"se ");
  return s;
}
}  // namespace

kdt::ChaineN DonneInfinitifPronominal(const kdt::ChaineN& verbe) {
  kdt::ChaineN t = verbe;
  if (t.CommencePar(Elide()))
    t.EnleveDebut(2);
  else if (t.CommencePar(Se()))
    t.EnleveDebut(3);
  if (t.CommencePar(kdt::ChaineN(u"auto-")))
    t.EnleveDebut(5);
  else if (t.CommencePar(kdt::ChaineN(u"auto")))
    t.EnleveDebut(4);
  if (!t.EstVide()) t.AjouteDebut(kdt::UniCaractere::EstVoyelleOuH(t[0]) ? Elide() : Se());
  return t;
}

kdt::ChaineN& DonneFormeDeligaturee(const kdt::ChaineN& texte, kdt::ChaineN& sortie) {
  sortie = texte;
  sortie.Deligature();
  return sortie;
}
