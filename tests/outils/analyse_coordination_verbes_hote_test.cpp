// verbule analyse --json on the built dictionary: coordinated verbs sharing
// the subject of the first member parse completely, each later member
// holding that same subject (and, after a compound form, its auxiliary)
// through a link flagged 0x100.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

// The members (relation 2) of the first coordination found, in text order.
const nlohmann::json* TrouveCoordination(const nlohmann::json& n) {
  for (const auto& l : n["liens"])
    if (l["relation"] == 2) return &n;
  for (const auto& l : n["liens"])
    if (l.contains("noeud"))
      if (const nlohmann::json* c = TrouveCoordination(l["noeud"])) return c;
  return nullptr;
}

struct CasVerbes {
  const char* phrase;
  std::vector<std::string> membres;  // the member verbs, as typed
  const char* sujet;                 // the shared subject's word
};

TEST(AnalyseCoordinationVerbes, SujetPartage) {
  const std::vector<CasVerbes> cas = {
      {"Il mange et dort.", {"mange", "dort"}, "Il"},
      {"Il lit, écrit et dessine.", {"lit", "écrit", "dessine"}, "Il"},
      {"Le serveur démarre puis s'arrête.", {"démarre", "arrête"}, "serveur"},
      {"Le programme s'arrête ou redémarre.", {"arrête", "redémarre"}, "programme"},
      {"Ils parlent, rient et chantent.", {"parlent", "rient", "chantent"}, "Ils"},
      // A bare participle takes the first member's auxiliary with the subject.
      {"Il a mangé et bu.", {"mangé", "bu"}, "Il"},
      {"Il est venu et reparti.", {"venu", "reparti"}, "Il"},
      // The same down a comma list, with or without objects.
      {"Ils ont mangé, bu et dansé.", {"mangé", "bu", "dansé"}, "Ils"},
      {"Il a ouvert la porte, allumé la lumière et posé son sac.", {"ouvert", "allumé", "posé"}, "Il"},
      // «un livre et le lit»: no object of two nouns when the last one, after
      // «le», is also a verb agreeing with the subject.
      {"Il prend un livre et le lit.", {"prend", "lit"}, "Il"},
      {"Elle achète une robe et la porte.", {"achète", "porte"}, "Elle"},
      // After a comma, «la» before a verb is its object all the same.
      {"Elle ouvre la porte, la referme et s'en va.", {"ouvre", "referme", "va"}, "Elle"},
      {"Elle voit Marie, la salue et part.", {"voit", "salue", "part"}, "Elle"},
  };
  std::vector<std::string> phrases;
  for (const CasVerbes& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "coordination_verbes");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    const CasVerbes& c = cas[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase;
    const nlohmann::json* coordination = TrouveCoordination(j["arbre"]);
    ASSERT_NE(coordination, nullptr) << c.phrase << "\n" << j["arbre"].dump();
    std::vector<const nlohmann::json*> membres;
    for (const auto& l : (*coordination)["liens"])
      if (l["relation"] == 2 && l.contains("noeud")) membres.push_back(&l["noeud"]);
    ASSERT_EQ(membres.size(), c.membres.size()) << c.phrase << "\n" << coordination->dump();
    // The first member holds the subject node; the later ones point to it.
    long numeroSujet = -1;
    for (const auto& l : (*membres[0])["liens"])
      if (l["relation"] == 295 && l.contains("noeud") && l["noeud"]["mot"]["forme"] == c.sujet)
        numeroSujet = l["noeud"]["numero"].get<long>();
    EXPECT_NE(numeroSujet, -1) << c.phrase << "\n" << membres[0]->dump();
    for (std::size_t k = 0; k < membres.size(); ++k) {
      EXPECT_EQ((*membres[k])["mot"]["forme"], c.membres[k]) << c.phrase;
      if (k == 0) continue;
      bool partage = false;
      for (const auto& l : (*membres[k])["liens"])
        partage |= l["relation"] == 295 && (l["indicateurs"].get<long>() & 0x100) && l.contains("numero") &&
                   l["numero"].get<long>() == numeroSujet;
      EXPECT_TRUE(partage) << c.phrase << " : " << c.membres[k] << "\n" << membres[k]->dump();
    }
  }
}

// A free relative or an indirect question, and an indirect question after it, make one object of the verb;
// so do a noun group and an interrogative infinitive.
TEST(AnalyseCoordinationVerbes, RelativeLibreEtInterrogativeIndirecte) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cas = {
      {"Il explique ce qu'il fait et à quoi il sert.", {"ce", "sert"}},
      {"Il explique ce qu'est la vie et pourquoi elle est belle.", {"ce", "est"}},
      {"Il explique ce qu'il fait et pourquoi il le fait.", {"ce", "fait"}},
      {"Il raconte ce qu'il a vu et comment il s'est enfui.", {"ce", "enfui"}},
      // Two indirect questions («pour quoi» is no reading here).
      {"Il explique pourquoi il part et où il va.", {"part", "va"}},
      {"Dis-moi où tu vas et quand tu reviens.", {"vas", "reviens"}},
      {"Je me demande pourquoi il part et comment il vit.", {"part", "vit"}},
      // «ni … ni» joins them as «et» does.
      {"Il ne sait ni où il va ni quand il rentre.", {"va", "rentre"}},
      {"Nous ne savons ni quand il arrive ni comment il viendra.", {"arrive", "viendra"}},
      // Infinitives each opened by their interrogative, adverb or pronoun.
      {"Ils décrivent comment commencer et comment finir.", {"commencer", "finir"}},
      {"Il sait où aller et quand partir.", {"aller", "partir"}},
      {"Il sait qui appeler et quoi dire.", {"appeler", "dire"}},
      {"Je ne sais pas quoi dire ni comment le dire.", {"dire", "dire"}},
      // A noun group and an interrogative infinitive.
      {"Il connaît la réponse et comment la trouver.", {"réponse", "trouver"}},
      {"Chaque règle définit une cible et comment la réaliser.", {"cible", "réaliser"}},
  };
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c.first);
  const auto r = AnalysePhrasesEnJson(phrases, "coordination_relative_interrogative");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << cas[i].first;
    const nlohmann::json* objet = nullptr;
    for (const auto& l : j["arbre"]["liens"])
      if (l["relation"] == 81 && l.contains("noeud")) objet = &l["noeud"];
    ASSERT_NE(objet, nullptr) << cas[i].first << "\n" << j["arbre"].dump();
    std::vector<std::string> membres;
    for (const auto& l : (*objet)["liens"])
      if (l["relation"] == 2 && l.contains("noeud")) membres.push_back(l["noeud"]["mot"]["forme"]);
    EXPECT_EQ(membres, cas[i].second) << cas[i].first << "\n" << objet->dump();
  }
}

// An object both verbs expect hangs on their coordination; the object of the
// last clause alone hangs on its verb.
TEST(AnalyseCoordinationVerbes, ObjetCommunDesMembres) {
  VerifieLiens(
      {{"Il lit et relit le livre.", "relit", 81, "livre"}, {"Il pleut mais il fait beau.", "fait", 81, "beau"}},
      "coordination_objet_commun");
}

// A later member that does not start its clause takes its object after the coordinating word.
TEST(AnalyseCoordinationVerbes, ObjetDuMembreSuivant) {
  VerifieLiens({{"Il installe le paquet et redémarre le service.", "redémarre", 81, "service"},
                {"Le système lit le fichier puis affiche le résultat.", "affiche", 81, "résultat"}},
               "coordination_objets");
}

// A later member without its verb («…, mais désormais invisible») is completed
// around an implicit copy of the first member's verb, with no token of its
// own, which takes the member's attribute and shares the subject.
TEST(AnalyseCoordinationVerbes, VerbeSousEntenduDuMembreElliptique) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Le serveur est toujours actif, mais désormais invisible sur le réseau.", "invisible"},
      {"Le disque sera toujours présent, mais rarement accessible par le menu.", "accessible"},
  };
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c.first);
  const auto r = AnalysePhrasesEnJson(phrases, "coordination_ellipses");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << cas[i].first;
    const nlohmann::json* coordination = TrouveCoordination(j["arbre"]);
    ASSERT_NE(coordination, nullptr) << cas[i].first;
    const nlohmann::json* elliptique = nullptr;
    for (const auto& l : (*coordination)["liens"])
      if (l["relation"] == 2 && l.contains("noeud") && l["noeud"]["mot"]["debut"] == l["noeud"]["mot"]["fin"])
        elliptique = &l["noeud"];
    ASSERT_NE(elliptique, nullptr) << cas[i].first << "\n" << coordination->dump();
    EXPECT_EQ((*elliptique)["mot"]["lemme"], "être") << cas[i].first;
    bool attribut = false, sujet = false;
    for (const auto& l : (*elliptique)["liens"]) {
      attribut |= l["relation"] == 50 && l.contains("noeud") && l["noeud"]["mot"]["forme"] == cas[i].second;
      sujet |= l["relation"] == 295 && (l["indicateurs"].get<long>() & 0x100);
    }
    EXPECT_TRUE(attribut) << cas[i].first << "\n" << elliptique->dump();
    EXPECT_TRUE(sujet) << cas[i].first << "\n" << elliptique->dump();
  }
}

// A later member with its own subject and attribute, whose noun also reads
// as a verb after a clitic («le lit»: «lire»), or whose attribute reads as a
// verb that does not agree («le vin excellent»), is completed around the
// implicit «être»; its attribute's agreement is checked there.
TEST(AnalyseCoordinationVerbes, MembreElliptiqueDontLeNomSeLitCommeUnVerbe) {
  const std::vector<std::string> phrases = {"La chambre était propre et le lit très confortable.",
                                            "La chambre était propre et le lit confortables."};
  const auto r = AnalysePhrasesEnJson(phrases, "coordination_ellipses_nom_verbe");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const auto& j = r.segments[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << phrases[i];
    const nlohmann::json* coordination = TrouveCoordination(j["arbre"]);
    ASSERT_NE(coordination, nullptr) << phrases[i];
    const nlohmann::json* elliptique = nullptr;
    for (const auto& l : (*coordination)["liens"])
      if (l["relation"] == 2 && l.contains("noeud") && l["noeud"]["mot"]["debut"] == l["noeud"]["mot"]["fin"])
        elliptique = &l["noeud"];
    ASSERT_NE(elliptique, nullptr) << phrases[i] << "\n" << coordination->dump();
    EXPECT_EQ((*elliptique)["mot"]["lemme"], "être") << phrases[i];
    EXPECT_TRUE(ALien(*elliptique, "était", 295, "lit")) << phrases[i];
    EXPECT_TRUE(ALien(*elliptique, "était", 50, "confortable")) << phrases[i];
  }
  EXPECT_EQ(DetectionsHote(phrases[1], {"AccordAttributAvecAgent_Singulier"}).size(), 1u);
  // So an adjective that also reads as a verb its subject does not agree with.
  EXPECT_TRUE(DetectionsHote("Le repas était bon et le vin excellent.").empty());
  EXPECT_EQ(DetectionsHote("Le repas était bon et le vin excellents.", {"AccordAttributAvecAgent_Singulier"}).size(),
            1u);
}

// A later member with its own subject and object but no verb («et elle une
// poire»): the implicit verb takes the object; a tonic pronoun is taken up by
// an implicit subject and hangs on the verb as its apostrophe (258).
TEST(AnalyseCoordinationVerbes, MembreElliptiqueAvecSujetEtObjet) {
  struct Cas {
    const char* phrase;
    const char* lemme;  // the implicit verb's
    const char* sujet;  // the member's own subject, as typed
    int relationSujet;  // 258 for a pronoun taken up
  };
  const std::vector<Cas> cas = {
      {"Il mange une pomme et elle une poire.", "manger", "elle", 258},
      {"Il lit un livre et elle un journal.", "lire", "elle", 258},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "coordination_ellipses_objets");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << cas[i].phrase;
    const nlohmann::json* coordination = TrouveCoordination(j["arbre"]);
    ASSERT_NE(coordination, nullptr) << cas[i].phrase;
    const nlohmann::json* elliptique = nullptr;
    for (const auto& l : (*coordination)["liens"])
      if (l["relation"] == 2 && l.contains("noeud") && l["noeud"]["mot"]["debut"] == l["noeud"]["mot"]["fin"])
        elliptique = &l["noeud"];
    ASSERT_NE(elliptique, nullptr) << cas[i].phrase << "\n" << coordination->dump();
    EXPECT_EQ((*elliptique)["mot"]["lemme"], cas[i].lemme) << cas[i].phrase;
    bool objet = false, sujet = false;
    for (const auto& l : (*elliptique)["liens"]) {
      if (!l.contains("noeud")) continue;
      objet |= l["relation"] == 81;
      sujet |= l["relation"] == cas[i].relationSujet && l["noeud"]["mot"]["forme"] == cas[i].sujet;
    }
    EXPECT_TRUE(objet) << cas[i].phrase << "\n" << elliptique->dump();
    EXPECT_TRUE(sujet) << cas[i].phrase << "\n" << elliptique->dump();
  }
}

// A node of the subtree without a token of its own (an implicit copy).
bool ANoeudImplicite(const nlohmann::json& n) {
  if (!n["mot"].is_null() && n["mot"]["debut"] == n["mot"]["fin"]) return true;
  for (const auto& l : n["liens"])
    if (l.contains("noeud") && ANoeudImplicite(l["noeud"])) return true;
  return false;
}

// «…, et toi ?»: a member of a pronoun alone that ends the question is
// completed around an implicit copy of the first member's verb, read with a
// subject (not as the imperative «va»), and shares the first member's right
// dependant; so is one that an adverb taking up the first member ends
// («…, et nous aussi.», also after a comma alone), which then takes that
// adverb. A question whose last group may be an object keeps it so.
TEST(AnalyseCoordinationVerbes, MembreElliptiqueEnQuestion) {
  struct Cas {
    const char* phrase;
    const char* lemme;     // the implicit verb's
    const char* pronom;    // taken up by the implicit subject (258)
    int relationPartagee;  // the first member's right dependant shared, 0 for none
    const char* reprise = nullptr;  // the adverb the member takes
  };
  const std::vector<Cas> cas = {
      {"Je vais bien, et toi ?", "aller", "toi", 64},
      {"J'ai faim, et toi ?", "avoir", "toi", 81},
      {"Ça va, et toi ?", "aller", "toi", 0},
      {"Ça va bien, et vous ?", "aller", "vous", 64},
      {"Je suis content, et toi ?", "être", "toi", 50},
      {"Tout va bien, et toi ?", "aller", "toi", 64},
      // A participle with «être»: the auxiliary is copied with it.
      {"Je suis fatigué, et toi ?", "fatiguer", "toi", 0},
      {"Il est arrivé, et elle ?", "arriver", "elle", 0},
      {"Il est content, et nous aussi.", "être", "nous", 50, "aussi"},
      {"Je pars, et toi aussi.", "partir", "toi", 0, "aussi"},
      {"Je ne dors pas, et toi non plus.", "dormir", "toi", 0, "non plus"},
      {"Elle aime lire, et lui également.", "aimer", "lui", 0, "également"},
      // After a comma alone.
      {"Il est content, nous aussi.", "être", "nous", 50, "aussi"},
      {"Je ne viens pas, lui non plus.", "venir", "lui", 0, "non plus"},
      {"Il aime le chocolat, moi aussi.", "aimer", "moi", 0, "aussi"},
      // «moi» is no bare noun coordinated with the first member's
      // participle, nor with its paronym «venue».
      {"Il est venu, et moi ?", "venir", "moi", 0},
      {"Il est parti, et moi ?", "partir", "moi", 0},
      // «en retard», an adverbial locution, is shared.
      {"Elle est arrivée en retard, et lui aussi.", "arriver", "lui", 64, "aussi"},
      // A shared reflexive takes the member's own person.
      {"Il ne s'y attendait pas, ni moi non plus.", "attendre", "moi", 0, "non plus"},
      {"Il se trompe, moi aussi.", "tromper", "moi", 0, "aussi"},
      {"Je me lève tôt, et lui aussi.", "lever", "lui", 0, "aussi"},
      // The copy of a compound tense stands after the «pas» it shares.
      {"Il ne s'est pas trompé, ni moi non plus.", "tromper", "moi", 0, "non plus"},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  phrases.push_back("Il mange une pomme et des poires ?");
  const auto r = AnalysePhrasesEnJson(phrases, "coordination_ellipses_questions");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    const Cas& c = cas[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase;
    const nlohmann::json* coordination = TrouveCoordination(j["arbre"]);
    ASSERT_NE(coordination, nullptr) << c.phrase;
    const nlohmann::json* premier = nullptr;
    const nlohmann::json* elliptique = nullptr;
    for (const auto& l : (*coordination)["liens"]) {
      if (l["relation"] != 2 || !l.contains("noeud")) continue;
      if (l["noeud"]["mot"]["debut"] == l["noeud"]["mot"]["fin"])
        elliptique = &l["noeud"];
      else if (!premier)
        premier = &l["noeud"];
    }
    ASSERT_NE(premier, nullptr) << c.phrase << "\n" << coordination->dump();
    ASSERT_NE(elliptique, nullptr) << c.phrase << "\n" << coordination->dump();
    EXPECT_EQ((*elliptique)["mot"]["lemme"], c.lemme) << c.phrase;
    long partage = -1;
    for (const auto& l : (*premier)["liens"])
      if (c.relationPartagee && l["relation"] == c.relationPartagee && l.contains("noeud"))
        partage = l["noeud"]["numero"].get<long>();
    bool pronom = false, droite = !c.relationPartagee, reprise = !c.reprise;
    for (const auto& l : (*elliptique)["liens"]) {
      reprise |= c.reprise && l.contains("noeud") && l["noeud"]["mot"]["forme"] == c.reprise;
      pronom |= l["relation"] == 258 && l.contains("noeud") && l["noeud"]["mot"]["forme"] == c.pronom;
      droite |= l["relation"] == c.relationPartagee && (l["indicateurs"].get<long>() & 0x100) &&
                l.contains("numero") && l["numero"].get<long>() == partage;
    }
    EXPECT_TRUE(pronom) << c.phrase << "\n" << elliptique->dump();
    EXPECT_TRUE(droite) << c.phrase << "\n" << elliptique->dump();
    EXPECT_TRUE(reprise) << c.phrase << "\n" << elliptique->dump();
  }
  EXPECT_FALSE(ANoeudImplicite(r.segments.back()["arbre"])) << r.segments.back()["arbre"].dump();
}

// The first coordinated member of the subtree whose word is implicit (it
// spans no token).
const nlohmann::json* TrouveMembreImplicite(const nlohmann::json& n) {
  for (const auto& l : n["liens"]) {
    if (!l.contains("noeud")) continue;
    const auto& m = l["noeud"]["mot"];
    if (l["relation"] == 2 && !m.is_null() && m["debut"] == m["fin"]) return &l["noeud"];
    if (const nlohmann::json* i = TrouveMembreImplicite(l["noeud"])) return i;
  }
  return nullptr;
}

// A completive clause that its «que» opens and an adverb taking up the first
// completive ends is completed around a copy of that clause's verb, which
// takes the member's subject, its «que» and the adverb («Je pense que tu pars
// et que Paul aussi.»); so is «non plus» no «n'ont».
TEST(AnalyseCoordinationVerbes, CompletiveElliptiqueAvecReprise) {
  struct Cas {
    const char* phrase;
    const char* lemme;    // the implicit verb's
    const char* sujet;    // the member's subject
    const char* reprise;  // the adverb the member takes
  };
  const std::vector<Cas> cas = {
      {"Je pense que tu pars et que Paul aussi.", "partir", "Paul", "aussi"},
      {"J'espère que tu vas bien et que ta famille aussi.", "aller", "famille", "aussi"},
      {"Il dit qu'il ne vient pas et que Paul non plus.", "venir", "Paul", "non plus"},
      {"Je crois que tu l'as vu et que Marie aussi.", "voir", "Marie", "aussi"},
      {"Je pense que tu pars et que Paul également", "partir", "Paul", "également"},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "coordination_completives_elliptiques");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    const Cas& c = cas[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase;
    const nlohmann::json* verbe = TrouveMembreImplicite(j["arbre"]);
    ASSERT_NE(verbe, nullptr) << c.phrase << "\n" << j["arbre"].dump();
    EXPECT_EQ((*verbe)["mot"]["lemme"], c.lemme) << c.phrase;
    bool que = false, sujet = false, reprise = false;
    for (const auto& l : (*verbe)["liens"]) {
      if (!l.contains("noeud")) continue;
      const auto& forme = l["noeud"]["mot"]["forme"];
      que |= l["relation"] == 103;
      sujet |= l["relation"] == 295 && forme == c.sujet;
      reprise |= forme == c.reprise;
    }
    EXPECT_TRUE(que && sujet && reprise) << c.phrase << "\n" << verbe->dump();
  }
}

// Whether some link of the subtree joins `tete` to `dependant` by `relation`.
bool ALien(const nlohmann::json& n, const std::string& tete, int relation, const std::string& dependant) {
  for (const auto& l : n["liens"]) {
    if (!l.contains("noeud")) continue;
    if (!n["mot"].is_null() && n["mot"]["forme"] == tete && l["relation"] == relation &&
        l["noeud"]["mot"]["forme"] == dependant)
      return true;
    if (ALien(l["noeud"], tete, relation, dependant)) return true;
  }
  return false;
}

// A determined noun group does not continue a proper noun as a company name
// would («Dupont Frères»): «Marie une poire» is no compound proper noun.
TEST(AnalyseCoordinationVerbes, GroupeDetermineNeProlongePasUnNomPropre) {
  const auto r = AnalysePhrasesEnJson({"Pierre mange une pomme et Marie une poire."}, "juxtaposition_nom_propre");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), 1u);
  EXPECT_FALSE(ALien(r.segments[0]["arbre"], "Marie", 212, "poire")) << r.segments[0]["arbre"].dump();
}

}  // namespace
