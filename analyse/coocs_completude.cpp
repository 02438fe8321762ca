// The co-occurrence completeness of a node: what the expectations still
// missing once a tree is complete mean (implied by the construction, a lower
// weight, or a dead tree).
//
// The walk works on a copy of the node's state: states are shared between
// the candidate trees of one chart, and a candidate is checked again before
// the choice.
#include <initializer_list>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_appositions_reprises.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_vetos_paires.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_complements_verbe.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {

// Turns a kind number into its bit, so Genre(1) is 2 and Genre(9) is 512. The flag queries and
// AjouteRelationsSansVerification take this mask, while AjouteRelation, AjouteRelationVerifiee and
// DonneCoocsSelon take the bare number; swapping the two forms compiles but addresses another
// kind.
constexpr unsigned Genre(int k) { return 1u << k; }

// The node's type counts as well as its current category, so a node that carries the number in
// either field matches.
bool CategorieOuType(const SArbre* n, std::uint16_t c) { return n->DonneCategorie() == c || n->type == c; }
// Reads the category of the word, which can differ from that of the node built on it; a null node
// or a node without a word answers false.
bool CategorieMot(const SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->DonneCategorie() == c; }
// Null at the root and for a null link, so a non-null result also proves that m and m->mere can be
// dereferenced.
SArbre* Parent(Maman* m) { return m && m->mere ? m->mere->noeud : nullptr; }

// Every dependant (both sides) has one of the relations.
bool TousDependantsParmi(SArbre* n, std::initializer_list<std::uint16_t> codes) {
  return n->DependantsTousParmi(false, nullptr, nullptr, false, static_cast<int>(codes.size()), codes.begin());
}

// Some dependant, and every one with one of the relations.
bool DependantsNonVidesParmi(SArbre* n, std::initializer_list<std::uint16_t> codes) {
  // The first-dependant output is what tells a node with matching dependants from one that has
  // none: the list test alone is not enough, a dependant must also have been reported.
  SArbre* premier = nullptr;
  return n->DependantsTousParmi(false, &premier, nullptr, false, static_cast<int>(codes.size()), codes.begin()) &&
         premier;
}

// True when the right side holds none of the listed relations; one match is enough to answer
// false.
bool ASousRelationDroiteAucune(SArbre* n, std::initializer_list<std::uint16_t> codes) {
  for (std::uint16_t r : codes)
    if (n->DonneDependantDroite(r)) return false;
  return true;
}

// A noun with dictionary trait 1279.
bool EstNomTrait1279(Mot* m) { return m && m->DonneCategorie() == 45 && m->ATrait(1279); }

// A reading that may open the missing object: a determiner or a noun.
bool OuvreUnObjet(Mot* m) { return m && (m->DonneCategorie() == 53 || m->DonneCategorie() == 45); }

const TypeDeDetectionFR* Type(const char* nom) { return TypeDetectionArbre(nom); }

// The node's state swapped for a private copy for the length of a check.
class CopieEtatCoocs {
 public:
  // Keeps the shared pointer, copies the state by value and points the node at the copy. A node
  // without state keeps its null pointer.
  explicit CopieEtatCoocs(SArbre* n) : noeud_(n), origine_(n->coocs) {
    if (origine_) {
      copie_ = *origine_;
      noeud_->coocs = &copie_;
    }
  }
  // Puts the shared state back on whichever return ends the check. Marks added to n->coocs
  // meanwhile vanish with the copy, whereas weights and detections are not part of what is
  // restored.
  ~CopieEtatCoocs() { noeud_->coocs = origine_; }
  // Copying is barred because the node points into this very object: a second instance would
  // restore the pointer twice, and the node would still refer to the first one's copy.
  CopieEtatCoocs(const CopieEtatCoocs&) = delete;
  CopieEtatCoocs& operator=(const CopieEtatCoocs&) = delete;

 private:
  SArbre* noeud_;
  SCoocs* origine_;
  // Must outlive every use of noeud_->coocs, which holds its address while the guard exists.
  SCoocs copie_;
};

}  // namespace

// ---- The state's queries -------------------------------------------------------------------

bool SArbre::ACoocsSatisfaites() const { return coocs && coocs->conditionsSatisfaites != 0; }

// ---- Implicit completion --------------------------------------------------------------------

void SArbre::CompleteCoocsImplicites(ContexteAnalyse* c, std::uint16_t categorie, bool appliquer,
                                     std::uint16_t relation, bool* accepte, bool* rejette, SArbre* introducteur,
                                     Maman* m) {
  *accepte = *rejette = false;
  // Without a state nothing is expected, so the node is accepted at once; the lines below can then
  // use coocs freely.
  if (!coocs) {
    *accepte = true;
    return;
  }
  // Marks kind k found; in probe mode the first mark is the verdict.
  const auto marque = [&](int k) {
    // The returned value steers the callers' «if (marque(k)) return;». In probe mode it is true
    // and ends the walk without touching the state. In apply mode it is false, so the walk goes on
    // and several kinds may be marked in one pass, with *accepte left false: the caller reads the
    // updated state instead.
    if (!appliquer) return *accepte = true;
    coocs->AjouteRelation(c, k, false, false);
    return false;
  };
  // The probe passes relation 0 and no link, so there the first two grounds cannot hold and the
  // categories, the types or the reading to the right decide. That last ground needs trait 1277
  // and a word that does not open the sentence.
  const bool objetImplicite =
      relation == 180 || (m && m->relation && m->EstComplementDeFairePouvoirLaisser()) || categorie == 282 ||
      categorie == 283 || type == 282 || type == 283 ||
      (mot && !mot->EstEnDebutDePhrase(false) && ATrait(1277) && mot->TrouveMotADroite(OuvreUnObjet, false, false));
  if (objetImplicite) {
    if (ACoocDrapeauPrincipal(Genre(1)) &&
        (ATrait(1277) || (appliquer && EstMotDuNoeud(this, MotFixeFaireV)) || ATrait(3966) || ATrait(3968))) {
      // Kind 9 already found excludes an implied kind 1: the tree is rejected rather than
      // completed. The same exclusion applies to «dire» below.
      if (ACoocDrapeau(Genre(9))) {
        *rejette = true;
        return;
      }
      if (marque(1)) return;
    } else {
      // Reached when kind 1 is not expected or the verb has none of the qualifying traits. In
      // apply mode kinds 3 and 4 can both be marked; in probe mode the first that fits settles the
      // answer.
      if (ACoocDrapeauPrincipal(Genre(3)) && ATrait(1278) && marque(3)) return;
      if (ACoocDrapeauPrincipal(Genre(4)) && ATrait(1272) && marque(4)) return;
    }
  }
  // Category 341, or a node set by relation 147 that passes the verb and subject check, may leave
  // implicit the complement of «sembler» (kind 8) or of «dire» (kind 1).
  if (categorie == 341 || (relation == 147 && c->EvalueVerbeEtSujet(this, false, true))) {
    if (EstMotDuNoeud(this, MotFixeSembler) && ACoocDrapeauPrincipal(Genre(8))) {
      // «sembler» that already has its attribute (kind 2) cannot also have an understood kind 8,
      // hence the rejection.
      if (ACoocDrapeau(Genre(2))) {
        *rejette = true;
        return;
      }
      if (marque(8)) return;
    }
    if (EstMotDuNoeud(this, MotFixeDire) && ACoocDrapeauPrincipal(Genre(1))) {
      if (ACoocDrapeau(Genre(9))) {
        *rejette = true;
        return;
      }
      if (marque(1)) return;
    }
  }
  // The probe has no relation to test, so relation 261 is required in apply mode alone. A
  // dependant outside the five listed relations rules the case out.
  if (EstMotDuNoeud(this, MotFixeFalloir) && ACoocDrapeauPrincipal(Genre(8)) &&
      (categorie == 325 || categorie == 468) && (!appliquer || relation == 261) &&
      TousDependantsParmi(this, {295, 103, 203, 233, 52})) {
    SArbre* sujet = DonneDependant(295);
    if (sujet && ArbreEstIlMasculinSingulier(sujet)) {
      // The alert belongs to apply mode, since the probe must leave no detection behind. Unlike
      // the marks, this case sets *accepte in both modes, so VerifieCoocsDuNoeud keeps the tree
      // without running its later steps.
      if (appliquer && !DonneDependant(203))
        SignaleDetection(Type("AlerteFamFalloirComplManquant"), nullptr, 0, nullptr, m);
      *accepte = true;
      return;
    }
  }
  if (ACoocDrapeauPrincipal(Genre(9)) && ACoocDrapeau(Genre(1)) && !ACoocsSatisfaites() && !ATraitSyntaxique(2) &&
      !ATraitSyntaxique(8)) {
    SArbre* introduitPar = DonneDependantGauche(102);
    // Two ways to find «comme»: the probe's caller may hand over the introducer, while apply mode
    // passes null and depends on relation 102 under a node of category or type 337.
    const bool comme = EstMotDuNoeud(introducteur, MotFixeCommeConj463) ||
                       (CategorieOuType(this, 337) && EstMotDuNoeud(introduitPar, MotFixeCommeConj463));
    if (comme && DonneCoocsSelon(9, 2616, 0) && marque(9)) return;
  }
  // Satisfaction is asked again because the marks above may have completed the state in apply
  // mode. The need for a link keeps this case out of the probe.
  if (!ACoocsSatisfaites() && ATraitSyntaxique(1) && m && (m->indicateurs & 0x1)) {
    if (ACoocDrapeauPrincipal(Genre(3)) && marque(3)) return;
    if (ACoocDrapeauPrincipal(Genre(4)) && marque(4)) return;
  }
}

// Asks whether the node would be complete under the given category, which need not be its current
// one. It probes with `appliquer` false, so no mark is added and no private copy is needed. A null
// node counts as complete.
bool VerifieCompletudeNoeudCategorie(ContexteAnalyse* c, SArbre* n, std::uint16_t categorie, SArbre* introducteur) {
  if (!n) return true;
  if (n->ACoocsSatisfaites() || n->EstSujetImplicite() || n->EstSemblerBonDe(false, false) || categorie == 296)
    return true;
  bool accepte = false, rejette = false;
  n->CompleteCoocsImplicites(c, categorie, false, 0, &accepte, &rejette, introducteur, nullptr);
  if (accepte) return true;
  if (rejette) return false;
  // Categories 550 and 324 pass here at no cost, while VerifieCoocsInsatisfaites lowers their
  // weight by a factor of 60.
  if (n->ACoocsSatisfaites() || categorie == 550 || categorie == 324) return true;
  if (!n->EstVerbeIntroducteurDeDiscours(nullptr)) return false;
  SArbre* d = n->DonneDependantDroite(69);
  // A verb that passes the discourse test is refused solely when its right dependant 69 has
  // category 406 and fails the trait 3722 check; without such a dependant it passes.
  // VerifieCoocsInsatisfaites repeats this test, so the two should change together.
  return !(d && d->DonneCategorie() == 406 && !EvalueTrait3722AvecComplement(c, d, n));
}

bool VerifieCompletudeNoeud(ContexteAnalyse* c, SArbre* n, SArbre* introducteur) {
  return VerifieCompletudeNoeudCategorie(c, n, n ? n->DonneCategorie() : 0, introducteur);
}

// ---- Subjects and ambiguous imperatives -------------------------------------------------------

bool SArbre::EstSujetImplicite() {
  // The question makes sense only if some condition expects a subject (kind 0); otherwise the
  // answer is false, whatever the verb's mood.
  if (!ACoocDrapeauPrincipal(Genre(0))) return false;
  // One shared bit is enough: 8 is the imperative and 16 the infinitive, so a value of 24 would
  // pass as well as 8.
  if (DonneTraitsVerbaux() & (8 | 16 | 32)) return true;
  // This branch settles the matter for «falloir»: without a dependant 281 the subject is implicit,
  // with one it is so only if that dependant is «tu». The tests below are not tried.
  if (ArbreEstFalloirOuVaFalloir(this, nullptr, nullptr)) {
    SArbre* d = DonneDependant(281);
    return !d || EstMotDuNoeud(d, MotFixeTu);
  }
  if (EstConditionEtOption1EtAutres(false) || ArbreEstMotValoirEtVerbeEtDependant57EtAutres(this) ||
      EstSansSujetExprime() || DonneCategorie() == 296 || EstSemblerBonDe(true, false) ||
      EstPeuImporteOuQueImporte(false, false))
    return true;
  // For «suffire», having no dependant outside relation 238, or having any dependant 297, is
  // enough. Another word that gets through the outer test needs a dependant 297 of category 342,
  // 419 or 468.
  if (EstVerbeEtMotSuffireEtTraitsVerbauxEgal4EtAutres()) {
    if (EstMotDuNoeud(this, MotFixeSuffire) && TousDependantsParmi(this, {238})) return true;
    if (SArbre* d = DonneDependant(297)) {
      if (EstMotDuNoeud(this, MotFixeSuffire)) return true;
      const std::uint16_t k = d->DonneCategorie();
      if (k == 342 || k == 419 || k == 468) return true;
    }
  }
  // Last resort: a compound form whose auxiliary opens the sentence, unless the origin of that
  // auxiliary's word lies between 1 and 5.
  SArbre* auxiliaire = DonneAuxiliaire();
  if (!auxiliaire || !auxiliaire->mot || auxiliaire->mot->EstOrigineEntre1Et5(true)) return false;
  return CommenceLaPhrase(auxiliaire);
}

namespace {

// The typed «s» of the imperative, flagged already or, before the check that
// flags it has run on this tree, the one it will flag.
bool ASEuphoniqueEcrit(SArbre* n) {
  if (n->MotDrapeauMorpho2()) return true;
  // The cast gives null for a missing word as well as for a word that is not a verb, which is what
  // makes the use of n->mot on the next line valid.
  const auto* verbe = dynamic_cast<const Mot_Verbe*>(n->mot);
  return verbe && verbe->ASEuphoniqueEcrit(n->mot->TrouveMotADroite([](Mot*) { return true; }, false, true));
}

}  // namespace

// Tells whether an imperative written with its «s» could just as well be a noun. It needs the
// imperative bit, the written «s» and a probable noun reading over the same span; after that, the
// neighbours decide.
bool SArbre::EstImperatifAmbiguAvecNom() {
  if (!EstVerbe() || !(DonneTraitsVerbaux() & 8) || !mot || !ASEuphoniqueEcrit(this)) return false;
  if (!AAutreLectureMemeEtendue([](Mot* autre, void*) { return EstNomProbable(autre); }, nullptr)) return false;
  // With nothing but the closing mark attached, no neighbour can settle the reading, so the form
  // is ambiguous even when it does not open the sentence.
  if (TousDependantsParmi(this, {238})) return true;
  if (!CommenceLaPhrase(this)) return false;
  for (int i = 0; i < nbLiens; ++i) {
    SArbre* d = liens[i].dependant;
    if (d->DonneDebut() < DonneFin() || !d->mot) continue;
    // A word of category 146 or 150 directly after the verb shows that it is a verb, and the
    // ambiguity is gone. The line above skips dependants that start before the verb ends.
    if ((CategorieMot(d, 146) || CategorieMot(d, 150)) && EstImmediatementAvant(d, false)) return false;
  }
  // Heuristic of ours: the attribute of a copula and the adverb that reads as
  // an adjective too are the imperative's («Restes tranquille.», «Marches
  // plus vite.»), not an epithet the noun would have to disagree with.
  if (DonneDependantDroite(50)) return false;
  if (SArbre* adverbe = DonneDependantDroite(64);
      adverbe && adverbe->mot && adverbe->mot->TrouveLectureDeCategorie(51, false))
    return false;
  SArbre* objet = DonneDependantDroite(81);
  // An object of category 468 also settles for the verb; no object, or one of another category,
  // leaves the doubt.
  return !objet || objet->DonneCategorie() != 468;
}

// ---- The missing object ----------------------------------------------------------------------

bool ContexteAnalyse::EstCategorie264a267OuRelation56(Maman* m) {
  // A missing link or node gives category 0, which matches none of the three, so relation 56 alone
  // then decides.
  const std::uint16_t k = m && m->noeud ? m->noeud->DonneCategorie() : 0;
  return k == 264 || k == 266 || k == 267 || EstDansRelation56(m);
}

// True means that the absent object is accounted for. `implicite` tells the caller how to record
// it: set, kind 1 is added directly; unset, it is added through the verified call with code 2616.
// «return *implicite = true» does both at once.
bool ContexteAnalyse::EvalueObjetAbsent(Maman* m, std::uint16_t categorie, SArbre* parent, std::uint16_t r,
                                        bool* implicite) {
  *implicite = false;
  SArbre* n = m->noeud;
  if (categorie == 68 || (categorie == 321 && n->type == 419)) return true;
  if ((r == 0 || r == 147) && (n->EstConstructionSansObjet() || EvalueVerbeEtSujet(n, false, true) ||
                               n->EstMotDireEtTraitsVerbauxBit8EtPersonneBit2EtAutres()))
    return *implicite = true;
  const ReglagesFR* reglages = ReglagesFRDe(contextePerso);
  if (categorie == 419 || (categorie == 423 && reglages && reglages->EstContexteStandard() && parent &&
                           !ArbreEstTrait2532OuTrait2467(parent) && ArbreEstTrait2529OuTrait2474(parent))) {
    // Comes before the relation tests so that «faire» with a determined complement is refused
    // whatever relation links the clause to its parent.
    if (n->EstFaireAvecComplementDetermine()) return false;
    if (r == 0 || r == 91 || r == 94) return true;
    if (r == 98) return *implicite = true;
    if (r == 100 && parent &&
        (EstMotDuNoeud(parent, MotFixeEtreV) || EstMotDuNoeud(parent, MotFixeDemeurer) ||
         EstMotDuNoeud(parent, MotFixeRester) || (parent->ATrait(2165) && parent->DonneDependantGauche(81))))
      return true;
  }
  // Outside the standard setting, «pareil» among the dependants of the node, or of its right
  // dependant 261, accounts for the object. The loop condition lets the helper take a null node.
  if (reglages && !reglages->EstContexteStandard()) {
    const auto aPareil = [](SArbre* x) {
      for (int i = 0; x && i < x->nbLiens; ++i)
        if (EstMotDuNoeud(x->liens[i].dependant, MotFixePareilAdvCompar)) return true;
      return false;
    };
    if (aPareil(n) || aPareil(n->DonneDependantDroite(261))) return true;
  }
  // When the sentence ends with a colon, or the node has a right dependant 230, the object may be
  // left out if the verb has a valid subject, no right dependant 51 and no noun reading with trait
  // 1279. «faire» meets the same tests but is answered false.
  if (FinitParDeuxPoints() || n->DonneDependantDroite(230)) {
    SArbre* sujet = n->DonneDependant(295);
    if (ArbreATraitParmi1272(n) && sujet && EvalueSujetDeProposition(sujet, n, false, false) &&
        !n->DonneDependantDroite(51) &&
        !n->AAutreLectureMemeEtendue([](Mot* autre, void*) { return EstNomTrait1279(autre); }, nullptr))
      return !EstMotDuNoeud(n, MotFixeFaireV);
  }
  // «sans dire» under «aller»: the object of «dire» goes without saying.
  if (EstMotDuNoeud(n, MotFixeDire) && (n->DonneTraitsVerbaux() & 16) && categorie == 435 && r == 57 && parent &&
      EstMotDuNoeud(parent, MotFixeAller) && EstMotDuNoeud(n->DonneIntroducteur(), MotFixeSansPrep)) {
    SArbre* sujetParent = parent->DonneDependantGauche(295);
    if (parent->ATraitSyntaxique(4) ||
        (sujetParent && (sujetParent->DonneCategorie() == 119 || EstMotDuNoeud(sujetParent, MotFixeCela)))) {
      // Both outcomes below need the infinitive after its parent, as in «Cela va sans dire». If
      // the parent has a dependant 297 of category 468, that clause must in turn start after the
      // infinitive; otherwise the parent may have nothing on its right but relations 57 and 238.
      const bool avantParent = n->DonneDebut() < parent->DonneFin();
      if (SArbre* reel = parent->DonneDependantDroite(297); reel && reel->DonneCategorie() == 468) {
        if (!avantParent && reel->DonneDebut() >= n->DonneFin()) return *implicite = true;
      } else if (parent->DependantsDroiteTousParmiCodes(true, {57, 238}) && !avantParent) {
        return *implicite = true;
      }
    }
  }
  // From here on the parent is read directly. Callers pass the node of m->mere, so a non-null
  // parent also guarantees the m->mere used in the final test.
  if (!parent) return false;
  if (!EstMotDuNoeud(n, MotFixeSavoir) && parent->ATrait(2672) && r == 83 && n->ATrait(1277)) {
    SArbre* objet = parent->DonneDependantDroite(81);
    if (objet && objet->DonneCategorie() == 148) return *implicite = true;
  }
  Maman* grandMere = m->mere ? m->mere->mere : nullptr;
  return n->ATrait(4240) && r == 261 && n->FinitAvecSonMot(true) && m->mere->relation == 64 &&
         parent->DonneDependantGauche(20) && grandMere && grandMere->noeud &&
         (CategorieMot(grandMere->noeud, 151) || CategorieMot(grandMere->noeud, 205));
}

// ---- The pre-check of every node ----------------------------------------------------------------

namespace {

// Step 10: a pronoun outside the government, and coordinated «être».
bool VerifiePronomHorsRegime(SArbre* n, ContexteAnalyse* c, Maman* m) {
  // False refuses the tree. This part concerns nodes whose conditions are met but which also carry
  // a pronoun of category 108 with neither object nor attribute found: «aller» is refused
  // outright, others lose weight unless they have trait 3731.
  if (n->ACoocsSatisfaites()) {
    SArbre* pronom = n->DonneDependant(179);
    // With an attribute found, the pronoun is its complement («Il m’est
    // impossible de venir», «Je vous serais reconnaissant»).
    if (pronom && CategorieMot(pronom, 108) && !n->ACoocDrapeau(Genre(1)) && !n->ACoocDrapeau(Genre(2))) {
      if (EstMotDuNoeud(n, MotFixeAller)) return false;
      if (!n->ATrait(3731))
        MultipliePoidsArbre(n, m, 50,
                            "Le Poids de cet arbre vient d’être baissé de 50% car HorsRegimeLui (me/te/se/nous/vous) "
                            "sans COD");
      // Without a right dependant 57, 64 or 62 to lean on, the pronoun has no place at all: the
      // weight goes to 0 and the tree is refused, with or without the reduction above.
      if (ASousRelationDroiteAucune(n, {57, 64, 62})) {
        MultipliePoidsArbre(n, m, 0,
                            "Arbre Tué car HorsRegimeLui sur un intransitif sans R_CADV, R_CCircAdv ou R_CCirc\r");
        return false;
      }
    }
  }
  if (n->EstCoordinationGenre8() && EstMotDuNoeud(n, MotFixeEtreV)) {
    // The cast relies on the coordination test just made; it must not be moved ahead of it.
    auto* co = static_cast<Coordonnant*>(n);
    SArbre* premier = co->DonnePremierMembreSimple();
    // The index must be set and point at the last member: with two members, index 1 qualifies,
    // while 0 and a negative index do not.
    const bool dernier = co->IndiceMembreCourant >= 0 && co->IndiceMembreCourant + 1 == co->NbMembres;
    const bool premierEtre =
        EstMotDuNoeud(premier, MotFixeEtreV) ||
        (premier && premier->ATrait(2042) &&
         premier->ChercheDependantDroiteSelon([](SArbre* d) { return EstMotDuNoeud(d, MotFixeEtreV); }, false));
    if (dernier && n->TermineLaPhrase(c) && n->ATraitSyntaxique(8) && premierEtre && n->DonneDependantGauche(203) &&
        n->DonneDependantDroite(26) &&
        n->DependantsTousParmi(false, nullptr, nullptr, true, 3,
                               std::initializer_list<std::uint16_t>{295, 203, 26}.begin())) {
      // Adds the subject if it is not found yet, then the attribute. The first call takes the
      // number 0, the second the mask 4. The state is the private copy made by
      // VerifieCoocsDuNoeud, which has already ruled out a null one.
      if (!n->ACoocDrapeau(Genre(0))) n->coocs->AjouteRelationVerifiee(c, 0, 2616, true, false, nullptr, n);
      n->coocs->AjouteRelationsSansVerification(static_cast<std::uint16_t>(Genre(2)));
    }
  }
  return true;
}

// The node's verb shares a person bit and a gender-number bit with the other.
bool PartagePersonneEtAccord(SArbre* a, SArbre* b) {
  // The values are bit masks, so an ambiguous form agrees if one bit is common: 3 and 2 share 2,
  // while 1 and 2 share nothing. Person is required; beside it, either gender or number will do.
  return a && b && (a->DonnePersonne() & b->DonnePersonne()) &&
         ((a->DonneGenreLex() & b->DonneGenreLex()) || (a->DonneNombreLex() & b->DonneNombreLex()));
}

// Step 13.7: «faire» whose object the construction leaves out.
bool FaireSansObjet(SArbre* n) {
  const std::uint8_t modes = n->DonneTraitsVerbaux();
  const auto introduitParComme = [](SArbre* d, bool avec463) {
    SArbre* i = d ? d->DonneDependantGauche(102) : nullptr;
    return EstMotDuNoeud(i, MotFixeCommeConj464) || (avec463 && EstMotDuNoeud(i, MotFixeCommeConj463));
  };
  SArbre* d62 = n->DonneDependantDroite(62);
  const bool verbal62 = d62 && d62->mot && d62->mot->EstCategorie151Ou204A208();
  if ((modes & 1) && verbal62 && introduitParComme(d62, false)) return true;
  // A node without a word gets origin 0, which falls outside 1 to 6 and so does not bar an
  // infinitive. The imperative is let through whatever its origin.
  const int origine = n->mot ? n->mot->DonneOrigine() : 0;
  if (!((modes & 8) || ((modes & 16) && (origine < 1 || origine > 6)))) return false;
  // «Fais vite.» fits here: an adverb with no dependant of its own and the final point. An adverb
  // that has dependants does not decide, and the next cases are tried.
  if (n->DependantsDroiteTousParmiCodes(false, {64, 238})) {
    SArbre* d64 = n->DonneDependantDroite(64);
    if (d64 && d64->EstSansDependantPropre(false)) return true;
  }
  // One entry of «comme» is enough by itself. The other needs support from the clause: agreement
  // with «faire», as in «Fais comme tu veux.», «sembler» with nothing but relations 84 and 50,
  // syntactic trait 4, or «plaire».
  if (n->DependantsDroiteTousParmiCodes(false, {62, 238}) && verbal62 && introduitParComme(d62, true)) {
    if (EstMotDuNoeud(d62->DonneDependantGauche(102), MotFixeCommeConj464)) return true;
    if (PartagePersonneEtAccord(DonneNoeudVerbeConjugue(d62), n) ||
        (EstMotDuNoeud(d62, MotFixeSembler) && TousDependantsParmi(d62, {84, 50})) || d62->ATraitSyntaxique(4) ||
        EstMotDuNoeud(d62, MotFixePlaire))
      return true;
  }
  // The pattern of «faire pour le mieux»: an introducer «pour» and a word that can also be read as
  // «mieux».
  return d62 && d62->DonneCategorie() == 436 && d62->mot && AAutreLectureMotFixe(d62->mot, MotFixeMieuxAdvCompar) &&
         EstMotDuNoeud(d62->DonneIntroducteur(), MotFixePourPrep);
}

// Step 13.9: the object missing before the final point; true when it decided.
bool VerifieObjetAvantPoint(SArbre* n, ContexteAnalyse* c, Maman* m) {
  if (!n->mot) return false;
  // Climbs from the node's own link to the root, looking for a closing mark that follows the verb
  // and ends the sentence. The first one found decides: if the conditions on it fail, the answer
  // is false and higher ancestors are not tried.
  for (Maman* r = m; r; r = r->mere) {
    SArbre* x = r->noeud;
    SArbre* point = x ? x->DonneDependantDroite(238) : nullptr;
    if (!point || point->DonneDebut() < n->mot->DonneFin() || !point->TermineLaPhrase(c)) continue;
    if (!n->ATrait(1234) || !n->TermineLaPhrase(c) || !x->TermineLaPhrase(c) ||
        !x->DependantsDroiteTousParmiCodes(false, {238, 26, 57, 65}))
      return false;
    // The alert is raised in each case that gets here, but the weight drops only for a verb
    // outside the trait test. True keeps the tree and spares it the heavier penalties of the later
    // steps.
    n->SignaleDetection(Type("AlerteComplRequisCOD"), nullptr, 0, nullptr, m);
    if (!ArbreATraitParmi1272(n))
      MultipliePoidsArbre(n, m, 65,
                          "Le Poids de cet arbre vient d’être baissé de 65% car Coocs cherche COD manquant sur");
    return true;
  }
  return false;
}

// Step 11: a verb left without its government.
bool VerifieRegimeManquant(SArbre* n, Maman* m, SArbre* parent) {
  // False refuses the tree; true keeps it, usually with a lower weight and an alert. «falloir» of
  // category 490 under a suitable parent is kept without either.
  const std::uint16_t categorie = n->DonneCategorie();
  if (EstMotDuNoeud(n, MotFixeFalloir) && categorie == 490 && parent &&
      ArbreEstTempsAvecDeterminant1066Singulier(parent))
    return true;
  const std::uint16_t r = m ? m->relation : 0;
  // The verb may be a misread noun: its word opens the node, no closing mark hangs on its right,
  // and another reading over the same span is a noun.
  const bool nomPossible =
      n->DebuteAvecSonMot(false) && !n->DonneDependantDroite(238) &&
      n->AAutreLectureMemeEtendue(
          [](Mot* autre, void*) { return EstCategNom45EtTrait372SaufLectureDouteuseNiTrait1226(autre); }, nullptr);
  // One case escapes the whole penalty block: an unattached pure infinitive (value exactly 16) of
  // ordinary origin that is neither an autonym nor possibly a noun. It still goes on to the alert
  // at the end.
  if (r != 0 || !n->EstVerbe() || n->DonneTraitsVerbaux() != 16 || (n->mot && n->mot->EstOrigineEntre1Et5(false)) ||
      n->EstAutonymeOuNonVariable(false) || nomPossible) {
    if (EstCategorieDansGroupe(categorie, 621) && n->mot) {
      for (int i = 0; i < n->nbLiens; ++i) {
        SArbre* d = n->liens[i].dependant;
        // Keeps to dependants that end before the verb starts; one whose word has an origin from 1
        // to 5 kills a clause of group 621.
        if (d->DonneFin() > n->mot->DonneDebut() || !d->mot) continue;
        if (d->mot->EstOrigineEntre1Et5(false) || d->mot->EstOrigineEntre1Et5(true)) {
          MultipliePoidsArbre(n, m, 0, "cet arbre est rejeté (poids = 0), car COD manquant sur relative proto");
          return false;
        }
      }
    }
    // In «aucun risque», «risque» can be a verb with «aucun» as subject, but also a noun. If that
    // noun has trait 2149 and shares a gender with «aucun», and nothing except the closing mark
    // follows, the verb tree gets weight 0 so that it cannot win.
    SArbre* sujet = n->DonneDependantGauche(295);
    if (EstMotDuNoeud(sujet, MotFixeAucunPronIndef) && sujet->DonneNombreLex() == 1 &&
        sujet->EstImmediatementAvant(n, false) && n->DependantsDroiteTousParmiCodes(false, {238}) && n->mot &&
        n->mot->TrouveAutreLectureSelonReference(
            sujet->mot,
            [](Mot* autre, Mot* aucun) {
              return autre->DonneCategorie() == 45 && autre->ATrait(2149) &&
                     (autre->DonneGenre() & aucun->DonneGenre());
            },
            false, false)) {
      MultipliePoidsArbre(n, m, 0,
                          "cet arbre est rejeté (poids = 0), car COD manquant et pas de «ne» sur PasComplDePas («aucun "
                          "risque»)");
      return false;
    }
    MultipliePoidsArbre(n, m, 45,
                        "Le Poids de cet arbre vient d’être baissé de 45% car Coocs cherche COD manquant sur");
  }
  if (!n->coocs->AConditionEnAttente3953())
    n->SignaleDetection(Type("AlerteComplRequisRegime"), nullptr, 0, nullptr, m);
  return true;
}

// Step 13: a node whose conditions are all unmet; the first entry that decides ends it.
bool VerifieCoocsInsatisfaites(SArbre* n, ContexteAnalyse* c, Maman* m) {
  // The order matters: each step returns as soon as it decides, so exemptions come first, then
  // reduced weights with or without an alert, and the general penalty last. Moving a later step up
  // would charge or flag verbs that an earlier one excuses.
  const std::uint16_t categorie = n->DonneCategorie();
  const std::uint16_t r = m ? m->relation : 0;
  SArbre* parent = Parent(m);
  if (categorie == 550 || categorie == 324) {
    MultipliePoidsArbre(n, m, 60,
                        "Le Poids de cet arbre vient d’être baissé de 60% car Coocs insatisfaites sur QuePartPasse ou "
                        "PlusQuePartPasse");
    return true;
  }
  if (!n->EstVerbeIntroducteurDeDiscours(m)) return false;
  // Under «faire» or «laisser» by relation 83, an object found on the parent is enough for the
  // infinitive too. The parent is read only after one of the two words has matched it.
  if (r == 83 && (EstMotDuNoeud(parent, MotFixeFaireV) || EstMotDuNoeud(parent, MotFixeLaisser)) &&
      parent->DonneDependant(81))
    return true;
  if (EstMotDuNoeud(n->DonneDependantGauche(102), MotFixeQuoique)) return false;
  if (SArbre* d = n->DonneDependantDroite(69);
      d && d->DonneCategorie() == 406 && !EvalueTrait3722AvecComplement(c, d, n))
    return false;
  if (EstMotDuNoeud(n, MotFixeVouloir) && (categorie == 453 || n->type == 453 || n->ATraitSyntaxique(8))) return true;
  if (EstMotDuNoeud(n, MotFixeFaireV) && FaireSansObjet(n)) return true;
  if (n->DispenseDeCODManquant()) {
    MultipliePoidsArbre(n, m, 80,
                        "Le Poids de cet arbre vient d’être baissé de 80% car Coocs cherche COD manquant sur");
    return true;
  }
  if (VerifieObjetAvantPoint(n, c, m)) return true;
  SArbre* coi = n->DonneDependant(84);
  if (coi && (CategorieMot(coi, 149) || coi->DonneCategorie() == 149)) {
    // A complement 84 of category 149 may stand where the object was expected. A dependant 292 on
    // the right makes the reading less likely, hence factor 50 instead of 65.
    if (n->DonneDependantDroite(292))
      MultipliePoidsArbre(n, m, 50,
                          "Le Poids de cet arbre vient d’être baissé de 50% car Coocs cherche COD manquant sur");
    else
      MultipliePoidsArbre(n, m, 65,
                          "Le Poids de cet arbre vient d’être baissé de 65% car Coocs cherche COD manquant sur");
    SArbre* auxiliaire = n->DonneAuxiliaire();
    // A participle (word of category 205) with «avoir» and trait 2665 keeps the lower weight but
    // gets no alert.
    if (CategorieMot(n, 205) && EstMotDuNoeud(auxiliaire, MotFixeAvoir) && n->ATrait(2665)) return true;
    n->SignaleDetection(Type("AlerteComplRequisLeDevantCOIA"), coi, 0, nullptr, m);
    return true;
  }
  if (!VerifieRegimeManquant(n, m, parent)) return false;
  if (!parent) return true;
  Maman* grandMere = m->mere ? m->mere->mere : nullptr;
  SArbre* sujetParent = parent->DonneDependantGauche(295);
  // This factor of 50 comes on top of what VerifieRegimeManquant has just applied, for the
  // structure quoted in the message. The non-null parent tested above makes m->mere valid here.
  if (r == 100 && parent->ATrait(2663) && sujetParent && sujetParent->DonneCategorie() == 128 && grandMere &&
      CategorieMot(grandMere->noeud, 121))
    MultipliePoidsArbre(
        n, m, 50,
        "Le Poids de cet arbre vient d’être baissé de 50% car Coocs cherche COD manquant avec structure "
        "*ce qui est important de faire* sur");
  return true;
}

}  // namespace

// Checks one node in its place in the tree: it records what the construction implies, then either
// accepts the node, lowers its weight or refuses it (false). `drapeau` false, a null state and the
// listed relations skip everything; past this test n->coocs is never null.
bool VerifieCoocsDuNoeud(SArbre* n, ContexteAnalyse* c, Maman* m, bool drapeau) {
  const std::uint16_t r = m ? m->relation : 0;
  const std::uint16_t categorie = n->DonneCategorie();
  if (!n->coocs || !drapeau || r == 143 || r == 242 || r == 14 || n->EstAutonyme(1) ||
      n->EstAutonymeOuNonVariable(false) || (categorie == 208 && r == 150 && n->ATrait(2080)))
    return true;
  SArbre* parent = Parent(m);
  // Has to stand before the first mark below and last until the function returns, so that a second
  // check of the same candidate starts from the same state.
  CopieEtatCoocs copie(n);

  // A verb in parentheses.
  if (EstCategorieDansGroupe(categorie, 630) && n->DependantsGaucheTousParmiCodes(false, {222}) &&
      n->DependantsDroiteTousParmiCodes(false, {221})) {
    // An infinitive in parentheses needs no complement and ends the check. A short form in
    // capitals such as «(EST)», three letters long, merely loses weight and goes on through the
    // steps below.
    if (n->DonneTraitsVerbaux() == 16) return true;
    if (n->mot && n->mot->DonneEtatCasse() == 2 && n->mot->DonneFin() - n->mot->DonneDebut() <= 3)
      MultipliePoidsArbre(n, m, 50,
                          "Arbre baissé car verbe tout en majuscules entre parenthèse semble être un sigle\r");
  }

  if (n->EstSujetImplicite()) {
    // The code passed with the subject mark depends on the subject found: 2627 for «il», «y» or
    // none at all (2616 if the category is 296), 2626 for «cela», «ça» or «ce», and 2616
    // otherwise, an imperative included.
    SArbre* sujet = c->TrouveSujet(m);
    std::uint16_t code = 2616;
    if (!sujet)
      code = categorie == 296 ? 2616 : 2627;
    else if (sujet->EstVerbe() && (sujet->DonneTraitsVerbaux() & 8))
      code = 2616;
    else if (ArbreEstMotIlEtGenreEgal1(sujet) || EstMotDuNoeud(sujet, MotFixeYPronPers1417))
      code = 2627;
    else if (sujet->EstMotCelaOuCaPronDemOuCePronDem1393())
      code = 2626;
    n->coocs->AjouteRelationVerifiee(c, 0, code, true, false, sujet, n);
    // The understood subject of a passive infinitive stands for its object as well, as an expressed subject of
    // the passive does («Elle doit être jugée coupable»).
    if ((n->DonneTraitsVerbaux() & 16) && n->ATraitSyntaxique(1) && !n->ATrait(2660))
      n->coocs->AjouteRelationsSansVerification(static_cast<std::uint16_t>(Genre(1)));
    // In this turn the conjugated verb must be third person singular: number 2 raises one alert,
    // and any person value other than 4 raises the other, so both may appear on the same verb.
    if (n->EstSemblerBonDe(true, false)) {
      if (SArbre* v = DonneNoeudVerbeConjugue(n)) {
        if (v->DonneNombreLex() == 2) v->SignaleDetection(Type("AccordBonLuiSemble_Singulier"), nullptr, 0, nullptr, m);
        if (v->DonnePersonne() != 4) v->SignaleDetection(Type("AccordBonLuiSemble_P3"), nullptr, 0, nullptr, m);
      }
    }
    // Confined to the root, and placed after the subject mark because that mark may be what
    // satisfies the conditions. Without a closing mark the factor 65 is applied after the 85.
    if (m && !m->mere && n->ACoocsSatisfaites() && n->EstImperatifAmbiguAvecNom()) {
      MultipliePoidsArbre(n, m, 85,
                          " Le Poids de cet arbre vient d’être baissé de 85% car Impératif euphonisé erronément "
                          "ambigu avec nom");
      if (!n->DonneDependantDroite(238))
        MultipliePoidsArbre(n, m, 65,
                            "Le Poids de cet arbre vient d’être baissé de 65%, car Pas de ponctuation sur un Impératif "
                            "euphonisé erronément ambigu avec nom");
    }
  }

  // The bare subject of an ad, attached by its own rule, is the verb's subject («Couple louent maison»).
  if (n->ACoocDrapeauPrincipal(Genre(0)) && EstSujetDAnnonce(n, n->DonneDependantGauche(295)))
    n->coocs->AjouteRelationsSansVerification(static_cast<std::uint16_t>(Genre(0)));

  // Set by the object step and read by the attribute step that follows, so kind 1 has to be
  // handled before kind 2: an implied object makes the attribute implied too.
  bool objetImplicite = false;
  if (n->ACoocDrapeauPrincipal(Genre(1)) && c->EvalueObjetAbsent(m, categorie, parent, r, &objetImplicite)) {
    if (objetImplicite)
      n->coocs->AjouteRelation(c, 1, false, true);
    else
      n->coocs->AjouteRelationVerifiee(c, 1, 2616, true, false, nullptr, n);
  }
  if (n->ACoocDrapeauPrincipal(Genre(2)) && n->ATrait(2658) &&
      (c->FinitParDeuxPoints() || n->DonneDependantDroite(230))) {
    if (objetImplicite)
      n->coocs->AjouteRelation(c, 2, false, false);
    else
      n->coocs->AjouteRelationVerifiee(c, 2, 2616, true, false, nullptr, n);
  }
  if (n->ACoocDrapeauPrincipal(Genre(5)) && n->DependantsGaucheTousParmiCodes(false, {173}) &&
      n->DependantsDroiteTousParmiCodes(false, {174}))
    n->coocs->AjouteRelationVerifiee(c, 5, 2792, true, false, nullptr, n);

  bool accepte = false, rejette = false;
  // Apply mode: kinds are marked in the private copy and the result shows in ACoocsSatisfaites
  // further down. `accepte` and `rejette` report only the cases that end the check here.
  n->CompleteCoocsImplicites(c, categorie, true, r, &accepte, &rejette, nullptr, m);
  if (accepte) return true;
  if (rejette) return false;

  if (EstMotDuNoeud(n, MotFixeLier) && n->DonneDependantDroite(85)) {
    SArbre* sujet = n->DonneDependant(295);
    // The number is a mask, so 2 and 3 both pass: a subject that can be plural supplies kind 6 by
    // itself.
    if (sujet && (sujet->DonneNombreLex() & 2)) n->coocs->AjouteRelationVerifiee(c, 6, 2629, true, false, sujet, n);
  }
  // Runs after the last mark is added and before satisfaction is read; a mark added later would
  // miss this filter.
  n->coocs->FiltreConditionsSatisfaites(m);

  // A root whose dependants, at least one, are all of relations 286 or 287 is treated like a
  // satisfied node, unless it is an imperative that may be a noun. Either way the pronoun check
  // can still refuse it.
  if (n->ACoocsSatisfaites() ||
      (m && !m->mere && DependantsNonVidesParmi(n, {286, 287}) && !n->EstImperatifAmbiguAvecNom()))
    return VerifiePronomHorsRegime(n, c, m);

  if ((n->DonneTraitsVerbaux() & 16) && m && m->VerifieNourricePourAgent()) return true;

  // A block of this kind without a subject is kept at a lower weight and without an alert. It
  // costs less (80 against 60) when the right side holds nothing but relation 221.
  if (c->EstCategorie264a267OuRelation56(m) && !n->DonneDependantGauche(295)) {
    if (n->DependantsDroiteTousParmiCodes(false, {221}))
      MultipliePoidsArbre(
          n, m, 80, "Le Poids de cet arbre vient d’être baissé de 80% car Coocs insatisfaites dans BlocParenthesay");
    else
      MultipliePoidsArbre(
          n, m, 60, "Le Poids de cet arbre vient d’être baissé de 60% car Coocs insatisfaites dans BlocParenthesay");
    return true;
  }
  // What gets here has unmet conditions that nothing above has excused.
  return VerifieCoocsInsatisfaites(n, c, m);
}
