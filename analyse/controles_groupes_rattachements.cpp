// The shared checks of noun groups, numbers after nouns, prepositions before
// adverbs and degree or modifier adverbs, with the node tests they read. The
// checks write only the parser's rule state (weight, result category, trait
// sets); the node tests only read.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_complements_nom.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_adverbes_negation.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/veto_cooc_attributs_objet.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/relais_analex.h"

namespace {

// Decides what may hang under nouns, verbs and adverbs: numbers, adverbs, prepositions,
// complements and determiners. The node tests on SArbre read the tree, and the ContexteAnalyse
// checks combine them, refusing a pair or lowering the weight; a few also write the result
// category or the trait sets. The sense of the answer varies: the Verifie checks return false to
// refuse, while the Refuse tests return true. Weight is changed as the tests go, and a later
// refusal does not restore it. For a modifier adverb, control runs from VerifieAdverbeModifieur
// through EstAdverbeApresVerbeRefuse to the searches among the verb's right dependants.
bool EstMotDeCategorie(SArbre* n, typCateg c) { return n && n->mot && n->mot->DonneCategorie() == c; }

// A node whose only dependants are among the codes (parentheticals skipped).
bool DependantsSeulementParmi(SArbre* n, std::initializer_list<std::uint16_t> codes) {
  // The codes are passed as a pointer into the caller's temporary list, valid only until the call
  // returns, so they must not be kept.
  return n->DependantsTousParmi(false, nullptr, nullptr, false, static_cast<int>(codes.size()), codes.begin());
}

bool EstCategAdverbe35Ou38(Mot* m) { return m->EstCategorie(35) || m->EstCategorie(38); }

bool EstInfoFlexion1783Genre(Mot* m, std::uint8_t bit) {
  // Gender is a mask: a reading of gender 3 passes for bit 1 and for bit 2 alike.
  return EstInfoFlexion1783SansTraitsMasqueA(m) && (m->DonneGenre() & bit);
}

}  // namespace

// A reading starting between the other node's end and the node's start passes
// the predicate (SArbre::TrouveMotEntre reads the two nodes' own spans too).
bool SArbre::AMotEntre(SArbre* autre, bool (*p)(Mot*)) {
  SArbre* noeud = this;
  const RelaisAnalex* a = noeud->mot ? noeud->mot->DonneAnalex() : nullptr;
  if (!a) return false;
  // Positions run from the end of autre up to, but not including, this node's start: with autre
  // ending at 4 and the node starting at 6, readings that start at 4 and 5 are tried. Touching
  // nodes give an empty range and false. Only a reading's start is checked, so it may reach past
  // the node's start.
  for (int position = autre->DonneFin(); position < noeud->DonneDebut(); ++position)
    for (Mot* m : a->LecturesParDebut(position))
      if (m->EstNonElimine() && p(m)) return true;
  return false;
}

// ---- Node tests ----------------------------------------------------------------------------------------

bool SArbre::APlusEnDependant20() { return EstMotDuNoeud(DonneDependantGauche(20), 262); }

bool SArbre::AMultimotSansNegation(SArbre* autre) {
  // The first half concerns autre, the second this node, which needs a left dependant 203 and must
  // have neither dependant 26 or 268 nor trait 7.
  return (autre->APlusEnDependant20() ||
          autre->EstCategAdjectif51EtDependantGauche25EtCategNoeudLieAdverbeNegatif21EtAutres()) &&
         DonneDependantGauche(203) && !DonneDependant(26) && !DonneDependant(268) && !ATraitSyntaxique(7);
}

bool SArbre::ADependantDroiteComplementaire() {
  if (DonneDependantDroite(271) || DonneDependantDroite(223)) return true;
  SArbre* c94 = DonneDependantDroite(94);
  // Relation 94 counts only with category 468 or 342, so it is kept out of the list below, where
  // the mere presence of a dependant is enough.
  if (c94 && (c94->DonneCategorie() == 468 || c94->DonneCategorie() == 342)) return true;
  static constexpr std::uint16_t kRelations[] = {225, 43, 152, 160, 159, 285, 21, 101, 87, 246, 138, 110, 111};
  for (std::uint16_t r : kRelations)
    if (DonneDependantDroite(r)) return true;
  return false;
}

bool SArbre::EstParticipeSuiviDeManiere() {
  if (DonneCategorie() != 208 || !ATrait(2127)) return false;
  // The relations are tried in the order 62, 57, 64 and only the first one present is examined: a
  // 62 standing further off gives false even if a 57 follows the participle directly.
  SArbre* r = DonneDependantDroite(62);
  if (!r) r = DonneDependantDroite(57);
  if (!r) r = DonneDependantDroite(64);
  if (!r || r->DonneDebut() != DonneFinMot()) return false;
  if (EstMotDuNoeud(r, 287)) return true;
  if (ArbreEstMotFaconOuManiere(r) && r->DonneCategorie() == 406) {
    SArbre* d = r->DonneDependantGauche(122);
    // «façon» or «manière» needs a determiner of trait 1068 with number exactly 1 and no
    // dependants besides 122 and 249; an epithet, for example, makes it fail.
    return DependantsSeulementParmi(r, {122, 249}) && d && d->DonneNombreLex() == 1 && d->ATrait(1068);
  }
  if (r->DonneCategorie() != 436) return false;
  SArbre* introducteur = nullptr;
  if (!r->DonneDependantExclusif(244, &introducteur, false) || !introducteur || introducteur->DonneCategorie() != 154)
    return false;
  return EstMotDeCategorie(r, 119) || EstMotDuNoeud(r, 1496) || EstMotDuNoeud(r, 1497);
}

bool SArbre::EstSujetCompatibleEpithete(SArbre* tete, SArbre* dependant) {
  // A participle followed by its manner group is accepted before the subject is looked at, so the
  // exclusions below do not touch it.
  if (dependant->EstParticipeSuiviDeManiere()) return true;
  if (EstMotDeCategorie(this, 131) || EstMotDeCategorie(this, 132)) return false;
  // A subject of word category 122 goes on only with word 1592 carrying a right dependant 84,
  // placed exactly where the head's dependant 50, or failing that 51, ends. It must still pass the
  // final test.
  if (EstMotDeCategorie(this, 122)) {
    if (!EstMotDuNoeud(dependant, 1592) || !dependant->DonneDependantDroite(84)) return false;
    SArbre* x = tete->DonneDependant(50);
    if (!x) x = tete->DonneDependant(51);
    if (!x || x->DonneFin() != dependant->DonneDebut()) return false;
  }
  return !ATrait(1233) && !ArbreEstVerbalInfinitifOuCategVerbale(this);
}

// ---- Numbers after nouns -------------------------------------------------------------------------------

bool ContexteAnalyse::VerifieNomEtNumero(SArbre* tete, SArbre* dependant, bool option) {
  // The two refusals come first, so PenaliseNombreApresNom is asked only about pairs they let
  // through.
  if (RefuseNomDate(dependant, tete) || EstComplementNumeriqueDuNomRefuse(tete, dependant)) return false;
  PenaliseNombreApresNom(tete, dependant);
  // A day of the month before a month noun («jeudi 3 mai») is refused here
  // when its reading carries the day flag; our number readings have no such
  // flag, so the month takes it through its own rules.
  if (EstMotDuNoeud(dependant, 1388) && dependant->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 45; }))
    return false;
  // Only this option writes the result category. A head of category 45 with flexion info 1674 and
  // a number of category 84 or 89 give 84; any other pair keeps the head's category. Without the
  // option the previous value stays.
  if (option)
    categorieResultat = EstMotDeCategorie(tete, 45) && tete->AInfoFlexion(1674) &&
                                (dependant->DonneCategorie() == 84 || dependant->DonneCategorie() == 89)
                            ? 84
                            : tete->DonneCategorie();
  return true;
}

// ---- Degree and modifier adverbs -----------------------------------------------------------------------

bool ContexteAnalyse::VerifieAdverbeDeDegre(SArbre* tete, SArbre* dependant, bool option) {
  // Adverbs of trait 1044 are refused outright, those of trait 1020 only when the head fails
  // EvalueVerbeAvecPronomsComplements.
  if (dependant->ATrait(1044) || (EstMotDuNoeud(dependant, 296) && dependant->DonneDependantGauche(34)) ||
      (dependant->ATrait(1020) && !EvalueVerbeAvecPronomsComplements(tete)))
    return false;
  if (tete->EstAvoirAvecSujetIl() && (EstMotDuNoeud(dependant, 429) || EstMotDuNoeud(dependant, 431))) return false;
  // «aussi» keeps passing trait 17 up: kept down, the comparison it opens
  // («aussi vite que toi») hangs under the adverb instead of the clause head.
  if (EstPlusApresAvoir(tete, dependant)) return false;
  if (option && EstMotDuNoeud(tete, 1679) && EstMotDuNoeud(dependant, 298)) {
    SArbre* clitique = tete->DonneDependantGauche(81);
    // The quarter is lost only if the clitic 81 is of category 146 and the search for a following
    // «que» fails; finding one leaves the weight alone.
    if (clitique && clitique->DonneCategorie() == 146 &&
        !tete->TrouveMotSuivantDebutant(EstCategConjonctionDeSubordinationQue, false, 6))
      MultipliePoids(96);
  }
  // The adverb goes first in this call, the reverse of this method's own parameters.
  return VerifieComparaison(dependant, tete, option);
}

namespace {

bool EstMotProche(Mot* m, void*) { return m->EstMotFixe(197); }

bool EstPaireSpecialeDeAdverbe(ContexteAnalyse* c, SArbre* n, SArbre* adverbe) {
  // Fixes the last argument so that the check has the shape the right-dependant search calls back
  // with: context, visited node, adverb.
  return VerifiePairesSpeciales(c, n, adverbe, true);
}

bool EstAdverbeApparieA(SArbre* n, SArbre* adverbe) {
  return SontAdverbesTrait3597(n, adverbe) || EstLaApresGroupe510(n, adverbe);
}

// A sum with its tax adverb («T.T.C.», «HT»).
bool EstMontantAvecTaxe(ContexteAnalyse* c, SArbre* n, SArbre* adverbe) { return RegleTaxeApresSomme(c, n, adverbe); }

}  // namespace

// The complement c of a past participle (relations 62 to 69, 101, 305): true
// refuses; a circumstantial group that is no statement of its own costs 96.
bool ContexteAnalyse::RefuseComplementDeParticipe(SArbre* c) {
  const std::uint16_t cat = c->DonneCategorie();
  if ((cat == 406 && EstFoisQuantifie(c)) || ArbreEstMoisSansAutreDependant(c)) return true;
  // An amount after «être» is its attribute («Le loyer est de huit cents
  // euros charges comprises», «La chambre est à soixante euros petit-déjeuner
  // inclus»), not the complement of a later participle.
  if ((cat == 406 || cat == 390) && c->DonneDependantGauche(199) &&
      (EstMotDuNoeud(c->DonneIntroducteur(), MotFixeDePrep) || EstMotDuNoeud(c->DonneIntroducteur(), MotFixeAPrep)) &&
      c->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(MotFixeEtreV); }))
    return true;
  if (cat == 463 && !c->EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase()) return true;
  if (cat == 468 && (c->ATraitSyntaxique(22) || c->ATraitSyntaxique(23) ||
                     !c->EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase()))
    return true;
  if (cat == 383 && c->EstInterjectionEn()) return true;
  if (cat == 435 && EstMotDuNoeud(c->DonneIntroducteur(), MotFixeParPrep)) return true;
  // In category group 587 a complement that is no statement of its own is refused for 241 and 242,
  // while the other categories go on at three quarters of the weight.
  if (EstCategorieDansGroupe(cat, 587) && !c->EstEnonceIndependant(this)) {
    if (cat == 241 || cat == 242) return true;
    MultipliePoids(96);
  }
  if (cat == 286) {
    SArbre* d = c->DonneDependantGauche(131);
    // The test is for a number or gender of exactly 2, so a determiner left open at 3 does not
    // refuse the complement.
    if (d && (d->DonneNombreLex() == 2 || d->DonneGenreLex() == 2)) return true;
  }
  // Departure: a complement whose determiner is the article of a contraction
  // («du», «des») is kept even outside punctuation: refusing it leaves «qui se
  // verront assignées des adresses» without a parse.
  return false;
}

// True refuses the adverb. The verb may be null: the tests that need it are then skipped, those on
// the adverb alone still count, and step 5 answers false.
bool ContexteAnalyse::EstAdverbeDuVerbeRefuse(SArbre* v, SArbre* a) {
  // A negative adverb, «si» opening the sentence aside.
  if (a->ATrait(1044) && !(EstMotDuNoeud(a, 420) && CommenceLaPhrase(a))) return true;
  // An adverb the circumstantial checks refuse.
  if (v && EstComplementCirconstancielRefuse(a, v, true)) return true;
  // A possible indefinite pronoun on a finite verb.
  if (v && a->mot && a->mot->AAutreLectureDeCategorie(129) && (v->DonneTraitsVerbaux() & 7)) return true;
  // «comme»; a guessed word that may be a probable adjective.
  if (EstMotDuNoeud(a, 313)) return true;
  if (a->mot && a->mot->EstOrigineEntre1Et5(false) &&
      a->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr))
    return true;
  // 5. A word that may stand alone before a bare verb.
  const bool bienEnTete = EstMotDuNoeud(a, 305) && CommenceLaPhrase(a) && a->DonneDependantDroite(321) &&
                          a->DependantsTousParmiCodes(true, {148});
  if (!(a->ATrait(3679) || EstMotDuNoeud(a, 387) || EstMotDuNoeud(a, 420) || bienEnTete)) return false;
  // Step 5 needs the verb to start at or after the adverb's end and to have no dependants of its
  // own; in any other arrangement the adverb is kept.
  if (!v || !v->mot || !a->mot || v->mot->DonneDebut() < a->mot->DonneFin() || !ArbreATraitParmi1272(v) ||
      !v->EstSansDependantPropre(true))
    return false;
  // The adverb is kept only if the verb has both bit 8 of its verbal traits and bit 2 of its
  // number. With bit 8, a number of 3 keeps it and a number of 1 refuses it.
  return !(v->DonneTraitsVerbaux() & 8) || !(v->DonneNombreLex() & 2);
}

bool ContexteAnalyse::EstAdverbeApresVerbeRefuse(SArbre* v, SArbre* a, bool applique) {
  // 1-2.
  if (a->ATrait(1044) && !EstMotDuNoeud(a, 388)) return true;
  if (EstComplementCirconstancielRefuse(a, v, applique)) return true;
  // 3. The adverb reads rather as an adjective after a verb of trait 2658.
  if (v->ATrait(2658) && !v->ATrait(2654) && a->mot && a->mot->AAutreLectureDeCategorie(51) && !a->ATrait(420) &&
      (ArbreEstLectureDouteuse(a) || a->AAutreLectureMemeEtendue(EstMotProche, nullptr)))
    return true;
  // 4-6. What ends the verb group takes the adverb.
  return v->ChercheDansDependantsDroiteCtxAvec(EstPaireSpecialeDeAdverbe, this, a, true) ||
         v->ChercheDansDependantsDroiteAvec(EstAdverbeApparieA, a, true) ||
         v->ChercheDansDependantsDroiteCtxAvec(EstMontantAvecTaxe, this, a, true);
}

// The flag a is handed on to the refusal test and selects the stricter treatment of «cher». The
// flag b turns on the penalties and the refusals tied to «cher»; without it, only
// EstAdverbeApresVerbeRefuse and the last test on word 388 can refuse.
bool ContexteAnalyse::VerifieAdverbeModifieur(SArbre* tete, SArbre* dependant, bool a, bool b) {
  if (EstAdverbeApresVerbeRefuse(tete, dependant, a)) return false;
  const bool temporel = dependant->EstAdverbeTrait1016Seul() &&
                        tete->ChercheDansDependantsDroite([](SArbre* n) { return n->EstQuantiteDenombree(); }, false);
  if (b) {
    if (temporel) MultipliePoids(108);
    if (EstMotDuNoeud(dependant, 378) && dependant->MotDrapeau25() &&
        tete->ChercheDansDependantsDroite(ArbreEstDemonstratifTrait1437, false))
      MultipliePoids(96);
    if (tete->AMultimotSansNegation(dependant)) MultipliePoids(89);
    if (a) PenaliseAdverbeAdjectival(dependant, tete);
    // The callback hands the matching reading back through its void pointer just before it returns
    // true, so the block below can read cher without a null test.
    Mot* cher = nullptr;
    if (dependant->AAutreLectureMemeEtendue(
            [](Mot* m, void* sortie) {
              if (!EstMotCher(m)) return false;
              *static_cast<Mot**>(sortie) = m;
              return true;
            },
            &cher)) {
      const int origine = cher->DonneOrigine();
      // With a, origin 8 is refused at once, as is a following word that passes the 1783 test or
      // has category 109. What remains keeps 44 of 128, about 34 %, unless the verb has trait
      // 4221.
      if (a) {
        if (origine == 8 || dependant->TrouveMotSuivant(EstInfoFlexion1783SansTraitsMasqueA) ||
            dependant->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 109; }))
          return false;
        // A verb of price takes it as its adverb («ça coûte cher», «payer cher»).
        if (!tete->ATrait(4221)) MultipliePoids(44);
      } else if (origine == 8) {
        // Origin 8 is matched with gender bit 2, the other origins with bit 1 in the branch below.
        // A following word of gender 3 therefore refuses the adverb in both.
        if (dependant->TrouveMotSuivant([](Mot* m) { return EstInfoFlexion1783Genre(m, 2); }) ||
            dependant->TrouveMotSuivant(EstNomProbableEtGenreBit2SaufOrigine1A5))
          return false;
        if (!ArbreEstFinOuAvantVirgule(this, dependant)) MultipliePoids(96);
      } else if (dependant->TrouveMotSuivant([](Mot* m) { return EstInfoFlexion1783Genre(m, 1); }) ||
                 dependant->TrouveMotSuivant(EstNomProbableEtGenreBit1SaufOrigine1A5)) {
        return false;
      }
    }
  }
  // Word 388 is the one that EstAdverbeApresVerbeRefuse excuses from trait 1044. Its acceptance is
  // settled here, by whether trait 47 can be passed on to the head.
  if (!EstMotDuNoeud(dependant, 388)) return true;
  return PropageTrait(this, 47, tete);
}

// ---- Prepositions before adverbs -----------------------------------------------------------------------

// The head adverb says which prepositions it takes: trait 1055 (any, with
// trait 4259 or only left dependants 173/174), trait 1252 («de» only), or a
// comparative adverb (36); the preposition must then fit it (place or time
// prepositions before place or time adverbs, the group-589 introducers of
// trait 1061 ...). Every other pair is refused.
bool ContexteAnalyse::VerifiePrepositionDeTete(SArbre* tete, SArbre* preposition) {
  // Nothing is accepted by default: r stays false until a pair matches, and the lines that set it
  // run in a fixed order, since later ones overrule earlier ones.
  if (tete->RefuseIntroducteurDeGroupe(preposition)) return false;
  if (tete->AMotEntre(preposition, EstCategAdverbe35Ou38)) MultipliePoids(108);
  if (tete->DonneCategorie() == 36 && tete->mot && tete->mot->AAutreLectureDeCategorie(55) &&
      tete->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5))
    MultipliePoids(108);
  bool r = false;
  const bool gauchesAdmis = tete->ATrait(4259) || tete->DependantsGaucheTousParmiCodes(false, {173, 174});
  // The condition on left dependants binds the routes of traits 1055 and 1252 but not category 36,
  // so a comparative adverb enters whatever stands on its left.
  if ((tete->ATrait(1055) && gauchesAdmis) ||
      (tete->ATrait(1252) && preposition->DonneCategorie() == 6 && gauchesAdmis) || tete->DonneCategorie() == 36) {
    if (ACategorieDeMot(preposition, 154) && tete->ATraitSyntaxique(7)) traitsAEnlever.Mets(MasqueTrait(7), true);
    // For word 389 these prepositions are possible only if trait 9 can be passed on from the head;
    // a failure ends the check before any pair is tried.
    if (EstMotDuNoeud(tete, 389) &&
        (ACategorieDeMot(preposition, 6) || EstMotDuNoeud(preposition, 1466) || EstMotDuNoeud(preposition, 1474) ||
         preposition->ATrait(1340)) &&
        !PropageTrait(this, 9, tete))
      return false;
    // Apart from trait 375, which is enough alone, preposition and adverb must match: trait 1257
    // wants flexion info 1677, and trait 1258 wants info 1862 or trait 1017 without 1053.
    r = preposition->ATrait(375) ||
        (EstCategorieDansGroupe(preposition->DonneCategorie(), 589) &&
         preposition->ATrait(1061)) ||
        (preposition->ATrait(1257) && tete->AInfoFlexion(1677)) ||
        (preposition->ATrait(1258) && (tete->AInfoFlexion(1862) || (tete->ATrait(1017) && !tete->ATrait(1053)))) ||
        (EstMotDuNoeud(preposition, 1447) && tete->EstCoordination()) ||
        (EstMotDuNoeud(preposition, 588) && EstMotDuNoeud(tete, 403));
    // Heuristic of ours: «combien», of neither time nor place, takes the
    // prepositions of both («pour combien», «à combien», «jusqu'à combien»).
    if (EstMotDuNoeud(tete, MotFixeCombien) && (preposition->ATrait(1257) || preposition->ATrait(1258))) r = true;
    // Placed after the pairs and the «combien» rule because it takes back what they granted: a
    // preposition of category 7 before word 370 is refused whatever matched.
    if (ACategorieDeMot(preposition, 7) && EstMotDuNoeud(tete, 370)) r = false;
  }
  // Stands outside the trait routes, so word 403 without dependants can take a preposition of
  // category 8 even if it entered none of them.
  if (ACategorieDeMot(preposition, 8) && EstMotDuNoeud(tete, 403) && tete->EstSansDependantPropre(false)) r = true;
  if (ACategorieDeMot(preposition, 8) && tete->ATraitSyntaxique(100)) traitsAEnlever.Mets(MasqueTrait(100), true);
  return r;
}

// ---- Nouns agreeing with a complement -------------------------------------------------------------------

bool EstNomAccordeAvec(ContexteAnalyse* c, SArbre* n, SArbre* autre) {
  if (!ACategorieDeMot(n, 45) || !autre) return false;
  // The noun must end with its own word or have no right dependants beyond 150, 92, 48 and 40, so
  // that nothing else comes between it and the complement.
  if (!n->FinitAvecSonMot(false) && !n->DependantsDroiteTousParmiCodes(false, {150, 92, 48, 40})) return false;
  // A noun of info 1862 is settled by the special pairs, and agreement is not consulted for it.
  if (n->AInfoFlexion(1862)) return VerifiePairesSpeciales(c, n, autre, true);
  if (autre->DonneCategorie() == 454 || autre->DonneCategorie() == 455) return true;
  // Gender and number must each share a bit: genders 3 and 1 meet in 1, but numbers 1 and 2 give 0
  // and the nouns do not agree.
  return (n->DonneGenreLex() & autre->DonneGenreLex()) && (n->DonneNombreLex() & autre->DonneNombreLex());
}

void PenaliseComplementNominal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The search answers yes or no, so the charge of 38 of 128, about 30 % kept, falls once however
  // many nouns agree.
  if (tete->ChercheDansDependantsDroiteCtxAvec(EstNomAccordeAvec, c, dependant, false)) c->MultipliePoids(38);
}

// ---- Determination of nouns ----------------------------------------------------------------------------

// With a determiner the decision ends in the determiner's branch; the
// category cases below are those of nouns without one.
bool ContexteAnalyse::VerifieDeterminationDuNom(SArbre* nom, SArbre* autre, bool penalise) {
  SArbre* d = nom->DonneDependantGauche(122);
  SArbre* q = nom->DonneDependantGauche(249);
  // A completing right dependant refuses the noun whatever its determiner.
  if (nom->ADependantDroiteComplementaire() || (d && RefuseDeterminant(nom, d))) return false;
  SArbre* nombre = nom->DonneDependantGauche(215);
  if (d) {
    if (nom->EstEnsembleDeNombre(d)) DivisePoidsParDeux();
    const bool defini = d->ATrait(1066) || d->ATrait(1072) || d->ATrait(1068) || ArbreEstDeterminantTrait1064Singulier(d);
    // A quantity 249, or a determiner with none of these traits, skips the block: the noun is
    // accepted with no agreement penalty and no look at its number.
    if (!q && defini) {
      if (penalise) PenaliseAccordGenreNombre(nom, autre, d);
      if (!nombre) return true;
      const bool a1703 = nom->AInfoFlexionSauf(1703), a1717 = nom->AInfoFlexionSauf(1717);
      if (d->ATrait(1064) && !a1703 && !a1717) return false;
      // A plural determiner of word category 53 goes well with a number: info 1862, 1703 or 1717
      // makes it free, otherwise penalise halves the weight. Other determiners with a number pay
      // far more without info 1703 or 1717: 12 of 128, so 128 falls to 12 instead of 64.
      if (EstMotDeCategorie(d, 53) && d->DonneNombreLex() == 2 && (d->ATrait(1066) || d->ATrait(1072) || d->ATrait(1068))) {
        if (nom->AInfoFlexionSauf(1862) || a1703) return true;
        if (penalise && !a1717) DivisePoidsParDeux();
        return true;
      }
      if (penalise && !a1703 && !a1717) MultipliePoids(12);
    }
    return true;
  }
  if (nombre) {
    // A number without a determiner needs a noun of info 1711; a number of word category 69 then
    // escapes the halving.
    if (!nom->AInfoFlexionSauf(1711)) return false;
    if (penalise && !EstMotDeCategorie(nombre, 69)) DivisePoidsParDeux();
    return true;
  }
  // From here the noun has neither determiner nor number. In word category 120 and node category
  // 333, one that varies in number must be exactly plural, so 3 does not qualify, while an
  // invariable one passes. A node without a word counts as invariable.
  const bool varie = nom->mot && nom->mot->VarieEnNombre();
  if (EstMotDeCategorie(nom, 120) && (!varie || nom->DonneNombreLex() == 2)) return true;
  if (EstMotDeCategorie(nom, 119)) return true;
  if (nom->DonneCategorie() != 333) return false;
  return !varie || nom->DonneNombreLex() == 2;
}

// ---- Determined coordinations --------------------------------------------------------------------------

bool ContexteAnalyse::PondereCoordinationDeterminee(SArbre* a, SArbre* b, int drapeau) {
  // Anything other than a coordination at its last member is accepted with the weight untouched.
  if (!a->EstCoordination() || !a->EstDernierMembreCourant()) return true;
  auto* coordination = static_cast<Coordonnant*>(a);
  SArbre* d = nullptr;
  // The links are read in order up to the first one of relation 2, and the first determiner met
  // wins; a 122 placed after that link is not seen.
  for (int i = 0; i < coordination->nbLiens && !d; ++i) {
    const LienArbre& l = coordination->liens[i];
    if (l.relation == 2) break;
    if (l.relation == 122) d = l.dependant;
  }
  if (d) {
    if (d->DonneDependantGauche(127) || (drapeau && ArbreEstDeterminantTrait1064EtNombre(d, 2))) return false;
    if (d->ATrait(1066) || d->ATrait(1072) || d->ATrait(1068)) {
      // The article of «au» stands for one noun; that of «aux» is shared as
      // «les» is («aux parents et enfants»).
      if (b->mot && b->MotDrapeauMorpho0() && !(d->DonneNombreLex() & 2)) return false;
      // Category 129 is spared; any other coordination under such a determiner keeps 89 of 128,
      // about 70 %.
      if (a->DonneCategorie() != 129) MultipliePoids(89);
    } else if (!(EstMotDuNoeud(a, 1102) && EstNombreCardinal(d))) {
      MultipliePoids(drapeau ? 89 : 96);
    }
    return true;
  }
  if (drapeau) {
    // Reached only when the scan found no determiner. One shared by the members is then looked up,
    // and the charge needs it to be other than plural and to come with a complement 92 of category
    // 406.
    SArbre* det = coordination->TrouveRelDistribuay(122);
    SArbre* complement = coordination->TrouveRelDistribuay(92);
    if (det && det->DonneNombreLex() != 2 && !det->EstMotAucunDetOuNoeudDeterminantIndefiniOuChaque() && complement &&
        complement->DonneCategorie() == 406)
      MultipliePoids(96);
  }
  return true;
}

// ---- Category of an attribute with a degree clause -----------------------------------------------------

bool ContexteAnalyse::ChoisitCategorieAttribut(SArbre* noeud) {
  switch (noeud->DonneCategorie()) {
    case 45:
      return noeud->AEpitheteIntensifiee();
    case 51:
      return !EstMotDuNoeud(noeud, 241) && !EstAdjectifExclu(noeud) && VerifieGroupeRelation87(noeud, true);
    case 65:
      // The result of PropageTrait is not used: passing on trait 26 is a side effect, and category
      // 65 is accepted either way.
      if (!ArbreEstMotPrecedentCategVirgule(noeud) && !CommenceLaPhrase(noeud)) PropageTrait(this, 26, noeud);
      return true;
    case 473:
      return true;
    case 208:
      return VerifieGroupeRelation87(noeud, true);
    case 363:
    case 472:
      if (ACategorieDeMot(noeud, 51)) {
        // The result category is written before the answer is known, so it holds 241 even when
        // EstAdjectifExclu leads to false. The cases outside 363 and 472 do not set it here.
        categorieResultat = 241;
        return !EstAdjectifExclu(noeud);
      }
      categorieResultat = 242;
      return true;
    case 510:
      return noeud->EstDeterminePourProposition();
    default:
      return false;
  }
}

// ---- Introduced complements of a governing group -------------------------------------------------------

namespace {

bool EstFoisOuUneFois(SArbre* n) { return EstMotDuNoeud(n, 962) || EstMotDuNoeud(n, 441); }

bool EstAdverbeTrait1016(SArbre* n) { return EstMotDeCategorie(n, 35) && n->ATrait(1016); }

bool EstNomInfo1862(SArbre* n) { return EstMotDeCategorie(n, 45) && n->AInfoFlexion(1862); }

bool EstMotAucun(Mot* m) { return EstMotAucunDet(m) || m->EstMotFixe(1490); }

bool EstIndefiniSingulierOuFeminin(Mot* m) {
  return (EstCategPronomIndefini133(m) || EstCategDeterminantIndefini(m) || m->DonneCategorie() == 42) &&
         (m->DonneNombre() == 1 || (m->DonneGenre() & 2));
}

bool EstComplementDeDureeChiffre(SArbre* n, std::uint16_t relation) {
  // Relation 292 qualifies as it is, relation 57 only with flexion info 1862. The node must also
  // end with its own word and have a cardinal number or a determiner of trait 1080.
  if (relation != 292 && !(relation == 57 && n->AInfoFlexion(1862))) return false;
  if (!n->FinitAvecSonMot(false)) return false;
  SArbre* d = n->DonneDependantGauche(122);
  return d && (EstNombreCardinal(d) || d->ATrait(1080));
}

bool VerifiePaireComplementaire1457(ContexteAnalyse* c, SArbre* n, SArbre* autre) {
  if ((!n->AInfoFlexion(1457) && !n->AInfoFlexion(1507)) || n->AInfoFlexion(1738)) return false;
  return RegleComplementDuNom636(c, n, autre);
}

// A dependant of the node linked neither as a fixed structure nor with a mark.
bool ALienLibre(SArbre* tete, SArbre* d) { return d && !tete->EstLienFigeOuMarqueVers(d); }

}  // namespace

bool SArbre::EstCommeSuiteNominal(SArbre* autre) {
  if (!ATrait(1283) || !EstCategorieDansGroupe(autre->DonneCategorie(), 636)) return false;
  SArbre* introducteur = autre->DonneIntroducteur();
  // The introducer must be word 576 and its word must also have a reading of category 45.
  return EstMotDuNoeud(introducteur, 576) && introducteur->mot->AAutreLectureDeCategorie(45);
}

bool SArbre::AdmetPrepositionRegie(SArbre* preposition) {
  // These four prepositions get a second chance, being tried with code 0 as well as 5; the others
  // are tried with 5 alone.
  if (EstMotDuNoeud(preposition, 1430) || EstMotDuNoeud(preposition, 1445) || EstMotDuNoeud(preposition, 1466) ||
      EstMotDuNoeud(preposition, 1472))
    return AdmetRegimeCode(0, preposition, true, 0, 2612) || AdmetRegimeCode(0, preposition, true, 5, 2612);
  return AdmetRegimeCode(0, preposition, true, 5, 2612);
}

// False refuses. The tests treat the head largely as a verb, asking for its subject 295, «être» or
// «faire». General refusals come first, then the penalties: category 436 is weighed by its
// introducer, the other categories only against a noun of info 1862 among the head's right
// dependants.
bool ContexteAnalyse::VerifieComplementDuNom(SArbre* tete, SArbre* dependant, bool penalise) {
  if (VerifieDependantNonPonctue(this, tete, dependant)) DivisePoidsParDeux();
  const std::uint16_t cat = dependant->DonneCategorie();
  if ((cat == 403 || cat == 327 || EstCategorieDansGroupe(cat, 636)) &&
      tete->ChercheDansDependantsDroiteAvec(EstAdverbeComparatifFinal, dependant, false))
    return false;
  if (tete->EstCommeSuiteNominal(dependant)) return false;
  // A dependant introduced through relation 25 is kept only under «être», and only if the subject
  // exists, is not a word of category 122 and lacks trait 4.
  if (EstIntroduitParDependant25(dependant)) {
    SArbre* sujet = tete->DonneDependant(295);
    if (!EstMotDuNoeud(tete, 1671) || !sujet || EstMotDeCategorie(sujet, 122) || sujet->ATraitSyntaxique(4))
      return false;
  }
  if (dependant->EstComplementDistributif() && EstFoisOuUneFois(tete->DonneNoyauDroit())) return false;
  // Without a subject, a group of category 510 or 513 put forward through relation 142 blocks the
  // complement unless the head has trait 5.
  if (!tete->DonneDependant(295)) {
    SArbre* x = tete->DonneDependantGauche(142);
    if (x && (x->DonneCategorie() == 510 || x->DonneCategorie() == 513) && !tete->ATraitSyntaxique(5)) return false;
  }
  SArbre* i = dependant->DonneIntroducteur();
  if (i && tete->EstSuivreConjugueSingulierSaufCoocDrapeau() &&
      (ArbreEstMotContreOuPourPrep(i) || EstMotDeCategorie(i, 154)))
    return false;
  if (tete->mot && AAutreLectureMotFixe(tete->mot, 836) && EstMotDuNoeud(dependant, 824) && EstMotDuNoeud(i, 1445))
    return false;
  if (cat == 436) {
    // Keeps a head from taking a second complement of the same kind: it is refused when a left
    // dependant 57 of category 436 already has an introducer of the same sense. Trait 11 on that
    // first complement lifts the refusal.
    if (penalise && i) {
      SArbre* x = tete->DonneDependantGauche(57);
      SArbre* ix = x ? x->DonneIntroducteur() : nullptr;
      if (x && x->DonneCategorie() == cat && !x->ATraitSyntaxique(11) && ix && ix->mot && i->mot &&
          ix->mot->AMemeSens(i->mot))
        return false;
    }
    // Here the dependant must follow directly: the refusal needs a right dependant 81 of word
    // category 45 that ends exactly where the dependant starts, and a complement 92 of category
    // 404.
    if (EstMotDuNoeud(i, 1461) && dependant->ATrait(1419)) {
      SArbre* y = tete->DonneDependantDroite(81);
      SArbre* c92 = dependant->DonneDependantDroite(92);
      if (y && EstMotDeCategorie(y, 45) && y->DonneFin() == dependant->DonneDebut() && c92 &&
          c92->DonneCategorie() == 404)
        return false;
    }
    if (EstMotDuNoeud(i, 1474)) {
      if (tete->ChercheDansDependantsDroite(EstAdverbeTrait1016, false)) return false;
      if (tete->ChercheDansDependantsDroiteCtxAvec(VerifiePaireComplementaire1457, this, dependant, false))
        MultipliePoids(96);
    }
    if (penalise && i && i->ATrait(1260)) return false;
    // Splits the penalties in two. The first part is a chain on the introducer's word, so at most
    // one of its branches applies; the second asks whether the head governs the preposition, and
    // there the charges add up.
    if (!dependant->EstComplementNominal(false)) {
      if (EstMotDuNoeud(i, 1432) || EstMotDuNoeud(i, 1430)) {
        if (tete->ChercheDansDependantsDroiteAvecRelation(EstComplementDeDureeChiffre, false) &&
            EstMotDeCategorie(dependant, 45))
          MultipliePoids(89);
      } else if ((EstMotDuNoeud(i, 591) && tete->ATrait(1283)) || (EstMotDuNoeud(i, 585) && ArbreEstMotFaireVOuRefaire(tete))) {
        // Flag 2 on the head cancels the charge. Otherwise a dependant without paired marks keeps
        // 76 of 128 (59 %), and one with them loses less, keeping 102 (80 %).
        if (!tete->ACoocDrapeau(2)) MultipliePoids(dependant->EstSansMarquesAppariees() ? 76 : 102);
      } else if (EstMotDuNoeud(i, 1468)) {
        static constexpr std::uint16_t k244[] = {244};
        if (EstMotDeCategorie(dependant, 45) && dependant->DependantsTousParmi(false, nullptr, nullptr, false, 1, k244) &&
            dependant->TrouveMotSuivant(EstMotAucun))
          MultipliePoids(108);
      } else if (EstMotDuNoeud(i, 1445)) {
        if (dependant->EstNomIntroduitParEn() && dependant->TrouveMotPrecedent(EstIndefiniSingulierOuFeminin))
          MultipliePoids(89);
      } else if (EstMotDuNoeud(i, 1466) && ArbreEstPronomIndefini131IntroduitParPour(dependant)) {
        // This case costs no weight; it only adds trait 7 to the set of traits to block.
        traitsABloquer.Mets(MasqueTrait(7), true);
      }
    } else if (i && tete->AdmetPrepositionRegie(i)) {
      static constexpr std::uint16_t kLibres[] = {150, 244, 122, 283, 151};
      // The count 5 must follow the length of kLibres. An undetermined noun can be charged here
      // and three times more below, once each for a free 150, 151 and 92: 128 then falls to 108,
      // 91, 76 and 64.
      if (!dependant->DependantsTousParmi(false, nullptr, nullptr, true, 5, kLibres)) MultipliePoids(108);
      if (penalise && EstMotDeCategorie(dependant, 45) && !dependant->EstDetermine()) {
        SArbre* e = dependant->DonneDependantDroite(150);
        if (ALienLibre(dependant, e) && !(dependant->ATrait(1110) && e->AInfoFlexion(1641))) MultipliePoids(108);
        if (ALienLibre(dependant, dependant->DonneDependantGauche(151))) MultipliePoids(108);
        if (ALienLibre(dependant, dependant->DonneDependantDroite(92))) MultipliePoids(108);
      }
    }
  } else if (tete->ChercheDansDependantsDroite(EstNomInfo1862, false) &&
             ((cat == 403 && EstMotDuNoeud(dependant, 439)) || dependant->EstConditionEtInfoFlexion1862SaufDetermine())) {
    MultipliePoids(108);
  }
  // Reached by each pair that was not refused. The call's result is not used, so it cannot refuse
  // the pair here.
  VerifieAttributDeEtre(tete, dependant);
  return true;
}
