// Particular constructions of «être», «sembler», «paraître» and
// «comprendre»: «il est aussi … que», the passive with its agent, «y
// compris». Read-only node predicates; any parser's thread.
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_pronoms_que.h"

bool SArbre::EstEtreAussiQue(SArbre* autre) {
  if (!EstMotDuNoeud(this, MotFixeEtreV) && !EstMotDuNoeud(this, MotFixeSembler) &&
      !EstMotDuNoeud(this, MotFixeParaitre))
    return false;
  SArbre* attribut = DonneDependantGauche(50);
  SArbre* aussi = attribut ? attribut->DonneDependantGauche(20) : nullptr;
  if (!EstMotDuNoeud(aussi, MotFixeAussi) && !EstMotDuNoeud(aussi, MotFixeSiAdvCorrel)) return false;
  return EstMotDuNoeud(autre, MotFixeIl) || EstMotDuNoeud(DonneDependantDroite(295), MotFixeIl);
}

bool SArbre::EstEtrePassifAvecAgent(SArbre* autre) {
  if (!EstMotDuNoeud(this, MotFixeEtreV) || !autre) return false;
  const std::uint8_t temps = DonneTempsCompose();
  const std::uint8_t modes = DonneTraitsVerbaux();
  if (!(((modes & 1) && (temps & 0x82)) || ((modes & 2) && (temps & 0x20)))) return false;
  if (!DependantsTousParmiCodes(false, {203, 52}) || !DonneDependantGauche(203)) return false;
  const std::uint8_t personne = DonnePersonne();
  if (DonneNombreLex() == 2 && (personne == 1 || personne == 2)) return false;
  if (ACategorieDeMot(autre, 109)) return autre->EstSansDependantPropre(false);
  const std::uint16_t categorie = autre->DonneCategorie();
  if (categorie == 68 || categorie == 406) return true;
  if (categorie != 510) return false;
  SArbre* determinant = autre->DonneDependantGauche(122);
  return !determinant || determinant->DonneCategorie() != 254;
}

bool SArbre::EstYComprendsAvecSujet() {
  if (!EstMotDuNoeud(this, MotFixeComprendre) || DonneAuxiliaire() || DonneTraitsVerbaux() != 1 ||
      DonneTempsCompose() != 8 || DonneNombreLex() != 1 || !(DonnePersonne() & 1))
    return false;
  SArbre* y = ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, true);
  if (!y || coord::FinMot(y) != coord::DebutMot(this)) return false;
  SArbre* sujet = DonneDependant(295);
  return sujet && EstCategorieDansGroupe(sujet->DonneCategorie(), 632);
}

bool EstEtreFiniAvecPronom(SArbre* n, SArbre* autre) {
  if (!n || !EstMotDuNoeud(autre, MotFixeFinir) || !EstMotDuNoeud(n, MotFixeEtreV) || n->ATraitSyntaxique(1))
    return false;
  Mot* en = n->mot->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(146); }, false, true);
  return en && en->TrouveMotAGauche(EstMotCeOuIlOuCela, false, true);
}

bool SArbre::EstVousDePolitesse(SArbre* v) {
  if (!v || !v->mot || (!EstMotDuNoeud(this, MotFixeVousPronPers1404) && !EstMotDuNoeud(this, MotFixeVsPronPers1406)))
    return false;
  SArbre* i = DonneIntroducteur();
  if (!i || coord::FinMot(i) != coord::DebutMot(this) || !FinitAvecSonMot(false)) return false;
  if (i->DonneCategorie() != 5 && i->DonneCategorie() != 6 && !EstMotDuNoeud(i, MotFixePourPrep)) return false;
  if (!EstVerbePremierGroupe(v->mot) || v->DonnePersonne() != 2 || v->DonneNombreLex() != 2 || !v->mot->EstOrigine1())
    return false;
  return DonneFin() == coord::DebutMot(v);
}
