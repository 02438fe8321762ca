// Rule tests of joined elements (relations 288, 290), modifiers of pronoun
// groups (289), the agent (291), time complements (292), exclamative
// coordination (293), «à peine … que» (294) and the real subject (298, 299).
#include "analyse/regles_tests.h"

#include "analex/analex.h"
#include "analyse/controles.h"
#include "analyse/controles_pronoms_verbes.h"
#include "analyse/coocs_partages.h"
#include "analyse/format_nombres.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"

namespace {

// A node of the rightmost chain (last right dependants, incidents skipped)
// that is not a coordination passes the test with the other node.
bool ChaineDroitePasse(SArbre* n, SArbre* autre, bool (*test)(SArbre*, SArbre*)) {
  // The walk starts below n, so n itself is never tested. A coordination is passed over as a
  // candidate, yet the walk still goes down through it to its own last right dependant. With no
  // right dependant the answer is false.
  for (SArbre* d = n->DonneDernierDependantDroite(); d; d = d->DonneDernierDependantDroite())
    if (!d->EstCoordination() && test(d, autre)) return true;
  return false;
}

// A cardinal numeral ends right before the node, a plural determiner before it.
bool EstApresCardinalEtDeterminantPluriel(SArbre* n) {
  Mot* cardinal = n->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(71); });
  // The number is a bit mask: a determiner of value 3 has bit 2 and passes, one of value 1 fails.
  // The determiner must end exactly where the cardinal starts, so a word between the two breaks
  // the match.
  return cardinal && cardinal->DonneAnalex() &&
         cardinal->DonneAnalex()->TrouveMotFinissantAPosition(
             cardinal->DonneDebut(), [](Mot* m) { return m->EstCategorie(53) && (m->DonneNombre() & 2); }, false,
             false) != nullptr;
}

}  // namespace

// ---- Relations 288 and 290: joined elements -----------------------------------------------------------

bool RegleJonctionNombre(ContexteAnalyse* c, SArbre* tete, SArbre*) { return c->VerifieUnionDeTermes(tete); }

bool RegleJonctionParSymbole(ContexteAnalyse* c, SArbre* tete, SArbre* symbole) {
  // A version glued to the slash («FTP/2.0 date de 1996») determines nothing.
  if (SArbre* d = tete->DonneDependantGauche(122); d && EstVersionApresBarre(d->mot)) return false;
  // The symbol's own conditions come first, because VerifieUnionDeTermes is given the head alone
  // and knows nothing of the symbol. A pair refused on the symbol never reaches that check.
  return symbole->DonneCategorie() == 196 && symbole->EstSansDependantPropre(false) && c->VerifieUnionDeTermes(tete);
}

bool RegleJonctionParTiret(ContexteAnalyse* c, SArbre* tete, SArbre* tiret) {
  // A symbol of category 196 whose head passes VerifieUnionDeTermes is left to
  // RegleJonctionParSymbole, so that the same pair is not accepted by both tests.
  if (CommenceLaPhrase(tiret) || tete->EstCoordination() || !tete->EstMotNonSigne() ||
      (tiret->DonneCategorie() == 196 && c->VerifieUnionDeTermes(tete)))
    return false;
  // Right dependants other than relation 290 do not refuse the junction, they only change its
  // weight.
  if (!tete->DependantsDroiteTousParmiCodes(false, {290})) c->MultipliePoids(76);
  if (tiret->DonneCategorie() == 188) {
    if (tete->DonneCategorie() == 2) return false;
    // For category 188 the word before the dash must itself be compatible with the head's
    // category; with no such word there is nothing to join.
    Mot* m = tiret->TrouveMotPrecedentAvec(EstCategorieCompatibleAvecNoeud, tete);
    if (!m || tiret->EstTiretExclu(tete)) return false;
    Mot* mt = tiret->mot;
    // Equal flags on the dash and the word before it settle the matter. When they differ, a dash
    // without flags refuses at once. Otherwise both sides must be of category 68 or capitalised,
    // or else the word before must pass EstNonNulSansFormeCompatible while the head fails
    // ArbreSansVoisinCompatible.
    if (mt && m->DonneDrapeauxMorpho30() != mt->DonneDrapeauxMorpho30()) {
      if (mt->DonneDrapeauxMorpho30() == 0) return false;
      auto propre = [](Mot* x) { return x && (x->EstCategorie(68) || x->CommenceParMajuscule()); };
      if (!(propre(m) && propre(tete->mot)) && !(EstNonNulSansFormeCompatible(m) && !ArbreSansVoisinCompatible(tete)))
        return false;
    }
  }
  if (!tiret->EstSansDependantPropre(false)) return false;
  // A symbol of category 196 is exempt from this last condition. For any other, the head may have
  // only relations 151, 25 and 64 on its left; a determiner (122) there refuses the junction.
  return (tete->DependantsGaucheTousParmiCodes(false, {122, 151, 25, 64}) && !tete->DonneDependantGauche(122)) ||
         tiret->DonneCategorie() == 196;
}

bool RegleJonctionNomParSymbole(ContexteAnalyse*, SArbre* tete, SArbre*) {
  if (!ArbreEstTrait1247OuTrait1127EtTrait1177(tete)) return false;
  if (tete->DonneCategorie() == 45 && tete->ATrait(1127) && !tete->ATrait(990)) return false;
  // A dependant of relation 151 is optional, but when present it has to be word 49. Beside it only
  // relations 44 and 209 are tolerated, on either side of the head.
  SArbre* r151 = tete->DonneDependant(151);
  return tete->DependantsTousParmiCodes(false, {151, 44, 209}) && (!r151 || EstMotDuNoeud(r151, 49));
}

bool RegleElementAppose(ContexteAnalyse* c, SArbre* tete, SArbre* element) {
  // These first two steps only lower or change the weight; the refusals start with the flexion
  // test below them.
  if (tete->DonneDependantDroite(40)) c->DivisePoidsParDeux();
  if (!tete->FinitAvecSonMot(false)) c->MultipliePoids(108);
  if (tete->AInfoFlexion(1703) && !tete->DependantsDroiteTousParmiCodes(false, {174})) return false;
  Mot* mt = tete->mot;
  Mot* md = element->mot;
  if (!mt || !md) return false;
  // The version of what the noun names («le protocole FTP/2.0»).
  if (mt->EstCategorie(45) && md->EstCategorie(69) && EstVersionApresBarre(md)) return true;
  // Two words of the same category are accepted when their meanings differ. With the same meaning
  // they still pass if the category is neither 45 nor one of group 631, so a noun beside a noun of
  // the same sense is refused.
  if (mt->DonneCategorie() == md->DonneCategorie())
    return !mt->AMemeSens(md) || (!mt->EstCategorie(45) && !EstCategorieDansGroupe(tete->DonneCategorie(), 631));
  // Across categories only three pairings remain: a number other than one with a noun, and
  // categories 51 and 208 in either order.
  return (EstNombreDifferentDeUn(tete) && md->EstCategorie(45)) || (mt->EstCategorie(51) && md->EstCategorie(208)) ||
         (mt->EstCategorie(208) && md->EstCategorie(51));
}

// ---- Relations 289 and 291 ----------------------------------------------------------------------------

bool RegleModifieGroupePronominal(ContexteAnalyse* c, SArbre* tete, SArbre* modifieur) {
  return !tete->RefuseSeulOuMemeApres(modifieur) && c->VerifieAdjectifOuAdverbeDePronom(tete, modifieur);
}

// The check takes the agent first, then its verb.
bool RegleAgentDuVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* agent) {
  return c->VerifieComplementDeVerbeNote(agent, verbe);
}

// ---- Relation 292: time complements -------------------------------------------------------------------

bool RegleTempsRelatifQue(ContexteAnalyse* c, SArbre* verbe, SArbre* relatif) {
  // Both vetoes concern category 126 only, as does the one on «passer» below; a relative of
  // another category goes straight to the weight and the pair check.
  if (relatif->DonneCategorie() == 126 && (relatif->ATraitSyntaxique(57) || MotAvantEst(relatif, EstMotTelAdj)))
    return false;
  // Heuristic of ours: the time a verb «passer» spends is its direct object («les vacances que nous avons
  // passées»), never a time complement, which would hide the participle's agreement.
  if (relatif->DonneCategorie() == 126 && verbe->mot) {
    const kdt::ChaineN lemme = verbe->mot->DonneLemme();
    if (lemme.Vue() == u"passer" || lemme.Vue() == u"repasser") return false;
  }
  if (c->marquesCoocs[0] & (1u << 6)) c->MultipliePoids(108);
  // A verb whose verbal traits are exactly 16 is refused without the pair check being run.
  // RegleSujetReel only reweighs the same value.
  return verbe->DonneTraitsVerbaux() != 16 && VerifiePaireCooc(c, verbe, relatif);
}

bool RegleTempsApresGroupe647(ContexteAnalyse* c, SArbre* tete, SArbre* temps) {
  // The opening vetoes look for a nearer owner of the time. If a node lower on the right chain can
  // pair with it, or a right dependant forms an «ici» or «depuis» turn with it, attaching it to
  // the head is refused.
  if (c->PenaliseComplementDeTemps(temps, tete, true) ||
      ChaineDroitePasse(tete, temps,
                        [](SArbre* n, SArbre* t) {
                          // The lambda must stay without captures to convert to the plain function
                          // pointer ChaineDroitePasse takes, so c cannot be reached here and null
                          // is passed as the context.
                          return VerifiePairesSpeciales(nullptr, n, t, false) || VerifiePairesSpeciales(nullptr, n, t, true) ||
                                 RegleNomApresAdverbe(nullptr, n, t);
                        }) ||
      tete->ADependantDroiteAvecDonneeEtRelation(
          [](SArbre* d, void* t, std::uint16_t) {
            return d->EstIciDevant626(static_cast<SArbre*>(t)) || d->EstDepuisDevant626(static_cast<SArbre*>(t));
          },
          temps, true) ||
      EstMotDuNoeud(tete->DonneNoyauDroit(), 1647))
    return false;
  bool drapeau = false, autre = false;
  // Only drapeau is kept, for the penalty further down; the four other results all land in the
  // same throwaway variable. This call must therefore stay ahead of PenaliseComplementDeVerbe292.
  if (!AnalyseGroupeQuantifie(c, temps, tete->EstParticipeSansAuxiliaireOuAvant(temps), true, &drapeau, &autre, &autre,
                              &autre, &autre))
    return false;
  // The number must be exactly 2 here, so a time of value 3 is not caught, whereas the helper
  // accepts a determiner that merely has bit 2 set.
  if (temps->AInfoFlexion(1664) && temps->DonneNombreLex() == 2 && EstApresCardinalEtDeterminantPluriel(temps))
    return false;
  // A bare head that can also be read as «pendant» or «durant» over the same extent is refused,
  // since that reading introduces the time instead of being completed by it.
  if (tete->EstSansDependantPropre(false) &&
      tete->AAutreLectureMemeEtendue(
          [](Mot* m, void*) {
            return EstMotPendantNEtNombreEgal1OuMotPendantAdjEtGenreEgal1EtNombreEgal1(m) || EstMotDurant(m);
          },
          nullptr))
    return false;
  if (!c->VerifiePaireGenerale(tete, temps, true)) return false;
  c->PenaliseComplementDeVerbe292(tete, temps, drapeau);
  if (EstMotDuNoeud(tete, 1671)) {
    if (SArbre* sujet = tete->DonneDependant(295)) {
      // The result of PropageTrait is ignored: with «il» before a singular verb and an hour as the
      // time, the trait is passed on as a side effect, and the pair stays in play whatever comes
      // back.
      if (tete->DonneNombreLex() == 1 && tete->DonneDebut() >= sujet->DonneFin() && ArbreEstMotIlEtGenreEgal1(sujet) &&
          temps->EstSansMarquesAppariees() && temps->EstHeure())
        PropageTrait(c, 4, tete);
      if (EstMotDuNoeud(temps, 962) && EstMotDuNoeud(sujet, 1393) && (c->marquesCoocs[0] & 0x4)) return false;
    }
  }
  // Length decides last. A time of 10 words passes unaided; from 11 words on it must be an
  // independent statement, end the sentence or have a dependant of relation 271.
  return temps->EstEnonceIndependant(c) || temps->DonneNbMots() < 11 || temps->TermineLaPhrase(c) ||
         temps->DonneDependant(271);
}

bool RegleTempsAvantVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* temps) {
  return c->VerifiePaireNominale(verbe, temps, true);
}

namespace {
// A noun group opening the sentence right before a bare participle and its
// comma («La soirée finie, nous rentrons.»).
bool EstNomDeParticipeAbsolu(SArbre* participe, SArbre* groupe) {
  // In the example, «La soirée» opens the sentence and ends where «finie» starts. The comma may
  // already be attached under relation 321 or still be the next word, so both are looked for. Any
  // other dependant on the participle rules the reading out.
  return participe->mot && participe->mot->EstCategorie(208) && CommenceLaPhrase(groupe) &&
         groupe->DonneFin() == participe->mot->DonneDebut() && participe->DependantsTousParmiCodes(false, {321}) &&
         (participe->DonneDependantDroite(321) || ArbreEstMotSuivantCategVirgule(participe));
}
}  // namespace

bool RegleTempsAvantGroupe631(ContexteAnalyse* c, SArbre* tete, SArbre* temps) {
  // Heuristic of ours: «et demi» is the epithet of the noun it follows («deux heures et demie»), never the head
  // of that noun taken as a time complement.
  if (EstMotDuNoeud(tete, 83)) return false;
  // Heuristic of ours: a time noun opening a participle clause is the participle's noun, whose agreement
  // it governs («La soirée fini, …» → «finie»), not its time complement.
  if (EstNomDeParticipeAbsolu(tete, temps)) return false;
  // Heuristic of ours: nor is a time noun right before «entier» that complement; «entier» is its epithet,
  // agreeing with it («une journée entier» → «entière»; «une heure seul» may be the subject's).
  if (tete->mot && temps->mot && tete->mot->EstMotFixe(MotFixeEntier) &&
      tete->mot->DonneDebut() == temps->mot->DonneFin())
    return false;
  // The order counts: the quantity analysis must accept the time before the penalty and the last
  // veto are tried, and for those two a true result means refusal.
  return AnalyseGroupeQuantifieSimple(c, temps, true, true) && !c->PenaliseComplementDeTemps(temps, tete, true) &&
         !c->RefuseTempsAvantGroupe(temps, tete);
}

bool RegleTempsAvantParticipe(ContexteAnalyse* c, SArbre* participe, SArbre* temps) {
  if (c->PenaliseComplementDeTemps(temps, participe, false)) return false;
  // A right dependant of relation 271 matters only if the time is not an independent statement.
  // «avoir» (word 1569) there refuses the pair, another word just changes the weight.
  if (SArbre* r271 = temps->DonneDependantDroite(271); r271 && !temps->EstEnonceIndependant(c)) {
    if (EstMotDuNoeud(r271, 1569)) return false;
    c->MultipliePoids(83);
  }
  SArbre* determinant = temps->DonneDependantGauche(122);
  if (EstMotDuNoeud(participe, 1751) && EstMotDuNoeud(temps, 995) && participe->mot && temps->mot &&
      participe->mot->DonneDebut() == temps->mot->DonneFin() && EstNombreDifferentDeUn(determinant))
    c->MultipliePoids(76);
  // Agreement hints that the time is really the participle's noun, so the weight changes. Genders
  // and numbers are masks: participle 2 and 1 against time 2 and 3 gives 2 & 2 and 1 & 3, both
  // non-zero, hence agreement. A participle of gender 1 and number 1 is exempt.
  if (!(participe->DonneGenreLex() == 1 && participe->DonneNombreLex() == 1) && temps->FinitAvecSonMot(false) &&
      (participe->DonneGenreLex() & temps->DonneGenreLex()) &&
      (participe->DonneNombreLex() & temps->DonneNombreLex()) &&
      participe->DependantsGaucheTousParmiCodes(false, {64, 65}) && determinant && determinant->ATrait(1064))
    c->MultipliePoids(108);
  // Category 385 is accepted without the quantity analysis that other times must pass.
  return temps->DonneCategorie() == 385 ||
         AnalyseGroupeQuantifieSimple(c, temps, participe->EstParticipeSansAuxiliaireOuAvant(temps), true);
}

// ---- Relations 293 and 294 ----------------------------------------------------------------------------

bool RegleCoordinationExclamative(ContexteAnalyse* c, SArbre* verbe, SArbre* dependant) {
  SArbre* g19 = verbe->DonneDependantGauche(19);
  // The left dependant of relation 19 has to open the verb's group; if another word precedes it
  // inside the group, the turn is not recognised.
  if (!g19 || g19->DonneDebut() != verbe->DonneDebut()) return false;
  if (dependant->EstEnonceIndependant(c) || CommenceLaPhrase(dependant)) return true;
  // The predicate accepts everything, so this is simply the word before the dependant. It must be
  // a boundary other than category 184, and no word at all means refusal.
  Mot* avant = dependant->TrouveMotPrecedent([](Mot*) { return true; });
  return avant && !avant->EstCategorie(184) && EstMotFrontiere(avant) && dependant->ATraitSyntaxique(20);
}

bool RegleActionImmediate(ContexteAnalyse* c, SArbre* verbe, SArbre* proposition) {
  if (!verbe->EstDebutOuApresSeparateur(false) || !proposition->TermineLaPhrase(c)) return false;
  SArbre* adverbe = verbe->DonneDependant(64);
  if (!adverbe || !(EstMotDuNoeud(adverbe, 281) || EstMotDuNoeud(adverbe, 437))) return false;
  SArbre* sujet = verbe->DonneDependant(295);
  if (!sujet || !verbe->mot || !adverbe->mot) return false;
  const bool toutJuste = EstMotDuNoeud(adverbe, 437);
  SArbre* aux = verbe->DonneAuxiliaire();
  const int debutMot = verbe->mot->DonneDebut(), finMot = verbe->mot->DonneFin();
  // Three positions of the adverb are told apart, each with its own flags. Here it follows the
  // verb's word, and both flags stay false.
  if (adverbe->DonneDebut() >= finMot)
    return VerifieProposition294(c, proposition, verbe, adverbe, false, false, toutJuste);
  // The adverb sits exactly between auxiliary and participle, as in «il était à peine arrivé que»:
  // it starts where «était» ends and ends where «arrivé» starts.
  if (aux && adverbe->DonneDebut() == aux->DonneFin() && debutMot == adverbe->DonneFin())
    return VerifieProposition294(c, proposition, verbe, adverbe, false, true, toutJuste);
  // What remains is the adverb opening the verb's group, a place refused to word 437.
  if (verbe->DonneDebut() != adverbe->DonneDebut() || toutJuste) return false;
  // An opening adverb calls for inversion. In «à peine était-il arrivé que», «il» starts after the
  // auxiliary ends, which is enough. The 281 on the right is a relation number, not the word 281
  // tested above.
  if (sujet->DonneDebut() >= finMot || (aux && sujet->DonneDebut() >= aux->DonneFin()) ||
      verbe->DonneDependantDroite(281))
    return VerifieProposition294(c, proposition, verbe, adverbe, true, false, toutJuste);
  return false;
}

// ---- Relations 298 and 299: the real subject ----------------------------------------------------------

bool RegleSujetReel(ContexteAnalyse* c, SArbre* verbe, SArbre* sujetReel) {
  if (verbe->RefuseSujetReel(sujetReel)) return false;
  SArbre* sujet = verbe->DonneDependantGauche(295);
  // A subject of category 122 inside the sentence is kept only if the verb's co-occurrence count
  // is above zero.
  if (ACategorieDeMot(sujet, 122) && !CommenceLaPhrase(sujet) && verbe->DonneCoocsSelon(1, 2481, 0) <= 0) return false;
  if (c->marquesCoocs[0]) c->MultipliePoids(102);
  if (verbe->DonneDebut() < sujetReel->DonneDebut()) {
    // A group after the verb that passes the quantity analysis used for time complements may be a
    // time, so it remains possible as real subject but with another weight.
    if (!sujetReel->EstVerbe() &&
        AnalyseGroupeQuantifieSimple(c, sujetReel, verbe->EstParticipeSansAuxiliaireOuAvant(sujetReel), false))
      c->MultipliePoids(96);
    if (verbe->ACoocDrapeauSecond(0x200)) {
      SArbre* aux = verbe->DonneAuxiliaire();
      // With the auxiliary 6 words away the weight is halved; at 7 the pair is refused. Without an
      // auxiliary the distance is not looked at and the weight is halved too.
      if (aux && verbe->DonneNbMotsApres(aux) > 6) return false;
      c->DivisePoidsParDeux();
    }
  }
  if (verbe->DonneTraitsVerbaux() == 16) c->MultipliePoids(96);
  // PropageTrait stands last so that the trait is passed on only for a pair that met every other
  // condition; its own failure still refuses the pair.
  return verbe->EstFormeEtreOuConvenirAvecEtre() && c->VerifieSujetDuVerbe(verbe, sujetReel) &&
         !verbe->RefuseSujetReel(sujetReel) && PropageTrait(c, 4, verbe);
}

bool RegleSujetReelImpersonnel(ContexteAnalyse* c, SArbre* verbe, SArbre* sujetReel) {
  if (!verbe->ATrait2681Ou2671Ou4402OuCode2454() || !verbe->EstSujetIlImpersonnel(false, false)) return false;
  SArbre* pronom = verbe->DonneDependantGauche(287);
  // The impersonal pronoun is sought under relation 287 first, then under 81; without either on
  // the left the pair is refused.
  if (!pronom) pronom = verbe->DonneDependantGauche(81);
  if (!pronom) return false;
  // Both traits are passed on only after the pronoun and the real subject are accepted, and trait
  // 84 only once trait 4 has gone through.
  return ArbreEstCategNoeudPronomPersonnel108EtPersonneEgal4(pronom) &&
         sujetReel->EstTrait1064OuTrait1080OuNombre69EtDependantGauche122() && PropageTrait(c, 4, verbe) &&
         PropageTrait(c, 84, verbe);
}
