// Node predicates of the clause-joining family: a verb form that may also be
// read as a noun, and the traits that a non-standard context weighs.
// Read-only; any parser's thread.
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "verifications/majuscules_outils.h"
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_mots_fixes_codes.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_mots.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

bool SArbre::EstVerbeTrait287AmbiguNom() {
  // One of the mode bits 1, 2 or 8 is enough, while the tense must be exactly 1: a mode of 3
  // passes, a mode of 4 fails.
  return ATrait(287) && (DonneTraitsVerbaux() & (8 | 1 | 2)) && DonneTempsCompose() == 1 && mot &&
         mot->AAutreLectureDeCategorie(45);
}

bool SArbre::ATrait2681Ou2671Ou4402OuCode2454() {
  const ContextePerso* perso = mot ? mot->DonneContextePerso() : nullptr;
  // In a standard context, or with a skill setting of 0, the traits are not looked at and the
  // answer is false.
  if (EstReglagesContexteStandard(perso) || DonneReglageHabilete(perso) == 0) return false;
  bool trait = ATrait(2681) || ATrait(2671) || ATrait(4402);
  if (!trait) {
    for (std::int32_t code : {2683, 2682, 2684}) {
      if (!ATrait(code)) continue;
      // Only the low four bits count: 0x14 gives 4 and passes, 0x15 gives 5 and fails. The break
      // makes the first trait present decide, so a failing 2683 is not rescued by 2682 or 2684.
      trait = (DonneValeurTraitEntier(code) & 0xF) == 4;
      break;
    }
  }
  if (!trait) return false;
  // These traits override a match found above, whichever way it was found.
  for (std::int32_t code : {164, 135, 166, 140, 2056})
    if (ATrait(code)) return false;
  return true;
}

// ---- Clause joining, subjects and the small node predicates ----

namespace {

// The conjugated node of n is of tense code t, mode mask m, number 1, person 1.
bool EstConjuguePremierSingulier(SArbre* n, std::uint8_t temps, std::uint8_t modes) {
  // The tense and mode of the conjugated node are compared by equality, not by shared bits, so a
  // form whose mode is 3 does not answer a request for 1.
  if (!n->EstVerbe()) return false;
  SArbre* c = DonneNoeudVerbeConjugue(n);
  return c && c->DonneTempsCompose() == temps && c->DonneTraitsVerbaux() == modes && c->DonneNombreLex() == 1 &&
         c->DonnePersonne() == 1;
}

bool EstPonctuationEnTete(SArbre* n) {
  return ACategorieDeMot(n, 184) || ACategorieDeMot(n, 188) || ACategorieDeMot(n, 179);
}

}  // namespace

bool EstProprieteEtCondition(ContexteAnalyse* c, SArbre* n, SArbre* n2, bool option) {
  SArbre* tete = n->DonneNoeudDeTete();
  return tete && c->EvalueModificateurApresNombre(tete, n2, option);
}

bool EvalueAllegement(ContexteAnalyse* c, SArbre* n) { return AnalyseGroupeQuantifieSimple(c, n, true, false); }

bool EvalueAllegementSansOption(ContexteAnalyse* c, SArbre* n) {
  return AnalyseGroupeQuantifieSimple(c, n, false, false);
}

// Tells whether the left dependent of relation 203 stands alone: no dependent 268 or 26 completes
// it, and neither the verb nor its left subject carries syntactic trait 7.
bool ArbreADependant203Libre(SArbre* n) {
  if (!n->DonneDependantGauche(203) || n->ATraitSyntaxique(10) || n->ATraitSyntaxique(7)) return false;
  if (n->DonneDependant(268) || n->DonneDependant(26) || n->ATrait(1287)) return false;
  // «avoir» with «cesse» as its right object is excluded even though no completing dependent is
  // present.
  if (EstMotDuNoeud(n, MotFixeAvoir) && EstMotDuNoeud(n->DonneDependantDroite(81), MotFixeCesse)) return false;
  SArbre* sujet = n->DonneDependantGauche(295);
  return !(sujet && sujet->ATraitSyntaxique(7));
}

bool EstTrait2681EtConditionSaufProprieteNiPropriete(SArbre* n) {
  if (!n->ATrait(2681) || n->ATraitSyntaxique(1) || !n->DonneCoocsSelon(1, 2616, 1)) return false;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& lien = n->liens[i];
    if (lien.relation != 81) continue;
    // The first link of relation 81 settles the answer, and later ones are not read. It must be
    // internal and not fixed; a node with no such link is accepted below.
    return (lien.indicateurs & kLienInterne) && !(lien.indicateurs & kLienFige);
  }
  return true;
}

bool ArbreEstSansPonctuationInterne(SArbre* n) {
  if (n->ATraitSyntaxique(21) || n->ATraitSyntaxique(26) || n->ATraitSyntaxique(25)) return false;
  if (n->TrouveMotPrecedent(EstTiretVirguleOuGuillemetOuvrant)) return false;
  if (EstPonctuationEnTete(n->DonneNoyauGaucheStrict())) return false;
  const ReglagesFR* r = n->DonneReglagesFR();
  // Missing settings read as 0, which keeps the last punctuation test active; a value of 2 or more
  // switches that test off.
  const int virgules = r ? r->Entier(reglages_fr::pos::kPonctuationAlerterVirgulesManquantes) : 0;
  return virgules >= 2 || !n->TrouveMotPrecedent(EstCategSigneDePonctuation180EtTrait1234);
}

bool SontTypesCompatibles(std::uint16_t type, std::uint16_t genre) {
  // Zero on either side acts as a wildcard and matches everything.
  if (type == 0 || genre == 0 || type == genre) return true;
  auto paire = [&](std::uint16_t a, std::initializer_list<std::uint16_t> autres) {
    for (std::uint16_t b : autres)
      if ((type == a && genre == b) || (genre == a && type == b)) return true;
    return false;
  };
  // The pairs work in both directions but are not bit masks or chains: 5 with 7 is compatible, and
  // 3 goes with 1 and with 2, yet 1 with 2 is not.
  return paire(3, {1, 2}) || paire(4, {5, 2}) || paire(7, {5, 6}) || paire(8, {1, 5});
}

bool SArbre::EstTrait1335SansFeminisationDesTitres() {
  if (!ATrait(1335)) return false;
  const ReglagesFR* r = DonneReglagesFR();
  // Without settings the feminisation option counts as off, so trait 1335 alone gives true.
  return !(r && r->Booleen(reglages_fr::pos::kGeneralFeminisationDesTitres));
}

bool SArbre::PaireAvecNecessaireOuPossible(SArbre* autre) {
  // This node supplies the members when it is a coordination or has no partner; otherwise autre
  // does. The one left over, possibly null, is tested on its own at the end.
  SArbre* coordination = EstCoordination() || !autre ? this : autre;
  SArbre* reste = coordination == this ? autre : this;
  bool trouve = false;
  coordination->AppliqueAuxMembres(
      [](SArbre* membre, void* d) {
        // The flag is only ever raised, so one matching member is enough, whatever its position.
        if (ArbreEstNecessaireOuPossibleAvecSi(membre, true)) *static_cast<bool*>(d) = true;
      },
      &trouve);
  return trouve || (reste && ArbreEstNecessaireOuPossibleAvecSi(reste, true));
}

bool SArbre::EstVerbeTrait2027AvecObjetInfo1511(SArbre* dependant) {
  // A dependent passed by the caller replaces the object search, which lets a rule test an object
  // before it is attached.
  SArbre* d = dependant ? dependant : DonneDependant(81);
  return EstVerbe() && ATrait(2027) && d && EstCategorieDansGroupe(d->DonneCategorie(), 632) &&
         d->AInfoFlexionSauf(1511) && !ACoocDrapeau(8);
}

bool SArbre::AAttenteCooc2525Libre() {
  if (!EstVerbe() || ArbreEstLectureDouteuse(this) || !mot || mot->EstOrigineEntre1Et5(true) || attributs)
    return false;
  // Each flag is the bit whose rank is the first argument of the paired call: 1 gives 2, 7 gives
  // 128, 8 gives 256, 10 gives 1024. One slot that has the code and whose flag is clear is enough.
  return (DonneCoocsSelon(1, 2525, 1) && !ACoocDrapeau(2)) || (DonneCoocsSelon(7, 2525, 1) && !ACoocDrapeau(128)) ||
         (DonneCoocsSelon(10, 2525, 1) && !ACoocDrapeau(1024)) || (DonneCoocsSelon(8, 2525, 1) && !ACoocDrapeau(256));
}

bool SArbre::EstFormePremierSingulierReinterpretable(std::uint8_t personne, std::uint8_t personneCible,
                                                     std::uint8_t nombre, std::uint8_t nombreCible) {
  if (!EstConjuguePremierSingulier(this, 4, 1) || !mot || mot->DonneTempsAccord() != 4) return false;
  // A target equal to the source would change nothing, so it is refused before the person is
  // examined.
  if (personneCible == personne && nombreCible == nombre) return false;
  // Person is a mask. From person 1, number 1, a target of 2 with number 1 passes, 2 with number 2
  // fails, and 4 passes with either number.
  return (personneCible & 4) || ((personneCible & 2) && nombreCible == 1);
}

bool SArbre::ACooc2539EtTrait1281Ou2027() {
  return DonneCoocsSelon(3, 2539, 1) && (ATrait(1281) || ATrait(2027)) && !ATrait(3469);
}

bool SArbre::EstPremierSingulierTemps4() { return EstConjuguePremierSingulier(this, 4, 1); }

bool SArbre::EstDependantDroite50EtCategNoeudLieAdjectif51EtCondition(SArbre** sortie, bool option) {
  SArbre* d = DonneDependantDroite(50);
  // The output receives the dependent even when the category or trait test then refuses it, and
  // null when there is none.
  if (sortie) *sortie = d;
  return d && d->DonneCategorie() == 51 && d->ATraitSerie2499(option);
}

bool SArbre::EstContiguApresNeOuADependant203Libre(SArbre* autre) {
  // The «ne» shortcut needs autre to start exactly where this node ends. A null autre, a gap or no
  // «ne» falls back to the test on the node's own dependents.
  if (autre && DonneFin() == autre->DonneDebut() && TrouveMotPrecedent(EstMotNe)) return true;
  return ArbreADependant203Libre(this);
}

bool SArbre::ADependant70QueExclamatif() { return EstMotDuNoeud(DonneDependantGauche(70), 264); }

SArbre* SArbre::DonneSujetPronomPremierSingulier() {
  SArbre* sujet = DonneDependant(295);
  return sujet && sujet->DonneCategorie() == 113 && sujet->DonnePersonne() == 1 && sujet->DonneNombreLex() == 1
             ? sujet
             : nullptr;
}

bool SArbre::ASujetPronomPremierSingulier() { return DonneSujetPronomPremierSingulier() != nullptr; }

bool SArbre::EstTrait2498OuTrait2497OuTrait2496() { return ATrait(2496) || ATrait(2497) || ATrait(2498); }

bool SArbre::EstModeEtTemps2AvecJeInverse() {
  if (!EstVerbe()) return false;
  SArbre* c = DonneNoeudVerbeConjugue(this);
  // Looking for «je» among the right dependents is what makes the subject an inverted one.
  return c && c->DonneTraitsVerbaux() == 2 && c->DonneTempsCompose() == 2 && mot && MotDrapeauMorpho2() &&
         EstMotDuNoeud(DonneDependantDroite(295), MotFixeJe);
}

bool SArbre::EstVousSuiviDeFormeEnEzAmbigue() {
  if (!EstVerbe() || !mot || !EstVerbePremierGroupe(mot) || DonnePersonne() != 2 || DonneNombreLex() != 2)
    return false;
  // The same stretch of text must have a competing reading, an auxiliary of category 206 or a verb
  // with mode bit 16; without it the form in «-ez» is not ambiguous.
  if (!AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit16EtOrigine1A5(m); },
                                nullptr))
    return false;
  SArbre* sujet = DonneDependant(295);
  // «vous» must end exactly where this node starts, so anything standing between them makes the
  // test fail.
  return sujet && ArbreEstMotVousPronPers1415OuVsPronPers1416(sujet) && sujet->DonneFin() == DonneDebut();
}

bool SArbre::EstEtreNomAvecQualificatifDiscordant() {
  if (!EstMotDuNoeud(this, MotFixeEtreN) || DonneNombreLex() != 1 || DoitPrendreMajuscule(false)) return false;
  SArbre* premier = nullptr;
  if (!DonneDependantGaucheExclusif(249, &premier, false)) return false;
  SArbre* q = DonneDependantDroite(150);
  if (!q || (q->DonneCategorie() != 208 && q->DonneCategorie() != 51)) return false;
  // Sharing no gender bit is enough for discord: 1 against 2 returns true. When the genders
  // overlap, as with 3 against 1, the number decides in the same way.
  if (!(q->DonneGenreLex() & DonneGenreLex())) return true;
  return !(q->DonneNombreLex() & DonneNombreLex());
}

// A list of independent exceptions, where the first that holds returns true. Only the coordination
// test looks at autre, which may be null.
bool SArbre::EstGroupeVerbalParticulier(SArbre* autre) {
  if (EstCoordination() || (autre && autre->EstCoordination())) return true;
  if (EstMotDuNoeud(this, MotFixeEtreV) && DonneDependantDroite(295) && !ATraitSyntaxique(12)) return true;
  SArbre* sujet = DonneDependantGauche(295);
  if (sujet && sujet->DonneCategorie() == 513) return true;
  // The subject's word has another reading of category 1 and this capitalised verb can also be a
  // proper noun, so the pair may be a name and not a subject with its verb.
  if (sujet && sujet->mot && sujet->mot->AAutreLectureDeCategorie(1) && MotCommenceParMajuscule() &&
      AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategNomPropre68EtInfoFlexion1645(m); }, nullptr))
    return true;
  if (EstYComprendsAvecSujet()) return true;
  if (EstDependantGauche64EtCondition()) return true;
  if (EstCoordinationGenre1()) return true;
  SArbre* r147 = DonneDependant(147);
  if (r147 && r147->DonneCategorie() == 341) return true;
  SArbre* r62 = DonneDependantGauche(62);
  return r62 && r62->DonneCategorie() == 383;
}

bool SArbre::AAttenteTrait2658Ou2509Libre() {
  // Each trait has its own flag, and a set flag cancels that trait alone: with both traits present
  // and only flag 4 set, trait 2509 still gives true.
  return EstVerbe() && ((ATrait(2658) && !ACoocDrapeau(4)) || (ATrait(2509) && !ACoocDrapeau(512)));
}

bool SArbre::EstComparatifOuDependant71Trait1048() {
  if (DonneDependantGauche(19)) return true;
  // The links are scanned only when syntactic trait 17 or 18 is present; otherwise the scan is
  // skipped and the dependents 71 and 70 decide.
  if (ATraitSyntaxique(17) || ATraitSyntaxique(18)) {
    for (int i = 0; i < nbLiens; ++i)
      if (ArbreEstComparatifDependant(liens[i].dependant, this, liens[i].relation)) return true;
  }
  SArbre* d = DonneDependantGauche(71);
  // Relation 70 is a fallback for an absent 71: a 71 without trait 1048 gives false even if a 70
  // has it.
  if (!d) d = DonneDependantGauche(70);
  return d && d->ATrait(1048);
}

bool SArbre::SontTempsCompatibles(SArbre* autre) {
  if (!autre || !(DonneTraitsVerbaux() & 1) || !(autre->DonneTraitsVerbaux() & 1)) return false;
  const std::uint8_t a = DonneTempsCompose(), b = autre->DonneTempsCompose();
  auto simple = [](std::uint8_t t) { return t == 2 || t == 8 || t == 16; };
  // Tenses match by a shared bit or by both being in the simple set. 2 and 16 share none but are
  // both simple, so they pass; 2 and 4 fail; 4 and 6 share bit 4 and pass.
  return (a & b) || (simple(a) && simple(b));
}

bool ContexteAnalyse::AdmetSujetSingulier(SArbre* v, SArbre* s) {
  // 1.
  if (!v || !s || !(s->DonneNombreLex() & 1)) return false;
  // 2-3.
  if (s->mot && (s->mot->EstMotVous() || s->mot->EstMotFixe(MotFixeVousMeme) || s->mot->EstMotFixe(MotFixeVsMeme)) &&
      DonneReglageRegion(s->DonneContextePerso()) != 2)
    return false;
  // «nous» is refused in every region, whereas «vous» above is let through when the region setting
  // is 2.
  if (s->mot && (s->mot->EstMotNous() || s->mot->EstMotFixe(MotFixeNousMeme) || s->mot->EstMotFixe(MotFixeNsMeme)))
    return false;
  // 4.
  SArbre* c = DonneNoeudVerbeConjugue(v);
  // Stricter than the subject test: a subject of number 3 is admitted for its singular bit, but
  // the conjugated verb must be exactly 1.
  if (!c || c->DonneNombreLex() != 1) return false;
  const std::uint8_t modes = c->DonneTraitsVerbaux(), temps = c->DonneTempsCompose();
  // These two mode and tense pairs suffice for any verb. Other forms need a first-group verb in
  // person 1 with tense 16 or 4.
  if ((modes == 1 && temps == 2) || (modes == 4 && temps == 1)) return true;
  // 5.
  return c->mot && EstVerbePremierGroupe(c->mot) && (temps == 16 || temps == 4) && c->DonnePersonne() == 1;
}

bool ContexteAnalyse::EvalueComplementsGauches390Ou406(SArbre* n, Maman* r, SArbre* x, bool a) {
  SArbre* d = n->DonneDependantGauche(63);
  if (!d) d = n->DonneDependantGauche(58);
  // A failure here is not final: the second pair of relations, 69 then 60 with category 406, is
  // still tried. Within a pair, the second relation is read only when the first is absent.
  if (d && d->DonneCategorie() == 390 && EvalueNomApresComplement64(d, n, r, x, a)) return true;
  d = n->DonneDependantGauche(69);
  if (!d) d = n->DonneDependantGauche(60);
  return d && d->DonneCategorie() == 406 && EvalueNomApresComplement64(d, n, r, x, a);
}

bool Maman::EstComplementDeFairePouvoirLaisser() {
  // The parent and its node are checked before use, so an unattached link simply gives false.
  if ((relation != 81 && relation != 83) || !mere || !mere->noeud) return false;
  SArbre* p = mere->noeud;
  if (!EstMotDuNoeud(p, MotFixePouvoir) && !EstMotDuNoeud(p, MotFixeLaisser) && !EstMotDuNoeud(p, MotFixeFaireV))
    return false;
  // The category may sit in either the computed value or the raw type, and a match in one of them
  // is enough.
  return p->DonneCategorie() == 282 || p->DonneCategorie() == 283 || p->type == 282 || p->type == 283;
}

// Runs a chain of refusals, from general traits to narrow word patterns, and returns true if none
// applies. The two outputs may be null; they are set to true on their own refusal and never reset,
// so the caller must initialise them.
bool ContexteAnalyse::EvalueRattachementDePropositions(SArbre* v, SArbre* x, bool tolere14, bool penalise11,
                                                       bool* sortie16, bool* sortie12) {
  // 1-3.
  if (!EvalueSujetEtComplement(v, x, penalise11) || v->ATraitSyntaxique(19)) return false;
  // Tested before trait 12: a node with both traits sets only sortie16.
  if (v->ATraitSyntaxique(16)) {
    if (sortie16) *sortie16 = true;
    return false;
  }
  if (v->ATraitSyntaxique(12)) {
    if (sortie12) *sortie12 = true;
    return false;
  }
  // 4.
  if (!tolere14 && v->ATraitSyntaxique(14)) return false;
  if (v->ChercheDansDependantsDroiteAvecRelation(ArbreEstNoeud468Ou463Relation142OuTrait23, true)) return false;
  // 5.
  SArbre* r43 = v->DonneDependantGauche(43);
  // A left dependent of relation 43 blocks the attachment unless it carries syntactic trait 21 or
  // 20.
  if (r43 && !r43->ATraitSyntaxique(21) && !r43->ATraitSyntaxique(20)) return false;
  if (v->EstEtreNegatifApresQue(x, false)) return false;
  // 6.
  if (v->ATraitSyntaxique(11)) {
    if (v->ChercheDansDependantsGaucheAvecRelation(ArbreEstTrait11PourRelation, false, false)) return false;
    // The weight is changed before the later steps run, so a refusal further down leaves the
    // context with the multiplied weight.
    if (penalise11) MultipliePoids(89);
  }
  // 7.
  if (ACategorieDeMot(x, 171) && v->EstCoordination()) {
    for (int i = 0; i < v->nbLiens; ++i)
      if (ArbreAAutreLectureCateg172(v->liens[i].dependant)) return false;
    if (v->EstCoordinationMarquee()) {
      SArbre* premier = v->DonneNoeudDeTete();
      SArbre* dernier = v->DonneNoeudDeQueue();
      // Persons are compared only when the first and last members differ in tense. Subjects of
      // persons 1 and 4 share no bit and cause a refusal; if either subject is missing, the pair
      // is let through.
      if (premier && dernier && premier->DonneTempsCompose() != dernier->DonneTempsCompose()) {
        SArbre* s1 = premier->DonneDependantGauche(295);
        SArbre* s2 = dernier->DonneDependantGauche(295);
        if (s1 && s2 && !(s1->DonnePersonne() & s2->DonnePersonne())) return false;
      }
    }
  }
  // 8.
  if (x->DonneCategorie() == 170) {
    SArbre* s = v->DonneDependantGauche(295);
    if (s && s->mot &&
        ((s->mot->EstMotFixe(MotFixeLuiPronPers1394) && s->mot->AAutreLectureDeCategorie(149)) ||
         s->mot->EstMotFixe(MotFixeNousPronPers1397) || s->mot->EstMotFixe(MotFixeNsPronPers1399) ||
         s->mot->EstMotFixe(MotFixeVousPronPers1404) || s->mot->EstMotFixe(MotFixeVsPronPers1406))) {
      SArbre* objet = v->DonneDependantDroite(81);
      // «lui» alone with a plural verb cannot be its subject in number, so a plural object is
      // taken as a sign that the clause is misread. The other pronouns let in above skip this
      // block.
      if (s->mot->EstMotFixe(MotFixeLuiPronPers1394) && s->EstSansDependantPropre(false) && !s->EstCoordination() &&
          v->DonneNombreLex() == 2 && objet && EstCategorieDansGroupe(objet->DonneCategorie(), 632)) {
        if (objet->EstCoordination()) {
          // A coordinated object escapes only if it is of genre 8 and its semantic number keeps
          // the singular bit, so 1 or 3 passes and 2 is refused.
          if (!(objet->EstCoordinationGenre8() && (objet->DonneNombreSem() & 1))) return false;
        } else {
          SArbre* det = objet->DonneDependantGauche(122);
          if ((objet->DonneNombreLex() & 2) || ArbreADeterminantPlurielOuNombre(objet) ||
              (det && ArbreEstTrait1072Espace(det)))
            return false;
        }
      }
    }
    SArbre* r142 = v->DonneDependantGauche(142);
    // A verb form in «-ez» whose «vous» starts exactly where x ends is refused: that «vous» would
    // be its subject, not a pronoun of the clause v.
    if (r142 && r142->mot && r142->mot->DonneChaine().Vue().ends_with(u"ez")) {
      Mot* avant = r142->TrouveMotAvantSonMot(EstMotVousPronPers457OuVsPronPers458, false);
      if (avant && avant->DonneDebut() == x->DonneFin()) return false;
    }
  }
  // 9.
  if (!v->TesteNoyauDroit([](SArbre* n) { return EstMotDuNoeud(n, MotFixeAvoir) && !n->mot->EstOrigineEntre1Et5(true); }))
    return true;
  // 10.
  if (v->TrouveMotSuivant(EstParticipeSansFormeVerbaleOuAdverbeAvant)) {
    // Only a verb with «avoir» at its right core gets this far. A participle may follow it if
    // there is an object whose word is not of category 108.
    SArbre* objet = v->DonneDependant(81);
    if (!objet || ACategorieDeMot(objet, 108)) return false;
  }
  // 11.
  if (!v->DonneDependantGauche(203) || v->DonneDependant(26)) return true;
  // Reached only with a left dependent 203 and no 26, that is, a negation still lacking its second
  // word. A probable negative adverb before a participle ahead would be that word, so attaching
  // now is refused.
  return !v->TrouveMotSuivant(EstAdverbeNegatifProbableDevantParticipe);
}

// ---- Capitals of a title and its noun («Sa Sainteté le pape») ----

namespace {
void SignaleCasse(SArbre* n, const char* type) {
  n->SignaleDetection(TypeDetectionArbre(type), nullptr, 0, nullptr, nullptr);
}
}  // namespace

// False without the two nodes and their words; true once checked.
bool SArbre::VerifieCasseTitreEtDeterminant(SArbre* t, SArbre* n) {
  if (!t || !n || !n->mot || !t->mot) return false;
  if (n->mot->EstCategorie(45)) {
    // This setting governs only the reports on capitals that are expected. The «Majus» reports
    // further down are made whatever its value.
    const bool inhabituelles = majuscules::LitReglages(n).inhabituelles >= 1;
    if (n->DoitPrendreMajuscule(false) && inhabituelles) SignaleCasse(n, "Casse_CorrigeSaSaintetayLePapeTitre_Minus");
    if (SArbre* d = n->DonneDependantGauche(122)) {
      if (d->DoitPrendreMajuscule(false) && inhabituelles) SignaleCasse(d, "Casse_CorrigeSaSaintetayLePapeDet2_Minus");
      // The determiner is marked whether or not it was reported, and so are the other nodes
      // handled here; a mark is therefore no proof of a report.
      majuscules::Marque(d);
    }
  } else if (n->mot->EstCategorie(51) && t->EstImmediatementAvant(n, false) && n->mot->EstMinusculeAutorisee()) {
    SignaleCasse(n, "Casse_CorrigeSaSaintetayLePapeTitre_Majus");
  }
  majuscules::Marque(n);
  if (SArbre* d2 = t->DonneDependantGauche(122)) {
    if (d2->ATrait(1072) && d2->mot && d2->mot->EstMinusculeAutorisee())
      SignaleCasse(d2, "Casse_CorrigeSaSaintetayLePapeDet1_Majus");
    // The title's own capital is examined only when it has a left determiner; without one, the
    // title is just marked.
    if (t->mot->EstMinusculeAutorisee()) SignaleCasse(t, "Casse_CorrigeSaSaintetayLePapeTitre_Majus");
    majuscules::Marque(d2);
  }
  majuscules::Marque(t);
  return true;
}

bool Maman::EstCoordinationDeuxMembresTrait2681AvecSujetDistribue() {
  Coordonnant* c = coord::EnCoordination(noeud);
  if (!c || !c->EstPremierMembreCourant() || c->NbMembres != 2 || !c->ATrait(2681)) return false;
  SArbre* s = c->TrouveRelDistribuayAGauche(295);
  if (!s) return false;
  SArbre* a = c->DonneAuxiliaire();
  // The subject must touch the verb group: it ends where the auxiliary starts or, without an
  // auxiliary, where the coordination starts.
  if (s->DonneFin() != (a ? a->DonneDebut() : c->DonneDebut())) return false;
  SArbre* premier = c->DonneMembre(1);
  SArbre* droite = c->DonnePremierDependantDroite();
  // The first member must end before the first right dependent of the whole coordination begins;
  // having no such dependent is accepted.
  if (!premier || (droite && premier->DonneFin() > droite->DonneDebut())) return false;
  SArbre* suivant = c->DonneMembre(2);
  // A member without links is refused first, since the index nbLiens - 1 would be -1.
  if (!suivant || !suivant->nbLiens) return false;
  const LienArbre& dernier = suivant->liens[suivant->nbLiens - 1];
  // Only the last link of the second member is read: an object on its right followed by another
  // linked dependent does not count.
  return dernier.relation == 81 && (dernier.indicateurs & kLienADroite);
}

// Heuristic of ours: «une fois» opening the sentence right before the
// subject of a finite verb whose participle a lexical correction proposes is
// the absolute construction, that participle typed wrong («Une fois le gâteau
// refroidit, démoulez-le.»).
bool EstParticipeApresUneFoisLuFini(SArbre* tete) {
  SArbre* sujet = tete->DonneDependantGauche(295);
  SArbre* fois = tete->DonneDependantGauche(64);
  // «une fois» must open the sentence and touch the subject, and the verb may have no dependents
  // beyond relations 295, 64 and 321. An object, for instance, rules the construction out.
  if (!sujet || sujet->DonneCategorie() != 510 || !fois || !EstMotDuNoeud(fois, MotFixeUneFois) ||
      !CommenceLaPhrase(fois) || fois->DonneFin() != sujet->DonneDebut() ||
      !tete->DependantsTousParmiCodes(false, {295, 64, 321}))
    return false;
  // The finite verb is kept as a suspect only if the same stretch also has a category 208 reading
  // of origin 1 to 5, as «refroidi» would be for «refroidit».
  return tete->AAutreLectureMemeEtendue(
      [](Mot* m, void*) { return m->EstCategorie(208) && m->EstOrigineEntre1Et5(false); }, nullptr);
}
