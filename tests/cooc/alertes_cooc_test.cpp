#include "cooc/alertes_cooc.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "commun/octets_le.h"
#include "kdt/exceptions.h"

namespace {

// A table whose lexeme (word 100) has one condition (relation list 18:
// kind 1 → codes 2 {2616}) with the condition alerts at 32, and the
// government alerts at 2:
//   2:  bit 15, index 6 (112), kind 1 + 1, codes 10 {2616 with a sub-list}, message 40
//   14: index 1 (105), alert kind 2, message 0
//   20: index 70 (no type): ends the list before 26
//   26: index 2 (106), message 5
//   32: bit 15, index 2 (106), relation list 18, message 7
//   42: index 3 (107), message 9
//   48: end
struct Table {
  std::vector<std::uint8_t> regions[TableCooc::kNbRegions];
  std::uint16_t groupes[kNbGroupesCooc] = {};

  Table() {
    for (auto& r : regions) r = {0, 0};
    auto& rel = regions[TableCooc::kRelations];
    rel.resize(18, 0);
    rel.push_back(2), U32(rel, 2), rel.push_back(0);
    auto& codes = regions[TableCooc::kCodes];
    U16(codes, 2616), U32(codes, 0), U16(codes, kFinListeCodesCooc);  // 2
    U16(codes, 2616), U32(codes, 4), U16(codes, kFinListeCodesCooc);  // 10
    auto& a = regions[TableCooc::kSousCodes];
    U16(a, 0x8000 | 6), U16(a, 2), U32(a, 10), U32(a, 40);
    U16(a, 0x4000 | 1), U32(a, 0);
    U16(a, 70), U32(a, 0);
    U16(a, 2), U32(a, 5);
    U16(a, 0x8000 | 2), U32(a, 18), U32(a, 7);
    U16(a, 3), U32(a, 9);
    U16(a, 0);
    auto& e = regions[TableCooc::kEntrees];
    U32(e, 18), e.push_back(0x86), U32(e, 32);
    U32(e, kIdAlertesRegimeCooc), U32(e, 2);
    U32(e, 0);
  }
  std::shared_ptr<const TableCooc> Lis() const {
    const std::vector<LexemeCooc> lexemes = {{100, 0, 2}};
    return TableCooc::Lis(TableCooc::Ecris(regions, lexemes, groupes), "essai");
  }
};

struct Lu {
  std::uint16_t type, code;
  std::uint32_t sousListe;
  std::int32_t reference;
  std::uint8_t genre;
};

template <class Iter, class Alerte>
std::vector<Lu> LisTout(const LstAlertes& liste, Alerte alerte) {
  std::vector<Lu> lus;
  Iter it(liste);
  while (it.Suivant(&alerte))
    lus.push_back({alerte.typeAlerte, alerte.code, alerte.sousListe, alerte.referenceMessage, alerte.genreAlerte});
  EXPECT_EQ(alerte.genreAlerte, 0);
  EXPECT_FALSE(it.Suivant(&alerte));
  return lus;
}

void Compare(const std::vector<Lu>& lus, const std::vector<Lu>& attendus) {
  ASSERT_EQ(lus.size(), attendus.size());
  for (std::size_t i = 0; i < lus.size(); ++i) {
    EXPECT_EQ(lus[i].type, attendus[i].type) << i;
    EXPECT_EQ(lus[i].code, attendus[i].code) << i;
    EXPECT_EQ(lus[i].sousListe, attendus[i].sousListe) << i;
    EXPECT_EQ(lus[i].reference, attendus[i].reference) << i;
    EXPECT_EQ(lus[i].genre, attendus[i].genre) << i;
  }
}

TEST(AlertesCooc, LesListesSeLisentEntreeParEntree) {
  auto table = Table().Lis();
  Compare(LisTout<IterAlertesRegime>(LstAlertesRegime(table.get(), 2), typAlerteRegime()),
          {{112, 1, 10, 40, 0}, {105, 0xFFFF, 0, 0, 2}});
  Compare(LisTout<IterAlertesCooc>(LstAlertesCooc(table.get(), 32), typAlerteCooc()),
          {{106, 0, 18, 7, 0}, {107, 0, 0, 9, 0}});
  // No list, a list that starts at the end mark, a record not in the alert mode.
  EXPECT_TRUE(LisTout<IterAlertesCooc>(LstAlertesCooc(table.get(), 0), typAlerteCooc()).empty());
  EXPECT_TRUE(LisTout<IterAlertesCooc>(LstAlertesCooc(table.get(), 48), typAlerteCooc()).empty());
  typAlerteCooc autreMode;
  autreMode.mode = 1;
  IterAlertesCooc it(LstAlertesCooc(table.get(), 32));
  EXPECT_FALSE(it.Suivant(&autreMode));
  EXPECT_FALSE(it.Suivant(nullptr));
  // An entry cut by the end of the area ends the list.
  Table t;
  t.regions[TableCooc::kSousCodes].resize(38);
  auto courte = t.Lis();
  EXPECT_TRUE(LisTout<IterAlertesCooc>(LstAlertesCooc(courte.get(), 32), typAlerteCooc()).empty());
  // Alert kind 1 resolves its index through its own five types.
  EXPECT_EQ(DonneTypeAlerteCooc(1, 5), 3633);
  EXPECT_EQ(DonneTypeAlerteCooc(1, 6), 0);
  EXPECT_EQ(DonneTypeAlerteCooc(3, 63), 4328);
  EXPECT_EQ(DonneTypeAlerteCooc(0, 64), 0);
}

// The parser's side played by fakes: the record's node, a related node per
// kind (kind 1 only unless told), the gate, the weak-node test, the weight
// a sub-list check leaves, and the raised alerts.
struct Monde {
  int noeud = 0, objet = 0;
  bool faible = false, porte = true, sansObjet = false, coordination = false;
  std::uint8_t poidsSousListe = 128;
  std::vector<std::pair<std::uint16_t, SArbre*>> signalees;
};
Monde* monde = nullptr;

SArbre* Noeud(int& n) { return reinterpret_cast<SArbre*>(&n); }

class EvaluationAlertes : public ::testing::Test {
 protected:
  void SetUp() override {
    sauvegarde_ = DonneServicesCooc();
    monde = &m;
    ServicesCooc s;
    s.noeudDuLien = [](Maman*) { return Noeud(monde->noeud); };
    s.trouveNoeudLie = [](SArbre* n, ContexteAnalyse*, int genre, Maman*, int*, int occurrence, int mode) -> SArbre* {
      EXPECT_EQ(n, Noeud(monde->noeud));
      EXPECT_EQ(occurrence, 1);
      EXPECT_EQ(mode, 3);
      return genre == 1 && !monde->sansObjet ? Noeud(monde->objet) : nullptr;
    };
    s.accepteDependant = [](ContexteAnalyse*, int mode, int, std::uint16_t code, SArbre* d, SArbre*, std::uint16_t,
                            std::uint8_t*) { return mode == 3 && code == 2616 && d == Noeud(monde->objet); };
    s.verifieListe = [](SArbre*, ContexteAnalyse*, const LstCondCooc&, SArbre*, int, ResultatCooc* r) {
      r->poids = monde->poidsSousListe;
      return true;
    };
    s.accepteAlerte = [](ContexteAnalyse*, std::uint16_t, bool, Maman*) { return monde->porte; };
    s.estNoeudFaible = [](Maman*) { return monde->faible; };
    s.estCoordinationSujetsDoubles = [](Maman*) { return monde->coordination; };
    s.signaleAlerte = [](ContexteAnalyse*, const typAlerte& a, Maman*, Mot*, SArbre* cible) {
      monde->signalees.push_back({a.typeAlerte, cible});
    };
    InstalleServicesCooc(s);
    table_ = Table().Lis();
    dico_.reset(CreeCoocDicoDepuis(table_, 0, 2, 0, 0, 0));
  }
  void TearDown() override {
    InstalleServicesCooc(sauvegarde_);
    monde = nullptr;
  }
  std::vector<std::pair<std::uint16_t, SArbre*>> Evalue() {
    m.signalees.clear();
    dico_->EvalueAlertesRegime(nullptr, nullptr, nullptr);
    dico_->EvalueAlertesCooc(nullptr, 0, nullptr, nullptr, EtatConditionCooc());
    return m.signalees;
  }

  Monde m;
  ServicesCooc sauvegarde_;
  std::shared_ptr<const TableCooc> table_;
  std::unique_ptr<CoocDico> dico_;
};

TEST_F(EvaluationAlertes, ChaqueAlerteSelonSonNoeudLieEtSaSousListe) {
  using Attendu = std::vector<std::pair<std::uint16_t, SArbre*>>;
  SArbre* objet = Noeud(m.objet);
  EXPECT_EQ(dico_->DonneAlertesRegime(), 2u);
  // Government: 112 on its object, 105 on the word alone; condition: 106 on
  // the node its relation list finds, 107 on the word alone.
  EXPECT_EQ(Evalue(), (Attendu{{112, objet}, {105, nullptr}, {106, objet}, {107, nullptr}}));
  // A weak node keeps only the alerts with a related node.
  m.faible = true;
  EXPECT_EQ(Evalue(), (Attendu{{112, objet}, {106, objet}}));
  m.faible = false;
  // Without the object, the alerts that need it are not raised.
  m.sansObjet = true;
  EXPECT_EQ(Evalue(), (Attendu{{105, nullptr}, {107, nullptr}}));
  m.sansObjet = false;
  // A sub-list check that lowers the weight keeps the government alert down.
  m.poidsSousListe = 121;
  EXPECT_EQ(Evalue(), (Attendu{{105, nullptr}, {106, objet}, {107, nullptr}}));
  m.poidsSousListe = 128;
  // A coordination of two subjects suppresses the condition alerts only.
  m.coordination = true;
  EXPECT_EQ(Evalue(), (Attendu{{112, objet}, {105, nullptr}}));
  m.coordination = false;
  // The gate refuses them all.
  m.porte = false;
  EXPECT_TRUE(Evalue().empty());
}

TEST_F(EvaluationAlertes, UnIndexDeConditionHorsBorneLeve) {
  EXPECT_THROW(dico_->EvalueAlertesCooc(nullptr, 1, nullptr, nullptr, EtatConditionCooc()),
               kdt::exceptions::IndexHorsBorne);
  // A dictionary without alert lists evaluates nothing.
  std::unique_ptr<CoocDico> vide(CreeCoocDicoDepuis(table_, 0, 0, 0, 0, 0));
  vide->EvalueAlertesRegime(nullptr, nullptr, nullptr);
  EXPECT_TRUE(m.signalees.empty());
}

}  // namespace
