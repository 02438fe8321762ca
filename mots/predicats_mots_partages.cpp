// Predicates of readings shared by the word tests of the sequence rules and
// the analysis: categories, fixed words and inflections of one reading and
// of its immediate neighbours.

#include "mots/predicats_mots_partages.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_verbes_particuliers.h"

bool EstCategAdverbeNegatifNe(Mot* m) { return m->EstCategorie(20); }
bool EstCategPronomPersonnel108EtPersonnesEgal4(Mot* m) { return m->EstCategorie(108) && m->DonnePersonnes() == 4; }
bool EstMotOnOuLOn(Mot* m) { return m->EstMotFixe(1413) || m->EstMotFixe(1410); }
bool EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(Mot* m) {
  return m->EstCategorie(206) || (m->EstCategorie(151) && (m->EstMotFixe(1569) || m->EstMotFixe(1671)));
}
bool EstMotEtreVEtModesEgal16(Mot* m) { return m->EstMotFixe(1671) && m->DonneModes() == 16; }
bool EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(Mot* m) {
  return m->DonneNombre() == 1 && m->DonnePersonnes() == 4 && m->DonneTemps() == 1 && m->DonneModes() == 1;
}
bool EstPronomPersonnelComplement(Mot* m) { return m->EstCategorie108Ou146A150(); }
bool EstCategPronomDemonstratifCaOuMotCeciOuMotCela(Mot* m) {
  return m->EstMotFixe(1497) || m->EstMotFixe(1496) || m->EstCategorie(119);
}
bool EstNonNulSansFormeCompatible(Mot* m) { return m && !m->EstFormeCompatibleVoisine(); }
bool EstCategAuxiliaire206(Mot* m) { return m->EstCategorie(206); }
bool EstCategDeuxPointsOuMotEgal(Mot* m) { return m->EstCategorie(185) || m->EstMotFixe(1535); }
bool EstCategNombre69(Mot* m) { return m->EstCategorie(69); }
bool EstCategNombre69OuCategNumeralCardinalSaufMotUnNumCard(Mot* m) {
  return m->EstCategorie(69) || (m->EstCategorie(71) && !m->EstMotFixe(1385));
}
bool EstMotAvoir(Mot* m) { return m->EstMotFixe(1569); }
bool EstCategPronomPersonnel113SansVerbeAGauche(Mot* m) {
  return m->EstCategorie(113) && !m->EstFormeCompatibleVoisine() && !m->EstOrigineEntre1Et6(true) &&
         m->DonneAttributOctet() == 0 && !m->TrouveMotAGauche(EstVerbeFiltre, false, true);
}
bool EstSuiviDeA(Mot* m) { return m->TrouveMotADroite(EstCategPrepositionA, false, true); }
bool EstCategPronomPersonnelLe(Mot* m) { return m->EstCategorie(148); }
bool EstMotMieuxAdvCompar(Mot* m) { return m->EstMotFixe(380); }
bool EstMotMettre(Mot* m) { return m->EstMotFixe(1725); }
bool EstMotFaireV(Mot* m) { return m->EstMotFixe(1679); }
bool EstCategAdverbe35(Mot* m) { return m->EstCategorie(35); }
bool EstMotJeEtDrapeauMorpho2(Mot* m) { return m->EstMotFixe(1409) && m->EstDrapeauMorpho2(); }
bool EstMotAvoirSaufOrigine1A5(Mot* m) { return m->EstMotFixe(1569) && !m->EstOrigineEntre1Et5(false); }

bool EstPrecedeDePronom113SaufSuiteAttendue(Mot* m) {
  if (!m->EstDrapeauMorpho0()) {
    if (m->TrouveMotADroite(EstCooccurrentDAvoirFiable, false, true)) return true;
    if (!EstHabiletePasMaxEtOptionSansBit2(m->DonneContextePerso()) &&
        m->TrouveMotADroite(EstDeterminantTrait1066MasculinAvantNom, false, true))
      return true;
  }
  return m->TrouveMotAGauche(EstCategPronomPersonnel113SansVerbeAGauche, false, true);
}

bool EstPronomDeuxiemeSingulierSuiviIl(Mot* m) {
  return m->EstCategorie(113) && m->DonnePersonnes() == 2 && m->DonneNombre() == 1 && m->EstDrapeauMorpho2() &&
         m->TrouveMotADroite(EstMotIlMasculinSingulier, false, true);
}
bool EstMotIlMasculinSingulier(Mot* m) { return m->EstMotFixe(1408) && m->DonneGenre() == 1 && m->DonneNombre() == 1; }
