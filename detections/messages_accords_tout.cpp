// The agreement messages of «tout», «toute», «tous», «toutes», of a few set
// expressions («toujours singulier», «un par un», «tranquille» after a
// number, «un», «il vaut mieux») and of ordinals in «-ième»: premierNoeud is
// the agreeing word's node, noeudLie (noeudReferent) what it agrees with, the
// Maman node the group it belongs to.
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
#include "detections/noeuds_detections.h"
#include "detections/types_detection_table.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

using namespace guides;

namespace {

// Explains agreements of «tout» and a few set expressions by three routes. Fixed sentences go from
// a LigneMessage straight to RemplisLigne; those that need a computed word or the Maman node are
// assembled piece by piece in a typContexte, then passed to RemplisLigne with nullptr in place of
// the template; the reprise messages are left to MessageMemeGenreNombre. The assembling functions
// test the nodes they dereference first and return MessageVide when one is missing. This prism is
// shared by the messages filed under «tout»; the others name their own.
constexpr ePrismeFR kPrismeTout = ePrismeFR::ErreursGrammaireTout;

// «tout» before «autre» has its own article.
std::int32_t ArticleAdverbeTout(const SArbre* n) {
  // A node whose head has no word gets the general article.
  const Mot* m = MotDeTete(n);
  return m && m->EstMotFixe(MotFixeAutreAdj) ? G_AdvToutSuiviDeAutre : G_AdvToutGeneral;
}

// The form of «tout» of gender g and number n (0: its own) as the message's
// suggestion: the dictionary gives each form its own lexeme, so the
// correction of the node's features leaves the word as typed.
ResultatMessage* AvecFormeDeTout(ResultatMessage* out, CorrectionCandidateFR& o, std::uint8_t g, std::uint8_t n) {
  // Only a message that has text receives a suggestion, so an empty result from RemplisLigne stays
  // empty.
  if (!out->texte.EstVide()) out->suggestion = SuggestionDeterminant(o.premierNoeud, g, n);
  return out;
}

// "Dans cet emploi, ‹first node› " ‹milieu› "‹Maman node›, qui réfère
// ‹related node›.": both nodes needed.
ResultatMessage* TousLesDeux(ResultatMessage* out, CorrectionCandidateFR& o, const char* milieu,
                             std::uint16_t typeErreur, std::uint16_t nature) {
  // The Maman node is quoted by hand because the templates used here name only the first and
  // related nodes; the related node ends the sentence. Both are tested before any text is added.
  SArbre* mere = o.DonneArbreMaman();
  if (!mere || !o.noeudReferent) return MessageVide(out);
  typContexte c;
  if (!AjouteGabarit(c, o, "Dans cet emploi, ⟨premierNoeud:1⟩ ")) return MessageVide(out);
  // milieu is inserted as it stands between two citations, so it must end with a space, as
  // «s’accorde avec » does.
  c.AjouteTexte(milieu);
  c.AjouteRefMot(mere->DonneNoeudPorteur()).AjouteCode(0x7);
  // The returned value is not read: the only node cited here is the related node, already tested
  // at the top.
  AjouteGabarit(c, o, ", qui réfère ⟨noeudLie:8807⟩.");
  // The template slot is nullptr because the sentence is already in c; the remaining fields are
  // the error type, nature, article and prism.
  return RemplisLigne(out, c, {nullptr, typeErreur, nature, G_AdjTout, kPrismeTout});
}

// Fixes the article, the prism and a default setting for the three reprise messages, which then
// differ only by their gender and number flags.
ResultatMessage* ToutReprise(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  return MessageMemeGenreNombre(out, o, genre, nombre, G_AccordTousEtMotRepris, kPrismeTout, IdReglage());
}

}  // namespace

// Gender alone is at fault, hence EB_AccEnGenreFautif with nature 43.
ResultatMessage* MessageAccordTousLesDeux_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return TousLesDeux(out, o, "s’accorde avec ", EB_AccEnGenreFautif, 43);
}
// The sentence claims both a fixed plural and an agreement in gender, so it takes the general
// error type and nature 47.
ResultatMessage* MessageAccordTousLesDeux_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return TousLesDeux(out, o, "est toujours pluriel et s’accorde en genre avec ", EB_AccFautif, 47);
}

// Built apart from TousLesDeux because it speaks of number alone and does not cite the related
// node, which may therefore be missing.
ResultatMessage* MessageAccordTousLesDeux_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* mere = o.DonneArbreMaman();
  if (!mere) return MessageVide(out);
  typContexte c;
  if (!AjouteGabarit(c, o, "Dans cet emploi, ⟨premierNoeud:1⟩ est nécessairement pluriel puisqu’il réfère à "))
    return MessageVide(out);
  // The carrier of the group is followed by the word «éléments»: with «deux» as carrier the end
  // reads «réfère à deux éléments.»
  c.AjouteRefMot(mere->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(" éléments.");
  return RemplisLigne(out, c, {nullptr, EB_PlurRequis, 63, G_AdjTout, kPrismeTout});
}

// The flags are given in the order gender, number: here gender alone, then both, then number alone
// in the two functions that follow.
ResultatMessage* MessageAccordToutReprise_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ToutReprise(out, o, true, false);
}
ResultatMessage* MessageAccordToutReprise_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ToutReprise(out, o, true, true);
}
ResultatMessage* MessageAccordToutReprise_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ToutReprise(out, o, false, true);
}
// Uses the same builder as ToutReprise, with the number flag alone, but sends the reader to the
// subject–verb article under the verb prism.
ResultatMessage* MessageAccordVerbeAvecApostrophe_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageMemeGenreNombre(out, o, false, true, G_AccordSujetVerbe, ePrismeFR::ErreursGrammaireVerbe, IdReglage());
}

ResultatMessage* MessageAccordToutDansToutAdjForceElision_MasculinSingulier(ResultatMessage* out,
                                                                            CorrectionCandidateFR& o) {
  // The Maman node serves only to choose the article; the word quoted as the cause of the elision
  // comes from motReferent, which is a word and not a node.
  SArbre* mere = o.DonneArbreMaman();
  const Mot* suivant = o.motReferent;
  if (!mere || !suivant) return MessageVide(out);
  typContexte c;
  if (!AjouteGabarit(c, o,
                     "⟨premierNoeud:1⟩, qui signifie «complètement, totalement», reste ici invariable, car ⟨motLie:1⟩ "
                     "commence par "))
    return MessageVide(out);
  // There are two explanations only: when CommenceParVoyelle is false, the word is said to begin
  // with a mute h without a further test. The detection must therefore send here only words that
  // cause elision.
  c.AjouteTexte(suivant->CommenceParVoyelle() ? "une voyelle" : "un «h» muet").AjouteTexte(".");
  return RemplisLigne(out, c, {nullptr, EB_InvAdvTout, 47, ArticleAdverbeTout(mere), kPrismeTout});
}

// The article depends on the related node, the adjective quoted in the sentence, while the two
// other messages on «tout» before an adjective take it from the Maman node.
ResultatMessage* MessageAccordToutDansToutAdj_MasculinSingulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisLigne(out, o,
                      {"⟨premierNoeud:1⟩, qui a le sens de \vGtrès\vg, ne s’accorderait que si ⟨noeudLie:1⟩ était "
                       "féminin et non élidant.",
                       EB_InvAdvTout, 47, ArticleAdverbeTout(o.noeudReferent), kPrismeTout});
}

// Several detections share this message. They get the same sentence and differ only by the form of
// «tout» suggested, which is why the detection type is examined after the text has been filled in.
ResultatMessage* MessageAccordToutDansToutAdj_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* mere = o.DonneArbreMaman();
  if (!mere) return MessageVide(out);
  RemplisLigne(out, o,
               {"L’adverbe ⟨premierNoeud:2⟩, généralement invariable, s’accorde ici avec ⟨motLie:1⟩.", EB_AccFautif,
                47, ArticleAdverbeTout(mere), kPrismeTout});
  // The detection is recognised by the address of its table entry. This one imposes the feminine
  // (2) and passes 0 for number, so «tout» keeps its own.
  if (o.typeDeDetection == &AccordToutDansToutAdj_Feminin) return AvecFormeDeTout(out, o, 2, 0);
  const bool genre = o.typeDeDetection == &AccordToutDansToutAdj_GenreEtNombreDeLaMere;
  // The number always comes from the group here, the gender only for the GenreEtNombreDeLaMere
  // detection. For a feminine plural group that one asks for (2, 2), any other for (0, 2), which
  // keeps the gender of the word as typed.
  return AvecFormeDeTout(out, o, genre ? mere->DonneGenreLex() : 0, mere->DonneNombreLex());
}

// «tous les 2 mai»: M the date, Q its numeral (215), R its determiner (122).
ResultatMessage* MessageAccordToutDansToutLes2Mai(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* m = o.DonneArbreMaman();
  SArbre* q = m ? m->DonneDependantGauche(215) : nullptr;
  SArbre* r = m ? m->DonneDependantGauche(122) : nullptr;
  // Both dependents are looked up from m and are null when it is, so this test covers a missing
  // date as well.
  if (!q || !r) return MessageVide(out);
  typContexte c;
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’accorde en nombre avec ")) return MessageVide(out);
  // The three carriers are quoted in reading order, determiner, numeral, then date, with spaces
  // added by hand, which gives back «les 2 mai».
  c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(" ");
  c.AjouteRefMot(q->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(" ");
  c.AjouteRefMot(m->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(".");
  return RemplisLigne(out, c, {nullptr, EB_AccEnNbreFautif, 63, G_AdjTout, kPrismeTout});
}

// «tout» as a determiner: «n’importe quel(le)(s)» in its own gender and number.
ResultatMessage* MessageAccordToutNom_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* mere = o.DonneArbreMaman();
  if (!n || !mere) return MessageVide(out);
  // The value 1 stands for masculine in the first and singular in the second. Any other value is
  // treated as feminine or plural, so an unset feature does not lead to the masculine singular.
  const bool masculin = n->DonneGenreLex() == 1, singulier = n->DonneNombreLex() == 1;
  typContexte c;
  // This piece opens \vG, and the text added after the paraphrase closes it with \vg; the two must
  // stay paired. Its result is not read because the one node it cites was tested above.
  AjouteGabarit(c, o, "⟨premierNoeud:7⟩ a ici une valeur de déterminant: on pourrait le remplacer par \vG");
  // The paraphrase takes the gender and number of «tout» itself: gender 2 with number 1 gives
  // «n’importe quelle». The group it agrees with is cited only afterwards.
  c.AjouteTexte(masculin ? (singulier ? "n’importe quel" : "n’importe quels")
                         : (singulier ? "n’importe quelle" : "n’importe quelles"));
  c.AjouteTexte("\vg. Il s’accorde donc avec ");
  c.AjouteRefMot(mere->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(".");
  return RemplisLigne(out, c, {nullptr, EB_AccFautif, 47, G_DetTout, kPrismeTout});
}

// The implied subject of an imperative: «tu» for one person, else «vous» or «nous».
ResultatMessage* MessageAccordToutRepriseSujetImperatif_NombreSemDuRef(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // The semantic number comes first, so a single person gives «tu» whatever the grammatical
  // person. Otherwise person 2 gives «vous» and any other person «nous».
  const char* pronom = r->DonneNombreSem(false) == 1 ? "tu" : r->DonnePersonne() == 2 ? "vous" : "nous";
  typContexte c;
  // The mark \vG opened here is closed at the start of the second template, with the pronoun in
  // between.
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩ reprend \vG")) return MessageVide(out);
  c.AjouteTexte(pronom);
  AjouteGabarit(c, o, "\vg (sujet sous-entendu de ⟨noeudLie:7⟩) et s’accorde donc avec ce mot.");
  return RemplisLigne(out, c, {nullptr, EB_AccFautif, 63, G_AccordTousEtMotRepris, kPrismeTout});
}

namespace {

// "L’accord au ‹valeur› est requis dans ce contexte." for a numeral.
ResultatMessage* AccordRequisDuNumeral(ResultatMessage* out, const char* valeur, std::uint16_t typeErreur,
                                       std::uint16_t nature) {
  // No node is cited, so nothing can be missing here, and the two callers test the node they read.
  // valeur follows «au », so it must be a bare masculine word such as «pluriel».
  typContexte c;
  c.AjouteTexte("L’accord au ").AjouteTexte(valeur).AjouteTexte(" est requis dans ce contexte.");
  return RemplisLigne(out, c, {nullptr, typeErreur, nature, G_AccordNumeraux, ePrismeFR::ErreursGrammaireNumeral});
}

}  // namespace

// «un» in the gender of the first node.
ResultatMessage* MessageAccordUn_GenreSemDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  // Gender 1 gives «masculin»; any other value is announced as «féminin».
  return AccordRequisDuNumeral(out, n->DonneGenreLex() == 1 ? "masculin" : "féminin", EB_AccEnGenreFautif, 43);
}
// An ordinal in «-ième» in the semantic number of its referent.
ResultatMessage* MessageAccordXieme_NombreSemDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // The semantic number decides, not the form of the referent: 2 gives «pluriel», any other value
  // «singulier».
  return AccordRequisDuNumeral(out, r->DonneNombreSem(false) == 2 ? "pluriel" : "singulier", EB_AccEnNbreFautif, 63);
}

// Defines a message function whose whole content is one LigneMessage: sentence, error type,
// nature, article and prism, in that order. The variadic part carries these five fields through as
// a single initialiser list. The macro is undefined after its last use, so it does not reach other
// code.
#define VERBULE_MESSAGE_TOUT(nom, ...)                                            \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisLigne(out, o, LigneMessage{__VA_ARGS__});                       \
  }

// These sentences need no computed word, only the nodes their template cites. The two for
// AccordToutSurEnN write «tout» or «toute» as a literal word: the singular one cites only the
// related node, the invariable one none at all. An entry that passes 0 in the fourth field gives
// no article constant.
VERBULE_MESSAGE_TOUT(AccordToujoursSingDansCetEmploi, "⟨premierNoeud:1⟩ est toujours au singulier dans cet emploi.",
                     EB_SingRequis, 63, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_TOUT(AccordTousEtToutes_Pluriel,
                     "Dans cette expression, les deux occurrences de ⟨premierNoeud:2⟩ doivent être au pluriel.",
                     EB_PlurRequis, 63, G_AccordTousEtMotRepris, kPrismeTout)
VERBULE_MESSAGE_TOUT(AccordToutDansNousTous_Pluriel,
                     "⟨premierNoeud:2⟩ indique ici qu’il y a plusieurs personnes ou choses; il doit donc s’écrire au "
                     "pluriel.",
                     EB_PlurRequis, 63, G_ComplDuPronom, ePrismeFR::ErreursGrammairePronom)
VERBULE_MESSAGE_TOUT(AccordDetNomToutNom_Singulier,
                     "⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ doivent être du même genre et du même nombre.", EB_AccFautif, 63,
                     G_DetTout, kPrismeTout)
VERBULE_MESSAGE_TOUT(AccordToutParis_MascSing,
                     "Quand ⟨premierNoeud:1⟩ détermine un nom de ville, il doit être au masculin singulier.",
                     EB_AccFautif, 47, G_ToutParis, kPrismeTout)
VERBULE_MESSAGE_TOUT(AccordToutRepriseAvecLaPlusAdj_GenreDuReferent,
                     "⟨premierNoeud:1⟩ s’accorde en genre avec ⟨noeudLie:5⟩.", EB_AccEnGenreFautif, 43,
                     G_AccordTousEtMotRepris, kPrismeTout)
VERBULE_MESSAGE_TOUT(AccordToutRepriseSujet_Invariable,
                     "⟨premierNoeud:1⟩ est invariable et s’écrit toujours \vGtout\vg dans cette expression avec "
                     "⟨noeudLie:7⟩.",
                     EB_Inv, 47, G_PronToutNeutre, kPrismeTout)
VERBULE_MESSAGE_TOUT(AccordToutSaufAdj_MascSing, "⟨premierNoeud:807⟩ est toujours neutre dans cette construction.",
                     EB_Inv, 47, G_PronToutNeutre, kPrismeTout)
VERBULE_MESSAGE_TOUT(AccordToutSurAdjOuSN_GenreDuReferent,
                     "⟨premierNoeud:7⟩ et ⟨noeudLie:7⟩ doivent être du même genre.", EB_AccFautif, 43, G_AccordAdjNom,
                     ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_TOUT(AccordToutSurEnN_Singulier, "\vGToute\vg et ⟨noeudLie:1⟩ doivent être du même nombre.",
                     EB_AccEnNbreFautif, 63, G_AdvToutGeneral, kPrismeTout)
VERBULE_MESSAGE_TOUT(AccordToutSurEnN_Invariable, "L’adverbe \vGtout\vg est invariable dans ce contexte.", EB_AccFautif,
                     47, G_AdvToutGeneral, kPrismeTout)
VERBULE_MESSAGE_TOUT(AccordTouteCategorieConfondue_Pluriel,
                     "Dans cette expression, ⟨premierNoeud:1⟩ doit être au pluriel.", EB_AccEnNbreFautif, 63, 0,
                     ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_TOUT(AccordTranquilleApresNombre_Singulier,
                     "⟨premierNoeud:1⟩ reste invariable quand il sert à exprimer un nombre vague.", EB_Inv, 63, G_Dates,
                     ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_TOUT(AccordUnParUn_Singulier,
                     "Dans cette expression, chaque occurrence de ⟨premierNoeud:1⟩ doit être au singulier.",
                     EB_AccEnNbreFautif, 63, 0, ePrismeFR::ErreursGrammairePronom)
VERBULE_MESSAGE_TOUT(AccordVautMieux_P3, "⟨premierNoeud:1⟩ doit être à la troisième personne du singulier.",
                     EB_AccSujetVerbeFautif, 66, G_AccordSujetVerbe, ePrismeFR::ErreursGrammaireVerbe)

#undef VERBULE_MESSAGE_TOUT

}  // namespace messages
