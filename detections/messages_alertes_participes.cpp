// The alerts on the agreement of a past participle followed by an attribute
// or an infinitive, on «dû à» (its agreement and the calque for «à cause
// de»), and on «œil-de-bœuf» written without its hyphens. premierNoeud is
// the participle, noeudLie (noeudReferent) the antecedent it may agree with.
#include <cstdint>

#include "analyse/controles.h"
#include "analyse/sarbre.h"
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
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/guides.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// An agreement to verify: nature 15, level 1, EB_AccAVerifier, Alertes/Grammaire/Participe.
ResultatMessage* RemplisAccordAVerifier(ResultatMessage* out, typContexte& c, std::int32_t article) {
  // The text in c must be complete, since the nodes are not looked at here and the callers test
  // them first. Besides the text, the callers vary only the article: 193, 208 or 204.
  return RemplisResultatMessage(out, 15, 1, EB_AccAVerifier, c, article, IdPrisme{ePrismeFR::AlertesGrammaireParticipe},
                                IdReglage(), kSansSuggestion);
}

// An auxiliary alert on `premierNoeud`, the verb cited as ⟨noeudLie⟩; the
// empty result without it. The same form with the other auxiliary is proposed.
ResultatMessage* RemplisAuxiliaire(ResultatMessage* out, CorrectionCandidateFR& o, typContexte& c,
                                   std::int32_t article) {
  // If premierNoeud or its word is missing, the message is still written, with an empty text as
  // its suggestion.
  const Mot* auxiliaire = o.premierNoeud ? o.premierNoeud->DonneMot() : nullptr;
  // This overload does not look at noeudReferent. A caller that builds its own text, as
  // MessageAlertePPConvenu_AuxFautif does, has to test it beforehand.
  return RemplisResultatMessage(out, 15, 0, EB_AuxFautif, c, article, IdPrisme{ePrismeFR::AlertesGrammaireVerbe},
                                IdReglage(),
                                TypeSuggestion{auxiliaire ? auxiliaire->DonneFormeAutreAuxiliaire() : kdt::ChaineN()});
}
ResultatMessage* RemplisAuxiliaire(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele,
                                   std::int32_t article) {
  typContexte c;
  // noeudReferent is tested before the template is filled, because the templates passed here cite
  // ⟨noeudLie:2⟩. A template that cannot be filled also ends in the empty result, so no partial
  // text goes out.
  if (!o.noeudReferent || !AjouteGabarit(c, o, modele)) return MessageVide(out);
  return RemplisAuxiliaire(out, o, c, article);
}

}  // namespace

ResultatMessage* MessageAlertePPConvenu_AuxAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAuxiliaire(
      out, o, "Si ⟨noeudLie:2⟩ signifie «plaire» ou «être approprié», l’auxiliaire \vGavoir\vg serait préférable.",
      568);
}
// The construction cited follows the verb's node: «que…» for a clause (468, 342).
ResultatMessage* MessageAlertePPConvenu_AuxFautif(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* verbe = o.noeudReferent;
  // Tested by hand, because the text is built here and the overload that checks noeudReferent is
  // bypassed.
  if (!verbe) return MessageVide(out);
  // The category of the verb's node, not the verb itself, selects the construction: 468 or 342 is
  // written «convenir que…», any other value «convenir de qqch.».
  const bool proposition = verbe->DonneCategorie() == 468 || verbe->DonneCategorie() == 342;
  typContexte c;
  c.AjouteTexte("Dans la construction \vGconvenir ").AjouteTexte(proposition ? "que…\vg" : "de qqch.\vg");
  c.AjouteTexte(", l’emploi de l’auxiliaire \vGêtre\vg relève de la langue soutenue.");
  return RemplisAuxiliaire(out, o, c, 568);
}
// This message and the next are mirror images: each says in which sense the auxiliary in use is
// correct, then names the other one. The suggestion, built by RemplisAuxiliaire, is the form with
// that other auxiliary.
ResultatMessage* MessageAlertePPDemeuray_AuxAvoirAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAuxiliaire(out, o,
                           "L’auxiliaire \vGavoir\vg est correct si ⟨noeudLie:2⟩ signifie «habiter». Sinon, "
                           "l’auxiliaire \vGêtre\vg est requis.",
                           575);
}
ResultatMessage* MessageAlertePPDemeuray_AuxEtreAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAuxiliaire(out, o,
                           "L’auxiliaire \vGêtre\vg est correct si ⟨noeudLie:2⟩ signifie «continuer à être» ou "
                           "«s’arrêter». Sinon, l’auxiliaire \vGavoir\vg est requis.",
                           575);
}
ResultatMessage* MessageAlertePPDisconvenu_AuxFautif(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* verbe = o.noeudReferent ? o.noeudReferent->DonneMot() : nullptr;
  // Only the article depends on the verb: 568 for «disconvenir», 567 for another verb or a node
  // without a word. If noeudReferent itself is null, RemplisAuxiliaire returns the empty result
  // and the article no longer matters.
  return RemplisAuxiliaire(out, o,
                           "Le verbe ⟨noeudLie:2⟩ se conjugue le plus souvent avec \vGavoir\vg. L’auxiliaire "
                           "\vGêtre\vg relève de la langue soutenue.",
                           verbe && verbe->EstMotFixe(MotFixeDisconvenir) ? 568 : 567);
}
// Here «avoir» is the auxiliary under question and is accepted in one sense. The next message
// takes the same sense from the other side and requires «avoir» for it, so a change to the
// definition should be made in both.
ResultatMessage* MessageAlertePPMontay_AuxAvoirAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAuxiliaire(out, o,
                           "Si ⟨noeudLie:2⟩ signifie «atteindre un niveau plus élevé», et qu’il s’applique à un prix "
                           "ou à un liquide, l’auxiliaire \vGavoir\vg est accepté. Sinon, on utilise \vGêtre\vg.",
                           569);
}
ResultatMessage* MessageAlertePPMontay_AuxEtreAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAuxiliaire(out, o,
                           "Si ⟨noeudLie:2⟩ signifie «atteindre un niveau plus élevé» et s’applique à un prix, à un "
                           "liquide, etc., il faut utiliser l’auxiliaire \vGavoir\vg.",
                           569);
}
ResultatMessage* MessageAlertePPParu_AuxEtreAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAuxiliaire(out, o,
                           "Si ⟨noeudLie:2⟩ signifie «être publié» et qu’on veut insister sur le résultat et non sur "
                           "l’action, l’auxiliaire \vGêtre\vg est accepté. Sinon, il faut utiliser l’auxiliaire "
                           "\vGavoir\vg.",
                           586);
}

// Another reading of the word, hyphenated and of trait 4015, is proposed.
ResultatMessage* MessageAlerteOeilDeBoeuf(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = o.premierNoeud ? o.premierNoeud->DonneMot() : nullptr;
  // Both conditions are needed: the trait picks out the right kind of word and the search for u'-'
  // keeps only a hyphenated spelling. That test matches the plain hyphen character alone.
  Mot* r =
      m ? m->TrouveMotSelon(
              [](Mot* x) { return x->ATrait(4015) && x->DonneChaine().Vue().find(u'-') != std::u16string_view::npos; },
              false, false)
        : nullptr;
  // Without a hyphenated reading there is nothing to cite or to propose, and r is dereferenced
  // below without another test.
  if (!r) return MessageVide(out);
  SArbre* dernier = o.dernierNoeud;
  // The last node is optional: without it the article falls back to «un» and the noun is left out
  // of the sentence.
  const Mot* d = dernier ? dernier->DonneMot() : nullptr;
  typContexte c;
  c.AjouteTexte("Si on ne désigne pas ici l’œil réel d’")
      .AjouteTexte(dernier && dernier->DonneGenreLex() == 2 ? "une" : "un")
      .AjouteTexte(" ");
  // The singular form is used because the text has just written «un» or «une». A plural «bœufs» in
  // the document still reads «l’œil réel d’un bœuf».
  if (d) c.AjouteChaine(d->DonneFormeSinguliere());
  c.AjouteTexte(", les traits d’union peuvent être requis\u00a0: ");
  // The reference and its code go in as a pair; text added between them would separate the code
  // from its word.
  c.AjouteRefMot(r).AjouteCode(0x3002);
  c.AjouteTexte(". Voyez les dictionnaires au besoin.");
  // The suggestion is the singular form of the reading found, whatever number the words in the
  // document have. The nature is 91 here, where the file's other alerts mostly use 15.
  return RemplisResultatMessage(out, 91, 0, EB_TDURequis, c, ArborescenceGuide::LienDicoDef(),
                                IdPrisme{ePrismeFR::AlertesOrthographeDivers}, IdReglage(),
                                TypeSuggestion{r->DonneFormeSinguliere()});
}

// When the antecedent is the object itself, its antecedent phrase follows
// each mention of it.
ResultatMessage* MessageAlertePPInvOKAvecATTRCOD(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The object is looked up as dependant 81 of the participle, separately from noeudReferent. The
  // two may turn out to be the same node, which changes the wording below.
  SArbre* cod = o.premierNoeud ? o.premierNoeud->DonneDependant(81) : nullptr;
  SArbre* lie = o.noeudReferent;
  if (!lie || !cod) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o,
                "Le participe passé ⟨premierNoeud:1⟩ est bien invariable si le véritable COD est une proposition "
                "incluant ");
  CiteNoeud(c, cod, 5);
  // This compares node identity. If the referent is the object itself, AjouteMisPour writes what
  // it stands for. If it is another node, that node is the antecedent and is cited in parentheses.
  if (lie == cod)
    o.AjouteMisPour(cod, c, true, true, nullptr);
  else
    AjouteGabarit(c, o, " (mis pour ⟨noeudLie:7⟩)");
  AjouteGabarit(c, o, " et son attribut. Sinon, ⟨premierNoeud:1⟩ s’accorde avec ⟨noeudLie:1⟩");
  // The second mention cites noeudLie. When that is the object, its antecedent is repeated here;
  // otherwise noeudLie already is the antecedent and needs no explanation.
  if (lie == cod) o.AjouteMisPour(cod, c, true, true, nullptr);
  c.AjouteTexte(".");
  return RemplisAccordAVerifier(out, c, 193);
}

// Written only where the participle's form (invariable or agreed) is the one
// the other reading would change.
ResultatMessage* MessageAlertePPSuiviDUnInfin_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* pp = o.premierNoeud;
  SArbre* cod = pp ? pp->DonneDependant(81) : nullptr;
  SArbre* infinitif = pp ? pp->DonneDependant(83) : nullptr;
  SArbre* antecedent = o.noeudReferent;
  // The sentence names the object (81), the infinitive (83) and the participle, and the agreement
  // test needs the antecedent. If one is missing, nothing is written.
  if (!cod || !infinitif || !antecedent) return MessageVide(out);
  // Gender and number are used as bit masks, with bit 1 for masculine or singular. A value of 3
  // therefore matches either possibility in the tests below.
  const std::uint8_t g = pp->DonneGenreLex(), n = DonneNombreMotVariable(pp);
  // Agreement needs a common bit in both number and gender. A participle with g=2, n=2 against an
  // antecedent with 2 and 2 is agreed; against an antecedent with gender 1 it is not.
  const bool accorde = (n & antecedent->DonneNombreSem()) && (g & antecedent->DonneGenreSem());
  const bool invariable = (n & 1) && (g & 1);
  // Only one of the two flags may be true. With a masculine singular antecedent and participle
  // both are true, and the two readings give the same form, so there is no choice to explain. When
  // both are false, the form fits neither reading and this message does not apply.
  if (invariable == accorde) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o,
                invariable ? "⟨premierNoeud:1⟩ est bien invariable si son COD, "
                           : "⟨premierNoeud:1⟩ est bien accordé si son COD, ");
  CiteNoeud(c, cod, 5);
  o.AjouteMisPour(cod, c, true, true, antecedent);
  // The two readings hinge on whether the object is the understood subject of the infinitive: if
  // it is, the participle agrees; if not, it stays invariable. The negation here must match the
  // opening chosen above.
  c.AjouteTexte(invariable ? ", n’est pas le sujet sous-entendu de " : ", est le sujet sous-entendu de ");
  CiteNoeud(c, infinitif, 7);
  // The closing sentence gives the opposite outcome. The invariable case must name the object
  // again to say what the participle would agree with, while the agreed case only has to say
  // «invariable».
  if (invariable) {
    AjouteGabarit(c, o, ". Sinon, ⟨premierNoeud:1⟩ s’accorde avec ");
    CiteNoeud(c, cod, 1);
    o.AjouteMisPour(cod, c, true, true, antecedent);
    c.AjouteTexte(".");
  } else {
    AjouteGabarit(c, o, ". Sinon, ⟨premierNoeud:1⟩ est invariable.");
  }
  return RemplisAccordAVerifier(out, c, 208);
}

ResultatMessage* MessageAlertePPSeulDu_AccAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The second half of the text asks for agreement with ⟨noeudLie:7⟩, so the message makes no
  // sense without that node.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o,
                "Si ⟨premierNoeud:1⟩ \vGà\vg signifie «à cause de», le masculin singulier est correct. Mais s’il "
                "signifie plutôt «attribuable à», on doit l’accorder avec ⟨noeudLie:7⟩.");
  return RemplisAccordAVerifier(out, c, 204);
}

// An error unless calques are alerted and not replaced.
ResultatMessage* MessageAlertePPSeulDuAPourGraceA1(ResultatMessage* out, CorrectionCandidateFR& o) {
  const ReglagesFR* r = o.DonneReglagesFR();
  // An alert needs the first setting on and the second off. The other combinations, and missing
  // settings, make it an error: level 2 under ErreursLexiqueAnglicismes in place of level 1 under
  // AlertesLexiqueAnglicismes.
  const bool alerte = r && r->Booleen(pos::kExpressionsAnglaisesAlerterCalques) &&
                      !r->Booleen(pos::kExpressionsAnglaisesRemplacerCalques);
  typContexte c;
  AjouteGabarit(c, o,
                "Le calque ⟨premierNoeud:1⟩\vG à\vg peut être remplacé par \vGà cause de\vg, \vGcompte tenu de\vg ou "
                "\vGgrâce à\vg.");
  // The level and the prism follow the same flag and must change together. The setting attached to
  // the message is the same in both cases.
  return RemplisResultatMessage(
      out, 6, alerte ? 1 : 2, EB_Calque, c, 538,
      IdPrisme{alerte ? ePrismeFR::AlertesLexiqueAnglicismes : ePrismeFR::ErreursLexiqueAnglicismes},
      IdReglageFR(pos::kExpressionsAnglaisesAlerterCalques), kSansSuggestion);
}
ResultatMessage* MessageAlertePPSeulDuAPourGraceA2(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The singular is used only for a lexical number of exactly 1. Another value or a missing node
  // gives «attribuables».
  const char* remplacement = o.premierNoeud && o.premierNoeud->DonneNombreLex() == 1 ? "attribuable" : "attribuables";
  typContexte c;
  c.AjouteTexte("Le remplacement par \vG").AjouteTexte(remplacement);
  AjouteGabarit(c, o,
                "\vg \vGà\vg ou par \vGà cause de\vg ou \vGgrâce à\vg semble souhaitable ici pour clarifier le sens, "
                "possiblement fautif (calque), de ⟨premierNoeud:7⟩ \vGà\vg.");
  // The suggestion repeats the word placed in the text, taken from the same variable, so the two
  // cannot differ. Unlike the preceding message, the level is 0 and the prism that of alerts,
  // whatever the settings.
  return RemplisResultatMessage(out, 15, 0, EB_Calque, c, 538, IdPrisme{ePrismeFR::AlertesLexiqueAnglicismes},
                                IdReglageFR(pos::kExpressionsAnglaisesAlerterCalques),
                                TypeSuggestion{kdt::ChaineN(remplacement)});
}

}  // namespace messages
