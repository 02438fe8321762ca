// The agreement of verbs as a user meets it: `verbule corrige` on real
// sentences, the detection with its span, message and suggestion, and
// nothing on the correct twin of each sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lance_hote.h"

namespace {

std::vector<DetectionHote> Corrige(const std::string& texte) { return DetectionsHote(texte); }

// The names of the agreement findings (the lexicon and the surface checks may flag other words).
const std::vector<std::string_view> kAccords = {"AccordVerbe", "AccordPartPasse", "AccordAttribut", "AccordATTR",
                                                "AccordSujet"};

// The agreement findings only.
std::vector<DetectionHote> Accords(const std::vector<DetectionHote>& v) {
  std::vector<DetectionHote> r;
  for (const DetectionHote& d : v)
    if (std::ranges::any_of(kAccords, [&](std::string_view p) { return d.nom.starts_with(p); })) r.push_back(d);
  return r;
}

// Each sentence raises one agreement finding, with its message; its agreed twin none.
TEST(AccordVerbesHote, PhrasesFautivesEtLeurCorrection) {
  const std::vector<CasFauteHote> cas = {
      {"Ils mange.", "AccordVerbeAvecSujet_P3Plur", 4, 9, "mangent", "Ils mangent."},
      // «tout le temps» completes a verb without object as «toute la journée» does.
      {"Les élèves rit tout le temps.", "AccordVerbeAvecSujet_P3Plur", 11, 14, "rient", "Les élèves rient tout le temps."},
      // The future in «-rons» for «-ront», and for a singular subject.
      {"Ils partirons demain.", "AccordVerbeAvecSujet_P3Plur", 4, 13, "partiront", "Ils partiront demain."},
      {"Mon frère mangerons tôt.", "AccordVerbeAvecSujet_P3Sing", 10, 19, "mangera", "Mon frère mangera tôt."},
      // A plural «être» and a plural participle against a singular «il»: the pronoun is corrected.
      {"Il se sont levés tôt.", "AccordSujetAvecVerbe_Pluriel", 0, 2, "Ils", "Ils se sont levés tôt."},
      {"Elle sont venues hier.", "AccordSujetAvecVerbe_Pluriel", 0, 4, "Elles", "Elles sont venues hier."},
      // A plural heard unlike its singular: the pronoun is corrected; one heard alike keeps the verb corrected.
      {"Mes parents sont partis et il reviennent demain.", "AccordSujetAvecVerbe_Pluriel", 27, 29, "ils",
       "Mes parents sont partis et ils reviennent demain."},
      {"Elle font du sport.", "AccordSujetAvecVerbe_Pluriel", 0, 4, "Elles", "Elles font du sport."},
      {"Il prennent le train.", "AccordSujetAvecVerbe_Pluriel", 0, 2, "Ils", "Il prend le train."},
      {"Il mangent une pomme.", "AccordVerbeAvecSujet_P3Sing", 3, 10, "mange", "Ils mangent une pomme."},
      {"Il courent vite.", "AccordVerbeAvecSujet_P3Sing", 3, 10, "court", "Il court vite."},
      {"Il mangeaient tard.", "AccordVerbeAvecSujet_P3Sing_Imparfait", 3, 13, "mangeait", "Il mangeait tard."},
      // A form of both moods is corrected in the mood its clause asks.
      {"Il faut qu'il viennent.", "AccordVerbeAvecSujet_P3Sing", 14, 22, "vienne", "Il faut qu'ils viennent."},
      {"Il faut que l'enfant viennent demain.", "AccordVerbeAvecSujet_P3Sing", 21, 29, "vienne",
       "Il faut que l'enfant vienne demain."},
      {"Pour que tout le monde comprennent, parle lentement.", "AccordVerbeAvecSujet_P3Sing", 23, 34, "comprenne",
       "Pour que tout le monde comprenne, parle lentement."},
      {"Il reste parce que l'enfant viennent demain.", "AccordVerbeAvecSujet_P3Sing", 28, 36, "vient",
       "Il reste parce que l'enfant vient demain."},
      // A singular «il» before it speaks of one person: the verb is corrected.
      {"Il hésite puis il reviennent.", "AccordVerbeAvecSujet_P3Sing", 18, 28, "revient", "Il hésite puis il revient."},
      // A date before a place: the place goes to the verb, the reflexive is the object.
      {"Ils se sont marié l'été dernier en Bretagne.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", 12, 17,
       "mariés", "Ils se sont mariés l'été dernier en Bretagne."},
      // An infinitive subject takes the third person singular.
      {"Partir coûtent cher.", "AccordVerbeAvecSujet_P3Sing", 7, 14, "coûte", "Partir coûte cher."},
      // The same subject in the last member of a coordination of clauses, each with its own subject.
      {"Voyager, c'est apprendre, mais partir coûtent cher.", "AccordVerbeAvecSujet_P3Sing", 38, 45, "coûte",
       "Voyager, c'est apprendre, mais partir coûte cher."},
      // A coordinated clause whose verb takes «de» («en») as its frame.
      {"Nous avons bien reçu votre lettre et nous vous en remercie.", "AccordVerbeAvecSujet_P1Plur", 50, 58,
       "remercions", "Nous avons bien reçu votre lettre et nous vous en remercions."},
      // A quantity before a possessive or demonstrative determiner: the noun gives the number.
      {"Beaucoup de mes amis pense que tu as raison.", "AccordVerbeAvecSujet_P3Plur", 21, 26, "pensent",
       "Beaucoup de mes amis pensent que tu as raison."},
      {"Peu de ses élèves a compris.", "AccordVerbeAvecSujet_P3Plur", 18, 19, "ont", "Peu de ses élèves ont compris."},
      // A clitic «se» or «me» before the verb, which also reads as a noun, on a tree «aussi» lowers.
      {"Mes parents aussi se trompe souvent.", "AccordVerbeAvecSujet_P3Plur", 21, 27, "trompent",
       "Mes parents aussi se trompent souvent."},
      {"Les enfants eux aussi se lave les mains.", "AccordVerbeAvecSujet_P3Plur", 25, 29, "lavent",
       "Les enfants eux aussi se lavent les mains."},
      {"Les filles aussi me parle.", "AccordVerbeAvecSujet_P3Plur", 20, 25, "parlent", "Les filles aussi me parlent."},
      // «lui» is no subject pronoun of the first person that «parle» also has.
      {"Les filles aussi lui parle.", "AccordVerbeAvecSujet_P3Plur", 21, 26, "parlent",
       "Les filles aussi lui parlent."},
      // The adjective attribute of «ce» or «cela» is neutral, masculine singular.
      {"C'est normale.", "AccordATTRDansCEstATTR_MascSing", 6, 13, "normal", "C'est normal."},
      {"Cela est fausse.", "AccordATTRDansCEstATTR_MascSing", 9, 15, "faux", "Cela est faux."},
      {"C'était gentille de ta part.", "AccordATTRDansCEstATTR_MascSing", 8, 16, "gentil",
       "C'était gentil de ta part."},
      // Each of coordinated attributes agrees with the subject, not only the group they make.
      {"Les chambres sont propres et spacieuse.", "AccordAttributAvecAgent_Pluriel", 29, 38, "spacieuses",
       "Les chambres sont propres et spacieuses."},
      {"La maison est grande et lumineux.", "AccordAttributAvecAgent_FemSing", 24, 32, "lumineuse",
       "La maison est grande et lumineuse."},
      // A floating «tous»: «même» closing the clause is the adjective; «vous» is plural.
      {"Ils sont tous même.", "AccordAttributAvecAgent_Pluriel", 14, 18, "mêmes", "Ils sont tous mêmes."},
      {"Elles sont toutes même.", "AccordAttributAvecAgent_Pluriel", 18, 22, "mêmes", "Elles sont toutes mêmes."},
      {"Vous êtes tous content.", "AccordAttributAvecAgent_Pluriel", 15, 22, "contents", "Vous êtes tous contents."},
      // The attribute of a clitic object agrees with it; the reflexive stands for the subject.
      {"Je la trouve belles.", "AccordAttributAvecAgent_Singulier", 13, 19, "belle", "Je la trouve belle."},
      {"Je me sens fatigués.", "AccordAttributAvecAgent_Singulier", 11, 19, "fatigué", "Je me sens fatigué."},
      {"Elles se sentent fatiguée.", "AccordAttributAvecAgent_Pluriel", 17, 25, "fatiguées",
       "Elles se sentent fatiguées."},
      {"Je les trouve gentil.", "AccordAttributAvecAgent_Pluriel", 14, 20, "gentils", "Je les trouve gentils."},
      // A detached epithet right after the verb, or after a comma, agrees with the subject.
      {"Les enfants sont rentrés fatigué de l'école.", "AccordAttributAvecAgent_Pluriel", 25, 32, "fatigués",
       "Les enfants sont rentrés fatigués de l'école."},
      {"Il est rentré fatigués.", "AccordAttributAvecAgent_Singulier", 14, 22, "fatigué", "Il est rentré fatigué."},
      {"Nous sommes partis content de notre journée.", "AccordAttributAvecAgent_Pluriel", 19, 26, "contents",
       "Nous sommes partis contents de notre journée."},
      {"Elle est arrivée, épuisé.", "AccordAttributAvecAgent_Feminin", 18, 24, "épuisée", "Elle est arrivée, épuisée."},
      // An adjective of the subject's state is a detached epithet after a verb of motion, even one that
      // reads as a noun too («content»).
      {"Elles sont parties contente.", "AccordAttributAvecAgent_Pluriel", 19, 27, "contentes",
       "Elles sont parties contentes."},
      {"Elles partent contente.", "AccordAttributAvecAgent_Pluriel", 14, 22, "contentes", "Elles partent contentes."},
      {"Elles sont parties furieuse.", "AccordAttributAvecAgent_Pluriel", 19, 27, "furieuses",
       "Elles sont parties furieuses."},
      // A participle of feeling with its «de» complement is no confused infinitive taking it as its object.
      {"Ils sont rentrés fatigué du voyage.", "AccordAttributAvecAgent_Pluriel", 17, 24, "fatigués",
       "Ils sont rentrés fatigués du voyage."},
      {"Les joueurs sont rentrés fatigué du déplacement.", "AccordAttributAvecAgent_Pluriel", 25, 32, "fatigués",
       "Les joueurs sont rentrés fatigués du déplacement."},
      // A detached coordination after the verb: each adjective member agrees.
      {"Il est rentré de vacances et contents.", "AccordAttributAvecAgent_Singulier", 29, 37, "content",
       "Il est rentré de vacances et content."},
      {"Il est rentré fatigué et contents.", "AccordAttributAvecAgent_Singulier", 25, 33, "content",
       "Il est rentré fatigué et content."},
      {"Il est rentré de voyage et contents.", "AccordAttributAvecAgent_Singulier", 27, 35, "content",
       "Il est rentré de voyage et content."},
      // The one that opens the sentence before its comma, and an apposed noun that reads as a participle.
      {"Fatiguée, le garçon est rentré.", "AccordAttributAvecAgent_Masculin", 0, 8, "Fatigué",
       "Fatigué, le garçon est rentré."},
      {"Arrivés en retard, il a manqué le train.", "AccordAttributAvecAgent_Singulier", 0, 7, "Arrivé",
       "Arrivé en retard, il a manqué le train."},
      {"Interrogée par nos journalistes, le maire a refusé de répondre.", "AccordAttributAvecAgent_Masculin", 0, 10,
       "Interrogé", "Interrogé par nos journalistes, le maire a refusé de répondre."},
      // A passive participle whose attribute was its object's at the active voice.
      {"Elle a été reconnu coupable.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 11, 18, "reconnue",
       "Elle a été reconnue coupable."},
      // An error inside either of two clauses joined by a comma, the second one negated.
      {"J'essaie, je ne réussit pas.", "AccordVerbeAvecSujet_P1Sing", 16, 23, "réussis", "J'essaie, je ne réussis pas."},
      {"Il pleut, ils n'y va pas.", "AccordVerbeAvecSujet_P3Plur", 18, 20, "vont", "Il pleut, ils n'y vont pas."},
      // A question after a statement, its question word before the subject and no inversion.
      {"Il est tard, comment tu rentre ?", "AccordVerbeAvecSujet_P2Sing", 24, 30, "rentres",
       "Il est tard, comment tu rentres ?"},
      {"Le site ne marche pas, comment je peut payer ?", "AccordVerbeAvecSujet_P1Sing", 34, 38, "peux",
       "Le site ne marche pas, comment je peux payer ?"},
      // A subject and verb that differ in person and number, with a clitic between them that costs the
      // tree a little weight of its own.
      {"Je n'y vont pas.", "AccordVerbeAvecSujet_P1Sing", 7, 11, "vais", "Je n'y vais pas."},
      {"Il pleut, je n'y vont pas.", "AccordVerbeAvecSujet_P1Sing", 17, 21, "vais", "Il pleut, je n'y vais pas."},
      {"Je t'interdit de sortir.", "AccordVerbeAvecSujet_P1Sing", 5, 13, "interdis", "Je t'interdis de sortir."},
      {"Nous n'y va pas.", "AccordVerbeAvecSujet_P1Plur", 9, 11, "allons", "Nous n'y allons pas."},
      {"Tu n'y va pas.", "AccordVerbeAvecSujet_P2Sing", 7, 9, "vas", "Tu n'y vas pas."},
      {"Nous n'en veut pas.", "AccordVerbeAvecSujet_P1Plur", 10, 14, "voulons", "Nous n'en voulons pas."},
      {"Ils ne le mange pas.", "AccordVerbeAvecSujet_P3Plur", 10, 15, "mangent", "Ils ne le mangent pas."},
      // «être» before a place complement: its noun reading «est» is no doubt on the tree.
      {"Les livres est sur la table.", "AccordVerbeAvecSujet_P3Plur", 11, 14, "sont", "Les livres sont sur la table."},
      {"Les livres de mon frère est sur la table.", "AccordVerbeAvecSujet_P3Plur", 24, 27, "sont",
       "Les livres de mon frère sont sur la table."},
      // «étaient» is also «étayer»: the reading of «être» takes the tie, and its singular.
      {"Le chat étaient là.", "AccordVerbeAvecSujet_P3Sing_Imparfait", 8, 15, "était", "Le chat était là."},
      {"La voiture étaient devant la maison.", "AccordVerbeAvecSujet_P3Sing_Imparfait", 11, 18, "était",
       "La voiture était devant la maison."},
      {"Elle est fatigué, je ne sors pas.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 9, 16, "fatiguée",
       "Elle est fatiguée, je ne sors pas."},
      {"Je mangeons une pomme.", "AccordVerbeAvecSujet_P1Sing", 3, 11, "mange", "Je mange une pomme."},
      // The imperative «mange» is of the second person, the indicative is not.
      {"Tu mange trop vite.", "AccordVerbeAvecSujet_P2Sing", 3, 8, "manges", "Tu manges trop vite."},
      {"Vous mangeons bien.", "AccordVerbeAvecSujet_P2Plur", 5, 13, "mangez", "Vous mangez bien."},
      {"Toi et moi partent demain.", "AccordVerbeAvecSujet_P1Plur", 11, 18, "partons", "Toi et moi partons demain."},
      // A plural collective wants a plural verb, whichever word it agrees with; a quantity
      // determiner leaves the number of its noun, plural or singular; «le nombre de» names a figure.
      {"Plusieurs milliers de personnes a manifesté dimanche.", "AccordVerbeAvecSujet_P3Plur", 32, 33, "ont",
       "Plusieurs milliers de personnes ont manifesté dimanche."},
      {"Des milliers de touristes visite la ville.", "AccordVerbeAvecSujet_P3Plur", 26, 32, "visitent",
       "Des milliers de touristes visitent la ville."},
      {"Des quantités de sable a disparu.", "AccordVerbeAvecCollectifPlurDeNSing_Pluriel", 23, 24, "ont",
       "Des quantités de sable ont disparu."},
      {"Peu de gens connaît la réponse.", "AccordVerbeAvecSujet_P3Plur", 12, 19, "connaissent",
       "Peu de gens connaissent la réponse."},
      {"Il y a beaucoup de monde qui attendent dehors.", "AccordVerbeAvecSujet_P3Sing", 29, 38, "attend",
       "Il y a beaucoup de monde qui attend dehors."},
      {"Trop de bruit empêchent de dormir.", "AccordVerbeAvecSujet_P3Sing", 14, 23, "empêche",
       "Trop de bruit empêche de dormir."},
      {"Le nombre de touristes augmentent chaque année.", "AccordVerbeAvecSujet_P3Sing", 23, 33, "augmente",
       "Le nombre de touristes augmente chaque année."},
      // A collective and its complement of one gender give it to the participle, whichever agrees.
      {"Une dizaine de personnes ont été blessés.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 33, 40, "blessées",
       "Une dizaine de personnes ont été blessées."},
      {"Un millier de soldats sont mortes.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 27, 33, "morts",
       "Un millier de soldats sont morts."},
      {"Des centaines de femmes sont venus.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 29, 34, "venues",
       "Des centaines de femmes sont venues."},
      // A noun whose masculine is a rare sense is feminine after a plural determiner.
      {"Les sommes sont versés.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 16, 22, "versées",
       "Les sommes sont versées."},
      // A lone infinitive subject takes a masculine singular participle or adjective.
      {"Fumer est interdite.", "AccordPartPasseAvecEtreAvecSujet_MascSing", 10, 19, "interdit", "Fumer est interdit."},
      // whatever the passive verb's object list: the act stands for a noun object.
      {"Tricher est punie.", "AccordPartPasseAvecEtreAvecSujet_MascSing", 12, 17, "puni", "Tricher est puni."},
      {"Stationner est autorisée ici.", "AccordPartPasseAvecEtreAvecSujet_MascSing", 15, 24, "autorisé",
       "Stationner est autorisé ici."},
      {"Tricher a été punie.", "AccordPartPasseAvecEtreAvecSujet_MascSing", 14, 19, "puni", "Tricher a été puni."},
      {"Fumer est dangereuse pour la santé.", "AccordAttributAvecAgent_Masculin", 10, 20, "dangereux",
       "Fumer est dangereux pour la santé."},
      // «nul» after the verb is the adjective of the noun before it, no direct object.
      {"Les deux équipes se sont quitté sur un score nul.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur", 25, 31,
       "quittées", "Les deux équipes se sont quittées sur un score nul."},
      // A subject «qui» agrees through its antecedent.
      {"J'ai des amis qui habite à Paris.", "AccordVerbeAvecSujet_P3Plur", 18, 24, "habitent",
       "J'ai des amis qui habitent à Paris."},
      {"Les gens qui pense cela ont tort.", "AccordVerbeAvecSujet_P3Plur", 13, 18, "pensent",
       "Les gens qui pensent cela ont tort."},
      // A verb form that is also a noun («la joue»), after «qui», on the lowered tree of «il y a».
      {"Il y a des enfants qui joue dehors.", "AccordVerbeAvecSujet_P3Plur", 23, 27, "jouent",
       "Il y a des enfants qui jouent dehors."},
      {"C'est moi qui a raison.", "AccordVerbeAvecSujet_P1Sing", 14, 15, "ai", "C'est moi qui ai raison."},
      // The same with a stressed pronoun set against it at the end.
      {"C'est moi qui a raison, pas toi.", "AccordVerbeAvecSujet_P1Sing", 14, 15, "ai",
       "C'est moi qui ai raison, pas toi."},
      // A form that is also a noun («la passe»), before an adverb that is also an adjective.
      {"Les années passe vite.", "AccordVerbeAvecSujet_P3Plur", 11, 16, "passent", "Les années passent vite."},
      // So in a relative clause, on its own weight: the main clause's does not count.
      {"Les enfants dont les parents travaille restent.", "AccordVerbeAvecSujet_P3Plur", 29, 38, "travaillent",
       "Les enfants dont les parents travaillent restent."},
      {"C'est la façon dont l'auteur décris les paysages.", "AccordVerbeAvecSujet_P3Sing", 29, 35, "décrit",
       "C'est la façon dont l'auteur décrit les paysages."},
      // «eux», the plural of the stressed «lui», is a plural antecedent.
      {"Ce sont eux qui a gagné.", "AccordVerbeAvecSujet_P3Plur", 16, 17, "ont", "Ce sont eux qui ont gagné."},
      // A passive infinitive agrees with the subject of the verb it completes.
      {"La demande doit être signé.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 21, 26, "signée",
       "La demande doit être signée."},
      {"Les rosiers vont devoir être taillé.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 29, 35, "taillés",
       "Les rosiers vont devoir être taillés."},
      // So does an infinitive object in «de» of a verb with no other object.
      {"La literie mériterait d'être changé.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 29, 35, "changée",
       "La literie mériterait d'être changée."},
      {"Ma sœur essaie d'être gentil.", "AccordAttributAvecAgent_Feminin", 22, 28, "gentille",
       "Ma sœur essaie d'être gentille."},
      // The participial clause that complements a noun agrees with it.
      {"Les candidats ayant été retenu seront contactés.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 24, 30,
       "retenus", "Les candidats ayant été retenus seront contactés."},
      {"La personne étant blessé a été transportée.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 18, 24, "blessée",
       "La personne étant blessée a été transportée."},
      // So does the attribute of an infinitive, of its passive too, and under an adverbial infinitive.
      {"Elle doit être gentil.", "AccordAttributAvecAgent_Feminin", 15, 21, "gentille", "Elle doit être gentille."},
      {"Cette décision devrait être rendu publique.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 28, 33, "rendue",
       "Cette décision devrait être rendue publique."},
      {"Cette décision devrait être rendue public.", "AccordAttributAvecAgent_Feminin", 35, 41, "publique",
       "Cette décision devrait être rendue publique."},
      {"Une croyance peut être utile sans être vrai.", "AccordAttributAvecAgent_Feminin", 39, 43, "vraie",
       "Une croyance peut être utile sans être vraie."},
      // «ce» and «cela» leave the verb's number open, not its person.
      {"C'étais génial.", "AccordVerbeAvecSujet_P3Sing_Imparfait", 2, 7, "était", "C'était génial."},
      {"Cela étais bien.", "AccordVerbeAvecSujet_P3Sing_Imparfait", 5, 10, "était", "Cela était bien."},
      // The familiar elided «t'» is also the subject «tu».
      {"T'a vu mon message ?", "AccordVerbeAvecSujet_P2Sing", 2, 3, "as", "T'as vu mon message ?"},
      // The element highlighted by «c'est … que» is the clause's object, not a doubt on its subject.
      {"C'est Paul que tout le monde connaissent.", "AccordVerbeAvecSujet_P3Sing", 29, 40, "connaît",
       "C'est Paul que tout le monde connaît."},
      {"Les enfants sont parti.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 17, 22, "partis",
       "Les enfants sont partis."},
      // «ceux», «celles-ci» … have a gender and number, unlike «ce» or «cela».
      {"Ceux-ci sont venu.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 13, 17, "venus", "Ceux-ci sont venus."},
      {"Celles qui sont parti attendent.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 16, 21, "parties",
       "Celles qui sont parties attendent."},
      // Agreed endings of «durer» that the lexicon lacks.
      {"Les travaux ont durés trois mois.", "AccordPartPasseAvecAvoirEtCODADroite_Invariable", 16, 21, "duré",
       "Les travaux ont duré trois mois."},
      {"Nous avons mangés.", "AccordPartPasseSansCOD_Invariable", 11, 17, "mangé", "Nous avons mangé."},
      // An always invariable participle typed with an agreement ending the lexicon lacks.
      {"Ils se sont succédés.", "AccordPartPasse_Invariable", 12, 20, "succédé", "Ils se sont succédé."},
      {"Elles se sont ressemblées.", "AccordPartPasse_Invariable", 14, 25, "ressemblé", "Elles se sont ressemblé."},
      {"Elles se sont ries de nous.", "AccordPartPasse_Invariable", 14, 18, "ri", "Elles se sont ri de nous."},
      {"Ils ne se sont jamais parlés.", "AccordPartPassePronominalSansCOD_Invariable1", 22, 28, "parlé",
       "Ils ne se sont jamais parlé."},
      // A singular «tout» before the participle is its direct object.
      {"Ils se sont tout racontés.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascSing", 17, 25, "raconté",
       "Ils se sont tout raconté."},
      // A word between the auxiliary and the participle, even one that reads as
      // an object pronoun, is no object placed before it.
      {"Les prix ont beaucoup augmentés.", "AccordPartPasseSansCOD_Invariable", 22, 31, "augmenté",
       "Les prix ont beaucoup augmenté."},
      {"Ils ont tout mangés.", "AccordPartPasseAvecAvoirEtCODADroite_Invariable", 13, 19, "mangé",
       "Ils ont tout mangé."},
      // A conjunction «que» beside a direct object after the participle is no relative object before it.
      {"Nous espérons que vous avez passés de bonnes fêtes.", "AccordPartPasseAvecAvoirEtCODADroite_Invariable", 28,
       34, "passé", "Nous espérons que vous avez passé de bonnes fêtes."},
      {"Les pommes que j’ai mangé sont bonnes.", "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur", 20, 25, "mangées",
       "Les pommes que j’ai mangées sont bonnes."},
      // A «que» clause for attribute of «être»: its own verb agrees, the clause agrees with nothing.
      {"Le problème est que les enfants sont parti.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 37, 42, "partis",
       "Le problème est que les enfants sont partis."},
      {"La vérité est qu'elles sont parti.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 28, 33, "parties",
       "La vérité est qu'elles sont parties."},
      // The «que» clause of «il se peut», «avoir peur», «il arrive»: its verb is checked.
      {"Il se peut que les enfants soient parti.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 34, 39, "partis",
       "Il se peut que les enfants soient partis."},
      {"J'ai peur que les enfants soient parti.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 33, 38, "partis",
       "J'ai peur que les enfants soient partis."},
      {"Il arrive que les trains soient supprimé.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 32, 40, "supprimés",
       "Il arrive que les trains soient supprimés."},
      // The neutral «ce» that «que» takes up is masculine singular.
      {"Ce que j'ai vue m'a choqué.", "AccordPartPasseAvecAvoirEtCODAGauche_MascSing", 12, 15, "vu",
       "Ce que j'ai vu m'a choqué."},
      {"Voici ce que nous avons trouvés.", "AccordPartPasseAvecAvoirEtCODAGauche_MascSing", 24, 31, "trouvé",
       "Voici ce que nous avons trouvé."},
      // A reflexive indirect object leaves the participle masculine singular,
      // whatever link the parse gives the reflexive of a verb that has no other.
      {"Ils se sont parlés hier soir.", "AccordPartPassePronominalSansCOD_Invariable1", 12, 18, "parlé",
       "Ils se sont parlé hier soir."},
      {"Ils se sont téléphonés hier.", "AccordPartPassePronominalSansCOD_Invariable1", 12, 22, "téléphoné",
       "Ils se sont téléphoné hier."},
      {"Ils se sont nuis.", "AccordPartPassePronominalSansCOD_Invariable1", 12, 16, "nui", "Ils se sont nui."},
      // A complement after the participle that the validation of the finding would weigh.
      {"Ils se sont écrits pendant des années.", "AccordPartPassePronominalSansCOD_Invariable1", 12, 18, "écrit",
       "Ils se sont écrit pendant des années."},
      {"Ils se sont parlés pendant des heures.", "AccordPartPassePronominalSansCOD_Invariable1", 12, 18, "parlé",
       "Ils se sont parlé pendant des heures."},
      // A direct object after the participle leaves the reflexive indirect.
      {"Elles se sont données rendez-vous.", "AccordPartPassePronominalAvecCOD_Invariable", 14, 21, "donné",
       "Elles se sont donné rendez-vous."},
      // An infinitive after «à», whatever link it has, is no direct object: the reflexive is.
      {"Elle s'est mis à pleurer.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemSing", 11, 14, "mise",
       "Elle s'est mise à pleurer."},
      {"Elles se sont amusé à dessiner.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur", 14, 19, "amusées",
       "Elles se sont amusées à dessiner."},
      // Nor is an infinitive after «pour»: a circumstantial clause.
      {"Nous nous sommes levé tôt pour partir.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", 17, 21, "levés",
       "Nous nous sommes levés tôt pour partir."},
      // An intransitive verb's participle has one form, read for the typed one.
      {"Plus de deux mille personnes ont participés au marathon.", "AccordPartPasseSansCOD_Invariable", 33, 43,
       "participé", "Plus de deux mille personnes ont participé au marathon."},
      {"Elles ont participées.", "AccordPartPasseSansCOD_Invariable", 10, 21, "participé",
       "Elles ont participé."},
      // The same typed form a word of its own as well (the noun «marchés»).
      {"Ils ont marchés toute la journée.", "AccordPartPasseSansCOD_Invariable", 8, 15, "marché",
       "Ils ont marché toute la journée."},
      // Nor a bare noun object of «avoir» (the noun «souris»).
      {"J'ai souris à la caissière.", "AccordPartPasseSansCOD_Invariable", 5, 11, "souri",
       "J'ai souri à la caissière."},
      {"Il a souris à sa mère.", "AccordPartPasseSansCOD_Invariable", 5, 11, "souri", "Il a souri à sa mère."},
      // So after the «être» of a pronominal verb.
      {"Nous nous sommes souris.", "AccordPartPassePronominalSansCOD_Invariable1", 17, 23, "souri",
       "Nous nous sommes souri."},
      // A feminine agreement ending too, the typed form a subjunctive of its own.
      {"Elles se sont souries.", "AccordPartPassePronominalSansCOD_Invariable1", 14, 21, "souri",
       "Elles se sont souri."},
      {"Elle s'est sourie.", "AccordPartPassePronominalSansCOD_Invariable1", 11, 17, "souri", "Elle s'est souri."},
      {"Elle a sourie.", "AccordPartPasseSansCOD_Invariable", 7, 13, "souri", "Elle a souri."},
      // The subject pronoun inverted between the auxiliary and the participle.
      {"Se sont-elles souries ?", "AccordPartPassePronominalSansCOD_Invariable1", 14, 21, "souri",
       "Se sont-elles souri ?"},
      {"Ont-ils marchés ?", "AccordPartPasseSansCOD_Invariable", 8, 15, "marché", "Ont-ils marché ?"},
      {"A-t-il dormis ?", "AccordPartPasseSansCOD_Invariable", 7, 13, "dormi", "A-t-il dormi ?"},
      // A word that is also an adverb, after a first-person clitic that the full verb «avoir» seldom takes.
      {"Ces films m'ont beaucoup plus.", "AccordPartPasseSansCOD_Invariable", 25, 29, "plu",
       "Ces films m'ont beaucoup plu."},
      // An adverb after the full verb «avoir» that also reads as the participle typed for it.
      {"Il a plus toute la nuit.", "AccordPartPasseSansCOD_Invariable", 5, 9, "plu", "Il a plu toute la nuit."},
      // A day adverb takes no degree: «plus» before it is no comparative.
      {"Il a plus hier.", "AccordPartPasseSansCOD_Invariable", 5, 9, "plu", "Il a plus de chance hier."},
      // «ni … ni» and «ou» leave the number to the verb, which the participle and the attribute follow.
      {"Ni lui ni sa sœur ne sont venu.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 26, 30, "venus",
       "Ni lui ni sa sœur ne sont venus."},
      {"Pierre ou Paul sont venu.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 20, 24, "venus",
       "Pierre ou Paul est venu."},
      {"Ni lui ni elle ne sont content.", "AccordAttributAvecAgent_Pluriel", 23, 30, "contents",
       "Ni lui ni elle n'est content."},
      {"Je me suis permise de vous écrire.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 18, "permis",
       "Je me suis permis de vous écrire."},
      {"Elles se sont promises de revenir.", "AccordPartPassePronominalAvecCOD_Invariable", 14, 22, "promis",
       "Elles se sont promis de revenir."},
      // Beside a direct object after the participle, the reflexive is the indirect object.
      {"Elle s'est cassée le bras.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 17, "cassé",
       "Elle s'est cassé le bras."},
      {"Ils se sont serrés la main.", "AccordPartPassePronominalAvecCOD_Invariable", 12, 18, "serré",
       "Ils se sont serré la main."},
      // The object after the participle begins with a determiner, whatever the verb.
      {"Elle s'est achetée une robe.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 18, "acheté",
       "Elle s'est acheté une robe."},
      {"Elle s'est préparée un café.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 19, "préparé",
       "Elle s'est préparé un café."},
      // «se tromper de»: the «de» group is no object, the participle agrees with the subject.
      {"Nous nous sommes trompé de route.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 17, 23, "trompés",
       "Nous nous sommes trompés de route."},
      {"Elle s'est trompé de numéro.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 11, 17, "trompée",
       "Elle s'est trompée de numéro."},
      // «de ce que» before a clause with its own subject: «ce que» is no exclamation there.
      {"Elle s'est souvenu de ce que son père avait dit.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 11, 18,
       "souvenue", "Elle s'est souvenue de ce que son père avait dit."},
      // After a negation the bare «de» brings in the direct object of a verb not built with «de», but completes
      // one that is: the reflexive is then its direct object.
      {"Elle ne s'est pas achetée de pain.", "AccordPartPassePronominalAvecCOD_Invariable", 18, 25, "acheté",
       "Elle ne s'est pas acheté de pain."},
      {"Ils ne se sont pas échappé de prison.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", 19, 26,
       "échappés", "Ils ne se sont pas échappés de prison."},
      {"Elles ne se sont pas privé de dessert.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 21, 26, "privées",
       "Elles ne se sont pas privées de dessert."},
      // «les échappés» of a race is a noun: the clause keeps a sure tree.
      {"Le peloton est revenus sur les échappés.", "AccordPartPasseAvecEtreAvecSujet_MascSing", 15, 22, "revenu",
       "Le peloton est revenu sur les échappés."},
      // A score after the participle is no direct object: the reflexive is.
      {"L'équipe s'est imposé deux buts à un.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemSing", 15, 21,
       "imposée", "L'équipe s'est imposée deux buts à un."},
      // «fait» before an infinitive it governs stays invariable.
      {"Elle s'est faite couper les cheveux.", "AccordPartPasseFaireOuLaisserROAvecCODInf_Invariable", 11, 16,
       "fait", "Elle s'est fait couper les cheveux."},
      // «laissé» before an infinitive agrees with the subject or stays masculine singular.
      {"Il s'est laissés convaincre.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascSing", 9, 16, "laissé",
       "Il s'est laissé convaincre."},
      {"Ils se sont laissée faire.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", 12, 19, "laissés",
       "Ils se sont laissés faire."},
      // A singular collective with a singular complement takes a singular verb.
      {"Une partie du public ont applaudi.", "AccordVerbeAvecSujet_P3Sing", 21, 24, "a",
       "Une partie du public a applaudi."},
      {"Elle est petit.", "AccordAttributAvecAgent_Feminin", 9, 14, "petite", "Elle est petite."},
      {"Ils sont malade.", "AccordAttributAvecAgent_Pluriel", 9, 15, "malades", "Ils sont malades."},
      {"Les maisons sont grande.", "AccordAttributAvecAgent_Pluriel", 17, 23, "grandes", "Les maisons sont grandes."},
      // A short spelling filed under its lemma («dispo», «disponible») keeps its own plural.
      {"Ils sont dispo demain.", "AccordAttributAvecAgent_Pluriel", 9, 14, "dispos", "Ils sont dispos demain."},
      {"Elle semble content.", "AccordAttributAvecAgent_Feminin", 12, 19, "contente", "Elle semble contente."},
      // An attribute with its «de» + infinitive complement.
      {"Elle est content de partir.", "AccordAttributAvecAgent_Feminin", 9, 16, "contente",
       "Elle est contente de partir."},
      // The interrogative «quel» as the attribute of an inverted subject.
      {"Quelle sont tes couleurs préférées ?", "AccordAttributAvecAgent_Pluriel", 0, 6, "Quelles",
       "Quelles sont tes couleurs préférées ?"},
      {"Quel est cette chose ?", "AccordAttributAvecAgent_Feminin", 0, 4, "Quelle", "Quelle est cette chose ?"},
      // «quel» of the concessive «quel que soit» agrees with the subject of «soit».
      {"Quel que soit la météo, nous partirons.", "AccordAttributAvecAgent_Feminin", 0, 4, "Quelle",
       "Quelle que soit la météo, nous partirons."},
      {"Quelle que soit le résultat, nous l'accepterons.", "AccordAttributAvecAgent_Masculin", 0, 6, "Quel",
       "Quel que soit le résultat, nous l'accepterons."},
      {"Nous partirons, quel que soit la météo.", "AccordAttributAvecAgent_Feminin", 16, 20, "quelle",
       "Nous partirons, quelle que soit la météo."},
      // The attribute of a comparison agrees as any other.
      {"Cette robe est plus jolis que l'autre.", "AccordAttributAvecAgent_FemSing", 20, 25, "jolie",
       "Cette robe est plus jolie que l'autre."},
      // «que» after a noun that takes no «que» clause is the relative pronoun, object of «vu».
      {"La fille que j’ai vu est partie.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 18, 20, "vue",
       "La fille que j’ai vue est partie."},
      // After «c'est», a noun without preposition is the antecedent of the relative «que».
      {"C'est une maison que j'ai acheté l'an dernier.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 26, 32,
       "achetée", "C'est une maison que j'ai achetée l'an dernier."},
      // «que» right after the noun of a complement that is no object: the relative on it, not the verb's completive.
      {"Je vous écris pour la facture que nous avons reçu hier.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 45,
       49, "reçue", "Je vous écris pour la facture que nous avons reçue hier."},
      {"Je vous appelle pour la lettre que vous avez envoyé.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 45, 51,
       "envoyée", "Je vous appelle pour la lettre que vous avez envoyée."},
      // So after a prepositional locution whose noun, read apart, could bear the relative, and after the
      // noun of a complement naming the matter written of, where the clause's verb has an intransitive use too.
      {"Je vous écris au sujet de la facture que nous avons reçu.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing",
       52, 56, "reçue", "Je vous écris au sujet de la facture que nous avons reçue."},
      {"Je vous écris au sujet de la réunion que nous avons annulé.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing",
       52, 58, "annulée", "Je vous écris au sujet de la réunion que nous avons annulée."},
      {"Il est absent en raison de la grève que les syndicats ont lancé.",
       "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 58, 63, "lancée",
       "Il est absent en raison de la grève que les syndicats ont lancée."},
      {"Au sein de l’équipe que vous avez rejoint, chacun est autonome.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing",
       34, 41, "rejointe", "Au sein de l’équipe que vous avez rejointe, chacun est autonome."},
      // After a plural noun that takes a «que» clause, a clause whose verb lacks its object (or has only a clitic
      // reading as its indirect object) and whose participle is unagreed is the relative on that noun.
      {"Les informations que vous m'avez envoyé sont utiles.", "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur", 33, 39,
       "envoyées", "Les informations que vous m'avez envoyées sont utiles."},
      {"Les demandes que nous avons reçu sont nombreuses.", "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur", 28, 32,
       "reçues", "Les demandes que nous avons reçues sont nombreuses."},
      // So after a singular noun when the verb seldom goes without its object.
      {"La demande que j'ai déposé hier est en cours.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 20, 26,
       "déposée", "La demande que j'ai déposée hier est en cours."},
      // So for verbs that put forward an idea or a reason, and «avoir», after a third-person subject.
      {"Les idées qu'il a proposé ont plu.", "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur", 18, 25, "proposées",
       "Les idées qu'il a proposées ont plu."},
      {"L'idée qu'elle a eu est géniale.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 17, 19, "eue",
       "L'idée qu'elle a eue est géniale."},
      // A «me» of another person than the subject is the indirect object of a verb that is not pronominal.
      {"Vos messages me sont bien parvenu.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 26, 33, "parvenus",
       "Vos messages me sont bien parvenus."},
      {"Les héros de ce roman sont différent.", "AccordAttributAvecAgent_Pluriel", 27, 36, "différents",
       "Les héros de ce roman sont différents."},
      {"Ils sont très différent l'un de l'autre.", "AccordAttributAvecAgent_Pluriel", 14, 23, "différents",
       "Ils sont très différents l'un de l'autre."},
      {"Cette idée m'est venu hier.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 17, 21, "venue",
       "Cette idée m'est venue hier."},
      {"Cette pensée m'est revenu.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 19, 25, "revenue",
       "Cette pensée m'est revenue."},
      // A reflexive direct object, or a reflexive without function, makes the participle agree with the subject.
      {"Ils se sont promené.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", 12, 19, "promenés",
       "Ils se sont promenés."},
      // Also for a verb that has an «à» object too.
      {"Elles se sont regardé dans le miroir.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur", 14, 21,
       "regardées", "Elles se sont regardées dans le miroir."},
      // A participle that is also a preposition («vu les circonstances») does
      // not introduce the time complement after «avoir».
      {"Je les ai vu hier soir.", "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur", 10, 12, "vus",
       "Je les ai vus hier soir."},
      {"Je les ai vu ce matin.", "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur", 10, 12, "vus",
       "Je les ai vus ce matin."},
      // Nor after «avoir» and its inverted subject.
      {"Quels films avez-vous vu cette semaine ?", "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur", 22, 24, "vus",
       "Quels films avez-vous vus cette semaine ?"},
      {"Elle s'est levé tôt.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemSing", 11, 15, "levée",
       "Elle s'est levée tôt."},
      {"Elle s'est évanoui.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 11, 18, "évanouie", "Elle s'est évanouie."},
      // Alone, the reflexive of «se rendre» is its direct object.
      {"Elle s'est rendu à Paris.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemSing", 11, 16, "rendue",
       "Elle s'est rendue à Paris."},
      // Read as its indirect object, the reflexive of a verb with no other object is its direct one.
      {"La ministre s'est rendu sur place dès lundi matin.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemSing", 18, 23,
       "rendue", "La ministre s'est rendue sur place dès lundi matin."},
      // «du» after a place locution («au bord», «au fond») begins its complement, not a partitive object.
      // «du» after a pronominal verb built with «de» begins its complement.
      {"Ils se sont plaint du bruit.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 12, 18, "plaints",
       "Ils se sont plaints du bruit."},
      {"Elles se sont occupé des enfants.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 14, 20, "occupées",
       "Elles se sont occupées des enfants."},
      {"Elles se sont promené au bord du lac.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur", 14, 21, "promenées",
       "Elles se sont promenées au bord du lac."},
      {"Elles se sont caché au fond du jardin.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur", 14, 19, "cachées",
       "Elles se sont cachées au fond du jardin."},
      // The participle of a clause coordinated with another agrees as in a clause of its own.
      {"Nous avons bien reçus votre demande et nous la traiterons rapidement.",
       "AccordPartPasseAvecAvoirEtCODADroite_Invariable", 16, 21, "reçu",
       "Nous avons bien reçu votre demande et nous la traiterons rapidement."},
      {"Elles ont beaucoup travaillés et elles dorment.", "AccordPartPasseSansCOD_Invariable", 19, 29, "travaillé",
       "Elles ont beaucoup travaillé et elles dorment."},
      {"Elles sont arrivé hier et elles repartent demain.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 11, 17,
       "arrivées", "Elles sont arrivées hier et elles repartent demain."},
      // A participle that is also a preposition («passé», «vu») after a plural «être» introduces nothing.
      {"Les filles sont passé devant moi.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 16, 21, "passées",
       "Les filles sont passées devant moi."},
      // A pronominal verbal locution holds its object: its participle does not agree.
      {"Elle s'est rendue compte de son erreur.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 24,
       "rendu compte", "Elle s'est rendu compte de son erreur."},
      // The reflexive of «se parler» is its indirect object, whatever follows the participle.
      {"Elles se sont parlées au téléphone.", "AccordPartPassePronominalSansCOD_Invariable1", 14, 21, "parlé",
       "Elles se sont parlé au téléphone."},
      {"Ils se sont rendus compte du danger.", "AccordPartPassePronominalAvecCOD_Invariable", 12, 25,
       "rendu compte", "Ils se sont rendu compte du danger."},
      // A form of both numbers («assis», «pris», «gris») takes the number it agrees with.
      {"Elles se sont assis sur le banc.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur", 14, 19, "assises",
       "Elles se sont assises sur le banc."},
      // A fronted «laquelle» is the object placed before, of its own gender.
      {"Laquelle as-tu choisi ?", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 15, 21, "choisie",
       "Laquelle as-tu choisie ?"},
      {"Les lettres que j'ai pris sont là.", "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur", 21, 25, "prises",
       "Les lettres que j'ai prises sont là."},
      // «les» of either gender takes up the noun put forward before the clause.
      {"Ces fleurs, je les ai cueilli ce matin.", "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur", 22, 29,
       "cueillies", "Ces fleurs, je les ai cueillies ce matin."},
      {"Ta voiture, tu l'as vendu ?", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 20, 25, "vendue",
       "Ta voiture, tu l'as vendue ?"},
      // «l'» linked to a noun of the clause before, or of the sentence before, takes its gender.
      {"Je ne trouve plus ma clé, où tu l'as mis ?", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 37, 40, "mise",
       "Je ne trouve plus ma clé, où tu l'as mise ?"},
      {"J'ai écrit une lettre et je l'ai envoyé.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 33, 39,
       "envoyée", "J'ai écrit une lettre et je l'ai envoyée."},
      {"J'ai perdu ma clé. Tu l'as mis où ?", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 27, 30, "mise",
       "J'ai perdu ma clé. Tu l'as mise où ?"},
      // «photos» has an adjective reading: the determiner does not make it a group of its own.
      {"Les photos que j'ai pris sont floues.", "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur", 20, 24, "prises",
       "Les photos que j'ai prises sont floues."},
      {"Elles sont gris.", "AccordAttributAvecAgent_FemPlur", 11, 15, "grises", "Elles sont grises."},
      // «ni» leaves the number to the sense, but a first or second person among the members makes the verb plural.
      {"Ni toi ni moi ne peuvent venir.", "AccordVerbeAvecSujet_P1Plur", 17, 24, "pouvons",
       "Ni toi ni moi ne pouvons venir."},
      // Otherwise it agrees as its verb does, here with the object placed before.
      {"Les projets qu'il a mené à bien sont finis.", "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur", 20, 31,
       "menés à bien", "Les projets qu'il a menés à bien sont finis."},
      // Before a «que» clause, the reflexive of «se douter», «se souvenir», «s'apercevoir» has no function: the
      // participle agrees with the subject, also when the clause's head is a participle.
      {"Elle s'est douté que tu viendrais.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 11, 16, "doutée",
       "Elle s'est doutée que tu viendrais."},
      {"Elle s'est souvenu que c'était lundi.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 11, 18, "souvenue",
       "Elle s'est souvenue que c'était lundi."},
      {"Ils se sont aperçu que la porte était fermée.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 12, 18,
       "aperçus", "Ils se sont aperçus que la porte était fermée."},
      // That of «s'imaginer», «se dire», «se rappeler» is an indirect object: the clause is the direct one.
      {"Elle s'est imaginée que tout irait bien.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 19, "imaginé",
       "Elle s'est imaginé que tout irait bien."},
      {"Elles se sont dites que tout irait bien.", "AccordPartPassePronominalAvecCOD_Invariable", 14, 19, "dit",
       "Elles se sont dit que tout irait bien."},
      {"Elle s'est rappelée que c'était lundi.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 19, "rappelé",
       "Elle s'est rappelé que c'était lundi."},
      {"Elle s'est répétée que tout irait bien.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 18, "répété",
       "Elle s'est répété que tout irait bien."},
      // «compte» is the object of «se rendre compte», before a «que» clause as before «de».
      {"Elle s'est rendue compte qu'il pleuvait.", "AccordPartPassePronominalAvecCOD_Invariable", 11, 24,
       "rendu compte", "Elle s'est rendu compte qu'il pleuvait."},
      // «nous» left to the context is plural: subject, reflexive or object before «avoir», and the subject
      // of an infinitive clause that a preposition introduces.
      {"Nous sommes allé à la plage dimanche.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 12, 16, "allés",
       "Nous sommes allés à la plage dimanche."},
      {"Nous avons été déçu par l'accueil.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 15, 19, "déçus",
       "Nous avons été déçus par l'accueil."},
      {"Nous nous sommes levé tôt ce matin.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", 17, 21, "levés",
       "Nous nous sommes levés tôt ce matin."},
      {"Le directeur nous a félicité pour notre travail.", "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur", 20, 28,
       "félicités", "Le directeur nous a félicités pour notre travail."},
      {"Nous sommes content de vous voir.", "AccordAttributAvecAgent_Pluriel", 12, 19, "contents",
       "Nous sommes contents de vous voir."},
      {"Nous avons attendu presque une heure avant d'être servi.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 50,
       55, "servis", "Nous avons attendu presque une heure avant d'être servis."},
      {"Ils ont travaillé pour être payé.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 28, 32, "payés",
       "Ils ont travaillé pour être payés."},
      // A plural member under «ni» or «ou» makes the verb plural.
      {"Ni le directeur ni ses adjoints n'était présents.", "AccordVerbeAvecSujet_P3Plur", 34, 39, "étaient",
       "Ni le directeur ni ses adjoints n'étaient présents."},
      {"Paul ou ses amis viendra.", "AccordVerbeAvecSujet_P3Plur", 17, 24, "viendront", "Paul ou ses amis viendront."},
      // «se» the indirect object beside «l'»: the participle agrees with «l'».
      {"Ils s'aimaient sans jamais se l'être avoués.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascSing", 37, 43,
       "avoué", "Ils s'aimaient sans jamais se l'être avoué."},
      // The attribute of a passive subject agrees with it, through «être» or «avoir été».
      {"Elle est portée disparu.", "AccordAttributAvecAgent_Feminin", 16, 23, "disparue",
       "Elle est portée disparue."},
      {"Elles ont été déclarées mort.", "AccordAttributAvecAgent_FemPlur", 24, 28, "mortes",
       "Elles ont été déclarées mortes."},
      {"Ils sont jugés coupable.", "AccordAttributAvecAgent_Pluriel", 15, 23, "coupables",
       "Ils sont jugés coupables."},
      // A true object of a verb of price agrees; its measure does not (see the correct sentences).
      {"Les efforts que ce travail m'a coûté sont immenses.", "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur", 31,
       36, "coûtés", "Les efforts que ce travail m'a coûtés sont immenses."},
      // A weather noun made by «elle» is an object: only «il» is impersonal.
      {"Les orages qu'elle a fait ont été violents.", "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur", 21, 25,
       "faits", "Les orages qu'elle a faits ont été violents."},
      // A place named by the numeral after it («porte douze») is a complement of place: the tree is sure.
      {"Les joueurs sont attendu porte douze.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 17, 24, "attendus",
       "Les joueurs sont attendus porte douze."},
      {"Les élèves sont attendu salle douze.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 16, 23, "attendus",
       "Les élèves sont attendus salle douze."},
      // «ont», not «été», gives a coordinated subject its number.
      {"Le directeur ainsi que ses adjoints ont été reçu.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 44, 48,
       "reçus", "Le directeur ainsi que ses adjoints ont été reçus."},
      // The auxiliary of a compound tense in a clause set after another one,
      // before a participle that is also a finite form («réussi», «pris»).
      {"Les enfants dorment, tu a réussi ?", "AccordVerbeAvecSujet_P2Sing", 24, 25, "as",
       "Les enfants dorment, tu as réussi ?"},
      {"Il pleut, tu a pris ton parapluie ?", "AccordVerbeAvecSujet_P2Sing", 13, 14, "as",
       "Il pleut, tu as pris ton parapluie ?"},
      {"Il est midi, vous a fini ?", "AccordVerbeAvecSujet_P2Plur", 18, 19, "avez", "Il est midi, vous avez fini ?"},
      // After «c'est», «que» takes up the whole group, not the noun of its «de» complement.
      {"C'est la voiture de mon père que j'ai emprunté.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 38, 46,
       "empruntée", "C'est la voiture de mon père que j'ai empruntée."},
      {"C'est la maison de mon oncle que nous avons visité.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 44, 50,
       "visitée", "C'est la maison de mon oncle que nous avons visitée."},
      // A pronoun after the verb of another gender or number resumes no subject: the noun is the object.
      {"Quelle voiture a-t-il acheté ?", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 22, 28,
       "achetée", "Quelle voiture a-t-il achetée ?"},
      {"Quels livres a-t-elle lu ?", "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur", 22, 24,
       "lus", "Quels livres a-t-elle lus ?"},
      {"Quelles questions vous a-t-il posé ?", "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur", 30, 34,
       "posées", "Quelles questions vous a-t-il posées ?"},
      // A group under «quel» is the object even when the pronoun after the verb has its gender and number.
      {"Quelle robe a-t-elle choisi ?", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 21, 27, "choisie",
       "Quelle robe a-t-elle choisie ?"},
      // A collective without its complement has its own gender, as antecedent and as subject.
      {"C'est la série que je t'ai conseillé.", "AccordPartPasseAvecAvoirEtCODAGauche_FemSing", 27, 36,
       "conseillée", "C'est la série que je t'ai conseillée."},
      {"La foule est parti.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 13, 18, "partie", "La foule est partie."},
      // «que» before a pronominal participle is its direct object, the reflexive the indirect one.
      {"La maison qu'ils se sont acheté est grande.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemSing", 25, 31,
       "achetée", "La maison qu'ils se sont achetée est grande."},
      {"Les lettres qu'elles se sont écrit sont gardées.", "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur", 29, 34,
       "écrites", "Les lettres qu'elles se sont écrites sont gardées."},
      // The weather an impersonal «il a fait» names leaves the participle invariable.
      {"La chaleur qu'il a faite cet été était terrible.", "AccordPartPasseAvecAvoirImpers_Invariable", 19, 24,
       "fait", "La chaleur qu'il a fait cet été était terrible."},
      // The subject of a participial clause gives its passive participle its gender.
      {"La réunion ayant été annulé, nous sommes partis.", "AccordPartPasseAvecEtreAvecSujet_FemSing", 21, 27,
       "annulée", "La réunion ayant été annulée, nous sommes partis."},
      // A singular noun after the bare «de» completes the verb: the reflexive is its direct object.
      {"Ils se sont échappé de prison.", "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur", 12, 19, "échappés",
       "Ils se sont échappés de prison."},
      // «dû» before an infinitive is never the «que»'s.
      {"Les lettres que j'ai dues écrire étaient nombreuses.", "AccordPartPasseSansCOD_Invariable", 21, 25, "dû",
       "Les lettres que j'ai dû écrire étaient nombreuses."},
      // «eu à» before an infinitive: the «que» is the infinitive's object.
      {"Les devoirs qu'il a eus à faire étaient longs.", "AccordPartPasseSansCOD_Invariable", 20, 23, "eu",
       "Les devoirs qu'il a eu à faire étaient longs."},
      // A form whose noun readings are all singular, after the plural noun opening the sentence, is its verb.
      {"Les mots reste.", "AccordVerbeAvecSujet_P3Plur", 9, 14, "restent", "Les mots restent."},
      // A bare singular noun closing a verbless sentence after a plural one is rather its verb.
      {"Les voisins, que nous connaissons bien, part en vacances.", "AccordVerbeAvecSujet_P3Plur", 40, 44, "partent",
       "Les voisins, que nous connaissons bien, partent en vacances."},
      // A future in «-ai» of another person than its subject's: the conditional after a main verb in the
      // imperfect or a pluperfect, the future after one in the present or the compound past.
      {"Je pensais que tu viendrai.", "AccordVerbeAvecSujet_P2Sing", 18, 26, "viendrais", "Je pensais que tu viendrais."},
      {"Il avait dit qu'il viendrai.", "AccordVerbeAvecSujet_P3Sing_Conditionnel", 19, 27, "viendrait",
       "Il avait dit qu'il viendrait."},
      {"Je pense que tu viendrai.", "AccordVerbeAvecSujet_P2Sing", 16, 24, "viendras", "Je pense que tu viendras."},
      {"J'ai cru qu'il viendrai.", "AccordVerbeAvecSujet_P3Sing", 15, 23, "viendra", "J'ai cru qu'il viendra."},
      // The conditional of politeness in a question on a verb of will or ability; other verbs keep the future.
      {"Pourrai-tu me passer le sel ?", "AccordVerbeAvecSujet_P2Sing", 0, 7, "Pourrais", "Pourrais-tu me passer le sel ?"},
      {"Viendrai-tu demain ?", "AccordVerbeAvecSujet_P2Sing", 0, 8, "Viendras", "Viendras-tu demain ?"},
  };
  VerifieFautesHote(cas, {kAccords, true});
}

// A participle agreed with the measure a verb of duration, distance or price
// takes is flagged for checking, with its masculine singular; the object of
// the same verbs («les dangers qu'il a courus») agrees, and a number word
// without complement stays open («une dizaine sont venus»).
TEST(AccordVerbesHote, ComplementDeMesureAvantLeParticipe) {
  const std::vector<CasFauteHote> cas = {
      {"Les vingt minutes qu'il a courues l'ont fatigué.", "AlertePartPasseAvecComplDeMesure_AccAVerifier", 26, 33,
       "couru", "Les vingt minutes qu'il a couru l'ont fatigué."},
      {"Les dix ans qu'il a vécus à Lyon l'ont marqué.", "AlertePartPasseAvecComplDeMesure_AccAVerifier", 20, 25,
       "vécu", "Les dix ans qu'il a vécu à Lyon l'ont marqué."},
      {"Les cent euros que ce livre m'a coûtés sont perdus.", "AlertePartPasseAvecComplDeMesure_AccAVerifier", 32, 38,
       "coûté", "Les cent euros que ce livre m'a coûté sont perdus."},
      // «que» read as the participle's complement of time.
      {"Les deux heures que j'ai attendues m'ont paru longues.", "AlertePartPasseAvecComplDeMesure_AccAVerifier", 25,
       34, "attendu", "Les deux heures que j'ai attendu m'ont paru longues."},
      {"Combien d'heures avez-vous travaillées ?", "AlertePartPasseAvecComplDeMesure_AccAVerifier", 27, 38,
       "travaillé", "Combien d'heures avez-vous travaillé ?"},
  };
  VerifieFautesHote(cas, {{"Alerte", "AccordPartPasse"}, true});
  for (const char* texte : {"Les dangers qu'il a courus étaient réels.", "Les efforts que ce projet m'a coûtés étaient vains.",
                            "Une dizaine sont venus."})
    EXPECT_TRUE(Accords(Corrige(texte)).empty()) << texte;
}

// Readings whose agreement is left be, each beside a neighbour that keeps
// its finding: a subject whose determiner and noun disagree in number gives
// the participle after «être» none (the noun group's finding comes first); a
// «qui» hung on the noun of a «de» group may be its head noun's, whose number
// the verb in the third person has; a subject read as a respelling of an
// unknown word, with no determiner, leaves its typed verb be.
TEST(AccordVerbesHote, AccordsLaissesAuxLecturesIncertaines) {
  const std::vector<std::vector<const char*>> cas = {
      {"Seuls les « binary blobs » peuvent être distribués.", "Les enfants sont parti.",
       "AccordPartPasseAvecEtreAvecSujet_MascPlur"},
      {"Voici des citations provenant de la liste qui peuvent aider.", "La fille des voisins qui chantes est là.",
       "AccordVerbeAvecSujet_P3Sing"},
      {"sid est le garçon des voisins qui casse tous les jouets.", "Les enfents est partis.",
       "AccordVerbeAvecSujet_P3Plur"},
  };
  for (const auto& c : cas) {
    EXPECT_TRUE(Accords(Corrige(c[0])).empty()) << c[0];
    const auto v = Accords(Corrige(c[1]));
    ASSERT_EQ(v.size(), 1u) << c[1];
    EXPECT_EQ(v[0].nom, c[2]) << c[1];
  }
}

// A sentence opened by «d'un côté» or «d'une part» and a subordinate clause
// keeps its plural subject: the opening group is the verb's complement, not
// its subject.
TEST(AccordVerbesHote, SujetPlurielApresDUnCoteEtUneSubordonnee) {
  for (const char* t : {"D'un côté, si tu viens, des amis pourraient venir.",
                        "D'un autre côté, si une distribution s'appelait Debian, des personnes pourraient le croire.",
                        "D'une part, si tu viens, des amis pourraient venir."})
    EXPECT_TRUE(Accords(Corrige(t)).empty()) << t;
}

// After the complement in a preposition of a verb of motion, an adjective of
// state or a participle that the complement's noun refuses is the subject's:
// it agrees with the subject, and in the subject's agreement it is left be.
TEST(AccordVerbesHote, EpitheteDuSujetApresSonComplement) {
  const std::vector<CasFauteHote> cas = {
      {"Les enfants sont rentrés de l'école très fatigué.", "AccordAttributAvecAgent_Pluriel", 41, 48, "fatigués",
       "Les enfants sont rentrés de l'école très fatigués."},
      {"Les élèves sont sortis de la classe soulagé.", "AccordAttributAvecAgent_Pluriel", 36, 43, "soulagés",
       "Les élèves sont sortis de la classe soulagés."},
  };
  VerifieFautesHote(cas, {{"Accord"}, false});
  // The noun's own epithet, and an adjective alike in both numbers.
  for (const char* texte : {"Ils sont partis du bureau contents.", "Ils sont sortis de la maison heureux.",
                            "Ils sont allés au marché couvert.", "Ils sont venus de la ville voisine."})
    for (const DetectionHote& d : Corrige(texte)) EXPECT_FALSE(d.nom.starts_with("Accord")) << texte << " " << d.nom;
}

// A word replaced by a fixed word suggests that word in the gender it takes: «leur» after «chacun» → «son», «sa».
TEST(AccordVerbesHote, RemplacementParUnMotFixe) {
  const std::vector<CasFauteHote> cas = {
      {"Chacun doit apporter leur repas.", "Substitue_LeurSon", 21, 25, "son", "Chacun doit apporter son repas."},
      {"Chacun prend leur temps.", "Substitue_LeurSon", 13, 17, "son", "Chacun prend son temps."},
      {"Je resterai jusques demain.", "Substitue_JusquesJusque", 12, 19, "jusque", "Je resterai jusqu'à demain."},
      // The possessive takes its noun's gender: «sa» before a consonant, «son» before a vowel.
      {"Chacun a pris leur valise.", "Substitue_LeurSon", 14, 18, "sa", "Chacun a pris sa valise."},
      {"Chacun vit leur vie.", "Substitue_LeurSon", 11, 15, "sa", "Chacun vit sa vie."},
      {"Tu connais sont adresse ?", "Conf_V_Etre_D_Son", 11, 15, "son", "Tu connais son adresse ?"},
      {"Il a pris son valise.", "AccordDetNom_DetAuFem", 10, 13, "sa", "Il a pris sa valise."},
  };
  VerifieFautesHote(cas, {});
}

TEST(AccordVerbesHote, MessagesDuVerbeEtDuParticipe) {
  auto v = Accords(Corrige("Ils mange."));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, "«mangent» s’accorde en nombre avec «ils».");
  v = Accords(Corrige("Les enfants sont parti."));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, "«partis», participe passé employé avec «être», s’accorde avec son sujet, «les enfants».");
  v = Accords(Corrige("Des quantités de sable a disparu."));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, "«ont» s’accorde avec le collectif «quantités» et non avec son complément «sable».");
  v = Accords(Corrige("Elle s'est levé tôt."));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, "«levée» (pronominal) s’accorde avec «s’», son complément d’objet direct placé devant.");
}

// Each message cites the verb it is about, with a determiner fault in the
// same sentence or not, and when verbs sharing the subject are coordinated.
TEST(AccordVerbesHote, LesMessagesCitentLeBonVerbe) {
  struct Cas {
    const char* texte;
    std::vector<std::string> attendus;  // "word: message" of every agreement finding, in text order
  };
  const Cas cas[] = {
      {"Les enfants mange.", {"mange: «mangent» s’accorde en nombre avec «enfants»."}},
      {"Les chat dort.",
       {"chat: «chats» et «les» doivent être du même nombre.", "dort: «dorment» s’accorde en nombre avec «chats»."}},
      {"Les enfants mange et dort.",
       {"mange: «mangent» s’accorde en nombre avec «enfants».",
        "dort: «dorment» s’accorde en nombre avec «enfants»."}},
      {"Le chien aboient et courent.",
       {"aboient: «aboie» s’accorde en nombre avec «chien».", "courent: «court» s’accorde en nombre avec «chien»."}},
      {"Paul et Léa chante et danse.",
       {"chante: «chantent» s’accorde en nombre avec «Paul et Léa».",
        "danse: «dansent» s’accorde en nombre avec «Paul et Léa»."}},
      {"Les fille chante, danse et rit.",
       {"fille: «filles» et «les» doivent être du même nombre.",
        "chante: «chantent» s’accorde en nombre avec «filles».", "danse: «dansent» s’accorde en nombre avec «filles».",
        "rit: «rient» s’accorde en nombre avec «filles»."}},
      {"Les enfant mange des pomme rouges et est content.",
       {"enfant: «enfants» et «les» doivent être du même nombre.",
        "mange: «mangent» s’accorde en nombre avec «enfants».",
        "pomme: «pommes» et «des» doivent être du même nombre.", "est: «sont» s’accorde en nombre avec «enfants».",
        "content: «contents» et «les enfants» doivent être du même genre et du même nombre."}},
  };
  for (const Cas& k : cas) {
    std::vector<std::string> vus;
    for (const DetectionHote& d : Corrige(k.texte))
      if (d.nom.starts_with("Accord")) vus.push_back(d.texte + ": " + d.message);
    EXPECT_EQ(vus, k.attendus) << k.texte;
  }
}

// «tel que» before «soit» is the concessive «quel que soit» misspelt: «quel»
// is proposed in the gender and number of the subject of «soit».
TEST(AccordVerbesHote, TelQueSoitPourQuelQueSoit) {
  for (const auto& [texte, attendu] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Tel que soit le résultat, nous continuerons.", "Conf_ParoGeneral Tel → Quel"},
           {"Telle que soit la décision, nous l'accepterons.", "Conf_ParoGeneral Telle → Quelle"},
           {"Tel que soient les résultats, nous continuerons.", "Conf_ParoGeneral Tel → Quels"}}) {
    std::vector<std::string> vus;
    for (const DetectionHote& d : Corrige(texte)) vus.push_back(d.nom + " " + d.texte + " → " + d.suggestion);
    EXPECT_EQ(vus, std::vector<std::string>{attendu}) << texte;
  }
}

// What a reader would not call a mistake: politeness, «on», a collective
// or a quantity, a pronominal participle, an object after «avoir».
TEST(AccordVerbesHote, CasLaissesTranquilles) {
  for (const char* texte :
       {"Vous êtes gentil.", "On est contents.", "La plupart des gens pensent.", "Elles se sont lavées.",
        // «vous» as the object may be a single person.
        "Je vous trouve fatigué.", "Nous nous sentons fatigués.",
        // A noun marked to stay as it is after a participle.
        "Les deux joueurs ont été déclarés forfait.", "Le juge les a déclarés forfait.",
        // A noun between the verb and the detached epithet may be what it modifies.
        "Elles sont rentrées de la fête déguisées.", "Il a vu les enfants fatigués.",
        // An apposed noun of its own gender, a subject of no known gender.
        "Victime de son succès, le site a fermé.", "Fatiguée, je suis rentrée.",
        // «vu que» opens a clause: no participle to agree.
        "Vu qu'il pleut, nous restons ici.", "Vu que tu es là, nous partons.",
        // «tel que soit» is the concessive «quel que soit» misspelt: no agreement with the subject after it.
        "Tel que soit le résultat, nous continuerons.", "Telle que soit la décision, nous l'accepterons.",
        // An adjective that is also a noun after a simple verb may be its object.
        "Les pays d'Amérique du Sud parlent surtout espagnol.", "Ils parlent surtout espagnol.",
        // An adjective of the subject's state after a verb of motion, agreed.
        "Elles sont parties contentes.", "Elles partent contentes.", "Elle est rentrée heureuse.",
        // Coordinated after a group of the same subject: no verb «conter».
        "Il est rentré de vacances et content.", "Ils sont rentrés de vacances et contents.",
        "Elles sont rentrées fatiguées et contentes.", "Il est revenu de voyage et content.",
        "Il a mangé des pommes.", "Tu es venue hier.", "La fille que j'ai vue est partie.",
        // An «l'» whose gender only a later «elle» suggests raises no agreement error.
        "Je l'ai vu hier, elle allait bien.", "Je l'ai vue hier, elle allait bien.",
        // A price after the verb is not its direct object.
        "La voiture s'est vendue dix mille euros.",
        // A singular collective or quantity agrees with itself or with its complement.
        "Une dizaine de personnes attendait.", "Une dizaine de personnes attendaient.",
        "La majorité des votants a choisi.", "La majorité des votants ont choisi.",
        "Un grand nombre de touristes visite la ville.", "Un grand nombre de touristes visitent la ville.",
        "La moitié des invités sont partis.", "Peu d'eau suffit.",
        "Un million de visiteurs sont venus.", "Un milliard de personnes vivent ici.",
        "Le peu de spectateurs présents a applaudi.", "Le peu de spectateurs présents ont applaudi.",
        // Their genders differ, or the complement has both: either agreement stands.
        "Une foule de manifestants ont été interpellés.", "Une foule de manifestants a été interpellée.",
        "Des milliers de personnes sont venues.", "Des milliers de personnes sont venus.",
        "Une dizaine d'élèves sont tombés malades.",
        // «laissé» before an infinitive: the subject's agreement or none.
        "Elle s'est laissée tomber.", "Elle s'est laissé tomber.", "Ils se sont laissé convaincre.",
        // A reflexive indirect object leaves the participle invariable.
        "Ils se sont parlé.", "Elles se sont souri.", "Elle s'est coupé le doigt.", "Ils se sont téléphoné hier.",
        "Elles se sont parlé.", "Ils se sont téléphoné.", "Ils se sont écrit.",
        // Also when the reflexive's link is that of a pronominal construction with an object.
        "Elle s'est lavé les mains.", "Elle s'est fait mal au genou.",
        // A noun after the bare «de» may complement a verb built with «de».
        "Elle s'est trompée de rue.",
        // An object before the participle rules over the indirect reflexive.
        "Les libertés qu'elle s'est permises.", "Elle s'est dite satisfaite.",
        // The object before the auxiliary still rules, with an adverb before the participle.
        "Les pommes, il les a beaucoup aimées.", "Des pommes, il en a beaucoup mangé.",
        // Coordinated clauses: each participle agrees with its own object or subject.
        "Il les a vus et il les a salués.", "Les fleurs qu'il a cueillies et qu'elle a rangées sont belles.",
        "Elle est partie tôt et elle est rentrée tard.", "Il ne s'est pas rendu compte du danger.",
        // «ni … ni» with a singular verb, and with feminine members.
        "Ni Pierre ni Paul n'est venu.", "Ni Marie ni Julie ne sont venues.",
        // The object before a participle whose reflexive is indirect.
        "Les lettres qu'ils se sont écrites.",
        // Before an infinitive, «que» is the object of the participle or of the infinitive.
        "Les chanteurs que j'ai entendus chanter étaient excellents.", "La chanson que j'ai entendu chanter est belle.",
        "Les enfants que j'ai vus jouer sont sages.",
        // Its reflexive beside a direct object is indirect all the same.
        "Elle s'est permis des remarques.",
        // An infinitive in «de» may be the object («se permettre de»); one in «à» is not («se mettre à»).
        "Elle s'est permis de partir.", "Ils se sont mis à rire.", "Elles se sont engagées à venir.",
        // The infinitive's subject is the object of «faire» or «voir», nobody under «il faut».
        "Il faut être prêts.", "Je les ai vues être emmenées.",
        // A prepositional group put in relief by «c'est … que» is not the object of the participle.
        "C'est avec une profonde tristesse que nous avons appris le décès de votre père.",
        "C'est dans cette ville que j'ai passé mon enfance.", "C'est à cette adresse que j'ai envoyé le colis.",
        // A participle agreed with the clitic makes it the object of a completive; a singular noun keeps hers,
        // and so does a plural one when a third person does what the verb says without its object.
        "Les preuves qu'il nous a trompés sont là.", "J'ai l'impression qu'il m'a compris.",
        "L'idée que vous avez mangé me plaît.", "Les documents que tu m'as transmis sont utiles.",
        "Les rumeurs qu'il a gagné sont fausses.", "Les rumeurs qu'ils ont gagné sont fausses.",
        // A verb that seldom goes without its object keeps the completive when its object follows.
        "L'idée qu'il a donné sa démission m'étonne.", "J'ai l'impression qu'il a eu peur.",
        // An indirect reflexive before a «que» clause; a direct one without it.
        "Elle s'est répété que tout irait bien.", "Elle s'est avoué qu'elle avait peur.",
        "Elle s'est juré qu'elle reviendrait.", "Nous nous sommes souvenus que la porte était fermée.",
        "Elle s'est imaginée en reine.",
        // A score is no object; a counted group with a price is one.
        "Les Bleus se sont imposés deux buts à zéro.", "Les filles se sont qualifiées deux buts à un.",
        "Elle s'est acheté deux robes à cent euros.",
        // The polite «vous» may be singular; a reflexive indirect object after «nous»; an attribute noun.
        "Vous êtes prié de fermer la porte.", "Vous êtes invitée, Madame.", "Nous nous sommes parlé.",
        "Vous vous êtes parlé hier.", "Les colis nous sont arrivés hier.",
        // A dative clitic of «venir» is its indirect object, not a reflexive.
        "Cette idée m'est venue.", "Cette pensée m'est revenue.", "Ces idées nous sont venues.",
        // «s'écrire» after a noun is passive and agrees; with its object after, the reflexive is indirect.
        "Ces lettres se sont écrites en une nuit.", "Ils se sont écrit des lettres.",
        "Il vient à Paris.", "Elle est venue à Paris.",
        "Nous nous sommes téléphoné.", "Nous sommes le premier mars.", "Il nous a parlé de son voyage.",
        // The subject of an infinitive clause after a preposition, and none under «il faut».
        "Il a attendu avant d'être servi.", "Il faut attendre avant d'être servi.",
        // Nor under any impersonal verb; a passive infinitive keeps its attribute.
        "Il convient d'être prudents.", "Pour n'avoir que les nouvelles les plus importantes, il convient de s'abonner.",
        "Elle doit être jugée coupable.", "Cette décision devrait être rendue publique.",
        // A verb with a person for object gives that person the infinitive in «de».
        "Je lui demande d'être prudent.", "Elle m'a demandé d'être patient.",
        "Les dossiers ayant été validés par le jury seront publiés.",
        // A time noun group before «nous» and a future in «-rons» is no singular subject.
        "Ce soir nous mangerons tôt.", "Cette semaine nous partirons.",
        // Nor is a noun before a subject pronoun of the verb's person: a called-upon group, a
        // detached one whose participle was typed as an infinitive.
        "Paul et Marie, vous venez ?", "Les devoirs terminer, nous irons au parc.",
        // After an object, or a complement of the saying's time, place or means, «que» opens the verb's completive.
        "Je dis à la fille que nous avons mangé.", "Il a dit ce matin que nous avons gagné.",
        "Il a annoncé pendant la réunion que nous avions gagné.", "Elle a appris par la radio que nous avions gagné.",
        "Il a annoncé au cours de la réunion que nous avions gagné.",
        // The noun «moi» after a determiner is of the third person.
        "Le moi et le surmoi sont des notions de psychanalyse.", "Le moi profond est caché.",
        // A noun whose masculine is a rare sense: feminine with its epithet, open without.
        "Les sommes promises ont été versées.", "Il a fait un petit somme.", "Mon aide est parti.",
        // Nor after a plural determiner when its masculine is a person.
        "Mes aides sont partis.", "Mes aides sont parties.",
        // «comme» before a bare noun names a role: no participle of «partir».
        "Il peut être utilisé seul ou comme partie d'un ensemble.",
        // «l'» takes up the object, not the subject, nor a name; a group
        // holding a noun of the other gender leaves its gender open.
        "Ma sœur a acheté un vélo et elle l'a payé cher.", "Ma tante a un fils, elle l'a élevé seule.",
        "Il ne faut pas vendre la peau de l'ours avant de l'avoir tué.",
        "La voisine a trouvé le chat, elle l'a ramené.", "J'ai emprunté le livre de ma sœur et je l'ai lu.",
        // «même» after a floating «tous» before more of the clause, or with «y», stays the adverb.
        "Ils sont tous même partis.", "Ils y sont tous même.", "Ils sont tous les mêmes.",
        "Ils sont tous même contents.",
        // Nouns joined by «et» under one singular determiner may name one being.
        "Mon collègue et ami est venu.", "Mon collègue et ami sont venus.",
        "Le président et fondateur de la société est parti.",
        // A participle agreed with the noun of the «de» complement is left be after «c'est».
        "C'est le frère de la femme que j'ai vue.",
        // A pronoun after the verb of the subject's gender and number resumes it.
        "Pierre a-t-il mangé ?", "Ta sœur a-t-elle appelé ?", "Tes parents sont-ils partis ?",
        // «voulu», «pu» after a «que» whose antecedent is another verb's object stand for that verb left out.
        "Elle a fait tous les efforts qu'elle a voulu.", "Il a fait toutes les démarches qu'il a pu.",
        // A noun set in relief before the clause, taken up by «l'», with a participle heading the sentence.
        "Ta sœur, je l'ai croisée ce matin.", "Ma valise, je l'ai oubliée à l'hôtel.",
        // The «que» after «ça fait» and a time is a conjunction.
        "Ça fait un bail qu'on ne s'est pas vus !",
        // A partitive «de» before an adjective or after a negation is the direct object.
        "Elle s'est acheté de beaux habits.", "Elle ne s'est pas acheté de pain.",
        // The «de» group of a verb built with «de» is no partitive object, after a negation or before an article.
        "Ils ne se sont pas échappés de prison.", "Ils ne se sont jamais échappés de la prison.",
        "Ils se sont échappés de la prison.", "Ne se sont-ils pas échappés de prison ?",
        "Elles ne se sont plus privées de dessert.",
        // An always invariable participle has no form to agree with the subject in.
        "Elles se sont ri de nous.", "Elles se sont nui.", "Elles ne se sont jamais parlé.",
        // «tout» object before the participle; the floating «tous» of the subject still agrees.
        "Ils se sont tout raconté.", "Elles se sont tout avoué.", "Ils se sont tous lavés.",
        // A verb with a «de» frame that takes a direct object too: «de la» brings in a partitive one.
        "Elles se sont servi de la soupe.",
        // «eus» without an infinitive after it agrees with the «que».
        "Les problèmes qu'elle a eus l'ont marquée.",
        // «tu» hyphen-joined to the verb is its subject, on every reading the parser may fall back on.
        "Combien de fois l'as-tu vue ?", "Combien de fois l'as-tu lue ?",
        // The group after an imperative opened by «ne» and a clitic is no inverted subject.
        "Ne le quittez pas des yeux.", "Ne la quitte pas des yeux."})
    EXPECT_TRUE(Accords(Corrige(texte)).empty()) << texte;
}

// «somme» after a subject «nous» that opens its clause is «sommes», verb or
// auxiliary, and so after a subject ending in «et moi»; the noun, «en somme»,
// «somme toute» and «sommer» stay as typed.
TEST(AccordVerbesHote, SommeApresNousSujet) {
  struct Cas {
    const char* texte;
    int debut, fin;
  };
  // «ne» and object pronouns may stand between the subject and the verb.
  const Cas cas[] = {{"Nous somme arrivés hier.", 5, 10},   {"Nous somme contents.", 5, 10},
                     {"Et nous somme heureux.", 8, 13},     {"Nous ne somme pas prêts.", 8, 13},
                     {"Nous n'en somme pas sûrs.", 10, 15}, {"Nous nous somme promenés.", 10, 15},
                     {"Nous y somme allés.", 7, 12},        {"Paul et moi somme partis.", 12, 17},
                     {"Ma mère et moi somme allées au marché.", 15, 20}};
  for (const Cas& k : cas) {
    const std::vector<DetectionHote> v = Corrige(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, "Conjug_1rePP_Ons") << k.texte;
    EXPECT_EQ(v[0].debut, k.debut) << k.texte;
    EXPECT_EQ(v[0].fin, k.fin) << k.texte;
    EXPECT_EQ(v[0].suggestion, "sommes") << k.texte;
  }
  for (const char* texte : {"Nous sommes arrivés hier.", "La somme est due.", "En somme, tout va bien.",
                            "Nous faisons la somme.", "Somme toute, nous avons gagné.", "Nous ne sommes pas prêts.",
                            "Paul et moi sommes partis.", "Paul et moi, somme toute, sommes contents."})
    EXPECT_TRUE(Corrige(texte).empty()) << texte;
}

// «suit» after a subject «je» is read as «suis» of «être» as well as of
// «suivre»: an attribute or a participle after it, clitics between or not,
// asks for «suis»; «suivre» with its object too; a third person stays.
TEST(AccordVerbesHote, SuitApresJeSujet) {
  for (const char* texte : {"Je vous en suit reconnaissant.", "Je suit désolé.", "Je suit allé au marché.",
                            "Je lui suit fidèle.", "Je m'en suit aperçu.", "Je ne vous en suit pas reconnaissant.",
                            "J'en suit sûr.", "Je vous suit.", "Je suit un cours de dessin."}) {
    const std::vector<DetectionHote> v = Corrige(texte);
    ASSERT_EQ(v.size(), 1u) << texte;
    EXPECT_EQ(v[0].suggestion, "suis") << texte;
  }
  for (const char* texte : {"Je vous en suis reconnaissant.", "Il suit un cours.", "Je pense qu'il suit.",
                            "Je lui suis fidèle."})
    EXPECT_TRUE(Corrige(texte).empty()) << texte;
}

// The mood and tense findings of a subordinate clause.
std::vector<DetectionHote> Modes(const std::vector<DetectionHote>& v) {
  std::vector<DetectionHote> r;
  for (const DetectionHote& d : v)
    if (d.nom.starts_with("Conjug_Subjonctif") || d.nom.starts_with("Conjug_Indicatif") ||
        d.nom.starts_with("AlerteVerbeSubj") || d.nom.ends_with("AvecSi") || d.nom.starts_with("AccordCondFautif") ||
        d.nom.starts_with("AccordVerbeAvecDeclencheur"))
      r.push_back(d);
  return r;
}

// A wrong sentence, its one finding, and its corrected twin that has none.
void VerifieCasDeMode(const std::vector<CasFauteEtJumeau>& cas) { VerifieFautesEtJumeaux(cas, Modes); }

// The mood of a «que» clause: the subjunctive after a verb of necessity or
// will and after «pour que», «bien que»…, proposed in the subject's person.
TEST(AccordVerbesHote, SubjonctifApresUnVerbeOuUneConjonction) {
  VerifieCasDeMode({
      // «fais», «viens» are first and second person: the suggestion is that of «tu».
      {"Il faut que tu fais tes devoirs.", "Conjug_Subjonctif_Regime", "fais", "fasses",
       "Il faut que tu fasses tes devoirs."},
      {"Il faut que tu viens demain.", "Conjug_Subjonctif_Regime", "viens", "viennes",
       "Il faut que tu viennes demain."},
      // The implicit copy of an elliptic member's verb asks for no mood of its own.
      {"Il faut que tu viens et Paul aussi.", "Conjug_Subjonctif_Regime", "viens", "viennes",
       "Il faut que tu viennes et Paul aussi."},
      {"Il faut que tu viens et que Paul aussi.", "Conjug_Subjonctif_Regime", "viens", "viennes",
       "Il faut que tu viennes et que Paul aussi."},
      {"Il faut que nous partons.", "Conjug_Subjonctif_Regime", "partons", "partions", "Il faut que nous partions."},
      {"Je veux qu'il part.", "Conjug_Subjonctif_Regime", "part", "parte", "Je veux qu'il parte."},
      {"Je travaille pour que tu réussis.", "Conjug_Subjonctif", "réussis", "réussisses",
       "Je travaille pour que tu réussisses."},
      {"Bien qu'il est malade, il travaille.", "Conjug_Subjonctif", "est", "soit",
       "Bien qu'il soit malade, il travaille."},
      {"Quoiqu'il est malade, il travaille.", "Conjug_Subjonctif", "est", "soit",
       "Quoiqu'il soit malade, il travaille."},
      {"Pourvu qu'il fait beau demain !", "Conjug_Subjonctif", "fait", "fasse", "Pourvu qu'il fasse beau demain !"},
      {"Battez les œufs jusqu'à ce que le mélange blanchit.", "Conjug_Subjonctif", "blanchit", "blanchisse",
       "Battez les œufs jusqu'à ce que le mélange blanchisse."},
      {"Reste ici jusqu’à ce que je reviens.", "Conjug_Subjonctif", "reviens", "revienne",
       "Reste ici jusqu’à ce que je revienne."},
      // After a verb not of knowing, «bien que» is the concession.
      {"Il travaille bien qu'il est malade.", "Conjug_Subjonctif", "est", "soit",
       "Il travaille bien qu'il soit malade."},
      {"Je demande que tu viens.", "Conjug_Subjonctif_Regime", "viens", "viennes", "Je demande que tu viennes."},
      // A compound form: its auxiliary takes the subjunctive.
      {"J'attends que tu as fini.", "Conjug_Subjonctif_Regime", "as", "aies", "J'attends que tu aies fini."},
      {"Il permet que nous sortons.", "Conjug_Subjonctif_Regime", "sortons", "sortions",
       "Il permet que nous sortions."},
      // Doubt, regret and fear govern the subjunctive too.
      {"Je doute qu'il vient.", "Conjug_Subjonctif_Regime", "vient", "vienne", "Je doute qu'il vienne."},
      {"Je regrette qu'il est parti.", "Conjug_Subjonctif_Regime", "est", "soit", "Je regrette qu'il soit parti."},
      {"Je n'empêche pas qu'il vient.", "Conjug_Subjonctif_Regime", "vient", "vienne",
       "Je n'empêche pas qu'il vienne."},
      // «il se peut que»: possibility.
      {"Il se peut qu'il vient demain.", "Conjug_Subjonctif_Regime", "vient", "vienne",
       "Il se peut qu'il vienne demain."},
      // So does the participle of a verb of feeling after «être».
      {"Je suis désolé que tu es malade.", "Conjug_Subjonctif_Regime", "es", "sois", "Je suis désolé que tu sois malade."},
      {"Je suis ravi que vous êtes venus.", "Conjug_Subjonctif_Regime", "êtes", "soyez",
       "Je suis ravi que vous soyez venus."},
      // Amazement, liking and bearing, the bare noun of «avoir peur», «avoir besoin».
      {"Je n'en reviens pas qu'il a osé.", "Conjug_Subjonctif_Regime", "a", "ait", "Je n'en reviens pas qu'il ait osé."},
      {"Je m'étonne qu'il est venu.", "Conjug_Subjonctif_Regime", "est", "soit", "Je m'étonne qu'il soit venu."},
      {"Je déteste qu'on me ment.", "Conjug_Subjonctif_Regime", "ment", "mente", "Je déteste qu'on me mente."},
      {"J'ai peur qu'il est trop tard.", "Conjug_Subjonctif_Regime", "est", "soit", "J'ai peur qu'il soit trop tard."},
      {"J'ai besoin que tu viens.", "Conjug_Subjonctif_Regime", "viens", "viennes", "J'ai besoin que tu viennes."},
  });
  auto v = Modes(Corrige("Il faut que tu viens demain."));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, "En complément au verbe «falloir», le verbe «venir» se conjugue au subjonctif.");
  // A conjunctive locution is cited whole, with its «que».
  v = Modes(Corrige("Bien que nous avons mangé, il a faim."));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_NE(v[0].message.find("«bien que»"), std::string::npos) << v[0].message;
  // The indicative stays where nothing asks for the subjunctive; a form of both moods is not judged.
  for (const char* texte :
       {"Je sais qu'il vient.", "Il dit que tu pars demain.", "Il faut qu'il mange.", "Il part parce que tu arrives.",
        "Je crois que nous partons.", "Il pleuvait si bien que nous sommes rentrés.",
        "Des sauvegardes de vos données aussi bien que de la configuration sont conseillées.",
        // An elliptic concessive clause: its conjunction governs no verb of the main clause.
        "Bien que très satisfaits du succès du livre, nous avons longtemps espéré son retour.",
        "Quoique fatigué, il travaille.",
        // Negated, «douter» states a certainty: the indicative is right.
        "Je ne doute pas qu'il viendra.", "Je doute qu'il vienne.",
        // «se douter que» is to guess: the indicative, at any tense and form.
        "Elle s'est doutée que la porte était fermée.", "Il se doute que tu mens.",
        "Nous nous doutions que tu étais là.", "Il pouvait se douter que tu mentais.",
        // «il n'empêche que» (nevertheless) states a fact.
        "Il n'empêche que tu as tort.", "N'empêche que tu as tort.",
        // «bien» is the adverb of a verb of knowing, its «que» clause the object.
        "Je sais bien qu'il ment.", "Tu te doutes bien qu'il ment.", "On voit bien que la situation est difficile.",
        // Without «en», «revenir» governs no clause; with a determiner, the noun of «avoir» states a fact.
        "Je ne reviens pas sur ce qu'il a dit.", "J'ai l'impression qu'il est tard.", "J'adore ce qu'il fait."})
    EXPECT_TRUE(Modes(Corrige(texte)).empty()) << texte;
}

// A conjunction of a fact («après que», «pendant que», «parce que») takes
// the indicative: its subjunctive is proposed in the indicative present.
TEST(AccordVerbesHote, IndicatifApresUneConjonctionDeFait) {
  VerifieCasDeMode({
      {"Après qu'il soit parti, nous avons mangé.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "soit", "est",
       "Après qu'il est parti, nous avons mangé."},
      {"Après qu'elle ait mangé, elle est sortie.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "ait", "a",
       "Après qu'elle a mangé, elle est sortie."},
      {"Nous partirons après que tu aies fini.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "aies", "as",
       "Nous partirons après que tu auras fini."},
      {"Pendant qu'il soit là, nous mangeons.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "soit", "est",
       "Pendant qu'il est là, nous mangeons."},
      {"Il est parti parce qu'il soit fatigué.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "soit", "est",
       "Il est parti parce qu'il est fatigué."},
      // The «que» of time after «fois».
      {"C'est la première fois que je voie autant de neige.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "voie",
       "vois", "C'est la première fois que je vois autant de neige."},
      // The conjunctions of time whose tense follows the main clause state a fact too.
      {"Dès qu'il eût fini, il partit.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "eût", "eut",
       "Dès qu'il eut fini, il partit."},
      {"Aussitôt qu'elle fût arrivée, il repartit.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "fût", "fut",
       "Aussitôt qu'elle fut arrivée, il repartit."},
      {"Sitôt qu'il eût mangé, il est sorti.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "eût", "eut",
       "Sitôt qu'il eut mangé, il est sorti."},
      // Other locutions of a fact, and the conjunctions of a single word.
      {"Alors qu'il soit malade, il travaille.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "soit", "est",
       "Alors qu'il est malade, il travaille."},
      {"Une fois qu'il soit là, on commence.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "soit", "est",
       "Une fois qu'il est là, on commence."},
      {"Lorsqu'il soit là, on commence.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "soit", "est",
       "Lorsqu'il est là, on commence."},
      {"Puisque tu sois là, reste.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "sois", "es",
       "Puisque tu es là, reste."},
      // «vu que», whichever reading of «vu» the tree takes.
      {"Vu qu'il soit malade, il reste chez lui.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "soit", "est",
       "Vu qu'il est malade, il reste chez lui."},
      {"Il reste, vu que tu sois là.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "sois", "es",
       "Il reste, vu que tu es là."},
      {"Vu qu'elle ait fini, elle part.", "AccordVerbeAvecDeclencheurTrIndic_Indicatif", "ait", "a",
       "Vu qu'elle a fini, elle part."},
  });
  // «avant que» keeps its subjunctive; a form of both moods is not judged; «seul» allows the subjunctive.
  for (const char* texte : {"Avant qu'il soit parti, nous avons mangé.", "Après qu'il chante, nous dansons.",
                            "C'est la seule fois que je l'aie vu.", "Dès qu'il eut fini, il partit.",
                            "Aussitôt qu'elle fut partie, il pleura.", "Quand bien même il soit là, je pars.",
                            "Je n'ai pas vu que tu sois là."})
    EXPECT_TRUE(Modes(Corrige(texte)).empty()) << texte;
}

// An attribute of necessity, possibility or feeling governs the subjunctive
// of its «que» clause, whichever way the clause is attached, and so do the
// bare nouns «dommage», «temps» and «honte»; one of certainty keeps the
// indicative, and a noun with its determiner holds a relative.
TEST(AccordVerbesHote, SubjonctifApresUnAttribut) {
  VerifieCasDeMode({
      {"Il est important que les parents sont informés.", "Conjug_Subjonctif_AvecAttr", "sont", "soient",
       "Il est important que les parents soient informés."},
      {"Il est très nécessaire que tu viens.", "Conjug_Subjonctif_AvecAttr", "viens", "viennes",
       "Il est très nécessaire que tu viennes."},
      {"Il est possible que le train a du retard.", "Conjug_Subjonctif_AvecAttr", "a", "ait",
       "Il est possible que le train ait du retard."},
      {"Je suis content que tu es venu.", "Conjug_Subjonctif_AvecAttr", "es", "sois",
       "Je suis content que tu sois venu."},
      // «que» with the subject pronoun after it is no interrogative object or attribute.
      {"Je suis contente que tu es là.", "Conjug_Subjonctif_AvecAttr", "es", "sois",
       "Je suis contente que tu sois là."},
      {"Je suis content que tu as réussi.", "Conjug_Subjonctif_AvecAttr", "as", "aies",
       "Je suis content que tu aies réussi."},
      {"Il est dommage que le concert est annulé.", "Conjug_Subjonctif_AvecAttr", "est", "soit",
       "Il est dommage que le concert soit annulé."},
      {"C'est dommage que tu pars.", "Conjug_Subjonctif_AvecAttr", "pars", "partes", "C'est dommage que tu partes."},
      {"Il est grand temps que tu pars.", "Conjug_Subjonctif_AvecAttr", "pars", "partes",
       "Il est grand temps que tu partes."},
      {"C'est important que tu viens.", "Conjug_Subjonctif_AvecAttr", "viens", "viennes",
       "C'est important que tu viennes."},
  });
  const auto v = Modes(Corrige("Il est nécessaire que tu viens."));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, "En complément au verbe «être» dans ce contexte, le verbe «venir» se conjugue au subjonctif.");
  for (const char* texte : {"Il est évident que nous devons agir.", "Je suis sûr que tu viendras.",
                            "Il est vrai que les prix ont augmenté.", "Il est si content que tout le monde rit.",
                            "C'est le temps que tu prends qui compte.", "C'est demain que tu viens."})
    EXPECT_TRUE(Modes(Corrige(texte)).empty()) << texte;
}

// After a negated verb of opinion the subjunctive is the norm and the
// indicative is admitted: an alert, with nothing proposed.
TEST(AccordVerbesHote, IndicatifApresUneOpinionNiee) {
  VerifieCasDeMode({
      {"Je ne pense pas qu'il a compris.", "AlerteVerbeSubjEnComplDUnVEnCtxtNeg", "a", "",
       "Je ne pense pas qu'il ait compris."},
      {"Je ne crois plus qu'il est honnête.", "AlerteVerbeSubjEnComplDUnVEnCtxtNeg", "est", "",
       "Je ne crois plus qu'il soit honnête."},
      {"Je ne trouve pas que c'est juste.", "AlerteVerbeSubjEnComplDUnVEnCtxtNeg", "est", "",
       "Je ne trouve pas que ce soit juste."},
  });
  const auto v = Modes(Corrige("Je ne pense pas qu'il a compris."));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message,
            "En complément au verbe «penser» en contexte négatif, le verbe «avoir» se conjugue normalement au "
            "subjonctif. L’indicatif est toutefois admis pour marquer la réalité du fait.");
  // Not negated, «ne … que», a verb of saying, a form of both moods; a
  // negative question, which expects a yes.
  for (const char* texte : {"Je pense qu'il a compris.", "Je ne pense qu'à toi.", "Je ne dis pas qu'il a tort.",
                            "Il ne pense jamais qu'on l'écoute.", "Ne trouves-tu pas que c'est un peu cher ?",
                            "Tu ne crois pas qu'il exagère ?", "Ne pensez-vous pas qu'il a raison ?"})
    EXPECT_TRUE(Modes(Corrige(texte)).empty()) << texte;
}

// An affirmed verb of saying, knowing or holding true takes its «que»
// clause in the indicative.
TEST(AccordVerbesHote, IndicatifApresUnVerbeQuiAffirme) {
  VerifieCasDeMode({
      {"Je confirme qu'il vienne demain.", "Conjug_Indicatif_Regime", "vienne", "vient",
       "Je confirme qu'il vient demain."},
      {"J'affirme qu'elle soit partie.", "Conjug_Indicatif_Regime", "soit", "est", "J'affirme qu'elle est partie."},
      {"Nous savons que tu aies raison.", "Conjug_Indicatif_Regime", "aies", "as", "Nous savons que tu as raison."},
      {"Je pense qu'il faille partir.", "Conjug_Indicatif_Regime", "faille", "faut", "Je pense qu'il faut partir."},
  });
  // Negated, asked, an infinitive under a doubt, a verb of wish, «dire» giving an order.
  for (const char* texte : {"Je ne pense pas qu'il vienne.", "Crois-tu qu'il vienne ?",
                            "J'ai du mal à croire qu'il soit parti.", "Je veux qu'il vienne.",
                            "Dis-lui qu'il vienne."})
    EXPECT_TRUE(Modes(Corrige(texte)).empty()) << texte;
}

// A condition in «si» takes the present or the imperfect: its conditional
// becomes the imperfect, its future the present (the imperfect under a main
// clause in the conditional). An indirect question in «si» takes any tense.
TEST(AccordVerbesHote, TempsDUneConditionEnSi) {
  VerifieCasDeMode({
      {"Si j'aurais su, je serais venu.", "AccordALImparfaitDeLIndicAvecSi", "aurais", "avais",
       "Si j'avais su, je serais venu."},
      {"Je serais content si tu viendrais.", "AccordALImparfaitDeLIndicAvecSi", "viendrais", "venais",
       "Je serais content si tu venais."},
      {"S'il aurait plu, nous serions restés.", "AccordALImparfaitDeLIndicAvecSi", "aurait", "avait",
       "S'il avait plu, nous serions restés."},
      {"Si tu viendras, on verra.", "AccordAuPresentAvecSi", "viendras", "viens", "Si tu viens, on verra."},
      {"Même si tu viendras demain, rien ne changera.", "AccordAuPresentAvecSi", "viendras", "viens",
       "Même si tu viens demain, rien ne changera."},
      {"Si tu viendras, je serais content.", "AccordALImparfaitAvecSi", "viendras", "venais",
       "Si tu venais, je serais content."},
      {"Si jamais tu auras besoin de moi, appelle-moi.", "AccordAuPresentAvecSi", "auras", "as",
       "Si jamais tu as besoin de moi, appelle-moi."},
  });
  for (const char* texte : {"Si tu veux, je viens.", "Je me demande s'il viendrait.", "Il ne sait pas si elle viendra.",
                            "Dis-moi si tu viendras.", "Je me suis demandé s'il pourrait venir."})
    EXPECT_TRUE(Modes(Corrige(texte)).empty()) << texte;
}

// A clause of time under a main clause in the future or the imperative takes
// the future, in its subject's person, not the conditional (a compound tense
// on its auxiliary); the rare «saurer» does not hide the conditional of
// «savoir». A main clause in the conditional and «quand bien même» keep it.
TEST(AccordVerbesHote, FuturDUneSubordonneeDeTemps) {
  constexpr const char* kNom = "AccordCondFautifAvecQuandOuLorsque_Futur";
  VerifieCasDeMode({
      {"Quand je le saurais, je te le dirai.", kNom, "saurais", "saurai", "Quand je le saurai, je te le dirai."},
      {"Lorsque tu le saurais, tu me le diras.", kNom, "saurais", "sauras", "Lorsque tu le sauras, tu me le diras."},
      {"Quand j'aurais fini, je t'appellerai.", kNom, "aurais", "aurai", "Quand j'aurai fini, je t'appellerai."},
      {"Quand tu le saurais, dis-le-moi.", kNom, "saurais", "sauras", "Quand tu le sauras, dis-le-moi."},
      {"Je te le dirai dès que je le saurais.", kNom, "saurais", "saurai", "Je te le dirai dès que je le saurai."},
      {"Quand nous serions à Paris, nous visiterons le Louvre.", kNom, "serions", "serons",
       "Quand nous serons à Paris, nous visiterons le Louvre."},
      // Beside a present, the first person's conditional sounds like its future.
      {"Je t'envoie les photos dès que je rentrerais.", kNom, "rentrerais", "rentrerai",
       "Je t'envoie les photos dès que je rentrerai."},
  });
  for (const char* texte :
       {"Quand je le saurais, je te le dirais.", "Quand bien même tu le voudrais, je ne partirai pas.",
        "Il m'a dit qu'il viendrait quand il aurait fini.", "Quand il pleuvait, on restait à la maison.",
        "Je t'envoie les photos dès que tu rentrerais.", "Je ne sais pas quand je pourrais venir.",
        "Je te dis que je viendrais quand je pourrais."})
    EXPECT_TRUE(Modes(Corrige(texte)).empty()) << texte;
}

// A word typed in capitals is corrected in capitals: «IL» is read as «Il»,
// which is no correction of its own, and takes its plural «ILS»; a word of
// one letter, in a sentence all in capitals. A word in capitals among
// lower-case ones gives its case to its own suggestion only.
TEST(AccordVerbesHote, SuggestionsEnCapitales) {
  VerifieTrouvees({
      {"QUEL BELLE JOURNÉE !", {"0-4 QUEL AccordDetNom_DetAuFem → QUELLE"}},
      {"ILS A FINI.", {"4-5 A AccordVerbeAvecSujet_P3Plur → ONT"}},
      {"Les enfant sont LÀ.", {"4-10 enfant AccordDetNom_NomAuPlur → enfants"}},
      {"IL SONT PARTIS.", {"0-2 IL AccordSujetAvecVerbe_Pluriel → ILS"}},
      {"ELLE SONT PARTIES.", {"0-4 ELLE AccordSujetAvecVerbe_Pluriel → ELLES"}},
      {"IL sont partis.", {"0-2 IL AccordSujetAvecVerbe_Pluriel → ILS"}},
      {"ILS EST PARTI.",
       {"4-7 EST AccordVerbeAvecSujet_P3Plur → SONT", "8-13 PARTI AccordPartPasseAvecEtreAvecSujet_MascPlur → PARTIS"}},
      {"Il sont partis.", {"0-2 Il AccordSujetAvecVerbe_Pluriel → Ils"}},
  });
}

}  // namespace

// The words a segment understands («nous [sommes] aussi») are its own: the
// next segment of the paragraph is checked as it is alone.
TEST(AccordVerbesHote, SegmentApresDesMotsSousEntendus) {
  const std::string avant = "Il est content, et nous aussi. Paul est venu lundi et Marie mardi. ";
  for (const char* texte : {"Elle est parti tôt.", "Quelle robe a-t-elle choisi ?", "Ils se sont lavés les mains."}) {
    const std::vector<DetectionHote> seul = Accords(Corrige(texte));
    const std::vector<DetectionHote> apres = Accords(Corrige(avant + texte));
    ASSERT_EQ(seul.size(), apres.size()) << texte << " : " << DecritDetections(apres);
    for (std::size_t i = 0; i < seul.size(); ++i) {
      EXPECT_EQ(seul[i].nom, apres[i].nom) << texte;
      EXPECT_EQ(seul[i].debut + static_cast<int>(avant.size()), apres[i].debut) << texte;
    }
  }
}
