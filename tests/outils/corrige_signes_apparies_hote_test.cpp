// verbule corrige --json on the built dictionary, around paired signs and
// blanks: the spacing findings that carry a message built when they were
// raised go under the name of their message code, with a title and the text
// with its blank corrected; literals (paths, patterns, references glued to a
// word) raise no spacing finding; a parenthesized passage keeps its own
// subject and its infinitives. A quotation mark or bracket without partner,
// a quotation mark of another style than its level's and a parenthesis in a
// parenthesis are found, the replacement sign suggested; correct paired signs,
// also a quotation spanning sentences, raise nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lance_hote.h"

namespace {

// The error types of blanks: those of the language module and of the spacing module.
bool EstEspacement(const nlohmann::json& d) {
  const int t = d["type_erreur"].get<int>();
  return (t >= 232 && t <= 237) || (t >= 533 && t <= 657);
}

TEST(CorrigeSignesEtBlancs, TrouvaillesNommeesAvecTitreEtSuggestion) {
  struct Cas {
    const char* phrase;
    const char* texte;  // the span of the finding
    const char* nom;
    const char* suggestion;
  };
  const Cas cas[] = {
      {"Le service se lance au démarrage .", "démarrage .", "CM_EspaceDevantPoint", "démarrage."},
      {"Il se lance au démarrage (comme prévu) .", ") .", "CM_EspaceDevantPoint", ")."},
      // After an elliptic member, whose verb is implicit.
      {"Il mange une pomme et elle une poire .", "poire .", "CM_EspaceDevantPoint", "poire."},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i) {
    const Cas& c = cas[i];
    const nlohmann::json* trouvee = nullptr;
    for (const auto& d : r[i]["detections"])
      if (EstEspacement(d)) trouvee = &d;
    ASSERT_NE(trouvee, nullptr) << c.phrase << "\n" << r[i].dump();
    EXPECT_EQ((*trouvee)["texte"], c.texte) << c.phrase;
    EXPECT_EQ((*trouvee)["nom"], c.nom) << c.phrase;
    EXPECT_EQ((*trouvee)["titre"], "Espacement") << c.phrase;
    EXPECT_EQ((*trouvee)["suggestions"], nlohmann::json::array({c.suggestion})) << c.phrase;
  }
}

// Every spacing finding of real sentences has a name; literals raise none.
TEST(CorrigeSignesEtBlancs, LitterauxSansTrouvaille) {
  const std::vector<std::string> phrases = {
      "La syntaxe de ce fichier, décrite dans hosts(5), est très simple.",
      "Les options documentées dans la page de manuel netstat(8) permettent de contrôler les résultats.",
      "Il suffit de lancer ./bd dans le dossier.",
      "Les paquets apache2-suexec-* permettent de changer d'identité.",
      "Le contexte vaut \"/srv/www(/.*)?\" pour ce dossier.",
      "Le serveur de courrier (postfix | sendmail | exim4 | ...) reçoit les messages.",
      "La commande PHP system(\"cd /tmp; ls\") liste le dossier.",
  };
  const auto r = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < r.size(); ++i)
    for (const auto& d : r[i]["detections"]) {
      EXPECT_FALSE(EstEspacement(d)) << phrases[i] << "\n" << d.dump();
      EXPECT_NE(d["nom"], "") << phrases[i] << "\n" << d.dump();
    }
}

// The words of a parenthesized passage get no finding from a reading of the
// sentence around it.
TEST(CorrigeSignesEtBlancs, PassagesEntreParentheses) {
  struct Cas {
    const char* phrase;
    const char* mot;
  };
  const Cas cas[] = {
      // The verb inside has its own subject, not the one before the parenthesis.
      {"Ici encore, les commandes sont relativement simples (et vgdisplay présente deux formats de sortie).",
       "présente"},
      // An infinitive before a parenthesis stays an infinitive.
      {"la commande à exécuter (quand les conditions définies par les cinq premières colonnes sont remplies).",
       "exécuter"},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i)
    for (const auto& d : r[i]["detections"]) EXPECT_NE(d["texte"], cas[i].mot) << cas[i].phrase << "\n" << d.dump();
}

// Reported speech between quotation marks is checked as its own sentence,
// whether an incise, a colon or a verb of saying frames it; the same
// sentences written right raise nothing.
TEST(CorrigeSignesEtBlancs, DiscoursRapporteEntreGuillemets) {
  struct Cas {
    const char* phrase;
    const char* texte;  // the finding's span, null for none
    const char* suggestion;
  };
  const Cas cas[] = {
      {"« Les enfant sont partis », dit-il.", "enfant", "enfants"},
      {"« Ils sont content », dit-elle.", "content", "contents"},
      {"« J'arrivent », répondit-il.", "arrivent", "arrive"},
      {"« Les enfant sont partis. » dit-il.", "enfant", "enfants"},
      {"Il dit : « Les enfant sont partis. »", "enfant", "enfants"},
      {"Il a dit « Les enfant sont partis ».", "enfant", "enfants"},
      {"« Tu peut venir ? » demanda-t-elle.", "peut", "peux"},
      {"« Les enfants sont partis », dit-il.", nullptr, nullptr},
      {"Il dit : « Les enfants sont partis. »", nullptr, nullptr},
      {"« Je reviendrai demain », promit-elle.", nullptr, nullptr},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i) {
    const Cas& c = cas[i];
    const auto& dets = r[i]["detections"];
    if (!c.texte) {
      EXPECT_TRUE(dets.empty()) << c.phrase << "\n" << dets.dump();
      continue;
    }
    ASSERT_EQ(dets.size(), 1u) << c.phrase << "\n" << dets.dump();
    EXPECT_EQ(dets[0]["texte"], c.texte) << c.phrase;
    EXPECT_EQ(dets[0]["suggestions"], nlohmann::json::array({c.suggestion})) << c.phrase;
    // The offsets are the paragraph's, in characters.
    const std::string phrase = c.phrase;
    const std::size_t octet = phrase.find(c.texte);
    const auto caracteres = [&](std::size_t n) {
      return std::count_if(phrase.begin(), phrase.begin() + static_cast<std::ptrdiff_t>(n),
                           [](char o) { return (static_cast<unsigned char>(o) & 0xC0) != 0x80; });
    };
    EXPECT_EQ(dets[0]["debut"], caracteres(octet)) << c.phrase;
    EXPECT_EQ(dets[0]["fin"], caracteres(octet + std::strlen(c.texte))) << c.phrase;
  }
}

const std::vector<std::string_view> kSignes = {"Ponct_Guillemet", "Ponct_Parenthese", "Ponct_Crochet",
                                               "Ponct_Accolade",  "Typo_Guillemet",   "Typo_Parenthese"};

TEST(CorrigeSignesEtBlancs, SignesSansJumeauStylesEtImbrications) {
  struct Attendue {
    const char* nom;
    const char* texte;
    const char* suggestion;
  };
  struct Cas {
    const char* phrase;
    std::vector<Attendue> attendues;
  };
  const Cas cas[] = {
      {"Il dit « bonjour à tout le monde.", {{"Ponct_GuillemetFermantManquant", "«", ""}}},
      {"Nous partirons demain » si le temps le permet.", {{"Ponct_GuillemetOuvrantManquant", "»", ""}}},
      {"Cette voiture (une vieille berline est encore en bon état.", {{"Ponct_ParentheseFermanteManquante", "(", ""}}},
      {"Les résultats [voir le tableau sont encourageants.", {{"Ponct_CrochetFermantManquant", "[", ""}}},
      {"Les chiffres de mars] restent provisoires.", {{"Ponct_CrochetOuvrantManquant", "]", ""}}},
      // Quotation marks of the first level are French ones; of the second, English ones.
      {"Il a écrit “ je reviendrai ” sur la porte.",
       {{"Typo_Guillemet_Fautif", "“", "«"}, {"Typo_Guillemet_Fautif", "”", "»"}}},
      {"Il répète \"je suis fatigué\" chaque soir.",
       {{"Typo_Guillemet_Fautif", "\"", "«"}, {"Typo_Guillemet_Fautif", "\"", "»"}}},
      {"Il a écrit « elle m'a dit « oui » hier » dans sa lettre.",
       {{"Typo_Guillemet_Fautif", "«", "“"}, {"Typo_Guillemet_Fautif", "»", "”"}}},
      // The replacement of an unpaired mark carries its missing partner.
      {"Il a dit “ bonjour à tous.",
       {{"Ponct_GuillemetFermantManquant", "“", "«"}, {"Typo_Guillemet_Fautif", "“", "«"}}},
      // A parenthesis in a parenthesis becomes a square bracket.
      {"Le maire (élu en 2020 (pour six ans)) a démissionné.",
       {{"Typo_ParentheseImbriquee", "(", "["}, {"Typo_ParentheseImbriquee", ")", "]"}}},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = DetectionsHoteParParagraphe(phrases, kSignes);
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i) {
    std::vector<std::tuple<std::string, std::string, std::string>> vues, attendues;
    for (const DetectionHote& d : r[i]) vues.emplace_back(d.nom, d.texte, d.suggestion);
    for (const Attendue& a : cas[i].attendues) attendues.emplace_back(a.nom, a.texte, a.suggestion);
    std::sort(vues.begin(), vues.end());
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(vues, attendues) << cas[i].phrase;
  }
}

TEST(CorrigeSignesEtBlancs, SignesAppariesCorrectsSansTrouvaille) {
  const std::vector<std::string> phrases = {
      "Il est très content (et il le dit).",
      "Elle a dit : « Je viendrai demain. »",
      "Ce livre — un roman policier — se lit vite.",
      "Il a tout vérifié — du moins le croit-il.",
      "Les résultats [voir le tableau] sont encourageants.",
      "Il a crié « Au secours ! » et personne n'est venu.",
      "Le film, qu'il appelle « un chef-d'œuvre », dure trois heures.",
      "Il a dit : « Viens vite. Il est tard. » Elle est venue.",
      // The closing mark ends a later sentence, after a suspension mark.
      "« Il a dit : rien ne va. Il manque plus de 600 Mo… ».",
      "Le mot « liberté » (du latin) figure sur la façade.",
      "Pour détacher la console, on utilisera la combinaison de touches Ctrl+].",
  };
  const auto r = DetectionsHoteParParagraphe(phrases, kSignes);
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < r.size(); ++i)
    for (const DetectionHote& d : r[i]) ADD_FAILURE() << phrases[i] << ": " << d.nom << " « " << d.texte << " »";
}

}  // namespace
