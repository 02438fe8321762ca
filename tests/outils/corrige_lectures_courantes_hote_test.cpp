// verbule corrige on the built dictionary: an infinitive typed after a
// subject pronoun that is no object pronoun stands for the conjugated form
// the pronoun takes; after «nous», «vous», or where the infinitive depends on
// a verb, it stays; a form other than the «-ez» one is told as a faulty
// form, not as the «-ez» form the message asks. Adverbial locutions whose noun stands nowhere else
// («sans cesse», «à tue-tête») make whole trees. A compound proposed over
// typed words whose letters it changes is no locution the text confirms
// («les feuilles mortes»); one that only joins them is («au dessus»). The
// euphonic «t» typed after a blank suggests the verb joined to it. A noun in
// «x» after a subject pronoun stands for the verb in «s» or «t». An infinitive
// of another group after such a pronoun is its present; a participle in «-te»
// where the second person plural is called for is that form; the
// interrogative «qui» subject takes the singular. An imperfect after an
// auxiliary is the participle; a plural present after a copula, the
// adjective; an infinitive after a noun subject, the present; a subjunctive
// after a subject pronoun that no «que» opens, the indicative.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

// A word typed with «oe» for the «œ» of its dictionary form asks for the
// ligature; «æ» of Latin words stays optional.
TEST(CorrigeLecturesCourantes, LigatureOERequise) {
  VerifieTrouvees({
      {"Ma soeur est là.", {"3-8 soeur Ortho_LigatureRequise → sœur"}},
      {"J'ai acheté trois oeufs.", {"18-23 oeufs Ortho_LigatureRequise → œufs"}},
      {"Ma sœur est là.", {}},
      {"Ils coexistent.", {}},
      {"Ils sont arrivés ex aequo.", {}},
      // A capital first letter or a hyphenated compound: the sentence walk
      // joins the pair too.
      {"Il regarde par l'oeil-de-boeuf.", {"17-30 oeil-de-boeuf Ortho_LigatureRequise → œil-de-bœuf"}},
      {"Le complexe d'Oedipe est connu.", {"14-20 Oedipe Ortho_LigatureRequise → Œdipe"}},
      {"Oeuvre d'art.", {"0-6 Oeuvre Ortho_LigatureRequise → Œuvre"}},
      {"Le coefficient est élevé.", {}},
      // The ligature is no correction that the capital of a name forbids.
      {"Oedipe a résolu l'énigme.", {"0-6 Oedipe Ortho_LigatureRequise → Œdipe"}},
      {"Le Boeuf sur le toit est un cabaret.", {"3-8 Boeuf Ortho_LigatureRequise → Bœuf"}},
  });
}

// A word typed without its accents: two re-accentuations at one edit each
// both reach the parse, which takes the one that fits («après», not
// «âpres»); a lower-case word that is a proper noun only by its capital
// («grace», «Grace») is also corrected, and the common word fits.
TEST(CorrigeLecturesCourantes, AccentsOubliesSurUnMotCourant) {
  VerifieTrouvees({
      {"On se voit apres le repas.", {"11-16 apres Ortho_Accent → après"}},
      {"C'est la meme chose.", {"9-13 meme Ortho_Accent → même"}},
      {"J'ai fait un reve étrange.", {"13-17 reve Ortho_Accent → rêve"}},
      {"Nous avons pu le voir grace à toi.", {"22-27 grace Ortho_Accent → grâce"}},
      {"Elle danse avec grace.", {"16-21 grace Ortho_Accent → grâce"}},
      {"Je pars pour londres demain.", {"13-20 londres Casse_MajusSurNP → Londres"}},
      {"Parle t'il français ?", {"0-10 Parle t'il TDURequis_PlutotQuApostrophe_Euphonie → Parle-t-il"}},
  });
}

TEST(CorrigeLecturesCourantes, InfinitifApresUnPronomSujet) {
  VerifieTrouvees({
      {"Il manger une pomme.", {"3-9 manger Conjug_2ePP_Ez_PasEr → mange"}},
      {"Elle parler trop fort.", {"5-11 parler Conjug_2ePP_Ez_PasEr → parle"}},
      {"Je ne parler jamais.", {"6-12 parler Conjug_2ePP_Ez_PasEr → parle"}},
      {"Elle lui parler souvent.", {"9-15 parler Conjug_2ePP_Ez_PasEr → parle"}},
      {"Tu chanter bien.", {"3-10 chanter Conjug_2ePP_Ez_PasEr → chantes"}},
      {"Ce qu'on peut vérifier est limité.", {}},
      {"Il faut vérifier ce qu'il peut manger.", {}},
      {"Elle veut manger une pomme.", {}},
      {"Il veut nous parler.", {}},
      {"Elles aiment chanter.", {}},
      {"On manger une pomme.", {"3-9 manger Conjug_2ePP_Ez_PasEr → mange"}},
  });
}

// Other groups than the first: the present of the pronoun, never after an
// inverted subject or where a verb calls for the infinitive.
TEST(CorrigeLecturesCourantes, InfinitifDAutreGroupeApresUnPronomSujet) {
  VerifieTrouvees({
      {"Il a fini et il partir.", {"16-22 partir Conjug_PasInfinitif → part"}},
      {"Tu prendre le train.", {"3-10 prendre Conjug_PasInfinitif → prends"}},
      {"Elles venir demain.", {"6-11 venir Conjug_PasInfinitif → viennent"}},
      {"Peut-il partir demain ?", {}},
      {"Que dois-je faire ?", {}},
      {"Il le fait partir.", {}},
      {"Je le vois venir.", {}},
  });
}

// An infinitive of any group after a noun subject opening the sentence,
// «ne» or an object pronoun between or not, is the present in the number of
// the noun's determiner; a noun naming a word takes the infinitive it names.
TEST(CorrigeLecturesCourantes, InfinitifApresUnSujetNominal) {
  VerifieTrouvees({
      {"Le chat manger la souris.", {"8-14 manger Conjug_PasInfinitif → mange"}},
      {"Le repas laisser à désirer.", {"9-26 laisser à désirer Conjug_PasInfinitif → laisse à désirer"}},
      {"Les élèves écouter le professeur.", {"11-18 écouter Conjug_PasInfinitif → écoutent"}},
      {"Mon fils boire du lait.", {"9-14 boire Conjug_PasInfinitif → boit"}},
      {"Le chat ne manger pas.", {"11-17 manger Conjug_PasInfinitif → mange"}},
      {"Paul venir demain.", {"5-10 venir Conjug_PasInfinitif → vient"}},
      // So after «qui» and its antecedent, a comma and a clitic between or not.
      {"Le chat qui manger la souris dort.", {"12-18 manger Conjug_PasInfinitif → mange"}},
      {"Les enfants qui jouer dans la cour crient.", {"16-21 jouer Conjug_PasInfinitif → jouent"}},
      {"La princesse, qui s'ennuyer, accepta.", {"20-27 ennuyer Conjug_PasInfinitif → ennuie"}},
      {"Je ne sais qui appeler.", {}},
      {"Voici l'homme à qui parler.", {}},
      // The infinitive that is a noun too is no apposition.
      {"Mon frère aller à l'école.", {"10-15 aller Conjug_PasInfinitif → va"}},
      {"Le verbe aller est irrégulier.", {}},
      {"Le plaisir de manger.", {}},
      {"Un aller simple pour Paris.", {}},
      {"Le chat mange la souris.", {}},
      // «lui» between them keeps the proposal; after a verb calling for the infinitive, it stays.
      {"Mon frère lui parler souvent.", {"14-20 parler Conjug_PasInfinitif → parle"}},
      {"Les enfants lui parler souvent.", {"16-22 parler Conjug_PasInfinitif → parlent"}},
      {"Mon frère veut lui parler.", {}},
      {"Pour lui parler, il faut attendre.", {}},
  });
}

// A participle in «-é» right after a subject pronoun, «ne» between or not,
// is its present; not after an auxiliary nor a stressed pronoun.
TEST(CorrigeLecturesCourantes, ParticipeApresUnPronomSujet) {
  VerifieTrouvees({
      {"Il mangé une pomme.", {"3-8 mangé Conjug_PresentOuPasseSimple_PasPPEnIOuU → mange"}},
      {"Elle parlé trop fort.", {"5-10 parlé Conjug_PresentOuPasseSimple_PasPPEnIOuU → parle"}},
      {"Je ne parlé pas.", {"6-11 parlé Conjug_PresentOuPasseSimple_PasPPEnIOuU → parle"}},
      {"Tu regardé la télé ?", {"3-10 regardé Conjug_PresentOuPasseSimple_PasPPEnIOuU → regardes"}},
      {"Elles regardé la télé.", {"6-13 regardé Conjug_PresentOuPasseSimple_PasPPEnIOuU → regardent"}},
      {"Il l'a mangé.", {}},
      {"Tous sont venus, lui excepté.", {}},
      {"Elle se sent aimée.", {}},
  });
}

// An imperfect right after an auxiliary, an adverb or «ne … pas» between or
// not, is the participle; not after a verb of its own, nor «était», which
// has its own confusion, nor after the «avoir» of a relative that no verb
// follows.
TEST(CorrigeLecturesCourantes, ImparfaitApresUnAuxiliaire) {
  VerifieTrouvees({
      {"Il a mangeait une pomme.", {"5-13 mangeait Conjug_PP_PasVConjug_2eOu3eGroupe → mangé"}},
      {"Le prix a encore augmentait.", {"17-27 augmentait Conjug_PP_PasVConjug_2eOu3eGroupe → augmenté"}},
      {"Elle a finissait son travail.", {"7-16 finissait Conjug_PP_PasVConjug_2eOu3eGroupe → fini"}},
      {"Nous avons regardions la télé.", {"11-21 regardions Conjug_PP_PasVConjug_2eOu3eGroupe → regardé"}},
      {"Il n'a pas mangeait.", {"11-19 mangeait Conjug_PP_PasVConjug_2eOu3eGroupe → mangé"}},
      {"Elle est tombait.", {"9-16 tombait Conjug_PP_PasVConjug_2eOu3eGroupe → tombée"}},
      {"Il a dit qu'il mangeait.", {}},
      {"Tout ce qu'il avait était à lui.", {}},
      {"Il a était malade.", {"5-10 était Conf_V_Etait_PP_Ete → été"}},
      // The first group's plural present, unless its stem spells an adjective the copula wants.
      {"Ils sont arrivent.", {"9-17 arrivent Conjug_PP_PasVConjug_2eOu3eGroupe → arrivés"}},
      {"Ils ont mangent une pomme.", {"8-15 mangent Conjug_PP_PasVConjug_2eOu3eGroupe → mangé"}},
      {"Les salles sont vident le soir.", {"16-22 vident Conf_HomoGeneral → vides"}},
      // Of any group, and where the form also reads as a singular noun of
      // things; not as a noun of persons, the attribute missing its plural.
      {"Ils sont partent demain.", {"9-16 partent Conjug_PP_PasVConjug_2eOu3eGroupe → partis"}},
      {"Elles sont sortent ce soir.", {"11-18 sortent Conjug_PP_PasVConjug_2eOu3eGroupe → sorties"}},
      {"Les magasins sont ferment le dimanche.", {"18-25 ferment Conjug_PP_PasVConjug_2eOu3eGroupe → fermés"}},
      {"Les usines sont ferment depuis mai.", {"16-23 ferment Conjug_PP_PasVConjug_2eOu3eGroupe → fermées"}},
      {"Ils sont président.", {}},
      // A form that two verbs share takes the participle of each: «ouvrir»'s
      // is not lost to «ouvrer»'s.
      {"Les portes sont ouvrent.", {"16-23 ouvrent Conjug_PP_PasVConjug_2eOu3eGroupe → ouvertes"}},
      {"Ils ont ouvrent la porte.", {"8-15 ouvrent Conjug_PP_PasVConjug_2eOu3eGroupe → ouvert"}},
      // A form of five letters too.
      {"Ils ont rient de ma blague.", {"8-13 rient Conjug_PP_PasVConjug_2eOu3eGroupe → ri"}},
      {"Ils ont lient les sacs.", {"8-13 lient Conjug_PP_PasVConjug_2eOu3eGroupe → lié"}},
      // «avoir» of a relative in «que», the imperfect the main verb after it.
      {"Ce qu'il a coûtait cher.", {}},
      {"La maison qu'il a coûtait cher.", {}},
      {"La pomme qu'il a mangeait était bonne.", {"17-25 mangeait Conjug_PP_PasVConjug_2eOu3eGroupe → mangée"}},
      {"Je pense qu'il a mangeait.", {"17-25 mangeait Conjug_PP_PasVConjug_2eOu3eGroupe → mangé"}},
  });
}

// So are the first group's simple past in «-ai» or «-a» and its present in
// «-e» that reads as nothing else; not a noun after «avoir».
TEST(CorrigeLecturesCourantes, PasseSimpleOuPresentApresUnAuxiliaire) {
  VerifieTrouvees({
      {"J'ai mangeai une pomme.", {"5-12 mangeai Conjug_PP_PasVConjug_2eOu3eGroupe → mangé"}},
      {"Il a mangea une pomme.", {"5-11 mangea Conjug_PP_PasVConjug_2eOu3eGroupe → mangé"}},
      {"Il a mange une pomme.", {"5-10 mange Conjug_PP_PasVConjug_2eOu3eGroupe → mangé"}},
      {"Elle est arrive hier.", {"9-15 arrive Conjug_PP_PasVConjug_2eOu3eGroupe → arrivée"}},
      {"Il a envie de partir.", {}},
      {"J'ai cours demain.", {}},
      {"Ce qu'il a importe peu.", {}},
  });
}

// A third person plural present after a copula is the plural adjective it
// sounds like, in the subject's gender; a word that reads as an adjective
// stays.
TEST(CorrigeLecturesCourantes, VerbePourAdjectifApresUneCopule) {
  VerifieTrouvees({
      {"Les rues étaient désertent.", {"17-26 désertent Conf_HomoGeneral → désertes"}},
      {"Les champs sont désertent.", {"16-25 désertent Conf_HomoGeneral → déserts"}},
      {"Les bouteilles étaient complètement vident.", {"36-42 vident Conf_HomoGeneral → vides"}},
      {"Les enfants restent calment.", {"20-27 calment Conf_HomoGeneral → calmes"}},
      {"Ils sont contents.", {}},
      {"Il est content.", {}},
      {"Les rues étaient désertes.", {}},
      {"Les gens qui sont là mangent.", {}},
  });
}

// A plural present after a singular copula and a degree adverb is the
// verb's «-ant» adjective («fatig-», «provoc-» for «fatigu-», «provoqu-»);
// without the adverb or after a plural copula, the participle stays. So
// after a noun and a degree adverb, in the noun's gender and number.
TEST(CorrigeLecturesCourantes, AdjectifEnAntApresUnAdverbeDeDegre) {
  VerifieTrouvees({
      {"C'est un film très intéressent.", {"19-30 intéressent Conf_HomoGeneral → intéressant"}},
      {"Ce sont des élèves très obéissent.", {"24-33 obéissent Conf_HomoGeneral → obéissants"}},
      {"Une histoire vraiment passionnent.", {"22-33 passionnent Conf_HomoGeneral → passionnante"}},
      {"Les enfants plus grandissent, plus ils mangent.", {}},
      {"Les enfants aussi aiment jouer.", {}},
      {"Ce livre est très intéressent.", {"18-29 intéressent Conf_HomoGeneral → intéressant"}},
      {"Cette histoire est trop intéressent.", {"24-35 intéressent Conf_HomoGeneral → intéressante"}},
      {"C'est assez fatiguent.", {"12-21 fatiguent Conf_HomoGeneral → fatigant"}},
      {"Il est très provoquent.", {"12-22 provoquent Conf_HomoGeneral → provocant"}},
      {"Ce livre est intéressent.", {"13-24 intéressent Conjug_PP_PasVConjug_2eOu3eGroupe → intéressé"}},
      {"Ces livres sont très intéressent.", {"21-32 intéressent Conjug_PP_PasVConjug_2eOu3eGroupe → intéressés"}},
      {"Ce livre est très intéressant.", {}},
  });
}

// An infinitive in «-er» after «très», or after a degree adverb that follows
// a noun (an object or a copula's attribute), is the participle; a degree
// adverb before a verb's infinitive stays.
TEST(CorrigeLecturesCourantes, InfinitifEnErApresUnAdverbeDeDegre) {
  VerifieTrouvees({
      {"J'ai un problème très compliquer.", {"22-32 compliquer Conjug_PP_PasInfEr → compliqué"}},
      // The noun attribute of a copula takes no infinitive either.
      {"C'est un problème très compliquer.", {"23-33 compliquer Conjug_PP_PasInfEr → compliqué"}},
      {"C'est une femme très fatiguer.", {"21-29 fatiguer Conjug_PP_PasInfEr → fatiguée"}},
      {"Les enfants très fatiguer dorment.", {"17-25 fatiguer Conjug_PP_PasInfEr → fatigués"}},
      {"Il est très fatiguer.", {"12-20 fatiguer Conjug_PP_PasInfEr → fatigué"}},
      {"J'aime trop manger.", {}},
      {"Il ne faut pas trop manger.", {}},
  });
}

// Plural dice right before a number are the threshold «dès»; counted dice
// stay.
TEST(CorrigeLecturesCourantes, DesAccentueDevantUnNombre) {
  VerifieTrouvees({
      {"Livraison gratuite dés 50 euros.", {"19-22 dés Conf_N_De_Prep_Des → dès"}},
      {"Ouvert dés 8 heures.", {"7-10 dés Conf_N_De_Prep_Des → dès"}},
      {"Livraison gratuite dès 50 euros.", {}},
      {"J'ai lancé les dés 3 fois.", {}},
  });
}

// A present subjunctive singular after its subject pronoun, with no «que»
// before it, is the indicative it sounds like; a clause opened by «que»,
// even a few words before the subject, keeps it.
TEST(CorrigeLecturesCourantes, SubjonctifSansQuePourIndicatif) {
  VerifieTrouvees({
      {"Il rie tout le temps.", {"3-6 rie Conjug_ConfGeneral → rit"}},
      {"Je rie de bon cœur.", {"3-6 rie Conjug_ConfGeneral → ris"}},
      {"Tu ries trop.", {"3-7 ries Conjug_ConfGeneral → ris"}},
      {"Elle ne le voie pas.", {"11-15 voie Conjug_ConfGeneral → voit"}},
      {"Il conclue toujours.", {"3-10 conclue Conjug_ConfGeneral → conclut"}},
      {"Il faut qu'il rie.", {}},
      {"Bien qu'il rie, il est triste.", {}},
      {"Il faut que demain il voie le médecin.", {}},
      {"Qu'il rie !", {}},
  });
}

// A noun of person coordinated with «moi» makes a subject the tree keeps
// whole, so the finite form typed after the auxiliary is told.
TEST(CorrigeLecturesCourantes, NomDePersonneCoordonneAvecMoi) {
  VerifieTrouvees({
      {"Mes camarades et moi avons beaucoup rit.", {"36-39 rit Conjug_PP_PasVConjug_2eOu3eGroupe → ri"}},
      {"Mon partenaire et moi avons dormit.", {"28-34 dormit Conjug_PP_PasVConjug_2eOu3eGroupe → dormi"}},
      {"Mes camarades et moi avons beaucoup ri.", {}},
  });
}

// After an imperative of «aller» that urges it, the verb is an imperative too.
TEST(CorrigeLecturesCourantes, ImperatifApresAllez) {
  VerifieTrouvees({
      {"Allez vient !", {"6-11 vient Conjug_Imperatif2ePS → viens"}},
      {"Allez viens manger !", {}},
      {"Allez voir ta mère.", {}},
  });
}

// A participle in «-te» where the second person plural is called for.
TEST(CorrigeLecturesCourantes, ParticipeEnTePourLaDeuxiemePersonneDuPluriel) {
  VerifieTrouvees({
      {"Que faite-vous ce week-end ?", {"4-9 faite Conf_HomoGeneral → faites"}},
      {"Vous dite toujours la même chose.", {"5-9 dite Conf_HomoGeneral → dites"}},
      {"La promesse que vous m'avez faite est oubliée.", {}},
      {"Une chose dite est une chose faite.", {}},
  });
}

// The interrogative «qui» subject takes the singular; not where it is the
// attribute or the object, nor the relative.
TEST(CorrigeLecturesCourantes, QuiInterrogatifSujetAuSingulier) {
  VerifieTrouvees({
      {"Qui ont gagné le match ?", {"4-7 ont AccordVerbeAvecSujet_P3Sing → a"}},
      {"Qui sont ces gens ?", {}},
      {"Qui ont-ils vu ?", {}},
      {"Ceux qui ont gagné sont contents.", {}},
      {"Lesquels sont partis ?", {}},
  });
}

TEST(CorrigeLecturesCourantes, MessageDeLaFormeProposeePourUnInfinitif) {
  VerifieMessagesUniques({
      {"Il manger une pomme.", "«manger» est une forme fautive pour «mange»."},
      {"Tu manger une pomme.", "«manger» est une forme fautive pour «manges»."},
      {"Vous manger une pomme.", "Ici, la conjugaison avec «-ez» (2e pers. du pluriel) est requise."},
  });
}

TEST(CorrigeLecturesCourantes, LocutionsAdverbiales) {
  VerifieTrouvees({
      {"Il travaille sans cesse.", {}},
      {"Elle répète sans cesse la même chose.", {}},
      {"Elle chante à tue-tête.", {}},
  });
}

TEST(CorrigeLecturesCourantes, ComposesProposesSurDesMotsSepares) {
  VerifieTrouvees({
      {"Le vent emporte les dernières feuilles mortes.", {}},
      {"Il habite au dessus de chez moi.", {"10-19 au dessus TDURequis_MotCompose → au-dessus"}},
      {"Il part, c'est à dire qu'il s'en va.", {"9-21 c'est à dire TDURequis_MotCompose → c’est-à-dire"}},
      // Before an adverb it brings in an explanation, as «soit» does.
      {"Il part, c'est à dire demain.", {"9-21 c'est à dire TDURequis_MotCompose → c’est-à-dire"}},
      {"Il part, c'est-à-dire demain.", {}},
      // Opening the sentence, «c'est-à-dire que» is a locution of its own.
      {"C'est à dire que je pars.", {"0-16 C'est à dire que Erreur_TDUManquant → C’est-à-dire que"}},
      {"C'est à dire qu'il est tard.", {"0-16 C'est à dire qu' Erreur_TDUManquant → C’est-à-dire qu’"}},
      {"Ce n'est pas à dire que je pars.", {}},
  });
}

// «etc.» takes its period only: the suspension points after it are one
// faulty form.
TEST(CorrigeLecturesCourantes, EtcSuiviDePointsDeSuspension) {
  VerifieTrouvees({
      {"Il a des pommes, des poires, etc…", {"29-33 etc… Ortho_Abrev_UnSeulPoint → etc."}},
      {"Tu viens ? etc…", {"11-15 etc… Ortho_Abrev_UnSeulPoint → etc."}},
      {"Il a des pommes, des poires, etc.", {}},
  });
}

TEST(CorrigeLecturesCourantes, TEuphoniqueApresUnBlanc) {
  VerifieTrouvees({
      {"A t-il fini ses devoirs ?", {"0-3 A t TDURequis_Verbe_Euphonie → A-t"}},
      {"Viendra t-elle demain ?", {"0-9 Viendra t TDURequis_Verbe_Euphonie → Viendra-t"}},
      {"Viendra-t-elle demain ?", {}},
  });
}

// The linking «s» of the imperative typed between hyphens: one finding, the
// «s» joined to the verb; the «s» the verb already has stays as typed.
TEST(CorrigeLecturesCourantes, SDeLiaisonEntreTraitsDUnion) {
  VerifieTrouvees({
      {"Va-s-y, je te suis.", {"0-4 Va-s Euphonie_Imperatif_S_SansTDU → Vas"}},
      {"Va-z-y !", {"0-4 Va-z Euphonie_Imperatif_S_SansTDU → Vas"}},
      {"Alors va-s-y !", {"6-10 va-s Euphonie_Imperatif_S_SansTDU → vas"}},
      {"Mange-s-en un peu.", {"0-7 Mange-s Euphonie_Imperatif_S_SansTDU → Manges"}},
      {"Vas-y, je te suis.", {}},
      {"Manges-en un peu.", {}},
  });
}

TEST(CorrigeLecturesCourantes, NomEnXPourUnVerbe) {
  VerifieTrouvees({
      {"Je croix que tu as raison.", {"3-8 croix Conf_HomoGeneral → crois"}},
      {"Il croix en toi.", {"3-8 croix Conf_HomoGeneral → croit"}},
      {"Je voix la mer.", {"3-7 voix Conf_HomoGeneral → vois"}},
      {"Il porte sa croix.", {}},
      {"J'ai entendu sa voix.", {}},
  });
}

// The «de» of «du», «des» stops at its article: a later member with its own
// determiner is coordinated above the complement, and the verb agrees with
// both members.
TEST(CorrigeLecturesCourantes, DeContracteNAtteintPasLeMembreDetermine) {
  VerifieTrouvees({
      {"Mon sens du contact et mon dynamisme sont mes principaux atouts.", {}},
      {"Le goût du pain et le prix du lait sont bons.", {}},
      {"Le prix du pain et du lait est élevé.", {}},
      {"Le bruit des voitures et le chant des oiseaux se mêle.", {"49-53 mêle AccordVerbeAvecSujet_P3Plur → mêlent"}},
  });
}

// «résultant de», «découlant de»: the participle with its complement, not
// the adjective that would agree with the noun.
TEST(CorrigeLecturesCourantes, ParticipePresentAvecComplementEnDe) {
  VerifieTrouvees({
      {"Les dommages résultant d'une erreur de saisie ne sont pas couverts.", {}},
      {"Les frais découlant d'un retard de paiement sont à votre charge.", {}},
      {"Les frais résultant d'une erreur sont remboursé.",
       {"38-47 remboursé AccordPartPasseAvecEtreAvecSujet_MascPlur → remboursés"}},
  });
}

// After «plus de …», «moins de …», the «que» clause with a «ne» is the
// comparison: its «ne» is expletive and its participle has no object before
// it; after a plain noun, the lone «ne» is still flagged.
TEST(CorrigeLecturesCourantes, NeExpletifApresNomCompteParComparatif) {
  VerifieTrouvees({
      {"Il a pris plus de médicaments que vous n'auriez dû.", {}},
      {"Il a mangé plus de gâteaux que tu n'en as mangé.", {}},
      {"Il a acheté les livres que vous n'aimiez.", {"32-34 n' AlerteNegIncomplete → "}},
  });
}

// A verb copied into a gapped member keeps the case of the verb it copies:
// no capital is reported on the member's first typed word.
TEST(CorrigeLecturesCourantes, CasseDuVerbeSousEntendu) {
  VerifieTrouvees({
      {"Colorie en bleu les noms et en rouge les adjectifs.", {}},
      {"Range dans le placard les assiettes et dans le tiroir les couverts.", {}},
      {"colorie en bleu les noms et en rouge les adjectifs.", {"0-7 colorie Casse_CorrigePremierMot_Majus → Colorie"}},
  });
}

// The group bounded by «jusqu'à» after a preposition still agrees with its
// number.
TEST(CorrigeLecturesCourantes, JusqueADevantUnNombre) {
  VerifieTrouvees({
      {"Il fait chaud, avec jusqu'à 30 degrés.", {}},
      {"Il fait chaud, avec jusqu'à 30 degré.", {"31-36 degré AccordDetNom_AuPlurAvecNumeral → degrés"}},
  });
}

}  // namespace
