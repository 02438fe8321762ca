// Usage advice of the reading checks on a small dictionary: the word a trait
// names takes the typed word's place and carries the usage alert, or, for a
// calque only advised, the typed word keeps its place and carries it.
#include <memory>
#include <string>

#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"
#include "constantes/types_erreur_enums.h"
#include "mots/occurrence_detection.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {

namespace pos = reglages_fr::pos;

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"pécunier", 130, "", 51, {17}, {}, {{111, "pécuniaire"}}},
    {"pécuniaire", 131, "", 51, {17}},
    {"doublon", 132, "", 45, {19}, {}, {{112, "double"}}},
    {"double", 133, "", 45, {19}},
    {"agenda", 134, "", 45, {19}, {}, {{107, "programme"}}},
    {"programme", 135, "", 45, {19}},
    {"breuvage", 136, "", 45, {19}, {}, {{108, "boisson"}}},
    {"boisson", 137, "", 45, {19}},
    {"orphelin", 138, "", 45, {19}, {}, {{112, "absent"}}},  // names a word the dictionary lacks
    {"email", 139, "", 45, {17}, {}, {{105, "courriel"}}},
    {"emails", 139, "email", 45, {18}, {}, {{105, "courriel"}}},
    {"Email", 139, "email", 45, {17}, {}, {{105, "courriel"}}},
    {"courriel", 140, "", 45, {17}},
    {"courriels", 140, "courriel", 45, {18}},
    {"«", 141, "", 182},
    {"»", 142, "", 182},
    {"chatte", 143, "", 45, {19}, {424}, {{105, "minou"}}},  // the trait concerns the masculine only
    {"minou", 144, "", 45, {17}},
    // A currency symbol written wrongly; the tolerance spares the one of trait 2101.
    {"eur", 145, "", 45, {17}, {346}, {{111, "€"}}, 50, {1717}},
    {"euros", 146, "", 45, {18}, {346, 2101}, {{111, "€"}}, 50, {1717}},
    {"€", 147, "", 45, {17, 18}, {346}},
});

struct UsagesConseilles : ::testing::Test {
  UsagesConseilles() {
    auto r = std::make_shared<ReglagesFR>(dico.contexte);
    reglages = r.get();
    dico.contexte.InstalleReglages(1, r, true);
    MetsCalques(true, true);
  }
  void MetsCalques(bool alerter, bool remplacer) {
    reglages->Mets(pos::kExpressionsAnglaisesAlerterCalques, alerter);
    reglages->Mets(pos::kExpressionsAnglaisesRemplacerCalques, remplacer);
  }
  // The typed word and the advised one at position 1 of «les <tape> enfants .».
  struct Resultat {
    std::unique_ptr<AnalyseTest> analyse;
    Mot* tape = nullptr;
    Mot* conseille = nullptr;  // active
  };
  Resultat Analyse(const std::string& tape, const std::string& conseille) {
    Resultat r;
    r.analyse = std::make_unique<AnalyseTest>(dico.contexte, "les " + tape + " enfants .");
    EXPECT_EQ(r.analyse->Analyse(), 0);
    for (Mot* m : r.analyse->analex.LecturesParDebut(1)) {
      if (m->DonneChaine().PreteUTF8() == tape && !r.tape) r.tape = m;
      if (m->DonneChaine().PreteUTF8() == conseille && m->EstNonElimine()) r.conseille = m;
    }
    return r;
  }
  // The usage alerts of a reading (its lexical findings written with their message).
  static std::vector<const ResultatMessage*> Alertes(const Mot* m) {
    std::vector<const ResultatMessage*> a;
    if (m)
      for (const auto& d : m->Detections(0))
        if (d && !d->message.EstVide()) a.push_back(&d->message);
    return a;
  }
  static std::string Texte(const ResultatMessage& m) {
    return RemplaceRenvoisParMots(m.texte, m.motsReferences).PreteUTF8();
  }
  DicoAnalexTest dico{kFormes};
  ReglagesFR* reglages = nullptr;
};

}  // namespace

TEST_F(UsagesConseilles, LeMotConseillePrendLaPlaceAvecSonAlerte) {
  struct Cas {
    const char* tape;
    const char* conseille;
    const char* texte;
    std::uint16_t typeErreur;
  };
  for (const Cas& c : {
           Cas{"pécunier", "pécuniaire", "devrait plutôt être pécuniaire, car il constitue une impropriété.",
               EB_ImpropreLex},
           Cas{"doublon", "double", "devrait plutôt être double, car il constitue un pléonasme.", EB_Pleonasme},
           Cas{"agenda", "programme", "devrait plutôt être programme, car il constitue un calque de l’anglais.",
               EB_Calque},
       }) {
    Resultat r = Analyse(c.tape, c.conseille);
    ASSERT_NE(r.tape, nullptr) << c.tape;
    EXPECT_FALSE(r.tape->EstNonElimine()) << c.tape;
    ASSERT_NE(r.conseille, nullptr) << c.tape;
    EXPECT_EQ(r.conseille->DonneChaineTexte().PreteUTF8(), c.tape);  // the typed text kept
    const auto alertes = Alertes(r.conseille);
    ASSERT_EQ(alertes.size(), 1u) << c.tape;
    const std::string texte = Texte(*alertes[0]);
    EXPECT_EQ(texte.rfind("Le mot ", 0), 0u) << texte;
    EXPECT_NE(texte.find(c.tape), std::string::npos) << texte;
    EXPECT_NE(texte.find(c.texte), std::string::npos) << texte;
    EXPECT_EQ(alertes[0]->typeErreur, c.typeErreur) << c.tape;
    EXPECT_EQ(alertes[0]->niveau, 2u) << c.tape;
  }
  // A trait naming no word of the dictionary: the typed word stays, silent.
  Resultat r = Analyse("orphelin", "absent");
  ASSERT_NE(r.tape, nullptr);
  EXPECT_TRUE(r.tape->EstNonElimine());
  EXPECT_TRUE(Alertes(r.tape).empty());
}

TEST_F(UsagesConseilles, CalqueSelonSesReglages) {
  // Alert off: nothing. Alert on without correction: the calque stays and
  // carries the alert, the advised word as its suggestion.
  MetsCalques(false, false);
  Resultat r = Analyse("agenda", "programme");
  ASSERT_NE(r.tape, nullptr);
  EXPECT_TRUE(r.tape->EstNonElimine());
  EXPECT_EQ(r.conseille, nullptr);
  EXPECT_TRUE(Alertes(r.tape).empty());
  MetsCalques(true, false);
  r = Analyse("agenda", "programme");
  ASSERT_NE(r.tape, nullptr);
  EXPECT_TRUE(r.tape->EstNonElimine());
  EXPECT_EQ(r.conseille, nullptr);
  const auto alertes = Alertes(r.tape);
  ASSERT_EQ(alertes.size(), 1u);
  EXPECT_EQ(alertes[0]->niveau, 1u);
  EXPECT_EQ(alertes[0]->prisme, IdPrisme(ePrismeFR::AlertesLexiqueAnglicismes));
  EXPECT_EQ(alertes[0]->suggestion.texte.PreteUTF8(), "programme");
  EXPECT_EQ(alertes[0]->reglage, IdReglage(2, 4, 4));
}

TEST_F(UsagesConseilles, CalqueQuebecoisSelonLaRegion) {
  // Outside Québec/Canada the trait does not count; there, the mark opens the message.
  Resultat r = Analyse("breuvage", "boisson");
  ASSERT_NE(r.tape, nullptr);
  EXPECT_TRUE(r.tape->EstNonElimine());
  EXPECT_EQ(r.conseille, nullptr);
  InstalleLecteurReglagesMots({.region = [](const ContextePerso&) { return 3; }});
  r = Analyse("breuvage", "boisson");
  InstalleLecteurReglagesMots({});
  ASSERT_NE(r.conseille, nullptr);
  const auto alertes = Alertes(r.conseille);
  ASSERT_EQ(alertes.size(), 1u);
  const std::string texte = Texte(*alertes[0]);
  EXPECT_GT(texte.find("Le mot "), 0u) << texte;
  EXPECT_NE(texte.find(", car il constitue un calque de l’anglais."), std::string::npos) << texte;
}

TEST_F(UsagesConseilles, SymboleMonetaireMalEcrit) {
  // The symbol takes the place with a message of its own, not completed; a
  // symbol the tolerance covers stays, silent, while the tolerance is on.
  reglages->Mets(pos::kTolerancesTolereSMTelQuel, true);
  for (const char* tape : {"eur", "euros"}) {
    Resultat r = Analyse(tape, "€");
    ASSERT_NE(r.tape, nullptr) << tape;
    const bool tolere = std::string(tape) == "euros";
    EXPECT_EQ(r.tape->EstNonElimine(), tolere) << tape;
    if (tolere) {
      EXPECT_EQ(r.conseille, nullptr);
      continue;
    }
    ASSERT_NE(r.conseille, nullptr);
    const auto alertes = Alertes(r.conseille);
    ASSERT_EQ(alertes.size(), 1u);
    EXPECT_EQ(Texte(*alertes[0]), "Ce symbole monétaire est mal écrit.");
    EXPECT_EQ(alertes[0]->typeErreur, EB_ImpropreLex);
  }
  reglages->Mets(pos::kTolerancesTolereSMTelQuel, false);
  Resultat r = Analyse("euros", "€");
  ASSERT_NE(r.conseille, nullptr);
  EXPECT_FALSE(r.tape->EstNonElimine());
}

namespace {

struct Anglicismes : UsagesConseilles {
  Anglicismes() { MetsAnglicismes(true, true); }
  void MetsAnglicismes(bool alerter, bool remplacer) {
    reglages->Mets(pos::kExpressionsAnglaisesAlerterAnglicismes, alerter);
    reglages->Mets(pos::kExpressionsAnglaisesRemplacerAnglicismes, remplacer);
  }
  // The reading of `forme` at `position` of the sentence, or null.
  static Mot* LectureDe(const AnalyseTest& a, int position, const std::string& forme) {
    for (Mot* m : a.analex.LecturesParDebut(position))
      if (m->DonneChaine().PreteUTF8() == forme) return m;
    return nullptr;
  }
};

}  // namespace

TEST_F(Anglicismes, SignaleSansRemplacerHorsAnalyse) {
  // No analysis context, hence no replacement: the anglicism stays with its
  // detection; the plural's replacement would be read in its number.
  for (const char* tape : {"email", "emails"}) {
    AnalyseTest a(dico.contexte, std::string("les ") + tape + " enfants .");
    ASSERT_EQ(a.Analyse(), 0);
    Mot* r = LectureDe(a, 1, tape);
    ASSERT_NE(r, nullptr) << tape;
    EXPECT_TRUE(r->EstNonElimine()) << tape;
    EXPECT_TRUE(ADetectionLexicale(*r, "Erreur_Anglicisme")) << tape;
    EXPECT_FALSE(r->EstAnglicismeARemplacer(nullptr));
  }
}

TEST_F(Anglicismes, EcartesSansDetection) {
  struct Cas {
    const char* phrase;
    int position;
    const char* tape;
    bool reste;  // the reading stays (unadvised) rather than being eliminated
  };
  for (const Cas& c : {
           Cas{"les Email enfants .", 1, "Email", false},   // a capital the sentence start does not explain
           Cas{"les chatte enfants .", 1, "chatte", false},  // a feminine the trait does not concern
           Cas{"les « email » enfants .", 2, "email", true},  // a quoted word names itself
       }) {
    AnalyseTest a(dico.contexte, c.phrase);
    ASSERT_EQ(a.Analyse(), 0);
    Mot* r = LectureDe(a, c.position, c.tape);
    ASSERT_NE(r, nullptr) << c.phrase;
    EXPECT_FALSE(ADetectionLexicale(*r, "Erreur_Anglicisme")) << c.phrase;
    if (c.reste) {
      EXPECT_TRUE(r->EstNonElimine()) << c.phrase;
    }
    EXPECT_EQ(LectureDe(a, c.position, "courriel"), nullptr) << c.phrase;
  }
  // The alert off and no correction asked: eliminated silently.
  MetsAnglicismes(false, true);
  AnalyseTest a(dico.contexte, "les email enfants .");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* r = LectureDe(a, 1, "email");
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(ADetectionLexicale(*r, "Erreur_Anglicisme"));
}
