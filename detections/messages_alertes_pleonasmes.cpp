// The pleonasm alerts («à un certain moment donné», «actuellement en cours»,
// «comme par exemple», «que … juste», «sembler être», «s’autoproclamer»…)
// and the word repeated in a sentence. An error at the medium pleonasm
// setting, a milder alert at the maximal one.
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/utilitaires_lexicaux.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// Moyen: an error under the medium setting; Max: an alert shown at the maximal one.
enum class Seuil { Moyen, Max, Aucun };

// The defaults describe the commonest case, an error under the medium setting, so many messages
// give only their text. Callers fill the fields by position, so a new field belongs at the end;
// inserted earlier, it would shift the values already written.
struct Pleonasme {
  // Read only by the overload of Remplis that takes the candidate. Callers that build the text
  // themselves pass "" here.
  const char* modele;
  Seuil seuil = Seuil::Moyen;
  std::uint32_t niveau = 2;  // for Max and Aucun
  // Set to true when the template cites noeudLie. It acts only in the overload that takes the
  // candidate; the other one never looks at it.
  bool besoinNoeudLie = false;
  std::uint16_t typeErreur = EB_Pleonasme;
  std::uint16_t nature = 73;
  std::int32_t article = 549;
  ePrismeFR prisme = ePrismeFR::SansPrisme;  // another prism than the threshold's
  // Null means that the message proposes nothing.
  const char* suggestion = nullptr;
};

// Turns the threshold into level, prism and setting. A plain {text} gives level 2,
// ErreursLexiquePleonasmes and the medium setting; {text, Max, 0} gives level 0,
// AlertesLexiqueSens and the maximal setting.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const Pleonasme& p) {
  const bool moyen = p.seuil == Seuil::Moyen;
  // A prism given explicitly wins over the one the threshold implies. Aucun, like Max, falls back
  // to the alert prism.
  const ePrismeFR prisme = p.prisme != ePrismeFR::SansPrisme ? p.prisme
                           : moyen                           ? ePrismeFR::ErreursLexiquePleonasmes
                                                             : ePrismeFR::AlertesLexiqueSens;
  // Aucun attaches an empty setting, so the message is not tied to either pleonasm setting.
  const IdReglage reglage = p.seuil == Seuil::Aucun ? IdReglage()
                            : moyen                 ? IdReglageFR(pos::kConfusionsPleonasmesMoyen)
                                                    : IdReglageFR(pos::kConfusionsPleonasmesMax);
  TypeSuggestion suggestion;
  // Tested first because the pointer is null for most messages; the suggestion then keeps its
  // default state.
  if (p.suggestion) suggestion.texte = kdt::ChaineN(p.suggestion);
  // Under Moyen the level is 2 whatever niveau says. A message that needs a lower level under the
  // medium setting must call RemplisResultatMessage directly, as several below do.
  return RemplisResultatMessage(out, p.nature, moyen ? 2 : p.niveau, p.typeErreur, c, p.article, IdPrisme{prisme},
                                reglage, std::move(suggestion));
}

ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const Pleonasme& p) {
  // Checked before the template is filled, so a text that cites noeudLie is never started without
  // it.
  if (p.besoinNoeudLie && !o.noeudReferent) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, p.modele);
  return Remplis(out, c, p);
}

}  // namespace

// ---- Builders shared by two types --------------------------------------------------------------

ResultatMessage* RemplisMessagePleonasmeContrainte(ResultatMessage* out, CorrectionCandidateFR& o, bool groupeNominal) {
  // The guard is written here because the text is built by hand and goes to the overload that
  // ignores besoinNoeudLie. The two types served by this builder differ only in how noeudLie is
  // introduced.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o,
                groupeNominal ? "⟨premierNoeud:1802⟩ et le groupe nominal ⟨noeudLie:6⟩"
                              : "⟨premierNoeud:1802⟩ et ⟨noeudLie:1802⟩");
  c.AjouteTexte(
      " impliquent tous les deux l’idée de contrainte, ce qui peut rendre cette expression redondante. "
      "Reformulez au besoin.");
  // The empty template is not read on this path; the structure only brings the defaults, hence
  // level 2 under the medium setting.
  return Remplis(out, c, Pleonasme{""});
}

// One flag decides both the wording and the threshold, so the two types share the rest of the
// sentence.
ResultatMessage* RemplisMessagePleonasmeIteratif(ResultatMessage* out, CorrectionCandidateFR& o, bool max) {
  typContexte c;
  AjouteGabarit(c, o,
                max ? "⟨premierNoeud:1802⟩ et le complément ⟨noeudLie:5⟩" : "⟨premierNoeud:1802⟩ et ⟨noeudLie:1802⟩");
  c.AjouteTexte(
      " impliquent l’idée de répétition, ce qui peut rendre cette expression redondante. Reformulez au "
      "besoin.");
  // The 0 takes effect only with max, since Remplis forces level 2 for Moyen. The same line
  // therefore gives an alert of level 0 or an error of level 2.
  return Remplis(out, c, Pleonasme{"", max ? Seuil::Max : Seuil::Moyen, 0});
}

ResultatMessage* RemplisMessagePleonasmePossibilite(ResultatMessage* out, CorrectionCandidateFR& o, bool nuance) {
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:1802⟩ et ⟨noeudLie:1802⟩ impliquent tous les deux l’idée de possibilité, ce qui ");
  // The wording follows the severity: «peut rendre» goes with the maximal setting and level 0,
  // «rend» with the medium setting and level 2.
  c.AjouteTexte(nuance ? "peut rendre" : "rend").AjouteTexte(" cette expression redondante. Reformulez au besoin.");
  return Remplis(out, c, Pleonasme{"", nuance ? Seuil::Max : Seuil::Moyen, 0});
}

ResultatMessage* RemplisMessagePleonasmeSemblerEtre(ResultatMessage* out, CorrectionCandidateFR& o, bool attribut) {
  if (!o.noeudReferent) return MessageVide(out);
  const Mot* verbe = o.noeudReferent->mot;
  // «s’avérer» is the fallback: it is written for any word other than the two tested, and also
  // when the node has no word.
  const char* v = verbe && verbe->EstMotFixe(MotFixeSembler)    ? "sembler"
                  : verbe && verbe->EstMotFixe(MotFixeParaitre) ? "paraitre"
                                                                : "s’avérer";
  typContexte c;
  c.AjouteTexte("L’expression \vG").AjouteTexte(v).AjouteTexte("\vg \vGêtre\vg ");
  // The only difference between the two types served here: the adjective is mentioned for an
  // attribute and left out for a participle.
  if (attribut) c.AjouteTexte("suivie d’un adjectif attribut ");
  c.AjouteTexte("peut constituer un pléonasme. Au besoin, supprimez un des deux verbes, selon le sens désiré.");
  // Calls the general function directly because Remplis cannot express this mix: the medium
  // setting with level 0.
  return RemplisResultatMessage(out, 73, 0, EB_PleonasmeSynt, c, 549, IdPrisme{ePrismeFR::AlertesLexiqueSens},
                                IdReglageFR(pos::kConfusionsPleonasmesMoyen), kSansSuggestion);
}

// ---- The first half: «à un certain moment donné» to «possibilité … plus nuancée» ------------------

ResultatMessage* MessageAlertePleonasmeAUnCertainMomentDonnay(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(
      out, o,
      {"\vGCertain\vg et \vGdonné\vg font double emploi. Écrivez plutôt \vGà un certain moment\vg ou \vGà un "
       "moment donné\vg.",
       Seuil::Max, 1});
}
ResultatMessage* MessageAlertePleonasmeActuellementEnCours(ResultatMessage* out, CorrectionCandidateFR& o) {
  // With no noeudLie in the text, the default besoinNoeudLie of false is right and the template is
  // the only field to give.
  return Remplis(out, o,
                 {"Le sens de ⟨premierNoeud:1⟩ est inclus dans la définition de \vGen cours (de)\vg. Supprimez "
                  "⟨premierNoeud:1⟩, ou remplacez \vGen cours (de)\vg par une autre expression."});
}
ResultatMessage* MessageAlertePleonasmePlumeralContreX(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A named variable is used because suggestion is the last field: setting it by name avoids
  // spelling out every default that comes before it.
  Pleonasme p{
      "Bien que répandu dans l’usage, l’emploi de \vGcontre\vg avec le nom \vGplumeral\vg est parfois critiqué "
      "comme pléonasme. La préposition \vGà\vg pourrait être plus indiquée.",
      Seuil::Max, 0};
  p.suggestion = "à";
  return Remplis(out, o, p);
}
ResultatMessage* MessageAlertePleonasmeApresXPrealable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The level 2 repeats the default. It is written only to reach the next field by position, the
  // true that requires noeudLie.
  return Remplis(out, o,
                 {"Le sens de ⟨noeudLie:1⟩ est implicite dans celui du mot ⟨premierNoeud:1001⟩, ce qui crée une "
                  "redondance. Supprimez ⟨premierNoeud:1⟩, ou remplacez ⟨noeudLie:1⟩ par un autre mot.",
                  Seuil::Moyen, 2, true});
}

// «comme … que», or «comme» with «par exemple» / «par ex.».
ResultatMessage* MessageAlertePleonasmeCommeParExemple(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* p = o.premierNoeud;
  if (!p) return MessageVide(out);
  SArbre* autour = o.DonneArbreMaman();
  typContexte c;
  // The mother node is examined first: if its category is 520, the «… que» wording is used and the
  // search for «par exemple» is not made.
  if (autour && autour->DonneCategorie() == 520) {
    c.AjouteTexte("L’expression ");
    // The word cited is the one carried by the mother node, followed by «que» and then
    // premierNoeud, so that the text shows the whole expression.
    c.AjouteRefMot(autour->DonneNoeudPorteur()).AjouteCode(0x1);
    c.AjouteTexte("\vG que \vg");
    AjouteGabarit(c, o,
                  "⟨premierNoeud:1⟩ est redondante si on peut supprimer ⟨premierNoeud:1⟩ sans modifier le sens de la "
                  "phrase.");
    return Remplis(out, c, Pleonasme{""});
  }
  // Safe on a null node and on a node without a word, which lets the conditions below be chained
  // without further tests.
  auto est = [](SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); };
  SArbre* noyau = p->DonneNoyauDroit(true);
  const char* adverbe = nullptr;
  // The expression may be one fixed word on the node itself, or «comme» with the rest in its right
  // nucleus, so both places are tried. The full form is tried before the abbreviated one, so that
  // the text quotes the adverb as it was written.
  if (est(p, MotFixeCommeParExemple) || est(noyau, MotFixeParExemple) || est(noyau, MotFixeExemple))
    adverbe = "\vGpar exemple\vg";
  else if (est(p, MotFixeCommeParEx) || est(noyau, MotFixeParEx) || est(noyau, MotFixeExN11))
    adverbe = "\vGpar ex.\vg";
  // If neither form is recognized, the sentence could not name the words to remove, so no message
  // is written.
  if (!adverbe) return MessageVide(out);
  AjouteGabarit(c, o, "L’expression ⟨premierNoeud:1⟩ est redondante si on peut supprimer \vGcomme\vg ou ");
  c.AjouteTexte(adverbe).AjouteTexte(" sans modifier le sens de la phrase.");
  return Remplis(out, c, Pleonasme{""});
}

ResultatMessage* MessageAlertePleonasmeContraintePasToutLeCCirc(ResultatMessage* out, CorrectionCandidateFR& o) {
  // false names noeudLie as a word with the same display as premierNoeud; the next function passes
  // true to present it as a noun group.
  return RemplisMessagePleonasmeContrainte(out, o, false);
}
ResultatMessage* MessageAlertePleonasmeContrainteToutLeCCirc(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePleonasmeContrainte(out, o, true);
}
ResultatMessage* MessageAlertePleonasmeDeCouleurAvecAdjDeCouleur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A matter of style more than an error, hence the maximal setting and level 0. The advice keeps
  // noeudLie, the colour adjective, and drops the noun.
  return Remplis(out, o,
                 {"⟨noeudLie:802⟩ représente une couleur: on peut donc considérer comme redondant son emploi avec le "
                  "nom ⟨premierNoeud:1⟩. Reformulez au besoin en conservant seulement ⟨noeudLie:2⟩.",
                  Seuil::Max, 0, true});
}
ResultatMessage* MessageAlertePleonasmeDeuxAlernatives(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o,
                 {"Le sens de ⟨premierNoeud:1⟩ est implicite dans celui du mot ⟨noeudLie:1001⟩, ce qui crée une "
                  "redondance. Supprimez ⟨premierNoeud:1⟩, ou reformulez.",
                  Seuil::Moyen, 2, true});
}
ResultatMessage* MessageAlertePleonasmeIteratifMax(ResultatMessage* out, CorrectionCandidateFR& o) {
  // true asks for the milder form: the maximal setting, level 0 and noeudLie presented as a
  // complement.
  return RemplisMessagePleonasmeIteratif(out, o, true);
}
ResultatMessage* MessageAlertePleonasmeIteratifMoyen(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePleonasmeIteratif(out, o, false);
}
ResultatMessage* MessageAlertePleonasmeLaMajoriteDeTousLesX(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o,
                 {"L’emploi de ⟨premierNoeud:1⟩ avec le nom ⟨noeudLie:1⟩ crée une redondance. Supprimez le mot "
                  "⟨premierNoeud:1⟩.",
                  Seuil::Moyen, 2, true});
}
ResultatMessage* MessageAlertePleonasmeLePremierEnTete(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o,
                 {"Les expressions ⟨noeudLie:8⟩ et ⟨premierNoeud:8⟩ sont redondantes. Supprimez l’une des deux.",
                  Seuil::Moyen, 2, true});
}
ResultatMessage* MessageAlertePleonasmeNeSuffireQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The text is fixed and cites no node, so besoinNoeudLie stays false. It is spelled out only to
  // reach typeErreur, which marks this as a pleonasm of syntax.
  return Remplis(out, o,
                 {"L’expression \vGne suffire que\vg constitue un pléonasme. Supprimez les marqueurs négatifs \vGne… "
                  "que\vg, ou reformulez.",
                  Seuil::Moyen, 2, false, EB_PleonasmeSynt});
}
ResultatMessage* MessageAlertePleonasmePossibilitay(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePleonasmePossibilite(out, o, false);
}
ResultatMessage* MessageAlertePleonasmePossibilitayPlusNuancay(ResultatMessage* out, CorrectionCandidateFR& o) {
  // true is the cautious variant: «peut rendre», shown under the maximal setting.
  return RemplisMessagePleonasmePossibilite(out, o, true);
}

// ---- The second half: «presque» to «s’autoproclamer», and repetitions ------------------------

ResultatMessage* MessageAlertePleonasmePresque(ResultatMessage* out, CorrectionCandidateFR& o) {
  // With Aucun the level given is really used, here 1, and no setting is attached. The nature is
  // 15 and the type EB_Redondant, since this is a possible redundancy with a word further to the
  // left and not a set pleonasm.
  return Remplis(out, o,
                 {"L’expression ⟨premierNoeud:6⟩ semble redondante avec ⟨noeudLie:801⟩, plus à gauche. Reformulez au "
                  "besoin.",
                  Seuil::Aucun, 1, true, EB_Redondant, 15, 549, ePrismeFR::AlertesLexiqueSens});
}

// «que … juste»: certain when the restrictive adverb stands right before the
// other one, an alert otherwise.
ResultatMessage* MessageAlertePleonasmeQueJuste(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Category 32 identifies the restrictive adverb. The test also guarantees that the node has a
  // word, which the later use of q->mot depends on.
  auto restrictif = [](SArbre* n) { return n && n->mot && n->mot->EstCategorie(32); };
  SArbre *q = nullptr, *autre = nullptr;
  // The adverb may sit in any of three nodes, tried in this order, and the first match wins. The
  // other adverb is then dernierNoeud in the first case and premierNoeud in the other two.
  if (restrictif(o.premierNoeud)) {
    q = o.premierNoeud;
    autre = o.dernierNoeud;
  } else if (restrictif(o.dernierNoeud)) {
    q = o.dernierNoeud;
    autre = o.premierNoeud;
  } else if (restrictif(o.noeudReferent)) {
    q = o.noeudReferent;
    autre = o.premierNoeud;
  } else {
    return MessageVide(out);
  }
  // The position test rules out an adverb that ends before «que» starts. With «que» starting at
  // 12, an adverb ending at 8 fails (8 > 12 is false), while one ending at 21 passes and adjacency
  // then decides. The null tests on autre must come first.
  const bool certain =
      autre && autre->mot && autre->mot->DonneFin() > q->mot->DonneDebut() && q->EstImmediatementAvant(autre, false);
  typContexte c;
  c.AjouteTexte("Les adverbes ");
  c.AjouteRefMot(autre ? autre->DonneNoeudPorteur() : nullptr).AjouteCode(0x1);
  // The tone follows certainty: a statement and a plain «Supprimez» when the two adverbs touch, a
  // hedged sentence when other words separate them.
  c.AjouteTexte(" et \vGque\vg ").AjouteTexte(certain ? "expriment" : "semblent ici exprimer");
  c.AjouteTexte(" tous les deux la restriction. ")
      .AjouteTexte(certain ? "Supprimez" : "Si c’est bien le cas, supprimez");
  c.AjouteTexte(" l’un des deux.");
  // Level and prism change with certainty, but the setting stays the medium one. Remplis would
  // give level 2 in both cases, so it is not used.
  return RemplisResultatMessage(out, 73, certain ? 2 : 1, EB_PleonasmeSynt, c, 549,
                                IdPrisme{certain ? ePrismeFR::ErreursLexiquePleonasmes : ePrismeFR::AlertesLexiqueSens},
                                IdReglageFR(pos::kConfusionsPleonasmesMoyen), kSansSuggestion);
}

ResultatMessage* MessageAlertePleonasmeRelatDontEn(ResultatMessage* out, CorrectionCandidateFR& o) {
  Pleonasme p{"Assurez-vous que ⟨premierNoeud:801⟩ n’est pas redondant avec ⟨noeudLie:801⟩.", Seuil::Moyen, 0, true,
              EB_PleonasmeSynt};
  // Tested by hand because the message does not go through Remplis, which would raise it to level
  // 2 under the medium setting.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, p.modele);
  // Level 0 and the alert prism, under the medium setting.
  return RemplisResultatMessage(out, 73, 0, EB_PleonasmeSynt, c, 549, IdPrisme{ePrismeFR::AlertesLexiqueSens},
                                IdReglageFR(pos::kConfusionsPleonasmesMoyen), kSansSuggestion);
}
ResultatMessage* MessageAlertePleonasmeSemblerEtreATTR(ResultatMessage* out, CorrectionCandidateFR& o) {
  // true adds the mention of the attributive adjective; the participle variant below passes false.
  return RemplisMessagePleonasmeSemblerEtre(out, o, true);
}
ResultatMessage* MessageAlertePleonasmeSemblerEtrePP(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessagePleonasmeSemblerEtre(out, o, false);
}
ResultatMessage* MessageAlertePleonasmeSolidairesLesUnsDesAutres(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The redundant part here is dernierNoeud, not noeudLie, so besoinNoeudLie keeps its default of
  // false.
  return Remplis(out, o,
                 {"Le sens de ⟨dernierNoeud:8⟩ est implicite dans celui ⟨premierNoeud:5801⟩, ce qui crée une "
                  "redondance. Supprimez ⟨dernierNoeud:8⟩."});
}
// «se contenter seulement»: the pronoun is written before the verb.
ResultatMessage* MessageAlertePleonasmeSuffire(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The verb comes from noeudReferent: it is cited in the text and decides whether «se» is added.
  if (!o.noeudReferent) return MessageVide(out);
  const bool contenter = o.noeudReferent->mot && o.noeudReferent->mot->EstMotFixe(MotFixeContenter);
  typContexte c;
  c.AjouteTexte("L’expression ");
  // Only «contenter» gets the pronoun: the text then reads «L’expression se contenter seulement»,
  // while another verb is cited directly before the adverb.
  if (contenter) c.AjouteTexte("\vGse\vg ");
  AjouteGabarit(c, o,
                "⟨noeudLie:2⟩ ⟨premierNoeud:1⟩ constitue un pléonasme. Supprimez l’adverbe ⟨premierNoeud:1⟩, ou "
                "reformulez.");
  return Remplis(out, c, Pleonasme{""});
}
ResultatMessage* MessageAlertePleonasmeTousLesNSontUnanimes(ResultatMessage* out, CorrectionCandidateFR& o) {
  // premierNoeud is the word to remove and noeudLie the one that already carries the idea of
  // totality, so the cause is cited first and the advice after it.
  return Remplis(out, o,
                 {"⟨noeudLie:1001⟩ implique l’idée de totalité. Son emploi avec le mot ⟨premierNoeud:1⟩ est donc "
                  "redondant. Supprimez ⟨premierNoeud:1⟩, ou reformulez.",
                  Seuil::Moyen, 2, true});
}
ResultatMessage* MessageAlertePleonasmeTrUnNDeTemps(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The advice is to keep noeudLie alone, so the text would have nothing to offer without that
  // node.
  return Remplis(out, o,
                 {"L’emploi du complément ⟨premierNoeud:6⟩ dans cette expression crée une redondance. Écrivez "
                  "⟨noeudLie:5⟩, simplement.",
                  Seuil::Moyen, 2, true});
}
// Level 0 with the error prism, under the maximal setting.
ResultatMessage* MessageAlertePleonasmeTroisTriplays(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The prism is given explicitly because Max would otherwise select AlertesLexiqueSens. The
  // values before it are repeated defaults, needed only to reach it by position.
  return Remplis(out, o,
                 {"Si ⟨noeudLie:1⟩ fait référence aux trois enfants nés d’un même accouchement, le nombre "
                  "⟨premierNoeud:1⟩ crée une répétition nuisible. Reformulez.",
                  Seuil::Max, 0, true, EB_Pleonasme, 73, 549, ePrismeFR::ErreursLexiquePleonasmes});
}
ResultatMessage* MessageAlertePleonasmeUneDureeDeXTemps(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The text says «peut rendre» and the message has level 0 under the maximal setting. The
  // complement is noeudLie and the part to remove premierNoeud.
  return Remplis(out, o,
                 {"Le complément ⟨noeudLie:6⟩ implique l’idée de \vGdurée\vg, ce qui peut rendre cette expression "
                  "redondante. Supprimez ⟨premierNoeud:801⟩, ou reformulez.",
                  Seuil::Max, 0, true});
}
// «s’autoproclamer» → «se proclamer».
ResultatMessage* MessageAlertePleonasmeVerbePronPrefAuto(ResultatMessage* out, CorrectionCandidateFR& o) {
  kdt::ChaineN lexie;
  // DonneChaineLexie fills the string passed to it. Without premierNoeud it stays empty and is
  // handed on as it is.
  if (o.premierNoeud) o.premierNoeud->DonneChaineLexie(lexie);
  typContexte c;
  c.AjouteTexte(
      "Le pronom réfléchi \vGse\vg et le préfixe \vGauto-\vg sont considérés comme redondants. Écrivez "
      "simplement \vG");
  // The simple verb is worked out from the lexical form, so the advice names the verb that was
  // actually used.
  c.AjouteChaine(DonneInfinitifPronominal(lexie)).AjouteTexte("\vg.");
  // Level 1 and the alert prism under the medium setting, a mix that calls for the direct call.
  // The verb is named in the text but not offered as a suggestion.
  return RemplisResultatMessage(out, 73, 1, EB_Pleonasme, c, 549, IdPrisme{ePrismeFR::AlertesLexiqueSens},
                                IdReglageFR(pos::kConfusionsPleonasmesMoyen), kSansSuggestion);
}
ResultatMessage* MessageAlerteRepetPresque(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Treated as a repetition and not as a pleonasm, so it keeps none of the threshold's values: no
  // setting, nature 15, article 632 and a syntax prism. Since Aucun does not force the level, the
  // 2 is needed here to make it an error.
  return Remplis(out, o,
                 {"⟨premierNoeud:801⟩ est répété dans cette phrase. Reformulez.", Seuil::Aucun, 2, false, EB_Redondant,
                  15, 632, ePrismeFR::ErreursSyntaxeDivers});
}

}  // namespace messages
