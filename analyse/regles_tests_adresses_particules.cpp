/*
 * Accepts or refuses attachments for relations 218 to 233, from address details and paired signs
 * to verbal complements, elements after a colon or dots, and comparatives. A test receives a head
 * and a dependent, reads their words, traits and dependants, and answers yes or no. Some also
 * write to the context: the category of the resulting group, a change of weight or a blocked
 * trait. The tests keep no state of their own between calls and do not depend on being called in a
 * given order. The paired sign tests share helpers that tell an opening sign, look up its twin in
 * the sentence and map a sign to a result category.
 */
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_reprises.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_traits_regions_origines.h"
#include "plateforme/verbule/phrase.h"

// ---- Relation 218: the detail of an address («succursale», «case postale») -----------------------

bool RegleSuccursaleAdresse(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // These conditions bind both ways of acceptance below.
  if (dependant->DonneDependantDroite(134) || dependant->DonneDependantGauche(317) || !dependant->ATraitSyntaxique(21))
    return false;
  // Counts only for the first way, where the head is a numbered postal box and the dependent is
  // one of the two listed words.
  const bool detaille = dependant->DonneDependantDroite(40) || dependant->DonneDependantDroite(209);
  if (tete->EstBoitePostaleNumerotee() &&
      (EstMotDuNoeud(dependant, MotFixeSuccursale) || EstMotDuNoeud(dependant, MotFixeSucc)) && detaille)
    return true;
  // The second way drops the word list but asks more of the layout: the head opens the sentence
  // and has its own dependant 40 or 209, and the dependent closes the sentence. Only this way
  // changes the weight.
  if (!tete->ATrait(1185) || !EstEnDebutDePhrase(tete) || !tete->DebuteAvecSonMot(false) ||
      !(tete->DonneDependantDroite(40) || tete->DonneDependantDroite(209)) || !dependant->TermineLaPhrase(c))
    return false;
  c->MultipliePoids(108);
  return true;
}

// ---- Relation 219: «ou» closing a negation, «quoi», «presque», «peu» ------------------------------

bool RegleCoordinationOuFinale(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  // «pas» is left out when ArbreEstMotPasAdvNegEtDependantGauche25EtMotNonAdv recognises it with
  // «non» on its left, and «quoi» counts only at the end of the sentence. The result category is
  // written just before each acceptance, so a refusal leaves it as it was.
  if (EstMotDuNoeud(tete, MotFixeNonAdv) ||
      (EstMotDuNoeud(tete, MotFixePasAdvNeg) && !ArbreEstMotPasAdvNegEtDependantGauche25EtMotNonAdv(tete)) ||
      (EstMotDuNoeud(tete, MotFixeQuoiPronInterr) && tete->TermineLaPhrase(c))) {
    c->categorieResultat = 313;
    return true;
  }
  if (EstMotDuNoeud(tete, MotFixePresque)) {
    c->categorieResultat = 314;
    return true;
  }
  // Heads that are none of the words above need trait 3591, and get 693 as result.
  if (!tete->ATrait(3591)) return false;
  if (EstMotDuNoeud(tete, MotFixePeuAdv)) {
    SArbre* d25 = tete->DonneDependantGauche(25);
    // With a left modifier 25, «peu» needs that modifier to be «très», and relation 20 is not
    // looked at. Without one, a left dependant of relation 20 is required.
    if (d25 ? !EstMotDuNoeud(d25, MotFixeTres) : !tete->DonneDependantGauche(20)) return false;
  }
  c->categorieResultat = 693;
  return true;
}

// ---- Relation 220: complements of an adverb, an indefinite, a determined group, «sans» ----------

bool RegleComplementTrait1006(ContexteAnalyse*, SArbre* tete, SArbre*) { return tete->ATrait(1006); }

bool RegleComplementIndefini(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // The two traits are asked only of category 129; a head of any other category passes.
  return tete->DonneCategorie() != 129 || tete->ATrait(1418) || tete->ATrait(1090);
}

bool RegleComplementGroupeDetermine(ContexteAnalyse*, SArbre* tete, SArbre*) {
  if (tete->EstDependantGauche122EtTrait1418() || tete->EstDependantGauche122EtCondition() ||
      tete->DonneDependantGauche(257))
    return true;
  return EstMotDuNoeud(tete->DonneDependantGauche(122), MotFixeChaque);
}

bool RegleComplementSans(ContexteAnalyse*, SArbre* tete, SArbre*) {
  if (!EstMotDuNoeud(tete->DonneIntroducteur(), MotFixeSansPrep) || !ACategorieDeMot(tete, 45)) return false;
  SArbre* determinant = tete->DonneDependantGauche(122);
  // A group with no determiner passes, and one that has a determiner must satisfy the trait 1064
  // and number test.
  return !determinant || ArbreEstDeterminantTrait1064EtNombre(determinant, 1);
}

// ---- Relations 221 and 222: paired signs -----------------------------------------------------------

namespace {

// A node without a word answers false. The closing tests negate this answer, so they let such a
// node go on to their next condition.
bool EstSigneOuvrantDuNoeud(SArbre* n) { return n->mot && n->mot->EstSigneOuvrant(); }

// The result category of a sign that encloses the whole sentence element,
// by the sign's category; 0 for another sign.
std::uint16_t CategorieDeSigneEncadrant(std::uint16_t signe) {
  switch (signe) {
    case 177:
      return 266;
    case 178:
      return 264;
    case 179:
      return 267;
    case 189:
      return 265;
    default:
      return 0;
  }
}

// A 0 from CategorieDeSigneEncadrant leaves the result category already on the context unchanged.
void MetsCategorieSiSigne(ContexteAnalyse* c, std::uint16_t categorie) {
  if (categorie) c->categorieResultat = categorie;
}

// The node's start serves as a token index. In a sentence of 10 tokens, 9 is looked up and 10
// gives -1. The opening and closing tests both refuse on -1, so a missing sentence also ends in a
// refusal.
int TypeJumeau(ContexteAnalyse* c, SArbre* signe) {
  PhraseImpl* phrase = c->DonnePhrase();
  const int jeton = signe->DonneDebut();
  if (!phrase || jeton >= phrase->NbJetons()) return -1;
  return phrase->DonneTypeJumeau(jeton);
}

}  // namespace

bool RegleCrochetFermantAvantVerbe(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  return !EstSigneOuvrantDuNoeud(dependant) && dependant->TrouveMotSuivant(EstVerbeOuAuxiliaire206);
}

bool RegleCrochetOuvrantEnTete(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The dependent is the opening sign, so the closing bracket is looked for after the head;
  // together they enclose it.
  if (!CommenceLaPhrase(dependant) || !EstSigneOuvrantDuNoeud(dependant) || !tete->TrouveMotSuivant(EstCrochetFermant))
    return false;
  // The leftmost core must exist and carry a word before its capital letter is tested.
  SArbre* noyau = tete->DonneNoyauGauche();
  return noyau && noyau->mot && noyau->MotCommenceParMajuscule();
}

bool RegleSigneApparieFermant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstSigneOuvrantDuNoeud(dependant)) return false;
  const int type = TypeJumeau(c, dependant);
  if (type != 3) {
    // Besides type 3, only type 0 is accepted, and only for a head without links.
    if (type != 0 || tete->nbLiens) return false;
    // The condition groups as (information and sign 179) ? 84 : the head's category, so the head
    // keeps its category unless both parts hold.
    c->categorieResultat =
        tete->AInfoFlexionSauf(1674) && dependant->DonneCategorie() == 179 ? 84 : tete->DonneCategorie();
    return true;
  }
  // For type 3 the head must open the sentence; the result category then comes from the sign, and
  // a sign outside the table still accepts the pair.
  if (!EstEnDebutDePhrase(tete)) return false;
  MetsCategorieSiSigne(c, CategorieDeSigneEncadrant(dependant->DonneCategorie()));
  return true;
}

bool RegleSigneApparieOuvrant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstSigneOuvrantDuNoeud(dependant)) return false;
  const std::uint16_t ct = tete->DonneCategorie();
  if (EstCategorieDansGroupe(ct, 628) || (ct == 45 && tete->EstCoordination())) return false;
  const std::uint16_t cd = dependant->DonneCategorie();
  // A parenthesis is not attached to a head whose left core is a coordinating conjunction.
  if (cd == 179 && tete->TesteNoyauGauche(ArbreEstCategConjonctionDeCoordination157Ou164)) return false;
  const int type = TypeJumeau(c, dependant);
  if (type == 2) {
    // The sentence needs no new null test, because TypeJumeau would have returned -1 without one.
    // The twin must be the token right after the head: for a head ending at 7, the twin must be
    // token 7, so the pair encloses exactly this head.
    if (c->DonnePhrase()->DonneNoJetonJumeau(dependant->DonneDebut()) != tete->DonneFin()) return false;
    // These codes differ from those of CategorieDeSigneEncadrant: sign 177 gives 539 here but 266
    // in the type 0 and 4 branch. A sign outside the list keeps the current category and is still
    // accepted.
    switch (cd) {
      case 177:
        c->categorieResultat = 539;
        break;
      case 178:
        c->categorieResultat = 537;
        break;
      case 179:
        c->categorieResultat = 542;
        break;
      case 189:
        c->categorieResultat = 538;
        break;
      default:
        break;
    }
    return true;
  }
  // Sign 189 of type 0 is settled here either way and never reaches the end-of-sentence check,
  // which applies to the other signs of that type.
  if (type == 0 && cd == 189) {
    if (tete->nbLiens) return false;
    c->categorieResultat = ct;
    return true;
  }
  if (type != 0 && type != 4) return false;
  // Types 0 and 4 are accepted only when the head runs to the end of the sentence.
  if (!EstEnFinDePhrase(tete, c)) return false;
  MetsCategorieSiSigne(c, CategorieDeSigneEncadrant(cd));
  return true;
}

bool RegleSignesApparies(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->AdmetSignesApparies(dependant)) return false;
  // The first category that fits decides, so 179 wins over the others if the word answers to
  // several. With no match the pair is still accepted and the result category stays as it was.
  for (typCateg signe : {179, 178, 177, 189})
    if (ACategorieDeMot(dependant, signe)) {
      // Written directly, without MetsCategorieSiSigne, because the four signs of the loop all
      // have a non-zero entry in the table.
      c->categorieResultat = CategorieDeSigneEncadrant(signe);
      break;
    }
  return true;
}

// ---- Relations 223 and 224: particles ----------------------------------------------------------------

bool RegleParticuleAdverbiale(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return EstDeterminePluriel1068(tete, dependant);
}

bool RegleParticuleNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstMotDuNoeud(tete, MotFixeQuiDeDroit)) return false;
  if (dependant->mot && dependant->MotDrapeau25() && !dependant->MotATraitLexical20()) return false;
  const std::uint16_t ct = tete->DonneCategorie();
  // The weight is halved before the remaining checks, so it does not mean that the pair is
  // accepted.
  if (ct == 510 && !ACategorieDeMot(tete, 68) && !tete->DonneDependant(133)) c->DivisePoidsParDeux();
  // Outside category 68, a head whose word can also be read as category 45 is refused.
  if (ct != 68 && tete->mot && tete->mot->AAutreLectureDeCategorie(45)) return false;
  // For a dependent outside category 6, trait 1210 alone decides; the proper noun checks below
  // concern category 6 only.
  if (dependant->DonneCategorie() != 6) return dependant->ATrait(1210);
  if (!EstNomPropreComplementAdmis(tete, false)) return false;
  // A 510 head looks only at the word before the particle; other heads may also be confirmed by a
  // proper noun after it.
  if (ct == 510) return dependant->TrouveMotPrecedent(EstInfoFlexion1783SansTraitsMasqueA) != nullptr;
  return dependant->TrouveMotPrecedent(EstMotInfoFlexion1783OuNomPropreSansMasqueA) ||
         dependant->TrouveMotSuivant(EstNomPropreFiable);
}

// ---- Relation 225: verbal complements of a noun or a pronoun -------------------------------------------

bool RegleRelativeDeVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // RegleRelativeIntroduite makes the same call under the opposite condition, so a given dependent
  // can be taken by only one of the two.
  if (dependant->DonneRelative(true)) return false;
  return c->ChoisitCategorieComplementDeVerbe(tete, dependant, false);
}

bool RegleRelativeIntroduite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return dependant->DonneRelative(true) && c->ChoisitCategorieComplementDeVerbe(tete, dependant, false);
}

bool RegleComplementVerbalDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // An independent statement is refused only under a noun of category 45 or a head that passes the
  // 369 or «quoi» test; in all other cases VerifieAgentDuVerbe decides.
  if (dependant->EstEnonceIndependant(c) &&
      (tete->DonneCategorie() == 45 || ArbreEstCategNoeud369EtCategPronomRelatifQuoi(tete)))
    return false;
  return c->VerifieAgentDuVerbe(tete, dependant);
}

bool RegleComplementVerbalParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A probable participle or adjective must follow the dependent. «devoir», «maintenir», «être»
  // and verbs of trait 2658 are excluded even then.
  if (!dependant->TrouveMotSuivant(EstParticipePasseOuAdjectifProbableFort)) return false;
  if (EstMotDuNoeud(dependant, MotFixeDevoirV) || EstMotDuNoeud(dependant, MotFixeMaintenir) ||
      EstMotDuNoeud(dependant, MotFixeEtreV) || dependant->ATrait(2658))
    return false;
  return c->VerifieAgentDuVerbe(tete, dependant);
}

bool RegleCeluiQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The modes must equal 32 exactly. PenaliseTeteAmbigue and EvalueComplementsDroits come last in
  // the chain, so they run only once the pair is known to be «celui» with an unmarked verb that
  // VerifieVerbeAvecPronomDemonstratif has not claimed.
  return dependant->EstVerbe() && dependant->DonneTraitsVerbaux() == 32 &&
         !c->VerifieVerbeAvecPronomDemonstratif(dependant, tete, false, false) && EstMotDuNoeud(tete, MotFixeCelui) &&
         dependant->EstSansMarquesAppariees() && PenaliseTeteAmbigue(c, dependant, tete) &&
         c->EvalueComplementsDroits(tete, dependant);
}

// ---- Relations 226 to 228 ---------------------------------------------------------------------------------

bool RegleNegationNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Both nodes must be without dependants of their own, and the dependent must stand at the start
  // or after a separator.
  return tete->ATrait(2135) && tete->EstSansDependantPropre(false) && dependant->ATrait(379) &&
         dependant->EstSansDependantPropre(false) && dependant->EstDebutOuApresSeparateur(true);
}

bool RegleComplementMoyen(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // «moyen» narrows the dependent to category 423 or 468. Other heads skip this and need only a
  // dependent without paired marks.
  if (EstMotDuNoeud(tete, MotFixeMoyen) && dependant->DonneCategorie() != 423 && dependant->DonneCategorie() != 468)
    return false;
  return dependant->EstSansMarquesAppariees();
}

bool RegleComplementVerbeParticipe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (tete->ATraitSyntaxique(7) || tete->ATraitSyntaxique(8) || !dependant->DonneDependantGauche(322)) return false;
  // A dependent that is not a verb passes. A verb also needs a mode 16 verb among the head's right
  // dependants.
  return !dependant->EstVerbe() || tete->ChercheDansDependantsDroite(ArbreEstVerbeMode16NonOrigine, false);
}

// ---- Relation 229: the country of an address -------------------------------------------------------------

bool RegleLocalisationPays(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t ct = tete->DonneCategorie();
  // Heads of category 215 or 212 go straight to the country test. Others must be a proper noun
  // with place information, and the dependent must close the sentence without the two forming an
  // auxiliary and participle pair.
  if (ct != 215 && ct != 212) {
    if (!ACategorieDeMot(tete, 68) || !(tete->AInfoFlexion(1524) || tete->AInfoFlexion(1811)) ||
        !dependant->TermineLaPhrase(c) || !dependant->FinitAvecSonMotOuFigeOuMarque() ||
        c->VerifieAuxiliaireEtParticipe(tete, dependant, false))
      return false;
  }
  return ACategorieDeMot(dependant, 68) && dependant->AInfoFlexion(1811);
}

// ---- Elements after a colon or suspension points (relations 230, 231) ---------------------------

bool RegleApresPonctuation(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!tete->ADeuxPointsFinal()) return false;
  if (tete->ATrait(1204) && tete->DependantsTousParmiCodes(false, {138})) return false;
  const std::uint16_t cd = dependant->DonneCategorie();
  if (cd == 289 && !dependant->DonneDependantDroite(169)) return false;
  // 2.
  if (cd == 69) {
    SArbre* a = tete->DonneDependantDroite(205);
    // Relation 45 is used only when relation 205 is absent. The pair is refused if the element
    // found touches the dependant 138, while a gap between them or a missing one lets it go on.
    if (!a) a = tete->DonneDependantDroite(45);
    SArbre* b = tete->DonneDependantDroite(138);
    if (a && b && a->EstImmediatementAvant(b, false)) return false;
  }
  // 3.
  if (dependant->EstVerbe() && dependant->mot && dependant->mot->EstOrigineEntre1Et5(true)) {
    const std::uint8_t modes = dependant->DonneTraitsVerbaux();
    // A form that is only an infinitive is refused when another reading of the same extent passes
    // the bit 8 test. The lambda adapts a one-argument predicate to the callback, whose second
    // argument is not used.
    if (modes == 16 && dependant->AAutreLectureMemeEtendue(
                           [](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit8(m); }, nullptr))
      return false;
    // The mirror case, tested as a mask: modes 24 fail the equality with 16 above but enter here,
    // since 24 & 8 is 8.
    if ((modes & 8) && dependant->AAutreLectureMemeEtendue(
                           [](Mot* m, void*) { return EstVerbeOuAuxiliaireModeTempsBit16(m); }, nullptr))
      return false;
  }
  // 4.
  if (EstMotDuNoeud(tete, 720) && tete->DependantsTousParmiCodes(false, {138}) && cd == 320) return false;
  // 5.
  return EstFinDePhraseAdmise(c, dependant) || ACategorieDeMot(dependant, 727) || ACategorieDeMot(dependant, 725);
}

// A clause whose subject stands before its verb is no incise: it goes on
// after the dots («Attends… je crois que j'ai oublié mes clés.»).
bool RegleApresPointsDeSuspension(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->APonctuationFinaleTrait1234() || dependant->EstNoeud289AvecDependant79()) return false;
  // A clause is refused as an incise only when three things agree: it evaluates as a proposition,
  // it has no left subject 295, and it is word 1643 or passes VerifieIncisePropagee. Otherwise the
  // end-of-sentence check decides.
  if (c->EvalueProposition(dependant, tete, true) && !dependant->DonneDependantGauche(295) &&
      (EstMotDuNoeud(dependant, 1643) || c->VerifieIncisePropagee(dependant, 282)))
    return false;
  return EstFinDePhraseAdmise(c, dependant);
}

// ---- Relations 232 and 233: comparative locutions and correlatives ----------------------------------------

bool RegleLocutionComparative(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // A head of category 37 must be «tant» with «ça» or «cela» following the dependent; other
  // categories go straight to the comparative test.
  if (tete->DonneCategorie() == 37 && (!EstMotDuNoeud(tete, MotFixeTant) || !dependant->TrouveMotSuivant(EstCaOuCela)))
    return false;
  return tete->EstAdverbeComparatifSansTrait1047();
}

bool RegleCorrelativeComparative(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->ATraitSyntaxique(53)) return false;
  // Traits 17 and 18 are blocked before the remaining checks, so this is done even when the pair
  // is refused further down.
  c->BloqueTrait(17);
  c->BloqueTrait(18);
  if (!dependant->EstAdverbeComparatifSansTrait1047() || tete->EstCEstAvecSujetCe(true)) return false;
  SArbre* d26 = tete->DonneDependantGauche(26);
  // Only «plus» facing a left «jamais» needs the word order check below; every other comparative
  // that got this far is accepted.
  if (!EstMotDuNoeud(dependant, MotFixePlusAdvCompar) || !d26 || !EstMotDuNoeud(d26, MotFixeJamais)) return true;
  SArbre* d103 = tete->DonneDependantGauche(103);
  // Refuses the unbroken sequence of «plus», dependant 103 and «jamais», for example at 2-3, 3-4
  // and 4-5, when the head has no left dependant 203. A gap between any two of them lets the pair
  // through.
  return !(d103 && dependant->EstImmediatementAvant(d103, false) && d103->EstImmediatementAvant(d26, false) &&
           !tete->DonneDependantGauche(203));
}
