// Proper-noun and case-pattern word predicates: category 68 with its traits
// and inflection information, the proper-noun trait mask, the case pattern
// of a reading and of its neighbours. No effect; any thread that owns the
// readings.
#include "mots/predicats_noms_propres_casse.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace {
bool NomPropre(Mot* m) { return m->EstCategorie(68); }
}  // namespace

bool EstCategNomPropre68SaufTraitsMasqueA(Mot* m) { return NomPropre(m) && !m->ATraitLexical33A36(); }

bool EstCategInitialeOuCategNomPropre68EtTrait1212(Mot* m) {
  return (NomPropre(m) && m->ATrait(1212)) || m->EstCategorie(83);
}

bool EstCategNomPropre68EtTrait1415(Mot* m) { return NomPropre(m) && m->ATrait(1415); }

bool EstCategNomPropre68EtTrait2137A2144(Mot* m) {
  if (!NomPropre(m)) return false;
  for (typTrait t : {2138, 2141, 2142, 2139, 2140, 2137, 2144})
    if (m->ATrait(t)) return true;
  return false;
}

bool EstCategNomPropre68EtInfoFlexion1811(Mot* m) { return NomPropre(m) && m->DonneInfoFlexion(1811); }
bool EstCategNomPropre68EtInfoFlexion1645(Mot* m) { return NomPropre(m) && m->AInfoFlexionSauf(1645); }

bool EstCategNomPropre68EtInfoFlexion1524Ou1560Ou1811Ou1647(Mot* m) {
  return NomPropre(m) && (m->DonneInfoFlexion(1524) || m->DonneInfoFlexion(1560) || m->DonneInfoFlexion(1811) ||
                          m->DonneInfoFlexion(1647));
}

bool EstCategNomPropre68EtInfoFlexion1692Ou1532(Mot* m) {
  return NomPropre(m) && (m->DonneInfoFlexion(1692) || m->DonneInfoFlexion(1532));
}

bool EstCategNomPropre68EtNeufInfosFlexion(Mot* m) {
  if (!NomPropre(m)) return false;
  for (std::uint16_t i : {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511})
    if (!m->DonneInfoFlexion(i)) return false;
  return true;
}

bool EstPasEtatCasseEgal1(Mot* m) { return m->DonneEtatCasse() != 1; }

bool Mot::EstEtatCasseEgal2EtAutres() {
  return DonneEtatCasse() == 2 && !TrouveMotAGauche(EstEtatCasseEgal2, false, false) &&
         !TrouveMotADroite(EstEtatCasseEgal2, false, false);
}

bool EstInfoFlexion1783SansTraitsMasqueA(Mot* m) {
  if (m->ATraitLexical33A36()) return false;
  return (m->DonneInfoFlexion(1783) && !m->EstDrapeau8()) || (m->ATrait(1177) && (m->ATrait(1127) || m->ATrait(1370)));
}

bool EstInfoFlexion1783SansTraitsMasqueAOuTrait4202(Mot* m) {
  return EstInfoFlexion1783SansTraitsMasqueA(m) || m->ATrait(4202);
}

bool EstInfoFlexion1783SansTraitsMasqueAOuTrait4202OuMotCher(Mot* m) {
  return EstInfoFlexion1783SansTraitsMasqueAOuTrait4202(m) || m->EstMotFixe(MotFixeCher);
}

bool EstInfoFlexion1783SansTraitsMasqueAOuNombreApres(Mot* m) {
  return EstInfoFlexion1783SansTraitsMasqueA(m) ||
         (m->EstCategorie(70) && m->TrouveMotAGauche(EstInfoFlexion1783SansTraitsMasqueA, false, true));
}
