// The agreement messages of appositions, of an attribute that refers to a
// clause, and of set expressions from «atteint de» to «aux» + participle:
// premierNoeud is the agreeing word's node, noeudLie (noeudReferent) the
// word it is apposed to or depends on.
#include "detections/messages_accords_appositions.h"

#include <utility>

#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verbule/guides.h"

namespace messages {

using namespace guides;

namespace {

// A message of the family: level 2 unless given, no setting, no suggestion.
using Accord = LigneMessage;

// Makes no check on the related node: MessageMemeGenreNombre then falls back on the written text,
// where the detached form below gives the empty result. At least one of the two flags must be true
// for a message to come out.
ResultatMessage* ApposAttachee(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  return MessageMemeGenreNombre(out, o, genre, nombre, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom, IdReglage());
}

// «moi, le premier» under relation 184 or 213 has its own article.
ResultatMessage* ApposDetachee(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  // Without this return the shared builder would fall back on the written text; a detached
  // apposition gets no message unless the word it refers to is known.
  if (!o.noeudReferent) return MessageVide(out);
  const std::uint16_t relation = o.DonneInfoMaman();
  // MotDeTete may give no word; the test below then counts as not adjectival and the message goes
  // under the noun prism.
  const Mot* m = MotDeTete(o.premierNoeud);
  const bool adjectif = m && (m->EstCategorie(51) || m->EstCategorie(75));
  // Article and prism are chosen independently: relation 213 with a head word of category 51 gives
  // G_MoiLePremier under the adjective prism, while the same relation with a head word outside 51
  // and 75 keeps that article under the noun prism.
  return MessageMemeGenreNombre(
      out, o, genre, nombre, relation == 184 || relation == 213 ? G_MoiLePremier : G_ApposDetacheeAcc,
      adjectif ? ePrismeFR::ErreursGrammaireAdjectif : ePrismeFR::ErreursGrammaireNom, IdReglage());
}

// "‹first node› s’écrit généralement au singulier dans cette expression avec
// ‹related node›."; the alert form proposes the singular.
ResultatMessage* SingulierDansExpression(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  typContexte c;
  if (!AjouteGabarit(c, o,
                     "⟨premierNoeud:3⟩ s’écrit généralement au singulier dans cette expression avec ⟨noeudLie:1⟩."))
    return MessageVide(out);
  // Stays as it is in the error form. In the alert it receives the singular when the first node
  // has a head word, so an alert can also go out without a proposed form.
  TypeSuggestion suggestion = kSansSuggestion;
  if (alerte && MotDeTete(o.premierNoeud)) suggestion.texte = MotDeTete(o.premierNoeud)->DonneFormeSingulier();
  // The flag moves level and prism together: the alert is level 0 under AlertesGrammaireNom, the
  // error level 2 under ErreursGrammaireNom. Nature 15, the error type and article 0 are common to
  // both.
  return RemplisResultatMessage(out, 15, alerte ? 0 : 2, EB_HabituellementSing, c, 0,
                                IdPrisme{alerte ? ePrismeFR::AlertesGrammaireNom : ePrismeFR::ErreursGrammaireNom},
                                IdReglage(), std::move(suggestion));
}

}  // namespace

// In this group of six the two flags are gender, then number: Feminin passes true, false; FemPlur
// true, true; Pluriel false, true. Swapping them would still compile and would name the wrong
// disagreement.
ResultatMessage* MessageAccordApposAttachee_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ApposAttachee(out, o, true, false);
}
ResultatMessage* MessageAccordApposAttachee_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ApposAttachee(out, o, true, true);
}
ResultatMessage* MessageAccordApposAttachee_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ApposAttachee(out, o, false, true);
}
ResultatMessage* MessageAccordApposDetachee_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ApposDetachee(out, o, true, false);
}
ResultatMessage* MessageAccordApposDetachee_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ApposDetachee(out, o, true, true);
}
ResultatMessage* MessageAccordApposDetachee_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ApposDetachee(out, o, false, true);
}
ResultatMessage* MessageAccordAtteintDeSemMaladie_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return SingulierDansExpression(out, o, false);
}
ResultatMessage* MessageAlerteAtteintDeSemMaladie_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return SingulierDansExpression(out, o, true);
}

ResultatMessage* MessageAdjectifApresNom(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The values of a LigneMessage come in a fixed order: template, error type, nature, article,
  // prism, with the level left at its default of 2. There is no check on the related node here
  // because RemplisLigne gives the empty result when the template names one that is missing.
  return RemplisLigne(
      out, o,
      {"Quand il suit le nom, ⟨premierNoeud:801⟩ a une valeur d’adjectif; il s’accorde donc en genre et en "
       "nombre avec ⟨noeudLie:1⟩.",
       EB_AccFautif, 47, G_AucunPostposay, ePrismeFR::ErreursGrammaireNom});
}

ResultatMessage* MessageAccordAttributAvecAgent_Prop(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  // Both are passed by reference for the occurrence to fill; article 0 and SansPrisme are what the
  // message gets if the call leaves them untouched.
  std::int32_t article = 0;
  ePrismeFR prisme = ePrismeFR::SansPrisme;
  o.ChoisisArticleAccordAdjectif(false, false, article, prisme);
  return RemplisLigne(out, o,
                      {"⟨premierNoeud:1⟩ reste neutre (masculin singulier) quand il se rapporte à une proposition "
                       "(⟨noeudLie:8⟩).",
                       EB_AccFautif, 47, article, prisme});
}

ResultatMessage* MessageAccordApposReference_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // Several references joined make the noun plural, a single one keeps it singular: «pages 3 et 4»
  // takes the first sentence, «page 3» the second. r is read to make that choice, hence the check
  // before it.
  return RemplisLigne(out, o,
                      {r->EstCoordination() ? "⟨premierNoeud:801⟩ est pluriel quand il précède ⟨noeudLie:7⟩."
                                            : "⟨premierNoeud:801⟩ est singulier quand il précède ⟨noeudLie:7⟩.",
                       EB_AccEnNbreFautif, 63, 0, ePrismeFR::ErreursGrammaireNom});
}

namespace {
// A detached apposition whose subject is understood («tu», «nous», «vous»):
// its gender or number is the one the pronoun settings give that subject.
ResultatMessage* MessageAccordSujetSousEntendu(ResultatMessage* out, CorrectionCandidateFR& o, bool genreDuReferent) {
  SArbre* r = o.noeudReferent;
  // The subject has no word of its own in the text, so its number is sought through the conjugated
  // verb of the related node. v is null when either of them is missing, and the test below stops
  // there.
  SArbre* v = r ? DonneNoeudVerbeConjugue(r) : nullptr;
  std::uint8_t genre = 0, nombre = 0;
  kdt::ChaineN pronom;
  IdReglage reglage;
  // The order of the tests matters: v is checked before the call is made on it. The call fills
  // genre, nombre, pronom and reglage, and none of them is used unless it returns true.
  if (!v || !o.premierNoeud || !v->DonnePronomSelonReglage(genre, nombre, pronom, reglage)) return MessageVide(out);
  // Gender 3 reads as masculine and any other value as feminine; number 1 reads as singular and
  // any other value as plural. With genreDuReferent true and gender 3 the word is «masculin»,
  // whatever the number.
  const char* valeur =
      genreDuReferent ? (genre == 3 ? "masculin" : "féminin") : (nombre == 1 ? "singulier" : "pluriel");
  typContexte c;
  // The verb's own number is tested here, not the one from the settings. With a singular verb the
  // sentence speaks of the number without mentioning the settings. A plural verb can stand for one
  // person, as with «vous»: if nombre is then 1, the other branch explains that the subject was
  // defined as «singulier» in the settings and asks for the singular, although the verb is plural.
  if (!genreDuReferent && v->DonneNombreLex() == 1) {
    // Opens the parenthesis that the next line closes. The pronoun is a string given by the
    // settings and not a node, so it is added as plain text between pieces of template.
    AjouteGabarit(c, o, "⟨premierNoeud:7⟩ doit être du même nombre que le sujet sous-entendu de ⟨noeudLie:7⟩ (");
    c.AjouteChaine(pronom).AjouteTexte(").");
  } else {
    AjouteGabarit(c, o, "Le sujet sous-entendu de ⟨noeudLie:7⟩ (");
    // valeur is written here and again at the end of the sentence, so the stated setting and the
    // requested form cannot disagree.
    c.AjouteChaine(pronom).AjouteTexte(") a été défini comme ").AjouteTexte(valeur);
    AjouteGabarit(c, o, " dans vos réglages; ⟨premierNoeud:3⟩ devrait donc être au ");
    c.AjouteTexte(valeur).AjouteTexte(".");
  }
  // Nature and error type go by the same flag, 43 with the gender type and 63 with the number
  // type, and have to change together. The setting found above travels with the result, where the
  // other builders of these appositions have none to give.
  return RemplisResultatMessage(out, genreDuReferent ? 43 : 63, 2,
                                genreDuReferent ? EB_AccEnGenreFautif : EB_AccEnNbreFautif, c, G_ApposDetacheeAcc,
                                IdPrisme{ePrismeFR::ErreursGrammaireNom}, reglage, kSansSuggestion);
}
}  // namespace

ResultatMessage* MessageAccordApposDetacheeMQEstUnVerbe_GenreDuRef(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordSujetSousEntendu(out, o, true);
}
ResultatMessage* MessageAccordApposDetacheeMQEstUnVerbe_NombreDuRef(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordSujetSousEntendu(out, o, false);
}

// Defines a whole function whose name is Message plus the first argument, so the full names of
// these functions are not spelled out here. The remaining arguments are variadic to let the commas
// of the initializer through, and they must follow the order of LigneMessage. They are evaluated
// in the function's body, at each call, which applies to LienDicoLoc() in one entry.
#define VERBULE_MESSAGE_ACCORD(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisLigne(out, o, Accord{__VA_ARGS__});                             \
  }

// The nature is given entry by entry and cannot be deduced from the error type: EB_SingRequis goes
// with 63 here and with 47 in AccordAuxGoutsDuJour_Singulier, and EB_ApposInv goes with 47 or 63.
// The entries about gender use 43, those about tense or mood 59. A template that names noeudLie
// needs a related node to be filled; AccordAuCasParCas_Singulier has fixed text and names no node.
// The number inside a placeholder belongs to it and must be carried along when a sentence is
// reworded.
VERBULE_MESSAGE_ACCORD(AccordApposAttacheeAvecNomSing_Singulier,
                       "⟨premierNoeud:801⟩ est singulier quand on l’appose à un nom singulier.", EB_SingRequis, 63,
                       G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttacheeBebeAnimal_Masculin,
                       "On utilise le masculin quand on appose ⟨premierNoeud:1⟩ au nom ⟨noeudLie:1⟩ pour désigner "
                       "son petit.",
                       EB_MascRequis, 43, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttacheeAvecNom_Pluriel,
                       "⟨premierNoeud:801⟩ s’accorde en nombre avec ⟨noeudLie:1⟩, auquel il s’appose.",
                       EB_AccEnNbreFautif, 63, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttacheeFinMai_Singulier,
                       "⟨premierNoeud:1⟩ est au singulier quand on l’appose à ⟨noeudLie:1⟩.", EB_AccEnNbreFautif, 63,
                       G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttachee_Invariable,
                       "⟨premierNoeud:801⟩ est invariable quand on l’appose à un autre nom.", EB_ApposInv, 47,
                       G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttacheeLangueSeconde_Singulier1,
                       "⟨premierNoeud:801⟩ est invariable dans cette expression avec ⟨noeudLie:6⟩.", EB_ApposInv, 63,
                       G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttacheeLangueSeconde_Singulier2,
                       "L’expression ⟨premierNoeud:6⟩ est invariable quand on l’appose à un nom de langue, ici "
                       "⟨noeudLie:1⟩.",
                       EB_ApposInv, 63, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttacheeAvecNom_Masculin,
                       "⟨premierNoeud:801⟩ doit être au masculin quand on l’appose à un nom masculin.", EB_MascRequis,
                       43, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttacheePurX_Singulier, "⟨premierNoeud:801⟩ doit être au singulier dans cet emploi.",
                       EB_AccEnNbreFautif, 63, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposAttachee_TjrsPluriel,
                       "⟨premierNoeud:801⟩ est toujours pluriel quand on l’appose à un autre nom.", EB_AccEnNbreFautif,
                       63, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposNum_Masculin,
                       "⟨premierNoeud:801⟩ est masculin quand on l’emploie comme ordinal (il indique alors le rang ou "
                       "le numéro, plutôt que la quantité).",
                       EB_MascRequis, 43, G_ApposNumerale, ePrismeFR::ErreursGrammaireNumeral)
VERBULE_MESSAGE_ACCORD(AccordApposNumMinuitEtUne_Feminin,
                       "⟨premierNoeud:801⟩ est féminin, car il sous-entend ici le nombre de \vGminutes\vg (ou de "
                       "\vGsecondes\vg) supplémentaires.",
                       EB_AccEnGenreFautif, 43, G_ApposNumerale, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordApposSurTemporelLeLundiSoir_Singulier,
                       "⟨premierNoeud:1⟩ est singulier quand il est apposé à ⟨noeudLie:1⟩ et que ce dernier est au "
                       "singulier.",
                       EB_SingRequis, 63, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordAuCondEtNonAuFutur,
                       "Parce que ⟨noeudLie:1⟩ est à l’imparfait, il est requis ici d’utiliser le conditionnel (et non "
                       "le futur).",
                       EB_TempsFautif, 59, G_ConjugIntro, ePrismeFR::ErreursOrthographeConjugaison)
VERBULE_MESSAGE_ACCORD(AccordGens_Feminin,
                       "⟨premierNoeud:7⟩ doit ici être féminin, même si ⟨noeudLie:1⟩ est habituellement masculin.",
                       EB_AccEnGenreFautif, 43, G_AccordGens, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordGens_Masculin,
                       "⟨premierNoeud:7⟩ doit rester masculin ici. Seuls de rares cas demandent le féminin avec "
                       "⟨noeudLie:1⟩.",
                       EB_AccEnGenreFautif, 43, G_AccordGens, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordNombreApresSans_Pluriel,
                       "En contexte négatif, ⟨premierNoeud:1⟩ est pluriel, puisque, s’il y en avait, il y aurait "
                       "logiquement plusieurs ⟨premierNoeud:1⟩.",
                       EB_AccEnNbreFautif, 63, G_NombreApresSans, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordNombreApresSans_Singulier,
                       "Dans l’expression \vGsans\vg ⟨premierNoeud:1⟩, ⟨premierNoeud:1⟩ est toujours singulier.",
                       EB_AccEnNbreFautif, 63, G_NombreApresSans, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordCouleurNOuDeN_Singulier,
                       "⟨premierNoeud:801⟩ est invariable quand il suit le mot ⟨noeudLie:2⟩.", EB_AccEnNbreFautif, 63,
                       G_CouleurDeMiel, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordAuxGoutsDuJour_Singulier,
                       "⟨premierNoeud:1⟩ s’écrit au singulier dans \vGau gout du jour\vg.", EB_SingRequis, 47,
                       ArborescenceGuide::LienDicoLoc(), ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordAuxPP_Invariable, "⟨premierNoeud:1⟩ comme auxiliaire est invariable.", EB_PPInv, 47,
                       G_PPAuxiliaire, ePrismeFR::ErreursGrammaireParticipe)
VERBULE_MESSAGE_ACCORD(AccordApposAttacheePiece_Singulier,
                       "Apposé à un montant d’argent, \vGpièce\vg est singulier, (on sous-entend\u00A0«pour chaque "
                       "pièce, chaque unité»).",
                       EB_AccEnNbreFautif, 63, G_ApposAttacheeAcc, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordAuCasParCas_Singulier,
                       "Dans \vGau cas par cas\vg, le déterminant contracté doit toujours être au singulier.",
                       EB_SingRequis, 63, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordAuFutur_PersDuRef, "Employé dans cette construction, le verbe doit être au futur.",
                       EB_FuturCond, 59, G_FuturEtCond, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordAuPasseSimpleEtNonAuSubjonctif, "L’indicatif est requis plutôt que le subjonctif.",
                       EB_ModeFautif, 59, G_ModePrincipale, ePrismeFR::ErreursGrammaireVerbe)

#undef VERBULE_MESSAGE_ACCORD

}  // namespace messages
