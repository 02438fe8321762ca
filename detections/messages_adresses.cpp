// Messages of the abbreviation of «numéro», of postal addresses (postal
// code, province, country, street names, building numbers and their
// commas), of letter salutations, of the curved apostrophe, and of the prime
// and degree signs of dimensions and geographic coordinates.
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using namespace guides;
namespace pos = reglages_fr::pos;

// Nature 15 goes with the plain address texts, 75 with those that hang on a punctuation setting,
// and 234 with the degree and prime texts; the number and apostrophe messages pass their own
// literals, 31 and 11.
constexpr std::uint16_t kNatureAdresse = 15, kNatureReglage = 75, kNaturePrime = 234;

// Every builder here that produces a message ends in this helper, which fixes what they share: no
// prism and no suggestion. Nature and error type are both std::uint16_t and adjacent, so swapping
// them in a call still compiles.
ResultatMessage* Remplis(ResultatMessage* out, typContexte& c, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, IdReglage reglage = IdReglage(), std::uint32_t niveau = 2) {
  // The level moves here from last parameter to third argument, ahead of the error type; keep that
  // order when adding a parameter.
  return RemplisResultatMessage(out, nature, niveau, typeErreur, c, article, IdPrisme{ePrismeFR::SansPrisme}, reglage,
                                kSansSuggestion);
}

// A fixed address message.
ResultatMessage* Adresse(ResultatMessage* out, const char* texte, std::uint16_t typeErreur, std::int32_t article,
                         std::uint32_t niveau = 2) {
  typContexte c;
  c.AjouteTexte(texte);
  // The empty IdReglage() is spelled out only because the level comes after it in the parameter
  // list.
  return Remplis(out, c, kNatureAdresse, typeErreur, article, IdReglage(), niveau);
}

// Geographic coordinates (a first word of category 92), else dimensions.
bool EstCoordonnee(const CorrectionCandidateFR& o) { return o.premierMot && o.premierMot->DonneCategorie() == 92; }
// The returned text closes the sentence with its period, so callers must append it last. A
// candidate without a first word counts as a dimension.
const char* FinPrime(const CorrectionCandidateFR& o) {
  return EstCoordonnee(o) ? "coordonnées géographiques." : "dimensions.";
}

}  // namespace

namespace messages {

ResultatMessage* MessageTypo_AbrevDeNumero_Alerte(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  // Each \vG needs its closing \vg around the cited form; the pair is part of the string handed to
  // the context.
  c.AjouteTexte("Le mot \vGnuméro\vg s’abrège en \vGnº\vg (sans point, avec la lettre «o» en exposant).");
  return Remplis(out, c, 31, EB_AbreviationDeNumero, G_FormationDesAbrev);
}

ResultatMessage* MessageTypo_Adresse_CodePostalApresProv(ResultatMessage* out, CorrectionCandidateFR&) {
  // The only text sent through Adresse with level 1; the others keep the default of 2.
  return Adresse(out,
                 "Selon la Société canadienne des postes, le code postal doit figurer (si l’espace le permet) sur la "
                 "même ligne que la ville et la province.",
                 EB_AdresseCP, G_CodePostal, 1);
}

ResultatMessage* MessageTypo_Adresse_CodePostalAvantPays(ResultatMessage* out, CorrectionCandidateFR&) {
  return Adresse(out, "Le code postal doit figurer entre la province et le pays.", EB_AdresseCP, G_Pays);
}

ResultatMessage* MessageTypo_Adresse_CodePostalManquant(ResultatMessage* out, CorrectionCandidateFR&) {
  // Same error type and guide article as the misplaced postal code before the country, so only the
  // wording tells the missing case from the misplaced one.
  return Adresse(out, "Le code postal doit figurer entre la mention de la province et la mention du pays.",
                 EB_AdresseCP, G_Pays);
}

ResultatMessage* MessageTypo_Adresse_EspaceSuperflue_NoBatiment(ResultatMessage* out, CorrectionCandidateFR&) {
  return Adresse(out, "Le numéro ne doit pas être séparé en tranches de trois chiffres.", EB_EspaceNoBatiment,
                 G_NoDePorte);
}

ResultatMessage* MessageTypo_Adresse_Odonyme_GeneriqueRequis(ResultatMessage* out, CorrectionCandidateFR&) {
  return Adresse(out,
                 "L’adresse doit mentionner le nom générique (ex.: rue, avenue, boulevard, etc.) en plus du nom "
                 "spécifique de la voie de circulation.",
                 EB_GeneriqueAdresse, G_Odonyme);
}

ResultatMessage* MessageTypo_Adresse_Odonyme_MalPlacay(ResultatMessage* out, CorrectionCandidateFR&) {
  return Adresse(out, "Le nom générique de la voie de communication se place à gauche de son nom spécifique.",
                 EB_AdresseOdonyme, G_Odonyme);
}

ResultatMessage* MessageTypo_Adresse_PaysSurSaLigne(ResultatMessage* out, CorrectionCandidateFR&) {
  return Adresse(out, "La mention du pays doit figurer, seule, sur la ligne suivante.", EB_AdressePays, G_CodePostal);
}

ResultatMessage* MessageTypo_Adresse_PointCardMalPlacay(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // This sentence is written in every case. The capital's sentence is optional and starts with its
  // own space, which is why the text is built here and not passed whole to Adresse.
  c.AjouteTexte("La direction doit figurer à droite du nom de la voie de circulation, et non à droite du numéro.");
  // Raised on a tree node; without one, nothing is said of the capital.
  if (o.premierNoeud && o.premierNoeud->mot && EstMinusculeAutorisee(o.premierNoeud->mot))
    c.AjouteTexte(" De plus, la majuscule est requise.");
  return Remplis(out, c, kNatureAdresse, EB_PointCardMalPlacay, G_NoDePorte);
}

ResultatMessage* MessageTypo_Adresse_ProvinceEntreParentheses(ResultatMessage* out, CorrectionCandidateFR&) {
  // Applies to the long name of the province. The symbol gets the opposite advice from the next
  // builder, under the same error type and article.
  return Adresse(out,
                 "Dans l’adresse, on met le nom de la province entre parenthèses. Veillez aussi à enlever la virgule "
                 "de gauche.",
                 EB_ParenthesesAdresse, G_Province);
}

ResultatMessage* MessageTypo_Adresse_ProvinceEntreParenthesesAbrev(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Si l’espace limité impose l’utilisation du symbole ");
  // The citation goes through the carrier of the first node, with a null reference when there is
  // no node; AjouteCode(1) must directly follow the reference it qualifies.
  c.AjouteRefMot(o.premierNoeud ? o.premierNoeud->DonneNoeudPorteur() : nullptr).AjouteCode(1);
  c.AjouteTexte(" plutôt que de la forme longue, celui-ci ne doit pas être entre parenthèses.");
  return Remplis(out, c, kNatureAdresse, EB_ParenthesesAdresse, G_Province);
}

ResultatMessage* MessageTypo_Adresse_ProvinceManquante(ResultatMessage* out, CorrectionCandidateFR&) {
  return Adresse(out, "Le nom de la province doit figurer entre la mention de la ville et celle du code postal.",
                 EB_AdresseProvince, G_Province);
}

ResultatMessage* MessageTypo_Adresse_VirguleDeTrop_NoDePorte(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent qu’aucune virgule ne sépare le numéro du nom de la voie de communication.");
  // The same setting position governs this message and its opposite, the required comma, so a
  // change to that position has to be made in both builders.
  return Remplis(out, c, kNatureReglage, EB_VirgDeTropNoDePorte, G_NoDePorte,
                 IdReglageFR(pos::kPonctuationAleterVirguleDesNosDePorte));
}

ResultatMessage* MessageTypo_Adresse_VirguleRequise_NoDePorte(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent qu’une virgule sépare le numéro et le nom de la voie de communication.");
  return Remplis(out, c, kNatureReglage, EB_VirgRequiseNoDePorte, G_NoDePorte,
                 IdReglageFR(pos::kPonctuationAleterVirguleDesNosDePorte));
}

ResultatMessage* MessageTypo_Adresse_VirguleRequise_OdonymeSecondaire(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence is built around the related node, so without one the empty result is returned
  // before any text is written.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Quand ");
  c.AjouteRefMot(o.noeudReferent).AjouteCode(6);
  c.AjouteTexte(" est écrit sur la même ligne que l’adresse principale, il doit en être séparé par une virgule.");
  return Remplis(out, c, kNatureReglage, EB_VirgRequiseOdoSec, G_Odonyme,
                 IdReglageFR(pos::kPonctuationAlerterVirgulesManquantes));
}

ResultatMessage* MessageTypo_ApostropheCourbe(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent l’emploi de l’apostrophe courbe, recommandée en typographie soignée.");
  return Remplis(out, c, 11, EB_ApostropheCourbe, G_PDL83Apostrophe, IdReglageFR(pos::kTypographieApostrophe));
}

ResultatMessage* MessageTypo_CoordGeoEtDimImperiales_EspacesDevantSymboles(ResultatMessage* out,
                                                                           CorrectionCandidateFR& o) {
  typContexte c;
  // Each branch is a single chained statement without braces; splitting a chain in two would need
  // braces. Only the coordinates text names the degree sign.
  if (EstCoordonnee(o))
    c.AjouteTexte("Il n’y a jamais d'espace devant les signes degré, prime et double prime ")
        .AjouteTexte("dans les coordonnées géographiques.");
  else
    c.AjouteTexte("Il n’y a jamais d'espace devant les signes prime et double prime ")
        .AjouteTexte("dans les dimensions.");
  // No setting is attached, since the text states a rule that holds whatever the user chose;
  // article 0 is passed in place of a guide article.
  return Remplis(out, c, kNaturePrime, EB_Prime, 0);
}

ResultatMessage* MessageTypo_CoordGeoEtDimImperiales_EspacesEntreParties(ResultatMessage* out,
                                                                         CorrectionCandidateFR& o) {
  const ReglagesFR* r = o.DonneReglagesFR();
  // With no settings object the value is 0, which leads to the «sécable» wording below.
  const int valeur = r ? r->Entier(pos::kEspacementsEspaceApresDegrePrime) : 0;
  typContexte c;
  // Value 4 words the space as a general rule, without mentioning the settings, although the
  // setting is still attached to the result.
  if (valeur == 4) {
    c.AjouteTexte("Il faut séparer d’une espace les différents parties des ");
  } else {
    c.AjouteTexte("Vos réglages demandent une espace ");
    // 2 gives «insécable», 5 gives «fine», any other value «sécable». With 5 and a first word of
    // category 92 the text reads «Vos réglages demandent une espace fine dans l’écriture des
    // coordonnées géographiques.»
    c.AjouteTexte(valeur == 2 ? "insécable" : valeur == 5 ? "fine" : "sécable").AjouteTexte(" dans l’écriture des ");
  }
  c.AjouteTexte(FinPrime(o));
  return Remplis(out, c, kNaturePrime, EB_Prime, 0, IdReglageFR(pos::kEspacementsEspaceApresDegrePrime));
}

ResultatMessage* MessageTypo_CoordGeoEtDimImperiales_SymbolePrime(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  // The text stops after «des » so that FinPrime can supply the noun and the period.
  c.AjouteTexte(
      "Vos réglages demandent l’emploi des signes prime \vG′\vg et double prime \vG″\vg dans l’écriture des ");
  c.AjouteTexte(FinPrime(o));
  return Remplis(out, c, kNaturePrime, EB_Prime, 0, IdReglageFR(pos::kTypographieSymbolesSignePrime));
}

ResultatMessage* MessageTypo_Lettre_AppelDeLettre2Lignes(ResultatMessage* out, CorrectionCandidateFR&) {
  // A letter message, yet it goes through Adresse and so carries nature 15 and level 2 like the
  // address texts.
  return Adresse(out,
                 "Dans une formule d’appel qui se compose de plusieurs éléments, chaque élément devrait figurer sur "
                 "une ligne différente.",
                 EB_AppelDeLettre2Lignes, G_AppelDeLettre);
}

}  // namespace messages
