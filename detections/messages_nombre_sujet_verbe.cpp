// The alerts on the number of a verb whose subject makes it doubtful: an
// adverb of quantity, a cardinal standing for a set, coordinated subjects,
// «moins de deux», interrogative «qui», «tout» taking up «vous», an amount
// of money or a measure. premierNoeud is the verb, noeudLie the subject or
// its quantifier.
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

namespace {

// The verb's head word with the verb's person and number `nombre`, in its own
// mood and tense; empty for a reading that is not a verb.
kdt::ChaineN FormeEnNombre(SArbre* verbe, std::uint8_t nombre) {
  if (!verbe || !verbe->mot || !verbe->mot->DonneModes()) return kdt::ChaineN();
  const Mot* m = verbe->mot;
  return m->DonneFormeFlechie(m->DonneModes(), m->DonneTemps(), verbe->DonnePersonne(), m->DonneGenre(), nombre, 0);
}

// The verb in number `nombre` as suggestion.
TypeSuggestion VerbeEnNombre(const CorrectionCandidateFR& o, std::uint8_t nombre) {
  return TypeSuggestion{FormeEnNombre(o.premierNoeud, nombre)};
}

const Alerte kAdvDeQuantitayCtPassif{
    "Avec le sujet ⟨noeudLie:8⟩, le verbe est généralement pluriel. Mais le singulier est fréquent dans une passive: "
    "\vI⟨noeudLie:1⟩ a été dit…\vi Est-il justifié ici?",
    EB_HabituellementPlur,
    15,
    1,
    213,
    ePrismeFR::AlertesGrammaireVerbe};
const Alerte kAdvDeQuantitay{
    "Avec le sujet ⟨noeudLie:8⟩, le verbe est généralement pluriel. Assurez-vous que le singulier est justifié ici.",
    EB_HabituellementPlur,
    15,
    2,
    213,
    ePrismeFR::ErreursGrammaireVerbe};
const Alerte kCardinalStandard{
    "Si ⟨noeudLie:801⟩ représente un ensemble pluriel, ⟨premierNoeud:7⟩ s’accorde au pluriel. Vérifiez que l’accord "
    "convient au sens désiré.",
    EB_NombreToutCourt,
    15,
    0,
    209,
    ePrismeFR::AlertesGrammaireVerbe};
const Alerte kCoord{
    "Si l’action de ⟨premierNoeud:2⟩ peut être effectuée par un seul des sujets sujets coordonnés, le singulier est "
    "correct. Sinon, le verbe devrait être au pluriel.",
    EB_HabituellementPlur,
    15,
    1,
    219,
    ePrismeFR::AlertesGrammaireVerbe};
const Alerte kMoinsDeDeuxPluriel{
    "Vérifiez le nombre du complément sous-entendu de ⟨noeudLie:a⟩. S’il est pluriel (ex.: \vI⟨noeudLie:a⟩ des "
    "gens\vi), le verbe doit être au pluriel.",
    EB_NombreToutCourt,
    15,
    0,
    229,
    ePrismeFR::AlertesGrammaireVerbe};
const Alerte kMoinsDeDeuxSingulier{
    "Vérifiez le nombre du complément sous-entendu de ⟨noeudLie:a⟩. S’il est singulier (ex.: \vI⟨noeudLie:a⟩ du "
    "personnel\vi), le verbe doit être au singulier.",
    EB_NombreToutCourt,
    15,
    0,
    229,
    ePrismeFR::AlertesGrammaireVerbe};
const Alerte kQuiInterro{
    "Si \vGqui\vg est ici un pronom interrogatif, il devrait être singulier. Assurez-vous que le pluriel est justifié.",
    EB_HabituellementSing,
    5,
    1,
    227,
    ePrismeFR::AlertesGrammaireVerbe};
const Alerte kToutReprendVous{
    "⟨premierNoeud:1⟩ est correct au singulier si \vGvous\vg est un \vGvous\vg de politesse; sinon, "
    "⟨premierNoeud:1⟩ devrait être au pluriel.",
    EB_HabituellementPlur,
    15,
    1,
    190,
    ePrismeFR::AlertesGrammairePronom};
const Alerte kMontantSomme{
    "⟨premierNoeud:1⟩ est au singulier si ⟨noeudLie:5⟩ signifie «une somme de ⟨noeudLie:5⟩». Sinon, le verbe "
    "s’accorde plutôt au pluriel.",
    EB_HabituellementPlur,
    15,
    1,
    209,
    ePrismeFR::AlertesGrammaireVerbe};
const Alerte kMontantMesure{
    "⟨premierNoeud:1⟩ est au singulier si ⟨noeudLie:5⟩ signifie «une distance ou une quantité de ⟨noeudLie:5⟩». "
    "Sinon, le verbe s’accorde plutôt au pluriel.",
    EB_HabituellementPlur,
    15,
    1,
    209,
    ePrismeFR::AlertesGrammaireVerbe};

}  // namespace

ResultatMessage* MessageAlerteSujetAdvDeQuantitayCtPassif_HabituellementPlur(ResultatMessage* out,
                                                                             CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kAdvDeQuantitayCtPassif);
}
ResultatMessage* MessageAlerteSujetAdvDeQuantitay_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kAdvDeQuantitay);
}
ResultatMessage* MessageAlerteSujetCardinalStandard_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kCardinalStandard, VerbeEnNombre(o, 2));
}
ResultatMessage* MessageAlerteSujetCoord_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kCoord);
}
ResultatMessage* MessageAlerteSujetMoinsDeDeux_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kMoinsDeDeuxPluriel, VerbeEnNombre(o, 2));
}
ResultatMessage* MessageAlerteSujetMoinsDeDeux_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kMoinsDeDeuxSingulier, VerbeEnNombre(o, 1));
}
// The subject is cited as a whole when it is «plus d’un».
ResultatMessage* MessageAlerteSujetPlusDUnX_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* sujet = o.noeudReferent;
  typContexte c;
  if (!sujet || !AjouteGabarit(c, o,
                               "L’accord du verbe au pluriel est correct si le verbe implique une action réciproque. "
                               "Sinon, ⟨premierNoeud:1⟩ devrait s’accorder au singulier, même si "))
    return MessageVide(out);
  c.AjouteRefMot(sujet->DonneNoeudPorteur()).AjouteCode(sujet->EstPlusDUn() ? 0x8 : 0x5);
  c.AjouteTexte(" implique logiquement le pluriel.");
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementSing, 15, 1, 228, ePrismeFR::AlertesGrammaireVerbe});
}
ResultatMessage* MessageAlerteSujetQuiInterro_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kQuiInterro);
}
ResultatMessage* MessageAlerteToutReprendVous_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kToutReprendVous);
}
// The gloss names a sum of money when the subject is an amount (inflection
// information 1717), a distance or a quantity otherwise.
ResultatMessage* MessageAlerteVerbeAvecMontantDArgentOuNomDeMesure(ResultatMessage* out, CorrectionCandidateFR& o) {
  const bool somme = o.noeudReferent && o.noeudReferent->mot && o.noeudReferent->mot->AInfoFlexionSauf(1717);
  return RemplisAlerte(out, o, somme ? kMontantSomme : kMontantMesure);
}

}  // namespace messages
