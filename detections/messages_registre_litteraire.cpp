// The literary-register alerts: constructions that are correct but belong to
// an elevated style («si» with a verb, «au moment que», «tous deux», «ne»
// before an infinitive with «pas» after it, «quoi» after a preposition, «en
// le», concessive «quelque»…), most saying what the common language uses.
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// A row is an aggregate filled by position, so a value can be left to its default only if all the
// fields after it are left out too. That is why rows needing just the last flag still spell out
// nullptr for the suggestion.
struct AlerteLitteraire {
  const char* modele;
  std::uint32_t niveau = 1;
  std::uint16_t typeErreur = EB_LittSynt;
  std::int32_t article = 682;
  const char* suggestion = nullptr;
  bool deuxNoeuds = false;  // empty when the first and the last node are one
};

// Shared builder for the whole table. The article comes as a parameter, so a caller can choose it
// for the occurrence; in this overload the row's own article is not read.
ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const AlerteLitteraire& a,
                         std::int32_t article) {
  // The comparison is between pointers, so two null nodes count as one and also give the empty
  // result. With just one of them null the message is still built.
  if (a.deuxNoeuds && o.premierNoeud == o.dernierNoeud) return MessageVide(out);
  typContexte c;
  // The return value is dropped here, so the references of a row must be spelt exactly: an unknown
  // object name or a bad code would end the text at that point and the message would still go out.
  AjouteGabarit(c, o, a.modele);  // a missing node is cited as no object
  TypeSuggestion suggestion;
  if (a.suggestion) suggestion.texte = kdt::ChaineN(a.suggestion);
  // Nature 55, the prism and the setting are the same for every row; only the level, the error
  // type, the article and the suggestion vary.
  return RemplisResultatMessage(out, 55, a.niveau, a.typeErreur, c, article, IdPrisme{ePrismeFR::AlertesLexiqueNiveaux},
                                IdReglageFR(pos::kNiveauxAlerterLitterairesMoyen), std::move(suggestion));
}
ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const AlerteLitteraire& a) {
  return Remplis(out, o, a, a.article);
}

// The text names two replacements, but the suggestion carries just the first, «tant».
const AlerteLitteraire kAdvSi{
    "L’emploi de ⟨premierNoeud:1⟩ avec un verbe relève d’un style soutenu. Dans la langue courante, on utilise plutôt "
    "\vGtant\vg ou \vGtellement\vg.",
    0, EB_LittSynt, 682, "tant"};
// The template cites no object, so this text reads the same whatever nodes or words the occurrence
// has. The article is the default 682.
const AlerteLitteraire kAuMomentQue{
    "La conjonction \vGau moment que\vg («au moment où») constitue une expression soutenue.", 0, EB_Litt};
const AlerteLitteraire kComplConcessifAdvQuelque{
    "Dans cette tournure concessive, ⟨premierNoeud:1⟩ relève d’un style soutenu. Dans la langue courante, on utilise "
    "plutôt \vGsi\vg ou \vGaussi\vg.",
    0, EB_LittSynt, 682, "si"};
// The text cites just the first node, yet the flag still demands a different last node: without it
// the alert is not given.
const AlerteLitteraire kComplConcessifDetQuelque{
    "Les propositions concessives introduites par un nom déterminé par ⟨premierNoeud:1⟩ relèvent d’un style soutenu.",
    1,
    EB_LittSynt,
    854,
    nullptr,
    true};
const AlerteLitteraire kEnLe{
    "La tournure \vGen\vg ⟨dernierNoeud:1⟩ est soutenue (sauf dans quelques expressions comme «en l’occurrence»).", 1,
    EB_LittSynt, 1028};
const AlerteLitteraire kInciseDeInf{
    "Les incises formées d’un infinitif introduit par \vGde\vg relèvent de la langue soutenue.", 1, EB_LittSynt, 428};
// The last node is cited twice, first in the structure as written and then as the word to move,
// hence the two-node requirement. This row has its own error type.
const AlerteLitteraire kNeInfPas{
    "La structure ⟨premierNoeud:1⟩ ⟨dernierNoeud:1⟩, relève de la langue soutenue. Dans la langue courante, on place "
    "le ⟨dernierNoeud:1⟩ entre le \vGne\vg et l’infinitif.",
    1,
    EB_LittSyntNeInfPas,
    130,
    nullptr,
    true};
// Only the template is given, so the alert has level 1, EB_LittSynt, article 682, no suggestion
// and no two-node check.
const AlerteLitteraire kPremierEpitPost{
    "Sauf exception (\vIchapitre premier\vi, \vImatière première\vi, etc.), l’emploi de ⟨dernierNoeud:1⟩ après le nom "
    "relève d’un style soutenu."};
// The one row of this table at level 2.
const AlerteLitteraire kRelatPrepQuoi{
    "L’emploi du pronom \vGquoi\vg ici relève d’un style soutenu. Dans la langue courante, préférez le pronom "
    "\vGlequel\vg, accordé avec le nom qu’il représente.",
    2};
// The styles are nested around the literal «les»: S opens inside G and must be closed before it.
// Both nodes are cited twice, as written and around the added article.
const AlerteLitteraire kTousDeux{
    "La tournure ⟨premierNoeud:1⟩ ⟨dernierNoeud:7⟩ relève d’un style soutenu. Dans la langue courante, on écrit plutôt "
    "⟨premierNoeud:1⟩ \vG\vSles\vs\vg ⟨dernierNoeud:7⟩.",
    1,
    EB_LittSynt,
    682,
    nullptr,
    true};

}  // namespace

// The wording and the error type both follow `familier` and must stay paired: false gives «de
// style soutenu et vieilli» with EB_LittEtVx, true gives «familier» with EB_Fam.
ResultatMessage* RemplisMessageEmploiDansNombre(ResultatMessage* out, CorrectionCandidateFR& o, bool familier) {
  typContexte c;
  c.AjouteTexte("L’emploi de ");
  // The node is cited through its carrier, and a missing node becomes a null reference. There is
  // no fallback to the first word here, unlike a node reference in a template.
  c.AjouteRefMot(o.premierNoeud ? o.premierNoeud->DonneNoeudPorteur() : nullptr).AjouteCode(0x1);
  c.AjouteTexte(" dans la composition d’un nombre est ");
  c.AjouteTexte(familier ? "familier" : "de style soutenu et vieilli").AjouteTexte(".");
  return RemplisResultatMessage(out, 31, 2, familier ? EB_Fam : EB_LittEtVx, c, 510,
                                IdPrisme{ePrismeFR::ErreursGrammaireNumeral}, IdReglage(), kSansSuggestion);
}

ResultatMessage* MessageAlerteLittAdvSi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kAdvSi);
}
ResultatMessage* MessageAlerteLittAuMomentQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kAuMomentQue);
}
ResultatMessage* MessageAlerteLittClitAdvNegInf(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Tested before the template is written, because AjouteGabarit would otherwise replace a missing
  // related node with the related word and the alert would still be produced.
  if (!o.noeudReferent) return MessageVide(out);
  static const AlerteLitteraire kClitAdvNegInf{
      "La tournure ⟨noeudLie:6⟩ est soutenue. Dans la langue courante, on met plutôt l'adverbe négatif "
      "(⟨premierNoeud:1⟩) directement après le \vGne\vg.",
      1, EB_LittSynt, 0};
  return Remplis(out, o, kClitAdvNegInf);
}
// The guide article of the adverb «quelque» is not the determiner's.
ResultatMessage* MessageAlerteLittComplConcessifAdvQuelque(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Without a node or its word the test is false and the article is 682; a first word of category
  // 31 gives 270.
  const bool adverbe = o.premierNoeud && o.premierNoeud->mot && o.premierNoeud->mot->EstCategorie(31);
  return Remplis(out, o, kComplConcessifAdvQuelque, adverbe ? 270 : 682);
}
ResultatMessage* MessageAlerteLittComplConcessifDetQuelque(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kComplConcessifDetQuelque);
}
ResultatMessage* MessageAlerteLittEnLe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kEnLe);
}
ResultatMessage* MessageAlerteLittEtVxUniteFormantRarementUnNbre(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Goes through the number message and not the table, so this alert has nature 31, level 2 and no
  // literary setting attached.
  return RemplisMessageEmploiDansNombre(out, o, false);
}
ResultatMessage* MessageAlerteLittInciseDeInf(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kInciseDeInf);
}
// «n’eût été …»: the node of category 296 itself, else the governing node of
// the link being visited (cited as no object when there is none).
ResultatMessage* MessageAlerteLittNEutEteX(ResultatMessage* out, CorrectionCandidateFR& o) {
  // DonneArbreMaman is called only when the first node is missing or of another category. This
  // choice between two nodes is why the text is built by hand: a template reference names one
  // fixed object.
  SArbre* n = o.premierNoeud && o.premierNoeud->DonneCategorie() == 296 ? o.premierNoeud : o.DonneArbreMaman();
  typContexte c;
  c.AjouteTexte("La tournure ");
  c.AjouteRefMot(n ? n->DonneNoeudPorteur() : nullptr).AjouteCode(0x6);
  c.AjouteTexte(" est soutenue. ");
  // Nature, prism and setting repeat those of Remplis, and the level, type and article repeat the
  // row defaults. A change made there must be copied here to keep this alert in line with the
  // others.
  return RemplisResultatMessage(out, 55, 1, EB_LittSynt, c, 682, IdPrisme{ePrismeFR::AlertesLexiqueNiveaux},
                                IdReglageFR(pos::kNiveauxAlerterLitterairesMoyen), kSansSuggestion);
}
ResultatMessage* MessageAlerteLittNeInfPas(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kNeInfPas);
}
ResultatMessage* MessageAlerteLittPremierEpitPost(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kPremierEpitPost);
}
ResultatMessage* MessageAlerteLittRelatPrepQuoi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kRelatPrepQuoi);
}
ResultatMessage* MessageAlerteLittTousDeux(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kTousDeux);
}

}  // namespace messages
