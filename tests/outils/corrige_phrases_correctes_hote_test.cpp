// verbule corrige --json on the built dictionary: correct everyday sentences
// get no detection and no failure interval, in particular those where a
// word-sequence rule proposes another reading («a» → «à») that wins only
// when the parse of the typed reading fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

void AttendSansDetectionNiEchec(const std::vector<std::string>& phrases) {
  const auto r = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    ASSERT_TRUE(r[i].is_object()) << phrases[i];
    EXPECT_TRUE(r[i]["detections"].empty()) << phrases[i] << "\n" << r[i]["detections"].dump();
    EXPECT_TRUE(r[i]["intervalles_echec"].empty()) << phrases[i] << "\n" << r[i]["intervalles_echec"].dump();
  }
}

TEST(CorrigePhrasesCorrectes, SansDetectionNiEchec) {
  const std::vector<std::string> phrases = {
      // «avoir» with a bare noun of a set phrase.
      "Il a faim.",
      "La réunion a lieu demain.",
      "Elle a raison.",
      "Il a peur du noir.",
      "Nous avons besoin de temps.",
      // «sinon» as a linking adverb before a comma, as «cependant».
      "Sinon, il part.",
      "Cependant, il part.",
      // The incise of saying, its subject after its verb; a clause after a
      // comma with its subject before it is no incise.
      "Il part, dit-il, demain.",
      "Il pleut, dit-on.",
      "Une fois qu'elle est terminée, le RAID revient dans son état normal.",
      // A noun with «de» + infinitive: the infinitive is no participle.
      "Il a la possibilité de l'installer.",
      "Il a envie de l'acheter.",
      "Nous avons l'intention de venir.",
      "Il n'a pas le temps de lire.",
      // Verbs with «de» + infinitive: the infinitive is no participle.
      "Il conseille d'effectuer des mesures.",
      "Il recommande de redémarrer la machine.",
      // A quoted title keeps the capital of its first word.
      "Le chapitre « Sécurité » est long.",
      // «manuel» is a noun too: no first name «Manuel» after «de».
      "La page de manuel détaille les options.",
      // Coordinated clauses and verbs: the coordination starts the sentence.
      "Tu viens ou tu restes ?",
      "Il vient ou il reste.",
      "Il mange et il boit.",
      "Il mange et boit.",
      "Elle lit et écrit.",
      "Pierre et Marie mangent.",
      // Coordinated verbs followed by their object, not by their subject.
      "Le disque est cher, n'a pas d'impact, mais ralentit les écritures.",
      // A collective noun and its «de» complement leave the verb's number open.
      "Un grand nombre de distributions sont basées sur Debian.",
      "La majorité des fichiers sont supprimés.",
      "Une dizaine de paquets sont installés.",
      // «dont» completes the subject of its clause.
      "Les réponses dont la liste est longue sont résumées.",
      "Il y a deux champs, dont le premier est le nom.",
  };
  AttendSansDetectionNiEchec(phrases);
}

TEST(CorrigePhrasesCorrectes, LocutionsAjoutees) {
  AttendSansDetectionNiEchec({
      // Prepositional locutions whose «de» introduces a noun group: the
      // locution's noun is no noun of the sentence («la faute de son frère»
      // still is one).
      "Il reste à cause de la pluie.",
      "Elle dort à cause du bruit.",
      "Il habite à côté de la maison.",
      "Il parle à propos de son frère.",
      "Il est à proximité de la gare.",
      "Le train part à destination de Paris.",
      "Elle travaille faute de temps.",
      "C'est la faute de son frère.",
      "Il lit au lieu de la télé.",
      // Adverbial locutions.
      "Il habite à côté.",
      "Il arrive à propos.",
      // A prepositional locution without «de».
      "Il marche à travers la forêt.",
      "Il part à travers champs.",
      // Conjunctive locutions completed by «que».
      "Il part à moins que tu viennes.",
      "Il reviendra à condition que tu viennes.",
      "Il avance à mesure que le temps passe.",
      "Il attend jusqu'à ce que tu viennes.",
      "Il travaille jusqu'à ce qu'il soit fatigué.",
      // Prepositional locutions completed by «de» and an infinitive.
      "Il part à moins de pleuvoir.",
      "Il part à condition de dormir.",
      "Il lit au lieu de dormir.",
  });
}

}  // namespace
