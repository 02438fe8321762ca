/*
 * Decides whether a dependent node may attach to a head node, for relations such as verb
 * complements, emphasised subjects, adverbs before adjectives, repetitions, reprises of an object
 * or subject, and appositions. A test answers true or false, and many also scale the current
 * weight through the context, which they share with the rest of the analysis. They look up
 * dependents the head already carries by relation number (81, 84, 295, 50 and others), so those
 * must be attached before a test that relies on them runs. Weight changes are made as the checks
 * proceed, so a test can alter the weight and still answer false.
 */
#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_pronoms_listes.h"
#include "analyse/controles_reprises.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_introducteurs.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"

namespace {

// Accepts null, so the result of a dependent lookup can be passed straight in and an absent
// dependent counts as outside the group.
bool EstDuGroupe632(SArbre* n) { return n && EstCategorieDansGroupe(n->DonneCategorie(), 632); }

// True when nothing extends the node to the right of its own word. A node without a word gives
// false, but the node itself must not be null.
bool FinitAvecLeMotDeTete(SArbre* n) { return n->mot && n->DonneFin() == n->mot->DonneFin(); }

// A dependent of category 258 must be an independent statement.
bool Est258Independant(ContexteAnalyse* c, SArbre* n) {
  return n->DonneCategorie() != 258 || n->EstEnonceIndependant(c);
}

}  // namespace

// ---- Relations 272-275: complements of the verb, of a group 286, a subject put forward ------------

bool RegleComplement622DuVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t cd = dependant->DonneCategorie();
  // This refusal comes before the acceptance by verb flag just below, so a dependent of category
  // 488 or 492 is turned away here even if it carries that flag.
  if ((cd == 488 || cd == 492) && tete->TesteNoyauDroit([](SArbre* n) { return EstMotDuNoeud(n, MotFixeTelAdj); }))
    return false;
  if (dependant->EstVerbeDrapeau25Mode2()) return true;
  SArbre* sujet = tete->DonneDependantGauche(295);
  // Heuristic of ours: the pronoun «tout» (133) takes a «qui» clause detached past its verb at the end of the
  // sentence («Tout est bien qui finit bien.»); the clause's verb agrees with it, or gets the agreement alarm.
  if (sujet && sujet->DonneCategorie() == 133 && cd == 454 && dependant->TermineLaPhrase(c)) {
    // Returning here bypasses the group 632 and relative clause checks that follow, which the
    // other subjects must pass.
    c->MultipliePoids(96);
    return true;
  }
  // The group test is first because it is false for a null subject, which keeps null from reaching
  // the relative clause check.
  if (!EstDuGroupe632(sujet) || !c->VerifieRelativeDuSujet(sujet, dependant) || !dependant->TermineLaPhrase(c))
    return false;
  // A dependent with paired marks is accepted in any category and at unchanged weight. Without
  // them, the switch admits five categories, at weight 96, and refuses the rest.
  if (!dependant->EstSansMarquesAppariees()) return true;
  switch (cd) {
    case 454:
    case 480:
    case 483:
    case 488:
    case 492:
      c->MultipliePoids(96);
      return true;
    default:
      return false;
  }
}

namespace {

// Filter for the search by relation: it finds an «en» that hangs on the verb by anything other
// than relation 177.
bool EstEnHorsRelation177(SArbre* n, std::uint16_t relation) {
  return ArbreEstCategPronomPersonnelEn(n) && relation != 177;
}

}  // namespace

bool RegleComplement722DuVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t cd = dependant->DonneCategorie();
  if (!VerifiePaireAvecVerbe(c, tete, dependant) || !VerifieCompletudeNoeud(c, dependant, nullptr)) return false;
  if (dependant->EstCEstAvecSujetCe(false) || tete->SontEtreAuParticipe(dependant) ||
      (cd == 492 && EstMotDuNoeud(dependant, MotFixeFaireV)))
    return false;
  if (cd == 486 || cd == 487) c->MultipliePoids(96);
  // A compound form whose object has category 131 is accepted here, before «en» is required.
  // Moving this below the next check would lose those cases when the verb has no «en».
  if (tete->EstFormeComposee()) {
    if (SArbre* objet = tete->DonneDependant(81); objet && objet->DonneCategorie() == 131) return true;
  }
  if (!tete->ADependantSelon(ArbreEstCategPronomPersonnelEn, false)) {
    // Without «en» the complement needs the infinitive of a segment marked by
    // the second disambiguation pass; the parser keeps no such mark.
    return false;
  }
  // The reference element is the first one found among relations 81, 297 and 50, in that order.
  // With none of them the rule fails, since the position test below needs its end.
  SArbre* x = tete->DonneDependant(81);
  if (!x) x = tete->DonneDependant(297);
  if (!x) x = tete->DonneDependant(50);
  if (!x) return false;
  if (cd == 481 && dependant->EstSansMarquesAppariees()) return false;
  // A cooccurrence mark only halves the weight here, and the remaining checks can still refuse the
  // pair.
  if (c->marquesCoocs[0]) c->DivisePoidsParDeux();
  // A reference element of category 146, or a verb with nothing to its right, is accepted at once
  // and skips both the position test and the weight of 102.
  if (x->DonneCategorie() == 146 || FinitAvecLeMotDeTete(tete)) return true;
  // The dependent may not start exactly where the reference element ends: if that element ends at
  // 7, a start at 7 is refused and a start at 8 goes on to the next check.
  if (dependant->DonneDebut() == x->DonneFin()) return false;
  if (tete->TrouveDependantAvecRelation(EstEnHorsRelation177, false)) {
    // The object is looked up again, this time on the right alone, because the reference element
    // may be a left object or come from relation 297 or 50.
    SArbre* objet = tete->DonneDependantDroite(81);
    if (!objet || !objet->EstDeterminationAdmise(273)) return false;
  }
  c->MultipliePoids(102);
  return true;
}

bool RegleComplementDeGroupe286(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->DonneCategorie() == 492 && EstMotDuNoeud(dependant, MotFixeFaireV)) return false;
  // Besides a complete dependent, the head must already have a right dependent of relation 27.
  return tete->DonneDependantDroite(27) && VerifieCompletudeNoeud(c, dependant, nullptr);
}

namespace {

bool EstConjonction167(SArbre* n) { return ACategorieDeMot(n, 167); }

}  // namespace

bool RegleMiseEnReliefDuSujet(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* d50 = tete->DonneDependantDroite(50);
  // Heuristic of ours: the interrogative pronoun before «est-ce», or the spoken
  // «c'est», is the focus of a question («Qui est-ce qui a laissé la lumière
  // allumée ?», «Qui c'est qui a gagné ?»).
  if (!d50) {
    SArbre* g = tete->DonneDependantGauche(50);
    // The two alternatives cover the two word orders: in «Qui est-ce qui» the subject stands to
    // the right of the verb, in «Qui c'est qui» it stands to the left and must have category 122.
    if (ACategorieDeMot(g, 127) && CommenceLaPhrase(g) &&
        (tete->DonneDependantDroite(295) || ACategorieDeMot(tete->DonneDependantGauche(295), 122)))
      d50 = g;
  }
  if (!d50 || !tete->EstPresentatifCEst(d50, false) || tete->DonneDependantDroite(11) || !d50->EstPronomOuGroupe632())
    return false;
  // From here on the pair is accepted; a descendant of category 167 under a head with syntactic
  // trait 8 changes the weight and nothing else.
  if (dependant->ADescendantSelon(EstConjonction167, false) && tete->ATraitSyntaxique(8)) c->MultipliePoids(108);
  return true;
}

// ---- Relation 276: an adverb or a pronoun before an adjective group -----------------------------------

// The first refusal also holds the adverb that cannot modify the adjective
// (its other readings, its right side).
bool RegleAdverbeModifieAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseAdverbeDAdjectif(tete, dependant)) return false;
  const std::uint16_t ct = tete->DonneCategorie();
  if (ct == 51) {
    if (!c->EvalueModificateurDeTrait1003(tete, dependant)) return false;
    // Heuristic of ours: «Comme promise, je…» is the participle of «comme
    // promis», even agreed by mistake, rather than the adjective «promis».
    if (EstMotDuNoeud(dependant, MotFixeCommeAdv) && tete->AAutreLectureMemeEtendue(EstParticipeDeCommeDire, nullptr))
      c->DivisePoidsParDeux();
    // A head of category 51 must stand apart with its adverb. In «Comme promise, je…» the adverb
    // opens the sentence and the adjective precedes a comma, so this test passes, though the
    // weight may have been halved above.
    return ArbreEstDebutOuApresVirgule(dependant) && ArbreEstFinOuAvantVirgule(c, tete);
  }
  // A head of category 208 needs both the trait on the adverb and a left dependent of relation 25.
  // Head categories other than 51 and 208 are accepted once the first refusal is passed.
  if (ct == 208) return dependant->ATrait(1035) && tete->DonneDependantGauche(25);
  return true;
}

bool ReglePronomModifieGroupe631(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->ATrait(1446)) return false;
  // The dependent must be bare, except that one of category 334 may keep dependents as long as
  // they are all of relation 31.
  if (!dependant->EstSansDependantPropre(false) &&
      !(dependant->DonneCategorie() == 334 && dependant->DependantsTousParmiCodes(false, {31})))
    return false;
  return ArbreEstDebutOuApresVirgule(dependant) && ArbreEstFinOuAvantVirgule(c, tete) &&
         !c->RefuseAdjectifIncomplet(dependant, tete);
}

// ---- Relation 277: a repeated interjection or verb («ouï, ouï») ----------------------------------------

namespace {

bool EstOuirRepete(SArbre* n) {
  // Verbal traits are tested as a bit, so other bits may be set beside 8, whereas tense, person
  // and number must match exactly.
  return !n->EstFormeComposee() && EstMotDuNoeud(n, MotFixeOuir) && (n->DonneTraitsVerbaux() & 8) &&
         n->DonneTempsCompose() == 1 && n->DonnePersonne() == 2 && n->DonneNombreLex() == 2;
}

}  // namespace

bool RegleRepetitionInterjection(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Both nodes must qualify in the same way: a node with the trait paired with a form of the verb
  // is refused.
  if (!(tete->ATrait(1098) && dependant->ATrait(1098)) && !(EstOuirRepete(tete) && EstOuirRepete(dependant)))
    return false;
  // The head may already carry dependents of relation 277, so a third or fourth repetition can
  // join the same head. The dependent may have none but relation 321.
  return tete->mot && dependant->mot && tete->mot->AMemeSens(dependant->mot) &&
         tete->DependantsTousParmiCodes(false, {277}) && dependant->DependantsTousParmiCodes(false, {321});
}

// ---- Relation 278: a reprise of the direct object ------------------------------------------------------

bool RegleReprisePronomCOD(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  SArbre* objet = tete->DonneDependant(81);
  // A plural object is enough by itself. With a singular object, an unsuitable one or none, the
  // answer is that of the trait propagation on the last line.
  if (objet && (EstDuGroupe632(objet) || ArbreEstPronomComplement(objet, 81)) && ArbreEstPluriel(objet)) return true;
  return PropageTrait(c, 81, tete);
}

bool RegleReprisePronom124COD(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  SArbre* objet = tete->DonneDependant(81);
  if (!objet) return false;
  if (c->VerifiePronomReflechi(objet, tete)) return true;
  // When the reflexive check fails, a coordination can still take up an object of category 148,
  // provided its number is exactly 2.
  return dependant->EstCoordination() && ACategorieDeMot(objet, 148) && objet->DonneNombreLex() == 2;
}

bool RegleRepriseCoordonneeCOD(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->VerifieCoordinationDePronoms(dependant, true) || !VerifiePaireAvecVerbe(c, tete, dependant)) return false;
  SArbre* objet = tete->DonneDependantGauche(81);
  if (!objet || objet->DonneCategorie() != 148) return false;
  // The group must be closed on its right by a comma or the end of the sentence, and the last line
  // asks for a comma on its left. In «Je les ai vus, lui et elle.» the comma before «lui» and the
  // final stop meet both demands.
  if (!dependant->NoyauDroitEstVirgule() && !ArbreEstMotSuivantCategVirgule(dependant) &&
      !dependant->TermineLaPhrase(c))
    return false;
  return ArbreEstMotPrecedentCategVirgule(dependant) || dependant->NoyauGaucheEstVirgule();
}

bool RegleRepriseNombreCOD(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->EstNombreAvecDeterminantPlurielEtComplement(dependant) || !VerifiePaireAvecVerbe(c, tete, dependant) ||
      !c->EstComplementRepris148(dependant, tete))
    return false;
  // Agreement changes the weight but not the answer, because all the refusals are already behind.
  if (c->EvalueSujetEtModifieurAccordes(tete, dependant, nullptr)) c->MultipliePoids(108);
  return true;
}

bool RegleRepriseAvantVerbeCOD(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstVerbeSuiviDeComplement(tete) || !c->EstGroupeAdmis(dependant) || !Est258Independant(c, dependant))
    return false;
  SArbre* objet = tete->DonneDependant(81);
  if (!objet || !(EstDuGroupe632(objet) || objet->DonneCategorie() == 148)) return false;
  // The two weight changes are independent and can add up: a verb with a subject halves the
  // weight, and a noun-like object then applies 96.
  if (c->EvalueSujetDuVerbe(tete)) c->DivisePoidsParDeux();
  if (dependant->DonneCategorie() != 258 && EstDuGroupe632(objet)) c->MultipliePoids(96);
  return true;
}

bool RegleRepriseAvantParticipeCOD(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!FinitAvecLeMotDeTete(tete) || !c->EstGroupeAdmis(dependant) || !Est258Independant(c, dependant)) return false;
  // The result of the propagation is ignored, so its failure does not refuse the pair, unlike in
  // RegleReprisePronomCOD where it can decide the answer.
  PropageTrait(c, 63, tete);
  return true;
}

bool RegleRepriseIndefiniAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A cooccurrence mark refuses the pair outright here, where RegleComplement722DuVerbe merely
  // halves the weight.
  return !c->marquesCoocs[0] && dependant->DonneNombreLex() == 1 && !dependant->EstMasculinSingulierApres() &&
         dependant->DependantsTousParmiCodes(false, {255}) && dependant->EstImmediatementAvant(tete, false) &&
         tete->mot && !tete->mot->EstOrigineEntre1Et5(false);
}

// ---- Relations 279 and 280: reprises of the indirect object and of the reflexive pronoun ---------------

bool RegleReprisePronomCOI(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  SArbre* d84 = tete->DonneDependant(84);
  return d84 && c->VerifiePronomReflechi(d84, tete);
}

bool RegleRepriseGroupeCOI(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* d84 = tete->DonneDependant(84);
  if (dependant->ATraitSyntaxique(53) || !d84) return false;
  // The three ways to accept are tried in turn, and failing one does not refuse the pair. The last
  // is the only one that demands a plural 108 as indirect object.
  if (ACategorieDeMot(dependant, 112) && c->AdmetReprisePronom112(dependant, d84, tete)) return true;
  if (ACategorieDeMot(dependant, 109) && EstReprisePronom108(dependant, d84)) return true;
  return (c->VerifiePronomDistributif(dependant) ||
          dependant->EstDependantGauche257EtDependantGauche122EtTrait1066EtAutres()) &&
         EstPronom108Pluriel(d84);
}

bool RegleReprisePronomReflechi(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  SArbre* d287 = tete->DonneDependant(287);
  // The number is tested as a bit: 1 fails, while 2 and 3 pass. Replacing this with an equality to
  // 2 would drop the value 3.
  return d287 && (d287->DonneNombreLex() & 2) && PropageTrait(c, 2, tete);
}

// ---- Relation 281: the subject taken up after the verb, the particle «tu» -------------------------------

bool RegleTuParticuleInterrogative(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The preceding word of category 206 is required for «il» as well as for «tu». After that «il»
  // is accepted at once, while «tu» must pass its own check and takes weight 76.
  if (!dependant->TrouveMotPrecedent(EstCategAuxiliaire206)) return false;
  if (EstMotDuNoeud(dependant, MotFixeIl)) return true;
  if (!EstMotDuNoeud(dependant, MotFixeTu) || !c->VerifieParticuleTu(dependant, tete, nullptr, false)) return false;
  c->MultipliePoids(76);
  return true;
}

bool RegleRepriseSujetApresVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  bool fige = false, interne = false, cooc = false;
  SArbre* sujet = tete->DonneDependantGaucheEtTroisIndicateurs(295, &fige, &interne, &cooc);
  // Without a subject on the left, the single case let through is «tu» with «falloir», and it
  // skips the checks on form and agreement below.
  if (!sujet) return EstMotDuNoeud(dependant, MotFixeTu) && EstMotDuNoeud(tete, MotFixeFalloir);
  if (!FinitAvecLeMotDeTete(tete) || !VerifiePaireAvecVerbe(c, tete, dependant) || tete->DonneAuxiliaire())
    return false;
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  // Bit 1 or 4 in the modes is enough. Otherwise the value must be exactly 2, with composed tense
  // 2 or one of the two named verbs: 6 passes through bit 4, 2 needs the extra condition, and 8 or
  // 10 fails.
  if (!(modes & 5) && (modes != 2 || !(tete->DonneTempsCompose() == 2 || EstMotDuNoeud(tete, MotFixePouvoir) ||
                                       EstMotDuNoeud(tete, MotFixeEtreV))))
    return false;
  return c->VerifieAccordAttribut(sujet, dependant, tete, interne);
}

// ---- Relations 282 and 310: a reprise of the subject ------------------------------------------------------

bool RegleRepriseSujetNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifiePaireAvecVerbe(c, tete, dependant) || !c->EstGroupeAdmis(dependant) ||
      !dependant->EstSansVerbeTrait2Apres124(tete))
    return false;
  const std::uint16_t cd = dependant->DonneCategorie();
  if (cd == 510 || cd == 513) {
    if (dependant->EstDetermine() && !dependant->DonneDependantGauche(257)) c->DivisePoidsParDeux();
    // Refuses a dependent of category 71 whose sole dependents are a left 257 and a left 122 when
    // a date noun follows, unless the head has trait 2420.
    if (!tete->ATrait(2420) && ACategorieDeMot(dependant, 71) && dependant->DonneDependantGauche(257) &&
        dependant->DonneDependantGauche(122) && dependant->DependantsTousParmiCodes(false, {257, 122}) &&
        dependant->TrouveMotSuivant(EstNomCommunDate))
      return false;
  }
  if (!tete->EstVerbe()) return true;
  bool fige = false, interne = false;
  // A subject after the verb takes priority: its check settles the answer and a subject on the
  // left is not consulted.
  if (SArbre* inverse = tete->DonneDependantApresVerbeEtIndicateurs(295, &fige, &interne))
    return c->VerifieSujetPronomPersonnel(inverse, tete);
  if (SArbre* sujet = tete->DonneDependantGauche(295)) return c->EstNoeudAdmisCommeDependant(sujet, tete);
  // With no subject on either side, mode bit 8 requires a plural conjugated verb; if no conjugated
  // verb is found the pair is refused.
  if (!(tete->DonneTraitsVerbaux() & 8)) return true;
  SArbre* conjugue = DonneNoeudVerbeConjugue(tete);
  return conjugue && ArbreEstPluriel(conjugue);
}

bool RegleRepriseSujetAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstVerbeSuiviDeComplement(tete) || !c->EstGroupeAdmis(dependant) ||
      !dependant->EstSansVerbeTrait2Apres124(tete) || !dependant->EstEnonceIndependant(c))
    return false;
  if (SArbre* sujet = tete->DonneDependantGauche(295)) return c->EstNoeudAdmisCommeDependant(sujet, tete);
  SArbre* conjugue = DonneNoeudVerbeConjugue(tete);
  // Here a missing conjugated verb does not refuse the pair, unlike in RegleRepriseSujetNominal;
  // it gets the same weight as a verb that is neither plural nor followed.
  if (!conjugue || !conjugue->EstVerbePlurielOuSuivi()) c->MultipliePoids(102);
  return true;
}

bool RegleRepriseSujetAvantParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return FinitAvecLeMotDeTete(tete) && c->EstGroupeAdmis(dependant) && Est258Independant(c, dependant);
}

// ---- Relations 283-285: a degree adverb, a complement of a noun, a reinforcing apposition --------------

namespace {

bool EstNomCommun(Mot* m) { return m->EstCategorie(45); }

}  // namespace

// «tel que» (the pronoun «tel» with «que») right after a noun is that noun's
// epithet with its comparison (relations 150, 302, 304), which carries its
// agreement («des villes telles que Paris»): it restricts no group there.
bool RegleAdverbeDeDegreRestrictif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACategorieDeMot(dependant, 131) && dependant->TrouveMotPrecedent(EstNomCommun)) return false;
  return c->EstModifiableParAdverbe(tete, dependant, true);
}

bool RegleComplementDeNom284(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // This test accepts whatever it is given and acts through the weight alone. Both changes can
  // apply to the same pair.
  if (ArbreATrait3466OuMembres(dependant) || dependant->EstNoeud269Complete()) c->MultipliePoids(115);
  SArbre* noyau = tete->DonneNoyauDroit();
  if (noyau && noyau->DonneCategorie() == 151 && noyau->ATrait(2658)) c->MultipliePoids(96);
  return true;
}

namespace {

// A group 500 is introduced by its adverb 21 («ainsi que le café», «pas
// celle-là»); one whose adverb follows its head word («partis … hier») is
// no apposition.
bool EstIntroduitApres(SArbre* n) {
  SArbre* introducteur = n->DonneDependant(21);
  // An adverb that starts at or beyond the end of the head word counts as following it: with a
  // word ending at 10, a start at 10 gives true and a start at 4 gives false.
  return n->DonneCategorie() == 500 && introducteur && n->mot && introducteur->DonneDebut() >= n->mot->DonneFin();
}

}  // namespace

bool RegleAppositionRenforcee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseElementRenforce(tete, dependant) || EstIntroduitApres(dependant)) return false;
  const bool pluriel = ArbreEstPluriel(tete);
  // A plural head leaves the weight alone here. Any other head takes 108 if it has the trait or
  // the inflection code, and 96 if not.
  if (!pluriel) c->MultipliePoids(tete->ATrait(1421) || tete->AInfoFlexion(CalculeCodeCompose(581, 1454)) ? 108 : 96);
  const std::uint16_t cd = dependant->DonneCategorie();
  // The exemption for a head with inflection 1862 covers the two inflection cases but not category
  // 290, which is halved whatever the head is.
  if (((dependant->AInfoFlexion(1664) || dependant->AInfoFlexion(1862)) && !tete->AInfoFlexion(1862)) || cd == 290)
    c->DivisePoidsParDeux();
  if (SArbre* pas = dependant->DonneDependantGauche(21); pas && EstMotDuNoeud(pas, MotFixePasAdvNeg) && pluriel)
    if (EstMotDuNoeud(pas->DonneDependantGauche(25), MotFixeNonAdv)) c->MultipliePoids(96);
  const bool independant = dependant->EstEnonceIndependant(c);
  // Independence decides between 108 and 51 for this category, which the block below leaves out,
  // so the weight is not changed a second time there.
  if (cd == 259 && ACategorieDeMot(dependant, 109) && !tete->AInfoFlexion(1645))
    c->MultipliePoids(independant ? 108 : 51);
  // A dependent that is not independent escapes this block if the head opens the sentence and the
  // dependent closes it. Otherwise certain determiners and category 290 are refused: a 290 in
  // mid-sentence is first halved above, then rejected here.
  if (!independant && cd != 259 && cd != 383 && (!CommenceLaPhrase(tete) || !dependant->TermineLaPhrase(c))) {
    SArbre* determinant = dependant->DonneDependantGauche(122);
    // Zero stands for a missing determiner, so a group without one matches neither code and can be
    // refused here only through category 290.
    const std::uint16_t cdet = determinant ? determinant->DonneCategorie() : 0;
    if (cdet == 254 || cdet == 253 || (determinant && ArbreEstDeterminantTrait1064EtNombre(determinant, 2)) ||
        cd == 290)
      return false;
    c->MultipliePoids(108);
  }
  // This last veto applies to all pairs that got this far, including those whose weight was raised
  // or lowered above.
  return !c->EstConstructionFermer(tete, dependant);
}
