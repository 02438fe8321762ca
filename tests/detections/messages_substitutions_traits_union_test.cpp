// The plural, substitution, hyphen and diacritic messages made of pieces:
// the row's values, the nodes cited through their carriers, and the empty
// result when an object the message cites is missing.
#include <gtest/gtest.h>

#include <memory>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;
using essai::Lecture;

namespace {

TEST(MessagesSubstitutionsTraitsUnion, MorceauxEtValeurs) {
  InstalleRenduNoeuds();
  Lectures l{{"naif", "mange"}};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 51})), nullptr);
  const Message trema(&messages::MessageOrtho_TremaRequis, o);
  EXPECT_EQ(trema.texte, "Ce mot s’écrit avec un tréma.");
  EXPECT_EQ(trema.resultat.typeErreur, EB_Trema);
  EXPECT_EQ(trema.resultat.article, 657);
  EXPECT_EQ(trema.resultat.prisme.Numero(), 132);
  EXPECT_EQ(trema.resultat.nature, 29);

  // «ne … par»: the verb is cited by its canonical form; without it, no message.
  EXPECT_TRUE(Message(&messages::MessageSubstitue_ParPas, o).resultat.EstVide());
  Mot* verbe = l.Ajoute(Lu{.categorie = 151, .position = 1});
  verbe->MetsFormeCanonique(kdt::ChaineN(u"manger"));
  o.noeudReferent = l.Noeud(verbe);
  const Message par(&messages::MessageSubstitue_ParPas, o);
  EXPECT_EQ(par.texte,
            "La présence de \vGne\vg à gauche du verbe \vGmanger\vg semble indiquer qu’on voulait écrire \vGpas\vg "
            "(adverbe négatif) plutôt que \vGpar\vg (préposition).");
  EXPECT_EQ(par.resultat.typeErreur, EB_MotMalEcrit);

  const Message critique(&messages::MessageSubstitue_TelQueComme, o);
  EXPECT_EQ(critique.resultat.reglage, IdReglage(2, 4, 28));
  EXPECT_EQ(critique.resultat.typeErreur, EB_Critiquay);
}

// The plural messages say 67 when another reading starts where the word does,
// 64 for a word alone there or outside any analysis; «y» and «en» are named in
// lower case after the verb.
TEST(MessagesSubstitutionsTraitsUnion, PlurielSelonPhraseEtEuphonie) {
  Lectures l{{"cent", "Y", "il", "brocoli"}};
  CorrectionCandidateFR nombre(l.Ajoute(Lu{.categorie = 69, .forme = "cent"}), nullptr);
  l.Ajoute(Lu{.categorie = 71, .forme = "cent"});
  const Message dans(&messages::MessagePluriel_MotInvariable_NombreCard, nombre);
  EXPECT_EQ(dans.texte, "Le nombre \vGcent\vg est toujours invariable.");
  EXPECT_EQ(dans.resultat.nature, 67);
  EXPECT_EQ(dans.resultat.typeErreur, EB_FormePlurInexistante);
  EXPECT_EQ(dans.resultat.article, 510);
  EXPECT_EQ(dans.resultat.prisme.Numero(), 151);

  CorrectionCandidateFR seul(l.Ajoute(Lu{.categorie = 45, .position = 3}), nullptr);
  EXPECT_EQ(Message(&messages::MessagePluriel_PlurInexistant, seul).resultat.nature, 64);
  std::unique_ptr<Mot> horsAnalyse(Lecture(nullptr, "brocoli", 45));
  CorrectionCandidateFR hors(horsAnalyse.get(), nullptr);
  const Message sans(&messages::MessagePluriel_PlurInexistant, hors);
  EXPECT_EQ(sans.resultat.nature, 64);
  EXPECT_NE(sans.texte.find(" n’a pas de pluriel."), std::string::npos);
  EXPECT_EQ(sans.resultat.typeErreur, EB_FormePlurInexistante);

  nombre.texteCorrection = kdt::ChaineN(u"quelque");
  const Message quelque(&messages::MessagePluriel_MotInvariable_AdvQuelque, nombre);
  EXPECT_EQ(quelque.texte, "\vGquelque\vg, quand il est adverbe, s’écrit sans «s».");
  EXPECT_EQ(quelque.resultat.nature, 67);
  EXPECT_EQ(quelque.resultat.typeErreur, EB_Inv);

  struct Cas {
    Lu lu;
    const char* attendu;
  } cas[] = {
      {Lu{.categorie = 150, .position = 1}, "Il faut un trait d’union entre le verbe et le «y» qui suit."},
      {Lu{.categorie = 113, .position = 2}, "Il faut un trait d’union entre le verbe et le «t» qui suit."},
  };
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(l.Ajoute(c.lu), nullptr);
    const Message m(&messages::MessageTDURequis_Verbe_Euphonie, o);
    EXPECT_EQ(m.texte, c.attendu);
    EXPECT_EQ(m.resultat.nature, 31);
    EXPECT_EQ(m.resultat.article, 142);
    EXPECT_EQ(m.resultat.prisme.Numero(), 165);
  }
}

}  // namespace
