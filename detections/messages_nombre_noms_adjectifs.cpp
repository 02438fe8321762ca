// The alerts and errors on the number of nouns and adjectives: a plural
// correct but unusual or rarer than another, a word usually singular or
// plural, an agreement forbidden in a fixed expression, two nouns of persons
// of different sex.
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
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
#include "verbule/guides.h"

namespace messages {

namespace {

namespace pos = reglages_fr::pos;

// Builds the alerts on the number of nouns and adjectives, each through RemplisAlerte, which
// receives a text, an error type, a level, an article and a prism. A fixed wording goes in as a
// template whose ⟨…⟩ marks cite nodes or words of the candidate `o`. A wording that depends on the
// word is first assembled in a typContexte, and the text slot is then nullptr. Where a replacement
// can be offered, Suggere wraps it as the last argument. Local helpers write into the context or
// answer yes or no, and leave the final call to the public function.
TypeSuggestion Suggere(kdt::ChaineN texte) {
  TypeSuggestion s;
  s.texte = std::move(texte);
  return s;
}

}  // namespace

ResultatMessage* MessageAlertePapas_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"S’il y a \vGplusieurs \vg⟨premierNoeud:1⟩, le pluriel est correct. Mais dans ce contexte, c’est le "
       "singulier qu’on emploie le plus souvent.",
       EB_HabituellementSing, 15, 1, 0, ePrismeFR::AlertesGrammaireNom});
}

// The more frequent plural is the value of trait 4030 of the noun.
ResultatMessage* MessageAlertePlurRare(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Read once and used both in the sentence and as the suggestion, so the two cannot disagree.
  // Without a node the string is empty.
  const kdt::ChaineN pluriel = o.premierNoeud ? o.premierNoeud->DonneTexteTrait5(4030) : kdt::ChaineN();
  typContexte c;
  c.AjouteTexte("La forme plurielle \vG").AjouteChaine(pluriel).AjouteTexte("\vg est plus fréquente. ");
  AjouteGabarit(c, o, "Vérifiez que le pluriel ⟨premierNoeud:1⟩ est approprié ici.");
  return RemplisAlerte(out, c,
                       {nullptr, EB_FormePlurRare, 15, 0, ArborescenceGuide::LienDicoDef(),
                        ePrismeFR::ErreursGrammaireNom, IdReglageFR(pos::kAuteurHabilete)},
                       Suggere(pluriel));
}

// Both plurals are written out in the text and nothing is read from the candidate, so the sentence
// is true for this one adjective and cannot be reused for another.
ResultatMessage* MessageAlertePlurRareChatainMascPlurInv(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"Le masculin pluriel \vGchâtains\vg est plus fréquent que \vGchâtain\vg.", EB_FormePlurRare, 15,
                        0, 541, ePrismeFR::AlertesGrammaireAdjectif});
}

// Both words of the expression change («quelques» to «quelque», «choses» to «chose»), so the
// suggestion is the whole phrase as a literal, not an inflected form of one word.
ResultatMessage* MessageAlerteQuelquesChoses_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"Si l’expression \vGquelques choses\vg signifie «une chose indéterminée», et pas «un petit nombre de "
       "choses», alors le singulier est requis.",
       EB_SingRequis, 15, 0, 0, ePrismeFR::AlertesGrammaireNom},
      Suggere(kdt::ChaineN("quelque chose")));
}

// The sexes are not compared here. The text states the mismatch as established, so call this after
// it has been found, with the two nouns in premierNoeud and noeudLie.
ResultatMessage* MessageAlerteSexeIncompatible_NomRoleOuPeuple(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:7⟩ et ⟨noeudLie:7⟩ ne représentent pas des personnes de même sexe.",
                        EB_SexeIncompatible, 15, 0, 176, ePrismeFR::AlertesGrammaireNom});
}

ResultatMessage* MessageAlerteSiNecessaire_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The suggestion is the plural of premierNoeud, the adjective («nécessaire» gives
  // «nécessaires»), while the text cites noeudLie, the word it would agree with. Without a word
  // the alert goes out with an empty suggestion.
  const Mot* m = o.premierNoeud ? o.premierNoeud->mot : nullptr;
  return RemplisAlerte(
      out, o,
      {"Si l’expression \vGsi nécessaire\vg signifie ici «tellement nécessaire», \vGnécessaire\vg devrait "
       "s’accorder au pluriel avec ⟨noeudLie:1⟩.",
       EB_NombreToutCourt, 15, 0, 0, ePrismeFR::AlertesGrammaireAdjectif},
      Suggere(m ? m->DonneFormePluriel() : kdt::ChaineN()));
}

ResultatMessage* MessageAlerteSimpleHommesFemmesOuDamesSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"⟨premierMot:2001⟩ s’écrit bien au pluriel dans l’expression \vGun simple\vg ⟨premierMot:2001⟩ "
                        "(«compétition sportive»). Autrement, il s’accorde au singulier avec \vGsimple\vg.",
                        EB_HabituellementSing, 15, 0, 544, ePrismeFR::AlertesGrammaireNom});
}

// A word usually plural (singular only, trait 430) or usually singular.
ResultatMessage* MessageAlerteSingOuPlurInusite(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = o.premierMot;
  // The number, the trait and the suggested form are all read from this word, so a candidate
  // without one ends in the empty message.
  if (!m) return MessageVide(out);
  // This flag drives the sentence, the error type and the suggestion together. A singular word
  // with trait 430 gives «au pluriel.», EB_MotHabituellementPlur and its plural form. A plural
  // word, or a word without the trait, takes the singular side of all three.
  const bool pluriel = m->DonneNombre() == 1 && m->ATrait(430);
  typContexte c;
  AjouteGabarit(c, o, "⟨premierMot:2002⟩ s’emploie généralement au ");
  c.AjouteTexte(pluriel ? "pluriel." : "singulier.");
  return RemplisAlerte(out, c,
                       {nullptr, pluriel ? EB_MotHabituellementPlur : EB_MotHabituellementSing, 65, 0,
                        ArborescenceGuide::LienDicoDef(), ePrismeFR::AlertesOrthographeDivers},
                       Suggere(pluriel ? m->DonneFormePluriel() : m->DonneFormeSinguliere()));
}

ResultatMessage* MessageAlerteToutesEspeces_HabituellementSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o,
                       {"On accorde généralement le groupe nominal ⟨premierNoeud:5⟩ au singulier.",
                        EB_HabituellementSing, 15, 1, 1590, ePrismeFR::AlertesGrammaireNom});
}

ResultatMessage* MessageAlerteTrAccordImpertinent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"L’accord est interdit dans ce contexte.", EB_AccInterdit, 2, 2, 504, ePrismeFR::ErreursOrthographeFlexion});
}

// Shares its sentence, level, article and prism with MessageAlerteTrAccordImpertinent. The error
// type (EB_PlurInterdit against EB_AccInterdit) and the number after it (57 against 2) are what
// tell the two apart.
ResultatMessage* MessageAlerteTrMauvaisUsagePlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      {"L’accord est interdit dans ce contexte.", EB_PlurInterdit, 57, 2, 504, ePrismeFR::ErreursOrthographeFlexion});
}

// «un des plus …» or «un des moins …».
ResultatMessage* MessageAlerteUnDesPlusAdjSing_HabituellementPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent) return MessageVide(out);
  // A referent that is not MotFixeDesPlus, or that has no word, is worded as «des moins».
  const bool plus = o.noeudReferent->mot && o.noeudReferent->mot->EstMotFixe(MotFixeDesPlus);
  typContexte c;
  // With «des plus» the pieces give «remplacer des plus par extrêmement. Si le sens est plutôt
  // parmi les plus…, alors», and with «des moins» the replacement is «très peu». The \vG opened
  // before «parmi les» is closed two pieces later, after the ellipsis, so these calls must keep
  // their order.
  c.AjouteTexte("Le singulier est correct si on peut remplacer ");
  c.AjouteTexte(plus ? "\vGdes plus \vg" : "\vGdes moins \vg").AjouteTexte(" par ");
  c.AjouteTexte(plus ? "\vGextrêmement\vg" : "\vGtrès peu\vg").AjouteTexte(". Si le sens est plutôt \vGparmi les ");
  c.AjouteTexte(plus ? "plus" : "moins").AjouteTexte("…\vg, alors ");
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩ doit être au pluriel.");
  return RemplisAlerte(out, c, {nullptr, EB_HabituellementPlur, 65, 1, 537, ePrismeFR::AlertesGrammaireAdjectif});
}

namespace {

// A family name in the plural: the text for the word and its determiner
// (relation 122), appended to `c`; the level and the article may change.
void AjoutePlurielNomDeFamille(typContexte& c, CorrectionCandidateFR& o, std::uint32_t& niveau) {
  // Used by two branches below that differ in level alone: 1 when the name has information 1783
  // after «les», 2 when it has no compatible neighbour.
  static const char* const kInvariables =
      "Les prénoms et les noms de famille sont normalement invariables: ⟨premierNoeud:2⟩. S’il s’agit plutôt des "
      "membres de la famille illustre de ce nom, le pluriel avec \vGs\vg final est approprié.";
  // Not tested for null here, because the caller has already read a trait from the same node.
  SArbre* nom = o.premierNoeud;
  SArbre* det = nom->DonneDependantGauche(122);
  // Without a plural determiner on the left nothing is appended, and the caller ends up with an
  // empty text.
  if (!det || det->DonneNombreLex() != 2) return;
  const bool le = det->mot && det->mot->EstMotFixe(MotFixeLeDet);
  if (!(o.premierMot && o.premierMot->TexteFinitParS())) {
    // The name has no final «s» but carries information 1783, so asking for an «s» would be wrong
    // and the function stays silent.
    if (nom->AInfoFlexion(1783)) return;
    AjouteGabarit(c, o,
                  "S’il s’agit des membres de la famille illustre de ce nom, le pluriel devrait s’écrire avec un "
                  "\vGs\vg: \vGles\vg ⟨premierNoeud:2⟩\vGs\vg.");
    // Level 2 also makes the caller choose the error prism instead of the alert one.
    niveau = 2;
  } else if (nom->AInfoFlexion(1783) && le) {
    AjouteGabarit(c, o, kInvariables);
    niveau = 1;
  } else if (!ArbreAVoisinCompatible(nom)) {
    AjouteGabarit(c, o, kInvariables);
    niveau = 2;
  } else if (le) {
    // Reached with a final «s», a compatible neighbour, «les» as determiner and no information
    // 1783: the plural is accepted and merely explained. With another plural determiner and a
    // compatible neighbour, no branch writes.
    AjouteGabarit(c, o,
                  "S’il s’agit des membres de la famille illustre de ce nom, le pluriel s’écrit bien avec un \vGs\vg: "
                  "\vGles\vg ⟨premierNoeud:2⟩\vGs\vg. Autrement, les noms de famille sont normalement invariables.");
    niveau = 1;
  }
}

// A place name in the plural: correct for a divided region or a metaphor.
bool EstPlurielDeLieuAdmis(CorrectionCandidateFR& o) {
  SArbre* nom = o.premierNoeud;
  // The conditions below concern this one word. Any other place name, or a node without a word, is
  // accepted at once.
  if (!(nom->mot && nom->mot->EstMotFixe(MotFixeCanada))) return true;
  // A count of two justifies the plural, whether it is a separate numeral, as in «les deux
  // Canadas», or the determiner itself, as in «deux Canadas», tested further down.
  SArbre* numeral = nom->DonneDependantGauche(215);
  if (numeral && DonneValeurNumerale(numeral) == 2) return true;
  SArbre* det = nom->DonneDependantGauche(122);
  if (!det) return false;
  if (DonneValeurNumerale(det) == 2) return true;
  SArbre* mere = o.DonneArbreMaman();
  // The last accepted case is the plural under the word Union, as in «Union des Canadas». It needs
  // the plural definite determiner and a noun of category 406 as well.
  return mere && mere->mot && mere->mot->EstMotFixe(MotFixeUnion) && det->mot && det->mot->EstMotFixe(MotFixeLeDet) &&
         det->DonneNombreLex() == 2 && nom->DonneCategorie() == 406;
}

}  // namespace

// Proper nouns of persons (traits 1216, 1215) or places (1217) in the
// plural; a path that writes nothing leaves the text empty (no message).
ResultatMessage* MessageAlertePlurIncorrectNPDeLieuxOuDePersonnes(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* nom = o.premierNoeud;
  // Default level and article. The family name helper can raise the level through its reference
  // parameter, and the place name branch can change the article.
  std::uint32_t niveau = 1;
  std::int32_t article = 506;
  typContexte c;
  // The order matters: a name with trait 1216 is settled by the helper, even when that writes
  // nothing, and does not go on to the wording for 1215 or 1217.
  if (nom && nom->ATrait(1216)) {
    AjoutePlurielNomDeFamille(c, o, niveau);
  } else if (nom && nom->ATrait(1215)) {
    AjouteGabarit(c, o,
                  "S’il s’agit des membres de la famille illustre de ce nom, deux pluriels sont admis: \vGles\vg "
                  "⟨premierNoeud:2⟩ ou \vGles\vg ⟨premierNoeud:2⟩\vGs\vg. Autrement, les noms de famille sont "
                  "normalement invariables.");
  } else if (nom && nom->ATrait(1217) && o.premierMot && o.premierMot->TexteFinitParS()) {
    article = nom->AInfoFlexionSauf(1677, false, 0) ? 502 : 506;
    if (EstPlurielDeLieuAdmis(o))
      c.AjouteTexte(
          "On ajoute la marque du pluriel aux noms propres de régions géographiquement ou politiquement divisées "
          "(ex.: les deux Dakotas), ou encore s’ils sont employés métaphoriquement (ex.: les Babylones des temps "
          "modernes). Assurez-vous que le pluriel est approprié ici.");
  }
  // Level 2 can come from the family name helper alone, so names with trait 1215 and places are
  // reported under the alert prism.
  return RemplisAlerte(out, c,
                       {nullptr, EB_FormePlurIncorrecte, 15, niveau, article,
                        niveau == 2 ? ePrismeFR::ErreursOrthographeFlexion : ePrismeFR::AlertesOrthographeDivers});
}

}  // namespace messages
