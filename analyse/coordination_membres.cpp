// Member checks of the coordination: nouns (EvalueMembreNominal and its
// parts), noun phrases (EvalueMembresNominaux), nouns after a coordination
// (EvalueMembresNoms), enumerations (EvalueMembreEnumeration), and the small
// node operations they share. H is the coordination under construction (or
// the first member), D the new member, T H's type and c D's category.
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_membres_categories.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "constantes/table_mots_fixes.h"

using coord::CategGroupe;
using coord::Groupe;
using coord::MetsResultat;
using coord::MotCateg;
using coord::MotFixe;

// ---- Balance of two coordinated groups -------------------------------------------------------------

namespace {

// Written as a plain function so that it can be handed to ChercheDansDependantsDroiteAvec, which
// SontCoordonnables uses to look for a node of b's category on a's right.
bool EstMemeCategorie(SArbre* n, SArbre* autre) { return n->DonneCategorie() == autre->DonneCategorie(); }

// The right dependent of A that closes its last member: relation 147, else
// 180, else a 271 carrying syntactic traits 21 and 20.
SArbre* DonneFermetureDroite(SArbre* a) {
  // The order gives the priority: a 147 hides a 180, and a 271 counts only when neither exists.
  // Both traits are required of the 271, otherwise the answer is null.
  if (SArbre* x = a->DonneDependantDroite(147)) return x;
  if (SArbre* x = a->DonneDependantDroite(180)) return x;
  SArbre* x = a->DonneDependantDroite(271);
  return x && x->ATraitSyntaxique(21) && x->ATraitSyntaxique(20) ? x : nullptr;
}

// Either relation, 249 or 245, is enough. SontCoordonnables asks this of both sides before it
// takes two words off the length difference.
bool AIntroducteurDeOuA(SArbre* n) { return n->DonneDependantGauche(249) || n->DonneDependantGauche(245); }

}  // namespace

// Every path returns true, so the judgement lies in the weight alone: a call either leaves it as
// it is or lowers it through MultipliePoids. Callers learn nothing from the result about how well
// the two lengths balance.
bool ContexteAnalyse::SontCoordonnables(SArbre* a, SArbre* b) {
  // 1.-2.
  if ((a->EstVerbe() && b->EstVerbe()) || (a->type == 510 && b->DonneCategorie() == 68)) return true;
  // The shared head word skips the length comparison only when both sides fail the test on
  // relation 122. If either side passes it, the word counts below still decide.
  if (a->mot && b->mot && a->DonneNoMotTete() == b->DonneNoMotTete() && !a->DependantsTousParmiCodes(true, {122}) &&
      !b->DependantsTousParmiCodes(true, {122}))
    return true;
  // 4. The word counts of the last member and of the new one.
  Coordonnant* k = coord::EnCoordination(a);
  // For a coordination the new member is measured against the last simple member, not against the
  // whole chain, so a long enumeration does not count as one long group. Without such a member, a
  // itself is measured.
  SArbre* dernier = k ? k->DonneDernierMembreSimple() : a;
  int e = static_cast<int>((dernier ? dernier : a)->DonneNbMots());
  // The closing dependent's words are taken off so that they do not make the last member look
  // longer than the part being compared.
  if (SArbre* x = DonneFermetureDroite(a)) e -= static_cast<int>(x->DonneNbMots());
  SArbre* f = a->DonneDependantGauche(122);
  SArbre* g = b->DonneDependantGauche(122);
  if (f && g && f->mot && g->mot && !f->MotDrapeauMorpho0() && AIntroducteurDeOuA(a) &&
      g->MotDrapeauMorpho0() && AIntroducteurDeOuA(b))
    e -= 2;
  e -= static_cast<int>(b->DonneNbMots());
  // A negative e means the new member is the longer one, which is tolerated up to a margin of 4
  // words, or 12 when the weight is still at least 128. With 3 words against 10, e is -7: it
  // becomes 3 under a low weight, but -5 under a high one, which leaves the weight untouched.
  if (e < 0) e = poids >= 128 ? -e - 12 : -e - 4;
  // 5.
  if (e < 1) return true;
  // The percentage falls by 6 a word and stays at 52 from e = 8 on, since 100 - 48 = 52 joins the
  // constant without a jump.
  int p = e < 9 ? 100 - 6 * e : 52;
  // A node of b's category among a's right dependents offers b another partner, so an unbalanced
  // pair is halved. With e = 5, p goes from 70 to 35.
  if (e > 1 && a->ChercheDansDependantsDroiteAvec(EstMemeCategorie, b, false)) p /= 2;
  // The percentage is rescaled to 128ths, where 128 stands for 100 %. For p = 35 the integer
  // division gives 44.
  MultipliePoids(static_cast<std::uint8_t>(p * 128 / 100));
  return true;
}

// ---- Small node operations ------------------------------------------------------------------------

bool SArbre::ATraitSyntaxiqueParmi2(unsigned a, unsigned b) const { return ATraitSyntaxique(a) || ATraitSyntaxique(b); }

bool SArbre::EstVerbeSujetLien100() {
  if (!EstVerbe()) return false;
  // The first left link of relation 295 decides, and later ones are not looked at. The answer is
  // bit 0x100 of that link, so a verb without such a link gives false.
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 295 && (liens[i].indicateurs & kLienAGauche)) return liens[i].indicateurs & 0x100;
  return false;
}

// A zero nombre accepts a determiner of any number. Otherwise the comparison is exact, not a bit
// test, so a value of 3 matches neither 1 nor 2.
bool SArbre::EstAutreDetermine(std::uint8_t nombre) {
  if (!MotFixe(this, MotFixeAutreN)) return false;
  SArbre* d = nullptr;
  if (!DonneDependantExclusif(122, &d, true) || !d || !d->ATrait(1066)) return false;
  return nombre == 0 || d->DonneNombreLex() == nombre;
}

// A node without a word is left alone, so callers need not test mot first.
void SArbre::MotATraits(const TraitsLexicaux& masque, bool oui) {
  if (mot) mot->MetsTraitsLexicaux(masque, oui);
}

// The first link of the relation settles the answer: if it carries neither 0x1 nor 0x20, the
// result is null even when a later link of the same relation is marked. Null therefore means
// absent or unmarked.
SArbre* SArbre::DonneDependantLienMarque(std::uint16_t relation) {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == relation) return (liens[i].indicateurs & (0x1 | 0x20)) ? liens[i].dependant : nullptr;
  return nullptr;
}

// A node that is not a coordination gives false, since EnCoordination then yields null.
bool SArbre::EstCoordinationPrecedee() {
  Coordonnant* k = coord::EnCoordination(this);
  return k && (k->DrapeauxCoordination & CoordDebutOccupe);
}

// The name speaks of a verb, but the node's being one is not tested here. What refuses is a 323
// dependent that ends exactly where the node ends, or category 124 or 88 within group 632.
bool SArbre::EstVerbeSansComplement323() {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 323 && liens[i].dependant->DonneFin() == DonneFin()) return false;
  const std::uint16_t c = DonneCategorie();
  return !(Groupe(c, 632) && (c == 124 || c == 88));
}

// The determiner must be plural and nothing else (exactly 2), stand alone and not be a
// coordination. With drapeau set, a 249 on the left may play the determiner's part, and whichever
// of the two comes first is taken.
bool SArbre::EstDetermineParPluriel(bool drapeau) {
  SArbre* d = nullptr;
  for (int i = 0; i < nbLiens && !d; ++i) {
    const LienArbre& l = liens[i];
    // The scan stops at the first link that is not on the left, which relies on left links being
    // stored before right ones.
    if (!(l.indicateurs & kLienAGauche)) break;
    if (l.relation == 122 || (drapeau && l.relation == 249)) d = l.dependant;
  }
  if (!d || d->EstCoordination() || d->DonneNombreLex() != 2 || !d->EstSansDependantPropre(false)) return false;
  if (d->ATrait(1064)) return true;
  // Without trait 1064 the determiner still counts when the node has a 249 on its left and the
  // determiner's word has flag 0.
  return DonneDependantGauche(249) && d->mot && d->MotDrapeauMorpho0();
}

// Compares presence only: both sides have the relation or both lack it. The two dependents
// themselves may be entirely different, so a true answer says nothing about agreement between
// them.
bool SArbre::OntMemeDependant(SArbre* a, std::uint16_t k) { return !DonneDependant(k) == !a->DonneDependant(k); }

// Stricter than OntMemeDependant: a dependent present on both sides fails here, whereas it passes
// there.
bool SArbre::AucunNADependant(SArbre* autre, std::uint16_t relation) {
  return !DonneDependant(relation) && !autre->DonneDependant(relation);
}

// Tells whether q is a differently spelled reading that brings in trait 42, which the node's own
// word lacks. Callers use it to discard q as evidence of an adjective, so a null word or a null q
// gives false.
bool SArbre::AAutreFormeTrait42(Mot* q) {
  if (!mot || !q) return false;
  TraitsLexicaux t42;
  t42.Mets(MasqueTrait(42), true);
  return mot->DonneChaine() != q->DonneChaine() && q->ATraitsLexicaux(t42) && !mot->ATraitsLexicaux(t42);
}

// With drapeau false the answer is false whatever the coordination is.
bool SArbre::EstCoordinationEtOuOuSi(bool drapeau) { return drapeau && coord::EstEtOu(this); }

bool SArbre::EstGroupe603Ou436Trait11(std::uint16_t k) {
  return (Groupe(k, 603) && !Groupe(k, 614)) || (k == 436 && ATraitSyntaxique(11));
}

bool SArbre::EstCoordinationSimpleMemeIntroducteur(SArbre* autre) {
  // A chain that already has two members is turned away, as is one whose kind lies outside the
  // mask. An introducer missing on either side is accepted; two introducers must share their head
  // word.
  if (!coord::EstGenre(this, 4 | 8 | 16 | 1) || coord::NbMembres(this) > 1) return false;
  SArbre* a = DonneIntroducteur();
  SArbre* b = autre->DonneIntroducteur();
  if (!a || !b) return true;
  return a->mot && b->mot && a->DonneNoMotTete() == b->DonneNoMotTete();
}

bool SArbre::EstPronomIndefiniCoordonnable(SArbre* autre) {
  return MotCateg(this, 134) && DonneDependantGauche(126) && autre->EstAutreDetermine(0) &&
         coord::EstGenre(this, 4 | 8 | 64 | 2 | 16 | 256);
}

// Walks the links from the right and stops at the last member, so it depends on links being kept
// in text order. Coordinators (3), incidental links and, on request, 321 are passed over. Links 2,
// 3, 2, 150 give true because 150 is met first; 2, 3, 2 give false.
bool Coordonnant::ADependantApresDernierMembre(bool sauf321) {
  for (int i = nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = liens[i];
    if (l.relation == 2) break;
    if (l.relation == 3 || (l.indicateurs & kLienIncident) || (sauf321 && l.relation == 321)) continue;
    return true;
  }
  return false;
}

bool Coordonnant::ADependantHorsMembres(bool sauf321322) {
  return ADependantApresDernierMembre(sauf321322) || ADependantPropreAvantPremierMembre(sauf321322);
}

namespace {

// During a visit the current member's answer, else every direct member's
// (a nested coordination answers for itself).
template <typename F>
bool SelonMembres(Coordonnant* k, F&& question) {
  // IndiceMembreCourant and MembreCourant are state set during a visit of the members, so the same
  // question can get a different answer inside and outside a visit. A coordination without any
  // member link answers true.
  if (k->IndiceMembreCourant != -1 && k->MembreCourant) return question(k->MembreCourant);
  for (int i = 0; i < k->nbLiens; ++i)
    if (k->liens[i].relation == 2 && !question(k->liens[i].dependant)) return false;
  return true;
}

}  // namespace

bool Coordonnant::EstSansDependantPropre(bool avec321) {
  // The coordination's own surroundings are tested first, on both sides. Members are asked only
  // when nothing hangs outside them.
  if (ADependantApresDernierMembre(avec321) || ADependantAvantPremierMembre(avec321)) return false;
  return SelonMembres(this, [avec321](SArbre* m) { return m->EstSansDependantPropre(avec321); });
}

bool Coordonnant::ADejaRelation(std::uint16_t relation) const {
  // Outside a visit the coordination's own links are asked as well. During a visit they are
  // skipped, but the members are still all searched, not just the current one.
  if ((IndiceMembreCourant == -1 || !MembreCourant) && SArbre::ADejaRelation(relation)) return true;
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && liens[i].dependant->ADejaRelation(relation)) return true;
  return false;
}

bool Coordonnant::ARelation(std::uint16_t relation) {
  // One holder is enough, the coordination itself or any direct member, unlike the questions put
  // through SelonMembres, where a single refusal gives false.
  if (SArbre::ARelation(relation)) return true;
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && liens[i].dependant->ARelation(relation)) return true;
  return false;
}

bool Coordonnant::FinitAvecSonMot(bool avec321) {
  // Outside a visit every member must end with its own word, not just the last one, so a dependent
  // closing the first member already makes the answer false.
  if (ADependantApresDernierMembre(avec321)) return false;
  return SelonMembres(this, [avec321](SArbre* m) { return m->FinitAvecSonMot(avec321); });
}

bool Coordonnant::DebuteAvecSonMot(bool avec322) {
  // Mirror of FinitAvecSonMot for the left edge: nothing before the first member, then the same
  // question to the members.
  if (ADependantAvantPremierMembre(avec322)) return false;
  return SelonMembres(this, [avec322](SArbre* m) { return m->DebuteAvecSonMot(avec322); });
}

// ---- Nouns -------------------------------------------------------------------------------------------

namespace {

// «la» with «à» ending right before it (as in «à la fois»).
bool EstChaineSuivieDeA(Mot* m) {
  static const kdt::ChaineN la("la");
  return m->DonneChaine() == la && m->TrouveMotAGauche(EstCategPrepositionA, false, true);
}

}  // namespace

// Restricted to a coordination of one member, so that the pair compared is exactly the first noun
// and its repetition. RefuseMembreNominal refuses such a pair in strict mode and merely lowers the
// weight otherwise.
bool ContexteAnalyse::EstRepetitionMemeMot(SArbre* tete, SArbre* dependant) {
  return coord::EstEtOu(tete) && coord::NbMembres(tete) == 1 && coord::MemeSens(tete, dependant) &&
         EstDoubletDeGenre(tete, dependant, false);
}

// True means refusal. The method can also change the weight on its way, so the order of the steps
// matters: the steps after the repetition test may still refuse after the weight was multiplied.
bool ContexteAnalyse::RefuseMembreNominal(SArbre* tete, SArbre* dependant, bool strict) {
  // Relation 3 holds the coordinator. It is null when there is none yet, which the later steps
  // have to allow for.
  SArbre* c = tete->DonneDependant(3);
  // 1.
  if (tete->type != 45 && tete->type != 301 && !tete->EstCoordinationSimpleAvantNom(dependant) &&
      !dependant->EstCoordinationSimpleAvantNom(tete))
    return true;
  // 2-4.
  if (MotFixe(dependant, MotFixeDuN) || MotFixe(dependant, MotFixeUne)) return true;
  if (!SontMembresCompatibles(tete, dependant)) return true;
  if (EstRepetitionMemeMot(tete, dependant)) {
    if (strict) return true;
    // A tolerated gender doublet costs about a tenth of the weight (115 of 128) and goes on
    // through the remaining tests.
    MultipliePoids(115);
  }
  // 5.
  if (tete->EstDetermine()) return true;
  // 6.
  if ((dependant->AInfoFlexion(1733) || (dependant->mot && dependant->mot->AAutreLectureDeCategorie(171))) &&
      !tete->AInfoFlexion(1733))
    return true;
  // 7.
  if (SArbre* a = tete->DonneDependantDroite(150);
      a && a->AInfoFlexion(1547) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategAdjectif51EtInfoFlexion1547(m); },
                                          nullptr))
    return true;
  // 8.
  if (c && MotCateg(c, 167) && !dependant->ATrait(372)) return true;
  // 9. A number before H's head word, H of trait 446 and D not.
  if (tete->ATrait(446) && !dependant->ATrait(446) && tete->DebuteAvecSonMot(false) && tete->mot &&
      tete->mot->TrouveMotAGauche(EstCategNumeralCardinalOuNombre69EtAutres2, false, true))
    return true;
  // What follows reads the word order around the coordinator, so without one there is nothing left
  // to refuse.
  if (!c) return false;
  // 11. The coordinator's complement reads as D's determiner.
  if (SArbre* g = c->DonneDependantDroite(30);
      g && coord::FinMot(g) == dependant->DonneDebut() &&
      g->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategDeterminant53(m); }, nullptr))
    return true;
  // 12. D rather an adjective shared with H's adjective before the coordinator.
  SArbre* e = tete->DonneDependantDroite(150);
  // In «un ton calme et sérieux», «calme» stands right before «et», so a bare «sérieux» taken as a
  // noun more likely continues the adjective. The refusal needs a shared gender and no dependents
  // on D, because a D with its own determiner is plainly a noun group.
  if (e && e->EstAdjectifNonDouteux() && e->mot && !e->mot->EstOrigineEntre1Et5(false) && dependant->mot &&
      e->EstImmediatementAvant(c, false) && dependant->EstSansDependantPropre(false) &&
      coord::GenresCommuns(dependant, e)) {
    Mot* q = dependant->mot->TrouveMotSelon(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse, false, false);
    // An adjective reading spelled differently and carrying trait 42 that D lacks is no sufficient
    // proof, and D then stays a possible noun.
    if (q && !dependant->AAutreFormeTrait42(q)) return true;
  }
  return false;
}

void ContexteAnalyse::PondereNomPrecedeDeNon(SArbre* tete, SArbre* dependant) {
  if (!coord::EstGenre(tete, 4) || dependant->MotADrapeauMorpho4(false) || !MotCateg(dependant, 45) ||
      !MotCateg(tete, 45))
    return;
  // Two nouns of the same sense are left at full weight, unless both sides carry a 150 or a 151,
  // which gives them something to contrast.
  if (coord::MemeSens(tete, dependant) && !((tete->DonneDependant(150) || tete->DonneDependant(151)) &&
                                            (dependant->DonneDependant(150) || dependant->DonneDependant(151))))
    return;
  SArbre* non = nullptr;
  if (!dependant->DonneDependantGaucheExclusif(23, &non, true) || !non || !MotFixe(non, MotFixeNonAdv)) return;
  // A noun with «non» that closes the sentence, or is followed by a comma, loses half its weight.
  // Elsewhere the loss is light, 108 of 128.
  if (dependant->TermineLaPhrase(this) || ArbreEstMotSuivantCategVirgule(dependant))
    DivisePoidsParDeux();
  else
    MultipliePoids(108);
}

namespace {

bool EstPrepositionSeule(Mot* m) { return m->EstCategorie(4) || m->EstCategorie(5); }
// The article that a preposition carries: «aux» read «à» «les».
bool EstArticleContracte(Mot* m) {
  // A contracted form is held as two words, the second being an article with an empty displayed
  // text. That emptiness, together with flag 1, tells it from an article really written.
  return m->EstCategorie(53) && m->EstDrapeauMorpho1() && m->DonneTexteAffiche(nullptr).EstVide();
}
bool EstPrepositionOuArticleContracte(Mot* m) { return EstPrepositionSeule(m) || EstArticleContracte(m); }
bool EstFormeEtre(Mot* m) { return m->EstMotFixe(MotFixeEtreV) && m->EstCategorie(151); }

// The coordination follows a form of «être» and a preposition, alone or
// contracted with its article: «est en forme et …», «est aux anges et …».
bool SuitEtreEtPreposition(SArbre* tete) {
  // The search starts from the first member, since «être» and the preposition precede the whole
  // coordination and not its last noun.
  SArbre* p = coord::PremierMembre(tete);
  Mot* m = p ? p->mot : nullptr;
  bool preposition = false;
  // Two steps to the left are enough: «en forme» meets the preposition at once, while «aux anges»
  // meets the textless article first and «à» second. If both steps yield articles, preposition
  // stays false.
  for (int i = 0; m && i < 2; ++i) {
    m = m->TrouveMotAGauche(EstPrepositionOuArticleContracte, false, false);
    if (!m) return false;
    if (EstPrepositionSeule(m)) {
      preposition = true;
      break;
    }
  }
  return preposition && m->TrouveMotAGauche(EstFormeEtre, false, false);
}

}  // namespace

// This method refuses nothing and acts through the weight alone. Its steps are independent, so
// several reductions can apply to one pair.
void ContexteAnalyse::PondereMembreNominal(SArbre* tete, SArbre* dependant, bool strict) {
  // 1. D rather an adjective of L's last adjective («à la fois X et Y»).
  if (SArbre* l = coord::DernierMembre(tete); l && dependant->mot && CategGroupe(l->DonneNoyauDroitSansIncise(), 631) &&
                                              dependant->EstSansDependantPropre(false) &&
                                              coord::GenresCommuns(dependant, l)) {
    // The adjective reading is tried first, and the past participle only when there is none, as
    // either can extend the adjective that ends the last member.
    Mot* q = dependant->mot->TrouveMotSelon(EstAdjectifProbableSansTraits1002, false, false);
    if (!q)
      q = dependant->mot->TrouveMotSelon(EstCategParticipePasse208EtPourcentageSup77SaufLectureDouteuse, false, false);
    if (q && !dependant->AAutreFormeTrait42(q)) {
      // After «à la fois» two adjectives are expected, so a noun reading of the second is weighted
      // down further, 44 instead of 64. The head must begin with «fois» itself, right after a «la»
      // preceded by «à».
      if (MotFixe(tete, MotFixeFois) && tete->DebuteAvecSonMot(false) && tete->TrouveMotPrecedent(EstChaineSuivieDeA))
        MultipliePoids(44);
      else
        MultipliePoids(64);
    }
  }
  // Heuristic of ours: after «être» and a preposition, a bare word that also
  // reads as an adjective is rarely a noun joining a noun that reads as none
  // («est aux anges et heureux», «en forme et heureux»: the attribute).
  if (SArbre* l = coord::DernierMembre(tete); l && l->mot && dependant->mot && MotCateg(l, 45) &&
                                              dependant->EstSansDependantPropre(false) &&
                                              !l->mot->AAutreLectureDeCategorie(51) && SuitEtreEtPreposition(tete)) {
    Mot* q = dependant->mot->TrouveMotSelon(EstAdjectifProbableSansTraits1002, false, false);
    if (q && !dependant->AAutreFormeTrait42(q)) MultipliePoids(64);
  }
  // 2.
  if (coord::EstEtOu(tete)) {
    // «mois» is suspect as a noun member, except next to «semaine» or «jour», where a list of time
    // units is natural: «semaine et mois» is not touched by this step.
    const bool mois = MotFixe(dependant, MotFixeMois) && !MotFixe(tete, MotFixeSemaine) && !MotFixe(tete, MotFixeJour);
    const bool moins = dependant->AAutreLectureMemeEtendue(
        [](Mot* m, void*) { return m->EstMotFixe(MotFixeMoinsAdvCompar); }, nullptr);
    if ((mois || moins || MotFixe(dependant, MotFixePlusN)) && dependant->DebuteAvecSonMot(false)) {
      SArbre* q = tete->DonneDependantDroite(3);
      // The reduction needs a coordinator with no dependents of its own. Together with D beginning
      // with its own word, this keeps it to the bare form such as «et plus».
      if (q && q->nbLiens == 0) MultipliePoids(51);
    }
  }
  // 3.
  PondereNomPrecedeDeNon(tete, dependant);
  // 4.
  if (!strict) return;
  // The first relation that only one side has decides, and the loop then ends, so at most one
  // reduction is made. If H has both a 92 and a 150 and D neither, a marked link on 92 leaves the
  // weight alone and 150 is not examined.
  for (std::uint16_t r : {92, 40, 151, 150, 94}) {
    if (tete->OntMemeDependant(dependant, r)) continue;
    if (!tete->DonneDependantLienMarque(r) && !dependant->DonneDependantLienMarque(r)) MultipliePoids(108);
    return;
  }
}

namespace {

// Heuristic of ours: the same noun twice, each with its own apposed number
// («n°12 et n°13», «numéro 4 ou numéro 5»), coordinates bare: the number of
// the last member is no dependant of the coordination itself.
bool SontNumerosParalleles(SArbre* tete, SArbre* membre) {
  SArbre* l = coord::DernierMembre(tete);
  // The case l == tete is excluded because the exception concerns a coordination whose number sits
  // on a member. A 45 attached to the coordination itself is excluded too, since it belongs to the
  // whole and not to the last noun.
  if (!l || l == tete || tete->DonneDependant(45) || !l->mot || !membre->mot) return false;
  SArbre* a = l->DonneDependantDroite(45);
  SArbre* b = membre->DonneDependantDroite(45);
  return a && b && MotCateg(a, 69) && MotCateg(b, 69) && l->DonneNoMotTete() == membre->DonneNoMotTete();
}

}  // namespace

// Runs from the cheapest refusals to the comparison of dependents. The weight is adjusted midway,
// so a refusal by the later structural tests comes after the weight has already changed.
bool ContexteAnalyse::EvalueMembreNominal(SArbre* tete, SArbre* dependant, bool strict) {
  if (RefuseMembreNominal(tete, dependant, strict)) return false;
  if (!dependant->EstNomCoordonnable()) return false;
  // As soon as one side has flexion 1674, even in another reading, both must also satisfy
  // AInfoFlexionSauf(1674). Otherwise the pair is refused.
  if ((ArbreEstInfoFlexion1674OuAutreLectureInfoFlexion1674(tete) ||
       ArbreEstInfoFlexion1674OuAutreLectureInfoFlexion1674(dependant)) &&
      !(tete->AInfoFlexionSauf(1674) && dependant->AInfoFlexionSauf(1674)))
    return false;
  PondereMembreNominal(tete, dependant, strict);
  // These four relations are barred outright: having one on both sides does not help.
  for (std::uint16_t r : {306, 115, 160, 159})
    if (!tete->AucunNADependant(dependant, r)) return false;
  // Unlike the direct relations around it, 43 is searched at any depth on both sides.
  if (tete->ChercheDependantRecursif(43) || dependant->ChercheDependantRecursif(43)) return false;
  // One side having such a dependent and the other not is a refusal. The exception for 45 is
  // needed for «n°12 et n°13»: the first number hangs on the last member, so the coordination
  // itself shows no 45 while the new member does.
  for (std::uint16_t r : {317, 45, 42, 209, 48, 215, 128})
    if (!tete->OntMemeDependant(dependant, r) && !(r == 45 && SontNumerosParalleles(tete, dependant))) return false;
  if (!tete->OntMemeDependant(dependant, 271)) {
    // A 271 on one side only is conceivable just at the start or after a separator. It must then
    // face a 94 or 92 on the other side, or belong to a pair involving 301 that spans the whole
    // sentence.
    if (!tete->EstDebutOuApresSeparateur(true)) return false;
    const bool croise =
        (tete->DonneDependant(271) && (dependant->DonneDependant(94) || dependant->DonneDependant(92))) ||
        (dependant->DonneDependant(271) && (tete->DonneDependant(94) || tete->DonneDependant(92)));
    if (!croise && !((tete->type == 301 || dependant->DonneCategorie() == 301) && CommenceLaPhrase(tete) &&
                     dependant->TermineLaPhrase(this)))
      return false;
  }
  return tete->OntMemeDependant(dependant, 256) && tete->OntMemeDependant(dependant, 149) &&
         tete->OntMemeDependant(dependant, 199);
}

namespace {

bool EstDeterminant1072SingulierOu32(Mot* m) {
  return EstProprieteEgal32OuNombreEgal1EtCategDeterminant53EtTrait1072(m);
}
bool EstDeterminantIndefiniOuChaque(Mot* m) { return m->EstCategorie(63) || m->EstMotFixe(MotFixeChaque); }
bool EstDeterminant1066Singulier(Mot* m) { return m->EstCategorie(53) && m->ATrait(1066) && m->DonneNombre() == 1; }
bool EstDeterminant1066Pluriel(Mot* m) { return m->EstCategorie(53) && m->ATrait(1066) && m->DonneNombre() == 2; }

}  // namespace

// Each early true accepts the bare nouns at full weight. A pair that matches none of these
// contexts reaches the end, where it is refused if a reading is doubtful and otherwise slightly
// reduced.
bool ContexteAnalyse::VerifieNomsSansDeterminant(SArbre* tete, SArbre* dependant) {
  if (CommenceLaPhrase(tete)) return true;
  // A possible plural on either side is enough, since bit 2 is tested rather than the exact value:
  // «femmes et enfants» passes here.
  if ((tete->DonneNombreLex() & 2) || (dependant->DonneNombreLex() & 2)) return true;
  if (tete->AInfoFlexion(1664) && dependant->AInfoFlexion(1664)) return true;
  if (tete->AInfoFlexionSauf(1711) && dependant->AInfoFlexionSauf(1711) &&
      tete->EstInfoFlexion1711AvecDependantsAdmis() && dependant->EstInfoFlexion1711AvecDependantsAdmis())
    return true;
  if (tete->TrouveMotPrecedent(EstDeterminantIndefiniOuChaque)) return true;
  if (tete->EstInfoFlexion1645SaufInfoFlexion1511NiInfoFlexion1466() &&
      dependant->EstInfoFlexion1645SaufInfoFlexion1511NiInfoFlexion1466() &&
      tete->TrouveMotPrecedent(EstDeterminant1072SingulierOu32))
    return true;
  if (tete->ATrait(372) && dependant->ATrait(372) && tete->TrouveMotPrecedent(EstDeterminant1066Singulier)) return true;
  // The pair is accepted in both orders after a plural determiner, as in «les père et mère», where
  // each noun on its own would be singular.
  if (((MotFixe(tete, MotFixePere) && MotFixe(dependant, MotFixeMereN)) ||
       (MotFixe(tete, MotFixeMereN) && MotFixe(dependant, MotFixePere))) &&
      tete->TrouveMotPrecedent(EstDeterminant1066Pluriel))
    return true;
  // For the head, the fixed or marked link is looked for on the first member, because a doubtful
  // reading is excused only by a link of the noun itself.
  SArbre* premier = coord::PremierMembre(tete);
  if ((ArbreEstLectureDouteuse(tete) && premier && !premier->AUnLienFigeOuMarque()) ||
      (ArbreEstLectureDouteuse(dependant) && !dependant->AUnLienFigeOuMarque()))
    return false;
  MultipliePoids(108);
  return true;
}

// ---- Noun phrases ---------------------------------------------------------------------------------------

namespace {

// Pairs that never coordinate.
bool EstCoordinationNominaleExclue(ContexteAnalyse* contexte, SArbre* h, SArbre* d) {
  // True means that the pair is excluded. Outside group 632 the head may still be 109, 112 or the
  // word behind MotFixe1er.
  const std::uint16_t t = h->type;
  const std::uint16_t c = d->DonneCategorie();
  if (!Groupe(t, 632) && t != 109 && t != 112 && !MotFixe(h, MotFixe1er)) return true;
  if (c == 124 || c == 88) return true;
  // Bars «un et un seul»: the second «un» is bare, followed by «seul», and agrees in gender with
  // the first, so it repeats the first rather than adding a member.
  const auto estUn = [](SArbre* n) { return MotFixe(n, MotFixeUnNumCard); };
  if (estUn(h) && estUn(d) && coord::GenresCommuns(h, d) &&
      d->TrouveMotSuivant([](Mot* m) { return m->EstMotFixe(MotFixeSeulAdj); }) && coord::EstGenre(h, 4) &&
      d->EstSansDependantPropre(false))
    return true;
  (void)contexte;
  return false;
}

}  // namespace

bool ContexteAnalyse::EvalueDeterminantsDesMembres(SArbre* tete, std::uint16_t t, SArbre* dependant, std::uint16_t c) {
  SArbre* dh = tete->DonneDependantGauche(122);
  SArbre* dd = dependant->DonneDependantGauche(122);
  // 1.
  if (dh && dd) {
    // The same determiner word on both sides settles the matter at once, and the steps below,
    // including those on proper nouns and numerals, are skipped.
    if (dh->mot && dd->mot && dh->DonneNoMotTete() == dd->DonneNoMotTete()) return true;
    // Two different determiners are refused for kind 64. For the other kinds they only cost some
    // weight, from which «autre» and the like are exempt.
    if (coord::EstGenre(tete, 64)) return false;
    if (!dependant->EstAutreOuConsorts()) MultipliePoids(108);
  }
  // 2.
  const bool unH = MotFixe(tete, MotFixeUnNumCard) && !tete->DonneDependantDroite(117);
  // A «un» with a 117 on its right no longer counts as a bare numeral, on either side.
  const bool unD = MotFixe(dependant, MotFixeUnNumCard) && !dependant->DonneDependantDroite(117);
  if ((unH || unD) && t != c && !coord::EstGenre(tete, 8) && !unD) return false;
  // 3-4.
  if (c == 68 && !EvalueMembresNomsPropres(tete, t, dependant, dh)) return false;
  if (tete->AInfoFlexionSauf(1711) && c == 68) return false;
  // 5.
  if (tete->DonneDependantDroite(94) && !dependant->DonneDependantDroite(94) && !dependant->DonneDependantDroite(92))
    MultipliePoids(96);
  // 8.
  if (coord::EstGenre(tete, 4) && t == 71 && DonneValeurNumerale(tete) >= 20) {
    // After a numeral of 20 or more, a small one would build a single number. «vingt et un» gives
    // v = 1 and is refused as a coordination, while «vingt et trois» gives v = 3 and merely drops
    // to 89. «une» is tested by its word, so it is caught whatever v is.
    const std::int64_t v = DonneValeurNumerale(dependant);
    if (((MotCateg(dependant, 71) || MotCateg(dependant, 75)) && v >= 1 && v <= 19) || MotFixe(dependant, MotFixeUne)) {
      if (MotFixe(dependant, MotFixeUne) || MotFixe(dependant, MotFixeUnNumCard)) return false;
      MultipliePoids(89);
    }
  }
  return true;
}

bool ContexteAnalyse::EvalueMembresNomsPropres(SArbre* tete, std::uint16_t t, SArbre* dependant, SArbre* determinant) {
  // A head of type 510 is never refused here, only weighted. A refusal can come solely from the
  // case of two proper nouns below.
  if (t == 510) {
    SArbre* l = coord::DernierMembre(tete);
    SArbre* n = l ? l->DonneNoyauDroit(false) : nullptr;
    if (n && MotCateg(n, 68)) {
      // When the name merely ends a longer group, a different name after it halves the weight,
      // while the same name repeated costs nothing. When the name is the member itself, the small
      // reduction starts from the second member on.
      if (n != l) {
        if (n->mot && dependant->mot && n->mot->DonneChaine() != dependant->mot->DonneChaine()) DivisePoidsParDeux();
      } else if (coord::NbMembres(tete) > 1) {
        MultipliePoids(96);
      }
      if (determinant && determinant->ATrait(1066) && determinant->mot && determinant->MotDrapeauMorpho0())
        MultipliePoids(19);
    }
    return true;
  }
  // Two proper nouns filling the sentence are refused when they also pass
  // VerifieAuxiliaireEtParticipe, as the words may then form a verb group. Any other type passes
  // through.
  if (t == 68 && coord::EstGenre(tete, 1) && CommenceLaPhrase(tete) && dependant->TermineLaPhrase(this) &&
      VerifieAuxiliaireEtParticipe(tete, dependant, false))
    return false;
  return true;
}

namespace {

// Heuristic of ours: a noun group opening the sentence and closed by its participle epithet, or by
// an infinitive typed for one, right before the comma that a second group follows is a participle
// clause rather than the first of two subjects («Le repas terminé, les enfants sont sortis», «Les
// devoirs terminer, les enfants jouent»).
bool EstGroupeClosParSonParticipe(SArbre* tete, SArbre* membre) {
  // The construction has a single group before the comma, so an enumeration already under way is
  // ruled out.
  if (coord::NbMembres(tete) > 1) return false;
  SArbre* premier = coord::PremierMembre(tete);
  if (!premier || !premier->mot) return false;
  SArbre* participe = nullptr;
  for (int i = 0; i < premier->nbLiens; ++i) {
    SArbre* d = premier->liens[i].dependant;
    // Keeps the right dependent that reaches the group's very end; the last such link wins. A
    // participle followed by anything else inside the group does not qualify.
    if ((premier->liens[i].indicateurs & kLienADroite) && d->DonneFin() == premier->DonneFin()) participe = d;
  }
  // The participle must have no dependents. The equality with 16 demands that mode alone, so a
  // form with further modes is left out. The member must start one position past the group's end,
  // which leaves room for just the comma.
  return participe && participe->nbLiens == 0 &&
         (coord::MotCateg(participe, 208) ||
          (coord::MotCateg(participe, 151) && participe->mot->DonneModes() == 16)) &&
         membre->DonneDebut() == premier->DonneFin() + 1 && ArbreEstMotSuivantCategVirgule(premier) &&
         CommenceLaPhrase(premier);
}

}  // namespace

bool ContexteAnalyse::EvalueMembresNominaux(SArbre* tete, SArbre* dependant) {
  const std::uint16_t t = tete->type;
  const std::uint16_t c = dependant->DonneCategorie();
  // 1-2.
  if (EstCoordinationNominaleExclue(this, tete, dependant)) return false;
  // Only the weight drops, so the coordination remains available if no better analysis is found.
  if (EstGroupeClosParSonParticipe(tete, dependant)) MultipliePoids(64);
  // Same sense but no common gender: trait 9 is set on D's word. The mark is made before the later
  // tests and is not undone if they refuse the pair.
  if (coord::MemeSens(tete, dependant) && dependant->AGenre() && !coord::GenresCommuns(tete, dependant)) {
    TraitsLexicaux t9;
    t9.Mets(MasqueTrait(9), true);
    dependant->MotATraits(t9, true);
  }
  // 3. Special categories.
  int special = -1;
  // One side in this list is enough to make the pair special, and 0 takes precedence over the 1
  // set below.
  for (std::uint16_t k : {110, 455, 90, 100, 87, 93, 91, 92, 94})
    if (t == k || c == k) special = 0;
  if (special < 0 && (t == 493 || c == 493 || (Groupe(t, 728) && Groupe(c, 728)))) special = 1;
  if (special >= 0) {
    // Special categories must match, except for two forms of «heure», or a 90 paired with «midi»
    // or «minuit». A matching pair is accepted for special 1, and for special 0 unless the
    // coordination is of kind 1.
    if (t != c) {
      const bool heures = MotFixe(tete, MotFixeHeure) && MotFixe(dependant, MotFixeHeure);
      const bool midi = (MotCateg(tete, 90) && ArbreEstMotMidiOuMinuit(dependant)) ||
                        (MotCateg(dependant, 90) && ArbreEstMotMidiOuMinuit(tete));
      if (!heures && !midi) return false;
    }
    return special == 1 || !coord::EstGenre(tete, 1);
  }
  // 4.
  if (t == 285) return true;
  // The relation is not symmetrical: a head 285 accepts any member that got this far, a member 285
  // only a head 510.
  if (c == 285) return t == 510;
  // 6.
  if (t == 129) {
    // A head 129 takes another 129, or anything not barred here when it has a 119 on its right.
    // Otherwise it must be an indefinite pronoun that EstPronomIndefiniCoordonnable admits, or a
    // determined «autre» that is already a coordination.
    if (c == 727 || c == 724 || c == 725 || c == 119) return false;
    if (c == 129 || tete->DonneDependantDroite(119)) return true;
    if (tete->EstPronomIndefiniCoordonnable(dependant)) return true;
    if (!(MotFixe(tete, MotFixeAutreN) && tete->DonneDependantGauche(122) &&
          tete->DonneDependantGauche(122)->ATrait(1066) && tete->EstCoordination()))
      return false;
    if (c == 510) return true;
    if (!Groupe(c, 632)) return false;
    MultipliePoids(83);
    return true;
  }
  // 7.
  if (c == 129) {
    // The reverse case is narrower: «d'autres» or a 119 on D passes, while a plain 109 or 112
    // joined by «et» or «ou» takes just «autrui», or «quelqu'un» completed by a 115.
    if (t == 727 || t == 724 || t == 725 || t == 119) return false;
    if (MotFixe(dependant, MotFixeDAutres) || dependant->DonneDependantDroite(119)) return true;
    if (!((t == 109 || t == 112) && coord::EstEtOu(tete) && tete->EstSansDependantPropre(false))) return false;
    return MotFixe(dependant, MotFixeAutrui) ||
           (MotFixe(dependant, MotFixeQuelquUn) && dependant->DonneDependantDroite(115));
  }
  // 8.
  if ((t == 466 || c == 466) && !((t == 466 || t == 71) && (c == 466 || c == 71))) return false;
  // 9. General.
  if (!EvalueDeterminantsDesMembres(tete, t, dependant, c)) return false;
  // When both sides end with their own word nothing hangs on the right, so the comparison of
  // relations below would be pointless.
  if (tete->FinitAvecSonMot(false) && dependant->FinitAvecSonMot(false)) return true;
  bool libres = true;
  // The first list must be absent on both sides; the second must merely be matched, present on
  // both or on neither.
  for (std::uint16_t r : {283, 169, 290, 288, 190, 138}) libres = libres && tete->AucunNADependant(dependant, r);
  for (std::uint16_t r : {101, 234, 235, 160, 111, 110}) libres = libres && tete->OntMemeDependant(dependant, r);
  if (libres) return true;
  // Last chance for unmatched dependents: two nouns of trait 445, each with its number. H needs a
  // 45 on the right; D may instead have a 110 whose determiner is of category 69.
  if (!dependant->ATrait(445)) return false;
  if (!dependant->DonneDependantDroite(45)) {
    SArbre* r110 = dependant->DonneDependantDroite(110);
    SArbre* det = r110 ? r110->DonneDependantGauche(122) : nullptr;
    if (!det || !MotCateg(det, 69)) return false;
  }
  return tete->ATrait(445) && tete->DonneDependantDroite(45);
}

// ---- Nouns after a coordination -------------------------------------------------------------------------

bool coord::EstPlatEtSonAccompagnement(ContexteAnalyse* c, SArbre* tete, SArbre* membre) {
  // Covers a line such as «Filet de bœuf et sa sauce»: one first member, a possessive on the
  // second, and the pair filling the whole sentence.
  SArbre* d = membre->DonneDependant(122);
  return d && MotFixe(d, MotFixeSonDet) && NbMembres(tete) == 1 && EstGenre(tete, 4) && CommenceLaPhrase(tete) &&
         membre->TermineLaPhrase(c);
}

// Handles a determined noun after bare ones. It refuses if a determiner or numeral precedes the
// coordination, since that word could govern the bare nouns, and also if the new member has no
// determiner.
bool ContexteAnalyse::EvalueDeterminantApresCoordination(SArbre* tete, SArbre* dependant) {
  if (tete->TrouveMotPrecedent(EstDeterminantOuNumeral)) return false;
  SArbre* d = dependant->DonneDependantGauche(122);
  if (!d) return false;
  // The menu line weighs in full.
  if (coord::EstPlatEtSonAccompagnement(this, tete, dependant)) return true;
  // The reductions accumulate. A single non-plural noun, in a kind outside the mask and followed
  // by an ordinary determiner, is multiplied four times by 89, which leaves a little under a
  // quarter of the weight.
  if (coord::NbMembres(tete) < 2) MultipliePoids(89);
  if (!coord::EstGenre(tete, 4 | 2 | 8)) MultipliePoids(89);
  if (tete->DonneNombreLex() != 2) MultipliePoids(89);
  SArbre* a = dependant->DonneDependantGauche(151);
  // An indefinite determiner, «n'importe quel» or «autre» naturally follows bare nouns, so these
  // escape the last reduction.
  if (MotCateg(d, 63) || MotFixe(d, MotFixeNImporteQuel) || (a && MotFixe(a, MotFixeAutreAdj))) return true;
  MultipliePoids(89);
  return true;
}

bool ContexteAnalyse::EvalueMembresNoms(SArbre* tete, SArbre* membre, std::uint16_t c) {
  switch (c) {
    case 68: {
      const bool majuscule = tete->mot && tete->MotCommenceParMajuscule();
      const bool sansDependants = membre->EstSansDependantPropre(false) && tete->EstSansDependantPropre(false);
      // The head must be a word that has to take a capital, or one of trait 1180 that does. If
      // either side then has dependents, the result is not set to 68 and the decision falls to
      // EstEnumerationEnTeteAdmise.
      if (tete->DoitPrendreMajuscule(false) || (tete->ATrait(1180) && majuscule)) {
        if (sansDependants) {
          MetsResultat(this, 68);
          return true;
        }
      } else if (tete->AInfoFlexion(1645) && tete->AInfoFlexion(1641) && majuscule && sansDependants) {
        return true;
      }
      return EstEnumerationEnTeteAdmise(this, tete, membre);
    }
    case 51: {
      // An adjective form joins a coordination of nouns only if it has a 20 on its left and ends
      // with its own word. The result is then set to 45, so the whole goes on as a noun.
      Coordonnant* k = coord::EnCoordination(tete);
      if (membre->EstCoordination() || coord::EstGenre(tete, 1) || !k ||
          k->TesteMembres(EstMotAdjectifParticipeOuComparatif) || !k->TesteMembres(ArbreEstNomEntier) ||
          !membre->DonneDependantGauche(20) || !membre->FinitAvecSonMot(false) ||
          tete->TrouveMotPrecedent(EstPrepositionSimple) || tete->TrouveMotPrecedentDebutant(EstCategDeterminant53))
        return false;
      MultipliePoids(108);
      MetsResultat(this, 45);
      return true;
    }
    case 510:
      return EvalueDeterminantApresCoordination(tete, membre);
    case 301:
      // The two members must make up the entire sentence, and the coordination must hold just one
      // member so far.
      return CommenceLaPhrase(tete) && membre->TermineLaPhrase(this) && coord::EstGenre(tete, 1) &&
             coord::NbMembres(tete) == 1;
    case 84:
      // «alpha et s390x»: the coordination is an identifier.
      if (!coord::EstNomNuParmiIdentificateurs(tete) || !coord::EstIdentificateurNu(membre)) return false;
      MetsResultat(this, 84);
      return true;
    default:
      return false;
  }
}

// ---- Enumerations ------------------------------------------------------------------------------------------

bool ContexteAnalyse::EvalueMembreEnumeration(SArbre* tete, SArbre* membre) {
  const std::uint16_t t = tete->type;
  const std::uint16_t c = membre->DonneCategorie();
  // 1-4.
  if (Groupe(t, 631) && Groupe(c, 631)) return EvalueMembresAdjectivaux(tete, membre);
  // When both sides fall in this set, the introducers alone decide, and the remaining steps are
  // not reached.
  if (tete->EstGroupe603Ou436Trait11(t) && membre->EstGroupe603Ou436Trait11(c))
    return tete->EstCoordinationSimpleMemeIntroducteur(membre);
  if (SontSegmentsIndependants(membre, tete)) return true;
  // 5.
  if (t != c) {
    // The pair 342 and 468 is the one mismatch that continues to the final weighting. The other
    // mismatches are settled inside this branch.
    if (!(t == 342 && c == 468)) {
      // Two pairs of types only take a member ending the sentence: the
      // types are asked first.
      const bool cas375 = t == 375 && c == 151;
      const bool cas301 = (t == 45 && c == 301) || (c == 45 && t == 301);
      // Both cases need a member that closes the sentence; the 45/301 pair must also open it,
      // while 375 with 151 may start anywhere.
      return (cas375 || cas301) && membre->TermineLaPhrase(this) && (cas375 || CommenceLaPhrase(tete));
    }
  } else {
    // 6.
    switch (c) {
      case 468:
      case 375:
      case 419:
      case 423:
        break;
      case 510: {
        SArbre* dh = tete->DonneDependantGauche(122);
        SArbre* dm = membre->DonneDependantGauche(122);
        const bool memeDet = dh && dm && dh->mot && dm->mot && dh->DonneNoMotTete() == dm->DonneNoMotTete();
        // The full weight is kept by a repeated determiner, or by a 210 somewhere in the head
        // answered by a 211 in the member. The reverse order of the two does not count.
        if (!memeDet && !(tete->ChercheDependantRecursif(210) && membre->ChercheDependantRecursif(211)))
          MultipliePoids(108);
        // Two groups of the same sense and gender look like a repetition, so half the weight goes,
        // on top of the reduction above.
        if (coord::MemeSens(tete, membre) && coord::GenresCommuns(tete, membre)) DivisePoidsParDeux();
        return true;
      }
      case 45:
        // Bare nouns in a list need a simple preposition before them and a comma after the new
        // one, so the last item of the list is not accepted through this case.
        return tete->TrouveMotPrecedent(EstPrepositionSimple) && ArbreEstMotSuivantCategVirgule(membre);
      case 68:
        return CommenceLaPhrase(tete) && membre->TermineLaPhrase(this);
      default:
        if (membre->EstVerbe() && tete->EstVerbe()) {
          // The elliptic member a comma alone brings in ends the sentence
          // with its adverb: «Il est content, nous aussi.».
          if (!SontVerbesCoordonnables(tete, membre) &&
              !(coord::EstMembreElliptiqueRepris(membre) && membre->TermineLaPhrase(this)))
            return false;
          break;
        }
        // From here on the two categories are equal, and each line states the condition for one of
        // them. A category not named is refused.
        if (c == 333) return tete->OntMemeDependant(membre, 257);
        if (c == 1 || c == 404 || c == 724 || c == 725) return true;
        // Two numerals of category 71, both with a 188 on the right, must share a gender; other
        // 290 pairs are accepted.
        if (c == 290)
          return !(MotCateg(tete, 71) && MotCateg(membre, 71) && tete->DonneDependantDroite(188) &&
                   membre->DonneDependantDroite(188) && !coord::GenresCommuns(tete, membre));
        return false;
    }
  }
  // 7.
  if (membre->ATraitSyntaxique(37)) MultipliePoids(102);
  return true;
}

// The two trait values are bit sets. Bit 1 on one verb excludes the pair when the other is caught
// by the «avoir» test, whichever comes first.
bool ContexteAnalyse::SontVerbesCoordonnables(SArbre* v1, SArbre* v2) {
  const std::uint8_t a = v1->DonneTraitsVerbaux();
  const std::uint8_t b = v2->DonneTraitsVerbaux();
  // 1.
  if ((ArbreEstMotAvoirEtProprieteEgal26EtAutres(v1) && (b & 1)) ||
      (ArbreEstMotAvoirEtProprieteEgal26EtAutres(v2) && (a & 1)))
    return false;
  const bool origine =
      (v1->mot && v1->mot->EstOrigineEntre1Et6(false)) || (v2->mot && v2->mot->EstOrigineEntre1Et6(false));
  // 2. The second verb ends the sentence.
  bool etape3 = false;
  // If the first verb does not open the sentence, a word of category 184 must precede it, and the
  // weight drops a little. Without that word etape3 skips the subject test and goes to the
  // comparison of exact values.
  if (v2->TermineLaPhrase(this)) {
    if (!CommenceLaPhrase(v1)) {
      if (!v1->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(184); }))
        etape3 = true;
      else
        MultipliePoids(108);
    }
    // Both sets need bit 8: 8 and 24 share it, 8 and 16 do not. The calls are short-circuited, so
    // the second verb's trait is propagated only if the first succeeded. A failure does not refuse
    // yet, as step 3 still follows.
    if (!etape3 && (a & b & 8) && PropageTrait(this, 5, v1) && PropageTrait(this, 5, v2) && !origine &&
        EvalueSujetsVerbaux(v2, v1))
      return true;
  }
  // 3.
  if (!origine && (a == 16 || a == 32) && b == a) return true;
  // 4.
  if (!v2->TermineLaPhrase(this)) return false;
  // The last resort is a pair of left dependents 63, both with trait 1362; one alone is not
  // enough.
  SArbre* x = v1->DonneDependantGauche(63);
  SArbre* y = v2->DonneDependantGauche(63);
  return x && y && x->ATrait(1362) && y->ATrait(1362);
}

// Looks at the first argument alone. SontVerbesCoordonnables passes the second verb there, so it
// is that verb's subject that must lack traits 22 and 23. No subject on the left is accepted.
bool ContexteAnalyse::EvalueSujetsVerbaux(SArbre* a, SArbre*) {
  SArbre* x = a->DonneDependantGauche(295);
  return !x || !(x->ATraitSyntaxique(22) || x->ATraitSyntaxique(23));
}

// ---- Adjectives, complements, pronouns -------------------------------------------------------------------

bool ContexteAnalyse::VerifieMembresAdjectivaux(SArbre* tete, SArbre* dependant, std::uint16_t t) {
  const std::uint16_t c = dependant->DonneCategorie();
  // 2. The last member link.
  if (Coordonnant* h = coord::EnCoordination(tete)) {
    if (SArbre* p = h->DonneDernierMembreDirect()) {
      // When the last member is itself a coordination, a simple adjective added after a kind 1
      // link is a little less likely, unless a word of category 184, 157 or 164 follows and shows
      // that the list goes on.
      if (p->EstCoordination() && coord::EstGenre(tete, 1) && !dependant->EstCoordination() &&
          !dependant->TrouveMotSuivant(
              [](Mot* m) { return m->EstCategorie(184) || m->EstCategorie(157) || m->EstCategorie(164); }))
        MultipliePoids(89);
      SArbre* n = p->DonneNoyauDroit(false);
      // If D agrees with the last adjective inside the member but not with the member as a whole,
      // it belongs to that inner adjective and is refused here. Flexion 1547 on any of the three
      // lifts this rule.
      if (n && CategGroupe(n, 631) && coord::NombresCommuns(dependant, n) && coord::GenresCommuns(dependant, n) &&
          (!coord::NombresCommuns(dependant, p) || !coord::GenresCommuns(dependant, p)) &&
          !dependant->AInfoFlexion(1547) && !n->AInfoFlexion(1547) && !p->AInfoFlexion(1547))
        return false;
    }
  }
  // 3-8.
  if (!tete->OntMemeDependant(dependant, 105)) return false;
  // The ordinary adjective pairs leave here at full weight. What remains is an adjective 51 after
  // a head of type 73, 74 or 75.
  if (Groupe(t, 631) || (t == 205 && Groupe(c, 631))) return true;
  if (c != 51) return false;
  if (t == 73 || t == 74)
    MultipliePoids(96);
  else if (t != 75)
    return false;
  // «dernier» and «avant-dernier» pair naturally with such heads, so they escape the halving.
  // Another adjective after a 73 is both multiplied by 96 and halved.
  if (!MotFixe(dependant, MotFixeDernierAdj) && !MotFixe(dependant, MotFixeAvantDernier)) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::EvalueMembresAdjectivaux(SArbre* tete, SArbre* dependant) {
  const std::uint16_t t = tete->type;
  const std::uint16_t c = dependant->DonneCategorie();
  // 1.
  if (tete->MotADrapeauMorpho4(false) && tete->DebuteAvecSonMot(false)) return false;
  // 2.
  if (MotFixe(dependant, MotFixeMemeAdj)) {
    // «même» joins only «seul» or «unique», as in «un seul et même», with a singular determiner or
    // the number 1 before the head. This answer is final: no gender comparison and no result
    // category follow.
    if (!((MotFixe(tete, MotFixeSeulAdj) || MotFixe(tete, MotFixeUnique)) && coord::EstGenre(tete, 4))) return false;
    return tete->TrouveMotPrecedent([](Mot* m) {
      return (m->ATrait(1064) && m->DonneNombre() == 1) ||
             (m->EstCategorie(53) && m->ATrait(1066) && m->DonneNombre() == 1) ||
             (m->EstCategorie(69) && m->DonneValeurNumerique() == 1);
    });
  }
  // 3.
  if ((Groupe(t, 631) || t == 205 || t == 75) && coord::MemeSens(tete, dependant) &&
      tete->DonneGenreLex() != dependant->DonneGenreLex()) {
    // The same adjective in two genders is unlikely but kept. Trait 9 is set on D's word even if
    // the next check refuses the pair.
    MultipliePoids(51);
    TraitsLexicaux t9;
    t9.Mets(MasqueTrait(9), true);
    dependant->MotATraits(t9, true);
  }
  // 4.
  if (!VerifieMembresAdjectivaux(tete, dependant, t)) return false;
  // Equal types are kept and 746 wins over any other. Between 51 and 208 the head's type prevails.
  // Other mixtures leave the result category unset here.
  if (t == c)
    MetsResultat(this, t);
  else if (t == 746 || c == 746)
    MetsResultat(this, 746);
  else if (t == 208 && c == 51)
    MetsResultat(this, 208);
  else if (t == 51 && MotCateg(dependant, 208))
    MetsResultat(this, 51);
  return true;
}

bool ContexteAnalyse::EvalueMembreComplement(SArbre* x, SArbre* y) {
  const std::uint16_t t = x->type;
  const std::uint16_t c = y->DonneCategorie();
  // Marks the types that go straight to the final step. The others take only a 510 that works as
  // an adverbial.
  bool dernier = false;
  switch (t) {
    case 383:
    case 387:
    case 435:
    case 436:
    case 437:
    case 438:
    case 439:
    case 440:
    case 697:
    case 279:
    case 327:
    case 403:
      dernier = true;
      break;
    case 35:
      // A 35 followed by a 510 goes to the adverbial test instead, which can keep the head's own
      // type as the result.
      dernier = c != 510;
      break;
    case 286:
      dernier = x->DonneDependantDroite(149) != nullptr;
      break;
    case 404:
      dernier = x->EstLocutionNominaleFigee();
      break;
    case 406:
    case 390:
    case 389:
      // These three types are multiplied by 108 here and again in the final step, so they end
      // lower than the others.
      MultipliePoids(108);
      dernier = true;
      break;
    default:
      break;
  }
  if (!dernier) {
    // Shared, then adverbial: not written yet beyond the category test.
    if (c != 510) return false;
    if (!EstAllegementAdverbial(y, x, false) && !EstAdverbe35DeLieuCoordonne(y, x, false)) return false;
    MultipliePoids(108);
    MetsResultat(this, t);
    return true;
  }
  // A member 35 must be closed off, by the end of the sentence or by a comma; otherwise it may
  // belong to what comes after it.
  if (c == 35 && !y->TermineLaPhrase(this) && !ArbreEstMotSuivantCategVirgule(y)) return false;
  MultipliePoids(108);
  MetsResultat(this, 383);
  return true;
}

bool ContexteAnalyse::EvalueMembresComplements(SArbre* tete, SArbre* dependant) {
  const std::uint16_t t = tete->type;
  const std::uint16_t c = dependant->DonneCategorie();
  if (t == c) {
    // A «non» that ends the sentence keeps its weight. In mid-sentence it more likely negates what
    // follows, hence the halving.
    if (MotFixe(dependant, MotFixeNonAdv) && (coord::EstGenre(tete, 4) || tete->EstCoordinationMarquee()) &&
        !dependant->TermineLaPhrase(this))
      DivisePoidsParDeux();
    return true;
  }
  if (Groupe(c, 619)) {
    SArbre* i = tete->DonneIntroducteur();
    // A head 383 introduced by a word of category 43 needs no further check. Otherwise
    // EvalueComplementsIntroduits decides, with the new member as its first argument.
    if (!(t == 383 && i && MotCateg(i, 43)) && !EvalueComplementsIntroduits(dependant, false, tete, true)) return false;
    MetsResultat(this, 383);
    return true;
  }
  if (Groupe(c, 636)) {
    // The range 436 to 440 is merged into the single result 436, and the order of the cases keeps
    // it out of the general test below.
    if (t >= 436 && t <= 440) {
      MetsResultat(this, 436);
      return true;
    }
    // For a head 337 the head goes first and the two flags are swapped compared with the call
    // above.
    if (!(t == 337 ? EvalueComplementsIntroduits(tete, true, dependant, false)
                   : EvalueMembreComplement(tete, dependant)))
      return false;
    MetsResultat(this, 383);
    return true;
  }
  return EvalueMembreComplement(tete, dependant);
}

bool ContexteAnalyse::EvalueMembresPronomsPersonnels(SArbre* tete, SArbre* membre, bool meme) {
  if (meme) return true;
  // A head that does not satisfy AInfoFlexionSauf(1645) is a noun joined to a personal pronoun, as
  // in «mon frère et moi». It must be a single member with «et» or «ou», and it ends up with half
  // the weight.
  if (!tete->AInfoFlexionSauf(1645)) {
    if (!coord::EstEtOu(tete) || coord::NbMembres(tete) != 1) return false;
    if (SArbre* q = tete->DonneDependantDroite(3);
        q && (q->ATraitSyntaxique(27) || (q->mot && q->mot->EstOrigineEntre1Et5(true))))
      return false;
    if (SArbre* d = tete->DonneDependantGauche(122)) {
      if (!(d->ATrait(1066) || d->ATrait(1072) || d->ATrait(1068))) return false;
      // A possessive determiner: the member is its possessor's person.
      if (d->ATrait(1072) && d->mot) {
        const int b = d->mot->DonneAttribut442();
        const std::uint8_t p = membre->DonnePersonne(), n = membre->DonneNombreLex();
        // Values 1 to 3 stand for a singular possessor, whose person must be the member's. «mon
        // frère et moi» gives b = 1, p = 1, n = 1 and passes; «mon frère et toi» gives p = 2 and
        // is refused.
        if (b >= 1 && b <= 3 && !(n == 1 && p == b)) return false;
        // Values 4 to 6 stand for a plural possessor: the member needs the plural bit, with person
        // 1 for 4 and person 2 for 5. For 6 the person is not checked.
        if (b >= 4 && b <= 6 && !((n & 2) && (b != 4 || p == 1) && (b != 5 || p == 2))) return false;
      }
    }
    // The noun must open its clause or follow a separator, otherwise the pronoun may well be the
    // subject of what comes next.
    SArbre* t = tete->DonneNoeudDeTete();
    if (!t || !t->EstDebutOuApresSeparateur(false)) return false;
    DivisePoidsParDeux();
  }
  // A member that also reads as a subject pronoun, after a comma or a
  // stressed coordinator, needs a comma after it.
  if (membre->mot && membre->mot->AAutreLectureDeCategorie(113)) {
    Coordonnant* k = coord::EnCoordination(tete);
    bool separe = false;
    if (k)
      for (int i = 0; i < k->nbLiens && !separe; ++i)
        separe = k->liens[i].relation == 3 &&
                 (MotCateg(k->liens[i].dependant, 184) || k->liens[i].dependant->ATraitSyntaxique(27));
    // In «lui, elle parle» the pronoun after the comma is a subject rather than a member. A second
    // comma after it shows that the list goes on.
    if (separe && !ArbreEstMotSuivantCategVirgule(membre)) return false;
  }
  // The pair still has to pass the general noun phrase test, and the result becomes 510 only after
  // that succeeds.
  if (!EvalueMembresNominaux(tete, membre)) return false;
  MetsResultat(this, 510);
  return true;
}
