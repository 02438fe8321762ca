// Messages of the missing commas: around emphatic, incidental, explanatory
// and adverbial elements, before «mais», «car», «etc.» and «ni», in letters
// and dates. Most name the punctuation setting of missing commas; the alerts
// propose the covered text followed by a comma.
#include "analyse/sarbre.h"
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
namespace pos = reglages_fr::pos;

// Default of Ligne::nature. The salutation line of a letter is the one message here that replaces
// it, with 12.
constexpr std::uint16_t kNature = 75;

// Being a default argument of Remplis, this is called afresh for each call that leaves the setting
// out.
IdReglage VirgulesManquantes() { return IdReglageFR(pos::kPonctuationAlerterVirgulesManquantes); }

// What a row fixes besides its text.
struct Ligne {
  // The one field without a default. A row that omits it still compiles and gets article 0, so
  // each row has to name it. Designated initializers must also follow the declaration order, so
  // moving a field here breaks rows that name both it and a field it has crossed.
  std::int32_t article;
  std::uint16_t typeErreur = EB_VirgRequise;
  ePrismeFR prisme = ePrismeFR::ErreursPonctuationVirgAbsente;
  std::uint32_t niveau = 2;
  // This wins over the setting passed to Remplis: when it is true, that argument is ignored. A
  // message with a setting of its own must therefore leave it false.
  bool sansReglage = false;  // no setting rather than the missing-comma one
  std::uint16_t nature = kNature;
};

// Text and row travel separately: c holds the sentence, l the fields that rarely change.
// Suggestion and setting come last, so a caller that wants another setting but no suggestion must
// pass kSansSuggestion explicitly.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const Ligne& l,
                         const TypeSuggestion& suggestion = kSansSuggestion, IdReglage reglage = VirgulesManquantes()) {
  return RemplisResultatMessage(out, l.nature, l.niveau, l.typeErreur, c, l.article, IdPrisme{l.prisme},
                                l.sansReglage ? IdReglage() : reglage, suggestion);
}

// There is no parameter for the setting, so a fixed text gets either the missing-comma setting or,
// with sansReglage, none. Messages with another setting go through Remplis.
ResultatMessage* Fixe(ResultatMessage* out, const char* texte, const Ligne& l,
                      const TypeSuggestion& suggestion = kSansSuggestion) {
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, l, suggestion);
}

// The first word's form followed by a comma.
TypeSuggestion SuggestionVirgule(const CorrectionCandidateFR& o) {
  // Only the first covered word is used, however long the range is: a first word "Paul" gives
  // "Paul,". Without a first word the suggestion is a lone comma, not an absent suggestion.
  kdt::ChaineN texte = o.premierMot ? o.premierMot->DonneChaine() : kdt::ChaineN();
  texte.AjouteFin(u",");
  return TypeSuggestion{texte, 0};
}

// An alert of the family: level 0 under the comma alerts, with the comma suggestion.
ResultatMessage* Alerte(ResultatMessage* out, CorrectionCandidateFR& o, const char* texte, std::int32_t article) {
  // sansReglage is left false, so these alerts still carry the missing-comma setting. Messages
  // that choose between alert and error at run time build their own row instead.
  return Fixe(out, texte, {.article = article, .prisme = ePrismeFR::AlertesPonctuationVirgule, .niveau = 0},
              SuggestionVirgule(o));
}

// "précédé" when the first word starts before the related word, else "suivi".
const char* PrecedeOuSuivi(const CorrectionCandidateFR& o) {
  // The suggested comma goes right after the first word, so a first word that starts ahead of the
  // related word means a comma ahead of it too, hence "précédé". If either word is missing the
  // answer is "suivi", and the two pointers are tested before the call.
  return o.premierMot && o.motReferent && o.premierMot->CommenceAvant(*o.motReferent) ? "précédé" : "suivi";
}

}  // namespace

namespace messages {

// With precedeSeulement the sentence reads "doit être précédé d’une virgule."; without it, "doit
// être non seulement suivi, mais aussi précédé d’une virgule.". The second wording suits an
// element that already has its comma on the right.
ResultatMessage* CalculeMessageElementExplicatif(ResultatMessage* out, CorrectionCandidateFR&, bool precedeSeulement) {
  typContexte c;
  c.AjouteTexte("Un élément explicatif, tel un complément de phrase, doit être ");
  if (!precedeSeulement) c.AjouteTexte("non seulement suivi, mais aussi ");
  c.AjouteTexte("précédé d’une virgule.");
  return Remplis(out, c, {.article = G_VirgObl});
}

ResultatMessage* CalculeMessageEtCeciIncident(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  SArbre* lie = o.noeudReferent;
  if (!lie) return MessageVide(out);
  // The category is read from the node's own word, while the text shows its carrier. A node
  // without a word counts as not being of category 157 and gets the milder "est généralement".
  const bool et = lie->mot && lie->mot->EstCategorie(157, false);
  typContexte c;
  c.AjouteTexte("Dans cette construction, ");
  c.AjouteRefMot(lie->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(et ? " doit toujours être " : " est généralement ");
  // For example, category 157 with a first word ahead of the related one gives "… doit toujours
  // être précédé d’une virgule."; another category with no first word gives "… est généralement
  // suivi d’une virgule.".
  c.AjouteTexte(PrecedeOuSuivi(o)).AjouteTexte(" d’une virgule.");
  // alerte changes the prism, the level and the suggestion together. The u suffixes matter: niveau
  // is unsigned, and a run-time choice between plain ints inside braces would be a narrowing
  // conversion, which does not compile.
  const Ligne l{.article = G_VirgAvecEtCe,
                .prisme = alerte ? ePrismeFR::AlertesPonctuationVirgule : ePrismeFR::ErreursPonctuationVirgAbsente,
                .niveau = alerte ? 0u : 2u};
  // The conditional may yield a temporary. It is bound to a const reference and lives until the
  // end of this full expression, which is long enough for the call but not for a reference kept
  // afterwards.
  return Remplis(out, c, l, alerte ? SuggestionVirgule(o) : kSansSuggestion);
}

// The two flags act separately: bonjourPaul selects the setting, alerte the prism, level and
// suggestion. No related word or node is read, so this never gives the empty message.
ResultatMessage* CalculeMessageMiseEnApostrophe(ResultatMessage* out, CorrectionCandidateFR& o, bool bonjourPaul,
                                                bool alerte) {
  typContexte c;
  c.AjouteTexte(
      "Un élément mis en apostrophe (pour s’adresser à quelqu’un) doit généralement être encadré de virgules.");
  // The alert has level 1 here, while the other alerts of this file have level 0.
  const Ligne l{.article = G_VirgEtApostrophe,
                .prisme = alerte ? ePrismeFR::AlertesPonctuationVirgule : ePrismeFR::ErreursPonctuationVirgAbsente,
                .niveau = alerte ? 1u : 2u};
  return Remplis(out, c, l, alerte ? SuggestionVirgule(o) : kSansSuggestion,
                 bonjourPaul ? IdReglageFR(pos::kPonctuationTolereApostrNonVirgSurInterj) : VirgulesManquantes());
}

ResultatMessage* MessageVirguleRequise_AdjEmphat(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out,
              "Une construction emphatique (qui insiste sur un élément particulier) doit être encadrée de virgules.",
              {.article = G_VirgEtEmphase});
}

ResultatMessage* MessageVirguleRequise_AppelDeLettre(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Un appel de lettre doit toujours se terminer par une virgule.",
              {.article = G_AppelDeLettre, .nature = 12});
}

// The word shown is the carrier of the first covered node, not of the related node as in most
// messages here.
ResultatMessage* MessageVirguleRequise_ApresEtc(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Une virgule est requise à droite de ");
  // Without a first node the message is still produced. The conditional keeps the pointer type of
  // DonneNoeudPorteur, so the choice of AjouteRefMot overload does not depend on whether the node
  // exists.
  c.AjouteRefMot(o.premierNoeud ? o.premierNoeud->DonneNoeudPorteur() : nullptr).AjouteCode(1);
  c.AjouteTexte(", sauf en fin de phrase.");
  return Remplis(out, c,
                 {.article = G_VirgAvecCarEtcMais,
                  .typeErreur = EB_VirgRequiseEtc,
                  .prisme = ePrismeFR::ErreursPonctuationCoordination,
                  .sansReglage = true});
}

ResultatMessage* MessageVirguleRequise_AvantEtc(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.motReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Une virgule est requise à gauche de ");
  // If the word counts as an abbreviation, its own point also closes the sentence; adding another
  // would print two in a row.
  c.AjouteRefMot(o.motReferent).AjouteCode(0x2001);
  // An abbreviation ends with its own point.
  if (!o.motReferent->EstAbreviation(false)) c.AjouteTexte(".");
  return Remplis(out, c,
                 {.article = G_VirgAvecCarEtcMais,
                  .typeErreur = EB_VirgRequiseEtc,
                  .prisme = ePrismeFR::ErreursPonctuationCoordination,
                  .sansReglage = true});
}

// The text shows the conjunction either as a reference to the related word or as the written form
// in texteReferent. The related word is required in both cases, because it also decides the error
// type.
ResultatMessage* MessageVirguleRequise_AvantMais(ResultatMessage* out, CorrectionCandidateFR& o) {
  const kdt::ChaineN ecrit = o.texteReferent;
  Mot* lie = o.motReferent;
  if (!lie) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("La conjonction ");
  // True when the related word begins at or past the end of the first word, or when there is no
  // first word. With a first word ending at 14, a start at 15 passes and a start at 10 does not.
  const bool apres = !o.premierMot || lie->DonneDebut() >= o.premierMot->DonneFin();
  // Position alone is not enough: the word must also be of category 167 or be the fixed word
  // MotFixeCar. Otherwise the written form is used.
  if (apres && (lie->EstCategorie(167, false) || lie->EstMotFixe(MotFixeCar))) {
    c.AjouteRefMot(lie).AjouteCode(0x2001);
  } else {
    // Without a written form there is nothing to name, so the half-built context is dropped and
    // the empty message returned instead of a sentence with a hole.
    if (ecrit.EstVide()) return MessageVide(out);
    c.AjouteTexte("\vG").AjouteChaine(ecrit).AjouteTexte("\vg");
  }
  c.AjouteTexte(" demande une virgule, sauf si les éléments coordonnés sont brefs.");
  // The type depends only on the related word, even when the text showed the written form. The
  // setting is the specific one for «mais» and «car», not the general one; it takes effect because
  // the row leaves sansReglage false.
  return Remplis(out, c,
                 {.article = G_VirgAvecCarEtcMais,
                  .typeErreur = lie->EstMotFixe(MotFixeCar) ? EB_VirgRequiseCar : EB_VirgRequiseMais,
                  .prisme = ePrismeFR::ErreursPonctuationCoordination},
                 kSansSuggestion, IdReglageFR(pos::kPonctuationAlerterVirguleDevantMaisOuCar));
}

ResultatMessage* MessageVirguleRequise_CCircCourtDebutDePhrase(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The whole covered text is taken, not just the first word, which is why Alerte is not used: for
  // "Hier soir" this proposes "Hier soir,", where SuggestionVirgule would propose "Hier,".
  kdt::ChaineN texte = o.DonneTexteOriginal();
  texte.AjouteFin(u",");
  return Fixe(out,
              "Une virgule est préférable après ce complément en début de phrase. On peut exceptionnellement "
              "l’omettre comme il est très court.",
              {.article = G_VirgEtCCirc, .prisme = ePrismeFR::AlertesPonctuationVirgule, .niveau = 0},
              TypeSuggestion{texte, 0});
}

ResultatMessage* MessageVirguleRequise_CCircDeFatalitayAGauche(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Une virgule est requise entre le verbe ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(7);
  c.AjouteTexte(" et cette construction qui exprime au moins deux hypothèses.");
  return Remplis(out, c, {.article = G_VirgEtCCirc});
}

ResultatMessage* MessageVirguleRequise_CCircDeTypeChacunLeVoulant(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Le complément adverbial doit être encadré de virgules.", {.article = G_VirgEtCCirc});
}

ResultatMessage* MessageVirguleRequise_CCircDebutDePhrase(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une virgule est requise après ce complément en début de phrase.", {.article = G_VirgEtCCirc});
}

// The related node is optional here. Without it the sentence becomes "On met généralement une
// virgule après le verbe devant cette construction." and no word is referenced.
ResultatMessage* MessageVirguleRequise_CCircEmphatiqueDroiteDuV(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("On met généralement une virgule ");
  if (o.noeudReferent) {
    c.AjouteTexte("entre le verbe et cette construction avec ");
    c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(6);
  } else {
    c.AjouteTexte("après le verbe devant cette construction");
  }
  c.AjouteTexte(".");
  return Remplis(out, c, {.article = G_VirgEtCCirc});
}

ResultatMessage* MessageVirguleRequise_Citation(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une incise devrait être précédée d’une virgule.", {.article = G_VirgEtCommentaire});
}

ResultatMessage* MessageVirguleRequise_ConcessiveADroiteDuV(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une virgule est requise devant une proposition adverbiale de concession.",
              {.article = G_VirgEtCommentaire});
}

ResultatMessage* MessageVirguleRequise_ElementIncident(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out,
              "La virgule est requise pour encadrer une proposition qui exprime une intervention personnelle "
              "(remarque, opinion, commentaire).",
              {.article = G_VirgEtElementIncid});
}

ResultatMessage* MessageVirguleRequise_EpitDetachee(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une épithète détachée doit toujours être encadrée de virgules.", {.article = M_Epithete});
}

ResultatMessage* MessageVirguleRequise_EtCeciIncident(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CalculeMessageEtCeciIncident(out, o, false);
}

ResultatMessage* MessageVirguleRequise_EtCeciIncident_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CalculeMessageEtCeciIncident(out, o, true);
}

// It sits under coordination like the messages on «etc.» and «ni», but unlike them keeps the
// missing-comma setting.
ResultatMessage* MessageVirguleRequise_GaucheDuEt(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Dans cette construction, on met habituellement une virgule devant le \vGet\vg.",
              {.article = G_VirgAvecOuEt, .prisme = ePrismeFR::ErreursPonctuationCoordination});
}

ResultatMessage* MessageVirguleRequise_General(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Il semble manquer une virgule.", {.article = G_VirgObl});
}

ResultatMessage* MessageVirguleRequise_InterjIncidente(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une virgule est requise à gauche de l’interjection pour bien l’encadrer.",
              {.article = G_VirgEtCommentaire});
}

ResultatMessage* MessageVirguleRequise_LieuDansLaDate(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The related node is kept as given, not as its carrier.
  if (!o.noeudReferent) return MessageVide(out);
  // AutourDuLie belongs to the other file's unnamed namespace and cannot be reached here, so the
  // sentence is assembled by hand, with both parentheses in the fixed text.
  typContexte c;
  c.AjouteTexte("Il faut une virgule entre le lieu (");
  c.AjouteRefMot(o.noeudReferent).AjouteCode(7);
  c.AjouteTexte(") et la date.");
  return Remplis(out, c, {.article = G_Dates, .typeErreur = EB_VirgRequiseLieuDate});
}

// The three variants fix the two flags so that each keeps the common signature of the Message
// functions. The combination of both flags set is not used by them.
ResultatMessage* MessageVirguleRequise_MiseEnApostrophe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CalculeMessageMiseEnApostrophe(out, o, false, false);
}

ResultatMessage* MessageVirguleRequise_MiseEnApostrophe_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CalculeMessageMiseEnApostrophe(out, o, false, true);
}

ResultatMessage* MessageVirguleRequise_MiseEnApostrophe_BonjourPaul(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CalculeMessageMiseEnApostrophe(out, o, true, false);
}

ResultatMessage* MessageVirguleRequise_MiseEnEvidence(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "La virgule est requise pour encadrer un élément mis en évidence.",
              {.article = G_VirgEtMiseEnEvidence});
}

// No setting is attached, so this message does not depend on the missing-comma one.
ResultatMessage* MessageVirguleRequise_OyezOyez(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une virgule est requise entre chacune des occurrences de \vGoyez\vg.",
              {.article = G_VirgObl, .sansReglage = true});
}

ResultatMessage* MessageVirguleRequise_ParticipialeCCirc(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Un élément purement explicatif doit être encadré de virgules.", {.article = G_VirgEtCommentaire});
}

// Passes true, so the text asks only for the comma on the left; the variant for an existing right
// comma passes false and mentions both sides.
ResultatMessage* MessageVirguleRequise_PointExpressifChercheVirgG(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CalculeMessageElementExplicatif(out, o, true);
}

ResultatMessage* MessageVirguleRequise_PronDisjRepriseSujet(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The node is needed for the word shown, but PrecedeOuSuivi reads motReferent. A candidate with
  // a node and no related word is thus still reported, with "suivi".
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Quand ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(7);
  c.AjouteTexte(" reprend un sujet, il doit être ").AjouteTexte(PrecedeOuSuivi(o)).AjouteTexte(" d’une virgule.");
  // Filed under the pronoun grammar prism, although the error type stays EB_VirgRequise and the
  // missing-comma setting applies.
  return Remplis(out, c, {.article = G_PronDisjRepriseSuj, .prisme = ePrismeFR::ErreursGrammairePronom});
}

ResultatMessage* MessageVirguleRequise_PronDisjThematique(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une virgule est requise après ce pronom mis en relief.", {.article = G_VirgEtCCirc});
}

ResultatMessage* MessageVirguleRequise_RelatExplicative(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence opens with a condition, so it is only an alert. The message for relatives in
  // RelatSurNPOuPD asserts the explanatory reading and is a level 2 error.
  return Alerte(out, o, "Si la proposition relative est purement explicative, on doit l’encadrer de virgules.",
                G_VirgEtCommentaire);
}

ResultatMessage* MessageVirguleRequise_RelatLequel(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out,
              "Une proposition relative construite avec le pronom \vGlequel\vg\u00A0doit être encadrée de virgules.",
              {.article = G_VirgObl});
}

ResultatMessage* MessageVirguleRequise_RelatSurNPOuPD(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une proposition relative explicative doit être encadrée de virgules.",
              {.article = G_VirgEtCommentaire});
}

ResultatMessage* MessageVirguleRequise_Salutation(ResultatMessage* out, CorrectionCandidateFR&) {
  // A missing comma that leaves the usual family: its own type, the end-of-sentence prism and no
  // setting.
  return Fixe(out, "La virgule a été omise à la fin de la formule de salutation.",
              {.article = G_FormulesSalutation,
               .typeErreur = EB_VirgRequiseSalutation,
               .prisme = ePrismeFR::ErreursPonctuationPointFinal,
               .sansReglage = true});
}

ResultatMessage* MessageVirguleRequise_VirgComplAdv(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Alerte(out, o, "Un complément adverbial est généralement précédé d’une virgule.", G_AccordPrepPP);
}

ResultatMessage* MessageVirguleRequise_VirgDChercheVirgG(ResultatMessage* out, CorrectionCandidateFR& o) {
  return CalculeMessageElementExplicatif(out, o, false);
}

ResultatMessage* MessageVirguleRequise_VirgEtAppos(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Le groupe en apposition doit être encadré de virgules.", {.article = G_VirgEtEpitDet});
}

ResultatMessage* MessageVirguleRequise_VirgEtApposReference(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out,
              "Quand on appose plusieurs éléments pour citer une référence, comme ici, on sépare les différents "
              "éléments à l’aide de virgules.",
              {.article = G_VirgObl, .sansReglage = true});
}

ResultatMessage* MessageVirguleRequise_VirgGChercheVirgD(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une seconde virgule est requise pour bien encadrer l’élément à gauche.", {.article = G_VirgObl});
}

ResultatMessage* MessageVirguleRequise_VirgGDeInterj(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une virgule est requise devant cette interjection.", {.article = M_Interj});
}

ResultatMessage* MessageVirguleRequise_VirgGOuDDefaut(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Il semble manquer une virgule pour encadrer un constituant de la phrase.",
              {.article = G_VirgEtCCirc});
}

ResultatMessage* MessageVirguleRequise_VirgMiXRequise(ResultatMessage* out, CorrectionCandidateFR&) {
  return Fixe(out, "Une virgule est requise entre ces groupes juxtaposés introduits par \vGmi\vg.",
              {.article = G_VirgEtCoordReduite, .sansReglage = true});
}

ResultatMessage* MessageVirguleRequise_VirgNiRequise(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The counterpart of MessageVirguleDeTrop_AvantConjNi: with two coordinated elements the comma
  // is generally omitted, with three or more it is required. Both use the article G_VirgAvecOuEt
  // and the coordination prism, so the two texts should stay consistent.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("La conjonction ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" doit être précédée d’une virgule quand trois éléments ou plus sont coordonnés.");
  return Remplis(out, c,
                 {.article = G_VirgAvecOuEt,
                  .typeErreur = EB_VirgRequiseNi,
                  .prisme = ePrismeFR::ErreursPonctuationCoordination,
                  .sansReglage = true});
}

}  // namespace messages
