// Messages of the spelling detections: misspelt words and expressions,
// hyphens, abbreviations and abbreviated numerals, a final «e», the usual
// spelling of a name, «II» for «il», «Himalaya», and two homophone pairs.
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "kdt/chaine_variantes.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace {

// The family's values: level 2, prism Erreurs/Orthographe/Graphie, no setting, no suggestion.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, ePrismeFR prisme = ePrismeFR::ErreursOrthographeGraphie,
                         IdReglage reglage = IdReglage()) {
  // Each caller finishes building c before this call. The prism comes before the setting in the
  // parameter list, so a caller that attaches a setting has to write out the prism too, even when
  // it is the default one.
  return RemplisResultatMessage(out, nature, 2, typeErreur, c, article, IdPrisme{prisme}, reglage, TypeSuggestion());
}

// Serves the messages whose wording is one fixed string. It relies on the defaults of Remplis, so
// a message that needs another prism or a setting can't go through here and builds its own
// typContexte.
ResultatMessage* TexteSeul(ResultatMessage* out, const char* texte, std::uint16_t nature, std::uint16_t typeErreur,
                           std::int32_t article) {
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, nature, typeErreur, article);
}

// Passed as the article by messages that have no numbered article of their own.
constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();

}  // namespace

namespace messages {

// Ortho_General, Conf_Interj_Na_V_Avoir, Conf_N_EnTeur_V_EnTuer.
ResultatMessage* MessageConf_Interj_Na_V_Avoir(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Bit 0x200 of o.etat changes only the error type; the sentence stays the same. For example, a
  // state of 0x201 gives EB_AjoutDico and 0x101 gives EB_MotMalEcrit.
  return TexteSeul(out, "Ce mot semble mal écrit.", 67, (o.etat & 0x200) ? EB_AjoutDico : EB_MotMalEcrit, kLienDicoDef);
}

// Conf_Bine_V_Bien_Adv and the four Conf_V_Bouillir_… types.
ResultatMessage* MessageConf_Bine_V_Bien_Adv(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out, "Ce mot semble mal écrit.", 25, EB_MotMalEcrit, kLienDicoDef);
}

ResultatMessage* MessageOrtho_General_Expression(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out, "Cette expression semble mal écrite.", 67, EB_MotMalEcrit, 436);
}

ResultatMessage* MessageOrtho_E_Final_Nom(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // Only a first word of category 35 is called an adverb. A null first word falls back to «Le
  // nom», because the pointer is tested before its category is read.
  c.AjouteTexte(o.premierMot && o.premierMot->DonneCategorie() == 35 ? "L’adverbe" : "Le nom")
      .AjouteTexte(" ")
      .AjouteChaine(CiteMot(o))
      .AjouteTexte(" s’écrit avec un \vGe\vg final.");
  return Remplis(out, c, 15, EB_MotMalEcrit, kLienDicoDef);
}

ResultatMessage* MessageOrtho_Himalaya(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out,
                   "Cette chaine de montagnes se nomme \vGl’Himalaya\vg, au singulier. Au pluriel, on écrirait "
                   "plutôt: \vGles montagnes de l’Himalaya\vg.",
                   67, EB_AjoutDico, kLienDicoDef);
}

ResultatMessage* MessageOrtho_II_Il(ResultatMessage* out, CorrectionCandidateFR&) {
  // The no-break spaces keep «i» on the same line as «majuscules», and «romain» on the same line
  // as the numeral.
  return TexteSeul(out,
                   "Le pronom \vGil\vg avait été écrit avec deux «i»\u00A0majuscules (comme le chiffre "
                   "romain\u00A0\vGII\vg).",
                   67, EB_MotMalEcrit, kLienDicoDef);
}

ResultatMessage* MessageOrtho_NomOuPrenom(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  // Both spellings, the comparison and the choice of noun are read from this word, so without it
  // there is nothing to say and the message is left empty.
  if (!m) return MessageVide(out);
  const kdt::ChaineN usuelle = m->DonneChaineSuggeree();
  const kdt::ChaineN& ecrite = m->DonneChaineTexte();
  // Only accents differ when the two texts are equal once their accents are removed.
  kdt::ChaineN a = m->DonneChaineCasse(), b = ecrite;
  // Equal lengths are required first, so that the loop can use one index for both texts. Identical
  // texts are excluded, since they would otherwise pass as differing by accents. For example,
  // «Helene» and «Hélène» both have 6 characters and go on to the loop, while texts of 8 and 9
  // characters are rejected here.
  bool accentsSeuls = a.Longueur() == b.Longueur() && !(a == b);
  // The flag is also the loop condition: the first pair that still differs without accents ends
  // the scan, and a false value from the line above means that no character is read.
  for (std::size_t i = 0; accentsSeuls && i < a.Longueur(); ++i)
    accentsSeuls = kdt::UniCaractere::SansAccentHorsAscii(a[i]) == kdt::UniCaractere::SansAccentHorsAscii(b[i]);
  typContexte c;
  // The \vG opened here is closed by the \vg that starts the text after the written form. Such
  // pairs may span several calls, so a change to one piece must keep the other.
  c.AjouteTexte("Si \vG").AjouteChaine(ecrite).AjouteTexte("\vg est un ");
  // The order matters for a word that answers to both 1783 and 1726: it is called «prénom».
  if (m->DonneInfoFlexion(1783))
    c.AjouteTexte("prénom");
  else if (m->DonneInfoFlexion(1726))
    c.AjouteTexte("nom de famille");
  c.AjouteTexte(", l'orthographe la plus courante est \vG")
      .AjouteChaine(usuelle)
      .AjouteTexte("\vg. Si le mot est bien écrit, songez à l’ajouter à un dictionnaire personnel.");
  // Remplis can't be used here, because it fixes level 2 and an empty suggestion. This message is
  // an alert at level 0, and the usual spelling it cites is also the one it offers as the
  // suggestion.
  return RemplisResultatMessage(out, 29, 0, accentsSeuls ? EB_AccentAjoutDico : EB_AjoutDico, c, 657,
                                IdPrisme{ePrismeFR::AlertesOrthographeDivers}, IdReglage(), TypeSuggestion{usuelle, 0});
}

ResultatMessage* MessageOrtho_NumeralMalAbrege(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out, "Ce numéral est mal abrégé.", 15, EB_OrdMalAbregay, 260);
}

ResultatMessage* MessageOrtho_NumeralMalAbregeTolerable(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Ce numéral est mal abrégé.");
  // Trait 1082 selects the error type only, not the text. With no first word, the general
  // tolerable type is used.
  const bool premier = o.premierMot && o.premierMot->ATrait(1082);
  return Remplis(out, c, 15, premier ? EB_OrdPremierMalAbregayTolerable : EB_OrdMalAbregayTolerable, 260,
                 ePrismeFR::ErreursOrthographeGraphie, IdReglageFR(reglages_fr::pos::kGeneral2emePour2e));
}

ResultatMessage* MessageOrtho_TDUDeTrop(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out, "Ce mot s’écrit sans trait d’union.", 29, EB_TDUDeTrop, kLienDicoDef);
}

ResultatMessage* MessageOrtho_TDUIncorrects(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out, "Ce mot contient une erreur de trait d’union.", 29, EB_TDUPatchAuDico, kLienDicoDef);
}

ResultatMessage* MessageOrtho_TDURequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The text to count is the referent text when it isn't empty, otherwise the first word's own.
  // The test on o.premierMot comes before the last branch so that a null pointer is never
  // followed.
  const kdt::ChaineN& compte =
      !o.texteReferent.EstVide() || !o.premierMot ? o.texteReferent : o.premierMot->DonneChaineCasse();
  int traits = 0;
  // Both the ordinary hyphen and the no-break hyphen U+2011 count, so the result doesn't depend on
  // which one the text uses. «arc-en-ciel» gives 2 and therefore the plural sentence; «porte-clé»
  // gives 1 and the singular one.
  for (std::size_t i = 0; i < compte.Longueur(); ++i)
    if (compte[i] == u'-' || compte[i] == u'\u2011') ++traits;
  return TexteSeul(out,
                   traits == 1 ? "Ce mot s’écrit avec un trait d’union." : "Ce mot s’écrit avec des traits d’union.",
                   29, EB_TDURequis, kLienDicoDef);
}

ResultatMessage* MessageOrtho_ASSIONS_ATIONS(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence cites the word itself, so it can't be built without one.
  if (!o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Ne pas confondre le subjonctif imparfait ");
  // AjouteCode completes the reference added just before it, so the two calls must stay together
  // and in this order.
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  c.AjouteTexte(" et le nom ").AjouteChaine(CiteMot(o)).AjouteTexte(".");
  return Remplis(out, c, 25, EB_HomoFautif, 536, ePrismeFR::ErreursOrthographeHomophones);
}

// The same word is referenced twice. Only the codes, 0x2003 for the verbal form and then 0x3001
// for the noun, distinguish the two mentions, so swapping them would swap the two sides of the
// sentence.
ResultatMessage* MessageOrtho_TIONS_SSION(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Ne pas confondre la forme verbale ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  c.AjouteTexte(" et le nom ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x3001);
  c.AjouteTexte(".");
  return Remplis(out, c, 25, EB_HomoFautif, 536, ePrismeFR::ErreursOrthographeHomophones);
}

ResultatMessage* MessageOrtho_Abrev_PointDeTrop(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Either test is enough, and the result changes only the article, 736 instead of 517. With no
  // first word the article is 517.
  const bool minute = o.premierMot && (o.premierMot->EstMotFixe(MotFixeMinN14) || o.premierMot->ATrait(1416));
  return TexteSeul(out, "Cette abréviation s’écrit sans point.", 15, EB_MotMalEcrit, minute ? 736 : 517);
}

ResultatMessage* MessageOrtho_Abrev_UnSeulPoint(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out, "Cette abréviation est suivie d'un seul point abréviatif.", 15, EB_MotMalEcrit, 517);
}

// ---- Accents, the hour, points of abbreviations ----------------------------------------------

ResultatMessage* MessageOrtho_Accent(ResultatMessage* out, CorrectionCandidateFR&) {
  // The text is fixed, but TexteSeul would file it under the spelling prism; the context is built
  // here so that the diacritics prism can be given.
  typContexte c;
  c.AjouteTexte("Ce mot semble mal accentué.");
  return Remplis(out, c, 29, EB_Accent, guides::G_Diacritique, ePrismeFR::ErreursOrthographeDiacritiques);
}

// Unlike the accent messages around it, this one keeps the default prism of TexteSeul and the
// dictionary link as its article.
ResultatMessage* MessageOrtho_AccentSurA(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out, "Il manquait un accent sur la préposition.", 29, EB_Accent, kLienDicoDef);
}

ResultatMessage* MessageOrtho_AccentSurMajus(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Selon vos réglages, les majuscules devraient être accentuées.");
  // The sentence refers to the user's settings, so the setting that governs it is attached to the
  // result.
  return Remplis(out, c, 29, EB_MajNonAccentuay, guides::G_MajEtAccent, ePrismeFR::ErreursOrthographeDiacritiques,
                 IdReglageFR(reglages_fr::pos::kMajusculesTolererMajusculesNonAccentuees));
}

// ---- The cedilla ------------------------------------------------------------------------------

namespace {
// Common end of the four cedilla messages: they differ only in text and error type, and share the
// nature, the article and the diacritics prism.
ResultatMessage* Cedille(ResultatMessage* out, const char* texte, std::uint16_t typeErreur) {
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, 29, typeErreur, 657, ePrismeFR::ErreursOrthographeDiacritiques);
}
}  // namespace

ResultatMessage* MessageOrtho_CedilleDeTrop(ResultatMessage* out, CorrectionCandidateFR&) {
  return Cedille(out, "Ce mot s’écrit sans cédille.", EB_CedilleFautive);
}
ResultatMessage* MessageOrtho_CedilleIncorrecte(ResultatMessage* out, CorrectionCandidateFR&) {
  // Shares its error type with the superfluous cedilla; only the text tells the two cases apart.
  return Cedille(out, "Ce mot contient une erreur de cédille.", EB_CedilleFautive);
}
ResultatMessage* MessageOrtho_CedilleRequise(ResultatMessage* out, CorrectionCandidateFR&) {
  return Cedille(out, "Ce mot s’écrit avec une cédille.", EB_CedilleRequise);
}
ResultatMessage* MessageOrtho_CedilleRequise_Ca(ResultatMessage* out, CorrectionCandidateFR&) {
  return Cedille(out, "Le pronom \vGça\vg s’écrit avec une cédille.", EB_CedilleRequise);
}

// The full word, when the abbreviation knows it, is cited; else the typed
// text (an expression when it holds a blank) or the proposed text.
ResultatMessage* MessageOrtho_AbrevAEviter(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Stays null both when there is no first word and when that word has no standard form; the
  // branches below then work from texts alone.
  Mot* standard = o.premierMot ? o.premierMot->DonneMotStandard() : nullptr;
  const kdt::ChaineN tape = o.DonneTexteOriginal();
  // Without a standard word, both texts must be present, although each of the last two branches
  // cites only one of them.
  if (!standard && (tape.EstVide() || o.texteReferent.EstVide())) return MessageVide(out);
  typContexte c;
  // A standard form that is itself an expression can't be introduced by «le mot», so it is tested
  // before the single-word case.
  if (standard && standard->EstLocution()) {
    c.AjouteTexte("L’expression ");
    c.AjouteRefMot(standard).AjouteCode(0x2002).AjouteTexte(" contient un mot qu’on doit éviter d’abréger.");
  } else if (standard) {
    c.AjouteTexte("On doit éviter d’abréger le mot ");
    c.AjouteRefMot(o.premierMot).AjouteCode(0x2001).AjouteTexte(".");
  } else if (tape.Contient(kdt::ChaineN(u" "))) {
    // The typed text decides between the last two branches. Typed «qq chose» holds a blank and is
    // cited as an expression; typed «qqn» with the referent «quelqu’un» goes to the last branch,
    // which cites «quelqu’un».
    c.AjouteTexte("L’expression \vG").AjouteChaine(kdt::NettoieBlancs(tape));
    c.AjouteTexte("\vg contient un mot qu’on doit éviter d’abréger.");
  } else {
    c.AjouteTexte("On doit éviter d’abréger le mot \vG").AjouteChaine(kdt::NettoieBlancs(o.texteReferent));
    c.AjouteTexte("\vg.");
  }
  // This message has no article, hence the 0, and it carries the setting for abbreviations to
  // avoid.
  return Remplis(out, c, 1, EB_AbrevAEviter, 0, ePrismeFR::ErreursOrthographeGraphie,
                 IdReglageFR(reglages_fr::pos::kGeneralAbrevAEviter));
}

ResultatMessage* MessageOrtho_AbrevHeure(ResultatMessage* out, CorrectionCandidateFR&) {
  return TexteSeul(out, "L’heure n’est pas correctement écrite.", 67, EB_MotMalEcrit, kLienDicoDef);
}

ResultatMessage* MessageOrtho_Abrev_PointRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The fragment is only a predicate, with no subject or full stop, because
  // RemplisMessageErreurMot builds the sentence around it. A new fragment must keep that form.
  return RemplisMessageErreurMot(out, o, "s’abrège avec un point", EB_MotMalEcrit, false);
}

ResultatMessage* MessageOrtho_Abrev_PointsRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageErreurMot(out, o, "s’abrège avec des points", EB_MotMalEcrit, false);
}

}  // namespace messages
