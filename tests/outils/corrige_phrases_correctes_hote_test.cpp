// verbule corrige --json on the built dictionary: correct everyday sentences
// get no detection and no failure interval, in particular those where a
// word-sequence rule proposes another reading («a» → «à») that wins only
// when the parse of the typed reading fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

void AttendSansDetectionNiEchec(const std::vector<std::string>& phrases) {
  const auto r = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    ASSERT_TRUE(r[i].is_object()) << phrases[i];
    EXPECT_TRUE(r[i]["detections"].empty()) << phrases[i] << "\n" << r[i]["detections"].dump();
    EXPECT_TRUE(r[i]["intervalles_echec"].empty()) << phrases[i] << "\n" << r[i]["intervalles_echec"].dump();
  }
}

// No detection; a failure interval is not checked.
void AttendSansDetection(const std::vector<std::string>& phrases) {
  const auto r = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i)
    EXPECT_TRUE(r[i]["detections"].empty()) << phrases[i] << "\n" << r[i]["detections"].dump();
}

TEST(CorrigePhrasesCorrectes, SansDetectionNiEchec) {
  const std::vector<std::string> phrases = {
      // An infinitive instruction is a sentence, not a wrong imperative; a
      // presentative keeps its sentence.
      "Cliquer sur le bouton.",
      "Sélectionner les paquets à installer.",
      "Trier les paquets par taille.",
      "Voici la liste des paquets :",
      "Voilà le résultat.",
      // «avoir» with a bare noun of a set phrase.
      "Il a faim.",
      "La réunion a lieu demain.",
      "Elle a raison.",
      "Il a peur du noir.",
      "Nous avons besoin de temps.",
      // «faire» with «de» + infinitive after an adverb; «avoir l'air» with the
      // subject's attribute.
      "Tu as bien fait de venir.",
      "Tu ferais mieux de partir.",
      "Elle a l'air fatiguée.",
      "Elles ont l'air contentes.",
      // An interjection with its complement before a clause.
      "Bonjour à tous, je suis là.",
      "Merci pour tout, je suis content.",
      "Merci de votre aide.",
      "Bravo pour ton examen.",
      // A euphonic adjective after its noun keeps its form.
      "Il y a un monde fou au supermarché.",
      // A noun of both genders («le chèvre», the cheese) takes its epithet's gender.
      "Salade de chèvre chaud au miel et aux noix.",
      // An object pronoun that reads as a determiner keeps its verb.
      "Je la regarde.",
      "Je le travaille tous les jours.",
      "Je t'appelle demain.",
      // A noun built with «à» + infinitive after «a»: the verb of the set
      // phrase, not «à», even when the subject also reads as an adjective.
      "L'utilisateur a intérêt à changer de groupe.",
      "L'utilisateur a tendance à oublier son mot de passe.",
      // «le» before the infinitive «faire» after a verb is its object pronoun.
      "Tu peux le faire.",
      "Il va le faire.",
      "Je suis sûr que tu peux le faire.",
      "Il veut le faire vite.",
      // A file name, a pattern or a search term glued to its sign reads as
      // one technical word; «comme suit» is an adverb, not a verb to agree.
      "Le fichier file.old est maintenant identique à file.new.",
      "Les fichiers *.desktop sont analysés comme suit :",
      "Cependant, il peut toujours être utilisé avec ?widen.",
      "Voici un exemple de fichier NEWS.Debian réel :",
      "Ils sont présents dans un répertoire debian-installer/binary-architecture.",
      "Une extension .gz dénote un fichier compressé.",
      // «sinon» and «par conséquent» as linking adverbs, as «cependant» («par» is no «part»).
      "Sinon, il part.",
      "Cependant, il part.",
      "Par conséquent, les parents doivent surveiller leurs enfants.",
      "Il est par conséquent nécessaire de partir.",
      // The incise of saying, its subject after its verb; a clause after a
      // comma with its subject before it is no incise.
      "Il part, dit-il, demain.",
      "Il pleut, dit-on.",
      "Une fois qu'elle est terminée, le RAID revient dans son état normal.",
      // A noun with «de» + infinitive: the infinitive is no participle.
      "Il a la possibilité de l'installer.",
      "Il a envie de l'acheter.",
      "Nous avons l'intention de venir.",
      "Il n'a pas le temps de lire.",
      "C'est le moment de les utiliser.",
      "C'est mon tour de jouer.",
      "Son rêve de voyager est réalisé.",
      // The elision before a ligature, a vowel.
      "L'œuvre est belle.", "J'ai mangé l'œuf.",
      // A degree adverb before a comparative is no negation; a noun «IP».
      "Ce protocole est un peu plus connu pour la voix sur IP et la vidéo.",
      "Il court beaucoup trop vite.", "Elle vient presque toujours le lundi.",
      // The present typed for the participle only after an auxiliary.
      "Tu fais toujours la même erreur.", "Je te dis la vérité.",
      // The object of a verb of perception, then its infinitive: no participle.
      "Je vois les enfants jouer.",
      "Vous pouvez avoir des machines qui se verront assignées des adresses.",
      // Verbs with «de» + infinitive: the infinitive is no participle.
      "Il conseille d'effectuer des mesures.",
      "Il recommande de redémarrer la machine.",
      // «être» with «de» + infinitive as its attribute.
      "C'est à toi de jouer.",
      "C'est à vous de décider.",
      "Le but est de gagner.",
      // «ne» with «ni … ni»: the negation signal of «ni» marks no corrected
      // verb; an elliptic member's implicit verb is beside no sign.
      "Il n'achète ni thé ni café.",
      "Elle n'aime ni le thé ni le café.",
      "Je n'ai vu ni Pierre ni Marie.",
      // «jamais» with «ni … ni» in the object, anywhere under the verb.
      "Il ne mange jamais ni viande ni poisson.",
      "Elle n'avait jamais eu ni faim ni soif.",
      // A plural epithet after the last member qualifies the «ni … ni» group.
      "Il n'a ni le temps ni l'argent nécessaires.",
      "Elle n'avait jamais eu ni le temps ni l'argent nécessaires.",
      "Il n'a acheté ni veste ni pantalon noirs.",
      // A coordinated subject with a first or second person pronoun.
      "Toi et moi partons demain.",
      "Mes collègues et moi déjeunons ensemble.",
      "Toi et lui êtes en retard.",
      // Past participles that are also prepositions take their object.
      "Il a vu le film.",
      "J'ai passé la journée ici.",
      "Nous avons attendu le bus.",
      "Vu le temps, nous restons.",
      // A direct object, then «de» + infinitive.
      "Je vous prie de bien vouloir m'excuser.",
      "Il a empêché les enfants de jouer.",
      "Le bruit empêche de dormir.",
      // A quoted title keeps the capital of its first word.
      "Le chapitre « Sécurité » est long.",
      // «manuel» is a noun too: no first name «Manuel» after «de».
      "La page de manuel détaille les options.",
      // «elle», «elles», «eux» after a preposition are stressed pronouns; a place
      // noun takes a relative «où».
      "Je pars avec elle.",
      "Je pense à eux.",
      "La ville où il habite est belle.",
      // Locutions: «pas» of «pas à pas» is no negation.
      "Elle convient a priori à tous.",
      "La suite détaillera la configuration pas à pas.",
      "Une connexion point à point est établie.",
      // Coordinated clauses and verbs: the coordination starts the sentence.
      "Tu viens ou tu restes ?",
      "Il vient ou il reste.",
      // «ou» between clauses whose first verb needs no object, or has its own.
      "Je mange ou je dors.",
      "Je ne sais pas si je reste ou je pars.",
      // «ou» after «oui» offers the other answer.
      "Tu dis oui ou tu dis non ?",
      // «où» with its verb after a noun of time, or ending a question.
      "C'est le jour où Paul vient.",
      "Il a rangé le livre où ?",
      // «ces» before a plural noun or a word that can be one, also past an
      // adverb; «sont» after a participle before an adjective; the plural
      // noun «étés».
      "Ces chaussures sont trop petites.",
      "Ces livres sont pour toi.",
      "Je pense à ces sous.",
      "J'aime ces très belles fleurs.",
      "Ces très beaux jours sont passés.",
      "Les livres lus sont intéressants.",
      "Les étés sont chauds dans le sud.",
      "Ils ont été très gentils.",
      "Il mange et il boit.",
      "Il mange et boit.",
      "Elle lit et écrit.",
      "Pierre et Marie mangent.",
      // Coordinated verbs followed by their object, not by their subject.
      "Le disque est cher, n'a pas d'impact, mais ralentit les écritures.",
      // A collective noun and its «de» complement leave the verb's number open.
      "Un grand nombre de distributions sont basées sur Debian.",
      "La majorité des fichiers sont supprimés.",
      "Une dizaine de paquets sont installés.",
      // Verbs of liking, waiting, allowing or regret take a «que» clause: no
      // proper noun «Jaime» for «J’aime».
      "J’aime que tu sois là.",
      "J'attends que tu viennes.",
      "Je regrette que tu partes.",
      // «dont» completes the subject of its clause.
      "Les réponses dont la liste est longue sont résumées.",
      "Il y a deux champs, dont le premier est le nom.",
      // A house number before its street takes the masculine determiner.
      "Il habite au 12 rue de la Paix, Paris.",
      // «socket» is of both genders, once its relatives parse.
      "La raison pour laquelle nous utilisons un port plutôt qu'une socket nommée est simple.",
      "Il n'a pas accès au répertoire dans lequel la socket est créée.",
      // «partir» takes a bare infinitive as the other verbs of motion do; a
      // noun of feeling its «de» + infinitive in a verbless exclamation.
      "Il part manger.",
      "Mes parents sont partis se promener.",
      "Quelle surprise de te voir ici !",
      // An elided exclamative «qu'»: «est» stays the indicative.
      "Qu'il est gentil !",
      "Qu'elle est belle !",
      // An institution's name keeps its capital after the definite article.
      "Le président de la République s'est rendu au Japon.",
      "Il a quitté l'Église à vingt ans.",
      "Pendant la Renaissance, les arts ont fleuri.",
      "Il est élu à l'Académie française au troisième tour de scrutin.",
      "Elle est la première femme admise à l'École polytechnique.",
      "Nous livrons dans les pays de l'Union européenne.",
      // A family noun as a vocative.
      "Maman, je peux aller jouer dehors ?",
      "Papa, tu viens ?",
      "Bonjour mamie, je peux sortir ?",
      // Wishes that close a message.
      "Bonne réception et à bientôt.",
      "Bonne lecture !",
      "La bonne réception du colis est confirmée.",
      // A wish with its «à» + group, coordinated with a farewell.
      "Bonne soirée à toi et à bientôt !",
      "Bonne nuit à toi et à demain !",
      "Bonne année à tous !",
      // The familiar «t'inquiète» followed by another clause.
      "T'inquiète, ce n'est pas grave.",
      "T'inquiète, je m'en occupe.",
      // The familiar short «dispo» for «disponible».
      "Coucou, tu es dispo ce soir pour un ciné ?",
      "Les places sont dispos en ligne.",
  };
  AttendSansDetectionNiEchec(phrases);
}

// A dialogue em dash, at the head of a paragraph or of a later sentence,
// is the dash the default settings ask for: no list dash is proposed.
TEST(CorrigePhrasesCorrectes, TiretsDeDialogue) {
  AttendSansDetectionNiEchec({
      "Tu viens ? — Oui, répondit-elle.",
      "— Je ne sais pas, répondit-il.",
      // A reply that other sentences follow in its paragraph, or that asks
      // or exclaims, is no list item.
      "— Où vas-tu ? — Au marché.",
      "— Oui. — Non.",
      "— Viens ici !",
  });
}

// «par» gives the factor of a product or a division: a bare number after it
// is no «part».
TEST(CorrigePhrasesCorrectes, FacteurApresPar) {
  AttendSansDetectionNiEchec({
      "Les prix ont été multipliés par deux.",
      "Il faut multiplier ce chiffre par dix.",
      "Divisez le total par deux.",
      "Douze multiplié par trois font trente-six.",
      "Ils sont entrés deux par deux.",
      "Il a été battu par trois adversaires.",
  });
}

TEST(CorrigePhrasesCorrectes, LocutionsAjoutees) {
  AttendSansDetectionNiEchec({
      // «en force» is an adverb, not the clitic and «forcer»; «redonner
      // confiance» takes its noun bare.
      "Vous avez choisi de passer en force.",
      "Il est temps de redonner confiance à nos concitoyens.",
      // Verbal locutions whose noun is bare.
      "Le client reconnaît avoir lu les conditions avant de passer commande.",
      "Les sommes dues porteront intérêts au taux légal.",
      "Les nuages laisseront place à quelques étoiles.",
      "Les coureurs feront étape à Lyon.",
      "Une telle décision mérite réflexion.",
      // Prepositional locutions whose «de» introduces a noun group: the
      // locution's noun is no noun of the sentence («la faute de son frère»
      // still is one).
      "Il reste à cause de la pluie.",
      "Elle dort à cause du bruit.",
      "Il habite à côté de la maison.",
      "Il parle à propos de son frère.",
      "Il est à proximité de la gare.",
      "Le train part à destination de Paris.",
      "À l'instar de son frère, il travaille.",
      "Il travaille à l'instar de son père.",
      // «d'ici» before a time group; «ici» after «de» elsewhere.
      "Le colis devrait arriver d'ici deux jours.",
      "Il est loin d'ici.",
      "Elle travaille faute de temps.",
      "C'est la faute de son frère.",
      "Il lit au lieu de la télé.",
      "Nous nous sommes promenés le long de la rivière.",
      "Le long couloir est sombre.",
      // Adverbial locutions.
      "Il habite à côté.",
      "Toutes taxes comprises, le prix est de 20 euros.",
      "Le montant toutes taxes comprises s'élève à 120 euros.",
      "Il arrive à propos.",
      // A prepositional locution without «de».
      "Il marche à travers la forêt.",
      "Il part à travers champs.",
      // Conjunctive locutions completed by «que».
      "Il part à moins que tu viennes.",
      "Il reviendra à condition que tu viennes.",
      "Il avance à mesure que le temps passe.",
      "Il attend jusqu'à ce que tu viennes.",
      "Il travaille jusqu'à ce qu'il soit fatigué.",
      // «une fois que» with the indicative: no «ait» for «est».
      "Une fois qu'elle est terminée, le RAID revient dans son état normal.",
      "Une fois que les données auront été copiées, le disque pourra être intégré.",
      // Prepositional locutions completed by «de» and an infinitive.
      "Il part à moins de pleuvoir.",
      "Il part à condition de dormir.",
      "Il lit au lieu de dormir.",
      // Verbal locutions, whose noun or adverb is no object of the verb alone;
      // their verb's words still read apart («Ce livre vaut mieux que l'autre»).
      "Elle s'est rendu compte de son erreur.",
      "Ils ne se sont pas rendu compte du danger.",
      "Le disque fait partie d'un jeu.",
      "Il a mené à bien ce projet.",
      "Il vaut mieux partir tôt.",
      "Il vaut mieux que tu partes.",
      "Ce livre vaut mieux que l'autre.",
      "Tu as beau dire, il a raison.",
      "Si jamais tu viens, préviens-moi.",
      // «en même temps que» before a pronoun or a noun, and before a clause;
      // «en même temps» alone stays an adverbial phrase.
      "Elle travaille en même temps que lui.",
      "Elle arrive en même temps que son frère.",
      "Elle arrive en même temps que je pars.",
      "Il mange et boit en même temps.",
      // «en» + adjective + noun without a determiner, as set phrases.
      "Ils acceptent en dernier recours l'intégration.",
      "En dernier lieu, il faut fermer la porte.",
  });
}

// «rien» is a pronoun of its own category that takes a «de» + adjective
// complement, as «quelque chose», «quelqu'un» and «personne» do; «rien» and
// «personne» still complete «ne».
// «mais» and an adverb closing the sentence after the verb complete it.
TEST(CorrigePhrasesCorrectes, MaisEtAdverbeApresLeVerbe) {
  AttendSansDetectionNiEchec({
      "Il travaille mais lentement.",
      "Elle sourit mais jamais longtemps.",
      "Il est venu mais tard.",
  });
}

TEST(CorrigePhrasesCorrectes, PronomRien) {
  AttendSansDetectionNiEchec({
      "Je ne veux parler à personne d'autre que lui.",
      "Il ne voit personne d'autre que lui.",
      "Personne d'autre ne le sait.",
      "Je ne fais confiance à personne.",
      "Personne n'est venu.",
      "Je n'ai vu personne.",
      "Il n'a rien d'autre que ça.",
      "Il veut quelque chose d'autre que ça.",
      "J'ai vu quelqu'un d'autre que lui.",
      "Il n'a rien de neuf.",
      "Il ne fait rien.",
      "Je n'ai rien vu.",
      "Rien ne va.",
      "Il n'y a rien à faire.",
      "Ça ne sert à rien.",
      "Il se fâche pour rien.",
      "Il ne mange rien du tout.",
  });
}

// «de» + infinitive as the real subject that «il», «ça» or «cela» announce
// beside an «à» object («servir», «arriver», «plaire»); their personal uses
// keep their objects.
TEST(CorrigePhrasesCorrectes, SujetReelDeInfinitif) {
  AttendSansDetectionNiEchec({
      "Cela ne sert à rien de crier.",
      "Il ne sert à rien de se fâcher.",
      "Ça ne sert à rien de lui parler.",
      "À quoi ça sert de crier ?",
      "Il m'arrive de crier.",
      "Il t'arrive de mentir ?",
      "Ça ne me plaît pas de partir si tôt.",
      "Il sert le dîner.",
      "Le serveur nous sert du vin.",
      "Cela sert à couper le pain.",
      "Il sert de guide aux touristes.",
      "Il arrive à la gare.",
      "Ça arrive à tout le monde.",
      "Elle me plaît beaucoup.",
  });
}

// A participle agreeing with the subject after a motion verb is a detached
// attribute, with its own «de» complement too, or after the verb's «de»
// complement, where it is no epithet of that noun.
TEST(CorrigePhrasesCorrectes, ParticipeDetacheAvecComplement) {
  AttendSansDetectionNiEchec({
      "Elle revient épuisée du travail.",
      "Elle revient épuisée de Paris.",
      "Elles reviennent épuisées du travail.",
      "Ils rentrent fatigués de l'école.",
      "Elle rentre fatiguée de sa journée.",
      "Les enfants sont rentrés de l'école fatigués.",
      "Elle est revenue du travail épuisée.",
      "Ils sont rentrés de la plage épuisés.",
      "Elle est sortie de la maison fâchée.",
  });
}

// «seul» agreeing with the subject qualifies it past the object: no
// agreement with that object is asked.
TEST(CorrigePhrasesCorrectes, SeulApresLObjet) {
  AttendSansDetectionNiEchec({
      "Il a fait les courses seul.",
      "Elle a fait le ménage seule.",
      "Ils ont mangé seuls.",
      "Il a construit la maison seul.",
      "Elle a repeint la cuisine seule.",
      "Elles ont préparé le repas seules.",
      "Il a écrit la lettre seul.",
      // Also after an object of its gender and another number.
      "Elle a fait les courses seule.", "Elle a acheté les fleurs seule.",
      // And with a subject of both genders or of the first or second person.
      "Nous avons fini le travail seuls.", "Les enfants ont rangé la chambre seuls.", "J'ai fait les courses seule.",
      "Tu as fait le trajet seule ?",
      // A masculine singular one after a masculine plural object.
      "Il a terminé ses devoirs seul.", "Il a réparé les vélos seul.",
  });
}

// A noun group and its participle opening the sentence, then a comma, make a
// participle clause: the participle is not taken for a finite verb that would
// have to be corrected («finit») or agree («finissent»).
TEST(CorrigePhrasesCorrectes, ParticipeAbsoluEnTete) {
  AttendSansDetectionNiEchec({
      "Le repas fini, nous sommes sortis.",
      "Le repas fini, Paul est parti.",
      "Le match fini, les joueurs rentrent.",
      "Les devoirs finis, les enfants jouent.",
      "Les vacances finies, nous reprenons le travail.",
      "Le repas fini, on a joué aux cartes.",
      // With its own complement.
      "Le film fini à minuit, nous partons.", "Le repas fini vers midi, nous sommes sortis.",
      // A finite verb typed as such stays one.
      "Le repas finit, nous partons.",
      // Two participle clauses, the last participle also a singular verb.
      "Les travaux finis et le repas fait, ils partent.",
      "Les enfants couchés et le repas fait, ils se reposent.",
  });
}

// «d'entre» is one introducer («chacun d'entre eux»); «entre» alone stays the
// preposition or the verb.
TEST(CorrigePhrasesCorrectes, IntroducteurDEntre) {
  AttendSansDetectionNiEchec({
      "Chacun d'entre eux est venu.",
      "Aucun d'entre nous n'est venu.",
      "La plupart d'entre nous sont d'accord.",
      "Certains d'entre vous le savent.",
      "Lequel d'entre vous a gagné ?",
      "Il entre dans la maison.",
      "Entre nous, c'est fini.",
  });
}

// «aucun» with «de» + group is still the negative word that completes «ne»,
// as subject or object; alone or as a determiner it keeps doing so.
TEST(CorrigePhrasesCorrectes, AucunDeGroupe) {
  AttendSansDetectionNiEchec({
      "Aucun des enfants n'a un livre.",
      "Aucune des filles n'est venue.",
      "Aucune des filles ne viendra.",
      "Je n'ai lu aucun des livres.",
      "Il n'a vu aucune de ces villes.",
      "Aucun n'est venu.",
      "Aucun enfant n'a un livre.",
  });
}

// The impersonal «il est convenu», «il a été convenu» with its real subject:
// «être» is the auxiliary of «convenu», not a typo for «ait»; «avoir
// convenu» with its object.
TEST(CorrigePhrasesCorrectes, ConvenuAvecEtre) {
  AttendSansDetectionNiEchec({
      "Il est convenu de se retrouver à midi.",
      "Il a été convenu de partir.",
      "Il a été convenu que la réunion aurait lieu lundi.",
      "Il était convenu qu'il viendrait.",
      "Cette date leur a convenu.",
      "Ils ont convenu de se revoir.",
      "Nous avons convenu d'une date.",
      "Ils ont convenu que le rendez-vous aurait lieu lundi.",
      "Il convient que tu partes.",
  });
}

// «convenir de» + infinitive: the object after a personal subject, the real
// subject after an impersonal «il»; «prendre effet» takes its noun bare; «être
// tenu de» + infinitive; «rester» + infinitive; «il y a N millions d'années»;
// «ainsi qu'».
TEST(CorrigePhrasesCorrectes, RegimesEtLocutionsDuQuotidien) {
  AttendSansDetectionNiEchec({
      "Nous convenons de partir.",
      "Les parties conviennent de régler tout litige à l'amiable.",
      "Il convient de rappeler les faits.",
      "Il conviendrait de prévenir la mairie.",
      "Le présent contrat prend effet à la date de sa signature.",
      "La loi prend effet demain.",
      // The participle of «tenir», «dispenser» takes «de» + infinitive.
      "Le bailleur est tenu de remettre au locataire un logement décent.",
      "Les salariés sont tenus de respecter le règlement.",
      "Il est dispensé de venir.",
      // «rester» + bare infinitive.
      "Ceux qui le souhaitent peuvent rester dîner.",
      "Il est resté manger avec nous.",
      "Il reste beaucoup à faire.",
      // «il y a» + a quantity noun whose «de» complement is the duration.
      "Les dinosaures ont disparu il y a environ 66 millions d'années.",
      "La Terre s'est formée il y a 4,5 milliards d'années.",
      "Deux millions de personnes ont voté.",
      // The elided «ainsi qu'» joins groups as «ainsi que» does.
      "Vous trouverez ci-joint mon curriculum vitae ainsi qu'une lettre de recommandation.",
      "Les élèves ainsi qu'un professeur sont partis.",
      "C'est ainsi qu'il a gagné.",
  });
}

// «autant» is a comparative adverb: «autant que» takes its point of
// reference as «plus que» does.
TEST(CorrigePhrasesCorrectes, ComparatifAutant) {
  AttendSansDetectionNiEchec({
      "Il travaille autant que lui.",
      "Elle mange autant que moi.",
      "Elle en sait autant que toi.",
      "Il gagne autant que son frère.",
      "Il travaille autant qu'il peut.",
      "Il y a autant de filles que de garçons.",
      "Je t'aime d'autant plus.",
      "Pour autant, il reste.",
      "Il mange autant.",
  });
}

// Everyday sentences that used to end in the fallback tree: set phrases of
// politeness, compound infinitives after «de», dates with a day of the week
// or the first of the month, elliptic concessive clauses.
TEST(CorrigePhrasesCorrectes, PhrasesCourantesAnalysees) {
  AttendSansDetectionNiEchec({
      "Fermez la porte, s'il vous plaît.",
      "S'il vous plaît, aidez-moi.",
      "Viens ici, s’il te plaît.",
      "Je vous remercie d'être venus.",
      "Il l'accuse d'avoir menti.",
      "Il regrette d'être parti.",
      "Il viendra le 1er octobre.",
      "Il viendra le premier mai.",
      "La réunion est prévue pour le lundi 12 mars.",
      "Je pars le vendredi 14 juillet.",
      "Bien que très satisfaits du succès du livre, nous avons longtemps espéré son retour.",
      "Bien que fatigué, il travaille.",
      "Elle a les cheveux longs et blonds.",
      "Il a des amis fidèles.",
      "Elle a des yeux bleus.",
      "Je voudrais un café et deux croissants.",
      "Elle est contente de partir.",
      "Je suis heureux de vous voir.",
      "Il est fier de son fils.",
      "Je suis sûr de gagner.",
      "Il rêve de partir.",
      "On parle de déménager.",
      "Il a juré de revenir.",
  });
}

// A «car» clause after a comma hangs on the clause before it; «manquer de»
// + infinitive, «de par», «réaliser que», the plural «patches», «en tant qu'»,
// «plusieurs fois» as a time complement.
TEST(CorrigePhrasesCorrectes, CarRegimesEtMotsAjoutes) {
  AttendSansDetectionNiEchec({
      "Il part, car il pleut.",
      "Il est content, car il a gagné.",
      "Car il pleut.",
      "Il ne manquera pas de venir.",
      "Il manque de tomber.",
      "Il manque du pain.",
      "Les outils sont incompatibles de par leurs hypothèses.",
      "Il faut réaliser que tout va bien.",
      "Les patches sont là.",
      "En tant qu'ami, il part.",
      "Il le fait plusieurs fois.",
      "Il y va plusieurs fois.",
  });
}

// The abbreviations of messages are words, in capitals too: «RDV» no unknown
// name that makes «à» the verb.
TEST(CorrigePhrasesCorrectes, AbreviationsDesMessages) {
  AttendSansDetectionNiEchec({
      "RDV devant la gare, comme prévu.",
      "On a rdv chez le dentiste demain.",
      "Merci de me confirmer votre présence svp.",
      "Peux-tu m'envoyer le dossier avant vendredi, stp ?",
      "SVP, rappelle-moi.",
      // After the clause with no comma, as an exclamation.
      "Appelle-moi stp.",
      "Pense à prendre des croissants pour l'équipe stp.",
      "Mes rdv de la semaine sont annulés.",
      // A post-scriptum or a nota bene before its colon: one sentence, the
      // abbreviation's periods kept whole.
      "N.B. : la réunion est annulée.",
      "P.-S. : n'oublie pas le pain.",
      "PS : n'oublie pas le pain.",
  });
}

// An amount in figures and its unit sign takes the distributive «chacun» as
// «12 euros» does: the pronoun before the verb stays its indirect object, and
// the participle agrees with nothing.
TEST(CorrigePhrasesCorrectes, MontantSuiviDeChacun) {
  AttendSansDetectionNiEchec({
      "Le déjeuner nous a coûté 12,50 € chacun.",
      "Le repas nous a coûté 12 euros chacun.",
      "Les places coûtent 10 € chacune.",
  });
}

// Everyday sentences of several constructions (time groups, compound tenses,
// subordinate clauses, questions, clitics): no detection. Some still end in
// a failure interval; that part is not checked here.
TEST(CorrigePhrasesCorrectes, PhrasesCourantesSansDetection) {
  const std::vector<std::string> phrases = {
      "Hier soir, nous sommes allés au cinéma avec des amis.",
      "Les enfants jouent dans le jardin depuis ce matin.",
      "Je voudrais réserver une table pour quatre personnes.",
      "Le train de Paris arrivera avec une heure de retard.",
      "Elle a acheté une nouvelle voiture la semaine dernière.",
      "Si tu as le temps, passe me voir demain.",
      "Nous avons visité le musée du Louvre pendant les vacances.",
      "Le gouvernement a annoncé de nouvelles mesures économiques.",
      "Mon frère travaille dans une entreprise informatique.",
      // A relative after a preposition on a person noun; a person noun
      // opening the sentence before its verb, taken up by a pronoun or not.
      "C'est un ami sur qui je peux compter.",
      "La femme à qui j'ai parlé est partie.",
      "Mon frère, il est parti.",
      "Mes amis, ils sont partis.",
      "Mon ami, tu es parti trop tôt.",
      // A degree or manner adverb before an epithet after its noun.
      "C'est un livre vraiment intéressant.",
      "Il a des fichiers directement utilisables.",
      "Il faut que tu finisses tes devoirs avant le dîner.",
      "Les prix de l'essence ont beaucoup augmenté cette année.",
      "Quand il pleut, je reste à la maison.",
      "La réunion commencera à neuf heures précises.",
      "Pouvez-vous m'indiquer le chemin de la gare ?",
      "Ce livre est plus intéressant que le précédent.",
      "Les élèves ont réussi leur examen grâce à leurs efforts.",
      "J'ai oublié mes clés dans la voiture.",
      "Le médecin lui a conseillé de se reposer.",
      "Ils ont décidé de partir en vacances au mois d'août.",
      "Nous espérons que vous viendrez à notre mariage.",
      "Demain matin, je pars très tôt.",
      "Ma sœur habite à Lyon depuis trois ans.",
      "Le magasin ferme à dix-neuf heures le samedi.",
      "Je n'ai pas encore lu ce roman.",
      "Est-ce que tu viens avec nous ce soir ?",
      "Il fait beau aujourd'hui, allons nous promener.",
      "Les feuilles tombent en automne.",
      "Mon père prépare le repas pendant que ma mère lit le journal.",
      "Nous avons attendu le bus pendant vingt minutes.",
      "Elle parle couramment trois langues.",
      "Le chien du voisin aboie toute la nuit.",
      "Je te remercie pour ton aide précieuse.",
      "Les étudiants doivent rendre leur mémoire avant la fin du mois.",
      "On se retrouve devant la gare à midi.",
      "Il a plu toute la journée.",
      "Cette maison appartient à mes grands-parents.",
      "Le directeur a reçu les candidats un par un.",
      "J'aimerais savoir pourquoi tu es parti si vite.",
      "La boulangerie est fermée le lundi.",
      "Ils se sont rencontrés à l'université.",
      "Le film que nous avons vu hier était très drôle.",
      "Je cherche un appartement près du centre-ville.",
      "Les résultats seront publiés la semaine prochaine.",
      "Il est tombé de vélo en rentrant de l'école.",
      "Nous partirons dès que la pluie aura cessé.",
      "Elle m'a prêté son parapluie.",
      "Le concert a été annulé à cause de la tempête.",
      "Mes voisins sont très gentils.",
      "Tu devrais appeler ta grand-mère plus souvent.",
      "La voiture est tombée en panne sur l'autoroute.",
      // «la» after «être» as an article, of a superlative too.
      "Elle est la meilleure.",
      "C'est la fin.",
      "C'est la plus importante à tout point de vue.",
      "Elle est la seule à venir.",
  };
  AttendSansDetection(phrases);
}

// Everyday turns that used to end in the fallback tree or get an alarm:
// «non plus» after a pronoun with «ne … pas», a place named by its number
// after the verb, adjectives of an understood subject, a participle of dress
// agreeing with the subject past a complement, a proper name after «carte».
TEST(CorrigePhrasesCorrectes, TournuresQuotidiennes) {
  AttendSansDetectionNiEchec({
      "Moi non plus.",
      "Lui non plus ne sait pas.",
      "Eux non plus ne savent pas.",
      "Le train partira voie 4.",
      "Le vol part porte 23.",
      "Elle loge chambre 12.",
      "Partez tranquilles.",
      "Venez nombreux.",
      "Les enfants sont rentrés de l'école déguisés.",
      "Ils sont arrivés à la fête déguisés.",
      "J'ai oublié ma carte Vitale.",
  });
}

// A participle detached from its verb: past a noun complement of the same
// gender, by the subject's number (the noun's epithet would be wrong in
// number); one of dress with its own complement after an imperative or
// «venir».
// «, etc.» closing a coordination in «et», «etc.» after a question or an
// exclamation, and «vos nom et adresse» whose determiner stands for both
// nouns.
TEST(CorrigePhrasesCorrectes, EtcApresUneCoordination) {
  AttendSansDetectionNiEchec({
      "J'ai acheté des pommes et des poires, etc.",
      "Il sert à échanger des fichiers (films et logiciels, etc.).",
      "Est-ce que tu viens ? etc.",
      "Qui ? Quand ? Comment ? etc.",
      "Il pleut ! etc.",
      "Indiquez vos nom et adresse.",
  });
}

TEST(CorrigePhrasesCorrectes, ParticipesDetaches) {
  AttendSansDetectionNiEchec({
      "Elles sont rentrées de la fête déguisées.",
      "Elles sont arrivées à la fête déguisées.",
      "Ils sont rentrés du travail épuisés.",
      "Venez habillés en rouge.",
      "Venez déguisés en pirates.",
      "Viens habillé en noir.",
      "Il est venu habillé en noir.",
      // A participle that is also a present or past simple of the first or
      // second person, after a noun of the third.
      "Une fois les papiers réunis, envoyez le dossier.",
      "Une fois les enfants endormis, nous avons dîné.",
      "Le livre, lui-même compris dans la collection, est rare.",
      "Une partition est un volume, lui-même compris dans un groupe.",
  });
}

// «dommage» with its «que» clause, after «quel» or opening the sentence bare:
// «tu» is the subject of the clause, not the participle of «taire».
TEST(CorrigePhrasesCorrectes, DommageQue) {
  AttendSansDetectionNiEchec({
      "Quel dommage que tu ne puisses pas venir.",
      "Quel dommage que tu partes.",
      "Quel dommage qu'elle parte.",
      "Quel dommage que nous ne puissions pas venir.",
      "Dommage que tu ne puisses pas venir.",
      "Dommage que vous soyez partis.",
      "Le dommage que tu as causé est grave.",
  });
}

TEST(CorrigePhrasesCorrectes, MesuresPrepositionsEtNomsHistoriques) {
  AttendSansDetectionNiEchec({
      // «jusque» before another preposition; «près de» before a number.
      "Le ciel restera nuageux jusqu'en fin de soirée.",
      "Il ira jusque chez toi.",
      "Il passe par chez nous.",
      "La forêt s'étend sur près de mille hectares.",
      "Il vit à près de cent kilomètres.",
      // The measure of a verb of price or duration is no object; «ont», not «été», numbers a coordination.
      "Les quelques euros qu'il m'a coûté ne comptent pas.",
      "Les deux heures que j'ai attendu m'ont paru longues.",
      "Les sommes que ce projet a coûté sont énormes.",
      "Le directeur ainsi que ses adjoints ont été reçus.",
      // The wish «vive» opening a sentence may stay invariable.
      "Vive les vacances !",
      "Vivent les mariés !",
      // «n'importe qui», one indefinite pronoun.
      "N'importe qui peut le faire.",
      "Il parle à n'importe qui.",
      // The weather an impersonal «il a fait» names is no object.
      "La chaleur qu'il a fait était terrible.",
      "Les tempêtes qu'il a fait cet hiver ont tout détruit.",
      // «cours», plural of «cour», is no feminine of a singular «cours».
      "J'ai raté le premier cours de la matinée.",
      // Names written with their capitals; the note «la» is rare.
      "Le vent soufflera sur les côtes de la Manche.",
      "Il habite à côté de la Bastille.",
      "La Première Guerre mondiale a duré plus de quatre ans.",
      "Au Moyen Âge, les paysans travaillaient dur.",
      "La consultation est remboursée par la Sécurité sociale.",
      "Jeanne d'Arc a été brûlée vive à Rouen.",
  });
}

// A colon inside a quoted title announces within the title: the participle
// before it in parentheses is no imperative that the colon would follow.
TEST(CorrigePhrasesCorrectes, DeuxPointsDansUnTitreCite) {
  AttendSansDetectionNiEchec({
      "Le démon (décrit au chapitre « Sauvegarde : les outils ») tourne.",
      "Le démon (décrit dans le chapitre « Planification : les tâches ») tourne.",
      "Lisez le chapitre « Planification : les tâches ».",
      "Écris ta phrase : « Bonjour ».",
  });
}

// «promis», «juré», «compris» or «entendu» alone between a comma and the end
// of the sentence is the speaker's «c'est promis», «c'est compris ?»: it
// agrees with no noun before it nor with the subject.
TEST(CorrigePhrasesCorrectes, FormuleFinaleInvariable) {
  AttendSansDetectionNiEchec({
      "Je te rends la voiture, promis.",
      "Ma sœur rendra la voiture, promis.",
      "Elles arrivent demain, promis.",
      "Je t'envoie la lettre, promis !",
      "Elle t'apporte la facture, compris ?",
      "Vous fermez la porte, entendu ?",
      "Je finis mes devoirs, juré !",
  });
}

// «ou» before a clause with its subject first is the conjunction, not a
// question in «où».
TEST(CorrigePhrasesCorrectes, OuAvantPropositionSansInversion) {
  AttendSansDetectionNiEchec({
      "Il est tard, ou tu restes encore ?",
      "Le bogue est-il grave, ou cela peut-il attendre encore quelques jours ?",
  });
}

// An imperative of «aller» that urges the imperative right after it, with
// no comma between, is neither that verb's subject nor its infinitive.
TEST(CorrigePhrasesCorrectes, ImperatifDAllerDevantUnImperatif) {
  AttendSansDetectionNiEchec({
      "Bon, allez viens !",
      "Allez viens ici !",
      "Allons viens !",
      "Allez dépêche-toi !",
      "Bon, allez venez !",
  });
}

// «tout le temps» is a duration that completes a verb without object, as
// «toute la journée» is.
TEST(CorrigePhrasesCorrectes, ToutLeTempsApresUnVerbeSansObjet) {
  AttendSansDetectionNiEchec({
      "Les élèves rient tout le temps.",
      "Il dort tout le temps.",
      "Il ment tout le temps.",
      "J'ai tout le temps de finir.",
  });
}

// A day or a moment with the «de» complement of its event, opening the
// sentence before a comma, dates the clause: the verb agrees with the subject
// after the comma, not with a coordination of the two groups.
TEST(CorrigePhrasesCorrectes, MomentDUnEvenementEnTete) {
  AttendSansDetectionNiEchec({
      "Le jour de la rentrée, les élèves sont nerveux.",
      "Le jour de la fête, les enfants sont contents.",
      "Le soir du concert, les musiciens sont fatigués.",
      "La veille du départ, les valises sont prêtes.",
      "Le lendemain de la fête, les voisins sont fatigués.",
      "Le jour de l'examen, Paul est calme.",
      "Le jour de la rentrée, le plus beau de l'année, est arrivé.",
  });
}

// So does it after its verb: a reflexive's participle agrees with «se» (the
// group is no direct object), and «l'An» of the first of January keeps its
// capital.
TEST(CorrigePhrasesCorrectes, MomentDUnEvenementApresLeVerbe) {
  AttendSansDetectionNiEchec({
      "Ils se sont rencontrés le jour de Noël.",
      "Elles se sont mariées le jour de la rentrée.",
      "Nous nous sommes vus le jour de l'An.",
      "On se voit le jour de la rentrée.",
      "Rendez-vous le jour de l'An.",
      "Le premier de l'An, on se voit.",
      "L'acquéreur prendra possession des lieux le jour de la signature.",
  });
  VerifieTrouvees({
      {"Ils se sont rencontré le jour de Noël.",
       {"12-21 rencontré AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur → rencontrés"}},
      {"Elle s'est blessé le jour de la rentrée.",
       {"11-17 blessé AccordPartPasseAvecEtrePronEtCODAGauche_FemSing → blessée"}},
  });
}

// A bare dish opening a menu line takes after «et» the group of its «son»,
// «sa», «ses» («Saumon et ses petits légumes»): the line parses, and the
// agreement in that group is still checked.
TEST(CorrigePhrasesCorrectes, PlatEtSonAccompagnement) {
  AttendSansDetectionNiEchec({
      "Saumon et ses petits légumes",
      "Magret de canard et sa sauce au miel",
      "Tarte aux pommes et sa boule de glace",
      "Côte de bœuf et son gratin dauphinois.",
      "Paul et ses amis sont venus.",
  });
  VerifieTrouvees({
      {"Saumon et ses petit légumes.", {"14-19 petit AccordAdjEtNom_Pluriel → petits"}},
      {"Côte de bœuf et son gratin dauphinoise.", {"27-38 dauphinoise AccordAdjEtNom_Masculin → dauphinois"}},
  });
}

// A noun group, a comma and «mais» before the next clause: the attribute of
// that clause keeps its subject's gender.
TEST(CorrigePhrasesCorrectes, GroupeNominalPuisMais) {
  AttendSansDetectionNiEchec({
      "Des résultats satisfaisants, mais la participation orale reste insuffisante.",
      "Un travail sérieux, mais la présentation reste confuse.",
      "Un bon début, mais la suite reste incertaine.",
  });
}

// «à tour de rôle» between the verb and its object.
TEST(CorrigePhrasesCorrectes, LocutionEntreVerbeEtObjet) {
  AttendSansDetectionNiEchec({
      "Chaque joueur mise à tour de rôle une somme.",
      "Chaque candidat présente à tour de rôle son projet.",
  });
}

// A title addressed after «Monsieur le», «Madame la» is the noun, not a plural
// verb of its homograph («président» of «présider»), and keeps its capital.
TEST(CorrigePhrasesCorrectes, TitreApresMonsieurLe) {
  AttendSansDetectionNiEchec({
      "Merci, Monsieur le Président.",
      "Monsieur le Président, je vous remercie.",
      "Monsieur le Président, mes chers collègues, ce texte engage l'avenir de nos territoires.",
      "Madame la Ministre, vos chiffres ne reflètent pas la réalité du terrain.",
      "Monsieur le Ministre, je vous remercie.",
  });
}

// «soi» joined to «même» by its hyphen is never «soit»; with no subject to
// take it up, «soi-même» may still end in the fallback tree.
TEST(CorrigePhrasesCorrectes, SoiMemeSansSoit) {
  const std::vector<std::string> phrases = {
      "Vivre, c'est se connaître soi-même.",
      "Se connaître soi-même est difficile.",
      "Il faut se connaître soi-même.",
  };
  AttendSansDetection(phrases);
}

// «tout au long de» is one preposition: neither «tout» the object of a verb
// before it nor «long» a noun, so the participle before it stays one and the
// infinitive typed for it is still told.
TEST(CorrigePhrasesCorrectes, ToutAuLongDe) {
  VerifieTrouvees({
      {"Le prix restera élevé tout au long de la journée.", {}},
      {"Le taux d'humidité restera élevé tout au long de la journée.", {}},
      {"Il a garder le silence tout au long de l'audience.", {"5-11 garder Conjug_PP_PasInfEr → gardé"}},
  });
}

// A participle after a verb with an object pronoun before it is that object's
// attribute when the subject, an epicene noun, has a masculine determiner: the
// determiner's gender is the subject's, so the detached epithet on the subject
// does not agree and gives way. A disagreement with the subject is still told.
TEST(CorrigePhrasesCorrectes, AttributDeLObjetApresSujetEpicene) {
  VerifieTrouvees({
      {"Le médecin m'a tenue informée.", {}},
      {"Le médecin m'a tenue informée tout au long du traitement.", {}},
      {"Le médecin la trouve épuisée.", {}},
      {"Le médecin l'a trouvée fatiguée.", {}},
      {"Le médecin m'a tenus informé.", {"15-20 tenus AccordPartPasseSansCOD_Invariable → tenu"}},
      {"Le médecin est rentré fatiguée.", {"22-30 fatiguée AccordAttributAvecAgent_Masculin → fatigué"}},
  });
}

// «moule à manqué» is the name of a cake tin: its «manqué» is no participle
// for an infinitive after «à»; the verb's own participle is still checked.
TEST(CorrigePhrasesCorrectes, MouleAManque) {
  VerifieTrouvees({
      {"Si vous n'avez pas de moule à manqué, un moule à tarte fera l'affaire.", {}},
      {"Les moules à manqué sont en promotion.", {}},
      {"Il a manquer le train.", {"5-12 manquer Conjug_PP_PasInfEr → manqué"}},
  });
}

}  // namespace
