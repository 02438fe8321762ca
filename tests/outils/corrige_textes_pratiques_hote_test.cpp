// verbule corrige on the built dictionary: turns of reviews, notices and job
// offers. An adjective that also reads as a masculine noun before a feminine
// noun («une solide expérience») is its epithet; a language after a noun of
// learning («des notions d’allemand») needs no capital; «client» apposed to a
// feminine noun stays as it is; «au court de» and «hors de porter» are the
// locutions misspelt; a participle after «plus… que» stays invariable where
// the tree hangs it apart; a simple past right after a plural noun, the one
// that opens the sentence or another, is the participle in the noun's gender
// and number, and so is an infinitive after a noun and «bien» or «mal»; after
// a singular article the plural noun takes the singular unless a plural verb
// has it for subject.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeTextesPratiques, PhrasesCorrectesSansAlerte) {
  VerifieTrouvees({
      {"J’ai acquis une solide expérience de la relation client.", {}},
      {"Lisez la double page avant de commencer.", {}},
      {"Il a eu une étrange impression en entrant.", {}},
      {"J’ai des notions d’allemand et un bon niveau d’anglais.", {}},
      {"Elle prend des cours d’espagnol le mardi soir.", {}},
      {"La satisfaction client est notre priorité.", {}},
      {"Conservez ce produit hors de portée des enfants.", {}},
      {"Au cours de la soirée, il a plu.", {}},
      {"La réunion a duré plus longtemps que prévu.", {}},
      {"La mairie fournit les repas.", {}},
      {"Le fabricant des piles fournit une garantie.", {}},
      {"Il faut savoir bien manger.", {}},
      {"Elle ne les a pas oubliés.", {}},
  });
}

TEST(CorrigeTextesPratiques, ErreursTrouvees) {
  VerifieTrouvees({
      {"Le personnage change beaucoup au court de l’histoire.", {"30-38 au court Erreur_Graphie → au cours"}},
      {"Conservez ce produit hors de porter des enfants.", {"21-35 hors de porter Erreur_Graphie → hors de portée"}},
      {"La réunion a duré plus longtemps que prévue.", {"37-43 prévue AccordTelQuePP_Invariable → prévu"}},
      {"La livraison a pris plus de temps que prévue.", {"38-44 prévue AccordAdjEtNom_Masculin → prévu"}},
      {"Les piles fournit se sont vidées en une semaine.",
       {"10-17 fournit Conjug_PP_PasVConjug_2eOu3eGroupe → fournies"}},
      {"Les documents fournit par la mairie sont prêts.",
       {"14-21 fournit Conjug_PP_PasVConjug_2eOu3eGroupe → fournis"}},
      {"N’utilisez que les accessoires fournit par le fabricant.",
       {"31-38 fournit Conjug_PP_PasVConjug_2eOu3eGroupe → fournis"}},
      {"Vérifiez les pièces fournit avec la notice.", {"20-27 fournit Conjug_PP_PasVConjug_2eOu3eGroupe → fournies"}},
      {"C’est un travail bien payer.", {"22-27 payer Conjug_PP_PasInfEr → payé"}},
      {"Le texte montre la solitude du héros face à la villes.", {"47-53 villes AccordDetNom_NomAuSing → ville"}},
      {"Il range une chemises dans l’armoire.", {"13-21 chemises AccordDetNom_NomAuSing → chemise"}},
      {"Le développeurs publient une nouvelle version.", {"0-2 Le AccordDetNom_DetAuPlur → Les"}},
      {"Nous vous remercions de votre fidélités.", {"30-39 fidélités AccordDetNom_NomAuSing → fidélité"}},
      {"Votre enfants sont arrivés.", {"0-5 Votre AccordDetNom_DetAuPlur → Vos"}},
      {"La vérité ne se confond pas avec l'opinions.", {"35-43 opinions AccordDetNom_NomAuSing → opinion"}},
      {"Les honoraires sont à la charge du vendeurs.", {"35-43 vendeurs AccordDetNom_NomAuSing → vendeur"}},
      {"Il a parlé au victimes.", {"11-13 au AccordDetNom_DetAuFemPlur → aux"}},
      {"L'enfants jouent dehors.", {"0-2 L' AccordDetNom_DetAuPlur → Les"}},
      {"Il ne faut pas l’oublié.", {"17-23 oublié Conjug_Infinitif_PasPP_1erGroupe → oublier"}},
      {"Il ne faut jamais les appelés.", {"22-29 appelés Conjug_Infinitif_PasPP_1erGroupe → appeler"}},
  });
}

}  // namespace
