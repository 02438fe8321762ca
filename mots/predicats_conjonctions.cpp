// Conjunction word predicates.
#include "mots/predicats_conjonctions.h"

#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool EstCategConjonctionParmi8(Mot* m) {
  for (typCateg c : {157, 164, 168, 167, 155, 165, 166, 172})
    if (m->EstCategorie(c)) return true;
  return false;
}

bool EstCategConjonctionDeCoordination166(Mot* m) { return m->EstCategorie(166); }
bool EstCategConjonctionDeCoordination167(Mot* m) { return m->EstCategorie(167); }
bool EstMotDoncConj(Mot* m) { return m->EstMotFixe(MotFixeDoncConj); }

bool EstCategConjonctionDeCoordination157Ou167(Mot* m) { return m->EstCategorie(157) || m->EstCategorie(167); }
bool EstCategDansEnsemble157(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 157 || c == 164 || c == 167;
}
bool EstConjonction(Mot* m) { return EstCategorieConjonction(m->DonneCategorie()); }
bool EstCategConjonctionDeCoordination157(Mot* m) { return m->EstCategorie(157); }
bool EstCategConjonctionDeSubordinationComme(Mot* m) { return m->EstCategorie(154); }
bool EstCategConjonctionDeCoordinationNi(Mot* m) { return m->EstCategorie(168); }
bool EstCategConjonctionDeSubordinationSi(Mot* m) { return m->EstCategorie(171); }
bool EstCategConjonctionSoit(Mot* m) { return m->EstCategorie(173); }
bool EstCategConjonction157Ou167Ou172(Mot* m) {
  return m->EstCategorie(157) || m->EstCategorie(167) || m->EstCategorie(172);
}
bool EstConjonction157Ou167EnDebutDePhrase(Mot* m) {
  return (m->EstCategorie(157) || m->EstCategorie(167)) && m->EstEnDebutDePhrase(false);
}
bool EstConjonction157OuVirgule(Mot* m) { return m->EstCategorie(157) || m->EstCategorie(184); }
bool EstConjonctionQueOuCoordination(Mot* m) {
  return m->EstCategorie(170) || m->EstCategorie(157) || m->EstCategorie(164) || m->EstCategorie(168);
}
bool EstCategPronomRelatifQueOuConjonctionDeSubordinationQue(Mot* m) {
  return m->EstCategorie(126) || m->EstCategorie(170);
}
bool EstCategConjonctionOuOuSuffixe(Mot* m) { return m->DonneCategorie() == 164 || m->DonneCategorie() == 3; }
bool EstCateg75Ou171OuTrait345(Mot* m) {
  return m->DonneCategorie() == 75 || m->DonneCategorie() == 171 || m->ATrait(345);
}
bool EstTrait1421(Mot* m) { return m->ATrait(1421); }
bool EstMotEtc(Mot* m) { return m->EstMotFixe(468); }
bool EstMotOuConjOrigine0(Mot* m) { return m->DonneOrigine() == 0 && m->EstMotFixe(474); }
bool EstMotPlusConj(Mot* m) { return m->EstMotFixe(476); }
bool EstMotQuandConj479(Mot* m) { return m->EstMotFixe(479); }
