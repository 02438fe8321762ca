// Agreement with coordinated groups as a user meets it: `verbule corrige` on
// real sentences whose subject, verb or noun is a coordination, the finding
// with its span and suggestion, and nothing on the agreed twin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

// The agreement findings of the sentence (the lexicon may flag other words).
std::vector<DetectionHote> Accords(const std::string& texte) { return DetectionsHote(texte, {"Accord"}); }

TEST(AccordsCoordinationHote, FauteEtPhraseAccordee) {
  const std::vector<CasFauteHote> cas = {
      // The second verb shares the subject of the first.
      {"Ils mangent et boit.", "AccordVerbeAvecSujet_P3Plur", 15, 19, "boivent", "Ils mangent et boivent."},
      // Its object is an interjection that is also a noun, a reading of lower weight.
      {"Les filles dansent et dit bonjour.", "AccordVerbeAvecSujet_P3Plur", 22, 25, "disent",
       "Les filles dansent et disent bonjour."},
      {"Elle chante et dansent.", "AccordVerbeAvecSujet_P3Sing", 15, 22, "danse", "Elle chante et danse."},
      // A member whose person or number excludes the subject, first or last.
      {"Nous mange et dormons.", "AccordVerbeAvecSujet_P1Plur", 5, 10, "mangeons", "Nous mangeons et dormons."},
      {"Nous mangeons et dort.", "AccordVerbeAvecSujet_P1Plur", 17, 21, "dormons", "Nous mangeons et dormons."},
      {"Il mange et dormons.", "AccordVerbeAvecSujet_P3Sing", 12, 19, "dort", "Il mange et dort."},
      // The same after transitive verbs left without their object.
      {"Elle lit, écrit et dessinent.", "AccordVerbeAvecSujet_P3Sing", 19, 28, "dessine",
       "Elle lit, écrit et dessine."},
      // Subjects joined by «et» make a plural.
      {"Paul et Marie mange.", "AccordVerbeAvecSujet_P3Plur", 14, 19, "mangent", "Paul et Marie mangent."},
      {"Pierre, Paul et Marie vient.", "AccordVerbeAvecSujet_P3Plur", 22, 27, "viennent",
       "Pierre, Paul et Marie viennent."},
      // The same noun under both genders names two: masculine plural.
      {"Le chat et la chatte sont noir.", "AccordAttributAvecAgent_Pluriel", 26, 30, "noirs",
       "Le chat et la chatte sont noirs."},
      // An epithet after the whole group: masculine when one member is, plural after «et».
      {"Elle porte une robe et un manteau neuves.", "AccordAdjEtNom_Masculin", 34, 40, "neufs",
       "Elle porte une robe et un manteau neufs."},
      // Written alike in both genders, it still takes the last member's number.
      {"Elle a une robe et des manteaux utile.", "AccordAdjEtNom_Pluriel", 32, 37, "utiles",
       "Elle a une robe et des manteaux utiles."},
      // An epithet of one member agrees with that member.
      {"Il a des chats noire et des chiens.", "AccordAdjEtNom_MascPlur", 15, 20, "noirs",
       "Il a des chats noirs et des chiens."},
      // A bare singular noun that is also a participle is no apposition to a plural member.
      {"Les documents envoyé et les factures reçues sont là.", "AccordAdjEtNom_Pluriel", 14, 20, "envoyés",
       "Les documents envoyés et les factures reçues sont là."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

// A plural possessive before «et moi» is the determiner, not the plural of a
// title; the last of a series of verbs that looks like an order to someone
// else shares the subject all the same.
TEST(AccordsCoordinationHote, SujetsAvecMoiEtSeriesDeVerbes) {
  const std::vector<CasFauteHote> cas = {
      {"Mes amis et moi vont à la plage.", "AccordVerbeAvecSujet_P1Plur", 16, 20, "allons",
       "Mes amis et moi allons à la plage."},
      {"Mes parents et moi sont partis.", "AccordVerbeAvecSujet_P1Plur", 19, 23, "sommes",
       "Mes parents et moi sommes partis."},
      {"Nous chantons, rions et danse.", "AccordVerbeAvecSujet_P1Plur", 24, 29, "dansons",
       "Nous chantons, rions et dansons."},
      {"Vous chantez, riez et danse.", "AccordVerbeAvecSujet_P2Plur", 22, 27, "dansez",
       "Vous chantez, riez et dansez."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

// «en» counted by a word of quantity stands for a plural before its relative.
TEST(AccordsCoordinationHote, EnCompteParUneQuantite) {
  const std::vector<CasFauteHote> cas = {
      {"Il y en a beaucoup qui part.", "AccordVerbeAvecSujet_P3Plur", 23, 27, "partent",
       "Il y en a beaucoup qui partent."},
      {"Il y en a plein qui part.", "AccordVerbeAvecSujet_P3Plur", 20, 24, "partent", "Il y en a plein qui partent."},
      {"Il y en a peu qui reste.", "AccordVerbeAvecSujet_P3Plur", 18, 23, "restent", "Il y en a peu qui restent."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  // «un» is counted as one.
  EXPECT_TRUE(Accords("Il y en a un qui part.").empty());
}

// A bare «la plupart», and «beaucoup» or «peu» before a verb of people,
// count people: plural. An amount («Beaucoup reste à faire») stays singular.
TEST(AccordsCoordinationHote, QuantiteDePersonnesSansComplement) {
  const std::vector<CasFauteHote> cas = {
      {"Beaucoup pense que c'est vrai.", "AccordVerbeAvecSujet_P3Plur", 9, 14, "pensent",
       "Beaucoup pensent que c'est vrai."},
      {"La plupart pense que c'est vrai.", "AccordVerbeAvecSujet_P3Plur", 11, 16, "pensent",
       "La plupart pensent que c'est vrai."},
      {"La plupart part en vacances en août.", "AccordVerbeAvecSujet_P3Plur", 11, 15, "partent",
       "La plupart partent en vacances en août."},
      {"Peu croit à cette histoire.", "AccordVerbeAvecSujet_P3Plur", 4, 9, "croient", "Peu croient à cette histoire."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  for (const char* phrase : {"Beaucoup reste à faire.", "Beaucoup a été dit.", "Beaucoup a changé depuis.",
                             "Peu importe.", "La plupart du temps, il dort."})
    EXPECT_TRUE(Accords(phrase).empty()) << phrase;
}

// A second attribute agrees with the subject: an adjective or participle
// coordinated after a prepositional attribute («en forme», «aux anges»),
// though it also reads as a verb that takes an object («conter»,
// «contenter») or of another person, and an adjective after «mais».
TEST(AccordsCoordinationHote, SecondAttributDuSujet) {
  const std::vector<CasFauteHote> cas = {
      {"Ils sont en forme et content.", "AccordAttributAvecAgent_Pluriel", 21, 28, "contents",
       "Ils sont en forme et contents."},
      {"Elles sont aux anges et content.", "AccordAttributAvecAgent_FemPlur", 24, 31, "contentes",
       "Elles sont aux anges et contentes."},
      {"Elle est aux anges et content.", "AccordAttributAvecAgent_Feminin", 22, 29, "contente",
       "Elle est aux anges et contente."},
      // «déçus» is no «tu déçus» of a subject of another person and number.
      {"Elles sont en colère et déçus.", "AccordAttributAvecAgent_Feminin", 24, 29, "déçues",
       "Elles sont en colère et déçues."},
      // An adjective that «mais» brings in after a participle of «être»
      // qualifies the subject as the participle does.
      {"Nous sommes fatigués mais content.", "AccordAttributAvecAgent_Pluriel", 26, 33, "contents",
       "Nous sommes fatigués mais contents."},
      {"Elle est partie tôt mais content.", "AccordAttributAvecAgent_Feminin", 25, 32, "contente",
       "Elle est partie tôt mais contente."},
      {"Elles sont épuisées mais heureux.", "AccordAttributAvecAgent_FemPlur", 25, 32, "heureuses",
       "Elles sont épuisées mais heureuses."},
      // «heureux» that also reads as a noun is no noun joining «anges».
      {"Elle est aux anges et heureux.", "AccordAttributAvecAgent_FemSing", 22, 29, "heureuse",
       "Elle est aux anges et heureuse."},
      {"Elle est en colère et malheureux.", "AccordAttributAvecAgent_FemSing", 22, 32, "malheureuse",
       "Elle est en colère et malheureuse."},
      // «de retour» is a locution, not «de» determining «retour et heureux».
      {"Elle est de retour et heureux.", "AccordAttributAvecAgent_FemSing", 22, 29, "heureuse",
       "Elle est de retour et heureuse."},
      // A pronoun taking up the subject of a shared «être» leaves the first
      // attribute checked against the first member's subject.
      {"Elle est content, nous aussi.", "AccordAttributAvecAgent_Feminin", 9, 16, "contente",
       "Elle est contente, nous aussi."},
      {"Ils sont prêt, nous aussi.", "AccordAttributAvecAgent_Pluriel", 9, 13, "prêts", "Ils sont prêts, nous aussi."},
      {"Elle n'est pas content, nous non plus.", "AccordAttributAvecAgent_Feminin", 15, 22, "contente",
       "Elle n'est pas contente, nous non plus."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
}

// An epithet may qualify the last member only; «ou» leaves the number open.
// Nouns sharing a determiner stay nouns after «être» and «avec».
TEST(AccordsCoordinationHote, EpitheteDuDernierMembreSeul) {
  for (const char* texte : {"Elle porte une robe et un manteau neuf.", "Il a une veste ou un manteau noirs.",
                            "Il a une veste ou un manteau noir.", "Les chats et les chiens dorment.",
                            "Elle est avec les chats et chiens.",
                            // Written alike in both genders: it agrees with the last member.
                            "Indiquez vos nom et adresse électronique.", "Donnez vos nom et date probable.",
                            "Il a des chiens et une chatte utile."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
}

// Participles in a list after a verb are no verbs sharing its subject.
TEST(AccordsCoordinationHote, ParticipesEnumeres) {
  EXPECT_TRUE(Accords("Les correctifs peuvent être appliqués, enlevés, rafraîchis, etc.").empty());
}

// A member that is also a participle («fait»), read as a verb with no
// auxiliary after a first member so read, shares that member's subject;
// after a compound tense or among participles it stays a participle.
TEST(AccordsCoordinationHote, MembreQuiEstAussiUnParticipe) {
  const std::vector<CasFauteHote> cas = {
      {"Les voitures roulent vite et fait du bruit.", "AccordVerbeAvecSujet_P3Plur", 29, 33, "font",
       "Les voitures roulent vite et font du bruit."},
      {"Les enfants mangent et fait.", "AccordVerbeAvecSujet_P3Plur", 23, 27, "font", "Les enfants mangent et font."},
      {"Nous mangeons et fait la vaisselle.", "AccordVerbeAvecSujet_P1Plur", 17, 21, "faisons",
       "Nous mangeons et faisons la vaisselle."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  for (const char* texte : {"Ils ont mangé et bu.", "Ils sont partis et revenus.",
                            "Les enfants ont mangé et fait la vaisselle.",
                            "Elles ont acheté des robes et les ont portées le soir même."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
}

// A singular form that is also an imperative, right after «et», shares the
// subject «nous» or «vous» of the member before it; after a comma, or where
// «tu» is spoken to, the imperative stays.
TEST(AccordsCoordinationHote, ImperatifApresNousOuVous) {
  const std::vector<CasFauteHote> cas = {
      {"Nous chantons et danse.", "AccordVerbeAvecSujet_P1Plur", 17, 22, "dansons", "Nous chantons et dansons."},
      {"Vous chantez et danse.", "AccordVerbeAvecSujet_P2Plur", 16, 21, "dansez", "Vous chantez et dansez."},
      {"Nous mangeons et bois.", "AccordVerbeAvecSujet_P1Plur", 17, 21, "buvons", "Nous mangeons et buvons."},
      {"Nous attendons et viens vite.", "AccordVerbeAvecSujet_P1Plur", 18, 23, "venons",
       "Nous attendons et venons vite."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  for (const char* texte :
       {"Nous partons, et toi, reste ici.", "Nous t'aimons et ne l'oublie jamais.", "Chante et danse !",
        "Nous t'attendons et viens vite.", "Nous t'aimons et viens.", "Ils t'aiment et reviens."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
}

// A form that is also an imperative is no order where nothing addresses
// «tu»: after a coordinated subject read as its object, or ending a series of
// verbs that share a subject. A subject pronoun before a series whose other
// members agree with it is no slip: the member is.
TEST(AccordsCoordinationHote, ImperatifApparentDansUneSerie) {
  const std::vector<CasFauteHote> cas = {
      {"Elle et moi travaille ensemble.", "AccordVerbeAvecSujet_P1Plur", 12, 21, "travaillons",
       "Elle et moi travaillons ensemble."},
      {"Nous courons, sautons et tombe souvent.", "AccordVerbeAvecSujet_P1Plur", 25, 30, "tombons",
       "Nous courons, sautons et tombons souvent."},
      {"Elle travaille, mange et dorment au bureau.", "AccordVerbeAvecSujet_P3Sing", 25, 32, "dort",
       "Elle travaille, mange et dort au bureau."},
      // Nor does the group after it stand as its inverted subject.
      {"Vous lisez, écrivez et parle trois langues.", "AccordVerbeAvecSujet_P2Plur", 23, 28, "parlez",
       "Vous lisez, écrivez et parlez trois langues."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  for (const char* texte : {"Toi et lui partez demain.", "Range tes affaires et viens manger.",
                            // A clitic and its verb, not the subject of a left-out «prend».
                            "Elle le prend et le pose.",
                            // «t'» before a plural is «te», not «tu».
                            "Nous t'attendons, t'appelons et viens vite."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
}

// «peu» opening the sentence before a verb of people is its subject, in a
// simple tense or with «avoir»; «peu importe» and a passive stay singular.
TEST(AccordsCoordinationHote, PeuEnTeteDevantSonVerbe) {
  const std::vector<CasFauteHote> cas = {
      {"Peu sait la vérité.", "AccordVerbeAvecSujet_P3Plur", 4, 8, "savent", "Peu savent la vérité."},
      {"Peu a compris la question.", "AccordVerbeAvecSujet_P3Plur", 4, 5, "ont", "Peu ont compris la question."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  for (const char* texte : {"Peu importe la vérité.", "Beaucoup a été dit."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
}

// A plural title before names joined by «et» gives them its gender, though
// one of them is also a masculine first name («Martin»).
TEST(AccordsCoordinationHote, TitrePlurielDevantDesNoms) {
  const std::vector<CasFauteHote> cas = {
      {"Mmes Dupont et Martin sont arrivés.", "AccordPartPasseAvecEtreAvecSujet_FemPlur", 27, 34, "arrivées",
       "Mmes Dupont et Martin sont arrivées."},
      // «MM», in capitals as the lexicon writes it, with or without its period.
      {"MM. Dupont et Martin sont arrivées.", "AccordPartPasseAvecEtreAvecSujet_MascPlur", 26, 34, "arrivés",
       "MM. Dupont et Martin sont arrivés."},
      {"MM Dupont et Martin est arrivés.", "AccordVerbeAvecSujet_P3Plur", 20, 23, "sont",
       "MM Dupont et Martin sont arrivés."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  const std::vector<std::string> entiers = {"MM. Dupont et Martin sont arrivés.", "MM Dupont et Martin sont arrivés."};
  const auto r = AnalysePhrasesEnJson(entiers, "titre_pluriel");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), entiers.size());
  for (std::size_t i = 0; i < entiers.size(); ++i) EXPECT_FALSE(r.segments[i]["secours"].get<bool>()) << entiers[i];
}

// A person with another brought in by «avec» takes a verb in either number,
// but still in the third person.
TEST(AccordsCoordinationHote, PersonneAvecUneAutre) {
  const std::vector<CasFauteHote> cas = {
      {"Le père avec son fils es parti.", "AccordVerbeAvecSujet_P3Sing", 22, 24, "est", "Le père avec son fils est parti."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  for (const char* texte : {"Le père avec son fils sont partis.", "Le père avec son fils est parti."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
}

// A verb that also reads as an adjective, between two singular nouns joined
// by «et» before a plural verb, is the first noun's epithet: the subjects are
// coordinated, not two clauses with a verb to correct. Two clauses that
// agree as they are stay clauses, and a plural verb after a bare verb keeps
// its finding.
TEST(AccordsCoordinationHote, AdjectifEntreDeuxSujetsCoordonnes) {
  const std::vector<CasFauteHote> cas = {
      {"Le prix double et les ventes baisse.", "AccordVerbeAvecSujet_P3Plur", 29, 35, "baissent",
       "Le prix double et les ventes baissent."},
      {"Le chat dort et le chien jouent.", "AccordVerbeAvecSujet_P3Sing", 25, 31, "joue",
       "Le chat dort et le chien joue."},
  };
  VerifieFautesHote(cas, {{"Accord"}});
  for (const char* texte : {"Un garage double et un atelier se trouvent au fond du jardin.",
                            "Un garage neuf et un atelier se trouvent au fond du jardin.",
                            "Le prix double et la vente baisse."})
    EXPECT_TRUE(Accords(texte).empty()) << texte;
}

// The message names the whole coordinated group, members and coordinators
// in text order, each member with its own determiner.
TEST(AccordsCoordinationHote, MessageNommeLeGroupe) {
  VerifieMessagesUniques({
      {"Paul et Léa chante.", "«chantent» s’accorde en nombre avec «Paul et Léa»."},
      {"Paul, Léa et Marie vient.", "«viennent» s’accorde en nombre avec «Paul, Léa et Marie»."},
      {"Le chat et le chien dort.", "«dorment» s’accorde en nombre avec «le chat et le chien»."},
      {"Le chat et la chatte sont noir.",
       "«noirs» et «le chat et la chatte» doivent être du même genre et du même nombre."},
  }, {"Accord"});
}

}  // namespace
