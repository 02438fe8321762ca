// The euphony and final-punctuation messages: the start of the word that
// calls for a euphonic form, the «-t-» written without its hyphens, the
// «è» or «é» of a verb before «-je» after the rectified-spelling settings,
// the missing final signs and the signs to be replaced.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;
namespace pos = reglages_fr::pos;

namespace {

// Builds short French sentences by hand, runs the euphony and punctuation message functions on
// them, and compares the rendered text and the result's fields with literal values. Each test
// makes a Lectures from the typed words, adds readings by category, position and traits, and wraps
// one reading or node in a CorrectionCandidateFR. Message then takes a message function with that
// candidate and exposes the outcome as texte and resultat. Context such as motReferent,
// noeudReferent, maman or a setting in reglages_ must be in place before the Message is built.
// Many tests reuse one candidate and change a single input, so the statement order inside a test
// matters.
class MessagesEuphoniePonctuation : public essai::AvecReglagesFR {
 protected:
  // GoogleTest constructs a new fixture for each test, so this runs before each test body and
  // several times in one process; the installation has to stand being repeated.
  MessagesEuphoniePonctuation() { InstalleRenduNoeuds(); }
};

// The word after the euphonic form is named by its start: a vowel, a mute
// «h» in either case, nothing for a consonant or a digit; a hyphen of a
// joined pronoun is skipped, a lone hyphen is tested as it is.
TEST_F(MessagesEuphoniePonctuation, EuphonieRequiseSelonLeDebutDuMotSuivant) {
  // The description column is the fragment expected between «devant» and the cited word. An empty
  // string means that the word is cited with nothing before it, not that the message is missing.
  struct Cas {
    const char* suivant;
    // Bit 4 marks the hyphen as one to skip: «-elle» with the bit is tested on its «e» and gives
    // the vowel text, while the same «-elle» without it gives no description. «-» with the bit has
    // nothing after the hyphen and gives none either.
    std::uint32_t morpho;
    const char* description;
  } cas[] = {
      {"amie", 0, "la voyelle initiale de "},
      {"habitude", 0, "le «h» muet de "},
      {"Histoire", 0, "le «h» muet de "},
      {"belle", 0, ""},
      {"3", 0, ""},
      {"-elle", 1u << 4, "la voyelle initiale de "},
      {"-", 1u << 4, ""},
      {"-elle", 0, ""},
  };
  // Each row gets its own Lectures, so the readings of one pair of words cannot influence the
  // next.
  for (const Cas& c : cas) {
    Lectures l{{"ma", c.suivant}, &perso_};
    // «ma» typed, its euphonic form chosen by the check (flag 2).
    Mot* ma = l.Ajoute(Lu{.categorie = 53, .traits = {18}, .morpho = 1u << 2});
    Mot* suivant = l.Ajoute(Lu{.categorie = 45, .position = 1, .morpho = c.morpho});
    CorrectionCandidateFR o(ma, nullptr);
    // This link is where the message finds the word that follows; the second reading at position 1
    // is not enough, as the candidate without a referent further down shows.
    o.motReferent = suivant;
    const Message feminin(&messages::MessageEuphonie_Fem_Requise, o);
    // For «amie» the end reads «devant la voyelle initiale de», then the cited word; for «belle»
    // the description is empty and «devant» is followed directly by the citation.
    EXPECT_EQ(feminin.texte, std::string("Pour des raisons d’harmonie sonore, \vGma\vg devient \vGmon\vg devant ") +
                                 c.description + "\vG" + c.suivant + "\vg.")
        << c.suivant;
    EXPECT_EQ(feminin.resultat.nature, 36);
    EXPECT_EQ(feminin.resultat.article, 141);
    EXPECT_EQ(feminin.resultat.typeErreur, EB_EuphonieRequise);
    EXPECT_EQ(feminin.resultat.prisme.Numero(), 165);
    // The masculine twin accepts the same candidate, although «ma» is its word. Nature goes from
    // 36 to 38 and article from 141 to 140; its text is not compared.
    const Message masculin(&messages::MessageEuphonie_Masc_Requise, o);
    EXPECT_EQ(masculin.resultat.nature, 38);
    EXPECT_EQ(masculin.resultat.article, 140);
  }
  Lectures l{{"ma"}, &perso_};
  CorrectionCandidateFR seul(l.Ajoute(Lu{.categorie = 53}), nullptr);
  // These six functions need more than the bare candidate: with no following word they give an
  // empty result, which still carries prism 207. A new function that depends on a second word
  // belongs in this list.
  for (auto f : {&messages::MessageEuphonie_Fem_Requise, &messages::MessageEuphonie_Masc_Requise,
                 &messages::MessageEuphonie_Imperatif_S_Requise, &messages::MessageEuphonie_Imperatif_S_Fautif_NonLiay,
                 &messages::MessageEuphonie_EnT_Fautive_VerbeFinitParTouD, &messages::MessageEuphonie_ElisionJeFam}) {
    const Message m(f, seul);
    EXPECT_TRUE(m.resultat.EstVide());
    EXPECT_EQ(m.resultat.prisme.Numero(), 207);
  }
  // This function does not depend on a referent: the candidate that left the six others empty
  // still gets a nature, an article and an error type here.
  const Message jamais(&messages::MessageEuphonie_Masc_Fautive, seul);
  EXPECT_EQ(jamais.resultat.nature, 38);
  EXPECT_EQ(jamais.resultat.article, 141);
  EXPECT_EQ(jamais.resultat.typeErreur, EB_EuphonisationInterdite);
}

// «va-t'il», «a t il»: «il» of pronoun code 58 (or «on» with a determiner
// reading) after a written «t» asks only for the hyphens.
TEST_F(MessagesEuphoniePonctuation, TEuphoniqueEntreDeuxTraitsDUnion) {
  // The pronoun is handed to the candidate's constructor here, not set through motReferent as in
  // the test above.
  Lectures l{{"mange", "il"}, &perso_};
  Mot* verbe = l.Ajoute(Lu{.categorie = 151});
  Mot* il = l.Ajoute(Lu{.categorie = 113, .position = 1, .fixe = MotFixeIl, .genre = 1, .nombre = 1});
  CorrectionCandidateFR o(verbe, il, nullptr);
  const Message separe(&messages::MessageEuphonie_EnT_Requise, o);
  // The «t» stands between two U+2060 word joiners, which forbid a line break next to the hyphens.
  // They are invisible in most editors, so a text retyped with plain «-t-» would no longer match.
  EXPECT_EQ(separe.texte,
            "\vGmange\vg ne se termine ni par «d» ni par «t». Pour des raisons d’harmonie sonore, on le sépare de "
            "\vGil\vg par «-\u2060t\u2060-».");
  EXPECT_EQ(separe.resultat.article, 142);
  EXPECT_EQ(separe.resultat.nature, 35);
  Mot* reference = l.Ajoute(Lu{.categorie = 113, .position = 1, .traits = {58}});
  // Trait 58 sits on the associated reading, not on «il» itself. This link is the only change
  // between the two messages, and it switches the text from the request to separate the words to
  // the one about hyphens.
  il->MetsMotAssocie(reference);
  const Message tirets(&messages::MessageEuphonie_EnT_Requise, o);
  EXPECT_EQ(tirets.texte, "Le \vGt\vg doit être entre deux traits d’union.");
  EXPECT_EQ(tirets.resultat.typeErreur, EB_EuphonieRequise);
}

// Two settings decide the accent together. In these rows choice 1 gives «è» with ambiguity 0,
// choice 2 follows the ambiguity setting (1 gives «è», 0 gives «é»), and choice 0 gives «é» even
// with ambiguity 1.
TEST_F(MessagesEuphoniePonctuation, VerbeEnEDevantJeSelonLesRectifications) {
  Lectures l{{"aimé-je"}, &perso_};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 151}), nullptr);
  struct Cas {
    int choix, ambiguite;
    const char* accent;
    std::uint16_t typeErreur;
    std::int32_t article;
    // True when the result must name the setting that led to it. The «é» rows expect a default
    // IdReglage, since there the message is an ordinary euphony error and not one imposed by the
    // reform.
    bool reglage;
  } cas[] = {{1, 0, "«è»", EB_ImposerReforme, 910, true},
             {2, 1, "«è»", EB_ImposerReforme, 910, true},
             {2, 0, "«é»", EB_EuphonieRequise, 144, false},
             {0, 1, "«é»", EB_EuphonieRequise, 144, false}};
  for (const Cas& c : cas) {
    // Both settings are written before the Message is built, on every row, because values left by
    // the previous row would otherwise choose the accent. The candidate itself stays the same
    // throughout.
    reglages_->Mets(pos::kRectificationChoixRectificationOrthographe, c.choix);
    reglages_->Mets(pos::kRectificationChoixAmbiguiteRectification, c.ambiguite);
    const Message m(&messages::MessageEuphonie_VerbeEnE_Euphonise, o);
    EXPECT_EQ(m.texte, std::string("Pour des raisons d’harmonie sonore, le «e» final de \vGaimé-je\vg devient ") +
                           c.accent + " devant «-je».")
        << c.choix << c.ambiguite;
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur);
    EXPECT_EQ(m.resultat.article, c.article);
    EXPECT_EQ(m.resultat.reglage,
              c.reglage ? IdReglageFR(pos::kRectificationChoixRectificationOrthographe) : IdReglage());
  }
  // The ambiguity setting still holds 1 from the last row of the table. With choice 2 that is the
  // combination that gave «è» above, and this function then has nothing to say; with choice 0 it
  // reports the traditional spelling. Reordering the rows would change what is tested here.
  reglages_->Mets(pos::kRectificationChoixRectificationOrthographe, 2);
  EXPECT_TRUE(Message(&messages::MessageEuphonie_VerbeEnE_AccentSelonRectif, o).resultat.EstVide());
  reglages_->Mets(pos::kRectificationChoixRectificationOrthographe, 0);
  const Message traditionnelle(&messages::MessageEuphonie_VerbeEnE_AccentSelonRectif, o);
  EXPECT_EQ(traditionnelle.resultat.typeErreur, EB_ImposerTrad);
  // rfind with position 0 can match only at the start, so this checks the opening of the text and
  // leaves the rest free.
  EXPECT_EQ(traditionnelle.texte.rfind("\vGaimé-je\vg (avec un accent grave devant le «-je») est une graphie", 0), 0u);
}

// The fixed word MotFixeAller on the first reading narrows the text to «-y»; the second reading
// has no fixed word and keeps both «-en» and «-y».
TEST_F(MessagesEuphoniePonctuation, ImperatifDAllerSeulementDevantY) {
  Lectures l{{"vas", "manges"}, &perso_};
  CorrectionCandidateFR aller(l.Ajoute(Lu{.categorie = 151, .fixe = MotFixeAller}), nullptr);
  CorrectionCandidateFR autre(l.Ajoute(Lu{.categorie = 151, .position = 1}), nullptr);
  EXPECT_EQ(Message(&messages::MessageEuphonie_Imperatif_S_Fautif, aller).texte,
            "\vGvas\vg ne prend un «s» à l’impératif que devant «-y».");
  EXPECT_EQ(Message(&messages::MessageEuphonie_Imperatif_S_Fautif, autre).texte,
            "\vGmanges\vg ne prend un «s» à l’impératif que devant «-en» ou «-y».");
}

// The five functions differ only in text and error type. Nature, level, article, prism and setting
// are common to them, so these are checked in the loop and not listed in the table.
TEST_F(MessagesEuphoniePonctuation, PointFinalManquant) {
  Lectures l{{"Viens"}, &perso_};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 151}), nullptr);
  // Shared by three rows: two of them add a note on another possible sign, yet keep
  // EB_PointExclamRequis, because the exclamation mark remains the main proposal.
  const std::string exclam = "Le point d’exclamation a été omis à la fin de la phrase.";
  struct Cas {
    FonctionMessage f;
    std::string texte;
    std::uint16_t typeErreur;
  } cas[] = {
      {&messages::MessagePonct_PointManquant_PointDeclar, "Le point a été omis à la fin de la phrase.",
       EB_PointFinalRequis},
      {&messages::MessagePonct_PointManquant_PointExclam, exclam, EB_PointExclamRequis},
      {&messages::MessagePonct_PointManquant_PointExclamOuDeclar,
       exclam + " Note\u00a0: un point final standard serait aussi possible ici.", EB_PointExclamRequis},
      {&messages::MessagePonct_PointManquant_PointExclamOuInterro,
       exclam + " Note\u00a0: un point d’interrogation serait aussi possible ici.", EB_PointExclamRequis},
      {&messages::MessagePonct_PointManquant_PointInterro, "Le point d’interrogation a été omis à la fin de la phrase.",
       EB_PointInterroRequis},
  };
  // A message added to this table must also share the constants checked below, or it needs a test
  // of its own.
  for (const Cas& c : cas) {
    const Message m(c.f, o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur);
    EXPECT_EQ(m.resultat.nature, 75);
    EXPECT_EQ(m.resultat.niveau, 2u);
    EXPECT_EQ(m.resultat.article, 516);
    EXPECT_EQ(m.resultat.prisme.Numero(), 171);
    EXPECT_EQ(m.resultat.reglage, IdReglageFR(pos::kPonctuationAjoutePointFinalFinParagr));
  }
}

// The question-mark message names a statement under a node of category 321;
// the alert twin is level 0 under the alert prism.
TEST_F(MessagesEuphoniePonctuation, PointDInterrogationRequis) {
  Lectures l{{"Tu", "viens"}, &perso_};
  Mot* verbe = l.Ajoute(Lu{.categorie = 151, .position = 1});
  SArbre* tete = l.Noeud(verbe);
  CorrectionCandidateFR o(verbe, nullptr);
  // With no maman set, the candidate has no node above it and the message speaks of a «phrase».
  EXPECT_EQ(Message(&messages::MessagePonct_RemplaceParInterro, o).texte,
            "Une phrase interrogative doit se terminer par un point d’interrogation.");
  tete->MetsCategorie(321);
  // The verb hangs by relation 12 under the node of category 321, and racine has no parent. The
  // candidate keeps only the address of lien, and lien that of racine, so both locals must live as
  // long as messages are built from it.
  Maman racine{nullptr, tete, 0}, lien{&racine, l.Noeud(verbe), 12};
  o.maman = &lien;
  const Message enonce(&messages::MessagePonct_RemplaceParInterro, o);
  EXPECT_EQ(enonce.texte, "Un énoncé interrogatif doit se terminer par un point d’interrogation.");
  EXPECT_EQ(enonce.resultat.niveau, 2u);
  EXPECT_EQ(enonce.resultat.prisme.Numero(), 171);
  // Same candidate and same link: the level, prism and nature come from the function called, not
  // from the tree.
  const Message alerte(&messages::MessagePonct_RemplaceParInterro_Alerte, o);
  EXPECT_EQ(alerte.resultat.niveau, 0u);
  EXPECT_EQ(alerte.resultat.prisme.Numero(), 204);
  EXPECT_EQ(alerte.resultat.nature, 76);
}

// The sign a date ends with, the sign replaced in the call of a letter, the
// presentative's colon with or without the capital that follows.
TEST_F(MessagesEuphoniePonctuation, SignesNommesParLeNoeud) {
  Lectures l{{"Voici", "la", "liste", ";", "Voici", "Liste"}, &perso_};
  // Position 3 is the typed «;». The positions in this test index the six words above, so
  // inserting a word there would shift the later readings.
  SArbre* pointVirgule = l.Noeud(l.Ajoute(Lu{.categorie = 187, .position = 3}));
  CorrectionCandidateFR date(pointVirgule, nullptr);
  EXPECT_EQ(Message(&messages::MessagePonct_PointFinalDeTrop_ApresDate, date).texte,
            "L’indication d’une date ne doit pas se terminer par un point-virgule.");
  EXPECT_EQ(Message(&messages::MessagePonct_RemplaceParVirgule_AppelDeLettre, date).texte,
            "Dans la formule d’appel d’une lettre, on utilise la virgule, et non le point d’exclamation.");
  // Only the category changes, the typed sign is still «;», and the wording moves to «les
  // deux-points»: this message goes by the node's category and not by the written character.
  pointVirgule->MetsCategorie(185);
  EXPECT_EQ(Message(&messages::MessagePonct_RemplaceParVirgule_AppelDeLettre, date).texte,
            "Dans la formule d’appel d’une lettre, on utilise la virgule, et non les deux-points.");

  Lectures s{{"fin", "..."}, &perso_};
  // The ellipsis needs its own sentence. Category 184 and the two traits are given together, and
  // the text asks about «points de suspension».
  CorrectionCandidateFR suspension(s.Noeud(s.Ajoute(Lu{.categorie = 184, .position = 1, .traits = {1234, 1233}})),
                                   nullptr);
  EXPECT_EQ(Message(&messages::MessagePonct_PointFinalDeTrop_ApresDate_Alerte, suspension).texte,
            "Une date ne se termine généralement pas par un point. Assurez-vous que les points de suspension sont "
            "justifiés ici.");

  SArbre* voici = l.Noeud(l.Ajoute(Lu{.categorie = 40}));
  SArbre* liste = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  l.Ajoute(Lu{.categorie = 45, .position = 5});
  CorrectionCandidateFR minuscule(liste, nullptr);
  // The presentative is passed as a node, through noeudReferent, while the candidate stays on
  // «liste» for all the messages that follow.
  minuscule.noeudReferent = voici;
  const Message m(&messages::MessagePonct_DeuxPointsManquant_Presentateur, minuscule);
  EXPECT_NE(m.texte.find(" s’écrit préférablement avec une majuscule initiale et un deux-points à gauche, puisqu’il "
                         "suit le présentatif "),
            std::string::npos);
  EXPECT_EQ(m.resultat.niveau, 1u);
  SArbre* voici2 = l.Noeud(l.Ajoute(Lu{.categorie = 40, .position = 4}));
  // Only the presentative moves: from position 0, followed by «la», to position 4, followed by
  // «Liste». The advice about the capital then disappears and the colon remains.
  minuscule.noeudReferent = voici2;
  EXPECT_NE(Message(&messages::MessagePonct_DeuxPointsManquant_Presentateur, minuscule)
                .texte.find(" s’écrit préférablement avec un deux-points à gauche, puisqu’il suit le présentatif "),
            std::string::npos);
  minuscule.noeudReferent = nullptr;
  EXPECT_TRUE(Message(&messages::MessagePonct_DeuxPointsManquant_Presentateur, minuscule).resultat.EstVide());
}

// The word after the one that would elide or take its euphonic form tells
// why it does not: an aspirated «h», a number, a vowel; else the first word.
TEST_F(MessagesEuphoniePonctuation, MotQuiEmpecheLElisionOuLEuphonie) {
  struct Cas {
    const char* premier;
    // In this table trait 1228 goes with nature 30 (elision) and trait 18 with 36, while «beau»,
    // with neither, gets 38. «ce» has trait 18, so it expects 36 even though its text speaks of
    // elision.
    std::vector<std::uint16_t> traits;
    std::uint16_t categoriePremier;
    const char* suivant;
    std::uint16_t categorieSuivant;
    const char* texte;
    // Also selects the expected error type and article below, so a row with a nature other than
    // 30, 36 or 38 would be compared with article 140.
    std::uint16_t nature;
  } cas[] = {
      {"le", {1228}, 53, "héros", 45, "Le «h» aspiré (et non muet) de \vGhéros\vg interdit l’élision.", 30},
      {"beau",
       {},
       51,
       "Hollandais",
       45,
       "Le «h» aspiré (et non muet) de \vGHollandais\vg interdit la forme euphonique.",
       38},
      {"ce", {18}, 53, "8", 69, "L’élision est interdite devant un chiffre.", 36},
      {"la", {1228}, 53, "ouate", 45, "\vGouate\vg interdit l’élision, bien qu’il commence par une voyelle.", 30},
      {"si", {1228}, 171, "elle", 113, "\vGelle\vg interdit l’élision, bien qu’il commence par une voyelle.", 30},
      {"si", {1228}, 171, "nous", 113, "\vGsi\vg ne s’élide que devant \vGil\vg ou \vGils\vg.", 30},
      {"le", {1228}, 53, "bateau", 45, "\vGle\vg ne s’élide que devant une voyelle ou un «h» muet.", 30},
      {"ma", {18}, 53, "table", 45, "\vGma\vg ne prend sa forme euphonique que devant une voyelle ou un «h» muet.", 36},
  };
  // «si» appears twice to separate two reasons: before «elle» the vowel of the second word is
  // named, before «nous» the text falls back on the rule of «si» itself.
  for (const Cas& c : cas) {
    Lectures l{{c.premier, c.suivant}, &perso_};
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = c.categoriePremier, .traits = c.traits}), nullptr);
    o.motReferent = l.Ajoute(Lu{.categorie = c.categorieSuivant, .position = 1});
    const Message m(&messages::MessageAccordMotEuphonisayDevantEmpecheElision_PasEuphonie, o);
    EXPECT_EQ(m.texte, c.texte) << c.premier << " " << c.suivant;
    EXPECT_EQ(m.resultat.nature, c.nature) << c.premier << " " << c.suivant;
    EXPECT_EQ(m.resultat.typeErreur, c.nature == 30 ? EB_ElisionFautiveSaufDial : EB_EuphonieFautive);
    // Nature 30 goes with article 134, 36 with 141 and 38 with 140; the row «ma table» has 36 and
    // so expects 141 and EB_EuphonieFautive.
    EXPECT_EQ(m.resultat.article, c.nature == 30 ? 134 : c.nature == 36 ? 141 : 140);
  }
}

// Only «et» is tried here as the preceding word.
TEST_F(MessagesEuphoniePonctuation, LOnPlutotQueOnApresEtSiOu) {
  Lectures l{{"et", "on"}, &perso_};
  Mot* et = l.Ajoute(Lu{.categorie = 160});
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 113, .position = 1}), nullptr);
  EXPECT_TRUE(Message(&messages::MessageAlerteConfOnLOn, o).resultat.EstVide());
  // Here the referent is the word before the candidate, whereas in the euphony tests it is the
  // word after. Without it the hiatus cannot be cited and the result is empty.
  o.motReferent = et;
  const Message m(&messages::MessageAlerteConfOnLOn, o);
  EXPECT_EQ(m.texte,
            "Pour des raisons d’harmonie sonore, \vGl’on\vg serait préférable à \vGon\vg ici, évitant ainsi l’hiatus "
            "de la séquence \vGet\vg \vGon\vg.");
  EXPECT_EQ(m.resultat.niveau, 0u);
  // The replacement is also given as a suggestion, apart from the sentence shown to the user, and
  // must keep the same typographic apostrophe.
  EXPECT_EQ(m.resultat.suggestion.texte, kdt::ChaineN(u"l’on"));
}

}  // namespace
