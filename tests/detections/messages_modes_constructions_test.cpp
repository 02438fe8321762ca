// The moods a construction imposes on its verb: the conjunction of the
// future looked for on the auxiliary's Maman node or on the verb, the other
// of «quand» and «lorsque» named, the guide of an indirect question or
// exclamation, the cleft-sentence wording, the fixed sentences' constants.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_remplissage.h"
#include "message_essai.h"

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Runs the message builders that impose a mood, person or number on a verb and compares the
// rendered text, error type, guide article and prism. Each test lays out a sentence in a Lectures,
// hangs nodes on its words, wraps one node in a CorrectionCandidateFR and passes it with a builder
// to Message. The same occurrence is then changed and run again, so a check depends on the
// referent, Maman and traits left by the statements before it. The fixture's constructor installs
// the node rendering first, since the expected texts cite nodes.
class MessagesModesConstructions : public essai::AvecReglagesFR {
 protected:
  MessagesModesConstructions() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesModesConstructions, ConjonctionDuFutur) {
  Lectures l{{"quand", "tu", "aurais", "fini", "je", "partirai"}, &perso_};
  SArbre* quand = l.Noeud(l.Ajoute(Lu{.categorie = 121, .position = 0, .fixe = MotFixeQuandConj479}));
  // Both conjunctions are readings of position 0, where the sentence has "quand"; this one
  // overrides the text and carries no fixed-word id.
  SArbre* lorsque = l.Noeud(l.Ajoute(Lu{.categorie = 121, .position = 0, .texte = "lorsque"}));
  SArbre* aurais = l.Noeud(l.Ajoute(Lu{.categorie = 206, .position = 2}));
  // The conjunction hangs on the participle, not on the auxiliary, so a builder given "aurais" has
  // to go through the Maman chain to find it.
  SArbre* fini = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 3}), {Gauche(quand, 102)});
  SArbre* partirai = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 5}));
  SArbre* finira = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 3}), {Gauche(lorsque, 102)});
  const auto f = &messages::MessageAccordCondFautifAvecQuandOuLorsque_Futur;

  // On the auxiliary the conjunction is the Maman node's: none without it.
  CorrectionCandidateFR o(aurais, nullptr);
  // The verb of the main clause is already set here, so the empty text that follows is due to the
  // absent Maman alone.
  o.noeudReferent = partirai;
  EXPECT_EQ(Message(f, o).texte, "");
  // The chain reads upwards: lien holds "aurais" and points to racine, which holds "fini", whose
  // left link 102 leads to "quand". Both are locals reached by raw pointer, so they must outlive
  // the calls made with o.
  Maman racine{nullptr, fini, 0}, lien{&racine, aurais, 51};
  o.maman = &lien;
  const Message m(f, o);
  // In the expected texts \v is a vertical tab, so a cited word stands between the two-character
  // marks \vG and \vg.
  EXPECT_EQ(m.texte,
            "Le verbe introduit par \vGquand\vg doit être au futur (et non au conditionnel) lorsque le verbe de la "
            "principale est au futur (\vGpartirai\vg).");
  EXPECT_EQ(m.resultat.typeErreur, EB_FuturCond);
  EXPECT_EQ(m.resultat.nature, 59);
  EXPECT_EQ(m.resultat.article, guides::G_FuturEtCond);
  EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursSyntaxeVerbe));

  // On another verb, its own conjunction; any other than «quand» gives "quand".
  CorrectionCandidateFR simple(finira, nullptr);
  // No Maman is set on this occurrence: "finira" has the conjunction on its own left link.
  simple.noeudReferent = partirai;
  EXPECT_NE(Message(f, simple).texte.find(") quand le verbe"), std::string::npos);
  // The conjunction is still there, but the sentence also cites the verb of the main clause, so
  // losing that node empties the message.
  simple.noeudReferent = nullptr;
  EXPECT_EQ(Message(f, simple).texte, "");
}

TEST_F(MessagesModesConstructions, InterrogationOuExclamationEtMiseEnRelief) {
  Lectures l{{"je", "demande", "ce", "qu'il", "fait"}, &perso_};
  SArbre* demande = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}));
  SArbre* fait = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 4}));
  CorrectionCandidateFR o(fait, nullptr);
  const auto f = &messages::MessageAccordInterroOuExclamIndirecte_Indicatif;
  // Neither builder has a verb to refer to yet, and both give an empty text.
  EXPECT_EQ(Message(f, o).texte, "");
  EXPECT_EQ(Message(&messages::MessageAccordMiseEnReliefAvecQue_Subjonctif, o).texte, "");
  o.noeudReferent = demande;
  const Message exclamative(f, o);
  EXPECT_EQ(exclamative.texte, "Dans cette construction, le verbe doit être à l’indicatif.");
  EXPECT_EQ(exclamative.resultat.article, guides::G_ModeStructExclam);
  EXPECT_EQ(exclamative.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursGrammaireVerbe));
  // Trait 11 on the referent, not on the occurrence, switches the guide and the prism while the
  // wording stays the same. It stays set for the rest of the test, so the exclamative result has
  // to be built before this line.
  demande->MetsTraitSyntaxique(11, true);
  const Message interrogative(f, o);
  EXPECT_EQ(interrogative.texte, exclamative.texte);
  EXPECT_EQ(interrogative.resultat.article, guides::G_StructInterroIndir);
  EXPECT_EQ(interrogative.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursSyntaxeInterrogative));

  EXPECT_EQ(Message(&messages::MessageAccordMiseEnReliefAvecQue_Subjonctif, o).texte,
            "Dans une mise en relief, le verbe introduit par «que» doit être au subjonctif, afin de bien s’agencer "
            "avec le mode du verbe \vGdemande\vg.");
  EXPECT_NE(Message(&messages::MessageAccordMiseEnReliefAvecQue_Indicatif, o).texte.find("«que» ne doit pas être"),
            std::string::npos);
}

// The fixed sentences need no node; «ce sont moi» cites the pronoun.
TEST_F(MessagesModesConstructions, PhrasesFixesEtPronomCite) {
  Lectures l{{"ce", "sont", "moi"}, &perso_};
  SArbre* sont = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}));
  SArbre* moi = l.Noeud(l.Ajoute(Lu{.categorie = 108, .position = 2}));
  CorrectionCandidateFR o(sont, nullptr);
  // Only the occurrence is set, with no referent, and the full sentence still comes out.
  const Message p3(&messages::MessageAccordBonLuiSemble_P3, o);
  EXPECT_EQ(p3.texte, "Le verbe doit être à la troisième personne dans cette expression.");
  EXPECT_EQ(p3.resultat.typeErreur, EB_AccPersFautifSujetVerbe);
  EXPECT_EQ(p3.resultat.nature, 72);
  EXPECT_EQ(p3.resultat.niveau, 2u);
  EXPECT_EQ(p3.resultat.article, guides::G_AccordSujetVerbe);
  // The cited word is the occurrence's own verb, so this builder needs no referent either.
  EXPECT_EQ(Message(&messages::MessageAccordFalloir_P3Sing, o).texte,
            "\vGsont\vg doit être à la troisième personne du singulier.");
  // Here the pronoun is cited, so the text stays empty until "moi" becomes the referent.
  EXPECT_EQ(Message(&messages::MessageAccordCeSontMoi_Singulier, o).texte, "");
  o.noeudReferent = moi;
  const Message ceSont(&messages::MessageAccordCeSontMoi_Singulier, o);
  EXPECT_NE(ceSont.texte.find("suivi du pronom \vGmoi\vg."), std::string::npos) << ceSont.texte;
  EXPECT_EQ(ceSont.resultat.typeErreur, EB_SingRequis);
}

}  // namespace
