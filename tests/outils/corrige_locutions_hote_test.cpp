// verbule corrige on the built dictionary: common locutions and idioms, and
// their common misspellings. A misspelt locution is flagged whole with the
// right form; the right one, and its words where they stand apart, stay
// silent and parse.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeLocutions, GraphiesFautivesProposeesEntieres) {
  VerifieTrouvees({
      {"Au fur à mesure, il comprend.", {"0-15 Au fur à mesure Erreur_Graphie → Au fur et à mesure"}},
      {"Au fur et mesure, il apprend.", {"0-16 Au fur et mesure Erreur_Graphie → Au fur et à mesure"}},
      {"Il a réussi tant bien que mâle.", {"12-30 tant bien que mâle Erreur_Oral → tant bien que mal"}},
      {"C’est tout a fait normal.", {"6-17 tout a fait Erreur_Accent → tout à fait"}},
      {"Vous avez tout a fait raison.", {"10-21 tout a fait Erreur_Accent → tout à fait"}},
      {"C’est dors et déjà fini.", {"6-18 dors et déjà Erreur_Graphie → d’ores et déjà"}},
      {"D’ors et déjà, nous savons.", {"0-13 D’ors et déjà Erreur_Graphie → D’ores et déjà"}},
      {"C’est un soit-disant expert.", {"9-20 soit-disant Erreur_Graphie → soi-disant"}},
      {"Un soit-disant expert est venu.", {"3-14 soit-disant Erreur_Graphie → soi-disant"}},
      {"C’est un soi disant expert.", {"9-19 soi disant Erreur_TDUManquant → soi-disant"}},
      {"Il s’agit d’un problème récurent.", {"24-32 récurent Erreur_Graphie → récurrent"}},
      {"Va s’y, je te suis.", {"0-6 Va s’y Erreur_Graphie → Vas-y"}},
      {"Vas-s’y, fonce.", {"0-7 Vas-s’y Erreur_Graphie → Vas-y"}},
      {"Joyeux noel à tous.", {"0-11 Joyeux noel Erreur_Casse → Joyeux Noël"}},
      {"Je vous souhaite un joyeux noel.", {"20-31 joyeux noel Erreur_Casse → joyeux Noël"}},
      {"Il est vénères.", {"7-14 vénères AccordAttributAvecAgent_Singulier → vénère"}},
      // An element of an adverbial locution after its «de».
      {"Il a agi d’emblée.", {}},
      {"Ils travaillent d’arrache-pied pour finir.", {}},
      {"Je reviens toute de suite.", {"11-25 toute de suite Erreur_Graphie → tout de suite"}},
      {"En faite, il a raison.", {"0-8 En faite Erreur_Graphie → En fait"}},
      {"Temps mieux, il a gagné.", {"0-11 Temps mieux Erreur_Graphie → Tant mieux"}},
      {"Temps mieux pour toi.", {"0-11 Temps mieux Erreur_Graphie → Tant mieux"}},
      // Detached after a comma, where the right spelling reads as an invariable adjective.
      {"Il a gagné, temps mieux pour lui.", {"12-23 temps mieux Erreur_Graphie → tant mieux"}},
      {"Il parle cent cesse.", {"9-19 cent cesse Erreur_Graphie → sans cesse"}},
      {"Il est rentré sein et sauf.", {"14-26 sein et sauf Erreur_Graphie → sain et sauf"}},
      {"Elle est revenue seine et sauve.", {"17-31 seine et sauve Erreur_Graphie → saine et sauve"}},
      {"Ils sont rentrés seins et saufs.", {"17-31 seins et saufs Erreur_Graphie → sains et saufs"}},
      // The locution agrees with the subject as a detached epithet.
      {"Elle est rentrée sain et sauf.", {"17-29 sain et sauf AccordAttributAvecAgent_Feminin → saine et sauve"}},
      {"Ils sont rentrés sain et sauf.", {"17-29 sain et sauf AccordAttributAvecAgent_Pluriel → sains et saufs"}},
      {"Ils sont partis de leur plein grès.", {"24-34 plein grès Erreur_Graphie → plein gré"}},
      {"Il se plaint à tout bout de chant.", {"13-33 à tout bout de chant Erreur_Graphie → à tout bout de champ"}},
      {"Quant-à moi, je reste.", {"0-7 Quant-à Ortho_TDUDeTrop → Quant à"}},
      // «nº» glued to its number is the abbreviation, as «n°» is.
      {"Rendez-vous au nº12.", {"15-19 nº12 CM_ApposNumEspRequise → nº 12"}},
      // «Moyen Âge» typed without its capitals and accent.
      {"Au moyen age, on vivait mal.", {"3-12 moyen age Erreur_Accent → Moyen Âge"}},
      // «envi» after «avoir», «donner», «faire» is the noun «envie», not the adverb of «à l’envi».
      {"Ça me donne envi.", {"12-16 envi Erreur_Oral → envie"}},
      {"J’en ai envi.", {"8-12 envi Erreur_Oral → envie"}},
      {"Je n’ai pas envi de partir.", {"12-16 envi Erreur_Oral → envie"}},
      {"Ce gâteau me fait envi.", {"18-22 envi Erreur_Oral → envie"}},
      {"Ils chantaient à l’envi.", {}},
  });
}

TEST(CorrigeLocutions, LocutionsJustesMuettes) {
  VerifieTrouvees({
      {"Il apprend au fur et à mesure.", {}},
      {"Au fur et à mesure des années, il a changé.", {}},
      {"Il a réussi tant bien que mal.", {}},
      {"C’est tout à fait normal.", {}},
      // The words of a misspelling where they stand apart, meant so.
      {"Tout a fait défaut.", {}},
      {"C’est d’ores et déjà fini.", {}},
      // «soi-disant» before its noun, in a subject group.
      {"Ce soi-disant médecin est un escroc.", {}},
      {"Les soi-disant experts sont partis.", {}},
      {"Il est parti soi-disant pour travailler.", {}},
      {"Ils récurent les casseroles.", {}},
      {"Il s’agit d’un problème récurrent.", {}},
      {"Il faut bien que jeunesse se passe.", {}},
      {"Il faut que jeunesse se passe.", {}},
      {"Il a tout de même raison.", {}},
      {"Tout de même, tu exagères.", {}},
      {"Rendez-vous au nº 12.", {}},
      {"Vas-y, je te suis.", {}},
      {"Il va s’y habituer.", {}},
      // Informal «ouf» as an invariable adjective; the interjection stays.
      {"C’est ouf !", {}},
      {"Ce film est ouf.", {}},
      {"Ouf, il est parti.", {}},
      // Informal «à toute» and «vénère»; the verb «vénérer» stays.
      {"À toute !", {}},
      {"Je viens à toute vitesse.", {}},
      {"Elles sont vénères.", {}},
      {"Il vénère son grand-père.", {}},
      {"Il a des doutes quant à son avenir.", {}},
      {"Le projet est strict quant à fournir des logiciels libres.", {}},
      {"En fait, il a raison.", {}},
      // «en» and «fait» apart, the pronoun and its verb.
      {"Il en fait trop.", {}},
      {"Elle en fait partie.", {}},
      {"Il est rentré sain et sauf.", {}},
      {"Elle est rentrée saine et sauve.", {}},
      {"Elle est revenue saine et sauve.", {}},
      {"Les filles sont rentrées saines et sauves.", {}},
      {"Elle est venue de son plein gré.", {}},
      {"Il se plaint à tout bout de champ.", {}},
      {"Il faut réussir coûte que coûte.", {}},
      {"Il range au fur et à mesure que les cartons arrivent.", {}},
      // Locutions whose «à» or «en» takes no such adverb alone.
      {"Il avance à tâtons dans le noir.", {}},
      {"Il marche à reculons.", {}},
      {"Ils se sont mariés en catimini.", {}},
      {"Il a pris le problème à bras-le-corps.", {}},
      {"Il m’a posé la question à brûle-pourpoint.", {}},
  });
}

// Locutions, quantities and names of textbooks, contracts and minutes: they
// parse and stay silent, and the verb of a verbal locution still agrees.
TEST(CorrigeLocutions, LocutionsDesTextesRediges) {
  VerifieTrouvees({
      {"Ces clauses font partie intégrante du contrat.", {}},
      {"Le jardin faisait partie intégrante de la propriété.", {}},
      {"Ces clauses fait partie intégrante du contrat.",
       {"12-34 fait partie intégrante AccordVerbeAvecSujet_P3Plur → font partie intégrante"}},
      {"Le jardin font partie intégrante de la propriété.",
       {"10-32 font partie intégrante AccordVerbeAvecSujet_P3Sing → fait partie intégrante"}},
      {"Le bailleur peut donner congé au locataire.", {}},
      {"Les excusés ont donné pouvoir à un autre membre.", {}},
      {"Les excusés on donné pouvoir à un autre membre.", {"12-14 on Conf_PPS_On_V_Avoir → ont"}},
      {"En définitive, la question reste ouverte.", {}},
      {"Il tombe à genoux devant elle.", {}},
      {"Il faut que je vous parle seul à seul.", {}},
      // «voilà tout» closing a sentence; «voilà» and «tout» apart before a group.
      {"Je l’aime, voilà tout.", {}},
      {"Voilà tout ce que je sais.", {}},
      // «adieu» as a formula, like «au revoir»; the noun stays.
      {"Les mots me manquent pour te dire adieu.", {}},
      {"Adieu, mon ami.", {}},
      {"Il ma dit adieu.", {"3-5 ma Conf_Ma_M_A → m’a"}},
      {"Il lui a fait ses adieux.", {}},
      // «dizaine», «centaine», «millier» make a duration, like «million».
      {"Il vivait là il y a des milliers d’années.", {}},
      {"Il l’a construit il y a une centaine d’années.", {}},
      {"Il vivait là il y a des dizaines d’années.", {}},
      {"Des milliers de personnes manifestent.", {}},
      // Capitalised names, with or without an article; the common nouns stay.
      {"L’Empire romain d’Occident disparaît en 476.", {}},
      {"Il voyage en Orient.", {}},
      {"Les idées de la Réforme se diffusent.", {}},
      {"La réforme des retraites est votée.", {}},
      {"Les philosophes des Lumières défendaient la tolérance.", {}},
      {"Les lumières de la ville brillent.", {}},
      // Compounds with an inner capital keep it; a locution adjective stands
      // after its noun with no determiner.
      {"Les températures baissent dans le Nord-Est.", {}},
      {"Il va au musée des Beaux-Arts.", {}},
      {"Le parking longue durée est relié aux terminaux.", {}},
      {"Votre véhicule est assuré tous risques jusqu’à l’échéance.", {}},
      {"La secrétaire donne lecture du courrier reçu.", {}},
      {"Ils sont réélus à main levée.", {}},
      {"Ils sont réélu à main levée.", {"9-14 réélu AccordPartPasseAvecEtreAvecSujet_MascPlur → réélus"}},
      {"Les secrétaires donne lecture du courrier.",
       {"16-29 donne lecture AccordVerbeAvecSujet_P3Plur → donnent lecture"}},
      // «à compter de» is a preposition, not «compter» with an object.
      {"À compter de demain, le bureau ferme à midi.", {}},
      {"Votre abonnement a été résilié à compter du 1er mars, comme vous l’avez demander.",
       {"72-80 demander Conjug_PP_PasInfEr → demandé"}},
      // «demeure» takes «de» + infinitive («mettre en demeure de payer»).
      {"Nous vous mettons en demeure de payer la facture.", {}},
  });
}

}  // namespace
