// The alerts on possible confusions of near forms («ce» and «se», «à» and
// «a», «quoique» and «quoi que»…), suspect verb forms, a contraction before
// a proper noun, colour adjectives, criticised usages, brackets around an
// ellipsis and the word «dance»: premierNoeud is the word the alert is on,
// noeudReferent the word it is judged by.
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

// Both links are compile-time constants, so the ArborescenceGuide functions must stay constexpr.
// They fill the article field of a row in place of a G_ constant, for alerts that point to the
// dictionary's definitions or conjugations.
constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();
constexpr std::int32_t kLienDicoConj = ArborescenceGuide::LienDicoConj();

// Shared by the criticised-usage rows at the end of the file, so that they all hang on one
// setting. It is called each time such a row is built, inside the builder that the macro
// generates.
IdReglage ReglageMotsCritiques() { return IdReglageFR(reglages_fr::pos::kConfusionsAlerterMotsCritiques); }

// "Ne pas confondre l'adjectif ‹first node›, coordonné avec l'adverbe …
// bel et bien": an error when `exclame`, else an alert.
ResultatMessage* ConstruitMessageBelEtBien(ResultatMessage* out, CorrectionCandidateFR& o, bool exclame) {
  // The context is local, so when the template fails halfway the partly written text is dropped
  // with it and only the empty result goes out.
  typContexte c;
  // The related node is tested before the template runs because the sentence cites it as
  // ⟨noeudLie:1⟩; the || order means nothing is written without it.
  if (!o.noeudReferent ||
      !AjouteGabarit(c, o,
                     "Ne pas confondre l'adjectif ⟨premierNoeud:1⟩, coordonné avec l'adverbe ⟨noeudLie:1⟩, et la "
                     "locution adverbiale  \vGbel et bien\vg."))
    return MessageVide(out);
  // The text is already in the context, so the row's template is null. The flag moves four fields
  // together: error type, nature 31 or 15, level 2 or 1, and the prism. The std::uint16_t cast is
  // required, because a choice made at run time between two int values would be a narrowing
  // conversion inside braces.
  return RemplisAlerte(out, c,
                       {nullptr, exclame ? EB_ConfusionFautive : EB_ConfusionPossible, std::uint16_t(exclame ? 31 : 15),
                        exclame ? 2u : 1u, G_Confusion,
                        exclame ? ePrismeFR::ErreursOrthographeHomophones : ePrismeFR::AlertesOrthographeHomophones});
}

// «venir de» + infinitive with «venir» in another tense: an error when `exclame`.
ResultatMessage* ConstruitMessageVenirDeInfinitif(ResultatMessage* out, CorrectionCandidateFR& o, bool exclame) {
  // Passing the candidate instead of a context selects the overload that writes the row's template
  // itself. The text cites no node, so it is the same for both variants; the flag changes only the
  // level, 2 or 0, and the prism, while nature stays 15. That differs from the «bel et bien» pair,
  // where nature and error type change too.
  return RemplisAlerte(out, o,
                       {"Quand \vGvenir de\vg est suivi d’un infinitif, \vGvenir\vg doit être au présent ou à "
                        "l’imparfait de l’indicatif. À moins que ce soit le \vGde\vg qui soit fautif.",
                        EB_ConjugFautive, 15, exclame ? 2u : 0u, G_ComplEssentielOuNon,
                        exclame ? ePrismeFR::ErreursSyntaxeVerbe : ePrismeFR::AlertesSyntaxeVerbe});
}

// The ordinal that replaces «secondaire n»: in letters when the number is.
const char* OrdinalSecondaire(std::int64_t n, bool enLettres) {
  // The forms are feminine, as in «première secondaire». Both tables must keep five entries in the
  // same order, because one index serves them both.
  static constexpr const char* kLettres[] = {"première", "deuxième", "troisième", "quatrième", "cinquième"};
  static constexpr const char* kChiffres[] = {"1re", "2e", "3e", "4e", "5e"};
  // 1 to 4 map to entries 0 to 3, and every other value, 5 included, takes the last entry, so the
  // index never leaves the tables. For example, n = 2 gives i = 1, hence «deuxième» in letters or
  // «2e» in digits.
  const std::size_t i = n >= 1 && n <= 4 ? std::size_t(n - 1) : 4;
  return enLettres ? kLettres[i] : kChiffres[i];
}

}  // namespace

// The suggestion is the verb in the indicative future (mood 1, tense 4).
ResultatMessage* MessageAlerteConditionnelPeutEtreFutur(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The head word may be null. It serves only the suggestion, so the alert is still produced
  // without it, with a default-constructed string as the suggestion.
  const Mot* verbe = MotDeTete(o.premierNoeud);
  typContexte c;
  c.AjouteTexte(
      "Assurez-vous que le conditionnel est correct ici et qu’il n'est pas employé erronément pour du futur.");
  // The suggestion is computed from the verb, so it is passed as a separate argument; the row's
  // own suggestion field can only hold a fixed C string.
  return RemplisAlerte(out, c, {nullptr, EB_FuturCond, 15, 0, G_FuturEtCond, ePrismeFR::AlertesGrammaireVerbe},
                       TypeSuggestion{verbe ? verbe->DonneFormeModeTemps(1, 4) : kdt::ChaineN()});
}

ResultatMessage* MessageAlerteConfBelEtBienAlerteSure(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The flag is the only difference between the two «bel et bien» entry points: false gives the
  // possible confusion at level 1, true the error at level 2.
  return ConstruitMessageBelEtBien(out, o, false);
}
ResultatMessage* MessageAlerteConfBelEtBienExclameToi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageBelEtBien(out, o, true);
}
ResultatMessage* MessageAlerteConjugFautive_VenirDeInfExclameToi(ResultatMessage* out, CorrectionCandidateFR& o) {
  // True gives level 2 and the error prism; the Interroge variant passes false and gets level 0
  // with the alert prism.
  return ConstruitMessageVenirDeInfinitif(out, o, true);
}
ResultatMessage* MessageAlerteConjugFautive_VenirDeInfInterroge(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageVenirDeInfinitif(out, o, false);
}

// The suggestion follows the gender and number of the first node.
ResultatMessage* MessageAlerteConfBenitBeni(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // Gender and number are read from this node just below, so its absence must end the builder
  // here.
  if (!n) return MessageVide(out);
  // Only the value 2 selects the feminine or the plural. Any other gender or number value falls
  // back to the masculine or the singular.
  const bool feminin = n->DonneGenreLex() == 2;
  const bool pluriel = n->DonneNombreLex() == 2;
  typContexte c;
  c.AjouteTexte(
      "L’adjectif \vGbénit(e)\vg s’emploie pour qualifier des objets concrets (\vIrameau bénit\vi). Si ce n’est pas "
      "le cas ici, utilisez la graphie sans \vGt\vg\u00A0: \vGbéni(e)\vg.");
  // The four forms are all spelled without «t», since the alert proposes the other spelling.
  // Gender 2 with number 2 gives «bénies»; gender 2 with any other number gives «bénie».
  const char* forme = feminin ? (pluriel ? "bénies" : "bénie") : (pluriel ? "bénis" : "béni");
  return RemplisAlerte(out, c,
                       {nullptr, EB_ConfusionPossible, 15, 0, G_BeniOuBenit, ePrismeFR::ErreursLexiqueConfusions},
                       TypeSuggestion{kdt::ChaineN(forme)});
}

// «ces» is proposed for the possessive «ses», «ses» for the demonstrative.
ResultatMessage* MessageAlerteConfCesSesNeuronal(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A missing first word counts as not possessive and therefore leads to the suggestion «ses». The
  // test is on the fixed word, not on the text typed.
  const bool possessif = o.premierMot && o.premierMot->EstMotFixe(MotFixeSonDet);
  // The suggestion is the opposite of the word found: the possessive yields «ces», anything else
  // «ses». Both strings are literals, so they fit the row's own suggestion field and no separate
  // argument is needed.
  return RemplisAlerte(out, o,
                       {"Ne pas confondre \vGses\vg («appartenant à elle ou à lui») et \vGces\vg («que voici»).",
                        EB_HomoPossible, 49, 1, G_CesEtSes, ePrismeFR::AlertesOrthographeHomophones,
                        IdReglageFR(reglages_fr::pos::kConfusionsAlerterHomonymesMax), possessif ? "ces" : "ses"});
}

ResultatMessage* MessageAlerteConfQuoiqueQuoiQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = MotDeTete(o.premierNoeud);
  // The flag on the head word selects the elided form with its apostrophe. Without a head word the
  // full form «quoi que» is used.
  const char* q = m && m->EstDrapeauMorpho2() ? "quoi qu’" : "quoi que";
  typContexte c;
  // The template ends just after an opening \vG, which the next statement closes with \vg. Keep
  // the two pieces together: with the elided form they join as «il faut écrire \vGquoi qu’\vg (en
  // deux mots).»
  if (!AjouteGabarit(c, o,
                     "Si ⟨premierNoeud:1⟩ signifie «bien que», il est bien écrit. S’il signifie plutôt «quelle "
                     "que soit la chose que», il faut écrire \vG"))
    return MessageVide(out);
  c.AjouteTexte(q).AjouteTexte("\vg (en deux mots).");
  // The string q serves as both the cited form and the suggestion, so the text and the proposed
  // replacement cannot disagree.
  return RemplisAlerte(
      out, c,
      {nullptr, EB_ConfusionQuoiqueEtQuoiQue, 15, 0, G_QuoiqueEtQuoiQue, ePrismeFR::AlertesOrthographeHomophones},
      TypeSuggestion{kdt::ChaineN(q)});
}

ResultatMessage* MessageAlerteConjugFautive_RavoirPasInf(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // Verbal traits equal to 4 select the word «conditionnel». Any other value, or no node at all,
  // gives «futur»; the message cites no node, so it is still produced in that case.
  const bool conditionnel = n && n->DonneTraitsVerbaux() == 4;
  typContexte c;
  c.AjouteTexte("\vGravoir\vg devrait toujours être à l’infinitif, sauf s’il est employé au ")
      .AjouteTexte(conditionnel ? "conditionnel" : "futur")
      .AjouteTexte(" dans certaines expressions particulières à la Belgique.");
  return RemplisAlerte(out, c,
                       {nullptr, EB_ConjugFautive, 15, 1, kLienDicoConj, ePrismeFR::AlertesOrthographeConjugaison});
}

// The verb cited is the related node, or the first node without one.
ResultatMessage* MessageAlerteConjugIncompatible_FormeVInexistante(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The related node takes precedence when both are present; the empty result is returned only
  // when neither exists.
  SArbre* verbe = o.noeudReferent ? o.noeudReferent : o.premierNoeud;
  if (!verbe) return MessageVide(out);
  typContexte c;
  // The verb is inserted as a string taken from the node, not as a word reference, between the \vG
  // and \vg that this chain opens and closes.
  c.AjouteTexte("La forme verbale demandée par le sujet n’existe pas pour \vG")
      .AjouteChaine(verbe->DonneTexteMot())
      .AjouteTexte("\vg.");
  return RemplisAlerte(out, c,
                       {nullptr, EB_ConjugIncompatible, 15, 1, G_AccordSujetVerbe, ePrismeFR::ErreursGrammaireVerbe});
}

// The preposition (first word) and the article (related word) that begin the proper noun.
ResultatMessage* MessageAlerteContractionFautiveDebutNP(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* article = o.motReferent;
  typContexte c;
  // The pointers are tested before the template is written, since the template cites the first
  // word and the article is dereferenced just below. The template leaves a \vG open for the
  // article that follows.
  if (!article || !o.premierMot || !AjouteGabarit(c, o, "La séquence ⟨premierMot:2003⟩ \vG")) return MessageVide(out);
  // The contracted form depends on the pair: the first word is asked for its contraction with this
  // particular article, so swapping the two words would ask a different question.
  const char* contracte = o.premierMot->DonneArticleContracte(*article);
  const char* defini = article->DonneArticleDefini();
  // Either lookup may return null, and both results go to AjouteTexte as C strings, so null is
  // replaced by an empty string. The alert is then still produced, with nothing between the marks.
  if (!contracte) contracte = "";
  if (!defini) defini = "";
  // The defining article is written twice, once before the contraction and once in the closing
  // clause. With «le» and «au», the text goes on «\vGle\vg se contracte en \vGau\vg, même si
  // \vGle\vg est le début d’un nom propre.»
  c.AjouteTexte(defini).AjouteTexte("\vg se contracte en \vG").AjouteTexte(contracte);
  c.AjouteTexte("\vg, même si \vG").AjouteTexte(defini).AjouteTexte("\vg est le début d’un nom propre.");
  return RemplisAlerte(out, c, {nullptr, EB_ContractionFautive, 27, 0, G_Contraction, ePrismeFR::AlertesSyntaxeDivers});
}

ResultatMessage* MessageAlerteCouleurAdjDeCouleurDeN(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = MotDeTete(o.premierNoeud);
  typContexte c;
  // The head word is required for the suggestion and the related node for the citation
  // ⟨noeudLie:6⟩; lacking either, no alert is given.
  if (!m || !o.noeudReferent ||
      !AjouteGabarit(c, o,
                     "Si ⟨premierNoeud:1⟩ ⟨noeudLie:6⟩ constitue une couleur particulière, ⟨premierNoeud:1⟩ doit "
                     "rester invariable."))
    return MessageVide(out);
  // The suggestion is the masculine singular of the colour word, which is the invariable form the
  // sentence calls for.
  return RemplisAlerte(out, c, {nullptr, EB_Inv, 15, 0, I_CouleurEtCompl, ePrismeFR::AlertesGrammaireAdjectif},
                       TypeSuggestion{m->DonneFormeMasculinSingulier()});
}

// «secondaire 2»: the Québec usage mark, then the ordinal in letters or digits as the number is written.
ResultatMessage* MessageAlerteCritiquayQCSecondaire2(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = MotDeTete(o.premierNoeud);
  SArbre* nombre = o.dernierNoeud;
  // The alert needs both halves of the expression: the fixed word «secondaire» as head of the
  // first node and a cardinal number as last node. The null test on the number must precede
  // EstNombreCardinal and the reads below.
  if (!m || !m->EstMotFixe(MotFixeSecondaire) || !nombre || !EstNombreCardinal(nombre)) return MessageVide(out);
  const std::int64_t n = DonneValeurNumerale(nombre);
  typContexte c;
  // The mark comes first in the context, and the template after it starts with a space to separate
  // the two.
  c.AjouteMarque(165);
  // The result is not tested here, because the guard above has already required the last node and
  // a head word for the first one, the two things these templates cite.
  AjouteGabarit(c, o,
                " La tournure ⟨premierNoeud:1⟩\u00A0⟨dernierNoeud:1⟩, très fréquente au Québec, est parfois "
                "critiquée. On peut la remplacer par \vG");
  // Category 71 stands for a number written in letters. For «secondaire 2» in digits the
  // replacement reads «2e secondaire»; with «deux» in letters it reads «deuxième secondaire».
  c.AjouteTexte(OrdinalSecondaire(n, nombre->DonneCategorie() == 71));
  // The \vg at the start closes the \vG left open by the previous template, so only the ordinal
  // lies between the marks, and the word «secondaire» is cited again after it.
  AjouteGabarit(c, o, "\vg ⟨premierNoeud:1⟩");
  // Only the value 1 adds the gloss on the first year; this last piece also brings the period in
  // both cases.
  c.AjouteTexte(n == 1 ? " («première année du secondaire»)." : ".");
  return RemplisAlerte(out, c,
                       {nullptr, EB_CritiquayQuebec, 15, 1, G_Quebec, ePrismeFR::AlertesLexiqueRegionalismes,
                        IdReglageFR(reglages_fr::pos::kDeriveQuebecEtMotsCritiques)});
}

ResultatMessage* MessageAlerteDance(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Only the lexical number 1 counts as singular; any other value, or a missing first node, yields
  // the plural suggestion «danses».
  const bool singulier = o.premierNoeud && o.premierNoeud->DonneNombreLex() == 1;
  // Fields are given by position, so the empty IdReglage() has to be written out to reach the
  // suggestion that follows it. The same filler appears in rows below that propose a word without
  // depending on a setting, such as «se» or «vous».
  return RemplisAlerte(out, o,
                       {"\vGDance\vg est bien écrit s’il désigne un type de musique électronique. Sinon, il faut "
                        "plutôt écrire \vGdanse\vg.",
                        EB_MotMalEcrit, 15, 0, kLienDicoDef, ePrismeFR::AlertesOrthographeDivers, IdReglage(),
                        singulier ? "danse" : "danses"});
}

// From here on, each row is a complete builder: the macro prefixes the name with Message and
// passes the remaining values to Alerte in field order: template, error type, nature, level,
// article, prism, then optionally setting and suggestion. It expands to a function body, so no
// semicolon follows. Use it only when nothing has to be computed from the candidate; otherwise
// write the builder by hand as above. In this row, the U+2060 word joiners stop a line break
// between the hyphen and the ending.
VERBULE_MESSAGE_ALERTE(AlerteConfAntEnt, "Ne pas confondre les formes verbales en «-\u2060ent» et en «-\u2060ant».",
                       EB_ConjugFautive, 58, 2, G_PartPresOuAdjOuNom, ePrismeFR::SansPrisme)
VERBULE_MESSAGE_ALERTE(
    AlerteConfDontDonc,
    "Une phrase commence rarement par le pronom relatif \vGdont\vg. Assurez-vous qu’il ne s’agit pas "
    "d’une erreur pour \vGdonc\vg («alors»).",
    EB_ConfusionDoncEtDont, 15, 0, G_DontEtDonc, ePrismeFR::AlertesLexiqueParonymes)
VERBULE_MESSAGE_ALERTE(AlerteConfPrendrePrierExclameToi,
                       "Le verbe \vGprendre\vg au passé simple semble avoir été confondu avec le verbe \vGprier\vg à "
                       "l’indicatif présent («prie» ou «pries», selon la personne).",
                       EB_ConfusionPossible, 25, 2, kLienDicoConj, ePrismeFR::ErreursOrthographeConjugaison)
VERBULE_MESSAGE_ALERTE(AlerteConfPrendrePrierInterroge1,
                       "Le verbe \vGprendre\vg au passé simple, ici, serait-il en fait une erreur pour \vGprier\vg au "
                       "présent («prie» ou «pries», selon la personne)?",
                       EB_ConfusionPossible, 15, 0, kLienDicoConj, ePrismeFR::AlertesOrthographeConjugaison)
VERBULE_MESSAGE_ALERTE(AlerteConfPrendrePrierInterroge2,
                       "C'est le verbe \vGprendre\vg au passé simple et non \vGprier\vg au présent («prie» ou «pries», "
                       "selon la personne) qui est utilisé ici. Corrigez au besoin.",
                       EB_ConfusionPossible, 15, 0, kLienDicoConj, ePrismeFR::AlertesOrthographeConjugaison)
VERBULE_MESSAGE_ALERTE(AlerteConfPrepAAuxA,
                       "Vérifiez s’il est requis ici d’utiliser la préposition «à» ou d’utiliser «a» (verbe «avoir», "
                       "sans accent grave).",
                       EB_ConfusionAEtA, 15, 0, G_AEtA, ePrismeFR::AlertesOrthographeDivers)
VERBULE_MESSAGE_ALERTE(AlerteCrochetsRequisAutourDePointsDeSusp,
                       "Si les points de suspension marquent une interruption dans une citation, ils devraient être "
                       "entre crochets.",
                       EB_CrochetRequis, 15, 0, G_CrochetsEtEmplois, ePrismeFR::AlertesPonctuationPaires)
// Citing the words of the occurrence; those citing noeudLie give the empty result without it.
VERBULE_MESSAGE_ALERTE(AlerteConfCeSe,
                       "⟨premierNoeud:1⟩ (démonstratif) est correct si on signifie «faire \vGcela\vg», en langue "
                       "juridique ou soutenue. Pour signifier «soi-même», on écrit plutôt \vGse\vg.",
                       EB_ConfusionCeEtSe, 15, 0, G_CeEtSe, ePrismeFR::AlertesOrthographeHomophones, IdReglage(), "se")
VERBULE_MESSAGE_ALERTE(AlerteConfChacunChaque, "⟨premierNoeud:1⟩ doit être remplacé par le pronom \vGchacun(e)\vg.",
                       EB_ExprFautive, 31, 2, G_ChacunVsChaque, ePrismeFR::ErreursOrthographeHomophones)
VERBULE_MESSAGE_ALERTE(AlerteConfErEz,
                       "Si \vGvous\vg est le sujet de ⟨premierNoeud:1⟩, celui-ci devrait se terminer par «-ez» plutôt "
                       "que par «-er».",
                       EB_ConfusionEzEtEr, 15, 0, G_ConfusionEzEr, ePrismeFR::AlertesOrthographeConjugaison)
VERBULE_MESSAGE_ALERTE(AlerteConfImparfaitCond,
                       "⟨noeudLie:801⟩ est conjugué au conditionnel. Assurez-vous que le temps désiré n’est pas "
                       "l’imparfait de l’indicatif.",
                       EB_ImparfaitCond, 15, 0, G_ModeIntro, ePrismeFR::AlertesOrthographeConjugaison)
VERBULE_MESSAGE_ALERTE(AlerteConfNousVous,
                       "⟨premierNoeud:1⟩ semble être ici une erreur pour \vGvous\vg. Si ce n’est pas le cas, "
                       "assurez-vous que le point d’interrogation est justifié.",
                       EB_ConfusionGraphique, 15, 0, G_Confusion, ePrismeFR::ErreursLexiqueConfusions, IdReglage(),
                       "vous")
VERBULE_MESSAGE_ALERTE(AlerteConfPrepAAuxAAvecReferent,
                       "\vGÀ\vg est peut-être une erreur pour \vGa\vg (auxiliaire \vGavoir\vg). Si c’est le cas, "
                       "⟨noeudLie:1⟩ devrait s’écrire au participe passé («-é»).",
                       EB_ConfusionAEtA, 15, 0, G_AEtA, ePrismeFR::AlertesOrthographeDivers)
VERBULE_MESSAGE_ALERTE(
    AlerteConjugFautive_CommeEtaitSN,
    "Le participe présent pourrait être requis ici: \vGcomme étant\vg ⟨noeudLie:5⟩. Assurez-vous que "
    "l’imparfait convient au contexte.",
    EB_ConjugFautive, 15, 0, 0, ePrismeFR::AlertesOrthographeConjugaison, IdReglage(), "étant")
VERBULE_MESSAGE_ALERTE(AlerteConjugFautive_PartPresAvecS,
                       "Le participe présent ⟨premierMot:2002⟩ ne prend jamais de «s».", EB_ConjugFautive, 5, 2,
                       G_PartPresOuAdjOuNom, ePrismeFR::SansPrisme)
// Criticised usages, governed by reglages.confusions.alerterMotsCritiques.
VERBULE_MESSAGE_ALERTE(AlerteCritiquayAChaqueFois,
                       "Dans l’expression \vGà chaque fois (que)\vg, la présence du \vGà\vg peut être critiquée.",
                       EB_Critiquay, 15, 1, G_TemporelFautifPrepA, ePrismeFR::AlertesSyntaxePreposition,
                       ReglageMotsCritiques())
VERBULE_MESSAGE_ALERTE(AlerteCritiquayAmicalementVotre,
                       "Cette formule de salutation est parfois critiquée comme calque, mais elle est bien implantée "
                       "dans l’usage et de plus en plus reconnue. À vous de juger.",
                       EB_Critiquay, 15, 1, G_FormulesSalutation, ePrismeFR::AlertesLexiqueDivers,
                       ReglageMotsCritiques())
VERBULE_MESSAGE_ALERTE(AlerteCritiquayBonMatin,
                       "Certains voient \vGbon matin\vg comme un calque de l’anglais qui entre en concurrence inutile "
                       "avec \vGbonjour\vg ou \vGbon avant-midi\vg. À vous de juger.",
                       EB_Critiquay, 15, 0, G_PDL95Matin, ePrismeFR::AlertesLexiqueAnglicismes, ReglageMotsCritiques(),
                       "bonjour")
VERBULE_MESSAGE_ALERTE(AlerteCritiquayCeciEtant,
                       "«Ceci» annonce plus souvent ce qui suit qu’il ne reprend ce qui précède. Certains préfèrent "
                       "alors \vGcela étant\vg à \vGceci étant\vg. À vous de juger.",
                       EB_Critiquay, 15, 1, G_EmploiCritiquay, ePrismeFR::AlertesLexiqueDivers, ReglageMotsCritiques(),
                       "cela")
VERBULE_MESSAGE_ALERTE(AlerteCritiquayInterferenceDansQqCh,
                       "L’emploi du nom \vGinterférence\vg au sens d’«ingérence, intervention, immixtion» est parfois "
                       "critiqué comme calque de l’anglais, mais il est répandu dans l’usage et attesté dans plusieurs "
                       "dictionnaires.",
                       EB_Critiquay, 15, 0, kLienDicoDef, ePrismeFR::AlertesLexiqueDivers, ReglageMotsCritiques(),
                       "ingérence")
VERBULE_MESSAGE_ALERTE(AlerteCritiquaySimilaireA,
                       "L’utilisation de \vGsimilaire à\vg est critiquée, mais répandue. À vous de juger.",
                       EB_CritiquayMemeSiFige, 15, 1, 0, ePrismeFR::AlertesSyntaxeDivers, ReglageMotsCritiques())
VERBULE_MESSAGE_ALERTE(AlerteCritiquayStupefaitPar,
                       "La construction \vGstupéfait par\vg est parfois critiquée. Au besoin, préférer \vGstupéfié "
                       "par\vg ou \vGstupéfait de\vg.",
                       EB_Critiquay, 15, 1, G_EmploiCritiquay, ePrismeFR::AlertesLexiqueDivers, ReglageMotsCritiques())
VERBULE_MESSAGE_ALERTE(AlerteCritiquayDavantageAdj,
                       "L’emploi de ⟨premierNoeud:801⟩ pour modifier un adjectif est parfois critiqué. Vérifiez si "
                       "l’adverbe \vGplus\vg conviendrait mieux ici.",
                       EB_Critiquay, 15, 0, G_StructCorrelative, ePrismeFR::AlertesLexiqueSens, ReglageMotsCritiques(),
                       "plus")
VERBULE_MESSAGE_ALERTE(AlerteCritiquayStupefaire,
                       "L’emploi de ⟨premierNoeud:2⟩ est parfois critiqué. Au besoin, préférer \vGstupéfier\vg.",
                       EB_Critiquay, 15, 1, G_EmploiCritiquay, ePrismeFR::AlertesLexiqueDivers, ReglageMotsCritiques())

}  // namespace messages
