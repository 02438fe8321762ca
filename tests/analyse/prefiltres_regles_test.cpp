// The pre-filters of rule tests refuse only what the tests refuse: the
// parser gives the same candidates, trees and weights with and without them,
// on the measuring kit's short sentences and everyday errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/prefiltres_regles.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "analyse/table_regles.h"
#include "commun/analyse_donnees_test.h"
#include "commun/chemins_test.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// The tree in one line: each node's category, type, span, weight and word,
// then its links (relation, flags) and their dependants.
void Ecris(SArbre* n, std::string& s) {
  s += '(' + std::to_string(n->DonneCategorie()) + ' ' + std::to_string(n->type) + ' ' +
       std::to_string(n->DonneDebut()) + '-' + std::to_string(n->DonneFin()) + ' ' + std::to_string(n->poids);
  if (n->mot) s += ' ' + n->mot->DonneTexte().PreteUTF8();
  for (int i = 0; i < n->nbLiens; ++i) {
    s += " [" + std::to_string(n->liens[i].relation) + ' ' + std::to_string(n->liens[i].indicateurs) + ' ';
    Ecris(n->liens[i].dependant, s);
    s += ']';
  }
  s += ')';
}

class PrefiltresRegles : public AnalyseDonneesTest {
 protected:
  void TearDown() override { ActivePrefiltresRegles(true); }

  // Every segment of every line: the trees entered, the recovery stage
  // reached and each candidate with its evaluation and tree.
  std::vector<std::string> Analyses(const std::vector<std::string>& lignes) {
    Analyseur analyseur(*contexte_);
    analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
    std::vector<std::string> sorties;
    for (const std::string& ligne : lignes) {
      CtrlCorr ctrl;
      auto p = PhraseImpl::Jetonise(kdt::ChaineN(ligne.c_str()));
      for (Segment& segment : DecoupeEnSegments(*p)) {
        std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segment));
        std::string s = ligne + " | " + std::to_string(analyseur.DonneNbArbresAjoutes()) + ' ' +
                        std::to_string(analyseur.DonneEtapeRelance());
        for (AnalyseCandidate* c : analyseur.DonneCandidats()) {
          s += " {" + std::to_string(c->poids) + ' ' + std::to_string(c->score) + ' ' + std::to_string(c->complet) +
               std::to_string(c->force) + std::to_string(c->garde) + ' ';
          Ecris(c->arbre, s);
          s += '}';
        }
        sorties.push_back(std::move(s));
        analyseur.TermineSegment();
      }
    }
    return sorties;
  }
};

std::vector<std::string> Lignes(const char* liste) {
  std::ifstream f(std::filesystem::path(kSources) / "outils" / "mesure" / liste);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(f, l);)
    if (!l.empty()) lignes.push_back(l);
  return lignes;
}

TEST_F(PrefiltresRegles, MemesAnalysesSansPrefiltres) {
  std::vector<std::string> lignes = Lignes("courtes.txt");
  const std::vector<std::string> erreurs = Lignes("quotidien-erreurs.txt");
  lignes.insert(lignes.end(), erreurs.begin(), erreurs.end());
  ASSERT_GT(lignes.size(), 500u);
  ActivePrefiltresRegles(true);
  const std::vector<std::string> avec = Analyses(lignes);
  ActivePrefiltresRegles(false);
  const std::vector<std::string> sans = Analyses(lignes);
  ASSERT_EQ(avec.size(), sans.size());
  for (std::size_t i = 0; i < avec.size(); ++i) EXPECT_EQ(avec[i], sans[i]);
}

// A rule of the table and one of another table with the same test get its
// pre-filter; the switch takes it away; a rule without one gets none.
TEST_F(PrefiltresRegles, PrefiltreSelonLeTest) {
  const Regle* avec = nullptr;
  const Regle* sans = nullptr;
  for (int i = 0; i < kNbRegles && (!avec || !sans); ++i) {
    if (TableRegles[i].nomTest && std::string(TableRegles[i].nomTest) == "RegleApostrophe") avec = &TableRegles[i];
    if (!TableRegles[i].test) sans = &TableRegles[i];
  }
  ASSERT_NE(avec, nullptr);
  ASSERT_NE(sans, nullptr);
  const Regle copie = *avec;
  EXPECT_NE(DonnePrefiltreRegle(avec), nullptr);
  EXPECT_EQ(DonnePrefiltreRegle(&copie), DonnePrefiltreRegle(avec));
  EXPECT_EQ(DonnePrefiltreRegle(sans), nullptr);
  ActivePrefiltresRegles(false);
  EXPECT_FALSE(PrefiltresReglesActifs());
  EXPECT_EQ(DonnePrefiltreRegle(avec), nullptr);
}

}  // namespace
