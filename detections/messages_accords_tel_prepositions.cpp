// The agreement messages of adjectives and participles used as prepositions
// («excepté», «passé», «vu»), of «tel», «tel que» and «tel ou tel», of
// «grand» in «ouvrir grand», «si nécessaire», greeting formulas and titles
// with apposed names, and three particular cases of the adjective–noun
// agreement. premierNoeud is the word that agrees, the related node the
// word it agrees with.
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

namespace {

using namespace guides;

// Builds agreement messages that end here or in MessageVide. A public function picks a sentence,
// an error type, a nature, a guide article and a prism; the sentence goes through AjouteGabarit,
// which turns node citations into references, or is put together by hand in a typContexte.
// RemplisAccord adds the step where the gender and number flags choose the error type and the
// setting. This last step always passes kSansSuggestion, so no message built here brings its own
// suggestion, and a caller that names no setting gets a default IdReglage.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, ePrismeFR prisme, IdReglage reglage = IdReglage()) {
  return RemplisResultatMessage(out, nature, 2, typeErreur, c, article, IdPrisme{prisme}, reglage, kSansSuggestion);
}

// A message from its template; the empty result when a cited node is missing.
ResultatMessage* RemplisModele(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele,
                               std::uint16_t typeErreur, std::uint16_t nature, std::int32_t article, ePrismeFR prisme,
                               IdReglage reglage = IdReglage()) {
  // The context is local, so whatever it holds when the template is refused is dropped and out
  // only ever receives a complete sentence or the empty result.
  typContexte c;
  if (!AjouteGabarit(c, o, modele)) return MessageVide(out);
  return Remplis(out, c, nature, typeErreur, article, prisme, reglage);
}

// The nature of the flag verdict: gender alone 43, number alone 63, else 47.
std::uint16_t NatureDuVerdict(bool genre, bool nombre) { return genre == nombre ? 47 : genre ? 43 : 63; }

// A shared agreement message of the related node from its template, with
// the flag verdict's error type and setting.
ResultatMessage* RemplisAccord(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele, bool genre,
                               bool nombre, std::uint16_t nature, std::int32_t article, ePrismeFR prisme) {
  // The verdict below is drawn from the candidate, so the related node is tested before it,
  // whether or not the template cites that node.
  if (!o.noeudReferent) return MessageVide(out);
  // The verdict gives both the error type and the setting. The nature is not taken from it: the
  // caller passes one that suits its sentence, either a fixed value or NatureDuVerdict.
  const VerdictAccord v = ChoisisVerdictAccord(o, genre, nombre);
  return RemplisModele(out, o, modele, v.typeErreur, nature, article, prisme, v.reglage);
}

}  // namespace

// ---- Shared builders --------------------------------------------------------------------------

ResultatMessage* MessageTelQuePPAdj(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  // The tests run in this order so that a missing node, or a node without a word, counts as not
  // «tel» instead of being dereferenced. The second wording is then chosen, and its citation of
  // premierNoeud makes the template fail.
  const bool tel = o.premierNoeud && o.premierNoeud->mot && o.premierNoeud->mot->EstMotFixe(MotFixeTelAdj);
  // The nature stays 47 even when one flag alone is set, because both sentences speak of gender
  // and number together. The flags still reach ChoisisVerdictAccord and so act on the error type.
  return RemplisAccord(out, o,
                       tel ? "Ici, ⟨premierNoeud:8⟩ réfère à ⟨noeudLie:5⟩; ⟨premierNoeud:1⟩ s’accorde donc en genre "
                             "et en nombre avec ce mot."
                           : "Dans cette tournure où \vGêtre\vg est sous-entendu, ⟨premierNoeud:1⟩ est en fait "
                             "l’attribut de ⟨noeudLie:7⟩ et s’accorde en genre et en nombre avec ce mot.",
                       genre, nombre, 47, G_TelQue, ePrismeFR::ErreursGrammaireAdjectif);
}

// The sentence is made of a cited opening, the caller's words and a fixed ending that begins with
// a space. appose must therefore be a plural noun phrase with its article and no space at either
// end: «des lettres» gives «… quand on y appose des lettres qui désignent plus d’une personne.»
ResultatMessage* MessageTitreCivilitePluriel(ResultatMessage* out, CorrectionCandidateFR& o, const char* appose) {
  typContexte c;
  // The opening holds the sentence's one node citation, so it is the only piece whose failure has
  // to be checked.
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩ est pluriel quand on y appose ")) return MessageVide(out);
  c.AjouteTexte(appose).AjouteTexte(" qui désignent plus d’une personne.");
  return Remplis(out, c, 63, EB_AccEnNbreFautif, G_TitreDeCivilitay, ePrismeFR::ErreursOrthographeFlexion);
}

// The nature follows the flags here, unlike in MessageTelQuePPAdj: gender alone gives 43, number
// alone 63, and both together 47. The related node must exist, which RemplisAccord checks.
ResultatMessage* MessageAccordApresMotModifie(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  return RemplisAccord(
      out, o, "⟨premierNoeud:2⟩ s’accorde quand il est placé après le mot qu’il modifie (⟨noeudLie:5⟩).", genre, nombre,
      NatureDuVerdict(genre, nombre), G_AccordPrepPP, ePrismeFR::ErreursGrammaireParticipe);
}

// The guide names the coordination of the nouns «seul» modifies, if any.
ResultatMessage* MessageSeulAvecSensAdverbial(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  // The related node is read here before RemplisAccord has tested it, hence the null test in the
  // choice below. With no node the general article is picked, and RemplisAccord then returns the
  // empty result anyway.
  SArbre* r = o.noeudReferent;
  // Being a coordination is tested before its kind. Kind 4 leads to the article on nouns joined by
  // «et», kind 8 to the one for «ou»; a plain noun or another kind of coordination falls back to
  // the adjective–noun article.
  const std::int32_t article = !r || !r->EstCoordination()  ? G_AccordAdjNom
                               : r->EstCoordinationGenre4() ? G_AdjAvecNomsUnisParEt
                               : r->EstCoordinationGenre8() ? G_AdjAvecNomsUnisParOu
                                                            : G_AccordAdjNom;
  return RemplisAccord(out, o,
                       "Bien qu’il ait ici le sens de l’adverbe «seulement», ⟨premierNoeud:7⟩ reste un adjectif et "
                       "s’accorde avec ⟨noeudLie:7⟩, qu’il modifie.",
                       genre, nombre, 47, article, ePrismeFR::ErreursGrammaireAdjectif);
}

// The sentence names neither gender nor number, so the nature can follow the flags: a call with
// gender alone is filed under 43, with number alone under 63.
ResultatMessage* MessageAttributAvecEtreSousEntendu(ResultatMessage* out, CorrectionCandidateFR& o, bool genre,
                                                    bool nombre) {
  return RemplisAccord(out, o,
                       "⟨premierNoeud:1⟩ s’accorde avec ⟨noeudLie:7⟩, dont il est l’attribut par un verbe \vGêtre\vg "
                       "sous-entendu.",
                       genre, nombre, NatureDuVerdict(genre, nombre), G_TelUnN, ePrismeFR::ErreursGrammaireAdjectif);
}

// The singular pair of the locution, in the gender of the coordination's
// first simple member, with «ou» for a coordination of kind 8.
ResultatMessage* RemplisMessageTelOuTelSingulier(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  SArbre* coordination = o.noeudReferent;
  // The cast to Coordonnant on the next line relies on this test; a related node that is not a
  // coordination gives no message.
  if (!coordination || !coordination->EstCoordination()) return MessageVide(out);
  SArbre* membre = static_cast<Coordonnant*>(coordination)->DonnePremierMembreSimple();
  // Gender 2 is the feminine. A coordination without a simple first member, or a member of another
  // gender, gets the masculine pair.
  const bool feminin = membre && membre->DonneGenreLex() == 2;
  // Two choices give four pairs: kind 8 with a feminine member yields «telle ou telle», another
  // kind with the same member yields «telle et telle».
  const char* paire = coordination->EstCoordinationGenre8() ? (feminin ? "\vGtelle ou telle\vg" : "\vGtel ou tel\vg")
                                                            : (feminin ? "\vGtelle et telle\vg" : "\vGtel et tel\vg");
  // No node is cited, only the pair worked out above, so the text is added directly and nothing
  // can fail from here on.
  typContexte c;
  c.AjouteTexte("Le nom qui suit ").AjouteTexte(paire).AjouteTexte(" est habituellement au singulier.");
  // The alert keeps the statement and adds a request to check, since the plural may be intended.
  // The added sentence begins with a space because the first one ends with its full stop.
  if (alerte) c.AjouteTexte(" Assurez-vous que le pluriel est justifié ici.");
  // The alert and the correction differ in nature and error type, 15 with EB_HabituellementSing
  // against 63 with EB_AccEnNbreFautif, but share the article and the prism.
  return Remplis(out, c, alerte ? 15 : 63, alerte ? EB_HabituellementSing : EB_AccEnNbreFautif, 926,
                 ePrismeFR::ErreursGrammaireNom);
}

// ---- Types ------------------------------------------------------------------------------------

ResultatMessage* MessageAccordOuvrirGrand_GenreEtNombreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  // «ouvrir» and «grand» are literal words between the \vG and \vg marks; the direct object is the
  // only node cited, so premierNoeud is not needed by this sentence.
  return RemplisModele(out, o,
                       "Dans cette tournure avec \vGouvrir\vg, \vGgrand\vg s’accorde le plus souvent avec le COD (ici "
                       "⟨noeudLie:5⟩).",
                       EB_AccCODAttrFautif, 47, G_GrandOuvert, ePrismeFR::ErreursGrammaireAdjectif);
}
// The sentence cites no node, so it reads the same for any candidate. It is filed as a misspelt
// word under the lexical prism and article, not under an agreement article.
ResultatMessage* MessageAccordPrefixeVerbal_P3(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisModele(out, o, "Un préfixe d’origine verbale ne prend pas la marque du pluriel.", EB_MotMalEcrit, 72,
                       G_ErreurLex, ePrismeFR::ErreursLexiqueImproprietes);
}
// Agreement is optional on the left of the noun, so the sentence has to say why one of two allowed
// forms was chosen. It is filed under EB_AccFautif, whereas the two preposition messages that
// follow state a plain rule and use EB_Inv.
ResultatMessage* MessageAccordPrepMorpho_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  return RemplisModele(out, o,
                       "Placé à gauche, ⟨premierNoeud:1⟩ s’accorde facultativement avec ⟨noeudLie:1⟩. L’accord "
                       "initial étant erroné, Plumeral opte pour l’invariabilité.",
                       EB_AccFautif, 47, G_AccordPrepPP, ePrismeFR::ErreursGrammaireParticipe);
}
// The counterpart of MessageAccordApresMotModifie, with the same article and prism: after the noun
// the word agrees, as a mere preposition it does not. Only premierNoeud is cited, so no related
// node is required.
ResultatMessage* MessageAccordPrepPP_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisModele(out, o, "⟨premierNoeud:2⟩ est invariable quand il a comme ici une simple valeur de préposition.",
                       EB_Inv, 47, G_AccordPrepPP, ePrismeFR::ErreursGrammaireParticipe);
}
// The case of a word placed before a time of day; it differs from MessageAccordPrepPP_Invariable
// only by the reason given to the user.
ResultatMessage* MessageAccordPrepPassayAvecHeure_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisModele(out, o, "⟨premierNoeud:2⟩ est invariable quand il précède l’indication d’une heure.", EB_Inv, 47,
                       G_AccordPrepPP, ePrismeFR::ErreursGrammaireParticipe);
}
// The formula is cited by its widest node.
ResultatMessage* MessageAccordSalutation_PlurRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The widest node takes the place of premierNoeud here, so this is the node that must be tested.
  SArbre* formule = o.DonneNoeudLePlusLarge();
  if (!formule) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Dans cette formule de salutation, ");
  // The carrier of the widest node is what gets quoted, and the code is added straight after the
  // reference it belongs to.
  c.AjouteRefMot(formule->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" est toujours au pluriel.");
  return Remplis(out, c, 63, EB_PlurRequis, G_FormulesSalutation, ePrismeFR::ErreursGrammaireNom);
}
// The adjective is cited twice with the same code, so the paraphrase follows the word in the text:
// with «nécessaire» it reads «si c’est nécessaire». The article passed is 0.
ResultatMessage* MessageAccordSiNecessaire_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisModele(out, o,
                       "⟨premierNoeud:2⟩ est invariable quand cette expression signifie «si c’est ⟨premierNoeud:2⟩».",
                       EB_Inv, 47, 0, ePrismeFR::ErreursGrammaireAdjectif);
}
// The firm form: the plural is reported as a number error, without the request to check.
ResultatMessage* MessageAccordTelOuTelle_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageTelOuTelSingulier(out, o, false);
}
// The cautious form of the same sentence, for a plural that may be justified.
ResultatMessage* MessageAlerteTelOuTelle_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageTelOuTelSingulier(out, o, true);
}
// On a node of category 365 «tel» agrees with the impersonal clause that
// follows it; elsewhere it refers to nothing.
ResultatMessage* MessageAccordTelQuePPAdjCCirc_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A missing first node counts as not neutral; the second template cites that node too, so the
  // result is still empty. The category changes the explanation only, the classification being the
  // same for both.
  const bool neutre = o.premierNoeud && o.premierNoeud->DonneCategorie() == 365;
  return RemplisModele(out, o,
                       neutre ? "⟨premierNoeud:7⟩ reste neutre ici. Il s’accorde en fait avec la proposition "
                                "impersonnelle qui le suit, où «il était» est sous-entendu (ex: «tel qu’il était "
                                "prévu»)."
                              : "⟨premierNoeud:8⟩ ne réfère à aucun autre mot dans la phrase. Dans ce cas, "
                                "⟨premierNoeud:1⟩ est invariable.",
                       EB_AccFautif, 47, G_TelQue, ePrismeFR::ErreursGrammaireAdjectif);
}
// This function and the next two differ by their flags alone, passed in the order gender, number.
// The wording depends on whether the first word is «tel», not on the flags.
ResultatMessage* MessageAccordTelQuePPAdj_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageTelQuePPAdj(out, o, true, true);
}
ResultatMessage* MessageAccordTelQuePPAdj_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageTelQuePPAdj(out, o, true, false);
}
ResultatMessage* MessageAccordTelQuePPAdj_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageTelQuePPAdj(out, o, false, true);
}
// Filed under its own article, G_PDL06TelQuePP, where the neighbouring messages on «tel que» use
// G_TelQue.
ResultatMessage* MessageAccordTelQuePP_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisModele(out, o,
                       "⟨premierNoeud:1⟩ est invariable ici, puisqu’il découle d’une construction impersonnelle "
                       "sous-entendue.",
                       EB_AccFautif, 47, G_PDL06TelQuePP, ePrismeFR::ErreursGrammaireAdjectif);
}
// The participle is cited a second time inside the paraphrase: «prévu» gives «comme il a été
// prévu».
ResultatMessage* MessageAccordTelQue_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisModele(out, o,
                       "⟨premierNoeud:1⟩ est invariable dans cette construction, qui signifie «comme il a été "
                       "⟨premierNoeud:1⟩».",
                       EB_AccFautif, 47, G_TelQue, ePrismeFR::ErreursGrammaireAdjectif);
}
// For a title followed by coordinated letters; the words passed become the object of «appose».
ResultatMessage* MessageAccordTitreDeCivilitayApposLettreCoord_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageTitreCivilitePluriel(out, o, "des lettres");
}
// The same sentence for a title followed by proper names.
ResultatMessage* MessageAccordTitreDeCivilitayNPApposay_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageTitreCivilitePluriel(out, o, "des noms propres");
}

}  // namespace messages
