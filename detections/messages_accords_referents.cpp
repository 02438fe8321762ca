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
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

using namespace guides;

struct Accord {
  const char* modele;
  std::uint16_t typeErreur;
  std::uint16_t nature;
  std::int32_t article;
  ePrismeFR prisme;
  bool besoinNoeudLie = false;
};

ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, ePrismeFR prisme, std::uint32_t niveau = 2,
                         IdReglage reglage = IdReglage()) {
  return RemplisResultatMessage(out, nature, niveau, typeErreur, c, article, IdPrisme{prisme}, reglage,
                                kSansSuggestion);
}

ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const Accord& a) {
  typContexte c;
  if ((a.besoinNoeudLie && !o.noeudReferent) || !AjouteGabarit(c, o, a.modele)) return MessageVide(out);
  return Remplis(out, c, a.nature, a.typeErreur, a.article, a.prisme);
}

constexpr ePrismeFR kAdjectif = ePrismeFR::ErreursGrammaireAdjectif;
constexpr ePrismeFR kPronom = ePrismeFR::ErreursGrammairePronom;
constexpr ePrismeFR kNom = ePrismeFR::ErreursGrammaireNom;

const Accord kFemCoordGenreAmbi{
    "⟨noeudLie:1⟩ est probablement féminin, puisqu’il est coordonné à quelque chose de féminin. Ainsi, "
    "⟨premierNoeud:1⟩ devrait être féminin. Si toutefois ⟨noeudLie:1⟩ inclut ici le masculin, ⟨premierNoeud:1⟩ est "
    "bien écrit et vous pouvez ignorer cette correction.",
    EB_AccAVerifier,
    43,
    G_AccordAdjNom,
    kAdjectif,
    true};
const Accord kAvoirLAir{"⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ doivent être du même genre et du même nombre.",
                        EB_AccFautif,
                        47,
                        G_AccordAdjNom,
                        kAdjectif,
                        true};
const Accord kBienvenu{
    "Dans cette expression, c’est le nom féminin ⟨premierNoeud:1⟩ qu’il faut employer, pas le nom masculin "
    "\vGbienvenu\vg.",
    EB_AccEnGenreFautif, 43, 0, ePrismeFR::ErreursOrthographeFlexion};
const Accord kBonLuiSemble{"⟨premierNoeud:801⟩ est toujours invariable dans cette expression.", EB_Inv, 47, 0,
                           kAdjectif};
const Accord kCiJointAverbal{"⟨premierNoeud:1⟩ est invariable quand il est en tête d’une phrase sans verbe principal.",
                             EB_Inv, 47, G_CiJoint, kAdjectif};
const Accord kCiJoint{
    "⟨premierNoeud:1⟩ peut ici s’accorder ou non avec ⟨noeudLie:7⟩, au choix. L’accord original étant erroné, le "
    "correcteur opte pour l’invariabilité.",
    EB_AccFautif,
    47,
    G_CiJoint,
    kAdjectif,
    true};
const Accord kCiJointNomSansDet{"⟨premierNoeud:1⟩ est invariable quand il est suivi d’un nom sans déterminant.",
                                EB_AccInterdit, 47, G_CiJoint, kAdjectif};
const Accord kCouleurAvecAppos{"Quand on l’appose à un adjectif de couleur, ⟨premierNoeud:7⟩ est invariable.", EB_Inv,
                               47, G_CouleurAvecAppos, kAdjectif};
const Accord kCouleurNomAppos{"⟨premierNoeud:801⟩ est invariable quand on l’appose à un nom de couleur.", EB_ApposInv,
                              47, G_CouleurAvecAppos, kAdjectif};
const Accord kLUnOuLAutre{"⟨premierNoeud:7⟩ fait référence à ⟨noeudLie:1⟩ et doit donc être du même genre.",
                          EB_AccEnGenreFautif,
                          43,
                          G_SujetLUnOuLAutre,
                          kPronom,
                          true};
const Accord kLePlusAdv{
    "⟨premierNoeud:7⟩ s’accorde avec ⟨noeudLie:1⟩, puisque la comparaison semble ici porter sur des êtres ou des "
    "objets différents.",
    EB_AccFautif,
    47,
    G_AccDetNom,
    kNom,
    true};
const Accord kLePlusAdvInvariable{
    "⟨premierNoeud:7⟩ est invariable ici, puisque la comparaison vise uniquement le degré plus (ou moins) élevé de "
    "l’évènement rapporté.",
    EB_Inv, 47, G_LePlusPossible, kAdjectif};
const Accord kLePlusPossible{"⟨premierNoeud:7⟩ est invariable dans cette expression.", EB_Inv, 47, G_LePlusPossible,
                             kAdjectif};
const Accord kUnUn{"Les deux occurrences de ⟨premierNoeud:1⟩ doivent être du même genre dans cette construction.",
                   EB_AccEnGenreFautif, 43, 0, kPronom};

}  // namespace

// A verb reading in the imperative mood, as typed (no attribute byte, not
// produced by origins 1 to 6).
bool EstLectureImperative(Mot* lecture, SArbre*, SArbre*, bool) {
  return lecture && lecture->EstCategorie(151) && (lecture->DonneModes() & 8) && lecture->DonneAttributOctet() == 0 &&
         !lecture->EstOrigineEntre1Et6(true);
}

ResultatMessage* MessageAccordAuteur(ResultatMessage* out, CorrectionCandidateFR& o, bool feminin) {
  typContexte c;
  if (!AjouteGabarit(
          c, o, "Puisque ⟨premierNoeud:1⟩ fait référence à la personne qui écrit le texte, il doit s’accorder au "))
    return MessageVide(out);
  c.AjouteTexte(feminin ? "féminin." : "masculin.");
  return Remplis(out, c, 43, EB_AccEnGenreFautif, G_AccordAdjNom, kAdjectif, 2,
                 IdReglageFR(reglages_fr::pos::kPronomsGenreJe));
}

ResultatMessage* MessageAccordAvecDonneurDAccordFemCoordInclutGenreAmbi(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  return Remplis(out, o, kFemCoordGenreAmbi);
}
ResultatMessage* MessageAccordAvoirLAirEpit_MascSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kAvoirLAir);
}
ResultatMessage* MessageAccordBienvenu_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kBienvenu);
}
ResultatMessage* MessageAccordBonLuiSemble_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kBonLuiSemble);
}
// The Maman node (the feminised title) is cited first.
ResultatMessage* MessageAccordCetArchitecteEstUneBelleFemme(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* titre = o.DonneArbreMaman();
  if (!titre || !o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(titre->DonneNoeudPorteur()).AjouteCode(0xA);
  AjouteGabarit(c, o, " et ⟨noeudLie:7⟩ doivent être du même genre.");
  return Remplis(out, c, 43, EB_AccEnGenreFeminisation, G_AttrNonAdj, kNom);
}
ResultatMessage* MessageAccordChacunPronIndef_Fem(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  if (!o.noeudReferent || !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ et ⟨noeudLie:1⟩ doivent être du même genre."))
    return MessageVide(out);
  return Remplis(out, c, 43, o.premierNoeud->DonneGenreLex() == 2 ? EB_Feminin : EB_Masculin, G_ChacunVsChaque,
                 kPronom);
}
ResultatMessage* MessageAccordCiJointAverbal_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kCiJointAverbal);
}
ResultatMessage* MessageAccordCiJoint_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kCiJoint);
}
ResultatMessage* MessageAccordCiJointNomSansDet_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kCiJointNomSansDet);
}
ResultatMessage* MessageAccordCouleurAvecAppos_AdjInvariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kCouleurAvecAppos);
}
ResultatMessage* MessageAccordCouleurAvecAppos_NomApposInvariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kCouleurNomAppos);
}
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
  if (!n || !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’accorde ici avec un mot ")) return MessageVide(out);
  c.AjouteTexte(n->DonneNombreLex() == 2 ? "pluriel." : "singulier.");
  const bool il = n->mot && n->mot->EstMotFixe(MotFixeIl);
  return Remplis(out, c, 63, EB_AccEnNbreFautif, il ? G_AccordSujetVerbe : G_AccordAdjNom,
                 il ? ePrismeFR::ErreursGrammaireVerbe : kAdjectif);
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
  std::int32_t article = 0;
  ePrismeFR prisme = kNom;
  if (f->EstFormeComposee() && n->DonneCategorie() == 206) {
    article = G_ResumePP;
    prisme = ePrismeFR::ErreursGrammaireParticipe;
  } else if (f->EstCategAdjectivale()) {
    article = G_AccordAdjNom;
    prisme = kAdjectif;
  } else if (f->EstNomInfoFlexion1641OuTrait372(false)) {
    article = G_AttrNonAdj;
  }
  return Remplis(out, c, 47, EB_AccFautif, article, prisme);
}
// «fou» itself agrees in gender and number, any other word in number.
ResultatMessage* MessageAccordFaireUnFouDeSoi_GenreEtNombreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.noeudReferent;
  typContexte c;
  if (!n || !AjouteGabarit(c, o, "⟨premierNoeud:801⟩ reprend ⟨noeudLie:7⟩, et s’accorde donc "))
    return MessageVide(out);
  if (!(n->mot && n->mot->EstMotFixe(MotFixeFouN))) c.AjouteTexte("en nombre ");
  c.AjouteTexte("avec ce mot.");
  return Remplis(out, c, 47, EB_AccFautif, G_PronDisjRepriseSuj, kPronom);
}
// «Fini les vacances!»: when the word also reads as an imperative (and is
// not marked by syntactic trait 20), only an alert.
ResultatMessage* MessageAccordFiniLesX_GenreEtNombreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* f = o.premierNoeud;
  if (!f || !o.noeudReferent) return MessageVide(out);
  const bool imperatif = f->AAutreLectureMemeEtendue(
                             [](Mot* m, void*) { return EstLectureImperative(m, nullptr, nullptr, false); }, nullptr) &&
                         !f->ATraitSyntaxique(20);
  typContexte c;
  AjouteGabarit(c, o,
                imperatif ? "S’il ne s’agit pas d’un ordre (verbe à l’impératif), mais plutôt d’une exclamation, "
                            "⟨premierNoeud:3⟩ doit s’accorder avec ⟨noeudLie:7⟩ ou être invariable."
                          : "⟨premierNoeud:7⟩ doit s’accorder avec ⟨noeudLie:7⟩ ou être invariable.");
  return Remplis(out, c, 47, EB_AccFautif, G_FiniLesX,
                 imperatif ? ePrismeFR::AlertesGrammaireParticipe : ePrismeFR::ErreursGrammaireParticipe,
                 imperatif ? 0 : 2);
}
ResultatMessage* MessageAccordLUnOuLAutreN_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kLUnOuLAutre);
}
ResultatMessage* MessageAccordLeOuLesFilles_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.noeudReferent;
  typContexte c;
  if (!n || !AjouteGabarit(c, o, "⟨premierNoeud:1⟩ s’accorde ici avec un mot ")) return MessageVide(out);
  c.AjouteTexte(n->DonneGenreLex() == 1 ? "masculin." : "féminin.");
  return Remplis(out, c, 43, EB_AccEnGenreFautif, G_AccDetNom, kNom);
}
ResultatMessage* MessageAccordLePlusAdv(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kLePlusAdv);
}
ResultatMessage* MessageAccordLePlusAdv_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kLePlusAdvInvariable);
}
ResultatMessage* MessageAccordLePlusPossible_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kLePlusPossible);
}
ResultatMessage* MessageAccordUnUn_GenreDuReferent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o, kUnUn);
}

}  // namespace messages
