// The checks of an adjective and its noun that the epithet rule tests share:
// the general epithet check, the word-specific checks of an adjective
// placed before its noun and the check of an anteposable adjective. Each
// reads the two nodes and their readings and may lower the context's weight.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_epithetes.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"

namespace {

bool AInfo(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// A reading of the node's span other than its own passes the test.
bool AAutreLecture(SArbre* n, bool (*test)(Mot*)) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return reinterpret_cast<bool (*)(Mot*)>(d)(m); },
                                     reinterpret_cast<void*>(test));
}

bool EstDeterminant53(Mot* m) { return m->DonneCategorie() == 53; }

// Heuristic of ours: «cher» opening the sentence before a person is the
// epithet of a letter's address («Cher ami», «Chère Madame», «Cher
// collègue»), never the adverb of price nor the noun «chère».
bool EstCherDAdresse(SArbre* a, SArbre* n) {
  return EstMotDuNoeud(a, 49) && CommenceLaPhrase(a) && (AInfo(n, 1645) || (n->mot && EstNomDePersonne(n->mot)));
}

}  // namespace

bool EstNomCherDevantPersonne(SArbre* tete, SArbre* dependant) {
  if (!ACategorieDeMot(tete, 45) || !dependant->mot || !CommenceLaPhrase(tete) ||
      !tete->EstImmediatementAvant(dependant, false) ||
      !tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(49); }, nullptr))
    return false;
  return EstNomDePersonne(dependant->mot) ||
         dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomDePersonne(m); }, nullptr);
}

bool SArbre::EstSansDependantPropreEtTrait3675EtAutres(SArbre* autre, bool seul215) {
  if (!autre || !autre->EstSansDependantPropre(true) || !autre->ATrait(3675)) return false;
  return !seul215 || DependantsTousParmiCodes(false, {215});
}

bool ContexteAnalyse::EvalueAdjectifEpithete(SArbre* h, SArbre* d) {
  // 1-2.
  if (ATrait981Ou982Ou990(d) || d->EstTrait985OuTrait981EtAutres3EtCategAdjectif51()) return false;
  SArbre* l25 = d->DonneDependantGauche(25);
  if (l25 && l25->mot && l25->mot->EstLocution()) return false;
  // 3.
  if (AAutreLecture(h, EstMotPossible)) {
    SArbre* l20 = d->DonneDependantGauche(20);
    if (EstMotDuNoeud(d, 145) || EstMotDuNoeud(d, 181) || EstMotDuNoeud(l20, 262) || EstMotDuNoeud(l20, 382))
      return false;
  }
  // 4-5.
  if (AInfo(d, 1547) && (AInfo(h, 1547) || EstMotDuNoeud(h, 1169))) return false;
  if (h->EstAutonymeOuNonVariable(true) && !h->EstPasTraitSyntaxique33EtAutres()) return false;
  // 6. (The number refusal of the attachment checks is not made yet.)
  if (ACategorieDeMot(h, 45) && h->ATrait(2141) && !(d->DonneGenreLex() & 2)) return false;
  if (EvalueAccordAdjectifNom(h, d) && !PropageTrait(this, 88, h)) return false;
  // 7.
  if ((h->DonneDependantGauche(215) || ACategorieDeMot(h, 744)) &&
      !h->EstSansDependantPropreEtTrait3675EtAutres(d, true) && !h->EstMotPourMilleOuPourCentOuTrait1336() &&
      !AInfo(h, 1703) && !EstMotDuNoeud(d, 146) && !ACategorieDeMot(h, 744))
    return false;
  // 8.
  if (EstMotDuNoeud(h, 925) || h->DonneDependantGauche(317) || d->DonneDependantDroite(324)) return false;
  // 9.
  if (EstMotDuNoeud(h, 784) && h->DonneNombreLex() == 1 && d->EstImmediatementAvant(h, false) &&
      d->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return m->DonneCategorie() == 35 && m->ATrait(375) && !m->EstDouteux(); }, nullptr) &&
      d->DonneGenreLex() == 1 && d->DonneNombreLex() == 1 && d->EstSansDependantPropre(true))
    return false;
  // 10.
  if (l25) {
    if (l25->ATrait(1023)) return false;
    if (l25->mot && TermineParMent(l25->mot->DonneTexte())) {
      if (!l25->ATrait(1022)) return false;
      if ((l25->ATrait(1015) || l25->ATrait(1017) || AInfo(l25, 1677) || l25->ATrait(1037) || AInfo(l25, 1862) ||
           l25->ATrait(1036)) &&
          !EstMotDuNoeud(l25, 445))
        return false;
    }
  }
  // 11. (The search of a verb with trait 2153 to the left is not made yet.)
  // 12. (The refusal of an adjective of the other gender that also reads as
  // a noun asks for a lexical-trait mask of that noun our lexicon does not
  // hold: any noun reading would refuse «bonne voyage», «bon réception», so
  // that the agreement check never sees them.)
  const std::uint8_t gh = h->DonneGenreLex(), gd = d->DonneGenreLex();
  // 13.
  if (h->MotADrapeauMorpho4(false) && d->EstImmediatementAvant(h, false) && !d->ATrait(991) && !d->ATrait(1003) &&
      ((!d->ATrait(1005) && !d->ATrait(1000)) || !(gh & gd)))
    return false;
  // 14-15.
  if (!h->FinitAvecSonMot(true)) {
    if (!EstMotDuNoeud(d, 49) || !h->DependantsDroiteTousParmiCodes(true, {40})) return false;
  }
  if (!d->FinitAvecSonMot(true) && !(d->EstCoordination() && EstNumeralOrdinal(d))) return false;
  // 16.
  if (h->EstCoordination() && !d->ATrait(1005) &&
      (!EstMotDuNoeud(d, 49) || !CommenceLaPhrase(d) || !(AInfo(h, 1783) || h->ATrait(1202)) ||
       !(h->TermineLaPhrase(this) || h->EstMotSuivantPredicat())))
    MultipliePoids(108);
  // 17.
  if (h->DonneCategorie() == 68) {
    if (EstMotDuNoeud(d, 132) &&
        AAutreLecture(h, [](Mot* m) { return m->DonneCategorie() == 45 && (m->ATrait(1168) || m->ATrait(1169)); }))
      return false;
    if (EstMotDuNoeud(d, 42) && AAutreLecture(h, [](Mot* m) {
          return m->DonneCategorie() == 45 && (m->ATrait(1122) || m->ATrait(1123) || m->ATrait(2128));
        }))
      return false;
    if (h->ATrait(1218)) return false;
  }
  // 18.
  return !(AAutreLecture(d, EstMotFinN) && d->FinitAvecSonMot(true) && AInfo(h, 1711) && h->DebuteAvecSonMot(true));
}

bool ContexteAnalyse::EvalueAdjectifAvantNom(SArbre* h, SArbre* d) {
  if (EstMotDuNoeud(h, 241)) {
    // 1. «tel».
    if (ArbreEstDebutOuApresVirgule(h)) return false;
    if (!h->TrouveMotPrecedent([](Mot* m) {
          return EstTrait1064EtNombreEgal1(m) || m->EstMotFixe(504) || EstCategPrepositionDeSaufOrigine1A5(m);
        }))
      DivisePoidsParQuatre();
    return true;
  }
  if (EstMotDuNoeud(h, 49)) {
    // 2. «cher».
    // A title of address keeps its noun reading («Cher Monsieur»).
    if (d->DonneCategorie() == 45 && !ArbreEstTrait1247OuTrait1127EtTrait1177(d) && !EstTitreDAdresse(d) && d->mot &&
        d->mot->TexteCommenceParMajuscule() && AAutreLecture(d, EstCategNomPropre68EtInfoFlexion1645) &&
        h->EstImmediatementAvant(d, false))
      return false;
  } else if (AAutreLecture(h, EstMotFinN)) {
    // 3. «fin».
    if (AAutreLecture(d, EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse)) {
      if (h->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 53 && m->DonneGenre() == 2; })) return false;
      if (!h->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 53 && m->DonneGenre() == 1; })) {
        if (d->DonneGenreLex() == 2 || AAutreLecture(d, EstNomFemininOuNomPropre1811))
          MultipliePoids(89);
        else if (d->DonneGenreLex() & 2)
          MultipliePoids(108);
      }
    }
  } else if (EstMotDuNoeud(h, 147)) {
    // 4. «menu».
    if (h->DonneGenreLex() == 1 && h->TrouveMotPrecedent(EstCategDeterminant53EtGenreBit1) &&
        d->DoitPrendreMajuscule(false) && h->EstImmediatementAvant(d, false))
      MultipliePoids(96);
  } else if (AAutreLecture(h, EstCategNom45EtInfoFlexion1717EtPourcentageSup77SaufLectureDouteuse)) {
    // 5.
    if (AInfo(d, 1641) && h->EstImmediatementAvant(d, false) && d->EstSansDependantPropre(false)) return false;
  } else {
    if (AAutreLecture(h, [](Mot* m) { return m->DonneCategorie() == 45; }) && h->mot && h->mot->DonneEtatCasse() == 6 &&
        ACategorieDeMot(d, 68) && AInfo(d, 1811))
      return false;
    if (EstMotDuNoeud(h, 42) || EstMotDuNoeud(h, 132)) {
      if (d->EstAdjectifAppreciatifDeNom(h, false) &&
          (EstMotDuNoeud(h, 132) || !h->TrouveMotPrecedent(EstMotFaireVOuRefaire)))
        DivisePoidsParDeux();
    } else if (EstMotDuNoeud(h, 46)) {
      SArbre* l25 = h->DonneDependant(25);
      if (!h->DependantsTousParmiCodes(true, {25}) && !EstMotDuNoeud(l25, 438)) MultipliePoids(108);
      PropageTrait(this, 79, d);
    } else if (AAutreLecture(h, EstNomProbableEtTrait1110) && AAutreLecture(d, EstCategAdjectif51EtInfoFlexion1641)) {
      if (d->mot && d->mot->TexteCommenceParMajuscule())
        MultipliePoids(96);
      else
        DivisePoidsParDeux();
    } else if (ArbreEstNecessaireOuPossibleAvecSi(h, false) && !h->TrouveMotPrecedent(EstDeterminant53)) {
      return false;
    }
  }
  // 6.
  if (AAutreLecture(h, EstCategNom45EtTrait3786)) return !d->ATraitSyntaxique(30);
  return true;
}

bool ContexteAnalyse::VerifieEpitheteAnteposee(SArbre* a, SArbre* n) {
  // 1-2. (The noun's table of extended traits is not read yet.)
  if (!a->mot || a->mot->EstLocution() || (ACategorieDeMot(a, 51) && AInfo(a, 1547)) || !a->mot->VarieEnGenre() ||
      AAutreLectureDuMot(a, 496))
    return false;
  // 3.
  if (a->ATrait(1453)) {
    MultipliePoids(108);
    return true;
  }
  // 4.
  if (!ArbreAVoisinCompatible(n) && n->DependantsGaucheTousParmiCodes(true, {151}) &&
      a->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(507); }))
    return true;
  // 5.
  if (EstMotDuNoeud(a->DonneDependantGauche(25), 438) || EstMotDuNoeud(a->DonneDependantGauche(20), 262)) {
    MultipliePoids(108);
    return true;
  }
  // 6. A noun reading of the adjective's span is not a refusal: readings carry
  // no frequency here (every percentage is full), so every noun reading is a
  // probable one, and «le deuxième prérequis», «de nombreux livres» were refused.
  // Heuristic of ours: the adverb «cher» of price never follows a determiner,
  // so with one before it «cher» is the epithet («mon cher ami», «le cher
  // ami»), as it is opening an address; else the adverb reading still refuses.
  const bool cherDetermine = EstMotDuNoeud(a, 49) && (a->TrouveMotPrecedent(EstDeterminant53) || EstCherDAdresse(a, n));
  if ((!cherDetermine && AAutreLecture(a, EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse)) ||
      a->mot->AAutreLectureDeCategorie(71) || ArbreEstTrait1002OuTrait3836(a) || a->ATrait(1004))
    return false;
  if (a->mot->AAutreLectureDeCategorie(68) && a->DoitPrendreMajuscule(false) && ACategorieDeMot(n, 68) &&
      a->EstImmediatementAvant(n, false))
    return false;
  if (EstMotSurAdj(a->mot) && a->DonneGenreLex() == 1 && a->DonneNombreLex() == 1) return false;
  if (a->mot->EstOrigineEntre1Et6(false) || a->mot->ADrapeauLexie()) return false;
  if (EstMotDuNoeud(a, 96) && a->DonneGenreLex() == 1 && n->mot &&
      n->mot->TrouveMotSelon(EstParticipePasseOuAdjectifProbable, false, false))
    return false;
  // 7. An opening «cher» of address is the usual epithet: full weight.
  if (!EstCherDAdresse(a, n)) MultipliePoids(89);
  return true;
}
