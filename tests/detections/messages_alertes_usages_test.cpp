// The alerts from agreements to verify to the tense concordance: the
// wording chosen by gender, number, tense and settings, the proposed text,
// and the empty result without what they cite.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "mots/message_detection.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

class MessagesAlertesUsages : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesUsages() { InstalleRenduNoeuds(); }
};

std::uint16_t Prisme(const Message& m) { return m.resultat.prisme.Numero(); }

TEST_F(MessagesAlertesUsages, AdjectifDeNomsCoordonnes) {
  struct Cas {
    std::uint8_t genreNoms, genreAdjectif;
    std::uint16_t categorie;
    const char* milieu;
  };
  for (const Cas& cas : {Cas{2, 1, 51, "une seule est \vGpremiers\vg"}, Cas{3, 2, 51, "une seule est \vGpremiers\vg"},
                         Cas{3, 1, 51, "un seul est \vGpremiers\vg"},
                         Cas{1, 1, 75, "un seul occupe le \vGpremiers\vg rang"}}) {
    Lectures l{{"premiers", "noms"}, &perso_};
    SArbre* adjectif =
        l.Noeud(l.Ajoute(Lu{.categorie = cas.categorie, .position = 0, .genre = cas.genreAdjectif, .nombre = 1}));
    SArbre* noms = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = cas.genreNoms, .nombre = 2}));
    CorrectionCandidateFR o(adjectif, nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteAdjCoord_NombreAVerifier, o).texte, "");
    o.noeudReferent = noms;
    const Message m(&messages::MessageAlerteAdjCoord_NombreAVerifier, o);
    EXPECT_EQ(m.texte, std::string("Parmi ces \vGnoms\vg, si ") + cas.milieu +
                           ", l’adjectif est en effet singulier. Sinon, on doit accorder \vGpremiers\vg au pluriel.");
    EXPECT_EQ(m.resultat.typeErreur, EB_NombreToutCourt);
    EXPECT_EQ(m.resultat.niveau, 0u);
  }
}

TEST_F(MessagesAlertesUsages, FormeLongueSelonLeGenreDuDestinataire) {
  for (const auto& [genre, article] : {std::pair{1, "au"}, std::pair{2, "à la"}, std::pair{0, "au ou à la"}}) {
    Lectures l{{"Mme"}, &perso_};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .genre = std::uint8_t(genre)})),
                            nullptr);
    const Message m(&messages::MessageAlerteApostropheFormeLongue, o);
    EXPECT_EQ(m.texte, std::string("Quand \vGMme\vg s’adresse directement ") + article +
                           " destinataire, la forme longue devrait être préférée à la forme abrégée.");
    EXPECT_EQ(m.resultat.typeErreur, EB_FormeLongueRequise);
    EXPECT_EQ(m.resultat.niveau, 2u);
    EXPECT_EQ(Prisme(m), static_cast<std::uint16_t>(ePrismeFR::ErreursOrthographeGraphie));
  }
}

TEST_F(MessagesAlertesUsages, SuggestionsEtReglages) {
  Lectures l{{"sien", "belle"}, &perso_};
  SArbre* sien = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  CorrectionCandidateFR o(sien, nullptr);
  const Message s(&messages::MessageAlerteAuSienDe, o);
  EXPECT_EQ(s.resultat.suggestion.texte.PreteUTF8(), "sein");
  EXPECT_EQ(s.resultat.niveau, 2u);
  EXPECT_TRUE(Message(&messages::MessageAlerteAdvNegPlusSuperfluAvecAdvComparPlus, o).resultat.suggestion.EstVide());
  EXPECT_EQ(Message(&messages::MessageAlerteAnglicDiese, o).resultat.reglage,
            IdReglageFR(reglages_fr::pos::kExpressionsAnglaisesAlerterAnglicismes));
  const Message q(&messages::MessageAlerteAnglicQcEnFaveurDe, o);
  EXPECT_EQ(q.resultat.reglage, IdReglage(2, 14, 0));
  EXPECT_NE(q.texte.find("«dans l’intérêt de»  en parlant"), std::string::npos) << q.texte;
  // Only an adjective or a participle may be taken for a noun.
  EXPECT_EQ(Message(&messages::MessageAlerteAdjDeterminay, o).texte, "");
  CorrectionCandidateFR a(l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1})), nullptr);
  const Message d(&messages::MessageAlerteAdjDeterminay, a);
  EXPECT_NE(d.texte.find("semble employé comme nom commun, ce qui est inhabituel."), std::string::npos);
  EXPECT_EQ(d.resultat.article, ArborescenceGuide::LienDicoDef());
}

}  // namespace
