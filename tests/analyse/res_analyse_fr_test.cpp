// The French answers of a segment's result: fixed texts, static findings,
// settings queries and the spacing codes.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/predicats_rattachements.h"
#include "analyse/res_analyse_fr.h"
#include "module/verbule_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verbule/reglages_monolingues.h"

namespace {

TEST(ResAnalyseFR, TextesFixes) {
  ResAnalyseFR r(nullptr, nullptr, nullptr);
  // Longueur counts characters, not UTF-8 bytes: 9 for the opening tag, 31 for the text, 10 for
  // the closing tag and 6 for the break make 56. In UTF-8, «à» and «é» take two bytes each.
  EXPECT_EQ(r.DonneTexteRupture().Longueur(), 56u);
  EXPECT_EQ(r.DonneTexteRupture().PreteUTF8(), "<rupture>Rupture : diagnostic à vérifier</rupture><br />");
  EXPECT_TRUE(r.DonneChaineVide().EstVide());
  EXPECT_EQ(ResAnalyseFR::DonneTitreCertitude(1).PreteUTF8(), "À évaluer");
  // Certainty 1 alone has its own title among the values tried; 0, 2, 3 and the out-of-range -1
  // share the other one.
  for (int c : {0, 2, 3, -1}) EXPECT_EQ(ResAnalyseFR::DonneTitreCertitude(c).PreteUTF8(), "À vérifier") << c;

  const ErrInfoImpl* v = ResAnalyseFR::DonneErreurVarianteIncoherente();
  // Both calls must give the same address: the finding is one shared object, so a caller must not
  // delete it.
  EXPECT_EQ(v, ResAnalyseFR::DonneErreurVarianteIncoherente());
  EXPECT_EQ(v->DonneTypeErreur(), 331);
  EXPECT_EQ(v->DonneNiveau(), 2);
  EXPECT_FALSE(v->EstAlerte());
  EXPECT_EQ(v->Explication().PreteUTF8(),
            "Ce mot ou des mots de la même famille sont écrits de plus d’une façon dans le texte.");
  EXPECT_EQ(v->ArticleGuides().numero, 0);
  EXPECT_EQ(v->DonneReglage(), IdReglage());
}

TEST(ResAnalyseFR, TraceSansAnalyse) {
  EXPECT_EQ(LigneSansAnalyse(3, 12), "Pas d’analyse pour le segment [3-12]\n");
  Segment segment(nullptr, 4, 9);
  ResAnalyseFR r(&segment, nullptr, nullptr);
  r.TraceSansAnalyse();
  EXPECT_EQ(r.DonneTrace(), "Pas d’analyse pour le segment [4-9]\n");
  // The same segment with a retained GraPhrase leaves the trace empty, so the line is written only
  // while nothing has been retained.
  GraPhrase g(4, 9);
  ResAnalyseFR retenu(&segment, nullptr, nullptr);
  retenu.MetsGraPhraseRetenue(&g);
  retenu.TraceSansAnalyse();
  EXPECT_EQ(retenu.DonneTrace(), "");
}

TEST(ResAnalyseFR, MessagesDesIntervallesEchec) {
  struct Cas {
    int genre;
    const char* texte;
  } cas[] = {
      {0, "L’analyse échoue dans l’intervalle souligné. Relisez chaque mot."},
      {1, "L’analyse échoue dans l’intervalle souligné. Relisez chaque mot, vérifiez chaque virgule."},
      {2,
       "L’analyse échoue dans l’intervalle souligné. Relisez attentivement ce segment: il y manque peut-être un "
       "mot."},
      {7, "L’analyse échoue dans l’intervalle souligné. Relisez chaque mot."},
  };
  // Kind 7 is not one of the special kinds and gets the text of kind 0. Type, level, guide article
  // and setting stay the same whatever the kind.
  for (const Cas& c : cas) {
    const ErrInfoImpl* m = MessageIntervalleEchec(c.genre);
    EXPECT_EQ(m->Explication().PreteUTF8(), c.texte) << c.genre;
    EXPECT_EQ(m->DonneTypeErreur(), 2);
    EXPECT_EQ(m->DonneNiveau(), 2);
    EXPECT_EQ(m->ArticleGuides(), (IdArticle{1, 440}));
    // 4098 is IdReglage(2, 0, 2), the setting that SignaleRuptures reads.
    EXPECT_EQ(m->DonneReglage().valeur, 4098u);
  }
  // Compares pointers: the fallback hands out the very object of kind 0, not a copy with the same
  // text.
  EXPECT_EQ(MessageIntervalleEchec(0), MessageIntervalleEchec(5));
}

TEST(ResAnalyseFR, IdentifiantsDeReglages) {
  // The third argument counts in steps of 2048 above the first: 2 + 3 × 2048 = 6146 and 2 + 2 ×
  // 2048 = 4098.
  EXPECT_EQ(IdReglage(2, 0, 3).valeur, 6146u);
  EXPECT_EQ(IdReglage(2, 0, 2).valeur, 4098u);
  EXPECT_EQ(ResAnalyseFR::DonneIdReglageAmbiguites().valeur, 6146u);
  int moyens = 0;
  // Each true answer adds 1. With the total fixed at 13 and the thirteen numbers of the next loop
  // checked one by one, no other number below 80 can answer true.
  for (std::uint32_t k = 0; k < 80; ++k) moyens += ResAnalyseFR::EstReglageNiveauMoyen(IdReglage(2, 3, k));
  EXPECT_EQ(moyens, 13);
  for (std::uint32_t k : {5u, 13u, 27u, 31u, 35u, 45u, 49u, 53u, 57u, 61u, 65u, 69u, 73u})
    EXPECT_TRUE(ResAnalyseFR::EstReglageNiveauMoyen(IdReglage(2, 3, k))) << k;
  // Number 5 is accepted in panel 3 only together with first argument 2: changing either the panel
  // or that argument gives false.
  EXPECT_FALSE(ResAnalyseFR::EstReglageNiveauMoyen(IdReglage(2, 4, 5)));
  EXPECT_FALSE(ResAnalyseFR::EstReglageNiveauMoyen(IdReglage(1, 3, 5)));
}

TEST(ResAnalyseFR, ReglagesLusDansLeContexte) {
  VerbuleFR module;
  ContextePerso contexte;
  ASSERT_TRUE(module.InitialiseContextePerso(contexte, true));
  ResAnalyseFR r(nullptr, nullptr, nullptr);
  EXPECT_FALSE(r.SignaleRuptures()) << "no context: false";
  r.MetsContextePerso(&contexte);
  // Setting 3 gets the opposite of setting 2, so a mix-up between the ruptures and ambiguities
  // queries fails in both rounds. The values change after the context was attached, so the answers
  // must be read from it at each call, not copied on attachment.
  for (bool v : {true, false}) {
    contexte.DonneReglagesLangue(1)->DonneReglage(IdReglage(2, 0, 2))->MetsValeur(v);
    contexte.DonneReglagesLangue(1)->DonneReglage(IdReglage(2, 0, 3))->MetsValeur(!v);
    contexte.DonneReglagesLangue(1)->DonneReglage(IdReglage(2, 8, 2))->MetsValeur(v);
    EXPECT_EQ(r.SignaleRuptures(), v);
    EXPECT_EQ(r.SignaleAmbiguites(), !v);
    EXPECT_EQ(r.RemplaceApostrophesDroites(), v);
  }
}

// The gender the writer gives «je»: its default 1 without a context, else
// the value of the context's setting.
TEST(ResAnalyseFR, ReglageGenreJe) {
  EXPECT_EQ(DonneReglageGenreJe(nullptr), 1);
  VerbuleFR module;
  ContextePerso contexte;
  ASSERT_TRUE(module.InitialiseContextePerso(contexte, true));
  EXPECT_EQ(DonneReglageGenreJe(&contexte), 1);
  // 2 and 3 differ from the default, so an answer that ignored the context would fail; the closing
  // 1 checks that the value can go back.
  for (std::int32_t v : {2, 3, 1}) {
    contexte.DonneReglagesLangue(1)->DonneReglage(IdReglage(2, 2, 3))->MetsValeur(v);
    EXPECT_EQ(DonneReglageGenreJe(&contexte), v);
  }
}

TEST(ResAnalyseFR, AlerteAutreRegion) {
  VerbuleFR module;
  ContextePerso contexte;
  ASSERT_TRUE(module.InitialiseContextePerso(contexte, true));
  ReglagesMonolingues* reglages = contexte.DonneReglagesLangue(1);
  // Derived settings: one combining the six regional medium options, one
  // combining the Quebec medium option with another setting.
  IdReglage tousLesRegionaux, quebecEt;
  // The derived settings are found by what they combine rather than by a fixed index, so
  // reordering the panel does not break the test.
  const auto& derives = reglages->DonnePanneau(14);
  for (std::uint32_t k = 0; k < derives.size(); ++k) {
    const auto c = derives[k]->DonneReglagesCombines();
    // A value of 0 means «not found yet», which keeps the first match; the two assertions after
    // the loop stop the test if either search came back empty.
    if (c.size() == 6 && tousLesRegionaux.valeur == 0) tousLesRegionaux = IdReglage(2, 14, k);
    if (c.size() == 2 && c[0]->DonneId() == IdReglage(2, 1, 30) && quebecEt.valeur == 0) quebecEt = IdReglage(2, 14, k);
  }
  ASSERT_NE(tousLesRegionaux.valeur, 0u);
  ASSERT_NE(quebecEt.valeur, 0u);
  // The findings differ only in their setting id, so the answers below depend on that id and the
  // region alone.
  auto erreur = [](IdReglage id) {
    return ErrInfoImpl(nullptr, 420, 1, kdt::ChaineN(""), IdArticle{}, 0, kSansSuggestion, IdPrisme{}, id, {},
                       kdt::ChaineN(""), kdt::ChaineN(""), kdt::ChaineN(""), nullptr, 0);
  };
  const ErrInfoImpl tous = erreur(tousLesRegionaux), quebec = erreur(quebecEt), inconnu = erreur(IdReglage(2, 9, 999));
  Reglage* region = reglages->DonneReglage(IdReglage(2, 1, 7));
  struct Cas {
    int region;
    std::vector<const ErrInfoImpl*> erreurs;
    bool attendu;
  } cas[] = {
      {2, {}, false},       {2, {&inconnu}, false},
      {2, {&quebec}, true}, {3, {&quebec}, false},
      {2, {&tous}, false},  // France is named after Antilles and Belgium
      {0, {&tous}, true},   {2, {&quebec, &inconnu, &tous}, false},
  };
  for (const Cas& c : cas) {
    // Under region 2, quebec alone gives true, but false once inconnu and tous are in the list
    // with it: one matching finding is not enough. An empty list gives false too.
    region->MetsValeur(std::int32_t{c.region});
    EXPECT_EQ(ResAnalyseFR::EstAlerteAutreRegion(c.erreurs, contexte), c.attendu)
        << "region " << c.region << ", " << c.erreurs.size() << " findings";
  }
}

TEST(ResAnalyseFR, PreciseCodeCorrectionMultiple) {
  struct Cas {
    const char* texte;
    std::uint16_t code;
    std::uint16_t attendu;
  } cas[] = {
      {"...", 23, 29}, {"…", 22, 28},  {"a", 22, 0},  {"", 41, 0},   {"", 7, 0},    {"!", 22, 30},
      {"!", 23, 31},   {",", 22, 24},  {".", 23, 27}, {":", 22, 34}, {";", 23, 37}, {"?", 22, 32},
      {"..", 22, 26},  {"«", 41, 46},  {"»", 41, 46}, {"(", 41, 42}, {"]", 41, 43}, {"{", 41, 44},
      {"<", 41, 45},   {"\"", 41, 50}, {"'", 41, 51}, {"‘", 41, 49}, {"”", 41, 48}, {"›", 41, 47},
      {"–", 41, 52},   {"-", 41, 52},  {"x", 41, 0},  {"...", 7, 7}, {"a", 30, 30},
  };
  // Codes 22, 23 and 41 are made precise by the text. 22 and 23 lead to neighbouring results, even
  // for 22 and odd for 23: «!» gives 30 or 31. A text without an entry turns 22 or 41 into 0.
  // Other codes stay, as 7 does with «...», but an empty text clears even 7.
  for (const Cas& c : cas) {
    // The code is rewritten in place, so each case starts from a new finding.
    ErreurAffichee e;
    e.codeCorrectionMultiple = c.code;
    ResAnalyseFR::PreciseCodeCorrectionMultiple(&e, kdt::ChaineN(c.texte));
    EXPECT_EQ(e.codeCorrectionMultiple, c.attendu) << "«" << c.texte << "» " << c.code;
  }
}

}  // namespace
