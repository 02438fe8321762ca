// Checks of appositions and juxtapositions on a noun or a verb: the
// quantified period before a coordination («trois ans, mois et jours») and the
// group set beside a verb. A Refuse… check answers true to refuse.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_appositions_juxtaposees.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_groupes_detaches.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_accord.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_participes_formes_verbales.h"

bool EstPeriodeQuantifieeAvantCoordination(SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(3716) || !dependant->EstCoordination() || !tete->mot) return false;
  SArbre* x = tete->DonneDependantDroite(92);
  if (!x || x->DonneCategorie() != 406 ||
      !(EstMotDuNoeud(x, 744) || EstMotDuNoeud(x, 1102) || EstMotDuNoeud(x, 1268) || EstMotDuNoeud(x, 1016)))
    return false;
  if (!x->mot || x->DonneDebut() != tete->mot->DonneFin() || dependant->DonneDebut() != x->DonneFin()) return false;
  // Every left dependant of X is of relation 122 or 249; the last one met
  // (nearest the noun) is a plural quantifier.
  SArbre* dernier = nullptr;
  for (int i = 0; i < x->nbLiens; ++i) {
    const LienArbre& l = x->liens[i];
    if (l.dependant->DonneDebut() >= x->mot->DonneDebut()) continue;
    if (l.relation != 122 && l.relation != 249) return false;
    dernier = l.dependant;
  }
  return dernier && dernier->EstQuantifiantPluriel();
}

bool EstAppositionParTrait274(SArbre* tete, SArbre* dependant) {
  return tete->mot && dependant->mot && ALexieAnnexe(tete->mot) && tete->ATrait(274) &&
         ALexieDrapeau0(dependant->mot, false) && tete->mot->ATraitEtendu(dependant->mot, 274) &&
         tete->EstImmediatementAvant(dependant, false);
}

bool AAppositionAvecComplement40(SArbre* dependant) {
  SArbre* r40 = dependant->DonneDependantDroite(40);
  return r40 && r40->EstAvecComplementDroit40(false);
}

bool EstCoordinationGenre1OuTrait24(SArbre* noeud) {
  return noeud->EstCoordinationGenre1() || noeud->ATraitSyntaxique(24);
}

bool ContexteAnalyse::RefuseGroupeAppose(SArbre* verbe, SArbre* groupe) {
  if (!EstVerbeSuiviDeComplement(verbe) || groupe->DonneDependantDroite(134) || groupe->DonneDependantGauche(199) ||
      groupe->EstNomDeMesure() || groupe->ChercheDependantDroiteEnProfondeur(156))
    return true;
  const bool categorie = (groupe->DonneCategorie() != 302 && groupe->DonneCategorie() != 305) ||
                         EstNomDetachableEnApposition(groupe, true);
  const bool place = groupe->DonneCodeRelationMere() == 322 || groupe->EstDebutOuApresSeparateur(false);
  const bool encadre = !ArbreATraitParmi1272(verbe) || !groupe->DonneDependantGauche(173) ||
                       !groupe->ChercheDependantDroiteEnProfondeur(174);
  return !(categorie && place && encadre);
}

namespace {

bool EstProbable(Mot* m) { return !EstLectureDouteuse(m) && m->DonnePourcentage() > 77; }

// A past participle not of origin 1-5, not doubtful, of percentage 78 or more.
bool EstParticipePasseConfirme(Mot* m) { return m->EstCategorie(208) && !m->EstOrigineEntre1Et5(false) && EstProbable(m); }

bool AAutreLectureApparenteeOuParticipe(SArbre* n) {
  return n->AAutreLectureApparentee([](Mot*, Mot*) { return true; }) ||
         n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategParticipePasse208SaufOrigine1A5(m); }, nullptr);
}

}  // namespace

void PenaliseGroupeApposeANom(ContexteAnalyse* c, SArbre* n, SArbre* a) {
  // 1.
  SArbre* x = nullptr;
  SArbre* y = nullptr;
  if (n->DependantsDroiteTousParmiCodes(false, {92})) {
    x = n->DonneDependantDroite(92);
  } else if (n->DependantsDroiteTousParmiCodes(false, {150})) {
    y = n->DonneDependantDroite(150);
  } else if (!n->DependantsDroiteTousParmiCodes(false, {209})) {
    c->DivisePoidsParDeux();
    return;
  }
  const bool autonyme = a->EstAutonymeOuNonVariable(true);
  // 2.
  if (x && !n->EstLienFigeOuMarqueVers(x)) {
    c->MultipliePoids(108);
    if (autonyme)
      c->MultipliePoids(96);
    else if (x->DonneCategorie() != 404 && x->DonneCategorie() != 389)
      c->DivisePoidsParQuatre();
  }
  // 3.
  if (y && !n->EstEpitheteCompatible631(y, true, false) && !autonyme &&
      (ACategorieDeMot(y, 208) || !y->FinitAvecSonMot(false)))
    c->MultipliePoids(102);
}

void ContexteAnalyse::PenaliseGroupeApposeAVerbe(SArbre*, SArbre* d) {
  if (EstMotDuNoeud(d->DonneDependantGauche(151), 49)) DivisePoidsParQuatre();
  if (d->EstNomAvecComplementAdjacent(false)) MultipliePoids(76);
  if (d->DonneCategorie() == 298 || d->DonneCategorie() == 307 || d->DonneDependantGauche(151) ||
      d->DonneDependantDroite(150) || d->DonneDependantDroite(92))
    return;
  if (AAutreLectureApparenteeOuParticipe(d)) MultipliePoids(89);
}

void ContexteAnalyse::PenaliseApposition43(SArbre* h, SArbre* d) {
  // 1.
  if (h->DonneCategorie() == 510 && d->DonneDependantDroite(134) && !h->DonneDependantDroite(209)) MultipliePoids(108);
  // 2.
  if (d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(4) && EstProbable(m); }, nullptr) &&
      !d->DonneDependantGauche(122))
    DivisePoidsParDeux();
  // 3.
  if (d->AAutreLectureMemeEtendue(
          [](Mot* m, void*) {
            return (m->EstCategorie(208) || m->EstCategorie(51)) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 109;
          },
          nullptr) &&
      !h->AInfoFlexion(1926) && !ACategorieDeMot(h, 68) && d->AInfoFlexion(1926))
    MultipliePoids(102);
  // 4.
  if (d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipePasseConfirme(m); }, nullptr)) {
    SArbre* c92 = d->DonneDependantDroite(92);
    if (c92 && c92->DonneCategorie() == 436 && EstMotDuNoeud(c92->DonneDependantGauche(244), 1461)) MultipliePoids(102);
  }
  // 5.
  if (d->EstNomAvecComplementAdjacent(false)) MultipliePoids(76);
  if (d->AInfoFlexion(1664)) DivisePoidsParDeux();
  // 6.
  if (ACategorieDeMot(h, 68) && EstDesignationCompletee(d))
    MultipliePoids(64);
  else if (ACategorieDeMot(h, 69) && (d->ATrait(1183) || d->ATrait(1184)))
    MultipliePoids(32);
}

// «manifestants anti-OTAN», «militants pro-Europe»: a bare noun prefixed by
// «anti-» or «pro-» (relation 242), or whose form begins with «anti».
bool EstNomPrefixeAntiOuPro(SArbre* tete, SArbre* nom) {
  if (!ACategorieDeMot(nom, 45) || nom->ATrait(321) || !tete->FinitAvecSonMot(false) ||
      !nom->EstSansDependantPropre(false) || nom->mot->AAutreLectureDeCategorie(51) ||
      nom->mot->AAutreLectureDeCategorie(68))
    return false;
  if (SArbre* p = nom->DonneDependantGauche(242))
    return (EstMotDuNoeud(p, 1421) && p->mot->DonneLemme() == kdt::ChaineN("anti")) || EstMotDuNoeud(p, 1426);
  return nom->mot->DonneChaine().CommencePar("anti");
}
