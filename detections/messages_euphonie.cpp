// Euphony messages: the euphonic «-t-» between a verb and its subject
// pronoun, the imperative «s» before «en» and «y», the euphonic forms of
// determiners and adjectives, the elided «je», and the form of a verb in «-e»
// before «-je» after the rectified-spelling settings. The correction is the
// action's: the words cited are the readings as the action left them.
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using namespace guides;
using messages::EntierReglage;

// Nature used unless a message passes another: determiners use 36, adjectives 38, elision 30, the
// familiar «je» 40, and «jusques» 37.
constexpr std::uint16_t kNatureEuphonie = 35;

// Level 2, prism Erreurs/Syntaxe/Euphonie, no suggestion.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, IdReglage reglage = IdReglage()) {
  // The nature and article stay parameters because the messages here span several guide pages,
  // while the prism is common to them.
  return messages::RemplisSansSuggestion(out, c, nature, typeErreur, article, reglage,
                                         ePrismeFR::ErreursSyntaxeEuphonie);
}

IdReglage ReglageRectification() { return IdReglageFR(reglages_fr::pos::kRectificationChoixRectificationOrthographe); }

// The rectified spelling is imposed, or accepted and favoured where a word has both.
bool RectificationEnVigueur(const CorrectionCandidateFR& o) {
  // Missing settings count as the traditional spelling, so the result is then false.
  const ReglagesFR* r = o.DonneReglagesFR();
  return r && r->EstOrthographeRectifiee();
}

// ‹avant›‹mot, code›‹apres›; the empty result without the word.
ResultatMessage* AutourDuMot(ResultatMessage* out, Mot* mot, std::uint32_t code, const char* avant, const char* apres,
                             std::uint16_t typeErreur, std::int32_t article, std::uint16_t nature = kNatureEuphonie) {
  // This test lets callers pass a pointer straight from the occurrence without checking it. The
  // texts before and after the word must carry their own blanks, as nothing is inserted around the
  // reference; the text before may be empty when the word opens the sentence.
  if (!mot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(avant);
  c.AjouteRefMot(mot).AjouteCode(code);
  c.AjouteTexte(apres);
  return Remplis(out, c, nature, typeErreur, article);
}

// For sentences that cite no word: the result doesn't depend on the occurrence and is never empty.
ResultatMessage* SansReference(ResultatMessage* out, const char* texte, std::uint16_t typeErreur,
                               std::int32_t article) {
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, kNatureEuphonie, typeErreur, article);
}

ResultatMessage* RemplisMessageEuphoniePasRequiseIci(ResultatMessage* out, CorrectionCandidateFR& o,
                                                     std::int32_t article) {
  // Shared by the «-t-» and the «-é» messages, which differ only by the article they pass. Code
  // 0x2001 follows «de» in this wording, whereas the wordings without «de» use 0x6803.
  return AutourDuMot(out, o.premierMot, 0x2001, "La forme euphonique de ", " n’est pas requise ici.",
                     EB_EuphonisationInterdite, article);
}

ResultatMessage* RemplisMessageEuphonieJamaisRequise(ResultatMessage* out, CorrectionCandidateFR& o, bool masculin) {
  // The masculin flag only changes the nature here, 38 for true and 36 for false; the sentence is
  // the same for both.
  return AutourDuMot(out, o.premierMot, 0x6803, "La forme euphonique ", " n’est jamais requise dans ce contexte.",
                     EB_EuphonisationInterdite, G_EuphonieDuDet, masculin ? 38 : 36);
}

ResultatMessage* RemplisMessageEuphonieRequise(ResultatMessage* out, CorrectionCandidateFR& o, bool masculin) {
  // The referent is the word that follows and calls for the euphonic form. Both words are
  // dereferenced below, so either one missing gives the empty message.
  Mot* suivant = o.motReferent;
  if (!suivant || !o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Pour des raisons d’harmonie sonore, ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  // The euphonic form is the text the correction shows («sa» → «son»): the
  // reading's own form stays the typed one. Lowered at the start of a
  // sentence, as the typed word quoted before it.
  kdt::ChaineN euphonique = o.premierMot->DonneTexteAffiche(suivant);
  // At the start of a sentence, «Sa amie» gives the displayed form «Son», which is quoted as «son»
  // in the middle of this message. Elsewhere the form keeps its case, so a capital that isn't due
  // to the position survives. A single-letter form is left alone.
  if (euphonique.Longueur() > 1 && o.premierMot->EstEnDebutDePhrase(false))
    euphonique = euphonique.SousChaine(0, 1).Minusculise() + euphonique.SousChaine(1);
  c.AjouteTexte(" devient \vG").AjouteChaine(euphonique).AjouteTexte("\vg");
  // The description of the following word's beginning is placed directly before the word, with no
  // blank added between the two.
  c.AjouteTexte(" devant ").AjouteTexte(DonneDescriptionInitiale(*suivant));
  c.AjouteRefMot(suivant).AjouteCode(0x2001);
  c.AjouteTexte(".");
  // Here the flag selects nature and article together: 38 with the adjective page, 36 with the
  // determiner page.
  return Remplis(out, c, masculin ? 38 : 36, EB_EuphonieRequise, masculin ? G_EuphonieDeLAdj : G_EuphonieDuDet);
}

}  // namespace

namespace messages {

ResultatMessage* MessageEuphonie_Adj_Fautive(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence says «ce dernier», which points back to the word as code 0x6803 cites it;
  // changing the code could leave that pronoun with nothing to refer to.
  return AutourDuMot(out, o.premierMot, 0x6803, "La forme euphonique ",
                     " n’est requise que si ce dernier est épithète et placé devant le nom qu’il modifie.",
                     EB_EuphonisationInterdite, G_EuphonieDeLAdj, 38);
}

ResultatMessage* MessageEuphonie_ElisionJeFam(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* suivant = o.dernierMot;
  // When the first and last words are the same, the occurrence covers a single word and there is
  // no following word to blame for the elision.
  if (!suivant || suivant == o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le \vGje\vg élidé est familier ici puisque ");
  c.AjouteRefMot(suivant).AjouteCode(0x2001);
  c.AjouteTexte(" ne commence pas par une voyelle.");
  // This is a matter of language level, so it has its own nature and type and names the setting
  // for familiar usage, though it keeps the euphony prism that Remplis applies.
  return Remplis(out, c, 40, EB_Fam, G_JeElidayFam, IdReglageFR(reglages_fr::pos::kNiveauxAlerterFamiliersMoyen));
}

ResultatMessage* MessageEuphonie_EnT_Fautive(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageEuphoniePasRequiseIci(out, o, G_EuphonieEn_T);
}

ResultatMessage* MessageEuphonie_EnT_Fautive_SansTDU(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuMot(out, o.premierMot, 0x2001, "La forme euphonique de ",
                     " n’est jamais requise quand le pronom qui suit n’a pas de trait d’union.",
                     EB_EuphonisationInterdite, G_EuphonieEn_T);
}

ResultatMessage* MessageEuphonie_EnT_Fautive_VerbeFinitParTouD(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The word cited is the referent, the pronoun after the verb, and not the verb itself. The
  // U+2060 characters are word joiners: they are invisible and keep «-t-» from being split at the
  // end of a line.
  return AutourDuMot(out, o.motReferent, 0x2001, "Un verbe prend un \vG-\u2060t\u2060-\vg euphonique devant ",
                     " seulement s’il se termine par une autre lettre que «d» ou «t».", EB_EuphonieFautive,
                     G_EuphonieEn_T);
}

ResultatMessage* MessageEuphonie_EnT_Requise(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* pronom = o.dernierMot;
  // Tested before the check on the first word, because this sentence cites nothing and needs only
  // the pronoun. It covers the cases where the pronoun is recognised and the fault lies in the
  // hyphens around the «t».
  if (pronom && (pronom->EstOnAvecLectureDeterminant1072() || EstIlMasculinSingulierTraitReference58(pronom)))
    return SansReference(out, "Le \vGt\vg doit être entre deux traits d’union.", EB_EuphonieRequise, G_EuphonieEn_T);
  if (!o.premierMot || !pronom) return MessageVide(out);
  typContexte c;
  // The verb opens the sentence and the pronoun comes after «on le sépare de»; for «mange» and
  // «il» the message explains why «mange-t-il» needs the letter.
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2001);
  c.AjouteTexte(" ne se termine ni par «d» ni par «t». Pour des raisons d’harmonie sonore, on le sépare de ");
  c.AjouteRefMot(pronom).AjouteCode(0x2001);
  c.AjouteTexte(" par «-\u2060t\u2060-».");
  return Remplis(out, c, kNatureEuphonie, EB_EuphonieRequise, G_EuphonieEn_T);
}

ResultatMessage* MessageEuphonie_Fautive(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Works from a tree node and not from a word of the occurrence, so the first node is what must
  // exist.
  if (!o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Cette forme ");
  // The node's bearer is cited, with a code of its own, since the form concerned belongs to the
  // group's carrying word. Nature and article are those of elision.
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x4803);
  c.AjouteTexte(" n’est pas requise dans ce contexte.");
  return Remplis(out, c, 30, EB_EuphonisationInterdite, G_Elision);
}

ResultatMessage* MessageEuphonie_Fem_Fautive(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageEuphonieJamaisRequise(out, o, false);
}

ResultatMessage* MessageEuphonie_Fem_Requise(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageEuphonieRequise(out, o, false);
}

ResultatMessage* MessageEuphonie_Imperatif_S_Fautif(ResultatMessage* out, CorrectionCandidateFR& o) {
  // «Aller» needs a separate sentence: its imperative takes the «s» in «vas-y» but not before
  // «en». A missing first word makes the flag false, and AutourDuMot then returns the empty
  // message.
  const bool aller = o.premierMot && o.premierMot->EstMotFixe(MotFixeAller);
  return AutourDuMot(out, o.premierMot, 0x2001, "",
                     aller ? " ne prend un «s» à l’impératif que devant «-y»."
                           : " ne prend un «s» à l’impératif que devant «-en» ou «-y».",
                     EB_EuphonisationInterdite, G_EuphonieImperatif);
}

ResultatMessage* MessageEuphonie_Imperatif_S_Fautif_DevantEN(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The empty leading text puts the verb at the head of the sentence, as in the message above.
  return AutourDuMot(out, o.premierMot, 0x2001, "", " ne prend pas de «s» ici.", EB_EuphonisationInterdite,
                     G_EuphonieImperatif);
}

ResultatMessage* MessageEuphonie_Imperatif_S_Fautif_NonLiay(ResultatMessage* out, CorrectionCandidateFR& o) {
  // What is cited is the pronoun held in motReferent; the verb is only mentioned in general terms.
  // If the referent isn't set, the message is empty even when the verb is known.
  return AutourDuMot(out, o.motReferent, 0x2001, "Le verbe ne prend pas de «s» euphonique devant ",
                     " quand ce dernier est le complément d’un autre verbe.", EB_EuphonisationInterdite,
                     G_EuphonieImperatif);
}

ResultatMessage* MessageEuphonie_Imperatif_S_Requise(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Here too the referent is the pronoun that follows the verb, and «le suit» in the closing text
  // refers back to the verb named before it.
  return AutourDuMot(out, o.motReferent, 0x2001,
                     "À l’impératif, pour faire la liaison, on ajoute un «s» au verbe quand le pronom ",
                     " le suit et s’y rapporte.", EB_EuphonieRequise, G_EuphonieImperatif);
}

ResultatMessage* MessageEuphonie_Imperatif_S_SansTDU(ResultatMessage* out, CorrectionCandidateFR&) {
  return SansReference(out,
                       "À l’impératif, pour faire la liaison, on ajoute un «s» au verbe sans y mettre un trait "
                       "d’union.",
                       EB_EuphonieRequise, G_EuphonieImperatif);
}

ResultatMessage* MessageEuphonie_Masc_Fautive(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageEuphonieJamaisRequise(out, o, true);
}

ResultatMessage* MessageEuphonie_Masc_Requise(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageEuphonieRequise(out, o, true);
}

ResultatMessage* MessageEuphonie_VerbeEnE_AccentSelonRectif(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The setting's value chooses between opposite messages: 1 recommends the grave accent, 0 asks
  // for the traditional acute. Any other value favours neither spelling and gives the empty
  // message.
  const int choix = EntierReglage(o, reglages_fr::pos::kRectificationChoixRectificationOrthographe);
  typContexte c;
  // Left without a value on purpose of the branches below: each one that goes on to the final call
  // must set it, and the remaining one returns.
  std::uint16_t typeErreur;
  if (choix == 1) {
    c.AjouteTexte(
        "Les rectifications de l’orthographe recommandent d’écrire le verbe avec un accent grave devant le "
        "«-je».");
    typeErreur = EB_ImposerReforme;
  } else if (choix == 0 && o.premierMot) {
    // The traditional wording quotes the verb, so it needs the first word; the reform wording
    // above doesn't and works without it.
    c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
    c.AjouteTexte(
        " (avec un accent grave devant le «-je») est une graphie réctifiée. Or, vos réglages demandent la "
        "graphie traditionnelle (avec un accent aigu).");
    typeErreur = EB_ImposerTrad;
  } else {
    return MessageVide(out);
  }
  // Both outcomes point to the same article and the same setting, since that setting is what
  // decided between them.
  return Remplis(out, c, kNatureEuphonie, typeErreur, G_RectifVerbeEuphoEnAy, ReglageRectification());
}

ResultatMessage* MessageEuphonie_VerbeEnE_Euphonise(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierMot) return MessageVide(out);
  // One flag drives both the letter shown and the error type, so they can't disagree: «aime»
  // becomes «aimè-je» when the rectified spelling is in force and «aimé-je» otherwise.
  const bool rectifie = RectificationEnVigueur(o);
  typContexte c;
  c.AjouteTexte("Pour des raisons d’harmonie sonore, le «e» final de ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  c.AjouteTexte(" devient ").AjouteTexte(rectifie ? "«è»" : "«é»").AjouteTexte(" devant «-je».");
  // The setting is named only for the rectified form, where it explains the accent. The
  // traditional form is reported as a plain euphony requirement, with the euphony article.
  if (rectifie)
    return Remplis(out, c, kNatureEuphonie, EB_ImposerReforme, G_RectifVerbeEuphoEnAy, ReglageRectification());
  return Remplis(out, c, kNatureEuphonie, EB_EuphonieRequise, G_EuphonieEnAy);
}

ResultatMessage* MessageEuphonie_VerbeEnE_Fautive(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageEuphoniePasRequiseIci(out, o, G_EuphonieEnAy);
}

ResultatMessage* MessageEuphonie_VerbeEnE_Fautive_Mode(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The fault lies in the verb's mood, so the sentence needs no following word and cites the verb
  // alone.
  return AutourDuMot(out, o.premierMot, 0x2001, "La forme euphonique de ", " n’est jamais requise à ce mode.",
                     EB_EuphonisationInterdite, G_EuphonieEn_T);
}

// The word that prevents an elision or a euphonic form.
ResultatMessage* MessageAccordMotEuphonisayDevantEmpecheElision_PasEuphonie(ResultatMessage* out,
                                                                            CorrectionCandidateFR& o) {
  // The first word would elide or change form; the following word is what may prevent it. The
  // first word settles the nature, type and article, then the following word mostly settles the
  // sentence.
  Mot* premier = o.premierMot;
  Mot* suivant = o.motReferent;
  if (!suivant || !premier) return MessageVide(out);
  // The first match wins, so a word with trait 1228 is treated as an elision even if it also has
  // trait 18. «Jusques» is tested before trait 18 for the same reason, and any other word falls to
  // 38.
  const std::uint16_t nature = premier->ATrait(1228)                 ? 30
                               : premier->EstMotFixe(MotFixeJusques) ? 37
                               : premier->ATrait(18)                 ? 36
                                                                     : 38;
  const bool elision = nature == 30;
  // The blanks at both ends are part of the text: the last branch joins it between « ne» and «que
  // devant».
  const char* verbe = elision ? " s’élide " : " prend sa forme euphonique ";
  const char* forme = elision ? "l’élision" : "la forme euphonique";
  // Trait 1230 of the following word counts only for an elision, where it separates an elision
  // that is wrong everywhere from one that is wrong except in dialogue-type usage as the constant
  // names it.
  const std::uint16_t typeErreur = !elision                ? EB_EuphonieFautive
                                   : suivant->ATrait(1230) ? EB_ElisionFautiveToujours
                                                           : EB_ElisionFautiveSaufDial;
  // Natures 37 and 38 both end in the last case and share the adjective article.
  const std::int32_t article = elision ? G_Elision : nature == 36 ? G_EuphonieDuDet : G_EuphonieDeLAdj;
  typContexte c;
  // The order of these tests decides the explanation. A word in «h» is settled first, so «huit»
  // gets the aspirated «h» wording even if it is a cardinal.
  if (suivant->CommencePar(u'h')) {
    c.AjouteTexte("Le «h» aspiré (et non muet) de ");
    c.AjouteRefMot(suivant).AjouteCode(0x2001);
    c.AjouteTexte(" interdit ").AjouteTexte(forme).AjouteTexte(".");
  } else if (suivant->EstCategorie(69)) {
    c.AjouteTexte("L’élision est interdite devant un chiffre.");
  } else if (suivant->CommenceParVoyelle()) {
    c.AjouteRefMot(suivant).AjouteCode(0x2001);
    c.AjouteTexte(" interdit ").AjouteTexte(forme).AjouteTexte(", bien qu’il commence par une voyelle.");
  } else if (premier->EstCategorie(171)) {
    c.AjouteRefMot(premier).AjouteCode(0x2001);
    c.AjouteTexte(" ne s’élide que devant \vGil\vg ou \vGils\vg.");
  } else {
    c.AjouteRefMot(premier).AjouteCode(0x2001);
    // Joined together, the pieces read «⟨word⟩ ne s’élide que devant une voyelle ou un «h» muet.»
    // for an elision, or «ne prend sa forme euphonique que» otherwise.
    c.AjouteTexte(" ne").AjouteTexte(verbe).AjouteTexte("que devant une voyelle ou un «h» muet.");
  }
  return Remplis(out, c, nature, typeErreur, article);
}

// «et on», «si on», «où on»: «l’on» avoids the hiatus.
ResultatMessage* MessageAlerteConfOnLOn(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The referent is the word before «on». It is cited first and «on» second, so the message shows
  // the sequence in reading order, as in «et on».
  Mot* lie = o.motReferent;
  if (!lie || !o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(
      "Pour des raisons d’harmonie sonore, \vGl’on\vg serait préférable à \vGon\vg ici, évitant ainsi "
      "l’hiatus de la séquence ");
  c.AjouteRefMot(lie).AjouteCode(0x2001);
  c.AjouteTexte(" ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2001);
  c.AjouteTexte(".");
  // Calls the general function directly because this is a stylistic alert: level 0, the pronoun
  // prism and a suggestion, none of which the local Remplis can give.
  return RemplisResultatMessage(out, 15, 0, EB_ConfusionOnEtLOn, c, G_OnEtLOn,
                                IdPrisme{ePrismeFR::AlertesSyntaxePronom}, IdReglage(),
                                TypeSuggestion{kdt::ChaineN(u"l’on")});
}

}  // namespace messages
