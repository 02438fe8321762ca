// Nominal groups that take an apposition, and nouns with «bon» or «mauvais»
// as epithet. Read-only node predicates; any parser's thread.
#include <array>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_appositions_reprises.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/predicats_verbes.h"
#include "analyse/coordonnant.h"
#include "mots/predicats_traits_flexions.h"
#include "constantes/ensembles_categories.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_regionalismes_divers.h"

namespace {

// An inflection information: a plain code, or the composite code of a group
// (582, 581) and a class; the group kDeuxGroupes stands for both.
struct Info {
  // 0 marks a plain code, 1 both groups; other values are the group number itself.
  std::uint16_t groupe;
  std::uint16_t code;
};

// The codes to test, the composite ones computed once.
template <std::size_t N>
std::array<std::uint16_t, 2 * N> Codes(const Info (&infos)[N]) {
  // Each entry owns two slots. A single code is written twice so that no slot stays at 0 and gets
  // tested by AUneInfo: {0, 1928} gives 1928 and 1928, while {kDeuxGroupes, 1699} gives the
  // composites of 1699 with 582 and with 581.
  std::array<std::uint16_t, 2 * N> codes{};
  for (std::size_t i = 0; i < N; ++i) {
    const Info& info = infos[i];
    if (info.groupe == 0) {
      codes[2 * i] = codes[2 * i + 1] = info.code;
    } else if (info.groupe == 1) {  // either group
      codes[2 * i] = CalculeCodeCompose(582, info.code);
      codes[2 * i + 1] = CalculeCodeCompose(581, info.code);
    } else {
      codes[2 * i] = codes[2 * i + 1] = CalculeCodeCompose(info.groupe, info.code);
    }
  }
  return codes;
}

template <std::size_t N>
bool AUneInfo(SArbre* n, const std::array<std::uint16_t, N>& codes) {
  for (std::uint16_t c : codes)
    if (n->AInfoFlexionSauf(c)) return true;
  return false;
}

// Must stay equal to the literal 1 that Codes compares groupe with.
constexpr std::uint16_t kDeuxGroupes = 1;

bool EstAdverbeTrait1022(SArbre* n) { return ACategorieDeMot(n, 35) && n->ATrait(1022); }

}  // namespace

// Works in stages: information 1750 accepts at once, then kExclues picks which of two later tests
// applies. sortie is optional and is only ever set to true, so the caller must initialise it to
// false.
bool SArbre::EstNomAppositionnable(bool* sortie) {
  if (AInfoFlexionSauf(1750)) {
    if (sortie) *sortie = true;
    return true;
  }
  // A match in this table does not refuse the noun: it leads to the kRefusees test below. Without
  // a match the noun must satisfy the narrower list that follows, and an acceptance there leaves
  // sortie untouched. The table is built once, at the first call that reaches it.
  static const auto kExclues = Codes<11>({{0, 1928},
                                          {582, 1645},
                                          {582, 1627},
                                          {582, 1877},
                                          {582, 1867},
                                          {581, 1778},
                                          {582, 1686},
                                          {582, 1923},
                                          {582, 1924},
                                          {581, 1754},
                                          {kDeuxGroupes, 1699}});
  if (!AUneInfo(this, kExclues)) {
    static const auto kAdmises = Codes<6>({{0, 1480}, {0, 1624}, {0, 1601}, {0, 1622}, {0, 1890}, {582, 1890}});
    return ArbreEstInfoFlexionGroupe582Filtree(this, false) || AUneInfo(this, kAdmises) ||
           (AInfoFlexion(1492) && AInfoFlexion(1802));
  }
  // Reached only after a match in kExclues; one code of this table then overrides that match and
  // refuses.
  static const auto kRefusees = Codes<19>({{0, 1925},
                                           {kDeuxGroupes, 1925},
                                           {0, 1942},
                                           {0, 1934},
                                           {kDeuxGroupes, 1934},
                                           {0, 1754},
                                           {0, 1904},
                                           {0, 1536},
                                           {0, 1722},
                                           {0, 1670},
                                           {0, 1948},
                                           {kDeuxGroupes, 1948},
                                           {582, 1559},
                                           {582, 1919},
                                           {582, 1922},
                                           {582, 1767},
                                           {582, 1932},
                                           {kDeuxGroupes, 1638},
                                           {kDeuxGroupes, 1722}});
  if (AUneInfo(this, kRefusees)) return false;
  if (sortie) *sortie = true;
  return true;
}

// Both options only add conditions: singulier requires the number to be exactly 1, so a value of 3
// fails, and apresDe requires the leftmost head to be the preposition «de».
bool SArbre::EstNomAvecAdjectifBonOuMauvais(bool singulier, bool apresDe) {
  if (!ACategorieDeMot(this, 45) || !ATrait(2510)) return false;
  if (singulier && DonneNombreMotVariable(this) != 1) return false;
  if (apresDe && !ArbreEstCategPrepositionDe(DonneNoyauGauche())) return false;
  SArbre* e = DonneDependantGauche(151);
  if (!EstMotDuNoeud(e, MotFixeBonAdj) && !EstMotDuNoeud(e, MotFixeMauvais)) return false;
  // A bare «bon» or «mauvais» passes here. One with dependants has to meet the stricter test
  // below.
  if (e->EstSansDependantPropre(false)) return true;
  // The 2 passed in the next call is the length of this table; the two must change together.
  static constexpr std::uint16_t kModifieurs[] = {25, 24};
  // The left dependants may only be of relations 25 and 24, the adjective must close its own
  // group, and at least one adverb of trait 1022 must be found on its left.
  return e->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 2, kModifieurs) && e->FinitAvecSonMot(false) &&
         e->ChercheDependantGaucheSelon(EstAdverbeTrait1022, true);
}

// ---- Apposition, predicative and designation checks of the analysis context ----

bool ContexteAnalyse::EvalueNomEnApposition(SArbre* x, SArbre*, bool a) {
  // Accepts a noun whose epithet 150 carries one of the two link flags and which punctuation sets
  // apart. The checks on the noun's other dependants and its determiner come after isolation; the
  // method returns a verdict and does not touch the weight.
  if (!ACategorieDeMot(x, 45) || x->DonneDependantGauche(244)) return false;
  bool fige = false, marque20 = false;
  SArbre* e = x->DonneDependantDroiteEtIndicateurs(150, &fige, &marque20);
  if (!e || !(fige || marque20)) return false;
  // A coordination of kind 1 gets a second chance with the node version of the punctuation test.
  const bool isole = EstIsoleParPonctuation(x) || (x->EstCoordinationGenre1() && EstIsoleParPonctuationNoeud(x));
  // Not isolated: the commas around the noun, or the sentence limits, stand in.
  if (!isole && (!a || !EstEntreVirgulesOuEnTete(x))) return false;
  bool sortie = false;
  // sortie tells how the noun was accepted; it matters below when there is no determiner.
  if (!x->DependantsDroiteTousParmiCodes(true, {150}) || e->EstCoordinationGenre1() || !x->EstNomAppositionnable(&sortie))
    return false;
  // A determiner with trait 1064 must have number exactly 1; one without that trait needs 1066.
  // With no determiner, the noun must have set sortie and must lack trait 372, so a noun accepted
  // by the narrower list is refused here.
  if (SArbre* d = x->DonneDependantGauche(122)) {
    if (d->ATrait(1064) ? d->DonneNombreLex() != 1 : !d->ATrait(1066)) return false;
  } else if (!sortie || x->ATrait(372)) {
    return false;
  }
  return !(x->mot && x->mot->AIndicateurs(32));
}

bool ContexteAnalyse::EvalueNomPredicatifExclamatif(SArbre* x, SArbre* y, bool a) {
  // True for a coordination of category 510 whose left dependant 122 is word 507, or for a noun
  // preceded by the exclamative «quel». It lifts the exclusion of word 896 in the next test.
  const bool quel = (x->DonneCategorie() == 510 && EstMotDuNoeud(x->DonneDependantGauche(122), 507)) ||
                    (x->DonneCategorie() == 45 && x->TrouveMotPrecedent(EstMotQuelDetExclam));
  // y may be null on this path, whereas the last return requires it. A y with paired marks is
  // tolerated only when x has category 510.
  if (x->ATrait(2532) && (!y || y->EstSansMarquesAppariees() || x->DonneCategorie() == 510) &&
      (!EstMotDuNoeud(x, 896) || quel) && EvalueNomTrait2532EtTemps(this, x, y, a))
    return true;
  // Second way in: another reading of x over the same span is the adverb «mal», y is word 1863,
  // and y has no dependants outside relation 249.
  return y && x->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotAdverbeMal(m); }, nullptr) &&
         EstMotDuNoeud(y, 1863) && y->DependantsTousParmiCodes(false, {249});
}

bool ContexteAnalyse::EvalueAutreSuiviDeVirgule(SArbre* x, SArbre* y) {
  if (!x->FinitAvecSonMotOuFigeOuMarque()) return false;
  const bool virgule = y->TrouveMotSuivant(EstCategVirgule) != nullptr;
  // Word 769 is strict: a comma or the end of the sentence must follow y. The other words are
  // accepted either way, and a missing comma only changes the weight.
  if (EstMotDuNoeud(x, 769)) return virgule || y->TermineLaPhrase(this);
  if (!virgule) MultipliePoids(89);
  return true;
}

// Trait 1177 needs the support of 1127 or 1247. The refusals all come before the weight changes,
// so a refused noun leaves the weight as it was.
bool ContexteAnalyse::EvalueNomTrait1177(SArbre* x, bool a) {
  if (!x->ATrait(1177) || !(x->ATrait(1127) || x->ATrait(1247))) return false;
  if (!x->DependantsGaucheTousParmiCodes(false, {122, 151})) return false;
  SArbre* det = x->DonneDependantGauche(122);
  // The determiner, when present, has to be the first left dependant; an epithet 151 standing
  // before it refuses the noun.
  if (det && x->DonnePremierDependantGauche() != det) return false;
  if (x->DonneDependantGauche(317) || x->DonneDependantDroite(209)) return false;
  if (SArbre* d94 = x->DonneDependantDroite(94); d94 && d94->DonneCategorie() == 405) return false;
  // The weight moves only with a set and a determiner that lacks trait 1068; a noun without
  // determiner keeps its weight.
  if (a && det && !det->ATrait(1068)) MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::EvalueNomPropreOuDetermine(SArbre* x, SArbre* y, bool a) {
  if ((y->DonneCategorie() == 510 || y->DonneCategorie() == 68) && y->TrouveMotPrecedent(EstPronomCeSansDrapeauMorpho4))
    return false;
  // Success here returns before the shift below, so the weight is not divided on this path.
  if (EvalueDeterminationAlternative(y, x)) return true;
  // Needs information 1645 or 1466. Information 1862 cancels it, and so does category 76, whether
  // in the current reading or in another one.
  if (!(y->AInfoFlexion(1645) || y->AInfoFlexion(1466)) || y->AInfoFlexion(1862) || ACategorieDeMot(y, 76) ||
      (y->mot && y->mot->AAutreLectureDeCategorie(76)))
    return false;
  SArbre* det = y->DonneDependantGauche(122);
  if (!det || !det->ATrait(1066)) return false;
  // Divides the weight by four and drops the remainder: 100 becomes 25, 3 becomes 0.
  if (a) poids >>= 2;
  return true;
}

// Tries three attachments in turn: an apposition 209 or 212, an epithet 150, then a complement 92.
// Failing on one of the first two does not refuse the noun but moves on to the next; the
// complement decides last.
bool ContexteAnalyse::EvalueDesignationTrait1208(SArbre* x, bool a) {
  if (!x->ATrait(1208)) return false;
  SArbre* apposition = x->DonneDependantDroite(209);
  // Relation 212 is looked up only when there is no 209, so a 209 that fails its tests is not
  // replaced by a 212.
  if (!apposition) apposition = x->DonneDependantDroite(212);
  if (apposition && x->EstNomPropreAccole(apposition) && apposition->DependantsDroiteTousParmiCodes(false, {209, 212, 46}) &&
      !apposition->DonneDependantDroite(56))
    return true;
  if (SArbre* e = x->DonneDependantDroite(150); e && x->EstNomPropreAccole(e) && e->EstSansDependantPropre(false))
    return true;
  SArbre* c = x->DonneDependantDroite(92);
  if (!c || !x->EstNomPropreAccole(c)) return false;
  if (EstDesignationPropre(c, a)) return true;
  // Category 390 is required from here on. The complement then passes either with information 1645
  // and nothing but dependants 245, or as a capitalised noun with a suitable determiner and
  // nothing but dependants 245 and 122.
  if (c->DonneCategorie() != 390) return false;
  if (c->AInfoFlexion(1645) && c->DependantsTousParmiCodes(false, {245})) return true;
  return ACategorieDeMot(c, 45) && c->MotCommenceParMajuscule() &&
         ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(c) && c->DependantsTousParmiCodes(false, {245, 122});
}

// ---- Small predicates of noun groups ----

namespace {
// A missing node or word counts as no sign. The ranges have gaps: 180 and 188 are signs, 181 to
// 187 and 192 are not.
bool EstCategorieDeSigne(SArbre* n) {
  if (!n || !n->mot) return false;
  const std::uint16_t c = n->mot->DonneCategorie();
  return c == 1 || (c >= 176 && c <= 180) || (c >= 188 && c <= 191) || c == 193 || c == 194 || c == 196 || c == 197;
}
}  // namespace

// False only when both nodes are signs. One ordinary word is enough for true, and so is a null
// autre.
bool SArbre::EstPaireHorsSignes(SArbre* autre) {
  return !EstCategorieDeSigne(this) || !EstCategorieDeSigne(autre);
}

bool SArbre::EstOrdinalAccoleAuNom() {
  SArbre* e = DonneDependantGauche(151);
  if (!ATrait(1186) || !e || !mot) return false;
  // Categories 73 and 74 pass directly; 75 must also be capitalised and begin with its own word.
  const std::uint16_t c = e->DonneCategorie();
  const bool ordinal = c == 73 || c == 74 ||
                       (c == 75 && e->mot && e->MotCommenceParMajuscule() && e->DebuteAvecSonMot(false));
  // The ordinal must end exactly where the noun's word starts: an end of 6 needs a start of 6.
  return ordinal && e->DonneFin() == mot->DonneDebut();
}

// With trait 1069 its value decides, and 128 gives false; without it the answer is whether the
// node is a sentence segment.
bool SArbre::EstProprieteOuTrait1069SaufConditionEgal128() {
  if (ATrait(1069)) return DonneValeurTraitOctet(1069) != 128;
  return EstSegmentDePhrase(false);
}

// Not the negation of the method above. The two differ when trait 1069 is present; without it both
// return the same segment test, so both can be true.
bool SArbre::ATrait1069Valeur128OuAutonyme() {
  if (ATrait(1069)) return DonneValeurTraitOctet(1069) == 128;
  return EstSegmentDePhrase(false);
}

// Trait 1080 counts only without a dependant 170; the other traits, or the word «il», are enough
// alone.
bool SArbre::EstDeterminantOuIl() {
  return EstMotDuNoeud(this, MotFixeIl) || ATrait(1066) || ATrait(1064) || ATrait(1072) || ATrait(1068) ||
         ATrait(1067) || (ATrait(1080) && !DonneDependant(170));
}

// The node needs information 1511 and no right dependant 92. y must be of category 488 without
// syntactic trait 21, and either be word 1569 or have «avoir» among its right descendants.
bool SArbre::EstInfo1511DevantAvoir(SArbre* y) {
  if (!y || y->DonneCategorie() != 488 || y->ATraitSyntaxique(21)) return false;
  if (!AInfoFlexion(1511) || DonneDependantDroite(92)) return false;
  return EstMotDuNoeud(y, 1569) || y->ChercheDansDescendantsDroite(ArbreEstMotAvoir, true);
}

bool SArbre::EstNomAvecObjetLeAccorde() {
  if (!AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr)) return false;
  SArbre* o = DonneDependantGauche(81);
  if (!o || !ACategorieDeMot(o, 148)) return false;
  struct Test {
    bool (*p)(Mot*);
  };
  // The callback takes a void*, to which a function pointer cannot portably be converted, so the
  // predicate travels inside a small struct. The struct is local: it must be used before the call
  // returns.
  auto lecture = [this](bool (*p)(Mot*)) {
    Test t{p};
    return AAutreLectureMemeEtendue([](Mot* m, void* d) { return static_cast<Test*>(d)->p(m); }, &t);
  };
  // Each bit of the object is tried against its own predicate: a gender of 2 tests only the bit 2
  // predicate, a gender of 3 tries both. Gender and number search the readings separately, so two
  // different readings may satisfy them.
  const bool genre = ((o->DonneGenreLex() & 2) && lecture(EstNomProbableEtGenreBit2SaufOrigine1A5)) ||
                     ((o->DonneGenreLex() & 1) && lecture(EstNomProbableEtGenreBit1SaufOrigine1A5));
  const bool nombre = ((o->DonneNombreLex() & 1) && lecture(EstNomProbableEtNombreBit1)) ||
                      ((o->DonneNombreLex() & 2) && lecture(EstNomProbableEtNombreBit2SaufOrigine1A5));
  return genre && nombre;
}

// The declaration takes a node for the second option: a given node sets it.
bool SArbre::EstNomAvecComplementDeNom(bool a, SArbre* optionB) {
  // Only the presence of optionB matters; the node itself is not read.
  const bool b = optionB != nullptr;
  // Category 386 is accepted whatever the options. For other nodes, with a false and optionB null,
  // the result is false, since both final conditions need an option.
  if (DonneCategorie() == 386) return true;
  SArbre* c = DonneDependantDroite(92);
  if (!c) c = DonneDependantDroite(98);
  if (!c || (b && !c->EstSansMarquesAppariees())) return false;
  // A determiner or a dependant 199 on either noun breaks the bare noun plus noun pattern.
  if (EstDetermine() || c->EstDetermine() || DonneDependant(199) || c->DonneDependant(199)) return false;
  if (!coord::MemeSens(this, c) || !ACategorieDeMot(this, 45) || !ACategorieDeMot(c, 45)) return false;
  if (a && c->EstIntroduitParApresSurParDessusPar()) return true;
  return b && EstMotDuNoeud(c->DonneIntroducteur(), 1445) && EstCategorieDeLIntroducteur(6);
}

bool SArbre::EstDependantGauche257EtDependantGauche122EtTrait1066EtAutres() {
  SArbre* det = DonneDependantGauche(122);
  // The determiner must have number exactly 2, while the noun is tested by EstNombreDifferentDeUn.
  return DonneDependantGauche(257) && det && det->DonneNombreLex() == 2 && det->ATrait(1066) &&
         EstNombreDifferentDeUn(this);
}

bool SArbre::EstTrait1336EtDependantGauche122EtGroupeCateg582EtAutres() {
  if (!ATrait(1336) && !EstMotDuNoeud(this, 1212) && !EstMotDuNoeud(this, 1214)) return false;
  SArbre* det = DonneDependantGauche(122);
  return det && EstCategorieDansGroupe(det->DonneCategorie(), 582);
}

// The noun is the current, doubtful reading; the adjective has to be another reading of the same
// span and a probable one.
bool SArbre::EstNomDouteuxAdjectifProbable() {
  return ACategorieDeMot(this, 45) && ArbreEstLectureDouteuse(this) &&
         AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(51) && EstLectureProbable(m); }, nullptr);
}

bool SArbre::EstNomAccordeSansDeterminant(SArbre* autre) {
  // The number must be exactly 1, whereas the genders only need a common bit: 3 and 2 agree, 1 and
  // 2 do not.
  return autre && ACategorieDeMot(this, 45) && DonneNombreMotVariable(this) == 1 &&
         (DonneGenreLex() & autre->DonneGenreLex()) && !DonneDependantGauche(122);
}

bool SArbre::EstInfo1862AvecParticipeOuAdjectif3606(SArbre* autre) {
  return autre && AInfoFlexion(1862) && autre->EstCategParticipePasse208OuAdjectif51EtTrait3606();
}

bool SArbre::EstTrait1189AvecDeterminant55(SArbre* autre) {
  return autre && ATrait(1189) && ACategorieDeMot(autre, 55) && autre->ATrait(1081);
}

bool SArbre::EstCoocAttributPourTrait1189(SArbre* y, SArbre* z) {
  if (!y || !z || !(ACategorieDeMot(z, 254) || z->ATrait(1081)) || DonneCategorie() == 378) return false;
  // The trait may come from another reading of the same span, but the number tested below is that
  // of the node itself.
  const bool trait = ATrait(1189) ||
                     AAutreLectureMemeEtendue([](Mot* m, void*) { return EstTrait1189SingulierSaufOrigine1A5(m); }, nullptr);
  return trait && DonneNombreLex() == 1 && y->DonneCoocsSelon(1, 2617, 1) != 0;
}

bool SArbre::EstGroupeCateg631EtGenreBit2EtProprieteEtAutres(SArbre* y) {
  if (!y || !EstCategorieDansGroupe(y->DonneCategorie(), 631) || !(y->DonneGenreLex() & 2) || !mot) return false;
  SArbre* d = TrouveDansDependantsDroite(EstDesFinsPrecedees, true, false);
  // The dependant found must start at or after the end of the word and end where the whole node
  // ends, so it closes the group.
  if (!d || d->DonneDebut() < mot->DonneFin() || d->DonneFin() != DonneFin()) return false;
  return y->DonneNombreLex() == 2 || !TesteMotHorsParticipeB(y);
}

bool SArbre::EstNomHorsSigneEtImperatif() {
  if (!mot || EstCategorieSigne(DonneCategorie())) return false;
  // All these conditions must hold together to refuse: with tense 1 and person 2, a number of 2 is
  // refused while a number of 1 goes on to the tests below.
  if (EstMotDuNoeud(this, 1743) && !EstFormeComposee() && (DonneTraitsVerbaux() & 8) && DonneTempsCompose() == 1 &&
      DonnePersonne() == 2 && DonneNombreLex() == 2)
    return false;
  if (ATrait(1098) || (mot->EstCategorie(49) && mot->ATrait(3522))) return false;
  return !mot->ATraitLexical69();
}

bool SArbre::EstNomPropreInfo1811() {
  if (!mot || !mot->EstCategorie(68)) return false;
  if (AInfoFlexion(1560)) return true;
  if (!AInfoFlexion(1811) || mot->EstSymbole()) return false;
  // Reached with information 1811 but not 1560. The name needs number 1, or a word that varies in
  // number.
  if (!(DonneNombreLex() == 1 || mot->VarieEnNombre())) return false;
  if (DonneGenreLex() == 2) return true;
  // A gender other than exactly 2, such as 3, needs an initial vowel. An initial «y» does not
  // count when the word has trait 1230.
  return mot->CommenceParVoyelle() && !(mot->CommencePar(u'y') && mot->ATrait(1230));
}

namespace {
bool EstAdjectifProbableDeLEtendue(Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }
bool EstTrait1000Ou1005DeLEtendue(Mot* m, void*) { return EstTrait1000Ou1005(m); }
bool EstNomProbableDeLEtendue(Mot* m, void*) { return EstNomProbableSaufMotEstN(m); }
// The void* must point to a std::uint8_t holding the gender mask; the caller's variable has to
// outlive the search.
bool EstNomProbableDuGenre(Mot* m, void* genre) {
  return EstNomProbableSaufMotEstNEtGenre(m, static_cast<const std::uint8_t*>(genre));
}
}  // namespace

bool ArbreEstAdjectifSuiviDeNomAccorde(SArbre* n, SArbre* y) {
  // The two nodes must touch: y starts at the position where n ends.
  if (!n || !y || !n->mot || !y->mot || y->DonneDebut() != n->DonneFin()) return false;
  if (!(n->mot->EstCategorie(51) || n->AAutreLectureMemeEtendue(EstAdjectifProbableDeLEtendue, nullptr))) return false;
  if (n->DonneDependantGauche(151) || n->DonneCategorie() == 455) return false;
  if (!(n->ATrait(1000) || n->ATrait(1005) || n->AAutreLectureMemeEtendue(EstTrait1000Ou1005DeLEtendue, nullptr)))
    return false;
  // When there is a determiner, its gender and number replace those of the adjective in the
  // agreement tests.
  SArbre* d = n->DonneDependantGauche(122);
  std::uint8_t genre = d ? d->DonneGenreLex() : n->DonneGenreLex();
  const std::uint8_t nombre = d ? d->DonneNombreLex() : n->DonneNombreLex();
  // For number 2 the noun has to end in «s» and its gender is not compared. For the other values,
  // such as 1 or 3, the gender is compared and the ending is not.
  if (nombre == 2)
    return y->mot->FinitPar(u's') &&
           (EstNomProbableSaufMotEstN(y->mot) || y->AAutreLectureMemeEtendue(EstNomProbableDeLEtendue, nullptr));
  return EstNomProbableSaufMotEstNEtGenre(y->mot, &genre) || y->AAutreLectureMemeEtendue(EstNomProbableDuGenre, &genre);
}

// Sorts the node by kind and lets the first matching kind decide: trait 1429, group 582, category
// 377, coordinated adjectives, then «seul» and «autre» with a determiner. The order matters,
// because most of these branches return without trying the next kind.
bool SArbre::EstDeterminationAdmise(std::uint16_t code) {
  SArbre* determinant = DonneDependantGauche(122);
  const bool dernierMembre = EstCoordination() && EstDernierMembreCourant();
  // An indefinite of trait 1429 whose complement 119 is introduced, but not by «entre».
  if (ATrait(1429)) {
    if (EstMotDuNoeud(this, MotFixeDAutres) && dernierMembre) return false;
    // The number needs bit 2: a value of 1 is refused, 2 and 3 go on.
    if (EstMotDuNoeud(this, MotFixeQuelquUn) && !(DonneNombreLex() & 2)) return false;
    SArbre* c = DonneDependant(119);
    if (!c) return true;
    SArbre* introducteur = c->DonneIntroducteur();
    return introducteur && !EstMotDuNoeud(introducteur, MotFixeEntre);
  }
  const typCateg categorie = DonneCategorie();
  if (EstCategorieDansGroupe(categorie, 582)) {
    // Code 14 shuts out category 76; the other codes do not look at it here.
    if (code == 14 && ACategorieDeMot(this, 76)) return false;
    SArbre* c = DonneDependant(117);
    return !c || c->EstIntroduitHorsEntre();
  }
  if (categorie == 377) {
    // A bare cardinal is judged on its complement 115. Other nodes of category 377 need trait 1419
    // and a determiner of trait 1064.
    if (EstNombreCardinal(this) && !determinant && !ACategorieDeMot(this, 76)) {
      SArbre* c = DonneDependant(115);
      return !c || c->EstIntroduitHorsEntre();
    }
    return ATrait(1419) && determinant && determinant->ATrait(1064);
  }
  if (EstCoordinationDAdjectifsAvecPas()) return true;
  if (!determinant || !FinitAvecSonMot(false)) return false;
  if (EstMotDuNoeud(this, MotFixeSeulN)) return determinant->ATrait(1064);
  if (EstMotDuNoeud(this, MotFixeAutreN) || EstMotDuNoeud(this, MotFixeAutreAdj)) {
    // Determiners of trait 1066, 1072 or 1068 refuse «autre». One of trait 1064 refuses it when
    // its number contains bit 2, unless the writer's settings pass the test. What remains is
    // admitted except as the last member of a coordination.
    if (determinant->ATrait(1066) || determinant->ATrait(1072) || determinant->ATrait(1068) ||
        (determinant->ATrait(1064) && (determinant->DonneNombreLex() & 2) &&
         !EstHabiletePasMaxEtOptionSansBit2(DonneContextePerso())))
      return false;
    return !dernierMembre;
  }
  return false;
}

// ---- Appositions admitted at a link -------------------------------------------------------------------

// The link's node X (under P) may stand as an apposition: relation 212;
// relation 209 under a noun that is no place name; a node with its own
// apposition; a capitalised one-word epithet of a name-like X.
bool Maman::EstAppositionAdmise(Mot*, bool a) const {
  SArbre* x = noeud;
  if (!x) return false;
  if (relation == 212) return true;
  SArbre* p = mere ? mere->noeud : nullptr;
  // Under a lowercase-capable noun with trait 1183 and information 1677, relation 209 does not
  // settle the matter; the node may still pass one of the tests below.
  if (relation == 209 && p && p->mot &&
      (!p->mot->EstCategorie(45) || !p->mot->EstMinusculeAutorisee() || (!p->ATrait(1183) && !p->AInfoFlexion(1677))))
    return true;
  if (x->DonneDependantDroite(212) || x->DonneDependantDroite(209)) return true;
  SArbre* r45 = x->DonneDependantDroite(45);
  if (r45 && r45->DonneCategorie() == 69 && (x->ATrait(1201) || x->ATrait(1187))) return true;
  // These names are refused before the looser tests on the complement and the epithet, but after
  // the direct relations, which have already returned true.
  if (x->EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68() || x->AInfoFlexion(1774)) return false;
  SArbre* complement = x->DonneDependantDroite(92);
  // With a set, the complement 92 must begin right after the word of x and have no dependant 271,
  // 225 or 94 at any depth. If its determiner then lacks trait 1066, the search goes on with the
  // epithet instead of refusing.
  if (a && complement && x->mot && complement->DonneCategorie() == 406 &&
      complement->DonneDebut() == x->mot->DonneFin() && !complement->ChercheDependantRecursif(271) &&
      !complement->ChercheDependantRecursif(225) && !complement->ChercheDependantRecursif(94)) {
    SArbre* d = complement->DonneDependantGauche(122);
    if (!d || d->ATrait(1066)) return true;
  }
  SArbre* e = x->DonneDependantDroite(150);
  if (!e) return false;
  // A fixed link admits the epithet at once. A free one must have no dependants and a word that
  // has to take a capital.
  if (x->EstLienFigeVers(e)) return true;
  if (!e->EstSansDependantPropre(false) || !e->mot || !e->mot->DoitPrendreMajuscule(false)) return false;
  // Traits 1208, 1187 and 1201 are enough alone; 1183 and 1184 count only together with 1181.
  return ACategorieDeMot(x, 68) || ArbreEstTrait1247OuTrait1127EtTrait1177(x) || x->ATrait(1208) ||
         x->ATrait(1187) || x->ATrait(1201) || ((x->ATrait(1183) || x->ATrait(1184)) && x->ATrait(1181));
}

// ---- Appreciative adjectives ----------------------------------------------------------------------------

// «très bon», «très joyeux», «meilleur» (x) wishing the noun a good thing:
// the adjective, preceded by no determiner, carries «très» and only degree
// adverbs; the noun says which adjectives it takes (with `option`, only by
// its own traits).
bool SArbre::EstAdjectifAppreciatifDeNom(SArbre* x, bool option) {
  if (!x || !x->mot) return false;
  if (x->TrouveLectureFinissantA(x->DonneDebut(), [](Mot* m) { return m->EstCategorie(53) && !m->EstDrapeauMorpho4(); },
                                 false))
    return false;
  SArbre* porteur = x->DonneNoeudPorteur();
  // The link count is tested first so that liens[0] exists. The first dependant must be word 438,
  // and x may have no dependants other than 25.
  if (porteur->nbLiens == 0 || !EstMotDuNoeud(porteur->liens[0].dependant, 438) ||
      !x->DependantsTousParmiCodes(false, {25}))
    return false;
  struct Test {
    bool (*p)(Mot*);
  };
  const auto lecture = [this](bool (*p)(Mot*)) {
    Test t{p};
    return AAutreLectureMemeEtendue([](Mot* m, void* d) { return static_cast<Test*>(d)->p(m); }, &t);
  };
  // Each of the three fixed words has its own traits to look for on the noun. For words 42 and
  // 132, other readings of the noun serve as a fallback unless option is set; word 145 looks only
  // at trait 3930.
  if (x->mot->EstMotFixe(42))
    return ATrait1122Ou1123Ou2128() || ATrait1168Ou1169() || (!option && lecture(EstTrait2128OuTrait1123OuTrait1122));
  if (x->mot->EstMotFixe(132)) return ATrait1168Ou1169() || (!option && lecture(EstTrait1168Ou1169));
  return x->mot->EstMotFixe(145) && ATrait(3930);
}

// «Il ouvre une porte et la ferme»: the object read as two nouns joined by
// «et» whose last one, after «la», is also a verb agreeing with the subject.
bool SArbre::EstCoordinationDeuxNomsAccordee(SArbre* y) {
  if (!y || !y->mot || !EstVerbe() || y->DonneCategorie() != 510 || !y->EstCoordinationEtCoordinationGenre4())
    return false;
  // The cast relies on the category 510 and coordination tests just above; do not move it before
  // them.
  auto* c = static_cast<Coordonnant*>(y);
  if (!c->ADeuxMembres()) return false;
  SArbre* premier = c->DonnePremierMembreSimple();
  SArbre* dernier = c->DonneDernierMembreSimple();
  if (!premier || !dernier || !dernier->mot || !dernier->mot->AMemeSens(y->mot)) return false;
  if (!dernier->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipeOuVerbeProbable(m); }, nullptr))
    return false;
  SArbre* d1 = premier->DonneDependantGauche(122);
  SArbre* d2 = dernier->DonneDependantGauche(122);
  // The second determiner must have trait 1066 and end exactly where the word of y starts, so
  // nothing can stand between them.
  if (!d1 || !d2 || !d2->mot || !d2->ATrait(1066) || d2->mot->DonneFin() != y->mot->DonneDebut()) return false;
  if (!y->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategVerbeEtTrait2681(m); }, nullptr)) return false;
  // The determiners must share a number bit and y must share none with the second one. With d1 =
  // 1, d2 = 1 and y = 2, 1 & 1 is 1 and 1 & 2 is 0, so the test goes on.
  if (d1->ATrait(1066) || !(d1->DonneNombreLex() & d2->DonneNombreLex()) || (d2->DonneNombreLex() & y->DonneNombreLex()))
    return false;
  // Without a subject 295 there is nothing to agree with and the result is false; otherwise one
  // reading of y must agree with it in number and person.
  SArbre* sujet = DonneDependantGauche(295);
  return sujet && y->AAutreLectureMemeEtendue(
                      [](Mot* m, void* s) { return EstAccordableEnNombreEtPersonneAvec(m, static_cast<SArbre*>(s)); },
                      sujet);
}
