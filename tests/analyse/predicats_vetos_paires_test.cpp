// The weighted pair checks beside the attachment vetoes: the relation-142
// dislocations and the adjective after a noun at a boundary, on hand-made
// nodes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/scoocs.h"
#include "analyse/sarbre.h"
#include "commun/octets_le.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "cooc/cooc_dico.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class VetosPaires : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // A category of the group that is not in the other one.
  static std::uint16_t CategorieDe(std::uint16_t groupe, std::uint16_t hors) {
    for (std::uint16_t c = 1; c < kNbCategories; ++c)
      if (!EstCodeGroupe(c) && EstCategorieDansGroupe(c, groupe) && !EstCategorieDansGroupe(c, hors)) return c;
    return 0;
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// A dislocated node of category 462 whose head has an attribute: a relative
// or interrogative «que» leaves the tree's weight alone; a noun group
// lowers it to 89 even when the check then refuses (no subject «ce»).
TEST_F(VetosPaires, QueXPourDisloquee) {
  const std::uint16_t groupe631 = CategorieDe(631, 632);
  ASSERT_NE(groupe631, 0);
  const struct {
    std::uint16_t categorieP;
    bool ponderer;
    std::uint8_t poidsArbre;
  } cas[] = {{126, true, 128}, {125, true, 128}, {groupe631, true, 89}, {groupe631, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"ce", "que", "je", "veux"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 45}));
    a->MetsCategorie(462);
    SArbre* p = l.Noeud(l.Ajoute({.categorie = k.categorieP, .position = 1}));
    p->MetsCategorie(k.categorieP);
    SArbre* b = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .modes = 1}), {Gauche(p, 50)});
    Maman racine{nullptr, b, 0};
    Maman lien{&racine, a, 142};
    EXPECT_FALSE(c_.EvalueQueXPourDisloquee(&lien, a, b, k.ponderer)) << k.categorieP;
    EXPECT_EQ(b->poids, k.poidsArbre) << k.categorieP;
  }
  // Without an attribute of the head, nothing is admitted.
  Lectures l({"x", "y"});
  SArbre* a = l.Noeud(l.Ajoute({.categorie = 45}));
  a->MetsCategorie(462);
  SArbre* b = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}));
  Maman racine{nullptr, b, 0};
  Maman lien{&racine, a, 142};
  EXPECT_FALSE(c_.EvalueQueXPourDisloquee(&lien, a, b, true));
  EXPECT_FALSE(c_.EvalueQueXPourDisloquee(&lien, a, nullptr, true));
}

// An adjective of trait 974 after a noun that ends the segment before a
// comma: a feminine one halves the weight even when refused later.
TEST_F(VetosPaires, AdjectifApresNom) {
  const struct {
    std::uint16_t trait;
    std::uint8_t genre;
    bool virgule, accepte;
    std::uint8_t poids;
  } cas[] = {
      {974, 1, true, true, 128},  // the adjective starts the sentence
      {974, 2, true, true, 64},   {974, 2, false, false, 64},
      {975, 1, true, false, 128},  // neither trait 974 nor 3589
  };
  for (const auto& k : cas) {
    Lectures l({"seule", "la", "nuit", ",", "x"});
    if (k.virgule) l.Ajoute({.categorie = 184, .position = 3});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 51, .traits = {k.trait}, .genre = k.genre, .nombre = 1}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .genre = 2, .nombre = 1}));
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueAdjectifApresNom(a, n, false, false), k.accepte) << k.trait << " " << int(k.genre);
    EXPECT_EQ(c_.poids, k.poids) << k.trait << " " << int(k.genre);
  }
}

// One verb whose own list gives kind 1 the codes of `codes1` (conditions {0}
// and {0, 1}).
std::shared_ptr<const TableCooc> TableCodes(std::initializer_list<std::uint16_t> codes1) {
  std::vector<std::uint8_t> r[TableCooc::kNbRegions];
  for (auto& x : r) x = {0, 0};
  auto& codes = r[TableCooc::kCodes];
  for (std::uint16_t c : codes1) U16(codes, c), U32(codes, 0);
  U16(codes, kFinListeCodesCooc);
  auto& rel = r[TableCooc::kRelations];
  rel.resize(18, 0);
  rel.push_back(0);                                // 18: {}
  rel.push_back(2), U32(rel, 0), rel.push_back(0);  // 19: {1}
  rel.push_back(2), U32(rel, 2), rel.push_back(0);  // 25: own list
  auto& e = r[TableCooc::kEntrees];
  U32(e, 18), e.push_back(4);
  U32(e, 19), e.push_back(6);
  U32(e, 0);
  const std::uint16_t groupes[kNbGroupesCooc] = {};
  return TableCooc::Lis(TableCooc::Ecris(r, {{100, 25, 2}}, groupes), "essai");
}

}  // namespace

// «ce» + clause (271) under a verb expecting code 2482: without code 2539 the
// weight drops to 12/128; with it and trait 2339, a subjunctive clause
// halves it; anything else leaves it. (The 115/128 of an indicative clause
// not agreeable in the subjunctive waits on the word's agreement test, which
// accepts every form until it is written.)
TEST_F(VetosPaires, CeRelatif) {
  InstalleServicesCoocAnalyse();
  const struct {
    std::initializer_list<std::uint16_t> codes;
    std::vector<std::uint16_t> traitsVerbe;
    std::uint8_t modes;
    int poids;
  } cas[] = {{{2482}, {}, 2, 12},
             {{2482, 2539}, {2339}, 2, 64},
             {{2482, 2539}, {}, 2, 128},
             {{2539}, {2339}, 2, 128}};
  for (const auto& k : cas) {
    std::unique_ptr<CoocDico> dico(CreeCoocDicoDepuis(TableCodes(k.codes), 25, 2, 0, 0, 0));
    Tas tas;
    Lectures l({"dit", "ce", "qu'il", "fait"});
    SArbre* r = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .longueur = 2, .modes = k.modes}));
    r->MetsCategorie(488);
    SArbre* ce = l.Noeud(l.Ajoute({.categorie = 122, .position = 1, .fixe = MotFixeCePronDem1392}), {Droite(r, 271)});
    ce->MetsCategorie(397);
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .traits = k.traitsVerbe, .modes = 1}));
    verbe->coocs = SCoocs::Cree(dico.get(), tas);
    c_.ReinitialiseEtat();
    c_.PondereCeRelatif(ce, verbe);
    EXPECT_EQ(c_.poids, k.poids) << k.codes.size() << " " << int(k.modes);
    verbe->coocs = nullptr;
  }
}
