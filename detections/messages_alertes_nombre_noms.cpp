// The alerts on the number of nouns and the writing of numerals and
// measures: «maître de conférence(s)», nouns after «entre», «sans», «de» and
// partitive determiners, units to abbreviate or to write in full, numbers
// written partly in letters, and a word that agrees in number with another.
// premierNoeud is the noun or numeral, noeudLie (noeudReferent) the word
// that governs its number.
#include <cstdint>
#include <utility>

#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords_noms_numeraux.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "verbule/guides.h"

namespace messages {

namespace {

// Accepts a null node and then gives a null word, so callers only have to test the returned
// pointer.
const Mot* MotDe(SArbre* n) { return n ? n->DonneMot() : nullptr; }

// The word of the node in the other number, as a suggestion.
TypeSuggestion Pluriel(SArbre* n) {
  // A node without a word gives kSansSuggestion, so the message can still be shown when there is
  // no form to propose.
  const Mot* m = MotDe(n);
  return m ? TypeSuggestion{m->DonneFormePluriel()} : kSansSuggestion;
}
TypeSuggestion Singulier(SArbre* n) {
  // Same contract as Pluriel: a missing node or word ends in kSansSuggestion and not in a null
  // dereference.
  const Mot* m = MotDe(n);
  return m ? TypeSuggestion{m->DonneFormeSinguliere()} : kSansSuggestion;
}

}  // namespace

ResultatMessage* MessageAlerteMaitreDeConference(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Both wordings below cite ⟨noeudLie:1⟩, so without noeudReferent there is nothing to write.
  if (!o.noeudReferent) return MessageVide(out);
  // Only a lexical number of exactly 2 takes the plural branch. A missing premierNoeud or another
  // value falls to the singular wording, which proposes «conférences».
  const bool pluriel = o.premierNoeud && o.premierNoeud->DonneNombreLex() == 2;
  // The same flag picks the text here and the suggestion at the end of the initializer, and the
  // two must stay opposed: a text that accepts the plural proposes «conférence», and the reverse.
  // In these strings \vG and \vg are a vertical tab followed by a letter. They work as a pair
  // around the cited words, so an edit must keep both.
  const Alerte a{pluriel ? "Le pluriel est correct si l’expression ⟨noeudLie:1⟩\vG de conférences\vg a ici le "
                           "sens de «chargé ou chargée de cours», en Europe. Si elle signifie plutôt "
                           "«responsable d’une conférence téléphonique», le singulier est requis: "
                           "\vGconférence\vg."
                         : "Le singulier est correct si l’expression ⟨noeudLie:1⟩\vG de conférence\vg a ici le "
                           "sens de «responsable d’une conférence téléphonique». Si elle signifie plutôt "
                           "«chargé ou chargée de cours», en Europe, le pluriel est requis: \vGconférences\vg.",
                 EB_NombreToutCourt,
                 15,
                 0,
                 ArborescenceGuide::LienDicoLoc(),
                 ePrismeFR::AlertesOrthographeDivers,
                 IdReglage(),
                 pluriel ? "conférence" : "conférences"};
  return RemplisAlerte(out, o, a);
}
// The two cited nodes play unusual parts here: premierNoeud is the preposition and noeudLie its
// complement. No suggestion is passed, the text only points at the complement.
ResultatMessage* MessageAlerteNomAvecPrepEntre_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"La préposition ⟨premierNoeud:1⟩ introduit habituellement un complément pluriel, ce qui ne semble pas "
       "être le cas ici avec ⟨noeudLie:7⟩.",
       EB_HabituellementPlur, 15, 1, 0, ePrismeFR::AlertesGrammaireNom});
}
// «S’il y en avait, y aurait-il un seul … ou plusieurs?»: the question after
// the noun's gender, the other number suggested.
ResultatMessage* MessageAlerteNomAvecPrepSans_NombreAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // Without a node the gender is 0, which, like a value other than 1 or 2, leads to the neutral
  // «seulement un ou une».
  const std::uint8_t genre = n ? n->DonneGenreLex() : 0;
  const char* q = genre == 1 ? "un seul" : genre == 2 ? "une seule" : "seulement un ou une";
  // The capitalized copy is needed because the singular wording uses the answer to open its second
  // sentence, while the plural wording uses it after a semicolon.
  const char* qMajuscule = genre == 1 ? "Un seul" : genre == 2 ? "Une seule" : "Seulement un ou une";
  // Only a number of exactly 1 counts as singular. A null node takes the plural wording, and
  // Singulier then copes with the null.
  const bool singulier = n && n->DonneNombreLex() == 1;
  typContexte c;
  c.AjouteTexte("S’il y en avait, y aurait-il \vG").AjouteTexte(q).AjouteTexte("\vg ");
  // The noun has to stand next to the quantity it agrees with, hence two orders. For a masculine
  // singular noun X the text reads «S’il y en avait, y aurait-il un seul X ou plusieurs? Un seul:
  // le singulier est correct; plusieurs: il faut le pluriel.»
  if (singulier) {
    AjouteGabarit(c, o, "⟨premierNoeud:1⟩ ou \vGplusieurs\vg? ");
    c.AjouteTexte(qMajuscule).AjouteTexte(": le singulier est correct; plusieurs: il faut le pluriel.");
  } else {
    // For a feminine plural noun X the text reads «y aurait-il une seule ou plusieurs X?
    // Plusieurs: le pluriel est correct; une seule: il faut le singulier.»
    AjouteGabarit(c, o, "ou \vGplusieurs\vg ⟨premierNoeud:1⟩? Plusieurs: le pluriel est correct; ");
    c.AjouteTexte(q).AjouteTexte(": il faut le singulier.");
  }
  // The template slot is nullptr because the text is already built in c. The form proposed is the
  // number the writer did not use.
  return RemplisAlerte(out, c, {nullptr, EB_NombreToutCourt, 15, 0, 509, ePrismeFR::AlertesGrammaireNom},
                       singulier ? Pluriel(n) : Singulier(n));
}
ResultatMessage* MessageAlerteNetEtBrutAvecMonnaieOuMesure_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageInvariableApresUnite(out, o, true);
}
ResultatMessage* MessageAlerteNomTrPrepEnNomSingFac_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageSingulierApresEn(out, o, true);
}

// Trait 4335 of a trade mark holds its generic word: shown in display mode
// 2, proposed as its raw text. The stored text keeps its straight apostrophe.
ResultatMessage* MessageAlerteNomDeposayAbusif(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = o.premierMot;
  // A missing word becomes an empty string, so the single test on the next line covers both no
  // word and no generic term. The later use of m without a null test depends on that return.
  const kdt::ChaineN generique = m ? m->DonneTexteTraitComplet(4335, 2, false, true) : kdt::ChaineN();
  if (generique.EstVide()) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Utilisez ").AjouteChaine(generique);
  AjouteGabarit(c, o, " s’il n'est pas question de la marque déposée ⟨premierMot:2001⟩.");
  // The trait is read a second time with other arguments because the suggestion needs the raw text
  // and not the one formatted for display.
  return RemplisAlerte(
      out, c, {nullptr, EB_MarqueDeCommerce, 15, 1, ArborescenceGuide::LienDicoDef(), ePrismeFR::AlertesLexiqueDivers},
      TypeSuggestion{m->DonneTexteTraitComplet(4335, 7, false, false)});
}

// Trait 454 of the unit gives the dictionary word of its abbreviation.
ResultatMessage* MessageAlerteNomDeMesureAAbregerAvecNombreDecimal(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* unite = o.premierNoeud;
  // Trait 454 must be present before its integer value is read below, and noeudReferent is needed
  // because the text cites the decimal number.
  if (!o.noeudReferent || !unite || !unite->ATrait(454)) return MessageVide(out);
  kdt::ChaineN abreviation("");
  // The integer held by the trait is a word number. This call turns it into text in abreviation,
  // using the personal context of premierMot, or null if there is no such word.
  DonneChainePourNoMot(abreviation, o.premierMot ? o.premierMot->DonneContextePerso() : nullptr,
                       static_cast<int>(unite->DonneValeurTraitEntier(454)));
  return RemplisAlerte(out, o,
                       {"Avec le nombre décimal ⟨noeudLie:1⟩, il est préférable d’écrire la forme abrégée du nom "
                        "⟨premierNoeud:1⟩.",
                        EB_Abreviation, 15, 1, 183, ePrismeFR::AlertesOrthographeDivers},
                       TypeSuggestion{std::move(abreviation)});
}
ResultatMessage* MessageAlerteNomDeMesureAuLongSiPasDeNombre(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Quand elle n’est pas contigüe à un nombre écrit en chiffres, l’abréviation devrait être écrite en "
       "toutes lettres.",
       EB_AbrevEnToutesLettres, 15, 2, 183, ePrismeFR::ErreursOrthographeGraphie});
}
ResultatMessage* MessageAlerteDetDe_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // Gender 2 gives «S’il y a plus d’une X»; another gender or a missing node gives «plus d’un X».
  c.AjouteTexte("S’il y a plus d’").AjouteTexte(o.premierNoeud && o.premierNoeud->DonneGenreLex() == 2 ? "une" : "un");
  AjouteGabarit(c, o, " ⟨premierNoeud:1⟩, il faudrait écrire ce nom au pluriel.");
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementPlur, 15, 1, 1031, ePrismeFR::AlertesGrammaireNom});
}
// A mass noun with a plural determiner: counted episodes of an illness
// (inflection information 1687) take the plural; the level rises when the
// determiner forces the count, except after «jouer».
ResultatMessage* MessageAlerteDetNomDetPlurFoison_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* det = o.noeudReferent;
  SArbre* nom = o.premierNoeud;
  // Both nodes are dereferenced or compared below, so the message is given up unless the
  // determiner and the noun are both there.
  if (!det || !nom) return MessageVide(out);
  const Mot* motDet = MotDe(det);
  // The linked article depends on the determiner: 917 when its word is the fixed word
  // MotFixeGrand, 505 otherwise, including when the determiner has no word.
  const std::int32_t article = motDet && motDet->EstMotFixe(MotFixeGrand) ? 917 : 505;
  typContexte c;
  if (nom->AInfoFlexion(1687)) {
    AjouteGabarit(c, o,
                  "Si le nom ⟨premierNoeud:7⟩ est vu ici sous l’angle d’épisodes quantifiables de la maladie ou du "
                  "trouble, il doit s’écrire au pluriel. ");
  } else {
    const Mot* m = MotDe(nom);
    // Elision is tested before gender because «de l’» serves both genders. A feminine noun that
    // elides gets «de l’», one that does not gets «de la», and the remaining nouns get «du».
    c.AjouteTexte("Le singulier est correct seulement si on parle ")
        .AjouteTexte(m && m->PermetElision()     ? "de l’"
                     : nom->DonneGenreLex() == 2 ? "de la "
                                                 : "du ");
    AjouteGabarit(c, o, "⟨premierNoeud:7⟩, et pas du nom comptable. Ajustez le nombre au besoin.");
  }
  std::uint32_t niveau = 1;
  if (nom->EstTrait1189AvecDeterminant55(det)) {
    // The level starts at 1 and goes to 2 when the trait test on the noun and its determiner
    // succeeds. It comes back to 1 only if the noun has information 1653, its relation to the
    // mother node is 81 and the mother's word is «jouer». A mother without a word leaves it at 2.
    niveau = 2;
    SArbre* mere = o.DonneArbreMaman();
    if (nom->AInfoFlexion(1653) && o.DonneInfoMaman() == 81 && mere) {
      const Mot* verbe = MotDe(mere);
      niveau = verbe && verbe->EstMotFixe(MotFixeJouer) ? 1 : 2;
    }
  }
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementPlur, 15, niveau, article, ePrismeFR::AlertesGrammaireNom});
}
ResultatMessage* MessageAlerteDetDe_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The text does not cite this node, but the choice between «de» and «en» below is read from it.
  if (!o.noeudReferent) return MessageVide(out);
  const Mot* prep = MotDe(o.noeudReferent);
  typContexte c;
  AjouteGabarit(
      c, o,
      "⟨premierNoeud:802⟩ désigne une entité \vGnon comptable\vg\u00a0qui s’écrit habituellement au singulier "
      "quand on l’emploie sans déterminant avec la préposition ");
  // Only MotFixeDePrep gives «de». Another preposition, or a node without a word, is written «en».
  c.AjouteTexte(prep && prep->EstMotFixe(MotFixeDePrep) ? "\vGde\vg" : "\vGen\vg")
      .AjouteTexte(". Assurez-vous que le pluriel est correct ici.");
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementSing, 15, 2, 505, ePrismeFR::ErreursGrammaireNom});
}
ResultatMessage* MessageAlerteNomPartitifAvecDeterForce(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The plural is proposed only when the determiner cited by the text exists. Pluriel handles a
  // noun without a word by itself.
  return RemplisAlerte(
      out, o,
      {"Le déterminant ⟨noeudLie:7⟩ accompagne normalement un pluriel. Si ⟨premierNoeud:7⟩ désigne une "
       "entité comptable, assurez-vous que le singulier est justifié.",
       EB_HabituellementPlur, 15, 0, 505, ePrismeFR::AlertesGrammaireNom},
      o.noeudReferent ? Pluriel(o.premierNoeud) : kSansSuggestion);
}
ResultatMessage* MessageAlerteNombreEnToutesLettres(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"On écrit habituellement le nombre complet en lettres ou en chiffres, plutôt qu’un mélange des deux.",
       EB_NbreEnToutesLettres, 15, 2, 734, ePrismeFR::ErreursOrthographeGraphie});
}
// The limit of seventeen is only stated in the text; the value of the number is not tested here.
// Unlike the two neighbouring messages on numbers in letters, this one has level 0 and an alert
// prism.
ResultatMessage* MessageAlerteNombreEnToutesLettresAvecMesureNonAbreg(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Avec la forme non abrégée d’une mesure (⟨noeudLie:1⟩), il est préférable d’écrire en lettres les "
       "nombres inférieurs à dix-sept.",
       EB_NbreEnToutesLettres, 15, 0, 183, ePrismeFR::AlertesOrthographeDivers});
}
ResultatMessage* MessageAlerteNombreEnToutesLettresDansLundiEn8(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"On écrit préférablement ⟨premierNoeud:1⟩ en toutes lettres.", EB_NbreEnToutesLettres, 15, 2,
                        734, ePrismeFR::ErreursOrthographeGraphie});
}
ResultatMessage* MessageAlerteNombreFautifArbreEtMotRef(ResultatMessage* out, CorrectionCandidateFR& o) {
  // This message relies on motReferent, a word, and not on noeudReferent. The template markers
  // used here cite nodes, so the word's string is added by hand between \vG and \vg.
  if (!o.motReferent) return MessageVide(out);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierNoeud:2⟩ s’accorde en nombre avec \vG");
  c.AjouteChaine(o.motReferent->DonneChaine()).AjouteTexte("\vg.");
  return RemplisAlerte(out, c, {nullptr, EB_AccEnNbreFautif, 64, 2, 0, ePrismeFR::ErreursGrammaireTout});
}
// The fraction's numeral: its left dependant of relation 215, else 128.
ResultatMessage* MessageAlerteNombreFautifDetSingAvecFraction(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* fraction = o.noeudReferent;
  SArbre* d = fraction ? fraction->DonneDependantGauche(215) : nullptr;
  // Relation 128 is tried only if 215 found nothing, so 215 wins when a fraction has both. A null
  // fraction skips this lookup and is caught by the return below.
  if (fraction && !d) d = fraction->DonneDependantGauche(128);
  if (!d) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Avec ");
  // The code that follows the reference belongs to it, so the two calls must stay together and in
  // this order.
  c.AjouteRefMot(d->DonneNoeudPorteur()).AjouteCode(1);
  AjouteGabarit(c, o,
                " et ⟨noeudLie:1⟩, l’emploi d’un déterminant singulier relève plutôt de l’oral. À l’écrit, le pluriel "
                "conviendrait mieux.");
  // The text says the plural would suit better, so the plural of premierNoeud is what is proposed.
  return RemplisAlerte(out, c, {nullptr, EB_AccEnNbreFautif, 63, 0, 545, ePrismeFR::AlertesGrammaireNom},
                       Pluriel(o.premierNoeud));
}

}  // namespace messages
