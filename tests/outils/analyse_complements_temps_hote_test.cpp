// verbule analyse --json on the built dictionary: noun groups of time
// without a preposition («ce soir», «la semaine prochaine») are time
// complements (relation 292) of their verb; a moment of the day after a day
// adverb («hier soir») is the adverb's (relation 207); «à» + bare noun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseComplementsTemps, GroupesSansPreposition) {
  const std::vector<CasLien> cas = {
      {"Je pars ce soir.", "pars", 292, "soir"},
      {"Nous partons la semaine prochaine.", "partons", 292, "semaine"},
      {"Elle regarde la télévision le soir.", "regarde", 292, "soir"},
      // The moment of the day leans on the day adverb: «hier» carries «soir».
      {"Il est venu hier soir.", "hier", 207, "soir"},
      {"Il viendra demain matin.", "demain", 207, "matin"},
      // «midi» after a day, as «matin» after it.
      {"Elle viendra dimanche midi.", "dimanche", 48, "midi"},
      {"Ils se sont mariés le mois dernier.", "mariés", 292, "mois"},
      {"Il est parti la veille.", "parti", 292, "veille"},
      {"Elle viendra lundi prochain.", "viendra", 292, "lundi"},
      {"Nous sommes arrivés le 3 mai.", "arrivés", 292, "mai"},
      {"Ils se voient chaque semaine.", "voient", 292, "semaine"},
      {"Elle court chaque matin.", "court", 292, "matin"},
      {"Il a plu toute la journée.", "plu", 292, "journée"},
      // Under «tout», a possessive as the article; «vie» a stretch of time.
      {"Il a dormi toute sa journée.", "dormi", 292, "journée"},
      {"Je m'en souviendrai toute ma vie.", "souviendrai", 292, "vie"},
      {"Nous avons marché deux heures.", "marché", 292, "heures"},
      {"L'an dernier, il a neigé.", "neigé", 292, "an"},
      // «même» after the noun dates it, as «dernier» does.
      {"Il est parti le soir même.", "parti", 292, "soir"},
      {"Elle est arrivée le jour même.", "arrivée", 292, "jour"},
  };
  VerifieLiens(cas, "analyse_complements_temps", true);
}

// A time group at the head of the sentence before its comma: the day adverb
// with its moment («Hier soir,»), the day with its moment («Lundi matin,»).
TEST(AnalyseComplementsTemps, GroupesEnTeteAvantVirgule) {
  const std::vector<CasLien> cas = {
      {"Hier soir, nous sommes allés au cinéma avec des amis.", "Hier", 207, "soir"},
      {"Hier soir, nous sommes allés au cinéma avec des amis.", "allés", 64, "Hier"},
      {"Demain matin, je pars très tôt.", "Demain", 207, "matin"},
      {"Lundi matin, je pars.", "Lundi", 48, "matin"},
  };
  VerifieLiens(cas, "analyse_temps_en_tete", true);
}

// «à» + a bare noun as the verb's adverbial complement (relation 63 or the
// co-occurrence of the verb); «à Paris» stays the proper noun.
TEST(AnalyseComplementsTemps, GroupesEnANu) {
  const std::vector<CasLien> cas = {
      {"Il est arrivé à temps.", "arrivé", 63, "temps"},
      {"Il va à cheval.", "va", 63, "cheval"},
      {"Il pleut à verse.", "pleut", 63, "verse"},
      {"Heureusement, il est arrivé à temps.", "arrivé", 63, "temps"},
      {"Il habite à Paris.", "habite", 63, "Paris"},
  };
  VerifieLiens(cas, "analyse_complements_en_a", true);
}

// «midi» and «minuit» without a determiner name an hour: after «à» they are
// the verb's time complement (the bare noun itself is refused after «à»),
// alone, with an epithet or «pile», or after an earlier complement.
TEST(AnalyseComplementsTemps, HeuresNommeesApresA) {
  const std::vector<CasLien> cas = {
      {"Il arrive à midi.", "arrive", 62, "midi"},
      {"Il arrive à midi.", "midi", 245, "à"},
      {"On se retrouve à midi.", "retrouve", 62, "midi"},
      {"Il mange à midi.", "mange", 62, "midi"},
      {"Il arrive à minuit.", "arrive", 62, "minuit"},
      {"Il arrive à midi précis.", "arrive", 62, "midi"},
      {"On se retrouve devant la gare à midi.", "retrouve", 62, "midi"},
      {"Il arrive vers midi.", "arrive", 62, "midi"},
      // «pile» after an hour is the adverb; before a verb or after a determiner, the noun.
      {"Il part à midi pile.", "part", 62, "midi"},
      {"Il part à huit heures pile.", "part", 62, "heures"},
      {"La pile est vide.", "pile", 122, "La"},
  };
  VerifieLiens(cas, "heures_nommees_apres_a", true);
}

// A bare «demain» after the object is the verb's adverb, not a noun apposed
// to the object, also before a detached word that could then agree with it.
TEST(AnalyseComplementsTemps, DemainApresUnNom) {
  const std::vector<CasLien> cas = {
      {"Je t'envoie les photos demain, promis.", "envoie", 64, "demain"},
      {"Je te rends la voiture demain, promis.", "rends", 64, "demain"},
      {"Je t'envoie les photos demain, compris ?", "envoie", 64, "demain"},
  };
  VerifieLiens(cas, "demain_apres_nom", true);
}

// A preposition before an adverb that takes it: «de», «par», «jusque»
// before a place adverb, «à», «pour», «dès» before a time adverb, «de»
// before «même», «trop» (relation 249, 245 or 244 under the adverb); «bien
// que» introduces no adverb.
TEST(AnalyseComplementsTemps, PrepositionsDevantAdverbes) {
  const std::vector<CasLien> cas = {
      {"Je viens d'ici.", "ici", 249, "d’"},
      {"Je le vois de loin.", "loin", 249, "de"},
      {"Il fait de même.", "même", 249, "de"},
      {"Il mange de trop.", "trop", 249, "de"},
      // «À demain !» alone is the farewell formula, like «Au revoir !».
      {"Je remets la réunion à demain.", "demain", 245, "à"},
      {"Depuis quand es-tu là ?", "quand", 244, "Depuis"},
      {"Bien que très satisfaits du succès du livre, nous avons longtemps espéré son retour.", nullptr, 244,
       "Bien que"},
  };
  VerifieLiens(cas, "prepositions_adverbes", true);
}

// «de», or a locution ending in «de», before a group that «chez» introduces
// (relation 252 under its noun).
TEST(AnalyseComplementsTemps, DeDevantChez) {
  const std::vector<CasLien> cas = {
      {"Il vient de chez moi.", "moi", 252, "de"},
      {"Il habite à côté de chez moi.", "moi", 252, "à côté"},
      {"Je rentre de chez le médecin.", "médecin", 252, "de"},
  };
  VerifieLiens(cas, "de_chez", true);
}

// A preposition that is also a past participle («vu», «attendu») introduces
// no time complement right after «avoir», nor bears on it as a focusing word;
// a preposition focuses only when its reading says so: «sur de toi» is none.
TEST(AnalyseComplementsTemps, ParticipePasPreposition) {
  const std::vector<CasLien> cas = {
      {"Je l'ai vu lundi.", nullptr, 244, "vu"},
      {"Je les ai vu ce matin.", nullptr, 244, "vu"},
      {"Je les ai vu hier soir.", nullptr, 21, "vu"},
      {"Je les ai attendu ce matin.", nullptr, 244, "attendu"},
      {"Tu es sur de toi ?", nullptr, 21, "sur"},
      {"Il a, vu les circonstances, bien réagi.", "circonstances", 244, "vu"},
  };
  VerifieLiens(cas, "participe_pas_preposition", true);
}

}  // namespace
