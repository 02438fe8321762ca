// The capital alerts whose wording follows the word: the point of the
// compass and its article, «saint» in lower case or not and its gender, the
// event or trophy named, «côte» as written, and the courtesy titles.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// GoogleTest builds a new fixture object for each test, so InstalleRenduNoeuds() runs before every
// body in this suite. The expected texts quote words taken from nodes, which is why a new test
// here should use this fixture rather than a plain TEST.
class MessagesAlertesMajuscules : public ::testing::Test {
 protected:
  MessagesAlertesMajuscules() { InstalleRenduNoeuds(); }
};

// The two functions are mirror images, run on the same candidate. «Midi» gets its own wording
// through its fixed word, while the rows with 0 share a template in which the article varies: «l’»
// before the vowel of «ouest», «le » before «Nord». The word is quoted in the case it was read in,
// in both alerts.
TEST_F(MessagesAlertesMajuscules, PointCardinalNomSelonLeMotEtLeSens) {
  struct Cas {
    const char* mot;
    NoMotFixe fixe;
    // In these literals "\v" is the vertical tab, so "\vG" and "\vg" are two-character marks that
    // open and close a quoted word. The article has its own pair, directly followed by the word's
    // pair; the space of «le » lies inside the marks, and «l’» has none.
    const char* majus;  // the capital alert
    const char* minus;  // the lower-case alert
  } cas[] = {
      {"Midi", MotFixeMidi,
       "Si \vGMidi\vg signifie ici «sud de la France ou du continent européen», la majuscule initiale est requise.",
       "Si \vGMidi\vg ne signifie pas «sud de la France ou du continent européen», la minuscule initiale est "
       "requise."},
      {"ouest", 0,
       "La minuscule est correcte si \vGl’\vg\vGouest\vg désigne ici la direction ou l’emplacement. S’il désigne "
       "plutôt un territoire spécifique, il faut l’écrire avec une majuscule.",
       "La majuscule est correcte si \vGl’\vg\vGouest\vg désigne ici un territoire spécifique. S’il désigne plutôt "
       "la direction ou l’emplacement, il faut l’écrire avec une minuscule."},
      {"Nord", 0,
       "La minuscule est correcte si \vGle \vg\vGNord\vg désigne ici la direction ou l’emplacement. S’il désigne "
       "plutôt un territoire spécifique, il faut l’écrire avec une majuscule.",
       "La majuscule est correcte si \vGle \vg\vGNord\vg désigne ici un territoire spécifique. S’il désigne plutôt "
       "la direction ou l’emplacement, il faut l’écrire avec une minuscule."},
  };
  for (const Cas& c : cas) {
    Lectures l({c.mot});
    // Designated initialisers must follow the order in which Lu declares its fields, so a field
    // added here has to go in its declared place. Omitted ones keep their defaults.
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .fixe = c.fixe})), nullptr);
    const Message majus(&messages::MessageAlerteMajusSelonSensPointCardinalNom, o);
    const Message minus(&messages::MessageAlerteMinusSelonSensPointCardinalNom, o);
    EXPECT_EQ(majus.texte, c.majus);
    EXPECT_EQ(minus.texte, c.minus);
    EXPECT_EQ(majus.resultat.typeErreur, EB_MajusSelonSens);
    EXPECT_EQ(minus.resultat.typeErreur, EB_MinusSelonSens);
    EXPECT_EQ(minus.resultat.article, 920);
    // The expected setting is a default-constructed IdReglage, so this alert is tied to no
    // particular setting, unlike the titles alert tested further down.
    EXPECT_EQ(minus.resultat.reglage, IdReglage());
  }
}

// The first letter chooses the advice: a lower-case «sainte» is told when to take the capital and
// the hyphen, a capital «Saint» when to lose them. Gender chooses «la sainte elle-même» (2) or «le
// saint lui-même», which is also what an unset gender (0) gives.
TEST_F(MessagesAlertesMajuscules, SaintSelonLaCasseEtLeGenre) {
  struct Cas {
    const char* saint;
    std::uint8_t genre;
    const char* texte;
  } cas[] = {
      {"sainte", 2,
       "Si \vGsainte\vg \vGAnne\vg ne désigne pas la sainte elle-même, \vGsainte\vg s’écrit avec une majuscule et "
       "se joint à \vGAnne\vg avec un trait d’union."},
      {"Saint", 0,
       "\vGSaint\vg s’écrit avec une minuscule si le mot désigne le saint lui-même. Sinon, le trait d’union est "
       "requis entre \vGSaint\vg et \vGAnne\vg."},
  };
  for (const Cas& c : cas) {
    Lectures l{{c.saint, "Anne"}};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 51, .genre = c.genre})), nullptr);
    // This check has to come before noeudReferent is assigned: both texts quote the following
    // name, so without it the result must be empty. The same candidate is then completed and the
    // message built again.
    EXPECT_TRUE(Message(&messages::MessageAlerteMajusSelonSensSaint, o).resultat.texte.EstVide());
    // Positions index the words given to Lectures from zero, so 1 is «Anne». The word at 0 comes
    // from a reading that leaves the position out.
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 1}));
    const Message m(&messages::MessageAlerteMajusSelonSensSaint, o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.typeErreur, EB_MajusSelonSensSaint);
    EXPECT_EQ(m.resultat.article, 616);
    EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::AlertesOrthographeMajuscule));
  }
}

// «prix» and «coupe» name an event; any other word a prize.
TEST_F(MessagesAlertesMajuscules, EvenementOuTrophee) {
  struct Cas {
    const char* mot;
    NoMotFixe fixe;
    // This is the name expected in the second message, marks included. The row with code 0 expects
    // «Coupe» like the row above it, although its piece differs, so the two messages do not split
    // the words in the same way.
    const char* nom;
    const char* piece;
  } cas[] = {{"prix", MotFixePrix, "\vGGrand Prix\vg", "d’un évènement ou d’une récompense"},
             {"coupe", MotFixeCoupe, "\vGCoupe\vg", "d’un évènement ou d’une récompense"},
             {"trophée", 0, "\vGCoupe\vg", "d’un prix ou d’une récompense"}};
  for (const Cas& c : cas) {
    Lectures l{{c.mot, "Monaco"}};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .fixe = c.fixe})), nullptr);
    // This message quotes only the word itself, so it is complete before a related node exists.
    // The next one also quotes «Monaco» and stays empty until the node is assigned.
    EXPECT_EQ(Message(&messages::MessageAlerteMajusSelonSensEvenementSembleDenomRecomp, o).texte,
              std::string("S’il s’agit de la dénomination officielle ") + c.piece + ", le mot \vG" + c.mot +
                  "\vg doit prendre une majuscule puisqu’il a un caractère unique.");
    EXPECT_EQ(Message(&messages::MessageAlerteMajusSelonSensEvenementAvecApposNP, o).texte, "");
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 1}));
    // The comparison is exact, byte for byte: the straight apostrophe of «l'écrit» has to match
    // the message just as the typographic ones do.
    EXPECT_EQ(Message(&messages::MessageAlerteMajusSelonSensEvenementAvecApposNP, o).texte,
              std::string("Quand ") + c.nom +
                  " \vGMonaco\vg désigne l’évènement, la majuscule est requise. Si on parle du trophée, alors on "
                  "l'écrit avec une minuscule.");
  }
}

TEST_F(MessagesAlertesMajuscules, CoteEtTitresDeDeference) {
  // std::pair turns both literals into const char*, so rows of different lengths have one type,
  // which the braced list needs. The capital already present changes the link: «et un» after
  // advice to add it, «mais un» after confirming it.
  for (const auto& [mot, milieu] : {std::pair{"côte", "il prend une majuscule, et un"},
                                    std::pair{"Côte", "il prend en effet une majuscule, mais un"}}) {
    Lectures l({mot});
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
    const Message m(&messages::MessageAlerteMajusSiCooteFaitPartieDeVoie, o);
    // Only the part that depends on the case is searched for; the full text is printed if it is
    // missing.
    EXPECT_NE(m.texte.find(milieu), std::string::npos) << m.texte;
    EXPECT_EQ(m.resultat.typeErreur, EB_MajusRequiseAdresse);
    EXPECT_EQ(m.resultat.niveau, 1u);
  }
  // One candidate serves both courtesy alerts. They must give the same sentence and differ in
  // their references, 615 for one and 876 for the other, so a change of wording has to be made for
  // both.
  Lectures l({"Madame"});
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
  const Message madame(&messages::MessageAlerteMinusMadame, o);
  const Message titre(&messages::MessageAlerteMinusTitresFonct, o);
  EXPECT_EQ(madame.texte,
            "Dans le corps du texte, \vGMadame\vg s’écrit normalement avec une minuscule. La majuscule est toutefois "
            "admise pour marquer la déférence.");
  EXPECT_EQ(titre.texte, madame.texte);
  EXPECT_EQ(madame.resultat.article, 615);
  EXPECT_EQ(titre.resultat.article, 876);
  EXPECT_EQ(titre.resultat.reglage, IdReglageFR(reglages_fr::pos::kMajusculesMajusculesInhabituelles));
}

// Messages that cite the related node give none without it.
TEST_F(MessagesAlertesMajuscules, SansNoeudLie) {
  Lectures l({"loi"});
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
  // The functions share one signature, so the braced list deduces a single pointer type; a
  // function with other parameters could not join it.
  for (auto f :
       {&messages::MessageAlerteMajusOKSiInstitutionCommerciale, &messages::MessageAlerteMajusTexteJuridiqueAvecAdjPost,
        &messages::MessageAlerteMinusTexteJuridiqueAvecCompl, &messages::MessageAlerteMinusTexteJuridiqueAvecDate,
        &messages::MessageAlerteMajusSelonSensCodeMorse}) {
    const Message m(f, o);
    EXPECT_TRUE(m.resultat.texte.EstVide());
    // A refused message must carry no article either: the expected 0 goes with the empty text, so
    // no reference is left without a sentence.
    EXPECT_EQ(m.resultat.article, 0);
  }
}

// Without a first node, a template that cites it gives no message rather
// than a text with a hole; one that cites nothing is still written.
TEST_F(MessagesAlertesMajuscules, SansPremierNoeud) {
  // CorrectionCandidateFR is also built from what Ajoute returns, not just from a node, so the
  // cast states that the null is a node pointer.
  CorrectionCandidateFR o(static_cast<SArbre*>(nullptr), nullptr);
  for (auto f : {&messages::MessageAlerteMajusGentileSelonSensAuxBasques,
                 &messages::MessageAlerteMajusSiDansTitreOfficielDeJournal, &messages::MessageAlerteMinusMadame})
    EXPECT_TRUE(Message(f, o).resultat.texte.EstVide());
  // This sentence quotes no word, so the missing node does not prevent it. The nature is checked
  // as well, to show that the result was filled in and not merely given a text.
  const Message cour(&messages::MessageAlerteMajusSelonSensCour, o);
  EXPECT_FALSE(cour.resultat.texte.EstVide());
  EXPECT_EQ(cour.resultat.nature, 22);
}

// Without a sense trait the rule is stated for both senses.
TEST_F(MessagesAlertesMajuscules, MajusculeSelonLeSensDuDictionnaire) {
  // The reading gets a category and no trait, which is the case where the sense is unknown.
  // Article and nature must still be set, since the sentence is a real message and not a refusal.
  Lectures l({"Église"});
  CorrectionCandidateFR sans(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
  const Message m(&messages::MessageAlerteMajusSem, sans);
  EXPECT_EQ(m.texte, "Selon son sens, \vGÉglise\vg s’écrit tantôt avec une majuscule, tantôt avec une minuscule.");
  EXPECT_EQ(m.resultat.article, 611);
  EXPECT_EQ(m.resultat.nature, 23);
}

}  // namespace
