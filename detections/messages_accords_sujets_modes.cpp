// The agreement messages of verbs with their subjects in fixed expressions
// («peu importe», «reste que», «soit», «vive»), of impersonal constructions
// and subjects taken up by another word, and of the mood of relatives and of
// verbs after «que» or «chaque fois que».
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

using namespace guides;

namespace {
using Accord = LigneMessage;

// A row that cites the related node: the empty result without it.
ResultatMessage* RemplisAvecNoeudLie(ResultatMessage* out, CorrectionCandidateFR& o, const Accord& ligne) {
  // The test comes before the row is expanded, so builders with a related node in their text need
  // no check of their own. The row may be a temporary: it lives until the call returns.
  return o.noeudReferent ? RemplisLigne(out, o, ligne) : MessageVide(out);
}
}  // namespace

// Only the number is at issue. The guide is the one on subject and verb, but the prism is that of
// pronouns, so the message is filed with pronoun errors.
ResultatMessage* MessageAccordSujetAvecVerbe_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageMemeGenreNombre(out, o, false, true, G_AccordSujetVerbe, ePrismeFR::ErreursGrammairePronom,
                                IdReglage());
}

ResultatMessage* MessageAccordPresentateurSoitOuVive_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The node and its word are tested before the verb is compared, so a missing one simply means
  // «not vive» and leads to the wording for «soit».
  const bool vive = o.premierNoeud && o.premierNoeud->mot && o.premierNoeud->mot->EstMotFixe(MotFixeVivreV);
  typContexte c;
  c.AjouteTexte("Dans cet emploi, ");
  // If the word cannot be cited, the text already gathered in the local context is dropped and the
  // result is empty, rather than a sentence with a hole in it.
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩")) return MessageVide(out);
  // The sentence is assembled in pieces because its middle varies: «vive» plays the part «d’une
  // interjection», and any other word that of «d’un présentatif». The surrounding literals carry
  // the spaces.
  c.AjouteTexte(" joue davantage le rôle ").AjouteTexte(vive ? "d’une interjection" : "d’un présentatif");
  c.AjouteTexte(" que d’un verbe. Pour cette raison, il reste au singulier.");
  return RemplisLigne(out, c, {nullptr, EB_HabituellementSing, 63, G_SoitOuVive, ePrismeFR::ErreursGrammaireVerbe});
}

// The auxiliary of the anterior action takes the circumflex of the past
// conditional, second form; the verb is cited by its text.
ResultatMessage* MessageAccordQuiEutPP_SubjonctifImparfait(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // The related node is read directly below for its text, so it has to be checked before any piece
  // is appended.
  if (!r) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Parce qu’il décrit une action antérieure à une autre action passée, le verbe \vG");
  // The text goes in as a plain string between the \vG that ends the previous literal and the \vg
  // that starts the next one. The two marks must stay paired around it.
  c.AjouteChaine(r->DonneTexteMot());
  // The space before the colon is a no-break one, written as an escape, so that the colon cannot
  // move to the next line alone.
  c.AjouteTexte("\vg doit être au conditionnel passé. Son auxiliaire prend donc l’accent circonflexe\u00A0: ");
  // The related verb appears a second time, now through a placeholder and after its auxiliary, so
  // that the sentence ends on the two words side by side.
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩ ⟨noeudLie:3⟩.")) return MessageVide(out);
  return RemplisLigne(out, c,
                      {nullptr, EB_ModeFautif, 31, G_PasseAnterieurFautif, ePrismeFR::ErreursOrthographeConjugaison});
}

// «reste que», «reste à»: an impersonal «il» is understood; the error type
// says whether the number, the person or both are at fault.
ResultatMessage* MessageAccordResteQue_P3Sing(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!o.noeudReferent || !n) return MessageVide(out);
  // The number is tested as a bit and the person as a value: a number of 1 or 3 counts as
  // singular, 2 does not, and person 4 is the third person.
  const bool singulier = n->DonneNombreLex() & 1, troisieme = n->DonnePersonne() == 4;
  // Number 2 with person 4 is a fault of number, number 1 with another person a fault of person.
  // Everything else gets the general type, such as number 2 with another person, where both are
  // wrong.
  const std::uint16_t typeErreur = !singulier && troisieme   ? EB_AccEnNbreFautif
                                   : singulier && !troisieme ? EB_AccPersFautifSujetVerbe
                                                             : EB_AccFautif;
  // The nature is derived from the type just chosen: 63 for number, 66 for the general type and 72
  // for person, which is what remains. A new error type above would silently fall into 72.
  const std::uint16_t nature = typeErreur == EB_AccEnNbreFautif ? 63 : typeErreur == EB_AccFautif ? 66 : 72;
  return RemplisLigne(out, o,
                      {"⟨noeudLie:1⟩ doit être à la 3e personne du singulier puisqu’un \vGil\vg impersonnel est "
                       "sous-entendu (\vGil \vg⟨noeudLie:1⟩\vG…\vg).",
                       typeErreur, nature, G_ResteQue, ePrismeFR::ErreursGrammaireVerbe});
}

// The expression is rebuilt around the related node, with «pas» before it and «que» after it, so
// that the writer's own word appears in the middle.
ResultatMessage* MessageAccordPasBesoinQueX_Subjonctif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAvecNoeudLie(out, o,
                             {"Le subjonctif est requis après l’expression \vGpas\vg ⟨noeudLie:1⟩ \vGque\vg…",
                              EB_ModeFautif, 58, G_ModeSelonRegime, ePrismeFR::ErreursGrammaireVerbe});
}
// The word that takes up the subject is the evidence for the plural, so it is cited first and the
// subject second. The guide and prism are those of «tous».
ResultatMessage* MessageAccordSujetAvecReprisePlur_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAvecNoeudLie(out, o,
                             {"Puisqu’il est repris par ⟨noeudLie:6⟩, qui implique le pluriel, ⟨premierNoeud:807⟩ "
                              "devrait aussi être au pluriel.",
                              EB_AccEnNbreFautif, 63, G_AccordTousEtMotRepris, ePrismeFR::ErreursGrammaireTout});
}
// Here the verb, whose plural is taken as certain, decides the number of the subject, the reverse
// of the usual direction. The related node is therefore the verb and the first node the word to
// correct.
ResultatMessage* MessageAccordSujetLeurNNonAudibleVerbePlurAudible_Pluriel(ResultatMessage* out,
                                                                           CorrectionCandidateFR& o) {
  return RemplisAvecNoeudLie(out, o,
                             {"Le verbe ⟨noeudLie:1⟩, pluriel, exige que ⟨premierNoeud:1⟩ soit aussi au pluriel.",
                              EB_AccSujetVerbeFautif, 63, G_AccordSujetVerbe, ePrismeFR::ErreursGrammaireVerbe});
}

// The generated builders do not check for a related node. A text that cites ⟨noeudLie⟩ belongs
// with RemplisAvecNoeudLie above; the rows below cite the first node or no node at all.
#define VERBULE_MESSAGE_ACCORD(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisLigne(out, o, Accord{__VA_ARGS__});                             \
  }

// The fields after the text are the error type, a number, the guide article and the prism. The
// article is 0 here and in the rows on «pas besoin de» and «qui bon te semble»; the others name a
// guide.
VERBULE_MESSAGE_ACCORD(AccordNEutEteX_SubjImparf,
                       "Le verbe est conjugué au passé antérieur alors que cette expression exige le subjonctif "
                       "plus-que-parfait.",
                       EB_ModeFautif, 58, 0, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordPeuImporte_P3, "Le verbe doit être à la troisième personne dans cette expression.",
                       EB_AccPersFautifSujetVerbe, 72, G_PeuImporte, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordPeuImporte_Singulier, "Le verbe reste au singulier dans cette expression.",
                       EB_AccEnNbreFautif, 63, G_PeuImporte, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordPeuxJe_Euphonie, "Quand le pronom \vGje\vg est inversé, on emploie la forme \vGpuis\vg.",
                       EB_EuphonieRequise, 35, G_Euphonie, ePrismeFR::ErreursSyntaxeEuphonie)
VERBULE_MESSAGE_ACCORD(AccordPasBesoinDeX_Singulier,
                       "⟨premierNoeud:801⟩ reste au singulier dans cette expression avec \vGpas\vg.", EB_SingRequis, 63,
                       0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordQuiBonTeSemble_Singulier,
                       "⟨premierNoeud:802⟩ est toujours au singulier dans cette expression.", EB_SingRequis, 63, 0,
                       ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordRelat_Indicatif,
                       "Dans cette proposition relative, ⟨premierNoeud:1⟩ se conjugue normalement à l’indicatif.",
                       EB_ModeFautif, 58, G_ModeRelative, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordRelatChaqueFoisQue_Indicatif,
                       "Quand il est introduit par \vGchaque fois que\vg, ⟨premierNoeud:1⟩ doit être à l’indicatif.",
                       EB_ModeFautif, 58, G_ModeSelonConj, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordSujetImpers_Singulier,
                       "⟨premierNoeud:7⟩ doit être au singulier dans une tournure impersonnelle.", EB_AccEnNbreFautif,
                       63, G_SujetILImpersonnel, ePrismeFR::ErreursGrammaireVerbe)

#undef VERBULE_MESSAGE_ACCORD

}  // namespace messages
