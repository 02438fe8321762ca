// The number alerts of nouns and adjectives: the word usually plural or
// singular chosen by its number and trait, «des plus» or «des moins», the
// related node a message needs.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks the number alerts on nouns, adjectives and family names, where the wording depends on
// number, traits and a neighbouring node. In the readings, number 1 is singular, 2 plural and 3
// both. The neighbour arrives either as noeudReferent or as a determiner linked on the left, and
// the tests vary it to reach each wording. The base class supplies the user context given to each
// Lectures, and the constructor installs the node rendering.
class MessagesNombreNoms : public essai::AvecReglagesFR {
 protected:
  MessagesNombreNoms() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesNombreNoms, HabituellementPlurielOuSingulier) {
  Lectures l{{"fiançailles", "pomme"}, &perso_};
  // Trait 430 with number 1 gives the "usually plural" wording: a singular reading of a word
  // mostly met in the plural.
  CorrectionCandidateFR pluriel(l.Ajoute(Lu{.categorie = 45, .position = 0, .traits = {430}, .nombre = 1}), nullptr);
  const Message p(&messages::MessageAlerteSingOuPlurInusite, pluriel);
  EXPECT_NE(p.texte.find(" s’emploie généralement au pluriel."), std::string::npos) << p.texte;
  EXPECT_EQ(p.resultat.typeErreur, EB_MotHabituellementPlur);
  // Both numbers: the singular wording whatever the traits.
  CorrectionCandidateFR deux(l.Ajoute(Lu{.categorie = 45, .position = 1, .traits = {430}, .nombre = 3}), nullptr);
  // Trait 430 is present here too, yet number 3 leads to the singular sentence and its own error
  // type, so the trait alone does not decide.
  const Message s(&messages::MessageAlerteSingOuPlurInusite, deux);
  EXPECT_NE(s.texte.find(" s’emploie généralement au singulier."), std::string::npos) << s.texte;
  EXPECT_EQ(s.resultat.typeErreur, EB_MotHabituellementSing);
  EXPECT_EQ(s.resultat.nature, 65);
}

TEST_F(MessagesNombreNoms, DesPlusOuDesMoins) {
  Lectures l{{"des plus", "beau"}, &perso_};
  // The fixed-word id marks this node as «des plus»; the message text depends on it.
  SArbre* desPlus = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 0, .fixe = MotFixeDesPlus}));
  SArbre* beau = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1}));
  CorrectionCandidateFR o(beau, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteUnDesPlusAdjSing_HabituellementPlur, o).texte, "");
  o.noeudReferent = desPlus;
  const Message m(&messages::MessageAlerteUnDesPlusAdjSing_HabituellementPlur, o);
  // The prefix must match from the first character, and the citation of "des plus " keeps a blank
  // before its closing mark.
  EXPECT_EQ(m.texte.rfind("Le singulier est correct si on peut remplacer \vGdes plus \vg par \vGextrêmement\vg. Si le "
                          "sens est plutôt \vGparmi les plus…\vg, alors ",
                          0),
            0u)
      << m.texte;
  // Any node without the «des plus» id would do for this step; reusing "beau" gives the other
  // wording, with "très peu" in place of "extrêmement".
  o.noeudReferent = beau;
  EXPECT_NE(Message(&messages::MessageAlerteUnDesPlusAdjSing_HabituellementPlur, o).texte.find("\vGtrès peu\vg"),
            std::string::npos);
}

// A family name after a plural determiner: the «s» it lacks; after a
// singular one, nothing (an empty text at level 1); two plurals for trait 1215.
TEST_F(MessagesNombreNoms, PlurielDeNomPropre) {
  // Each row pairs a trait of the name with the number of its determiner. Trait 1216 after a
  // plural gives level 2 and the inflection prism; the same trait after a singular drops to level
  // 1 and the alert prism, as does 1215 after a plural.
  struct Cas {
    std::uint16_t trait;
    std::uint8_t nombreDet;
    const char* texte;
    std::uint32_t niveau;
    ePrismeFR prisme;
  } cas[] = {
      {1216, 2,
       "S’il s’agit des membres de la famille illustre de ce nom, le pluriel devrait s’écrire avec un \vGs\vg: "
       "\vGles\vg \vGDupont\vg\vGs\vg.",
       2, ePrismeFR::ErreursOrthographeFlexion},
      {1216, 1, "", 1, ePrismeFR::AlertesOrthographeDivers},
      {1215, 2,
       "S’il s’agit des membres de la famille illustre de ce nom, deux pluriels sont admis: \vGles\vg \vGDupont\vg "
       "ou \vGles\vg \vGDupont\vg\vGs\vg. Autrement, les noms de famille sont normalement invariables.",
       1, ePrismeFR::AlertesOrthographeDivers},
  };
  for (const Cas& c : cas) {
    Lectures l{{"les", "Dupont"}, &perso_};
    // The spelling stays "les" in all rows; the singular case comes only from the number put on
    // the reading.
    SArbre* det = l.Noeud(l.Ajoute(Lu{.categorie = 53, .nombre = c.nombreDet}));
    Mot* nom = l.Ajoute(Lu{.categorie = 68, .position = 1, .traits = {c.trait}});
    // The determiner is found through left link 122 of the name; noeudReferent stays null.
    CorrectionCandidateFR o(l.Noeud(nom, {essai::Gauche(det, 122)}), nullptr);
    const Message m(&messages::MessageAlertePlurIncorrectNPDeLieuxOuDePersonnes, o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.niveau, c.niveau);
    // The article and the error type are expected even in the row with an empty text, so that
    // result is still filled in.
    EXPECT_EQ(m.resultat.article, 506);
    EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(c.prisme));
    EXPECT_EQ(m.resultat.typeErreur, EB_FormePlurIncorrecte);
  }
}

}  // namespace
