/*
 * Accepts or refuses a proposed link between a head node and a dependent node, for symbols,
 * dashes, «tel que», detached epithets, inserted elements, «tous» reprises and a few small
 * relations. The tests read the categories, traits, positions and existing dependents of the two
 * SArbre nodes and answer with a bool, where false refuses the link. What an accepted link should
 * carry goes through ContexteAnalyse: a changed weight, a result category in categorieResultat, or
 * a propagated trait. No state is kept here between calls, so tests work together only through the
 * tree and the context. Cheap refusals mostly come first, and many helpers take a Mot so that they
 * can serve as predicates for the searches among neighbouring words.
 */
#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/coocs_partages.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_regionalismes_divers.h"

// ---- Symbols, dashes and «tel que» ----------------------------------------------------------

namespace {

// Categories of the symbols that may stand apart from the text.
bool EstCategorieSymboleMarquee(typCateg c) {
  // Tested on the category of the word as well as on that of a node. A category added here
  // therefore also changes the parenthesis test and the test for a following symbol in
  // RegleSymboleTypographique.
  return c == 190 || c == 191 || c == 192 || c == 193 || c == 195 || c == 197 || c == 204;
}
bool EstSymboleMarque(Mot* m) { return EstCategorieSymboleMarquee(m->DonneCategorie()); }
bool EstCopyright(Mot* m) { return m->EstMotFixe(854); }
// The punctuation signs a symbol may touch and still stand apart.
bool EstSigneApresSymbole(Mot* m) {
  return m->EstCategorie(180) || m->EstCategorie(184) || m->EstCategorie(185) || m->EstCategorie(179);
}

// A group set off after the verb: its right dependent 304 has trait 1290.
bool EstGroupeDetache(SArbre* n) {
  // The relation may be absent, so the null test has to stay in front of the trait test.
  SArbre* r304 = n->DonneDependantDroite(304);
  return r304 && r304->ATrait(1290);
}

}  // namespace

// Works in two halves split by position: a symbol after its head is settled in step 4, and steps 5
// and 6 see only symbols that are not after it. The node category cs and the word category cms are
// kept apart because a node can carry category 691 from an earlier link while its word still has
// category 192.
bool RegleSymboleTypographique(ContexteAnalyse* c, SArbre* tete, SArbre* symbole) {
  Mot* ms = symbole->mot;
  Mot* mt = tete->mot;
  if (!ms || !mt) return false;
  const typCateg cs = symbole->DonneCategorie(), cms = ms->DonneCategorie();
  // 1-2.
  if ((!symbole->EstSansDependantPropre(false) && cs != 691) || tete->nbLiens != 0) return false;
  // Category 197 is wide, so its dashes and word 1535 are taken out here; RegleTiretAffixe is the
  // test that handles dashes.
  if (cs == 197 && (ms->EstMotFixe(1535) || ArbreEstTiretOuSymboleTiret(symbole))) return false;
  // A symbol typed without blanks between two words belongs to them
  // («arch/configs», «/usr/lib»): it stands apart only with a blank beside it,
  // or with a punctuation sign after it, which is no word («il coûte 25€.»).
  // Heuristic of ours: a degree sign glued to a number is the number's own
  // («25°C», «un angle de 90°»), whatever follows it.
  const bool degreDeNombre = ms->DonneChaine().Vue() == u"\u00B0" &&
                             symbole->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 69; });
  // DonneDrapeauxMorpho30 is read as the gap after a word: the symbol's own value covers its right
  // side, the previous word's value its left side. The refusal needs both to be 0 and no
  // punctuation sign to follow. In «arch/configs» the slash has neither gap nor sign, so it is
  // refused; in «25€.» the full stop after the sign lifts the refusal.
  if (cs == 197 && ms->DonneDrapeauxMorpho30() == 0 && !degreDeNombre &&
      !symbole->TrouveMotSuivant(EstSigneApresSymbole) &&
      symbole->TrouveMotPrecedent([](Mot* m) { return m->DonneDrapeauxMorpho30() == 0; }))
    return false;
  // Compares node starts, not word positions, so dependents already attached to the left of the
  // head count in its extent.
  const bool avant = symbole->DonneDebut() < tete->DonneDebut();
  // 3. A symbol inside a pair of parentheses belongs to what they frame.
  if (EstCategorieSymboleMarquee(cms) && mt->DonneCategorie() == 179) {
    // Both directions are needed because the head may be either parenthesis. An opening head
    // before the symbol is refused when a closing one follows the symbol, and a closing head after
    // it is refused when an opening one precedes.
    if (tete->DonneDebut() < symbole->DonneDebut() && mt->EstSigneOuvrant()) {
      if (symbole->TrouveMotSuivant(EstParentheseFermante)) return false;
    } else if (avant && !mt->EstSigneOuvrant() && symbole->TrouveMotPrecedent(EstParentheseOuvrante)) {
      // Without this branch, «(€)» would be refused from the opening side and still be linked from
      // the closing side.
      return false;
    }
  }
  // 4. After its head. A symbol that the dictionary reads with its head as
  // one word («n°», «nº») is that word's own, not a sign of the head alone.
  if (!avant) {
    // Looks for one reading that covers head and symbol together. With a head at 10 to 11 and a
    // symbol at 11 to 12, a dictionary reading from 10 to 12 refuses the link. The start is
    // checked by the predicate because the search itself is given the end.
    const int debutTete = mt->DonneDebut();
    if (mt->TrouveLectureFinissantA(debutTete, ms->DonneFin(),
                                    [debutTete](Mot* m) { return m->DonneDebut() == debutTete; }, false))
      return false;
    // Word 854 followed by a symbol of category 192 gives a node of category 691. Step 5 accepts
    // that category before a head of category 100, and the first test of this function lets it
    // keep its dependents.
    if (cms == 192 && mt->EstMotFixe(854)) {
      c->categorieResultat = 691;
      return true;
    }
    // In a run of marked symbols, one that has no link yet and is followed by another is refused;
    // one with a link, or without such a follower, is accepted.
    return !(symbole->nbLiens == 0 && symbole->TrouveMotSuivant(EstSymboleMarque));
  }
  // 5. «© 2024».
  if ((cms == 192 || cs == 691) && tete->DonneCategorie() == 100) {
    // A bare symbol 192 just after word 854 is refused here, so that the pair is first joined as
    // 691 in step 4. The joined node then comes back with cs equal to 691, passes this line and
    // yields 690.
    if (cs == 192 && symbole->TrouveMotPrecedent(EstCopyright)) return false;
    c->categorieResultat = 690;
    return true;
  }
  // 6.
  return cms == 691 || cms == 193 || CommenceLaPhrase(symbole);
}

// A dash must touch its head on whichever side it stands. The two position tests are mirror
// images: the gap flag is read on the word that comes first, the dash when it precedes the head,
// the head's word when it precedes the dash. Neither node may have links yet.
bool RegleTiretAffixe(ContexteAnalyse*, SArbre* tete, SArbre* tiret) {
  if (!ArbreEstTiretOuSymboleTiret(tiret) || !tete->mot || !tiret->mot) return false;
  if (tete->DonneDebut() >= tiret->mot->DonneFin() && tiret->mot->DonneDrapeauxMorpho30() != 0) return false;
  if (tiret->DonneDebut() >= tete->mot->DonneFin() && tete->mot->DonneDrapeauxMorpho30() != 0) return false;
  return tete->nbLiens == 0 && tiret->nbLiens == 0;
}

bool RegleTelQue(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // The node must end where its own word ends, so a head that already has something attached on
  // its right is refused.
  return EstMotDuNoeud(tete, 241) && tete->DonneFin() == tete->mot->DonneFin();
}

// With an object 81, the object's order relative to the attribute decides, the subject 295 being
// passed along and possibly null. Without an object, only a head of category 208 goes on to the
// pair check.
bool RegleAttributLogiqueDuVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* attribut) {
  if (!attribut->ATrait(3506) || tete->ACoocDrapeauPrincipal(0x200) || !tete->ATrait(2681)) return false;
  if (SArbre* objet = tete->DonneDependant(81)) {
    if (c->VerifieElementDeDroite(tete, attribut, objet, tete->DonneDependant(295))) return false;
  } else if (tete->DonneCategorie() != 208) {
    return false;
  }
  return VerifiePaireAvecVerbe(c, tete, attribut);
}

// Refusals come first and weights last, so steps 2 and 3 never leave a changed weight behind. The
// colon of step 1 is settled on its own and skips everything below: it must close the segment, and
// the head must not open the sentence.
bool RegleComplementDeTelQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1. «tel que :» closing the segment.
  if (dependant->DonneCategorie() == 185)
    return dependant->TermineLaPhrase(c) && !CommenceLaPhrase(tete) && c->FinitParDeuxPoints();
  // 2-3.
  if (!dependant->EstSansMarquesAppariees() || EstMotDuNoeud(dependant, 1385) || EstMotDuNoeud(dependant, 1233) ||
      dependant->DonneDependantGauche(317))
    return false;
  // A number other than one is refused only when it already has one of the dependents 255, 283 or
  // 49; a bare number goes on and has its weight divided by four in step 4.
  if (EstNombreDifferentDeUn(dependant) && (dependant->DonneDependantGauche(255) ||
                                            dependant->DonneDependantGauche(283) || dependant->DonneDependantDroite(49)))
    return false;
  const typCateg cd = dependant->DonneCategorie();
  if (cd == 455 || cd == 493 || EstNomPropreAvecTrait1218(dependant) || ArbreEstPronomIndefiniTrait1445(dependant) ||
      dependant->EstSuiviDUnMotAdmis(false))
    return false;
  // 4.
  if (ACategorieDeMot(dependant, 129))
    c->MultipliePoids(102);
  else if (cd == 69 || cd == 71 || ACategorieDeMot(dependant, 124))
    c->DivisePoidsParQuatre();
  // The two weight cases exclude each other, and a dependent in neither of them is accepted with
  // its weight unchanged.
  return true;
}

// The weight is changed only for a participle with neither trait 1290 nor a trait accepted by
// ArbreATraitParmi1272. Either one is enough to keep the weight as it was.
bool RegleParticipeApresTelQue(ContexteAnalyse* c, SArbre*, SArbre* participe) {
  if (EstMotDuNoeud(participe, 1837)) return false;
  if (!participe->ATrait(1290) && !ArbreATraitParmi1272(participe)) c->MultipliePoids(108);
  return participe->EstSansMarquesAppariees();
}

// The position of the head matters only when it begins the sentence. The infinitive must then end
// the sentence, and if it has trait 1290 it must also have its right dependent 81. A head further
// inside the sentence is accepted as soon as the first line passes.
bool RegleInfinitifApresTelQue(ContexteAnalyse* c, SArbre* tete, SArbre* infinitif) {
  if (infinitif->DonneTraitsVerbaux() != 16 || !VerifieCompletudeNoeud(c, infinitif, nullptr)) return false;
  return !(CommenceLaPhrase(tete) &&
           (!infinitif->TermineLaPhrase(c) || (infinitif->ATrait(1290) && !infinitif->DonneDependantDroite(81))));
}

// ---- Conformity, detached epithets, logical attributes ---------------------------------------

bool RegleConformiteApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Category 366 must first pass EvalueComplement91; the other categories skip that call. The verb
  // pair check then applies to all of them.
  const typCateg cd = dependant->DonneCategorie();
  if ((cd == 366 && !c->EvalueComplement91(dependant)) || !VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  if (dependant->EstEnonceIndependant(c) || EstGroupeDetache(dependant)) return true;
  // A dependent that is neither independent nor detached gets through only with category 367, and
  // then at a changed weight. The same dependent, once independent, is accepted above without any
  // change.
  if (cd != 367) return false;
  c->MultipliePoids(96);
  return true;
}

bool RegleConformiteAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueComplement91(dependant) && c->VerifiePaireSelonOrdre(tete, dependant);
}

bool RegleEpitheteDetachee(ContexteAnalyse* c, SArbre* tete, SArbre* epithete) {
  if (tete->RefuseEpithete306(epithete)) return false;
  // Word 925 is a doubtful head: it needs a masculine singular determiner before it, and even then
  // its weight is divided by four. Other heads are accepted unweighted once RefuseEpithete306 lets
  // them through.
  if (EstMotDuNoeud(tete, 925)) {
    if (!tete->TrouveMotPrecedent(EstDeterminantTrait1066MasculinSingulier)) return false;
    c->DivisePoidsParQuatre();
  }
  return true;
}

namespace {

// A detached epithet of a verb weighed by the verb's subject.
void PondereSelonSujet(ContexteAnalyse* c, SArbre* verbe) {
  SArbre* sujet = verbe->DonneDependant(295);
  if (!sujet) return;
  if (sujet->DonnePersonne() != 4) {
    c->DivisePoidsParQuatre();
  } else if (!ACategorieDeMot(sujet, 45) && !ACategorieDeMot(sujet, 113)) {
    c->MultipliePoids(108);
  }
}

}  // namespace

// The refusals precede the weights. The two weight changes add up: an epithet that is not
// independent gets the factor 102 and then whatever PondereSelonSujet applies for the subject.
bool RegleEpitheteDetacheeApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* epithete) {
  if (!VerifiePaireAvecVerbe(c, tete, epithete) || EstGroupeDetache(epithete) || tete->ATraitSyntaxique(4))
    return false;
  if (!epithete->EstEnonceIndependant(c)) c->MultipliePoids(102);
  PondereSelonSujet(c, tete);
  return true;
}

// Builds on the test for an epithet before the verb and narrows it by refusing detached groups.
// The subject is weighed last, so a refusal decided here does not add that change.
bool RegleEpitheteDetacheeDuVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* epithete) {
  if (!RegleEpitheteDetacheeAvantVerbe(c, tete, epithete) || EstGroupeDetache(epithete)) return false;
  PondereSelonSujet(c, tete);
  return true;
}

bool RegleAttributLogiqueDePronom(ContexteAnalyse* c, SArbre* tete, SArbre* attribut) {
  // 1.
  if (tete->RefuseTelAttribut(attribut) || ArbreEstPronomIndefiniTrait1445(tete) || tete->EstSuiviDUnMotAdmis(false) ||
      (tete->DonneCategorie() == 109 && tete->DonneDependantDroite(213)))
    return false;
  // 2-3.
  if (SArbre* r43 = tete->DonneDependantDroite(43); r43 && r43->DonneCategorie() == 513) c->DivisePoidsParQuatre();
  const typCateg ct = tete->DonneCategorie();
  if (ct == 69 || ct == 71 || ct == 119 || ct == 124) c->DivisePoidsParDeux();
  return true;
}

// ---- Inserted elements -----------------------------------------------------------------------

bool RegleIntercalationResultat(ContexteAnalyse* c, SArbre* tete, SArbre* signe) {
  // Accepts only signs that do not open a pair; opening signs belong to RegleIntercalationOuverte
  // and RegleIntercalationFermee.
  if (!signe->mot || signe->mot->EstSigneOuvrant() || !tete->AdmetGroupeEntreSignes(signe)) return false;
  switch (tete->DonneCategorie()) {
    case 537: c->categorieResultat = 264; break;
    case 538: c->categorieResultat = 265; break;
    case 539: c->categorieResultat = 266; break;
    // Unlike its neighbours, category 542 has two outcomes: a head whose type is already in group
    // 621 keeps that type, any other becomes 267. Heads outside the switch leave categorieResultat
    // as they found it.
    case 542: c->categorieResultat = EstCategorieDansGroupe(tete->type, 621) ? tete->type : 267; break;
    case 543: c->categorieResultat = 268; break;
    default: break;
  }
  return true;
}

// Needs an opening sign that EstTiretApparie accepts as paired. RegleIntercalationFermee also
// wants an opening sign but asks for an end of passage after the head instead.
bool RegleIntercalationOuverte(ContexteAnalyse* c, SArbre* tete, SArbre* signe) {
  return signe->mot && signe->mot->EstSigneOuvrant() && !RefuseTiretIntercale(c, tete, signe) &&
         EstTiretApparie(c, tete, signe);
}

namespace {

// A right dependent 56 of category 268 whose passage is still open (no right
// dependent 308), on the node or any of its right dependents.
bool AIncisOuvert(SArbre* n) {
  // The node itself is tested before its dependents are searched. The absence of 308 is what marks
  // the passage as open, so a passage that has received its 308 no longer blocks a new one.
  if (SArbre* r56 = n->DonneDependantDroite(56);
      r56 && r56->DonneCategorie() == 268 && !r56->DonneDependantDroite(308))
    return true;
  return n->ChercheDansDependantsDroite(
      [](SArbre* d) {
        SArbre* r56 = d->DonneDependantDroite(56);
        return r56 && r56->DonneCategorie() == 268 && !r56->DonneDependantDroite(308);
      },
      false);
}

bool EstSigneDeFinDIncise(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 180 || c == 187 || c == 185 || m->EstMotFixe(1535);
}

}  // namespace

// The passage has to be over where the head ends: at the end of the sentence, at the end of the
// segment, or before one of the signs of EstSigneDeFinDIncise. A head that still holds an open
// passage is refused, so passages do not pile up unclosed.
bool RegleIntercalationFermee(ContexteAnalyse* c, SArbre* tete, SArbre* signe) {
  if (RefuseTiretIntercale(c, tete, signe)) return false;
  if (!signe->mot || !signe->mot->EstSigneOuvrant() || AIncisOuvert(tete)) return false;
  return EstEnFinDePhrase(tete, c) || tete->FinitLeSegment() || tete->TrouveMotSuivant(EstSigneDeFinDIncise);
}

// ---- «tous» taking up a pronoun or the subject ------------------------------------------------

namespace {

// What every «tous» reprise refuses first: an indefinite pronoun 133 that is
// no coordination of kind 4 (unless `avec133` is false), a masculine
// singular after a masculine singular determiner.
bool RefuseReprise(SArbre* tous, bool avec133) {
  // Passing false for avec133 removes only this first refusal; the masculine singular test below
  // still runs.
  if (avec133 && tous->DonneCategorie() == 133 && !tous->EstCoordinationEtCoordinationGenre4()) return true;
  return tous->EstMasculinSingulierApres();
}

}  // namespace

// This and the next reprise tests share one order: RefuseReprise, then the shape of the verb, then
// agreement with the pronoun or the subject. The «Apres» tests use EvalueVerbeComposeEtPluriel for
// the verb, the «Avant» tests EvalueVerbeAvecEnsemble.
bool RegleReprisePronomTousApres(ContexteAnalyse* c, SArbre* tete, SArbre* tous) {
  return !RefuseReprise(tous, true) && c->EvalueVerbeComposeEtPluriel(tete, tous) &&
         c->EvaluePronomObjetEtNombre(tete, tous);
}

bool RegleReprisePronomTousAvant(ContexteAnalyse* c, SArbre* tete, SArbre* tous) {
  return !RefuseReprise(tous, true) && c->EvalueVerbeAvecEnsemble(tete, tous) &&
         c->EvaluePronomObjetEtNombre(tete, tous);
}

// No agreement is evaluated here. The verdict is that of propagating trait 63 from the head, so
// the call is a condition as well as an effect and has to stay last.
bool RegleReprisePronomTousParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* tous) {
  return !RefuseReprise(tous, true) && tete->AdmetRepriseParticipe() && PropageTrait(c, 63, tete);
}

bool RegleRepriseSujetTousApres(ContexteAnalyse* c, SArbre* tete, SArbre* tous) {
  return !RefuseReprise(tous, true) && c->EvalueVerbeComposeEtPluriel(tete, tous) &&
         c->EvalueNombreSujetEtVerbe(tete, tous);
}

// Has one refusal more than the pronoun test of the same position: EstRepriseExclue, asked before
// the verb is evaluated.
bool RegleRepriseSujetTousAvant(ContexteAnalyse* c, SArbre* tete, SArbre* tous) {
  return !RefuseReprise(tous, true) && !tous->EstRepriseExclue() && c->EvalueVerbeAvecEnsemble(tete, tous) &&
         c->EvalueNombreSujetEtVerbe(tete, tous);
}

bool RegleRepriseSujetTousParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* tous) {
  return !RefuseReprise(tous, true) && tete->AdmetRepriseParticipe() && c->EvalueNombreVerbeSingulier(tete, tous);
}

// Only «tous» or «toutes» takes up the subject before a participle («Tous
// partis, ils dormaient»): «Certains dit que non» has a subject pronoun.
bool RegleRepriseSujetTousParticipe208(ContexteAnalyse* c, SArbre* tete, SArbre* tous) {
  // Category 133 is let through by the false argument, since EstDeterminantToutPluriel filters
  // more narrowly. The node must also open the text or follow a comma, as «Tous» does in «Tous
  // partis, ils dormaient».
  return !RefuseReprise(tous, false) && EstDeterminantToutPluriel(tous) && ArbreEstDebutOuApresVirgule(tous) &&
         c->EvalueNombreVerbeSingulier(tete, tous);
}

// ---- Indefinites, adverbs before a noun, «un seul», places ------------------------------------

bool RegleIndefiniAvantNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* determinant) {
  if (!c->VerifieDeterminantDeNomPropre(tete, determinant)) return false;
  // The word before the determiner picks the result category: 523 after a masculine singular
  // determiner with trait 1066, 68 otherwise. Only the second case looks at position and may
  // change the weight.
  if (Mot* avant = determinant->TrouveMotPrecedent(EstDeterminantTrait1066MasculinSingulier); avant) {
    c->categorieResultat = 523;
    return true;
  }
  if (!ArbreEstDebutOuApresVirgule(determinant)) c->MultipliePoids(108);
  c->categorieResultat = 68;
  return true;
}

// Checks a run of words from right to left: the head is word 957 with nothing attached after it,
// then the determiner of gender 2, then an article of the same gender, then a word accepted by
// EstCategPrepositionA. If no article is found, the null pointer ends the test as a refusal.
bool RegleIndefiniAvantFin(ContexteAnalyse*, SArbre* tete, SArbre* determinant) {
  if (!EstMotDuNoeud(tete, 957) || tete->DonneFin() != tete->mot->DonneFin() || determinant->DonneGenreLex() != 2)
    return false;
  Mot* article = determinant->TrouveMotPrecedent(EstCategDeterminant53EtTrait1066EtGenreEgal2);
  return article && article->TrouveMotAGauche(EstCategPrepositionA, false, false);
}

bool RegleToutSimultaneite(ContexteAnalyse* c, SArbre* tete, SArbre* tout) {
  // Position affects only the weight here; the refusals depend on what the two nodes already have
  // as dependents.
  if (!ArbreEstDebutOuApresVirgule(tout)) c->MultipliePoids(108);
  return tout->EstSansDependantPropre(false) && tete->EstSansMarquesAppariees() && !tete->DonneDependantGauche(235);
}

bool RegleIndefiniApresNombre(ContexteAnalyse*, SArbre* nombre, SArbre* pronom) {
  if (nombre->EstSuiviDUnMotAdmis(false) || !EstCardinalDifferentDeUn(nombre) || !nombre->EstSansDependantPropre(false))
    return false;
  const std::int64_t v = DonneValeurNumerale(nombre);
  // Both bounds are included: 2 and 9 pass, 1 and 10 do not. The number must be bare, and the
  // pronoun must not yet have its 255 or 56.
  return v >= 2 && v <= 9 && !pronom->EstCoordinationEtCoordinationGenre4() && !pronom->DonneDependantGauche(255) &&
         !pronom->DonneDependantDroite(56) && !nombre->DonneDependantGauche(255) && !nombre->DonneDependantGauche(283);
}

namespace {

bool EstAvoirOuFaire(Mot* m) { return m->EstMotFixe(1569) || m->EstMotFixe(1679) || m->EstMotFixe(1790); }
bool EstAdverbeAvantAvoirOuFaire(Mot* m) {
  // Steps over one adverb-like word, so that EstAvoirOuFaire can be recognised two words before
  // the adverb under test.
  return (m->EstCategorie(35) || m->EstCategorie(36) || m->EstCategorie(21)) && m->TrouveMotAGauche(EstAvoirOuFaire, false, false);
}

}  // namespace

// Refusals on the words come first, then the weight for doubtful nouns, then contiguity. Steps 5
// and 6 can still refuse after the weight has changed.
bool RegleAdverbeAvantNom(ContexteAnalyse* c, SArbre* nom, SArbre* adverbe) {
  Mot* mn = nom->mot;
  Mot* ma = adverbe->mot;
  if (!mn || !ma) return false;
  // 1-3.
  if (mn->EstMotFixe(925) || nom->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotBienAdv(m); }, nullptr) ||
      nom->DonneDependant(199) || nom->EstNomAvecDependant215(false))
    return false;
  if (ma->EstMotFixe(420) && mn->EstMotFixe(1149)) return false;
  if (!adverbe->ATrait(1058)) return false;
  // 4. A noun that could be read as an adjective, a participle or an adverb.
  if (mn->AAutreLectureDeCategorie(51) || mn->AAutreLectureDeCategorie(208) ||
      nom->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr)) {
    // The predicate that accepts everything simply fetches the neighbouring word, which may be
    // null at the start of the text; a null neighbour takes the branch with factor 76.
    Mot* avant = adverbe->TrouveMotPrecedent([](Mot*) { return true; });
    if (avant && (EstAvoirOuFaire(avant) || EstAdverbeAvantAvoirOuFaire(avant))) {
      // After one of the three fixed words, the factor 108 is skipped when the noun also reads as
      // word 375, so the weight then stays as it is.
      if (!AAutreLectureMotFixe(mn, 375)) c->MultipliePoids(108);
    } else {
      c->MultipliePoids(76);
    }
  }
  // 5-6.
  if (!nom->EstSansDependantPropre(false)) return false;
  // Positions are half-open: an adverb word at 3 to 4 touches a noun word at 4 to 5. When the
  // adverb has something between its word and the noun, the next line applies: all its dependents
  // must have code 24 and the whole node must end where the noun starts.
  if (mn->DonneDebut() == ma->DonneFin()) return true;
  return adverbe->DependantsTousParmiCodes(true, {24}) && adverbe->DonneFin() == mn->DonneDebut();
}

// Differing genders do not refuse the link, they only change its weight. That change is skipped
// when either word is of category 69, the first being tested above and the second here.
bool RegleUniciteApresUn(ContexteAnalyse* c, SArbre* un, SArbre* dependant) {
  if (!un->EstUnSeul()) return false;
  if (un->DonneGenreLex() == dependant->DonneGenreLex() || ACategorieDeMot(un, 69)) return true;
  if (!ACategorieDeMot(dependant, 69)) c->MultipliePoids(108);
  return true;
}

bool RegleProvince(ContexteAnalyse* c, SArbre* tete, SArbre* province) {
  return c->VerifieAuxiliaireEtParticipe(tete, province, true);
}

bool RegleNomDeVille(ContexteAnalyse* c, SArbre* tete, SArbre* ville) {
  return c->EvalueVilleSansDeterminantRegional(tete, ville, true);
}

// ---- Numbers in a style of their own (relation 300) -------------------------------------------

bool RegleNombreEnStyle(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  Mot* md = dependant->mot;
  Mot* mt = tete->mot;
  if (!md || !mt) return false;
  // 1. The style that sets the number apart from its head word.
  unsigned style = 2;
  // Style 2 is tried first and settles the matter: if number and head both have it, the test
  // refuses without looking at style 3. Style 3 counts only for a number without style 2.
  if (md->AAttributStyle2()) {
    if (mt->AAttributStyle2()) return false;
  } else {
    if (!md->AAttributStyle3() || mt->AAttributStyle3()) return false;
    style = 3;
  }
  // 2.
  if (Mot* suivant = dependant->TrouveMotSuivant([](Mot*) { return true; }); suivant && suivant->AAttributStyle(style))
    return false;
  // 3.
  const typCateg c = md->DonneCategorie();
  // Words outside categories 69 and 70 must be a single character long, unless the node has trait
  // 4305.
  if (c != 69 && c != 70 && md->DonneChaineTexte().Longueur() != 1 && !dependant->ATrait(4305)) return false;
  // 4.
  return (tete->nbLiens == 0 && dependant->nbLiens == 0) ||
         (c == 69 && dependant->EstCoordination() && dependant->EstSansDependantPropre(false));
}
