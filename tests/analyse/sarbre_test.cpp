// The tree node: attachment spans, flags and weights, traits and trait
// conflicts, equality, weight operations; the analysis context's states.
#include <gtest/gtest.h>

#include <utility>

#include "analex/detections_lexicales.h"
#include "analyse/analyseur_test_commun.h"
#include "analyse/contexte_analyse.h"
#include "analyse/noeuds_test.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "kdt/exceptions.h"

namespace {

// Nodes on an arena, made without a parser.
struct Noeuds {
  // Nodes are built in this arena by placement new and are not deleted one by one. Their words
  // belong to mots, so a node is usable only as long as the whole structure lives.
  Tas tas{4096, 4096};
  ContexteAnalyse contexte{nullptr, nullptr};
  std::vector<std::unique_ptr<Mot>> mots;

  // Weight and traits are put on the word before the node is built, because the node takes them
  // from it: a word at 100 with traits 2 and 10 gives a leaf with the same values. The node keeps
  // a raw pointer to the word, which stays valid when mots grows since the vector moves only the
  // owning pointers.
  SArbre* Feuille(int debut, int fin, std::uint8_t poids = 128, std::uint16_t categorie = 45,
                  std::initializer_list<unsigned> traits = {}) {
    mots.emplace_back(essai::Lecture<Mot>(nullptr, "x", categorie, {}, debut, fin));
    mots.back()->MetsPourcentage(poids);
    for (unsigned t : traits) mots.back()->MetsTraitsLexicaux(MasqueTrait(t), true);
    return new (&tas) SArbre(&contexte, mots.back().get(), &tas);
  }
  // Returns a new node and leaves the head as it was, so a test can attach several dependants to
  // one head. The result category and weight are inputs of the constructor read from the context;
  // they are set after the reset so that nothing from an earlier attachment remains.
  SArbre* Rattache(SArbre* tete, SArbre* dependant, std::uint16_t relation, int mode = 0, bool option4 = false,
                   std::uint8_t poidsContexte = 128) {
    contexte.ReinitialiseEtat();
    contexte.categorieResultat = tete->DonneCategorie();
    contexte.poids = poidsContexte;
    return new (&tas) SArbre(&contexte, tete, dependant, relation, mode, false, option4, false, false, &tas);
  }
};

TEST(SArbre, Feuille) {
  Noeuds n;
  SArbre* f = n.Feuille(3, 5, 100, 45, {2, 10});
  EXPECT_EQ(f->DonneDebut(), 3);
  EXPECT_EQ(f->DonneFin(), 5);
  EXPECT_EQ(f->poids, 100);
  EXPECT_EQ(f->nbLiens, 0);
  EXPECT_EQ(f->liens, nullptr);
  EXPECT_TRUE(f->ATraitSyntaxique(2));
  EXPECT_TRUE(f->ATraitSyntaxique(10));
  EXPECT_FALSE(f->EstDetermine());
  // An index outside the trait range throws instead of answering false; 124, used further down, is
  // still inside it.
  EXPECT_THROW(f->ATraitSyntaxique(127), kdt::exceptions::IndexHorsBorne);
}

TEST(SArbre, EtenduesEtDrapeauxDesLiens) {
  Noeuds n;
  SArbre* tete = n.Feuille(2, 4);
  // The span grows to take in the dependant: [2, 4) with [4, 6) gives [2, 6), and the determiner
  // at [0, 2) then makes it [0, 6).
  SArbre* aDroite = n.Rattache(tete, n.Feuille(4, 6), 57);
  EXPECT_EQ(aDroite->DonneDebut(), 2);
  EXPECT_EQ(aDroite->DonneFin(), 6);
  EXPECT_EQ(aDroite->liens[0].indicateurs, kLienADroite);
  SArbre* aGauche = n.Rattache(aDroite, n.Feuille(0, 2), 122);
  EXPECT_EQ(aGauche->DonneDebut(), 0);
  EXPECT_EQ(aGauche->DonneFin(), 6);
  ASSERT_EQ(aGauche->nbLiens, 2);
  EXPECT_EQ(aGauche->liens[0].relation, 122);  // the left dependent first
  EXPECT_EQ(aGauche->liens[1].relation, 57);
  EXPECT_TRUE(aGauche->EstDetermine());
  EXPECT_EQ(aDroite->nbLiens, 1);  // the head is unchanged
  // With a mode other than 0 the dependant [2, 3) already lies within the head, so the span stays
  // [2, 4). The mode only chooses the side noted beside the internal flag.
  for (int mode : {1, 2}) {
    SArbre* interne = n.Rattache(tete, n.Feuille(2, 3), 17, mode);
    EXPECT_EQ(interne->DonneDebut(), 2);
    EXPECT_EQ(interne->DonneFin(), 4);
    EXPECT_EQ(interne->liens[0].indicateurs, kLienInterne | (mode == 1 ? kLienAGauche : kLienADroite));
  }
  EXPECT_TRUE(n.Rattache(tete, n.Feuille(0, 2), 52)->EstFormeComposee());
  EXPECT_EQ(n.Rattache(tete, n.Feuille(4, 5), 2)->liens[0].indicateurs, 0u);  // members are on no side
  EXPECT_EQ(n.Rattache(tete, n.Feuille(4, 5), 56)->liens[0].indicateurs, kLienIncident | kLienADroite);
}

// A link added in place goes first, with flags by kind; unless it is an
// auxiliary (52) its relation kind is found on the node's own state.
TEST(SArbre, LienAjouteSurPlace) {
  Noeuds n;
  SArbre* tete = n.Rattache(n.Feuille(2, 4), n.Feuille(4, 6), 57);
  SCoocs* propre = SCoocs::Cree(nullptr, n.tas);
  tete->coocs = propre;
  n.contexte.fige = 0;
  // The flags are 0x100, the mark of an internal link, plus 0x800 for kind 1 here and 0x1000 for
  // kind 2 below. The last argument is the bit to set in relationsTrouvees: 0 gives 1, and 5 later
  // adds 32.
  tete->AjouteLienSansSpan(&n.contexte, n.Feuille(0, 1), 295, &n.tas, 1, 0);
  ASSERT_EQ(tete->nbLiens, 2);
  EXPECT_EQ(tete->liens[0].relation, 295);
  EXPECT_EQ(tete->liens[0].indicateurs, 0x900u);
  EXPECT_EQ(tete->liens[1].relation, 57);
  EXPECT_EQ(propre->relationsTrouvees, 1u);
  tete->AjouteLienSansSpan(&n.contexte, n.Feuille(1, 2), 52, &n.tas, 2, 3);
  EXPECT_EQ(tete->liens[0].indicateurs, 0x1100u);
  // Bit 3 was passed with relation 52 and must not appear.
  EXPECT_EQ(propre->relationsTrouvees, 1u);
  tete->AjouteLienSansSpan(&n.contexte, n.Feuille(1, 2), 84, &n.tas, 0, 5);
  EXPECT_EQ(propre->relationsTrouvees, 1u | (1u << 5));
}

TEST(SArbre, PoidsDuRattachement) {
  Noeuds n;
  SArbre* tete = n.Feuille(0, 1);
  EXPECT_EQ(n.Rattache(tete, n.Feuille(1, 2, 96), 57)->poids, 96);
  // The context weight multiplies in 128ths: 96 × 64 / 128 = 48. With option4, on the next line,
  // it is left out and 96 remains.
  EXPECT_EQ(n.Rattache(tete, n.Feuille(1, 2, 96), 57, 0, false, 64)->poids, 48);
  EXPECT_EQ(n.Rattache(tete, n.Feuille(1, 2, 96), 57, 0, true, 64)->poids, 96);
}

TEST(SArbre, PoidsDUnDependantEncadre) {
  // Without a parser the segment is the dependent's own end: u = 128 for a
  // dependent from 0, and 32 for one over a quarter of [0, 8).
  Noeuds n;
  SArbre* tete = n.Feuille(8, 9);
  EXPECT_EQ(n.Rattache(tete, n.Feuille(0, 8, 64, 724), 57)->poids, 64);
  // The span [6, 8) covers 2 of 8 positions, so u = 128 × 2 / 8 = 32. The dependant's loss of 128
  // − 64 = 64 counts only in that share: 64 × 32 / 128 = 16, and 128 − 16 = 112. With u = 128 the
  // whole loss counts, which gives the 64 above.
  SArbre* quart = n.Feuille(6, 8, 64, 724);
  EXPECT_EQ(n.Rattache(tete, quart, 57)->poids, 112);
}

TEST(SArbre, TraitsIncompatibles) {
  auto ensemble = [](std::initializer_list<unsigned> bits) {
    TraitsLexicaux t;
    for (unsigned b : bits) t = t | MasqueTrait(b);
    return t;
  };
  EXPECT_TRUE(TraitsIncompatibles(ensemble({12, 13}), ensemble({12, 13})));
  EXPECT_FALSE(TraitsIncompatibles(ensemble({0, 2}), ensemble({0, 2})));
  // The order of the arguments matters: 13 in the first set conflicts with 12 in the second, but
  // not the reverse. Having the same traits on both sides is no conflict in itself, as {0, 2}
  // shows.
  EXPECT_TRUE(TraitsIncompatibles(ensemble({13}), ensemble({12})));
  EXPECT_FALSE(TraitsIncompatibles(ensemble({12}), ensemble({13})));
  EXPECT_FALSE(TraitsIncompatibles(ensemble({17, 18, 60}), ensemble({17, 18, 60})));
  EXPECT_FALSE(TraitsIncompatibles(TraitsLexicaux{}, ensemble({1})));
  // A node whose traits conflict keeps 6/128 of its weight.
  Noeuds n;
  n.contexte.ReinitialiseEtat();
  SArbre* tete = n.Feuille(0, 1, 128, 45, {12});
  SArbre* noeud = n.Rattache(tete, n.Feuille(1, 2), 57);
  // Only the rule's mask is used: its 13 against the head's 12 is the conflicting order seen
  // above, so the weight falls from 128 to 128 × 6 / 128 = 6.
  Regle regle{0, 57, 1, 0, ensemble({13}), nullptr, nullptr};
  bool clone = false;
  noeud->CalculeTraits(&n.contexte, tete, noeud->liens[0].dependant, 57, false, regle.masque, &clone, &n.tas, false);
  EXPECT_EQ(noeud->poids, 6);
  EXPECT_FALSE(tete->ATraitsMasque(ensemble({14})));
  EXPECT_TRUE(tete->ATraitsMasque(ensemble({13})));
}

TEST(SArbre, TraitsMontants) {
  Noeuds n;
  SArbre* tete = n.Feuille(0, 1);
  SArbre* dependant = n.Feuille(1, 2, 128, 45, {8, 121});
  dependant->MetsTraitSyntaxique(7, true);  // a signal, not a word mark: leaves leave bit 7 out
  TraitsLexicaux montants;
  n.contexte.ReinitialiseEtat();
  // Must follow the reset, or the block on 121 could be lost before the traits are collected.
  n.contexte.traitsABloquer = MasqueTrait(121);
  dependant->DonneTraitsMontants(&n.contexte, tete, 57, montants);
  EXPECT_EQ(montants, MasqueTrait(7));  // 8 does not rise, 121 is kept down
}

TEST(SArbre, PoidsDesVerifications) {
  Noeuds n;
  SArbre* racine = n.Feuille(0, 1, 128);
  SArbre* fils = n.Feuille(1, 2, 128);
  // Each Maman entry points to its parent's. The one without a parent, mr, holds the root, which
  // is where the weight operations land even when they are called for fils.
  Maman mr{nullptr, racine, 0, 0, 0};
  Maman mf{&mr, fils, 57, kLienADroite, 0};
  // A percentage becomes a factor in 128ths, rounded down: 85 × 128 / 100 = 108.8, hence 108.
  EXPECT_EQ(FacteurDePourcentage(85), 108);
  EXPECT_EQ(MultipliePoidsArbre(fils, &mf, 100, "cent"), 128);
  EXPECT_EQ(racine->poids, 128);
  MultipliePoidsArbre(fils, &mf, 85, "baisse");
  EXPECT_EQ(racine->poids, 108);
  EXPECT_EQ(fils->poids, 128);  // the root's weight, not the child's
  // The return value is the factor applied, not the new weight: 64 comes back while the root goes
  // from 108 to 108 × 64 / 128 = 54.
  EXPECT_EQ(MultipliePoidsArbreParFacteur(fils, &mf, 64), 64);
  EXPECT_EQ(racine->poids, 54);
  MultipliePoidsArbre(fils, &mf, 0, "rejet");
  EXPECT_EQ(racine->poids, 0);
}

TEST(SArbre, PenalitesDesAttributs) {
  struct Cas {
    std::vector<std::int16_t> codes;
    std::uint8_t poids;
  };
  // The attributes are judged together, not one after the other: 1227 alone leaves 77, but 109
  // when 1226 stands beside it. A code without a penalty, such as 5, leaves 128.
  for (const Cas& c :
       {Cas{{1226, 1223}, 45}, Cas{{1224}, 15}, Cas{{1227, 1226}, 109}, Cas{{1227}, 77}, Cas{{5}, 128}}) {
    // Each case needs a new node, since the penalty is written into the node's weight.
    Noeuds n;
    SArbre* noeud = n.Feuille(0, 1);
    AttributsNoeud a;
    for (std::int16_t code : c.codes) a.attributs.push_back(AttributLexie{code, 0, 0, {}, 0});
    noeud->attributs = &a;
    noeud->AppliquePenalitesAttributs(&n.contexte);
    EXPECT_EQ(noeud->poids, c.poids);
  }
}

TEST(SArbre, Egalite) {
  Noeuds n;
  SArbre* tete = n.Feuille(0, 1);
  SArbre* dependant = n.Feuille(1, 2);
  SArbre* a = n.Rattache(tete, dependant, 57);
  SArbre* b = n.Rattache(tete, dependant, 57);
  EXPECT_TRUE(a->EstEgal(b));
  // Traits 34 and 36 are ignored by the comparison, while 35 counts. Both nodes share head,
  // dependant and relation, so the traits are the only difference here.
  b->MetsTraitSyntaxique(34, true);
  b->MetsTraitSyntaxique(36, true);
  EXPECT_TRUE(a->EstEgal(b));
  b->MetsTraitSyntaxique(35, true);
  EXPECT_FALSE(a->EstEgal(b));
  EXPECT_FALSE(a->EstEgal(n.Rattache(tete, dependant, 58)));
  SArbre* autre = n.Feuille(1, 2);
  // The leaf has the same span, category and weight as dependant; a different numero is enough to
  // make the trees unequal.
  autre->numero = dependant->numero + 1;
  EXPECT_FALSE(a->EstEgal(n.Rattache(tete, autre, 57)));
}

TEST(ContexteAnalyse, EtatsSauves) {
  ContexteAnalyse c(nullptr, nullptr);
  c.PrepareEtats(5);
  EtatContexteAnalyse* pile = c.DonneEtats();
  pile[2].poids = 3;
  // Preparing the same size again reuses the block but resets its states, so the 3 written above
  // is back to 128.
  c.PrepareEtats(5);
  EXPECT_EQ(c.DonneEtats(), pile);
  EXPECT_EQ(pile[2].poids, 128);
  // Growing may move the block, so pile is not used after this call. Asking for the same or a
  // smaller size never shrinks it.
  c.AssureEtats(7);
  EXPECT_EQ(c.DonneCapaciteEtats(), 7);
  c.AssureEtats(7);
  c.AssureEtats(6);
  EXPECT_EQ(c.DonneCapaciteEtats(), 7);
  c.categorieResultat = 45;
  c.typeTete = 51;
  c.poids = 77;
  c.fige = 1;
  c.traitsAAjouter = MasqueTrait(3);
  c.traitsAEnlever = MasqueTrait(4);
  c.traitsABloquer = MasqueTrait(5);
  c.indicateurs = 0x40;
  EtatContexteAnalyse e;
  c.SauveEtat(&e);
  c.ReinitialiseEtat();
  // These two are cleared by hand so that finding 45 and 51 again can only come from RestaureEtat.
  c.categorieResultat = c.typeTete = 0;
  // The saved indicators are handed back as the return value.
  EXPECT_EQ(c.RestaureEtat(e), 0x40u);
  EXPECT_EQ(c.categorieResultat, 45);
  EXPECT_EQ(c.typeTete, 51);
  EXPECT_EQ(c.poids, 77);
  EXPECT_EQ(c.fige, 1);
  EXPECT_EQ(c.traitsAAjouter, MasqueTrait(3));
  EXPECT_EQ(c.traitsAEnlever, MasqueTrait(4));
  EXPECT_EQ(c.traitsABloquer, MasqueTrait(5));
}

TEST(ContexteAnalyse, DebutDePhrase) {
  essai::ParseurEssai p({"(", "a", "b", ")"});
  p.Lecture("a", 45, 1, 2);
  // The segment [1, 3) holds «a b» and leaves both parentheses outside. With false it still counts
  // as the start and the end of the sentence; with true it is neither.
  Segment ancetre(nullptr, 1, 3);
  Segment s(nullptr, 1, 3);
  s.MetsPhrase(p.segment().DonnePhrase());
  s.MetsAncetreEntreIntrons(&ancetre);
  ContexteAnalyse* c = p.contexte();
  std::vector<Mot*> aucune;
  // The questions below go to the context without naming a segment, so the parse of s has to run
  // first, even with no readings.
  std::unique_ptr<ResultatAnalyseur> r(p.analyseur().AnalyseLectures(&p.controle, &s, aucune));
  EXPECT_TRUE(c->EstSegmentEnDebutDePhrase(false));
  EXPECT_FALSE(c->EstSegmentEnDebutDePhrase(true));
  EXPECT_FALSE(c->EstSegmentEnFinDePhrase(true));
  EXPECT_TRUE(c->EstSegmentEnFinDePhrase(false));
  // A weight change of every accepted attachment.
  Noeuds n;
  c->poids = 128;
  // The same dependant costs more under relation 45, 96 / 128 or 75 %, than under relation 2,
  // where 108 is the factor of 85 %. The weight is lowered in place, hence the return to 128
  // between the calls.
  c->AjustePoidsSelonDependant(45, nullptr, n.Feuille(0, 1, 128, 84, {69}));
  EXPECT_EQ(c->poids, 96);
  c->poids = 128;
  c->AjustePoidsSelonDependant(2, nullptr, n.Feuille(0, 1, 128, 84, {69}));
  EXPECT_EQ(c->poids, 108);
}

}  // namespace

namespace {

TEST(SArbre, FacteurHorsOctetRefuseEnDebogage) {
  // 199 is the largest percentage whose factor fits a byte: 199 × 128 / 100 gives 254, while 200
  // gives 256. Likewise 127 × 254 / 128 gives 252, but 255 × 255 / 128 would give 508.
  EXPECT_EQ(FacteurDePourcentage(199), 254);
  EXPECT_EQ(MultipliePoids(255, 128), 255);
  EXPECT_EQ(MultipliePoids(127, 254), 252);
  // The macro demands the abort only in debug builds; with NDEBUG the statement is simply run.
  EXPECT_DEBUG_DEATH(FacteurDePourcentage(200), "octet");
  EXPECT_DEBUG_DEATH(MultipliePoids(128, 256), "octet");
  EXPECT_DEBUG_DEATH(MultipliePoids(255, 255), "octet");
}

TEST(Analyseur, TraceSansFormat) {
  essai::ParseurEssai p({"a"});
  p.Analyse();
  // The text must reach the trace unchanged: taken as a printf format, %s and %n would read
  // arguments that were never passed. The two numbers are appended after it, each with a space
  // before it.
  const char* texte = "baisse de 60 % %s %n %d";
  EXPECT_EQ(p.analyseur().AfficheTrace(texte, 3, 4), texte);
  const auto& traces = p.segment().DonnePhrase()->DonneTraces();
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_EQ(traces[0], "baisse de 60 % %s %n %d 3 4");
}

}  // namespace

namespace {

TEST(SArbre, ScoreFinalParMot) {
  // Origin 4 of the word, or trait 124 of the node: the score takes 90 %.
  Noeuds n;
  for (int cas = 0; cas < 3; ++cas) {
    SArbre* noeud = cas == 2 ? n.Feuille(0, 1, 128, 45, {124}) : n.Feuille(0, 1);
    if (cas == 1) noeud->mot->MetsOrigine(4);
    // A new candidate for each round, because the score is lowered in place. The 90 % becomes a
    // factor rounded down, 90 × 128 / 100 = 115, so a score of 128 ends at 115.
    AnalyseCandidate candidat;
    Maman racine{nullptr, noeud, 0, 0, 0};
    EXPECT_TRUE(AjusteScoreCandidatParMot(&racine, &n.contexte, &candidat));
    EXPECT_EQ(candidat.score, cas == 0 ? 128 : 115) << cas;
  }
}

}  // namespace

namespace {

// The final weight: each word's accepted detections lower one factor, which
// scales the tree's weight once; a dependant inside the tree already (link
// 0x100) is not walked.
TEST(SArbre, PoidsFinalSelonLesDetections) {
  struct Cas {
    const char* nom;
    int penaliteTete, penaliteDependant;  // percent; 0: no detection
    std::uint32_t indicateurs;            // of the dependant's link
    std::uint8_t poids;
  };
  // Penalties add up within the factor: two words at 25 % leave 128 − 32 − 32 = 64, and 100 × 64 /
  // 128 = 50. Applying them one after the other would give about 56.
  const Cas cas[] = {
      {"sans détection", 0, 0, 0, 100},
      {"la tête à 50 %", 50, 0, 0, 50},
      {"deux mots à 25 %", 25, 25, 0, 50},
      {"dépendant interne", 0, 50, kLienInterne, 100},
  };
  for (const Cas& k : cas) {
    essai::Arbres arbres;
    ContexteAnalyse contexte{nullptr, nullptr};
    Mot* tete = arbres.Lecture("lit", 151, 1);
    Mot* sujet = arbres.Lecture("elle", 113, 0);
    for (auto [m, p] : {std::pair{tete, k.penaliteTete}, std::pair{sujet, k.penaliteDependant}})
      if (p) {
        AjouteDetectionLexicale(*m, kCasseCasse);
        OccurrenceDetection& d = *m->Detections(0).back();
        // The detection's own value is replaced, so the case decides the penalty rather than the
        // kind of detection used to create it.
        d.valeur = static_cast<std::uint8_t>(p);
        d.message.texte = kdt::ChaineN("message calculé");
      }
    SArbre* arbre = arbres.Noeud(tete, {essai::Gauche(arbres.Noeud(sujet), 295, k.indicateurs)});
    // Set once the tree is built, so that the expected weights read directly as percentages.
    arbre->poids = 100;
    EXPECT_TRUE(arbre->AppliquePoidsFinal(&contexte)) << k.nom;
    EXPECT_EQ(arbre->poids, k.poids) << k.nom;
  }
}

}  // namespace
