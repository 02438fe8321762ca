// Where an adverb may stand against its verb (before or after it, by fixed
// words and the readings around it) and what that costs, and the refusal
// tests of an adverbial complement after its verb (relation 64):
// fixed expressions such as «avoir droit», «être près de», «il en est»,
// the adverb that is rather an adjective or preposition after «suivre» or «serrer»,
// «de plus» after a quantity or an adjective after «plus», and the «plus»
// after «avoir» that is rather the negation.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements_verbe.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

namespace {

// Weighs an adverb against its verb, by position and by fixed expressions. VerifiePlacementAdverbe
// picks the before or after check from the word positions, and only if that check accepts does
// PenaliseAdverbeDeVerbe add its prices. The functions ahead of it recognise expressions in which
// the adverb is better read otherwise: true means recognised, and some that answer false still
// lower the weight for a near match. The weight is shared through the context, so the factors of
// successive rules multiply.
bool EstApresMotDe(SArbre* a, SArbre* v) { return v->mot && a->DonneDebut() >= v->mot->DonneFin(); }

bool EstFaire(SArbre* n) { return EstMotDuNoeud(n, 1679); }

}  // namespace

// Trait 2058 is enough; word 1345 needs a left determiner 122 with trait 1072 instead.
bool SArbre::EstNomTrait2058OuVieDeterminee() {
  if (ATrait(2058)) return true;
  SArbre* d = DonneDependantGauche(122);
  return EstMotDuNoeud(this, 1345) && d && d->ATrait(1072);
}

bool SArbre::EstDePlusOuPlusGradue() {
  return EstMotDuNoeud(this, 328) || (EstMotDuNoeud(this, 262) && DonneDependantGauche(249));
}

// Looks for the two readings crossed: the attribute is an adjective that could be an adverb (35),
// and the word right after it an adverb that could be an adjective (51). Both words must exist
// before their other readings are asked for.
bool SArbre::EstAdjectifApresAttributAdverbe(SArbre* a) {
  SArbre* r = DonneDependantDroite(50);
  return r && r->mot && a->mot && r->DonneCategorie() == 129 && a->mot->AAutreLectureDeCategorie(51) &&
         r->mot->AAutreLectureDeCategorie(35) && r->EstImmediatementAvant(a, false);
}

bool SArbre::EstAdjectifApresPlus(SArbre* a) {
  SArbre* noyau = DonneNoyauDroit();
  // The adverb must have an adjective reading (51) besides 35; an adverb with no such reading is
  // left alone.
  return noyau && noyau->EstDePlusOuPlusGradue() && ACategorieDeMot(a, 35) && a->mot->AAutreLectureDeCategorie(51);
}

bool SArbre::EstSuiviDeFaire(SArbre* a) {
  // The noun has to start at or after the end of the verb's word: with a word ending at 8, a start
  // of 8 passes and 7 does not.
  if (!EstApresMotDe(a, this) || !a->EstNomTrait2058OuVieDeterminee()) return false;
  if (EstFaire(this) || ChercheDansDescendantsDroite(EstFaire, false)) return true;
  SArbre* r = DonneDependantDroite(271);
  // For a coordinated right 271, only its last simple member is compared with «faire».
  if (r && r->EstCoordination()) r = static_cast<Coordonnant*>(r)->DonneDernierMembreSimple();
  return EstFaire(r);
}

bool ContexteAnalyse::EstLocutionAvoirDroit(SArbre* v, SArbre* a) {
  if (!EstMotDuNoeud(a, 337) || (!EstMotDuNoeud(v, 1646) && !EstMotDuNoeud(v, 1569))) return false;
  // Standing next to each other is not enough: the expression is recognised only with a category 5
  // word after it, a category 150 dependent to the left of the verb, or the end of the sentence.
  if (v->EstImmediatementAvant(a, false) && (a->TrouveMotSuivant([](Mot* m) {
        return m->EstCategorie(5);
      }) || v->ChercheDependantGaucheRecursif([](SArbre* n) { return ACategorieDeMot(n, 150); }) ||
                                             a->TermineLaPhrase(this)))
    return true;
  // Reached only when both words of the expression are there but the proof is missing, so the
  // adverbial reading stays possible at a heavy price.
  MultipliePoids(44);
  return false;
}

bool ContexteAnalyse::EstComplementDeSuivreOuSerrer(SArbre* v, SArbre* a) {
  const bool suivre = ArbreEstSuivreConjugueSingulier(v);
  if (!suivre && !ArbreEstSerrerConjugueSansCooc(v)) return false;
  // This adjective reading settles the matter for both verbs; the fixed words 1435 and 1466 just
  // below count for «suivre» alone.
  if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifProbableSans1004(m); }, nullptr)) return true;
  if (suivre && a->AAutreLectureMemeEtendue(
                    [](Mot* m, void*) { return m->EstMotFixe(1435) || m->EstMotFixe(1466); }, nullptr))
    return true;
  if (v->TrouveDependantGaucheSelonEtIndicateur([](SArbre* n) { return ACategorieDeMot(n, 150); }, nullptr, true) &&
      a->AAutreLectureApparentee([](Mot* autre, Mot*) {
        // The reading 1466 needs a category 131 word to its right, as well as the category 150
        // dependent on the verb's left.
        return autre->EstMotFixe(1466) && autre->TrouveMotADroite([](Mot* m) { return m->EstCategorie(131); }, false, false);
      }))
    return true;
  // From here on the answer is false and only the weight changes, for «suivre» alone.
  if (!suivre) return false;
  if (!v->DonneDependant(81) && (a->ATrait(420) || a->AInfoFlexion(1677))) MultipliePoids(115);
  SArbre* o = v->DonneDependantGauche(81);
  if (o && ACategorieDeMot(o, 148) && o->DonneGenreLex() == 1 && o->DonneNombreLex() == 1 &&
      (a->ATrait(1450) || a->ATrait(1451)))
    MultipliePoids(96);
  return false;
}

bool SArbre::EstEtrePresA(SArbre* a) {
  SArbre* v = this;
  // A node of category 151 is replaced by its conjugated verb where there is one; otherwise the
  // node itself is tested, both as the word and for its position.
  if (ACategorieDeMot(this, 151))
    if (SArbre* conjugue = DonneNoeudVerbeConjugue(this)) v = conjugue;
  return EstMotDuNoeud(v, 1671) && EstMotDuNoeud(a, 407) && v->EstImmediatementAvant(a, false) &&
         a->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(5); });
}

bool SArbre::EstDePlusApresQuantite(SArbre* a) {
  if (!EstMotDuNoeud(a, 328) || !a->DebuteAvecSonMot(false)) return false;
  SArbre* noyau = DonneNoyauDroit();
  // Stays null unless the right nucleus is of category 45. The comparison with word 263 on the
  // left 70 can still give a true answer then.
  SArbre* d = noyau && ACategorieDeMot(noyau, 45) ? noyau->DonneDependantGauche(122) : nullptr;
  return (d && d->EstQuantifiantPluriel()) || EstMotDuNoeud(DonneDependantGauche(70), 263);
}

bool SArbre::EstIlEnEst(SArbre* a) {
  return EstMotDuNoeud(this, 1671) && a->ATrait(2086) && ArbreEstIlMasculinSingulier(DonneDependant(295)) &&
         ChercheDependantGaucheRecursif([](SArbre* n) { return ACategorieDeMot(n, 146); });
}

bool ContexteAnalyse::EstPlusApresAvoir(SArbre* v, SArbre* a) {
  if ((!EstMotDuNoeud(a, 262) && !EstMotDuNoeud(a, 272)) || !EstMotDuNoeud(v, 1569) || !EstApresMotDe(a, v) ||
      (v->DonneDependantGauche(203) && !v->DonneDependant(26)))
    return false;
  SArbre* clitique = v->DonneDependantGauche(81);
  // A clitic of category 108 with the adverb right behind the verb is enough, before the origin of
  // the word is looked at.
  if (ACategorieDeMot(clitique, 108) && v->EstImmediatementAvant(a, false)) return true;
  // Outside origins 1 to 5 the answer is no, with the weight untouched. Inside them, a subject of
  // category 113 with gender and number both exactly 1 gives true, and other subjects cost half
  // the weight.
  if (!a->mot->EstOrigineEntre1Et5(true)) return false;
  SArbre* sujet = v->DonneDependant(295);
  if (ACategorieDeMot(sujet, 113) && sujet->DonneGenreLex() == 1 && sujet->DonneNombreLex() == 1) return true;
  DivisePoidsParDeux();
  return false;
}

// ---- Where an adverb stands against its verb -----------------------------------------------------

namespace {

// A stands before V when A's word starts before V's word ends.
bool EstAvantMotDe(SArbre* a, SArbre* v) { return a->mot && v->mot && a->mot->DonneDebut() < v->mot->DonneFin(); }

bool EstMotPas(Mot* m) { return m->EstMotFixe(271); }
bool EstMotCher49(Mot* m, void*) { return m->EstMotFixe(49); }
bool EstMotPlus262(Mot* m, void*) { return m->EstMotFixe(262); }
bool EstMotHeure(Mot* m) { return m->EstMotFixe(995); }
bool EstNombreOuCardinal(Mot* m) { return m->EstCategorie(69) || m->EstCategorie(71); }
bool EstConjonction167(Mot* m) { return m->EstCategorie(167); }
bool EstConjonction166(Mot* m) { return m->EstCategorie(166); }

// The reading right before A is a conjunction passing p, or a comma with one
// right before it.
bool ApresConjonctionOuVirgule(SArbre* a, bool (*p)(Mot*)) {
  if (a->TrouveMotPrecedent(p)) return true;
  // Covers the sequence conjunction, comma, adverb: the conjunction is then looked for on the left
  // of the comma and not of the adverb.
  Mot* virgule = a->TrouveMotPrecedent(EstCategVirgule);
  return virgule && virgule->TrouveMotAGauche(p, false, false);
}

// Only adverbs can take A as their modifier; the combination test answers for them.
bool EstAdverbeCombinable(SArbre* d, SArbre* a) {
  const std::uint16_t c = d->DonneCategorie();
  return (c == 35 || c == 38 || c == 21) && d->EstAdverbeCombinableAvec(a);
}

// Adapter to the callback form of the left-dependent search; the integer is ignored. The false it
// passes on keeps this mere question from being asked with weighting on.
bool EstModifiableParAdverbeSansPoids(ContexteAnalyse* c, SArbre* d, SArbre* a, std::int32_t) {
  return c->EstModifiableParAdverbe(d, a, false);
}

bool EstPronom149OuNousVous(Mot* m) { return m->EstCategorie(149) || EstNous(m) || EstVous(m); }

bool EstParticipe208HorsOrigine1A5(Mot* m) { return m->EstCategorie(208) && !m->EstOrigineEntre1Et5(false); }

}  // namespace

bool ContexteAnalyse::VerifiePlacementAdverbe(SArbre* a, SArbre* v, bool applique) {
  // Without a word on both sides there is no position to compare, so the pair is accepted at its
  // present weight.
  if (!a->mot || !v->mot) return true;
  // 1. «une fois» after «pas».
  if (EstMotDuNoeud(a, 441)) {
    if (EstApresMotDe(a, v)) {
      SArbre* pas = v->DonneDependantDroite(26);
      // After the verb, «pas» is the verb's right 26 and must end where the adverb starts. Before
      // the verb there is no such link to follow, so the preceding word is read instead.
      if (EstMotDuNoeud(pas, 271) && pas->DonneFin() == a->DonneDebut()) return false;
    }
    if (v->DonneDebut() >= a->mot->DonneFin() && a->TrouveMotPrecedent(EstMotPas)) return false;
  }
  // 2.
  if (EstAvantMotDe(a, v) ? !VerifieAdverbeAvantVerbe(a, v, applique) : !VerifieAdverbeApresVerbe(a, v)) return false;
  // 3.
  PenaliseAdverbeDeVerbe(a, v, applique);
  // The prices just applied cannot refuse: the answer was settled by the placement checks.
  return true;
}

// There is no applique parameter here, so the scalings below are made even when the caller has it
// clear.
bool ContexteAnalyse::VerifieAdverbeApresVerbe(SArbre* a, SArbre* v) {
  // 1-2.
  if (a->ATrait(1013) && v->TesteNoyauDroit([](SArbre* n) {
        return n && n->DonneCategorie() == 51 && n->EstSansDependantPropre(false);
      }))
    return false;
  if (EstMotDuNoeud(a, 326) &&
      v->TesteNoyauDroit([](SArbre* n) { return n && ACategorieDeMot(n, 35) && n->ATrait(1345); }))
    return false;
  // 3.
  if (v->DonneDependantGauche(203) && !v->DonneDependant(26)) {
    // With a left 203 and no 26 on the verb, a left 25 of category 21 under the adverb may itself
    // be the verb's negative adverb. If that check accepts it, the whole adverb is refused.
    SArbre* l = a->DonneDependantGauche(25);
    if (ACategorieDeMot(l, 21) && VerifieAdverbeNegatifDuVerbe(v, l, false)) return false;
  }
  // 4.
  if (EstComplementCirconstanciel(a, v, false) && v->EstEtreAvecDureeEnAnsOuMois()) MultipliePoids(96);
  // 5. «même».
  if (EstMotDuNoeud(a, 378)) {
    SArbre* r = v->DonneDependantDroite(292);
    // The halving needs an unmarked adverb directly behind a right 292 that has trait 544;
    // anything in between avoids it.
    if (r && r->EstImmediatementAvant(a, false) && r->ATrait(544) && a->EstSansMarquesAppariees())
      DivisePoidsParDeux();
  }
  // 6.
  if (a->ATrait(374) && a->EstSansDependantPropre(false) && v->ATrait(2658) && a->DonneValeurTraitOctet(374) == 128) {
    // The adjective reading of the next word is tried first, so a word that also reads as a
    // participle costs 89 and not 108.
    if (a->TrouveMotSuivant(EstAdjectifProbableSans1004))
      MultipliePoids(89);
    else if (a->TrouveMotSuivant(EstParticipe208HorsOrigine1A5))
      MultipliePoids(108);
  }
  // 7.
  if (a->MotDrapeau25() &&
      a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifProbableSansTraits1002(m); }, nullptr) &&
      a->TrouveMotPrecedent(EstNomProbable))
    DivisePoidsParDeux();
  // 8. «oui», «non».
  if ((EstMotDuNoeud(a, 393) || EstMotDuNoeud(a, 387)) && a->EstSansMarquesAppariees() && v->ATrait(2148) &&
      !v->DonneDependant(81))
    return false;
  return true;
}

bool ContexteAnalyse::VerifieAdverbeAvantVerbe(SArbre* a, SArbre* v, bool applique) {
  // 1.
  if (a->AAutreLectureMemeEtendue(EstMotCher49, nullptr)) return false;
  // An adverb already on the left of the verb that can take this one as its modifier has the
  // better claim. The search is made only when applique is set.
  if (applique && v->ChercheDansDependantsGaucheAvec(EstAdverbeCombinable, a, true, false)) return false;
  // 2.
  if (EstMotDuNoeud(a, 369)) {
    Mot* heure = a->TrouveMotPrecedent(EstMotHeure);
    // Refuses the adverb in the sequence number, hour word, adverb, where it belongs to the time
    // of day and not to the verb.
    if (heure && heure->TrouveMotAGauche(EstNombreOuCardinal, false, false)) return false;
  }
  // Each trait goes with one kind of conjunction, 1008 with 167 and 1007 with 166, so the two
  // lines are not interchangeable.
  if (a->ATrait(1008) && ApresConjonctionOuVirgule(a, EstConjonction167)) return false;
  if (a->ATrait(1007) && ApresConjonctionOuVirgule(a, EstConjonction166)) return false;
  // 3.
  if (v->AAutreLectureMemeEtendue(EstMotPlus262, nullptr) && a->EstImmediatementAvant(v, false) &&
      (EstMotDuNoeud(a, 387) || EstAdverbeLa(a)))
    return false;
  const std::uint8_t modes = v->DonneTraitsVerbaux();
  // 4. «là».
  if (EstMotDuNoeud(a, 370)) {
    if (a->EstImmediatementAvant(v, false) && !(modes & 8) && !ArbreEstDebutOuApresVirgule(a) &&
        !a->TrouveMotPrecedent(EstCategConjonctionCoordonnante)) {
      if (a->mot->EstOrigineEntre1Et5(false)) return false;
      // Halving here does not end the rule. If the adverb is also unmarked, passes EstAdverbeLa,
      // and the verb's modes are not exactly 16, it is halved again and keeps a quarter of its
      // weight.
      DivisePoidsParDeux();
    }
    if (EstAdverbeLa(a) && a->EstSansMarquesAppariees()) {
      // An exact comparison, unlike the mask 8 above: modes of 24 would not refuse here.
      if (modes == 16) return false;
      DivisePoidsParDeux();
    }
  }
  // 5. «non».
  if (EstMotDuNoeud(a, 387) && !a->EstCoordination() && !a->DonneDependantGauche(219)) {
    // Verbs outside category 205 are judged by what surrounds the adverb; a verb of category 205
    // depends only on whether PropageTrait succeeds.
    if (v->DonneCategorie() != 205) {
      if (a->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(164); }) ||
          (!a->EstEnonceIndependant(this) &&
           (!CommenceLaPhrase(a) || a->TrouveMotSuivant([](Mot* m) { return m->TesteDrapeauMorpho4(); }))))
        return false;
    } else if (!PropageTrait(this, 1, v)) {
      return false;
    }
  } else if (a->ATrait(1052) &&
             v->ChercheDansDependantsGaucheCtx(EstModifiableParAdverbeSansPoids, this, a, 0, true, false)) {
    MultipliePoids(108);
  }
  return true;
}

// The preposition and «cher» prices apply on each call with both words present; the later ones
// need applique. An adverb can therefore pay 89 up to three times: as a likely preposition, after
// a co-occurrence, and for its place as an adverbial complement.
void ContexteAnalyse::PenaliseAdverbeDeVerbe(SArbre* a, SArbre* v, bool applique) {
  if (!a->mot || !v->mot) return;
  // 1. An adverb that also reads as a probable preposition.
  if (a->EstSansDependantPropre(false) &&
      a->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr) &&
      !a->TrouveMotSuivant(EstCategVirgule) && !a->TermineLaPhrase(this) &&
      (a->DonneDebut() >= v->DonneDebut() || !a->EstImmediatementAvant(v, false)) &&
      !(AAutreLectureMotFixe(a->mot, 1440) && a->TrouveMotSuivant(EstPronom149OuNousVous)))
    MultipliePoids(89);
  // 2. «cher».
  const bool sansMarques = a->EstSansMarquesAppariees();
  // Paired marks cost half whatever the verb. Without marks, the heavier factor 32 applies only to
  // a verb with trait 2658 and no co-occurrence flag 4.
  if (a->AAutreLectureMemeEtendue(EstMotCher49, nullptr)) {
    if (!sansMarques)
      DivisePoidsParDeux();
    else if (v->ATrait(2658) && !v->ACoocDrapeau(4))
      MultipliePoids(32);
  }
  // 3.
  if (!applique) return;
  // 4. After a co-occurrence attachment.
  const bool avantFinVerbe = a->DonneDebut() < v->mot->DonneFin();
  // One non-zero mark word is enough to open this rule. It spares «plus» with «avoir», and verb
  // 1679 in a mode containing 8 when the adverb ends the sentence.
  if ((marquesCoocs[0] || marquesCoocs[1]) && sansMarques && !(EstMotDuNoeud(a, 262) && EstMotDuNoeud(v, 1569)) &&
      !(EstMotDuNoeud(v, 1679) && (v->DonneTraitsVerbaux() & 8) && a->TermineLaPhrase(this))) {
    // Adverbs other than word 305 pay without further questions; the exemptions below are for 305
    // alone.
    if (!EstMotDuNoeud(a, 305)) {
      MultipliePoids(89);
    } else if (!(EstMotDuNoeud(v, 1671) && ACategorieDeMot(v->DonneDependant(295), 122))) {
      // All three conditions must hold for the price, so one exemption is enough to avoid it. For
      // verb 1679 the adverb is spared when it lies wholly before: if its word ends at 5 and the
      // verb starts at 5, 5 < 5 is false and nothing is charged.
      if ((!EstMotDuNoeud(v, 1679) || v->DonneDebut() < a->mot->DonneFin()) &&
          (!EstMotDuNoeud(v, 1768) || v->ATraitSyntaxique(2) || avantFinVerbe) &&
          (avantFinVerbe || !v->EstMotSemblerEtDependantGauche295EtIlMasculinSingulier()))
        MultipliePoids(89);
    }
  }
  // 5.
  if (ArbreEstComplementAdverbialPlace(v, a)) MultipliePoids(89);
}
