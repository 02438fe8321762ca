// Adverbs that modify a qualifying head (relation 25 and its kin): the
// numbers and fractions after the head, the adverb's own weights, the
// adverbs a head of trait 1003 admits, and the adverbs that attach elsewhere
// (place, manner, fixed combinations).
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_regionalismes_divers.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"

namespace {

bool EstMotPlusNoeud(SArbre* n) { return EstMotDuNoeud(n, 262); }
bool EstCategoriePresentatif(std::uint16_t c) { return c >= 48 && c <= 50; }

}  // namespace

bool ContexteAnalyse::EvalueModificateurApresNombre(SArbre* h, SArbre* d, bool a) {
  // 1. A fraction or a percentage after a head that starts with its word.
  const std::uint16_t cd = d->DonneCategorie();
  if ((cd == 86 || cd == 510) && h->DebuteAvecSonMot(false)) {
    if (cd == 86) return d->EstSansDependantPropre(false);
    if (!d->EstMotPourMilleOuPourCentOuTrait1336() && !EstMotDuNoeud(d, 10)) return false;
    static constexpr std::uint16_t k122[] = {122};
    SArbre* determinant = nullptr;
    return d->DependantsTousParmi(false, &determinant, nullptr, false, 1, k122) && determinant &&
           determinant->DonneCategorie() == 69;
  }
  // 2. An adverb that attaches nowhere else.
  if (EvalueRattachementAdverbial(h, d) || !EvalueModifieurAdverbial(h, d, a)) return false;
  if (EstMotDuNoeud(d, 405)) traitsABloquer.Mets(MasqueTrait(17), true);
  if (cd == 327) {
    SArbre* introducteur = d->DonneDependantGauche(244);
    if (introducteur && introducteur->mot && introducteur->mot->DonneCategorie() == 8) return false;
    PropageTrait(this, 97, h);
  }
  if (!EvalueModificateurDeTrait1003(h, d)) return false;
  return !d->ATrait(991) || (h->DebuteAvecSonMot(false) && !h->EstCoordination());
}

bool ContexteAnalyse::EvalueModificateurDeTrait1003(SArbre* h, SArbre* d) {
  if (EstMotDuNoeud(h, 53) || EstMotDuNoeud(h, 80) || EstMotDuNoeud(h, 241) || h->ATrait(3506)) return false;
  if (!h->ATrait(1003)) return true;
  if (h->mot && h->mot->AAutreLectureDeCategorie(208)) {
    if (!EstMotDuNoeud(d, 438)) MultipliePoids(96);
    return true;
  }
  return h->mot && h->mot->EstLocution() && !h->ATrait(1228);
}

bool ContexteAnalyse::EvalueRattachementAdverbial(SArbre* x, SArbre* y) {
  // 1-2.
  if (y->MotADrapeauMorpho4(false)) return true;
  if (SArbre* t = y->DonneDependantDroite(147)) {
    if (t->DonneCategorie() == 341) return true;
    DivisePoidsParDeux();
  }
  // 3.
  if (y->DonneCategorie() == 29 && x->ChercheDependantGaucheSelon(EstMotPlusNoeud, false)) return true;
  if (!x->FinitAvecSonMot(false)) return true;
  if (SArbre* g = x->DonneNoyauGaucheStrict(); g && g->mot && EstCategoriePresentatif(g->mot->DonneCategorie()))
    return true;
  if (x->DonneCategorie() == 323 || x->EstCoordination()) return true;
  // 4.
  if (SArbre* l = x->DonneDependantGauche(20); l && l->mot && l->mot->DonneCategorie() == 37) {
    if (!EstMotDuNoeud(l, 420)) return true;
    const bool apresVerbe = y->TrouveMotPrecedent(EstParticipeOuVerbeProbableSaufOrigine1A5) != nullptr;
    if (!y->ATrait(1015) && !(y->AInfoFlexion(1862) && !apresVerbe)) return true;
  }
  // 5-6.
  if (!y->EstSansMarquesAppariees()) return true;
  if (EstMotDuNoeud(y, 370) || !EvalueAdjectifOuAdverbeDeLieu(x, y)) return true;
  if (y->DonneDependantDroite(98) || y->DonneDependantDroite(261) || y->DonneDependantDroite(6)) return true;
  if (y->ATrait(1022) && y->DonneDependantGauche(234)) return true;
  if (x->EstCombinaisonFigeeAdmise(y)) return true;
  // 7.
  if (EstMotDuNoeud(y, 420) && x->ATrait(3923)) return x->DonneCategorie() == 208;
  return false;
}

bool ContexteAnalyse::EvalueAdjectifOuAdverbeDeLieu(SArbre* h, SArbre* d) {
  const bool alorsApresNom = EstMotDuNoeud(d, 289) && d->TrouveMotPrecedent(EstNomProbableSaufFormeCompatibleVoisine) &&
                             d->mot && h->DonneDebut() == d->mot->DonneFin();
  if (!d->ATrait(374) && !EstMotDuNoeud(d, 387) && !EstMotDuNoeud(d, 298) && !alorsApresNom) {
    if (h->DonneCategorie() != 51) return !d->ATrait(1044) && !d->ATrait(1045);
    if (ArbreEstLectureDouteuse(d) || !d->ATrait(1037) || d->ATrait(1015) || d->ATrait(1017) || d->ATrait(1022) ||
        d->ATrait(1036) || d->AInfoFlexion(1677) || d->AInfoFlexion(1862))
      return false;
    if (h->mot && h->mot->DonneCategorie() == 51 && !ArbreEstLectureDouteuse(h) &&
        !d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstPasCategInterjection(m); }, nullptr) &&
        d->EstImmediatementAvant(h, false)) {
      MultipliePoids(96);
      return true;
    }
    return false;
  }
  return (!EstMotDuNoeud(d, 380) && !EstMotDuNoeud(d, 321)) || h->DonneCategorie() == 208;
}

bool ContexteAnalyse::EvalueModifieurAdverbial(SArbre* h, SArbre* m, bool option) {
  // 1. Correlative adverbs on a head that already has a modifier (whatever the option).
  const bool quantifieAGauche =
      m->ATrait(1016) && h->ChercheDansDependantsGauche(ArbreEstDebutDeDeterminationQuantifiee, false, true);
  if (m->mot && m->mot->DonneCategorie() == 37 && h->DonneDependantGauche(25)) {
    if (m->ATrait(1016) && ((h->DonneDebut() >= m->DonneFin() && quantifieAGauche) ||
                            (m->DonneDebut() >= h->DonneFin() && m->TrouveMotSuivant(EstQuantifiant)))) {
      MultipliePoids(89);
    } else if (m->EstSansMarquesAppariees() &&
               ((m->ATrait(1039) && (m->TrouveMotSuivant(EstAdverbeIntensifSuiviDeQuantifieur) ||
                                     m->EstSuiviDeDeterminantComplementDe())) ||
                m->EstAdverbeDeDegreSuivi())) {
      MultipliePoids(89);
    }
  }
  // 2-3.
  if (option) {
    if (!m->ATrait(374)) {
      if (EstMotDuNoeud(m, MotFixeDePlus)) MultipliePoids(96);
    } else {
      MultipliePoidsParValeurDeTrait(this, m, 374);
    }
    if (quantifieAGauche) DivisePoidsParDeux();
  }
  // 4. A left dependent 32 of the head.
  if (SArbre* l = h->DonneDependantGauche(32)) {
    const std::uint16_t cm = m->mot ? m->mot->DonneCategorie() : 0;
    if (l->DonneDebut() == m->DonneFin() && (cm == 35 || cm == 21)) {
      const int fin = l->DonneFin();
      if (m->mot &&
          m->mot->TrouveMotSelon([fin](Mot* x) { return EstLocutionAdverbialeEtTrait374(x) && x->DonneFin() == fin; },
                                 false, false))
        return false;
    } else if (option) {
      MultipliePoids(83);
    }
  }
  // 5-6.
  std::uint8_t facteur = 102;
  if (EstMotDuNoeud(m, MotFixeBeaucoupAdv) && h->ATrait(993)) return true;
  if (!(m->ATrait(1023) && m->TrouveMotPrecedent(EstCategNumeralCardinalOuNombre69))) {
    if (!EstMotDuNoeud(m, MotFixeBienAdv) || (!EstMotDuNoeud(h, 236) && !EstMotDuNoeud(h, 237))) return true;
    if (!m->EstImmediatementAvant(h, false)) return true;
    facteur = h->DonneGenreLex() == 1 && h->DonneNombreLex() == 1 ? 96 : 108;
  }
  if (option) MultipliePoids(facteur);
  return true;
}
