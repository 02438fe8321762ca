// Verb members of a coordination: whether a new verb D may join the
// coordination H (features, moods, persons, subjects) and the sub-checks
// that compare them.
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "constantes/table_mots_fixes.h"

using coord::MotCateg;
using coord::MotFixe;

namespace {

bool EstCeOuCela(SArbre* n) { return MotFixe(n, MotFixeCePronDem1392) || MotFixe(n, MotFixeCela); }

// The node, or its auxiliary when its word is no verb: verbal traits 2,
// compound tense 2, third person singular.
bool EstVerbeMode2Temps2TroisiemeSingulier(SArbre* n) {
  if (n && !(n->mot && n->mot->EstCategorie151Ou206Filtre())) n = n->DonneAuxiliaire();
  return n && n->DonneTraitsVerbaux() == 2 && n->DonneTempsCompose() == 2 && n->DonnePersonne() == 4 &&
         n->DonneNombreLex() == 1;
}

// A firm verb (151, not doubtful, not of origin 1-5) with the other node's filtered verb value.
bool EstVerbeMemeFiltreOrigine(SArbre* n, SArbre* o) {
  return MotCateg(n, 151) && !ArbreEstLectureDouteuse(n) && !n->mot->EstOrigineEntre1Et5(false) && o->mot &&
         n->mot->EstCategorie151Ou206Filtre() == o->mot->EstCategorie151Ou206Filtre();
}
// Category 510 with a singular determiner of trait 1064.
bool ArbreEst510AvecDeterminantSingulier1064(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(122);
  return n->DonneCategorie() == 510 && d && ArbreEstDeterminantTrait1064Singulier(d);
}

}  // namespace

bool SArbre::EstMembreNominalPartageable(SArbre* autre, bool drapeau) {
  // `this` is H (the coordination), `autre` the new verb D.
  SArbre* d = autre;
  if (!d->mot) return false;
  Mot* q = d->mot->TrouveMotSelon(EstNomProbable, false, false);
  if (!q) return false;
  SArbre* l = coord::DernierMembre(this);
  if (!l) l = this;
  if (SArbre* s = d->DonneDependantGauche(295)) {
    // 2.1 and 2.4: a verb subject.
    if (MotCateg(s, 151)) {
      SArbre* x = nullptr;
      SArbre* sh = DonneDependantGauche(295);
      if (mot && mot->DonneNoMot() == d->mot->DonneNoMot() && sh && MotCateg(sh, 151) &&
          DonneDependantDroiteExclusif(83, &x, true) && !q->TrouveMotAGauche(EstCategDeterminant53, false, true) &&
          d->DonneDependantDroiteExclusif(83, &x, true))
        return false;
      if (l->ChercheDansDependantsDroiteAvec(EstVerbeMemeFiltreOrigine, s, false)) return true;
    }
    // 2.2: «un» subject rather the determiner of a singular noun.
    if (MotFixe(s, MotFixeUnNumCard) && l->ChercheDansDependantsDroite(ArbreEst510AvecDeterminantSingulier1064, false))
      return true;
    // 2.5: a cardinal subject before a plural noun reading.
    if (q->DonneNombre() == 2 && coord::EstGenre(this, 4 | 8) && s->DonneCategorie() == 71 &&
        s->EstImmediatementAvant(d, false) && coord::DebutMot(s) == d->DonneDebut() &&
        l->ChercheDansDependantsDroite(ArbreEstCateg510AvecDeterminantCardinal, false))
      return true;
  }
  // 3.
  SArbre* o = nullptr;
  if (!drapeau && d->DonneTraitsVerbaux() != 16 && d->DonneDependantExclusif(81, &o, false) && o && o->mot &&
      o->mot->EstCategorie108Ou146A150() && o->mot->AAutreLectureDeCategorie(53) &&
      l->ChercheDansDependantsDroite(ArbreEstCategNom45, false))
    return true;
  // 4.
  if (coord::EstGenre(this, 16) && d->mot->EstCategorie151Ou206Filtre()) return !d->DonneDependantGauche(203);
  return false;
}

bool SArbre::ATrait5OuTrait6Coocs(std::uint8_t modes) {
  return ATraitSyntaxique(5) || ((modes & 8) && !ACoocDrapeau(1) && !ATraitSyntaxique(6));
}

bool ContexteAnalyse::EvalueModesEtSujets(bool x, bool y, std::uint8_t c, std::uint8_t d, SArbre* p, SArbre* q) {
  if (x != y) return false;
  if (c & d) return true;
  const bool ep = EstVerbeMode2Temps2TroisiemeSingulier(p);
  const bool eq = EstVerbeMode2Temps2TroisiemeSingulier(q);
  if (c == 4) return (d & 1) || ep || (eq && d == 4);
  if (c & 1) return d == 4 || ep || ((d & 1) && eq);
  return eq && (d == 4 || ep || (d & 1));
}

bool ContexteAnalyse::AccepteSujetDePersonne(SArbre* tete, SArbre* dependant, bool nH, bool nD, std::uint8_t m1,
                                             std::uint8_t m2) {
  if (!CommenceLaPhrase(tete)) return false;
  if ((m1 & 8) && nD) return m2 == 4 || (m2 & 1);
  if ((m2 & 8) && nH && (m1 == 4 || (m1 & 1))) {
    Coordonnant* h = coord::EnCoordination(tete);
    if (h && h->ChercheUnMembre([](SArbre* n) { return n->ATraitSyntaxique(5); })) return true;
    if (!(dependant->mot && dependant->mot->EstOrigineEntre1Et6(true))) {
      MultipliePoids(76);
      return true;
    }
  }
  return false;
}

bool ContexteAnalyse::RefuseTempsDiscordants(SArbre* n1, SArbre* n2) {
  SArbre* x = n1;
  SArbre* y = n2;
  const std::uint8_t tx = x->DonneTempsCompose();
  const std::uint8_t ty = y->DonneTempsCompose();
  const auto autreTemps = [](SArbre* n, std::uint8_t temps) {
    return n->AAutreLectureMemeEtendue(
        [](Mot* m, void* d) {
          return m->EstCategorie151Ou206Filtre() && m->DonneTemps() == *static_cast<std::uint8_t*>(d);
        },
        &temps);
  };
  if (tx == 1 && (x->DonneTraitsVerbaux() & 1) && ty == 8) return autreTemps(y, 1) || autreTemps(x, 8);
  if (tx == 8 && ty == 1 && (y->DonneTraitsVerbaux() & 1)) return autreTemps(y, 8) || autreTemps(x, 1);
  return false;
}

bool ContexteAnalyse::RefuseMembresVerbaux(SArbre* tete, SArbre* dependant, SArbre* coordonnant, bool nD) {
  if (tete->EstMembreNominalPartageable(dependant, nD)) return true;
  if (coordonnant && MotFixe(coordonnant, MotFixeDoncConj) && tete->mot && dependant->mot &&
      tete->mot->AAutreLectureDeCategorie(206) && dependant->mot->AAutreLectureDeCategorie(205))
    return true;
  if (tete->ATraitSyntaxique(47) && coordonnant && !MotCateg(coordonnant, 167) && !MotCateg(coordonnant, 184))
    return true;
  if (RefuseTempsDiscordants(tete, dependant)) return true;
  bool fige = false, marque20 = false;
  if (dependant->ATraitSyntaxique(107) && dependant->DonneDependantGaucheEtIndicateurs(295, &fige, &marque20) &&
      dependant->EstVerbeSujetLien100() &&
      (!coord::EstGenre(tete, 4) || dependant->DonneDebut() - tete->DonneFin() > 15))
    return true;
  return false;
}

bool ContexteAnalyse::EvalueMembresVerbaux(SArbre* tete, SArbre* dependant) {
  // 1-3.
  if (!tete->EstVerbe()) return false;
  const bool nD = !dependant->ACoocDrapeauPrincipal(1);
  SArbre* c = tete->DonneDependant(3);
  if (RefuseMembresVerbaux(tete, dependant, c, nD)) return false;
  // 4.
  SArbre* s = dependant->DonneDependant(295);
  const bool h3 = tete->ATraitSyntaxiqueParmi3(12, 11, 14);
  const bool d3 = dependant->ATraitSyntaxiqueParmi3(12, 11, 14);
  if (h3 != d3 || tete->ATraitSyntaxique(16) != dependant->ATraitSyntaxique(16)) {
    if (d3) return false;
    if (!(coord::EstGenre(tete, 8) && coord::NbMembres(tete) == 1 && s && EstCeOuCela(s) &&
          !dependant->EstCoordination() && MotFixe(dependant, MotFixeEtreV)))
      return false;
  }
  // 5-7.
  const std::uint8_t m1 = tete->DonneTraitsVerbaux();
  const std::uint8_t m2 = dependant->DonneTraitsVerbaux();
  const bool nH = !tete->ACoocDrapeauPrincipal(1);
  bool etape7 = true;
  if ((m1 & 8) && (m2 & 8)) {
    etape7 = false;
    if (tete->ATrait5OuTrait6Coocs(m1) && dependant->ATrait5OuTrait6Coocs(m2)) {
      if (!((tete->DonnePersonne() & dependant->DonnePersonne()) &&
            (tete->DonneNombreSem() & dependant->DonneNombreSem()))) {
        const bool origine = (tete->mot && tete->mot->EstOrigineEntre1Et5(true)) ||
                             (dependant->mot && dependant->mot->EstOrigineEntre1Et5(true));
        if (!origine)
          MultipliePoids(96);
        else
          etape7 = true;
      }
    }
  }
  if (etape7 && !EvalueModesEtSujets(nH, nD, m1, m2, dependant, tete) &&
      !AccepteSujetDePersonne(tete, dependant, nH, nD, m1, m2))
    return false;
  // 8.
  if (tete->ACoocDrapeauPrincipal(1) && !(m1 & 0x30) && !PropageTrait(this, 77, tete)) return false;
  // 9.
  PondereMembresVerbaux(tete, dependant, c, m2);
  // 11.
  SArbre* sg = dependant->DonneDependantGauche(295);
  if (dependant->TermineLaPhrase(this) && sg && MotCateg(sg, 109) && sg->mot->AAutreLectureDeCategorie(149)) {
    SArbre* sh = tete->DonneDependantGauche(295);
    if (!sh || !MotCateg(sh, 109)) return false;
  }
  return true;
}
