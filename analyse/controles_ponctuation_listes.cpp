// Checks of the elements set before a colon, a dash, a symbol or a final
// sign, of the titles that open a sentence, of list markers and of the
// elements put forward after a final «ce». Read-only on the trees; they
// scale the context's weight and set its result category as their
// declarations say.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_noms.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

// Tests the category of the node's word, which can differ from the category of the node itself:
// step 1 of RefuseDebutAvantPonctuation sets node category 362 against word categories 151 and
// 205. A null node or a node without a word gives false, so callers can pass the result of a
// dependant lookup directly.
bool EstCategorieMot(SArbre* n, typCateg c) { return n && n->mot && n->mot->DonneCategorie() == c; }

// A reading in the lexical state 0 (Mot::DonneEtat), the reading of the word as typed.
bool EstLexieEtatNul(Mot* m) { return m->DonneEtat() == 0; }

// The callback captures nothing, so the trait number travels through the void pointer. That
// pointer designates the by-value parameter and is valid only until this function returns.
bool AutreLectureATrait(SArbre* n, std::int32_t trait) {
  return n->AAutreLectureMemeEtendue(
      [](Mot* m, void* t) { return m->ATrait(static_cast<typTrait>(*static_cast<std::int32_t*>(t))); }, &trait);
}

}  // namespace

// ---- Elements before a sign ---------------------------------------------------------------

bool ContexteAnalyse::RefuseDebutAvantPonctuation(SArbre* a, SArbre* b) {
  // These are node categories; the calls to EstCategorieMot below look at the words instead. In
  // this method true means that the pair is refused.
  const std::uint16_t ca = a->DonneCategorie(), cb = b->DonneCategorie();
  // 1.
  if (EstCategorieDansGroupe(ca, 649) && !(ca == 362 && !EstCategorieMot(a, 151) && !EstCategorieMot(a, 205)))
    return true;
  // 2.
  if (a->EstSansDependantPropre(false) && a->mot &&
      (AAutreLectureDuMot(a, 393) || (a->mot->DonneCategorie() == 208 && a->mot->EstOrigineEntre1Et6(false))))
    return true;
  if (a->ATraitSyntaxique(43)) return true;
  const bool signeFinal = EstCategorieDansGroupe(cb, 610);
  // An element that the sign can close as a sentence is refused here. The call passes false, which
  // skips the factors 96 and 83, but PenalisePonctuationFinale may already have scaled the weight
  // by the time the check answers, even when that answer is no.
  if (signeFinal && VerifiePointFinal(a, b, false)) return true;
  // 3.
  const bool admis = EstCategorieDansGroupe(ca, 648) || EstCategorieDansGroupe(ca, 614) || ca == 566 || ca == 505 ||
                     (ca == 269 && signeFinal && a->DonneDependantGauche(312));
  if (!admis) {
    // Category 267 is in the running only when a word of category 185 is found before it.
    const bool apresDeuxPoints =
        ca == 267 && a->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 185; }) != nullptr;
    // Second chance for categories outside the groups above. A node 362 that got through step 1
    // still needs a dependant 239 here, unless one of those groups already admitted it.
    if (ca != 512 && ca != 482 && ca != 720 && !EstCategorieDansGroupe(ca, 621) &&
        !(ca == 362 && a->DonneDependant(239)) && !apresDeuxPoints)
      return true;
  }
  // 4.
  if (cb == 185) {
    if (a->EstConjonctionDeCoordination()) return true;
  } else if (signeFinal) {
    // A date expression that opens the sentence is refused before a final sign; elsewhere in the
    // sentence it goes on to the weighting below.
    if (a->EstExpressionDeDate() && EstEnDebutDePhrase(a, this)) return true;
    // This lowers the rank without refusing. Category 435 is concerned only when EstDireAvecIncise
    // accepts it, and a sign that meets one of the three trait tests leaves the weight alone.
    if (EstCategorieDansGroupe(ca, 585) && (ca != 435 || a->EstDireAvecIncise(false)) &&
        !b->EstTrait1244OuTrait1232EtCategSigneDePonctuation180() &&
        !ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(b) && !b->ATrait(1234))
      MultipliePoids(44);
  } else if (ArbreEstTiretOuSymboleTiret(b) && !EstEnFinDePhrase(b, this)) {
    // A dash that ends the sentence does not stop here and still goes through steps 5 to 8.
    return true;
  }
  // 5.
  if (EstCategorieDansGroupe(ca, 621)) {
    // Within group 621, only categories 480 and 453 can do without a left dependant 104.
    if (!a->DonneDependantGauche(104) && ca != 480 && ca != 453) return true;
    if (ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(b) || (b->ATrait(1232) && ca == 488))
      return true;
  }
  // 6.
  if (ca == 225) return false;
  // 7.
  if ((EstCategorieMot(b, 185) || b->EstEgalOuTiret()) && EstCategorieMot(a, 45) && a->EstSansDependantPropre(false) &&
      (a->ATrait(1204) || AutreLectureATrait(a, 1204)))
    return true;
  // 8.
  if (ca == 289 && (a->DonneDependantGauche(254) || (a->DonneDependantGauche(79) && cb != 180 && cb != 185)))
    return true;
  // Reaching this point accepts the pair, possibly with a weight already scaled in step 2 or 4.
  return false;
}

bool ContexteAnalyse::VerifieGroupeNominalFinal(SArbre* x, SArbre* y) {
  // 1.
  if (!x->AInfoFlexionSauf(1645) || !EstEnDebutDePhrase(x, this)) return false;
  // Together with the test above, x must open the sentence and y must reach the end of the segment
  // in a complete paragraph. Without an analyser the segment end is unknown, so the answer is no.
  if (!y->mot || !analyseur || y->mot->DonneFin() < analyseur->DonneFinSegment() || !EstParagrapheComplet() ||
      !y->EstDeuxPointsOuPonctuation1232())
    return false;
  const std::uint16_t cx = x->DonneCategorie();
  // 2.
  if (cx == 45 || cx == 301) return EstMotDuNoeud(x->DonneDependantGauche(151), 49);
  // 3.
  if (cx == 510) {
    if (!EstCategorieMot(x, 45) && !EstCategorieMot(x, 68)) return false;
    if (x->DonneDependantGauche(152) || x->DonneCodeRelationMere() == 148) return false;
    // When there is a determiner it settles the answer alone; the traits of the noun itself are
    // consulted only in its absence.
    if (SArbre* d = x->DonneDependantGauche(122)) {
      const bool formule = d->ATrait(1072) && d->DonneValeurTraitEntier(442) == 1;
      const bool definiPluriel = (d->DonneNombreLex() & 2) && d->ATrait(1066);
      // A right dependant 271 cancels the acceptance when the determiner has trait 1066. The
      // plural case requires that trait and so never survives a 271, whereas the other case does
      // if its determiner lacks 1066.
      return (formule || definiPluriel) && !(x->DonneDependantDroite(271) && d->ATrait(1066));
    }
    return x->ATrait(1202) || ArbreEstTrait1247OuTrait1127EtTrait1177(x);
  }
  // 4.
  if (cx == 511) return x->DonneDependant(190) != nullptr;
  // 5.
  return cx == 68 && !(x->DonneDependantDroite(147) && x->DependantsTousParmiCodes(true, {147}));
}

// Returns true when this node may not head a sentence closed by the sign b. VerifieDebutDePhrase
// relies on it before it sets the result category.
bool SArbre::EstTeteDePhraseExclue(SArbre* b) {
  // 1.
  if (EstCategorieMot(b, 197) && !EstMotDuNoeud(b, 1535) && !ArbreEstTiretOuSymboleTiret(b)) return true;
  // 2.
  if (DonneDependant(147) || ATrait(2051) || EstCategNom45EtDebutDePhraseEtDependantGauche151SaufDetermine())
    return true;
  // 3.
  const std::uint16_t c = DonneCategorie();
  if (c == 45 || c == 510) {
    // With false, only the first four codes of the title test are allowed (151, 150, 122, 94). A
    // group with a dependant 321 therefore fails that test and is excluded before a word of
    // category 184.
    if (EstCategorieMot(b, 184) && !EstGroupeTitreAvecAdjectif(this, false)) return true;
    if (EstCategorieMot(b, 185) &&
        (ATrait(1197) || ArbreEstTrait1247OuTrait1127EtTrait1177(this) || ArbreEstTrait1202(this) ||
         (AInfoFlexionSauf(1645) && EstMotDuNoeud(DonneDependantGauche(151), 49)) || DonneDependantGauche(317) ||
         DonneDependant(199) || EstNomAvecDependant215(false)))
      return true;
  }
  // 4.
  static constexpr std::uint16_t k137[] = {137};
  // A head with trait 3522 is kept only before a node of category 185 that touches it, the end of
  // one being the start of the other, and with no left dependants other than 137.
  if (ATrait(3522) &&
      !(b->DonneCategorie() == 185 && DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, k137) &&
        DonneFin() == b->DonneDebut()))
    return true;
  // 5.
  return EstCategorieMot(this, 45) && AutreLectureATrait(this, 1204);
}

bool ContexteAnalyse::VerifieDebutDePhrase(SArbre* a, SArbre* b, bool applique) {
  if (!EstEnDebutDePhrase(a, this) || a->EstTeteDePhraseExclue(b)) return false;
  // Only the weight depends on applique; the result category below is set either way once the head
  // is accepted.
  if (applique && EstMotDuNoeud(a, 925)) DivisePoidsParDeux();
  // EstTeteDePhraseExclue lets trait 3522 through only before category 185, so 695 is given for
  // that sign alone. Other accepted heads give 49.
  categorieResultat = a->ATrait(3522) ? 695 : 49;
  return true;
}

bool SArbre::EstCategNom45EtDebutDePhraseEtDependantGauche151SaufDetermine() {
  return EstCategorieMot(this, 45) && CommenceLaPhrase(this) && DonneDependantGauche(151) && !EstDetermine();
}

// ---- Signs after an element ---------------------------------------------------------------

bool SArbre::ADeuxPointsFinal() {
  // The colon is attached either directly by relation 138, or as the right dependant 241 of the
  // final sign held by relation 238.
  if (DonneDependantDroite(138)) return true;
  SArbre* fin = DonneDependantDroite(238);
  return fin && EstCategorieMot(fin->DonneDependantDroite(241), 185);
}

bool SArbre::APonctuationFinaleTrait1234() {
  SArbre* fin = DonneDependantDroite(238);
  return fin && fin->ATrait(1234);
}

bool SArbre::EstNoeud289AvecDependant79() { return DonneCategorie() == 289 && DonneDependantGauche(79); }

// ---- Elements put forward after «ce» ----------------------------------------------------

bool ContexteAnalyse::VerifieMiseEnEvidenceParCe(SArbre* a, SArbre* b) {
  // 1-2.
  if (b->EstVerbe() || !a->TermineLaPhrase(this) || !EstEnDebutDePhrase(b, this) || b->ATraitSyntaxique(11) ||
      b->MotATraitsEtendus() || EstCategorieMot(b, 68))
    return false;
  // 3.
  const auto probable = [](Mot* m, typCateg c) {
    // A competing reading counts only if it is not doubtful, reaches 78 (77 is too low) and has
    // the same cased string as its text.
    return m->DonneCategorie() == c && !m->EstDouteux() && m->DonnePourcentage() >= 78 &&
           m->DonneChaineCasse().Vue() == m->DonneChaineTexte().Vue();
  };
  if (!EstCategorieMot(b, 51)) {
    // A dependant 150 or 151 on b confirms its present reading, so a probable reading 51 no longer
    // stands in the way.
    if (!b->DonneDependantDroite(150) && !b->DonneDependantGauche(151) &&
        b->AAutreLectureMemeEtendue([](Mot* m, void* p) { return (*static_cast<decltype(probable)*>(p))(m, 51); },
                                    const_cast<void*>(static_cast<const void*>(&probable))))
      return false;
    if (!EstCategorieMot(b, 45)) {
      if (b->AAutreLectureMemeEtendue([](Mot* m, void* p) { return (*static_cast<decltype(probable)*>(p))(m, 45); },
                                      const_cast<void*>(static_cast<const void*>(&probable))))
        return false;
    } else {
      // b is already a word of category 45 here, so no rival reading is sought; only a flagged
      // determiner combined with a left dependant 249 rules it out.
      SArbre* d = b->DonneDependantGauche(122);
      if (d && d->mot && d->MotDrapeauMorpho0() && b->DonneDependantGauche(249)) return false;
    }
  }
  // 4.
  if (!EstCategorieMot(a, 120) || !a->DonneDependantGauche(257)) return false;
  // 5.
  if (!a->DependantsTousParmiCodes(false, {180, 257, 322, 267})) return false;
  // The dependant 180 is optional, but when present it must begin with its own word and have only
  // 295 or 64 on its right.
  SArbre* r = a->DonneDependant(180);
  if (!r) return true;
  return r->DebuteAvecSonMot(true) && r->DependantsDroiteTousParmiCodes(true, {295, 64});
}

// ---- List markers ---------------------------------------------------------------------------

bool RefuseMarqueDeListe(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1.
  if (!EstEnDebutDePhrase(d, c)) return true;
  // The word is used by almost every test below, so a marker without one is refused at once. True
  // means refused throughout.
  Mot* md = d->mot;
  if (!md) return true;
  const std::uint16_t cd = d->DonneCategorie();
  // 2.
  if (cd == 69) {
    // The leftmost node of h is what directly meets the number; it can be null, hence the guards
    // below.
    SArbre* g = h->DonneNoyauGauche();
    if (g && (ArbreEstCategNom45EtTrait1336(g) || ArbreEstSymboleEtInfoFlexion1717(g))) return true;
    // Because the value must exceed 1, this covers 2 to 31: 12 can be refused before such an h,
    // while 1, 32 or a form containing a point passes this test.
    if (h->AInfoFlexionSauf(1711) && ArbreEstNombreEntre1Et31(d) && !md->FormeCanoniqueContientCar(u'.') &&
        EstCardinalSansUn(d) && md->DonneValeurNumerique() > 1)
      return true;
    const kdt::ChaineN& texte = md->DonneChaineTexte();
    const auto contient = [&texte](char16_t x) { return texte.Vue().find(x) != std::u16string_view::npos; };
    // A bare number is refused before a lone proper noun of this flexion. A comma, point, hyphen
    // or either form of apostrophe in the number lifts this refusal.
    if (!md->EstLocution() && !contient(u',') && !contient(u'.') && !contient(u'\u2019') && !contient(u'\'') &&
        !contient(u'-') && h->DonneCategorie() == 68 && h->AInfoFlexionSauf(1524) && h->EstSansDependantPropre(false))
      return true;
    // The equality means that nothing separates the number from the word of h. A capital at the
    // start of h prevents this refusal.
    if (g && g->mot && !g->MotCommenceParMajuscule() && h->mot && md->DonneFin() == h->mot->DonneDebut() &&
        (h->DonneCategorie() == 76 || h->mot->AAutreLectureDeCategorie(76)))
      return true;
  }
  // 3.
  if (d->EstCoordination()) return true;
  // 4.
  if (cd == 45 && ((!d->AInfoFlexionSauf(1674) && !md->EstChaine(u"\uFB01")) || !d->EstSansDependantPropre(false)))
    return true;
  // 5.
  if (cd == 89 && md->DonneChaineTexte().Vue().find(u'-') != std::u16string_view::npos) return true;
  // 6.
  if (!d->DebuteAvecSonMot(false) || !d->DependantsDroiteTousParmiCodes(false, {300})) return true;
  // 7.
  if (cd == 180 && !d->ATrait(1234)) return true;
  if (d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstTrait1177EtAbreviation(m); }, nullptr)) return true;
  // 8.
  if (cd == 197 && md->AAutreLectureDeCategorie(85)) return true;
  // A quotation mark in state 0 is refused outright; in another state it needs trait 1334 or must
  // be fixed word 520.
  if (cd == 176 && (EstLexieEtatNul(md) || (!d->ATrait(1334) && !md->EstMotFixe(520)))) return true;
  if (cd == 189 && EstLexieEtatNul(md)) return true;
  // 9.
  return !h->EstSansDependantPropre(false);
}

// The return value is 1 on every path, so the only effect is on the weight. The steps are not
// exclusive and their factors accumulate.
char ContexteAnalyse::PenaliseNumeroOuSigle(SArbre* x, SArbre* y) {
  Mot* mx = x->mot;
  if (!mx) return 1;
  // 1.
  if (x->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategInitialeOuCategNomPropre68EtTrait1212(m); },
                                  nullptr) &&
      mx->CommenceParMajuscule() && x->TrouveMotSuivant(EstMotSuivantSigle))
    MultipliePoids(89);
  // 2.
  if (x->DonneCategorie() == 45) {
    // The reading as «avoir» is tested first, so such a word is halved and does not also take the
    // factor 89.
    if (x->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotAvoir(m); }, nullptr))
      DivisePoidsParDeux();
    else if (!mx->EstChaine(u"\uFB01"))
      MultipliePoids(89);
  }
  // 3.
  if (x->DonneCategorie() != 69) return 1;
  // The limit is strict: 100 is untouched, 101 is scaled. A number above 100 that is also a
  // locution takes the factor 44 twice.
  if (mx->DonneValeurNumerique() > 100) MultipliePoids(44);
  if (mx->EstLocution()) MultipliePoids(44);
  SArbre* g = y->DonneNoyauGauche();
  if (!mx->FormeCanoniqueContientCar(u'.') && g && g->mot && !g->MotCommenceParMajuscule()) MultipliePoids(96);
  // 4.
  if (EstNombreAvecVirgules(x) && y->ATrait(1183) && x->DonneFin() == y->DonneDebut()) DivisePoidsParDeux();
  return 1;
}

// ---- Node predicates ------------------------------------------------------------------------

bool ArbreEstCategNom45EtTrait1336(SArbre* n) { return EstCategorieMot(n, 45) && n->ATrait(1336); }
