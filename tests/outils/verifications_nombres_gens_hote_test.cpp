// Word checks of the evaluation walks on sentences as a user types them:
// the hyphens inside a number written in words, «gens» counted by a
// number, the noun after «tel ou tel», «maman» without determiner, the
// number settled by «parmi», and the
// correct sentences that must stay quiet (the feminine pronoun «tout»
// among them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(NombresGensHote, DetectionsSurDesPhrasesFautives) {
  struct Cas {
    const char* texte;
    const char* nom;
    const char* extrait;  // the words the detection spans
    const char* message;
  };
  const char* infA100 = "Le trait d’union est requis puisque «deux» et le nombre qui le précède sont tous les "
                        "deux inférieurs à cent.";
  const Cas cas[] = {
      {"Il a vingt deux ans.", "TDURequis_DansNombre_InfA100", "vingt deux", infA100},
      // The number below one hundred inside a larger number.
      {"Il y a deux mille vingt deux personnes.", "TDURequis_DansNombre_InfA100", "vingt deux", infA100},
      // The multiplier of «vingt».
      // The word the hyphen goes before is cited as typed, without it.
      {"Il a quatre vingts ans.", "TDURequis_DansNombre_InfA100", "quatre vingts",
       "Le trait d’union est requis puisque «vingts» et le nombre qui le précède sont tous les deux inférieurs à "
       "cent."},
      {"Il a quatre vingt ans.", "TDURequis_DansNombre_InfA100", "quatre vingt",
       "Le trait d’union est requis puisque «vingt» et le nombre qui le précède sont tous les deux inférieurs à "
       "cent ; multiplié et en fin de nombre, «vingt» prend aussi un «s»."},
      // The traditional spelling (the settings' default): no hyphen from one hundred on, nor around «et».
      {"Il a cent-deux ans.", "TDUDeTrop_NombresPasInferieursA100", "cent-deux",
       "En graphie traditionnelle, le trait d’union n’est utilisé que pour unir deux nombres inférieurs à cent. "
       "Or, «cent» ne l’est pas."},
      {"Il a trois-cents ans.", "TDUDeTrop_NombresPasInferieursA100", "trois-cents", nullptr},
      {"Il a vingt-et un ans.", "TDUDeTrop_DansNombreUniParEt", "vingt-et",
       "En graphie traditionnelle, on interdit le trait d’union entre le «et» et le nombre à gauche ou à droite."},
      {"Il a vingt et-un ans.", "TDUDeTrop_DansNombreUniParEt", "et-un", nullptr},
      {"Trois gens sont venus.", "Substitue_GensPersonnesSansQuelques", "gens",
       "Le nom «gens» est toujours de nombre indéterminé. Ici, il faut plutôt utiliser le nom «personnes»."},
      // Singular members: an error; plural ones: an alert. The pair is the one typed.
      {"Il lit telle et telle revues.", "AccordTelOuTelle_Singulier", "revues",
       "Le nom qui suit «telle et telle» est habituellement au singulier."},
      {"Il lit tels ou tels livres.", "AlerteTelOuTelle_HabituellementSing", "livres",
       "Le nom qui suit «tel ou tel» est habituellement au singulier. Assurez-vous que le pluriel est justifié "
       "ici."},
      {"Je parle à mamans.", "AlertePapas_HabituellementSing", "mamans", nullptr},
      // «parmi» settles the open number of «souris» plural: the epithet follows it.
      {"Il choisit parmi les souris blanche.", "AccordAdjEtNom_Pluriel", "blanche", nullptr},
  };
  for (const Cas& k : cas) {
    const std::vector<DetectionHote> v = DetectionsHote(k.texte, {"TDU", "Substitue", "AccordTelOuTelle",
                                                                  "AlerteTelOuTelle", "AlertePapas", "AccordAdjEtNom"});
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].texte, k.extrait) << k.texte;
    if (k.message) {
      EXPECT_EQ(v[0].message, k.message) << k.texte;
    }
  }
  // «gens» counted by a number is replaced.
  const std::vector<DetectionHote> gens = DetectionsHote("Trois gens sont venus.", {"Substitue"});
  ASSERT_EQ(gens.size(), 1u);
  EXPECT_EQ(gens[0].suggestion, "personnes");
  const std::vector<DetectionHote> tel = DetectionsHote("Il lit telle et telle revues.", {"AccordTelOuTelle"});
  ASSERT_EQ(tel.size(), 1u);
  EXPECT_EQ(tel[0].suggestion, "revue");
}

// Hyphens written, numbers from one hundred, «et» between the numbers,
// «gens» without a number: nothing to say.
TEST(NombresGensHote, PhrasesCorrectesSansDetection) {
  const std::vector<std::string> phrases = {
      "Il a vingt-deux ans.",          "Il a quatre-vingt-dix ans.", "Il a cent deux ans.",
      "Il a trois cents ans.",         "Il a vingt et un ans.",      "Les gens sont venus.",
      "Elles sont toutes venues.",     "Deux mille personnes sont venues.",
      "Il lit tel ou tel livre.",      "Maman est là.",
      "Il choisit parmi les souris blanches.", "Il choisit parmi la foule.",
      // A multiplied number added to a number from one hundred on.
      "Il est né en mille neuf cent quatre-vingt-dix.",
      // «mais» has a noun reading, the plural of a month.
      "Mais où, et que chercher exactement ?",
      // An indefinite pronoun in the feminine singular that is not «tout».
      "La priorité none désigne l’ensemble vide (aucune des priorités) et peut servir pour exclure un "
      "sous-système d’un ensemble de messages.",
  };
  const auto v = DetectionsHoteParParagraphe(phrases, {"TDU", "Substitue", "AccordPronTout", "AccordTelOuTelle", "AlerteTelOuTelle",
                                                      "AlertePapas", "AccordToujoursSing"});
  for (std::size_t i = 0; i < phrases.size() && i < v.size(); ++i) EXPECT_TRUE(v[i].empty()) << phrases[i];
}

}  // namespace
