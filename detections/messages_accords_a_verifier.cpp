// The alerts that ask the user to check an agreement the analysis leaves
// open: a participle in an enumeration, after a complement of measure or
// after «que», a relative pronoun and its antecedent, an attribute of an
// understood object, an adjective after «sorte de».
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

namespace {

// Nature 15, EB_AccAVerifier, no setting.
ResultatMessage* AVerifier(ResultatMessage* out, typContexte& c, std::uint32_t niveau, std::int32_t article,
                           ePrismeFR prisme, TypeSuggestion suggestion = kSansSuggestion) {
  // The suggestion is taken by value and moved on, so a caller that gives none passes a copy of
  // kSansSuggestion. The level is the caller's choice: 0 or 1 among these alerts.
  return RemplisResultatMessage(out, 15, niveau, EB_AccAVerifier, c, article, IdPrisme{prisme}, IdReglage(),
                                std::move(suggestion));
}

// `avant` ⟨node:code⟩ `apres`, the node through its carrier.
ResultatMessage* AutourDuNoeud(ResultatMessage* out, const char* avant, SArbre* noeud, char16_t code, const char* apres,
                               std::uint32_t niveau, std::int32_t article, ePrismeFR prisme) {
  // The node is dereferenced for its carrier below, so a missing one ends here with the empty
  // result. The three alerts that come through this helper pass premierNoeud unchecked and rely on
  // this test.
  if (!noeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(avant);
  c.AjouteRefMot(noeud->DonneNoeudPorteur()).AjouteCode(code);
  c.AjouteTexte(apres);
  return AVerifier(out, c, niveau, article, prisme);
}

}  // namespace

ResultatMessage* MessageAlertePartPasseAvecAvecAuxSousEntendu_AccAVerifier(ResultatMessage* out,
                                                                           CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, "Le participe passé ", o.premierNoeud, 0x1,
                       " semble être dans une énumération. Veuillez vérifier qu'il est bien accordé.", 0, 200,
                       ePrismeFR::AlertesGrammaireParticipe);
}

// Here the related node is required and premierNoeud is optional: without it the alert still goes
// out, with the default question and no proposed form.
ResultatMessage* MessageAlertePartPasseAvecComplDeMesure_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("S’il répond à la question ");
  // A first node with trait 2638 gives «combien?»; one without it, or no first node, gives
  // «combien de temps?».
  c.AjouteTexte(o.premierNoeud && o.premierNoeud->ATrait(2638) ? "\vIcombien?\vi" : "\vIcombien de temps?\vi");
  c.AjouteTexte(", ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(0x5);
  // Writes into the same context, so what it adds falls between the complement's name and «est un
  // complément de mesure».
  o.AjouteMisPour(o.noeudReferent, c, true, true, nullptr);
  c.AjouteTexte(" est un complément de mesure, et le participe passé doit être invariable.");
  TypeSuggestion suggestion;
  // The masculine singular is the form an invariable participle takes, whatever the complement.
  if (o.premierNoeud && o.premierNoeud->mot) suggestion.texte = o.premierNoeud->mot->DonneFormeMasculinSingulier();
  return AVerifier(out, c, 0, 197, ePrismeFR::AlertesGrammaireParticipe, std::move(suggestion));
}

ResultatMessage* MessageAlertePronRelatAntecedent_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Vérifiez le pronom relatif, qui semble ici devoir s’accorder avec l’antécédent ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(".");
  // The pronoun in the antecedent's gender and number; none when either is unknown.
  TypeSuggestion suggestion;
  // Gender and number are read on the related node itself, while the text above points at its
  // carrier. Zero means unknown: with gender 0 and number 2 the alert still goes out, but without
  // a proposed form.
  const std::uint8_t genre = o.noeudReferent->DonneGenreLex(), nombre = o.noeudReferent->DonneNombreLex();
  if (o.premierNoeud && o.premierNoeud->mot && genre && nombre)
    suggestion.texte = o.premierNoeud->mot->DonneFormeGenreNombre(genre, nombre, 0);
  return AVerifier(out, c, 0, 247, ePrismeFR::AlertesGrammairePronom, std::move(suggestion));
}

// The condition on «que» is left to the user: the builder tests nothing but the presence of
// premierNoeud, and noeudReferent is not read.
ResultatMessage* MessageAlerteQueDelicatPourAccord_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, "Si le pronom \vGque\vg est un COD (il répond à la question \vIquoi?\vi), ", o.premierNoeud,
                       0x1, " doit s’accorder avec l’antécédent de \vGque\vg.", 1, 196,
                       ePrismeFR::AlertesGrammaireParticipe);
}

// The object is understood, so there is no word to name: noeudReferent is not read and no form is
// proposed.
ResultatMessage* MessageAlerteRendreFou_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, "Assurez-vous que l’attribut ", o.premierNoeud, 0x1,
                       " est bien accordé avec le complément d’objet direct sous-entendu.", 1, 541,
                       ePrismeFR::AlertesGrammaireAdjectif);
}

ResultatMessage* MessageAlerteSorteDeNEpitPost_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  // The carrier is kept because the sentence names it twice and both places must show the same
  // word. The adjective is not quoted, and premierNoeud is not read.
  SArbre* n = o.noeudReferent->DonneNoeudPorteur();
  typContexte c;
  c.AjouteTexte("Dans cette construction avec ");
  c.AjouteRefMot(n).AjouteCode(0x1);
  c.AjouteTexte(", l’adjectif est plus souvent accordé avec le complément en \vGde\vg. Vérifiez si l’accord avec ");
  c.AjouteRefMot(n).AjouteCode(0x1);
  c.AjouteTexte(" correspond au sens visé.");
  return AVerifier(out, c, 1, 1590, ePrismeFR::AlertesGrammaireAdjectif);
}

}  // namespace messages
