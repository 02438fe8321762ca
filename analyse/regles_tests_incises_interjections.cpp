// Rule tests of incises, characterising groups, underlining prepositions,
// modifiers, apostrophes, «mais» at the end and interjection complements
// (relations 180 to 196), declared in regles_tests_appositions.h.
#include "analyse/controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_appositions.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/regles_tests_mots.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// DonneGenreLex and DonneNombreLex are compared as bit masks, so one common bit is enough: 3 & 1 =
// 1 is a match, 1 & 2 = 0 is not, and a mask of 0 matches nothing. Neither helper checks its
// pointers, so callers must pass real nodes.
bool PartageGenre(SArbre* a, SArbre* b) { return (a->DonneGenreLex() & b->DonneGenreLex()) != 0; }
bool PartageNombre(SArbre* a, SArbre* b) { return (a->DonneNombreLex() & b->DonneNombreLex()) != 0; }

}  // namespace

// ---- Relation 180: incise --------------------------------------------------------------------------

bool RegleIncisePropositionCitee(ContexteAnalyse* c, SArbre* tete, SArbre* incise) {
  if (!tete->APonctuationFinaleTrait1234() || incise->EstNoeud289AvecDependant79()) return false;
  if (!c->EvalueProposition(incise, tete, true)) return false;
  // Word 1643 passes without VerifieIncisePropagee being called. VerifieIncise makes the same two
  // tests in the opposite order and so calls it even for that word.
  if (!EstMotDuNoeud(incise, 1643) && !c->VerifieIncisePropagee(incise, 282)) return false;
  if (!EstFinDePhraseAdmise(c, incise)) return false;
  // Trait 12 is cleared after the last test, so a refused incise keeps it.
  incise->MetsTraitSyntaxique(12, false);
  return true;
}

bool RegleInciseAvantCitation(ContexteAnalyse* c, SArbre* tete, SArbre* incise) {
  // A head that does not end the sentence only loses weight. The halving comes before the tests,
  // so it has also been applied when the pair is then refused.
  if (!tete->TermineLaPhrase(c)) c->DivisePoidsParDeux();
  if (!incise->EstDebutOuApresSeparateur(true)) return false;
  return EstMotDuNoeud(incise->DonneDependantGauche(102), 463) && !incise->ATraitSyntaxique(20);
}

// The participle simply takes the place of the head: the whole decision is that of
// RegleRelativeApposee, and a change there changes this rule too.
bool RegleInciseDuParticipe(ContexteAnalyse* c, SArbre* participe, SArbre* incise) {
  return RegleRelativeApposee(c, participe, incise);
}

// The arguments come in the order incise, head, the reverse of the rule functions. Unless the head
// starts the sentence and the incise ends it, step 3 gives the final answer and accepts only a
// category 282 incise that ends the sentence, on a head that passes EstAutonymeOuNonVariable.
// Steps 4 and 5 therefore deal only with a pair that spans the sentence.
bool ContexteAnalyse::VerifieIncise(SArbre* incise, SArbre* tete) {
  // 1.
  if ((tete->ATraitSyntaxique(31) || tete->ATraitSyntaxique(30)) && !tete->EstAutonymeOuNonVariable(true)) return false;
  // 2.
  if (incise->DonneCategorie() == 151) {
    // These tests apply to category 151 only; other incises go straight to step 3. EnleveTrait(12)
    // follows them at once, so a refusal in a later step comes after the trait was removed.
    if (!EvalueProposition(incise, tete, true)) return false;
    if (!VerifieIncisePropagee(incise, 282) && !EstMotDuNoeud(incise, 1643)) return false;
    EnleveTrait(12);
  }
  // 3.
  if (!CommenceLaPhrase(tete) || !incise->TermineLaPhrase(this))
    return tete->EstAutonymeOuNonVariable(true) && incise->DonneCategorie() == 282 && incise->TermineLaPhrase(this);
  // 4.
  if (tete->DonneCategorie() == 362) return true;
  // 5.
  if ((tete->TesteNoyauGauche(ArbreEstGuillemetOuvrant) && tete->TesteNoyauDroit(ArbreEstGuillemetFermant)) ||
      tete->DonneCategorie() == 321) {
    // A quoted head needs both marks, the opening one on its left core and the closing one on its
    // right. It is accepted with a weight change of 108, whereas category 362 was accepted above
    // with its weight untouched.
    MultipliePoids(108);
    return true;
  }
  return false;
}

// ---- Relation 181: characterising group -------------------------------------------------------------

bool RegleTraitCaracteristique(ContexteAnalyse* c, SArbre* tete, SArbre* groupe) {
  // 1.
  SArbre* d = groupe->DonneDependantGauche(122);
  // `a` may be null here; only the second shape in step 3 needs it, and that shape tests it first.
  SArbre* a = tete->DonneDependantGauche(122);
  if (!d || !d->ATrait(1066) || d->DonneDependantGauche(127)) return false;
  // 2.
  if (!PartageGenre(d, tete)) c->MultipliePoids(96);
  // 3.
  const bool propre = ACategorieDeMot(tete, 68) && (tete->AInfoFlexionSauf(1783) || tete->ATrait(1213));
  // Two shapes pass. With `propre`, the number of `d` must be exactly 1, so a mask of 3 fails.
  // With a category 45 head, `a` needs trait 1072 and a number bit in common with `d`: there a 3
  // on `d` does pass against 1 or 2.
  if (!(propre && d->DonneNombreLex() == 1) &&
      !(ACategorieDeMot(tete, 45) && a && a->ATrait(1072) && PartageNombre(a, d)))
    return false;
  // 4.
  bool complet = false;
  // `complet` means that the word itself justifies the group, which lets it skip step 5.
  // Inflection 1466 is enough alone; 1645 needs a second sign from the list below.
  if (ACategorieDeMot(groupe, 45) && groupe->mot) {
    if (groupe->AInfoFlexionSauf(1466)) {
      complet = true;
    } else if (groupe->AInfoFlexionSauf(1645)) {
      if (groupe->ATrait(372) || groupe->AInfoFlexion(1641) || groupe->mot->AAutreLectureDeCategorie(51)) {
        complet = true;
      } else if (groupe->mot->AAutreLectureDeCategorie(208)) {
        // Reading 208 is the last resort and changes the weight. As it also sets `complet`, step 5
        // cannot apply the same change again, so the whole rule applies 96 at most three times:
        // for gender, for 208 and for extra dependants.
        c->MultipliePoids(96);
        complet = true;
      }
    }
  }
  // 5.
  if (!complet && !ACategorieDeMot(groupe, 51)) {
    if (!ACategorieDeMot(groupe, 208)) return false;
    c->MultipliePoids(96);
  }
  // 6.
  if (!groupe->DependantsTousParmiCodes(false, {122, 151, 150, 92, 25, 32})) return false;
  // The wide list above decides, the narrow one only weighs. A group with just a 122 keeps its
  // weight, one with 122 and 92 passes with a change of 96, and one with a code outside the wide
  // list has already been refused.
  if (!groupe->DependantsTousParmiCodes(false, {122})) c->MultipliePoids(96);
  // Code 25 is in the wide list, yet it is refused on the right: the group may carry it on its
  // left only.
  return !groupe->DonneDependantDroite(25);
}

// ---- Relations 182 and 183 ----------------------------------------------------------------------------

bool RegleSoulignementJusque(ContexteAnalyse*, SArbre*, SArbre* preposition) {
  return EstMotDuNoeud(preposition, 588);
}

bool RegleSoulignementPreposition(ContexteAnalyse*, SArbre* tete, SArbre*) {
  const std::uint16_t cat = tete->DonneCategorie();
  if (tete->DonneDependantGauche(235) || !tete->EstSansMarquesAppariees() ||
      (EstCategorieDansGroupe(cat, 635) && EstFoisQuantifie(tete)))
    return false;
  // Two different categories are compared: `cat` belongs to the node, 109 to its head word.
  if (EstCategorieDansGroupe(cat, 633) && ACategorieDeMot(tete, 109)) return false;
  SArbre* i = tete->DonneIntroducteur();
  if (!i) return false;
  if (i->ATrait(1254) || i->DonneCategorie() == 5 || i->DonneCategorie() == 6) return true;
  // With an introducer that meets none of the conditions above, only a category 435 head can still
  // pass, and only for word 1461.
  return cat == 435 && EstMotDuNoeud(i, 1461);
}

bool RegleModifieurGroupePrepositionnel(ContexteAnalyse*, SArbre* tete, SArbre* modifieur) {
  if (modifieur->ATraitSyntaxique(53) || !tete->AdmetAdverbeApres(modifieur)) return false;
  SArbre* i = modifieur->DonneIntroducteur();
  if (i && (EstMotDuNoeud(i, 566) || EstMotDuNoeud(i, 565) || i->ATrait(996))) return true;
  // This second way in does not use the introducer, so it also serves a modifier that has none or
  // whose introducer did not match.
  return modifieur->DonneCategorie() == 390 && (modifieur->ATrait(996) || modifieur->ATrait(1328)) &&
         modifieur->EstDeterminantTrait1066MemeNombre(1);
}

// ---- Relations 184 to 187 -----------------------------------------------------------------------------

bool RegleNomApresPronom(ContexteAnalyse* c, SArbre* pronom, SArbre* groupe) {
  return c->EstPronomAccordeAvecDeterminant(pronom, groupe, true);
}

bool RegleQueIndefiniPluriel(ContexteAnalyse*, SArbre* que, SArbre* pronom) {
  return pronom->EstPronom134AvecRelatifPluriel() && que->EstSuiviDeDeterminantPluriel();
}

bool RegleLieuDeRedaction(ContexteAnalyse*, SArbre* date, SArbre* lieu) { return date->EstDateSuivieDeNomPropre(lieu); }

bool RegleReciprocite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (tete->ATraitSyntaxique(53)) return false;
  // 2.
  const bool determinant = ACategorieDeMot(dependant, 53);
  // A determiner must have gender 1 exactly; a mask of 3, which PartageGenre would match with 1,
  // is refused here.
  if (determinant && (!ArbreEstDeterminantTrait1064Singulier(dependant) || dependant->DonneGenreLex() != 1))
    return false;
  // 3.
  if (tete->DonneCategorie() == 390 && tete->DonneDependantDroite(99)) return false;
  // 4.
  SArbre* d122 = tete->DonneDependantGauche(122);
  // Numbers must be equal, not just overlap: 3 against 1 is refused. `d122` is tested for null
  // before it is read, so keep that order.
  if (!EstMotDuNoeud(tete, 769) || !tete->DependantsTousParmiCodes(false, {122, 244, 245, 249, 92}) || !d122 ||
      !d122->ATrait(1066) || d122->DonneNombreLex() != dependant->DonneNombreLex() ||
      !dependant->EstSansDependantPropre(false))
    return false;
  // 5.
  SArbre* d92 = tete->DonneDependantDroite(92);
  if (d92 && d92->ATraitSyntaxique(21)) return false;
  // 6.
  if (dependant->EstCategPronomIndefini134EtDependantGauche126()) return true;
  // Whatever is not the pronoun accepted just above must be the determiner checked in step 2, and
  // it passes with a lower rank: its weight is changed with 96.
  if (!determinant) return false;
  c->MultipliePoids(96);
  return true;
}

// ---- Relations 188 and 189 ----------------------------------------------------------------------------

bool RegleComplementDeModification(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(53) || !c->VerifieTermeDeComparaison(dependant, tete) ||
      !tete->AdmetModifieurApres(dependant))
    return false;
  // The pair may not fill the whole sentence, with the head at its start and the dependant at its
  // end.
  if (CommenceLaPhrase(tete) && dependant->TermineLaPhrase(c)) return false;
  // The head needs a left boundary: its own position at the start or after a comma, or a previous
  // word that is a comma, a conjunction or a «dont» accepted by EstDontFiable.
  if (!ArbreEstDebutOuApresVirgule(tete) && !tete->TrouveMotPrecedent(MotEstVirguleOuConjonction) &&
      !tete->TrouveMotPrecedent(EstDontFiable))
    return false;
  c->categorieResultat = 290;
  return true;
}

bool RegleDistributif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (EstMotDuNoeud(tete, 1233)) return false;
  // 2.
  if (tete->DonneCategorie() == 290) {
    // 290 is the category that RegleComplementDeModification writes as its result. Such a head
    // must pass EstPronomIndefiniAutre, and then still has its weight changed.
    if (!tete->EstPronomIndefiniAutre()) return false;
    c->MultipliePoids(96);
  }
  // 3.
  if (ACategorieDeMot(dependant, 120) || !c->VerifieTeteRelation189(tete, dependant)) return false;
  // 4.
  if (dependant->mot && dependant->mot->DonneCategorie() == 71) {
    // The refusal needs every condition at once: a category 71 word, a right 188 whose word is in
    // group 631, a left 122 on the head, no common gender, and no active trait 2028 or 2029.
    // Genders 1 and 2 clash (1 & 2 = 0); 3 and 2 do not, and the pair passes.
    SArbre* d188 = dependant->DonneDependantDroite(188);
    SArbre* d122 = tete->DonneDependantGauche(122);
    if (d188 && d188->mot && EstCategorieDansGroupe(d188->mot->DonneCategorie(), 631) && d122 &&
        !PartageGenre(d122, dependant) && !tete->ATrait2028Ou2029Actif())
      return false;
  }
  return true;
}

// ---- Relation 190: apostrophe -----------------------------------------------------------------------

namespace {

bool ApostropheAdmise(SArbre* tete, SArbre* dependant) {
  if (!ArbreEstTrait1247OuTrait1127EtTrait1177(tete) || !ArbreEstTrait1247OuTrait1127EtTrait1177(dependant))
    return false;
  // Only a category 45 head has more to prove: it must be an abbreviation whose right dependants
  // fit code 288.
  if (tete->DonneCategorie() != 45) return true;
  return tete->mot && tete->mot->EstAbreviation(false) && tete->DependantsDroiteTousParmiCodes(true, {288});
}

}  // namespace

bool RegleApostropheApresGroupe(ContexteAnalyse*, SArbre* tete, SArbre* apostrophe) {
  if (!ApostropheAdmise(tete, apostrophe)) return false;
  const std::uint8_t g = tete->DonneGenreLex(), d = apostrophe->DonneGenreLex();
  if (g == d) return false;
  // Equal genders are already out. A head of 1 accepts the others, a head of 3 refuses only 1, and
  // a head of 2 accepts none: (1, 2) passes, (2, 1) does not.
  return (g == 1 || (g == 3 && d != 1)) &&
         (apostrophe->ATraitSyntaxique(27) || apostrophe->DonneDependantGauche(288)) && !tete->ATraitSyntaxique(21);
}

bool RegleApostropheAvantGroupe(ContexteAnalyse*, SArbre* tete, SArbre* apostrophe) {
  if (!ApostropheAdmise(tete, apostrophe)) return false;
  const std::uint8_t g = tete->DonneGenreLex(), d = apostrophe->DonneGenreLex();
  // Here equal genders pass. Otherwise an apostrophe of 2 suits any head, one of 3 needs a head of
  // 1, and one of 1 is refused: (1, 3) passes, (2, 3) does not. The side tests mirror the previous
  // rule, with trait 28 and a right 288 instead of trait 27 and a left one, and a head that
  // already has a right 190 is refused.
  return (g == d || (d != 1 && (d != 3 || g == 1))) &&
         (apostrophe->ATraitSyntaxique(28) || apostrophe->DonneDependantDroite(288)) &&
         !tete->ATraitSyntaxique(20) && !tete->DonneDependantDroite(190);
}

// ---- Relations 191 and 192 ----------------------------------------------------------------------------

bool RegleMaisFinal(ContexteAnalyse* c, SArbre* tete, SArbre* mais) {
  // 1.
  if (!EstMotDuNoeud(mais, 470) || !mais->EstSansDependantPropre(false) || CommenceLaPhrase(mais) ||
      !tete->FinitAvecSonMot(false) || !tete->DependantsGaucheTousParmiCodes(false, {25}))
    return false;
  // 2. The same pair read as «que» after an adverb leaves no trace.
  EtatContexteAnalyse etat;
  // RegleQueConjonctif works on the live context, so its effects must be undone before `que` is
  // tested: both the refusal and the acceptance leave from there.
  c->SauveEtat(&etat);
  const bool que = RegleQueConjonctif(c, tete, mais);
  c->RestaureEtat(etat);
  if (que) return false;
  // 3.
  const bool fin = tete->TermineLaPhrase(c);
  if (!fin && !tete->TrouveMotSuivant(EstCategVirgule)) return false;
  // 4.
  if (!mais->TrouveMotPrecedent(EstCategVirgule) && !fin) c->MultipliePoids(96);
  // This change applies to each accepted pair and adds to the one above. «mais» before a comma,
  // with no comma in front and not at the sentence end, gets 96 twice; at the sentence end it gets
  // it once.
  c->MultipliePoids(96);
  return true;
}

// The group «mais» + adverb that rule 1384 makes, right after the verb it completes.
bool RegleMaisAdverbeApresVerbe(ContexteAnalyse*, SArbre* verbe, SArbre* groupe) {
  SArbre* mais = groupe->DonneDependantGauche(191);
  return mais && ACategorieDeMot(groupe, 35) && groupe->DependantsTousParmiCodes(false, {191, 25}) &&
         verbe->EstImmediatementAvant(groupe, false);
}

bool RegleAdjectifApresPronom(ContexteAnalyse* c, SArbre* pronom, SArbre* adjectif) {
  return c->VerifiePronomAvecAdjectif(pronom, adjectif, true);
}

// ---- Relation 193: interjection complements -----------------------------------------------------------

bool RegleInterjectionAdverbeNom(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  // The head needs another reading over the same extent, of category 1 with trait 1346. At the
  // start of the sentence it must also have a left 122.
  return ACategorieDeMot(adverbe, 35) && !(CommenceLaPhrase(tete) && !tete->DonneDependantGauche(122)) &&
         adverbe->ATrait(2071) &&
         tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(1) && m->ATrait(1346); }, nullptr);
}

bool RegleInterjectionAdverbe(ContexteAnalyse*, SArbre* interjection, SArbre* adverbe) {
  if (!adverbe->ATrait(2071) || !interjection->ATrait(2070)) return false;
  // Order matters: an adverb placed before requires an interjection with no dependant of its own,
  // one placed after does not.
  if (adverbe->DonneDebut() < interjection->DonneDebut()) return interjection->EstSansDependantPropre(false);
  return true;
}

bool RegleInterjectionNom(ContexteAnalyse* c, SArbre* interjection, SArbre* groupe) {
  if (!groupe->EstFoisQuantifie(false, true, true, false) || ArbreEstLectureDouteuse(interjection)) return false;
  // The group is accepted on both sides; only one that starts at or after the interjection gets
  // the change of 108.
  if (groupe->DonneDebut() >= interjection->DonneDebut()) c->MultipliePoids(108);
  return true;
}

// ---- Relations 194 to 196 -----------------------------------------------------------------------------

bool RegleIntervalleNumerique(ContexteAnalyse* c, SArbre* tete, SArbre* nombre) {
  if (tete->ATraitSyntaxique(53) || (tete->DonneCategorie() == 390 && tete->DonneDependantDroite(99))) return false;
  return c->EstNombreLieAuComplement(nombre, tete, true);
}

bool RegleMiseEnReliefAvantQue(ContexteAnalyse* c, SArbre* verbe, SArbre* que) {
  // A right dependant 275 or 11 on the verb closes the way to this rule.
  // VerifieElementEnReliefAvantQue comes last and sees only pairs that passed the tree tests.
  return que->ChercheDependantGaucheRecursif(ArbreEstPronomRelatifDontSaufOrigine1A5) &&
         verbe->EstPresentatifCEst(que, false) && !verbe->DonneDependantDroite(275) &&
         !verbe->DonneDependantDroite(11) && c->VerifieElementEnReliefAvantQue(verbe, que);
}

bool RegleRepetitionDeterminee(ContexteAnalyse*, SArbre* tete, SArbre* repetition) {
  // 1.
  if (!repetition->FinitAvecSonMot(false)) return false;
  // 2.
  if (repetition->type != tete->DonneCategorie() && repetition->type != tete->type) return false;
  // 3.
  SArbre* p = tete->DonneDependantGauche(25);
  SArbre* q = repetition->DonneDependantGauche(25);
  // A category 45 head with no left 25 is compared through its 151 instead. The repetition must
  // then lack a 25 too, so that both sides are always compared by the same relation.
  if (ACategorieDeMot(tete, 45) && !p) {
    if (q) return false;
    p = tete->DonneDependantGauche(151);
    q = repetition->DonneDependantGauche(151);
  }
  if (!p) return false;
  // 4.
  return q && p->mot && q->mot && p->DonneNoMotTete() == q->DonneNoMotTete();
}
