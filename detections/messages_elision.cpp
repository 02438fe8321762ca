// Messages of the form a short word takes before the next one: elision
// required or forbidden («si» before «il», «ce», «ça», «lorsque» and its
// family), the cedilla of the elided «ce» and «ça», and the contraction of
// «à», «de» with a definite article.
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace {

using namespace guides;

// The usual nature of these messages. RemplisMessageElisionSelonMotSuivant also compares against
// it to decide whether to speak of an elision or of a euphonic form, so the value drives wording
// as well as classification.
constexpr std::uint16_t kNatureElision = 30;

// Level 2, prism Erreurs/Syntaxe/Euphonie, no suggestion.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, IdReglage reglage = IdReglage(),
                         ePrismeFR prisme = ePrismeFR::ErreursSyntaxeEuphonie) {
  // Since reglage comes before prisme among the defaults, a caller that wants another prism has to
  // pass an explicit IdReglage() first, as MessageAccordContractionMotManquant does.
  return RemplisResultatMessage(out, nature, 2, typeErreur, c, article, IdPrisme{prisme}, reglage, TypeSuggestion());
}

// One setting is shared by the three messages on «lorsque» and its family, so they all refer the
// user to the same choice.
IdReglage ReglageLorsque() { return IdReglageFR(reglages_fr::pos::kElisionChoixElisionLorsque); }

// ‹premier mot, code›‹texte›; the empty result without a first word.
ResultatMessage* PremierMotPuis(ResultatMessage* out, CorrectionCandidateFR& o, std::uint32_t code, const char* texte,
                                std::uint16_t typeErreur, std::int32_t article) {
  // Nothing is inserted between the cited word and texte, so texte must bring its own leading
  // space or comma: " prend la cédille…" but ", élidé, prend…".
  if (!o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.premierMot).AjouteCode(code);
  c.AjouteTexte(texte);
  return Remplis(out, c, kNatureElision, typeErreur, article);
}

// ‹premier mot, 0x2003›‹avant›‹mot lié, 0x2001›‹apres›, with the related word.
ResultatMessage* PremierEtLie(ResultatMessage* out, CorrectionCandidateFR& o, const char* avant, const char* apres,
                              std::uint16_t typeErreur, std::int32_t article, IdReglage reglage = IdReglage()) {
  // Both words are required, since the sentence cites each of them. avant and apres carry their
  // own spaces and final period.
  Mot* lie = o.motReferent;
  if (!o.premierMot || !lie) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  c.AjouteTexte(avant);
  c.AjouteRefMot(lie).AjouteCode(0x2001);
  c.AjouteTexte(apres);
  return Remplis(out, c, kNatureElision, typeErreur, article, reglage);
}

// "Ce, élidé …": the texts of «ce» before «a», «o» or «e».
ResultatMessage* CeAvecOuSansCedille(ResultatMessage* out, CorrectionCandidateFR& o, const char* milieu,
                                     const char* fin) {
  // The related word is cited twice, once as what causes the elision and once to explain the
  // cedilla. With the milieu of the cedilla case the sentence runs: ⟨premier mot⟩ s’élide devant
  // ⟨mot lié⟩, et avec cédille puisque ⟨mot lié⟩ commence par «a» ou «o».
  Mot* lie = o.motReferent;
  if (!o.premierMot || !lie) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  c.AjouteTexte(" s’élide devant ");
  c.AjouteRefMot(lie).AjouteCode(0x2001);
  c.AjouteTexte(milieu);
  c.AjouteRefMot(lie).AjouteCode(0x2001);
  c.AjouteTexte(fin);
  return Remplis(out, c, kNatureElision, EB_ElisionRequise, G_ElisionCe);
}

// The error type is the same for both callers; only the guide article tells «ça» from «ce».
ResultatMessage* MessageElisionInterditeDevant(ResultatMessage* out, CorrectionCandidateFR& o, std::int32_t article) {
  Mot* lie = o.motReferent;
  if (!o.premierMot || !lie) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2002);
  c.AjouteTexte(" ne s’élide pas devant ");
  c.AjouteRefMot(lie).AjouteCode(0x2001);
  c.AjouteTexte(".");
  return Remplis(out, c, kNatureElision, EB_ElisionInterdite, article);
}

}  // namespace

namespace messages {

ResultatMessage* MessageAccordConjSi_ElisionInterdite(ResultatMessage* out, CorrectionCandidateFR& o) {
  return PremierMotPuis(out, o, 0x2801, " ne s’élide que devant \vGil\vg ou \vGils\vg.", EB_ElisionInterdite,
                        G_Elision);
}

// The words are fixed and the occurrence is not read, so this message never comes out empty.
ResultatMessage* MessageAccordConjSi_ElisionRequiseDevantIl(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("\vGSi\vg s’élide toujours devant \vGil\vg.");
  return Remplis(out, c, kNatureElision, EB_ElisionRequise, G_Elision);
}

ResultatMessage* MessageAccordElisionInterdite(ResultatMessage* out, CorrectionCandidateFR& o) {
  return PremierMotPuis(out, o, 0x2801, " ne s’élide jamais dans ce contexte.", EB_ElisionInterdite, G_Elision);
}

// Classified as a missing cedilla, not as an elision error, although it shares the nature of the
// elision messages.
ResultatMessage* MessageAccordElisionRequiseCa(ResultatMessage* out, CorrectionCandidateFR& o) {
  return PremierMotPuis(out, o, 0x2002, " prend la cédille devant «a».", EB_CedilleRequise, G_ElisionCa);
}

// The type stays EB_ElisionRequise even though the text also asks for the cedilla: the missing
// elision is the error reported, and the cedilla only describes the elided form.
ResultatMessage* MessageAccordElisionRequiseCeAvecCedille(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CeAvecOuSansCedille(out, o, ", et avec cédille puisque ", " commence par \vGa\vg ou \vGo\vg.");
}

ResultatMessage* MessageAccordElisionRequiseCeCedilleFautive(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("\vGCe\vg, élidé, ne prend jamais de cédille devant «e».");
  return Remplis(out, c, kNatureElision, EB_CedilleFautive, G_ElisionCe);
}

ResultatMessage* MessageAccordElisionRequiseCeCedilleRequise(ResultatMessage* out, CorrectionCandidateFR& o) {
  return PremierMotPuis(out, o, 0x2002, ", élidé, prend une cédille devant les voyelles «a» ou «o».", EB_CedilleRequise,
                        G_ElisionCe);
}

ResultatMessage* MessageAccordElisionRequiseCeSansCedille(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CeAvecOuSansCedille(out, o, ", mais sans cédille puisque ", " commence par \vGe\vg.");
}

// States the elision as a plain rule, but still attaches the setting. The next message has the
// same type, article and setting, and presents the elision as the user's own choice.
ResultatMessage* MessageAccordLorsqueEtCieDevantPetitMot_Euphonie(ResultatMessage* out, CorrectionCandidateFR& o) {
  return PremierEtLie(out, o, " s’élide toujours devant ", ".", EB_ElisionLorsque, G_ElisionLorsqueEtCie,
                      ReglageLorsque());
}

ResultatMessage* MessageAccordLorsqueEtCieReglage_Euphonie(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* lie = o.motReferent;
  if (!o.premierMot || !lie) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Vos réglages demandent l’élision de ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  c.AjouteTexte(" devant ");
  c.AjouteRefMot(lie).AjouteCode(0x2001);
  c.AjouteTexte(", ce qui est recommandé.");
  return Remplis(out, c, kNatureElision, EB_ElisionLorsque, G_ElisionLorsqueEtCie, ReglageLorsque());
}

// No related word is needed here, because the text lists the following words that allow the
// elision instead of citing the one found.
ResultatMessage* MessageAccordLorsqueEtCieReglage_PasEuphonie(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  if (!m) return MessageVide(out);
  // The order of the tests matters: trait 1228 wins over the fixed word, which wins over trait 18,
  // and 38 is what remains. RemplisMessageElisionSelonMotSuivant ranks the cases the same way, so
  // a change here belongs there too. Only the nature varies; type and article stay those of the
  // elision.
  const std::uint16_t nature = m->ATrait(1228) ? 30 : m->EstMotFixe(MotFixeJusques) ? 37 : m->ATrait(18) ? 36 : 38;
  typContexte c;
  c.AjouteTexte("Vos réglages demandent l’élision de ");
  c.AjouteRefMot(m).AjouteCode(0x2001);
  c.AjouteTexte(" seulement devant \vGun(e)\vg, \vGil(s)\vg, \vGelle(s)\vg, \vGon\vg, \vGen\vg et \vGainsi\vg.");
  return Remplis(out, c, nature, EB_ElisionLorsque, G_ElisionLorsqueEtCie, ReglageLorsque());
}

ResultatMessage* MessageAccordElisionRequise(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Here the word to elide is the last of the occurrence, not the first, and the word that causes
  // the elision is the one linked to it.
  Mot* w = o.DonneMotLieDernierMot();
  if (!o.dernierMot || !w) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.dernierMot).AjouteCode(0x2003);
  c.AjouteTexte(" s’élide devant ");
  // The description goes directly before the cited word with no separator, so any space between
  // them has to come from the description itself.
  c.AjouteTexte(DonneDescriptionInitiale(*w));
  c.AjouteRefMot(w).AjouteCode(0x2001);
  c.AjouteTexte(".");
  return Remplis(out, c, kNatureElision, EB_ElisionRequise, G_Elision);
}

// The elision or euphonic form of the first word follows from the correction
// proposed on the next one.
ResultatMessage* RemplisMessageElisionSelonMotSuivant(ResultatMessage* out, CorrectionCandidateFR& o, bool requise) {
  // A null first word does not empty the result: the nature stays 38 and the word is left uncited.
  Mot* w = o.premierMot;
  std::uint16_t nature = 38;
  if (w && w->ATrait(1228))
    nature = kNatureElision;
  else if (w && w->EstMotFixe(MotFixeJusques))
    nature = 37;
  else if (w && w->ATrait(18))
    nature = 36;
  // This one flag keeps wording, error type and article in agreement.
  const bool elision = nature == kNatureElision;
  typContexte c;
  c.AjouteTexte("Si la correction proposée sur le mot suivant est appliquée, ");
  c.AjouteTexte(elision ? "l’élision" : "la forme euphonique");
  c.AjouteTexte(" de ");
  if (w) c.AjouteRefMot(w).AjouteCode(0x2001);
  c.AjouteTexte(requise ? " est requise." : " n’est plus requise.");
  // The article depends on the nature: 30 gives G_Elision, 36 gives G_EuphonieDuDet, and 37 and 38
  // share G_EuphonieDeLAdj. For example, MotFixeJusques without trait 1228 gets 37, hence «la
  // forme euphonique», EB_EuphonieFautive and G_EuphonieDeLAdj.
  return Remplis(out, c, nature, elision ? EB_ElisionFautiveSaufDial : EB_EuphonieFautive,
                 elision ? G_Elision : (nature == 36 ? G_EuphonieDuDet : G_EuphonieDeLAdj));
}

// Differs from its counterpart below only in the end of the sentence; nature, type and article
// depend on the word alone.
ResultatMessage* MessageAccordMotSuivantModifiay_Euphonie(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageElisionSelonMotSuivant(out, o, true);
}

ResultatMessage* MessageAccordMotSuivantModifiay_PasEuphonie(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageElisionSelonMotSuivant(out, o, false);
}

ResultatMessage* MessageAccordElisionInterditeCa(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageElisionInterditeDevant(out, o, G_ElisionCa);
}

ResultatMessage* MessageAccordElisionInterditeCe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageElisionInterditeDevant(out, o, G_ElisionCe);
}

ResultatMessage* MessageAccordContractionMotManquant(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The article is read from the last word, while the contracted form is asked of the first word
  // with the last as argument, so it needs both. An empty string stands in when a word is absent.
  const char* a = o.dernierMot ? o.dernierMot->DonneArticleDefini() : "";
  const char* k = o.premierMot && o.dernierMot ? o.premierMot->DonneArticleContracte(*o.dernierMot) : "";
  typContexte c;
  c.AjouteTexte("Dans ce contexte, il semble que \vG").AjouteTexte(a).AjouteTexte("\vg doive être remplacé par \vG");
  c.AjouteTexte(k).AjouteTexte("\vg.");
  // Differs from MessageAccordContractionRequise in its nature, its determiner prism and article
  // 0, as the text only puts forward a likely replacement.
  return Remplis(out, c, 31, EB_MotManquantContraction, 0, IdReglage(), ePrismeFR::ErreursSyntaxeDeterminant);
}

ResultatMessage* MessageAccordContractionRequise(ResultatMessage* out, CorrectionCandidateFR& o) {
  const char* a = o.dernierMot ? o.dernierMot->DonneArticleDefini() : "";
  const char* k = o.premierMot && o.dernierMot ? o.premierMot->DonneArticleContracte(*o.dernierMot) : "";
  typContexte c;
  // The first word is cited before the article that merges with it. If the article is «le» and the
  // contracted form «au», the text reads: ⟨premier mot⟩ le se contracte en au.
  if (o.premierMot) c.AjouteRefMot(o.premierMot).AjouteCode(0x2001);
  c.AjouteTexte(" \vG").AjouteTexte(a).AjouteTexte("\vg se contracte en \vG").AjouteTexte(k).AjouteTexte("\vg.");
  return Remplis(out, c, 27, EB_ContractionFautive, G_Contraction);
}

ResultatMessage* MessageOrtho_ElisionRequiseDansCtx(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("\vG");
  // The canonical form is inserted as plain text between the marks, not as a word reference, so
  // the message shows that form and not the one typed.
  if (o.premierMot) c.AjouteChaine(o.premierMot->DonneFormeCanonique());
  c.AjouteTexte("\vg doit s’élider dans ce contexte.");
  return Remplis(out, c, 31, EB_ElisionRequise, G_Elision);
}

// Like the other MessageOrtho_ messages here, it passes nature 31 instead of kNatureElision.
ResultatMessage* MessageOrtho_Elision_Chaque(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("\vGChaque\vg ne s’élide jamais.");
  return Remplis(out, c, 31, EB_ElisionInterdite, G_Elision);
}

// Has an article of its own, since the elision is limited to a single noun; «quelque» below is
// handled the same way.
ResultatMessage* MessageOrtho_Elision_Presque(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("\vGPresque\vg ne s’élide que dans le nom \vGpresqu’ile\vg.");
  return Remplis(out, c, 31, EB_ElisionInterdite, G_ElisionPresque);
}

ResultatMessage* MessageOrtho_Elision_Quelque(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("\vGQuelque\vg ne s’élide que dans \vGquelqu’un\vg.");
  return Remplis(out, c, 31, EB_ElisionInterdite, G_ElisionQuelque);
}

}  // namespace messages
