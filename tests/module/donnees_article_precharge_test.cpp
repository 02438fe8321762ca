// What the preload and the reset of lazily created data do to the fixed
// codes and the trigram table.
#include <gtest/gtest.h>

#include <filesystem>

#include "commun/donnees_test.h"
#include "commun/etat_module_test.h"
#include "dico/donnees_annexes/donnees_trigrammes.h"
#include "dico/donnees_article.h"
#include "kdt/fichiers.h"
#include "module/verbule_fr.h"
#include "verbule/analyse_neuronale.h"
#include "verbule/contexte_perso.h"
#include "verbule/noms_fichiers.h"

namespace {

// Replaces the trigram table of a test directory. Each map entry gives a pair of letters and the
// string of letters that may follow it.
void EcrisTrigrammes(const DossierDonneesTest& d, const std::map<std::u16string, std::u16string>& suites) {
  kdt::TamponEcriture t;
  DonneesTrigrammeProximitayFR::Ecris(suites, t);
  std::filesystem::path p = d.Dicos() / KNomTrigramme;
  // Removing first makes a new file under the same name, so whoever still has the old one open
  // keeps its contents. A missing file is no error.
  std::filesystem::remove(p);
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(p.string()), t.Octets().data(), t.Taille());
}

TEST(PrechargeDonneesArticle, CodesEtTableDesTrigrammes) {
  GardeEtatModule etatModule;
  AnalyseNeuronale::MetsInterfaceONNXDisponible(true);
  DossierDonneesTest donnees;
  donnees.Active();
  // An empty table: the trigram code is made only when a pair is decoded.
  EcrisTrigrammes(donnees, {});
  // Another test of the process may already have created this code, so its state is noted here and
  // compared later instead of being expected false.
  const bool trigrammeAvant = CodeHuffmanUniChaineTrigramme::EstCree();
  ContextePerso contexte;
  VerbuleFR* v = VerbuleFR::Commun();
  ASSERT_TRUE(v->Initialise(contexte));
  // Forgets a table read by an earlier test; otherwise the preload could keep it and not read the
  // empty one.
  VariableDonneesTrigrammeProximitay().Reinitialise();
  v->PrechargeTout(contexte);
// The list macro applies this one to each code class, and #Nom prints the class that failed.
#define VERBULE_VERIFIE_CODE(Nom) EXPECT_TRUE(Nom::EstCree()) << #Nom;
  VERBULE_CODES_HUFFMAN(VERBULE_VERIFIE_CODE)
#undef VERBULE_VERIFIE_CODE
  EXPECT_EQ(CodeHuffmanUniChaineTrigramme::EstCree(), trigrammeAvant) << "not preloaded";
  ASSERT_TRUE(VariableDonneesTrigrammeProximitay().EstCreee());
  EXPECT_EQ(VariableDonneesTrigrammeProximitay().Donne()->NbPaires(), 0u);

  // The reset reads the table again; the codes stay.
  const auto* definitions = CodeHuffmanUniChaineDefinitionsFrancais::Partagee();
  EcrisTrigrammes(donnees, {{u"qu", u"e"}});
  v->ReinitialiseDonneesParesseuses();
  // The reset only drops the table; the next Donne creates it from the file just written.
  EXPECT_FALSE(VariableDonneesTrigrammeProximitay().EstCreee());
  // Position 3 follows the pair "qu" at positions 1 and 2, whose only follower is 'e': it is
  // accepted here, and 'a' is refused below.
  EXPECT_TRUE(VariableDonneesTrigrammeProximitay().Donne()->EstTrigrammePossible(u"aque", 3, u'e'));
  EXPECT_FALSE(VariableDonneesTrigrammeProximitay().Donne()->EstTrigrammePossible(u"aqua", 3, u'a'));
  EXPECT_TRUE(CodeHuffmanUniChaineTrigramme::EstCree());
  EXPECT_EQ(CodeHuffmanUniChaineDefinitionsFrancais::Partagee(), definitions);
  // Drops the table that came from this test's directory, so that later tests do not find it.
  VariableDonneesTrigrammeProximitay().Reinitialise();
  v->Termine();
}

// The test directory holds no trigram table unless EcrisTrigrammes writes one. The preload must
// then log the failure, leave the table uncreated and not throw.
TEST(PrechargeDonneesArticle, SansTableDesTrigrammes) {
  GardeEtatModule etatModule;
  AnalyseNeuronale::MetsInterfaceONNXDisponible(true);
  DossierDonneesTest donnees;
  donnees.Active();
  ContextePerso contexte;
  VerbuleFR* v = VerbuleFR::Commun();
  ASSERT_TRUE(v->Initialise(contexte));
  VariableDonneesTrigrammeProximitay().Reinitialise();
  // Cleared just before the preload, so that an entry found afterwards comes from it.
  JournalModule().OublieEntrees();
  EXPECT_NO_THROW(v->PrechargeTout(contexte));
  EXPECT_FALSE(VariableDonneesTrigrammeProximitay().EstCreee());
  ASSERT_FALSE(JournalModule().DonneDernieresEntrees().empty()) << "the missing file is logged";
  v->Termine();
}

}  // namespace
