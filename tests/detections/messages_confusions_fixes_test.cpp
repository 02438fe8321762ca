// The fixed confusion messages: their rows' values, and the first word cited
// as written and as read.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Calls builders whose wording is fixed and compares their sentences and classification values
// with a table, then checks one builder that needs a first word. Message runs the builder on the
// candidate when it is constructed, so the candidate has to be complete by then.
TEST(MessagesConfusionsFixes, ValeursDesLignes) {
  // One candidate on «leurs» serves for all the rows. The sentences about «dru», «il» and «tant»
  // still come out whole, which shows that their words do not come from the candidate.
  Lectures l({"leurs"});
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 53}), nullptr);
  struct Cas {
    FonctionMessage f;
    const char* texte;
    std::uint16_t typeErreur, prisme, nature;
    std::int32_t article;
    // A default IdReglage stands for a row without a setting. Only the row on the omitted «il» has
    // one.
    IdReglage reglage;
  } cas[] = {
      {&messages::MessageConf_Adj_Leur_Clit_Lui,
       "Ne pas confondre \vGleurs\vg (possessif au pluriel) et \vGleur\vg (pronom personnel invariable).",
       EB_ConfusionLeursEtLeur, 136, 25, 159, IdReglage()},
      {&messages::MessageConf_Adj_Dru_Adv_Dru,
       "Ne pas confondre l’adjectif \vGdru\vg (qui peut s’écrire au pluriel) et l’adverbe \vGdru\vg (toujours "
       "invariable).",
       EB_Inv, 136, 25, 20001, IdReglage()},
      {&messages::MessageConf_Clit_Y_PPS_IL,
       "L’omission du pronom \vGil\vg devant «y» dans cette construction impersonnelle relève de la langue "
       "familière.",
       EB_FamErreur, 166, 25, 681, IdReglage(2, 3, 9)},
      {&messages::MessageConf_N_Tan_AdvCompar_Tant, "L’adverbe \vGtant\vg s’écrit avec un\u00a0\vGt\vg final.",
       EB_MotMalEcrit, 131, 67, 20001, IdReglage()},
  };
  for (const Cas& c : cas) {
    const Message m(c.f, o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur);
    EXPECT_EQ(m.resultat.prisme.Numero(), c.prisme);
    EXPECT_EQ(m.resultat.nature, c.nature);
    EXPECT_EQ(m.resultat.article, c.article);
    EXPECT_EQ(m.resultat.reglage, c.reglage);
    // The level is not in the table because it is 2 for all these rows.
    EXPECT_EQ(m.resultat.niveau, 2u);
  }
}

// «ai» for «est»: the word as written, then its reading; no word, no message.
TEST(MessagesConfusionsFixes, PremierMotEcritEtLu) {
  Lectures l({"ai"});
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 207, .texte = "est"}), nullptr);
  // The written text is changed through the candidate's own pointer, after construction but before
  // the message is built, so that «ai» is what was typed.
  o.premierMot->MetsTexte(kdt::ChaineN(u"ai"));
  EXPECT_EQ(Message(&messages::MessageConf_Ai_Est, o).texte,
            "Ne pas confondre \vGai\vg (du verbe «avoir») et \vGest\vg (du verbe «être»).");
  // The cast selects the constructor that takes a word. A bare nullptr would also fit the one that
  // takes a node.
  CorrectionCandidateFR sansMot(static_cast<Mot*>(nullptr), nullptr);
  EXPECT_TRUE(Message(&messages::MessageConf_Ai_Est, sansMot).resultat.EstVide());
}

}  // namespace
