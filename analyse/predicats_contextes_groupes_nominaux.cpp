// Context checks of noun phrases: a first-person possessive at the end of
// the sentence, «mon tour de», «de l'autre côté», measure complements, the
// pronoun «en» and the relative «que». They change the context's weight
// byte; «mon tour de» raises its agreement detections. The parser's thread.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_apostrophes.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "verifications/anaphore.h"

// Recognises particular noun phrases from their dependants, traits and neighbouring words, and in
// several checks adjusts the weight of the context. This function is the gate for
// EstPossessifPremierePersonneEnFin; the ContexteAnalyse methods query the nodes they receive and
// call DivisePoidsParDeux or MultipliePoids on the context, while the SArbre methods start from
// the node itself. The returned boolean and the weight change are separate results:
// EvalueComplementDeMesure can halve the weight and still return false. A repeated call issues its
// adjustments again, so a caller should not use these checks as free queries.
bool EstApostropheReconnue(ContexteAnalyse* c, SArbre* n, SArbre* autre) {
  // 1.
  if (!n->AInfoFlexion(1783) && !((n->ATrait(2164) || n->AInfoFlexion(1700)) && n->TermineLaPhrase(c)))
    return false;
  // 2.
  if (autre && autre->ATrait(2681) && !autre->ATraitSyntaxique(1) && autre->DonneCoocsSelon(1, 2616, 1)) {
    // Relation 81 must be present, and an internal dependant is accepted only if it is also fixed:
    // interne true with fige false refuses, both true passes.
    bool fige = false, interne = false;
    if (!autre->DonneDependantEtIndicateurs(81, &fige, &interne) || (interne && !fige)) return false;
  }
  // A null autre skips the second test, so n alone then decides.
  return true;
}

bool ContexteAnalyse::EstPossessifPremierePersonneEnFin(SArbre* n, SArbre* autre) {
  // 1-2.
  if (!EstApostropheReconnue(this, n, autre)) return false;
  // 3.
  SArbre* d = nullptr;
  // Both the success of the call and a non-null d are required, because the next line dereferences
  // d.
  if (!n->DonneDependantExclusif(122, &d, false) || !d) return false;
  // Equality rather than a bit test: a number of 3, which holds both bits, is refused here.
  return d->ATrait(1072) && d->mot && d->mot->DonneValeurAttribut442() == 1 && d->DonneNombreLex() == 1;
}

// Every refusal comes before the first write, so a false result leaves sortie, the genders and the
// detections as they were. Keep new conditions above the sortie block.
bool SArbre::VerifieMonTourDe(SArbre** sortie, bool option) {
  // 1-2.
  if (!EstMotDuNoeud(this, 1320) || (DonneCategorie() != 510 && DonneCategorie() != 390)) return false;
  if (!DependantsGaucheTousParmiCodes(false, {122, 245})) return false;
  SArbre* d = DonneDependantGauche(122);
  if (!d || !(d->ATrait(1072) || d->ATrait(1066)) || !(d->DonneGenreLex() & 1)) return false;
  // 3.
  if (d->DonneNombreLex() != 1 && !((d->ATrait(1066) && !option) ||
                                    (d->ATrait(1072) && d->mot && d->mot->DonneValeurAttribut442() == 32)))
    return false;
  // 4.
  if (sortie) {
    // When the determiner lacks trait 1072 and no right dependant 92 of category 406 exists,
    // *sortie keeps the caller's value; the caller must therefore initialise it.
    SArbre* r92 = DonneDependantDroite(92);
    *sortie = d->ATrait(1072) ? d : (r92 && r92->DonneCategorie() == 406 ? r92 : *sortie);
  }
  // 5-8.
  if (d->DonneNombreLex() != 1)
    d->SignaleDetection(TypeDetectionArbre("AccordDetNom_MonTourDeInf_DetSingulier"), this, 0, nullptr, nullptr);
  // The earlier test on bit 1 let through both 1 and 3; the ambiguous 3 is narrowed to 1 here.
  if (d->DonneGenreLex() == 3) d->ImposeGenre(1, false);
  // Independent of the determiner's detection: with number 2 on both, one detection is raised on
  // the determiner and another on the noun.
  if (DonneNombreLex() != 1)
    SignaleDetection(TypeDetectionArbre("AccordDetNom_MonTourDeInf_NomSingulier"), nullptr, 0, nullptr, nullptr);
  // True means the expression was recognised, even when agreement detections were just raised.
  return true;
}

// ---- Fixed expressions, measures, categories, «en» and the relative «que» ----

bool ContexteAnalyse::EvalueDeLAutreCote(SArbre* n, bool option) {
  if (!EstMotDuNoeud(n, MotFixeCoteN857) || !n->DependantsTousParmiCodes(true, {122, 249, 151, 3})) return false;
  SArbre* d = n->DonneDependant(122);
  if (!d || !d->EstTrait1066EtDrapeauMorpho2() || !EstMotDuNoeud(n->DonneDependantGauche(151), MotFixeAutreAdj))
    return false;
  // Being bounded on one side only is not enough to avoid the adjustment; it takes both. The
  // result stays true whether or not the weight changes.
  if (!(ArbreEstDebutOuApresVirgule(n) && ArbreEstFinOuAvantVirgule(this, n)) && option &&
      n->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5))
    MultipliePoids(76);
  return true;
}

bool ContexteAnalyse::EvalueComplementDeMesure(SArbre* a, SArbre* b) {
  // 1-2.
  if (!a->ATrait(2638) || (a->ATrait(2153) && !b->AInfoFlexion(1717))) return false;
  // Looks at the other readings of the word, so a node whose current reading lacks both codes can
  // still qualify. The inner lambda captures nothing, which lets it convert to a plain function
  // pointer.
  const auto autreNom1703Ou1717 = [](SArbre* x) {
    return x->AAutreLectureMemeEtendue(
        [](Mot* m, void*) { return EstCategNom45EtInfoFlexion1703(m) || (m->EstCategorie(45) && m->DonneInfoFlexion(1717)); },
        nullptr);
  };
  // With trait 1419 the answer rests on the right dependant 92 instead of b, and no weight is
  // touched.
  if (b->ATrait(1419)) {
    SArbre* r92 = b->DonneDependantDroite(92);
    return r92 && (r92->AInfoFlexion(1703) || r92->AInfoFlexion(1717) || autreNom1703Ou1717(r92));
  }
  // 3-4.
  bool m = false;
  // m remembers that b qualified only through another reading. Category 744 also passes, but
  // leaves m false.
  if (!b->AInfoFlexion(1703) && !b->AInfoFlexion(1717)) {
    if (!ACategorieDeMot(b, 744)) {
      if (!autreNom1703Ou1717(b)) return false;
      m = true;
    }
  }
  if (b->DonneCategorie() == 379 || ACategorieDeMot(b, 744)) return true;
  // 5-6.
  SArbre* d = b->DonneDependant(122);
  const bool compte = (d && (EstNombreCardinal(d) || d->ATrait(1074) || ACategorieDeMot(d, 76))) ||
                      b->DonneDependantGauche(199);
  if (compte) {
    // A counted noun ends in false either way; the halving is skipped only when b qualified
    // through another reading and also has a right dependant 92.
    if (!(m && b->DonneDependantDroite(92))) DivisePoidsParDeux();
    return false;
  }
  // 7-8.
  if (!d) return false;
  if (!d->ATrait(1066) && d->DonneNombreLex() != 2 && b->DonneDependantGauche(151) && b->DonneDependantGauche(215))
    return true;
  // Only the weight is at stake here: category 69 halves it, 71 multiplies it, another category
  // leaves it alone, and the result is false in each case.
  if (d->ATrait(1066) && d->DonneNombreLex() == 2) {
    if (SArbre* q = b->DonneDependantGauche(215)) {
      if (ACategorieDeMot(q, 69))
        DivisePoidsParDeux();
      else if (ACategorieDeMot(q, 71))
        MultipliePoids(76);
    }
  }
  return false;
}

// For the first two branches option controls the weight and not the answer, so passing false turns
// them into a pure query.
bool ContexteAnalyse::PenaliseSelonCategorie(SArbre* n, SArbre* autre, std::uint16_t code, bool option) {
  if (code == 406 && autre && ADependants249Et122Accordes(autre)) {
    if (option) DivisePoidsParDeux();
    return true;
  }
  // Code 406 arrives here when autre is null or its dependants fail the agreement test above.
  if (code == 406 || code == 389 || code == 390 || code == 404) {
    if (option) MultipliePoids(108);
    return true;
  }
  if (code != 436 || !autre) return false;
  SArbre* i = autre->DonneIntroducteur();
  if (!i || !i->ATrait(421) || ACategorieDeMot(i, 154)) return false;
  // The preceding word is consulted only if all these tests fail. With autre's word ending at 20,
  // an n starting at 15 returns true at once, while one starting at 21 goes on to the neighbour
  // test.
  if (!EstMotDuNoeud(i, MotFixeEntre) || !n || !EstCategorieDansGroupe(n->DonneCategorie(), 631) ||
      (autre->mot && n->DonneDebut() < autre->mot->DonneFin()) || !ArbreAVoisinCompatible(n))
    return true;
  return !i->TrouveMotPrecedent(EstCategNom45EtTrait2553);
}

// The first node is not read. sortie is written only in the last step, possibly with null, and
// stays untouched on the earlier returns.
bool ContexteAnalyse::EvaluePronomEnOuQueRelatif(SArbre*, SArbre* autre, SArbre* pronom, Maman* maman,
                                                 SArbre** sortie) {
  // 1.
  if (!pronom) return false;
  if (ACategorieDeMot(pronom, 131) || ACategorieDeMot(pronom, 125) || ACategorieDeMot(pronom, 127) ||
      ACategorieDeMot(pronom, 144) || pronom->DonneCategorie() == 116)
    return true;
  // 2.
  if (ACategorieDeMot(pronom, 146) && autre && autre->DonneCategorie() == 402) {
    if (EstMotDuNoeud(autre, MotFixeAutreAdj) || EstMotDuNoeud(autre, MotFixeMemeAdj)) return false;
    if (autre->AAutreLectureMemeEtendue(
            [](Mot* m, void*) { return EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(m); }, nullptr) &&
        autre->DependantsGaucheTousParmiCodes(false, {249}) &&
        !(EstMotDuNoeud(autre, MotFixeNouveau) && autre->DonneNombreLex() == 2))
      MultipliePoids(96);
    if ((ACategorieDeMot(autre, 51) && (autre->ATrait(1005) || autre->ATrait(1000))) || EstNumeralOrdinal(autre)) {
      Mot* suivant = autre->TrouveMotSuivant([](Mot*) { return true; });
      // Genders are compared as bits: 1 against 2 shares nothing and leaves the weight, 3 against
      // 2 halves it. This can add to the multiplication above.
      if (suivant && EstNomProbable(suivant) && (suivant->DonneGenre() & autre->DonneGenreLex())) DivisePoidsParDeux();
    }
    return true;
  }
  // 3.
  if (!ACategorieDeMot(pronom, 126) || !maman) return false;
  SArbre* a = DonneArbreAntecedent(maman);
  if (sortie) *sortie = a;
  if (!a) return false;
  for (typCateg c : {130, 119, 121, 131, 132})
    if (ACategorieDeMot(a, c)) return true;
  // Category 129 is kept out of the loop because it also needs trait 2212.
  return ACategorieDeMot(a, 129) && a->ATrait(2212);
}

// ---- Named designations ----

bool SArbre::EstDesignationNommee(SArbre* autre, std::uint16_t r) {
  // The helper returns false for a null node, which is what allows autre to be dereferenced
  // inside. If both genders are 3, the later tests still get their turn.
  if (r == 40 && ArbreEstNomDeLieuOuDePersonneNonAbrege(autre)) {
    SArbre* det = autre->DonneDependantGauche(122);
    if ((det && det->mot && det->DonneGenreAccordMot() != 3) || autre->DonneGenreAccordMot() != 3) return true;
  }
  if (r == 43) return true;
  if (DonneDependantDroite(209)) return true;
  if (mot && mot->TrouveMotADroite(EstCategInitialeOuCategNomPropre68EtTrait1212, false, true)) return true;
  if ((r == 56 || r == 134 || r == 254) && autre && autre->mot &&
      (ArbreEstNomDeLieuOuDePersonneNonAbrege(autre) || autre->mot->EstCategorie(113) ||
       ((autre->mot->EstCategorie(68) || (autre->DonneCategorie() == 510 && autre->mot->EstCategorie(45))) &&
        autre->mot->DonneInfoFlexion(1645, true))))
    return true;
  if (SArbre* d43 = DonneDependantDroite(43)) {
    if ((ACategorieDeMot(d43, 68) && d43->DonneDependantDroite(212)) ||
        (ArbreATraits1177EtNegation(d43) && DonneDependantDroite(209)) ||
        (ArbreEstNomDeLieuOuDePersonneNonAbrege(d43) && d43->DonneDependantDroite(209)))
      return true;
  }
  SArbre* det = DonneDependantGauche(122);
  if (r == 44 && det && det->ATrait(1066) && det->DonneNombreLex() == DonneNombreLex() &&
      (det->DonneGenreLex() & DonneGenreLex()))
    return true;
  if (!ATrait(1206)) return false;
  // A bare noun of number 1 passes directly; with a determiner or another number, the agreement
  // test must succeed.
  if ((det || DonneNombreLex() != 1) && !EstDeterminantTrait1066MemeNombre(1)) return false;
  SArbre* n = DonneDependantDroite(92);
  // The complement must begin exactly where this node's word ends: 12 and 12 passes, 12 and 13
  // fails.
  if (!n || n->DonneCategorie() != 406 || !(ACategorieDeMot(n, 68) || n->DoitPrendreMajuscule(false)) || !mot ||
      n->DonneDebut() != mot->DonneFin())
    return false;
  SArbre* detN = n->DonneDependantGauche(122);
  return n->DependantsGaucheTousParmiCodes(false, {122, 249}) && (!detN || detN->ATrait(1066));
}

bool ContexteAnalyse::EstAntecedentNomPropre(Anaphore* anaphore) {
  SArbre* a = anaphore ? anaphore->DonneArbreAntecedent() : nullptr;
  return a && (a->AInfoFlexion(1645) || a->ATrait(372));
}
