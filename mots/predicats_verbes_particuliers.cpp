// Particular verbs of the fixed-word table («avoir», «être», «faire»,
// «pouvoir», «devoir», «aller»…), alone or in a given form. Read-only word
// predicates; any thread that owns the readings. AjusteFlexionFaireDepuisFerrer
// changes the masks of the «faire» reading it runs on.
#include "mots/predicats_verbes_particuliers.h"

#include <cstdint>

#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/relais_analex.h"

namespace {

bool Fixe(const Mot* m, NoMotFixe n) { return m->EstMotFixe(n); }
bool EstMotPouvoir(const Mot* m) { return m->EstMotFixe(1771); }
bool EstMotDurer(Mot* m) { return m->EstMotFixe(1647); }
// Category and word are not enough: one of the two flags must also be set.
bool EstEtreAuxiliaireMarque(Mot* m) {
  return m->EstCategorie(206) && m->EstMotFixe(1671) && (m->TesteDrapeauMorpho4() || m->EstDrapeauAccord4());
}

}  // namespace

bool EstMotAimer(Mot* m) { return Fixe(m, 1551); }
bool EstMotAller(Mot* m) { return Fixe(m, 1553); }
bool EstMotCouper(Mot* m) { return Fixe(m, 1619); }
bool EstMotDevoir(Mot* m) { return Fixe(m, 1641); }
bool EstMotFaireVOuRefaire(Mot* m) { return Fixe(m, 1679) || Fixe(m, 1790); }
bool EstMotSeiner(Mot* m) { return Fixe(m, 1814); }
bool EstMotVoilaV(Mot* m) { return Fixe(m, 1865); }
bool EstCopule(Mot* m) {
  for (NoMotFixe n : {1671, 1640, 1806, 1815, 1748})
    if (Fixe(m, n)) return true;
  return false;
}
bool EstMotEtreVOuPouvoir(Mot* m) { return Fixe(m, 1671) || EstMotPouvoir(m); }
bool EstMotPuisOuPeu(Mot* m) { return Fixe(m, 477) || Fixe(m, 403); }
bool EstMotAllerArreterDevoirFaillirFaireManquerPouvoir(Mot* m) {
  for (NoMotFixe n : {1553, 1560, 1641, 1677, 1679, 1718})
    if (Fixe(m, n)) return true;
  // Only «pouvoir» is checked against rival readings; the six verbs above are accepted at once.
  return EstMotPouvoir(m) && !m->TrouveMotSelon(EstMotPuisOuPeu, false, false);
}
bool EstMotAvoirEtModesEgal2EtTempsEgal1(Mot* m) { return Fixe(m, 1569) && m->DonneModes() == 2 && m->DonneTemps() == 1; }
// The masks are compared for equality, so the form must be unambiguous: a person mask of 5 (1 and
// 4) fails, although it contains 1.
bool Mot::EstMotAvoirEtModesEgal1EtTempsEgal1EtPersonnesEgal1EtNombreEgal1() {
  return EstMotFixe(1569) && DonneModes() == 1 && DonneTemps() == 1 && DonnePersonnes() == 1 && DonneNombre() == 1;
}
bool EstMotEtreVEtPersonnesEgal1EtNombreEgal1EtModesEgal1EtTempsEgal1(Mot* m) {
  return Fixe(m, 1671) && m->DonnePersonnes() == 1 && m->DonneNombre() == 1 && m->DonneModes() == 1 &&
         m->DonneTemps() == 1;
}
bool EstMotEtreVEtPersonnesEgal4(Mot* m) { return Fixe(m, 1671) && m->DonnePersonnes() == 4; }
bool EstMotEtreVSaufOrigine1A6(Mot* m) { return Fixe(m, 1671) && !m->EstOrigineEntre1Et6(false); }
// Person is a bit test and mode an exact one: person mask 5 passes, and so does mode mask 3, since
// only a mask of exactly 2 is refused.
bool EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(Mot* m) {
  return (Fixe(m, 1671) || EstMotPouvoir(m) || Fixe(m, 1553) || Fixe(m, 1569)) && (m->DonnePersonnes() & 4) &&
         m->DonneModes() != 2;
}
bool EstMotFerrerSaufOrigine1A6(Mot* m) { return Fixe(m, 1682) && !m->EstOrigineEntre1Et6(false); }
bool EstMotPouvoirPuisseOuPuissent(Mot* m) {
  return EstMotPouvoir(m) && (m->EstChaine("puisse") || m->EstChaine("puissent"));
}
// Nothing is accepted without a marked auxiliary «être» on the right. The four values must then
// all come from the reading's own masks or all from its agreement masks; a number from one set and
// a person from the other do not combine.
bool EstPouvoirConjugue(Mot* m) {
  if (!EstMotPouvoir(m) || !m->TrouveMotADroite(EstEtreAuxiliaireMarque, false, true)) return false;
  if (m->DonneNombre() == 1 && m->DonnePersonnes() == 4 && m->DonneTemps() == 1 && m->DonneModes() == 1) return true;
  return m->DonneNombreAccord() == 1 && m->DonnePersonnesAccord() == 4 && m->DonneTempsAccord() == 1 &&
         m->DonneModesAccord() == 1;
}
bool EstMotDevoirAvecAutreLectureDurer(Mot* m) { return Fixe(m, 1641) && m->TrouveMotSelon(EstMotDurer, false, false); }
bool EstCategPronomEnSuiviAvoir(Mot* m) {
  return m->EstCategorie(146) && m->TrouveMotADroite(EstMotAvoirSaufOrigine1A5, false, true);
}

// Rewrites the mode and tense of a «faire» reading whose source is «ferrer» with mode bit 1.
// Without such a source, or when no tense case applies, the reading is left unchanged.
void Mot_Verbe::AjusteFlexionFaireDepuisFerrer() {
  const Mot* source = DonneMotSource();
  if (!EstMotFixe(1679) || !source || !source->EstMotFixe(1682) || !(source->DonneModes() & 1)) return;
  const std::uint8_t temps = source->DonneTemps();
  // This case needs a tense mask of exactly 1 or 8, and it keeps the mode. The next one takes any
  // other mask containing bit 2: mask 3 gives mode 4 and tense 1, while mask 4 changes nothing.
  if (temps == 1 || temps == 8) {
    MetsTemps(4);
  } else if (temps & 2) {
    MetsModes(4);
    MetsTemps(1);
  }
}

// The pronoun's place depends on the category: for 205 it is looked for to the left of the
// auxiliary «être», for 151 to the left of the verb itself. Any other category gives false.
bool EstMotFaireApresPronomComplement(Mot* m) {
  if (!Fixe(m, 1679)) return false;
  if (m->EstCategorie(205)) {
    const Mot* etre = m->ChercheMotAGauche(EstCategAuxiliaire206EtMotEtreV, false, 4);
    // After «être» is found, the wider clitic test applies; the category 151 branch below accepts
    // category 108 alone.
    return etre && etre->TrouveMotAGauche([](Mot* x) { return x->EstCategorie108Ou146A150(); }, false, true);
  }
  return m->EstCategorie(151) && m->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(108); }, false, true);
}
