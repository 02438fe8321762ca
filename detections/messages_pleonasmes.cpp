// Pleonasm messages: two words whose meanings overlap, or the sense of one
// word already included in the definition or the sense of the other, as an
// error or, for the minor types, as an alert.
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace {

ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, bool mineur) {
  return RemplisResultatMessage(
      out, 73, mineur ? 0 : 2, EB_Pleonasme, c, guides::G_Pleonasme,
      IdPrisme{mineur ? ePrismeFR::AlertesLexiqueSens : ePrismeFR::ErreursLexiquePleonasmes},
      IdReglageFR(mineur ? reglages_fr::pos::kConfusionsPleonasmesMax : reglages_fr::pos::kConfusionsPleonasmesMoyen),
      kSansSuggestion);
}

// "La combinaison de ‹first part› et de ‹second part› constitue un pléonasme. …": the first
// part is the first word, or the occurrence's text as written when it spans several words; the
// second the related word, or the referent text when there is one.
ResultatMessage* RemplisMessagePleonasme(ResultatMessage* out, CorrectionCandidateFR& o, bool mineur) {
  if (!o.motReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("La combinaison de ");
  if (o.premierMot == o.dernierMot && o.premierMot)
    c.AjouteRefMot(o.premierMot).AjouteCode(0x2001);
  else
    c.AjouteTexte("\vG").AjouteChaine(o.DonneTexteOriginal()).AjouteTexte("\vg");
  c.AjouteTexte(" et de ");
  if (o.texteReferent.EstVide())
    c.AjouteRefMot(o.motReferent).AjouteCode(0x2001);
  else
    c.AjouteTexte("\vG").AjouteChaine(o.texteReferent).AjouteTexte("\vg");
  c.AjouteTexte(mineur ? " semble constituer un pléonasme. Au besoin, reformulez"
                       : " constitue un pléonasme. Reformulez");
  c.AjouteTexte(" de façon à supprimer la redondance de sens.");
  return Remplis(out, c, mineur);
}

// "Le sens ‹premierNoeud› est (semble être) implicite dans ‹lieu› ‹noeudLie›, ce qui rend (peut rendre) cette ‹objet›"
bool CommenceSensImplicite(typContexte& c, CorrectionCandidateFR& o, bool mineur, const char* lieu, const char* objet) {
  if (!o.noeudReferent || !o.premierNoeud) return false;
  c.AjouteTexte("Le sens ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x4801);
  c.AjouteTexte(mineur ? " semble être implicite dans " : " est implicite dans ").AjouteTexte(lieu);
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(0x1002);
  c.AjouteTexte(mineur ? ", ce qui peut rendre cette " : ", ce qui rend cette ").AjouteTexte(objet);
  return true;
}

ResultatMessage* RemplisMessageSensInclusDansDefinition(ResultatMessage* out, CorrectionCandidateFR& o, bool mineur) {
  typContexte c;
  if (!CommenceSensImplicite(c, o, mineur, "la définition du mot ", "expression redondante. ")) return MessageVide(out);
  c.AjouteTexte(mineur ? "Au besoin, reformulez." : "Reformulez.");
  return Remplis(out, c, mineur);
}

ResultatMessage* RemplisMessageSensInclusDansAutre(ResultatMessage* out, CorrectionCandidateFR& o, bool mineur) {
  typContexte c;
  if (!CommenceSensImplicite(c, o, mineur, "celui de ", "formulation redondante")) return MessageVide(out);
  const Mot* lie = o.noeudReferent->mot;
  const Mot* premier = o.premierNoeud->mot;
  if (lie && premier && lie->EstMotFixe(MotFixeDon) && premier->EstMotFixe(MotFixeGratuit))
    c.AjouteTexte(" (à moins que l’expression \vGdon gratuit\vg ait ici son sens en droit ancien)");
  c.AjouteTexte(". ").AjouteTexte(mineur ? "Au besoin, supprimez" : "Supprimez").AjouteTexte(" ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x801);
  c.AjouteTexte(", ou remplacez ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" par un autre mot.");
  return Remplis(out, c, mineur);
}

}  // namespace

namespace messages {

ResultatMessage* MessagePleonasme_General(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePleonasme(out, o, false);
}
ResultatMessage* MessagePleonasme_General_Mineur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePleonasme(out, o, true);
}

ResultatMessage* MessagePleonasme_SensFilleInclutSensMere(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageSensInclusDansDefinition(out, o, false);
}
ResultatMessage* MessagePleonasme_SensFilleInclutSensMere_Mineur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageSensInclusDansDefinition(out, o, true);
}
ResultatMessage* MessagePleonasme_SensMereInclutSensFille(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageSensInclusDansAutre(out, o, false);
}
ResultatMessage* MessagePleonasme_SensMereInclutSensFille_Mineur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageSensInclusDansAutre(out, o, true);
}

}  // namespace messages
