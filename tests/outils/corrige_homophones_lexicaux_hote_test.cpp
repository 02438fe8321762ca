// verbule corrige on the built dictionary: homophones and lexical confusions.
// A lower-case proper noun gets its capital, not a word it sounds like; «qu'»
// glued to a form of «aliter» is «qualité» mistyped; «ses» after «il», «on»
// before a participle that is also a plural noun is «s'est»; a participle
// made a noun after a clitic is the infinitive; a noun apposed to a noun
// parses when it also reads as a determiner or an infinitive that its verb
// follows; «et» before a group of place ending a verbless clause is «est»
// or «sont»; «d'en» before a determiner is «dans»; «s'en dire» before a
// greeting is «sans dire»; «ça» after a finite verb before a feminine noun
// is «sa»; «c'est» or «ces» after «il ne» is «sait»; «temps pis» is
// «tant pis»; «chaux» taken bare by «faire» or «avoir» is «chaud»; «sy»,
// «ny» are «s'y», «n'y»; «en directe», «de vu» are «en direct», «de vue»; a
// noun spelled as its verb («un bon conseille») is the noun, so is «soutient»
// after «et» and a repeated possessive («leur présence et leur soutient»); a participle
// after a verb and «à» is the infinitive; «plus tôt» before a participle
// that «être» makes an adjective is «plutôt»; «dans l'aire» with no
// complement is «dans l'air», «je par» closing its clause «je pars», and
// «Continu» opening a verbless sentence before «comme», «ainsi» or «à» +
// infinitive «Continue», «en cour de» before no court's name «en cours de». The same words used right keep their reading.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(HomophonesLexicaux, LesConfusionsRecoiventLeMotAttendu) {
  VerifieTrouvees({
      {"Il habite près de lyon.", {"18-22 lyon Casse_MajusSurNP → Lyon"}},
      {"Il travaille à toulouse.", {"15-23 toulouse Casse_MajusSurNP → Toulouse"}},
      {"La qualitée du service.", {"3-11 qualitée Ortho_General → qualité"}},
      {"On ses vus hier.", {"3-6 ses Conf_Ses_S_Est → s’est"}},
      {"Il ses trompé.", {"3-6 ses Conf_Ses_S_Est → s’est"}},
      {"Il passe les cherchés à l'école.", {"13-21 cherchés Conjug_Infinitif_PasPP_1erGroupe → chercher"}},
      // An infinitive without a verb after it is still the mistyped verb.
      {"Mon frère aller à l'école.", {"10-15 aller Conjug_PasInfinitif → va"}},
      // «et» before a group of place that ends a verbless clause; a
      // preposition that is also a noun is no member of a coordination.
      {"Le chat et sur le canapé.", {"8-10 et Conf_Conj_Et_V_Etre → est"}},
      {"La voiture et devant la maison.", {"11-13 et Conf_Conj_Et_V_Etre → est"}},
      {"Les clés et dans mon sac.", {"9-11 et Conf_Conj_Et_V_Etre → sont"}},
      {"Il habite d'en un petit appartement.", {"10-14 d'en Conf_HomoGeneral → dans"}},
      {"Il est parti s'en dire au revoir.", {"13-17 s'en Conf_Clit_Se_Prep_Sans → sans"}},
      // «aire» for «air» after «dans l'» with no complement; «par» for «pars»
      // after «je» closing the clause; «Continu» opening a verbless sentence.
      {"Il y a du changement dans l'aire.", {"28-32 aire Conf_HomoGeneral → air"}},
      {"Je par demain matin.", {"3-6 par Conf_HomoGeneral → pars"}},
      // «quelques» right before a numeral above one is the adverb «quelque»; «ces» before «leurs» is «ce sont».
      {"Il a quelques cinquante ans.", {"5-13 quelques Pluriel_MotInvariable_AdvQuelque → quelque"}},
      {"Elle attendait depuis quelques vingt minutes.", {"22-30 quelques Pluriel_MotInvariable_AdvQuelque → quelque"}},
      {"Il a quelques 50 ans.", {"5-13 quelques Pluriel_MotInvariable_AdvQuelque → quelque"}},
      {"Il a quelque cinquante ans.", {}},
      {"J'ai lu quelques livres.", {}},
      {"Ces leurs enfants.", {"0-3 Ces Conf_HomoGeneral → Ce sont"}},
      {"Ce sont leurs enfants.", {}},
      {"Ces des gens bien.", {"0-3 Ces Conf_HomoGeneral → Ce sont"}},
      {"Ces gens sont des amis.", {}},
      // A finite «être» right before «gré» is «savoir gré», whatever follows.
      {"Il lui sera gré de sa patience.", {"7-15 sera gré Conf_V_Etre_V_Savoir → saura gré"}},
      {"Je vous suis gré de votre aide.", {"8-16 suis gré Conf_V_Etre_V_Savoir → sais gré"}},
      {"Je vous serais gré de répondre.", {"8-18 serais gré Conf_V_Etre_V_Savoir → saurais gré"}},
      {"Ce sera au gré du vent.", {}},
      {"Continu comme ça !", {"0-7 Continu Conf_HomoGeneral → Continue"}},
      {"Continu à travailler.", {"0-7 Continu Conf_HomoGeneral → Continue"}},
      {"Les enfants jouent dans l'aire de jeux.", {}},
      {"Il habite dans l'aire urbaine de Lyon.", {}},
      {"Que vois-je par ici ?", {}},
      {"Je passe par ici demain.", {}},
      {"Continu, le bruit m'empêchait de dormir.", {}},
      {"Continu comme un ruisseau, le bruit ne cessait pas.", {}},
      {"Le bruit était sourd, continu comme une plainte.", {}},
      // «ça» before a feminine noun that also reads as a verb, right after a
      // finite verb.
      {"Elle range ça chambre.", {"11-13 ça Conf_Pron_Ca_D_Son → sa"}},
      // «c'est» after the «ne» of a third person subject, no participle after.
      {"Il ne c'est pas quoi faire.", {"6-11 c'est Conf_V_Etre_V_Savoir → sait"}},
      // So «ces» there, before a negation rather than a noun; before a
      // participle it stays «s'est».
      {"Il ne ces pas quoi faire.", {"6-9 ces Conf_V_Etre_V_Savoir → sait"}},
      {"On ne ces jamais.", {"6-9 ces Conf_V_Etre_V_Savoir → sait"}},
      {"Il ne ces pas lavé.", {"6-9 ces Conf_Ces_S_Est → s’est"}},
      // Right after the singular pronoun too; a participle after it, or
      // right after «ces», keeps «s'est».
      {"Elle c'est pas où aller.", {"5-10 c'est Conf_V_Etre_V_Savoir → sait"}},
      {"On c'est jamais.", {"3-8 c'est Conf_V_Etre_V_Savoir → sait"}},
      {"Il c'est pas trompé.", {"3-5 c' Conf_PDSuj_Ce_Clit_Se → s’"}},
      {"Elle ces cassé le bras.", {"5-8 ces Conf_Ces_S_Est → s’est"}},
      // «temps pis», at the head of the sentence too.
      {"Temps pis, on ira demain.", {"0-9 Temps pis Erreur_Graphie → Tant pis"}},
      {"Il n'est pas venu, temps pis.", {"19-28 temps pis Erreur_Graphie → tant pis"}},
      // «chaux» for «chaud» where «faire» or «avoir» takes it bare, past an adverb too.
      {"Il fait chaux.", {"8-13 chaux Erreur_Graphie → chaud"}},
      {"Il fait très chaux ici.", {"13-18 chaux Erreur_Graphie → chaud"}},
      {"J'ai chaux.", {"5-10 chaux Erreur_Graphie → chaud"}},
      // The pronoun «y» glued to its elided clitic.
      {"Il sy rend.", {"3-5 sy Soudure_ApostropheRequise → s’y"}},
      {"Il ne sy attendait pas.", {"6-8 sy Soudure_ApostropheRequise → s’y"}},
      {"Il ny a rien.", {"3-5 ny Soudure_ApostropheRequise → n’y"}},
      // Faulty spellings of locutions.
      {"Le match sera retransmis en directe ce soir.", {"25-35 en directe Erreur_Graphie → en direct"}},
      {"Il a perdu de vu son ami.", {"11-16 de vu Erreur_Graphie → de vue"}},
      // A noun spelled as the verb it sounds like.
      {"Un séjour lumineux avec cheminé.", {"24-31 cheminé Erreur_Oral → cheminée"}},
      {"Je te donne un bon conseille.", {"19-28 conseille Erreur_Oral → conseil"}},
      {"Il a trouvé un nouveau travaille.", {"23-32 travaille Erreur_Oral → travail"}},
      {"Nous avons reçu un bon accueille.", {"23-32 accueille Erreur_Oral → accueil"}},
      {"Il fait un bel essaie.", {"15-21 essaie Erreur_Oral → essai"}},
      // «soutient» after «et» and a possessive that repeats the one of a noun before.
      {"Le président remercie les membres pour leur présence et leur soutient.",
       {"61-69 soutient Conf_V_Soutenir_N_Soutien → soutien"}},
      {"Nous remercions nos partenaires pour leur confiance et leur soutient.",
       {"60-68 soutient Conf_V_Soutenir_N_Soutien → soutien"}},
      // The participle after a verb and «à», past adverbs, though it is also a noun.
      {"Le langage ne sert pas seulement à communiqué.",
       {"35-45 communiqué Conjug_Infinitif_PasPP_1erGroupe → communiquer"}},
      {"Elle est plus tôt fatiguée.", {"9-17 plus tôt Conf_Adv_Plutot_AdvCompar_Plus → plutôt"}},
      // «cour» between «en» and «de», elided too.
      {"Il est en cour de route.", {"10-14 cour Conf_HomoGeneral → cours"}},
      {"Le dossier est en cour d'examen.", {"18-22 cour Conf_HomoGeneral → cours"}},
  });
}

TEST(HomophonesLexicaux, LesEmploisCorrectsGardentLeurLecture) {
  VerifieTrouvees({
      {"Le niveau son est trop élevé.", {}},
      {"Son niveau est trop élevé.", {}},
      {"Son petit frère est là.", {}},
      {"La pause déjeuner est finie.", {}},
      {"La pause déjeuner a duré une heure.", {}},
      {"Il habite près de Lyon.", {}},
      {"La qualité du service est excellente.", {}},
      {"On s'est vus la semaine dernière.", {}},
      {"Selon elle ses écrits sont beaux.", {}},
      {"Elle passe les chercher à l'école tous les soirs.", {}},
      {"Il soigne les blessés.", {}},
      {"Et sur la table, il y avait un vase.", {}},
      {"Le chat et le chien dorment sur le canapé.", {}},
      {"Le jardin et la cour derrière la maison sont à nous.", {}},
      // «en cour» with no «de», or before the name of a court.
      {"Il est bien en cour auprès du roi.", {}},
      {"Il se rend en cour d'appel.", {}},
      {"Il a comparu en cour d'assises.", {}},
      {"L'affaire est portée en cour de cassation.", {}},
      {"Il vient d'en parler avec son chef.", {}},
      {"J'ai envie d'en acheter un.", {}},
      {"Il est parti s'en occuper.", {}},
      {"Les voisins d'en face sont gentils.", {}},
      {"La maison d'à côté est à vendre.", {}},
      {"Le bruit vient d'en haut.", {}},
      {"Je trouve ça bien.", {}},
      {"On appelle ça une chance.", {}},
      {"Il ne s'est pas lavé.", {}},
      {"Ce n'est pas grave.", {}},
      {"Il ne lit pas ces livres.", {}},
      {"Il ne voit ces gens jamais.", {}},
      {"Tant pis, on ira demain.", {}},
      {"Il fait un temps pire qu'hier.", {}},
      // The noun «chaux» after a determiner or a preposition, after «faire» too.
      {"Il a blanchi le mur à la chaux.", {}},
      {"Il fait de la chaux.", {}},
      {"La chaux vive brûle.", {}},
      {"Un mur enduit de chaux.", {}},
      {"Il fait chaud.", {}},
      {"Il s'y rend.", {}},
      // The adjective of the locution before its noun; the verbs of the nouns.
      {"Nous sommes en directe concurrence avec eux.", {}},
      {"Le match est retransmis en direct.", {}},
      {"Il a longtemps cheminé avant d'arriver.", {}},
      {"Je te conseille ce livre.", {}},
      {"Il travaille dur.", {}},
      {"Elle accueille ses amis.", {}},
      {"Elle essaie une robe.", {}},
      {"Il les remercie et leur soutient le moral.", {}},
      {"Il parle avec ses amis et leur soutient le moral.", {}},
      {"Je remercie mes parents pour leur amour et leur soutien.", {}},
      {"Elle parle à chaque invité.", {}},
      // «plus tôt» of time: a verb conjugated with «être», a complement after.
      {"Il est plus tôt rentré que moi.", {}},
      {"Le magasin est plus tôt fermé le dimanche.", {}},
  });
}

}  // namespace
