// verbule corrige on the built dictionary: a contracted article («au», «aux»,
// «du», «des») is read as a preposition and an article; a finding on either
// covers the typed token, and the determiner's agreement suggests the
// contracted form again. Correct contractions get nothing and do not fall back;
// findings after any word the tokeniser follows with an extra token keep their offsets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(CorrigeContractions, LeJetonTapeEtSaFormeContractee) {
  VerifieTrouvees({
      {"Je pense au vacances.", {"9-11 au AccordDetNom_DetAuFemPlur → aux"}},
      {"Il parle aux garçon sage.", {"9-12 aux AccordDetNom_DetAuSing → au"}},
      // Before a vowel the article would elide onto the noun: no suggestion over the token.
      {"Il parle aux enfant sage.", {"9-12 aux AccordDetNom_DetAuSing → "}},
      // Before a vowel the plural wins, as with «au»; before a consonant the noun's «s» is the slip.
      {"Le prix du outils est élevé.", {"8-10 du AccordDetNom_DetAuPlur → des"}},
      {"Le nom du fichiers est long.", {"10-18 fichiers AccordDetNom_NomAuSing → fichier"}},
      {"Je vais à le marché.", {"8-12 à le AccordContractionRequise → au"}},
      // The verb «a» typed for «à» before the article: one finding, the contraction of the proposed «à».
      {"Je préfère le thé a le café.", {"18-22 a le AccordContractionRequise → au"}},
      {"Je parle a les enfants.", {"9-14 a les AccordContractionRequise → aux"}},
      // The pronoun «le» after a proposed «à» does not contract.
      {"Il pense a le faire.", {"9-10 a Conf_V_Avoir_MotPrepA → à"}},
      // A plural noun after a vowel: the number wins, the article does not elide.
      {"Il parle au enfants.", {"9-11 au AccordDetNom_DetAuPlur → aux"}},
      {"Il regarde le enfants.", {"11-13 le AccordDetNom_DetAuPlur → les"}},
      // The article no longer contracts: shown apart from «à», with a blank or elided.
      {"Je vais au boulangerie.", {"8-10 au AccordDetNom_DetAuFem → à la"}},
      // One finding: the agreement's correction already shows the elided article.
      {"Il va au école.", {"6-14 au école AccordDetNom_DetAuFem → à l’école"}},
      {"Il ouvre le école.", {"9-17 le école AccordDetNom_DetAuFem → l’école"}},
      // The partitive «du» does not stand before a vowel: «de l’».
      {"Il parle du arbre.", {"9-17 du arbre AccordElisionRequise → de l’arbre"}},
      {"Il boit du eau.", {"8-14 du eau AccordDetNom_DetAuFem → de l’eau"}},
      {"Il parle du héros.", {}},
      {"Il mange du pain.", {}},
      // The verb after «du» + an adjective-or-noun stays a verb.
      {"Les enfant du voisin joue dehors.",
       {"4-10 enfant AccordDetNom_NomAuPlur → enfants", "21-25 joue AccordVerbeAvecSujet_P3Plur → jouent"}},
      // The article of «du» does not elide onto the preposition after it («de l’à»); the
      // sentence may fall back (an error no row takes yet).
      {"C’est la faute du au retard.", {}, true},
      // The other words followed by an extra token («y», «en», «ça», «plutôt», «deux»,
      // «avoir»): the findings after them keep their offsets in the typed text.
      {"Il y a des enfant ici.", {"11-17 enfant AccordDetNom_NomAuPlur → enfants"}},
      {"J’en ai deux, mais ça va mal avec les enfant.", {"38-44 enfant AccordDetNom_NomAuPlur → enfants"}},
      {"Il est plutôt contents.", {"14-22 contents AccordAttributAvecAgent_Singulier → content"}},
      {"Il faut avoir du courrage.", {"17-25 courrage Ortho_General → courage"}},
      // A row proposing two words over one typed token gives one finding that writes both.
      {"Il y des gens.", {"3-4 y Conf_IL_Y_Sans_A → y a"}},
      {"Quelque soit le résultat, il part.", {"0-7 Quelque Conf_Quelque_QuelQue → Quel que"}},
      // «quel» takes the gender and number of the subject after «être».
      {"Quelque soit votre raison, il part.", {"0-7 Quelque Conf_Quelque_QuelQue → Quelle que"}},
      {"Quelques soient vos raisons, il part.", {"0-8 Quelques Conf_Quelque_QuelQue → Quelles que"}},
      {"Quelque soient les problèmes, il part.", {"0-7 Quelque Conf_Quelque_QuelQue → Quels que"}},
      // The rows written for the «de» of a contracted «du» see it: the participle «dû».
      {"Elle a du partir tôt.", {"7-9 du Conf_Du_PP_Du → dû"}},
      {"J’ai du faire demi-tour.", {"5-7 du Conf_Du_PP_Du → dû"}},
      {"C’est du à la pluie.", {"6-8 du Conf_Du_PP_Du → dû"}},
      // Right after a plural noun, «dû» is its epithet in its gender and number.
      {"Les dommages du à la pluie sont graves.", {"13-15 du Conf_Du_PP_Du → dus"}},
      {"Les pannes du à l'usure sont fréquentes.", {"11-13 du Conf_Du_PP_Du → dues"}},
      {"Le retard du à la grève est long.", {"10-12 du Conf_Du_PP_Du → dû"}},
      // «deux» for «d’eux»: the plural of the stressed «lui» is «eux», not «leur».
      {"Je me souviens deux.", {"15-19 deux Conf_Num_Deux_MotPrepDe → d’eux"}},
  });
}

TEST(CorrigeContractions, LesContractionsJustesNeRecoiventRien) {
  for (const char* phrase :
       {"Il parle aux gens qui l’écoutent.", "Il permet aux programmes qui tournent de faire des choses.",
        "Le nom du fichier est long.", "Je vais au marché.", "Au début, il pleuvait.", "Des pommes tombent.",
        "Il mange du pain.", "La liste des paquets est longue.", "L’enfant du voisin joue dehors.",
        "Il parle du travail.", "Il a du courage.",
        // The verb «avoir» before «le» or «les» and a noun stays the verb.
        "Il a le temps.", "Le thé a le goût de menthe.", "Paul a les clés.", "Mon frère a le même âge que moi.", "Elle a dû partir tôt.", "Il a du pain à la maison.",
        // After «de» + article + adjective the verb goes only when the adjective agrees with its noun
        // reading: «joue» (feminine) stays a verb after «voisin», «versions» is a noun after «dernières».
        "L’enfant de ce voisin joue.", "Vérification automatique des dernières versions des paquets.",
        // A bare numeral after «sauf» or «excepté» counts the excepted ones: no «d’eux».
        "Ils sont tous venus sauf deux.", "Tous sont partis, sauf deux.", "Elles ont toutes réussi excepté deux."}) {
    bool echec = false;
    EXPECT_EQ(TrouveesEnClair(phrase, &echec), std::vector<std::string>{}) << phrase;
    EXPECT_FALSE(echec) << phrase;
  }
}

}  // namespace
