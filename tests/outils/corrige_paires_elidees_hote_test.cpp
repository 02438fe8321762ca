// verbule corrige on the built dictionary: one typed word that stands for an
// elided pronoun and a verb («ma» for «m'a», «ta» for «t'a»), or for «ne» and
// «y» («ni» for «n'y»), gets one finding over the word's exact offsets whose
// suggestion is the whole pair; an elided word typed for another («c'» for
// «s'») is proposed elided; the same words used right get none of these
// findings, and no sentence falls back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(PairesElidees, LeMotTapeRecoitLaPaireEntiere) {
  struct Cas {
    const char* phrase;
    const char* attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           {"Il ma dit la vérité.", "3-5 ma Conf_Ma_M_A → m’a"},
           {"Paul ma prêté sa voiture.", "5-7 ma Conf_Ma_M_A → m’a"},
           // A following noun of another gender makes no possessive group.
           {"Personne ne ma prévenu.", "12-14 ma Conf_Ma_M_A → m’a"},
           {"Ils mon vu hier.", "4-7 mon Conf_Mon_M_Ont → m’ont"},
           {"Il ta vu hier.", "3-5 ta Conf_Ta_T_A → t’a"},
           // «faire exprès» takes no «la».
           {"Il la fait exprès pour m’embêter.", "3-5 la Conf_HomoGeneral → l’a"},
           // Before a participle that is no conjugated form of «il»; a feminine one agrees with the «l'».
           {"Il la vu hier soir.", "3-5 la Conf_HomoGeneral → l’a"},
           {"Elle la mangé.", "5-7 la Conf_HomoGeneral → l’a"},
           {"Il la vue hier soir.", "3-5 la Conf_HomoGeneral → l’a"},
           {"Elle la regardée longtemps.", "5-7 la Conf_HomoGeneral → l’a"},
           // After «tu» and «je»: «l’as», «l’ai»; «je la pris» is a simple past.
           {"Tu la vu ?", "3-5 la Conf_HomoGeneral → l’as"},
           {"Tu la fait exprès !", "3-5 la Conf_HomoGeneral → l’as"},
           {"Je la vu hier.", "3-5 la Conf_HomoGeneral → l’ai"},
           {"Je la mangée.", "3-5 la Conf_HomoGeneral → l’ai"},
           // Past one adverb.
           {"Il la toujours su.", "3-5 la Conf_HomoGeneral → l’a"},
           {"Je la déjà vue.", "3-5 la Conf_HomoGeneral → l’ai"},
           // After a singular noun subject and its determiner: «l’a».
           {"Mon fils la perdu hier.", "9-11 la Conf_HomoGeneral → l’a"},
           {"Ma sœur la trouvée dans le jardin.", "8-10 la Conf_HomoGeneral → l’a"},
           // After the interrogative «qui» opening the question.
           {"Qui la cassé ?", "4-6 la Conf_HomoGeneral → l’a"},
           // The second word may be a clitic: «ni» for «n’y».
           {"Il ni a rien.", "3-5 ni Conf_Conj_Ni_Adv_Ne → n’y"},
       }) {
    bool echec = false;
    const std::vector<std::string> t = TrouveesEnClair(c.phrase, &echec);
    EXPECT_EQ(t, std::vector<std::string>{c.attendu}) << c.phrase;
    EXPECT_FALSE(echec) << c.phrase;
  }
}

// An elided «c’» typed for «s’» before a verb: the «se» filed over it keeps
// the elision, so the tree with it is built and the suggestion is «s’».
TEST(PairesElidees, UnCElideTapePourSeResteElide) {
  VerifieTrouvees({
      {"Il c’arrête.", {"3-5 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Elle c’habille vite.", {"5-7 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"On c’amuse bien.", {"3-5 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      // «c’est» after a subject pronoun and before a participle: «s’est».
      {"Il c’est trompé de chemin en rentrant.", {"3-5 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Elle c’est levée tard ce matin.", {"5-7 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"On c’est trompé de route.", {"3-5 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      // Also past one adverb.
      {"On c’est bien amusés.", {"3-5 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Il ne c’est pas trompé.", {"6-8 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      // After an indefinite pronoun opening the sentence.
      {"Tout c’est bien passé.", {"5-7 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Personne ne c’est plaint.", {"12-14 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      // After a noun, before a participle that «ce» cannot agree with.
      {"Une erreur c’est produite hier.", {"11-13 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      // After a noun group opening the sentence with no comma, before any participle.
      {"Un incendie c’est déclaré dans un entrepôt.", {"12-14 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Le chat c’est caché sous le lit.", {"8-10 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      // Past one or two adverbs, where the participle also reads as an
      // adjective attribute of «ce».
      {"La réunion c’est bien passée.", {"11-13 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"La soirée c’est très bien déroulée.", {"10-12 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Le voyage c’est bien passé.", {"10-12 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Le travail c’est fini.", {}},
      // The group may hold a «de» complement.
      {"L’entretien d’embauche c’est très bien passé.", {"23-25 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"La réunion du conseil c’est bien déroulée.", {"22-24 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      // Or an epithet after its noun.
      {"Le conseil municipal c’est réuni hier soir.", {"21-23 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Le chat noir c’est caché.", {"13-15 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Le vin rouge c’est bon.", {}},
      {"Le bruit des voisins c’est insupportable.", {}},
      // A participle that does not agree with the group is the neutral
      // attribute of «c’est»; one that agrees still reads as «s’est».
      {"La vie c’est compliqué parfois.", {}},
      {"Les maths c’est compliqué.", {}},
      {"La maison c’est écroulée.", {"10-12 c’ Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Le voyage, c’est passé.", {}},
      // «ce sont» after a plural noun group, past an adverb or not: the
      // participle never reads as an infinitive attribute of «ce».
      {"Les enfants ce sont bien amusés.", {"12-14 ce Conf_PDSuj_Ce_Clit_Se → se"}},
      {"Les filles ce sont levées tôt.", {"11-13 ce Conf_PDSuj_Ce_Clit_Se → se"}},
      {"Les enfants se sont bien amusés.", {}},
  });
}

// «ces» or «ses» typed for «s’est» after a subject pronoun: the tree with
// «s’est» is built and the suggestion is the two words.
TEST(PairesElidees, UnCesOuSesTapePourSEstDonneDeuxMots) {
  VerifieTrouvees({
      {"Il ces blessé en tombant.", {"3-6 ces Conf_Ces_S_Est → s’est"}},
      {"Il ses trompé.", {"3-6 ses Conf_Ses_S_Est → s’est"}},
      {"Elle ces blessée.", {"5-8 ces Conf_Ces_S_Est → s’est"}},
      {"Elle ne ses pas trompée.", {"8-11 ses Conf_Ses_S_Est → s’est"}},
  });
}

TEST(PairesElidees, LesMotsBienEmployesNeRecoiventRien) {
  for (const char* phrase : {"Il m’a dit la vérité.", "Ma mère est venue.", "Mon ami est parti.",
                             "Mes amis sont là.", "Ta sœur chante.", "Ces livres sont lourds.",
                             "Ses livres sont lourds.", "Pour ma part, je reste.", "Personne ne connaît ma cousine.", "Il a vu ton frère.",
                             "Il s’arrête.", "C’est une belle journée.", "C’était hier.",
                             "C’est trompeur.", "C’est levé depuis hier.", "Il s’est trompé.",
                             "Je pense que c’est fini.", "Il dit que c’est réglé.", "Je pense que c’est bien fait.",
                             "Ce travail, c’est fait.", "Le travail c’est fini pour aujourd’hui.", "Un incendie, c’est vite arrivé.", "Le bonheur c’est simple.", "Une erreur s’est produite hier.",
                             "Ces enfants sont blessés.", "Il a vu ses amis.", "Il la fait cuire.", "Il l’a fait exprès.",
                             "Je la pris dans mes bras.", "Tu la connais ?", "Je la fais cuire.",
                             "Mon fils la connaît bien.", "Le chat la regarde.", "Mon fils l’a perdu hier.",
                             "Il a rangé la chambre la plus petite."}) {
    bool echec = false;
    EXPECT_EQ(TrouveesEnClair(phrase, &echec), std::vector<std::string>{}) << phrase;
    EXPECT_FALSE(echec) << phrase;
  }
}

}  // namespace
