// verbule analyse --json on the built dictionary: epithets before the noun,
// the restrictive «ne … que» and hashtags in the trees of real sentences;
// epithets after a noun complement, and epithets of pronouns; a superlative
// between quotes after a noun that names words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseEpithetesDegres, PhrasesReelles) {
  const std::vector<CasLien> cas = {
      {"un grand arbre", "arbre", 151, "grand"},  // adjective before its noun
      {"une belle maison", "maison", 151, "belle"},
      {"Il regarde un petit chien.", "chien", 151, "petit"},
      {"Les jeunes enfants jouent.", "enfants", 151, "jeunes"},
      // Adjectives usually placed before the noun: not the head of a group
      // with the noun as their epithet, nor 70 % of the weight.
      {"Les anciens paquets sont supprimés.", "paquets", 151, "anciens"},
      {"Les principaux paquets sont installés.", "paquets", 151, "principaux"},
      {"Les rares amis sont venus.", "amis", 151, "rares"},
      {"Les derniers jours de mai furent chauds.", "jours", 151, "derniers"},
      {"Les derniers jours de mai furent chauds.", nullptr, 40, "jours"},  // not a noun «derniers»
      {"Les prochains jours seront chauds.", "jours", 151, "prochains"},
      {"Il est parti l'an dernier.", "an", 150, "dernier"},  // still after a noun of time
      // «fort» before a noun is its epithet, not an adverb of the noun (23).
      {"Les sites à fort trafic sont lents.", "trafic", 151, "fort"},
      {"Les sites à fort trafic sont lents.", nullptr, 23, "fort"},
      // «vive», «profonde» before a noun are the adjectives, not the nouns «vive», «profond» with an apposition.
      {"Le projet suscite une vive inquiétude.", "inquiétude", 151, "vive"},
      {"Il roule à vive allure.", "allure", 151, "vive"},
      {"Le projet suscite une profonde inquiétude.", "inquiétude", 151, "profonde"},
      {"Le projet suscite une vive inquiétude.", nullptr, 40, "inquiétude"},
      {"un rouge livre", nullptr, 151, "rouge"},             // an adjective that is also a likely noun stays after
      {"Il ne mange que des pommes.", "mange", 268, "que"},  // restrictive «ne … que»
      {"Je n'ai qu'un frère.", "ai", 268, "qu’"},            // elided before a vowel
      {"Il n'est qu'un noyau.", "est", 268, "qu’"},
      {"Je pars demain #vacances", "pars", 200, "#vacances"},  // hashtag closing the sentence
      // «cher», also the adverb of price, after a determiner is the epithet.
      {"Bonjour mon cher ami.", "ami", 151, "cher"},
      {"Le cher ami est venu.", "ami", 151, "cher"},
  };
  VerifieLiens(cas, "analyse_epithetes_degres");
}

// An epithet before a noun that has an apposed noun: the epithet takes the
// noun first, the apposition follows, and the sentence parses whole.
TEST(AnalyseEpithetesDegres, AvantUnNomAppose) {
  const std::vector<CasLien> cas = {
      {"Il a une nouvelle interface réseau.", "interface", 151, "nouvelle"},
      {"Il a une nouvelle interface réseau.", "interface", 40, "réseau"},
      {"Il a un vieux câble réseau.", "câble", 151, "vieux"},
      {"Il a un vieux câble réseau.", "câble", 40, "réseau"},
      {"Il aura accès à sa propre interface réseau.", "interface", 40, "réseau"},
      {"Il a une nouvelle carte graphique.", "carte", 150, "graphique"},  // an adjective after it
  };
  VerifieLiens(cas, "analyse_epithetes_nom_appose", true);
}

// An epithet after the noun's complement goes to the complement, a
// participle's complement stays under the participle; «nous autres».
TEST(AnalyseEpithetesDegres, ApresUnComplement) {
  const std::vector<CasLien> cas = {
      {"Distinguons bien les métapaquets des paquets virtuels.", "paquets", 150, "virtuels"},
      {"Il contient les choix proposés aux utilisateurs.", "proposés", 84, "utilisateurs"},
      {"Nous autres, nous partons demain.", "Nous", 192, "autres"},
  };
  VerifieLiens(cas, "analyse_epithetes_complements", true);
}

// A superlative after its noun coordinated with a relative clause: one
// complement of the noun (284) whose members are the determined adjective
// group and the clause. Were fallback trees; the plain adjective already
// parsed so, and a relative right after the superlative stays its own.
TEST(AnalyseEpithetesDegres, SuperlatifCoordonneAUneRelative) {
  const std::vector<CasArbre> cas = {
      {{"L'erreur la plus fréquente, et qui ne manquera pas de vous concerner.", "erreur", 284, "manquera"}, 91, 0},
      {{"L'erreur la plus fréquente, et qui ne manquera pas de vous concerner.", "manquera", 2, "fréquente"}, 91, 0},
      {{"C'est la solution la plus simple, et qui coûte le moins.", "solution", 284, "coûte"}, 108, 0},
      {{"Une maison grande, et qui donne sur la mer.", "maison", 284, "donne"}, 108, 0},
      {{"C'est l'erreur la plus fréquente qui soit.", "fréquente", 271, "soit"}, 128, 0},
  };
  VerifieArbres(cas, "analyse_superlatif_relative");
}

// A stressed «-même» pronoun after a noun stands by it (150), in subject and
// object groups and after a preposition; after a verb with a clitic or a
// reflexive before it, it is no second object.
TEST(AnalyseEpithetesDegres, PronomDInsistanceApresLeNom) {
  const std::vector<CasLien> cas = {
      {"Le programme lui-même est stocké.", "programme", 150, "lui-même"},
      {"Il voit les paquets eux-mêmes.", "paquets", 150, "eux-mêmes"},
      {"Il parle des paquets eux-mêmes.", "paquets", 150, "eux-mêmes"},
      {"Nous n'avons accès qu'aux processus lancés depuis le conteneur lui-même.", "conteneur", 150, "lui-même"},
      {"La maison elle-même est belle.", "maison", 150, "elle-même"},
  };
  VerifieLiens(cas, "analyse_pronom_insistance", true);
  // The object read there made the reflexive participle's agreement check
  // report «trompés».
  VerifieLiens({{"Ils se sont trompés eux-mêmes.", nullptr, 81, "eux-mêmes"},
                {"Il le fait lui-même.", nullptr, 81, "lui-même"}},
               "analyse_pronom_insistance_clitique");
  // After its verb the stressed pronoun takes up the subject, though the
  // lexicon also files it as a subject or a clitic.
  VerifieLiens({{"Il le fait lui-même.", "fait", 258, "lui-même"},
                {"Je le fais moi-même.", "fais", 258, "moi-même"},
                {"Il viendra lui-même.", "viendra", 258, "lui-même"},
                {"Ils se sont trompés eux-mêmes.", "trompés", 258, "eux-mêmes"}},
               "analyse_pronom_insistance_reprise", true);
}

// A superlative whose adjective stands between quotes qualifies a noun that
// names words or things («paquet», «terme», «mot»): the quotes do not make it
// the cited word.
TEST(AnalyseEpithetesDegres, SuperlatifEntreGuillemets) {
  const std::vector<CasLien> cas = {
      {"Les paquets les plus « populaires » sont sur le premier disque.", "paquets", 150, "populaires"},
      {"Les paquets les moins « stables » restent dans la branche expérimentale.", "paquets", 150, "stables"},
      {"Le mot le plus « rare » du poème intrigue les lecteurs.", "mot", 150, "rare"},
      {"Le mot « liberté » est inscrit sur les frontons.", nullptr, 150, "liberté"},
  };
  VerifieLiens(cas, "epithetes_superlatifs_guillemets", true);
}

}  // namespace
