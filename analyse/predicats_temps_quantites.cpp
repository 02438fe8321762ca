// Shared predicates of numbers, dates, hours and stretches of time.
#include "analyse/predicats_temps_quantites.h"
#include "analyse/questions_mot_tete.h"

#include <cstdint>
#include <initializer_list>

#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_prepositions.h"
#include "mots/relais_analex.h"
#include "constantes/table_mots_fixes.h"

namespace {
// Accepts a null node or a node without a word and answers false, so the result of a dependant
// search can be passed straight in.
bool Est(const SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
// Tests the category of the word, which can differ from the category of the node given by
// DonneCategorie. The predicates below use both, and the two are not interchangeable.
bool Categ(const SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }
}  // namespace

// ---- Fixed words ---------------------------------------------------------------------------

bool ArbreEstMotHeureOuTrait1416(SArbre* n) { return Est(n, MotFixeHeure) || (n && n->ATrait(1416)); }
bool ArbreEstMotMidiOuMinuit(SArbre* n) { return Est(n, MotFixeMidi) || Est(n, MotFixeMinuit); }
bool SArbre::EstMotMinuteOuMinN14() { return Est(this, MotFixeMinute) || Est(this, MotFixeMinN14); }
bool SArbre::EstMotCourantOuDebutOuFinN() {
  return Est(this, MotFixeFinN) || Est(this, MotFixeDebut) || Est(this, MotFixeCourant);
}
bool SArbre::EstMotMilieuOuDebutOuFinN() {
  return Est(this, MotFixeFinN) || Est(this, MotFixeDebut) || Est(this, MotFixeMilieu);
}
bool SArbre::EstMotDernierAdjOuProchain() { return Est(this, MotFixeDernierAdj) || Est(this, MotFixeProchain); }
// «passer» counts only while its node has category 208; the adjective «passé» is a separate fixed
// word and needs no such condition.
bool SArbre::EstDernierProchainOuPasse() {
  return Est(this, MotFixeDernierAdj) || Est(this, MotFixeProchain) || Est(this, MotFixePasseAdj) ||
         (Est(this, MotFixePasser) && DonneCategorie() == 208);
}
bool SArbre::EstMotAvantOuApres() { return Est(this, MotFixeAvantPrep1432) || Est(this, MotFixeApresPrep); }

// ---- Traits and categories -----------------------------------------------------------------

bool ArbreEstTrait1082(SArbre* n) { return n && n->ATrait(1082); }
bool ArbreEstTrait1166OuFraction(SArbre* n) { return n && (n->ATrait(1166) || Categ(n, 86)); }
bool ArbreEstCategNoeud488A492(SArbre* n) { return n && n->DonneCategorie() >= 488 && n->DonneCategorie() <= 492; }
// The number is compared for equality, while other predicates here test it as bits. A determiner
// whose value carries both bits, 3, matches neither 1 nor 2.
bool ArbreEstDeterminantTrait1064EtNombre(SArbre* n, int nombre) {
  return n && n->DonneCategorie() == 53 && n->ATrait(1064) && n->DonneNombreLex() == nombre;
}
bool SArbre::EstConditionEtInfoFlexion1862SaufDetermine() {
  return IntroducteurEstMot(MotFixeParPrep) && AInfoFlexion(1862) && !EstDetermine();
}

// A month noun with only the dependants of a date: on the left a determiner
// (122), a quantifier (215), a day of the month (128); on the right either an
// epithet «dernier», «prochain», «suivant», «précédent» (150) or numbers (45).
// A determiner is a number («12 mars»), or a singular definite or
// demonstrative article beside a quantifier or a day of the month.
bool SArbre::EstInfoFlexion1711AvecDependantsAdmis() {
  if (!AInfoFlexionSauf(1711)) return false;
  SArbre *d = nullptr, *e = nullptr;
  bool a45 = false, a215 = false, a128 = false;
  SArbre* n215 = nullptr;
  // One pass sorts the links by side and relation. Links 321 and 322 and links without a dependant
  // are skipped, and any relation not expected on its side refuses the node at once.
  for (int i = 0; i < nbLiens && liens; ++i) {
    const LienArbre& l = liens[i];
    if (l.relation == 321 || l.relation == 322 || !l.dependant) continue;
    if (l.indicateurs & kLienAGauche) {
      // If several 122 links exist, the last one is kept.
      if (l.relation == 122)
        d = l.dependant;
      else if (l.relation == 215)
        a215 = true, n215 = l.dependant;
      else if (l.relation == 128)
        a128 = true;
      else
        return false;
    } else if (l.indicateurs & kLienADroite) {
      if (l.relation == 150)
        e = l.dependant;
      else if (l.relation == 45)
        a45 = true;
      else
        return false;
    }
  }
  // An epithet and a number on the right exclude each other: «mars dernier» can go on, «mars
  // dernier 2020» cannot.
  if (e && (!(e->EstMotDernierAdjOuProchain() || Est(e, MotFixeSuivant) || Est(e, MotFixePrecedent)) || a45))
    return false;
  // Without a determiner a day at relation 128 is required; a quantifier 215 alone is not enough.
  if (!d) return a128;
  // The article must be singular unless the quantifier is a coordination. «le 12 mars» passes with
  // number 1, «les 12 et 13 mars» passes through the coordination, and «les 12 mars» falls to the
  // last test, where an article is refused.
  if (Categ(d, 53) && (a215 || a128) && (d->ATrait(1066) || d->ATrait(1068)) &&
      (d->DonneNombreLex() == 1 || (n215 && n215->EstCoordination())))
    return true;
  return Categ(d, 71) || Categ(d, 69);
}

// A day noun («lundi») with at most a singular definite or demonstrative
// article and, on the right, only epithets and 48; an epithet other than
// «prochain» and «prochain» after an article make it no simple date.
bool SArbre::EstInfoFlexion1664AvecDeterminantSimple() {
  // A left dependant 317 refuses the node before anything else is looked at.
  if (DonneDependantGauche(317) || !AInfoFlexion(1664)) return false;
  SArbre* d = DonneDependantGauche(122);
  if (d && ((!d->ATrait(1066) && !d->ATrait(1068)) || d->DonneNombreLex() != 1)) return false;
  SArbre* epithete = nullptr;
  for (int i = 0; i < nbLiens && liens; ++i) {
    const LienArbre& l = liens[i];
    if (!(l.indicateurs & kLienADroite) || !l.dependant || l.relation == 321 || l.relation == 322) continue;
    // The walk covers the right side only, so left dependants other than 317 and 122 have no
    // influence on the answer.
    if (l.relation != 150 && l.relation != 48) return false;
    if (l.relation == 150) epithete = l.dependant;
  }
  if (!epithete) return true;
  // Reached with an epithet: «lundi prochain» is accepted, «le lundi prochain» and «lundi dernier»
  // are not.
  return !d && Est(epithete, MotFixeProchain);
}

// A number (or a word of trait 1082) whose only dependant is a singular
// definite article: «le 12».
bool SArbre::EstNombreAvecDeterminantSingulier() {
  if (!Categ(this, 69) && !Categ(this, 71) && !ATrait(1082)) return false;
  SArbre* d = nullptr;
  for (int i = 0; i < nbLiens && liens; ++i) {
    const LienArbre& l = liens[i];
    if (!l.dependant || l.relation == 321 || l.relation == 322) continue;
    // A second 122 is refused like any foreign relation, so exactly one dependant can remain. It
    // must have trait 1066; trait 1068, admitted for day nouns above, is not enough here.
    if (l.relation != 122 || d) return false;
    d = l.dependant;
  }
  return d && d->ATrait(1066) && d->DonneNombreLex() == 1;
}

// ---- Numbers -------------------------------------------------------------------------------

bool EstCardinalDifferentDeUn(SArbre* n) { return EstCardinalSansUn(n) && DonneValeurNumerale(n) != 1; }
// The value alone decides, whatever the category of the word, and both ends count: 1 and 31 pass,
// 0 and 32 do not. «1er» has its own branch, which holds only when the node is a coordination. A
// null node gives false, so callers need not test their dependant.
bool ArbreEstJourDuMois(SArbre* n) {
  if (!n) return false;
  const std::int64_t v = DonneValeurNumerale(n);
  return (v >= 1 && v <= 31) || (Est(n, MotFixe1er) && n->EstCoordination());
}
// Same range as ArbreEstJourDuMois, but the word must be of category 69 or 71 and there is no
// exception for «1er».
bool ArbreEstNombreEntre1Et31(SArbre* n) {
  if (!(Categ(n, 69) || Categ(n, 71))) return false;
  const std::int64_t v = DonneValeurNumerale(n);
  return v >= 1 && v <= 31;
}
// A compound numeral is ordinal if its last part is, so the search goes down the right dependants
// 16 until an ordinal is found or the chain ends. The comparison with `n` stops a node linked to
// itself from recursing without end.
bool EstNumeralOrdinal(SArbre* n) {
  if (!n) return false;
  if (n->DonneCategorie() == 75 || Categ(n, 73) || Categ(n, 74) || Categ(n, 75)) return true;
  SArbre* suite = n->DonneDependantDroite(16);
  return suite && suite != n && EstNumeralOrdinal(suite);
}
bool SArbre::EstCategNumeralOrdinal75OuNom76OuNumeralCardinal() {
  return Categ(this, 75) || Categ(this, 76) || Categ(this, 71);
}
// `mot` can be dereferenced because Categ has already returned true, which requires a word.
bool SArbre::EstNombreSansTrait() { return (Categ(this, 69) || Categ(this, 73)) && !mot->ATraitLexical28(); }

bool SArbre::EstGroupeCateg582OuMotPlusieursDetOuMotQuelqueDet() {
  return Est(this, MotFixeQuelqueDet) || Est(this, MotFixePlusieursDet) ||
         EstCategorieDansGroupe(DonneCategorie(), 582);
}
bool SArbre::EstQuantifiantPluriel() {
  return EstGroupeCateg582OuMotPlusieursDetOuMotQuelqueDet() || ArbreEstDeterminantTrait1064EtNombre(this, 1);
}

// ---- Hours, dates and stretches --------------------------------------------------------------

bool SArbre::EstHeureApresDeterminantSingulier(SArbre* a) {
  // The determiner is given by the caller and is not searched among the dependants of the hour; a
  // null one gives false.
  return ArbreEstMotHeureOuTrait1416(this) && a &&
         (EstCategorieDansGroupe(a->DonneCategorie(), 582) || ArbreEstDeterminantTrait1064Singulier(a));
}

bool SArbre::EstCourantAvecJourDuMois() {
  if (!Est(this, MotFixeCourant)) return false;
  SArbre* d = DonneDependantGauche(122);
  SArbre* q = DonneDependantGauche(215);
  // The article and the day are both required, and the article must have gender bit 1 and trait
  // 1066 or 1068.
  if (!d || !q || !(d->DonneGenreLex() & 1) || !(d->ATrait(1066) || d->ATrait(1068))) return false;
  // The number expected of the article depends on the day: bit 1 for a single day as in «le 12
  // courant», bit 2 when the days are coordinated as in «les 12 et 13 courant».
  if (!(d->DonneNombreLex() & (q->EstCoordination() ? 2 : 1)) || !ArbreEstNombreEntre1Et31(q)) return false;
  return DependantsGaucheTousParmiCodes(true, {215, 122, 249, 245});
}

bool SArbre::EstQuantiteAvecTemps(SArbre* quantite, SArbre* autre) {
  if (!quantite) return false;
  // There are two families of quantity. A determiner 1064 of number 1 or a number other than one
  // suits any node; a determiner 1064 of number 2, category 525, «plusieurs» and «quelque» are
  // refused when this node is «an». That is the sole use made of this node.
  if (!(ArbreEstDeterminantTrait1064EtNombre(quantite, 1) || EstNombreDifferentDeUn(quantite)) &&
      !((ArbreEstDeterminantTrait1064EtNombre(quantite, 2) || quantite->DonneCategorie() == 525 ||
         Est(quantite, MotFixePlusieursDet) || Est(quantite, MotFixeQuelqueDet)) &&
        !Est(this, MotFixeAn)))
    return false;
  // `autre` must be the noun «temps» standing alone, with no dependant outside relation 249.
  return autre && autre->DonneCategorie() == 404 && Est(autre, MotFixeTemps) &&
         autre->DependantsTousParmiCodes(false, {249});
}

bool SArbre::EstBonBoutDeTemps() {
  if (!Est(this, MotFixeBout) && !Est(this, MotFixePeriode)) return false;
  if (!ArbreEstDeterminantTrait1064EtNombre(DonneDependantGauche(122), 1)) return false;
  // These are all the relations the node may have. The count 5 passed below must follow the size
  // of this array.
  static constexpr std::uint16_t kCodes[] = {151, 122, 92, 261, 283};
  SArbre* epithete = nullptr;
  // Allowed relations are not sufficient: the call must also have filled `epithete`, otherwise the
  // node is refused.
  if (!DependantsTousParmi(true, &epithete, nullptr, true, 5, kCodes) || !epithete) return false;
  SArbre* c = DonneDependantDroite(92);
  if (!c) return false;
  // The complement is either the noun «temps» without further dependants or a node of category 406
  // marked 1862.
  if (c->DonneCategorie() == 404 && Est(c, MotFixeTemps) && c->DependantsTousParmiCodes(false, {249})) return true;
  return c->DonneCategorie() == 406 && c->AInfoFlexion(1862);
}

// This node is the head and `o` the candidate complement. «fois» and cardinals are refused first,
// whatever the head. A head that expresses a quantity (trait 1195, trait 1166 or category 86) is
// stricter about the rest.
bool SArbre::AdmetComplementDeNom(SArbre* o) {
  if (!o || Est(o, MotFixeFois) || EstNombreCardinal(o)) return false;
  const bool quantite = ATrait(1195) || ArbreEstTrait1166OuFraction(this);
  const std::uint16_t c = o->DonneCategorie();
  // A noun marked 1862 suits any head. One marked 1511 must end with its own word and is refused
  // after a quantity.
  if (c == 404) return o->AInfoFlexion(1862) || (o->FinitAvecSonMot(false) && o->AInfoFlexion(1511) && !quantite);
  // Category 249 passes after any head, while group 635 needs the mark 1862 once the head is a
  // quantity.
  if (c == 249 || (EstCategorieDansGroupe(c, 635) && (!quantite || o->AInfoFlexion(1862)))) return true;
  return c == 403 && Est(o, MotFixeTrop) && o->DependantsTousParmiCodes(false, {249});
}

// The second way is purely a matter of position: a node ending at 5 passes if `autre` starts at 5
// or later, even when it is not a participle.
bool SArbre::EstParticipeSansAuxiliaireOuAvant(SArbre* autre) {
  return EstParticipeSansAuxiliaire() || (autre && autre->DonneDebut() >= DonneFin());
}

// ---- Context tests ---------------------------------------------------------------------------

namespace {
// A coordination whose coordinator (relation 3) is a comma ending at `debut`
// (left) or starting at `fin` (right).
bool CoordinationBorneeParVirgule(SArbre* n, bool gauche, int borne) {
  // `n` must not be null. The comma is compared by position, so a coordination that has one
  // elsewhere does not count as bounded on this side.
  if (!n->EstCoordination()) return false;
  SArbre* c = n->DonneDependant(3);
  if (!c || !c->mot || !c->mot->EstCategorie(184)) return false;
  return gauche ? c->mot->DonneFin() == borne : c->mot->DonneDebut() == borne;
}

bool EstIsole(ContexteAnalyse* contexte, SArbre* donne, SArbre* n) {
  // A comma can be found in two ways: as the neighbour of `n`, or as the coordinator of `donne`.
  // The two nodes differ when the caller replaced the given node by its carrier, and the
  // coordination must be read on the given one.
  const bool gauche = n->NoyauGaucheEstVirgule() || CoordinationBorneeParVirgule(donne, true, n->DonneDebut());
  const bool droite = n->NoyauDroitEstVirgule() || CoordinationBorneeParVirgule(donne, false, n->DonneFin());
  const bool debut = CommenceLaPhrase(n);
  const bool fin = n->TermineLaPhrase(contexte);
  // A comma on the right must be matched by a comma on the left or the start of the sentence;
  // without it, a left comma and the end of the sentence are needed. A node that fills the whole
  // sentence with no comma is therefore not isolated.
  return droite ? (debut || gauche) : (gauche && fin);
}
}  // namespace

bool ContexteAnalyse::EstIsoleParPonctuation(SArbre* n) {
  if (!n) return false;
  // The surroundings are judged on the carrier node when there is one. EstIsoleParPonctuationNoeud
  // stays on the given node, so the two can answer differently.
  SArbre* porteur = n->DonneNoeudPorteur();
  return EstIsole(this, n, porteur ? porteur : n);
}

bool ContexteAnalyse::EstIsoleParPonctuationNoeud(SArbre* n) { return n && EstIsole(this, n, n); }

bool ContexteAnalyse::EstNombreAvecDeterminantPluriel(SArbre* n, bool sans257Refuse, bool sansListe) {
  // Refuses «un» and any other cardinal worth 1 before a determiner is looked for.
  if (!EstCardinalDifferentDeUn(n)) return false;
  if (SArbre* d = n->DonneDependantGauche(122)) {
    if (!d->ATrait(1066) || d->DonneNombreLex() != 2) return false;
    if (n->DonneDependantGauche(257)) {
      // This changes the analysis, not just the answer: a value above 10 multiplies the weight, so
      // 12 does and 10 does not. It happens before the final test on dependants, and so remains
      // even if the method then returns false.
      if (DonneValeurNumerale(n) > 10) MultipliePoids(32);
    } else if (sans257Refuse || n->DonneDependantGauche(264) || n->TrouveMotPrecedent(EstCategDeterminantIndefini)) {
      return false;
    }
  } else if (!n->DonneDependantGauche(316)) {
    // A number without a determiner is accepted only with a left dependant 316.
    return false;
  }
  // `sansListe` drops the last condition, that each left dependant be 122, 316 or 257.
  return sansListe || n->DependantsTousParmiCodes(true, {122, 316, 257});
}

bool ContexteAnalyse::AnalyseGroupeQuantifieOption(SArbre* n, bool option) {
  return AnalyseGroupeQuantifieSimple(this, n, option, false);
}

// ---- Time and degree adverbials -----------------------------------------------------------

bool ContexteAnalyse::EvalueAdverbeDeTemps(SArbre* n, SArbre* autre) {
  // The cases are tried in order, and some settle the answer by themselves: a node of category 436
  // does not go on to the later ones. The method can also block a trait, so it is not a pure test.
  if (!n || !n->mot) return false;
  const RelaisAnalex* a = n->mot->DonneAnalex();
  // «en moyenne»: at the start, after a comma or after a word of group 585.
  if (n->DonneCategorie() == 436) {
    SArbre* en = nullptr;
    if (!n->mot->EstMotFixe(1117) || !n->DonneDependantGaucheExclusif(244, &en, false) || !en ||
        !Est(en, 1445) || !n->FinitAvecSonMot(false))
      return false;
    // The start of the sentence is tested before the relay, because it needs no neighbouring word
    // and holds even when `a` is null.
    if (CommenceLaPhrase(n)) return true;
    if (!a) return false;
    if (a->TrouveMotFinissantAPosition(n->DonneDebut(), EstCategVirgule, false, true)) return true;
    return a->TrouveMotFinissantAPosition(
               n->DonneDebut(), [](Mot* m) { return EstCategorieDansGroupe(m->DonneCategorie(), 585); }, false,
               true) != nullptr;
  }
  // Degree adverbs and the proportional pair «plus … moins».
  bool degre = n->DonneCategorie() == 330;
  // The cast to Coordonnant depends on the EstCoordination test made just before it.
  if (!degre && n->EstCoordination() && n->EstCoordinationGenre8()) {
    auto* c = static_cast<Coordonnant*>(n);
    if (c->NbMembres == 2) {
      SArbre* premier = c->DonnePremierMembreSimple();
      SArbre* dernier = c->DonneDernierMembreSimple();
      // The node's word is that of the current member, so the index tells which half of the pair
      // is still to be checked. At index 0 the word is 262 and the last member must be 382; at
      // index 1 the word is 382 and the first must be 262. The reverse order is refused.
      if (c->IndiceMembreCourant == 0)
        degre = n->mot->EstMotFixe(262) && Est(dernier, 382);
      else if (c->IndiceMembreCourant == 1)
        degre = n->mot->EstMotFixe(382) && Est(premier, 262);
    }
  }
  if (degre) {
    // Trait 17 is blocked for words of category 36 only. The answer is true either way.
    if (n->mot->EstCategorie(36)) BloqueTrait(17);
    return true;
  }
  // An adverb of quantity right before a number or a noun group («environ dix»).
  if (n->ATrait(1016) && n->EstSansDependantPropre(false)) {
    // Being just before `autre` is enough, except for word 419, which also needs a preposition
    // reading before it. Failing that is not final, since the test on `autre` below can still
    // accept the node.
    if (n->EstImmediatementAvant(autre, false) &&
        !(n->mot->EstMotFixe(419) && !n->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5)))
      return true;
    return autre && (EstNombreCardinal(autre) || autre->DonneCategorie() == 510);
  }
  // «pas même» after a simple preposition.
  if (!n->mot->EstMotFixe(271)) return false;
  // «même» must touch the word on its left, and the preposition is then sought before «même», not
  // before the node's own word.
  SArbre* meme = n->DonneDependantGauche(25);
  if (!Est(meme, 378) || meme->DonneFin() != n->mot->DonneDebut()) return false;
  return meme->TrouveMotPrecedent(EstPrepositionSimple) != nullptr;
}

// Category 744 is enough. A noun of category 45 marked 1703 must also be counted, by a determiner
// that is a cardinal other than «un» or has lexical trait 24, or by a dependant 215 or 288. An
// unsuitable determiner does not refuse it, as the last two are still tried.
bool SArbre::EstNomDeMesure() {
  if (!mot) return false;
  if (mot->EstCategorie(744)) return true;
  if (!mot->EstCategorie(45) || !AInfoFlexion(1703)) return false;
  if (SArbre* d = DonneDependantGauche(122); d && (EstCardinalSansUn(d) || (d->mot && d->mot->ATraitLexical24())))
    return true;
  return DonneDependantGauche(215) || DonneDependantGauche(288);
}

// ---- Dates, seasons, moments of the day, years after a rights notice ----

namespace {
// One match in the list is enough. A null node or a node without a word gives false, which lets
// the callers below pass dependants untested.
bool EstMotFixeDe(SArbre* n, std::initializer_list<NoMotFixe> fixes) {
  if (!n || !n->mot) return false;
  for (NoMotFixe f : fixes)
    if (n->mot->EstMotFixe(f)) return true;
  return false;
}
bool EstSymboleDeDroits(Mot* m) { return m->EstCategorie(192) || m->EstMotFixe(854); }
}  // namespace

bool SArbre::EstInfoFlexion1711EtDependantGauche128EtAutres() {
  return AInfoFlexionSauf(1711) && (ArbreEstJourDuMois(DonneDependantGauche(215)) || DonneDependantGauche(128));
}

bool SArbre::EstDateRelativeApres(SArbre* autre) {
  if (DonneCategorie() != 349 || !autre) return false;
  // Word 1751 counts only on a node of category 208, the others on any node.
  if (!EstMotFixeDe(autre, {66, 196, 173}) && !(EstMotFixeDe(autre, {1751}) && autre->DonneCategorie() == 208))
    return false;
  // The number is tested as a bit, so a form that is both singular and plural passes. A right
  // dependant 141 and one of the three time marks are required as well.
  return (DonneNombreLex() & 1) && DonneDependantDroite(141) &&
         (AInfoFlexionSauf(1711) || AInfoFlexion(1664) || AInfoFlexion(1828));
}

// The two conditions bear on different nodes: word 1261 is sought at relation 295 of `autre`, the
// quantifier 215 on this node.
bool SArbre::EstDependantDroite295EtMotSaisonEtDependantGauche215(SArbre* autre) {
  return autre && EstMotFixeDe(autre->DonneDependantDroite(295), {1261}) && DonneDependantGauche(215);
}

bool SArbre::EstCoordinationDeMomentsDuJour(SArbre** dernier) {
  if (DonneCategorie() != 387 || !EstCoordinationGenre4()) return false;
  // The cast rests on the category and coordination tests above and must stay after them.
  auto* k = static_cast<Coordonnant*>(this);
  if (k->NbMembres != 2) return false;
  SArbre* d = k->DonneDernierMembreSimple();
  // The last member is handed over before the words are compared. After a false answer `*dernier`
  // may thus be set, or left untouched if an earlier test failed, so the caller should read it
  // only on true.
  if (dernier) *dernier = d;
  return EstMotFixeDe(this, {1016, 1134, 1072, 1283}) && EstMotFixeDe(d, {1016, 1134, 1072, 1283});
}

bool SArbre::EstAnneeApresSymboleDeDroits() {
  // Exactly four characters are required: «1998» goes on, «98» does not.
  if (!ACategorieDeMot(this, 69) || mot->DonneChaine().Longueur() != 4) return false;
  // The symbol may already be attached at relation 300, or merely stand just before the node in
  // the text. The second search also accepts word 854, the first category 192 only.
  if (ACategorieDeMot(DonneDependant(300), 192)) return true;
  const RelaisAnalex* a = mot->DonneAnalex();
  return a && a->TrouveMotFinissantAPosition(DonneDebut(), EstSymboleDeDroits, false, true);
}

bool SArbre::EstInfoFlexion1664OuInfoFlexion1711OuInfoFlexion1828EtComparaison(SArbre* autre) {
  if (!autre || !mot || !autre->mot) return false;
  // Each mark is compared with the same mark on the other node, so a month facing a day gives no
  // match. Equal head words are refused afterwards.
  const bool memesInfos = (AInfoFlexionSauf(1711) && autre->AInfoFlexionSauf(1711)) ||
                          (AInfoFlexion(1664) && autre->AInfoFlexion(1664)) ||
                          (AInfoFlexion(1828) && autre->AInfoFlexion(1828));
  return memesInfos && DonneNoMotTete() != autre->DonneNoMotTete();
}

bool SArbre::EstMotAnOuAnnee() { return EstMotFixeDe(this, {744, 748}); }

bool SArbre::EstTrenteCinqHeures() {
  SArbre* det = DonneDependantGauche(122);
  SArbre* q = DonneDependantGauche(215);
  // The value must be exactly 35, in a dependant 215, and the article must be plural with trait
  // 1066. Another count of hours is refused.
  return EstMotFixeDe(this, {995}) && det && det->ATrait(1066) && det->DonneNombreLex() == 2 && q &&
         EstNombreDifferentDeUn(q) && DonneValeurNumerale(q) == 35;
}

bool SArbre::EstComplementDeQuantiteAdmis(std::uint16_t classe) {
  const std::uint16_t c = DonneCategorie();
  if (c != 404) {
    // Classes 2291 and 3706 admit nouns (404) only. For the other classes, 402 passes on, and 406
    // does so with word 1516 or as an undetermined word of category 45.
    if (classe == 2291 || classe == 3706) return false;
    const bool continue406 = c == 406 && (EstMotFixeDe(this, {1516}) || (ACategorieDeMot(this, 45) && !EstDetermine()));
    if (c != 402 && !continue406) return false;
  }
  // A left dependant other than 249 accepts the node at once, before the time marks are read.
  // Moved after them, this test would no longer save a month or a day that has a determiner.
  for (int i = 0; i < nbLiens; ++i)
    if ((liens[i].indicateurs & kLienAGauche) && liens[i].relation != 249) return true;
  if (AInfoFlexion(1664) || AInfoFlexionSauf(1711) || AInfoFlexion(1828)) return false;
  if (!EstMotCourantOuDebutOuFinN()) return true;
  SArbre* annee = DonneDependantDroite(45);
  if (!annee || !annee->mot) return true;
  const int l = annee->mot->DonneChaine().Longueur();
  // «début», «fin» and «courant» are refused when followed by a number of two or four characters,
  // as in «début 1998»; «début 250» is accepted.
  return !(annee->mot->EstCategorie(69) && (l == 4 || l == 2));
}

bool EstCoursComplementDePrendre(Maman* m) {
  // The chain is tested from the link upwards: word 865 must depend by relation 81 on word 1774. A
  // link without a parent gives false.
  return m && EstMotFixeDe(m->noeud, {865}) && m->relation == 81 && m->mere && EstMotFixeDe(m->mere->noeud, {1774});
}

bool SArbre::EstCategNom45EtTrait1421EtExpressionDeQuantite() {
  // Both variables exist to receive the results of EstExpressionDeQuantite and are dropped; the
  // answer of the call alone matters.
  SArbre* complement = nullptr;
  bool sansComplement = false;
  return mot && mot->EstCategorie(45) && ATrait(1421) &&
         EstExpressionDeQuantite(&complement, &sansComplement, false, true);
}

// ---- Quantified subjects ----

namespace {
// The node's word is the fixed word `n` or a number (category 69) of value `valeur`.
bool EstNombreValant(const SArbre& n, NoMotFixe fixe, std::int64_t valeur) {
  // The number may be written out or in figures: for 2, the fixed word passes as such, and a word
  // of category 69 passes by its value.
  const Mot* m = n.DonneMot();
  return m && (m->EstMotFixe(fixe) || (m->DonneCategorie() == 69 && m->DonneValeurNumerique() == valeur));
}
}  // namespace

bool SArbre::EstPlusDUn() {
  if (!EstNombreValant(*this, MotFixeUnNumCard, 1)) return false;
  // The comparative is expected on the left of the number at relation 255, the same place where
  // EstMoinsDeDeux looks.
  const SArbre* plus = DonneDependantGauche(255);
  return plus && plus->DonneMot() && plus->DonneMot()->EstMotFixe(MotFixePlusAdvCompar);
}

bool SArbre::EstMoinsDeDeux() {
  if (!EstNombreValant(*this, MotFixeDeux, 2)) return false;
  const SArbre* moins = DonneDependantGauche(255);
  const Mot* m = moins ? moins->DonneMot() : nullptr;
  // Two fixed words are accepted for «moins», the adverb and the determiner, whereas EstPlusDUn
  // knows one for «plus».
  return m && (m->EstMotFixe(MotFixeMoinsAdvCompar) || m->EstMotFixe(MotFixeMoinsDet));
}

bool SArbre::EstExpressionGlobale(bool) { return DonneCategorie() == 725; }

bool SArbre::EstTournureEnEsperant() {
  const Mot* m = DonneMot();
  // The mode is compared for equality, so a reading of «espérer» that carries another mode besides
  // 32 is refused.
  if (!m || !m->EstMotFixe(MotFixeEsperer) || m->DonneModes() != 32) return false;
  const SArbre* en = DonneIntroducteur();
  if (!en || !en->DonneMot() || !en->DonneMot()->EstMotFixe(MotFixeEnPrep)) return false;
  const SArbre* objet = DonneDependantDroite(81);
  // The object at relation 81 is required. It passes by its node category 468, or else by a word
  // whose modes are exactly 16.
  return objet && (objet->DonneCategorie() == 468 || (objet->DonneMot() && objet->DonneMot()->DonneModes() == 16));
}
