// Checks of the pronouns attached to a verb: the relative pronoun that
// completes the verb's subject or object («dont la version», «dont le
// premier»), through the co-occurrence pair check; the participial clause
// refused beside a head; the clause of «à peine … que» and the tenses of its
// two verbs.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_pronoms_verbes.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_cooc.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

// The second parameter has no name and plays no part: the answer rests on the dependant X and the
// relation that links it. A relation outside the switch answers false, whatever X is.
bool EstDependantQuantifie(SArbre* x, SArbre*, std::uint16_t relation) {
  if (!x) return false;
  const std::uint16_t cat = x->DonneCategorie();
  // Category 129 passes this gate with trait 2537 alone; 510, 466, 285 and the members of group
  // 582 pass without it.
  if (cat != 510 && cat != 466 && cat != 285 && !EstCategorieDansGroupe(cat, 582) && !(cat == 129 && x->ATrait(2537)))
    return false;
  switch (relation) {
    case 50:
    case 51:
    case 81:
    case 295:
    case 297: {
      SArbre* det = x->DonneDependant(122);
      // A determiner of trait 1068 disqualifies X in each of the five relations. One of trait 1072
      // does so only when its word is also of origin 1 to 5.
      if (det && (det->ATrait(1068) || (det->ATrait(1072) && det->mot && det->mot->EstOrigineEntre1Et5(false))))
        return false;
      // For 81, 295 and 297 the determiner test was the last one. Relations 50 and 51 also look at
      // the word itself: category 45 passes, category 51 needs trait 2537.
      if (relation != 50 && relation != 51) return true;
      return x->mot && (x->mot->EstCategorie(45) || (x->mot->EstCategorie(51) && x->ATrait(2537)));
    }
    default:
      return false;
  }
}

// Accepts when the pair check passes and the head is either a verb of the tested kind or has one
// link that EstDependantQuantifie admits. The weight is scaled before the pair check, so a refusal
// leaves it already lowered. Factors are in 128ths: with both marks set, 89/128 times 102/128
// leaves about 55 % of the weight.
bool ContexteAnalyse::VerifiePronomRelatifCooc(SArbre* tete, SArbre* dependant, bool option) {
  if (option) {
    if (marquesCoocs[0] & 0x10) MultipliePoids(89);
    if (marquesCoocs[0] & 0x40) MultipliePoids(102);
  }
  if (!VerifiePaireCooc(this, tete, dependant)) return false;
  if (tete->EstVerbeEtTraitSyntaxique1()) return true;
  // Links are read on both sides of the head, and the first one admitted settles the answer. A
  // head without links falls through to false.
  for (int i = 0; i < tete->nbLiens; ++i) {
    const LienArbre& l = tete->liens[i];
    if (EstDependantQuantifie(l.dependant, dependant, l.relation)) return true;
  }
  return false;
}

// ---- Participial clauses ---------------------------------------------------------------------------

namespace {

// The adjective reading a participle also has («brillant», «fatigué»).
bool EstLectureVerbaleSimple(Mot* m, void*) { return m->DonneCategorie() == 51; }
// Gives EstNomProbable the two-argument form that AAutreLectureMemeEtendue expects; the second
// argument is not used.
bool EstNomProbableAutre(Mot* m, void*) { return EstNomProbable(m); }

}  // namespace

// Four ordered steps, the first that matches giving the answer. `drapeau` widens step 1 to forms
// that have a right dependant 57 or 292, and switches step 2 off. `ceciCela` matters in step 3
// alone, where it lets a bare «être» go on when X is «ceci» or «cela».
bool ContexteAnalyse::VerifieVerbeAvecPronomDemonstratif(SArbre* v, SArbre* x, bool drapeau, bool ceciCela) {
  // 1. A bare form better read as an adjective.
  if (v->AAutreLectureMemeEtendue(EstLectureVerbaleSimple, nullptr) &&
      (v->EstSansDependantPropre(true) || (drapeau && (v->DonneDependantDroite(57) || v->DonneDependantDroite(292)))))
    return true;
  // 2. A probable noun whose only dependant is an object «le» that is not feminine.
  SArbre* objet = v->DonneDependant(81);
  // The object must be the only kind of dependant: a node with an object 81 and anything else goes
  // on to step 3. A gender of 3 (both) still counts as not feminine, since only the exact value 2
  // is excluded.
  if (!drapeau && objet && ACategorieDeMot(objet, 148) && objet->DonneGenreLex() != 2 &&
      v->DependantsTousParmiCodes(false, {81}) && v->AAutreLectureMemeEtendue(EstNomProbableAutre, nullptr)) {
    // 96/128 leaves three quarters of the weight. The false returned here also skips steps 3 and
    // 4.
    MultipliePoids(96);
    return false;
  }
  // 3.
  if (EstMotDuNoeud(v, MotFixeEtreV) && v->EstSansDependantPropre(true) &&
      !(ceciCela && x && (EstMotDuNoeud(x, MotFixeCeci) || EstMotDuNoeud(x, MotFixeCela))))
    return true;
  // Words other than «suivre» and «maintenir», and these two when co-occurrence flag 2 is set, are
  // settled here by traits 2681 and 2684 on a bare node that is no coordination. What gets past
  // this line is one of the two verbs without the flag.
  if (!(EstMotDuNoeud(v, MotFixeSuivre) || EstMotDuNoeud(v, MotFixeMaintenir)) || v->ACoocDrapeau(2))
    return v->ATrait(2681) && !v->ATrait(2684) && v->EstSansDependantPropre(true) && !v->EstCoordination();
  // 4. «suivant», «maintenant».
  return true;
}

// ---- Dates, hours and places ----------------------------------------------------------------

bool SArbre::EstDateSuivieDeNomPropre(SArbre* x) {
  // X must open the sentence and neither node may have a right dependant 147. The date itself is
  // this node, tested last, after X has shown one of three inflection informations.
  if (DonneDependantDroite(147) || x->DonneDependantDroite(147) || !CommenceLaPhrase(x)) return false;
  if (!(x->AInfoFlexion(1524) || x->AInfoFlexion(1811) || x->AInfoFlexion(1647))) return false;
  return EstExpressionDeDate();
}

bool EstExpressionHoraire(ContexteAnalyse* c, SArbre* n) {
  if ((n->mot && n->mot->EstCategorie(90)) || n->DonneCategorie() == 697) return true;
  const std::uint16_t cat = n->DonneCategorie();
  // For «midi» and «minuit» being an hour is not enough: the node must also be an independent
  // statement, which is the one use made of the context here.
  if ((cat == 390 || cat == 510) && n->EstHeure())
    return !ArbreEstMotMidiOuMinuit(n) || n->EstEnonceIndependant(c);
  return false;
}

// The hour may be A itself or a dependant 111. B's dependant is looked up only when A has none, so
// a 111 under A that is not an hour hides the one under B. The place is then asked of B, as a
// simple complement or as a proper noun.
bool ContexteAnalyse::EstHeureAvecLieu(SArbre* a, SArbre* b) {
  SArbre* d = a->DonneDependantDroite(111);
  if (!d) d = b->DonneDependantDroite(111);
  if (!((d && EstExpressionHoraire(this, d)) || EstExpressionHoraire(this, a))) return false;
  return EstComplementDeLieuSimple(b) || EstNomPropreAvecInfoLieu(b);
}

// ---- Weights of groups 141 and clauses 287 -------------------------------------------------------

bool PenaliseGroupe141(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  const std::uint16_t ch = h->DonneCategorie();
  if ((ch == 411 && d->DonneCategorie() != 396) || ch == 409 || ch == 410) c->MultipliePoids(115);
  return true;
}

bool PenaliseProposition287(ContexteAnalyse* c, SArbre* v, SArbre* d) {
  if (d->DonneCategorie() != 287) return true;
  if (v->DonneDependantGauche(312) || v->DonneDependantDroite(312)) return true;
  // A verb without a conjugated node takes the penalty as a singular one does. The number is a
  // mask with 2 as the plural bit, so an ambiguous 3 escapes the penalty too.
  SArbre* conjugue = DonneNoeudVerbeConjugue(v);
  if (conjugue && (conjugue->DonneNombreLex() & 2)) return true;
  c->MultipliePoids(108);
  return true;
}

// Heads outside 472 and 363 are handed to ChoisitCategorieAttribut. For the others the result
// category depends on the word: 507 for an adjective (51), 508 otherwise.
bool ContexteAnalyse::ChoisitCategorieParticipiale(SArbre* h) {
  if (h->DonneCategorie() != 472 && h->DonneCategorie() != 363) return ChoisitCategorieAttribut(h);
  if (h->mot && h->mot->EstCategorie(51)) {
    // The category is written before the adjective is tested, so it has changed even when the
    // method answers false.
    categorieResultat = 507;
    return !EstAdjectifExclu(h);
  }
  categorieResultat = 508;
  return true;
}

// Step 1 guarantees that both nodes have a word of the same meaning and category. When the
// dependants are not those step 2 allows, the pair 321 and 358 with its own dependants is the one
// way left to accept, and it skips steps 3 and 4.
bool ContexteAnalyse::VerifieRepetitionAdverbiale(SArbre* x, SArbre* y) {
  // 1. The same word twice («très très», «jamais, jamais»).
  if (!x->mot || !y->mot || !x->mot->AMemeSens(y->mot) || x->mot->DonneCategorie() != y->mot->DonneCategorie())
    return false;
  // 2.
  if (!x->DependantsTousParmiCodes(false, {24}) || !y->DependantsTousParmiCodes(false, {322, 25}))
    return x->DonneCategorie() == 321 && x->DependantsTousParmiCodes(false, {24, 238}) && y->DonneCategorie() == 358 &&
           y->DependantsTousParmiCodes(false, {237});
  // 3.
  if (!y->ATraitSyntaxique(27)) {
    if (y->DonneCategorie() != 35 && !EstMotDuNoeud(y, 368)) return false;
    // Without syntactic trait 27 on Y, a single dependant on either side is enough to refuse.
    if (!x->EstSansDependantPropre(true) || !y->EstSansDependantPropre(true)) return false;
  }
  // 4.
  if (x->DonneCategorie() == 35 && ArbreEstTrait1053OuTrait1010(x)) return false;
  if (x->DonneCategorie() == 21 && (EstMotDuNoeud(x, 271) || EstMotDuNoeud(x, 272))) return false;
  if (EstMotDuNoeud(x, 370)) {
    // Two searches in a row: back from X to a word of category 45, then left from that word to one
    // of trait 1068. If both succeed the repetition is refused.
    Mot* nom = x->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(45); });
    if (nom && nom->TrouveMotAGauche([](Mot* m) { return m->ATrait(1068); }, false, false)) return false;
  }
  if (x->DonneCategorie() == 51) {
    // An adjective passes only if the same span also reads as an adverb (35) and both nodes admit
    // masculine singular. The masks are tested by bit, so a gender of 3 passes while a gender of 2
    // fails.
    const bool adverbe = x->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(35); }, nullptr);
    if (!adverbe || !(x->DonneGenreLex() & 1) || !(x->DonneNombreLex() & 1) || !(y->DonneGenreLex() & 1) ||
        !(y->DonneNombreLex() & 1))
      return false;
  }
  return true;
}

// ---- Time complements of a verb (relation 292) ------------------------------------------------------

namespace {

// A must end exactly where the group O begins, and it is another reading of A, not the chosen one,
// that has to be a likely preposition.
bool EstPrepositionAvantGroupe(SArbre* a, SArbre* o) {
  return a->mot && o->DonneCategorie() == 510 && a->mot->DonneFin() == o->DonneDebut() &&
         a->AAutreLectureMemeEtendue(
             [](Mot* m, void*) { return EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr);
}

// An ordinal with a definite determiner and its own complement: «le premier
// de l'année».
bool EstOrdinalDetermineAvecComplement(SArbre* n) {
  SArbre* det = n->DonneDependantGauche(122);
  if (!(ACategorieDeMot(n, 73) || ACategorieDeMot(n, 75)) || !det || !det->ATrait(1066)) return false;
  // A right dependant 117 is enough. Failing that, a dependant 135 must belong to group 633 or
  // 636.
  if (n->DonneDependantDroite(117)) return true;
  SArbre* c = n->DonneDependantDroite(135);
  if (!c || !(EstCategorieDansGroupe(c->DonneCategorie(), 633) || EstCategorieDansGroupe(c->DonneCategorie(), 636)))
    return false;
  SArbre* x = c->DonneDependantGauche(245);
  // Without a left dependant 245 the complement counts. With one, it counts only if the regime
  // test 4138 fails for that dependant.
  return !x || !c->AdmetRegimeCode(4138, x, true, 2, 2616);
}

}  // namespace

// The weight of a bare time complement D of the verb V. The duration-verb
// step and the halving under the word test before V are left out: their
// tests are described nowhere.
void ContexteAnalyse::PenaliseComplementDeVerbe292(SArbre* v, SArbre* d, bool drapeau) {
  // 1.
  if ((marquesCoocs[0] & 0x40) || v->ChercheDansDependantsDroiteAvec(EstPrepositionAvantGroupe, d, false))
    MultipliePoids(108);
  // 4-6.
  if (v->EstEtreAvecDureeEnAnsOuMois() || EvalueParticipeDebutant(v, d)) MultipliePoids(96);
  // This factor multiplies with the earlier ones: 108/128, 96/128 and 108/128 together leave about
  // 53 % of the weight.
  if (drapeau && v->ATrait(3467)) {
    if (SArbre* p = v->DonneDependantGauche(81); p && ACategorieDeMot(p, 108)) MultipliePoids(108);
  }
  if (EstOrdinalDetermineAvecComplement(d)) MultipliePoids(89);
  // 7.
  if (Mot* depuis = d->mot ? d->mot->ChercheMotAGauche(EstMotDepuis, false, 3) : nullptr;
      depuis && d->DonneDebut() - depuis->DonneDebut() <= 4) {
    // «depuis» has to start at most 4 positions before the complement: with the complement at 12,
    // a start at 8 counts and one at 7 does not. A right dependant 62 that ends where the
    // complement begins keeps the cost at 108/128; otherwise 19/128 leaves about 15 %.
    SArbre* r62 = v->DonneDependantDroite(62);
    MultipliePoids(r62 && r62->DonneFin() == d->DonneDebut() ? 108 : 19);
  }
}

namespace {

// 1: present or future, 2: past, 0: either.
int EpoqueDuTemps(SArbre* v) {
  // The mood must be exactly 1. Another value, a combination or a null node gives 0, which agrees
  // with everything. So does a tense outside the two lists, such as 16.
  if (!v || v->DonneTraitsVerbaux() != 1) return 0;
  switch (v->DonneTempsCompose()) {
    case 1:
    case 4:
    case 64:
      return 1;
    case 2:
    case 8:
    case 32:
    case 128:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

// Tenses 4 and 8 give 1 and 2 and clash; 4 and 64 both give 1 and agree; 16 gives 0 and agrees
// with either.
bool EstConcordanceDesTemps(SArbre* a, SArbre* b) {
  const int ea = EpoqueDuTemps(a), eb = EpoqueDuTemps(b);
  return !ea || !eb || ea == eb;
}

// Refusals and weight changes alternate, so the weight may already be lowered when a later step
// returns false.
bool VerifieProposition294(ContexteAnalyse* c, SArbre* x, SArbre* y, SArbre* z, bool avant, bool entre,
                           bool toutJuste) {
  // 1.
  if (y->AUnLienIndicateur2() || y->ATraitSyntaxique(4) || x->TrouveMotPrecedent(EstCategVirgule)) return false;
  // 2.
  if (x->DonneCategorie() != 463) {
    // The costs add up: 115/128 for the category, then 96/128 if one of three co-occurrence counts
    // is positive, which leaves about 67 %.
    c->MultipliePoids(115);
    if (y->DonneCoocsSelon(1, 2481, 0) > 0 || y->DonneCoocsSelon(4, 2481, 0) > 0 || y->DonneCoocsSelon(8, 2481, 0) > 0)
      c->MultipliePoids(96);
  }
  // 3.
  SArbre* vy = DonneNoeudVerbeConjugue(y);
  SArbre* vx = DonneNoeudVerbeConjugue(x);
  // Mood 2 on either side refuses outright. A null verb passes here and counts as an unknown tense
  // in the comparison below, so it is not halved.
  if ((vy && vy->DonneTraitsVerbaux() == 2) || (vx && vx->DonneTraitsVerbaux() == 2)) return false;
  if (!EstConcordanceDesTemps(vy, vx)) c->DivisePoidsParDeux();
  // 4.
  if (!avant && !entre && (y->EstFormeComposee() || !y->EstImmediatementAvant(z, false))) {
    // Reached when the adverb neither opens the verb nor stands inside it, and the form is
    // compound or does not directly precede the adverb. «tout juste» does not tolerate that; «à
    // peine» pays 108/128.
    if (toutJuste) return false;
    c->MultipliePoids(108);
  }
  // 5.
  if (!y->ATrait(2637)) c->MultipliePoids(121);
  return true;
}
