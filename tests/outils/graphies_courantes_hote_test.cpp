// verbule corrige on the built dictionary: common misspellings of everyday
// sentences get the one finding that names them, with the right suggestion
// (an unaccented capital before a short word, «la plus part», «parceque»,
// «eux même», «la bas»).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

// An unknown capitalised first word searched with the short word after it:
// the pair matching a joined word («Cava») must not hide the word's own
// correction.
TEST(GraphiesCourantesHote, MajusculeSansAccentDevantUnMotCourt) {
  VerifieDetectionsUniques({
      {"Ca va bien, merci.", "Ortho_AccentSurMajus", "Ca", "Ça"},
      {"Ca me plaît beaucoup.", "Ortho_AccentSurMajus", "Ca", "Ça"},
      {"Ca ira mieux demain.", "Ortho_AccentSurMajus", "Ca", "Ça"},
      {"Ca fait longtemps.", "Ortho_AccentSurMajus", "Ca", "Ça"},
      // A respelt word may be a member of an elliptic coordination: no joined
      // «cava» in place of the cedilla.
      {"Ca va, et toi ?", "Ortho_AccentSurMajus", "Ca", "Ça"},
      {"Il dit que ca va, et toi ?", "Ortho_CedilleRequise", "ca", "ça"},
      {"Ça va bien, merci.", "", "", ""},
      {"Ça me plaît beaucoup.", "", "", ""},
  });
}

TEST(GraphiesCourantesHote, LaPlusPart) {
  VerifieDetectionsUniques({
      {"La plus part du temps, il dort.", "Erreur_Graphie", "La plus part du temps", "La plupart du temps"},
      {"Il dort la plus part du temps.", "Erreur_Graphie", "la plus part du temps", "la plupart du temps"},
      {"La plus part des invités sont partis.", "Erreur_Graphie", "La plus part", "La plupart"},
      {"La plupart du temps, il dort.", "", "", ""},
      {"La plupart des invités sont partis.", "", "", ""},
  });
}

// «toutes charges comprises» with «toute» or «charge» in the singular.
TEST(GraphiesCourantesHote, ToutesChargesComprises) {
  VerifieDetectionsUniques({
      {"Studio loué toute charges comprises.", "Erreur_Morpho", "toute charges comprises", "toutes charges comprises"},
      {"Le loyer est de 500 euros toute charge comprise.", "Erreur_Morpho", "toute charge comprise",
       "toutes charges comprises"},
      {"Il coûte 20 euros toute taxes comprises.", "Erreur_Morpho", "toute taxes comprises", "toutes taxes comprises"},
      {"Studio loué toutes charges comprises.", "", "", ""},
      {"Le loyer est de 500 euros toutes charges comprises.", "", "", ""},
  });
}

// A code's letters after a digit are no verb ending to mend («j2ee» as «j2ée»);
// a brand's inner capital is no slip in a word («iPhone» as «phone»); a
// three-letter code is no slip on a tool's name («gid» as «git»), a longer one
// may be («dpgk» as «dpkg»).
TEST(GraphiesCourantesHote, CodesEtMarquesGardesTelsQuels) {
  VerifieDetectionsUniques({
      {"Le paquet j2ee est prêt.", "", "", ""},
      {"La variable gid est fixée.", "Ortho_MotInconnu", "gid", ""},
      {"La variable dpgk est fixée.", "Ortho_General", "dpgk", "dpkg"},
      {"Il a commandé un iPhone 12 hier.", "Ortho_MotInconnu", "iPhone", ""},
      {"Je dis bOnjour.", "Casse_Casse", "bOnjour", "bonjour"},
  });
}

// «parce que» glued or hyphenated: the locution, never the glued form the
// dictionary keeps only to explain it.
TEST(GraphiesCourantesHote, ParceQueEnDeuxMots) {
  VerifieDetectionsUniques({
      {"Je suis parti parceque j'étais fatigué.", "Erreur_Graphie", "parceque", "parce que"},
      {"Je suis parti parce-que j'étais fatigué.", "Erreur_Graphie", "parce-que", "parce que"},
      {"Parceque j'ai faim, je mange.", "Erreur_Graphie", "Parceque", "Parce que"},
      {"Je suis parti parce que j'étais fatigué.", "", "", ""},
      {"Il est resté parce qu'il pleuvait.", "", "", ""},
  });
}

// A plural «s» typed on the adverb «hier»: the adverb comes before the
// other words one letter away («fiers», «tiers»).
TEST(GraphiesCourantesHote, AdverbeAvecSFinal) {
  VerifieDetectionsUniques({
      {"Il fait beau depuis hiers.", "Ortho_General", "hiers", "hier"},
      {"Ils ont téléphoné hiers.", "Ortho_General", "hiers", "hier"},
      // The epithet «fiers», disagreeing with «film», loses to the adverb.
      {"J'ai vu ce film hiers.", "Ortho_General", "hiers", "hier"},
      {"Ils sont fiers de toi.", "", "", ""},
  });
}

// «faire» written as it sounds: the slip comes before the one-letter
// corrections («fessait», «ferait»), at every person.
TEST(GraphiesCourantesHote, FaireEcritCommeIlSePrononce) {
  VerifieDetectionsUniques({
      {"Il fesait beau hier.", "Ortho_General", "fesait", "faisait"},
      {"Vous fesiez quoi ?", "Ortho_General", "fesiez", "faisiez"},
      {"En fesant attention, tu réussiras.", "Ortho_General", "fesant", "faisant"},
      {"Il fessait son fils.", "", "", ""},
  });
}

// The «e» that keeps the «g» of a verb soft left out before «a» or «o»:
// the slip comes before the other one-letter corrections («forgent», «mandons»).
TEST(GraphiesCourantesHote, GDouxSansE) {
  VerifieDetectionsUniques({
      {"C'est en forgant qu'on devient forgeron.", "Ortho_General", "forgant", "forgeant"},
      {"En mangant trop, il a grossi.", "Ortho_General", "mangant", "mangeant"},
      {"Nous mangons des pommes.", "Ortho_General", "mangons", "mangeons"},
      {"Elle a un caractère changant.", "Ortho_General", "changant", "changeant"},
      {"Ils forgent le fer.", "", "", ""},
  });
}

// Faulty spellings the lexicon lists with their correct word; the words of
// the same spelling read apart (the verb «conseiller», the noun «entrain») stay.
TEST(GraphiesCourantesHote, GraphiesFautivesListees) {
  VerifieDetectionsUniques({
      {"J'ai un problème avec ma connection internet.", "Erreur_Graphie", "connection", "connexion"},
      {"Les connections sont lentes.", "Erreur_Graphie", "connections", "connexions"},
      {"Merci pour tes conseilles.", "Erreur_Morpho", "conseilles", "conseils"},
      {"Je suis entrain de regarder un film.", "Erreur_Graphie", "entrain", "en train"},
      {"Je t'attends depuis une demie-heure.", "Erreur_Graphie", "demie-heure", "demi-heure"},
      {"On a marché deux demies-heures.", "Erreur_Graphie", "demies-heures", "demi-heures"},
      {"Je t'attends depuis une demi-heure.", "", "", ""},
      {"Je reviens dans une demi heure.", "Erreur_Graphie", "demi heure", "demi-heure"},
      {"Bonne anniversaire ma chérie !", "Erreur_Morpho", "Bonne anniversaire", "Bon anniversaire"},
      {"Bonne appétit à tous !", "Erreur_Morpho", "Bonne appétit", "Bon appétit"},
      {"Bon appétit à tous !", "", "", ""},
      {"À toute à l'heure !", "Erreur_Morpho", "À toute à l'heure", "À tout à l’heure"},
      {"Je reviens toute à l'heure.", "Erreur_Morpho", "toute à l'heure", "tout à l’heure"},
      {"Ça marche, à tout à l'heure.", "", "", ""},
      {"Toute mes excuses, j'ai oublié notre rendez-vous.", "Erreur_Morpho", "Toute mes excuses", "Toutes mes excuses"},
      {"Mes enfants ont six et neufs ans.", "Erreur_Morpho", "neufs", "neuf"},
      {"Le film dure neufs minutes.", "Erreur_Morpho", "neufs", "neuf"},
      {"Mes enfants ont six et neuf ans.", "", "", ""},
      {"Il a acheté des souliers neufs.", "", "", ""},
      {"Tu me conseilles quel film ?", "", "", ""},
      {"Il a chanté avec entrain.", "", "", ""},
      {"Deux milles personnes sont venues.", "Erreur_Morpho", "milles", "mille"},
      {"Deux mille personnes sont venues.", "", "", ""},
      {"Le bateau a parcouru trois milles.", "", "", ""},
      {"Tout le monde est venu hors mis Paul.", "Erreur_Graphie", "hors mis", "hormis"},
      {"Tout le monde est venu hormis Paul.", "", "", ""},
      {"Si vous avez besoin de quoi que se soit, appelez.", "Erreur_Graphie", "quoi que se soit", "quoi que ce soit"},
      {"Si vous avez besoin de quoi que ce soit, appelez.", "", "", ""},
      {"Il faut être prêt à temps, voir même en avance.", "Erreur_Graphie", "voir même", "voire même"},
      {"Il est en retard, voire même très en retard.", "", "", ""},
      {"Je veux le voir même s'il pleut.", "", "", ""},
      {"Comme même, tu exagères.", "Erreur_Graphie", "Comme même", "Quand même"},
      {"Il est venu comme même.", "Erreur_Graphie", "comme même", "quand même"},
      {"Il est venu quand même.", "", "", ""},
      {"Il fait comme même les experts le disent.", "", "", ""},
      {"Tant pi pour lui.", "Erreur_Graphie", "Tant pi", "Tant pis"},
      {"Tant pis pour lui.", "", "", ""},
      {"J'ai épluché des pommes de terres.", "Erreur_Morpho", "pommes de terres", "pommes de terre"},
      {"Les pommes de terre sont cuites.", "", "", ""},
      {"Les mises à jours sont automatiques.", "Erreur_Morpho", "mises à jours", "mises à jour"},
      {"La mise à jours a échoué.", "Erreur_Morpho", "mise à jours", "mise à jour"},
      {"Il a mis à jour le logiciel.", "", "", ""},
      {"Ce point sera pris en comptes.", "Erreur_Morpho", "en comptes", "en compte"},
      {"Il faut prendre en compte les délais.", "", "", ""},
      {"Les absents ont toujours tords.", "Erreur_Oral", "tords", "tort"},
      {"Tu tords le fil de fer.", "", "", ""},
      {"Il est sorti nus-pieds dans le jardin.", "Erreur_Graphie", "nus-pieds", "nu-pieds"},
      {"Elle marche nue-pieds sur la plage.", "Erreur_Graphie", "nue-pieds", "nu-pieds"},
      {"Elle est sortie nue-tête sous la pluie.", "Erreur_Graphie", "nue-tête", "nu-tête"},
      {"Ils marchent nu-pieds, elle sort nu-tête.", "", "", ""},
      {"Les enfants couraient pieds nus.", "", "", ""},
  });
}

// The last part of a hyphenated lower-case name is no faulty spelling of its own;
// the same word after a blank or a parenthesis is.
TEST(GraphiesCourantesHote, GraphieFautiveDansUnNomTechnique) {
  VerifieDetectionsUniques({
                               {"Il faut lancer systemctl start adsl-connection puis attendre.", "", "", ""},
                               {"Le service adsl-connection est actif.", "", "", ""},
                               {"Vérifiez la (connection internet).", "Erreur_Graphie", "connection", "connexion"},
                           },
                           {"Erreur_"});
}

// «eux-mêmes» typed without its hyphen, with or without the plural «s».
TEST(GraphiesCourantesHote, EuxMemesSansTraitDUnion) {
  VerifieDetectionsUniques({
      {"Les enfants eux même ont rangé leur chambre.", "Erreur_TDUManquant", "eux même", "eux-mêmes"},
      {"Les enfants eux mêmes ont rangé leur chambre.", "Erreur_TDUManquant", "eux mêmes", "eux-mêmes"},
      {"Ils l'ont fait eux même.", "Erreur_TDUManquant", "eux même", "eux-mêmes"},
      {"Je l'ai fait moi même.", "Erreur_TDUManquant", "moi même", "moi-même"},
      {"Toi même tu sais.", "Erreur_TDUManquant", "Toi même", "Toi-même"},
      {"Il l'a dit lui même.", "Erreur_TDUManquant", "lui même", "lui-même"},
      {"Je pense à toi même si tu es loin.", "", "", ""},
      {"Il parle de lui même quand il écrit.", "", "", ""},
      {"Les enfants eux-mêmes ont rangé leur chambre.", "", "", ""},
      // The words read apart come first where they make a sentence: «même si», the adverb «même».
      {"Je l'ai fait pour eux même si c'était dur.", "", "", ""},
      {"Je pense à eux même quand ils sont loin.", "", "", ""},
      // After an imperative and its clitic: the pronoun in «-même», not a
      // second clitic lacking its hyphen («-le-toi»).
      {"Fais-le toi même.", "Erreur_TDUManquant", "toi même", "toi-même"},
      {"Débrouille-toi toi même !", "Erreur_TDUManquant", "toi même", "toi-même"},
      {"Faites-le vous même.", "Erreur_TDUManquant", "vous même", "vous-même"},
      {"Vous le ferez vous même.", "Erreur_TDUManquant", "vous même", "vous-même"},
      {"Elle l'a dit elle même.", "Erreur_TDUManquant", "elle même", "elle-même"},
      {"Tais-toi même si tu as raison.", "", "", ""},
      {"Je viendrai avec vous même s'il pleut.", "", "", ""},
      {"C'est pour elle même si elle ne le sait pas.", "", "", ""},
  });
}

// «là-bas», «là-haut» typed with neither accent nor hyphen: «la» before the
// masculine «bas», «haut» is no determiner; «la» the pronoun before a verb stays.
TEST(GraphiesCourantesHote, LaBasSansAccentNiTraitDUnion) {
  VerifieDetectionsUniques({
      {"Il habite la bas.", "Erreur_Graphie", "la bas", "là-bas"},
      {"C'est la bas que je l'ai vu.", "Erreur_Graphie", "la bas", "là-bas"},
      {"La bas, il fait froid.", "Erreur_Graphie", "La bas", "Là-bas"},
      {"Il habite la-bas.", "Erreur_Graphie", "la-bas", "là-bas"},
      {"Il est la haut.", "Erreur_Graphie", "la haut", "là-haut"},
      {"Regarde la haut !", "Erreur_Graphie", "la haut", "là-haut"},
      // After the familiar quantity «plein» («il y en a plein»), not the preposition of «plein les poches».
      {"Il y en a plein la bas.", "Erreur_Graphie", "la bas", "là-bas"},
      {"Il y en a plein là-bas.", "", "", ""},
      {"Il est là-bas.", "", "", ""},
      {"Je la bats.", "", "", ""},
      {"Il la hait.", "", "", ""},
  });
}

// «au courant», «au regret» with the plural article before the singular noun:
// the locution, not the noun's plural; «aux regrets» of a plural noun stays.
TEST(GraphiesCourantesHote, AuCourantAuRegret) {
  VerifieDetectionsUniques({
      {"Merci de me tenir aux courant.", "Erreur_Morpho", "aux courant", "au courant"},
      {"Elles ne sont pas aux courant du changement.", "Erreur_Morpho", "aux courant", "au courant"},
      {"Je suis aux regret de vous dire non.", "Erreur_Morpho", "aux regret", "au regret"},
      {"Tenez-nous au courant de la suite.", "", "", ""},
      {"Je suis au regret de vous dire non.", "", "", ""},
      {"Au courant de l'année, il a déménagé.", "", "", ""},
      {"Je pense aux regrets de sa vie.", "", "", ""},
      {"Il nage contre les courants.", "", "", ""},
  });
}

}  // namespace
