// The alerts on register («t’», «tranquille», «vivement», «r’»…), on the
// number or gender a word usually takes in a fixed expression or after the
// word that governs it, on a Québec spelling, on future and conditional, on
// gender (by sense, incompatible, rare), on the writing of the time of day,
// on the gender hiatus in a coordination, on homophones («aussitôt», «moi»,
// «différend»), on «ils y avaient» and on improprieties (prepositions,
// comparatives, relative pronouns, set formulas, «week»), on the inversion
// of the subject pronoun, on rare adverb constructions, on «le plus» and on
// word order: premierNoeud is the word the alert is on, noeudLie
// (noeudReferent) the word it is judged by.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_formes_mots.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace messages {

using namespace guides;
namespace pos = reglages_fr::pos;

namespace {

// Answers false for a node without a head word, so the callers can chain these tests in a cascade
// of ternaries and let the last branch take both an unexpected word and a missing one.
bool EstMotFixeTete(const SArbre* n, NoMotFixe f) {
  const Mot* m = MotDeTete(n);
  return m && m->EstMotFixe(f);
}

// The head word of the first node conjugated in `modes` and `temps`, in its
// own person, gender and number; empty for a word that is not a verb.
TypeSuggestion FormeConjuguee(const SArbre* n, std::uint8_t modes, std::uint8_t temps) {
  // The suggestion starts out empty and is returned in that state when the test below fails, so a
  // caller can pass the result on without checking it; the alert then simply carries no conjugated
  // form.
  TypeSuggestion s;
  // Non-zero modes are what marks the word as a verb here. Mode and tense are replaced by the
  // arguments, while person, gender and number are handed back exactly as the word gives them, so
  // the proposed form still fits the subject.
  if (const Mot* m = MotDeTete(n); m && m->DonneModes())
    s.texte = m->DonneFormeFlechie(modes, temps, m->DonnePersonnes(), m->DonneGenre(), m->DonneNombre(), 0);
  return s;
}

// Shared by the alerts below that report a familiar turn. It is a namespace constant read only
// when a message is built, never while another constant is being initialised.
const IdReglage kFamiliersMoyen = IdReglageFR(pos::kNiveauxAlerterFamiliersMoyen);

// "… est généralement au ‹wording› dans cette expression avec ‹related node›":
// the wording is the first flag set among singular, plural, feminine, else
// masculine; `grave` makes it an error.
ResultatMessage* MessageGeneralementDansExpression(ResultatMessage* out, CorrectionCandidateFR& o, bool singulier,
                                                   bool pluriel, bool feminin, bool grave) {
  SArbre* n = o.premierNoeud;
  // Both nodes are cited by the templates that follow, so a missing one gives the empty message
  // before any text is written.
  if (!o.noeudReferent || !n) return MessageVide(out);
  // The wording and the error type are picked by two cascades that test the flags in the same
  // order, and they must stay in step. With only the plural flag set, the text says "pluriel" and
  // the type is EB_HabituellementPlur; with no flag set, both fall through to the masculine.
  const char* libelle = singulier ? "singulier" : pluriel ? "pluriel" : feminin ? "féminin" : "masculin";
  const std::uint16_t typeErreur = singulier ? EB_HabituellementSing
                                   : pluriel ? EB_HabituellementPlur
                                   : feminin ? EB_HabituellementFem
                                             : EB_HabituellementMasc;
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ est généralement au ");
  c.AjouteTexte(libelle);
  AjouteGabarit(c, o, " dans cette expression avec ⟨noeudLie:1⟩");
  // The advice to make the other words agree is left out when the node ends with its own word or
  // is fixed. This piece has no full stop, because the one appended next closes the sentence in
  // both cases.
  if (!n->FinitAvecSonMotOuFige())
    AjouteGabarit(c, o, "; si c’est le cas, accordez en conséquence tous les mots se rapportant à ⟨premierNoeud:1⟩");
  c.AjouteTexte(".");
  // The first field is null because the text is already in the context. The severity flag moves
  // two fields together: level 2 goes with the error prism, level 0 with the alert prism. The
  // error type does not depend on it, so an error and an alert on the same number share one type.
  return RemplisAlerte(out, c,
                 {nullptr, typeErreur, 15, grave ? 2u : 0u, 0,
                  grave ? ePrismeFR::ErreursGrammaireNom : ePrismeFR::AlertesGrammaireNom});
}

// "‹related node› requiert souvent le ‹nombre› dans …. Vérifiez que ‹first
// node›‹ au autre nombre› est correct.": the number is cited only for a first
// node that varies in it.
ResultatMessage* MessageRequiertSouvent(ResultatMessage* out, CorrectionCandidateFR& o, const char* debut,
                                        const char* autreNombre, std::uint16_t typeErreur, std::uint32_t niveau) {
  // The related node opens the sentence through the text passed in as the beginning, and the first
  // node closes it, so both must be present. The beginning has to stop right after the first node,
  // because the pieces added below continue the same sentence.
  SArbre* n = o.premierNoeud;
  if (!o.noeudReferent || !n) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, debut);
  // Both this piece and the next start with a space, so the sentence is well spaced with or
  // without it: "Vérifiez que X au singulier est correct." for a word that varies in number,
  // "Vérifiez que X est correct." for one that does not.
  if (n->VarieEnNombre()) c.AjouteTexte(autreNombre);
  c.AjouteTexte(" est correct.");
  return RemplisAlerte(out, c, {nullptr, typeErreur, 15, niveau, 0, ePrismeFR::AlertesGrammaireNom});
}

// Fixes the text of the plural case and leaves only the type and level to the caller, because two
// alerts below say the same thing with different weight.
ResultatMessage* MessageRequiertSouventPluriel(ResultatMessage* out, CorrectionCandidateFR& o,
                                               std::uint16_t typeErreur, std::uint32_t niveau) {
  // The number quoted at the end is the opposite of the one required: the word is expected in the
  // plural, so what the user is asked to confirm is the singular.
  return MessageRequiertSouvent(
      out, o, "⟨noeudLie:7⟩ requiert souvent le pluriel dans cette construction. Vérifiez que ⟨premierNoeud:7⟩",
      " au singulier", typeErreur, niveau);
}

}  // namespace

// Each use defines one function with the signature shared by all the messages. The arguments fill
// an Alerte by position: text, error type, a number, level, guide article, prism, then optionally
// the setting, the suggestion and a flag. The macro is variadic because the entries stop at
// different points, with six to nine values. It is undefined at the end of the file, so further
// entries must come before that.
#define VERBULE_MESSAGE_FIGEE(nom, ...)                                           \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisAlerte(out, o, Alerte{__VA_ARGS__});                             \
  }

// In these texts \v is a single control character and the letter after it tells what it does: a
// capital opens a span and the same letter in lower case closes it, as in \vG and \vg. Spans must
// be closed, either in the same literal or in a piece appended later. A name between angle
// brackets is filled from the candidate, and the number after the colon selects how it is cited.
VERBULE_MESSAGE_FIGEE(AccordFamTPourTu_Euphonie,
                      "L’emploi de \vGt’\vg au lieu de \vGtu\vg relève de la langue orale familière.", EB_Fam, 40, 2,
                      G_TuElidayFam, ePrismeFR::ErreursSyntaxeEuphonie, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFamTranquilleApresNombre,
                      "L’utilisation de \vGtranquille\vg pour exprimer un nombre de façon vague relève de la langue "
                      "familière.",
                      EB_FamSynt, 40, 2, G_Fam, ePrismeFR::ErreursSyntaxeDivers, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFamVivementX,
                      "L’adverbe \vGvivement\vg, quand il exprime sa hâte de voir un évènement se produire, relève de "
                      "la langue familière.",
                      EB_Fam, 40, 1, G_Fam, ePrismeFR::AlertesLexiqueNiveaux, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFam_R_Apostr_Pour_Re,
                      "Le remplacement du \vGe\vg par une apostrophe dans le préfixe \vGre\vg pour imiter l’oral "
                      "relève de la langue familière.",
                      EB_Fam, 40, 1, G_Fam, ePrismeFR::AlertesLexiqueNiveaux, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFamToutDevantPP,
                      "Cette tournure avec \vGtout\vg devant le verbe est familière. Déplacez ⟨premierNoeud:1⟩ devant "
                      "⟨dernierNoeud:5⟩.",
                      EB_FamSynt, 40, 1, G_Fam, ePrismeFR::AlertesLexiqueNiveaux, kFamiliersMoyen)
VERBULE_MESSAGE_FIGEE(AlerteFilleSing_PlurOuEnsemble,
                      "Dans ce contexte, ⟨premierNoeud:7⟩ doit normalement être pluriel ou représenter un groupe.",
                      EB_HabituellementPlur, 15, 1, 0, ePrismeFR::SansPrisme)
VERBULE_MESSAGE_FIGEE(AlerteFilleSing_SurtoutPluriel, "⟨premierNoeud:7⟩ est habituellement pluriel dans ce contexte.",
                      EB_HabituellementPlur, 15, 1, 0, ePrismeFR::SansPrisme)
VERBULE_MESSAGE_FIGEE(AlerteNombreApresSans_HabituellementPlur,
                      "En contexte négatif, ⟨premierNoeud:801⟩ est le plus souvent au pluriel, puisque, s’il y en "
                      "avait, il y en aurait probablement plusieurs.",
                      EB_HabituellementPlur, 15, 1, G_NombreApresSans, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_FIGEE(AlerteNombreApresSans_HabituellementSing,
                      "⟨premierNoeud:801⟩ s’écrit souvent au singulier quand il suit \vGsans\vg. Assurez-vous que le "
                      "pluriel est justifié.",
                      EB_AccEnNbreFautif, 15, 0, G_NombreApresSans, ePrismeFR::AlertesGrammaireNom)

ResultatMessage* MessageAlerteFillePlur_SingRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The mirror image of the plural helper: the singular is required, so the number the user is
  // asked to confirm is the plural.
  return MessageRequiertSouvent(
      out, o, "⟨noeudLie:7⟩ requiert souvent le singulier dans ce contexte. Vérifiez que ⟨premierNoeud:7⟩",
      " au pluriel", EB_SingRequis, 0);
}
ResultatMessage* MessageAlerteFilleSing_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Same text as the next method. What differs is the type and the level: 1 for a usual plural, 0
  // for a required one.
  return MessageRequiertSouventPluriel(out, o, EB_HabituellementPlur, 1);
}
ResultatMessage* MessageAlerteFilleSing_PlurRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Level 0 and EB_PlurRequis set this alert apart from the usual-plural one; a change of wording
  // belongs in the shared helper, where it reaches both.
  return MessageRequiertSouventPluriel(out, o, EB_PlurRequis, 0);
}

// W, the head word of the first node: «plus» proposes «plus tôt», «tellement»
// «de si bonne heure», any other «de (d’) W bonne heure».
ResultatMessage* MessageAlerteFamTropDeBonneHeure(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // The head word of the first node drives every choice below, so it is fetched once and its
  // absence gives the empty message.
  const Mot* w = MotDeTete(n);
  typContexte c;
  // The template is expanded as the last operand, so it runs only once both nodes are known to be
  // there. If it reports failure the message is dropped; the text already written is in a local
  // context and goes with it.
  if (!o.noeudReferent || !w ||
      !AjouteGabarit(c, o, "La tournure ⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ relève de la langue familière. "))
    return MessageVide(out);
  // The word "plus" cannot go through the general pattern, which would yield "de plus bonne
  // heure"; it gets a fixed text with a comparative instead.
  if (w->EstMotFixe(MotFixePlusAdvCompar)) {
    c.AjouteTexte(
        "Elle peut être remplacée par \vGplus tôt\vg (ou par \vGde meilleure heure\vg qui, cependant, relève de la "
        "langue soutenue).");
  } else {
    // The elided form has no space after it, while "de " carries its space inside the span, so the
    // next piece can be appended directly in both cases. "assez" gives "d’assez bonne heure" and
    // "trop" gives "de trop bonne heure".
    c.AjouteTexte("Dites plutôt ").AjouteTexte(w->CommenceParVoyelle() ? "\vGd’\vg" : "\vGde \vg");
    // "tellement" is replaced by "si" rather than repeated. The preposition was chosen from the
    // first letter of "tellement", which is a consonant like that of "si", so "de " suits both; a
    // replacement beginning with a vowel would need its own test.
    if (w->EstMotFixe(MotFixeTellement)) {
      c.AjouteTexte("\vGsi bonne heure\vg");
    } else {
      CiteNoeud(c, n, 0x1);
      c.AjouteTexte(" \vGbonne heure\vg");
    }
    c.AjouteTexte(".");
  }
  return RemplisAlerte(out, c, {nullptr, EB_Fam, 40, 2, G_Fam, ePrismeFR::ErreursSyntaxeDivers, kFamiliersMoyen});
}

ResultatMessage* MessageAlerteFamUniteFormantRarementUnNbre(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The whole text is built by the shared helper for words used inside a number; nothing but the
  // flag is decided here.
  return RemplisMessageEmploiDansNombre(out, o, true);
}

ResultatMessage* MessageAlerteFigee_HabituellementPlurExclameToi(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The flags are singular, plural, feminine and severity, in that order. Four neighbouring
  // booleans can be swapped without the compiler objecting, so check the order on any change. This
  // call gives "pluriel", EB_HabituellementPlur, level 2 and the error prism; its twin below
  // differs only in the last flag, which brings level 0 and the alert prism.
  return MessageGeneralementDansExpression(out, o, false, true, false, true);
}
ResultatMessage* MessageAlerteFigee_HabituellementPlurInterroge(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGeneralementDansExpression(out, o, false, true, false, false);
}
ResultatMessage* MessageAlerteFigee_HabituellementSingExclameToi(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The singular flag is tested before the others, so it alone decides the wording here; the last
  // flag makes this version the error and the next one the alert.
  return MessageGeneralementDansExpression(out, o, true, false, false, true);
}
ResultatMessage* MessageAlerteFigee_HabituellementSingInterroge(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageGeneralementDansExpression(out, o, true, false, false, false);
}
ResultatMessage* MessageAlerteFigee_MereHabituellementFem(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Number flags must stay false for the gender to be named, since the helper looks at them first.
  return MessageGeneralementDansExpression(out, o, false, false, true, true);
}
ResultatMessage* MessageAlerteFigee_MereHabituellementMasc(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The masculine has no flag of its own: it is what the helper says when singular, plural and
  // feminine are all false.
  return MessageGeneralementDansExpression(out, o, false, false, false, true);
}

// The first form of the word in its own gender and number; the empty result
// when it has none.
ResultatMessage* MessageAlerteFlexionAuQuebecSlmt(ResultatMessage* out, CorrectionCandidateFR& o) {
  // This message starts from the word of the candidate and not from the head of a node, so it
  // needs neither the first node nor the related one.
  const Mot* w = o.premierMot;
  if (!w) return MessageVide(out);
  std::vector<kdt::ChaineN> formes;
  // Asks the word for its forms in the gender and number it already has, so that the proposed
  // spelling can take its place without changing any agreement.
  w->AjouteFormesGenreNombre(formes, w->DonneGenre(), w->DonneNombre(), 0);
  // Only the first form is shown. An empty string in first position counts as no form, since the
  // sentence would otherwise end on an empty span; the emptiness of the list has to be tested
  // first, because front() on an empty vector is undefined.
  if (formes.empty() || formes.front().EstVide()) return MessageVide(out);
  typContexte c;
  // The mark comes before any text, and the template starts with a space to set the sentence off
  // from it.
  c.AjouteMarque(165);
  AjouteGabarit(c, o, " La graphie ⟨premierMot:1⟩ est propre au Québec. Ailleurs, on écrit plutôt \vG");
  // Closes the span opened at the end of the template above. The form is appended by hand because
  // it comes from the word's inflection and not from a node the template can name.
  c.AjouteChaine(formes.front()).AjouteTexte("\vg.");
  return RemplisAlerte(out, c,
                 {nullptr, EB_Quebec, 77, 1, G_Quebec, ePrismeFR::AlertesLexiqueRegionalismes,
                  IdReglageFR(pos::kRegionalismesAlerterQuebecMoyen)});
}

ResultatMessage* MessageAlerteFuturCondQuandOuLorsque(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // The related node, the word that introduces the verb, is the only one the sentence cites. The
  // first node is needed for the suggestion alone.
  if (!o.noeudReferent || !AjouteGabarit(c, o,
                                         "Le verbe introduit par ⟨noeudLie:1⟩ se conjugue rarement au conditionnel. "
                                         "Assurez-vous qu’il ne s’agit pas ici d’une erreur pour le futur."))
    return MessageVide(out);
  // The call asks for modes 1 and temps 4, where the next message asks for modes 4 and temps 1.
  // Both parameters have the same type, so swapping them compiles and silently proposes the other
  // form.
  return RemplisAlerte(out, c,
                 {nullptr, EB_FuturCond, 15, 0, G_FuturEtCond, ePrismeFR::AlertesOrthographeConjugaison},
                 FormeConjuguee(o.premierNoeud, 1, 4));
}

// M: the verb the auxiliary of the first node goes with, else the first node;
// the suggestion still conjugates the first node's own word.
ResultatMessage* MessageAlerteFuturPeutEtreConditionnel_CODAvecTrait(ResultatMessage* out,
                                                                   CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // Category 206 is the auxiliary case: the text must then name the verb, which is the Maman node.
  // In "aura aimé" the auxiliary "aura" is the first node, so the message is about "aimé". A
  // missing first node leaves m null and is caught by the next test.
  SArbre* m = n && n->DonneCategorie() == 206 ? o.DonneArbreMaman() : n;
  if (!o.noeudReferent || !m) return MessageVide(out);
  typContexte c;
  // The verb is written out from its own text because, in the auxiliary case, it is not the first
  // node and no placeholder of the template would cite it. The span opened here is closed at the
  // start of the template.
  c.AjouteTexte("\vG").AjouteChaine(m->DonneTexteMot());
  AjouteGabarit(c, o,
                "\vg est généralement au conditionnel quand il est accompagné d’un complément de nature verbale "
                "(⟨noeudLie:6⟩). Assurez-vous que le futur est approprié ici.");
  // Conjugates n and not m: in a compound tense it is the auxiliary that carries the mood, so the
  // correction for "aura aimé" bears on "aura" and leaves the participle alone.
  return RemplisAlerte(out, c, {nullptr, EB_FuturCond, 15, 0, G_FuturEtCond, ePrismeFR::AlertesGrammaireVerbe},
                 FormeConjuguee(n, 4, 1));
}

// ---- Gender, time of day, gender hiatus ----------------------------------------

namespace {

// Any value other than 1 reads as feminine, so callers should pass a gender that is already
// settled. The lexical gender used across these messages has 1 for masculine and 2 for feminine.
const char* NomGenre(int genre) { return genre == 1 ? "masculin" : "féminin"; }

// A and B, always of A's lexical gender, "sont incompatibles en genre".
ResultatMessage* GenresIncompatibles(ResultatMessage* out, SArbre* a, SArbre* b, std::int32_t article,
                                     ePrismeFR prisme) {
  if (!a || !b) return MessageVide(out);
  // The gender named in the message is that of the first argument, so the order of a and b
  // matters: exchanging them changes which word the sentence is about and which gender it
  // announces.
  return RemplisMessageGenresIncompatibles(out, a, b, article, IdPrisme{prisme}, a->DonneGenreLex());
}

// The gender of the first node: of its complement of relation 14, else its
// lexical gender (`lexical`), else the gender its scope gives it.
ResultatMessage* MessageGenreIncompatibleMorphoLex(ResultatMessage* out, CorrectionCandidateFR& o, bool lexical) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!r || !n) return MessageVide(out);
  // When the first node has a complement of relation 14 on its right, the gender comes from that
  // complement and the lexical flag plays no part; the flag only settles which gender is read on
  // the node itself.
  SArbre* complement = n->DonneDependantDroite(14);
  const int genre = complement ? complement->DonneGenreSem(0)
                    : lexical  ? n->DonneGenreLex()
                               : n->DonneGenreSelonPortee(nullptr);
  // The article and prism start at neutral values and are then chosen from the two nodes by the
  // call below, so that call must come before the message is filled.
  std::int32_t article = 0;
  ePrismeFR prisme = ePrismeFR::SansPrisme;
  o.ChoisisArticleAccordDeterminant(n, r, article, prisme);
  return RemplisMessageGenresIncompatibles(out, n, r, article, IdPrisme{prisme}, static_cast<std::uint8_t>(genre));
}

// "‹first node›, placé [juste ]après (devant) ‹related node›, provoque un hiatus
// de genre.": a coordination in «et» (`et`) or in «ou».
ResultatMessage* MessageHiatusDeGenre(ResultatMessage* out, CorrectionCandidateFR& o, bool et) {
  // Only the related node is required. Without a first node the comparison below is false and the
  // nearness test is skipped, so nothing dereferences the null pointer.
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // Compares positions in the text: the related node ends before the first one starts. With an end
  // at 12 and a start at 13 the first node is placed "après"; two adjoining nodes with equal
  // bounds count the same way. Every other case reads "devant".
  const bool apres = n && r->DonneFinMot() <= n->DonneDebutMot();
  // The two nodes are put back in reading order, because the test for immediate precedence takes
  // the earlier one as its object and the later one as its argument. Without this step "juste"
  // could not be found for both directions.
  SArbre* avant = apres ? r : n;
  SArbre* ensuite = apres ? n : r;
  const bool juste = avant && avant->EstImmediatementAvant(ensuite, false);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩, placé ");
  // The optional "juste " carries its own trailing space, so the sentence stays well spaced when
  // the nodes do not touch.
  c.AjouteTexte(juste ? "juste " : "").AjouteTexte(apres ? "après" : "devant");
  AjouteGabarit(c, o, " ⟨noeudLie:1⟩, provoque un hiatus de genre. Peut-on intervertir l’ordre des noms?");
  // The text does not depend on the conjunction. Only the guide article does: one for nouns joined
  // by "et", another for nouns joined by "ou".
  return RemplisAlerte(out, c,
                 {nullptr, EB_HiatusDeGenreSurCoord, 15, 1, et ? G_AdjAvecNomsUnisParEt : G_AdjAvecNomsUnisParOu,
                  ePrismeFR::AlertesGrammaireAdjectif, IdReglageFR(pos::kGeneralHiatusDeGenreSurCoord)});
}

// The two numbers of a time written one in digits, the other in letters: Q,
// the number left of the first node (relation 122), and the related node.
ResultatMessage* MessageHeureUniforme(ResultatMessage* out, CorrectionCandidateFR& o, const char* debut,
                                      char16_t code, const char* fin) {
  // The number is looked for on the left of the first node only. If the first node or that number
  // is missing, q is null and the message is empty.
  SArbre* q = o.premierNoeud ? o.premierNoeud->DonneDependantGauche(122) : nullptr;
  SArbre* r = o.noeudReferent;
  if (!r || !q) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(debut);
  // Both numbers are cited with the same code so that they look alike in the sentence. The callers
  // pass 0x1 when the numbers are in digits and 0x7 when they are in letters.
  CiteNoeud(c, q, code);
  c.AjouteTexte(" et ");
  CiteNoeud(c, r, code);
  c.AjouteTexte(fin);
  return RemplisAlerte(out, c, {nullptr, EB_HeureAbrevOuFormeLongue, 15, 0, G_Heure, ePrismeFR::AlertesOrthographeDivers});
}

// Stands where the other alerts put their guide article, for the two messages on gender that send
// the reader to the dictionary definition. It is constexpr, so the function that yields it must
// remain usable at compile time.
constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();

}  // namespace

// In these macro entries the last flag is true for exactly the texts that cite noeudLie. Keep to
// that when adding one. The setting and the suggestion come before it by position, so they are
// filled with IdReglage() and nullptr when only the flag is wanted.
VERBULE_MESSAGE_FIGEE(AlerteGenreIncompatible_DetFemNomMasc,
                      "L’emploi du déterminant féminin ⟨premierNoeud:1⟩ avec le nom masculin ⟨noeudLie:1⟩ semble "
                      "incohérent, à moins que ⟨noeudLie:1⟩ représente ici une marque de produit ou une entreprise.",
                      EB_GenreToutCourt, 15, 0, G_AccDetNom, ePrismeFR::AlertesGrammaireNom, IdReglage(), nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteGenreIncompatible_DetMascMereGenreMixte,
                      "La coordination ⟨noeudLie:7⟩ comporte des noms de genres opposés. Mettez plutôt un déterminant "
                      "de genre approprié devant chaque nom.",
                      EB_GenreIncompatible, 5, 2, G_DetAvecNomsCoord, ePrismeFR::ErreursGrammaireNom, IdReglage(),
                      nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteGenreInusiteAlveoleFem,
                      "⟨premierNoeud:2⟩ est maintenant accepté au féminin, car cet emploi est fréquent dans l’usage. "
                      "L’Académie française préconise toutefois le masculin.",
                      EB_MascRequis, 46, 0, 0, ePrismeFR::AlertesOrthographeDivers)

ResultatMessage* MessageAlerteGenreIncompatible_DeAdjSurPron(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The first node comes first, so its lexical gender is the one announced. The article and prism
  // are those of the pronoun, where the next method uses those of the determiner and its noun.
  return GenresIncompatibles(out, o.premierNoeud, o.noeudReferent, G_ComplDuPronom, ePrismeFR::ErreursGrammairePronom);
}
ResultatMessage* MessageAlerteGenreIncompatible_DetNom(ResultatMessage* out, CorrectionCandidateFR& o) {
  return GenresIncompatibles(out, o.premierNoeud, o.noeudReferent, G_AccDetNom, ePrismeFR::ErreursGrammaireNom);
}
ResultatMessage* MessageAlerteGenreIncompatible_MonOuMaMaison(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The two nodes are passed in the opposite order from the method above: the gender announced is
  // that of the related node, with the same article and prism.
  return GenresIncompatibles(out, o.noeudReferent, o.premierNoeud, G_AccDetNom, ePrismeFR::ErreursGrammaireNom);
}
ResultatMessage* MessageAlerteGenreIncompatible_MorphoLex(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Reads the gender from the lexical entry of the first node, unless its complement supplies one.
  return MessageGenreIncompatibleMorphoLex(out, o, true);
}
ResultatMessage* MessageAlerteGenreIncompatible_PasMorphoLex(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Lets the scope of the node settle the gender where the previous method would trust the lexical
  // entry.
  return MessageGenreIncompatibleMorphoLex(out, o, false);
}

// S: the sense in which the word takes the other gender (trait 289 of a
// feminine word, else 290); the general warning without it.
ResultatMessage* MessageAlerteGenreFautifSelonSens(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* w = o.premierMot;
  if (!w) return MessageVide(out);
  // Everything that follows hangs on this flag: the trait to read and the direction of the advice.
  // A word whose gender is not exactly 2 is handled as masculine.
  const bool feminin = w->DonneGenre() == 2;
  // The trait holds the description of the sense, ready to be inserted in the sentence. An empty
  // text means that there is no such description, and the general warning is used instead.
  const kdt::ChaineN sens = w->DonneTexteTrait(feminin ? 289 : 290, 0);
  typContexte c;
  if (!sens.EstVide()) {
    AjouteGabarit(c, o, "Si ⟨premierMot:1002⟩ est employé dans le sens de ");
    // The advice names the gender opposite to the current one. For a feminine word with a text in
    // trait 289, the sentence runs "Si … est employé dans le sens de …, … devraient être au
    // masculin (et non au féminin)."
    c.AjouteChaine(sens)
        .AjouteTexte(", ce mot et ceux qui s’accordent avec lui devraient être au ")
        .AjouteTexte(feminin ? "masculin (et non au féminin)." : "féminin (et non au masculin).");
  } else {
    AjouteGabarit(c, o,
                  "Attention: selon son sens, ⟨premierMot:1002⟩ est parfois féminin, parfois masculin. Assurez-vous "
                  "que le genre employé ici est approprié.");
  }
  return RemplisAlerte(out, c,
                 {nullptr, EB_GenreFautifSelonSens, 45, 0, kLienDicoDef, ePrismeFR::AlertesOrthographeDivers});
}

ResultatMessage* MessageAlerteGenreIncompatible_AdjTjrsFemPropMasc(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // The related node is tested before the template is expanded, because the sentence cites the
  // clause through it.
  if (!o.noeudReferent || !AjouteGabarit(c, o,
                                         "⟨premierNoeud:1⟩, toujours féminin, est incompatible en genre avec la "
                                         "proposition ⟨noeudLie:8⟩, qui requiert le masculin (neutre)."))
    return MessageVide(out);
  const Mot* w = MotDeTete(o.premierNoeud);
  // A first node of category 208 is treated as a participle, which changes both the guide article
  // and the prism; the two choices must agree so that the alert is filed where its explanation is.
  // Without a head word the adjective pair is used.
  const bool participe = w && w->EstCategorie(208);
  return RemplisAlerte(out, c,
                 {nullptr, EB_GenreIncompatible, 15, 2, participe ? G_PPSeul : G_AccordAdjNom,
                  participe ? ePrismeFR::ErreursGrammaireParticipe : ePrismeFR::ErreursGrammaireAdjectif});
}

ResultatMessage* MessageAlerteGenreIncompatible_Gens(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!o.noeudReferent || !n) return MessageVide(out);
  // One flag gives both genders of the sentence: the one the word always has, and the opposite one
  // required at that place. With lexical gender 1 it reads "toujours masculin … car le féminin est
  // requis".
  const bool masculin = n->DonneGenreLex() == 1;
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:7⟩, toujours ");
  // Passing 1 or 2 from the flag, and not the raw gender, guarantees that the two words in the
  // sentence are never the same.
  c.AjouteTexte(NomGenre(masculin ? 1 : 2));
  AjouteGabarit(c, o, ", ne doit pas être employé avec ⟨noeudLie:1⟩, car le ");
  c.AjouteTexte(NomGenre(masculin ? 2 : 1)).AjouteTexte(" est requis à cet endroit.");
  return RemplisAlerte(out, c, {nullptr, EB_GenreIncompatible, 5, 2, G_AccordGens, ePrismeFR::ErreursGrammaireAdjectif});
}

ResultatMessage* MessageAlerteGenreIncompatible_TitreDeCivilitayEtPrenom(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!r || !n) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "Le prénom ⟨premierNoeud:1⟩ est ");
  // The sentence contrasts two genders read from two nodes: here that of the given name, further
  // down that of the person the title designates. Mixing up the nodes would turn the statement
  // round.
  c.AjouteTexte(NomGenre(n->DonneGenreLex()));
  AjouteGabarit(c, o, ". Assurez-vous qu’il convient à ⟨noeudLie:1⟩, qui désigne une personne de sexe ");
  c.AjouteTexte(NomGenre(r->DonneGenreLex())).AjouteTexte(".");
  return RemplisAlerte(out, c, {nullptr, EB_GenreIncompatible, 15, 0, 0, ePrismeFR::AlertesGrammaireNom});
}

// f: a masculine word whose related node has trait 425 or 4192 is usually feminine.
ResultatMessage* MessageAlerteGenreInusite(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* w = o.premierMot;
  SArbre* r = o.noeudReferent;
  if (!r || !w) return MessageVide(out);
  // Both conditions are needed to call the word usually feminine. In that case the text says
  // "féminin", asks whether the "masculin" is justified, and the type is EB_HabituellementFem; in
  // every other case all three are reversed together.
  const bool f = w->DonneGenre() == 1 && r->EstTrait425OuTrait4192();
  typContexte c;
  AjouteGabarit(c, o, "⟨premierMot:2⟩ est généralement du genre ");
  c.AjouteTexte(f ? "féminin" : "masculin");
  // The aside is inserted between the gender and the full stop, which belongs to the piece after
  // it. That is why the gender is appended without punctuation.
  if (w->EstMotFixe(MotFixeAlveole))
    c.AjouteTexte(" dans l’usage (mais l’Académie française préconise encore le masculin)");
  c.AjouteTexte(". Vérifiez que son emploi au ")
      .AjouteTexte(f ? "masculin" : "féminin")
      .AjouteTexte(" est justifié ici.");
  return RemplisAlerte(out, c,
                 {nullptr, f ? EB_HabituellementFem : EB_HabituellementMasc, 46, 0, kLienDicoDef,
                  ePrismeFR::AlertesOrthographeDivers});
}

// D: the related node's value written in digits.
ResultatMessage* MessageAlerteHeureAbrevOuFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  typContexte c;
  // The number is computed from the node and printed in digits, however the node is cited
  // elsewhere: a value of 8 gives "en chiffres (8)". The string made by to_string lives only until
  // the end of this statement, so its pointer must not be kept any longer.
  c.AjouteTexte("L’emploi d’un nombre en chiffres (\vG")
      .AjouteTexte(std::to_string(DonneValeurNumerale(r)).c_str());
  AjouteGabarit(c, o,
                "\vg) et d’un autre en lettres (⟨premierNoeud:7⟩) brouille la lecture de l’heure. Uniformisez.");
  // Level 2 with an error prism, where the two uniformity messages below use the same error type
  // and article at level 0 with an alert prism: mixing digits and letters is an error, the form of
  // the unit is only advice.
  return RemplisAlerte(out, c, {nullptr, EB_HeureAbrevOuFormeLongue, 15, 2, G_Heure, ePrismeFR::ErreursOrthographeGraphie});
}
ResultatMessage* MessageAlerteHeureAbrevSiNombresEnChiffres(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The two pieces of text surround the pair of numbers, joined by "et" in the helper, so the
  // first must end on the opening "ici " and the second begin with the closing parenthesis.
  return MessageHeureUniforme(out, o, "Lorsqu’on écrit les nombres en chiffres (ici ", 0x1,
                              ") dans l’indication de l’heure, il est recommandé d’écrire le nom en abrégé.");
}
ResultatMessage* MessageAlerteHeureAuLongSiNombresEnToutesLettres(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Code 0x7 here against 0x1 above is the only difference in how the two numbers are cited; the
  // rest of the contrast is in the wording.
  return MessageHeureUniforme(out, o, "Lorsqu’on écrit les nombres en toutes lettres (ici ", 0x7,
                              ") dans l’indication de l’heure, il est recommandé d’écrire les unités en toutes "
                              "lettres aussi.");
}

ResultatMessage* MessageAlerteHiatusDeGenreSurCoordEt(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The flag only selects the guide article for "et"; the sentence is the same as for "ou".
  return MessageHiatusDeGenre(out, o, true);
}
ResultatMessage* MessageAlerteHiatusDeGenreSurCoordOu(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageHiatusDeGenre(out, o, false);
}

// ---- Homophones, «ils y avaient», improprieties -------------------------------

namespace {

// Used where a homophone alert belongs to the medium setting. The message that splits "aussitôt"
// into two words uses the maximal one instead, so the two directions of that confusion are not
// switched on together.
const IdReglage kHomonymesMoyen = IdReglageFR(pos::kConfusionsAlerterHomonymesMoyen);
// Goes with the messages of level 2 on improprieties of sense.
const IdReglage kSemantiquesMoyen = IdReglageFR(pos::kConfusionsAlerterSemantiquesMoyen);
// Goes with the messages of level 0 on the same subject: the less certain the impropriety, the
// higher the setting under which it is shown.
const IdReglage kSemantiquesMax = IdReglageFR(pos::kConfusionsAlerterSemantiquesMax);

// "\vGtous\vg", "\vGtoutes\vg" or "\vGtou(te)s\vg" by the node's lexical gender.
const char* TousSelonGenre(SArbre* n) {
  // The markup is part of the returned text, so the result is only fit for a message, not for a
  // suggestion. A gender that is neither 1 nor 2 gives the form covering both.
  const std::uint8_t g = n->DonneGenreLex();
  return g == 1 ? "\vGtous\vg" : g == 2 ? "\vGtoutes\vg" : "\vGtou(te)s\vg";
}

// "… ‹P› \vGà\vg ‹D› \vGans\vg.": the first and last simple members of a coordination.
void CiteIntervalle(typContexte& c, Coordonnant* coordination) {
  // Expects a coordination that is not null; the callers get it from CoordinationLiee and test it.
  // Members between the first and the last are skipped, so "2 et 6" becomes "2 à 6 ans." The full
  // stop is included, and a caller that goes on must start a new sentence.
  CiteNoeud(c, coordination->DonnePremierMembreSimple(), 0x1);
  c.AjouteTexte(" \vGà\vg ");
  CiteNoeud(c, coordination->DonneDernierMembreSimple(), 0x1);
  c.AjouteTexte(" \vGans\vg.");
}

Coordonnant* CoordinationLiee(const CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // The node is cast only after it has declared itself a coordination. The static cast makes no
  // check of its own, so the test must stay in front of it; a null node and any other kind of node
  // both give null.
  return r && r->EstCoordination() ? static_cast<Coordonnant*>(r) : nullptr;
}

}  // namespace

// The eighth value, when there is one, is the replacement offered to the user, in plain text
// without the markup of the sentence. Entries that need it but have no setting of their own pass
// IdReglage() to reach its place.
VERBULE_MESSAGE_FIGEE(AlerteHomoAuFinaleAuFinal,
                      "Si \vGau finale\vg peut être remplacé par \vGfinalement\vg, il faut écrire \vGau final\vg.",
                      EB_HomoPossible, 15, 0, G_Homonyme, ePrismeFR::AlertesOrthographeHomophones, kHomonymesMoyen,
                      "final")
VERBULE_MESSAGE_FIGEE(AlerteHomoMoiMois,
                      "Est-ce bien le \vGmoi\vg, l’instance psychique, ou plutôt le \vGmois\vg, la division de "
                      "l’année?",
                      EB_HomoPossible, 49, 0, G_Homonyme, ePrismeFR::AlertesOrthographeHomophones, kHomonymesMoyen,
                      "mois")
VERBULE_MESSAGE_FIGEE(AlerteImpropreDeAQuoiDeCeAQuoi,
                      "Dans cette construction, on recommande de remplacer \vGà quoi\vg par \vGce à quoi\vg: \vGde ce "
                      "à quoi…\vg",
                      EB_MotManquantSymbolique, 15, 2, G_StructInterroIndir, ePrismeFR::ErreursSyntaxeInterrogative)
VERBULE_MESSAGE_FIGEE(AlerteImpropreDeQuoiDeCeDont,
                      "Dans cette construction, on recommande de remplacer \vGquoi\vg par \vGce dont\vg: \vGde ce "
                      "dont…\vg",
                      EB_PronRelatifFautif, 15, 2, G_StructInterroIndir, ePrismeFR::ErreursSyntaxeInterrogative)
VERBULE_MESSAGE_FIGEE(AlerteImpropreDeQuoiQuelqueChose,
                      "Cette tournure avec \vGde quoi\vg relève de la langue familière. Dans la langue courante, écrit "
                      "\vGquelque chose\vg.",
                      EB_FamErreur, 15, 2, G_Fam, ePrismeFR::ErreursSyntaxeDivers)
VERBULE_MESSAGE_FIGEE(AlerteImpropreIlMeFaitUnGrandPlaisirDeInf,
                      "La formule \vGIl me fait un grand plaisir de\vg suivie d’un infinitif est à éviter. Préférez "
                      "\vGJ’ai le grand plaisir de…\vg ou \vGC’est avec plaisir que je…\vg",
                      EB_ImpropreSynt, 51, 2, G_FormulesIntro, ePrismeFR::ErreursSyntaxeDivers)
VERBULE_MESSAGE_FIGEE(AlerteImproprePlusBien, "\vGPlus bien\vg est incorrect. On dit plutôt \vGmieux\vg.",
                      EB_ImpropreSynt, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative)
VERBULE_MESSAGE_FIGEE(AlerteImproprePrefererAimerMieux,
                      "Le verbe \vGpréférer\vg est fautif dans cette tournure comparative. Utilisez plutôt \vGaimer "
                      "mieux\vg, ou remplacez \vGque\vg par \vGà\vg (\vIpréférer ceci \vSà\vs cela\vi).",
                      EB_ImpropreSynt, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative)
VERBULE_MESSAGE_FIGEE(AlerteImproprePrefererQuePrefererPlutotQue,
                      "Quand \vGpréférer\vg introduit une proposition comparative infinitive, \vGplutôt que\vg convient "
                      "mieux que seulement \vGque\vg.",
                      EB_MotManquantSymbolique, 15, 0, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative,
                      IdReglage(), "plutôt que")
VERBULE_MESSAGE_FIGEE(AlerteImpropreQueAQuoi,
                      "Le complément d’objet indirect doit être \vGà quoi\vg (ou \vGauquel\vg, \vGà laquelle\vg, "
                      "etc.), et non \vGque\vg. Cette erreur est fréquente à l’oral.",
                      EB_QueAQuoi, 31, 2, G_PronRelQueFautif, ePrismeFR::ErreursSyntaxeRelative)
VERBULE_MESSAGE_FIGEE(AlerteImpropreRelatDeQuoi,
                      "Dans une proposition relative, la séquence \vGde quoi\vg doit être remplacée par \vGdont\vg.",
                      EB_PronRelatifFautif, 15, 2, I_PronRelQuoi, ePrismeFR::ErreursLexiqueImproprietes)
VERBULE_MESSAGE_FIGEE(AlerteImpropreTrCaLeVQueSubjOuDeInf,
                      "L’emploi de ce verbe au passif est une impropriété. Reformulez à la voix active.",
                      EB_ImpropreSynt, 51, 1, 0, ePrismeFR::AlertesSyntaxeVerbe)
VERBULE_MESSAGE_FIGEE(AlerteImpropreUnLAutre,
                      "Cette expression s’emploie plus fréquemment avec un \vGl’\vg devant le \vGun\vg.",
                      EB_ImpropreLex, 15, 0, 0, ePrismeFR::AlertesSyntaxeDivers, kSemantiquesMax)

VERBULE_MESSAGE_FIGEE(AlerteHomoDifferentDifferend,
                      "Si on donne à ⟨premierNoeud:1⟩ le sens de «désaccord», il faut l’écrire avec un «d»: "
                      "\vGdifférend\vg.",
                      EB_ConfusionDifferendEtDifferent, 15, 0, G_DifferendEtDifferent,
                      ePrismeFR::AlertesOrthographeHomophones, IdReglage(), "différend")
VERBULE_MESSAGE_FIGEE(AlerteIlsYAvaient_SujetSingulier,
                      "Si ⟨premierNoeud:1⟩ ne représente pas des objets ou des êtres, le pronom doit être au "
                      "singulier dans cette tournure impersonnelle.",
                      EB_NombreToutCourt, 15, 0, M_SujetReel, ePrismeFR::AlertesGrammaireVerbe, IdReglage(), "il")
VERBULE_MESSAGE_FIGEE(AlerteImpropreAgeDansLaXAine,
                      "On écrit plutôt \vGêtre âgé de la\vg ⟨noeudLie:1⟩ ou \vGêtre dans la\vg ⟨noeudLie:1⟩.",
                      EB_PrepFautive, 15, 2, 0, ePrismeFR::ErreursSyntaxePreposition, IdReglage(), nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteImpropreCatastropheHumanitaire,
                      "L’adjectif ⟨premierNoeud:1⟩ signifie «qui vise au bien de l’humanité», sens qui ne convient pas "
                      "au nom ⟨noeudLie:1⟩. Préférer: \vIcatastrophe \vGpour l’humanité\vg\vi.",
                      EB_SensBoiteux, 15, 2, G_Asemanticitay, ePrismeFR::ErreursLexiqueImproprietes, IdReglage(),
                      nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteImpropreChacunQui,
                      "Il n’est pas recommandé d’employer une proposition relative comme complément du pronom "
                      "⟨premierNoeud:7⟩.",
                      EB_ImpropreSynt, 15, 0, G_ChacunQui, ePrismeFR::AlertesSyntaxePronom)
VERBULE_MESSAGE_FIGEE(AlerteImpropreDavantageSurAdv,
                      "⟨premierNoeud:801⟩ ne devrait jamais modifier un adverbe. Remplacez-le par \vGplus\vg.",
                      EB_ImpropreSynt, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative)
VERBULE_MESSAGE_FIGEE(AlerteImpropreEnLe, "La tournure \vGen\vg ⟨dernierNoeud:1⟩ est une impropriété. Reformulez.",
                      EB_ImpropreSynt, 51, 2, G_PrepEnSuiviDUnDefini, ePrismeFR::ErreursSyntaxePreposition)
VERBULE_MESSAGE_FIGEE(AlerteImpropreEnvironVers,
                      "⟨premierNoeud:801⟩ et la préposition \vGvers\vg impliquent tous les deux l’idée "
                      "d’approximation. Reformulez pour supprimer la redondance.",
                      EB_Pleonasme, 73, 2, G_Pleonasme, ePrismeFR::ErreursLexiquePleonasmes,
                      IdReglageFR(pos::kConfusionsPleonasmesMoyen))
VERBULE_MESSAGE_FIGEE(AlerteImpropreExactementVers,
                      "La préposition \vGvers\vg implique l’idée d’approximation, ce qui est contradictoire avec "
                      "⟨premierNoeud:801⟩. Reformulez.",
                      EB_SensBoiteux, 15, 2, G_Asemanticitay, ePrismeFR::ErreursLexiqueImproprietes)
VERBULE_MESSAGE_FIGEE(AlerteImpropreLaPlupartDeMereSing,
                      "⟨premierNoeud:1⟩ suivi d'un complément singulier comme ⟨noeudLie:1⟩ est vieilli; \vGla majorité "
                      "de\vg est préférable.",
                      EB_Vx, 51, 0, G_SujetLaPlupart, ePrismeFR::AlertesLexiqueSens, IdReglage(), "la majorité", true)
VERBULE_MESSAGE_FIGEE(AlerteImpropreMetropolitainSurNPDeVille,
                      "Cet emploi de ⟨premierNoeud:2⟩ est une impropriété. Préférez, par exemple, \vGle Grand Paris\vg "
                      "ou \vGl’agglomération parisienne\vg.",
                      EB_ImpropreLex, 15, 2, 0, ePrismeFR::ErreursSyntaxeDivers)
VERBULE_MESSAGE_FIGEE(AlerteImproprePlusMeilleur,
                      "⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ est incorrect. Remplacez par ⟨noeudLie:1⟩, tout simplement.",
                      EB_ImpropreSynt, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative, IdReglage(),
                      nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteImproprePlusPire,
                      "⟨noeudLie:7⟩ signifie «plus mauvais»; ⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ signifie donc «plus plus "
                      "mauvais». Supprimez le \vGplus\vg ou écrivez \vGbien pire\vg.",
                      EB_ImpropreSynt, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative, IdReglage(),
                      nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteImpropreQueDont,
                      "Assurez-vous que l’emploi de ⟨premierNoeud:2⟩ ne relève pas ici de la langue familière. Il se "
                      "peut que le remplacement par \vGdont\vg soit préférable.",
                      EB_PronRelatifFautif, 15, 0, G_Fam, ePrismeFR::AlertesLexiqueNiveaux, IdReglage(), "dont")
VERBULE_MESSAGE_FIGEE(AlerteImpropreVousDonnerSuite,
                      "On donne normalement suite à \vGquelque chose\vg, et non à quelqu’un. On écrit alors \vGy "
                      "donner suite\vg. Vérifiez que l’emploi du pronom ⟨premierNoeud:3⟩ est correct ici.",
                      EB_ClitFautif, 15, 2, G_RegimeDuVerbe, ePrismeFR::ErreursSyntaxePronom, IdReglage(), "y")

// The verb in the third person singular.
ResultatMessage* MessageAlerteIlsYAvaient_VerbeSingulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  if (!AjouteGabarit(c, o,
                     "Si \vGils\vg ne représente pas des objets ou des êtres, ⟨premierNoeud:1⟩ doit être au singulier "
                     "dans cette tournure impersonnelle."))
    return MessageVide(out);
  TypeSuggestion suggestion;
  // Mode and tense are kept as they are, and only person and number are imposed: 4 as the person
  // argument and 1 as the number argument give the third person singular, so "avaient" leads to
  // "avait". A word without modes leaves the suggestion empty, but the message is still issued.
  if (const Mot* m = MotDeTete(o.premierNoeud); m && m->DonneModes())
    suggestion.texte = m->DonneFormeFlechie(m->DonneModes(), m->DonneTemps(), 4, m->DonneGenre(), 1, 0);
  // The suggestion is moved because it is not used again after this call.
  return RemplisAlerte(out, c, {nullptr, EB_NombreToutCourt, 15, 0, M_SujetReel, ePrismeFR::AlertesGrammaireVerbe},
                 std::move(suggestion));
}

// S: the one-word adverb of «bien», «si», «plus» or «aussi» followed by «tôt».
ResultatMessage* MessageAlerteHomoAussiTotAussitot(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* w = MotDeTete(o.premierNoeud);
  // The one-word forms are spelled out because they cannot be had by joining the two words: "plus"
  // gives "plutôt", without its s. A word outside these four, or a missing one, leaves s null and
  // produces the empty message.
  const char* s = !w                                    ? nullptr
                  : w->EstMotFixe(MotFixeBienAdv)       ? "bientôt"
                  : w->EstMotFixe(MotFixeSiAdvCorrel)   ? "sitôt"
                  : w->EstMotFixe(MotFixePlusAdvCompar) ? "plutôt"
                  : w->EstMotFixe(MotFixeAussi)         ? "aussitôt"
                                                        : nullptr;
  if (!s) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o,
                "⟨premierNoeud:1⟩ ⟨dernierNoeud:1⟩ (en deux mots) est bien écrit s’il peut être remplacé par "
                "⟨premierNoeud:1⟩\vG tard\vg. Sinon, c’est \vG");
  // The span opened at the end of the template is closed here, right after the one-word form.
  c.AjouteTexte(s).AjouteTexte("\vg (en un mot) qu’il faut écrire.");
  // The same literal serves in the sentence and as the suggestion, so the two cannot diverge.
  return RemplisAlerte(out, c,
                 {nullptr, EB_HomoPossible, 15, 0, G_AussitotAussiTot, ePrismeFR::AlertesOrthographeHomophones,
                  kHomonymesMoyen, s});
}

// X: «aussi», «si» or «plus», the adverb the one-word form splits into.
ResultatMessage* MessageAlerteHomoAussitotAussiTot(ResultatMessage* out, CorrectionCandidateFR& o) {
  // There is no failure case: whatever is neither "aussitôt" nor "sitôt" is taken to be "plutôt",
  // which splits into "plus tôt". A candidate built on another word would therefore receive the
  // text for "plus".
  const char* x = EstMotFixeTete(o.premierNoeud, MotFixeAussitotAdv) ? "aussi"
                  : EstMotFixeTete(o.premierNoeud, MotFixeSitotAdv)  ? "si"
                                                                     : "plus";
  typContexte c;
  AjouteGabarit(c, o, "Si ⟨premierNoeud:1⟩ peut être remplacé par \vG");
  // The word appears twice, first before "tard" for the test the user can make, then before "tôt"
  // for the spelling to adopt.
  c.AjouteTexte(x).AjouteTexte("\vg\vG tard\vg, il faut l’écrire en deux mots: \vG").AjouteTexte(x).AjouteTexte(
      "\vg\vG tôt\vg.");
  // The suggestion is assembled separately because the sentence interleaves the two words with
  // markup, which must not reach the replacement. The space belongs to the second part, so "aussi"
  // becomes "aussi tôt".
  kdt::ChaineN suggestion(x);
  suggestion.AjouteFin(kdt::ChaineN(" tôt"));
  return RemplisAlerte(out, c,
                 {nullptr, EB_HomoPossible, 15, 0, G_PlutotPlusTot, ePrismeFR::AlertesOrthographeHomophones,
                  IdReglageFR(pos::kConfusionsAlerterHomonymesMax)},
                 TypeSuggestion{std::move(suggestion)});
}

ResultatMessage* MessageAlerteImpropreAgeEntre2Et6Ans(ResultatMessage* out, CorrectionCandidateFR& o) {
  Coordonnant* coordination = CoordinationLiee(o);
  // The interval is taken from the related node, so the message exists only when that node is a
  // coordination.
  if (!coordination) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("On dit \vGâgé(e)s de\vg ");
  CiteIntervalle(c, coordination);
  // Starts with a space because the interval just cited already ended its sentence with a full
  // stop.
  c.AjouteTexte(" À ne pas confondre avec \vGavoir entre x et y ans\vg.");
  return RemplisAlerte(out, c, {nullptr, EB_PrepFautive, 15, 2, 0, ePrismeFR::ErreursLexiqueImproprietes});
}

// M, the Maman node, is the person or place one goes to: «chez» X M.
ResultatMessage* MessageAlerteImpropreAllerAuDocteur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* m = o.DonneArbreMaman();
  const Mot* tete = MotDeTete(m);
  const Mot* premier = MotDeTete(o.premierNoeud);
  // The first node's word is not required here: when it is missing, the choice of preposition
  // below falls to the branches that do not look at it.
  if (!m || !o.noeudReferent || !tete) return MessageVide(out);
  // Chooses the verb of the whole sentence. Anything other than "aller" is presented as "avoir
  // été", in the quoted expression and in its gloss alike.
  const bool aller = EstMotFixeTete(o.noeudReferent, MotFixeAller);
  typContexte c;
  c.AjouteTexte("Si l’expression ").AjouteTexte(aller ? "\vGaller\vg" : "\vGavoir été\vg").AjouteTexte(" ");
  CiteNoeud(c, m, 0xd);
  c.AjouteTexte(" signifie «")
      .AjouteTexte(aller ? "se rendre" : "s’être rendu")
      .AjouteTexte(" chez quelqu’un», alors utilisez plutôt ");
  const char* x;
  const char* separateur = " ";
  // The flag on the first node's word leads to the bare, masculine or plural forms. Without it the
  // article is "l’" or "la", according to the first letter of the noun.
  if (premier && premier->EstDrapeauMorpho0()) {
    // The category and the trait are needed together for the bare "chez"; otherwise the number
    // decides. A singular noun such as "docteur" gives "chez le docteur", and any other number
    // gives "chez les".
    x = tete->EstCategorie(68) && m->ATrait(4063) ? "chez" : m->DonneNombreLex() == 1 ? "chez le" : "chez les";
  } else if (tete->CommenceParVoyelle()) {
    x = "chez l’";
    // An elided article is joined to its noun, so the separator is emptied for this branch only.
    separateur = "";
  } else {
    x = "chez la";
  }
  // The separator is added outside the span, which keeps x free of a trailing space; x is also
  // passed below as the suggestion.
  c.AjouteTexte("\vG").AjouteTexte(x).AjouteTexte("\vg").AjouteTexte(separateur);
  CiteNoeud(c, m, 0x1);
  c.AjouteTexte(".");
  return RemplisAlerte(out, c,
                 {nullptr, EB_PrepFautive, 15, 0, G_AllerAuCoiffeur, ePrismeFR::AlertesSyntaxePreposition,
                  IdReglage(), x});
}

// An error with a complement of relation 40, else an alert under the maximal setting.
ResultatMessage* MessageAlerteImpropreAuNiveau(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A single condition sets level, prism and setting at once. With the complement they are 2, the
  // error prism and the medium setting; without it 0, the alert prism and the maximal setting. The
  // text and the error type do not change.
  const bool complement = o.premierNoeud && o.premierNoeud->DonneDependantDroite(40);
  typContexte c;
  c.AjouteTexte(
      "Dans le sens de «en matière (de)…» ou «du point de vue (de)…», \vGau niveau\vg est une impropriété.");
  return RemplisAlerte(out, c,
                 {nullptr, EB_ImpropreLex, 51, complement ? 2u : 0u, G_AuNiveauDe,
                  complement ? ePrismeFR::ErreursLexiqueImproprietes : ePrismeFR::AlertesLexiqueSens,
                  complement ? kSemantiquesMoyen : kSemantiquesMax});
}

ResultatMessage* MessageAlerteImpropreAussiPire(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Only "moins" is recognised; any other first word, or none, is described as "aussi". The same
  // flag governs the name of the expression, its literal meaning and the advice, which must all
  // speak of the same word.
  const bool moins = EstMotFixeTete(o.premierNoeud, MotFixeMoinsAdvCompar);
  typContexte c;
  c.AjouteTexte(moins ? "\vGMoins pire\vg" : "\vGAussi pire\vg")
      .AjouteTexte(" signifie mot à mot ")
      .AjouteTexte(moins ? "«moins" : "«aussi")
      .AjouteTexte(" plus mauvais», ce qui est incohérent. Remplacez l’expression par ")
      .AjouteTexte(moins ? "«mieux», «meilleur» ou «moins mauvais»" : "«aussi mauvais», «aussi désagréable», etc.")
      .AjouteTexte(", selon le contexte.");
  return RemplisAlerte(out, c, {nullptr, EB_ImpropreSynt, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative});
}

// A: the numeral of relation 215 of the related node, the time unit.
ResultatMessage* MessageAlerteImpropreAuxDeuxJours(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  SArbre* a = r ? r->DonneDependant(215) : nullptr;
  // Testing the numeral is enough: it can only have been found if the related node exists, so r is
  // not null from here on.
  if (!a) return MessageVide(out);
  typContexte c;
  CiteNoeud(c, r, 0x8);
  c.AjouteTexte(" est une impropriété si elle peut être remplacée par ")
      .AjouteTexte(TousSelonGenre(r))
      .AjouteTexte(" \vGles\vg ");
  // The rewording is put together from the gender of the unit, the numeral and the unit itself:
  // "deux" and "jours" yield "tous les deux jours".
  CiteNoeud(c, a, 0x1);
  c.AjouteTexte(" ");
  CiteNoeud(c, r, 0x1);
  c.AjouteTexte(".");
  return RemplisAlerte(out, c,
                 {nullptr, EB_ImpropreSynt, 15, 0, G_TemporelFautifPrepA, ePrismeFR::AlertesSyntaxePreposition});
}

ResultatMessage* MessageAlerteImpropreChaqueDeuxJours(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  SArbre* a = r ? r->DonneDependantGauche(215) : nullptr;
  if (!a) return MessageVide(out);
  const std::uint8_t g = r->DonneGenreLex();
  // Written without markup, unlike the result of TousSelonGenre, because the same text becomes the
  // suggestion. With "heures", whose gender is 2, it is "toutes les"; an undecided gender gives
  // the form with the parentheses.
  const char* x = g == 1 ? "tous les" : g == 2 ? "toutes les" : "tou(te)s les";
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ ne doit pas être employé avec un nom pluriel. Écrivez plutôt \vG");
  // Closes the span opened at the end of the template, so that only the determiner is highlighted
  // and the numeral and noun are cited in the usual way after it.
  c.AjouteTexte(x).AjouteTexte("\vg ");
  CiteNoeud(c, a, 0x1);
  c.AjouteTexte(" ");
  CiteNoeud(c, r, 0x1);
  c.AjouteTexte(".");
  return RemplisAlerte(out, c,
                 {nullptr, EB_DeterFautif, 15, 0, G_TemporelFautif, ePrismeFR::AlertesLexiqueSens, IdReglage(), x});
}

ResultatMessage* MessageAlerteImpropreDetOblAvecNP(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "Le nom propre ⟨noeudLie:1⟩ doit être déterminé. On remplacera plutôt ⟨premierNoeud:1⟩ par ");
  // The number is tested as a bit, where other messages compare it with 1: a value that combines
  // the singular with something else also gives "du".
  c.AjouteTexte(r->DonneNombreLex() & 1 ? "\vGdu\vg." : "\vGdes\vg.");
  return RemplisAlerte(out, c,
                 {nullptr, EB_MotManquantSymbolique, 31, 2, G_PrepNPLieux, ePrismeFR::ErreursSyntaxePreposition});
}

// E: the feminine mark when the node two links up is feminine (none without it).
ResultatMessage* MessageAlerteImpropreEntre2Et6Ans(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* m = o.DonneArbreMaman();
  Coordonnant* coordination = CoordinationLiee(o);
  // The interval comes from the related node and the phrase it stands in from the Maman node; both
  // appear in the text, so both are required.
  if (!m || !coordination) return MessageVide(out);
  // This node is optional. It only supplies the feminine ending, and the plural s is added in all
  // cases: "âgées entre x et y ans" when its gender is 2, "âgés" otherwise, including when it is
  // missing.
  SArbre* grandMaman = o.DonneArbreGrandMaman();
  typContexte c;
  c.AjouteTexte("Si ");
  CiteNoeud(c, m, 0x8);
  c.AjouteTexte(" a le sens de «âgé")
      .AjouteTexte(grandMaman && grandMaman->DonneGenreLex() == 2 ? "e" : "")
      .AjouteTexte("s entre x et y ans», préférez la formulation \vGde\vg ");
  CiteIntervalle(c, coordination);
  return RemplisAlerte(out, c, {nullptr, EB_PrepFautive, 15, 0, 0, ePrismeFR::AlertesSyntaxePreposition});
}

ResultatMessage* MessageAlerteImpropreExpressionDeMesSalutations(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  // The formula is quoted twice in the sentence, once alone and once completed by the example. Any
  // word other than "expression" is treated as the "assurance" variant.
  const char* f = EstMotFixeTete(o.noeudReferent, MotFixeExpression) ? "l’expression de" : "l’assurance de";
  typContexte c;
  c.AjouteTexte("La formule \vG")
      .AjouteTexte(f)
      .AjouteTexte("\vg doit être suivie d’un nom désignant un sentiment, comme dans «\vG")
      .AjouteTexte(f)
      .AjouteTexte(" mes sentiments distingués\vg».");
  return RemplisAlerte(out, c,
                 {nullptr, EB_ImpropreLex, 51, 2, G_FormulesSalutation, ePrismeFR::ErreursLexiqueImproprietes,
                  kSemantiquesMoyen});
}

// «me être clair»: the stressed pronoun of the related node's person and number.
ResultatMessage* MessageAlerteImpropreMEtreClair(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // The adjective of the expression is the dependent of relation 50 on the right of the first
  // node. It is quoted in both the rejected and the recommended wording, so there is no message
  // without it.
  SArbre* q = o.premierNoeud ? o.premierNoeud->DonneDependantDroite(50) : nullptr;
  if (!r || !q) return MessageVide(out);
  const Mot* pronom = MotDeTete(r);
  typContexte c;
  CiteNoeud(c, r, 0x1);
  // A pronoun whose word has this flag is joined to the next word; the space is added for the
  // others, and also when the pronoun has no head word.
  if (!pronom || !pronom->EstDrapeauMorpho2()) c.AjouteTexte(" ");
  CiteNoeud(c, o.premierNoeud, 0x1);
  c.AjouteTexte(" ");
  CiteNoeud(c, q, 0x1);
  c.AjouteTexte(" est une impropriété. On emploie plutôt ");
  CiteNoeud(c, o.premierNoeud, 0x1);
  c.AjouteTexte(" ");
  CiteNoeud(c, q, 0x1);
  // A number other than 1 is treated as plural. Person 1 and 2 then give "moi", "nous", "toi" or
  // "vous"; any other person gives the third-person pair, which names both genders because the
  // pronoun's gender is not looked at.
  const bool singulier = r->DonneNombreLex() == 1;
  const std::uint8_t p = r->DonnePersonne();
  c.AjouteTexte(" \vGpour\vg ")
      .AjouteTexte(p == 1   ? (singulier ? "\vGmoi\vg" : "\vGnous\vg")
                   : p == 2 ? (singulier ? "\vGtoi\vg" : "\vGvous\vg")
                            : (singulier ? "\vGelle ou lui\vg" : "\vGelles ou eux\vg"))
      .AjouteTexte(".");
  return RemplisAlerte(out, c, {nullptr, EB_ImpropreSynt, 51, 2, 0, ePrismeFR::ErreursGrammairePronom});
}

// Q: the numeral of relation 122 of the Maman node.
ResultatMessage* MessageAlerteImpropreParDeuxJours(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* m = o.DonneArbreMaman();
  SArbre* q = m ? m->DonneDependantGauche(122) : nullptr;
  // The numeral can only be found through the Maman node, so this test covers both pointers.
  if (!q) return MessageVide(out);
  typContexte c;
  CiteNoeud(c, m, 0x8);
  c.AjouteTexte(" est une impropriété s’il peut être remplacé par ")
      .AjouteTexte(TousSelonGenre(m))
      .AjouteTexte(" \vGles\vg ");
  CiteNoeud(c, q, 0x1);
  c.AjouteTexte(" ");
  CiteNoeud(c, m, 0x1);
  c.AjouteTexte(".");
  return RemplisAlerte(out, c, {nullptr, EB_ImpropreSynt, 15, 0, 0, ePrismeFR::AlertesSyntaxeDivers});
}

ResultatMessage* MessageAlerteImproprePlusBon(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  const bool masculin = r->DonneGenreLex() == 1, singulier = r->DonneNombreLex() == 1;
  // The adjective "bien" is tested first and gets a form covering several agreements, whatever
  // gender and number the node reports. For the rest, anything not masculine takes the feminine
  // forms: gender 2 and number 1 give "meilleure".
  const char* x = EstMotFixeTete(r, MotFixeBienAdj) ? "\vGmeilleur(es)\vg"
                  : masculin                        ? (singulier ? "\vGmeilleur\vg" : "\vGmeilleurs\vg")
                                                    : (singulier ? "\vGmeilleure\vg" : "\vGmeilleures\vg");
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ est incorrect. On dit plutôt ");
  c.AjouteTexte(x).AjouteTexte(".");
  return RemplisAlerte(out, c, {nullptr, EB_ImpropreSynt, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative});
}

ResultatMessage* MessageAlerteImproprePointDeVue(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  const std::uint8_t n = r->DonneNombreLex(), g = r->DonneGenreLex();
  // The plural is tested first because "des" does not depend on the gender. A feminine singular
  // noun gives "de la…", and when number or gender is undecided all three forms are listed.
  const char* x = n == 2              ? "\vGdes…\vg"
                  : n == 1 && g == 1 ? "\vGdu…\vg"
                  : n == 1 && g == 2 ? "\vGde la…\vg"
                                     : "\vGdu, de la\vg ou \vGdes…\vg";
  typContexte c;
  AjouteGabarit(c, o, "Le nom ⟨noeudLie:1⟩ doit être introduit par une préposition. On doit dire «point de vue ");
  c.AjouteTexte(x).AjouteTexte("»");
  return RemplisAlerte(out, c,
                 {nullptr, EB_MotManquantSymbolique, 51, 2, G_ErreurLex, ePrismeFR::ErreursLexiqueImproprietes,
                  kSemantiquesMoyen});
}

ResultatMessage* MessageAlerteImproprePointDeVueAvecEpitPost(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  const Mot* adjectif = MotDeTete(r);
  typContexte c;
  // The first word is chosen by the category of the first node, 406 giving "Du" and everything
  // else "Au". The text ends inside an open parenthesis, which is closed after the related node. A
  // word with another reading of category 45 is introduced by "similaire à", the others by "pour
  // remplacer".
  c.AjouteTexte(o.premierNoeud && o.premierNoeud->DonneCategorie() == 406 ? "\vGDu\vg" : "\vGAu\vg")
      .AjouteTexte(
          "\vG point de vue \vg(généralement utilisé au sens de «en ce qui concerne», «en matière de», «dans le "
          "domaine de») doit être suivi non pas d’un adjectif, mais de \vGdu,\vg \vGde la\vg ou \vGdes\vg (suivi "
          "d’un nom ")
      .AjouteTexte(adjectif && adjectif->AAutreLectureDeCategorie(45) ? "similaire à " : "pour remplacer ");
  CiteNoeud(c, r, 0x1);
  c.AjouteTexte(").");
  return RemplisAlerte(out, c,
                 {nullptr, EB_ImpropreLex, 51, 0, G_ErreurLex, ePrismeFR::AlertesLexiqueSens, kSemantiquesMax});
}

// «de» is named when the first node has trait 1419.
ResultatMessage* MessageAlerteImproprePrepRequiseDansApposAttachee(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // The sentence speaks of a preposition missing between two words, so the first and the last node
  // have to be different.
  if (!n || n == o.dernierNoeud) return MessageVide(out);
  const bool de = n->ATrait(1419);
  typContexte c;
  c.AjouteTexte(de ? "La préposition \vGde\vg" : "Une préposition");
  if (!AjouteGabarit(c, o, " semble avoir été omise entre ⟨premierNoeud:1⟩ et ⟨dernierNoeud:1⟩."))
    return MessageVide(out);
  // When the missing word is known to be "de", the alert names it, takes the type EB_DeRequis and
  // rises to level 2; when it is not, it stays general at level 0. The prism is the same for both.
  return RemplisAlerte(out, c,
                 {nullptr, de ? EB_DeRequis : EB_MotManquantSymbolique, 51, de ? 2u : 0u, G_ComplDuNom,
                  ePrismeFR::AlertesSyntaxeDivers});
}

ResultatMessage* MessageAlerteImpropreQueDeQuoi(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  if (!AjouteGabarit(c, o, "Utilisez \vGde quoi\vg ou \vGde qui\vg à la place de ⟨premierNoeud:7⟩"))
    return MessageVide(out);
  const Mot* w = MotDeTete(o.premierNoeud);
  // The extra advice depends on the category of the head word and is slipped in before the full
  // stop, which is why the template above ends without punctuation.
  if (w && w->EstCategorie(116)) c.AjouteTexte(" (et inversez le sujet)");
  c.AjouteTexte(". Cette erreur est fréquente à l’oral.");
  return RemplisAlerte(out, c,
                 {nullptr, EB_PronRelatifFautif, 31, 2, G_StructInterroDir, ePrismeFR::ErreursSyntaxeInterrogative});
}

// The related node is the preposition «que» stands for; R, the relative's
// antecedent, chooses the relative pronoun.
ResultatMessage* MessageAlerteImpropreQueJeSorsAvec(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  typContexte c;
  // Here a missing related node does not cancel the message: the advice is given in general terms,
  // without naming the preposition or the pronoun.
  if (!r) {
    c.AjouteTexte("Remplacez \vGque\vg par une préposition suivie d’un pronom relatif.");
  } else {
    c.AjouteTexte("Cette construction est impropre. Remplacez \vGque\vg par ");
    using TestMot = bool (*)(Mot*);
    // The callback receives its data through a void pointer, and a function pointer is not
    // portably convertible to one. So the address of the parameter holding it is passed, and the
    // inner lambda dereferences it before calling the test. That address is valid only for the
    // duration of the call.
    const auto autreLecture = [r](TestMot test) {
      return r->AAutreLectureMemeEtendue([](Mot* m, void* d) { return (*static_cast<TestMot*>(d))(m); }, &test);
    };
    // The three cases go from the most direct to the least. A node of category 4, or with an
    // accepted reading in it, is cited as it stands; a reading of category 14 needs "de" after it;
    // failing both, the text says "une préposition".
    if (r->DonneCategorie() == 4 || autreLecture(EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse)) {
      CiteNoeud(c, r, 0x7);
    } else if (autreLecture(EstCategPreposition14EtPourcentageSup77SaufLectureDouteuse)) {
      CiteNoeud(c, r, 0x7);
      c.AjouteTexte("\vG de\vg ");
    } else {
      c.AjouteTexte("une préposition");
    }
    // The data pointer is cast without any runtime check, so whoever creates a candidate for this
    // message must have stored an analysis context there, or nothing. A null pointer is accepted
    // and leads to the wording without a pronoun.
    auto* contexte = static_cast<ContexteAnalyse*>(o.donnee);
    SArbre* antecedent = contexte && o.maman ? contexte->DonneArbreCoreferent(o.maman) : nullptr;
    if (antecedent) {
      const bool feminin = antecedent->DonneGenreLex() == 2, singulier = antecedent->DonneNombreLex() == 1;
      // Trait 1432 is tested before gender and number, since "quoi" does not vary. Otherwise a
      // masculine singular antecedent with "avec" as related node gives "Remplacez que par avec
      // lequel."
      const char* p = antecedent->ATrait(1432) ? "quoi"
                      : feminin               ? (singulier ? "laquelle" : "lesquelles")
                                              : (singulier ? "lequel" : "lesquels");
      c.AjouteTexte(" \vG").AjouteTexte(p).AjouteTexte("\vg.");
    } else {
      c.AjouteTexte(" suivie d’un pronom relatif.");
    }
  }
  return RemplisAlerte(out, c,
                 {nullptr, EB_PronRelatifFautif, 31, 2, G_StructRelatives, ePrismeFR::ErreursSyntaxeRelative});
}

// «X week»: the French construction with «la semaine» and the linking article.
ResultatMessage* MessageAlerteImpropreXWeek(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // The three wordings below all concern "week", so the last node must be that word. The first
  // node may be the same one.
  if (!n || !EstMotFixeTete(o.dernierNoeud, MotFixeWeek)) return MessageVide(out);
  typContexte c;
  // With a single node there is nothing to build a construction from, and only the French word is
  // recommended.
  if (n == o.dernierNoeud) {
    c.AjouteTexte("Il est préférable d'utiliser le mot \vGsemaine\vg en français.");
  } else if (n->DependantsTousParmiCodes(false, {122, 40, 209})) {
    // This branch is reached only when the dependents of the first node all have one of the listed
    // codes; the word can then be quoted alone after "la semaine". With other dependents the
    // message merely advises rewording.
    const Mot* w = MotDeTete(n);
    const std::uint8_t g = n->DonneGenreLex();
    AjouteGabarit(c, o, "La construction ⟨premierNoeud:6⟩ est un anglicisme. On écrit plutôt \vGla semaine\vg ");
    // The order of the tests is that of the French contraction: the plural hides the gender, then
    // elision hides it too, and only then is it looked at. The elided article has no space after
    // it, the others do, and an undecided gender adds no article.
    c.AjouteTexte(DonneNombreMotVariable(n) == 2 ? "\vGdes\vg "
                  : w && w->PermetElision()      ? "\vGde l'\vg"
                  : g == 2                       ? "\vGde la\vg "
                  : g == 1                       ? "\vGdu\vg "
                                                 : "");
    // The word moves from its place in the user's text to the middle of a phrase after an article,
    // so a copy with a lower-case initial is shown. Only the first unit of the string is changed,
    // and the test for emptiness protects access to it.
    if (w && n->DoitPrendreMajuscule(false)) {
      std::u16string texte = w->DonneChaine().U16();
      if (!texte.empty()) texte[0] = kdt::UniCaractere::Minuscule(texte[0]);
      c.AjouteTexte("\vG").AjouteChaine(kdt::ChaineN(std::move(texte))).AjouteTexte("\vg");
    } else {
      CiteNoeud(c, n, 0x1);
    }
    c.AjouteTexte(".");
  } else {
    AjouteGabarit(c, o,
                  "La construction ⟨premierNoeud:17⟩ est un anglicisme. Il est préférable de reformuler à l'aide du "
                  "mot français \vGsemaine\vg.");
  }
  return RemplisAlerte(out, c, {nullptr, EB_Anglic, 15, 2, 0, ePrismeFR::ErreursLexiqueImproprietes});
}

// ---- Inversion, rare adverbs, superlatives, word order ------------------------

namespace {

// The node's word is «pire», or another reading of the same span is.
bool EstMotPire(SArbre* n) {
  // The reading retained by the analysis is tried first; the search through the others is needed
  // only when that fails.
  if (EstMotFixeTete(n, MotFixePireAdj)) return true;
  // A local copy is made because the callback, having no capture, can reach the constant only
  // through a pointer to it. The copy lives until the search has returned.
  NoMotFixe pire = MotFixePireAdj;
  return n && n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return m->EstMotFixe(*static_cast<NoMotFixe*>(d)); },
                                          &pire);
}

}  // namespace

// These entries follow the same layout as the earlier ones. Where a text asks for a change it
// cannot spell out, such as adding an inverted pronoun, no suggestion is given and the entry stops
// at the prism.
VERBULE_MESSAGE_FIGEE(AlerteIncoherenceNombreExprChiffreeApprox,
                      "Dans une expression chiffrée approximative, les nombres doivent être tous écrits en lettres ou "
                      "tous écrits en chiffres.",
                      EB_IncoherenceNombres, 15, 2, G_ChiffresOuLettres, ePrismeFR::ErreursOrthographeGraphie)
VERBULE_MESSAGE_FIGEE(AlerteInusiteAdvAutantSurAdj,
                      "On emploie rarement l’adverbe \vGautant\vg pour modifier un adjectif. L’adverbe \vGaussi\vg "
                      "semble préférable ici.",
                      EB_Inusite, 51, 0, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative, IdReglage(),
                      "aussi")
VERBULE_MESSAGE_FIGEE(AlerteInversionAvecJeAVerifier,
                      "L’inversion du pronom \vGje\vg avec ce verbe est très rare; il serait préférable d’opter pour "
                      "une autre formulation.",
                      EB_InversionAVerifier, 15, 2, G_InversionDeJe, ePrismeFR::AlertesSyntaxePronom)
VERBULE_MESSAGE_FIGEE(AlerteInversionFautive,
                      "Il ne faut pas inverser le pronom personnel ici, car il ne s’agit pas d’une question directe.",
                      EB_InversionFautive, 31, 2, G_StructInterroIndir, ePrismeFR::ErreursSyntaxeInterrogative)
VERBULE_MESSAGE_FIGEE(AlerteInversionRequiseCoord, "Un pronom personnel inversé est requis à droite du verbe.",
                      EB_InversionRequise, 31, 2, G_StructInterroDir, ePrismeFR::ErreursSyntaxeInterrogative)
VERBULE_MESSAGE_FIGEE(AlerteInversionRequisePronPers,
                      "Un pronom personnel inversé («-il(s)» ou «-elle(s)») est requis à droite du verbe.",
                      EB_InversionRequise, 31, 2, G_StructInterroDir, ePrismeFR::ErreursSyntaxeInterrogative)
VERBULE_MESSAGE_FIGEE(AlerteInterj_HabituellementSing,
                      "Dans cette interjection, ⟨premierNoeud:7⟩ est généralement singulier. Ce pluriel est-il voulu?",
                      EB_HabituellementSing, 15, 1, 0, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_FIGEE(AlerteLesOuLaFilleOrdre,
                      "Habituellement, on met le mot singulier ⟨premierNoeud:1⟩ à gauche du \vGou,\vg et le mot pluriel "
                      "⟨noeudLie:1⟩ à sa droite.",
                      EB_OrdreDesMots, 15, 1, G_DetCoord, ePrismeFR::AlertesSyntaxeDivers, IdReglage(), nullptr, true)
VERBULE_MESSAGE_FIGEE(AlerteLesUnsQueLesAutres,
                      "La construction ⟨noeudLie:6⟩\vG que les autres\vg suppose un contexte pluriel. Assurez-vous que "
                      "⟨premierNoeud:7⟩ au singulier est justifié.",
                      EB_HabituellementPlur, 15, 1, G_AccordAdjNom, ePrismeFR::AlertesGrammaireAdjectif,
                      IdReglageFR(pos::kNiveauxAlerterLitterairesMoyen), nullptr, true)

ResultatMessage* MessageAlerteLangue_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  if (!AjouteGabarit(c, o, "⟨premierNoeud:7⟩ doit s’écrire au singulier s’il désigne ici une langue."))
    return MessageVide(out);
  const Mot* m = MotDeTete(o.premierNoeud);
  // The sentence and the correction come from the same node, but the correction needs its head
  // word. Without one the alert goes out with no suggestion instead of being dropped.
  return RemplisAlerte(out, c,
                 {nullptr, EB_HabituellementSing, 15, 0, G_PlurDesPartitifs, ePrismeFR::AlertesGrammaireNom},
                 m ? TypeSuggestion{m->DonneFormeSingulier()} : kSansSuggestion);
}

// «beaucoup» on an adjective: «bien» is said; on «pire» or «pis» «beaucoup» is not said at all.
ResultatMessage* MessageAlerteInusiteAdvBeaucoupSurAdj(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // "pire" is also accepted through another reading of the same span, while "pis" must be the head
  // word itself. The flag changes the wording alone: type, level and article are the same for both
  // texts.
  const bool pire = EstMotPire(r) || EstMotFixeTete(r, MotFixePis);
  typContexte c;
  AjouteGabarit(c, o,
                pire ? "⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ est un tour inusité; on dit plutôt \vGbien\vg ⟨noeudLie:1⟩."
                     : "Bien que ⟨premierNoeud:1⟩ ⟨noeudLie:1⟩ ne soit pas condamné, \vGbien\vg ⟨noeudLie:1⟩ se dit "
                       "beaucoup mieux!");
  return RemplisAlerte(out, c, {nullptr, EB_Inusite, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative});
}

ResultatMessage* MessageAlerteInusiteBeaucoupDavantage(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Both words are verified because the sentence has "Beaucoup" written in it and cites only the
  // last node; on other words it would describe something the user did not write.
  if (!EstMotFixeTete(o.premierNoeud, MotFixeBeaucoupAdv) || !EstMotFixeTete(o.dernierNoeud, MotFixeDavantage))
    return MessageVide(out);
  return RemplisAlerte(out, o,
                 {"\vGBeaucoup\vg ⟨dernierNoeud:1⟩ est plutôt rare; on préfère généralement \vGbien\vg "
                  "⟨dernierNoeud:1⟩ ou \vGbeaucoup plus\vg.",
                  EB_Inusite, 15, 2, G_StructCorrelative, ePrismeFR::ErreursSyntaxeCorrelative});
}

// «je» is not cited: its inverted form is euphonic.
ResultatMessage* MessageAlerteInversionRequise(ResultatMessage* out, CorrectionCandidateFR& o) {
  const bool je = EstMotFixeTete(o.premierNoeud, MotFixeJe);
  // Only the text is chosen here, and the rest of the alert is common. The version for "je"
  // contains no placeholder and shows an example, whereas the other cites the pronoun that has to
  // move.
  return RemplisAlerte(out, o,
                 {je ? "Dans une question directe, on place le pronom sujet \vGje\vg à droite du verbe, conjugué dans "
                       "sa forme euphonique («Par quoi commencè-je?»)."
                     : "Dans une question directe, on place le pronom sujet ⟨premierNoeud:1⟩ à droite du verbe "
                       "accompagné d’un trait d’union.",
                  EB_InversionRequise, 31, 2, G_StructInterroDir, ePrismeFR::ErreursSyntaxeInterrogative});
}

// X: the Maman node under a link of relation 122, else the first node; its
// gender is the one the message names.
ResultatMessage* MessageAlerteLaPlusAdjAvecDeSN(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Under a link of relation 122 the word that carries the gender is the Maman node. x is used for
  // nothing but this gender; the sentence itself still speaks of the first node.
  SArbre* x = o.DonneInfoMaman() == 122 ? o.DonneArbreMaman() : o.premierNoeud;
  if (!o.noeudReferent || !x) return MessageVide(out);
  const std::uint8_t g = x->DonneGenreLex();
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ semble devoir s’accorder en genre avec ⟨noeudLie:1⟩. Assurez-vous que le ");
  // If the gender is neither 1 nor 2 the word "genre" takes its place, which still makes a
  // complete sentence: "Assurez-vous que le genre est correct ici."
  c.AjouteTexte(g == 2 ? "féminin" : g == 1 ? "masculin" : "genre").AjouteTexte(" est correct ici.");
  const Mot* m = MotDeTete(o.premierNoeud);
  // The suggestion puts the first node's own word in its other gender, even when the gender named
  // in the text was read on the Maman node.
  return RemplisAlerte(out, c,
                 {nullptr, EB_AccEnGenreFautif, 15, 0, G_AccordAdjNom, ePrismeFR::AlertesGrammaireAdjectif},
                 m ? TypeSuggestion{m->DonneFormeAutreGenre(0, false)} : kSansSuggestion);
}

// R, the adverb of degree left of the adjective (relation 20), names the degree.
ResultatMessage* MessageAlerteLePlusAdjNonMascOuSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // Separates two kinds of adjective: one accompanied by an adverb of degree, and one that
  // contains the degree in itself, such as "pire" or "meilleur", for which no such dependent is
  // found.
  SArbre* degre = r->DonneDependantGauche(20);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ (forme neutre) est correct si on veut signifier «");
  if (degre) {
    // The adjective is quoted before its paraphrase, so the pieces that follow start with a space.
    // For an adjective with "plus" or "mieux" the gloss is the adjective plus "au plus haut
    // degré"; with "moins" it is "au plus bas degré"; any other adverb gives "à l’extrême".
    CiteNoeud(c, r, 0x1);
    c.AjouteTexte(EstMotFixeTete(degre, MotFixePlusAdvCompar) || EstMotFixeTete(degre, MotFixeMieuxAdvCompar)
                      ? " au plus haut degré"
                  : EstMotFixeTete(degre, MotFixeMoinsAdvCompar) ? " au plus bas degré"
                                                                 : " à l’extrême");
  } else {
    // Here the paraphrase replaces the adjective, so it directly follows the opening quotation
    // mark and has no leading space. "pire" and "pis" share one gloss, "meilleur" has its own, and
    // the last one takes all the rest.
    c.AjouteTexte(EstMotFixeTete(r, MotFixePireAdj) || EstMotFixeTete(r, MotFixePis) ? "au pire degré"
                  : EstMotFixeTete(r, MotFixeMeilleur)                               ? "au meilleur degré"
                                                                                     : "au plus bas degré");
  }
  // Begins with the closing quotation mark for the gloss opened in the first template, so the two
  // templates and one of the branches between them must always be written together.
  AjouteGabarit(c, o,
                "» en comparant différents degrés de la qualité désignée par ⟨noeudLie:1⟩. Si on compare plutôt "
                "plusieurs êtres ou plusieurs choses («⟨noeudLie:5⟩ de tou(te)s»), ⟨premierNoeud:1⟩ doit alors "
                "s’accorder avec le nom qualifié par ⟨noeudLie:1⟩.");
  return RemplisAlerte(out, c, {nullptr, EB_AccAVerifier, 15, 1, G_LeOuLaDansLePlusAdj, ePrismeFR::AlertesGrammaireNom});
}

#undef VERBULE_MESSAGE_FIGEE

}  // namespace messages
