// The determiner shared by a coordination of nouns, the wide end test it
// uses, and the place complement of a time or place noun.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_prepositions.h"
#include "mots/relais_analex.h"

namespace {
// Links flagged as marked may follow the word in the wide end test.
constexpr std::uint32_t kLienMarque = 0x20;

bool EstDeterminant53Defini(Mot* m) { return m->EstCategorie(53) && m->ATrait(1066); }

// A simple preposition ends where the group (or the determiner before it)
// starts, and a reading of the same word starts where the last member ends.
bool EstPrepositionRepeteeApres(SArbre* groupe, SArbre* dernier) {
  if (!groupe->mot || !dernier) return false;
  const RelaisAnalex* a = groupe->mot->DonneAnalex();
  if (!a) return false;
  Mot* prep = a->TrouveMotFinissantAPosition(groupe->DonneDebut(), EstPrepositionSimple, false, false);
  if (!prep) {
    Mot* det = a->TrouveMotFinissantAPosition(groupe->DonneDebut(), EstDeterminant53Defini, false, false);
    if (det) prep = a->TrouveMotFinissantAPosition(det->DonneDebut(), EstPrepositionSimple, false, false);
  }
  if (!prep) return false;
  const auto no = prep->DonneNoMot();
  return a->TrouveMotAPosition(dernier->DonneFin(), [no](Mot* m) { return EstPrepositionSimple(m) && m->DonneNoMot() == no; },
                               false, false) != nullptr;
}

// Own links of the group: for a coordination, those other than its members
// and coordinators.
bool ADependantPropre(SArbre* groupe) {
  if (!groupe->EstCoordination()) return !groupe->EstSansDependantPropre(false);
  for (int i = 0; i < groupe->nbLiens; ++i) {
    const LienArbre& l = groupe->liens[i];
    if (!(l.indicateurs & (kLienInterne | kLienIncident)) && l.relation != 2 && l.relation != 3) return true;
  }
  return false;
}
}  // namespace

bool SArbre::FinitAvecSonMotOuMarque() {
  if (!mot || DonneFin() == mot->DonneFin()) return true;
  SArbre* p = DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    if (l.indicateurs & (kLienIncident | kLienFige | kLienMarque)) continue;
    if (l.relation == 321 || l.relation == 25) continue;
    return false;
  }
  return true;
}

void ContexteAnalyse::PenaliseDeterminantDeCoordination(SArbre* groupe, SArbre* determinant) {
  if (!groupe->EstCoordination() || !determinant) return;
  auto* coord = static_cast<Coordonnant*>(groupe);
  SArbre* dernier = coord->DonneDernierMembreSimple();
  if (dernier && (determinant->DonneNombreLex() & 2) && !(dernier->DonneNombreLex() & 2)) {
    const bool serre = !coord->ADependantApresDernierMembre(false) || !coord->TesteMembres(ArbreEstSansDependantPropre) ||
                       ArbreAVoisinCompatible(dernier) || EstPrepositionRepeteeApres(groupe, dernier);
    if (!serre)
      MultipliePoids(115);
    else if (!coord->TesteMembres(ArbreEstSingulier))
      MultipliePoids(83);
    return;
  }
  if (!ADependantPropre(groupe) || groupe->FinitAvecSonMotOuMarque()) return;
  if (!groupe->ADependantsGaucheAdmis())
    MultipliePoids(83);
  else if (groupe->EstSansCoordinationOuvert() && groupe->EstSansDependantAvantPremierMembre())
    MultipliePoids(108);
}

bool SArbre::EstNomAvecComplementDeLieu() {
  if (!ATrait(1163) && !ATrait(1164)) return false;
  if (EstMotDuNoeud(this, MotFixeAn) && DonneDependantDroite(45)) return true;
  if (EstMotDuNoeud(this, MotFixeEglise)) {
    if (DonneDependantDroite(209)) return true;
    SArbre* c = DonneDependantDroite(92);
    if (c && EstCategorieDansGroupe(c->DonneCategorie(), 635)) return true;
  }
  SArbre* c = DonneDependantDroite(92);
  if (c && (EstCategorieDansGroupe(c->DonneCategorie(), 635) || c->DonneCategorie() == 404)) return true;
  return DependantsTousParmiCodes(false, {244, 122});
}
