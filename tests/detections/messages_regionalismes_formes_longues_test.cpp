// The Québec expressions and the long forms: the regionalism setting they
// name, the two nodes «leur plein potentiel» needs, the article of a
// province written as a symbol.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks alerts on Québec usage, on the form «assis» and on province symbols, with the French
// settings of the base class. The fixture's constructor prepares node rendering before each test
// body, because the candidates here are made of nodes and their messages cite them. The tests then
// vary one thing at a time: the number of nodes, the spelling setting with the person, or the word
// itself, and an alert that doesn't apply is expected to have an empty text.
class MessagesRegionalismes : public essai::AvecReglagesFR {
 protected:
  MessagesRegionalismes() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesRegionalismes, ExpressionsDuQuebec) {
  Lectures l{{"leur", "plein", "potentiel"}, &perso_};
  SArbre* leur = l.Noeud(l.Ajoute(Lu{.categorie = 54, .position = 0}));
  SArbre* potentiel = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .fixe = MotFixePotentiel}));
  // With «leur» alone the alert has no second node to work from and stays empty; the two-node
  // candidate below gives the text.
  CorrectionCandidateFR seul(leur, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteQuebecLeurPleinPotentiel, seul).texte, "");
  CorrectionCandidateFR o(leur, potentiel, nullptr);
  const Message m(&messages::MessageAlerteQuebecLeurPleinPotentiel, o);
  EXPECT_NE(m.texte.find(" \vGplein potentiel\vg est une expression particulière au Québec. Ailleurs, on utilisera "
                         "\vGtout\vg "),
            std::string::npos)
      << m.texte;
  EXPECT_EQ(m.resultat.typeErreur, EB_Quebec);
  EXPECT_EQ(m.resultat.nature, 77);
  EXPECT_EQ(m.resultat.reglage, IdReglage(2, 1, 30));
  // This alert is run on the same two nodes, so only its fixed opening and closing words are
  // checked, not what it cites.
  const Message travailler(&messages::MessageAlerteQuebecALEmploiDeRelCCirc, o);
  EXPECT_EQ(travailler.texte.rfind("Au sens de «travailler pour… (chez…, à…)», ", 0), 0u) << travailler.texte;
  EXPECT_NE(travailler.texte.find(" constitue une expression particulière au Québec."), std::string::npos);
}

// The infinitive follows the spelling choice, the present form the person.
TEST_F(MessagesRegionalismes, JeMAssisSelonLaGraphieEtLaPersonne) {
  struct Cas {
    std::int32_t graphie;
    std::uint8_t personnes;
    const char* infinitif;
    const char* present;
  };
  // Spelling choice 1 gives «assoir», while 0 and 2 both give «asseoir». Person values 1 and 2
  // give «assois» and 4 gives «assoit». The second case thus expects «asseoir» with «assoit».
  for (const Cas& cas :
       {Cas{1, 1, "assoir", "assois"}, Cas{0, 4, "asseoir", "assoit"}, Cas{2, 2, "asseoir", "assois"}}) {
    // The setting is changed before the message is built, since the expected infinitive depends on
    // it.
    reglages_->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, cas.graphie);
    Lectures l{{"assis"}, &perso_};
    CorrectionCandidateFR o(
        l.Noeud(l.Ajoute(Lu{.categorie = 151, .nombre = 1, .modes = 1, .temps = 8, .personnes = cas.personnes})),
        nullptr);
    const Message m(&messages::MessageAlerteQuebecJeMAssis, o);
    EXPECT_EQ(m.texte, std::string("La forme \vGassis\vg correspond au passé simple du verbe \vG") + cas.infinitif +
                           "\vg. Si le temps voulu est le présent, écrivez plutôt \vG" + cas.present + "\vg.");
    EXPECT_EQ(m.resultat.typeErreur, EB_ConjugFautive);
    EXPECT_EQ(m.resultat.niveau, 1u);
  }
}

TEST_F(MessagesRegionalismes, SymboleSansFormeLongue) {
  Lectures l{{"QC"}, &perso_};
  // «QC» is expected to give no text at all, rather than a sentence lacking its long form.
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteSymboleProvinceFormeLongue, o).texte, "");
}

}  // namespace
