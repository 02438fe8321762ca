// The pair checks of verbal heads that the complement rule tests share, and
// the small node reads they rest on.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_prepositions.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_adresses_membres.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "analex/predicats_lectures.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_pronoms_que.h"
#include "analyse/predicats_reglages_espaces.h"
#include "constantes/table_mots_fixes.h"

// ---- Node reads ---------------------------------------------------------------------------------

bool SArbre::IntroducteurEstMot(std::uint16_t f) { return EstMotDuNoeud(DonneIntroducteur(), f); }

// The list's storage lasts until the end of the caller's full expression, so the pointer from
// begin() is valid for the length of this call and must not be kept.
bool SArbre::DependantsTousParmiCodes(bool saut, std::initializer_list<std::uint16_t> codes) {
  return DependantsTousParmi(false, nullptr, nullptr, saut, static_cast<int>(codes.size()), codes.begin());
}

SArbre* SArbre::TrouveRelationsParmi(std::initializer_list<std::uint16_t> codes) {
  return TrouveDependantParmi(static_cast<int>(codes.size()), codes.begin());
}

Mot* SArbre::DonneMotLie() { return mot ? mot->DonneMotLie() : nullptr; }

bool SArbre::NoyauDroitEstVirgule() { return ACategorieDeMot(DonneNoyauDroit(), 184); }

bool SArbre::EstFaconAvecComplement() {
  return EstMotDuNoeud(this, 940) && (DonneDependantDroite(40) || DonneDependantDroite(209));
}

// The other's word is a conjoint (clitic) personal pronoun: category 108 or
// 146 to 150.
bool SArbre::APronomClitique(SArbre* autre) { return autre && autre->mot && autre->mot->EstCategorie108Ou146A150(); }

// «il y a» (not the infinitive, singular, masculine «il»), whose «en», if it
// has one, is the only dependant of relation 297: «il y (en) a tant».
bool SArbre::EstAvoirAvecSujetIl() {
  if (DonneTraitsVerbaux() == 16 || !EstIlYA()) return false;
  // A node without any dependant of relation 297 passes the loop untouched. One such dependant
  // whose word is not category 146 is enough to refuse.
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 297 && !ACategorieDeMot(liens[i].dependant, 146)) return false;
  return true;
}

bool SArbre::EstPronomAvecComplementIntroduit() {
  const std::uint16_t c = DonneCategorie();
  if (c != 131 && c != 144) return false;
  SArbre* r = DonneDependantDroite(119);
  // Relation 98 is read when 119 is absent, so a 119 dependant of another category hides a 98 that
  // would have matched. Relation 115 is tried afterwards in either case.
  if (!r) r = DonneDependantDroite(98);
  if (r && r->DonneCategorie() == 249) return true;
  SArbre* r115 = DonneDependantDroite(115);
  return r115 && r115->DonneCategorie() == 252;
}

// A coordination is judged by its own open-coordination test instead of by its right dependants.
// If that first test fails, a left dependant of relation 10, or a right one of relation 14 on a
// category 205 verb, still admits the node.
bool EstVerbeSuiviDeComplement(SArbre* n) {
  static constexpr std::uint16_t k174[] = {174};
  const bool droite = n->EstCoordination() ? n->EstSansCoordinationOuvert()
                                           : n->DependantsDroiteTousParmi(false, nullptr, nullptr, false, 1, k174);
  return droite || n->DonneDependantGauche(10) ||
         (n->EstVerbe() && ACategorieDeMot(n, 205) && n->DonneDependantDroite(14));
}

bool EstIntroduitParDependant25(SArbre* n) {
  // The node may itself be the preposition or merely be introduced by one; both cases are reduced
  // to the preposition node before its relation 25 modifier is read.
  SArbre* preposition = ACategorieDeMot(n, 4) ? n : n->DonneIntroducteur();
  if (!preposition) return false;
  SArbre* modifieur = preposition->DonneDependantGauche(25);
  return modifieur && EstPrepositionModifieeIsolee(preposition, modifieur);
}

bool EstHeureAutonome(ContexteAnalyse* c, SArbre* n) { return n->EstHeure() && n->EstEnonceIndependant(c); }

// ---- Pair checks ------------------------------------------------------------------------------

bool VerifiePaireAvecVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  // The modes are a bit mask, with 16 for the infinitive. A head that is not a verb, or whose mask
  // includes 16 or 32, passes without any trait being propagated.
  if (!tete->EstVerbe() || (modes & (16 | 32))) return true;
  const bool cooc1 = tete->ACoocDrapeau(1);
  // A verb with cooc flag 1 enters this block whatever its modes. If none of the constructions
  // below matches, control falls to the last return, which can still accept the pair.
  if (cooc1 || (modes & (8 | 1 | 2 | 4))) {
    const bool voila = EstMotDuNoeud(tete, 1865) && !tete->TermineLaPhrase(c) && tete->DebuteAvecSonMot(false) &&
                       ACategorieDeMot(dependant, 133);
    if (tete->EstDebutOuApresSeparateur(true) || tete->ATraitSyntaxique(14) || tete->ATraitSyntaxique(11) || voila ||
        ArbreEstSemblerOuParaitreAvecIl(c, tete, dependant, false) || tete->APronomClitique(dependant) ||
        tete->EstEtreAussiQue(dependant) || tete->EstAvoirPresentTroisiemeSingulier())
      return cooc1 || PropageTrait(c, 77, tete);
  }
  return tete->EstPeuImporteOuQueImporte(false, false) || tete->EstEtrePassifAvecAgent(dependant);
}

bool ContexteAnalyse::VerifieSujetDuVerbe(SArbre* verbe, SArbre* autre) {
  const std::uint8_t modes = verbe->DonneTraitsVerbaux();
  // This is an equality, not a mask test: a verb whose modes are 16 plus another bit goes on to
  // the subject tests. Mode 32 is tested later, so such a verb is judged by its subject when it
  // has one.
  if (modes == 16) return true;
  if (SArbre* sujet = verbe->DonneDependant(295)) {
    if (ArbreEstMotIlEtGenreEgal1(sujet)) {
      // Only a number of exactly 2, a plural with no other reading, clashes with «il». A form
      // readable as singular or plural has number 3 and is accepted.
      if (verbe->DonneNombreLex() != 2) return true;
      if (verbe->EstFormeComposee() || EstMotDuNoeud(verbe, 1671) || EstMotDuNoeud(verbe, 1569) ||
          EstMotDuNoeud(verbe, 1553) || verbe->DonneTempsCompose() == 4)
        return false;
      if (!EstMotDuNoeud(verbe, 1675)) MultipliePoids(96);
      return true;
    }
    return ArbreEstPronomDemonstratifNeutre(sujet) || sujet->EstSujetAdmisPourVerbe(verbe);
  }
  if (modes == 32) return true;
  // Without a subject, the verb is accepted as soon as its word starts at or after the end of the
  // other node: a word at 10 passes when the other ends at 10.
  if (autre && verbe->mot && verbe->mot->DonneDebut() >= autre->DonneFin()) return true;
  return ArbreEstFalloirOuVaFalloir(verbe, autre, nullptr) || verbe->EstConditionEtOption1EtAutres(true) ||
         ArbreEstMotValoirEtVerbeEtDependant57EtAutres(verbe) ||
         verbe->EstVerbeEtMotSuffireEtTraitsVerbauxEgal4EtAutres() || verbe->EstPeuImporteOuQueImporte(false, false);
}

// The subject A taken up by the pronoun B after the verb C: a quotation or an
// invariable word as subject of a speech verb; «il» after a third-person
// subject (the impersonal «il y a» only after a masculine singular); «tu» by
// the particle check. Any other pronoun refuses.
bool ContexteAnalyse::VerifieAccordAttribut(SArbre* a, SArbre* b, SArbre* c, bool drapeau) {
  // The refusals and weights run from the most specific reading of A to the most general, and a
  // weight changed by an early step stays changed for the later ones.
  if (a->EstCitationAutonome(b)) return false;
  if (ArbreATraitParmi1272(c) &&
      (a->EstAutonymeOuNonVariable(false) || (a->DonneCategorie() == 373 && a->ATraitSyntaxique(22)))) {
    if (a->EstVerbe() && a->TesteNoyauGauche([](SArbre* n) { return n->mot && EstCategGuillemetEtLexie58(n->mot); }))
      return false;
    DivisePoidsParDeux();
  }
  // Gender and number are bit masks, so agreement means one shared bit in each: gender 3 agrees
  // with 1 or with 2, while 1 and 2 share nothing.
  const auto accordes = [](SArbre* x, SArbre* y) {
    return (x->DonneNombreLex() & y->DonneNombreLex()) && (x->DonneGenreLex() & y->DonneGenreLex());
  };
  if (ArbreEstEntreGuillemetsAvecTrait1272(a, c, b)) {
    // The trait is recorded on the verb before agreement is looked at, and a disagreement costs
    // weight without refusing the pair.
    PropageTrait(this, 12, c);
    if (!accordes(a, b)) MultipliePoids(51);
  }
  // «il» here is the third-person subject pronoun of either gender and
  // number: our lexicon files «ils», «elle», «elles» as words of their own.
  const bool il = EstMotDuNoeud(b, MotFixeIl) ||
                  (ACategorieDeMot(b, 113) && (b->DonnePersonne() & 4) && !EstMotDuNoeud(b, MotFixeOn));
  if (il) {
    // For the impersonal, exact values are required: a subject whose gender or number is 3 is
    // refused, unlike in `accordes`, where a shared bit suffices.
    if (c->EstIlYA(b)) {
      if (a->DonneGenreLex() != 1 || a->DonneNombreLex() != 1 || c->EstVerbeSujetLien100()) return false;
      DivisePoidsParDeux();
    }
    // A verb as subject is accepted outright unless its category is 468. In that case a feminine
    // pronoun refuses, a plural one halves the weight and the others scale it by 102.
    if (a->EstVerbe()) {
      if (a->DonneCategorie() != 468) return true;
      if (b->DonneGenreLex() == 2) return false;
      if (b->DonneNombreLex() == 2)
        DivisePoidsParDeux();
      else
        MultipliePoids(102);
      return true;
    }
    // Bit 4 is the third person. A subject without it falls through to the «tu» test.
    if (a->DonnePersonne() & 4) {
      if (ACategorieDeMot(a, 122) || EstMotDuNoeud(a, 1413)) return false;
      if (a->ATraitSyntaxique(11) || a->ATraitSyntaxique(16) || ACategorieDeMot(a, 113)) {
        // A set-off or category 113 subject is taken up under strict conditions: the flag is off,
        // A starts with its own word, the verb has nothing on its left but relations 295 and 52,
        // neither word has an origin from 1 to 9, and the two agree.
        if (drapeau || !a->DebuteAvecSonMot(false) || !c->DependantsGaucheTousParmiCodes(false, {295, 52}) ||
            !a->mot || a->mot->EstOrigineEntre1Et9(false) || !b->mot || b->mot->EstOrigineEntre1Et9(false) ||
            !b->MotADrapeauMorpho4(false) || !accordes(a, b))
          return false;
        PropageTrait(this, 120, b);
        MultipliePoids(121);
        return true;
      }
      return !ACategorieDeMot(a, 112) && !ACategorieDeMot(a, 109);
    }
  }
  if (EstMotDuNoeud(b, MotFixeTu)) return VerifieParticuleTu(b, c, a, drapeau);
  return false;
}

// The relative check of a verb and its «que» (the clause check of the verb
// with its relative flag off or on).
bool ContexteAnalyse::VerifieRelativeQueSansOption(SArbre* tete, SArbre* dependant) {
  return EvalueVerbeDeProposition(tete, dependant, false);
}

bool ContexteAnalyse::VerifieRelativeQueAvecOption(SArbre* tete, SArbre* dependant) {
  return EvalueVerbeDeProposition(tete, dependant, true);
}

// The cases go from strongest to weakest: a dependant of relation 281, a subject after the verb, a
// subject before it that «il» may still repeat, and no subject at all, where a personal mode and
// trait 6 are needed.
bool ContexteAnalyse::VerifieSujetDuVerbe295(SArbre* verbe) {
  if (verbe->DonneDependant(281)) {
    MultipliePoids(102);
    return true;
  }
  if (verbe->DonneDependantApresVerbe(295)) return true;
  if (verbe->DonneDependantGauche(295)) {
    // An inverted «il» still to come («Que dit-il ?»).
    if (!verbe->FinitAvecSonMot(false) || verbe->EstFormeComposee()) return false;
    return verbe->TrouveMotSuivant(EstMotIl) != nullptr;
  }
  return EstModeVerbalPersonnel(verbe) && PropageTrait(this, 6, verbe);
}

bool ContexteAnalyse::VerifieVerbeSansTrait16(SArbre* verbe) {
  // The scaling comes before the verdict, so it applies even when the next line refuses the verb.
  if (SArbre* sujet = verbe->DonneDependantGauche(295); sujet && sujet->DonneCategorie() == 468) MultipliePoids(25);
  if (verbe->ATraitSyntaxique(16)) return false;
  const std::uint8_t modes = verbe->DonneTraitsVerbaux();
  // Mode 16 is accepted without propagation; a personal mode is accepted if trait 6 can be
  // propagated to the verb.
  return modes == 16 || (EstModeVerbalPersonnel(verbe) && PropageTrait(this, 6, verbe));
}

bool ContexteAnalyse::VerifieVerbeDebutantGroupe(SArbre* verbe) {
  // Mode 16 has to be excluded here, because VerifieVerbeSansTrait16 accepts it.
  if (verbe->DonneTraitsVerbaux() == 16 || !VerifieVerbeSansTrait16(verbe)) return false;
  return verbe->DebuteAvecSonMot(false) || verbe->TesteNoyauGauche(EstPronomOuAuxiliaire);
}

bool ContexteAnalyse::VerifieVerbeSansAuxiliaire(SArbre* tete, SArbre* dependant) {
  // The order matters because VerifiePaireAvecVerbe may propagate trait 77: a verb that does not
  // end with its own word is rejected before that happens.
  if (!tete->FinitAvecSonMot(false) || !VerifiePaireAvecVerbe(this, tete, dependant) || tete->DonneAuxiliaire())
    return false;
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  // The mask 5 covers modes 1 and 4. A verb with modes 3 passes here (3 & 5 = 1), while one with
  // mode 2 alone must satisfy the tense or word test below.
  if (modes & 5) return true;
  return modes == 2 && (tete->DonneTempsCompose() == 2 || EstMotDuNoeud(tete, 1771) || EstMotDuNoeud(tete, 1671));
}

bool ContexteAnalyse::AjouteTrait65SiSegmentMarque() {
  // The trait is added if bit 0x8 of the rule flags is set; otherwise the rule fails and nothing
  // is changed.
  if (!(drapeauxRegles & 0x8)) return false;
  AjouteTrait(65);
  return true;
}

bool ContexteAnalyse::ChoisitCategorieVerbe(SArbre* noeud, bool option) {
  // Category 468 must accept trait 15 first; on failure neither the result category nor the weight
  // is touched.
  if (noeud->DonneCategorie() == 468 && !PropageTrait(this, 15, noeud)) return false;
  if (option)
    categorieResultat = 151;
  else
    MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::VerifieAttributAccorde(SArbre* verbe, SArbre* attribut, bool penalise) {
  if (attribut->EstCEstAvecSujetCe(true)) return false;
  // The agreement test is confined to an attribute whose mode is exactly 2 facing a verb of
  // another mode; when both have mode 2 it is skipped.
  if (attribut->DonneTraitsVerbaux() == 2 && verbe->DonneTraitsVerbaux() != 2 &&
      !attribut->EstAccordableEn(attribut->DonneTempsCompose(), 1, attribut->DonnePersonne(),
                                 attribut->DonneNombreLex(), 0))
    return false;
  if (verbe->DonneDependantDroite(275) || attribut->ATraitSyntaxique(22) || !verbe->EstPresentatifCEst(attribut, true))
    return false;
  SArbre* p = verbe->DonneDependantDroite(50);
  // Without a right dependant of relation 50 there is nothing to compete with the attribute, so
  // the pair is accepted as it stands.
  if (!p) return true;
  if (attribut->DonneDebut() == p->DonneFin() && EstParticipeAvecComplement(attribut, p)) return false;
  // A lack of agreement costs weight and does not refuse. Genders 1 and 2 have no common bit and
  // trigger it, while 3 and 2 share bit 2 and do not.
  if (penalise && attribut->DonneCategorie() == 468 && attribut->EstParticipeAvecAvoirEtSujet(p) &&
      p->FinitAvecSonMot(false) && TesteMotHorsParticipeA(attribut) &&
      (p->DonneGenreLex() & attribut->DonneGenreLex()) == 0)
    MultipliePoids(108);
  return true;
}

bool VerifiePaireEtMarque(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A dependant without trait 4 passes unchecked. Otherwise the subject test runs before the
  // propagation, so trait 4 is not passed to a verb whose subject is refused.
  if (!dependant->ATraitSyntaxique(4)) return true;
  return c->VerifieSujetDuVerbe(tete, dependant) && PropageTrait(c, 4, tete);
}

bool VerifiePaireCommune(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, bool penalise) {
  // 1. A coordinated head takes a complement only over the whole sentence.
  if (tete->EstCoordination() && !static_cast<Coordonnant*>(tete)->ADependantAvantPremierMembre()) {
    // One member with trait 37 is also required. A coordinated head that meets all three
    // conditions goes on to the tests below at half weight.
    if (!CommenceLaPhrase(dependant) || !tete->TermineLaPhrase(c) ||
        !static_cast<Coordonnant*>(tete)->ChercheUnMembre([](SArbre* m) { return m->ATraitSyntaxique(37); }))
      return false;
    c->DivisePoidsParDeux();
  }
  // 2-5.
  if (dependant->DonneCategorie() == 358 && CommenceLaPhrase(dependant) && tete->TermineLaPhrase(c) &&
      c->EvalueProposition(tete, dependant, penalise))
    return false;
  if (EstIntroduitParDependant25(dependant) || dependant->EstTeteTrait3843AvecNoyau(tete)) return false;
  // A dependant of category 35 or 358 that opens the sentence is exempt, so the clause-final verb
  // test does not reject it.
  if (c->EvalueVerbeEnFinDePhrase(tete) &&
      !((dependant->DonneCategorie() == 35 || dependant->DonneCategorie() == 358) && CommenceLaPhrase(dependant)))
    return false;
  if (tete->ATraitSyntaxique(16) && tete->ATraitSyntaxique(11)) return false;
  // A subject whose word is category 69 must not directly follow a dependant that
  // AInfoFlexionSauf(1664) accepts.
  if (SArbre* sujet = tete->DonneDependantGauche(295); sujet && ACategorieDeMot(sujet, 69)) {
    if (dependant->AInfoFlexionSauf(1664) && dependant->EstImmediatementAvant(sujet, false)) return false;
  }
  // 6.
  const bool suivi =
      EstVerbeSuiviDeComplement(tete) || (dependant->DonneCategorie() == 358 && tete->DonneDependantGauche(104));
  // The pair check comes last behind a short circuit, so its weight changes and propagated traits
  // are not produced for a head that has already failed.
  return suivi && c->VerifieComplementDeVerbe(tete, dependant, penalise);
}

bool ContexteAnalyse::VerifiePaireSelonOrdre(SArbre* tete, SArbre* dependant) {
  // Order is decided by start offsets. A head at 5 with a dependant at 9 gets the general check;
  // equal starts count as the dependant not coming after and take the paths below.
  if (tete->DonneDebut() < dependant->DonneDebut()) return VerifiePaireGenerale(tete, dependant, false);
  const std::uint16_t c = tete->DonneCategorie();
  if (c == 205 || c == 208) return RegleRelativeApposee(this, tete, dependant);
  return VerifiePaireCommune(this, tete, dependant, true);
}

// ---- A preposition left without its complement after a verb ----------------------------------

// True refuses. Such a preposition needs its own trait (1261 or 1262), a relative pronoun right
// before the verb, and dependants of relation 170 only (at least one under trait 1262).
bool ContexteAnalyse::RefusePrepositionSansComplement(SArbre* verbe, SArbre* dependant) {
  const bool trait1261 = dependant->ATrait(1261);
  const bool trait1262 = dependant->ATrait(1262);
  if (!trait1261 && !trait1262) return true;
  // Word 1671 escapes this refusal, so a preposition modified through relation 25 may stay after
  // it.
  if (!EstMotDuNoeud(verbe, 1671) && EstIntroduitParDependant25(dependant)) return true;
  if (ArbreEstSuivreConjugueSingulier(verbe) && ArbreEstMotContreOuPourPrep(dependant)) return true;
  if (!VerifiePaireAvecVerbe(this, verbe, dependant)) return true;
  // Trait 19 is propagated once the pair check has passed but before the tests below, so it may be
  // set on a verb that they go on to refuse.
  if (!PropageTrait(this, 19, verbe)) return true;
  if (dependant->DonneDependantDroite(6) || dependant->DonneDependant(135)) return true;
  if (!verbe->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 126; })) return true;
  const bool prep14 = dependant->DonneCategorie() == 14 || ACategorieDeMot(dependant, 14);
  // The «de» that follows counts when its origin lies outside 1 to 5: origin 0 or 6 refuses,
  // origin 3 is passed over.
  if (prep14 && dependant->TrouveMotSuivant([](Mot* m) {
        return m->DonneCategorie() == 6 && m->EstMotFixe(MotFixeDePrep) &&
               (m->DonneOrigine() < 1 || m->DonneOrigine() > 5);
      }))
    return true;
  const std::uint16_t code170 = 170;
  SArbre* premier = nullptr;
  // `premier` receives the first dependant of relation 170. With trait 1262 a null `premier`
  // refuses, even if the preposition has trait 1261 as well; with 1261 alone, the absence of
  // dependants is accepted.
  if (!dependant->DependantsTousParmi(false, &premier, nullptr, false, 1, &code170)) return true;
  return trait1262 && !premier;
}

// ---- Incises ---------------------------------------------------------------------------------------

bool ContexteAnalyse::VerifieIncisePropagee(SArbre* incise, std::uint16_t categorie) {
  if (!PropageTrait(this, 6, incise)) return false;
  // Mode bit 8 refuses the clause unless the verb has cooc flag 1, is one of the four listed words
  // or passes EstYASansIl. Verbs without that bit go straight to the category test.
  if ((incise->DonneTraitsVerbaux() & 8) && !incise->ACoocDrapeau(1) && !EstMotDuNoeud(incise, 1680) &&
      !EstMotDuNoeud(incise, 1854) && !EstMotDuNoeud(incise, 1806) && !EstMotDuNoeud(incise, 1699) &&
      !incise->EstYASansIl())
    return false;
  return AccepteCategorieVerbale(incise, categorie);
}

// ---- Verbless sentences ---------------------------------------------------------------------------

bool ContexteAnalyse::VerifiePhraseNominale(SArbre* x) {
  // The categories are tried in a fixed order and the first match decides. Those that match
  // nothing reach the final return and are accepted.
  if (x->ATraitSyntaxique(100)) return false;
  const std::uint16_t cat = x->DonneCategorie();
  if (EstCategorieDansGroupe(cat, 632) || cat == 45 || cat == 301) {
    if (EstMotDuNoeud(x, 1233)) return false;
    SArbre* qualifiant = x->DonneDependantGauche(151);
    // A left qualifier refuses the nominal sentence in one case: the head is not a coordination
    // and the two are linked as an appreciative adjective and its noun.
    return !qualifiant || x->EstCoordination() || !x->EstAdjectifAppreciatifLie(qualifiant, true);
  }
  if (cat == 468) {
    MultipliePoids(115);
    // The multiplication binds tighter than the shift, so this keeps three quarters: 100 gives 300
    // >> 2 = 75. It comes on top of the scaling by 115 and applies when mode bit 2 is absent.
    if (!(x->DonneTraitsVerbaux() & 2)) poids = static_cast<std::uint8_t>(poids * 3 >> 2);
    return true;
  }
  if (ACategorieDeMot(x, 470)) return true;
  // Category 51 is tested before 208, so a word that counts as both is decided here. The branch
  // below deals with words whose category 51 is merely another reading.
  if (ACategorieDeMot(x, 51)) return x->ATraitSyntaxique(72) || EstAdjectifDeTraitsQualifiants(x);
  if (ACategorieDeMot(x, 208)) {
    if (x->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(51); }, nullptr))
      poids = static_cast<std::uint8_t>(poids * 3 >> 2);
    return true;
  }
  if (cat == 37) return x->ATrait(374) && !x->ATrait(1031);
  if (ACategorieDeMot(x, 21)) return x->ATrait(1015);
  if (cat == 152) return !(x->mot && x->mot->EstAbreviation());
  if (cat == 243 || cat == 512) {
    MultipliePoids(83);
  } else if (cat == 406 && ACategorieDeMot(x, 68) && x->EstMajusculeInfoFlexion1726Ou1783OuTrait1213()) {
    SArbre* determinant = x->DonneDependantGauche(122);
    // The determiner must be masculine singular by exact values, with trait 1066.
    if (determinant && determinant->ATrait(1066) && determinant->DonneNombreLex() == 1 &&
        determinant->DonneGenreLex() == 1 && determinant->mot && determinant->MotDrapeauMorpho0()) {
      SArbre* qualifiant = x->DonneDependantGauche(151);
      // The refusal covers a determiner touching the head and one separated from it by the
      // qualifier alone, as long as the qualifier touches the head; otherwise the sentence is
      // accepted.
      if (determinant->EstImmediatementAvant(x, false) || (qualifiant && qualifiant->EstImmediatementAvant(x, false)))
        return false;
    }
  }
  return true;
}

// The search stops on a node without a word or on one of category 151, 206 or 208. Below a carrier
// of category 333 it follows relation 271 step by step; elsewhere it takes the auxiliary, or the
// node itself. The result is null for a null argument and in no other case.
SArbre* DonneNoeudVerbeConjugue(SArbre* noeud) {
  for (SArbre* n = noeud; n;) {
    if (!n->mot || n->mot->EstCategorie(151) || n->mot->EstCategorie(206) || n->mot->EstCategorie(208)) return n;
    if (n->DonneNoeudPorteur()->DonneCategorie() == 333) {
      SArbre* suite = n->DonneDependantDroite(271);
      if (!suite) return n;
      n = suite;
      continue;
    }
    SArbre* auxiliaire = n->DonneAuxiliaire();
    return auxiliaire ? auxiliaire : n;
  }
  return nullptr;
}

// ---- Complements before the verb ----------------------------------------------------------------

bool EstVerbeTrait2681SansCooc2(SArbre* n) { return n && n->EstVerbe() && n->ATrait(2681) && !n->ACoocDrapeau(2); }

// With an infinitive, «trop» and «peu» in any of its three entries count as belonging to the verb,
// which lets VerifieComplementDeVerbe accept them before any penalty.
bool SArbre::EstComplementLieAuVerbe(SArbre* verbe) {
  return verbe && verbe->DonneTraitsVerbaux() == 16 &&
         (EstMotDuNoeud(this, MotFixeTrop) || EstMotDuNoeud(this, MotFixePeuAdv) ||
          EstMotDuNoeud(this, MotFixePeuDet) || EstMotDuNoeud(this, MotFixePeuPronIndef));
}

// The walk of DonneNoeudVerbeConjugue returns this same node when the verb is simple, so a
// different result means that another node holds the conjugated form.
bool SArbre::AAuxiliaireSelon() {
  SArbre* conjugue = DonneNoeudVerbeConjugue(this);
  return conjugue && conjugue != this;
}

bool ContexteAnalyse::EstInfinitifIntroduit(SArbre* complement, SArbre* verbe) {
  if (!verbe || verbe->DonneTraitsVerbaux() != 16) return false;
  // An infinitive counts as introduced if it has an introducer, if a simple preposition precedes
  // the complement, or if the complement opens its segment.
  return verbe->DonneIntroducteur() || complement->TrouveMotPrecedent(&EstPrepositionSimple) ||
         complement->EstDebutOuApresSeparateur(true);
}

// Decides whether a complement may stand before its verb, splitting into personal modes, then
// modes 8 and 16. With `penalise` false the same verdict is sought without the scalings made here,
// though trait 74 may still be propagated.
bool ContexteAnalyse::VerifieComplementDeVerbe(SArbre* verbe, SArbre* complement, bool penalise) {
  // 1-2.
  if (complement->EstComplementLieAuVerbe(verbe)) return true;
  SArbre* sujet = verbe->DonneDependant(295);
  // After the exclamative «que» the verdict is final: the complement must be an independent
  // utterance and the sentence must end in an exclamation.
  if (EstMotDuNoeud(verbe->DonneDependantGauche(70), MotFixeQueAdvExclam)) {
    if (!complement->EstEnonceIndependant(this)) return false;
    if (penalise) MultipliePoids(102);
    return FinitParExclamation();
  }
  // 3-4.
  const bool sansMarques = complement->EstSansMarquesAppariees();
  // The flag is filled by the pair check below and keeps its false value when that check is
  // skipped, for instance after a comma. PenalisePaireVerbeGroupe reads it later.
  bool apresVirgule = false;
  if (sansMarques && !verbe->NoyauGaucheEstVirgule() &&
      (complement->DonneCategorie() == 235 ||
       !VerifiePaireVerbeComplement(verbe, complement, sujet, penalise, &apresVirgule)))
    return false;
  if (complement->ATraitSyntaxique(26)) PenaliseApresFormeVerbale(complement, penalise);
  // 5.
  const std::uint8_t modes = verbe->DonneTraitsVerbaux();
  if (EstModeVerbalPersonnel(verbe)) {
    if (sujet) {
      // The subject follows the verb when its word starts at or after the end of the verb's word.
      // Such an inversion costs weight unless the verb has trait 12 or 11.
      if (penalise && sujet->mot && verbe->mot && sujet->mot->DonneDebut() >= verbe->mot->DonneFin() &&
          !verbe->ATraitSyntaxique(12) && !verbe->ATraitSyntaxique(11))
        MultipliePoids(96);
      return true;
    }
    // The propagation is attempted for its effect on the verb; its result does not influence the
    // verdict.
    PropageTrait(this, 74, verbe);
    if (penalise && !verbe->AAuxiliaireSelon()) return PenalisePaireVerbeGroupe(verbe, complement, apresVirgule);
    return true;
  }
  // 6.
  if (!(modes & 8) && !(modes & 16)) return false;
  // A compound form is accepted at once, so the penalties below concern simple forms of modes 8
  // and 16.
  if (verbe->AAuxiliaireSelon()) return true;
  if (complement->EstConjonctionDeCoordination()) {
    if (penalise) MultipliePoids(117);
    return true;
  }
  if (complement->EstComparatifOuIciDevantVerbe(verbe) || complement->ATraitSyntaxique(11) ||
      EstInfinitifIntroduit(complement, verbe))
    return true;
  if (!penalise) return true;
  MultipliePoids(108);
  // Heuristic of ours: an adverb opening the sentence before an imperative
  // is usual («Alors prends ton écharpe.», «Ensuite range ta chambre.»);
  // not before a comma («autrement dit, …»).
  const bool adverbeInitial = modes == 8 && complement->DonneCategorie() == 35 && CommenceLaPhrase(complement) &&
                              !ArbreEstMotSuivantCategVirgule(verbe);
  if (sansMarques && !verbe->NoyauGaucheEstVirgule() && !adverbeInitial) {
    // The complement may be such a verb itself or have one among its right dependants; before an
    // infinitive, either case selects the harsher scaling.
    const bool verbal2681 = EstVerbeTrait2681SansCooc2(complement) ||
                            complement->ChercheDependantDroiteSelon(&EstVerbeTrait2681SansCooc2, false);
    // This comes on top of the 108 already applied, so a bare complement before the verb is scaled
    // twice.
    MultipliePoids(modes == 16 && verbal2681 ? 51 : 76);
  }
  return true;
}

// ---- Complements before the verb ----------------------------------------------------------------

bool SArbre::EstComparatifOuIciDevantVerbe(SArbre* verbe) {
  if (verbe->DonneTraitsVerbaux() != 16) return false;
  const std::uint16_t c = DonneCategorie();
  return c == 36 || c == 37 || EstMotDuNoeud(this, MotFixeIci);
}

void ContexteAnalyse::PenaliseApresFormeVerbale(SArbre* complement, bool penalise) {
  Mot* forme = complement->TrouveMotPrecedent(EstFormeVerbale);
  if (!forme || !penalise) return;
  // The two halvings add up: after a form of «faire», a complement that passes the noun test goes
  // from 128 to 64 and then to 32.
  DivisePoidsParDeux();
  if (forme->EstMotFixe(MotFixeFaireV) && complement->EstNomTrait2058OuVieDeterminee()) DivisePoidsParDeux();
}

bool ContexteAnalyse::EstParticipeAvecComplement(SArbre* v, SArbre* o) {
  // The superlative or restrictive construction is tried just for a verb whose mode is exactly 2;
  // everything else depends on the governed complement test.
  if (v->DonneTraitsVerbaux() == 2 && v->EstAntecedentSuperlatifOuRestrictif(v, o, nullptr)) return true;
  return EstVerbeAvecComplementRegi(v, o);
}

// True means that the complement needs no further pair check, and VerifiePaireVerbeComplement then
// returns without scaling. `marque` is set in the last accepted case and is never cleared here, so
// the caller must initialise it.
bool ContexteAnalyse::VerifiePaireIntroduite(SArbre* complement, SArbre* verbe, bool* marque) {
  if (complement->ATraitSyntaxique(11) || complement->ATraitSyntaxique(16)) return true;
  if (EstMotDuNoeud(complement, 287) || complement->ATrait(1053) || complement->ATrait(1010) ||
      complement->EstConjonctionDeCoordination() ||
      (complement->ATrait(422) && (!verbe->ACoocDrapeau(1) || verbe->ATraitSyntaxique(12))))
    return true;
  if (ACategorieDeMot(complement, 1) || ACategorieDeMot(complement, 35)) return true;
  if (complement->EstComparatifOuIciDevantVerbe(verbe)) return true;
  if (verbe->ATraitSyntaxique(2) || complement->EstAutreLectureMotFixeEtCategNoeud390EtDependantsTousParmiEtAutres() ||
      complement->EstMotPireAdjEtCategNoeud396EtDependantsTousParmiEtAutres() ||
      complement->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(170); }))
    return true;
  if (!complement->EstCategNoeud510EtDependantDroite42EtTrait1342EtAutres()) return false;
  if (marque) *marque = true;
  return true;
}

namespace {
bool EstNomProbableMasculin(Mot* m, void*) { return EstNomProbable(m) && (m->DonneGenre() & 1); }
bool EstNomProbableFeminin(Mot* m, void*) { return EstNomProbable(m) && (m->DonneGenre() & 2); }
bool EstConjonctionQue(Mot* m, void*) { return m->EstCategorie(170); }
bool EstNomDuNoeud(SArbre* n) { return ACategorieDeMot(n, 45); }
// A subject pronoun after the verb, of its person and number.
bool EstSujetAccordeSuivant(Mot* m, Mot* verbe) {
  // Both comparisons are mask intersections, so an ambiguous verb form matches a pronoun that
  // shares at least one person and one number with it.
  return EstCategPronomPersonnel113(m) && (m->DonnePersonnes() & verbe->DonnePersonnes()) &&
         (m->DonneNombre() & verbe->DonneNombre());
}
}  // namespace

bool ContexteAnalyse::VerifiePaireVerbeComplement(SArbre* verbe, SArbre* complement, SArbre* sujet, bool penalise,
                                                  bool* marque) {
  // The reset is needed because VerifiePaireIntroduite writes to the flag when it is true and
  // otherwise leaves it alone.
  if (marque) *marque = false;
  // «chacun de nos amis mange»: an indefinite pronoun right before a verb
  // that also reads as a noun of its gender.
  const std::uint16_t k = complement->DonneCategorie();
  if ((k == 436 || k == 390 || k == 406) && ACategorieDeMot(complement, 133) &&
      (complement->DonneDependantGauche(244) || complement->DonneDependantGauche(245) ||
       complement->DonneDependantGauche(249)) &&
      complement->EstImmediatementAvant(verbe, false)) {
    // Exact genders are compared, so a pronoun of gender 3 passes both tests. A masculine plural
    // is refused even if the verb has no noun reading, while a feminine needs the competing noun
    // reading to be refused.
    const std::uint8_t genre = complement->DonneGenreLex();
    if (genre == 1 && (complement->DonneNombreLex() == 2 ||
                       verbe->AAutreLectureMemeEtendue(EstNomProbableMasculin, nullptr)))
      return false;
    if (genre == 2 && verbe->AAutreLectureMemeEtendue(EstNomProbableFeminin, nullptr)) return false;
  }
  // The agreement refusals above come first, so an introduced complement cannot bypass them.
  if (VerifiePaireIntroduite(complement, verbe, marque)) return true;
  if (k == 383) {
    if (!complement->EstCoordination() && penalise) DivisePoidsParDeux();
    return true;
  }
  if (complement->EstVerbe() && complement->DonneTraitsVerbaux() == 32) {
    if (complement->EstSansDependantPropre(false) && penalise) DivisePoidsParQuatre();
    return true;
  }
  // Everything below runs with `penalise` set, so the scalings need no test of it and the refusal
  // near the end cannot occur in a plain yes-or-no query.
  if (EstCategorieDansGroupe(k, 631) || !penalise) return true;
  MultipliePoids(115);
  // The subject of category 127 must start at the same offset as the verb, which makes it the
  // first thing in the verb's group; a noun before it then costs a further 96.
  if (sujet && sujet->DonneCategorie() == 127 && sujet->DonneDebut() == verbe->DonneDebut() &&
      (ACategorieDeMot(complement, 45) || complement->TrouveDependantDroiteDonnant(EstNomDuNoeud, false)))
    MultipliePoids(96);
  if (SArbre* i = complement->DonneDependantGauche(244);
      (verbe->DonneNombreLex() & 2) && i && i->DonneCategorie() == 174 && i->DonneDependantDroite(170) &&
      i->AAutreLectureMemeEtendue(EstConjonctionQue, nullptr))
    DivisePoidsParDeux();
  if (EstMotDuNoeud(complement, MotFixeEtreV)) {
    static constexpr std::uint16_t kCode64[] = {64};
    SArbre* premier = nullptr;
    // A null `premier` also halves the weight: no adverb is needed, as long as nothing outside
    // relation 64 hangs on the right of «être».
    if (complement->DependantsDroiteTousParmi(true, &premier, nullptr, false, 1, kCode64) &&
        (!premier || (ACategorieDeMot(premier, 35) && !premier->ATrait(420))))
      DivisePoidsParDeux();
  }
  if (EstCategorieDansGroupe(k, 611) && !CommenceLaPhrase(complement)) {
    SArbre* i = complement->DonneIntroducteur();
    // The limit is strict: an introducer whose trait 421 holds 108 is not penalised, one holding
    // 109 is.
    if (i && i->ATrait(421) && i->DonneValeurTraitOctet(421) > 108) MultipliePoids(115);
  }
  SArbre* gauche = verbe->DonneNoyauGauche();
  if (gauche && gauche->DonneDebut() == complement->DonneFin() &&
      complement->EstMotLendemainEtTrait1107EtSansDependantPropreEtAutres(gauche))
    return false;
  // (A noun reading of the verb right after the complement is to be weighed
  // against the nominal readings near it; that reading test is not defined.)
  return true;
}

// Every path returns true, so this function weighs the pair and never rejects it. It deals with
// verbs in a personal mode that have neither subject nor auxiliary.
bool ContexteAnalyse::PenalisePaireVerbeGroupe(SArbre* verbe, SArbre* complement, bool marque) {
  if (complement->EstConjonctionDeCoordination()) {
    MultipliePoids(117);
    return true;
  }
  if (verbe->EstSemblerBonAvecClitique(complement)) return true;
  const std::uint16_t k = complement->DonneCategorie();
  const bool incise = complement->ATraitSyntaxique(11) || complement->ATraitSyntaxique(16);
  // Three situations count as initial: the complement opens the sentence, it is set off and
  // preceded by a comma, or it is an adjective-group complement with «aussi» or «si» before a mode
  // 2 form of «être» that an agreeing pronoun follows.
  const bool enTete =
      CommenceLaPhrase(complement) || (incise && complement->TrouveMotPrecedent(EstCategVirgule)) ||
      (EstMotDuNoeud(verbe, MotFixeEtreV) && verbe->DonneTraitsVerbaux() == 2 && EstCategorieDansGroupe(k, 631) &&
       complement->EstAvecAussiOuSi() && verbe->mot && verbe->TrouveMotSuivantAvec(EstSujetAccordeSuivant, verbe->mot));
  // A complement of group 635 takes the flat 108 of the other branch even when it opens the
  // sentence.
  if (enTete && !EstCategorieDansGroupe(k, 635)) {
    // Marked, set-off and adverbial complements (categories 35 and 36) in initial position cost
    // nothing here. The rest go down the ladder below, where a verb with mode bit 8 may also end
    // up unscaled.
    if (!marque && !verbe->ATrait(2637) && k != 35 && k != 36 && complement->EstSansMarquesAppariees() && !incise) {
      if (verbe->ATraitSyntaxique(2))
        MultipliePoids(115);
      else if (EvalueComplementPrepositionnel(complement, true, false, nullptr, false) ||
               complement->EstComplementDeLieuPrepositionnel(true, false))
        MultipliePoids(108);
      else if (!(verbe->DonneTraitsVerbaux() & 8))
        MultipliePoids(76);
    }
  } else {
    // (A complement of category 279 has a test of its own that is not
    // defined; it is weighed as the others.)
    MultipliePoids(108);
  }
  if (EstMotDuNoeud(verbe, 1865) && ArbreEstVerbePersonneEtNombreSelonReglage(verbe)) MultipliePoids(96);
  return true;
}

// ---- Main clauses before their closing punctuation -------------------------------------------------

namespace {

// The word must be read as category 41 while also having a reading of category 164, and must open
// the sentence.
bool EstAdverbeInterrogatifEnTete(SArbre* x) {
  return x && x->mot && x->mot->EstCategorie(41) && x->mot->AAutreLectureDeCategorie(164) &&
         !x->mot->EstOrigineEntre1Et5(true) && CommenceLaPhrase(x);
}

bool EstRelationDeComplementPronominal(SArbre* n, std::uint16_t r) {
  // Relation 203 is accepted whatever the node is, even without a word. The other codes require a
  // clitic pronoun, with category 146 excluded.
  if (r == 203) return true;
  if (!n->mot || !n->mot->EstCategorie108Ou146A150() || n->mot->EstCategorie(146)) return false;
  switch (r) {
    case 50: case 51: case 57: case 58: case 60: case 61: case 81: case 83: case 84: case 85:
    case 100: case 286: case 287: case 295: case 297:
      return true;
    default:
      return false;
  }
}

bool EstRelation104(SArbre*, std::uint16_t r) { return r == 104; }

bool EstNousOuVous(SArbre* n) { return ArbreEstPropriete406Ou435(n); }

}  // namespace

// Decides whether `x` can stand as a main clause, with `y` as its optional closing node. Cheap
// category verdicts come first, then clauses with a subject, then subjectless ones by mode; `y`
// may be null and is tested before each use.
bool ContexteAnalyse::VerifiePhrasePrincipale(SArbre* x, SArbre* y) {
  // 1-4.
  if (x->ATraitSyntaxique(44)) MultipliePoids(108);
  const std::uint16_t cat = x->DonneCategorie();
  if ((cat == 362 || cat == 231) && !x->DonneDependant(180)) return false;
  if (cat == 340 || cat == 470 || cat == 317 || x->DonneDependantDroite(269)) return true;
  // Past this line the node's word is known to exist, and the later steps read it without testing
  // it again.
  if (!x->mot || !x->mot->EstCategorie151Ou204A208()) return false;
  // A presentative («Voici la liste :») stands as a sentence whatever mode
  // its verb reading was given.
  if (EstMotDuNoeud(x, MotFixeVoici) || EstMotDuNoeud(x, MotFixeVoilaV)) return true;
  // 5-7.
  const std::uint8_t t = x->DonneTraitsVerbauxBruts();
  SArbre* s = x->DonneDependant(295);
  SArbre* conjugue = DonneNoeudVerbeConjugue(x);
  if (x->EstInfinitifAvecVous()) MultipliePoids(102);
  if (x->ATraitSyntaxique(71)) return false;
  // The framework's sentence count is not kept here: only the paragraph
  // flag is read.
  if (y && y->ATrait(1231) && ArbreATraitParmi1272(x) && EstEnDebutDePhrase(x) && !EstDebutDeParagrapheBrut() &&
      x->DonneDependantDroite(295))
    MultipliePoids(102);
  // 8.
  if (s) {
    // «nous» or «vous» directly after a verb with mode bit 8 looks like an inverted question, so
    // trait 1232 on the closing node makes the sentence unlikely.
    if (y && y->ATrait(1232) && EstNousOuVous(s) && (t & 8) && conjugue && conjugue->EstImmediatementAvant(s, false)) {
      if (x->ATraitSyntaxique(11) && EstAdverbeInterrogatifEnTete(x->DonneDependantGauche(71))) return true;
      // About a fifth of the weight remains: 128 becomes 3200 >> 7 = 25. The clause is still
      // accepted.
      poids = static_cast<std::uint8_t>(poids * 25 >> 7);
    }
    return true;
  }
  // 9. An infinitive stands as an instruction («Cliquer sur le bouton.»).
  if (t == 0 || t == 8 || t == 16) return true;
  if (t == 32) {
    if (y && (EstMotDuNoeud(x, 1669) || (EstMotDuNoeud(x, 1608) && x->DonneDependantDroite(81) &&
                                        x->DonneDependantDroite(81)->DonneCategorie() == 468)))
      return true;
    // The group starts before its verb, so something stands on the left. A pronominal complement
    // accepts the clause at once; failing that, a relation 104 dependant is needed to reach the
    // tests below.
    if (x->DonneDebut() != x->mot->DonneDebut()) {
      if (x->ChercheDansDependantsGaucheAvecRelation(EstRelationDeComplementPronominal, true, false)) return true;
      if (!x->ChercheDansDependantsGaucheAvecRelation(EstRelation104, true, false)) return false;
    }
    if (x->mot->EstOrigineEntre1Et5(false)) return false;
    if (ArbreAVoisinCompatible(x) &&
        x->AAutreLectureMemeEtendue(
            [](Mot* m, void*) { return EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(m); }, nullptr))
      return false;
    MultipliePoids(108);
    return true;
  }
  // These verbs can do without a subject, which is why they are accepted before the general
  // subjectless case is tested.
  if (ArbreEstFalloirOuVaFalloir(x, nullptr, nullptr) || x->EstConditionEtOption1EtAutres(false) ||
      ArbreEstMotValoirEtVerbeEtDependant57EtAutres(x) || x->EstDitAvecObjetEnTete() ||
      x->EstVerbeEtMotSuffireEtTraitsVerbauxEgal4EtAutres())
    return true;
  if (x->EstSemblerBonDe(true, false) || x->EstPeuImporteOuQueImporte(false, false)) return true;
  Maman relation{nullptr, x};
  // Mode 8 alone was accepted earlier, so the verbs that pass here combine it with another mode,
  // such as 12 (12 & 8 = 8). They must also satisfy the trait 73 test.
  if (!(t & 8) || !EvalueTrait73(&relation, true)) return false;
  if (y && ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(y)) {
    // A possibly plural verb directly followed by «nous» or «vous» of its own person is taken for
    // an inversion, and these closing signs then refuse it as a statement.
    SArbre* d = x->TrouveDependantSelon(EstNousOuVous, false);
    if (d && conjugue && (conjugue->DonneNombreLex() & 2) && d->DonnePersonne() == x->DonnePersonne() &&
        conjugue->EstImmediatementAvant(d, false))
      return false;
  }
  return true;
}
