// The agreement messages of attributes, adjectives, adverbs and anaphoric
// pronouns: premierNoeud is the agreeing word's node, noeudLie
// (noeudReferent) what it agrees with or depends on.
#include <utility>

#include "analyse/sarbre.h"
#include "analyse/veto_cooc_sujet_avant.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

using namespace guides;

namespace {

// A message of the family: level 2 unless given, no setting, no suggestion.
using Accord = LigneMessage;

// Also false when the node has no head word, so callers fall to their default branch without a
// test of their own.
bool TeteDeCategorie(const SArbre* n, std::uint16_t categorie) {
  const Mot* m = MotDeTete(n);
  return m && m->EstCategorie(categorie);
}

// "Si le pronom représente «‹related form›», il doit être au ‹fin›"; the
// empty result without a related form.
ResultatMessage* MessageAnaphore(ResultatMessage* out, CorrectionCandidateFR& o, const char* fin,
                                 std::uint16_t typeErreur) {
  const kdt::ChaineN t = o.DonneTexteReferent();
  if (t.EstVide()) return MessageVide(out);
  typContexte c;
  // fin brings its own full stop, as in «féminin.», so nothing is added after it. The represented
  // form comes from DonneTexteReferent as a string, hence plain text between style marks and not a
  // word reference.
  c.AjouteTexte("Si le pronom représente \vG").AjouteChaine(t).AjouteTexte("\vg, il doit être au ").AjouteTexte(fin);
  // The text is already complete in c, so the template of the line is null; this call hands over
  // the context where the template calls hand over the occurrence.
  return RemplisLigne(out, c, {nullptr, typeErreur, 5, M_Pronom, ePrismeFR::ErreursGrammairePronom});
}

ResultatMessage* MessageAnaphoreGenre(ResultatMessage* out, CorrectionCandidateFR& o, bool feminin) {
  return MessageAnaphore(out, o, feminin ? "féminin." : "masculin.", EB_GenreAnaphores);
}
// Mind the sense of the flag: true means singular here, while in the gender helper it means
// feminine. AccordAnaphore_Singulier therefore passes true and AccordAnaphore_Pluriel false.
ResultatMessage* MessageAnaphoreNombre(ResultatMessage* out, CorrectionCandidateFR& o, bool singulier) {
  return MessageAnaphore(out, o, singulier ? "singulier." : "pluriel.", EB_NombreAnaphores);
}

ResultatMessage* AdjEtPronom(ResultatMessage* out, CorrectionCandidateFR& o, bool genre, bool nombre) {
  // No check on the related node is made before this call: the shared builder writes the typed
  // text in its place when there is none.
  return MessageMemeGenreNombre(out, o, genre, nombre, G_ComplDuPronom, ePrismeFR::ErreursGrammaireAdjectif,
                                IdReglage());
}

}  // namespace

ResultatMessage* MessageAccordAnaphore_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAnaphoreGenre(out, o, true);
}
ResultatMessage* MessageAccordAnaphore_Masculin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAnaphoreGenre(out, o, false);
}
ResultatMessage* MessageAccordAnaphore_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAnaphoreNombre(out, o, true);
}
ResultatMessage* MessageAccordAnaphore_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAnaphoreNombre(out, o, false);
}
// The flags are gender, then number: this one reports the gender alone, FemPlur both, Pluriel the
// number alone.
ResultatMessage* MessageAccordAdjEtPronom_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AdjEtPronom(out, o, true, false);
}
ResultatMessage* MessageAccordAdjEtPronom_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AdjEtPronom(out, o, true, true);
}
ResultatMessage* MessageAccordAdjEtPronom_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return AdjEtPronom(out, o, false, true);
}

// Also the alert on an attribute always plural with a subject always singular.
ResultatMessage* MessageAccordATTRAvecQuiconqueRelatif_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  // Both sentences below name the related node, and n is read several times to choose between
  // them, so neither may be missing.
  if (!o.noeudReferent || !n) return MessageVide(out);
  // The defaults suit an adjective; the tests below replace what differs.
  std::int32_t article = G_AccordAdjNom;
  ePrismeFR prisme = ePrismeFR::ErreursGrammaireAdjectif;
  // The order decides when several tests hold: categories 45 and 68 of the head word win over the
  // node's own category, and 208 comes last.
  if (TeteDeCategorie(n, 45) || TeteDeCategorie(n, 68)) {
    article = G_AttrNonAdj;
    prisme = ePrismeFR::ErreursGrammaireNom;
  } else if (n->DonneCategorie() == 365 || n->DonneCategorie() == 366) {
    // Only the article changes; the prism stays that of the adjective.
    article = G_TelQue;
  } else if (TeteDeCategorie(n, 208)) {
    article = G_PPSeul;
    prisme = ePrismeFR::ErreursGrammaireParticipe;
  }
  // A word that varies in number can be put in the singular, so the message asks for that form.
  if (n->VarieEnNombre())
    return RemplisLigne(
        out, o,
        {"⟨premierNoeud:807⟩ doit être au singulier quand il est attribut du sujet ⟨noeudLie:7⟩, et que ce "
         "dernier n’a pas d’antécédent dans la phrase.",
         EB_SingRequis, 63, article, prisme});
  // A word fixed in the plural (number 2) has no singular to ask for, so the message reports an
  // incompatibility, under nature 15 instead of 63. A fixed word with another number falls through
  // to the empty result.
  if (n->DonneNombreLex() == 2)
    return RemplisLigne(out, o,
                        {"⟨premierNoeud:7⟩, toujours pluriel, et ⟨noeudLie:7⟩ sont incompatibles en nombre.",
                         EB_NombreIncompatible, 15, article, prisme});
  return MessageVide(out);
}

ResultatMessage* MessageAccordAdjAvecNomsCoordEtDetSing_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // One null stands for three cases: no related node, a related node that is not a coordination,
  // or a coordination without a left dependent under relation 122, the determiner that the
  // sentence quotes.
  SArbre* d = r && r->EstCoordination() ? r->DonneDependantGauche(122) : nullptr;
  if (!d || !o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("La présence du déterminant ");
  c.AjouteRefMot(d->DonneNoeudPorteur()).AjouteCode(0x1);
  // With «mon» as the determiner, a true answer gives «mon devant les noms coordonnés», one
  // determiner for the group; a false one gives «mon devant chaque nom coordonné», the determiner
  // repeated.
  c.AjouteTexte(" devant ")
      .AjouteTexte(ArbreADeterminantSingulier(r) ? "les noms coordonnés " : "chaque nom coordonné ");
  // Ends the sentence begun above, so the pieces have to be added in this order.
  AjouteGabarit(c, o, "indique que ⟨premierNoeud:1⟩ doit s’accorder au singulier.");
  return RemplisLigne(out, c, {nullptr, EB_AccEnNbreFautif, 63, G_AccordAdjNom, ePrismeFR::ErreursGrammaireAdjectif});
}

ResultatMessage* MessageAccordATTRCODCODNeutre_MascSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // The related node is needed even for the sentence that does not quote it, because its syntactic
  // trait 53 chooses between the two.
  if (!r) return MessageVide(out);
  return RemplisLigne(out, o,
                      {r->ATraitSyntaxique(53)
                           ? "⟨premierNoeud:1⟩ reste neutre quand il est l’attribut d’un COD neutre."
                           : "⟨premierNoeud:1⟩ reste neutre quand il est l’attribut d’un COD neutre (⟨noeudLie:6⟩).",
                       EB_Inv, 47, G_AccordAdjNom, ePrismeFR::ErreursGrammaireAdjectif});
}

namespace {

ResultatMessage* NulAutrePareil(ResultatMessage* out, CorrectionCandidateFR& o, const char* modele,
                                std::uint16_t typeErreur) {
  const Mot* m = MotDeTete(o.premierNoeud);
  // A head word that is the fixed word MotFixeNulDet links to G_DeterNul; another word, or no head
  // word, leaves article 0.
  const std::int32_t article = m && m->EstMotFixe(MotFixeNulDet) ? G_DeterNul : 0;
  return RemplisLigne(out, o, {modele, typeErreur, 63, article, ePrismeFR::ErreursGrammaireNom});
}

}  // namespace

ResultatMessage* MessageAccordANulAutrePareil_PlurielSiNomPasSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The noun's number is not tested here: the choice between this sentence and the one for nouns
  // of variable number is made before the call.
  return NulAutrePareil(
      out, o, "Avec le nom ⟨noeudLie:1⟩, ⟨premierNoeud:1⟩ est toujours pluriel dans cette construction.", EB_Pluriel);
}
ResultatMessage* MessageAccordANulAutrePareil_Singulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  return NulAutrePareil(out, o,
                        "Avec un nom de nombre variable comme ⟨noeudLie:1⟩, ⟨premierNoeud:1⟩ est toujours singulier "
                        "dans cette construction.",
                        EB_Singulier);
}

ResultatMessage* MessageAccordATTRLaPlusAdj_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The head word's category affects the prism alone: 53 goes under nouns, and the rest, a missing
  // head word included, under adjectives.
  return RemplisLigne(
      out, o,
      {"⟨premierNoeud:7⟩ et ⟨noeudLie:7⟩ doivent être du même genre.", EB_AccEnGenreFautif, 43, G_AccordAdjNom,
       TeteDeCategorie(o.premierNoeud, 53) ? ePrismeFR::ErreursGrammaireNom : ePrismeFR::ErreursGrammaireAdjectif});
}

ResultatMessage* MessageAccordAdjPreFeu_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  typContexte c;
  // The determiner is looked for first, so a proper noun that has one gets the determiner's
  // wording. «feu la reine» gives «quand il précède le déterminant»; a head word of category 68
  // without determiner gives «devant le nom propre»; what remains is explained by the absence of a
  // determiner.
  c.AjouteTexte("L’adjectif \vGfeu\vg est invariable ")
      .AjouteTexte(r->DonneDependantGauche(122) ? "quand il précède le déterminant"
                   : TeteDeCategorie(r, 68)     ? "devant le nom propre"
                                                : "en l’absence de déterminant")
      .AjouteTexte(".");
  return RemplisLigne(out, c, {nullptr, EB_Inv, 47, G_AccordAdjPreFeu, ePrismeFR::ErreursGrammaireAdjectif});
}

ResultatMessage* MessageAccordAdvTout_MasculinSingulier(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Works from motReferent, a word, and not from noeudReferent as the neighbouring builders do; a
  // related node alone is not enough to get this message.
  const Mot* w = o.motReferent;
  if (!w) return MessageVide(out);
  typContexte c;
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩ reste invariable puisque ⟨motLie:1⟩")) return MessageVide(out);
  // The reason follows the word's category, in this order: 51 or 208 is explained by the first
  // sound of the adjective, 35 or 36 by the word being an adverb, the rest by its not being an
  // adjective. In «tout entière», with «entière» under 51, the first reason applies: the word
  // begins with a vowel, so «tout» does not vary.
  c.AjouteTexte(w->EstCategorie(51) || w->EstCategorie(208)
                    ? " est un adjectif qui ne commence ni par un une consonne ni par un «h» aspiré."
                : w->EstCategorie(35) || w->EstCategorie(36) ? " est un adverbe et pas un adjectif."
                                                             : " n’est pas un adjectif.");
  return RemplisLigne(out, c, {nullptr, EB_InvAdvTout, 47, G_AdvToutGeneral, ePrismeFR::ErreursGrammaireTout});
}

// Defines a function named Message plus the first argument; the others initialize a LigneMessage
// in the order template, error type, nature, article, prism. The macro is undefined after the
// table, so it cannot be used outside it.
#define VERBULE_MESSAGE_ACCORD(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisLigne(out, o, Accord{__VA_ARGS__});                             \
  }

// The entries differ in their data alone. Nature and error type are set separately: EB_AccFautif
// goes with 47 in AccordATTRDansCEstATTR_MascSing and with 43 in AccordATTRClitLa_Masculin, and
// the two entries on the verb's mood use 58. A template may name the first node twice with
// different codes, as AccordAdjDommageQueOuDeInf_Invariable does with 802 and 2. Adding noeudLie
// to a sentence that lacks it, such as AccordLeMemeTemps_AdjSingulier, makes the message depend on
// a related node.
VERBULE_MESSAGE_ACCORD(AccordANPlurRequis_Pluriel,
                       "Quand il est employé comme complément de ⟨noeudLie:1⟩, ⟨premierNoeud:1⟩ doit être au pluriel "
                       "puisqu’il y en a généralement plusieurs.",
                       EB_ANPlurRequis, 63, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordANulAutrePareil_Genre,
                       "⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ doivent être du même genre dans cette construction.",
                       EB_AccEnGenreFautif, 43, 0, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordATTRAgentInfinNeutre_Invariable,
                       "⟨premierNoeud:1⟩ reste neutre quand le sujet est une proposition infinitive.", EB_Inv, 47,
                       G_AccordAdjNom, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordATTRDansCEstATTR_MascSing,
                       "⟨premierNoeud:1⟩ est neutre (masc. sing.) quand il est attribut de ⟨noeudLie:1⟩.", EB_AccFautif,
                       47, M_Attribut, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordATTRAvecSujetCeOuCa_GenreEtNombreDuReferent,
                       "⟨premierNoeud:1⟩, attribut du sujet ⟨noeudLie:1⟩, s’accorde en genre et en nombre avec ce "
                       "mot.",
                       EB_AccFautif, 47, G_AccordAdjNom, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordATTRAgentQui_GenreDuReferent,
                       "⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ doivent être du même nombre.", EB_AccEnNbreFautif, 63,
                       G_SujetQuiRelatif, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordATTRInterj_MascSing, "⟨premierNoeud:1⟩ est neutre dans cette expression.", EB_Inv, 47, 0,
                       ePrismeFR::ErreursOrthographeFlexion)
VERBULE_MESSAGE_ACCORD(AccordFondsAdj_Pluriel,
                       "⟨premierNoeud:3⟩ et ⟨noeudLie:1⟩ doivent être du même genre et du même nombre.", EB_Pluriel, 63,
                       G_AccordAdjNom, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordLeMemeTemps_AdjSingulier, "⟨premierNoeud:1⟩ doit être au singulier.", EB_SingRequis, 63,
                       G_AccordAdjNom, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordAdjDeCouleurAvecApposOuDeNFige_Invariable,
                       "⟨premierNoeud:1⟩ est invariable quand ⟨noeudLie:1⟩ lui est apposé.", EB_Inv, 47,
                       G_CouleurAvecAppos, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordAdjDommageQueOuDeInf_Invariable,
                       "⟨premierNoeud:802⟩ ne s’accorde pas ici, puisqu’on sous-entend \vGil est\vg "
                       "⟨premierNoeud:2⟩\vG…\vg",
                       EB_AccFautif, 47, 0, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordLocAvecAdj_CADVAvecAdj,
                       "⟨premierNoeud:801⟩ est invariable quand son rôle dans la phrase est celui d’un adverbe.",
                       EB_AccInterdit, 47, G_LocAvecAdj, ePrismeFR::ErreursOrthographeFlexion)
VERBULE_MESSAGE_ACCORD(AccordAmicalementVotre_Singulier,
                       "⟨premierNoeud:1⟩ est toujours singulier dans cette construction.", EB_Singulier, 63,
                       G_FormulesSalutation, ePrismeFR::ErreursGrammairePronom)
VERBULE_MESSAGE_ACCORD(AccordRelatEloigneeSurSujetAntePotentiel_Pluriel,
                       "⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ doivent être du même nombre.", EB_AccEnNbreFautif, 63,
                       G_StructRelatives, ePrismeFR::ErreursGrammaireNom)
VERBULE_MESSAGE_ACCORD(AccordATTRAvecRepriseSujTousEtToutes_MascPlur,
                       "En présence de la reprise par \vGtous et toutes\vg l’attribut est nécessairement masculin "
                       "pluriel.",
                       EB_AccSujetAttrFautif, 47, M_Attribut, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordATTRClitLa_Masculin,
                       "On emploie toujours la forme masculine du pronom quand celui-ci joue le rôle d’attribut.",
                       EB_AccFautif, 43, M_Attribut, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordAdjDeCouleurCoord_Invariable,
                       "Les adjectifs de couleur coordonnés restent invariables si l’objet qualifié contient toutes "
                       "les couleurs mentionnées.",
                       EB_Inv, 47, G_CouleurCoord, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ACCORD(AccordAdvQueX_Indicatif, "Dans cette expression, le verbe doit être à l’indicatif.",
                       EB_ModeFautif, 58, G_ModeSelonRegime, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ACCORD(AccordAdvQueX_Subjonctif,
                       "Cette expression signifie «avoir hâte que…» et requiert le subjonctif.", EB_ModeFautif, 58,
                       G_ModeSelonRegime, ePrismeFR::ErreursGrammaireVerbe)

#undef VERBULE_MESSAGE_ACCORD

}  // namespace messages
