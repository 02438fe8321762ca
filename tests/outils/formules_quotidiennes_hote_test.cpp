// verbule analyse on the built dictionary: everyday formulas parse whole,
// with the reading that makes them so (an interjection its adverb completes,
// a farewell formula, an interjection heading a statement, the noun «mère» as an attribute,
// excuses).
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(FormulesQuotidiennes, AnalyseesEntieres) {
  VerifieLiens(
      {
          {"J'ai passé une excellente soirée, merci beaucoup.", "passé", 168, "merci beaucoup"},
          {"C'était délicieux, merci beaucoup !", "était", 168, "merci beaucoup"},
          {"Merci infiniment pour votre aide.", "Merci", 193, "infiniment"},
          {"C'était parfait, merci encore.", "merci", 193, "encore"},
          {"C'était parfait, encore merci.", "merci", 193, "encore"},
          {"Merci bien pour le cadeau.", "Merci bien", 98, "cadeau"},
          // «pour» and a time adverb complete the interjection as a prepositional group does.
          {"Merci pour hier.", "Merci", 98, "hier"},
          {"Merci pour tout à l'heure.", "Merci", 98, "tout à l’heure"},
          {"Bonne chance pour demain, appelle-moi.", "Bonne chance", 98, "demain"},
          {"Bon courage pour l'examen, appelle-moi après.", "Bon courage", 98, "examen"},
          // An adjective used as an adverb of manner («servez chaud», as «buvez frais»).
          {"Servez chaud.", "Servez", 64, "chaud"},
          // Two formulas, coordinated by the comma.
          {"À demain, bonne soirée !", "bonne soirée", 2, "À demain"},
          {"Bonne nuit, dors bien.", "Bonne nuit", 180, "dors"},
          {"Bonne route, sois prudent.", "Bonne route", 180, "sois"},
          {"Joyeuses fêtes à tous, prenez soin de vous.", "Joyeuses fêtes", 98, "tous"},
          {"Il a pris la bonne route.", "pris", 81, "route"},  // the noun group, not the formula
          // A compliment heading an imperative, as «bravo» does.
          {"Bon travail, continue ainsi.", "continue", 168, "Bon travail"},
          {"Il a fait du bon travail.", "fait", 81, "travail"},
          // «super» before its noun is the adjective: the group stands detached before the clause.
          {"Super idée, on participe !", "participe", 43, "idée"},
          {"C'est une super idée.", "idée", 151, "super"},
          // «désolé» heading a statement is the speaker's excuse, not an epithet of its subject.
          {"Désolé, ma connexion a coupé.", "Désolé", 180, "coupé"},
          {"Désolé, les enfants sont malades.", "Désolé", 180, "sont"},
          // «faire équipe»: the noun without its determiner, object of the verb of the locution.
          {"Qui veut faire équipe avec moi ?", "faire", 81, "équipe"},
          {"Nous avons fait équipe pendant dix ans.", "fait", 81, "équipe"},
          // A closing formula after a clause and its comma.
          {"Je suis bien arrivée, bisous.", "arrivée", 168, "bisous"},
          {"Ça marche, à tout à l'heure.", "marche", 168, "à tout à l’heure"},
          {"Merci encore, à très vite !", "à très vite", 2, "Merci"},
          {"Nous rentrons samedi, à très bientôt !", "rentrons", 168, "à très bientôt"},
          // Coordinated by «et», the opening word is a formula too, no imperative («bises» of «biser»).
          {"Bises et à bientôt !", "à bientôt", 2, "Bises"},
          {"Bisous et à demain !", "à demain", 2, "Bisous"},
          {"Tiens, voilà ton frère !", "Tiens", 180, "voilà"},
          {"Tiens, le voilà !", "Tiens", 180, "voilà"},
          {"Eh bien, on verra demain.", "Eh bien", 180, "verra"},
          {"Elle est devenue mère.", "devenue", 50, "mère"},
          {"Elle est mère de trois enfants.", "est", 50, "mère"},
          {"Je suis à jeun.", "suis", 50, "à jeun"},
          // «si besoin» is a locution adverb, after the clause or before it.
          {"Appelez-moi si besoin.", "Appelez", 64, "si besoin"},
          {"Si besoin, appelez-moi.", "appelez", 64, "Si besoin"},
          // A bare noun and its participle after the clause complete the verb («…, boissons comprises»).
          {"Le prix est de 25 euros par personne, boissons comprises.", "est", 62, "boissons"},
          {"Il dort, fenêtre ouverte.", "dort", 62, "fenêtre"},
      },
      "formules", true);
}

// The noun «merci» a cardinal, a masculine determiner or an adjective calls for heads its group;
// the feminine noun keeps its place after «à la».
TEST(FormulesQuotidiennes, NomMerciMasculin) {
  VerifieLiens(
      {
          {"Mille mercis pour ton aide.", "mercis", 122, "Mille"},
          {"Un grand merci pour ton aide.", "merci", 151, "grand"},
          {"Je te dis un grand merci.", "dis", 81, "merci"},
          {"Il est à la merci de ses ennemis.", "merci", 122, "la"},
      },
      "merci", true);
}

// A bare number stays the object of its verb when a circumstantial comes
// before the verb.
TEST(FormulesQuotidiennes, NombreNuObjetApresCirconstanciel) {
  VerifieLiens(
      {
          {"Pour joindre le service client, tapez 1.", "tapez", 81, "1"},
          {"Ensuite, tapez 1.", "tapez", 81, "1"},
          {"Ensuite, il a eu 18.", "eu", 81, "18"},
          {"Hier, la fonction a renvoyé 0.", "renvoyé", 81, "0"},
          {"Au dernier contrôle, il a eu 18.", "eu", 81, "18"},
      },
      "nombres", true);
}

// The vocative of a letter closing sits on the infinitive that a verb of
// courtesy governs, between that infinitive and its object.
TEST(FormulesQuotidiennes, ApostropheSurInfinitifComplement) {
  VerifieLiens(
      {
          {"Veuillez agréer, Madame, mes salutations distinguées.", "agréer", 39, "Madame"},
          {"Veuillez agréer, Monsieur, l'expression de mes sentiments distingués.", "agréer", 81, "expression"},
          {"Veuillez recevoir, Madame, mes salutations.", "recevoir", 39, "Madame"},
          {"Je vous prie d'agréer, Madame, l'expression de mes sentiments distingués.", "agréer", 39, "Madame"},
          // A bare name of a person that is no first name is addressed too.
          {"Je vous prie d'agréer, Maman, mes baisers.", "agréer", 39, "Maman"},
          {"Nous vous prions d'agréer, Monsieur, l'expression de notre considération.", "agréer", 81, "expression"},
      },
      "politesse", true);
}

// «cher» opening a letter is the epithet of the person addressed, a title
// included, not the capitalised noun «Cher» with the person in apposition.
TEST(FormulesQuotidiennes, CherEnTeteDeLettre) {
  VerifieLiens(
      {
          {"Cher Monsieur, veuillez trouver ci-joint mon dossier.", "Monsieur", 151, "Cher"},
          {"Chère Madame, je vous remercie.", "Madame", 151, "Chère"},
          {"Cher ami, je vous remercie.", "ami", 151, "Cher"},
          {"Chers amis, merci de votre visite.", "amis", 151, "Chers"},
      },
      "cher", true);
}

// A person noun of both genders addresses someone as the others do: its
// class sits below «être humain».
TEST(FormulesQuotidiennes, ApostropheNomDesDeuxGenres) {
  VerifieLiens(
      {
          {"Tu viens, mon enfant ?", "viens", 39, "enfant"},
          {"Où vas-tu, mon enfant ?", "vas", 39, "enfant"},
          {"Mon enfant, tu viens ?", "viens", 39, "enfant"},
          {"Bonjour les enfants, asseyez-vous.", "Bonjour", 39, "enfants"},
          {"Tu viens, mon élève ?", "viens", 39, "élève"},
          {"Chers collègues, la réunion est reportée.", "reportée", 39, "collègues"},
          {"Chers membres, l'assemblée aura lieu jeudi.", "aura", 39, "membres"},
      },
      "apostrophes", true);
}

// Excuses: «pardon» is an interjection as well as a noun, and «excuser» and
// «pardonner» take «de» + infinitive beside their object.
TEST(FormulesQuotidiennes, Excuses) {
  VerifieLiens(
      {
          {"Pardon, je suis en retard.", "Pardon", 180, "suis"},
          {"Pardon de vous déranger.", "Pardon", 98, "déranger"},
          {"Je te demande pardon.", "demande", 81, "pardon"},
          {"Excusez-moi de vous déranger.", "Excusez", 85, "déranger"},
          {"Excuse-moi de partir si tôt.", "Excuse", 85, "partir"},
          {"Pardonnez-moi de vous déranger.", "Pardonnez", 85, "déranger"},
          {"Il s'excuse d'avoir menti.", "excuse", 85, "menti"},
          // «toutes mes excuses» is a formula, as «pardon» is.
          {"Toutes mes excuses, je suis en retard.", "Toutes mes excuses", 180, "suis"},
          {"Toutes mes excuses pour le retard.", "Toutes mes excuses", 98, "retard"},
      },
      "excuses", true);
}

// Locutions of letters: «savoir gré» takes its «à» object and «de» + infinitive, «aller de soi» its
// impersonal «il» and «que» clause; «faute de quoi» and «sans quoi» link the clause after the comma;
// «box» takes «internet» as its apposed noun; «souhaiter» takes the nouns of wishes bare; «laisser
// à désirer» takes its subject and no object.
TEST(FormulesQuotidiennes, LocutionsDesLettres) {
  VerifieLiens(
      {
          {"Je vous saurais gré de bien vouloir me répondre rapidement.", "saurais gré", 84, "vous"},
          {"Nous vous saurions gré de nous envoyer le dossier.", "saurions gré", 81, "envoyer"},
          {"Il va de soi que nous vous rembourserons.", "va de soi", 297, "rembourserons"},
          {"Cela va de soi.", "va de soi", 295, "Cela"},
          {"Payez avant vendredi, faute de quoi votre commande sera annulée.", "annulée", 64, "faute de quoi"},
          {"Rangez vos affaires, sans quoi elles seront jetées.", "jetées", 64, "sans quoi"},
          {"J'ai changé de box internet la semaine dernière.", "box", 40, "internet"},
          // The nouns of wishes «souhaiter» takes bare, as «bonne chance».
          {"Je te souhaite bon courage pour demain.", "souhaite", 81, "courage"},
          {"Je vous souhaite bonne réception de ce courrier.", "souhaite", 81, "réception"},
          {"Nous vous souhaitons bon appétit.", "souhaitons", 81, "appétit"},
          {"Cela laisse à désirer.", "laisse à désirer", 295, "Cela"},
          {"Son travail laissait à désirer.", "laissait à désirer", 295, "travail"},
          {"Ses notes ont laissé à désirer.", "laissé à désirer", 295, "notes"},
      },
      "locutions", true);
}

// Wishes heading a vocative («Bon anniversaire ma chérie»); «disparu» the attribute «porter» gives its
// object, active or passive; a notice without a verb takes its day or its hour, and its place after its hour;
// «par personne» in it is its noun's.
TEST(FormulesQuotidiennes, VoeuxEtAvis) {
  VerifieLiens(
      {
          {"Bon anniversaire ma chérie, je t'aime.", "Bon anniversaire", 39, "chérie"},
          {"Joyeux Noël à tous !", "Joyeux Noël", 98, "tous"},
          {"Trois marins sont portés disparus depuis hier.", "portés", 51, "disparus"},
          {"On l'a porté disparu.", "porté", 51, "disparu"},
          {"Réunion lundi.", "Réunion", 62, "lundi"},
          {"Concert gratuit dimanche.", "Concert", 62, "dimanche"},
          {"Réunion à dix heures.", "Réunion", 92, "heures"},
          {"Réunion lundi à dix heures.", "Réunion", 62, "lundi"},
          {"Fermeture samedi à midi.", "Fermeture", 62, "samedi"},
          // A day adverb, and an hour in figures.
          {"Rdv demain à 18 h.", "Rdv", 62, "demain"},
          {"Rdv demain à 18 h.", "Rdv", 92, "18\u00A0h"},  // the hour as the analyser writes it
          {"Réunion lundi à 18 h.", "Réunion", 92, "18\u00A0h"},
          // Its hour, then its place closing it, whatever the preposition.
          {"Réunion à 9\u00A0h dans la salle 3.", "Réunion", 62, "salle"},
          {"Réunion à 9\u00A0h dans la salle 3.", "Réunion", 92, "9\u00A0h"},
          {"Match à 20\u00A0h au stade.", "Match", 62, "stade"},
          {"Départ à 8\u00A0h de la place du marché.", "Départ", 62, "place"},
          {"Rdv à 9\u00A0h devant la gare.", "Rdv", 62, "gare"},
          {"Réunion à dix heures dans la salle 3.", "Réunion", 62, "salle"},
          // Its hour after its day or after a complement of its own.
          {"Réunion des parents jeudi à 18\u00A0h.", "Réunion", 62, "18\u00A0h"},
          {"Réunion des parents à 18\u00A0h.", "Réunion", 62, "18\u00A0h"},
          {"Match de foot samedi à 15\u00A0h.", "Match", 62, "15\u00A0h"},
          // «Interdit» heads its «de» + infinitive as «défense» does.
          {"Interdit de fumer.", "Interdit", 94, "fumer"},
          {"Strictement interdit de stationner.", "interdit", 94, "stationner"},
          // An hour in figures takes «précises».
          {"Départ à 7\u00A0h précises.", "7\u00A0h", 150, "précises"},
          {"Le car part à 7\u00A0h précises.", "7\u00A0h", 150, "précises"},
          // «par personne» is its noun's when no verb stands before it.
          {"Un repas à 10 euros par personne.", "euros", 92, "personne"},
          {"Un billet par personne.", "billet", 92, "personne"},
          {"Tarif : 10 euros par personne.", "euros", 92, "personne"},
          {"Le repas coûte 10 euros par personne.", "coûte", 62, "personne"},
      },
      "avis", true);
}

// Everyday sentences that fell back: the question «Qui est-ce qui …» (or «Qui c'est qui …») has its focus
// before «est-ce»; a capital letter after a sentence-initial number is a noun of both numbers; the places
// where one stands take «à»;
// «demi» joined by a hyphen heads the noun the lexicon lacks as a compound; a bare infinitive is the subject
// of a passive, whatever its verb takes; a «key=value» form with a known value stays one identifier,
// and so does a name qualified by «::»; «(pour) autant que je sache» restricts the clause; an opening participle
// before its object takes the implicit auxiliary; a letter's vocative names persons.
TEST(FormulesQuotidiennes, PhrasesCourantesSansSecours) {
  VerifieLiens(
      {
          {"Qui est-ce qui a laissé la lumière allumée ?", "est", 275, "laissé"},
          // «cette saison» dates the clause like «cet hiver».
          {"Marseille reste invaincu à domicile cette saison.", "reste", 292, "saison"},
          {"La ville est belle cette saison.", "est", 292, "saison"},
          {"Qui est-ce qui parle ?", "est", 50, "Qui"},
          {"Qui c'est qui a gagné ?", "est", 275, "gagné"},
          {"Tapez un B pour continuer.", "Tapez", 81, "B"},
          {"Tapez deux B.", "Tapez", 81, "B"},
          {"Chacun voit midi à sa porte.", "voit", 63, "porte"},
          {"Elle attend son tour à la caisse.", "attend", 63, "caisse"},
          {"Il a acheté trois demi-melons.", "demi", 40, "melons"},
          {"Il a acheté trois demi-baguettes.", "acheté", 81, "demi-baguettes"},
          {"Elle a mangé une demi-pomme.", "demi", 40, "pomme"},
          {"Fumer est interdit.", "interdit", 295, "Fumer"},
          {"Fumer a été interdit dans les trains.", "interdit", 295, "Fumer"},
          {"Utiliser ce produit est déconseillé aux enfants.", "déconseillé", 295, "Utiliser"},
          {"Tricher est puni.", "puni", 295, "Tricher"},
          {"Stationner est autorisé ici.", "autorisé", 295, "Stationner"},
          {"Il lit les deux textes fondateurs.", "textes", 150, "fondateurs"},
          {"Il faut les droits root pour installer ce paquet.", "droits", 40, "root"},
          {"L'adresse de broadcast permet de joindre tous les postes du réseau.", "adresse", 92, "broadcast"},
          {"Connectez-vous avec l'option uid=root.", "option", 45, "uid=root"},
          {"Définissez l'option Aptitude::Get-Root-Command.", "option", 45, "Aptitude::Get-Root-Command"},
          {"Autant que je sache, il est parti.", "parti", 64, "Autant que je sache"},
          {"Pour autant que je sache, il est parti.", "sache", 102, "Pour autant"},
          {"Il lit autant que moi.", "lit", 261, "moi"},
          {"La valeur de APT::Default-Release est lue au démarrage.", "valeur", 92, "APT::Default-Release"},
          // A participle without an adjective reading after an opening adverb takes the implicit auxiliary.
          {"Bien dormi ?", "dormi", 64, "Bien"},
          {"Bien dormi cette nuit ?", "dormi", 292, "nuit"},
          // A colour noun after a colour.
          {"Il a peint les volets vert bouteille.", "vert", 17, "bouteille"},
          // «son» before a noun is its determiner, whatever that noun combines with.
          {"Son volume augmente.", "augmente", 295, "volume"},
          // The opening participle before its object, an adverb before it or not, is an elliptic compound tense.
          {"Reçu ton message.", "Reçu", 81, "message"},
          {"Bien reçu ton message.", "reçu", 64, "Bien"},
          // A letter addresses the people it names.
          {"Chers adhérents, l'assemblée aura lieu le 3 mai.", "aura", 39, "adhérents"},
          {"Chers locataires, les travaux commencent lundi.", "commencent", 39, "locataires"},
          {"Une perturbation traverse le pays d'ouest en est.", "traverse", 64, "d'ouest en est"},
          // «allons», «allez» as interjections open a verbless sentence.
          {"Allons, un peu de courage !", "courage", 75, "Allons"},
          {"Allez, un peu de courage !", "courage", 75, "Allez"},
          // «merci beaucoup», «merci bien» head a short clause after their comma, as «merci» alone does.
          {"Merci beaucoup, nous arrivons.", "Merci beaucoup", 180, "arrivons"},
          {"Merci bien, je viens.", "Merci bien", 180, "viens"},
      },
      "courantes", true);
}

}  // namespace
