// Actions of the word-sequence rules: each gives a proposed reading (the
// prebuilt reading of a fixed word, a verb in its infinitive) the inflection
// the rule means, in place, and answers true (the applier ignores it).
//
// The order of the calls inside an action matters: setting the gender or the
// number of a reading of both genders (or numbers) may change its form.
// Plain functions on the caller's reading; any thread.
#pragma once

class Mot;

bool MetsDrapeauEtendu4(Mot* lecture);
bool MetsDrapeauEtendu48(Mot* lecture);
bool MetsDrapeauEtendu57(Mot* lecture);
bool MetsDrapeauEtendu93(Mot* lecture);
bool MetsDrapeauMorpho2SansDrapeaux30(Mot* lecture);
bool MetsFemSgDrapeauMorpho2(Mot* lecture);
bool MetsMascDrapeauxMorpho2EtAccord2(Mot* lecture);
// Feminine unless the reading is a noun (45).
bool MetsFemSaufNom(Mot* lecture);
bool MetsFemSg(Mot* lecture);
bool MetsFemSgSansDrapeauMorpho2(Mot* lecture);
bool MetsSubjImperPres2Sg(Mot* lecture);
bool MetsPluriel(Mot* lecture);
bool MetsImperPres2Sg(Mot* lecture);
bool MetsIndImparf3Sg(Mot* lecture);
bool MetsImperPres2Pl(Mot* lecture);
bool MetsIndSubjPres3Pl(Mot* lecture);
bool MetsIndPasseSimple1Sg(Mot* lecture);
bool MetsIndPres123Sg(Mot* lecture);
bool MetsIndPres12Sg(Mot* lecture);
bool MetsIndPres1Sg(Mot* lecture);
bool MetsIndPres2Pl(Mot* lecture);
bool MetsIndPres12Pl(Mot* lecture);
bool MetsIndPres3Pl(Mot* lecture);
bool MetsIndPres3PlAuxiliaire(Mot* lecture);
bool MetsIndPres3Sg(Mot* lecture);
bool MetsIndPres3SgAuxiliaire(Mot* lecture);
bool MetsIndPres2SgAuxiliaire(Mot* lecture);
bool MetsIndPres1SgAuxiliaire(Mot* lecture);
bool MetsIndPres3SgPrecision25(Mot* lecture);
bool MetsIndPres3SgPrecision11(Mot* lecture);
bool MetsIndPres3SgPrecision11Drapeau48(Mot* lecture);
bool MetsInfinitif(Mot* lecture);
bool MetsInfinitifDrapeau81(Mot* lecture);
// Present indicative whose person follows the reflexive pronoun on the left:
// «me» first singular, «te» second singular, «se» third person, plural when
// an «il» further left is plural; no pronoun (or another one): only the mode
// and the tense.
bool MetsIndPresSelonPronomReflechi(Mot* lecture);
bool MetsMascPl(Mot* lecture);
bool MetsMascSg(Mot* lecture);
// Masculine singular without the elision flag; the blanks after become one
// when none were recorded.
bool MetsMascSgSansDrapeauMorpho2(Mot* lecture);
bool EffaceDrapeauMorpho2(Mot* lecture);
// The category changes before the morphology (208), after it (205).
bool MetsParticipePasse208MascSg(Mot* lecture);
bool MetsParticipePasse205FemSg(Mot* lecture);
bool MetsParticipePasse205MascSg(Mot* lecture);
// The same, in the gender and number of a plural noun right before.
bool MetsParticipePasse205SelonNomAvant(Mot* lecture);
bool MetsParticipePasse208SelonNomAvant(Mot* lecture);
bool MetsParticipePresent(Mot* lecture);
bool MetsPlurielMascFem(Mot* lecture);
bool MetsSubjImparf3Sg(Mot* lecture);
bool MetsSubjPres13Sg(Mot* lecture);
bool MetsSubjPres2Sg(Mot* lecture);
bool MetsSubjPres2SgDrapeau64(Mot* lecture);
bool MetsSubjPres3SgDrapeaux64Et39(Mot* lecture);
bool MetsSubjImperPres12Pl(Mot* lecture);
bool MetsSubjImperPres2Pl(Mot* lecture);
bool ActiveDrapeauMorpho4(Mot* lecture);
// «quel» of «quel que» + «être» in the gender and number of the subject after
// the verb («quelles que soient vos raisons»); unchanged when none is found.
bool AccordeAvecSujetApresVerbe(Mot* lecture);
