// Messages of the superfluous commas: after a coordinating conjunction, a
// relative pronoun or a sign, between a verb and its complement, at the
// start or end of a sentence, in dates, times and addresses.
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace {

using namespace guides;

// Default nature for the three helpers that take one. Some messages replace it with 15 or 31;
// since nature comes after the article in each parameter list, those calls must spell out the
// article even when it is the default G_VirgInterdite.
constexpr std::uint16_t kNature = 75;

// A comma message without suggestion.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t typeErreur, std::int32_t article,
                         ePrismeFR prisme = ePrismeFR::ErreursPonctuationVirgEnTrop, std::uint16_t nature = kNature,
                         std::uint32_t niveau = 2, IdReglage reglage = IdReglage()) {
  // The messages built in this file all end here, so none of them carries a suggestion. Unless the
  // caller says otherwise, the result has level 2, the prism of superfluous commas and an empty
  // setting.
  return RemplisResultatMessage(out, nature, niveau, typeErreur, c, article, IdPrisme{prisme}, reglage,
                                kSansSuggestion);
}

// A fixed text of type EB_VirgDeTrop under the prism of superfluous commas.
ResultatMessage* Fixe(ResultatMessage* out, const char* texte, std::int32_t article = G_VirgInterdite,
                      std::uint16_t nature = kNature) {
  // The error type cannot be changed through this helper. A message that needs another type,
  // prism, level or setting has to build its own context and call Remplis directly, as the double
  // comma and the postal code do.
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, EB_VirgDeTrop, article, ePrismeFR::ErreursPonctuationVirgEnTrop, nature);
}

// ‹avant›‹carrier of the related node, code›‹apres›; the empty result without it.
ResultatMessage* AutourDuLie(ResultatMessage* out, CorrectionCandidateFR& o, const char* avant, char16_t code,
                             const char* apres, std::int32_t article = G_VirgInterdite,
                             std::uint16_t nature = kNature) {
  // This test must stay ahead of the text building, because the node is dereferenced below to
  // reach its carrier. Callers rely on it and do not test the node themselves.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(avant);
  // No spacing is added around the word, so avant must end with its own space and apres must begin
  // with one or with punctuation. For example "entre le verbe ", the word, then " et son
  // attribut." gives one well-spaced sentence.
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(code);
  c.AjouteTexte(apres);
  return Remplis(out, c, EB_VirgDeTrop, article, ePrismeFR::ErreursPonctuationVirgEnTrop, nature);
}

// "On ne met jamais de virgule ‹cote› le signe «‹related word›»."
ResultatMessage* AutourDuSigne(ResultatMessage* out, CorrectionCandidateFR& o, const char* cote) {
  // The guard is on motReferent, not on noeudReferent as in AutourDuLie: a candidate that has only
  // a related node gives the empty message here.
  if (!o.motReferent) return MessageVide(out);
  typContexte c;
  // cote is inserted bare between two spaces, so it must be a single preposition without spaces of
  // its own: "après" gives "On ne met jamais de virgule après le signe «…».".
  c.AjouteTexte("On ne met jamais de virgule ").AjouteTexte(cote).AjouteTexte(" le signe «");
  c.AjouteRefMot(o.motReferent).AjouteCode(0x2001);
  c.AjouteTexte("».");
  return Remplis(out, c, EB_VirgDeTrop, G_VirgInterdite);
}

}  // namespace

namespace messages {

// The related node plays two parts: its own category picks the article, while its carrier is the
// word shown, twice, in the text. The two need not be the same node, so one should not be swapped
// for the other.
ResultatMessage* MessageVirguleDeTrop_ApresConjCoord(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* lie = o.noeudReferent;
  if (!lie) return MessageVide(out);
  // «etc.», «ou» and «mais» have their own article; «et», «ni» and the others share one.
  const std::uint16_t categorie = lie->DonneCategorie();
  // The three comparisons form one condition, since || binds tighter than the conditional
  // operator. Category 163 therefore gives G_VirgAvecCarEtcMais, and 165 falls through to
  // G_VirgAvecOuEt.
  const std::int32_t article =
      categorie == 163 || categorie == 164 || categorie == 167 ? G_VirgAvecCarEtcMais : G_VirgAvecOuEt;
  typContexte c;
  c.AjouteTexte("La conjonction ");
  c.AjouteRefMot(lie->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" ne requiert pas de virgule. Mais si on tient à en mettre une, c’est à gauche de ");
  c.AjouteRefMot(lie->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" qu’il faut la mettre, non à sa droite.");
  // Only the prism moves to coordination; the error type remains the general EB_VirgDeTrop.
  return Remplis(out, c, EB_VirgDeTrop, article, ePrismeFR::ErreursPonctuationCoordination);
}

ResultatMessage* MessageVirguleDeTrop_ApresPoint(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte(
      "Si le point qui précède ne termine pas une abréviation, il ne devrait pas être suivi d’une virgule. "
      "Vérifiez-en la pertinence ici.");
  // The text is conditional, because a comma may rightly follow the point of an abbreviation. That
  // is why the result goes under the alert prism with level 0 instead of the usual level 2.
  return Remplis(out, c, EB_VirgDeTrop, G_VirgInterdite, ePrismeFR::AlertesPonctuationVirgule, kNature, 0);
}

ResultatMessage* MessageVirguleDeTrop_ApresPronRel(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "On ne met pas de virgule à droite du pronom relatif.");
}

ResultatMessage* MessageVirguleDeTrop_ApresPropConjQue(ResultatMessage* out, CorrectionCandidateFR&) {
  // \v is a one-character escape, so the G or g after it is an ordinary character. The two marks
  // work as a pair around the quoted word and must be kept or removed together.
  return Fixe(out,
              "La virgule est superflue après ce complément introduit par \vGque\vg, même si une pause semble "
              "naturelle à l’oral.");
}

ResultatMessage* MessageVirguleDeTrop_ApresSigne(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuSigne(out, o, "après");
}

ResultatMessage* MessageVirguleDeTrop_Attribut(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuLie(out, o, "La virgule est de trop entre le verbe ", 7, " et son attribut.");
}

ResultatMessage* MessageVirguleDeTrop_AvantConjNi(ResultatMessage* out, CorrectionCandidateFR& o) {
  // AutourDuLie would fix the type to EB_VirgDeTrop and the prism to superfluous commas. This
  // message needs EB_VirgDeTropNi under coordination, so it repeats the null test and builds the
  // text itself.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("On omet généralement la virgule devant ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" quand seulement deux éléments sont coordonnés (à moins que ");
  c.AjouteTexte("ces éléments soient longs ou qu’on veuille insister sur le dernier).");
  return Remplis(out, c, EB_VirgDeTropNi, G_VirgAvecOuEt, ePrismeFR::ErreursPonctuationCoordination);
}

ResultatMessage* MessageVirguleDeTrop_AvantPropConjQue(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "On omet la virgule à gauche de \vGque\vg, même si une pause semble naturelle à l’oral.");
}

ResultatMessage* MessageVirguleDeTrop_AvantSigne(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuSigne(out, o, "devant");
}

ResultatMessage* MessageVirguleDeTrop_AvantTiret(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out,
              "Quand un élément de la phrase est encadré de tirets, on ne le fait pas précéder d’une virgule. Il "
              "faudrait conserver uniquement le tiret (ou uniquement la virgule).");
}

// The article is replaced by the one on commas and circumstantial complements, since the text
// gives a preference tied to the inverted subject and not an outright ban.
ResultatMessage* MessageVirguleDeTrop_CCircEtSujetInverses(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuLie(out, o, "Il est préférable de ne pas mettre de virgule ici puisque le sujet de ", 7,
                     " est inversé.", G_VirgEtCCirc);
}

ResultatMessage* MessageVirguleDeTrop_COD(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Le complément d’objet direct ne doit jamais être séparé du verbe par une virgule.");
  // The one message of this file that names a setting. The setting is the last parameter, so the
  // prism, nature and level before it are written out with their default values; a change to those
  // defaults would not reach this call.
  return Remplis(out, c, EB_VirgDeTrop, G_VirgInterdite, ePrismeFR::ErreursPonctuationVirgEnTrop, kNature, 2,
                 IdReglageFR(reglages_fr::pos::kPonctuationAlerterVirgulesManquantes));
}

ResultatMessage* MessageVirguleDeTrop_COI(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The head of the link being visited decides the wording, not the related node.
  const SArbre* maman = o.DonneArbreMaman();
  // The null test must come first for the short circuit to protect the call. With no head, or when
  // the trait test fails, the wording "entre le verbe … et son complément" is used. In both
  // branches the verb shown still comes from noeudReferent, so a missing related node gives the
  // empty message whatever the head is.
  if (maman && maman->ATraitSyntaxiqueParmi2(20, 22))
    return AutourDuLie(out, o, "La virgule est de trop après le complément d’objet indirect du verbe ", 7, ".");
  return AutourDuLie(out, o, "La virgule est de trop entre le verbe ", 7, " et son complément d’objet indirect.");
}

ResultatMessage* MessageVirguleDeTrop_CiJointAverbal(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuLie(out, o, "La virgule à droite de ", 1, " est superflue.", G_VirgInterdite, 15);
}

ResultatMessage* MessageVirguleDeTrop_CodePostal(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Le code postal doit être précédé de deux espaces plutôt que d’une virgule.");
  // Fixe cannot be used because the postal code has an error type of its own.
  return Remplis(out, c, EB_VirgDeTropAvantCodePostal, G_CodePostal, ePrismeFR::ErreursPonctuationVirgEnTrop, 15);
}

ResultatMessage* MessageVirguleDeTrop_ConjCEstPourquoi(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "La virgule qui suit \vGc’est pourquoi\vg est fautive.");
}

ResultatMessage* MessageVirguleDeTrop_DebutDePhrase(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une phrase ne doit jamais débuter par une virgule.");
}

ResultatMessage* MessageVirguleDeTrop_DoubleVirgule(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // This compares pointers, not word forms. A candidate that covers one word gives "deux", and a
  // range with distinct ends gives "plusieurs". Two null ends also compare equal and give "deux".
  c.AjouteTexte("Il y a ").AjouteTexte(o.premierMot == o.dernierMot ? "deux" : "plusieurs");
  c.AjouteTexte(" virgules consécutives.");
  // Reported as a duplicate, so the type, article and prism all differ from those of the
  // superfluous commas.
  return Remplis(out, c, EB_Doublon, G_Doublon, ePrismeFR::ErreursSyntaxeDivers);
}

ResultatMessage* MessageVirguleDeTrop_FinDePhrase(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une phrase ne doit pas se terminer par une virgule.");
}

ResultatMessage* MessageVirguleDeTrop_General(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Il y a une virgule fautive dans cet énoncé.");
}

ResultatMessage* MessageVirguleDeTrop_HeureMinutes(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out,
              "Dans l’écriture de l’heure, les heures et les minutes ne doivent pas être séparées par une virgule.",
              G_Heure);
}

ResultatMessage* MessageVirguleDeTrop_Inc(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuLie(out, o, "En français, l’abréviation ", 1,
                     " se place immédiatement après la raison sociale, sans virgule.", G_PDL12RaisSocEtCie);
}

ResultatMessage* MessageVirguleDeTrop_InfEnRelDietetique(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuLie(out, o, "La virgule est de trop entre le verbe ", 7, " et son complément infinitif.");
}

ResultatMessage* MessageVirguleDeTrop_JeSoussignay(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuLie(out, o, "On ne met pas de virgules autour du mot ", 1, " qui accompagne un pronom personnel.",
                     G_VirgInterdite, 15);
}

ResultatMessage* MessageVirguleDeTrop_JourDate(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("On ne met pas de virgule entre le jour de la semaine et la date.");
  // This shares the article G_Dates with the month and year message but has its own error type,
  // whereas that one keeps EB_VirgDeTrop and changes the nature to 15.
  return Remplis(out, c, EB_VirgDeTropEntreJourEtDate, G_Dates);
}

ResultatMessage* MessageVirguleDeTrop_LigneAdresse(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Les lignes d’une adresse ne doivent pas se terminer par une virgule.", G_PonctuationAdresse);
}

ResultatMessage* MessageVirguleDeTrop_MiseEnReliefFautive(ResultatMessage* out, CorrectionCandidateFR&) {
  // The three messages on emphasized constructions pass nature 31; keep them aligned when one of
  // them changes.
  return Fixe(out,
              "On omet la virgule à gauche du \vGque\vg (ou du \vGdont\vg d’origine), même si une pause semble "
              "naturelle à l’oral.",
              G_VirgInterdite, 31);
}

ResultatMessage* MessageVirguleDeTrop_MiseEnRelief_Apres(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "La virgule est superflue à droite de ce complément mis en relief.", G_VirgInterdite, 31);
}

ResultatMessage* MessageVirguleDeTrop_MiseEnRelief_AvantQui(ResultatMessage* out, CorrectionCandidateFR&) {
  // The text itself states the exception: a "qui" that opens a simple relative clause may follow a
  // comma.
  return Fixe(out,
              "Dans une construction du type \vGC’est… qui…\vg, le \vGqui\vg ne doit pas être séparé du "
              "\vGC’est…\vg par une virgule, à moins que le \vGqui\vg introduise ici une simple proposition "
              "relative.",
              G_VirgInterdite, 31);
}

ResultatMessage* MessageVirguleDeTrop_MoisAnnee(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "L’année et le mois ne doivent pas être séparés par une virgule.", G_Dates, 15);
}

ResultatMessage* MessageVirguleDeTrop_Sujet(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "On omet la virgule à droite du sujet, même si une pause semble naturelle à l’oral.");
}

ResultatMessage* MessageVirguleDeTrop_Vedette(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte(
      "La virgule en fin de ligne est correcte dans l’appel d’une lettre, mais elle est de trop s’il s’agit "
      "plutôt de la vedette.");
  // Level 0 because the same comma is correct in a salutation line and wrong in an addressee
  // block, and the text leaves that choice to the reader. Unlike the message after a point, it
  // stays under the prism of superfluous commas.
  return Remplis(out, c, EB_VirgDeTropApresAppelDeLettre, G_VedetteDeLaLettre, ePrismeFR::ErreursPonctuationVirgEnTrop,
                 kNature, 0);
}

}  // namespace messages
