// The pleonasm messages on two words or two nodes, as an error and as a
// minor alert, and the proviso of «don gratuit».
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

// Builds correction candidates from hand-made readings, passes them to the pleonasm message
// builders and compares the text and result fields that come back. Each test first runs a
// candidate without its referent, which must give an empty result, then fills the referent in on
// the same object and runs it again. The error and minor builders are given equivalent input, so
// what separates them is the wording, the level, the prism and the setting.
TEST(MessagesPleonasmes, SensInclusDansLAutreMot) {
  InstalleRenduNoeuds();
  Lectures l{{"don", "gratuit"}};
  SArbre* don = l.Noeud(l.Ajoute(Lu{.categorie = 45, .fixe = MotFixeDon}));
  // This candidate holds only «gratuit»; «don» stays out until it is set as referent, so the next
  // check exercises the empty case.
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1, .fixe = MotFixeGratuit})), nullptr);
  EXPECT_TRUE(Message(&messages::MessagePleonasme_SensMereInclutSensFille, o).resultat.EstVide());
  o.noeudReferent = don;
  const Message erreur(&messages::MessagePleonasme_SensMereInclutSensFille, o);
  EXPECT_NE(erreur.texte.find(" est implicite dans celui de "), std::string::npos) << erreur.texte;
  EXPECT_NE(erreur.texte.find(", ce qui rend cette formulation redondante (à moins que l’expression \vGdon gratuit\vg "
                              "ait ici son sens en droit ancien). Supprimez "),
            std::string::npos)
      << erreur.texte;
  EXPECT_EQ(erreur.resultat.niveau, 2u);
  EXPECT_EQ(erreur.resultat.prisme.Numero(), 143);
  EXPECT_EQ(erreur.resultat.reglage, IdReglage(2, 4, 34));
  // The same candidate goes through the builder of the opposite direction: level 2, prism 143 and
  // setting 34 become level 0, prism 186 and setting 35.
  const Message mineur(&messages::MessagePleonasme_SensFilleInclutSensMere_Mineur, o);
  EXPECT_NE(mineur.texte.find(" semble être implicite dans la définition du mot "), std::string::npos);
  EXPECT_NE(mineur.texte.find(", ce qui peut rendre cette expression redondante. Au besoin, reformulez."),
            std::string::npos);
  EXPECT_EQ(mineur.resultat.niveau, 0u);
  EXPECT_EQ(mineur.resultat.prisme.Numero(), 186);
  EXPECT_EQ(mineur.resultat.reglage, IdReglage(2, 4, 35));
  EXPECT_EQ(mineur.resultat.typeErreur, EB_Pleonasme);
}

// The first part is the word, or the span as typed; the second the related word, or the
// referent text; none without the related word.
TEST(MessagesPleonasmes, CombinaisonDeDeuxParties) {
  // «en» at position 2 gets no reading; it reaches the second message only through the referent
  // text.
  Lectures l{{"monter", "tout", "en", "haut"}};
  Mot* monter = l.Ajoute(Lu{.categorie = 151});
  Mot* tout = l.Ajoute(Lu{.categorie = 120, .position = 1});
  Mot* haut = l.Ajoute(Lu{.categorie = 120, .position = 3});
  CorrectionCandidateFR un(monter, nullptr);
  EXPECT_TRUE(Message(&messages::MessagePleonasme_General, un).resultat.EstVide());
  un.motReferent = haut;
  const Message erreur(&messages::MessagePleonasme_General, un);
  EXPECT_EQ(erreur.texte, "La combinaison de \vGmonter\vg et de \vGhaut\vg constitue un pléonasme. Reformulez de "
                          "façon à supprimer la redondance de sens.");
  EXPECT_EQ(erreur.resultat.nature, 73);
  EXPECT_EQ(erreur.resultat.niveau, 2u);
  EXPECT_EQ(erreur.resultat.article, 549);
  EXPECT_EQ(erreur.resultat.prisme.Numero(), 143);
  EXPECT_EQ(erreur.resultat.reglage, IdReglage(2, 4, 34));

  // Two words make a span: positions 0 and 1 are cited together as «monter tout», where the single
  // word gave «monter».
  CorrectionCandidateFR deux(monter, tout, nullptr);
  deux.motReferent = haut;
  // The referent text wins over the referent word: «en haut» is cited although motReferent is
  // still «haut».
  deux.texteReferent = kdt::ChaineN(u"en haut");
  const Message mineur(&messages::MessagePleonasme_General_Mineur, deux);
  EXPECT_EQ(mineur.texte, "La combinaison de \vGmonter tout\vg et de \vGen haut\vg semble constituer un pléonasme. Au "
                          "besoin, reformulez de façon à supprimer la redondance de sens.");
  EXPECT_EQ(mineur.resultat.niveau, 0u);
  EXPECT_EQ(mineur.resultat.prisme.Numero(), 186);
  EXPECT_EQ(mineur.resultat.reglage, IdReglage(2, 4, 35));
}

}  // namespace
