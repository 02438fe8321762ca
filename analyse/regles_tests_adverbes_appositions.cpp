// Rule tests of an adverb or «cela» after a group (relation 42), the detached
// apposition (43) and two nouns forming one name (44).
#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_complements.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/codes_composes.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// The word before the earlier of the two nodes is of category 8 or «depuis».
bool SuitCategorie8OuDepuis(SArbre* a, SArbre* b) {
  // When both nodes start at the same position the tie goes to the first argument. Otherwise the
  // order in which the two nodes are passed has no effect, so callers can give head and dependent
  // as they come.
  SArbre* premier = a->DonneDebut() <= b->DonneDebut() ? a : b;
  return premier->TrouveMotPrecedent(EstCategPreposition8OuMotDepuis) != nullptr;
}

// A quantified group that is not a date or time with a dependent.
bool EstDureeQuantifiee(SArbre* n) { return n->EstQuantiteDenombree() && !n->EstInfoFlexion1664Ou1711AvecDependant(); }

// «longtemps» or «peu».
bool EstLongtempsOuPeu(SArbre* n) { return EstMotDuNoeud(n, 372) || EstMotDuNoeud(n, 403); }

// Some dependent of the node has the same sense as the other's word.
bool ADependantDeMemeSens(SArbre* n, SArbre* autre) {
  if (!autre->mot) return false;
  for (int i = 0; i < n->nbLiens; ++i) {
    SArbre* d = n->liens[i].dependant;
    if (d->mot && d->mot->AMemeSens(autre->mot)) return true;
  }
  return false;
}

// Some right dependent of the node is a noun in a nominal group.
bool ADependantDroitNomAppose(SArbre* n) {
  // The limit is the end of the head's own word, since the end of the whole node would also cover
  // its right dependents and shut them out. A node without a word falls back on the node's end.
  const int finMot = n->mot ? n->mot->DonneFin() : n->DonneFin();
  for (int i = 0; i < n->nbLiens; ++i) {
    SArbre* d = n->liens[i].dependant;
    if (d->DonneDebut() >= finMot && ArbreEstNomEnGroupeNominal(d)) return true;
  }
  return false;
}

// The first noun or proper noun of the tree, depth first, that starts before
// the position.
SArbre* TrouveNomAvant(SArbre* n, int position) {
  // The node is tested before its dependents, and these are visited in link order. The result is
  // therefore the first match of that walk, which need not be the leftmost noun of the tree.
  if (n->DonneDebut() < position && ArbreEstNomOuNomPropreExact(n)) return n;
  for (int i = 0; i < n->nbLiens; ++i)
    if (SArbre* t = TrouveNomAvant(n->liens[i].dependant, position)) return t;
  return nullptr;
}

// These two adapters give the evaluations the signature that TesteSoiMemePour takes in
// RegleAppositionDetachee. The integer argument is part of that signature and is ignored.
bool EstEvalueAllegement(ContexteAnalyse* c, SArbre* n, std::int32_t) { return EvalueAllegement(c, n); }
bool EstEvalueNomEnApposition(ContexteAnalyse* c, SArbre* n, std::int32_t) {
  return c->EvalueNomEnApposition(n, nullptr, false);
}

}  // namespace

// ---- Relation 42: adverb or «cela» after a group -----------------------------------------------------------

bool RegleAdverbeDeDuree(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  if (!adverbe->EstSansDependantPropre(false)) return false;
  // A head of category 510 needs one of three proofs that it measures time: a word of category 45
  // with trait 556, word 1313, or a quantified group that is not a date or time with a dependent.
  if (tete->DonneCategorie() == 510 &&
      !((ACategorieDeMot(tete, 45) && tete->ATrait(556)) || EstMotDuNoeud(tete, 1313) || EstDureeQuantifiee(tete)))
    return false;
  if (tete->DonneCategorie() == 35 && !EstLongtempsOuPeu(tete)) return false;
  // Trait 1052 is enough for the adverb whatever the head is. Without it the adverb needs code
  // 1862, and the head must then not be a date or time with a dependent.
  if (!adverbe->ATrait(1052) && (!adverbe->AInfoFlexion(1862) || tete->EstInfoFlexion1664Ou1711AvecDependant()))
    return false;
  if (!SuitCategorie8OuDepuis(tete, adverbe)) return false;
  // Trait 100 is passed on after the last test, so a refused pair leaves no mark on the head.
  PropageTrait(c, 100, tete);
  return true;
}

bool RegleCelaApresDuree(ContexteAnalyse* c, SArbre* tete, SArbre* cela) {
  if (!cela->EstCategPronomDemonstratifCaOuMotCeciOuMotCela()) return false;
  // Any category other than 510 falls into the second branch and has to be «longtemps» or «peu»,
  // which is stricter than RegleAdverbeDeDuree, where that word test concerns category 35 alone.
  // In the first branch «cela» may carry dependents of relation 249 and no others.
  if (tete->DonneCategorie() == 510) {
    if (!EstDureeQuantifiee(tete) || !cela->DependantsTousParmiCodes(false, {249})) return false;
  } else if (!EstLongtempsOuPeu(tete)) {
    return false;
  }
  if (!SuitCategorie8OuDepuis(tete, cela)) return false;
  PropageTrait(c, 100, tete);
  return true;
}

bool RegleEnvironApresAnnee(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  // A locution with trait 1343 is accepted before the tests on the head, and the result keeps the
  // head's category. The path below it asks for two bare, adjacent nodes and sets the category to
  // 100 itself.
  if (adverbe->mot && adverbe->mot->EstLocution() && adverbe->ATrait(1343)) {
    c->categorieResultat = tete->DonneCategorie();
    return true;
  }
  if (!adverbe->ATrait(1327)) return false;
  // A number of category 69 can stand for a year as long as it is a cardinal other than «un» and
  // its word has no separate reading of category 100. With such a reading, that reading is the one
  // expected to match.
  if (tete->DonneCategorie() != 100 &&
      (tete->DonneCategorie() != 69 || !EstCardinalSansUn(tete) || tete->mot->AAutreLectureDeCategorie(100)))
    return false;
  if (!tete->EstImmediatementAvant(adverbe, false) || !tete->EstSansDependantPropre(false) ||
      !adverbe->EstSansDependantPropre(false))
    return false;
  c->categorieResultat = 100;
  return true;
}

bool RegleAdverbeApresMesure(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  return tete->EstComplementDeMesureAdmis(adverbe);
}

bool RegleAdverbeApresGroupeNominal(ContexteAnalyse* c, SArbre* groupe, SArbre* adverbe) {
  // The three readings are tried in a fixed order and the first that holds sets the result
  // category: 510, then 385, then 383. Changing the order would change the category of a group
  // that satisfies two of them.
  if (groupe->EstHeureJusteNumerale(adverbe)) {
    c->categorieResultat = 510;
    return true;
  }
  if (EstCategorieDansGroupe(groupe->DonneCategorie(), 626) && AnalyseGroupeQuantifieSimple(c, groupe, false, false) &&
      EstMotDuNoeud(adverbe, 345)) {
    c->categorieResultat = 385;
    return true;
  }
  if (!groupe->EstDistanceQuantifiee(adverbe)) return false;
  c->categorieResultat = 383;
  return true;
}

bool RegleAdverbeApresNombre(ContexteAnalyse* c, SArbre* groupe, SArbre* adverbe) {
  if (!adverbe->EstAdverbeTrait1016Seul() || !groupe->EstQuantiteDenombree()) return false;
  if (adverbe->ATrait(1016) && groupe->mot && groupe->mot->AAutreLectureDeCategorie(71) &&
      groupe->DonneNombreLex() == 1)
    c->DivisePoidsParDeux();
  // A counted quantity that is not a date or time with a dependent is settled here. The conditions
  // below concern dates and times alone.
  if (!groupe->EstInfoFlexion1664Ou1711AvecDependant()) return true;
  SArbre* determinant = groupe->DonneDependantGauche(122);
  // A group with code 1711 has to show a left determiner (relation 122) with trait 1066, while one
  // admitted through 1664 alone does not. A right dependent of relation 45 rules out both.
  if ((groupe->AInfoFlexionSauf(1711) && !(determinant && determinant->ATrait(1066))) ||
      groupe->DonneDependantDroite(45))
    return false;
  return !EstMotDuNoeud(adverbe, 410);
}

bool RegleTaxeApresSomme(ContexteAnalyse*, SArbre* somme, SArbre* taxe) {
  if ((!EstMotDuNoeud(taxe, 428) && !EstMotDuNoeud(taxe, 360)) || !somme->DonneDependant(199) ||
      !somme->DependantsTousParmiCodes(false, {150, 199}) || taxe->nbLiens != 0)
    return false;
  // The epithet is optional, but when there is one it must carry code 1641. The test above has
  // already limited the amount to relations 150 and 199.
  SArbre* epithete = somme->DonneDependant(150);
  return !epithete || epithete->AInfoFlexion(1641);
}

// Heuristic of ours: the cents a number gives after the unit of an amount («trois euros cinquante», «un euro
// vingt»): a currency noun with its amount before it and nothing after it yet, then a bare number below 100
// (simple or compound) that quantifies no noun of its own («trois euros cinquante centimes» keeps its two
// groups).
bool RegleCentimesApresMontant(ContexteAnalyse*, SArbre* somme, SArbre* centimes) {
  // The amount has to end with its own word, so nothing can stand between the currency noun and
  // the cents. In «trois euros cinquante» the head is «euros», with «trois» as its left dependent
  // of relation 199.
  if (!ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(somme) || !somme->DonneDependantGauche(199) ||
      !somme->DependantsTousParmiCodes(false, {199}) || !somme->mot || somme->DonneFin() != somme->mot->DonneFin())
    return false;
  if (!centimes->DependantsTousParmiCodes(false, {16}) || !somme->EstImmediatementAvant(centimes, false) ||
      centimes->EstSuiviDUnMotAdmis(false))
    return false;
  // The lexicon's hyphenated numerals («quatre-vingt-dix», one word over several tokens) carry no value.
  const std::int64_t valeur = DonneValeurNumerale(centimes);
  // A value of 0 is accepted for a bare word of category 71 spanning more than one position. A
  // numeral running from 4 to 7 has a span of 3 and passes, while one running from 4 to 5 has a
  // span of 1 and is refused.
  if (valeur == 0)
    return ACategorieDeMot(centimes, 71) && centimes->mot->DonneFin() - centimes->mot->DonneDebut() > 1 &&
           centimes->EstSansDependantPropre(false);
  // The bound is strict: 99 can be an amount of cents and 100 cannot.
  return valeur < 100;
}

// ---- Relation 43: detached apposition --------------------------------------------------------------------

bool RegleIncidenteEnTete(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // The dependent is not examined. A head of category 45 needs trait 1115 and no dependents of its
  // own, while for other categories opening the sentence is enough.
  return CommenceLaPhrase(tete) &&
         (tete->DonneCategorie() != 45 || (tete->ATrait(1115) && tete->EstSansDependantPropre(false)));
}

bool RegleAppositionDetachee(ContexteAnalyse* c, SArbre* tete, SArbre* appose) {
  // The flag separates heads of category 510 from the others, which are treated as verbal: they
  // must pass the pair check and the apposed group may have no right dependent 134. The category
  // of the apposed group then chooses between two independent sets of conditions.
  const bool f = tete->DonneCategorie() != 510;
  if (f && (!VerifiePaireAvecVerbe(c, tete, appose) || appose->DonneDependantDroite(134))) return false;
  if (appose->DonneCategorie() == 513) {
    // A group of category 513 is refused under a head of category 510. It must also close the
    // sentence, or be an independent utterance followed by a word of set 157.
    if (!f || !(appose->TermineLaPhrase(c) ||
                (appose->EstEnonceIndependant(c) && appose->TrouveMotSuivant(EstCategDansEnsemble157))))
      return false;
    if (!tete->EstPronomDemonstratifAccorde(appose) &&
        !(ACategorieDeMot(appose, 45) && appose->EstDetermine() && !appose->EstCoordination()))
      return false;
    if (ArbreEstLectureDouteuse(appose) || EstMotDuNoeud(appose, 1185) ||
        (tete->mot && tete->mot->EstOrigineEntre1Et5(false)))
      return false;
    for (unsigned trait : {18u, 17u, 11u, 7u})
      if (appose->ATraitSyntaxique(trait)) return false;
    if (appose->DonneDependantDroite(147)) return false;
    // When the head already has a nominal right dependent, a further noun has to repeat the sense
    // of one of its dependents. Symbols, nouns with trait 1336 and numbers of category 69 are
    // refused even then.
    if (ADependantDroitNomAppose(tete) &&
        (EstCodeCategSymbole(appose->DonneCategorie()) || ArbreEstCategNom45EtTrait1336(appose) ||
         ACategorieDeMot(appose, 69) || !ADependantDeMemeSens(tete, appose)))
      return false;
    // The rule is called here as a test: a pair that it accepts as a time complement is refused as
    // an apposition. The address and temporal rules called further down are used the same way.
    if (RegleTempsApresGroupe647(c, tete, appose)) return false;
    SArbre* sujet = tete->DonneDependant(295);
    if (c->marquesCoocs[0] == 0 && sujet && sujet->AInfoFlexionSauf(1645) &&
        (!EstMotDuNoeud(tete, 1569) || (tete->mot && appose->DonneDebut() < tete->mot->DonneFin())) &&
        VerifiePaireAvecVerbe(c, tete, appose) && c->EvalueNomEnApposition(appose, nullptr, true))
      return false;
    // A pair that passes all three complement checks is refused as an apposition, with one
    // exception: the group is a first member and at least one of the three evaluations that follow
    // succeeds for it.
    if (c->VerifieTeteDuComplement(appose, tete) && c->VerifieDeterminationDuGroupe(appose, tete) &&
        c->VerifieEtNoteRelation(tete, appose) &&
        (!appose->EstPremierMembreCourant() ||
         !(appose->TesteSoiMemePour(EstEvalueAllegement, c, 0) || c->EvalueDeterminationAlternative(appose, tete) ||
           appose->TesteSoiMemePour(EstEvalueNomEnApposition, c, 0))))
      return false;
    if (RegleApostrophe(c, tete, appose) || RegleComplementTemporelApresVerbe(c, tete, appose)) return false;
    if (c->VerifieGroupeDetacheAvecComplement(appose, false) && c->VerifiePaireSelonOrdre(tete, appose)) return false;
    // What precedes only removes candidates; acceptance is decided here. The left subject must be
    // of category 510 and share code 1511 or code 1645 with the apposed group, so a head without a
    // left subject is refused.
    SArbre* s = tete->DonneDependantGauche(295);
    if (s && s->DonneCategorie() == 510 &&
        ((s->AInfoFlexionSauf(1511) && appose->AInfoFlexionSauf(1511)) ||
         (s->AInfoFlexionSauf(1645) && appose->AInfoFlexionSauf(1645)))) {
      if (!(s->mot && appose->mot && s->mot->AMemeSens(appose->mot))) c->MultipliePoids(96);
      return true;
    }
    return false;
  }
  if (appose->DonneCategorie() == 224 || appose->EstTrait372EtCategNoeud224EtAutres()) {
    if (f) {
      SArbre* sujet = tete->DonneDependant(295);
      const std::uint8_t mode = tete->DonneTraitsVerbaux();
      // Without a subject the verb form decides. Because of the short circuit, trait 5 is passed
      // on for a mode with bit 8 only if the head's word is not of category 205; modes equal to 16
      // or 32 pass without it.
      if (!sujet)
        return ACategorieDeMot(tete, 205) || ((mode & 8) && PropageTrait(c, 5, tete)) || mode == 32 || mode == 16;
      return c->PenaliseNombreDesDeterminants(appose, sujet) &&
             (sujet->AInfoFlexionSauf(1645) || sujet->AInfoFlexionSauf(CalculeCodeCompose(581, 1645)));
    }
    // A head of category 510 is accepted on its left context: a simple preposition that itself
    // follows a word of category 184, a word of set 157, or a reliable «dont».
    Mot* preposition = tete->TrouveMotPrecedent(EstPrepositionSimple);
    return (preposition && preposition->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(184); }, true, true)) ||
           tete->TrouveMotPrecedent(EstCategDansEnsemble157) || tete->TrouveMotPrecedent(EstDontFiable);
  }
  return false;
}

bool RegleAppositionDetacheeDeVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* appose) {
  // The refusal comes before the weight adjustment on the next line, so a refused group does not
  // touch the weight.
  if (c->RefuseGroupeAppose(verbe, appose)) return false;
  c->PenaliseGroupeApposeAVerbe(verbe, appose);
  const bool attribut = appose->EstTrait372EtCategNoeud224EtAutres();
  // A left subject settles the matter inside this block, and the conditions below apply to verbs
  // without one. An attribute needs a subject with code 1645; other groups need number agreement
  // and a subject compatible with the epithet.
  if (SArbre* s = verbe->DonneDependantGauche(295)) {
    if (attribut) return s->AInfoFlexionSauf(1645);
    return c->PenaliseNombreDesDeterminants(appose, s) && s->EstSujetCompatibleEpithete(verbe, appose);
  }
  // Heuristic of ours: a noun group opening the sentence detached before an infinitive is a notice and its
  // instruction («Peinture fraîche, ne pas toucher», «Chien méchant, ne pas entrer sans sonner»).
  const bool consigne = verbe->DonneTraitsVerbaux() == 16 && CommenceLaPhrase(appose);
  if ((!ACategorieDeMot(appose, 45) || appose->EstEnonceIndependant(c) || attribut) &&
      ((verbe->DonneTraitsVerbaux() & 7) || consigne) && PropageTrait(c, 74, verbe) && PropageTrait(c, 75, verbe) &&
      (attribut || PropageTrait(c, 6, verbe))) {
    SArbre* r244 = appose->DonneDependantGauche(244);
    // The weight stays as it is in one case: the group opens the sentence, its introducer of
    // relation 244 has trait 1410, and the verb has a matching left dependent with syntactic trait
    // 11.
    if (!(CommenceLaPhrase(appose) && r244 && r244->ATrait(1410) &&
          verbe->ChercheDependantGaucheSelon([](SArbre* n) { return n->ATraitSyntaxique(11); }, true)))
      c->MultipliePoids(89);
    return true;
  }
  return false;
}

bool RegleAppositionDetacheeDeParticipe(ContexteAnalyse* c, SArbre* participe, SArbre* appose) {
  SArbre* r244 = appose->DonneDependantGauche(244);
  // After the exclusions, the group must still show a positive sign of detachment: a left
  // dependent of relation 105, or an introducer of relation 244 with trait 1410.
  return VerifiePaireAvecVerbe(c, participe, appose) && !appose->DonneDependantDroite(134) &&
         !appose->DonneDependantGauche(199) && !appose->EstNomDeMesure() &&
         (appose->DonneDependantGauche(105) || (r244 && r244->ATrait(1410)));
}

bool RegleHeureApposee(ContexteAnalyse*, SArbre*, SArbre* heure) {
  return ArbreEstMotHeureOuTrait1416(heure) && DependantsGaucheTousDe(heure, 322) && heure->EstHeureAvecComplement();
}

bool RegleAppositionPlurielle(ContexteAnalyse* c, SArbre* tete, SArbre* appose) {
  // Number is a bit mask in which 2 stands for the plural. A head with mask 3, singular or plural,
  // gives 3 & 2 = 2 and passes; mask 1 gives 0 and is refused.
  return appose->EstEnonceIndependant(c) && (tete->DonneNombreParDeterminant(false) & 2);
}

bool RegleNomProprePrepose(ContexteAnalyse* c, SArbre* tete, SArbre* nom) {
  if (tete->DonneCategorie() == 510 && !ACategorieDeMot(tete, 68)) return false;
  // The two groups must open and close the sentence, which keeps the rule to short, isolated
  // utterances. The noun needs at least one dependent, from the four listed relations, and no
  // reading over the same span as a probable participle.
  return CommenceLaPhrase(tete) && nom->TermineLaPhrase(c) && tete->DependantsTousParmiCodes(false, {122}) &&
         tete->AInfoFlexionSauf(1677) && nom->AInfoFlexionSauf(1677) &&
         !nom->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeProbableParticipe(m); }, nullptr) &&
         !nom->EstSansDependantPropre(false) && nom->DependantsTousParmiCodes(false, {92, 150, 151, 271});
}

bool RegleAppositionDetacheeGenerale(ContexteAnalyse* c, SArbre* tete, SArbre* appose) {
  if (c->EstAppositionIsoleeRefusee(tete, appose) || c->EstAppositionIndirecteRefusee(tete, appose) ||
      (EstCategorieDansGroupe(tete->DonneCategorie(), 582) && tete->EstUnAccordeEnNombre(appose)))
    return false;
  if (tete->DonneCategorie() == 68 && tete->TesteMasqueMot() && CommenceLaPhrase(tete) && appose->TermineLaPhrase(c))
    return false;
  if (appose->DonneCategorie() == 303 && !appose->ATrait(3041) && !tete->EstAutonymeOuNonVariable(true)) return false;
  if (RegleNumerotationApposee(c, tete, appose)) return false;
  if (tete->DonneDependantDroite(47) && ArbreEstTrait4094OuTrait1120(appose) &&
      EstCardinalSansUn(appose->DonneDependantDroite(45)))
    return false;
  // The weight is adjusted after the last refusal, so RegleAppositionDApostrophe, which calls this
  // rule as its final condition, changes it for accepted pairs only.
  c->PenaliseApposition43(tete, appose);
  return true;
}

bool RegleAppositionDApostrophe(ContexteAnalyse* c, SArbre* tete, SArbre* appose) {
  return CommenceLaPhrase(tete) && appose->TermineLaPhrase(c) && ACategorieDeMot(tete, 45) &&
         tete->AInfoFlexionSauf(1645) && RegleAppositionDetacheeGenerale(c, tete, appose);
}

bool RegleAppositionAJe(ContexteAnalyse* c, SArbre* je, SArbre* appose) {
  if (!EstMotDuNoeud(je, 1409) || !je->EstJeAvecApposition(appose) || c->EstAppositionPronominaleRefusee(appose, je))
    return false;
  if (!je->DonneDependantDroite(150)) c->MultipliePoids(102);
  // The masks are compared bit by bit: singular against plural gives 1 & 2 = 0 and halves the
  // weight, while an ambiguous 3 against 2 gives 2 and leaves it alone.
  if (!(appose->DonneNombreSem() & je->DonneNombreSem())) c->DivisePoidsParDeux();
  return true;
}

bool RegleAppositionAVerbe(ContexteAnalyse*, SArbre* tete, SArbre* appose) {
  SArbre* n = TrouveNomAvant(tete, appose->DonneDebut());
  // The noun found must not start before the head's own word, which discards nouns on its left
  // such as a subject. Finding none is a refusal too.
  if (!n || !tete->mot || n->DonneDebut() < tete->mot->DonneDebut()) return false;
  if (n->DonneEcartNoeuds(appose) < 3) return false;
  // A repeated lexeme is accepted at once, unless it is a typographic symbol. Otherwise the head
  // has to be word 1519 or carry trait 1432, and that choice sets the code the noun must have:
  // 1645 for the word, 1511 for the trait.
  if (n->mot && appose->mot && n->mot->DonneNoLexie() == appose->mot->DonneNoLexie() &&
      !EstSymboleTypographique(n->mot))
    return true;
  const bool quelquUn = EstMotDuNoeud(tete, 1519);
  if (!quelquUn && !tete->ATrait(1432)) return false;
  return n->AInfoFlexionSauf(quelquUn ? 1645 : 1511);
}

bool RegleAppositionDeGroupe(ContexteAnalyse* c, SArbre* tete, SArbre* appose) {
  return VerifieJuxtaposition(c, tete, appose, true);
}

// ---- Relation 44: two nouns forming one name -----------------------------------------------------------------

bool RegleNomApposeSingulier(ContexteAnalyse*, SArbre* tete, SArbre* nom) {
  // Both numbers are compared with 1 exactly, so a noun whose form can also be plural, mask 3, is
  // refused although it admits the singular.
  return !EstMotDuNoeud(nom, 1233) && tete->ATrait(2079) && tete->DonneNombreLex() == 1 && nom->DonneNombreLex() == 1 &&
         tete->EstSansDependantPropre(false) && nom->EstSansDependantPropre(false);
}

bool RegleTitreApposeANom(ContexteAnalyse* c, SArbre* tete, SArbre* nom) {
  return c->EvalueNomTrait1177(tete, true) && nom->EstNomInfoFlexion1645Determine(true);
}
