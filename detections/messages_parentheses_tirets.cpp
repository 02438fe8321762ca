// Messages of nested parentheses, of the ellipsis written as three points,
// of the spaces of telephone numbers, of dashes (dialogue, incident element,
// list, separator, compound proper name) and of spaces in URLs. The
// parenthesis and dash messages name the form the typography settings ask for.
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"

namespace {

using namespace guides;
namespace pos = reglages_fr::pos;

// The sign a superfluous dash stands before; null for another word.
const char* PhraseSigne(const Mot& w) {
  // These two signs are recognised by category alone. The remaining ones share category 180 and
  // are told apart by their traits, which are therefore read only once that category is confirmed.
  if (w.EstCategorie(187)) return "un point-virgule";
  if (w.EstCategorie(185)) return "un deux-points";
  if (!w.EstCategorie(180)) return nullptr;
  // The tests run in order, so a word carrying both 1234 and 1231 is named as an ellipsis and not
  // as a single point.
  if (w.ATrait(1234)) return "des points de suspension";
  if (w.ATrait(1231)) return "un point";
  if (w.ATrait(1233) || w.ATrait(3849)) return "un point d'interrogation";
  if (w.ATrait(1232)) return "un point d'exclamation";
  if (w.ATrait(1244)) return "un point d'exclamation ou d'interrogation";
  return nullptr;
}

// One setting position supplies both the value that picks the kind of dash and the identifier
// attached to the message, so the two can't disagree. The context is the end of the sentence,
// without its full stop.
ResultatMessage* Tiret(ResultatMessage* out, CorrectionCandidateFR& o, std::uint16_t typeErreur,
                       reglages_fr::PositionReglage reglage, const char* contexte) {
  return messages::ConstruitMessageTiret(out, o, typeErreur, IdReglageFR(reglage).valeur,
                                         messages::EntierReglage(o, reglage), contexte);
}

}  // namespace

namespace messages {

ResultatMessage* ConstruitMessageTiret(ResultatMessage* out, CorrectionCandidateFR& o, std::uint16_t typeErreur,
                                       std::uint32_t reglage, int valeur, const char* contexte) {
  // The transfer word, when there is one, takes precedence over the first word: its text is the
  // one examined for a dash.
  const Mot* mot =
      o.premierMot ? (o.premierMot->DonneMotTransfert() ? o.premierMot->DonneMotTransfert() : o.premierMot) : nullptr;
  if (!mot) return MessageVide(out);
  // This is a view and owns no characters; it must not be used after the word's text changes or
  // goes away.
  const std::u16string_view forme = mot->DonneChaineTexte().Vue();
  const char* nom = nullptr;
  // The first match wins, so a text holding both a hyphen and a longer dash is named «trait
  // d’union». The no-break hyphen U+2011 counts as a hyphen.
  if (forme.find(u'-') != forme.npos || forme.find(u'\u2011') != forme.npos)
    nom = "trait d’union";
  else if (forme.find(u'\u2014') != forme.npos)
    nom = "tiret cadratin";
  else if (forme.find(u'\u2013') != forme.npos)
    nom = "tiret demi-cadratin";
  // The sentence has to name the sign being corrected, so a text with no known dash gives an empty
  // message.
  if (!nom) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Vos réglages demandent la correction du ").AjouteTexte(nom).AjouteTexte(" par un tiret ");
  // Only the value 2 asks for the half-em dash; any other value gives «cadratin». With the word
  // «-», the value 2 and the dialogue context, the sentence reads «… la correction du trait
  // d’union par un tiret demi-cadratin dans le contexte d’un dialogue.»
  c.AjouteTexte(valeur == 2 ? "demi-cadratin" : "cadratin").AjouteTexte(" ").AjouteTexte(contexte).AjouteTexte(".");
  // The setting arrives as a bare number, which Tiret took from an IdReglageFR, and is wrapped
  // again here for the result.
  IdReglage id;
  id.valeur = reglage;
  return messages::RemplisSansSuggestion(out, c, 54, typeErreur, G_TDUEtTiret, id);
}

ResultatMessage* MessageTypo_ParentheseImbriquee(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The value 0 stands for the square bracket and any other for the dash. This one choice drives
  // the wording, the optional note and the article, which keeps them consistent.
  const bool crochet = messages::EntierReglage(o, pos::kParenthesesDeuxiemeRang) == 0;
  bool note = false;
  if (!crochet && o.premierMot) {
    const PhraseImpl* phrase = o.premierMot->DonnePhrase();
    // The note needs a closing parenthesis both at the start of the word's text and at the token
    // numbered DonneDebut(). The null test and the bound against NbJetons() come first, so that
    // PremierCarDuJeton is never given an index past the last token.
    note = o.premierMot->DonneChaineTexte()[0] == u')' && phrase && o.premierMot->DonneDebut() < phrase->NbJetons() &&
           phrase->PremierCarDuJeton(o.premierMot->DonneDebut()) == u')';
  }
  typContexte c;
  c.AjouteTexte("Selon vos réglages, la parenthèse doit être corrigée par un ")
      .AjouteTexte(crochet ? "crochet" : "tiret");
  c.AjouteTexte(" si elle est imbriquée. Si elle ne l’est pas, vérifiez la")
      .AjouteTexte(" paire de parenthèses précédente.");
  // The note concerns the closing dash only, which is why it is not even looked for when the
  // setting asks for a bracket.
  if (note) c.AjouteTexte(" (Devant une parenthèse fermante, le tiret fermant est facultatif.)");
  return messages::RemplisSansSuggestion(out, c, 54, EB_Parentheses2eNiv, crochet ? G_CrochetsEtEmplois : I_TDUEtTiret,
                                         IdReglageFR(pos::kParenthesesCorrigerParenthesesImbriquees));
}

ResultatMessage* MessageTypo_ParentheseImbriquee_SupprimeTiretDevantPonc(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  // The sign is the word that follows the occurrence, not part of it. At the end of the text there
  // may be none, and the sentence, which ends by naming that sign, is then dropped.
  const Mot* signe = o.DonneMotSuivantDernierMot();
  if (!signe) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Selon vos réglages, la parenthèse imbriquée doit être corrigée")
      .AjouteTexte(" par un tiret, mais il est inutile devant ");
  c.AjouteTexte(PhraseSigne(*signe)).AjouteTexte(".");
  return messages::RemplisSansSuggestion(out, c, 54, EB_Parentheses2eNiv, I_TDUEtTiret,
                                         IdReglageFR(pos::kParenthesesCorrigerParenthesesImbriquees));
}

ResultatMessage* MessageTypo_PointsDeSusp_1Car(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent le remplacement des trois points par un caractère unique.");
  return messages::RemplisSansSuggestion(out, c, 92, EB_PointsDeSusp, G_PointSusp,
                                         IdReglageFR(pos::kTypographieCorrigerPointsDeSusp));
}

ResultatMessage* MessageTypo_Telephone_TypeDEspaces(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  // The sentence itself uses a no-break space before its semicolon, as French typography requires.
  c.AjouteTexte(
      "Ce numéro de téléphone contenait une ou des espaces sécables\u00A0; or, vos réglages demandent des espaces "
      "\vGinsécables\vg.");
  return messages::RemplisSansSuggestion(out, c, 32, EB_NoDeTelEspInsecRequise, G_NoDeTel,
                                         IdReglageFR(pos::kTypographieEspInsecDansNoDeTel));
}

ResultatMessage* MessageTypo_Tiret_Dialogue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Tiret(out, o, EB_TiretRequisDialogue, pos::kTypographieTiretDialogue, "dans le contexte d’un dialogue");
}

ResultatMessage* MessageTypo_Tiret_ElementIncident(ResultatMessage* out, CorrectionCandidateFR& o) {
  // «il» in the fragment refers to the dash named just before it, so the fragment only reads
  // correctly after «par un tiret cadratin» or «demi-cadratin».
  return Tiret(out, o, EB_TiretRequisElementIncident, pos::kTypographieTiretIncident,
               "quand il encadre un élément incident");
}

ResultatMessage* MessageTypo_Tiret_Liste(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Tiret(out, o, EB_TiretRequisListe, pos::kTypographieTiretListe, "dans le contexte d’une liste");
}

ResultatMessage* MessageTypo_Tiret_Separateur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Tiret(out, o, EB_TiretRequisSeparateur, pos::kTypographieTiretSeparateur, "quand il sépare deux éléments");
}

// The sign corrected here is always called a hyphen, so no word is examined and a missing first
// word doesn't matter. The nature and the prism also differ from those of the other dash messages,
// which is why Tiret isn't used.
ResultatMessage* MessageTypo_Tiret_NPSurcompose(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent la correction du trait d’union par un tiret ");
  // Here the value 1 is tested and everything else gives the half-em dash. The values 1 and 2 read
  // as in ConstruitMessageTiret, but a value such as 0 gives «demi-cadratin» here and «cadratin»
  // there.
  c.AjouteTexte(messages::EntierReglage(o, pos::kTypographieTiretNPSurcompo) == 1 ? "cadratin" : "demi-cadratin");
  c.AjouteTexte(" dans un nom propre surcomposé.");
  return messages::RemplisSansSuggestion(out, c, 67, EB_TiretRequisNPSurcompo, G_TDUEtTiret,
                                         IdReglageFR(pos::kTypographieTiretNPSurcompo),
                                         ePrismeFR::ErreursOrthographeGraphie);
}

ResultatMessage* MessageTypo_URL_EspaceSuperflue(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Une URL ne devrait contenir aucune espace.");
  // No setting governs this message and it has no article, hence the empty IdReglage and the 0. It
  // is filed as an alert, unlike the other messages here.
  return messages::RemplisSansSuggestion(out, c, 15, EB_EspaceSuperflueNombresEtc, 0, IdReglage(),
                                         ePrismeFR::AlertesOrthographeDivers, 0);
}

}  // namespace messages
