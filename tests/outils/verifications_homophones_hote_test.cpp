// Homophones as a user meets them: `verbule corrige` on everyday sentences
// where the typed word stands for its homophone, and nothing on the correct
// twin of each sentence.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "lance_hote.h"

namespace {

// A sentence, the detection expected on its typed word with the suggestion,
// and its correct twin.
using Cas = CasFauteEtJumeau;

TEST(HomophonesHote, LeMotTapePourSonHomophone) {
  const Cas cas[] = {
      // A determiner before an adjective it does not agree with, or a noun
      // at odds with its determiner, gives way to the verb.
      {"Mes parents son malades.", "Conf_N_Son_V_Etre", "son", "sont", "Mes parents sont malades."},
      {"Mes parents son partis en vacances hier.", "Conf_N_Son_V_Etre", "son", "sont",
       "Mes parents sont partis en vacances hier."},
      // «ai» with no «je» in the sentence stands for «est».
      {"Elle ai ravie de son voyage.", "Conf_Ai_Est", "ai", "est", "Elle est ravie de son voyage."},
      {"Mon frère ai content.", "Conf_Ai_Est", "ai", "est", "Mon frère est content."},
      // «ait» after «ça» opening the sentence: no subjunctive without «que».
      {"Ça m'ait égal.", "Conf_Ai_Est", "ait", "est", "Ça m'est égal."},
      // «et» between a noun opening the clause and an adjective agreeing with it that ends the clause.
      {"Ma sœur et contente de son cadeau.", "Conf_Conj_Et_V_Etre", "et", "est", "Ma sœur est contente de son cadeau."},
      {"Mon frère et très content de son nouveau vélo.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Mon frère est très content de son nouveau vélo."},
      // A subject «elle» opening the clause takes the same attribute.
      {"Elle et partie sans dire au revoir.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Elle est partie sans dire au revoir."},
      {"Elle et malade depuis hier.", "Conf_Conj_Et_V_Etre", "et", "est", "Elle est malade depuis hier."},
      // The noun and the adjective after «et» are no coordination under one determiner.
      {"Le ciel et bleu.", "Conf_Conj_Et_V_Etre", "et", "est", "Le ciel est bleu."},
      {"Le repas et prêt.", "Conf_Conj_Et_V_Etre", "et", "est", "Le repas est prêt."},
      // After a subject with a determined «de» complement, an attribute that
      // cannot share the complement's determiner (an adverb before it, or
      // another gender or number).
      {"Le chat de ma voisine et très gentil.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Le chat de ma voisine est très gentil."},
      {"La maison de mes parents et grande.", "Conf_Conj_Et_V_Etre", "et", "est", "La maison de mes parents est grande."},
      // The same after «du», whose «le» is the complement's determiner.
      {"La porte du garage et ouverte.", "Conf_Conj_Et_V_Etre", "et", "est", "La porte du garage est ouverte."},
      {"Le chat du voisin et très gentil.", "Conf_Conj_Et_V_Etre", "et", "est", "Le chat du voisin est très gentil."},
      {"Le ciel et bleu aujourd'hui.", "Conf_Conj_Et_V_Etre", "et", "est", "Le ciel est bleu aujourd'hui."},
      // Nor a coordination with «plein de» + noun as a determined group or as the noun «plein».
      {"Le jardin et plein de fleurs.", "Conf_Conj_Et_V_Etre", "et", "est", "Le jardin est plein de fleurs."},
      {"Le frigo et plein de légumes.", "Conf_Conj_Et_V_Etre", "et", "est", "Le frigo est plein de légumes."},
      // A time complement without preposition may close the sentence too.
      {"Le magasin et fermé le dimanche.", "Conf_Conj_Et_V_Etre", "et", "est", "Le magasin est fermé le dimanche."},
      {"Le cabinet et fermé le mercredi après-midi.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Le cabinet est fermé le mercredi après-midi."},
      // A noun with several readings agrees by any of them («fils», «fil» plural).
      {"Notre fils et fatigué ce matin.", "Conf_Conj_Et_V_Etre", "et", "est", "Notre fils est fatigué ce matin."},
      // «en» and a bare noun in a sentence with no finite verb («panne» reads as a verb too).
      {"Le radiateur de la chambre et en panne depuis une semaine.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Le radiateur de la chambre est en panne depuis une semaine."},
      {"Mon frère et en vacances.", "Conf_Conj_Et_V_Etre", "et", "est", "Mon frère est en vacances."},
      // A complement in «de» + bare noun leads up to the head noun; an
      // attribute with no noun reading may end a sentence with no verb.
      {"Le mode d'emploi et disponible sur notre site.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Le mode d'emploi est disponible sur notre site."},
      {"La pièce d'identité et obligatoire.", "Conf_Conj_Et_V_Etre", "et", "est", "La pièce d'identité est obligatoire."},
      {"Le mot de passe et incorrect.", "Conf_Conj_Et_V_Etre", "et", "est", "Le mot de passe est incorrect."},
      {"La porte d'entrée et ouverte.", "Conf_Conj_Et_V_Etre", "et", "est", "La porte d'entrée et la fenêtre."},
      // An adverb that reads as a noun before it leaves the attribute to the retries.
      {"Le colis et mal emballé.", "Conf_Conj_Et_V_Etre", "et", "est", "Le colis est mal emballé."},
      // The antecedent of «qui» and its attribute, before the main verb or at the end.
      {"Il faut réparer la fenêtre qui et cassée.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Il faut réparer la fenêtre qui est cassée."},
      {"Le chat qui et noir dort.", "Conf_Conj_Et_V_Etre", "et", "est", "Le chat qui est noir dort."},
      // The clause may open after «et».
      {"Il pleut depuis hier soir et la route et inondée.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Il pleut depuis hier soir et la route est inondée."},
      // «est» before a clause of its own: a subject pronoun and its verb, or
      // a verb no attribute reads.
      {"Elle est partie tôt est elle est rentrée tard.", "Conf_Conj_Et_V_Etre", "est", "et",
       "Elle est partie tôt et elle est rentrée tard."},
      {"Versez la farine dans un saladier est ajoutez les œufs.", "Conf_Conj_Et_V_Etre", "est", "et",
       "Versez la farine dans un saladier et ajoutez les œufs."},
      // ... «c'» and its verb too; «ce» before its noun or its relative stays.
      {"J'ai ajouté de la farine est c'était parfait.", "Conf_Conj_Et_V_Etre", "est", "et", "Quel est ce bruit ?"},
      {"J'ai goûté la sauce est c'était parfait.", "Conf_Conj_Et_V_Etre", "est", "et", "Il est ce qu'il est."},
      // ... or a second determined object of the verb before it.
      {"J'ai mangé une pomme est une poire.", "Conf_Conj_Et_V_Etre", "est", "et", "J'ai mangé une pomme et une poire."},
      // «et» before an attribute that a coordination of its own clause follows.
      {"Mon frère et grand et il joue au basket.", "Conf_Conj_Et_V_Etre", "et", "est",
       "Mon frère est grand et il joue au basket."},
      // «entretient» for the noun, as «soutient».
      {"Suite à notre entretient, je vous envoie mon dossier.", "Conf_HomoGeneral", "entretient", "entretien",
       "Suite à notre entretien, je vous envoie mon dossier."},
      // «crû» after «avoir» before a «que» clause or an infinitive: «croire».
      {"Il a crû que j'étais parti.", "Conf_V_Croitre_PP_Cru", "crû", "cru", "Il a cru que j'étais parti."},
      {"J'ai crû voir un chat.", "Conf_V_Croitre_PP_Cru", "crû", "cru", "J'ai cru voir un chat."},
      // «rien avoir» after «avoir».
      {"Ça n'a rien avoir avec toi.", "Conf_V_Avoir_V_Voir", "avoir", "à voir", "Ça n'a rien à voir avec toi."},
      // A feminine participle opening the sentence before an infinitive is the imperative.
      {"Faite dorer le poulet dans une poêle.", "Conf_HomoGeneral", "Faite", "Faites",
       "Faites dorer le poulet dans une poêle."},
      {"Faite cuire à feu doux.", "Conf_HomoGeneral", "Faite", "Faites", "Faites cuire à feu doux."},
      // «sont» after «avec», a preposition that may be an adverb, after a verb.
      {"Il joue avec sont chien.", "Conf_V_Etre_D_Son", "sont", "son", "Il joue avec son chien."},
      // At the start of the sentence, before a word only a noun reads.
      {"Sont frère est médecin.", "Conf_V_Etre_D_Son", "Sont", "Son", "Son frère est médecin."},
      // After «que», comparative or completive.
      {"Elle est moins forte que sont frère.", "Conf_V_Etre_D_Son", "sont", "son",
       "Elle est moins forte que son frère."},
      {"Elle dit que sont mari est malade.", "Conf_V_Etre_D_Son", "sont", "son", "Elle dit que son mari est malade."},
      // «ce» before the article «la», which the lexicon files apart from «le».
      {"Ce la ne me plait pas du tout.", "Conf_D_Ce_Pron_Cela", "Ce la", "Cela", "Cela ne me plait pas du tout."},
      // A participle after a feminine determiner, where the noun in «-e» exists.
      {"Je vous confirme ma venu.", "Conf_ProtoInfYER_VE_V", "venu", "venue", "Je vous confirme ma venue."},
      // The verb ending the clause has a clitic for object, which could be
      // the indirect object it also awaits: «où» brings the direct one.
      {"Tu peux me dire ou tu as garé la voiture ?", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où",
       "Tu peux me dire où tu as garé la voiture ?"},
      {"Il me demande ou je vais.", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où", "Il me demande où je vais."},
      // After an imperative and its pronoun, before a present ending the question.
      {"Dis-moi ou tu vas.", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où", "Dis-moi où tu vas."},
      // A person with a complement in «du» opening a verbless sentence.
      {"La fille du boulanger à un vélo.", "Conf_MotPrepA_V_Avoir", "à", "a", "La fille du boulanger a un vélo."},
      // After a plural subject, «et» before its attribute is «sont».
      {"Les amis de mon frère et très drôles.", "Conf_Conj_Et_V_Etre", "et", "sont",
       "Les amis de mon frère sont très drôles."},
      // A verb that is also a noun, no determiner before it.
      {"Le chat qui dort sur le canapé lèche sont museau.", "Conf_V_Etre_D_Son", "sont", "son",
       "Le chat qui dort sur le canapé lèche son museau."},
      // A question by inversion opening the sentence asks where.
      {"Ou cela peut-il nous mener ?", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "Ou", "Où", "Où cela peut-il nous mener ?"},
      {"Elle et fatiguée ce soir.", "Conf_Conj_Et_V_Etre", "et", "est", "Elle est fatiguée ce soir."},
      // «est» right after «je» and its complement pronouns stands for «ai».
      {"Je leur est dit de venir plus tôt.", "Conf_V_Etre_V_Avoir", "est", "ai", "Je leur ai dit de venir plus tôt."},
      {"Je l'est vu hier.", "Conf_V_Etre_V_Avoir", "est", "ai", "Je l'ai vu hier."},
      // «c'est» right after the subject «je» or «tu» is «sais» written as it sounds.
      {"Je c'est que tu as raison.", "Conf_V_Etre_V_Savoir", "c'est", "sais", "Je sais que tu as raison."},
      {"Tu c'est où il habite ?", "Conf_V_Etre_V_Savoir", "c'est", "sais", "Tu sais où il habite ?"},
      // A verb proposed as a participle is spelled as one, not as its infinitive.
      {"On a était surpris.", "Conf_V_Etait_PP_Ete", "était", "été", "On a été surpris."},
      // Every person of the imperfect is proposed after «avoir».
      {"Vous avez étaient très gentils.", "Conf_V_Etait_PP_Ete", "étaient", "été", "Vous avez été très gentils."},
      {"Elle a toujours était gentille.", "Conf_V_Etait_PP_Ete", "était", "été", "Elle a toujours été gentille."},
      {"Il n'a pas toujours était gentil.", "Conf_V_Etait_PP_Ete", "était", "été", "Il n'a pas toujours été gentil."},
      {"Tu n'as jamais était là.", "Conf_V_Etait_PP_Ete", "était", "été", "Tu n'as jamais été là."},
      {"Il n'a jamais était content.", "Conf_V_Etait_PP_Ete", "était", "été", "Il n'a jamais été content."},
      {"Vous avez tous était formidables.", "Conf_V_Etait_PP_Ete", "était", "été", "Vous avez tous été formidables."},
      {"Elles ont toutes était invitées.", "Conf_V_Etait_PP_Ete", "était", "été", "Elles ont toutes été invitées."},
      // «leurs» before an infinitive that is no plural noun: the clitic, not a determiner.
      {"Il faut leurs dire.", "Conf_Adj_Leur_Clit_Lui", "leurs", "leur", "Il faut leur dire."},
      {"Il faut leurs parler.", "Conf_Adj_Leur_Clit_Lui", "leurs", "leur", "Il faut leur parler."},
      // «mon» for «m'ont» after a plural noun subject, before a participle that is a noun too.
      {"Mes amis mon invité à dîner.", "Conf_Mon_M_Ont", "mon", "m’ont", "Mes amis m'ont invité à dîner."},
      // «c'» glued to «a» stands for «ça»: the suggestion writes its blank.
      {"C'a été difficile.", "Conf_PDSimple_Ce_Pron_Ca", "C'a", "Ça a", "Ça a été difficile."},
      // «ou» before a clause in a compound tense of «être»; its passive twin
      // below stays clean.
      {"Tu peux me dire ou tu es allé ?", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où", "Tu peux me dire où tu es allé ?"},
      // «c'est» + a noun of place or time before «ou» and a clause: the
      // relative on the noun, not two clauses in alternative.
      {"C'est la ville ou je suis né.", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où", "C'est la ville où je suis né."},
      {"C'est la maison ou j'ai grandi.", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où",
       "C'est la maison où j'ai grandi."},
      {"C'est le jour ou il est parti.", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où", "C'est le jour où il est parti."},
      // A place noun object of the clause before «ou», and another subject after it.
      {"Je connais la ville ou il habite.", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où",
       "Je connais la ville où il habite."},
      {"Nous avons visité le quartier ou il a grandi.", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où",
       "Nous avons visité le quartier où il a grandi."},
      // «plutôt que» before a term only a comparison of time takes.
      {"Je suis arrivé plutôt que prévu.", "Conf_Adv_Plutot_AdvCompar_Plus", "plutôt", "plus tôt",
       "Je suis arrivé plus tôt que prévu."},
      {"Il est venu plutôt que d'habitude.", "Conf_Adv_Plutot_AdvCompar_Plus", "plutôt", "plus tôt",
       "Il est venu plus tôt que d'habitude."},
      {"Elle est rentrée plutôt qu'hier.", "Conf_Adv_Plutot_AdvCompar_Plus", "plutôt", "plus tôt",
       "Elle est rentrée plus tôt qu'hier."},
      // Closing the clause right after a compound tense's participle; an epithet
      // participle or a noun («le bus») keeps «plutôt».
      {"Désolé de ne pas avoir répondu plutôt, j'étais absent.", "Conf_Adv_Plutot_AdvCompar_Plus", "plutôt",
       "plus tôt", "Prends le vin sucré plutôt."},
      {"Je serais venu plutôt.", "Conf_Adv_Plutot_AdvCompar_Plus", "plutôt", "plus tôt", "Prends le bus plutôt."},
      // «plus tôt» before an adjective no comparison of time takes.
      {"C'est plus tôt rare.", "Conf_Adv_Plutot_AdvCompar_Plus", "plus tôt", "plutôt", "C'est plutôt rare."},
      {"Le film était plus tôt drôle.", "Conf_Adv_Plutot_AdvCompar_Plus", "plus tôt", "plutôt",
       "Le film était plutôt drôle."},
      // «et» after «je» and its object clitics, before a participle.
      {"Je lui et dit non.", "Conf_HomoGeneral", "et", "ai", "Je lui ai dit non."},
      {"Je les et vus hier.", "Conf_HomoGeneral", "et", "ai", "Je les ai vus hier."},
  };
  VerifieFautesEtJumeaux({std::begin(cas), std::end(cas)});
  // A determiner and an adjective that agree make a group of their own; the
  // near twins of the confusions above stay clean.
  for (const char* t :
       {"Les concepts resteront les mêmes.", "La configuration n'est pas la même.", "Il est le plus grand.",
        "Viens le plus tôt possible.", "Réponds au plus tôt.", "Je préfère partir plus tôt demain.",
        "Les malades dorment.", "Le chat et la souris dorment.", "Le pain et le beurre sont sur la table.",
        "Le pain et le vin.", "Le pain et le beurre le matin.", "Il aime le rouge et le bleu.",
        "Le ciel et la mer sont bleus.", "Sel et poivre.", "Le rouge et noir.", "Elle et moi sommes parties.",
        "Elle et toute sa famille sont parties.", "Elles et leurs amies sont contentes.",
        "Le pain et le vin le dimanche.", "Ceux qui viennent avec sont contents.",
        "Le pain et le beurre en barquette.", "Le sel et en option le poivre.",
        "Les pommes et en particulier les rouges sont bonnes.", "Mon frère et bien d'autres.",
        "Sont présents les membres du bureau.", "Sont invités tous les parents.",
        "Voici ce que sont les faits.", "Ce que sont devenus les enfants.",
        "Le moment est venu.", "Un nouveau venu est arrivé.",
        "Tu veux du thé ou tu préfères du café ?", "Tu veux regarder ou tu veux jouer ?",
        "Tu peux me le dire ou tu préfères te taire ?", "Tu me crois ou tu me mens ?", "Tu m'aimes ou tu me détestes ?",
        "Dis-moi ou tu vas le regretter.", "Une maison à trois étages.", "L'aide à une association.",
        "Un homme grand et très fort.",
        "Elle est contente et elle chante.", "Tu peux m'expliquer ou tu es pressé ?",
        "Tu m'expliques ou tu es occupé ?", "Tu viens ou tu restes ?", "C'est la ville ou la campagne ?",
        "C'est une blague ou tu es sérieux ?", "Tu ranges ta chambre ou tu sors ?",
        "Je nettoie la cuisine ou tu t'en occupes ?", "Il range le bureau ou elle le fait ?",
        // After a clause, a yes-no question by inversion is the other choice.
        "Il part, ou cela peut-il attendre ?", "On y va, ou cela te dérange-t-il ?",
        "C'est fini, ou cela continue-t-il ?",
        // The «avoir» of a relative clause opening the sentence: «était» is its main verb.
        "Ce qu'il avait était bon.", "Tout ce que j'ai était à lui.", "Ce qu'il y avait était bon.",
        "Ce matin mon invité est arrivé.",
        // «croître» without complement, «plus vite que» past the participle.
        "Les prix ont crû de cinq pour cent.", "La population a crû plus vite que prévu.",
        // «plutôt que» of preference.
        "Je préfère partir plutôt que rester.", "Il a choisi le thé plutôt que le café."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// «est» before «c'» and its verb is «et» whatever the case of «c'» or its
// apostrophe; the capital inside the sentence, a finding of its own, is left aside.
TEST(HomophonesHote, EstPourEtDevantCElideEnCapitale) {
  VerifieFautesEtJumeaux(
      {{"J'ai ajouté de la farine est C'était parfait.", "Conf_Conj_Et_V_Etre", "est", "et", "C'était parfait."},
       {"J'ai goûté la sauce est C’est bon.", "Conf_Conj_Et_V_Etre", "est", "et", "C’est bon."}},
      [](const std::vector<DetectionHote>& v) {
        std::vector<DetectionHote> gardees;
        for (const DetectionHote& d : v)
          if (!d.nom.starts_with("Casse_")) gardees.push_back(d);
        return gardees;
      });
}

// «à» typed for «a» after a noun subject: the noun analysis with «à» as the
// noun's complement, an adjective taking the determiner, or an imperative
// read in a first name give way to «avoir». A noun's own complement with «à»
// and «à» after a verb stay.
TEST(HomophonesHote, APourAvoirApresUnNomSujet) {
  const std::pair<const char*, const char*> cas[] = {
      {"Mon voisin à une très grande maison.", "Mon voisin a une très grande maison."},
      {"Ma sœur à trois enfants.", "Ma sœur a trois enfants."},
      {"Mon fils à peur du noir.", "Mon fils a peur du noir."},
      {"Mon père à raison.", "Mon père a raison."},
      // the other bare nouns of the set phrases of «avoir»
      {"Mon frère à faim.", "Mon frère a faim."},
      {"Pierre à tort.", "Pierre a tort."},
      // a definite article before the subject, an indefinite one after «à»
      {"Le chat à une maison.", "Le chat a une maison."},
      {"Pierre à une voiture rouge.", "Pierre a une voiture rouge."},
      {"Hier, mon voisin à une maison.", "Hier, mon voisin a une maison."},
      // after a bare noun of manner, «à grande vitesse», coordinated
      {"La voiture roulait à vive allure et à grillé un feu rouge.",
       "La voiture roulait à vive allure et a grillé un feu rouge."},
      {"Le camion roulait à grande vitesse et à percuté un mur.",
       "Le camion roulait à grande vitesse et a percuté un mur."},
      // a participle after «à» closing a subject with its noun complement: no «à» + infinitive
      {"La connexion au serveur à échoué.", "La connexion au serveur a échoué."},
      {"Mon voisin du dessus à déménagé.", "Mon voisin du dessus a déménagé."},
      // after the definite article, a bare noun of those set phrases
      {"La réunion à lieu jeudi.", "La réunion a lieu jeudi."},
      {"Le concert à lieu dans le parc.", "Le concert a lieu dans le parc."},
      {"Le chat à faim.", "Le chat a faim."},
      // or the partitive «du» after «à»
      {"Le train à du retard.", "Le train a du retard."},
      {"Mon fils à du mal à dormir.", "Mon fils a du mal à dormir."},
      // a subject with a «de» complement opening a sentence with no other verb
      {"Le frère de Paul à une voiture.", "Le frère de Paul a une voiture."},
      {"Le train de huit heures à du retard.", "Le train de huit heures a du retard."},
      {"Le fils de ma voisine à une moto.", "Le fils de ma voisine a une moto."},
      // such a bare noun before another clause, after a person or ending its clause
      {"Mon fils à faim, que dois-je faire ?", "Mon fils a faim, que dois-je faire ?"},
      {"Mon petit frère à froid, que dois-je faire ?", "Mon petit frère a froid, que dois-je faire ?"},
      {"Ma mère à besoin de repos, elle travaille trop.", "Ma mère a besoin de repos, elle travaille trop."},
      {"La petite à peur, elle pleure.", "La petite a peur, elle pleure."},
      {"Le chien à faim, il aboie.", "Le chien a faim, il aboie."},
  };
  for (const auto& [texte, correcte] : cas) {
    const auto v = DetectionsHote(texte);
    ASSERT_EQ(v.size(), 1u) << texte;
    EXPECT_EQ(v[0].nom, "Conf_MotPrepA_V_Avoir") << texte;
    EXPECT_EQ(v[0].texte, "à") << texte;
    EXPECT_EQ(v[0].suggestion, "a") << texte;
    EXPECT_TRUE(DetectionsHote(correcte).empty()) << correcte;
  }
  for (const char* t : {"Je pense à une voiture rouge.", "Il tient à sa maison.", "Pierre, à table !",
                        "Une tasse à café.", "Un homme à la mer.", "Une maison à deux étages.", "Mes parents à la plage.",
                        // a bare noun complement, and a noun group that is no subject
                        "Ma tasse à café.", "Ma machine à laver.", "La chambre à deux lits.", "La tarte à la crème.",
                        "(dans le cas de BSD la nouvelle licence à 3 clauses)",
                        // such a noun read as an adverb or before «de», or a noun of other set phrases
                        "Le lavage à froid.", "Le redémarrage à chaud du serveur.", "Le fromage à raison de deux parts.",
                        "Le moulin à vent.", "La maison à part.", "Il pense à du pain.",
                        "L'accès à du contenu gratuit est limité.",
                        // a verbless title whose noun takes an «à» complement
                        "L'accès à du contenu gratuit.", "L'accès à une formation gratuite.",
                        "Le retour à une vie normale.", "Le droit à une vie privée.", "L'appel à une grève générale.",
                        "Le retour de Paul à une vie normale.", "La visite du ministre à la mairie.",
                        "Le voyage de Paul à Rome.", "Le chat de ma voisine et le mien.",
                        // a noun other than a person's, «à» + such a noun as manner or measure before a clause
                        "Un démarrage à froid, c'est dur.", "La mise à mal de l'économie inquiète.",
                        "Le paiement à raison de dix euros par jour, c'est cher.",
                        "Le recours à tort et à travers aux antibiotiques est dangereux.",
                        "Mon fils à Paris, il travaille.", "Une machine à café, ça coûte cher.",
                        "Il boit un verre à eau.", "Elle est à l'heure."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// «à» before an infinitive that sounds unlike its participle, or after «rien»
// before any infinitive, stays: «a» would ask a second error; a participle
// after «rien à» still makes it «a».
TEST(HomophonesHote, ADevantUnInfinitifTape) {
  for (const char* t : {"Rien à dire.", "Rien à voir avec le précédent.", "Une maison à vendre.", "Rien à perdre.",
                        "Produit conforme, rien à dire.", "Rien à signaler.", "Rien à changer."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
  const auto v = DetectionsHote("Rien à changé.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "Conf_MotPrepA_V_Avoir");
  EXPECT_EQ(v[0].suggestion, "a");
}

// «ou» taking up a subordinate clause («…, ou que …») or joining an
// infinitive in a parenthesis stays the conjunction; «où» is still found
// where a relative or an indirect question opens.
TEST(HomophonesHote, OuConjonctionRepriseOuEntreParentheses) {
  for (const char* t : {"Lorsqu'il y a des dépendances cassées, ou que la résolution est désactivée, le solveur part.",
                        "Si le fichier manque, ou que le disque est plein, rien ne marche.",
                        "Utilisez cette commande pour tuer (ou arrêter) un processus."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
  for (const char* t : {"Il ne sait pas ou aller.", "La ville ou vivent les gens est belle."}) {
    const auto v = DetectionsHote(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].nom, "Conf_Conj_Ou_Adv_Ou_Pron_Ou") << t;
  }
}

// After «ils», «elles» or a plural subject of persons, «à» is «ont».
TEST(HomophonesHote, APourOntApresUnSujetPluriel) {
  const std::vector<std::pair<const char*, const char*>> cas = {
      {"Ils à mangé.", "Ils ont mangé."},
      {"Elles à raison.", "Elles ont raison."},
      {"Mes enfants à faim.", "Mes enfants ont faim."},
      {"Nos amis à peur du noir.", "Nos amis ont peur du noir."},
      {"Mes fils à faim.", "Mes fils ont faim."},
      {"Mes frères aînés à trois enfants.", "Mes frères aînés ont trois enfants."},
      {"Les filles du boulanger à un vélo.", "Les filles du boulanger ont un vélo."},
      // before a past participle
      {"Les voisins à appelé la police.", "Les voisins ont appelé la police."},
      {"Mes enfants à mangé.", "Mes enfants ont mangé."},
  };
  for (const auto& [texte, correcte] : cas) {
    const auto v = DetectionsHote(texte);
    ASSERT_EQ(v.size(), 1u) << texte;
    EXPECT_EQ(v[0].nom, "Conf_MotPrepA_V_Avoir") << texte;
    EXPECT_EQ(v[0].suggestion, "ont") << texte;
    EXPECT_TRUE(DetectionsHote(correcte).empty()) << correcte;
  }
  for (const char* t :
       {"Les enfants à l'école.", "Mes enfants à Paris.", "Des démarrages à froid.", "Mes filles à trois ans.",
        "Les enfants à naître sont protégés."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t;
}

// After the subject «nous» or «vous», «à» before a noun «avoir» takes bare or
// a participle is «avons» or «avez»; the stressed pronoun or the object
// stays as it is.
TEST(HomophonesHote, APourAvonsOuAvezApresNousOuVous) {
  const std::vector<std::tuple<const char*, const char*, const char*>> cas = {
      {"Nous à faim.", "avons", "Nous avons faim."},
      {"Vous à raison.", "avez", "Vous avez raison."},
      {"Nous à fini.", "avons", "Nous avons fini."},
      {"Mais vous à tort.", "avez", "Mais vous avez tort."},
      {"Vous à déjà fini ?", "avez", "Vous avez déjà fini ?"},
      {"Je crois que vous à raison.", "avez", "Je crois que vous avez raison."},
      // the object pronoun before the verb of a third person
      {"Il nous à donné un livre.", "a", "Il nous a donné un livre."},
      {"Ce que nous à dit Paul est faux.", "a", "Ce que nous a dit Paul est faux."},
  };
  for (const auto& [texte, suggestion, correcte] : cas) {
    const auto v = DetectionsHote(texte);
    ASSERT_EQ(v.size(), 1u) << texte;
    EXPECT_EQ(v[0].nom, "Conf_MotPrepA_V_Avoir") << texte;
    EXPECT_EQ(v[0].suggestion, suggestion) << texte;
    EXPECT_TRUE(DetectionsHote(correcte).empty()) << correcte;
  }
  for (const char* t : {"Nous à Paris, eux à Lyon.", "Vous à la maison ?", "Nous à table !"})
    for (const auto& d : DetectionsHote(t)) EXPECT_NE(d.nom, "Conf_MotPrepA_V_Avoir") << t;
}

// After a comma or a conjunction, «à» before «quel» asks about the clause
// before it; a subject pronoun before it still makes it the verb.
TEST(HomophonesHote, ADevantQuelApresUneConjonction) {
  for (const char* t : {"Je sais qu'elle viendra, mais à quelle heure ?", "Elle viendra mais à quel moment ?",
                        "Il a tout vendu, et à quel prix !"})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
  const auto v = DetectionsHote("Il viendra, mais il à quelle heure ?");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nom, "Conf_MotPrepA_V_Avoir");
}

// A quantity adverb right before «de» takes it: «de beaucoup de composants»
// is no «de beaucoup» followed by an object, which would make «est … de»
// the active «ait … de».
TEST(HomophonesHote, QuantiteApresDeDansUneCompletive) {
  for (const char* t : {"Je vois que le système est constitué de beaucoup de composants.",
                        "Il se rend compte que le système est constitué de beaucoup de composants.",
                        "Il est plus grand de beaucoup.", "Il a gagné de peu."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// A noun typed for a homophone of the other gender: the determiner or the
// epithet that agrees with the homophone decides («la gène»: «gêne»); the
// typed noun with its own gender stays.
TEST(HomophonesHote, NomTapePourSonHomophoneDeLAutreGenre) {
  const Cas cas[] = {
      {"Nous vous prions de nous excuser pour la gène occasionnée.", "Conf_HomoGeneral", "gène", "gêne",
       "Ce gène est responsable de la maladie."},
      {"Désolé pour la gène.", "Conf_HomoGeneral", "gène", "gêne", "Les chercheurs ont isolé le gène."},
      {"Il ressent une gène dans la poitrine.", "Conf_HomoGeneral", "gène", "gêne", "Il éprouve une gêne respiratoire."},
      // The plural determiner tells no gender: the epithet does.
      {"Les gènes occasionnées par le chantier sont nombreuses.", "Conf_HomoGeneral", "gènes", "gênes",
       "Les gènes se transmettent des parents aux enfants."},
      // After a subject or an object pronoun, the verb «gêner».
      {"Ton vélo gène le passage.", "Conf_HomoGeneral", "gène", "gêne", "Ce gène est dominant."},
      {"Le bruit me gène beaucoup.", "Conf_HomoGeneral", "gène", "gêne", "Le bruit me gêne beaucoup."},
      {"Nous avons mangé du foi gras à Noël.", "Conf_HomoGeneral", "foi", "foie", "Il a agi de bonne foi."},
      {"Le foi est un organe vital.", "Conf_HomoGeneral", "foi", "foie", "Il a une foi inébranlable."},
      {"J'ai raté le cour de mathématiques.", "Conf_HomoGeneral", "cour", "cours", "Les enfants jouent dans la cour."},
      {"Ce cour était passionnant.", "Conf_HomoGeneral", "cour", "cours", "La cour d'appel a rendu son verdict."},
      // A noun whose feminine is a word of its own: the determiner tells it.
      {"J'ai acheté une pair de chaussures.", "AccordDetNom_NomAuFem", "pair", "paire", "Il a été jugé par ses pairs."},
  };
  VerifieFautesEtJumeaux({std::begin(cas), std::end(cas)});
}

// «censé» with no infinitive after it, after a degree adverb or a noun:
// «sensé»; before its infinitive it stays.
TEST(HomophonesHote, CenseSansInfinitifPourSense) {
  const Cas cas[] = {
      {"C'est une décision très censée.", "Conf_HomoGeneral", "censée", "sensée", "Elle est censée le savoir."},
      {"Il a tenu des propos censés.", "Conf_HomoGeneral", "censés", "sensés", "Le train censé partir est en retard."},
      {"Ce n'est pas très censé de partir maintenant.", "Conf_HomoGeneral", "censé", "sensé",
       "Il est censé ne pas venir."},
  };
  VerifieFautesEtJumeaux({std::begin(cas), std::end(cas)});
}

// «a» before an infinitive after a plural noun of things, in a clause with
// no other verb: «à» + infinitive, one fault, rather than «ont» and a
// participle. Persons are the agents of the verb: «ont» + participle.
TEST(HomophonesHote, AvoirPourAApresUnNomDeChoses) {
  for (const char* t : {"Les factures ci-jointes a régler avant la fin du mois.", "Les factures a régler avant lundi.",
                        "Les documents ci-joints a signer.", "Les dossiers urgents a traiter."}) {
    const auto v = DetectionsHote(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].nom, "Conf_V_Avoir_MotPrepA") << t;
    EXPECT_EQ(v[0].suggestion, "à") << t;
  }
  for (const char* t : {"Les voisins a appeler la police.", "Les élèves a travailler dur cette année."}) {
    const auto v = DetectionsHote(t);
    ASSERT_EQ(v.size(), 2u) << t;
    EXPECT_EQ(v[0].suggestion, "ont") << t;
    EXPECT_EQ(v[1].nom, "Conjug_PP_PasInfEr") << t;
  }
}

// «Quand a lui,» for «Quant à lui,»: both words are corrected, though «a lui»
// also reads as the past of «luire»; that past stays clean.
TEST(HomophonesHote, QuandAPourQuantA) {
  const std::vector<std::string> textes = {"Quand a lui, il n'est pas venu.", "Il a dit que, quand a lui, il viendrait.",
                                           "Quand a moi, je reste.", "Le soleil a lui toute la journée.",
                                           "Quand il a lui, le soleil a séché le linge."};
  const auto trouvees = DetectionsHoteParParagraphe(textes);
  ASSERT_EQ(trouvees.size(), textes.size());
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& v = trouvees[i];
    ASSERT_EQ(v.size(), 2u) << textes[i] << " : " << DecritDetections(v);
    EXPECT_EQ(v[0].nom, "Conf_Conj_Quand_LP_Quant") << textes[i];
    EXPECT_EQ(v[1].nom, "Conf_V_Avoir_MotPrepA") << textes[i];
    EXPECT_EQ(v[1].suggestion, "à") << textes[i];
  }
  for (std::size_t i = 3; i < textes.size(); ++i)
    EXPECT_TRUE(trouvees[i].empty()) << textes[i] << " : " << DecritDetections(trouvees[i]);
}

// Adverbial locutions with «à», opening the sentence or inside it, are read
// whole: neither «tout» as a subject nor a coordination takes an «a» there.
// Without the locution, «à» after such a subject still stands for «a».
TEST(HomophonesHote, LocutionsAdverbialesEnA) {
  for (const char* t :
       {"Tout à coup, il est parti.", "Il est parti tout à coup.", "Au fur et à mesure, il apprend.",
        "Il apprend au fur et à mesure.", "Il range les livres au fur et à mesure de leur arrivée.",
        "Petit à petit, l'oiseau fait son nid.", "Il progresse petit à petit.", "Mot à mot, il traduit.",
        "Il traduit mot à mot.", "Côte à côte, ils marchent.", "Ils marchent côte à côte.",
        "Face à face, ils parlent.", "Ils se retrouvent face à face.", "Pierre, tout à coup, est parti."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
  for (const char* t : {"Tout à un prix.", "Il à raison."}) {
    const auto v = DetectionsHote(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].nom, "Conf_MotPrepA_V_Avoir") << t;
    EXPECT_EQ(v[0].suggestion, "a") << t;
  }
}

// «s’est» typed for «c’est»: the pronoun «ce» is proposed over «s’», elided
// as typed («c’»); «se» before a verb it belongs to stays.
TEST(HomophonesHote, SEstPourCEst) {
  for (const auto& [texte, suggestion] : std::vector<std::pair<std::string, std::string>>{
           {"Je me suis trompé, s'est de ma faute.", "c’"}, {"S'est vraiment une bonne idée.", "C’"}}) {
    const auto v = DetectionsHote(texte);
    ASSERT_FALSE(v.empty()) << texte;
    EXPECT_EQ(v[0].nom, "Conf_Clit_Se_PDSimple_Ce_PDSuj_Ce") << texte;
    EXPECT_EQ(v[0].suggestion, suggestion) << texte;
  }
  for (const char* t : {"Je me suis trompé, c'est de ma faute.", "Il s'est trompé de chemin.", "Elle se lave les mains.",
                        "Il se demande s'il viendra."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// «ses» before a noun joined to «-ci» or «-là»: «ces» is proposed over the
// typed word, named by the message and suggested with the typed capital; the
// possessive elsewhere (a «là» apart, «là-bas»), and «ces» with its particle, stay.
TEST(HomophonesHote, SesPourCesDevantUneParticule) {
  for (const auto& [t, debut, suggestion] : std::vector<std::tuple<const char*, int, const char*>>{
           {"Il fait très froid ses jours-ci.", 19, "ces"}, {"J'aime beaucoup ses chansons-là.", 16, "ces"},
           {"Ses jours-là sont passés.", 0, "Ces"}}) {
    const auto v = DetectionsHote(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].nom, "Conf_CorrNeuronaleCes") << t;
    EXPECT_EQ(v[0].debut, debut) << t;
    EXPECT_EQ(v[0].fin, debut + 3) << t;
    EXPECT_EQ(v[0].suggestion, suggestion) << t;
    EXPECT_NE(v[0].message.find("ces"), std::string::npos) << v[0].message;
  }
  for (const char* t : {"Il fait très froid ces jours-ci.", "J'aime beaucoup ces chansons-là.",
                        "Il aime ses chansons.", "Il range ses affaires là-bas.", "Elle a vu ses amis là."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// «ces» before «propre» and a noun: «propre» there is the «own» of a
// possessive, so the typed demonstrative gets the «ses» alert; «propre»
// after the noun or as an attribute, and «ses propres», stay.
TEST(HomophonesHote, CesPourSesDevantPropre) {
  for (const auto& [t, debut] : std::vector<std::pair<const char*, int>>{
           {"Il a pris ces propres crayons.", 10}, {"Ces propres enfants l'ont oublié.", 0},
           {"Il l'a dit avec ces propres mots.", 16}}) {
    const auto v = DetectionsHote(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].nom, "AlerteConfCesSesNeuronal") << t;
    EXPECT_EQ(v[0].suggestion, "ses") << t;
    EXPECT_EQ(v[0].debut, debut) << t;
    EXPECT_EQ(v[0].fin, debut + 3) << t;
  }
  for (const char* t : {"Ces draps sont propres.", "Elle a lavé ces draps propres.", "Elle a ses propres problèmes.",
                        "Ils ont leurs propres idées."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// A fraction noun with its determiner before «a»: «tiers» is no epithet of
// the letter «a», so «a moins de» stays the verb; «à» typed there is kept.
TEST(HomophonesHote, FractionSujetDeAvoir) {
  for (const char* t : {"Un tiers a moins de vingt ans.", "Un quart a plus de soixante ans.",
                        "La ville compte quarante mille habitants, dont un tiers a moins de vingt ans.",
                        "Un tiers des habitants a moins de vingt ans.", "La moitié a moins de vingt ans."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// Word-sequence rules on everyday homophones and slips: the detection on the
// typed word with its suggestion, among the others, and nothing of that name
// on the correct twin.
TEST(HomophonesHote, ReglesDeSequencesCourantes) {
  const Cas cas[] = {
      {"Je suis près à partir.", "Conf_Adv_Pres_Adj_Pret", "près", "prêt", "Je suis prêt à partir."},
      // «être» for «savoir» before «gré»: the proposal forms the locution with it.
      {"Je vous serais gré de me répondre.", "Conf_V_Etre_V_Savoir", "serais gré", "saurais gré",
       "Je vous saurais gré de me répondre."},
      {"Nous vous serions gré de nous rappeler.", "Conf_V_Etre_V_Savoir", "serions gré", "saurions gré",
       "Nous vous saurions gré de nous rappeler."},
      {"À quelques mètres prêt, il tombait.", "Conf_Adj_Pret_Adv_Pres", "prêt", "près",
       "À quelques mètres près, il tombait."},
      // After a noun it cannot agree with, «prêt de» + noun group is «près de».
      {"Une maison prêt de la gare.", "Conf_Adj_Pret_LP_Pres", "prêt", "près", "Une maison près de la gare."},
      {"Elle habite prêt de chez ses parents.", "Conf_Adj_Pret_LP_Pres", "prêt", "près",
       "Elle habite près de chez ses parents."},
      // A pronoun or a name brought by «de» is no complement of «prêt» either.
      {"Il habite prêt de chez moi.", "Conf_Adj_Pret_LP_Pres", "prêt", "près", "Il a obtenu un prêt de Paul."},
      {"Il est assis prêt de moi.", "Conf_Adj_Pret_LP_Pres", "prêt", "près", "Il est prêt de partir."},
      {"Des maisons prêt du centre.", "Conf_Adj_Pret_LP_Pres", "prêt", "près", "Des maisons près du centre."},
      {"Je viens mai je pars.", "Conf_N_Mai_Conj_Mais", "mai", "mais", "Il viendra en mai."},
      {"De ma par, je reste.", "Conf_Nom_Par_N_Part", "par", "part", "De ma part, je reste."},
      {"Il faut que tu ais du courage.", "Conf_CorrNeuronaleEst", "ais", "aies", "Il faut que tu aies du courage."},
      {"Il faut palier ce problème.", "Conf_N_Palier_V_Pallier", "palier", "pallier", "Le palier est sombre."},
      {"Le fais est que je pars.", "Conf_V_Faire_N_Fait", "fais", "fait", "Je le fais bien."},
      {"C'est un fais divers.", "Conf_V_Faire_N_Fait", "fais", "fait", "Tu le fais exprès."},
      {"Je vois m'est amis.", "Conf_M_Est_Mes", "m'est", "mes", "Il m'est cher."},
      {"Je te le di.", "Conf_NP_Di_V_Dire", "di", "dis", "Je te le dis."},
      {"Il tien la porte.", "Conf_Pron_Tien_V_Tenir", "tien", "tient", "Le tien est rouge."},
      // The singular «quelque» before «fois» is the adverb cut in two; the plural is «a few times».
      {"Il vient quelque fois nous voir.", "Conf_Conj_Que_AdjExclam_Quel", "quelque fois", "quelquefois",
       "Je l'ai vu quelques fois."},
      // After a transitive verb too: «quelque fois» is no object.
      {"Elle mange quelque fois chez nous.", "Conf_Conj_Que_AdjExclam_Quel", "quelque fois", "quelquefois",
       "Il est venu quelques fois cette année."},
      // «sa» before an adverb and an adjective that ends the clause determines no noun.
      {"J'ai trouvé sa très drôle.", "Conf_D_Son_Pron_Ca", "sa", "ça", "Il a vendu sa très belle voiture."},
      // An imperfect after a verb of perception and its object is the infinitive.
      {"J'ai vu des enfants jouaient dans le parc.", "Conf_HomoGeneral", "jouaient", "jouer",
       "J'ai vu des enfants qui jouaient dans le parc."},
      {"Nous avons vu les enfants nageaient.", "Conf_HomoGeneral", "nageaient", "nager",
       "Nous avons vu les enfants nager."},
      // «sont» right after a finite verb has no subject before a singular noun.
      {"Il aime sont chien.", "Conf_V_Etre_D_Son", "sont", "son", "Les enfants qui jouent sont fatigués."},
      {"Il regarde sont téléphone.", "Conf_V_Etre_D_Son", "sont", "son", "Les choses qui comptent sont simples."},
      // A verb that also reads as a noun, right after the subject pronoun opening the clause.
      {"Elle porte sont manteau.", "Conf_V_Etre_D_Son", "sont", "son", "Les robes qu'elle porte sont belles."},
      {"Tu dois appeler sont frère.", "Conf_V_Etre_D_Son", "sont", "son", "Les gens à prévenir sont partis."},
      // «avec», «sans» after a past participle: the «sont» after them would have no subject.
      {"Ils sont venus avec sont frère.", "Conf_V_Etre_D_Son", "sont", "son",
       "Ceux qui sont venus avec sont bien contents."},
      {"Elle est partie sans sont mari.", "Conf_V_Etre_D_Son", "sont", "son", "Elle est partie sans son mari."},
      // «mais» right after a verb or a preposition, before a bare plural noun,
      // coordinates nothing; between two attributes it does.
      {"J'aime mais amis.", "Conf_Conj_Mais_D_Mon", "mais", "mes", "Ils sont rivaux mais amis."},
      {"Je pars avec mais amis.", "Conf_Conj_Mais_D_Mon", "mais", "mes", "Ils sont partis mais contents."},
      {"Tu connais mais parents ?", "Conf_Conj_Mais_D_Mon", "mais", "mes", "Ils sont pauvres mais heureux."},
      // Nor is the noun «mais» taken bare there.
      {"Il parle à mais parents.", "Conf_Conj_Mais_D_Mon", "mais", "mes", "Il n'y a pas de mais qui tienne."},
      // An indefinite determiner after «mais» opens a noun group of its own.
      {"Il viendra avec mais parents.", "Conf_Conj_Mais_D_Mon", "mais", "mes", "C'est bien mais quelques fautes."},
      {"J'ai vu mais cousins hier.", "Conf_Conj_Mais_D_Mon", "mais", "mes", "Bravo mais quelques erreurs."},
      // So does «rien» or «personne», even after a participle.
      {"Je suis allé avec mais amis.", "Conf_Conj_Mais_D_Mon", "mais", "mes", "J'ai appelé mais personne."},
      {"J'aime mais parents.", "Conf_Conj_Mais_D_Mon", "mais", "mes", "J'ai cherché mais rien."},
      // «conte» in the locutions of «compte», where a tale would fit too.
      {"Il faut prendre en conte son avis.", "Conf_N_Conte_N_Compte", "conte", "compte", "Il raconte un conte."},
      {"En fin de conte, il a raison.", "Conf_N_Conte_N_Compte", "conte", "compte", "Elle lit un conte de fées."},
      // A letter named by its noun takes no time complement: «a» after a comma is «à».
      {"Merci pour ton aide, a bientôt.", "Conf_V_Avoir_MotPrepA", "a bientôt", "à bientôt",
       "Merci pour ton aide, à bientôt."},
      // Nor is it coordinated with a noun group, or the object of a verb whose
      // subject it would follow.
      {"Merci de votre compréhension, et a bientôt.", "Conf_V_Avoir_MotPrepA", "a bientôt", "à bientôt",
       "Les variables a et b sont égales."},
      {"Je vous remercie et vous souhaite une bonne journée a tous.", "Conf_V_Avoir_MotPrepA", "a", "à",
       "Je vous remercie et vous souhaite une bonne journée à tous."},
      // After the typed verb the proposed «compte» makes the verbal locution «rendre compte».
      {"Je me rends conte que j'ai oublié.", "Conf_N_Conte_N_Compte", "rends conte", "rends compte",
       "Il m'a rendu un conte."},
      {"Elle s'est rendu conte de son erreur.", "Conf_N_Conte_N_Compte", "rendu conte", "rendu compte",
       "Je lui raconte un conte."},
      {"Je tiens conte de ton avis.", "Conf_N_Conte_N_Compte", "conte", "compte", "Ce conte est très ancien."},
      {"Elle ne tient pas conte de mes conseils.", "Conf_N_Conte_N_Compte", "conte", "compte",
       "Elle ne raconte pas de conte."},
      // The partitive after «faire», «manger», «boire», «jouer» before a bare masculine noun.
      {"Elle a fait de sport.", "Conf_MotPrepDe_D_Du", "de", "du", "Il a fait de son mieux."},
      {"Je bois de lait chaque soir.", "Conf_MotPrepDe_D_Du", "de", "du", "Je ne bois jamais de lait."},
      {"Elle joue de violon.", "Conf_MotPrepDe_D_Du", "de", "du", "Elle parle de violon."},
      {"Il mange de pain.", "Conf_MotPrepDe_D_Du", "de", "du", "Il fait de temps en temps du sport."},
      {"Il fait de bruit.", "Conf_MotPrepDe_D_Du", "de", "du", "Il est parti sans faire de bruit."},
      {"Il boit de vin.", "Conf_MotPrepDe_D_Du", "de", "du", "Il mange sans boire de vin."},
      // Not after a finite form opening the line that also reads as a noun: «de» is that noun's.
      {"Fais de sport tous les jours.", "Conf_MotPrepDe_D_Du", "de", "du", "Joue de porc confite au cidre."},
      {"Tu bois de lait chaque matin.", "Conf_MotPrepDe_D_Du", "de", "du", "Bois de chauffage sec à vendre."},
      // «et» before an adverb that also reads as a noun and the closing participle.
      {"La porte et mal fermée.", "Conf_Conj_Et_V_Etre", "et", "est", "Le bien et le mal existent."},
      {"Il y en na.", "Conf_Interj_Na_V_Avoir", "na", "a", "Il y en a."},
      {"Il vaut que tu viennes.", "Conf_V_Valoir_V_Falloir", "vaut", "faut", "Il vaut mieux partir."},
      {"Pour une vois, il a raison.", "Conf_V_Voir_N_Fois", "vois", "fois", "Je vois que tu es là."},
      {"C'est un faut pas.", "Conf_V_Falloir_Adj_Faux", "faut", "faux", "Il faut partir."},
      {"Île est parti.", "Conf_N_Ile_PPS_IL", "Île", "Il", "L'île est belle."},
      {"Dès lord, il part.", "Conf_N_Lord_Adv_Lors", "lord", "lors", "Dès lors, il part."},
      {"Quand à moi, je reste.", "Conf_Conj_Quand_LP_Quant", "Quand", "Quant", "Quand il pleut, je reste."},
      {"Il ç'y est mis.", "Conf_C_S", "ç'y", "s’y", "Il s'y est mis."},
      {"Dis-mois tout.", "Conf_N_Mois_Clit_Moi", "-mois", "-moi", "Dis-moi tout."},
      {"Sachet que je viendrai.", "Conf_N_Sachet_V_Savoir", "Sachet", "Sachez", "Un sachet de thé."},
      {"Ce livre est le votre.", "Conf_D_Votre_PronPoss_Votre", "votre", "vôtre", "Votre maison est belle."},
      {"Vôtre maison est belle.", "Conf_PronPoss_Votre_D_Votre", "Vôtre", "Votre", "Ce livre est le vôtre."},
      {"Il vit aux dépends de ses parents.", "Conf_V_Dependre_N_Depens", "dépends", "dépens", "Cela dépend de toi."},
      {"J'an ai assez.", "Conf_N_An_Clit_En", "an", "en", "J'en ai assez."},
      {"Je m'en fou.", "Conf_Adj_Fou_V_Foutre", "fou", "fous", "Il est fou."},
      // One typed word for «ne» and «avoir»: the pair is suggested.
      {"Il na pas faim.", "Conf_Interj_Na_Adv_Ne", "na", "n’a", "Il n'a pas faim."},
      {"Ils non pas faim.", "Conf_Adv_Non_Adv_Ne", "non", "n’ont", "Ils n'ont pas faim."},
      // «ni» for «n'y» before an imperative, or for «n'» before its «y».
      {"Ni pense plus.", "Conf_Conj_Ni_Adv_Ne", "Ni", "N’y", "N'y pense plus."},
      {"Ni y pense plus.", "Conf_Conj_Ni_Adv_Ne", "Ni y", "N’y", "Je ne veux ni y aller ni rester."},
      {"Il laide sa mère.", "Conf_Adj_Laide_V_Aider", "laide", "l’aide", "Elle est laide."},
      // «quelle» for «qu'elle»: the pronoun takes a position of its own and the suggestion elides «que».
      {"Il faut quelle parte avant midi.", "Conf_AdjInter_Quel_Conj_Que_PronRel_Que", "quelle", "qu’elle",
       "Il faut qu'elle parte avant midi."},
      {"Penses-tu quelle acceptera notre invitation ?", "Conf_AdjInter_Quel_Conj_Que_PronRel_Que", "quelle", "qu’elle",
       "Je ne sais pas quelle robe choisir."},
      {"Est-ce quelle vient demain ?", "Conf_V_Etre_Adv_EstCeQue_Pron_IL", "Est-ce quelle", "Est-ce qu’elle",
       "Est-ce qu'elle vient demain ?"},
      {"Le chemin le plus cour.", "Conf_N_Cour_Adj_Court", "cour", "court", "La cour de l'école est grande."},
      // The proposed determiner takes the spelling its next word asks.
      {"Je prends t'a voiture.", "Conf_T_AOuAs_Ta", "t'a", "ta", "Il t'a vu hier."},
      {"Je prends t'a amie.", "Conf_T_AOuAs_Ta", "t'a", "ton", "Il t'a aidé."},
      {"Il prend m'a voiture.", "Conf_M_AOuAs_Ma", "m'a", "ma", "Il m'a vu."},
      {"C'est enfant est sage.", "Conf_C_Est_Cet", "C'est", "Cet", "C'est un enfant sage."},
      // A plural noun right before a plural verb is that verb's subject.
      {"C'est amis sont venus hier.", "Conf_C_Est_Cet", "C'est", "Ces", "C'est mes amis qui sont venus."},
      {"C'est livres sont à moi.", "Conf_C_Est_Cet", "C'est", "Ces", "C'est des livres à moi."},
      {"C'est chaussures sont neuves.", "Conf_C_Est_Cet", "C'est", "Ces", "Ce sont des chaussures neuves."},
      // After a preposition, a plural noun asks for «ces», an adjective reading of the noun or a consonant
      // notwithstanding.
      {"Il est venu avec c'est amis.", "Conf_C_Est_Cet", "c'est", "ces", "Il est venu avec, c'est vrai, ses amis."},
      {"Ce restaurant est connu pour c'est desserts.", "Conf_C_Est_Cet", "c'est", "ces",
       "Il le fait pour c'est ainsi."},
      // Nouns, numerals and verbs of one spelling apart.
      {"Je vais voir ma mer demain.", "Conf_N_Mer_N_Mere", "mer", "mère", "Je vais à la mer demain."},
      {"Il est venu le moi dernier.", "Conf_N_Moi_N_Mois", "moi", "mois", "Il est venu avec moi."},
      // A part of the month before «du»: the self of philosophy stays after other nouns.
      {"Le premier dimanche du moi, nous allons au marché.", "Conf_N_Moi_N_Mois", "moi", "mois",
       "La conscience du moi est un thème de philosophie."},
      {"Au milieu du moi, il part en vacances.", "Conf_N_Moi_N_Mois", "moi", "mois", "Il parle du moi profond."},
      {"Il a fait un dont à l'école.", "Conf_Pron_Dont_N_DonSensChose", "dont", "don",
       "Le livre dont je parle est là."},
      {"C'est un pêché mignon.", "Conf_V_Pecher_N_Peche_SensVice", "pêché", "péché", "Il a pêché une truite."},
      {"Me voila enfin.", "Conf_V_Voiler_V_Voila_Prep_Voila", "voila", "voilà", "Le brouillard voila la vallée."},
      {"Je conte partir demain.", "Conf_V_Conter_V_Compter", "conte", "compte", "Il conte une histoire."},
      {"Je suis très contant de te voir.", "Conf_V_Conter_Adj_Content", "contant", "content",
       "Il passe la soirée en contant des histoires."},
      {"Il ne semble pas contant.", "Conf_V_Conter_Adj_Content", "contant", "content",
       "Il est là, contant des histoires."},
      {"Le livre est sûr la table.", "Conf_Adj_SurAvecACCENT_Prep_Sur", "sûr", "sur", "Je suis sûr de moi."},
      {"Ils différent sur ce point.", "Conf_Adj_Different_V_Differer", "différent", "diffèrent",
       "Il a un avis différent."},
      {"Il s'est plain de son travail.", "Conf_N_Plain_V_Plaindre", "plain", "plaint",
       "Il s'est plaint de son travail."},
      {"Il sen va.", "Conf_N_Sen_Clit_Se", "sen", "s’en", "Il s'en va."},
      // After a determiner, an adjective or «de», «sen» is «sens».
      {"Le sen de la vie.", "Conf_HomoGeneral", "sen", "sens", "Le sens de la vie."},
      {"Ça n'a pas de sen.", "Conf_HomoGeneral", "sen", "sens", "Ça n'a pas de sens."},
      {"Tu as du bon sen.", "Conf_HomoGeneral", "sen", "sens", "Tu as du bon sens."},
      // «se» and «en» both reach the tree: a verb that needs its «se» parses.
      {"Il ne sen souvient plus.", "Conf_N_Sen_Clit_Se", "sen", "s’en", "Il ne s'en souvient plus."},
      {"Il ne sans souvient plus.", "Conf_Prep_Sans_Clit_Se", "sans", "s’en", "Il ne part pas sans son sac."},
      {"Elle ne sans rend pas compte.", "Conf_Prep_Sans_Clit_Se", "sans", "s’en", "Elle ne part jamais sans rien."},
      {"Il faut que nous aillons du courage.", "Conf_V_Ailler_V_Avoir_SubjPres", "aillons", "ayons",
       "Il faut que nous allions au marché."},
      {"Le montrant de la facture est élevé.", "Conf_V_Montrer_N_Montant", "montrant", "montant",
       "En le montrant, il sourit."},
      {"Il va s'en dire que tu viens.", "Conf_Clit_Se_Prep_Sans", "s'en", "sans", "Il va sans dire que tu viens."},
      // Capitals, pronouns and verb forms.
      {"Soyer prudents sur la route.", "Conf_N_Soyer_V_Etre", "Soyer", "Soyez", "Soyez prudents sur la route."},
      {"Il est dan la maison.", "Conf_N_Dan_Prep_Dans", "dan", "dans", "Il est dans la maison."},
      {"Il mange un peu da pain.", "Conf_NP_Da_Prep_De", "da", "de", "Il mange un peu de pain."},
      {"Je luis ai dit la vérité.", "Conf_V_Luire_Clit_Lui", "luis", "lui", "Je lui ai dit la vérité."},
      {"Mon marie est parti.", "Conf_V_Marier_N_Mari1", "marie", "mari", "Elle se marie demain."},
      {"C'est un mal entendu entre nous.", "Conf_N_malentendu_Adv_mal_V_entendu", "mal entendu", "malentendu",
       "Il a mal entendu la question."},
      {"Il est parti an vacances.", "Conf_N_An_Prep_En", "an", "en", "Il y a un an."},
      {"Je vous pris de partir.", "Conf_V_Prendre_V_Prier", "pris", "prie", "Il a pris de la confiture."},
      // The formula «je vous en prie», «je t'en prie», closed by a sign or the text's end.
      {"Je vous en pris.", "Conf_V_Prendre_V_Prier", "pris", "prie", "Je lui en pris trois."},
      {"Je t'en pris, entre", "Conf_V_Prendre_V_Prier", "pris", "prie", "Je vous en ai pris."},
      {"La plante vie encore.", "Conf_N_Vie_V_Vivre", "vie", "vit", "La vie est belle."},
      {"Le plu grand des deux.", "Conf_Plu_Plus", "plu", "plus", "Ce film m'a plu."},
      // The rare adjective «sur» (sour) gives way to «sûr».
      {"Je ne suis pas sur.", "Conf_Adj_SurSansACCENT_Adj_SurAvecACCENT", "sur", "sûr", "Je compte sur toi."},
      // No focus on «de toi»: «sur» is no focusing preposition.
      {"Tu es sur de toi ?", "Conf_Adj_SurSansACCENT_Adj_SurAvecACCENT", "sur", "sûr", "Tu comptes sur lui ?"},
      // Before a relative pronoun, «sur» is the preposition it follows.
      {"Je suis sur qu'il viendra.", "Conf_Adj_SurSansACCENT_Adj_SurAvecACCENT", "sur", "sûr",
       "C'est quelqu'un sur qui on peut compter."},
      // A verb proposed for several persons is spelled with its subject's.
      {"Il faut qu'il aille fini.", "Conf_V_Aller_V_Avoir", "aille", "ait", "Il faut qu'il aille au marché."},
      {"Il faut que j'aille fini.", "Conf_V_Aller_V_Avoir", "aille", "aie", "Il faut que j'aille au marché."},
      {"Il faut que Paul aille fini.", "Conf_V_Aller_V_Avoir", "aille", "ait", "Il faut que Paul aille au marché."},
      // «à ce que» heads a subjunctive.
      {"C'est difficile, voir impossible.", "Conf_V_Voir_Conj_Voire", "voir", "voire", "Pour les détails, voir page 3."},
      {"Je tiens à ce qu'il est fini avant ce soir.", "Conf_V_Etre_V_Avoir", "est", "ait", "Je sais ce qu'il en est."},
      {"Je de sais pas.", "Conf_MotPrepDe_AdvNeg_Ne", "de", "ne", "Je ne sais pas."},
      // Two typed words for two proposed ones: one finding writing both, and
      // the blank typed between them kept.
      {"Dès lord de son arrivée, il a parlé.", "Conf_N_Lord_NombreSing", "lord de", "lors de",
       "Il est venu lors de la fête."},
      // The plural noun «prés» read as «près», before «à» + infinitive: «prêt».
      {"Nous sommes prés à partir.", "Conf_Adv_Pres_Adj_Pret", "prés", "prêts", "Les vaches sont dans les prés."},
      // A duration in «pendant» takes no degree without its «que».
      {"Il a plus pendant la nuit.", "AccordPartPasseSansCOD_Invariable", "plus", "plu",
       "Il travaille plus pendant la nuit que pendant le jour."},
      // After «tellement», a «que» opening a clause is the consequence's: no comparison.
      {"Il a tellement plus que la rivière a débordé.", "AccordPartPasseSansCOD_Invariable", "plus", "plu",
       "Il a tellement plus que moi."},
      // «de» + determiner + a noun of time before a subject and its verb: no two clauses in «ou».
      {"Je me souviens du jour ou il est né.", "Conf_Conj_Ou_Adv_Ou_Pron_Ou", "ou", "où", "Je parle du jour ou de la nuit."},
      // The negative imperative, its clitics between «ne» and the verb.
      {"N'oublies pas ton parapluie.", "Euphonie_Imperatif_S_Fautif", "oublies", "oublie", "Tu n'oublies jamais rien."},
      {"Ne t'inquiètes pas pour moi.", "Euphonie_Imperatif_S_Fautif", "inquiètes", "inquiète",
       "Tu ne t'inquiètes pas pour moi."},
      // An interjection or a vocative before the imperative: no inverted subject after it.
      {"Bisous, passes une bonne soirée.", "Euphonie_Imperatif_S_Fautif", "passes", "passe",
       "Bisous, passe une bonne soirée."},
      {"Chéri, n'oublies pas d'acheter du pain.", "Euphonie_Imperatif_S_Fautif", "oublies", "oublie",
       "Chéri, n'oublie pas d'acheter du pain."},
      // «par ce que» after a complete clause, before a clause whose object place is taken, is «parce que»;
      // after a verb that takes «par», or a participle with its agent, it is the relative.
      {"Il est venu par ce qu'il avait faim.", "Conf_Prep_Par_LConj_Parce", "par ce", "parce",
       "Il commence par ce qu'il préfère."},
      {"Je reste par ce que j'ai froid.", "Conf_Prep_Par_LConj_Parce", "par ce", "parce",
       "Je suis touché par ce que tu dis."},
      {"Nous restons à la maison par ce qu'il pleut.", "Conf_Prep_Par_LConj_Parce", "par ce", "parce",
       "Je suis impressionné par ce qu'il a fait."},
      {"Il a crié par ce qu'il avait peur.", "Conf_Prep_Par_LConj_Parce", "par ce", "parce",
       "Cela s'explique par ce qu'il a vécu."},
      {"Je ne sors pas par ce que je suis enrhumé.", "Conf_Prep_Par_LConj_Parce", "par ce", "parce",
       "Il a été puni par ce qu'il a fait."},
  };
  const auto nomme = [](const std::vector<DetectionHote>& v, const char* nom) {
    for (const DetectionHote& d : v)
      if (d.nom == nom) return &d;
    return static_cast<const DetectionHote*>(nullptr);
  };
  for (const Cas& k : cas) {
    const auto v = DetectionsHote(k.texte);
    const DetectionHote* d = nomme(v, k.nom);
    ASSERT_NE(d, nullptr) << k.texte;
    EXPECT_EQ(nomme(v, "Typo_EspaceRequise_Div"), nullptr) << k.texte;
    EXPECT_EQ(d->texte, k.mot) << k.texte;
    EXPECT_EQ(d->suggestion, k.suggestion) << k.texte;
    EXPECT_EQ(nomme(DetectionsHote(k.correcte), k.nom), nullptr) << k.correcte;
  }
  // The same words used rightly raise none of these rules.
  for (const char* t : {"Il habite près de la gare.", "Il est tout près.", "Il mange tant.", "En même temps, il pleut.",
                        "Pour ma part, je reste.", "Soit tu viens, soit tu pars.", "Je pense qu'il est parti.",
                        "Quelque peu fatigué, il dort.", "Quel que soit le temps, il viendra.",
                        "C'est un résumé du code.", "Bien sûr, il viendra.", "Je suis sûr qu'il viendra.",
                        "Le mois dernier, il pleuvait.", "Il part sans manger.", "Sans dire un mot, il part.",
                        "Il s'en souvient.", "Ils s'en moquent.", "Il a confiance en lui.", "Il a plu toute la nuit.",
                        "Chacun pour soi.", "Ce livre-ci est à moi.", "Si tu viens, je pars.", "Elle est laide.",
                        "Il a lancé les dés sur la table.", "J'ai affaire à un escroc.",
                        "Il a deux chats.", "Et non pas dans celui-ci.", "Quelle belle journée !",
                        "Une équipe prête pour le match.",
                        "Des soldats prêts au combat.",
                        "Quel livre veux-tu ?", "Quelle est ton adresse ?", "À quelle heure part le train ?",
                        "Alors que la carte est sous tension, il attend.", "Le fichier que tu as créé est vide.",
                        "Maintenant que la base contient tout, il est temps.",
                        // The relative «que» of «ce que»: no subjunctive «ait».
                        "Je sais ce qu'il en est.", "Je me demande ce qu'il en est de cette affaire.",
                        // «voir» sending the reader to a reference is the verb, not «voire».
                        "Le tarif a changé, voir ci-dessous.", "Le tarif a changé, voir le tableau 3.",
                        // «de la» is partitive before a mass noun
                        "Vous pouvez remplacer le beurre par de la margarine.", "Il y a de la boue partout."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}

// The explanation of «quelle» for «qu'elle» names both words of the proposal.
TEST(HomophonesHote, QuellePourQuElleNommeLesDeuxMots) {
  const auto v = DetectionsHote("Il faut quelle parte avant midi.");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].message, "Ne pas confondre «quelle» (en un seul mot) et «qu’»«elle» (en deux mots).");
}

}  // namespace

// «et» for «est» before a simple past in -it that stands for its participle:
// both words are told; a verb after a verb, or a plural subject, is left alone
// (typographic apostrophes: the host quotes the text).
TEST(HomophonesHote, EtPourEstDevantUnPasseSimple) {
  VerifieTrouvees({
      {"Mon frère et partit hier.",
       {"10-12 et Conf_Conj_Et_V_Etre → est", "13-19 partit Conjug_PP_PasVConjug_2eOu3eGroupe → parti"}},
      {"Ma sœur et partit hier.",
       {"8-10 et Conf_Conj_Et_V_Etre → est", "11-17 partit Conjug_PP_PasVConjug_2eOu3eGroupe → partie"}},
      {"Le train et partit à l’heure.",
       {"9-11 et Conf_Conj_Et_V_Etre → est", "12-18 partit Conjug_PP_PasVConjug_2eOu3eGroupe → parti"}},
      {"Mon frère arriva et partit aussitôt.", {}},
      {"Le chien aboya et partit.", {}},
      {"Le roi et la reine partirent.", {}},
  });
}

// The plural noun «prés» typed for «près», also where it could be the attribute
// of a subject («reste», «restez»); the noun in its own group is left alone.
TEST(HomophonesHote, PresPourPres) {
  VerifieTrouvees({
      {"Il habite prés de la gare.", {"10-14 prés Conf_HomoGeneral → près"}},
      {"Reste prés de moi.", {"6-10 prés Conf_HomoGeneral → près"}},
      {"Je resterai prés de toi.", {"12-16 prés Conf_HomoGeneral → près"}},
      {"Elle est prés de la fenêtre.", {"9-13 prés Conf_HomoGeneral → près"}},
      {"J’étais prés de toi.", {"8-12 prés Conf_HomoGeneral → près"}},
      {"Restez prés de moi.", {"7-11 prés Conf_HomoGeneral → près"}},
      {"Nous restons prés de vous.", {"13-17 prés Conf_HomoGeneral → près"}},
      {"Ce champ est entouré de prés.", {}},
      {"Elle travaille tout prés d’ici.", {"20-24 prés Conf_HomoGeneral → près"}},
      {"Prés de la gare, il y a un café.", {"0-4 Prés Conf_HomoGeneral → Près"}},
      {"Les vaches paissent dans les prés.", {}},
      {"Les prés de la ferme sont verts.", {}},
      {"On traverse des prés fleuris.", {}},
  });
}

// The adjective «cher» agreed right after a verb of price stands for the invariable adverb.
TEST(HomophonesHote, CherAdverbeApresUnVerbeDePrix) {
  VerifieTrouvees({
      {"Les fraises coûtent chères.", {"20-26 chères AccordLocAvecAdj_CADVAvecAdj → cher"}},
      {"Cette voiture a coûté chère.", {"22-27 chère AccordLocAvecAdj_CADVAvecAdj → cher"}},
      {"Ces chaussures m’ont coûté très chères.", {"32-38 chères AccordLocAvecAdj_CADVAvecAdj → cher"}},
      {"Cette robe coûte assez chère.", {"23-28 chère AccordLocAvecAdj_CADVAvecAdj → cher"}},
      {"Les fraises coûtent cher.", {}},
      {"Ces chaussures m’ont coûté très cher.", {}},
      {"Elle a acheté des robes chères.", {}},
      {"Ma chère amie, merci.", {}},
      {"Les fraises coûtaient chères ce matin.", {"22-28 chères AccordLocAvecAdj_CADVAvecAdj → cher"}},
  });
}

// Likewise «bon», «mauvais» after «sentir».
TEST(HomophonesHote, BonAdverbeApresSentir) {
  VerifieTrouvees({
      {"Les roses sentent bonnes.", {"18-24 bonnes AccordLocAvecAdj_CADVAvecAdj → bon"}},
      {"Ta chambre sentait mauvaise.", {"19-27 mauvaise AccordLocAvecAdj_CADVAvecAdj → mauvais"}},
      {"Les fleurs sentaient bonnes ce matin.", {"21-27 bonnes AccordLocAvecAdj_CADVAvecAdj → bon"}},
      {"Les roses sentent bon.", {}},
      {"Les draps sentent bon la lavande.", {}},
      {"Je sens de bonnes ondes.", {}},
  });
}

// A rare participle typed for the «ée» noun it sounds like, after a determiner
// (and an adjective): the noun is proposed; the participle of a verb stays.
TEST(HomophonesHote, NomEnEeEcritCommeUnParticipe) {
  VerifieTrouvees({
      {"Nous avons passé une bonne soiré.", {"27-32 soiré Ortho_E_Final_Nom → soirée"}},
      {"L’entré est gratuite.", {"2-7 entré Ortho_E_Final_Nom → entrée"}},
      {"Notre arrivé a été retardée.", {"6-12 arrivé Ortho_E_Final_Nom → arrivée"}},
      {"Nous avons passé la soirée ensemble.", {}},
      {"Il est entré sans frapper.", {}},
      {"L’invité est arrivé.", {}},
  });
}

// «pleus» reads as a present too: after «il» the agreement proposes «pleut».
TEST(HomophonesHote, PleusApresIl) {
  VerifieTrouvees({
      {"Il pleus depuis ce matin.", {"3-8 pleus AccordVerbeAvecSujet_P3Sing → pleut"}},
      {"Il pleut depuis ce matin.", {}},
  });
}

// Misspellings of a noun or interjection that are words of their own: the
// verb «tordre», «skier» and the singular noun stay read where they fit.
TEST(HomophonesHote, GraphiesFautivesQuiSontDesMots) {
  VerifieTrouvees({
      {"Elle a eu tord de partir.", {"10-14 tord Erreur_Oral → tort"}},
      {"Il s’est cassé la jambe en faisant du skie.", {"38-42 skie Erreur_Oral → ski"}},
      {"Tu as réussi ton examen, félicitation !", {"25-37 félicitation Erreur_Morpho → félicitations"}},
      {"Il tord le fil de fer.", {}},
      {"Elle skie très bien.", {}},
      {"Il a reçu une lettre de félicitation.", {}},
      // The rare singular noun gave a tree of its own before a complement.
      {"Félicitation pour ton nouveau travail !", {"0-12 Félicitation Erreur_Morpho → Félicitations"}},
      {"Bonne années à tous !", {"0-12 Bonne années Erreur_Morpho → Bonne année"}},
      {"Bonnes année à toute la famille !", {"0-12 Bonnes année Erreur_Morpho → Bonne année"}},
      {"Bonnes fêtes à tous !", {}},
      {"Joyeux noël et bonne année à toute la famille !", {"0-11 Joyeux noël Erreur_Casse → Joyeux Noël"}},
      {"Je vous souhaite un joyeux noël.", {"20-31 joyeux noël Erreur_Casse → joyeux Noël"}},
      {"Joyeux Noël à tous !", {}},
      {"Les enfants ont chanté des noëls anciens.", {}},
  });
}

// A plural pronoun before «falloir» is «il»: the pronoun is replaced, its
// case kept (no second finding on the capital).
TEST(HomophonesHote, IlsDevantFalloir) {
  VerifieTrouvees({
      {"Ils faut que tu partes.", {"0-3 Ils AccordSujetImpers_Singulier → Il"}},
      {"Je pense qu’ils faudrait attendre.", {"12-15 ils AccordSujetImpers_Singulier → il"}},
      {"Il faut que tu partes.", {}},
  });
}

// The look-alike readings the lexical stage proposes carry no tree node of
// their own: their findings still get their message and error type.
TEST(HomophonesHote, LesSosiesDuStadeLexicalOntLeurMessage) {
  const struct {
    const char* texte;
    const char* nom;
    const char* message;
  } cas[] = {
      {"Il habite prés de la gare.", "Conf_HomoGeneral", "Ne pas confondre «prés» (n. m.) et «près de» (prép.)."},
      {"Les fraises coûtent chères.", "AccordLocAvecAdj_CADVAvecAdj",
       "L’adverbe «cher» est invariable quand son rôle dans la phrase est celui d’un adverbe."},
      {"Les roses sentent bonnes.", "AccordLocAvecAdj_CADVAvecAdj",
       "L’adverbe «bon» est invariable quand son rôle dans la phrase est celui d’un adverbe."},
  };
  for (const auto& k : cas) {
    const auto v = DetectionsHote(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].message, k.message) << k.texte;
    EXPECT_NE(v[0].type, 0) << k.texte;
  }
}

// «est» between an attribute and a second adjective ending the clause is «et»;
// a relative clause as subject keeps its main verb.
TEST(HomophonesHote, EstPourEtEntreDeuxAttributs) {
  VerifieTrouvees({
      {"Il fait froid est humide.", {"14-17 est Conf_Conj_Et_V_Etre → et"}},
      {"Elle est belle est intelligente.", {"15-18 est Conf_Conj_Et_V_Etre → et"}},
      {"Il fait froid et humide.", {}},
      {"Ce qui semble simple est compliqué.", {}},
      {"Ce que tu trouves beau est laid.", {}},
      {"Rester calme est difficile.", {}},
  });
}

// A typed «a était» after a noun: «a» is the auxiliary, not a letter apposed to the noun.
TEST(HomophonesHote, AEtaitApresUnNom) {
  VerifieTrouvees({
      {"Le dossier a était envoyé hier.", {"13-18 était Conf_V_Etait_PP_Ete → été"}},
      {"Le dossier a été envoyé hier.", {}},
      {"Le dossier A était complet.", {}},
  });
}

// «on» for «ont» before the euphonic «-t-»: the proposal takes the «-t» too.
TEST(HomophonesHote, OnPourOntAvantLeTEuphonique) {
  VerifieTrouvees({
      {"On-t-ils fini ?", {"0-4 On-t Conf_PPS_On_V_Avoir → Ont"}},
      {"Pourquoi on-t-elles refusé ?", {"9-13 on-t Conf_PPS_On_V_Avoir → ont"}},
      {"Ont-ils fini ?", {}},
      {"Va-t-on partir ?", {}},
  });
}

// Everyday homophones of «être», «savoir», «ces» and «un peu» in turns whose
// tree went wrong or that no check read, each with its correct twin.
TEST(HomophonesHote, HomophonesQuotidiensDesPhrasesCourtes) {
  const Cas cas[] = {
      // «ce» + relative as subject: no coordination with a bare attribute.
      {"Ce que tu dis et vrai.", "Conf_Conj_Et_V_Etre", "et", "est", "Ce que tu dis est vrai."},
      {"Ce qui compte et important.", "Conf_Conj_Et_V_Etre", "et", "est", "Ce qui compte est important."},
      // «là» or «ici» ending a verbless clause after its opening subject.
      {"Mon frère et là.", "Conf_Conj_Et_V_Etre", "et", "est", "Mon frère est là."},
      {"Elle et ici.", "Conf_Conj_Et_V_Etre", "et", "est", "Elle est ici."},
      // Two nouns before a plural verb are its coordinated subject.
      {"Paul est Marie sont mariés.", "Conf_Conj_Et_V_Etre", "est", "et", "Paul et Marie sont mariés."},
      {"Mon frère est ma sœur sont là.", "Conf_Conj_Et_V_Etre", "est", "et", "Mon frère et ma sœur sont là."},
      // «s'est» before a plural group with no determiner.
      {"Je l'ai vu s'est derniers jours.", "Conf_Ces_S_Est", "s'est", "ces", "Je l'ai vu ces derniers jours."},
      // «sait» before a participle, «s'est» after «je».
      {"Il sait trompé de route.", "Conf_V_Etre_V_Savoir", "sait", "s’est", "Il s'est trompé de route."},
      {"Je s'est que tu es là.", "Conf_V_Etre_V_Savoir", "s'est", "sais", "Je sais que tu es là."},
      {"Je n'en c'est rien.", "Conf_V_Etre_V_Savoir", "c'est", "sais", "Je n'en sais rien."},
      // «ça» opening the sentence is a subject.
      {"Ça c'est passé hier.", "Conf_PDSuj_Ce_Clit_Se", "c'", "s’", "Ça s'est passé hier."},
      {"Ça à l'air bon.", "Conf_MotPrepA_V_Avoir", "à", "a", "Ça a l'air bon."},
      // «pouvoir» never takes «de» + noun.
      {"Un peut de sel.", "Conf_Det_Un_Adv_UnPeu", "Un peut", "Un peu", "Un peu de sel."},
      // A bare «moi» before «qui» is the pronoun, not the noun.
      {"Moi qui est malade, je reste ici.", "AccordVerbeAvecSujet_P1Sing", "est", "suis",
       "Moi qui suis malade, je reste ici."},
      // «la» is a word of its own: before a consonant «le» in the feminine is «la», not «l’».
      {"Là semaine prochaine, je pars.", "Conf_Adv_La_La", "Là", "La", "La semaine prochaine, je pars."},
      {"Je vois là maison.", "Conf_Adv_La_La", "là", "la", "Je vois la maison."},
  };
  VerifieFautesEtJumeaux({std::begin(cas), std::end(cas)});
  // Near twins that stay clean.
  VerifieTrouvees({
      {"Ce que tu dis et fais.", {}},
      {"Mon frère et moi sommes là.", {}},
      {"Le problème est que les enfants sont fatigués.", {}},
      {"Ça c'est fini.", {}},
      {"Je fais ça à la main.", {}},
      {"Un peut venir.", {}},
      {"Il s'est excusé.", {}},
      {"Le moi qui parle ici est fragile.", {}},
      // «là» heads a relative in «où»: no «la» for it.
      {"C'est là où j'habite.", {}},
      {"Je vais là où tu vas.", {}},
      // A place adverbial before a verb and its subject after it.
      {"Loin de là se dresse le château.", {}},
      {"Là se dresse le château.", {}},
  });
}

// A first-group infinitive heading a clause with «vous»: the alert proposes
// the present of «vous», except in a question, where the infinitive is meant.
TEST(HomophonesHote, InfinitifAvecVousProposeLePresent) {
  for (const auto& [t, suggestion] : std::vector<std::pair<const char*, const char*>>{
           {"Si vous obtenez un double, vous rejouer immédiatement.", "rejouez"},
           {"Vous tourner à gauche.", "tournez"},
           {"Comment vous remercier ?", ""}}) {
    const auto v = DetectionsHote(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].nom, "AlerteConfErEz") << t;
    EXPECT_EQ(v[0].suggestion, suggestion) << t;
  }
}
