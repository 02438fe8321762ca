// Adjective and past-participle word predicates: word predicates of the shared predicate library
// (plain functions of a reading, handed to the word searches or called directly). None has an
// effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 51
bool EstCategAdjectif51(Mot* m);
// category 51 or 35
bool EstCategAdjectifOuAdverbe(Mot* m);
// category 51 and inflection information 1547
bool EstCategAdjectif51EtInfoFlexion1547(Mot* m);
// category 51 and inflection information 1641
bool EstCategAdjectif51EtInfoFlexion1641(Mot* m);
// category 51 and (trait 1005 or trait 1000)
bool EstTrait1000OuTrait1005EtCategAdjectif51(Mot* m);
// category 51, trait 997, no inflection information 1547, and not Mot::EstOrigineEntre1Et5(false)
bool EstAdjectifTrait997SansInfoFlexion1547(Mot* m);
// category 51 and trait 2083
bool EstAdjectifTrait2083(Mot* m);
// category 51 and trait 998
bool EstAdjectifTrait998(Mot* m);
// category read directly equal to 51, and one of the traits 981, 985, 986, 983, 984
bool EstAdjectifTraitParmi981(Mot* m);
// category read directly equal to 51, and trait 2509 or 2510
bool EstAdjectifTrait2509Ou2510(Mot* m);
// (category 208 or 51) and trait 3606
bool EstParticipeOuAdjectifTrait3606(Mot* m);
// probable adjective: category 51, not doubtful, percentage above 77
bool EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(Mot* m);
// (category 51 or 208), not doubtful, percentage above 77
bool EstParticipePasseOuAdjectifProbable(Mot* m);
// EstParticipePasseOuAdjectifProbable and not Mot::EstOrigineEntre1Et5(false)
bool EstParticipePasseOuAdjectifProbableFort(Mot* m);
// probable adjective and not Mot::EstOrigineEntre1Et5(false)
bool EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5(Mot* m);
// probable adjective whose gender mask is exactly 2
bool EstCategAdjectif51EtPourcentageSup77EtGenreEgal2SaufLectureDouteuse(Mot* m);
// probable adjective whose gender mask has bit 2
bool EstAdjectifProbableFeminin(Mot* m);
// probable adjective whose gender mask has bit 1
bool EstAdjectifProbableMasculin(Mot* m);
// probable adjective, no other reading of the same span of category 4 (Mot::AAutreLectureDeCategorie(4)) …
bool EstAdjectifProbableMasculinSansLecturePreposition(Mot* m);
// probable adjective whose number mask has bit 2
bool EstAdjectifProbablePluriel(Mot* m);
// probable adjective, not Mot::EstOrigineEntre1Et6(false) …
bool EstAdjectifProbableCasseIntacte(Mot* m);
// probable adjective, gender mask bit 1, not Mot::EstOrigineEntre1Et6(false) …
bool EstAdjectifProbableMasculinCasseIntacte(Mot* m);
// probable adjective, not fixed word 39 (MotFixeBienAdj, «bien»), trait 2529 …
bool EstAdjectifProbableTrait2529Plein(Mot* m);
// probable adjective and not ((category 208 or 51) and trait 3606)
bool EstAdjectifProbableSaufTrait3606(Mot* m);
// probable adjective without trait 1226 and without trait 1004
bool EstAdjectifProbableSansTrait1226Ni1004(Mot* m);
// probable adjective without traits 1003, 1002 and 3836
bool EstAdjectifProbableSansTraits1002(Mot* m);
// `autre`, a related reading of `mot`, passes EstAdjectifProbableSansTraits1002
// and its written form equals or begins mot's.
bool EstAdjectifApparente(Mot* autre, Mot* mot);
// probable adjective, (trait 1003 or EstTrait1000OuTrait1005EtCategAdjectif51) …
bool EstAdjectifProbableTrait1003(Mot* m);
// EstAdjectifProbableTrait1003 or EstCategNumeralOrdinal74Ou73Ou75
bool EstAdjectifProbableTrait1003OuOrdinal(Mot* m);
// (probable adjective or probable past participle of category 208) and gender mask exactly 2
bool EstAdjectifOuParticipeProbableFeminin(Mot* m);
// EstNomProbable, or probable adjective
bool EstNomProbableEtAutres(Mot* m);
// category read directly equal to 51 or 45, not Mot::EstLexieDrapeau3, not doubtful, percentage above 77
bool EstNomOuAdjectifProbableSansLexieDrapeau3(Mot* m);
// category 51, (trait 1005 or trait 1000), not doubtful, percentage above 77, not Mot::EstOrigineEntre1Et5(false)
bool EstAdjectifTrait1000Ou1005Probable(Mot* m);
// EstAdjectifTrait1000Ou1005Probable and gender mask bit 2
bool EstAdjectifTrait1000Ou1005ProbableFeminin(Mot* m);
// EstAdjectifTrait1000Ou1005Probable and gender mask bit 1
bool EstAdjectifTrait1000Ou1005ProbableMasculin(Mot* m);
// category 51, no trait 1004, not doubtful, no trait 1226 (no percentage test)
bool EstAdjectifSansTrait1004Ni1226(Mot* m);
// EstAdjectifSansTrait1004Ni1226, not Mot::EstOrigineEntre1Et6(false), gender mask bit 2
bool EstAdjectifSansTrait1004Ni1226Feminin(Mot* m);
// EstAdjectifSansTrait1004Ni1226, not Mot::EstOrigineEntre1Et6(false), gender mask bit 1
bool EstAdjectifSansTrait1004Ni1226Masculin(Mot* m);
// 33 (MotFixeAvantAdj, «avant»)
bool EstMotAvantAdj(Mot* m);
// 39 (MotFixeBienAdj, «bien»)
bool EstMotBienAdj(Mot* m);
// 41 (MotFixeBleu, «bleu»)
bool EstMotBleu(Mot* m);
// 43 (MotFixeBonPremier, «bon premier»)
bool EstMotBonPremier(Mot* m);
// 49 (MotFixeCher, «cher»)
bool EstMotCher(Mot* m);
// 50 (MotFixeCheri, «chéri»)
bool EstMotCheri(Mot* m);
// 60 (MotFixeCourt, «court»)
bool EstMotCourt(Mot* m);
// 66 (MotFixeDernierAdj, «dernier»)
bool EstMotDernierAdj(Mot* m);
// 66, 34 (MotFixeAvantDernier, «avant-dernier»)
bool EstMotDernierOuAvantDernier(Mot* m);
// 66, 196 (MotFixeProchain, «prochain»)
bool EstMotDernierOuProchain(Mot* m);
// 66, 196, or (1751 (MotFixePasser, «passer») with category 208), or 1464 (MotFixePassePreposition, «passé»)
bool EstMotDernierAdjOuMotProchainEtAutres2(Mot* m);
// 66, 247 (MotFixeUnique, «unique»), 192 (MotFixePrincipal, «principal»)
bool EstMotDernierUniqueOuPrincipal(Mot* m);
// 66, 196, 34, 146 (MotFixeMemeAdj, «même»), 162 (MotFixeNombreux, «nombreux»), 126 (MotFixeInnombrable …
bool EstMotDernierProchainMemeNombreux(Mot* m);
// 67 (MotFixeDiagnostique, «diagnostique») and not Mot::EstOrigineEntre1Et5(false)
bool EstMotDiagnostiqueSaufOrigine1A5(Mot* m);
// 100 (MotFixeFumeur, «fumeur»)
bool EstMotFumeur(Mot* m);
// 108 (MotFixeGrand, «grand»)
bool EstMotGrand(Mot* m);
// 146 («même»)
bool EstMotMemeAdj(Mot* m);
// 161 (MotFixeNoir, «noir») with number mask exactly 2
bool EstMotNoirPluriel(Mot* m);
// 164 (MotFixeNouveau, «nouveau»)
bool EstMotNouveau(Mot* m);
// 173 (MotFixePasseAdj, «passé»)
bool EstMotPasseAdj(Mot* m);
// 181 (MotFixePireAdj, «pire»)
bool EstMotPireAdj(Mot* m);
// (181 or 380 (MotFixeMieuxAdvCompar, «mieux»)), not Mot::EstOrigineEntre1Et5(false) …
bool EstMotPireOuMieuxSansMajusculeSignificative(Mot* m);
// 187 (MotFixePossible, «possible»)
bool EstMotPossible(Mot* m);
// 195 (MotFixeProAdj, «pro»)
bool EstMotProAdj(Mot* m);
// 203 (MotFixePublic, «public»), 194 (MotFixePrive, «privé»)
bool EstMotPublicOuPrive(Mot* m);
// 223 (MotFixeSeulAdj, «seul»)
bool EstMotSeulAdj(Mot* m);
// 223, 146
bool EstMotSeulOuMemeAdj(Mot* m);
// 234 (MotFixeSuivant, «suivant»)
bool EstMotSuivant(Mot* m);
// 237 (MotFixeSurAdj237, «sur»), 236 (MotFixeSurAdj236, «sûr»)
bool EstMotSurAdj(Mot* m);
// 241 (MotFixeTelAdj, «tel»)
bool EstMotTelAdj(Mot* m);
// 242 (MotFixeTelQuel, «tel quel»)
bool EstMotTelQuel(Mot* m);
// decided step by step in the body
bool EstAdjectifDeFormeApparentee(Mot* m, Mot* m2);
// decided step by step in the body
bool EstNombreNonUnitaireOuFeminin(Mot* m);
// category 45, gender mask bit 2, and the word's relation table lists code 255 for fixed word 137 (MotFixeLong …
bool EstNomFemininLieALong(Mot* m);
// category 45, gender mask bit 2, and (relation code 256 for «long» …
bool EstNomFemininLieALongOuCombinaison(Mot* m);
// decided step by step in the body
bool EstNomOuAdjectifProbableHorsSeulMeme(Mot* m);
