// verbule corrige on the built dictionary: the agreement of the noun group
// (determiner and noun, epithet and noun, nouns of time), the word it blames, its
// suggestion, and silence on correct groups.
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

// The agreement detections of each sentence (one paragraph a line), under unlimited time.
std::vector<std::vector<DetectionHote>> Corrige(const std::vector<std::string>& phrases) {
  return DetectionsHoteParParagraphe(phrases, {"AccordDetNom_", "AccordAdjEtNom_", "AccordDeN_",
                                               "AccordNomApposaySurAdv_", "AccordParAnnee_", "AccordFigee_", "AccordQuelquesTemps_",
                                               "Pluriel_MotInvariable_AdjCouleur"});
}

TEST(AccordsGroupeNominal, MotFautifEtSuggestion) {
  struct Cas {
    const char* phrase;
    const char* nom;
    const char* texte;
    const char* suggestion;
  };
  const std::vector<Cas> cas = {
      // The noun forgot the plural of its determiner.
      {"Les enfant jouent dans le jardin.", "AccordDetNom_NomAuPlur", "enfant", "enfants"},
      {"Il voit les chat noirs.", "AccordDetNom_NomAuPlur", "chat", "chats"},
      {"De tous côté, on entend du bruit.", "AccordDetNom_NomAuPlur", "côté", "côtés"},
      // The four forms of «quel» sound alike: «livre» takes its usual gender.
      {"Quelle livres as-tu lus cet été ?", "AccordDetNom_DetAuMascPlur", "Quelle", "Quels"},
      // A cardinal numeral above one.
      {"J'ai deux chat.", "AccordDetNom_AuPlurAvecNumeral", "chat", "chats"},
      // «même» before its plural noun is the adjective.
      {"Ils ont les même goûts.", "AccordAdjEtNom_Pluriel", "même", "mêmes"},
      {"Il y a trois voiture.", "AccordDetNom_AuPlurAvecNumeral", "voiture", "voitures"},
      {"J'ai traversé 3 rue de la ville.", "AccordDetNom_AuPlurAvecNumeral", "rue", "rues"},
      // The same after a determiner, where the numeral quantifies the noun.
      {"Les trois quart des habitants ont voté.", "AccordDetNom_AuPlurAvecNumeral", "quart", "quarts"},
      {"Mes deux frère sont venus.", "AccordDetNom_AuPlurAvecNumeral", "frère", "frères"},
      // A lexeme whose entries also hold prefixed units inflects each into itself.
      {"L'appartement fait soixante mètre carrés.", "AccordDetNom_AuPlurAvecNumeral", "mètre", "mètres"},
      {"Il a couru deux kilomètre.", "AccordDetNom_AuPlurAvecNumeral", "kilomètre", "kilomètres"},
      // A number after the noun does not spare it when no reference comes before.
      {"Il est arrivé à deux heure trente.", "AccordDetNom_AuPlurAvecNumeral", "heure", "heures"},
      // The amount before its currency noun, in letters or digits, also with its cents.
      {"Ça coûte trois euro.", "AccordDetNom_AuPlurAvecNumeral", "euro", "euros"},
      {"Ça coûte 3 euro cinquante.", "AccordDetNom_AuPlurAvecNumeral", "euro", "euros"},
      // The determiner of a coordinated noun.
      {"Je voudrais un café et deux croissant.", "AccordDetNom_AuPlurAvecNumeral", "croissant", "croissants"},
      {"Je voudrais un café et les croissant.", "AccordDetNom_NomAuPlur", "croissant", "croissants"},
      // A bare «moi» or «toi» after «et» is the pronoun: the plural determiner is the first member's alone.
      {"Mes frère et moi sommes partis.", "AccordDetNom_NomAuPlur", "frère", "frères"},
      {"Nos voisin et moi avons discuté.", "AccordDetNom_NomAuPlur", "voisin", "voisins"},
      {"Tes sœur et toi êtes parties.", "AccordDetNom_NomAuPlur", "sœur", "sœurs"},
      // The first member's determiner, before a member that takes none («vos nom et adresse» shares it).
      {"Tu pars à quel heure et avec qui ?", "AccordDetNom_DetAuFem", "quel", "quelle"},
      {"On part à quel heure et où ?", "AccordDetNom_DetAuFem", "quel", "quelle"},
      // A noun that is also an invariable colour adjective: not «les» + adjective.
      {"Les pommes, les poires et les cerise sont mûres.", "AccordDetNom_NomAuPlur", "cerise", "cerises"},
      {"Il aime les marron glacés.", "AccordDetNom_NomAuPlur", "marron", "marrons"},
      // The plural noun and its epithet outvote the determiner.
      {"Il regarde le petites filles.", "AccordDetNom_DetAuFemPlur", "le", "les"},
      // A participle with its own complement agrees, after a comma or not.
      {"La récompense promis aux enfants est arrivée.", "AccordAdjEtNom_Feminin", "promis", "promise"},
      {"Cette chanson, entendu à la radio, me plaît.", "AccordAdjEtNom_Feminin", "entendu", "entendue"},
      // A determiner of the other gender.
      {"Il ouvre le porte.", "AccordDetNom_DetAuFem", "le", "la"},
      {"Elle plante une arbre.", "AccordDetNom_DetAuMasc", "une", "un"},
      {"La arbre pousse.", "AccordDetNom_DetAuMasc", "La arbre", "L’arbre"},
      {"Cette homme est grand.", "AccordDetNom_DetAuMasc", "Cette", "Cet"},
      {"Sa frère travaille.", "AccordDetNom_DetAuMasc", "Sa", "Son"},
      {"Mon sœur est partie.", "AccordDetNom_DetAuFem", "Mon", "Ma"},
      // Exclamative, interrogative and indefinite determiners agree as well.
      {"Quel belle journée !", "AccordDetNom_DetAuFem", "Quel", "Quelle"},
      {"Quel heure est-il ?", "AccordDetNom_DetAuFem", "Quel", "Quelle"},
      {"Aucun idée ne lui vient.", "AccordDetNom_DetAuFem", "Aucun", "Aucune"},
      {"Il vient à n'importe quel heure.", "AccordDetNom_DetAuFem", "n'importe quel", "n’importe quelle"},
      {"Prends n'importe quel chaises.", "AccordDetNom_DetAuFemPlur", "n'importe quel", "n’importe quelles"},
      // «aucun» is plural only before a noun without a singular: both go to the singular.
      {"Je n'ai eu aucunes nouvelles.", "AccordDetNom_NomAuSing_Aucun", "nouvelles", "nouvelle"},
      {"Nous n'avons reçu aucuns messages.", "AccordDetNom_NomAuSing_Aucun", "messages", "message"},
      {"Je n'ai reçu aucune réponses.", "AccordDetNom_NomAuSing", "réponses", "réponse"},
      // Before a noun of both genders the determiner agrees with the epithet between them.
      {"Quelles beaux enfants !", "AccordDetNom_DetAuMasc", "Quelles", "Quels"},
      {"Le petite élève arrive.", "AccordDetNom_DetAuFem", "Le", "La"},
      {"Une beau enfant joue.", "AccordDetNom_DetAuMasc", "Une", "Un"},
      // «tout» before a determined noun takes the noun's gender and number; the noun's own determiner settles them.
      {"Tout la ville dort.", "AccordDetNom_DetAuFem", "Tout", "Toute"},
      {"Tout les enfants jouent.", "AccordDetNom_DetAuPlur", "Tout", "Tous"},
      {"Tous le monde est là.", "AccordDetNom_DetAuSing", "Tous", "Tout"},
      // Before «les» and a numeral, «tout» is plural, of the gender of the subject the numeral stresses.
      {"Ils sont venus tout les deux.", "AccordDetNom_DetAuPlur", "tout", "tous"},
      {"Tout les trois sont partis.", "AccordDetNom_DetAuPlur", "Tout", "Tous"},
      {"Elles sont venues tout les deux.", "AccordDetNom_DetAuFemPlur", "tout", "toutes"},
      {"Elles sont tous les deux malades.", "AccordDetNom_DetAuFem", "tous", "toutes"},
      // So right before a bare numeral («tous deux», «toutes trois»).
      {"Ils sont venus tout deux.", "AccordDetNom_DetAuPlur", "tout", "tous"},
      {"Tout trois sont partis.", "AccordDetNom_DetAuPlur", "Tout", "Tous"},
      {"Elles sont venues tous deux.", "AccordDetNom_DetAuFem", "tous", "toutes"},
      // The tree that reads the numeral as the object's determiner gives way.
      {"Ils ont tout deux raison.", "AccordDetNom_DetAuPlur", "tout", "tous"},
      // A superlative adjective standing for a noun agrees with its determiner.
      {"Les plus modeste ont été aidés.", "AccordDetNom_NomAuPlur", "modeste", "modestes"},
      // An adjective that also reads as a noun, before a noun of the determiner's number: the adjective is blamed.
      {"Ce sont de précieuse alliées.", "AccordAdjEtNom_Pluriel", "précieuse", "précieuses"},
      {"Voici une nouvelle recettes.", "AccordDetNom_NomAuSing", "recettes", "recette"},
      // An adjective standing for a noun after a singular determiner: «tout» takes its number.
      {"Il fait tous son possible.", "AccordDetNom_DetAuSing", "tous", "tout"},
      // A participle standing for a noun takes its determiner's gender and number, «la» being no note.
      {"Cette recette est la préféré de ma grand-mère.", "AccordDetNom_NomAuFem", "préféré", "préférée"},
      {"Les invité sont arrivés.", "AccordDetNom_NomAuPlur", "invité", "invités"},
      // An adjective read as a bare object right after the verb's noun group is that noun's epithet.
      {"La batterie tient largement une journée entier.", "AccordAdjEtNom_Feminin", "entier", "entière"},
      {"Il attend une heure entier.", "AccordAdjEtNom_Feminin", "entier", "entière"},
      // A bare noun set off by its comma that is also a preposition keeps its epithet.
      {"Il pose la carte, face caché.", "AccordAdjEtNom_Feminin", "caché", "cachée"},
      // «leur» read as a bare noun with the epithet «parents» gives way to the determiner.
      {"Leur parents sont venus les chercher.", "AccordDetNom_DetAuPlur", "Leur", "Leurs"},
      // «leurs» before a singular noun is «leur» mistyped when a singular verb has the group for
      // subject or the group stands alone; elsewhere the noun takes the plural.
      {"Leurs maison est grande.", "AccordDetNom_DetAuSing", "Leurs", "Leur"},
      {"Leurs maison", "AccordDetNom_DetAuSing", "Leurs", "Leur"},
      {"Leurs enfant sont partis.", "AccordDetNom_NomAuPlur", "enfant", "enfants"},
      {"Ils ont rangé leurs chambre.", "AccordDetNom_NomAuPlur", "chambre", "chambres"},
      // An ordinal standing for a noun agrees with its determiner.
      {"Ils sont arrivés les premier.", "AccordDetNom_NomAuPlur", "premier", "premiers"},
      {"Elles sont les deuxième.", "AccordDetNom_NomAuPlur", "deuxième", "deuxièmes"},
      // The set a numeral or «l'un» counts from is plural, whatever its epithets say.
      {"C'est une des plus belle ville de France.", "AccordDetNom_NomAuPlur", "ville", "villes"},
      {"C'est l'un des meilleur joueur.", "AccordDetNom_NomAuPlur", "joueur", "joueurs"},
      {"L'une des grande maison est à vendre.", "AccordDetNom_NomAuPlur", "maison", "maisons"},
      // A day told from another is one day: its «s» is the error, not the determiner («le lendemains»).
      {"Il est revenu le lendemains.", "AccordDetNom_NomAuSing", "lendemains", "lendemain"},
      {"La veilles de Noël, on décore le sapin.", "AccordDetNom_NomAuSing", "veilles", "veille"},
      // A plural that is also a singular noun of its own is the homophone singular mistyped.
      {"Il a couru dans la cours de l'école.", "AccordDetNom_NomAuSing", "cours", "cour"},
      {"Il y a une cours derrière la maison.", "AccordDetNom_NomAuSing", "cours", "cour"},
      // After a singular determiner a half is one: the noun's «s» is the slip.
      {"Il a attendu une demi-heures.", "AccordDetNom_NomAuSing", "demi-heures", "demi-heure"},
      {"Il a pris un demi-litres.", "AccordDetNom_NomAuSing", "demi-litres", "demi-litre"},
      {"Ils ont mangé une demi-baguettes.", "AccordDetNom_NomAuSing", "demi-baguettes", "demi-baguette"},
      {"Il a attendu des demi-heure.", "AccordDetNom_NomAuPlur", "demi-heure", "demi-heures"},
      // A part of the day after «hier» or «demain», a period after the distributive «par», is singular.
      {"Ils sont arrivés hier soirs.", "AccordNomApposaySurAdv_Singulier", "soirs", "soir"},
      {"Nous partirons demain matins.", "AccordNomApposaySurAdv_Singulier", "matins", "matin"},
      {"Il fume dix cigarettes par jours.", "AccordParAnnee_Singulier", "jours", "jour"},
      {"On se voit une fois par semaines.", "AccordParAnnee_Singulier", "semaines", "semaine"},
      // «quelque temps», a while, keeps «quelque» singular.
      {"Il a quelques temps libre.", "AccordQuelquesTemps_Singulier", "quelques", "quelque"},
      {"Depuis quelques temps, il pleut.", "AccordQuelquesTemps_Singulier", "quelques", "quelque"},
      {"Il reviendra dans quelques temps.", "AccordQuelquesTemps_Singulier", "quelques", "quelque"},
      // Read first as the plural-only adjective on a bare «temps».
      {"Il y a quelques temps, je l'ai vu.", "AccordQuelquesTemps_Singulier", "quelques", "quelque"},
      {"Quelques temps après, il est parti.", "AccordQuelquesTemps_Singulier", "Quelques", "Quelque"},
      // The while's place, company or clause after «temps» leaves it a while.
      {"Il y a quelques temps à Paris, j'ai vu un film.", "AccordQuelquesTemps_Singulier", "quelques", "quelque"},
      {"Quelques temps que je l'attends et il ne vient pas.", "AccordQuelquesTemps_Singulier", "Quelques", "Quelque"},
      {"Il y a quelques temps de cela, il pleuvait.", "AccordQuelquesTemps_Singulier", "quelques", "quelque"},
      {"J'ai vécu quelques temps chez eux.", "AccordQuelquesTemps_Singulier", "quelques", "quelque"},
      // A few nouns that «en» takes bare are plural.
      {"Ils sont partis en vacance.", "AccordFigee_MerePlurSiPasDeDet", "vacance", "vacances"},
      {"Elle était en larme.", "AccordFigee_MerePlurSiPasDeDet", "larme", "larmes"},
      // Others are singular.
      {"Les températures seront en hausses dans le sud du pays.", "AccordFigee_MereSingSiEnN", "hausses", "hausse"},
      {"Battez les œufs en neiges.", "AccordFigee_MereSingSiEnN", "neiges", "neige"},
      {"Ils sont en colères contre la direction.", "AccordFigee_MereSingSiEnN", "colères", "colère"},
      // After «à votre disposition pour», the epithet is the complement's.
      {"Nous restons à votre disposition pour toutes informations complémentaire.", "AccordAdjEtNom_Pluriel",
       "complémentaire", "complémentaires"},
      {"Je suis à votre disposition pour des informations complémentaire.", "AccordAdjEtNom_Pluriel", "complémentaire",
       "complémentaires"},
      // The bare noun of a set phrase of «avoir», and «plein» of a quantity, stay singular.
      {"C'est le livre dont vous avez besoins.", "AccordFigee_Singulier", "besoins", "besoin"},
      {"Ils n'ont pas besoins de nous.", "AccordFigee_Singulier", "besoins", "besoin"},
      {"J'avais faims en rentrant.", "AccordFigee_Singulier", "faims", "faim"},
      // After a floating «tous deux», the cardinal is not the noun's.
      {"Ils ont tous deux raisons.", "AccordFigee_Singulier", "raisons", "raison"},
      {"Nous avions toutes trois faims.", "AccordFigee_Singulier", "faims", "faim"},
      {"Il y avait pleins de gens.", "AccordFigee_Singulier", "pleins", "plein"},
      {"J'ai pleins d'idées.", "AccordFigee_Singulier", "pleins", "plein"},
      // So does the noun of a set phrase after one of its verbs.
      {"Les élections auront lieux en mars.", "AccordFigee_Singulier", "lieux", "lieu"},
      {"Nous prenons soins de lui.", "AccordFigee_Singulier", "soins", "soin"},
      {"Il faut tenir comptes de cela.", "AccordFigee_Singulier", "comptes", "compte"},
      {"Le plongeur refait surfaces.", "AccordFigee_Singulier", "surfaces", "surface"},
      // «faire partie», whose locution has no plural, all the same.
      {"Elles font parties du club.", "AccordFigee_Singulier", "parties", "partie"},
      {"Elles ne font pas parties du club.", "AccordFigee_Singulier", "parties", "partie"},
      // A colour named after a thing is invariable, read as the noun's plural or as the agreeing «marron».
      {"Il a les yeux marrons.", "Pluriel_MotInvariable_AdjCouleur", "marrons", "marron"},
      {"Mes cheveux sont marrons.", "Pluriel_MotInvariable_AdjCouleur", "marrons", "marron"},
      {"Elle porte des chemises bleu marines.", "Pluriel_MotInvariable_AdjCouleur", "marines", "marine"},
      {"Il a peint les volets vert bouteilles.", "Pluriel_MotInvariable_AdjCouleur", "bouteilles", "bouteille"},
      {"Elle porte des chaussures oranges.", "Pluriel_MotInvariable_AdjCouleur", "oranges", "orange"},
      // The epithet takes the noun's gender and number.
      {"Ils habitent une grand maison.", "AccordAdjEtNom_Feminin", "grand", "grande"},
      {"Il voit un chat noirs.", "AccordAdjEtNom_Singulier", "noirs", "noir"},
      // Each of coordinated epithets agrees with the noun.
      {"Elle a les cheveux long et blonds.", "AccordAdjEtNom_Pluriel", "long", "longs"},
      {"Elle a les cheveux longs et blond.", "AccordAdjEtNom_Pluriel", "blond", "blonds"},
      // So does the last of them when it is a participle, which heads the coordination.
      {"Je suis une personne dynamique et motivé.", "AccordAdjEtNom_Feminin", "motivé", "motivée"},
      {"Une robe cousue et brodé.", "AccordAdjEtNom_Feminin", "brodé", "brodée"},
      // An agent noun outside the list of those apposed to either gender.
      {"Une arme destructeur.", "AccordAdjEtNom_Feminin", "destructeur", "destructrice"},
      // A present participle before «de» reads so after a noun of no person only.
      {"Une femme charmant de nature.", "AccordAdjEtNom_Feminin", "charmant", "charmante"},
      {"Elle porte une robe blanc.", "AccordAdjEtNom_Feminin", "blanc", "blanche"},
      {"La taille grand ne convient pas.", "AccordAdjEtNom_Feminin", "grand", "grande"},
      {"Les grande villes sont bruyantes.", "AccordAdjEtNom_Pluriel", "grande", "grandes"},
      {"Il a acheté des pommes vert.", "AccordAdjEtNom_FemPlur", "vert", "vertes"},
      // An ordinal agrees as an epithet does.
      {"Mon fils a perdu sa premier dent.", "AccordAdjEtNom_Feminin", "premier", "première"},
      // A noun invariable in number takes its determiner's; before a noun of
      // rare masculine, a determiner without gender leaves the feminine.
      {"Le bébé a fait ses premier pas hier.", "AccordAdjEtNom_Pluriel", "premier", "premiers"},
      {"Il fait un pas lourds.", "AccordAdjEtNom_Singulier", "lourds", "lourd"},
      {"Elle fait les meilleurs crêpes du monde.", "AccordAdjEtNom_Feminin", "meilleurs", "meilleures"},
      {"Les premier jours sont durs.", "AccordAdjEtNom_Pluriel", "premier", "premiers"},
      // «des amis» is the object, not a «de» group after the verb with a bare noun for object.
      {"Il a des amis fidèle.", "AccordAdjEtNom_Pluriel", "fidèle", "fidèles"},
      // «vu» before «des» is no noun the epithet could agree with.
      {"J'ai vu des oiseaux magnifique dans le parc.", "AccordAdjEtNom_Pluriel", "magnifique", "magnifiques"},
      // A count noun after a quantity adverb and «de».
      {"J'ai beaucoup de chose à faire.", "AccordDeN_Pluriel", "chose", "choses"},
      {"Il a beaucoup d'ami.", "AccordDeN_Pluriel", "ami", "amis"},
      {"J'ai acheté beaucoup de livre.", "AccordDeN_Pluriel", "livre", "livres"},
      {"Il y a trop de voiture.", "AccordDeN_Pluriel", "voiture", "voitures"},
      {"Il a peu d'ami.", "AccordDeN_Pluriel", "ami", "amis"},
      {"Nous avons assez de chaise.", "AccordDeN_Pluriel", "chaise", "chaises"},
      {"Il y a plein de voiture.", "AccordDeN_Pluriel", "voiture", "voitures"},
      // An epithet right after the object, read neither as detached nor as an apposed noun.
      {"Je ramasse les feuilles morte.", "AccordAdjEtNom_Pluriel", "morte", "mortes"},
      // The object's epithet even where it agrees with the subject; a noun
      // complement's where it does not.
      {"Elle ramasse les feuilles morte.", "AccordAdjEtNom_Pluriel", "morte", "mortes"},
      {"Elles parlent de la robe rouges.", "AccordAdjEtNom_Singulier", "rouges", "rouge"},
      // «entier» right after a time noun is its epithet: neither the noun apposed nor the head of a time
      // complement.
      {"Elle a dormi toute la nuit entier.", "AccordAdjEtNom_Feminin", "entier", "entière"},
      {"Une journée entier.", "AccordAdjEtNom_Feminin", "entier", "entière"},
      // An adjective set off by commas after «même» agrees with the noun before, also where it reads as a noun.
      {"Toute reproduction, même partiel, est interdite.", "AccordAdjEtNom_Feminin", "partiel", "partielle"},
      {"Toute diffusion, même gratuit, est interdite.", "AccordAdjEtNom_Feminin", "gratuit", "gratuite"},
      // «suivi» before its «de» complement is the participle where no noun before agrees with the noun «suivi».
      {"La réunion se tiendra dans la salle, suivi d'un repas.", "AccordAdjEtNom_Feminin", "suivi", "suivie"},
      // An agent noun in «-eur» after a noun of both genders, of persons, is its epithet.
      {"Les enfants travailleur réussissent.", "AccordAdjEtNom_Pluriel", "travailleur", "travailleurs"},
      // «pareil» after the noun is its epithet, not the verb's degree («c'est pareil»).
      {"C'est une chose pareil.", "AccordAdjEtNom_Feminin", "pareil", "pareille"},
      {"Ils ont des idées pareil.", "AccordAdjEtNom_FemPlur", "pareil", "pareilles"},
      // «vu» after «avoir» and adverbs («n'a jamais» also reads «à jamais») is the participle, not the preposition.
      {"Je n'ai jamais vu une chose pareil.", "AccordAdjEtNom_Feminin", "pareil", "pareille"},
      {"On n'a jamais vu une fête pareil.", "AccordAdjEtNom_Feminin", "pareil", "pareille"},
      {"Je n'ai pas encore vu une maison grand.", "AccordAdjEtNom_Feminin", "grand", "grande"},
      // «et demi» is the epithet of the time noun it follows, never its head.
      {"Le film dure deux heures et demi.", "AccordAdjEtNom_Feminin", "et demi", "et demie"},
      {"Il est deux heures et demi.", "AccordAdjEtNom_Feminin", "et demi", "et demie"},
      // A noun of both genders: the epithet takes its determiner's gender, else its usual one.
      {"Versez la pâte dans un moule beurrée.", "AccordAdjEtNom_Masculin", "beurrée", "beurré"},
      {"Il mange une moule farci.", "AccordAdjEtNom_Feminin", "farci", "farcie"},
      {"Elle caresse une chèvre blanc.", "AccordAdjEtNom_Feminin", "blanc", "blanche"},
      {"Merci pour ton aide précieux.", "AccordAdjEtNom_Feminin", "précieux", "précieuse"},
      // A present participle's form read as an adjective agrees outside a participle clause.
      {"Les rues passant sont bruyantes.", "AccordAdjEtNom_FemPlur", "passant", "passantes"},
      {"C'est une grande espace vert.", "AccordDetNom_DetAuMasc", "une", "un"},
      {"C'est une grande espace vert.", "AccordAdjEtNom_Masculin", "grande", "grand"},
      // «cher» opening a letter agrees with the person it addresses, a title or a first name.
      {"Cher Madame, je vous remercie.", "AccordAdjEtNom_Feminin", "Cher", "Chère"},
      {"Chère Monsieur, veuillez trouver ci-joint mon dossier.", "AccordAdjEtNom_Masculin", "Chère", "Cher"},
      {"Cher Marie, merci pour ton message.", "AccordAdjEtNom_Feminin", "Cher", "Chère"},
      {"Chères amis, nous vous attendons samedi.", "AccordAdjEtNom_Masculin", "Chères", "Chers"},
      // Before a title and a name, or a person noun of the other gender: not
      // the capitalised noun «Cher» with the person in apposition or as an epithet.
      {"Cher Madame Martin, votre commande est prête.", "AccordAdjEtNom_Feminin", "Cher", "Chère"},
      {"Cher cliente, votre colis est arrivé.", "AccordAdjEtNom_Feminin", "Cher", "Chère"},
      // «tout» before a plural article and a numeral, whatever noun the tree hung them on.
      {"Ils ont tout les deux raison.", "AccordDetNom_DetAuPlur", "tout", "tous"},
      // A time noun opening a participle clause is the participle's noun, not its time complement.
      {"La soirée fini, nous sommes rentrés.", "AccordAdjEtNom_Feminin", "fini", "finie"},
      {"La journée terminé, ils sont partis.", "AccordAdjEtNom_Feminin", "terminé", "terminée"},
      {"La nuit tombé, nous sommes rentrés.", "AccordAdjEtNom_Feminin", "tombé", "tombée"},
      {"Les vacances fini, les enfants sont retournés à l'école.", "AccordAdjEtNom_FemPlur", "fini", "finies"},
      // After a comma, where no verb of «place» fits, «le» is its determiner.
      {"Tu as pris la voiture, le place est libre.", "AccordDetNom_DetAuFem", "le", "la"},
      {"Il cherche le place de parking.", "AccordDetNom_DetAuFem", "le", "la"},
      // «drôle de» lends its determiner to the noun after it.
      {"Quel drôle d'idée !", "AccordDetNom_DetAuFem", "Quel", "Quelle"},
      {"C'est un drôle d'histoire.", "AccordDetNom_DetAuFem", "un", "une"},
      // A bare noun after «à» or «en» leaves the epithet to its determined complement.
      {"La commune met à disposition des composteurs gratuit.", "AccordAdjEtNom_Pluriel", "gratuit", "gratuits"},
      {"Il met à jour des fichiers récent.", "AccordAdjEtNom_Pluriel", "récent", "récents"},
      {"Il est arrivé en tête des ventes mondiale.", "AccordAdjEtNom_Pluriel", "mondiale", "mondiales"},
      // The line's first noun in the plural, as its complement in «des».
      {"Horaires des trains disponible en gare.", "AccordAdjEtNom_Pluriel", "disponible", "disponibles"},
      // A verbal adjective without a complement agrees; «court» does after
      // a noun no verb of cutting takes as its object.
      {"Les enfants souriant sont adorables.", "AccordAdjEtNom_Pluriel", "souriant", "souriants"},
      {"Elle porte des jupes court.", "AccordAdjEtNom_FemPlur", "court", "courtes"},
      // An epithet of the object that shows no subject's agreement is the object's.
      {"Il a acheté une voiture neufs.", "AccordAdjEtNom_FemSing", "neufs", "neuve"},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.emplace_back(c.phrase);
  const auto r = Corrige(phrases);
  ASSERT_EQ(r.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    bool trouve = false;
    for (const DetectionHote& v : r[i])
      if (v.nom == cas[i].nom && v.texte == cas[i].texte) {
        trouve = true;
        EXPECT_EQ(v.suggestion, cas[i].suggestion) << cas[i].phrase;
        EXPECT_FALSE(v.message.empty()) << cas[i].phrase;
      }
    EXPECT_TRUE(trouve) << cas[i].phrase << " : " << DecritDetections(r[i]);
  }
}

// One error gets one detection: the epithet agrees with the corrected noun;
// one written alike in both numbers («gros», «gris») takes no side in the
// group's number, nor is it blamed.
TEST(AccordsGroupeNominal, UneSeuleDetectionParErreur) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Les enfant sages jouent.", "enfant"},         {"Les gros chat dorment au soleil.", "chat"},
      {"Ces vieux meuble sont beaux.", "meuble"},     {"Les chat gris dorment.", "chat"},
      {"Un gros chats dort.", "chats"},
      // A noun whose masculine is a rare sense: the epithet is blamed, and the participle agrees.
      {"Les sommes promis ont été versées.", "promis"},
  };
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c.first);
  const auto r = Corrige(phrases);
  ASSERT_EQ(r.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    ASSERT_EQ(r[i].size(), 1u) << cas[i].first << " : " << DecritDetections(r[i]);
    EXPECT_EQ(r[i][0].texte, cas[i].second) << cas[i].first;
  }
}

// A determiner and a noun of the other gender: the noun's other-gender word
// when the determiner and the next adjective or participle agree with it,
// else the determiner; a noun apart from its determiner keeps its gender.
TEST(AccordsGroupeNominal, NomDeLAutreGenreOuDeterminant) {
  VerifieTrouvees({
      {"Une avocat est venue.", {"4-10 avocat Conf_HomoGeneral → avocate"}},
      {"La directeur est partie.", {"3-12 directeur Conf_HomoGeneral → directrice"}},
      {"Ma voisine est une avocat réputée.", {"19-25 avocat Conf_HomoGeneral → avocate"}},
      {"Le directrice est parti.", {"3-13 directrice Conf_HomoGeneral → directeur"}},
      {"Une avocat est venu.", {"0-3 Une AccordDetNom_DetAuMasc → Un"}},
      {"Une avocat m'a appelé.", {"4-10 avocat Conf_HomoGeneral → avocate"}},
      {"Une avocat a été appelé.", {"0-3 Une AccordDetNom_DetAuMasc → Un"}},
      {"Un avocate est venue.", {"0-2 Un AccordDetNom_DetAuFem → Une"}},
      {"Elle est devenue avocat.", {}},
      {"Les avocates sont venues.", {}},
  });
}

// A determiner and a noun that disagree in number with no other word of the
// group to outvote one of them: the verb the group is the subject or attribute
// of settles it with «quel», whose number is not heard, and with another
// determiner when it sides with it; otherwise, the plural.
TEST(AccordsGroupeNominal, EgaliteTrancheeParLeVerbeDuSujet) {
  struct Cas {
    const char* phrase;
    const char* texte;
    const char* suggestion;
    std::size_t detections;  // of the sentence, the verb's agreement included
  };
  const std::vector<Cas> cas = {
      {"Quels heure est-il ?", "Quels", "Quelle", 1},
      {"Quelles voiture est à vendre ?", "Quelles", "Quelle", 1},
      {"Les enfant dort.", "enfant", "enfants", 2},
      {"J'aime les chat.", "chat", "chats", 1},
      {"Ce que je préfère, c'est la lectures.", "lectures", "lecture", 1},
      {"La pommes est rouge.", "pommes", "pomme", 1},
      // A plural determiner after «c'est» is not outvoted by it.
      {"C'est les vacance.", "vacance", "vacances", 1},
      {"Il y a un problème avec ma commandes.", "ma", "mes", 1},
      // An ordinal after the verb is said of the subject, in its number.
      {"Il est arrivé le premiers.", "premiers", "premier", 1},
      // ... and in its gender when the determiner has it.
      {"Elle est arrivée la premier.", "premier", "première", 1},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.emplace_back(c.phrase);
  const auto r = DetectionsHoteParParagraphe(phrases);
  ASSERT_EQ(r.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    ASSERT_EQ(r[i].size(), cas[i].detections) << cas[i].phrase << " : " << DecritDetections(r[i]);
    EXPECT_EQ(r[i][0].texte, cas[i].texte) << cas[i].phrase;
    EXPECT_EQ(r[i][0].suggestion, cas[i].suggestion) << cas[i].phrase;
  }
}

// A reference cites the reading's form, which the correction has rebuilt.
TEST(AccordsGroupeNominal, Messages) {
  const auto r = Corrige({"Les enfant jouent.", "Il ouvre le porte.", "Ils habitent une grand maison."});
  ASSERT_EQ(r.size(), 3u);
  ASSERT_FALSE(r[0].empty());
  EXPECT_EQ(r[0][0].message, "«enfants» et «les» doivent être du même nombre.");
  ASSERT_FALSE(r[1].empty());
  EXPECT_EQ(r[1][0].message, "«le» et «porte» doivent être du même genre.");
  ASSERT_FALSE(r[2].empty());
  EXPECT_EQ(r[2][0].message, "«grande» et «maison» doivent être du même genre.");
}

TEST(AccordsGroupeNominal, GroupesCorrects) {
  const std::vector<std::string> phrases = {
      "Les enfants jouent dans le jardin.",
      "Il fait tout son possible.", "Elles font toutes leur possible.",
      "Cette recette est la préférée de ma grand-mère.", "On récupère les arêtes pour faire un fumet.",
      "La batterie tient une journée entière.", "Elle a trouvé le temps long.",
      "Il pose la carte, face cachée.", "Elle attend, face au mur.",
      "Il faut garder cette documentation la plus simple possible.", "Les plus courageux sont restés.",
      "Ils sont par défaut configurés pour fonctionner de la même manière.",
      "Vous pouvez m'appeler à n'importe quel moment.", "Prends n'importe quelle chaise.",
      "Cher Monsieur, veuillez trouver ci-joint mon dossier.",
      "Chère Madame Martin, je vous remercie.",
      "Chère Marie, merci pour ton message.",
      "Cher ami, je pense souvent à toi.",
      // A person noun of both genders.
      "Cher collègue, merci.", "Cher élève, merci beaucoup.",
      // A month after a weekday and its day in letters is a date.
      "La fête a lieu le samedi vingt juin.",
      "Rendez-vous le lundi trois février devant la mairie.",
      // One and a half stays singular; the cents after the unit ask nothing of it.
      "Ça coûte 1,50 euro.",
      "Le pain coûte un euro vingt.",
      // The number of a house before the way of its address and its name.
      "Il habite 3 rue de la Paix.", "Le cabinet est au 12 place de la Mairie.",
      // A numbered item, then the page of its list with its own number.
      "Faites les exercices 3 et 4 page 52.", "Pour lundi, faire les exercices trois et quatre page douze.",
      // A number with its symbol counts no noun after it.
      "Le dollar a perdu 2 % face au yen.",
      "Il porte un crêpe noir.",
      "Elle porte une robe blanche.",
      // A bare «taille» before «grand» or «petit» is the verb telling how a garment fits.
      "Taille grand, prendre une taille en dessous.", "Taille petit.",
      // Coordinated participles that agree alike leave the noun in doubt.
      "Il partage les valeurs qui unissent les développeurs actuels, exprimées dans les textes et résumées plus bas.",
      "Ils habitent une grande maison.",
      "Les petites filles chantent.",
      // Tenses and moments counted: a plural epithet or a complement after «temps».
      "Il a eu quelques temps forts.", "Ce verbe a quelques temps composés.",
      "Il connaît quelques temps de l'indicatif.", "Depuis quelque temps, il pleut.",
      "Les quelques temps forts du match.", "Ces quelques temps passés ensemble m'ont plu.",
      "Il a connu quelques temps difficiles à Paris.", "Il a eu quelques temps forts à Paris.",
      "Il a appris quelques temps du verbe.", "Il reste quelques temps à apprendre.",
      "Le français a quelques temps en commun avec l'espagnol.", "Il y a quelque temps à Paris, j'ai vu un film.",
      "Il voit des chats noirs.",
      "Il a les yeux marron.",
      // «marine» is also a colour, invariable, alone or after another colour.
      "Il porte un manteau bleu marine.", "Il porte des pulls marine.", "La marine nationale recrute des marins.",
      // «arrière» after the noun is invariable; its noun keeps the plural.
      "Il a un défaut sur les feux arrière.", "Les roues arrière sont neuves.", "Les arrières sont solides.",
      "Elle porte des chaussettes roses.",
      "Les marrons chauds sont délicieux.",
      "J'ai mangé des oranges et des cerises.",
      "Nous avons des besoins importants.",
      "Ils ont visité des lieux magnifiques.", "Nous prenons des soins particuliers.",
      "Les réservoirs sont pleins.",
      "Il y a plein de monde.",
      "J'ai vu des oiseaux magnifiques dans le parc.",
      "Quelle belle journée !",
      "Quels beaux jardins !",
      "Certaines personnes pensent autrement.",
      "Tout homme est mortel.",
      "Toute la ville dort.",
      "Tous les enfants jouent.",
      "Toutes les portes sont fermées.",
      "Ils sont venus tous les deux.",
      "Elles sont venues toutes les deux.",
      "Tous les deux jours, il court.",
      "Elle est toute contente.",
      "Elles présentent toutes des petits inconvénients.",
      "Les élèves attentifs écoutent.",
      "Quels beaux enfants !",
      "Une petite élève arrive.",
      "Un jeune enfant joue.",
      "Les petites élèves chantent.",
      "Il mange une souris grise.",
      "Les souris dansent.",
      "Le prix des fichiers est élevé.",
      "Ces données sont structurées.",
      "Chaque enfant a un livre.",
      "Il n'y a aucuns frais de dossier.",
      "Je n'ai eu aucune nouvelle.",
      "Il a trois chats.",
      // A noun written alike in both numbers, read singular by its epithet, has no plural to take.
      "Un contrat de 6 mois renouvelable.",
      "Elle porte des chaussures marron.",
      "Tu as un aide précieux.",
      "Merci pour ton aide précieuse.",
      // A person noun of both genders after a plural determiner.
      "Les aides dévoués sont partis.", "Mes aides sont partis.",
      "Ils sont arrivés les premiers.",
      // A present participle closing a participle clause.
      "Les années passant, il a oublié.", "Les jours passant, elle a guéri.",
      // A present participle with a complement of its own; «court» after
      // the object of a verb of cutting.
      "Les mineurs vivant au foyer sont considérés comme assurés.", "Une femme vivant à Paris est venue.",
      "Ne taillez pas les hortensias trop court.", "Il faut couper les tiges court.",
      // «même» in the singular after its plural noun: the adverb that stresses it.
      "Les enfants même savent cela.",
      // Past the object, the epithet of the subject set apart.
      "Ils ont terminé la saison invaincus à domicile.", "Elles ont quitté le bureau épuisées.",
      // «surface» after «refaire» is the noun of the set phrase.
      "Alors qu'elle pensait avoir tourné la page, une ancienne amie refait surface.", "Les doutes refont surface.",
      "Mets une espace fine avant le point-virgule.",
      "Il faut un grand espace vert.",
      "Il mange une moule farcie.",
      "Ils ont tous les deux raison.",
      "C'est pareil pour moi.",
      "Une chose pareille ne se reproduira pas.",
      "Des robes cerise.",
      // An agent noun in «-eur» in apposition to a noun that names no person.
      "Il faut les droits administrateur pour installer le paquet.",
      "Créez des comptes utilisateur.",
      // Of the other gender too for «utilisateur» and «administrateur», and past the identifier apposed first.
      "Apt-get n’offre qu’une interface utilisateur en ligne de commandes.", "La console administrateur.",
      "Il accepte l'option -U utilisateur pour se connecter.",
      // A present participle before the complement in «de» that the parse hung on the noun.
      "Vous pouvez supprimer tous les fichiers de configuration subsistant des paquets supprimés.",
      "Je ramasse les feuilles mortes.",
      // A noun of common use stays apposed; an adjective after a time noun may be the subject's.
      "La satisfaction client est notre priorité.", "Il a travaillé une heure seul.",
      "Elle a terminé le projet, même épuisée, avant minuit.",
      "Le concert aura lieu à la mairie, suivi d'un vin d'honneur.",
      // «tout seul» tells of the subject, not of the noun before it.
      "J'ai rangé ma chambre tout seul.",
      // Corpus sentences: a reading that disagrees where another agrees, an
      // epithet of the nearer noun that the parse hung on the farther one.
      "Une fois qu'elle est terminée, le RAID revient dans son état normal.",
      "Quelques options concernant le comportement de certaines touches particulières sont disponibles.",
      "La procédure sera complexe, étant donné la multiplicité des formats de fichiers existants.",
      "Le tour d'horizon des logiciels serveurs proposé par ce chapitre est loin d'être complet.",
      "Il est probablement judicieux que les données les plus importantes soient stockées ailleurs.",
      "Mon amie est partie.",
      "Son école est fermée.",
      "La plupart des gens dorment.",
      "Un des enfants pleure.",
      "Les cinq premières pages sont lues.",
      // Readings the parse kept where the sentence has others: «pas» and «la»
      // read as nouns, a proposed verb form, the first part of a compound.
      "Si la question n'est pas posée, il faut modifier le fichier de configuration.",
      "La directive smtpd_client_restrictions contrôle les machines autorisées.",
      "Il sera mentionné, afin de vous laisser la possibilité de l'installer malgré tout.",
      "Les « pseudo-paquets » permettent ainsi à certaines équipes d'utiliser le système.",
      "Ce rôle inclut différentes tâches, notamment le pilotage du matériel.",
      "Une mise à jour majeure du système cause parfois quelques soucis.",
      // Mass nouns stay singular after a quantity adverb.
      "Il y a beaucoup de monde.",
      "J'ai beaucoup de temps.",
      "Il met peu de sucre.",
      "Il y a trop de bruit.",
      "Il boit assez d'eau.", "Il y a beaucoup de bien à dire de ce livre.",
      // A noun naming a variable; a pronoun «tous» before a verb read as a noun too.
      "La variable n vaut trois.", "L'avis de tous compte.", "La santé de tous passe avant tout.",
      "Le bien de tous passe avant tout.",
      // A participle of feeling governs its «de» group: «la» is no noun
      // («la» the note) of a real subject after an impersonal «il».
      "Il a été très surpris de la nouvelle.",
      "Elle a été très émue de la lettre.", "Il a été informé de la nouvelle.",
      // Nouns of time that keep their plural: after a determiner, or after «par» outside a period.
      "Les lendemains de fête sont durs.",
      "Par moments, il pleut.",
      "Les oiseaux arrivent par milliers.",
      // «vacance» keeps its singular with a determiner; «cours» the noun of its own.
      "La vacance du poste dure depuis un mois.", "Ils sont partis en vacances.",
      // The nouns singular after «en» keep their plural with a determiner.
      "Les hausses de prix inquiètent les ménages.", "Les prix des loyers sont en hausse constante.",
      "Je reste à votre disposition pour toute question complémentaire.",
      "Les cours sont finis.", "Il suit un cours de dessin.", "Les enfants jouent dans les cours.",
      // After a comma, the object pronoun of a verb that is also a noun.
      "Il lit le livre, le place sur l'étagère et sort.",
      "Elle prend les clés, les place dans son sac et part.",
      "Il vérifie si un paquet est disponible, le place dans l'archive et régénère les fichiers.",
      // A floating «tous deux», before a bare noun of «avoir» or a counted noun.
      "Ils ont tous deux raison.", "Elles avaient toutes deux tort.", "Ils ont tous deux enfants.",
      "Ils ont deux raisons de partir.",
      // «drôle de» takes the determiner of the noun after it.
      "Il a eu une drôle d'idée.", "Quelle drôle d'histoire !", "Quel drôle de type !", "Ce drôle a filé.",
      // The epithet of a verbless line's first noun past its «de» complement.
      "La commune met à disposition des composteurs gratuits.", "Liste des allergènes disponible à l'accueil.",
      "Joue de porc confite au cidre.", "Liste des ingrédients disponible sur demande.",
      "Carte des vins disponible sur demande.",
  };
  const auto r = Corrige(phrases);
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) EXPECT_TRUE(r[i].empty()) << phrases[i] << " : " << DecritDetections(r[i]);
}

// «tout» before an adjective: it agrees before a feminine word that begins
// with a consonant or an aspirated h, and is left as typed elsewhere; before
// a word that elides it is the adverb, not a determiner of that word read as
// a noun. Before the plural participle of a verb whose compound tenses take
// «être» it is the pronoun «tous».
TEST(AccordsGroupeNominal, ToutDevantUnAdjectif) {
  struct Cas {
    const char* phrase;
    const char* texte;       // the «tout» to correct, null for none
    const char* suggestion;
  };
  const std::vector<Cas> cas = {
      {"Elles sont tout contentes.", "tout", "toutes"},
      {"Elles sont toute contentes.", "toute", "toutes"},
      {"Elle est tout contente.", "tout", "toute"},
      {"Elle porte une robe tout neuve.", "tout", "toute"},
      {"Elles sont toutes contentes.", nullptr, nullptr},
      {"Elle est toute honteuse.", nullptr, nullptr},
      {"Elle est tout heureuse.", nullptr, nullptr},
      {"Elles étaient tout émues.", nullptr, nullptr},
      {"Ils sont tout contents.", nullptr, nullptr},
      {"Il est tout petit.", nullptr, nullptr},
      {"Ils sont tout venus.", "tout", "tous"},
      {"Nous sommes tout arrivés à l'heure.", "tout", "tous"},
      {"Ils sont tous venus.", nullptr, nullptr},
      {"Il est tout venu.", nullptr, nullptr},
      {"Ils sont tout étonnés.", nullptr, nullptr},
      // The lexicon's auxiliary traits: «être» only, either auxiliary; not an essentially pronominal verb.
      {"Ils sont tout restés.", "tout", "tous"},
      {"Ils sont tout décédés.", "tout", "tous"},
      {"Ils sont tout recroquevillés.", nullptr, nullptr},
      // Either auxiliary: under «être» the «tout» is no object of the participle.
      {"Ils sont tout entrés.", "tout", "tous"},
      {"Ils sont tout sortis de la maison.", "tout", "tous"},
      {"Ils ont tout rentré.", nullptr, nullptr},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.emplace_back(c.phrase);
  const auto r = DetectionsHoteParParagraphe(phrases, {"AccordToutDansToutAdj_", "AccordDetNom_"});
  ASSERT_EQ(r.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    if (!cas[i].texte) {
      EXPECT_TRUE(r[i].empty()) << cas[i].phrase << " : " << DecritDetections(r[i]);
      continue;
    }
    ASSERT_EQ(r[i].size(), 1u) << cas[i].phrase << " : " << DecritDetections(r[i]);
    EXPECT_EQ(r[i][0].nom, "AccordToutDansToutAdj_GenreEtNombreDeLaMere") << cas[i].phrase;
    EXPECT_EQ(r[i][0].texte, cas[i].texte) << cas[i].phrase;
    EXPECT_EQ(r[i][0].suggestion, cas[i].suggestion) << cas[i].phrase;
    EXPECT_FALSE(r[i][0].message.empty()) << cas[i].phrase;
  }
}

// An adjective of both genders leaves «tout» the gender of what it qualifies:
// the subject of its attribute, the noun of its epithet.
TEST(AccordsGroupeNominal, ToutDevantUnAdjectifDesDeuxGenres) {
  VerifieTrouvees({
      {"Elle est restée tout pâle.", {"16-20 tout AccordToutDansToutAdj_Feminin → toute"}},
      {"Elle a les mains tout sales.", {"17-21 tout AccordToutDansToutAdj_GenreEtNombreDeLaMere → toutes"}},
      {"Elle est restée toute pâle.", {}},
      {"Il est resté tout pâle.", {}},
      {"Elle est tout aimable.", {}},
  });
}

// «lequel» takes the gender of the «de» group after it that names what it
// picks, though the tree may hang that group on the verb.
TEST(AccordsGroupeNominal, PronomInterrogatifEtSonComplement) {
  struct Cas {
    const char* phrase;
    const char* nom;  // empty: nothing to say
    const char* texte;
    const char* suggestion;
  };
  const Cas cas[] = {
      {"Laquelle de ces deux films préfères-tu ?", "AccordPronAvecCompl_Masculin", "Laquelle", "Lequel"},
      {"Lequel de ces deux robes veux-tu ?", "AccordPronAvecCompl_Feminin", "Lequel", "Laquelle"},
      {"Lequel de ces deux films préfères-tu ?", "", "", ""},
      {"Laquelle de ces deux robes veux-tu ?", "", "", ""},
      // «livre» is of both genders: no verdict.
      {"Laquelle de ces livres préfères-tu ?", "", "", ""},
  };
  for (const Cas& k : cas) {
    const auto v = DetectionsHote(k.phrase, {"AccordPronAvecCompl_"});
    if (!*k.nom) {
      EXPECT_TRUE(v.empty()) << k.phrase;
      continue;
    }
    ASSERT_EQ(v.size(), 1u) << k.phrase;
    EXPECT_EQ(v[0].nom, k.nom) << k.phrase;
    EXPECT_EQ(v[0].texte, k.texte) << k.phrase;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.phrase;
  }
}

// After a comma, «les» before a singular noun that is also a verb, the group
// being the subject of a plural verb: the determiner's tree is kept, so the
// agreements after the verb are judged too.
TEST(AccordsGroupeNominal, DeterminantApresVirguleSujetDuVerbe) {
  struct Cas {
    const char* phrase;
    const char* attribut;    // the word after the verb to correct
    const char* suggestion;
  };
  const Cas cas[] = {
      {"Quand il pleut, les rue sont mouillées et glissante.", "glissante", "glissantes"},
      {"Ce matin, les route étaient glissante.", "glissante", "glissantes"},
      {"Hier, les porte sont fermée.", "fermée", "fermées"},
      {"Hier, les porte sont fermées et verrouillée.", "verrouillée", "verrouillées"},
  };
  for (const Cas& k : cas) {
    const auto v = DetectionsHote(k.phrase, {"AccordDetNom_", "AccordAttributAvecAgent_", "AccordPartPasseAvecEtre"});
    ASSERT_EQ(v.size(), 2u) << k.phrase << " : " << DecritDetections(v);
    EXPECT_EQ(v[0].nom, "AccordDetNom_NomAuPlur") << k.phrase;
    EXPECT_EQ(v[1].texte, k.attribut) << k.phrase;
    EXPECT_EQ(v[1].suggestion, k.suggestion) << k.phrase;
  }
}

}  // namespace
