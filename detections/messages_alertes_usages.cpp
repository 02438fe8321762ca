// The alerts on agreements to verify, constructions with «à» or «de»,
// abbreviations and long forms in addresses and letters, anglicisms and
// calques, years in dates, appositions, «avoir l’air», «bienvenu», object
// pronouns, «ce sont», «celui», «chacun de», missing complements and the
// mood after an adjective: premierNoeud is the word the alert is on,
// noeudLie (noeudReferent) the word it is judged by.
#include <cstdint>
#include <utility>

#include "analex/predicats_lectures.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace messages {

using namespace guides;

namespace {

constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();

// One alert: its template (AjouteGabarit), constants, governing setting and
// proposed text (none when null).
struct Alerte {
  const char* modele;
  std::uint16_t typeErreur;
  std::uint16_t nature;
  std::uint32_t niveau;
  std::int32_t article;
  ePrismeFR prisme;
  IdReglage reglage = IdReglage();
  const char* suggestion = nullptr;
};

ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const Alerte& a, TypeSuggestion suggestion) {
  return RemplisResultatMessage(out, a.nature, a.niveau, a.typeErreur, c, a.article, IdPrisme{a.prisme}, a.reglage,
                                std::move(suggestion));
}
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, const Alerte& a) {
  return Remplis(out, c, a, a.suggestion ? TypeSuggestion{kdt::ChaineN(a.suggestion)} : kSansSuggestion);
}
// The template written for the occurrence; the empty result when an object it cites is missing.
ResultatMessage* Remplis(ResultatMessage* out, CorrectionCandidateFR& o, const Alerte& a) {
  typContexte c;
  if (!AjouteGabarit(c, o, a.modele)) return MessageVide(out);
  return Remplis(out, c, a);
}

void Cite(typContexte& c, SArbre* n, char16_t code) { c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(code); }

const Mot* MotPremierNoeud(const CorrectionCandidateFR& o) { return MotDeTete(o.premierNoeud); }

// "Quand ‹first node› s’adresse directement au (à la) destinataire, …": an
// error, or the milder alert when `alerte`.
ResultatMessage* MessageFormeLongueDestinataire(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  const std::uint8_t genre = n->DonneGenreLex();
  typContexte c;
  AjouteGabarit(c, o, "Quand ⟨premierNoeud:7⟩ s’adresse directement ");
  c.AjouteTexte(genre == 2 ? "à la" : genre == 1 ? "au" : "au ou à la")
      .AjouteTexte(" destinataire, la forme longue devrait être préférée à la forme abrégée.");
  return Remplis(out, c,
                 {nullptr, EB_FormeLongueRequise, std::uint16_t(alerte ? 5 : 15), alerte ? 1u : 2u, G_AppelDeLettre,
                  alerte ? ePrismeFR::AlertesOrthographeDivers : ePrismeFR::ErreursOrthographeGraphie});
}

}  // namespace

ResultatMessage* MessageAlerteApostropheFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageFormeLongueDestinataire(out, o, false);
}

// A and B: the dependents 50 and 100 of the related node, on either side.
ResultatMessage* MessageAlerteARequisDansSNEstADjDeInf(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  SArbre* a = r ? r->DonneDependant(50) : nullptr;
  SArbre* b = r ? r->DonneDependant(100) : nullptr;
  if (!a || !b) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("La préposition \vGà\vg est souvent attendue entre ");
  Cite(c, b, 0x1);
  c.AjouteTexte(" et ");
  Cite(c, a, 0x1);
  c.AjouteTexte("Vérifiez que le \vGde\vg est pertinent ici.");
  return Remplis(out, c,
                 {nullptr, EB_ARequis, 15, 0, G_ComplEssentielOuNon, ePrismeFR::AlertesSyntaxeVerbe, IdReglage(), "à"});
}

ResultatMessage* MessageAlerteAccordSujetVerbeAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  typContexte c;
  if (!r || !AjouteGabarit(c, o,
                           "Vérifiez si ⟨premierNoeud:1⟩ est bien accordé avec son sujet. Son sujet ne serait-il pas "
                           "⟨noeudLie:7⟩"))
    return MessageVide(out);
  o.AjouteMisPour(r, c, true, true, nullptr);
  c.AjouteTexte(" ?");
  return Remplis(out, c, {nullptr, EB_AccAVerifier, 15, 1, G_AccordSujetVerbe, ePrismeFR::AlertesGrammaireVerbe});
}

// The related node holds the coordinated nouns the adjective may qualify one by one.
ResultatMessage* MessageAlerteAdjCoord_NombreAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  const Mot* m = MotPremierNoeud(o);
  if (!n || !r || !m) return MessageVide(out);
  const std::uint8_t genre = r->DonneGenreLex();
  const bool feminin = genre == 2 || (genre == 3 && n->DonneGenreLex() == 2);
  typContexte c;
  AjouteGabarit(c, o, "Parmi ces ⟨noeudLie:7⟩, si ");
  c.AjouteTexte(feminin ? "une seule " : "un seul ");
  AjouteGabarit(c, o, EstNumeralOrdinal(n) ? "occupe le ⟨premierNoeud:7⟩ rang" : "est ⟨premierNoeud:7⟩");
  AjouteGabarit(c, o, ", l’adjectif est en effet singulier. Sinon, on doit accorder ⟨premierNoeud:7⟩ au pluriel.");
  return Remplis(out, c, {nullptr, EB_NombreToutCourt, 15, 0, G_AdjUnisParEt, ePrismeFR::AlertesGrammaireAdjectif},
                 TypeSuggestion{m->DonneFormePluriel()});
}

ResultatMessage* MessageAlerteAdjDeCouleurCoord_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  const bool feminin = r->DonneGenreLex() == 2;
  typContexte c;
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩ doit être invariable si ")) return MessageVide(out);
  c.AjouteTexte(feminin ? "chacune des " : "chacun des ");
  AjouteGabarit(c, o,
                "⟨noeudLie:7⟩ contient toutes les couleurs mentionnées. On l’accorde toutefois avec ⟨noeudLie:1⟩ si ");
  c.AjouteTexte(feminin ? "chacune" : "chacun").AjouteTexte(" est d’une seule couleur.");
  return Remplis(out, c, {nullptr, EB_AccAVerifier, 15, 1, G_CouleurCoord, ePrismeFR::AlertesGrammaireAdjectif});
}

ResultatMessage* MessageAlerteAdjDeterminay(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierMot || !EstCategAdjectif51OuParticipePasse208(o.premierMot)) return MessageVide(out);
  return Remplis(out, o,
                 {"⟨premierNoeud:801⟩ semble employé comme nom commun, ce qui est inhabituel.", EB_AdjDeterminay, 15,
                  1, kLienDicoDef, ePrismeFR::AlertesOrthographeDivers});
}

// T: the male's name, the text of dictionary trait 48 of the first node.
ResultatMessage* MessageAlerteApposAttacheeBebeFemelle(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  typContexte c;
  if (!n || !o.noeudReferent ||
      !AjouteGabarit(c, o, "Avec ⟨noeudLie:1⟩, on utilise plus souvent le nom du mâle\u00A0: \vGbébé\vg \vG"))
    return MessageVide(out);
  c.AjouteChaine(n->DonneTexteTrait5(48)).AjouteTexte("\vg.");
  return Remplis(out, c,
                 {nullptr, EB_AnimalMalePlusFrequent, 15, 0, G_ApposAttacheeAcc, ePrismeFR::AlertesGrammaireNom});
}

ResultatMessage* MessageAlerteApposSurTemporelLesLundisSoirs_HabituellementSing(ResultatMessage* out,
                                                                               CorrectionCandidateFR& o) {
  const Mot* m = MotPremierNoeud(o);
  typContexte c;
  if (!m || !AjouteGabarit(c, o,
                           "Dans cette expression, ⟨premierNoeud:1⟩ s’écrit généralement au singulier; le pluriel, "
                           "moins fréquent, est néanmoins acceptable."))
    return MessageVide(out);
  return Remplis(out, c,
                 {nullptr, EB_HabituellementSing, 15, 0, G_ApposAttacheeAcc, ePrismeFR::AlertesGrammaireNom},
                 TypeSuggestion{m->DonneFormeSingulier()});
}

ResultatMessage* MessageAlerteAnneeFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  return Remplis(out, o,
                 {"Il est recommandé d’écrire l’année en format de quatre chiffres (sauf pour les années du premier "
                  "siècle de notre ère).",
                  EB_FormeLongueRequise, 31, 2, G_Dates, ePrismeFR::ErreursOrthographeGraphie});
}

#define VERBULE_MESSAGE_ALERTE(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return Remplis(out, o, Alerte{__VA_ARGS__});                                  \
  }

VERBULE_MESSAGE_ALERTE(AlerteANPlurRequis_HabituellementPlur,
                       "Dans cette expression, ⟨premierNoeud:1⟩ s’écrit habituellement au pluriel.",
                       EB_HabituellementPlur, 15, 1, 0, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteATTRAgent_GenreAVerifier,
                       "⟨premierNoeud:7⟩ et ⟨noeudLie:7⟩ doivent probablement être du même genre.", EB_AccAVerifier, 15,
                       0, G_AccordAdjNom, ePrismeFR::AlertesGrammaireAdjectif)
VERBULE_MESSAGE_ALERTE(AlerteAbrevDansAdresse,
                       "Si l’espace le permet, utiliser la forme longue de ⟨premierNoeud:7⟩, plutôt que sa forme "
                       "abrégée.",
                       EB_FormeLongueAdresse, 15, 1, G_AbrevDansAdresse, ePrismeFR::AlertesLexiqueDivers)
VERBULE_MESSAGE_ALERTE(AlerteAdvNegPlusSuperfluAvecAdvComparPlus,
                       "Vérifiez que les deux adverbes «plus» ne sont pas redondants dans cette phrase.", EB_Doublon, 15,
                       0, G_Doublon, ePrismeFR::AlertesSyntaxeDivers)
VERBULE_MESSAGE_ALERTE(AlerteAnneeRequiseDansEnteteDeLettre,
                       "En entête, la date devrait toujours faire mention de l’année.", EB_AnneeDansEnteteDeLettre, 15,
                       2, G_Dates, ePrismeFR::ErreursSyntaxeDivers)
VERBULE_MESSAGE_ALERTE(AlerteAppelDeLettreCher,
                       "Le qualificatif ⟨premierNoeud:1⟩ est approprié si la lettre s’adresse à une personne proche. "
                       "Sinon, il vaut mieux le supprimer.",
                       EB_AppelDeLettreCher, 15, 1, G_AppelDeLettre, ePrismeFR::AlertesLexiqueDivers)
VERBULE_MESSAGE_ALERTE(AlerteApposAttacheeImitationX_HabituellementSing,
                       "⟨premierNoeud:801⟩ est généralement au singulier quand on l’appose au nom ⟨noeudLie:1⟩.",
                       EB_HabituellementSing, 15, 1, G_ApposAttacheeAcc, ePrismeFR::AlertesGrammaireNom)
VERBULE_MESSAGE_ALERTE(AlerteAvoirLAirEpitAccAVerifier,
                       "Si \vGavoir l’air\vg signifie «sembler», ⟨premierNoeud:1⟩ est alors attribut de ⟨noeudLie:1⟩, "
                       "et doit s’accorder en genre et en nombre avec ce dernier.",
                       EB_AccAVerifier, 15, 1, G_AvoirLAir, ePrismeFR::ErreursGrammaireAdjectif)
VERBULE_MESSAGE_ALERTE(AlerteBarreObliqueEntreMesuresNonAbregees,
                       "La barre oblique s’emploie habituellement avec la forme abrégée de l’unité de mesure.",
                       EB_AbreviationMesure, 15, 2, G_DetNumEtNomMesure, ePrismeFR::ErreursOrthographeGraphie)
VERBULE_MESSAGE_ALERTE(AlerteBienvenu_HabituellementFem,
                       "Dans le sens de «formule de politesse», ⟨premierNoeud:1⟩ s’écrit au féminin (\vGbienvenue\vg). "
                       "Si on désigne plutôt une «personne bien accueillie», alors ⟨premierNoeud:801⟩ devrait être "
                       "accompagné d’un déterminant défini (\vGle\vg, \vGles\vg).",
                       EB_HabituellementFem, 15, 0, G_AccDetNom, ePrismeFR::AlertesGrammaireNom)
// With a proposed text.
VERBULE_MESSAGE_ALERTE(AlerteApresDePourraitEtreAupresDe,
                       "Se peut-il qu’on ait plutôt voulu écrire \vGauprès\vg ici?", EB_MotMalEcrit, 15, 0,
                       kLienDicoDef, ePrismeFR::AlertesOrthographeDivers, IdReglage(), "auprès")
VERBULE_MESSAGE_ALERTE(AlerteAuSienDe,
                       "Le mot \vGsien\vg (pronom possessif) est mal écrit si on a voulu utiliser ici la locution "
                       "\vGau sein de\vg.",
                       EB_AVerifier, 15, 2, 0, ePrismeFR::AlertesOrthographeDivers, IdReglage(), "sein")
VERBULE_MESSAGE_ALERTE(AlerteAutantPourMoi,
                       "La graphie avec \vGautant\vg est très répandue, mais, historiquement, la graphie avec \vGau "
                       "temps\vg est considérée comme plus exacte. À vous de juger!",
                       EB_AVerifier, 15, 0, 0, ePrismeFR::AlertesOrthographeDivers, IdReglage(), "au temps pour moi")
VERBULE_MESSAGE_ALERTE(AlerteAuxServicesDe_HabituellementSing,
                       "Dans le sens de «à la disposition de…», le nom \vGservice\vg s’écrit au singulier.",
                       EB_HabituellementSing, 15, 0, 0, ePrismeFR::AlertesOrthographeDivers, IdReglage(), "service")
VERBULE_MESSAGE_ALERTE(AlerteBienvenu_GenreFautifSelonSens,
                       "Dans le sens de «formule de politesse», ⟨premierNoeud:1⟩ devrait être au féminin. Ajustez la "
                       "graphie au besoin.",
                       EB_GenreFautifSelonSens, 15, 0, 0, ePrismeFR::AlertesOrthographeDivers, IdReglage(), "bienvenue")
// Governed by an anglicism setting.
VERBULE_MESSAGE_ALERTE(AlerteAnglicDiese,
                       "\vG#\vg symbolise en français le dièse (en musique) ou une touche téléphonique spéciale. S’il "
                       "est synonyme ici de «numéro», replacez-le par l’abréviation \vGnº\vg.",
                       EB_Anglic, 6, 0, G_Anglic, ePrismeFR::AlertesLexiqueAnglicismes,
                       IdReglageFR(reglages_fr::pos::kExpressionsAnglaisesAlerterAnglicismes))
// The derived setting of familiar Quebec usage at the middle level.
VERBULE_MESSAGE_ALERTE(AlerteAnglicQcEnFaveurDe,
                       "En français, l’expression ⟨premierNoeud:7⟩ signifie «au profit de», «dans l’intérêt de»  en "
                       "parlant de personnes. Ce n’est qu’en anglais qu’elle signifie «être d’accord avec» ou «être "
                       "partisan de». On remplacera alors autant que possible ⟨premierNoeud:7⟩ par \vGpour\vg, "
                       "simplement.",
                       EB_FauxAmiQc, 15, 1, G_Anglic, ePrismeFR::AlertesLexiqueAnglicismes, IdReglage(2, 14, 0))

#undef VERBULE_MESSAGE_ALERTE

}  // namespace messages
