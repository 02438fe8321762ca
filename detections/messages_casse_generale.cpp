// The capitalisation messages that no family of names explains: the
// capital or lower case that the word's place asks for (sentence start,
// semicolon, exclamation mark, incise, colon), the conventions of letters,
// proper names and their particles, the case inside a word.
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verbule/phrase.h"

namespace messages {

namespace {

// Both constants are full IdReglage objects. The default arguments below use them directly, while
// RemplisMessageMajusNonRequiseIci takes only their raw valeur and rebuilds the object.
const IdReglage kMajusculesInhabituelles = IdReglageFR(reglages_fr::pos::kMajusculesMajusculesInhabituelles);
const IdReglage kMajusculesApresDeuxPoints = IdReglageFR(reglages_fr::pos::kMajusculesTolererMajusculesApresDeuxPoints);

// Shared path to RemplisMessageCasse that supplies the usual nature, level, prism and empty
// suggestion. The setting has no default here, so each caller has to choose one, even if it is an
// empty IdReglage.
ResultatMessage* Casse(ResultatMessage* out, const char* avant, SArbre* noeud, char16_t code, const char* apres,
                       std::uint16_t typeErreur, std::int32_t article, IdReglage reglage, std::uint16_t nature = 22,
                       std::uint32_t niveau = 2, ePrismeFR prisme = ePrismeFR::ErreursOrthographeMajuscule,
                       TypeSuggestion suggestion = kSansSuggestion) {
  // The suggestion arrives by value and is not read again, so it can be moved onward.
  return RemplisMessageCasse(out, avant, noeud, code, apres, typeErreur, article, reglage, nature, niveau, prisme,
                             std::move(suggestion));
}

// The carrier of a node reference (the member of a coordination being visited).
SArbre* Porteur(SArbre* noeud) { return noeud ? noeud->DonneNoeudPorteur() : nullptr; }

// A lower-case correction: EB_MajusNonPertinente under the unusual-capitals setting.
ResultatMessage* Minuscule(ResultatMessage* out, const char* avant, SArbre* noeud, const char* apres,
                           std::int32_t article = 612, IdReglage reglage = kMajusculesInhabituelles,
                           std::uint16_t typeErreur = EB_MajusNonPertinente) {
  // The optional parameters run article, setting, error type, whereas Majuscule takes article,
  // error type, setting. Check the order when moving a call from one helper to the other.
  return Casse(out, avant, noeud, 0x1, apres, typeErreur, article, reglage);
}

// A capital correction: EB_MajusRequise without setting.
ResultatMessage* Majuscule(ResultatMessage* out, const char* avant, SArbre* noeud, const char* apres,
                           std::int32_t article = 612, std::uint16_t typeErreur = EB_MajusRequise,
                           IdReglage reglage = IdReglage(), std::uint16_t nature = 22, char16_t code = 0x1) {
  // With the defaults, the message carries no setting, unlike Minuscule, which ties it to the
  // unusual-capitals setting. A caller that wants another code must also spell out every parameter
  // before it.
  return Casse(out, avant, noeud, code, apres, typeErreur, article, reglage, nature);
}

}  // namespace

// Builds the sentence from up to three pieces, then hands it to RemplisResultatMessage. The two
// shapes are a fixed sentence, or a sentence with a word reference in the middle.
ResultatMessage* RemplisMessageCasse(ResultatMessage* out, const char* avant, SArbre* noeud, char16_t code,
                                     const char* apres, std::uint16_t typeErreur, std::int32_t article,
                                     IdReglage reglage, std::uint16_t nature, std::uint32_t niveau, ePrismeFR prisme,
                                     TypeSuggestion suggestion) {
  typContexte contexte;
  contexte.AjouteTexte(avant);
  // A null apres selects the fixed sentence: noeud and code are then ignored, which is why such
  // callers pass null and 0. An empty avant is different: it just makes the sentence begin with
  // the word.
  if (apres) {
    // The pieces are added in reading order, and the code comes straight after the reference it
    // accompanies. For example, "Dans ce contexte, ", the word, then " prend une majuscule." form
    // one sentence.
    contexte.AjouteRefMot(noeud).AjouteCode(code);
    contexte.AjouteTexte(apres);
  }
  return RemplisResultatMessage(out, nature, niveau, typeErreur, contexte, article, IdPrisme{prisme}, reglage,
                                std::move(suggestion));
}

ResultatMessage* RemplisMessageSEcritEnMinusDansCeContexte(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                           std::int32_t article) {
  // Uses code 0x7 where Minuscule passes 0x1, so this message goes through Casse directly.
  return Casse(out, "", Porteur(occurrence.premierNoeud), 0x7, " s’écrit avec une minuscule dans ce contexte.",
               EB_MajusNonPertinente, article, kMajusculesInhabituelles);
}

// The same wording serves several rules; the caller picks the article and the setting, the latter
// as a raw number.
ResultatMessage* RemplisMessageMajusNonRequiseIci(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                  std::int32_t article, std::uint32_t reglage) {
  // Only the low 16 bits of the parent information are kept as the relation. A value of
  // 0x00050101, for instance, gives 0x0101, that is 257.
  const auto relation = static_cast<std::uint16_t>(occurrence.DonneInfoMaman() & 0xFFFF);
  // The null test comes first, so a missing node skips the call and gets the shorter text without
  // the remark about titles.
  const bool titre = occurrence.premierNoeud && occurrence.premierNoeud->EstDeterminantOuNumeralOuRelation257(relation);
  IdReglage id;
  id.valeur = reglage;
  // The error type is EB_AjoutDicoMajus, not the EB_MajusNonPertinente of the Minuscule helper, so
  // this call cannot simply be replaced by that helper.
  return Casse(out,
               titre ? "La majuscule n’est pas requise ici, à moins qu’il s’agisse du début d’un titre."
                     : "La majuscule n’est pas requise ici.",
               nullptr, 0, nullptr, EB_AjoutDicoMajus, article, id);
}

// Also the message of Casse_CorrigeDebutDeElementPresentay_Majus (one callback).
ResultatMessage* MessageAlerteMajusApresPresentateur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence names the presenting word, so without a referent node there is nothing to quote
  // and the empty message is returned.
  if (!o.noeudReferent) return MessageVide(out);
  return Majuscule(out, "Le premier mot de l’élément présenté par ", Porteur(o.noeudReferent),
                   " devrait prendre la majuscule (s’il s’agit bien d’un contexte de correspondance administrative).",
                   759, EB_MajusApresPresentateur);
}

ResultatMessage* MessageCasse_AlerteMajDeDeferenceMadame(ResultatMessage* out, CorrectionCandidateFR&) {
  // An alert, not an error: level 0 and the alert prism replace the defaults of Casse. The text is
  // fixed, so the occurrence is not consulted.
  return Casse(out,
               "La majuscule de déférence correspond à une norme plus ancienne. La norme contemporaine privilégie la "
               "minuscule. À vous de juger.",
               nullptr, 0, nullptr, EB_AVerifier, 615, IdReglage(), 22, 0, ePrismeFR::AlertesOrthographeMajuscule);
}

ResultatMessage* MessageCasse_AlertePremierMotApresPointDExclam(ResultatMessage* out, CorrectionCandidateFR& o) {
  // With no first word, forme stays an empty string, and the suggestion below is built from it.
  kdt::ChaineN forme = o.premierMot ? o.premierMot->DonneChaine() : kdt::ChaineN();
  // The one message here that carries a suggestion, since the text leaves two readings open: the
  // word's form with its first letter capitalised goes with the first reading. Like the deference
  // alert, it uses level 0 and the alert prism.
  return Casse(out,
               "Si le point d’exclamation termine la phrase, alors ce mot commence une nouvelle phrase et prend une "
               "majuscule. Sinon, la minuscule est correcte.",
               nullptr, 0, nullptr, EB_CasseApresExclam, 1671, IdReglage(), 22, 0,
               ePrismeFR::AlertesOrthographeMajuscule, TypeSuggestion{forme.MajusculisePremiereLettre(), 0});
}

ResultatMessage* MessageCasse_Casse(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Both tests on the word must hold for the currency-symbol reading; a missing word falls back to
  // the general text.
  const bool monnaie = o.premierMot && o.premierMot->DonneInfoFlexion(1717) && o.premierMot->ATrait(346);
  // The same flag picks the text and the article, 565 for a currency symbol and 612 otherwise, so
  // the two must change together.
  return Casse(out,
               monnaie ? "La casse (majuscules et minuscules) n’est pas respectée pour ce symbole d’unité monétaire."
                       : "La casse (majuscules et minuscules) n’est pas respectée dans ce mot.",
               nullptr, 0, nullptr, EB_CasseInterneNonRespectee, monnaie ? 565 : 612, IdReglage());
}

ResultatMessage* MessageCasse_CorrigeAdjCherSiApostrophe_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Minuscule(out, "", Porteur(o.premierNoeud),
                   " ne prend pas de majuscule ici, même s’il est lié à un mot mis en apostrophe.");
}

ResultatMessage* MessageCasse_CorrigeAdjMajusBase_Minus(ResultatMessage* out, CorrectionCandidateFR&) {
  return Minuscule(out, "La majuscule n’est pas requise ici.", nullptr, nullptr);
}

ResultatMessage* MessageCasse_CorrigeApresPointVirgule_Minus(ResultatMessage* out, CorrectionCandidateFR&) {
  return Minuscule(out, "On ne met pas de majuscule après un point-virgule.", nullptr, nullptr);
}

// Also the message of Casse_CorrigeFilsApposaySurNP_Minus (one type).
ResultatMessage* MessageCasse_MinusDansCeContexte(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageSEcritEnMinusDansCeContexte(out, o, 612);
}

ResultatMessage* MessageCasse_CorrigeTouteCategDeuxPoints_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Differs from MessageCasse_CorrigeTouteCateg_Minus only in article and setting: 759 and the
  // capitals-after-colon setting instead of 612 and the unusual-capitals one.
  return RemplisMessageMajusNonRequiseIci(out, o, 759, kMajusculesApresDeuxPoints.valeur);
}

ResultatMessage* MessageCasse_CorrigeTouteCateg_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageMajusNonRequiseIci(out, o, 612, kMajusculesInhabituelles.valeur);
}

ResultatMessage* MessageCasse_CorrigeTrAbrevDeTypeInc_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The article is repeated at its default value only to reach the next parameter, where an empty
  // IdReglage replaces the unusual-capitals setting.
  return Minuscule(out, "", Porteur(o.premierNoeud), " s’écrit avec une minuscule.", 612, IdReglage());
}

ResultatMessage* MessageCasse_CorrigeTrNomDeposay_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Minuscule(out, "", Porteur(o.premierNoeud),
                   ", nom déposé devenu un nom commun, s’écrit maintenant avec une minuscule (sauf si on désire "
                   "insister sur le nom de la marque déposée).",
                   612, IdReglage());
}

ResultatMessage* MessageCasse_CorrigeNPAvecParticule_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Overrides all three optional values: article 603, no setting, and EB_MinusRequise as the error
  // type.
  return Minuscule(out, "La particule du nom propre ", Porteur(o.premierNoeud),
                   " s’écrit avec une minuscule quand elle n’est pas précédée d’une préposition.", 603, IdReglage(),
                   EB_MinusRequise);
}

// The first word of an incise after a reported text that ends in «?» or «!».
ResultatMessage* MessageCasse_CorrigeIncise_Minus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Walks from the word to its sentence, then to the preceding sentence, taken as the reported
  // text. Each step tolerates null, and a break in the chain ends with fin equal to u'\0'.
  const PhraseImpl* phrase = o.premierMot ? o.premierMot->DonnePhrase() : nullptr;
  const PhraseImpl* rapportee = phrase ? phrase->DonnePhrasePrecedente() : nullptr;
  const char16_t fin = rapportee ? rapportee->DernierCar() : u'\0';
  // This also catches the u'\0' of a broken chain. A reported text ending in a full stop gives the
  // empty message, while one ending in «?» goes on to the question-mark wording.
  if (fin != u'?' && fin != u'!') return MessageVide(out);
  // Past the guard fin can only be «?» or «!», so the second branch needs no test of its own.
  return Minuscule(out,
                   fin == u'?' ? "Le premier mot de la proposition incise s’écrit avec une minuscule initiale, même "
                                 "si le texte rapporté se termine par un point d’interrogation."
                               : "Le premier mot de la proposition incise s’écrit avec une minuscule initiale, même "
                                 "si le texte rapporté se termine par un point d’exclamation.",
                   nullptr, nullptr, 765);
}

// Also the message of Casse_CorrigeIncoherenceEntreMadameEtAppos_Minus (one
// callback): the error type follows the case the related node must take.
ResultatMessage* MessageCasse_CorrigeIncoherenceEntreMadameEtAppos_Majus(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  // The case expected of the referent node, not of the first one, decides both the error type and
  // the setting passed at the end.
  const bool majuscule = o.noeudReferent->DoitPrendreMajuscule(false);
  // The sentence quotes two words, and RemplisMessageCasse can place only one, so the context is
  // assembled by hand here.
  typContexte contexte;
  contexte.AjouteTexte("La casse de ");
  contexte.AjouteRefMot(Porteur(o.premierNoeud)).AjouteCode(0x1);
  contexte.AjouteTexte(" doit correspondre avec celle de ");
  contexte.AjouteRefMot(Porteur(o.noeudReferent)).AjouteCode(0x1);
  contexte.AjouteTexte(".");
  // Bypassing Casse means repeating its defaults: nature 22, level 2 and the error prism. A change
  // to those defaults has to be carried over here. A required capital has no setting; a
  // superfluous one follows the unusual-capitals setting.
  return RemplisResultatMessage(out, 22, 2, majuscule ? EB_MajusRequise : EB_MajusNonPertinente, contexte, 615,
                                IdPrisme{ePrismeFR::ErreursOrthographeMajuscule},
                                majuscule ? IdReglage() : kMajusculesInhabituelles, kSansSuggestion);
}

ResultatMessage* MessageCasse_CorrigeAuxSoinsDeMonsieurX_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Majuscule(out, "Dans la mention de la ou du destinataire, ", Porteur(o.premierNoeud),
                   " doit s’écrire avec une majuscule.", 615);
}

ResultatMessage* MessageCasse_CorrigeCoinGauchePresentateur_Majus(ResultatMessage* out, CorrectionCandidateFR&) {
  return Majuscule(out, "Le présentatif, dans ce genre d’énoncé, doit prendre la majuscule.", nullptr, nullptr);
}

ResultatMessage* MessageCasse_CorrigeCondCooc_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Majuscule(out, "Dans ce contexte, ", Porteur(o.premierNoeud), " prend une majuscule.");
}

ResultatMessage* MessageCasse_CorrigeDateEnEntete_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Majuscule(out, "Dans la mention de la date, ", Porteur(o.premierNoeud), " demande la majuscule.", 550);
}

ResultatMessage* MessageCasse_MajusDansCeContexte(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A required capital that is nevertheless tied to the unusual-capitals setting, with article 0.
  // Nature 22 is restated only to reach the last parameter, code 0x6.
  return Majuscule(out, "", Porteur(o.premierNoeud), " s’écrit avec une majuscule dans ce contexte.", 0,
                   EB_MajusRequise, kMajusculesInhabituelles, 22, 0x6);
}

ResultatMessage* MessageCasse_MajusSurNP(ResultatMessage* out, CorrectionCandidateFR&) {
  // Keeps article 612 but reports EB_MajusRequiseNP, which separates proper names from the other
  // required capitals.
  return Majuscule(out, "La majuscule est requise sur le nom propre.", nullptr, nullptr, 612, EB_MajusRequiseNP);
}

ResultatMessage* MessageCasse_CorrigePremierMot_Majus(ResultatMessage* out, CorrectionCandidateFR&) {
  return Majuscule(out, "Le premier mot d’un énoncé ponctué doit prendre la majuscule.", nullptr, nullptr);
}

ResultatMessage* MessageCasse_CorrigeSalutation_Majus(ResultatMessage* out, CorrectionCandidateFR&) {
  return Majuscule(out, "La majuscule est requise sur le premier mot d’une formule de salutation.", nullptr, nullptr,
                   727, EB_MajusRequiseSalutation);
}

ResultatMessage* MessageCasse_CorrigeVedetteDeLaLettre_Majus(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Nature 15 replaces the 22 used by the other messages here; the error type and empty setting
  // before it merely restate the defaults.
  return Majuscule(out, "Dans la vedette de la lettre, ", Porteur(o.premierNoeud), " doit s’écrire avec une majuscule.",
                   804, EB_MajusRequise, IdReglage(), 15);
}

}  // namespace messages
