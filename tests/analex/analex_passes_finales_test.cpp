// The last passes of state 7: autonym copies of cited readings, the merged
// reading of two overlapping readings and the arbitration of multi-token
// readings.
#include "analex_test_commun.h"

#include <functional>

#include "analex/detections_lexicales.h"
#include "analex/formes_speciales_fr.h"
#include "kdt/exceptions.h"
#include "mots/fabrique_mots_test.h"

namespace {

// A sentence of tokens typed without blanks between them (but where `blancs`
// says so), with the analyser in state 7 over it.
struct PhraseCollee {
  explicit PhraseCollee(std::initializer_list<const char*> mots, std::vector<int> blancs = {}) {
    std::vector<JetonPhrase> jetons;
    for (const char* m : mots) {
      JetonPhrase j;
      j.texte = kdt::ChaineN(m);
      jetons.push_back(j);
    }
    for (int i : blancs) jetons[static_cast<std::size_t>(i)].nbBlancsApres = 1;
    phrase = std::make_unique<PhraseImpl>(jetons);
    segment = Segment(phrase.get(), 0, phrase->NbJetons());
    analex.MetsAnalyseur(&relais);
    analex.MetsPhrase(phrase.get(), &segment);
    analex.PrepareTexteSegment();
    analex.MetsEtat(7);
  }
  Mot* Ajoute(const char* forme, std::uint16_t categorie, int debut, int fin, bool multi = false,
              std::initializer_list<std::uint16_t> traits = {}) {
    Mot* m = essai::Lecture(&analex, forme, categorie, traits, debut, fin);
    m->MetsDrapeauEtat1(multi);
    analex.InsereLecture(m);
    return m;
  }
  // The readings over [debut, fin) of the category.
  std::vector<Mot*> Sur(int debut, int fin, std::uint16_t categorie) const {
    std::vector<Mot*> l;
    for (Mot* m : analex.LecturesParDebut(debut))
      if (m->DonneFin() == fin && m->DonneCategorie() == categorie) l.push_back(m);
    return l;
  }
  std::unique_ptr<PhraseImpl> phrase;
  Segment segment;
  RelaisAnalyseurSimple relais{nullptr};
  Analex analex{nullptr};
};

// «le mot « chat » court»: quotation marks around token 3.
struct PhraseCitee : essai::Phrase {
  PhraseCitee() : essai::Phrase({"le", "mot", "\u00AB", "chat", "\u00BB", "court"}) {
    Ajoute("le", 53, 0, 1);
    mot = Ajoute("mot", 45, 1, 2);
    Ajoute("\u00AB", 176, 2, 3)->MetsIndicateurLexie(0);  // opening
    Ajoute("\u00BB", 176, 4, 5);                          // closing
    Ajoute("court", 51, 5, 6);
    analex.MetsEtat(7);
  }
  std::vector<Mot*> Autonymes(int p) const {
    std::vector<Mot*> l;
    for (Mot* m : analex.LecturesParDebut(p))
      if (m->DonneCategorie() == 724) l.push_back(m);
    return l;
  }
  Mot* mot;
};

}  // namespace

TEST(AjouteLecturesAutonymes, LectureCiteeDePlusFortPourcentage) {
  PhraseCitee p;
  Mot* nom = p.Ajoute("chat", 45, 3, 4, {}, 500);
  Mot* verbe = p.Ajoute("chat", 151, 3, 4, {}, 501);
  nom->MetsPourcentage(120);
  verbe->MetsPourcentage(100);
  p.analex.AjouteLecturesAutonymes();
  const std::vector<Mot*> a = p.Autonymes(3);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]->DonneNoMot(), 500);
  EXPECT_EQ(a[0]->DonneOrigine(), 3);
  EXPECT_EQ(a[0]->DonneFin(), 4);
  EXPECT_EQ(nom->DonneCategorie(), 45);  // a copy, the reading itself is kept
  EXPECT_TRUE(p.Autonymes(1).empty());   // not cited
  EXPECT_TRUE(p.Autonymes(2).empty());   // the quotation mark itself

  // A second run adds nothing: the span has its autonym.
  p.analex.AjouteLecturesAutonymes();
  EXPECT_EQ(p.Autonymes(3).size(), 1u);
}

TEST(AjouteLecturesAutonymes, PourcentagesEgauxEtLecturesExclues) {
  // Equal percentages: the first reading of the list is copied.
  PhraseCitee egaux;
  egaux.Ajoute("chat", 45, 3, 4, {}, 500);
  egaux.Ajoute("chat", 151, 3, 4, {}, 501);  // filed last, first in the list
  egaux.analex.AjouteLecturesAutonymes();
  ASSERT_EQ(egaux.Autonymes(3).size(), 1u);
  EXPECT_EQ(egaux.Autonymes(3)[0]->DonneNoMot(), 501);

  // An eliminated reading, a sign, or a reading without its closing mark.
  PhraseCitee exclues;
  exclues.Ajoute("chat", 45, 3, 4)->MetsEtat(1);
  exclues.Ajoute("chat", 197, 3, 4);
  exclues.analex.AjouteLecturesAutonymes();
  EXPECT_TRUE(exclues.Autonymes(3).empty());

  essai::Phrase ouvert({"\u00AB", "chat", "court"});
  ouvert.Ajoute("\u00AB", 176, 0, 1)->MetsIndicateurLexie(0);
  ouvert.Ajoute("chat", 45, 1, 2);
  ouvert.Ajoute("court", 51, 2, 3);
  ouvert.analex.MetsEtat(7);
  ouvert.analex.AjouteLecturesAutonymes();
  for (Mot* m : ouvert.analex.LecturesParDebut(1)) EXPECT_NE(m->DonneCategorie(), 724);
}

TEST(AjouteLecturesAutonymes, SegmentFormateGardeLOrigine) {
  essai::Phrase p({"le", "mot", "chat"});
  p.phrase->AjouteSegmentFormate(2, 3, 1);
  p.Ajoute("mot", 45, 1, 2);
  Mot* chat = p.Ajoute("chat", 45, 2, 3);
  chat->MetsOrigine(7);
  p.analex.MetsEtat(7);
  p.analex.AjouteLecturesAutonymes();
  Mot* a = p.analex.TrouveCategA(724, 2, 3, false, nullptr);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->DonneOrigine(), 7);
  EXPECT_EQ(p.analex.TrouveCategA(724, 1, 2, false, nullptr), nullptr);
}

TEST(AjouteLecturesAutonymes, CitationSansGuillemetFermantLu) {
  // An active cited reading of the same start makes a citation; an
  // eliminated one does not.
  essai::Phrase cite({"le", "chat"});
  Mot* chat = cite.Ajoute("chat", 45, 1, 2);
  Mot* autonyme = cite.Ajoute("chat", 724, 1, 2);
  cite.analex.MetsEtat(7);
  EXPECT_TRUE(chat->EstAutonyme(false));
  autonyme->MetsEtat(1);
  EXPECT_FALSE(chat->EstAutonyme(false));

  // An opening mark before, the closing one only as the next character.
  essai::Phrase ouvert({"\u00AB", "chat", "\u00BB"});
  ouvert.Ajoute("\u00AB", 176, 0, 1)->MetsIndicateurLexie(0);
  Mot* mot = ouvert.Ajoute("chat", 45, 1, 2);
  ouvert.analex.MetsEtat(7);
  EXPECT_TRUE(mot->EstAutonyme(false));
  ouvert.analex.AjouteLecturesAutonymes();
  EXPECT_NE(ouvert.analex.TrouveCategA(724, 1, 2, false, nullptr), nullptr);
}

TEST_F(AnalexDicoReel, MotCiteLuCommeAutonyme) {
  // A word of a formatted run of kind 1 (the built lexicon has no opening
  // quotation-mark trait, so its quotation marks all read as closing ones).
  AnalyseTest a(contexte_, "le mot chat est court");
  a.phrase->AjouteSegmentFormate(2, 3, 1);
  ASSERT_EQ(a.Analyse(), 0);
  Mot* autonyme = a.Lecture(2, "chat", 724);
  ASSERT_NE(autonyme, nullptr);
  EXPECT_EQ(autonyme->DonneFin(), 3);
  EXPECT_NE(autonyme->DonneOrigine(), 3);
  EXPECT_NE(a.Lecture(2, "chat", 45), nullptr);
  EXPECT_EQ(a.Lecture(1, "mot", 724), nullptr);
  EXPECT_EQ(a.Lecture(4, "court", 724), nullptr);
}

TEST(CreeLectureFusionnee, IdentificateurEtNomPropre) {
  // «ab12-34»: «ab12» (0-2) and «12-34» (1-4), an identifier.
  PhraseCollee p({"ab", "12", "-", "34", "fin"}, {3});
  Mot* premiere = p.Ajoute("ab12", 45, 0, 2);
  Mot* seconde = p.Ajoute("12-34", 84, 1, 4, true);
  ASSERT_TRUE(p.analex.CreeLectureFusionnee(premiere, seconde));
  const std::vector<Mot*> f = p.Sur(0, 4, 84);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0]->DonneChaine().PreteUTF8(), "ab12-34");  // the blank after it is left out
  EXPECT_EQ(f[0]->DonnePourcentage(), 115);
  EXPECT_TRUE(f[0]->EstDrapeauEtat1());
  EXPECT_TRUE(f[0]->EstDrapeau2());
  EXPECT_EQ(f[0]->DonneNombre(), 3);
  EXPECT_TRUE(ADetectionLexicale(*f[0], kOrthoMotInconnuIdentificateur));

  // A proper noun followed by no identifier gives a proper noun, without detection.
  PhraseCollee np({"Jean", "-", "Marc", "12"});
  Mot* pr = np.Ajoute("Jean-Marc", 68, 0, 3);
  Mot* suite = np.Ajoute("Marc12", 45, 2, 4, true);
  ASSERT_TRUE(np.analex.CreeLectureFusionnee(pr, suite));
  const std::vector<Mot*> g = np.Sur(0, 4, 68);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_FALSE(ADetectionLexicale(*g[0], kOrthoMotInconnuIdentificateur));
  EXPECT_EQ(DetecteurFormesSpecialesFR::DonneCategoriePourType(26), 68);

  // An e-mail address gets no unknown-identifier detection.
  PhraseCollee courriel({"jean", ".", "dupont", "@", "exemple", ".", "fr"});
  Mot* local = courriel.Ajoute("jean.dupont", 45, 0, 3);
  Mot* hote = courriel.Ajoute("dupont@exemple.fr", 84, 2, 7, true);
  ASSERT_TRUE(courriel.analex.CreeLectureFusionnee(local, hote));
  const std::vector<Mot*> c = courriel.Sur(0, 7, 84);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_FALSE(ADetectionLexicale(*c[0], kOrthoMotInconnuIdentificateur));
}

TEST(CreeLectureFusionnee, LecturesMalPlacees) {
  PhraseCollee p({"ab", "12", "-", "34"});
  Mot* a = p.Ajoute("ab12", 45, 0, 2);
  Mot* b = p.Ajoute("12-34", 84, 1, 4, true);
  Mot* dedans = p.Ajoute("ab", 45, 0, 1);
  const std::size_t avant = p.analex.LecturesParDebut(0).size();
  EXPECT_FALSE(p.analex.CreeLectureFusionnee(b, a));       // the second starts first
  EXPECT_FALSE(p.analex.CreeLectureFusionnee(a, dedans));  // the second ends inside the first
  EXPECT_FALSE(p.analex.CreeLectureFusionnee(nullptr, b));
  EXPECT_EQ(p.analex.LecturesParDebut(0).size(), avant);
  Mot hors;
  hors.MetsPositions(1, 9);
  EXPECT_THROW(p.analex.CreeLectureFusionnee(a, &hors), kdt::exceptions::IndexHorsBorne);
}

namespace {

// «ab12-34 fin»: an outer multi-token reading «ab12» (0-2) and an inner one
// «12-34» (1-4) that starts inside it and runs past its end; `prepare`
// changes the lattice before the pass.
struct CasArbitrage {
  const char* nom;
  std::function<void(PhraseCollee&, Mot* externe, Mot* interne)> prepare;
  int fusionDebut;  // start of the merged reading over [., 4), -1 when none
};

void VerifieArbitrage(const CasArbitrage& c) {
  SCOPED_TRACE(c.nom);
  PhraseCollee p({"ab", "12", "-", "34", "fin"}, {3});
  Mot* externe = p.Ajoute("ab12", 84, 0, 2, true);
  Mot* interne = p.Ajoute("12-34", 84, 1, 4, true);
  p.Ajoute("fin", 45, 4, 5);
  if (c.prepare) c.prepare(p, externe, interne);
  p.analex.ArbitreLecturesMultiJetons();
  for (int d = 0; d < 2; ++d) {
    const std::size_t attendu = d == c.fusionDebut ? 1u : 0u;
    std::size_t n = 0;
    for (Mot* m : p.Sur(d, 4, 84)) n += m->EstDrapeau2();  // merged readings carry flag 2
    EXPECT_EQ(n, attendu) << "start " << d;
  }
}

}  // namespace

TEST(ArbitreLecturesMultiJetons, LectureGardeeMiseDeCoteOuFusionnee) {
  const CasArbitrage cas[] = {
      {"fusion", nullptr, 0},
      {"lecture retenue a la fin de l'externe", [](PhraseCollee& p, Mot*, Mot*) { p.Ajoute("-34", 45, 2, 4); }, -1},
      {"lecture douteuse a la fin de l'externe",
       [](PhraseCollee& p, Mot*, Mot*) { p.Ajoute("-34", 45, 2, 4)->MetsOrigine(2); }, 0},
      {"externe douteuse", [](PhraseCollee&, Mot* e, Mot*) { e->MetsOrigine(3); }, -1},
      {"externe eliminee", [](PhraseCollee&, Mot* e, Mot*) { e->MetsEtat(1); }, -1},
      {"autonyme a la position", [](PhraseCollee& p, Mot*, Mot*) { p.Ajoute("ab12", 724, 0, 2); }, -1},
      {"interne d'origine 12", [](PhraseCollee&, Mot*, Mot* i) { i->MetsOrigine(12); }, -1},
      {"interne d'etat 4", [](PhraseCollee&, Mot*, Mot* i) { i->MetsEtat(4); }, 0},
      {"interne d'une piece", [](PhraseCollee&, Mot*, Mot* i) { i->MetsDrapeauEtat1(false); }, -1},
      {"interne en locution par drapeau 2",
       [](PhraseCollee&, Mot*, Mot* i) {
         i->MetsDrapeauEtat1(false);
         i->MetsDrapeauMorpho2(true);
       },
       0},
      {"interne finissant par un point",
       [](PhraseCollee& p, Mot*, Mot* i) {
         i->MetsEtat(1);
         p.Ajoute("12-34.", 84, 1, 4, true);
       },
       -1},
      {"trait 2121 a la fin de l'interne",
       [](PhraseCollee& p, Mot*, Mot*) { p.Ajoute("12-34", 45, 1, 4, false, {2121}); }, -1},
      // followed by a retained reading, it sends the position to the second phase
      {"mot d'une piece avant l'interne", [](PhraseCollee& p, Mot*, Mot*) { p.Ajoute("ab", 45, 0, 1); }, 0},
      {"mot douteux avant l'interne", [](PhraseCollee& p, Mot*, Mot*) { p.Ajoute("ab", 45, 0, 1)->MetsOrigine(2); },
       -1},
      {"mot elimine avant l'interne", [](PhraseCollee& p, Mot*, Mot*) { p.Ajoute("ab", 45, 0, 1)->MetsEtat(1); }, 0},
      {"interne avec blanc et autre mot a sa fin",
       [](PhraseCollee& p, Mot*, Mot* i) {
         i->MetsForme(kdt::ChaineN("12 34"));
         p.Ajoute("34", 69, 3, 4);
       },
       -1},
      {"interne avec blanc, autre mot douteux a sa fin",
       [](PhraseCollee& p, Mot*, Mot* i) {
         i->MetsForme(kdt::ChaineN("12 34"));
         p.Ajoute("34", 69, 3, 4)->MetsOrigine(1);
       },
       0},
  };
  for (const CasArbitrage& c : cas) VerifieArbitrage(c);
}

TEST(ArbitreLecturesMultiJetons, ExterneDUnePieceEtSecondePhase) {
  // An outer reading of one piece is merged only when it starts with a
  // letter and ends with a digit.
  const CasArbitrage cas[] = {
      {"lettres puis chiffre", [](PhraseCollee&, Mot* e, Mot*) { e->MetsDrapeauEtat1(false); }, 0},
      {"finit par une lettre",
       [](PhraseCollee&, Mot* e, Mot*) {
         e->MetsDrapeauEtat1(false);
         e->MetsForme(kdt::ChaineN("ab1x"));
       },
       -1},
      {"interne proposee",
       [](PhraseCollee&, Mot* e, Mot* i) {
         e->MetsDrapeauEtat1(false);
         i->MetsOrigine(4);
       },
       -1},
  };
  for (const CasArbitrage& c : cas) VerifieArbitrage(c);

  // A retained reading after the outer one sends the position to the second
  // phase: the reading of one piece there is merged with the multi-token
  // reading that starts inside it.
  PhraseCollee p({"ab", "12", "-", "34", "fin"}, {3});
  p.Ajoute("ab12", 84, 0, 2, true);
  Mot* piece = p.Ajoute("ab1", 45, 0, 2);
  Mot* interne = p.Ajoute("12-34", 84, 1, 4, true);
  p.Ajoute("-34", 45, 2, 4);
  p.Ajoute("fin", 45, 4, 5);
  p.analex.ArbitreLecturesMultiJetons();
  std::size_t n = 0;
  for (Mot* m : p.Sur(0, 4, 84)) n += m->DonneChaine().PreteUTF8() == "ab12-34";
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(piece->DonneEtat(), 0);
  EXPECT_EQ(interne->DonneEtat(), 0);

  // The scan stops at a position holding a reading that starts after the
  // reading's end.
  PhraseCollee loin({"ab", "12", "-", "34", "fin", "x"}, {3});
  loin.Ajoute("ab12", 84, 0, 2, true);
  loin.Ajoute("ab1", 45, 0, 1);
  loin.Ajoute("12", 69, 1, 2);
  loin.Ajoute("-", 188, 2, 3);
  loin.Ajoute("-34 fin", 84, 2, 5, true);
  loin.Ajoute("x", 45, 5, 6);
  loin.analex.ArbitreLecturesMultiJetons();
  EXPECT_TRUE(loin.Sur(0, 5, 84).empty());
}
