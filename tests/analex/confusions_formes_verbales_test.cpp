// Verb-form confusions on the built dictionary: auxiliary readings, and the
// reading a confused conjugation stood for with its detection, secondary
// code and percentage.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/graphies_flexion.h"
#include "mots/conjugaisons_retenues.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/emplacement_fichiers.h"

namespace {

// The verb's forms come from the inflections file of the data folder, as
// the corrector sets it up.
class ConfusionsFormesVerbales : public AnalexDicoReel {
 protected:
  void SetUp() override {
    AnalexDicoReel::SetUp();
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(kDonneesConstruites));
    rdico::InstalleSourceGraphiesFlexion(&SourceGraphiesFlexionFR());
  }
  void TearDown() override {
    rdico::InstalleSourceGraphiesFlexion(nullptr);
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin());
  }
  // The first reading at p of that category (and, when given, modes and
  // detection), or null.
  static Mot* Trouve(const AnalyseTest& a, int p, int categorie, int modes = -1, const char* detection = nullptr) {
    for (Mot* m : a.analex.LecturesParDebut(p))
      if (m->DonneCategorie() == categorie && (modes < 0 || m->DonneModes() == modes) &&
          (!detection || ADetectionLexicale(*m, detection)))
        return m;
    return nullptr;
  }
};

TEST_F(ConfusionsFormesVerbales, AuxiliairesDAvoirEtDEtre) {
  struct Cas {
    const char* phrase;
    int position, categorie;
  };
  for (const Cas& c : {Cas{"Il a mangé une pomme.", 1, 206}, Cas{"La méthode est appelée par le serveur.", 2, 206},
                       Cas{"Nous avons configuré le serveur.", 1, 206}, Cas{"Il aurait été prévenu.", 2, 207}}) {
    AnalyseTest a(contexte_, c.phrase);
    a.Analyse();
    Mot* aux = Trouve(a, c.position, c.categorie);
    ASSERT_NE(aux, nullptr) << c.phrase;
    EXPECT_TRUE(aux->EstMotFixe(MotFixeAvoir) || aux->EstMotFixe(MotFixeEtreV)) << c.phrase;
    // One auxiliary reading per verb reading, even when the pass runs again.
    int n = 0;
    for (Mot* m : a.analex.LecturesParDebut(c.position)) n += m->DonneCategorie() == c.categorie;
    a.analex.VerifieConfusionsFormesVerbales(nullptr);
    int apres = 0;
    for (Mot* m : a.analex.LecturesParDebut(c.position)) apres += m->DonneCategorie() == c.categorie;
    EXPECT_EQ(n, apres) << c.phrase;
  }
}

TEST_F(ConfusionsFormesVerbales, InfinitifPourParticipeOuDeuxiemePluriel) {
  AnalyseTest a(contexte_, "Il a manger une pomme.");
  a.Analyse();
  Mot* infinitif = Trouve(a, 2, 151, 16);
  ASSERT_NE(infinitif, nullptr);
  Mot* participe = Trouve(a, 2, 205, 64, "Conjug_PP_PasInfEr");
  ASSERT_NE(participe, nullptr);
  EXPECT_EQ(participe->DonnePrecisionOrigine(), 3u);
  EXPECT_EQ(participe->DonneOrigine(), 1);
  // Weighted at 85 % of the infinitive; a later pass may raise it after «avoir».
  EXPECT_GE(participe->DonnePourcentage(), infinitif->DonnePourcentageSauve() * 85 / 100);
  Mot* ez = Trouve(a, 2, 151, 9, "Conjug_2ePP_Ez_PasEr");
  ASSERT_NE(ez, nullptr);
  EXPECT_EQ(ez->DonnePrecisionOrigine(), 6u);
  EXPECT_EQ(ez->DonnePersonnes(), 2);
  EXPECT_EQ(ez->DonneNombre(), 2);
  EXPECT_TRUE(ez->EstDrapeau25());
}

TEST_F(ConfusionsFormesVerbales, ParticipePourInfinitif) {
  // After «aller» the infinitive is weighted at 100 % (85 % when «vais» has
  // a compatible neighbour reading); elsewhere at 75 %.
  AnalyseTest a(contexte_, "Je vais mangé une pomme.");
  a.Analyse();
  Mot* participe = Trouve(a, 2, 205);
  ASSERT_NE(participe, nullptr);
  Mot* infinitif = Trouve(a, 2, 151, 16, "Conjug_Infinitif_PasPP_1erGroupe");
  ASSERT_NE(infinitif, nullptr);
  EXPECT_EQ(infinitif->DonnePrecisionOrigine(), 1u);
  const int base = participe->DonnePourcentageSauve();
  EXPECT_TRUE(infinitif->DonnePourcentage() == base || infinitif->DonnePourcentage() == base * 85 / 100)
      << int(infinitif->DonnePourcentage());
  AnalyseTest b(contexte_, "Le chat mangé une pomme.");
  b.Analyse();
  Mot* autre = Trouve(b, 2, 151, 16, "Conjug_Infinitif_PasPP_1erGroupe");
  ASSERT_NE(autre, nullptr);
  EXPECT_LT(autre->DonnePourcentage(), infinitif->DonnePourcentage());
}

// After «il faut» and a clitic that is also an article, the participle's
// noun reading gives way to the infinitive; elsewhere it keeps its weight.
TEST_F(ConfusionsFormesVerbales, NomDuParticipeApresIlFaut) {
  const auto poidsDuNom = [this](const char* phrase, int position) {
    AnalyseTest a(contexte_, phrase);
    a.Analyse();
    Mot* nom = Trouve(a, position, 45);
    EXPECT_NE(Trouve(a, position, 151, 16, "Conjug_Infinitif_PasPP_1erGroupe"), nullptr) << phrase;
    return nom ? int(nom->DonnePourcentage()) : -1;
  };
  const int apresIlFaut = poidsDuNom("Il faut les invités.", 3);
  const int ailleurs = poidsDuNom("Je vais les invités.", 3);
  ASSERT_GT(apresIlFaut, 0);
  EXPECT_LT(apresIlFaut, ailleurs);
}

TEST_F(ConfusionsFormesVerbales, AiPourAit) {
  AnalyseTest a(contexte_, "Il faut qu'il ai raison.");
  a.Analyse();
  Mot* ait = nullptr;
  for (int p = 0; p < a.phrase->NbJetons() && !ait; ++p) ait = Trouve(a, p, 151, 2, "Conjug_Avoir_Ai_Ait");
  ASSERT_NE(ait, nullptr);
  EXPECT_EQ(ait->DonnePrecisionOrigine(), 26u);
  EXPECT_EQ(ait->DonnePersonnes(), 4);
  EXPECT_TRUE(ait->ATraitSyntaxique(48));
  EXPECT_NE(Trouve(a, ait->DonneDebut(), 206, 2), nullptr);  // its auxiliary twin
}

TEST_F(ConfusionsFormesVerbales, FormesDiverses) {
  struct Cas {
    const char* phrase;
    int position, categorie, modes;
    const char* detection;
    unsigned code;
  };
  for (const Cas& c : {Cas{"Ils mettre la table.", 1, 151, 3, "Conjug_3ePP_PasInfEnMettre", 12},
                       Cas{"Il faut qu'il mette la table.", 4, 151, 16, "Conjug_Infinitif_PasSubjEnMette", 1},
                       Cas{"Il a fini son travail.", 2, 151, 1, "Conjug_Imperatif_PasPP_2eGroupe", 9},
                       Cas{"Vous allez bien.", 1, 151, 16, "Conjug_Infinitif_PasEz", 1}}) {
    AnalyseTest a(contexte_, c.phrase);
    a.Analyse();
    Mot* m = Trouve(a, c.position, c.categorie, c.modes, c.detection);
    ASSERT_NE(m, nullptr) << c.phrase;
    EXPECT_EQ(m->DonnePrecisionOrigine(), c.code) << c.phrase;
  }
  // «croyions» (imperfect) gets the imperative spelled by conjugation.
  AnalyseTest a(contexte_, "Nous croyions le savoir.");
  a.Analyse();
  Mot* imperatif = Trouve(a, 1, 151, 8, "Conjug_Imperatif_YonsPasYions");
  ASSERT_NE(imperatif, nullptr);
  EXPECT_EQ(imperatif->DonneChaine().PreteUTF8(), "croyons");
  EXPECT_EQ(imperatif->DonnePrecisionOrigine(), 15u);
}

// The proposed reading is spelled for its new features, in the case of the
// text as typed; the typed reading keeps its spelling.
TEST_F(ConfusionsFormesVerbales, FormeDeLaLectureProposee) {
  struct Cas {
    const char* phrase;
    int position, categorie, modes;
    const char* detection;
    const char* forme;
  };
  for (const Cas& c : {Cas{"Il a finit.", 2, 205, 64, "Conjug_PP_PasVConjug_2eOu3eGroupe", "fini"},
                       Cas{"Il a manger une pomme.", 2, 205, 64, "Conjug_PP_PasInfEr", "mangé"},
                       Cas{"Il a manger une pomme.", 2, 151, 9, "Conjug_2ePP_Ez_PasEr", "mangez"},
                       Cas{"Je vais mangé une pomme.", 2, 151, 16, "Conjug_Infinitif_PasPP_1erGroupe", "manger"},
                       Cas{"Vous allez bien.", 1, 151, 16, "Conjug_Infinitif_PasEz", "aller"},
                       Cas{"IL A FINIT.", 2, 205, 64, "Conjug_PP_PasVConjug_2eOu3eGroupe", "FINI"},
                       // A verb in -ir written in -it gets its infinitive besides its participle.
                       Cas{"Avant de le vernit.", 3, 151, 16, "Conjug_Infinitif_PasPasseSimpleIrent", "vernir"},
                       Cas{"Avant de le vernit.", 3, 205, 64, "Conjug_PP_PasVConjug_2eOu3eGroupe", "verni"},
                       // A simple past in -irent right after a finite verb.
                       Cas{"Ils pensent partirent demain.", 2, 151, 16, "Conjug_Infinitif_PasPasseSimpleIrent",
                           "partir"}}) {
    AnalyseTest a(contexte_, c.phrase);
    a.Analyse();
    Mot* m = Trouve(a, c.position, c.categorie, c.modes, c.detection);
    ASSERT_NE(m, nullptr) << c.phrase;
    EXPECT_EQ(m->DonneChaine().PreteUTF8(), c.forme) << c.phrase;
    for (Mot* r : a.analex.LecturesParDebut(c.position)) {
      kdt::ChaineN forme = r->DonneChaine(), tape = r->DonneChaineTexte();
      EXPECT_TRUE(r->DonneOrigine() == 1 || forme.Minusculise() == tape.Minusculise()) << c.phrase;
    }
  }
}

// A noun (or a lone adjective) after a subject pronoun (and its clitics),
// «se», or a noun subject that opens the sentence gets the verb it sounds
// like, in the subject's person and number, and after a verb taking a bare
// infinitive the infinitive; a noun after a determiner keeps to itself.
TEST_F(ConfusionsFormesVerbales, NomPourVerbeApresSujet) {
  struct Cas {
    const char* phrase;
    int position;
    const char* forme;  // null: no verb proposed
  };
  for (const Cas& c :
       {Cas{"Il appel sa mère.", 1, "appelle"}, Cas{"Je vous envois le document.", 2, "envoie"},
        Cas{"Je te conseil de partir.", 2, "conseille"}, Cas{"J'envoi le dossier.", 1, "envoie"},
        Cas{"Son appel m'a surpris.", 1, nullptr}, Cas{"Je vous envoie un envoi.", 4, nullptr},
        Cas{"C'est un bon conseil.", 4, nullptr},
        // A noun subject opening the sentence or following a comma.
        Cas{"Marie appel sa mère.", 3, "appelle"}, Cas{"Les enfants appel leur mère.", 2, "appellent"},
        Cas{"Hier, Paul appel le médecin.", 3, "appelle"}, Cas{"Il a vu le service conseil.", 5, nullptr},
        // After a determiner of quantity and «de».
        Cas{"Beaucoup de gens appel leur mère.", 3, "appellent"},
        // An adjective, the word's only reading, after a subject pronoun or a
        // noun subject it cannot agree with; one that agrees is an epithet.
        Cas{"Il continu à pleuvoir.", 1, "continue"}, Cas{"Les gens continu à venir.", 2, "continuent"},
        Cas{"Peu de gens continu à fumer.", 3, "continuent"}, Cas{"Le courant continu passe mal.", 2, nullptr},
        Cas{"Les gens heureux viennent.", 2, nullptr},
        // «par» reads as a preposition too.
        Cas{"Une fois par mois, il part.", 2, nullptr},
        // After «se», the determiner of the subject that follows gives the number.
        Cas{"Comment s'appel ton chien ?", 2, "appelle"}, Cas{"Comment s'appel tes chiens ?", 2, "appellent"},
        // The infinitive after a verb taking one bare.
        Cas{"Faites cuir les pâtes.", 1, "cuire"}, Cas{"Il faut cuir les pâtes.", 2, "cuire"},
        Cas{"J'ai fait cuir le poulet.", 3, "cuire"}, Cas{"Je vais acheter du cuir.", 4, nullptr},
        // The subject found for one word is not the next one's.
        Cas{"Il appel son appel.", 1, "appelle"}, Cas{"Il appel son appel.", 3, nullptr}}) {
    AnalyseTest a(contexte_, c.phrase);
    a.Analyse();
    bool trouve = false, autre = false;
    for (Mot* m : a.analex.LecturesParDebut(c.position)) {
      if (m->DonneCategorie() != 151 || !ADetectionLexicale(*m, "Conf_HomoGeneral")) continue;
      (c.forme && m->DonneChaine().PreteUTF8() == c.forme ? trouve : autre) = true;
    }
    EXPECT_EQ(trouve, c.forme != nullptr) << c.phrase;
    EXPECT_FALSE(autre) << c.phrase;
  }
}

// A present verb form right after a determiner gets the noun it sounds
// like (the parse keeps the verb after an object pronoun: «je la regarde»);
// a verb with no such noun or with a noun reading of its own gets none (the
// lexicon reads «travaille» as the faulty noun too).
TEST_F(ConfusionsFormesVerbales, VerbePourNomApresDeterminant) {
  struct Cas {
    const char* phrase;
    int position;
    const char* forme;  // null: no noun proposed
  };
  for (const Cas& c : {Cas{"Il attend son envoie.", 3, "envoi"}, Cas{"Il parle de son travaille.", 4, nullptr},
                       Cas{"Son réveille a sonné.", 1, "réveil"},
                       Cas{"J'ai entendu son appelle.", 4, "appel"}, Cas{"Je t'appelle demain.", 2, nullptr},
                       Cas{"Je les aime.", 2, nullptr}, Cas{"Il ferme la porte.", 3, nullptr}}) {
    AnalyseTest a(contexte_, c.phrase);
    a.Analyse();
    bool trouve = false, autre = false;
    for (Mot* m : a.analex.LecturesParDebut(c.position)) {
      if (m->DonneCategorie() != 45 || !ADetectionLexicale(*m, "Conf_HomoGeneral")) continue;
      (c.forme && m->DonneChaine().PreteUTF8() == c.forme ? trouve : autre) = true;
    }
    EXPECT_EQ(trouve, c.forme != nullptr) << c.phrase;
    EXPECT_FALSE(autre) << c.phrase;
  }
}

// A past participle that can agree gets its agreeing sibling (208) once; an
// always invariable one («nui») in the plural does not.
TEST_F(ConfusionsFormesVerbales, ParticipeAccordable) {
  AnalyseTest a(contexte_, "Il lit les paquets publiés par le serveur.");
  a.Analyse();
  int accordables = 0;
  for (Mot* m : a.analex.LecturesParDebut(4)) accordables += m->DonneCategorie() == 208 && m->DonneOrigine() == 0;
  EXPECT_EQ(accordables, 1);
  Mot* participe = Trouve(a, 4, 205, 64);
  ASSERT_NE(participe, nullptr);
  a.analex.AjouteLectureParticipePasse(participe);
  int apres = 0;
  for (Mot* m : a.analex.LecturesParDebut(4)) apres += m->DonneCategorie() == 208 && m->DonneOrigine() == 0;
  EXPECT_EQ(apres, 1);
  EXPECT_EQ(Trouve(a, 4, 208)->DonnePersonnes(), 4);
}

TEST_F(ConfusionsFormesVerbales, NombresEnAnnees) {
  AnalyseTest a(contexte_, "En 1914 la guerre commence.");
  a.Analyse();
  // «En» is followed by an extra token: the year is at 2.
  EXPECT_NE(Trouve(a, 2, 100), nullptr);
}

// Conjugations kept for a span answer what the lexeme answers: per lexeme
// and per inflection, also once an older answer made room for a newer one.
TEST_F(ConfusionsFormesVerbales, ConjugaisonsRetenuesParLexemeEtFlexion) {
  AnalyseTest a(contexte_, "Il mange et il finit.");
  a.Analyse();
  Mot* manger = Trouve(a, 1, 151);
  Mot* finir = Trouve(a, 4, 151);
  ASSERT_NE(manger, nullptr);
  ASSERT_NE(finir, nullptr);
  struct Traits {
    std::uint8_t modes, temps, personnes, genre, nombre;
  };
  // Twenty answers in all: more than are kept.
  const Traits traits[] = {{64, 0, 0, 1, 1}, {16, 1, 7, 0, 3}, {1, 1, 4, 0, 1}, {1, 1, 2, 0, 2}, {8, 1, 2, 0, 1},
                           {1, 8, 4, 0, 2},  {2, 1, 4, 0, 1},  {1, 2, 4, 0, 1}, {1, 4, 1, 0, 2}, {64, 0, 0, 2, 2}};
  auto conjugue = [](const Mot* m, const Traits& t) {
    kdt::ChaineN forme;
    const bool ok = m->Conjugue(forme, t.modes, t.temps, t.personnes, t.genre, t.nombre, 0);
    return std::make_pair(ok, forme.PreteUTF8());
  };
  std::vector<std::pair<bool, std::string>> attendu;
  for (const Mot* m : {manger, finir})
    for (const Traits& t : traits) attendu.push_back(conjugue(m, t));
  EXPECT_EQ(attendu.front().second, "mangé");
  EXPECT_EQ(attendu[std::size(traits)].second, "fini");
  const ConjugaisonsRetenues retenues;
  // The later rounds are served partly from what is kept.
  for (int tour = 0; tour < 3; ++tour) {
    std::size_t i = 0;
    for (const Mot* m : {manger, finir})
      for (const Traits& t : traits) {
        EXPECT_EQ(conjugue(m, t), attendu[i]) << "round " << tour << ", answer " << i;
        ++i;
      }
  }
}

}  // namespace
