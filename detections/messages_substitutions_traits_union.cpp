// Extracted once from the member tables of the plural, substitution, hyphen and diacritic messages by a script kept out
// of the tree; the rows may be edited by hand; the counts are checked by TableTypesDeDetection.RecomptesDeLaTable
// (tests/detections/registre_types_test.cpp).
//
// Each message is a sentence in pieces: literal texts and references to the
// occurrence's words and nodes with their render codes; a reference to a
// missing object, or a missing object the message needs, gives the empty result.
// clang-format off
#include <cstdint>
#include <initializer_list>

#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_passes_impositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/guides.h"
#include "verbule/phrase.h"

namespace {

// These two guide links stand in the article column of a message, where most rows give a plain
// number such as 504. As constexpr values they can sit directly in the brace-initialised rows. The
// definition link is also the default article of MessagePluriel_PlurInvariable.
constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();
constexpr std::int32_t kLienDicoConj = ArborescenceGuide::LienDicoConj();

// Selects which pointer of the candidate a piece of a sentence cites. Aucun marks a piece of text
// alone and is the default in Morceau. A new enumerator needs its own case in Reference: without
// one the lookup falls through to null and a message that cites it comes out empty.
enum class Objet : std::uint8_t { Aucun, PremierMot, DernierMot, PremierNoeud, DernierNoeud, NoeudLie, MotLie };

// One step of a sentence: first the text, then the object cited after it. Words that follow a
// citation therefore belong to the next piece, as in {"Le pluriel ", PremierMot, 0x2003} followed
// by {" n’est correct…"}.
struct Morceau {
  const char* texte;
  Objet objet = Objet::Aucun;
  // Passed on right after the reference it applies to. It is not read when the piece cites no
  // object, because AjouteMorceaux moves to the next piece first.
  std::uint16_t code = 0;
};

// The fixed columns of a message, filled by position in brace lists such as {15, 2,
// EB_ImpropreLex, 233, 142, 4, 21}: nature 15, level 2, article 233, prism 142, setting panel 4,
// index 21. Several columns are plain integers, so two swapped values can still compile. Keep the
// field order, and add new fields at the end with a default.
struct Valeurs {
  std::uint16_t nature;
  std::uint32_t niveau;
  std::uint16_t typeErreur;
  std::int32_t article;
  std::uint16_t prisme;
  std::int16_t panneau = -1;  // the governing setting; -1: none
  // Read only when panneau is not negative, so a row that stops at the prism leaves both at their
  // defaults and has no governing setting.
  std::int16_t index = 0;
};

// The object as a message references it: a node through its carrier.
Mot* Reference(CorrectionCandidateFR& o, Objet objet) {
  // Words are returned as they are; a node case first picks the node, then goes through its
  // carrier. A null pointer in the candidate comes back as null, which the callers treat as a
  // missing object and turn into the empty message.
  switch (objet) {
    case Objet::PremierMot: return o.premierMot;
    case Objet::DernierMot: return o.dernierMot;
    case Objet::MotLie: return o.motReferent;
    case Objet::PremierNoeud:
    case Objet::DernierNoeud:
    case Objet::NoeudLie: {
      SArbre* n = objet == Objet::PremierNoeud ? o.premierNoeud : objet == Objet::DernierNoeud ? o.dernierNoeud
                                                                                              : o.noeudReferent;
      return n ? reinterpret_cast<Mot*>(n->DonneNoeudPorteur()) : nullptr;
    }
    case Objet::Aucun: break;
  }
  return nullptr;
}

// Appends the pieces; false when one cites a missing object.
bool AjouteMorceaux(typContexte& c, CorrectionCandidateFR& o, std::initializer_list<Morceau> morceaux) {
  // Pieces are appended in list order, text before reference. On a missing object the loop stops
  // halfway and leaves the context partly filled, so a caller that gets false must drop the
  // context and answer with MessageVide, as Remplis and RemplisMessageSoudurePrefixe do.
  for (const Morceau& m : morceaux) {
    c.AjouteTexte(m.texte);
    if (m.objet == Objet::Aucun) continue;
    Mot* objet = Reference(o, m.objet);
    if (!objet) return false;
    c.AjouteRefMot(objet).AjouteCode(m.code);
  }
  return true;
}

// Last step shared by the messages of this table that fill a Valeurs row, whether Remplis built
// their context or they built it themselves. It turns the plain numbers back into the types the
// filler takes: the prism is cast to ePrismeFR, and panel and index become an IdReglage.
ResultatMessage* RemplisContexte(ResultatMessage* out, typContexte& c, const Valeurs& k,
                                 const TypeSuggestion& suggestion = kSansSuggestion) {
  // A negative panel gives the default IdReglage, that is, no setting. Otherwise the pair is
  // completed with a first argument of 2: the row ending in 4, 21 becomes IdReglage(2, 4, 21).
  const IdReglage reglage = k.panneau < 0 ? IdReglage() : IdReglage(2, k.panneau, k.index);
  return RemplisResultatMessage(out, k.nature, k.niveau, k.typeErreur, c, k.article, IdPrisme(static_cast<ePrismeFR>(k.prisme)), reglage,
                                suggestion);
}

// Usual way to build a message from the candidate's own words and nodes. The objects in `requis`
// are checked before any text is appended; an object cited by a piece is checked again when its
// turn comes. Both failures give the same empty result, so a row that cites NoeudLie without
// listing it, such as MessageSubstitue_LeurSon, is still empty when that node is missing.
ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const Valeurs& k,
                         std::initializer_list<Morceau> morceaux, std::initializer_list<Objet> requis = {},
                         const TypeSuggestion& suggestion = kSansSuggestion) {
  for (Objet objet : requis)
    if (!Reference(o, objet)) return MessageVide(out);
  typContexte c;
  if (!AjouteMorceaux(c, o, morceaux)) return MessageVide(out);
  return RemplisContexte(out, c, k, suggestion);
}

// The word of a node is that fixed word.
bool NoeudEstMotFixe(const SArbre* n, NoMotFixe fixe) { return n && n->mot && n->mot->EstMotFixe(fixe); }

// A prefix whose rectified spelling the user imposes.
bool EstPrefixeRectifie(const CorrectionCandidateFR& o) {
  // False when there is no first word, so the prefix messages then keep their ordinary wording and
  // later come out empty, because they cite that word.
  return o.premierMot && o.premierMot->EstPrefixeEnGraphieRectifiee();
}

// Stored as an integer because the prism column of Valeurs is one; RemplisContexte casts it back
// to ePrismeFR.
constexpr std::uint16_t kPrismeTDUOrtho = static_cast<std::uint16_t>(ePrismeFR::ErreursOrthographeTraitDUnion);
// Panel and index are taken from the named setting, so the rows that use this pair follow it if
// its position changes.
constexpr std::int16_t kPanneauRectification = reglages_fr::pos::kRectificationChoixRectificationOrthographe.panneau;
constexpr std::int16_t kIndexRectification = reglages_fr::pos::kRectificationChoixRectificationOrthographe.index;

// The plural messages whose nature is 67 when another reading starts where
// the first word does in the analyser (Mot::TrouveMotSelon), else 64; `modele`
// as AjouteGabarit takes it.
std::uint16_t NaturePlurielSelonPhrase(const CorrectionCandidateFR& o) {
  // The predicate accepts any word, so the search asks whether another reading exists at all and
  // not which one. Without a first word the search is skipped and the nature is 64.
  const bool dansLaPhrase = o.premierMot && o.premierMot->TrouveMotSelon([](Mot*) { return true; }, false, false);
  return dansLaPhrase ? 67 : 64;
}

// Shared path of the plural messages whose nature depends on the analysis. The sentence is one
// template with its references written inside the text, not a list of Morceau. In the row given to
// RemplisLigne the error type comes before the nature, the reverse of Valeurs, so values must not
// be copied from one kind of row to the other unchanged.
ResultatMessage* RemplisPlurielSelonPhrase(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele,
                                           std::uint16_t typeErreur, std::int32_t article, ePrismeFR prisme) {
  return messages::RemplisLigne(out, o, {modele, typeErreur, NaturePlurielSelonPhrase(o), article, prisme});
}

}  // namespace

namespace messages {

// The sentence cites no object, so it is produced whatever pointers the candidate holds. The
// nature is fixed at 67 here, unlike the plural messages that go through NaturePlurielSelonPhrase.
ResultatMessage* MessagePluriel_MotInvariable_Adv(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {67, 2, EB_Inv, 504, 137},
                 {{"Un adverbe ne s’accorde jamais au pluriel."}});
}

// The word itself opens the sentence, so a candidate without a first word gives the empty message.
ResultatMessage* MessagePluriel_MotInvariable_CategInvariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {67, 2, EB_Inv, kLienDicoDef, 137},
                 {{"", Objet::PremierMot, 0x2801}, {" ne prend jamais la marque du pluriel."}});
}

ResultatMessage* MessagePluriel_MotInvariable_LocAdv(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {67, 2, EB_Inv, 504, 137},
                 {{"Cette locution adverbiale ne prend jamais la marque du pluriel."}});
}

// The text says «généralement», and the row matches it with EB_HabituellementSing instead of
// EB_Inv. The two messages on names of persons share this type but use article 506 where places
// use 502.
ResultatMessage* MessagePluriel_MotInvariable_NP_Lieu(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_HabituellementSing, 502, 137},
                 {{"Les noms propres géographiques sont généralement invariables."}});
}

ResultatMessage* MessagePluriel_MotInvariable_NP_NomOuPrenom(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_HabituellementSing, 506, 137},
                 {{"Les noms propres de personnes sont généralement invariables."}});
}

// Cites the plural as its own example and leaves the exception to the reader: the sentence accepts
// the form for an illustrious family and does not reject it outright.
ResultatMessage* MessagePluriel_MotInvariable_NP_SaufFamilleIllustre(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_HabituellementSing, 506, 137},
                 {{"Le pluriel ", Objet::PremierMot, 0x2003}, {" n’est correct que s’il s’agit de la famille illustre."}});
}

// In the texts a \v followed by a letter is a markup code: \vG opens and \vg closes a quoted word.
// The closing code must stay with its opening one when a sentence is edited, even if the two end
// up in different pieces.
ResultatMessage* MessagePluriel_QuelquesAdj(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_PlurRequis, 271, 150},
                 {{"Quand \vGquelques\vg est adjectif, il s’écrit toujours au pluriel."}});
}

// The last two values tie the message to the setting at panel 4, index 21, as in
// MessageSubstitue_ARabaisAuRabais.
ResultatMessage* MessageSubstitue_AQuiDeDroitMadameMonsieur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_ImpropreLex, 233, 142, 4, 21},
                 {{"On n’utilise pas \vGÀ qui de droit\vg pour une personne indéterminée, mais plutôt \vGMadame, Monsieur\vg."}});
}

ResultatMessage* MessageSubstitue_ARabaisAuRabais(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {51, 2, EB_ImpropreLex, 276, 142, 4, 21},
                 {{"L’expression \vGà rabais\vg doit être remplacée par \vGau rabais\vg, car elle constitue une impropriété."}});
}

// Shares its type, article 152 and prism 144 with the two other pairs of look-alike words,
// compoter/comporter and compréhensif/compréhensible. Each sentence gives the meaning of both
// words, so the reader can choose.
ResultatMessage* MessageSubstitue_AbhorrerArborer(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {67, 2, EB_ParoFautif, 152, 144},
                 {{"Ne pas confondre le verbe \vGabhorrer\vg qui signifie «détester» et le verbe \vGarborer\vg qui signifie «élever, afficher, montrer»."}});
}

ResultatMessage* MessageSubstitue_AbrevDeTypeOrdEtSiecleFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AbrevEnToutesLettres, 1068, 134},
                 {{"Dans le corps du texte, l’abréviation ", Objet::PremierNoeud, 0x1}, {" doit être écrite en toutes lettres."}});
}

// Two nodes with different roles: the related node is the number written in words, the first node
// is the unit to spell out. The number is required up front, since the sentence makes no sense
// without it.
ResultatMessage* MessageSubstitue_AbrevMesureFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_AbrevEnToutesLettres, 183, 131},
                 {{"Avec la forme en lettres du nombre ", Objet::NoeudLie, 0x7}, {", le nom ", Objet::PremierNoeud, 0x1}, {" devrait être écrit en toutes lettres."}}, {Objet::NoeudLie});
}

ResultatMessage* MessageSubstitue_AuBancDeAuBanDe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {67, 2, EB_HomoFautif, 666, 136},
                 {{"Avec un nom collectif, c’est l’expression \vGau ban de\vg qu’il faut utiliser."}});
}

// The related node is the verb whose meaning decides the auxiliary. The sentence limits the rule
// to the sense «continuer à être», so it is not a general rule on that verb.
ResultatMessage* MessageSubstitue_AvoirDemeurayATTREtreDemeurayATTR(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 575, 149},
                 {{"L’auxiliaire \vGêtre\vg est requis quand ", Objet::NoeudLie, 0x2}, {" signifie «continuer à être»."}}, {Objet::NoeudLie});
}

// Counterpart of MessageSubstitue_EtreAvoir2eAuxCtPron: in a compound form with two auxiliaries
// the first must be «être» and the second «avoir». Both use the same row, so the sentence alone
// tells them apart.
ResultatMessage* MessageSubstitue_AvoirEtre1erAuxCtPron(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 129, 149},
                 {{"Le premier auxiliaire d’un verbe pronominal doit toujours être une forme du verbe \vGêtre\vg."}});
}

ResultatMessage* MessageSubstitue_BeaucoupTres(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_FamErreur, 258, 162},
                 {{"Cet emploi de \vGbeaucoup\vg est familier. À l’écrit, on lui préfèrera l’adverbe \vGtrès\vg."}});
}

// The pairs of homophones that are simply told apart share EB_HomoFautif, article 536 and prism
// 136, but their nature varies from pair to pair (25, 31, 49, 50). Do not copy the nature along
// with the rest when adding a pair.
ResultatMessage* MessageSubstitue_BonBond(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {25, 2, EB_HomoFautif, 536, 136},
                 {{"Ne pas confondre le nom \vGbon\vg et le nom \vGbond\vg."}});
}

// Names the right word outright, where MessageSubstitue_CesSes1 only tells the two apart.
// MessageSubstitue_UnDeSesJoursUnDeCesJours states the opposite choice; the three share article
// 528.
ResultatMessage* MessageSubstitue_CesSes2(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_HomoFautif, 528, 136},
                 {{"On utilise ici le possessif \vGses\vg et non le démonstratif \vGces\vg."}});
}

// For example «le 1 mai» is to become «le 1er mai»; the sentence covers the first day of the month
// and no other.
ResultatMessage* MessageSubstitue_Chiffre1Abrev1er(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_Chiffre1DansDate, 550, 131},
                 {{"C’est \vG1er\vg qu’on doit employer pour indiquer le premier jour du mois."}});
}

ResultatMessage* MessageSubstitue_CompoterComporter(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {67, 2, EB_ParoFautif, 152, 144},
                 {{"Ne pas confondre le verbe \vGcompoter\vg («faire cuire lentement à feu doux») et le verbe \vGcomporter\vg («inclure» ou «avoir un certain comportement»)."}});
}

ResultatMessage* MessageSubstitue_ComprehensifComprehensible(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_ParoFautif, 152, 144},
                 {{"Ne pas confondre \vGcompréhensif\vg («qui se montre bienveillant envers autrui») et \vGcompréhensible\vg («qui peut se comprendre»)."}});
}

ResultatMessage* MessageSubstitue_ConterCompter(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {25, 2, EB_HomoFautif, 536, 136},
                 {{"Ne pas confondre le verbe \vGconter\vg («relater une histoire») et le verbe \vGcompter\vg («avoir de l’importance»)."}});
}

ResultatMessage* MessageSubstitue_DansLAvenirALAvenir(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_ARequis, 0, 158},
                 {{"Cette expression s’écrit de préférence avec la préposition \vGà\vg: \vGà l’avenir\vg."}});
}

// Short form of the rule, on any adjective after «des». MessageSubstitue_DesAdjNDAdjN treats the
// sequence with a plural noun, cites the words and depends on a setting; both use article 262.
ResultatMessage* MessageSubstitue_DesDe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_DeterFautif, 262, 164},
                 {{"Devant un adjectif, \vGde\vg convient mieux que \vGdes\vg."}});
}

// One of three messages on «on» and «l’on» with the same row. This one and MessageSubstitue_LOnOn
// remove the «l’», while MessageSubstitue_QuOnQueLOn adds it.
ResultatMessage* MessageSubstitue_DontLOnDontOn(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_ConfusionOnEtLOn, 445, 156},
                 {{"Pour des raisons d’harmonie sonore, on utilise \vGon\vg plutôt que \vGl’on\vg après le pronom \vGdont\vg."}});
}

// Markup codes may nest: \vS…\vs sits inside \vI…\vi around the example. The asterisk marks the
// form to avoid, as is usual in grammars.
ResultatMessage* MessageSubstitue_DontQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_ExprFautive, 423, 166},
                 {{"On emploie la conjonction \vGque\vg dans la mise en relief. Exemple: \vIc’est de cela \vSque\vs je parle\vi (et non: \vIc’est de cela *dont je parle\vi)."}});
}

// Gives several replacements, because the best one depends on the sentence: the adverb is accepted
// after the word it modifies and questioned at the start.
ResultatMessage* MessageSubstitue_EgalementDePlus(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_ImpropreSynt, 0, 142},
                 {{"\vGÉgalement\vg s’écrit à la suite du mot qu’il modifie. En début de phrase, on emploie \vGde plus\vg, \vGde même\vg, \vGde surcroit\vg, etc."}});
}

ResultatMessage* MessageSubstitue_EnDevoirDeGarde(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {6, 2, EB_Anglic, 278, 141, 4, 2},
                 {{"L’expression \vGen devoir\vg devrait plutôt être \vGde garde\vg, car elle constitue un anglicisme."}});
}

ResultatMessage* MessageSubstitue_EnPartiEnPartie(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {25, 2, EB_HomoFautif, 536, 136},
                 {{"Dans l’expression adverbiale \vGen partie\vg, \vGpartie\vg est féminin et s’écrit avec un «e»."}});
}

ResultatMessage* MessageSubstitue_EtreAvoir2eAuxCtPron(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 129, 149},
                 {{"Le deuxième auxiliaire d’un verbe pronominal doit toujours être une forme du verbe \vGavoir\vg."}});
}

ResultatMessage* MessageSubstitue_EtreEteAvoirEte(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 129, 149},
                 {{"Le verbe \vGêtre\vg doit se conjuguer avec l’auxiliaire \vGavoir\vg."}});
}

// The sentence opens with the verb and states the condition for «avoir», a direct object.
// MessageSubstitue_AuxAvoirEtreSansCOD covers the opposite choice.
ResultatMessage* MessageSubstitue_EtrePPCODAvoirPPCOD(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 129, 149},
                 {{"", Objet::NoeudLie, 0x2}, {" doit se conjuguer avec l’auxiliaire \vGavoir\vg quand il a un complément d’objet direct."}}, {Objet::NoeudLie});
}

ResultatMessage* MessageSubstitue_EtreParuAvoirParu(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 586, 149},
                 {{"L’auxiliaire \vGavoir\vg est requis."}});
}

ResultatMessage* MessageSubstitue_GrammeGamme(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {25, 2, EB_ConfusionGraphique, kLienDicoDef, 145},
                 {{"Ne pas confondre les noms \vGgramme\vg («mesure») et \vGgamme\vg («série de choses similaires et ordonnées»)."}});
}

ResultatMessage* MessageSubstitue_IgnorerSavoir(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {51, 2, EB_ImpropreSem, 872, 142},
                 {{"Cette expression s’emploie avec le verbe \vGsavoir\vg (avec \vGignorer\vg, elle signifie «ignorer assurément», qui est le contraire du sens désiré)."}});
}

// Here the impersonal construction calls for «être»; MessageSubstitue_EtreConvenuAAvoirConvenuA
// asks for «avoir» in «convenir à». Both point to article 568, which thus has to suit the two
// cases.
ResultatMessage* MessageSubstitue_IlAConvenuQueIlEstConvenuQue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 568, 149},
                 {{"L’auxiliaire \vGêtre\vg est requis dans cette construction impersonnelle avec ", Objet::NoeudLie, 0x2}, {"."}}, {Objet::NoeudLie});
}

ResultatMessage* MessageSubstitue_JusquAChezJusqueChez(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {51, 2, EB_PrepFautive, 1642, 158},
                 {{"\vGJusque\vg n’est jamais suivi de la préposition \vGà\vg devant la préposition \vGchez\vg."}});
}

ResultatMessage* MessageSubstitue_JusquesJusque(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {37, 2, EB_EuphonieFautive, 145, 165},
                 {{"\vGJusques\vg est une forme spéciale de \vGjusque\vg que l’on n’utilise que devant une voyelle."}});
}

ResultatMessage* MessageSubstitue_LOnOn(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_ConfusionOnEtLOn, 445, 156},
                 {{"Pour des raisons d’harmonie sonore, on utilise \vGon\vg plutôt que \vGl’on\vg quand le mot qui suit commence par la lettre \vGl\vg."}});
}

ResultatMessage* MessageSubstitue_LaisserSavoirFaireSavoir(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {19, 2, EB_Calque, 1300, 141, 4, 4},
                 {{"\vGLaisser savoir\vg est un calque de l’anglais. On écrit plutôt \vGfaire savoir\vg, \vGprévenir\vg, \vGinformer\vg, \vGaviser\vg, etc."}});
}

// The two references play different parts: the related node is the singular antecedent, the first
// node the possessive to use. Either one missing empties the message, although no list of required
// objects is given.
ResultatMessage* MessageSubstitue_LeurSon(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_DeterFautif, 402, 164},
                 {{"Avec l’antécédent singulier ", Objet::NoeudLie, 0xD}, {", on utilise plutôt le déterminant possessif ", Objet::PremierNoeud, 0x1}, {"."}});
}

ResultatMessage* MessageSubstitue_MerciPourMerciDe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {51, 2, EB_PrepFautive, 1034, 158},
                 {{"Quand ", Objet::NoeudLie, 0x801}, {" introduit un verbe à l’infinitif, on emploie la préposition \vGde\vg (et non \vGpour\vg)."}}, {Objet::NoeudLie});
}

ResultatMessage* MessageSubstitue_MonMienLeMien(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_DeterFautif, 402, 164},
                 {{"Le pronom possessif s’emploie toujours avec un déterminant défini."}});
}

// The same node is cited twice with two codes: 0x1 where the sentence gives the right number, 0x3
// where it rejects one. Swapping the codes would reverse the meaning of the message.
ResultatMessage* MessageSubstitue_NombreIncoherent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_EquivalenceNombres, 0, 145},
                 {{"La valeur de ", Objet::NoeudLie, 0x7}, {" équivaut à ", Objet::PremierNoeud, 0x1}, {" (et non à ", Objet::PremierNoeud, 0x3}, {")."}}, {Objet::NoeudLie});
}

// Variant that gives the right quantity without repeating the rejected one, so the first node is
// cited once. Its code, 0x5, is also the one used for the related node.
ResultatMessage* MessageSubstitue_NombreIncoherent_AvecMultiplicateur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_EquivalenceNombres, 0, 145},
                 {{"La valeur de ", Objet::NoeudLie, 0x5}, {" équivaut à ", Objet::PremierNoeud, 0x5}, {"."}}, {Objet::NoeudLie});
}

// The reasoning is shown to the user: a «ne» before the related verb suggests the negation was
// meant. Without that verb the explanation falls apart, so it is required.
ResultatMessage* MessageSubstitue_ParPas(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_MotMalEcrit, 0, 131},
                 {{"La présence de \vGne\vg à gauche du verbe ", Objet::NoeudLie, 0x2}, {" semble indiquer qu’on voulait écrire \vGpas\vg (adverbe négatif) plutôt que \vGpar\vg (préposition)."}}, {Objet::NoeudLie});
}

// For example «3 mètres par 4» is to become «3 mètres sur 4». The row shares EB_Calque, prism 141
// and the setting at panel 4, index 4 with MessageSubstitue_LaisserSavoirFaireSavoir.
ResultatMessage* MessageSubstitue_ParSurDansDimension(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {19, 2, EB_Calque, 278, 141, 4, 4},
                 {{"La préposition \vGsur\vg est requise entre les dimensions d’une mesure. L’emploi de \vGpar\vg constitue un calque de l’anglais."}});
}

// Uses article 657 and prism 132 like the tilde and diaeresis messages, but nature 25 where those
// have 29, because the accent depends on the expression and not on the word alone.
ResultatMessage* MessageSubstitue_PoleSansAccentPoleAvecAccent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {25, 2, EB_Accent, 657, 132},
                 {{"Dans cette expression, \vGpôle\vg s’écrit avec un accent circonflexe."}});
}

// The first node supplies the form of «prier» to write, so the explanation follows the proposed
// form instead of naming a fixed one. The article is the conjugation link.
ResultatMessage* MessageSubstitue_PrisLeCielPrieLeCiel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_ConjugFautive, kLienDicoConj, 133},
                 {{"Le verbe \vGprier\vg s’écrit ", Objet::PremierNoeud, 0x1}, {" (à ne pas confondre avec le passé simple du verbe \vGprendre\vg)."}});
}

ResultatMessage* MessageSubstitue_QueDont(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_QueDont, 826, 161},
                 {{"Lorsque le pronom répond à la question «de quoi?» ou «de qui?», utilisez \vGdont\vg, et non \vGque\vg. Cette erreur est fréquente à l’oral."}});
}

// The three concessive messages share one row and split on the person of the subject: «quel» when
// it is neither first nor second, «qui» or «quoi» when it is one of these.
ResultatMessage* MessageSubstitue_QuiQueCeSoitQuel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_ExprFautive, 854, 166},
                 {{"\vGQuel\vg est préférable à \vGqui que ce soit\vg ou à \vGquoi que ce soit\vg dans cette concessive où le sujet n’est ni à la première ni à la deuxième personne."}});
}

ResultatMessage* MessageSubstitue_QuiQueCeSoitQui(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_ExprFautive, 854, 166},
                 {{"\vGQui\vg est préférable à \vGqui que ce soit\vg dans une concessive où le sujet est à la première ou à la deuxième personne."}});
}

ResultatMessage* MessageSubstitue_QuoiQueCeSoitQuoi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_ExprFautive, 854, 166},
                 {{"\vGQuoi\vg est préférable à \vGquoi que ce soit\vg dans une concessive où le sujet est à la première ou à la deuxième personne."}});
}

ResultatMessage* MessageSubstitue_SAvoirSEtre(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 129, 149},
                 {{"L’auxiliaire \vGêtre\vg est toujours requis lorsque le verbe est pronominal (réfléchi)."}});
}

ResultatMessage* MessageSubstitue_SeptiqueSceptique(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {50, 2, EB_HomoFautif, 536, 136},
                 {{"Ne pas confondre \vGseptique\vg («contaminé» ou «relatif à une fosse d’aisances») et \vGsceptique\vg («incrédule»)."}});
}

// Substitue_CesSes1, Substitue_SesCes.
ResultatMessage* MessageSubstitue_CesSes1(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_HomoFautif, 528, 136},
                 {{"Ne pas confondre \vGces\vg (démonstratif) et \vGses\vg (possessif)."}});
}

ResultatMessage* MessageSubstitue_StatueStatut(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {49, 2, EB_HomoFautif, 536, 136},
                 {{"Ne pas confondre \vGstatue\vg («sculpture») et \vGstatut\vg («législation», «état»)."}});
}

// Mirror of MessageSubstitue_StatueStatut: same row, same definitions, the two words in reverse
// order. A change to one definition belongs in both.
ResultatMessage* MessageSubstitue_StatutStatue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {49, 2, EB_HomoFautif, 536, 136},
                 {{"Ne pas confondre \vGstatut\vg («législation», «état») et \vGstatue\vg («sculpture»)."}});
}

ResultatMessage* MessageSubstitue_SuivantMoiSelonMoi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {51, 2, EB_PrepFautive, 0, 158},
                 {{"Devant un pronom personnel, on emploie plutôt les prépositions \vGselon\vg ou \vGd’après\vg."}});
}

ResultatMessage* MessageSubstitue_SujetObjet(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {51, 2, EB_ObjetDeLaLettre, 729, 142},
                 {{"Dans la mention de l’objet d’une lettre, on utilise \vGObjet\vg, plutôt que \vGSujet\vg."}});
}

// The other rows with EB_PrepFautive use prism 158; this one uses 142.
ResultatMessage* MessageSubstitue_TantQuAQuantA(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {51, 2, EB_PrepFautive, 276, 142},
                 {{"Ne pas confondre \vGtant qu’à\vg (\vIpuisqu’il faut…\vi) et \vGquant à\vg (\vIpour ce qui est de…\vi)."}});
}

// The related node completes the proposal, so the sentence ends on «comme» and the participle, for
// example «comme prévu». The setting at panel 4, index 28 governs this criticised but not rejected
// usage.
ResultatMessage* MessageSubstitue_TelQueComme(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {15, 2, EB_Critiquay, 179, 150, 4, 28},
                 {{"Cette construction avec \vGtel que\vg suivi d’un participe passé est parfois critiquée. On préfèrera \vGcomme\vg ", Objet::NoeudLie, 0x1}, {"."}}, {Objet::NoeudLie});
}

ResultatMessage* MessageSubstitue_UnDeSesJoursUnDeCesJours(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_HomoFautif, 528, 136},
                 {{"Dans cette expression, on utilise le démonstratif \vGces\vg et non le possessif \vGses\vg."}});
}

// The first node is the adverb, the last one the word it modifies. No preposition is written
// before the second reference, although the sentence needs one after «le cas»; the text and code
// 0x4801 must therefore be changed together. MessageTDURequis_AdvNonOuQuasi_AGaucheDUnNom is the
// opposite case, with the same article 238.
ResultatMessage* MessageTDUDeTrop_AdvNonOuQuasi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 238, 157},
                 {{"", Objet::PremierNoeud, 0x1}, {" requiert le trait d’union seulement s’il modifie un nom commun (ce qui n’est pas le cas ", Objet::DernierNoeud, 0x4801}, {")."}});
}

ResultatMessage* MessageTDUDeTrop_AdvOrdinaire(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 810, 157},
                 {{"", Objet::DernierMot, 0x2001}, {" ne prend pas de trait d’union quand il modifie autre chose qu’un nom."}});
}

// In the apposition messages the last node is the noun being apposed and the first the one it is
// attached to. Article 239 is shared by the messages that ask for the hyphen and those that remove
// it.
ResultatMessage* MessageTDUDeTrop_Apposition_Figee(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 239, 157},
                 {{"", Objet::DernierNoeud, 0x801}, {" s’appose sans trait d’union à ", Objet::PremierNoeud, 0x1}, {"."}});
}

ResultatMessage* MessageTDUDeTrop_Apposition_NomDeRole(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 239, 157},
                 {{"", Objet::DernierNoeud, 0x1}, {" s’appose sans trait d’union à un nom désignant une fonction sociale."}});
}

// Mentions exceptions without listing them, so the sentence remains true for the few compounds
// with «faux» that do take the hyphen.
ResultatMessage* MessageTDUDeTrop_AvecAdjPreFaux(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 241, 135},
                 {{"Les noms composés avec\vG faux \vgs’écrivent sans trait d’union (mis à part un petit nombre d’exceptions)."}});
}

ResultatMessage* MessageTDUDeTrop_AvecAdjPreSaint(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 616, 134},
                 {{"On ne met pas de trait d’union dans l’expression ", Objet::PremierNoeud, 0x1}, {" ", Objet::DernierNoeud, 0x1}, {"."}});
}

ResultatMessage* MessageTDUDeTrop_DansApposDouble(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 239, 157},
                 {{"Les noms apposés qui suivent ", Objet::PremierNoeud, 0x1}, {" s’y joignent généralement sans trait d’union."}});
}

// The hyphens of a number written in words, told after the spelling setting:
// the rectified spelling imposed (1) or a mixed spelling (any other value).
ResultatMessage* RemplisMessageTDUDansNombre(ResultatMessage* out, CorrectionCandidateFR& o, bool reforme) {
  // Two independent choices meet here. The spelling setting decides the wording and the prism;
  // `reforme` decides the error type and whether a governing setting is attached. With no settings
  // object the test is false and the text for a mixed spelling is used.
  const ReglagesFR* r = o.DonneReglagesFR();
  const bool rectifiee = r && r->Entier(reglages_fr::pos::kRectificationChoixRectificationOrthographe) == 1;
  const ePrismeFR prisme = rectifiee ? ePrismeFR::ErreursOrthographeRectifications : ePrismeFR::ErreursGrammaireNumeral;
  const auto p = static_cast<std::uint16_t>(prisme);
  // With `reforme` the row adds panel 7, index 3; without it the row stops at the prism and has no
  // setting. For instance, setting 1 with `reforme` true gives EB_TDURequisReforme, the
  // rectification prism and the sentence that recommends hyphens everywhere.
  const Valeurs v = reforme ? Valeurs{91, 2, EB_TDURequisReforme, 907, p, 7, 3} : Valeurs{91, 2, EB_TDUDeTrop, 907, p};
  return Remplis(out, o, v,
                 {{rectifiee ? "Les rectifications de l’orthographe recommandent le trait d’union entre toutes les "
                               "composantes d’un nombre."
                             : "La graphie est incohérente: choisissez entre graphie rectifiée (traits d’union partout) "
                               "ou traditionnelle (traits d’union entre éléments inférieurs à cent)."}});
}

ResultatMessage* MessageTDUDeTrop_DansNombreTrad(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageTDUDansNombre(out, o, false);
}

ResultatMessage* MessageTDURequis_DansNombre_Reforme(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageTDUDansNombre(out, o, true);
}

// «vingt-et-un» is accepted in the rectified spelling and rejected in the traditional one, hence
// the traditional error type and the governing setting at panel 7, index 3.
ResultatMessage* MessageTDUDeTrop_DansNombreUniParEt(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTropTrad, 236, 151, 7, 3},
                 {{"En graphie traditionnelle, on interdit le trait d’union entre le \vGet\vg et le nombre à gauche ou à droite."}});
}

// Both parts are cited, so the sentence fits other cities: «tout Paris» takes no hyphen without
// «le». MessageTDURequis_ToutParis handles the noun for the city's elite, with the same article
// and prism.
ResultatMessage* MessageTDUDeTrop_DansToutParis(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 573, 152},
                 {{"Le trait d’union n’est pas requis quand ", Objet::PremierNoeud, 0x1}, {" ", Objet::DernierNoeud, 0x1}, {" n’est pas précédé de \vGle\vg."}});
}

// Cites the last word, which is the noun, as in «jaune citron». The colour adjective is not shown.
ResultatMessage* MessageTDUDeTrop_NomSurAdjDeCouleur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 594, 150},
                 {{"Le trait d’union n’est pas requis quand on appose le nom commun ", Objet::DernierMot, 0x2001}, {" à un adjectif de couleur."}});
}

// A clitic takes the hyphen when it completes the imperative before it, as in «prends-le». Here it
// does not, and no other verb is known; MessageTDUDeTrop_SurClitiqueSiInf is the fuller form when
// the governing verb can be shown.
ResultatMessage* MessageTDUDeTrop_SurClitique(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 240, 157},
                 {{"", Objet::DernierNoeud, 0x801}, {" ne prend pas de trait d’union quand il ne se rapporte pas au verbe impératif qui le précède."}});
}

// In «va le chercher» the pronoun belongs to «chercher», not to «va». The related node is that
// second verb, printed between parentheses, so it is required.
ResultatMessage* MessageTDUDeTrop_SurClitiqueSiInf(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 240, 157},
                 {{"", Objet::DernierNoeud, 0x801}, {" ne prend pas de trait d’union, car il se rapporte au verbe qui le suit (", Objet::NoeudLie, 0x1}, {") et non au verbe impératif qui le précède."}}, {Objet::NoeudLie});
}

ResultatMessage* MessageTDUDeTrop_SurNumeralSeul(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 236, 151},
                 {{"Le trait d’union n’est pas requis devant ", Objet::DernierNoeud, 0x1}, {" dans ce contexte."}});
}

// The particle is the last node and the locution it follows the first.
// MessageTDURequis_ParticuleAdv cites the same two nodes with the same codes for the opposite
// verdict.
ResultatMessage* MessageTDUDeTrop_SurParticuleAdvApresLoc(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 810, 157},
                 {{"", Objet::DernierNoeud, 0x802}, {" ne prend pas de trait d’union après ", Objet::PremierNoeud, 0x7}, {", locution avec espacement."}});
}

// The hyphen belongs to the pronoun, as in «prenez-en», and not to the preposition, as in «allez
// en ville». The sentence gives the category because the written form is the same.
ResultatMessage* MessageTDUDeTrop_SurPrepEn(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 240, 157},
                 {{"", Objet::DernierMot, 0x2001}, {", qui est ici préposition et non pronom, ne prend pas de trait d’union."}});
}

// Speaks of a noun on the right, while MessageTDURequis_AdvDuTypeDemi says «mot» since an adverb
// modifies other words. The first word is also cited with a different code, 0x2001 here and 0x2801
// there.
ResultatMessage* MessageTDURequis_AdjPreDuTypeDemi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 274, 157},
                 {{"", Objet::PremierMot, 0x2001}, {" s’unit toujours au nom qui suit avec un trait d’union."}});
}

ResultatMessage* MessageTDURequis_AdvDuTypeDemi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 274, 157},
                 {{"", Objet::PremierMot, 0x2801}, {" s’unit toujours au mot qui suit avec un trait d’union."}});
}

ResultatMessage* MessageTDURequis_AdvNonOuQuasi_AGaucheDUnNom(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 238, 157},
                 {{"", Objet::PremierMot, 0x2001}, {" se joint à un nom par un trait d’union."}});
}

ResultatMessage* MessageTDURequis_Apposition_Figee(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 239, 157},
                 {{"Quand il est apposé à ", Objet::PremierNoeud, 0x1}, {", ", Objet::DernierNoeud, 0x801}, {" prend un trait d’union."}});
}

// The text stops at «s’appose» without a preposition, unlike MessageTDURequis_Apposition_Figee,
// which writes «à» before a reference of code 0x1. Changing 0x8801 here therefore means changing
// the text as well.
ResultatMessage* MessageTDURequis_Apposition_ImposayPar1erMot(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 239, 157},
                 {{"", Objet::DernierNoeud, 0x1}, {" prend un trait d’union quand il s’appose ", Objet::PremierNoeud, 0x8801}, {"."}});
}

ResultatMessage* MessageTDURequis_Apposition_NomDeRole(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 239, 157},
                 {{"", Objet::PremierNoeud, 0x1}, {" requiert le trait d’union quand on lui appose un nom désignant une fonction sociale."}});
}

// «quatre-vingt et un» is to become «quatre-vingt-un». The nature is 31 and not 91, as in
// MessageTDURequis_AuLieuDeEt_DansNombre, since a word gives way to the hyphen.
ResultatMessage* MessageTDURequis_AuLieuDeEt_QuatreVingt(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_TDURequis, 236, 151},
                 {{"On met un trait d’union (plutôt qu’un \vGet\vg) entre \vGquatre-vingt\vg et \vGun\vg."}});
}

ResultatMessage* MessageTDURequis_Clit_ADroiteDUnImperatif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 240, 157},
                 {{"", Objet::DernierNoeud, 0x801}, {" prend un trait d’union quand il est placé après un verbe impératif dont il est complément."}});
}

// The «vingt» named as the related node also takes its «s» (AjouteTraitDUnion).
ResultatMessage* MessageTDURequis_DansNombre_InfA100(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The related node being the last node is the signal for the «s»: «quatre vingt» needs both the
  // hyphen and the ending, «quatre-vingts», and the longer sentence explains both. Otherwise, as
  // in «trente deux», the hyphen alone is explained. The first test keeps two null pointers from
  // counting as that signal.
  if (o.noeudReferent && o.noeudReferent == o.dernierNoeud)
    return Remplis(out, o, {91, 2, EB_TDURequis, 236, 151},
                   {{"Le trait d’union est requis puisque ", Objet::DernierNoeud, 0x1}, {" et le nombre qui le précède sont tous les deux inférieurs à cent ; multiplié et en fin de nombre, "}, {"", Objet::DernierNoeud, 0x1}, {" prend aussi un «s»."}});
  return Remplis(out, o, {91, 2, EB_TDURequis, 236, 151},
                 {{"Le trait d’union est requis puisque ", Objet::DernierNoeud, 0x1}, {" et le nombre qui le précède sont tous les deux inférieurs à cent."}});
}

ResultatMessage* MessageTDURequis_Gentile_SurPtCard(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 920, 135},
                 {{"Le trait d’union est requis quand ", Objet::DernierMot, 0x2001}, {" s’appose à un point cardinal."}});
}

ResultatMessage* MessageTDURequis_MotCompose(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_TDURequis, kLienDicoDef, 131},
                 {{"Ce mot s’écrit avec des traits d’union."}});
}

// The particle is the last node and the word it modifies the first. The sentence justifies the
// hyphen by direct contact; MessageTDUDeTrop_SurParticuleAdv applies when something separates the
// two.
ResultatMessage* MessageTDURequis_ParticuleAdv(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 810, 157},
                 {{"", Objet::DernierNoeud, 0x802}, {" prend un trait d’union puisqu’elle suit directement ", Objet::PremierNoeud, 0x7}, {", qu’elle modifie."}});
}

// After a typed hyphen («A-t'il») the span is «-t'il»: the apostrophe
// becomes the hyphen. Departure: after a blank («A t'il»), once left without
// a suggestion, the span takes in the verb before (the words are chained in
// the tree by now) and the blanks before the «t» become the hyphen too:
// «A-t-il».
ResultatMessage* MessageTDURequis_PlutotQuApostrophe_Euphonie(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Stays empty unless one of the two spans below can be rebuilt. The message is produced either
  // way, so a missing word, phrase or verb costs the suggestion and not the explanation.
  TypeSuggestion suggestion;
  if (const PhraseImpl* phrase = o.premierMot && o.dernierMot ? o.premierMot->DonnePhrase() : nullptr) {
    // The text is read from the original characters, because it is the typed apostrophe that has
    // to be found and replaced.
    std::u16string texte = phrase->DonneChaineOrigAnalyse(o.premierMot->DonneDebut(), o.dernierMot->DonneFin()).U16();
    const bool apresTiret = !texte.empty() && ClassesCar::EstTiretOuTDU(texte[0]);
    // The verb is looked up only for a span of one word with no hyphen in front. After a typed
    // hyphen the span already joins the verb, and a span of several words is left as it is.
    Mot* verbe = apresTiret || o.premierMot != o.dernierMot ? nullptr : MotDeTete(NoeudPrecedantMot(o.premierMot));
    // The verb must end exactly where the word begins in the analysis. If anything lies between
    // them, joining the two would swallow it, so the verb is given up.
    if (verbe && verbe->DonneFin() != o.premierMot->DonneDebut()) verbe = nullptr;
    if (verbe) {
      // This changes the candidate itself, not just the text: the correction now starts at the
      // verb, and the suggestion has to cover the same span. The text is then read again from the
      // new start.
      o.premierMot = verbe;
      texte = phrase->DonneChaineOrigAnalyse(verbe->DonneDebut(), o.dernierMot->DonneFin()).U16();
    }
    if (apresTiret || verbe) {
      std::u16string propose;
      // Two traces. «-t'il»: the hyphen and the «t» are copied, the apostrophe becomes a hyphen,
      // giving «-t-il». «A t'il» with its verb: the blank and the apostrophe each become a hyphen,
      // giving «A-t-il». Blanks are replaced only when the verb was taken in.
      for (char16_t c : texte)
        if (kdt::UniCaractere::EstApostrophe(c) || (verbe && kdt::UniCaractere::EstBlanc(c))) {
          // Adds no second hyphen after a first, so two blanks in a row, or a blank beside an
          // apostrophe, give one hyphen: «A  t'il» still yields «A-t-il».
          if (propose.empty() || propose.back() != u'-') propose += u'-';
        } else {
          propose += c;
        }
      suggestion.texte = kdt::ChaineN(propose);
    }
  }
  return Remplis(out, o, {31, 2, EB_TDUAutreCar, 142, 165},
                 {{"C’est un trait d’union qu’il faut ici, et non une apostrophe."}}, {}, suggestion);
}

ResultatMessage* MessageTDURequis_PlutotQueTiret(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_TDUAutreCar, 439, 131},
                 {{"C’est le trait d’union qu’il faut ici, et non le tiret."}});
}

// Same article and prism as the apostrophe case, because the euphonic «t» is the subject;
// MessageTDURequis_PlutotQueTiret is the general case, with article 439 and prism 131.
ResultatMessage* MessageTDURequis_PlutotQueTiret_Euphonie(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_TDUAutreCar, 142, 165},
                 {{"C’est un trait d’union qu’il faut ici, et non un tiret."}});
}

ResultatMessage* MessageTDURequis_PronSujetInversay(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 235, 157},
                 {{"", Objet::DernierMot, 0x2801}, {" prend un trait d’union quand il est placé après le verbe."}});
}

ResultatMessage* MessageTDURequis_ToutParis(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {91, 2, EB_TDURequis, 573, 152},
                 {{"Quand ", Objet::PremierNoeud, 0x1}, {" précède ", Objet::DernierNoeud, 0x1}, {" pour désigner son élite, le trait d’union est requis."}});
}

// The six tilde and diaeresis messages share nature 29, article 657 and prism 132. The error type
// separates the two signs, and the sentence says whether the sign is extra, wrong or missing.
ResultatMessage* MessageOrtho_TildeDeTrop(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {29, 2, EB_Tilde, 657, 132},
                 {{"Ce mot s’écrit sans tilde."}});
}

ResultatMessage* MessageOrtho_TildeIncorrect(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {29, 2, EB_Tilde, 657, 132},
                 {{"Ce mot contient une erreur de tilde."}});
}

ResultatMessage* MessageOrtho_TildeRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {29, 2, EB_Tilde, 657, 132},
                 {{"Ce mot s’écrit avec un tilde."}});
}

ResultatMessage* MessageOrtho_TremaDeTrop(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {29, 2, EB_Trema, 657, 132},
                 {{"Ce mot s’écrit sans tréma."}});
}

ResultatMessage* MessageOrtho_TremaIncorrect(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {29, 2, EB_Trema, 657, 132},
                 {{"Ce mot contient une erreur de tréma."}});
}

ResultatMessage* MessageOrtho_TremaRequis(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {29, 2, EB_Trema, 657, 132},
                 {{"Ce mot s’écrit avec un tréma."}});
}

// ---- Plural messages by the word's place in the analysis; the euphonic hyphen after a verb ----

ResultatMessage* MessagePluriel_MotInvariable_AdjCouleur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisPlurielSelonPhrase(out, o, "Cet adjectif de couleur est invariable.", EB_FormePlurInexistante, 598,
                                   ePrismeFR::ErreursGrammaireAdjectif);
}

// Goes straight to RemplisLigne because its nature is fixed at 67 and need not be looked up in the
// analysis. The case meant is «quelque» before a number, as in «quelque vingt personnes».
ResultatMessage* MessagePluriel_MotInvariable_AdvQuelque(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisLigne(out, o, {"{forme}, quand il est adverbe, s’écrit sans «s».", EB_Inv, 67, 270,
                               ePrismeFR::ErreursOrthographeFlexion});
}

// «deux heures et demie» but «deux jours et demi»: the gender follows the noun while the number
// never changes, hence a sentence that separates the two.
ResultatMessage* MessagePluriel_MotInvariable_EtDemi(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisPlurielSelonPhrase(out, o, "{forme} varie en genre seulement. Son nombre est toujours invariable.",
                                   EB_FormePlurInexistante, 587, ePrismeFR::ErreursGrammaireAdjectif);
}

ResultatMessage* MessagePluriel_MotInvariable_NombreCard(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisPlurielSelonPhrase(out, o, "Le nombre \u27E8premierMot:2002\u27E9 est toujours invariable.",
                                   EB_FormePlurInexistante, 510, ePrismeFR::ErreursGrammaireNumeral);
}

ResultatMessage* MessagePluriel_PlurInexistant(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisPlurielSelonPhrase(out, o, "\u27E8premierMot:3802\u27E9 n’a pas de pluriel.", EB_FormePlurInexistante,
                                   kLienDicoDef, ePrismeFR::ErreursOrthographeFlexion);
}

// There are two wordings only: the fixed word for «cheval» gives «chevaux», any other first word
// gives «journaux». A rule that sends a third noun here would need its own branch.
ResultatMessage* MessagePluriel_ChevalsJournals(ResultatMessage* out, CorrectionCandidateFR& o) {
  const bool cheval = o.premierMot && o.premierMot->EstMotFixe(MotFixeCheval);
  return RemplisPlurielSelonPhrase(out, o,
                                   cheval ? "La forme plurielle \u27E8premierMot:2003\u27E9 est incorrecte; seul le "
                                            "pluriel \vGchevaux\vg est accepté."
                                          : "La forme plurielle \u27E8premierMot:2003\u27E9 est incorrecte; seul le "
                                            "pluriel \vGjournaux\vg est accepté.",
                                   EB_FormePlurIncorrecte, 512, ePrismeFR::ErreursOrthographeFlexion);
}

// The proposed text, else the expression or the word; the invariability of
// some words holds only in the traditional spelling (the value of their trait 2678).
ResultatMessage* MessagePluriel_PlurInvariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence is built by hand because its subject can be a string and not an object of the
  // candidate. The proposed text comes first, so a candidate with such a text gets a message even
  // without a first word; with neither, the result is empty.
  Mot* m = o.premierMot;
  typContexte c;
  if (!o.texteCorrection.EstVide()) {
    c.AjouteTexte("\vG").AjouteChaine(o.texteCorrection).AjouteTexte("\vg");
  } else if (!m) {
    // Tested after the proposed text and before the word is used: the two branches below
    // dereference it.
    return MessageVide(out);
  } else if (m->EstLocution() && m->EstFormeDicoOrdinaire()) {
    c.AjouteTexte("L’expression ");
    c.AjouteRefMot(m).AjouteCode(0x2002);
  } else {
    c.AjouteRefMot(m).AjouteCode(0x2802);
  }
  c.AjouteTexte(" est invariable");
  std::int32_t article = kLienDicoDef;
  // The word may still be null here, when the proposed text supplied the subject. The spelling is
  // then not examined, and the sentence ends at «est invariable» with the definition link as
  // article.
  if (m) {
    const auto valeur = static_cast<std::uint16_t>(m->ValeurEntiereAttribut(2678));
    if (EstArg0Egal3221OuArg0Egal511OuArg0Egal516(valeur) || EstArg0Egal3807OuArg0Egal3219EtAutres3(valeur)) {
      c.AjouteTexte(" en graphie traditionnelle");
      // The article changes together with the wording: a limit to the traditional spelling is
      // explained by article 463, not by the definition of the word.
      article = 463;
    }
  }
  c.AjouteTexte(".");
  return RemplisLigne(out, c, {"", EB_FormePlurInexistante, NaturePlurielSelonPhrase(o), article,
                               ePrismeFR::ErreursOrthographeFlexion});
}

// «y» and «en» are named as written, in lower case; any other word is the euphonic «t».
ResultatMessage* MessageTDURequis_Verbe_Euphonie(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  // The default also covers a missing first word, so this message always has something to put
  // between the guillemets.
  kdt::ChaineN x(u"t");
  if (m && (EstCategPronomPersonnelY(m) || EstCategPronomPersonnelEn(m))) {
    // Takes the word's own form, then lowers the local string: «Y» typed with a capital is shown
    // as «y».
    x = m->DonneChaine();
    x.Minusculise();
  }
  typContexte c;
  c.AjouteTexte("Il faut un trait d’union entre le verbe et le «").AjouteChaine(x).AjouteTexte("» qui suit.");
  return RemplisLigne(out, c, {"", EB_TDURequis, 31, 142, ePrismeFR::ErreursSyntaxeEuphonie});
}

// ---- Hyphens of appositions, numbers, particles and «avant-midi»; prefixes ----

ResultatMessage* RemplisMessageTDUNonRequis(ResultatMessage* out, CorrectionCandidateFR& o, bool apresNom) {
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 437, kPrismeTDUOrtho},
                 {{apresNom ? "Le trait d’union n’est pas requis ici puisqu’il s’agit d’un simple adjectif à droite d’un nom."
                            : "Le trait d’union n’est pas requis ici."}});
}

ResultatMessage* MessageTDUDeTrop_AutreRel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageTDUNonRequis(out, o, false);
}

ResultatMessage* MessageTDUDeTrop_REpitPost(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageTDUNonRequis(out, o, true);
}

// «avant-midi» or «après-midi» written where a preposition and «midi» may be meant: an alert
// that proposes the two words.
ResultatMessage* MessageTDUDeTrop_AvantMidi_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A word that is not the fixed «avant-midi» is treated as «après-midi». The same flag picks the
  // opening and the suggestion, which keeps the two in agreement.
  const bool avant = NoeudEstMotFixe(o.premierNoeud, MotFixeAvantMidi);
  // Level 0 and EB_AVerifier go with a text that sets out two readings and leaves the choice to
  // the user. The suggestion covers the first reading, the preposition followed by «midi».
  return Remplis(out, o, {15, 0, EB_AVerifier, 0, kPrismeTDUOrtho},
                 {{avant ? "Si \vGavant\vg" : "Si \vGaprès\vg"},
                  {" est ici une simple préposition, supprimez le trait d’union. Si ", Objet::PremierNoeud, 0x1},
                  {" est plutôt un complément adverbial, préférez \vGcet\vg ", Objet::PremierNoeud, 0x1},
                  {" à l’écrit."}},
                 {}, TypeSuggestion{kdt::ChaineN(avant ? "avant midi" : "après midi")});
}

// «clef» names the noun it is apposed to.
ResultatMessage* MessageTDUDeTrop_DansAppos(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Shared by both sentences, so the named and the general wording cannot drift apart in type or
  // article.
  const Valeurs v{91, 2, EB_TDUDeTrop, 239, 157};
  if (NoeudEstMotFixe(o.dernierNoeud, MotFixeClef))
    return Remplis(out, o, v, {{"", Objet::DernierNoeud, 0x1}, {" ne prend pas de trait d’union quand on l’appose à ", Objet::PremierNoeud, 0x1}, {"."}});
  return Remplis(out, o, v, {{"", Objet::DernierNoeud, 0x1}, {" ne prend pas de trait d’union quand on l’appose à un autre nom."}});
}

// Names the member worth a hundred or more (the last one first); none when both are below.
ResultatMessage* MessageTDUDeTrop_NombresPasInferieursA100(ResultatMessage* out, CorrectionCandidateFR& o) {
  // For «cent-deux» the last member is 2, so the first, 100, is named; for «deux-cent» the last,
  // 100, is named at once. For «vingt-deux» both are under 100, the sentence would be false, and
  // the message is empty. The limit itself, 100, counts as not below a hundred.
  SArbre* n = o.dernierNoeud && DonneValeurNumerale(o.dernierNoeud) >= 100     ? o.dernierNoeud
              : o.premierNoeud && DonneValeurNumerale(o.premierNoeud) >= 100 ? o.premierNoeud
                                                                               : nullptr;
  if (!n) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("En graphie traditionnelle, le trait d’union n’est utilisé que pour unir deux nombres inférieurs à "
                "cent. Or, ");
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" ne l’est pas.");
  // The rule holds in the traditional spelling, so the row uses the traditional error type and is
  // tied to the rectification setting.
  return RemplisContexte(out, c, {91, 2, EB_TDUDeTropTrad, 236, 151, kPanneauRectification, kIndexRectification});
}

// The noun modified has a complement (relation 92, 150 or 40): the particle is separated from
// the head of the noun group.
ResultatMessage* MessageTDUDeTrop_SurParticuleAdv(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* nom = o.noeudReferent;
  // Checked here and not left to Remplis, because the next line reads the dependents of the noun.
  if (!nom) return MessageVide(out);
  // One of the three relations is enough. It changes only the reason given: separated from the
  // head of a noun group, or simply from the noun.
  const bool noyau = nom->DonneDependant(92) || nom->DonneDependant(150) || nom->DonneDependant(40);
  return Remplis(out, o, {91, 2, EB_TDUDeTrop, 810, 157},
                 {{"", Objet::DernierNoeud, 0x802},
                  {noyau ? " ne prend pas de trait d’union quand elle est séparée du noyau du groupe nominal qu’elle modifie, "
                         : " ne prend pas de trait d’union quand elle est séparée du nom qu’elle modifie, ",
                   Objet::NoeudLie, 0x7},
                  {"."}});
}

ResultatMessage* MessageTDURequis_AdjPreSaint(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence suits the adjective «saint» alone, so any other first node, or none, gives the
  // empty message.
  if (!NoeudEstMotFixe(o.premierNoeud, MotFixeSaintAdj)) return MessageVide(out);
  return Remplis(out, o, {91, 2, EB_TDURequis, 616, 134},
                 {{"Dans cette expression, ", Objet::PremierNoeud, 0x1}, {" et ", Objet::DernierNoeud, 0x1}, {" sont normalement liés par un trait d’union."}});
}

// Same condition as MessageTDURequis_AdjPreSaint, but for names of streets such as «rue
// Saint-Denis». It is firmer, «doivent être» instead of «sont normalement», and uses the hyphen
// spelling prism.
ResultatMessage* MessageTDURequis_AdjPreSaint_DansAdresse(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!NoeudEstMotFixe(o.premierNoeud, MotFixeSaintAdj)) return MessageVide(out);
  return Remplis(out, o, {91, 2, EB_TDURequis, 616, kPrismeTDUOrtho},
                 {{"Dans la composition du nom d’une voie de communication, ", Objet::PremierNoeud, 0x1}, {" et ", Objet::DernierNoeud, 0x1}, {" doivent être liés par un trait d’union."}});
}

// Both nouns of trait 2051: the first is named.
ResultatMessage* MessageTDURequis_Apposition_ImposayPar2eMot(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Valeurs v{91, 2, EB_TDURequis, 239, 157};
  // Both nouns must carry the trait for the first to be named; with only one, the sentence speaks
  // of «un autre nom». The null tests come first because traits are read directly from the nodes.
  if (o.dernierNoeud && o.dernierNoeud->ATrait(2051) && o.premierNoeud && o.premierNoeud->ATrait(2051))
    return Remplis(out, o, v, {{"Quand il est apposé au nom ", Objet::PremierNoeud, 0x1}, {", ", Objet::DernierNoeud, 0x801}, {" prend toujours un trait d’union."}});
  return Remplis(out, o, v, {{"Quand il est apposé à un autre nom, ", Objet::DernierNoeud, 0x801}, {" prend toujours un trait d’union."}});
}

// The numbers before and after the «et».
ResultatMessage* MessageTDURequis_AuLieuDeEt_DansNombre(ResultatMessage* out, CorrectionCandidateFR& o) {
  // These two nodes are not among the objects a Morceau can cite, so the context is filled by
  // hand. Both are needed for a sentence of the form «entre … et …», hence the common test before
  // any text is added.
  SArbre* a = o.DonneNoeudLiePremierMot();
  SArbre* b = o.DonneNoeudLieDernierMot();
  if (!a || !b) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("On met un trait d’union (plutôt qu’un \vGet\vg) entre ");
  c.AjouteRefMot(a->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" et ");
  c.AjouteRefMot(b->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(".");
  return RemplisContexte(out, c, {31, 2, EB_TDURequis, 236, 151});
}

// «avant midi» or «après midi» that may be the noun: an alert that proposes it.
ResultatMessage* MessageTDURequis_AvantMidi_Alerte(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Reverse of MessageTDUDeTrop_AvantMidi_Alerte: two separate words are read and the hyphenated
  // noun is proposed. A first node that is not this «avant» gives «après-midi».
  const bool avant = NoeudEstMotFixe(o.premierNoeud, MotFixeAvantPrep1432);
  // Level 0, as the text gives the user a test, replacement by «soir» or «matin», and does not
  // assert an error.
  return Remplis(out, o, {91, 0, EB_TDURequis, 437, static_cast<std::uint16_t>(ePrismeFR::AlertesOrthographeDivers)},
                 {{"Si ", Objet::PremierNoeud, 0x1}, {" ", Objet::DernierNoeud, 0x1},
                  {" peut être remplacé par «soir» ou «matin», il s’agit du nom commun. Le trait d’union est alors requis."}},
                 {}, TypeSuggestion{kdt::ChaineN(avant ? "avant-midi" : "après-midi")});
}

// A noun formed with a prefix; in the rectified spelling when `verifierRectification` and the
// prefix is welded there.
ResultatMessage* RemplisMessageTDUPrefixe(ResultatMessage* out, CorrectionCandidateFR& o, bool verifierRectification) {
  // The prefix is examined only when the caller asks for it. MessageTDURequis_Prefixe thus keeps
  // the ordinary type, wording and lack of setting even for a prefix whose rectified spelling is
  // imposed.
  const bool rectifie = verifierRectification && EstPrefixeRectifie(o);
  const Valeurs v = rectifie ? Valeurs{91, 2, EB_TDURequisReforme, 242, kPrismeTDUOrtho, kPanneauRectification, kIndexRectification}
                             : Valeurs{91, 2, EB_TDURequis, 242, kPrismeTDUOrtho};
  // U+2060 is the word joiner: it forbids a line break between the prefix and its hyphen. The
  // rectified wording goes with the rectified row chosen just above, both from the same flag.
  return Remplis(out, o, v,
                 {{"Un nom formé avec le préfixe ", Objet::PremierMot, 0x2001},
                  {rectifie ? "\vG\u2060- \vg prend généralement un trait d’union en graphie rectifiée."
                            : "\vG\u2060- \vg prend généralement un trait d’union."}});
}

ResultatMessage* MessageTDURequis_Prefixe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageTDUPrefixe(out, o, false);
}

ResultatMessage* MessageTDURequis_Prefixe_VerifRO(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageTDUPrefixe(out, o, true);
}

// The rectified clause changes neither the error type nor the setting.
ResultatMessage* MessageTDURequis_Prefixe_Exceptions(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The last node is what the prefix stands before, and it closes the sentence. It is therefore
  // cited by the second piece, whichever wording that piece takes.
  return Remplis(out, o, {91, 2, EB_TDURequis, 242, kPrismeTDUOrtho},
                 {{"Un mot formé avec le préfixe ", Objet::PremierMot, 0x2001},
                  {EstPrefixeRectifie(o) ? " s’écrit normalement sans trait d’union en graphie rectifiée, mais on le conserve exceptionnellement devant "
                                         : " s’écrit normalement sans trait d’union, mais on le conserve exceptionnellement devant ",
                   Objet::DernierNoeud, 0x1},
                  {"."}});
}

// One blank after the prefix as typed: a welding; otherwise a hyphen too many.
static bool PrefixeSuiviDUnBlanc(const CorrectionCandidateFR& o) {
  // Exactly one blank is needed: none, or two and more, answers false, and so does a missing word.
  // The answer chooses between the error types for welding and for an extra hyphen.
  return o.premierMot && o.premierMot->DonneNbBlancsApresOrig() == 1;
}

ResultatMessage* MessageSoudure_SupprimerEspace_Prefixe_TDUFac(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The nature is 32 in both cases; only the error type follows what was typed. The sentence
  // allows welding or a hyphen and rejects the space alone.
  return Remplis(out, o, {32, 2, PrefixeSuiviDUnBlanc(o) ? EB_SoudureObl : EB_TDUDeTrop, 242, kPrismeTDUOrtho},
                 {{"Le préfixe ", Objet::PremierMot, 0x2001},
                  {"\vG\u2060-\vg se joint au mot suivant en s’y soudant ou avec un trait d’union, mais jamais avec une espace."}});
}

// A word formed with a prefix is written welded: `sansEspace` when a blank separated them; the
// rectified wording when `rectifie`, or when `verifierRectification` and the prefix is welded there.
ResultatMessage* RemplisMessageSoudurePrefixe(ResultatMessage* out, CorrectionCandidateFR& o, bool sansEspace,
                                              bool verifierRectification, bool rectifie) {
  // The ordinary wording can become the rectified one here, never the reverse: a caller that
  // passes `rectifie` keeps it whatever the prefix.
  rectifie = rectifie || (verifierRectification && EstPrefixeRectifie(o));
  const bool blanc = PrefixeSuiviDUnBlanc(o);
  // Two questions give four types. The rectified spelling selects the «Reforme» pair, and the
  // typed blank selects welding over the extra hyphen. For a rectified prefix followed by one
  // blank the type is EB_SoudureOblReforme.
  const std::uint16_t type = rectifie ? (blanc ? EB_SoudureOblReforme : EB_TDUDeTropReforme)
                                      : (blanc ? EB_SoudureObl : EB_TDUDeTrop);
  // Comes from the caller's flag and not from the blank that was measured, so nature and error
  // type are chosen separately.
  const std::uint16_t nature = sansEspace ? 32 : 91;
  const Valeurs v = rectifie ? Valeurs{nature, 2, type, 242, kPrismeTDUOrtho, kPanneauRectification, kIndexRectification}
                             : Valeurs{nature, 2, type, 242, kPrismeTDUOrtho};
  typContexte c;
  // The prefix is the one object cited, and a missing first word ends the message here. The rest
  // of the sentence is plain text, put together from the two flags.
  if (!AjouteMorceaux(c, o, {{"Un mot formé avec le préfixe ", Objet::PremierMot, 0x2001}})) return MessageVide(out);
  c.AjouteTexte(sansEspace ? " s’écrit sans espace ni trait d’union" : " s’écrit sans trait d’union");
  c.AjouteTexte(rectifie ? " en graphie rectifiée." : ".");
  return RemplisContexte(out, c, v);
}

// The three callers differ by their flags: this one mentions the space and checks the prefix,
// MessageSoudure_SupprimerTDU_Prefixe_RO forces the rectified wording, and
// MessageSoudure_SupprimerTDU_Prefixe_VerifRO checks the prefix without mentioning the space.
ResultatMessage* MessageSoudure_SupprimerEspace_Prefixe_VerifRO(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageSoudurePrefixe(out, o, true, true, false);
}

ResultatMessage* MessageSoudure_SupprimerTDU_Prefixe_RO(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageSoudurePrefixe(out, o, false, false, true);
}

ResultatMessage* MessageSoudure_SupprimerTDU_Prefixe_VerifRO(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageSoudurePrefixe(out, o, false, true, false);
}

// ---- Substitutions that read the tree: «des autres», «gens», auxiliaries, abbreviations ----

// The word before the node calls for an elided «de».
static bool SuiviDUneElision(SArbre* n) {
  // A null node answers false, which makes the caller write the full «de».
  return n && n->TrouveMotSuivant([](Mot* m) { return m->PermetElision(); });
}

// The verb above the visited link (relation 81) combines with code 2537: «d’autres personnes»
// is then an alert.
static bool EstDAutresApresVerbeCooc(const CorrectionCandidateFR& o) {
  // Climbs two links from the visited one: the relation is read on the first link above, the verb
  // on the link above that. If a step is missing the answer is false, and the message stays at
  // level 2 instead of dropping to 0.
  const Maman* parent = o.maman ? o.maman->mere : nullptr;
  SArbre* verbe = parent && parent->mere ? parent->mere->noeud : nullptr;
  return verbe && verbe->EstVerbe() && parent->relation == 81 && verbe->DonneCoocsSelon(4, 2537, 0) != 0;
}

// «des autres» (mode 0), «des autres» before a noun (1), «des» before an adjective and a
// plural noun (2); the noun is the head of the visited link.
ResultatMessage* RemplisMessageDesAutres(ResultatMessage* out, CorrectionCandidateFR& o, int mode) {
  SArbre* m = o.DonneArbreMaman();
  // The noun is required in all three modes, even mode 0, whose sentence does not cite it. A mode
  // outside 0 to 2 gives the empty message, so the code after the first two branches can take mode
  // 2 for granted.
  if (!m || mode < 0 || mode > 2) return MessageVide(out);
  constexpr std::uint16_t kPrisme = static_cast<std::uint16_t>(ePrismeFR::ErreursSyntaxeDeterminant);
  typContexte c;
  if (mode == 0) {
    c.AjouteTexte("\vGDes autres\vg constitue une erreur si vous l’utilisez à la place du pronom indéfini \vGd’autres\vg.");
    // Modes 0 and 2 each depend on a setting, one on semantic confusions and one on familiar
    // usage. Mode 1 has none.
    constexpr auto r = reglages_fr::pos::kConfusionsAlerterSemantiquesMoyen;
    return RemplisContexte(out, c, {40, 2, EB_ImpropreLex, 262, kPrisme, r.panneau, r.index});
  }
  if (mode == 1) {
    c.AjouteTexte("En français, dans ce contexte, on écrit \vGd’autres\vg ");
    c.AjouteRefMot(m->DonneNoeudPorteur()).AjouteCode(0x1);
    c.AjouteTexte(", et non \vGdes autres…\vg");
    return RemplisContexte(out, c, {40, EstDAutresApresVerbeCooc(o) ? 0u : 2u, EB_DeterFautif, 262, kPrisme});
  }
  // The example needs the adjective as well as the noun; without this left dependent there is
  // nothing to show after «de».
  SArbre* adjectif = m->DonneDependantGauche(151);
  if (!adjectif) return MessageVide(out);
  c.AjouteTexte("Le déterminant \vGdes\vg suivi d’un adjectif puis d’un nom pluriel relève de la langue orale "
                "familière. À l’écrit, on préfèrera \vGde\vg\u00A0: \vG");
  // The previous text ends by opening \vG and this one closes it, so the two must be kept
  // together. For «des petits enfants» the example reads «de petits enfants»; with an elision it
  // reads «d’anciens amis», without a blank after the apostrophe.
  c.AjouteTexte(SuiviDUneElision(o.premierNoeud) ? "d’" : "de ").AjouteTexte("\vg");
  c.AjouteRefMot(adjectif->DonneNoeudPorteur()).AjouteCode(0x6).AjouteTexte(" ");
  c.AjouteRefMot(m->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(".");
  constexpr auto r = reglages_fr::pos::kNiveauxAlerterFamiliersMoyen;
  return RemplisContexte(out, c, {40, 2, EB_Fam, 262, kPrisme, r.panneau, r.index});
}

ResultatMessage* MessageSubstitue_DesAutresDAutres(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDesAutres(out, o, 0);
}

ResultatMessage* MessageSubstitue_DesAutresPersonnesDAutresPersonnes(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDesAutres(out, o, 1);
}

ResultatMessage* MessageSubstitue_DesAdjNDAdjN(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageDesAutres(out, o, 2);
}

// The flag replaces the middle of the sentence. Each variant has to run into «utiliser le nom»,
// hence one ending in «d’» and the other in a blank.
ResultatMessage* RemplisMessageGensPersonnes(ResultatMessage* out, CorrectionCandidateFR& o, bool avecQuelques) {
  return Remplis(out, o, {51, 2, EB_ImpropreSynt, 249, 150},
                 {{"Le nom \vGgens\vg est toujours de nombre indéterminé. "},
                  {avecQuelques ? "Même avec \vGquelques\vg, il est préférable d’" : "Ici, il faut plutôt "},
                  {"utiliser le nom \vGpersonnes\vg."}});
}

ResultatMessage* MessageSubstitue_GensPersonnesAvecQuelques(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageGensPersonnes(out, o, true);
}

ResultatMessage* MessageSubstitue_GensPersonnesSansQuelques(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisMessageGensPersonnes(out, o, false);
}

// In the call or the heading of a letter (the abbreviation closes the sentence with its
// complement, or a text is proposed) or in the heading block; an alert unless the framework
// confirms the sentence's end.
ResultatMessage* MessageSubstitue_AbrevDansAppelDeLettreFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The candidate must carry the analysis context in `donnee`: it is cast here without a check and
  // used to decide whether the complement closes the sentence.
  auto* contexte = static_cast<ContexteAnalyse*>(o.donnee);
  SArbre* complement = o.premierNoeud ? o.premierNoeud->DonneDependantDroite(321) : nullptr;
  // This alone decides the article, 282 or 804. The wording below also accepts a proposed text, so
  // a candidate with such a text but no closing complement speaks of the letter's call and still
  // points to 804.
  const bool appel = complement && complement->TermineLaPhrase(contexte);
  const PhraseImpl* phrase = o.premierMot ? o.premierMot->DonnePhrase() : nullptr;
  // Level 2 when the phrase confirms its own end, 1 otherwise, including when no first word or
  // phrase is available.
  const std::uint32_t niveau = phrase && phrase->EstFinDePhraseConfirmee() ? 2 : 1;
  return Remplis(out, o, {15, niveau, EB_FormeLongueRequise, appel ? 282 : 804,
                          static_cast<std::uint16_t>(ePrismeFR::AlertesOrthographeDivers)},
                 {{appel || !o.texteCorrection.EstVide() ? "Dans l’appel d’une lettre ou en vedette"
                                                         : "Dans la vedette de la lettre"},
                  {", la forme longue ", Objet::PremierNoeud, 0x1},
                  {" est préférable."}});
}

// The abbreviation as typed: the reading the correction was made from.
ResultatMessage* MessageSubstitue_AbrevMonsieurFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Falls back on the first word itself when it has no source reading. The corrected word may
  // already be the long form, and citing that as «l’abréviation» would make no sense.
  Mot* w = o.premierMot && o.premierMot->DonneMotSource() ? o.premierMot->DonneMotSource() : o.premierMot;
  if (!w) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Dans le corps du texte, on écrit en toutes lettres l’abréviation ");
  c.AjouteRefMot(w).AjouteCode(0x2003);
  c.AjouteTexte(", sauf si elle est suivie du nom ou de la fonction de la personne.");
  return RemplisContexte(out, c, {31, 2, EB_AbrevEnToutesLettres, 615, 131});
}

// Explains the difference and says when «au ban de» fits, where MessageSubstitue_AuBancDeAuBanDe
// states which one to use. Both point to article 666.
ResultatMessage* MessageSubstitue_AuBanDeAuBancDe(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {67, 2, EB_HomoFautif, 666, 136},
                 {{"Ne pas confondre \vGau ban de\vg et \vGau banc de\vg. \vGAu ban de\vg s’emploie normalement avec des noms collectifs («nation», «société», etc.). "}});
}

// A verb of trait 2681 takes «avoir» with a direct object.
ResultatMessage* MessageSubstitue_AuxAvoirEtreSansCOD(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A missing node gives false here and the empty message below, since the verb is required. The
  // trait only adds the bracketed exception; the error is the same.
  const bool sauf = o.noeudReferent && o.noeudReferent->ATrait(2681);
  return Remplis(out, o, {31, 2, EB_AuxFautif, 129, 149},
                 {{"", Objet::NoeudLie, 0x2}, {sauf ? " se conjugue avec l’auxiliaire \vGêtre\vg (sauf quand il a un COD)." : " se conjugue avec l’auxiliaire \vGêtre\vg."}},
                 {Objet::NoeudLie});
}

// The adjective of the period (right dependent 150 of the noun) and the demonstrative are redundant.
ResultatMessage* MessageSubstitue_CetteSemaineProchaineLaSemaineProchaine(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence names the period and the adjective, so both must exist. For «cette semaine
  // prochaine» they are the week and «prochaine», and the advice leads to «la semaine prochaine».
  SArbre* adjectif = o.noeudReferent ? o.noeudReferent->DonneDependantDroite(150) : nullptr;
  if (!adjectif) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Pour désigner précisément ");
  // The period is cited from the related node itself, while the adjective goes through its
  // carrier.
  c.AjouteRefMot(o.noeudReferent).AjouteCode(0x5);
  c.AjouteTexte(", le déterminant démonstratif et ");
  c.AjouteRefMot(adjectif->DonneNoeudPorteur()).AjouteCode(0x801);
  c.AjouteTexte(" sont redondants. Utilisez plutôt le déterminant défini.");
  constexpr auto r = reglages_fr::pos::kConfusionsPleonasmesMoyen;
  return RemplisContexte(out, c, {31, 2, EB_PleonasmeSynt, 549, 143, r.panneau, r.index});
}

ResultatMessage* MessageSubstitue_EtreConvenuAAvoirConvenuA(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_AuxFautif, 568, 149},
                 {{"L’auxiliaire \vGavoir\vg est requis dans la construction \vGconvenir à…\vg"}});
}

// «lui» for a singular, «leur» otherwise.
ResultatMessage* MessageSubstitue_LuiDonnerSuiteYDonnerSuite(ResultatMessage* out, CorrectionCandidateFR& o) {
  // A missing first node counts as not singular and gives «leur». The pronoun occurs only in the
  // rejected form, marked with an asterisk; the advice is the same in both sentences.
  const bool singulier = o.premierNoeud && o.premierNoeud->DonneNombreLex() == 1;
  return Remplis(out, o, {15, 2, EB_ClitFautif, 678, 156},
                 {{singulier ? "On écrit \vGy donner suite\vg et non «*lui donner suite»."
                             : "On écrit \vGy donner suite\vg et non «*leur donner suite»."}});
}

// AlerteVoixVoie_HomoFautif, Substitue_VoixVoie: the alert is shown as an error.
ResultatMessage* MessageAlerteVoixVoie_HomoFautif(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, {31, 2, EB_HomoFautif, 536, 136},
                 {{"Ne pas confondre \vGvoix\vg («sons des cordes vocales», «avis» ou «vote») et \vGvoie\vg («moyen», «intermédiaire»)."}});
}

// The unit symbol after the number.
ResultatMessage* MessageSubstitue_NombreEnLettresParNombreEnChiffres(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The search starts from the number and looks to its right for a word that satisfies the flexion
  // predicate. For «deux kg» it is to find «kg», which the sentence then cites. With no symbol the
  // message is empty, as the rule rests on it.
  Mot* symbole = o.noeudReferent ? o.noeudReferent->TrouveMotSuivantDebutant(&EstInfoFlexion1717, false, 0) : nullptr;
  if (!symbole) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Avec le symbole ");
  c.AjouteRefMot(symbole).AjouteCode(0x2001);
  c.AjouteTexte(", le nombre doit être écrit en chiffres.");
  return RemplisContexte(out, c, {54, 2, EB_NbreEnChiffres, 183, 131});
}

// The noun is the head of the visited link, Q its determiner (left dependent 122).
ResultatMessage* MessageSubstitue_PlusieursMultiples(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* m = o.DonneArbreMaman();
  // A missing head gives a missing determiner, so the single test below covers both before the
  // carriers are read.
  SArbre* q = m ? m->DonneDependantGauche(122) : nullptr;
  if (!q || !o.premierNoeud) return MessageVide(out);
  // Replaced by its carrier once, because the determiner is cited twice: first in the rejected
  // sequence, then at the head of the proposed one.
  q = q->DonneNoeudPorteur();
  typContexte c;
  c.AjouteTexte("La séquence ");
  // Trace for «les plusieurs raisons»: the sentence rejects «les plusieurs», then proposes the
  // determiner, the first node and the noun in turn, as in «les multiples raisons».
  c.AjouteRefMot(q).AjouteCode(0x1);
  c.AjouteTexte(" \vGplusieurs\vg constitue une impropriété. On préfèrera écrire ");
  c.AjouteRefMot(q).AjouteCode(0x1);
  c.AjouteTexte(" ");
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" ");
  c.AjouteRefMot(m->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(".");
  constexpr auto r = reglages_fr::pos::kConfusionsAlerterSemantiquesMoyen;
  return RemplisContexte(out, c, {51, 2, EB_ImpropreLex, 1560, 142, r.panneau, r.index});
}

// The syllable of the word after «on»: «con-», else «com-».
ResultatMessage* MessageSubstitue_QuOnQueLOn(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.noeudReferent || !o.noeudReferent->mot) return MessageVide(out);
  kdt::ChaineN forme(o.noeudReferent->mot->DonneChaine());
  // Lowered before the prefix test so that a capital does not hide the syllable.
  forme.Minusculise();
  return Remplis(out, o, {31, 2, EB_ConfusionOnEtLOn, 445, 156},
                 {{forme.CommencePar(kdt::ChaineN(u"con"))
                       ? "Pour des raisons d’harmonie sonore, on utilise \vGque l’on\vg au lieu de \vGqu’on\vg quand le mot qui suit commence par la syllabe \vGcon-\vg."
                       : "Pour des raisons d’harmonie sonore, on utilise \vGque l’on\vg au lieu de \vGqu’on\vg quand le mot qui suit commence par la syllabe \vGcom-\vg."}});
}

// «lequel» alone, or the preposition and «quoi».
ResultatMessage* MessageSubstitue_QuoiLequelRel(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Valeurs v{15, 2, EB_PronRelatifFautif, 563, 161};
  // When the first node is «lequel» itself, it is the replacement and is cited alone. Otherwise
  // the first node is the preposition, repeated before «quoi», and the last node is the
  // replacement.
  if (NoeudEstMotFixe(o.premierNoeud, MotFixeLequel))
    return Remplis(out, o, v, {{"Ici, il faut utiliser ", Objet::PremierNoeud, 0x7}, {" plutôt que \vGquoi\vg."}});
  return Remplis(out, o, v, {{"Ici, il faut utiliser ", Objet::DernierNoeud, 0x7}, {" plutôt que ", Objet::PremierNoeud, 0x7}, {" \vGquoi\vg."}});
}

// Substitue_SeMe, Substitue_SeNous, Substitue_SeTe, Substitue_SeVous: what the pronoun stands
// for, the related node or else the proposed text.
ResultatMessage* MessageSubstitue_SeMe(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Without a related node, both the typed text and the proposed one must be present, although
  // only the proposed one is shown. This comes first so that the sentence never ends on its colon.
  if (!o.noeudReferent && (o.DonneTexteOriginal().EstVide() || o.texteCorrection.EstVide())) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le pronom réfléchi doit être de même personne que ce qu’il représente: ");
  if (o.noeudReferent) {
    // The node is cited directly, without its carrier, with code 0x5.
    c.AjouteRefMot(o.noeudReferent).AjouteCode(0x5);
  } else {
    kdt::ChaineN texte(o.texteCorrection);
    // Works on a copy, so the blanks are tidied for display and the proposed correction stays as
    // it was.
    texte.ConsolideBlancs();
    c.AjouteTexte("\vG").AjouteChaine(texte).AjouteTexte("\vg");
  }
  c.AjouteTexte(".");
  return RemplisContexte(out, c, {31, 2, EB_AccPersFautifPronRefl, 273, 153});
}

// «très» or «super» before a past participle, from the reading the correction replaced or
// else from the text as typed.
ResultatMessage* MessageSubstitue_TresBeaucoup(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* origine = o.premierMot ? o.premierMot->DonneMotSource() : nullptr;
  bool tres = false, super = false;
  // The source reading wins when it exists. If it is neither adverb the message is empty, even if
  // the typed text would match; the text is compared only when there is no source reading.
  if (origine) {
    tres = origine->EstMotFixe(MotFixeTres);
    super = origine->EstMotFixe(MotFixeSuperAdv);
  } else if (!o.texteCorrection.EstVide()) {
    kdt::ChaineN texte = o.DonneTexteOriginal();
    texte.Minusculise();
    // The whole text must equal the word after lowering. «Très» matches, but a text with anything
    // more around it does not.
    tres = texte == kdt::ChaineN(u"très");
    super = texte == kdt::ChaineN(u"super");
  }
  if (!tres && !super) return MessageVide(out);
  return Remplis(out, o, {31, 2, EB_Inusite, 265, 142},
                 {{tres ? "\vGtrès\vg" : "\vGsuper\vg"},
                  {" modifie habituellement un adjectif ou un adverbe. Son emploi entre l’auxiliaire et le verbe est à "
                   "éviter. Utilisez plutôt \vGbeaucoup.\vg"}});
}

// The Québec interrogative «-tu» without «il» (and «ne»); «aller» is cited with «falloir».
ResultatMessage* MessageSubstitue_TuIlAvecFalloir(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The verb and the last node must be two different nodes; a candidate reduced to one node gives
  // the empty message, since the sentence speaks of a verb and the particle after it.
  if (!o.premierNoeud || o.premierNoeud == o.dernierNoeud) return MessageVide(out);
  const bool aller = NoeudEstMotFixe(o.premierNoeud, MotFixeAller);
  typContexte c;
  c.AjouteTexte("L'absence du sujet \vGil\vg");
  // Syntactic trait 8 of the verb adds the negation: a missing «ne» is mentioned together with the
  // missing «il».
  c.AjouteTexte(o.premierNoeud->ATraitSyntaxique(8) ? " et de la négation \vGne\vg " : " ");
  c.AjouteTexte(aller ? " devant l’expression " : " devant le verbe ");
  // «aller» is cited with code 0x1 and followed by «falloir», as both form one expression; any
  // other verb is cited with 0x2. The code and the added word depend on the same flag and go
  // together.
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(aller ? 0x1 : 0x2);
  if (aller) c.AjouteTexte(" falloir");
  // The word joiner after the hyphen keeps «-tu» from being split at the end of a line.
  c.AjouteTexte(" ainsi que l’utilisation de la particule \vG-\u2060tu\vg après un verbe sont fréquentes au Québec "
                "pour former une phrase interrogative ou exclamative. Ce procédé relève de la langue orale familière.");
  return RemplisContexte(out, c, {80, 2, EB_QuebecFam, 1037, 155, 14, 0});
}

// The quantity is the related node itself; a unit without an SI prefix (the head of the
// visited link) adds what the value is not.
ResultatMessage* MessageSubstitue_NombreIncoherent_AvecQuantite(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* unite = o.DonneArbreMaman();
  // All three are needed: the quantity and the number are cited, and the unit chooses the ending.
  if (!o.noeudReferent || !unite || !o.premierNoeud) return MessageVide(out);
  SArbre* nombre = o.premierNoeud->DonneNoeudPorteur();
  typContexte c;
  c.AjouteTexte("La valeur de ");
  c.AjouteRefMot(o.noeudReferent).AjouteCode(0x5);
  c.AjouteTexte(" équivaut à ");
  c.AjouteRefMot(nombre).AjouteCode(0x1);
  // A unit whose prefix has a nonzero power ends the sentence at the right value. Power zero, or a
  // unit node without a word, adds «(et non à …)», where the same number is cited again with 0x3,
  // the code for the rejected value as in MessageSubstitue_NombreIncoherent.
  if (unite->mot && unite->mot->DonnePuissancePrefixeUnite() != 0) {
    c.AjouteTexte(".");
  } else {
    c.AjouteTexte(" (et non à ");
    c.AjouteRefMot(nombre).AjouteCode(0x3);
    c.AjouteTexte(").");
  }
  return RemplisContexte(out, c, {31, 2, EB_EquivalenceNombres, 0, 145});
}

}  // namespace messages
