// The messages of the mood (or the conditional) a governing word requires of
// a verb: «il faut que tu viennes», «bien qu’il soit», «je crois qu’il vient».
// The verb whose mood is wrong is premierNoeud, the governing word (for most
// types) the related node.
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verbule/guides.h"

namespace messages {

namespace {

using namespace guides;

// The nature of most messages on moods. The two messages that use 58 pass it literally to Remplis,
// so changing this value does not affect them.
constexpr std::uint16_t kNatureMode = 59;

// The governed verb is in the simple imperfect subjunctive.
bool EstSubjonctifImparfaitSimple(SArbre* verbe) {
  // The verbal traits are a bit mask, hence the & 2 and not an equality. A null verb answers
  // false, which lets callers pass premierNoeud untested.
  if (!verbe || !(verbe->DonneTraitsVerbaux() & 2)) return false;
  // A node without a word cannot be excluded by its category, so it still counts if the
  // compound-tense value is 2.
  return verbe->DonneTempsCompose() == 2 && !(verbe->mot && verbe->mot->EstCategorie(206));
}

// The remark on the simple imperfect subjunctive, when the verb is in it.
void AjouteReformulation(typContexte& c, SArbre* verbe) {
  // Callers add the remark unconditionally and last; for a verb in another form, this leaves their
  // text as it was.
  if (!EstSubjonctifImparfaitSimple(verbe)) return;
  // Starts with a space because it follows a sentence already closed by its full stop.
  c.AjouteTexte(
      " La reformulation avec un auxiliaire est aussi possible et moins soutenue que peut l’être le subjonctif "
      "imparfait (ex.: \vGaimât\vg → \vGait aimé\vg, \vGsoit aimé\vg).");
}

// Fixes level 2, no setting and no suggestion for the messages that state a mood rule. The alert
// on the future does not go through it, as it needs a level of 0 and a suggestion.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, ePrismeFR prisme = ePrismeFR::ErreursGrammaireVerbe) {
  return RemplisResultatMessage(out, nature, 2, typeErreur, c, article, IdPrisme{prisme}, IdReglage(), kSansSuggestion);
}

// "⟨avant⟩\vG⟨infinitive of the verb⟩\vg⟨apres⟩" then the remark on the imperfect subjunctive.
ResultatMessage* PhraseSurLeVerbe(ResultatMessage* out, CorrectionCandidateFR& o, const char* avant, const char* apres,
                                  bool reformulation = false) {
  typContexte c;
  c.AjouteTexte(avant).AjouteTexte("\vG");
  // The message is still built without a first node; the place of the infinitive between the
  // emphasis marks is then left empty.
  if (o.premierNoeud) c.AjouteChaine(o.premierNoeud->DonneTexteMot());
  c.AjouteTexte("\vg").AjouteTexte(apres);
  if (reformulation) AjouteReformulation(c, o.premierNoeud);
  return Remplis(out, c, kNatureMode, EB_ModeFautif, G_ModeSelonRegime);
}

}  // namespace

ResultatMessage* RemplisMessageModeApresVerbe(ResultatMessage* out, CorrectionCandidateFR& o, const char* circonstance,
                                              const char* mode, std::uint16_t typeErreur) {
  SArbre* lie = o.noeudReferent;
  // The sentence is built around the governing verb, so its absence gives the empty result, while
  // an absent governed verb only leaves its place blank.
  if (!lie) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("En complément au verbe \vG").AjouteChaine(lie->DonneTexteMot()).AjouteTexte("\vg");
  // The circumstance is either empty or begins with its own space, because it is joined directly
  // to the governing verb and followed by a comma: « en contexte négatif» gives «…, le verbe …»
  // after it.
  c.AjouteTexte(circonstance).AjouteTexte(", le verbe \vG");
  if (o.premierNoeud) c.AjouteChaine(o.premierNoeud->DonneTexteMot());
  c.AjouteTexte("\vg se conjugue ").AjouteTexte(mode).AjouteTexte(".");
  AjouteReformulation(c, o.premierNoeud);
  return Remplis(out, c, kNatureMode, typeErreur, G_ModeSelonRegime);
}

// Each use defines one public function whose name is Message followed by the first argument. A
// search for the full name therefore finds no definition here; look for the part after Message.
#define VERBULE_MESSAGE_MODE(nom, circonstance, mode, typeErreur)                 \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisMessageModeApresVerbe(out, o, circonstance, mode, typeErreur);  \
  }

// The conditional variants report a wrong tense and the others a wrong mood. The mood named first
// in the text is the one expected, so «au conditionnel (ou au subjonctif)» and its reverse are
// distinct messages.
VERBULE_MESSAGE_MODE(Conjug_Conditionnel_AvecAttr, " dans ce contexte", "au conditionnel (ou au subjonctif)",
                     EB_TempsFautif)
VERBULE_MESSAGE_MODE(Conjug_Conditionnel_CtxNeg, " en contexte négatif", "au conditionnel (ou au subjonctif)",
                     EB_TempsFautif)
VERBULE_MESSAGE_MODE(Conjug_Conditionnel_Regime, "", "au conditionnel (ou au subjonctif)", EB_TempsFautif)
VERBULE_MESSAGE_MODE(Conjug_Indicatif_AvecAttr, " dans ce contexte", "à l’indicatif", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_Indicatif_Regime, "", "à l’indicatif", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_SubjonctifOuConditionnel_AvecAttr, " dans ce contexte",
                     "au subjonctif (ou au conditionnel)", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_SubjonctifOuConditionnel_CtxNeg, " en contexte négatif",
                     "au subjonctif (ou au conditionnel)", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_SubjonctifOuConditionnel_Regime, "", "au subjonctif (ou au conditionnel)", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_Subjonctif_AvecAttr, " dans ce contexte", "au subjonctif", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_Subjonctif_CtxImper, " à l’impératif", "au subjonctif", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_Subjonctif_CtxInterro, " en contexte interrogatif", "au subjonctif", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_Subjonctif_CtxNeg, " en contexte négatif", "au subjonctif", EB_ModeFautif)
VERBULE_MESSAGE_MODE(Conjug_Subjonctif_Regime, "", "au subjonctif", EB_ModeFautif)

#undef VERBULE_MESSAGE_MODE

// A future the context would rather have in the present conditional; the
// suggestion conjugates the first node's word so.
ResultatMessage* MessageAlerteFuturPeutEtreConditionnel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The wording needs no node, so this alert is produced even when no conjugated form can be
  // suggested.
  typContexte c;
  c.AjouteTexte("Le contexte semble favoriser le conditionnel plutôt que le futur.");
  TypeSuggestion suggestion;
  // A form is requested only if the word exists and has at least one mood; otherwise the
  // suggestion keeps its default value. Person, gender and number are those of the typed verb, so
  // only the conjugation changes: «viendra» would lead to «viendrait».
  if (const Mot* m = o.premierNoeud ? o.premierNoeud->mot : nullptr; m && m->DonneModes())
    suggestion.texte = m->DonneFormeFlechie(4, 1, m->DonnePersonnes(), m->DonneGenre(), m->DonneNombre(), 0);
  return RemplisResultatMessage(out, 15, 0, EB_FuturCond, c, G_FuturEtCond,
                                IdPrisme{ePrismeFR::AlertesGrammaireVerbe}, IdReglage(), std::move(suggestion));
}

ResultatMessage* MessageConjug_Subjonctif(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Here the related node may be a conjunction as well as a verb, which is why the sentence refers
  // to the word without calling it a verb.
  SArbre* lie = o.noeudReferent;
  if (!lie) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(lie).AjouteCode(0x807);
  c.AjouteTexte(" demande le subjonctif.");
  AjouteReformulation(c, o.premierNoeud);
  const std::uint16_t k = lie->DonneCategorie();
  // These categories send the reader to the article on moods after conjunctions, and any other to
  // the one on moods after verbs. The sentence is the same in both cases, so a category missing
  // from the list shows only in the guide link.
  const bool conjonction =
      k == 247 || k == 35 || k == 36 || k == 153 || k == 154 || k == 164 || k == 171 || k == 172 || k == 174;
  return Remplis(out, c, 58, EB_ModeFautif, conjonction ? G_ModeSelonConj : G_ModeSelonRegime);
}

ResultatMessage* MessageConjug_SubjonctifPresent_PasImparfait(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* v = o.premierNoeud ? o.premierNoeud->DonneNoeudPorteur() : nullptr;
  typContexte c;
  c.AjouteTexte("La forme correcte du verbe ");
  // One node is referred to three times with different codes: 2 for the verb being named, 1 for
  // the correct form and 3 for the form to reject. Exchanging 1 and 3 would reverse the advice.
  c.AjouteRefMot(v).AjouteCode(2);
  c.AjouteTexte(" au subjonctif présent est ");
  c.AjouteRefMot(v).AjouteCode(1);
  c.AjouteTexte(", et non ");
  c.AjouteRefMot(v).AjouteCode(3);
  c.AjouteTexte(" (qui est plutôt la forme de l’imparfait de l’indicatif).");
  return Remplis(out, c, kNatureMode, EB_ConjugFautive, ArborescenceGuide::LienDicoConj());
}

ResultatMessage* MessageConjug_Indicatif_CtxConvenir(ResultatMessage* out, CorrectionCandidateFR& o) {
  // This message and the next state the same two uses of «convenir» in opposite order, each
  // beginning with the mood it asks for. A change to one explanation should be carried over to the
  // other.
  return PhraseSurLeVerbe(out, o, "En complément au verbe \vGconvenir\vg, le verbe ",
                          " se conjugue à l’indicatif si le sujet de \vGconvenir\vg fait l’action («quelqu’un "
                          "convient d’un fait»), mais il se conjugue au subjonctif si \vGconvenir\vg est en "
                          "contexte impersonnel («il convient que…», signifiant «il est approprié que…»).");
}

ResultatMessage* MessageConjug_Subjonctif_CtxConvenir(ResultatMessage* out, CorrectionCandidateFR& o) {
  return PhraseSurLeVerbe(out, o, "Quand il sert de complément au verbe \vGconvenir\vg, le verbe ",
                          " se conjugue au subjonctif si \vGconvenir\vg est employé en contexte impersonnel («il "
                          "convient que…», signifiant «il est approprié que…»), mais il se conjugue à l’indicatif "
                          "si le sujet de \vGconvenir\vg fait l’action («quelqu’un convient d’un fait»).");
}

ResultatMessage* MessageConjug_Subjonctif_CtxNeg_Savoir(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The final true adds the remark on the imperfect subjunctive, which the two messages on
  // «convenir» leave out.
  return PhraseSurLeVerbe(out, o, "Le verbe ",
                          " se conjugue au subjonctif quand il sert de complément au verbe \vGsavoir\vg, et que ce "
                          "dernier est lui-même au subjonctif et en contexte négatif.",
                          true);
}

ResultatMessage* MessageConjug_Subjonctif_PasImperatif_Savoir(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("L’impératif n’est pas le mode requis ici.");
  // Overrides the default prism: the error is classed as one of conjugation and linked to the
  // conjugation dictionary, unlike the messages above on the mood a verb governs.
  return Remplis(out, c, 58, EB_ModeFautif, ArborescenceGuide::LienDicoConj(),
                 ePrismeFR::ErreursOrthographeConjugaison);
}

// The occurrence is unused because the sentence is fixed, so no node has to be present and the
// result is never the empty one.
ResultatMessage* MessageConjug_Subjonctif_TenirACeQue(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("En complément de \vGtenir\vg, le verbe introduit par \vGà ce que\vg est normalement au subjonctif.");
  return Remplis(out, c, kNatureMode, EB_ModeFautif, G_ModeSelonRegime);
}

}  // namespace messages
