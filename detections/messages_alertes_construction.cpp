// The alerts and errors on the construction of a sentence: empty paired
// signs, an over-long sentence, the order of object pronouns after an
// imperative, a preposition missing before an infinitive, «entre» before one
// element, «que» for «ce que», «qui» after a preposition, «rien moins que»,
// «tous» with a large numeral, a triple negation, «Xe édition de l’évènement».
#include "analyse/predicats_traits_flexions.h"
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verbule/reglages_ling.h"

namespace messages {

// Words one alert for two degrees of certainty: `alerte` changes only the fourth field (0 or 2)
// and the prism (AlertesSyntaxeVerbe or ErreursSyntaxeVerbe), while the text and the error type
// depend on the node alone. It sits outside any anonymous namespace, so a change here can reach
// callers beyond MessageAlertePrepRequiseDevantComplInf.
ResultatMessage* RemplisMessagePrepositionRequiseDevantInfinitif(ResultatMessage* out, CorrectionCandidateFR& o,
                                                                 bool alerte) {
  SArbre* n = o.noeudReferent;
  if (!n) return MessageVide(out);
  // The two trait tests are independent, so both, one or neither may hold; the two choices below
  // each have to cover the four cases.
  const bool a = ArbreEstTrait2529OuTrait2474(n), de = ArbreEstTrait2532OuTrait2467(n);
  // The test for both must come first, since testing `a` alone would also catch a verb that takes
  // either preposition and would drop «de» from the text. In these strings \v is the vertical-tab
  // escape, so \vG and \vg are two-character marks that open and close the cited word.
  const char* preposition = a && de ? "la préposition \vGà\vg ou \vGde\vg"
                            : a     ? "la préposition \vGà\vg"
                            : de    ? "la préposition \vGde\vg"
                                    : "une préposition";
  // With neither trait the text stays vague («une préposition») but the type is still
  // EB_AOuDeRequis, the same as when both hold. The type alone therefore does not tell these two
  // cases apart.
  const std::uint16_t typeErreur = a && de ? EB_AOuDeRequis : a ? EB_ARequis : de ? EB_DeRequis : EB_AOuDeRequis;
  typContexte c;
  AjouteGabarit(c, o, "Le complément infinitif ⟨noeudLie:4801⟩ est généralement introduit par ");
  c.AjouteTexte(preposition).AjouteTexte(". Assurez-vous que la phrase est bien construite.");
  // The first field is nullptr because the text has already been built in `c`; the messages that
  // pass `o` instead give their text in that field.
  return RemplisAlerte(out, c,
                       {nullptr, typeErreur, 15, alerte ? 0u : 2u, 849,
                        alerte ? ePrismeFR::AlertesSyntaxeVerbe : ePrismeFR::ErreursSyntaxeVerbe});
}

// The noun by the paired sign's category.
ResultatMessage* MessageAlerteParenthesesVides(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A missing node gives the empty result, but a node without a word does not: it takes category 0
  // on the next line and is worded as «balises».
  if (!o.noeudReferent) return MessageVide(out);
  const typCateg categorie = o.noeudReferent->mot ? o.noeudReferent->mot->DonneCategorie() : 0;
  // Only 179, 177 and 178 are recognised, and any other category falls through to «balises». A new
  // kind of paired sign needs its own case here, or it will be announced as tags.
  const char* nom = categorie == 179   ? "parenthèses"
                    : categorie == 177 ? "crochets"
                    : categorie == 178 ? "accolades"
                                       : "balises";
  typContexte c;
  c.AjouteTexte("Ciel! Ces ").AjouteTexte(nom).AjouteTexte(" sont vides.");
  return RemplisAlerte(out, c, {nullptr, EB_ParenthesesVides, 15, 0, 739, ePrismeFR::AlertesPonctuationPaires});
}
ResultatMessage* MessageAlertePhraseTropLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The text is constant and the sentence length is not measured here: the decision that it is too
  // long must be made before this call.
  return RemplisAlerte(
      out, o, {"Cette phrase est plutôt longue.", EB_PhraseTropLongue, 15, 1, 424, ePrismeFR::AlertesSyntaxeDivers});
}
// The occurrence is left unnamed because nothing in it is read; the result is the same whatever
// passage raised the alert.
ResultatMessage* MessageAlertePieceJointeManquante(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Si ce passage fait référence à une pièce jointe, assurez-vous de la joindre à votre message.");
  // The last field carries the identifier of the attachment setting. The other alerts of this file
  // leave that field out.
  return RemplisAlerte(out, c,
                       {nullptr, EB_PieceAJoindre, 15, 0, 0, ePrismeFR::AlertesSyntaxeDivers,
                        ReglagesLing::IdReglageAntiOupsPiecesJointes()});
}

// «en espérant» closing a letter has its own text; an infinitive or a
// gerund is «not conjugated»; a subject that may be an interrogative
// pronoun asks for the inversion.
ResultatMessage* MessageAlerteVerbePrincipalManquant(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  typContexte c;
  // This turn of phrase replaces the whole text, while the type, article and prism at the end stay
  // common to both branches.
  if (n->EstTournureEnEsperant()) {
    c.AjouteTexte(
        "Cette tournure avec \vGespérer\vg est fréquente pour conclure une lettre, mais une formule avec un sujet est "
        "préférable (\vIJ’espère que…\vi, \vINous espérons que…\vi).");
  } else {
    // A node that is not a verb gets 0, so «conjugué» is left out. The comparison is with the
    // exact values 16 and 32, not a bit test: 48 would match neither. With 16 and no ambiguous
    // subject the sentence reads «Cet énoncé ne contient pas de verbe conjugué principal.»
    const std::uint8_t mode = n->EstVerbe() ? n->DonneTraitsVerbaux() : 0;
    c.AjouteTexte("Cet énoncé ne contient pas de verbe ").AjouteTexte(mode == 16 || mode == 32 ? "conjugué " : "");
    // The subject is looked up as left dependent 102 and may be absent or have no word, hence the
    // two checks before its other readings are asked for. Both endings start with «principal»,
    // which is why the optional «conjugué » carries its own trailing space.
    SArbre* sujet = n->DonneDependantGauche(102);
    c.AjouteTexte(sujet && sujet->DonneMot() && sujet->DonneMot()->AAutreLectureDeCategorie(41)
                      ? "principal, à moins qu’il s’agisse d’une interrogation (si c’est le cas, le sujet devrait être "
                        "inversé)."
                      : "principal.");
  }
  return RemplisAlerte(out, c, {nullptr, EB_VerbeAbsent, 15, 0, 424, ePrismeFR::AlertesSyntaxeDivers});
}

// «tenez-le-vous pour dit» has its own ending.
ResultatMessage* MessageAlertePositionClitSiImperatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* verbe = o.noeudReferent;
  if (!verbe) return MessageVide(out);
  // The dependent is only looked up when the verb is «tenir»; for any other verb `dit` stays null
  // and the general ending is used.
  SArbre* dit = verbe->mot && verbe->mot->EstMotFixe(MotFixeTenir) ? verbe->DonneDependantDroite(51) : nullptr;
  // The verb «tenir» alone is not enough: its right dependent 51 must also have category 363 and
  // be the word «dire», so «tenez-vous-le» without «pour dit» gets the ordinary example.
  const bool tenez = dit && dit->DonneCategorie() == 363 && dit->mot && dit->mot->EstMotFixe(MotFixeDire);
  typContexte c;
  // The template stops without a full stop on purpose of the two endings: one continues the
  // sentence with a parenthesis, the other begins by closing it.
  AjouteGabarit(c, o, "Le pronom COD (ici, ⟨premierNoeud:1⟩) doit être le premier après le verbe");
  c.AjouteTexte(tenez ? " («tenez-\vGle-vous\vg pour dit»). Dans cette expression, l’ordre indirect + direct est "
                        "toutefois très fréquent («tenez-\vGvous-le\vg pour dit»). À vous de juger."
                      : ". Ex.: on préfère \vGdis-le-moi\vg à \vGdis-moi-le\vg.");
  return RemplisAlerte(out, c, {nullptr, EB_PositionClit, 15, 0, 564, ePrismeFR::AlertesSyntaxePronom});
}
// The number of elements after «entre» is not checked here; the function only words the alert.
ResultatMessage* MessageAlertePrepEntreDevantUnSeulElementAuSingulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"La préposition \vGentre\vg introduit habituellement deux éléments.", EB_HabituellementPlur, 15,
                        1, 1041, ePrismeFR::AlertesSyntaxePreposition});
}
// Passes false, so despite its name this message comes out with the value 2 and the prism
// ErreursSyntaxeVerbe.
ResultatMessage* MessageAlertePrepRequiseDevantComplInf(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePrepositionRequiseDevantInfinitif(out, o, false);
}
// Filed under an Erreurs prism with the value 2, although the function is named as an alert.
ResultatMessage* MessageAlerteQueCeQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"On doit utiliser \vGce que\vg (et non seulement \vGque\vg) dans une interrogative indirecte.",
                        EB_ExprFautive, 31, 2, 177, ePrismeFR::ErreursSyntaxeInterrogative});
}
// The text cites the linked node, the noun said not to denote a person, so the occurrence itself
// is passed for the placeholder to be filled.
ResultatMessage* MessageAlerteRelatPrepQui(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Une relative avec \vGqui\vg et préposition devrait modifier un nom représentant une personne, ce qui "
       "n’est pas le cas de ⟨noeudLie:1⟩.",
       EB_SensBoiteux, 15, 0, 827, ePrismeFR::AlertesSyntaxePronom});
}
// Here an Erreurs prism goes with the value 0, whereas the other Erreurs prisms of this file go
// with 2: neither can be deduced from the other.
ResultatMessage* MessageAlerteRienMoinsQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"\vGRien moins que\vg peut signifier tantôt «nullement», tantôt «absolument». Préférez un synonyme qui "
       "exposera clairement le sens souhaité.",
       EB_ConfusionPossible, 15, 0, 1336, ePrismeFR::ErreursLexiqueConfusions});
}
ResultatMessage* MessageAlerteSPPrepMorphoSNTempo(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Cet emploi de ⟨premierNoeud:1⟩ suivi d’une expression temporelle semble inhabituel. Vérifiez que la "
       "phrase est bien construite.",
       EB_AVerifier, 15, 1, 429, ePrismeFR::AlertesSyntaxeDivers});
}
// The limit of five exists only in the wording; the numeral is not read here, so changing the
// threshold means changing the detection as well as this text.
ResultatMessage* MessageAlerteTousPlusDe5(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"On n’utilise normalement pas cette expression avec un numéral supérieur à cinq.", EB_AVerifier,
                        15, 2, 645, ePrismeFR::ErreursLexiqueImproprietes});
}
ResultatMessage* MessageAlerteTripleNegation(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"Cette phrase présente une triple négation. Vérifiez que ce n’est pas une erreur.", EB_Negation,
                        31, 0, 581, ePrismeFR::AlertesSyntaxeNegative});
}
// «la 3e édition du festival» → «le 3e festival»: the ordinal «1er» or
// «premier» in the event's gender, any other numeral cited as typed.
ResultatMessage* MessageAlerteXeEditionDeLEvenement(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Both words hang from the first node, the numeral on its left (151) and the event on its right
  // (92). A missing first node leaves both null and ends in the same empty result.
  SArbre* numeral = o.premierNoeud ? o.premierNoeud->DonneDependantGauche(151) : nullptr;
  SArbre* evenement = o.premierNoeud ? o.premierNoeud->DonneDependantDroite(92) : nullptr;
  if (!numeral || !evenement) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o,
                "Supprimez le mot ⟨premierNoeud:1⟩ de cette expression. Numérotez plutôt directement l’évènement en "
                "écrivant: ");
  const Mot* m = numeral->mot;
  // These two ordinals vary with gender and were typed to agree with the first node, so they
  // cannot be cited as they stand. «La première édition du festival» must give «premier festival».
  if (m && (m->EstMotFixe(MotFixe1er) || m->EstMotFixe(MotFixePremier))) {
    // Only gender 2 counts as feminine; any other value gives the masculine form.
    const bool feminin = evenement->DonneGenreLex() == 2;
    // Category 73 keeps the style of the numeral: it selects the abbreviated «1er» or «1re»,
    // otherwise the ordinal is written out in full. With a feminine event, «1re édition de la
    // fête» gives «1re fête».
    const char* texte = m->EstCategorie(73) ? (feminin ? "1re" : "1er") : (feminin ? "première" : "premier");
    c.AjouteTexte("\vG").AjouteTexte(texte).AjouteTexte("\vg");
  } else {
    // A numeral such as «3e» has one form for both genders, so the typed word can be reused. The
    // reference to the word comes first and its code directly after, as for the event below.
    c.AjouteRefMot(numeral->DonneNoeudPorteur()).AjouteCode(0x5);
  }
  c.AjouteTexte(" ");
  c.AjouteRefMot(evenement->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(".");
  return RemplisAlerte(out, c, {nullptr, EB_XeEdition, 15, 2, 601, ePrismeFR::ErreursSyntaxeDivers});
}

}  // namespace messages
