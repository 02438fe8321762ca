// Rule tests of adverbial modifiers and negation (relations 25 to 28, with
// rules of 20, 151 and 197), and of sentence adverbs, «aussi», «non plus»,
// indefinite determiners before a qualifying group and «tout» (29 to 35).
#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sequences_tests.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_locutions_attendues.h"

namespace {

bool EstVirgule(Mot* m) { return m->EstCategorie(184); }
bool EstMotDeCategorie8OuDepuis(Mot* m) { return m->EstCategorie(8) || (m->EstCategorie(4) && m->EstMotFixe(1440)); }

// The head ends the sentence or a comma follows it.
bool FinitOuAvantVirgule(ContexteAnalyse* c, SArbre* n) {
  return n->TermineLaPhrase(c) || n->TrouveMotSuivant(EstVirgule);
}
// The node starts the sentence or follows a comma.
bool DebuteOuApresVirgule(SArbre* n) { return CommenceLaPhrase(n) || n->TrouveMotPrecedent(EstVirgule); }

// The word before the node is of category 8, or the preposition «depuis».
bool SuitCategorie8OuDepuis(SArbre* n) { return n->TrouveMotPrecedent(EstMotDeCategorie8OuDepuis) != nullptr; }

// «non plus» that ends with its word and carries no paired mark.
bool EstNonPlusSimple(SArbre* n) {
  return EstMotDuNoeud(n, 270) && n->EstSansMarquesAppariees() && n->FinitAvecSonMot(false);
}

bool EstMotQueOuSuivi(Mot* m) { return m->EstCategorie(170) || EstSuiviDeQue(m, nullptr, nullptr); }

// A left dependent that is neither a personal pronoun (108, 146 to 150) nor
// of node category 35, 36, 63, 131, 132, 133 or 176.
bool EstDependantNonClitique(SArbre* n) {
  // The pronoun test looks at the category of the word and the switch at the category of the node.
  // Both are needed, since a node can have another category than its word, or no word at all.
  if (ACategorieDeMot(n, 108) || (n->mot && n->mot->DonneCategorie() >= 146 && n->mot->DonneCategorie() <= 150))
    return false;
  switch (n->DonneCategorie()) {
    case 35:
    case 36:
    case 63:
    case 131:
    case 132:
    case 133:
    case 176:
      return false;
    default:
      return true;
  }
}

}  // namespace

// ---- Relation 25: adverb after a preposition, conjunction or pronoun -----------------------------------

bool RegleAdverbeApresPreposition(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  // The adverb must start exactly where the head's own word ends: after a preposition ending at
  // position 3, it starts at 3. A head without a word is refused first, which makes the later uses
  // of the word valid.
  if (!tete->mot || adverbe->DonneDebut() != tete->mot->DonneFin() || !adverbe->EstSansMarquesAppariees()) return false;
  if (!adverbe->DependantsTousParmiCodes(true, {20})) return false;
  if (adverbe->DonneDependant(20) && adverbe->TrouveMotSuivant(EstVerbeOuAuxiliaireModeTempsBit16)) return false;
  SArbre* r197 = tete->DonneDependant(197);
  // One adverb per head: a dependent of relation 197 that is already an adverb closes the place.
  if (r197 && r197->mot && EstCategorieAdverbe(r197->mot->DonneCategorie())) return false;
  // Word 378 and adverbs with trait 4026 need nothing more. Others must have trait 1025, a head
  // outside categories 4 and 11, and, further on, a word that the head's word expects after it.
  if (EstMotDuNoeud(adverbe, 378) || adverbe->ATrait(4026)) return true;
  if (!adverbe->ATrait(1025) || tete->DonneCategorie() == 4 || tete->DonneCategorie() == 11) return false;
  return tete->mot && tete->TrouveMotSuivantAvec(EstSuiviDeMotAttenduApres, tete->mot) != nullptr;
}

bool RegleDoncApresPreposition(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  return (EstMotDuNoeud(adverbe, 336) || adverbe->ATrait(1036) || adverbe->ATrait(1015)) &&
         tete->EstSansDependantPropre(false);
}

bool RegleAdverbeApresDont(ContexteAnalyse*, SArbre* dont, SArbre* adverbe) {
  // Only a «dont» whose word has origin 0 is accepted, and both nodes must be bare, so the adverb
  // has to be attached before «dont» receives anything else.
  return dont->EstSansDependantPropre(false) && dont->mot && dont->mot->DonneOrigine() == 0 &&
         adverbe->EstSansDependantPropre(false) && (adverbe->ATrait(1043) || adverbe->ATrait(3772));
}

bool RegleAdverbeApresAdjectif(ContexteAnalyse* c, SArbre* adjectif, SArbre* adverbe) {
  if (adverbe->DonneDependantDroite(6) || adverbe->DonneDependantDroite(24)) return false;
  if (adjectif->EstNecessaireOuPossibleAvecSiLie() || adjectif->ATrait(1003)) return false;
  // An adverb set off by commas tolerates an adjective with dependents of relations 91 and 89.
  // Without the commas, the return below asks for an adjective with no dependents.
  if (c->VerifieModifieurEntreVirgules(adverbe, adjectif) && adjectif->DependantsTousParmiCodes(false, {91, 89}))
    return true;
  return adjectif->EstSansDependantPropre(false) &&
         (adverbe->EstAdverbeIncise(adjectif) || (adverbe->DonneCategorie() == 30 && adjectif->ATrait(974)));
}

bool RegleNonApresNom(ContexteAnalyse*, SArbre* nom, SArbre* adverbe) {
  return (EstMotDuNoeud(adverbe, 271) || EstMotDuNoeud(adverbe, 387)) && nom->FinitAvecSonMot(false);
}

bool RegleCommeApresAdverbe(ContexteAnalyse*, SArbre* adverbe, SArbre*) { return adverbe->ATrait(1022); }

// ---- Relation 25: negative adverb before its head ---------------------------------------------------------

bool RegleNegationDevantQualifiant(ContexteAnalyse* c, SArbre* tete, SArbre* negation) {
  if (!tete->AccepteAdverbeTrait374(negation)) return false;
  if (!ArbreEstMotPasAdvNegEtDependantGauche25EtMotNonAdv(negation) &&
      !negation->EstEnDebutOuApresNomVirguleOuConjonction())
    c->MultipliePoids(115);
  // Trait 7 is blocked once the adverb has been admitted, so a refusal above leaves the context as
  // it was. RegleNegationDevantAdverbe keeps the same order and adds trait 102.
  c->BloqueTrait(7);
  return true;
}

namespace {
// Right after an auxiliary or a finite verb that is no noun, the negative
// word negates that verb, not the adverb after it («On a pas encore reçu»).
bool ApresVerbeConjugue(SArbre* negation) {
  return negation->mot && negation->mot->TrouveMotAGauche(
                              [](Mot* m) {
                                return m->EstCategorie(206, false) ||
                                       (EstVerbeConjugueProbable(m) && !m->AAutreLectureDeCategorie(45));
                              },
                              false, false);
}
}  // namespace

bool RegleNegationDevantAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* negation) {
  // The verb test prevents a false attachment: in «On a pas encore reçu», «pas» follows the
  // auxiliary «a», so it is not given to «encore».
  if (!tete->AccepteAdverbeDeNegation(negation) || ApresVerbeConjugue(negation)) return false;
  if (!tete->AdmetNegationDAdverbe(negation)) c->MultipliePoids(96);
  c->BloqueTrait(7);
  c->AjouteTrait(102);
  return true;
}

bool RegleNegationDevantNom(ContexteAnalyse* c, SArbre* tete, SArbre* negation) {
  if (!(EstMotDuNoeud(negation, 271) || EstMotDuNoeud(negation, 272)) || !negation->EstSansDependantPropre(true) ||
      !tete->DependantsTousParmiCodes(true, {249}))
    return false;
  // A head of category 402 that can also be read as a noun over the same span is refused, even at
  // the start of a sentence.
  if (tete->DonneCategorie() == 402 &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(45); }, nullptr))
    return false;
  // At the start of a sentence the head's category is not restricted any further; elsewhere it
  // must be 404 or 406. The head has to end the sentence or precede a comma in both cases.
  if (CommenceLaPhrase(negation) && FinitOuAvantVirgule(c, tete)) return true;
  // Heuristic of ours: a proper noun (406) as well as a common one (404); after
  // a comma, or after «donc» (category 156) that follows one: «pas de
  // travail, donc pas d'argent», «sans eux, pas de Debian».
  if (tete->DonneCategorie() != 404 && tete->DonneCategorie() != 406) return false;
  Mot* donc = negation->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(156); });
  // In «pas de travail, donc pas d'argent», the second «pas» follows «donc», whose left neighbour
  // is the comma, so the test passes and the end of the sentence after «argent» completes it.
  if (negation->TrouveMotPrecedent(EstVirgule) || (donc && donc->TrouveMotAGauche(EstVirgule, false, false)))
    return FinitOuAvantVirgule(c, tete);
  return false;
}

bool RegleNegationDevantPlusMoinsLoin(ContexteAnalyse*, SArbre* tete, SArbre* negation) {
  const bool loin = EstMotDuNoeud(tete, 371);
  if (!ArbreEstMotPlusAdvComparOuMoinsAdvCompar(tete) && !loin) return false;
  // Word 271 goes with all the admitted heads. Word 359 goes with «plus» and «moins» but not with
  // word 371, for which the second half of the condition refuses it.
  if (!EstMotDuNoeud(negation, 271) && (!EstMotDuNoeud(negation, 359) || loin)) return false;
  return tete->DebuteAvecSonMot(false);
}

// ---- Relation 25: adverb before a qualifying group, an adverb or a comparative ------------------------------

bool RegleAdverbeDevantQualifiant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueModificateurApresNombre(tete, dependant, true);
}

bool RegleAdverbe31DevantQualifiant(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  if (!tete->EstSansDependantPropre(false) || EstMotDuNoeud(tete, 241) || tete->EstNecessaireOuPossibleAvecSiLie())
    return false;
  if (adverbe->TrouveMotPrecedent(EstDeterminantPlurielOuCompte)) c->DivisePoidsParQuatre();
  // A following word of category 126 confirms the qualifying group. Without it, a noun next makes
  // the rule fail, and anything else is kept with an adjusted weight.
  if (!tete->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(126); })) {
    if (tete->TrouveMotSuivant(EstNomSansNomOuAdjectifIci)) return false;
    c->MultipliePoids(96);
  }
  return !tete->EstTrait3506OuMotEnTantQueTelOuMotCommeTel() && adverbe->EstSansMarquesAppariees();
}

bool RegleAdverbe31DevantAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  // The adverb being modified must stand directly before a word of category 170. If it has neither
  // trait 1037 nor trait 1017 the pair remains possible at half weight.
  if (tete->ATrait(1344) || !tete->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(170); })) return false;
  if (!tete->ATrait(1037) && !tete->ATrait(1017)) c->DivisePoidsParDeux();
  return adverbe->EstSansMarquesAppariees() && tete->EstSansDependantPropre(false);
}

bool RegleAdverbeDevantComparatif(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  if (!adverbe->EstSansMarquesAppariees() || adverbe->ATrait(1344) || adverbe->DonneDependantDroite(6)) return false;
  if (adverbe->EstAdverbeTrait1039Suivi()) c->MultipliePoids(108);
  if (adverbe->DonneCategorie() == 37) c->BloqueTrait(18);
  if (SuitCategorie8OuDepuis(adverbe)) c->DivisePoidsParDeux();
  return adverbe->ATrait(1043) && (tete->ATrait(1014) || (tete->mot && EstExpressionAdverbialeCompatible(tete->mot))) &&
         tete->FinitAvecSonMot(false) && tete->EstSansMarquesAppariees();
}

bool RegleAdverbeDevantJourEtNuit(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  // EstCoordinationDeMomentsDuJour takes an address to write to, and only its answer matters here.
  // The node it may store is not used.
  SArbre* moment = nullptr;
  return adverbe->ATrait(1016) && adverbe->EstSansDependantPropre(true) &&
         tete->EstCoordinationDeMomentsDuJour(&moment);
}

bool RegleAdverbeDevantComme(ContexteAnalyse*, SArbre* comme, SArbre* adverbe) {
  // These refusals hold for all adverbs. The adverb must touch «comme», must not open the
  // sentence, and must have no reading of category 36 over the same span.
  if (EstMotDuNoeud(adverbe, 313) ||
      adverbe->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(36); }, nullptr) ||
      CommenceLaPhrase(adverbe) || adverbe->ATraitSyntaxique(20) || !adverbe->EstImmediatementAvant(comme, false) ||
      comme->TrouveMotSuivant(EstVerbeOuAuxiliaire206EtModesEgal32))
    return false;
  if (adverbe->TrouveMotPrecedent([](Mot* m) {
        return m->EstCategorie(184) || m->EstCategorie(151) || EstPrepositionSimple(m) ||
               EstCategorieConjonction(m->DonneCategorie());
      }))
    return false;
  // An adverb of category 21 is decided entirely here and skips the trait list below. It is
  // refused when it can also be a noun and follows a determiner, since that points to the noun
  // reading.
  if (ACategorieDeMot(adverbe, 21))
    return !(adverbe->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(45); }, nullptr) &&
             adverbe->TrouveMotPrecedent([](Mot* m) { return EstMotPrecedentDeterminant(m, false, false); }));
  return adverbe->ATrait(1043) && !adverbe->ATrait(1026) && !adverbe->ATrait(1027) && !adverbe->ATrait(3495);
}

bool RegleAdverbeDevantPreposition(ContexteAnalyse* c, SArbre* preposition, SArbre* adverbe) {
  if (preposition->TermineLaPhrase(c)) return false;
  const bool juste = EstMotDuNoeud(adverbe, 369);
  const bool temporel =
      EstMotDuNoeud(preposition, 1432) || EstMotDuNoeud(preposition, 1430) || EstMotDuNoeud(preposition, 575);
  // Two accepted pairings bypass the general check: an adverb with trait 1050 before one of the
  // three prepositions above, and word 369 before a preposition with code 1677 or trait 1340 or
  // 3536. Any other pair must pass VerifiePrepositionModifieeIsolee.
  if ((adverbe->ATrait(1050) && adverbe->DependantsTousParmiCodes(false, {24}) && temporel) ||
      (juste && (preposition->AInfoFlexion(1677) || preposition->ATrait(1340) || preposition->ATrait(3536)))) {
    if (!ArbreEstDebutOuApresVirgule(adverbe) && !juste) c->MultipliePoids(108);
    return true;
  }
  if (!c->VerifiePrepositionModifieeIsolee(preposition, adverbe)) return false;
  if (EstMotDuNoeud(adverbe, 305)) c->MultipliePoids(108);
  return true;
}

bool RegleAdverbeDevantEn(ContexteAnalyse* c, SArbre* groupe, SArbre* adverbe) {
  SArbre* en = groupe->DonneIntroducteur();
  if (!EstMotDuNoeud(en, 1445) || !groupe->AdmetRegimeCode(4129, en, true, 0, 2612)) return false;
  // The adverb has to end where the group with «en» begins. The evaluation that follows is
  // negated: the pair is accepted if it does not qualify as a complement.
  if (adverbe->DonneFin() != groupe->DonneDebut()) return false;
  return !c->EvalueComplementSansMarques(adverbe, groupe);
}

bool RegleToutDevantAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* tout) {
  if (!tete->ATrait3694OuIntroducteur()) return false;
  bool estTout = false, plurielOuFeminin = false;
  // The call fills both flags, and neither weight change applies unless the word is «tout» itself.
  // The changes add up: a plural or feminine «tout» inside a sentence is halved and then
  // multiplied as well.
  if (!tout->EstAdverbeToutAccordable(&plurielOuFeminin, &estTout)) return false;
  if (estTout && plurielOuFeminin) c->DivisePoidsParDeux();
  if (estTout && !CommenceLaPhrase(tout)) c->MultipliePoids(108);
  return true;
}

bool RegleTresDevantNom(ContexteAnalyse*, SArbre* nom, SArbre* tres) {
  if (!EstMotDuNoeud(tres, 438) || tres->DonneFin() != nom->DonneDebut()) return false;
  if (!EstMotDuNoeud(nom, 823) && !EstMotDuNoeud(nom, 972) && !EstMotDuNoeud(nom, 970) && !EstMotDuNoeud(nom, 1201))
    return false;
  // The noun must have a determiner that gives a singular, besides which only relation 245 is
  // allowed. One of the four nouns above without its determiner is refused.
  SArbre* determinant = nom->DonneDependant(122);
  return nom->DependantsTousParmiCodes(false, {122, 245}) && determinant &&
         ArbreEstDeterminantDeNombreAvecA(determinant, 1);
}

bool RegleAdverbeTrait3845(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  // Ours: a noun without determiner, with only its epithets and its noun
  // complements, takes the adverb too («le château, autrefois prison du roi,
  // …», «Venise, autrefois puissance maritime, …»).
  const bool nomNuComplete = ACategorieDeMot(adverbe, 35) && tete->DonneCategorie() == 45 &&
                             tete->DependantsTousParmiCodes(false, {92, 150, 151});
  // The complemented bare noun stands in for the condition that the head ends with its own word,
  // and it requires an adverb of category 35. One of category 51 still needs a head that ends with
  // its word.
  return (tete->FinitAvecSonMot(false) || nomNuComplete) && !tete->ATrait(1114) &&
         (ACategorieDeMot(adverbe, 35) || ACategorieDeMot(adverbe, 51)) && adverbe->ATrait(3845);
}

bool RegleQuantiteApresComparatif(ContexteAnalyse*, SArbre* comparatif, SArbre* quantite) {
  const bool moitie = EstMotDuNoeud(quantite, 1104);
  // Word 1104 is the one quantity of category 45 that goes on to the tests below, and once they
  // accept it, it needs no determiner.
  if (quantite->DonneCategorie() == 45 && !moitie) return false;
  if (quantite->DonneCategorie() == 428 && !EstMotDuNoeud(quantite->DonneDependantGauche(182), 1454)) return false;
  if (!comparatif->EstModifieurTrait993Ou1056Ou1033()) return false;
  const bool determinee =
      (quantite->EstTrait1336EtDependantGauche122EtGroupeCateg582EtAutres() || quantite->EstNomDeQuantiteDetermine()) &&
      quantite->DependantsTousParmiCodes(false, {122});
  if (!EstFoisQuantifie(quantite) && !determinee && !quantite->EstMoitieSansPreposition()) return false;
  if (moitie) return true;
  SArbre* determinant = quantite->DonneDependantGauche(122);
  // A left determiner other than word 498 is enough. With that word, or with no left determiner,
  // the comparative itself has to carry trait 993.
  return (determinant && !EstMotDuNoeud(determinant, 498)) || comparatif->ATrait(993);
}

// ---- Relation 26: negative adverb of a verb or participle ------------------------------------------------

bool RegleNegationApresVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* negation) {
  return c->VerifieAdverbeNegatifDuVerbe(verbe, negation, true);
}

bool RegleNegationDevantVerbe(ContexteAnalyse*, SArbre* verbe, SArbre* negation) {
  if (ArbreEstMotPasAdvNegEtDependantGauche25EtMotNonAdv(negation)) return false;
  SArbre* sujet = verbe->DonneDependantGauche(295);
  if ((sujet && sujet->ATrait(1233)) ||
      verbe->TrouveDescendantGaucheSelon([](SArbre* n) { return n->ATraitSyntaxique(11); }, true))
    return false;
  if (!EstVerbeSuiviDeComplement(verbe)) return false;
  const std::uint8_t mode = verbe->DonneTraitsVerbaux();
  // Modes other than 16 depend on trait 1041 alone. For mode 16 the adverb needs trait 1042, and
  // trait 1041 as well if the conjugated verb has a left dependent that is not one of the clitic
  // kinds listed in EstDependantNonClitique.
  if (mode != 16) return negation->ATrait(1041);
  if (verbe->EstInfinitifAvecDependant71Categ41() || !negation->ATrait(1042)) return false;
  SArbre* conjugue = DonneNoeudVerbeConjugue(verbe);
  return !(conjugue && conjugue->ChercheDependantGaucheRecursif(EstDependantNonClitique)) || negation->ATrait(1041);
}

bool RegleNegationDevantParticipe(ContexteAnalyse*, SArbre* participe, SArbre* negation) {
  return !EstMotDuNoeud(negation, 270) && participe->FinitAvecSonMot(false);
}

// ---- Relations 27 and 28 ---------------------------------------------------------------------------------

bool RegleAdverbeApres286(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  return c->VerifieAdverbeDeGroupe286(tete, adverbe, true);
}

bool RegleAdverbeAnnoncantComplement(ContexteAnalyse*, SArbre* adverbe, SArbre*) {
  // Word 378 meets a stricter condition than the other adverbs: any dependents it has must be of
  // relation 29.
  return adverbe->ATrait(1030) && !adverbe->DonneDependantDroite(6) && adverbe->EstDebutOuApresSeparateur(true) &&
         (!EstMotDuNoeud(adverbe, 378) || adverbe->DependantsTousParmiCodes(false, {29}));
}

// ---- Relation 29: adverb modifying an adverb, a noun, a number or a clause --------------------------------

bool RegleAdverbeSurAdverbeModifie(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  // The head must already have a left adverb of relation 25. The new adverb is refused when it
  // could be linked to that adverb instead; the two rules are called with opposite roles, the new
  // adverb being the head in the first and the dependent in the second.
  SArbre* a = tete->DonneDependantGauche(25);
  if (!a || SontAdverbesTrait3597(adverbe, a) || RegleAdverbeApresAdverbeInitial(c, adverbe, a) ||
      RegleAdverbeDevantAdverbe(c, a, adverbe))
    return false;
  if (a->DonneCategorie() == 327) {
    SArbre* introducteur = a->DonneDependantGauche(244);
    // An adverbial group of category 327 introduced by a word of category 8 is refused. The others
    // pass trait 97 on to the head.
    if (introducteur && ACategorieDeMot(introducteur, 8)) return false;
    PropageTrait(c, 97, tete);
  }
  return adverbe->EstSansMarquesAppariees();
}

bool RegleAdverbeApresAdverbeInitial(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  if (!tete->ATrait(1030)) return false;
  const bool aussi = EstMotDuNoeud(adverbe, 296);
  // The adverb is word 378, word 296, word 305 when the head is word 404, or one with trait 1036
  // and without trait 3682. Anything else is refused before the position is examined.
  if (!EstMotDuNoeud(adverbe, 378) && !aussi && !(EstMotDuNoeud(adverbe, 305) && EstMotDuNoeud(tete, 404)) &&
      !(adverbe->ATrait(1036) && !adverbe->ATrait(3682)))
    return false;
  // The pair must open the sentence and lead to a word of category 170 or one followed by «que».
  // Trait 17 is blocked further down, once nothing can refuse the pair.
  if (!CommenceLaPhrase(tete) || !adverbe->EstSansDependantPropre(true) || !adverbe->TrouveMotSuivant(EstMotQueOuSuivi))
    return false;
  if (EstMotDuNoeud(tete, 378) && EstMotDuNoeud(adverbe, 378)) return false;
  if (aussi) c->BloqueTrait(17);
  return true;
}

bool RegleComparatifApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueAussiItouAvec(tete, dependant, true);
}

bool RegleAdverbeApresAdverbe(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  return SontAdverbesTrait3597(tete, adverbe);
}

bool RegleFermeApresNombre(ContexteAnalyse*, SArbre* tete, SArbre* ferme) {
  if (!EstMotDuNoeud(ferme, 356)) return false;
  // The noun test comes first and returns, so a word with both readings is judged by trait 3924
  // and not by its value.
  if (ACategorieDeMot(tete, 45)) return tete->ATrait(3924);
  if (ACategorieDeMot(tete, 71) || ACategorieDeMot(tete, 69)) {
    const std::int64_t v = DonneValeurNumerale(tete);
    // Both bounds are included: 1 and 60 are accepted, 0 and 61 are refused.
    return v >= 1 && v <= 60;
  }
  return false;
}

bool RegleNonPlusApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* nonPlus) {
  // The propagation of trait 7 comes last in the chain, so it is attempted only after the other
  // two conditions have held.
  return EstNonPlusSimple(nonPlus) && c->EvalueAutreSuiviDeVirgule(tete, nonPlus) && PropageTrait(c, 7, tete);
}

bool RegleNegationElliptique(ContexteAnalyse* c, SArbre* tete, SArbre* pas) {
  if (!EstMotDuNoeud(pas, 271) || !tete->TermineLaPhrase(c) || !pas->TrouveMotPrecedent(EstVirgule)) return false;
  // Rules 3032 and 3034 are ours: a stressed personal pronoun («c'est moi, pas toi») and a prepositional
  // group («je l'ai donné à toi, pas à moi») stand as the noun group does, a group with its preposition.
  const std::uint16_t ct = tete->DonneCategorie();
  if (EstCategorieDansGroupe(ct, 632) || ct == 109 || EstCategorieDansGroupe(ct, 596)) {
    // A noun, pronoun or prepositional group may have only the listed relations. A head outside
    // those categories must be a word of category 151 in mode 16, whose dependents are not
    // limited.
    if (!tete->DependantsTousParmiCodes(false, {122, 151, 150, 92, 244, 245, 249})) return false;
  } else if (!ACategorieDeMot(tete, 151) || tete->DonneTraitsVerbaux() != 16) {
    return false;
  }
  c->BloqueTrait(7);
  return true;
}

bool RegleParExempleApres519(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  // The adverb's word must begin exactly where the head ends, and the head may have only
  // dependents of relation 302, so the adverb comes directly after the complete group.
  return (EstMotDuNoeud(adverbe, 396) || EstMotDuNoeud(adverbe, 395)) && adverbe->EstSansDependantPropre(true) &&
         tete->DependantsTousParmiCodes(false, {302}) && adverbe->mot && adverbe->mot->DonneDebut() == tete->DonneFin();
}

// ---- Relation 30: adverb or negation after a conjunction ----------------------------------------------------

bool RegleComparatifApresConjonction(ContexteAnalyse* c, SArbre* conjonction, SArbre* comparatif) {
  c->BloqueTrait(17);
  if (comparatif->TermineLaPhrase(c)) c->MultipliePoids(44);
  if (EstMotDuNoeud(comparatif, 262) || EstMotDuNoeud(comparatif, 382)) return false;
  // Words of these six categories can take a comparative. A conjunction of another category is
  // refused.
  for (typCateg k : {167, 157, 166, 164, 156, 154})
    if (ACategorieDeMot(conjonction, k)) return true;
  return false;
}

bool RegleNegationApresConjonction(ContexteAnalyse* c, SArbre* conjonction, SArbre* negation) {
  // Category 168 alone restricts the negation, to the forms recognised by this test. After any
  // other conjunction the negation is accepted as it comes.
  if (conjonction->DonneCategorie() == 168 && !negation->EstMotPasAdvNegEtDependantGauche25EtMotMemeAdv()) return false;
  c->BloqueTrait(7);
  if (negation->TermineLaPhrase(c)) c->MultipliePoids(44);
  return true;
}

bool RegleAdverbeApresConjonction(ContexteAnalyse* c, SArbre* conjonction, SArbre* adverbe) {
  // The conjunction's own refusal is checked first, then the group after it. Trait 7 is blocked
  // below only for an accepted adverb of category 35 that has syntactic trait 7.
  if (conjonction->RefuseIncidentDeConjonction(adverbe) || !c->VerifieGroupeApresConjonction(conjonction, adverbe))
    return false;
  if (ACategorieDeMot(adverbe, 35) && adverbe->ATraitSyntaxique(7)) c->BloqueTrait(7);
  return true;
}

// ---- Relation 31: «aussi», «itou», «avec», «non plus» after a personal pronoun -------------------------------

bool RegleAussiApresPronom(ContexteAnalyse* c, SArbre* pronom, SArbre* adverbe) {
  if (EstMotDuNoeud(adverbe, 296)) c->BloqueTrait(17);
  if (pronom->MotADrapeauMorpho4(false) || !EstMotAvecAdvOuItouOuAussi(c, adverbe)) return false;
  if (!pronom->DependantsTousParmiCodes(false, {192})) return false;
  // The pronoun may have one kind of dependent, relation 192, and that dependent must be word 32.
  if (SArbre* r192 = pronom->DonneDependant(192); r192 && !EstMotDuNoeud(r192, 32)) return false;
  return adverbe->FinitAvecSonMot(false) && adverbe->EstSansMarquesAppariees() && !pronom->DonneDependantGauche(283);
}

bool RegleNonPlusApresPronom(ContexteAnalyse* c, SArbre* pronom, SArbre* nonPlus) {
  // Trait 7 is passed to the pronoun in the last term, after the checks on both nodes, so a
  // refused «non plus» does not mark it.
  return EstNonPlusSimple(nonPlus) && !pronom->MotADrapeauMorpho4(false) && pronom->FinitAvecSonMot(false) &&
         PropageTrait(c, 7, pronom);
}

// ---- Relations 32 and 33: indefinite determiner before a qualifying group ------------------------------------

bool RegleDeterminantIndefiniDevantQualifiant(ContexteAnalyse* c, SArbre* tete, SArbre* determinant) {
  if (tete->EstTrait3506OuMotEnTantQueTelOuMotCommeTel() || EstMotDuNoeud(tete, 241) ||
      !determinant->EstSansMarquesAppariees())
    return false;
  SArbre* r85 = nullptr;
  // The head is normally bare. Word 1861 is the exception and may have dependents of relation 85,
  // one of which also lifts the adjacency condition below.
  if (!tete->EstSansDependantPropre(false)) {
    if (!EstMotDuNoeud(tete, 1861) || !tete->DependantsTousParmiCodes(false, {85})) return false;
    r85 = tete->DonneDependant(85);
    if (r85 && tete->DonneDebut() < r85->DonneFin()) return false;
  }
  // The determiner must touch the head, unless the head's left dependents are all of relation 173
  // or the exception above applies.
  if (!determinant->EstImmediatementAvant(tete, false) && !DependantsGaucheTousDe(tete, 173) && !r85) return false;
  if (tete->EstSaufMasculinSingulier(determinant)) return false;
  // A plural determiner before a singular qualifier is a pronoun subject
  // («Certains dit que non»: «disent»); «tout» before a plural is the adverb
  // miswritten, which its checks correct («tout contentes»).
  if (determinant->DonneNombreLex() == 2 && tete->DonneNombreLex() == 1) return false;
  if (ACategorieDeMot(determinant, 63) && !determinant->mot->AAutreLectureDeCategorie(42)) c->MultipliePoids(108);
  return true;
}

bool RegleDeterminantIndefiniDevantTrait1082(ContexteAnalyse* c, SArbre* tete, SArbre* determinant) {
  if (tete->DonneCategorie() == 73 || tete->DonneCategorie() == 74) c->DivisePoidsParDeux();
  // The shared rule is called only for a head with trait 1082, so its weight change is not applied
  // to other heads.
  return ArbreEstTrait1082(tete) && RegleDeterminantIndefiniDevantQualifiant(c, tete, determinant);
}

bool RegleToutDevantQualifiantPluriel(ContexteAnalyse* c, SArbre* tete, SArbre* tout) {
  if (!(tete->DonneNombreLex() & 2)) return false;
  if (!(tete->DonneGenreLex() & tout->DonneGenreLex()) || !tout->EstPlurielOuFemininAvec255()) return false;
  // A «tout» whose gender mask is exactly 2 also needs a head whose leftmost core word has an
  // admitted initial. Mask 3 does not trigger the check.
  if (tout->DonneGenreLex() == 2) {
    SArbre* noyau = tete->DonneNoyauGauche();
    if (!noyau || !noyau->mot || !EstInitialeAdmise(noyau->mot)) return false;
  }
  if (FinitOuAvantVirgule(c, tete)) return true;
  // Apart from the end of the sentence or a comma, a next word of category 157 or 164 also closes
  // the qualifying group.
  return tete->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(157) || m->EstCategorie(164); }) != nullptr;
}

bool RegleToutDevantNomPluriel(ContexteAnalyse* c, SArbre* tete, SArbre* tout) {
  // A left determiner is tolerated if it is word 511 and its number mask includes the plural. A
  // noun without a determiner goes straight to the agreement tests.
  if (SArbre* determinant = tete->DonneDependantGauche(122)) {
    if (!EstMotDuNoeud(determinant, 511) || !(determinant->DonneNombreLex() & 2)) return false;
  }
  // Together the last two conditions frame the whole group: «tout» starts the sentence or follows
  // a comma, and the noun ends it or precedes one.
  return (tete->DonneNombreParDeterminant(false) & 2) && (tout->DonneGenreLex() & tete->DonneGenreParDeterminant()) &&
         tout->EstPlurielOuFemininAvec255() && FinitOuAvantVirgule(c, tete) && DebuteOuApresVirgule(tout);
}

// ---- Relations 34 and 35: «tout» before an adverb or a group with «en» --------------------------------------

bool RegleToutDevantAdverbeAccorde(ContexteAnalyse* c, SArbre* tete, SArbre* tout) {
  if (!tete->EstSansDependantPropre(false) || tete->ATrait(1344) || tete->ATrait(3605) || tout->EstCoordination())
    return false;
  // A «tout» that can be both masculine and singular keeps its weight. Other forms lose part of
  // it, less before a vowel: a weight of 64 becomes 64 * 27 >> 5 = 54 there and 64 * 3 >> 2 = 48
  // elsewhere. The product is computed as an int, so it cannot overflow the 8-bit weight before
  // the shift.
  if (!((tout->DonneNombreLex() & 1) && (tout->DonneGenreLex() & 1))) {
    SArbre* noyau = tete->DonneNoyauGauche();
    if (noyau && noyau->mot && noyau->mot->CommenceParVoyelle())
      c->poids = static_cast<std::uint8_t>(c->poids * 27 >> 5);
    else
      c->poids = static_cast<std::uint8_t>(c->poids * 3 >> 2);
  }
  // Trait 1037 counts for heads of category 35 only, while trait 1038 is enough for any category.
  if (tete->DonneCategorie() == 35 && tete->ATrait(1037)) return true;
  return tete->ATrait(1038);
}

bool RegleToutDevantEn(ContexteAnalyse*, SArbre* groupe, SArbre* tout) {
  // «tout» has to end where the group begins, so no word can stand between it and «en».
  return groupe->EstNomIntroduitParEn() && tout->DonneFin() == groupe->DonneDebut();
}
