#include "analyse/sequences_predicats.h"

#include "kdt/a_ecrire.h"
#include "mots/mot.h"

bool EstMotAutre(Mot* m) { return m->EstMotFixe(32); }
bool EstMotTerme(Mot* m) { return m->EstMotFixe(1314); }
bool EstPronomJe(Mot* m) { return m->EstMotFixe(1409); }
bool EstPronomTu(Mot* m) { return m->EstMotFixe(1414); }

bool EstCommencantParVoyelle(Mot* m) { return m->CommenceParVoyelle(); }
bool EstMotUnSingulier(Mot* m) { return m->EstMotFixe(511) && m->DonneNombre() == 1; }
bool EstVerbeTrait2658(Mot* m) { return m->DonneCategorie() == 151 && m->ATrait(2658); }
bool EstNomOuNomPropreAvantSymbole(Mot* m) {
  const PredicatMot nom = [](Mot* x) { return x->EstCategorie(45, false); };
  const PredicatMot nomPropre = [](Mot* x) { return x->EstCategorie(68, false); };
  auto apresSymbole = [m](PredicatMot p) {
    const Mot* s = m->TrouveMotADroite(EstSymboleTypographique, false, true);
    return s && s->TrouveMotADroite(p, false, true);
  };
  if (m->EstCategorie(45, false)) {
    const Mot* n = m->TrouveMotADroite(nom, false, true);
    return (n && n->EstDrapeauMorpho4()) || apresSymbole(nom);
  }
  return m->EstCategorie(68, false) && apresSymbole(nomPropre);
}

bool EstCooccurrentDeDifferend(Mot*) {
  // The dictionary has no word relations yet.
  VERBULE_A_ECRIRE(EstCooccurrentDeDifferend);
  return false;
}

bool EstNomOuAdverbeComparatif(Mot* m) {
  return EstNomProbable(m) || EstMotEtreV(m) || EstCategAdverbeComparatif36(m) ||
         EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022(m) || m->EstCategorie(37, false) || EstCategConjonctionParmi8(m);
}

bool EstDesPourDepuis(Mot* m) { return m->EstMotFixe(1442) || m->EstMotFixe(1466) || m->EstMotFixe(1440); }
bool EstEnOuVirgule(Mot* m) { return EstMotEnPrep(m) || EstCategPronomPersonnelEn(m) || EstCategVirgule(m); }

bool EstGuillemetTrait1332ApresY(Mot* m) {
  return m->EstCategorie(176, false) && m->ATrait(1332) && m->TrouveMotAGauche(EstCategPronomPersonnelY, false, true);
}

bool EstTuElideSuiviDIl(Mot*) {
  VERBULE_A_ECRIRE(EstTuElideSuiviDIl);
  return false;
}

bool EstDeterminantVariableApresAvoir(Mot*) {
  VERBULE_A_ECRIRE(EstDeterminantVariableApresAvoir);
  return false;
}

bool EstContexteAvoirParticipe(Mot* m) {
  if (EstTuElideSuiviDIl(m)) return true;
  if (m->EstCategorie(205, false) && m->DonneChaine() == kdt::ChaineN("écrit") &&
      m->TrouveMotADroite(EstCategDeuxPoints, false, true))
    return true;
  return EstDeterminantVariableApresAvoir(m);
}

bool EstContexteVerbeAvoir(Mot* m) {
  if (m->EstMotFixe(1569)) {
    const bool indPres3Sg = (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1 &&
                            m->DonnePersonnes() == 4;
    if (!indPres3Sg || m->EstOrigineEntre1Et5(false)) return true;
  }
  if (const Mot* t = m->TrouveMotADroite(EstMotTropOuAssez, false, true))
    if (t->TrouveMotADroite(EstParticipe205OuAuxiliaire207Classe1SaufOrigine1A6, false, true)) return true;
  return m->TrouveMotAGauche(EstCategPronomPersonnelY, false, true) ||
         m->TrouveMotAGauche(EstGuillemetTrait1332ApresY, false, false) ||
         m->TrouveMotADroite(EstContexteAvoirParticipe, false, true);
}

bool EstCeElide(Mot* m) { return m->EstMotFixe(1393) && m->EstDrapeauMorpho2(); }
bool EstSiElide(Mot* m) { return m->EstCategorie(171, false) && m->EstDrapeauMorpho2(); }
bool EstVerbeAdjectifOuNom(Mot* m) {
  return EstVerbe(m) || EstParticipePasseOuAdjectifProbable(m) || m->EstCategorie(45, false);
}
bool EstEtreInd3Pl(Mot* m) {
  return EstMotEtreV(m) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) && (m->DonnePersonnes() & 4) &&
         m->DonneNombre() == 2;
}
bool EstDeterminantTrait1066NonElide(Mot* m) {
  return m->EstCategorie(53, false) && m->ATrait(1066) && !m->EstDrapeauMorpho4();
}
bool EstMotGracePreposition(Mot* m) { return m->EstMotFixe(586); }
bool EstPourDepuisPendant(Mot* m) {
  return m->EstMotFixe(1466) || m->EstMotFixe(1440) || (m->EstMotFixe(1176) && m->DonneNombre() == 1) ||
         (m->EstMotFixe(177) && m->DonneGenre() == 1 && m->DonneNombre() == 1);
}
