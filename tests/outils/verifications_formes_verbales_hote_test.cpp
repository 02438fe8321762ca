// The infinitive and the past participle as a user meets them: `verbule
// corrige` proposes the other form where the typed one does not fit, and
// leaves alone a form that a misread group would have turned into the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

std::vector<DetectionHote> FormesVerbales(const std::string& texte) {
  return DetectionsHote(texte, {"Conjug_PP_PasInf", "Conjug_PP_PasVConjug", "Conjug_Infinitif", "Conjug_2ePP"});
}

TEST(FormesVerbalesHote, InfinitifEtParticipeConfondus) {
  struct Cas {
    const char* texte;
    const char* nom;
    const char* suggestion;
  } cas[] = {
      {"Elle a décider de partir tôt.", "Conjug_PP_PasInfEr", "décidé"},
      {"Mon père a réparer la voiture.", "Conjug_PP_PasInfEr", "réparé"},
      // The infinitive also reads as a noun: no bare-noun object of «avoir».
      {"Il a manger la tarte.", "Conjug_PP_PasInfEr", "mangé"},
      // A pronoun object with its attribute after the participle.
      {"Je l'ai trouver génial.", "Conjug_PP_PasInfEr", "trouvé"},
      // After «avoir été», a verb that does not stand without its object and has none.
      {"Le salarié a été licencier pour faute grave.", "Conjug_PP_PasInfEr", "licencié"},
      {"J'ai été débiter deux fois pour le même achat.", "Conjug_PP_PasInfEr", "débité"},
      {"Je vais acheté du pain.", "Conjug_Infinitif_PasPP_1erGroupe", "acheter"},
      {"Il faut mangé.", "Conjug_Infinitif_PasPP_1erGroupe", "manger"},
      // A verb calling for an infinitive takes the bare one.
      {"Il doit mangé.", "Conjug_Infinitif_PasPP_1erGroupe", "manger"},
      // So does one before the infinitive's object pronoun.
      {"Tu dois les mangés.", "Conjug_Infinitif_PasPP_1erGroupe", "manger"},
      {"Il peut les aidés demain.", "Conjug_Infinitif_PasPP_1erGroupe", "aider"},
      // A motion verb takes an infinitive that has its own complement.
      {"Il court acheté du pain.", "Conjug_Infinitif_PasPP_1erGroupe", "acheter"},
      // A partitive after «de», or an adjective, keeps the infinitive.
      {"Il est parti cherché de l'eau.", "Conjug_Infinitif_PasPP_1erGroupe", "chercher"},
      {"Il faut partir acheté de bons fruits.", "Conjug_Infinitif_PasPP_1erGroupe", "acheter"},
      // An agreeing participle is still the confused infinitive after a calling verb.
      {"Elles vont mangées.", "Conjug_Infinitif_PasPP_1erGroupe", "manger"},
      {"Elles vont mangées du pain.", "Conjug_Infinitif_PasPP_1erGroupe", "manger"},
      // A duration counted by «quelques» is the infinitive's complement.
      {"Je vais patienté quelques minutes.", "Conjug_Infinitif_PasPP_1erGroupe", "patienter"},
      // The infinitive's «de» group, from its government frame, keeps the tree sure.
      {"Il devra justifié d'une expérience.", "Conjug_Infinitif_PasPP_1erGroupe", "justifier"},
      // The participle of another group after such a verb, «falloir» or
      // «vouloir», an adverb or the infinitive's object pronoun between them
      // or not.
      {"Tu peux venu demain.", "Conjug_Infinitif", "venir"},
      {"Il faut fini ce travail.", "Conjug_Infinitif", "finir"},
      {"Je vais mis la table.", "Conjug_Infinitif", "mettre"},
      {"Je dois vite parti.", "Conjug_Infinitif", "partir"},
      {"Il faut le fini.", "Conjug_Infinitif", "finir"},
      {"Tu peux le fini avant lundi ?", "Conjug_Infinitif", "finir"},
      {"Tu veux venu ?", "Conjug_Infinitif", "venir"},
      // So is their present in -ez.
      {"Vous voulez venez dîner ?", "Conjug_Infinitif", "venir"},
      {"Vous devez prenez le train.", "Conjug_Infinitif", "prendre"},
      {"Vous pouvez me dites ?", "Conjug_Infinitif", "dire"},
      // So is such a participle right after «de» when it reads as no noun nor adjective.
      {"N'oubliez pas d'éteint la lumière.", "Conjug_Infinitif", "éteindre"},
      {"Il vient de mis la table.", "Conjug_Infinitif", "mettre"},
      // So is a present singular after the infinitive's object pronoun.
      {"Je voulais te dis merci.", "Conjug_Infinitif", "dire"},
      {"Il va me prend la main.", "Conjug_Infinitif", "prendre"},
      // Or right after the verb, when it reads as no noun nor adjective.
      {"Tu veux viens dîner ?", "Conjug_Infinitif", "venir"},
      {"Je veux pars maintenant.", "Conjug_Infinitif", "partir"},
      {"Il va prend le bus.", "Conjug_Infinitif", "prendre"},
      {"On peut dors ici ?", "Conjug_Infinitif", "dormir"},
      // After a modal, which takes no bare noun nor adjective, even when it reads as one.
      {"Elle doit sort ce soir.", "Conjug_Infinitif", "sortir"},
      {"Il veut part demain.", "Conjug_Infinitif", "partir"},
      {"Il peut court vite.", "Conjug_Infinitif", "courir"},
      // An adverb may stand between the modal and the form.
      {"Il doit vite sort.", "Conjug_Infinitif", "sortir"},
      {"Je veux vraiment viens.", "Conjug_Infinitif", "venir"},
      // A present in -it of a verb in -ir is named an indicative.
      {"Il faut finit ce travail avant ce soir.", "Conjug_Infinitif_PasPasseSimpleIrent", "finir"},
      // Right after a subject noun, or the object of a verb no infinitive
      // follows, the participle is sure even in a lowered tree.
      {"Le colis envoyer hier est arrivé.", "Conjug_PP_PasInfEr", "envoyé"},
      {"Vous trouverez en pièce jointe le rapport demander.", "Conjug_PP_PasInfEr", "demandé"},
      // Also over the noun's own adjective or complement in «de».
      {"Vérifiez le montant total indiquer.", "Conjug_PP_PasInfEr", "indiqué"},
      {"Avancez votre pion du nombre de cases indiquer.", "Conjug_PP_PasInfEr", "indiqué"},
      // So after the noun of a verb's complement, closing the clause.
      {"Nettoyez avec du savon noir diluer dans l'eau.", "Conjug_PP_PasInfEr", "dilué"},
      // «que» opens a clause with a finite verb: the subject's person, not the infinitive;
      // the restrictive «ne … que» takes the infinitive.
      {"J'espère que vous allé bien.", "Conjug_2ePP_Ez_PasPP_1erGroupe", "allez"},
      {"Je veux que vous mangé.", "Conjug_2ePP_Ez_PasPP_1erGroupe", "mangiez"},
      {"Il ne fait que mangé.", "Conjug_Infinitif_PasPP_1erGroupe", "manger"},
      // The clitic's mark on the participle makes no attribute after a calling verb, nor where the clitic
      // stands before the auxiliary of «laisser».
      {"Il faut la fermée.", "Conjug_Infinitif_PasPP_1erGroupe", "fermer"},
      {"Je l'ai laissé tombé par terre.", "Conjug_Infinitif_PasPP_1erGroupe", "tomber"},
      // After «faire», «laisser» or a verb of perception, the infinitive's subject follows it; after
      // their clitic object of the first or second person, the participle is no attribute.
      {"Elle a fait venu le médecin.", "Conjug_Infinitif", "venir"},
      {"Elle a laissé parti le chien.", "Conjug_Infinitif", "partir"},
      // So after their participle in a compound tense.
      {"J'ai vu venu le train.", "Conjug_Infinitif", "venir"},
      {"Nous avons vu arrivé les invités.", "Conjug_Infinitif_PasPP_1erGroupe", "arriver"},
      {"Laisse-moi passé.", "Conjug_Infinitif_PasPP_1erGroupe", "passer"},
      {"Regarde-moi dansé.", "Conjug_Infinitif_PasPP_1erGroupe", "danser"},
      // So is it closing a participle clause before its verb.
      {"Une fois le travail terminer, nous irons au cinéma.", "Conjug_PP_PasInfEr", "terminé"},
      {"Une fois les devoirs terminer, ils jouent.", "Conjug_PP_PasInfEr", "terminés"},
      // Without «une fois», the participle still carries the detached group.
      {"Le travail terminer, nous irons au parc.", "Conjug_PP_PasInfEr", "terminé"},
      {"La porte fermer, nous sommes partis.", "Conjug_PP_PasInfEr", "fermée"},
      {"Les devoirs terminer, nous irons au parc.", "Conjug_PP_PasInfEr", "terminés"},
      // So is the participle of another group, in the noun's gender and number.
      {"La réunion finir, nous sommes rentrés.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "finie"},
      {"La lettre écrire, il est parti.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "écrite"},
      {"Les travaux finir, nous sommes rentrés.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "finis"},
      {"Une fois la réunion finir, nous sommes rentrés.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "finie"},
      // A complement after the verb does not make the present's clause one set forward.
      {"Le travail finir, il est rentré chez lui.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "fini"},
      {"La réunion finir, il est rentré chez lui.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "finie"},
      {"Le livre lire, il l'a rangé.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "lu"},
      // A noun subject after the comma does not make the group its fellow subject.
      {"Le repas terminer, les enfants sont sortis.", "Conjug_PP_PasInfEr", "terminé"},
      {"Les devoirs terminer, les enfants jouent.", "Conjug_PP_PasInfEr", "terminés"},
      // The participle takes its noun's gender and number.
      {"Il a rangé les livres emprunter à la bibliothèque.", "Conjug_PP_PasInfEr", "empruntés"},
      {"Voilà les documents signer hier soir.", "Conjug_PP_PasInfEr", "signés"},
      // «envoyer» takes an infinitive after a person only; a noun of
      // things is no noun that names the infinitive («le verbe finir»).
      {"Je vous envoie les documents demander.", "Conjug_PP_PasInfEr", "demandés"},
      {"Voici les fichiers modifier hier.", "Conjug_PP_PasInfEr", "modifiés"},
      // After «avoir été», an infinitive without a complement of its own, or
      // whose partitive object is a countable noun, is the passive participle.
      {"Il a été blesser.", "Conjug_PP_PasInfEr", "blessé"},
      {"Elle a été hospitaliser hier.", "Conjug_PP_PasInfEr", "hospitalisée"},
      {"Mon père a été opérer du cœur.", "Conjug_PP_PasInfEr", "opéré"},
      // Right after «avoir», an infinitive of another group, and a verbal
      // locution whatever its verb's group, are the participle.
      {"Il a faire un gâteau.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "fait"},
      {"Ils ont prendre le bus.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "pris"},
      {"Il a faire partie du club.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "fait partie"},
      {"Il a donner congé.", "Conjug_PP_PasInfEr", "donné congé"},
      {"Elle a mettre fin au contrat.", "Conjug_PP_PasVConjug_2eOu3eGroupe", "mis"},
  };
  for (const Cas& k : cas) {
    const auto v = FormesVerbales(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
  }
}

// An article never stands alone after «de»: «de les» before a verb is the
// preposition and the object pronoun of an infinitive. A proposed form
// agrees with its subject.
TEST(FormesVerbalesHote, RienSurLesFormesJustes) {
  for (const char* t : {"Il est temps de les utiliser.", "C'est le moment de les utiliser.",
                        "Il faut la démarrer une fois.", "Il a choisi de le supprimer.", "Il faut les clés.",
                        "Il me faut le reçu.", "Il faut le permis de conduire.", "Elle veut le produit fini.",
                        // A participle after a modal's own participle or an auxiliary.
                        "Elle a pu venir hier.", "Il est venu.", "J'ai fini.", "Le travail doit être fini.",
                        // «avoir» and an infinitive with something between them.
                        "Il a beau faire.", "Il a fort à faire.", "Il n'a rien à faire ici.",
                        "Je te dis merci.", "Il me dit qu'il veut te voir.",
                        // A comma ends the calling verb's clause before the imperative.
                        "Si vous voulez, venez dîner.", "Vous savez, venez quand vous voulez.",
                        // Two imperatives in a row; a present that reads as a noun.
                        "Bon, allez viens !", "Il fait nuit.", "Tu vois, viens avec moi.",
                        // A participle that reads as a noun after «de».
                        "De fait, il est parti.", "Il s'agit de produit frais.",
                        // A bare participle after a motion verb is a detached attribute.
                        "Il rentre fatigué.", "Elles reviennent épuisées.",
                        // So is one agreeing with the subject, even with a complement.
                        "Elle revient épuisée du travail.",
                        // After an infinitive, a participle with «de» + a bare noun is its attribute.
                        "Il veut rentrer chargé de cadeaux.", "Il faut partir chargé de bagages.",
                        // An infinitive may follow the object of a verb of perception.
                        "J'ai vu le chat manger.", "Il regarde les enfants jouer.", "J'entends les oiseaux chanter.",
                        "Il envoie les enfants jouer.", "J'envoie mes amis chercher du pain.",
                        "Je laisse les pâtes refroidir.",
                        // After «laisser» or «voir» and their clitic, a participle with its mark is an attribute.
                        "Laisse-la fermée pendant la nuit.", "Laisse-les fermées.", "Je les ai vues fatiguées.",
                        "Tu m'as vu fatigué ?", "Laissez-moi tranquille.", "Elle fait venir le médecin.",
                        // So is one that agrees with the object after it, or after a clitic object before.
                        "J'ai laissé ouverte la fenêtre.", "Je l'ai vu descendu du train.",
                        "J'ai vu venir le train.",
                        // The infinitive of purpose after a verb's complement, with an object or a «de» group
                        // after it, or after any complement of a verb of motion.
                        "On se retrouve chez moi regarder le match.", "Il travaille avec son frère réparer des vélos.",
                        "Ils se sont réunis dans la salle discuter du projet.",
                        "Je suis parti avec mon frère chercher du pain.", "Il faut diluer le savon.",
                        // A participle ending the clause after «voir» is the attribute of an object before.
                        "Le texte que vous désirez voir traduit.",
                        // The familiar «avoir été» for «être allé», with the infinitive's complement.
                        "Il a été chercher du pain.", "J'ai été faire les courses.", "Il a été se promener.",
                        "J'ai été nager à la piscine.", "Il a été jouer au foot.",
                        // A participle clause typed right.
                        "La réunion finie, nous sommes rentrés.", "La lettre écrite, il est parti.",
                        // A noun of a word or a command names the infinitive after it.
                        "Le verbe finir est du deuxième groupe.", "Cliquez sur le bouton modifier.",
                        // An unknown word the spelling search reads as an infinitive is no typed one.
                        "Le programme jxplorer (du paquet Debian éponyme) est un outil.",
                        // The second person plural proposed for an infinitive fits no subject «ce».
                        "Une base est configurée, ce qu'on peut vérifier en l'interrogeant directement.",
                        // A capitalised infinitive inside the sentence names a label of an interface.
                        "Cochez la case Mémoriser pour ne plus saisir votre mot de passe.",
                        "Vous pouvez cocher la case Ignorer.", "Cliquez sur Enregistrer puis sur Fermer.",
                        // So does one that opens a quoted passage, read on its own: a title.
                        "Comme dans la section 1.4.2, « Personnaliser bash », entrez ce qui suit :",
                        "Voir « Installer le paquet » plus bas.", "Lisez « configurer le réseau » avant.",
                        // Right after «de», the infinitive.
                        "Il suffit de modifier la variable dans /etc/default/grub et d'exécuter update-grub.",
                        // A manner group in «de» completes the infinitive after its clitic object.
                        "Il faut le réparer de cette manière.", "Je veux le réparer de la même façon.",
                        "Il faut le réinitialiser de la manière suivante :"})
    EXPECT_TRUE(FormesVerbales(t).empty()) << t << " : " << FormesVerbales(t)[0].nom;
}

// An infinitive with its object as the subject is no participle detached
// before the verb: the participle would need its comma and reads as a verb.
TEST(FormesVerbalesHote, InfinitifSujetSansTrouvaille) {
  for (const char* t : {"Manger des fruits est bon.", "Surveiller la maison peut aider.",
                        "Regarder la télévision fatigue les yeux.", "Lire un livre me détend.",
                        "Apprendre une langue demande du temps."}) {
    const auto v = DetectionsHote(t);
    EXPECT_TRUE(v.empty()) << t << " : " << v[0].nom;
  }
}

// «vouloir», «souhaiter» or «désirer» in the future with «je» heading the
// sentence is the polite conditional mistyped, so is any verb after «à ta
// place»; a future under «quand» or dated by «demain» stays.
TEST(FormesVerbalesHote, FuturDeVouloirPourLeConditionnel) {
  auto alertes = [](const char* t) { return DetectionsHote(t, {"AlerteFuturPeutEtreConditionnel"}); };
  for (const char* t : {"Je voudrai un café.", "Je voudrai partir avant midi."}) {
    const auto v = alertes(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].debut, 3) << t;
    EXPECT_EQ(v[0].suggestion, "voudrais") << t;
  }
  for (const char* t : {"Je souhaiterai obtenir un remboursement.", "Je désirerai un café."}) {
    const auto v = alertes(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].debut, 3) << t;
  }
  for (const char* t : {"J'aimerai bien partir avec toi.", "J'aimerai réserver une table pour deux."}) {
    const auto v = alertes(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].suggestion, "aimerais") << t;
  }
  // Any verb after the hypothesis «à ta place» opening the clause.
  for (const char* t : {"À ta place, j'irai le voir.", "À votre place, je refuserai."}) {
    const auto a = alertes(t);
    ASSERT_EQ(a.size(), 1u) << t;
  }
  for (const char* t :
       {"Je voudrais un café.", "Quand je voudrai, je viendrai.", "Il voudra un café.", "Je t'aimerai toujours.",
        "Demain, je souhaiterai bonne chance à Paul.", "À ta place, j'irais le voir.",
        "Je le remettrai à sa place.", "À ta place, je viendrai demain.", "J'aimerai te revoir demain."})
    EXPECT_TRUE(alertes(t).empty()) << t;
}

// The passé simple of «je» in «-ai» for the imperfect in a clause that tells
// a habit or a background; an event dated once keeps it.
TEST(FormesVerbalesHote, PasseSimplePourImparfait) {
  auto trouvailles = [](const char* t) { return DetectionsHote(t, {"Conjug_Imparfait"}); };
  for (const auto& [t, texte, suggestion] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"Quand j'étais petit, je mangeai des bonbons tous les jours.", "mangeai", "mangeais"},
           {"Autrefois, je jouai souvent au tennis.", "jouai", "jouais"},
           {"Chaque été, j'allai chez ma grand-mère.", "allai", "allais"},
           {"Pendant que je regardai la télévision, le téléphone a sonné.", "regardai", "regardais"},
           {"Enfant, je rêvai de devenir pilote.", "rêvai", "rêvais"},
           {"Je mangeai tous les jours à la cantine.", "mangeai", "mangeais"}}) {
    const auto v = trouvailles(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].texte, texte) << t;
    EXPECT_EQ(v[0].suggestion, suggestion) << t;
  }
  for (const char* t : {"Hier, je mangeai une pomme.", "Quand j'arrivai, il pleuvait.",
                        "Comme il pleuvait, je restai à la maison.", "Il mangea souvent ici.",
                        "Autrefois, je finis souvent tard."})
    EXPECT_TRUE(trouvailles(t).empty()) << t;
}

// The future perfect of «je» for a wish looked back on, or for a belief
// with «jamais», is the past conditional mistyped; other participles and a
// clause dated in the future keep it.
TEST(FormesVerbalesHote, FuturAnterieurPourLeConditionnelPasse) {
  auto alertes = [](const char* t) { return DetectionsHote(t, {"AlerteFuturPeutEtreConditionnel"}); };
  for (const char* t : {"J'aurai aimé venir avec toi.", "J'aurai voulu te voir.", "Je n'aurai jamais cru ça.",
                        "Je n'aurai jamais imaginé une chose pareille."}) {
    const auto v = alertes(t);
    ASSERT_EQ(v.size(), 1u) << t;
    EXPECT_EQ(v[0].texte, "aurai") << t;
    EXPECT_EQ(v[0].suggestion, "aurais") << t;
  }
  for (const char* t : {"J'aurais aimé venir.", "Demain, j'aurai fini.", "Ce soir, j'aurai aimé ce film.",
                        "Je n'aurai jamais fini à temps.", "Il aura aimé ce film.", "J'aurai cru en toi jusqu'au bout."})
    EXPECT_TRUE(alertes(t).empty()) << t;
}

// The conditional of «je» in a main clause dated in the future is the
// homophone future mistyped; a verb of will or ability, an attribute, «bien»,
// «volontiers», «à ta place» or a condition keep it.
TEST(FormesVerbalesHote, ConditionnelPourLeFutur) {
  auto alertes = [](const char* t) { return DetectionsHote(t, {"AlerteConditionnelPeutEtreFutur"}); };
  struct Cas {
    const char* texte;
    const char* suggestion;
  } cas[] = {
      {"Demain, je serais à Paris.", "serai"},
      {"La semaine prochaine, je partirais en vacances.", "partirai"},
      {"Lundi prochain, je commencerais mon nouveau travail.", "commencerai"},
      {"Je viendrais demain avec ma sœur.", "viendrai"},
      {"Ce soir, je vous enverrais le document.", "enverrai"},
      {"Je passerais te voir ce week-end.", "passerai"},
      {"Je te répondrais dans deux jours.", "répondrai"},
      {"Je te rappellerais tout à l'heure.", "rappellerai"},
      // A «quand» clause in the future dates the main clause.
      {"Quand je serai grand, je serais pompier.", "serai"},
      {"Lorsque j'aurai fini, je t'appellerais.", "appellerai"},
      {"Je te rappellerais dès que j'aurai des nouvelles.", "rappellerai"},
  };
  for (const Cas& k : cas) {
    const auto v = alertes(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
  }
  for (const char* t : {"Demain, je serai à Paris.", "Demain, je voudrais partir tôt.",
                        "Demain, je serais ravi de venir.", "Si tu viens, demain je serais là.",
                        "Demain, je partirais bien, mais il pleut.", "Il a dit que demain il serait à Paris.",
                        "Ce soir, je te préparerais volontiers un gâteau.", "À ta place, ce soir, je resterais chez moi.",
                        "Dans un monde idéal, je serais riche.", "Ce matin, je serais bien resté au lit.",
                        "Quand je suis fatigué, je serais mieux chez moi."})
    EXPECT_TRUE(alertes(t).empty()) << t;
}

// The imperfect subjunctive of a main clause with its subject on the left is
// the simple past typed with a circumflex; compound forms, an inverted
// subject and a clause with «que» keep the subjunctive.
TEST(FormesVerbalesHote, SubjonctifImparfaitPourLePasseSimple) {
  auto detections = [](const char* t) { return DetectionsHote(t, {"AccordAuPasseSimpleEtNonAuSubjonctif"}); };
  struct Cas {
    const char* texte;
    const char* suggestion;
  } cas[] = {
      {"Quand ils arrivèrent au pont, le loup s'arrêtât.", "arrêta"},
      {"Il vînt me voir le lendemain.", "vint"},
      {"Ce fût un plaisir de vous rencontrer.", "fut"},
      {"Le roi entra et s'assît près du feu.", "assit"},
  };
  for (const Cas& k : cas) {
    const auto v = detections(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
  }
  for (const char* t : {"Le loup s'arrêta.", "Qui l'eût cru ?", "On eût dit un fantôme.", "Dût-il partir, je resterais.",
                        "Il fallait qu'il vînt.", "Qu'il vînt ou non, la fête aurait lieu.",
                        "Bien qu'il fût malade, il travaillait."})
    EXPECT_TRUE(detections(t).empty()) << t;
}

}  // namespace

// A third person in -t or -d opening its clause, which speaks to «tu» or ends
// in «!» («alors» may open it), is the imperative; with a subject, or as a noun before a comma, it stays.
TEST(FormesVerbalesHote, ImperatifDeuxiemePersonne) {
  struct Cas {
    const char* texte;
    const char* suggestion;
  } cas[] = {
      {"Ça m'est égal, fait comme tu veux.", "fais"},
      {"Fait attention !", "Fais"},
      {"Prend ton manteau.", "Prends"},
      {"Attend-moi !", "Attends"},
      {"Il pleut, alors prend ton parapluie.", "prends"},
      {"Il neige, alors met tes bottes.", "mets"},
      // The participle before an object opening the sentence, after an adverb or not, does not hide it.
      {"Fait la vaisselle.", "Fais"},
      {"Ensuite fait la vaisselle.", "fais"},
      // After an interjection opening the sentence and its comma.
      {"Bonne nuit, fait de beaux rêves.", "fais"},
      {"Allez, prend ton sac.", "prends"},
  };
  for (const Cas& k : cas) {
    const auto v = DetectionsHote(k.texte, {"Conjug_Imperatif2ePS"});
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].suggestion, k.suggestion) << k.texte;
  }
  for (const char* t : {"Il fait comme tu veux.", "Fait rare, tu as gagné.", "Fais attention !", "Il fait beau !",
                        "Fait accompli !", "Il pleut, alors il prend ton parapluie.", "Fais vite.",
                        "Bonjour, il fait beau."})
    EXPECT_TRUE(DetectionsHote(t).empty()) << t << " : " << DetectionsHote(t)[0].nom;
}
