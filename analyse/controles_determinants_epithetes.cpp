// Checks shared by the determiner and epithet relations: the usual nominal
// inflection information, compared magnitudes («un plus grand nombre»), a
// number before a proper noun, and the detached epithet on a verb or noun
// head.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_determinants_epithetes.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_prepositions.h"

namespace {

}  // namespace

bool EstPeriodeAvecAdjectifRelatif(SArbre* n, SArbre* a) {
  return n->AInfoFlexionSauf(1711) && (a->EstDernierProchainOuPasse() || EstMotDuNoeud(a, 234) || EstMotDuNoeud(a, 189));
}

bool SArbre::AInfoFlexionNominaleCourante() {
  if (AInfoFlexionSauf(1645) || AInfoFlexionSauf(1677)) return true;
  static constexpr std::uint16_t kCodes[] = {1466, 1505, 1890, 1744, 1756, 1721, 1472, 1474,
                                             1544, 1553, 1653, 1664, 1684, 1717, 1828};
  for (std::uint16_t c : kCodes)
    if (AInfoFlexion(c)) return true;
  return false;
}

bool SArbre::EstGrandeurComparee(SArbre* e) {
  if (!ATrait(1294) || ATrait(1114) || !e) return false;
  SArbre* d20 = e->DonneDependantGauche(20);
  return (EstMotDuNoeud(d20, 262) || EstMotDuNoeud(d20, 382)) && TrouveMotPrecedent(EstNombreOuUnOuQuelque);
}

bool PenaliseComplementNonFige(ContexteAnalyse* c, SArbre* n) {
  if (!n->DependantsDroiteTousParmiCodes(false, {92, 150, 40})) return false;
  SArbre* d = n->DonneDependantDroite(92);
  if (d && !n->EstLienFigeOuMarqueVers(d)) c->MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::EstNombreAvantNomPropre(SArbre* x, SArbre* n, bool) {
  // 1.
  if (!ACategorieDeMot(x, 69)) return false;
  // 2.
  if (n->ATrait(1183)) return EvalueComplementDeQuantite(n, false, false) || (n->mot && n->mot->EstAbreviation());
  // 3.
  if (x->TrouveMotPrecedent(EstPrepositionSimple) || n->DonneCategorie() != 68) return false;
  // 4.
  SArbre* s = n->DonneDependantGauche(151);
  if (EstMotDuNoeud(s, 217) && n->mot && n->mot->EstDrapeauMorpho4() && s->EstImmediatementAvant(n, false)) return true;
  // 5.
  if (n->DependantsTousParmiCodes(false, {212})) return !n->AInfoFlexion(1692);
  SArbre* e = n->DonneDependantDroite(150);
  return n->DependantsTousParmiCodes(false, {150}) && e && e->ATrait(996);
}

bool SArbre::AEpitheteTrait975Determinee(SArbre* d) {
  SArbre* e = DonneDependantDroite(150);
  return e && e->ATrait(975) && EstCardinalOuSingulier1064(d);
}

bool EstEpitheteDetacheeVerbale(ContexteAnalyse* c, SArbre* v, SArbre* a) {
  if (v->ATraitSyntaxique(4) || !VerifiePaireAvecVerbe(c, v, a)) return false;
  if (EstModeVerbalPersonnel(v) || (v->DonneTraitsVerbaux() & 8)) return true;
  return ACategorieDeMot(v, 205);
}

bool EstTeteDEpitheteDetacheeExclue(ContexteAnalyse* c, SArbre* h, SArbre* a) {
  // 1.
  if (EstNomPropreAvecTrait1218(h) || EstMotDuNoeud(h, 1233) || (h->DonneCategorie() == 369 && ACategorieDeMot(h, 145)))
    return true;
  // 2.
  if (h->DonneCategorie() == 45) {
    if (CommenceLaPhrase(h) && a->TermineLaPhrase(c)) return false;
    if (!PropageTrait(c, 72, h)) return true;
  }
  // 3.
  SArbre* d161 = a->DonneDependantGauche(161);
  if (!(ACategorieDeMot(d161, 167) || ACategorieDeMot(d161, 157))) return false;
  return h->TrouveDansDependantsDroite(ArbreEstGroupeCateg631, true, false) != nullptr;
}
