// The register alerts: familiar words and turns («des fois», «la faute à»,
// «pareil que», «ça», «via»…), familiar constructions (a question without
// inversion, «que» after an interrogative or relative word, «faut» without
// its subject, «on» for «nous»…) and a Belgian familiar elision. Most are
// governed by the middle position of the familiar-words setting.
#include <cstdint>

#include "analyse/predicats_rattachements.h"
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
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace messages {

using namespace guides;

namespace {

// The setting shared by Familier, InversionFamiliere and the greater part of the alerts here;
// changing the position in this one place moves them together.
IdReglage FamiliersMoyen() { return IdReglageFR(reglages_fr::pos::kNiveauxAlerterFamiliersMoyen); }
// The derived setting: the author in Belgium, familiar words and Belgian regionalisms at the middle position.
IdReglage BelgiqueFamiliersMoyen() { return IdReglageFR(reglages_fr::pos::kDeriveBelgiqueOuFamiliersMoyen); }

// The familiar-usage alert of the lexicon (EB_Fam, nature 40, level 1).
Alerte Familier(const char* modele) {
  // modele may be null: MessageAlerteFamLesUnAn and MessageAlerteFamMaisPasQue compose their text
  // in a typContexte and take just the other fields from here. Callers that need one different
  // field copy the result and overwrite it.
  return {modele, EB_Fam, 40, 1, G_Fam, ePrismeFR::AlertesLexiqueNiveaux, FamiliersMoyen()};
}
// A familiar question turn that asks for the inversion of the subject.
Alerte InversionFamiliere(const char* modele) {
  // Differs from Familier in its error type, second number, article and prism, so these alerts are
  // classed with interrogative syntax rather than with the lexicon, while obeying the same
  // setting.
  return {modele, EB_FamSynt, 40, 2, G_StructInterroDir, ePrismeFR::ErreursSyntaxeInterrogative, FamiliersMoyen()};
}

// The test on m lets callers ask about a node that has no head word and simply get false.
bool EstMotFixeDe(SArbre* n, NoMotFixe f) {
  const Mot* m = MotDeTete(n);
  return m && m->EstMotFixe(f);
}

}  // namespace

// The possessive (left dependent 122 of «tour») is cited in both reformulations.
ResultatMessage* MessageAlerteFamChacunSonTour(ResultatMessage* out, CorrectionCandidateFR& o) {
  // «tour» is the last node of the construction and «chacun» the first; the possessive hangs from
  // «tour», so it can be looked up once «tour» is known to exist.
  SArbre* tour = o.dernierNoeud;
  SArbre* possessif = tour ? tour->DonneDependantGauche(122) : nullptr;
  // Both ends are checked against their fixed words, because the text writes «tour» literally and
  // would be wrong for another noun.
  if (!possessif || !EstMotFixeDe(o.premierNoeud, MotFixeChacun) || !EstMotFixeDe(tour, MotFixeTourN1320))
    return MessageVide(out);
  typContexte c;
  // For «chacun son tour» the sentence goes on to offer «chacun à son tour», then «à chacun son
  // tour». The possessive is cited from the tree, so «leur» would appear in both just as well.
  AjouteGabarit(c, o,
                "Sans \vGà\vg, cette expression est familière. Dans un registre neutre ou plus soutenu, préférez "
                "⟨premierNoeud:1⟩ \vG\vSà\vs\vg ");
  CiteNoeud(c, possessif, 0x1);
  // The second rewording moves «à» in front of the first node, which is why that node and the
  // possessive are cited again in a new order.
  AjouteGabarit(c, o, " \vGtour\vg, ou encore \vG\vSà\vs\vg ⟨premierNoeud:1⟩ ");
  CiteNoeud(c, possessif, 0x1);
  c.AjouteTexte(" \vGtour\vg.");
  // Written out instead of using Familier because both the error type and the prism are syntactic
  // here.
  return RemplisAlerte(out, c, {nullptr, EB_FamSynt, 40, 1, G_Fam, ePrismeFR::ErreursSyntaxeDivers, FamiliersMoyen()});
}

// «dix-neuf cents», «dix-huit cents», else «dix-sept cents», by the value of the first node.
ResultatMessage* MessageAlerteFamDixHuitCent(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierNoeud) return MessageVide(out);
  // The number counts hundreds: 18 stands for «dix-huit cents».
  const std::int64_t n = DonneValeurNumerale(o.premierNoeud);
  // One word serves both readings, since 1700 to 1900 can be said as seventeen to nineteen
  // hundreds or as a thousand plus seven to nine hundreds. For 18 it is «huit», giving «dix-huit
  // cents» and «mille huit cents». The last case is meant for 17.
  const char* chiffre = n == 19 ? "neuf" : n == 18 ? "huit" : "sept";
  typContexte c;
  // The \vG and \vg marks open and close in different calls, so these three statements depend on
  // each other's order.
  c.AjouteTexte("L’utilisation de \vGdix-").AjouteTexte(chiffre).AjouteTexte(" cents");
  c.AjouteTexte("\vg au lieu de \vGmille ").AjouteTexte(chiffre).AjouteTexte(" cents");
  c.AjouteTexte("\vg relève de la langue familière.");
  return RemplisAlerte(out, c, {nullptr, EB_Fam, 15, 2, 0, ePrismeFR::ErreursSyntaxeDivers, FamiliersMoyen()});
}

// A compound form (with its auxiliary) takes the elided pronoun and adverb, without a space.
ResultatMessage* MessageAlerteFamFalloirComplManquant(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  // «falloir» takes «avoir», whose forms begin with a vowel sound, so a compound form needs «l’»
  // and «n’»: «l’a fallu», against «le faut» for a simple form.
  const bool compose = n->EstFormeComposee();
  typContexte c;
  // In the elided variant the closing mark comes right after the apostrophe; in the full one a
  // space follows it. The space thus belongs to the variant, not to the citation of the verb.
  c.AjouteTexte("Le verbe \vGfalloir\vg devrait être accompagné ici du pronom \vGle \vg(… qu’il \vG")
      .AjouteTexte(compose ? "l’\vg" : "le\vg ");
  CiteNoeud(c, n, 0x7);
  c.AjouteTexte(") ou de l’adverbe négatif \vGne \vg(…qu’il \vG").AjouteTexte(compose ? "n’\vg" : "ne\vg ");
  CiteNoeud(c, n, 0x7);
  c.AjouteTexte(").");
  // No setting is passed, unlike the alerts of this file that go through FamiliersMoyen.
  return RemplisAlerte(out, c, {nullptr, EB_FamErreur, 15, 2, G_Falloir, ePrismeFR::ErreursSyntaxeVerbe});
}

// «faut» (or «aller» in «faut aller») without «il», and without «ne» under syntactic trait 8.
ResultatMessage* MessageAlerteFamFautPas(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  // Tells which verb the node holds. It is needed twice: to announce an expression or a verb, and
  // then to cite it.
  const bool aller = EstMotFixeDe(n, MotFixeAller);
  typContexte c;
  // With trait 8 the text asks for both words, «il» and «ne»; without it, just for «il». The rest
  // of the sentence is the same in the two cases.
  c.AjouteTexte("Il manque un ")
      .AjouteTexte(n->ATraitSyntaxique(8) ? "\vGil\vg et un \vGne\vg" : "\vGil\vg")
      .AjouteTexte(aller ? " devant l’expression " : " devant le verbe ");
  // When the node is «aller», citing it alone would not show the construction, so «falloir» is
  // added in the infinitive, giving an expression of the type «va falloir».
  if (aller) {
    CiteNoeud(c, n, 0x1);
    c.AjouteTexte(" \vGfalloir\vg");
  } else {
    // Here the node is itself the verb lacking its subject, so the citation is enough.
    CiteNoeud(c, n, 0x2);
  }
  c.AjouteTexte(". Sans le sujet, cette construction relève de la langue familière.");
  return RemplisAlerte(out, c,
                       {nullptr, EB_FamSynt, 40, 2, G_Falloir, ePrismeFR::ErreursSyntaxeVerbe, FamiliersMoyen()});
}

// An interrogative construction (syntactic trait 11 of the related node) or a relative one.
ResultatMessage* MessageAlerteFamInterroOuRelatAvecQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // The advice is the same for questions and relative clauses. This flag just chooses the guide
  // article and the prism, and must choose them together so that the explanation opened matches
  // the class of the error.
  const bool interrogative = r->ATraitSyntaxique(11);
  typContexte c;
  c.AjouteTexte("Cette utilisation de \vGque\vg relève de la langue orale familière. Reformulez sans le «que».");
  return RemplisAlerte(out, c,
                       {nullptr, EB_FamSynt, 51, 2, interrogative ? G_StructInterroDir : G_StructRelatives,
                        interrogative ? ePrismeFR::ErreursSyntaxeInterrogative : ePrismeFR::ErreursSyntaxeRelative});
}

// «les un an»: a first birthday (the noun «an»), or a plural determiner before «un».
ResultatMessage* MessageAlerteFamLesUnAn(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  typContexte c;
  // The template needs two distinct nodes, the determiner and the end of the expression, so a
  // construction reduced to one node gives no message. It ends on a comma without a space; each
  // continuation below begins with its own.
  if (!n || n == o.dernierNoeud ||
      !AjouteGabarit(c, o, "⟨dernierNoeud:5⟩ est une expression familière. Dans la langue courante,"))
    return MessageVide(out);
  // With «an» as the last node there is a ready equivalent, the first birthday. Trait 1072 on the
  // determiner keeps the possessive: «ses un an» leads to «son premier anniversaire», «les un an»
  // to «le premier anniversaire». The colon is preceded by a no-break space, as French typography
  // requires.
  if (EstMotFixeDe(o.dernierNoeud, MotFixeAn))
    c.AjouteTexte(" on écrit\u00A0: ")
        .AjouteTexte(n->ATrait(1072) ? "\vGson premier anniversaire\vg" : "\vGle premier anniversaire\vg");
  else
    AjouteGabarit(c, o,
                  " on reformule en supprimant soit le déterminant pluriel ⟨premierNoeud:6⟩, soit le numéral "
                  "\vGun\vg");
  c.AjouteTexte(".");
  // Only the classification comes from Familier; the text is the one in c.
  return RemplisAlerte(out, c, Familier(nullptr));
}

// The left dependent 21 of the first node is cited before «uniquement» and «seulement».
ResultatMessage* MessageAlerteFamMaisPasQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The conditional covers a missing first node, so a single test on d then handles both absences.
  SArbre* d = o.premierNoeud ? o.premierNoeud->DonneDependantGauche(21) : nullptr;
  if (!d) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Cet emploi de \vGque\vg relève de la langue familière. Dans la langue standard, on dit plutôt ");
  // The dependent is cited twice, once for each adverb. With «pas» the sentence ends «pas
  // uniquement» ou «pas seulement».
  CiteNoeud(c, d, 0x6);
  c.AjouteTexte(" \vGuniquement\vg ou ");
  CiteNoeud(c, d, 0x6);
  c.AjouteTexte(" \vGseulement\vg.");
  return RemplisAlerte(out, c, Familier(nullptr));
}

// O: «on» or «l’on» as written (related node); K: the first node is «moi» coordinated to a noun.
ResultatMessage* MessageAlerteFamOnPourNous(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  SArbre* n = o.premierNoeud;
  // Two conditions together: the first node must be coordinated and must be «moi» or «moi-même». A
  // missing first node is no obstacle here; it simply selects the ordinary wording about «nous».
  const bool moi =
      n && n->EstCoordination() && (EstMotFixeDe(n, MotFixeMoiPronPers1395) || EstMotFixeDe(n, MotFixeMoiMeme));
  // A related word other than plain «on» is shown as «l’on». The result is used twice below, so
  // the pronoun criticised and the one to replace look the same.
  const char* on = EstMotFixeDe(r, MotFixeOn) ? "\vGon\vg" : "\vGl’on\vg";
  typContexte c;
  c.AjouteTexte("Quand le pronom ").AjouteTexte(on).AjouteTexte(" réfère ");
  // In the ordinary case the text reads «Quand le pronom on réfère au pronom nous, la tournure est
  // familière», and both cases end by proposing «nous».
  c.AjouteTexte(moi ? "au pronom \vGmoi\vg coordonné à un autre nom" : "au pronom \vGnous\vg");
  c.AjouteTexte(", la tournure est familière. Au besoin, remplacez ").AjouteTexte(on).AjouteTexte(" par \vGnous\vg.");
  return RemplisAlerte(
      out, c, {nullptr, EB_FamSynt, 15, 1, G_PronDisjRepriseSuj, ePrismeFR::AlertesGrammairePronom, FamiliersMoyen()});
}

ResultatMessage* MessageAlerteFamSiAvoirEteSignifieAller(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The template cites the auxiliary and the participle side by side. If first and last node are
  // the same, the verb is not in a compound form and would be cited twice, so no message is given.
  if (o.premierNoeud == o.dernierNoeud) return MessageVide(out);
  return RemplisAlerte(out, o,
                       Familier("Le verbe \vGêtre\vg auxilié (⟨premierNoeud:1⟩ ⟨dernierNoeud:1⟩) est familier quand "
                                "il signifie «être allé»."));
}

// From here on the texts need no computation. The candidate o goes to RemplisAlerte along with the
// template, so that placeholders such as ⟨dernierNoeud:1⟩ can be filled from its nodes; no
// typContexte is needed.
ResultatMessage* MessageAlerteFamCEstDuAdj(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, Familier("L’expression \vGc’est du \vg⟨dernierNoeud:1⟩ relève de la langue familière."));
}
ResultatMessage* MessageAlerteFamCEstDeSaFaute(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, Familier("Dans cette expression, le \vGde\vg relève de la langue familière."));
}
ResultatMessage* MessageAlerteFamDesFois(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, Familier("\vGDes fois\vg est familier pour \vGparfois\vg ou \vGquelquefois\vg."));
}
ResultatMessage* MessageAlerteFamLaFauteA(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       Familier("\vGLa faute à…\vg relève de la langue familière. Dans la langue standard, on dit "
                                "plutôt \vGla faute de…\vg"));
}
ResultatMessage* MessageAlerteFamPronDemCaSiAnglo(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       Familier("Le pronom \vGça\vg est plutôt familier. Dans une langue plus soignée, on utilisera de "
                                "préférence le pronom \vGcela\vg."));
}
// The related node is printed before the first node because it is the word that precedes it in the
// expression.
ResultatMessage* MessageAlerteFamEnRideau(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       Familier("⟨noeudLie:1⟩ ⟨premierNoeud:1⟩, dans cette construction, relève de la langue "
                                "familière. Dans la langue standard, on dit plutôt \vGen panne\vg."));
}
// Both nodes are cited twice, the second time after «de», so «lundi en huit» is set against «de
// lundi en huit».
ResultatMessage* MessageAlerteFamLundiEnHuit(ResultatMessage* out, CorrectionCandidateFR& o) {
  Alerte a = Familier(
      "⟨premierNoeud:1⟩ ⟨noeudLie:6⟩ est considéré comme familier quand il n’est pas précédé de "
      "«de» (\vGde\vg ⟨premierNoeud:1⟩ ⟨noeudLie:6⟩).");
  // Only the error type changes, from lexical to syntactic; the article, prism and setting remain
  // those of Familier.
  a.typeErreur = EB_FamSynt;
  return RemplisAlerte(out, o, a);
}
ResultatMessage* MessageAlerteFamMilieuDeSemaineProchaine(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       Familier("Si elle n'est pas précédée d'une préposition ou d'un déterminant, l'expression "
                                "⟨premierNoeud:6⟩ est familière."));
}
// «quoi» as a direct object, at the maximum position of the setting.
ResultatMessage* MessageAlerteFamCODQuoiInterro(ResultatMessage* out, CorrectionCandidateFR& o) {
  Alerte a = Familier(
      "⟨premierNoeud:801⟩, comme complément d’objet direct, appartient à une langue plus familière. "
      "D’ordinaire, on emploie plutôt le pronom \vGque\vg dans le présent contexte.");
  // Replaces the middle position that Familier put in, so this alert follows a different position
  // of the setting from its neighbours. The type, article and prism are kept.
  a.reglage = IdReglageFR(reglages_fr::pos::kNiveauxAlerterFamiliersMax);
  return RemplisAlerte(out, o, a);
}

// This and the next two alerts differ in what has to move to the front: an interrogative word with
// its noun here, the word alone in the next, the word and its preposition in the third. Their
// shared classification comes from InversionFamiliere.
ResultatMessage* MessageAlerteFamInversionRequise(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       InversionFamiliere("Le mot interrogatif doit être placé en début de phrase en inversant le "
                                          "sujet. Ex.: \vIVous regarderez quel film?\vi → \vIQuel film "
                                          "regarderez-vous?\vi"));
}
ResultatMessage* MessageAlerteFamInversionRequiseMotInterro(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       InversionFamiliere("Le mot interrogatif doit être placé en début de phrase en inversant le "
                                          "sujet. Ex.: \vIVous verrez qui?\vi → \vIQui verrez-vous?\vi"));
}
ResultatMessage* MessageAlerteFamInversionRequiseMotInterroEtSaPrep(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       InversionFamiliere("Le mot interrogatif et sa préposition doivent être placés en début de "
                                          "phrase en inversant le sujet. Ex.: \vIIl est pour qui?\vi → \vIPour qui "
                                          "est-il?\vi"));
}
// Uses the same classification as the inversion alerts, though its example rewords the question
// with «Depuis» instead of inverting the subject.
ResultatMessage* MessageAlerteFamCaFaitCombienDeTemps(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       InversionFamiliere("La tournure est plutôt familière; reformulez au besoin. Ex.: \vIÇa fait "
                                          "combien de temps?\vi → \vIDepuis combien de temps?\vi"));
}

// Constant alerts declared through the macro, with the setting in last place. Two stand apart from
// the others: the Belgian elision follows the derived setting BelgiqueFamiliersMoyen, and the
// inversion after «comme» passes no setting at all. The sentence on «c’» also appears in the
// elision alert for «ça eut» in the determiners file, under another error type, so a change of
// wording concerns both.
VERBULE_MESSAGE_ALERTE(AlerteFamAPasGrandChose,
                       "La tournure est plutôt familière; reformulez au besoin. Ex.: \vIIl arrive à pas "
                       "grand-chose.\vi → \vIIl n'arrive pas à grand-chose.\vi",
                       EB_FamSynt, 40, 2, G_Fam, ePrismeFR::ErreursSyntaxeNegative, FamiliersMoyen())
VERBULE_MESSAGE_ALERTE(AlerteFamBelgiqueCaEst, "L’élision en \vGc’\vg est préférable à l’écrit.", EB_BelgiqueFam, 18, 1,
                       G_Belgique, ePrismeFR::AlertesLexiqueRegionalismes, BelgiqueFamiliersMoyen())
VERBULE_MESSAGE_ALERTE(AlerteFamInversionRequiseAvecComme,
                       "Dans une question directe, on place le pronom sujet à droite du verbe, accompagné d’un trait "
                       "d’union. Vérifiez la position du sujet.",
                       EB_InversionRequise, 31, 0, G_StructInterroDir, ePrismeFR::ErreursSyntaxeInterrogative)
VERBULE_MESSAGE_ALERTE(AlerteFamPareilQue,
                       "\vGPareil que\vg relève de la langue orale familière. Remplacez-la par \vGcomme\vg ou "
                       "\vGpareil à\vg selon le contexte.",
                       EB_FamSynt, 40, 1, G_Fam, ePrismeFR::ErreursSyntaxeDivers, FamiliersMoyen())
VERBULE_MESSAGE_ALERTE(AlerteFamApposStyle,
                       "Cet emploi de ⟨premierNoeud:1⟩ est familier. À l’écrit, on préfèrera préciser \vGde\vg "
                       "⟨premierNoeud:1⟩.",
                       EB_FamSynt, 15, 1, G_PDL109EspeceGenreSorte, ePrismeFR::AlertesSyntaxeDivers, FamiliersMoyen())
VERBULE_MESSAGE_ALERTE(AlerteFamPasSurAvecComplInterroIndir,
                       "Cette tournure avec l’adjectif ⟨premierNoeud:2⟩ suivi d’un complément interrogatif indirect "
                       "relève de l’oral. Reformulez avec le verbe \vGsavoir\vg.",
                       EB_FamSynt, 15, 2, G_StructInterroIndir, ePrismeFR::ErreursSyntaxeInterrogative,
                       FamiliersMoyen())
VERBULE_MESSAGE_ALERTE(AlerteFamPasSurDeAvec2ePrep,
                       "Cette tournure avec deux prépositions suivies de ⟨dernierNoeud:1⟩ relève de l’oral. Une "
                       "reformulation avec le verbe \vGsavoir\vg permettrait de supprimer le \vGde\vg.",
                       EB_FamSynt, 15, 2, G_StructInterroIndir, ePrismeFR::ErreursSyntaxeInterrogative,
                       FamiliersMoyen())
VERBULE_MESSAGE_ALERTE(AlerteFamPrepVia,
                       "⟨premierNoeud:1⟩ accompagne un nom de lieu réel (\vIvia Londres\vi) ou virtuel (\vIvia "
                       "Internet\vi). Ailleurs, son emploi est familier. Préférer au besoin: \vGpar\vg ou \vGsur\vg.",
                       EB_Fam, 15, 1, G_PrepVia, ePrismeFR::AlertesSyntaxePreposition, FamiliersMoyen())

}  // namespace messages
