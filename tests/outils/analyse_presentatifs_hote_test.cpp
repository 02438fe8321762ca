// verbule analyse --json on the built dictionary: presentatives («c'est»,
// «ce sont», «il existe») take their subject and attribute or real subject,
// a degree adverb modifies the adjective it stands before, a numeral
// determines its noun, and a relative clause hangs under its antecedent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalysePresentatifs, SujetAttributEtRelatives) {
  const std::vector<CasLien> cas = {
      {"C'est un outil très utile.", "est", 50, "outil"},
      {"C'est un outil très utile.", "utile", 25, "très"},
      {"C'est un outil très utile.", "outil", 150, "utile"},
      {"Ce sont des paquets.", "sont", 295, "Ce"},
      {"Ce sont des paquets.", "sont", 50, "paquets"},
      {"Il existe plusieurs méthodes.", "existe", 295, "Il"},
      {"Il existe plusieurs méthodes.", "existe", 297, "méthodes"},
      {"Le fichier que vous avez modifié est sauvegardé.", "fichier", 271, "modifié"},
      {"Le fichier que vous avez modifié est sauvegardé.", "modifié", 81, "que"},
      {"Le fichier que vous avez modifié est sauvegardé.", "sauvegardé", 295, "fichier"},
      {"C'est le fichier qui contient la configuration.", "est", 50, "fichier"},
      // «c'est … qui»: the clause whose subject is put forward hangs under «est».
      {"C'est le fichier qui contient la configuration.", "est", 275, "contient"},
      {"C'est le fichier qui contient la configuration.", "contient", 295, "qui"},
      {"C'est le fichier qui contient la configuration.", "contient", 81, "configuration"},
      {"Le programme, qui est libre, fonctionne bien.", "fonctionne", 295, "programme"},
      {"Le programme, qui est libre, fonctionne bien.", "programme", 271, "est"},
      {"Le programme, qui est libre, fonctionne bien.", "est", 50, "libre"},
  };
  VerifieLiens(cas, "analyse_presentatifs", true);
}

// «P.-S.», «NB» and their spellings, with their colon, introduce the clause
// after them.
TEST(AnalysePresentatifs, PostScriptumEtNotaBene) {
  const std::vector<CasLien> cas = {
      {"P.-S. : n'oublie pas le pain.", "oublie", 254, "P.-S."},
      {"PS : n'oublie pas le pain.", "oublie", 254, "PS"},
      {"NB : la réunion est annulée.", "annulée", 254, "NB"},
      {"N.B. : la réunion est annulée.", "annulée", 254, "N.B."},
  };
  VerifieLiens(cas, "analyse_post_scriptum", true);
}

// «…, pas X» ending the sentence: «pas» modifies X, a noun group, a stressed pronoun or a prepositional group,
// and the group completes the last verb (inside a «c'est … qui» clause, that clause's verb).
TEST(AnalysePresentatifs, PasDevantLeGroupeFinal) {
  const std::vector<CasArbre> cas = {
      {{"C'est moi qui ai raison, pas toi.", "toi", 29, "pas"}, 128, 0},
      {{"C'est moi qui ai raison, pas toi.", "est", 275, "ai"}, 128, 0},
      {{"C'est lui qui paie, pas moi.", "paie", 228, "moi"}, 128, 0},
      {{"Il a raison, pas elle.", "a", 228, "elle"}, 128, 0},
      {{"Nous partons demain, pas eux.", "partons", 228, "eux"}, 128, 0},
      {{"J'ai raison, pas Marie.", "Marie", 29, "pas"}, 128, 0},
      {{"Je veux celui-ci, pas celui-là.", "veux", 228, "celui-là"}, 128, 0},
      // A group with its preposition stands there too.
      {{"Il l'a donné à toi, pas à moi.", "moi", 29, "pas"}, 128, 0},
      {{"Il l'a donné à toi, pas à moi.", "donné", 228, "moi"}, 128, 0},
      {{"Elle vient de Lyon, pas de Paris.", "vient", 228, "Paris"}, 128, 0},
      {{"Il travaille avec moi, pas avec toi.", "toi", 29, "pas"}, 128, 0},
  };
  VerifieArbres(cas, "analyse_pas_final");
}

// A cardinal before a noun is its determiner (the group is a noun group),
// also after a verb form, but not after a full determiner; a degree adverb modifies the adjective after it.
TEST(AnalysePresentatifs, NombreDeterminantEtAdverbeDeDegre) {
  const std::vector<CasLien> cas = {
      {"Il y a trois fichiers.", "fichiers", 122, "trois"},
      {"Le serveur garde deux copies.", "copies", 122, "deux"},
      {"Les trois fichiers sont copiés.", "fichiers", 122, "Les"},
      {"Les trois fichiers sont copiés.", nullptr, 122, "trois"},
      {"Le programme est assez rapide.", "rapide", 25, "assez"},
  };
  VerifieLiens(cas, "analyse_nombres_degres");
}

// «il y a» takes a bare singular noun as its real subject (297), also in a
// compound tense and under negation; a bare plural is a group missing its
// determiner and gets no such link.
TEST(AnalysePresentatifs, IlYANomNu) {
  const std::vector<CasLien> cas = {
      {"Il y a urgence.", "a", 297, "urgence"},
      {"Plus de doutes possibles, il y a eu piratage.", "eu", 297, "piratage"},
      {"Il n'y a pas urgence.", "a", 297, "urgence"},
  };
  VerifieLiens(cas, "analyse_il_y_a_nom_nu", true);
  VerifieLiens({{"Il y a voitures dans la rue.", nullptr, 297, "voitures"}}, "analyse_il_y_a_pluriel_nu");
}

// The words of «il y a» and «il n'y a pas» read apart keep their full weight
// beside the locution: the existential parses at the first stage, where the
// tree's detections are made, and the locution still heads a duration.
TEST(AnalysePresentatifs, IlYAExistentielDesLaPremiereEtape) {
  const std::vector<CasLien> cas = {
      {"Il y a des problèmes.", "a", 297, "problèmes"},
      {"Il n'y a pas de problème.", "a", 297, "problème"},
      {"Il y a deux jours, il pleuvait.", "jours", 244, "Il y a"},
      {"Il est parti il y a deux jours.", "jours", 244, "il y a"},
  };
  const auto r = AnalysePhrasesEnJson({cas[0].phrase, cas[1].phrase, cas[2].phrase, cas[3].phrase},
                                      "analyse_il_y_a_existentiel");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    EXPECT_EQ(r.segments[i]["etape"].get<int>(), 0) << cas[i].phrase;
    VerifieLien(r.segments[i], cas[i], true);
  }
}

// «il y a» heads a duration counted by «quelques» or «plusieurs» as by a number:
// the sentence parses at the first stage at full weight.
TEST(AnalysePresentatifs, IlYADureeDeQuantiteIndefinie) {
  const std::vector<CasArbre> cas = {
      {{"Il est parti il y a quelques jours.", "jours", 244, "il y a"}, 128, 0},
      {{"Je suis parti il y a plusieurs semaines.", "semaines", 244, "il y a"}, 128, 0},
      {{"Il n'est pas venu il y a quelques jours.", "jours", 244, "il y a"}, 128, 0},
      {{"Il y a quelques jours, il pleuvait.", "jours", 244, "Il y a"}, 128, 0},
  };
  VerifieArbres(cas, "analyse_il_y_a_duree_indefinie");
}

// A «que» clause completes a counted duration after «il y a», «voilà» or «faire»
// (94), though its verb has its own object: the first stage, not the recovery.
TEST(AnalysePresentatifs, DureeCompleteeParQue) {
  const std::vector<CasArbre> cas = {
      {{"Il y a deux ans que je l'attends.", "ans", 94, "attends"}, 108, 0},
      {{"Cela fait deux ans que je l'attends.", "ans", 94, "attends"}, 108, 0},
      {{"Voilà deux heures que je t'attends.", "heures", 94, "attends"}, 108, 0},
      // «ans» has a capitalised proper-noun reading that is no capital in the text.
      {{"Voilà trois ans que je t'attends.", "ans", 94, "attends"}, 108, 0},
      {{"Il y avait deux ans que je l'attendais.", "ans", 94, "attendais"}, 108, 0},
      // The adverb «longtemps» stands for the duration.
      {{"Il y a longtemps que je l'attends.", "longtemps", 98, "attends"}, 108, 0},
      {{"Cela fait longtemps que je l'attends.", "longtemps", 98, "attends"}, 108, 0},
  };
  VerifieArbres(cas, "analyse_duree_que");
}

}  // namespace
