// Rule tests of degree modifiers («très peu», «presque tous»), amounts of
// money («cent euros»), hashtags, sentence adverbs («non», «si») and the
// multiplying numeral («trois cents», «quatre-vingts»).
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analex/analex.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_mots.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"

namespace {

// Positions are taken from the word a node carries, and from the node's own span when it carries
// none. RegleMontantNombre and RegleMontantAvantNom therefore compare word order, not the extent
// of whole groups.
int DebutMot(SArbre* n) { return n->mot ? n->mot->DonneDebut() : n->DonneDebut(); }
int FinMot(SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }

// A «de» not preceded by a determiner of category 55, 57, 58 or 59, or a
// preposition «de», «à» or another of the list.
bool MotEstDeLibreOuPreposition(Mot* m) {
  // Category 6 is settled here and doesn't reach the list below. When the word has no analex, the
  // lookup is skipped and the word is accepted as if no determiner ended where it starts.
  if (m->DonneCategorie() == 6)
    return !(m->DonneAnalex() && m->DonneAnalex()->TrouveMotFinissantAPosition(
                                     m->DonneDebut(), EstCategDeterminant59Ou58Ou55Ou57, false, false));
  return EstPrepositionDeAOuAutre(m);
}

bool EstMotClic(Mot* m) { return m->DonneCategorie() == 714; }

}  // namespace

// ---- Relation 197: modifiers -------------------------------------------------------------------

bool RegleModifieurDeterminant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!dependant->ATrait(1039)) {
    if (tete->DonneCategorie() != 129 && tete->DonneCategorie() != 131) return false;
    // This case must stay ahead of the trait 2134/2133 test: it accepts the pair without needing
    // those traits and without touching the weight.
    if (ACategorieDeMot(tete, 131) && dependant->TrouveMotPrecedent(MotEstVirguleOuConjonction) &&
        (EstMotDuNoeud(dependant, 434) || EstMotDuNoeud(dependant, 368)))
      return true;
    if (!tete->ATrait(2134) || !dependant->ATrait(2133)) return false;
    // The preposition affects only the weight; the pair is accepted either way.
    if (!dependant->TrouveMotPrecedent(EstPrepositionSimple)) c->MultipliePoids(108);
    return true;
  }
  // 2.
  if (!dependant->EstSansMarquesAppariees() || !dependant->FinitAvecSonMot(false)) return false;
  // 3.
  if (((EstMotDuNoeud(dependant, 438) || EstMotDuNoeud(dependant, 439)) && tete->ATrait(1084)) ||
      (EstMotDuNoeud(dependant, 303) && tete->ATrait(1087)) || (EstMotDuNoeud(dependant, 357) && tete->ATrait(1088)) ||
      (EstMotDuNoeud(dependant, 305) && tete->ATrait(1086)) ||
      ((EstMotDuNoeud(dependant, 445) || EstMotDuNoeud(dependant, 345)) && tete->ATrait(1085)) ||
      ((EstMotDuNoeud(dependant, 402) || EstMotDuNoeud(dependant, 291)) && tete->ATrait(1089)) ||
      (dependant->ATrait(1029) && tete->ATrait(1083)) ||
      (EstMotDuNoeud(dependant, 272) && tete->ATrait(1299) && PropageTrait(c, 7, tete)))
    return true;
  // 4.
  if (!EstMotDuNoeud(dependant, 271) || !tete->ATrait(2049)) return false;
  // Reached only when no pair of step 3 matched. Those pairs leave the weight alone, while word
  // 271 before a head with trait 2049 is accepted with an adjusted one.
  c->MultipliePoids(96);
  return true;
}

bool RegleModifieurConjonction16(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return dependant->EstImmediatementAvant(tete, false) && dependant->ATrait(1050) && tete->ATrait(1363);
}

bool RegleModifieurAvantApres(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return !tete->DonneDependant(25) && dependant->EstImmediatementAvant(tete, false) && dependant->ATrait(1050) &&
         (EstMotDuNoeud(tete, 546) || EstMotDuNoeud(tete, 543));
}

bool RegleModifieurMidiMinuit(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return ArbreEstMotMidiOuMinuit(tete) && tete->FinitAvecSonMot(false) && dependant->ATrait(1016) &&
         dependant->EstSansMarquesAppariees() && !dependant->DonneDependantDroite(6);
}

bool RegleMemeMot(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Both nodes must carry a word before their numbers are compared, so two wordless nodes don't
  // count as a repetition.
  return tete->mot && dependant->mot && tete->DonneNoMotTete() == dependant->DonneNoMotTete();
}

bool RegleChoseDeterminee(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return EstMotDuNoeud(tete, 827) && tete->DependantsTousParmiCodes(false, {249});
}

bool RegleIndefiniPlurielOuFeminin(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* r265 = tete->DonneDependantDroite(265);
  // Number and gender are compared as whole values, unlike the mask tests in
  // RegleSujetPredominant: a value of 3, with both bits set, does not satisfy == 2.
  return r265 && r265->DonneCategorie() == 287 && (dependant->DonneNombreLex() == 2 || dependant->DonneGenreLex() == 2);
}

bool RegleComparatifDeterminant(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return ArbreEstTrait1066EtNombreEgal1EtGenreEgal1SaufDrapeauMorpho2(dependant) &&
         dependant->EstImmediatementAvant(tete, false) && tete->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5);
}

bool RegleMoinsQuart(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const bool moins = EstMotDuNoeud(dependant, 382);
  if (dependant->DonneCategorie() == 36 && !moins) return false;
  // The block is applied before the head is examined, so it takes place even when a later test
  // refuses the pair.
  if (moins) c->BloqueTrait(17);
  if (!tete->DependantsTousParmiCodes(false, {122})) return false;
  SArbre* d = tete->DonneDependant(122);
  // Word 1232 without a dependent under 122 takes either kind of modifier. With one, that
  // dependent needs trait 1066 and number 1, and the modifier must be word 382. Word 1328 is the
  // reverse case: it is refused with 382.
  const bool quart = EstMotDuNoeud(tete, 1232) && (!d || (d->ATrait(1066) && d->DonneNombreLex() == 1 && moins));
  if (!quart && !(EstMotDuNoeud(tete, 1328) && !moins)) return false;
  return dependant->EstSansDependantPropre(false);
}

bool RegleModifieurGroupeNominal(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* d = tete->DonneDependantGauche(122);
  if (!d || d->DonneCategorie() != 61) return false;
  // A verb passes only when its introducer has category 6; other dependents skip this test.
  if (dependant->EstVerbe() && !dependant->EstCategorieDeLIntroducteur(6)) return false;
  return tete->EstDebutOuApresSeparateur(true);
}

bool RegleModifieurEn(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->IntroducteurEstMot(1445) || !ACategorieDeMot(dependant, 45) || !dependant->ATrait(4102) ||
      !dependant->DependantsTousParmiCodes(false, {244}))
    return false;
  // When the dependent directly follows the head, the two together must stand between commas: one
  // before the head, one after the dependent.
  if (dependant->DonneDebut() == tete->DonneFin())
    return tete->TrouveMotPrecedent(EstCategVirgule) && dependant->TrouveMotSuivant(EstCategVirgule);
  // Gender and number are bit sets, so sharing one bit is enough: 3 & 2 gives 2 and agrees.
  // Agreement only changes the weight; a disagreeing or non-adjacent pair still reaches the final
  // true.
  if (tete->DonneDebut() == dependant->DonneFin() && (tete->DonneGenreLex() & dependant->DonneGenreLex()) &&
      (tete->DonneNombreLex() & DonneNombreMotVariable(dependant)))
    c->MultipliePoids(76);
  return true;
}

bool RegleModifieurAvec(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(tete, 1433) || dependant->ATraitSyntaxique(53) || dependant->IntroducteurEstMot(1433))
    return false;
  // A dependent of category 406 needs a comma as its right or left nucleus. Agreement of its
  // dependents then halves the weight but does not decide acceptance.
  if (dependant->DonneCategorie() == 406) {
    if (!dependant->NoyauDroitEstVirgule() && !dependant->NoyauGaucheEstVirgule()) return false;
    if (ADependants249Et122Accordes(dependant)) c->DivisePoidsParDeux();
  }
  return tete->EstSansDependantPropre(false);
}

// ---- Relation 198: the predominant person ------------------------------------------------------

bool RegleSujetPredominant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant) || !dependant->EstEnonceIndependant(c)) return false;
  if (SArbre* s = tete->DonneDependant(295)) {
    // The person is a mask. Bit 4 accepts at once; otherwise number bit 2 is required. With person
    // 2 and number 2, a dependent of person 1 is refused and one of person 2 accepted; with person
    // 1 and number 2, the dependent's person is not looked at.
    if (s->DonnePersonne() & 4) return true;
    if (!(s->DonneNombreLex() & 2)) return false;
    if (!(s->DonnePersonne() & 2)) return true;
    return dependant->DonnePersonne() != 1;
  }
  if (!(tete->DonneTraitsVerbaux() & 8) || !(tete->DonneNombreLex() & 2) ||
      tete->DonnePersonne() != dependant->DonnePersonne())
    return false;
  // Without a dependent under 295, the result of the propagation is the verdict, so it can still
  // refuse a pair that passed the tests above.
  return PropageTrait(c, 5, tete);
}

// ---- Relation 199: amounts -------------------------------------------------------------------

bool RegleMontantNom(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(tete);
}

// The weight may be changed in step 4 before steps 5 and 6 decide, so a changed weight does not
// mean the pair was accepted.
bool RegleMontantNombre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-3.
  if (!ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(tete)) return false;
  // A head without a word counts as not being a symbol, so category 466 is refused there too.
  if (dependant->DonneCategorie() == 466 && !(tete->mot && tete->mot->EstSymbole())) return false;
  if (AComplementADroite(dependant, false)) return false;
  // 4. (The amount after a conjunction is not recognised yet.)
  if (EstMotDuNoeud(tete, 816)) {
    const std::int64_t v = DonneValeurNumerale(dependant);
    if (v >= 1000) return false;
    // The value 5 also lies in 2 to 9, so this branch has to come first. For word 816, 5 and 15
    // get 96, 3 gets 76, while 1, 10 and 20 leave the weight as it is.
    if (v == 5 || (v >= 11 && v <= 19))
      c->MultipliePoids(96);
    else if (v >= 2 && v <= 9)
      c->MultipliePoids(76);
  }
  // 5.
  if (dependant->DonneCategorie() == 53 &&
      !(ArbreEstDeterminantTrait1064EtNombre(dependant, 1) && dependant->DonneDependantGauche(255)))
    return false;
  // 6.
  return DebutMot(tete) >= FinMot(dependant) || ArbreEstSymboleEtInfoFlexion1717(tete);
}

bool RegleMontantAvantNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (DebutMot(tete) >= FinMot(dependant)) {
    // Departure: after «de» the amount stays a noun group that «de» may determine, as a
    // measure does («Le prix est de dix euros» like «Le poids est de dix kilos»).
    if (Mot* p = dependant->TrouveMotPrecedent(MotEstDeLibreOuPreposition); p && p->DonneCategorie() != 6) return false;
    // A number of category 76 placed before the head needs a determiner of category 53 in front of
    // it, and not one with trait 1064, number 1 and gender 1.
    if (dependant->DonneCategorie() == 76 && (!dependant->TrouveMotPrecedent(EstCategDeterminant53) ||
                                              dependant->TrouveMotPrecedent(EstTrait1064EtNombreEgal1EtGenreEgal1)))
      return false;
    return RegleMontantNombre(c, tete, dependant);
  }
  // From here the number does not end before the head word. A free «de» is refused along with the
  // other prepositions, unlike in the branch above.
  if (tete->TrouveMotPrecedent(MotEstDeLibreOuPreposition)) return false;
  if (dependant->DonneCategorie() == 466 || dependant->DonneCategorie() == 76) return false;
  // In this order the position test of step 6 fails, so only a head that passes its symbol test
  // can be accepted.
  return RegleMontantNombre(c, tete, dependant);
}

// ---- Relation 200: hashtags ------------------------------------------------------------------

bool RegleMotClicEnTete(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  // A hashtag group that fills the whole sentence is not taken here; RegleMotClicEnFin accepts it
  // because it ends the sentence. The preceding-hashtag test lets a run continue after its first
  // member.
  if (CommenceLaPhrase(dependant) && !dependant->TermineLaPhrase(c)) return true;
  return dependant->TrouveMotPrecedent(EstMotClic) != nullptr;
}

bool RegleMotClicEnFin(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  return dependant->TermineLaPhrase(c) || dependant->TrouveMotPrecedent(EstMotClic);
}

// ---- Relation 201: sentence adverbs ----------------------------------------------------------

bool RegleAdverbeDePhraseApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The two checks take their arguments in opposite orders: adverb first, then head first.
  if (!c->VerifieAdverbeNonOuSi(dependant, tete) || !c->VerifiePaireGenerale(tete, dependant, false)) return false;
  // The propagation is a side effect for words 387, 393 and 420 at the end of the sentence; its
  // result is ignored and cannot refuse the pair.
  if ((EstMotDuNoeud(dependant, 387) || EstMotDuNoeud(dependant, 393) || EstMotDuNoeud(dependant, 420)) &&
      dependant->TermineLaPhrase(c))
    PropageTrait(c, 49, tete);
  return true;
}

bool RegleAdverbeDePhraseAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieAdverbeNonOuSi(dependant, tete) && c->VerifieAdverbeDuVerbe(tete, dependant);
}

// ---- Relation 202: multiplying numerals ------------------------------------------------------

bool RegleMultiplicateurNumeral(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // 1-3.
  if (!tete->DependantsTousParmiCodes(false, {116}) || tete->EstCoordination() || dependant->EstCoordination() ||
      !dependant->DependantsTousParmiCodes(false, {202, 16, 116, 194, 245, 161}))
    return false;
  // Here a is the value being multiplied and b the multiplier: «trois cents» gives a = 100 and b =
  // 3.
  const std::int64_t a = DonneValeurNumerale(tete), b = DonneValeurNumerale(dependant);
  // A head of category 76 is accepted whatever the two values are, so this must precede the value
  // tests.
  if (ACategorieDeMot(tete, 76)) return true;
  const bool nombre = ACategorieDeMot(dependant, 69);
  // 4-6.
  if (a == 20) return !nombre && b == 4;
  if (a == 100) {
    if (ACategorieDeMot(tete, 75)) return !nombre && b >= 2 && b <= 9;
    // «onze cents» passes with b = 11, while 10 and 20 are refused. A head of category 75, handled
    // above, stops at 9.
    return !nombre && b >= 2 && b <= 19 && b != 10;
  }
  if (a != 1000 && !tete->ATrait(1220)) return false;
  // A dependent of category 69 is allowed here, unlike for 20 and 100. «dix mille» passes with b =
  // 10; a multiplier of 1 or of 1000 is refused.
  return b >= 2 && b <= 999;
}

bool RegleModifieurPreposition(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieAdverbeDevantPreposition(tete, dependant, true);
}

bool RegleModifieurProposition(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The dependent goes first here, the reverse of the call in RegleModifieurPreposition.
  return c->VerifieMiseEnEvidenceParCe(dependant, tete);
}
