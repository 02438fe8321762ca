// Rule tests of the comma that closes or opens an element (relations 321,
// 322, 323, the street number among them) and of the precision that
// qualifies the term before it (relation 324).
#include "analyse/regles_tests.h"

#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"

namespace {

// A right dependent (searched recursively) that is an adjective or participle.
bool ADependantAdjectifOuParticipe(SArbre* n) {
  // Searches all levels below the node, whereas ADependantLuParticipeOuAdjectif asks about other
  // readings of the dependents.
  return n->ChercheDansDescendantsDroite(ArbreEstCategAdjectif51OuParticipePasse208, false);
}

// The node or one of its right dependents has another reading that is a
// probable participle or adjective.
bool AAutreLectureParticipeOuAdjectif(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipePasseOuAdjectifProbable(m); }, nullptr);
}

// A right dependent of the node has another reading that is a probable
// participle or adjective.
bool ADependantLuParticipeOuAdjectif(SArbre* n) {
  return n->ChercheDependantDroiteParTest(AAutreLectureParticipeOuAdjectif, false);
}

// A coordinating conjunction among the left dependents (searched recursively).
bool AConjonctionGauche(SArbre* n) {
  return n->TrouveDescendantGaucheSelon(EstConjonctionDeCoordination, false) != nullptr;
}

}  // namespace

// ---- Relation 321: the comma after its head -------------------------------------------------------

bool RegleVirguleApresInterjection(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return CommenceLaPhrase(tete) && tete->ATrait(1346);
}

// Accepts a comma after its head and records, as a propagated trait, what stands before the head.
// The cases of the chain are tried in order and the first match wins: trait 69 after a comma, 21
// after a word with lexical trait 6, 25 at a beginning, 26 after a separator or in the looser last
// case.
bool RegleVirguleApres(ContexteAnalyse* c, SArbre* tete, SArbre* virgule) {
  if (!c->EstNoeudAdmisAvecVirgule(tete) || c->VerifieElementAvantVirgule(tete)) return false;
  const std::uint16_t cat = tete->DonneCategorie();
  // A head with trait 70 is accepted only if its category is 293 or if a node of category 282 is
  // found below it on the right.
  if (tete->ATraitSyntaxique(70) && cat != 293 &&
      !tete->ChercheDansDescendantsDroite([](SArbre* d) { return d->DonneCategorie() == 282; }, false))
    return false;
  if (cat == 248 && !virgule->TermineLaPhrase(c)) return false;
  if (tete->EstCoordinationGenre1ADeuxMembres() && !EstCategorieDansGroupe(cat, 631) && cat != 689)
    c->MultipliePoids(89);

  // Category 733 with a left dependent 105 gets two favours in the last branch: it needs no
  // separator before it and it escapes the factor 89.
  const bool apres733 = cat == 733 && tete->DonneDependantGauche(105);
  unsigned trait = 0;
  Mot* avant = tete->TrouveMotPrecedent([](Mot*) { return true; });
  // Must stay ahead of the beginning-of-sentence cases: a comma before the head gives trait 69,
  // whatever else the previous word satisfies.
  if (ArbreEstMotPrecedentCategVirgule(tete)) {
    trait = 69;
  } else if (avant && avant->ATraitsLexicaux(MasqueTrait(6))) {
    trait = 21;
  } else if (CommenceLaPhrase(tete) || (avant && EstMotFrontiere(avant) && avant->EstDrapeauMorpho2()) ||
             ((cat == 375 || cat == 337) && avant && EstCategConjonctionDeSubordinationQue(avant)) ||
             (avant &&
              (avant->EstMotFixe(470) || avant->EstMotFixe(466) || avant->EstMotFixe(474) || avant->EstMotFixe(462)) &&
              avant->EstEnDebutDePhrase(false)) ||
             (avant && EstGuillemetOuvrantApresDeuxPoints(avant))) {
    trait = 25;
  } else if (tete->EstDebutOuApresSeparateur(false)) {
    // Propagates trait 26 itself and returns at once, because its factor is 102 where the last
    // branch uses 89.
    if (!PropageTrait(c, 26, tete)) return false;
    c->MultipliePoids(102);
    return c->VerifieVirgule(tete, virgule, true);
  } else {
    // The same separator test with true instead of false. It is tried only after the version with
    // false has failed, and AdmetVirguleApres or apres733 can stand in for it.
    if (!tete->EstDebutOuApresSeparateur(true) && !tete->AdmetVirguleApres() && !apres733) return false;
    if (cat == 71 && EstVirguleAvantCardinalNom(virgule->mot)) return false;
    if (cat != 511 && !(cat == 510 && ArbreATraits1177EtNegation(tete)) && !apres733) c->MultipliePoids(89);
    trait = 26;
  }
  // The trait goes first and the comma is verified only if the propagation succeeds.
  return PropageTrait(c, trait, tete) && c->VerifieVirgule(tete, virgule, true);
}

bool RegleVirguleApresGroupe(ContexteAnalyse* c, SArbre* tete, SArbre* virgule) {
  if (!c->VerifieConjonctionEtVirgule(tete, true)) return false;
  const std::uint16_t cat = tete->DonneCategorie();
  // Category 209 and group 652 accept the comma only where it ends the sentence.
  if ((cat == 209 || EstCategorieDansGroupe(cat, 652)) && !virgule->TermineLaPhrase(c)) return false;
  if (cat == 510) {
    // Category 510 passes only with word 1321, and is then the one case that sets a result
    // category.
    if (!EstMotDuNoeud(tete, 1321)) return false;
    c->categorieResultat = 288;
  }
  return true;
}

bool RegleVirguleNumeroDeVoie(ContexteAnalyse* c, SArbre* tete, SArbre* virgule) {
  if (!c->EstNombreAvecVirgules(tete)) return false;
  // The comma stands before the number when it ends at or before the number's start: a comma at 4
  // to 5 and a number at 5 to 6 take this branch. The symbol is then looked for on the far side,
  // after the number, with traits 20 and 28. For a comma after the number, the mirror test below
  // looks before it, with 21 and 27.
  if (virgule->DonneFin() <= tete->DonneDebut())
    return !tete->TrouveMotSuivant(EstSymboleTypographique) && !tete->ATraitSyntaxique(20) &&
           !tete->ATraitSyntaxique(28);
  return !tete->TrouveMotPrecedent(EstSymboleTypographique) && !tete->ATraitSyntaxique(21) &&
         !tete->ATraitSyntaxique(27);
}

// ---- Relation 322: the comma before its head ------------------------------------------------------

bool RegleVirguleAvant(ContexteAnalyse* c, SArbre* tete, SArbre* virgule) {
  if (!c->EstNoeudAdmisAvecVirgule(tete) || c->VerifieElementAvantVirgule(tete) || virgule->DonneDependantDroite(56))
    return false;
  enum { kAucun, kTrait20, kTraits24Et70 } suite = kAucun;
  // A head that ends the sentence, already has trait 20 or has a comma as its right core needs
  // nothing more after it, so `suite` stays at kAucun.
  if (!tete->TermineLaPhrase(c) && !tete->ATraitSyntaxique(20) && !tete->NoyauDroitEstVirgule()) {
    SArbre* noyau = tete->DonneNoyauDroit();
    if (noyau && noyau->mot && noyau->mot->ATraitsLexicaux(MasqueTrait(6))) {
      suite = kTrait20;
    } else if (tete->TrouveMotSuivant(EstCategVirgule)) {
      suite = kTraits24Et70;
    } else {
      // `ferme` means that the context after the head must be justified. Category 454 escapes when
      // a word accepted by EstVerbeFiltreOuNe follows and no simple preposition does.
      bool ferme = tete->DonneCategorie() != 454 || !tete->TrouveMotSuivant(EstVerbeFiltreOuNe) ||
                   tete->TrouveMotSuivant(EstPrepositionSimple);
      if (!ferme)
        ferme = (EstMotDuNoeud(tete, 1671) || EstMotDuNoeud(tete, 1569) ||
                 tete->ChercheDependantDroiteParTest(EstMotAvoirOuEtre, false)) &&
                tete->TrouveMotSuivant(EstCategorieExacte205);
      // Two ways out remain for a head held by `ferme`: EvalueVerbeEtSujet succeeds, or the head
      // has category 263 with a left dependent 191.
      if (ferme && !c->EvalueVerbeEtSujet(tete, false, true) &&
          !(tete->DonneCategorie() == 263 && tete->DonneDependantGauche(191)))
        return false;
    }
  }
  if (c->EstNoeudAdmisAvantVirgule(tete) && !tete->EstVerbeSansAuxiliaireTrait18() && tete->ATraitSyntaxique(20))
    return false;
  if (!c->VerifieVirgule(tete, virgule, true)) return false;
  // Has to come before the propagations, so that trait 69 is gone when 24 and 70, or 20, are
  // added.
  c->EnleveTrait(69);
  // A failure on 24 or 70 refuses the comma, while the result for trait 20 does not affect the
  // verdict.
  if (suite == kTraits24Et70 && !(PropageTrait(c, 24, tete) && PropageTrait(c, 70, tete))) return false;
  if (suite == kTrait20) PropageTrait(c, 20, tete);
  return true;
}

bool RegleVirguleAvantGroupe653(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  // Done before the tests, so trait 69 is removed whatever the verdict.
  c->EnleveTrait(69);
  if (tete->DonneCategorie() == 341) {
    SArbre* sujet = tete->DonneDependantGauche(295);
    if (sujet && sujet->ATraitSyntaxique(22)) return false;
  }
  // Without trait 20, only a head of category 358 that does not end the sentence is accepted.
  return tete->ATraitSyntaxique(20) || (tete->DonneCategorie() == 358 && !tete->TermineLaPhrase(c));
}

bool RegleVirguleAvantGroupe(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (!c->VerifieConjonctionEtVirgule(tete, false)) return false;
  // Category 311 alone needs a particular word after it: a dash or symbol form, or a number of
  // exactly five characters. Other categories pass once the conjunction check has succeeded.
  return tete->DonneCategorie() != 311 || tete->TrouveMotSuivant(EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme) ||
         tete->TrouveMotSuivant([](Mot* m) { return m->EstNombreDeCinqCaracteres(); });
}

// ---- Relation 323: the short pause ----------------------------------------------------------------

bool RegleVirguleAvantGroupe630(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return !tete->EstComplementAvecInfoFlexion1674();
}

bool RegleVirguleApresPonctuation(ContexteAnalyse*, SArbre* tete, SArbre* virgule) {
  // The comma must end exactly where the head's word starts: a comma at 7 to 8 goes with a word
  // starting at 8.
  return tete->mot && virgule->mot && tete->mot->DonneDebut() == virgule->mot->DonneFin();
}

bool RegleVirguleAutourProposition468(ContexteAnalyse*, SArbre* tete, SArbre*) { return !tete->ATraitSyntaxique(53); }

bool RegleVirguleApresQue(ContexteAnalyse*, SArbre* tete, SArbre*) { return !tete->ATraitSyntaxique(57); }

bool RegleVirguleApresGroupeNominal(ContexteAnalyse* c, SArbre* tete, SArbre* virgule) {
  if (RefuseVirguleApresGroupe(c, tete, virgule) || !tete->EstDebutOuApresSeparateur(false)) return false;
  // The final comma is weighed only once both refusals are past.
  c->PenaliseVirguleFinale(tete, virgule);
  return true;
}

// ---- Relation 324: precisions ---------------------------------------------------------------------

bool ReglePrecisionApresGroupe631(ContexteAnalyse* c, SArbre*, SArbre* precision) {
  // The left dependent 21 may be absent, so ArbreEstCategPreposition43 has to accept a null node.
  // The same holds in ReglePrecisionApresVerbe.
  if (ArbreEstCategPreposition43(precision->DonneDependantGauche(21)) ||
      (precision->DonneDependantGauche(161) && !precision->ATraitSyntaxique(20)))
    return false;
  if (!precision->EstEnonceIndependant(c)) c->MultipliePoids(108);
  return true;
}

bool ReglePrecisionApresGroupe605(ContexteAnalyse* c, SArbre* tete, SArbre* precision) {
  if (ADependantAdjectifOuParticipe(tete)) return false;
  if (AAutreLectureParticipeOuAdjectif(tete) || ADependantLuParticipeOuAdjectif(tete)) c->DivisePoidsParDeux();
  // Category 733 with a left dependent 105 is decided here alone: it is refused only when the
  // head's right dependent 150 belongs to group 631.
  if (precision->DonneCategorie() == 733 && precision->DonneDependantGauche(105)) {
    SArbre* r150 = tete->DonneDependantDroite(150);
    return !(r150 && ArbreEstGroupeCateg631(r150));
  }
  const bool sans161 = !precision->DonneDependant(161) || !precision->ATraitSyntaxique(20);
  // The head's own 151 or 150 is enough; failing these, the precision must contain a preposition
  // 43 on its left and follow a comma.
  return sans161 && (tete->DonneDependantGauche(151) || tete->DonneDependantDroite(150) ||
                     (precision->TrouveDescendantGaucheSelon(ArbreEstCategPreposition43, false) &&
                      ArbreEstMotPrecedentCategVirgule(precision)));
}

// Tries three grounds in turn: a suitable object, a conjunction when there is no object, and
// finally agreement between a compound verb and an adjective or participle. The weight changes
// before them accumulate and stay in force whichever ground succeeds.
bool ReglePrecisionApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* precision) {
  if (!VerifiePaireAvecVerbe(c, tete, precision) || ArbreEstCategPreposition43(precision->DonneDependantGauche(21)) ||
      precision->DonneDependant(105) || (precision->DonneDependant(161) && precision->ATraitSyntaxique(20)))
    return false;
  const bool conjonction = AConjonctionGauche(precision);
  if (ADependantAdjectifOuParticipe(tete)) {
    if (conjonction) return false;
    c->MultipliePoids(96);
  }
  // Can add to the factor above: a verb with both kinds of dependent gets 96 and then 108. The
  // halving applies only with a conjunction, which the block above refuses for a true adjective or
  // participle.
  if (ADependantLuParticipeOuAdjectif(tete)) {
    if (conjonction) c->DivisePoidsParDeux();
    c->MultipliePoids(108);
  }
  // Relation 50 has priority; 51 is read only when 50 is absent. An object that fails the next
  // test leads straight to the agreement test at the end, even if a conjunction is present.
  SArbre* objet = tete->DonneDependant(50);
  if (!objet) objet = tete->DonneDependant(51);
  if (objet) {
    if (ArbreEstGroupeCateg631(objet) || (objet->DonneCategorie() == 285 && precision->EstDetermine())) {
      if (!precision->EstEnonceIndependant(c)) c->MultipliePoids(108);
      return true;
    }
  } else if (conjonction) {
    if (!precision->DonneDependantGauche(25)) c->MultipliePoids(96);
    return true;
  }
  Mot* verbe = tete->mot;
  Mot* adjectif = precision->mot;
  // Gender and number are compared as bit masks, so one common bit is enough: 3 and 1 share a bit
  // and agree, 1 and 2 share none and refuse the link.
  return verbe && adjectif && verbe->EstCategorie(205) && tete->EstFormeComposee() &&
         (adjectif->EstCategorie(208) || adjectif->EstCategorie(51)) &&
         (tete->DonneGenreLex() & precision->DonneGenreLex()) && (tete->DonneNombreLex() & precision->DonneNombreLex());
}
