// Veto tests of adverbs, numbers and the node categories that stand after the
// head as complements, measures or dates.
#include "analyse/controles.h"
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_determination_combinaisons.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_personne_nombre.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_cadre.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

#include <iterator>

using veto::EstTeteExclue;
using veto::MotDeCategorie;

namespace {

// «comment» as attribute; «combien» only as attribute of «être».
bool AttributInterrogatifAdmis(SArbre* h, SArbre* d, std::uint16_t k) {
  return EstMotDuNoeud(d, 316) || (EstMotDuNoeud(d, 267) && EstMotDuNoeud(h, 1671) && k == 2);
}

}  // namespace

bool EstLaApresGroupe510(SArbre* n, SArbre* autre) {
  return EstMotDuNoeud(autre, 370) && autre->EstSansDependantPropre(false) && n->DonneCategorie() == 510 &&
         EstDeterminePluriel1068(n, autre);
}

bool VetoCoocAdverbeInterrogatif(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe()) return false;
  if (EstMotDuNoeud(d, 391) && d->DonneCategorie() == 41 && ArbreEstDependant295EtConditionSaufComparaison(h) &&
      !CommenceLaPhrase(d))
    PropageTrait(c, 13, h);
  switch (k) {
    case 2:
    case 9:
      return AttributInterrogatifAdmis(h, d, k);
    case 6:
      return true;
    case 14:
      return EstMotDuNoeud(d, 267) || d->AInfoFlexion(1703);
    default:
      return false;
  }
}

bool VetoCoocAdverbeInterrogatifApres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (EstMotDuNoeud(d, 391) && d->DonneCategorie() == 41 && !d->TermineLaPhrase(c)) {
    if (d->mot->EstOrigineEntre1Et5(true)) return false;
    c->MultipliePoids(96);
  }
  switch (k) {
    case 2:
    case 9:
      return AttributInterrogatifAdmis(h, d, k);
    case 14:
      return EstMotDuNoeud(d, 267) || d->AInfoFlexion(1703);
    case 1:
    case 4:
    case 6:
      return true;
    default:
      return false;
  }
}

bool VetoCoocNoeud389(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k == 3 || k == 9) return d->EstSansMarquesAppariees();
  if (k != 6) return false;
  if (h->mot && d->DonneDebut() != h->mot->DonneFin() && !ASujetSansTrait1348(d)) c->MultipliePoids(108);
  return true;
}

bool VetoCoocAdverbe35(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (!d->EstSansMarquesAppariees()) c->MultipliePoids(EstMotDuNoeud(h, 1671) ? 70 : 115);
  if (h->ChercheDansDependantsDroiteAvec(EstLaApresGroupe510, d, false)) return false;
  return k == 6 || k == 14;
}

bool VetoCoocAdverbeComparatif(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if ((k == 1 || k == 8) && h->ATrait(3527) &&
      (EstMotDuNoeud(d, 262) || EstMotDuNoeud(d, 380) ||
       (d->mot && AAutreLectureMotFixe(d->mot, 181) && d->mot->EstCategorie(36, false)))) {
    c->MultipliePoids(EstMotDuNoeud(h, 1569) ? 89 : 102);
    return true;
  }
  return k == 6 || k == 14;
}

bool VetoCoocNombreCardinal(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 1) return false;
  if (!h->ATrait(4221)) c->DivisePoidsParDeux();
  if (c->EvalueComplementDeMesure(h, d)) return false;
  // Heuristic of ours: a product of dimensions is one number («il mesure 10 × 15»).
  if (!d->DependantsTousParmiCodes(false, {202, 16, 56}) &&
      !(EstProduitDeNombres(d) && d->DependantsTousParmiCodes(false, {140})))
    return false;
  if (d->TrouveMotSuivant(EstNomOuNombreSuiviDeNom)) return false;
  if (d->TrouveMotPrecedent(EstCategNom45) &&
      (h->ATraitSyntaxique(37) || h->EstCategorieNoyauDroit(45) || !h->DonneDependantGauche(295)))
    return false;
  // The verb has no other complement; before it, a circumstantial may stand
  // («Ensuite, tapez 1.», «Pour continuer, tapez 1.», «Au contrôle, il a eu 18.»).
  static constexpr std::uint16_t kDroite[] = {295, 52, 203, 26};
  // Heuristic of ours: also after a reflexive pronoun without logical function, the score of a match («le match
  // s'est terminé trois à zéro»).
  static constexpr std::uint16_t kGauche[] = {295, 52, 203, 26, 62, 63, 64, 287};
  if (!h->DependantsDroiteTousParmi(false, nullptr, nullptr, false, static_cast<int>(std::size(kDroite)), kDroite) ||
      !h->DependantsGaucheTousParmi(false, nullptr, nullptr, false, static_cast<int>(std::size(kGauche)), kGauche))
    return false;
  if (h->DonneTraitsVerbaux() == 16 && h->TrouveMotPrecedent(EstCategPronomPersonnelEn)) return false;
  // Digits hold a blank only as the thousands separator («1 250»): no locution.
  if (d->mot && d->mot->EstLocution() && !d->mot->EstCategorie(69)) return false;
  if (d->DonneCategorie() == 71 && d->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5)) return false;
  if (d->mot && EstNombreDeQuatreCaracteres(d->mot)) c->MultipliePoids(108);
  // Heuristic of ours: a verb that takes a bare number keeps it against a rival reading of its word («Le résultat
  // égale zéro.», «La chambre fait 12.»).
  if (ArbreAVoisinCompatible(h) && !h->ATrait(4221)) c->DivisePoidsParDeux();
  return true;
}

bool VetoCoocNoeud355Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (!d->EstSansMarquesAppariees() && !(d->DonneCategorie() == 386 && k == 1)) return false;
  switch (k) {
    case 1:
      if (ArbreEstSuivreConjugueSingulier(h) && !EvalueComplementDAccord(c, h, d)) return false;
      if (c->ExclutObjetDirectCooc(h, d)) return false;
      return h->SansSujetInverseNominal();
    case 2:
      return d->DonneCategorie() == 377 && MotDeCategorie(h->DonneDependant(295), 122);
    case 8:
      if (d->DonneCategorie() == 369 && (d->DonneDependantDroite(265) || d->DonneDependantGauche(234))) {
        SArbre* s = h->DonneDependant(295);
        if (!((s && h->EstIlYA(s)) || h->ATrait(2670))) return false;
      }
      return !EstTeteExclue(h);
    default:
      return false;
  }
}

// ---- Reading predicates ----------------------------------------------------------------------------

bool EstNombreDeQuatreCaracteres(Mot* m) { return m->DonneTexte().Vue().size() == 4 && m->EstFaitDeChiffres(); }

bool EstNomOuAdjectifSuiviDeNom(Mot* m) {
  if (m->EstCategorie(45, false) || m->EstCategorie(76, false) || m->EstCategorie(68, false)) return true;
  return (m->EstCategorie(51, false) || m->EstCategorie(208, false)) &&
         m->TrouveMotADroite(EstCategNom45, false, false);
}

bool EstNomOuNombreSuiviDeNom(Mot* m) {
  if (EstNomOuAdjectifSuiviDeNom(m)) return true;
  Mot* nombre = m->TrouveMotADroite([](Mot* x) { return x->EstCategorie(69, false); }, false, false);
  // Heuristic of ours: a noun that is also a preposition opens a complement after a score («3 à 1 contre
  // Lyon»), not the noun of a range («3 à 4 personnes»).
  return nombre &&
         nombre->TrouveMotADroite(
             [](Mot* x) { return EstNomOuAdjectifSuiviDeNom(x) && !x->AAutreLectureDeCategorie(4); }, false, false);
}
