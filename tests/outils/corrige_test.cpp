// verbule corrige as a user runs it, on the built data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"
#include "kdt/chaine.h"
#include "lance_hote.h"

namespace {

using Resultat = SortieHote;

// Runs the host on the built data with `arguments`; `entree` goes to its
// standard input.
Resultat Lance(const std::string& arguments, const std::string& entree = "") {
  return LanceHoteAvecEntree(std::string("--donnees ") + kDonneesConstruites + " corrige " + arguments, entree);
}

std::vector<nlohmann::json> Objets(const std::string& sortie) {
  std::vector<nlohmann::json> objets;
  std::size_t d = 0;
  while (d < sortie.size()) {
    std::size_t f = sortie.find('\n', d);
    if (f == std::string::npos) f = sortie.size();
    objets.push_back(nlohmann::json::parse(sortie.substr(d, f - d)));
    d = f + 1;
  }
  return objets;
}

std::string Fichier(const std::string& nom, const std::string& contenu) {
  const std::string dossier = testing::TempDir() + "/corrige-" + std::to_string(getpid());
  std::filesystem::create_directories(dossier);
  const std::string chemin = dossier + "/" + nom;
  std::ofstream(chemin, std::ios::binary) << contenu;
  return chemin;
}

// The code points of a UTF-16 text.
std::u32string PointsDeCode(const std::u16string& u16) {
  std::u32string u32;
  for (std::size_t k = 0; k < u16.size(); ++k) {
    char32_t c = u16[k];
    if (c >= 0xD800 && c <= 0xDBFF && k + 1 < u16.size()) c = 0x10000 + ((c - 0xD800) << 10) + (u16[++k] - 0xDC00);
    u32.push_back(c);
  }
  return u32;
}

// Code points debut to fin - 1, in UTF-8.
std::string ExtraitEnPointsDeCode(const std::u32string& u32, int debut, int fin) {
  std::string parPoints;
  for (int k = debut; k < fin; ++k) {
    char32_t c = u32[static_cast<std::size_t>(k)];
    std::u16string un;
    if (c >= 0x10000) {
      un += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      un += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      un += static_cast<char16_t>(c);
    }
    parPoints += kdt::Utf16VersUtf8(un);
  }
  return parPoints;
}

const char* const kPhrases[] = {
    "Le chat dort sur le canapé.",
    "Nous avons mangé une pomxq bien mûre.",
    "🎉 Les enfants 𝄞 chantent la zorglub dans la chorale de l'école. Ils sont contents !",
    "",
    "Il a écrit « bonjour » à sa grand-mère, puis il est parti.",
    "Le gouvernment a annoncé des mesures hier soir.",
};

TEST(Corrige, JsonBienFormeEtEmpansQuiCoupentLeTexte) {
  std::string entree;
  for (const char* p : kPhrases) entree += std::string(p) + "\n";
  const Resultat r = Lance("--json -", entree);
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const auto objets = Objets(r.sortie);
  ASSERT_EQ(objets.size(), std::size(kPhrases));
  bool motMalEcrit = false, horsBmp = false;
  for (std::size_t i = 0; i < objets.size(); ++i) {
    const auto& o = objets[i];
    EXPECT_EQ(o["paragraphe"], i + 1);
    EXPECT_EQ(o["texte"], kPhrases[i]);
    ASSERT_TRUE(o["detections"].is_array());
    ASSERT_TRUE(o["intervalles_echec"].is_array());
    const std::u16string u16 = kdt::Utf8VersUtf16(kPhrases[i]);
    const std::u32string u32 = PointsDeCode(u16);
    for (const auto& d : o["detections"]) {
      for (const char* cle : {"debut", "fin", "debut_utf16", "fin_utf16", "texte", "nom", "numero", "niveau",
                              "type_erreur", "titre", "message", "suggestions", "article", "reglage"})
        EXPECT_TRUE(d.contains(cle)) << cle << " " << d.dump();
      const int debut = d["debut"], fin = d["fin"], d16 = d["debut_utf16"], f16 = d["fin_utf16"];
      ASSERT_LE(0, debut);
      ASSERT_LT(debut, fin);
      ASSERT_LE(static_cast<std::size_t>(fin), u32.size());
      ASSERT_LE(static_cast<std::size_t>(f16), u16.size());
      const std::string texte = d["texte"];
      EXPECT_EQ(kdt::Utf16VersUtf8(u16.substr(static_cast<std::size_t>(d16), static_cast<std::size_t>(f16 - d16))),
                texte);
      EXPECT_EQ(ExtraitEnPointsDeCode(u32, debut, fin), texte);
      EXPECT_TRUE(d["niveau"] == "erreur" || d["niveau"] == "alerte");
      // The unknown and the misspelt word are explained: the title of their
      // error type, the message with the word cited, the guide article.
      if (texte == "pomxq") {
        EXPECT_FALSE(d["titre"].get<std::string>().empty()) << d.dump();
        EXPECT_EQ(d["message"].get<std::string>().rfind("«pomxq» est inconnu", 0), 0u) << d.dump();
        motMalEcrit = true;
      }
      if (texte == "gouvernment") {
        EXPECT_FALSE(d["titre"].get<std::string>().empty()) << d.dump();
        EXPECT_EQ(d["message"], "Ce mot semble mal écrit.") << d.dump();
        EXPECT_EQ(d["article"], "dictionnaire (définitions)") << d.dump();
      }
      if (texte == "zorglub") {
        EXPECT_NE(d16, debut) << "offsets after characters outside the BMP differ";
        horsBmp = true;
      }
    }
  }
  EXPECT_TRUE(motMalEcrit) << r.sortie;
  EXPECT_TRUE(horsBmp) << r.sortie;
  EXPECT_TRUE(objets[3]["detections"].empty());
}

// Paragraphs of several sentences and segments (a semicolon, a question):
// every detection of every sentence, in text order, each cutting its word
// out of the paragraph at both kinds of offsets (accents, elisions, a
// character outside the BMP before the detection).
TEST(Corrige, ParagraphesDePlusieursPhrasesEtDetections) {
  struct Attendue {
    const char* texte;
    const char* nom;
    const char* suggestion;
  };
  const struct {
    const char* paragraphe;
    std::vector<Attendue> detections;
  } cas[] = {
      {"Il a manger la tarte. Ensuite, il rentre de l'écolle avec sa mére ; elle est très fatiguée.",
       {{"manger", "Conjug_PP_PasInfEr", "mangé"},
        {"écolle", "Ortho_General", "école"},
        {"mére", "Ortho_Accent", "mère"}}},
      {"Les élèves ont mangé des pomes. Où est ma clé ? Je l'ai oubliée à la maison, bien sur.",
       {{"pomes", "Ortho_General", "pommes"}, {"bien sur", "Conf_Adv_Bien_Adv_BienSur", "bien sûr"}}},
      {"🌞 Déjà l'été : les enfants jouent dehors. Il parle avec sa mére.", {{"mére", "Ortho_Accent", "mère"}}},
      // The confusion that proposed the agreed participle is told once: the
      // agreement of the same participle gives way to it.
      {"Elle est partit sans rien dire. Ils sont aller au cinéma.",
       {{"partit", "Conjug_PP_PasVConjug_2eOu3eGroupe", "partie"}, {"aller", "Conjug_PP_PasInfEr", "allés"}}},
  };
  std::string entree;
  for (const auto& c : cas) entree += std::string(c.paragraphe) + "\n";
  const Resultat r = Lance("--json --temps-illimite -", entree);
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const auto objets = Objets(r.sortie);
  ASSERT_EQ(objets.size(), std::size(cas));
  for (std::size_t i = 0; i < objets.size(); ++i) {
    SCOPED_TRACE(cas[i].paragraphe);
    const auto& detections = objets[i]["detections"];
    ASSERT_EQ(detections.size(), cas[i].detections.size()) << objets[i].dump();
    EXPECT_TRUE(objets[i]["intervalles_echec"].empty()) << objets[i].dump();
    const std::u16string u16 = kdt::Utf8VersUtf16(cas[i].paragraphe);
    const std::u32string u32 = PointsDeCode(u16);
    int finPrecedente = 0;
    for (std::size_t k = 0; k < detections.size(); ++k) {
      const auto& d = detections[k];
      const Attendue& a = cas[i].detections[k];
      EXPECT_EQ(d["texte"], a.texte);
      EXPECT_EQ(d["nom"], a.nom);
      ASSERT_FALSE(d["suggestions"].empty()) << d.dump();
      EXPECT_EQ(d["suggestions"][0], a.suggestion);
      const int debut = d["debut"], fin = d["fin"], d16 = d["debut_utf16"], f16 = d["fin_utf16"];
      EXPECT_GE(debut, finPrecedente);
      finPrecedente = fin;
      EXPECT_EQ(ExtraitEnPointsDeCode(u32, debut, fin), a.texte);
      EXPECT_EQ(kdt::Utf16VersUtf8(u16.substr(static_cast<std::size_t>(d16), static_cast<std::size_t>(f16 - d16))),
                a.texte);
    }
  }
  EXPECT_EQ(objets[2]["detections"][0]["debut_utf16"].get<int>(), objets[2]["detections"][0]["debut"].get<int>() + 1);
}

TEST(Corrige, SortieStableEtIdentiqueSurPlusieursFils) {
  std::string entree;
  for (int k = 0; k < 6; ++k)
    for (const char* p : kPhrases) entree += std::string(p) + "\n";
  const std::string fichier = Fichier("corrige-fils.txt", entree);
  // Without the time budget, so that the machine's load changes nothing.
  const Resultat un = Lance("--json --temps-illimite -f " + fichier);
  ASSERT_EQ(un.code, 0) << un.erreurs;
  // --fichier is the long name of -f.
  EXPECT_EQ(Lance("--json --temps-illimite --fichier " + fichier).sortie, un.sortie);
  const Resultat quatre = Lance("--json --temps-illimite --fils 4 -f " + fichier);
  ASSERT_EQ(quatre.code, 0) << quatre.erreurs;
  EXPECT_EQ(quatre.sortie, un.sortie);
  const Resultat texte = Lance("\"Nous avons mangé une pomxq.\"");
  EXPECT_EQ(texte.code, 0) << texte.erreurs;
  EXPECT_NE(texte.sortie.find("paragraphe 1 : "), std::string::npos) << texte.sortie;
  EXPECT_NE(texte.sortie.find("« pomxq »"), std::string::npos) << texte.sortie;
}

// A sentence whose parse stops on the work budget (code 2: it would need far
// more) gets the same findings and failure intervals alone on one thread and
// as four copies parsed at once on four threads of a loaded machine.
TEST(Corrige, PhraseAuBudgetIdentiqueSousCharge) {
  const std::string phrase =
      "Le nom de paquet ne doit contenir que des lettres minuscules (a-z), des chiffres (0-9), les signes plus (+) "
      "ou moins (-) et des points (.).";
  const SortieHote analyse =
      LanceHote(std::string("--donnees ") + kDonneesConstruites + " analyse --json \"" + phrase + "\"", false);
  ASSERT_EQ(analyse.code, 0);
  EXPECT_EQ(nlohmann::json::parse(analyse.sortie)["code"], 2) << "the sentence no longer reaches the budget";
  const Resultat seule = Lance("--json --fils 1 -f " + Fichier("budget-seule.txt", phrase + "\n"));
  ASSERT_EQ(seule.code, 0) << seule.erreurs;
  std::string quatre;
  for (int k = 0; k < 4; ++k) quatre += phrase + "\n";
  const Resultat charge = Lance("--json --fils 4 -f " + Fichier("budget-charge.txt", quatre));
  ASSERT_EQ(charge.code, 0) << charge.erreurs;
  const nlohmann::json attendu = Objets(seule.sortie).at(0);
  const std::vector<nlohmann::json> copies = Objets(charge.sortie);
  ASSERT_EQ(copies.size(), 4u);
  for (const nlohmann::json& c : copies) {
    EXPECT_EQ(c["detections"], attendu["detections"]);
    EXPECT_EQ(c["intervalles_echec"], attendu["intervalles_echec"]);
  }
}

TEST(Corrige, Erreurs) {
  // Invalid UTF-8 on line 2 at byte 4; lines 1 and 3 are corrected.
  const Resultat r = Lance("--json -", "Une pomxq.\nabc \xC3\x28 def\nUne autre pomxq.\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.erreurs.find("ligne 2 : UTF-8 invalide à l’octet 4"), std::string::npos) << r.erreurs;
  const auto objets = Objets(r.sortie);
  ASSERT_EQ(objets.size(), 3u);
  EXPECT_EQ(objets[1]["octet"], 4);
  EXPECT_TRUE(objets[1]["detections"].empty());
  EXPECT_EQ(objets[2]["texte"], "Une autre pomxq.");
  EXPECT_FALSE(objets[2]["detections"].empty());

  struct Cas {
    const char* arguments;
    int code;
    const char* message;
  } cas[] = {
      {"-f /chemin/absent.txt", 1, "lecture impossible de /chemin/absent.txt"},
      {"", 2, "usage"},
      {"--fils 0 texte", 2, "--fils"},
      {"--fils", 2, "usage"},
      {"--inconnue texte", 2, "argument inattendu « --inconnue »"},
      {"un deux", 2, "usage"},
      {"--mets reglages.inconnu=1 texte", 2, "clé de réglage inconnue « reglages.inconnu »"},
      {"--mets reglages.typographie.espHeures texte", 2, "CLE=VALEUR"},
  };
  for (const Cas& c : cas) {
    const Resultat e = Lance(c.arguments);
    EXPECT_EQ(e.code, c.code) << c.arguments << "\n" << e.erreurs;
    EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << c.arguments << "\n" << e.erreurs;
  }
}

// A setting given with --mets governs the correction: the kind of space in
// hours («8 h 15» with ordinary spaces) is flagged under the default kind
// (non-breaking) and accepted once ordinary spaces are asked for.
TEST(Corrige, ReglageDonneParLaLigneDeCommande) {
  const std::string phrase = "'Le train part à 8 h 15 du quai numéro 2.'";
  const auto noms = [](const Resultat& r) {
    const auto objets = Objets(r.sortie);
    std::vector<std::string> n;
    for (const auto& d : objets.at(0)["detections"]) n.push_back(d["nom"]);
    return n;
  };
  const Resultat defaut = Lance("--json --temps-illimite " + phrase);
  ASSERT_EQ(defaut.code, 0) << defaut.erreurs;
  EXPECT_EQ(noms(defaut), std::vector<std::string>{"Typo_Heures_TypeDEspaces"});
  const Resultat secable = Lance("--json --temps-illimite --mets reglages.typographie.espHeures=1 " + phrase);
  ASSERT_EQ(secable.code, 0) << secable.erreurs;
  EXPECT_TRUE(noms(secable).empty());
  // Every thread's context takes the setting.
  const Resultat fils = Lance("--json --temps-illimite --fils 2 --mets reglages.typographie.espHeures=1 -",
                              "Le train part à 8 h 15.\nLe bus part à 9 h 30.\nIl rentre à 18 h 45.\n");
  ASSERT_EQ(fils.code, 0) << fils.erreurs;
  const auto objets = Objets(fils.sortie);
  ASSERT_EQ(objets.size(), 3u);
  for (const auto& o : objets) EXPECT_TRUE(o["detections"].empty()) << o.dump();
}

// A finding whose setting is off is not shown: the unknown-identifier alert
// (reglages.general.alerteIdentAlphanum, off by default) shows only once the
// user switches its setting on; the other findings of the sentence stay.
TEST(Corrige, DetectionMasqueeQuandSonReglageEstDesactive) {
  const std::string phrase = "'Lancez la commande ls -la dans /usr/local/bin.'";
  const auto identifiants = [](const Resultat& r) {
    std::vector<std::string> t;
    std::size_t autres = 0;
    const auto objets = Objets(r.sortie);
    for (const auto& d : objets.at(0)["detections"]) {
      if (d["nom"] == "Ortho_MotInconnuIdentificateur")
        t.push_back(d["texte"]);
      else
        ++autres;
    }
    t.push_back(std::to_string(autres) + " autres");
    return t;
  };
  const Resultat defaut = Lance("--json --temps-illimite " + phrase);
  ASSERT_EQ(defaut.code, 0) << defaut.erreurs;
  const Resultat active = Lance("--json --temps-illimite --mets reglages.general.alerteIdentAlphanum=true " + phrase);
  ASSERT_EQ(active.code, 0) << active.erreurs;
  const std::vector<std::string> sans = identifiants(defaut), avec = identifiants(active);
  EXPECT_EQ(sans, std::vector<std::string>{sans.back()});
  ASSERT_EQ(avec.size(), 2u) << active.sortie;
  EXPECT_EQ(avec[0], "/usr/local/bin");
  EXPECT_EQ(avec[1], sans.back());
}

// The error-list validation (on by default) keeps real findings of the types
// it judges and drops one its decision list refuses, which the output
// without it shows.
TEST(Corrige, ValidationDesErreurs) {
  const struct {
    const char* phrase;
    const char* mot;
    const char* nom;
    bool garde;
  } cas[] = {
      {"Mets le livre la, sur la table.", "la", "Conf_N_La_Adv_La_PA_La", true},
      {"Vous aller lui parler demain.", "aller", "Conjug_2ePP_Ez_PasEr", true},
      {"Je vais acheté du pain pour ce soir.", "acheté", "Conjug_Infinitif_PasPP_1erGroupe", true},
      {"Il commence à travaillé.", "travaillé", "Conjug_Infinitif_PasPP_1erGroupe", true},
      {"Tu as finis tes devoirs ?", "finis", "AccordPartPasseAvecAvoirEtCODADroite_Invariable", true},
      // «se voir» + participle: the invariable-participle finding of type 59 is
      // dropped by its decision list.
      {"Vous pouvez avoir des centaines d'autres machines qui se verront assignées des adresses IP dynamiques.",
       "assignées", "AccordPartPasseAvecAvoirEtCODADroite_Invariable", false},
  };
  std::string entree;
  for (const auto& c : cas) entree += std::string(c.phrase) + "\n";
  const Resultat avec = Lance("--json --temps-illimite -", entree);
  const Resultat sans = Lance("--json --temps-illimite --mets reglages.general.filtreDesDetections=false -", entree);
  ASSERT_EQ(avec.code, 0) << avec.erreurs;
  ASSERT_EQ(sans.code, 0) << sans.erreurs;
  const auto objetsAvec = Objets(avec.sortie), objetsSans = Objets(sans.sortie);
  ASSERT_EQ(objetsAvec.size(), std::size(cas));
  ASSERT_EQ(objetsSans.size(), std::size(cas));
  const auto trouvee = [](const nlohmann::json& objet, const char* mot, const char* nom) {
    for (const auto& d : objet["detections"])
      if (d["texte"] == mot && d["nom"] == nom) return true;
    return false;
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const auto& c = cas[i];
    EXPECT_TRUE(trouvee(objetsSans[i], c.mot, c.nom)) << c.phrase << "\n" << objetsSans[i].dump();
    EXPECT_EQ(trouvee(objetsAvec[i], c.mot, c.nom), c.garde) << c.phrase << "\n" << objetsAvec[i].dump();
    if (c.garde) {
      EXPECT_EQ(objetsAvec[i], objetsSans[i]) << c.phrase;
    }
  }
}

// Where the parser joins pieces under relation 1, the result shows at most
// two failure intervals a sentence, each with one of the three messages and
// a span that cuts the text where it says.
TEST(Corrige, IntervallesEchecDesJointuresForcees) {
  const char* const phrases[] = {
      "Le chat mange la souris.",
      "Chat le souris la mangent des pour que.",
      "Bien que ces deux systèmes aient des origines bien distinctes, leurs fonctionnalités se recoupent en partie.",
      "Le de la chaise mange et pour rapidement vers.",
  };
  const std::string messages[] = {
      "L’analyse échoue dans l’intervalle souligné. Relisez chaque mot.",
      "L’analyse échoue dans l’intervalle souligné. Relisez chaque mot, vérifiez chaque virgule.",
      "L’analyse échoue dans l’intervalle souligné. Relisez attentivement ce segment: il y manque peut-être un mot.",
  };
  std::string entree;
  for (const char* p : phrases) entree += std::string(p) + "\n";
  const Resultat r = Lance("--json --temps-illimite -", entree);
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const auto objets = Objets(r.sortie);
  ASSERT_EQ(objets.size(), std::size(phrases));
  std::size_t total = 0;
  for (std::size_t i = 0; i < objets.size(); ++i) {
    const auto& intervalles = objets[i]["intervalles_echec"];
    EXPECT_LE(intervalles.size(), 2u) << phrases[i];
    const std::u16string u16 = kdt::Utf8VersUtf16(phrases[i]);
    for (const auto& v : intervalles) {
      const int d16 = v["debut_utf16"], f16 = v["fin_utf16"];
      ASSERT_LE(0, d16);
      ASSERT_LT(d16, f16) << v.dump();
      ASSERT_LE(static_cast<std::size_t>(f16), u16.size());
      EXPECT_EQ(kdt::Utf16VersUtf8(u16.substr(static_cast<std::size_t>(d16), static_cast<std::size_t>(f16 - d16))),
                v["texte"].get<std::string>());
      EXPECT_NE(std::find(std::begin(messages), std::end(messages), v["message"].get<std::string>()),
                std::end(messages))
          << v.dump();
    }
    total += intervalles.size();
  }
  EXPECT_TRUE(objets[0]["intervalles_echec"].empty()) << objets[0].dump();
  EXPECT_FALSE(objets[1]["intervalles_echec"].empty()) << objets[1].dump();
  EXPECT_GE(total, 2u) << r.sortie;
}

TEST(Corrige, ParagrapheAuDelaDeLaBorneDuParseur) {
  std::string long_;
  for (int i = 0; i < 2100; ++i) long_ += "mot ";
  const Resultat r = Lance("--json -", long_ + "\n");
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const auto objets = Objets(r.sortie);
  ASSERT_EQ(objets.size(), 1u);
  ASSERT_EQ(objets[0]["remarques"].size(), 1u);
  EXPECT_NE(objets[0]["remarques"][0].get<std::string>().find("coupée en 2 parties"), std::string::npos);
}

}  // namespace

TEST(Corrige, MotCorrigeParLAnalyseurSignaleSaDetectionEtSaSuggestion) {
  const struct {
    const char* phrase;
    const char* tape;
    const char* detection;
    const char* suggestion;
  } cas[] = {
      {"Des pomes tombent.", "pomes", "Ortho_General", "pommes"},
      // A word found by its sound parses like any other; the singular typed keeps the singular.
      {"Il mange une pome.", "pome", "Ortho_General", "pomme"},
      {"Il rentre de l'écolle.", "écolle", "Ortho_General", "école"},
      // The determiner settles the number of a correction the spelling leaves open.
      {"Il aime les écolle.", "écolle", "Ortho_General", "écoles"},
      {"Il parle avec sa mére.", "mére", "Ortho_Accent", "mère"},
      // A misspelling keeps its respelling over the presumed name of an unknown word.
      {"La mainson est belle.", "mainson", "Ortho_General", "maison"},
      {"Je vais à la mainson.", "mainson", "Ortho_General", "maison"},
      {"Il faut l'apeller demain.", "apeller", "Ortho_General", "appeler"},
      // The first word of the sentence: its capital says nothing of the word.
      {"Parmis les invités, il y avait Paul.", "Parmis", "Ortho_General", "Parmi"},
      {"Malgrés la pluie, nous sommes sortis.", "Malgrés", "Ortho_General", "Malgré"},
      // Readings proposed by the word-sequence rules, read from the fixed-word cache.
      {"Je suis allé a Paris.", "a", "Conf_V_Avoir_MotPrepA", "à"},
      // «D'accord» set off by its comma is the adverb, not «d'» + the subject «accord».
      {"D'accord, a lundi alors.", "a", "Conf_V_Avoir_MotPrepA", "à"},
      // A locution begun by the words before the proposed «à».
      {"Il apprend au fur et a mesure.", "au fur et a mesure", "Conf_V_Avoir_MotPrepA", "au fur et à mesure"},
      // A locution of several words begun by the proposed «à».
      {"Ça marche, a plus tard !", "a plus tard", "Conf_V_Avoir_MotPrepA", "à plus tard"},
      // After a comma, the leave-taking «à bientôt»: not the letter apposed to the noun before it.
      {"Merci pour votre aide, a bientôt.", "a bientôt", "Conf_V_Avoir_MotPrepA", "à bientôt"},
      // «ou» between a verb of knowing and a verb that cannot share its subject opens an indirect question.
      {"Tu sais ou est la télécommande ?", "ou", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "où"},
      {"Il ne sait pas ou aller.", "ou", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "où"},
      // «quoique» before a verb left without its object, and the set phrase «quoi qu'il arrive».
      {"Quoique tu fasses, je t'aiderai.", "Quoique", "Conf_Conj_Quoique_PronInter_Quoi", "Quoi que"},
      {"Quoiqu'il arrive, je serai là.", "Quoiqu'il arrive", "Conf_Conj_Quoique_PronInter_Quoi",
       "Quoi qu’il arrive"},
      {"Il viendra, bien sur.", "bien sur", "Conf_Adv_Bien_Adv_BienSur", "bien sûr"},
  };
  for (const auto& c : cas) {
    const Resultat r = Lance(std::string("--json --temps-illimite -"), std::string(c.phrase) + "\n");
    ASSERT_EQ(r.code, 0) << r.erreurs;
    const auto objets = Objets(r.sortie);
    ASSERT_EQ(objets.size(), 1u);
    bool trouvee = false;
    for (const auto& d : objets[0]["detections"])
      if (d["texte"] == c.tape) {
        EXPECT_EQ(d["nom"], c.detection) << c.phrase;
        ASSERT_FALSE(d["suggestions"].empty()) << c.phrase;
        EXPECT_EQ(d["suggestions"][0], c.suggestion) << c.phrase;
        trouvee = true;
      }
    EXPECT_TRUE(trouvee) << c.phrase << "\n" << r.sortie;
  }
  const Resultat juste = Lance("--json --temps-illimite -", "Le chat dort sur le canapé.\n");
  ASSERT_EQ(juste.code, 0);
  EXPECT_TRUE(Objets(juste.sortie)[0]["detections"].empty()) << juste.sortie;
}

// A detection governed by a choice of a setting names the setting's key and
// the value the choice gives it, not the choice's bare identifier.
TEST(Corrige, ReglageDUnChoixParSaCle) {
  const Resultat r = Lance("--json -", "Au jour d'aujourd'hui, tout a changé.\n");
  ASSERT_EQ(r.code, 0) << r.erreurs;
  const auto objets = Objets(r.sortie);
  ASSERT_EQ(objets.size(), 1u);
  ASSERT_EQ(objets[0]["detections"].size(), 1u) << objets[0].dump();
  EXPECT_EQ(objets[0]["detections"][0]["reglage"], "reglages.confusions.pleonasmes=1") << objets[0].dump();
}
