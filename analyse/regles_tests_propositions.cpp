// Rule tests of «près» after a measured group (relation 99), groups of
// group 588 (101), clause introducers attached to their verb (102, 103) and
// conjunctions before their clause (104).
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// The subject compatibility of a group 588 with the head's subject.
bool SujetCompatible(SArbre* sujet, SArbre* groupe) { return !sujet || sujet->EstSujetAccordeAvecEpithete(groupe); }

}  // namespace

// ---- Relations 99 and 101 -----------------------------------------------------------------------------

bool RegleNomSuiviDePres(ContexteAnalyse* c, SArbre* tete, SArbre* pres) {
  return c->VerifiePresAvecGroupeQuantifie(tete, pres);
}

bool RegleGroupe588Postpose(ContexteAnalyse* c, SArbre* tete, SArbre* groupe) {
  // The pair check comes first, so a group that does not suit the verb is refused before the
  // weight changes.
  if (!VerifiePaireAvecVerbe(c, tete, groupe)) return false;
  if (!(tete->DonneTraitsVerbaux() & 7) || tete->ATraitSyntaxique(4)) return false;
  SArbre* sujet = tete->DonneDependant(295);
  const bool finit = tete->FinitAvecSonMot(false);
  // A head that extends past its own word gets this factor, and the ones below add to it. For word
  // 1671 with an unmarked group outside category 471, the sequence is 108, 96, then 89 or 108; had
  // the head ended with its word, it would be a halving, then 89 or 108.
  if (!finit) c->MultipliePoids(108);
  if (groupe->EstSansMarquesAppariees()) {
    if (EstMotDuNoeud(tete, 1671) && groupe->DonneCategorie() != 471) {
      if (finit)
        c->DivisePoidsParDeux();
      else
        c->MultipliePoids(96);
    }
    c->MultipliePoids(groupe->EstRestreintOuIndefini() ? 89 : 108);
  }
  // A verb without a dependant under 295 passes, since SujetCompatible accepts a null subject.
  // Agreement is tested last, after the weight changes.
  return SujetCompatible(sujet, groupe);
}

bool RegleGroupe588Antepose(ContexteAnalyse* c, SArbre* verbe, SArbre* groupe) {
  // Trait 4 refuses here as it does for the postposed group, but this test never changes the
  // weight itself. The group must also stand as an independent statement before agreement is
  // looked at.
  if (verbe->ATraitSyntaxique(4) || !groupe->EstEnonceIndependant(c) || !EstVerbeSuiviDeComplement(verbe)) return false;
  return SujetCompatible(verbe->DonneDependant(295), groupe);
}

bool RegleGroupe588DeNom(ContexteAnalyse* c, SArbre* tete, SArbre* groupe) {
  // The node compared with the head is found in two steps: the group's right dependant under 87,
  // then that node's dependant under 295. If either is absent, q is null and the link is refused.
  SArbre* r87 = groupe->DonneDependantDroite(87);
  SArbre* q = r87 ? r87->DonneDependant(295) : nullptr;
  if (ACategorieDeMot(groupe, 45) || EstMotDuNoeud(tete, 1233) || !groupe->EstEnonceIndependant(c) || !q) return false;
  // One common gender bit is enough: masks 1 and 3 agree, 1 and 2 do not.
  if (!(q->DonneGenreLex() & tete->DonneGenreLex())) return false;
  return !(tete->DonneCategorie() == 369 && ACategorieDeMot(tete, 145));
}

// ---- Relations 102 and 103: clause introducers ---------------------------------------------------------

bool RegleIntroducteurDeProposition(ContexteAnalyse* c, SArbre* verbe, SArbre* introducteur) {
  if (EstMotDuNoeud(introducteur, 480) && MotAvantEst(introducteur, [](Mot* m) { return m->EstMotFixe(555); }))
    return false;
  // Category 185 is settled here by position and a final colon, without any of the clause
  // evaluation below.
  if (verbe->DonneCategorie() == 185)
    return verbe->TermineLaPhrase(c) && !CommenceLaPhrase(introducteur) && c->FinitParDeuxPoints();
  // Heuristic of ours: «que» heads no infinitive proposed for the typed
  // word: the clause it opens wants a finite verb («J'espère que vous allé
  // bien»: «allez», not «aller»).
  if (EstMotDuNoeud(introducteur, 480) && verbe->DonneTraitsVerbaux() == 16 && verbe->mot &&
      verbe->mot->EstOrigine1())
    return false;
  SArbre* sujet = verbe->DonneDependantGauche(295);
  const std::uint8_t temps = verbe->DonneTempsCompose();
  if (EstMotDuNoeud(introducteur, 482) && (temps == 1 || temps == 2) && verbe->DonneTraitsVerbaux() == 1 &&
      (ACategorieDeMot(sujet, 122) || EstMotDuNoeud(sujet, 1497)) && EstMotDuNoeud(verbe->DonneDependant(64), 330) &&
      (verbe->ATraitSyntaxique(1) || (EstMotDuNoeud(verbe, 1671) && verbe->DonneDependantDroite(50))))
    c->EnleveTrait(8);
  // The evaluation comes after the possible removal of trait 8, so it sees the context as
  // adjusted. Its failure refuses the link before the conjunction is checked.
  bool a = false, b = false;
  if (!c->EvaluePropositionCoordonnee(verbe, introducteur, false, true, &a, &b)) return false;
  return c->VerifieConjonctionApresVerbe(verbe, introducteur);
}

bool RegleACeQueDeCeQue(ContexteAnalyse* c, SArbre* verbe, SArbre* introducteur) {
  // The general test runs first, and its adjustments to the context stay in place for this one.
  // Its acceptance is not enough: the introducer must also be word 542, giving 450, or word 548,
  // giving 451.
  if (!RegleIntroducteurDeProposition(c, verbe, introducteur)) return false;
  if (EstMotDuNoeud(introducteur, 542)) {
    c->categorieResultat = 450;
    return true;
  }
  if (!EstMotDuNoeud(introducteur, 548)) return false;
  // The verbal traits must equal 1 exactly, not just contain that bit. The factor applies only if
  // the verb lacks flag 2 and the count is above zero.
  if (verbe->DonneTraitsVerbaux() == 1 && !verbe->ACoocDrapeau(2) && verbe->DonneCoocsSelon(1, 2616, 0) > 0)
    c->MultipliePoids(96);
  c->categorieResultat = 451;
  return true;
}

bool RegleCirconstancielleDeVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* introducteur) {
  if (RefuseIntroducteurDeProposition(c, verbe, introducteur)) return false;
  if (verbe->DonneTraitsVerbaux() == 32) {
    // Verbal traits of exactly 32 form a separate case, with its own result category 315 and none
    // of the category choices made below.
    if (!introducteur->ATrait(1060)) return false;
    c->VerifieConjonctionApresVerbe(verbe, introducteur);
    c->categorieResultat = 315;
    return true;
  }
  if (verbe->AccepteConjonction154(introducteur)) {
    // The change applies only when neither end of the clause is marked: a comma or sentence start
    // before the introducer, or a comma or sentence end after the verb, is enough to avoid it.
    if (!ArbreEstDebutOuApresVirgule(introducteur) && !ArbreEstFinOuAvantVirgule(c, verbe)) c->MultipliePoids(96);
    c->categorieResultat = 233;
  } else {
    // The introducer's category picks the result: 167 and 172 give 339, 35 and 36 give 338 under
    // conditions, and the rest give 337 with a possible penalty.
    const std::uint16_t cat = introducteur->DonneCategorie();
    if (cat == 167 || cat == 172) {
      c->categorieResultat = 339;
    } else if (cat == 35 || cat == 36) {
      if (!EstAdverbeTrait1053Isole(verbe, introducteur)) return false;
      if (!ArbreEstMotPrecedentCategVirgule(introducteur)) {
        // An adverb after a comma keeps its weight. Elsewhere, trait 1010 refuses it, and without
        // that trait it is accepted with a factor of 76.
        if (introducteur->ATrait(1010)) return false;
        c->MultipliePoids(76);
      }
      c->categorieResultat = 338;
    } else {
      c->categorieResultat = 337;
      c->PenaliseQuoiqueDireOuPenser(introducteur, verbe);
    }
  }
  if (EstMotDuNoeud(introducteur, 553) && verbe->ATraitSyntaxique(90)) {
    // Trait 90 gives way to trait 41, in that order, and the link fails if 41 cannot be
    // propagated.
    c->EnleveTrait(90);
    if (!PropageTrait(c, 41, verbe)) return false;
  }
  if (introducteur->ATrait(3530) && verbe->ATraitSyntaxique(90)) c->EnleveTrait(90);
  return true;
}

bool RegleCommeDetache(ContexteAnalyse* c, SArbre* verbe, SArbre* comme) {
  return c->VerifiePropositionDetachee(verbe, comme) && VerifieCompletudeNoeud(c, verbe, comme);
}

bool RegleSiNecessaire(ContexteAnalyse* c, SArbre* adjectif, SArbre* si) {
  const bool necessaire = EstMotDuNoeud(adjectif, 157);
  if (!necessaire && !EstMotDuNoeud(adjectif, 187)) return false;
  if (si->DonneCategorie() != 171 && !EstMotDuNoeud(si, 469)) return false;
  if (!adjectif->EstSansDependantPropre(false)) return false;
  // The word 187 is accepted here and gets neither of the weight changes below, which concern word
  // 157 alone.
  if (!necessaire) return true;
  if (MotApresEst(adjectif, [](Mot* m) {
        return EstCategPrepositionASaufOrigine1A6(m) || EstCategConjonctionDeSubordinationQue(m) || EstMotPourPrep(m);
      }))
    c->MultipliePoids(115);
  // Independent of the test on the next word, so an adjective meeting both conditions has its
  // weight multiplied by 115 and then by 108.
  if (adjectif->DonneNombreLex() == 2) c->MultipliePoids(108);
  return true;
}

bool RegleSiOui(ContexteAnalyse*, SArbre* oui, SArbre* si) { return EstMotDuNoeud(oui, 393) && EstMotDuNoeud(si, 482); }

bool RegleOuDevantNom(ContexteAnalyse*, SArbre* nom, SArbre* ou) {
  // Neither node may have links yet. The conjunction must open the sentence or follow a comma, and
  // the noun needs trait 337 or 345.
  return nom->nbLiens == 0 && ou->nbLiens == 0 && (nom->ATrait(337) || nom->ATrait(345)) &&
         (CommenceLaPhrase(ou) || ArbreEstMotPrecedentCategVirgule(ou)) && nom->EstDebutOuApresSeparateur(false);
}

bool RegleQueDevantAdverbe(ContexteAnalyse* c, SArbre* adverbe, SArbre*) {
  // Blocked before the acceptance test, so word 420 has this effect even when the link is then
  // refused.
  if (EstMotDuNoeud(adverbe, 420)) c->BloqueTrait(18);
  return adverbe->ATrait(2120) && adverbe->EstSansDependantPropre(false);
}

// ---- Relation 104: a conjunction before its clause -----------------------------------------------------

namespace {

// A reading whose form ends with «que» or «qu'» after a blank.
bool FinitParQue(const Mot* m) {
  if (!m) return false;
  const std::u16string_view t = m->DonneChaine().Vue();
  // The leading blank is part of the ending: «c'est-à-dire que» matches but «lorsque» does not.
  // Both the typographic and the straight apostrophe are covered, and the strict size test
  // excludes a form made of the ending alone.
  for (std::u16string_view fin : {std::u16string_view(u" que"), std::u16string_view(u" qu\u2019"), std::u16string_view(u" qu'")})
    if (t.size() > fin.size() && t.substr(t.size() - fin.size()) == fin) return true;
  return false;
}

}  // namespace

bool RegleConjonctionDevantProposition(ContexteAnalyse* c, SArbre* verbe, SArbre* conjonction) {
  const std::uint16_t cat = conjonction->DonneCategorie();
  // This acceptance bypasses everything below, including the requirement that the clause end the
  // sentence or precede a comma.
  if ((cat == 157 || cat == 164) && verbe->EstCategorieNoyauGauche(113) &&
      ArbreEstMotPrecedentCategVirgule(conjonction) && verbe->EstDireAvecIncise(true))
    return true;
  if (EstMotDuNoeud(conjonction, 476)) return false;
  Mot* motConj = conjonction->mot;
  if (EstMotDuNoeud(conjonction, 472) && motConj->EstEnDebutDePhrase(false) &&
      ArbreEstVerbeEtTraitsVerbauxEgal16(verbe)) {
    // Trait 7 is dropped only for word 472 opening the sentence before a verb whose traits equal
    // 16; this too is accepted without the later checks.
    c->EnleveTrait(7);
    return true;
  }
  // Heuristic of ours: a locution of explanation ending with «que» opens
  // its clause («C'est-à-dire que je pars»).
  if (EstCategorieDansGroupe(cat, 590) && !conjonction->EstConjonctionDeCoordination() &&
      !(ACategorieDeMot(conjonction, 155) && FinitParQue(motConj)))
    return false;
  // Word 462 is exempt from the refusal of category 174, and at the start of the sentence it also
  // skips the coordinated clause evaluation.
  const bool car = EstMotDuNoeud(conjonction, 462);
  if (cat == 174 && !car) return false;
  if (verbe->DonneCategorie() == 340 &&
      (ACategorieDeMot(conjonction, 172) || ACategorieDeMot(conjonction, 164) || ACategorieDeMot(conjonction, 171)))
    return false;
  const bool debut = CommenceLaPhrase(conjonction), fin = verbe->TermineLaPhrase(c);
  if ((ACategorieDeMot(conjonction, 172) || ACategorieDeMot(conjonction, 171) || ACategorieDeMot(conjonction, 174)) &&
      !(car && debut)) {
    bool a = false, b = false;
    // The sense is reversed compared with RegleIntroducteurDeProposition: here a successful
    // evaluation refuses the link.
    if (c->EvaluePropositionCoordonnee(verbe, conjonction, true, false, &a, &b)) return false;
  }
  // These conjunctions are accepted only if the clause fills the whole sentence, from the
  // conjunction to the verb's end.
  if ((cat == 171 || ACategorieDeMot(conjonction, 174)) && !(debut && fin)) return false;
  if (cat == 164 && debut && fin && MotApresEst(verbe, EstCategSigneDePonctuation180EtTrait1233))
    c->MultipliePoids(108);
  if (EstMotDuNoeud(conjonction, 466) && EstMotDuNoeud(verbe, 1643) &&
      conjonction->EstImmediatementAvant(verbe, false) &&
      verbe->mot->TrouveMotADroite(EstCategConjonctionDeSubordinationQue, false, false))
    return false;
  // Stays true for a conjunction opening the sentence, because VerifieConjonctionEnTete is then
  // not called. The increase after this block therefore concerns only conjunctions inside the
  // sentence.
  bool k = true;
  if (!debut && !VerifieConjonctionEnTete(c, conjonction, verbe, &k)) {
    const bool or172 = ACategorieDeMot(conjonction, 172) || ACategorieDeMot(conjonction, 165);
    // A failed head check is not final. Above state 2, only word categories 172 and 165 survive,
    // with 89. At 2 or below, they are halved once, while others must follow a comma and are
    // halved twice: a weight of 100 would become 25.
    if (conjonction->DonneEtatPositionDebutAnalex() > 2) {
      if (!or172) return false;
      c->MultipliePoids(89);
    } else {
      c->DivisePoidsParDeux();
      if (!or172) {
        if (!ArbreEstMotPrecedentCategVirgule(conjonction)) return false;
        c->DivisePoidsParDeux();
      }
    }
  }
  if (!k) c->MultipliePoids(108);
  // On the right, the clause must reach the end of the sentence or be followed by a comma,
  // whatever was accepted on the left.
  if (!fin && !ArbreEstMotSuivantCategVirgule(verbe)) return false;
  if (verbe->DonneCategorie() == 340) return true;
  const std::uint8_t modes = verbe->DonneTraitsVerbaux();
  // Verbal traits of exactly 32 end here, with their own list of conjunctions and a completeness
  // check, unless the category is 279. That category continues to the complement check at the end.
  if (modes == 32 && verbe->DonneCategorie() != 279)
    return (ACategorieDeMot(conjonction, 164) || ACategorieDeMot(conjonction, 157) ||
            ACategorieDeMot(conjonction, 167)) &&
           conjonction->EstSansMarquesAppariees() && VerifieCompletudeNoeud(c, verbe, conjonction);
  // Traits equal to 16 after a conjunction of category 165 need syntactic trait 11. Whatever
  // passes is left to the complement check, whose answer is the result.
  if (modes == 16 && ACategorieDeMot(conjonction, 165) && !verbe->ATraitSyntaxique(11)) return false;
  return c->VerifieComplementDeVerbe(verbe, conjonction, true);
}
