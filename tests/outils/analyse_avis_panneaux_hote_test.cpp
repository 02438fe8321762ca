// verbule on the built dictionary: notices, signs and short messages. A
// plural noun heading a notice is no imperative typed with a faulty «s»,
// while the imperative with an attribute or an adverb keeps its finding;
// «défendu» heads a notice as «interdit» does; a bare hour after a name that
// reads as a common noun is the notice's «à» typed «a»; the «que» after the
// indirect object of an impersonal passive opens its real subject.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AvisPanneauxHote, Liens) {
  const std::vector<CasLien> cas = {
      // Were the imperatives «toilette», «solde» of a faulty «s».
      {"Toilettes au fond du couloir.", "Toilettes", 92, "couloir"},
      {"Soldes jusqu'à samedi.", "Soldes", 92, "samedi"},
      // Was a fallback tree.
      {"Défendu de fumer.", "Défendu", 91, "fumer"},
      {"Formellement défendu d'entrer.", "défendu", 91, "entrer"},
      // The object of «avoir» stays after a name with no common noun.
      {"Pierre a 9 h de cours.", "a", 81, "9\u00A0h"},
  };
  VerifieLiens(cas, "avis_panneaux", true);
}

TEST(AvisPanneauxHote, Detections) {
  for (const char* texte : {"Toilettes au fond du couloir.", "Soldes jusqu'à samedi.", "Défendu de fumer.",
                            "Il a défendu son frère.", "Pierre a faim.", "La Réunion a un beau climat."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
  struct Cas {
    const char* phrase;
    const char* suggestion;
  };
  for (const Cas& c : {Cas{"Restes tranquille.", "Reste"}, Cas{"Marches vite.", "Marche"},
                       Cas{"Regardes par la fenêtre.", "Regarde"}, Cas{"Manges ta soupe.", "Mange"},
                       Cas{"Marches plus vite.", "Marche"}, Cas{"Parles moins fort.", "Parle"}}) {
    const std::vector<DetectionHote> d = DetectionsHote(c.phrase);
    ASSERT_EQ(d.size(), 1u) << c.phrase;
    EXPECT_EQ(d[0].suggestion, c.suggestion) << c.phrase;
  }
  // The hour typed with a plain space has its typography finding beside.
  for (const char* texte : {"Réunion a 9 h.", "Réunion a 18 h 30."}) {
    bool trouvee = false;
    for (const DetectionHote& d : DetectionsHote(texte))
      trouvee = trouvee || (d.nom == "Conf_V_Avoir_MotPrepA" && d.texte == "a" && d.suggestion == "à");
    EXPECT_TRUE(trouvee) << texte;
  }
}

// A participle typed for the infinitive right after «ne pas» keeps its
// finding wherever the instruction stands; the right infinitive, or one
// past «être», has none.
TEST(AvisPanneauxHote, InfinitifApresNePas) {
  struct Cas {
    const char* phrase;
    const char* texte;
    const char* suggestion;
  };
  for (const Cas& c : {Cas{"Attention, ne pas touché.", "touché", "toucher"},
                       Cas{"Peinture fraîche, ne pas touché.", "touché", "toucher"},
                       Cas{"Attention, ne jamais laissé les enfants seuls.", "laissé", "laisser"},
                       Cas{"Attention : ne pas touchée.", "touchée", "toucher"}}) {
    const std::vector<DetectionHote> d = DetectionsHote(c.phrase);
    ASSERT_EQ(d.size(), 1u) << c.phrase;
    EXPECT_EQ(d[0].texte, c.texte) << c.phrase;
    EXPECT_EQ(d[0].suggestion, c.suggestion) << c.phrase;
  }
  for (const char* texte : {"Attention, ne pas toucher.", "Attention, ne pas être touché.", "Elle ne l'a pas touché."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
}

// «Il est rappelé aux usagers que …»: the clause is the real subject of the
// participle, not a relative on «usagers» read with «ait» and a plural
// participle; an agreement fault inside the clause is still found.
TEST(AvisPanneauxHote, PassifImpersonnelAvecObjetIndirect) {
  const std::vector<CasLien> cas = {
      {"Il est rappelé aux usagers que la consommation est interdite.", "rappelé", 298, "interdite"},
      {"Il est signalé aux voyageurs que le train est supprimé.", "signalé", 298, "supprimé"},
  };
  VerifieLiens(cas, "avis_passif_impersonnel", true);
  for (const char* texte :
       {"Il est rappelé aux usagers que la consommation d'alcool est interdite dans l'enceinte de l'établissement.",
        "Il est signalé aux voyageurs que le train est supprimé.",
        "Il est demandé aux visiteurs que les chiens soient tenus en laisse."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
  const std::vector<DetectionHote> d = DetectionsHote("Il est rappelé aux usagers que le tabac est interdite.");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].texte, "interdite");
  EXPECT_EQ(d[0].suggestion, "interdit");
}

}  // namespace
