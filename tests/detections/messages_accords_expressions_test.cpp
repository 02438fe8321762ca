// The number agreement messages of set expressions: the words of an
// expression in text order, the determiner that cites itself, the gender or
// number a frozen expression names, the error and alert forms of a plural
// complement, the blank a welded quantifier removes.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"
#include "mots/message_detection.h"

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks messages on the number and gender of words inside set expressions. The candidate holds
// the word to correct and its related node holds another word of the expression, without which
// most builders tried here stay silent. The text is then assembled from both nodes and sometimes
// from words of the sentence between them, so positions, forms and links decide what is cited and
// how it is spaced.
class MessagesAccordsExpressions : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsExpressions() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsExpressions, MotsDeLExpressionDansLOrdreDuTexte) {
  Lectures l{{"jour", "et", "nuits"}, &perso_};
  SArbre* jour = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  // The form, not the word as written, is what the message cites: «nuit» for «nuits».
  SArbre* nuits = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .forme = "nuit"}));
  CorrectionCandidateFR o(nuits, nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordJourEtNuit_Singulier, o).texte, "");
  // The candidate is at position 2 and its related node at 0, yet the expression reads «jour et
  // nuit», in sentence order. «et» is taken from the sentence, as it has no reading here.
  o.noeudReferent = jour;
  EXPECT_EQ(Message(&messages::MessageAccordJourEtNuit_Singulier, o).texte,
            "\vGnuit\vg s’écrit au singulier dans l’expression \vGjour\vg \vGet\vg \vGnuit\vg.");
  // Without a related node, a determiner cites itself; another word has no message.
  Lectures k{{"leurs"}, &perso_};
  // The reading gives no position because the sentence has a single word. With category 53 and no
  // related node, «leurs» serves both as the corrected word and as the start of the expression.
  CorrectionCandidateFR d(k.Noeud(k.Ajoute(Lu{.categorie = 53})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordLeurPleinPotentiel_Singulier, d).texte,
            "\vGleurs\vg est singulier dans l’expression \vGleurs\vg\vG plein potentiel\vg.");
  o.noeudReferent = nullptr;
  EXPECT_EQ(Message(&messages::MessageAccordLeurPleinPotentiel_Singulier, o).texte, "");
}

TEST_F(MessagesAccordsExpressions, GenreEtNombreDeLExpressionFigee) {
  // Each row gives the gender and number of the last node, then the word and the error type
  // expected for each.
  struct Cas {
    std::uint8_t genre, nombre;
    const char* motGenre;
    std::uint16_t erreurGenre;
    const char* motNombre;
    std::uint16_t erreurNombre;
  };
  // Gender 2 gives «féminin», 1 and 3 give «masculin». Number 1 gives «singulier», 2 and 3 give
  // «pluriel». The builders follow these values and not their own names, so the one ending in
  // _Feminin can also ask for the masculine.
  for (const Cas& cas : {Cas{2, 1, "féminin", EB_Feminin, "singulier", EB_SingRequis},
                         Cas{1, 2, "masculin", EB_Masculin, "pluriel", EB_PlurRequis},
                         Cas{3, 3, "masculin", EB_Masculin, "pluriel", EB_PlurRequis}}) {
    Lectures l{{"pied", "mains"}, &perso_};
    SArbre* pied = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
    SArbre* mains = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = cas.genre, .nombre = cas.nombre}));
    CorrectionCandidateFR o(pied, nullptr);
    // The cited word and its gender and number come from the last node, «mains», while the first
    // node remains «pied».
    o.dernierNoeud = mains;
    EXPECT_EQ(Message(&messages::MessageAccordFigee_Feminin, o).texte, "");
    o.noeudReferent = pied;
    const Message g(&messages::MessageAccordFigee_Feminin, o);
    EXPECT_EQ(g.texte, std::string("\vGmains\vg doit être au ") + cas.motGenre +
                           " dans cette expression avec \vGpied\vg.");
    EXPECT_EQ(g.resultat.typeErreur, cas.erreurGenre);
    const Message n(&messages::MessageAccordFigee_Pluriel, o);
    EXPECT_NE(n.texte.find(std::string(" doit être au ") + cas.motNombre + " dans"), std::string::npos);
    EXPECT_EQ(n.resultat.typeErreur, cas.erreurNombre);
  }
}

TEST_F(MessagesAccordsExpressions, ComplementPlurielErreurOuAlerte) {
  Lectures l{{"beaucoup", "de", "livre"}, &perso_};
  SArbre* beaucoup = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 0}));
  SArbre* livre = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  CorrectionCandidateFR o(livre, nullptr);
  // After a quantity the message needs no related node; the others do.
  EXPECT_EQ(Message(&messages::MessageAccordDeNFoisonGDetDeAccord_Pluriel, o).texte,
            "Puisqu’il y en a plusieurs, \vGlivre\vg doit être pluriel.");
  EXPECT_EQ(Message(&messages::MessageAlerteTrPlurOuFoisonSelonSens, o).texte, "");
  o.noeudReferent = beaucoup;
  // With the related node set, the error has level 2 and requires the plural. The alert below has
  // level 1 and only calls the plural usual.
  const Message e(&messages::MessageAccordDeNFoisonGDeNPluriel_Pluriel, o);
  EXPECT_EQ(e.resultat.niveau, 2u);
  EXPECT_EQ(e.resultat.typeErreur, EB_PlurRequis);
  const Message a(&messages::MessageAlerteTrPlurOuFoisonSelonSens, o);
  EXPECT_EQ(a.resultat.niveau, 1u);
  EXPECT_EQ(a.resultat.nature, 15);
  EXPECT_EQ(a.resultat.typeErreur, EB_HabituellementPlur);
  EXPECT_EQ(a.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::AlertesGrammaireNom));
}

TEST_F(MessagesAccordsExpressions, BlancSelonLeQuantifieurSoude) {
  for (const bool soude : {false, true}) {
    Lectures l{{"dès", "que", "possibles"}, &perso_};
    // A morpho value of 4 marks the quantifier as welded. It is set on «dès», which the builder
    // reaches through the left link 170 of the related node «que».
    SArbre* des = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 0, .morpho = soude ? 4u : 0u}));
    SArbre* que = l.Noeud(l.Ajoute(Lu{.categorie = 12, .position = 1}), {Gauche(des, 170)});
    SArbre* possibles = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2}));
    CorrectionCandidateFR o(possibles, nullptr);
    o.noeudReferent = que;
    const Message m(&messages::MessageAccordCCircDesQuePossible_Singulier, o);
    // The blank tested is the one between the citation that ends just before «possibles» and
    // «possibles» itself: present when morpho is 0, absent when it is 4.
    EXPECT_NE(m.texte.find(soude ? "\vg\vGpossibles\vg." : "\vg \vGpossibles\vg."), std::string::npos) << m.texte;
  }
}

}  // namespace
