// The writers of the prism pass: tense prisms, rare and long words,
// agreement bounds with their extracts, the unknown-word filter, the
// fixed-form expression writers and the structure-state table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/analyseur_test_commun.h"
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "mots/fabrique_mots_test.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/prismes/passe_prismes.h"
#include "verifications/prismes/prismes_structures.h"
#include "verifications/prismes/prismes_temps.h"
#include "verifications/prismes/tests_mots_prismes.h"

namespace {

using essai::ParseurEssai;
using essai::RegleEssai;

// Checks which prisms are written and where they start and end. The lower-level functions are
// called directly with hand-made values or words. The others need a tree: ParseurEssai receives
// tokens, rules and readings, Ecrit runs the analysis and the whole prism pass, and Trouve picks
// one prism from the copied result. Tests that call a single writer on a tree run the analysis
// themselves and collect the output through SortiePrismes, which refers to their list. Readings
// and their flags must be in place before the analysis runs. Bounds are half-open: (0, 2) covers
// tokens 0 and 1.
IdPrisme Cadre(std::uint16_t n) { return IdPrisme(ePrisme{n}); }

TEST(PrismesTemps, ParTempsEtModes) {
  // The modes are a bit mask, and several bits may be set together. For tense 1, the mask 1 | 2
  // gives the indicative and 2 | 8 the subjunctive, so the order in which the bits are tested
  // matters. The same mask 1 | 2 with tense 2 gives an empty id.
  const struct {
    std::uint8_t temps, modes;
    IdPrisme simple, compose;  // ChoisitPrismeTemps, ChoisitPrismeTempsAuxiliaire (starting from SansPrisme)
  } cas[] = {
      {1, 1 | 2, ePrismeFR::IndicatifPresent, IdPrisme()},
      {1, 2 | 8, ePrismeFR::SubjonctifPresent, IdPrisme()},
      {1, 16, ePrismeFR::InfinitifPresent, IdPrisme()},
      {1, 32, ePrismeFR::ParticipePresent, IdPrisme()},
      {1, 4, ePrismeFR::IndicatifConditionnel, IdPrisme()},
      {1, 8, ePrismeFR::ImperatifPresent, IdPrisme()},
      {2, 1, ePrismeFR::IndicatifImparfait, IdPrisme()},
      {2, 1 | 2, IdPrisme(), IdPrisme()},
      {4, 1, ePrismeFR::IndicatifFutur, IdPrisme()},
      {8, 1, ePrismeFR::IndicatifPasseSimple, IdPrisme()},
      // A compound past whose mask has two bits: the auxiliary leaves the prism.
      {16, 1 | 2, ePrismeFR::IndicatifPasseCompose, ePrismeFR::SansPrisme},
      {16, 1, ePrismeFR::IndicatifPasseCompose, ePrismeFR::IndicatifPasseCompose},
      {16, 16, ePrismeFR::InfinitifPasse, ePrismeFR::InfinitifPasse},
      {16, 8 | 4, ePrismeFR::ImperatifPasse, ePrismeFR::ImperatifPasse},
      {32, 4, IdPrisme(), ePrismeFR::SubjonctifPlusQueParfait},
      {32, 1, IdPrisme(), ePrismeFR::IndicatifPlusQueParfait},
      {64, 1, IdPrisme(), ePrismeFR::IndicatifFuturAnterieur},
      {128, 1, IdPrisme(), ePrismeFR::IndicatifPasseAnterieur},
  };
  for (const auto& c : cas) {
    // Both start from SansPrisme, which is not the empty id. A row that expects IdPrisme() thus
    // requires the function to overwrite the value, and a row that expects SansPrisme requires it
    // to end there.
    IdPrisme simple(ePrismeFR::SansPrisme), compose(ePrismeFR::SansPrisme);
    bool periphrastique = false;
    ChoisitPrismeTemps(nullptr, c.temps, c.modes, simple, periphrastique);
    ChoisitPrismeTempsAuxiliaire(nullptr, c.temps, c.modes, compose);
    EXPECT_EQ(simple, c.simple) << int(c.temps) << "/" << int(c.modes);
    EXPECT_EQ(compose, c.compose == IdPrisme() && c.temps < 16 ? IdPrisme() : c.compose)
        << int(c.temps) << "/" << int(c.modes);
    EXPECT_FALSE(periphrastique);
  }
}

// A noun reading with a frequency and dictionary traits.
std::unique_ptr<Mot> Nom(const char* texte, int frequence, std::initializer_list<std::uint16_t> traits = {},
                         std::uint16_t categorie = 45) {
  InfoFormeLexie f = essai::Forme(texte, categorie, 1000, traits);
  // The frequency is stored in a signed byte, so values must stay between -128 and 127; the tables
  // below use -1 as well.
  f->InfoMot->OctetSigne = static_cast<std::int8_t>(frequence);
  auto m = std::make_unique<Mot>();
  // The word covers the single token from 0 to 1, and the caller owns it through the returned
  // pointer.
  m->Initialise(0, 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(nullptr, f, categorie));
  return m;
}

TEST(MotsRaresEtLongs, SeuilsDeFrequence) {
  // For a noun, frequencies 1 to 19 belong to prism 260, 20 to 26 to 261 and 27 to 30 to 262, as
  // the rows on each side of the limits show; 31 is no longer rare. Neither 0 nor a negative value
  // counts as rare. Trait 1402 moves a frequency of 5 to 262, trait 1328 rules the word out, and
  // so does the capital of «Age».
  const struct {
    const char* texte;
    int frequence;
    std::initializer_list<std::uint16_t> traits;
    int rare;  // framework prism, 0 not rare
  } cas[] = {{"ornière", 19, {}, 260},    {"ornière", 20, {}, 261}, {"ornière", 26, {}, 261},
             {"ornière", 27, {}, 262},    {"ornière", 30, {}, 262}, {"ornière", 31, {}, 0},
             {"ornière", 5, {1402}, 262}, {"ornière", 0, {}, 0},    {"ornière", -1, {}, 0},
             {"Age", 10, {}, 0},          {"âge", 10, {}, 260},     {"ornière", 10, {1328}, 0}};
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m = Nom(c.texte, c.frequence, c.traits);
    IdPrisme p(ePrismeFR::SansPrisme);
    EXPECT_EQ(EstMotRare(nullptr, m.get(), p), c.rare != 0) << c.texte << " " << c.frequence;
    // A word that is not rare must leave the prism as it was, here SansPrisme.
    EXPECT_EQ(p, c.rare ? Cadre(c.rare) : IdPrisme(ePrismeFR::SansPrisme)) << c.texte << " " << c.frequence;
  }
  // A preposition's thresholds are its category's, an unlisted category is never rare.
  IdPrisme p;
  // A noun with frequency 15 would get 260; category 7 gives 261. The temporary word lives until
  // the end of the full expression, so the raw pointer stays valid during the call.
  EXPECT_TRUE(EstMotRare(nullptr, Nom("nonobstant", 15, {}, 7).get(), p));
  EXPECT_EQ(p, Cadre(261));
  EXPECT_FALSE(EstMotRare(nullptr, Nom("ouf", 5, {}, 68).get(), p));

  // Length and frequency both count. At frequency 40, 12 letters give 258, 14 give 257 and 17 give
  // 256. For the same 16 letters, the prism goes from 256 at 20 to 257 at 50 and 258 at 57, then
  // to nothing at 60. Unlike for rare words, -1 does count. A hyphenated word of 16 characters is
  // not long at 40.
  const struct {
    const char* texte;
    int frequence, longueur;  // framework prism, 0 not long
  } longs[] = {{"anticonstitution", 50, 257}, {"anticonstitution", 57, 258}, {"anticonstitution", 60, 0},
               {"anticonstitution", 20, 256}, {"anticonstitution", -1, 256}, {"constitutionnelle", 40, 256},
               {"porte-conteneurs", 40, 0},   {"extraordinaire", 40, 257},   {"exceptionnel", 40, 258},
               {"grand-mère", 10, 0}};
  for (const auto& c : longs) {
    std::unique_ptr<Mot> m = Nom(c.texte, c.frequence);
    IdPrisme q(ePrismeFR::SansPrisme);
    EXPECT_EQ(EstMotLong(nullptr, m.get(), q), c.longueur != 0) << c.texte << " " << c.frequence;
    if (c.longueur) {
      EXPECT_EQ(q, Cadre(c.longueur)) << c.texte;
    }
  }
}

// A copy of what the tests compare, so that they need not hold the pointers filled in by the pass.
struct Borne {
  int debut, fin;
  IdPrisme prisme;
  std::vector<ExtraitPhrase> extraits;
};

// Gives an empty list when the analysis retains no tree, so a test that expects a prism should
// look for a null result from Trouve before reading it.
std::vector<Borne> Ecrit(ParseurEssai& p) {
  ResultatAnalyseur* r = p.Analyse();
  std::vector<Borne> b;
  if (!r->DonneAnalyseRetenue()) return b;
  std::vector<BornePrismeMsg*> liste;
  PasseResultatPrismes(r->DonneAnalyseRetenue()->arbre, p.contexte(), *r, liste);
  for (const BornePrismeMsg* x : liste)
    b.push_back({x->DonnePremier(), x->DonneFin(), x->DonnePrisme(), x->DonneExtraits()});
  return b;
}

// Returns the first bound with this prism, or null. The pointer leads into the vector it was
// given, so that vector must outlive it; a temporary will do only for a comparison made in the
// same expression.
const Borne* Trouve(const std::vector<Borne>& b, IdPrisme prisme) {
  for (const Borne& x : b)
    if (x.prisme == prisme) return &x;
  return nullptr;
}

TEST(PrismesAccords, DeterminantEtSujetAvecLeursExtraits) {
  // The rules let a noun take a determiner through relation 122 and a verb take a noun through
  // 295. The last argument is false for these dependents on the left and true for the one on the
  // right in BorneFigeeDuLien.
  ParseurEssai p({"le", "chat", "dort"}, {RegleEssai(45, 53, 122, false), RegleEssai(151, 45, 295, false)});
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  p.Lecture("dort", 151, 2, 3);
  const std::vector<Borne> b = Ecrit(p);
  const Borne* det = Trouve(b, ePrismeFR::AccordsDeterminantNom);
  ASSERT_NE(det, nullptr);
  EXPECT_EQ(det->debut, 0);
  EXPECT_EQ(det->fin, 2);
  // Each extract is a start, an end and a role. The word that agrees has role 49 and the word it
  // agrees with has role 25: «le» then «chat» here, and the verb then its subject below.
  EXPECT_EQ(det->extraits, (std::vector<ExtraitPhrase>{{0, 1, 49}, {1, 2, 25}}));
  const Borne* sujet = Trouve(b, ePrismeFR::AccordsVerbeSujet);
  ASSERT_NE(sujet, nullptr);
  ASSERT_EQ(sujet->extraits.size(), 2u);
  EXPECT_EQ(sujet->extraits[0], (ExtraitPhrase{2, 3, 49}));
  EXPECT_EQ(sujet->extraits[1].role, 25u);
  EXPECT_EQ(sujet->fin, 3);
  // The start may be 0 or 1, so the test holds whether the bound takes in the subject's determiner
  // or starts at the noun.
  EXPECT_LE(sujet->debut, 1);
  // The root verb's group emphasises the verb.
  const Borne* principal = Trouve(b, ePrismeFR::VerbauxVerbesPrincipaux);
  ASSERT_NE(principal, nullptr);
  EXPECT_EQ(principal->extraits, (std::vector<ExtraitPhrase>{{2, 3, 51}}));
}

TEST(PrismesAccords, MotFourniParLAnalyseur) {
  // A noun supplied by the analyser gets no highlight of its own and accepts
  // no agreeing word; its determiner is still visited.
  ParseurEssai p({"le", "chat"}, {RegleEssai(45, 53, 122, false)});
  p.Lecture("le", 53, 0, 1);
  Mot* chat = p.Lecture("chat", 45, 1, 2);
  // Set before Ecrit, which runs the analysis. Without this flag the same two words give the
  // determiner and noun agreement, as in the test above.
  chat->MetsDrapeauMorpho1(true);
  const std::vector<Borne> b = Ecrit(p);
  EXPECT_EQ(Trouve(b, ePrismeFR::AccordsDeterminantNom), nullptr);
  EXPECT_EQ(Trouve(b, ePrismeFR::NomsCommuns), nullptr);
  EXPECT_NE(Trouve(b, ePrismeFR::DeterminantsAutres), nullptr);
}

TEST(PrismesDivers, MotInconnuSelonLeTypeDErreur) {
  const struct {
    std::uint16_t type;
    bool marque;
  } cas[] = {{EB_NomPresumay, true},
             {EB_AdjPresumay, true},
             {EB_VerbePresumay, true},
             {EB_NPPresumay, false},
             {EB_AVerifier, false}};
  for (const auto& c : cas) {
    ParseurEssai p({"zorglub"});
    Mot* m = p.Lecture("zorglub", 45, 0, 1);
    ResultatMessage msg;
    msg.typeErreur = c.type;
    // The finding is attached before Ecrit, because the pass runs inside it. A new parser for each
    // row keeps the findings of one type away from the next.
    m->Detections(0).push_back(std::make_unique<OccurrenceMessage>(m, m, std::move(msg)));
    EXPECT_EQ(Trouve(Ecrit(p), Cadre(264)) != nullptr, c.marque) << c.type;
  }
}

TEST(PrismesStructures, CoordonneesEtEtatDesPositions) {
  const struct {
    const char* texte;
    std::uint16_t categorie;
    int prisme;
  } cas[] = {{"jean@exemple.fr", 84, 63}, {"514-555-1234", 87, 62}, {"chat", 45, 0}};
  for (const auto& c : cas) {
    ParseurEssai p({c.texte});
    p.Lecture(c.texte, c.categorie, 0, 1);
    const std::vector<Borne> b = Ecrit(p);
    // Looks at the four neighbouring prisms, not only the expected one, so a row also fails if a
    // second one is written. The 0 of «chat» matches none of them.
    for (int f = 61; f <= 64; ++f) EXPECT_EQ(Trouve(b, Cadre(f)) != nullptr, f == c.prisme) << c.texte << " " << f;
  }
  // A position already marked by a structure prism (state 5) gets no other.
  ParseurEssai p({"514-555-1234"});
  p.Lecture("514-555-1234", 87, 0, 1);
  ResultatAnalyseur* r = p.Analyse();
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  std::vector<BornePrismeMsg*> liste;
  // The pass refers to the list and carries the state table, so both last across the two calls
  // below.
  PassePrismes passe{SortiePrismes{*r, liste}, p.contexte()};
  Maman lien{nullptr, r->DonneAnalyseRetenue()->arbre, 0, 0, 0};
  AjoutePrismesStructures(lien.noeud, lien, passe);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(passe.etat.Lis(0), 5);
  AjoutePrismesStructures(lien.noeud, lien, passe);
  // The size is still 1: the second call found state 5 at position 0 and added nothing.
  EXPECT_EQ(liste.size(), 1u);
}

// Unmarked positions read 0, also those skipped by a later mark past them
// and those outside the table; marks are clipped to the table.
TEST(PrismesStructures, EtatsPositionsMarquesEtTrous) {
  EtatsPositions e;
  EXPECT_EQ(e.Lis(0), 0);
  e.Marque(5, 7, 3);
  // Only position 0 is left of the range from -2 to 1, since the end is excluded. The next mark is
  // cut down to the last position, and the one from 9 to 9 is empty and marks nothing.
  e.Marque(-2, 1, 1);
  e.Marque(EtatsPositions::kNb - 1, EtatsPositions::kNb + 5, 4);
  e.Marque(9, 9, 5);
  const std::pair<int, std::int32_t> cas[] = {{-1, 0}, {0, 1}, {1, 0}, {4, 0}, {5, 3}, {6, 3}, {7, 0},
                                              {9, 0}, {EtatsPositions::kNb - 2, 0},
                                              {EtatsPositions::kNb - 1, 4}, {EtatsPositions::kNb, 0}};
  for (const auto& [i, v] : cas) EXPECT_EQ(e.Lis(i), v) << i;
  // A later mark replaces an earlier one, but only within its own range: position 5 goes from 3 to
  // 5 and position 6 keeps 3.
  e.Marque(5, 6, 5);
  EXPECT_EQ(e.Lis(5), 5);
  EXPECT_EQ(e.Lis(6), 3);
}

TEST(PrismesStructures, RelationsAdresseEtPlacementSemantique) {
  for (std::uint16_t r : {5, 82, 205, 218, 229, 263, 319}) EXPECT_TRUE(EstRelationAdresse(r)) << r;
  for (std::uint16_t r : {0, 45, 92, 295}) EXPECT_FALSE(EstRelationAdresse(r)) << r;
  // Placement kind 10 without a dependent of relation 26 writes nothing; kind 0 the word.
  ParseurEssai p({"grand"});
  Mot* w = p.Lecture("grand", 51, 0, 1);
  ResultatAnalyseur* r = p.Analyse();
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  std::vector<BornePrismeMsg*> liste;
  SortiePrismes sortie{*r, liste};
  Maman lien{nullptr, r->DonneAnalyseRetenue()->arbre, 0, 0, 0};
  // This call and the next differ only in the placement kind, so the single bound found at the end
  // comes from kind 0.
  AjouteBornePrismeSemantique(lien, w, Cadre(111), sortie, 10);
  EXPECT_TRUE(liste.empty());
  AjouteBornePrismeSemantique(lien, w, Cadre(111), sortie, 0);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]->DonnePremier(), 0);
  EXPECT_EQ(liste[0]->DonneFin(), 1);
}

// The fixed-structure prism of a link takes the node's bounds when one of its
// links completed a fixed structure, else only the word it is given.
TEST(PrismesStructures, BorneFigeeDuLien) {
  ParseurEssai p({"rue", "Lilas"}, {RegleEssai(45, 68, 92, true)});
  p.Lecture("rue", 45, 0, 1);
  Mot* lilas = p.Lecture("Lilas", 68, 1, 2);
  ResultatAnalyseur* r = p.Analyse();
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  SArbre* n = r->DonneAnalyseRetenue()->arbre;
  // The test later writes to the first link of the node, so it must stop here if there is none.
  ASSERT_EQ(n->nbLiens, 1);
  std::vector<BornePrismeMsg*> liste;
  SortiePrismes sortie{*r, liste};
  Maman lien{nullptr, n, 0, 0, 0};
  lien.AjouteBornePrismeFige(lilas, nullptr);
  // With a null output the call does nothing, and the two bounds counted below come from the calls
  // that follow.
  EXPECT_TRUE(liste.empty());
  lien.AjouteBornePrismeFige(lilas, &sortie);
  // The flag is set by hand between two identical calls. The first gives the bounds of the word, 1
  // to 2, and the second those of the node.
  n->liens[0].indicateurs |= kLienFige;
  lien.AjouteBornePrismeFige(lilas, &sortie);
  ASSERT_EQ(liste.size(), 2u);
  for (const BornePrismeMsg* b : liste) EXPECT_EQ(b->DonnePrisme(), Cadre(65));
  EXPECT_EQ(liste[0]->DonnePremier(), 1);
  EXPECT_EQ(liste[0]->DonneFin(), 2);
  // The node's display bounds of kind 11, which start at the node, not at the word.
  std::uint16_t debut = 99, fin = 0;
  // The start was set to 99 beforehand, so reading 0 afterwards proves that the call wrote it.
  n->DonneBornesDetection(&debut, &fin, 11, false);
  EXPECT_EQ(debut, 0);
  EXPECT_EQ(liste[1]->DonnePremier(), debut);
  EXPECT_EQ(liste[1]->DonneFin(), fin);
}

}  // namespace
