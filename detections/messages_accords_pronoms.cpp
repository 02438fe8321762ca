// The agreement messages of pronouns: disjoint and relative pronouns with
// what they stand for, «nous-mêmes» under the pronoun setting, «ça» and «ce»
// before a vowel, the pronoun «tout», «partie» in «tout ou partie».
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

using namespace guides;

namespace {

using Accord = LigneMessage;

// The article follows the link: a clitic taken up (278-280, 282), «il» or
// «elle» taking up the subject (281), any other taking up.
ResultatMessage* MessagePronomDisjoint(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  // Relation 281 falls in the middle of the clitic codes, so the clitic test is split into 278 to
  // 280 plus 282. Merging it into one range 278 to 282 would work only while the 281 test stays
  // first: with the tests swapped, 281 would get G_ClitRepris. A relation outside these codes, 0
  // included, ends on G_PronDisjRepriseSuj.
  const std::uint16_t relation = o.DonneInfoMaman();
  const std::int32_t article = relation == 281                                           ? G_IlOuElleRepriseSuj
                               : (relation >= 278 && relation <= 280) || relation == 282 ? G_ClitRepris
                                                                                         : G_PronDisjRepriseSuj;
  // Only the guide article depends on the relation. The two flags go through untouched, so the
  // public builders below decide whether gender, number or both are at issue.
  return MessageMemeGenreNombre(out, o, genre, nombre, article, ePrismeFR::ErreursGrammairePronom, IdReglage());
}

// Unlike the disjoint pronouns, every relative pronoun message gets the same guide article,
// whatever the relation to the parent node.
ResultatMessage* MessagePronomRelatif(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  return MessageMemeGenreNombre(out, o, genre, nombre, G_AccordPronRel, ePrismeFR::ErreursGrammairePronom, IdReglage());
}

// The suggestion of a message `r` on a pronoun typed as one of the first
// forms of `autres`: the second form, with the typed capital.
ResultatMessage* SuggereAutreGenre(ResultatMessage* r, const CorrectionCandidateFR& o,
                                   std::span<const std::pair<std::u16string_view, std::u16string_view>> autres) {
  // The pointer is tested before EstVide is called on it. An empty message must stay empty, so it
  // gets no suggestion, and without a first word there is no typed form to look up.
  if (!r || r->EstVide() || !o.premierMot) return r;
  // Two copies are kept: the lowercase one is compared with the tables, which hold lowercase forms
  // only, and the typed one still tells whether the word began with a capital.
  const kdt::ChaineN tape = o.premierMot->DonneChaineTexte();
  kdt::ChaineN minuscule = tape;
  minuscule.Minusculise();
  // The comparison is on the whole string, so a form absent from the table, such as «auxquels»,
  // leaves the message with the suggestion it already had. The loop does not stop at a match; this
  // has no effect as long as the first forms of a table are all different, which new entries must
  // respect.
  for (const auto& [forme, autre] : autres)
    if (minuscule.Vue() == forme) {
      kdt::ChaineN texte{std::u16string(autre)};
      // For «Laquelle», the lowercase copy matches «laquelle», the text becomes «lequel», and the
      // capital of tape[0] turns it into «Lequel». The emptiness test has to come before the
      // access to the first character.
      if (!tape.EstVide() && kdt::UniCaractere::EstMajuscule(tape[0])) texte.MajusculisePremiereLettre();
      // This overwrites whatever suggestion the message builder put there; the text, error type
      // and guide of the message are left alone.
      r->suggestion = TypeSuggestion{texte};
    }
  return r;
}

// Both wordings share the error type, guide and prism; `entierement` changes only the meaning
// given to «tout» in the sentence. The word is cited through a placeholder, which RemplisLigne
// fills in from `o`.
ResultatMessage* MessageToutNeutreInvariable(ResultatMessage* out, CorrectionCandidateFR& o, bool entierement) {
  return RemplisLigne(
      out, o,
      {entierement ? "⟨premierNoeud:1⟩ est invariable quand il signifie «entièrement»."
                   : "⟨premierNoeud:1⟩ est invariable quand il signifie «tout cela, toutes ces choses».",
       EB_Inv, 47, G_PronToutNeutre, ePrismeFR::ErreursGrammaireTout});
}

// "Dans l’expression «tout ou partie», ⟨membre⟩ est toujours …"
ResultatMessage* MessageToutOuPartie(ResultatMessage* out, SArbre* membre, const char* fin, const Accord& ligne) {
  // The callers pass nullptr when the correction has no first node, so this one test covers both a
  // missing coordination and a member that was not found.
  if (!membre) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Dans l’expression \vGtout ou partie\vg, ");
  // The pieces are appended in reading order: the opening text ends with a space and `fin` must
  // start with one, or the cited member would be glued to its neighbours.
  c.AjouteRefMot(membre->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(fin);
  // The sentence is already in the context `c`, which is why the callers give rows whose text
  // field is nullptr and which supply only the error type, the numbers and the prism.
  return RemplisLigne(out, c, ligne);
}

// The two «nous-mêmes» messages restate the setting they depend on.
ResultatMessage* MessageNousMemes(ResultatMessage* out, const char* texte) {
  // The sentence is complete as passed and cites no node, so no placeholder is expanded and the
  // result cannot be empty for lack of a node.
  typContexte c;
  c.AjouteTexte(texte);
  // The result carries the setting kPronomsNous, so that the message is tied to the option its
  // text mentions, where the other pronoun messages pass a default IdReglage. Both variants share
  // this call, so singular and plural differ in their text alone, and neither proposes a
  // replacement.
  return RemplisResultatMessage(out, 63, 2, EB_AccEnNbreFautif, c, G_PlurModestie,
                                IdPrisme{ePrismeFR::ErreursOrthographeFlexion},
                                IdReglageFR(reglages_fr::pos::kPronomsNous), kSansSuggestion);
}

}  // namespace

// Gender alone is at issue here; the flags are in the order gender, number, and swapping them
// would compile without a warning and produce the message of the plural builder.
ResultatMessage* MessageAccordPronDisj_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessagePronomDisjoint(out, o, true, false);
}
// Both flags are set, so gender and number are treated in one message instead of two.
ResultatMessage* MessageAccordPronDisj_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessagePronomDisjoint(out, o, true, true);
}
// Number alone is at issue: the mirror image of the feminine builder, with the same choice of
// guide by relation.
ResultatMessage* MessageAccordPronDisj_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessagePronomDisjoint(out, o, false, true);
}
// «auquel» and «duquel» of the other gender are two words, which no
// agreement of the pronoun's own reading writes: the suggestion names them
// («auquel» → «à laquelle», «de laquelle» → «duquel»).
ResultatMessage* MessageAccordPronRelatAntecedent_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Each pair appears in both directions because the lookup reads only the first member: «duquel»
  // gives «de laquelle», and «de laquelle» gives «duquel» through its own entry. The two-word
  // forms match only if the text of the first word holds both words with the space.
  static constexpr std::pair<std::u16string_view, std::u16string_view> kAutreGenre[] = {
      {u"auquel", u"à laquelle"}, {u"à laquelle", u"auquel"}, {u"duquel", u"de laquelle"}, {u"de laquelle", u"duquel"}};
  // The message must be built first, since SuggereAutreGenre edits an existing result and returns
  // the same pointer. The plural and feminine plural builders below do not take this step and keep
  // the suggestion of MessageMemeGenreNombre.
  return SuggereAutreGenre(MessagePronomRelatif(out, o, true, false), o, kAutreGenre);
}
ResultatMessage* MessageAccordPronRelatAntecedent_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessagePronomRelatif(out, o, true, true);
}
ResultatMessage* MessageAccordPronRelatAntecedent_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessagePronomRelatif(out, o, false, true);
}
// «lequel» and its forms of the other gender, which no agreement of the
// pronoun's own reading writes: the suggestion names it («Laquelle» → «Lequel»).
ResultatMessage* MessageAccordPronAvecCompl_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Every pair changes the gender and keeps the number: «lesquels» goes to «lesquelles», never to
  // «laquelle». An added pair should keep to this, because the message is about gender only.
  static constexpr std::pair<std::u16string_view, std::u16string_view> kAutreGenre[] = {
      {u"lequel", u"laquelle"}, {u"laquelle", u"lequel"}, {u"lesquels", u"lesquelles"}, {u"lesquelles", u"lesquels"}};
  // The guide differs from that of the relative pronouns: it explains agreement with the
  // complement of the pronoun, not with an antecedent.
  return SuggereAutreGenre(
      MessageMemeGenreNombre(out, o, true, false, G_ComplDuPronom, ePrismeFR::ErreursGrammairePronom, IdReglage()),
      o, kAutreGenre);
}
// Selects the sense «tout cela, toutes ces choses».
ResultatMessage* MessageAccordPronToutAutreRel_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageToutNeutreInvariable(out, o, false);
}
// Selects the sense «entièrement».
ResultatMessage* MessageAccordPronToutRRepriseCOD_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageToutNeutreInvariable(out, o, true);
}

// The correction is left unnamed because the sentence depends on the setting, not on the words
// found; the same holds for the singular variant.
ResultatMessage* MessageAccordNous_Pluriel(ResultatMessage* out, CorrectionCandidateFR&) {
  return MessageNousMemes(out,
                          "Selon vos réglages, le pronom \vGnous\vg désigne plusieurs personnes; \vGnous-mêmes\vg "
                          "s’écrit donc au pluriel.");
}
ResultatMessage* MessageAccordNousDeModestie_Singulier(ResultatMessage* out, CorrectionCandidateFR&) {
  return MessageNousMemes(out,
                          "Selon vos réglages, le pronom \vGnous\vg désigne une seule personne («nous» de modestie ou "
                          "de majesté); \vGnous-mêmes\vg s’écrit donc au singulier.");
}

// The last simple member of a coordination is the one cited.
ResultatMessage* MessageAccordPartieDansToutOuPartie_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // In «tout ou partie» the tail of the coordination is «partie», the noun whose number is at
  // fault. A null first node is passed on as nullptr and becomes the empty result. The row has 0
  // as its guide article.
  return MessageToutOuPartie(out, o.premierNoeud ? o.premierNoeud->DonneNoeudDeQueue() : nullptr,
                             " est toujours au singulier.",
                             {nullptr, EB_AccEnNbreFautif, 63, 0, ePrismeFR::ErreursGrammaireNom});
}
// The first simple member of a coordination is the one cited.
ResultatMessage* MessageAccordPronToutDansToutOuPartie_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The head of the coordination is «tout», so the row uses the invariability type and the guide
  // on neutral «tout», where the builder above reports an error in number.
  return MessageToutOuPartie(out, o.premierNoeud ? o.premierNoeud->DonneNoeudDeTete() : nullptr,
                             " est toujours invariable.",
                             {nullptr, EB_Inv, 47, G_PronToutNeutre, ePrismeFR::ErreursGrammaireTout});
}

ResultatMessage* MessageAccordPronDisjAvecTous_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence rests on the related pronoun as proof of the plural; without that node there is
  // nothing to cite and the result is empty.
  if (!o.noeudReferent) return MessageVide(out);
  return RemplisLigne(out, o,
                      {"Le pronom ⟨noeudLie:1⟩ indique qu’il y a plusieurs personnes ou choses: ⟨premierNoeud:1⟩ "
                       "doit donc s’écrire au pluriel.",
                       EB_PlurRequis, 63, G_ComplDuPronom, ePrismeFR::ErreursGrammairePronom});
}
ResultatMessage* MessageAccordPronDisjRepriseSujet2_GenreEtNombreDuReferent(ResultatMessage* out,
                                                                            CorrectionCandidateFR& o) {
  // Both nodes appear in the sentence, but only the related one is tested here before the row is
  // filled in.
  if (!o.noeudReferent) return MessageVide(out);
  return RemplisLigne(out, o,
                      {"⟨noeudLie:7⟩ et ⟨premierNoeud:7⟩ doivent être du même nombre.", EB_AccFautif, 63,
                       G_PronDisjRepriseSuj, ePrismeFR::ErreursGrammairePronom});
}

// The macro pastes `nom` after Message, so the names below must match declared builders without
// that prefix. It is variadic because a row contains commas: all the arguments after the name
// become the initialisers of one Accord, in field order.
#define VERBULE_MESSAGE_ACCORD(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisLigne(out, o, Accord{__VA_ARGS__});                             \
  }

// This text has no placeholder, so the correction is passed along without any of its words being
// cited. The adjacent literals are joined by the compiler and need their spaces at the ends.
VERBULE_MESSAGE_ACCORD(AccordLePlusAdjDeTous_PronToutPluriel,
                       "Le pluriel est requis dans cette expression, puisqu’on sous-entend «parmi toutes les "
                       "personnes» ou «parmi toutes les choses».",
                       EB_PlurRequis, 63, G_AccordTousEtMotRepris, ePrismeFR::ErreursGrammaireTout)
VERBULE_MESSAGE_ACCORD(AccordPronToutDansTousAVosPlaces_Pluriel,
                       "Dans cette expression, le pronom \vGtout\vg est toujours pluriel.", EB_Pluriel, 63, 0,
                       ePrismeFR::ErreursGrammairePronom)
VERBULE_MESSAGE_ACCORD(AccordPronToutFem_Pluriel, "Le pronom \vGtout\vg, au féminin, est toujours pluriel.",
                       EB_AccEnNbreFautif, 63, G_AccordTousEtMotRepris, ePrismeFR::ErreursGrammaireTout)
VERBULE_MESSAGE_ACCORD(AccordPronDemCa_ElisionInterdite,
                       "⟨premierMot:2801⟩ ne s’élide que quand il est sujet et qu’il n’est pas déterminé par «tout».",
                       EB_ElisionInterdite, 30, G_ElisionCa, ePrismeFR::ErreursSyntaxeEuphonie)
VERBULE_MESSAGE_ACCORD(AccordPronDemSujetCe_ElisionInterdite,
                       "⟨premierMot:2801⟩ ne s’élide que s’il est sujet et qu’il n’est pas suivi d’une proposition "
                       "relative.",
                       EB_ElisionInterdite, 30, G_ElisionCe, ePrismeFR::ErreursSyntaxeEuphonie)
VERBULE_MESSAGE_ACCORD(AccordPronToutDansTousEtToutes_Feminin,
                       "Dans cette expression, chaque occurrence de ⟨premierNoeud:2⟩ doit être de genre différent.",
                       EB_GenreIncompatible, 43, G_AccordTousEtMotRepris, ePrismeFR::ErreursGrammaireTout)

#undef VERBULE_MESSAGE_ACCORD

}  // namespace messages
