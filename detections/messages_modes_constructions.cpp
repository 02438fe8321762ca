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
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

namespace {

using namespace guides;

struct ModeImpose {
  const char* modele;
  std::uint16_t typeErreur;
  std::uint16_t nature;
  std::int32_t article;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireVerbe;
};

ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, ePrismeFR prisme) {
  return RemplisResultatMessage(out, nature, 2, typeErreur, c, article, IdPrisme{prisme}, IdReglage(), kSansSuggestion);
}

ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const ModeImpose& m) {
  typContexte c;
  if (!AjouteGabarit(c, o, m.modele)) return MessageVide(out);
  return Remplis(out, c, m.nature, m.typeErreur, m.article, m.prisme);
}

const ModeImpose kBonLuiSembleP3{"Le verbe doit être à la troisième personne dans cette expression.",
                                 EB_AccPersFautifSujetVerbe, 72, G_AccordSujetVerbe};
const ModeImpose kBonLuiSembleSingulier{"Le verbe reste au singulier dans cette expression.", EB_AccEnNbreFautif, 63,
                                        G_AccordSujetVerbe};
const ModeImpose kFatalite{
    "Dans cette proposition exprimant au moins deux hypothèses, le verbe doit être au subjonctif.", EB_ModeFautif, 58,
    G_ModeSelonRegime};
const ModeImpose kCeSontMoi{
    "Le verbe \vGêtre\vg doit être au singulier puisqu’il a pour sujet le pronom \vGce\vg et qu’il est suivi du pronom "
    "⟨noeudLie:1⟩.",
    EB_SingRequis, 63, G_SujetCe};
const ModeImpose kConcessiveIndic{"Dans une construction concessive de ce type, le verbe doit être à l’indicatif.",
                                  EB_ModeFautif, 58, G_ModeConcessive};
const ModeImpose kConcessiveSubj{"Dans cette construction concessive, le verbe doit être au subjonctif.", EB_ModeFautif,
                                 58, G_ModeConcessive};
const ModeImpose kDisloquee{"Cette proposition mise en relief requiert le subjonctif.", EB_ModeFautif, 58,
                            G_ModeDisloquee};
const ModeImpose kFalloir{"⟨premierNoeud:1⟩ doit être à la troisième personne du singulier.", EB_AccSujetVerbeFautif,
                          66, G_Falloir, ePrismeFR::ErreursSyntaxeVerbe};
const ModeImpose kIncidenteIndicatif{
    "Le verbe de cette proposition incidente doit être à l’indicatif plutôt qu’au subjonctif.", EB_ModeFautif, 58,
    M_ElemIncidentMode};
const ModeImpose kIncidenteSubjonctif{
    "Le verbe de cette proposition incidente doit être au subjonctif plutôt qu’à l’indicatif.", EB_ModeFautif, 58,
    M_ElemIncidentMode};
const ModeImpose kInciseIndicatif{"Le verbe d’une proposition incise doit être à l’indicatif plutôt qu’au subjonctif.",
                                  EB_ModeFautif, 58, M_Incise};

}  // namespace

ResultatMessage* MessageMiseEnReliefSubjonctif(ResultatMessage* out, CorrectionCandidateFR& o, bool requis) {
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Dans une mise en relief, le verbe introduit par «que» ")
      .AjouteTexte(requis ? "doit" : "ne doit pas")
      .AjouteTexte(" être au subjonctif, afin de bien s’agencer avec le mode du verbe ");
  AjouteGabarit(c, o, "⟨noeudLie:7⟩.");
  return Remplis(out, c, 58, EB_ModeFautif, G_ModeSelonRegime, ePrismeFR::ErreursGrammaireVerbe);
}

ResultatMessage* MessageAccordBonLuiSemble_P3(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kBonLuiSembleP3);
}
ResultatMessage* MessageAccordBonLuiSemble_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kBonLuiSembleSingulier);
}
ResultatMessage* MessageAccordCCircDeFatalitay_Subj(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kFatalite);
}
ResultatMessage* MessageAccordCeSontMoi_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kCeSontMoi);
}
ResultatMessage* MessageAccordConcessive_Indic(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kConcessiveIndic);
}
ResultatMessage* MessageAccordConcessive_Subj(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kConcessiveSubj);
}
// The conjunction hangs on the Maman node of a compound verb (the first
// node is then its auxiliary), on the verb itself otherwise; the text names
// the other of «quand» and «lorsque».
ResultatMessage* MessageAccordCondFautifAvecQuandOuLorsque_Futur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* verbe = o.premierNoeud;
  SArbre* porteur = verbe && verbe->DonneCategorie() == 206 ? o.DonneArbreMaman() : verbe;
  SArbre* conjonction = porteur ? porteur->DonneDependantGauche(102) : nullptr;
  if (!o.noeudReferent || !conjonction) return MessageVide(out);
  const bool quand = conjonction->mot && conjonction->mot->EstMotFixe(MotFixeQuandConj479);
  typContexte c;
  c.AjouteTexte("Le verbe introduit par ");
  c.AjouteRefMot(conjonction->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" doit être au futur (et non au conditionnel) ").AjouteTexte(quand ? "lorsque" : "quand");
  AjouteGabarit(c, o, " le verbe de la principale est au futur (⟨noeudLie:7⟩).");
  return Remplis(out, c, 59, EB_FuturCond, G_FuturEtCond, ePrismeFR::ErreursSyntaxeVerbe);
}
ResultatMessage* MessageAccordDisloquee_Subj(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kDisloquee);
}
ResultatMessage* MessageAccordFalloir_P3Sing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kFalloir);
}
ResultatMessage* MessageAccordIncidente_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kIncidenteIndicatif);
}
ResultatMessage* MessageAccordIncidente_Subjonctif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kIncidenteSubjonctif);
}
ResultatMessage* MessageAccordIncise_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kInciseIndicatif);
}
// Syntactic trait 11 of the related node marks an indirect question; the
// text is the same for an exclamation.
ResultatMessage* MessageAccordInterroOuExclamIndirecte_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.noeudReferent;
  if (!n) return MessageVide(out);
  const bool interrogative = n->ATraitSyntaxique(11);
  typContexte c;
  c.AjouteTexte("Dans cette construction, le verbe doit être à l’indicatif.");
  return Remplis(out, c, 58, EB_ModeFautif, interrogative ? G_StructInterroIndir : G_ModeStructExclam,
                 interrogative ? ePrismeFR::ErreursSyntaxeInterrogative : ePrismeFR::ErreursGrammaireVerbe);
}
ResultatMessage* MessageAccordMiseEnReliefAvecQue_Indicatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageMiseEnReliefSubjonctif(out, o, false);
}
ResultatMessage* MessageAccordMiseEnReliefAvecQue_Subjonctif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageMiseEnReliefSubjonctif(out, o, true);
}

}  // namespace messages
