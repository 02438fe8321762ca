// Adverb and negation word predicates.
#include "mots/predicats_adverbes_negation.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"

bool EstTrait1009(Mot* m) { return m->ATrait(1009); }

bool EstMotPlusAdvComparOuMoinsAdvCompar(Mot* m) {
  return m->EstMotFixe(MotFixePlusAdvCompar) || m->EstMotFixe(MotFixeMoinsAdvCompar);
}
bool EstMotPeutEtre(Mot* m) { return m->EstMotFixe(MotFixePeutEtre); }
bool EstMotFortAdv(Mot* m) { return m->EstMotFixe(MotFixeFortAdv); }
bool EstMotVite(Mot* m) { return m->EstMotFixe(MotFixeVite); }
bool EstMotPresOuAutour(Mot* m) { return m->EstMotFixe(MotFixePresAdv) || m->EstMotFixe(MotFixeAutour); }
bool EstMotNonAdv(Mot* m) { return m->EstMotFixe(MotFixeNonAdv); }
bool EstMotPasAdvNeg(Mot* m) { return m->EstMotFixe(MotFixePasAdvNeg); }
bool EstMotTrop(Mot* m) { return m->EstMotFixe(MotFixeTrop); }
bool EstMotTropOuAssez(Mot* m) { return m->EstMotFixe(MotFixeTrop) || m->EstMotFixe(MotFixeAssez); }
bool EstCategAdverbe35EtTrait1016(Mot* m) { return m->EstCategorie(35) && m->ATrait(1016); }
bool EstAdverbeIntensifSuiviDeQuantifieur(Mot* m) {
  if (!m->ATrait(1039)) return false;
  PredicatMot quantifieur = nullptr;
  if (m->ATrait(1029))
    quantifieur = EstCategDeterminant55EtTrait1083SuiviDeDe;
  else if (m->EstMotFixe(MotFixeTres) || m->EstMotFixe(MotFixeTrop))
    quantifieur = EstCategDeterminant55EtTrait1084SuiviDeDe;
  else if (m->EstMotFixe(MotFixeBeaucoupAdv))
    quantifieur = EstCategDeterminant55EtTrait1087SuiviDeDe;
  else if (m->EstMotFixe(MotFixeFortAdv))
    quantifieur = EstCategDeterminant55EtTrait1088SuiviDeDe;
  else if (m->EstMotFixe(MotFixeBienAdv))
    quantifieur = EstCategDeterminant55EtTrait1086SuiviDeDe;
  return quantifieur && m->TrouveMotADroite(quantifieur, false, true);
}
bool EstCategAdverbeNonPlus(Mot* m) { return m->EstCategorie(30); }
bool EstCategAdverbeTout(Mot* m) { return m->EstCategorie(42); }
bool EstAdverbeTrait374(Mot* m) { return m->EstCategorie(35) && m->ATrait(374); }
bool EstAdverbeSansTrait1046(Mot* m) { return (m->EstCategorie(35) || m->EstCategorie(38)) && !m->ATrait(1046); }
bool EstMotPeuOuAdverbeSansTrait1046(Mot* m) {
  return m->EstMotFixe(403) || ((m->EstCategorie(35) || m->EstCategorie(38)) && (!m->ATrait(1046) || m->ATrait(1022)));
}
bool EstAdverbeOuPronomDemonstratif120(Mot* m) { return m->EstCategorie(35) || m->EstCategorie(120); }
bool EstAdverbeNegatifOuAuxiliaireOrigine10Ou11(Mot* m) {
  return m->EstCategorie(21) || (m->EstCategorie(206) && m->EstOrigine10Ou11());
}
bool EstAdverbeComparatifOuNegatifSansVoisinCompatible(Mot* m) {
  return (m->EstCategorie(35) || m->EstCategorie(36) || m->EstCategorie(21)) && !m->EstFormeCompatibleVoisine();
}
bool EstAdverbeOuComparatifProbable(Mot* m) {
  return (m->EstCategorie(35) || m->EstCategorie(36)) && EstLectureProbable(m);
}
bool EstAdverbeTrait1053Ou1010Ou1036Probable(Mot* m) {
  return m->EstCategorie(35) && (m->ATrait(1053) || m->ATrait(1010) || m->ATrait(1036)) && EstLectureProbable(m);
}
bool EstMotCeFaisant(Mot* m) { return m->EstMotFixe(309); }
bool EstMotCiApres(Mot* m) { return m->EstMotFixe(312); }
bool EstMotMoinsAdvCompar(Mot* m) { return m->EstMotFixe(382); }
bool EstMotDavantage(Mot* m) { return m->EstMotFixe(323); }
bool EstMotDeLAvant(Mot* m) { return m->EstMotFixe(266); }
bool EstMotDePlus(Mot* m) { return m->EstMotFixe(328); }
bool EstMotDeSuite(Mot* m) { return m->EstMotFixe(329); }
bool EstMotEnEffet(Mot* m) { return m->EstMotFixe(342); }
bool EstMotEstCeQue(Mot* m) { return m->EstMotFixe(353); }
bool EstMotQueAdvExclam(Mot* m) { return m->EstMotFixe(264); }
bool EstMotAlorsBienOuEncore(Mot* m) { return m->EstMotFixe(289) || m->EstMotFixe(305) || m->EstMotFixe(345); }
bool EstMotJusteAdv(Mot* m) { return m->EstMotFixe(369); }
bool EstMotLaOuCa(Mot* m) { return m->EstMotFixe(370) || m->EstMotFixe(1495); }
bool EstMotLaDrapeauMorpho4(Mot* m) { return m->EstMotFixe(370) && m->EstDrapeauMorpho4(); }
bool EstMotAdverbeMal(Mot* m) { return m->EstMotFixe(375); }
bool EstMotMemeAdv(Mot* m) { return m->EstMotFixe(378); }
bool EstMotMineDeRien(Mot* m) { return m->EstMotFixe(381); }
bool EstMotPlusAdvNeg(Mot* m) { return m->EstMotFixe(272); }
bool EstMotOuiAdv(Mot* m) { return m->EstMotFixe(393); }
bool EstMotOuiOuNon(Mot* m) { return m->EstMotFixe(393) || m->EstMotFixe(387); }
bool EstMotBonHautOuVite(Mot* m) { return m->EstMotFixe(307) || m->EstMotFixe(361) || m->EstMotFixe(442); }
bool EstMotQuelquePart(Mot* m) { return m->EstMotFixe(608); }
bool EstMotTant(Mot* m) { return m->EstMotFixe(429); }
bool EstMotTellement(Mot* m) { return m->EstMotFixe(431); }
