// Adjective and noun-group predicates of a node: appreciative adjectives
// («bon», «joyeux», «meilleur») right before their noun.
// Read-only; any parser's thread.
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/controles_complements.h"
#include "analyse/coordination_outils.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/predicats_lectures_douteuses.h"

bool SArbre::EstAdjectifAppreciatifLie(SArbre* m, bool touteCategorie) {
  if (!m) return false;
  if (!touteCategorie && DonneCategorie() != 1 && DonneCategorie() != 358) return false;
  if (coord::FinMot(m) != coord::DebutMot(this)) return false;
  if (EstMotDuNoeud(m, MotFixeBonAdj)) return ATrait1122Ou1123Ou2128();
  if (EstMotDuNoeud(m, MotFixeJoyeux)) return ATrait(1168) || ATrait(1169);
  return EstMotDuNoeud(m, MotFixeMeilleur) && ATrait(3930);
}

bool SArbre::EstMotPlusOuMoinsOuMieuxParticipe(SArbre* o) {
  return EstMotDuNoeud(this, MotFixePlusAdvCompar) || EstMotDuNoeud(this, MotFixeMoinsAdvCompar) ||
         (EstMotDuNoeud(this, MotFixeMieuxAdvCompar) && coord::MotCateg(o, 208));
}

bool SArbre::EstTrait993OuAvecAdverbeComparatif() {
  static constexpr std::uint16_t kCodes[] = {20, 25, 216};
  SArbre* premier = nullptr;
  if (!DependantsGaucheTousParmi(true, &premier, nullptr, false, 3, kCodes)) return false;
  if (premier && premier->EstMotPlusOuMoinsOuMieuxParticipe(this)) return true;
  return ATrait(993);
}

bool SArbre::EstEpitheteCompatible631(SArbre* m, bool adjacent, bool etendu) {
  if (!m || !coord::CategGroupe(m, 631) || m->DonneDebut() < coord::FinMot(this)) return false;
  if (EstLienFigeVers(m)) return true;
  if (etendu && mot && m->mot && MotATraitEtendu(mot, m->mot, 255)) return true;
  return ATrait(1110) && m->AInfoFlexion(1641) && m->EstSansDependantPropre(false) &&
         (!adjacent || EstImmediatementAvant(m, false));
}

bool SArbre::EstBienSingulier() { return EstMotDuNoeud(this, MotFixeBienN) && DonneNombreLex() == 1; }

bool SArbre::EstEtreSansAttributCooc() {
  return EstMotDuNoeud(this, MotFixeEtreV) && !(ACoocDrapeau(4) && DonneDependantGauche(50));
}

