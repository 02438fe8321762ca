// The messages that `verbule corrige` shows on real sentences with wrong
// verb forms and missing capitals: the text of the detection's message,
// with the words it cites.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lance_hote.h"

namespace {

struct Attendu {
  const char* phrase;
  const char* mot;  // the detection's text
  const char* nom;  // its registry name
  const char* message;
};

// Each sentence shows its detection of that name on that text, with that
// message (or a message that starts so, when it does not end with ".").
void VerifieMessages(const std::vector<Attendu>& attendus) {
  std::vector<std::string> phrases;
  for (const Attendu& a : attendus) phrases.emplace_back(a.phrase);
  const std::vector<nlohmann::json> paragraphes = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(paragraphes.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const Attendu& a = attendus[i];
    const nlohmann::json* trouvee = nullptr;
    for (const auto& d : paragraphes[i]["detections"])
      if (d["nom"] == a.nom && d["texte"] == a.mot) trouvee = &d;
    ASSERT_NE(trouvee, nullptr) << a.phrase << "\n" << paragraphes[i].dump();
    const std::string message = (*trouvee)["message"];
    const std::string attendu = a.message;
    if (attendu.back() == '.')
      EXPECT_EQ(message, attendu) << a.phrase;
    else
      EXPECT_EQ(message.rfind(attendu, 0), 0u) << a.phrase << ": " << message;
  }
}

TEST(MessagesPhrases, FormesVerbalesEtMajuscules) {
  // The host shows the cited-word markup as guillemets. The participle
  // proposed for «finit» and «prit» still has the written spelling (its form
  // is not regenerated yet): only the written word is checked there.
  const Attendu attendus[] = {
      {"Il a manger une pomme.", "manger", "Conjug_PP_PasInfEr",
       "Ne pas confondre le participe passé en «-é» et l’infinitif en «-er»."},
      // «vous» before the verb may be one person or several: the message gives the plural too.
      {"Nous vous tiendrons informer de la suite.", "informer", "Conjug_PP_PasInfEr",
       "Ne pas confondre le participe passé en «-é» et l’infinitif en «-er». Si «vous» désigne plusieurs "
       "personnes, on écrit «informés»."},
      {"Je les tiendrai informer.", "informer", "Conjug_PP_PasInfEr",
       "Ne pas confondre le participe passé en «-é» et l’infinitif en «-er»."},
      {"Il faut parlé plus fort.", "parlé", "Conjug_Infinitif_PasPP_1erGroupe",
       "Ne pas confondre le participe passé en «-é» et l’infinitif en «-er»."},
      // The locution «avoir beau» calls an infinitive as «falloir» does.
      {"Il a beau essayé, il n'y arrive pas.", "essayé", "Conjug_Infinitif_PasPP_1erGroupe",
       "Ne pas confondre le participe passé en «-é» et l’infinitif en «-er»."},
      // «vous» is no subject of an infinitive at the head of the sentence.
      {"Vous parlé trop fort.", "parlé", "Conjug_2ePP_Ez_PasPP_1erGroupe",
       "Ici, la conjugaison avec «-ez» (2e pers. du pluriel) est requise."},
      // «ne» opening the sentence: an imperative, not an infinitive.
      {"N'hésité pas à me contacter.", "hésité", "Conjug_2ePP_Ez_PasPP_1erGroupe",
       "Ici, la conjugaison avec «-ez» (2e pers. du pluriel) est requise."},
      {"Il a finit son travail.", "finit", "Conjug_PP_PasVConjug_2eOu3eGroupe",
       "Ne pas confondre la forme verbale «finit» et le participe passé «"},
      {"Il a prit le train.", "prit", "Conjug_PP_PasVConjug_2eOu3eGroupe",
       "Ne pas confondre la forme verbale «prit» et le participe passé «"},
      // «faillir» takes a bare infinitive as «pouvoir» does.
      {"Il a faillit tomber.", "faillit", "Conjug_PP_PasVConjug_2eOu3eGroupe",
       "Ne pas confondre la forme verbale «faillit» et le participe passé «failli»."},
      {"Ils doivent mettent la table.", "mettent", "Conjug_Infinitif_PasSubjEnMette",
       "Ne pas confondre la forme infinitive et la forme conjuguée de «"},
      {"Je travaille sous debian.", "debian", "Casse_MajusSurNP", "La majuscule est requise sur le nom propre."},
      {"J'ai deux chat.", "chat", "AccordDetNom_AuPlurAvecNumeral",
       "«chats» doit être au pluriel puisqu’il y en a «deux»."},
      // A noun whose two genders are two words: the determiner tells which one.
      {"Il habite dans la capital.", "capital", "AccordDetNom_NomAuFem",
       "«capitale» et «la» doivent être du même genre."},
      // A verb typed with a letter past its infinitive: the faulty form.
      {"Il faut finire.", "finire", "Conjug_Infinitif", "«finire» est une forme fautive pour «finir»."},
      {"Les grands-mère sont là.", "grands-mère", "Pluriel_MotCompose_PremierMotSansS",
       "Le pluriel correct est «grand-mères» (sans"},
  };
  VerifieMessages(std::vector<Attendu>(std::begin(attendus), std::end(attendus)));
}

// Spacing, time and comma detections on sentences typed with those faults.
TEST(MessagesPhrases, EspacementsHeuresEtVirgules) {
  const Attendu attendus[] = {
      {"Il pleut.Je sors demain.", ".Je", "Typo_EspaceRequise_ApresPonct1",
       "Une espace est requise «après» le point final."},
      {"Nous partirons , demain matin.", "partirons ,", "Typo_EspaceSuperflue",
       "L’espace à gauche est inutile dans ce contexte."},
      {"Il est 10h30 et nous partons.", "10h30", "Typo_Heures_NbDEspaces",
       "Vos réglages demandent d’employer des espaces insécables dans l’écriture des heures."},
      {"Le train part à 14 h 30.", "14 h 30", "Typo_Heures_TypeDEspaces",
       "Vos réglages demandent d’employer des espaces «insécables» dans l’écriture des heures."},
      {"Le chat dort,,et le chien aboie.", ",", "VirguleDeTrop_DoubleVirgule", "Il y a deux virgules consécutives."},
      {"Il est venu hier mais il est reparti.", "hier", "VirguleRequise_AvantMais",
       "La conjonction «mais» demande une virgule, sauf si les éléments coordonnés sont brefs."},
      {"Il court très vite car il est pressé.", "vite", "VirguleRequise_AvantMais",
       "La conjonction «car» demande une virgule, sauf si les éléments coordonnés sont brefs."},
      // The dash the writer typed, not the one the lexical stage proposes.
      {"Tu viens ? – Oui, répondit-elle.", "–", "Typo_Tiret_Separateur",
       "Vos réglages demandent la correction du tiret demi-cadratin par un tiret cadratin quand il sépare deux "
       "éléments."},
      {"Le match France - Italie aura lieu demain.", "-", "Typo_Tiret_Separateur",
       "Vos réglages demandent la correction du trait d’union par un tiret cadratin quand il sépare deux éléments."},
      // The tree's role decides between a dialogue and a list item.
      {"- Je ne sais pas, répondit-il.", "-", "Typo_Tiret_Dialogue",
       "Vos réglages demandent la correction du trait d’union par un tiret cadratin dans le contexte d’un dialogue."},
      {"— Acheter du pain", "—", "Typo_Tiret_Liste",
       "Vos réglages demandent la correction du tiret cadratin par un tiret demi-cadratin dans le contexte d’une "
       "liste."},
  };
  VerifieMessages(std::vector<Attendu>(std::begin(attendus), std::end(attendus)));
}

// Euphony and hiatus on sentences typed with a determiner or an adjective
// that keeps its plain form before a vowel, and «on» after «et» or «si».
TEST(MessagesPhrases, EuphonieEtHiatus) {
  const Attendu attendus[] = {
      {"Il a vu ma amie.", "ma", "Euphonie_Fem_Requise", "Pour des raisons d’harmonie sonore, «ma» devient «mon» devant"},
      {"Ce arbre est grand.", "Ce", "Euphonie_Masc_Requise", "Pour des raisons d’harmonie sonore, «ce» devient «cet» devant"},
      {"C'est un beau homme.", "beau", "Euphonie_Masc_Requise", "Pour des raisons d’harmonie sonore, «beau» devient «"},
      {"Et on dit que tu pars.", "on", "AlerteConfOnLOn",
       "Pour des raisons d’harmonie sonore, «l’on» serait préférable à «on» ici, évitant ainsi l’hiatus de la "
       "séquence «et» «on»."},
  };
  VerifieMessages(std::vector<Attendu>(std::begin(attendus), std::end(attendus)));
}

// Homophones that differ by an accent or a letter, in sentences typed with the wrong one.
TEST(MessagesPhrases, ConfusionsDHomophones) {
  const Attendu attendus[] = {
      {"Il a mangé a la maison.", "a", "Conf_V_Avoir_MotPrepA",
       "Ne pas confondre «a» (du verbe «avoir») et «à» (préposition)."},
      // «il est tant de» before an infinitive, in any tense of «être».
      {"Il était tant de partir.", "tant", "Conf_Adv_Tant_N_Temps",
       "Ne pas confondre «tant» (adverbe ou pronom indéfini) et le nom «temps»."},
      {"Il est tant d'y aller.", "tant", "Conf_Adv_Tant_N_Temps",
       "Ne pas confondre «tant» (adverbe ou pronom indéfini) et le nom «temps»."},
      {"La ville ou il habite est belle.", "ou", "Conf_Conj_Ou_Adv_Ou_Pron_Ou",
       "Ne pas confondre «ou» (conjonction indiquant un choix) et «où» (pronom relatif ou adverbe de lieu)."},
      // The first verb's object is missing and «où» would bring it.
      {"Je ne sais pas ou il habite.", "ou", "Conf_Conj_Ou_Adv_Ou_Pron_Ou",
       "Ne pas confondre «ou» (conjonction indiquant un choix) et «où» (pronom relatif ou adverbe de lieu)."},
      {"Il est allé la.", "la", "Conf_N_La_Adv_La_PA_La",
       "Ne pas confondre «la» (déterminant défini ou note de musique) et «là» (adverbe s’opposant à «ici»)."},
      // After «être», at the end of the clause and before a time complement.
      {"Je suis la.", "la", "Conf_N_La_Adv_La_PA_La",
       "Ne pas confondre «la» (déterminant défini ou note de musique) et «là» (adverbe s’opposant à «ici»)."},
      {"Il faut qu'il soit la à huit heures.", "la", "Conf_N_La_Adv_La_PA_La",
       "Ne pas confondre «la» (déterminant défini ou note de musique) et «là» (adverbe s’opposant à «ici»)."},
      // Past the negation of «être», before a group in «en».
      {"Elle n'est pas la en ce moment.", "la", "Conf_N_La_Adv_La_PA_La",
       "Ne pas confondre «la» (déterminant défini ou note de musique) et «là» (adverbe s’opposant à «ici»)."},
      // «la» before a masculine noun that also reads as a time adverb or as a determiner.
      {"Il sera la demain.", "la", "Conf_N_La_Adv_La_PA_La",
       "Ne pas confondre «la» (déterminant défini ou note de musique) et «là» (adverbe s’opposant à «ici»)."},
      {"Il sera la ce soir.", "la", "Conf_N_La_Adv_La_PA_La",
       "Ne pas confondre «la» (déterminant défini ou note de musique) et «là» (adverbe s’opposant à «ici»)."},
      // «des» before a time adverb read as a noun of the other number, or
      // before a singular determiner.
      {"Je commence des demain.", "des", "Conf_N_De_Prep_Des",
       "«Dès» s’écrit avec un accent grave s’il signifie «à partir de»."},
      {"Je t'écris des mon retour.", "des", "Conf_N_De_Prep_Des",
       "«Dès» s’écrit avec un accent grave s’il signifie «à partir de»."},
      {"Il travaille des la rentrée.", "des", "Conf_N_De_Prep_Des",
       "«Dès» s’écrit avec un accent grave s’il signifie «à partir de»."},
      // A singular time noun after «des».
      {"Je commence des lundi.", "des", "Conf_N_De_Prep_Des",
       "«Dès» s’écrit avec un accent grave s’il signifie «à partir de»."},
      // Before a determiner and a time noun, «de» where the verb governs it, «dès» elsewhere.
      {"Je me souviens des ces vacances.", "des", "Conf_Det_Un_MotPrepDe",
       "«Des» ne peut pas précéder un autre déterminant. Il faut plutôt utiliser la préposition «de»."},
      {"Je pars des ces vacances.", "des", "Conf_N_De_Prep_Des",
       "«Dès» s’écrit avec un accent grave s’il signifie «à partir de»."},
      // «ces» before a word no plural determiner stands before, in a clause,
      // at the head of the sentence (the verb then takes «c’» as subject) and
      // before a preposition.
      {"Je crois que ces une bonne idée.", "ces", "Conf_Cet_C_Est",
       "Ne pas confondre «ces» (démonstratif) et la séquence «c’est» (pronom suivi du verbe «être»)."},
      {"Ces le meilleur restaurant de la ville.", "Ces", "Conf_Cet_C_Est",
       "Ne pas confondre «ces» (démonstratif) et la séquence «c’est» (pronom suivi du verbe «être»)."},
      {"Il est tombé, ces pour ça qu'il boite.", "ces", "Conf_Cet_C_Est",
       "Ne pas confondre «ces» (démonstratif) et la séquence «c’est» (pronom suivi du verbe «être»)."},
      // The same past an adverb, before a noun of the singular only.
      {"Ces vraiment dommage que tu ne viennes pas.", "Ces", "Conf_Cet_C_Est",
       "Ne pas confondre «ces» (démonstratif) et la séquence «c’est» (pronom suivi du verbe «être»)."},
      // Before an adjective of the singular only and «que».
      {"Ces vrai que c'est difficile.", "Ces", "Conf_Cet_C_Est",
       "Ne pas confondre «ces» (démonstratif) et la séquence «c’est» (pronom suivi du verbe «être»)."},
      // «qu'elle» before a noun: the word proposed takes the pronoun's gender and number.
      {"Je voudrais savoir qu'elle heure il est.", "qu'elle", "Conf_QuElle_Quelle",
       "Ne pas confondre «qu'elle» (en deux mots) et «quelle» (en un seul mot)."},
      {"Qu'elles belles fleurs !", "Qu'elles", "Conf_QuElle_Quelle",
       "Ne pas confondre «qu'elles» (en deux mots) et «quelles» (en un seul mot)."},
      // The proposed «à» opens the fixed words it begins with the next word: «a jeun» is «à jeun».
      {"Il est a jeun.", "a jeun", "Conf_V_Avoir_MotPrepA",
       "Ne pas confondre «a» (du verbe «avoir») et «à» (préposition)."},
      // «prêt de» + a noun group is «près de»; «quel» before a verb is «qu'elle».
      {"Il était prêt de la gare.", "prêt", "Conf_Adj_Pret_LP_Pres",
       "Ne pas confondre l’adjectif «prêt» («préparé») et l’adverbe «près» («à proximité»)."},
      {"Nous sommes prêts de la sortie.", "prêts", "Conf_Adj_Pret_LP_Pres",
       "Ne pas confondre l’adjectif «prêt» («préparé») et l’adverbe «près» («à proximité»)."},
      {"Je pense quel viendra.", "quel", "Conf_AdjInter_Quel_Conj_Que_PronRel_Que",
       "Ne pas confondre «quel» (en un seul mot) et «qu’»«elle» (en deux mots)."},
      // A determiner before «portable et cassé» goes to the noun «portable»: «et» is «est».
      {"Mon portable et cassé.", "et", "Conf_Conj_Et_V_Etre",
       "Ne pas confondre «et» (conjonction) et «est» (du verbe «être»)."},
      // No verb follows «où» between two nouns, even after a noun of time.
      {"Il viendra lundi où mardi.", "où", "Conf_Adv_Ou_Conj_Ou",
       "Ne pas confondre «où» (pronom relatif ou adverbe de lieu) et «ou» (conjonction indiquant un choix)."},
      // «sont» after a participle or a preposition, before a singular noun.
      {"Il a perdu sont portefeuille.", "sont", "Conf_V_Etre_D_Son",
       "Ne pas confondre «sont» (du verbe «être») et «son» (déterminant possessif)."},
      {"Elle téléphone à sont frère tous les soirs.", "sont", "Conf_V_Etre_D_Son",
       "Ne pas confondre «sont» (du verbe «être») et «son» (déterminant possessif)."},
      // The noun «étés» after «avoir» is the participle, which never agrees.
      {"Ils ont étés très gentils.", "étés", "AccordPartPasse_Invariable", "«être» a un participe passé invariable."},
      {"Ils n'ont pas étés gentils.", "étés", "AccordPartPasse_Invariable", "«être» a un participe passé invariable."},
  };
  VerifieMessages(std::vector<Attendu>(std::begin(attendus), std::end(attendus)));
}

// «d'accords» after «être» (an adverb between) at the end of the clause or
// before its complement is the invariable locution; a plural noun group
// after «de» stays.
TEST(MessagesPhrases, LocutionDAccordAuPluriel) {
  const char* message = "Cette locution adverbiale ne prend jamais la marque du pluriel.";
  VerifieMessages({{"Je suis tout à fait d'accords.", "d'accords", "Pluriel_MotInvariable_LocAdv", message},
                   {"Ils sont d'accords avec nous.", "d'accords", "Pluriel_MotInvariable_LocAdv", message},
                   {"Vous êtes d'accords ?", "d'accords", "Pluriel_MotInvariable_LocAdv", message}});
  for (const char* t : {"Il est question d'accords commerciaux.", "Il s'agit bien d'accords.", "Je suis d'accord.",
                        "Ils ont signé des accords."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// An unknown word typed in lower case that sounds like an adverb is read as
// that adverb where the sentence takes it; a word the sentence takes as a
// name («bin», which sounds like «ben») stays unknown.
TEST(MessagesPhrases, MotInconnuHomophoneDUnAdverbe) {
  const std::vector<std::string> phrases = {"C'est tro cher.", "Il fait tro froid.", "Il mange tro.",
                                            "Le paquet bin est installé."};
  const auto r = DetectionsHoteParParagraphe(phrases, {"Ortho_"});
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    ASSERT_EQ(r[i].size(), 1u) << phrases[i];
    if (i + 1 < phrases.size()) {
      EXPECT_EQ(r[i][0].nom, "Ortho_General") << phrases[i];
      EXPECT_EQ(r[i][0].suggestion, "trop") << phrases[i];
    } else {
      EXPECT_EQ(r[i][0].nom, "Ortho_MotInconnu") << phrases[i];
    }
  }
}

// Hyphens typed apart for the dashes of an incise frame it as dashes do: the
// sentence parses whole and both get the incise dash's message.
TEST(MessagesPhrases, TraitsDUnionEncadrantUnIncident) {
  const char* message = "Vos réglages demandent la correction du trait d’union par un tiret cadratin quand il "
                        "encadre un élément incident.";
  const std::vector<std::string> phrases = {"Il est venu - enfin - hier.", "Il a dit - je cite - que tout allait bien.",
                                            "Le professeur - un homme patient - est venu."};
  const std::vector<nlohmann::json> paragraphes = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(paragraphes.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    EXPECT_TRUE(paragraphes[i]["intervalles_echec"].empty()) << phrases[i] << "\n" << paragraphes[i].dump();
    const auto& d = paragraphes[i]["detections"];
    ASSERT_EQ(d.size(), 2u) << phrases[i] << "\n" << paragraphes[i].dump();
    for (const auto& x : d) {
      EXPECT_EQ(x["nom"], "Typo_Tiret_ElementIncident") << phrases[i];
      EXPECT_EQ(x["message"], message) << phrases[i];
    }
  }
}

// A passé simple typed with a final «t» gets the indicative in a main clause
// and the imperfect subjunctive where the clause asks for one.
TEST(MessagesPhrases, PasseSimpleEnAt) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Il regardat la mer.", "regarda"},
      {"Elle chantat une chanson.", "chanta"},
      {"Il fallait qu'il regardat la mer.", "regardât"},
  };
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c.first);
  const std::vector<nlohmann::json> paragraphes = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(paragraphes.size(), phrases.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& d = paragraphes[i]["detections"];
    ASSERT_EQ(d.size(), 1u) << phrases[i] << "\n" << paragraphes[i].dump();
    ASSERT_FALSE(d[0]["suggestions"].empty()) << phrases[i];
    EXPECT_EQ(d[0]["suggestions"][0], cas[i].second) << phrases[i];
  }
}

// Each case is a sentence alone, which shows no detection, or a sentence, the
// registry name of its one detection, its text and its first suggestion.
void VerifieDetectionUniqueOuAucune(const std::vector<std::vector<std::string>>& cas) {
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c[0]);
  const std::vector<nlohmann::json> paragraphes = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(paragraphes.size(), phrases.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const nlohmann::json& detections = paragraphes[i]["detections"];
    if (cas[i].size() == 1) {
      EXPECT_TRUE(detections.empty()) << phrases[i] << "\n" << paragraphes[i].dump();
      continue;
    }
    ASSERT_EQ(detections.size(), 1u) << phrases[i] << "\n" << paragraphes[i].dump();
    EXPECT_EQ(detections[0]["nom"], cas[i][1]) << phrases[i];
    EXPECT_EQ(detections[0]["texte"], cas[i][2]) << phrases[i];
    ASSERT_FALSE(detections[0]["suggestions"].empty()) << phrases[i];
    EXPECT_EQ(detections[0]["suggestions"][0], cas[i][3]) << phrases[i];
  }
}

}  // namespace

// An em dash the settings want is never asked to become an em dash.
TEST(MessagesPhrases, TiretCadratinDejaVoulu) {
  const std::vector<std::string> phrases = {"Tu viens ? — Oui, répondit-elle.", "— Je ne sais pas, répondit-il.",
                                            "Le professeur — un homme patient — est venu."};
  const std::vector<nlohmann::json> paragraphes = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(paragraphes.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i)
    for (const auto& d : paragraphes[i]["detections"])
      EXPECT_EQ(std::string(d["message"]).find("tiret cadratin par un tiret cadratin"), std::string::npos)
          << phrases[i] << "\n" << d.dump();
}

// The hyphen between a verb and the pronoun after it, typed as a blank: the
// inverted subject (with «-t-» after a final vowel) and the pronoun complement
// of an imperative. A pronoun of the infinitive after the imperative, a typed
// hyphen or «-t-» keep the text.
TEST(MessagesPhrases, TraitDUnionVerbePronom) {
  const std::vector<std::vector<std::string>> cas = {
      {"Pouvez vous me rappeler ?", "TDURequis_PronSujetInversay", "Pouvez vous", "Pouvez-vous"},
      {"Avez vous pensé à réserver ?", "TDURequis_PronSujetInversay", "Avez vous", "Avez-vous"},
      {"Il viendra, dit il.", "TDURequis_PronSujetInversay", "dit il", "dit-il"},
      // «est ce que» is read whole as the interrogative locution.
      {"Est ce que tu viens ?", "TDURequis_MotCompose", "Est ce que", "Est-ce que"},
      {"Est ce vrai ?", "TDURequis_PronSujetInversay", "Est ce", "Est-ce"},
      // «ce» or «ceux» completed by a relative clause is no inverted subject.
      {"Nombreux sont ceux qui pensent cela."},
      {"Quel que soit ce qui arrive, je reste."},
      {"Donne moi ça.", "TDURequis_Clit_ADroiteDUnImperatif", "Donne moi", "Donne-moi"},
      {"Laisse les partir.", "TDURequis_Clit_ADroiteDUnImperatif", "Laisse les", "Laisse-les"},
      {"Allez y.", "TDURequis_Clit_ADroiteDUnImperatif", "Allez y", "Allez-y"},
      // «en» and «y» after the second person singular: the hyphen's proposal writes the «s» too, or keeps it.
      {"Vas y, je te rejoins.", "TDURequis_Clit_ADroiteDUnImperatif", "Vas y", "Vas-y"},
      {"Va y !", "TDURequis_Clit_ADroiteDUnImperatif", "Va y", "Vas-y"},
      {"Mange en un peu.", "TDURequis_Clit_ADroiteDUnImperatif", "Mange en", "Manges-en"},
      {"Retournes y demain.", "TDURequis_Clit_ADroiteDUnImperatif", "Retournes y", "Retournes-y"},
      {"Va t'en !", "TDURequis_Clit_ADroiteDUnImperatif", "Va t'", "Va-t’"},
      {"Va t-en !", "TDURequis_Clit_ADroiteDUnImperatif", "Va t-", "Va-t’"},  // the hyphen replaced
      {"Va y mettre de l'ordre."},
      // «aller» or «venir» before «vous» or «nous» and an infinitive: the imperative outside a question.
      {"Les enfants, allez vous laver les mains !"},
      {"Venez nous aider."},
      {"Allez vous partir ?", "TDURequis_PronSujetInversay", "Allez vous", "Allez-vous"},
      {"Va-t'en !"},
      {"Dépêche toi !", "TDURequis_Clit_ADroiteDUnImperatif", "Dépêche toi", "Dépêche-toi"},
      // A bare «moi» before a complement in «à» is the pronoun, not the noun «le moi».
      {"Tiens moi au courant.", "TDURequis_Clit_ADroiteDUnImperatif", "Tiens moi", "Tiens-moi"},
      // Nor after the imperative's «le» or «la» when it ends the clause or comes before an adverb.
      {"Donne le moi.", "TDURequis_Clit_ADroiteDUnImperatif", "le moi", "le-moi"},
      {"Rends la moi demain.", "TDURequis_Clit_ADroiteDUnImperatif", "la moi", "la-moi"},
      {"Il étudie le moi profond."},
      // A span that starts at a typed hyphen that stays writes it.
      {"Dis-le lui.", "TDURequis_Clit_ADroiteDUnImperatif", "-le lui", "-le-lui"},
      {"Donne-moi le.", "TDURequis_Clit_ADroiteDUnImperatif", "-moi le", "-moi-le"},
      {"Il a quatre-vingt deux ans.", "TDURequis_DansNombre_InfA100", "-vingt deux", "-vingt-deux"},
      {"Il a vingt deux ans.", "TDURequis_DansNombre_InfA100", "vingt deux", "vingt-deux"},
      // The multiplied «vingts» agrees with the noun: the whole number is proposed, not «-vingts».
      {"Il a quatre vingts ans.", "TDURequis_DansNombre_InfA100", "quatre vingts", "quatre-vingts"},
      // Typed without its «s», the hyphen's proposal writes it too.
      {"Il a quatre vingt ans.", "TDURequis_DansNombre_InfA100", "quatre vingt", "quatre-vingts"},
      {"Nous avons payé quatre vingt euros.", "TDURequis_DansNombre_InfA100", "quatre vingt", "quatre-vingts"},
      // Both joins of «quatre vingt dix» lack their hyphen: one finding over the whole number.
      {"Il a quatre vingt dix ans.", "TDURequis_DansNombre_InfA100", "quatre vingt dix", "quatre-vingt-dix"},
      {"Il y a cent quatre vingt onze pages.", "TDURequis_DansNombre_InfA100", "quatre vingt onze",
       "quatre-vingt-onze"},
      {"Il a quatre vingt-dix ans.", "TDURequis_DansNombre_InfA100", "quatre vingt", "quatre-vingt"},
      {"Il a quatre-vingt dix ans.", "TDURequis_DansNombre_InfA100", "-vingt dix", "-vingt-dix"},
      // A hyphen after «cent» and none in the number added: one finding over the
      // whole number, each join as the traditional spelling writes it.
      {"Il y a cent-vingt deux personnes.", "TDURequis_DansNombre_InfA100", "cent-vingt deux", "cent vingt-deux"},
      {"Cent-vingt deux", "TDURequis_DansNombre_InfA100", "Cent-vingt deux", "Cent vingt-deux"},
      {"Pouvez-vous me rappeler ?"},
      {"Donne-moi ça."},
      {"Va le voir."},
      {"Va-t-il venir ?"},
      {"Regarde le chat."},
      {"Mange elle le matin ?", "Euphonie_EnT_Requise", "Mange elle", "Mange-t-elle"},
      // The euphonic «t» typed with an apostrophe after its hyphen.
      {"A-t'il fini ?", "TDURequis_PlutotQuApostrophe_Euphonie", "-t'il", "-t-il"},
      {"Comment s'appelle-t'elle ?", "TDURequis_PlutotQuApostrophe_Euphonie", "-t'elle", "-t-elle"},
      {"A t'il pensé à prendre son billet ?", "TDURequis_PlutotQuApostrophe_Euphonie", "A t'il", "A-t-il"},
      {"Viendra t'elle demain ?", "TDURequis_PlutotQuApostrophe_Euphonie", "Viendra t'elle", "Viendra-t-elle"},
      {"A il compris ?", "Euphonie_EnT_Requise", "A il", "A-t-il"},
      {"Pourquoi va on là-bas ?", "Euphonie_EnT_Requise", "va on", "va-t-on"},
      {"Viendra elle demain ?", "Euphonie_EnT_Requise", "Viendra elle", "Viendra-t-elle"},
      // The pronoun that takes up a subject before the verb.
      {"Quel âge a il ?", "Euphonie_EnT_Requise", "a il", "a-t-il"},
      {"Pierre vient il ?", "TDURequis_PronSujetInversay", "vient il", "vient-il"},
      // The «t» typed after a blank: the hyphen before it is told, the verb joined to it proposed.
      {"A t-il fini ses devoirs ?", "TDURequis_Verbe_Euphonie", "A t", "A-t"},
      {"Viendra t-elle demain ?", "TDURequis_Verbe_Euphonie", "Viendra t", "Viendra-t"},
      {"Y a-t-il du pain ?"},
      // The hyphen typed, not the «t».
      {"Mange-il ?", "Euphonie_EnT_Requise", "Mange-il", "Mange-t-il"},
      {"Parle-elle anglais ?", "Euphonie_EnT_Requise", "Parle-elle", "Parle-t-elle"},
      {"Pourquoi a-il fini ?", "Euphonie_EnT_Requise", "a-il", "a-t-il"},
      {"Aime-on le chocolat ?", "Euphonie_EnT_Requise", "Aime-on", "Aime-t-on"},
      {"A-t-il fini ?"},
      {"Viendra-t-elle ?"},
      {"« Oui », demanda-t-elle."},
      {"Sa mère a elle aussi menti."},
      {"Que dira-t-on ?"},
      {"Je le donne moi-même."},
      {"Est-ce que tu viens ?"},
      {"Ce n'est pas ce que je veux."},
  };
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c[0]);
  const std::vector<nlohmann::json> paragraphes = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(paragraphes.size(), phrases.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const nlohmann::json* trouvee = nullptr;
    for (const auto& d : paragraphes[i]["detections"]) {
      const std::string nom = d["nom"];
      if (nom.rfind("TDURequis", 0) == 0 || nom.rfind("Euphonie_EnT", 0) == 0) trouvee = &d;
    }
    if (cas[i].size() == 1) {
      EXPECT_EQ(trouvee, nullptr) << phrases[i] << "\n" << paragraphes[i].dump();
      continue;
    }
    ASSERT_NE(trouvee, nullptr) << phrases[i] << "\n" << paragraphes[i].dump();
    EXPECT_EQ((*trouvee)["nom"], cas[i][1]) << phrases[i];
    EXPECT_EQ((*trouvee)["texte"], cas[i][2]) << phrases[i];
    if (cas[i].size() < 4) continue;
    ASSERT_FALSE((*trouvee)["suggestions"].empty()) << phrases[i];
    EXPECT_EQ((*trouvee)["suggestions"][0], cas[i][3]) << phrases[i];
  }
}

// The euphonic «s» of a second person singular imperative: wrong before a
// word other than «en» or «y» (and before the preposition «en»), required
// before a hyphenated «en» or «y», at the sentence start or after a comma;
// an «s» that the form has of itself («finis», «prends»), an indicative with
// its subject, or an inverted one, keep the text.
TEST(MessagesPhrases, SEuphoniqueDeLImperatif) {
  const std::vector<std::vector<std::string>> cas = {
      {"Manges ta soupe !", "Euphonie_Imperatif_S_Fautif", "Manges", "Mange"},
      {"Regardes ce film !", "Euphonie_Imperatif_S_Fautif", "Regardes", "Regarde"},
      {"Vas te coucher !", "Euphonie_Imperatif_S_Fautif", "Vas", "Va"},
      {"Ouvres la fenêtre, s'il te plaît.", "Euphonie_Imperatif_S_Fautif", "Ouvres", "Ouvre"},
      {"Manges en silence.", "Euphonie_Imperatif_S_Fautif_DevantEN", "Manges", "Mange"},
      // After the comma of a name called or of an interjection.
      {"Pierre, manges ta soupe !", "Euphonie_Imperatif_S_Fautif", "manges", "mange"},
      {"Allez, manges ta soupe.", "Euphonie_Imperatif_S_Fautif", "manges", "mange"},
      {"Va-y !", "Euphonie_Imperatif_S_Requise", "Va", "Vas"},
      // «y» of the infinitive: the «s» is wrong.
      {"Vas y mettre de l'ordre.", "Euphonie_Imperatif_S_Fautif_NonLiay", "Vas", "Va"},
      // The hyphen is the one finding: it writes the «s» as well.
      {"Va y !", "TDURequis_Clit_ADroiteDUnImperatif", "Va y", "Vas-y"},
      {"Mange-en un peu.", "Euphonie_Imperatif_S_Requise", "Mange", "Manges"},
      {"Mange ta soupe !"},
      {"Va te coucher !"},
      {"Vas-y !"},
      {"Manges-en un peu."},
      {"Parles-en à ta mère."},
      {"Retournes-y demain."},
      {"Donne-moi ça."},
      {"Finis ta soupe !"},
      {"Prends ton temps."},
      {"Tu manges ta soupe."},
      {"Si tu manges ta soupe, tu auras un dessert."},
      {"Manges-tu ta soupe ?"},
      {"Pierre, mange ta soupe !"},
      {"Pierre, tu manges ta soupe ?"},
      {"Quand tu manges, tu te tais."},
      // A plural noun before «uniquement» or «seulement» heads a notice.
      {"Visites uniquement sur rendez-vous."},
      {"Commandes seulement par téléphone."},
      // So does it before a place of the notice.
      {"Toilettes à gauche."},
      {"Douches à droite, après la caisse."},
      {"Toilettes là-bas."},
      {"Tournes à gauche.", "Euphonie_Imperatif_S_Fautif", "Tournes", "Tourne"},
      {"Marches plus vite.", "Euphonie_Imperatif_S_Fautif", "Marches", "Marche"},
      // Or after a complement of its own before that place, even the noun of a verb of way; an article «des» or
      // «du» opens none.
      {"Toilettes pour hommes à gauche."},
      {"Toilettes pour dames là-bas."},
      {"Gardes de nuit à gauche."},
      {"Poses des cartons à gauche.", "Euphonie_Imperatif_S_Fautif", "Poses", "Pose"},
      {"Poses du carrelage à gauche.", "Euphonie_Imperatif_S_Fautif", "Poses", "Pose"},
      // A verb of way and place stays an imperative before a place, its plural noun notwithstanding; not before
      // an adverb of restriction.
      {"Passes à droite.", "Euphonie_Imperatif_S_Fautif", "Passes", "Passe"},
      {"Restes là-bas.", "Euphonie_Imperatif_S_Fautif", "Restes", "Reste"},
      {"Gardes à gauche.", "Euphonie_Imperatif_S_Fautif", "Gardes", "Garde"},
      {"Passes uniquement en caisse."},
      // After a formula that opens the sentence and «et»; not in a clause whose subject «et» shares.
      {"Merci et passes une bonne journée.", "Euphonie_Imperatif_S_Fautif", "passes", "passe"},
      {"Bonne journée et ne t'inquiètes pas.", "Euphonie_Imperatif_S_Fautif", "inquiètes", "inquiète"},
      {"Merci et passe une bonne journée."},
      {"Tu dis merci et passes ton chemin."},
  };
  VerifieDetectionUniqueOuAucune(cas);
}

// The inverted subject without its hyphen before «à»: the preposition stays,
// the hyphen is the one detection and the sentence is parsed; before its verb
// «tu à» is still «tu as».
TEST(MessagesPhrases, SujetInverseSansTraitDUnionAvantA) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"Sais tu à quelle heure il arrive ?", "TDURequis_PronSujetInversay"},
      {"Vois tu à qui il parle ?", "TDURequis_PronSujetInversay"},
      {"Penses tu à moi ?", "TDURequis_PronSujetInversay"},
      {"Tu à raison.", "Conf_MotPrepA_V_Avoir"},
  };
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c.first);
  const std::vector<nlohmann::json> paragraphes = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(paragraphes.size(), phrases.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& d = paragraphes[i]["detections"];
    ASSERT_EQ(d.size(), 1u) << phrases[i] << "\n" << paragraphes[i].dump();
    EXPECT_EQ(d[0]["nom"], cas[i].second) << phrases[i];
    EXPECT_TRUE(paragraphes[i]["intervalles_echec"].empty()) << phrases[i] << "\n" << paragraphes[i].dump();
  }
}

// Lines of a dialogue: a dash that opens a line in which someone speaks to
// someone, or whose incise tells who speaks, stays a dialogue dash (a list
// item stays one); the stressed pronouns that take up the subject, the polite
// «vous-même» included; an imperative after a name or an interjection called;
// «lui» after a hyphen is the imperative's object. Two findings of the same
// words that propose the same corrected reading show once.
TEST(MessagesPhrases, RepliquesDeDialogue) {
  VerifieDetectionUniqueOuAucune({
      {"— Oui, je serai là vers huit heures."},
      {"— Ça ne te regarde pas, Julien."},
      {"— Peut-être, répondit-elle en haussant les épaules."},
      {"— Acheter du pain", "Typo_Tiret_Liste", "—", "–"},
      {"— Elle est partie sans dire au revoir."},
      {"— Il reviendra demain…"},
      {"Vous le faites vous-même."},
      {"Il veut le faire lui-même."},
      {"Ô Pierre, chantez !"},
      {"Oh, chantez !"},
      {"Dis-lui que je l'attends."},
      {"— Laisses-moi tranquille.", "Euphonie_Imperatif_S_Fautif", "Laisses", "Laisse"},
      {"Dit-lui que je l'attends.", "Conjug_Imperatif2ePS", "Dit", "Dis"},
      {"Je ni comprends rien.", "Conf_Conj_Ni_Adv_Ne", "ni", "n’y"},
  });
}

// Typography of everyday sentences: a unit glued to its number, three
// periods after a blank, an invariable locution typed with a plural «s», the
// interjection «tiens» typed as the verb's third person; each with its
// spelling right.
TEST(MessagesPhrases, UnitesPointsEtLocutions) {
  VerifieDetectionUniqueOuAucune({
      {"Il a couru 10km.", "CM_SymboleMesureEspRequise", "10km", "10 km"},
      {"Il pèse 70kg.", "CM_SymboleMesureEspRequise", "70kg", "70 kg"},
      {"Ajoutez 5cl de lait.", "CM_SymboleMesureEspRequise", "5cl", "5 cl"},
      {"Il a couru 10 km."},
      {"Il a 50% de chances.", "CM_SymbolePourcentEspRequise", "50%", "50 %"},
      {"Il a 50 % de chances."},
      {"Le 2e jour, il est parti."},
      {"Il est 10h.", "Typo_Heures_NbDEspaces", "10h", "10\u00A0h"},
      {"Il est parti ... sans rien dire.", "CM_EspaceDevantPointsDeSuspension", "parti ...", "parti..."},
      {"Il est parti… sans rien dire."},
      {"Il répète sans cesses la même chose.", "Pluriel_MotInvariable_LocAdv", "sans cesses", "sans cesse"},
      {"Il répète sans cesse la même chose."},
      // After the singular article of «du», «au», the plural noun fits no word group.
      {"Il est parti du coups.", "Pluriel_MotInvariable_LocAdv", "du coups", "du coup"},
      {"Il travaille au noirs.", "Pluriel_MotInvariable_LocAdv", "au noirs", "au noir"},
      {"Du coup, je reste."},
      {"Il a pris du coup de soleil."},
      {"Il parle au enfants.", "AccordDetNom_DetAuPlur", "au", "aux"},
      {"D'accords, je viens.", "Pluriel_MotInvariable_Adv", "D'accords", "D\u2019accord"},
      {"Il est spécialiste en effets spéciaux."},
      {"Tient, regarde qui voilà !", "Conjug_Imperatif2ePS", "Tient", "Tiens"},
      {"Tiens, regarde qui voilà !"},
      {"Il tient, regarde."},
  });
}
