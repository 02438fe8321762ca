// Punctuation messages: paired signs without their twin, the apostrophe of
// an elision, colons after a presentative or repeated, final points that are
// missing, superfluous or misplaced, and signs to be replaced (by an
// exclamation or question mark, a point or a comma).
#include "analex/analex.h"
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace {

using namespace guides;
namespace pos = reglages_fr::pos;

// Constants of one message with a fixed text.
struct Constantes {
  // Callers fill this struct by position, as in {75, 2, type, article, prism}. Nature and level
  // are both integers, so swapping them would still compile and give a wrong message: keep this
  // order, or change each braced list with it.
  std::uint16_t nature;
  // In this file the alert prisms go with level 0 or 1 and the error prisms with level 2. The
  // exception is the missing colon after a presentative, which has level 1 under an error prism.
  std::uint32_t niveau;
  std::uint16_t typeErreur;
  std::int32_t article;
  ePrismeFR prisme;
  // A braced list that stops at the prism leaves this default value, so the message names no
  // particular setting.
  IdReglage reglage = IdReglage();
};

// Non-empty messages of this file all end here, and none carries a suggestion. The argument order
// differs from the struct's: the level goes last, and the setting comes before the prism.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const Constantes& k) {
  return messages::RemplisSansSuggestion(out, c, k.nature, k.typeErreur, k.article, k.reglage, k.prisme, k.niveau);
}

// For sentences that cite no word of the user's text. The context is local and dies on return, so
// nothing may keep a reference to it.
ResultatMessage* Texte(ResultatMessage* out, const char* texte, const Constantes& k) {
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, k);
}

// A paired sign whose twin is missing: an alert of the pairs prism.
ResultatMessage* Paire(ResultatMessage* out, const char* texte, std::uint16_t typeErreur) {
  // The text speaks of the sign that is present while the error type names the one that is absent.
  // For a lone «{», the sentence mentions the opening brace and the type is
  // EB_AccoladeFermanteManquante. Level 0 leaves it a simple alert.
  return Texte(out, texte, {31, 0, typeErreur, G_ParenthEtBalance, ePrismeFR::AlertesPonctuationPaires});
}

// A final-point error of nature 75.
ResultatMessage* PointFinal(ResultatMessage* out, const char* texte, std::uint16_t typeErreur, std::int32_t article,
                            IdReglage reglage = IdReglage()) {
  // This fixes level 2 and the error prism. Messages worded as a condition or a mere alert must
  // therefore call Texte directly, and those that cite a word build their own context and call
  // Remplis.
  return Texte(out, texte, {75, 2, typeErreur, article, ePrismeFR::ErreursPonctuationPointFinal, reglage});
}

// The missing final sign: 0 declarative point, 1 exclamation mark, 2 exclamation
// mark or point, 3 exclamation or question mark, 4 question mark.
ResultatMessage* RemplisMessagePointManquant(ResultatMessage* out, CorrectionCandidateFR&, int sorte) {
  // The initial error type serves kinds 1, 2 and 3, which share the exclamation branch; kinds 0
  // and 4 overwrite it. A value outside 0 to 4 would also get the exclamation wording, without the
  // note.
  typContexte c;
  std::uint16_t typeErreur = EB_PointExclamRequis;
  if (sorte == 0) {
    c.AjouteTexte("Le point a été omis à la fin de la phrase.");
    typeErreur = EB_PointFinalRequis;
  } else if (sorte == 4) {
    c.AjouteTexte("Le point d’interrogation a été omis à la fin de la phrase.");
    typeErreur = EB_PointInterroRequis;
  } else {
    c.AjouteTexte("Le point d’exclamation a été omis à la fin de la phrase.");
    // The note offers the other acceptable sign. Kind 2 adds «un point final standard serait aussi
    // possible ici», kind 3 adds «un point d’interrogation serait aussi possible ici», and kind 1
    // adds nothing because the exclamation mark is the sole answer. The added text begins with a
    // space since the first sentence ends without one.
    if (sorte == 2 || sorte == 3)
      c.AjouteTexte(" Note\u00a0: un point ")
          .AjouteTexte(sorte == 2 ? "final standard" : "d’interrogation")
          .AjouteTexte(" serait aussi possible ici.");
  }
  // The five kinds share nature, level, article and the end-of-paragraph setting. Only the text
  // and the error type vary, so a change to these constants affects all of them.
  return Remplis(out, c,
                 {75, 2, typeErreur, G_PonctuationFinale, ePrismeFR::ErreursPonctuationPointFinal,
                  IdReglageFR(pos::kPonctuationAjoutePointFinalFinParagr)});
}

// The flag does not touch the wording. False gives level 2 under the final-point error prism, true
// gives level 0 under the punctuation alert prism.
ResultatMessage* RemplisMessagePointDInterrogationRequis(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  const SArbre* noeud = o.DonneArbreMaman();
  typContexte c;
  // Category 321 on the parent tree selects «énoncé». With no tree, or any other category, the
  // text falls back on «phrase interrogative», so the message is never empty.
  c.AjouteTexte(noeud && noeud->DonneCategorie() == 321 ? "Un énoncé interrogatif" : "Une phrase interrogative");
  c.AjouteTexte(" doit se terminer par un point d’interrogation.");
  return Remplis(out, c,
                 {76, alerte ? 0u : 2u, EB_PointDInterroRequis, G_PointInterro,
                  alerte ? ePrismeFR::AlertesPonctuationPoint : ePrismeFR::ErreursPonctuationPointFinal});
}

// Same error or alert switch as for the question mark, but the text is fixed and the candidate is
// not read. The type here says that the sign in place is wrong, where the interrogative version
// says that a sign is required.
ResultatMessage* RemplisMessagePointDExclamationRequis(ResultatMessage* out, CorrectionCandidateFR&, bool alerte) {
  return Texte(out, "Il faut un point d’exclamation pour clore une phrase exclamative.",
               {76, alerte ? 0u : 2u, EB_PointFinalFautif, G_PointExclam,
                alerte ? ePrismeFR::AlertesPonctuationPoint : ePrismeFR::ErreursPonctuationPointFinal});
}

// A free function so that it can be passed as the test in the search made by
// MessagePonct_DeuxPointsManquant_Presentateur. It dereferences its argument at once and so needs
// a non-null word.
bool EcritAvecMajuscule(Mot* m) { return m->TexteCommenceParMajuscule(); }

}  // namespace

namespace messages {

// ---- Paired signs --------------------------------------------------------------------------------

ResultatMessage* MessagePonct_AccoladeFermanteManquante(ResultatMessage* out, CorrectionCandidateFR&) {
  // The functions of this section receive the candidate without reading it, since the sentence
  // does not depend on any node. They can therefore not return the empty message. The unused
  // parameter keeps the same signature as the messages that do cite a word.
  return Paire(out, "L’accolade ouvrante ne semble pas être refermée.", EB_AccoladeFermanteManquante);
}
ResultatMessage* MessagePonct_AccoladeOuvranteManquante(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "L’accolade fermante ne semble pas avoir été ouverte.", EB_AccoladeOuvranteManquante);
}
ResultatMessage* MessagePonct_BaliseFermanteManquante(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "La balise ouvrante ne semble pas être refermée.", EB_BaliseFermanteManquante);
}
ResultatMessage* MessagePonct_BaliseOuvranteManquante(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "La balise fermante ne semble pas avoir été ouverte.", EB_BaliseOuvranteManquante);
}
ResultatMessage* MessagePonct_CrochetFermantManquant(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "Le crochet ouvrant ne semble pas être refermé.", EB_CrochetFermantManquant);
}
ResultatMessage* MessagePonct_CrochetOuvrantManquant(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "Le crochet fermant ne semble pas avoir été ouvert.", EB_CrochetOuvrantManquant);
}
ResultatMessage* MessagePonct_GuillemetFermantManquant(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "Ce guillemet ouvrant ne semble pas avoir de jumeau fermant.", EB_GuillemetFermantManquant);
}
ResultatMessage* MessagePonct_GuillemetOuvrantManquant(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "Ce guillemet fermant ne semble pas avoir de jumeau ouvrant.", EB_GuillemetOuvrantManquant);
}
ResultatMessage* MessagePonct_ParentheseFermanteManquante(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "La parenthèse ouvrante ne semble pas être refermée.", EB_ParentheseFermanteManquante);
}
ResultatMessage* MessagePonct_ParentheseOuvranteManquante(ResultatMessage* out, CorrectionCandidateFR&) {
  return Paire(out, "La parenthèse fermante ne semble pas avoir été ouverte.", EB_ParentheseOuvranteManquante);
}

// ---- Apostrophe, colons, exclamation, question marks ------------------------------------------

ResultatMessage* MessagePonct_Apostrophe_PasAutrePonct(ResultatMessage* out, CorrectionCandidateFR&) {
  // The elision belongs to euphony, not to the end of the sentence, hence the direct call to Texte
  // with its own nature, article and prism instead of PointFinal.
  return Texte(out, "L’élision se fait avec une apostrophe.",
               {29, 2, EB_Apostrophe, G_Elision, ePrismeFR::ErreursSyntaxeEuphonie});
}

ResultatMessage* MessagePonct_DeuxPointsDeTrop_ApresPresentateur(ResultatMessage* out, CorrectionCandidateFR&) {
  // The sentence covers any symbol put between the two elements, while the error type is specific
  // to the colon. No setting is named here, unlike the repeated colon below.
  return PointFinal(out, "On ne met pas de ponctuation ou autre symbole entre le présentatif et l’élément présenté.",
                    EB_DeuxPointsFautifPresentateur, G_LettreIntro);
}

ResultatMessage* MessagePonct_DeuxPointsDeTrop_Multiple(ResultatMessage* out, CorrectionCandidateFR&) {
  // The rule admits exceptions («généralement»), so the message is tied to the setting on
  // tolerating several colons, although its level remains that of an error.
  return PointFinal(out, "Une phrase doit généralement se limiter à un seul deux-points.", EB_PlusieursDeuxPoints,
                    G_PDL119DeuxPoints, IdReglageFR(pos::kPonctuationTolerePlusieursDeuxPoints));
}

ResultatMessage* MessagePonct_DeuxPointsManquant_Presentateur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* presentatif = o.noeudReferent;
  // The referent is the presentative and the first node is the element it presents. Both are cited
  // in the sentence, so without either one the result is the empty message.
  if (!presentatif || !o.premierNoeud) return MessageVide(out);
  // The analyser is reached through the presentative's word. Either can be absent, and the null
  // result is tested before use on the next line.
  const RelaisAnalex* a = presentatif->mot ? presentatif->mot->DonneAnalex() : nullptr;
  // Looks, at the position where the presentative ends, for a word starting with a capital. If one
  // is found, only the colon is asked for. If none is found, or if there is no analyser, the
  // longer text also asks for an initial capital.
  const bool majuscule = a && a->TrouveMotAPosition(presentatif->DonneFin(), EcritAvecMajuscule, false, true);
  typContexte c;
  // Each code is chained right after the reference it goes with: 9 for the presented element here,
  // 6 for the presentative further down. Text added between a reference and its code would break
  // the pair.
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(9);
  c.AjouteTexte(majuscule ? " s’écrit préférablement avec un deux-points à gauche,"
                          : " s’écrit préférablement avec une majuscule initiale et un deux-points à gauche,");
  c.AjouteTexte(" puisqu’il suit le présentatif ");
  c.AjouteRefMot(presentatif->DonneNoeudPorteur()).AjouteCode(6);
  c.AjouteTexte(".");
  // Level 1 matches the «préférablement» of the text: this is a recommendation, even though it is
  // filed under an error prism.
  return Remplis(out, c,
                 {15, 1, EB_DeuxPointsFautifPresentateur, G_MajEtDeuxPoints, ePrismeFR::ErreursPonctuationPointFinal});
}

ResultatMessage* MessagePonct_Exclam_Interjection(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence is built around the interjection itself, so without the first node there is
  // nothing to cite and the message is empty.
  if (!o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Quand il agit comme complément exclamatif, ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(5);
  c.AjouteTexte(" devrait être suivi d’un point d’exclamation.");
  return Remplis(out, c, {75, 2, EB_PointDExclamRequis, M_Interj, ePrismeFR::ErreursPonctuationPointFinal});
}

ResultatMessage* MessagePonct_Interro_IncorrectPourDeclarative(ResultatMessage* out, CorrectionCandidateFR&) {
  // Shares its setting with MessagePonct_RemplaceParPoint_Indirecte, so both messages depend on
  // the same user choice. This one is an alert of level 1, the other an error of level 2.
  return Texte(out,
               "On évite à l’écrit une phrase déclarative terminée par un point d’interrogation, où la ponctuation "
               "reproduit l’intonation de l’oral.",
               {15, 1, EB_InterroDecla, G_StructInterroDir, ePrismeFR::AlertesPonctuationPoint,
                IdReglageFR(pos::kPonctuationTolereInterroAffirm)});
}

ResultatMessage* MessagePonct_Interro_ParticuleTu(ResultatMessage* out, CorrectionCandidateFR&) {
  // Both readings are possible, so the text asks the user to check, at level 0, and does not
  // impose a sign. The \vG and \vg marks enclose the cited word and must stay paired.
  return Texte(out,
               "Assurez-vous que la ponctuation finale est pertinente. Ce genre d’énoncé avec \vGtu\vg correspond "
               "parfois à une exclamation, parfois à une interrogation.",
               {15, 0, EB_PointDInterroRequis, G_PointInterro, ePrismeFR::AlertesPonctuationPoint});
}

// ---- Superfluous and misplaced final points -------------------------------------------------

ResultatMessage* MessagePonct_PointFinalDeTrop_ApresAbrev(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The abbreviation to cite is the referent, not the first node as in most neighbouring messages
  // that quote a word.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le point final déclaratif absorbe toujours le point abréviatif de ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(".");
  return Remplis(out, c, {92, 2, EB_PointFinalFautif, G_PonctuationFinale, ePrismeFR::ErreursPonctuationPointFinal});
}

ResultatMessage* MessagePonct_PointFinalDeTrop_ApresDate(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Category 187 selects the semicolon wording. A missing node, a node without a word or any other
  // category gives the wording with «point», so the message is always filled.
  const bool pointVirgule = o.premierNoeud && o.premierNoeud->mot && o.premierNoeud->mot->EstCategorie(187);
  return PointFinal(out,
                    pointVirgule ? "L’indication d’une date ne doit pas se terminer par un point-virgule."
                                 : "L’indication d’une date ne doit pas se terminer par un point.",
                    EB_PointFinalFautifDate, G_Dates);
}

ResultatMessage* MessagePonct_PointFinalDeTrop_ApresDate_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // The null test comes first so that no trait is read on a missing node. The first matching trait
  // then wins: 1234 for the ellipsis, 1232 for the exclamation mark, 1233 for the question mark.
  // With trait 1232 the sentence ends «Assurez-vous que le point d’exclamation est justifié ici.»
  // Anything else gets the neutral «cette ponctuation».
  const char* justification = !n                ? "cette ponctuation est justifiée"
                              : n->ATrait(1234) ? "les points de suspension sont justifiés"
                              : n->ATrait(1232) ? "le point d’exclamation est justifié"
                              : n->ATrait(1233) ? "le point d’interrogation est justifié"
                                                : "cette ponctuation est justifiée";
  typContexte c;
  c.AjouteTexte("Une date ne se termine généralement pas par un point. Assurez-vous que ");
  c.AjouteTexte(justification).AjouteTexte(" ici.");
  return Remplis(out, c, {15, 0, EB_PointFinalFautifDate, G_Dates, ePrismeFR::AlertesPonctuationPoint});
}

ResultatMessage* MessagePonct_PointFinalDeTrop_ApresPresentateur(ResultatMessage* out, CorrectionCandidateFR&) {
  // The advice holds only if the text is administrative correspondence. It therefore keeps nature
  // 75 but goes through Texte with level 0 and the alert prism, which PointFinal would not allow.
  return Texte(out,
               "S’il s’agit bien d’une correspondance administrative, le point final est superflu ici. Enlevez-le.",
               {75, 0, EB_PointFinalFautif, G_PonctuationFinale, ePrismeFR::AlertesPonctuationPoint});
}

ResultatMessage* MessagePonct_PointFinalDeTrop_DansAdresse(ResultatMessage* out, CorrectionCandidateFR&) {
  // Same error type as other superfluous points; the article on address punctuation is what sets
  // this case apart for the user.
  return PointFinal(out, "On ne met pas de point à la fin des lignes d’une adresse.", EB_PointFinalFautif,
                    G_PonctuationAdresse);
}

ResultatMessage* MessagePonct_PointFinalDeTrop_Multiple(ResultatMessage* out, CorrectionCandidateFR&) {
  return PointFinal(out, "On ne ponctue pas un énoncé plusieurs fois.", EB_PointFinalRepetay, G_PonctuationFinale);
}

ResultatMessage* MessagePonct_PointFinalDeTrop_Multiple_Parenthese(ResultatMessage* out, CorrectionCandidateFR&) {
  // For a point on both sides of the closing parenthesis: the inner one stays and the outer one
  // goes. The next message treats the point that stands outside alone, which is moved and not
  // deleted.
  return Texte(out,
               "Le point à l’intérieur et celui à l’extérieur de la parenthèse font double emploi. Conservez "
               "seulement le point intérieur.",
               {15, 2, EB_PointFinalParentheses, G_ParenthEtPonct, ePrismeFR::ErreursPonctuationPointFinal});
}

ResultatMessage* MessagePonct_PointFinalMalPlace_Parenthese(ResultatMessage* out, CorrectionCandidateFR&) {
  // The text rests on there being no enclosing sentence. With one, the outer point would belong to
  // that sentence, so this message must not be used there.
  return Texte(out,
               "En l’absence de phrase englobante, le point à l’extérieur de la parenthèse doit être déplacé à "
               "l’intérieur.",
               {15, 2, EB_PositionPointFinal, G_ParenthEtPonct, ePrismeFR::ErreursPonctuationPointFinal});
}

// ---- Missing final points ------------------------------------------------------------------------

ResultatMessage* MessagePonct_PointManquant_PointDeclar(ResultatMessage* out, CorrectionCandidateFR& o) {
  // This wrapper and the next four differ only in the number passed. It must match the numbering
  // of RemplisMessagePointManquant, as the compiler cannot detect a wrong kind.
  return RemplisMessagePointManquant(out, o, 0);
}
ResultatMessage* MessagePonct_PointManquant_PointExclam(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePointManquant(out, o, 1);
}
ResultatMessage* MessagePonct_PointManquant_PointExclamOuDeclar(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePointManquant(out, o, 2);
}
ResultatMessage* MessagePonct_PointManquant_PointExclamOuInterro(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePointManquant(out, o, 3);
}
ResultatMessage* MessagePonct_PointManquant_PointInterro(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePointManquant(out, o, 4);
}

ResultatMessage* MessagePonct_PointManquant_ConjOr(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Unlike the other missing signs, this one cites the conjunction and leaves a choice between two
  // signs. It therefore needs the first node, and uses the coordination prism and a general
  // punctuation error type.
  if (!o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("La conjonction ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" doit être précédée d’une ponctuation forte (point ou point-virgule).");
  return Remplis(out, c, {75, 2, EB_ErreurDePonctuation, G_VirgAvecOr, ePrismeFR::ErreursPonctuationCoordination});
}

ResultatMessage* MessagePonct_PointVirgDeTrop_ApresPresentateur(ResultatMessage* out, CorrectionCandidateFR&) {
  // The semicolon may separate items of a list, so the text states that condition and stays an
  // alert of level 0.
  return Texte(out, "S’il ne sépare pas deux éléments d’une énumération, le point-virgule est superflu ici.",
               {75, 0, EB_PointFinalFautif, G_PointVirgule, ePrismeFR::AlertesPonctuationPoint});
}

ResultatMessage* MessagePonct_PonctMultiple(ResultatMessage* out, CorrectionCandidateFR&) {
  // A matter of usage on which grammars differ, hence level 1 and the setting for criticised words
  // instead of one of the punctuation settings.
  return Texte(out, "Certaines grammaires déconseillent de multiplier la ponctuation.",
               {15, 1, EB_Critiquay, G_PonctuationFinale, ePrismeFR::AlertesPonctuationPoint,
                IdReglageFR(pos::kConfusionsAlerterMotsCritiques)});
}

// ---- Signs to be replaced --------------------------------------------------------------------------

ResultatMessage* MessagePonct_RemplaceParExclam(ResultatMessage* out, CorrectionCandidateFR& o) {
  // False asks for the error version, true in the next function for the alert. Both give the same
  // sentence.
  return RemplisMessagePointDExclamationRequis(out, o, false);
}
ResultatMessage* MessagePonct_RemplaceParExclam_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePointDExclamationRequis(out, o, true);
}
ResultatMessage* MessagePonct_RemplaceParExclam_Expression(ResultatMessage* out, CorrectionCandidateFR&) {
  // Nature, level, type, article and prism equal those of the error version above. Only the
  // sentence changes, to speak of a fixed expression and not of an exclamative sentence.
  return Texte(out, "Cette expression doit se terminer par un point d’exclamation.",
               {76, 2, EB_PointFinalFautif, G_PointExclam, ePrismeFR::ErreursPonctuationPointFinal});
}
ResultatMessage* MessagePonct_RemplaceParInterro(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePointDInterrogationRequis(out, o, false);
}
ResultatMessage* MessagePonct_RemplaceParInterro_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePointDInterrogationRequis(out, o, true);
}
ResultatMessage* MessagePonct_RemplaceParInterro_AdvOu(ResultatMessage* out, CorrectionCandidateFR&) {
  // Whether «où» asks a question depends on the meaning, so the requirement is put as a condition,
  // at level 0, and the article is the one on direct interrogation.
  return Texte(out, "Si cette phrase avec \vGoù\vg est une \vGquestion posée\vg, le point d’interrogation est requis.",
               {15, 0, EB_PointDInterroRequis, G_StructInterroDir, ePrismeFR::AlertesPonctuationPoint});
}
ResultatMessage* MessagePonct_RemplaceParInterro_DiscoursRapporte(ResultatMessage* out, CorrectionCandidateFR&) {
  // Here the comma itself gives way to the question mark. In the version for quotation marks at
  // the end of this file, the mark goes inside the quotes and the comma is removed, so the two
  // instructions must not be exchanged.
  return Texte(out,
               "Si le discours rapporté constitue une interrogation directe, il doit se terminer par un point "
               "d’interrogation. Dans ce cas, remplacez la virgule par un point d’interrogation.",
               {15, 1, EB_PointDInterroRequis, G_PointInterro, ePrismeFR::AlertesPonctuationPoint});
}
ResultatMessage* MessagePonct_RemplaceParPoint_Indirecte(ResultatMessage* out, CorrectionCandidateFR&) {
  // The indirect question is a matter of syntax, hence the interrogative syntax prism and not the
  // final-point one.
  return Texte(out,
               "Le point d’interrogation est inapproprié: cette phrase n’est pas une interrogation directe; elle "
               "contient plutôt une interrogation indirecte.",
               {76, 2, EB_PointDInterroFautif, G_StructInterroIndir, ePrismeFR::ErreursSyntaxeInterrogative,
                IdReglageFR(pos::kPonctuationTolereInterroAffirm)});
}
ResultatMessage* MessagePonct_RemplaceParVirgule_AppelDeLettre(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Category 185 on the first node selects the colon wording. Without a node, or with another
  // category, the text names the exclamation mark, so callers should use this message for these
  // two signs.
  const bool deuxPoints = o.premierNoeud && o.premierNoeud->DonneCategorie() == 185;
  typContexte c;
  c.AjouteTexte("Dans la formule d’appel d’une lettre, on utilise la virgule, et non ");
  c.AjouteTexte(deuxPoints ? "les deux-points" : "le point d’exclamation").AjouteTexte(".");
  // Type, article and nature stay the same whichever sign was found; only the sentence
  // distinguishes them. The prism is that of the absent comma, since the comma is what the formula
  // lacks.
  return Remplis(out, c,
                 {12, 2, EB_DeuxPointsFautifAppelDeLettre, G_AppelDeLettre, ePrismeFR::ErreursPonctuationVirgAbsente});
}
ResultatMessage* MessagePonct_RemplaceParVirgule_Salutation(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "Dans cette formule de salutation, on utilise généralement la virgule.",
               {76, 2, EB_PointFautifSalutation, G_FormulesSalutation, ePrismeFR::ErreursPonctuationPointFinal});
}
ResultatMessage* MessagePonct_RemplaceSlashParVirgule_AppelDeLettre(ResultatMessage* out, CorrectionCandidateFR&) {
  // Same article and prism as the message on the letter's opening formula, but this one also names
  // the setting on missing commas.
  return Texte(out, "Ici, c’est la virgule qui convient.",
               {76, 2, EB_VirgRequiseEtNonSlash, G_AppelDeLettre, ePrismeFR::ErreursPonctuationVirgAbsente,
                IdReglageFR(pos::kPonctuationAlerterVirgulesManquantes)});
}
ResultatMessage* MessagePonct_RemplaceVirguleParInterro(ResultatMessage* out, CorrectionCandidateFR&) {
  // The clause is already recognised as a question here, so the replacement is stated outright at
  // level 2. The versions for reported speech depend on a condition and remain alerts.
  return Texte(out,
               "La virgule termine ici une sous-phrase interrogative; on doit la remplacer par un point "
               "d’interrogation.",
               {76, 2, EB_PointDInterroRequis, G_PointInterro, ePrismeFR::ErreursPonctuationPointFinal});
}
ResultatMessage* MessagePonct_RemplaceVirguleParInterro_DansGuillemets(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out,
               "Si le discours rapporté constitue une interrogation directe, il doit se terminer par un point "
               "d’interrogation (à l’intérieur des guillemets). Dans ce cas, enlevez la virgule.",
               {15, 0, EB_PointDInterroRequis, G_PointInterro, ePrismeFR::AlertesPonctuationPoint});
}

}  // namespace messages
