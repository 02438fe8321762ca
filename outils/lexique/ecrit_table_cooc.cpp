// The co-occurrence table made from the verbs' construction codes.
//
// What the lexicon says of a verb is whether it is used intransitively (i),
// with a direct object (t), with an indirect object (n, x), pronominally (p,
// q, r), impersonally (m). It does not say which verbs take an infinitive, a
// «de» or «à» + infinitive, or are impersonal with a real subject: short
// lists below say it for the common ones, and the verbs that take a «que»
// clause are those the chosen words give trait 2587. Each verb gets the
// conditions that follow, each with the subject:
//   - the subject alone, at full weight when the verb is intransitive (or not
//     described), at 75 % otherwise (a transitive verb used absolutely, a
//     copula without its attribute);
//   - a direct object (kind 1): a noun group or pronoun (t), a bare noun
//     for the verbs of set phrases listed below, an interjection for a few
//     verbs of saying («dire bonjour»), «de» +
//     infinitive, a «que» clause, an indirect question for the verbs
//     listed below; at 85 % for a verb that the lexicon marks with a «de»
//     object or that takes a real subject, whose «de» group or noun group
//     after the verb is that one rather than an object;
//   - a bare infinitive (kind 7), for the modal and semi-auxiliary verbs
//     (at 85 % for the verbs of motion, «aller», «venir», «passer»…, whose «y» it would take),
//     and at 75 % beside a direct object for the causative and perception
//     verbs («il le fait venir», «je les vois partir»: below the readings
//     where the object and the infinitive are not the verb's own);
//   - an indirect object: «à» + noun group or «lui» (kind 3) for the verbs
//     marked n, a few verbs of giving and telling and the verbs whose
//     government frame is «à», «à» + infinitive, only a clitic pronoun for
//     «aller» («ça me va»); «de» + noun group or «en»
//     (kind 4) for those marked x and those whose frame is «de»; the «à»
//     object alone at 85 % for the verbs listed below whose reflexive is
//     their direct object («elles se sont regardées») and for «aller»,
//     whose reflexive is that of «s'en aller»;
//   - a direct object with a «que» clause under the «de» kind for the verbs
//     of telling listed below («nous vous informons que…»);
//   - a direct and an indirect object together (kinds 1 and 3), and for
//     «avoir» a bare object with «de» + infinitive («avoir besoin de partir»);
//   - an attribute (an adjective, a noun group, a bare noun), for the few
//     copulas listed below, and «de» + infinitive and a bare infinitive for
//     «être» («le mieux est de partir», «mon rêve, c'est voyager»);
//   - a direct object with its attribute (kind 9, an adjective), for the
//     verbs listed below («je la trouve belle»), and a bare noun for the
//     verbs of naming («on l'a élu président»);
//   - a «par» complement, infinitive or noun group, for the verbs listed
//     below («il commence par lire»);
//   - a measure complement (kind 14), a noun group, for the verbs of a way of
//     going listed below («nous avons marché trois kilomètres»);
//   - a reflexive pronoun (p, q, r, x), and with it a «de» group or «de» +
//     infinitive for the pronominal verbs listed below («s'agir de»), and a
//     direct object for the transitive ones («il se lave les mains»);
//   - a real subject (kind 8) after the subject «il» (m, and the list
//     below): a noun group, an infinitive («falloir»), «de» + infinitive, a
//     «que» clause; with an «à» object beside it for those that take one
//     («il lui faut partir», «il lui suffit de lire»); for the verbs of
//     feeling, «de» + infinitive or a «que» clause beside their direct
//     object only («ça me désole de partir», «ça m'étonnerait qu'il
//     vienne»), whose participle takes that «de» + infinitive
//     beside its passive subject («je suis désolé de partir», below the real
//     subject in the active);
//   - for «avoir», the presentative «il y a»: the subject «il», the pronoun
//     «y» without logical function (kind 11) and a noun group as real
//     subject.
// The kinds a condition lists take the verb's own code lists, so the codes
// are read once, from the verb's relation list. Verbs of the same
// constructions share their entry and their relation list.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "cooc/table_cooc.h"
#include "outils/lexique/sorties.h"

namespace lexique {

namespace {

// What the lexicon does not tell.
const std::set<std::string> kVerbesAttributifs = {"être",     "devenir", "redevenir", "sembler",
                                                  "paraître", "rester",  "demeurer"};
// Intransitive verbs that also take an attribute of their subject («il est
// tombé malade», «elle est tombée amoureuse»): full weight without it too.
const std::set<std::string> kVerbesAttributifsIntransitifs = {"tomber"};
// Copulas as often used without their attribute («il reste à la maison», «le
// doute demeure»): without it, the weight of an object competing with another.
const std::set<std::string> kCopulesSansAttribut = {"rester", "demeurer"};
// Verbs followed by a bare infinitive.
const std::set<std::string> kVerbesInfinitif = {
    "pouvoir",   "devoir",    "vouloir",   "savoir",   "aller",    "venir",    "faire",     "laisser",
    "sembler",   "paraître",  "oser",      "préférer", "aimer",    "adorer",   "détester",  "espérer",
    "souhaiter", "désirer",   "compter",   "voir",     "entendre", "sentir",   "regarder",  "écouter",
    "envoyer",   "daigner",   "prétendre", "passer",   "repasser", "monter",   "descendre", "sortir",
    "rentrer",   "retourner", "revenir",   "courir",   "partir",   "repartir", "avoir beau", "rester",
    "faillir",   "croire",    "déclarer",  "affirmer", "certifier", "reconnaître", "avouer", "assurer",
    "penser",    "estimer",   "nier",      "jurer",    "admettre",  "dire",      "attester", "signaler",
    "indiquer",  "mentionner", "confirmer", "constater"};
// Modal verbs whose infinitive's object «rien» stands before their participle
// («je n'ai rien pu faire», «il n'a rien voulu dire»): that pronoun goes with
// the modal, beside its infinitive, at three quarters: above the recovery
// floor, as «rien» between the modal and its infinitive («je ne peux rien
// faire»).
const std::set<std::string> kVerbesModauxObjetAvance = {"pouvoir", "vouloir", "savoir", "devoir", "oser"};
// Causative and perception verbs, whose infinitive may follow their direct
// object, the infinitive's own subject («il le fait venir», «je les entends
// chanter», «laisse-moi partir»).
const std::set<std::string> kVerbesObjetPuisInfinitif = {"faire",  "laisser",  "voir",    "entendre",
                                                         "sentir", "regarder", "écouter", "envoyer"};
// The causative «faire», whose dative pronoun goes with its infinitive, and
// with the object they take together («je lui fais parvenir le contrat»,
// «il leur fait lire ce livre»).
const std::set<std::string> kVerbesDatifPuisInfinitif = {"faire"};
// Verbs of motion, whose «y» and «en» are place complements rather than
// their verbal complement, and whose infinitive says what one goes to do
// («passe me voir»): that condition weighs 85 %.
const std::set<std::string> kVerbesDeMouvement = {"aller",     "venir",  "passer",  "repasser",  "monter",
                                                  "descendre", "sortir", "rentrer", "retourner", "revenir",
                                                  "courir",    "partir", "repartir"};
// Verbs of giving and telling whose «à» object the lexicon does not mark
// («il me prête son parapluie», «raconter une histoire à ses enfants», «je
// te le recommande», «je t'interdis de sortir», «je te reproche de mentir»,
// «veuillez nous retourner le produit»).
const std::set<std::string> kVerbesObjetIndirectA = {"prêter",    "emprunter",   "raconter",     "proposer",
                                                     "enseigner", "recommander", "déconseiller", "interdire",
                                                     "reprocher", "retourner",   "renvoyer"};
// Verbs whose «à» object is a determined group or a pronoun, never a bare
// noun («ça arrive à tout le monde», «il m'arrive de douter», but «il est
// arrivé à temps»).
const std::set<std::string> kVerbesObjetIndirectAGroupe = {"arriver"};
// Verbs whose «à» object is only a clitic pronoun («ça me va», «cette robe
// lui va bien», but «je vais à Paris» is a place; «il me semble que…», «ça
// me paraît juste», but «il semble à l'aise»; «cette idée m'est venue», but
// «il vient à Paris»).
const std::set<std::string> kVerbesObjetIndirectPronom = {"aller", "sembler", "paraître", "venir", "revenir"};
// Of those, the verbs whose dative pronoun stands only beside their attribute,
// their infinitive or their real subject («ça me semble bien» has no adverb
// after «me semble»; «il me semble entendre du bruit»).
const std::set<std::string> kVerbesDatifAvecAttribut = {"sembler", "paraître"};
// Verbs followed by «de» + infinitive.
const std::set<std::string> kVerbesDeInfinitif = {
    "permettre", "essayer",   "éviter",     "décider",     "oublier",   "refuser",  "tenter",   "choisir",  "continuer",
    "arrêter",   "cesser",    "accepter",   "finir",       "terminer",  "proposer", "demander", "dire",     "promettre",
    "craindre",  "regretter", "mériter",    "envisager",   "empêcher",  "risquer",  "venir",    "menacer",  "suffire",
    "convenir",  "importer",  "conseiller", "recommander", "interdire", "suggérer", "ordonner", "indiquer", "tâcher",
    "prier",     "parler",    "rêver",      "attendre",    "jurer",     "négliger", "omettre",  "projeter", "feindre",
    "affirmer",  "déclarer",  "nier",       "prévoir",     "avouer",    "défendre", "exiger",   "redouter", "achever",
    "juger",     "impliquer", "nécessiter", "manquer",  "imposer",  "rappeler", "savoir gré", "déconseiller",
    "reprocher", "souhaiter"};
// Verbs whose «de» + infinitive object follows their attribute («je trouve
// utile de lire», «ils estiment nécessaire de partir»), like «juger» above.
const std::set<std::string> kVerbesAttributPuisDeInfinitif = {"trouver", "estimer", "considérer", "croire"};
// Verbs the lexicon marks with an indirect object that is no «de» group of
// theirs («voir le film», «partager le repas»): their
// noun group after the verb is their direct object, at full weight. Not
// «poser»: its object below the reflexive keeps «la question se pose».
const std::set<std::string> kVerbesSansObjetDe = {"voir", "partager", "développer"};
// Impersonal verbs whose «de» + infinitive is an object, never the real
// subject («il ne manquera pas de pleuvoir»: «il» may be impersonal, the
// infinitive is still the object).
const std::set<std::string> kImpersonnelsDeInfinitifObjet = {"manquer"};
// Impersonal verbs whose «de» + infinitive or «que» clause is the real
// subject after «il» and the object after a personal subject («il convient
// de partir», «nous convenons de partir», «ils conviendront que…»).
const std::set<std::string> kImpersonnelsObjetOuSujet = {"convenir"};
// Verbs whose direct object is followed by «de» + infinitive («je vous prie
// de venir», «il empêche Marie de partir»): a complement of its own kind.
const std::set<std::string> kVerbesObjetPuisDeInfinitif = {
    "prier",     "supplier", "empêcher", "convaincre", "persuader",  "dissuader", "charger", "accuser",  "féliciter",
    "remercier", "excuser",  "avertir",  "prévenir",   "soupçonner", "menacer",   "blâmer",  "pardonner"};
// Verbs whose direct object, the one told, is followed by a «que» clause
// that stands for their «de» complement («nous vous informons que…», «je te
// préviens que…», «il m'a convaincu que…»): the clause goes under the «de»
// kind, beside the object only.
const std::set<std::string> kVerbesObjetPuisQue = {"informer",  "prévenir",   "avertir", "aviser",
                                                   "persuader", "convaincre", "assurer"};
// Verbs whose bare object may be followed by «de» + infinitive, the
// infinitive being the verb's complement beside that object and only there
// («avoir besoin de partir», «avoir envie de lire», «avoir peur de tomber»,
// «prendre soin de vérifier», «prendre garde de tomber», «faire semblant de
// dormir»); for «prendre» and «faire» only a bare noun («je vous pris de
// partir» is «prie»).
const std::set<std::string> kVerbesNomNuPuisDeInfinitif = {"avoir", "prendre", "faire"};
const std::set<std::string> kVerbesNomNuSeulPuisDeInfinitif = {"prendre", "faire"};
// Verbs whose «de» + infinitive also stands alone after an adverb of manner
// («tu as bien fait de venir», «tu ferais mieux de partir»): a condition
// below full weight, the adverb being no part of the table.
const std::set<std::string> kVerbesDeInfinitifApresAdverbe = {"faire"};
// Verbs followed by «à» + infinitive.
const std::set<std::string> kVerbesAInfinitif = {
    "commencer",  "servir",  "chercher",  "continuer", "apprendre", "réussir",    "hésiter",    "consister",
    "aider",      "inviter", "parvenir",  "tenir",     "arriver",   "renoncer",   "penser",     "songer",
    "encourager", "obliger", "autoriser", "pousser",   "viser",     "contribuer", "travailler", "passer",
    // «n'avoir qu'à partir», «j'ai à faire»; «se mettre à», «s'habituer à», «s'attendre à»
    "avoir",      "mettre",  "habituer",  "préparer",  "attendre",  "décider",    "forcer"};
// Verbs whose direct object takes an attribute («je la trouve belle», «cela
// rend les clients heureux», «on l'a porté disparu»).
// The reflexive is such an object: «je me sens fatigué», «il s'est montré
// patient», «le projet s'est révélé coûteux», «le temps s'annonce pluvieux»,
// «il s'est vu contraint de partir». Verbs of keeping take it also before
// the object («maintenez enfoncée la touche Ctrl», «gardez fermée la porte»).
// «reconnaître» has both spellings in the lexicon («elle a été reconnue
// coupable»).
const std::set<std::string> kVerbesAttributDeLObjet = {
    "trouver", "rendre",  "juger",    "considérer", "estimer", "croire",    "déclarer", "laisser", "sentir",
    "montrer", "révéler", "avérer",   "annoncer",   "dire",    "voir",      "maintenir", "garder", "tenir",
    "porter",  "reconnaître", "reconnaitre", "faire"};
// Verbs of naming, whose object's attribute is also a bare noun of a title or
// function («on l'a élu président», «il a été nommé directeur»), or the name
// itself («le fichier s'appelle patch»), or a class («le logement est classé
// C», «un site classé monument historique»).
const std::set<std::string> kVerbesAttributNomDeLObjet = {"élire",     "réélire",   "nommer",    "désigner",
                                                          "proclamer", "sacrer",    "couronner", "baptiser",
                                                          "appeler",   "surnommer", "prénommer", "classer"};
// Verbs whose complement is «par» + infinitive or noun group («il commence
// par lire», «elle finit par accepter»).
const std::set<std::string> kVerbesParInfinitif = {"commencer", "finir", "terminer", "débuter"};
// Pronominal verbs whose complement is a «de» group or «de» + infinitive
// («il s'agit d'un fichier», «il se contente de lire», «il s'occupe du
// serveur», «il se trompe de route», «ils se sont aperçus de leur erreur»,
// «il s'assure de fermer la porte»): that complement stands only beside the reflexive pronoun.
const std::set<std::string> kVerbesPronominauxDe = {
    "agir",          "contenter", "occuper",    "souvenir", "servir",     "moquer",    "charger",     "méfier",
    "passer",        "approcher", "douter",     "soucier",  "préoccuper", "plaindre",  "vanter",      "réjouir",
    "excuser",       "éloigner",  "inspirer",   "abstenir", "efforcer",   "dispenser", "débarrasser", "emparer",
    "dépêcher",      "hâter",     "empresser",  "retenir",  "garder",     "lasser",    "étonner",     "permettre",
    "rendre compte", "tromper",   "apercevoir", "assurer"};
// Pronominal verbs whose «à» object, a noun group or «quoi», the lexicon
// does not mark and which stands only beside the reflexive pronoun («je me
// fie à toi», «c'est ce à quoi je me fie», «je m'attends à une surprise»;
// «je t'attends» has no «à» object).
const std::set<std::string> kVerbesPronominauxA = {"fier", "attendre"};
// Pronominal verbs built with «de» whose reflexive is as often an indirect
// object beside a direct one («elle s'est permis une remarque», «il s'est
// servi du vin», «il s'est gardé une part»).
const std::set<std::string> kVerbesReflechiIndirectAvecObjet = {"permettre", "servir", "garder"};
// Verbs marked with an «à» object whose reflexive is nonetheless their
// direct object («elles se sont regardées», «ils se sont défendus»), unlike
// «se parler», «se téléphoner», «s'écrire»: their «à» object alone weighs
// below the reflexive, which then takes «se».
const std::set<std::string> kVerbesReflechiObjet = {"regarder", "insulter", "préparer",
                                                    "présenter", "défendre", "appeler"};
// Verbs with an impersonal «il» and a real subject, beside those the lexicon marks.
const std::set<std::string> kVerbesImpersonnels = {"falloir", "exister",  "manquer",  "rester",
                                                   "arriver", "suffire",  "convenir", "importer",
                                                   "sembler", "paraître", "résulter", "advenir",
                                                   "survenir"};
// Verbs whose impersonal «il» takes a «que» clause for real subject beside
// their reflexive only («il se peut qu'il neige»; «il peut venir» is personal).
const std::set<std::string> kVerbesSujetReelPronominal = {"pouvoir"};
// Verbs whose impersonal «il» takes a real subject only beside a dative
// pronoun («il me vient une idée», «il m'est venu un doute»; «il vient le
// matin», «il est venu malgré tout le monde» are personal).
const std::set<std::string> kVerbesSujetReelAvecDatif = {"venir"};
// Verbs whose real subject may be «de» + infinitive, announced by «il», «ça»
// or «cela», mostly beside an «à» object («il ne sert à rien de crier», «il
// m'arrive de douter», «ça me plaît de marcher»); their other uses stay
// personal.
const std::set<std::string> kVerbesSujetReelDeInfinitif = {"servir", "arriver", "plaire"};
// Impersonal verbs whose real subject may be «à» + infinitive («il reste à
// faire», «il ne reste qu'à partir»).
const std::set<std::string> kVerbesSujetReelAInfinitif = {"rester"};
// Verbs of feeling: their object is the one who feels, their real subject or,
// beside the participle, their complement «de» + infinitive what is felt («ça
// me désole de partir», «il m'étonne de te voir ici», «je suis ravi de vous
// voir», «je suis fatigué d'attendre»).
const std::set<std::string> kVerbesDeSentiment = {
    "désoler",   "navrer",   "ravir",    "enchanter", "étonner",    "surprendre", "stupéfier", "décevoir",
    "soulager",  "rassurer", "honorer",  "flatter",   "fatiguer",   "lasser",     "attrister", "peiner",
    "réjouir",   "amuser",   "ennuyer",  "embêter",   "énerver",    "agacer",     "gêner",     "déranger",
    "inquiéter", "effrayer", "vexer",    "choquer",   "dégoûter",   "intéresser", "tenter",    "contrarier",
    "émouvoir",  "toucher",  "consoler", "frustrer",  "embarrasser"};
// Verbs whose participle takes «de» + infinitive beside the verbs of feeling
// («je suis obligé de partir», «il est chargé de vérifier», «je suis satisfait
// d'avoir fini», «le bailleur est tenu de remettre les clés»).
const std::set<std::string> kVerbesParticipeDeInfinitif = {"obliger",  "forcer",     "contraindre", "charger",
                                                           "presser",  "satisfaire", "tenir",       "dispenser"};
// Impersonal verbs whose real subject may be a bare infinitive («il faut partir»).
const std::set<std::string> kVerbesSujetReelInfinitif = {"falloir", "valoir mieux"};
// Verbs whose object may be a bare noun in set phrases («avoir faim», «avoir
// lieu», «faire attention», «prendre part», «donner raison», «porter
// plainte», «tenir compte», «perdre pied», «mettre fin», «poser problème»,
// «souhaiter bonne chance», «chercher fortune», «trouver refuge», «accuser
// réception», «n'amasse pas mousse», «la commande vaut acceptation»,
// «mériter réflexion»…), and a language («parler français»).
const std::set<std::string> kVerbesObjetNomNu = {"avoir",     "faire",    "prendre", "donner",  "rendre",   "porter",
                                                 "tenir",     "perdre",   "mettre",  "garder",  "demander", "poser",
                                                 "souhaiter", "chercher", "trouver", "accuser", "amasser", "tirer",
                                                 "refaire",   "valoir",   "mériter", "parler"};
// Verbs of duration, intransitive in the lexicon, whose duration is a noun
// group without a preposition («le vol a duré deux heures»).
const std::set<std::string> kVerbesDeDuree = {"durer"};
// Verbs of a way of going, intransitive in the lexicon, whose distance is a
// measure complement, a noun group without a preposition, never a pronoun
// («nous avons marché trois kilomètres», «elle pédale vingt kilomètres»).
const std::set<std::string> kVerbesDeDistance = {"marcher", "pédaler", "randonner", "skier", "trotter"};
// Verbs whose object may be a greeting or thanks, an interjection («dire
// bonjour», «répondre merci», «crier bravo»).
const std::set<std::string> kVerbesObjetInterjection = {"dire", "redire", "répondre", "crier"};
// Verbs of reply without a noun-group object in the lexicon whose object may
// still be an interrogative pronoun or «rien» («que répondre ?», «je ne sais
// pas quoi répondre», «il ne répondit rien»).
const std::set<std::string> kVerbesObjetInterrogatif = {"répondre", "répliquer", "rétorquer"};
// Verbs whose object may be an indirect question («il demande pourquoi»,
// «tu as appris comment partir», «je me demande si elle vient»; «peu importe
// quel caractère vous choisissez», «peu importe qui vient»).
const std::set<std::string> kVerbesInterrogationIndirecte = {
    "savoir",   "demander",  "comprendre", "apprendre", "expliquer", "ignorer",   "dire",      "montrer",
    "indiquer", "voir",      "décider",    "chercher",  "préciser",  "découvrir", "oublier",   "deviner",
    "imaginer", "raconter",  "regarder",   "vérifier",  "choisir",   "rappeler",  "enseigner", "révéler",
    "signaler", "observer",  "constater",  "examiner",  "étudier",   "écrire",    "définir",   "déterminer",
    "décrire",  "détailler", "démontrer",  "illustrer", "importer",  "contrôler", "tester",    "évaluer"};
// The presentatives, verbs without inflection and without a subject: what
// follows them is their object, a noun group («voici le livre», «le voici»)
// or a «que» clause, or an indirect question («voilà pourquoi il est parti»).
const std::set<std::string> kPresentatifs = {"voici", "voilà"};
// The frame codes of «à» and «de» (regimes.tsv).
constexpr std::uint16_t kCadreA = 4138;
constexpr std::uint16_t kCadreDe = 4145;
// The chosen words' trait of the verbs that take a «que» clause.
constexpr std::uint16_t kTraitCompletive = 2587;

// The codes of the dependants (the code evaluation of the analyser).
constexpr std::uint16_t kCodeGroupeNominal = 2616;  // noun group or pronoun
constexpr std::uint16_t kCodeNomNu = 2612;          // noun without determiner
constexpr std::uint16_t kCodeAttribut = 2613;
constexpr std::uint16_t kCodeReflechi = 2454;
constexpr std::uint16_t kCodeInfinitif = 2525;       // infinitive without introducer
constexpr std::uint16_t kCodeIlImpersonnel = 2626;   // the subject «il» of an impersonal verb
constexpr std::uint16_t kCodeDeInfinitif = 2532;     // «de» + infinitive
constexpr std::uint16_t kCodeAInfinitif = 2529;      // «à» + infinitive
constexpr std::uint16_t kCodeQueProposition = 2481;  // «que» clause
constexpr std::uint16_t kCodeInterrogation = 2619;   // indirect question
constexpr std::uint16_t kCodeInterjection = 2621;    // an interjection
constexpr std::uint16_t kCodePronomInterrogatif = 2486;  // «quoi», «que» as the object
constexpr std::uint16_t kCodeAGroupe = 2539;         // «à» + noun group, «lui»
constexpr std::uint16_t kCodeANom = 2538;            // «à» + noun
constexpr std::uint16_t kCodePronomDatif = 2459;     // «me», «te», «lui», «nous», «vous», «leur»
constexpr std::uint16_t kCodeDeGroupe = 2537;        // «de» + noun group, «en»
constexpr std::uint16_t kCodeDeNom = 2536;           // «de» + noun
constexpr std::uint16_t kCodeY = 2455;               // the pronoun «y»
constexpr std::uint16_t kCodePar = 2527;             // «par» + infinitive or noun group
constexpr std::uint16_t kCodeRien = 2376;            // the pronoun «rien»

constexpr std::uint8_t kNiveauPlein = 6;            // 128
constexpr std::uint8_t kNiveauTroisQuarts = 4;      // 96
constexpr std::uint8_t kNiveauQuart = 2;            // 32
constexpr std::uint8_t kNiveauObjetConcurrent = 5;  // 108

void U16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void U32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

// The kinds a verb takes, each with its codes.
enum Genre : int {
  kSujet = 0,
  kObjet = 1,
  kAttribut = 2,
  kIndirectA = 3,
  kIndirectDe = 4,
  kReflechi = 5,
  kPrepositionnel = 6,
  kComplementVerbal = 7,
  kSujetReel = 8,
  kAttributDeLObjet = 9,
  kPronomSansFonction = 11,
  kMesure = 14
};

struct Constructions {
  bool intransitif = false;
  bool copuleSansAttribut = false;  // intransitive at the level of a competing object
  bool mouvement = false;
  bool infinitifDuParticipe = false;                // a bare infinitive, its condition after the others
  bool objetPuisInfinitif = false;                  // a direct object, then a bare infinitive
  bool rienPuisInfinitif = false;                   // «rien» beside a bare infinitive
  bool datifPuisInfinitif = false;                  // a dative pronoun with a bare infinitive
  bool ilYA = false;                                // «il y a»
  bool pronominalDe = false;                        // a «de» complement beside the reflexive
  bool deSeulementPronominal = false;               // and never without it
  bool pronominalA = false;                         // an «à» group beside the reflexive only
  bool aSeulementPronominal = false;                // and never without it
  bool objetPuisDe = false;                         // a direct object, then «de» + infinitive
  bool deSeulementApresObjet = false;               // that «de» + infinitive only beside the object
  bool deApresNomNuSeul = false;                    // and that object a bare noun
  bool deApresAdverbe = false;                      // «de» + infinitive alone, at three quarters
  bool deParCadre = false;                          // a «de» object from the government frames only
  bool reflechiObjet = false;                       // the reflexive before the «à» object
  bool reflechiIndirect = false;                    // a reflexive mostly indirect beside an object
  bool deDuParticipe = false;                       // that «de» + infinitive mostly the participle's
  bool sujetReelAvecObjet = false;                  // a real subject beside the direct object
  bool sujetReelSeulementAvecObjet = false;         // and never without it
  bool sujetReelSeulementAvecDatif = false;         // a real subject beside the dative pronoun only
  bool sujetReelPronominal = false;                 // a «que» real subject beside the reflexive only
  bool datifAvecAttribut = false;                   // the dative pronoun only beside an attribute or real subject
  std::map<int, std::vector<std::uint16_t>> codes;  // by kind
  auto operator<=>(const Constructions&) const = default;
  bool A(int genre) const { return codes.count(genre) > 0; }
};

// A placeholder verb of the conjugation models («zzverbeprésuméaimer»…) stands
// for verbs the lexicon lacks (presumed, or added to a personal dictionary):
// used absolutely or with a direct object, like most verbs.
constexpr char kConstructionsVerbeInconnu[] = "___it";

Constructions Lis(const Mot& m) {
  const bool substitut = m.lemme.rfind("zzverbe", 0) == 0 && m.constructionsVerbe.empty();
  const std::string& v = substitut ? std::string(kConstructionsVerbeInconnu) : m.constructionsVerbe;
  auto car = [&](std::size_t i) { return i < v.size() ? v[i] : '_'; };
  auto dans = [&](const std::set<std::string>& l) { return l.count(m.lemme) > 0; };
  Constructions c;
  auto ajoute = [&](int genre, std::uint16_t code) { c.codes[genre].push_back(code); };
  const bool completive = m.traits.count(kTraitCompletive) > 0;
  c.sujetReelSeulementAvecDatif = dans(kVerbesSujetReelAvecDatif);
  c.sujetReelPronominal = dans(kVerbesSujetReelPronominal) && (car(6) == 'p' || car(6) == 'q' || car(6) == 'x');
  if (c.sujetReelPronominal) ajoute(kSujetReel, kCodeQueProposition);
  const bool impersonnel = car(7) == 'm' || dans(kVerbesImpersonnels);
  // A noun group only: «il vient de partir» keeps its «de» + infinitive.
  if (c.sujetReelSeulementAvecDatif) ajoute(kSujetReel, kCodeGroupeNominal);
  if (car(4) == 't' || dans(kPresentatifs) || dans(kVerbesDeDuree)) ajoute(kObjet, kCodeGroupeNominal);
  if (dans(kPresentatifs)) ajoute(kObjet, kCodeQueProposition);
  if (dans(kVerbesObjetNomNu)) ajoute(kObjet, kCodeNomNu);
  if (dans(kVerbesInfinitif)) ajoute(kComplementVerbal, kCodeInfinitif);
  c.mouvement = dans(kVerbesDeMouvement);
  c.objetPuisInfinitif = dans(kVerbesObjetPuisInfinitif) && c.A(kObjet) && c.A(kComplementVerbal);
  c.datifPuisInfinitif = dans(kVerbesDatifPuisInfinitif) && c.A(kComplementVerbal);
  c.rienPuisInfinitif = dans(kVerbesModauxObjetAvance) && c.A(kComplementVerbal);
  c.ilYA = m.lemme == "avoir";
  if (c.ilYA) {
    ajoute(kSujetReel, kCodeGroupeNominal);
    ajoute(kSujetReel, kCodeNomNu);  // «il y a urgence», «il y a eu piratage»
    ajoute(kPronomSansFonction, kCodeY);
    ajoute(kAttribut, kCodeAttribut);  // beside its object only: «elle a l'air fatiguée»
  }
  const bool deInfinitifObjet =
      !impersonnel || dans(kImpersonnelsDeInfinitifObjet) || dans(kImpersonnelsObjetOuSujet);
  if ((dans(kVerbesDeInfinitif) || dans(kVerbesAttributPuisDeInfinitif)) && deInfinitifObjet)
    ajoute(kObjet, kCodeDeInfinitif);
  if (completive && (!impersonnel || dans(kImpersonnelsObjetOuSujet))) ajoute(kObjet, kCodeQueProposition);
  if (dans(kVerbesInterrogationIndirecte) || dans(kPresentatifs)) ajoute(kObjet, kCodeInterrogation);
  if (dans(kVerbesObjetInterjection)) ajoute(kObjet, kCodeInterjection);
  if (dans(kVerbesObjetInterrogatif)) {
    ajoute(kObjet, kCodePronomInterrogatif);
    ajoute(kObjet, kCodeRien);
  }
  if (dans(kVerbesAttributifsIntransitifs)) ajoute(kAttribut, kCodeAttribut);
  if (dans(kVerbesAttributifs)) {
    ajoute(kAttribut, kCodeAttribut);
    ajoute(kAttribut, kCodeGroupeNominal);
    ajoute(kAttribut, kCodeNomNu);                               // «il est médecin», «il est temps»
    if (m.lemme == "être") {
      ajoute(kAttribut, kCodeDeInfinitif);  // «le mieux est de partir»
      ajoute(kAttribut, kCodeQueProposition);  // «le problème est que personne ne répond»
      ajoute(kAttribut, kCodeInfinitif);    // «mon rêve, c'est voyager»: after «ce» only (vetoed otherwise)
      // «avoir été» + infinitive, the familiar «être allé» («j'ai été voir le
      // médecin»): the participle only, below the attribute, like «aller».
      ajoute(kComplementVerbal, kCodeInfinitif);
      c.infinitifDuParticipe = true;
    }
  }
  // The government frames of regimes.tsv name the preposition the lexicon's
  // n and x marks leave open («parler de», «profiter de», «croire à»); a
  // pronominal verb's «de» complement goes with its reflexive (below).
  auto cadre = [&](std::uint16_t code) {
    return std::any_of(m.cadres.begin(), m.cadres.end(), [&](const CadreRegime& r) { return r.code == code; });
  };
  if (car(5) == 'n' || dans(kVerbesObjetIndirectA) || cadre(kCadreA)) {
    ajoute(kIndirectA, kCodeAGroupe);
    ajoute(kIndirectA, kCodeANom);
  } else if (dans(kVerbesObjetIndirectAGroupe)) {
    ajoute(kIndirectA, kCodeAGroupe);
  } else if (dans(kVerbesObjetIndirectPronom)) {
    ajoute(kIndirectA, kCodePronomDatif);
    c.datifAvecAttribut = dans(kVerbesDatifAvecAttribut);
  }
  const bool marqueDe = car(5) == 'x' && !dans(kVerbesSansObjetDe);
  c.deParCadre = !marqueDe && cadre(kCadreDe) && !dans(kVerbesPronominauxDe);
  // «de» frames that all ask a determined group leave out the bare noun
  // («convenir d'une date», but «il convient d'être prudent» is no noun).
  const bool deGroupeSeul =
      !marqueDe && c.deParCadre && std::all_of(m.cadres.begin(), m.cadres.end(), [&](const CadreRegime& r) {
        return r.code != kCadreDe || r.construction == kCodeGroupeNominal;
      });
  if (marqueDe || c.deParCadre) {
    ajoute(kIndirectDe, kCodeDeGroupe);
    if (!deGroupeSeul) ajoute(kIndirectDe, kCodeDeNom);
  }
  if (c.datifPuisInfinitif && !c.A(kIndirectA)) ajoute(kIndirectA, kCodePronomDatif);
  if (dans(kVerbesAInfinitif)) ajoute(kIndirectA, kCodeAInfinitif);
  if (dans(kVerbesParInfinitif)) ajoute(kPrepositionnel, kCodePar);
  if (dans(kVerbesDeDistance)) ajoute(kMesure, kCodeGroupeNominal);
  if ((dans(kVerbesAttributDeLObjet) || dans(kVerbesAttributNomDeLObjet)) && c.A(kObjet)) {
    ajoute(kAttributDeLObjet, kCodeAttribut);
  }
  if (dans(kVerbesAttributNomDeLObjet) && c.A(kObjet)) {
    ajoute(kAttributDeLObjet, kCodeNomNu);
    // The name with its article («on appelle ce phénomène la marée», «ce quartier est appelé le Marais»).
    ajoute(kAttributDeLObjet, kCodeGroupeNominal);
  }
  // «x»: a pronominal use of its own («il s'agit», «cela se mange»).
  // «e» with the auxiliary «être»: the reflexive of «s'en aller», «s'en venir» (its «en» stands beside the verb).
  if (car(6) == 'p' || car(6) == 'q' || car(6) == 'r' || car(6) == 'x' || (car(6) == 'e' && car(8) == 'e'))
    ajoute(kReflechi, kCodeReflechi);
  // «je m'en vais», «ils s'en vont»: the pronoun of the subject's person is the reflexive, not the «à» object.
  c.reflechiObjet = c.A(kReflechi) && c.A(kIndirectA) &&
                    ((c.A(kObjet) && dans(kVerbesReflechiObjet)) || dans(kVerbesObjetIndirectPronom));
  if (c.A(kReflechi) && dans(kVerbesPronominauxDe)) {
    c.pronominalDe = true;
    c.reflechiIndirect = dans(kVerbesReflechiIndirectAvecObjet);
    c.deSeulementPronominal = !c.A(kIndirectDe);
    if (c.deSeulementPronominal) c.codes[kIndirectDe] = {kCodeDeGroupe, kCodeDeNom};
    c.codes[kIndirectDe].push_back(kCodeDeInfinitif);
  }
  c.pronominalA = c.A(kReflechi) && dans(kVerbesPronominauxA);
  // Without the lexicon's mark, their «à» object (from the frames or not)
  // needs the reflexive: «je t'attends» has none.
  if (c.pronominalA && car(5) != 'n') {
    c.aSeulementPronominal = true;
    std::vector<std::uint16_t>& codes = c.codes[kIndirectA];
    for (std::uint16_t code : {kCodeAGroupe, kCodeANom})
      if (std::ranges::count(codes, code) == 0) codes.push_back(code);
  }
  if (dans(kVerbesObjetPuisDeInfinitif) && !c.pronominalDe && c.A(kObjet)) {
    c.objetPuisDe = true;
    ajoute(kIndirectDe, kCodeDeInfinitif);
  }
  // The participle's «de» + infinitive stands beside the object that the
  // passive subject is (a pronominal verb has it already in its «de» codes).
  if ((dans(kVerbesDeSentiment) || dans(kVerbesParticipeDeInfinitif)) && !c.objetPuisDe && c.A(kObjet)) {
    if (!c.A(kIndirectDe)) {
      c.deSeulementApresObjet = true;
    } else {
      c.objetPuisDe = true;
    }
    if (!c.pronominalDe) ajoute(kIndirectDe, kCodeDeInfinitif);
    // and a «que» clause beside the participle («je suis désolé que tu partes»)
    if (dans(kVerbesDeSentiment)) ajoute(kIndirectDe, kCodeQueProposition);
    c.deDuParticipe = true;
  }
  // A pronominal «de» verb whose object also takes «de» + infinitive
  // («s'excuser d'être en retard», «excusez-moi de vous déranger»).
  if (dans(kVerbesObjetPuisDeInfinitif) && c.pronominalDe && c.A(kObjet)) c.objetPuisDe = true;
  if (dans(kVerbesObjetPuisQue) && c.A(kObjet)) {
    if (!c.A(kIndirectDe))
      c.deSeulementApresObjet = true;
    else
      c.objetPuisDe = true;
    ajoute(kIndirectDe, kCodeQueProposition);
  }
  if (dans(kVerbesNomNuPuisDeInfinitif) && !c.A(kIndirectDe) && c.A(kObjet)) {
    c.deSeulementApresObjet = true;
    c.deApresNomNuSeul = dans(kVerbesNomNuSeulPuisDeInfinitif);
    c.deApresAdverbe = dans(kVerbesDeInfinitifApresAdverbe);
    ajoute(kIndirectDe, kCodeDeInfinitif);
    if (m.lemme == "avoir") ajoute(kIndirectDe, kCodeQueProposition);  // «avoir peur qu'il parte»
  }
  if (impersonnel) {
    ajoute(kSujetReel, kCodeGroupeNominal);
    if (dans(kVerbesSujetReelInfinitif)) ajoute(kSujetReel, kCodeInfinitif);
    if (dans(kVerbesSujetReelAInfinitif)) ajoute(kSujetReel, kCodeAInfinitif);
    if (dans(kVerbesDeInfinitif) && (!deInfinitifObjet || dans(kImpersonnelsObjetOuSujet)))
      ajoute(kSujetReel, kCodeDeInfinitif);
    if (completive) ajoute(kSujetReel, kCodeQueProposition);
  }
  if (dans(kVerbesSujetReelDeInfinitif)) ajoute(kSujetReel, kCodeDeInfinitif);
  // A verb of feeling's real subject stands beside its object only («ça
  // désole de partir» is no sentence, «il est fatigué de travailler» has
  // none).
  if (dans(kVerbesDeSentiment) && c.A(kObjet)) {
    c.sujetReelAvecObjet = true;
    c.sujetReelSeulementAvecObjet = !c.A(kSujetReel);
    ajoute(kSujetReel, kCodeDeInfinitif);
    ajoute(kSujetReel, kCodeQueProposition);  // «ça m'étonnerait qu'il vienne»
  }
  // A copula without its attribute is rare («il est» alone): never at full weight.
  c.copuleSansAttribut = car(3) == 'i' && dans(kCopulesSansAttribut);
  c.intransitif = (car(3) == 'i' && !dans(kVerbesAttributifs)) ||
                  !(c.A(kObjet) || c.A(kAttribut) || c.A(kReflechi) || c.A(kIndirectA) || c.A(kIndirectDe) ||
                    c.A(kComplementVerbal) || c.A(kPrepositionnel));  // not described: the subject alone
  return c;
}

}  // namespace

std::size_t EcritTableCooc(const Compilateur& c, const std::string& chemin) {
  std::vector<std::uint8_t> regions[TableCooc::kNbRegions];
  for (auto& r : regions) r = {0, 0};
  std::vector<std::uint8_t>& entrees = regions[TableCooc::kEntrees];
  std::vector<std::uint8_t>& relations = regions[TableCooc::kRelations];
  std::vector<std::uint8_t>& codes = regions[TableCooc::kCodes];
  // Condition ids are offsets of 18 and more (below are the group ids).
  relations.resize(18, 0);

  // Code lists and relation lists, each written once.
  std::map<std::vector<std::uint16_t>, std::uint32_t> listesCodes;
  auto listeCodes = [&](const std::vector<std::uint16_t>& l) {
    auto it = listesCodes.find(l);
    if (it != listesCodes.end()) return it->second;
    const auto o = static_cast<std::uint32_t>(codes.size());
    for (std::uint16_t code : l) {
      U16(codes, code);
      U32(codes, 0);
    }
    U16(codes, kFinListeCodesCooc);
    listesCodes.emplace(l, o);
    return o;
  };
  // A relation list of (kind, code list) records, in increasing order of kind.
  std::map<std::vector<std::pair<int, std::uint32_t>>, std::uint32_t> listesRelations;
  auto listeRelations = [&](const std::vector<std::pair<int, std::uint32_t>>& l) {
    auto it = listesRelations.find(l);
    if (it != listesRelations.end()) return it->second;
    const auto o = static_cast<std::uint32_t>(relations.size());
    for (const auto& r : l) {
      relations.push_back(static_cast<std::uint8_t>(r.first + 1));
      U32(relations, r.second);
    }
    relations.push_back(0);
    listesRelations.emplace(l, o);
    return o;
  };
  // A condition: the kinds that co-occur with the subject, on the verb's own code lists.
  auto condition = [&](std::initializer_list<int> genres) {
    std::vector<std::pair<int, std::uint32_t>> l;
    for (int g : genres) l.push_back({g, 0});
    return listeRelations(l);
  };
  // The impersonal construction: the subject «il» and the real subject.
  const std::uint32_t conditionImpersonnelle =
      listeRelations({{kSujet, listeCodes({kCodeIlImpersonnel})}, {kSujetReel, 0}});
  const std::uint32_t conditionImpersonnelleA =
      listeRelations({{kSujet, listeCodes({kCodeIlImpersonnel})}, {kIndirectA, 0}, {kSujetReel, 0}});
  const std::uint32_t conditionImpersonnelleObjet =
      listeRelations({{kSujet, listeCodes({kCodeIlImpersonnel})}, {kObjet, 0}, {kSujetReel, 0}});
  const std::uint32_t conditionImpersonnellePronominale =
      listeRelations({{kSujet, listeCodes({kCodeIlImpersonnel})}, {kReflechi, 0}, {kSujetReel, 0}});
  const std::uint32_t conditionIlYA =
      listeRelations({{kSujet, listeCodes({kCodeIlImpersonnel})}, {kSujetReel, 0}, {kPronomSansFonction, 0}});

  std::map<Constructions, std::pair<std::uint32_t, std::uint32_t>> parConstructions;  // (relation list, entry)
  std::vector<LexemeCooc> lexemes;
  for (const Mot& m : c.Mots()) {
    if (m.categorie != 151 || m.no == 0) continue;
    const Constructions k = Lis(m);
    auto it = parConstructions.find(k);
    if (it == parConstructions.end()) {
      std::vector<std::pair<int, std::uint32_t>> propres;
      for (const auto& g : k.codes) propres.push_back({g.first, listeCodes(g.second)});
      const std::uint32_t liste = listeRelations(propres);
      std::vector<std::pair<std::uint32_t, std::uint8_t>> conditions = {
          {condition({}), k.intransitif           ? kNiveauPlein
                          : k.copuleSansAttribut ? kNiveauObjetConcurrent
                                                 : kNiveauTroisQuarts}};
      const bool sujetReel = k.A(kSujetReel) && !k.ilYA;  // «il y a» has its own condition
      const bool sujetReelNominal =
          sujetReel && std::count(k.codes.at(kSujetReel).begin(), k.codes.at(kSujetReel).end(), kCodeGroupeNominal) > 0;
      const bool de = k.A(kIndirectDe) && !k.deSeulementPronominal && !k.deSeulementApresObjet;
      // A «de» object that only the frames give is no partitive read as an
      // object («changer la règle», «changer de règle»), nor is a noun group
      // after a verb whose real subject is only «de» + infinitive: the object
      // keeps its weight.
      const std::uint8_t niveauObjet =
          (de && !k.deParCadre) || sujetReelNominal ? kNiveauObjetConcurrent : kNiveauPlein;
      // An «à» object that stands only beside the reflexive joins no other
      // kind without it («je t'attends»: no dative «te»).
      const bool aLibre = k.A(kIndirectA) && !k.aSeulementPronominal;
      if (k.A(kObjet)) conditions.push_back({condition({kObjet}), niveauObjet});
      for (int g : {kAttribut, kIndirectA, kIndirectDe, kReflechi, kPrepositionnel, kMesure})
        if (k.A(g) && (g != kIndirectDe || de) && (g != kAttribut || !k.ilYA) &&
            (g != kIndirectA || (aLibre && !k.datifAvecAttribut)))
          conditions.push_back(
              {condition({g}), g == kIndirectA && k.reflechiObjet ? kNiveauObjetConcurrent : kNiveauPlein});
      if (k.pronominalDe) conditions.push_back({condition({kReflechi, kIndirectDe}), kNiveauPlein});
      if (k.pronominalA)
        conditions.push_back(
            {listeRelations({{kReflechi, 0}, {kIndirectA, listeCodes(k.codes.at(kIndirectA))}}), kNiveauPlein});
      if (k.A(kComplementVerbal) && !k.infinitifDuParticipe)
        conditions.push_back({condition({kComplementVerbal}), k.mouvement ? kNiveauObjetConcurrent : kNiveauPlein});
      // Beside no dative pronoun, below the personal readings: «il vient une
      // idée» has no other, «il vient le matin» keeps its time complement.
      if (sujetReel && !k.sujetReelSeulementAvecObjet && !k.sujetReelPronominal)
        conditions.push_back({conditionImpersonnelle, k.sujetReelSeulementAvecDatif ? kNiveauQuart : kNiveauPlein});
      if (sujetReel && !k.sujetReelSeulementAvecObjet && !k.sujetReelPronominal && aLibre)
        conditions.push_back({conditionImpersonnelleA, kNiveauPlein});
      if (k.sujetReelPronominal) conditions.push_back({conditionImpersonnellePronominale, kNiveauPlein});
      if (k.sujetReelAvecObjet) conditions.push_back({conditionImpersonnelleObjet, kNiveauPlein});
      if (k.ilYA) conditions.push_back({conditionIlYA, kNiveauPlein});
      // «avoir l'air» + adjective: the attribute goes with the object «air»
      // (the attachment checks refuse it beside any other object).
      if (k.ilYA) conditions.push_back({condition({kObjet, kAttribut}), kNiveauPlein});
      if (k.A(kObjet) && aLibre) conditions.push_back({condition({kObjet, kIndirectA}), niveauObjet});
      // An attribute beside a dative pronoun («tu me sembles fatigué»).
      if (k.A(kAttribut) && aLibre) conditions.push_back({condition({kAttribut, kIndirectA}), kNiveauPlein});
      // An infinitive beside it («il me semble entendre du bruit»).
      if (k.A(kComplementVerbal) && aLibre && k.datifAvecAttribut && !k.datifPuisInfinitif)
        conditions.push_back({condition({kIndirectA, kComplementVerbal}), kNiveauPlein});
      // Both indirect objects together: at full weight beside a dative pronoun
      // («je lui parle de ce livre», «il m'a dit de venir»), below it beside a
      // noun group, whose «de» group is more often the noun's («il parle à la
      // sœur de Paul»).
      if (de && aLibre) {
        conditions.push_back(
            {listeRelations({{kIndirectA, listeCodes({kCodePronomDatif})}, {kIndirectDe, 0}}), kNiveauPlein});
        conditions.push_back({condition({kIndirectA, kIndirectDe}), kNiveauTroisQuarts});
      }
      if (k.deApresNomNuSeul)
        conditions.push_back({listeRelations({{kObjet, listeCodes({kCodeNomNu})}, {kIndirectDe, 0}}), niveauObjet});
      else if (k.objetPuisDe || k.deSeulementApresObjet)
        conditions.push_back(
            {condition({kObjet, kIndirectDe}), k.deDuParticipe ? kNiveauObjetConcurrent : niveauObjet});
      if (k.deApresAdverbe) conditions.push_back({condition({kIndirectDe}), kNiveauTroisQuarts});
      if (k.objetPuisInfinitif) conditions.push_back({condition({kObjet, kComplementVerbal}), kNiveauTroisQuarts});
      if (k.rienPuisInfinitif)
        conditions.push_back({listeRelations({{kObjet, listeCodes({kCodeRien})}, {kComplementVerbal, 0}}),
                              kNiveauTroisQuarts});
      if (k.datifPuisInfinitif) {
        conditions.push_back({condition({kIndirectA, kComplementVerbal}), kNiveauPlein});
        conditions.push_back({condition({kIndirectA, kComplementVerbal, kObjet}), kNiveauPlein});
      }
      // The reflexive as indirect object beside a direct one («il se lave les
      // mains», «elle s'achète une voiture», «je me demande pourquoi»).
      // Below the «de» complement of a pronominal verb built with «de»: «du
      // bruit» after «ils se plaignent» is that complement, not a partitive.
      if (k.A(kObjet) && k.A(kReflechi))
        conditions.push_back(
            {condition({kReflechi, kObjet}), k.pronominalDe && !k.reflechiIndirect ? kNiveauObjetConcurrent : niveauObjet});
      // Below an epithet of the object («je trouve cette fille belle»): the
      // attribute stands where the object is a pronoun («je la trouve belle»).
      if (k.A(kAttributDeLObjet)) conditions.push_back({condition({kObjet, kAttributDeLObjet}), kNiveauTroisQuarts});
      // Last, so that the copula's conditions keep their places.
      if (k.infinitifDuParticipe) conditions.push_back({condition({kComplementVerbal}), kNiveauObjetConcurrent});
      const auto entree = static_cast<std::uint32_t>(entrees.size());
      for (const auto& cond : conditions) {
        U32(entrees, cond.first);
        entrees.push_back(cond.second);
      }
      U32(entrees, 0);
      it = parConstructions.emplace(k, std::make_pair(liste, entree)).first;
    }
    lexemes.push_back({m.no, it->second.first, it->second.second});
  }
  std::sort(lexemes.begin(), lexemes.end(), [](const LexemeCooc& a, const LexemeCooc& b) { return a.noMot < b.noMot; });
  const std::uint16_t groupes[kNbGroupesCooc] = {};
  std::vector<std::uint8_t> octets = TableCooc::Ecris(regions, lexemes, groupes);
  TableCooc::Lis(octets, chemin);  // the reader's checks, before the file is written
  std::ofstream f(chemin, std::ios::binary);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  if (!f) throw ErreurLexique("écriture impossible : " + chemin);
  return lexemes.size();
}

}  // namespace lexique
