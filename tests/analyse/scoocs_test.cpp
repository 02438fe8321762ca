// The co-occurrence state of nodes and the co-occurrence attachment check,
// the members' states of a coordination and the weights of verb members, on a
// hand-made co-occurrence table.
#include "analyse/scoocs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/table_regles.h"
#include "commun/octets_le.h"
#include "constantes/groupes_categories.h"

namespace {

// One verb: conditions {0} (subject alone, level 96), {0, 1} (direct
// object) and {0, 5} (reflexive pronoun); its own list gives kind 1 the codes {2616} and
// kind 5 the codes {2459}. With `objetPondere` the code 2616 has a sub-list
// that weighs the object at 50 % (code 2312, 64).
std::shared_ptr<const TableCooc> TableEssai(bool objetPondere = false) {
  std::vector<std::uint8_t> r[TableCooc::kNbRegions];
  for (auto& x : r) x = {0, 0};
  auto& rel = r[TableCooc::kRelations];
  rel.resize(18, 0);
  rel.push_back(0);                                                                 // 18: {}
  rel.push_back(2), U32(rel, 0), rel.push_back(0);                                  // 19: {1}
  rel.push_back(6), U32(rel, 0), rel.push_back(0);                                  // 25: {5}
  rel.push_back(2), U32(rel, 2), rel.push_back(6), U32(rel, 10), rel.push_back(0);  // 31: own list
  auto& codes = r[TableCooc::kCodes];
  U16(codes, 2616), U32(codes, objetPondere ? 2 : 0), U16(codes, kFinListeCodesCooc);
  U16(codes, 2459), U32(codes, 0), U16(codes, kFinListeCodesCooc);
  if (objetPondere) {
    auto& sous = r[TableCooc::kSousCodes];
    U16(sous, 2312), U32(sous, 64), U16(sous, kFinListeSousCodesCooc);
  }
  auto& e = r[TableCooc::kEntrees];
  U32(e, 18), e.push_back(4);
  U32(e, 19), e.push_back(6);
  U32(e, 25), e.push_back(6);
  U32(e, 0);
  const std::uint16_t groupes[kNbGroupesCooc] = {};
  return TableCooc::Lis(TableCooc::Ecris(r, {{100, 31, 2}}, groupes), "essai");
}

class Coocs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ConstruisMasquesGroupesCategories();
    InstalleServicesCoocAnalyse();
  }
  void SetUp() override { dico_.reset(CreeCoocDicoDepuis(TableEssai(), 31, 2, 0, 0, 0)); }

  SArbre* Noeud(const char* texte, std::uint16_t categorie, int debut, std::uint8_t modes = 0) {
    Mot* m = modes ? static_cast<Mot*>(essai::Lecture<Mot_Verbe>(nullptr, texte, categorie, {}, debut, debut + 1))
                   : essai::Lecture<Mot_AvecMorpho>(nullptr, texte, categorie, {}, debut, debut + 1);
    m->MetsModes(modes);
    mots_.emplace_back(m);
    return arbres_.Noeud(m);
  }
  SCoocs* Attache(SCoocs* etat, SArbre* tete, SArbre* d, int genre) {
    return VerifieAttachementCoocs(etat, &c_, tete, d, genre, d->DonneCategorie(), d->DonneDebut() > tete->DonneDebut(),
                                   9, tas_, false, 0, nullptr);
  }

  std::unique_ptr<CoocDico> dico_;
  Tas tas_;
  ContexteAnalyse c_{nullptr, nullptr};
  essai::Arbres arbres_;
  std::vector<std::unique_ptr<Mot>> mots_;
};

TEST_F(Coocs, UnObjetDirectEstPrisUneFoisSeulement) {
  SCoocs* etat = SCoocs::Cree(dico_.get(), tas_);
  ASSERT_NE(etat, nullptr);
  EXPECT_EQ(etat->conditionsEnAttente, 0x7u);
  EXPECT_EQ(etat->relationsAttendues, 0x23);  // kinds 0, 1, 5
  EXPECT_EQ(etat->niveauMax, 128);
  SArbre* il = Noeud("il", 113, 0);
  SArbre* mange = Noeud("mange", 151, 1, 1);
  SArbre* souris = Noeud("souris", 510, 2);
  // The subject meets {} and leaves {0, 1} and {0, 5} pending.
  SCoocs* sujet = Attache(etat, mange, il, 0);
  ASSERT_NE(sujet, nullptr);
  EXPECT_EQ(sujet->conditionsSatisfaites, 0x1u);
  EXPECT_EQ(sujet->conditionsEnAttente, 0x6u);
  EXPECT_EQ(sujet->relationsAttendues, 0x22);
  SCoocs* objet = Attache(sujet, mange, souris, 1);
  ASSERT_NE(objet, nullptr);
  EXPECT_EQ(objet->relationsTrouvees, 0x3);
  EXPECT_EQ(objet->conditionsSatisfaites, 0x2u);  // {0, 1} met; {0, 5} dropped
  EXPECT_EQ(objet->conditionsEnAttente, 0u);
  EXPECT_EQ(sujet->conditionsEnAttente, 0x6u);  // the head's state is left as it was
  // No kind is expected any more, and no pending condition takes a second object.
  EXPECT_EQ(objet->relationsAttendues, 0);
  EXPECT_EQ(Attache(objet, mange, Noeud("chat", 510, 3), 1), nullptr);
  // Before the subject, the object leaves {0, 1} pending: it expects the subject only.
  SCoocs* seul = Attache(etat, mange, souris, 1);
  ASSERT_NE(seul, nullptr);
  EXPECT_EQ(seul->conditionsEnAttente, 0x2u);
  EXPECT_EQ(seul->relationsAttendues, 0x1);
}

TEST_F(Coocs, ConditionPronominale) {
  SCoocs* etat = SCoocs::Cree(dico_.get(), tas_);
  SArbre* lave = Noeud("lave", 151, 1, 1);
  SCoocs* s = Attache(etat, lave, Noeud("se", 108, 0), 5);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->conditionsEnAttente, 0x4u);
  EXPECT_EQ(s->relationsAttendues, 0x1);
  EXPECT_EQ(DonneTypeRelationCooc(5, 108), 287);
  // The code list of kind 5 admits only the clitics 108 and 149.
  EXPECT_EQ(Attache(etat, lave, Noeud("ça", 121, 0), 5), nullptr);
}

// The weight the pair check gives (a head of category 550 costs 96) is the
// one the accepted attachment leaves, whatever the word's list asks before.
TEST_F(Coocs, PoidsDuControleDePaireGardeApresLaListeDuMot) {
  SCoocs* etat = SCoocs::Cree(dico_.get(), tas_);
  SArbre* tete = Noeud("mangé", 550, 1, 1);
  c_.ReinitialiseEtat();
  ASSERT_NE(Attache(etat, tete, Noeud("souris", 510, 2), 1), nullptr);
  EXPECT_EQ(c_.poids, 96);
}

TEST_F(Coocs, GardesDesGenres) {
  SCoocs* etat = SCoocs::Cree(dico_.get(), tas_);
  // No subject for a head of verbal mode 8; the same pair passes the check for kind 6.
  SArbre* mange = Noeud("mange", 151, 1, 8);
  SArbre* chat = Noeud("chat", 510, 0);
  EXPECT_FALSE(c_.VerifieAttacheCooc(0, mange, chat));
  EXPECT_TRUE(c_.VerifieAttacheCooc(6, mange, chat));
  EXPECT_EQ(Attache(etat, mange, chat, 0), nullptr);
  // The complement places are filled in order: 12 needs 6 found, 13 needs 12.
  EXPECT_EQ(Attache(etat, Noeud("mange", 151, 0, 1), Noeud("vite", 35, 1), 12), nullptr);
  EXPECT_EQ(Attache(etat, Noeud("mange", 151, 0, 1), Noeud("vite", 35, 1), 13), nullptr);
  // An empty state refuses every attachment.
  CoocDico vide;
  EXPECT_EQ(Attache(SCoocs::Cree(&vide, tas_), mange, chat, 1), nullptr);
}

// What a new verb leaf expects by its mode: an imperative (and a present
// participle) has its subject met; an indicative-or-imperative form still
// expects it.
TEST_F(Coocs, AttentesDUnVerbeSelonSonMode) {
  const struct {
    std::uint8_t modes;
    std::uint64_t enAttente, satisfaites;
    std::uint16_t trouves, attendus;
  } cas[] = {{8, 0x6, 0x1, 0x1, 0x22}, {32, 0x6, 0x1, 0x1, 0x22}, {9, 0x7, 0, 0, 0x23}, {1, 0x7, 0, 0, 0x23}};
  for (const auto& k : cas) {
    SArbre* v = Noeud("verbe", 151, 0, k.modes);
    v->coocs = SCoocs::Cree(dico_.get(), tas_);
    v->PrepareCoocsVerbe(&c_);
    EXPECT_EQ(v->coocs->conditionsEnAttente, k.enAttente) << int(k.modes);
    EXPECT_EQ(v->coocs->conditionsSatisfaites, k.satisfaites) << int(k.modes);
    EXPECT_EQ(v->coocs->relationsTrouvees, k.trouves) << int(k.modes);
    EXPECT_EQ(v->coocs->relationsAttendues, k.attendus) << int(k.modes);
  }
  // The imperative then takes its object and meets {0, 1}; no subject.
  SArbre* mange = Noeud("mange", 151, 0, 8);
  mange->coocs = SCoocs::Cree(dico_.get(), tas_);
  mange->PrepareCoocsVerbe(&c_);
  SCoocs* objet = Attache(mange->coocs, mange, Noeud("souris", 510, 1), 1);
  ASSERT_NE(objet, nullptr);
  EXPECT_EQ(objet->conditionsSatisfaites, 0x2u);
  EXPECT_EQ(Attache(mange->coocs, mange, Noeud("chat", 510, 2), 0), nullptr);
}

// A kind recorded with a code its list refuses drops the conditions that
// expect it and leaves the others alone.
TEST_F(Coocs, RelationVerifieeSelonLeCode) {
  SCoocs* s = SCoocs::Cree(dico_.get(), tas_);
  s->AjouteRelationVerifiee(&c_, 1, 2459, true, false, nullptr, nullptr);
  EXPECT_EQ(s->conditionsEnAttente, 0x5u);
  EXPECT_EQ(s->conditionsSatisfaites, 0u);
  EXPECT_EQ(s->relationsTrouvees, 0x2);
  EXPECT_EQ(s->relationsAttendues, 0x21);
  s = SCoocs::Cree(dico_.get(), tas_);
  s->AjouteRelationVerifiee(&c_, 1, 2616, true, false, nullptr, nullptr);
  EXPECT_EQ(s->conditionsEnAttente, 0x7u);  // {0, 1} still lacks its subject
}

// One co-occurrence rule for a pair: a node for every kind the head still
// expects and the pair's state accepts; a kind kept at 96 or more is marked.
TEST_F(Coocs, UnNoeudParGenreAttendu) {
  SArbre* mange = Noeud("mange", 151, 1, 1);
  mange->coocs = SCoocs::Cree(dico_.get(), tas_);
  SArbre* souris = Noeud("souris", 510, 2);
  Regle regle{};
  regle.relation = 9;
  regle.teteAGauche = 1;
  c_.ReinitialiseEtat();
  c_.marquesCoocs[0] = c_.marquesCoocs[1] = 0;
  Liste<SArbre> construits;
  mange->RattacheParCoocs(&c_, souris, &regle, &tas_, 3, &construits);
  std::vector<std::uint16_t> relations;
  for (SArbre* n : construits)
    for (int i = 0; i < n->nbLiens; ++i)
      if (n->liens[i].dependant == souris) relations.push_back(n->liens[i].relation);
  // Kinds 0 (an inverted subject) and 1 take the noun; kind 5 (the reflexive)
  // refuses it. Both attachments keep a weight of at least 96: both kinds are marked.
  EXPECT_EQ(relations, (std::vector<std::uint16_t>{295, 81}));
  EXPECT_EQ(c_.marquesCoocs[0], 0x3);
}

TEST_F(Coocs, MarquesDesGenresAPartirDe96) {
  const struct {
    std::uint8_t poids;
    unsigned genre;
    std::uint16_t marque;
  } cas[] = {{96, 1, 0x2}, {95, 1, 0}, {128, 0, 0x1}, {96, 6, 0x40}, {100, 12, 0x40}, {120, 13, 0x40}, {95, 13, 0}};
  for (const auto& k : cas) {
    c_.marquesCoocs[0] = c_.marquesCoocs[1] = 0;
    c_.poids = k.poids;
    c_.fige = 1;
    MarqueGenreCooc(&c_, k.genre);
    EXPECT_EQ(c_.marquesCoocs[0], k.marque) << int(k.poids) << " " << k.genre;
    EXPECT_EQ(c_.marquesCoocs[1], k.marque);
  }
}

TEST_F(Coocs, PoidsDesConditionsRetenues) {
  // Levels 5, 3, 7, all met, niveauMax 9: conditions 0 and 2 are retained,
  // the weight is 7 × 128 / 9, and the loss is charged once.
  EtatConditionCooc etats[3] = {{0, 5, 0}, {0, 3, 0}, {0, 7, 0}};
  SCoocs s;
  s.dico = dico_.get();
  s.conditionsSatisfaites = 0x7;
  s.niveauMax = 9;
  s.etats = etats;
  std::uint8_t poids = 0;
  s.CalculePoids(poids, true);
  EXPECT_EQ(poids, 99);
  EXPECT_EQ(s.conditionsSatisfaites, 0x5u);
  s.CalculePoids(poids, true);
  EXPECT_EQ(poids, 128);
  // Equality ignores the relation code and the records.
  SCoocs t = s;
  t.codeRelation = 81;
  t.etats = nullptr;
  EXPECT_TRUE(SCoocs::Egal(&s, &t));
  t.relationsTrouvees = 1;
  EXPECT_FALSE(SCoocs::Egal(&s, &t));
}

}  // namespace

// Relation 10: «veut[81: manger]» with «souris» after it; the verb below the
// head takes «souris» as its object, and the head is copied around the new
// verb node; the head itself keeps its link and its weight.
TEST_F(Coocs, CopiesDeLaTeteAutourDuVerbeInterne) {
  SArbre* veut = Noeud("veut", 151, 0, 1);
  SArbre* manger = Noeud("manger", 151, 1, 16);
  manger->coocs = SCoocs::Cree(dico_.get(), tas_);
  SArbre* tete = veut->RattacheGardantTraits(&c_, manger, 81, &tas_);
  const std::uint8_t poids = tete->poids;
  SArbre* souris = Noeud("souris", 510, 2);
  const Regle regle{static_cast<std::uint32_t>(151 | 510 << 10), 10, 1, 0, TraitsLexicaux{}, nullptr, nullptr};
  Liste<SArbre> copies;
  tete->RattacheCoocsEnProfondeur(&c_, souris, &regle, &tas_, &copies);
  ASSERT_GE(copies.DonneNombre(), 1);
  bool objet = false;
  for (SArbre* copie : copies) {
    EXPECT_NE(copie, tete);
    ASSERT_EQ(copie->nbLiens, 1);
    SArbre* verbe = copie->liens[0].dependant;
    EXPECT_EQ(copie->liens[0].relation, 81);
    ASSERT_NE(verbe, manger);
    EXPECT_EQ(verbe->DonneFin(), manger->DonneFin());  // the new verb node keeps its span
    ASSERT_EQ(verbe->nbLiens, 1);
    EXPECT_EQ(verbe->liens[0].dependant, souris);
    EXPECT_TRUE(verbe->liens[0].indicateurs & kLienInterne);
    objet = objet || verbe->liens[0].relation == 81;
  }
  EXPECT_TRUE(objet);
  EXPECT_EQ(tete->liens[0].dependant, manger);
  EXPECT_EQ(tete->poids, poids);
  EXPECT_EQ(manger->nbLiens, 0);
}

// Before a verb joins a coordination, the members' expectations are narrowed
// to the kinds they all still expect (on copies: the states stay shared with
// older trees); a member in the imperative has its subject; a member left
// with no condition refuses the newcomer.
TEST_F(Coocs, EtatsDesMembresAvantUnNouveauMembre) {
  Regle regle{};
  regle.relation = 3;
  regle.teteAGauche = 1;
  auto coordination = [&](SArbre* premier) {
    c_.ReinitialiseEtat();
    c_.categorieResultat = 562;
    return Coordonnant::CreeDepuisMembre(&c_, premier, Noeud("et", 157, 1), &regle, &tas_);
  };
  auto verbe = [&](int debut, std::uint8_t modes, std::uint64_t enAttente) {
    SArbre* v = Noeud("verbe", 151, debut, modes);
    v->coocs = SCoocs::Cree(dico_.get(), tas_);
    v->coocs->conditionsEnAttente = enAttente;
    v->coocs->RecalculeAttentes();
    return v;
  };
  SCoocs* sortie[2] = {};

  // «mange et boit»: a form that may be imperative, expecting kinds 0, 1
  // and 5; the newcomer has its subject and expects 1 and 5.
  SArbre* mange = verbe(0, 9, 0x7);
  SArbre* boit = verbe(2, 1, 0x7);
  boit->coocs->AjouteRelationsSansVerification(0x1);
  ASSERT_EQ(boit->coocs->relationsAttendues, 0x22);
  Coordonnant* c = coordination(mange);
  ASSERT_TRUE(c->FusionneCoocsMembres(&c_, boit, &tas_, sortie));
  ASSERT_NE(sortie[0], mange->coocs);
  EXPECT_EQ(sortie[0]->relationsTrouvees, 0x1);
  EXPECT_EQ(sortie[0]->conditionsSatisfaites, 0x1u);  // {0} met by the implied subject
  EXPECT_EQ(sortie[0]->relationsAttendues, 0x22);
  EXPECT_EQ(mange->coocs->relationsTrouvees, 0);
  EXPECT_EQ(sortie[1], boit->coocs);

  // The same expectations on both sides: the states are kept as they are.
  SArbre* lit = verbe(0, 1, 0x7);
  c = coordination(lit);
  ASSERT_TRUE(c->FusionneCoocsMembres(&c_, verbe(2, 1, 0x7), &tas_, sortie));
  EXPECT_EQ(sortie[0], lit->coocs);

  // A member expecting 0 and 1 beside one expecting 0 and 5: only kind 0
  // is common, and the first member keeps no condition.
  SArbre* prend = verbe(0, 1, 0x2);
  c = coordination(prend);
  EXPECT_FALSE(c->FusionneCoocsMembres(&c_, verbe(2, 1, 0x4), &tas_, sortie));
  EXPECT_EQ(prend->coocs->conditionsEnAttente, 0x2u);

  // A newcomer without a state changes nothing.
  ASSERT_TRUE(c->FusionneCoocsMembres(&c_, Noeud("ici", 35, 2), &tas_, sortie));
  EXPECT_EQ(sortie[0], prend->coocs);
  EXPECT_EQ(sortie[1], nullptr);
}

// «mange la soupe et boit le vin»: when the first verb has found its direct
// object, a second verb with a noun object of its own is a doubtful member
// (85 %); a marked object link or a first verb still without object costs nothing.
TEST_F(Coocs, ObjetsNominauxDesDeuxVerbes) {
  Regle regle{};
  regle.relation = 3;
  regle.teteAGauche = 1;
  const struct {
    bool objetTrouve;
    std::uint32_t lienObjet;
    std::uint8_t poids;
  } cas[] = {{true, 0, 108}, {false, 0, 128}, {true, kLienMarque20, 128}};
  for (const auto& k : cas) {
    SArbre* soupe = Noeud("soupe", 510, 1);
    SArbre* mange = arbres_.Noeud(arbres_.Lecture<Mot_Verbe>("mange", 151, 0), {essai::Droite(soupe, 81)});
    mange->coocs = SCoocs::Cree(dico_.get(), tas_);
    if (k.objetTrouve) mange->coocs->AjouteRelationsSansVerification(0x2);
    SArbre* et = Noeud("et", 157, 2);
    c_.ReinitialiseEtat();
    c_.categorieResultat = 562;
    Coordonnant* h = Coordonnant::CreeDepuisMembre(&c_, mange, et, &regle, &tas_);
    SArbre* vin = Noeud("vin", 510, 4);
    SArbre* boit = arbres_.Noeud(arbres_.Lecture<Mot_Verbe>("boit", 151, 3), {essai::Droite(vin, 81, k.lienObjet)});
    c_.ReinitialiseEtat();
    c_.PondereMembresVerbaux(h, boit, et, 1);
    EXPECT_EQ(c_.poids, k.poids) << k.objetTrouve << " " << k.lienObjet;
  }
}

// Completeness once a tree is whole: a met condition accepts, an unmet
// expectation of an ordinary verb kills the tree, a participle of category
// 550 is lowered; the node's own state is never changed by the check.
TEST_F(Coocs, CompletudeDesNoeuds) {
  Maman racine;
  SArbre* sans = Noeud("chat", 510, 0);
  racine.noeud = sans;
  EXPECT_TRUE(VerifieCompletudeNoeud(&c_, sans, nullptr));
  EXPECT_TRUE(VerifieCoocsDuNoeud(sans, &c_, &racine, true));

  SArbre* mange = Noeud("mange", 151, 1, 1);
  mange->coocs = SCoocs::Cree(dico_.get(), tas_);
  mange->PrepareCoocsVerbe(&c_);
  const SCoocs avant = *mange->coocs;
  racine.noeud = mange;
  EXPECT_FALSE(VerifieCompletudeNoeud(&c_, mange, nullptr));
  EXPECT_FALSE(VerifieCoocsDuNoeud(mange, &c_, &racine, true));
  EXPECT_TRUE(VerifieCoocsDuNoeud(mange, &c_, &racine, false));  // the fallback tree is not checked
  EXPECT_TRUE(SCoocs::Egal(mange->coocs, &avant));
  EXPECT_EQ(mange->coocs->conditionsEnAttente, avant.conditionsEnAttente);
  bool accepte = true, rejette = true;
  mange->CompleteCoocsImplicites(&c_, 151, false, 0, &accepte, &rejette, nullptr, nullptr);
  EXPECT_FALSE(accepte || rejette);
  EXPECT_EQ(mange->coocs->relationsTrouvees, avant.relationsTrouvees);

  // A verb may introduce speech only once its subject is found and while it
  // still expects its object.
  EXPECT_FALSE(mange->EstVerbeIntroducteurDeDiscours(&racine));
  // The subject found meets {0}.
  mange->coocs = Attache(mange->coocs, mange, Noeud("il", 113, 0), 0);
  ASSERT_NE(mange->coocs, nullptr);
  EXPECT_TRUE(mange->EstVerbeIntroducteurDeDiscours(&racine));
  EXPECT_TRUE(VerifieCompletudeNoeud(&c_, mange, nullptr));
  EXPECT_TRUE(VerifieCoocsDuNoeud(mange, &c_, &racine, true));
  EXPECT_EQ(mange->poids, 128);

  // An imperative needs no subject.
  SArbre* imperatif = Noeud("mange", 151, 0, 8);
  imperatif->coocs = SCoocs::Cree(dico_.get(), tas_);
  imperatif->PrepareCoocsVerbe(&c_);
  racine.noeud = imperatif;
  EXPECT_TRUE(VerifieCoocsDuNoeud(imperatif, &c_, &racine, true));

  // Unmet conditions on a participle of category 550: 60 % once, accepted.
  SArbre* participe = Noeud("mangé", 550, 0, 1);
  participe->coocs = SCoocs::Cree(dico_.get(), tas_);
  racine.noeud = participe;
  EXPECT_TRUE(VerifieCoocsDuNoeud(participe, &c_, &racine, true));
  EXPECT_EQ(participe->poids, MultipliePoids(128, FacteurDePourcentage(60)));
}

// The data's alerts of a node: its government alerts once, then the alerts
// of each met condition in increasing order with that condition's record.
class DicoAlertes : public CoocDico {
 public:
  explicit DicoAlertes(const CoocDico& d) : CoocDico(d) {}
  void EvalueAlertesRegime(ContexteAnalyse*, Maman* m, Mot* mot) const override { appels.push_back({-1, 0, m, mot}); }
  void EvalueAlertesCooc(ContexteAnalyse*, std::size_t i, Maman* m, Mot* mot,
                         const EtatConditionCooc& etat) const override {
    appels.push_back({static_cast<int>(i), etat.rangs, m, mot});
  }
  struct Appel {
    int condition;
    std::uint8_t rangs;
    Maman* maman;
    Mot* mot;
    bool operator==(const Appel&) const = default;
  };
  mutable std::vector<Appel> appels;
};

TEST_F(Coocs, AlertesDesConditionsSatisfaites) {
  DicoAlertes dico(*dico_);
  SArbre* mange = Noeud("mange", 151, 1, 1);
  SCoocs* etat = SCoocs::Cree(&dico, tas_);
  ASSERT_NE(etat, nullptr);
  etat->conditionsSatisfaites = 0b101;
  etat->etats[0].rangs = 1;
  etat->etats[1].rangs = 2;
  etat->etats[2].rangs = 5;
  Maman racine;
  etat->AppliqueConditionsSatisfaites(&c_, &racine);  // no node: nothing asked
  EXPECT_TRUE(dico.appels.empty());
  racine.noeud = mange;
  etat->AppliqueConditionsSatisfaites(&c_, &racine);
  const std::vector<DicoAlertes::Appel> attendus = {
      {-1, 0, &racine, mange->mot}, {0, 1, &racine, mange->mot}, {2, 5, &racine, mange->mot}};
  EXPECT_EQ(dico.appels, attendus);
}

namespace {

class CoocsEvaluees : public Coocs {
 protected:
  void SetUp() override { dico_.reset(CreeCoocDicoDepuis(TableEssai(true), 31, 2, 0, 0, 0)); }
  // «mange» with its met object condition, and the object when `lie`.
  SCoocs* Etat(SArbre* tete) {
    tete->coocs = SCoocs::Cree(dico_.get(), tas_);
    tete->coocs->conditionsEnAttente = 0;
    tete->coocs->conditionsSatisfaites = 0x2;
    return tete->coocs;
  }
  essai::Arbres noeuds_;
};

// A met condition evaluated on the tree: the object's sub-list lowers the
// condition's level, unless the condition already accepted that kind or the
// tree has no object; the pre-check's weight is computed on a copy, so a
// tree weighed twice is charged once.
TEST_F(CoocsEvaluees, NiveauDesConditionsSatisfaites) {
  SArbre* souris = noeuds_.Feuille("souris", 510, 2);
  SArbre* mange = noeuds_.Noeud(noeuds_.Lecture<Mot_Verbe>("mange", 151, 1), {essai::Droite(souris, 81)});
  Maman racine;
  racine.noeud = mange;
  const struct {
    bool lie, dejaAccepte;
    std::uint8_t niveau;
  } cas[] = {{true, false, 64}, {true, true, 128}, {false, false, 128}};
  for (const auto& k : cas) {
    SArbre* tete = k.lie ? mange : noeuds_.Noeud(noeuds_.Lecture<Mot_Verbe>("mange", 151, 1));
    racine.noeud = tete;
    SCoocs* etat = Etat(tete);
    if (k.dejaAccepte) etat->etats[1].relationsAcceptees = 0x2;
    EXPECT_EQ(CoocsPoidsReevalue(etat, &c_, &racine), k.niveau) << k.lie << k.dejaAccepte;
    EXPECT_EQ(CoocsPoidsReevalue(etat, &c_, &racine), k.niveau) << k.lie << k.dejaAccepte;
    EXPECT_EQ(etat->etats[1].niveau, 128);
    etat->EvalueSatisfaites(&c_, &racine);
    EXPECT_EQ(etat->etats[1].niveau, k.niveau) << k.lie << k.dejaAccepte;
  }
  // The government mode applies the weights of no code list.
  SCoocs* etat = Etat(mange);
  racine.noeud = mange;
  etat->EvaluePremiereSatisfaite(&c_, &racine);
  EXPECT_EQ(etat->etats[1].niveau, 128);
}

// The weight of a dependant by kind: the first condition expecting the kind
// that accepts it; none for a kind no condition expects.
TEST_F(CoocsEvaluees, PoidsSelonLaRelation) {
  SArbre* souris = noeuds_.Feuille("souris", 510, 2);
  SArbre* mange = noeuds_.Noeud(noeuds_.Lecture<Mot_Verbe>("mange", 151, 1), {essai::Droite(souris, 81)});
  Etat(mange);
  Maman racine;
  racine.noeud = mange;
  std::uint8_t poids = 0;
  EXPECT_EQ(mange->EvalueConditionsCooc(&c_, 1, &racine, souris, &poids), 1);
  EXPECT_EQ(poids, 64);
  poids = 0;
  EXPECT_EQ(mange->EvalueConditionsCooc(&c_, 5, &racine, souris, &poids), 0);
  EXPECT_EQ(poids, 0);
  EXPECT_EQ(noeuds_.Feuille("chat", 510, 3)->EvalueConditionsCooc(&c_, 1, &racine, souris, &poids), 0);
}

// The node a condition's kind designates: the dependant of its relation, the
// complement places by rank, never the node itself.
TEST_F(CoocsEvaluees, NoeudSelonLeGenre) {
  SArbre* a = noeuds_.Feuille("à", 562, 2);
  SArbre* de = noeuds_.Feuille("de", 562, 3);
  SArbre* objet = noeuds_.Feuille("souris", 510, 4);
  SArbre* v = noeuds_.Noeud(noeuds_.Lecture<Mot_Verbe>("parle", 151, 1),
                            {essai::Droite(a, 57), essai::Droite(de, 59), essai::Droite(objet, 81)});
  const struct {
    int genre, rang;
    SArbre* attendu;
  } cas[] = {{1, 1, objet}, {6, 1, a}, {12, 2, de}, {13, 3, nullptr}, {3, 1, nullptr}, {15, 1, nullptr}};
  for (const auto& k : cas) {
    int trouve = -1;
    EXPECT_EQ(TrouveNoeudSelonRelationCooc(v, &c_, k.genre, nullptr, &trouve, k.rang, 1), k.attendu) << k.genre;
    EXPECT_EQ(trouve, k.genre);
  }
}

}  // namespace
