// A negation without its «ne» as a user meets it: `verbule corrige`
// reports it on the verb, and leaves alone the «pas» that negates nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lance_hote.h"

namespace {

// The missing-«ne» findings of the text.
std::vector<DetectionHote> NeManquants(const std::string& texte) { return DetectionsHote(texte, {"MotsManquants_Ne"}); }

TEST(NeManquantHote, LeVerbeSansNeEstSignale) {
  struct Cas {
    const char* texte;
    const char* nom;  // MotsManquants_Ne after «on» before a vowel, where «n’» is not heard
    int debut, fin;
    const char* suggestion;
  };
  const Cas cas[] = {
      {"On a pas le temps.", "MotsManquants_Ne", 3, 4, "n’a"},
      // «pas» before an adverb, right after the auxiliary, negates the verb.
      {"On a pas encore reçu la facture.", "MotsManquants_Ne", 3, 4, "n’a"},
      {"Je sais pas.", "MotsManquants_Ne_Fam", 3, 7, "ne sais"},
      {"Il vient pas.", "MotsManquants_Ne_Fam", 3, 8, "ne vient"},
      // The «ne» goes before the clitic pronouns of the verb.
      {"Je le sais pas.", "MotsManquants_Ne_Fam", 3, 5, "ne le"},
      {"Il y a pas de problème.", "MotsManquants_Ne_Fam", 3, 4, "n’y"},
      // «rien» and «personne» alone as the object ask for «ne» as «pas» does.
      {"On a rien vu.", "MotsManquants_Ne", 3, 4, "n’a"},
      {"Il y a personne.", "MotsManquants_Ne_Fam", 3, 4, "n’y"},
      {"Je connais personne ici.", "MotsManquants_Ne_Fam", 3, 10, "ne connais"},
      // And as the subject.
      {"Rien est encore décidé.", "MotsManquants_Ne_Fam", 5, 8, "n’est"},
      {"Personne veut m'aider.", "MotsManquants_Ne_Fam", 9, 13, "ne veut"},
      // A relative clause in the indicative: «jamais» negates.
      {"C'est une ville que j'ai jamais visitée.", "MotsManquants_Ne_Fam", 20, 24, "je n’ai"},
      // Without inversion, «jamais» in a question negates.
      {"Tu as jamais vu ça ?", "MotsManquants_Ne_Fam", 3, 5, "n’as"},
      // A familiar «t’» before an imperative is the elided «te», not «tu».
      {"T'énerve pas.", "MotsManquants_Ne_Fam", 0, 2, "Ne t’"},
      {"T'occupe pas de ça.", "MotsManquants_Ne_Fam", 0, 2, "Ne t’"},
      // «plus» before a determined object with no comparison after it.
      {"Je trouve plus mes clés.", "MotsManquants_Ne_Fam", 3, 9, "ne trouve"},
      {"On trouve plus ce modèle en magasin.", "MotsManquants_Ne_Fam", 3, 9, "ne trouve"},
      {"Il aime plus sa femme.", "MotsManquants_Ne_Fam", 3, 7, "n’aime"},
      {"Elle regarde plus la télévision.", "MotsManquants_Ne_Fam", 5, 12, "ne regarde"},
  };
  for (const Cas& k : cas) {
    const std::vector<DetectionHote> v = NeManquants(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].debut, k.debut) << k.texte;
    EXPECT_EQ(v[0].fin, k.fin) << k.texte;
    EXPECT_EQ(v[0].message, "Sans «ne» (à gauche), cette construction est plutôt familière.") << k.texte;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
  }
  // Nor does that «t’» raise an agreement with «tu»; «t’a» does.
  EXPECT_EQ(DetectionsHote("T'énerve pas.").size(), 1u);
  EXPECT_EQ(DetectionsHote("T'a vu mon message ?", {"AccordVerbeAvecSujet_P2Sing"}).size(), 1u);
}

TEST(NeManquantHote, PasSansNegation) {
  for (const char* texte : {"Ce n'est pas mal.", "Il a pas mal de livres.", "Pas du tout.", "Pas de chance.",
                            "On n'a pas le temps.", "Je ne sais pas.", "Il ne vient pas.",
                            // The second member shares the auxiliary: no verb of its own for «ne».
                            "Le paquet est installé, mais pas configuré.", "Il a mangé mais pas bu.",
                            "Il est là, mais pas encore prêt.", "Pas encore.",
                            // «jamais» after a superlative or a comparison: «ever».
                            "C'est le meilleur film que j'aie jamais vu.",
                            "C'est la plus belle ville que j'aie jamais visitée.", "Il est plus grand que jamais.",
                            // The same in the indicative, and after «seul» or «premier».
                            "C'est la plus belle ville que j'ai jamais visitée.",
                            "C'est le seul film que j'ai jamais aimé.", "C'est le premier livre que j'ai jamais lu.",
                            "Le plus grand homme que j'ai jamais rencontré était mon père.",
                            // «meilleur», «pire»: comparatives of their own.
                            "C'est la meilleure pizza que j'ai jamais mangée.",
                            "C'était la pire soirée que nous ayons jamais passée.",
                            // After an inverted subject: «ever».
                            "As-tu jamais vu une chose pareille ?", "Avez-vous jamais entendu une chose pareille ?",
                            // A «ne» typed after its clitic is there, if misplaced.
                            "J'en n'ai pas envie.", "Nous en n'avons pas parlé.",
                            // «rien» and «personne» with their «ne», after «sans», or as a noun.
                            "Je n'ai vu personne.", "Il est parti sans rien dire.", "Rien n'est encore décidé.",
                            "Personne ne sait.", "Une personne est venue te voir.",
                            // «sans» negates its infinitive, whatever negative word follows.
                            "Il est parti sans jamais rien dire.", "Elle travaille sans jamais se plaindre.",
                            "Sans jamais mentir, il a tout caché.", "Il est parti sans plus attendre.",
                            "Il y a une personne devant la porte.", "C'est mieux que rien.",
                            // «plus» of degree: a comparison follows, or no determined object.
                            "J'aime plus les pommes que les poires.", "Il gagne plus sa vie qu'avant.",
                            "Je mange plus de légumes.", "Il travaille plus le soir.", "Elle dort plus le dimanche.",
                            "Je trouve plus facilement mes clés.", "Je ne trouve plus mes clés."})
    EXPECT_TRUE(NeManquants(texte).empty()) << texte;
}

}  // namespace
