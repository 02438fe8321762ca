// The number a determiner takes from what it determines: a city name
// plural by its traits, with the contracted determiner's wordings, and the
// noun that implies the plural in its error and alert forms.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "message_essai.h"
#include "mots/message_detection.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks messages in which the number of a determiner depends on another node. Each test builds
// nodes over typed words, asks first for a message without a referent, which gives an empty text,
// then sets the referent on the same candidate and asks again. The fixture supplies the French
// settings and perso_, which is handed to Lectures.
class MessagesDeterminantsNombre : public essai::AvecReglagesFR {
 protected:
  // GoogleTest makes a new fixture object for each test, so node rendering is installed again
  // before each one.
  MessagesDeterminantsNombre() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesDeterminantsNombre, DeterminantDuNomDeVille) {
  // The trait of the city decides between plural and singular, and morpho decides whether the
  // sentence speaks of a contracted form.
  struct Cas {
    std::uint16_t trait;  // 0: none
    std::uint32_t morpho;
    const char* texte;
  };
  for (const Cas& k : {
           // With morpho at 1, trait 2144 only says that the name is plural, trait 2139 cites it
           // with «Les», and no trait gives the singular with «Le». The last row has morpho 0 and
           // gets the sentence about a plural determiner.
           Cas{2144, 1, "Cette forme contractée doit être au pluriel, puisque le nom de la ville est pluriel."},
           Cas{2139, 1,
               "Cette forme contractée doit être au pluriel, puisque le nom de la ville est \vGLes\vg \vGAndelys\vg."},
           Cas{0, 1, "Cette forme contractée doit être au singulier, puisque le nom de la ville est \vGLe\vg "
                     "\vGAndelys\vg."},
           Cas{2137, 0, "Le nom de cette ville s’écrit avec un déterminant pluriel: \vGAndelys\vg."},
       }) {
    Lectures l{{"aux", "Andelys"}, &perso_};
    SArbre* det = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 0, .morpho = k.morpho}));
    std::vector<std::uint16_t> traits;
    // Zero means no trait, so it must not enter the list as if it were a trait number.
    if (k.trait) traits.push_back(k.trait);
    SArbre* ville = l.Noeud(l.Ajoute(Lu{.categorie = 47, .position = 1, .traits = traits}));
    CorrectionCandidateFR o(det, nullptr);
    EXPECT_EQ(Message(&messages::MessageAccordDetSpecialSurNPVille_Pluriel, o).texte, "");
    // The referent is the only thing that changes between the empty message above and the full one
    // below.
    o.noeudReferent = ville;
    const Message m(&messages::MessageAccordDetSpecialSurNPVille_Pluriel, o);
    EXPECT_EQ(m.texte, k.texte) << k.trait;
    EXPECT_EQ(m.resultat.nature, 63);
    EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursGrammaireNumeral));
  }
}

TEST_F(MessagesDeterminantsNombre, NomImpliquantLePluriel) {
  Lectures l{{"un", "grand", "de", "monde"}, &perso_};
  SArbre* monde = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}));
  SArbre* grand = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .fixe = MotFixeGrand}));
  CorrectionCandidateFR o(monde, nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordDetNom_BeaucoupDAnimal_Pluriel, o).texte, "");
  // A proposed text is enough for this builder, even without a referent node, and it is cited as
  // given.
  o.texteReferent = kdt::ChaineN("maints");
  const Message ecrit(&messages::MessageAccordDetNom_BeaucoupDAnimal_Pluriel, o);
  EXPECT_EQ(ecrit.texte, "\vGmaints\vg implique le pluriel.");
  EXPECT_EQ(ecrit.resultat.niveau, 2u);
  EXPECT_EQ(ecrit.resultat.nature, 63);
  EXPECT_EQ(ecrit.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursGrammaireNom));
  // The text «maints» is still set on the candidate, yet the alert cites «grand», the word of the
  // referent node.
  o.noeudReferent = grand;
  const Message alerte(&messages::MessageAlerteDetNom_ServirPlusDeNSing, o);
  EXPECT_EQ(alerte.texte,
            "\vGgrand\vg implique le pluriel quand il signifie «beaucoup de». Assurez-vous que le singulier est "
            "correct.");
  // The alert differs from the error above by its level, 0 against 2, by its nature, 15 against
  // 63, and by a prism from the alert group.
  EXPECT_EQ(alerte.resultat.niveau, 0u);
  EXPECT_EQ(alerte.resultat.nature, 15);
  EXPECT_EQ(alerte.resultat.typeErreur, EB_AccEnNbreFautif);
  EXPECT_EQ(alerte.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::AlertesGrammaireNom));
}

}  // namespace
