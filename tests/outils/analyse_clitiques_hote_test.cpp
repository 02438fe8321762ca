// verbule analyse --json on the built dictionary: the clitic pronouns «en»
// and «me», «te», «se», «nous», «moi» attached to a verb outside its
// co-occurrences (relations 177 and 179), which leaves the object place to
// the group after the verb, and an interrogative group before the verb
// (relation 178).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseClitiques, HorsCooccurrenceLObjetResteAuGroupe) {
  const std::vector<CasLien> cas = {
      // «en» before the verb, the number is the object.
      {"J'en ai deux.", "ai", 177, "en"},
      {"J'en ai deux.", "ai", 81, "deux"},
      {"Il y en a trois.", "a", 177, "en"},
      // After the verb; «-en» joined to it is no preposition.
      {"Prends-en un.", "Prends", 177, "en"},
      // The feminine numeral «une» is the object, as «un» is.
      {"Il en veut une.", "veut", 177, "en"},
      {"Il en veut une.", "veut", 81, "une"},
      {"Achetez-en une qui fonctionne.", "Achetez", 81, "une"},
      {"Donnez-en deux.", "Donnez", 177, "en"},
      {"Donnez-en deux.", "Donnez", 81, "deux"},
      // Alone, «en» is the verb's object.
      {"Tu en veux ?", "veux", 81, "en"},
      {"Tu en veux ?", nullptr, 177, "en"},
      // «en face» after «moi»: the preposition.
      {"Regarde-moi en face.", nullptr, 177, "en"},
      // A reflexive pronoun beside an object: «se laver les mains» (the verb's reflexive construction with an
      // object), the pronoun of the subject's person as well.
      {"Il se lave les mains.", "lave", 287, "se"},
      {"Elle se brosse les dents.", "brosse", 81, "dents"},
      {"Il se lave les mains.", "lave", 81, "mains"},
      {"Je me lave les mains.", "lave", 287, "me"},
      {"Nous nous lavons les mains.", "lavons", 287, "nous"},
      {"Garde-moi une place.", "Garde", 179, "moi"},
      // Verbs only used pronominally, in every person: the pronoun is the reflexive before and after the subject
      // is attached.
      {"Je me souviens.", "souviens", 287, "me"},
      {"Tu te souviens de lui.", "souviens", 287, "te"},
      {"Nous nous souvenons de son nom.", "souvenons", 287, "nous"},
      {"Vous vous évanouissez.", "évanouissez", 287, "vous"},
      {"Je ne me souviens plus de son nom.", "souviens", 287, "me"},
      {"Je me suis souvenu.", "souvenu", 287, "me"},
      // «s'en aller»: the reflexive, and «en» beside the verb.
      {"Je m'en vais.", "vais", 287, "m’"},
      {"Ils s'en vont demain.", "vont", 177, "en"},
      {"Ils s'en vont demain.", "vont", 287, "s’"},
      {"Nous nous en allons.", "allons", 287, "nous"},
      // «aller» takes an «à» object only as a clitic pronoun of another person than the subject («ça me va»);
      // «à Paris» stays a place.
      {"Ça me va.", "va", 84, "me"},
      {"Ça me va.", "va", 295, "Ça"},
      {"Cette robe te va très bien.", "va", 84, "te"},
      {"Ça te va bien ?", "va", 295, "Ça"},
      {"Ça vous va ?", "va", 84, "vous"},
      {"Ça lui va bien.", "va", 84, "lui"},
      {"Je vais à Paris.", nullptr, 84, "Paris"},
      // After an imperative, «t'» and «m'» before «en» are the elided «toi» and «moi».
      {"Va-t'en.", "Va", 287, "t’"},
      {"Va-t'en.", "Va", 177, "en"},
      {"Donne-m'en.", "Donne", 84, "m’"},
      {"Donne-m'en.", "Donne", 81, "en"},
      // Without an object, the pronoun is the object.
      {"Il se lave.", "lave", 81, "se"},
      {"Il se lave.", nullptr, 179, "se"},
      // «de quoi», «de qui» before the verb: the «de» object of «parler».
      {"De quoi parles-tu ?", "parles", 85, "quoi"},
      {"De qui parles-tu ?", "parles", 85, "qui"},
      {"De quoi as-tu besoin ?", "as", 178, "quoi"},
  };
  VerifieLiens(cas, "analyse_clitiques", true);
}

// An infinitive has no subject of its own: «me», «te», «nous», «vous» before it
// is its object where it takes one, the reflexive only where it is the verb's
// sole use of the pronoun; «se» stays the reflexive.
TEST(AnalyseClitiques, PronomDevantUnInfinitif) {
  const std::vector<CasLien> cas = {
      {"Je veux te voir.", "voir", 81, "te"},
      {"Il veut nous voir.", "voir", 81, "nous"},
      {"Je suis étonné de te voir ici.", "voir", 81, "te"},
      {"Il m'a dit de te voir.", "voir", 81, "te"},
      {"Je veux me souvenir de ça.", "souvenir", 287, "me"},
      {"Je veux m'en aller.", "aller", 287, "m’"},
      {"Ils veulent se voir.", "voir", 287, "se"},
      {"Ils veulent se laver.", "laver", 287, "se"},
      {"Elle aime se promener.", "promener", 287, "se"},
  };
  VerifieLiens(cas, "analyse_clitiques_infinitif", true);
}

// «le», «la», «les» before an infinitive that is also a noun of another gender
// or number («le lire», «la manger») is its object, not a determiner to
// agree; opening the sentence it stays a determiner.
TEST(AnalyseClitiques, ObjetDevantUnInfinitifQuiEstAussiUnNom) {
  VerifieLiens(
      {
          {"Il faut la manger.", "manger", 81, "la"},
          {"Je veux le lire.", "lire", 81, "le"},
          {"Il faut les lire de la façon suivante.", "lire", 81, "les"},
      },
      "clitique_infinitif_nom", true);
  VerifieTrouvees({
      {"Tu peux le lire ce soir.", {}},
      {"La dîner est prêt.", {"0-2 La AccordDetNom_DetAuMasc → Le"}},
  });
}

}  // namespace
