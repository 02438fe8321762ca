// The superfluous-word messages: doubled words (the same form, an adverb of
// insistence, another spelling that names the word), the forbidden «de de»,
// «de des» and «que que», and the messages that need a related node.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks the messages that call a word superfluous, and that they stay empty when the word or node
// they rely on is absent. The second word reaches a builder in three ways: as the previous node
// recorded on the word, as motReferent, or as noeudReferent. Two tests run tables whose rows vary
// spelling, category, traits and number; the last one changes a single occurrence step by step.
// The constructor installs the node rendering before any message is built.
class MessagesMotsSuperflus : public ::testing::Test {
 protected:
  MessagesMotsSuperflus() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesMotsSuperflus, DoublonSelonLesFormesEtLInsistance) {
  // One row describes a pair of adjacent words of the same category and the sentence expected from
  // both the error and the alert builder. "très très" gets the insistence wording through trait
  // 1037, and "ces ses" names "ses" because trait 2760 comes with two different spellings.
  struct Cas {
    const char* premier;
    const char* second;
    std::uint16_t categorie;
    std::vector<std::uint16_t> traitsSecond;
    std::vector<std::uint16_t> traitsPremier;
    const char* texte;
  } cas[] = {
      {"le", "le", 53, {}, {}, "Ces mots semblent être répétés involontairement."},
      {"très",
       "très",
       35,
       {},
       {1037},
       "Ces mots semblent être répétés involontairement, à moins qu’il ne s’agisse d’une insistance délibérée."},
      {"ces", "ses", 53, {2760}, {}, "Le mot \vGses\vg semble être répété involontairement."},
      // The same form: the trait of another spelling does not name the word.
      {"le", "le", 53, {2760}, {}, "Ces mots semblent être répétés involontairement."},
  };
  for (const Cas& c : cas) {
    Lectures l{{c.premier, c.second}};
    // The node at position 0 takes traitsSecond and the repeated one at position 1 takes
    // traitsPremier, so 2760 sits on "ces" and 1037 on the second "très".
    SArbre* avant = l.Noeud(l.Ajoute(Lu{.categorie = c.categorie, .traits = c.traitsSecond}));
    SArbre* repete = l.Noeud(l.Ajoute(Lu{.categorie = c.categorie, .position = 1, .traits = c.traitsPremier}));
    // The occurrence holds only the repeated node, with no referent set; this link is how the
    // builder can reach the word before it.
    repete->mot->MetsNoeudPrecedent(avant);
    CorrectionCandidateFR o(repete, nullptr);
    const Message erreur(&messages::MessageMotsSuperflus_Doublon, o);
    EXPECT_EQ(erreur.texte, c.texte) << c.premier << " " << c.second;
    EXPECT_EQ(erreur.resultat.typeErreur, EB_Doublon);
    EXPECT_EQ(erreur.resultat.article, 448);
    EXPECT_EQ(erreur.resultat.nature, 31);
    EXPECT_EQ(erreur.resultat.niveau, 2u);
    // The alert variant runs on the same occurrence and must give the same sentence; only its
    // classification differs, with nature 15 and level 0 against 31 and 2.
    const Message alerte(&messages::MessageMotsSuperflus_Doublon_Alerte, o);
    EXPECT_EQ(alerte.texte, c.texte);
    EXPECT_EQ(alerte.resultat.nature, 15);
    EXPECT_EQ(alerte.resultat.niveau, 0u);
    EXPECT_EQ(alerte.resultat.prisme.Numero(), 201);
  }
}

TEST_F(MessagesMotsSuperflus, Haplologie) {
  // The second word is stored as a whole Lu because the rows differ in more than spelling: "de"
  // sets morpho bit 2, "des" has trait 1064 and number 2, "que" changes category. The last row,
  // "de le", has number 1 and no trait, and expects no message.
  struct Cas {
    const char* premier;
    std::uint16_t categoriePremier;
    const char* second;
    Lu lu;
    const char* texte;  // empty: no message
  } cas[] = {
      {"de", 6, "de", Lu{.categorie = 6, .position = 1, .morpho = 1u << 2},
       "La combinaison \vGde\vg \vGde\vg est interdite en français, sauf si le deuxième \vGde\vg est une particule "
       "nobiliaire (ex.: «les romans de \vGDe\vg Maupassant»)."},
      {"de", 6, "des", Lu{.categorie = 53, .position = 1, .traits = {1064}, .nombre = 2},
       "La combinaison \vGde\vg \vGdes\vg est interdite en français."},
      {"que", 170, "qu’", Lu{.categorie = 126, .position = 1},
       "La combinaison \vGque\vg \vGqu’\vg est interdite en français."},
      {"de", 6, "le", Lu{.categorie = 53, .position = 1, .nombre = 1}, ""},
  };
  for (const Cas& c : cas) {
    Lectures l{{c.premier, c.second}};
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = c.categoriePremier}), nullptr);
    // The occurrence is the first word of the pair; the second is passed as a word, not as a node.
    o.motReferent = l.Ajoute(c.lu);
    const Message m(&messages::MessageMotsSuperflus_Haplologie, o);
    EXPECT_EQ(m.texte, c.texte) << c.second;
    // An expected text of "" starts with the terminating zero, so the error type is checked only
    // for the rows that do produce a message.
    if (*c.texte) {
      EXPECT_EQ(m.resultat.typeErreur, EB_Haplologie);
    }
  }
}

// Without the related node (or its right adjective) the message is empty.
TEST_F(MessagesMotsSuperflus, NoeudLieRequis) {
  Lectures l{{"ce", "vendredi", "prochain"}};
  SArbre* ce = l.Noeud(l.Ajoute(Lu{.categorie = 53}));
  SArbre* prochain = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2}));
  // Two nodes are built for the same word at position 1: this one is bare, the next has "prochain"
  // attached on its right by link 150. They separate a missing referent from a referent without
  // its adjective.
  SArbre* nu = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* vendredi = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}), {{prochain, 150, kLienADroite}});
  CorrectionCandidateFR o(ce, nullptr);
  // The five builders share one signature, so they fit in a single list; each must return an empty
  // result while noeudReferent is null.
  for (auto f : {&messages::MessageMotsSuperflus_CeVendrediProchain, &messages::MessageMotsSuperflus_PendantDurant,
                 &messages::MessageMotsSuperflus_PrepA, &messages::MessageMotsSuperflus_Tout_TousLesQuatreN,
                 &messages::MessageMotsSuperflus_Det_MalPlacayDansDate1})
    EXPECT_TRUE(Message(f, o).resultat.EstVide());
  o.noeudReferent = nu;
  EXPECT_TRUE(Message(&messages::MessageMotsSuperflus_CeVendrediProchain, o).resultat.EstVide());
  o.noeudReferent = vendredi;
  const Message m(&messages::MessageMotsSuperflus_CeVendrediProchain, o);
  // Only the end of the sentence is searched for, blank for blank, including the two blanks after
  // "ou". It cites "ce" from the occurrence and "prochain" from the right link of the referent.
  EXPECT_NE(m.texte.find(" sont redondants. Supprimez \vGce\vg (ou  \vGprochain\vg)."), std::string::npos) << m.texte;
  EXPECT_EQ(m.resultat.typeErreur, EB_PleonasmeSynt);
  EXPECT_EQ(m.resultat.prisme.Numero(), 143);
}

}  // namespace
