// verbule corrige on the built dictionary: everyday turns whose trees went
// wrong: the noun «ce» with an epithet, a notice with its day and a place, an
// imperative after «donc», the interrogative «que» in a clause completing an
// adjective, an infinitive after participles that share their auxiliary,
// «peut-être» for «peut être», a span of time opened by «tout», «ou» after a
// participle of «voir», «et» before an attribute in a verbless sentence, an
// imperative after «, donc» or an opening adverb, the personal-mood persons
// of «va» and a verb only impersonal before «, donc», no «cet» for the
// pronoun «ce» of «ce à quoi», «et» before «en» and a bare noun, a day name
// after «à», the participle proposed after coordinated participles, «Ou»
// opening an alternative, an adverb in «-ment» between coordinated
// attributes, an infinitive after a clitic read as a determiner, the
// subjunctive after an exclamative noun («quelle honte que…»), an
// imperative after «il fait froid, donc» or an opening «puis» («Puis prend
// le bus»), a season as the inverted subject of «venir» («puis vient le
// printemps», «vient ensuite le printemps»), «être» in the clause of an
// exclamative noun («quel dommage que tu n’es pas là») and «d’avantage» for
// «davantage» but after a quantity or in «d’avantage en avantage», and an
// imperative with a complement after a verb of no person or a clause of «tu»
// and «, donc», and
// the conditional, not the future, after a condition in the imperfect, a
// sentence-initial «Soit» or «Fait» for the imperative, and a simple past
// after «l'a» for the participle; and turns of the spoken style: «est» for
// «et» before a clause with a bare noun or an infinitive, «ces pas» for
// «c'est pas», a bare price or page after the verb, a comment after a comma,
// the subjunctive after a verb negated without «ne», answers in «que oui»
// or «que non», more comments after a comma, «munis» detached on
// the understood subject, a noun with its epithet opening the sentence.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeTournuresQuotidiennes, PhrasesCorrectesSansAlerte) {
  VerifieTrouvees({
      {"J’en ai assez de ce bruit.", {}},
      {"Je n’en peux plus de ce bruit.", {}},
      {"Il veille à ce que le serveur réponde.", {}},
      {"Départ lundi à la gare.", {}},
      {"Fermeture samedi pour travaux.", {}},
      {"Il est tard, donc prends un taxi.", {}},
      {"Il fait froid, donc mets ton manteau.", {}},
      {"Il est possible que le magasin soit fermé.", {}},
      {"Il dit que les fleurs qu'il a cueillies sont belles.", {}},
      {"Je sais que les lettres, il les a écrites.", {}},
      {"Il est possible que le magasin ait fermé plus tôt.", {}},
      {"Il faut manger, boire et dormir.", {}},
      {"Il veut être aimé et aimer.", {}},
      {"Il est peut-être là.", {}},
      {"Il viendra peut-être demain.", {}},
      {"Il peut être là.", {}},
      {"Ils se sont entraînés tout l’été pour le marathon.", {}},
      {"C’est la fille que j’ai vue.", {}},
      {"Ils se sont promenés tout l’été au bord de la mer.", {}},
      {"Ils ont passé tout l’été au bord de la mer.", {}},
      {"Je n’ai pas vu où tu as mis le courrier.", {}},
      {"Tu as vu ou tu as entendu ?", {}},
      {"Il est fatigué ou il est malade.", {}},
      {"Mon collègue et ami depuis dix ans.", {}},
      {"Le repas est prêt, donc viens à table.", {}},
      {"Les enfants dorment, donc parle doucement.", {}},
      // A second person in «-es» is no imperative without «en» or «y» after it: the member takes the subject.
      {"Le prévenu a reconnu les faits, mais contestes la préméditation.",
       {"37-46 contestes AccordVerbeAvecSujet_P3Sing → conteste"}},
      {"Alors prends ton écharpe.", {}},
      {"Tu es fatigué, donc va te coucher.", {}},
      {"Tu es fatigué, donc vas te coucher.", {}},
      {"Tu es malade, donc reste au lit.", {}},
      {"Il pleut, donc il prend son parapluie.", {}},
      {"C’est ce à quoi je m’attendais.", {}},
      {"Il vit à Paris et en province.", {}},
      {"Les enfants et en particulier les filles sont là.", {}},
      {"Il faut trier, classer et ranger.", {}},
      {"Ou bien tu restes, ou bien tu pars.", {}},
      {"Ou tu restes, ou tu pars.", {}},
      {"Ou sinon, on se voit lundi.", {}},
      {"Ou peut-être demain, on verra.", {}},
      {"Ou peut-être hier, je ne sais pas.", {}},
      {"Ou encore, on pourrait prendre le train.", {}},
      {"Ou alors, je viendrai demain.", {}},
      {"Où bien manger à Paris ?", {}},
      {"Où sinon ?", {}},
      {"Ou bien tu restes, ou bien tu pars ?", {}},
      {"Ou bien c’est lui, ou bien c’est elle ?", {}},
      {"Où bien manger, où bien dormir ?", {}},
      {"Je suis disponible immédiatement et prêt à me déplacer.", {}},
      {"Nous sommes disponibles immédiatement et prêts à commencer.", {}},
      {"Il est gentil vraiment et drôle.", {}},
      {"Je veux voir le blessé.", {}},
      {"Tu dois aimer le sucré.", {}},
      {"J’ai goûté le salé.", {}},
      {"Le renvoyé est parti.", {}},
      {"Il pleut, donc viens vite.", {}},
      {"Il mange beaucoup, donc grossit.", {}},
      {"Quelle honte qu’il mente !", {}},
      {"Dommage qu’il parte déjà.", {}},
      {"Quelle chance qu’il soit venu !", {}},
      {"La chance que tu as est incroyable.", {}},
      {"Quel temps qu’il fait !", {}},
      {"Il fait froid, donc il met un pull.", {}},
      {"Il fait ses devoirs, donc met la table.", {}},
      {"Il fait nuit, donc allume la lumière.", {}},
      {"Puis vient le printemps.", {}},
      {"Puis vint l’hiver.", {}},
      {"Puis tombe la nuit.", {}},
      {"Vient l’été, et tout change.", {}},
      {"Vient ensuite le printemps.", {}},
      {"Vient alors le soir.", {}},
      {"Puis sort le soleil.", {}},
      {"Alors finit le film.", {}},
      {"Puis prend le bus ?", {}},
      {"Quel dommage que tu ne sois pas là !", {}},
      {"Quel idiot que tu es !", {}},
      {"Quelle chance que tu as !", {}},
      {"Il a l’avantage de la jeunesse.", {}},
      {"C’est d’avantage en avantage.", {}},
      {"Il a beaucoup d’avantages.", {}},
      {"Il n’y a pas d’avantage à partir.", {}},
      {"Il pleut, donc rentre.", {}},
      {"Il pleut, donc viens manger.", {}},
      {"Il fait beau, donc va te promener.", {}},
      {"Si tu venais, je serais content.", {}},
      {"Si tu viens, je serai content.", {}},
      {"Même si tu venais, je partirai.", {}},
      {"Je me demande si tu venais souvent.", {}},
      {"Tu as froid, donc mets ton manteau.", {}},
      {"Tu l’as promis, donc tiens parole.", {}},
      // A group closed by its participle before the comma is a participle clause, not a fellow subject.
      {"Le repas terminé, la fille est sortie.", {}},
      // Nor is a participle agreeing with it there read as a finite form.
      {"La réunion finie, chacun est rentré chez soi.", {}},
      {"Le repas fini, chacun pense à soi.", {}},
      {"Soit, je viendrai.", {}},
      {"Soit sage, soit fou, peu importe.", {}},
      {"Soit un triangle ABC.", {}},
      {"Fait rare, il a neigé en mai.", {}},
      {"Il la mit sur la table.", {}},
      {"Vous dites la vérité, ils font du bruit.", {}},
      {"Ils prennent le train et viennent demain.", {}},
      {"Vincent et Laurent savent nager.", {}},
  });
}

TEST(CorrigeTournuresQuotidiennes, ErreursTrouvees) {
  VerifieTrouvees({
      {"Il est possible que le magasin est fermé.", {"31-34 est Conjug_Subjonctif_AvecAttr → soit"}},
      {"Le document doit être signé, daté et renvoyer avant le quinze mars.",
       {"37-45 renvoyer Conjug_PP_PasInfEr → renvoyé"}},
      {"Il peut-être là.", {"3-12 peut-être TDUDeTrop_AutreRel → peut être"}},
      {"Cela peut-être dangereux.", {"5-14 peut-être TDUDeTrop_AutreRel → peut être"}},
      {"Ils se sont entraîné tout l’été pour le marathon.",
       {"12-20 entraîné AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur → entraînés"}},
      {"Il est vrai que les prix ont beaucoup augmentés.",
       {"38-47 augmentés AccordPartPasseSansCOD_Invariable → augmenté"}},
      // Right after the verb it completes, «que» has no antecedent.
      {"Je sais que les prix ont baissés.", {"25-32 baissés AccordPartPasseSansCOD_Invariable → baissé"}},
      {"Ils se sont promené tout l’été au bord de la mer.",
       {"12-19 promené AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur → promenés"}},
      {"Elle s’est promené tout le week-end au bord de la rivière.",
       {"11-18 promené AccordPartPasseAvecEtrePronEtCODAGauche_FemSing → promenée"}},
      {"Je n’ai pas vu ou tu as mis le courrier.", {"15-17 ou Conf_Conj_Ou_Adv_Ou_Pron_Ou → où"}},
      {"Il n’a pas vu ou tu étais.", {"14-16 ou Conf_Conj_Ou_Adv_Ou_Pron_Ou → où"}},
      {"Mon frère et malade depuis lundi.", {"10-12 et Conf_Conj_Et_V_Etre → est"}},
      {"Mon père et absent jusqu’à vendredi.", {"9-11 et Conf_Conj_Et_V_Etre → est"}},
      // A noun alike in both numbers before «et» and a word that is noun and adjective.
      {"Mon fils et malade depuis lundi.", {"9-11 et Conf_Conj_Et_V_Etre → est"}},
      {"Le bras et cassé depuis lundi.", {"8-10 et Conf_Conj_Et_V_Etre → est"}},
      {"Le temps et beau aujourd'hui.", {"9-11 et Conf_Conj_Et_V_Etre → est"}},
      {"Mon fils et ma fille sont malades.", {}},
      // After «et», «le soir» is the adverbial: the verb shares the subject before.
      {"Elle est sortie et est revenu le soir.",
       {"23-29 revenu AccordPartPasseAvecEtreAvecSujet_FemSing → revenue"}},
      {"Ils sont partis sans rien dire et sont revenu le soir.",
       {"39-45 revenu AccordPartPasseAvecEtreAvecSujet_MascPlur → revenus"}},
      {"L'automne est passé et est venu l'hiver.", {}},
      {"Le malade et le médecin parlent.", {}},
      {"Alors prend ton écharpe.", {"6-11 prend Conjug_Imperatif2ePS → prends"}},
      {"Ensuite prend ton écharpe.", {"8-13 prend Conjug_Imperatif2ePS → prends"}},
      {"Ils travaillent mais mange peu.", {"21-26 mange AccordVerbeAvecSujet_P3Plur → mangent"}},
      {"Il pleut, donc prend ton parapluie.", {"15-20 prend Conjug_Imperatif2ePS → prends"}},
      {"Ma voiture et en panne depuis hier.", {"11-13 et Conf_Conj_Et_V_Etre → est"}},
      {"La machine et en panne.", {"11-13 et Conf_Conj_Et_V_Etre → est"}},
      {"La réunion est reportée à Vendredi.", {"26-34 Vendredi Casse_CorrigeSemJourModerne_Minus → vendredi"}},
      {"Les dossiers doivent être triés, classés et ranger.", {"44-50 ranger Conjug_PP_PasInfEr → rangés"}},
      {"La lettre doit être écrite, signée et envoyer.", {"38-45 envoyer Conjug_PP_PasInfEr → envoyée"}},
      {"Ou est la gare ?", {"0-2 Ou Conf_Conj_Ou_Adv_Ou_Pron_Ou → Où"}},
      {"Ou est la gare, ou est la poste ?", {"0-2 Ou Conf_Conj_Ou_Adv_Ou_Pron_Ou → Où"}},
      {"La ville ou je suis né.", {"9-11 ou Conf_Conj_Ou_Adv_Ou_Pron_Ou → où"}},
      {"Veuillez remplir le formulaire ci-joint et le renvoyé avant le 15 mars.",
       {"46-53 renvoyé Conjug_Infinitif_PasPP_1erGroupe → renvoyer"}},
      {"Il faut le renvoyé avant lundi.", {"11-18 renvoyé Conjug_Infinitif_PasPP_1erGroupe → renvoyer"}},
      {"Veuillez le renvoyé.", {"12-19 renvoyé Conjug_Infinitif_PasPP_1erGroupe → renvoyer"}},
      // An interrogative takes no participle for its complement in «de».
      {"Il m'a demandé quoi acheté pour la fête.", {"20-26 acheté Conjug_Infinitif_PasPP_1erGroupe → acheter"}},
      {"Quoi de neuf ?", {}},
      {"Il pleut, donc vient vite.", {"15-20 vient Conjug_Imperatif2ePS → viens"}},
      {"Il neige, donc met tes bottes.", {"15-18 met Conjug_Imperatif2ePS → mets"}},
      {"Je suis disponible immédiatement et prêts à me déplacer.",
       {"36-41 prêts AccordAttributAvecAgent_Singulier → prêt"}},
      {"Quelle honte qu’il ment !", {"19-23 ment Conjug_Subjonctif → mente"}},
      {"Quel dommage qu’il ment !", {"19-23 ment Conjug_Subjonctif → mente"}},
      {"Dommage qu’il part déjà.", {"14-18 part Conjug_Subjonctif → parte"}},
      {"Quelle chance qu’il est venu !", {"20-23 est Conjug_Subjonctif → soit"}},
      {"Il fait froid, donc met un pull.", {"20-23 met Conjug_Imperatif2ePS → mets"}},
      {"Il fait du vent, donc prend ton écharpe.", {"22-27 prend Conjug_Imperatif2ePS → prends"}},
      {"Il fait froid, alors met un pull.", {"21-24 met Conjug_Imperatif2ePS → mets"}},
      {"Il pleut, donc met un pull.", {"15-18 met Conjug_Imperatif2ePS → mets"}},
      {"Vient me voir le soir.", {"0-5 Vient Conjug_Imperatif2ePS → Viens"}},
      {"Vient ensuite me voir le soir.", {"0-5 Vient Conjug_Imperatif2ePS → Viens"}},
      {"Puis prend le bus.", {"5-10 prend Conjug_Imperatif2ePS → prends"}},
      {"Ensuite met le beurre dans la poêle.", {"8-11 met Conjug_Imperatif2ePS → mets"}},
      {"Puis lit la notice.", {"5-8 lit Conjug_Imperatif2ePS → lis"}},
      {"Quel dommage que tu n’es pas là !",
       {"20-22 n’ AccordMotSuivantModifiay_PasEuphonie → ne", "22-24 es Conjug_Subjonctif → sois"}},
      {"Dommage que tu n’es pas là.",
       {"15-17 n’ AccordMotSuivantModifiay_PasEuphonie → ne", "17-19 es Conjug_Subjonctif → sois"}},
      {"Quelle chance que tu es là !", {"21-23 es Conjug_Subjonctif → sois"}},
      {"Il y a d’avantage de monde.", {"7-17 d’avantage Erreur_Graphie → davantage"}},
      {"Il faut d’avantage de temps.", {"8-18 d’avantage Erreur_Graphie → davantage"}},
      {"Il fait beau, donc sort te promener.", {"19-23 sort Conjug_Imperatif2ePS → sors"}},
      {"Il pleut, donc vient manger.", {"15-20 vient Conjug_Imperatif2ePS → viens"}},
      {"Il fait chaud, donc boit beaucoup d’eau.", {"20-24 boit Conjug_Imperatif2ePS → bois"}},
      {"Si tu venais, je serai content.", {"17-22 serai AccordAuCondEtNonAuFutur → serais"}},
      {"Je serai content si tu venais.", {"3-8 serai AccordAuCondEtNonAuFutur → serais"}},
      {"Si tu m’appelais, j’aurai fini.", {"20-25 aurai AccordAuCondEtNonAuFutur → aurais"}},
      {"Tu as froid, donc met ton manteau.", {"18-21 met Conjug_Imperatif2ePS → mets"}},
      {"Tu es fatigué, donc vient manger.", {"20-25 vient Conjug_Imperatif2ePS → viens"}},
      // A sentence-initial «Soit» before an attribute is the imperative.
      {"Soit sage.", {"0-4 Soit Conf_Adv_Soit_V_Etre → Sois"}},
      {"Soit très prudent sur la route.", {"0-4 Soit Conf_Adv_Soit_V_Etre → Sois"}},
      {"Soit poli avec ta grand-mère.", {"0-4 Soit Conf_Adv_Soit_V_Etre → Sois"}},
      // Its subjunctive too, and before «à» or «en» opening a group.
      {"Soit gentil avec ta sœur.", {"0-4 Soit Conf_Adv_Soit_V_Etre → Sois"}},
      {"Soit à l'heure demain.", {"0-4 Soit Conf_Adv_Soit_V_Etre → Sois"}},
      {"Soit à calculer l'aire du triangle.", {}},
      {"Fait attention à toi.", {"0-4 Fait Conjug_Imperatif2ePS → Fais"}},
      // Before «vite», opening the sentence, the imperative outweighs the noun and the participle.
      {"Fait vite, on est en retard.", {"0-4 Fait Conjug_Imperatif2ePS → Fais"}},
      {"Fait vite !", {"0-4 Fait Conjug_Imperatif2ePS → Fais"}},
      {"Part vite, il arrive.", {"0-4 Part Conjug_Imperatif2ePS → Pars"}},
      {"Fais vite, on est en retard.", {}},
      {"Il fait vite, on est en retard.", {}},
      {"Un fait vite oublié ne compte pas.", {}},
      // A verb of the simple past only after «l'a» is its participle mistyped.
      {"Il l'a mit sur la table.", {"7-10 mit Conjug_PP_PasVConjug_2eOu3eGroupe → mis"}},
      {"Elle l'a prit avec elle.", {"9-13 prit Conjug_PP_PasVConjug_2eOu3eGroupe → pris"}},
      // An irregular verb's stem with a regular present ending: the lexicon's form of that person.
      {"Vous disez la vérité.", {"5-10 disez Conjug_ConfGeneral → dites"}},
      {"Ils faisent du bruit.", {"4-11 faisent Conjug_ConfGeneral → font"}},
      {"Ils allent à l'école.", {"4-10 allent Conjug_ConfGeneral → vont"}},
      {"Vous prendez le train.", {"5-12 prendez Conjug_ConfGeneral → prenez"}},
      {"Les enfants voulent partir.", {"12-19 voulent Conjug_ConfGeneral → veulent"}},
      {"Vous boivez trop.", {"5-11 boivez Conjug_ConfGeneral → buvez"}},
      {"Faisez attention.", {"0-6 Faisez Conjug_ConfGeneral → Faites"}},
      // «-yent» for «-ient» after a stem of one or two letters too.
      {"Ils voyent la mer.", {"4-10 voyent Conjug_OYE_OIE → voient"}},
      {"Il faut qu'ils ayent fini.", {"15-20 ayent Conjug_OYE_OIE → aient"}},
      {"Ils payent leurs dettes.", {}},
      // «sontaient», a blend of «sont» and «étaient».
      {"Ils sontaient partis.", {"4-13 sontaient Erreur_Morpho → étaient"}},
      // A date whose «inclus» or «compris» takes in its day closes the clause.
      {"Les inscriptions sont ouverte jusqu'au 15 mars inclus.",
       {"22-29 ouverte AccordPartPasseAvecEtreAvecSujet_FemPlur → ouvertes"}},
      {"Le musée est fermée jusqu'au 2 mai compris.", {"13-19 fermée AccordPartPasseAvecEtreAvecSujet_MascSing → fermé"}},
      {"Les inscriptions sont ouvertes jusqu'au 15 mars inclus.", {}},
      // A pronoun before the infinitive after the question word is its subject: no question in the infinitive.
      {"Il fait beau, où vous aller ce week-end ?", {"22-27 aller Conjug_2ePP_Ez_PasEr → allez"}},
  });
}

TEST(CorrigeTournuresQuotidiennes, TournuresOrales) {
  VerifieTrouvees({
      // «et» typed «est» bounds the clause after it as the typed «et» does.
      {"Je suis fatigué est j'ai faim.", {"16-19 est Conf_Conj_Et_V_Etre → et"}},
      {"Je suis fatigué est je veux dormir.", {"16-19 est Conf_Conj_Et_V_Etre → et"}},
      {"Je suis fatigué et j'ai faim.", {}},
      // «pas» without «ne» then a word of the singular: «c'est», not the noun «pas».
      {"Ces pas vrai.", {"0-3 Ces Conf_Cet_C_Est → C’est"}},
      {"Ses pas mal.", {"0-3 Ses Conf_Cet_C_Est → C’est"}},
      // Without a plural verb reading either, the proposal is certain and still gets its «ce»;
      // the singular verb «grave» takes no plural subject.
      {"Ses pas drôle.", {"0-3 Ses Conf_Cet_C_Est → C’est"}},
      {"Ces pas facile.", {"0-3 Ces Conf_Cet_C_Est → C’est"}},
      {"Ses pas grave.", {"0-3 Ses Conf_Cet_C_Est → C’est"}},
      {"Ses pas lourd résonnent.", {"8-13 lourd AccordAdjEtNom_Pluriel → lourds"}},
      {"Ses pas lents résonnent dans le couloir.", {}},
      {"Ses pas sont lourds.", {}},
      // A price or a place in a text, bare after the verb.
      {"Les enfants paient demi-tarif.", {}},
      {"Les enfants paient le demi-tarif.", {}},
      {"Le texte est cité page 45.", {}},
      {"Le schéma est présenté figure 2.", {}},
      {"La réponse est donnée p. 12.", {}},
      // A comment after the sentence it judges.
      {"On part demain, bonne idée.", {}},
      {"Il est guéri, bonne nouvelle.", {}},
      {"Il est parti, bon débarras.", {}},
      {"C'est une bonne idée.", {}},
      {"Il pleut, dommage.", {}},
      {"Soit dit en passant, il a raison.", {}},
      {"Soit il vient, soit il reste.", {}},
      // The spoken negation takes the subjunctive as «ne … pas» does.
      {"Je crois pas qu'il vienne.", {"3-8 crois MotsManquants_Ne_Fam → ne crois"}},
      {"Je crois qu'il vienne.", {"15-21 vienne Conjug_Indicatif_Regime → vient"}},
      // An answer in «que oui» or «que non».
      {"Bien sûr que oui.", {}},
      {"Évidemment que non.", {}},
      {"Bien sûr que oui, ont part demain.", {"18-21 ont Conf_V_Avoir_PPS_On → on"}},
      // More comments after a comma; the exclamative keeps the object that agrees its participle.
      {"On part demain, très bonne idée.", {}},
      {"On part demain, excellente idée.", {}},
      {"Je comprends, aucun souci.", {}},
      {"Quelle bonne idée tu as eu !", {"24-26 eu AccordPartPasseAvecAvoirEtCODAGauche_FemSing → eue"}},
      // A participle often detached on the understood subject of an infinitive.
      {"Il faut se présenter munis de sa carte.", {}},
      {"Elles sont arrivées munis de leurs papiers.", {"20-25 munis AccordAttributAvecAgent_Feminin → munies"}},
      // A noun with its own epithet opening the sentence is no participle on the subject.
      {"Bus raté, je prends le suivant.", {}},
      {"Fatiguée, le garçon est rentré.", {"0-8 Fatiguée AccordAttributAvecAgent_Masculin → Fatigué"}},
  });
}

TEST(CorrigeTournuresQuotidiennes, FormulesDeCommentaireEtDeConge) {
  VerifieTrouvees({
      // A comment after the clause it judges; the clause keeps its own checks.
      {"Le colis est arrivé, très bonne nouvelle.", {}},
      {"Le bébé est né, excellente nouvelle !", {}},
      {"Très bonne nouvelle, ont part demain.", {"21-24 ont Conf_V_Avoir_PPS_On → on"}},
      {"C'est une excellente nouvelles.", {"21-30 nouvelles AccordDetNom_NomAuSing → nouvelle"}},
      {"Aucun problème, je comprends.", {}},
      {"Aucun problème, ont se voit demain.", {"16-19 ont Conf_V_Avoir_PPS_On → on"}},
      {"Il n'y a aucun problèmes.", {"15-24 problèmes AccordDetNom_NomAuSing → problème"}},
      // «soucis» after «aucun» is flagged in the formula as in a clause.
      {"Aucun soucis, je comprends.", {"0-12 Aucun soucis Erreur_Morpho → Aucun souci"}},
      {"Je comprends, aucun soucis.", {"14-26 aucun soucis Erreur_Morpho → aucun souci"}},
      {"Cela ne pose aucun soucis.", {"19-25 soucis AccordDetNom_NomAuSing → souci"}},
      // The answer to thanks; «pas de quoi» before an infinitive keeps its words.
      {"Pas de quoi, c'est normal.", {}},
      {"Tu m'as aidé, merci, pas de quoi.", {}},
      {"Merci, pas de quoi, ont se voit demain.", {"20-23 ont Conf_V_Avoir_PPS_On → on"}},
      {"Il n'y a pas de quoi rire.", {}},
      {"Je n'ai pas de quoi payé.", {"20-24 payé Conjug_Infinitif_PasPP_1erGroupe → payer"}},
      // Sign-offs with «à» and a group, and the same words as a noun group.
      {"Bonne fin de journée à tous.", {}},
      {"Bonne fin de semaine à tous.", {}},
      {"Bonne fin de journée à tous, ont se voit demain.", {"29-32 ont Conf_V_Avoir_PPS_On → on"}},
      {"Je vous souhaite un bonne fin de journée.", {"17-19 un AccordDetNom_DetAuFem → une"}},
  });
}

}  // namespace
