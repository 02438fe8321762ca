// Messages of the written shape of a word: wrong inflected forms, words to
// join or split, the ligatures «œ» and «æ», unknown words; and the gender-
// incompatibility and month-name messages that other families call.
#include "detections/messages_formes_mots.h"

#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/noeuds_detections.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

namespace pos = reglages_fr::pos;

namespace {

// The leading space matters: the text is appended straight after a sentence that already ends with
// a full stop.
constexpr const char* kConseilAjout = " S’il est correct, songez à l’ajouter à un dictionnaire personnel.";

// The advice on an autonymous use: how the word is set apart.
void AjouteConseilEmploiReferentiel(typContexte& c, const Mot& m) {
  // Italics win over bold, and quotation marks are the answer when neither is found. That default
  // makes sense only for a word known to be autonymous, so both callers test EstEmploiAutonyme
  // first.
  c.AjouteTexte(m.EstEnItalique() ? " L’italique évoque"
                : m.EstEnGras()   ? " Le gras évoque"
                                  : " Les guillemets évoquent");
  // The dictionary advice is included here, so a caller must not append kConseilAjout as well.
  c.AjouteTexte(" un emploi référentiel spécial.").AjouteTexte(kConseilAjout);
}

}  // namespace

// Only the gender of n1 is stated, 1 for masculine and 2 for feminine; that of n2 is left to be
// understood. Article and prism come from the caller, so that each family files the error under
// its own heading.
ResultatMessage* RemplisMessageGenresIncompatibles(ResultatMessage* out, SArbre* n1, SArbre* n2, std::int32_t article,
                                                   IdPrisme prisme, std::uint8_t genre) {
  // Both nodes are dereferenced below, and another gender value would be worded as feminine, so
  // these cases give the empty message.
  if (!n1 || !n2 || (genre != 1 && genre != 2)) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(n1->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(", toujours ").AjouteTexte(genre == 1 ? "masculin" : "féminin").AjouteTexte(", et ");
  c.AjouteRefMot(n2->DonneNoeudPorteur()).AjouteCode(0x7);
  c.AjouteTexte(" sont incompatibles en genre.");
  return RemplisResultatMessage(out, 15, 2, EB_GenreIncompatible, c, article, prisme, IdReglage(), TypeSuggestion());
}

// alerte changes three things together: the level drops from 2 to 0, the prism moves from errors
// to alerts, and a singular form is suggested. The sentence itself is the same in both modes.
ResultatMessage* RemplisMessageNomDeMoisAuSingulier(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  // The word is the head of the first node, not premierMot as in the messages further down.
  Mot* m = MotDeTete(o.premierNoeud);
  if (!m) return MessageVide(out);
  typContexte c;
  // The plural of «mai» is spelled like the conjunction «mais», so its text is conditional. Both
  // openings must run on into the shared ending, which is why the first stops at «il».
  c.AjouteTexte(m->EstMotFixe(MotFixeMai) ? "S’il s’agit ici du mois de \vGmai,\vg il" : "Un nom de mois")
      .AjouteTexte(" s’écrit généralement au singulier.");
  TypeSuggestion suggestion;
  if (alerte) suggestion.texte = m->DonneFormeSinguliere();
  return RemplisResultatMessage(out, 15, alerte ? 0 : 2, EB_NombreToutCourt, c, 550,
                                IdPrisme{alerte ? ePrismeFR::AlertesGrammaireNom : ePrismeFR::ErreursGrammaireNom},
                                IdReglage(), std::move(suggestion));
}

namespace messages {

ResultatMessage* MessageFlexion_FormeFautive(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierMot) return MessageVide(out);
  typContexte c;
  // Each reference is followed at once by its own code, and the same word is inserted with
  // different codes: 0x2003 for the faulty form, 0x2001 for the correct one. Keep each pair
  // together and in this order.
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  c.AjouteTexte(" est une forme fautive ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x6802);
  c.AjouteTexte("; ");
  // A reference text held by the occurrence takes precedence over the form drawn from the word.
  // Being a plain string, it needs the emphasis marks that are added around it.
  if (!o.texteReferent.EstVide())
    c.AjouteTexte("\vG").AjouteChaine(o.texteReferent).AjouteTexte("\vg");
  else
    c.AjouteRefMot(o.premierMot).AjouteCode(0x2001);
  c.AjouteTexte(" est la forme correcte.");
  return RemplisResultatMessage(out, 67, 2, EB_MotMalEcrit, c, ArborescenceGuide::LienDicoDef(),
                                IdPrisme{ePrismeFR::ErreursOrthographeFlexion}, IdReglage(), TypeSuggestion());
}

// The text is the same for any pair of words, so the occurrence is left unnamed.
// MessageSoudure_Disjoindre is its opposite, with the same article and prism.
ResultatMessage* MessageSoudure_Joindre(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("La séparation n’est pas requise.");
  return RemplisResultatMessage(out, 67, 2, EB_SEcritEnUnSeulMot, c, 687,
                                IdPrisme{ePrismeFR::ErreursOrthographeDecoupage}, IdReglage(), TypeSuggestion());
}

ResultatMessage* MessageSoudure_Disjoindre(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Il semble manquer un séparateur entre ces mots.");
  return RemplisResultatMessage(out, 67, 2, EB_SEcritEnDeuxMots, c, 687,
                                IdPrisme{ePrismeFR::ErreursOrthographeDecoupage}, IdReglage(), TypeSuggestion());
}

ResultatMessage* MessageOrtho_LigatureIncorrecte(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  // «œ» is tested first, so a word concerned by both ligatures is reported under the «œ» type. A
  // word concerned by neither gets the empty message.
  const bool oe = m && m->ConcerneLigatureOE();
  if (!m || (!oe && !m->ConcerneLigatureAE())) return MessageVide(out);
  typContexte c;
  // Trait 3626 changes only the adjective, from «incorrecte» to «interdite»; the error type
  // depends on the ligature alone.
  c.AjouteTexte("La ligature est ").AjouteTexte(m->ATrait(3626) ? "interdite" : "incorrecte");
  c.AjouteTexte(" dans ce mot\u00A0: ");
  c.AjouteRefMot(m).AjouteCode(0x2001);
  c.AjouteTexte(".");
  return RemplisResultatMessage(out, 31, 2, oe ? EB_LigatureOEInterdite : EB_LigatureAEInterdite, c, 0,
                                IdPrisme{ePrismeFR::ErreursOrthographeGraphie}, IdReglage(), TypeSuggestion());
}

ResultatMessage* MessageOrtho_LigatureRequise(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  const bool oe = m && m->ConcerneLigatureOE();
  if (!m || (!oe && !m->ConcerneLigatureAE())) return MessageVide(out);
  typContexte c;
  // The letters, the character and the error type all follow the same flag, so they cannot
  // disagree: «oeuf» gives «oe», «œ» and EB_LigatureOEObl.
  c.AjouteTexte("La ligature est obligatoire dans ce mot. La paire de lettres \vG")
      .AjouteTexte(oe ? "oe" : "ae")
      .AjouteTexte("\vg doit être remplacée par le caractère \vG")
      .AjouteTexte(oe ? "œ" : "æ")
      .AjouteTexte("\vg.");
  // Tied to a user setting, unlike MessageOrtho_LigatureIncorrecte, which passes an empty one.
  return RemplisResultatMessage(out, 31, 2, oe ? EB_LigatureOEObl : EB_LigatureAEObl, c, 757,
                                IdPrisme{ePrismeFR::ErreursOrthographeGraphie},
                                IdReglageFR(pos::kGeneralCorrigerLigaturesManquantes), TypeSuggestion());
}

ResultatMessage* MessageOrtho_MotInconnu(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  if (!m) return MessageVide(out);
  // These defaults hold for a category that the switch does not list: a generic unknown word at
  // level 2, with no setting.
  std::uint16_t type = EB_MotInconnu;
  std::uint32_t niveau = 2;
  IdReglage reglage;
  // A name typed in lower case («dpkg») reads as a proper noun in the tree
  // but is reported as the unknown noun it is written as.
  const kdt::ChaineN& texte = m->DonneChaineTexte();
  // Only the first character counts, and anything that is not a capital passes as lower case, a
  // digit included. An empty text does not.
  const bool minuscule = !texte.EstVide() && !kdt::UniCaractere::EstMajuscule(texte[0]);
  // «dpkg» goes from 68 to 45, so it is reported as EB_NomPresumay at level 2 with no setting.
  // «Dpkg» stays at 68 and gets level 1 and the setting on capitalised words.
  const std::uint16_t categorie = m->DonneCategorieLexie() == 68 && minuscule ? 45 : m->DonneCategorieLexie();
  switch (categorie) {
    case 35:
      type = EB_AdvPresumay;
      break;
    case 45:
      type = EB_NomPresumay;
      break;
    case 51:
      type = EB_AdjPresumay;
      break;
    case 68:
      type = EB_NPPresumay;
      niveau = 1;
      reglage = IdReglageFR(pos::kMajusculesAlerterMotsInconnus);
      break;
    case 151:
      type = EB_VerbePresumay;
      break;
    case 197:
      type = EB_SymbolePresumay;
      break;
    default:
      break;
  }
  const bool autonyme = m->EstEmploiAutonyme(false);
  // Placed after the switch so that it overrides the level of whichever category was found; type
  // and setting are kept.
  if (autonyme) niveau = 1;
  typContexte c;
  c.AjouteRefMot(m).AjouteCode(0x2003);
  // «de», not the elided «d’», before a name that starts with a consonant.
  c.AjouteTexte(" est inconnu de Plumeral.");
  // The article accompanies the dictionary advice: 280 when the user's preferences allow that
  // advice, 0 otherwise.
  std::int32_t article = 0;
  if (o.DonnePreferencesPerso().SuggereAjoutDictionnairePerso()) {
    if (autonyme)
      AjouteConseilEmploiReferentiel(c, *m);
    else
      c.AjouteTexte(kConseilAjout);
    article = 280;
  }
  return RemplisResultatMessage(out, 60, niveau, type, c, article, IdPrisme{ePrismeFR::SansPrisme}, reglage,
                                TypeSuggestion());
}

// The advice is added without consulting the user's preferences, and the article stays 0, unlike
// in MessageOrtho_MotInconnu.
ResultatMessage* MessageOrtho_MotInconnuIdentificateur(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierMot) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2003);
  c.AjouteTexte(" est inconnu de Plumeral.").AjouteTexte(kConseilAjout);
  return RemplisResultatMessage(out, 60, 1, EB_IdentificateurPresumay, c, 0, IdPrisme{ePrismeFR::SansPrisme},
                                IdReglageFR(pos::kGeneralAlerteIdentAlphanum), TypeSuggestion());
}

ResultatMessage* MessageOrtho_MotInconnuPrefixe(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  // The text quotes the prefixes between parentheses, so an empty list has to stop here even if
  // the word is marked as having one.
  if (!m || !m->EstInconnuAvecPrefixe() || m->DonnePrefixes().EstVide()) return MessageVide(out);
  std::uint16_t type;
  const typCateg categorie = m->DonneCategorieLexie();
  // Stricter than MessageOrtho_MotInconnu: the category is used as it is, without moving
  // lower-case proper nouns to 45, and one outside these four gives no message.
  switch (categorie) {
    case 45:
      type = EB_NomPresumay;
      break;
    case 68:
      type = EB_NPPresumay;
      break;
    case 51:
      type = EB_AdjPresumay;
      break;
    case 151:
      type = EB_VerbePresumay;
      break;
    default:
      return MessageVide(out);
  }
  const std::uint8_t casse = m->DonneEtatCasse();
  // The setting on capitals applies to category 68 and also, whatever the category, to case states
  // 2 and 6.
  const IdReglage reglage =
      categorie == 68 || casse == 2 || casse == 6 ? IdReglageFR(pos::kMajusculesAlerterMotsInconnus) : IdReglage();
  const kdt::ChaineN& prefixes = m->DonnePrefixes();
  typContexte c;
  c.AjouteTexte("Ce mot inconnu semble formé ");
  c.AjouteRefMot(m).AjouteCode(0x6A01);
  // A slash in the string means several prefixes: «anti/pré» gives «et de préfixes (anti/pré)»,
  // while «anti» gives «et d’un préfixe (anti)».
  c.AjouteTexte(prefixes.Contient(kdt::ChaineN(u"/")) ? " et de préfixes (" : " et d’un préfixe (");
  c.AjouteTexte("\vG").AjouteChaine(prefixes).AjouteTexte("\vg).");
  std::int32_t article = 0;
  if (o.DonnePreferencesPerso().SuggereAjoutDictionnairePerso()) {
    // An autonymous use changes only the advice here, since the level is 1 in either case. The
    // other wording is conditional because the split into prefix and word is a guess.
    if (m->EstEmploiAutonyme(false))
      AjouteConseilEmploiReferentiel(c, *m);
    else
      c.AjouteTexte(" Si c’est le cas, songez à l’ajouter à un dictionnaire personnel.");
    article = 280;
  }
  return RemplisResultatMessage(out, 60, 1, type, c, article, IdPrisme{ePrismeFR::SansPrisme}, reglage,
                                TypeSuggestion());
}

}  // namespace messages
