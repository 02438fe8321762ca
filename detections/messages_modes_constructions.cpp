// The mood, tense, person and number a construction imposes on its verb:
// concessive clauses, two hypotheses, dislocated and cleft clauses,
// incidental clauses and incises, indirect questions and exclamations, the
// future after «quand» or «lorsque», «bon lui semble», «ce sont moi»,
// «falloir». premierNoeud is the verb, the related node the word that
// governs it when the message cites one.
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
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

namespace messages {

namespace {

using namespace guides;

// Entries of this group are filled by position, so a new one must keep the order: text, EB_ type,
// two numbers, guide constant, ePrismeFR value. A text may hold ⟨…⟩ markers standing for words of
// the sentence, which is why RemplisAlerte receives the candidate along with the constant.
const Alerte kBonLuiSembleP3{"Le verbe doit être à la troisième personne dans cette expression.",
                             EB_AccPersFautifSujetVerbe,
                             72,
                             2,
                             G_AccordSujetVerbe,
                             ePrismeFR::ErreursGrammaireVerbe};
// Shares its guide and prism with the third-person message above but keeps its own type and
// number: EB_AccEnNbreFautif with 63, against EB_AccPersFautifSujetVerbe with 72.
const Alerte kBonLuiSembleSingulier{"Le verbe reste au singulier dans cette expression.",
                                    EB_AccEnNbreFautif,
                                    63,
                                    2,
                                    G_AccordSujetVerbe,
                                    ePrismeFR::ErreursGrammaireVerbe};
const Alerte kFatalite{"Dans cette proposition exprimant au moins deux hypothèses, le verbe doit être au subjonctif.",
                       EB_ModeFautif,
                       58,
                       2,
                       G_ModeSelonRegime,
                       ePrismeFR::ErreursGrammaireVerbe};
// In a C++ literal \v is a complete one-character escape, so the G or g after it is an ordinary
// letter. \vG opens a quoted word and \vg closes it. The ⟨noeudLie:1⟩ marker makes this text
// depend on the pronoun held as the candidate's related node.
const Alerte kCeSontMoi{
    "Le verbe \vGêtre\vg doit être au singulier puisqu’il a pour sujet le pronom \vGce\vg et qu’il est suivi du pronom "
    "⟨noeudLie:1⟩.",
    EB_SingRequis,
    63,
    2,
    G_SujetCe,
    ePrismeFR::ErreursGrammaireVerbe};
// Twin of kConcessiveSubj: only the sentence differs, so a change of type, number, guide or prism
// belongs in both.
const Alerte kConcessiveIndic{"Dans une construction concessive de ce type, le verbe doit être à l’indicatif.",
                              EB_ModeFautif,
                              58,
                              2,
                              G_ModeConcessive,
                              ePrismeFR::ErreursGrammaireVerbe};
const Alerte kConcessiveSubj{"Dans cette construction concessive, le verbe doit être au subjonctif.",
                             EB_ModeFautif,
                             58,
                             2,
                             G_ModeConcessive,
                             ePrismeFR::ErreursGrammaireVerbe};
const Alerte kDisloquee{"Cette proposition mise en relief requiert le subjonctif.",
                        EB_ModeFautif,
                        58,
                        2,
                        G_ModeDisloquee,
                        ePrismeFR::ErreursGrammaireVerbe};
// The sentence opens on the verb itself through ⟨premierNoeud:1⟩ and needs no related node. It is
// filed under ErreursSyntaxeVerbe, where the other constants of this group use
// ErreursGrammaireVerbe.
const Alerte kFalloir{"⟨premierNoeud:1⟩ doit être à la troisième personne du singulier.",
                      EB_AccSujetVerbeFautif,
                      66,
                      2,
                      G_Falloir,
                      ePrismeFR::ErreursSyntaxeVerbe};
// The two «incidente» messages share type, numbers, guide and prism; the caller chooses the mood
// by choosing the function.
const Alerte kIncidenteIndicatif{
    "Le verbe de cette proposition incidente doit être à l’indicatif plutôt qu’au subjonctif.",
    EB_ModeFautif,
    58,
    2,
    M_ElemIncidentMode,
    ePrismeFR::ErreursGrammaireVerbe};
const Alerte kIncidenteSubjonctif{
    "Le verbe de cette proposition incidente doit être au subjonctif plutôt qu’à l’indicatif.",
    EB_ModeFautif,
    58,
    2,
    M_ElemIncidentMode,
    ePrismeFR::ErreursGrammaireVerbe};
const Alerte kInciseIndicatif{"Le verbe d’une proposition incise doit être à l’indicatif plutôt qu’au subjonctif.",
                              EB_ModeFautif,
                              58,
                              2,
                              M_Incise,
                              ePrismeFR::ErreursGrammaireVerbe};

}  // namespace

// Common body of the two MiseEnReliefAvecQue messages at the end of this namespace. With requis
// true the sentence reads «doit être au subjonctif», with false «ne doit pas être au subjonctif»;
// everything else is identical.
ResultatMessage* MessageMiseEnReliefSubjonctif(ResultatMessage* out, CorrectionCandidateFR& o, bool requis) {
  // The sentence ends by citing the governing verb, so without a related node there is nothing to
  // complete it and the empty result is returned before any text is built.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Dans une mise en relief, le verbe introduit par «que» ")
      .AjouteTexte(requis ? "doit" : "ne doit pas")
      .AjouteTexte(" être au subjonctif, afin de bien s’agencer avec le mode du verbe ");
  // This last piece goes through AjouteGabarit, not AjouteTexte, because its marker has to be
  // resolved against the candidate.
  AjouteGabarit(c, o, "⟨noeudLie:7⟩.");
  // The text slot is nullptr because the sentence was already assembled in c; the remaining slots
  // are read as in the constants above.
  return RemplisAlerte(out, c, {nullptr, EB_ModeFautif, 58, 2, G_ModeSelonRegime, ePrismeFR::ErreursGrammaireVerbe});
}

ResultatMessage* MessageAccordBonLuiSemble_P3(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kBonLuiSembleP3);
}
ResultatMessage* MessageAccordBonLuiSemble_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kBonLuiSembleSingulier);
}
ResultatMessage* MessageAccordCCircDeFatalitay_Subj(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kFatalite);
}
ResultatMessage* MessageAccordCeSontMoi_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kCeSontMoi);
}
ResultatMessage* MessageAccordConcessive_Indic(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kConcessiveIndic);
}
ResultatMessage* MessageAccordConcessive_Subj(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kConcessiveSubj);
}
// The conjunction hangs on the Maman node of a compound verb (the first
// node is then its auxiliary), on the verb itself otherwise; the text names
// the other of «quand» and «lorsque».
ResultatMessage* MessageAccordCondFautifAvecQuandOuLorsque_Futur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // For a verb of category 206 the left dependent 102 is looked up on DonneArbreMaman(), otherwise
  // on the verb. A null verb gives a null porteur and then a null conjonction, so the single test
  // below covers the whole chain.
  SArbre* verbe = o.premierNoeud;
  SArbre* porteur = verbe && verbe->DonneCategorie() == 206 ? o.DonneArbreMaman() : verbe;
  SArbre* conjonction = porteur ? porteur->DonneDependantGauche(102) : nullptr;
  if (!o.noeudReferent || !conjonction) return MessageVide(out);
  // Any conjunction other than MotFixeQuandConj479, or a node without a word, leaves this false,
  // and the sentence then proposes «quand». With «quand» in the text it proposes «lorsque», so the
  // same word is not used twice in one sentence.
  const bool quand = conjonction->mot && conjonction->mot->EstMotFixe(MotFixeQuandConj479);
  typContexte c;
  c.AjouteTexte("Le verbe introduit par ");
  c.AjouteRefMot(conjonction->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" doit être au futur (et non au conditionnel) ").AjouteTexte(quand ? "lorsque" : "quand");
  // Departure: a main clause in the present (a first person's conditional
  // taken for its future) is named as such.
  const bool present = o.noeudReferent->DonneTempsMot() != 4 && (o.noeudReferent->DonneModesMot() & 1);
  // Both variants start with a space because they follow directly on «lorsque» or «quand», and
  // both cite the main verb, hence the earlier test on the related node.
  AjouteGabarit(c, o,
                present ? " le verbe de la principale est au présent (⟨noeudLie:7⟩)."
                        : " le verbe de la principale est au futur (⟨noeudLie:7⟩).");
  return RemplisAlerte(out, c, {nullptr, EB_FuturCond, 59, 2, G_FuturEtCond, ePrismeFR::ErreursSyntaxeVerbe});
}
ResultatMessage* MessageAccordDisloquee_Subj(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kDisloquee);
}
ResultatMessage* MessageAccordFalloir_P3Sing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kFalloir);
}
ResultatMessage* MessageAccordIncidente_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kIncidenteIndicatif);
}
ResultatMessage* MessageAccordIncidente_Subjonctif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kIncidenteSubjonctif);
}
ResultatMessage* MessageAccordIncise_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kInciseIndicatif);
}
// Syntactic trait 11 of the related node marks an indirect question; the
// text is the same for an exclamation.
ResultatMessage* MessageAccordInterroOuExclamIndirecte_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The node is never cited in the text; it is required because its trait selects the guide and
  // the prism.
  SArbre* n = o.noeudReferent;
  if (!n) return MessageVide(out);
  const bool interrogative = n->ATraitSyntaxique(11);
  typContexte c;
  c.AjouteTexte("Dans cette construction, le verbe doit être à l’indicatif.");
  // Guide and prism switch together on the same flag: G_StructInterroIndir goes with
  // ErreursSyntaxeInterrogative, G_ModeStructExclam with ErreursGrammaireVerbe. Type, number and
  // level are common to both cases.
  return RemplisAlerte(out, c,
                       {nullptr, EB_ModeFautif, 58, 2, interrogative ? G_StructInterroIndir : G_ModeStructExclam,
                        interrogative ? ePrismeFR::ErreursSyntaxeInterrogative : ePrismeFR::ErreursGrammaireVerbe});
}
// The flag says whether the subjunctive is required, so the indicative message passes false and
// words the rule as a prohibition of the subjunctive.
ResultatMessage* MessageAccordMiseEnReliefAvecQue_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageMiseEnReliefSubjonctif(out, o, false);
}
ResultatMessage* MessageAccordMiseEnReliefAvecQue_Subjonctif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageMiseEnReliefSubjonctif(out, o, true);
}

}  // namespace messages
