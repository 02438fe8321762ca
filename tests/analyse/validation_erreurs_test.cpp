// Statistical validation of a word's findings: the sentence statistics, the
// verdict over a list of findings, and the decision lists case by case.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analyse/validation_erreurs.h"

namespace {

struct Noeud : VueNoeud {
  bool coordination = false;
  // The defaults decide many cases below. A weight of 128 is neutral in the fixed-point scale
  // where weights are multiplied and shifted right by 7 (128 * 128 >> 7 = 128), and a length of 3
  // counts as short for the list of invariables, which is why its "long" case must raise it to 9.
  int cat = 0, wcat = 0, liens = 0, noMot = 0, poids = 128, longueur = 3;
  // Numbers absent from these sets answer false, so an untouched node has no trait, info or flag,
  // and a case names only the ones it wants present.
  std::set<int> traits, infos, syns, drapeauxMorpho, drapeaux;
  int genre = 0, genreAccord = 0, genreSem = 0, nombre = 0, nombreAccord = 0, nombreSem = 0;
  int modes = 0, personnes = 0, temps = 0;
  bool majuscule = false, exigeMajuscule = false, marque = false, expression = false;
  int detections = 0;
  std::uint32_t diacr = 0;
  std::u16string lemme;

  bool EstCoordination() const override { return coordination; }
  int Categorie() const override { return cat; }
  int CategorieMot() const override { return wcat; }
  int NbLiens() const override { return liens; }
  bool Trait(int t) const override { return traits.count(t); }
  bool Info(int c) const override { return infos.count(c); }
  bool Syn(int k) const override { return syns.count(k); }
  int NoMot() const override { return noMot; }
  // Gives the sign of a plain UTF-16 code unit comparison: negative when the lemma sorts before
  // the bound. This is not dictionary order, since «é» (0xE9) comes after «z». For the range from
  // «hérisser» to «parloter», «aimer» falls before it on its first letter, «parler» inside, and
  // «prendre» after it because «r» follows «a» in second place.
  int CompareLemme(std::u16string_view borne) const override { return lemme.compare(borne); }
  int Poids() const override { return poids; }
  int Longueur() const override { return longueur; }
  int Genre() const override { return genre; }
  int GenreAccord() const override { return genreAccord; }
  int GenreSemantique() const override { return genreSem; }
  int Nombre() const override { return nombre; }
  int NombreAccord() const override { return nombreAccord; }
  int NombreSemantique() const override { return nombreSem; }
  int Modes() const override { return modes; }
  int Personnes() const override { return personnes; }
  int Temps() const override { return temps; }
  bool Majuscule() const override { return majuscule; }
  bool ExigeMajuscule() const override { return exigeMajuscule; }
  bool EstMarqueSansTraits() const override { return marque; }
  bool DrapeauMorpho(int b) const override { return drapeauxMorpho.count(b); }
  bool Drapeau(int b) const override { return drapeaux.count(b); }
  // The argument is ignored, so both ways of counting detections see the same number; a test that
  // must tell them apart needs a second field.
  int Detections(bool) const override { return detections; }
  std::uint32_t ErreursDiacr() const override { return diacr; }
  bool EstExpressionParticuliere() const override { return expression; }
};

// Fifteen zero counts, one per relation; index 0 holds relation 1. The length is part of the
// parameter type of Calcule, so an array of another size does not compile.
const int kAucunCompte[15] = {};

// A sentence of words in text order, each a node, the first the root.
struct Phrase {
  // The statistics hold pointers into this vector. It gets its full size in the constructor and
  // must not grow or be reassigned after Calcule, or the records would point to freed nodes.
  // Copying a Phrase has the same effect: the copied statistics still refer to the nodes of the
  // source.
  std::vector<Noeud> noeuds;
  StatistiquesPhrase stats;
  explicit Phrase(std::size_t n) : noeuds(n) {}
  // Builds one record per node, each a single word wide, and hangs all but the first on the first
  // by relation 5. Call it again after changing a node, because some facts, such as whether a word
  // is detected, are copied into the entries here rather than read later.
  void Calcule(int poidsArbre = 128, int ratio = 128, const int (&comptes)[15] = kAucunCompte, int nbNoeuds = 0) {
    std::vector<EntreeStatistiques> e;
    for (std::size_t i = 0; i < noeuds.size(); ++i) {
      EntreeStatistiques x;
      x.noeud = &noeuds[i];
      x.tete = i == 0 ? nullptr : &noeuds[0];
      x.relation = i == 0 ? 0 : 5;
      x.debutMot = static_cast<int>(i);
      x.finMot = static_cast<int>(i) + 1;
      x.detecte = noeuds[i].detections > 0;
      e.push_back(x);
    }
    // A node count of 0 means "use the default", the number of words less one, so four words give
    // 3. A true count of zero therefore cannot be requested through this parameter; the test that
    // needs one calls StatistiquesPhrase::Calcule directly.
    stats.Calcule(e, nbNoeuds ? nbNoeuds : static_cast<int>(noeuds.size()) - 1, comptes, 0, 0, &noeuds[0], poidsArbre,
                  ratio);
  }
};

// Five records are given in shuffled order to show that Calcule sorts them. The coordination and
// «a» both start at word 0, and the coordination, which spans words 0 to 3, must come first. It
// takes a place in the order but is skipped when neighbours are linked.
TEST(StatistiquesPhrase, OrdreVoisinsEtCitations) {
  Noeud coord, a, b, c, d;
  coord.coordination = true;
  // Out of order on purpose; the coordination starts with a.
  std::vector<EntreeStatistiques> e = {{&c, nullptr, 7, 0, 2, 3},
                                       {&a, nullptr, 0, 0, 0, 1},
                                       {&coord, nullptr, 4, 0, 0, 3},
                                       {&b, nullptr, 6, 0, 1, 2},
                                       {&d, nullptr, 8, 0, 3, 4}};
  StatistiquesPhrase s;
  s.Calcule(e, 0, kAucunCompte, 0, 0, &a, 200, 200);
  ASSERT_EQ(s.NbPositions(), 5);
  const auto& p = s.Positions();
  EXPECT_EQ(p[0].noeud, &coord);
  EXPECT_EQ(p[1].noeud, &a);
  EXPECT_EQ(p[1].index, 1);
  EXPECT_EQ(p[0].positionRelative, 0.0);
  // The relative position is the index over the number of records, coordination included: index 2
  // of 5 gives 0.4.
  EXPECT_DOUBLE_EQ(p[2].positionRelative, 0.4);
  EXPECT_EQ(p[0].precedent, nullptr);
  EXPECT_EQ(p[0].suivant, nullptr) << "a coordination has no neighbours";
  EXPECT_EQ(p[1].precedent, nullptr) << "and is nobody's neighbour";
  EXPECT_EQ(p[2].precedent, &a);
  EXPECT_EQ(p[2].suivant, &c);
  EXPECT_EQ(p[2].relationSuivant, 7);
  EXPECT_EQ(p[3].secondPrecedent, &a);
  EXPECT_EQ(p[1].secondSuivant, &c);
  // The second neighbour before «d» is «b», reached through «c», so the relation expected is that
  // of «b», 6, and not the 7 of «c».
  EXPECT_EQ(p[4].relationSecondPrecedent, 6);
  EXPECT_EQ(s.PoidsAjuste(), (200 * 200 >> 7) & 0xFF) << "low 8 bits of 312";
  EXPECT_EQ(s.PoidsAjuste(), 56);
  // For the node passed as root, DonnePoids returns the adjusted weight of the tree, 56, although
  // the node's own field still says 128. Another node answers with its own weight, as «b» does.
  EXPECT_EQ(s.DonnePoids(&a), 56);
  EXPECT_EQ(s.DonnePoids(&b), 128);
  EXPECT_EQ(s.RatioRelation(1), 0.0) << "no node: ratios 0";

  // Quotations: two records between guillemets add none, three add one,
  // an unclosed one none.
  for (auto [entre, attendu] : {std::pair{2, 0}, std::pair{3, 1}, std::pair{5, 1}}) {
    // The guillemets (category 176) stand at indices 1 and entre + 2, which leaves exactly `entre`
    // words between them, with one word before and one after. For 2, the marks are at 1 and 4 in a
    // sentence of six. The value 5 checks that a longer quotation still counts once.
    Phrase ph(static_cast<std::size_t>(entre + 4));
    ph.noeuds[1].wcat = 176;
    ph.noeuds[static_cast<std::size_t>(entre + 2)].wcat = 176;
    ph.Calcule();
    EXPECT_EQ(ph.stats.NbCitations(), attendu) << entre;
  }
  Phrase ouverte(6);
  ouverte.noeuds[1].wcat = 176;
  ouverte.Calcule();
  EXPECT_EQ(ouverte.stats.NbCitations(), 0);

  int comptes[15] = {};
  comptes[0] = 3;  // relation 1
  Phrase ph(4);
  ph.noeuds[0].wcat = 69;
  ph.noeuds[3].wcat = 187;
  ph.noeuds[2].detections = 1;
  // Passing 6 nodes for a sentence of four words separates the two denominators: the relation
  // ratio divides by the nodes, 3 / 6 = 0.5, while the ratio of detected words divides by the
  // words, 1 / 4 = 0.25. Mixing them up would fail one of the two checks.
  ph.Calcule(128, 128, comptes, 6);
  EXPECT_EQ(ph.stats.NbRelation(1), 3);
  EXPECT_DOUBLE_EQ(ph.stats.RatioRelation(1), 0.5);
  EXPECT_TRUE(ph.stats.DebutNombre());
  EXPECT_TRUE(ph.stats.FinPoint());
  EXPECT_EQ(ph.stats.MotsDetectes(), 1);
  EXPECT_DOUBLE_EQ(ph.stats.RatioDetectes(), 0.25);
}

// Type 51 and type 74 have a decision list, type 300 has none. A finding without a list cannot
// have the findings dropped, but it can save them: {conjug, sure} is kept, whereas {conjug, autre,
// alerte} falls because neither companion is a sure error.
TEST(ValideErreurs, Verdict) {
  Phrase ph(3);
  ph.noeuds[1].exigeMajuscule = true;  // every decision list that starts with forced(N) drops
  ph.Calcule();
  const VueNoeud* n = &ph.noeuds[1];
  // The last argument is the pre-test, asked by type. When it answers true, the decision list of
  // that type no longer gets to drop the finding, so these two lambdas switch the lists fully on
  // or fully off.
  auto jamais = [](std::uint16_t) { return false; };
  auto toujours = [](std::uint16_t) { return true; };
  const ErreurAValider conjug{51, 2, 1, 1}, autre{300, 2, 2, 1}, sure{300, 2, 4, 5}, alerte{300, 1, 1, 1},
      inv{74, 2, 1, 1};
  EXPECT_TRUE(ValideErreurs(n, {}, ph.stats, jamais));
  EXPECT_TRUE(ValideErreurs(n, {autre, alerte}, ph.stats, jamais)) << "no validated type";
  EXPECT_FALSE(ValideErreurs(n, {conjug}, ph.stats, jamais));
  EXPECT_TRUE(ValideErreurs(n, {conjug}, ph.stats, toujours)) << "pre-test";
  EXPECT_TRUE(ValideErreurs(n, {conjug, sure}, ph.stats, jamais)) << "a sure error keeps the list";
  EXPECT_TRUE(ValideErreurs(n, {sure, conjug}, ph.stats, jamais));
  EXPECT_FALSE(ValideErreurs(n, {conjug, autre, alerte}, ph.stats, jamais));
  // This node was never given to Calcule, so it has no record in the statistics. Without a
  // position or neighbours no list can be run, and the verdict falls back to keeping the finding.
  Noeud ailleurs;
  EXPECT_TRUE(ValideErreurs(&ailleurs, {conjug}, ph.stats, jamais)) << "no record: kept";
  // The later of two validated findings decides.
  ph.noeuds[1].exigeMajuscule = false;
  ph.noeuds[1].genreSem = 2;
  ph.noeuds[1].longueur = 3;  // ValideInv drops (len ≤ 8); ValideConjugFautive keeps (rule 9)
  // Recomputed after the node's fields changed, so that the statistics match the new state before
  // the verdicts that follow.
  ph.Calcule();
  EXPECT_TRUE(ValideErreurs(n, {inv, conjug}, ph.stats, jamais));
  EXPECT_FALSE(ValideErreurs(n, {conjug, inv}, ph.stats, jamais));
  auto seulInv = [](std::uint16_t t) { return t == 74; };
  // The pre-test covers type 74 alone, so the dropping verdict of the second finding no longer
  // counts and the keeping one of type 51 stands. The same list with no pre-test is dropped just
  // above.
  EXPECT_TRUE(ValideErreurs(n, {conjug, inv}, ph.stats, seulInv));
  // The optional last number restricts the verdict to one type. The same pair is kept when only 51
  // is looked at and dropped when only 74 is, whatever their order in the list.
  EXPECT_TRUE(ValideErreurs(n, {conjug, inv}, ph.stats, jamais, 51)) << "filter on type 51";
  EXPECT_FALSE(ValideErreurs(n, {conjug, inv}, ph.stats, jamais, 74));
}

// The table alone would not notice a type that gained a list by mistake. Counting the types below
// 700 that have one and requiring 17, the number of rows, closes that gap; a type of 700 or more
// would not be seen. Adding a validated type means changing both the table and the count.
TEST(ValideErreurs, ListesParType) {
  const std::pair<std::uint16_t, ListeDecision> table[] = {{51, ValideConjugFautive},
                                                           {52, ValideIndPresPartPres},
                                                           {53, ValideMettreMettent},
                                                           {54, ValideMettreMettent},
                                                           {59, ValidePPInvAvoir},
                                                           {60, ValidePPInvAvoir},
                                                           {61, ValidePPInvAvoir},
                                                           {62, ValidePPInvAvoir},
                                                           {67, ValidePPInvAvoir},
                                                           {63, ValidePPInvPron},
                                                           {64, ValidePPInvPron},
                                                           {65, ValidePPInvPron},
                                                           {74, ValideInv},
                                                           {75, ValideInvAdvTout},
                                                           {131, ValideConfusionEzEtEr},
                                                           {134, ValideConfusionLaAdvEtLaDet},
                                                           {147, ValideConfusionPPEtInf}};
  int validees = 0;
  for (int t = 0; t < 700; ++t) validees += ListeDecisionPourType(static_cast<std::uint16_t>(t)) != nullptr;
  EXPECT_EQ(validees, 17);
  for (auto [type, liste] : table) EXPECT_EQ(ListeDecisionPourType(type), liste) << type;
}

// One case: a three-word sentence A N B (N the record under test, index 2
// of a five-word sentence AA A N B BB), prepared by `prepare`.
struct Cas {
  const char* nom;
  // The list is called directly, without ValideErreurs around it, so pre-tests, sure errors and
  // the order of findings play no part in these cases.
  ListeDecision liste;
  std::function<void(Noeud& AA, Noeud& A, Noeud& N, Noeud& B, Noeud& BB)> prepare;
  bool attendu;
  // Words left out: 1 both before N, 3 both after N, 0 AA only, 4 BB only.
  int retire = -1;
};

bool Decide(const Cas& c) {
  Noeud mots[5];
  // A high word number by default, because some lists treat low numbers specially. Left at 0, each
  // neighbour would look like one of those low-numbered words; cases that want one set it
  // themselves, such as 100 or 19000.
  for (Noeud& m : mots) m.noMot = 99999;
  // Must run before the entries are built, since the detected mark is copied from the node at that
  // moment.
  c.prepare(mots[0], mots[1], mots[2], mots[3], mots[4]);
  std::vector<EntreeStatistiques> e;
  // The root is a separate node that gets no record. If N were the root, DonnePoids would return
  // the adjusted weight of the tree, 128, and hide the weight a case gives N, such as 53 or 67.
  Noeud racine;
  for (int i = 0; i < 5; ++i) {
    // No value of `retire` matches index 2, so the word under test stays in the sentence whatever
    // a case asks for, and the lookup below relies on that.
    if ((c.retire == 1 && i <= 1) || (c.retire == 3 && i >= 3) || ((c.retire == 0 || c.retire == 4) && i == c.retire))
      continue;
    EntreeStatistiques x;
    x.noeud = &mots[i];
    x.tete = i == 2 ? &racine : &mots[2];
    x.relation = i == 2 ? 0 : 5;
    // Word positions keep their original index when neighbours are left out: with `retire` at 1, N
    // still starts at word 2 although it becomes the first record and has nothing before it.
    x.debutMot = i;
    x.finMot = i + 1;
    x.detecte = mots[i].detections > 0;
    e.push_back(x);
  }
  StatistiquesPhrase s;
  // The node count stays 4 even when words are removed, and a tree weight and ratio of 128 give an
  // adjusted weight of 128 * 128 >> 7 = 128.
  s.Calcule(e, 4, kAucunCompte, 0, 0, &racine, 128, 128);
  const PositionNoeud* p = s.Trouve(&mots[2]);
  return c.liste(*p, s);
}

// Neighbouring rows often differ by one fact, to pin the rule that turns the verdict. For a simple
// past (tense 8), the finding is dropped without info 435, still dropped with it when the sentence
// has no final point, and kept once BB has category 180. Rows using `rien` show what a list
// answers for plain nodes; with the same nodes, leaving out BB turns the pronominal list from drop
// to keep.
TEST(ValideErreurs, ListesDeDecision) {
  auto rien = [](Noeud&, Noeud&, Noeud&, Noeud&, Noeud&) {};
  const Cas cas[] = {
      // Conjugation.
      {"conjug forcée", ValideConjugFautive, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.exigeMajuscule = true; }, false},
      {"conjug passé simple sans info 435", ValideConjugFautive, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.temps = 8; }, false},
      {"conjug passé simple, phrase sans point", ValideConjugFautive,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.temps = 8; N.infos = {435}; }, false},
      {"conjug passé simple, point final", ValideConjugFautive,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud& BB) { N.temps = 8; N.infos = {435}; BB.wcat = 180; }, true},
      {"conjug majuscule, virgule après", ValideConjugFautive,
       [](Noeud&, Noeud&, Noeud& N, Noeud& B, Noeud&) { N.majuscule = true; B.wcat = 184; }, false},
      {"conjug majuscule, drapeau 26", ValideConjugFautive,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.majuscule = true; N.drapeaux = {26}; }, true},
      {"conjug majuscule, poids 53", ValideConjugFautive,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.majuscule = true; N.poids = 53; }, false},
      {"conjug parenthèse avant", ValideConjugFautive, [](Noeud&, Noeud& A, Noeud&, Noeud&, Noeud&) { A.wcat = 179; }, false},
      {"conjug précédent léger, pluriel", ValideConjugFautive,
       [](Noeud&, Noeud& A, Noeud& N, Noeud&, Noeud&) { A.poids = 120; N.nombreAccord = 2; }, true},
      {"conjug précédent léger", ValideConjugFautive, [](Noeud&, Noeud& A, Noeud&, Noeud&, Noeud&) { A.poids = 120; }, false},
      {"conjug participe, 3e personne après", ValideConjugFautive,
       [](Noeud&, Noeud&, Noeud& N, Noeud& B, Noeud&) { N.wcat = 208; B.personnes = 4; }, false},
      {"conjug participe en fin", ValideConjugFautive, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.wcat = 208; }, true, 3},
      {"conjug sans écart d’accent", ValideConjugFautive, rien, true},
      {"conjug impératif sans suivant", ValideConjugFautive,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.diacr = 1; N.modes = 8; }, false, 3},
      {"conjug 2e personne, numéro bas", ValideConjugFautive,
       [](Noeud&, Noeud& A, Noeud& N, Noeud&, Noeud&) { N.diacr = 1; N.personnes = 2; A.liens = 1; A.noMot = 500; }, false},
      {"conjug 2e personne, numéro haut", ValideConjugFautive,
       [](Noeud&, Noeud& A, Noeud& N, Noeud&, Noeud&) { N.diacr = 1; N.personnes = 2; A.liens = 1; A.noMot = 67605; }, true},
      // Present indicative / present participle.
      {"ind-part sans lien, pronom avant", ValideIndPresPartPres,
       [](Noeud&, Noeud& A, Noeud&, Noeud&, Noeud&) { A.wcat = 148; }, true},
      {"ind-part sans lien", ValideIndPresPartPres, rien, false},
      {"ind-part catégorie 512", ValideIndPresPartPres,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.liens = 1; N.cat = 512; }, false},
      {"ind-part indicatif après", ValideIndPresPartPres,
       [](Noeud&, Noeud&, Noeud& N, Noeud& B, Noeud&) { N.liens = 1; B.modes = 1; }, false},
      {"ind-part par défaut", ValideIndPresPartPres, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.liens = 1; }, true},
      // mettre / mettent.
      {"mettre catégorie 268", ValideMettreMettent, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.cat = 268; }, false},
      {"mettre début nombre", ValideMettreMettent, [](Noeud& AA, Noeud&, Noeud&, Noeud&, Noeud&) { AA.wcat = 69; }, false},
      {"mettre catégorie 320 longue, détections", ValideMettreMettent,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.cat = 320; N.longueur = 12; N.detections = 2; }, true},
      {"mettre catégorie 320 longue", ValideMettreMettent,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.cat = 320; N.longueur = 12; }, false},
      {"mettre virgule avant, peu de jointures", ValideMettreMettent,
       [](Noeud&, Noeud& A, Noeud&, Noeud&, Noeud&) { A.wcat = 184; }, false},
      // Invariable past participle with avoir.
      {"ppinv avoir, trait 2039", ValidePPInvAvoir, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.traits = {2039}; }, false},
      {"ppinv avoir, verbe avant", ValidePPInvAvoir, [](Noeud&, Noeud& A, Noeud&, Noeud&, Noeud&) { A.wcat = 151; }, false},
      {"ppinv avoir, 1re personne avant", ValidePPInvAvoir,
       [](Noeud&, Noeud& A, Noeud&, Noeud&, Noeud&) { A.personnes = 1; }, true},
      {"ppinv avoir, rien avant", ValidePPInvAvoir, rien, false, 1},
      {"ppinv avoir, trait 2067 sans 1425", ValidePPInvAvoir,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.traits = {2067}; }, true},
      {"ppinv avoir, fin de phrase avancée", ValidePPInvAvoir,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.syns = {3}; N.traits = {1274}; }, true},
      // Invariable past participle, pronominal.
      {"ppinv pron, suivant petit de catégorie 89", ValidePPInvPron,
       [](Noeud&, Noeud&, Noeud&, Noeud& B, Noeud&) { B.noMot = 100; B.cat = 89; }, false},
      {"ppinv pron, suivant petit adverbe", ValidePPInvPron,
       [](Noeud&, Noeud&, Noeud&, Noeud& B, Noeud&) { B.noMot = 100; B.cat = 35; }, true},
      {"ppinv pron, suivant petit adverbe numéro 19000", ValidePPInvPron,
       [](Noeud&, Noeud&, Noeud&, Noeud& B, Noeud&) { B.noMot = 19000; B.cat = 35; }, false},
      {"ppinv pron, suivant verbe", ValidePPInvPron, [](Noeud&, Noeud&, Noeud&, Noeud& B, Noeud&) { B.cat = 151; }, false},
      {"ppinv pron, pas de second suivant", ValidePPInvPron, rien, true, 4},
      {"ppinv pron, par défaut", ValidePPInvPron, rien, false},
      // Participle after an indirect reflexive: kept for the verbs from «hérisser» (excluded) to «parloter».
      {"ppinv pron, verbe de la plage gardée", ValidePPInvPron,
       [](Noeud& AA, Noeud&, Noeud& N, Noeud& B, Noeud&) { AA.genreSem = 1; B.noMot = 91365; B.cat = 5; N.lemme = u"parler"; },
       true},
      {"ppinv pron, verbe avant la plage", ValidePPInvPron,
       [](Noeud& AA, Noeud&, Noeud& N, Noeud& B, Noeud&) { AA.genreSem = 1; B.noMot = 91365; B.cat = 5; N.lemme = u"aimer"; },
       false},
      {"ppinv pron, verbe après la plage", ValidePPInvPron,
       [](Noeud& AA, Noeud&, Noeud& N, Noeud& B, Noeud&) { AA.genreSem = 1; B.noMot = 91365; B.cat = 5; N.lemme = u"prendre"; },
       false},
      // Invariables.
      {"inv féminin sémantique court", ValideInv, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.genreSem = 2; }, false},
      {"inv masculin", ValideInv, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.genre = 1; }, true},
      {"inv court sans suivant", ValideInv, [](Noeud&, Noeud&, Noeud&, Noeud&, Noeud&) {}, false, 3},
      {"inv long", ValideInv, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.longueur = 9; }, true},
      // tout adverb.
      {"tout féminin", ValideInvAdvTout, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.genre = 2; }, false},
      {"tout singulier", ValideInvAdvTout, rien, true},
      {"tout pluriel, nom avant", ValideInvAdvTout,
       [](Noeud&, Noeud& A, Noeud& N, Noeud&, Noeud&) { N.nombreAccord = 2; A.wcat = 45; }, true},
      {"tout pluriel", ValideInvAdvTout, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.nombreAccord = 2; }, false},
      // -ez / -er.
      {"ez-er, pronom après", ValideConfusionEzEtEr, [](Noeud&, Noeud&, Noeud&, Noeud& B, Noeud&) { B.wcat = 109; }, false},
      {"ez-er, poids ajusté élevé", ValideConfusionEzEtEr, rien, true},
      // là / la.
      {"là-la, catégorie 347", ValideConfusionLaAdvEtLaDet, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.cat = 347; }, false},
      {"là-la, suivant sans lien", ValideConfusionLaAdvEtLaDet, rien, true},
      {"là-la, suivant lié, numéro haut", ValideConfusionLaAdvEtLaDet,
       [](Noeud&, Noeud&, Noeud&, Noeud& B, Noeud&) { B.liens = 1; B.noMot = 91148; }, false},
      {"là-la, sans suivant", ValideConfusionLaAdvEtLaDet, rien, true, 3},
      // -é / -er.
      {"pp-inf, catégorie 464", ValideConfusionPPEtInf, [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.cat = 464; }, false},
      {"pp-inf, participe, précédent d’une lettre", ValideConfusionPPEtInf,
       [](Noeud&, Noeud& A, Noeud& N, Noeud&, Noeud&) { N.wcat = 208; A.longueur = 1; }, false},
      {"pp-inf, participe léger", ValideConfusionPPEtInf,
       [](Noeud&, Noeud&, Noeud& N, Noeud&, Noeud&) { N.wcat = 208; N.poids = 67; }, true},
      {"pp-inf, infinitif après une virgule", ValideConfusionPPEtInf,
       [](Noeud&, Noeud& A, Noeud&, Noeud&, Noeud&) { A.wcat = 184; }, true},
      {"pp-inf, infinitif après un auxiliaire", ValideConfusionPPEtInf,
       [](Noeud& AA, Noeud&, Noeud&, Noeud&, Noeud&) { AA.wcat = 206; }, true},
      {"pp-inf, par défaut", ValideConfusionPPEtInf, rien, true},
  };
  // Each row gets its own five nodes inside Decide, so rows do not influence one another and their
  // order is free. A failing row is reported by its name and the loop goes on to the next.
  for (const Cas& c : cas) EXPECT_EQ(Decide(c), c.attendu) << c.nom;
}

}  // namespace
