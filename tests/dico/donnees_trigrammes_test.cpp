// The trigram proximity table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commun/donnees_test.h"
#include "commun/fichier_temporaire.h"
#include "dico/donnees_annexes/donnees_trigrammes.h"
#include "dico/donnees_article.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "verbule/noms_fichiers.h"

namespace {

namespace fs = std::filesystem;

// Each key is a pair of letters and its value the letters allowed after that pair.
fs::path EcrisTable(const std::map<std::u16string, std::u16string>& suites, const char* nom) {
  kdt::TamponEcriture t;
  DonneesTrigrammeProximitayFR::Ecris(suites, t);
  return EcritFichierTemporaire(t, nom);
}

TEST(Trigrammes, Requetes) {
  DonneesTrigrammeProximitayFR table(
      kdt::UniChemin(EcrisTable({{u"qu", u"aeio"}, {u"ét", u"aé"}}, "trigrammes_test.vtg").string()));
  EXPECT_EQ(table.NbPaires(), 2u);
  // `p` is the place of the candidate letter `c`, and the pair looked up is made of the two
  // characters before it. In "aqua" at 3 the pair is "qu", whose followers are "aeio": 'a' passes
  // and 'u' does not. The answer depends on `c`, not on the character the text has at `p`. Below 3
  // the answer is true without consulting the table.
  struct Cas {
    const char16_t* texte;
    int p;
    char16_t c;
    bool attendu;
  } cas[] = {
      {u"xyzw", 0, u'k', true},  {u"xyzw", 1, u'k', true},  {u"xyzw", 2, u'k', true},  // no look-up
      {u"aqua", 3, u'a', true},  {u"aqua", 3, u'u', false}, {u"aQUa", 3, u'a', true},  // pair lowered
      {u"aqua", 3, u'A', false},                                                       // c as given
      {u"xyzw", 3, u'w', false},                                                       // no entry
      {u"l'été", 4, u'é', true}, {u"l'ÉTé", 4, u'é', true},
  };
  for (const auto& x : cas)
    EXPECT_EQ(table.EstTrigrammePossible(x.texte, x.p, x.c), x.attendu)
        << kdt::ChaineN(x.texte).PreteUTF8() << " " << x.p;
}

TEST(Trigrammes, FichiersLimites) {
  // The strings are encoded by hand with the table's own code, because a map given to Ecris can
  // hold neither a repeated key nor a key without a value.
  const kdt::CodeHuffmanUniChaine& code = *CodeHuffmanUniChaineTrigramme::Partagee();
  {
    // The last value of a repeated key holds.
    kdt::TamponEcriture t;
    // The count is that of strings, not of pairs: 4 announces two keys and their two values.
    kdt::SerialiseurVarElias::Ecris(t, 4);
    for (const char* s : {"qu", "a", "qu", "ei"}) code.EncodeTouteLaChaineAvecLongueur(s, t);
    DonneesTrigrammeProximitayFR table(kdt::UniChemin(EcritFichierTemporaire(t, "trigrammes_double.vtg").string()));
    EXPECT_EQ(table.Suites(u"qu"), u"ei");
  }
  {
    DonneesTrigrammeProximitayFR vide(kdt::UniChemin(EcrisTable({}, "trigrammes_vide.vtg").string()));
    EXPECT_EQ(vide.NbPaires(), 0u);
    // Even an empty table accepts position 2, since no look-up takes place there; at position 3
    // the missing pair refuses the letter.
    EXPECT_TRUE(vide.EstTrigrammePossible(u"aqu", 2, u'e'));
    EXPECT_FALSE(vide.EstTrigrammePossible(u"aqua", 3, u'a'));
  }
  kdt::TamponEcriture impair;
  // Three strings leave the key "ab" without a value, which must raise rather than be read as an
  // empty list.
  kdt::SerialiseurVarElias::Ecris(impair, 3);
  for (const char* s : {"qu", "a", "ab"}) code.EncodeTouteLaChaineAvecLongueur(s, impair);
  kdt::TamponEcriture entier;
  DonneesTrigrammeProximitayFR::Ecris({{u"qu", u"aeio"}}, entier);
  kdt::TamponEcriture tronque;
  // One byte less than a valid table is enough: the last string no longer has its full data.
  tronque.EcrisOctets(entier.Octets().data(), entier.Taille() - 1);
  for (const auto& [t, nom] : {std::pair{&impair, "trigrammes_impair.vtg"}, {&tronque, "trigrammes_tronque.vtg"}})
    EXPECT_THROW(DonneesTrigrammeProximitayFR(kdt::UniChemin(EcritFichierTemporaire(*t, nom).string())),
                 kdt::exceptions::Exception)
        << nom;
  EXPECT_THROW(DonneesTrigrammeProximitayFR(kdt::UniChemin("/nulle/part.vtg")), kdt::exceptions::Exception);
}

TEST(Trigrammes, TablePartageeRelueApresReinitialisation) {
  DossierDonneesTest donnees;
  donnees.Active();
  auto& variable = VariableDonneesTrigrammeProximitay();
  // Forgets a table loaded by another test, so that the next request has to look in this test's
  // folder.
  variable.Reinitialise();
  EXPECT_THROW(variable.Donne(), kdt::exceptions::Exception) << "no file yet";
  fs::copy_file(EcrisTable({{u"qu", u"e"}}, "trigrammes_partage.vtg"), donnees.Dicos() / KNomTrigramme);
  DonneesTrigrammeProximitayFR* t = variable.Donne();
  ASSERT_NE(t, nullptr);
  // A second request gives back the same object instead of reading the file again.
  EXPECT_EQ(variable.Donne(), t);
  EXPECT_EQ(t->Suites(u"qu"), u"e");
  // copy_file refuses an existing target by default, so the old file goes first.
  fs::remove(donnees.Dicos() / KNomTrigramme);
  fs::copy_file(EcrisTable({{u"qu", u"ai"}}, "trigrammes_partage.vtg"), donnees.Dicos() / KNomTrigramme);
  // Without this reset the variable would go on answering "e" from the table already loaded. `t`
  // is not used past this point.
  variable.Reinitialise();
  EXPECT_EQ(variable.Donne()->Suites(u"qu"), u"ai");
  // Leaves no table from the temporary folder to the tests that follow.
  variable.Reinitialise();
}

}  // namespace
