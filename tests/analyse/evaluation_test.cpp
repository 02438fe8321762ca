// Evaluation of a complete tree: its steps, the walks, the relation table
// and the detection spans.
#include <gtest/gtest.h>

#include <cstring>

#include "analyse/evaluation.h"
#include "arbres_test.h"
#include "verbule/tas.h"

using essai::Arbres;
using essai::Droite;
using essai::Gauche;

namespace {

// The weight limit lies between 28 and 29: a tree at 28 is not complete, one at 29 is. A non-zero
// arbreDeSecours overrides the weight, so the same tree at 29 loses the flag again.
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
  // Only the node's category changes; all three words are read as 151. Any difference between the
  // plans therefore comes from 724 or 725 on the root itself.
  autonyme->MetsCategorie(724);
  SArbre* segment = a.Feuille("dort", 151, 0);
  segment->MetsCategorie(725);
  const PlanEvaluation o = DonnePlanEvaluation(ordinaire, &c);
  EXPECT_TRUE(o.accord && o.alertesAttributs && o.surface && o.numeraux && o.traitsDUnion);
  const PlanEvaluation p = DonnePlanEvaluation(autonyme, &c);
  EXPECT_TRUE(p.autonyme);
  // A 724 root switches off every step checked here, while a 725 root below keeps agreement and
  // numerals and drops the rest.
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
  // Member order matters: initialisation runs top to bottom, so the builder must exist before the
  // leaves, and each dependent before the head that links to it.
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
  // p and q both end on the last visited node, while r trails one visit behind.
  EXPECT_EQ(q, ph.le);
  EXPECT_EQ(r, ph.petit);
}

// The vector travels in the context pointer, so this works only with a walk that hands the pointer
// on without reading through it as a context.
void Collecte(SArbre* n, Maman*, bool f, ContexteAnalyse* c) {
  reinterpret_cast<std::vector<std::pair<SArbre*, bool>>*>(c)->push_back({n, f});
}

TEST(EvaluationArbre, VisitesEnPreOrdreEtTrait33) {
  Phrase ph;
  std::vector<std::pair<SArbre*, bool>> vus;
  // The flag handed to the visitor starts true at the root, turns false on chat, which carries
  // trait 33, and stays false for le and petit although they do not carry it.
  ph.chat->MetsTraitSyntaxique(33, true);
  Maman racine{nullptr, ph.dort, 0, 0, 0};
  ph.dort->VisiteNoeuds(&racine, true, Collecte, reinterpret_cast<ContexteAnalyse*>(&vus));
  const std::vector<std::pair<SArbre*, bool>> attendus = {
      {ph.dort, true}, {ph.chat, false}, {ph.le, false}, {ph.petit, false}};
  EXPECT_EQ(vus, attendus);

  std::vector<Mot*> mots;
  ph.dort->VisiteMotsDansLOrdre(&mots, CollecteMot, 0, 0, true);
  // Text order puts left dependents before their head, so dort comes last here but first in the
  // pre-order walk above.
  const std::vector<Mot*> ordre = {ph.le->mot, ph.petit->mot, ph.chat->mot, ph.dort->mot};
  EXPECT_EQ(mots, ordre);

  // This is an in-out cursor: starting it at null leaves le without a previous node, and it comes
  // back holding the last node chained.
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
  SArbre* n = a.Noeud(a.Lecture("t", 45, 0), {Droite(haut, 382), Droite(interne, 52, kLienInterne), Droite(bord, 328)});
  TableRelationsPresentes table;
  n->MarqueRelationsPresentes(table);
  // Code 382 sits on a real link yet must read as absent, whereas 328 is kept. No link carries
  // 329, which probes just past the highest code recorded.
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
  // The pair is signalled from both ends. Each call adds one detection to the word of the node it
  // is called on, and both spans must still run from le to chat.
  droite->SignaleDetectionEntre(gauche, nullptr, nullptr, 0, nullptr, nullptr);
  gauche->SignaleDetectionEntre(droite, nullptr, nullptr, 0, nullptr, nullptr);
  for (SArbre* n : {gauche, droite}) {
    ASSERT_EQ(n->mot->Detections(1).size(), 1u);
    EXPECT_EQ(n->mot->Detections(1)[0]->premierMot, gauche->mot);
    EXPECT_EQ(n->mot->Detections(1)[0]->dernierMot, droite->mot);
  }
  // Without another node the span is this node alone, its first word empty.
  droite->SignaleDetectionEntre(nullptr, nullptr, nullptr, 0, nullptr, nullptr);
  // Index 1 is the second detection on this word, since the earlier call between the two nodes
  // left the first.
  EXPECT_EQ(droite->mot->Detections(1)[1]->premierMot, nullptr);
  EXPECT_EQ(droite->mot->Detections(1)[1]->dernierMot, droite->mot);
}

}  // namespace

namespace {

// A provisional candidate built and evaluated above an arena mark, then
// rolled back: the detections its evaluation left on the words name words
// only, never nodes of the freed part of the arena.
TEST(EvaluationArbre, CandidatProvisoireReculeAvecLeTas) {
  Arbres a;
  Mot* le = a.Lecture("le", 53, 0);
  Mot* chat = a.Lecture("chat", 45, 1);
  Tas tas(1024, 1024);
  // The leaf is allocated before the mark, so it outlives the rollback; the links and the root
  // come after it and do not. The words belong to the other builder and are untouched.
  SArbre* feuille = new (&tas) SArbre(nullptr, le, nullptr);
  const MarqueTas marque = MarqueTas::Prends(tas);
  auto* liens = static_cast<LienArbre*>(tas.Donne(sizeof(LienArbre)));
  liens[0] = LienArbre{feuille, kLienAGauche, 122};
  SArbre* racine = new (&tas) SArbre(nullptr, chat, nullptr);
  racine->liens = liens;
  racine->nbLiens = 1;
  racine->MetsEtendue(0, 2);
  ContexteAnalyse c(nullptr, nullptr);
  Liste<Antecedent>* anaphores = nullptr;
  racine->EvalueArbre(&c, &anaphores, nullptr);
  Maman m{nullptr, racine, 0, 0, 0};
  feuille->SignaleDetection(nullptr, racine, 0, nullptr, &m);
  feuille->SignaleDetectionEntre(racine, nullptr, racine, 0, nullptr, &m);
  // Placement new in the arena means nobody else runs this destructor, and it has to run while the
  // node's memory is still held.
  racine->~SArbre();
  tas.ReculeJusquaMarque(marque);
  // Memory is taken again and overwritten, so that a detection still holding a freed node could
  // not pass by finding its old contents intact.
  std::memset(tas.Donne(512), 0xAB, 512);
  // The two explicit signals account for both detections, so the evaluation itself must add none
  // to le.
  ASSERT_EQ(le->Detections(1).size(), 2u);
  for (const auto& d : le->Detections(1)) {
    EXPECT_TRUE(d->premierMot == le || d->premierMot == chat);
    EXPECT_TRUE(d->dernierMot == le || d->dernierMot == chat);
    EXPECT_TRUE(!d->motReferent || d->motReferent == chat);
  }
  feuille->~SArbre();
}

}  // namespace

#include "analyse/fins_de_phrase.h"

namespace {

TEST(FinsDePhrase, CodesDArretDuMarquage) {
  EXPECT_TRUE(EstCodeArretMarquage(180, false));
  EXPECT_TRUE(EstCodeArretMarquage(270, true));
  // Code 238 depends on the second argument: it stops the marking with false and lets it go on
  // with true.
  EXPECT_TRUE(EstCodeArretMarquage(238, false));
  EXPECT_FALSE(EstCodeArretMarquage(238, true));
  EXPECT_FALSE(EstCodeArretMarquage(81, false));

  Arbres a;
  SArbre* avant = a.Feuille("il", 113, 0);
  SArbre* apres = a.Feuille("oui", 1, 2);
  SArbre* point = a.Feuille(".", 180, 3);
  SArbre* dit = a.Noeud(a.Lecture("dit", 151, 1), {Gauche(avant, 295), Droite(apres, 81), Droite(point, 180)});
  Maman racine{nullptr, dit, 0, 0, 0};
  EtatFinsDePhrase libre;
  // Starting from a default state, the marking passes links 295 and 81, so il, dit and oui are all
  // marked before the period is reached.
  dit->MarqueFinsDePhrase(libre, &racine, false);
  EXPECT_TRUE(avant->MotATrait43() && dit->MotATrait43() && apres->MotATrait43());
  EXPECT_FALSE(point->MotATrait43());  // marking stops at code 180
  EXPECT_TRUE(libre.motMarque);
}

}  // namespace
