// Rule tests of adverbs that modify a determiner, number, time word or
// pronoun («presque tous», «vers midi»), adjectives and indefinites before a
// noun or pronoun, apostrophes and themes, and the correlative, comparative
// and restrictive relations («plus grand que», «tel que», «ne … que»).
#include "analyse/regles_tests.h"

#include "analex/analex.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_nombres_correlatifs.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_complements_verbe.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_prepositions.h"

namespace {

// Returns false for a null node or a node without a word, so a caller can pass a head without
// testing it first.
bool AInfo(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// A word calling a correlative (trait 17 or 18) whose clause is not attached yet.
bool EstTrait17SansDependant261(SArbre* n) { return n->ATraitSyntaxique(17) && !n->DonneDependantDroite(261); }
bool EstTrait18SansDependant261(SArbre* n) { return n->ATraitSyntaxique(18) && !n->DonneDependantDroite(261); }

// True means refuse. Traits 16 and 53 of the clause are tested first; then the head's right side
// is searched for a word that still awaits its own clause, or for a lone comparative adverb. Such
// a word competes with the head for the clause.
bool RefusesCorrelativesUsuelles(SArbre* tete, SArbre* dependant) {
  return dependant->ATraitSyntaxique(16) || dependant->ATraitSyntaxique(53) ||
         tete->ChercheDansDependantsDroite(EstTrait17SansDependant261, true) ||
         tete->ChercheDansDependantsDroite(EstTrait18SansDependant261, true) ||
         tete->ChercheDansDependantsDroite(EstAdverbeComparatifSeul, true);
}

// A clause without a conjugated verb gives 0, so both the equality tests (mode == 2) and the bit
// tests (mode & 5) of the callers come out false for it.
std::uint8_t ModeDuVerbeConjugue(SArbre* n) {
  SArbre* v = DonneNoeudVerbeConjugue(n);
  return v ? v->DonneTraitsVerbaux() : 0;
}

bool EstMaintenantOuAujourdhui(SArbre* n) { return EstMotDuNoeud(n, 374) || EstMotDuNoeud(n, 294); }
// A simple preposition whose origin lies between 1 and 5 counts only at the start of a sentence or
// right after a comma; one of another origin is accepted at once.
bool EstPrepositionSimpleAdmise(Mot* m) {
  if (!EstPrepositionSimple(m)) return false;
  if (!m->EstOrigineEntre1Et5(false) || m->EstEnDebutDePhrase(false)) return true;
  // The comma is looked up as a word ending exactly where this one begins. Without an analex the
  // answer is false.
  return m->DonneAnalex() &&
         m->DonneAnalex()->TrouveMotFinissantAPosition(m->DonneDebut(), EstCategVirgule, false, false);
}
// The number is tested as a bit, so a form marked both singular and plural (3, and 3 & 2 = 2)
// passes as well as a plain plural (2).
bool EstDeterminantPlurielMarque(Mot* m) {
  return m->DonneCategorie() == 53 && (m->ATrait(1072) || m->ATrait(1068) || m->ATrait(1066)) && (m->DonneNombre() & 2);
}
// Gender and number are compared for equality, not as bits: a form whose number is 3 fails here,
// although it has the singular bit.
bool EstMotTelMasculinSingulier(Mot* m) { return EstMotTelAdj(m) && m->DonneGenre() == 1 && m->DonneNombre() == 1; }
bool EstNoeudTelMasculinSingulier(SArbre* n) { return n->mot && EstMotTelMasculinSingulier(n->mot); }

}  // namespace

// Tells whether the node already has a complement on its right. A true option leaves relations 159
// and 147 out of the search; the tests below pass false, so for them these relations count too.
bool AComplementADroite(SArbre* n, bool option) {
  for (std::uint16_t r : {49, 117, 271, 43})
    if (n->DonneDependantDroite(r)) return true;
  if (!option && (n->DonneDependantDroite(159) || n->DonneDependantDroite(147))) return true;
  // Relation 98 alone proves nothing: its dependant counts only when its category belongs to group
  // 636.
  SArbre* r98 = n->DonneDependantDroite(98);
  return r98 && EstCategorieDansGroupe(r98->DonneCategorie(), 636);
}

// ---- Relation 255: adverbs before determiners, numbers and time words ---------------------------

bool RegleAdverbe330ModifieGroupe730(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A dependant of category 21 is admitted only as word 271 with word 378 attached on its left by
  // relation 25, the two touching: the end of one is the start of the other.
  if (ACategorieDeMot(dependant, 21)) {
    SArbre* meme = dependant->DonneDependantGauche(25);
    if (!EstMotDuNoeud(dependant, 271) || !EstMotDuNoeud(meme, 378) || meme->DonneFin() != dependant->DonneDebut())
      return false;
  }
  if (AComplementADroite(tete, false)) return false;
  // Head 1385 takes word 262 with no further condition. The only other adverb it takes is 407, and
  // then the head must be bare and the next word must satisfy EstMotSurPrep.
  if (EstMotDuNoeud(tete, 1385) && !EstMotDuNoeud(dependant, 262)) {
    if (!EstMotDuNoeud(dependant, 407) || !tete->EstSansDependantPropre(false) ||
        !tete->TrouveMotSuivant(EstMotSurPrep))
      return false;
  }
  // Trait 17 marks a word that calls a correlative. It is blocked only once every refusal is
  // passed, so a refused pair never asks for it.
  if (ACategorieDeMot(dependant, 36)) c->BloqueTrait(17);
  return true;
}

bool RegleAdverbeModifieDeterminant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->EvalueAdverbeDeTemps(dependant, tete)) return false;
  // This raises no refusal: after an admitted preposition, and before a singular determiner of
  // trait 1064, the pair goes on with its weight changed.
  if (EstMaintenantOuAujourdhui(dependant) && dependant->TrouveMotPrecedent(EstPrepositionSimpleAdmise) &&
      ArbreEstDeterminantTrait1064Singulier(tete))
    c->MultipliePoids(96);
  const std::uint16_t cat = dependant->DonneCategorie();
  // The adverb chooses the list of heads. Categories 330, 21 and 36 and word 419 fall through to
  // the last line; other adverbs need a category 53 head that has trait 1064 with number 1 or is
  // one of four given words.
  if (cat != 330 && !EstMotDuNoeud(dependant, 419) && cat != 21 && cat != 36)
    return ACategorieDeMot(tete, 53) &&
           (ArbreEstDeterminantTrait1064EtNombre(tete, 1) || EstMotDuNoeud(tete, 486) || EstMotDuNoeud(tete, 497) ||
            EstMotDuNoeud(tete, 489) || EstMotDuNoeud(tete, 496));
  return ArbreEstDeterminantTrait1064Singulier(tete) || EstMotDuNoeud(tete, 500);
}

// The determiner must end with its own word, so a head already extended on its right is refused.
bool RegleAdverbeModifieDeterminantIndefini(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueAdverbeDeTemps(dependant, tete) && tete->FinitAvecSonMot(false);
}

bool RegleAdverbeModifieNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueAdverbeDeTemps(dependant, tete) && (EstMotDuNoeud(tete, 1095) || EstMotDuNoeud(tete, 1084));
}

// Four filters in order: the kind of head, its distance from an adverb placed after it, the time
// adverb check, then the word that follows. Step 3 can accept by itself, and step 4 is then not
// reached.
bool RegleNumeralOuHeure(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!ACategorieDeMot(tete, 90) && tete->DonneCategorie() != 86 && !EstNombreDifferentDeUn(tete)) {
    // Reached only by a head that no test above recognised. A value other than 1 is refused. The
    // number one needs either a category 69 reading, or a simple preposition after it together
    // with an adverb that begins the sentence or follows a preposition.
    const bool un = DonneValeurNumerale(tete) == 1;
    if (!un || (!ACategorieDeMot(tete, 69) &&
                (!tete->TrouveMotSuivant(EstPrepositionSimple) ||
                 (!CommenceLaPhrase(dependant) && !dependant->TrouveMotPrecedent(EstPrepositionSimple)))))
      return false;
  }
  // 2.
  if (tete->DonneDebut() < dependant->DonneDebut() && !tete->EstImmediatementAvant(dependant, false) &&
      !tete->DependantsDroiteTousParmiCodes(false, {56, 16}))
    return false;
  // 3.
  if (!c->EvalueAdverbeDeTemps(dependant, tete)) {
    // A failed time check is not final here, unlike in RegleAdverbeModifieDeterminant: words 374
    // and 294 are still accepted after an admitted preposition, at a changed weight.
    if (!EstMaintenantOuAujourdhui(dependant) || !dependant->TrouveMotPrecedent(EstPrepositionSimpleAdmise))
      return false;
    c->MultipliePoids(96);
    return true;
  }
  // 4.
  return !tete->TrouveMotSuivant([](Mot* m) {
    // A following category 71 word refuses the pair only if its form does not fit its neighbour or
    // if it has the morphological flag 4; a category 76 noun refuses it unconditionally.
    return (m->DonneCategorie() == 71 && (!m->EstFormeCompatibleVoisine() || m->EstDrapeauMorpho4())) ||
           EstCategNom76(m);
  });
}

// Heuristic of ours: «jusqu'à» set right before a bare number after a
// preposition bounds the number as «environ» does, so that the preposition
// still takes the group («avec jusqu'à 30 degrés»).
bool RegleJusqueADevantNombre(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // In the example «30» is the bare head, the dependant holds «à» through relation 170 and touches
  // the number, and «avec» is the word before. If no simple preposition comes before «jusqu'à»,
  // the last test fails and other rules must attach it.
  return EstMotDuNoeud(dependant, 588) && dependant->DonneDependantDroite(170) &&
         dependant->EstImmediatementAvant(tete, false) && tete->EstSansDependantPropre(false) &&
         MotAvantEst(dependant, EstPrepositionSimple);
}

bool RegleAdverbeModifiePronomIndefini(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->EvalueAdverbeDeTemps(dependant, tete) || !tete->ATrait(1090)) return false;
  // A pronoun that can also be read as a determiner (category 53) is kept, but the weight records
  // the doubt.
  if (tete->mot && tete->mot->AAutreLectureDeCategorie(53)) c->MultipliePoids(96);
  return true;
}

bool RegleNumeralAvecComplement(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueAdverbeDeTemps(dependant, tete) && tete->EstQuantiteAvecComplementDeNombre();
}

// ---- Relations 256 and 257 ---------------------------------------------------------------------

bool RegleAdjectif52AvantNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (EstMotDuNoeud(tete, 925) || tete->DonneDependantGauche(317)) return false;
  // The head must end with its own word. The one exception is a symbol with inflection info 1717
  // whose right dependants are all attached by relation 199.
  if (!tete->FinitAvecSonMot(false) &&
      !(ArbreEstSymboleEtInfoFlexion1717(tete) && tete->DependantsDroiteTousParmiCodes(false, {199})))
    return false;
  // The word just before the adjective must be a plural determiner, which need not be attached
  // yet: the search looks at words, not at dependants.
  return dependant->TrouveMotPrecedent(EstDeterminantPlurielMarque) != nullptr;
}

bool RegleIndefiniAvantPronom333(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // Word 1498 is refused only when both its gender and its number are exactly 1; its other forms
  // go on to the test of relations already present.
  if (EstMotDuNoeud(tete, 1498) && tete->DonneNombreLex() == 1 && tete->DonneGenreLex() == 1) return false;
  return !tete->DonneDependantGauche(130) && !tete->DonneDependantDroite(152) && !tete->DonneDependantDroite(246);
}

bool RegleIndefiniAvantGroupe632(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // (An indefinite alone in its paragraph is not recognised yet.)
  // Heuristic of ours: a plural «tous» or «toutes» right before a bare cardinal is the floating «tous deux»
  // of the subject («Ils ont tous deux raison.»), not the noun's determiner («tous deux raisons»).
  if (EstDeterminantToutPluriel(dependant)) {
    // Positions are compared, not words: if «tous» ends at 3 and «deux» starts at 3, the pair is
    // refused. In «tous les deux jours» the cardinal starts after «les», so the ends do not meet
    // and the determination check decides.
    SArbre* cardinal = tete->DonneDependantGauche(122);
    if (cardinal && EstNombreCardinal(cardinal) && cardinal->DonneDebut() == dependant->DonneFin()) return false;
  }
  if (!c->VerifieDeterminationDuNom(tete, dependant, true)) return false;
  // The group keeps the category of its head. This is set last, so a refusal above leaves
  // categorieResultat untouched.
  c->categorieResultat = tete->DonneCategorie();
  return true;
}

// ---- Relations 258 to 260: apostrophe, resumed subject, theme -----------------------------------

bool RegleApostropheApresVerbe646(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return !dependant->ATraitSyntaxique(53) && c->VerifieComplementDuVerbe(tete, dependant, true);
}

bool RegleRepriseSujetParPronom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  // The apostrophe (relation 258) must already be attached to the verb: the pronoun is compared
  // with it, so this rule can succeed only after one of relation 258 has.
  SArbre* a = tete->DonneDependant(258);
  if (!a || !EstCategorieDansGroupe(a->DonneCategorie(), 641)) return false;
  if (a->DonnePersonne() != dependant->DonnePersonne()) return false;
  // Genders need only share a bit, while numbers must be equal: gender 3 against 1 agrees, number
  // 3 against 1 does not. Person 4 with an apostrophe of gender 2 is accepted without either
  // agreement; the equality of persons above still applies.
  return ((a->DonneGenreLex() & dependant->DonneGenreLex()) && a->DonneNombreLex() == dependant->DonneNombreLex()) ||
         (dependant->DonnePersonne() == 4 && a->DonneGenreLex() == 2);
}

bool RegleApostropheAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->EstPronomComplementAdmis(dependant) || !c->VerifieRepriseDuSujet(tete, dependant, true)) return false;
  // Done only for an accepted pair: when the apostrophe has trait 7 and the verb trait 8, trait 7
  // is blocked.
  if (dependant->ATraitSyntaxique(7) && tete->ATraitSyntaxique(8)) c->BloqueTrait(7);
  return true;
}

bool RegleApostropheAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // These refusals come before RegleRelativeApposee, which then gives the final answer.
  // RegleApostropheCoordonneeAvantParticipe repeats them after its coordination check, so a change
  // here usually concerns both.
  if ((c->marquesCoocs[0] & 0x40) || !tete->EstPronomComplementAdmis(dependant) || dependant->DonneDependantGauche(283))
    return false;
  return RegleRelativeApposee(c, tete, dependant);
}

// A coordinated apostrophe («Paul et toi, venez»): a coordination of pronouns and groups.
bool RegleApostropheCoordonneeApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieCoordinationDePronoms(dependant, true) && c->VerifieComplementDuVerbe(tete, dependant, true);
}

// Unlike RegleApostropheAvantVerbe, this neither asks EstPronomComplementAdmis nor blocks trait 7;
// the coordination check takes the place of the first.
bool RegleApostropheCoordonneeAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieCoordinationDePronoms(dependant, true) && c->VerifieRepriseDuSujet(tete, dependant, true);
}

bool RegleApostropheCoordonneeAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->VerifieCoordinationDePronoms(dependant, true) || (c->marquesCoocs[0] & 0x40) ||
      !tete->EstPronomComplementAdmis(dependant) || dependant->DonneDependantGauche(283))
    return false;
  return RegleRelativeApposee(c, tete, dependant);
}

bool RegleThemeAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The theme must be a light group: a dependant attached by a relation other than 31 or 45
  // refuses it.
  if (!EstVerbeSuiviDeComplement(tete) || !dependant->DependantsTousParmiCodes(true, {31, 45})) return false;
  // The apostrophe reading of the pair takes precedence.
  if (tete->EstPronomComplementAdmis(dependant) && c->VerifieRepriseDuSujet(tete, dependant, false)) return false;
  SArbre* sujet = tete->DonneDependantGauche(295);
  SArbre* g71 = tete->DonneDependantGauche(71);
  // The verb must already have its subject on the left, since the theme stands beside the subject
  // and does not replace it. Rules that attach the subject therefore have to succeed first.
  if (!sujet || !dependant->EstDebutOuApresSeparateur(true)) return false;
  if (dependant->EstEnonceIndependant(c)) return true;
  // With a category 119 subject, contact is enough: the theme ends where the subject begins, or
  // where a category 41 left dependant of relation 71 begins. Without contact, trait 20 of the
  // theme decides.
  if (sujet->DonneCategorie() == 119) {
    if (dependant->DonneFin() == sujet->DonneDebut()) return true;
    if (g71 && g71->DonneCategorie() == 41 && dependant->DonneFin() == g71->DonneDebut()) return true;
  }
  return dependant->ATraitSyntaxique(20);
}

// ---- Relation 261: correlatives and comparisons ----------------------------------------------

bool RegleCorrelativeApresTel(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2. (The comparative without correlative is not refused yet.)
  if (EstMotDuNoeud(tete, 241)) {
    if (dependant->ATrait(1290) || tete->EstDebutOuApresSeparateur(true)) return false;
    // This adds to the weighting at the end: a masculine singular head with an indicative clause
    // can go through MultipliePoids(96) twice.
    if (tete->DonneGenreLex() == 1 && tete->DonneNombreLex() == 1) c->MultipliePoids(96);
  }
  // 3.
  if ((tete->DonneCategorie() == 51 && tete->ATraitValeur128(2481) && tete->FinitAvecSonMot(false)) ||
      (tete->DonneCategorie() == 208 && (c->marquesCoocs[0] & 0x11a)))
    return false;
  // 4-6.
  const std::uint8_t mode = ModeDuVerbeConjugue(dependant);
  if (mode == 2) {
    // Heuristic of ours: the subjunctive clause right after an adjective of necessity or feeling is its own
    // complement («il est important que tu viennes», «je suis content qu'il parte»), not a consequence. Its
    // verb as typed only: one proposed for another («que le magasin est fermé» read «ait fermé») stays below.
    SArbre* verbe = DonneNoeudVerbeConjugue(dependant);
    // The conditions only spare the weight. For «il est important que tu viennes», with the
    // adjective in the list and ending the head and the verb of origin 0, the weight stays whole;
    // if one condition fails it is halved, and the pair is accepted all the same.
    if (!(ACategorieDeMot(tete, 51) && EstDansListe(tete->mot, kListeAdjectifsDuSubjonctif) &&
          tete->FinitAvecSonMot(false) && verbe && verbe->mot && verbe->mot->DonneOrigine() == 0))
      c->DivisePoidsParDeux();
    return true;
  }
  SArbre* g20 = tete->DonneDependantGauche(20);
  // The bit test lets modes 1 and 4 through (4 & 5 = 4) at full weight. Mode 0, a clause without
  // conjugated verb, gives 0 and takes the weighting below.
  if ((EstMotDuNoeud(g20, 431) || EstMotDuNoeud(g20, 420)) && (mode & 5)) return true;
  c->MultipliePoids(96);
  return true;
}

bool RegleCorrelativeApresAdverbe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // A correlative caller still waiting further right refuses the pair first; only then must the
  // adverb itself have trait 17 or 18.
  if (tete->ATrait(1344) || tete->DonneDependantDroite(6) || RefusesCorrelativesUsuelles(tete, dependant)) return false;
  return tete->ATraitSyntaxique(17) || tete->ATraitSyntaxique(18);
}

bool RegleCorrelativeApresGroupe611(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // RefusesCorrelativesUsuelles is not used, because a waiting word of trait 18 on the right does
  // not refuse the pair here. The call must come from a left dependant of relation 235.
  if (dependant->ATraitSyntaxique(16) || dependant->ATraitSyntaxique(53) ||
      tete->ChercheDansDependantsDroite(EstTrait17SansDependant261, true) ||
      tete->ChercheDansDependantsDroite(EstAdverbeComparatifSeul, true) || !tete->DonneDependantGauche(235))
    return false;
  return !dependant->ATraitSyntaxique(23);
}

bool RegleCorrelativeApresGroupe584(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Heads of group 611 are left to RegleCorrelativeApresGroupe611, so that one pair is not
  // accepted through both tests.
  return !EstCategorieDansGroupe(tete->DonneCategorie(), 611) && RegleCorrelativeApresGroupe611(c, tete, dependant);
}

bool RegleCorrelativeApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (RefusesCorrelativesUsuelles(tete, dependant) || !(tete->ATraitSyntaxique(17) || tete->ATraitSyntaxique(18)))
    return false;
  // 2-3.
  const bool facon = tete->EstMotFaconEtDeterminantTrait1066MemeNombreEtDependantGauche151EtAutres();
  // The doubt applies to a noun of trait 2481 not yet completed by relation 92 or 94. A dependant
  // 203 in the clause lifts it unless relation 26 is there too, and so does the «façon»
  // construction.
  if (tete->ATraitValeur128(2481) && !tete->DonneDependantDroite(92) && !tete->DonneDependantDroite(94) &&
      (!dependant->DonneDependant(203) || dependant->DonneDependant(26)) && !facon) {
    if (ModeDuVerbeConjugue(dependant) == 2)
      c->DivisePoidsParDeux();
    else
      c->MultipliePoids(96);
  }
  SArbre* g151 = tete->DonneDependantGauche(151);
  // Independent of the weighting above, so both can apply to one noun.
  if ((EstMotDuNoeud(g151, 32) || EstMotDuNoeud(g151, 146)) && !facon) c->MultipliePoids(102);
  // 4-6.
  if (tete->DonneCategorie() != 45) return true;
  // The word looked for stands before the whole group: the search starts from dependant 151 when
  // there is one, otherwise from the noun. Starting from the noun would find that dependant
  // itself.
  SArbre* x = g151 ? g151 : tete;
  if (x->TrouveMotPrecedent(
          [](Mot* m) { return EstCategDeterminant53(m) || m->DonneCategorie() == 62 || m->EstMotFixe(507); }))
    return false;
  if (EstMotDuNoeud(x, 32) && x->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5)) return false;
  // The answer is that of the propagation: if trait 80 cannot be propagated to the head, the pair
  // is refused.
  return PropageTrait(c, 80, tete);
}

bool RegleCorrelativeApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (dependant->ATraitSyntaxique(16) || dependant->ATraitSyntaxique(53)) return false;
  if (dependant->DonneCategorie() == 468) {
    SArbre* g103 = dependant->DonneDependantGauche(103);
    if (g103 && g103->DonneDependant(143)) return false;
  }
  // Traits 16 and 53 are already ruled out here, so only the three searches on the right of the
  // verb can still refuse.
  if (RefusesCorrelativesUsuelles(tete, dependant)) return false;
  // 2.
  if (!tete->ATraitSyntaxique(18) && (c->marquesCoocs[0] & 0x11a))
    c->MultipliePoids(ModeDuVerbeConjugue(dependant) == 2 ? 89 : 108);
  // 3.
  if (tete->ATraitSyntaxique(17) || tete->ATraitSyntaxique(18)) return true;
  // A verb with neither trait passes only with one of the two low rule flags, verbal traits 16 and
  // two successful propagations. Trait 71 is tried only if trait 68 went through.
  return (c->drapeauxRegles & 0x3) && tete->DonneTraitsVerbaux() == 16 && PropageTrait(c, 68, tete) &&
         PropageTrait(c, 71, tete);
}

bool RegleCorrelativeProposition463(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if ((EstMotDuNoeud(tete, 241) && !tete->EstSansDependantPropre(false)) ||
      (tete->DonneCategorie() == 51 && tete->DonneDependantDroite(25)) ||
      (tete->DonneCategorie() == 35 && (tete->ATrait(1344) || tete->DonneDependantDroite(6))))
    return false;
  // A trait 18 head is accepted at once unless another such word still waits on its right. In that
  // case it can still pass below through trait 17.
  if (tete->ATraitSyntaxique(18) && !tete->ChercheDansDependantsDroite(EstTrait18SansDependant261, true)) return true;
  // The trait 17 route is narrower: a category 151 head and a clause that ends the sentence.
  if (!tete->ATraitSyntaxique(17) || tete->DonneCategorie() != 151 || !dependant->TermineLaPhrase(c)) return false;
  c->MultipliePoids(108);
  return true;
}

bool RegleComparaisonReference(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  // (The refused references of a comparison are not recognised yet.)
  return !dependant->ATraitSyntaxique(53) && dependant->EstSansMarquesAppariees();
}

bool RegleComparaisonApresPlusMoins(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* g20 = tete->DonneDependantGauche(20);
  // Two independent routes: one of three words attached on the left by relation 20, or the head
  // itself being word 181 or 145.
  if (!(EstMotDuNoeud(g20, 262) || EstMotDuNoeud(g20, 382) || EstMotDuNoeud(g20, 296)) && !EstMotDuNoeud(tete, 181) &&
      !EstMotDuNoeud(tete, 145))
    return false;
  return dependant->EstSansMarquesAppariees() && !dependant->EstVerbe();
}

bool RegleCorrelativeParticipe(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  return dependant->DonneCategorie() != 323;
}

bool RegleCorrelativeQueInseree(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (RefuseCorrelativeDeFois(c, tete, dependant)) return false;
  // 2.
  if (tete->EstVerbe()) {
    // Compares the verb's start with the end of the dependant's word. A verb starting at 2 against
    // a word ending at 5 takes the ordinary verb check; one starting at 6 comes after it and takes
    // the stricter branch for a clause placed in front. A dependant without a word is measured by
    // its node.
    if (tete->mot && tete->mot->DonneDebut() < (dependant->mot ? dependant->mot->DonneFin() : dependant->DonneFin())) {
      if (!VerifiePaireAvecVerbe(c, tete, dependant)) return false;
      SArbre* d297 = tete->DonneDependant(297);
      SArbre* sujet = tete->DonneDependant(295);
      if ((EstMotDuNoeud(tete, 1806) || EstMotDuNoeud(tete, 1631)) && ACategorieDeMot(d297, 146) &&
          (tete->ATraitSyntaxique(8) || tete->ATraitSyntaxique(7)) && EstMotDuNoeud(sujet, 1408) &&
          EstMotDuNoeud(dependant->DonneDependantGauche(233), 382))
        return false;
    } else {
      // A clause placed before the verb must stand by itself, begin the sentence, or follow a
      // conjunction of one of the listed categories that itself begins the sentence.
      if (!dependant->EstEnonceIndependantVariante(c) && !EstEnDebutDePhrase(dependant)) {
        Mot* conj = dependant->TrouveMotPrecedent([](Mot* m) {
          const typCateg k = m->DonneCategorie();
          return (k == 157 || k == 164 || k == 165 || k == 166 || k == 167 || k == 172) && m->EstEnDebutDePhrase(false);
        });
        if (!conj) return false;
      }
      // When the introducer test fails, a relative «qui» just before the clause still saves the
      // pair if the verb has one of the three low mode bits; verbal traits 16 do not (16 & 7 = 0).
      if (!RegleIntroducteurDeProposition(c, tete, dependant) &&
          !(dependant->TrouveMotPrecedent(EstCategPronomRelatifQui) && (tete->DonneTraitsVerbaux() & 7)))
        return false;
    }
  }
  // 3-5.
  if (!tete->ATraitSyntaxique(17)) return true;
  const std::uint16_t cat = tete->DonneCategorie();
  // Only heads with trait 17 get this far; the others were accepted just above.
  if (cat == 510 || EstCategorieDansGroupe(cat, 631) || cat == 35) return false;
  if (cat == 151 && tete->DonneDependant(65)) {
    // An absent dependant 234 is accepted; one that is present must be word 405.
    SArbre* g234 = dependant->DonneDependantGauche(234);
    if (g234 && !EstMotDuNoeud(g234, 405)) return false;
  }
  return true;
}

bool RegleCorrelativeAvoir(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // (The weighting of «il a tant …» is not made yet.)
  return c->VerifiePaireGenerale(tete, dependant, false);
}

bool RegleCorrelativeFormeComposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return tete->EstFormeComposee() && VerifiePaireAvecVerbe(c, tete, dependant);
}

bool RegleQueCorrelatifVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant) || tete->ChercheDansDependantsDroite(EstAdverbeComparatifSeul, true))
    return false;
  // Trait 17 settles the answer inside this block: such a verb never reaches the route by flags
  // below.
  if (tete->ATraitSyntaxique(17)) {
    if (tete->ChercheDansDependantsDroite(EstTrait17SansDependant261, true)) return false;
    return !EstMotDuNoeud(tete, 1773) || tete->ACoocDrapeauSecond(2);
  }
  // The propagation stands last in the condition so that it is tried only when the rule flag and
  // the verbal traits allow it.
  if ((c->drapeauxRegles & 0x1) && tete->DonneTraitsVerbaux() == 16 && PropageTrait(c, 67, tete)) {
    c->MultipliePoids(108);
    return true;
  }
  return false;
}

bool RegleCorrelativeFormeComposeeQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return tete->EstFormeComposee() && RegleQueCorrelatifVerbe(c, tete, dependant);
}

// ---- Relation 265: the comparative «que» ---------------------------------------------------

bool RegleQueCorrelatifComparatif(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // 1.
  if (RefuseElementCorrelatif(tete)) return false;
  // 2.
  if (SArbre* r285 = tete->DonneDependantDroite(285);
      r285 && !r285->ATraitSyntaxique(20) && !r285->ATraitSyntaxique(21) && dependant->DonneDebut() == r285->DonneFin())
    return false;
  // The category picks the route. Groups 611 and 584 and category 373 look for relation 235, while
  // other heads rely on traits 17 and 18. Category 35 with a left dependant 20 does not enter by
  // group 584.
  const std::uint16_t cat = tete->DonneCategorie();
  const bool t17 = tete->ATraitSyntaxique(17), t18 = tete->ATraitSyntaxique(18);
  bool appelant = false;
  // 3.
  if (EstCategorieDansGroupe(cat, 611) ||
      (EstCategorieDansGroupe(cat, 584) && !(cat == 35 && tete->DonneDependantGauche(20))) || cat == 373) {
    appelant = tete->DonneDependantGauche(235) != nullptr;
  } else {
    // 4.
    if (t17 && !t18) return !tete->ChercheDansDependantsDroite(EstTrait17SansDependant261, true);
    if (!t18) return false;
    SArbre* g20 = tete->DonneDependantGauche(20);
    // A trait 18 head without a left dependant 20 is answered here, without step 5: only category
    // 510 with a determiner of trait 994 passes, and the word after «que» must be of category 119
    // or word 1497.
    if (!g20) {
      SArbre* det = tete->DonneDependant(122);
      return cat == 510 && det && det->ATrait(994) &&
             dependant->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 119 || m->EstMotFixe(1497); });
    }
    if (!EstMotDuNoeud(g20, 420) || !EstCategorieDansGroupe(cat, 631)) return false;
    appelant = true;
  }
  // 5.
  if (!appelant) return false;
  // The search on the right matters only if the head has trait 17 itself; the other heads are
  // accepted here.
  return !t17 || !tete->ChercheDansDependantsDroite(EstTrait17SansDependant261, true);
}

bool RegleQueCorrelatifGroupe584(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Removes heads that would enter the comparative test by group 611 or category 35, and leaves
  // the rest of the decision to it.
  if (EstCategorieDansGroupe(tete->DonneCategorie(), 611) || tete->DonneCategorie() == 35) return false;
  return RegleQueCorrelatifComparatif(c, tete, dependant);
}

bool RegleQueApresParticipe(ContexteAnalyse*, SArbre* tete, SArbre*) { return tete->FinitAvecSonMot(false); }

// ---- Relations 262, 264, 267 to 269 ---------------------------------------------------------

bool RegleInterruptionPonctuation(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!dependant->ATrait(1234)) return false;
  // The position decides which heads are possible: inside the sentence everything but categories
  // 180 and 184, at its end only category 48.
  if (!dependant->TermineLaPhrase(c)) {
    if (tete->DonneCategorie() == 180 || tete->DonneCategorie() == 184) return false;
  } else if (tete->DonneCategorie() != 48) {
    return false;
  }
  if (c->EvalueVerbeEtSujet(tete, false, true)) {
    c->categorieResultat = 341;
    return true;
  }
  // A head that does not pass as a verb with its subject must be a word without any link; it then
  // keeps its own category, where a clause takes 341.
  if (tete->nbLiens) return false;
  c->categorieResultat = tete->DonneCategorie();
  return true;
}

namespace {

// The unused pointer is there for the callback form of AAutreLectureMemeEtendue, which is given
// nullptr as its data.
bool EstNomPropre1415Autre(Mot* m, void*) { return EstCategNomPropre68EtTrait1415(m); }

// A place name that is no name of trait 1415, nor may be read as one.
bool EstLieuDeQuartier(ContexteAnalyse* c, SArbre* n) {
  return c->VerifieNomDeLieu(n, true) && !n->ATrait(1415) &&
         !n->AAutreLectureMemeEtendue(EstNomPropre1415Autre, nullptr);
}

}  // namespace

// A district and its town, both place names.
bool RegleQuartierNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return EstLieuDeQuartier(c, tete) && EstLieuDeQuartier(c, dependant);
}

bool RegleApproximationNombre(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // Zero and one are both refused, one by EstNombreDifferentDeUn and zero by its value; 30 passes.
  // A number already modified through relation 255 or 283, or completed on its right, takes no
  // second approximation.
  return EstNombreDifferentDeUn(tete) && !ACategorieDeMot(tete, 70) && DonneValeurNumerale(tete) != 0 &&
         !tete->DonneDependantGauche(255) && !tete->DonneDependantGauche(283) && !AComplementADroite(tete, false);
}

// «que» for a relative pronoun after a verb that awaits one (syntactic trait 19).
bool RegleRelativeQueFautive(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(57) || !tete->ATraitSyntaxique(19) ||
      !c->VerifieRelativeQueAvecOption(tete, dependant))
    return false;
  // The verb has received what it was waiting for, so trait 19 is listed for removal; otherwise it
  // would still seem to await a relative. This is done only after acceptance.
  c->traitsAEnlever.Mets(MasqueTrait(19), true);
  return true;
}

bool RegleQueIntroduitProposition(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ArbreEstPronomIndefiniTrait1445(tete) || ACategorieDeMot(tete, 71)) return false;
  // Category 151 needs verbal traits 16 and a completeness check, category 423 the check alone.
  // Other heads are accepted without it.
  if (tete->DonneCategorie() == 151)
    return tete->DonneTraitsVerbaux() == 16 && VerifieCompletudeNoeud(c, tete, dependant);
  if (tete->DonneCategorie() == 423) return VerifieCompletudeNoeud(c, tete, dependant);
  return true;
}

bool RegleRestrictionNeQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-3.
  if (tete->poids < 64 || tete->TesteNoyauDroit(EstNoeudTelMasculinSingulier)) return false;
  // Only weighs: a head with trait 7 that could also call a correlative remains possible as a
  // restriction.
  if (tete->ATraitSyntaxique(7) && (tete->ATraitSyntaxique(17) || tete->ATraitSyntaxique(18))) c->MultipliePoids(89);
  // Everything below concerns verbs, so another head is accepted here with its weight changed.
  if (!tete->EstVerbe()) {
    c->MultipliePoids(102);
    return true;
  }
  // 4.
  auto pour = [](SArbre* d) {
    // Two shapes are recognised: category 435 introduced by a bare word 1466, and category 337
    // whose introducer 613 holds a bare word 480 through relation 170. Finding either on the right
    // of the verb refuses the pair.
    if (d->DonneCategorie() == 435) {
      SArbre* i = d->DonneDependantGauche(244);
      return EstMotDuNoeud(i, 1466) && i->FinitAvecSonMot(false);
    }
    if (d->DonneCategorie() != 337) return false;
    SArbre* i = d->DonneDependantGauche(102);
    SArbre* que = i && EstMotDuNoeud(i, 613) ? i->DonneDependantDroite(170) : nullptr;
    return EstMotDuNoeud(que, 480) && que->FinitAvecSonMot(false);
  };
  if (tete->ChercheDependantDroiteSelon(pour, false) || !VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  // A dependant 203 on the left of a verb further right belongs to that verb and refuses the pair,
  // whereas one attached to the head accepts it further down.
  if (tete->ChercheDependantDroiteSelon([](SArbre* d) { return d->EstVerbe() && d->DonneDependantGauche(203); }, false))
    return false;
  // 5. (Searched among the dependants of the head.)
  if (tete->ChercheDependantDroiteSelon(EstProprieteEtDependantGauche203SaufProprieteNiDependant26, false))
    c->MultipliePoids(89);
  // 6-10.
  const std::uint8_t mode = tete->DonneTraitsVerbaux();
  // Must precede the next line, which accepts every verb with verbal traits 16: one that opens the
  // sentence with neither trait 7 nor 8 is refused first.
  if (CommenceLaPhrase(tete) && mode == 16 && !tete->ATraitSyntaxique(7) && !tete->ATraitSyntaxique(8)) return false;
  if (mode == 16 || mode == 8 || tete->DonneDependant(203)) return true;
  // What remains are verbs without dependant 203. They need the co-occurrence flag or verbal
  // traits 32.
  if (!tete->ACoocDrapeauSecond(1) && mode != 32) return false;
  if (tete->EstSujetOnSuivi(false)) return true;
  if (!tete->DonneDependantGauche(295)) return false;
  // The last resort has the lowest factor of this test. A verb of mode 1 with the flag, an
  // attached subject and no dependant 203 ends here: accepted, but behind readings that have one.
  c->MultipliePoids(51);
  return true;
}

bool RegleRestrictionParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->TrouveMotPrecedent(EstMotTelMasculinSingulier)) return false;
  // Left dependants outside relations 53, 54 and 63 do not refuse the participle; they only change
  // its weight.
  if (!tete->DependantsGaucheTousParmiCodes(false, {53, 54, 63})) c->MultipliePoids(102);
  return true;
}

bool RegleInterrogationQuEstCeQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The position affects only the weight; whether the pair is accepted rests on inflection info
  // 1511 of the head alone.
  if (!dependant->TermineLaPhrase(c)) c->MultipliePoids(102);
  return AInfo(tete, 1511);
}
