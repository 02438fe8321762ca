// Small predicates on verb nodes (participles, infinitive groups, set verb
// constructions), pronoun nodes and punctuation nodes; the word and
// relation-code predicates of the family are in
// mots/predicats_verbes_pronoms_relations.cpp. Read-only; any parser's
// thread.
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/propositions_introduites.h"
#include "analyse/proprietes_relations.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_verbes_pronoms_relations.h"

namespace {

// The unused pointer is there only to fit the callback type of AAutreLectureMemeEtendue.
bool EstCategorie49Ou48(Mot* m, void*) { return m->EstCategorie(49) || m->EstCategorie(48); }

bool CommenceParMajusculeNoeud(SArbre* n) { return n->MotCommenceParMajuscule(); }

}  // namespace

// ---- Verb nodes ----

bool SArbre::EstParticipePassePremierGroupe() { return ACategorieDeMot(this, 208) && EstVerbePremierGroupe(mot); }

bool SArbre::EstParticipePasseFaible() { return EstParticipePassePremierGroupe() && mot->EstOrigineEntre1Et5(true); }

bool SArbre::EstRelatifAdverbialFaible() { return DonneCategorie() == 143 && mot && mot->EstOrigineEntre1Et5(true); }

bool SArbre::EstVerbeDrapeau25Mode2() {
  // «avoir» and words of category 205 are excluded even with flag 25. The mode must be 2 alone, so
  // a mask such as 2 | 1 = 3 fails.
  return mot && MotDrapeau25() && !mot->EstMotFixe(MotFixeAvoir) && !mot->EstCategorie(205) &&
         DonneTraitsVerbaux() == 2;
}

bool SArbre::EstInfinitifAvecDependant268(SArbre* autre) {
  if (!autre || !autre->ATraitSyntaxique(17) || !EstVerbe() || DonneTraitsVerbaux() != 16 || !DonneDependant(268))
    return false;
  // A left 203 needs a 26 on either side; without a 203 the 26 does not matter.
  return !DonneDependantGauche(203) || DonneDependant(26);
}

bool ArbreEstProprositionInfinitiveCoordonnee(SArbre* n) {
  if (!n || !n->EstCoordination()) return false;
  // The cast is valid only because EstCoordination was tested just above; keep that order.
  auto* c = static_cast<Coordonnant*>(n);
  if (c->NbMembres != 2 || c->DonneNoeudPorteur()->DonneCategorie() != 333) return false;
  SArbre* f = c->DonnePremierMembreSimple();
  if (!f || f == n) return false;
  // Only the first member is examined; the second counts only in the test for exactly two members.
  return ArbreEstConditionEtCoocDrapeauEtCondition(f) ||
         (f->EstVerbe() && f->DonneTraitsVerbaux() == 16 && f->DonneCategorie() != 427 &&
          f->EstVerbeTrait14OuDependantTrait11());
}

// Applies the same form tests as EstYComprendsAvecSujet, which also wants a subject; here «y»
// touching the verb is enough.
bool SArbre::EstMotComprendreEtTraitsVerbauxEgal1EtConditionEgal8EtAutres() {
  if (!EstMotDuNoeud(this, MotFixeComprendre) || DonneAuxiliaire() || DonneTraitsVerbaux() != 1 ||
      DonneTempsCompose() != 8 || DonneNombreLex() != 1 || !(DonnePersonne() & 1))
    return false;
  SArbre* y = TrouveDependantSelon(ArbreEstCategPronomPersonnelY, true);
  return y && coord::FinMot(y) == coord::DebutMot(this);
}

bool SArbre::EstSemblerBonAvecClitique(SArbre* autre) {
  if (!EstMotDuNoeud(this, MotFixeSembler) || !EstMotDuNoeud(autre, MotFixeBonAdj)) return false;
  if (!DependantsTousParmiCodes(false, {84, 52})) return false;
  SArbre* clitique = DonneDependant(84);
  // The 84 is optional, but one that is present must be a word of category 108 or 149.
  if (clitique && !ACategorieDeMot(clitique, 108) && !ACategorieDeMot(clitique, 149)) return false;
  return autre->EstSansDependantPropre(false) && autre->TrouveMotPrecedent(EstCategPronom117Ou127Ou128OuConjonction154);
}

// ---- Pronoun nodes ----

bool SArbre::EstCategPronomDemonstratifCaOuMotCeciOuMotCela() {
  return mot && ::EstCategPronomDemonstratifCaOuMotCeciOuMotCela(mot);
}

bool SArbre::EstMotCelaOuCeci() { return EstMotDuNoeud(this, MotFixeCela) || EstMotDuNoeud(this, MotFixeCeci); }

bool ArbreEstPronomIndefiniTrait1445(SArbre* n) {
  if (!n || n->DonneCategorie() != 129) return false;
  return n->ATrait(1445) || ((n->ATrait(1431) || n->ATrait(1433)) && n->FinitAvecSonMot(false));
}

// Five categories suffice by themselves; a word of category 129 needs trait 2212 as well.
bool SArbre::EstPronomDemonstratifRelatifOuIndefini() {
  for (typCateg c : {130, 119, 121, 131, 132})
    if (ACategorieDeMot(this, c)) return true;
  return ACategorieDeMot(this, 129) && ATrait(2212);
}

bool ArbreEstCategNoeud369EtCategPronomRelatifQuoi(SArbre* n) {
  return n && n->DonneCategorie() == 369 && ACategorieDeMot(n, 145);
}

bool SArbre::EstDateAvantApostrophe(SArbre* autre) {
  // The node itself is the year or month with its numeral; the left 39 is looked for on the other
  // node.
  return ArbreEstAnOuMoisAvecDeterminantNumeral(this) && autre && autre->DonneDependantGauche(39);
}

bool SArbre::EstTrait1112() { return ATrait(1112); }
bool SArbre::ATrait1090() { return ATrait(1090); }

// ---- Punctuation, sentence limits, categories ----

bool SArbre::EstDeuxPointsOuPonctuation1232() {
  // 185 passes at once; 180 needs trait 1232 and is refused again if it also has 3532.
  return DonneCategorie() == 185 || (DonneCategorie() == 180 && ATrait(1232) && !ATrait(3532));
}

bool SArbre::EstPresentatifInitialSuiviDeMajuscule(SArbre* autre) {
  // The category 49 or 48 is looked for among the other readings of the same stretch, so the
  // node's current reading need not have it. Only a node at position 0 can pass.
  if (!autre || !AAutreLectureMemeEtendue(EstCategorie49Ou48, nullptr) || DonneDebut() != 0) return false;
  return DependantsTousParmiCodes(false, {147}) && autre->TesteNoyauGauche(CommenceParMajusculeNoeud);
}

bool SArbre::EstCategNoeud394Ou409Ou437Ou455Ou493() {
  const std::uint16_t c = DonneCategorie();
  return c == 394 || c == 409 || c == 437 || c == 455 || c == 493;
}

bool ArbreEstCateg510AvecDeterminantCardinal(SArbre* n) {
  return n && n->DonneCategorie() == 510 && EstCardinalSansUn(n->DonneDependantGauche(122));
}

bool SArbre::EstCategPronom128Ou130Ou142OuNoeud359A460() {
  const std::uint16_t c = DonneCategorie();
  // A list, not a range: 458 and 459 are refused although 457 and 460 pass.
  return c == 128 || c == 130 || c == 142 || c == 359 || c == 456 || c == 457 || c == 460;
}

bool ArbreEstNomOuAdjectifSingulier(SArbre* n) {
  // Number is a mask, so a form that is both singular and plural (1 | 2 = 3) is refused.
  return n && n->DonneNombreLex() == 1 && (ACategorieDeMot(n, 45) || ACategorieDeMot(n, 51));
}

bool ArbreEstNombreExactement2(SArbre* n) { return n && n->DonneNombreLex() == 2; }

// ---- Participles with «que», «que» subordinates, punctuation and neighbours ----

bool SArbre::EstParticipeAvecQueObjetFige() {
  if (!mot || !mot->EstCategorie(205) || !EstMotDuNoeud(DonneAuxiliaire(), 1569)) return false;
  bool fige = false, interne = false;
  SArbre* objet = DonneDependantEtIndicateurs(81, &fige, &interne);
  // The presence of an 81 is not enough: `interne` must have been set for it and its word must be
  // 1487.
  return objet && interne && EstMotDuNoeud(objet, 1487);
}

namespace {
// Category 337 with an introducer (left dependent 102) of category 174 and trait 1363.
SArbre* IntroducteurQue1363(SArbre* n) {
  // Returns the introducer rather than a yes or no, because EstIntroducteurQueTrait1363 goes on to
  // read trait 973 on it.
  if (!n || n->DonneCategorie() != 337) return nullptr;
  SArbre* i = n->DonneDependantGauche(102);
  return i && i->mot && i->mot->EstCategorie(174) && i->ATrait(1363) ? i : nullptr;
}
}  // namespace

bool SArbre::EstSubordonneeQueTrait1363() {
  SArbre* n = this;
  // For a coordination the first simple member answers for the whole; without one the coordination
  // node itself is tested.
  if (EstCoordination())
    if (SArbre* f = static_cast<Coordonnant*>(this)->DonnePremierMembreSimple()) n = f;
  return IntroducteurQue1363(n) != nullptr;
}

bool SArbre::EstIntroducteurQueTrait1363(bool* sortie) {
  SArbre* i = IntroducteurQue1363(this);
  if (!i) return false;
  // `sortie` is only ever set to true here, so the caller must initialise it.
  if (sortie && i->ATrait(973)) *sortie = true;
  return true;
}

bool SArbre::EstCategPronomPersonnel113EtAutres() {
  if (ACategorieDeMot(this, 113)) return true;
  // On this second route a word of category 68 passes as it is, but one of category 45 only under
  // a node of category 510.
  return AInfoFlexionSauf(1645) && (ACategorieDeMot(this, 68) || (DonneCategorie() == 510 && ACategorieDeMot(this, 45)));
}

bool SArbre::EstPonctuationFinaleAdmise() {
  if (!mot) return false;
  const int n = DonneFin() - DonneDebut();
  // A mark that has links of its own must contain «!» or «?»; one without links goes straight to
  // the length limits.
  if (nbLiens && !mot->FormeCanoniqueContient(kdt::ChaineN("!")) && !mot->FormeCanoniqueContient(kdt::ChaineN("?")))
    return false;
  // The two limits differ by one: with a dot a span of 6 passes and 7 fails, while with the
  // ellipsis character 5 passes and 6 fails.
  if (mot->FormeCanoniqueContient(kdt::ChaineN(".")) && n > 6) return false;
  if (mot->FormeCanoniqueContient(kdt::ChaineN(u"\u2026")) && n >= 6) return false;
  return true;
}

bool SArbre::EstMotPrecedentPredicat() {
  return TrouveMotPrecedent([](Mot* m) {
           return (m->EstCategorie(157) || m->EstCategorie(167)) && m->EstEnDebutDePhrase(false);
         }) != nullptr;
}

bool SArbre::EstApresLeEtTrait1280() {
  Mot* m = TrouveMotPrecedent(EstTrait1280EtTrait1289);
  // The search for «le» starts from the word just found, not from the node, so the two words are
  // found one after the other, going left.
  return m && m->TrouveMotAGauche(EstCategPronomPersonnelLe, false, false);
}

bool SArbre::EstDependant1418SelonRelation(std::uint16_t code, SArbre*) {
  // Trait 7 and bit 2 of the relation's property are both required; 1418 may be on the node itself
  // or come through its left 122.
  return ATraitSyntaxique(7) && (DonneProprieteRelation(code) & 2) &&
         (ATrait(1418) || EstDependantGauche122EtTrait1418());
}

bool SArbre::EstParticipeAvecDependantsAdmis(Maman* m) {
  if (!ACategorieDeMot(this, 208)) return false;
  // The relation is checked only when the node hangs from something: a null link, or one without a
  // mother, goes straight to the test of the dependants.
  if (m && m->mere) {
    const std::uint16_t r = m->relation;
    if (r != 17 && r != 50 && r != 150 && r != 151 && r != 284) return false;
  }
  return DependantsTousParmiCodes(true, {64, 65, 25, 20, 89, 90, 91, 17, 208}) && !AUnLienIndicateur2();
}

bool SArbre::AInfoFlexion1645OuLecture1645() {
  return AInfoFlexionSauf(1645) || AAutreLectureMemeEtendue([](Mot* m, void*) { return EstInfoFlexion1645(m); }, nullptr);
}

// `x` only decides, and `y` is what PropageTrait receives. A null `x`, or a left 244 on it whose
// word has category 8, stops the propagation.
void ContexteAnalyse::PropageTrait97SaufIntroducteur8(SArbre* x, SArbre* y) {
  if (!x) return;
  SArbre* i = x->DonneDependantGauche(244);
  if (i && ACategorieDeMot(i, 8)) return;
  PropageTrait(this, 97, y);
}

bool Maman::EstRelationDuGroupe25A276() {
  switch (relation) {
    case 0:
    case 30:
    case 31:
    case 57:
    case 64:
    case 75:
    case 90:
    case 93:
    case 104:
    case 135:
    case 276:
      return true;
    case 25: {
      SArbre* parent = mere ? mere->noeud : nullptr;
      // 25 is refused in one case only: word 378 right against the end of a parent with trait
      // 1251. If the parent ends at 12 and the word starts at 12 the answer is false; if the word
      // starts at 13, or there is no parent, it is true.
      return !(EstMotDuNoeud(noeud, 378) && parent && parent->ATrait(1251) && noeud->mot &&
               parent->DonneFin() == noeud->mot->DonneDebut());
    }
    default:
      return false;
  }
}

bool ArbreEstPropositionAvecMarquesAppariees(SArbre* n) {
  if (!n) return false;
  const std::uint16_t c = n->DonneCategorie();
  // 482 and 484 do not belong to the set, though their neighbours do.
  const bool proposition = c == 394 || c == 395 || c == 409 || c == 410 || c == 437 || c == 438 ||
                           (c >= 452 && c <= 455) || c == 480 || c == 481 || c == 483 || (c >= 485 && c <= 493);
  return proposition && !n->EstSansMarquesAppariees();
}

// `n` is a minimum: with n = 2 a coordination of three infinitives passes the count.
bool SArbre::EstCoordinationInfinitiveDeNMembres(int n) {
  return EstVerbe() && DonneTraitsVerbaux() == 16 && (EstCoordinationGenre4() || EstCoordinationGenre8192()) &&
         coord::NbMembres(this) >= n;
}

namespace {
bool ArbreEstMotOu164(SArbre* n) { return n->mot && n->mot->EstCategorie(164); }
}  // namespace

bool SArbre::EstCoordinationParOu() { return EstCoordination() && TrouveDependantSelon(ArbreEstMotOu164, true); }

bool ArbreEstConditionOuAutreLectureDeCategorieEtVerbeEtTraitSyntaxique1(SArbre* n) {
  return n && n->mot && n->EstVerbe() && n->ATraitSyntaxique(1) &&
         (n->mot->AAutreLectureDeCategorie(51) || n->AFormeVerbaleDerivee());
}

bool SArbre::EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase() {
  if (EstCoordination() && EstCoordinationParOu()) return true;
  // Without a coordination by a word of category 164, such a word must at least occur among the
  // right dependants. The node must then also open the sentence or have a word of category 49 as
  // its left core.
  if (!ChercheDansDependantsDroite(ArbreEstMotOu164, true)) return false;
  if (CommenceLaPhrase(this)) return true;
  SArbre* g = DonneNoyauGauche();
  return g && g->mot && g->mot->EstCategorie(49);
}

// The tests are alternatives tried in turn, and the first that holds ends the search.
bool EstPropositionIntroduite(const Maman& lien, SArbre* x, bool* court) {
  if (!x || !x->EstVerbe() || !x->mot) return false;
  // One form of «avoir» counts without any introducer. Its number and person are compared exactly,
  // so a mask with a further bit fails.
  if (x->mot->EstMotFixe(MotFixeAvoir) && (x->DonneTraitsVerbaux() & 1) && (x->DonneTempsCompose() & 1) &&
      x->DonneNombreLex() == 1 && x->DonnePersonne() == 4 && x->mot->EstOrigineEntre1Et5(true))
    return true;
  // Trait 1063 or «comme» suffices, but «si» counts only if the node of `lien` has trait 1232.
  if (SArbre* i = x->DonneDependantGauche(102);
      i && (i->ATrait(1063) || EstMotDuNoeud(i, MotFixeCommeConj463) ||
            (EstMotDuNoeud(i, MotFixeSiConj) && lien.noeud && lien.noeud->ATrait(1232))))
    return true;
  if ((lien.mere && (lien.mere->relation == 230 || lien.mere->relation == 231)) ||
      (x->DonneDependantGauche(103) && (x->DonneTraitsVerbaux() & 2)))
    return true;
  // `court` is set on this route alone. A clause that also has an accepted 102 has already
  // returned above with `court` untouched, so changing the order of the tests changes what the
  // caller learns.
  if (x->DonneDependantGauche(157)) {
    if (court) *court = true;
    return true;
  }
  return false;
}

static bool EstInterrogatifEnTete(SArbre* n) {
  static constexpr std::uint16_t kCategories[] = {125, 127, 141, 137, 139, 144};
  for (std::uint16_t c : kCategories)
    if (ACategorieDeMot(n, c)) return true;
  return false;
}
// A left dependant of V starting where V starts, of relation 70 or 71 or an
// interrogative pronoun (incident relations skipped).
bool AInterrogatifOuRelation70EnTete(SArbre* v) {
  // The links are read on the carrying node, while the positions below are compared with `v`
  // itself.
  SArbre* p = v->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    // Stopping at the first right link relies on the left links being stored before the right
    // ones.
    if (l.indicateurs & kLienADroite) break;
    if ((l.indicateurs & kLienInterne) || l.relation == 321 || l.relation == 322) continue;
    // If V starts at 10, an interrogative starting at 14 is passed over and the search goes on
    // with the next link.
    if (l.dependant->DonneDebut() != v->DonneDebut()) continue;
    if (l.relation == 70 || l.relation == 71 || EstInterrogatifEnTete(l.dependant)) return true;
  }
  return false;
}
