// Co-occurrence veto test of a bare noun (category 45) after its verbal
// head: the direct object, the attribute of the subject, the complement, the
// real subject and the attribute of the object; and the node tests only it
// reads.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_lectures_accord.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_verbes_pronoms_relations.h"
#include "reglages/services_reglages.h"

namespace {

// «avoir faim», «avoir besoin de», «valoir la peine de» … are attached
// through the verb's fixed structures, which our lexicon does not hold (the
// fixed-structure attachment builds nothing): until it does, a bare noun
// after «avoir» stays a direct object instead of being left to it.
constexpr bool kStructuresFigeesConstruites = false;

// Another reading of the node's span passes P.
template <bool (*P)(Mot*)>
bool AAutreLecture(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return P(m); }, nullptr);
}

bool EstMotDeNouveau(SArbre* n) { return EstMotDuNoeud(n, MotFixeDeNouveau); }

bool EstMotAvecTraitEmprunt(Mot* m) {
  for (typTrait t : {1426, 3462, 1427, 3464, 3838, 3463, 3688})
    if (m->ATrait(t)) return true;
  return false;
}

bool EstEmprunterConjugue(Mot* m) {
  return m->EstMotFixe(1656) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1;
}

bool EstPreposition14Probable(Mot* m) {
  return EstCategPreposition14EtPourcentageSup77SaufLectureDouteuse(m) && !m->EstOrigineEntre1Et5(false);
}

bool EstPreposition4Probable(Mot* m) {
  return EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m) && !m->EstOrigineEntre1Et5(false);
}

bool EstMemeCategorieTrait372(Mot* autre, Mot* m) { return EstMemeCategorieMot(autre, m) && autre->ATrait(372); }

// «parti» whose dependents are all 150 or 92 and whose first dependent 150 has trait 2015.
bool EstPartiAvecComplement2015(SArbre* d) {
  if (!EstMotDuNoeud(d, MotFixeParti) || !d->DependantsTousParmiCodes(false, {150, 92})) return false;
  SArbre* r = d->DonneDependant(150);
  return r && r->ATrait(2015);
}

}  // namespace

bool SArbre::EstFaireAvecNomDouteux(SArbre* d) {
  if (!ArbreEstMotFaireVOuRefaire(this)) return false;
  return d->ATrait(1193) || (d->ATrait(1194) && d->DonneGenreLex() == 1) || ArbreEstLectureDouteuse(d);
}

bool SArbre::ALectureApparenteeTrait372() { return !ATrait(372) && AAutreLectureApparentee(EstMemeCategorieTrait372); }

bool SArbre::EstNomObjetDirectPlausible(SArbre* d, std::uint16_t k, bool* x) {
  // 1.
  if (!d->DebuteAvecSonMot(false)) return false;
  if (ArbreEstLectureDouteuse(d)) return true;
  // 2.
  if (AAutreLecture<EstParticipe205OuAuxiliaire207ProbableSaufOrigine1A5>(d) && !EstPartiAvecComplement2015(d))
    return true;
  // 3.
  if (AAutreLecture<EstPreposition4Probable>(d) || AAutreLecture<EstPreposition14Probable>(d)) return true;
  // 4.
  if (d->ATrait(3534) && ATraitSyntaxique(8) && EstRegionQuebecCanada(DonneContextePerso()) && k != 2 && k != 9) {
    *x = true;
    return true;
  }
  // 5.
  if (!mot || !d->mot || mot->EstOrigineEntre1Et5(false) || !AAutreLecture<EstMotAvecTraitEmprunt>(d)) return false;
  // 6.
  if (mot->DonneFin() != d->mot->DonneDebut()) {
    SArbre* p = DonneDependantDroite(64);
    if (!p || !p->mot || p->mot->DonneFin() != d->mot->DonneDebut() || mot->DonneFin() != p->mot->DonneDebut())
      return false;
  }
  // 7.
  if (ALexieDrapeau0(d->mot, false) && ALexieAnnexe(mot)) return false;
  // 8.
  if (!DonneCoocsSelon(1, 2525, 0) && !DonneCoocsSelon(10, 2525, 0) && !DonneCoocsSelon(7, 2525, 0)) return false;
  // 9.
  if (ArbreEstCategVerbeEtTrait2658(this) && d->ATrait(372)) return false;
  // 10.
  if (d->mot->EstOrigineEntre1Et5(false)) *x = true;
  return true;
}

bool VetoCoocNom45Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  SArbre* a = d->DonneDependantDroite(92);
  const bool etre = EstMotDuNoeud(h, MotFixeEtreV);
  const bool avoir = EstMotDuNoeud(h, MotFixeAvoir);
  // 1.
  if (c->rattachementFige) {
    if (k == 1 || k == 2 || k == 8 || k == 9) return false;
  } else if ((k == 2 || k == 8 || k == 9) && h->ADependantDroiteDeCodeEtCategorie(62, 340)) {
    return false;
  }
  // 2.
  if (EstMotDuNoeud(d, MotFixePartie) || EstMotDuNoeud(d, MotFixeParti)) {
    SArbre* r = d->DonneDependantDroite(150);
    if (!(r && r->ATrait(2015)) && (k == 2 || k == 9 || avoir)) return false;
  }
  // 3.
  if (bool x = false; h->EstNomObjetDirectPlausible(d, k, &x)) {
    if (x) return false;
    if (h->mot && h->mot->AAutreLectureDeCategorie(206)) {
      if (avoir && d->EstNomParticipeAmbigu(h)) return false;
      if (h->EstIlYAPourSujetReel(k))
        c->MultipliePoids(108);
      else if (!(etre && !ArbreEstLectureDouteuse(d) && d->ATrait(372) &&
                 (d->AUnLienFige() || d->AUnLienIndicateur40())))
        c->DivisePoidsParDeux();
    } else {
      c->MultipliePoids(89);
    }
  }
  // 4.
  if (EstMotDuNoeud(h, MotFixeDevoirV) && h->mot->EstOrigine3(true) && h->EstFormeComposee() &&
      h->ATraitSyntaxique(0) && h->DonneGenreLex() == 1 && h->DonneNombreLex() == 1 &&
      d->EstAutonymeOuTrait1069Simple())
    return false;
  // 5.
  if (c->EstTourVoirPire(h, d)) return false;
  // 6.
  if (k == 6) return true;
  if (k != 1 && k != 2 && k != 8 && k != 9) return false;
  // 7. The direct object.
  if (k == 1) {
    // Departure: as for every other direct object, none after an inverted
    // nominal subject («… et vous souhaite une bonne journée a tous» does not
    // read the letter «a» as the object of «souhaite» inverted on «journée»).
    if (h->EstFaireAvecNomDouteux(d) || c->ExclutObjetDirectCooc(h, d) || !h->SansSujetInverseNominal()) return false;
    if (h->DonneCoocsSelon(1, 2616, 1) && (d->DonneGenreLex() & 1) && (d->DonneNombreLex() & 2) &&
        h->TesteNoyauDroit(EstMotDeNouveau))
      c->DivisePoidsParDeux();
    if ((EstMotDuNoeud(d, MotFixeNonN) || EstMotDuNoeud(d, MotFixeOuiN)) && !d->DependantsTousParmiCodes(false, {24}))
      return false;
    // A bare «moi», «toi», «soi» is the pronoun: «Tiens moi au courant» is «Tiens-moi», not the noun «le moi».
    if (d->DebuteAvecSonMot(false) && d->mot && d->mot->AAutreLectureDeCategorie(108)) return false;
    if (!EstMotDuNoeud(d, MotFixeCopie)) {
      if (h->TesteNoyauDroit(EstAdverbeLa)) return false;
      if (!d->FinitAvecSonMot(false) && !d->ADependantsGaucheAdmis()) c->MultipliePoids(96);
      if (!d->DebuteAvecSonMot(false)) {
        if (EstMotDuNoeud(h, MotFixeVoir)) return false;
        c->MultipliePoids(108);
      }
    }
    return !(avoir && kStructuresFigeesConstruites) && !d->EstCoordination();
  }
  // 8. The attribute of the subject.
  if (k == 2) {
    if (veto::EstTeteExclue(h) || d->AInfoFlexion(1664)) return false;
    if (EstMotDuNoeud(d, MotFixeEte) && etre) return false;
    const bool majuscule = d->mot && d->MotCommenceParMajuscule() && d->AInfoFlexion(1645) &&
                           (d->ATrait(1420) || (d->ATrait(4308) && !EstRegionQuebecCanada(d->DonneContextePerso())));
    // Departure: a noun with an epithet of its own is no adjective, whatever
    // its other readings («Il est membre actif de l'association»).
    if (!d->ATrait(372) && !majuscule) {
      if (h->EstFaireAvecNomDouteux(d) || ArbreEstLectureDouteuse(d) || EstMotDuNoeud(d, MotFixeEnsembleN) ||
          d->EstMoisSuiviDeDate() || (AAutreLecture<EstAdjectifSansTrait1004Ni1226>(d) && !d->DonneDependant(150)))
        return false;
      if (!(etre && h->DonneDependant(268) && !d->AInfoFlexionSauf(1645))) {
        if ((EstMotDuNoeud(d, MotFixeEmprunt) || AAutreLecture<EstEmprunterConjugue>(d)) && a &&
            (a->DonneCategorie() == 404 || a->DonneCategorie() == 406))
          return false;
        if (etre && d->mot && d->mot->AAutreLectureDeCategorie(205)) return false;
        if (d->AInfoFlexion(1547) && d->mot && d->mot->AAutreLectureDeCategorie(51)) return false;
        if (d->TesteMot731(false) && d->EstAutonyme(false)) return false;
        c->MultipliePoids(89);
      }
    }
    // Departure: a bare plural noun is an unlikely attribute of a singular subject
    // («reste prés de moi», read for «près»), save after «ne … que» («ce n'est que mensonges»);
    // of a plural one too when the noun's plural is typed for a word in «-ès» («restez prés de moi»).
    if (d->DonneNombreLex() == 2 && (h->DonneNombreLex() == 1 || d->ATrait(kTraitPlurielPourMotEnEs)) &&
        !h->DonneDependant(268))
      c->DivisePoidsParDeux();
    if (d->ALectureApparenteeTrait372()) {
      c->MultipliePoids(108);
      return true;
    }
    if (d->ATrait(372) && AAutreLecture<EstAdjectifProbableSansTrait1226Ni1004>(d)) c->MultipliePoids(108);
    return true;
  }
  // 9. The real subject.
  if (k == 8) {
    if (h->EstFaireAvecNomDouteux(d) || veto::EstTeteExclue(h)) return false;
    if (!d->DependantsDroiteTousParmiCodes(false, {40, 92, 94, 150})) return false;
    SArbre* n = d->DonneDependantDroite(40);
    if (a && !d->EstLienFigeVers(a) && !EstCategorieDansGroupe(a->DonneCategorie(), 635) &&
        a->DonneCategorie() != 404 && a->DonneCategorie() != 436)
      return false;
    if (n && !n->EstAvecComplementDroit40(true)) return false;
    if (d->DonneDependantDroite(94)) c->MultipliePoids(108);
    return true;
  }
  // 10. The attribute of the object.
  if (!d->ATrait(372) && h->EstFaireAvecNomDouteux(d)) return false;
  if (d->DonneDependantGauche(317) || veto::EstTeteExclue(h)) return false;
  SArbre* o = h->DonneDependantDroite(81);
  if (h->ATrait(1280) && o && AAutreLecture<EstParticipePasseOuAdjectifProbable>(d)) return false;
  if (d->ALectureApparenteeTrait372()) c->MultipliePoids(108);
  return !(h->ATraitSyntaxique(8) && o && o->DonneCategorie() == 404);
}
