// Two noun tests of the comma attachments (relations 321 and 322) and of
// the vocatives: a noun simple in apposition and a noun that may be
// addressed. With the flag set a
// test may scale the weight; with it clear it only answers.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_epithetes_ponderation.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

// Answers whether a noun can stand in apposition or be addressed as a vocative. The noun tests
// first turn nouns away by refusal predicates, then accept the clear cases, and let the doubtful
// ones through at the price of a scaled weight. That weight belongs to the context and is touched
// only when drapeau is set; the answer is the same either way. Factors can pile up within one
// call, and one already applied stays even if a later check answers false.
template <class F>
bool Autre(SArbre* n, F) {
  // F is rebuilt inside the callback instead of being captured, so the lambda handed over stays
  // captureless. This works only for predicates without captures, which C++20 lets us
  // default-construct.
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return F{}(m); }, nullptr);
}

// No dependants but commas (321, 322).
bool SansDependantPropre(SArbre* n) { return n->EstSansDependantPropre(true); }

}  // namespace

bool ContexteAnalyse::EstNomEnAppositionSimple(SArbre* n, bool drapeau) {
  if (n->DonneDependantGauche(199) || n->AInfoFlexion(1703) || n->AInfoFlexionSauf(1645) ||
      Autre(n, [](Mot* m) { return EstMotEtreV(m); }) || EstMotDuNoeud(n, 1299) || EstMotDuNoeud(n, 1300) || n->ATrait(1302) ||
      n->ATrait(1183) || n->ATrait(1184) || Autre(n, [](Mot* m) { return EstCategInterjection(m); }))
    return false;
  // Information 1831 is enough by itself. Without it the noun needs 1511 and must clear four
  // exclusions, and then it still pays factor 115.
  if (!n->AInfoFlexion(1831)) {
    if (!n->AInfoFlexion(1511) || ArbreEstMotMidiOuMinuit(n) || n->AInfoFlexion(1862) || n->AInfoFlexion(1834) ||
        n->ATrait(1126))
      return false;
    if (drapeau) MultipliePoids(115);
  }
  // The comma comes last because it is required on both paths; syntactic trait 21 stands in for
  // it.
  return ArbreEstMotPrecedentCategVirgule(n) || n->ATraitSyntaxique(21);
}

bool ContexteAnalyse::EstNomDetachableEnApposition(SArbre* n, bool drapeau) {
  if (EstNomNonDetachable(this, n)) return false;
  if (!n->AInfoFlexion(1664)) {
    // A noun without 1664, 1183 and 1184 is settled inside this block by a plain yes or no, with
    // the weight untouched. The halving below is for nouns with 1664, or for 1183 and 1184 once
    // the quantity complement is ruled out.
    if (!n->ATrait(1183) && !n->ATrait(1184)) {
      if (!n->ATrait(372)) return true;
      if (n->FinitAvecSonMot(false) && (n->AAutreLectureApparentee(EstAdjectifApparente) ||
                                        Autre(n, [](Mot* m) { return EstCategParticipePasse208SaufOrigine1A5(m); })))
        return false;
      if (n->DonneDependantDroite(209)) return false;
      return !EstMotDuNoeud(n->DonneDependantGauche(151), MotFixeCher);
    }
    if (EvalueComplementDeQuantite(n, false, false)) return false;
  }
  if (drapeau) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::EstNomApostrophable(SArbre* n, bool drapeau) {
  auto facteur = [this, drapeau](std::uint8_t k) {
    if (drapeau) MultipliePoids(k);
  };
  // 1.
  if (EstNomNonApostrophable(n) || ArbreATraitsNegationOu1202(n)) return false;
  // 2.
  const bool monde150 = EstMotDuNoeud(n, 1107) && n->DonneDependantDroite(150);
  if (SArbre* p = n->DonneDependantGauche(151)) {
    // These determiners accept the noun at once and at no cost; 225 does so only together with
    // information 1645. Another left 151 costs 96 and the checks go on.
    if (EstMotDuNoeud(p, 49) || EstMotDuNoeud(p, 180) || EstMotDuNoeud(p, 176) || (EstMotDuNoeud(p, 225) && n->AInfoFlexion(1645)))
      return true;
    facteur(96);
  } else if (!EstMotDuNoeud(n, 1098) && !monde150) {
    if (!EstMotDuNoeud(n, 1275) && !Autre(n, [](Mot* m) { return m->EstMotFixe(50); }) && !n->EstMajusculeTrait1112() &&
        !n->ATrait(1339))
      facteur(108);
  }
  // 3.
  const bool i1645 = n->AInfoFlexionSauf(1645), i1466 = n->AInfoFlexionSauf(1466);
  bool etape5 = false;
  if (i1645 || i1466) {
    // Information 1466 without 1645 is the weaker ground. Such a noun with no left 151, no
    // exemption above and no early exit below collects 108, then 102, then 96.
    if (!i1645) facteur(102);
    if (monde150 || n->EstMajusculeTrait1112()) return true;
    SArbre* d92 = n->DonneDependantDroite(92);
    if (!d92) {
      if (SansDependantPropre(n) && n->ATrait(372) && !n->EstMajusculeTrait1112() && !(n->DonneNombreLex() & 2)) {
        facteur(89);
        return true;
      }
      if (!n->ATrait(1339) &&
          (n->ATraitSyntaxique(26) ||
           (ArbreEstMotSuivantCategVirgule(n) && !ArbreEstMotPrecedentCategVirgule(n) && !CommenceLaPhrase(n))))
        return false;
      if (!n->ATrait(321) && Autre(n, [](Mot* m) { return EstAdjectifOuParticipeProbable(m); })) {
        if (!(n->ATrait(1339) && SansDependantPropre(n)) && drapeau) DivisePoidsParQuatre();
        return true;
      }
      if (n->mot && n->mot->EstOrigine6(false)) return false;
    } else if (!EstCategorieDansGroupe(d92->DonneCategorie(), 635) && d92->DonneCategorie() != 404) {
      // Groups 633 and 389 do not accept directly: they skip the factor 96 and go to the halving
      // at the end. Group 635 and category 404 take the 96 path, and other categories refuse.
      if (!(EstCategorieDansGroupe(d92->DonneCategorie(), 633) || d92->DonneCategorie() == 389)) return false;
      etape5 = true;
    }
    if (!etape5) {
      facteur(96);
      return true;
    }
  } else {
    // 4.
    if (EstMotDuNoeud(n, 1275) && SansDependantPropre(n)) return true;
    // With neither 1645 nor 1466, the noun needs a left 151 or a right 271 to go on. A noun with
    // an ordinary left 151 has already paid 96 and is then halved, unless it is word 1098.
    if (!n->DonneDependantGauche(151) && !n->DonneDependantDroite(271)) return false;
    if (EstMotDuNoeud(n, 1098)) return true;
  }
  // 5.
  if (drapeau) DivisePoidsParDeux();
  return true;
}

// Gender and number are tested as bit masks, not for equality: a value of 3 passes and a value of
// 2 does not. The first node plays no part in the answer.
bool EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(SArbre*, SArbre* n) {
  return ACategorieDeMot(n, 51) && (n->ATrait(3589) || n->ATrait(974)) &&
         n->DependantsTousParmiCodes(true, {25, 89, 91}) && (n->DonneGenreLex() & 1) && (n->DonneNombreLex() & 1) &&
         CommenceLaPhrase(n);
}
