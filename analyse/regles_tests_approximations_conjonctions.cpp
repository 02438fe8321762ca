// Rule tests of approximations, coordinating conjunctions and exclamative
// complements (relations 159 to 169), declared in
// regles_tests_locutions_clitiques.h.
#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_appositions.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/regles_tests_mots.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// Next to VirguleAvant, this asks only about the neighbouring word found by the tree: the rules
// below use the pair to tell whether a group is set off by a comma on its right or on its left.
bool VirguleApres(SArbre* n) { return n->TrouveMotSuivant(EstCategVirgule) != nullptr; }
bool VirguleAvant(SArbre* n) { return n->TrouveMotPrecedent(EstCategVirgule) != nullptr; }
// Compares the category of the node itself. ACategorieDeMot, which other rules use, is a separate
// test, so swapping one for the other can change which trees pass.
bool ACategorieParmi(SArbre* n, std::initializer_list<std::uint16_t> categories) {
  for (std::uint16_t c : categories)
    if (n->DonneCategorie() == c) return true;
  return false;
}
// Works on spelling alone, so any word ending in these four letters passes. The size test must
// come first: for a shorter form, size minus 4 would wrap around and substr would throw. With
// «lentement», size 9, the part compared starts at 5 and is «ment».
bool FormeCanoniqueFinitParMent(Mot* m) {
  const std::u16string_view v = m->DonneFormeCanonique().Vue();
  return v.size() >= 4 && v.substr(v.size() - 4) == u"ment";
}

// A comma before a group of the statement: «, un seul» counts as «un seul».
bool EstUnAvantConjonction(Mot* m) {
  // Serves as the word predicate of RegleUnSeulCoordonne. The comma branch hands the plain «un»
  // predicate to the search on the left, not this function, so it does not recurse as
  // EstSeparateurEnChaine does.
  if (EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1(m)) return true;
  return EstCategVirgule(m) && m->TrouveMotAGauche(EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1, false, false);
}

}  // namespace

// The reading closes a chain of separators: a word of group 703, or a comma
// or dash that follows (EstSeparateurEnChaine) or precedes
// (EstSeparateurOuSuivi) one.
bool EstSeparateurEnChaine(Mot* m) {
  // The recursion stops with true at a word of group 703 and with false at a word that is neither
  // that, a comma nor a dash. For a 703 word followed by a comma and a dash, the dash asks the
  // comma, the comma asks the 703 word, and both pass. A comma after an ordinary word fails.
  if (EstCategorieDansGroupe(m->DonneCategorie(), 703)) return true;
  return (EstCategVirgule(m) || EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(m)) &&
         m->TrouveMotAGauche(EstSeparateurEnChaine, false, false);
}
bool EstSeparateurOuSuivi(Mot* m) {
  if (EstCategorieDansGroupe(m->DonneCategorie(), 703)) return true;
  return (EstCategVirgule(m) || EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(m)) &&
         m->TrouveMotADroite(EstSeparateurEnChaine, false, false);
}

bool MotEstVirguleOuConjonction(Mot* m) {
  return m->DonneCategorie() == 184 || m->DonneCategorie() == 157 || m->DonneCategorie() == 167;
}

// ---- Relations 159 and 160: approximation ---------------------------------------------------------------

bool RegleApproximationDuNombre(ContexteAnalyse* c, SArbre* nombre, SArbre* approximation) {
  // Category 51 is accepted only as the «et demi» kind of complement; word 244 then changes the
  // weight but not the verdict. Every category still has to pass the final test on the number.
  const std::uint16_t cat = approximation->DonneCategorie();
  if (cat == 51) {
    if (!nombre->EstNombreAvecEtDemi(approximation)) return false;
    if (EstMotDuNoeud(approximation, 244)) c->MultipliePoids(115);
  }
  // A number that already has a dependent 159 on its right takes no further approximation of
  // category 278. Other categories are not limited here.
  if (cat == 278 && nombre->DonneDependantDroite(159)) return false;
  return nombre->EstSansTrait1222NiCoordination();
}

// With a dependent 199, 215 or 122 on the left of the noun, the verdict is left to
// VerifieApproximationNumerale, which receives that dependent as its numeral. Without one, the
// approximation is not looked at and the noun only has to begin the sentence.
bool RegleApproximationApresNom(ContexteAnalyse* c, SArbre* nom, SArbre* approximation) {
  if (SArbre* d = nom->DonneDependantGauche199Ou215Ou122())
    return c->VerifieApproximationNumerale(d, nom, approximation);
  return CommenceLaPhrase(nom);
}

// ---- Relation 161: coordination -----------------------------------------------------------------------

bool RegleCoordinationPronomIndefini(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  const bool indefini = tete->DonneCategorie() == 131;
  // An indefinite with dependents of its own needs either a right dependent 98 of category 249,
  // 371 or 404, or a right dependent 115. With a 98 of another category and no 115 it is refused;
  // with a 115, whatever the 98 is, it goes on.
  if (indefini && !tete->EstSansDependantPropre(false)) {
    SArbre* d = tete->DonneDependantDroite(98);
    if (!(d && ACategorieParmi(d, {249, 371, 404})) && !tete->DonneDependantDroite(115)) return false;
  }
  if (!tete->TermineLaPhrase(c) && !VirguleApres(tete)) return false;
  // The result category is written only once all tests have passed: 131 becomes 263, any other
  // head keeps its own category.
  c->categorieResultat = indefini ? 263 : tete->DonneCategorie();
  return true;
}

// Heuristic of ours: «et» before a closing formula that ends the sentence
// («Je t'embrasse fort et à bientôt.»); the formula then joins the clause as
// its comma form does.
bool RegleEtAvantFormuleDeConge(ContexteAnalyse* c, SArbre* tete, SArbre* conjonction) {
  constexpr std::int32_t kTraitFormuleDeConge = 4976;
  // The predicate at the end accepts any word, so it only demands that something stand before the
  // conjunction: an «et» that opens the sentence is refused.
  return tete->ATrait(kTraitFormuleDeConge) && EstMotDuNoeud(conjonction, MotFixeEt) &&
         tete->EstSansDependantPropre(false) && tete->TermineLaPhrase(c) &&
         conjonction->TrouveMotPrecedent([](Mot*) { return true; });
}

// After the common demand that the head begin the sentence, each category has its own conditions.
// A category without a case is refused, so supporting a new one means adding a case.
bool RegleCoordinationEnTete(ContexteAnalyse* c, SArbre* tete, SArbre* conjonction) {
  if (!CommenceLaPhrase(tete)) return false;
  switch (tete->DonneCategorie()) {
    case 1:
      if (!tete->ATrait(1092) && !tete->EstAdjectifAppreciatifLie(tete->DonneDependantGauche(151), false)) return false;
      return conjonction->DonneCategorie() == 157 || conjonction->DonneCategorie() == 167;
    case 21:
    case 30:
    case 35:
      // Word 272 must be turned away before trait 1015 is read, since that trait accepts at once
      // and would let it through.
      if (EstMotDuNoeud(tete, 272)) return false;
      if (tete->ATrait(1015)) return true;
      // Without trait 1015, the head needs one of three signs: a canonical form in «ment», trait
      // 1017 or trait 973. Even then, its dependents may only be of code 25. The test on the word
      // pointer keeps a head without a word from being dereferenced; such a head can still pass by
      // its traits.
      if (!(tete->mot && FormeCanoniqueFinitParMent(tete->mot)) && !tete->ATrait(1017) && !tete->ATrait(973))
        return false;
      return tete->DependantsTousParmiCodes(false, {25});
    case 51:
      // Trait 2510 counts only when the number node begins and ends with its own word. Traits 974
      // and 3589 accept it whatever its extent.
      if (tete->DebuteAvecSonMot(false) && tete->FinitAvecSonMot(false) && tete->ATrait(2510)) return true;
      return tete->ATrait(974) || tete->ATrait(3589);
    case 151: {
      // The two flags only receive what EvaluePropositionCoordonnee writes and are not read
      // afterwards. If it refuses, bit 0x8 of the verbal traits can still accept the clause.
      bool a = false, b = false;
      if (c->EvaluePropositionCoordonnee(tete, conjonction, true, true, &a, &b)) return true;
      return (tete->DonneTraitsVerbaux() & 0x8) != 0;
    }
    case 208:
      return !tete->EstDesolePour();
    case 470:
      return !tete->DonneDependantDroite(120);
    case 510:
      // A time group without complement 94 has to show that it is a simple opening group: only
      // listed dependents, no verb found on the right, start of the sentence. It then passes at
      // half weight. Both kinds still need a conjunction of category 157.
      if (!tete->EstTempsAvecComplement94()) {
        if (!tete->DependantsTousParmiCodes(true, {122, 151, 150, 92, 21, 104}) ||
            tete->TrouveDependantDroiteDonnant(ArbreEstVerbeFiltre, false))
          return false;
        if (!EstEnDebutDePhrase(tete, c)) return false;
        c->DivisePoidsParDeux();
      }
      return ACategorieDeMot(conjonction, 157);
    default:
      return false;
  }
}

// Steps 1 and 4 work together. For a conjunction whose node is in group 590 and whose word is of
// category 157, step 4 demands a comma before it, and step 1 then demands one after the head, even
// at the end of the sentence. Outside group 590, the same word needs the comma before it, but the
// head may simply end the sentence.
bool RegleCoordinationDeGroupes(ContexteAnalyse* c, SArbre* tete, SArbre* conjonction) {
  // 1.
  if (EstCategorieDansGroupe(conjonction->DonneCategorie(), 590) &&
      (!(ACategorieDeMot(conjonction, 167) || ACategorieDeMot(conjonction, 172) || ACategorieDeMot(conjonction, 157)) ||
       (VirguleAvant(conjonction) && !VirguleApres(tete)) || !conjonction->FinitAvecSonMot(false)))
    return false;
  // 2.
  if (!tete->TermineLaPhrase(c) && !VirguleApres(tete)) return false;
  // 3.
  if (EstMotDuNoeud(tete, 42) || CommenceLaPhrase(conjonction) ||
      (tete->DonneCategorie() == 269 && !tete->DonneDependantGauche(244)))
    return false;
  // 4.
  if (ACategorieDeMot(conjonction, 157) && !VirguleAvant(conjonction)) return false;
  // 5.
  if (!tete->DependantsTousParmiCodes(true, {20, 244, 197, 91, 147, 25, 33})) c->MultipliePoids(83);
  // A dependent outside the list of step 5 changes the weight only; by this point the verdict is
  // settled.
  return true;
}

bool RegleCoordinationNumeraleDeterminee(ContexteAnalyse*, SArbre* tete, SArbre* conjonction) {
  // The word before the conjunction is compared in sense with the head, which is passed along as
  // the second argument because the lambda captures nothing. The rule thus covers a noun taken up
  // again after the conjunction.
  return ACategorieDeMot(conjonction, 157) && !tete->EstCoordination() && tete->EstDetermineParPluriel(true) &&
         !tete->DonneDependantGauche(249) && conjonction->TrouveMotPrecedentAvec([](Mot* m, SArbre* n) { return m->AMemeSensQueNoeud(n); }, tete);
}

bool RegleCoordinationApresProposition(ContexteAnalyse* c, SArbre* proposition, SArbre* conjonction) {
  return !CommenceLaPhrase(conjonction) && proposition->TermineLaPhrase(c) &&
         ACategorieParmi(conjonction, {157, 164, 167, 172});
}

bool RegleCoordinationDePrefixes(ContexteAnalyse*, SArbre* tete, SArbre* conjonction) {
  // A conjunction that already has links is refused before anything else. A head of category 686
  // then passes with no adjacency test, while any other must directly precede the conjunction and
  // have a word, which is checked before its origin is read.
  if (conjonction->nbLiens != 0) return false;
  if (tete->DonneCategorie() == 686) return true;
  return tete->EstImmediatementAvant(conjonction, false) && tete->ATrait(3526) && tete->mot &&
         !tete->mot->EstOrigineEntre1Et5(false);
}

// ---- Relation 162: «que» after an adverb --------------------------------------------------------------

bool RegleQueConjonctif(ContexteAnalyse* c, SArbre* tete, SArbre* que) {
  // 1.
  const std::uint16_t cat = tete->DonneCategorie();
  // These blocks are set before any test, so they also apply on the early acceptance of step 2.
  // That step comes before the trait conditions of step 3 because a «que» enclosed by separators
  // does not need them.
  if (cat == 36) c->BloqueTrait(17);
  if (cat == 21) c->BloqueTrait(7);
  // 2.
  if (tete->ATrait(3556) && ACategorieDeMot(que, 157) && que->TrouveMotPrecedent(EstSeparateurEnChaine) &&
      tete->TrouveMotSuivant(EstSeparateurOuSuivi))
    return true;
  // 3.
  if (!tete->ATrait(1027) && !tete->ATrait(3495) && !tete->IntroducteurEstMot(1463)) return false;
  // 4.
  if (!que->EstSansMarquesAppariees() || que->DonneDependantGauche(322)) return false;
  // 5.
  SArbre* d29 = tete->DonneDependantDroite(29);
  // Category 436 is exempt from both conditions: the list of right dependents and trait 3597 on
  // the dependent 29.
  if ((!tete->DependantsDroiteTousParmiCodes(false, {29, 321}) || (d29 && !d29->ATrait(3597))) && cat != 436)
    return false;
  // 6.
  if (!tete->EstSansMarquesAppariees() && !tete->EstEnonceIndependantVariante(c)) return false;
  // 7.
  if (!ArbreEstDebutOuApresVirgule(que)) c->MultipliePoids(108);
  // Step 7 never refuses: a «que» that neither begins the sentence nor follows a comma only has
  // its weight changed.
  return true;
}

// ---- Relation 163: a conjunction taken up by «ce» -------------------------------------------------------

bool RegleReprisePronomCe(ContexteAnalyse* c, SArbre* pronom, SArbre* conjonction) {
  if (!pronom->EstCeOuDemonstratif()) return false;
  if (!pronom->DependantsTousParmiCodes(false, {321, 257})) return false;
  // The previous line lets a dependent 321 through for every pronoun; this one restricts it to
  // words of category 119.
  if (pronom->DonneDependant(321) && !ACategorieDeMot(pronom, 119)) return false;
  if (!conjonction->DependantsTousParmiCodes(false, {322})) return false;
  if (!ArbreEstDebutOuApresVirgule(conjonction)) c->MultipliePoids(96);
  return true;
}

// ---- Relation 164: union with the element on the left ---------------------------------------------------

bool RegleUnionDAutres(ContexteAnalyse*, SArbre* tete, SArbre* conjonction) {
  // Both sides must be bare, and the conjunction must be inside its group: one that begins the
  // sentence or follows a comma is refused. RegleUnionViceVersa has no such condition on position.
  return EstMotDuNoeud(tete, 1505) && tete->EstSansDependantPropre(false) && !ArbreEstDebutOuApresVirgule(conjonction) &&
         conjonction->EstSansDependantPropre(false);
}

bool RegleUnionViceVersa(ContexteAnalyse*, SArbre* tete, SArbre* conjonction) {
  return EstMotDuNoeud(tete, 610) && tete->EstSansDependantPropre(false) && conjonction->EstSansDependantPropre(false);
}

bool RegleUnionNombre(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // A dependent of category 36 is accepted only if it is word 382; other categories are free of
  // that test. The bare form required here applies to the dependent, while the head is checked
  // only for coordination and a right dependent 98.
  return (dependant->DonneCategorie() != 36 || EstMotDuNoeud(dependant, 382)) && !tete->ATrait(1221) &&
         dependant->EstSansDependantPropre(false) && !tete->EstCoordination() && !tete->DonneDependantDroite(98);
}

bool RegleUnionComplementFinal(ContexteAnalyse* c, SArbre* tete, SArbre* conjonction) {
  if (!tete->DonneDependantDroite(149) || !conjonction->DependantsTousParmiCodes(false, {147})) return false;
  // A missing comma or punctuation mark before the conjunction changes the weight without refusing
  // the union.
  if (!ArbreEstMotPrecedentCategVirgule(conjonction) &&
      !conjonction->TrouveMotPrecedent(EstCategSigneDePonctuation180EtTrait1234))
    c->MultipliePoids(108);
  return true;
}

bool RegleUnionEtFinal(ContexteAnalyse* c, SArbre* tete, SArbre* conjonction) {
  if (!tete->ATrait(4270) || !EstMotDuNoeud(conjonction, 466) || !tete->EstSansDependantPropre(false) ||
      !conjonction->EstSansDependantPropre(false))
    return false;
  // Once both words are known to be bare, the head must close something: the segment, the
  // sentence, or the stretch before a separator, which is looked up through the context.
  if (tete->FinitLeSegment() || tete->TermineLaPhrase(c)) return true;
  return tete->TrouveMotSuivantPourContexte(c, DonneEstSeparateurMemorise) != nullptr;
}

bool RegleUnionNom(ContexteAnalyse*, SArbre* nom, SArbre* conjonction) {
  // Trait 1019 opens the rule to any category; without it, only category 68 joined by word 460 is
  // admitted.
  if (!nom->ATrait(1019) && !(nom->DonneCategorie() == 68 && EstMotDuNoeud(conjonction, 460))) return false;
  // Refuses conjunctions written with a slash, such as «et/ou». A conjunction node without a word
  // skips this test.
  if (conjonction->mot && conjonction->mot->FormeCanoniqueContientCar(u'/')) return false;
  return nom->EstSansDependantPropre(false);
}

bool RegleUnionComparatif(ContexteAnalyse* c, SArbre* tete, SArbre* conjonction) {
  // 1.
  if (ArbreEstMotPlusAdvComparOuMoinsAdvCompar(tete) || EstMotDuNoeud(tete, 323))
    return !tete->TrouveMotSuivant(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse);
  // 2.
  if (!EstCategorieDansGroupe(tete->DonneCategorie(), 582)) return false;
  // 3.
  if (!ACategorieDeMot(conjonction, 164) || tete->nbLiens != 0 || DonneValeurNumerale(tete) == 1 ||
      tete->TrouveMotSuivant([](Mot* m) { return EstNomProbable(m) && !m->EstFormeCompatibleVoisine(); }) ||
      conjonction->TrouveMotPrecedent(EstCategNumeralCardinalOuNombre69) ||
      conjonction->TrouveMotPrecedent(EstTrait1064EtNombreEgal1))
    return false;
  // 4.
  if (tete->TrouveMotSuivant(EstNomProbableSaufMotEstN)) c->DivisePoidsParDeux();
  // Step 1 returns its own verdict, so comparative words never reach the numeral tests. For
  // numerals, step 3 refuses the value 1 and a following probable noun unless its form is
  // compatible with its neighbour; the noun test of step 4 only halves the weight.
  return true;
}

// ---- Relations 165 and 167 ----------------------------------------------------------------------------

bool RegleAdditionDeterminant(ContexteAnalyse* c, SArbre* determinant, SArbre* conjonction) {
  if (!determinant->EstSansDependantPropre(false) || !conjonction->EstSansDependantPropre(false) ||
      determinant->EstCoordination())
    return false;
  // Word 500 is accepted at full weight, and so has to be tested before the trait 1064
  // determiners, which pass at half weight.
  if (EstMotDuNoeud(determinant, 500)) return true;
  if (!ArbreEstDeterminantTrait1064EtNombre(determinant, 2)) return false;
  c->DivisePoidsParDeux();
  return true;
}

bool RegleUnSeulCoordonne(ContexteAnalyse*, SArbre* tete, SArbre* conjonction) {
  SArbre* seul = nullptr;
  // The order of the conditions matters: DonneDependantDroiteExclusif fills the pointer that the
  // next test reads, and a failure there stops the evaluation. The last condition finds «un»
  // directly before the conjunction or across a comma.
  return EstMotDuNoeud(tete, 1385) && tete->DonneDependantDroiteExclusif(98, &seul, false) && EstMotDuNoeud(seul, 223) &&
         conjonction->TrouveMotPrecedent(EstUnAvantConjonction);
}

// ---- Relation 168: exclamative complement ---------------------------------------------------------------

bool RegleExclamatifApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* exclamatif) {
  if (exclamatif->EstTeteAdjectivaleBonOuJoyeux()) return false;
  // Heuristic of ours: «merci» ending the sentence right after the clause is
  // that interjection with its comma missing («Je vais bien merci.»), which
  // the word checks raise.
  const bool merciFinal = EstMotDuNoeud(exclamatif, MotFixeMerciInterj) && exclamatif->TermineLaPhrase(c);
  // Trait 1093 refuses an adjective even when it has trait 1096. Inflection info 1665 can replace
  // 1096 only if the punctuation mark follows. A final «merci» skips this block but still has to
  // pass the pair check below.
  if (exclamatif->DonneCategorie() == 1 && !merciFinal &&
      (!(exclamatif->ATrait(1096) ||
         (exclamatif->AInfoFlexion(1665) && exclamatif->TrouveMotSuivant(EstCategSigneDePonctuation180EtTrait1232))) ||
       exclamatif->ATrait(1093)))
    return false;
  return c->VerifiePaireGenerale(tete, exclamatif, false);
}

bool RegleExclamatifDuParticipe(ContexteAnalyse* c, SArbre* participe, SArbre* exclamatif) {
  // Stricter than RegleExclamatifApresVerbe: an adjective needs trait 1096 here, with no
  // alternative through punctuation and no exception for «merci».
  if (exclamatif->DonneCategorie() == 1 && (!exclamatif->ATrait(1096) || exclamatif->ATrait(1093))) return false;
  if (exclamatif->EstTeteAdjectivaleBonOuJoyeux()) return false;
  return RegleRelativeApposee(c, participe, exclamatif);
}

bool RegleExclamatifDuVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* exclamatif) {
  // Trait 1093 is tolerated only at the start of the sentence. A group with 1096 and 1093 in the
  // middle of a sentence therefore fails here and can pass only through EstDesolePour; the same
  // group in first position is accepted as an exclamation.
  const bool exclamation = (exclamatif->ATrait(1096) || EstMotDuNoeud(exclamatif, 522)) &&
                           (CommenceLaPhrase(exclamatif) || !exclamatif->ATrait(1093));
  return (exclamation || exclamatif->EstDesolePour()) && VerifiePaireCommune(c, verbe, exclamatif, true);
}

// ---- Relation 169 -----------------------------------------------------------------------------------

bool RegleParticipeDetacheEnTete(ContexteAnalyse* c, SArbre* tete, SArbre* participe) {
  return c->EvalueFinirTerminerEnTete(tete, participe, true, false);
}
