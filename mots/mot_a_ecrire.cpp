// What the parser asks of a reading, written with the readings' fixed
// structures and senses.
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "mots/noms_propres_candidats.h"

// Gives these readings' questions one fixed shape: a body hands its own qualified name to
// VERBULE_A_ECRIRE, then returns the neutral answer, false for a test and null for a word. No body
// reads the reading's fields or calls another method here, so there is no shared state and no call
// order to keep. Callers that take a Mot* from here must be ready for null.
Mot* Mot_Verbe::DonneFormeDerivee() const {
  VERBULE_A_ECRIRE(Mot_Verbe::DonneFormeDerivee);
  return nullptr;
}

bool Mot::AStructuresFigees() const {
  VERBULE_A_ECRIRE(Mot::AStructuresFigees);
  return false;
}

bool Mot::AccepteStructureFigee() const {
  VERBULE_A_ECRIRE(Mot::AccepteStructureFigee);
  return false;
}

// The parameters are unnamed, so neither the bool* nor the AttributsNoeud* can be written through
// here; a caller has to set them beforehand.
bool Mot::EvalueStructureFigee(ContexteAnalyse*, SArbre*, SArbre*, Mot*, const std::vector<int>&, int, bool*,
                               AttributsNoeud*) {
  VERBULE_A_ECRIRE(Mot::EvalueStructureFigee);
  return false;
}

bool EstEncadreParPaire(Mot*) {
  VERBULE_A_ECRIRE(EstEncadreParPaire);
  return false;
}

bool Mot::EstDrapeauMorphoB0() const {
  VERBULE_A_ECRIRE(Mot::EstDrapeauMorphoB0);
  return false;
}

// The vector comes back exactly as the caller passed it, neither cleared nor filled.
void Mot::CalculeVariantes(CtrlCorr*, std::vector<std::pair<std::uintptr_t, std::int32_t>>&) const {
  VERBULE_A_ECRIRE(Mot::CalculeVariantes);
}

bool Mot::TesteInfoFormeDico(int) const {
  VERBULE_A_ECRIRE(Mot::TesteInfoFormeDico);
  return false;
}

bool Mot::PrefereLectureLiee() const {
  VERBULE_A_ECRIRE(Mot::PrefereLectureLiee);
  return false;
}

Mot* Mot::DonneMotLieSecond() const {
  VERBULE_A_ECRIRE(Mot::DonneMotLieSecond);
  return nullptr;
}

Mot* Mot::DonneMotStandard() const {
  VERBULE_A_ECRIRE(Mot::DonneMotStandard);
  return nullptr;
}

bool Mot::ATraitsLexicauxMasqueD() const {
  VERBULE_A_ECRIRE(Mot::ATraitsLexicauxMasqueD);
  return false;
}
