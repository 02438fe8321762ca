// Rules of the spelling-distance gate on a small dictionary: short words of
// the token search, regional vocabulary, corrections of rare words, the
// abbreviation periods; and the accent state code.
#include "analex_test_commun.h"

#include "analex/detections_lexicales.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"un", 200, "", 53},
    {"char", 204, "", 45, {}, {3167}},
    {"ovni", 205, "", 45, {}, {345}},
    {"km", 206, "", 45, {}, {337}},
    {"il", 207, "", 113},
    {"roule", 208, "", 151},
    {"kg", 211, "", 45, {}, {1424}},
    {"ensuite", 209, "", 35},
    {"!", 210, "", 181},
    {"etc.", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeEtc)), "", 35, {}, {337}},
});

// The dictionary reading of a word number at a position, not a presumed one.
Mot* LectureDuMot(const AnalyseTest& a, int p, std::int32_t noMot) {
  for (Mot* m : a.analex.LecturesParDebut(p))
    if (m->DonneNoMot() == noMot && !m->EstDrapeau8()) return m;
  return nullptr;
}

int region = 1;
struct Region {
  explicit Region(int r) {
    region = r;
    InstalleLecteurReglagesMots({[](const ContextePerso&) { return region; }, nullptr});
  }
  ~Region() { InstalleLecteurReglagesMots({}); }
};

}  // namespace

TEST(EcartOrthographique, MotsCourtsDeLaRechercheDuJeton) {
  const struct {
    const char* forme;
    const char* tape;
    int ecart;
    bool rejete;
  } cas[] = {
      {"bolt", "bot", 2, true},                                                   // longer than the short typed word
      {"bots", "bot", 2, false},                                                  // four characters ending with «s»
      {"bol", "bot", 2, false},  {"b", "bot", 2, true}, {"Bol", "bot", 2, true},  // another case code
      {"bo", "bos", 2, true},   // a plural «s» typed over a word without one
      {"bôl", "bol", 1, true},  // a vowel typed with another accent
  };
  for (auto c : cas) {
    essai::Phrase p({"le", c.tape, "x"});
    p.analex.DonneInfoPos(1)->jetonCourt = 1;
    p.analex.DonneInfoPos(1)->distanceJetonSuivant = 1;
    Mot* m = p.Ajoute(c.forme, 45, 1, 2);
    m->MetsAttributOctet(static_cast<std::uint8_t>(c.ecart));
    m->MetsTexte(kdt::ChaineN(c.tape));
    EXPECT_EQ(p.analex.RejetteLectureMotCourt(1, kdt::ChaineN(c.tape), m), c.rejete) << c.forme << " " << c.tape;
    if (!c.rejete) continue;
    m->MetsTraitLexical25(true);  // a marked variant is not judged
    EXPECT_FALSE(p.analex.RejetteLectureMotCourt(1, kdt::ChaineN(c.tape), m)) << c.forme;
    m->MetsTraitLexical25(false);
    p.analex.DonneInfoPos(1)->jetonCourt = 0;  // outside the token search of a short token
    EXPECT_FALSE(p.analex.RejetteLectureMotCourt(1, kdt::ChaineN(c.tape), m)) << c.forme;
  }
  // Found with a prefix or a suffix: kept.
  essai::Phrase p({"le", "bot", "x"});
  p.analex.DonneInfoPos(1)->jetonCourt = 1;
  Mot* affixe = p.Ajoute("bolt", 45, 1, 2);
  affixe->DonneInfoForme()->InfoMot->LongueurPrefixe = 1;
  EXPECT_FALSE(p.analex.RejetteLectureMotCourt(1, kdt::ChaineN("bot"), affixe));
}

TEST(EcartOrthographique, VocabulaireRegional) {
  DicoAnalexTest dico(kFormes);
  {
    Region france(1);
    AnalyseTest a(dico.contexte, "un char");
    ASSERT_EQ(a.Analyse(), 0);
    EXPECT_EQ(LectureDuMot(a, 1, 204), nullptr);  // Québec vocabulary outside Québec
  }
  for (int r : {0, 3}) {
    Region region(r);
    AnalyseTest a(dico.contexte, "un char");
    ASSERT_EQ(a.Analyse(), 0);
    EXPECT_NE(LectureDuMot(a, 1, 204), nullptr) << r;
  }
}

TEST(EcartOrthographique, CorrectionDeMotRare) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "un ovnni");
  ASSERT_EQ(a.Analyse(), 0);
  EXPECT_EQ(LectureDuMot(a, 1, 205), nullptr);  // an acronym is no correction
  AnalyseTest b(dico.contexte, "un ovni");
  ASSERT_EQ(b.Analyse(), 0);
  EXPECT_NE(LectureDuMot(b, 1, 205), nullptr);  // typed as it is, it stays
}

TEST(EcartOrthographique, PointsDesAbreviations) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "il roule un km. Ensuite il roule.");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* km = a.Lecture(3, "km", 45);
  ASSERT_NE(km, nullptr);
  EXPECT_EQ(km->DonneFin(), 5);  // over the period
  EXPECT_TRUE(ADetectionLexicale(*km, kOrthoAbrevPointDeTrop));
  EXPECT_TRUE(km->EstDrapeau26());
  EXPECT_TRUE(km->DonneDrapeauxMessagesSauves() & 0x20u);  // kept when the reading is reset

  AnalyseTest b(dico.contexte, "il roule un km.!");
  ASSERT_EQ(b.Analyse(), 0);
  for (Mot* m : b.analex.LecturesParDebut(3)) {
    EXPECT_EQ(m->DonneFin(), 4) << m->DonneChaine().PreteUTF8();
    EXPECT_FALSE(ADetectionLexicale(*m, kOrthoAbrevPointDeTrop));
  }
}

TEST(EcartOrthographique, MotInterditDevantUnPoint) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "un kg.");
  ASSERT_EQ(a.Analyse(), 0);
  EXPECT_EQ(LectureDuMot(a, 1, 211), nullptr);
  AnalyseTest b(dico.contexte, "un kg ensuite");
  ASSERT_EQ(b.Analyse(), 0);
  EXPECT_NE(LectureDuMot(b, 1, 211), nullptr);
}

TEST(EcartOrthographique, EtcEtSesPoints) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "des pommes etc... ensuite");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* etc = a.Lecture(3, "etc.", 35);  // after the extra token of «des»
  ASSERT_NE(etc, nullptr);
  EXPECT_TRUE(ADetectionLexicale(*etc, kOrthoAbrevUnSeulPoint));
  EXPECT_EQ(etc->DonneTexte().PreteUTF8(), "etc...");
  EXPECT_TRUE(etc->DonneDrapeauxMessagesSauves() & 0x20u);
}

TEST(ClasseDifferenceAccents, CodesEtAccents) {
  essai::Phrase p({"x"});
  auto lecture = [&](const char* forme, const char* tape) {
    Mot* m = p.Ajoute(forme, 45, 0, 1);
    m->MetsTexte(kdt::ChaineN(tape));
    m->MetsTraitLexical25(true);
    m->MetsEtatCasse(1);
    m->DonneLexie()->MetsCodeCasseBas(1);
    return m;
  };
  Mot* m = lecture("élève", "èléve");
  p.analex.ClasseDifferenceAccents(m, 3);
  EXPECT_EQ(m->DonneEtat(), 3);  // any code but 6 is the state code
  EXPECT_EQ(m->DonneOrigine(), 0);
  m->MetsEtat(0);
  p.analex.ClasseDifferenceAccents(m, 6);
  EXPECT_EQ(m->DonneEtat(), 2);  // two accented letters typed wrong
  EXPECT_EQ(m->DonneOrigine(), 3);
  Mot* e = lecture("ete", "été");
  p.analex.ClasseDifferenceAccents(e, 6);
  EXPECT_EQ(e->DonneEtat(), 0);
  EXPECT_EQ(e->DonnePourcentage(), 3);  // accents typed over plain «e»
  Mot* autre = lecture("élève", "eleve");
  p.analex.ClasseDifferenceAccents(autre, 6);
  EXPECT_EQ(autre->DonneEtat(), 0);
  EXPECT_EQ(autre->DonnePourcentage(), 128);
  EXPECT_EQ(autre->DonneOrigine(), 3);
  for (int origine : {4, 13}) {
    Mot* x = lecture("élève", "èléve");
    x->MetsOrigine(origine);
    p.analex.ClasseDifferenceAccents(x, 6);
    EXPECT_EQ(x->DonneEtat(), 0);
    EXPECT_EQ(x->DonneOrigine(), origine);
  }
}

TEST(VerifiePrefixeRe, RApostropheDevantUnVerbe) {
  DicoAnalexTest dico(AvecFormesDeBase({{"refait", 300, "refaire", 151, {26}}, {"fait", 301, "faire", 151, {26}}}));
  std::vector<JetonPhrase> jetons(3);
  jetons[0].texte = kdt::ChaineN("r");
  jetons[1].texte = kdt::ChaineN("’");
  jetons[2].texte = kdt::ChaineN("fait");
  PhraseImpl phrase(jetons);
  Segment segment(0, 3, 0);
  Analex analex(&dico.contexte);
  analex.MetsPhrase(&phrase, &segment);
  analex.MetsEtat(5);
  auto ajoute = [&](const char* texte, std::uint16_t categorie, int debut, std::initializer_list<std::uint16_t> traits,
                    std::int32_t noMot) {
    Mot* m = essai::Lecture(&analex, texte, categorie, traits, debut, debut + 1, 0, noMot);
    analex.InsereLecture(m);
    return m;
  };
  ajoute("r", 45, 0, {}, DonneNoMotPourMotFixe(MotFixeRN));
  Mot* apostrophe = ajoute("’", 176, 1, {1332}, 2000);
  Mot* verbe = ajoute("fait", 151, 2, {}, 301);
  analex.VerifiePrefixeRe(verbe);
  Mot* re = nullptr;
  for (Mot* m : analex.LecturesParDebut(0))
    if (m->DonneNoMot() == 300) re = m;
  ASSERT_NE(re, nullptr);
  EXPECT_EQ(re->DonneFin(), 3);
  EXPECT_EQ(re->DonneChaine().PreteUTF8(), "refait");
  EXPECT_TRUE(ADetectionLexicale(*re, kAlerteFamRApostrPourRe));

  // Blanks after the apostrophe: not «r'» glued to the verb.
  const std::size_t avant = analex.LecturesParDebut(0).size();
  apostrophe->MetsEspaceApres(1, 0);
  analex.VerifiePrefixeRe(verbe);
  EXPECT_EQ(analex.LecturesParDebut(0).size(), avant);
}

TEST(TrouveSuffixeGenreNombre, EcritureInclusive) {
  DicoAnalexTest dico(AvecFormesDeBase({{"étudiant", 500, "", 45, {17}}}));
  AnalyseTest a(dico.contexte, "les étudiant·es arrivent");
  ASSERT_EQ(a.Analyse(), 0);
  kdt::ChaineN lettres, suffixe;
  int compte = 0;
  ASSERT_TRUE(a.analex.TrouveSuffixeGenreNombre(lettres, suffixe, 2, compte));  // «·» after «étudiant»
  EXPECT_EQ(lettres.PreteUTF8(), "es");
  EXPECT_EQ(suffixe.PreteUTF8(), "·es");
  EXPECT_EQ(compte, 3);
  EXPECT_FALSE(a.analex.TrouveSuffixeGenreNombre(lettres, suffixe, 0, compte));  // no token before
  AnalyseTest b(dico.contexte, "les étudiant ·es arrivent");
  ASSERT_EQ(b.Analyse(), 0);
  ASSERT_TRUE(b.analex.TrouveSuffixeGenreNombre(lettres, suffixe, 2, compte));
  EXPECT_EQ(compte, 4);  // the blank between counts
  // The suffix's shapes: letters after a mark, then «)» or a mark and up to two more letters.
  const struct {
    const char* phrase;
    const char* lettres;
    const char* suffixe;
  } formes[] = {{"les étudiant·e·s arrivent", "es", "·e·s"},
                {"les étudiant(e)s arrivent", "es", "(e)s"},
                {"les étudiant(e) arrivent", "e", "(e)"},
                {"les étudiant/trice arrivent", "trice", "/trice"}};
  for (const auto& f : formes) {
    AnalyseTest c(dico.contexte, f.phrase);
    ASSERT_EQ(c.Analyse(), 0);
    ASSERT_TRUE(c.analex.TrouveSuffixeGenreNombre(lettres, suffixe, 2, compte)) << f.phrase;
    EXPECT_EQ(lettres.PreteUTF8(), f.lettres) << f.phrase;
    EXPECT_EQ(suffixe.PreteUTF8(), f.suffixe) << f.phrase;
  }
  // Not a suffix: a parenthesis left open, capitals, a longer word.
  for (const char* phrase : {"les étudiant (voir plus bas) arrivent", "les étudiant·E arrivent",
                             "les étudiant-inscrits arrivent"}) {
    AnalyseTest c(dico.contexte, phrase);
    ASSERT_EQ(c.Analyse(), 0);
    EXPECT_FALSE(c.analex.TrouveSuffixeGenreNombre(lettres, suffixe, 2, compte)) << phrase;
  }
}
