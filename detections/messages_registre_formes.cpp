// Register and word-form alerts: pejorative and dated expressions, words
// written in one word or in two, hyphens between nouns or colour words, a
// superfluous or missing apostrophe, a demonym prefix that follows another
// decision, and the calque «assistant».
#include <utility>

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
#include "reglages/reglages_fr.h"

namespace {

using namespace guides;
namespace pos = reglages_fr::pos;

// The values of one message; the family's defaults: nature 15, level 0.
struct Constantes {
  // Lists are filled by position: type, article and prism are required, the rest may be left out
  // from the end. To give a suggestion, a caller must therefore write out nature, level and
  // setting too, even at their default values.
  std::uint16_t typeErreur;
  std::int32_t article;
  ePrismeFR prisme;
  std::uint16_t nature = 15;
  std::uint32_t niveau = 0;
  IdReglage reglage = IdReglage();
  // A plain pointer that owns nothing: it must point to text that outlives the call, such as the
  // string literals used here. Null means that the message proposes no replacement.
  const char16_t* suggestion = nullptr;
};

// Turns the optional pointer into a suggestion. The null test comes first so that no string is
// built from a null pointer. Only MessageAlerteTDURequisAdjSurAdjDeCouleur, whose suggestion is
// computed, goes around this function.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const Constantes& k) {
  const TypeSuggestion suggestion = k.suggestion ? TypeSuggestion{kdt::ChaineN(k.suggestion)} : kSansSuggestion;
  return RemplisResultatMessage(out, k.nature, k.niveau, k.typeErreur, c, k.article, IdPrisme{k.prisme}, k.reglage,
                                suggestion);
}

ResultatMessage* Texte(ResultatMessage* out, const char* texte, const Constantes& k) {
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, k);
}

// Lets a null node through as null, so callers need no test just for this step. Those that cite a
// node still check it beforehand, as a sentence without its word would make no sense.
SArbre* Porteur(SArbre* n) { return n ? n->DonneNoeudPorteur() : nullptr; }

// ‹avant›‹noeud:1›‹apres›; the empty result without the node.
ResultatMessage* AutourDuNoeud(ResultatMessage* out, SArbre* noeud, const char* avant, const char* apres,
                               const Constantes& k) {
  // The test precedes any text so that no half-built sentence is returned. The two surrounding
  // strings must bring their own spaces, since none is added around the cited word.
  if (!noeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(avant);
  c.AjouteRefMot(Porteur(noeud)).AjouteCode(1);
  c.AjouteTexte(apres);
  return Remplis(out, c, k);
}

// Level 1 and the setting on pejorative terms for people are common to this group. Only the
// replacement varies, and it is absent by default.
Constantes Pejoratif(const char16_t* suggestion = nullptr) {
  return {EB_PejHumain, G_Pejoratif, ePrismeFR::AlertesLexiqueNiveaux,
          70,           1,           IdReglageFR(pos::kOffensantsAlerterPejoratifHumainMoyen),
          suggestion};
}

// The argument decides whether the message is tied to the setting on archaic words. With false, as
// for the date preceded by «ce», it names no setting; nature 95 and level 2 are the same in both
// cases.
Constantes Vieilli(bool reglage) {
  return {EB_Vx, G_Vieux, ePrismeFR::ErreursSyntaxeDivers,
          95,    2,       reglage ? IdReglageFR(pos::kNiveauxAlerterArchaiquesMoyen) : IdReglage()};
}

Constantes Apostrophe() { return {EB_Apostrophe, G_Elision, ePrismeFR::ErreursSyntaxeEuphonie, 29, 2}; }

// Calques are only alerted: the alert is on and «report as errors» off.
bool CalquesEnAlerteSeulement(const ReglagesFR* r) {
  // True only with the alert on and the replacement off. If both are on, if the alert is off, or
  // if there are no settings at all, the result is false and the caller reports an error instead
  // of an alert.
  return r && r->Booleen(pos::kExpressionsAnglaisesAlerterCalques) &&
         !r->Booleen(pos::kExpressionsAnglaisesRemplacerCalques);
}

}  // namespace

namespace messages {

ResultatMessage* MessageAlertePejEtreCoutumierDeInf(ResultatMessage* out, CorrectionCandidateFR&) {
  // No replacement is passed, because the sentence only explains the expression in general terms.
  return Texte(out,
               "\vGÊtre coutumier ou coutumière de faire qqch.\vg, qui signifie «en avoir l’habitude», constitue une "
               "expression péjorative.",
               Pejoratif());
}

ResultatMessage* MessageAlertePejFemmeGalante(ResultatMessage* out, CorrectionCandidateFR&) {
  // The replacement repeats the gloss quoted in the text. If one is reworded, the other should
  // follow.
  return Texte(out,
               "\vGFemme galante\vg, qui signifie «femme de mœurs libres», constitue une expression péjorative et "
               "vieillie.",
               Pejoratif(u"femme de mœurs libres"));
}

ResultatMessage* MessageAlerteVxCODLequelRelatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The pronoun is cited as written by the user, so one sentence serves the various forms of
  // «lequel».
  return AutourDuNoeud(out, o.premierNoeud, "L’emploi de ",
                       " comme pronom relatif est vieilli. On utilise plutôt aujourd’hui le pronom \vGque\vg.",
                       Vieilli(true));
}

ResultatMessage* MessageAlerteVxDateAvecDeterCe(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The first string is empty because the sentence opens with the cited determiner itself.
  return AutourDuNoeud(out, o.premierNoeud, "", " devant une date est vieilli; \vGle\vg est préférable.",
                       Vieilli(false));
}

ResultatMessage* MessageAlerteVxQuiQue(ResultatMessage* out, CorrectionCandidateFR&) {
  // The replacement is described in the sentence but not offered as a suggestion, so the user
  // makes this change by hand.
  return Texte(out, "Usage vieilli: \vGqui que ce soit que\vg au lieu de \vGqui que\vg ferait plus moderne.",
               Vieilli(true));
}

ResultatMessage* MessageAlerteVxQuiQueSoitSN(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "Usage vieilli: \vGquel\vg au lieu de \vGqui\vg ferait plus moderne.", Vieilli(true));
}

ResultatMessage* MessageAlerteSEcritEnDeuxMotsAvenir(ResultatMessage* out, CorrectionCandidateFR&) {
  // The defaults 15, 0 and IdReglage() are written out only to reach the last field, the
  // suggestion.
  return Texte(
      out, "La séquence \vGà venir\vg (en deux mots) semble plus appropriée ici.",
      {EB_SEcritEnDeuxMots, G_Decoupage, ePrismeFR::AlertesOrthographeHomophones, 15, 0, IdReglage(), u"à venir"});
}

ResultatMessage* MessageAlerteSEcritEnDeuxMotsPourquoiFaire(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Beside «faire» the spelling in two words is stated as a fact, hence level 2 and an error
  // prism. The reverse case, «pour quoi» to «pourquoi», depends on the meaning and is only an
  // alert.
  return AutourDuNoeud(out, o.premierNoeud, "Dans cette expression avec \vGfaire\vg, ", " s’écrit en deux mots.",
                       {EB_SEcritEnDeuxMots, G_PourquoiEtPourQuoi, ePrismeFR::ErreursOrthographeDecoupage, 15, 2});
}

ResultatMessage* MessageAlerteSEcritEnUnSeulMotEnFin(ResultatMessage* out, CorrectionCandidateFR&) {
  // The spelling depends on a sense that the user must judge, so the text sets out the condition
  // at level 0 while still offering «enfin».
  return Texte(
      out,
      "Si \vGen fin\vg marque une conclusion ou le terme d’une longue attente, il s’agit alors de l’adverbe, "
      "et il s’écrit en un mot: \vGenfin\vg.",
      {EB_SEcritEnUnSeulMot, G_Decoupage, ePrismeFR::AlertesOrthographeHomophones, 15, 0, IdReglage(), u"enfin"});
}

ResultatMessage* MessageAlerteSEcritEnUnSeulMotEnSuite(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(
      out,
      "Si \vGen suite\vg signifie ici «après» ou «deuxièmement», il s’agit alors de l’adverbe, et il s’écrit "
      "en un mot: \vGensuite\vg.",
      {EB_SEcritEnUnSeulMot, G_Decoupage, ePrismeFR::AlertesOrthographeHomophones, 15, 0, IdReglage(), u"ensuite"});
}

ResultatMessage* MessageAlerteSEcritEnUnSeulMotPourQuoi(ResultatMessage* out, CorrectionCandidateFR&) {
  // Both spellings exist, so each is explained with its meaning. The suggestion covers only the
  // second case, «pour quelle raison».
  return Texte(out,
               "\vGPour quoi\vg s'écrit bien en deux mots s'il signifie «pour quelle chose». S’il signifie «pour "
               "quelle raison», il s'écrit en un mot.",
               {EB_SEcritEnUnSeulMot, G_PourquoiEtPourQuoi, ePrismeFR::AlertesOrthographeHomophones, 15, 0, IdReglage(),
                u"pourquoi"});
}

ResultatMessage* MessageAlerteTDURequisAppos(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence cites the base noun and the noun in apposition together, then the second one
  // alone, so both nodes are required.
  if (!o.noeudReferent || !o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("À moins que ");
  c.AjouteRefMot(Porteur(o.noeudReferent)).AjouteCode(1);
  c.AjouteTexte(" ");
  c.AjouteRefMot(Porteur(o.premierNoeud)).AjouteCode(1);
  c.AjouteTexte(" soit ici une raison sociale, ");
  // The second mention of the apposition uses 0x801, which is the code 1 of the first mention with
  // the bit 0x800 added. The two mentions are thus not interchangeable.
  c.AjouteRefMot(Porteur(o.premierNoeud)).AjouteCode(0x801);
  c.AjouteTexte(", en apposition, devrait prendre un trait d’union.");
  return Remplis(out, c, {EB_TDURequis, G_TDUDansLAppos, ePrismeFR::AlertesOrthographeDivers});
}

ResultatMessage* MessageAlerteTDURequisConfSesCesAvecParticuleAdv(ResultatMessage* out, CorrectionCandidateFR&) {
  // Two corrections depend on each other here: if «là» is the particle, the hyphen is needed and
  // «ses» must also become «ces». The text states them together so that the user does not apply
  // just one.
  return Texte(out,
               "Si \vGlà\vg est une particule liée au démonstratif, le trait d’union est requis et \vGses\vg devrait "
               "s’écrire \vGces\vg.",
               {EB_TDURequis, G_DefParticuleAdv, ePrismeFR::ErreursOrthographeTraitDUnion, 5, 2});
}

ResultatMessage* MessageAlerteTDURequisRoleApposay(ResultatMessage* out, CorrectionCandidateFR&) {
  // The list stops at nature 91, so the level keeps its default 0, in line with the «généralement»
  // of the text.
  return Texte(out, "Deux noms de fonction sociale s’unissent généralement avec un trait d’union.",
               {EB_TDURequis, G_TDUDansLAppos, ePrismeFR::AlertesOrthographeDivers, 91});
}

ResultatMessage* MessageSoudure_ApostropheDeTrop(ResultatMessage* out, CorrectionCandidateFR&) {
  // Shares all its constants with the opposite message below; only the sentence tells whether the
  // apostrophe must go or be added.
  return Texte(out, "L’apostrophe n’est pas requise.", Apostrophe());
}

ResultatMessage* MessageSoudure_ApostropheRequise(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "L’apostrophe est requise.", Apostrophe());
}

ResultatMessage* MessageAlertePrefixeGentileAvecMereGentile(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The message sends the user back to another word, the referent, whose decision applies here
  // too. Without both words there is no link to express, hence the empty result.
  if (!o.noeudReferent || !o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Vérifiez le message sous ");
  c.AjouteRefMot(Porteur(o.noeudReferent)).AjouteCode(1);
  c.AjouteTexte(" puis appliquez la même décision à ");
  c.AjouteRefMot(Porteur(o.premierNoeud)).AjouteCode(1);
  c.AjouteTexte(".");
  return Remplis(out, c,
                 {EB_MajusGentileSelonSens, G_GentileNom, ePrismeFR::AlertesOrthographeMajuscule, 23, 1,
                  IdReglageFR(pos::kMajusculesAlerterGentiles)});
}

ResultatMessage* MessageSubstitue_Assistant_Aide(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The node linked to the last word is the one after which the adjective would be placed. It is
  // cited in the text, so the message is empty without it.
  SArbre* suivant = o.DonneNoeudLieDernierMot();
  // The gender is read from the word's source reading, while the number comes from the node
  // further down. The reading may be missing even when the node has a word, so it is tested before
  // use.
  Mot* remplace = o.premierNoeud && o.premierNoeud->mot ? o.premierNoeud->mot->DonneLectureSource() : nullptr;
  if (!suivant || !remplace) return MessageVide(out);
  const bool alerte = CalquesEnAlerteSeulement(o.DonneReglagesFR());
  const bool masculin = remplace->DonneGenre() == 1;
  // Makes the adjective agree with the noun it would follow: a feminine reading with number 1
  // gives «adjointe», and with any other number «adjointes». A gender other than 1 counts as
  // feminine.
  const char* adjectif = o.premierNoeud->DonneNombreLex() == 1 ? (masculin ? "adjoint" : "adjointe")
                                                               : (masculin ? "adjoints" : "adjointes");
  typContexte c;
  c.AjouteTexte(
      "Cet emploi avec \vGassistant\vg est un calque. Selon le contexte, utiliser plutôt \vGaide\vg, ou "
      "faire suivre ");
  c.AjouteRefMot(Porteur(suivant)).AjouteCode(1);
  c.AjouteTexte(" de l’adjectif \vG").AjouteTexte(adjectif).AjouteTexte("\vg.");
  // The user's choice on calques changes the prism and the level together: an alert at level 1, or
  // an error at level 2. The setting named in the message is the same in both cases.
  return Remplis(
      out, c,
      {EB_Calque, G_ApposAttacheeAcc, alerte ? ePrismeFR::AlertesGrammaireNom : ePrismeFR::ErreursGrammaireNom, 15,
       alerte ? 1u : 2u, IdReglageFR(pos::kExpressionsAnglaisesAlerterCalques)});
}

// A colour adjective after another: joined by a hyphen when it is a colour
// of its own, not when it is a shade (agreement flag 4); each word proposed
// in its node's number.
ResultatMessage* MessageAlerteTDURequisAdjSurAdjDeCouleur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* premier = o.premierNoeud;
  // Only the first colour is required. The second may be missing: it then counts as a true colour,
  // and its part of the suggestion is empty.
  if (!premier) return MessageVide(out);
  SArbre* second = o.dernierNoeud;
  const Mot* motSecond = second ? second->DonneMot() : nullptr;
  // This flag governs the whole message: the sentence shown and the separator in the suggestion
  // both follow from it, so they cannot contradict each other.
  const bool nuance = motSecond && motSecond->EstDrapeauAccord4();
  typContexte c;
  AjouteGabarit(c, o,
                nuance ? "Si ⟨dernierNoeud:1⟩ est une simple nuance de ⟨premierNoeud:1⟩, alors le trait d’union n’est "
                         "pas requis."
                       : "Si ⟨dernierNoeud:1⟩ représente une véritable couleur (comme «jaune»), il doit s’unir à "
                         "⟨premierNoeud:1⟩ avec un trait d’union.");
  // Bit 0 of the node's number selects the singular: 1 gives the singular form, 2 the plural. Each
  // word is read with its own node, so the two may differ in number. A missing node or word gives
  // an empty string.
  auto forme = [](SArbre* n) {
    const Mot* m = n ? n->DonneMot() : nullptr;
    if (!m) return kdt::ChaineN("");
    return (n->DonneNombreLex() & 1) ? m->DonneFormeSinguliere() : m->DonneFormePluriel();
  };
  // With «bleu» then «vert», both singular, the suggestion is «bleu-vert» when the second word
  // lacks the flag, and «bleu vert» when it has it.
  kdt::ChaineN suggestion = forme(premier);
  suggestion += kdt::ChaineN(nuance ? " " : "-");
  suggestion += forme(second);
  // The type remains EB_TDURequis even when the text says that the hyphen is not needed, so code
  // that sorts by type will not tell the two cases apart. The suggestion is moved and must not be
  // used after this call.
  return RemplisResultatMessage(out, 91, 0, EB_TDURequis, c, 597, IdPrisme{ePrismeFR::AlertesGrammaireAdjectif},
                                IdReglage(), TypeSuggestion{std::move(suggestion)});
}

}  // namespace messages
