// Agreement of attributes and epithets that stay invariable, and quantity
// subjects, as a user meets them: `verbule corrige` on real sentences, the
// finding with its span and suggestion, and nothing on the correct twin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

std::vector<DetectionHote> Accords(const std::string& texte) { return DetectionsHote(texte, {"Accord"}); }

// A colour shaded by the adjective after it is invariable as an attribute as
// it is as an epithet; a bare colour still agrees.
TEST(AccordsAttributsHote, CouleurNuanceeInvariable) {
  for (const char* texte : {"Les murs sont bleu clair.", "Ses cheveux sont châtain clair.", "Les murs sont vert pâle.",
                            "Ses joues sont rouge vif.", "Il a des yeux bleu clair."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
  const std::vector<CasFauteHote> cas = {
      {"Les murs sont bleu.", "AccordAttributAvecAgent_Pluriel", 14, 18, "bleus", "Les murs sont bleus."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

// «possible» after the noun that «le plus de» or «le moins de» counts stays
// singular; after another plural noun it agrees.
TEST(AccordsAttributsHote, PossibleApresLePlusDe) {
  for (const char* texte : {"Il a fait le moins d'erreurs possible.", "Prenez le plus de fruits possible.",
                            "Il fait le moins de fautes possible."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
  const std::vector<CasFauteHote> cas = {
      {"Il a plus de solutions possible.", "AccordAdjEtNom_Pluriel", 23, 31, "possibles",
       "Il a plus de solutions possibles."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

// «nombre de» without article counts its noun, whose number the verb takes;
// «que non» and «que oui» complete a verb of saying or thinking.
TEST(AccordsAttributsHote, NombreDeEtQueNon) {
  for (const char* texte : {"Nombre de gens pensent que c'est faux.", "Le nombre de places est limité.",
                            "Je crois que non.", "Il dit que oui."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
  const std::vector<CasFauteHote> cas = {
      {"Nombre de gens pense que c'est faux.", "AccordVerbeAvecSujet_P3Plur", 15, 20, "pensent",
       "Nombre de gens pensent que c'est faux."},
      {"Certains croit que non.", "AccordVerbeAvecSujet_P3Plur", 9, 14, "croient", "Certains croient que non."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

// A bare «la plupart» is plural for the participle and the attribute as for
// the verb; with its complement it leaves the agreement to that complement.
TEST(AccordsAttributsHote, LaPlupartSeule) {
  const std::vector<CasFauteHote> cas = {
      {"La plupart sont parti tôt.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 16, 21, "partis",
       "La plupart sont partis tôt."},
      {"La plupart sont content.", "AccordAttributAvecAgent_Pluriel", 16, 23, "contents", "La plupart sont contents."},
      {"La plupart pense que oui.", "AccordVerbeAvecSujet_P3Plur", 11, 16, "pensent", "La plupart pensent que oui."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  for (const char* texte : {"La plupart des gens sont partis.", "La plupart du temps, il dort."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
}

// A colour and the «foncé» or «vif» that shades it, both epithets of a plural
// noun, stay invariable; a colour with an epithet of another kind still agrees.
TEST(AccordsAttributsHote, CouleurNuanceeEnEpithetes) {
  for (const char* texte : {"Il a acheté des rideaux bleu foncé.", "Elle a des cheveux brun foncé.",
                            "Il a des yeux bleu vif.", "Elle porte des chaussures marron foncé.",
                            "Ses cheveux sont foncés.", "Il a foncé dans le mur."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
  const std::vector<CasFauteHote> cas = {
      {"Il a des chats noir.", "AccordAdjEtNom_Pluriel", 15, 19, "noirs", "Il a des chats noirs."},
      {"Elle a une couleur foncé.", "AccordAdjEtNom_Feminin", 19, 24, "foncée", "Elle a une couleur foncée."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

// «pieds nu» is a misspelling of the invariable «pieds nus».
// An adjective that also reads as an adverb («chaud», «bon») closing the
// clause of «être» is its attribute and agrees; before a complement it may
// stay the adverb, as after other verbs.
TEST(AccordsAttributsHote, AdjectifAussiAdverbeApresEtre) {
  for (const char* texte : {"Ils sont juste derrière toi.", "Servez chaud.", "Ces fleurs sentent bon.", "Ils sont bien."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
  const std::vector<CasFauteHote> cas = {
      {"Les plats sont bon.", "AccordAttributAvecAgent_Pluriel", 15, 18, "bons", "Les plats sont bons."},
      {"Les soupes sont chaud.", "AccordAttributAvecAgent_FemPlur", 16, 21, "chaudes", "Les soupes sont chaudes."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

TEST(AccordsAttributsHote, PiedsNu) {
  EXPECT_TRUE(DetectionsHote("Il marchait pieds nus.", {"Erreur_Graphie"}).empty());
  const std::vector<CasFauteHote> cas = {
      {"Il marchait pieds nu.", "Erreur_Graphie", 12, 20, "pieds nus", "Il marchait pieds nus."},
      {"Les enfants couraient pieds nu.", "Erreur_Graphie", 22, 30, "pieds nus",
       "Les enfants couraient pieds nus."},
  };
  VerifieFautesHote(cas, {{"Erreur_Graphie"}});
}

// Coordinated attributes that also read as bare nouns are the adjectives, each checked; nouns that are no
// adjectives stay nouns.
TEST(AccordsAttributsHote, AttributsCoordonnes) {
  for (const char* texte : {"Ils sont frères et amis.", "Il est médecin et écrivain.", "Il est grand et fort."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
  const std::vector<CasFauteHote> cas = {
      {"Elle est belle et généreux.", "AccordAttributAvecAgent_FemSing", 18, 26, "généreuse",
       "Elle est belle et généreuse."},
      {"Ils sont beaux et gentil.", "AccordAttributAvecAgent_Pluriel", 18, 24, "gentils", "Ils sont beaux et gentils."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

}  // namespace
