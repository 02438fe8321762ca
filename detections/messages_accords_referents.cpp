// The agreement messages of a word that agrees with the wrong referent, in
// the wrong gender, or where it must stay invariable: a coordination that
// includes a feminine, the implied subject of an infinitive, the writer
// («désolé»), «chacun», «l’un ou l’autre», «fou de soi», «fini les…», «le
// plus», «un… un», «ci-joint», colour words in apposition, «bon lui semble»,
// «bienvenue», a feminised title. premierNoeud is the word that agrees.
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

using namespace guides;

// Short names for the prisms that recur in the rows and builders below; rows that need another
// prism spell it out in full.
constexpr ePrismeFR kAdjectif = ePrismeFR::ErreursGrammaireAdjectif;
constexpr ePrismeFR kPronom = ePrismeFR::ErreursGrammairePronom;
constexpr ePrismeFR kNom = ePrismeFR::ErreursGrammaireNom;

// The rows are positional: text, error type, two numbers, guide article, prism. This one is
// phrased as a probability and tells the writer when to ignore it, because the gender of the
// related node is deduced from the coordination and not certain.
const Alerte kFemCoordGenreAmbi{
    "⟨noeudLie:1⟩ est probablement féminin, puisqu’il est coordonné à quelque chose de féminin. Ainsi, "
    "⟨premierNoeud:1⟩ devrait être féminin. Si toutefois ⟨noeudLie:1⟩ inclut ici le masculin, ⟨premierNoeud:1⟩ est "
    "bien écrit et vous pouvez ignorer cette correction.",
    EB_AccAVerifier,
    43,
    2,
    G_AccordAdjNom,
    kAdjectif};
const Alerte kAvoirLAir{"⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ doivent être du même genre et du même nombre.",
                        EB_AccFautif,
                        47,
                        2,
                        G_AccordAdjNom,
                        kAdjectif};
// The only row of this group with an orthography prism: the remedy is to use another noun, the
// feminine one, rather than to inflect an adjective.
const Alerte kBienvenu{
    "Dans cette expression, c’est le nom féminin ⟨premierNoeud:1⟩ qu’il faut employer, pas le nom masculin "
    "\vGbienvenu\vg.",
    EB_AccEnGenreFautif,
    43,
    2,
    0,
    ePrismeFR::ErreursOrthographeFlexion};
const Alerte kBonLuiSemble{
    "⟨premierNoeud:801⟩ est toujours invariable dans cette expression.", EB_Inv, 47, 2, 0, kAdjectif};
const Alerte kCiJointAverbal{"⟨premierNoeud:1⟩ est invariable quand il est en tête d’une phrase sans verbe principal.",
                             EB_Inv,
                             47,
                             2,
                             G_CiJoint,
                             kAdjectif};
// Both agreement and invariability are allowed here, so the text explains why one was picked. It
// must stay distinct from the two neighbouring «ci-joint» rows, which state that the word is
// invariable.
const Alerte kCiJoint{
    "⟨premierNoeud:1⟩ peut ici s’accorder ou non avec ⟨noeudLie:7⟩, au choix. L’accord original étant erroné, le "
    "correcteur opte pour l’invariabilité.",
    EB_AccFautif,
    47,
    2,
    G_CiJoint,
    kAdjectif};
const Alerte kCiJointNomSansDet{"⟨premierNoeud:1⟩ est invariable quand il est suivi d’un nom sans déterminant.",
                                EB_AccInterdit,
                                47,
                                2,
                                G_CiJoint,
                                kAdjectif};
// This row is for the word placed next to a colour adjective, the next one for the word placed
// next to a colour noun. They share the guide but differ in error type.
const Alerte kCouleurAvecAppos{"Quand on l’appose à un adjectif de couleur, ⟨premierNoeud:7⟩ est invariable.",
                               EB_Inv,
                               47,
                               2,
                               G_CouleurAvecAppos,
                               kAdjectif};
const Alerte kCouleurNomAppos{"⟨premierNoeud:801⟩ est invariable quand on l’appose à un nom de couleur.",
                              EB_ApposInv,
                              47,
                              2,
                              G_CouleurAvecAppos,
                              kAdjectif};
const Alerte kLUnOuLAutre{"⟨premierNoeud:7⟩ fait référence à ⟨noeudLie:1⟩ et doit donc être du même genre.",
                          EB_AccEnGenreFautif,
                          43,
                          2,
                          G_SujetLUnOuLAutre,
                          kPronom};
// This row and the next give opposite verdicts on the same construction: agreement when different
// beings or objects are compared, invariability when only the degree is. The choice between them
// is made by whoever calls the corresponding builder.
const Alerte kLePlusAdv{
    "⟨premierNoeud:7⟩ s’accorde avec ⟨noeudLie:1⟩, puisque la comparaison semble ici porter sur des êtres ou des "
    "objets différents.",
    EB_AccFautif,
    47,
    2,
    G_AccDetNom,
    kNom};
const Alerte kLePlusAdvInvariable{
    "⟨premierNoeud:7⟩ est invariable ici, puisque la comparaison vise uniquement le degré plus (ou moins) élevé de "
    "l’évènement rapporté.",
    EB_Inv,
    47,
    2,
    G_LePlusPossible,
    kAdjectif};
const Alerte kLePlusPossible{
    "⟨premierNoeud:7⟩ est invariable dans cette expression.", EB_Inv, 47, 2, G_LePlusPossible, kAdjectif};
const Alerte kUnUn{"Les deux occurrences de ⟨premierNoeud:1⟩ doivent être du même genre dans cette construction.",
                   EB_AccEnGenreFautif,
                   43,
                   2,
                   0,
                   kPronom};

}  // namespace

// A verb reading in the imperative mood, as typed (no attribute byte, not
// produced by origins 1 to 6).
bool EstLectureImperative(Mot* lecture, SArbre*, SArbre*, bool) {
  // The null test comes first, as the rest reads the word. The mood is tested as a bit, so a
  // reading that allows several moods still counts: modes 9 gives 9 & 8 = 8 and passes, modes 1
  // gives 0 and fails. The unnamed parameters have no influence on the answer.
  return lecture && lecture->EstCategorie(151) && (lecture->DonneModes() & 8) && lecture->DonneAttributOctet() == 0 &&
         !lecture->EstOrigineEntre1Et6(true);
}

// Shared by the feminine and masculine «désolé» builders below, which differ only in the flag.
// Here the writer is what the word agrees with, so no related node is required.
ResultatMessage* MessageAccordAuteur(ResultatMessage* out, CorrectionCandidateFR& o, bool feminin) {
  typContexte c;
  if (!AjouteGabarit(
          c, o, "Puisque ⟨premierNoeud:1⟩ fait référence à la personne qui écrit le texte, il doit s’accorder au "))
    return MessageVide(out);
  // The template ends with «au » and its space, so that the gender can complete the sentence; the
  // order of these two steps is the order of the words.
  c.AjouteTexte(feminin ? "féminin." : "masculin.");
  // The seventh field ties the message to the setting on the gender of «je», since the expected
  // agreement depends on who is writing. The rows above leave this field at its default.
  return RemplisAlerte(
      out, c,
      {nullptr, EB_AccEnGenreFautif, 43, 2, G_AccordAdjNom, kAdjectif, IdReglageFR(reglages_fr::pos::kPronomsGenreJe)});
}

ResultatMessage* MessageAccordAvecDonneurDAccordFemCoordInclutGenreAmbi(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kFemCoordGenreAmbi);
}
ResultatMessage* MessageAccordAvoirLAirEpit_MascSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kAvoirLAir);
}
ResultatMessage* MessageAccordBienvenu_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kBienvenu);
}
ResultatMessage* MessageAccordBonLuiSemble_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kBonLuiSemble);
}
// The Maman node (the feminised title) is cited first.
ResultatMessage* MessageAccordCetArchitecteEstUneBelleFemme(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The title comes from the parent tree and the other word from the related node. Either one
  // missing would leave half a sentence, hence the common test before anything is appended.
  SArbre* titre = o.DonneArbreMaman();
  if (!titre || !o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(titre->DonneNoeudPorteur()).AjouteCode(0xA);
  // The return value needs no test here: the only placeholder is the related node, already known
  // to be present.
  AjouteGabarit(c, o, " et ⟨noeudLie:7⟩ doivent être du même genre.");
  return RemplisAlerte(out, c, {nullptr, EB_AccEnGenreFeminisation, 43, 2, G_AttrNonAdj, kNom});
}
ResultatMessage* MessageAccordChacunPronIndef_Fem(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // The lexical gender of the first node is read further down, without a null test of its own, so
  // this template, which cites that node, has to succeed first. Keep the two steps in this order.
  if (!o.noeudReferent || !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ doivent être du même genre."))
    return MessageVide(out);
  // The error type follows the gender of the first node: 2 gives EB_Feminin, and any other value
  // gives EB_Masculin.
  return RemplisAlerte(
      out, c,
      {nullptr, o.premierNoeud->DonneGenreLex() == 2 ? EB_Feminin : EB_Masculin, 43, 2, G_ChacunVsChaque, kPronom});
}
ResultatMessage* MessageAccordCiJointAverbal_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kCiJointAverbal);
}
ResultatMessage* MessageAccordCiJoint_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kCiJoint);
}
ResultatMessage* MessageAccordCiJointNomSansDet_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kCiJointNomSansDet);
}
ResultatMessage* MessageAccordCouleurAvecAppos_AdjInvariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kCouleurAvecAppos);
}
ResultatMessage* MessageAccordCouleurAvecAppos_NomApposInvariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kCouleurNomAppos);
}
// Passes the gender as a flag; the sentence, setting and error type are common to both variants.
ResultatMessage* MessageAccordDesolayRoleExclam_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAuteur(out, o, true);
}
ResultatMessage* MessageAccordDesolayRoleExclam_Masculin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAuteur(out, o, false);
}
// The subject–verb guide when the word agrees with «il».
ResultatMessage* MessageAccordDoubletEpicene_NombreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.noeudReferent;
  typContexte c;
  // The sentence is left open on «un mot » and finished according to the number of the related
  // node, so that node is needed even though it is not cited.
  if (!n || !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’accorde ici avec un mot ")) return MessageVide(out);
  // Only the value 2 gives «pluriel.»; any other value reads as «singulier.».
  c.AjouteTexte(n->DonneNombreLex() == 2 ? "pluriel." : "singulier.");
  // A related node without a word counts as not being «il», which gives the adjective guide. The
  // guide and the prism are both derived from this one flag, so that they cannot disagree.
  const bool il = n->mot && n->mot->EstMotFixe(MotFixeIl);
  return RemplisAlerte(out, c,
                       {nullptr, EB_AccEnNbreFautif, 63, 2, il ? G_AccordSujetVerbe : G_AccordAdjNom,
                        il ? ePrismeFR::ErreursGrammaireVerbe : kAdjectif});
}
// The guide follows what agrees: a participle after its auxiliary, an
// adjective, or a noun.
ResultatMessage* MessageAccordAvecDonneurInfinASujetSousEntCasPPAux_GenreEtNombreDuRef(ResultatMessage* out,
                                                                                       CorrectionCandidateFR& o) {
  SArbre* f = o.premierNoeud;
  SArbre* n = o.noeudReferent;
  typContexte c;
  if (!f || !n || !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’accorde avec le sujet sous-entendu de ⟨noeudLie:7⟩."))
    return MessageVide(out);
  // These defaults are also the outcome when no branch below applies: article 0 with the noun
  // prism.
  std::int32_t article = 0;
  ePrismeFR prisme = kNom;
  // The order of the branches matters. A compound form whose related node has category 206 gets
  // the participle guide even if it is adjectival too; tested second, it would get the adjective
  // guide.
  if (f->EstFormeComposee() && n->DonneCategorie() == 206) {
    article = G_ResumePP;
    prisme = ePrismeFR::ErreursGrammaireParticipe;
  } else if (f->EstCategAdjectivale()) {
    article = G_AccordAdjNom;
    prisme = kAdjectif;
  } else if (f->EstNomInfoFlexion1641OuTrait372(false)) {
    article = G_AttrNonAdj;
  }
  return RemplisAlerte(out, c, {nullptr, EB_AccFautif, 47, 2, article, prisme});
}
// «fou» itself agrees in gender and number, any other word in number.
ResultatMessage* MessageAccordFaireUnFouDeSoi_GenreEtNombreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.noeudReferent;
  typContexte c;
  if (!n || !AjouteGabarit(c, o, "⟨premierNoeud:801⟩ reprend ⟨noeudLie:7⟩, et s’accorde donc "))
    return MessageVide(out);
  // With «fou» the sentence ends «s’accorde donc avec ce mot.»; with another word, or a node
  // without a word, it ends «s’accorde donc en nombre avec ce mot.».
  if (!(n->mot && n->mot->EstMotFixe(MotFixeFouN))) c.AjouteTexte("en nombre ");
  c.AjouteTexte("avec ce mot.");
  return RemplisAlerte(out, c, {nullptr, EB_AccFautif, 47, 2, G_PronDisjRepriseSuj, kPronom});
}
// «Fini les vacances!»: when the word also reads as an imperative (and is
// not marked by syntactic trait 20), only an alert.
ResultatMessage* MessageAccordFiniLesX_GenreEtNombreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* f = o.premierNoeud;
  // Both nodes are cited by either wording, so they are checked once here; the template call below
  // can then go without a test of its result.
  if (!f || !o.noeudReferent) return MessageVide(out);
  // One imperative reading among the others is enough. The callback ignores its context argument,
  // hence the nullptr. Trait 20 overrides the result, even when such a reading exists.
  const bool imperatif = f->AAutreLectureMemeEtendue(
                             [](Mot* m, void*) { return EstLectureImperative(m, nullptr, nullptr, false); }, nullptr) &&
                         !f->ATraitSyntaxique(20);
  typContexte c;
  AjouteGabarit(c, o,
                imperatif ? "S’il ne s’agit pas d’un ordre (verbe à l’impératif), mais plutôt d’une exclamation, "
                            "⟨premierNoeud:3⟩ doit s’accorder avec ⟨noeudLie:7⟩ ou être invariable."
                          : "⟨premierNoeud:7⟩ doit s’accorder avec ⟨noeudLie:7⟩ ou être invariable.");
  // The same flag drives the wording, the number 0 or 2 and the prism. They have to change
  // together: the conditional sentence belongs with the alert prism, the firm one with the error
  // prism.
  return RemplisAlerte(out, c,
                       {nullptr, EB_AccFautif, 47, imperatif ? 0u : 2u, G_FiniLesX,
                        imperatif ? ePrismeFR::AlertesGrammaireParticipe : ePrismeFR::ErreursGrammaireParticipe});
}
ResultatMessage* MessageAccordLUnOuLAutreN_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kLUnOuLAutre);
}
ResultatMessage* MessageAccordLeOuLesFilles_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.noeudReferent;
  typContexte c;
  if (!n || !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’accorde ici avec un mot ")) return MessageVide(out);
  // Only the value 1 gives «masculin.»; any other value gives «féminin.». The noun is not cited,
  // just its gender.
  c.AjouteTexte(n->DonneGenreLex() == 1 ? "masculin." : "féminin.");
  return RemplisAlerte(out, c, {nullptr, EB_AccEnGenreFautif, 43, 2, G_AccDetNom, kNom});
}
// For the case where the comparison is between different beings or objects: the word agrees with
// the related node, which the sentence names.
ResultatMessage* MessageAccordLePlusAdv(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kLePlusAdv);
}
// For the case where only the degree is compared: the sentence cites no related node, since
// nothing controls the agreement.
ResultatMessage* MessageAccordLePlusAdv_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kLePlusAdvInvariable);
}
ResultatMessage* MessageAccordLePlusPossible_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kLePlusPossible);
}
ResultatMessage* MessageAccordUnUn_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(out, o, kUnUn);
}

}  // namespace messages
