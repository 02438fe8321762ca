// The confusion messages that cite the occurrence's words: one or two
// references, the written text beside the form, the contraction case of «le»,
// and the neural corrections chosen by the other readings of the position.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Passes one builder and one candidate at a time to Message, then compares the rendered sentence
// and the raw result. A candidate holds a first word and sometimes a last one, and the builders
// cite these words beside fixed text or return an empty result when a needed word is absent. Some
// builders also depend on the other readings registered at the same position in Lectures, so
// adding a reading can change the message for an unchanged candidate.
TEST(MessagesConfusionsCitees, MotsCitesEtDecoupage) {
  Lectures l{{"Quelle", "elle", "quel"}};
  // The typed word has a capital and the form has none, which lets the test see which case the
  // message cites.
  Mot* quelle = l.Ajoute(Lu{.categorie = 53, .forme = "quelle"});
  Mot* elle = l.Ajoute(Lu{.categorie = 108, .position = 1});
  Mot* quel = l.Ajoute(Lu{.categorie = 51, .position = 2});

  // «tel quel»: the second word only when it is another one; none without it.
  CorrectionCandidateFR seul(quel, nullptr);
  // Only «quel» is a reference to a word. The «qu’» after it is part of the wording, hence one
  // entry in motsReferences.
  const Message un(&messages::MessageConf_Adj_TelQuel_Adj_Tel, seul);
  EXPECT_EQ(un.texte, "Le contexte semble indiquer qu’il fallait plutôt écrire \vGquel\vg \vGqu’\vg.");
  EXPECT_EQ(un.resultat.motsReferences.size(), 1u);
  EXPECT_EQ(un.resultat.typeErreur, EB_ConfusionGraphique);
  EXPECT_EQ(un.resultat.article, 169);
  EXPECT_EQ(un.resultat.prisme.Numero(), 138);
  CorrectionCandidateFR deux(quel, elle, nullptr);
  const Message estCe(&messages::MessageConf_V_Etre_Adv_EstCeQue_Pron_IL, deux);
  // The two citations follow each other without a space, as the builder joins them directly.
  EXPECT_EQ(estCe.texte, "Le contexte semble indiquer qu’il fallait plutôt écrire \vGquel\vg\vGelle\vg.");
  EXPECT_EQ(estCe.resultat.motsReferences, (std::vector<Mot*>{quel, elle}));
  EXPECT_EQ(estCe.resultat.typeErreur, EB_SEcritEnDeuxMots);
  // The same candidate loses its last word, and the builder then gives an empty result instead of
  // citing the first word alone.
  deux.dernierMot = nullptr;
  EXPECT_TRUE(Message(&messages::MessageConf_V_Etre_Adv_EstCeQue_Pron_IL, deux).resultat.EstVide());

  // The written text and the forms in lower case; none for two readings of one entry.
  CorrectionCandidateFR inter(quelle, elle, nullptr);
  // The typed «Quelle» is cited as «quelle», and the two-word side is made of a fixed «qu’»
  // followed by the last word.
  const Message q(&messages::MessageConf_AdjInter_Quel_Conj_Que_PronRel_Que, inter);
  EXPECT_EQ(q.texte, "Ne pas confondre \vGquelle\vg (en un seul mot) et \vGqu’\vg\vGelle\vg (en deux mots).");
  EXPECT_EQ(q.resultat.typeErreur, EB_SEcritEnDeuxMots);
  EXPECT_EQ(q.resultat.nature, 25);
  // With the last word equal to the first, there is no second word to oppose to it.
  inter.dernierMot = quelle;
  EXPECT_TRUE(Message(&messages::MessageConf_AdjInter_Quel_Conj_Que_PronRel_Que, inter).resultat.EstVide());
  // This is the reverse direction: two words were written and one is proposed, so the error type
  // becomes EB_SEcritEnUnSeulMot.
  Mot* quElle = l.Ajoute(Lu{.categorie = 53, .texte = "Qu’elle", .forme = "Quelle"});
  CorrectionCandidateFR conj(quElle, nullptr);
  const Message c(&messages::MessageConf_Conj_Que_AdjExclam_Quel, conj);
  EXPECT_EQ(c.texte, "Ne pas confondre \vGqu’elle\vg (en deux mots) et \vGquelle\vg (en un seul mot).");
  EXPECT_EQ(c.resultat.typeErreur, EB_SEcritEnUnSeulMot);
  EXPECT_EQ(c.resultat.prisme.Numero(), 138);
}

// A contracted article has the contraction message; another «le» the missing «à».
TEST(MessagesConfusionsCitees, LeAuSelonLaContraction) {
  Lectures l{{"le", "au"}};
  CorrectionCandidateFR le(l.Ajoute(Lu{.categorie = 25}), nullptr);
  const Message a(&messages::MessageConf_Det_Le_Prep_Au, le);
  EXPECT_EQ(a.texte, "Il manque la préposition \vGà\vg.");
  EXPECT_EQ(a.resultat.nature, 15);
  EXPECT_EQ(a.resultat.typeErreur, EB_ARequis);
  EXPECT_EQ(a.resultat.prisme.Numero(), 158);
  // The category is the same as for «le» above. The value morpho = 1 makes this reading a
  // contracted one and changes the builder's path.
  CorrectionCandidateFR au(l.Ajoute(Lu{.categorie = 25, .position = 1, .morpho = 1}), nullptr);
  const Message contraction(&messages::MessageConf_Det_Le_Prep_Au, au);
  // The expected values come from the contraction builder itself, so this checks that both
  // builders agree and leaves the exact wording free to change.
  const Message attendu(&messages::MessageAccordContractionMotManquant, au);
  EXPECT_EQ(contraction.texte, attendu.texte);
  EXPECT_EQ(contraction.resultat.typeErreur, attendu.resultat.typeErreur);
}

TEST(MessagesConfusionsCitees, CorrectionNeuronaleCesSes) {
  // The error type depends on what was written and what replaces it: «Ses» to «ces» is a homophone
  // error, «c’est» to «ces» joins two words into one, and «ses» to «s’est» splits one word in two.
  struct Cas {
    const char* nom;
    Lu corrige;
    NoMotFixe autre;  // another reading at the same place; 0: none
    bool suiviDEtre;
    const char* texte;
    std::uint16_t typeErreur;
    int article, prisme;
  } cas[] = {
      {"ses pour ces", Lu{.categorie = 25, .nombre = 2, .texte = "Ses", .forme = "ces"}, 0, false,
       "Ne pas confondre \vGces\vg («que voici») et \vGses\vg («appartenant à elle ou à lui»).", EB_HomoFautif, 528,
       136},
      {"ces pour c’est", Lu{.categorie = 25, .fixe = MotFixeCeDet, .nombre = 2, .texte = "c’est", .forme = "ces"},
       MotFixeCePronDem1393, false,
       "Ne pas confondre \vGces\vg (déterminant démonstratif) et la séquence \vGc'est\vg (pronom suivi du verbe "
       "«être»).",
       EB_SEcritEnUnSeulMot, 687, 138},
      {"s’est pour ses", Lu{.categorie = 108, .texte = "ses", .forme = "s’"}, 0, true,
       "Ne pas confondre la séquence \vGs'\vg\vGest\vg (pronom suivi du verbe «être») et \vGses\vg "
       "(déterminant possessif).",
       EB_SEcritEnDeuxMots, 687, 138},
  };
  for (const Cas& c : cas) {
    // The word «x» is only a placeholder at position 0, as each row supplies its own written text
    // and form. Position 1 holds the «est» needed by the last row.
    Lectures l{{"x", "est"}};
    Mot* p = l.Ajoute(c.corrige);
    // The extra reading is registered but never given to the candidate. In the second row the
    // builder takes it into account and describes the written side as a pronoun followed by the
    // verb.
    if (c.autre) l.Ajoute(Lu{.categorie = 108, .fixe = c.autre, .forme = "ce"});
    // Without a following «être», the first word also serves as the last one.
    Mot* est = c.suiviDEtre ? l.Ajoute(Lu{.categorie = 151, .position = 1, .fixe = MotFixeEtreV}) : p;
    CorrectionCandidateFR o(p, est, nullptr);
    const Message m(&messages::MessageConf_CorrNeuronaleCes, o);
    EXPECT_EQ(m.texte, c.texte) << c.nom;
    EXPECT_EQ(m.resultat.nature, 49) << c.nom;
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur) << c.nom;
    EXPECT_EQ(m.resultat.article, c.article) << c.nom;
    EXPECT_EQ(m.resultat.prisme.Numero(), c.prisme) << c.nom;
  }
}

// «et» and «ai» are a homophone pair; without another reading the first description goes.
TEST(MessagesConfusionsCitees, CorrectionNeuronaleEst) {
  Lectures l({"et"});
  Mot* ai = l.Ajoute(Lu{.categorie = 151, .fixe = MotFixeAvoir, .nombre = 1, .modes = 1, .temps = 1, .personnes = 1,
                        .forme = "ai"});
  ai->MetsFormeCanonique(kdt::ChaineN(u"avoir"));
  CorrectionCandidateFR seul(ai, nullptr);
  // At this point «ai» is the only reading at the position, so «et» is cited without a description
  // and the error counts as a graphic confusion.
  const Message sans(&messages::MessageConf_CorrNeuronaleEst, seul);
  EXPECT_EQ(sans.texte, "Ne pas confondre \vGet\vg et \vGai\vg (du verbe «avoir»).");
  EXPECT_EQ(sans.resultat.nature, 25);
  EXPECT_EQ(sans.resultat.typeErreur, EB_ConfusionGraphique);
  EXPECT_EQ(sans.resultat.prisme.Numero(), 145);
  // The reading is added after the candidate was made, and the same candidate then gives another
  // message. The readings are thus consulted when the message is built. Nature goes from 25 to 49
  // and the prism from 145 to 136.
  l.Ajoute(Lu{.categorie = 157, .fixe = MotFixeEt});
  const Message paire(&messages::MessageConf_CorrNeuronaleEst, seul);
  EXPECT_EQ(paire.texte, "Ne pas confondre \vGet\vg (conjonction) et \vGai\vg (du verbe «avoir»).");
  EXPECT_EQ(paire.resultat.nature, 49);
  EXPECT_EQ(paire.resultat.typeErreur, EB_HomoFautif);
  EXPECT_EQ(paire.resultat.article, 536);
  EXPECT_EQ(paire.resultat.prisme.Numero(), 136);
}

}  // namespace
