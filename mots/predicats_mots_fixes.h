// Fixed-word predicates: word predicates of the shared predicate library (plain functions of a
// reading, handed to the word searches or called directly). None has an effect; any thread that
// owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// 368 MotFixeJamais «jamais»
bool EstMotJamais(Mot* m);
// 385 MotFixeNe «ne»
bool EstMotNe(Mot* m);
// 553 MotFixeSansConj «sans»
bool EstMotSansConj(Mot* m);
// 555 MotFixeParce «parce»
bool EstMotParce(Mot* m);
// 575 MotFixeAvantPrep575 «avant»
bool EstMotAvantPrep575(Mot* m);
// 578 MotFixeDeLaBouche «de la bouche»
bool EstMotDeLaBouche(Mot* m);
// 593 MotFixeAN593 «a»
bool EstMotANom593(Mot* m);
// 599 MotFixeDAccordAdj «d’accord»
bool EstMotDAccordAdj(Mot* m);
// 600 MotFixeDeMesDeux «de mes deux»
bool EstMotDeMesDeux(Mot* m);
// 601 MotFixeBienEntendu «bien entendu»
bool EstMotBienEntendu(Mot* m);
// 605 MotFixeOnDirait «on dirait»
bool EstMotOnDirait(Mot* m);
// 722 MotFixeQuebecNPr722 «Québec»
bool EstMotQuebec722(Mot* m);
// 723 MotFixeQuebecNPr723 «Québec»
bool EstMotQuebec723(Mot* m);
// 724 MotFixeReunion «Réunion»
bool EstMotReunion(Mot* m);
// 744 MotFixeAn «an»
bool EstMotAn(Mot* m);
// 786 MotFixeBienEtre «bien-être»
bool EstMotBienEtre(Mot* m);
// 787 MotFixeBienvenu «bienvenu»
bool EstMotBienvenu(Mot* m);
// 813 MotFixeCause «cause»
bool EstMotCause(Mot* m);
// 841 MotFixeConfiance «confiance»
bool EstMotConfiance(Mot* m);
// 851 MotFixeContrat «contrat»
bool EstMotContrat(Mot* m);
// 854, the noun that names a rights notice
bool EstMotMentionDeDroits(Mot* m);
// 859 MotFixeCouleur «couleur»
bool EstMotCouleur(Mot* m);
// 900 MotFixeDuree «durée»
bool EstMotDuree(Mot* m);
// 925 MotFixeEstN «est»
bool EstMotEstN(Mot* m);
// 933 MotFixeExN933 «ex»
bool EstMotExN933(Mot* m);
// 949 MotFixeFemme «femme»
bool EstMotFemme(Mot* m);
// 955 MotFixeFils «fils»
bool EstMotFils(Mot* m);
// 957 MotFixeFinN «fin»
bool EstMotFinN(Mot* m);
// 958 MotFixeFinalN «final»
bool EstMotFinalN(Mot* m);
// 962 MotFixeFois «fois»
bool EstMotFois(Mot* m);
// 997 MotFixeHomme «homme»
bool EstMotHomme(Mot* m);
// 1076 MotFixeMemoire «mémoire»
bool EstMotMemoire(Mot* m);
// 1078 MotFixeMerciN1078 «merci»
bool EstMotMerciN(Mot* m);
// 1081 MotFixeMereN «mère»
bool EstMotMereN(Mot* m);
// 1112 MotFixeMortN1112 «mort»
bool EstMotMortN1112(Mot* m);
// 1116 MotFixeMoyen «moyen»
bool EstMotMoyen(Mot* m);
// 1124 MotFixeNoel «Noël»
bool EstMotNoel(Mot* m);
// 1200 MotFixePlusN «plus»
bool EstMotPlusN(Mot* m);
// 1232 MotFixeQuart «quart»
bool EstMotQuart(Mot* m);
// 1264 MotFixeScene «scène»
bool EstMotScene(Mot* m);
// 1266 MotFixeSecondaire «secondaire»
bool EstMotSecondaire(Mot* m);
// 1301 MotFixeSuiteN «suite»
bool EstMotSuiteN(Mot* m);
// 1304 MotFixeSuperieurN «supérieur»
bool EstMotSuperieurN(Mot* m);
// 1321 MotFixeToutN «tout»
bool EstMotToutN(Mot* m);
// 1331 MotFixeUne «une»
bool EstMotUne(Mot* m);
// 1385 MotFixeUnNumCard «un»
bool EstMotUnNumCard(Mot* m);
// 1418 MotFixeSuperieurSymbole «>»
bool EstMotSuperieurSymbole(Mot* m);
// 1419 MotFixeInferieur «<»
bool EstMotInferieur(Mot* m);
// 1647 MotFixeDurer «durer»
bool EstMotDurer(Mot* m);
// 877 («début»), or else 957 («fin»)
bool EstMotDebutOuFin(Mot* m);
// 957, or else 877
bool EstMotFinOuDebut(Mot* m);
// 863 («courant»), 957 or 877 (tested 877, 957, 863)
bool EstMotCourantOuFinNOuDebut(Mot* m);
// 1081 («mère») or 1180 («père»)
bool EstMotMereOuPere(Mot* m);
// 1095 («minuit») or 1084 («midi»)
bool EstMotMinuitOuMidi(Mot* m);
// 1395 («moi») or 1396 («moi-même»)
bool EstMotMoiOuMoiMeme(Mot* m);
// 595 («d») or 593 («a»)
bool EstMotDOuA(Mot* m);
// 378, 146 or 471 («même» as adverb, adjective and conjunction)
bool EstMotMeme(Mot* m);
// 469 («lorsque»), or trait 1062, or 478 («puisque»), or 481 («quoique»)
bool EstMotLorsquePuisqueQuoiqueOuTrait1062(Mot* m);
// 995 («heure»), or else trait 1416
bool EstMotHeureOuTrait1416(Mot* m);
// 596 («g») with case pattern exactly 2
bool EstMotGEtCasse2(Mot* m);
// 983 («goutte») with number bit 1
bool EstMotGoutteSingulier(Mot* m);
// 1113 («mort») with gender 1
bool EstMotMortN1113EtGenreEgal1(Mot* m);
// 892 («diagnostic») not of origin 1–5 (lenient)
bool EstMotDiagnosticSaufOrigine1A5(Mot* m);
// 1272 («sens») not of origin 1–6 (lenient)
bool EstMotSensSaufOrigine1A6(Mot* m);
// 391 or 1515 («où» as interrogative adverb and as relative adverbial pronoun) whose origin code is exactly 2
bool EstMotOuOrigine2(Mot* m);
// (1176 («pendant», noun), or 177 («pendant», adjective) with gender 1) and number 1
bool EstMotPendantNEtNombreEgal1OuMotPendantAdjEtGenreEgal1EtNombreEgal1(Mot* m);
// 1393 («ce») whose left neighbour passes EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1 …
bool EstMotCeApresEst(Mot* m);
// EstPronomCe, or fixed word 1497 («cela»), or category 119 (CategPronomDemonstratifCa)
bool EstPronomCeOuCelaOuCa(Mot* m);
// 1409 («je») with Mot::TesteDrapeauMorpho4
bool EstMotJeEtDrapeauMorpho4(Mot* m);
// 1408 with gender 1 and number 1
bool EstMotIlEtGenreEgal1EtNombreEgal1(Mot* m);
// a word is given, and it is 1408 with gender 1 and number 1
bool EstMotIlMasculinSingulierSiPresent(Mot* m);
// 1408 with gender 1 and number 2
bool EstMotIlEtGenreEgal1EtNombreEgal2(Mot* m);
// a word is given, and it is 1408 with gender 1
bool EstIlMasculin(Mot* m);
// 1408 with number 1 and Mot::TesteDrapeauMorpho4 false
bool EstMotIlSingulierSaufDrapeauMorpho4(Mot* m);
// a word is given, 1408, gender 1, number 1, and Mot::ATraitDeReference for code 58
bool EstIlMasculinSingulierTraitReference58(Mot* m);
// EstMotIlMasculinSingulierSiPresent; or else category 20 with a left neighbour passing …
bool EstIlMasculinSingulierOuNeApresIl(Mot* m);
// 1408 with number 1 and Mot::TesteDrapeauMorpho4 false …
bool EstIlSingulierOuNeEliseApresIl(Mot* m);
// 385 with morphological flag 2
bool EstMotNeEtDrapeauMorpho2(Mot* m);
// 385 with a left neighbour passing EstIlMasculin
bool EstMotNeApresIlMasculin(Mot* m);
// 385 with a left neighbour passing EstMotIlEtGenreEgal1EtNombreEgal1
bool EstMotNeApresIlMasculinSingulier(Mot* m);
// 385 with a left neighbour passing EstMotIlEtGenreEgal1EtNombreEgal2
bool EstMotNeApresIlsMasculin(Mot* m);
