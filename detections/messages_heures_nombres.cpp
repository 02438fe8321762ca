// Messages of quotation marks of the wrong kind for their nesting rank, of
// the writing of times (format, spaces, alignment zeros), of
// amounts of money (currency symbol, cents) and of numbers (decimal
// separator, triad separator and the kind of space between triads). The
// setting-driven ones compare what is typed with the user's number and time
// settings, and name the setting.
#include <string_view>

#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"

namespace {

using namespace guides;
namespace pos = reglages_fr::pos;

// Without settings the answer is false, so a caller cannot tell an option that is off from
// settings that are absent.
bool Booleen(const CorrectionCandidateFR& o, reglages_fr::PositionReglage p) {
  const ReglagesFR* r = o.DonneReglagesFR();
  return r && r->Booleen(p);
}

// A space of any kind (line ends aside).
bool EstEspace(char16_t c) { return kdt::UniCaractere::EstBlanc(c) && !kdt::UniCaractere::EstFinDeLigne(c); }

// The first word's text as typed, its blanks as they are.
kdt::ChaineN TexteTape(const Mot* m) {
  const PhraseImpl* phrase = m ? m->DonnePhrase() : nullptr;
  return phrase ? phrase->DonneChaineOrigAnalyse(m->DonneDebut(), m->DonneFin()) : kdt::ChaineN(u"");
}

// The typed text of the occurrence, first word to last.
kdt::ChaineN TexteTapeOccurrence(const CorrectionCandidateFR& o) {
  const Mot* premier = o.premierMot;
  // An occurrence of one word may leave dernierMot null; the range then runs from the start to the
  // end of the first word.
  const Mot* dernier = o.dernierMot ? o.dernierMot : premier;
  const PhraseImpl* phrase = premier ? premier->DonnePhrase() : nullptr;
  // A non-null phrase implies a non-null premier, and therefore a non-null dernier, which is why
  // neither is tested again here.
  return phrase ? phrase->DonneChaineOrigAnalyse(premier->DonneDebut(), dernier->DonneFin()) : kdt::ChaineN(u"");
}

bool ADeuxEspacesDeSuite(const kdt::ChaineN& t) {
  // Starting at 1 keeps t[i - 1] in range and makes empty or one-character texts answer false. The
  // two spaces need not be of the same kind: an ordinary one followed by a non-breaking one
  // counts.
  for (std::size_t i = 1; i < t.Longueur(); ++i)
    if (EstEspace(t[i - 1]) && EstEspace(t[i])) return true;
  return false;
}

// The phrase of a space character as the triad separator names it; null for another character.
const char* PhraseEspace(char16_t c) {
  // These phrases are compared character for character with the separator name taken from the
  // settings, so their wording and their \v marks must stay identical to that name.
  switch (c) {
    case u' ':
      return "une espace \vGsécable\vg";
    case u'\u00A0':
      return "une espace \vGinsécable\vg";
    // Both thin spaces share one phrase, so typing either of them satisfies a setting that asks
    // for a thin space.
    case u'\u2009':
    case u'\u202F':
      return "une espace \vGfine\vg";
    default:
      return nullptr;
  }
}

// The leading space separates the note from the sentence it follows. It is left out when the
// setting already asks for the non-breaking space, since it would then contradict nothing.
constexpr const char* kNoteHeures = " Note\u00A0: l’usage prescrit plutôt l’espace insécable.";

}  // namespace

namespace messages {

// Serves two detections: nombre is true when the number of spaces is wrong and false when their
// kind is. The flag changes the error type and the emphasis, while the setting's value chooses the
// sentence.
ResultatMessage* ConstruitMessageEspacesHeures(ResultatMessage* out, CorrectionCandidateFR& o, bool nombre) {
  // Values as used below: 0 for no space, 1 for breaking, 2 for non-breaking, and thin for the
  // rest.
  const int valeur = messages::EntierReglage(o, pos::kTypographieEspHeures);
  // For a wrong count, the space is superfluous if the setting wants none or if two stand side by
  // side, and missing otherwise. With setting 2, a text holding two spaces in a row gives
  // EB_HeureEspaceSuperflue, and one without such a pair gives EB_HeureEspaceRequise.
  std::uint16_t typeErreur;
  if (nombre)
    typeErreur =
        valeur == 0 || ADeuxEspacesDeSuite(TexteTapeOccurrence(o)) ? EB_HeureEspaceSuperflue : EB_HeureEspaceRequise;
  else
    typeErreur = valeur == 1   ? EB_HeureEspaceSecRequise
                 : valeur == 2 ? EB_HeureEspaceInsecRequise
                               : EB_HeureEspaceFineRequise;
  typContexte c;
  if (valeur == 0) {
    c.AjouteTexte("Vos réglages demandent d’enlever les espaces dans l’écriture des heures.").AjouteTexte(kNoteHeures);
  } else {
    const char* genre = valeur == 1 ? "sécables" : valeur == 2 ? "insécables" : "fines";
    c.AjouteTexte("Vos réglages demandent d’employer des espaces ");
    // The kind of space is emphasised only when the kind is what is wrong; for a wrong count it is
    // plain text.
    if (nombre)
      c.AjouteTexte(genre);
    else
      c.AjouteTexte("\vG").AjouteTexte(genre).AjouteTexte("\vg");
    c.AjouteTexte(" dans l’écriture des heures.");
    if (valeur != 2) c.AjouteTexte(kNoteHeures);
  }
  return messages::RemplisSansSuggestion(out, c, 32, typeErreur, G_Heure, IdReglageFR(pos::kTypographieEspHeures));
}

// A quotation mark of the wrong kind for its nesting rank: the user's
// setting of that rank against typographic usage. A mark outside any
// quotation (level 0) that the analysis replaced speaks as the first rank.
ResultatMessage* MessageTypo_Guillemet_Fautif(ResultatMessage* out, CorrectionCandidateFR& o) {
  // One row per nesting rank: the word that names it, the setting that governs it, and the value
  // usage recommends, which is also an index into kNoms.
  struct Rang {
    const char* mot;
    reglages_fr::PositionReglage reglage;
    int usage;  // the setting value that usage recommends
  };
  // The rows follow the nesting levels, level 1 being row 0, so their order cannot change without
  // changing the lookup below.
  static constexpr Rang kRangs[] = {{"premier", pos::kGuillemetsPremierRang, 0},
                                    {"deuxième", pos::kGuillemetsDeuxiemeRang, 2},
                                    {"troisième", pos::kGuillemetsTroisiemeRang, 3}};
  // Indexed by the setting's value, 0 to 4. The range test on valeur has to follow the size of
  // this table.
  static constexpr const char* kNoms[] = {"français double", "français simple", "anglais double", "anglais simple",
                                          "droit"};
  const PhraseImpl* phrase = o.premierMot ? o.premierMot->DonnePhrase() : nullptr;
  if (!phrase) return MessageVide(out);
  const int jeton = o.premierMot->DonneDebut();
  // The token index is checked against the phrase before it is used to ask for the level, so a
  // word without a valid position gives the empty result.
  if (jeton < 0 || jeton >= phrase->NbJetons()) return MessageVide(out);
  const int niveau = phrase->DonneNiveauIntron(jeton);
  // Levels 1 to 3 have a rank of their own. Level 0 is accepted only with a correction text, and
  // deeper levels have no row in the table.
  if (niveau < 0 || niveau > 3 || (niveau == 0 && o.texteCorrection.EstVide())) return MessageVide(out);
  // Levels 0 and 1 both give row 0, level 2 gives row 1 and level 3 gives row 2.
  const Rang& rang = kRangs[niveau == 0 ? 0 : niveau - 1];
  const int valeur = messages::EntierReglage(o, rang.reglage);
  if (valeur < 0 || valeur > 4) return MessageVide(out);
  typContexte c;
  const char* usage = kNoms[rang.usage];
  // Setting and usage agree, so the sentence appeals to usage alone and needs no closing note. For
  // example, level 2 with setting 2 recommends «anglais double».
  if (valeur == rang.usage) {
    c.AjouteTexte("S’il s’agit bien d’un guillemet de ").AjouteTexte(rang.mot);
    c.AjouteTexte(" rang, l’usage recommande le guillemet ").AjouteTexte(usage);
    c.AjouteTexte("; sinon, vérifiez l’appariement des guillemets.");
  } else {
    // Only the first rank is stated flatly. For the deeper ranks the rank itself may be misjudged
    // if a mark is unpaired, hence the conditional wording and the advice to check the pairing.
    if (rang.usage == 0) {
      c.AjouteTexte("Selon vos réglages, un guillemet de ").AjouteTexte(rang.mot);
      c.AjouteTexte(" rang doit être un guillemet ").AjouteTexte(kNoms[valeur]).AjouteTexte(".");
    } else {
      c.AjouteTexte("S’il s’agit bien d’un guillemet de ").AjouteTexte(rang.mot);
      c.AjouteTexte(" rang, vos réglages demandent le guillemet ").AjouteTexte(kNoms[valeur]);
      c.AjouteTexte("; sinon, vérifiez l’appariement des guillemets.");
    }
    // Reached only when the setting departs from usage. Level 1 with setting 4 asks for «droit»,
    // then notes that usage prefers «français double».
    c.AjouteTexte(" Note\u00A0: l’usage prescrit plutôt le guillemet ").AjouteTexte(usage).AjouteTexte(".");
  }
  // The setting reported is that of the rank found, so the user is led to the option that caused
  // this message and not to that of another rank.
  return messages::RemplisSansSuggestion(out, c, 54, EB_GuillemetsFautifs, 518, IdReglageFR(rang.reglage));
}

ResultatMessage* MessageTypo_Heures_Format(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("L’heure n’est pas correctement écrite.");
  return messages::RemplisSansSuggestion(out, c, 32, EB_HeureTypo, G_Heure, IdReglageFR(pos::kTypographieHeures));
}

// This entry and the next differ only in the flag they pass; a change to the sentences belongs in
// the shared builder.
ResultatMessage* MessageTypo_Heures_NbDEspaces(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspacesHeures(out, o, true);
}

ResultatMessage* MessageTypo_Heures_TypeDEspaces(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageEspacesHeures(out, o, false);
}

ResultatMessage* MessageTypo_Heures_ZeroEnTrop(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent de supprimer les zéros d’alignement dans l’écriture des heures.");
  return messages::RemplisSansSuggestion(out, c, 32, EB_HeureTypo, G_Heure, IdReglageFR(pos::kTypographieHeuresAvec0));
}

ResultatMessage* MessageTypo_Monnaie_RepeterSymbole(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The sentence names the currency symbol through this node, so there is nothing to say without
  // it.
  if (!o.noeudReferent) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Il est préférable de répéter le symbole monétaire ");
  c.AjouteRefMot(o.noeudReferent->DonneNoeudPorteur()).AjouteCode(7);
  c.AjouteTexte(" après chaque somme.");
  // The prism and the final 1 replace the defaults of the shared helper, which most of the
  // messages here leave alone.
  return messages::RemplisSansSuggestion(out, c, 15, EB_MontantAlerte, G_SommeDArgent, IdReglage(),
                                         ePrismeFR::AlertesSyntaxeDivers, 1);
}

ResultatMessage* MessageTypo_Monnaie_SymboleApresMontant(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* premier = o.premierNoeud;
  // The amount is the referent node if there is one, otherwise the last node. If that is the
  // symbol's own node, there is no separate amount to place it after, and the result is empty.
  SArbre* second = o.noeudReferent ? o.noeudReferent : o.dernierNoeud;
  if (!second || second == premier) return MessageVide(out);
  // A space is advised unless the user both has these spacings corrected and set the one before
  // such symbols to 0. Missing settings make Booleen false, so the space is then advised.
  const bool espace = !(Booleen(o, pos::kEspacementsCorrigerEspacesAutres) &&
                        messages::EntierReglage(o, pos::kEspacementsEspaceAvantNumeraires) == 0);
  SArbre* symbole = premier ? premier->DonneNoeudPorteur() : nullptr;
  typContexte c;
  c.AjouteTexte("Le symbole ");
  c.AjouteRefMot(symbole).AjouteCode(1);
  c.AjouteTexte(" doit être placé après la somme");
  // The same flag governs this clause and the gap in the example further down, so rule and example
  // cannot disagree.
  if (espace) c.AjouteTexte(" et en être séparé d’une espace");
  // The example, unless the amount is itself a sum of money.
  if (!(second->mot && second->mot->DonneCategorie() == 94)) {
    // The example shows the amount first and the symbol second, the reverse of the order in which
    // the text has them.
    c.AjouteTexte(" (");
    c.AjouteRefMot(second->DonneNoeudPorteur()).AjouteCode(7);
    if (espace) c.AjouteTexte(" ");
    c.AjouteRefMot(symbole).AjouteCode(1);
    c.AjouteTexte(")");
  }
  c.AjouteTexte(".");
  return messages::RemplisSansSuggestion(out, c, 15, EB_PositionMonnaie, G_SommeDArgent);
}

ResultatMessage* MessageTypo_Monnaie_TiretIncorrectPourCents(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Selon la règle, il est préférable de remplacer la séquence «.—» par «,00».");
  return messages::RemplisSansSuggestion(out, c, 15, EB_Montant, G_SymboleMonetaire, IdReglage(), ePrismeFR::SansPrisme,
                                         1);
}

ResultatMessage* MessageTypo_Nombres_EspaceSuperflueDevantDecimale(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("La partie décimale du nombre ne doit pas être précédée d’une espace.");
  return messages::RemplisSansSuggestion(out, c, 67, EB_EspaceSuperflueNombresEtc, G_ChiffreArabe, IdReglage(),
                                         ePrismeFR::ErreursOrthographeGraphie);
}

ResultatMessage* MessageTypo_Nombres_ReglagesIncompatibles(ResultatMessage* out, CorrectionCandidateFR& o) {
  // The option says which separator the sentence is about: triads if it is on, decimals if it is
  // off. The other role is the one the character already plays in the number.
  const bool triades = Booleen(o, pos::kTypographieNombresSeparateursTriades);
  // The two settings number the comma differently: 1 for triads, 0 for decimals. With the option
  // on and a triad value of 1, the text says the comma is asked for between triads but already
  // used here for the decimals.
  const bool virgule = triades ? messages::EntierReglage(o, pos::kTypographieNombresTriades) == 1
                               : messages::EntierReglage(o, pos::kTypographieNombresDecimales) == 0;
  typContexte c;
  c.AjouteTexte("Vos réglages demandent ").AjouteTexte(virgule ? "la virgule" : "le point");
  c.AjouteTexte(" comme séparateur de ").AjouteTexte(triades ? "triades" : "décimales");
  c.AjouteTexte(", alors qu’on l’emploie déjà ici pour les ").AjouteTexte(triades ? "décimales" : "triades");
  c.AjouteTexte(". Choisir des séparateurs distincts dans les réglages.");
  // The error type follows the role named first in the sentence, so that the two stay in step.
  return messages::RemplisSansSuggestion(out, c, 15, triades ? EB_ChiffreSepDeTriades : EB_ChiffreSepDecimal,
                                         G_ChiffreArabe, IdReglageFR(pos::kTypographieNombresSeparateursTriades));
}

ResultatMessage* MessageTypo_Nombres_SepDecimales(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent que les décimales soient introduites par ");
  // Value 0 is the comma and every other value the point, the same reading as in the message on
  // incompatible settings.
  c.AjouteTexte(messages::EntierReglage(o, pos::kTypographieNombresDecimales) != 0 ? "un point" : "une virgule")
      .AjouteTexte(".");
  return messages::RemplisSansSuggestion(out, c, 92, EB_ChiffreSepDecimal, G_ChiffreArabe,
                                         IdReglageFR(pos::kTypographieNombresSeparateursDecimales));
}

ResultatMessage* MessageTypo_Nombres_Triades(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  c.AjouteTexte("Vos réglages demandent que les triades du nombre soient séparées par ");
  c.AjouteTexte(o.DonneNomSeparateurTriades()).AjouteTexte(".");
  // The word adds the note on spaces itself, so an occurrence without a first word goes without
  // it.
  if (o.premierMot) o.premierMot->AjouteNoteEspaceNombres(c);
  return messages::RemplisSansSuggestion(out, c, 33, EB_ChiffreSepDeTriades, G_ChiffreArabe,
                                         IdReglageFR(pos::kTypographieNombresSeparateursTriades));
}

ResultatMessage* MessageTypo_Nombres_Triades_TypeEspace(ResultatMessage* out, CorrectionCandidateFR& o) {
  // Settings that name no separator leave nothing to compare the typed space with.
  const char* voulue = o.DonneNomSeparateurTriades();
  if (!voulue) return MessageVide(out);
  // A null first word gives an empty text here; the loop then finds no space and the function
  // returns before premierMot is dereferenced.
  const kdt::ChaineN tape = TexteTape(o.premierMot);
  char16_t espace = 0;
  // The scan stops at the first space, so a number such as «1 234 567» is judged by the space
  // after the 1 alone.
  for (std::size_t i = 0; i < tape.Longueur() && !espace; ++i)
    if (EstEspace(tape[i])) espace = tape[i];
  if (!espace) return MessageVide(out);
  const char* presente = PhraseEspace(espace);
  // The string_view makes this a comparison of characters; two plain pointers would compare
  // addresses. If the setting names the non-breaking space and U+00A0 was typed, the phrases match
  // and no message is built.
  if (presente && std::string_view(presente) == voulue) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Vos réglages demandent ").AjouteTexte(voulue);
  c.AjouteTexte(" comme séparateur de triades. Or, l’espace présente est ").AjouteTexte(presente).AjouteTexte(".");
  o.premierMot->AjouteNoteEspaceNombres(c);
  const int valeur = messages::EntierReglage(o, pos::kTypographieNombresEspace);
  // The error type comes from the setting, that is from the space wanted and not from the one
  // typed: 1 breaking, 2 non-breaking, thin otherwise.
  const std::uint16_t typeErreur = valeur == 1   ? EB_ChiffreEspaceSecRequise
                                   : valeur == 2 ? EB_ChiffreEspaceInsecRequise
                                                 : EB_ChiffreEspaceFineRequise;
  return messages::RemplisSansSuggestion(out, c, 31, typeErreur, G_ChiffreArabe,
                                         IdReglageFR(pos::kTypographieNombresEspace));
}

}  // namespace messages
