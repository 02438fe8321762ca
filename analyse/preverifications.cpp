// The pre-check pass of complete trees and the per-trait check table.
#include "analyse/preverifications.h"
#include "analyse/questions_mot_tete.h"

#include <algorithm>

#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_profil_auteur.h"

namespace {

// Indexed by syntactic trait number; a null entry means the trait has no check.
// InitialisePreVerifsParTrait fills it.
PreVerifParTraitFonction TablePreVerifsParTrait[kNbTraitsPreVerifs] = {};

// The traits that have a check, in increasing order, and their mask: the
// pass over a node walks these instead of every trait.
struct PreVerifDeTrait {
  unsigned trait;
  PreVerifParTraitFonction verification;
};
// Sized for a check on every trait, so filling it cannot overflow. Only the first
// nbPreVerifsDesTraits entries count.
PreVerifDeTrait PreVerifsDesTraits[kNbTraitsPreVerifs] = {};
unsigned nbPreVerifsDesTraits = 0;
// Must hold the same traits as the list above: PreVerifParTrait skips a node on this mask alone,
// so a check left out of it would not run on a node that has no other checked trait.
TraitsLexicaux masquePreVerifsDesTraits;

bool EstMot(SArbre* n, NoMotFixe m) { return n && n->mot && n->mot->EstMotFixe(m); }
bool EstCategorieMot(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
// The modes are a bit mask. In the checks below, "& 8" accepts mode 8 among others, while "== 8"
// wants it alone: a value of 10 passes the first and fails the second.
std::uint8_t ModesVerbaux(SArbre* n) { return n ? n->DonneTraitsVerbaux() : 0; }
// Null at the root, whose record has no mother; callers must test the result or pass it to a
// helper that accepts null.
SArbre* Parent(Maman* m) { return m->mere ? m->mere->noeud : nullptr; }
SArbre* GrandParent(Maman* m) { return m->mere && m->mere->mere ? m->mere->mere->noeud : nullptr; }

// Traits whose property byte has flag 0x10: a root carrying one is refused.
bool ATraitDeRejet(SArbre* n) {
  for (unsigned t : {88u, 89u, 90u, 92u, 103u})
    if (n->ATraitSyntaxique(t)) return true;
  return false;
}

}  // namespace

// A number beyond the table gets the same null answer as a trait without a check.
PreVerifParTraitFonction DonnePreVerifParTrait(unsigned trait) {
  return trait < kNbTraitsPreVerifs ? TablePreVerifsParTrait[trait] : nullptr;
}

// ---- The pass
// ------------------------------------------------------------------------------

bool PreVerifs(SArbre* arbre, ContexteAnalyse* c, std::uint8_t plancher) {
  const bool secours = c->arbreDeSecours;
  // Asked before the passes, so a rejected root costs no visit and changes no weight or trait.
  if (ATraitDeRejet(arbre)) return false;
  // The root record has no mother and relation 0, which is how the checks recognise the top of the
  // tree. It lives on the stack, so no record pointer taken from it may be kept after the call.
  Maman racine{nullptr, arbre, 0, 0, 0};
  struct Passe {
    RappelVisiteTantQueCtxDrapeau rappel;
    bool pourSecours;
  };
  // The order matters at the end: PreVerifParTrait checks the verbs that already carry trait 2 or
  // 3, then PreVerifPronominal judges those that still have neither. When arbreDeSecours is set,
  // only the two passes marked true run.
  static constexpr Passe kPasses[] = {
      {PreVerifCoocs, false},     {PreVerifPoidsCoocs, false}, {PreVerifParRelation, true},
      {PreVerifCoocsVerbe, true}, {PreVerifParTrait, false},   {PreVerifPronominal, false},
  };
  const bool plusieursMots = arbre->nbLiens > 0 || arbre->EstCoordination();
  for (const Passe& passe : kPasses) {
    if (secours && !passe.pourSecours) continue;
    if (!arbre->VisiteNoeudsTantQueAvecValeurEtDrapeau(c, &racine, !secours, passe.rappel)) return false;
    // The floor is tested after each pass, so a tree that has become too light skips the remaining
    // ones. With a floor of 40, a weight of 40 stays and 39 is refused. A lone node without links
    // is exempt.
    if (plusieursMots && arbre->poids < plancher) return false;
  }
  return true;
}

bool ContexteAnalyse::AccepteCategorieVerbale(SArbre* n, std::uint16_t) { return n->EstVerbe(); }

bool PreVerifCoocs(SArbre* n, ContexteAnalyse* c, Maman* m, bool f) { return VerifieCoocsDuNoeud(n, c, m, f); }

bool CoocsASatisfaites(SCoocs* coocs) { return coocs->conditionsSatisfaites != 0; }

// Computed on a copy with its own records: a candidate is evaluated again
// before the choice, and the narrowed state would then charge nothing, the
// lowered levels twice.
std::uint8_t CoocsPoidsReevalue(SCoocs* coocs, ContexteAnalyse* c, Maman* m) {
  // The copy still shares the condition records with the original until its pointer is moved to
  // the local array. Evaluating before that would write into the node's own state.
  SCoocs copie = *coocs;
  EtatConditionCooc etats[64];
  // Without a dictionary entry or records nothing is evaluated again, and the weight comes from
  // the counts as copied. The local array holds 64 records, so NbConditions must stay within that.
  if (coocs->dico && coocs->etats) {
    std::copy_n(coocs->etats, coocs->NbConditions(), etats);
    copie.etats = etats;
    copie.EvalueSatisfaites(c, m);
  }
  // 128 is the neutral factor: left unchanged, it makes AppliquePoidsCoocs do nothing.
  std::uint8_t poids = 128;
  copie.CalculePoids(poids, true);
  return poids;
}

// Only a factor below 128 lowers the tree: 96 is applied, 128 is not. A link carrying either of
// the two flags is spared whatever the factor.
void AppliquePoidsCoocs(SArbre* n, Maman* m, std::uint8_t poids) {
  if (poids >= 128 || (m->indicateurs & (kLienStructureAcceptee | kLienFigeSortie2))) return;
  MultipliePoidsArbreParFacteur(n, m, poids);
}

namespace {

// Every right dependant (321 and 322 passed over) has one of the relations,
// and at least one has `requise` (0: none required).
bool DroiteTousParmi(SArbre* n, std::initializer_list<std::uint16_t> codes, std::uint16_t requise) {
  SArbre* premier = nullptr;
  // Room for four codes, the required one included. It goes first and is stored once even when
  // codes repeats it.
  std::uint16_t liste[4];
  int nb = 0;
  if (requise) liste[nb++] = requise;
  for (std::uint16_t r : codes)
    if (r != requise) liste[nb++] = r;
  if (!n->DependantsDroiteTousParmi(true, &premier, nullptr, false, nb, liste)) return false;
  // Without a required relation, premier is not consulted and the test on the whole list is
  // enough.
  return !requise || premier;
}

// Each case can only exempt; one that fails leaves the node to the next, and the coordination test
// decides last.
bool EstExempteDePoidsCoocs(SArbre* n, ContexteAnalyse* c, Maman* m) {
  if (m->relation == 0 && m->mere == nullptr) {
    if (n->nbLiens == 0) return true;
    // Applies to a root in mode 8 with number 2 and no 295 dependant. Right dependants 39 and 238
    // exempt it; 238 alone is in the list too but does not, because a 39 must be present.
    if (EstMot(n, MotFixeAller) && (ModesVerbaux(n) & 8) && n->DonneNombreLex() == 2 && !n->DonneDependant(295)) {
      std::uint16_t codes[] = {39, 238, 321, 322};
      SArbre* premier = nullptr;
      if (n->DependantsDroiteTousParmi(true, &premier, nullptr, false, 4, codes) && n->DonneDependantDroite(39))
        return true;
    }
  }
  if (c->EstSegmentGenre2SousGenre5()) {
    std::uint16_t gauche[] = {104, 295};
    SArbre* premier = nullptr;
    if (DroiteTousParmi(n, {238}, 0) && n->DependantsGaucheTousParmi(true, &premier, nullptr, false, 2, gauche) &&
        premier && !n->DonneDependantDroite(174))
      return true;
  }
  // «être» with a circumstantial complement after it («il est là», «ils
  // étaient dans le jardin», «elle est chez sa mère») or the interrogative
  // «où» before it («où est le chat ?») is not the copula used alone that
  // the co-occurrence weight lowers; our choice, the co-occurrence table
  // giving that complement no kind. A «pour» group stays the attribute it
  // can be («je n'y suis pour rien»).
  if (EstMot(n, MotFixeEtreV)) {
    // 63 is looked up only when there is no 62, so the «pour» test reads a single complement. Once
    // that test has cleared it, a 64 on the right or «où» on the left can still exempt the verb.
    SArbre* complement = n->DonneDependantDroite(62);
    if (!complement) complement = n->DonneDependantDroite(63);
    if (complement && complement->IntroducteurEstMot(MotFixePourPrep)) complement = nullptr;
    if (complement || n->DonneDependantDroite(64) || EstMot(n->DonneDependantGauche(71), MotFixeOuAdvInterr))
      return true;
  }
  return EstCoordinationEtreAuxSujetsEgaux(n);
}

}  // namespace

// Never refuses: it returns true on every path and acts only through the weight, which PreVerifs
// compares with its floor after the pass.
bool PreVerifPoidsCoocs(SArbre* n, ContexteAnalyse* c, Maman* m, bool f) {
  if (!f || EstExempteDePoidsCoocs(n, c, m)) return true;
  if (!n->coocs || !CoocsASatisfaites(n->coocs)) return true;
  const std::uint8_t poids = CoocsPoidsReevalue(n->coocs, c, m);
  if (!n->DispenseDePoidsCoocs(c, m)) AppliquePoidsCoocs(n, m, poids);
  return true;
}

// Works on the node's own record, not on a copy as CoocsPoidsReevalue does, and is called for that
// effect: the pass itself refuses nothing.
bool PreVerifCoocsVerbe(SArbre* n, ContexteAnalyse* c, Maman* m, bool) {
  if ((n->EstVerbe() || EstCategorieMot(n, 208)) && n->coocs && CoocsASatisfaites(n->coocs))
    n->coocs->EvaluePremiereSatisfaite(c, m);
  return true;
}

bool PreVerifParTrait(SArbre* n, ContexteAnalyse* c, Maman* m, bool f) {
  // No trait with a check: none runs (only a check could set one).
  if (!f || !n->ATraitsSyntaxiquesDuMasque(masquePreVerifsDesTraits)) return true;
  // A check may set or clear traits of the node: each is read when its turn comes.
  for (unsigned i = 0; i < nbPreVerifsDesTraits; ++i) {
    // Entries come in increasing trait number, so a trait set on this node during the walk is
    // checked only if its number is above the current one.
    const PreVerifDeTrait& e = PreVerifsDesTraits[i];
    // The first refusal ends the walk. Weights and traits changed by earlier checks are not
    // restored.
    if (n->ATraitSyntaxique(e.trait) && !e.verification(c, m)) return false;
  }
  return true;
}

// ---- Pronominal readings
// -----------------------------------------------------------------------

namespace {

bool EstPronomPersonnel108(SArbre* n) { return EstCategorieMot(n, 108); }

// Shared by both pronominal checks, so they agree on which nodes are outside the question; a node
// without a word is one of them.
bool EstPronominalExempte(SArbre* n) {
  Mot* w = n->mot;
  return !w || w->EstCategorie(206) || w->EstCategorie108Ou146A150();
}

// Changes only the weight. All the conditions must hold together: flag, verb, origin, precision 9
// or 10, a place at either end of the sentence, and a boundary found to the left.
void TestCorrectionFiableDuPPPourVerbeConjuguay(SArbre* n, ContexteAnalyse* c, Maman* m) {
  Mot* w = n->mot;
  if (!w || !w->EstDrapeau25() || !n->EstVerbe() || !w->EstOrigine1()) return;
  const int precision = static_cast<int>(w->DonnePrecisionOrigine());
  if (precision != 10 && precision != 9) return;
  if (!CommenceLaPhrase(n) && !n->TermineLaPhrase(c)) return;
  if (!w->TrouveMotAGauche(EstMotFrontiere, false, false)) return;
  // A reading whose only mode is 8 is not charged; one with 8 and 2 together (10) is.
  if (ModesVerbaux(n) != 8)
    MultipliePoidsArbre(n, m, 60, "TestCorrectionFiableDuPPPourVerbeConjuguay. Poids global = 60");
}

}  // namespace

// True means exempt, or in agreement with its pronoun. As the check of trait 2, false refuses the
// tree; called from PreVerifPronominal, false only leads on to the discordant test.
bool VerifiePronominal(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  Mot* w = n->mot;
  if (!w || EstPronominalExempte(n) || w->EstCategorie(208) || n->ATrait(1280) || n->DonneCategorie() == 68)
    return true;
  // A root without links passes here unless its word has a non-zero attribute byte, begins with a
  // capital and is not in case state 2. Only when all three hold does it go on to need a pronoun.
  if (m->mere == nullptr && n->nbLiens == 0 &&
      (w->DonneAttributOctet() == 0 || !w->CommenceParMajuscule() || w->DonneEtatCasse() == 2))
    return true;
  SArbre* pronom = n->TrouveDependantSelon(EstPronomPersonnel108, true);
  if (!pronom) return false;
  // This verb in mode 8 alone is refused even when it has the pronoun.
  if (EstMot(n, MotFixeVouloir) && ModesVerbaux(n) == 8) return false;
  SArbre* sujet = c->TrouveSujet(m);
  if (!c->SujetConcordantAvecVerbe(sujet, n, pronom)) return false;
  // Set only after the agreement test, so a refused pronoun is left unmarked.
  pronom->MetsTraitSyntaxique(2, true);
  // Person bit 4 leaves before the auxiliary test, so the weight stays as it is.
  if (pronom->DonnePersonne() & 4) return true;
  // Discord under this auxiliary makes the reading doubtful but not impossible: the tree is
  // charged and still accepted.
  if (EstMot(n->DonneAuxiliaire(), MotFixeAvoir) && PronomConjointDiscordeDuSujet(c, pronom, sujet, false))
    MultipliePoidsArbre(n, m, 80,
                        "Le Poids de cet arbre vient d’être baissé de 80% car "
                        "Pronominal fautif douteux");
  return true;
}

namespace {

// A pronoun's person bits (1, 2, 4) from its lexical person (bits 1 to 32,
// the plural persons from 8) when its reading has one, else the node's person.
std::uint8_t PersonneDePronom(SArbre* n) {
  // The mask keeps the six lexical person bits, 1 to 32.
  const std::uint8_t lexicale = n->mot ? n->mot->DonnePersonnesLexicales() & 0x3F : 0;
  // Shifting by 3 folds the plural persons onto the singular ones: 8 gives (8 | 1) & 7 = 1, and 32
  // gives (32 | 4) & 7 = 4.
  if (lexicale) return static_cast<std::uint8_t>((lexicale | lexicale >> 3) & 7);
  return n->DonnePersonne();
}

}  // namespace

// A missing pronoun or subject counts as discord. Otherwise they agree when they share at least
// one person bit and one number bit: persons 1 and 4 share none, so they discord whatever the
// numbers.
bool PronomConjointDiscordeDuSujet(ContexteAnalyse*, SArbre* pronom, SArbre* sujet, bool) {
  if (!pronom || !sujet) return true;
  const std::uint8_t personne = PersonneDePronom(pronom);
  // Person 4 alone never discords, whatever the subject. A pronoun with 1 and 4 (5) goes on to the
  // comparison.
  if (personne == 4) return false;
  if (!(personne & PersonneDePronom(sujet))) return true;
  return !(pronom->DonneNombreSem() & sujet->DonneNombreSem());
}

// The counterpart of VerifiePronominal: here a missing pronoun passes and an agreement refuses. A
// discordant pronoun is marked with trait 3.
bool VerifiePronominalDiscordant(ContexteAnalyse* c, Maman* m, bool option) {
  SArbre* n = m->noeud;
  if (EstPronominalExempte(n) || n->DonneCategorie() == 205) return true;
  SArbre* pronom = n->TrouveDependantSelon(EstPronomPersonnel108, true);
  if (!pronom) return true;
  if (!PronomConjointDiscordeDuSujet(c, pronom, c->TrouveSujet(m), option)) return false;
  pronom->MetsTraitSyntaxique(3, true);
  return true;
}

// Refuses nothing; it only charges an attachment that looks misplaced. The word must start exactly
// where the parent's word ends.
bool PreVerifChacun(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  Mot* w = n->mot;
  if (!w || !parent || !parent->mot || !w->EstMotFixe(MotFixeChacun) || w->DonneNombreAccord() != 1 ||
      parent->mot->DonneFin() != w->DonneDebut())
    return true;
  SArbre* d = n->DonneDependantDroite(119);
  const std::uint8_t genre = w->DonneGenreAccord();
  // Genders are bit masks, so one common bit is agreement: 3 agrees with 1. If the 119 dependant
  // agrees there is nothing to correct.
  if (!d || !d->mot || (d->DonneGenreAccordMot() & genre)) return true;
  auto accorde = [&](SArbre* x) { return x && x->mot && (x->DonneGenreAccordMot() & genre); };
  // The word disagrees with its own dependant but agrees with a neighbour higher in the tree, a
  // sign that it belongs there.
  if (accorde(parent->DonneDependant(295)) || accorde(GrandParent(m)) || accorde(parent->DonneDependant(291)))
    MultipliePoidsArbre(n, m, 65, "On veut probablement un branchement en R_Chacun.");
  return true;
}

bool PreVerifPronominal(SArbre* n, ContexteAnalyse* c, Maman* m, bool f) {
  // Carries the context and the record through the untyped callback argument. It need only live
  // for the call below.
  struct Donnee {
    ContexteAnalyse* c;
    Maman* m;
  } donnee{c, m};
  n->AppliqueAuxMembres(
      [](SArbre* membre, void* d) {
        auto* x = static_cast<Donnee*>(d);
        TestCorrectionFiableDuPPPourVerbeConjuguay(membre, x->c, x->m);
      },
      &donnee);
  // The correction test above runs whatever the flag; everything after this line depends on it.
  if (!f) return true;
  // Verbs already marked 2 or 3 are left alone, so an earlier decision is not overturned.
  if (n->EstVerbe() && !n->ATrait(1280) && !n->ATraitSyntaxique(2) && !n->ATraitSyntaxique(3)) {
    // A trait is set only when the two checks differ: the first alone gives 2, the second alone
    // gives 3, and two equal answers set none. Past the exemptions, a verb without a 108 pronoun
    // fails the first and passes the second, so it gets 3.
    if (VerifiePronominal(c, m)) {
      if (!VerifiePronominalDiscordant(c, m, false)) n->MetsTraitSyntaxique(2, true);
    } else if (VerifiePronominalDiscordant(c, m, false)) {
      n->MetsTraitSyntaxique(3, true);
    }
  }
  // This call may lower the weight as well as refuse, since its last argument asks for weighting.
  if (m->relation == 142 && Parent(m) && !c->EvalueQueXPourDisloquee(m, n, Parent(m), true)) return false;
  Mot* w = n->mot;
  if (w && w->EstMotFixe(MotFixeSe) && w->EstOrigineEntre1Et6(false)) {
    bool bit2 = w->EstDrapeauMorpho2();
    // Refused when another reading of the same span is of category 122 and differs in
    // morphological flag 2: that reading competes with this one.
    if (n->AAutreLectureMemeEtendue(
            [](Mot* autre, void* d) {
              return autre->EstCategorie(122) && autre->EstDrapeauMorpho2() != *static_cast<bool*>(d);
            },
            &bit2))
      return false;
  }
  if (w && static_cast<int>(w->DonnePrecisionOrigine()) == 26) {
    // The missing mother must be handled first, because the next test reads the mother's own
    // record. That one refuses relations 52 and 53 directly under the root.
    if (m->mere == nullptr) return false;
    if ((m->relation == 52 || m->relation == 53) && m->mere->mere == nullptr) return false;
  }
  return PreVerifChacun(c, m);
}

// ---- Per-trait checks
// ------------------------------------------------------------------------------

namespace {

// For traits whose mere presence condemns the tree: 19 and 88 in the table.
bool Rejette(ContexteAnalyse*, Maman*) { return false; }

// Constrains a single verb; any other node with the trait passes. That verb needs both the subject
// «il» of gender 1 and a 298 dependant on its right.
bool PreVerifProceder(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, MotFixeProceder)) return true;
  return ArbreEstMotIlEtGenreEgal1(c->TrouveSujet(m)) && n->DonneDependantDroite(298);
}

bool VerifiePronominalDiscordantSimple(ContexteAnalyse* c, Maman* m) {
  return VerifiePronominalDiscordant(c, m, false);
}
bool VerifiePronominalDiscordantOption(ContexteAnalyse* c, Maman* m) { return VerifiePronominalDiscordant(c, m, true); }

bool PreVerifTrait16(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  return !(n->EstVerbe() && (n->ATraitSyntaxique(12) || n->ATraitSyntaxique(14)));
}

bool PreVerifFige39(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  return n->AUnLienFige() ||
         n->AAutreLectureMemeEtendue([](Mot* autre, void*) { return autre->ATraitLexical40(); }, nullptr);
}

bool PreVerifCoordination47(ContexteAnalyse*, Maman* m) {
  return m->noeud->EstCoordinationMarquee() || m->noeud->EstCoordinationGenre1();
}

bool EstCategorie63(SArbre* n) { return EstCategorieMot(n, 63); }

bool PreVerifTrait59(ContexteAnalyse*, Maman* m) {
  SArbre* d = m->noeud->DonneDependantGauche(32);
  // Hands the trait down to the dependant rather than testing the node; a missing dependant fails
  // the category test and nothing is set.
  if (EstCategorie63(d)) d->MetsTraitSyntaxique(59, true);
  return true;
}

bool PreVerifTrait63(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  // When there is a 278 dependant, the 81 dependant alone decides and the alternatives below are
  // not tried.
  if (n->DonneDependant(278)) {
    SArbre* o = n->DonneDependant(81);
    return o && o->DonneCategorie() == 148;
  }
  return n->ADependantAvecRelation(ArbreEstPronomComplement, false) || n->DonneCategorie() == 488 ||
         n->DonneCategorie() == 492;
}

bool PreVerifTrait64(ContexteAnalyse*, Maman* m) {
  return EstCategorieMot(m->noeud, 206) || m->noeud->DonneDependantGauche(103);
}

bool EstCategorie146(SArbre* n) { return EstCategorieMot(n, 146); }

// The 146 dependant may also be found on the parent, but only through relation 81 or 83 and when
// the parent has trait 2672.
bool PreVerifTrait65(ContexteAnalyse*, Maman* m) {
  if (m->noeud->ADependantSelon(EstCategorie146, false)) return true;
  SArbre* parent = Parent(m);
  return (m->relation == 81 || m->relation == 83) && parent && parent->ATrait(2672) &&
         parent->ADependantSelon(EstCategorie146, false);
}

bool PreVerifTrait66(ContexteAnalyse*, Maman* m) {
  bool fige = false, interne = false, marque = false, cooc = false;
  // All four indicators are filled by the call, but only the fixed and marked ones count here.
  SArbre* d = m->noeud->DonneDependantDroiteEtQuatreIndicateurs(85, &fige, &interne, &marque, &cooc);
  return d && (fige || marque) && EstCategorieDansGroupe(d->DonneCategorie(), 635);
}

bool PreVerifTrait67(ContexteAnalyse*, Maman* m) {
  if (m->noeud->ATraitSyntaxique(17)) return false;
  // Climbs towards the root until an ancestor has trait 17, and each link on the way must accept
  // it. A node under 81, whose parent hangs by 100 from an ancestor with 17, passes; a 295 link in
  // between refuses. Reaching the root without finding one refuses too.
  for (Maman* r = m; r->mere; r = r->mere) {
    if (!r->noeud->AccepteCoocInterne(r->relation)) return false;
    if (r->mere->noeud->ATraitSyntaxique(17)) return true;
  }
  return false;
}

bool PreVerifTrait68(ContexteAnalyse*, Maman* m) {
  return m->noeud->ATraitSyntaxique(17) || m->noeud->ATraitSyntaxique(18);
}
bool PreVerifTrait71(ContexteAnalyse*, Maman* m) { return m->relation == 157; }
bool PreVerifTrait72(ContexteAnalyse*, Maman* m) {
  return m->noeud->DonneDependantGauche(75) || m->noeud->DonneDependantGauche(104);
}

bool PreVerifTrait73(ContexteAnalyse* c, Maman* m) {
  if (c->EvalueTrait73(m, false)) return true;
  // A failed evaluation is tolerated only for a node whose modes lack bit 8.
  return !(ModesVerbaux(m->noeud) & 8);
}

bool PreVerifDislocation(ContexteAnalyse* c, SArbre* n, SArbre* d, std::uint16_t r) {
  // A dependant starting right where the head's word ends is not taken as dislocated: something
  // must stand between them.
  if (r != 142 || !n->EstEnonceIndependant(c) || !n->mot || !d->mot || d->mot->DonneDebut() == n->mot->DonneFin())
    return false;
  // A determined 205 must share a gender bit and a number bit with the head; a 151, tested next,
  // needs only the number.
  if (d->DonneCategorie() == 205 && d->EstDetermine())
    return (n->DonneGenreMot() & d->DonneGenreMot()) && (n->DonneNombreLex() & d->DonneNombreLex());
  if (d->DonneCategorie() == 151) return n->DonneNombreLex() & d->DonneNombreLex();
  return false;
}

bool PreVerifImperatifDisloque(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if ((!n->EstCoordination() || n->EstVerbe()) && !n->DonneDependant(295)) {
    SArbre* p = n->DonneNoeudPorteur();
    // Relies on the left links being stored first: the loop stops at the first link without the
    // flag.
    for (int i = 0; i < p->nbLiens && (p->liens[i].indicateurs & kLienAGauche); ++i) {
      if (!PreVerifDislocation(c, n, p->liens[i].dependant, p->liens[i].relation)) continue;
      // Charged once, then the loop ends, so several dislocated elements do not multiply the
      // penalty.
      MultipliePoidsArbre(n, m, 60,
                          "Le Poids de cet arbre vient d’être baissé de 60% "
                          "car impératif sans sujet avec Disloquée");
      break;
    }
  }
  return true;
}

bool EstCategorie131Ou133(SArbre* n) { return EstCategorieMot(n, 133) || EstCategorieMot(n, 131); }
bool PreVerifTrait78(ContexteAnalyse*, Maman* m) { return m->noeud->ADependantSelon(EstCategorie131Ou133, false); }

bool PreVerifTrait81(ContexteAnalyse*, Maman* m) {
  SArbre* d = m->noeud->DonneDependantDroite(81);
  return d && EstCategorieDansGroupe(d->DonneCategorie(), 632);
}
bool PreVerifTrait82(ContexteAnalyse*, Maman* m) {
  SArbre* d = m->noeud->DonneDependantDroite(170);
  return d && d->DonneCategorie() == 170;
}
bool PreVerifTrait85(ContexteAnalyse*, Maman* m) {
  static const std::uint16_t kCodes[] = {271, 225, 92, 94};
  return m->noeud->TrouveDependantParmi(4, kCodes);
}
bool PreVerifTrait86(ContexteAnalyse*, Maman* m) { return m->relation == 59; }
bool PreVerifTrait89(ContexteAnalyse*, Maman* m) { return m->noeud->DonneCategorie() == 404 && m->relation == 81; }
bool PreVerifTrait93(ContexteAnalyse*, Maman* m) { return m->relation == 295; }
// An infinitive carrying a vocative: the main verb of the sentence, or the
// infinitive complement of a verb («Veuillez agréer, Madame, mes
// salutations.», «Je vous prie d'agréer, Monsieur, …»).
bool PreVerifTrait94(ContexteAnalyse*, Maman* m) {
  // The mode must be 16 alone; a node that also has mode 8 (24) is refused.
  if (!m->noeud->EstVerbe() || ModesVerbaux(m->noeud) != 16) return false;
  SArbre* p = Parent(m);
  return !p || (p->EstVerbe() && (m->relation == 100 || m->relation == 85));
}

bool PreVerifTrait99(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  // A word of category 208 is judged by this rule only and never reaches the verb test below.
  if (EstCategorieMot(n, 208))
    return m->relation == 50 && EstMot(Parent(m), MotFixeEtreV) && (n->ATrait(2496) || n->ATrait(2497));
  return n->EstVerbe() && n->DonneDependant(11);
}

bool PreVerifTrait104(ContexteAnalyse*, Maman* m) {
  SArbre* d = m->noeud->DonneDependantGauche(62);
  return m->noeud->DonneCategorie() == 483 && d && d->DonneCategorie() == 443;
}

bool PreVerifTrait108(ContexteAnalyse* c, Maman* m) {
  if (SArbre* d = m->noeud->DonneDependantDroite(295)) d->EstDeterminationComplete(c, false);
  return true;
}

bool PreVerifTrait109(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  return !(n->ATraitSyntaxique(109) && n->EstDetermine() && ArbreADeterminantPlurielOuNombre(n));
}

bool PreVerifTrait116(ContexteAnalyse*, Maman* m) {
  SArbre* p = Parent(m);
  // The coordination may be the node itself or stand one or two levels above it; the root and its
  // children simply have fewer levels to test.
  SArbre* gp = GrandParent(m);
  return m->noeud->EstCoordination() || (p && p->EstCoordination()) || (gp && gp->EstCoordination());
}

}  // namespace

// ---- The determiner path of the obligatory-determiner check
// ----------------------------------

bool PrendCheminDeterminant(ContexteAnalyse*, Maman* m) {
  // True sends the node to VerifieDetObl, where a missing determiner must be justified; false
  // leaves it to the lighter tests of PreVerifDeterObl.
  SArbre* n = m->noeud;
  if (ArbreATraitNominal1128(n)) return true;
  if (NoeudATraitParmi(n, {3497, 3776, 4018, 4084, 4239, 4303, 4091})) return true;
  if (!n->EstMotSouEtNombreEgal2() || n->ALienFigeSelon(m) || m->relation == 40) return false;
  SArbre* i = n->DonneIntroducteur();
  // The introducer gives a dispensation only if every condition holds. Word 642, for instance,
  // counts only when the parent's word is of category 45.
  const bool dispense = i && i->mot && !i->mot->EstOrigine10Ou11() && i->ATrait(4316) &&
                        (!EstMot(i, 642) || EstCategorieMot(Parent(m), 45)) &&
                        !(AAutreLectureDeCategorie(i, 68) && i->EstHorsEnTete254(m, 0));
  return !dispense;
}

bool VerifieDetOblNomPropre(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  // Under these relations, the root's 0 included, a proper noun needs no determiner and nothing
  // else is looked at.
  switch (m->relation) {
    case 0:
    case 39:
    case 43:
    case 209:
    case 212:
    case 229:
      return true;
    default:
      break;
  }
  const typCateg k = n->DonneCategorie();
  if (k == 264 || k == 266 || k == 267 || n->DonneDependantDroite(212) || n->DonneDependantDroite(45) ||
      n->DonneDependantGauche(133))
    return true;
  if (SArbre* d = n->DonneDependantDroite(150); d && (d->ATrait(1417) || d->ATrait(2151))) return true;
  if (SArbre* d = n->DonneDependantDroite(40); d && (d->EstTrait1417OuNoeud709() || d->ATrait(2151))) return true;
  if (m->relation == 319 && n->ATrait(1415)) return true;
  if (n->AInfoFlexionSauf(1811)) {
    if (n->EstCategorieDeLIntroducteur(6) || n->EstCategorieDeLIntroducteur(5)) return true;
    SArbre* p = n->DonneDependantGauche(244);
    // The helper accepts null, so a missing 244 dependant simply matches none of the words.
    if (EstMot(p, 1445) || EstMot(p, 1453) || EstMot(p, 563) || EstMot(p, 1460)) return true;
  }
  return c->EstDansRelation56(m);
}

// True means that the noun may stand as it is. Some acceptances lower the weight, so the order of
// the cases also decides the charge.
bool VerifieDetObl(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (SArbre::EstDeterminantFacultatif(Parent(m), n, m->relation, m->indicateurs & 0x1, m->indicateurs & 0x40))
    return true;
  // A word that is both 45 and 68 follows the proper noun path. With 45 alone it ends on the next
  // test, accepted only with another reading of category 49 under relation 209 or 40.
  const bool propre = EstCategorieMot(n, 68);
  if (EstCategorieMot(n, 45) && !propre)
    return AAutreLectureDeCategorie(n, 49) && (m->relation == 209 || m->relation == 40);
  if (!propre) {
    const typCateg k = n->DonneCategorie();
    // Neither 45 nor 68: one of these node categories or relation 56 is needed, and the acceptance
    // is charged.
    if (k != 264 && k != 266 && k != 267 && !c->EstDansRelation56(m)) return false;
    MultipliePoidsArbre(n, m, 60, "VerifieDetObj-3");
    return true;
  }
  // Word 46 as the 151 dependant on the left cancels an acceptance that the proper noun test has
  // just given.
  if (VerifieDetOblNomPropre(c, m)) return !EstMot(n->DonneDependantGauche(151), 46);
  // The cast is valid only because EstCoordination was tested; a null k marks a plain proper noun.
  Coordonnant* k = n->EstCoordination() ? static_cast<Coordonnant*>(n) : nullptr;
  if (!k) {
    if (!c->EstCategorie264a267OuRelation56(m)) return false;
    MultipliePoidsArbre(n, m, 60, "VerifieDetObj-2");
    return true;
  }
  // More than two members are always accepted, without charge in relation 295 and with one
  // elsewhere. Smaller coordinations go on to the last test.
  if (k->APlusDeDeuxMembres()) {
    if (m->relation != 295) MultipliePoidsArbre(n, m, 85, " VerifieDetObl-1");
    return true;
  }
  return k->EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68() &&
         k->TesteMembres([](SArbre* x) { return !x->EstDetermine(); });
}

namespace {

bool ADependantGroupe631Genre1(SArbre* x) {
  return EstCategorieDansGroupe(x->DonneCategorie(), 631) && x->DonneGenreLex() == 1;
}

}  // namespace

// The determiner path, then the cases it leaves.
bool PreVerifDeterObl(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (!PrendCheminDeterminant(c, m)) {
    // With trait 80 the demand is reversed: the node must have no determiner.
    if (n->ATraitSyntaxique(80)) return !n->EstDetermine();
    // Off the path only this noun is still constrained. Bare, it needs a link, number 2, or
    // relation 40 with the morphological flag.
    return !EstMot(n, MotFixePersonneN) || n->EstDetermine() || n->nbLiens > 0 || n->DonneNombreLex() == 2 ||
           (m->relation == 40 && n->MotDrapeauMorpho4());
  }
  if (VerifieDetObl(c, m)) return true;
  // These traits close the question: without one of the listed links or dependants the node is
  // refused, and the cases below are not tried.
  if (NoeudATraitParmi(n, {3497, 4084, 4239, 4091, 4303}))
    return n->AUnLienFige() || (m->indicateurs & 0x1) || n->ALienFigeSelon(m) || n->DonneIndicateurLien(m, nullptr) ||
           (n->ATrait(4239) && n->ADependantSelon(ADependantGroupe631Genre1, false));
  SArbre* d245 = n->DonneDependantGauche(245);
  if (EstHabiletePasMaxOuMinSelonOption(c->contextePerso) && d245 && d245->DonneFin() == n->DonneDebut() &&
      n->EstPlurielNonVariable())
    return true;
  // A node with both traits meets both rules: 3776 needs a parent with trait 8, then 4018 charges
  // the tree.
  if ((n->ATrait(3776) || n->ATrait(4018)) && n->DonneDependantGauche(249)) {
    SArbre* parent = Parent(m);
    if (n->ATrait(3776) && !(parent && parent->ATraitSyntaxique(8))) return false;
    if (n->ATrait(4018))
      MultipliePoidsArbre(n, m, 85,
                          "PreVerifs - nom sans son DeterObl mais qui accepte "
                          "de former un DeN (voir LING-36724)");
    return true;
  }
  if (EstMot(n, 1079) && CommenceLaPhrase(n)) {
    SArbre* d150 = n->DonneDependantDroite(150);
    // The 150 dependant must touch the word: if the word ends at 12, the dependant must start at
    // 12.
    return n->DonneDependantGauche(151) || (d150 && n->mot && d150->DonneDebut() == n->mot->DonneFin());
  }
  return false;
}

// Clears and rebuilds the table, the list and the mask together, so it can be run again. It writes
// plain globals without a lock, so no tree may be checked meanwhile.
void InitialisePreVerifsParTrait() {
  for (PreVerifParTraitFonction& f : TablePreVerifsParTrait) f = nullptr;
  struct Entree {
    unsigned trait;
    PreVerifParTraitFonction verification;
  };
  static constexpr Entree kEntrees[] = {
      {1, PreVerifProceder},
      {2, VerifiePronominal},
      {3, VerifiePronominalDiscordantSimple},
      {4, PreVerifSujetImpersonnel},
      {8, PreVerifNegation},
      {12, PreVerifInterrogative},
      {16, PreVerifTrait16},
      {19, Rejette},
      {39, PreVerifFige39},
      {47, PreVerifCoordination47},
      {59, PreVerifTrait59},
      {63, PreVerifTrait63},
      {64, PreVerifTrait64},
      {65, PreVerifTrait65},
      {66, PreVerifTrait66},
      {67, PreVerifTrait67},
      {68, PreVerifTrait68},
      {71, PreVerifTrait71},
      {72, PreVerifTrait72},
      {73, PreVerifTrait73},
      {74, PreVerifSujetPronom},
      {77, PreVerifImperatifDisloque},
      {78, PreVerifTrait78},
      {79, PreVerifDeterObl},
      {80, PreVerifDeterObl},
      {81, PreVerifTrait81},
      {82, PreVerifTrait82},
      {83, VerifiePronominalDiscordantOption},
      {84, PreVerifTrait84},
      {85, PreVerifTrait85},
      {86, PreVerifTrait86},
      {87, VerifieSujetCompatibleAvecPron},
      {88, Rejette},
      {89, PreVerifTrait89},
      {93, PreVerifTrait93},
      {94, PreVerifTrait94},
      {99, PreVerifTrait99},
      {104, PreVerifTrait104},
      {108, PreVerifTrait108},
      {109, PreVerifTrait109},
      {116, PreVerifTrait116},
      {126, PreVerifSiTantEst},
  };
  // Catches an entry added or lost without updating the count, but not a repeated trait, for which
  // the later entry would win.
  static_assert(sizeof(kEntrees) / sizeof(kEntrees[0]) == 42);
  // The trait is used as an index without a test, so each must stay below kNbTraitsPreVerifs.
  for (const Entree& e : kEntrees) TablePreVerifsParTrait[e.trait] = e.verification;
  nbPreVerifsDesTraits = 0;
  masquePreVerifsDesTraits = TraitsLexicaux{};
  // Going by index gives the list its increasing order, whatever the order of kEntrees.
  for (unsigned i = 0; i < kNbTraitsPreVerifs; ++i) {
    if (!TablePreVerifsParTrait[i]) continue;
    PreVerifsDesTraits[nbPreVerifsDesTraits++] = {i, TablePreVerifsParTrait[i]};
    masquePreVerifsDesTraits.Mets(MasqueTrait(i), true);
  }
}

// ---- One-line predicates and node tests
// ----------------------------------------------------------

bool ArbreEstMotIlEtGenreEgal1(SArbre* n) {
  // The gender must be exactly 1; a mask of 3, which also contains that bit, fails.
  return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(1408)) && n->DonneGenreMot() == 1;
}

// Called on the dependant with the relation to its mother. PreVerifTrait67 asks it at each step of
// its climb, so a relation left to the default case stops the climb.
bool SArbre::AccepteCoocInterne(std::uint16_t r) {
  switch (r) {
    case 51:
    case 57:
    case 81:
    case 83:
    case 84:
    case 85:
    case 100:
    case 297:
      return true;
    case 50:
      return mot && (mot->EstCategorie(51) || mot->EstCategorie(208));
    case 91:
    case 94:
    case 96: {
      const typCateg c = DonneCategorie();
      if (c == 342 || c == 405 || c == 488 || c == 491 || c == 492 || c == 705) return false;
      // A word of category 151 with trait 11 is refused unless its only mode is 16.
      if (mot && mot->EstCategorie(151) && ModesVerbaux(this) != 16 && ATraitSyntaxique(11)) return false;
      SArbre* introducteur = DonneIntroducteur();
      // Category 435 is refused only when introduced by this word; with another introducer, or
      // none, it is accepted.
      return !(c == 435 && introducteur && EstMot(introducteur, static_cast<NoMotFixe>(1466)));
    }
    default:
      return false;
  }
}
