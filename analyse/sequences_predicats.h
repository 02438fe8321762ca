// Reading predicates that the word tests of the sequence rules hand to the
// neighbour searches, and the sub-tests several of them share. Plain
// functions on readings of one analyser; its thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "analex/predicats_lectures.h"
#include "analyse/predicats_lectures_passes_impositions.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_reglages_espaces.h"
#include "mots/predicats_verbes_particuliers.h"

class ContexteAnalyse;

// The neighbour searches of the word tests: the first reading in state 0 that
// starts where the word ends (Suivant) or ends where it starts (Precedent) and
// passes the predicate; a quotation mark in between is stepped over once.
inline Mot* Suivant(const Mot* m, PredicatMot p) { return m->TrouveMotADroite(p, false, true); }
inline Mot* Precedent(const Mot* m, PredicatMot p) { return m->TrouveMotAGauche(p, false, true); }
// The predicate that accepts every reading.
inline bool Tout(Mot*) { return true; }
// A verb or auxiliary in a finite mode.
bool EstVerbeConjugue(Mot* x);
// The reading's lemma is one of `formes`.
bool EstFormeParmi(const Mot* m, std::initializer_list<std::u16string_view> formes);

// Writes the certainty and the confidence of a test; true, so a test can end
// with it.
inline bool Ecris(std::uint8_t* certitude, std::uint8_t* confiance, std::uint8_t c, std::uint8_t k) {
  *certitude = c;
  *confiance = k;
  return true;
}

// «autre» 32, «terme» 1314, «je» 1409, «tu» 1414 (also used outside the rules).
bool EstMotAutre(Mot* mot);
bool EstMotTerme(Mot* mot);
bool EstPronomJe(Mot* mot);
bool EstPronomTu(Mot* mot);

// «on» 1413 (also used outside the rules).
bool EstPronomOn(Mot* mot);

// Sub-tests of «ai» typed for «est»: a first person singular present
// indicative not written in capitals; «ne» 385 starting its sentence; a
// singular «je» (category 113); «il» 1408, masculine singular.
bool EstIndPres1SgHorsMajuscules(Mot* mot);
bool EstNeEnDebut(Mot* mot);
bool EstPronomJeSingulier(Mot* mot);
bool EstIlMasculinSingulier(Mot* mot);

// Sub-tests of «du» typed for «dû».
// The word before «du» makes it a contraction: «au cours du», «au début du»,
// «il y a du».
bool EstContexteAvoirDu(Mot* mot);
// Word 2 («le») of «du»: no masculine noun on a consonant follows, or a
// verb follows «avoir du»; never before a masculine adjective on a consonant.
bool EstContexteDuParticipe(Mot* mot);
bool EstNomProbableSansAuxiliaire(Mot* mot);
bool EstNomMasculinConsonne(Mot* mot);
bool EstAdjectifMasculinConsonne(Mot* mot);
bool EstInfinitifOuParticipe205Marque(Mot* mot);
bool EstYApresIlMasculin(Mot* mot);
bool EstOption0EtMotIlEtGenreEgal1EtNombreEgal1(Mot* mot);
bool EstDeterminantSingulierConjonctionVirguleOuParenthese(Mot* mot);
// The word after «du» suits a participle «dû»: a boundary word, a verb with no
// nominal reading, a simple preposition, or «être» inside the sentence.
bool EstSuiteDeLeApresDu(ContexteAnalyse* contexte, Mot* mot);

// Word predicates of the tests (the name says the condition).
bool EstCommencantParVoyelle(Mot* mot);
bool EstMotUnSingulier(Mot* mot);
// Exactly category 151 with trait 2658.
bool EstVerbeTrait2658(Mot* mot);
// A noun followed by a noun that carries morphological flag 4, or a noun or
// proper noun followed by a typographic symbol and another noun.
bool EstNomOuNomPropreAvantSymbole(Mot* mot);
// The prebuilt «différend» lists the candidate's word under relation 255.
bool EstCooccurrentDeDifferend(Mot* mot);
bool EstNomOuAdverbeComparatif(Mot* mot);
// «dès» 1442, «pour» 1466 or «depuis» 1440.
bool EstDesPourDepuis(Mot* mot);
bool EstEnOuVirgule(Mot* mot);

// A quotation mark with trait 1332 after «y».
bool EstGuillemetTrait1332ApresY(Mot* mot);
// A word after «a» that shows the verb: «écrit» before a colon, and the
// other forms of the shared library.
bool EstContexteAvoirParticipe(Mot* mot);

// Shared sub-tests.
// The reading is the verb «avoir» (not a bare «a» typed at the sentence's
// start), or its neighbours show the verb.
bool EstContexteVerbeAvoir(Mot* mot);
// The same but for a masculine or plural determiner before a noun («a le temps»).
bool EstContexteVerbeAvoirSaufDeterminant(Mot* mot);

// «ce» 1393 elided.
bool EstCeElide(Mot* mot);
// «si» (171) elided.
bool EstSiElide(Mot* mot);
bool EstVerbeAdjectifOuNom(Mot* mot);
bool EstEtreInd3Pl(Mot* mot);
// A determiner with trait 1066, without flag M4.
bool EstDeterminantTrait1066NonElide(Mot* mot);
bool EstMotGracePreposition(Mot* mot);
// «pour», «depuis», the noun «pendant» singular or the adjective masculine singular.
bool EstPourDepuisPendant(Mot* mot);

// ---- Sub-tests of the common confusions (a/à, on/ont, son/sont, peu/peut…) ----

// «il» 1408 without flag M4.
bool EstIlNonElide(Mot* mot);
// Category 108, second person singular, elided.
bool EstPronom108Personne2SingulierElide(Mot* mot);
// A third person singular verb or auxiliary, not of origin 1-6.
bool EstVerbe3Sg(Mot* mot);
bool EstVerbe3Pl(Mot* mot);
// EstVerbe3Sg elided, or inflection 1674 beside an elided «te».
bool EstVerbe3SgElideOuInfo1674(Mot* mot);
// «ne», a third person subject pronoun other than «on», or a third person
// pronoun of category 108.
bool EstNeOuPronomPersonne3(Mot* mot);
// A verb or auxiliary 206 without a compatible neighbouring form.
bool EstVerbeOuAuxiliaireLibre(Mot* mot);
// EstVerbeOuAuxiliaireLibre or an auxiliary 206, not of origin 1-5.
bool EstVerbeOuAuxiliaireSur(Mot* mot);
// A subject pronoun 113, without flag M4, not of origin 1-5, without a
// compatible neighbouring form.
bool EstPronom113SurSansVoisin(Mot* mot);
// Category 113, third person, singular.
bool EstPronom113Personne3Singulier(Mot* mot);
// A clitic or relative pronoun, «ne», «ça», «ceci», «cela».
bool EstPronomClitique(Mot* mot);
// «pas» 271, or a probable infinitive other than «être», not of origin 1-5.
bool EstPasOuInfinitifSur(Mot* mot);
// «pouvoir» 1771, present indicative third person singular.
bool EstPouvoirInd3Sg(Mot* mot);
// A proper noun with information 1783, information 1726 or trait 1213.
bool EstNomPropre1783OuInfo(Mot* mot);
// After «à», a word that shows the preposition: colon or «=», a place name,
// an hour, a number before a unit, «la» before a proper noun or «une».
bool EstContexteNonAvoirApresA(Mot* mot);
// Trait 2665 with another reading that is a noun after a preposition.
bool EstTrait2665NomAvantPreposition(Mot* mot);
// A verb whose other readings do not make it doubtful (see the definition).
bool EstVerbeSansAutreLecture(Mot* mot);

// Shared sub-tests of the tests on «peu», «pouvoir», «à», «on».
bool EstContexteAdverbePeu(Mot* mot);
bool EstContexteVerbePouvoir(Mot* mot);
bool EstContexteVerbeAvoirApresOn(Mot* mot, std::uint8_t* certitude);

// ---- Sub-tests of «ou» / «où» -----------------------------------------------------------------

bool EstDeuxPointsOuAlors(Mot* mot);
bool EstSymboleOuTiret(Mot* mot);
// A noun after «de».
bool EstNomApresDe(Mot* mot);
// An infinitive, or a second person plural verb follows.
bool EstInfinitifOuSuiviDeVerbe2Pl(Mot* mot);
// Trait 1349, information 1862, class 1677, trait 1051, or a proper noun of
// information 1524.
bool EstTrait1349OuInfo1862(Mot* mot);
// EstTrait1349OuInfo1862, or a comma or proper noun after such a word.
bool EstTrait1349OuInfo1862OuApresVirgule(Mot* mot);
// «de» or «jusque» elided, or EstTrait1349OuInfo1862OuApresVirgule.
bool EstDeOuJusqueElideOuTrait1349(Mot* mot);
// «non», «pas», «encore», «même», «plutôt», «moins», «plus», an opening
// quotation mark, a bracket.
bool EstMotNegationOuComparatifOuParenthese(Mot* mot);
bool EstVerbeTrait381(Mot* mot);
// «en» before a verb of trait 381.
bool EstEnSuiviDeVerbeTrait381(Mot* mot);
// A verb before a word of flag M4, or trait 1233.
bool EstVerbeAvantMot4OuTrait1233(Mot* mot);
// The neighbours of «ou» show the conjunction.
bool EstContexteConjonctionOu(ContexteAnalyse* contexte, Mot* mot);

// ---- Sub-tests of «et», «la», «ce», «se», «ça», «son», «dont», «soi» -------------------------

// A pronoun after which «et» stands for «est».
bool EstPronomAvantEt(Mot* mot);
// «dire» 1643 as a feminine past participle.
bool EstDiteParticipeFeminin(Mot* mot);
// «plus» or «moins» (comparative adverbs), or an adverb with trait 993.
bool EstPlusMoinsOuAdverbeTrait993(Mot* mot);
// A probable masculine singular noun, not of origin 1-5.
bool EstNomMasculinSingulierSur(Mot* mot);
// A verb, or a complement pronoun before a verb.
bool EstVerbeOuPronomAvantVerbe(Mot* mot);
// A probable noun with no infinitive reading beside it.
bool EstNomSansAutreInfinitif(Mot* mot);
// A pronominal or intransitive verb (traits 2671, 4402, 2026, 2025) neither
// infinitive nor present participle, not of origin 1-5.
bool EstVerbeTraitsHorsInfinitifParticipe(Mot* mot);
bool EstNomOuAdjectifFemininProbable(Mot* mot);
// «aller» 1553, a filtered verb.
bool EstAllerFiltre(Mot* mot);
// A probable feminine noun beginning with a consonant other than «h».
bool EstNomFemininSurConsonneHorsH(Mot* mot);

// ---- Sub-tests of the rarer confusions ----------------------------------------------------------

// A pronoun 108 plural or elided.
bool EstPronomPersonnel108Pluriel(Mot* mot);
// A feminine singular determiner without a compatible neighbouring form.
bool EstDeterminantFemininSingulierSansVoisin(Mot* mot);
// «rose» 215.
bool EstMotRose(Mot* mot);
bool EstNomAdjectifOuParticipe(Mot* mot);

// ---- Sub-tests of «es» / «est» typed for «ai», «aie», «aies» ----------------------------------

// «qui» 1488; «moi» 1395; «non» 387, «pas» 271 (adverb) or «pas» 1169 (noun).
bool EstMotQuiRelatif(Mot* mot);
bool EstMotMoi(Mot* mot);
bool EstMotNonOuPas(Mot* mot);
// «je», or a complement pronoun (categories 148, 108, 146, 150, 149) or «ne» after «je»:
// «je leur», «je ne le», «je n'».
bool EstJeOuPronomApresJe(Mot* mot);
bool EstJeOuPronomApresJe2(Mot* mot);
bool EstJeOuNeApresJe(Mot* mot);
// The conjunction «que», not of origin 1-5.
bool EstQueConjonctionSure(Mot* mot);
// «tu» after a sure «que», or a complement pronoun after «que tu».
bool EstTuApresQueOuPronomApresTu(Mot* mot);
// The elided «c'», or an elided third person pronoun 108.
bool EstCeElideOuPronom108Personne3Elide(Mot* mot);

// A verb form of an essentially or possibly pronominal verb (traits 2671, 4402),
// or «auto-» before a verb form; or an auxiliary before such a form.
bool EstVerbeTraits2671Ou4402OuAuto(Mot* mot);
bool EstVerbeOuAuxiliaireDeVoix(Mot* mot);

// A subject pronoun 113 without flag M4, or «ça», «ceci», «cela».
bool EstPronomSujetOuDemonstratif(Mot* mot);
// A third person subject pronoun 113.
bool EstPronomSujetPersonne3(Mot* mot);
// A participle right after the word, or after one adverb there («il c'est
// bien amusé», «il ne c'est pas trompé»).
bool ParticipeApres(const Mot* mot);
// The reading before the word that passes `p`, or before the «ne» there.
Mot* PrecedentPasseNe(const Mot* mot, PredicatMot p);
// Sets aside for the first parse (state 3) the readings of the word that pass
// `p`, the reading itself when it does.
void MetsEnAttenteLesLectures(Mot* mot, PredicatMot p);
// The head noun of a determined group opening the sentence, glued to the
// next word with no comma, found from `nom` or from the noun of its «de»
// complement («l'entretien d'embauche c'est»), or null.
const Mot* NomOuvrantAvantComplement(const Mot* nom);
// A participle of a verb with a reflexive use right after `est`, or past one
// or two adverbs, agrees in gender and number with `nom`.
bool ParticipeReflechiAccordeAuNom(const Mot* est, const Mot* nom);
// A subject pronoun 113 follows; after a comma, only when a probable noun
// follows as well («…, mes j'ai» is «mais» anyway).
bool EstSuiviDePronom113SaufApresVirgule(Mot* mot);

// ---- Sub-tests of the everyday homophones (quelque, près, tant, mai, faire…) ------------------

// A filtered verb with a subjunctive mode and no noun or adjective reading beside it.
bool EstVerbeSubjonctifSansNomNiAdjectif(Mot* mot);
// Category 31, not of origin 1-6.
bool EstAdverbe31Sur(Mot* mot);
// Trait 2391, a noun, or a sure «de».
bool EstTrait2391NomOuDe(Mot* mot);
// «ceci», «cela», «beaucoup» or «quelque chose».
bool EstCeciCelaBeaucoupQuelqueChose(Mot* mot);
bool EstDeterminantTrait1068Pluriel(Mot* mot);
// A singular word of trait 1064, the determiner «quelque» or a number other than one.
bool EstSingulierQuelqueOuNombre(Mot* mot);
// «il» masculine; «être» third person singular after it; or «grand», an
// adverb or a comparative after such an «être».
bool EstIlDeGenreMasculin(Mot* mot);
bool EstEst3SgApresIlMasculin(Mot* mot);
bool EstEst3SgApresIl(Mot* mot);
// A masculine determiner of trait 1066 without flag M4.
bool EstDeterminantTrait1066MasculinNonElide(Mot* mot);
// Around «mai»: a number, an ordinal, a year, a simple preposition, «fin» or
// «début» before it; a number, a year or a participle of trait 3606 after it.
bool EstNombreOrdinalAnneePrepositionFinOuDebut(Mot* mot);
bool EstNombreAnneeOuParticipeTrait3606(Mot* mot);
// «être» third person singular present before an agreeing noun.
bool EstEst3SgSuiviDeNomAccorde(Mot* mot);
// A plural determiner without a compatible neighbouring form, or of trait 1066.
bool EstDeterminantPlurielSansVoisin(Mot* mot);
// A first or second person singular pronoun 113 (or a reading beside «tu»)
// is the reading or one of the 5 − profondeur words on its left.
bool EstPrecedeDePronom1Ou2Sg(Mot* mot, int profondeur);
// The same on the word and the four words on its left.
bool EstPronom1Ou2SgProche(Mot* mot);
// A determiner without a compatible neighbouring form, masculine.
bool EstDeterminantMasculinSansVoisin(Mot* mot);
// A subject pronoun 113 singular or of the third person, without flag M4 /
// with flag M4.
bool EstPronomSujetSingulierOuPersonne3(Mot* mot);
bool EstPronomSujetSingulierElide(Mot* mot);
// A probable determiner or adjective, masculine, singular or after a sure preposition 4.
bool EstDeterminantOuAdjectifMasculinSur(Mot* mot);
// An indefinite pronoun 133, or a probable masculine singular determiner.
bool EstPronomIndefini133OuDeterminantMasculinSingulier(Mot* mot);
// «mieux» or «autant»; «que» or an infinitive.
bool EstMotMieuxOuAutant(Mot* mot);
bool EstQueOuInfinitif(Mot* mot);
// A probable feminine determiner or ordinal 75; the same with «pour» at most
// three words before it.
bool EstDeterminantFemininSur(Mot* mot);
bool EstDeterminantFemininApresPour(Mot* mot);
// A determiner, «de», a simple preposition, or an elided word.
bool EstDeterminantDePrepositionOuElide(Mot* mot);
// An imperative, or «le» glued after a verb before a consonant.
bool EstVerbeImperatifOuLeElide(Mot* mot);
// A category 170 «que», or a complement pronoun with no noun after it.
bool EstQueOuPronomComplementSansNom(Mot* mot);
// A determiner, a simple preposition, a numeral, or an adjective of full weight.
bool EstDeterminantPrepositionNombreOuAdjectifPlein(Mot* mot);
// An adverb of trait 1037 heading the sentence, in «-ment» or «bien».
bool EstAdverbeTrait1037EnDebut(Mot* mot);
// A determiner, or a sure «de».
bool EstDeterminantOuPrepositionDeSure(Mot* mot);
// A subject pronoun, or a complement pronoun with no determiner reading beside it.
bool EstPronomSujetOuComplementSansDeterminant(Mot* mot);
// A subject pronoun singular or of the third person, «ne», or a complement pronoun 108 or «en».
bool EstPronomSujetNeOuComplement(Mot* mot);
// A masculine determiner, or a sure «de».
bool EstDeterminantMasculinOuDe(Mot* mot);
