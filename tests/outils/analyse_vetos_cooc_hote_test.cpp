// verbule analyse --vetos on the built dictionary: the co-occurrence veto
// table, test by test, refuses an attachment in one real sentence and lets
// one through in another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

// One test of the table: the pair it refuses (head, kind, dependent, as
// written) and, in another sentence, a pair it lets through, which the chosen
// tree links under `relation`.
struct CasVetoCooc {
  const char* test;
  const char* phraseRefus;
  const char* teteRefus;
  int genreRefus;
  const char* dependantRefus;
  const char* phraseAdmis;
  const char* teteAdmis;
  int genreAdmis;
  const char* dependantAdmis;
  int relation;
};

bool RefuseCooc(const nlohmann::json& segment, const std::string& test, const std::string& tete, int genre,
                const std::string& dependant) {
  for (const auto& v : segment["vetos"])
    if (v["veto"] == "cooc" && v["test"] == test && v["tete"]["forme"] == tete && v["genre"] == genre &&
        v["dependant"]["forme"] == dependant)
      return true;
  return false;
}

TEST(AnalyseVetosCooc, RefusEtAdmissionParTest) {
  const std::vector<CasVetoCooc> cas = {
      // The slot of «de mettre» before a head takes only the subject kind.
      {"VetoCoocSujetSeul", "Ainsi, il est possible de mettre en place un miroir de deux disques plus un de secours ;",
       "plus", 8, "mettre", "C'est trompeur.", "est", 0, "C’", 295},
      // A stressed or clitic personal pronoun before the verb: «nous» is no
      // object of «décidé»; «te» is the indirect object of «plaît».
      {"VetoCoocPronomPersonnel108", "Nous avons décidé de rester.", "décidé", 1, "Nous", "Cela te plaît ?", "plaît", 3,
       "te", 84},
      // «où» in the middle of the sentence (the reading of «ou») is no
      // complement; «combien» is the attribute of «être».
      {"VetoCoocAdverbeInterrogatifApres", "Tu me crois ou tu me mens ?", "crois", 9, "où", "C'est combien ?", "est", 2,
       "combien", 50},
      // «passé» read as a noun is no object of the auxiliary «a»; «médecin»
      // is the attribute of «était».
      {"VetoCoocNom45Apres", "On a passé une excellente soirée chez nos amis.", "a", 1, "passé", "Il était médecin.",
       "était", 2, "médecin", 50},
      // «à personne» is no direct object; «à rien» is the indirect one.
      {"VetoCoocGroupe633Apres", "Il ne parle à personne.", "parle", 1, "personne", "Il ne pense à rien.", "pense", 3,
       "rien", 84},
      // The relative «que» is no indirect object, it is the direct one.
      {"VetoCoocPronomRelatifQue", "Le livre que tu m'as prêté est passionnant.", "prêté", 3, "que",
       "Le livre que tu lis est beau.", "lis", 1, "que", 81},
      // A noun group after an infinitive is not its subject; after a verb it
      // is its object.
      {"VetoCoocGroupe632Apres", "Merci de fermer la porte.", "fermer", 0, "porte", "Il sert le dîner.", "sert", 1,
       "dîner", 81},
      // An inverted nominal subject after a finite verb in a question.
      {"VetoCoocGroupe632Apres", "Merci de fermer la porte.", "fermer", 0, "porte", "Où va ton frère ?", "va", 0,
       "frère", 295},
      // A noun group before the verb is its subject, not its object.
      {"VetoCoocGroupe632Avant", "Mon frère a faim.", "a", 1, "frère", "Ce film lui plaît.", "plaît", 0, "film", 295},
      // A participle is no infinitive complement; «dire» is that of «veut».
      {"VetoCoocVerbeApres", "Il rentre fatigué.", "rentre", 7, "fatiguer", "Il veut dire bonjour.", "veut", 7, "dire",
       100},
      // «arrivé» after the auxiliary is no attribute; «contents» is.
      {"VetoCoocGroupeAdjectivalApres", "Il n'est pas encore arrivé.", "est", 2, "arrivé", "Nous sommes contents.",
       "sommes", 2, "contents", 50},
      // «rien» is no object of «être», only the attribute that «pour» brings.
      {"VetoCoocGroupeNominalApres", "Je n'y suis pour rien.", "suis", 1, "rien", "Je n'y suis pour rien.", "suis", 2,
       "rien", 50},
  };
  std::vector<std::string> phrases;
  for (const CasVetoCooc& k : cas) {
    phrases.push_back(k.phraseRefus);
    phrases.push_back(k.phraseAdmis);
  }
  const auto r = AnalysePhrasesEnJson(phrases, "vetos_cooc", "--vetos");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const CasVetoCooc& k = cas[i];
    const auto& refus = r.segments[2 * i];
    const auto& admis = r.segments[2 * i + 1];
    for (const auto* s : {&refus, &admis}) {
      EXPECT_FALSE((*s)["secours"].get<bool>()) << (*s)["texte"];
    }
    EXPECT_TRUE(RefuseCooc(refus, k.test, k.teteRefus, k.genreRefus, k.dependantRefus))
        << k.test << " : " << k.phraseRefus << "\n"
        << refus["vetos"].dump();
    EXPECT_FALSE(RefuseCooc(admis, k.test, k.teteAdmis, k.genreAdmis, k.dependantAdmis))
        << k.test << " : " << k.phraseAdmis;
    EXPECT_TRUE(ALien(admis["arbre"], k.teteAdmis, k.relation, k.dependantAdmis))
        << k.test << " : " << k.phraseAdmis << "\n"
        << admis["arbre"].dump();
  }
}

// The host's text output names the test, the kind and the dependent's category.
TEST(AnalyseVetosCooc, SortieTexte) {
  const SortieHote s = LanceHote("analyse --vetos \"Il ne parle à personne.\"", false);
  ASSERT_EQ(s.code, 0) << s.sortie;
  EXPECT_NE(s.sortie.find("veto cooc VetoCoocGroupe633Apres : genre 1, catégorie 633, relation 9, «parle»"),
            std::string::npos)
      << s.sortie;
}

}  // namespace
