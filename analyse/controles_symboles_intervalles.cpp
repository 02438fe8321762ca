// Checks of the interval, number-range, correlative, prefix, inserted-passage,
// «tous» reprise and small pair rule tests. Read-only on the trees; each
// scales the context's weight or sets its result category only where its
// declaration says so.
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "mots/predicats_prepositions.h"
#include "constantes/codes_composes.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/controles_relatives.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/services_reglages.h"

// ---- Intervals --------------------------------------------------------------------------------

namespace {

bool EstDeterminantSingulierApresDe(Mot* m) {
  // The number is tested as a bit, so a determiner that can be singular or plural passes here,
  // unlike in EstDeterminantSingulier1066, which wants exactly 1.
  return m->EstCategorie(53) && (m->DonneNombre() & 1) && m->TrouveMotAGauche(EstCategPrepositionDeSaufOrigine1A5, false, false);
}

// Accepts a null node and answers false, so callers can pass the result of a dependant search
// directly.
bool EstDeterminantSingulier1066(SArbre* d) { return d && d->ATrait(1066) && d->DonneNombreLex() == 1; }

bool ADesInfos(SArbre* f, SArbre* t, std::uint16_t code) { return f->AInfoFlexionSauf(code) && t->AInfoFlexionSauf(code); }

// Both X and Y are time nouns of inflection 1664 determined alike (with
// `bornes`, both ends of an interval; without it, X after «de»).
bool EstMemeDeterminationInfo1664(SArbre* x, SArbre* y, bool bornes) {
  // 1-2.
  if (!x->AInfoFlexionSauf(1664) || !y->AInfoFlexionSauf(1664) || y->DonneDependantDroite(111)) return false;
  if (!y->DependantsGaucheTousParmiCodes(false, {122, 245})) return false;
  SArbre* dy = y->DonneDependantGauche(122);
  // 3-4.
  if (bornes) {
    if (!x->DependantsGaucheTousParmiCodes(false, {122, 249})) return false;
    SArbre* dx = x->DonneDependantGauche(122);
    // The two ends must match: both without a determiner, or both with a singular one of trait
    // 1066. One determined end and one bare end are refused.
    if (!dx) return !dy;
    return EstDeterminantSingulier1066(dy) && EstDeterminantSingulier1066(dx);
  }
  const bool apresDe = x->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5) != nullptr;
  const bool apresDeterminant = x->TrouveMotPrecedent(EstDeterminantSingulierApresDe) != nullptr;
  if (!x->FinitAvecSonMot(false) || (!apresDe && !apresDeterminant)) return false;
  // A determiner found after «de» takes precedence over a bare «de». With the determiner, `y`
  // needs its own singular determiner of trait 1066; with «de» alone, `y` must have none.
  if (!apresDeterminant) return !dy && apresDe;
  return EstDeterminantSingulier1066(dy);
}

}  // namespace

// The steps run from the surest to the loosest and their order matters. Steps 1 to 6 accept or
// refuse without touching the weight, and steps 7 to 10 multiply it by 115 when they accept. `df`
// and `dt` are the determiners of `f` and `t`, and either may be null.
bool ContexteAnalyse::VerifieIntervalleNominal(SArbre* f, SArbre* t, SArbre* df, SArbre* dt) {
  // 1-3.
  if (t->EstAutreDetermine(0)) return true;
  static constexpr std::uint16_t k122Et245[] = {122, 245};
  SArbre* premier = nullptr;
  if (EstMotDuNoeud(t, 769) && t->DependantsTousParmi(true, &premier, nullptr, false, 2, k122Et245) && premier &&
      ArbreEstDeterminantTrait1064EtNombre(premier, 1))
    return true;
  if ((f->EstExpressionDeDate() && t->EstExpressionDeDate()) || (f->DonneDependant(199) && t->DonneDependant(199)))
    return true;
  // 4. (The dictionary's time-designation word test is not in our lexicon.)
  if ((ADesInfos(f, t, 1711) || ADesInfos(f, t, 1664)) &&
      f->DependantsTousParmiCodes(false, {249}) && t->DependantsTousParmiCodes(false, {245}))
    return true;
  // 5-6.
  if (SArbre* r = t->DonneDependantDroite(150);
      r && r->EstDernierProchainOuPasse() && f->EstInfoFlexion1664OuInfoFlexion1711OuInfoFlexion1828EtComparaison(t))
    return false;
  // One end with information 1664 is enough to enter, but the helper requires it on both, so a
  // mixed pair is refused here and does not reach the later steps. Pairs already accepted in step
  // 4 have returned before.
  if (f->AInfoFlexionSauf(1664) || t->AInfoFlexionSauf(1664)) return EstMemeDeterminationInfo1664(f, t, true);
  // 7.
  if (f->DependantsGaucheTousParmiCodes(false, {249}) && t->DependantsGaucheTousParmiCodes(false, {245}) &&
      (ADesInfos(f, t, 1711) || ADesInfos(f, t, 1524))) {
    MultipliePoids(115);
    return true;
  }
  // 8.
  if (df && dt) {
    const bool determinants1066 = EstDeterminantSingulier1066(df) && EstDeterminantSingulier1066(dt);
    // Three ways to accept two determined ends: the same sense whatever the determiners, or, with
    // singular determiners of trait 1066, a shared kind of trait, or information 1828 on two
    // different head words.
    if ((f->mot && t->mot && f->mot->AMemeSens(t->mot)) ||
        (determinants1066 && ((f->EstTrait1082OuConditionEtJourDuMoisEtAutres2() &&
                               t->EstTrait1082OuConditionEtJourDuMoisEtAutres2()) ||
                              (f->ATrait(996) && t->ATrait(996)))) ||
        (determinants1066 && ADesInfos(f, t, 1828) && f->mot && t->mot &&
         f->DonneNoMotTete() != t->DonneNoMotTete())) {
      MultipliePoids(115);
      return true;
    }
  }
  // 9.
  const bool lieuT = EvalueComplementPrepositionnel(t, true, false, nullptr, false);
  const bool lieuF = EvalueComplementPrepositionnel(f, true, false, nullptr, false);
  // Each flag from `a` to `e` is true when its own reason to accept fails. The interval is refused
  // only if all five are true, so a single false flag is enough to accept it with the factor 115.
  const bool a = !(lieuT && (lieuF || (f->DonneCategorie() == 403 && f->EstInfoFlexion1677EtAutres())));
  const bool b = !(f->DonneCategorie() == 406 && t->DonneCategorie() == 390 && EstNomPropreAvecInfoLieu(f) &&
                   EstNomPropreAvecInfoLieu(t) && f->FinitAvecSonMotOuFige() && t->FinitAvecSonMotOuFige());
  const bool c = !EvalueComplementPrepositionnel(f, false, true, nullptr, false) ||
                 !EvalueComplementPrepositionnel(t, false, true, nullptr, false);
  const bool d = !ADesInfos(f, t, 1862);
  const std::uint16_t compose = CalculeCodeCompose(582, 1607);
  const bool e = !ADesInfos(f, t, compose);
  if (a && b && c && d && e) return false;
  // 10.
  MultipliePoids(115);
  return true;
}

// The category of `t`, the upper end, chooses the test, and word 642 must introduce it in every
// case. A nominal pair that VerifieIntervalleNominal refuses is not refused at once: it still
// falls through to the last test on category 100.
bool ContexteAnalyse::VerifieIntervalle(SArbre* f, SArbre* t) {
  // 1.
  if (!t->IntroducteurEstMot(642)) return false;
  const typCateg ct = t->DonneCategorie(), cf = f->DonneCategorie();
  SArbre* df = f->DonneDependantGauche(122);
  SArbre* dt = t->DonneDependantGauche(122);
  // 2-6.
  if (ct == 347 && f->AInfoFlexionSauf(1511)) return true;
  if (ct == 697 && (ACategorieDeMot(f, 90) || f->EstHeure())) return true;
  if (f->EstNomDeMesure() && t->EstNomDeMesure()) return true;
  if (ct == 396 && cf == 411 && df && dt && dt->DonneGenreLex() == df->DonneGenreLex()) return true;
  if ((ct == 390 || ct == 428) && VerifieIntervalleNominal(f, t, df, dt)) return true;
  // 7.
  if (ct == 220) {
    // Category 220 is accepted in any case. The factor 96 is spared only when both words have the
    // same sense and `t` has a left dependant of relation 25.
    if (!(f->mot && t->mot && f->mot->AMemeSens(t->mot) && t->DonneDependantGauche(25))) MultipliePoids(96);
    return true;
  }
  // 8. «de 1990 à 1995».
  return ACategorieDeMot(t, 100) && ACategorieDeMot(f, 100);
}

// The bounds must be strictly ascending, so equal values are refused. The word of `a` is read
// without a null test when it is a figure; RegleIntervalleDeNombres checks both words before
// calling.
bool ContexteAnalyse::EstIntervalleNumerique(SArbre* a, SArbre* b) {
  std::int64_t va = DonneValeurNumerale(a), vb = DonneValeurNumerale(b);
  // 1-2.
  if (va >= vb) return false;
  if (ACategorieDeMot(a, 69)) {
    // Figures must be written with the same length, so «8-12» is refused. Among neighbours, «3-4»
    // passes freely, «11-12» passes with factor 96, and «100-101» is refused because 101 is not
    // below 100, after its weight has been changed.
    if (!b->mot || a->mot->DonneChaine().Longueur() != b->mot->DonneChaine().Longueur()) return false;
    if (vb - va == 1) {
      if (vb > 10) MultipliePoids(96);
      return vb < 100;
    }
  }
  // 3-4. At the scale of the smaller value.
  while (va != 0 && vb != 0 && va % 10 == 0 && vb % 10 == 0) {
    va /= 10;
    vb /= 10;
  }
  if (vb - va == 1) return true;
  if (va % 5 == 0 && vb == va + 5) return true;
  // After the loop, gaps of 10 and 50 can match only when one value is zero, as with 0 and 10.
  // Other such pairs have lost their common zero: 40 and 50 were accepted above as 4 and 5, while
  // 40 and 90 end as 4 and 9 and are refused.
  return va % 10 == 0 && (vb == va + 2 || vb == va + 5 || vb == va + 10 || vb == va + 50);
}

// `d` is the lower bound and `h` the upper. Both must be cardinal numbers whose words have the
// same category, so a figure is not paired with a number word of another category.
bool RegleIntervalleDeNombres(ContexteAnalyse* c, SArbre* d, SArbre* h) {
  // 1.
  if (!EstNombreCardinal(d) || !EstNombreCardinal(h) || !d->mot || !h->mot ||
      d->mot->DonneCategorie() != h->mot->DonneCategorie())
    return false;
  // 2. Neither a multiplier nor a compound number; what those tests write is dropped.
  EtatContexteAnalyse etat;
  // The two rules are run only for their answer. Since they may write more than the weight, the
  // whole state is saved, and it is restored before the answer is used so that both outcomes leave
  // it unchanged.
  c->SauveEtat(&etat);
  const bool autre = RegleMultiplicateurNumeral(c, h, d) || RegleNombresComposes(c, d, h);
  c->RestaureEtat(etat);
  if (autre) return false;
  // 3. «3-5», or a small value after a number word.
  SArbre* noyau = d->DonneNoyauDroit(false);
  // When the right core of `d` is a sign of category 180 with trait 1234, the restrictions inside
  // are skipped. Without it, an `h` of category 71 must be at most 16 and follow a suitable `d`,
  // `h` must be bare, and `d` may have dependants of relation 321 only.
  if (!(noyau && ACategorieDeMot(noyau, 180) && noyau->ATrait(1234))) {
    if (ACategorieDeMot(h, 71) &&
        !(DonneValeurNumerale(h) <= 16 && (d->DonneCategorie() == 701 || d->MotADrapeauMorpho4(false))))
      return false;
    if (!h->EstSansDependantPropre(false) || !d->DependantsTousParmiCodes(false, {321})) return false;
  }
  // 4.
  return c->EstIntervalleNumerique(d, h);
}

bool EstFacteurDeProduit(SArbre* n) {
  if (!ACategorieDeMot(n, 69) || !n->DependantsTousParmiCodes(false, {300, 140})) return false;
  SArbre* signe = n->DonneDependantDroite(300);
  // The sign must be U+00D7 itself; a letter «x» in its place is not recognised.
  return signe && signe->mot && signe->mot->DonneChaine().Vue() == u"\u00D7";
}

// In «3 × 4» the factor «3 ×» hangs on the left of «4» by relation 140. A factor may itself carry
// a dependant of relation 140, which lets longer products chain.
bool EstProduitDeNombres(SArbre* n) {
  SArbre* facteur = n->DonneDependantGauche(140);
  return facteur && EstFacteurDeProduit(facteur) && ACategorieDeMot(n, 69);
}

// ---- Correlatives and degrees -----------------------------------------------------------------

bool ContexteAnalyse::VerifieCorrelatifComparatif(SArbre* h, SArbre* d, bool applique) {
  // The refusal comes first so that a refused pair leaves the blocked traits and the result
  // category untouched.
  if (h->RefuseCorrelatifComparatif(d)) return false;
  BloqueTrait(17);
  if (!d->EstCoordinationGenre16()) BloqueTrait(7);
  const typCateg ch = h->DonneCategorie();
  // The result is 324 for category 205, 323 for a category of group 631 and 326 otherwise. With
  // `applique` set, a head of group 632 keeps the result category already in the context.
  if (!(EstCategorieDansGroupe(ch, 632) && applique))
    categorieResultat = ch == 205 ? 324 : EstCategorieDansGroupe(ch, 631) ? 323 : 326;
  return true;
}

// True means refused. This node is the head and `d` the correlative. A head of category 21 gets
// through step 4 only if EstJamaisSeul holds and `d` has category 36 with trait 1056 or 1033.
bool SArbre::RefuseCorrelatifComparatif(SArbre* d) {
  // 1-2.
  if (!EstSansMarquesAppariees() || ATraitSyntaxique(16)) return true;
  if (EstMotDuNoeud(this, 378) || EstMotDuNoeud(this, 146) || EstMotDuNoeud(this, 53) || EstMotDuNoeud(this, 80))
    return true;
  const typCateg c = DonneCategorie();
  if (c == 323 || ATrait(1417) || ATrait(2151) || ATrait(996) || DonneDependantGauche(283) ||
      d->DonneDependantDroite(147))
    return true;
  // 3.
  if (ACategorieDeMot(this, 45) && (AAutreLectureDuMot(this, 305) || AAutreLectureDuMot(this, 1679))) return true;
  // 4.
  if (c == 21 && (!EstJamaisSeul() || !ACategorieDeMot(d, 36) || (!d->ATrait(1056) && !d->ATrait(1033)))) return true;
  // 5.
  if (c == 151 && DonneTraitsVerbaux() != 16) return true;
  return EstCEstAvecSujetCe(true) || DonneCorrelatifDeProposition();
}

bool SArbre::RefuseCorrelatifDeGroupe(SArbre* a) {
  // 1.
  if (!a->FinitAvecSonMot(false) || a->ATrait(1040) || ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(this, false, false) ||
      EstNomPropreAvecTrait1218(this) || ATraitSyntaxique(16) || DonneDependantGauche(283) ||
      !EstSansMarquesAppariees() || ArbreEstMoisSansAutreDependant(this) || EstPlusOuMoinsDeNombre(a) ||
      ArbreEstPronomIndefiniTrait1445(this))
    return true;
  // 2.
  if (DonneCategorie() != 510) return false;
  // Only nodes of category 510 come this far; other categories have been accepted. The determiner
  // can refuse by its traits or its category, and without such a determiner a left dependant of
  // relation 257 still refuses.
  if (SArbre* det = DonneDependantGauche(122)) {
    const typCateg cd = det->DonneCategorie();
    if (det->ATrait(992) || det->ATrait(994) || cd == 63 || cd == 256 || EstCategorieDansGroupe(cd, 582)) return true;
  }
  return DonneDependantGauche(257) != nullptr;
}

void ContexteAnalyse::MarqueRapportProportionnel(SArbre* n) {
  if (!n->EstCoordinationGenre16()) BloqueTrait(7);
}

void ContexteAnalyse::PenaliseAdverbeCorrelatif(SArbre* h, SArbre* a) {
  if (h->DonneCategorie() == 404 && a->mot && a->mot->AAutreLectureDeCategorie(55)) MultipliePoids(89);
}

// ---- Prefixes ---------------------------------------------------------------------------------

bool ContexteAnalyse::VerifiePrefixeAnti(SArbre*, SArbre* x) {
  if (x->AInfoFlexionSauf(1641)) return false;
  // The exact form «anti» of word 1421 passes at full weight. Any other word is accepted too, but
  // with factor 108 unless it has another reading 195.
  if (EstMotDuNoeud(x, 1421) && x->DonneFormeLexie() == "anti") return true;
  if (!AAutreLectureDuMot(x, 195)) MultipliePoids(108);
  return true;
}

// ---- Inserted passages ------------------------------------------------------------------------

namespace {

bool EstFormeTrait1212(Mot* m) {
  return (m->ATrait(1212) || m->DonneInfoFlexion(1674)) && m->DonneDrapeauxMorpho30() == 0;
}

}  // namespace

// The dash (this) between two forms of trait 1212 or inflection information
// 1674: H's leftmost head word on one side, the adjacent reading on the other.
bool SArbre::RelieDeuxFormesTrait1212(SArbre* h) {
  SArbre* noyau = h->DonneNoyauGauche();
  Mot* m = noyau ? noyau->mot : nullptr;
  if (!m || !EstFormeTrait1212(m)) return false;
  // The dash must touch the head word. If it comes after that word, the form following the dash is
  // tested; if it comes before, the preceding one is. With a gap on both sides the answer is
  // false.
  if (m->DonneFin() == DonneDebut()) return TrouveMotSuivant(EstFormeTrait1212) != nullptr;
  if (m->DonneDebut() == DonneFin()) return TrouveMotPrecedent(EstFormeTrait1212) != nullptr;
  return false;
}

bool RefuseTiretIntercale(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (ArbreEstTiretOuSymboleTiret(h) || !ArbreEstTiretOuSymboleTiret(d) || EstEnDebutDePhrase(d, c) ||
      d->RelieDeuxFormesTrait1212(h))
    return true;
  const typCateg ch = h->DonneCategorie();
  // A dash touching the head is a reason to refuse for categories 2 and 3 only; other heads keep
  // it.
  return (ch == 2 || ch == 3) && EstTiretAccole(c, h, d);
}

bool EstTiretAccole(ContexteAnalyse*, SArbre* h, SArbre* d) {
  if (!ArbreEstTiretOuSymboleTiret(d) || !h->mot || !d->mot) return false;
  // The two nodes must be contiguous, and the flags are read on whichever comes first: the head
  // when the dash follows it, the dash when it precedes.
  if (h->DonneFin() == d->DonneDebut()) return h->mot->DonneDrapeauxMorpho30() == 0;
  if (d->DonneFin() == h->DonneDebut()) return d->mot->DonneDrapeauxMorpho30() == 0;
  return false;
}

bool EstTiretApparie(ContexteAnalyse*, SArbre* h, SArbre* d) {
  // A left dependant of relation 222 means the head already has its sign on that side. Otherwise a
  // dash of the same kind must follow the head: category 188 answers to 188, a symbol dash to a
  // symbol dash.
  if (h->DonneDependantGauche(222) || !d->mot) return false;
  if (d->mot->EstCategorie(188)) return h->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(188); }) != nullptr;
  return d->EstSymboleTiret() && h->TrouveMotSuivant(EstCategSymboleEtFormeOuCategSymboleEtForme) != nullptr;
}

bool SArbre::SontSignesApparies(SArbre* y) {
  if (!mot || !y->mot) return false;
  const typCateg c = y->mot->DonneCategorie();
  // For these five categories both signs must have the same one. Dashes written as symbols of
  // category 197 pair among themselves, so a 188 dash and a symbol dash do not match.
  if (c == 179 || c == 178 || c == 177 || c == 188 || c == 189) return mot->DonneCategorie() == c;
  return ACategorieDeMot(this, 197) && ACategorieDeMot(y, 197) && EstSymboleTiret() && y->EstSymboleTiret();
}

bool SArbre::AdmetGroupeEntreSignes(SArbre* y) {
  // The group of `y` decides which relation holds the opening sign, 222 or 309. `s` may be null,
  // which the second test below turns into a refusal before it is used. `y` itself must not be an
  // opening sign.
  SArbre* s = DonneDependantGauche(EstCategorieDansGroupe(y->DonneCategorie(), 628) ? 222 : 309);
  if (EstMotDuNoeud(this, 723) && s && DependantsTousParmiCodes(false, {222})) return false;
  if (!y->mot || y->mot->EstSigneOuvrant() || !s) return false;
  return s->SontSignesApparies(y);
}

// ---- Detached epithets and logical attributes -------------------------------------------------

bool SArbre::RefuseEpithete306(SArbre* d) {
  if (DonneDependant(199)) return true;
  if (SArbre* r304 = d->DonneDependantDroite(304); r304 && r304->ATrait(1290)) return true;
  SArbre* r94 = DonneDependantDroite(94);
  return r94 && r94->DonneCategorie() == 405;
}

bool SArbre::RefuseTelAttribut(SArbre* a) {
  if (!EstMotDuNoeud(a, 241) || !a->FinitAvecSonMot(false) || !EstSansMarquesAppariees() || EstMotDuNoeud(this, 1385) ||
      EstMotDuNoeud(this, 1233))
    return true;
  // A number other than one is not refused by itself; it also takes a left dependant of relation
  // 255 or 283, or a right one of relation 49.
  if (EstNombreDifferentDeUn(this) &&
      (DonneDependantGauche(255) || DonneDependantGauche(283) || DonneDependantDroite(49)))
    return true;
  const typCateg c = DonneCategorie();
  return c == 493 || c == 455 || DonneDependant(199) || EstNomDeMesure() || EstNomPropreAvecTrait1218(this);
}

bool ContexteAnalyse::VerifieElementDeDroite(SArbre* a, SArbre* b, SArbre* e, SArbre* n) {
  // 1.
  if (!e) return false;
  const typCateg ce = e->DonneCategorie();
  if (ce == 131 || ce == 146 || (ce == 133 && EstMotDuNoeud(a, 1569))) return true;
  // 2. A clitic before the verb's next word.
  if (e->mot && e->mot->EstCategorie108Ou146A150() && n && n->DonneDebut() >= a->DonneFin() &&
      !ACategorieDeMot(n, 113) && !ACategorieDeMot(n, 122))
    return true;
  // 3. A noun right before B.
  const bool nom = ACategorieDeMot(e, 45);
  // A noun touching `b` answers true when nothing but relations 150 and 92 follows it or when it
  // governs another noun. Failing that, the weight may be halved and the remaining steps still
  // run, so a halved weight can go with either answer.
  if (e->DonneFin() == b->DonneDebut() && nom && !(e->ATrait(1177) && ce == 510 && e->EstSansDependantPropre(false))) {
    if (e->FinitAvecSonMot(false) || e->DependantsDroiteTousParmiCodes(false, {150, 92}) ||
        e->ChercheDansDependantsDroite(ArbreEstCategNom45, false))
      return true;
    if (!e->DonneDependant(271) && !e->DonneDependant(225) && !e->DonneDependant(94)) DivisePoidsParDeux();
  }
  // 4.
  if (SArbre* x = a->DonneDependant(67); x && nom && e->DonneDebut() >= a->DonneFin() &&
                                         x->DonneDebut() >= e->DonneFin() &&
                                         e->DependantsDroiteTousParmiCodes(false, {150, 92}))
    return true;
  // 5.
  if (ce == 109) return true;
  // A verb counts only if it ends before `b` starts; an element that overlaps `b` or follows it
  // answers false.
  if (b->DonneDebut() < e->DonneFin()) return false;
  return e->EstVerbe();
}

// ---- «tous» reprises --------------------------------------------------------------------------

bool EstDeterminantMasculinSingulier(Mot* m) {
  if (!((m->EstCategorie(53) && m->ATrait(1064)) || m->EstMotFixe(1385))) return false;
  // The number is tested as a bit but the gender must be exactly 1, so a determiner that is both
  // masculine and feminine is not taken.
  return (m->DonneNombre() & 1) && m->DonneGenre() == 1;
}

bool SArbre::EstMasculinSingulierApres() {
  return DonneNombreLex() == 1 && DonneGenreLex() == 1 && TrouveMotPrecedent(EstDeterminantMasculinSingulier);
}

bool ContexteAnalyse::EstInfinitifOuImperatifPropage(SArbre* n) {
  const std::uint8_t modes = n->DonneTraitsVerbaux();
  // Mode 16 must be the sole mode, while bit 8 may stand with others. The propagation of trait 5
  // comes last, so it is attempted only when the first two tests have failed.
  return n->ACoocDrapeau(1) || modes == 16 || ((modes & 8) && PropageTrait(this, 5, n));
}

// ---- Proper nouns, «un seul», pairs after a complement ----------------------------------------

bool ContexteAnalyse::VerifieDeterminantDeNomPropre(SArbre* g, SArbre* d) {
  if (!g->AInfoFlexionSauf(1524) || !g->EstSansDependantPropre(false) || d->DonneFin() != g->DonneDebut()) return false;
  // The factor 96 is spared when `d` is exactly masculine singular, or when a masculine singular
  // determiner of trait 1066 precedes it.
  if (!(d->DonneNombreLex() == 1 && d->DonneGenreLex() == 1) &&
      !d->TrouveMotPrecedent(EstDeterminantTrait1066MasculinSingulier))
    MultipliePoids(96);
  return !g->EstCoordination();
}

// The proper noun takes a determiner without cost: places, names with an
// epithet or a complement, brands, departments, companies, plural names.
bool SArbre::EstNomPropreDeterminable(SArbre* d) {
  if (DonneCategorie() == 523 || DonneDependantGauche(151)) return true;
  SArbre* e = DonneDependantDroite(150);
  // A right dependant of relation 150 counts as an epithet unless its category is 112, which shuts
  // out pronouns like «lui-même». Information 1560 accepts only with a singular determiner, and
  // the next test asks for a plural one.
  if ((e && e->DonneCategorie() != 112) || AInfoFlexionSauf(1692) || AInfoFlexionSauf(1532) ||
      (AInfoFlexionSauf(1560) && ArbreATrait1066EtNombre(d, 1)))
    return true;
  if ((AInfoFlexionSauf(1783) || AInfoFlexionSauf(1726) || (EstCoordination() && AInfoFlexionSauf(1641))) &&
      ArbreATrait1066EtNombre(d, 2))
    return true;
  if (EstMotDuNoeud(this, 724) || (ATrait(1127) && ACategorieDeMot(this, 68)) || ATrait(345)) return true;
  if (!AInfoFlexionSauf(1811)) return false;
  // Information 1811 accepts in general; word 722 is the exception, refused when the personal
  // context is set to Quebec or Canada.
  return !(EstMotDuNoeud(this, 722) && EstRegionQuebecCanada(DonneContextePerso()));
}

bool SArbre::EstUnSeul() {
  if (!mot) return false;
  // Word 511 must have the singular bit, while word 1385 and the figure «1» are taken as they are.
  // In each case a dependant of its own rules the node out.
  if (!((mot->EstMotFixe(511) && (DonneNombreMot() & 1)) || mot->EstMotFixe(1385) || mot->EstChaine("1")))
    return false;
  return EstSansDependantPropre(false);
}

bool SArbre::EstUniversiteDeVille(SArbre* y, SArbre* z) {
  return EstMotDuNoeud(this, 1333) && y->DonneCategorie() == 406 && ACategorieDeMot(y, 68) &&
         y->AInfoFlexionSauf(1677) && z->DonneCategorie() == 390;
}

bool SArbre::EstPaireNombre404Et406(SArbre* y, SArbre* z) {
  if (!ATrait(1200) || y->DonneCategorie() != 404 || z->DonneCategorie() != 406) return false;
  SArbre* det = z->DonneDependantGauche(122);
  // The number may be `z` itself or its determiner; failing both, a left dependant of relation 199
  // is enough.
  return EstNombreCardinal(z) || (det && EstNombreCardinal(det)) || z->DonneDependantGauche(199);
}

bool SArbre::EstPaireLieuEtTemps(SArbre* y, SArbre* z) {
  if (y->DonneCategorie() != 406 || z->DonneCategorie() != 406 || !y->AInfoFlexionSauf(1645) ||
      !(AInfoFlexionSauf(1744) || ATrait(2081)))
    return false;
  // `z` must qualify as a time: information 1862 needs a determiner with it, whereas categories
  // 90, 91 and 100 and information 1711 or 1664 suffice alone. Even then, a preceding word of
  // category 14 refuses the pair.
  if ((!z->AInfoFlexionSauf(1862) || !z->DonneDependantGauche(122)) &&
      !(ACategorieDeMot(z, 90) || ACategorieDeMot(z, 100) || ACategorieDeMot(z, 91) || z->AInfoFlexionSauf(1711) ||
        z->AInfoFlexionSauf(1664)))
    return false;
  return !z->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(14); });
}
