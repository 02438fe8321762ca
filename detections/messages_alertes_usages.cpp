// The alerts on agreements to verify, constructions with «à» or «de»,
// abbreviations and long forms in addresses and letters, anglicisms and
// calques, years in dates, appositions, «avoir l’air», «bienvenu», object
// pronouns, «ce sont», «celui», «chacun de», missing complements and the
// mood after an adjective: premierNoeud is the word the alert is on,
// noeudLie (noeudReferent) the word it is judged by.
#include <cstdint>
#include <utility>

#include "analex/predicats_lectures.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_alertes.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "detections/noeuds_detections.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"
#include "verifications/verifications_surface.h"

namespace messages {

using namespace guides;

// Common end point of the messages built here: the context already holds the finished text, so
// a.modele is not read and may be null. The row supplies the rest, and the suggestion argument
// takes precedence over a.suggestion, which is ignored in this overload.
ResultatMessage* RemplisAlerte(ResultatMessage* out, typContexte& c, const Alerte& a, TypeSuggestion suggestion) {
  // The row fields are passed in the order RemplisResultatMessage wants, nature and niveau before
  // typeErreur, whereas the rows themselves list typeErreur first. Keep the two orders apart when
  // adding a field.
  return RemplisResultatMessage(out, a.nature, a.niveau, a.typeErreur, c, a.article, IdPrisme{a.prisme}, a.reglage,
                                std::move(suggestion));
}
// The row's own suggestion.
static TypeSuggestion SuggestionDe(const Alerte& a) {
  // A row without a suggestion has a null pointer there, which is turned into kSansSuggestion
  // instead of being passed to ChaineN.
  return a.suggestion ? TypeSuggestion{kdt::ChaineN(a.suggestion)} : kSansSuggestion;
}
// For callers that composed their own text but whose proposed word is fixed in the row, such as
// the «à» of the message on dependents 50 and 100.
ResultatMessage* RemplisAlerte(ResultatMessage* out, typContexte& c, const Alerte& a) {
  return RemplisAlerte(out, c, a, SuggestionDe(a));
}
// Builds the text from the row's own template, so a.modele must be filled in here, unlike in the
// overloads that take a context.
ResultatMessage* RemplisAlerte(ResultatMessage* out, CorrectionCandidateFR& o, const Alerte& a,
                               TypeSuggestion suggestion) {
  // A row that declares it needs the related node gives an empty message when there is none. The
  // test comes before any text is built, so no half-filled sentence can get out.
  if (a.besoinNoeudLie && !o.noeudReferent) return MessageVide(out);
  typContexte c;
  // A template that cannot be filled also ends in the empty message, which lets callers with a
  // plain row skip their own check of the nodes it cites.
  if (!AjouteGabarit(c, o, a.modele)) return MessageVide(out);
  return RemplisAlerte(out, c, a, std::move(suggestion));
}
// Shortest route for a fixed row: the template, the checks and the suggestion all come from the
// row, and the caller has nothing to test.
ResultatMessage* RemplisAlerte(ResultatMessage* out, CorrectionCandidateFR& o, const Alerte& a) {
  return RemplisAlerte(out, o, a, SuggestionDe(a));
}

// Appends a reference to the word of the node's bearer, followed by the code that applies to it;
// the two calls belong together in this order. The node is dereferenced at once, so callers test
// it for null first. It serves nodes that have no template name, such as a dependent or a numeral.
void CiteNoeud(typContexte& c, SArbre* n, char16_t code) { c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(code); }

namespace {

// These two dictionary links are used in the article position of a row, exactly like the G_ and M_
// constants.
constexpr std::int32_t kLienDicoDef = ArborescenceGuide::LienDicoDef();
constexpr std::int32_t kLienDicoConj = ArborescenceGuide::LienDicoConj();

// The result can be null even when the node exists, so callers that need a form of the word for
// their suggestion test it before they build anything.
const Mot* MotPremierNoeud(const CorrectionCandidateFR& o) { return MotDeTete(o.premierNoeud); }

// "Quand ‹first node› s’adresse directement au (à la) destinataire, …": an
// error, or the milder alert when `alerte`.
ResultatMessage* MessageFormeLongueDestinataire(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  // Tested here because the gender is read from the node right away; the template below cites the
  // same node, which is why its result is not looked at again.
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  const std::uint8_t genre = n->DonneGenreLex();
  typContexte c;
  AjouteGabarit(c, o, "Quand ⟨premierNoeud:7⟩ s’adresse directement ");
  // The article follows the gender of the abbreviated word: 2 gives "à la", 1 gives "au", and
  // another value, where the word does not settle the matter, gives "au ou à la".
  c.AjouteTexte(genre == 2   ? "à la"
                : genre == 1 ? "au"
                             : "au ou à la")
      .AjouteTexte(" destinataire, la forme longue devrait être préférée à la forme abrégée.");
  // One flag moves three fields together: as an alert the row has nature 5, level 1 and the alert
  // prism; as an error it has nature 15, level 2 and the error prism. The article is the same in
  // both cases.
  return RemplisAlerte(
      out, c,
      {nullptr, EB_FormeLongueRequise, std::uint16_t(alerte ? 5 : 15), alerte ? 1u : 2u, G_AppelDeLettre,
       alerte ? ePrismeFR::AlertesOrthographeDivers : ePrismeFR::ErreursOrthographeGraphie});
}

}  // namespace

ResultatMessage* MessageAlerteApostropheFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // False selects the error variant, so despite the name this message goes out with nature 15,
  // level 2 and the spelling error prism.
  return MessageFormeLongueDestinataire(out, o, false);
}

// A and B: the dependents 50 and 100 of the related node, on either side.
ResultatMessage* MessageAlerteARequisDansSNEstADjDeInf(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // Both dependents are looked up from the related node, not from the word the alert is on. The
  // sentence names the two of them, so if either is missing there is no message.
  SArbre* a = r ? r->DonneDependant(50) : nullptr;
  SArbre* b = r ? r->DonneDependant(100) : nullptr;
  if (!a || !b) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("La préposition \vGà\vg est souvent attendue entre ");
  // Dependent 100 is cited before dependent 50, so the variables appear in the sentence in the
  // reverse of their letters.
  CiteNoeud(c, b, 0x1);
  c.AjouteTexte(" et ");
  CiteNoeud(c, a, 0x1);
  c.AjouteTexte("Vérifiez que le \vGde\vg est pertinent ici.");
  // The template is null because the text is already in the context. The empty IdReglage() only
  // holds the place of the setting, so that "à" lands in the suggestion field.
  return RemplisAlerte(
      out, c, {nullptr, EB_ARequis, 15, 0, G_ComplEssentielOuNon, ePrismeFR::AlertesSyntaxeVerbe, IdReglage(), "à"});
}

ResultatMessage* MessageAlerteAccordSujetVerbeAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  typContexte c;
  // The related node is tested before the template is tried, since it is also passed to
  // AjouteMisPour afterwards. The template stops short of the question mark on purpose.
  if (!r || !AjouteGabarit(c, o,
                           "Vérifiez si ⟨premierNoeud:1⟩ est bien accordé avec son sujet. Son sujet ne serait-il pas "
                           "⟨noeudLie:7⟩"))
    return MessageVide(out);
  // Adds its text straight after the cited subject, which is why the question mark comes in a
  // separate call below. Moving that mark into the template would leave it in the middle of the
  // sentence.
  o.AjouteMisPour(r, c, true, true, nullptr);
  c.AjouteTexte(" ?");
  return RemplisAlerte(out, c, {nullptr, EB_AccAVerifier, 15, 1, G_AccordSujetVerbe, ePrismeFR::AlertesGrammaireVerbe});
}

// The related node holds the coordinated nouns the adjective may qualify one by one.
ResultatMessage* MessageAlerteAdjCoord_NombreAVerifier(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  const Mot* m = MotPremierNoeud(o);
  if (!n || !r || !m) return MessageVide(out);
  const std::uint8_t genre = r->DonneGenreLex();
  // The gender of the coordinated nouns decides, except when it is 3: then the adjective's own
  // gender settles it. With nouns of gender 3, an adjective of gender 2 gives "une seule" and one
  // of gender 1 gives "un seul".
  const bool feminin = genre == 2 || (genre == 3 && n->DonneGenreLex() == 2);
  typContexte c;
  AjouteGabarit(c, o, "Parmi ces ⟨noeudLie:7⟩, si ");
  c.AjouteTexte(feminin ? "une seule " : "un seul ");
  // An ordinal does not fit after "est", so it gets its own wording: "occupe le troisième rang" as
  // against "est rouge". Both variants complete the sentence begun with "si un seul" or "si une
  // seule".
  AjouteGabarit(c, o, EstNumeralOrdinal(n) ? "occupe le ⟨premierNoeud:7⟩ rang" : "est ⟨premierNoeud:7⟩");
  AjouteGabarit(c, o, ", l’adjectif est en effet singulier. Sinon, on doit accorder ⟨premierNoeud:7⟩ au pluriel.");
  // The text leaves the choice between singular and plural to the writer, while the suggestion
  // offers the plural. This is why the head word was required above although the sentence itself
  // does not use it.
  return RemplisAlerte(out, c,
                       {nullptr, EB_NombreToutCourt, 15, 0, G_AdjUnisParEt, ePrismeFR::AlertesGrammaireAdjectif},
                       TypeSuggestion{m->DonneFormePluriel()});
}

ResultatMessage* MessageAlerteAdjDeCouleurCoord_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r) return MessageVide(out);
  // Only gender 2 counts as feminine here; unlike in the message on coordinated adjectives, gender
  // 3 falls back to the masculine and the adjective is not consulted. The same flag picks
  // "chacune" or "chacun" twice, so the two halves of the sentence agree.
  const bool feminin = r->DonneGenreLex() == 2;
  typContexte c;
  // This first template decides whether there is a message. The next one cites only the related
  // node, already known to exist, so its result is not tested.
  if (!AjouteGabarit(c, o, "⟨premierNoeud:1⟩ doit être invariable si ")) return MessageVide(out);
  c.AjouteTexte(feminin ? "chacune des " : "chacun des ");
  AjouteGabarit(c, o,
                "⟨noeudLie:7⟩ contient toutes les couleurs mentionnées. On l’accorde toutefois avec ⟨noeudLie:1⟩ si ");
  c.AjouteTexte(feminin ? "chacune" : "chacun").AjouteTexte(" est d’une seule couleur.");
  return RemplisAlerte(out, c, {nullptr, EB_AccAVerifier, 15, 1, G_CouleurCoord, ePrismeFR::AlertesGrammaireAdjectif});
}

ResultatMessage* MessageAlerteAdjDeterminay(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The category test is on premierMot, while the text cites premierNoeud; a missing node is then
  // caught when the row's template is filled. A word that passes neither category gets no message,
  // since calling it an adjective used as a noun would make no sense.
  if (!o.premierMot || !EstCategAdjectif51OuParticipePasse208(o.premierMot)) return MessageVide(out);
  return RemplisAlerte(out, o,
                       {"⟨premierNoeud:801⟩ semble employé comme nom commun, ce qui est inhabituel.", EB_AdjDeterminay,
                        15, 1, kLienDicoDef, ePrismeFR::AlertesOrthographeDivers});
}

// T: the male's name, the text of dictionary trait 48 of the first node.
ResultatMessage* MessageAlerteApposAttacheeBebeFemelle(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  typContexte c;
  // The template ends with an opening \vG that has no closing mark yet: the name of the male is
  // appended next and \vg closes the pair. The related node, the female's name, is what the
  // sentence cites.
  if (!n || !o.noeudReferent ||
      !AjouteGabarit(c, o, "Avec ⟨noeudLie:1⟩, on utilise plus souvent le nom du mâle\u00A0: \vGbébé\vg \vG"))
    return MessageVide(out);
  c.AjouteChaine(n->DonneTexteTrait5(48)).AjouteTexte("\vg.");
  return RemplisAlerte(out, c,
                       {nullptr, EB_AnimalMalePlusFrequent, 15, 0, G_ApposAttacheeAcc, ePrismeFR::AlertesGrammaireNom});
}

ResultatMessage* MessageAlerteApposSurTemporelLesLundisSoirs_HabituellementSing(ResultatMessage* out,
                                                                                CorrectionCandidateFR& o) {
  const Mot* m = MotPremierNoeud(o);
  typContexte c;
  // The head word is tested first because its singular form is the suggestion. The level is 0, in
  // keeping with a text that calls the plural acceptable.
  if (!m || !AjouteGabarit(c, o,
                           "Dans cette expression, ⟨premierNoeud:1⟩ s’écrit généralement au singulier; le pluriel, "
                           "moins fréquent, est néanmoins acceptable."))
    return MessageVide(out);
  return RemplisAlerte(out, c,
                       {nullptr, EB_HabituellementSing, 15, 0, G_ApposAttacheeAcc, ePrismeFR::AlertesGrammaireNom},
                       TypeSuggestion{m->DonneFormeSingulier()});
}

ResultatMessage* MessageAlerteAnneeFormeLongue(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The text has no placeholder and the suggestion is left out: the message asks for four digits
  // but does not work out which century the short year belongs to.
  return RemplisAlerte(
      out, o,
      {"Il est recommandé d’écrire l’année en format de quatre chiffres (sauf pour les années du premier "
       "siècle de notre ère).",
       EB_FormeLongueRequise, 31, 2, G_Dates, ePrismeFR::ErreursOrthographeGraphie});
}

// After the name, the arguments follow the order of an Alerte row: template, error type, nature,
// level, article, prism, then optionally setting and suggestion. To give a suggestion without a
// setting, IdReglage() must be written out, as in the rows for «auprès» or «sein». Level and prism
// are chosen separately: the «avoir l’air» row has level 1 with an error prism, the «au sein de»
// row level 2 with an alert prism.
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
                       "Vérifiez que les deux adverbes «plus» ne sont pas redondants dans cette phrase.", EB_Doublon,
                       15, 0, G_Doublon, ePrismeFR::AlertesSyntaxeDivers)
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
VERBULE_MESSAGE_ALERTE(AlerteApresDePourraitEtreAupresDe, "Se peut-il qu’on ait plutôt voulu écrire \vGauprès\vg ici?",
                       EB_MotMalEcrit, 15, 0, kLienDicoDef, ePrismeFR::AlertesOrthographeDivers, IdReglage(), "auprès")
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
                       EB_FauxAmiQc, 15, 1, G_Anglic, ePrismeFR::AlertesLexiqueAnglicismes,
                       IdReglageFR(reglages_fr::pos::kDeriveQuebecOuFamiliersMoyen))

namespace {

// These identifiers are attached to the message to tell which setting governs it. Whether a calque
// is shown as an alert or as an error is a separate matter, decided by CalqueEnAlerte.
IdReglage ReglageCalques() { return IdReglageFR(reglages_fr::pos::kExpressionsAnglaisesAlerterCalques); }
IdReglage ReglagePronLesOuL() { return IdReglageFR(reglages_fr::pos::kGeneralAlertePronLesOuLPourAccord); }

// A calque is an alert or an error after the calque settings of the occurrence's user.
bool CalqueEnAlerte(const CorrectionCandidateFR& o) {
  const ReglagesFR* r = o.DonneReglagesFR();
  // Without French settings the answer is false, so the calque is then reported in its stricter
  // form, as an error.
  return r && EstCalqueEnAlerte(*r);
}
// Makes a row whose severity depends on the user. Modele may be null when the caller composes the
// text itself; the row must then go through an overload that takes a context.
Alerte AlerteCalque(const CorrectionCandidateFR& o, const char* modele, std::uint16_t nature, std::int32_t article) {
  const bool alerte = CalqueEnAlerte(o);
  // The same flag sets level and prism so that they cannot disagree: level 1 with the alert prism,
  // or level 2 with the error prism. Nature and article stay as the caller gave them.
  return {modele,          EB_Calque,
          nature,          alerte ? 1u : 2u,
          article,         alerte ? ePrismeFR::AlertesLexiqueAnglicismes : ePrismeFR::ErreursLexiqueAnglicismes,
          ReglageCalques()};
}

// How the tense of a verb is named in the concordance message.
struct Concordance {
  // A null premier or second means the pair of tenses has no description, and the caller then
  // drops the message. The remark is an empty string instead, because it is appended without a
  // test.
  const char* premier = nullptr;
  const char* second = nullptr;
  const char* remarque = "";
};

// T1, M1: tense code and mood mask of the first verb; T2 the second verb's
// tense code; c1, c2: each is a past participle (compound form).
Concordance DecrisConcordance(std::uint8_t t1, std::uint8_t m1, bool c1, std::uint8_t t2, bool c2) {
  Concordance r;
  // The mood mask is compared for equality, not tested bit by bit, so a form whose mask holds
  // several moods does not enter this branch or the next. Tense 1 with mask 1 is the present, or
  // the passé composé when the verb is a past participle.
  if (t1 == 1 && m1 == 1) {
    r.premier = c1 ? "au passé composé" : "au présent";
    // Only clashing pairs get a second label. Tense 2 with a participle gives "au
    // plus-que-parfait", but tense 2 without one leaves second null, so a present beside an
    // imperfect raises nothing.
    if (t2 == 2 && c2)
      r.second = "au plus-que-parfait";
    else if (t2 == 8)
      r.second = c2 ? "au passé antérieur" : "au passé simple";
  } else if (t1 == 1 && m1 == 4) {
    // Tense 1 again, but with mask 4: the mood alone turns the present into a conditional, and the
    // participle makes it the past conditional.
    r.premier = c1 ? "au conditionnel passé première forme" : "au conditionnel présent";
    // Here the simple form of tense 2 is the clash and the compound form is left alone, the
    // reverse of the branch for the present.
    if (t2 == 2 && !c2) {
      r.second = "à l’imparfait";
    } else if (t2 == 4 && c2) {
      // Only the compound future is described; a simple future, tense 4 without a participle,
      // leaves second null and so gives no message.
      r.second = "au futur antérieur";
    } else if (t2 == 8 && c2) {
      // The compound case of tense 8 must come before the plain test on 8 below, which would
      // otherwise catch it and lose both the right name and the remark.
      r.second = "au passé antérieur";
      // The leading space and the final full stop matter: the remark is inserted between two
      // complete sentences of the message.
      r.remarque =
          " Dans ce contexte, c’est le conditionnel passé deuxième forme (plus-que-parfait du subjonctif) qui est "
          "requis.";
    } else if (t2 == 8) {
      r.second = "au passé simple";
    }
  } else if (t1 == 4) {
    // The mood is not looked at for tense 4. Example: tense 4 without a participle against tense 8
    // with one gives "au futur" and "au passé antérieur".
    r.premier = c1 ? "au futur antérieur" : "au futur";
    if (t2 == 8) r.second = c2 ? "au passé antérieur" : "au passé simple";
  }
  return r;
}

// Category 205 on the head word; a node without a head word counts as not a participle. The
// concordance message uses the answer to recognise a compound tense, the object pronoun message to
// choose its wording.
bool EstParticipePasse(const SArbre* n) {
  const Mot* m = MotDeTete(n);
  return m && m->EstCategorie(205);
}

}  // namespace

// The tenses of the first node's verb and the related node's verb, which do not agree.
ResultatMessage* MessageAccordPassayAnte_SubjImparf(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  // The tense is read from the conjugated verb found for each node, whereas the participle test
  // below is made on the node itself. In a compound form these differ: an auxiliary in tense 1,
  // mask 1, with a participle as the node, is named "au passé composé".
  SArbre* v1 = DonneNoeudVerbeConjugue(n);
  SArbre* v2 = DonneNoeudVerbeConjugue(r);
  if (!v1 || !v2) return MessageVide(out);
  const Concordance d = DecrisConcordance(v1->DonneTempsCompose(), v1->DonneTraitsVerbaux(), EstParticipePasse(n),
                                          v2->DonneTempsCompose(), EstParticipePasse(r));
  // Pairs that DecrisConcordance does not describe end here without a message. For instance tense
  // 1 with mask 1 facing another tense 1 has a first label but no second one.
  if (!d.premier || !d.second) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le verbe \vG").AjouteChaine(n->DonneTexteMot()).AjouteTexte("\vg est conjugué ");
  c.AjouteTexte(d.premier).AjouteTexte(" alors que \vG").AjouteChaine(r->DonneTexteMot());
  c.AjouteTexte("\vg est conjugué ").AjouteTexte(d.second).AjouteTexte(", ce qui parait incompatible.");
  c.AjouteTexte(d.remarque).AjouteTexte(" Consultez le dictionnaire de conjugaison au besoin.");
  return RemplisAlerte(out, c,
                       {nullptr, EB_ConcordanceTemps, 15, 2, kLienDicoConj, ePrismeFR::ErreursOrthographeConjugaison});
}

// The related node is the object pronoun the participle agrees with.
ResultatMessage* MessageAlerteCODGenreAVerifierSurPron(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!n || !r) return MessageVide(out);
  const bool participe = EstParticipePasse(n);
  // This names the other gender, not the current one: a participle of gender 1 gives "féminin",
  // anything else "masculin". The message proposes the agreement to make if the pronoun stands for
  // a word of that other gender.
  const char* genre = n->DonneGenreLex() == 1 ? "féminin" : "masculin";
  typContexte c;
  if (participe) c.AjouteTexte("Le participe passé ");
  // When the word is not a participle, nothing precedes the placeholder, so the message opens with
  // it and uses code 801; after "Le participe passé" the plain code 1 is used.
  AjouteGabarit(c, o,
                participe ? "⟨premierNoeud:1⟩ s’accorde avec le COD, le pronom ⟨noeudLie:1⟩"
                          : "⟨premierNoeud:801⟩ s’accorde avec le COD, le pronom ⟨noeudLie:1⟩");
  // Comes right after the pronoun is cited and before the full stop, so that what it adds stays
  // attached to the pronoun.
  o.AjouteMisPour(r, c, true, false, nullptr);
  c.AjouteTexte(". Si ce pronom représente plutôt un mot ").AjouteTexte(genre);
  AjouteGabarit(c, o, ", accordez ⟨premierNoeud:1⟩ au ");
  c.AjouteTexte(genre).AjouteTexte(".");
  return RemplisAlerte(out, c,
                       {nullptr, EB_GenreAVerifierSurPron, 15, 1, G_ClitLesEtLCOD, ePrismeFR::AlertesGrammairePronom,
                        ReglagePronLesOuL()});
}

ResultatMessage* MessageAlerteCODParfoisPropSousEntendue_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  const Mot* m = MotPremierNoeud(o);
  typContexte c;
  // The pronoun «l’» is written into the text, so no related node is needed. The head word is,
  // because its masculine singular, the invariable form the sentence speaks of, becomes the
  // suggestion.
  if (!m || !AjouteGabarit(c, o,
                           "Si le COD, le pronom \vGl’\vg, représente ici une proposition sous-entendue, "
                           "⟨premierNoeud:1⟩ est invariable, puisque \vGl’\vg équivaut alors à \vGcela\vg."))
    return MessageVide(out);
  return RemplisAlerte(out, c,
                       {nullptr, EB_GenreAVerifierSurPron, 15, 0, G_ClitLesEtLCOD, ePrismeFR::AlertesGrammairePronom,
                        ReglagePronLesOuL()},
                       TypeSuggestion{m->DonneFormeMasculinSingulier()});
}

namespace {
// An auxiliary alert on the first node: "Employé sans COD, " when the main
// verb has trait 2681, the verb cited, then `apres`; the suggestion is the
// auxiliary's form with the other auxiliary.
ResultatMessage* MessageAuxiliaire(ResultatMessage* out, CorrectionCandidateFR& o, SArbre* verbe, const char* apres,
                                   std::int32_t article) {
  // The first node is the auxiliary to be changed, while the main verb comes in as an argument
  // because callers find it in different places. Both are required: one is cited, the other yields
  // the suggestion.
  const Mot* auxiliaire = MotPremierNoeud(o);
  if (!verbe || !auxiliaire) return MessageVide(out);
  typContexte c;
  if (verbe->ATrait(2681)) c.AjouteTexte("Employé sans COD, ");
  CiteNoeud(c, verbe, 0x2);
  // The text after the verb is itself a template and may cite the auxiliary, as the action or
  // state message does. It must begin with a space, since it follows the cited verb directly.
  if (!AjouteGabarit(c, o, apres)) return MessageVide(out);
  return RemplisAlerte(out, c, {nullptr, EB_AuxFautif, 15, 0, article, ePrismeFR::AlertesGrammaireVerbe},
                       TypeSuggestion{auxiliaire->DonneFormeAutreAuxiliaire()});
}
}  // namespace

ResultatMessage* MessageAlerteAvoirActionEtreEtat(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Here the main verb is the related node; the two messages on the more frequent auxiliary take
  // it from DonneArbreMaman instead.
  return MessageAuxiliaire(out, o, o.noeudReferent,
                           " se conjugue avec \vGavoir\vg pour marquer l’action, et avec \vGêtre\vg pour marquer "
                           "l’état. Assurez-vous que ⟨premierNoeud:2⟩ véhicule ici le sens voulu.",
                           G_AvoirActionEtreEtat);
}
ResultatMessage* MessageAlerteAuxiliaireAvoirPlusFrequent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAuxiliaire(out, o, o.DonneArbreMaman(), " se conjugue le plus souvent avec \vGavoir\vg.",
                           G_AvoirActionEtreEtat);
}
ResultatMessage* MessageAlerteAuxiliaireEtrePlusFrequent(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* verbe = o.DonneArbreMaman();
  // The null tests only protect this lookup; a missing verb is rejected afterwards by
  // MessageAuxiliaire. The flag changes nothing but the guide article: «passer» is sent to the one
  // on action and state, other verbs to the one on verbs of movement.
  const bool passer = verbe && verbe->mot && verbe->mot->EstMotFixe(MotFixePasser);
  return MessageAuxiliaire(out, o, verbe, " se conjugue le plus souvent avec \vGêtre\vg.",
                           passer ? G_AvoirActionEtreEtat : G_AuxVerbeDeMouvement);
}

// «faire ma journée»: the possessive says who is pleased (one first-person
// possessor: «me», else «nous»).
ResultatMessage* MessageAlerteCalqueFaireMaJournee(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The noun is taken from dernierNoeud and its possessive from the left dependent 122, so the
  // related node plays no part in this message.
  SArbre* journee = o.dernierNoeud;
  SArbre* d = journee ? journee->DonneDependantGauche(122) : nullptr;
  const Mot* faire = MotPremierNoeud(o);
  // The order of the tests counts: a non-null dependent proves that the noun's node exists, which
  // allows journee->mot to be read further on. Both fixed words are checked because the text
  // spells out «faire» and «journée» itself.
  if (!d || !d->mot || !faire || !faire->EstMotFixe(MotFixeFaireV) || !journee->mot ||
      !journee->mot->EstMotFixe(MotFixeJournee))
    return MessageVide(out);
  // Only the low byte of the persons is compared, and it must be exactly 1. A low byte of 1 gives
  // «me»; one with other bits set, such as 3, gives «nous». The pronoun is then repeated in all
  // three rewordings.
  const char* p = (d->mot->DonnePersonnesLexicales() & 0xFF) == 1 ? "\vGme\vg" : "\vGnous\vg";
  typContexte c;
  c.AjouteTexte("L’expression \vGfaire\vg ");
  CiteNoeud(c, d, 0x1);
  c.AjouteTexte(" \vGjournée\vg est un calque de l’anglais. En français, on écrit plutôt ").AjouteTexte(p);
  c.AjouteTexte(" \vGfaire un plaisir fou\vg, ").AjouteTexte(p);
  c.AjouteTexte(" \vGrendre heureux pour la journée\vg, ou simplement ").AjouteTexte(p);
  c.AjouteTexte(" \vGrendre très heureux\vg.");
  // The row is written out instead of coming from AlerteCalque, so this calque stays at level 2
  // with the error prism whatever CalqueEnAlerte would answer.
  return RemplisAlerte(out, c,
                       {nullptr, EB_Calque, 19, 2, G_Anglic, ePrismeFR::ErreursLexiqueAnglicismes, ReglageCalques()});
}

ResultatMessage* MessageAlerteCalqueEtreLaPourRester(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisAlerte(
      out, o,
      AlerteCalque(o,
                   "L’expression \vGêtre là pour rester\vg constitue un calque de l’anglais «to be there to "
                   "stay». Remplacez-la par \vGpour de bon\vg, \vGirrévocable\vg ou \vGenraciné\vg.",
                   19, G_Anglic));
}

// A: the numeral before the noun (related node); the phrase may be a fixed one
// («les dernières 24 heures», «les derniers 6 mois»).
ResultatMessage* MessageAlerteCalqueLesDerniersCinqJours(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  // The numeral is looked for on the left of the noun only. Without it the reordered phrase could
  // not be written, so there is no message.
  SArbre* a = r ? r->DonneDependantGauche(215) : nullptr;
  if (!a || !o.premierNoeud) return MessageVide(out);
  const std::int64_t v = DonneValeurNumerale(a);
  const Mot* nom = MotDeTete(r);
  // Value and noun must match as a pair: 12, 24 or 48 with «heure», 6 or 12 with «mois». So 24
  // hours gets the reservation in parentheses, while 5 days or 24 months does not.
  const bool expression = nom && ((nom->EstMotFixe(MotFixeHeure) && (v == 12 || v == 24 || v == 48)) ||
                                  (nom->EstMotFixe(MotFixeMois) && (v == 6 || v == 12)));
  typContexte c;
  c.AjouteTexte("Cette formulation est un calque de l’anglais. On écrit plutôt ");
  // The numeral is cited first, then the adjective and the noun, which yields the recommended
  // order: from «derniers cinq jours» to «cinq derniers jours».
  CiteNoeud(c, a, 0x1);
  AjouteGabarit(c, o, " ⟨premierNoeud:1⟩ ⟨noeudLie:1⟩");
  if (expression) c.AjouteTexte(" (à moins que le numéral et le nom forment une expression indissociable)");
  c.AjouteTexte(".");
  // The text is already in the context, hence the null template; only the severity, the article
  // and the setting are taken from the row.
  return RemplisAlerte(out, c, AlerteCalque(o, nullptr, 15, G_DernierDevantNum));
}

ResultatMessage* MessageAlerteCeluiSuiviDUnAdj(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* r = o.noeudReferent;
  if (!r || !o.premierNoeud) return MessageVide(out);
  const bool pluriel = r->DonneNombreLex() == 2;
  // Number is tested before gender, because the plural article is the same for both. «Celle» gives
  // «la» and "qui est", «celles» gives «les» and "qui sont".
  const char* determinant = pluriel ? "\vGles\vg" : r->DonneGenreLex() == 2 ? "\vGla\vg" : "\vGle\vg";
  typContexte c;
  AjouteGabarit(c, o, "Quand l’adjectif n’a pas de compléments, comme ici ⟨premierNoeud:1⟩, préférez ");
  c.AjouteTexte(determinant);
  AjouteGabarit(c, o, " à ⟨noeudLie:1⟩ ou reformulez par la relative: ⟨noeudLie:1⟩");
  c.AjouteTexte(pluriel ? " \vGqui sont\vg " : " \vGqui est\vg ");
  AjouteGabarit(c, o, "⟨premierNoeud:1⟩.");
  return RemplisAlerte(out, c, {nullptr, EB_AVerifier, 15, 1, G_CeluiSuiviDUnAdj, ePrismeFR::AlertesSyntaxePronom});
}

ResultatMessage* MessageAlerteChacunDeSNSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* dernier = o.dernierNoeud;
  typContexte c;
  // When the last node is the pronoun itself there is no noun group after it to criticise, so no
  // message is given. The template is tried last, once the nodes are known to be usable.
  if (!dernier || o.premierNoeud == dernier ||
      !AjouteGabarit(c, o, "Un groupe nominal complément du pronom ⟨premierNoeud:1⟩ doit être au pluriel."))
    return MessageVide(out);
  // The rewording with «des éléments du groupe» is added only when the last node has trait 1421;
  // otherwise the message stops at the rule on the plural.
  if (dernier->ATrait(1421))
    AjouteGabarit(c, o, " Remplacez par une construction du type ⟨premierNoeud:1⟩\vG des éléments du groupe\vg.");
  return RemplisAlerte(out, c, {nullptr, EB_ImpropreSynt, 15, 2, 0, ePrismeFR::ErreursLexiqueImproprietes});
}

// The verb lacks its usual complements; the example follows its regime (trait 2681).
ResultatMessage* MessageAlerteComplRequisRegime(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  typContexte c;
  if (!n || !AjouteGabarit(c, o, "Le verbe ⟨premierNoeud:2⟩ n’a pas ses compléments habituels"))
    return MessageVide(out);
  const std::uint32_t v = n->DonneValeurTraitEntier(2681);
  // Value 2930 needs its own test because it is 0xB72, which has bit 0x10 set and would fail the
  // last condition. A value such as 0x20 passes, since that bit is clear. The trait and the main
  // flag 2 are required in each case.
  const bool exempleCOD = n->ACoocDrapeauPrincipal(2) && n->ATrait(2681) && (v == 0 || v == 2930 || (v & 0x10) == 0);
  const Mot* m = MotDeTete(n);
  // «Falloir» is tested first and so keeps its own example even when the direct object one would
  // apply. The template above has no full stop, so each of the three endings supplies it.
  c.AjouteTexte(m && m->EstMotFixe(MotFixeFalloir) ? " (ex.: «il le faut»)." : exempleCOD ? " (ex.: COD)." : ".");
  return RemplisAlerte(out, c, {nullptr, EB_ComplRequis, 15, 0, G_RegimeDuVerbe, ePrismeFR::AlertesSyntaxeVerbe});
}

// The arguments follow the same order as in the earlier series of rows. Level and prism are again
// independent: the row on a missing «le» or «la» before an auxiliary has nature 5 and level 0, yet
// an error prism. Rows that cite noeudLie speak of the related node, so premierNoeud and noeudLie
// must not be swapped when a text is reworded.
VERBULE_MESSAGE_ALERTE(AlerteCeSontElles_Pluriel, "⟨premierNoeud:1⟩ devrait ici être pluriel.", EB_PlurRequis, 15, 2,
                       G_SujetCe, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ALERTE(AlerteCeSontMonAmi_Singulier, "Le verbe devrait ici être singulier.", EB_SingRequis, 15, 2,
                       G_SujetCe, ePrismeFR::ErreursGrammaireVerbe)
VERBULE_MESSAGE_ALERTE(AlerteCeluiSuiviDUnPPAdj,
                       "Il est préférable que ⟨premierNoeud:1⟩ ait un complément quand on l’emploie avec "
                       "⟨noeudLie:1⟩.",
                       EB_ComplRequis, 15, 0, G_CeluiSuiviDUnAdj, ePrismeFR::AlertesSyntaxePronom)
VERBULE_MESSAGE_ALERTE(AlerteCeluiSuiviDUneParticipiale,
                       "Il est préférable que le participe ait un complément pour l’employer avec ⟨noeudLie:1⟩.",
                       EB_ComplRequis, 15, 0, G_CeluiSuiviDUnAdj, ePrismeFR::AlertesSyntaxePronom)
VERBULE_MESSAGE_ALERTE(AlerteClitRepris_HabituellementPlur,
                       "⟨noeudLie:6⟩, qui indique la réciprocité, requiert que ⟨premierNoeud:5⟩ soit au pluriel.",
                       EB_HabituellementPlur, 15, 1, G_ClitRepris, ePrismeFR::AlertesGrammairePronom)
VERBULE_MESSAGE_ALERTE(AlerteComplRequisCOD,
                       "Assurez-vous que tous les compléments essentiels du verbe ⟨premierNoeud:2⟩ (ex.: COD) se "
                       "trouvent au-delà des points de suspension.",
                       EB_ComplRequis, 15, 0, M_COD, ePrismeFR::AlertesSyntaxeVerbe)
VERBULE_MESSAGE_ALERTE(AlerteComplRequisCODManquantSiAuxAvoirOK,
                       "Conjugué avec \vGavoir\vg, le verbe ⟨premierNoeud:2⟩ possède habituellement un COD. Aurait-on "
                       "omis le pronom \vGle\vg ou \vGla\vg devant ⟨noeudLie:1⟩?",
                       EB_ComplRequis, 5, 0, G_Haplologie, ePrismeFR::ErreursSyntaxeVerbe)
VERBULE_MESSAGE_ALERTE(AlerteComplRequisLaPlusAdj,
                       "L’adjectif ⟨premierNoeud:1⟩ est habituellement accompagné d’un complément. Son emploi absolu, "
                       "ici, est-il justifié?",
                       EB_ComplRequis, 15, 0, G_ComplDeLAdj, ePrismeFR::AlertesSyntaxeDivers)
VERBULE_MESSAGE_ALERTE(AlerteComplRequisLeDevantCOIA,
                       "À l’oral, il est fréquent d’omettre le pronom complément \vGle\vg devant ⟨noeudLie:1⟩. "
                       "Assurez-vous que son absence est correcte ici.",
                       EB_ComplRequis, 15, 0, G_Haplologie, ePrismeFR::AlertesSyntaxeVerbe)
VERBULE_MESSAGE_ALERTE(AlerteCompletiveSurAdjIndicatif,
                       "L’adjectif ⟨noeudLie:7⟩ est habituellement suivi d’un verbe à l’indicatif. Assurez-vous que le "
                       "subjonctif est pertinent ici.",
                       EB_ModeFautif, 31, 0, G_ModeIntro, ePrismeFR::AlertesSyntaxeVerbe)
// Calques, governed by reglages.expressionsAnglaises.alerterCalques (the age one by no setting).
VERBULE_MESSAGE_ALERTE(AlerteCalqueEstCeQueJePeuxVousAider,
                       "Dans le sens de «être utile, servir», \vGaider\vg est un calque de l’anglais. Préférez "
                       "\vGPuis-je vous être utile?\vg ou \vGEst-ce que je peux vous servir?\vg",
                       EB_Calque, 15, 0, G_Anglic, ePrismeFR::AlertesLexiqueAnglicismes, ReglageCalques())
VERBULE_MESSAGE_ALERTE(AlerteCalqueFaireSortirLeVote,
                       "L’expression \vGfaire sortir le vote\vg est un calque de l’anglais. On écrit plutôt "
                       "\vGinciter\vg ou \vGmotiver l’électorat à voter\vg ou \vGà exercer son droit de vote\vg, "
                       "\vGstimuler la participation au vote\vg, \vGconvaincre la population de se rendre aux "
                       "urnes\vg, etc.",
                       EB_Calque, 15, 2, G_Anglic, ePrismeFR::ErreursLexiqueAnglicismes, ReglageCalques())
VERBULE_MESSAGE_ALERTE(AlerteCalqueHonorable,
                       "Le titre \vGhonorable\vg, appliqué aux parlementaires du Québec, constitue un calque. Au "
                       "besoin, supprimez-le ou remplacez-le par \vGmonsieur\vg ou par \vGmadame\vg.",
                       EB_Calque, 15, 0, G_Honorable, ePrismeFR::AlertesLexiqueAnglicismes, ReglageCalques())
VERBULE_MESSAGE_ALERTE(AlerteCalquePourAussiPeuQue,
                       "L’expression \vGpour aussi peu que (une somme)\vg est un calque de l’anglais. On écrit plutôt "
                       "\vGpour la modique somme de…\vg ou \vGpour seulement…\vg",
                       EB_Calque, 19, 2, G_Anglic, ePrismeFR::ErreursLexiqueAnglicismes, ReglageCalques())
VERBULE_MESSAGE_ALERTE(AlerteCalquePourUn, "Dans ce contexte, l’expression \vGpour un\vg, constitue un anglicisme.",
                       EB_Calque, 19, 1, G_Anglic, ePrismeFR::AlertesLexiqueAnglicismes, ReglageCalques())
VERBULE_MESSAGE_ALERTE(AlerteCalqueEtreXAns,
                       "En français, pour exprimer l’âge, on dit \vGavoir\vg ⟨noeudLie:5⟩ (et non \vGêtre\vg "
                       "⟨noeudLie:5⟩, qui est un calque de l’anglais).",
                       EB_Calque, 19, 2, G_Anglic, ePrismeFR::ErreursLexiqueAnglicismes)

}  // namespace messages
