#include "analyse/regles_predicats.h"

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"

bool EstMotConjonctionOuSoit(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 164 || c == 157 || c == 155;
}

bool EstNomPlurielIsole(Mot* m) {
  if (m->DonneCategorie() != 45 || m->DonneNombre() != 2) return false;
  bool autre = false;
  m->AppliqueAuxLecturesMemePosition(
      [](Mot* l) {
        const typCateg c = l->DonneCategorie();
        return c != 45 && c != 51;
      },
      [&autre](Mot*) { autre = true; });
  return !autre;
}

bool EstDeterminantTrait1066Genre1(Mot* m) {
  return m->DonneCategorie() == 53 && (m->ATrait(1066) || m->ATrait(1068)) && !(m->DonneDrapeauxMorpho() & 2) &&
         (m->DonneGenre() & 1);
}

bool EstPasDeterminantAvantAdjectif(Mot*) {
  VERBULE_A_ECRIRE(EstPasDeterminantAvantAdjectif);
  return false;
}

bool SArbre::EstDernierMembreEtParente() {
  VERBULE_A_ECRIRE(SArbre::EstDernierMembreEtParente);  // coordinations are not built yet
  return false;
}

// ---- Gender and introducer of a node ----------------------------------------------------------

std::uint8_t SArbre::DonneGenreLex() {
  if (ATraitSyntaxique(36) || !mot) return 0;
  return mot->DonneGenre();
}

bool SArbre::MotADrapeauMorpho4(bool) { return mot && (mot->DonneDrapeauxMorpho() & 4); }

bool SArbre::EstCategorieDeLIntroducteur(std::uint16_t categorie) {
  SArbre* i = DonneIntroducteur();
  return i && i->mot && i->mot->DonneCategorie() == categorie;
}

std::uint8_t SArbre::DonneNombreLex() {
  if (!mot) return 0;
  if (mot->EstMotFixe(MotFixeCentNumCard) || mot->EstMotFixe(MotFixeVingt)) return mot->DonneNombre();
  if (EstFormeComposee()) {
    SArbre* auxiliaire = DonneAuxiliaire();
    if (auxiliaire && auxiliaire->mot) return auxiliaire->mot->DonneNombre();
  }
  if (ATraitSyntaxique(36)) return 0;
  return mot->DonneNombre();
}

std::uint8_t SArbre::DonnePersonne() {
  const std::uint16_t c = DonneCategorie();
  if (c == 724 || c == 725) return 4;
  if (EstFormeComposee()) {
    SArbre* auxiliaire = DonneAuxiliaire();
    if (auxiliaire && auxiliaire->mot) return auxiliaire->mot->DonnePersonnes();
  }
  if (!mot || ATraitSyntaxique(36)) return 0;
  return mot->DonnePersonnes();
}

bool SArbre::EstAdjectifAvecComplement() {
  if (!mot || mot->DonneCategorie() != 51 || !FinitAvecSonMot(true)) return false;
  if (!AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 35 && m->ATrait(1058); }, nullptr))
    return false;
  return TrouveMotSuivant([](Mot* m) {
    const typCateg c = m->DonneCategorie();
    return (c == 12 || c == 14 || c == 15 || c == 4) && m->EstLocution();
  });
}

bool SArbre::AInfoFlexionSauf(std::uint16_t code) { return mot && mot->DonneInfoFlexion(code); }

bool SArbre::EstImmediatementAvant(SArbre* autre, bool) {
  return mot && autre && autre->mot && autre->mot->DonneDebut() == mot->DonneFin();
}

bool ContexteAnalyse::PondereCoordinationDeterminee(SArbre* tete, SArbre*, int) {
  // The determiners of coordinated members are weighed with the coordination
  // nodes; any other node passes.
  if (!tete->EstCoordination()) return true;
  VERBULE_A_ECRIRE(ContexteAnalyse::PondereCoordinationDeterminee);
  return true;
}
