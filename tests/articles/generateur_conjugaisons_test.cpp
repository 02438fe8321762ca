// The conjugation article's XML from a generator filled by hand, and the
// participle-agreement options.
#include <gtest/gtest.h>

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "articles/conjugaisons/convertisseur_conjugaisons.h"
#include "articles/conjugaisons/generateur_conjugaisons_fr.h"
#include "verbule/contexte_perso.h"

namespace {

using Generateur = XMLGenerateurConjugaisonsImplFR;

// Overlapping matches count too, because each search resumes one character after the last match:
// "aaa" holds "aa" twice. `partie` must not be empty, since an empty text matches at every
// position.
std::size_t Nombre(const std::string& texte, const std::string& partie) {
  std::size_t n = 0;
  for (auto p = texte.find(partie); p != std::string::npos; p = texte.find(partie, p + 1)) ++n;
  return n;
}

std::unique_ptr<CelluleConjugaison> Cellule(const char* forme) {
  auto c = std::make_unique<CelluleConjugaison>();
  c->Forme = forme;
  return c;
}

class GenerateurConjugaisons : public ::testing::Test {
 protected:
  ContextePerso contexte_;
  // Members are built in declaration order, so the context has to stay above the generator
  // constructed from it.
  Generateur g_{contexte_};
  std::string Article() { return g_.DonneXMLArticle().PreteUTF8(); }
};

// A generator left as constructed still writes the window-context element, its attributes empty or
// 0, while the auxiliaries element is left out altogether.
TEST_F(GenerateurConjugaisons, SansTableauNiListe) {
  EXPECT_FALSE(g_.PossedeConjugaisons());
  const std::string xml = Article();
  EXPECT_EQ(xml.find("<auxiliaires>"), std::string::npos);
  EXPECT_NE(xml.find("<contexteFenetre fragment=\"\" formePronominale=\"0\" variantePhonetique=\"0\" />"),
            std::string::npos);
  EXPECT_EQ(g_.DonneSuffixeTitre(), "");
  g_.EstFormePronominale = true;
  EXPECT_EQ(g_.DonneSuffixeTitre(), " - Pronominal");
}

TEST_F(GenerateurConjugaisons, TableauxActifsEtGroupesDOptions) {
  // `tableaux` gives the table codes in order: 0 for the simple tenses, 1 for avoir, 2 for être.
  // `courant` picks the active compound table: with {0, 1, 2} and 2, avoir is "faux" and être
  // "vrai". In the last case 2 has no table, and avoir, the one compound table present, is active
  // all the same.
  struct Cas {
    std::vector<CodeAuxiliaire> tableaux;
    CodeAuxiliaire courant;
    const char* avoir;  // actif of the avoir table, or null when absent
    const char* etre;
  };
  for (const Cas& c : {Cas{{0}, 0, nullptr, nullptr}, Cas{{0, 1, 2}, 2, "faux", "vrai"},
                       Cas{{0, 2, 1}, 1, "vrai", "faux"}, Cas{{0, 1}, 2, "vrai", nullptr}}) {
    // A new generator for each case, so that no table slot set by the previous case carries over.
    Generateur g(contexte_);
    g.NbTableaux = static_cast<int>(c.tableaux.size());
    for (std::size_t i = 0; i < c.tableaux.size(); ++i) g.AuxiliairesTableaux[i] = c.tableaux[i];
    g.AuxiliaireCourant = c.courant;
    const std::string xml = g.DonneXMLArticle().PreteUTF8();
    SCOPED_TRACE(xml.substr(0, 200));
    EXPECT_NE(xml.find("<tableau ident=\"simple\" titre=\"Temps simples\" titreCourt=\"Simples\" actif=\"vrai\""),
              std::string::npos);
    EXPECT_NE(xml.find("<optionsaccord ident=\"simple\" actif=\"faux\"></optionsaccord>"), std::string::npos);
    for (auto [ident, actif] : {std::pair{"avoir", c.avoir}, std::pair{"etre", c.etre}}) {
      const std::string debut = std::string("<tableau ident=\"") + ident + "\" numero=\"";
      if (!actif) {
        EXPECT_EQ(xml.find(debut), std::string::npos) << ident;
        continue;
      }
      const auto p = xml.find(debut);
      // The assertion ends the test when the table is missing; going on with npos would make the
      // substr below throw.
      ASSERT_NE(p, std::string::npos) << ident;
      EXPECT_NE(xml.find(std::string("actif=\"") + actif + "\"", p), std::string::npos);
      // The search above runs to the end of the article and could match a later table. This one
      // takes the first actif attribute after the tag's start: the space, the name and a
      // four-letter value in quotes make 13 characters for both "vrai" and "faux".
      EXPECT_EQ(xml.substr(xml.find(" actif=", p), 13), std::string(" actif=\"") + actif + "\"");
      EXPECT_NE(xml.find(std::string("<optionsaccord ident=\"") + ident +
                         "\" actif=\"faux\"><variable nom=\"Accord\" val=\"0\"/>"),
                std::string::npos);
    }
    // Five moods in the simple table, and five in each compound one.
    EXPECT_EQ(Nombre(xml, "<mode ident="), 5 * c.tableaux.size());
  }
}

TEST_F(GenerateurConjugaisons, TempsEtCellules) {
  g_.NbTableaux = 1;
  g_.ATempsPeriphrastiques = true;
  // The two cells of this list cover both outputs: "aime" is split after the highlighted "aim",
  // and the empty form is written as a dash.
  g_.ListesCellules[0].push_back(Cellule("aime"));
  g_.ListesCellules[0].push_back(Cellule(""));
  g_.ListesCellules[5].push_back(Cellule(""));  // a subjunctive without form: no "(que...)"
  g_.ListesCellules[4].push_back(Cellule("aime"));
  // This form contains "aim" as well, so the form expected below, without a surligne tag, would
  // not be found if the highlighting reached this table.
  auto termine = Cellule("ai aimée");
  termine->LongueurTerminaison = 1;
  g_.ListesCellules[36].push_back(std::move(termine));
  g_.MetsChaineASurligner("aim");
  const std::string xml = Article();
  EXPECT_NE(xml.find("<forme><surligne>aim</surligne>e</forme>"), std::string::npos);
  EXPECT_NE(xml.find("<forme>-</forme>"), std::string::npos);
  EXPECT_EQ(Nombre(xml, "<complement>(que...)</complement>"), 1u);
  // The periphrastic table clears the highlighted text and marks the ending.
  EXPECT_NE(xml.find("<forme>ai aimé<term>e</term></forme>"), std::string::npos);
  // The title holds a no-break space, which an ordinary space would not match. The hexadecimal
  // escape ends by itself there, since "p" is not a hexadecimal digit.
  EXPECT_NE(xml.find("<titre>Conditionnel\xc2\xa0présent</titre>"), std::string::npos);
  EXPECT_NE(xml.find("<temps ident=\"futurproche\" guide=\"1089\" idNum=\"-1\">"), std::string::npos);
  // The idNum is the index of the list filled above, 4, and the complement comes straight after
  // the title.
  EXPECT_NE(xml.find("<temps ident=\"present\" guide=\"891\" idNum=\"4\"><titre>Présent</titre>\n<complement>"),
            std::string::npos);

  // A table code outside 0 to 3 writes nothing.
  g_.Sortie = "";
  g_.GenereTableau(4, true);
  EXPECT_TRUE(g_.Sortie.EstVide());
}

TEST(FormeBalisee, EtiquettesDeLObjetEtDeLaTerminaison) {
  CelluleConjugaison c;
  c.Forme = "l’ai aimée";
  c.DebutCOD = 0;
  // Lengths count characters, not bytes: "l’" is 2 characters but 4 bytes in UTF-8. The ending's
  // length is counted back from the end of the form.
  c.LongueurCOD = 2;
  c.LongueurTerminaison = 1;
  EXPECT_EQ(Generateur::DonneFormeBalisee(c).PreteUTF8(), "<cod>l’</cod>ai aimé<term>e</term>");
  // The object and ending lengths are still set here, yet an empty form gives an empty text
  // without tags.
  c.Forme = "";
  EXPECT_EQ(Generateur::DonneFormeBalisee(c).PreteUTF8(), "");
}

TEST(OptionsAccord, MasquesEtChoix) {
  using O = Generateur::OptionAccordDuParticipePassay;
  EXPECT_EQ(O("COD absent", 0x40).Masque(), 0x40);
  EXPECT_TRUE(O("COD absent", 0x40).AccordSujet);
  // 0x83 joins three bits, 0x80, 0x02 and 0x01, and comes back whole, as there is no subject
  // agreement to drop the plural bit.
  EXPECT_EQ(O("", 0x83).Masque(), 0x83);
  EXPECT_EQ(O("", 0x100).PlacementCOD, CODApres);
  EXPECT_EQ(O("", 0x42).Masque(), 0x40);  // the plural bit goes with subject agreement

  const std::vector<O> liste{O("COD absent", 0x40), O("avec COD à droite", 0x100),
                             O("COD féminin pluriel avant", 0x83)};
  // The requested option has no label, so the match can come from the mask alone.
  EXPECT_EQ(XMLConvertisseurConjugaisons::ChoisisOptionAccord(liste, O("", 0x83)).Masque(), 0x83);
  // Masque 0 or an option the list lacks: the list's first option.
  EXPECT_EQ(XMLConvertisseurConjugaisons::ChoisisOptionAccord(liste, O()).Masque(), 0x40);
  EXPECT_EQ(XMLConvertisseurConjugaisons::ChoisisOptionAccord({O("PP invariable", 0)}, O("", 0x81)).Masque(), 0);
  // With no option to fall back on, the result is a blank one, mask 0 and no name, and not the
  // option requested.
  EXPECT_EQ(XMLConvertisseurConjugaisons::ChoisisOptionAccord({}, O("", 0x81)).Masque(), 0);
  EXPECT_TRUE(XMLConvertisseurConjugaisons::ChoisisOptionAccord({}, O("", 0x81)).Nom.EstVide());
}

TEST_F(GenerateurConjugaisons, ListesDOptionsEtFormeStockee) {
  using O = Generateur::OptionAccordDuParticipePassay;
  g_.OptionsAccordAvoir = {O("COD absent ou après", 0), O("COD féminin pluriel avant", 0x83), O("autre libellé", 0x83)};
  g_.OptionChoisieAvoir = O("", 0x83);  // labels are not compared
  // Both calls append to the same output. No option was given for auxiliary 2, which still gets
  // its opening and closing tags.
  g_.GenereXMLOptionsAccord(1);
  g_.GenereXMLOptionsAccord(2);
  // The value is the mask in decimal: 0x83 is 128 + 3 = 131. Two options share that mask, so both
  // are marked as selected.
  EXPECT_EQ(g_.Sortie.PreteUTF8(),
            "<listeoptionsaccord idaux=\"1\">\n"
            "<option_pp value=\"0\" est_selectionnay=\"0\">COD absent ou après</option_pp>\n"
            "<option_pp value=\"131\" est_selectionnay=\"1\">COD féminin pluriel avant</option_pp>\n"
            "<option_pp value=\"131\" est_selectionnay=\"1\">autre libellé</option_pp>\n"
            "</listeoptionsaccord>\n"
            "<listeoptionsaccord idaux=\"2\">\n</listeoptionsaccord>\n");

  O ecrite("COD absent", 0);
  // Set by hand, the two flags bypass the constructor's handling of the mask. The plural is
  // dropped on writing instead: 0x40 is stored, not 0x42, and the option read back has no plural.
  ecrite.Pluriel = ecrite.AccordSujet = true;
  boost::property_tree::ptree arbre;
  ecrite.EcrisProprietes(arbre);
  EXPECT_EQ(arbre.get<int>("Masque"), 0x40);
  O lue;
  lue.LisProprietes(arbre);
  EXPECT_EQ(lue.Nom, "COD absent");
  EXPECT_TRUE(lue.AccordSujet);
  EXPECT_FALSE(lue.Pluriel);
  // Starts from a name and a full mask to show that reading a tree without these keys resets the
  // fields instead of keeping the old values.
  O sansMasque("x", 0x83);
  sansMasque.LisProprietes(boost::property_tree::ptree());
  EXPECT_TRUE(sansMasque.Nom.EstVide());
  EXPECT_EQ(sansMasque.Masque(), 0);
  EXPECT_EQ(sansMasque.PlacementCOD, SansCOD);
}

TEST(FormatTexte, Gabarits) {
  EXPECT_EQ(FormatTexte("a=\"%s\" n=\"%d\" %%", {kdt::UniChaine("x"), std::int64_t{-1}}).PreteUTF8(),
            "a=\"x\" n=\"-1\" %");
  // A placeholder without an argument writes nothing, and the text around it stays: one argument
  // for three places gives "x--".
  EXPECT_EQ(FormatTexte("%s-%d-%s", {kdt::UniChaine("x")}).PreteUTF8(), "x--");
}

}  // namespace
