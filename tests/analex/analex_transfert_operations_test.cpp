// Transfer of typed information to a proposal, attribute equalities and the
// orderings of the analyser's searches.
#include <gtest/gtest.h>

#include "analex/detections_lexicales.h"
#include "analex/operations_analex.h"
#include "analex/transfert_lectures.h"
#include "mots/fabrique_mots_test.h"

using essai::Lecture;

TEST(TransmetsInfoMots, ApresUnMotElide) {
  std::unique_ptr<Mot> qu(Lecture(nullptr, "qu’", 17));
  std::unique_ptr<Mot> cible(Lecture(nullptr, "il", 108));
  cible->MetsDrapeauMorpho2(true);
  cible->MetsEspaceApres(0, 2);
  TransmetsInfoMots(nullptr, qu.get(), cible.get(), 0, false, 0, nullptr);
  EXPECT_FALSE(cible->EstDrapeauMorpho2());
  EXPECT_EQ(cible->DonneDrapeauxMorpho30(), 1);
  EXPECT_EQ(cible->DonneTypeEspaceApres(), 0);
  EXPECT_TRUE(cible->EstDrapeau25());

  // Not after an elision: the second reading's blanks, and its elision flag
  // between a verb-like and another reading.
  std::unique_ptr<Mot> verbe(Lecture<Mot_Verbe>(nullptr, "aime", 151));
  verbe->MetsEspaceApres(2, 1);
  verbe->MetsDrapeauMorpho2(true);
  std::unique_ptr<Mot> nom(Lecture(nullptr, "aile", 45));
  TransmetsInfoMots(nullptr, verbe.get(), nom.get(), 0, false, 7, nullptr);
  EXPECT_EQ(nom->DonneDrapeauxMorpho30(), 2);
  EXPECT_EQ(nom->DonneTypeEspaceApres(), 1);
  EXPECT_TRUE(nom->EstDrapeauMorpho2());
  EXPECT_EQ(nom->DonneOrigine(), 7);
  std::unique_ptr<Mot> autre(Lecture(nullptr, "aile", 45));
  TransmetsInfoMots(nullptr, verbe.get(), autre.get(), kTransmetsSansDrapeauMorpho2, false, 0, nullptr);
  EXPECT_FALSE(autre->EstDrapeauMorpho2());
}

TEST(TransmetsInfoMots, CategoriesDeVerbe) {
  std::unique_ptr<Mot> second(Lecture<Mot_Verbe>(nullptr, "mange", 151));
  std::uint16_t enPlus = 99;
  std::unique_ptr<Mot> cible(Lecture<Mot_Verbe>(nullptr, "mangé", 151));
  TransmetsInfoMots(nullptr, second.get(), cible.get(), kTransmetsLecture206EnPlus, false, 0, &enPlus);
  EXPECT_EQ(enPlus, 206);
  EXPECT_EQ(cible->DonneCategorie(), 151);
  TransmetsInfoMots(nullptr, second.get(), cible.get(), kTransmetsVerbeEn206 | kTransmetsLecture206EnPlus, false, 0,
                    &enPlus);
  EXPECT_EQ(enPlus, 0);
  EXPECT_EQ(cible->DonneCategorie(), 206);
}

TEST(TransmetsInfoMots, CasseDuPremierMot) {
  // The typed reading's case is its lexeme's own: the target keeps its lexeme's.
  std::unique_ptr<Mot> premier(Lecture(nullptr, "paris", 45));
  premier->MetsEtatCasse(1);
  premier->DonneLexie()->MetsCodeCasseBas(1);
  std::unique_ptr<Mot> cible(Lecture(nullptr, "Paris", 68));
  cible->DonneLexie()->MetsCodeCasseBas(6);
  TransmetsInfoMots(premier.get(), nullptr, cible.get(), 0, true, 0, nullptr);
  EXPECT_EQ(cible->DonneEtatCasse(), 6);
  EXPECT_EQ(cible->DonneChaine().PreteUTF8(), "Paris");
  // A typed pattern of its own is passed on.
  premier->MetsEtatCasse(2);
  std::unique_ptr<Mot> cible2(Lecture(nullptr, "paris", 45));
  TransmetsInfoMots(premier.get(), nullptr, cible2.get(), 0, true, 0, nullptr);
  EXPECT_EQ(cible2->DonneEtatCasse(), 2);
  EXPECT_TRUE(cible2->EstDrapeauMorpho3());  // typed with capitals
}

TEST(TransmetsInfoMots, DetectionDeMotSepareUneFois) {
  std::unique_ptr<Mot> premier(Lecture(nullptr, "bonjour", 1));
  premier->MetsTraitLexical69(true);
  AjouteDetectionLexicale(*premier, kSoudureDisjoindre);
  std::unique_ptr<Mot> cible(Lecture(nullptr, "bon jour", 1));
  TransmetsInfoMots(premier.get(), nullptr, cible.get(), 0, true, 0, nullptr);
  TransmetsInfoMots(premier.get(), nullptr, cible.get(), 0, true, 0, nullptr);
  EXPECT_EQ(cible->Detections(0).size(), 1u);
  premier->MetsTraitLexical69(false);
  std::unique_ptr<Mot> sansTrait(Lecture(nullptr, "bon jour", 1));
  TransmetsInfoMots(premier.get(), nullptr, sansTrait.get(), 0, true, 0, nullptr);
  EXPECT_TRUE(sansTrait->Detections(0).empty());
}

TEST(OperationsAnalex, EgaliteDesValeurs) {
  using E = ValeurTrait::Entree;
  E a{E::kDeuxCodes, 0, {}, 3, 4, ValeurTrait::Entier(1)};
  E b = a;
  b.entier = 99;  // not part of a key of kind 5
  EXPECT_TRUE(EgaliteValeursAttribut(ValeurTrait::Liste({a}), ValeurTrait::Liste({b})));
  b.code2 = 5;
  EXPECT_FALSE(EgaliteValeursAttribut(ValeurTrait::Liste({a}), ValeurTrait::Liste({b})));
  EXPECT_FALSE(EgaliteValeursAttribut(ValeurTrait::Entier(1), ValeurTrait::Texte(kdt::ChaineN("1"))));
  EXPECT_TRUE(EgaliteValeursAttribut(ValeurTrait(), ValeurTrait()));

  rdico::EntreeAttribut x{337, 0, ValeurTrait::Entier(1)}, y{345, 0, ValeurTrait::Entier(1)};
  EXPECT_FALSE(DiffereAttributs({x, y}, {x, y}));
  EXPECT_TRUE(DiffereAttributs({x, y}, {y, x}));  // another order differs
  EXPECT_TRUE(DiffereAttributs({x}, {x, y}));
}

TEST(OperationsAnalex, Ordres) {
  std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>> r;
  for (const char* t : {"maisons", "masons", "maison", "raison", "baison"}) r.push_back(essai::Forme(t, 45, 1));
  TrieResultatsParDistance(r, 0, r.size(), kdt::ChaineN("maison"));
  std::vector<std::string> formes;
  for (auto& f : r) formes.push_back(f->Forme.PreteUTF8());
  EXPECT_EQ(formes, (std::vector<std::string>{"maison", "baison", "maisons", "raison", "masons"}));
  EXPECT_EQ(DistanceEdition(kdt::ChaineN("chat"), kdt::ChaineN("chats")), 1);

  auto lecture = [](std::int8_t frequence) {
    InfoFormeLexie f = essai::Forme("m", 45, 1);
    f->InfoMot->OctetSigne = frequence;
    auto* m = new Mot;
    m->Initialise(0, 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(nullptr, f, 45));
    return std::unique_ptr<Mot>(m);
  };
  auto rare = lecture(5), courant = lecture(80), moyen = lecture(40);
  std::vector<CandidatRespelling> c = {{rare.get(), 0.5}, {courant.get(), 0.5}, {moyen.get(), 0.9}};
  TrieCandidatsParScore(c, 0, c.size());
  EXPECT_EQ(c[0].lecture, moyen.get());
  EXPECT_EQ(c[1].lecture, courant.get());  // equal scores: the more usual first
  EXPECT_EQ(c[2].lecture, rare.get());

  // The order is that of the adjusted scores: a spelling distance costs.
  auto corrigee = [](const char* forme, const char* tape, std::uint8_t ecart, bool trait25) {
    InfoFormeLexie f = essai::Forme(forme, 45, 1);
    auto* m = new Mot;
    m->Initialise(0, 1, f->Forme, kdt::ChaineN(tape), ecart, essai::NouvelleLexie(nullptr, f, 45));
    m->MetsTraitLexical25(trait25);
    return std::unique_ptr<Mot>(m);
  };
  auto exacte = corrigee("aimé", "aimé", 0, false), fin = corrigee("aimé", "aime", 1, true),
       radical = corrigee("aimé", "aimè", 1, true), loin = corrigee("aimé", "amie", 3, true);
  const struct {
    const Mot* lecture;
    double brut, ajuste;
  } cas[] = {{exacte.get(), -6.0, -6.0},   // no distance, no penalty
             {fin.get(), -3.0, -5.5},      // the ending typed otherwise: 2.5
             {radical.get(), -3.0, -3.0},  // «é» typed «è» after the stem: none
             {loin.get(), -3.0, -9.0}};    // distance 3: 6
  std::vector<CandidatRespelling> d;
  for (const auto& k : cas) {
    d.push_back({const_cast<Mot*>(k.lecture), k.brut});
    EXPECT_DOUBLE_EQ(ScoreCandidatAjuste(d.back()), k.ajuste) << k.lecture->DonneChaineTexte().PreteUTF8();
  }
  TrieCandidatsParScore(d, 0, d.size());
  EXPECT_EQ(d[0].lecture, radical.get());
  EXPECT_EQ(d[1].lecture, fin.get());
  EXPECT_EQ(d[2].lecture, exacte.get());
  EXPECT_EQ(d[3].lecture, loin.get());
  // A silent final «s» left out costs nothing; another letter added, 5.
  auto sMuet = corrigee("temps", "temp", 2, false), autreLettre = corrigee("tempo", "temp", 2, false);
  EXPECT_DOUBLE_EQ(ScoreCandidatAjuste({sMuet.get(), -3.0}), -3.0);
  EXPECT_DOUBLE_EQ(ScoreCandidatAjuste({autreLettre.get(), -3.0}), -8.0);
}

// The frequent slips of French writers: a reading one of them explains costs
// nothing; the same edit on a reading it does not fit, or another edit, does.
TEST(OperationsAnalex, LapsusFrequents) {
  const struct {
    const char *forme, *tape;
    std::uint16_t categorie;
    std::uint8_t nombre, ecart;
    bool lapsus;
  } cas[] = {
      {"chevaux", "chevals", 45, 2, 1, true},
      {"travaux", "travails", 45, 2, 1, true},
      {"chevaux", "chevals", 151, 2, 1, false},  // not a noun
      {"chevaux", "chevals", 45, 1, 1, false},   // not a plural
      {"temps", "temp", 45, 1, 2, true},
      {"corps", "COrp", 45, 1, 2, true},  // case aside
      {"ou", "o", 45, 1, 1, false},       // too short
      {"hier", "hiers", 35, 0, 2, true},
      {"fier", "fiers", 51, 1, 2, false},  // an adverb only
      {"faisait", "fesait", 151, 1, 1, true},
      {"satisfaisait", "satisfesait", 151, 1, 1, true},
      {"faisait", "fesait", 45, 1, 1, false},
      {"fessait", "fesait", 151, 1, 1, false},
      {"forgeant", "forgant", 151, 1, 1, true},
      {"changeant", "changant", 51, 1, 1, true},
      {"mangeons", "mangons", 151, 2, 1, true},
      {"orangeade", "orangade", 45, 1, 1, false},  // not a verb nor an adjective
      {"hier", "hier", 35, 0, 0, false},  // no correction
  };
  for (const auto& c : cas) {
    auto* m = essai::Lecture<Mot_AvecMorpho>(nullptr, c.forme, c.categorie, {}, 0, 1, c.ecart);
    std::unique_ptr<Mot> garde(m);
    if (c.nombre) m->MetsNombre(c.nombre);
    m->MetsTexte(kdt::ChaineN(c.tape));
    EXPECT_EQ(EstLapsusFrequent(m), c.lapsus) << c.tape << " → " << c.forme;
    if (c.lapsus) {
      EXPECT_DOUBLE_EQ(ScoreCandidatAjuste({m, -3.0}), -3.0) << c.tape;
    }
  }
}
