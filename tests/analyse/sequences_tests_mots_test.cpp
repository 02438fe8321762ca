// Word tests and actions of the sequence rules on lattices laid by hand.
#include <gtest/gtest.h>

#include "analex/analex.h"
#include "analex/relais_analyseur_simple.h"
#include "analyse/sequences_actions.h"
#include "analyse/sequences_predicats.h"
#include "analyse/sequences_tests.h"
#include "constantes/table_mots_fixes.h"
#include "mots/fabrique_mots_test.h"
#include "mots/predicats_lectures_sequences.h"

namespace {

std::int32_t No(int fixe) { return DonneNoMotPourMotFixe(static_cast<NoMotFixe>(fixe)); }

Mot* Genre(Mot* m, std::uint8_t genre, std::uint8_t nombre = 1) {
  m->MetsGenre(genre);
  m->MetsNombre(nombre);
  return m;
}

TEST(ActionsSequences, IndicatifPresentSelonLePronomReflechi) {
  struct Cas {
    std::vector<const char*> mots;
    int fixe;        // the reflexive pronoun before «fier»
    bool ilPluriel;  // an «il» further left, plural
    int personnes, nombre;
  };
  const std::vector<Cas> cas = {
      {{"je", "me", "fie"}, 450, false, 1, 1},       {{"tu", "te", "fie"}, 455, false, 2, 1},
      {{"il", "se", "fie"}, 454, false, 4, 1},       {{"ils", "se", "fient"}, 454, true, 4, 2},
      {{"nous", "nous", "fions"}, 452, false, 6, 3},  // another pronoun: persons and number stay
  };
  for (const Cas& c : cas) {
    essai::Phrase p({c.mots[0], c.mots[1], c.mots[2]});
    Mot* il = p.Ajoute<Mot_AvecMorpho>(c.mots[0], 113, 0, 1, {}, No(c.fixe == 454 ? 1408 : 1409));
    il->MetsNombre(c.ilPluriel ? 2 : 1);
    p.Ajoute<Mot_AvecMorpho>(c.mots[1], 108, 1, 2, {}, No(c.fixe));
    Mot* fier = p.Ajoute<Mot_Verbe>(c.mots[2], 151, 2, 3, {}, No(1684));
    fier->MetsModes(16);
    fier->MetsTemps(0);
    fier->MetsPersonnes(6);
    fier->MetsNombre(3);
    EXPECT_TRUE(MetsIndPresSelonPronomReflechi(fier));
    EXPECT_EQ(fier->DonneModes(), 1) << c.mots[1];
    EXPECT_EQ(fier->DonneTemps(), 1) << c.mots[1];
    EXPECT_EQ(fier->DonnePersonnes(), c.personnes) << c.mots[1];
    EXPECT_EQ(fier->DonneNombre(), c.nombre) << c.mots[1];
  }
  // No personal pronoun on the left: only the mode and the tense.
  essai::Phrase seul({"fie"});
  Mot* fier = seul.Ajoute<Mot_Verbe>("fie", 151, 0, 1, {}, No(1684));
  fier->MetsPersonnes(2);
  fier->MetsNombre(2);
  MetsIndPresSelonPronomReflechi(fier);
  EXPECT_EQ(fier->DonneModes(), 1);
  EXPECT_EQ(fier->DonnePersonnes(), 2);
  EXPECT_EQ(fier->DonneNombre(), 2);
}

TEST(ActionsSequences, OrdreDesChangements) {
  std::unique_ptr<Mot> m(essai::Lecture<Mot_Verbe>(nullptr, "dire", 151));
  MetsParticipePasse208MascSg(m.get());
  EXPECT_EQ(m->DonneCategorie(), 208);
  EXPECT_EQ(m->DonneModes(), 64);
  std::unique_ptr<Mot> nom(essai::Lecture<Mot_AvecMorpho>(nullptr, "aide", 45));
  nom->MetsGenre(1);
  MetsFemSaufNom(nom.get());
  EXPECT_EQ(nom->DonneGenre(), 1);
  // Bits 30-31 become 1 only when they were 0.
  std::unique_ptr<Mot> y(essai::Lecture<Mot_AvecMorpho>(nullptr, "y", 150));
  y->MetsDrapeauMorpho2(true);
  y->MetsEspaceApres(0, 2);
  EffaceDrapeauMorpho2(y.get());
  EXPECT_FALSE(y->EstDrapeauMorpho2());
  EXPECT_EQ(y->DonneDrapeauxMorpho30(), 1);
  EXPECT_EQ(y->DonneTypeEspaceApres(), 0);
  y->MetsEspaceApres(2, 1);
  EffaceDrapeauMorpho2(y.get());
  EXPECT_EQ(y->DonneDrapeauxMorpho30(), 2);
  EXPECT_EQ(y->DonneTypeEspaceApres(), 1);
}

// «différent» between a determiner, an adjective and a noun.
TEST(TestsSequences, DifferentPourDifferend) {
  std::uint8_t certitude = 9, confiance = 9;
  {
    // 1. Not masculine: false.
    essai::Phrase p({"différente"});
    Mot* d = Genre(p.Ajoute<Mot_AvecMorpho>("différente", 51, 0, 1, {}, No(68)), 2);
    EXPECT_FALSE(TesteDifferentPourDifferend(d, &certitude, &confiance));
  }
  {
    // 7. A masculine determiner on the left, no noun after: 1/85.
    essai::Phrase p({"un", "différent"});
    Genre(p.Ajoute<Mot_AvecMorpho>("un", 53, 0, 1), 1);
    Mot* d = Genre(p.Ajoute<Mot_AvecMorpho>("différent", 51, 1, 2, {}, No(68)), 1);
    EXPECT_TRUE(TesteDifferentPourDifferend(d, &certitude, &confiance));
    EXPECT_EQ(certitude, 1);
    EXPECT_EQ(confiance, 85);
  }
  {
    // 6. No determiner: 0/75.
    essai::Phrase p({"différent"});
    Mot* d = Genre(p.Ajoute<Mot_AvecMorpho>("différent", 51, 0, 1, {}, No(68)), 1);
    EXPECT_TRUE(TesteDifferentPourDifferend(d, &certitude, &confiance));
    EXPECT_EQ(certitude, 0);
    EXPECT_EQ(confiance, 75);
  }
  {
    // 2. Before a noun that a noun with flag M4 follows, after a determiner
    // and an adjective: 1/95.
    essai::Phrase p({"le", "grand", "différent", "franco", "belge"});
    Genre(p.Ajoute<Mot_AvecMorpho>("le", 53, 0, 1), 1);
    Mot* g = Genre(p.Ajoute<Mot_AvecMorpho>("grand", 51, 1, 2), 1);
    g->MetsPourcentage(128);
    Mot* d = Genre(p.Ajoute<Mot_AvecMorpho>("différent", 51, 2, 3, {}, No(68)), 1);
    p.Ajoute<Mot_AvecMorpho>("franco", 45, 3, 4);
    p.Ajoute<Mot_AvecMorpho>("belge", 45, 4, 5)->MetsDrapeauMorpho4(true);
    EXPECT_TRUE(TesteDifferentPourDifferend(d, &certitude, &confiance));
    EXPECT_EQ(certitude, 1);
    EXPECT_EQ(confiance, 95);
  }
  {
    // 3. A probable noun after it, none of «différend»'s co-occurrents: false.
    essai::Phrase p({"un", "différent", "avis"});
    Genre(p.Ajoute<Mot_AvecMorpho>("un", 53, 0, 1), 1);
    Mot* d = Genre(p.Ajoute<Mot_AvecMorpho>("différent", 51, 1, 2, {}, No(68)), 1);
    p.Ajoute<Mot_AvecMorpho>("avis", 45, 2, 3)->MetsPourcentage(128);
    EXPECT_FALSE(TesteDifferentPourDifferend(d, &certitude, &confiance));
  }
  {
    // 4. A probable noun before it: false.
    essai::Phrase p({"avis", "différent"});
    p.Ajoute<Mot_AvecMorpho>("avis", 45, 0, 1)->MetsPourcentage(128);
    Mot* d = Genre(p.Ajoute<Mot_AvecMorpho>("différent", 51, 1, 2, {}, No(68)), 1);
    EXPECT_FALSE(TesteDifferentPourDifferend(d, &certitude, &confiance));
  }
}

TEST(TestsSequences, CertainPourCertainsEcritAvantTout) {
  essai::Phrase p({"certain"});
  Mot* c = Genre(p.Ajoute<Mot_AvecMorpho>("certains", 51, 0, 1, {}, No(46)), 1, 2);
  std::uint8_t certitude = 1, confiance = 100;
  EXPECT_FALSE(TesteCertainPourCertains(c, &certitude, &confiance));
  EXPECT_EQ(certitude, 0);
  EXPECT_EQ(confiance, 60);

  essai::Phrase q({"certain", "auteurs"});
  Mot* d = Genre(q.Ajoute<Mot_AvecMorpho>("certain", 51, 0, 1, {}, No(46)), 1, 1);
  Genre(q.Ajoute<Mot_AvecMorpho>("auteurs", 45, 1, 2, {1064}), 1, 2);
  EXPECT_TRUE(TesteCertainPourCertains(d, &certitude, &confiance));
  EXPECT_EQ(certitude, 1);
  EXPECT_EQ(confiance, 95);
}

TEST(TestsSequences, LorsPourLorsDeSeulementEcritLord) {
  for (const char* ecrit : {"lord", "Lord", "lors"}) {
    essai::Phrase p({ecrit, "la"});
    Mot* l = p.Ajoute<Mot_AvecMorpho>(ecrit, 35, 0, 1, {}, No(373));
    p.Ajoute<Mot_AvecMorpho>("la", 53, 1, 2);
    std::uint8_t c = 0, k = 0;
    EXPECT_EQ(TesteLorsPourLorsDe(l, &c, &k), std::string(ecrit) != "lors") << ecrit;
  }
}

TEST(TestsSequences, CesPourSEst) {
  // «Ces» capitalised, plural, before a subject pronoun: «S'est».
  essai::Phrase p({"Ces", "il"});
  Mot* ces = Genre(p.Ajoute<Mot_AvecMorpho>("Ces", 53, 0, 1, {}, No(487)), 3, 2);
  p.Ajoute<Mot_AvecMorpho>("il", 113, 1, 2);
  std::uint8_t c = 0, k = 0;
  EXPECT_TRUE(TesteCePourSeEtre(ces, &c, &k));
  essai::Phrase q({"Ces", "enfants"});
  Mot* ces2 = Genre(q.Ajoute<Mot_AvecMorpho>("Ces", 53, 0, 1, {}, No(487)), 3, 2);
  q.Ajoute<Mot_AvecMorpho>("enfants", 45, 1, 2);
  EXPECT_FALSE(TesteCePourSeEtre(ces2, &c, &k));
}

TEST(TestsSequences, CesOuSesPourSEstApresUnSujetSingulier) {
  // «il ses trompé»: a singular third person subject before, a participle after.
  struct Cas {
    std::uint8_t nombreSujet;
    std::int32_t categorieSuivant;
    bool attendu;
  };
  for (const Cas& cas : {Cas{1, 205, true}, Cas{2, 205, false}, Cas{1, 45, false}}) {
    essai::Phrase p({"il", "ses", "trompé"});
    Mot* il = Genre(p.Ajoute<Mot_AvecMorpho>("il", 113, 0, 1, {}, No(1408)), 1, cas.nombreSujet);
    il->MetsPersonnes(4);
    Mot* ses = Genre(p.Ajoute<Mot_AvecMorpho>("ses", 53, 1, 2, {}, No(501)), 3, 2);
    p.Ajoute<Mot_AvecMorpho>("trompé", cas.categorieSuivant, 2, 3);
    std::uint8_t c = 0, k = 0;
    EXPECT_EQ(TesteSonPourSeEtre(ses, &c, &k), cas.attendu) << int(cas.nombreSujet) << " " << cas.categorieSuivant;
  }
}

// The language model is asked about «Ou» at the start of a sentence and «ou»
// elsewhere: a model that prefers «Où» to «ou» but «Ou» to «Où» lets the test
// go on only with the capitalised text.
TEST(TestsSequences, OuPourOuConjonctionCompareLaCapitale) {
  RelaisAnalyseurSimple relais;
  relais.MetsModele([](const std::vector<kdt::ChaineN>& mots) {
    for (const kdt::ChaineN& m : mots) {
      if (m == kdt::ChaineN("Ou")) return 2.0;
      if (m == kdt::ChaineN("Où")) return 1.0;
    }
    return 0.0;
  });
  essai::Phrase p({"Où", "il", "vient", "ou", "il", "reste"});
  p.analex.MetsAnalyseur(&relais);
  Mot* ou = p.Ajoute<Mot_AvecMorpho>("Où", 143, 0, 1, {}, No(391));
  p.Ajoute<Mot_AvecMorpho>("il", 113, 1, 2);
  p.Ajoute<Mot_Verbe>("vient", 151, 2, 3);
  p.Ajoute<Mot_AvecMorpho>("ou", 164, 3, 4)->MetsOrigine(0);
  p.Ajoute<Mot_AvecMorpho>("il", 113, 4, 5);
  p.Ajoute<Mot_Verbe>("reste", 151, 5, 6);
  std::uint8_t certitude = 0, confiance = 0;
  // «Ou» scores above the written «Où»: the test goes on to the coordinated
  // subjects and answers 1/75.
  EXPECT_TRUE(TesteOuPourOuConjonction(nullptr, ou, &certitude, &confiance));
  EXPECT_EQ(certitude, 1);
  EXPECT_EQ(confiance, 75);
  EXPECT_GT(relais.NbScores(), 0);
  // A model that prefers the written form refuses at once.
  relais.MetsModele([](const std::vector<kdt::ChaineN>& mots) {
    for (const kdt::ChaineN& m : mots)
      if (m == kdt::ChaineN("Où")) return 1.0;
    return 0.0;
  });
  certitude = confiance = 0;
  EXPECT_FALSE(TesteOuPourOuConjonction(nullptr, ou, &certitude, &confiance));
  EXPECT_EQ(confiance, 0);
}

// «ai» for «est»: sure when no «je» stands in the segment, else uncertain;
// another person of «avoir» is not the trigger.
TEST(TestsSequences, AiPourEstSelonLePronomJe) {
  struct Cas {
    std::vector<const char*> mots;
    int ai;         // position of «ai»
    int personnes;  // of that reading
    bool accepte;
    int certitude, confiance;
  };
  const std::vector<Cas> cas = {
      {{"elle", "ai", "ravie"}, 1, 1, true, 1, 80},
      {{"je", "crois", "qu'elle", "ai", "raison"}, 3, 1, true, 0, 30},
      {{"elle", "ai", "dit", "que", "je", "viens"}, 1, 1, true, 0, 30},
      {{"Ai", "raison"}, 0, 1, true, 0, 30},
      {{"elle", "a", "raison"}, 1, 4, false, 0, 0},
  };
  for (const Cas& c : cas) {
    essai::Phrase phrase(c.mots);
    Mot* ai = nullptr;
    for (int i = 0; i < static_cast<int>(c.mots.size()); ++i) {
      const std::string_view t = c.mots[i];
      if (i == c.ai) {
        auto* v = phrase.Ajoute<Mot_Verbe>(c.mots[i], 151, i, i + 1, {}, No(1569));
        v->MetsModes(1);
        v->MetsTemps(1);
        v->MetsPersonnes(c.personnes);
        v->MetsNombre(1);
        ai = v;
      } else if (t == "je" || t == "elle") {
        auto* m = phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 113, i, i + 1, {}, No(t == "je" ? 1409 : 1410));
        m->MetsPersonnes(t == "je" ? 1 : 4);
        m->MetsNombre(1);
      } else {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 45, i, i + 1);
      }
    }
    std::uint8_t certitude = 0, confiance = 0;
    EXPECT_EQ(TesteAiPourEst(ai, &certitude, &confiance), c.accepte) << c.mots[0] << " " << c.mots[1];
    EXPECT_EQ(certitude, c.certitude) << c.mots[0] << " " << c.mots[1];
    EXPECT_EQ(confiance, c.confiance) << c.mots[0] << " " << c.mots[1];
  }
}

// «est» for «ai»: right after «je» or its complement pronouns, or after
// «c'est moi qui»; never after another subject, nor for a first person reading.
TEST(TestsSequences, EsPourAieApresJeOuMoiQui) {
  struct Cas {
    std::vector<const char*> mots;  // the last word is «est»
    int personnes;                  // of that reading
    bool accepte;
  };
  const std::vector<Cas> cas = {
      {{"je", "leur", "est"}, 4, true},          {{"je", "ne", "l'", "est"}, 4, true},
      {{"c'", "est", "moi", "qui", "est"}, 4, true}, {{"c'", "est", "pas", "moi", "qui", "ne", "est"}, 4, true},
      {{"il", "leur", "est"}, 4, false},         {{"moi", "qui", "est"}, 4, false},
      {{"je", "est"}, 1, false},
  };
  for (const Cas& c : cas) {
    essai::Phrase phrase(c.mots);
    Mot* est = nullptr;
    const int n = static_cast<int>(c.mots.size());
    for (int i = 0; i < n; ++i) {
      const std::string_view t = c.mots[i];
      if (t == "est") {
        auto* v = phrase.Ajoute<Mot_Verbe>(c.mots[i], 151, i, i + 1, {}, No(1671));
        v->MetsModes(1);
        v->MetsTemps(1);
        v->MetsPersonnes(i == n - 1 ? c.personnes : 4);
        v->MetsNombre(1);
        if (i == n - 1) est = v;
      } else if (t == "je" || t == "il") {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 113, i, i + 1, {}, No(t == "je" ? 1409 : 1408));
      } else if (t == "leur") {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 149, i, i + 1);
      } else if (t == "l'") {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 148, i, i + 1);
      } else if (t == "ne") {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 20, i, i + 1, {}, No(385));
      } else if (t == "moi") {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 113, i, i + 1, {}, No(1395));
      } else if (t == "qui") {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 128, i, i + 1, {}, No(1488));
      } else if (t == "pas") {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 21, i, i + 1, {}, No(271));
      } else {
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 122, i, i + 1, {}, No(1393));
      }
    }
    std::uint8_t certitude = 1, confiance = 0;
    EXPECT_EQ(TesteEsPourAie(est, &certitude, &confiance), c.accepte) << c.mots[0] << " " << c.mots[1];
    EXPECT_EQ(confiance, c.accepte ? 95 : 0) << c.mots[0] << " " << c.mots[1];
  }
}

// «se» for «ce»: refused for a one-letter form, for «s’il», and before a
// pronominal verb (trait 2671) or an auxiliary followed by one.
TEST(TestsSequences, SePourCeCeSaufDevantVerbePronominal) {
  struct Cas {
    std::vector<const char*> mots;  // the first word is «se»
    bool elide, pronominal;         // «s’» (flag M2); the verb after has trait 2671
    bool accepte;
  };
  const std::vector<Cas> cas = {
      {{"s'", "est", "vrai"}, true, false, true},       {{"se", "lave"}, false, false, true},
      {{"s", "est"}, false, false, false},               {{"s'", "il"}, true, false, false},
      {{"se", "souvient"}, false, true, false},          {{"s'", "est", "souvenu"}, true, true, false},
      // Before an infinitive, unless «faire» («pour ce faire»).
      {{"se", "transformer"}, false, false, false},      {{"se", "faire"}, false, false, true},
  };
  for (const Cas& c : cas) {
    essai::Phrase phrase(c.mots);
    Mot* se = phrase.Ajoute<Mot_AvecMorpho>(c.mots[0], 108, 0, 1, {}, No(454));
    se->MetsDrapeauMorpho2(c.elide);
    for (int i = 1; i < static_cast<int>(c.mots.size()); ++i) {
      const std::string_view t = c.mots[i];
      if (t == "il")
        phrase.Ajoute<Mot_AvecMorpho>(c.mots[i], 113, i, i + 1, {}, No(1408));
      else if (t == "est" && i + 1 < static_cast<int>(c.mots.size()))
        phrase.Ajoute<Mot_Verbe>(c.mots[i], 206, i, i + 1, {}, No(1671));
      else if (t == "transformer" || t == "faire")
        phrase.Ajoute<Mot_Verbe>(c.mots[i], 151, i, i + 1, {}, t == "faire" ? No(1679) : 0)->MetsModes(16);
      else if (c.pronominal)
        phrase.Ajoute<Mot_Verbe>(c.mots[i], 151, i, i + 1, {2671});
      else
        phrase.Ajoute<Mot_Verbe>(c.mots[i], 151, i, i + 1);
    }
    std::uint8_t certitude = 1, confiance = 50;
    EXPECT_EQ(TesteSePourCeCe(se, &certitude, &confiance), c.accepte) << c.mots[0] << " " << c.mots[1];
  }
}

// «du» split into «de» (flag M0) and «le»: a participle «dû» is proposed
// before an infinitive or «à», never after «il y a» nor before a noun.
TEST(TestsSequences, DuPourDuParticipe) {
  struct Cas {
    std::vector<const char*> mots;  // «de» and «le» stand for the typed «du»
    bool declencheur;               // TesteDePourDevoirDuSur on «de»
    bool incertain, sur;            // EstLeSingulierApresDuIncertain, EstLeSingulierApresDuSur on «le»
  };
  const std::vector<Cas> cas = {
      {{"il", "a", "de", "le", "revenir"}, true, true, false},
      {{"il", "a", "de", "le", "pain"}, true, false, false},
      {{"il", "y", "a", "de", "le", "pain"}, false, false, false},
      {{"il", "est", "de", "le", "à", "pluie"}, true, false, true},
  };
  for (const Cas& c : cas) {
    essai::Phrase p(c.mots);
    Mot* de = nullptr;
    Mot* le = nullptr;
    for (int i = 0; i < static_cast<int>(c.mots.size()); ++i) {
      const std::string_view t = c.mots[i];
      if (t == "il") {
        Genre(p.Ajoute<Mot_AvecMorpho>("il", 113, i, i + 1, {}, No(1408)), 1, 1);
      } else if (t == "y") {
        p.Ajoute<Mot_AvecMorpho>("y", 150, i, i + 1, {}, No(459));
      } else if (t == "a" || t == "est") {
        auto* v = p.Ajoute<Mot_Verbe>(c.mots[i], 151, i, i + 1, {}, No(t == "a" ? 1569 : 1671));
        v->MetsModes(1);
        v->MetsTemps(1);
        v->MetsPersonnes(4);
        v->MetsNombre(1);
      } else if (t == "de") {
        de = p.Ajoute<Mot_AvecMorpho>("de", 6, i, i + 1, {}, No(645));
        de->MetsDrapeauMorpho0(true);
      } else if (t == "le") {
        le = Genre(p.Ajoute<Mot_AvecMorpho>("le", 53, i, i + 1, {}, No(626)), 1, 1);
      } else if (t == "revenir") {
        p.Ajoute<Mot_Verbe>("revenir", 151, i, i + 1)->MetsModes(16);
      } else if (t == "à") {
        p.Ajoute<Mot_AvecMorpho>("à", 5, i, i + 1, {}, No(642));
      } else {
        Genre(p.Ajoute<Mot_AvecMorpho>(c.mots[i], 45, i, i + 1), t == "pain" ? 1 : 2, 1);
      }
    }
    std::uint8_t certitude = 0, confiance = 0;
    const std::string quoi = std::string(c.mots[1]) + " " + c.mots[c.mots.size() - 1];
    EXPECT_EQ(TesteDePourDevoirDuSur(nullptr, de, &certitude, &confiance), c.declencheur) << quoi;
    EXPECT_EQ(EstLeSingulierApresDuIncertain(nullptr, le, &certitude, &confiance), c.incertain) << quoi;
    if (c.incertain) {
      EXPECT_EQ(certitude, 0) << quoi;
      EXPECT_EQ(confiance, 50) << quoi;
    }
    EXPECT_EQ(EstLeSingulierApresDuSur(nullptr, le, &certitude, &confiance), c.sur) << quoi;
  }
}

// «près» before «à» or «pour»: the adverb is set aside (state 3) unless a
// noun stands before it; the mark stays whatever the row does next.
TEST(TestsSequences, PresPourPretMarqueLAdverbe) {
  struct Cas {
    std::vector<const char*> mots;  // «près» is the word after the optional noun
    bool resultat;
    int certitude, confiance, etat;
  };
  for (const Cas& c : std::vector<Cas>{
           {{"près", "à"}, true, 1, 85, 3},
           {{"près", "pour"}, true, 1, 100, 3},
           {{"maison", "près", "à"}, true, 1, 85, 0},
           {{"près", "de"}, false, 9, 9, 0},
           {{"près"}, true, 0, 75, 0},
       }) {
    essai::Phrase p(c.mots);
    Mot* pres = nullptr;
    for (int i = 0; i < static_cast<int>(c.mots.size()); ++i) {
      const std::string t = c.mots[i];
      if (t == "près")
        pres = p.Ajoute<Mot_AvecMorpho>("près", 35, i, i + 1, {}, No(407));
      else if (t == "à")
        p.Ajoute<Mot_AvecMorpho>("à", 5, i, i + 1, {}, No(642));
      else if (t == "pour")
        p.Ajoute<Mot_AvecMorpho>("pour", 4, i, i + 1, {}, No(1466));
      else if (t == "de")
        p.Ajoute<Mot_AvecMorpho>("de", 6, i, i + 1, {}, No(645));
      else
        p.Ajoute<Mot_AvecMorpho>(c.mots[i], 45, i, i + 1);
    }
    std::uint8_t certitude = 9, confiance = 9;
    const std::string quoi = std::string(c.mots[0]) + " " + c.mots.back();
    EXPECT_EQ(TestePresPourPret(pres, &certitude, &confiance), c.resultat) << quoi;
    EXPECT_EQ(certitude, c.certitude) << quoi;
    EXPECT_EQ(confiance, c.confiance) << quoi;
    EXPECT_EQ(pres->DonneEtat(), c.etat) << quoi;
  }
}

// «étant» after a complement pronoun: the subject pronoun further left, and
// where it stands, set the certainty and confidence of «étendant».
TEST(TestsSequences, EtrePourEtendreSelonLeSujet) {
  struct Cas {
    std::vector<const char*> mots;  // the last one is «étant»
    bool resultat;
    int certitude, confiance;
  };
  for (const Cas& c : std::vector<Cas>{
           {{"se", "étant"}, true, 0, 70},
           {{"en", "étant"}, true, 0, 50},
           {{"il", "se", "étant"}, true, 1, 100},
           {{"alors", "il", "se", "étant"}, true, 0, 85},
           {{"en", "se", "étant"}, false, 9, 9},
           {{"étant"}, false, 9, 9},
       }) {
    essai::Phrase p(c.mots);
    const int n = static_cast<int>(c.mots.size());
    for (int i = 0; i + 1 < n; ++i) {
      const std::string t = c.mots[i];
      if (t == "se")
        p.Ajoute<Mot_AvecMorpho>("se", 108, i, i + 1, {}, No(454));
      else if (t == "en")
        p.Ajoute<Mot_AvecMorpho>("en", 146, i, i + 1, {}, No(447));
      else if (t == "il")
        p.Ajoute<Mot_AvecMorpho>("il", 113, i, i + 1, {}, No(1408));
      else
        p.Ajoute<Mot_AvecMorpho>(c.mots[i], 35, i, i + 1);
    }
    Mot* etant = p.Ajoute<Mot_Verbe>("étant", 151, n - 1, n, {}, No(1671));
    etant->MetsModes(32);
    std::uint8_t certitude = 9, confiance = 9;
    const std::string quoi = std::to_string(n) + " " + c.mots[0];
    EXPECT_EQ(TesteEtrePourEtendre(etant, &certitude, &confiance), c.resultat) << quoi;
    EXPECT_EQ(certitude, c.certitude) << quoi;
    EXPECT_EQ(confiance, c.confiance) << quoi;
  }
}

// «tu» is seen on the word and on the four words to its left, not further.
// «faire» read as the noun «fait» asks that of the word before it, so «tu»
// blocks it up to five words to the left.
TEST(TestsSequences, PronomProcheSurQuatreMotsAGauche) {
  for (int entre = 0; entre <= 4; ++entre) {
    std::vector<const char*> mots = {"tu"};
    for (int i = 0; i < entre; ++i) mots.push_back("x");
    mots.push_back("le");
    mots.push_back("fais");
    essai::Phrase p(mots);
    Mot* tu = p.Ajoute<Mot_AvecMorpho>("tu", 113, 0, 1, {}, No(1414));
    tu->MetsPersonnes(2);
    tu->MetsNombre(1);
    for (int i = 1; i <= entre; ++i) p.Ajoute<Mot_AvecMorpho>("x", 45, i, i + 1);
    Genre(p.Ajoute<Mot_AvecMorpho>("le", 53, entre + 1, entre + 2), 1);
    Mot* fais = p.Ajoute<Mot_Verbe>("fais", 151, entre + 2, entre + 3, {}, No(1679));
    fais->MetsModes(1);
    fais->MetsTemps(1);
    fais->MetsPersonnes(3);
    fais->MetsNombre(1);
    // «tu» is the (entre + 2)th word on the left of «fais».
    EXPECT_EQ(EstPronom1Ou2SgProche(fais), entre + 2 <= 4) << entre;
    std::uint8_t certitude = 0, confiance = 0;
    EXPECT_EQ(TesteFairePourFait(fais, &certitude, &confiance), entre + 2 > 5) << entre;
  }
}

}  // namespace

// A token typed for two words («plutôt» for «plus tôt») proposes the pair only
// when its reading spans the extra position the tokeniser leaves after it.
TEST(TestsSequences, DeuxMotsSurUnJetonAttendentLaPositionSuivante) {
  struct Cas {
    int fin;
    bool trait;  // the reading is joined by a hyphen to the word before it
    bool attendu;
  };
  for (const Cas& c : {Cas{2, false, false}, Cas{3, false, true}, Cas{3, true, false}}) {
    essai::Phrase p({"le", "plutôt", ""});
    Genre(p.Ajoute<Mot_AvecMorpho>("le", 53, 0, 1, {1066}), 1);
    Mot* plutot = p.Ajoute<Mot_AvecMorpho>("plutôt", 35, 1, c.fin, {}, No(405));
    plutot->MetsDrapeauMorpho4(c.trait);
    std::uint8_t certitude = 0, confiance = 0;
    EXPECT_EQ(TestePlutotPourPlusTot(plutot, &certitude, &confiance), c.attendu) << c.fin << c.trait;
  }
}

TEST(TestsSequences, MajusculeRequiseParLeMotSeulement) {
  struct Cas {
    const char* texte;
    std::uint16_t categorie;
    std::uint16_t trait;
    bool sigles, attendu;
  };
  const Cas cas[] = {
      {"Martin", 68, 0, false, true},  {"maison", 45, 0, false, false}, {"soi", 109, 1318, false, true},
      {"Paris", 45, 0, false, true},   {"NASA", 45, 0, false, false},   {"NASA", 45, 0, true, true},
  };
  for (const Cas& c : cas) {
    essai::Phrase p({"le", c.texte});
    Mot* m = c.trait ? p.Ajoute<Mot_AvecMorpho>(c.texte, c.categorie, 1, 2, {c.trait})
                     : p.Ajoute<Mot_AvecMorpho>(c.texte, c.categorie, 1, 2);
    EXPECT_EQ(m->DoitCommencerParMajuscule(false, c.sigles), c.attendu) << c.texte << c.sigles;
  }
}

TEST(TestsSequences, InvariableEnGenre) {
  essai::Phrase p({"l'", "malade"});
  Mot* l = p.Ajoute<Mot_AvecMorpho>("l'", 53, 0, 1, {}, No(626));
  Mot* malade = p.Ajoute<Mot_AvecMorpho>("malade", 51, 1, 2);
  Mot* simple = p.Ajoute<Mot>("malade", 35, 1, 2);
  EXPECT_FALSE(l->EstInvariableEnGenre());
  EXPECT_TRUE(malade->EstInvariableEnGenre());
  EXPECT_FALSE(simple->EstInvariableEnGenre());
}

// «est» with no verbal complement is not trusted unless the sentence ends
// there or a clitic «le» stands before it; an adjective after it is its
// complement.
TEST(TestsSequences, VerbeDouteuxOuSansSuite) {
  struct Cas {
    std::vector<const char*> mots;
    std::uint16_t categorieSuite;  // 0: «est» ends the sentence
    bool clitiqueLe, attendu;
  };
  const std::vector<Cas> cas = {
      {{"le", "est", "ici", "."}, 35, false, true},
      {{"le", "est", "ici", "."}, 35, true, false},
      {{"le", "est", "beau", "."}, 51, false, false},
      {{"le", "est"}, 0, false, false},
  };
  for (const Cas& c : cas) {
    essai::Phrase p(c.mots);
    Mot* le = p.Ajoute<Mot_AvecMorpho>("le", 148, 0, 1);
    Mot* est = p.Ajoute<Mot_Verbe>("est", 151, 1, 2, {}, No(1671));
    est->MetsModes(1);
    est->MetsPersonnes(4);
    est->MetsPourcentage(128);
    if (c.categorieSuite) {
      p.Ajoute<Mot_AvecMorpho>(c.mots[2], c.categorieSuite, 2, 3)->MetsPourcentage(128);
      p.Ajoute<Mot>(".", 180, 3, 4);
    }
    EXPECT_EQ(EstVerbeDouteuxOuSansSuite(nullptr, est, c.clitiqueLe ? le : nullptr), c.attendu)
        << c.mots[2 % c.mots.size()] << c.clitiqueLe;
  }
}

// With its option, the search answers as soon as a third-person verb is
// reached over «ne» and a clitic; without a verb within reach, false.
TEST(TestsSequences, VerbeCompletApresNeOuClitiques) {
  for (bool avecVerbe : {true, false}) {
    essai::Phrase p({"ne", "le", avecVerbe ? "voit" : "jamais"});
    Mot* ne = p.Ajoute<Mot_AvecMorpho>("ne", 20, 0, 1, {}, No(385));
    p.Ajoute<Mot_AvecMorpho>("le", 148, 1, 2);
    if (avecVerbe) {
      Mot* voit = p.Ajoute<Mot_Verbe>("voit", 151, 2, 3);
      voit->MetsModes(1);
      voit->MetsPersonnes(4);
    } else {
      p.Ajoute<Mot_AvecMorpho>("jamais", 21, 2, 3);
    }
    EXPECT_EQ(EstVerbeCompletApresNeOuClitiques(nullptr, ne, true), avecVerbe);
  }
}
