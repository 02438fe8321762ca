// Node tests that the pre-checks of complete trees read: link indicators,
// lexical-trait masks, plural forms, relative-clause categories and the
// obligatory-determiner dispensation.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "kdt/chaine_malgray.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_pronoms_que.h"

bool SArbre::MotATraitsMasque(const TraitsLexicaux& masque) {
  return mot && mot->DonneTraitsLexicaux().Intersecte(masque);
}

// Falls back to a default-constructed string when the node has no word or the word has no lexeme,
// so callers such as EstComparaisonAvec can compare the result directly without testing either
// pointer first.
kdt::ChaineN SArbre::DonneFormeLexie() {
  return mot && mot->DonneLexie() ? mot->DonneLexie()->DonneFormeCanonique(mot->DonneContextePerso()) : kdt::ChaineN();
}

// When the given link is null or lacks bit 0x40, the answer comes from the node's links as a whole
// and sortie is left untouched. When the bit is set the answer is true, and sortie is raised to 1
// only on relation 81 or 295 under word 1679 or 1569. Nothing here writes 0, so the caller must
// initialise sortie itself.
bool SArbre::DonneIndicateurLien(Maman* relation, std::uint8_t* sortie) {
  if (!relation || !(relation->indicateurs & 0x40)) return AUnLienIndicateur40();
  if (sortie && (relation->relation == 81 || relation->relation == 295) && relation->mere && relation->mere->noeud &&
      (EstMotDuNoeud(relation->mere->noeud, 1679) || EstMotDuNoeud(relation->mere->noeud, 1569)))
    *sortie = 1;
  return true;
}

// Measures the gap between this node's own word, not its whole group, and the span of the other
// node, on whichever side it lies. With the word at 4 to 5 and the other node at 9 to 12, debut is
// 5, fin is 9 and the distance 4; a set-off group at 6 to 8 brings it down to 2. Overlapping spans
// give 0, as does a missing word or node.
int SArbre::DonneDistance(SArbre* autre) {
  if (!autre || !mot) return 0;
  const int debut = autre->DonneDebut() >= mot->DonneFin() ? mot->DonneFin() : autre->DonneFin();
  const int fin = autre->DonneDebut() >= mot->DonneFin() ? autre->DonneDebut() : mot->DonneDebut();
  int distance = fin > debut ? fin - debut : 0;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    // A group set off by its own commas («Il y a, au fond du jardin, un puits») is not counted either.
    const bool incise = d && (d->ATraitSyntaxique(60) || (d->DonneDependantGauche(322) && d->DonneDependantDroite(321)));
    // A set-off group is deducted only when it lies wholly inside the gap, and never when it is
    // the node being measured to. Only direct links of the carrier are looked at, so an inserted
    // group deeper in the tree still counts.
    if (incise && d != autre && d->DonneDebut() >= debut && d->DonneFin() <= fin)
      distance -= d->DonneFin() - d->DonneDebut();
  }
  return distance;
}

bool SArbre::EstEntrerOuEntre() { return EstMotDuNoeud(this, 1664) && AAutreLectureDuMot(this, 1447); }

// The number is compared for equality, not as a mask: a form whose number holds both bits (3) is
// not taken as plural here. Flexion 1811 is the weaker proof and is cancelled by flexion 1560 or
// trait 1219, while 1647 is enough alone.
bool SArbre::EstPlurielNonVariable() {
  if (DonneNombreLex() != 2 || VarieEnNombre()) return false;
  return AInfoFlexionSauf(1647) || (AInfoFlexionSauf(1811) && !AInfoFlexionSauf(1560) && !ATrait(1219));
}

bool SArbre::EstTeteNominale() {
  return ACategorieDeMot(this, 68) || ACategorieDeMot(this, 129) ||
         (ACategorieDeMot(this, 45) && DonneCategorie() == 510);
}

// The question is about the noeud argument, not about the object the method is called on. One
// sufficient reason is enough: a determiner already there, either flag computed by the caller, or
// a fixed link of the node.
bool SArbre::EstDeterminantFacultatif(SArbre*, SArbre* noeud, std::uint16_t, bool lienFige, bool lien40) {
  return noeud->EstDetermine() || lienFige || lien40 || noeud->AUnLienFige();
}

// The side that was not asked for enters the list as null and is dropped by the category test, so
// one loop serves both ends. PreVerifReliefQui calls this once per side because each side has its
// own detection type.
void SArbre::SignaleSurVirgulesExtremes(const TypeDeDetectionFR* fabrique, bool debut, bool fin) {
  for (SArbre* v : {debut ? DonneNoyauGauche() : nullptr, fin ? DonneNoyauDroit() : nullptr})
    if (ACategorieDeMot(v, 184)) v->SignaleDetection(fabrique, this, 0, nullptr, nullptr);
}

// The categories are not one continuous range: 482 and 484 are left out, so 483 gives 1 and 484
// gives 0. Null gives 0 too. PreVerifAnalyseNominale uses the result to send relative segments
// down their own branch.
std::uint16_t ArbreDonneClasseNoeud(SArbre* noeud) {
  if (!noeud) return 0;
  const typCateg k = noeud->DonneCategorie();
  const bool relative = k == 394 || k == 395 || k == 409 || k == 410 || k == 437 || k == 438 ||
                        (k >= 452 && k <= 455) || k == 480 || k == 481 || k == 483 || (k >= 485 && k <= 493);
  return relative ? 1 : 0;
}

// Person and number are tested as masks, so a form that is ambiguous with another person or number
// still passes as long as the wanted bits are among its values.
bool EstVerbeDeuxiemePluriel(Mot* mot) {
  return mot && mot->EstCategorie(151) && (mot->DonnePersonnes() & 2) && (mot->DonneNombre() & 2);
}

bool EstVerbeDeuxiemePlurielOuNegation(Mot* mot) {
  return EstVerbeDeuxiemePluriel(mot) || (mot && (EstMotNe(mot) || mot->EstCategorie(21)));
}

// The callback captures nothing, so the category travels through the void pointer as the address
// of the local parameter, which stays valid for the duration of the call. The node is dereferenced
// at once and must not be null.
bool AAutreLectureDeCategorie(SArbre* noeud, typCateg categorie) {
  return noeud->AAutreLectureMemeEtendue([](Mot* w, void* d) { return w->EstCategorie(*static_cast<typCateg*>(d)); },
                                         &categorie);
}

// ---- Predicates of the per-relation chain
// ----------------------------------------------------------

namespace {

bool EstVerbeInfinitif(SArbre* x) { return x->EstVerbe() && x->DonneTraitsVerbaux() == 16; }

// The comparative words that call a «que» clause («plus grand que je ne pensais»).
bool EstLectureComparative(Mot* m) { return EstDansListe(m, kListeComparatifs); }
bool EstMotComparatif(SArbre* x) { return x && EstLectureComparative(x->mot); }

}  // namespace

bool EstDeterminantComparatif(SArbre* d) { return d && (d->ATrait(1056) || d->ATrait(1033)); }

// Relation 249 is consulted only when there is no determiner on 122. The comparative may be the
// determiner itself, by its traits, or a listed word found to the left of the determiner's word. A
// null noun gives false.
bool EstNomCompteParComparatif(SArbre* nom) {
  SArbre* det = nom ? nom->DonneDependantGauche(122) : nullptr;
  if (!det && nom) det = nom->DonneDependantGauche(249);
  return EstDeterminantComparatif(det) ||
         (det && det->mot && det->mot->TrouveMotAGauche(EstLectureComparative, false, false));
}

// This node is the clause and autre the term compared. The clause must first own a left «que», on
// relation 103 or else 102, whatever its case; then a comparative is sought in three places: autre
// itself, its dependants, and the words to its left.
bool SArbre::EstComparaisonAvec(SArbre* autre) {
  if (!autre || !autre->mot) return false;
  SArbre* que = DonneDependantGauche(103);
  if (!que) que = DonneDependantGauche(102);
  if (!que || !que->mot || !kdt::Egal(que->DonneFormeLexie(), kdt::ChaineN(u"que"), kdt::kMalgrayCasse)) return false;
  if (EstMotComparatif(autre)) return true;
  SArbre* p = autre->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    // A comparative counts only if it ends before the clause begins, since one placed after the
    // clause cannot be what calls it.
    if (d && d->DonneFin() <= DonneDebut() && EstMotComparatif(d)) return true;
  }
  // The comparative stands right before the head it grades («plus grand»).
  return autre->mot->TrouveMotAGauche(EstLectureComparative, false, false);
}

bool SArbre::EstFaireOuLaisserAvecInfinitif() {
  if (!EstMotDuNoeud(this, 1679) && !EstMotDuNoeud(this, 1707)) return false;
  SArbre* o = DonneDependant(81);
  return DonneDependant(83) || (o && EstVerbeInfinitif(o));
}

bool SArbre::EstVerbeAuxiliaireSimple() {
  if (!EstVerbe()) return false;
  // The first matching word settles the answer: the verb must have an infinitive among its right
  // dependants, otherwise the result is false without trying the other numbers.
  for (int f : {1553, 1641, 1771, 1815, 1858})
    if (EstMotDuNoeud(this, static_cast<NoMotFixe>(f))) return ChercheDependantDroiteParTest(EstVerbeInfinitif, false);
  return false;
}

// Everything is decided on the parent; this node's own form plays no part. The last verb is
// recognised by its lexeme form, the others by their fixed-word number.
bool SArbre::AccepteAttributDe(SArbre* parent) {
  if (!parent || !parent->EstVerbe()) return false;
  for (int f : {1671, 1640, 1631, 1806, 1815})
    if (EstMotDuNoeud(parent, static_cast<NoMotFixe>(f))) return true;
  return kdt::Egal(parent->DonneFormeLexie(), kdt::ChaineN(u"paraître"), kdt::kMalgrayCasse);
}

bool SArbre::EstBienSansDeterminant() {
  return EstMotDuNoeud(this, 784) && !EstDetermine() && !AUnLienFige() && !DonneDependantGauche(249) &&
         !DonneDependantGauche(244);
}

bool SArbre::EstPasMeme() {
  SArbre* meme = DonneDependantGauche(25);
  return EstMotDuNoeud(this, 271) && EstMotDuNoeud(meme, 378) && meme->DonneFin() == DonneDebut();
}

// The first right dependant whose left 249 is of category 6 decides. The note is written only on
// success, so the caller has to start it at false, as PreVerifMemePasDe does.
bool SArbre::EstMemePasDe(bool* note, Maman*) {
  if (!EstPasMeme()) return false;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!l.dependant || !(l.indicateurs & kLienADroite) || !ACategorieDeMot(l.dependant->DonneDependantGauche(249), 6))
      continue;
    if (note) *note = ArbreEstLectureDouteuse(this);
    return true;
  }
  return false;
}

// Climbs to the root and looks at its left dependant 254. The answer is false only when that
// element ends exactly where this node starts; a null relation or a root without a 254 gives true.
bool SArbre::EstHorsEnTete254(Maman* relation, int) {
  Maman* racine = relation;
  while (racine && racine->mere) racine = racine->mere;
  SArbre* tete = racine ? racine->noeud->DonneDependantGauche(254) : nullptr;
  return !(tete && tete->DonneFin() == DonneDebut());
}

// A numeral counts even when its own number lacks bit 2, as long as its value exceeds 1: a value
// of 3 passes and a value of 1 does not.
bool ArbreADeterminantPlurielOuNombre(SArbre* n) {
  SArbre* d = n ? n->DonneDependantGauche(122) : nullptr;
  if (!d) return false;
  return (d->DonneNombreLex() & 2) || (EstNombreDifferentDeUn(d) && DonneValeurNumerale(d) > 1);
}

// A coordination is settled in its own branch and its determiner is not consulted. It is plural
// unless it is of genre 8 with bit 1 in its computed semantic number: for genre 8, a value of 2
// gives true, while 1 or 3 gives false.
bool ArbreEstPluriel(SArbre* n) {
  if (!n) return false;
  if (n->DonneNombreLex() & 2) return true;
  if (n->EstCoordination()) {
    auto* k = static_cast<Coordonnant*>(n);
    return !(k->EstCoordinationGenre8() && (k->CalculeNombreSem() & 1));
  }
  SArbre* d = n->DonneDependantGauche(122);
  return ArbreADeterminantPlurielOuNombre(n) || (d && ArbreEstTrait1072Espace(d));
}

bool ArbreEstTrait1066EtGenreBit1EtAutres(SArbre* n) {
  return n && n->ATrait(1066) && (n->DonneGenreLex() & 1) && n->DonneNombreLex() == 1;
}

bool EstChaineClitique(Mot* mot) { return mot && (mot->EstCategorie108Ou146A150() || EstMotNe(mot)); }

bool ContexteAnalyse::EstVousPoli(SArbre* verbe, SArbre* sujet) {
  return verbe && sujet && (EstMotDuNoeud(sujet, 1415) || EstMotDuNoeud(sujet, 1416)) && sujet->DonneNombreSem() == 1;
}

// True means the tree should be read with «être»; PreVerifParRelation then rejects it. With option
// set the method only answers, while without it a doubtful case lowers the tree and returns false,
// so the tree survives with less weight.
bool ContexteAnalyse::EvalueEtrePlutotQueSuivre(SArbre* n, bool option, Maman* maman) {
  if (!ArbreEstSuivreConjugueSingulier(n)) return false;
  // A subject that cannot be first person singular by its masks rules out the competing reading at
  // once; a missing subject leaves the question open.
  if (SArbre* s = n->DonneDependant(295); s && (!(s->DonnePersonne() & 1) || !(s->DonneNombreLex() & 1))) return false;
  SArbre* o = n->DonneDependant(81);
  if (!o || EstMotDuNoeud(o, 447)) {
    if (n->ADependantSelon([](SArbre* x) { return x->EstIntroducteurTrait420(); }, true) ||
        n->ADependantPourDonnee([](ContexteAnalyse* c, SArbre* x) { return c->EstAdverbeTrait420NonIndependant(x); },
                                this, true))
      return true;
    if (!o) {
      if (option) return true;
      MultipliePoidsArbre(n, maman, 50, "Plutôt être que suivre, pas de COD.");
      return false;
    }
  }
  if (option) return o->ATrait(372);
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    if (d && d != o && EstAdverbePrepositionAvant(d, o)) {
      MultipliePoidsArbre(n, maman, 50, "Plutôt être que suivre, avec un adverbe qui peut être une prep.");
      // Stopping at the first such adverb keeps the tree from being lowered several times for the
      // same reason.
      break;
    }
  }
  return false;
}

// The two subjects must be distinct nodes with the same head word: one subject shared by both
// members fails on sa == sb. The right dependants are finally limited to relations 238 and 138.
bool EstCoordinationEtreAuxSujetsEgaux(SArbre* n) {
  if (!n || !n->EstCoordination() || !EstMotDuNoeud(n, 1671)) return false;
  auto* k = static_cast<Coordonnant*>(n);
  if (k->NbMembres != 2 || k->GenreCoordination != 512) return false;
  SArbre* a = k->DonnePremierMembreSimple();
  SArbre* b = k->DonneDernierMembreSimple();
  SArbre* sa = a ? a->DonneDependant(295) : nullptr;
  SArbre* sb = b ? b->DonneDependant(295) : nullptr;
  if (!sa || !sb || sa == sb || !sa->mot || !sb->mot || sa->DonneNoMotTete() != sb->DonneNoMotTete()) return false;
  const std::uint16_t codes[] = {238, 138};
  SArbre* premier = nullptr;
  return n->DependantsDroiteTousParmi(true, &premier, nullptr, true, 2, codes);
}

// ---- Tests of the co-occurrence completeness and of the per-relation checks ----------------

// Another active reading of the same span passing the test.
static Mot* AutreLectureMemeEtendue(const Mot* m, bool (*p)(Mot*)) {
  if (!m) return nullptr;
  const int fin = m->DonneFin();
  return m->TrouveMotSelon([p, fin](Mot* x) { return x->DonneFin() == fin && p(x); }, false, false);
}

bool Maman::EstRacineIsolee() {
  return relation == 0 && noeud && noeud->nbLiens == 0 && noeud->mot && noeud->mot->DonneAttributOctet() == 0 &&
         !AutreLectureMemeEtendue(noeud->mot, EstMotSaufOrigine1A5);
}

bool SArbre::EstAutreLectureMotPourPrepEtDependantDroite91EtCategNoeudLie468() {
  // The link first: the other readings are a walk of the lattice.
  SArbre* d = DonneDependantDroite(91);
  if (!d || d->DonneCategorie() != 468) return false;
  return AutreLectureMemeEtendue(mot, [](Mot* x) { return x->EstMotFixe(MotFixePourPrep); }) != nullptr;
}

bool SArbre::EstVerbeEtMotSuffireEtTraitsVerbauxEgal4EtAutres() {
  if (!EstVerbe() || !(EstMotDuNoeud(this, MotFixeRester) || EstMotDuNoeud(this, MotFixeSuffire)) ||
      EstFormeComposee())
    return false;
  const std::uint8_t modes = DonneTraitsVerbaux();
  return modes == 4 || ((modes & 1) && (DonneTempsCompose() & 7));
}

bool SArbre::EstFaireAvecComplementDetermine() {
  if (!EstMotDuNoeud(this, MotFixeFaireV)) return false;
  SArbre* complement = DonneDependantDroite(85);
  SArbre* determinant = complement ? complement->DonneDependantGauche(122) : nullptr;
  return determinant && determinant->mot && determinant->MotDrapeauMorpho0();
}

// «comme bon lui semble», «qui bon lui semble».
bool SArbre::EstSemblerBonDe(bool comme, bool qui) {
  // The usual layout allows only dependants 50, 84 and 52, with 102 and 238 added for «comme». The
  // «qui» layout instead requires 295, 84 and 50 on the left and nothing after the verb. Both then
  // go through the same checks on order and contact.
  if (!EstMotDuNoeud(this, MotFixeSembler)) return false;
  SArbre* bon = nullptr;
  if (DependantsTousParmiCodes(false, {50, 84, 52}) ||
      (comme && DependantsTousParmiCodes(true, {50, 84, 52, 102, 238})))
    bon = DonneDependant(50);
  else if (qui && mot && DonneFin() == mot->DonneFin() && DonneDependantGauche(295) && DonneDependantGauche(84))
    bon = DonneDependantGauche(50);
  if (!EstMotDuNoeud(bon, MotFixeBonAdj)) return false;
  if (!qui && bon->DonneGenreLex() != 1 && !bon->TrouveMotPrecedent(EstCategPronom117Ou127Ou128)) return false;
  if (!bon->EstSansDependantPropre(false)) return false;
  SArbre* pronom = DonneDependantGauche(84);
  if (!pronom || (pronom->DonneCategorie() != 108 && pronom->DonneCategorie() != 149)) return false;
  // Side by side: each head word starts where the one before ends.
  auto colles = [](SArbre* a, SArbre* b) {
    return a && b && a->mot && b->mot && a->mot->DonneFin() == b->mot->DonneDebut();
  };
  // In a compound tense the pronoun touches the auxiliary and not the participle, hence the second
  // way of being adjacent. Any word inserted between these three breaks the set phrase.
  if (!colles(bon, pronom) || !(colles(pronom, this) || colles(pronom, DonneAuxiliaire()))) return false;
  if (comme && !EstMotDuNoeud(DonneDependantGauche(102), MotFixeCommeConj463)) return false;
  if (qui && !EstMotDuNoeud(DonneDependantGauche(295), MotFixeQuiPronInterr)) return false;
  return true;
}

// A numeral needs its complement 117; then a name of a date, a title or a
// proper noun, unless its determiner is marked (morphological flag 0).
bool SArbre::EstDeterminationComplete(ContexteAnalyse*, bool option) {
  if (DonneCategorie() == 71 && !DonneDependant(117)) return false;
  // A node with none of these marks has a second chance through capitalisation. If a capital is
  // due, only the option with mask A refuses it; otherwise the proper-noun test must pass and the
  // reading must not be doubtful. The determiner check below applies to both routes.
  if (!(AInfoFlexion(1645) || AInfoFlexion(CalculeCodeCompose(581, 1645)) || AInfoFlexion(1690) || ATrait(1187) ||
        EstTrait3966OuTrait1279EtAutres3())) {
    if (DoitPrendreMajuscule(false)) {
      if (option && mot && EstTraitsMasqueA(mot)) return false;
    } else if (!EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68() || ArbreEstLectureDouteuse(this)) {
      return false;
    }
  }
  SArbre* determinant = DonneDependantGauche(122);
  return !(determinant && determinant->mot && determinant->MotDrapeauMorpho0());
}
