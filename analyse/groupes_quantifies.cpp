// The quantified-group analysis and its node tests.
#include "analyse/groupes_quantifies.h"

#include <cstdint>
#include <initializer_list>

#include "analex/analex.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_temps_quantites.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_que.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"

namespace {

using Codes = std::initializer_list<std::uint16_t>;

// This helper and those down to Nombre accept a null node and answer null, false or 0, so a lookup
// can be chained on an absent part, as in Gauche(c92_, 122), without testing each link first.
SArbre* Gauche(SArbre* n, std::uint16_t r) { return n ? n->DonneDependantGauche(r) : nullptr; }
SArbre* Droite(SArbre* n, std::uint16_t r) { return n ? n->DonneDependantDroite(r) : nullptr; }
bool Trait(SArbre* n, std::int32_t t) { return n && n->ATrait(t); }
bool InfoEtoile(SArbre* n, std::uint16_t i) { return n && n->AInfoFlexionSauf(i); }
bool Est(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
// Categ questions the word carried by the node, while Noeud below compares the category of the
// node itself. The two can differ for the same node, so one cannot replace the other.
bool Categ(SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }
bool Noeud(SArbre* n, std::uint16_t c) { return n && n->DonneCategorie() == c; }
bool Groupe(SArbre* n, std::uint16_t g) { return n && EstCategorieDansGroupe(n->DonneCategorie(), g); }
// An absent node gives 0, which also differs from 1. A test such as Nombre(dk) != 1 therefore has
// to check dk first, as Fractions does.
std::uint8_t Nombre(SArbre* n) { return n ? n->DonneNombreLex() : 0; }

// All dependants (both sides, right, left) among the codes; `trouve` gets the
// dependant of the first code. `saut` skips 321 and 322 (the lists written
// with a plus sign).
bool Tous(SArbre* n, Codes codes, SArbre** trouve = nullptr, bool saut = true) {
  // Needs a non-null node. A true answer does not prove that the dependant of the first code
  // exists, since that code is merely allowed. Callers that require it also test the pointer they
  // passed in `trouve`, and the order of the codes matters because of that first place.
  return n->DependantsTousParmi(true, trouve, nullptr, saut, static_cast<int>(codes.size()), codes.begin());
}
bool TousDroite(SArbre* n, Codes codes, SArbre** trouve = nullptr, bool saut = true) {
  return n->DependantsDroiteTousParmi(true, trouve, nullptr, saut, static_cast<int>(codes.size()), codes.begin());
}
bool TousGauche(SArbre* n, Codes codes, SArbre** trouve = nullptr, bool saut = true) {
  return n->DependantsGaucheTousParmi(true, trouve, nullptr, saut, static_cast<int>(codes.size()), codes.begin());
}

// Callback handed to ChercheDansDependantsDroiteAvecRelation in TempsAvecDeterminant: r is the
// relation by which node n was reached, so both the link and the node have to match.
bool EstRelation50Adjectif2528(SArbre* n, std::uint16_t r) {
  return r == 50 && n->DonneCategorie() == 51 && n->ATrait(2528);
}

// One call of the analysis: the node, its parts and the caller's flags.
class Analyse {
 public:
  // Reads n->mot at once, so n must not be null. The flags are kept as pointers to the caller's
  // variables and nothing is written to them before Lance.
  Analyse(ContexteAnalyse* c, SArbre* n, bool apresTete, bool pondere, bool* d1, bool* d2, bool* d3, bool* d4, bool* d5)
      : c_(c),
        n_(n),
        w_(n->mot),
        apresTete_(apresTete),
        pondere_(pondere),
        d1_(d1),
        d2_(d2),
        d3_(d3),
        d4_(d4),
        d5_(d5) {}

  bool Lance();

 private:
  // Sets the flags named (1 to 5) and answers true.
  bool Resultat(Codes drapeaux) {
    // Any number other than 1 to 4 selects the fifth flag. Flags are raised here and never
    // lowered, so those raised by an earlier step remain: Resultat({2, 5}) after a step that
    // raised 1 leaves 1, 2 and 5 set.
    for (std::uint16_t d : drapeaux) *(d == 1 ? d1_ : d == 2 ? d2_ : d == 3 ? d3_ : d == 4 ? d4_ : d5_) = true;
    return true;
  }
  // Does nothing without a context. The factor is narrowed to eight bits, so it has to stay at 255
  // or below; the test of pondere_ is left to the callers.
  void Pondere(unsigned facteur) {
    if (c_) c_->MultipliePoids(static_cast<std::uint8_t>(facteur));
  }
  bool Mot(NoMotFixe f) const { return w_->EstMotFixe(f); }
  // Reads two parts that Lance looks up, so it has a meaning only once a_ and r261_ are filled in.
  bool Libre() const { return !r261_ && !a_; }
  // The two tests are not nested. The first tolerates a 92 complement that the noun admits; the
  // second refuses every 92 but tolerates a suitable 271 dependant.
  bool Admis() const { return n_->ADependantsDroiteAdmis() || n_->ADependantsDroiteSansComplement(); }
  bool Nombre1082(SArbre* x) const { return EstNombreDifferentDeUn(x) || ArbreEstTrait1082(x); }

  bool AvecDeterminant();
  // Contract shared with Fractions and Demonstratifs: a true return means the case is settled and
  // *resultat holds the answer, while false means that the next step must be tried. False is
  // therefore not a refusal of the group.
  bool TempsAvecDeterminant(bool* resultat);
  bool Fractions(bool* resultat);
  bool Demonstratifs(bool* resultat);
  bool DernieresFormes();
  bool SansDeterminant();

  // May be null: each use is guarded, either here or in Pondere, or passes the pointer on to a
  // function that receives it as it is.
  ContexteAnalyse* c_;
  SArbre* n_;
  ::Mot* w_;
  bool apresTete_, pondere_;
  bool *d1_, *d2_, *d3_, *d4_, *d5_;
  // The parts of the group.
  SArbre *d_ = nullptr, *a_ = nullptr, *c92_ = nullptr, *e1_ = nullptr, *e2_ = nullptr, *r261_ = nullptr,
         *r271_ = nullptr, *m_ = nullptr, *dc_ = nullptr, *r223_ = nullptr, *k_ = nullptr, *dk_ = nullptr;
  // j_ is set by Lance before the two branches part. The other four are set at the start of
  // AvecDeterminant, so SansDeterminant must not rely on them.
  bool j_ = false, k1711_ = false, h1_ = false, h2_ = false, h3_ = false;
  // Compared with 1 and 2, but also tested by bits in Demonstratifs. A value of 3 fails both
  // equalities and passes both bit tests.
  std::uint8_t nd_ = 0;
};

// Clears flags 3 to 5 at once, but 1 and 2 only after the early refusals. A refusal before that
// point leaves flags 1 and 2 as the caller had them. The parts of the group are looked up along
// the way, since later refusals need the earlier parts.
bool Analyse::Lance() {
  *d3_ = *d4_ = *d5_ = false;
  d_ = Gauche(n_, 122);
  const std::uint16_t cat = n_->DonneCategorie();
  // These nodes are accepted at once with flag 2 alone, before any look at their other dependants.
  // A word of category 91 qualifies only with a 122 dependant.
  if (cat == 385 || cat == 343 || (w_->EstCategorie(91) && d_)) {
    *d1_ = false;
    *d2_ = true;
    return true;
  }
  // Without a 122 dependant, a node of category 45 is refused unless one of the listed exceptions
  // holds. A node of any other category passes this test and goes on to the ones below.
  if (!d_ && !(n_->ATrait(1127) || cat != 45 || n_->EstMotCourantOuDebutOuFinN() || n_->ATrait(1176) ||
               Mot(MotFixeApresMidi) || Mot(MotFixeAvantMidi)))
    return false;
  // Bit 1 of the gender is the one that AvecDeterminant pairs with the masculine determiners. A
  // determiner of gender 2 fails here, one of gender 3 still passes.
  if (d_ && Nombre1082(n_) && !(d_->DonneGenreLex() & 1)) return false;
  a_ = Droite(n_, 43);
  r271_ = Droite(n_, 271);
  if (a_) {
    // A 43 dependant is accepted for what it is (noon or midnight, a word of category 90, a
    // determined hour), or because the determiner is numeral and the dependant has trait 1114.
    // Failing both, the group is refused.
    if (!(ArbreEstMotMidiOuMinuit(a_) || Categ(a_, 90) || (ArbreEstMotHeureOuTrait1416(a_) && a_->EstDetermine())) &&
        (!d_ || !(d_->EstCategNumeralOrdinal75OuNom76OuNumeralCardinal() || d_->EstNombreSansTrait()) ||
         !a_->ATrait(1114)))
      return false;
    // Even an acceptable 43 dependant cannot stand beside a 271 one.
    if (r271_) return false;
  }
  if (cat == 428 && !(d_ && EstNombreDifferentDeUn(d_) && !ArbreEstMotHeureOuTrait1416(n_))) return false;
  e2_ = Droite(n_, 150);
  // The context goes along with the call, so an epithet accepted through trait 4386 changes the
  // weight here, even if a later step refuses the group.
  if (e2_ && !AccepteEpitheteDuGroupe(c_, n_, e2_)) return false;
  if (r271_ && !d_ && ArbreEstCategNoeud488A492(r271_)) return false;
  *d1_ = *d2_ = false;
  c92_ = Droite(n_, 92);
  // Comes before the branches part, so the factor applies with either outcome. A 92 complement
  // whose own right dependants are admitted prevents it.
  if (pondere_ && c_ && c_->EstNombreAvecDeterminantPluriel(n_, true, true) &&
      (!c92_ || !c92_->ADependantsDroiteAdmis()))
    Pondere(38);
  // Both branches call Libre or read r261_ directly, so this lookup has to precede them.
  r261_ = Droite(n_, 261);
  e1_ = Gauche(n_, 151);
  j_ = n_->EstInfoFlexion1711AvecJourDuMois();
  if (!d_) return SansDeterminant();
  return AvecDeterminant();
}

// A cascade in which the first matching form decides the answer and the flags. Many forms overlap
// and raise different flags, so moving a step can change the result for a group that both steps
// accept. The steps run from narrow forms to general ones, then hand over to Fractions,
// Demonstratifs and DernieresFormes.
bool Analyse::AvecDeterminant() {
  if (Gauche(n_, 215) && ArbreEstDeterminantTrait1064EtNombre(d_, 2)) return false;
  k1711_ = n_->EstInfoFlexion1711AvecPrecision();
  m_ = Gauche(d_, 132);
  // The three tests are close but distinct. h2_ covers infos 1711, 1664 and 1828 under their
  // conditions, h1_ adds trait 1176 to it, and h3_ is h1_ without the 1711 case.
  h1_ = n_->EstDateOuTrait1176();
  h2_ = n_->EstDateJourOuHeure();
  h3_ = n_->EstDate1664Ou1828OuTrait1176();
  dc_ = Gauche(c92_, 122);
  r223_ = Droite(n_, 223);
  nd_ = d_->DonneNombreLex();
  SArbre* d = d_;
  SArbre* n = n_;
  const bool d1066 = d->ATrait(1066), d1067 = d->ATrait(1067), d1068 = d->ATrait(1068);

  // MotFixeMinN14 counts as an hour word only when the search back from its determiner finds no
  // hour, so minutes that follow an hour are not taken as a separate group here. The left list is
  // strict: 321 and 322 are not skipped.
  if ((n->ATrait(1416) || (Mot(MotFixeMinN14) && !d->TrouveMotPrecedent(EstMotHeureOuTrait1416))) &&
      TousGauche(n, {122, 283}, nullptr, false) && EstNombreDifferentDeUn(d) && apresTete_ && !a_)
    return Resultat({1});
  // Has to come before the next test, which refuses many groups built on MotFixeBout that this one
  // would accept.
  if (n->EstBonBoutDeTemps()) return Resultat({1, 4});
  // What remains of MotFixeBout goes on only with MotFixeUnDet, whose value must be 1 when its
  // node has category 69, and with neither a 92 complement nor a following preposition of the
  // tested kind.
  if (Mot(MotFixeBout) && (!Est(d, MotFixeUnDet) || (Noeud(d, 69) && DonneValeurNumerale(d) != 1) || c92_ ||
                           n->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5)))
    return false;
  // Heuristic of ours: under «tout», a possessive dates the clause as the
  // article does («toute sa journée», «toute ma vie» beside «toute la journée»).
  const bool possessifSousTout = d->ATrait(1072) && Gauche(n, 257);
  // A 111 dependant helps only when j_ holds; otherwise the right side must be purely temporal and
  // without epithet.
  if ((d1066 || d1067 || possessifSousTout) && nd_ == 1 && (n->ATrait(542) || Nombre1082(n) || h2_) &&
      (n->ADependantsDroiteTemporelsSansEpithete() ||
       (j_ && (n->ADependantsDroiteTemporelsAdmis() || Droite(n, 111))))) {
    *d2_ = true;
    // Flag 5 distinguishes trait 1067 here; 1066 and the possessive raise flag 2 alone.
    if (d1067) *d5_ = true;
    return true;
  }
  // Heuristic of ours: so does such a time noun with the «de» complement of
  // the event it falls on, after its verb («Ils se sont rencontrés le jour de
  // Noël») or opening the sentence before its comma («Le jour de la rentrée,
  // les élèves…», «Le soir du concert, …»).
  if ((d1066 || d1067) && nd_ == 1 && (n->ATrait(546) || h1_) && c92_ && (Groupe(c92_, 635) || Noeud(c92_, 404)) &&
      TousDroite(n, {92, 321}) &&
      (apresTete_ || (CommenceLaPhrase(n) && (Droite(n, 321) || ArbreEstMotSuivantCategVirgule(n)))))
    return Resultat({2});
  if (n->EstCoordination() && (n->EstCoordinationGenre4() || n->EstCoordinationGenre8()) && n->ATrait(445) &&
      (d1066 || d1067 || d1068))
    return Resultat({2});
  // k1711_ is enough with either number. j_ needs number 2, so a j_ group of number 1 goes on to
  // the later steps.
  if ((d1066 || d1067 || d1068) && (k1711_ || (j_ && nd_ == 2))) return Resultat({2});
  if (d1066 && n->AInfoFlexion(1664) && TousDroite(n, {92, 111})) {
    SArbre* x = c92_ ? c92_ : Droite(n, 111);
    if (Categ(x, 90)) return Resultat({2});
  }
  if (d1066 &&
      (n->ATrait(543) || Nombre1082(n) || n->AInfoFlexion(1664) || (n->AInfoFlexion(1828) && !Droite(n, 45)))) {
    SArbre* q = nullptr;
    // If the first list matches, the second is not evaluated and q stays null, so only the 92
    // complement can then satisfy the next test. The 117 dependant gets its chance through the
    // second list.
    const bool liste = TousDroite(n, {48, 92, 261, 43, 29}) || (Nombre1082(n) && TousDroite(n, {117, 261, 43}, &q));
    if (liste && ((c92_ && n->EstComplementNominalLie(c92_, d)) || (q && n->EstComplementNominalLie(q, d))))
      return Resultat({2, 5});
  }
  bool resultat = false;
  // Called here with c92_ and dc_, because k_ and dk_ are not filled in yet.
  if (TempsAvecDeterminant(&resultat)) return resultat;

  if (n->AInfoFlexion(1664)) {
    SArbre* z = nullptr;
    // The 45 dependant must exist, be a day of the month and have no dependants outside code 16.
    if (Tous(n, {45, 122, 283, 261, 43}, &z) && z && z->DependantsTousParmiCodes(false, {16}) &&
        ArbreEstJourDuMois(z) && (d1066 || d1068) && nd_ == 1) {
      // The group is accepted in any position; its weight changes when the day is neither final
      // nor followed by a comma.
      if (pondere_ && !ArbreEstFinOuAvantVirgule(c_, z)) Pondere(89);
      *d2_ = true;
      if (d1068) *d5_ = true;
      return true;
    }
  }
  // With number 2 the four words named are excluded. An epithet before the noun is tolerated only
  // with number 2, and only if it is not one of the kinds treated by the next step.
  if (d1066 && (n->ATrait(546) || h1_) && r271_ && r271_->EstGroupe623OuPrecederSuivre() &&
      (nd_ == 1 || !(Mot(MotFixeLendemain) || Mot(MotFixeSurlendemain) || Mot(MotFixeVeille) || Mot(MotFixeTemps))) &&
      (!e1_ || (nd_ == 2 && !EstDernierOuAvantDernier(e1_) && !Categ(e1_, 75) && !Categ(e1_, 73))))
    return Resultat({2, 5});
  const bool temps = Mot(MotFixeTemps);
  // MotFixeTemps is held to stricter terms than other nouns: it needs number 2, and its epithet
  // must be MotFixeDernierAdj, MotFixePremier or a word of category 73. With MotFixeDernierAdj,
  // number 2 passes this part of the test and number 1 does not.
  if (d1066 && !(nd_ != 2 && temps) && (n->ATrait(540) || h1_) && e1_ &&
      ((EstDernierOuAvantDernier(e1_) && !(Est(e1_, MotFixeAvantDernier) && temps)) ||
       (Est(e1_, MotFixeProchain) && !temps) || (Categ(e1_, 75) && !(temps && !Est(e1_, MotFixePremier))) ||
       Categ(e1_, 73)) &&
      (n->ADependantsDroiteSansComplement() || (n->ADependantsDroiteAdmis() && !Mot(MotFixeFois) && !j_)))
    return Resultat({2});
  const bool dateOuSaison = n->ATrait(1176) || n->AInfoFlexion(1828) || n->ATrait(545) || j_;
  // MotFixeSession is excused from the lists of dependants, but not from dateOuSaison, which
  // applies to both alternatives. The next step follows the same pattern.
  if (d1066 && e2_ && e2_->EstDernierProchainOuPasse() &&
      (Mot(MotFixeSession) || (TousDroite(n, {150, 261, 43, 29}) && TousGauche(n, {122, 215, 283}))) && dateOuSaison)
    return Resultat({2, 5});
  if (d1066 && Noeud(r271_, 454) && Est(r271_, MotFixeVenir) && r271_->DependantsTousParmiCodes(true, {295}) &&
      (Mot(MotFixeSession) || Tous(n, {271, 122, 215, 283})) && dateOuSaison)
    return Resultat({2, 5});
  if (d1066) {
    // Scratch pointer reassigned inside the alternatives below. It has no dependable value once
    // `relatif` is computed.
    SArbre* x = nullptr;
    // Gathers the ways of placing a time before or after another: by an epithet, a 92 complement,
    // a 42 adverb or a 225 dependant. The marker alone decides nothing; the test that follows
    // still checks that the noun suits it.
    const bool relatif =
        (e2_ && (Est(e2_, MotFixeSuivant) || Est(e2_, MotFixePrecedent) || Est(e2_, MotFixeVenir))) ||
        (Noeud(c92_, 403) && c92_->EstMotAvantOuApresSansModifieur()) ||
        (Groupe(c92_, 636) && (x = Gauche(c92_, 244)) && x->EstMotAvantOuApres() && c92_->AInfoFlexionSauf(1511)) ||
        ((x = Droite(n, 42)) && x->EstMotAvantOuApresSansModifieur()) ||
        (Mot(MotFixePeriode) && Groupe(c92_, 635) && Noeud(x = Droite(c92_, 92), 403) &&
         x->EstMotAvantOuApresSansModifieur()) ||
        ((x = Droite(n, 225)) && (Est(x, MotFixePreceder) || Est(x, MotFixeSuivre)) && InfoEtoile(Droite(x, 81), 1511));
    if (relatif && (n->ATrait(547) || (Mot(MotFixePeriode) && Groupe(c92_, 635)) || h1_ ||
                    (n->AInfoFlexion(1664) && Droite(n, 110)) || (temps && Est(e2_, MotFixeVenir))))
      return Resultat({2, 5});
  }
  // The article must stand directly before the noun and the adjective must be in a fixed link with
  // it, so the mere presence of one of these adjectives is not enough.
  if (ArbreATrait1066EtNombre(d, 1) && n->AInfoFlexion(1664) && d->EstImmediatementAvant(n, false) &&
      (Est(e2_, MotFixeSaintAdj) || Est(e2_, MotFixeGras)) && n->EstLienFigeVers(e2_))
    return Resultat({2});
  // MotFixeMemeAdj before the noun is handled here, after the noun in the next step. The two
  // positions require different traits and different right dependants.
  if ((d1066 || d1068) && Est(e1_, MotFixeMemeAdj) && (h3_ || n->ATrait(541)) && n->ADependantsDroiteAdmis() &&
      (nd_ == 1 || !temps))
    return Resultat({2, 5});
  if (d1066 && Est(e2_, MotFixeMemeAdj) && (n->ATrait(544) || h2_)) {
    if (Tous(n, {150, 122, 283, 261, 43})) return Resultat({2, 5});
    SArbre* q2 = nullptr;
    // Wider list than the one just tried, allowing a 271 dependant or a complement. In exchange j_
    // is excluded, the 271 node must have one of three categories, and the complement must not
    // have info 1645.
    if (!j_ && TousGauche(n, {122, 283}) && TousDroite(n, {271, 48, 92, 150, 43, 29}, &q2) &&
        (!q2 || Noeud(q2, 453) || Noeud(q2, 488) || Noeud(q2, 490)) &&
        (!c92_ || ((Groupe(c92_, 635) || Noeud(c92_, 404)) && !c92_->AInfoFlexionSauf(1645))))
      return Resultat({2, 5});
  }
  // Heuristic of ours: a calendar unit with the plural definite article and an adjective for epithet
  // («les jours fériés», «les mois pairs») names the recurring times, as the names of days do
  // («les dimanches»); without it «Le magasin est fermé les jours fériés» read «jours» as an object.
  if (d1066 && nd_ == 2 && n->ATrait(533) && Categ(e2_, 51) && e2_->EstSansDependantPropre(false) &&
      TousGauche(n, {122, 283}) && n->ADependantsDroiteTemporelsAdmis() && Libre())
    return Resultat({2});
  SArbre* p48 = nullptr;
  // TousDroite also succeeds when there is no dependant at all, so the final test of p48 is what
  // makes the 48 complement compulsory.
  if (d1066 && Mot(MotFixeLendemain) && TousGauche(n, {122, 283}) && TousDroite(n, {48, 43, 29}, &p48) && p48)
    return Resultat({2, 5});
  if ((d1066 || d1067) && TousGauche(n, {122, 283}) && n->ADependantsDroiteTemporelsSansEpithete() &&
      (n->ATrait(549) || h2_)) {
    const std::uint8_t g = n->DonneGenreLex();
    // The group is accepted either way. The weight changes when an earlier indefinite determiner
    // agrees with one of the noun's gender bits; with gender 3, a match on either gender is
    // enough.
    if (pondere_ && n->DonneCategorie() == 510 && d1066 &&
        (((g & 1) && n->TrouveMotPrecedent(EstDeterminantIndefiniMasculin)) ||
         ((g & 2) && n->TrouveMotPrecedent(EstDeterminantIndefiniFeminin))))
      Pondere(64);
    return Resultat({2});
  }
  if (d1066 && Noeud(c92_, 404) && (n->ATrait(550) || h2_ || Nombre1082(n)) && Tous(n, {92, 122, 283, 261, 43}))
    return Resultat({2});
  if (d1066 && e2_ && e2_->EstSansDependantPropre(false) && n->ATrait(550) && Tous(n, {150, 122, 283, 261, 43}))
    return Resultat({2});

  // From here on k_ stands for the complement, whichever relation carries it: 92 first, then 117
  // for nouns of trait 1166. The three calls below read k_ and dk_, so these must be set before
  // them.
  k_ = c92_;
  dk_ = dc_;
  if (!c92_ && n->ATrait(1166)) {
    k_ = Droite(n, 117);
    dk_ = Gauche(k_, 122);
  }
  // A step that answers false may already have raised flags or changed the weight. Nothing is
  // undone, so such flags join those of the step that finally accepts.
  if (Fractions(&resultat)) return resultat;
  if (Demonstratifs(&resultat)) return resultat;
  return DernieresFormes();
}

// «temps» with a singular definite article («le temps de …», «le temps des vacances»).
bool Analyse::TempsAvecDeterminant(bool* resultat) {
  if (!Mot(MotFixeTemps) || !ArbreATrait1066EtNombre(d_, 1) || Noeud(d_, 254) || a_) return false;
  SArbre* x94 = Droite(n_, 94);
  // kD accepts outright. kC still requires trait 2528 on the epithet or on an adjective found
  // under the 271 dependant.
  enum { kC, kD } suite = kC;
  // Applies the weight a second time for the least supported case: a complement with trait 1072 on
  // its determiner and info 1511, but none of the three traits that would justify it.
  bool deuxFois = false;
  // Every acceptance in this method raises flags 1 and 3; the paths differ only in their
  // conditions and in the weight. This one applies no weight at all.
  if (Noeud(x94, 423)) return *resultat = Resultat({1, 3});
  if (Noeud(x94, 468)) {
    suite = kD;
  } else if (Noeud(c92_, 406) && dc_) {
    // The complement's determiner chooses the path. Trait 1066, or 1064 with number 1, gives kD if
    // the complement has info 1511. Otherwise a determiner without trait 1072 gives kC, and one
    // with it is judged on the complement's own traits.
    if (c92_->AInfoFlexionSauf(1511) && (dc_->ATrait(1066) || (dc_->ATrait(1064) && Nombre(dc_) == 1)))
      suite = kD;
    else if (!dc_->ATrait(1072))
      suite = kC;
    else if (c92_->ATrait(2544) || c92_->ATrait(3596) || c92_->ATrait(1364))
      suite = kD;
    else if (!c92_->AInfoFlexionSauf(1511))
      suite = kC;
    else
      suite = kD, deuxFois = true;
  }
  if (suite == kC) {
    // Refusing here returns false, so the group still has the rest of the cascade in front of it.
    if (!(Trait(e2_, 2528) ||
          (r271_ && r271_->ChercheDansDependantsDroiteAvecRelation(EstRelation50Adjectif2528, true))))
      return false;
    return *resultat = Resultat({1, 3});
  }
  if (pondere_) {
    Pondere(108);
    if (deuxFois) Pondere(108);
  }
  return *resultat = Resultat({1, 3});
}

// Parts, fractions, percentages and «espace» with their complement K; the
// plural definite article before a number; the general forms of numbers,
// dates and ordinals.
bool Analyse::Fractions(bool* resultat) {
  SArbre *n = n_, *d = d_, *k = k_, *dk = dk_;
  const bool fraction = ArbreEstTrait1166OuFraction(n);
  // Checks the head and its determiner against three patterns: MotFixePartie, another noun with
  // trait 1066 on its determiner, and a percentage after a cardinal. Passing is not yet an
  // acceptance. The complement's determiner is examined next, and if no case fits, control goes on
  // to the steps after this block.
  if ((n->ATrait(1195) || fraction) && Groupe(k, 635) && k->AInfoFlexionSauf(1862) && k->ADependantsDroiteAdmis() &&
      (dk || k->AInfoFlexionSauf(1711)) &&
      ((Mot(MotFixePartie) && ((d->ATrait(1066) && e1_) || d->ATrait(1064))) ||
       (!Mot(MotFixePartie) && d->ATrait(1066) &&
        (!e1_ || (fraction && (EstNumeralOrdinal(e1_) || Est(e1_, MotFixeDernierAdj))))) ||
       ((Mot(MotFixePourCent) || Mot(MotFixePourcent)) && EstNombreCardinal(d)))) {
    // Three exclusive cases: a determiner of number 1 with one of the listed traits, one of
    // another number, or none. A determiner of number 1 without any of those traits falls in none
    // of them.
    if (dk && Nombre(dk) == 1 && (dk->ATrait(1066) || dk->ATrait(1072) || dk->ATrait(1068))) {
      if (k->AInfoFlexion(1828) || (k->ATrait(538) && (dk->ATrait(1066) || dk->ATrait(1068))) ||
          (k->ATrait(537) && dk->ATrait(1072)))
        return *resultat = Resultat({1});
      if (k->EstDateOuTrait1176() ||
          (k->EstInfoFlexion1711AvecJourDuMois() && (k->FinitAvecSonMot(false) || TousDroite(k, {45, 261, 29}))) ||
          (Est(k, MotFixePeriode) && Groupe(Droite(k, 92), 635)))
        return *resultat = Resultat({1});
      // Last resort for a singular complement, hence the weight that the two acceptances above do
      // not apply.
      if (k->AInfoFlexion(1511) && !k->ATrait(538) && !k->ATrait(537)) {
        if (pondere_) Pondere(108);
        return *resultat = Resultat({1});
      }
    } else if (dk && Nombre(dk) != 1) {
      if (dk->ATrait(1072) && (k->ATrait(536) || k->EstDateOuTrait1176())) return *resultat = Resultat({1});
    } else if (!dk && k->AInfoFlexionSauf(1711)) {
      return *resultat = Resultat({1});
    }
  }
  // The measure after MotFixeEspaceN920 needs a determiner that gives a quantity: 1066 or 1064
  // with number 1, MotFixePlusieursDet, a number other than one, or MotFixeQuelqueDet, the last
  // not before MotFixeAn.
  if (ArbreATrait1066EtNombre(d, 1) && Mot(MotFixeEspaceN920) && TousGauche(n, {122, 283}) && k && dk &&
      Groupe(k, 635) && (k->ATrait(548) || k->EstDate1664Ou1828OuTrait1176()) &&
      (((dk->ATrait(1066) || dk->ATrait(1064)) && Nombre(dk) == 1) ||
       (Est(dk, MotFixeQuelqueDet) && !Est(k, MotFixeAn)) || Est(dk, MotFixePlusieursDet) ||
       EstNombreDifferentDeUn(dk)) &&
      k->ADependantsDroiteAdmis())
    return *resultat = Resultat({1});
  const bool fois = Mot(MotFixeFois);
  SArbre* p215 = nullptr;
  if (n->ATrait(576) && !Mot(MotFixeTemps) && ArbreATrait1066EtNombre(d, 2) && Tous(n, {215, 122, 283, 43}, &p215) &&
      p215) {
    // When `suite` is true the form is left to the later steps. MotFixeFois never sets it, so it
    // ends with flag 2. Another noun sets it if one of the two searched words follows or if
    // pondere_ is off. Otherwise it takes factor 108 and flag 1, so for these nouns pondere_
    // changes the answer and not just the weight.
    bool suite = false;
    if (n->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5) || n->TrouveMotSuivant(EstCategPronomRelatifQue)) {
      if (!fois)
        suite = true;
      else if (pondere_)
        Pondere(108);
    }
    if (!suite && !fois) {
      if (!pondere_)
        suite = true;
      else
        Pondere(108);
    }
    if (!suite) return *resultat = fois ? Resultat({2}) : Resultat({1});
  }
  if (Nombre1082(n) || h1_ || n->ATrait(576)) {
    // Set by an epithet before the noun that these forms do not tolerate; the whole classification
    // is then skipped. MotFixeAutreAdj is tolerated and raises flag 2 even if nothing is classed
    // afterwards.
    bool etape42 = false;
    if (e1_) {
      if (Est(e1_, MotFixeAutreAdj))
        *d2_ = true;
      else if (!EstMotDernierProchainMemeNombreux(e1_->mot) && !Est(e1_, MotFixeCertain) && !Est(e1_, MotFixeSeulAdj) &&
               !Est(e1_, MotFixeUnique) && !(Est(e1_, MotFixeNouveau) && fois) && !Noeud(e1_, 73) && !Noeud(e1_, 75))
        etape42 = true;
    }
    if (!etape42) {
      bool f = false, classe = false;
      if (ArbreEstDeterminantTrait1064Singulier(d) || (Est(d, MotFixePasUn) && !apresTete_)) {
        // MotFixeAn is held back when the group does not come after the head. ClasseAvecNombre
        // makes the same exception.
        if (n->ADependantsDroiteTemporelsSansEpithete() && !(Mot(MotFixeAn) && !apresTete_)) {
          if (n->ATrait(572) || Mot(MotFixeTemps)) *d1_ = true;
          if (Mot(MotFixeJour) || n->AInfoFlexion(1664)) *d2_ = true;
          f = true;
        }
        // Accepts without raising a flag of its own. It can add a 271 dependant to what the
        // previous test allows.
        if (n->ADependantsDroiteSansComplement() && !n->EstNombreOuTrait1082() && !Mot(MotFixeTemps) && !Mot(MotFixeAn))
          f = true;
        // The call stands to the left of || so that it runs even when f is already true, because
        // it also raises flags. The two assignments to `classe` below keep the same order for the
        // same reason; swapping the operands would lose flags.
        classe = n->ClasseAvecArticleIndefini(d1_, d2_) || f;
        SArbre* p271 = nullptr;
        // The 271 dependant accepts the group even if the classification just made answered false,
        // and it adds flag 5.
        if (Tous(n, {271, 122, 92, 151}, &p271) && p271 && p271->EstCategorie483AvecIntroducteur1258()) {
          *d5_ = true;
          classe = true;
        }
      }
      if (d->ATrait(1077) || (Categ(d, 6) && (Est(e1_, MotFixeNombreux) || Est(e1_, MotFixeInnombrable))))
        classe = n->ClasseAvecDeterminant1077(d1_, d2_) || classe;
      if (d->ATrait(1076) || Trait(m_, 1076)) classe = n->ClasseAvecDeterminant1076(d1_, d2_) || classe;
      // A node of category 69 worth 1 is treated as a number too, although EstNombreDifferentDeUn
      // sets the value one apart. ClasseAvecNombre is evaluated before `classe`, so its flags are
      // raised in every case where the determiner qualifies.
      if (((EstNombreDifferentDeUn(d) || (Noeud(d, 69) && DonneValeurNumerale(d) == 1)) &&
           n->ClasseAvecNombre(d, apresTete_, d1_, d2_)) ||
          classe) {
        if (ArbreEstDeterminantTrait1064Singulier(d) && Mot(MotFixeJour)) *d3_ = true;
        return *resultat = true;
      }
    }
  }
  return false;
}

// Steps of the maxima, the collective nouns, «bon», «beau», «certain»,
// «prochain» and the demonstratives.
bool Analyse::Demonstratifs(bool* resultat) {
  // Runs after Fractions has failed to decide. The steps before the test of trait 1068 deal with
  // several determiners, those after it with that trait alone.
  SArbre *n = n_, *d = d_, *k = k_, *dk = dk_;
  const bool singulier1064 = ArbreEstDeterminantTrait1064Singulier(d);
  const bool temps = Mot(MotFixeTemps);
  if (singulier1064 && k && (Mot(MotFixeMaximum) || Mot(MotFixeMinimum) || Mot(MotFixeTotalN)) && Noeud(k, 406) &&
      k->AInfoFlexion(1862) && dk && EstNombreCardinal(dk)) {
    if (pondere_) Pondere(102);
    return *resultat = Resultat({1});
  }
  if (n->ATrait(576) && Categ(d, 55) && Droite(d, 170) && Droite(n, 265) && r261_) return *resultat = Resultat({1});
  SArbre* x = nullptr;
  // The noun acts as a container here: the classification is run on the complement k, which
  // chooses the flags, and not on n.
  if ((ATrait1419EtSujetMarque(n) || n->ATrait1421EtDeterminantSingulier()) && Noeud(k, 404) &&
      (k->ATrait(576) || k->EstDateOuTrait1176()) &&
      (k->ClasseAvecDeterminant1077(d1_, d2_) || (!temps && (x = Droite(k, 92)) && n->AdmetComplementDeNom(x))) &&
      Libre())
    return *resultat = true;
  // The 117 dependant is tried first; the complement k is a second chance with the same
  // classification, and it must then have category 404.
  if (n->ATrait1166EtDeterminantPluriel() &&
      ((Trait(x = Droite(n, 117), 576) && x->ClasseAvecDeterminant1077(d1_, d2_)) ||
       (Trait(k, 576) && Noeud(k, 404) && k->ClasseAvecDeterminant1077(d1_, d2_))))
    return *resultat = true;
  if ((n->ATrait(577) || h2_ || Nombre1082(n)) &&
      (d->ATrait(1064) || (!j_ && (d->ATrait(1075) || Trait(m_, 1075) || EstNombreDifferentDeUn(d)))) && k &&
      n->AdmetComplementDeNom(k) && n->ADependantsDroiteSansComplement() && !r261_) {
    *d2_ = *d1_ = true;
    if (!Est(e1_, MotFixeSeulAdj)) *d3_ = true;
    return *resultat = true;
  }
  if (n->EstQuantiteAvecTemps(d, k) && (n->ATrait(578) || h1_) && apresTete_ && Libre())
    return *resultat = Resultat({1});
  if (singulier1064 && Est(e1_, MotFixeBeau) && (n->ATrait(571) || h2_) && Admis() && Libre())
    return *resultat = Resultat({2, 3});
  // Flag 2 is added for a singular determiner of trait 1064. A number or MotFixeQuelqueDet gives
  // flag 1 alone.
  if ((d->ATrait(1064) || (EstNombreDifferentDeUn(d) && apresTete_) || Est(d, MotFixeQuelqueDet)) &&
      Est(e1_, MotFixeBonAdj) && (n->ATrait(572) || h1_) && Admis() && Libre())
    return *resultat = singulier1064 ? Resultat({2, 1}) : Resultat({1});
  if ((d->ATrait(1064) || Categ(d, 6) || EstNombreDifferentDeUn(d)) && (n->ATrait(575) || h3_) && Trait(e1_, 1001) &&
      (n->ADependantsDroiteTemporelsSansEpithete() || Admis()) && apresTete_ && Libre()) {
    *d1_ = true;
    // A number withholds flag 3; the other determiners accepted by this step raise it.
    if (!EstNombreDifferentDeUn(d)) *d3_ = true;
    return *resultat = true;
  }
  // MotFixeQuelconque passes only with a 45 dependant and after the head. MotFixeCertain can also
  // pass when ADependantsDroiteAdmis fails; Admis() then holds through its second half, for
  // instance with a suitable 271 dependant.
  if (singulier1064 && e1_ &&
      ((!temps && !Mot(MotFixeLaps) && Droite(n, 45)) ||
       (!Est(e1_, MotFixeQuelconque) && !n->ADependantsDroiteAdmis())) &&
      (Est(e1_, MotFixeCertain) || (Est(e1_, MotFixeQuelconque) && apresTete_)) &&
      (n->ATrait(573) || h1_ || (j_ && TousDroite(n, {92, 45, 29}))) && Admis() && Libre())
    return *resultat = Resultat({2, 3});
  if (singulier1064 && n->ADependantsDroiteTemporelsAdmis() && Est(e2_, MotFixeProchain) && (n->ATrait(580) || h1_) &&
      Libre())
    return *resultat = Resultat({2, 5});
  SArbre* p271 = nullptr;
  if ((singulier1064 || EstNombreDifferentDeUn(d)) &&
      (n->ADependantsDroiteTemporelsAdmis() ||
       (Tous(n, {271, 122, 150, 151}, &p271) && p271 && p271->EstCategorie483AvecIntroducteur1258())) &&
      e2_) {
    // v chooses between flag 2 (true) and flag 1 (false). etape54 says that the epithet fits none
    // of the three cases, which leaves the group to the steps below.
    bool v = false, etape54 = false;
    if (n->AEpitheteEntierOuComplet()) {
      // The extended trait links MotFixeJour to this particular epithet. It is the one case here
      // that gives flag 2, and it changes the weight before the noun and its position are checked.
      v = false;
    } else if (Mot(MotFixeJour) && w_->ATraitEtendu(e2_->mot, 255)) {
      Pondere(108);
      v = true;
    } else if ((n->ADependant42Ou150Trait3605() || n->AComplementTropOuEpithete3677()) && e1_ &&
               EstNumeralOrdinal(e1_)) {
      v = false;
    } else {
      etape54 = true;
    }
    if (!etape54 && (n->ATrait(579) || h1_) && apresTete_ && Libre())
      return *resultat = v ? Resultat({2}) : Resultat({1});
  }
  // An epithet after the noun reduces the result to flag 1. A noun that ends its group with its
  // own word is accepted without the position and Libre() tests that the other alternative
  // requires.
  if (ArbreEstDeterminantTrait1064EtNombre(d, 2) && (h3_ || n->ATrait(533)) &&
      (n->FinitAvecSonMot(false) || (!Mot(MotFixeFois) && n->ADependantsDroiteTemporelsAdmis() &&
                                     (!e2_ || (apresTete_ && n->AEpitheteEntierOuComplet())) && Libre())))
    return *resultat = e2_ ? Resultat({1}) : Resultat({2, 1});
  // Every step below assumes trait 1068 on the determiner. Other determiners go straight on to
  // DernieresFormes.
  if (!d->ATrait(1068)) return false;
  // MotFixeJour followed by an adverbial particle is not settled here, but by the test of r223_
  // below, which looks at which particle it is.
  if (nd_ == 1 && (n->ATrait(529) || h1_ || Nombre1082(n)) &&
      (n->ADependantsDroiteTemporelsSansEpithete() || (e2_ && e2_->EstMotDernierAdjOuProchain())) &&
      (!Mot(MotFixeJour) || !n->TrouveMotSuivant(EstCategParticuleAdverbiale)))
    return *resultat = Resultat({2, 5});
  // Says that something singles out the time meant: a particle, an epithet, the bare noun or its
  // isolation. The noun itself is checked only afterwards, so `atteint` alone does not accept the
  // group.
  bool atteint = false;
  if (r223_) {
    // When a particle is present it decides alone and the epithets are not consulted.
    // MotFixeLaParticuleAdv is not enough with MotFixeTemps.
    atteint = Est(r223_, MotFixeCiParticuleAdv) || (Est(r223_, MotFixeLaParticuleAdv) && !temps);
  } else {
    atteint = ((Est(e1_, MotFixeDernierAdj) || Est(e1_, MotFixeProchain)) &&
               (j_ ? n->FinitAvecSonMot(false) : n->ADependantsDroiteAdmis())) ||
              Est(e2_, MotFixeDernierAdj);
  }
  // Bit test: number 3 is accepted as well as 1, provided the noun has no dependant of its own.
  if (!atteint && (nd_ & 1) && Mot(MotFixeJour) && n->EstSansDependantPropre(true)) atteint = true;
  // With bit 2 of the number, MotFixeTemps needs a boundary, either punctuation around it or the
  // end of the sentence. The second case changes the weight. In both, the determiner must be the
  // sole dependant, apart from the relations that Tous skips.
  if (!atteint && temps && (nd_ & 2)) {
    bool borne = c_ && c_->EstIsoleParPonctuation(n);
    if (!borne && n->TermineLaPhrase(c_)) {
      Pondere(108);
      borne = true;
    }
    atteint = borne && Tous(n, {122});
  }
  if (!atteint && (nd_ & 1) && n->EstMotMilieuOuDebutOuFinN() && Trait(k, 1114) && Noeud(k, 404)) atteint = true;
  if (atteint) {
    if (k && ((Groupe(k, 635) && Mot(MotFixePeriode)) || (k->ATrait(1114) && Noeud(k, 404))))
      return *resultat = Resultat({2, 5});
    if (h1_ || n->ATrait(530) || (Mot(MotFixeAn) && Gauche(n, 215)) || (Mot(MotFixeHeure) && e1_))
      return *resultat = Resultat({2, 5});
  }
  if (nd_ == 1 && Est(e2_, MotFixeMemeAdj) && n->ADependantsDroiteTemporelsAdmis() && (n->ATrait(531) || h1_) && !r261_)
    return *resultat = Resultat({2, 5});
  return false;
}

// Last step for groups with a determiner, so false here is a final refusal. The forms are keyed on
// the determiner, and g257 marks those preceded by a 257 dependant, which often relaxes the
// conditions or adds a flag.
bool Analyse::DernieresFormes() {
  SArbre *n = n_, *d = d_, *k = k_;
  const bool temps = Mot(MotFixeTemps);
  const bool d1066 = d->ATrait(1066), d1068 = d->ATrait(1068);
  const bool g257 = Gauche(n, 257) != nullptr;
  if (n->ATrait(532) || h1_ || Nombre1082(n)) {
    if (Est(d, MotFixeChaque) && Admis()) return Resultat({2});
    // Number 1 excludes trait 1082 and j_; number 2 accepts them but requires admitted right
    // dependants.
    if (d1066 && Est(e1_, MotFixeAutreAdj) && ((nd_ == 1 && !ArbreEstTrait1082(n) && !j_) || (nd_ == 2 && Admis())))
      return Resultat({2, 3});
  }
  if (d->ATrait(1073) && (n->ATrait(535) || h1_) && (!Mot(MotFixeFois) || n->FinitAvecSonMot(false)) &&
      (!e1_ || Est(e1_, MotFixeAutreAdj)) && Admis() && apresTete_ && Libre())
    return Resultat({2, 3});
  if (Est(d, MotFixeNImporteQuel) && (h1_ || n->ATrait(551)) && (!e1_ || Est(e1_, MotFixeAutreAdj)) && Admis() &&
      Libre())
    return Resultat({2, 3});
  if (Categ(d, 62) && (n->AInfoFlexion(1664) || n->AInfoFlexion(1828) || n->ATrait(553)) &&
      n->AComplementDeQuantiteSeul() && Libre())
    return Resultat({2});
  // Number 1 is the rule. Another number is tolerated only for MotFixeTemps, and only when there
  // is a context whose settings pass the test; without a context it is refused.
  if (d1066 && (nd_ == 1 || (c_ && EstHabiletePasMaxEtOptionSansBit2(c_->contextePerso) && temps)) &&
      (n->ATrait(568) || h1_ || n->AInfoFlexion(1828) || (Mot(MotFixePeriode) && Groupe(k, 635))) &&
      ((g257 && n->AComplementDeQuantiteSeul()) ||
       (apresTete_ && e2_ && !g257 && !temps && n->AEpitheteEntierOuComplet())) &&
      Libre()) {
    if (Mot(MotFixeVie) && pondere_) Pondere(96);
    // A 257 dependant gives flags 2 and 1. Without it, the group was accepted thanks to its
    // epithet, MotFixeEntier or MotFixeComplet, and gets flag 1 alone.
    return g257 ? Resultat({2, 1}) : Resultat({1});
  }
  // A 215 dependant is compatible with this form only for ordinary nouns: no trait 1082, no info
  // 1711, no number other than one, and no 271 dependant that would pass
  // EstGroupe623OuPrecederSuivre.
  if (d1066 && g257 && !r261_ &&
      (ArbreEstTrait1082(n) || EstNombreDifferentDeUn(n) || n->ATrait(556) || n->AInfoFlexionSauf(1711) || h1_) &&
      (!Gauche(n, 215) || (!ArbreEstTrait1082(n) && !n->AInfoFlexionSauf(1711) && !EstNombreDifferentDeUn(n) &&
                           (!r271_ || !r271_->EstGroupe623OuPrecederSuivre()))) &&
      (n->ADependantsDroiteSansComplement() || (!k && !e2_) || n->ADependantsDroiteAdmis()))
    return Resultat({2});
  if (ArbreEstDeterminantTrait1064Singulier(d) && g257 && (n->ATrait(570) || h1_) && n->ADependantsDroiteAdmis() &&
      apresTete_ && Libre())
    return Resultat({1});
  if (d1068 && nd_ == 1 && g257 && n->ADependantsDroiteAdmisAvec223() &&
      (!r223_ || Est(r223_, MotFixeLaParticuleAdv)) &&
      (n->ATrait(557) || h1_ || (Mot(MotFixePeriode) && (!k || Groupe(k, 635)))) && Libre())
    return Resultat({1, 5});
  // Counterpart for number 2 of the step above. It adds flag 2 and also accepts a right side
  // without complement.
  if (d1068 && nd_ == 2 && g257 && (h1_ || n->ATrait(555)) &&
      (n->ADependantsDroiteAdmisAvec223() || n->ADependantsDroiteSansComplement()) && !r261_)
    return Resultat({2, 1, 5});
  // Number 1 is accepted in either position, number 2 only after the head. The epithet alternative
  // requires that position whatever the number.
  if (d->ATrait(1072) && (nd_ == 1 || (nd_ == 2 && apresTete_)) &&
      (n->ATrait(569) || h1_ || (Mot(MotFixePeriode) && Groupe(k, 635))) &&
      ((g257 && n->ADependantsDroiteAdmis()) ||
       (apresTete_ && e2_ && (n->ADependantsDroiteTemporelsAdmis() || Mot(MotFixePeriode)) &&
        n->AEpitheteEntierOuComplet())) &&
      Libre())
    return Resultat({1});
  if (ArbreATrait1066EtNombre(d, 1) && Mot(MotFixeMajorite) && n->EstLaPlupartOuMajoriteDe()) return Resultat({2});
  if (n->EstCourantAvecJourDuMois()) return Resultat({2});
  // Three heads can be followed by a dated complement: a number that is a day of the month without
  // a 117 dependant, a j_ group, or MotFixeVeille.
  const bool versI =
      (EstNombreDifferentDeUn(n) && ArbreEstJourDuMois(n) && !Droite(n, 117)) || j_ || Mot(MotFixeVeille);
  if (versI && ((d1066 && (nd_ == 1 || g257)) || ((d->ATrait(1064) || d1068) && nd_ == 1)) && !r261_) {
    // The complement may also come through relation 49, which k_ never covers. It must end with
    // its own word, so anything attached after it refuses this form.
    SArbre* k2 = k ? k : Droite(n, 49);
    if (Noeud(k2, 390) && k2->ATrait(1175) && Trait(Gauche(k2, 122), 1066) && k2->FinitAvecSonMot(false)) {
      *d2_ = true;
      // Flag 2 is raised in all cases; trait 1064 adds 3, trait 1068 adds 5, and 1066 adds
      // nothing.
      if (d->ATrait(1064))
        *d3_ = true;
      else if (d1068)
        *d5_ = true;
      return true;
    }
  }
  if (d->ATrait(1079) && (n->ATrait(534) || h1_) && Admis() && apresTete_ && Libre()) return Resultat({2, 3});
  if (Est(d, MotFixeTelDet) && (n->ATrait(554) || h2_) && n->ADependantsDroiteAdmis() && apresTete_)
    return Resultat({2, 5, 3});
  // Two determiners remain at this point. Any other that has matched no step is refused.
  if (!Est(d, MotFixeAucunDet) && !Est(d, MotFixePasUn)) return false;
  if ((!h2_ && !n->ATrait(528)) || !Admis() || !apresTete_ || !Libre()) return false;
  return Resultat({2});
}

// Counterpart of AvecDeterminant when d_ is null. It uses the parts found by Lance, but not nd_,
// k_ or the h flags, which keep their initial values on this path.
bool Analyse::SansDeterminant() {
  SArbre* n = n_;
  const std::uint16_t cat = n->DonneCategorie();
  // Quantifying words whose noun hangs below them, through 117 for MotFixeUnNumCard and 119 for
  // the pronouns. This block always answers: a word of category 71 that has no such noun is
  // refused and does not reach the later forms.
  if (w_->EstCategorie(71) || n->EstPronomIndefiniQuantifiant()) {
    SArbre* h = nullptr;
    if (Mot(MotFixeUnNumCard) && Droite(n, 117))
      h = Droite(n, 117);
    else if (n->EstPronomIndefiniQuantifiant())
      h = Droite(n, 119);
    if (!h) return false;
    SArbre* dh = Gauche(h, 122);
    if (!dh || (!h->ATrait(574) && !h->EstDateOuTrait1176())) return false;
    // Trait 1068 is accepted as it is; trait 1072 only if the determiner's word gives 4 for
    // attribute 442. The next test also requires number 2.
    if (!dh->ATrait(1068) && (!dh->ATrait(1072) || !dh->mot || dh->mot->DonneAttribut442() != 4)) return false;
    if (Nombre(dh) != 2 || !(h->ADependantsDroiteAdmis() || h->ADependantsDroiteSansComplement()) || a_ || r261_)
      return false;
    return Resultat({2, 3});
  }
  // The order of the operands keeps the flags untouched when the test fails.
  if (Mot(MotFixeLaPlupartPronIndef)) return n->EstLaPlupartOuMajoriteDe() && Resultat({2});
  SArbre* x = nullptr;
  // For forms such as «Noël dernier»: the epithet must be present and be one of those that
  // EstDernierProchainOuPasse accepts.
  if ((n->AInfoFlexion(1664) || Mot(MotFixeNoel)) && Tous(n, {150, 48, 43, 283}, &x) && x &&
      x->EstDernierProchainOuPasse())
    return Resultat({2, 5});
  // A bare name, or one with a single tolerated complement. The two noon words qualify only when
  // written with a hyphen, plain or non-breaking (U+2011). The test after this block still
  // requires that neither a 261 nor a 150 dependant be attached.
  bool simple = false;
  if (n->AInfoFlexion(1664) && (!c92_ || (Noeud(c92_, 406) && c92_->AInfoFlexionSauf(1862))))
    simple = true;
  else if ((Mot(MotFixeAvantMidi) || Mot(MotFixeApresMidi)) &&
           (w_->TexteContientCar(u'-') || w_->TexteContientCar(u'\u2011')) && Tous(n, {283}))
    simple = true;
  if (simple && !r261_ && !e2_) return Resultat({2, 5});
  // x receives the 48 dependant. It is tolerated only beside a 110 one; without it, the other
  // relations of the list are enough.
  if (n->AInfoFlexion(1664) && TousDroite(n, {48, 110, 43, 29}, &x) && (!x || Droite(n, 110))) return Resultat({2, 5});
  const bool groupe = cat == 510 || cat == 513;
  if (n->EstMotCourantOuDebutOuFinN() && groupe && Tous(n, {40, 92, 45}, &x) &&
      (InfoEtoile(x, 1711) ||
       (Noeud(c92_, 406) && c92_->AInfoFlexionSauf(1711) && c92_->DependantsTousParmiCodes(false, {249, 45})) ||
       Droite(n, 45)) &&
      Libre())
    return Resultat({2, 3});
  // Without a context this is false, so the two steps it guards stay active. In Quebec usage «fin
  // de semaine» means the weekend, not the last days of the working week.
  const bool quebec = c_ && EstRegionQuebecCanada(c_->contextePerso);
  if (!quebec && n->EstMotMilieuOuDebutOuFinN() && groupe && n->DonneDependantExclusif(92, &x, true) && x) {
    if (Noeud(x, 404) && Est(x, MotFixeSemaine) && Tous(x, {249, 150}, nullptr, false)) return Resultat({2, 3});
    // Unlike the 404 complement just above, a 406 one may have its own determiner (122), and
    // MotFixeMois is accepted too.
    if (Noeud(x, 406) && (Est(x, MotFixeMois) || Est(x, MotFixeSemaine)) && Tous(x, {249, 150, 122}, nullptr, false))
      return Resultat({2, 3});
  }
  if (!quebec && Mot(MotFixeFinDeSemaine) && groupe && Tous(n, {150})) return Resultat({2, 3});
  if (!(n->ATrait(1176) && n->EstSansDependantPropre(true))) return false;
  return Resultat({2, 3});
}

}  // namespace

bool AnalyseGroupeQuantifie(ContexteAnalyse* contexte, SArbre* n, bool apresTete, bool pondere, bool* drapeau1,
                            bool* drapeau2, bool* drapeau3, bool* drapeau4, bool* drapeau5) {
  // The null test must come first, because the filter reads n->mot. Together they guarantee the
  // non-null node and word on which Analyse relies. A refusal here touches none of the flags; past
  // this point the five pointers are written to, so they must all be valid.
  if (!n || !PeutEtreGroupeQuantifie(n)) return false;
  return Analyse(contexte, n, apresTete, pondere, drapeau1, drapeau2, drapeau3, drapeau4, drapeau5).Lance();
}

// Quick filter that looks at the word and the node without examining dependants here. The node
// must not be null, but its word may be.
bool PeutEtreGroupeQuantifie(SArbre* n) {
  return n->mot && (DonneEstNombreOuMotDeMesureMemorise(n->mot) || ArbreEstTrait1166OuFraction(n));
}

bool AnalyseGroupeQuantifieSimple(ContexteAnalyse* contexte, SArbre* n, bool apresTete, bool pondere) {
  // The flags are thrown away, yet the call is not neutral: the weight of the context can still
  // change.
  bool d1 = false, d2 = false, d3 = false, d4 = false, d5 = false;
  return AnalyseGroupeQuantifie(contexte, n, apresTete, pondere, &d1, &d2, &d3, &d4, &d5);
}

bool AccepteEpitheteDuGroupe(ContexteAnalyse* contexte, SArbre* n, SArbre* e) {
  // No epithet counts as acceptable. Traits 2152 and 2061 settle the matter and also spare the
  // node the final test on category 208.
  if (!e || e->ATrait(2152) || e->ATrait(2061)) return true;
  if (!n->EstLienFigeOuMarqueVers(e) && !e->EstCategParticipePasse208OuAdjectif51EtTrait3606()) {
    if (!e->ATrait(4386)) return false;
    // The weight changes before the final test, so a refusal on the next line does not restore it.
    // Callers that want a plain test pass a null context, as DependantsDroiteAdmisParmi does.
    if (contexte) contexte->MultipliePoids(96);
  }
  return !(e->DonneCategorie() == 208 && !e->FinitAvecSonMot(false));
}

// Passed to TrouveMotPrecedent as a test. Gender must be exactly 2, so a word marked for both
// genders does not match; the same goes for 1 in the next function.
bool EstDeterminantIndefiniFeminin(Mot* m) { return m && m->EstCategorie(63) && m->DonneGenre() == 2; }
bool EstDeterminantIndefiniMasculin(Mot* m) { return m && m->EstCategorie(63) && m->DonneGenre() == 1; }

// ---- Node tests ----------------------------------------------------------------------------

bool SArbre::EstNombreOuTrait1082() { return ArbreEstTrait1082(this) || EstNombreDifferentDeUn(this); }

// True as well for a noun without any right dependant; a 92 complement, if there is one, must be
// admitted by the noun.
bool SArbre::AComplementDeQuantiteSeul() {
  SArbre* c = nullptr;
  return TousDroite(this, {92, 48}, &c) && (!c || AdmetComplementDeNom(c));
}

bool SArbre::EstComplementNominalLie(SArbre* x, SArbre* d) {
  if (!x || !(Groupe(x, 635) || Noeud(x, 404))) return false;
  // For nouns of trait 1195, 1166 or fractions, info 1511 is not enough and 1862 is required too.
  // A complement that fails can still pass below through the fixed link with MotFixeJour and a
  // determiner of number 1.
  if (x->AInfoFlexionSauf(1511) && ((!ArbreEstTrait1166OuFraction(this) && !ATrait(1195)) || x->AInfoFlexionSauf(1862)))
    return true;
  return Est(this, MotFixeJour) && EstLienFigeVers(x) && d && d->DonneNombreLex() == 1;
}

namespace {
// The lists must start with 92, since c receives the dependant of the first code. When that
// complement exists it decides alone and the epithet is not examined.
bool DependantsDroiteAdmisParmi(SArbre* n, Codes codes) {
  SArbre* c = nullptr;
  if (!TousDroite(n, codes, &c)) return false;
  if (c) return n->AdmetComplementDeNom(c);
  if (SArbre* e = n->DonneDependantDroite(150)) return AccepteEpitheteDuGroupe(nullptr, n, e);
  return true;
}
}  // namespace

bool SArbre::ADependantsDroiteAdmis() { return DependantsDroiteAdmisParmi(this, {92, 150, 48, 45, 261, 147, 29, 220}); }
// Compared with the list above, this one gains 223 and loses 261, 29 and 220, so it is not simply
// a wider version.
bool SArbre::ADependantsDroiteAdmisAvec223() { return DependantsDroiteAdmisParmi(this, {92, 223, 150, 48, 45, 147}); }

bool SArbre::EstMotAvantOuApresSansModifieur() {
  return (Est(this, MotFixeAvantAdv) || Est(this, MotFixeApresAdv)) && !DonneDependantGauche(25);
}

bool SArbre::ADependantsDroiteTemporelsAdmis() {
  const bool jourDuMois = EstInfoFlexion1711AvecJourDuMois();
  SArbre* x = nullptr;
  // First list because it alone allows 42 and 45. Since jourDuMois already excludes a 45
  // dependant, that code serves info 1828. A 42 dependant requires jourDuMois, a word of category
  // 35 and trait 1016; any other is refused at once.
  if ((AInfoFlexion(1828) || jourDuMois) && TousDroite(this, {42, 45, 43, 150, 261, 147, 24}, &x))
    return !x || (jourDuMois && x->mot && x->mot->EstCategorie(35) && x->ATrait(1016));
  if (AInfoFlexion(1664) && TousDroite(this, {43, 48, 110, 150, 261, 147, 24, 29})) return true;
  return TousDroite(this, {43, 150, 261, 147, 24, 29});
}

bool SArbre::ADependantsDroiteTemporelsSansEpithete() {
  return ADependantsDroiteTemporelsAdmis() && !DonneDependantDroite(150);
}

bool SArbre::EstPronomIndefiniQuantifiant() {
  return Categ(this, 129) || EstCategPronomIndefini134EtDependantGauche126();
}

bool SArbre::AEpitheteEntierOuComplet() {
  SArbre* e = DonneDependantDroite(150);
  return Est(e, MotFixeEntier) || Est(e, MotFixeComplet);
}

bool SArbre::AModifieurTemporelRelatif() {
  SArbre* x = DonneDependantDroite(42);
  if (!x) return false;
  // A left dependant 25 does not refuse the adverb outright: it may still qualify through trait
  // 1016, or through 1057 with MotFixePlusAdvCompar.
  if ((Est(x, MotFixeAvantAdv) || Est(x, MotFixeApresAdv) || Est(x, MotFixeAuparavant)) && !x->DonneDependantGauche(25))
    return true;
  return (x->ATrait(1057) && Est(x->DonneDependantGauche(20), MotFixePlusAdvCompar)) || x->ATrait(1016);
}

bool SArbre::AComplementTropOuEpithete3677() {
  SArbre* e = DonneDependantDroite(150);
  if (e && e->ATrait(3677) && e->ATrait(3606)) return true;
  SArbre* c = nullptr;
  // Strict list: 321 and 322 are not skipped. The complement must exist and be either a node of
  // category 249 or MotFixeTrop with nothing but 249 below it.
  return TousDroite(this, {92, 136}, &c, false) && c &&
         (Noeud(c, 249) || (Noeud(c, 403) && Est(c, MotFixeTrop) && c->DependantsTousParmiCodes(false, {249})));
}

bool SArbre::ADependant42Ou150Trait3605() {
  SArbre* x = DonneDependantDroite(42);
  // The epithet is consulted only in the absence of a 42 dependant. A 42 without trait 3605
  // therefore gives false, whatever the epithet.
  if (!x) x = DonneDependantDroite(150);
  return x && x->ATrait(3605);
}

bool SArbre::AApproximationDeQuantite() {
  SArbre* x = DonneDependantDroite(159);
  if (!(Noeud(x, 277) || Noeud(x, 312))) return false;
  SArbre* lien = x->DonneDependantGauche(164);
  SArbre* d = DonneDependantGauche(122);
  return (Est(lien, MotFixeOuConj) || Est(lien, MotFixeEt)) && d && !d->ATrait(1080);
}

// Tries three constructions in turn (a 92 complement, a 94 one, a 98 one), and failing one does
// not prevent the next. Each compares with its own fixed words, since the table separates
// prepositions from conjunctions and holds two prepositions for the «before» side.
bool SArbre::AComplementAvantApres() {
  if (SArbre* x = DonneDependantDroite(92)) {
    if (SArbre* i = x->DonneIntroducteur()) {
      if ((Est(i, MotFixeApresPrep) || Est(i, MotFixeAvantPrep1432)) && i->DebuteAvecSonMot(false)) return true;
      // Reached only when there is an introducer, but whatever that introducer is.
      if (x->EstConditionEtInfoFlexion1862SaufDetermine()) return true;
    }
  }
  SArbre* y = DonneDependantDroite(94);
  if (Noeud(y, 435)) {
    SArbre* i = y->DonneIntroducteur();
    if (Est(i, MotFixeApresPrep) || Est(i, MotFixeAvantPrep575)) return true;
  }
  SArbre* z = DonneDependantDroite(98);
  if (Noeud(z, 468)) {
    SArbre* l = z->DonneDependantGauche(102);
    if (Est(l, MotFixeAvantConj) || Est(l, MotFixeApresConj)) return true;
  }
  return false;
}

// For proportions such as «un jour sur deux»: «deux» passes as a number other than one, while «sur
// un» would not.
bool SArbre::AComplementSurNombre() {
  SArbre* x = DonneDependantDroite(92);
  return x && x->IntroducteurEstMot(MotFixeSurPrep) && EstNombreDifferentDeUn(x);
}

bool SArbre::EstGroupe623OuPrecederSuivre() {
  const std::uint16_t c = DonneCategorie();
  return EstCategorieDansGroupe(c, 623) || c == 453 ||
         (c == 454 && (Est(this, MotFixePreceder) || Est(this, MotFixeSuivre)));
}

bool SArbre::EstCategorie483AvecIntroducteur1258() {
  return DonneCategorie() == 483 && Trait(DonneIntroducteur(), 1258);
}

// Any 92 dependant is a refusal. A 271 dependant is optional, but if present it has to pass
// EstGroupe623OuPrecederSuivre.
bool SArbre::ADependantsDroiteSansComplement() {
  if (DonneDependantDroite(92)) return false;
  SArbre* p = nullptr;
  return TousDroite(this, {271, 48, 45, 92, 147}, &p) && (!p || p->EstGroupe623OuPrecederSuivre());
}

// The noun looked at is the complement, which must be the exclusive dependant of its relation: 119
// under the pronoun, 92 under the two nouns. It then needs a time trait and a determiner, whose
// own trait decides how much may follow.
bool SArbre::EstLaPlupartOuMajoriteDe() {
  SArbre* x = nullptr;
  if (Est(this, MotFixeLaPlupartPronIndef)) {
    if (!DonneDependantDroiteExclusif(119, &x, true)) return false;
  } else if (Est(this, MotFixeMajorite) || Est(this, MotFixeEssentiel)) {
    if (!DonneDependantDroiteExclusif(92, &x, true)) return false;
  } else {
    return false;
  }
  if (!x || !(x->ATrait(539) || x->EstDateJourOuHeure() || x->ATrait(1176))) return false;
  SArbre* dx = x->DonneDependantGauche(122);
  if (!Groupe(x, 635) || !dx) return false;
  // A failure here is not final: a determiner that also has trait 1068 or 1072 can still pass
  // through the tests below.
  if (dx->ATrait(1066) && (x->ADependantsDroiteSansComplement() || x->ADependantsDroiteAdmis())) return true;
  if (!dx->ATrait(1068) &&
      (!dx->ATrait(1072) || Est(x, MotFixeFois) || Est(x, MotFixeAnnee) || x->EstInfoFlexion1711AvecJourDuMois()))
    return false;
  SArbre* y = x->DonneDependantDroite(92);
  return !y || y->DonneCategorie() == 404;
}

// Like the other Classe methods, raises a flag through its pointers and answers whether the noun
// is classed. The flag and the answer are separate: with MotFixeTemps the last case raises d1 and
// still returns false, and Fractions does not lower it again.
bool SArbre::ClasseAvecDeterminant1076(bool* d1, bool* d2) {
  if (EstNombreOuTrait1082() || Est(this, MotFixeAn) || EstInfoFlexion1711AvecJourDuMois()) return false;
  if (ADependantsDroiteTemporelsSansEpithete()) return *d1 = true;
  if (AModifieurTemporelRelatif()) return *d2 = true;
  if (AComplementAvantApres()) {
    // A complement marked by MotFixeParPrep gives the first flag instead of the second.
    if (Est(Gauche(DonneDependantDroite(92), 244), MotFixeParPrep)) return *d1 = true;
    return *d2 = true;
  }
  if (ADependant42Ou150Trait3605() || AComplementTropOuEpithete3677()) {
    *d1 = true;
    return !Est(this, MotFixeTemps);
  }
  return false;
}

// The order settles overlaps: a bare temporal right side gives d1 before the relative forms are
// tried for d2. The exclusive 92 complement is looked at last.
bool SArbre::ClasseAvecDeterminant1077(bool* d1, bool* d2) {
  if (EstNombreOuTrait1082() || Est(this, MotFixeAn) || Est(this, MotFixeMoment) || Est(this, MotFixeTemps))
    return false;
  if (ADependantsDroiteTemporelsSansEpithete()) return *d1 = true;
  if (AModifieurTemporelRelatif() || AComplementAvantApres()) return *d2 = true;
  if (ADependant42Ou150Trait3605() || AComplementTropOuEpithete3677()) return *d1 = true;
  SArbre* x = nullptr;
  if (DonneDependantDroiteExclusif(92, &x, false) && Noeud(x, 406) && x->ATrait(1114)) return *d2 = true;
  return false;
}

bool SArbre::ClasseAvecNombre(SArbre* d, bool apresTete, bool* d1, bool* d2) {
  if (EstNombreOuTrait1082() || Est(this, MotFixeTemps) || Est(this, MotFixeInstant) || Est(this, MotFixeMoment))
    return false;
  if (ADependantsDroiteTemporelsSansEpithete()) {
    *d1 = true;
    // Raises d1 in every case, but refuses MotFixeAn when the group does not come after the head.
    return !(Est(this, MotFixeAn) && !apresTete);
  }
  if (AModifieurTemporelRelatif() || AComplementAvantApres() || AComplementSurNombre()) return *d2 = true;
  if (ADependant42Ou150Trait3605() || AComplementTropOuEpithete3677() || AApproximationDeQuantite()) return *d1 = true;
  SArbre* x = TrouveRelationsParmi({288, 290});
  if (x && x->ATrait(532) && Noeud(x, 509)) {
    SArbre* y = nullptr;
    if (x->DonneDependantExclusif(288, &y, false) && Categ(y, 196) && (Categ(d, 71) || Categ(d, 69))) return *d1 = true;
  }
  // Any epithet that gets this far ends the method. d1 is raised, but the answer is true only for
  // traits 2152 and 2061 or for MotFixeEtDemi, as in «deux ans et demi».
  if (SArbre* e = DonneDependantDroite(150)) {
    *d1 = true;
    return e->ATrait(2152) || e->ATrait(2061) || Est(e, MotFixeEtDemi);
  }
  if (!EstHeureApresDeterminantSingulier(d)) return false;
  SArbre* c = DonneDependantDroite(92);
  if (Noeud(c, 406) && EstLienFigeVers(c) && c->ATrait(2033)) return *d2 = true;
  return false;
}

bool SArbre::ClasseAvecArticleIndefini(bool* d1, bool* d2) {
  if (EstNombreOuTrait1082() || Est(this, MotFixeTemps)) return false;
  // An epithet is dealt with entirely in this block, so the complements below are examined only
  // for nouns without one.
  if (SArbre* e = DonneDependantDroite(150)) {
    if (Est(this, MotFixeMoment)) {
      *d2 = true;
      // Accepts «un moment donné» when the noun has just its determiner and this epithet, and the
      // epithet has no dependant of its own.
      return Est(e, MotFixeDonner) && Tous(this, {122, 150}) && e->EstSansDependantPropre(false);
    }
    if (e->ATrait(4386)) return *d2 = true;
    // The flag is chosen before the answer is known: unless the epithet is MotFixeEtDemi, the
    // method raises d1 or d2 and returns false.
    if (Trait(DonneDependantDroite(42), 1363))
      *d2 = true;
    else
      *d1 = true;
    return Est(e, MotFixeEtDemi);
  }
  if (AApproximationDeQuantite()) return *d1 = true;
  const bool avantApres = AComplementAvantApres();
  if (AModifieurTemporelRelatif() || avantApres) {
    // A complement built on before or after gives both flags, a relative modifier alone gives d2.
    if (avantApres) *d1 = true;
    *d2 = true;
    return !EstInfoFlexion1711AvecJourDuMois();
  }
  if (AComplementSurNombre()) {
    *d2 = *d1 = true;
    return !Est(this, MotFixeInstant) && !Est(this, MotFixeMoment);
  }
  SArbre* v = DonneDependantDroite(94);
  if (Noeud(v, 419) && Est(v, MotFixeVenir) && v->DependantsTousParmiCodes(false, {245})) {
    *d2 = true;
    return !EstInfoFlexion1711AvecJourDuMois() && !Est(this, MotFixeInstant) && !Est(this, MotFixeMoment);
  }
  return false;
}

bool SArbre::EstDateOuTrait1176() { return EstDateJourOuHeure() || ATrait(1176); }

// Info 1828 counts only without a 45 dependant; info 1711 also requires a 215 or 128 dependant on
// the left, as tested in the method called first.
bool SArbre::EstDateJourOuHeure() {
  return EstInfoFlexion1711AvecJourDuMois() || AInfoFlexion(1664) || (AInfoFlexion(1828) && !DonneDependantDroite(45));
}

bool SArbre::EstDate1664Ou1828OuTrait1176() {
  return AInfoFlexion(1664) || (AInfoFlexion(1828) && !DonneDependantDroite(45)) || ATrait(1176);
}

bool SArbre::EstInfoFlexion1711AvecJourDuMois() {
  return AInfoFlexionSauf(1711) && (DonneDependantGauche(215) || DonneDependantGauche(128)) &&
         !DonneDependantDroite(45);
}

// Same infos as the method above, but asks for what completes the date. A 45 dependant makes this
// one true and the other false. Without it, both can be true when the 92 complement is
// MotFixeAnnee with a singular article and a bare qualifying epithet.
bool SArbre::EstInfoFlexion1711AvecPrecision() {
  if (!AInfoFlexionSauf(1711) || !(DonneDependantGauche(215) || DonneDependantGauche(128))) return false;
  if (DonneDependantDroite(45)) return true;
  SArbre* x = DonneDependantDroite(92);
  if (!Est(x, MotFixeAnnee) || !Noeud(x, 406) || !x->EstSansMarquesAppariees()) return false;
  SArbre* d = nullptr;
  if (!Tous(x, {122, 249, 150}, &d, false) || !d || !ArbreATrait1066EtNombre(d, 1)) return false;
  SArbre* e = x->DonneDependantDroite(150);
  return e && e->EstSansDependantPropre(false) && e->EstCategParticipePasse208OuAdjectif51EtTrait3606();
}

bool SArbre::ATrait1166EtDeterminantPluriel() {
  SArbre* d = nullptr;
  return ATrait(1166) && DonneDependantGaucheExclusif(122, &d, false) && d && d->EstQuantifiantPluriel();
}

bool SArbre::ATrait1421EtDeterminantSingulier() {
  // Nouns that also have trait 1419, 1166 or 1195 are excluded, so this test does not overlap the
  // ones made on those traits.
  if (!ATrait(1421) || ATrait(1419) || ATrait(1166) || ATrait(1195)) return false;
  SArbre* d = nullptr;
  return DonneDependantGaucheExclusif(122, &d, false) && d && ArbreEstDeterminantTrait1064Singulier(d);
}

bool ATrait1419EtSujetMarque(SArbre* n) {
  if (!n || !n->ATrait(1419)) return false;
  SArbre* d = n->DonneDependantGauche(122);
  return d && (d->ATrait(1064) || d->ATrait(1074));
}

bool EstDernierOuAvantDernier(SArbre* n) { return Est(n, MotFixeDernierAdj) || Est(n, MotFixeAvantDernier); }

// Either node may be null and gives false. The complement needs an introducing dependant, 244 or
// 245, and a 249 one rules it out.
bool EstDateAvantGroupeIntroduit(SArbre* nom, SArbre* complement) {
  SArbre* epithete = nom ? nom->DonneDependantDroite(150) : nullptr;
  if (!(Est(epithete, MotFixeDernierAdj) || Est(epithete, MotFixeProchain)) || !complement) return false;
  return !complement->DonneDependantGauche(249) &&
         (complement->DonneDependantGauche(244) || complement->DonneDependantGauche(245));
}

bool EstDureeApresToutAvantGroupeIntroduit(SArbre* nom, SArbre* complement) {
  if (!nom || !nom->mot || !complement || !nom->AInfoFlexion(1862)) return false;
  const Mot* d = nom->mot->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(53); }, false, false);
  // Second search, started from the determiner just found and not from the noun. In a group such
  // as «toute la journée», the first search is meant to stop at «la» and this one at «toute».
  if (!d || !d->TrouveMotAGauche(
                [](Mot* m) {
                  if (!m->EstCategorie(63)) return false;
                  const kdt::ChaineN lemme = m->DonneLemme();
                  return lemme.Vue() == u"tout" || lemme.Vue() == u"toute";
                },
                false, false))
    return false;
  if (complement->DonneDependantGauche(244)) return true;
  // A 244 dependant was enough by itself; a 245 one must in addition be a node of category 5.
  const SArbre* contracte = complement->DonneDependantGauche(245);
  return contracte && contracte->DonneCategorie() == 5;
}
