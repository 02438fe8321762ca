// The alerts on expressions particular to Québec, governed by the
// regionalism setting, and on abbreviations and symbols better written out
// (provinces, cardinal points, the «D» of a dollar sign).
#include <memory>

#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// A Québec expression: nature `nature`, level 1, under the regionalism setting.
ResultatMessage* Quebec(ResultatMessage* out, typContexte& c, std::uint16_t nature = 15, std::int32_t article = 257) {
  // The level, error type, prism, setting and absence of suggestion are fixed for the regionalism
  // messages that come through here. Callers choose only the nature, 15 or 77, and the guide
  // article, 257 unless given.
  return RemplisResultatMessage(out, nature, 1, EB_Quebec, c, article, IdPrisme{ePrismeFR::AlertesLexiqueRegionalismes},
                                IdReglageFR(pos::kRegionalismesAlerterQuebecMoyen), kSansSuggestion);
}

// The template names candidate nodes between ⟨ ⟩ with a display code, as in ⟨premierNoeud:1⟩, and
// AjouteGabarit fills them in from the candidate. The names must therefore match what it
// recognises.
ResultatMessage* QuebecModele(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele,
                              std::uint16_t nature = 15, std::int32_t article = 257) {
  typContexte c;
  AjouteGabarit(c, o, modele);
  return Quebec(out, c, nature, article);
}

}  // namespace

// The flag picks the gloss, the verb «travailler pour…» or the relative «qui travaille pour…».
// Both end with a comma and a space because the cited expression follows directly.
ResultatMessage* RemplisMessageQuebecTravaillerPour(ResultatMessage* out, CorrectionCandidateFR& o, bool verbe) {
  typContexte c;
  c.AjouteTexte("Au sens de ");
  c.AjouteTexte(verbe ? "«travailler pour… (chez…, à…)», " : "«qui travaille pour… (chez…, à…)», ");
  AjouteGabarit(c, o, "⟨premierNoeud:7⟩ constitue une expression particulière au Québec.");
  return Quebec(out, c);
}

ResultatMessage* MessageAlerteQuebecALEmploiDeAutreRel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageQuebecTravaillerPour(out, o, false);
}
ResultatMessage* MessageAlerteQuebecALEmploiDeRelCCirc(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageQuebecTravaillerPour(out, o, true);
}
ResultatMessage* MessageAlerteQuebecFinDeSemaine(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The template contains no node, so this text is the same for any candidate. The article is the
  // dictionary definition link in place of the default 257.
  return QuebecModele(out, o,
                      "Au Québec, l’expression \vGfin de semaine\vg désigne le samedi et le dimanche. Ailleurs, on "
                      "emploie l’anglicisme \vGweekend\vg pour ce sens (\vGfin de semaine\vg réfère plutôt aux "
                      "derniers jours ouvrables de la semaine).",
                      77, ArborescenceGuide::LienDicoDef());
}
// «leur plein potentiel»: the possessive cited, then in the plural.
ResultatMessage* MessageAlerteQuebecLeurPleinPotentiel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The text has «plein potentiel» written in it, so it is valid only when the last word is that
  // fixed word and the first node is a different one, the possessive. The null tests precede each
  // dereference; any failure gives the empty message.
  if (!o.premierNoeud || o.premierNoeud == o.dernierNoeud || !o.dernierNoeud || !o.dernierNoeud->mot ||
      !o.dernierNoeud->mot->EstMotFixe(MotFixePotentiel))
    return MessageVide(out);
  typContexte c;
  // The template ends on an open \vG so that the plural added next is emphasised; the text that
  // follows closes it. With «leur», the end reads «leurs pleines capacités, etc.».
  AjouteGabarit(c, o,
                "⟨premierNoeud:1⟩ \vGplein potentiel\vg est une expression particulière au Québec. Ailleurs, on "
                "utilisera \vGtout\vg ⟨premierNoeud:1⟩ \vGpotentiel\vg, \vG");
  if (o.premierNoeud->mot) c.AjouteChaine(o.premierNoeud->mot->DonneFormePluriel());
  c.AjouteTexte("\vg \vGpleines capacités\vg, etc.");
  return Quebec(out, c, 77);
}
ResultatMessage* MessageAlerteQuebecPecheBlanche(ResultatMessage* out, CorrectionCandidateFR& o) {
  return QuebecModele(out, o,
                      " L’expression ⟨premierNoeud:b⟩, dans le sens de «pêche sur glace», constitue une expression "
                      "particulière au Québec.",
                      77);
}
ResultatMessage* MessageAlerteQuebecVerbeDeParoleALaBlague(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  return QuebecModele(out, o,
                      "⟨noeudLie:2⟩ \vGqqch.\vg ⟨dernierNoeud:a⟩, dans le sens de «le dire pour rire», constitue une "
                      "expression particulière au Québec.",
                      77);
}

// ---- Long forms ------------------------------------------------------------------------------

// The passé simple of «asseoir» («je m’assis») where the present is meant;
// the infinitive is cited in the user's spelling.
ResultatMessage* MessageAlerteQuebecJeMAssis(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n || !n->mot) return MessageVide(out);
  // The value 1 of this setting stands for the rectified spelling and gives «assoir»; any other
  // value gives «asseoir».
  const bool rectifiee = EntierReglage(o, pos::kRectificationChoixRectificationOrthographe) == 1;
  typContexte c;
  AjouteGabarit(c, o, "La forme ⟨premierNoeud:1⟩ correspond au passé simple du verbe ");
  c.AjouteTexte(rectifiee ? "\vGassoir\vg" : "\vGasseoir\vg");
  c.AjouteTexte(". Si le temps voulu est le présent, écrivez plutôt ");
  // A bit test, not an equality: a person value with bit 4 set gives «assoit», for instance 4,
  // while 1 or 2 gives «assois».
  c.AjouteTexte(n->DonnePersonne() & 4 ? "\vGassoit\vg." : "\vGassois\vg.");
  // The one message of this file that proposes a replacement. It is taken from the word's own
  // conjugation through DonneFormeModeTemps, not from the form written in the text, so a change to
  // one does not carry over to the other.
  return RemplisResultatMessage(out, 15, 1, EB_ConjugFautive, c, ArborescenceGuide::LienDicoConj(),
                                IdPrisme{ePrismeFR::AlertesOrthographeConjugaison}, IdReglage(),
                                TypeSuggestion{n->mot->DonneFormeModeTemps(1, 1)});
}

// The long form is the reading named by the symbol's trait 346; «à» before
// a masculine «le Colombie-Britannique» asks for «en», a long form that
// takes a determiner asks for one.
ResultatMessage* MessageAlerteSymboleProvinceFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // The created word belongs to this function and is freed on return. Passing the null test also
  // proves that the node exists, which is why n is used below without another check.
  const std::unique_ptr<Mot> longue(n && n->mot ? n->mot->CreeMotSelonTrait(346) : nullptr);
  if (!longue) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "Il est préférable de remplacer ici ⟨premierNoeud:2⟩ par sa forme longue \vG");
  c.AjouteChaine(longue->DonneFormeCanonique()).AjouteTexte("\vg");
  const SArbre* introducteur = n->DonneIntroducteur();
  const Mot* prep = introducteur ? introducteur->DonneMot() : nullptr;
  // With «en» already there, no advice is added. Otherwise at most one of the two remarks is, and
  // the one about «en» is tried first. The determiner remark needs one of four traits on the long
  // form and a node that is not yet determined.
  if (!prep || !prep->EstMotFixe(MotFixeEnPrep)) {
    // The left dependent under relation 122 is tested as the determiner. The remark about «en»
    // requires all the conditions together: a preposition of category 5, this one province, the
    // fixed word «le» and lexical gender 1.
    SArbre* det = n->DonneDependantGauche(122);
    if (prep && prep->EstCategorie(5) && longue->EstMotFixe(MotFixeColombieBritannique) && det && det->DonneMot() &&
        det->DonneMot()->EstMotFixe(MotFixeLeDet) && det->DonneGenreLex() == 1)
      c.AjouteTexte(" (avec la préposition \vGen\vg)");
    else if ((longue->ATrait(1128) || longue->ATrait(2016) || longue->ATrait(3528) || longue->ATrait(3964)) &&
             !n->EstDetermine())
      c.AjouteTexte(" (avec le déterminant approprié)");
  }
  // Added last because the optional remark in parentheses must come before the full stop.
  c.AjouteTexte(".");
  return RemplisResultatMessage(out, 88, 0, EB_FormeLongueRequise, c, 288,
                                IdPrisme{ePrismeFR::AlertesOrthographeDivers}, IdReglage(), kSansSuggestion);
}

ResultatMessage* MessageAlerteProvinceFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // This one test decides both the wording and the article: a symbol gives «son symbole» and 288,
  // an abbreviation gives «sa forme abrégée» and 285. A missing node or word counts as an
  // abbreviation.
  const bool symbole = o.premierNoeud && o.premierNoeud->mot && o.premierNoeud->mot->EstSymbole();
  typContexte c;
  AjouteGabarit(c, o, "Si l’espace le permet, utiliser la forme longue de ⟨premierNoeud:1⟩ plutôt que ");
  c.AjouteTexte(symbole ? "son symbole." : "sa forme abrégée.");
  return RemplisResultatMessage(out, 15, 1, EB_FormeLongueAdresse, c, symbole ? 288 : 285,
                                IdPrisme{ePrismeFR::AlertesLexiqueDivers}, IdReglage(), kSansSuggestion);
}
ResultatMessage* MessageAlertePointCardFormeLongue2(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  // No node is read, so the message is never empty. It is reported at level 2 under a spelling
  // error prism, unlike the province messages, which remain alerts.
  c.AjouteTexte("Il est toujours préférable d’utiliser la forme longue du point cardinal plutôt que sa forme abrégée.");
  return RemplisResultatMessage(out, 15, 2, EB_FormeLongueAdresse, c, 920,
                                IdPrisme{ePrismeFR::ErreursOrthographeGraphie}, IdReglage(), kSansSuggestion);
}
ResultatMessage* MessageAlerteRedondanceDollarCAD(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // The last node is the word that contains the letter, as «CAD» does. The template cites it and
  // explains why the dollar is then expressed twice.
  AjouteGabarit(c, o,
                "Dans ⟨dernierNoeud:1⟩, la lettre\u00A0\vGD\vg représente le mot \vGdollar\vg. Elle est donc "
                "redondante.");
  return RemplisResultatMessage(out, 31, 2, EB_Redondant, c, 565, IdPrisme{ePrismeFR::ErreursSyntaxeDivers},
                                IdReglage(), kSansSuggestion);
}

}  // namespace messages
