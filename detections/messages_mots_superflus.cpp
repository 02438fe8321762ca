// Superfluous-word messages: doubled words, a redundant «de», «à», «ne»,
// «pas», «il», «y» or «-tu», determiners in dates and letter headings,
// «pendant durant», «ce vendredi prochain», the dollar sign after a
// currency written with D; and the messages of «est-ce que» outside a
// direct question.
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "reglages/positions_reglages.h"

namespace {

using namespace guides;
namespace pos = reglages_fr::pos;

// The values of one message; the family's defaults.
struct Constantes {
  // Filled by position, with trailing members left at their defaults: {G_Doublon, 31, EB_Doublon}
  // keeps prism ErreursSyntaxeDivers, a default setting and level 2. Setting a later member means
  // repeating the earlier ones, which is why several calls spell out 31 and EB_MotSuperflu. The
  // article has no default and must be given each time.
  std::int32_t article;
  std::uint16_t nature = 31;
  std::uint16_t typeErreur = EB_MotSuperflu;
  ePrismeFR prisme = ePrismeFR::ErreursSyntaxeDivers;
  IdReglage reglage = IdReglage();
  std::uint32_t niveau = 2;
};

// Single exit for the filled messages below. It reorders the values for RemplisResultatMessage,
// which wants the level between nature and type, and wraps the prism in an IdPrisme. Unless the
// caller says otherwise, no suggestion is attached.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const Constantes& k,
                         TypeSuggestion suggestion = kSansSuggestion) {
  return RemplisResultatMessage(out, k.nature, k.niveau, k.typeErreur, c, k.article, IdPrisme{k.prisme}, k.reglage,
                                suggestion);
}

// For sentences that cite no word of the candidate; those that cite exactly one usually go through
// AutourDuNoeud.
ResultatMessage* Texte(ResultatMessage* out, const char* texte, const Constantes& k,
                       TypeSuggestion suggestion = kSansSuggestion) {
  typContexte c;
  c.AjouteTexte(texte);
  return Remplis(out, c, k, suggestion);
}

// ‹avant›‹noeud, code›‹apres›, the node through its carrier; the empty result without it.
ResultatMessage* AutourDuNoeud(ResultatMessage* out, SArbre* noeud, std::uint16_t code, const char* avant,
                               const char* apres, const Constantes& k, TypeSuggestion suggestion = kSansSuggestion) {
  // Callers pass candidate nodes without testing them and rely on this check: a null node gives
  // the empty result instead of a sentence with a gap.
  if (!noeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte(avant);
  c.AjouteRefMot(noeud->DonneNoeudPorteur()).AjouteCode(code);
  c.AjouteTexte(apres);
  return Remplis(out, c, k, suggestion);
}

// The doubled-word constants: an error, or its alert twin.
Constantes Doublon(bool erreur) {
  // Starts from the error values, nature 31, level 2 and ErreursSyntaxeDivers, and the alert
  // overrides exactly these three. Type and guide stay common, so both forms still count as the
  // same kind of mistake.
  Constantes k{G_Doublon};
  k.typeErreur = EB_Doublon;
  if (!erreur) {
    k.nature = 15;
    k.niveau = 0;
    k.prisme = ePrismeFR::AlertesSyntaxeDivers;
  }
  return k;
}

// The traits of a word that a doubled form of another spelling names.
constexpr typTrait kTraitsRepetition[] = {2757, 2758, 2759, 2760, 2761, 2762, 2763, 2764, 2765, 2766, 2767, 2768, 2870};

// A trait counts whether it is on the node or on the word's lexie. A node without a word, or a
// word without a lexie, is judged on the node alone. The node itself must not be null;
// RemplisMessageDoublon tests it first.
bool ATraitRepetition(SArbre* n) {
  const Lexie* lexie = n->mot ? n->mot->DonneLexie() : nullptr;
  for (typTrait t : kTraitsRepetition)
    if (n->ATrait(t) || (lexie && lexie->ATrait(t))) return true;
  return false;
}

// An adverb of insistence (traits 1022, 1037, 1017).
bool EstAdverbeDInsistance(SArbre* n) {
  // Category 35 is mandatory, while one of the three traits is enough. A node without a word is
  // never an adverb of insistence.
  return n->mot && n->mot->EstCategorie(35) && (n->ATrait(1022) || n->ATrait(1037) || n->ATrait(1017));
}

// The forms of «que» (conjunction, relative, interrogative, comparative…).
bool EstFormeDeQue(const Mot& m) {
  // Takes a reference, so callers must have tested their pointer before asking.
  const auto c = m.DonneCategorie();
  return c == 170 || c == 126 || c == 125 || c == 19 || c == 32;
}

// Chooses between naming one repeated word and speaking of «ces mots». It never returns the empty
// result: when nodes are absent, the general sentence is used, since it cites nothing.
ResultatMessage* RemplisMessageDoublon(ResultatMessage* out, CorrectionCandidateFR& o, bool erreur) {
  SArbre* n = o.premierNoeud;
  SArbre* autre = o.DonneNoeudLiePremierMot();
  typContexte c;
  // One word is named only when the linked node has a repetition trait and its spelling differs
  // from the first node's. Two identical spellings fail the last comparison and get the general
  // sentence. The null tests come first because ATraitRepetition and DonneChaine dereference what
  // they are given.
  if (n && autre && ATraitRepetition(autre) && autre->mot && n->mot &&
      !(autre->mot->DonneChaine() == n->mot->DonneChaine())) {
    c.AjouteTexte("Le mot ");
    c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(1);
    c.AjouteTexte(" semble être répété involontairement.");
  } else {
    c.AjouteTexte("Ces mots semblent être répétés involontairement");
    // The reservation about deliberate insistence sits before the full stop, which is added
    // separately so that the sentence ends correctly with or without it.
    if (n && EstAdverbeDInsistance(n)) c.AjouteTexte(", à moins qu’il ne s’agisse d’une insistance délibérée");
    c.AjouteTexte(".");
  }
  // The error suggests removing the second occurrence; the alert may be meant.
  return Remplis(out, c, Doublon(erreur), erreur ? kSuggereSuppression : kSansSuggestion);
}

// The word cited is the conjunction linked to the first word, not the «que» itself. As with other
// doublets, removal is suggested for the error and withheld for the alert.
ResultatMessage* RemplisMessageDoublonQue(ResultatMessage* out, CorrectionCandidateFR& o, bool erreur) {
  return AutourDuNoeud(out, o.DonneNoeudLiePremierMot(), 1, "Le \vGque\vg répète la terminaison de la conjonction ",
                       ".", Doublon(erreur), erreur ? kSuggereSuppression : kSansSuggestion);
}

// The weekday is the related node here. In a heading the text also advises dropping the determiner
// altogether; elsewhere it only says which word should carry it.
ResultatMessage* RemplisMessageDeterminantDansDate(ResultatMessage* out, CorrectionCandidateFR& o, bool enEntete) {
  // Nature becomes 15, but the level stays at the default 2 and the prism at ErreursSyntaxeDivers,
  // unlike the alert form of Doublon.
  Constantes k{G_Dates, 15, EB_DateDetMalPlacay};
  return AutourDuNoeud(out, o.noeudReferent, 1, "Seul le jour de la semaine (",
                       enEntete ? ") doit être précédé d’un déterminant. En outre, en entête, on recommande de "
                                  "supprimer le déterminant."
                                : ") doit être précédé d’un déterminant.",
                       k);
}

// The explanation is common to both callers; reformuler only adds the advice to rephrase, and no
// node is needed in either case.
ResultatMessage* RemplisMessageEstCeQue(ResultatMessage* out, bool reformuler) {
  typContexte c;
  c.AjouteTexte(
      "\vGEst-ce que\vg ne s’emploie que dans une question directe. Or, la phrase présente plutôt une "
      "interrogative indirecte.");
  c.AjouteTexte(reformuler ? " Il faudrait reformuler sans \vGest-ce que\vg." : "");
  return Remplis(out, c, {G_StructInterroIndir, 31, EB_EstCeQueInterdit, ePrismeFR::ErreursSyntaxeInterrogative});
}

// Shared by the «ce vendredi prochain» and «pendant durant» messages, so both follow the same
// setting.
IdReglage ReglagePleonasmes() { return IdReglageFR(pos::kConfusionsPleonasmesMoyen); }

}  // namespace

namespace messages {

ResultatMessage* MessageMotsSuperflus_CeVendrediProchain(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* jour = o.noeudReferent;
  // The adjective is the right dependent 150 of the weekday. A null jour gives a null adjectif, so
  // the test below need not mention jour although it is dereferenced later.
  SArbre* adjectif = jour ? jour->DonneDependantDroite(150) : nullptr;
  if (!adjectif || !o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Pour désigner précisément ");
  c.AjouteRefMot(jour->DonneNoeudPorteur()).AjouteCode(5);
  c.AjouteTexte(", le déterminant démonstratif et ");
  c.AjouteRefMot(adjectif->DonneNoeudPorteur()).AjouteCode(0x801);
  // The sentence offers two ways out, removing the first node or the adjective. The adjective is
  // therefore cited twice, with code 0x801 in the explanation and plain code 1 in the advice.
  c.AjouteTexte(" sont redondants. Supprimez ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" (ou  ");
  c.AjouteRefMot(adjectif->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(").");
  return Remplis(out, c, {G_Pleonasme, 31, EB_PleonasmeSynt, ePrismeFR::ErreursLexiquePleonasmes, ReglagePleonasmes()});
}

ResultatMessage* MessageMotsSuperflus_ClitYRedondant(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* lie = o.noeudReferent;
  if (!lie) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le pronom \vGy\vg semble remplir le même rôle que ");
  // For a word of category 143 the text writes «le pronom où» literally; any other node, including
  // one without a word, is cited through its carrier.
  if (lie->mot && lie->mot->EstCategorie(143))
    c.AjouteTexte("le pronom \vGoù\vg");
  else
    c.AjouteRefMot(lie->DonneNoeudPorteur()).AjouteCode(6);
  c.AjouteTexte("; si c’est bien le cas, il est de trop.");
  return Remplis(out, c, {G_YRedondant, 31, EB_ClitYRedondant});
}

ResultatMessage* MessageMotsSuperflus_De_DeSNSurPron(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "La préposition \vGde\vg semble répétée involontairement dans cette construction.",
               {G_Doublon, 31, EB_Doublon});
}

ResultatMessage* MessageMotsSuperflus_De_DeSNSurPronEn(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "Dans cette expression avec \vGen\vg, le \vGde\vg à droite du verbe est superflu.",
               {G_RegimeDuVerbe, 31, EB_MotSuperflu, ePrismeFR::ErreursSyntaxePronom});
}

ResultatMessage* MessageMotsSuperflus_De_NEutEteDeQqch(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* lie = o.noeudReferent;
  if (!lie) return MessageVide(out);
  // Only the low byte of the verbal traits is compared, so higher bits do not matter: 0x0201 &
  // 0xff is 1 and selects «n’était», while 0x0102 gives 2 and selects «n’eût été».
  const bool imparfait = (lie->DonneTraitsVerbaux() & 0xff) == 1;
  typContexte c;
  c.AjouteTexte("La préposition \vGde\vg est superflue dans l'expression ");
  c.AjouteTexte(imparfait ? "\vGn’était de qqch.\vg " : "\vGn’eût été de qqch.\vg ");
  c.AjouteTexte("On dit plutôt ");
  // The same flag picks the faulty expression above and its replacement here, so the two always
  // agree.
  c.AjouteTexte(imparfait ? "\vGn’était qqch.\vg " : "\vGn’eût été qqch.\vg ");
  return Remplis(out, c, {G_StructInterroIndir, 31, EB_MotSuperflu, ePrismeFR::ErreursSyntaxeInterrogative});
}

// The article is 0 here, where most messages give a guide constant, and the locution is taken from
// the related node.
ResultatMessage* MessageMotsSuperflus_Det_ApresLocPrepDet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, o.noeudReferent, 6, "La locution prépositionnelle ",
                       " s’utilise toujours sans déterminant.",
                       {0, 51, EB_MotSuperflu, ePrismeFR::AlertesSyntaxePreposition});
}

// The word cited is the determiner to drop, held by the first node; the two functions that follow
// cite the weekday from the related node instead.
ResultatMessage* MessageMotsSuperflus_Det_DateEnteteDeLettre(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, o.premierNoeud, 1,
                       "Quand le jour de la semaine figure dans une date en entête, il ne doit pas être précédé de ",
                       ".", {G_Dates, 15, EB_DateDetSuperfluEnteteDeLettre});
}

ResultatMessage* MessageMotsSuperflus_Det_MalPlacayDansDate1(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDeterminantDansDate(out, o, false);
}

ResultatMessage* MessageMotsSuperflus_Det_MalPlacayDansDate2(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDeterminantDansDate(out, o, true);
}

ResultatMessage* MessageMotsSuperflus_Doublon(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDoublon(out, o, true);
}

ResultatMessage* MessageMotsSuperflus_Doublon_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDoublon(out, o, false);
}

// Cites the repeated element and leaves the decision to the writer: no suggestion is attached, and
// the nature is 99 instead of the 31 or 15 of the other doublets.
ResultatMessage* MessageMotsSuperflus_Doublon_DansListe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, o.premierNoeud, 8, "L’énumération contient déjà l’élément ", ". Ajustez au besoin.",
                       {G_Doublon, 99, EB_Doublon});
}

ResultatMessage* MessageMotsSuperflus_Doublon_Que(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDoublonQue(out, o, true);
}

ResultatMessage* MessageMotsSuperflus_Doublon_Que_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDoublonQue(out, o, false);
}

ResultatMessage* MessageMotsSuperflus_EstCeQue_InterroIndir(ResultatMessage* out, CorrectionCandidateFR&) {
  return RemplisMessageEstCeQue(out, false);
}

// Same explanation as the function above, with the advice to rephrase added.
ResultatMessage* MessageAlerteEstCeQueInterdit(ResultatMessage* out, CorrectionCandidateFR&) {
  return RemplisMessageEstCeQue(out, true);
}

ResultatMessage* MessageMotsSuperflus_Et_DansNombre(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, o.premierNoeud, 0x4801, "L’emploi ", " n’est pas recommandé dans ce contexte.",
                       {G_TDUNumeraux, 31, EB_MotSuperflu, ePrismeFR::ErreursGrammaireNumeral});
}

// Works on words, not tree nodes, and recognises two families of forbidden sequences, «de»
// followed by another «de»-like word and «que» followed by another «que»-like one. A pair that
// fits neither gives the empty result.
ResultatMessage* MessageMotsSuperflus_Haplologie(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* premier = o.premierMot;
  Mot* lie = o.motReferent;
  if (!premier || !lie) return MessageVide(out);
  typContexte c;
  // The second word needs more than its category: category 6 must also have EstDrapeauMorpho2, and
  // category 53 must satisfy EstTrait1064EtNombreEgal2. A pair failing here is still offered to
  // the «que» test below.
  if (premier->EstCategorie(6) && ((lie->EstCategorie(6) && lie->EstDrapeauMorpho2()) ||
                                   (lie->EstCategorie(53) && EstTrait1064EtNombreEgal2(lie)))) {
    c.AjouteTexte("La combinaison \vGde\vg ");
    c.AjouteRefMot(lie).AjouteCode(0x2001);
    c.AjouteTexte(" est interdite en français");
    // The exception for a particle in a surname makes sense only when the second word is itself
    // «de», so it is left out for category 53.
    if (!lie->EstCategorie(53))
      c.AjouteTexte(
          ", sauf si le deuxième \vGde\vg est une particule nobiliaire (ex.: «les romans de \vGDe\vg "
          "Maupassant»)");
    c.AjouteTexte(".");
  } else if (EstFormeDeQue(*premier) && (EstFormeDeQue(*lie) || lie->DonneCategorie() == 58)) {
    c.AjouteTexte("La combinaison \vGque\vg ");
    c.AjouteRefMot(lie).AjouteCode(0x2001);
    c.AjouteTexte(" est interdite en français.");
  } else {
    return MessageVide(out);
  }
  return Remplis(out, c, {G_Haplologie, 31, EB_Haplologie});
}

ResultatMessage* MessageMotsSuperflus_Il(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "Le pronom \vGil\vg semble répété involontairement dans cette construction.",
               {G_Doublon, 31, EB_Doublon});
}

ResultatMessage* MessageMotsSuperflus_NP_AppelDeLettre(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* appel = o.DonneNoeudLiePremierMot();
  if (!appel) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Dans l’appel d’une lettre, on ne mentionne que le titre de civilité (ex.: \vGMonsieur\vg).");
  // The remark about the full name is added only when the node has no left dependent 151; the node
  // is not cited, but it must exist for this check.
  if (!appel->DonneDependantGauche(151)) c.AjouteTexte(" (Le nom complet est correct dans la vedette.)");
  return Remplis(out, c,
                 {G_AppelDeLettre, 31, EB_AppelDeLettreMentionNP, ePrismeFR::ErreursLexiqueImproprietes,
                  IdReglageFR(pos::kGeneralAppelAvecNP)});
}

ResultatMessage* MessageMotsSuperflus_Ne(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Le \vGne\vg après \vGen\vg est mal positionné.");
  // The node is optional: without it, or without the flag on its word, the message is still
  // produced and only the explanation by spoken liaison is dropped.
  if (o.premierNoeud && o.premierNoeud->mot && o.premierNoeud->mot->EstDrapeauMorpho2())
    c.AjouteTexte(" Cette erreur est causée par la liaison à l’oral entre le \vGen\vg et le mot qui suit.");
  return Remplis(out, c, {G_PlaceDuNe, 31, EB_OrdreDesMots, ePrismeFR::ErreursSyntaxeNegative});
}

// The sentence tells the writer to remove the «ne», so it passes kSuggereSuppression, which the
// other fixed texts of this namespace do not.
ResultatMessage* MessageMotsSuperflus_Ne_SansNe(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "Enlevez le \vGne\vg. Un mot négatif trouvé à droite apporte déjà le sens négatif recherché.",
               {G_SansQueEtNeExpletif, 31, EB_NegSuperflue, ePrismeFR::ErreursSyntaxeNegative}, kSuggereSuppression);
}

ResultatMessage* MessageMotsSuperflus_PPSRepriseSuj(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Both nodes are cited, the pronoun from the first node and the construction from the related
  // one, so either being null gives the empty result.
  if (!o.noeudReferent || !o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le pronom de reprise ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(" est de trop dans cette construction avec ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(6);
  c.AjouteTexte(".");
  return Remplis(out, c, {0, 51, EB_MotSuperflu, ePrismeFR::ErreursSyntaxePreposition});
}

ResultatMessage* MessageMotsSuperflus_Pas_RedondantAvecNi(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out, "L’adverbe \vGpas\vg, associé à la conjonction \vGni\vg, est redondant.",
               {G_NeManquantOuDeTrop, 51, EB_NegSuperflue, ePrismeFR::ErreursSyntaxeNegative});
}

// The related node decides which of the two prepositions the text tells the writer to keep.
ResultatMessage* MessageMotsSuperflus_PendantDurant(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, o.noeudReferent, 1,
                       "Les prépositions \vGpendant\vg et \vGdurant\vg ont le même sens. Écrivez ", " seulement.",
                       {G_Pleonasme, 73, EB_PleonasmeSynt, ePrismeFR::ErreursLexiquePleonasmes, ReglagePleonasmes()});
}

ResultatMessage* MessageMotsSuperflus_PrepA(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, o.noeudReferent, 1, "La préposition \vGà\vg est de trop. Écrivez ", ", simplement.",
                       {0, 51, EB_MotSuperflu, ePrismeFR::AlertesSyntaxePreposition});
}

// Differs from the general «à» message above by its own guide, nature 15, an error prism and code
// 5 for the cited expression.
ResultatMessage* MessageMotsSuperflus_PrepA_SNTemporel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(
      out, o.noeudReferent, 5, "Dans cette expression temporelle, la préposition \vGà\vg est de trop. On écrit plutôt ",
      ", simplement.", {G_TemporelFautifPrepA, 15, EB_MotSuperflu, ePrismeFR::ErreursSyntaxePreposition});
}

ResultatMessage* MessageMotsSuperflus_SymboleDollar_CAD(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* montant = o.DonneNoeudLiePremierMot();
  // The amount must have trait 3723. It is sought on the node linked to the first word, then on
  // the one linked to the last word; if neither has the trait, montant ends up null and
  // AutourDuNoeud returns the empty result.
  if (!montant || !montant->ATrait(3723)) {
    montant = o.DonneNoeudLieDernierMot();
    if (montant && !montant->ATrait(3723)) montant = nullptr;
  }
  return AutourDuNoeud(out, montant, 1, "Dans ",
                       ", la lettre\u00a0\vGD\vg représente le mot \vGdollar\vg. Le symbole \vG$\vg est donc "
                       "redondant.",
                       {G_SymboleMonetaire, 31, EB_Redondant});
}

ResultatMessage* MessageMotsSuperflus_Tout_TousLesQuatreN(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* lie = o.noeudReferent;
  // The redundancy is between two words: the left dependent 215 of the related node, and the
  // determiner in the first node. Both must exist, because the text names each of them.
  SArbre* partenaire = lie ? lie->DonneDependantGauche(215) : nullptr;
  if (!partenaire || !o.premierNoeud) return MessageVide(out);
  // The carrier is fetched once since the determiner is cited twice, in the explanation and in the
  // advice to remove it.
  SArbre* determinant = o.premierNoeud->DonneNoeudPorteur();
  typContexte c;
  c.AjouteTexte("Dans ");
  c.AjouteRefMot(lie->DonneNoeudPorteur()).AjouteCode(0xE);
  c.AjouteTexte(", le déterminant ");
  c.AjouteRefMot(determinant).AjouteCode(1);
  c.AjouteTexte(" est redondant avec ");
  c.AjouteRefMot(partenaire->DonneNoeudPorteur()).AjouteCode(1);
  c.AjouteTexte(". Supprimez ");
  c.AjouteRefMot(determinant).AjouteCode(1);
  c.AjouteTexte(".");
  return Remplis(out, c, {G_AdjTout, 51, EB_MotSuperflu, ePrismeFR::ErreursLexiqueImproprietes});
}

ResultatMessage* MessageAlerteQuebecFamJePeuxTu(ResultatMessage* out, CorrectionCandidateFR&) {
  return Texte(out,
               "L’utilisation de \vG-\u2060tu\vg après un verbe qui a déjà un sujet relève de la langue orale "
               "familière du Québec.",
               {G_StructInterroDir, 80, EB_QuebecFam, ePrismeFR::ErreursSyntaxeInterrogative,
                IdReglageFR(pos::kDeriveQuebecOuFamiliersMoyen)});
}

// The first node is the word the official name does not contain. The message depends on a setting
// of the confusions group, not on one for superfluous words.
ResultatMessage* MessageMotsSuperflus_VilleX(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AutourDuNoeud(out, o.premierNoeud, 1, "Le nom officiel de cette municipalité n’inclut pas le mot ",
                       ", bien qu’on l’entende souvent formulé de cette façon.",
                       {G_VilleBrossard, 15, EB_ImpropreLex, ePrismeFR::ErreursOrthographeGraphie,
                        IdReglageFR(pos::kConfusionsAlerterSemantiquesMoyen)});
}

}  // namespace messages
