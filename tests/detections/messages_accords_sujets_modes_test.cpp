// The agreement messages of verbs in fixed expressions and of moods: the
// error type of «reste que» by person and number, the role named for
// «soit» and «vive», the cited verb and no-break space of the anterior past,
// the empty result without the related node; and the «si» messages: the
// tense named by the agreed tense, the straight apostrophe kept.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks verb and mood messages by building one reading per verb, wrapping its node in a candidate
// and comparing the result of each message function. Several tests call a function first without a
// related node, expect an empty text, then set the node and expect the full message. Others vary
// the person, number, fixed word or agreed tense of the reading to see which error type or wording
// follows. The candidate refers to the node, so a change made to the word afterwards shows in the
// next call.
class MessagesAccordsSujetsModes : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsSujetsModes() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsSujetsModes, ResteQueSelonPersonneEtNombre) {
  struct Cas {
    std::uint8_t personnes, nombre;
    std::uint16_t typeErreur, nature;
  };
  // The error type names what differs from the third person singular. {4, 2} has the right person
  // but the wrong number, {1, 1} the reverse, and {1, 2} misses both and gets the general
  // EB_AccFautif. {4, 1} differs in neither and falls back to that same general type.
  for (const Cas& cas : {Cas{4, 2, EB_AccEnNbreFautif, 63}, Cas{1, 1, EB_AccPersFautifSujetVerbe, 72},
                         Cas{1, 2, EB_AccFautif, 66}, Cas{4, 1, EB_AccFautif, 66}}) {
    Lectures l{{"restent", "que"}, &perso_};
    SArbre* verbe = l.Noeud(
        l.Ajoute(Lu{.categorie = 151, .nombre = cas.nombre, .modes = 1, .temps = 1, .personnes = cas.personnes}));
    CorrectionCandidateFR o(verbe, nullptr);
    EXPECT_EQ(Message(&messages::MessageAccordResteQue_P3Sing, o).texte, "");
    // The message needs a related node to be present but cites just the corrected verb, so the
    // verb can serve as its own related node.
    o.noeudReferent = verbe;
    const Message m(&messages::MessageAccordResteQue_P3Sing, o);
    // The casts matter for the failure output: an 8-bit integer would be streamed as a character,
    // not as a number.
    EXPECT_EQ(m.resultat.typeErreur, cas.typeErreur) << int(cas.personnes) << int(cas.nombre);
    EXPECT_EQ(m.resultat.nature, cas.nature);
    EXPECT_EQ(m.texte,
              "\vGrestent\vg doit être à la 3e personne du singulier puisqu’un \vGil\vg impersonnel est sous-entendu "
              "(\vGil \vg\vGrestent\vg\vG…\vg).");
  }
}

TEST_F(MessagesAccordsSujetsModes, SoitOuVive) {
  Lectures l{{"vive", "soit"}, &perso_};
  // MotFixeVivreV on the reading is what leads to «interjection»; the «soit» reading below has no
  // fixed word and gets «présentatif». Neither candidate has a related node, and both messages
  // must do without one.
  CorrectionCandidateFR vive(l.Noeud(l.Ajoute(Lu{.categorie = 151, .fixe = MotFixeVivreV})), nullptr);
  CorrectionCandidateFR soit(l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordPresentateurSoitOuVive_Singulier, vive).texte,
            "Dans cet emploi, \vGvive\vg joue davantage le rôle d’une interjection que d’un verbe. Pour cette raison, "
            "il reste au singulier.");
  const Message s(&messages::MessageAccordPresentateurSoitOuVive_Singulier, soit);
  EXPECT_NE(s.texte.find("le rôle d’un présentatif que"), std::string::npos);
  EXPECT_EQ(s.resultat.article, guides::G_SoitOuVive);
  EXPECT_EQ(s.resultat.typeErreur, EB_HabituellementSing);
}

TEST_F(MessagesAccordsSujetsModes, NoeudLieRequis) {
  Lectures l{{"qu’il", "eut", "fini"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 206, .position = 1})), nullptr);
  for (const auto f :
       {&messages::MessageAccordQuiEutPP_SubjonctifImparfait, &messages::MessageAccordPasBesoinQueX_Subjonctif,
        &messages::MessageAccordSujetAvecReprisePlur_Pluriel,
        &messages::MessageAccordSujetLeurNNonAudibleVerbePlurAudible_Pluriel})
    EXPECT_EQ(Message(f, o).texte, "");
  // From here the same candidate has its related node: «eut» is the word to correct and «fini» the
  // participle cited after it.
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 2}));
  const Message m(&messages::MessageAccordQuiEutPP_SubjonctifImparfait, o);
  // The character before the colon is U+00A0, so an ordinary space there would not match. The two
  // cited words come from separate nodes, each with its own pair of marks.
  EXPECT_NE(m.texte.find("l’accent circonflexe\u00A0: \vGeut\vg \vGfini\vg."), std::string::npos) << m.texte;
  EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursOrthographeConjugaison));
  EXPECT_EQ(m.resultat.nature, 31);
}

TEST_F(MessagesAccordsSujetsModes, SiSelonLeTempsAccorde) {
  Lectures l{{"serait", "10e", "suivants"}, &perso_};
  // The Mot pointer is kept because the flags of the word are changed below, after the candidate
  // has been built on its node.
  Mot* verbe = l.Ajoute(Lu{.categorie = 151, .modes = 4, .temps = 1});
  CorrectionCandidateFR o(l.Noeud(verbe), nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordALImparfaitDeLIndicAvecSi, o).texte,
            "Le «si» demande l’imparfait, pas le conditionnel.");
  // 4u << 16 is 0x40000, which places the value 4 in the bits from 16 upward. With that agreed
  // tense the message must drop «pas le conditionnel» and end on «ici».
  verbe->MetsDrapeauxAccord(4u << 16);  // agreed tense: the future
  EXPECT_EQ(Message(&messages::MessageAccordALImparfaitDeLIndicAvecSi, o).texte, "Le «si» demande l’imparfait ici.");
  CorrectionCandidateFR a(l.Noeud(l.Ajoute(Lu{.categorie = 73, .position = 1})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordArticles10EtSuivants_GenreDuReferent, a).texte, "");
  a.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2}));
  const Message m(&messages::MessageAccordArticles10EtSuivants_GenreDuReferent, a);
  // The search is byte for byte, so the curly apostrophe found in the other expected texts would
  // not match here.
  EXPECT_NE(m.texte.find(" s'accorde en genre avec "), std::string::npos) << m.texte;
  EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursGrammaireNumeral));
}

}  // namespace
