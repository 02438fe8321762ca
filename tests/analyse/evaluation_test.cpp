// Evaluation of a complete tree: its steps, the walks, the relation table
// and the detection spans.
#include <gtest/gtest.h>

#include "analyse/evaluation.h"
#include "arbres_test.h"

using essai::Arbres;
using essai::Droite;
using essai::Gauche;

namespace {

TEST(EvaluationArbre, DrapeauCompletSelonLePoidsEtLArbreDeSecours) {
  Arbres a;
  ContexteAnalyse c(nullptr, nullptr);
  SArbre* n = a.Feuille("dort", 151, 0);
  n->poids = 28;
  EXPECT_FALSE(DonnePlanEvaluation(n, &c).complet);
  n->poids = 29;
  EXPECT_TRUE(DonnePlanEvaluation(n, &c).complet);
  c.arbreDeSecours = 1;
  EXPECT_FALSE(DonnePlanEvaluation(n, &c).complet);
}

TEST(EvaluationArbre, RacineAutonymeOuSegment) {
  Arbres a;
  ContexteAnalyse c(nullptr, nullptr);
  SArbre* ordinaire = a.Feuille("dort", 151, 0);
  SArbre* autonyme = a.Feuille("dort", 151, 0);
  autonyme->MetsCategorie(724);
  SArbre* segment = a.Feuille("dort", 151, 0);
  segment->MetsCategorie(725);
  const PlanEvaluation o = DonnePlanEvaluation(ordinaire, &c);
  EXPECT_TRUE(o.accord && o.alertesAttributs && o.surface && o.numeraux && o.traitsDUnion);
  const PlanEvaluation p = DonnePlanEvaluation(autonyme, &c);
  EXPECT_TRUE(p.autonyme);
  EXPECT_FALSE(p.accord || p.anaphores || p.numeraux || p.alertesAttributs || p.surface || p.traitsDUnion);
  const PlanEvaluation s = DonnePlanEvaluation(segment, &c);
  EXPECT_TRUE(s.segment && s.accord && s.numeraux);
  EXPECT_FALSE(s.alertesAttributs || s.anaphores || s.surface || s.traitsDUnion);
  // Every step runs on a hand-made tree without a crash.
  ordinaire->EvalueArbre(&c, nullptr, nullptr);
  autonyme->EvalueArbre(&c, nullptr, nullptr);
}

// «le petit chat dort»: dort heads chat, chat heads le and petit.
struct Phrase {
  Arbres a;
  SArbre* le = a.Feuille("le", 53, 0);
  SArbre* petit = a.Feuille("petit", 51, 1);
  SArbre* chat = a.Noeud(a.Lecture("chat", 45, 2), {Gauche(le, 122), Gauche(petit, 150)});
  SArbre* dort = a.Noeud(a.Lecture("dort", 151, 3), {Gauche(chat, 295)});
};

TEST(EvaluationArbre, PasseDesMotsDeDroiteAGauche) {
  Phrase ph;
  ContexteAnalyse c(nullptr, nullptr);
  Maman racine{nullptr, ph.dort, 0, 0, 0};
  SArbre* p = nullptr;
  SArbre* q = nullptr;
  SArbre* r = nullptr;
  ph.dort->VisiteMotsDeDroiteAGauche(&c, &racine, &p, &q, &r, true, false, false, nullptr);
  // Visited dort, chat, petit, le: the last two are le, then petit.
  EXPECT_EQ(p, ph.le);
  EXPECT_EQ(q, ph.le);
  EXPECT_EQ(r, ph.petit);
}

void Collecte(SArbre* n, Maman*, bool f, ContexteAnalyse* c) {
  reinterpret_cast<std::vector<std::pair<SArbre*, bool>>*>(c)->push_back({n, f});
}

TEST(EvaluationArbre, VisitesEnPreOrdreEtTrait33) {
  Phrase ph;
  std::vector<std::pair<SArbre*, bool>> vus;
  ph.chat->MetsTraitSyntaxique(33, true);
  Maman racine{nullptr, ph.dort, 0, 0, 0};
  ph.dort->VisiteNoeuds(&racine, true, Collecte, reinterpret_cast<ContexteAnalyse*>(&vus));
  const std::vector<std::pair<SArbre*, bool>> attendus = {
      {ph.dort, true}, {ph.chat, false}, {ph.le, false}, {ph.petit, false}};
  EXPECT_EQ(vus, attendus);

  std::vector<Mot*> mots;
  ph.dort->VisiteMotsDansLOrdre(&mots, CollecteMot, 0, 0, true);
  const std::vector<Mot*> ordre = {ph.le->mot, ph.petit->mot, ph.chat->mot, ph.dort->mot};
  EXPECT_EQ(mots, ordre);

  SArbre* precedent = nullptr;
  ph.dort->ChaineLesMots(&precedent);
  EXPECT_EQ(precedent, ph.dort);
  EXPECT_EQ(ph.petit->mot->DonneNoeudPrecedent(), ph.le);
  EXPECT_EQ(ph.petit->mot->DonneNoeudSuivant(), ph.chat);
  EXPECT_EQ(ph.le->mot->DonneNoeudPrecedent(), nullptr);
}

TEST(EvaluationArbre, LaTableDesRelationsBorneLesCodes) {
  Arbres a;
  SArbre* haut = a.Feuille("x", 45, 1);
  SArbre* interne = a.Feuille("y", 45, 2);
  SArbre* bord = a.Feuille("z", 45, 3);
  SArbre* n = a.Noeud(a.Lecture("t", 45, 0),
                      {Droite(haut, 382), Droite(interne, 52, kLienInterne), Droite(bord, 328)});
  TableRelationsPresentes table;
  n->MarqueRelationsPresentes(table);
  EXPECT_FALSE(table.Contient(382));
  EXPECT_FALSE(table.Contient(329));
  EXPECT_TRUE(table.Contient(328));
  EXPECT_TRUE(table.Contient(52));  // links flagged 0x100 are marked too
  EXPECT_FALSE(table.Contient(81));
}

TEST(EvaluationArbre, DetectionEntreDeuxNoeudsDansLOrdreDuTexte) {
  Arbres a;
  SArbre* gauche = a.Feuille("le", 53, 0);
  SArbre* droite = a.Feuille("chat", 45, 1);
  droite->SignaleDetectionEntre(gauche, nullptr, nullptr, 0, nullptr, nullptr);
  gauche->SignaleDetectionEntre(droite, nullptr, nullptr, 0, nullptr, nullptr);
  for (SArbre* n : {gauche, droite}) {
    ASSERT_EQ(n->mot->Detections(1).size(), 1u);
    EXPECT_EQ(n->mot->Detections(1)[0]->premierMot, gauche->mot);
    EXPECT_EQ(n->mot->Detections(1)[0]->dernierMot, droite->mot);
  }
  // Without another node the span is this node alone, its first word empty.
  droite->SignaleDetectionEntre(nullptr, nullptr, nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(droite->mot->Detections(1)[1]->premierMot, nullptr);
  EXPECT_EQ(droite->mot->Detections(1)[1]->dernierMot, droite->mot);
}

}  // namespace
