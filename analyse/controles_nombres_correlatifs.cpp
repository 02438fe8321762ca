// Refusal tests of numbers and correlatives: a number added to another
// («vingt et un», «cent deux»), «seul» or «même» after a group, a
// conjunction inside a number, the element a correlative may follow and the
// head of the reference of a comparison. A true answer refuses.
#include "analyse/controles_nombres_correlatifs.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

namespace {

// A left dependant 25 of trait 3845.
bool ADependantTrait3845(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(25);
  return d && d->ATrait(3845);
}

}  // namespace

// The test on y comes first because it reads one dependant, while the one on x may have to search
// its right dependants.
bool PartageDependantTrait3845(SArbre* x, SArbre* y) {
  if (!ADependantTrait3845(y)) return false;
  return ADependantTrait3845(x) || x->TrouveDansDependantsDroite(ADependantTrait3845, false, false) != nullptr;
}

bool SArbre::EstTrait3506OuMotEnTantQueTelOuMotCommeTel() {
  return ATrait(3506) || EstMotDuNoeud(this, 80) || EstMotDuNoeud(this, 53);
}

bool SArbre::RefuseAdjectifDAdjectif(SArbre* y) {
  // 1.
  if (!AInfoFlexion(1547) || y->ATrait(996) || DonneDependantDroite(25) || y->DonneDependantDroite(25) ||
      (y->AInfoFlexion(1547) && y->EstLectureDouteuseNominale()))
    return true;
  // 2.
  if (EstMotDuNoeud(y, 241) || y->EstTrait3506OuMotEnTantQueTelOuMotCommeTel() || !y->EstSansMarquesAppariees() ||
      y->EstCoordination() || EstCoordination() || TesteNoyauDroit([](SArbre* n) { return EstMotDuNoeud(n, 859); }))
    return true;
  // 3.
  if (ACategorieDeMot(y, 208) && !y->ATrait(998)) return true;
  // When y begins before this node's word ends, the pair is accepted here without the shared
  // dependant. Only a y placed after it, or a node without a word, goes on to the trait 3845 test.
  if (y->mot && mot && y->mot->DonneDebut() < mot->DonneFin()) return false;
  return PartageDependantTrait3845(this, y);
}

// The tests go from the two nodes to their direct dependants, then to the whole subtree, and the
// first failure refuses. A false answer therefore means that each of them passed.
bool SArbre::RefuseNombreAjoute(SArbre* y) {
  // 1.
  if (EstCoordination() || y->EstCoordination()) return true;
  // 2.
  if (!DependantsDroiteTousParmiCodes(false, {116}) || ATrait(1222) || ATrait(1221) || y->ATrait(1221)) return true;
  // 3.
  if (!y->DependantsTousParmiCodes(false, {160, 202, 16, 166, 116})) return true;
  // The 160 may stand on either side. The left one has priority, and the right one is looked at
  // only when there is none on the left. Having no 160 is fine; one that exists must be word 244
  // or 83.
  SArbre* d160 = y->DonneDependantGauche(160);
  if (!d160) d160 = y->DonneDependantDroite(160);
  if (d160 && !EstMotDuNoeud(d160, 244) && !EstMotDuNoeud(d160, 83)) return true;
  // 4.
  SArbre* premier = nullptr;
  // This variable and premier only receive results that the call writes; the decision rests on its
  // return value. The 2 passed below is the length of kGauche and must follow it if a code is
  // added.
  bool fige = false;
  static constexpr std::uint16_t kGauche[] = {202, 116};
  if (!DependantsGaucheTousParmi(true, &premier, &fige, false, 2, kGauche)) return true;
  // The lists above check direct dependants, so this recursive search is what refuses a 194 placed
  // deeper.
  return ChercheDependantRecursif(194) != nullptr;
}

bool SArbre::RefuseSeulOuMemeApres(SArbre* a) {
  // 1.
  if (!EstMotDuNoeud(a, MotFixeSeulAdj) && !EstMotDuNoeud(a, 378)) return true;
  // 2.
  const std::uint16_t c = DonneCategorie();
  // The range with its exceptions leaves 84, 87 and 89 to 94; 477 is added apart. A node of
  // category 86, for example, goes on to the other tests.
  if ((c >= 84 && c <= 94 && c != 85 && c != 86 && c != 88) || c == 477 ||
      ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(this, false, false) ||
      EstMotDuNoeud(this, 1233) || !a->EstSansDependantPropre(true) || !EstSansMarquesAppariees())
    return true;
  // 3.
  if (EstNombreDifferentDeUn(this) && (DonneDependantGauche(255) || DonneDependantGauche(283))) return true;
  // 4.
  return EstSuiviDUnMotAdmis(false);
}

// A d of category 36 is refused unless it is word 382, and even that word must then have no
// dependants of its own. On the side of x, trait 1221, a coordination or a right 98 refuses.
bool RefuseConjonctionDeNombre(SArbre* x, SArbre* d) {
  return (d->DonneCategorie() == 36 && !EstMotDuNoeud(d, 382)) || x->ATrait(1221) || !d->EstSansDependantPropre(true) ||
         x->EstCoordination() || x->DonneDependantDroite(98);
}

bool ATraitSyntaxique17Ou18(SArbre* x) { return x->ATraitSyntaxique(17) || x->ATraitSyntaxique(18); }

// ---- Correlatives of clauses and demonstratives ----------------------------------------------

bool SArbre::DonneCorrelatifDeProposition() {
  if (DonneCategorie() != 468) return false;
  // The 143 is sought one level down, on either side of the left 103. Without a 103 the answer is
  // false, even if this node has a 143 itself.
  SArbre* d = DonneDependantGauche(103);
  return d && (d->DonneDependantGauche(143) || d->DonneDependantDroite(143));
}

bool ArbreEstDemonstratifTrait1437(SArbre* n) {
  return (n->DonneCategorie() == 120 || n->DonneCategorie() == 121) && n->ATrait(1437) && n->FinitAvecSonMot(false);
}

bool EstOuRelatifSansOrigine(SArbre* n) {
  return n->mot && n->mot->EstOrigineEntre1Et6(true) && (n->mot->EstMotFixe(391) || n->mot->EstMotFixe(1515));
}

bool EstComplementNumeralExclu(SArbre* d, SArbre* h) {
  // For a head of trait 1421, another reading of category 45 over the same extent is enough to
  // refuse, whatever its other traits. The last test of the function is narrower: it asks for
  // trait 1343 too.
  if (h->ATrait(1421) && d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(45); }, nullptr))
    return true;
  if (d->DonneDependantDroite(271) || d->DonneDependantDroite(147)) return true;
  const bool mesure =
      h->AInfoFlexion(1703) || ACategorieDeMot(h, 71) || ACategorieDeMot(h, 69) || ACategorieDeMot(h, 744);
  return mesure && d->DependantsGaucheTousParmiCodes(false, {249}) &&
         d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(45) && m->ATrait(1343); }, nullptr);
}

// Steps 1 to 3 can refuse wherever the two nodes stand; step 4 needs d to end exactly where n
// begins. In step 3 the length counts: a number written 1200 or 75001 can be refused before a 68,
// while 200 passes that step.
bool ContexteAnalyse::RefuseQuantiteDeNom(SArbre* n, SArbre* d) {
  // 1.
  if (EstComplementNumeralExclu(d, n) ||
      n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(962); }, nullptr))
    return true;
  // 2.
  if (n->DonneCategorie() == 45 && (n->DonneDependantGauche(317) || EstMotDuNoeud(n, 925) ||
                                    ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(n)))
    return true;
  // 3.
  if (d->EstNombreDeQuatreOuCinqChiffres() && n->DonneCategorie() == 68 && VerifieNomDeLieu(n, false)) return true;
  // 4.
  return d->DonneCategorie() == 69 && n->ATrait(996) && d->mot && n->mot && d->mot->DonneFin() == n->mot->DonneDebut();
}

bool EstAdverbeComparatifSeul(SArbre* n) {
  return (n->DonneCategorie() == 36 || n->DonneCategorie() == 37) && n->FinitAvecSonMot(false) && !n->ATrait(1047);
}

namespace {

// Finding one of these words before «autre» refuses, whereas finding one of those of EstAvantMeme
// before «même» accepts. The two lists serve opposite answers and cannot be merged.
bool EstAvantAutre(Mot* m) {
  return m->EstCategorie(53) || EstCategPrepositionDeSaufOrigine1A5(m) || m->EstCategorie(71) || m->EstCategorie(69);
}

bool EstDeterminant53(Mot* m) { return m->EstCategorie(53); }

bool EstAvantMeme(Mot* m) {
  return m->EstCategorie(5) || EstCategPrepositionDeSaufOrigine1A5(m) || m->EstMotFixe(MotFixeEnPrep);
}

}  // namespace

bool RefuseElementCorrelatif(SArbre* x) {
  const std::uint16_t cat = x->DonneCategorie();
  // 1.
  if (cat == 323 || (ACategorieDeMot(x, 35) && x->DonneDependantDroite(6)) ||
      x->ChercheDansDependantsDroite(EstAdverbeComparatifSeul, true))
    return true;
  // 2. «le même que» keeps its «que».
  if (cat == 51 && (x->ATrait(996) || (EstMotDuNoeud(x, 146) && !x->TrouveMotPrecedent(EstDeterminant53)) ||
                    x->DonneDependantDroite(25)))
    return true;
  // 3.
  if (cat == 131 || cat == 144) {
    // The right 98 is a fallback for a missing 119. If the 119 exists but is not a 249, the 98 is
    // not tried, and only a right 115 of category 252 can still save the head.
    SArbre* d = x->DonneDependantDroite(119);
    if (!d) d = x->DonneDependantDroite(98);
    SArbre* d115 = x->DonneDependantDroite(115);
    return !((d && d->DonneCategorie() == 249) || (d115 && d115->DonneCategorie() == 252));
  }
  // 4. A bare noun calls «que» only through «autre» or «même».
  if (cat != 45) return false;
  SArbre* e = x->DonneDependantGauche(151);
  if (!e) return true;
  // For «autre» a matching word before it refuses; with none there, the noun is accepted.
  if (EstMotDuNoeud(e, 32)) return e->TrouveMotPrecedent(EstAvantAutre) != nullptr;
  if (!EstMotDuNoeud(e, 146)) return true;
  return e->TrouveMotPrecedent(EstAvantMeme) == nullptr;
}

// ---- The reference of a comparison after «que» ------------------------------------------------

bool VerifieAdjectifPossibleCorrelatif(ContexteAnalyse* c, SArbre* x, SArbre* y) {
  // 1.
  if (ACategorieDeMot(x, 208)) {
    if (!x->ATrait(1290)) c->MultipliePoids(96);
    // A participle is accepted before its dependants are looked at; the limit to 234 below applies
    // to the adjectives of category 51.
    return true;
  }
  // 2.
  if (!ACategorieDeMot(x, 51)) return false;
  // 3. «possible» after a bare adverb needs «aussi» («aussi vite que possible»).
  const bool apresAdverbe = ACategorieDeMot(y, 35) && !EstMotDuNoeud(y->DonneDependantGauche(20), MotFixeAussi) &&
                            x->DonneCategorie() != 323;
  if (!(EstMotDuNoeud(x, MotFixePossible) && !apresAdverbe) && !EstMotDuNoeud(x, MotFixeNecessaire)) return false;
  // 4.
  return x->DependantsTousParmiCodes(true, {234});
}

// The tests on y come first and leave the weight alone. The last call may scale it, so it is
// reached only when y has not already settled the answer.
bool EstAdjectifCorrelatif(ContexteAnalyse* c, SArbre* x, SArbre* y) {
  const std::uint16_t k = y->DonneCategorie();
  if (k == 557 || EstCategorieDansGroupe(k, 631)) return true;
  if ((k == 560 || k == 151) && y->ACoocDrapeau(516)) return true;
  if ((k == 559 || k == 510) && y->DonneDependantDroite(150)) return true;
  return VerifieAdjectifPossibleCorrelatif(c, x, y);
}

namespace {

// «deux fois», «x fois»: a determiner F of «fois» without flag 10 that is
// «x» or a cardinal of 2 or more.
bool EstMultiplicateurDeFois(SArbre* h) {
  if (!EstMotDuNoeud(h, MotFixeFois)) return false;
  SArbre* f = nullptr;
  if (h->DonneCategorie() == 510) {
    // The call may have written to f before failing, so f is cleared to make the common test below
    // refuse. A «fois» of a category other than 510 and 428 leaves f null and is refused the same
    // way.
    if (!h->DonneDependantExclusif(122, &f, false)) f = nullptr;
  } else if (h->DonneCategorie() == 428 && h->DependantsTousParmiCodes(false, {122, 245, 182})) {
    f = h->DonneDependant(122);
  }
  if (!f || !f->mot || f->mot->EstDrapeau10()) return false;
  // The value test is needed beside the first one: 0 differs from one but is below 2 and fails,
  // while 2 passes.
  return EstMotDuNoeud(f, MotFixeXN) || (EstNombreDifferentDeUn(f) && DonneValeurNumerale(f) >= 2);
}

}  // namespace

bool RefuseCorrelativeDeFois(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  const std::uint16_t kh = h->DonneCategorie();
  // 1.
  if (EstMotDuNoeud(h, MotFixeTelAdj) || kh == 323) return true;
  if (kh == 51 && (h->DonneDependantDroite(25) || h->ATrait(996))) return true;
  if (kh == 35 && (h->ATrait(1344) || h->DonneDependantDroite(6))) return true;
  // The roles are swapped in this call: d is the adjective and h the node it hangs under. It may
  // scale the weight, so it runs after the tests on h alone. As d is a 323 here, the «aussi»
  // condition on «possible» does not apply.
  if (d->DonneCategorie() == 323 && (!EstAdjectifCorrelatif(c, d, h) || d->ATrait(996))) return true;
  // 2. Only «fois» asks for its multiplier: the other heads of these
  // relations (verbs, adjective groups, adverbs) have none.
  if (EstMotDuNoeud(h, MotFixeFois) && !EstMultiplicateurDeFois(h) &&
      !(h->EstTrait1336EtDependantGauche122EtGroupeCateg582EtAutres() && h->DependantsTousParmiCodes(false, {122})))
    return true;
  // A «plus que», «moins que», «autant que» reference (a 326 whose 234
  // has trait 993, 1056 or 1033) is kept: those words carry these traits,
  // and refusing it left «Il travaille plus que lui.» without a parse.
  return false;
}
