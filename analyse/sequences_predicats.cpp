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
         EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022(m) || m->EstCategorie(37, false) ||
         EstCategConjonctionParmi8(m);
}

bool EstDesPourDepuis(Mot* m) { return m->EstMotFixe(1442) || m->EstMotFixe(1466) || m->EstMotFixe(1440); }
bool EstEnOuVirgule(Mot* m) { return EstMotEnPrep(m) || EstCategPronomPersonnelEn(m) || EstCategVirgule(m); }

bool EstGuillemetTrait1332ApresY(Mot* m) {
  return m->EstCategorie(176, false) && m->ATrait(1332) && m->TrouveMotAGauche(EstCategPronomPersonnelY, false, true);
}

bool EstContexteAvoirParticipe(Mot* m) {
  if (EstPronomDeuxiemeSingulierSuiviIl(m)) return true;
  if (m->EstCategorie(205, false) && m->DonneChaine() == kdt::ChaineN("écrit") &&
      m->TrouveMotADroite(EstCategDeuxPoints, false, true))
    return true;
  return EstDeterminantTrait1066MasculinAvantNom(m);
}

bool EstContexteVerbeAvoir(Mot* m) {
  if (m->EstMotFixe(1569)) {
    const bool indPres3Sg =
        (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1 && m->DonnePersonnes() == 4;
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

// ---- Sub-tests of the common confusions --------------------------------------------------

namespace {
Mot* Apres(const Mot* m, PredicatMot p) { return m->TrouveMotADroite(p, false, true); }
Mot* Avant(const Mot* m, PredicatMot p) { return m->TrouveMotAGauche(p, false, true); }
}  // namespace

bool EstIlNonElide(Mot* m) { return m->EstMotFixe(1408) && !m->EstDrapeauMorpho4(); }
bool EstEutPasseSimple(Mot* m) {
  return m->EstMotFixe(1569) && m->DonneTemps() == 8 && m->DonneModes() == 1 && m->DonneNombre() == 1 &&
         m->DonnePersonnes() == 4;
}
bool EstCeNonElide(Mot* m) { return m->EstMotFixe(1392) && !m->EstOrigineEntre1Et6(true); }
bool EstMotQue1481(Mot* m) { return m->EstMotFixe(1481); }
bool EstVerbeProbable(Mot* m) {
  return m->EstCategorie(151, false) && !EstLectureDouteuse(m) && m->DonnePourcentage() >= 78;
}
bool EstPronom108Personne2SingulierElide(Mot* m) {
  return m->EstCategorie(108, false) && m->DonnePersonnes() == 2 && m->DonneNombre() == 1 && m->EstDrapeauMorpho2();
}
bool EstVerbe3Sg(Mot* m) {
  return (EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(m) ||
          (m->EstCategorie(151, false) && !EstLectureDouteuse(m))) &&
         !m->EstOrigineEntre1Et6(false) && (m->DonnePersonnes() & 4) && m->DonneNombre() == 1;
}
bool EstVerbe3SgElideOuInfo1674(Mot* m) {
  if (EstVerbe3Sg(m) && m->EstDrapeauMorpho2()) return true;
  return m->DonneInfoFlexion(1674) && !m->EstDrapeauMorpho4() &&
         m->TrouveMotSelon(EstPronom108Personne2SingulierElide, false, false);
}
bool EstNeOuPronomPersonne3(Mot* m) {
  return EstCategAdverbeNegatifNe(m) ||
         (EstCategPronomPersonnel113(m) && (m->DonnePersonnes() & 4) && !EstMotOnOuLOn(m)) ||
         EstCategPronomPersonnel108EtPersonnesEgal4(m);
}
bool EstVerbeOuAuxiliaireLibre(Mot* m) { return EstVerbeOuAuxiliaire206(m) && EstNonNulSansFormeCompatible(m); }
bool EstVerbeOuAuxiliaireSur(Mot* m) {
  return (EstVerbeOuAuxiliaireLibre(m) || EstCategAuxiliaire206(m)) && !m->EstOrigineEntre1Et5(false);
}
bool EstPronom113SurSansVoisin(Mot* m) {
  return m->EstCategorie(113, false) && !m->EstDrapeauMorpho4() && !m->EstOrigineEntre1Et5(false) &&
         EstNonNulSansFormeCompatible(m);
}
bool EstPronom113Personne3Singulier(Mot* m) {
  return m->EstCategorie(113, false) && m->DonnePersonnes() == 4 && (m->DonneNombre() & 1);
}
bool EstCategDuMasqueRelatif(std::uint16_t c) {
  switch (c) {
    case 126:
    case 128:
    case 130:
    case 136:
    case 138:
    case 140:
    case 142:
    case 143:
    case 145:
      return true;
    default:
      return false;
  }
}
bool EstPronomClitique(Mot* m) {
  return EstCategPronomDemonstratifCaOuMotCeciOuMotCela(m) ||
         (EstCategPronomPersonnel113(m) && !m->EstDrapeauMorpho4()) || m->EstCategorie(20, false) ||
         EstCategPronomPersonnel108EtPersonnesEgal4(m) || EstPronomPersonnelComplement(m) ||
         EstCategDuMasqueRelatif(m->DonneCategorie());
}
bool EstPasOuInfinitifSur(Mot* m) {
  if (m->EstMotFixe(271)) return true;
  return EstVerbeMode16Probable(m) && !m->EstOrigineEntre1Et5(true) && !m->EstMotFixe(1671);
}
bool EstPouvoirInd3Sg(Mot* m) {
  return m->EstMotFixe(1771) && EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(m);
}
bool EstParticipeSansTraitsDeVoix(Mot* m) {
  if (!m->EstCategorie(205, false) && !m->EstCategorie(207, false)) return false;
  if (m->ATrait(2671) || m->ATrait(4402) || m->EstDrapeau29()) return false;
  return m->EstMotFixe(1569) || m->EstMotFixe(1671) || m->ATrait(2496) || m->ATrait(2497) ||
         !m->EstFormeCompatibleVoisine();
}
bool EstHeureOuTrait1416(Mot* m) { return m->EstMotFixe(995) || m->ATrait(1416); }
bool EstNomPropre1783OuInfo(Mot* m) {
  return EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(m) || m->DonneInfoFlexion(1726) || m->ATrait(1213);
}
bool EstContexteNonAvoirApresA(Mot* m) {
  if (EstCategDeuxPointsOuMotEgal(m) || EstNomPropreClasse1524Ou1647(m)) return true;
  if (EstCategNombre69OuCategNumeralCardinalSaufMotUnNumCard(m) && Apres(m, EstHeureOuTrait1416)) return true;
  if (EstCategNombre69(m) && Apres(m, EstSymboleEtInfoFlexion1717)) return true;
  return EstCategDeterminant53EtTrait1066EtGenreEgal2(m) && (Apres(m, EstNomPropre1783OuInfo) || Apres(m, EstMotUne));
}
bool EstVerbeSansAutreLecture(Mot* m) {
  bool f = !EstParticipeOuVerbeProbable(m);
  if (!f) {
    const Mot* p = m->TrouveAutreLectureSelonMot(SontFormesCompatibles, false, false);
    if (p && p->DonneNoMot() != m->DonneNoMot()) {
      const Mot* q = Avant(m, EstPronomClitique);
      f = !q || q->TrouveMotSelon(EstCategDeterminant53, false, false);
    }
  }
  if (f && (!m->ATrait(2539) || m->EstDrapeau25()) && (!m->EstMotFixe(1553) || !Apres(m, EstDeterminantProbable)))
    return false;
  return !m->EstOrigineEntre1Et5(false);
}

bool EstContexteAdverbePeu(Mot* m) {
  return Avant(m, EstTrait1064EtNombreEgal1EtGenreEgal1) || Avant(m, EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022) ||
         Apres(m, EstCategPrepositionDeSaufOrigine1A5) || Apres(m, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe) ||
         Avant(m, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe);
}

bool EstContexteVerbePouvoir(Mot* m) {
  if (const Mot* p = Avant(m, EstPronom113Personne3Singulier))
    if (!p->EstDrapeauMorpho4() && !Avant(p, EstVerbeFiltre)) return true;
  return Avant(m, EstPronomClitique) || Apres(m, EstPasOuInfinitifSur);
}

bool EstContexteVerbeAvoirApresOn(Mot* m, std::uint8_t* certitude) {
  if (m->EstDrapeauMorpho4() || Avant(m, EstVerbe3SgElideOuInfo1674)) return false;
  if (!Avant(m, EstIlNonElide)) {
    const Mot* p = Avant(m, EstMotQue1481);
    if (p && (p->EstEnDebutDePhrase(false) || Avant(p, EstCeNonElide))) {
      if (const Mot* q = m->TrouveMotADroite(EstPrepositionSimple, true, true)) {
        const bool a = q->EstMotFixe(642);
        if ((a && !Apres(q, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6)) ||
            (!a && (!q->EstMotFixe(1445) || !Apres(q, EstVerbeFiltre)))) {
          *certitude = 1;
          return true;
        }
      }
    }
  }
  if (const Mot* r = Apres(m, EstVerbeFiltreEtAutres))
    if (!r->ATrait(2671) && !r->ATrait(4402) &&
        !(r->TrouveMotSelon(EstVerbeProbable, false, false) ||
          r->TrouveMotSelon(EstLectureSureComplementDAvoir, false, false)))
      return false;
  *certitude = 0;
  return true;
}
bool EstNomPropreClasse1524Ou1647(Mot* m) {
  return m->EstCategorie(68, false) && (m->ADescripteurCode(1524) || m->ADescripteurCode(1647));
}
