// The driver: states, return codes, early stop and resumption; the segment
// limit; the tokeniser and the preparation of the working text.
#include "analex_test_commun.h"

#include "kdt/exceptions.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"il", 70, "", 113},
    {"a", 80, "avoir", 151, {23}},
    {"urgent", 90, "", 51, {17}, {1268}},
});

TEST(AnalexPilote, UnAppelMeneDeQuatreADixEtTransmetLesChemins) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "Les enfants mangent des pommes.");
  EXPECT_EQ(a.analex.Etat(), 4);
  EXPECT_EQ(a.Analyse(), 0);
  EXPECT_EQ(a.analex.Etat(), 10);
  EXPECT_EQ(a.relais.NbParcours(), 1);
  // Every active reading lies on a complete path and is handed over once.
  std::size_t actives = 0;
  for (Mot* m : a.analex.DonneToutesLectures()) {
    actives += m->EstNonElimine();
    if (m->EstNonElimine()) {
      EXPECT_TRUE(a.analex.EstTransmise(m));
    }
  }
  EXPECT_EQ(a.relais.Initiaux().size(), actives);
  EXPECT_TRUE(a.analex.EstPositionSurChemin(0));
  EXPECT_TRUE(a.analex.EstPositionSurChemin(6));
}

TEST(AnalexPilote, ArretDemandeRendDeuxEtLaReprisePartDeSept) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "Les enfants mangent des pommes.");
  a.ctrl.arret = true;
  EXPECT_EQ(a.Analyse(), 2);
  EXPECT_EQ(a.analex.Etat(), 7);
  const int recherches = dico.recherche->nb;
  EXPECT_GT(recherches, 0);
  EXPECT_EQ(a.Analyse(), 2);  // asks again, states 4 to 6 not re-run
  EXPECT_EQ(dico.recherche->nb, recherches);
  EXPECT_EQ(a.ctrl.nbDemandes, 2);
  EXPECT_TRUE(a.relais.Initiaux().empty());
  a.ctrl.arret = false;
  EXPECT_EQ(a.Analyse(), 0);
  EXPECT_EQ(dico.recherche->nb, recherches);
  EXPECT_EQ(a.analex.Etat(), 10);
  EXPECT_FALSE(a.relais.Initiaux().empty());
}

TEST(AnalexPilote, UneLectureQualifieePasseOutreLArretSansParcours) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "Il a urgent.");
  a.ctrl.arret = true;
  EXPECT_EQ(a.Analyse(), 0);  // «urgent» carries trait 1268
  EXPECT_EQ(a.analex.Etat(), 10);
  EXPECT_EQ(a.relais.NbParcours(), 0);
}

TEST(AnalexPilote, SegmentVideEtJetonsVides) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "   ");
  EXPECT_EQ(a.Analyse(), 0);
  EXPECT_TRUE(a.analex.DonneToutesLectures().empty());
  EXPECT_TRUE(a.relais.Initiaux().empty());
}

TEST(AnalexPilote, RecommenceLibereEtReinitialiseGarde) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "Les pommes.");
  a.Analyse();
  const std::size_t n = a.analex.DonneToutesLectures().size();
  EXPECT_GT(n, 0u);
  a.analex.Reinitialise();
  EXPECT_EQ(a.analex.DonneToutesLectures().size(), n);
  a.relais.Vide();
  a.analex.Recommence();
  EXPECT_EQ(a.analex.Etat(), 4);
  EXPECT_TRUE(a.analex.LecturesParDebut(0).empty());
  // The same object analyses the next segment, also without Recommence.
  AnalyseTest b(dico.contexte, "Les enfants.");
  EXPECT_EQ(a.analex.Analyse(nullptr, &b.segment), 0);
  EXPECT_FALSE(a.analex.LecturesParDebut(1).empty());
  a.analex.Reinitialise();
  AnalyseTest c(dico.contexte, "des pommes mangent les enfants.");
  EXPECT_EQ(a.analex.Analyse(nullptr, &c.segment), 0);
  EXPECT_FALSE(a.analex.LecturesParDebut(4).empty());
  for (Mot* m : a.analex.DonneToutesLectures()) EXPECT_TRUE(m->EstNonElimine() == a.analex.EstTransmise(m));
}

TEST(AnalexPilote, SegmentTropLongRefuseEtPhraseDecoupee) {
  DicoAnalexTest dico(kFormes);
  std::string texte;
  for (int i = 0; i < 2500; ++i) texte += i % 100 == 99 ? "pommes. " : "pommes ";
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
  ASSERT_EQ(phrase->NbJetons(), 2525);
  Segment entier(phrase.get(), 0, phrase->NbJetons());
  RelaisAnalyseurSimple relais;
  Analex analex(&dico.contexte);
  analex.Reinitialise();
  analex.MetsAnalyseur(&relais);
  EXPECT_THROW(analex.Analyse(nullptr, &entier), kdt::exceptions::Exception);
  EXPECT_EQ(analex.Etat(), 4);
  // Cut at the last period inside the limit; each piece is analysed.
  std::vector<Segment> segments = DecoupeEnSegments(*phrase);
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].DonneFin(), 2020);  // after the 20th period
  EXPECT_EQ(segments[1].DonneDebut(), 2020);
  EXPECT_EQ(segments[1].DonneFin(), 2525);
  for (Segment& s : segments) {
    EXPECT_EQ(analex.Analyse(nullptr, &s), 0);
    EXPECT_FALSE(analex.LecturesParDebut(s.DonneFin() - 1).empty());
    relais.Vide();
    analex.Recommence();
  }
  // Without a sign inside the limit the cut falls at the limit.
  std::string mots;
  for (int i = 0; i < 3000; ++i) mots += "a ";
  auto longue = PhraseImpl::Jetonise(kdt::ChaineN(mots));
  std::vector<Segment> coupes = DecoupeEnSegments(*longue);
  ASSERT_EQ(coupes.size(), 2u);
  EXPECT_EQ(coupes[0].DonneFin(), kMaxJetonsSegment);
}

TEST(AnalexPreparation, LecturesDesSousSegments) {
  DicoAnalexTest dico(kFormes);
  struct Cas {
    const char* texte;
    int debut, fin, genre;
    bool guillemets;
    int categorie;
  };
  const std::vector<Cas> cas = {
      {"il a Bonjour ! les", 2, 4, 5, false, 725}, {"il a Bonjour les", 2, 3, 5, false, 724},
      {"il a Bonjour les", 2, 3, 0, true, 724},    {"il a x-12 les", 2, 5, 6, false, 84},
      {"il a Bonjour les", 2, 3, 0, false, 727},
  };
  for (const Cas& c : cas) {
    AnalyseTest a(dico.contexte, c.texte);
    Segment sous(a.phrase.get(), c.debut, c.fin, c.genre);
    sous.MetsEntreGuillemets(c.guillemets);
    a.segment.AjouteSousSegment(&sous);
    ASSERT_EQ(a.Analyse(), 0);
    Mot* r = nullptr;
    for (Mot* m : a.analex.LecturesParDebut(c.debut))
      if (m->DonneFin() == c.fin && m->DonneCategorie() == c.categorie) r = m;
    ASSERT_NE(r, nullptr) << c.texte;
    EXPECT_EQ(r->DonnePourcentage(), 128);
  }
}

struct CasJetons {
  const char* texte;
  std::vector<std::string> jetons;
};

TEST(AnalexJetonisation, FrontieresDesJetons) {
  const std::vector<CasJetons> cas = {
      {"Les enfants mangent.", {"Les", "enfants", "mangent", "."}},
      {"l'école d’été", {"l'", "école", "d’", "été"}},
      {"A-t-il vu ?", {"A", "-", "t", "-", "il", "vu", "?"}},
      {"aujourd’hui", {"aujourd’", "hui"}},
      {"XIXᵉ siècle", {"XIXᵉ", "siècle"}},
      {"3,5 km...", {"3", ",", "5", "km", ".", ".", "."}},
      {"«oui»", {"«", "oui", "»"}},
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "ok"}},
      {"  début", {"début"}},
      // Invisible characters inside a word stay in it; elsewhere they only separate.
      {"cha\u200Bt cha\u200Ct cha\u200Dt cha\u2060t cha\uFEFFt",
       {"cha\u200Bt", "cha\u200Ct", "cha\u200Dt", "cha\u2060t", "cha\uFEFFt"}},
      {"\uFEFFLe chat\u200B, le\u200B \u200Bchien", {"Le", "chat", ",", "le", "chien"}},
      {"\xF0\x9F\x91\xA9\u200D\xF0\x9F\x92\xBB ok", {"\xF0\x9F\x91\xA9\u200D\xF0\x9F\x92\xBB", "ok"}},
      // The Unicode line separators end a line like LF.
      // («deux» is followed by an extra token, with no text.)
      {"un\u0085deux\u2028trois\u2029quatre", {"un", "deux", "", "trois", "quatre"}},
  };
  for (const CasJetons& c : cas) {
    auto p = PhraseImpl::Jetonise(kdt::ChaineN(c.texte));
    std::vector<std::string> jetons;
    for (int i = 0; i < p->NbJetons(); ++i) {
      jetons.push_back(p->Jeton(i).texte.PreteUTF8());
      EXPECT_EQ(p->DonneTexteOrig().SousChaine(static_cast<std::size_t>(p->DebutJetonDansTexteOrigAnalyse(i)),
                                               static_cast<std::size_t>(p->LgJetonDansTexteOrigAnalyse(i))),
                p->Jeton(i).texte)
          << c.texte;
    }
    EXPECT_EQ(jetons, c.jetons) << c.texte;
  }
  auto p = PhraseImpl::Jetonise(kdt::ChaineN("a\u00A0: b  c"));
  EXPECT_EQ(p->DonneNbBlancsOrig(0), 1);
  EXPECT_EQ(p->DonneTypeEspaceOrig(0), 1);
  EXPECT_EQ(p->DonneNbBlancsOrig(1), 1);
  EXPECT_EQ(p->DonneTypeEspaceOrig(1), 0);
  EXPECT_EQ(p->DonneNbBlancsOrig(2), 2);
  // Invisible characters between tokens mark the blanks without counting.
  p = PhraseImpl::Jetonise(kdt::ChaineN("chat\u200B, le\u2060\u00A0chien\u2029fin"));
  EXPECT_EQ(p->DonneNbBlancsOrig(0), 0);
  EXPECT_TRUE(p->DonneBlancsContiennentInvisibles(0));
  EXPECT_FALSE(p->DonneBlancsContiennentInvisibles(1));
  EXPECT_EQ(p->DonneNbBlancsOrig(2), 1);
  EXPECT_EQ(p->DonneTypeEspaceOrig(2), 1);
  EXPECT_TRUE(p->DonneBlancsContiennentInvisibles(2));
  EXPECT_EQ(p->DonneNbBlancsOrig(3), 1);
  EXPECT_FALSE(p->DonneBlancsContiennentInvisibles(3));
  EXPECT_TRUE(kdt::UniCaractere::EstFinDeLigne(u'\u2028'));
  EXPECT_FALSE(ClassesCar::EstEspace(u'\u2029'));
}

// Flags of the working text (tokens given one by one with '|', else the tokeniser's).
std::uint32_t Drapeaux(const ContextePerso& c, const std::string& texte, int jeton, kdt::ChaineN* travail = nullptr) {
  AnalyseTest a(c, texte);
  if (texte.find('|') != std::string::npos) {
    std::vector<JetonPhrase> jetons;
    std::size_t d = 0;
    for (std::size_t f; (f = texte.find('|', d)) != std::string::npos || d <= texte.size(); d = f + 1) {
      if (f == std::string::npos) f = texte.size();
      JetonPhrase j;
      j.texte = kdt::ChaineN(texte.substr(d, f - d));
      jetons.push_back(j);
      if (f == texte.size()) break;
    }
    a.phrase = std::make_unique<PhraseImpl>(jetons);
    a.segment = Segment(a.phrase.get(), 0, a.phrase->NbJetons());
  }
  a.ctrl.arret = true;
  a.Analyse();
  if (travail) *travail = a.analex.DonneTexteTravail();
  return a.analex.DonneDrapeauxJeton(jeton);
}

TEST(AnalexPreparation, LiaisonsEuphoniquesEtCasse) {
  DicoAnalexTest dico(kFormes);
  kdt::ChaineN travail;
  // «A-t-il»: bit 3 on the hyphen before «t»; «il» is joined by the plain
  // hyphen before it (bit 8 of the hyphen attachment), not by another sign.
  EXPECT_TRUE(Drapeaux(dico.contexte, "A-t-il", 1, &travail) & (1u << 3));
  EXPECT_FALSE(Drapeaux(dico.contexte, "A-t-il", 4) & (1u << 17));
  EXPECT_EQ(travail.PreteUTF8(), "a-t-il");
  EXPECT_EQ((Drapeaux(dico.contexte, "A-t-il", 0) >> 13) & 0xF, 6u);
  EXPECT_EQ((Drapeaux(dico.contexte, "IL a", 0) >> 13) & 0xF, 2u);
  // Tokens without a blank between them: each is lower-cased from what was
  // typed, not from the blank laid after the one before.
  EXPECT_EQ((Drapeaux(dico.contexte, "A-T-IL", 4, &travail) >> 13) & 0xF, 2u);
  EXPECT_EQ(travail.PreteUTF8(), "a-t-il");
  // «t» between a hyphen and an apostrophe token: bits 17 and 8 on «il».
  const std::uint32_t il = Drapeaux(dico.contexte, "a|-|t|’|il", 4);
  EXPECT_TRUE(il & (1u << 17));
  EXPECT_TRUE(il & (1u << 8));
  // «a t-il»: blank before «t»: bits 3 and 12 on «t».
  const std::uint32_t t = Drapeaux(dico.contexte, "a t-il", 1);
  EXPECT_TRUE(t & (1u << 3));
  EXPECT_TRUE(t & (1u << 12));
  // «va-s-y»: bit 3 on the first hyphen.
  EXPECT_TRUE(Drapeaux(dico.contexte, "va-s-y", 1) & (1u << 3));
  // The tokeniser keeps the link's apostrophe in the letter token («s’», «t’»):
  // the pronoun right after it is marked joined (bits 17 and 8), bit 3 on the
  // hyphen before the link.
  struct CasLien {
    const char* texte;
    int pronom;
  };
  for (const CasLien& c :
       {CasLien{"va-s'y", 3}, CasLien{"va-s’en", 3}, CasLien{"va-t'il", 3}, CasLien{"Viendra-t’elle ?", 3}}) {
    EXPECT_TRUE(Drapeaux(dico.contexte, c.texte, 1) & (1u << 3)) << c.texte;
    const std::uint32_t pronom = Drapeaux(dico.contexte, c.texte, c.pronom);
    EXPECT_EQ(pronom & ((1u << 17) | (1u << 8)), (1u << 17) | (1u << 8)) << c.texte;
  }
  // Not a link: «s’» before another word, or a «t’» not followed by a pronoun.
  EXPECT_FALSE(Drapeaux(dico.contexte, "va-s'il", 3) & (1u << 17));
  EXPECT_FALSE(Drapeaux(dico.contexte, "va-t'ici", 1) & (1u << 3));
  // A «s» at the second position never gets the marks.
  EXPECT_FALSE(Drapeaux(dico.contexte, "-s-y", 0) & (1u << 3));
  // A straight apostrophe opening a token becomes the dictionary's; the
  // segment text keeps what was typed.
  Drapeaux(dico.contexte, "il ' a", 0, &travail);
  EXPECT_EQ(travail.PreteUTF8(), "il \u2019 a");
}

TEST(AnalexPreparation, EspacesEntreJetons) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les.pommes");
  a.Analyse();
  EXPECT_EQ(a.analex.DonneTypeEspacesEntre(0, 3), 3);
  AnalyseTest b(dico.contexte, "les\u00A0pommes des");
  b.Analyse();
  EXPECT_EQ(b.analex.DonneTypeEspacesEntre(0, 2), 0);
  EXPECT_EQ(b.analex.DonneTypeEspacesEntre(0, 3), 4);
}

}  // namespace
