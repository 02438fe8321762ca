// verbule corrige on the built dictionary: a pleonasm or a calque of English
// that the dictionary marks is advised with the word to use; the French
// forms stay silent, and the calque alert follows its setting.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeUsagesConseilles, AlerteAvecLeMotConseille) {
  struct Cas {
    const char* phrase;
    const char* texte;
    const char* message;
    const char* suggestion;
    int type;
  };
  const Cas cas[] = {
      {"Au jour d’aujourd’hui, tout change.", "Au jour d’aujourd’hui",
       "L’expression «au jour d’aujourd’hui» devrait plutôt être aujourd’hui, car elle constitue un pléonasme.",
       "Aujourd’hui", 390},
      // The straight apostrophe reads as the typographic one.
      {"Au jour d'aujourd'hui, les jeunes lisent moins.", "Au jour d'aujourd'hui",
       "L’expression «au jour d’aujourd’hui» devrait plutôt être aujourd’hui, car elle constitue un pléonasme.",
       "Aujourd’hui", 390},
      {"Nous irons au cinéma, puis ensuite au restaurant.", "puis ensuite",
       "L’expression «puis ensuite» devrait plutôt être ensuite, car elle constitue un pléonasme.", "ensuite", 390},
      // A calque only advised: the typed words stay, the French form is suggested in the typed case.
      {"À toutes fins pratiques, le projet est terminé.", "À toutes fins pratiques",
       "L’expression «à toutes fins pratiques» devrait plutôt être à toutes fins utiles, car elle constitue un calque "
       "de l’anglais.",
       "À toutes fins utiles", 105},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto trouvees = DetectionsHoteParParagraphe(phrases);
  for (std::size_t i = 0; i < trouvees.size(); ++i) {
    ASSERT_EQ(trouvees[i].size(), 1u) << cas[i].phrase;
    const DetectionHote& d = trouvees[i][0];
    EXPECT_EQ(d.texte, cas[i].texte);
    EXPECT_EQ(d.message, cas[i].message);
    EXPECT_EQ(d.suggestion, cas[i].suggestion) << cas[i].phrase;
    EXPECT_EQ(d.type, cas[i].type) << cas[i].phrase;
  }
}

TEST(CorrigeUsagesConseilles, FormesFrancaisesMuettes) {
  VerifieTrouvees({
      {"Aujourd’hui, tout change.", {}},
      {"Le jour d’aujourd’hui est beau.", {}},
      {"Il a mangé, puis il est parti ensuite.", {}},
      {"Puis, ensuite, il est parti.", {}},
      {"À toutes fins utiles, voici mon numéro.", {}},
      {"Ces outils servent à des fins pratiques.", {}},
  });
}

TEST(CorrigeUsagesConseilles, AlerteDesCalquesSelonSonReglage) {
  const std::string phrase = "À toutes fins pratiques, le projet est terminé.";
  auto trouvees = [&](const char* reglages) {
    const SortieHote s = LanceHote(std::string("--donnees ") + kDonneesConstruites + " corrige --json --temps-illimite " +
                                       reglages + " '" + phrase + "'",
                                   false);
    EXPECT_EQ(s.code, 0);
    return nlohmann::json::parse(s.sortie, nullptr, false)["detections"];
  };
  EXPECT_TRUE(trouvees("--mets reglages.expressionsAnglaises.alerterCalques=false").empty());
  // Reported as an error, the French form takes the calque's place.
  const auto erreur = trouvees("--mets reglages.expressionsAnglaises.remplacerCalques=true");
  ASSERT_EQ(erreur.size(), 1u);
  EXPECT_EQ(erreur[0]["type_erreur"], 105);
  EXPECT_EQ(erreur[0]["suggestions"][0], "À toutes fins utiles");
}

// An anglicism the dictionary marks is advised with its French word, in the
// typed number and case; a name, a quoted word and the French words stay silent.
TEST(CorrigeAnglicismes, AlerteAvecLeMotFrancais) {
  struct Cas {
    const char* phrase;
    const char* texte;
    const char* message;
    const char* suggestion;
  };
  const Cas cas[] = {
      // Once read «émail» (enamel) as a mere accent slip.
      {"Je voudrais savoir si vous avez reçu mon email.", "email",
       "Le mot «email» devrait plutôt être courriel, car il constitue un anglicisme.", "courriel"},
      {"J’ai envoyé trois emails hier.", "emails",
       "Le mot «email» devrait plutôt être courriel, car il constitue un anglicisme.", "courriels"},
      {"Email envoyé ce matin.", "Email", "Le mot «email» devrait plutôt être courriel, car il constitue un anglicisme.",
       "Courriel"},
      {"Envoie-moi un e-mail.", "e-mail",
       "Le mot «e-mail» devrait plutôt être courriel, car il constitue un anglicisme.", "courriel"},
      {"La deadline est fixée à vendredi.", "deadline",
       "Le mot «deadline» devrait plutôt être échéance, car il constitue un anglicisme.", "échéance"},
      {"Le mailing partira demain.", "mailing",
       "Le mot «mailing» devrait plutôt être publipostage, car il constitue un anglicisme.", "publipostage"},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto trouvees = DetectionsHoteParParagraphe(phrases);
  for (std::size_t i = 0; i < trouvees.size(); ++i) {
    ASSERT_EQ(trouvees[i].size(), 1u) << cas[i].phrase;
    const DetectionHote& d = trouvees[i][0];
    EXPECT_EQ(d.nom, "Erreur_Anglicisme") << cas[i].phrase;
    EXPECT_EQ(d.texte, cas[i].texte);
    EXPECT_EQ(d.message, cas[i].message);
    EXPECT_EQ(d.suggestion, cas[i].suggestion) << cas[i].phrase;
    EXPECT_EQ(d.type, 103) << cas[i].phrase;
  }
}

TEST(CorrigeAnglicismes, NomsEtMotsCitesMuets) {
  VerifieTrouvees({
      {"Le mot « email » vient de l’anglais.", {}},
      {"On écrit «deadline» en anglais.", {}},
      {"Il travaille chez Email Express depuis mars.", {}},
      {"Ce vase en émail est ancien.", {}},
      {"J’ai reçu ton courriel hier.", {}},
      {"L’échéance est fixée à vendredi.", {}},
  });
}

TEST(CorrigeAnglicismes, SelonSesReglages) {
  const std::string phrase = "J’ai envoyé trois emails hier.";
  auto trouvees = [&](const char* reglages) {
    const SortieHote s = LanceHote(std::string("--donnees ") + kDonneesConstruites + " corrige --json --temps-illimite " +
                                       reglages + " '" + phrase + "'",
                                   false);
    EXPECT_EQ(s.code, 0);
    return nlohmann::json::parse(s.sortie, nullptr, false)["detections"];
  };
  // Off: no alert, and no spelling guess on the word either.
  EXPECT_TRUE(trouvees("--mets reglages.expressionsAnglaises.alerterAnglicismes=false").empty());
  // Replaced: an error, its French word in the typed number.
  const auto erreur = trouvees("--mets reglages.expressionsAnglaises.remplacerAnglicismes=true");
  ASSERT_EQ(erreur.size(), 1u);
  EXPECT_EQ(erreur[0]["type_erreur"], 103);
  EXPECT_EQ(erreur[0]["niveau"], "erreur");
  EXPECT_EQ(erreur[0]["suggestions"][0], "courriels");
}

// The replacement starts with a consonant: «cet» before it becomes «ce»,
// while «mon», «ton», «son» are masculine before the masculine «courriel».
TEST(CorrigeAnglicismes, DeterminantDevantLeMotRemplace) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cas = {
      {"Mon email est parti.", {"email"}},
      {"J’ai reçu ton email hier.", {"email"}},
      {"Cet email est long.", {"Cet", "email"}},
  };
  for (const auto& [phrase, attendus] : cas) {
    const SortieHote s = LanceHote(std::string("--donnees ") + kDonneesConstruites +
                                       " corrige --json --temps-illimite --mets "
                                       "reglages.expressionsAnglaises.remplacerAnglicismes=true '" +
                                       phrase + "'",
                                   false);
    ASSERT_EQ(s.code, 0);
    const nlohmann::json sortie = nlohmann::json::parse(s.sortie, nullptr, false);
    std::vector<std::string> textes;
    for (const auto& d : sortie["detections"]) textes.push_back(d["texte"]);
    EXPECT_EQ(textes, attendus) << phrase;
  }
}

}  // namespace
