// The agreement messages of attributes, adjectives, adverbs and anaphoric
// pronouns: the empty result without what they cite, the wording chosen by
// the related word or node, the constants of a row.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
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

// Checks agreement messages whose wording depends on what the word is related to. Some builders
// read a related word, others a related node, and they give an empty text while theirs is missing.
// The tests therefore call a builder before and after setting the field, then vary the category or
// the links of the related item to reach the different endings.
class MessagesAccordsAttributs : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsAttributs() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsAttributs, AnaphoreSelonLaFormeLiee) {
  Lectures l{{"elle", "table"}, &perso_};
  SArbre* elle = l.Noeud(l.Ajoute(Lu{.categorie = 108, .position = 0}));
  Mot* table = l.Ajoute(Lu{.categorie = 45, .position = 1});
  CorrectionCandidateFR o(elle, nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordAnaphore_Feminin, o).texte, "");  // no related form
  // The pronoun's builders read the related word, a reading, and not the related node, so «table»
  // needs no node.
  o.motReferent = table;
  const Message g(&messages::MessageAccordAnaphore_Feminin, o);
  EXPECT_EQ(g.texte, "Si le pronom représente \vGtable\vg, il doit être au féminin.");
  EXPECT_EQ(g.resultat.typeErreur, EB_GenreAnaphores);
  EXPECT_EQ(g.resultat.nature, 5);
  EXPECT_EQ(g.resultat.article, guides::M_Pronom);
  const Message n(&messages::MessageAccordAnaphore_Pluriel, o);
  EXPECT_EQ(n.texte, "Si le pronom représente \vGtable\vg, il doit être au pluriel.");
  EXPECT_EQ(n.resultat.typeErreur, EB_NombreAnaphores);
}

TEST_F(MessagesAccordsAttributs, ToutInvariableSelonLeMotLie) {
  // One row per outcome: the category of the word after «tout» and the ending it must produce.
  struct Cas {
    std::uint16_t categorie;
    const char* fin;
  };
  // Categories 51 and 208 share the adjective ending, 35 gives the adverb one, and 45 shows the
  // ending for a word that is neither.
  for (const Cas& cas : {Cas{51, " est un adjectif qui ne commence ni par un une consonne ni par un «h» aspiré."},
                         Cas{208, " est un adjectif qui ne commence ni par un une consonne ni par un «h» aspiré."},
                         Cas{35, " est un adverbe et pas un adjectif."}, Cas{45, " n’est pas un adjectif."}}) {
    // The sentence is rebuilt on each pass, so position 1 holds just the reading of the current
    // row.
    Lectures l{{"tout", "mot"}, &perso_};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 0})), nullptr);
    EXPECT_EQ(Message(&messages::MessageAccordAdvTout_MasculinSingulier, o).texte, "");
    o.motReferent = l.Ajoute(Lu{.categorie = cas.categorie, .position = 1});
    const Message m(&messages::MessageAccordAdvTout_MasculinSingulier, o);
    EXPECT_EQ(m.texte, std::string("\vGtout\vg reste invariable puisque \vGmot\vg") + cas.fin);
    EXPECT_EQ(m.resultat.typeErreur, EB_InvAdvTout);
    EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursGrammaireTout));
  }
}

TEST_F(MessagesAccordsAttributs, ChoixSelonLeNoeudLie) {
  Lectures l{{"feu", "la", "reine", "Marie"}, &perso_};
  SArbre* feu = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 0}));
  SArbre* la = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 1}));
  // The determiner hangs on the left of «reine» by relation 122. That link, not the mere presence
  // of «la» in the sentence, selects the wording about the determiner.
  SArbre* reine = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}), {Gauche(la, 122)});
  SArbre* marie = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 3}));
  // Same category and position as «reine» but without the link, which leads to the wording for a
  // missing determiner.
  SArbre* nu = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  CorrectionCandidateFR o(feu, nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordAdjPreFeu_Invariable, o).texte, "");
  // The candidate stays the same while its related node changes, so the three endings come from
  // that node alone.
  for (const auto& [r, fin] : {std::pair{reine, "quand il précède le déterminant."},
                               std::pair{marie, "devant le nom propre."},
                               std::pair{nu, "en l’absence de déterminant."}}) {
    o.noeudReferent = r;
    EXPECT_EQ(Message(&messages::MessageAccordAdjPreFeu_Invariable, o).texte,
              std::string("L’adjectif \vGfeu\vg est invariable ") + fin);
  }
  // Not a coordination: no determiner of the coordinated nouns to cite.
  o.noeudReferent = reine;
  EXPECT_EQ(Message(&messages::MessageAccordAdjAvecNomsCoordEtDetSing_Singulier, o).texte, "");
  // The prism follows the category of the agreeing word.
  CorrectionCandidateFR d(la, nullptr);
  // The agreeing word is a determiner here, and its result goes under the noun prism.
  d.noeudReferent = reine;
  const Message g(&messages::MessageAccordATTRLaPlusAdj_GenreDuReferent, d);
  EXPECT_EQ(g.texte, "\vGla\vg et \vGreine\vg doivent être du même genre.");
  EXPECT_EQ(g.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursGrammaireNom));
  // Replacing just the first node, from category 53 to 51, moves the result to the adjective
  // prism. The related node is still «reine».
  d.premierNoeud = feu;
  EXPECT_EQ(Message(&messages::MessageAccordATTRLaPlusAdj_GenreDuReferent, d).resultat.prisme.Numero(),
            static_cast<std::uint16_t>(ePrismeFR::ErreursGrammaireAdjectif));
}

}  // namespace
