/*
 * Decides whether a proposed link between a head and a dependant may stand, for adverbial
 * complements and neighbouring relations such as participial clauses, amounts and postal codes. A
 * rule answers false to refuse the pair and true to keep it, and on the way may alter the weight
 * or the traits held in the shared ContexteAnalyse. Tests run in written order, and a weight
 * already changed is not restored here when a later test refuses. Related rules often come in
 * pairs, one for a dependant after its head and one for a dependant before it, with different pair
 * checks. The local helpers hold conditions that several rules share, so a change to one of them
 * reaches all its callers.
 */
#include "analyse/regles_tests.h"

#include <string_view>

#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes_ponderation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"

namespace {

// Any bit set in the first element counts. Other rules below test single bits of that same element
// with masks such as 0x40, so this is the broadest form of the question.
bool ACoocsRetenues(ContexteAnalyse* c) { return c->marquesCoocs[0] != 0; }

bool EstSansMarques(SArbre* n) { return n->EstSansMarquesAppariees(); }

// Heads 241 and 242 take the complement only unmarked, when their right
// dependants are all of relation 295 and one of the relations given.
bool TeteDeClauseAdmet(SArbre* tete, SArbre* dependant, std::initializer_list<std::uint16_t> relations) {
  // Marks are checked first: a marked dependant is refused whatever the head already carries.
  if (!EstSansMarques(dependant)) return false;
  // Each relation is tried alone beside 295, so the given relations do not mix. With {64, 69, 62},
  // a head whose right side holds 295 and 64 passes on the first try; one holding both 64 and 69
  // fails all three tries, since each set leaves one of them out.
  for (std::uint16_t r : relations)
    if (tete->DependantsDroiteTousParmiCodes(false, {295, r})) return true;
  return false;
}

// Callers use this as a gate: for these two categories TeteDeClauseAdmet has its say, while other
// heads never reach it.
bool EstTeteDeClause(SArbre* tete) { return tete->DonneCategorie() == 241 || tete->DonneCategorie() == 242; }

}  // namespace

// ---- Relation 63: noun group as adverbial complement ---------------------------------------

// A group «à» + bare noun as adverbial complement («à temps», «à pied»).
// PenaliseComplementEnA halves it unless the noun's government admits it.
// Our lexicon lists no set phrases of this kind, and they are singular: a
// bare plural is left to the other readings («à paris» is «à Paris»).
namespace {
// Equality, not a bit test. RegleMontantDistributif reads the same value as bits, so a group
// carrying both number bits is not taken for a plural here and goes on to the weighting.
bool EstNomNuPluriel(SArbre* groupe) { return groupe->DonneNombreLex() == 2; }
}  // namespace

bool RegleAdverbialNominal389Postpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The pair check comes first and the penalty last, so PenaliseComplementEnA is not run for a
  // pair that is already refused. Its result is the verdict of the rule.
  if (!c->VerifiePaireGenerale(tete, dependant, true) || dependant->AInfoFlexion(1733) || EstNomNuPluriel(dependant))
    return false;
  return c->PenaliseComplementEnA(dependant, tete, true);
}

bool RegleAdverbialNominal389Antepose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Same tests as for the postposed group, but a dependant before its head goes through
  // VerifiePaireCommune, and the last argument of the penalty call turns to false.
  if (!VerifiePaireCommune(c, tete, dependant, true) || dependant->AInfoFlexion(1733) || EstNomNuPluriel(dependant))
    return false;
  return c->PenaliseComplementEnA(dependant, tete, false);
}

bool RegleAdverbialNominalPostpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // These three checks gate the rest. Everything after them may change the weight, so a new
  // refusal that needs no weighting belongs up here.
  if (!c->VerifiePaireGenerale(tete, dependant, true) || tete->EstInterjectionAvecComplement(dependant) ||
      !c->VerifieComplementPrepositionnelDeVerbe(tete, dependant))
    return false;
  // A dependant of this kind survives under such a head only when relations 122 and 245 are all it
  // carries; any further dependant gets the pair refused.
  if (tete->ATrait(3729) && dependant->EstTrait3732EtDependantGauche122EtTrait1066EtAutres(false) &&
      !dependant->DependantsTousParmiCodes(false, {122, 245}))
    return false;
  // Neither call's result is used, here or on the next line, so they cannot refuse the pair; they
  // matter only for what they do to the analysis.
  c->PondereCeRelatif(dependant, tete);
  c->VerifieAttributDeEtre(tete, dependant);
  if (!dependant->ATraitSyntaxique(21) &&
      dependant->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(479) && m->DonneCategorie() == 157; }))
    c->MultipliePoids(108);
  // Looks for another right dependant of the head that itself has a left dependant of relation
  // 205. The current dependant is handed to the search as its reference.
  if (ACategorieDeMot(dependant, 68) && dependant->AInfoFlexionSauf(1524) &&
      tete->ChercheDansDependantsDroiteAvec([](SArbre* n, SArbre*) { return n->DonneDependantGauche(205) != nullptr; },
                                            dependant, false))
    c->MultipliePoids(108);
  if (VerifieDependantNonPonctue(c, tete, dependant)) c->DivisePoidsParDeux();
  // Clause heads leave here, so the comparative test below applies only to other heads. Relation
  // 63 is absent from the list: a clause head that already has one on its right fits none of the
  // sets and takes no second. The adverb rule leaves out 64 in the same way, and the second
  // nominal family 69.
  if (EstTeteDeClause(tete)) return TeteDeClauseAdmet(tete, dependant, {64, 69, 62});
  return !tete->ChercheDansDependantsDroiteAvec(EstAdverbeComparatifFinal, dependant, false);
}

bool RegleAdverbialNominalAntepose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Unlike the postposed rule, this one has no interjection test but refuses a «vous» of
  // politeness, which could otherwise be taken for a complement placed before the verb.
  if (!VerifiePaireCommune(c, tete, dependant, true) || !c->VerifieComplementPrepositionnelDeVerbe(tete, dependant) ||
      dependant->EstVousDePolitesse(tete))
    return false;
  // Only the weight depends on this; a category 428 group that is not an independent utterance is
  // still accepted.
  if (dependant->DonneCategorie() == 428 && !dependant->EstEnonceIndependant(c)) c->MultipliePoids(89);
  return true;
}

// ---- Relation 64: adverb as adverbial complement -----------------------------------------------

namespace {

// Heuristic of ours: an adverb after the full verb «avoir» whose typed form
// also reads as a past participle was most likely typed for it («il a plus
// toute la nuit» for «plu»). Not after «en», the object of «avoir» («j'en ai
// plus»), nor before the comparative «que» it opens («il a plus faim que moi»).
bool EstAdverbeTapePourParticipeApresAvoir(SArbre* verbe, SArbre* adverbe) {
  // All the conditions must hold, and both callers only halve the weight, so a wrong guess weakens
  // the adverb without removing it. An adverb node without a word skips the search for «que» and
  // counts as not followed by it.
  return EstMotDuNoeud(verbe, 1569) && verbe->mot && verbe->mot->EstCategorie(151) &&
         !verbe->mot->TrouveMotAGauche([](Mot* x) { return x->EstMotFixe(MotFixeEnPronPers); }, false, false) &&
         adverbe->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(205) && m->EstOrigine1(); },
                                           nullptr) &&
         !(adverbe->mot && adverbe->mot->ChercheMotADroite([](Mot* x) { return x->EstCategorie(170); }, false, 4));
}

// Another reading over the node's span is a sure adjective.
bool ALectureAdjectivaleMemeEtendue(SArbre* n) {
  // Looks at the other readings over the same words, not at the node's own category, so it can be
  // true of a node currently built as an adverb.
  return n->AAutreLectureMemeEtendue(
      [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr);
}

}  // namespace

// Word-level refusals come first and the general pair check only at step 18, whereas the nominal
// rules open with it. Weight changes made in between are therefore applied before the pair is
// known to hold. Several of them can add up: two halvings leave a quarter.
bool RegleAdverbePostpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if ((tete->DonneTraitsVerbaux() & 8) && dependant->MotADrapeauMorpho4(false)) return false;
  // Heuristic of ours: «voire» with the reading «voir» that the sequence rule
  // adds when no comma precedes is that infinitive typed wrong («il faut
  // voire ce film»), not an adverb of the verb before it.
  if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(MotFixeVoir); }, nullptr))
    return false;
  // One match is enough to refuse. The argument order varies from call to call:
  // VerifieAdverbeNonOuSi takes the dependant first, the two calls after it take the head first,
  // and as both are SArbre pointers the compiler cannot catch a swap.
  if (tete->EstAdjectifApresAttributAdverbe(dependant) || c->VerifieAdverbeNonOuSi(dependant, tete) ||
      c->EstLocutionAvoirDroit(tete, dependant) || c->EstComplementDeSuivreOuSerrer(tete, dependant) ||
      tete->EstAdjectifApresPlus(dependant) || tete->EstEtrePresA(dependant) || tete->EstIlEnEst(dependant) ||
      tete->EstDePlusApresQuantite(dependant) || tete->EstSuiviDeFaire(dependant))
    return false;
  // 3. «non» before an adjective or participle.
  if (EstMotDuNoeud(dependant, 387) && dependant->EstSansDependantPropre(false) &&
      dependant->TrouveMotSuivant([](Mot* m) {
        // A next word that can also be read in category 4 does not count, so «non» before such an
        // ambiguous word is not refused at this step.
        return (m->DonneCategorie() == 51 || m->DonneCategorie() == 208) && !m->TrouveLectureDeCategorie(4, true);
      }))
    return false;
  // 4.
  SArbre* droit = tete->DonneNoyauDroit();
  if (EstMotDuNoeud(dependant, 305) && EstMotDuNoeud(droit, 108)) return false;
  // The head may have no right nucleus, hence the null check before its category is read.
  if (droit && droit->DonneCategorie() == 277 && ALectureAdjectivaleMemeEtendue(dependant)) return false;
  // Heuristic of ours: under «être» a locution of several words that also
  // reads as an adjective is the attribute, in the adjective's reading
  // («nous sommes en retard»), and so is such a single word closing the
  // clause («les plats sont chauds»; «juste derrière toi» keeps the adverb,
  // «même» has its own test below); other verbs take the adverb («il est
  // arrivé en retard», «servez chaud»).
  if (EstMotDuNoeud(tete, MotFixeEtreV) && dependant->mot && ALectureAdjectivaleMemeEtendue(dependant) &&
      (dependant->mot->DonneFin() - dependant->mot->DonneDebut() > 1 ||
       (!EstMotDuNoeud(dependant, 378) &&
        (dependant->TermineLaPhrase(c) || ArbreEstMotSuivantCategVirgule(dependant)))))
    return false;
  // 5. «bien sûr» that may be «bien» and «sur».
  if (EstMotDuNoeud(dependant, 306) && !dependant->TermineLaPhrase(c) && dependant->mot &&
      (dependant->mot->EstOrigineEntre1Et5(false) || dependant->mot->DonneOrigine() == 9) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotBienAdv(m); }, nullptr)) {
    // The locution is in doubt here, and the head settles it: a co-occurrence found for the head
    // refuses the pair, the next case only halves its weight, and with any other head the adverb
    // goes on unchanged.
    if (tete->DonneCoocsSelon(6, 2629, 0)) return false;
    if (EstMotDuNoeud(tete, 1679) && tete->ATraitSyntaxique(2) && dependant->TrouveMotSuivant(EstCategDeterminant53))
      c->DivisePoidsParDeux();
  }
  // Before «avoir», in «il a plus toute la nuit», this halves the adverb so that the participle
  // reading can win; the pair itself is still tested below.
  if (EstAdverbeTapePourParticipeApresAvoir(tete, dependant)) c->DivisePoidsParDeux();
  // 6.
  if (EstMotDuNoeud(dependant, 378)) {
    // Heuristic of ours: «même» closing «être» right after a floating «tous», «toutes» is the adjective
    // «the same» as attribute («Ils sont tous mêmes.»), not the adverb; also where «étaient» reads as
    // «étayer»; «y» («Ils y sont tous même.») leaves the adverb.
    if ((EstMotDuNoeud(tete, MotFixeEtreV) ||
         tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(MotFixeEtreV); }, nullptr)) &&
        !tete->DonneDependantGauche(72) && dependant->TrouveMotPrecedent(EstMotToutPluriel) &&
        (dependant->TermineLaPhrase(c) || ArbreEstMotSuivantCategVirgule(dependant)))
      return false;
    // The other bar to «même»: a relation 258 dependant standing directly before it, unless that
    // dependant's word is of category 112.
    SArbre* x = tete->DonneDependantDroite(258);
    if (x && x->EstImmediatementAvant(dependant, false) && !ACategorieDeMot(x, 112)) return false;
  }
  // 7.
  if (tete->ChercheDansDependantsDroiteAvec(EstComparatifTrait375Admis, dependant, false)) return false;
  if (dependant->ATrait(1038) && tete->ChercheDansDependantsDroiteAvec(
                                     [](SArbre* n, SArbre*) {
                                       // Both values are compared exactly, so a dependant whose
                                       // number or gender is ambiguous does not trigger the
                                       // refusal.
                                       return n->DonneCategorie() == 63 && n->DonneNombreLex() == 1 &&
                                              n->DonneGenreLex() == 1;
                                     },
                                     dependant, false))
    return false;
  // 8-9.
  if (!c->VerifieAdverbeModifieur(tete, dependant, true, true)) return false;
  // Prevents two adverbs of the same sense from piling up on one head. The last relation 64 link
  // is compared, and the categories must be equal: 35 after 35 with the same sense is refused,
  // while 35 after 21 passes whatever the sense.
  if (SArbre* dernier = tete->DonneDernierLienSiDependantDroite(64);
      dernier && dernier->DonneCategorie() == dependant->DonneCategorie() &&
      (dependant->DonneCategorie() == 35 || dependant->DonneCategorie() == 21) && dernier->mot && dependant->mot &&
      dernier->mot->AMemeSens(dependant->mot))
    return false;
  // 10-12.
  if (dependant->EstAdverbeSuiviAdmis()) c->MultipliePoids(96);
  // Under «être» the proposed «là» is the verb's place, also before a time
  // complement («il sera là à midi»): left at full weight there.
  if (EstAdverbeLa(dependant) && EstSansMarques(dependant) && !dependant->TermineLaPhrase(c) &&
      !EstMotDuNoeud(tete, MotFixeEtreV))
    c->DivisePoidsParDeux();
  // The result is ignored, so this word can lose weight here but is not refused by this step.
  if (EstMotDuNoeud(dependant, 375)) c->PenaliseAdverbeApresVerbe(tete, dependant);
  // 13. «donc» after «voiler» read for «voilà».
  if (EstMotDuNoeud(dependant, 336) && EstMotDuNoeud(tete, 1866) &&
      (tete->mot->EstOrigineEntre1Et5(false) || tete->mot->EstOrigine6(false)) &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1865); }, nullptr))
    return false;
  // 14-17.
  if (tete->ATrait(2153) && dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotCher(m); }, nullptr))
    return false;
  if (EstMotDuNoeud(tete, 1569)) {
    // The element tested against «avoir» is not the adverb itself but its own left dependant of
    // relation 235; without one, the step does nothing.
    SArbre* z = dependant->DonneDependantGauche(235);
    if (z && z->mot && z->mot->EstOrigineEntre1Et5(true) && c->EstPlusApresAvoir(tete, z)) return false;
  }
  // A right dependant of relation 271 exempts the adverb. Otherwise, a second reading in category
  // 34 together with a matching right nucleus of the head is enough to refuse.
  if (!dependant->DonneDependantDroite(271) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 34; }, nullptr) &&
      tete->TesteNoyauDroitAvec(EstDeterminePluriel1068, dependant))
    return false;
  // One such right dependant anywhere in the search is enough, and the weight is halved once
  // however many there are.
  if (EstMotDuNoeud(dependant, 356) &&
      tete->TrouveDansDependantsDroite([](SArbre* n) { return n->ATrait(3924); }, false, false))
    c->DivisePoidsParDeux();
  // 18-20.
  if (!c->VerifiePaireGenerale(tete, dependant, false)) return false;
  // Heuristic of ours: «plus» of degree that may be the negative word, on a
  // verb without «ne», gets the verb's negation pre-check (trait 8).
  if (dependant->mot && dependant->mot->EstCategorie(35) && dependant->mot->DonneChaine().Vue() == u"plus" &&
      !tete->DonneDependantGauche(203) && dependant->mot->AAutreLectureDeCategorie(21))
    c->AjouteTrait(8);
  // The result of PropageTrait is dropped here, so a failure does not matter. In
  // RegleAdverbeDeDegreAvantParticipe and RegleExclamatifAvantVerbe a false result refuses the
  // pair.
  if ((EstMotDuNoeud(dependant, 384) || EstMotDuNoeud(dependant, 401)) && dependant->TermineLaPhrase(c))
    PropageTrait(c, 49, tete);
  // Comes last because a clause head must pass all the earlier tests as well. Relation 64 is
  // missing from the list, so a clause head with 295 and 64 already on its right is refused a
  // further adverb.
  if (EstTeteDeClause(tete)) return TeteDeClauseAdmet(tete, dependant, {62, 63, 69});
  return true;
}

bool RegleAdverbeAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->EstComplementCirconstancielRefuse(dependant, tete, true)) return false;
  // An unmarked «là» is refused outright before a participle, where the postposed rule at most
  // halves it.
  if (EstAdverbeLa(dependant) && EstSansMarques(dependant)) return false;
  // A dependant without trait 1044 passes. One with it passes only in category 35 and with trait
  // 1058 too.
  return !dependant->ATrait(1044) || (dependant->DonneCategorie() == 35 && dependant->ATrait(1058));
}

bool RegleNonPlusApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // One of three signs on the head is enough. The last is an exact comparison: verbal traits of 16
  // plus any other bit do not satisfy it. The pair check runs only once a sign is found.
  return (tete->ATraitSyntaxique(8) || tete->ATraitSyntaxique(7) || tete->DonneTraitsVerbaux() == 16) &&
         VerifiePaireAvecVerbe(c, tete, dependant);
}

// Accepts on the strength of the following words alone, with no pair check. «à» must come directly
// after the dependant; what follows «à» changes only the weight.
bool RegleToutApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(2658) || !dependant->mot) return false;
  Mot* a = dependant->TrouveMotSuivant(EstCategPrepositionA);
  if (!a || a->EstDrapeauMorpho0()) return false;
  // A missing pronoun and a pronoun without person bit 2 are treated alike: both halve the weight,
  // and neither refuses.
  Mot* pronom = a->TrouveMotADroite(EstCategPronomPersonnel109, false, false);
  if (pronom && (pronom->DonnePersonnes() & 2))
    c->MultipliePoids(96);
  else
    c->DivisePoidsParDeux();
  return true;
}

// ---- Relation 65: degree adverb ----------------------------------------------------------------

bool RegleAdverbeDeDegreAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The refusal must precede the penalty on the next line, whose result is not used.
  if (c->RefuseAdverbeDeComparaison(tete, dependant)) return false;
  c->PenaliseAdverbeComparatif(tete, dependant);
  // A set of bits, compared as a whole below: «modes != 16» is also true when bit 16 is present
  // along with others.
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  if (EstMotDuNoeud(dependant, 296) || modes != 16) c->BloqueTrait(17);
  // Category 37 is a closed case: word 429, a head whose verbal traits are exactly 16, and «à» or
  // «de» just before. It returns on its own, so the weighting at the end of the rule never touches
  // it.
  if (dependant->DonneCategorie() == 37) {
    if (!EstMotDuNoeud(dependant, 429) || modes != 16) return false;
    if (tete->mot && tete->mot->EstOrigineEntre1Et5(true)) return false;
    // The search looks for an intruder: a single left dependant whose word lies outside the
    // admitted categories ends the case.
    if (tete->ChercheDependantGaucheSelon([](SArbre* n) { return n->mot && !n->mot->EstCategorie108Ou146A150(); },
                                          true))
      return false;
    // The two predicates leave out prepositions of certain origins, so not every «à» or «de»
    // before the adverb will do.
    if (!dependant->TrouveMotPrecedent(
            [](Mot* m) { return EstCategPrepositionASaufOrigine1A6(m) || EstCategPrepositionDeSaufOrigine1A5(m); }))
      return false;
    c->BloqueTrait(18);
    return true;
  }
  // The weight changes only if all these conditions hold; one exemption, such as a left dependant
  // of relation 25, leaves it alone. The pair is accepted either way.
  if (!ArbreEstTrait1053OuTrait1010(dependant) && modes != 16 && !dependant->EstEnonceIndependant(c) &&
      !dependant->DonneDependantGauche(25) && !dependant->DonneDependantDroite(56))
    c->MultipliePoids(96);
  return true;
}

bool RegleAdverbeDeDegreApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Done before the pair is checked; a participle typed as an adverb is thus weakened in this
  // relation as it is in relation 64.
  if (EstAdverbeTapePourParticipeApresAvoir(tete, dependant)) c->DivisePoidsParDeux();
  // Heuristic of ours: «pareil» right after a noun of the clause is its
  // epithet («une chose pareille»), not the verb's degree («c'est pareil»).
  if (EstMotDuNoeud(dependant, MotFixePareilAdvCompar)) {
    SArbre* dernier = tete->DonneDernierDependantDroite();
    // Ends are exclusive: a noun covering words 2 to 3 has its end equal to the start of an
    // adjective at 3, which is how «right after» is tested. With a word in between the values
    // differ and «pareil» is kept.
    if (dernier && dernier->DonneFin() == dependant->DonneDebut() && ArbreEstCategNom45(dernier)) return false;
  }
  return c->VerifiePaireGenerale(tete, dependant, false) && c->VerifieAdverbeDeDegre(tete, dependant, true);
}

bool RegleAdverbeDeDegreAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // This penalty and the next combine: a quarter followed by a half leaves one eighth of the
  // weight.
  if (ArbreEstComplementAdverbialPlace(tete, dependant)) c->DivisePoidsParQuatre();
  if (c->marquesCoocs[0] & 0x40) c->DivisePoidsParDeux();
  // PropageTrait is called only for a dependant without trait 374, and its failure then refuses
  // the pair. Reversing the operands would propagate the trait in cases where it is now left
  // alone.
  if (!dependant->ATrait(374) && !PropageTrait(c, 0, tete)) return false;
  return EstSansMarques(dependant) || EstMotDuNoeud(dependant, 296);
}

// ---- Relations 66 to 68 --------------------------------------------------------------------------

bool ReglePrepositionSansRegime(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefusePrepositionSansComplement(tete, dependant)) return false;
  // The head is not passed on: once the first test has cleared the pair, the verdict rests on the
  // dependant alone.
  return c->VerifieMotSeulApresVerbe(dependant);
}

bool RegleAdjectifAdverbialApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) return false;
  // The object is sought on both sides of the verb, so a pronoun before it counts as well as a
  // noun after it.
  SArbre* objet = tete->DonneDependant(81);
  SArbre* verbe = DonneNoeudVerbeConjugue(tete);
  // Admits a verb with no object, with a pronoun such as «le», or with an object of category 45.
  // Any other kind of object rules out the adverbial adjective.
  const bool objetAdmis = !objet || ArbreEstCategPronomPersonnelLe(objet) || objet->DonneCategorie() == 45;
  // A subject standing after the conjugated verb blocks the reading unless the head has syntactic
  // trait 12. When no conjugated verb is found there is nothing to check.
  const bool sujetAdmis = !verbe || !verbe->DonneDependantDroite(295) || tete->ATraitSyntaxique(12);
  return objetAdmis && sujetAdmis && VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleConcessivePostposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  // Applied before the form of the dependant is examined, so it stays even if the tests below
  // refuse.
  if (tete->DonneTraitsVerbaux() == 16) c->MultipliePoids(108);
  // Forms recognised here and in the next test are accepted without further weighting; only the
  // last case, further down, changes the weight again.
  if (dependant->EstEnonceIndependant(c) || dependant->EstQuelqueNomIntroduit()) return true;
  const std::uint16_t cat = dependant->DonneCategorie();
  if (cat == 244 || (cat == 688 && (dependant->TermineLaPhrase(c) || dependant->ATraitSyntaxique(20))) ||
      dependant->EstNoeud243AvecIl() || dependant->EstNoeud243AvecEnPenserOuDire())
    return true;
  if (!dependant->EstEtreAussiQue(dependant)) return false;
  c->MultipliePoids(96);
  return true;
}

bool RegleConcessiveAnteposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const bool variante = dependant->EstEnonceIndependantVariante(c);
  // Category 688 is accepted with or without the independent form, which affects only its weight;
  // any other category must have that form or is refused.
  if (dependant->DonneCategorie() == 688) {
    // A comma counts only inside the sentence: one after the dependant when it does not end the
    // sentence, or one before it when it does not begin it.
    if (!variante && ((dependant->TrouveMotSuivant(EstCategVirgule) && !dependant->TermineLaPhrase(c)) ||
                      (dependant->TrouveMotPrecedent(EstCategVirgule) && !CommenceLaPhrase(dependant))))
      c->MultipliePoids(108);
  } else if (!variante) {
    return false;
  }
  if (!VerifiePaireCommune(c, tete, dependant, true)) return false;
  // Existing marks are tolerated here at half weight, where RegleAdjectifAdverbialApresVerbe
  // refuses them.
  if (ACoocsRetenues(c)) c->DivisePoidsParDeux();
  return true;
}

// ---- Relation 69: noun group as adverbial complement, second family -----------------------------

bool RegleAdverbialNominal404Postpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieComplement404DeVerbe(tete, dependant) && c->VerifiePaireGenerale(tete, dependant, true);
}

bool RegleAdverbialNominal404Antepose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Mask 0x1F keeps bits 1, 2, 4, 8 and 16. A head whose verbal traits are 32 alone gives 0 and is
  // refused, as is a head with none.
  if (!VerifiePaireCommune(c, tete, dependant, true) || !(tete->DonneTraitsVerbaux() & 0x1F)) return false;
  // Exactly one of the two weights is applied to any pair that gets this far, and that happens
  // before the final check, which can still refuse.
  if (!tete->ACoocDrapeau(1) && EstSansMarques(dependant) && dependant->DonneDependantGauche(151) &&
      dependant->DonneNombreLex() != 1)
    c->MultipliePoids(38);
  else
    c->MultipliePoids(96);
  return c->VerifieComplement404DeVerbe(tete, dependant);
}

bool RegleAdverbialNominalPostposeBis(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A true result from EvalueComplementDeTemps refuses: a dependant it recognises is not accepted
  // under this rule.
  if (EstFoisQuantifie(dependant) || !c->VerifiePaireGenerale(tete, dependant, true) ||
      c->EvalueComplementDeTemps(tete, dependant))
    return false;
  if (tete->ChercheDansDependantsDroiteAvec(
          [](SArbre* n, SArbre* d) {
            return EstAdverbeComparatifFinal(n, d) || ArbrePrepositionAvecCelaOuCeci(n, d, nullptr);
          },
          dependant, false))
    return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  // Kept because two separate refusals below depend on it, the first sharing it with category 404
  // and the second not.
  const bool groupe635 = EstCategorieDansGroupe(cat, 635);
  if (!tete->FinitAvecSonMot(false) && (groupe635 || cat == 404) && EstSansMarques(dependant) &&
      tete->TrouveDansDependantsDroite([](SArbre* n) { return EstMotDuNoeud(n, 69) && n->DonneGenreLex() == 2; }, false,
                                       false))
    return false;
  if (EstMotDuNoeud(tete, 1569) && groupe635 && tete->EstLAirAvecDeterminant(dependant, false)) return false;
  // Here the dependant comes first and the head second, the reverse of the next call. Both are
  // SArbre pointers, so a swap would compile and silently test the wrong pair.
  if (!c->VerifieComplementNominalDeVerbe(dependant, tete)) return false;
  c->VerifieAttributDeEtre(tete, dependant);
  c->PenaliseComplementSelonDroite(tete, dependant);
  if (EstTeteDeClause(tete) && !TeteDeClauseAdmet(tete, dependant, {64, 62, 63})) return false;
  // When the auxiliary is a finite «être» with a pronoun, the complement needs support: a relation
  // 297 dependant on the head, or syntactic trait 21 of its own. Other heads pass.
  return !EstEtreFiniAvecPronom(tete->DonneAuxiliaire(), tete) || tete->DonneDependant(297) ||
         dependant->ATraitSyntaxique(21);
}

bool RegleAdverbialNominalAnteposeBis(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstFoisQuantifie(dependant) || !VerifiePaireCommune(c, tete, dependant, true) ||
      !c->VerifieComplementNominalDeVerbe(dependant, tete) || dependant->EstVousDePolitesse(tete) ||
      !(tete->DonneTraitsVerbaux() & 0x1F))
    return false;
  // Three outcomes: agreed dependants 249 and 122 on an unmarked head give 25; otherwise 108,
  // unless the group opens with a number, in which case the weight is left as it was.
  if (!tete->ACoocDrapeau(1) && !dependant->EstEnonceIndependant(c) && ADependants249Et122Accordes(dependant))
    c->MultipliePoids(25);
  else if (!dependant->EstNombreEnTete())
    c->MultipliePoids(108);
  return true;
}

bool RegleRelatifAdverbial(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Any mark already held refuses the pair, so the checks below assume a context without marks.
  if (ACoocsRetenues(c) || !VerifiePaireCooc(c, tete, dependant)) return false;
  const std::uint16_t cat = dependant->DonneCategorie();
  // A coordination of clauses keeps it: «dont» completing the subject would
  // stand for each member («dont certains sont cassés et d'autres sont neufs»).
  if ((cat == 136 || cat == 138) && !tete->EstCoordination() && c->VerifiePronomRelatifCooc(tete, dependant, false))
    return false;
  // Only trait propagation, with its result ignored; the relative is accepted in either case.
  if (cat == 136 && tete->EstTournureIlRetourne()) PropageTrait(c, 4, tete);
  return true;
}

// ---- Relation 70: exclamative adverb ---------------------------------------------------------------------

bool RegleExclamatifAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (RefuseExclamatifDeVerbe(c, tete, dependant)) return false;
  // The predicate accepts any word, so the question is merely whether another reading exists over
  // the same words. Ambiguity alone is enough to change the weight.
  if (EstMotDuNoeud(dependant, 263) || dependant->AAutreLectureMemeEtendue([](Mot*, void*) { return true; }, nullptr))
    c->MultipliePoids(115);
  if (EstMotDuNoeud(tete->DonneDependant(295), 1417)) return false;
  // With verbal traits of exactly 2, word 263 is refused and so is word 264 unless it opens the
  // sentence; 264 at the start goes on unweighted. Any other exclamative is halved.
  if (tete->DonneTraitsVerbaux() == 2) {
    if (EstMotDuNoeud(dependant, 263) || EstMotDuNoeud(dependant, 264)) {
      if (!(EstMotDuNoeud(dependant, 264) && CommenceLaPhrase(dependant))) return false;
    } else {
      c->DivisePoidsParDeux();
    }
  }
  // With a subject on the left, one specific sequence is refused. Without one the clause is
  // weighted and must accept two traits.
  if (SArbre* sujet = tete->DonneDependantGauche(295)) {
    if (EstMotDuNoeud(sujet, 1385) && !sujet->DonneDependantDroite(117) && EstMotDuNoeud(dependant, 264) &&
        dependant->EstImmediatementAvant(sujet, false))
      return false;
  } else {
    c->MultipliePoids(89);
    // The first result is stored so that both traits are propagated even when the first fails.
    // Joining the two calls with && would skip the second.
    const bool trait6 = PropageTrait(c, 6, tete);
    if (!PropageTrait(c, 76, tete) || !trait6) return false;
  }
  if (tete->EstCoordination() && EstCoordinationAvecSujetLibre(tete)) c->MultipliePoids(96);
  return true;
}

// ---- Relation 71: interrogative adverb or phrase ------------------------------------------------------------

bool RegleInterrogatifApresTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->ATraitSyntaxique(16) || dependant->ATrait(1003) || !c->VerifiePaireGenerale(tete, dependant, true))
    return false;
  if (ACoocsRetenues(c)) c->MultipliePoids(89);
  // Everything but word 391 in category 41 before the end of the sentence is accepted here; the
  // tests below concern that case only.
  if (!(EstMotDuNoeud(dependant, 391) && dependant->DonneCategorie() == 41 && !dependant->TermineLaPhrase(c)))
    return true;
  if (dependant->mot->EstOrigineEntre1Et5(true) ||
      tete->ChercheDansDependantsDroite([](SArbre* n) { return ACategorieDeMot(n, 45) && n->ATrait(1349); }, false))
    return false;
  c->MultipliePoids(76);
  return true;
}

bool RegleInterrogatifAvantTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.-3.
  if (EstMotDuNoeud(dependant, 269) && tete->DonneTraitsVerbaux() != 16) return false;
  if (dependant->DonneCategorie() == 347 && !ACategorieDeMot(dependant, 41)) return false;
  if (tete->EstEtreAvecSujetCeEtTraits2637()) return false;
  // 4.
  if (EstMotDuNoeud(dependant, 391)) {
    // For «suivre» and «serrer» the left object decides: word 447 refuses, another object changes
    // nothing. With no object, «suivre» is refused and «serrer» is merely reweighted.
    const bool suivre = ArbreEstSuivreConjugueSingulier(tete);
    if (suivre || tete->EstSerrerPasseSimpleSingulier()) {
      if (SArbre* r81 = tete->DonneDependantGauche(81)) {
        if (EstMotDuNoeud(r81, 447)) return false;
      } else if (suivre) {
        return false;
      } else {
        c->MultipliePoids(76);
      }
    }
  }
  // 5.
  if (ACoocsRetenues(c)) {
    // The mask 0x4040 covers two bits. For a category 41 word other than 267, a mark of 0x40 gives
    // 96, while a mark of 1 falls through to 121.
    if (EstMotDuNoeud(dependant, 267))
      c->MultipliePoids(115);
    else if (dependant->DonneCategorie() != 41 || (c->marquesCoocs[0] & 0x4040))
      c->MultipliePoids(96);
    else
      c->MultipliePoids(121);
  }
  // 6., 7.
  c->ChoisitCategorieVerbe(tete, true);
  if (EstMotDuNoeud(dependant, 391) && dependant->DonneCategorie() == 41) {
    SArbre* r142 = tete->DonneDependantGauche(142);
    // Equal end and start mean that the relation 142 dependant follows the interrogative with no
    // word in between.
    if (r142 && r142->DonneDebut() == dependant->DonneFin() && !r142->EstEnonceIndependant(c)) {
      if (dependant->mot->EstOrigineEntre1Et5(true)) return false;
      c->MultipliePoids(51);
    }
    // Cannot add to the 51 above: that weight is reached only when the word's origin is outside
    // the range tested, and this one requires it to be inside.
    if (dependant->mot->EstOrigineEntre1Et5(true) && tete->DonneTraitsVerbaux() == 16) c->MultipliePoids(76);
    if (ArbreEstDependant295EtConditionSaufComparaison(tete) && !CommenceLaPhrase(dependant)) PropageTrait(c, 13, tete);
  }
  // 8.
  if (tete->DonneCategorie() == 468 && !tete->ATraitSyntaxique(53)) return true;
  // Heads not accepted by the category 468 case above need both a complement after the verb and
  // the context's own verb check.
  return EstVerbeSuiviDeComplement(tete) && c->VerifieVerbeSansTrait16(tete);
}

// ---- Relation 72: place complement --------------------------------------------------------------------------

namespace {

bool EstNombre69(Mot* m) { return m->DonneCategorie() == 69; }
// TrouveMotPrecedent tests the word just before, so this predicate carries the look one step
// further: it accepts a comma only if a number stands before it.
bool EstVirguleApresNombre(Mot* m) { return EstCategVirgule(m) && m->TrouveMotAGauche(EstNombre69, false, false); }

// A place named by its number with no article: «partir voie 4», «embarquer
// porte 23», «loger chambre 12»; also a place in a text («cité page 45»,
// «expliqué chapitre 3», «voir p. 12»).
bool EstLieuNumerote(SArbre* n) {
  // Ensures a word is present before the list lookup at the end. The number must be exactly 1, so
  // a noun also marked plural is not a numbered place.
  if (!n->mot || n->DonneCategorie() != 45 || n->DonneNombreLex() != 1) return false;
  // Its number in figures or in words («porte 12», «porte douze»).
  if (!EstNombreCardinal(n->DonneDependantDroite(45)) || !n->DependantsTousParmiCodes(false, {45})) return false;
  return EstDansListe(n->mot, kListeLieuxNumerotes);
}

bool FinitLieuNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Compares start positions to learn which side the dependant is on, which lets one rule serve
  // both orders. The weighting and the participle case below therefore concern only a dependant
  // placed first.
  if (tete->DonneDebut() < dependant->DonneDebut()) return c->VerifiePaireGenerale(tete, dependant, false);
  if (c->marquesCoocs[0] & 0x40) c->MultipliePoids(108);
  // A past participle as head has its own pair test in place of the common one.
  if (tete->DonneCategorie() == 205) return RegleRelativeApposee(c, tete, dependant);
  return VerifiePaireCommune(c, tete, dependant, true);
}

}  // namespace

bool RegleLieuNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t cat = dependant->DonneCategorie();
  // Category 434 enters directly; category 45 must qualify as a quantity, by its traits, or as a
  // numbered place. A quantity preceded by a number, or by a number and a comma, is turned down as
  // such but can still enter by the other two ways.
  if (cat != 434 && !(cat == 45 && ((c->EvalueComplementDeQuantite(dependant, false, false) &&
                                     !dependant->TrouveMotPrecedent(EstNombre69) &&
                                     !dependant->TrouveMotPrecedent(EstVirguleApresNombre)) ||
                                    dependant->EstCategNom45EtTrait996EtConditionEtAutres() ||
                                    EstLieuNumerote(dependant))))
    return false;
  if (dependant->EstSansMarquesAppariees()) {
    // A determiner just before that matches the noun's gender, yet is not among its marks, refuses
    // the pair. Gender values other than exactly 1 or 2 skip both tests and only receive the
    // weight.
    const std::uint8_t genre = dependant->DonneGenreLex();
    if ((genre == 1 && dependant->TrouveMotPrecedent(EstCategDeterminant53EtGenreBit1)) ||
        (genre == 2 && dependant->TrouveMotPrecedent(EstCategDeterminant53EtGenreBit2)))
      return false;
    c->MultipliePoids(108);
  }
  return FinitLieuNominal(c, tete, dependant);
}

bool RegleALaRonde(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->ATrait(3934)) return false;
  // The phrase is fixed, so its whole shape is checked: the noun, its category, a singular
  // determiner, and on the left nothing but relations 122 and 245. Anything added on that side
  // breaks the match.
  SArbre* r = dependant->DonneDependantDroite(92);
  if (!r || !EstMotDuNoeud(r, 1255) || r->DonneCategorie() != 390 || !r->EstDeterminantTrait1066MemeNombre(1) ||
      !r->DependantsGaucheTousParmiCodes(false, {122, 245}))
    return false;
  return FinitLieuNominal(c, tete, dependant);
}

bool RegleYApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACoocsRetenues(c)) c->MultipliePoids(115);
  return RegleCoocApresPronomY(c, tete, dependant);
}

bool RegleYAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // For word 1680 an «il» must stand on one side, before «y» or after the verb; other verbs skip
  // the test.
  if (EstMotDuNoeud(tete, 1680) && !dependant->EstPrecedeDeIl(1) && !tete->EstSuiviDeIl(1)) return false;
  if (ACoocsRetenues(c)) c->MultipliePoids(115);
  return RegleCoocAvantPronomY(c, tete, dependant);
}

// ---- Relation 73: participial clause ---------------------------------------------------------------------------

namespace {

bool EstOrigine1A5Stricte(SArbre* n) { return n->mot && n->mot->EstOrigineEntre1Et5(false); }
bool EstNomOuGroupe632(SArbre* n) { return ACategorieDeMot(n, 45) || EstCategorieDansGroupe(n->DonneCategorie(), 632); }
bool EstPronom129Distributif(Mot* m) { return m->DonneCategorie() == 129 && m->ATrait(1434) && m->ATrait(1436); }
bool EstAdjectifProbableNonDouteux(Mot* m, void*) {
  // The threshold is inclusive: a share of 78 passes and 77 does not.
  return m->DonneCategorie() == 51 && m->DonnePourcentage() >= 78 && !EstLectureDouteuse(m) && !m->ATrait(1226) &&
         !m->ATrait(1004);
}

}  // namespace

bool RegleParticipialeApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1., 2.
  if (tete->DonneDependantDroite(73)) return false;
  if (SArbre* x = tete->DonneDependantGauche(73)) {
    // A head may have a participial clause on each side only if the left one opens the sentence
    // and neither participle has a word of origin 1 to 5.
    if (EstOrigine1A5Stricte(x) || EstOrigine1A5Stricte(dependant) || !CommenceLaPhrase(x)) return false;
  }
  // 3.
  if (!c->EstVerbeMode32Admis(dependant, tete, true, false) || !VerifieCompletudeNoeud(c, tete, dependant) ||
      tete->DonneDependantDroite(142) || !c->VerifiePaireGenerale(tete, dependant, false) ||
      tete->DonneTraitsVerbaux() == 32)
    return false;
  // 4.
  if (dependant->EstSansMarquesAppariees() && !tete->ChercheDansDependantsDroite(ArbreEstPasCondition, false)) {
    // The participle gives way to a probable adjective reading, but only if neither head flag, 4
    // or 512, is set.
    if (tete->ATrait(2658) && !tete->ACoocDrapeau(4) && !tete->ACoocDrapeau(512) &&
        dependant->AAutreLectureMemeEtendue(EstAdjectifProbableNonDouteux, nullptr))
      return false;
    if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 4; }, nullptr))
      return false;
    // «Chacun»-like pronouns before the participle take this branch and so escape the divisions
    // below. A comma to the left of the pronoun refuses instead.
    if (Mot* m = dependant->TrouveMotPrecedent(EstPronom129Distributif)) {
      if (m->TrouveMotAGauche(EstCategVirgule, false, false)) return false;
      c->MultipliePoids(96);
    } else if (dependant->EstSansDependantPropre(false) ||
               tete->ChercheDansDependantsDroite(EstNomOuGroupe632, false)) {
      c->DivisePoidsParQuatre();
    } else {
      c->DivisePoidsParDeux();
    }
  }
  // 5.
  PenaliseTeteAmbigue(c, dependant, tete);
  return true;
}

bool RegleParticipialeAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneDependantGauche(73)) return false;
  if (SArbre* x = tete->DonneDependantDroite(73)) {
    // Mirror of the postposed rule: when the head already has a clause on its right, it is the new
    // dependant that must open the sentence.
    if (EstOrigine1A5Stricte(x) || EstOrigine1A5Stricte(dependant) || !CommenceLaPhrase(dependant)) return false;
  }
  if (!c->EstVerbeMode32Admis(dependant, tete, true, false) || !VerifieCompletudeNoeud(c, tete, dependant) ||
      tete->DonneDependantGauche(142) || !VerifiePaireCommune(c, tete, dependant, true))
    return false;
  PenaliseTeteAmbigue(c, dependant, tete);
  // Like the line before, this takes the participle first and the head second. Only
  // PenaliseApresPronomIndefini, which follows, has its result returned.
  PenaliseVerbeAvecPronomLe(c, dependant, tete);
  return PenaliseApresPronomIndefini(c, dependant);
}

bool RegleParticipialeAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Stricter than the two rules above: a participial clause on either side of the head refuses
  // another, with no exception for one that opens the sentence.
  if (tete->DonneDependant(73) || c->VerifieVerbeAvecPronomDemonstratif(dependant, tete, true, false) ||
      !RegleRelativeApposee(c, tete, dependant))
    return false;
  PenaliseTeteAmbigue(c, dependant, tete);
  return PenaliseApresPronomIndefini(c, dependant);
}

// ---- Relation 74 -------------------------------------------------------------------------------------------------

bool RegleComplement498Postpose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return !EstMotDuNoeud(dependant, 419) && c->VerifiePaireGenerale(tete, dependant, false);
}

bool RegleComplement498Antepose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstMotDuNoeud(dependant, 419)) return false;
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  // Exactly 16 is accepted at once, before the tests meant for other verb forms.
  if (modes == 16) return true;
  // At least one of bits 1, 2 and 4 is needed: traits of 8 give 0 and are refused. The head must
  // also have something before its own word, and no left dependant that the adverb could modify
  // instead.
  if (!(modes & 7) || tete->DebuteAvecSonMot(false) ||
      tete->ChercheDansDependantsGaucheCtx(
          [](ContexteAnalyse* contexte, SArbre* n, SArbre* adverbe, std::int32_t) {
            return contexte->EstModifiableParAdverbe(n, adverbe, false);
          },
          c, dependant, 0, false, false))
    return false;
  if (!tete->DonneDependantGauche(295)) c->MultipliePoids(89);
  return true;
}

// ---- Relation 75: element juxtaposed before what follows ------------------------------------------------------

bool RegleElementJuxtapose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.-5.
  if (tete->ATraitSyntaxique(53) ||
      ((EstMotDuNoeud(dependant, 391) || EstMotDuNoeud(dependant, 1515)) && dependant->mot->EstOrigineEntre1Et6(true)))
    return false;
  if (EstMotDuNoeud(dependant, 391) && CommenceLaPhrase(dependant) &&
      dependant->TrouveMotSuivant(EstMotBienNOuBienAdvOuBienAdj))
    return false;
  if ((EstMotDuNoeud(dependant, 271) || EstMotDuNoeud(dependant, 272)) && ACategorieDeMot(tete, 45)) {
    SArbre* r249 = tete->DonneDependantDroite(249);
    // Counts only a relation 249 dependant that starts at or after the end of the head's word:
    // with the word ending at 4, a start of 4 qualifies and 3 does not.
    if (r249 && tete->mot && r249->DonneDebut() >= tete->mot->DonneFin()) c->MultipliePoids(96);
  }
  // Checked first so that the trait is not propagated twice; failure to propagate it has no effect
  // on the verdict.
  if (!tete->ATraitSyntaxique(72)) PropageTrait(c, 72, tete);
  SArbre* r147 = dependant->DonneDependantDroite(147);
  if (r147 && r147->EstVerbe()) return false;
  // 6.
  const std::uint16_t cat = dependant->DonneCategorie();
  // Each branch adds refusals for one family of categories. A category named in none of them goes
  // straight to the common tests below.
  if (EstCategorieDansGroupe(cat, 590)) {
    if (tete->DonneDependantGauche(104)) return false;
    if (EstMotDuNoeud(tete, 1643) && EstMotDuNoeud(dependant, 466) && dependant->EstImmediatementAvant(tete, false) &&
        tete->mot && tete->mot->TrouveMotADroite(EstCategConjonctionDeSubordinationQue, false, false))
      return false;
  } else if (cat == 21 || cat == 35 || cat == 36 || cat == 502) {
    if (dependant->AAutreLectureMemeEtendue(
            [](Mot* m, void*) { return m->DonneCategorie() == 154 || m->DonneCategorie() == 166; }, nullptr) ||
        EstMotDuNoeud(dependant, 443) ||
        (tete->DonneCategorie() == 404 &&
         dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 55; }, nullptr)))
      return false;
    // A dependant that also reads in category 4 is kept only if a comma is found to its right, the
    // sign that it really is set apart.
    if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 4; }, nullptr) &&
        !(dependant->mot && dependant->mot->TrouveMotADroite(EstCategVirgule, false, false)))
      return false;
  } else if (cat == 436) {
    // The two parts must frame the sentence, the dependant opening it and the head closing it, and
    // no relation 147 may occur within the head.
    if (!tete->TermineLaPhrase(c) || !CommenceLaPhrase(dependant) || !dependant->ATraitSyntaxique(20) ||
        tete->ChercheDependantRecursif(147))
      return false;
    if (dependant->EstCoordination()) return false;
    const int etendueD = dependant->DonneFin() - dependant->DonneDebut();
    const int etendueT = tete->DonneFin() - tete->DonneDebut();
    // The dependant may exceed the head by three words at most. With a head of 5, a dependant of 8
    // passes since 8 - 3 is not above 5, and one of 9 is refused.
    if (etendueD - 3 > etendueT) return false;
    SArbre* introducteur = dependant->DonneIntroducteur();
    if (!introducteur || !introducteur->ATrait(420)) return false;
  }
  // 7.-10.
  if (ACategorieDeMot(dependant, 1)) {
    if (dependant->EstTeteTrait3843AvecNoyau(tete)) return false;
    if ((dependant->ATrait(2150) || dependant->ATrait(1346) || dependant->ATrait(3779)) &&
        (tete->DonneCategorie() == 45 || EstCategorieDansGroupe(tete->DonneCategorie(), 632)))
      return false;
  }
  if (c->RefuseCorrelative(tete, dependant)) return false;
  if (tete->DonneCategorie() == 340 && EstMotDuNoeud(dependant, 336)) return false;
  if (!c->VerifiePhraseNominale(tete)) return false;
  // 11., 12.
  if (EstCategorieDansGroupe(cat, 624)) {
    if (tete->TermineLaPhrase(c) && CommenceLaPhrase(dependant)) {
      SArbre* r92 = tete->DonneDependantDroite(92);
      // The conditions joined by && are evaluated as a whole before the choice: all must hold for
      // 108, and 96 applies otherwise. The null check on r92 must stay ahead of its use.
      c->MultipliePoids(tete->ATrait(2553) && r92 && r92->IntroducteurEstMot(1447) ? 108 : 96);
    } else {
      c->MultipliePoids(70);
    }
  }
  PenaliseGroupeAdverbial(c, tete, dependant);
  // 13.
  if (dependant->DonneDebut() != 0 && !dependant->EstEnonceIndependant(c)) return !dependant->ATrait(1093);
  // Reached by a dependant at position 0 or one that is an independent utterance; for these, trait
  // 1093 is not looked at.
  return true;
}

// ---- Relations 76 to 80 --------------------------------------------------------------------------------------------

bool RegleModeDeDistribution(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  // The head plays no part; the cheap trait test spares the postal check for other dependants.
  return dependant->ATrait(1124) && VerifieMentionPostale(c, dependant);
}

bool RegleChacunDistributif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstChacunDetache(c, dependant)) return false;
  // Start positions tell the two orders apart. Before the head, the limits concern group 631 heads
  // and verbs; after it, only category 436 heads are limited.
  if (dependant->DonneDebut() < tete->DonneDebut()) {
    if (EstCategorieDansGroupe(tete->DonneCategorie(), 631)) {
      if (tete->DonneDependantDroite(25)) return false;
      if (ArbreEstNecessaireOuPossibleAvecSi(tete, false)) c->MultipliePoids(96);
    }
    if (!tete->EstVerbe()) return true;
    // Before a verb, the distributive must follow the relative «qui», either directly or across
    // one comma.
    return dependant->TrouveMotPrecedent(EstCategPronomRelatifQui) || dependant->TrouveMotPrecedent([](Mot* m) {
      return EstCategVirgule(m) && m->TrouveMotAGauche(EstCategPronomRelatifQui, false, false);
    });
  }
  if (tete->DonneCategorie() != 436) return true;
  return tete->IntroducteurEstMot(1433) || tete->IntroducteurEstMot(1466);
}

bool RegleChaqueDistributif(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  // A noun likely to follow would make the word its determiner, so it stands alone only when no
  // such noun comes next.
  return EstMotDuNoeud(dependant, 489) && dependant->EstSansDependantPropre(false) &&
         !dependant->TrouveMotSuivant(EstNomProbable);
}

namespace {

// An amount: a number with its symbol («9,99 €», «3 %»), whether or not a
// determiner or a preposition introduces it («de 600 €»).
bool EstMontant(SArbre* n) {
  return (ACategorieDeMot(n, 69) || ACategorieDeMot(n, 71)) && ACategorieDeMot(n->DonneDependantDroite(300), 197);
}

}  // namespace

bool RegleMontantDistributif(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The number is tested as a bit, so a noun that reads as singular or plural enters; the article
  // checked below must be singular, which settles it. In «9,99 € le kilo» the noun may carry
  // nothing but that article.
  if (!EstMontant(tete) || !ACategorieDeMot(dependant, 45) || !(dependant->DonneNombreLex() & 1) ||
      !dependant->DependantsTousParmiCodes(false, {122}) ||
      dependant->TrouveMotSuivant(EstAdjectifOuParticipeProbable) || dependant->TrouveMotSuivant(EstNomProbable))
    return false;
  SArbre* article = dependant->DonneDependantGauche(122);
  return ACategorieDeMot(article, 53) && article->ATrait(1066) && article->DonneNombreLex() == 1;
}

// Besides a number with its symbol, a noun counts as an amount when relation 199 is all it has on
// its left. The verb must already have its object or be passive, so the amount comes as a further
// complement.
bool RegleMontantApresObjet(ContexteAnalyse* c, SArbre* verbe, SArbre* montant) {
  // The unit may take what follows it («cinq cents euros charges comprises»).
  const bool somme = EstMontant(montant) || (ACategorieDeMot(montant, 45) && montant->DonneDependantGauche(199) &&
                                             montant->DependantsGaucheTousParmiCodes(false, {199}));
  // Not the end of an amount whose start the verb took as its object («deux cent | cinquante euros»).
  const auto nombre = [](Mot* m) { return m->EstCategorie(69) || m->EstCategorie(70) || m->EstCategorie(71); };
  // The subject of a passive stands for the object («Le studio est loué cinq cents euros»).
  if (!somme || !verbe->EstVerbe() || (!verbe->DonneDependant(81) && !AuxiliaireDuPassif(verbe)) ||
      montant->TrouveMotPrecedent(nombre))
    return false;
  return c->VerifiePaireGenerale(verbe, montant, true);
}

bool RegleScoreApresObjet(ContexteAnalyse* c, SArbre* verbe, SArbre* score) {
  // Expects a shape such as «trois buts à deux»: a cardinal in relation 122 before the noun, and
  // after it a relation 92 element with its own relation 245 word and nothing else.
  SArbre* nombre = score->DonneDependantGauche(122);
  SArbre* autre = score->DonneDependantDroite(92);
  if (!nombre || !EstNombreCardinal(nombre) || !autre || !score->DependantsTousParmiCodes(false, {122, 92}) ||
      !autre->DonneDependantGauche(245) || !autre->DependantsTousParmiCodes(false, {245}))
    return false;
  // The second figure may be built under another category, provided that a reading of category 71
  // exists over the same words.
  if (!EstNombreCardinal(autre) &&
      !autre->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(71); }, nullptr))
    return false;
  // Without an object, on either side, the score is left to other links.
  if (!verbe->EstVerbe() || !verbe->DonneDependant(81)) return false;
  return c->VerifiePaireGenerale(verbe, score, true);
}

bool RegleReciproqueApresObjet(ContexteAnalyse* c, SArbre* verbe, SArbre* un) {
  SArbre* autre = un->DonneDependantDroite(92);
  // Both halves are matched strictly, as in «l'un à l'autre»: each has its determiner, the second
  // also has a relation 244 dependant, and any extra dependant refuses.
  if (!ACategorieDeMot(un, 45) || !un->DependantsTousParmiCodes(false, {122, 92}) || !un->DonneDependantGauche(122) ||
      !EstMotDuNoeud(autre, MotFixeAutreN) || !autre->DonneDependantGauche(244) || !autre->DonneDependantGauche(122) ||
      !autre->DependantsTousParmiCodes(false, {244, 122}))
    return false;
  // The lemma is compared because category 45 alone would let any noun through. Relation 287
  // serves as well as an object for the verb.
  if (!un->mot || un->mot->DonneLemme().Vue() != std::u16string_view(u"un") || !verbe->EstVerbe() ||
      (!verbe->DonneDependant(81) && !verbe->DonneDependant(287)))
    return false;
  return c->VerifiePaireGenerale(verbe, un, true);
}

bool ReglePresentatifEnTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneDependantGauche(317) || EstMotDuNoeud(tete, 1233) || EstMotDuNoeud(tete, 925)) return false;
  if ((tete->DonneCategorie() == 45 && tete->DonneDependant(199)) || tete->EstNomAvecDependant215(false) ||
      EstNomPropreAvecTrait1218(tete) || ArbreEstPronomIndefiniTrait1445(tete))
    return false;
  // Halves rather than refuses, and does so before the position tests that follow.
  if (!tete->AInfoFlexionSauf(1511)) c->DivisePoidsParDeux();
  // The two parts must cover the sentence from end to end: the dependant opens it and the head
  // closes it.
  if (!CommenceLaPhrase(dependant) || !tete->TermineLaPhrase(c)) return false;
  return tete->DonneCategorie() != 45 || EstMotDuNoeud(tete, 853);
}

bool RegleEnApresIlEst(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Every feature of the fixed phrase must match, including the subject on the left and «en»
  // directly after the verb. The weight is never touched: the rule is a plain yes or no.
  if (!EstMotDuNoeud(tete, 1671) || !(tete->DonneTraitsVerbaux() & 1) || !(tete->DonnePersonne() & 4) ||
      tete->DonneNombreLex() != 1 || tete->DonneTempsCompose() != 1 || !tete->EstImmediatementAvant(dependant, false) ||
      !EstMotDuNoeud(tete->DonneDependantGauche(295), 1408))
    return false;
  return dependant->TrouveMotSuivant([](Mot* m) { return m->ATrait(3800); }) != nullptr;
}

// ---- Relation 82: postal-code mentions -----------------------------------------------------------------------------

bool RegleNumeroAvantNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->ATrait(1183)) return false;
  // Relation 209 is preferred, on either side; 212 is consulted only in its absence and only on
  // the right. With neither, the tests on r are skipped.
  SArbre* r = tete->DonneDependant(209);
  if (!r) r = tete->DonneDependantDroite(212);
  if (r) {
    if (r->ATrait(1124)) return false;
    if (r->AInfoFlexion(1811)) c->DivisePoidsParDeux();
  }
  return c->VerifieNomDeLieu(tete, true) && tete->EstSansMarquesAppariees() && !tete->DonneDependantGauche(263) &&
         (EstNombreDeChiffres(dependant, 5) || EstNombreDeChiffres(dependant, 4)) &&
         dependant->EstSansDependantPropre(false);
}

bool RegleCodePostal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Two separate cases: for a head outside category 68 the dependant alone decides, while a
  // category 68 head must open a sentence that the dependant closes.
  if (tete->DonneCategorie() != 68) return dependant->EstSansMarquesAppariees() || dependant->ATraitSyntaxique(27);
  return tete->AInfoFlexion(1811) && tete->EstSansDependantPropre(false) && CommenceLaPhrase(tete) &&
         dependant->TermineLaPhrase(c);
}

// The dependant is not examined here: only the head, as a place name, is tested.
bool RegleCodePostalApresVille(ContexteAnalyse* c, SArbre* tete, SArbre*) { return c->VerifieNomDeLieu(tete, true); }
