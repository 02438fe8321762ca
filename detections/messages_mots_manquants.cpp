// Missing-word and word-order messages: the word the missing-word detection
// proposes, the «ne» of a negation (reported or tolerated), a negative
// context, the «la» of «à la suite», and pronouns or determiners out of place.
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using namespace guides;

// Setting attached to the messages about an absent «ne». RemplisMessageNeManquantMalgreTolerance
// also reads the same position directly, so both uses must name the same constant.
IdReglage ReglageNeManquant() { return IdReglageFR(reglages_fr::pos::kGeneralNeManquant); }

// Builds a message whose text is fixed and which offers no suggestion. The prism comes before the
// setting here, the reverse of RemplisSansSuggestion, so that the two optional parameters stay
// last. Omitting them means a default IdReglage and level 2; the alerts below pass level 0
// explicitly, which obliges them to give the setting as well.
ResultatMessage* Texte(ResultatMessage* out, const char* texte, std::uint16_t nature, std::uint16_t typeErreur,
                       std::int32_t article, ePrismeFR prisme, IdReglage reglage = IdReglage(),
                       std::uint32_t niveau = 2) {
  typContexte c;
  c.AjouteTexte(texte);
  return messages::RemplisSansSuggestion(out, c, nature, typeErreur, article, reglage, prisme, niveau);
}

// The familiar and ordinary variants differ only in nature, 40 against 31; text, type, guide,
// prism and setting are common.
ResultatMessage* RemplisMessageNeFamilier(ResultatMessage* out, bool familier) {
  return Texte(out, "Sans \vGne\vg (à gauche), cette construction est plutôt familière.", familier ? 40 : 31,
               EB_NeRequis, G_NeManquantOuDeTrop, ePrismeFR::ErreursSyntaxeNegative, ReglageNeManquant());
}

// Message for users whose setting tolerates the absent «ne». With alerte true it gets nature 15,
// the alert prism and level 0; with false, nature 40, the error prism and level 2. These three
// values move together, so a new variant must set them all.
ResultatMessage* RemplisMessageNeManquantMalgreTolerance(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  const ReglagesFR* r = o.DonneReglagesFR();
  // When the setting is on, tolerance is not in force and this text would be untrue, so the result
  // is empty. When no settings object is available the test fails and the message is still
  // produced.
  if (r && r->Booleen(reglages_fr::pos::kGeneralNeManquant)) return MessageVide(out);
  return Texte(out,
               "Vos réglages demandent de tolérer le «ne» manquant, mais il pourrait ici s'agir d’un oubli dû à la "
               "liaison en «n» à l’oral. Vérifiez que l’omission du «ne» est bien voulue.",
               alerte ? 15 : 40, EB_NeRequis, G_NeManquantOuDeTrop,
               alerte ? ePrismeFR::AlertesSyntaxeNegative : ePrismeFR::ErreursSyntaxeNegative, ReglageNeManquant(),
               alerte ? 0 : 2);
}

}  // namespace

namespace messages {

// MotsManquants_General_Apres, MotsManquants_General_Devant.
ResultatMessage* MessageMotsManquants_General_Apres(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The proposed word is looked for in a fixed order: the correction text, then a first word of
  // category 176, then any other first word. A non-empty correction text therefore wins even when
  // premierMot is set.
  typContexte c;
  c.AjouteTexte("Il semble manquer ");
  std::uint16_t typeErreur = EB_MotManquantNeuronal;
  if (!o.texteCorrection.EstVide()) {
    // ConsolideBlancs is called on a local object rather than on the candidate's own member.
    kdt::ChaineN propose = o.texteCorrection;
    c.AjouteTexte("un mot, possiblement \vG").AjouteChaine(propose.ConsolideBlancs()).AjouteTexte("\vg.");
  } else if (o.premierMot && o.premierMot->EstCategorie(176)) {
    // This case has to precede the general one: a word of category 176 also satisfies the plain
    // test on premierMot and would otherwise be cited as a word.
    c.AjouteTexte("un guillemet.");
  } else if (o.premierMot) {
    c.AjouteTexte("un mot, possiblement ");
    c.AjouteRefMot(o.premierMot).AjouteCode(0x2001);
    c.AjouteTexte(".");
  } else {
    // The opening words are already in c at this point, but c is local and is simply dropped, so
    // no half-finished sentence reaches the result.
    return MessageVide(out);
  }
  return RemplisSansSuggestion(out, c, 31, typeErreur, 0, IdReglage(), ePrismeFR::ErreursSyntaxeMotManquant);
}

ResultatMessage* MessageMotsManquants_La_ALaSuite(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The text names «à» and «suite» literally instead of citing nodes, so both ends are checked
  // first: category 5 for the first node, the fixed word MotFixeSuiteN for the last. If either
  // node is null or does not match, the result is empty.
  const bool a = o.premierNoeud && o.premierNoeud->DonneCategorie() == 5;
  const bool suite = o.dernierNoeud && o.dernierNoeud->mot && o.dernierNoeud->mot->EstMotFixe(MotFixeSuiteN);
  if (!a || !suite) return MessageVide(out);
  return Texte(out, "Il semble manquer le mot \vGla\vg entre \vGà\vg et \vGsuite\vg.", 31, EB_AVerifier, 0,
               ePrismeFR::ErreursSyntaxeDeterminant);
}

// The candidate is left unnamed because nothing in the text or the constants depends on it; the
// parameter keeps the signature common to the message functions.
ResultatMessage* MessageMotsManquants_Ne(ResultatMessage* out, CorrectionCandidateFR&) {
  return RemplisMessageNeFamilier(out, false);
}

ResultatMessage* MessageMotsManquants_Ne_Fam(ResultatMessage* out, CorrectionCandidateFR&) {
  return RemplisMessageNeFamilier(out, true);
}

// Has its own sentence and nature 80 instead of going through RemplisMessageNeFamilier, but keeps
// the same type, guide, prism and setting.
ResultatMessage* MessageMotsManquants_Ne_AvantFalloirSansSujet(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "Le \vGne\vg est requis pour que cette construction ne soit plus familière.", 80, EB_NeRequis,
               G_NeManquantOuDeTrop, ePrismeFR::ErreursSyntaxeNegative, ReglageNeManquant());
}

// The familiar variant passes false and so yields the error form, while the next function passes
// true and yields the alert form.
ResultatMessage* MessageMotsManquants_Ne_Fam_MalgreReglageTolerance(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageNeManquantMalgreTolerance(out, o, false);
}

ResultatMessage* MessageMotsManquants_Ne_MalgreReglageTolerance(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageNeManquantMalgreTolerance(out, o, true);
}

// Here the alert is tied to the setting for familiar forms, not to ReglageNeManquant, so turning
// on the check for an absent «ne» is not what governs it.
ResultatMessage* MessageAlerteFamNeRequisSiYDevientIl(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out,
               "Si vous modifiez \vGy\vg pour \vGil(s)\vg, prenez soin d’ajouter également le \vGne\vg "
               "manquant.",
               15, EB_Fam, G_NeManquantOuDeTrop, ePrismeFR::AlertesSyntaxeNegative,
               IdReglageFR(reglages_fr::pos::kNiveauxAlerterFamiliersMoyen), 0);
}

// No setting is passed, so this message carries the default IdReglage, unlike the «ne» messages
// above.
ResultatMessage* MessageMotsManquants_Negation(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out,
               "Cette expression s’utilise habituellement dans un contexte négatif (avec un \vGne\vg et un "
               "\vGpas\vg).",
               31, EB_NegManquante, G_NeManquantOuDeTrop, ePrismeFR::ErreursSyntaxeNegative);
}

ResultatMessage* MessageOrdreDesMots_ClitEn(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "Le clitique \vGen\vg doit être placé devant le verbe.", 51, EB_OrdreDesMots, 0,
               ePrismeFR::AlertesSyntaxePreposition);
}

// The weekday cited between the parentheses is the first node. The date messages of
// RemplisMessageDeterminantDansDate take it from noeudReferent, so the two must not be merged
// without adapting the node.
ResultatMessage* MessageOrdreDesMots_DetDeLaDate(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Seul le jour de la semaine (");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(") devrait être précédé d’un déterminant.");
  return RemplisSansSuggestion(out, c, 15, EB_DateDetMalPlacay, G_Dates, IdReglage(),
                               ePrismeFR::ErreursSyntaxeDeterminant);
}

ResultatMessage* MessageOrdreDesMots_LucSEstEnAllay(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "Dans ce contexte non impératif, le pronom \vGen\vg doit précéder l’auxiliaire \vGêtre\vg.", 31,
               EB_OrdreDesMots, G_OrdreDesClitiques, ePrismeFR::ErreursSyntaxePronom);
}

// A verb that may lack its pronoun unless it is an imperative (an alert).
ResultatMessage* MessageMotsManquants_PronomSiPasImperatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Only the word is tested and cited, not a tree node, so the message also works for a candidate
  // that has no first node.
  if (!o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Si ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2801);
  c.AjouteTexte(" n'est pas à l'impératif, il manque peut-être un mot.");
  // Calls the general filler directly, where the level comes second, before the type: 15 is the
  // nature and 0 the level, as in the other alerts of this namespace.
  return RemplisResultatMessage(out, 15, 0, EB_MotManquantNeuronal, c, 0,
                                IdPrisme{ePrismeFR::AlertesSyntaxeMotManquant}, IdReglage(), kSansSuggestion);
}

}  // namespace messages
