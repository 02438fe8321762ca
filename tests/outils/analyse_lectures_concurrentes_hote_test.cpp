// verbule corrige on the built dictionary: a tree that reads the typed words
// another way no longer hides the error they hold: an object after a
// modified adverb that may be a preposition, a finite verb after «une fois»,
// a dative clitic read as reflexive, «voire» after a verb, «merci» without
// its comma.
#include <gtest/gtest.h>

#include <vector>

#include "lance_hote.h"

namespace {

TEST(LecturesConcurrentesHote, LErreurNeSeCachePlus) {
  const std::vector<CasDetectionUnique> cas = {
      // «bien avant» + group: the preposition's group, not the verb's object.
      {"Ils se sont levé bien avant l'aube.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", "levé", "levés"},
      {"Elles se sont réveillé bien avant le jour.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur", "réveillé",
       "réveillées"},
      {"Ils se sont couché juste après minuit.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", "couché",
       "couchés"},
      {"Ils se sont levés bien avant l'aube.", "", "", nullptr},
      // An adverb before «de» + infinitive keeps its reading: the object is the infinitive.
      {"Il pleut des cordes, alors attend un peu avant de sortir.", "Conjug_Imperatif2ePS", "attend", "attends"},
      // «une fois» + subject + a finite form in «-it»: the participle of the absolute construction.
      {"Une fois le gâteau refroidit, démoulez-le.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "refroidit", "refroidi"},
      {"Une fois le repas finit, nous sommes partis.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "finit", "fini"},
      {"Une fois le gâteau refroidi, démoulez-le.", "", "", nullptr},
      {"Une fois, le chat finit son repas.", "", "", nullptr},
      // A participle in «-u» after its subject is the simple past heard alike; alone, it opens an elliptic sentence.
      {"Il eu un accident.", "Conjug_Imperatif_PasPP_2eGroupe", "eu", "eut"},
      // So «eu» after a noun subject, and before a participle, the auxiliary of the past anterior.
      {"Le chat eu peur.", "Conjug_Imperatif_PasPP_2eGroupe", "eu", "eut"},
      {"Quand il eu fini, il est parti.", "Conjug_Imperatif_PasPP_2eGroupe", "eu", "eut"},
      {"Quand il eut fini, il est parti.", "", "", nullptr},
      {"Elle voulu partir.", "Conjug_Imperatif_PasPP_2eGroupe", "voulu", "voulut"},
      {"Bien reçu ton message.", "", "", nullptr},
      // After «et» or «puis» and a simple past, the participle without auxiliary is that verb's fellow.
      {"Il ouvrit la porte et sorti.", "Conjug_Imperatif_PasPP_2eGroupe", "sorti", "sortit"},
      {"Il mangea puis bu un verre.", "Conjug_Imperatif_PasPP_2eGroupe", "bu", "but"},
      {"Il est venu et reparti.", "", "", nullptr},
      // Right after its subject pronoun the simple past outweighs an inverted «puis» («Peut-elle»).
      {"Puis elle partie.", "Conjug_Imperatif_PasPP_2eGroupe", "partie", "partit"},
      {"Puis elle est partie.", "", "", nullptr},
      // An unknown word opening the sentence that lacks the «s» of the second person is no presumed name.
      {"Vien ici.", "Ortho_General", "Vien", "Viens"},
      {"Sai-tu nager ?", "Ortho_General", "Sai", "Sais"},
      // Before a hyphen and an object pronoun, a word of its own or of two letters too; «-ds» for a verb in «-dre».
      {"Tien-toi droit.", "Ortho_General", "Tien", "Tiens"},
      {"Di-moi la vérité.", "Ortho_General", "Di", "Dis"},
      {"Pren ton temps.", "Ortho_General", "Pren", "Prends"},
      {"Répon-moi vite.", "Ortho_General", "Répon", "Réponds"},
      {"Le tien est là.", "", "", nullptr},
      {"Di Maria a marqué.", "", "", nullptr},
      {"Mai est arrivé.", "", "", nullptr},
      {"Elle a eu peur.", "", "", nullptr},
      // After a determiner, an infinitive that is also a noun is that noun, not a participle to correct.
      {"Le pain du boulanger et délicieux.", "Conf_Conj_Et_V_Etre", "et", "est"},
      {"Le dîner et prêt.", "Conf_Conj_Et_V_Etre", "et", "est"},
      // «nous» before «retourner» is its dative, not a reflexive.
      {"Si vous souhaiter obtenir un remboursement, veuillez nous retourner le produit.", "Conjug_2ePP_Ez_PasEr",
       "souhaiter", "souhaitez"},
      {"Veuillez nous renvoyer le produit.", "", "", nullptr},
      // «voire» right after a verb is its infinitive typed wrong.
      {"Il faut voire ce film.", "Conf_Conj_Voire_V_Voir", "voire", "voir"},
      {"Viens voire !", "Conf_Conj_Voire_V_Voir", "voire", "voir"},
      {"Cela prend des jours voire des semaines.", "", "", nullptr},
      {"C'est utile voire indispensable.", "", "", nullptr},
      // «merci» after the clause asks for its comma, after the word before it.
      {"Je vais bien merci.", "VirguleRequise_InterjIncidente", "bien", nullptr},
      {"Ça va merci.", "VirguleRequise_InterjIncidente", "va", nullptr},
      {"Je vais bien, merci.", "", "", nullptr},
      {"Je te dis merci.", "", "", nullptr},
  };
  VerifieDetectionsUniques(cas);
}

}  // namespace
