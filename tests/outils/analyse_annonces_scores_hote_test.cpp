// verbule analyse and corrige on the built dictionary: the telegraphic French
// of classified ads (a subjectless verb of the ads' list, its bare object and
// that object's detached apposition; «voir» sending to a reference likewise; a
// bare noun group subject opening the ad), a noun that also reads as a preposition
// before a proper noun («3 à 1 contre Lyon»), a place named by its number in
// words («porte douze»), «de» before «avant» or «après» with its adverb («celle
// d'encore avant»), names of ours (aptitude, Debian Edu), and a clause after «et»
// whose opening adverb inverts its clitic subject («et peut-être pensez-vous»),
// and what an amount covers closing a clause («loué charges comprises»,
// «toutes charges comprises»).
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AnalyseAnnoncesScores, Liens) {
  const std::vector<CasLien> cas = {
      {"Vends vélo enfant, bon état.", "Vends", 81, "vélo"},
      {"Vends vélo enfant, bon état.", "vélo", 43, "état"},
      {"Cherche heures de ménage.", "Cherche", 81, "heures"},
      {"Loue studio meublé.", "Loue", 81, "studio"},
      {"Propose entretien de jardins.", "Propose", 81, "entretien"},
      {"Offre cours de piano à domicile.", "Offre", 81, "cours"},
      {"Recrute serveur expérimenté.", "Recrute", 81, "serveur"},
      {"Échange appartement contre maison.", "Échange", 81, "appartement"},
      // «voir» sending the reader to a reference takes its bare object as an ad's verb does.
      {"Voir pièce jointe.", "Voir", 81, "pièce"},
      {"Voir conditions en magasin.", "Voir", 81, "conditions"},
      {"Ils ont gagné 3 à 1 contre Lyon.", "gagné", 62, "Lyon"},
      {"Ils ont gagné 2 à 0 contre Marseille.", "gagné", 62, "Marseille"},
      {"Elle a voté contre Dupont.", "voté", 62, "Dupont"},
      // «perdre» and «mener» take a score in figures as «gagner» does.
      {"Nous avons perdu 1 à 0 contre Nantes hier.", "perdu", 81, "1"},
      {"Nous avons perdu 1 à 0 contre Nantes hier.", "perdu", 62, "Nantes"},
      {"Lyon mène 2 à 0.", "mène", 81, "2"},
      {"Les passagers du vol 123 sont attendus porte douze.", "attendus", 72, "porte"},
      {"Le train part voie trois.", "part", 72, "voie"},
      {"Il faut une interface telle qu'aptitude.", "telle", 304, "aptitude"},
      {"Debian Edu fournit un environnement complet.", "fournit", 295, "Debian"},
      // «avant», «après» adverbs of time that «de» introduces with their own adverb.
      {"Celle d'encore avant devient Oldoldstable.", "Celle", 119, "avant"},
      {"Celui d'encore après est en retard.", "Celui", 119, "après"},
      {"Debian Edu fournit un environnement complet.", "Debian", 212, "Edu"},
      // A bare noun and its «compris», «inclus» or «exclu» closing the clause.
      {"Le studio est loué charges comprises.", "loué", 62, "charges"},
      {"Je loue le studio charges comprises, libre de suite.", "loue", 62, "charges"},
      {"Le menu est servi boissons incluses.", "servi", 62, "boissons"},
      {"Le séjour est facturé repas exclus.", "facturé", 62, "repas"},
      // «toutes charges comprises» is a set phrase, as «toutes taxes comprises».
      {"Le studio est loué toutes charges comprises.", "loué", 64, "toutes charges comprises"},
      {"Studio loué toutes charges comprises.", "loué", 64, "toutes charges comprises"},
      {"L'appartement est loué tous frais compris.", "loué", 62, "frais"},
      // «centre-ville» without «en» is an adverb of place, after the ad's
      // epithet as in running text.
      {"Loue studio meublé centre-ville, libre de suite.", "meublé", 64, "centre-ville"},
      {"Loue appartement rénové centre-ville.", "rénové", 64, "centre-ville"},
      {"J'habite un studio meublé centre-ville.", "meublé", 64, "centre-ville"},
      {"J'habite centre-ville.", "habite", 64, "centre-ville"},
      // A bare noun opening the ad is the subject of its verb, which keeps its bare object and apposition.
      {"Particulier vend vélo de course, très bon état.", "vend", 295, "Particulier"},
      {"Particulier vend vélo de course, très bon état.", "vend", 81, "vélo"},
      {"Étudiante cherche studio meublé.", "cherche", 295, "Étudiante"},
      // So is one with a bare noun in «de» that completes it.
      {"Entreprise de transport recherche un chauffeur.", "recherche", 295, "Entreprise"},
      // Or with an adjective, an epithet, a bare apposed noun or a bare noun in «à»; the verb keeps its bare object.
      {"Jeune homme motivé cherche heures de ménage.", "cherche", 295, "homme"},
      {"Jeune homme motivé cherche heures de ménage.", "cherche", 81, "heures"},
      {"Retraité bricoleur effectue petits travaux.", "effectue", 295, "Retraité"},
      {"Artisan plombier intervient rapidement.", "intervient", 295, "Artisan"},
      {"Cuisinier à domicile prépare vos repas.", "prépare", 295, "Cuisinier"},
      {"Étudiante sérieuse garde vos enfants.", "garde", 295, "Étudiante"},
      // A plural verb takes it as a singular one does.
      {"Parents cherchent nounou pour deux enfants.", "cherchent", 295, "Parents"},
      {"Parents cherchent nounou pour deux enfants.", "cherchent", 81, "nounou"},
  };
  VerifieLiens(cas, "analyse_annonces_scores", true);
}

// The bare object is the ads' alone: a subject, a pronoun or another verb keeps its reading.
TEST(AnalyseAnnoncesScores, HorsDesAnnonces) {
  const std::vector<CasLien> cas = {
      {"Donne moi ça.", nullptr, 81, "moi"},
      {"Je vends mon vélo.", "vends", 81, "vélo"},
      {"Cherche bien dans ta chambre.", nullptr, 81, "bien"},
  };
  VerifieLiens(cas, "analyse_annonces_hors", false);
}

// After «et», an adverb of inversion opening the clause makes no question of it; the clause joins the first.
TEST(AnalyseAnnoncesScores, InversionApresEt) {
  const std::vector<CasLien> cas = {
      {"Vous pouvez le faire et peut-être pensez-vous que c'est difficile.", "pensez", 295, "vous"},
      {"Il pleut, et peut-être pleuvra-t-il demain.", "pleuvra", 64, "peut-être"},
      {"Il est parti et ainsi a-t-il évité la pluie.", "évité", 295, "il"},
  };
  VerifieLiens(cas, "analyse_inversion_apres_et", true);
}

TEST(AnalyseAnnoncesScores, Detections) {
  VerifieTrouvees({
      {"Vends canapé cuir, très bon état.", {}},
      {"Son aptitude à comprendre est grande.", {}},
      {"Il sera possible d’exécuter à nouveau aptitude.", {}},
      {"La précédente devient Oldstable et celle d’avant devient Oldoldstable.", {}},
      {"La maison est louée charges comprises.", {}},
      {"Loue studio meublée centre-ville.", {"12-19 meublée AccordAdjEtNom_Masculin → meublé"}},
      {"Loue chambre meublé centre-ville.", {"13-19 meublé AccordAdjEtNom_Feminin → meublée"}},
      // The epithet before a bare noun apposed to the object is that noun's («bon état»).
      {"Vends poussette très bon état.", {}},
      {"Vends voiture excellent état.", {}},
      {"Vends voitures rouge.", {"15-20 rouge AccordAdjEtNom_Pluriel → rouges"}},
      // The participle agrees with its noun as elsewhere.
      {"Le studio est loué charges compris.", {"27-34 compris AccordAdjEtNom_Feminin → comprises"}},
      {"La maison est louée charge comprises.", {"27-36 comprises AccordAdjEtNom_Singulier → comprise"}},
      {"Le studio est loué toutes charges compris.", {"34-41 compris AccordAdjEtNom_Feminin → comprises"}},
      // The verb after the bare subject of an ad agrees with it; a word that only a spelling guess reads as a
      // noun is no such subject, and keeps its own finding.
      {"Particulier vends vélo de course, très bon état.", {"12-17 vends AccordVerbeAvecSujet_P3Sing → vend"}},
      {"Famille cherches appartement proche du centre.", {"8-16 cherches AccordVerbeAvecSujet_P3Sing → cherche"}},
      {"Prelude offre une supervision centralisée des informations de sécurité.", {}},
      // In either number.
      {"Parents cherchent nounou.", {}},
      {"Couple louent maison avec jardin.", {"7-13 louent AccordVerbeAvecSujet_P3Sing → loue"}},
      {"Parents cherche nounou.", {"8-15 cherche AccordVerbeAvecSujet_P3Plur → cherchent"}},
      {"Entreprise de transport recherchent un chauffeur.",
       {"24-35 recherchent AccordVerbeAvecSujet_P3Sing → recherche"}},
      {"Artisan plombier interviennent rapidement.", {"17-30 interviennent AccordVerbeAvecSujet_P3Sing → intervient"}},
  });
}

// A noun written alike in both numbers with a plural epithet is a group of its own, no idiom taking it bare
// and singular; the idiom keeps its check.
TEST(AnalyseAnnoncesScores, NomNuAvecEpithete) {
  for (const char* texte : {"Donne cours particuliers de français.", "Offre cours particuliers de piano."})
    for (const DetectionHote& d : DetectionsHote(texte)) EXPECT_NE(d.nom, "AccordFigee_Singulier") << texte;
  const std::vector<DetectionHote> besoins = DetectionsHote("Nous avons besoins de vacances.");
  ASSERT_EQ(besoins.size(), 1u);
  EXPECT_EQ(besoins[0].nom, "AccordFigee_Singulier");
}

}  // namespace
