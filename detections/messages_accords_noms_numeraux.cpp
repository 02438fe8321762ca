// The agreement messages of nouns, determiners and numerals: the number of a
// noun after a numeral, a fraction, a preposition or in a set expression,
// month names, proper nouns, «un» multiplying a numeral, «quelque(s)».
// premierNoeud is the agreeing noun, noeudLie (noeudReferent) what it agrees
// with.
#include "detections/messages_accords_noms_numeraux.h"

#include <string_view>
#include <utility>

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

namespace messages {

using namespace guides;

namespace {

// Turns a correction candidate into a French agreement message that pairs a wording with an error
// type, a guide article and a prism. Messages with fixed wording hand a template to RemplisAlerte,
// where slots such as ⟨premierNoeud:7⟩ stand for nodes of the candidate. Messages whose text
// depends on the tree or on a word assemble a typContexte piece by piece and pass it to
// RemplisResultatMessage. Builders that cannot form their sentence without a certain node or word
// return MessageVide instead. No state is kept between calls: what varies comes from the
// candidate, or from a flag that picks the error or the alert variant.
bool EstTout(const SArbre* n) {
  const Mot* m = MotDeTete(n);
  return m && m->EstMotFixe(MotFixeToutN);
}

// A null node simply lacks the trait, so callers can pass premierNoeud without testing it first.
bool ATrait2010(SArbre* n) { return n && n->ATrait(2010); }

// "du même nombre" between the first node and the related node.
ResultatMessage* MemeNombre(ResultatMessage* out, CorrectionCandidateFR& o, std::int32_t article) {
  // The caller chooses the guide article; wording, error type and prism are fixed here, so a
  // change to them reaches each message that delegates to this helper.
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:1⟩ et ⟨noeudLie:7⟩ doivent être du même nombre.", EB_AccEnNbreFautif, 63, 2,
                        article, ePrismeFR::ErreursGrammaireNom});
}

}  // namespace

// The wording is held here, whereas MessageAccordDates_MoisAuSingulier2 delegates to a shared
// builder. Editing this sentence leaves the other message as it is.
ResultatMessage* MessageAccordDates_MoisAuSingulier1(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"Dans une date, le mois est toujours singulier.", EB_AccEnNbreFautif, 63, 2, G_Dates,
                        ePrismeFR::ErreursGrammaireNom});
}
// The 0 sits in the position where other messages pass a G_ guide article.
ResultatMessage* MessageAccordMotNeg_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o, {"Ce mot négatif est invariable.", EB_SingRequis, 63, 2, 0, ePrismeFR::ErreursOrthographeFlexion});
}
ResultatMessage* MessageAccordQuelquesTemps_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // \vG and \vg bracket the words being quoted. In C++ \v is a single control character, so each
  // marker is that character plus a letter, and the two must stay paired.
  return RemplisAlerte(out, o,
                       {"\vGQuelque\vg est toujours singulier dans l’expression \vGquelque temps\vg.", EB_SingRequis,
                        63, 2, G_QuelqueDet, ePrismeFR::ErreursGrammaireNom});
}
ResultatMessage* MessageAccordDates_MoisAuSingulier2(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageNomDeMoisAuSingulier(out, o, false);
}
ResultatMessage* MessageAccordNomTrPrepEnNomSing_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Passing false picks the error variant: no suggested form and no closing sentence asking the
  // writer to check the plural.
  return MessageSingulierApresEn(out, o, false);
}

ResultatMessage* MessageAccordDetAvecNomsCoord_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MemeNombre(out, o, G_DetAvecNomsCoord);
}

// The sentence and error type are constant; the first node decides which article and prism go with
// them.
ResultatMessage* MessageAccordDetDeAdjPreNom_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  std::int32_t article = G_DetDeAccord;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireNom;
  // Article and prism change as a pair. Trait 2010 is tested first, so a node that has the trait
  // and is also «tout» gets G_PlurAdjRegleDeBase and not G_NomTout.
  if (ATrait2010(o.premierNoeud)) {
    article = G_PlurAdjRegleDeBase;
    prisme = ePrismeFR::ErreursOrthographeFlexion;
  } else if (EstTout(o.premierNoeud)) {
    article = G_NomTout;
    prisme = ePrismeFR::ErreursGrammaireTout;
  }
  return RemplisAlerte(out, o,
                       {"Un nom déterminé par \vGde\vg et précédé d’un adjectif est généralement au pluriel dans ce "
                        "contexte.",
                        EB_PlurRequis, 63, 2, article, prisme});
}

ResultatMessage* MessageAccordDetNom_PleinDeBeaux20$_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* p = o.premierNoeud;
  std::int32_t article = G_AccordAdjNom;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireAdjectif;
  // The category of the node itself is tested before that of its head word. A node of category 63
  // therefore gets the «tout» article even if its head word is of category 208. With neither, or
  // with a null node, the adjective defaults set above remain.
  if (p && p->DonneCategorie() == 63) {
    article = G_AdjTout;
    prisme = ePrismeFR::ErreursGrammaireTout;
  } else if (MotDeTete(p) && MotDeTete(p)->EstCategorie(208)) {
    article = G_PPSeul;
    prisme = ePrismeFR::ErreursGrammaireParticipe;
  }
  return RemplisAlerte(
      out, o,
      {"⟨noeudLie:806⟩ requiert que ⟨premierNoeud:7⟩ soit au pluriel.", EB_AccEnNbreFautif, 63, 2, article, prisme});
}

ResultatMessage* MessageAccordDetSurPronDem_PronDemPluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Here noeudLie is the modifier that calls for the plural, and premierNoeud is the pronoun that
  // must take it.
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:3⟩ s’écrit au pluriel quand il est modifié par ⟨noeudLie:6⟩.",
                        EB_AccEnNbreFautif, 63, 2, 0, ePrismeFR::ErreursGrammairePronom});
}

ResultatMessage* MessageAccordMotDeGauche_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  // premierMot is dereferenced just below to quote its text, so it must be present. The referent
  // is required as well, although the sentence reaches the other term through the noeudLie slot.
  if (!o.noeudReferent || !o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("\vG").AjouteChaine(o.premierMot->DonneChaine()).AjouteTexte("\vg s’accorde en genre avec ");
  // If the template cannot be added, the half-built sentence is dropped and an empty message is
  // returned.
  if (!AjouteGabarit(c, o, "⟨noeudLie:2⟩.")) return MessageVide(out);
  return RemplisResultatMessage(out, 44, 2, EB_AccEnGenreFautif, c, 0, IdPrisme{ePrismeFR::ErreursGrammaireNom},
                                IdReglage(), kSansSuggestion);
}

ResultatMessage* MessageAccordMotSupportAvecApposNum_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The plural is required unconditionally here, unlike MessageAccordNomAvecApposNum_Pluriel,
  // which reads the number from the node.
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:801⟩ est nécessairement au pluriel s’il y en a ⟨noeudLie:1⟩.", EB_PlurRequis, 63,
                        2, G_ApposNumerale, ePrismeFR::ErreursGrammaireNumeral});
}

ResultatMessage* MessageAccordNP_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = MotDeTete(o.premierNoeud);
  // This flag affects the guide article and nothing else. When there is no head word it is false,
  // so the article on names of persons is used.
  const bool lieu = m && m->AInfoFlexionSauf(1677);
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:7⟩ est généralement au singulier.", EB_HabituellementSing, 63, 2,
                        lieu ? G_PlurNPLieux : G_PlurNPPersonnes, ePrismeFR::ErreursOrthographeFlexion});
}

ResultatMessage* MessageAccordNomApposaySurAdv_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:1⟩ est toujours singulier dans l’expression ⟨noeudLie:1⟩ ⟨premierNoeud:1⟩.",
                        EB_SingRequis, 63, 2, 0, ePrismeFR::ErreursGrammaireNom});
}

ResultatMessage* MessageAccordNomApresNom_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"Dans cette expression, les deux occurrences du nom ⟨premierNoeud:7⟩ sont habituellement au "
                        "singulier.",
                        EB_SingRequis, 63, 2, 0, ePrismeFR::ErreursGrammaireNom});
}

ResultatMessage* MessageAccordNomAvecApposNum_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The number is read directly from the node on the next line, so a null node has to be turned
  // away first.
  if (!o.premierNoeud) return MessageVide(out);
  // Despite the function's name, both numbers are handled. A lexical number of 1 gives "est au
  // singulier" with EB_SingRequis; any other value gives "est au pluriel" with EB_PlurRequis. Text
  // and error type hang on the same flag so that they cannot disagree.
  const bool singulier = o.premierNoeud->DonneNombreLex() == 1;
  return RemplisAlerte(
      out, o,
      {singulier ? "⟨premierNoeud:801⟩ est au singulier dans ⟨premierNoeud:6⟩."
                 : "⟨premierNoeud:801⟩ est au pluriel dans ⟨premierNoeud:6⟩.",
       singulier ? EB_SingRequis : EB_PlurRequis, 63, 2, G_ApposNumerale, ePrismeFR::ErreursGrammaireNumeral});
}

ResultatMessage* MessageAccordNomAvecPrepEntre_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"⟨premierNoeud:7⟩ doit être au pluriel, puisque le sens de la préposition ⟨noeudLie:1⟩ suppose le "
       "pluriel.",
       EB_PlurRequis, 63, 2, 0, ePrismeFR::ErreursGrammaireNom});
}

ResultatMessage* MessageAccordNomAvecPrepPar_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:1⟩ est invariable dans cette expression avec la préposition ⟨noeudLie:1⟩.",
                        EB_AccFautif, 63, 2, 0, ePrismeFR::ErreursGrammaireNom});
}

ResultatMessage* MessageAccordNomPartitifPoidsDetPlurFoison_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:7⟩ et ⟨noeudLie:1⟩ doivent être du même nombre.", EB_NombreToutCourt, 63, 2,
                        G_PlurDesPartitifs, ePrismeFR::ErreursGrammaireNom});
}

ResultatMessage* MessageAccordNomTrSingSiMesureDeN_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"Dans ce contexte, ⟨premierNoeud:1⟩ s’écrit au singulier.", EB_AccEnNbreFautif, 63, 2, 0,
                        ePrismeFR::ErreursGrammaireNom});
}

ResultatMessage* MessageAccordParAnnee_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The same noun slot is used twice, so the gloss with «chaque» repeats the noun found after
  // «par».
  return RemplisAlerte(
      out, o,
      {"\vGPar\vg ⟨premierNoeud:7⟩, dans ce contexte, signifie \vGchaque\vg ⟨premierNoeud:7⟩ et requiert "
       "donc le singulier.",
       EB_SingRequis, 63, 2, 0, ePrismeFR::ErreursGrammaireNom});
}

ResultatMessage* MessageAccordParMoment_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"⟨premierNoeud:1⟩ est toujours au pluriel dans cette expression avec la préposition ⟨noeudLie:1⟩.", EB_AccFautif,
       63, 2, 0, ePrismeFR::ErreursGrammaireNom});
}

// Trait 2010 wins over «tout» here.
ResultatMessage* MessageAccordQuelqueNumNom_NombreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // The referent supplies the number stated in the sentence, so there is no message without it.
  if (!r) return MessageVide(out);
  std::int32_t article = G_AccDetNom;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireNom;
  if (EstTout(o.premierNoeud)) {
    article = G_NomTout;
    prisme = ePrismeFR::ErreursGrammaireTout;
  }
  // This is a separate test, not an else, and it comes last so that it overwrites the «tout»
  // choice. Swapping the two blocks would reverse the precedence.
  if (ATrait2010(o.premierNoeud)) {
    article = G_PlurAdjRegleDeBase;
    prisme = ePrismeFR::ErreursOrthographeFlexion;
  }
  typContexte c;
  if (!AjouteGabarit(c, o, "⟨premierNoeud:7⟩ doit être au ")) return MessageVide(out);
  // The required number is that of the referent: 1 gives "singulier", any other value "pluriel".
  c.AjouteTexte(r->DonneNombreLex() == 1 ? "singulier" : "pluriel").AjouteTexte(" puisqu’il y en a");
  // Both alternatives begin and end with a space or are a lone space, because the preceding text
  // stops at "a" and the slot follows directly.
  c.AjouteTexte(r->DonneDependantGauche(194) ? " une possibilité de " : " ");
  AjouteGabarit(c, o, "⟨noeudLie:7⟩.");
  return RemplisResultatMessage(out, 63, 2, EB_AccEnNbreFautif, c, article, IdPrisme{prisme}, IdReglage(),
                                kSansSuggestion);
}

ResultatMessage* MessageAccordQuelquesAdj_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // One flag drives both article and prism, which keeps the spelling prism with the basic plural
  // rule and the adjective prism with G_QuelquesAdj.
  const bool trait = ATrait2010(o.premierNoeud);
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:7⟩ et ⟨noeudLie:7⟩ doivent être du même nombre.", EB_PlurRequis, 63, 2,
                        trait ? G_PlurAdjRegleDeBase : G_QuelquesAdj,
                        trait ? ePrismeFR::ErreursOrthographeFlexion : ePrismeFR::ErreursGrammaireAdjectif});
}

// A fraction written with a slash: the numerator is all before the last
// slash, the denominator all after it.
ResultatMessage* MessageAccordDetNomFraction_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  kdt::ChaineN t = o.texteReferent;
  // The candidate's own referent text has priority; the head word of the referent is consulted
  // only when that text is empty.
  if (t.EstVide() && MotDeTete(o.noeudReferent)) t = MotDeTete(o.noeudReferent)->DonneChaineTexte();
  const std::size_t barre = t.U16().rfind(u'/');
  // Without a slash there is no fraction to explain. The test must precede the split, since npos +
  // 1 wraps round to 0 and the denominator would start at the beginning of the text.
  if (barre == std::u16string::npos || !o.premierNoeud) return MessageVide(out);
  // For "3/4" the slash is at index 1, so a is "3" and b, taken from index 2, is "4". For "1/2/3"
  // the last slash is at index 3, giving "1/2" and "3".
  const kdt::ChaineN a = t.SousChaine(0, barre);
  const kdt::ChaineN b = t.SousChaine(barre + 1);
  typContexte c;
  // With "3/4" the sentence explains the construction as 3 ⟨noun⟩ «sur» 4, then says that the noun
  // agrees with 3. The numerator is thus used twice, while the denominator appears only in the
  // paraphrase.
  c.AjouteTexte("Dans cette construction qui signifie \vG").AjouteChaine(a).AjouteTexte("\vg ");
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ \vGsur\vg \vG");
  c.AjouteChaine(b).AjouteTexte("\vg, ");
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’accorde avec \vG");
  c.AjouteChaine(a).AjouteTexte("\vg.");
  return RemplisResultatMessage(out, 63, 2, EB_AccEnNbreFautif, c, G_AccDetNom,
                                IdPrisme{ePrismeFR::ErreursGrammaireNom}, IdReglage(), kSansSuggestion);
}

// «un» multiplying a numeral: A agrees with B, the numeral it multiplies.
ResultatMessage* MessageAccordNumUn_Masculin(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The pair is found by climbing the tree. If DonneInfoMaman gives 202, A is the first node and B
  // its parent; otherwise both move up one level, to the parent and the grandparent.
  const bool direct = o.DonneInfoMaman() == 202;
  SArbre* a = direct ? o.premierNoeud : o.DonneArbreMaman();
  SArbre* b = direct ? o.DonneArbreMaman() : o.DonneArbreGrandMaman();
  // Near the root the parent or grandparent may be absent, and both terms are needed for the
  // sentence.
  if (!a || !b) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le genre masculin est requis ici, car ");
  // A and B may be ancestors, which the premierNoeud and noeudLie slots do not name, so their
  // references are added by hand. Each code is added right after its reference and before the next
  // text.
  c.AjouteRefMot(a->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(" s’accorde avec ");
  c.AjouteRefMot(b->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(", qu’il multiplie.");
  return RemplisResultatMessage(out, 43, 2, EB_MascRequis, c, G_AccordNumeraux,
                                IdPrisme{ePrismeFR::ErreursGrammaireNumeral}, IdReglage(), kSansSuggestion);
}

// Shared builder for the error and the alert: alerte softens the wording, changes the
// classification and adds a suggested form.
ResultatMessage* RemplisMessageInvariableApresUnite(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  SArbre* unite = o.noeudReferent;
  const Mot* m = MotDeTete(o.premierNoeud);
  if (!unite || !m) return MessageVide(out);
  const bool masse = unite->AInfoFlexion(1703);
  // Info 1703 with 1717 gives "unité", and 1703 alone "unité de mesure de masse". Without 1703 the
  // result is "unité monétaire", even if 1717 is present: the monetary case is the fallback and
  // has no test of its own.
  const char* sorte = masse && unite->AInfoFlexion(1717) ? "unité"
                      : masse                            ? "unité de mesure de masse"
                                                         : "unité monétaire";
  typContexte c;
  AjouteGabarit(c, o,
                alerte ? "⟨premierNoeud:2⟩ est préférablement invariable quand il suit une "
                       : "⟨premierNoeud:2⟩ est invariable quand il suit une ");
  c.AjouteTexte(sorte).AjouteTexte(".");
  TypeSuggestion suggestion = kSansSuggestion;
  // The masculine singular serves as the suggested form because the word is to stay invariable.
  // The error variant keeps kSansSuggestion.
  if (alerte) suggestion.texte = m->DonneFormeMasculinSingulier();
  return RemplisResultatMessage(
      out, alerte ? 15 : 47, alerte ? 0 : 2, alerte ? EB_HabituellementSing : EB_Inv, c, 1618,
      IdPrisme{alerte ? ePrismeFR::AlertesGrammaireAdjectif : ePrismeFR::ErreursGrammaireAdjectif}, IdReglage(),
      std::move(suggestion));
}

ResultatMessage* MessageAccordNetEtBrutAvecMonnaieOuMesure_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // False selects the firm wording "est invariable", with no suggested form.
  return RemplisMessageInvariableApresUnite(out, o, false);
}

ResultatMessage* MessageSingulierApresEn(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  const Mot* m = MotDeTete(o.premierNoeud);
  // The head word is required in both variants, although its singular form is read only for an
  // alert.
  if (!m) return MessageVide(out);
  TypeSuggestion suggestion = kSansSuggestion;
  if (alerte) suggestion.texte = m->DonneFormeSingulier();
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ est habituellement au singulier dans l’expression \vGen\vg ⟨premierNoeud:2⟩.");
  // The main sentence is common to both variants; the alert adds this request because the plural
  // may be intended.
  if (alerte) c.AjouteTexte(" Vérifiez que le pluriel est justifié ici.");
  // Unlike the builder for units, this one keeps the same error type, EB_SingRequis, in both
  // variants. The two leading numbers, the prism and the suggestion are what set an alert apart.
  return RemplisResultatMessage(out, alerte ? 15 : 63, alerte ? 0 : 2, EB_SingRequis, c, 0,
                                IdPrisme{alerte ? ePrismeFR::AlertesGrammaireNom : ePrismeFR::ErreursGrammaireNom},
                                IdReglage(), std::move(suggestion));
}

}  // namespace messages
