/*
 * Decides whether a head and a candidate dependant may be linked, for conjunctions before an
 * elliptical clause, a conjunction left after its head, paired signs and dates. The rules work as
 * chains of refusals on word numbers, categories, traits and existing dependants, and a pair that
 * survives them is accepted. They do not call one another; what they have in common sits in small
 * local helpers and in the ContexteAnalyse. Through that context some rules also multiply the
 * weight, set the result category or propagate a trait. These effects can come before the last
 * condition, so a rule may have acted on the context and still return false.
 */
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/controles_pronoms_listes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// A null tree or a tree without a word gives false, so callers can test a node without checking it
// first.
bool EstMotS(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
// Asks the word itself for the category, whereas DonneCategorie() is asked of the tree node. The
// rules below use both forms, and the two are not interchangeable.
bool ACategorieMotS(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
// Unlike the two helpers above, this one dereferences n at once: the caller must pass a non-null
// node. Only the word may be missing, which gives false.
bool EstSigneOuvrantS(SArbre* n) { return n->mot && n->mot->EstSigneOuvrant(); }

// «lorsque», «sitôt», «dès», «aussitôt».
bool EstConjonctionDePossible(SArbre* n) {
  return EstMotS(n, 469) || EstMotS(n, 554) || EstMotS(n, 549) || EstMotS(n, 545);
}

// The head of «lorsque possible»: no dependants of its own, or a participle
// 208 with dependants only of 62, 63, 69, 57, 84; gender bit 1; its first
// dependant 62, else its right dependant 57, absent or of group 636.
bool EstTeteDePossible(SArbre* tete) {
  // Stays null when the head has no dependants of its own, because the call that fills it is then
  // skipped. The choice of x below relies on that.
  SArbre* premier62 = nullptr;
  if (!tete->EstSansDependantPropre(false)) {
    // The 5 passed in the call below is the length of this array; adding or removing a code means
    // changing both.
    static constexpr std::uint16_t kCodes[] = {62, 63, 69, 57, 84};
    if (tete->DonneCategorie() != 208 || !tete->DependantsTousParmi(false, &premier62, nullptr, false, 5, kCodes))
      return false;
  }
  // Tests one bit, not equality: gender values 1 and 3 pass, 2 and 0 fail.
  if (!(tete->DonneGenreLex() & 1)) return false;
  // The dependant 62 has priority. The right dependant 57 is looked up only when no 62 was found,
  // so with both present the group 636 condition bears on the 62 alone.
  SArbre* x = premier62 ? premier62 : tete->DonneDependantDroite(57);
  return !x || EstCategorieDansGroupe(x->DonneCategorie(), 636);
}

}  // namespace

// ---- Subordinating conjunctions and prepositions before an elliptical clause --------------------

bool RegleConjonctionElliptiqueAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The whole decision is delegated, with true as last argument. RegleConjonctionDevantAdjectif
  // makes the same call with false, and there it only adjusts the weight.
  return c->VerifieTrait2159EnFin(tete, dependant, true);
}

// Besides accepting the pair, chooses the result category from the position of the dependant: 298
// at the start or after a comma, 224 elsewhere. The conditions on the head come first, so
// categorieResultat is untouched when one of them refuses the pair.
bool RegleConjonctionDevantNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // One of these traits on the head is enough to refuse the pair.
  for (std::int32_t t : {1128, 3964, 2016, 3528, 3529, 4012})
    if (tete->ATrait(t)) return false;
  if (tete->ATraitSyntaxique(79) || tete->DonneDependantGauche(215) || tete->DonneDependantGauche(317)) return false;
  // A right dependant 94 is not a refusal in itself; it refuses the pair only when its category is
  // 405.
  if (SArbre* r94 = tete->DonneDependantDroite(94); r94 && r94->DonneCategorie() == 405) return false;
  if (!tete->AInfoFlexionSauf(1645)) return false;
  const std::uint16_t ct = tete->DonneCategorie();
  // Trait 1060 admits the dependant whatever the head. Trait 1410 alone admits it only before a
  // head of category 45 or 301: with 1410 and no 1060, a head of category 45 goes on and one of
  // category 208 is refused.
  if (!dependant->ATrait(1060) && (!dependant->ATrait(1410) || (ct != 45 && ct != 301))) return false;
  // In this position either of the two traits accepted above is enough.
  if (ArbreEstDebutOuApresVirgule(dependant)) {
    c->categorieResultat = 298;
    return true;
  }
  // Away from the start and from a comma, trait 1410 becomes compulsory: a dependant admitted by
  // 1060 alone is refused here. The category 224 is written before that answer is known, so it is
  // set on the context in both cases.
  c->categorieResultat = 224;
  return dependant->ATrait(1410);
}

// Step 2 never refuses; it multiplies the weight by 96, and this remains even if a later step
// returns false. Step 3 turns away the pairs that RegleLorsquePossible accepts, except word 469
// before a head whose number is not 1, which goes on to the next steps. Step 4 requires trait 1060
// on the dependant, with one way round it: word 479 before a head of category 208 that has
// dependants of its own. Steps 5 and 6 look at the head alone, which must also end the sentence or
// stand before a comma.
bool RegleConjonctionDevantAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (ACategorieMotS(tete, 51) && !EstAdjectifDeTraitsQualifiants(tete)) return false;
  // 2.
  if (!CommenceLaPhrase(dependant) && !dependant->TrouveMotPrecedent(EstDebutDePropositionAGauche) &&
      c->VerifieTrait2159EnFin(tete, dependant, false))
    c->MultipliePoids(96);
  // 3.
  if (EstConjonctionDePossible(dependant) && dependant->DependantsTousParmiCodes(false, {170}) &&
      (tete->ATrait(2060) || EstMotS(tete, 187)) && EstTeteDePossible(tete) &&
      !(EstMotS(dependant, 469) && tete->DonneNombreLex() != 1))
    return false;
  // 4.
  if (!dependant->ATrait(1060) &&
      !(EstMotS(dependant, 479) && tete->DonneCategorie() == 208 && !tete->EstSansDependantPropre(false)))
    return false;
  // 5., 6.
  if (!tete->EstSansMarquesAppariees() || tete->ATrait(1002) || tete->ATrait(3836) || tete->ATrait(1003) ||
      tete->ATrait(1004) || EstMotS(tete, 53) || EstMotS(tete, 80) || EstMotS(tete, 241) ||
      !ArbreEstFinOuAvantVirgule(c, tete))
    return false;
  // 7., 8.
  if (ArbreEstDebutOuApresVirgule(dependant) || EstMotS(dependant, 469)) return true;
  // Reached only when the dependant is neither at the start nor after a comma, and is not word
  // 469. Word 479 is accepted with its weight unchanged; the others are multiplied by 108, on top
  // of the 96 of step 2 if that applied.
  if (!EstMotS(dependant, 479)) c->MultipliePoids(108);
  return true;
}

bool RegleConjonctionDevantAdverbe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Trait 1060 is required without exception here, whereas RegleConjonctionDevantAdjectif lets
  // word 479 do without it in one case.
  if (!dependant->ATrait(1060)) return false;
  // These exclusions concern heads of category 35 only; a head of another category goes straight
  // to the last test. Word 370 is excluded only when its origin lies between 1 and 5, while word
  // 438 is excluded in all cases.
  if (tete->DonneCategorie() == 35 &&
      (tete->ATrait(1036) || tete->ATrait(1344) || EstMotS(tete, 438) ||
       (EstMotS(tete, 370) && tete->mot->EstOrigineEntre1Et5(true)) || tete->DonneDependantDroite(6)))
    return false;
  // Word 462 is refused even when it bears trait 1060 and the head is admissible.
  return !EstMotS(dependant, 462);
}

// The same conditions appear in step 3 of RegleConjonctionDevantAdjectif, which leaves these pairs
// to this rule apart from its exception for word 469. A change to one of the two must be carried
// to the other, or a pair could be accepted by both rules or by neither.
bool RegleLorsquePossible(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return EstConjonctionDePossible(dependant) && dependant->DependantsTousParmiCodes(false, {170}) &&
         (tete->ATrait(2060) || EstMotS(tete, 187)) && EstTeteDePossible(tete);
}

// ---- A coordinating conjunction after its head, a head without links ----------------------------

bool RegleCoordinationEnSuspens(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Read once from the tree node and used for the tests by category; the noun test further down
  // asks the word instead.
  const std::uint16_t ct = tete->DonneCategorie();
  // The dependant must have no dependant 30 of its own. A head of category 205 must also be bare;
  // for the other categories, dependants of the head are not examined at this point.
  if (!EstSansDependant30(dependant) || (ct == 205 && !tete->EstSansDependantPropre(false))) return false;
  if (ct == 53 || ct == 113) {
    // Heads of category 53 or 113 need one of these marks. Trait 1080 is the only conditional one:
    // it counts only while the head has no dependant 170, though another trait of the list can
    // still admit such a head.
    const bool admis = EstMotS(tete, 1408) || tete->ATrait(1066) || tete->ATrait(1064) || tete->ATrait(1072) ||
                       tete->ATrait(1068) || tete->ATrait(1067) || (tete->ATrait(1080) && !tete->DonneDependant(170));
    if (!admis) return false;
  }
  // A head of category 113 must have person 4, whatever the dependant. The number matters only
  // before a dependant of category 157: person 4 with number 2 passes, person 4 with number 1 is
  // refused, and person 3 is refused in both cases.
  if (ct == 113 && ((ACategorieMotS(dependant, 157) && tete->DonneNombreLex() == 1) || tete->DonnePersonne() != 4))
    return false;
  if (ct == 148 && tete->DonneNombreLex() == 2) return false;
  const bool nom = ACategorieMotS(tete, 45);
  // A noun whose word does not vary in gender is admitted only with trait 47 or 48; a noun that
  // varies needs neither.
  if (nom && !tete->mot->VarieEnGenre() && !tete->ATrait(47) && !tete->ATrait(48)) return false;
  // The limit is inclusive: a gap of exactly 12 passes and 13 is refused.
  if (static_cast<double>(tete->DonneEcartPositions(dependant)) > 12.0) return false;
  // The remaining conditions bear on the right dependants of nouns, so the other heads are
  // accepted here.
  if (!nom) return true;
  SArbre* premier92 = nullptr;
  static constexpr std::uint16_t kCodes[] = {92, 150};
  // The right side of the noun may hold only dependants 92 and 150, and the call also hands back
  // the first 92 for the next test. The 2 is the length of kCodes and must follow it.
  if (!tete->DependantsDroiteTousParmi(false, &premier92, nullptr, false, 2, kCodes)) return false;
  // Looks one level further down: the 92 found may itself have only 150 on its right. Without a 92
  // there is nothing more to check.
  return !premier92 || premier92->DependantsDroiteTousParmiCodes(false, {150});
}

// Depends on the link count of the head at the moment of the call, so the answer can change as
// links are added. The dependant is ignored.
bool RegleTeteSansLien(ContexteAnalyse*, SArbre* tete, SArbre*) { return tete->nbLiens == 0; }

// ---- Paired signs ------------------------------------------------------------------------------

bool RegleSigneOuvrant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The helper reads the dependant's word without a null test on the node, so the dependant must
  // be non-null.
  if (!tete->DebuteAvecSonMot(false) || !EstSigneOuvrantS(dependant)) return false;
  // This flag selects the branch for the rest of the rule: with a quotation mark the codes are 541
  // and 174, with another opening sign 539 and 109.
  const bool guillemet = ACategorieMotS(dependant, 176);
  // Applies to both kinds of sign: a head without dependants of its own is refused as soon as a
  // closing quotation mark is found after it.
  if (tete->EstSansDependantPropre(false) && tete->TrouveMotSuivant(EstGuillemetFermant)) return false;
  // Only signs other than quotation marks are checked for pairing here. Quotation marks are
  // decided by PropageTrait at the end.
  if (!guillemet && !c->VerifieSigneApparie(dependant, tete, true)) return false;
  if (tete->DonneCategorie() == (guillemet ? 541 : 539)) return false;
  const std::uint16_t fermant = guillemet ? 174 : 109;
  // A closing sign placed right after the head word encloses that word alone. If the head has
  // other right dependants as well, they would fall outside the pair, so the link is refused. With
  // the closing sign as sole right dependant, or standing further on, the rule continues.
  if (SArbre* r = tete->DonneDependantDroite(fermant);
      r && tete->EstImmediatementAvant(r, false) && !tete->DependantsDroiteTousParmiCodes(false, {fermant}))
    return false;
  // The weight adjustments and the trait propagation below concern quotation marks only.
  if (!guillemet) return true;
  // This adjustment and the next are independent: a pair that meets both conditions has its weight
  // multiplied by 96 twice.
  if (dependant->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(185); })) c->MultipliePoids(96);
  if (ACategorieMotS(tete, 208) && tete->mot->EstOrigineEntre1Et5(true) &&
      dependant->EstImmediatementAvant(tete, false))
    c->MultipliePoids(96);
  // Kept last because its result is the answer of the rule and it acts on the head: a pair refused
  // earlier must not have trait 30 propagated. RegleSigneFermant does the same with 31.
  return PropageTrait(c, 30, tete);
}

// Makes no pairing check and leaves the weight alone, unlike RegleSigneOuvrant; in exchange it is
// limited to heads of category 157 or 164.
bool RegleParentheseOuvrante(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->DebuteAvecSonMot(false) && EstSigneOuvrantS(dependant) &&
         (tete->DonneCategorie() == 157 || tete->DonneCategorie() == 164);
}

// A quotation mark that the sentence neither pairs nor counts as a sign of a
// passage (an apostrophe doubled after an elided word, «l’’arbre») closes no
// quotation.
namespace {
bool EstGuillemetHorsPassage(ContexteAnalyse* c, SArbre* signe) {
  const PhraseImpl* phrase = c->DonnePhrase();
  const int jeton = signe->DonneDebut();
  // The order matters: the phrase and the token index are checked before the index is used. If the
  // phrase is missing or the token is out of range, the answer is false and RegleSigneFermant
  // treats the mark as an ordinary one.
  return phrase && jeton < phrase->NbJetons() && phrase->DonneTypeJumeau(jeton) == 0 &&
         phrase->DonneNiveauIntron(jeton) == 0;
}
}  // namespace

bool RegleSigneFermant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The head must have no dependants of its own here, a stricter condition than in
  // RegleSigneOuvrant, which refuses a bare head only when a closing quotation mark follows it.
  if (EstSigneOuvrantS(dependant) || tete->EstCoordination() || !tete->EstSansDependantPropre(false)) return false;
  const bool guillemet = ACategorieMotS(dependant, 176);
  // Must come before the next line, which would otherwise propagate trait 31 to the head for a
  // mark that closes nothing.
  if (guillemet && EstGuillemetHorsPassage(c, dependant)) return false;
  // Each kind of sign has its own check: trait propagation for a quotation mark, pairing for the
  // others. The false passed to VerifieSigneApparie marks the closing side, where
  // RegleSigneOuvrant passes true.
  if (guillemet ? !PropageTrait(c, 31, tete) : !c->VerifieSigneApparie(dependant, tete, false)) return false;
  // A head that already holds the matching code on its left, 173 for a quotation mark or 108 for
  // another sign, is refused. This is tested after the propagation, so trait 31 may have been
  // propagated even when the answer is false.
  return !tete->DonneDependantGauche(guillemet ? 173 : 108);
}

bool RegleParentheseFermante(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstSigneOuvrantS(dependant)) return false;
  const PhraseImpl* phrase = c->DonnePhrase();
  const int jeton = dependant->DonneDebut();
  // Without a phrase, or with a token beyond its last one, the twin cannot be looked up and the
  // pair is refused. The bound must be tested before the index is used.
  if (!phrase || jeton >= phrase->NbJetons() || phrase->DonneTypeJumeau(jeton) != 2) return false;
  // The twin sign must not stand before the start of the head. With a head starting at token 4, a
  // twin at token 6 or 4 is accepted and one at token 3 is refused.
  return phrase->DonneNoJetonJumeau(jeton) >= tete->DonneDebut();
}

// ---- Dates -------------------------------------------------------------------------------------

bool RegleAnneeDeDate(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Kept in a variable because it serves twice: it admits the dependant here and opens the second
  // alternative of the final test.
  const bool info1711 = dependant->AInfoFlexionSauf(1711);
  if (!info1711 && !ACategorieMotS(dependant, 71) && !ACategorieMotS(dependant, 69) && !dependant->ATrait(1082))
    return false;
  // The head condition holds for both alternatives. A dependant admitted by category 71 or 69 or
  // by trait 1082, without 1711, can pass only as a number with a singular determiner; one with
  // 1711 can pass either way.
  return tete->EstInfoFlexion1664AvecDeterminantSimple() &&
         (dependant->EstNombreAvecDeterminantSingulier() ||
          (info1711 && dependant->EstInfoFlexion1711AvecDependantsAdmis()));
}

bool RegleHeureOuLieu(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The check is tried in both directions, so either member of the pair may play either role.
  if (!c->EstHeureAvecLieu(tete, dependant) && !c->EstHeureAvecLieu(dependant, tete)) return false;
  // Only the head is tested for the start of the sentence, even if the check above succeeded with
  // the roles exchanged.
  if (!CommenceLaPhrase(tete)) return false;
  // Not ending the sentence does not refuse the pair; it only multiplies the weight by 96.
  if (!dependant->TermineLaPhrase(c)) c->MultipliePoids(96);
  return true;
}

// Judges the head alone, the dependant being ignored. Being at the start of the sentence is
// compulsory; after that, category 248 is enough without the test for a date expression.
bool RegleFinDeDate(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return EstEnDebutDePhrase(tete) && (tete->DonneCategorie() == 248 || tete->EstExpressionDeDate());
}

bool RegleComplementDeDate(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The syntactic trait is tested first, so a dependant that bears 53 is refused without calling
  // the context.
  return !dependant->ATraitSyntaxique(53) && c->VerifieRepereJuxtapose(tete, dependant, true);
}
