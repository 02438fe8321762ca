// Subject finding on hand-made trees: the subject of a finite verb, of an
// imperative, of an infinitive through its governing verb, of a participle,
// and what a clitic «se» stands for.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;

TEST(Sujets, VerbeConjugueEtImperatif) {
  ContexteAnalyse c(nullptr, nullptr);
  essai::Arbres a;
  SArbre* il = a.Feuille("Il", 108, 0);
  Mot* est = a.Lecture<Mot_Verbe>("est", 151, 1);
  est->MetsModes(32);
  SArbre* content = a.Feuille("content", 50, 2);
  SArbre* v = a.Noeud(est, {Gauche(il, 295), Droite(content, 50)});
  Maman racine{nullptr, v, 0, 0};
  EXPECT_EQ(c.TrouveSujet(&racine), il);
  EXPECT_EQ(c.TrouveSujet(nullptr), nullptr);

  // An imperative without subject is its own (implicit) subject.
  Mot* sois = a.Lecture<Mot_Verbe>("Sois", 151, 0);
  sois->MetsModes(8);
  SArbre* imp = a.Noeud(sois, {Droite(a.Feuille("sage", 50, 1), 50)});
  Maman rImp{nullptr, imp, 0, 0};
  EXPECT_EQ(c.TrouveSujet(&rImp), imp);

  // A node carrying trait 1280 has no subject.
  Mot* sans = a.Lecture<Mot_Verbe>("faut", 151, 0, {1280});
  sans->MetsModes(32);
  Maman rSans{nullptr, a.Noeud(sans, {Gauche(a.Feuille("il", 108, 0), 295)}), 0, 0};
  EXPECT_EQ(c.TrouveSujet(&rSans), nullptr);
}

TEST(Sujets, InfinitifSousLaisserEtAvoir) {
  ContexteAnalyse c(nullptr, nullptr);
  essai::Arbres a;
  // «Il laisse Paul partir.»: laisser -81-> X -94-> partir; the subject is
  // laisser's dependent 84.
  for (const bool laisser : {true, false}) {
    SArbre* il = a.Feuille("Il", 108, 0);
    SArbre* paul = a.Feuille("Paul", 68, 2);
    Mot* inf = a.Lecture<Mot_Verbe>("partir", 151, 3);
    inf->MetsModes(16);
    SArbre* partir = a.Noeud(inf);
    partir->MetsCategorie(423);
    SArbre* x = a.Noeud(a.Lecture("x", 45, 4), {Droite(partir, 94)});
    Mot* w = laisser ? a.Lecture<Mot_Verbe>("laisse", 151, 1, {}, MotFixeLaisser)
                     : a.Lecture<Mot_Verbe>("a", 151, 1, {}, MotFixeAvoir);
    w->MetsModes(32);
    SArbre* q = a.Noeud(w, {Gauche(il, 295), Droite(paul, 84), Droite(x, 81)});
    Maman rq{nullptr, q, 0, 0};
    Maman rx{&rq, x, 81, 0};
    Maman rInf{&rx, partir, 94, 0};
    EXPECT_EQ(c.TrouveSujet(&rInf), laisser ? paul : il) << laisser;
  }
}

TEST(Sujets, ParticipeEtCliticSe) {
  ContexteAnalyse c(nullptr, nullptr);
  essai::Arbres a;
  SArbre* elle = a.Feuille("Elle", 108, 0);
  SArbre* se = a.Noeud(a.Lecture("se", 108, 1, {}, MotFixeSe));
  Mot* semble = a.Lecture<Mot_Verbe>("semble", 151, 2);
  semble->MetsModes(32);
  SArbre* fatiguee = a.Feuille("fatiguée", 208, 3);
  SArbre* v = a.Noeud(semble, {Gauche(elle, 295), Gauche(se, 84), Droite(fatiguee, 50)});
  Maman racine{nullptr, v, 0, 0};
  Maman attribut{&racine, fatiguee, 50, 0};
  // A participle without determiner relates to the subject of its verb.
  EXPECT_EQ(c.TrouveSujet(&attribut), elle);
  EXPECT_EQ(c.TrouveSujetDuParticipe(&attribut), elle);
  // «se» stands for the subject; another pronoun for itself.
  EXPECT_EQ(c.TrouveReferentDuSujet(se, &racine), elle);
  EXPECT_EQ(c.TrouveReferentDuSujet(elle, nullptr), elle);
  EXPECT_EQ(c.TrouveReferentDuSujet(nullptr, &racine), nullptr);
  // A link the search does not follow gives no participle noun.
  Maman autre{&racine, fatiguee, 238, 0};
  EXPECT_EQ(c.TrouveSujetDuParticipe(&autre), nullptr);
}

// During a tree's evaluation the first answer on a verb is kept on its word,
// a null one too; outside an evaluation the search walks every time and keeps
// nothing; the word's working state drops the record.
TEST(Sujets, MemoDuSujetPendantLEvaluation) {
  ContexteAnalyse c(nullptr, nullptr);
  essai::Arbres a;
  SArbre* paul = a.Feuille("Paul", 68, 2);
  Mot* inf = a.Lecture<Mot_Verbe>("partir", 151, 3);
  inf->MetsModes(16);
  SArbre* partir = a.Noeud(inf);
  partir->MetsCategorie(423);
  SArbre* x = a.Noeud(a.Lecture("x", 45, 4), {Droite(partir, 94)});
  Mot* w = a.Lecture<Mot_Verbe>("laisse", 151, 1, {}, MotFixeLaisser);
  w->MetsModes(32);
  SArbre* q = a.Noeud(w, {Gauche(a.Feuille("Il", 108, 0), 295), Droite(paul, 84), Droite(x, 81)});
  Maman rq{nullptr, q, 0, 0};
  Maman rx{&rq, x, 81, 0};
  Maman rInf{&rx, partir, 94, 0};
  Maman seul{nullptr, partir, 0, 0};  // no governing verb: no subject

  EXPECT_EQ(c.TrouveSujet(&seul), nullptr);
  EXPECT_EQ(c.TrouveSujet(&rInf), paul);
  EXPECT_FALSE(inf->DonneNoeudReference(nullptr));

  c.evaluationEnCours = 1;
  EXPECT_EQ(c.TrouveSujet(&rInf), paul);
  EXPECT_EQ(c.TrouveSujet(&seul), paul);
  inf->RestaureEtatInitial();
  EXPECT_FALSE(inf->DonneNoeudReference(nullptr));
  EXPECT_EQ(c.TrouveSujet(&seul), nullptr);
  EXPECT_EQ(c.TrouveSujet(&rInf), nullptr);
  SArbre* memo = paul;
  EXPECT_TRUE(inf->DonneNoeudReference(&memo));
  EXPECT_EQ(memo, nullptr);
}

// A clause cleft by «c'est» takes the turn's owner as its subject: the
// complement of «tour» («C'est au tour de Paul de jouer.»), else its
// possessive determiner right before the clause («C'est ton tour de jouer.»),
// which is marked on its word.
TEST(Sujets, FormeCliveeAuTourDe) {
  ContexteAnalyse c(nullptr, nullptr);
  essai::Arbres a;
  auto etre = [&](int debut) {
    Mot* est = a.Lecture<Mot_Verbe>("est", 151, debut, {}, MotFixeEtreV);
    est->MetsModes(32);
    return est;
  };
  auto infinitif = [&](int debut) {
    Mot* inf = a.Lecture<Mot_Verbe>("jouer", 151, debut);
    inf->MetsModes(16);
    SArbre* n = a.Noeud(inf);
    n->MetsCategorie(419);
    return n;
  };
  SArbre* paul = a.Feuille("Paul", 68, 5);
  SArbre* auTour = a.Noeud(a.Lecture("tour", 45, 3, {}, MotFixeTourN1320), {Droite(paul, 92)});
  auTour->MetsCategorie(390);
  SArbre* jouer = infinitif(7);
  SArbre* v = a.Noeud(etre(1), {Gauche(a.Feuille("C'", 122, 0), 295), Droite(jouer, 100), Droite(auTour, 84)});
  Maman rv{nullptr, v, 0, 0};
  Maman rj{&rv, jouer, 100, 0};
  EXPECT_EQ(c.TrouveSujet(&rj), paul);

  // «ton tour» as the attribute: its determiner, only when the clause follows it.
  for (const int debutClause : {4, 6}) {
    SArbre* ton = a.Noeud(a.Lecture("ton", 53, 2, {1072}));
    SArbre* tour = a.Noeud(a.Lecture("tour", 45, 3, {}, MotFixeTourN1320), {Gauche(ton, 122)});
    tour->MetsCategorie(510);
    SArbre* clause = infinitif(debutClause);
    SArbre* w = a.Noeud(etre(1), {Gauche(a.Feuille("C'", 122, 0), 295), Droite(tour, 50), Droite(clause, 100)});
    Maman rw{nullptr, w, 0, 0};
    Maman rc{&rw, clause, 100, 0};
    const bool adjacent = debutClause == 4;
    EXPECT_EQ(c.TrouveSujet(&rc) == ton, adjacent) << debutClause;
    EXPECT_EQ(ton->mot->ATraitLexical45(), adjacent) << debutClause;
  }

  // Another noun than «tour» gives no such subject.
  SArbre* ton = a.Noeud(a.Lecture("ton", 53, 2, {1072}));
  SArbre* moment = a.Noeud(a.Lecture("moment", 45, 3), {Gauche(ton, 122)});
  moment->MetsCategorie(510);
  SArbre* clause = infinitif(4);
  SArbre* w = a.Noeud(etre(1), {Gauche(a.Feuille("C'", 122, 0), 295), Droite(moment, 50), Droite(clause, 100)});
  Maman rw{nullptr, w, 0, 0};
  Maman rc{&rw, clause, 100, 0};
  EXPECT_NE(c.TrouveSujet(&rc), ton);
}

}  // namespace
