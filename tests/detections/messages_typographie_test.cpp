// The typography messages whose wording depends on the settings or on the
// words: spaces in pairs and in times, number separators and the kind of
// space typed in a number, currency position, dashes, nested parentheses,
// prime signs and the address capital.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;
namespace pos = reglages_fr::pos;

namespace {

// Runs typography message functions on hand-built readings and compares the wording, and often the
// error type and setting identifier, with what the settings call for. A test puts a value in
// reglages_, wraps a reading or node in a CorrectionCandidateFR, then passes it with the message
// function to essai::Message, whose texte and resultat are checked. Readings come from Lectures,
// which takes a list of words, or from Tape, which tokenises raw text when the typed spaces or the
// surrounding tokens matter. Settings stay in force from one row or step to the next, so a case
// must set whatever it depends on before its Message is built.
class MessagesTypographie : public essai::AvecReglagesFR {
 protected:
  // GoogleTest constructs a new fixture for each TEST_F, so this runs before each test body, and
  // the sentence, segment and analex_ members start afresh.
  MessagesTypographie() { InstalleRenduNoeuds(); }
  // A reading over tokens [debut, fin) of a sentence jetonised from `texte`, as typed.
  Mot* Tape(const char* texte, int debut, int fin, std::uint16_t categorie = 69) {
    // This assignment destroys the sentence of the previous call, so a loop has to finish with one
    // reading before it asks for the next.
    phrase_ = PhraseImpl::Jetonise(kdt::ChaineN(texte));
    // The segment runs from 0 to the token count, so it covers the whole sentence even when the
    // reading covers a single token.
    segment_ = std::make_unique<Segment>(0, phrase_->NbJetons(), 0);
    // analex_ receives raw pointers while the fixture keeps ownership through its unique_ptr
    // members. Both objects therefore have to exist before this call and the insertion below.
    analex_.MetsPhrase(phrase_.get(), segment_.get());
    analex_.MetsEtat(5);
    // The word "nombre" is passed whether the text is a time, a number or a quotation mark. What
    // varies between callers is the category and the token range, so those and the sentence carry
    // the case.
    Mot* m = essai::Lecture(&analex_, "nombre", categorie, {}, debut, fin);
    analex_.InsereLecture(m);
    return m;
  }

  std::unique_ptr<PhraseImpl> phrase_;
  std::unique_ptr<Segment> segment_;
  // Declared after the sentence and the segment, hence destroyed before them, since C++ destroys
  // members in reverse order. Moving it up would let it outlive the objects it was given.
  Analex analex_{&perso_};
};

// The genre selects which pair the sentence names and the setting value selects the kind of space:
// 1 gives sécable, 2 insécable, 5 fine. Value 4 gives the neutral "Une espace est requise", and 0
// gives no message. For example, genre 4 with value 1 asks for an espace sécable between day and
// month, while genres 3, 7 and 14 stay silent even with value 2.
TEST_F(MessagesTypographie, EspaceRequiseEntreLesElementsDUnePaire) {
  // The three readings differ by category alone, which matters for genre 13: 69 yields "le
  // déterminant cardinal", 73 yields "l’ordinal", and 45 yields no message under the same setting.
  Lectures l{{"12", "janvier"}, &perso_};
  Mot* cardinal = l.Ajoute(Lu{.categorie = 69});
  Mot* ordinal = l.Ajoute(Lu{.categorie = 73});
  Mot* nom = l.Ajoute(Lu{.categorie = 45});
  struct Cas {
    unsigned genre;
    Mot* mot;
    reglages_fr::PositionReglage reglage;
    int valeur;
    const char* texte;  // empty: no message
  } cas[] = {
      {6, nom, pos::kEspacementsEspaceJourDateAppos, 5,
       "Vos réglages demandent une espace fine entre le jour et la date apposée."},
      {4, nom, pos::kEspacementsEspaceEntreJourEtMois, 1,
       "Vos réglages demandent une espace sécable entre le jour et le mois."},
      {10, nom, pos::kEspacementsEspaceInitialeNP, 2,
       "Vos réglages demandent une espace insécable devant le nom et l’initiale."},
      {10, nom, pos::kEspacementsEspaceInitialeNP, 4, "Une espace est requise devant le nom et l’initiale."},
      // No word after the amount: the unit, not the symbol.
      {1, nom, pos::kEspacementsEspaceAvantNumeraires, 2,
       "Vos réglages demandent une espace insécable entre le montant et l’unité monétaire."},
      {13, cardinal, pos::kEspacementsEspaceNumSuiviDUnNom, 1,
       "Vos réglages demandent une espace sécable entre le déterminant cardinal et le mot qui suit."},
      {13, ordinal, pos::kEspacementsEspaceNumSuiviDUnNom, 4,
       "Une espace est requise entre l’ordinal et le mot qui suit."},
      {13, nom, pos::kEspacementsEspaceNumSuiviDUnNom, 1, ""},
      {4, nom, pos::kEspacementsEspaceEntreJourEtMois, 0, ""},
      {3, nom, pos::kEspacementsEspaceEntreJourEtMois, 2, ""},
      {7, nom, pos::kEspacementsEspaceEntreJourEtMois, 2, ""},
      {14, nom, pos::kEspacementsEspaceEntreJourEtMois, 2, ""},
  };
  for (const Cas& c : cas) {
    reglages_->Mets(c.reglage, c.valeur);
    CorrectionCandidateFR o(c.mot, nullptr);
    // The lambda adapts the call: this function needs the genre as a third argument, whereas
    // Message works with functions taking just the result and the occurrence.
    const Message m(
        [&](ResultatMessage* out, CorrectionCandidateFR& occ) {
          return messages::ConstruitMessageEspaceRequise(out, occ, c.genre);
        },
        o);
    EXPECT_EQ(m.texte, c.texte) << c.genre << " " << c.valeur;
    // An empty expected text means no message, so the result fields are not examined for that row.
    if (!*c.texte) continue;
    // The identifier is derived from the setting the row has just changed, so a new row must pair
    // its genre with the setting that governs it.
    EXPECT_EQ(m.resultat.reglage, IdReglageFR(c.reglage));
    EXPECT_EQ(m.resultat.typeErreur, EB_EspaceRequise);
    EXPECT_EQ(m.resultat.nature, 34);
    EXPECT_EQ(m.resultat.prisme.Numero(), 173);
  }
}

// Two functions share this table: one judges the number of spaces, the other their kind. The typed
// text decides the error type even when the wording is identical: with value 1, "10h30" lacks
// spaces and gives EB_HeureEspaceRequise, while "10  h 30" has a doubled one and gives
// EB_HeureEspaceSuperflue.
TEST_F(MessagesTypographie, EspacesDesHeuresSelonLeReglage) {
  // Begins with a space because it is appended straight after the full stop. It is expected for
  // values 0, 1 and 4 but not for 2, where the setting already asks for the insécable space the
  // note recommends.
  const std::string note = " Note\u00A0: l’usage prescrit plutôt l’espace insécable.";
  struct Cas {
    const char* tape;
    bool nombre;
    int valeur;
    std::string texte;
    std::uint16_t typeErreur;
  } cas[] = {
      {"10 h 30", true, 0, "Vos réglages demandent d’enlever les espaces dans l’écriture des heures." + note,
       EB_HeureEspaceSuperflue},
      {"10h30", true, 1, "Vos réglages demandent d’employer des espaces sécables dans l’écriture des heures." + note,
       EB_HeureEspaceRequise},
      {"10  h 30", true, 1, "Vos réglages demandent d’employer des espaces sécables dans l’écriture des heures." + note,
       EB_HeureEspaceSuperflue},
      {"10 h 30", false, 2,
       "Vos réglages demandent d’employer des espaces \vGinsécables\vg dans l’écriture des heures.",
       EB_HeureEspaceInsecRequise},
      {"10 h 30", false, 4,
       "Vos réglages demandent d’employer des espaces \vGfines\vg dans l’écriture des heures." + note,
       EB_HeureEspaceFineRequise},
  };
  for (const Cas& c : cas) {
    reglages_->Mets(pos::kTypographieEspHeures, c.valeur);
    // The token count is needed before Tape can be called, so the text is tokenised once here for
    // its length and again inside Tape. The reading then covers the whole time.
    Mot* heure = Tape(c.tape, 0, PhraseImpl::Jetonise(kdt::ChaineN(c.tape))->NbJetons(), 69);
    CorrectionCandidateFR o(heure, nullptr);
    const Message m(c.nombre ? &messages::MessageTypo_Heures_NbDEspaces : &messages::MessageTypo_Heures_TypeDEspaces,
                    o);
    EXPECT_EQ(m.texte, c.texte) << c.tape;
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur) << c.tape;
    EXPECT_EQ(m.resultat.reglage, IdReglage(2, 10, 4));
  }
}

// Rank comes from nesting. In the third text the straight quote at token 4 stands inside «, so it
// is governed by the second-rank setting, whereas the quote at token 2 of the first text has
// nothing open before it. The usage note is expected for values 2 and 4, not for 0.
TEST_F(MessagesTypographie, GuillemetSelonSonRangEtLeReglage) {
  const std::string note = " Note\u00A0: l’usage prescrit plutôt le guillemet ";
  struct Cas {
    const char* tape;
    int jeton;  // the quotation mark
    reglages_fr::PositionReglage reglage;
    int valeur;
    std::string texte;  // empty: no message
  } cas[] = {
      {"il dit \" oui \" .", 2, pos::kGuillemetsPremierRang, 0,
       "S’il s’agit bien d’un guillemet de premier rang, l’usage recommande le guillemet français double; sinon, "
       "vérifiez l’appariement des guillemets."},
      {"il dit \" oui \" .", 2, pos::kGuillemetsPremierRang, 2,
       "Selon vos réglages, un guillemet de premier rang doit être un guillemet anglais double." + note +
           "français double."},
      {"il dit « un \" deux \" » .", 4, pos::kGuillemetsDeuxiemeRang, 4,
       "S’il s’agit bien d’un guillemet de deuxième rang, vos réglages demandent le guillemet droit; sinon, vérifiez "
       "l’appariement des guillemets." + note + "anglais double."},
      {"il dit \" oui \" .", 2, pos::kGuillemetsPremierRang, 5, ""},  // «au choix»
      {"il dit oui .", 1, pos::kGuillemetsPremierRang, 0, ""},          // outside any quotation, nothing proposed
  };
  for (const Cas& c : cas) {
    reglages_->Mets(c.reglage, c.valeur);
    // Spaces are not counted as tokens: "il" is 0, "dit" is 1 and the mark is 2. The range holds
    // that one token, but the whole sentence remains available as context.
    Mot* guillemet = Tape(c.tape, c.jeton, c.jeton + 1, 180);
    CorrectionCandidateFR o(guillemet, nullptr);
    const Message m(&messages::MessageTypo_Guillemet_Fautif, o);
    EXPECT_EQ(m.texte, c.texte) << c.tape << " " << c.valeur;
    if (c.texte.empty()) continue;
    EXPECT_EQ(m.resultat.typeErreur, EB_GuillemetsFautifs);
    // The last part of the identifier comes from the row's own setting, so first-rank and
    // second-rank rows are checked against different identifiers.
    EXPECT_EQ(m.resultat.reglage, IdReglage(2, 8, c.reglage.index));
  }
}

// One message function covers both separator conflicts, and the SeparateursTriades switch decides
// which is reported. Switched on with Triades at 2, it names the point and gives
// EB_ChiffreSepDeTriades; switched off with Decimales at 0, it names the comma and gives
// EB_ChiffreSepDecimal.
TEST_F(MessagesTypographie, SeparateursDesNombres) {
  Lectures l{{"1.000,5"}, &perso_};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 69}), nullptr);
  reglages_->Mets(pos::kTypographieNombresSeparateursTriades, true);
  reglages_->Mets(pos::kTypographieNombresTriades, 2);
  const Message triades(&messages::MessageTypo_Nombres_ReglagesIncompatibles, o);
  EXPECT_EQ(triades.texte,
            "Vos réglages demandent le point comme séparateur de triades, alors qu’on l’emploie déjà ici pour les "
            "décimales. Choisir des séparateurs distincts dans les réglages.");
  EXPECT_EQ(triades.resultat.typeErreur, EB_ChiffreSepDeTriades);
  // Triades is still 2 from the previous step, so turning this switch off is what moves the
  // message to the decimal separator.
  reglages_->Mets(pos::kTypographieNombresSeparateursTriades, false);
  reglages_->Mets(pos::kTypographieNombresDecimales, 0);
  const Message decimales(&messages::MessageTypo_Nombres_ReglagesIncompatibles, o);
  EXPECT_EQ(decimales.texte,
            "Vos réglages demandent la virgule comme séparateur de décimales, alors qu’on l’emploie déjà ici pour "
            "les triades. Choisir des séparateurs distincts dans les réglages.");
  EXPECT_EQ(decimales.resultat.typeErreur, EB_ChiffreSepDecimal);
  EXPECT_EQ(decimales.resultat.reglage, IdReglage(2, 10, 11));

  // Value 0 replaces the point with a space as the triad separator, and the Espace setting then
  // names its kind; 4 reads as "fine".
  reglages_->Mets(pos::kTypographieNombresTriades, 0);
  reglages_->Mets(pos::kTypographieNombresEspace, 4);
  EXPECT_EQ(Message(&messages::MessageTypo_Nombres_Triades, o).texte,
            "Vos réglages demandent que les triades du nombre soient séparées par une espace \vGfine\vg.");
}

TEST_F(MessagesTypographie, GenreDEspaceTapeDansUnNombre) {
  struct Cas {
    const char* tape;
    int espace;         // reglages.typographie.nombres.espace
    const char* texte;  // empty: no message
    std::uint16_t typeErreur;
  } cas[] = {
      {"1 000", 2,
       "Vos réglages demandent une espace \vGinsécable\vg comme séparateur de triades. Or, l’espace présente est une "
       "espace \vGsécable\vg.",
       EB_ChiffreEspaceInsecRequise},
      {"1\u00A0000", 5,
       "Vos réglages demandent une espace \vGfine\vg comme séparateur de triades. Or, l’espace présente est une espace "
       "\vGinsécable\vg.",
       EB_ChiffreEspaceFineRequise},
      {"1\u2009000", 5, "", 0},  // already the thin space asked for
      {"1\u202F000", 4, "", 0},
      {"1000", 1, "", 0},  // no space at all
  };
  // Set once because the loop changes the kind of space alone; the triads must be separated by a
  // space for that kind to matter.
  reglages_->Mets(pos::kTypographieNombresTriades, 0);
  for (const Cas& c : cas) {
    reglages_->Mets(pos::kTypographieNombresEspace, c.espace);
    Mot* nombre = Tape(c.tape, 0, PhraseImpl::Jetonise(kdt::ChaineN(c.tape))->NbJetons());
    CorrectionCandidateFR o(nombre, nullptr);
    const Message m(&messages::MessageTypo_Nombres_Triades_TypeEspace, o);
    EXPECT_EQ(m.texte, c.texte) << c.tape;
    // Rows without a message carry 0 as error type merely to fill the field; it is not compared.
    if (*c.texte) {
      EXPECT_EQ(m.resultat.typeErreur, c.typeErreur) << c.tape;
    }
  }
}

// The symbol is typed before the amount, and the example in the message is rebuilt in the opposite
// order: "$" and "25" become "25 $".
TEST_F(MessagesTypographie, SymboleMonetaireApresLaSomme) {
  Lectures l{{"$", "25"}, &perso_};
  SArbre* symbole = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  SArbre* nombre = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1}));
  // This node sits on the same word as nombre and differs by its category, 94, which is enough to
  // drop the example in parentheses.
  SArbre* somme = l.Noeud(l.Ajoute(Lu{.categorie = 94, .position = 1}));
  CorrectionCandidateFR o(symbole, nombre, nullptr);
  EXPECT_EQ(Message(&messages::MessageTypo_Monnaie_SymboleApresMontant, o).texte,
            "Le symbole \vG$\vg doit être placé après la somme et en être séparé d’une espace (\vG25\vg \vG$\vg).");
  // These two settings together remove both the clause about the separating space and the space in
  // the example, giving "25$" in place of "25 $".
  reglages_->Mets(pos::kEspacementsCorrigerEspacesAutres, true);
  reglages_->Mets(pos::kEspacementsEspaceAvantNumeraires, 0);
  EXPECT_EQ(Message(&messages::MessageTypo_Monnaie_SymboleApresMontant, o).texte,
            "Le symbole \vG$\vg doit être placé après la somme (\vG25\vg\vG$\vg).");
  // A sum of money needs no example; a single node has no second one.
  CorrectionCandidateFR sommeDArgent(symbole, somme, nullptr);
  EXPECT_EQ(Message(&messages::MessageTypo_Monnaie_SymboleApresMontant, sommeDArgent).texte,
            "Le symbole \vG$\vg doit être placé après la somme.");
  CorrectionCandidateFR seul(symbole, nullptr);
  EXPECT_EQ(Message(&messages::MessageTypo_Monnaie_SymboleApresMontant, seul).texte, "");
}

// The sign to replace is read from the start of the form: "-—" is reported as a trait d’union, and
// "a" gives no message. The setting picks the replacement: 0 and 1 lead to the tiret cadratin, 2
// to the demi-cadratin.
TEST_F(MessagesTypographie, TiretsSelonLeCaractereEtLeReglage) {
  struct Cas {
    const char* forme;
    int valeur;
    const char* texte;
  } cas[] = {
      {"-", 1,
       "Vos réglages demandent la correction du trait d’union par un tiret cadratin dans le contexte d’un dialogue."},
      {"—", 2,
       "Vos réglages demandent la correction du tiret cadratin par un tiret demi-cadratin dans le contexte d’un "
       "dialogue."},
      {"–", 0,
       "Vos réglages demandent la correction du tiret demi-cadratin par un tiret cadratin dans le contexte d’un "
       "dialogue."},
      {"-—", 1,
       "Vos réglages demandent la correction du trait d’union par un tiret cadratin dans le contexte d’un dialogue."},
      {"a", 1, ""},
  };
  for (const Cas& c : cas) {
    reglages_->Mets(pos::kTypographieTiretDialogue, c.valeur);
    Lectures l{{c.forme}, &perso_};
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 188}), nullptr);
    const Message m(&messages::MessageTypo_Tiret_Dialogue, o);
    EXPECT_EQ(m.texte, c.texte) << c.forme;
    if (*c.texte) {
      EXPECT_EQ(m.resultat.reglage, IdReglage(2, 8, 35));
    }
  }
  // The compound proper name names the en dash for any value but 1.
  reglages_->Mets(pos::kTypographieTiretNPSurcompo, 0);
  // The hyphen is inside the word here rather than at its start, and the message still names the
  // trait d’union as the sign to correct.
  Lectures l{{"Saint-Jean"}, &perso_};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 68}), nullptr);
  EXPECT_EQ(Message(&messages::MessageTypo_Tiret_NPSurcompose, o).texte,
            "Vos réglages demandent la correction du trait d’union par un tiret demi-cadratin dans un nom propre "
            "surcomposé.");
}

// Setting 0 proposes a crochet and cites article 738; setting 1 proposes a tiret and cites 1318.
// The remark about an optional closing dash needs both the dash setting and a closing parenthesis.
TEST_F(MessagesTypographie, ParentheseImbriquee) {
  const std::string debut = "Selon vos réglages, la parenthèse doit être corrigée par un ";
  const std::string suite =
      " si elle est imbriquée. Si elle ne l’est pas, vérifiez la paire de parenthèses précédente.";
  Lectures l{{")"}, &perso_};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 179}), nullptr);
  reglages_->Mets(pos::kParenthesesDeuxiemeRang, 0);
  const Message crochet(&messages::MessageTypo_ParentheseImbriquee, o);
  EXPECT_EQ(crochet.texte, debut + "crochet" + suite);
  EXPECT_EQ(crochet.resultat.article, 738);
  reglages_->Mets(pos::kParenthesesDeuxiemeRang, 1);
  const Message tiret(&messages::MessageTypo_ParentheseImbriquee, o);
  EXPECT_EQ(tiret.texte,
            debut + "tiret" + suite + " (Devant une parenthèse fermante, le tiret fermant est facultatif.)");
  EXPECT_EQ(tiret.resultat.article, 1318);
  // The setting is still 1, so the opening form alone explains why the final remark disappears.
  Lectures ouvrante{{"("}, &perso_};
  CorrectionCandidateFR o2(ouvrante.Ajoute(Lu{.categorie = 179}), nullptr);
  EXPECT_EQ(Message(&messages::MessageTypo_ParentheseImbriquee, o2).texte, debut + "tiret" + suite);
}

// The category chooses the noun: 92 speaks of coordonnées géographiques, 69 of dimensions.
TEST_F(MessagesTypographie, PrimesDesCoordonneesEtDesDimensions) {
  Lectures l{{"45°", "12′"}, &perso_};
  CorrectionCandidateFR position(l.Ajoute(Lu{.categorie = 92}), nullptr);
  CorrectionCandidateFR dimension(l.Ajoute(Lu{.categorie = 69}), nullptr);
  reglages_->Mets(pos::kEspacementsEspaceApresDegrePrime, 0);
  EXPECT_EQ(Message(&messages::MessageTypo_CoordGeoEtDimImperiales_EspacesEntreParties, position).texte,
            "Vos réglages demandent une espace sécable dans l’écriture des coordonnées géographiques.");
  // With 4 the message no longer refers to the settings and simply states that a space is needed,
  // whereas 0 names an espace sécable.
  reglages_->Mets(pos::kEspacementsEspaceApresDegrePrime, 4);
  EXPECT_EQ(Message(&messages::MessageTypo_CoordGeoEtDimImperiales_EspacesEntreParties, dimension).texte,
            "Il faut séparer d’une espace les différents parties des dimensions.");
  EXPECT_EQ(Message(&messages::MessageTypo_CoordGeoEtDimImperiales_SymbolePrime, dimension).texte,
            "Vos réglages demandent l’emploi des signes prime \vG′\vg et double prime \vG″\vg dans l’écriture des "
            "dimensions.");
  EXPECT_EQ(Message(&messages::MessageTypo_CoordGeoEtDimImperiales_EspacesDevantSymboles, position).texte,
            "Il n’y a jamais d'espace devant les signes degré, prime et double prime dans les coordonnées "
            "géographiques.");
}

}  // namespace
