// The messages of a word agreeing with the wrong referent or where it must
// stay invariable: the feminised title cited through the Maman node, the
// error type of «chacun» by its gender, the guide of the implied subject by
// what agrees, «fou» agreeing in gender too, «fini les» as an alert when the
// word also reads as an imperative, the writer's gender setting.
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
#include "detections/messages_accords.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

class MessagesAccordsReferents : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsReferents() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsReferents, TitreFeminiseEtChacun) {
  Lectures l{{"cet", "architecte", "est", "une", "femme"}, &perso_};
  SArbre* architecte = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* une = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 3, .genre = 2}));
  SArbre* femme = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4, .genre = 2}));
  CorrectionCandidateFR o(une, nullptr);
  const auto f = &messages::MessageAccordCetArchitecteEstUneBelleFemme;
  o.noeudReferent = femme;
  EXPECT_EQ(Message(f, o).texte, "");  // no Maman node
  Maman racine{nullptr, architecte, 0}, lien{&racine, une, 10};
  o.maman = &lien;
  const Message m(f, o);
  EXPECT_EQ(m.resultat.texte.U16()[1], char16_t(0xA));  // the Maman node first, in its own code
  EXPECT_NE(m.texte.find(" et \vGfemme\vg doivent être du même genre."), std::string::npos) << m.texte;
  EXPECT_EQ(m.resultat.typeErreur, EB_AccEnGenreFeminisation);
  o.noeudReferent = nullptr;
  EXPECT_EQ(Message(f, o).texte, "");

  CorrectionCandidateFR chacune(une, nullptr), chacun(architecte, nullptr);
  chacune.noeudReferent = chacun.noeudReferent = femme;
  EXPECT_EQ(Message(&messages::MessageAccordChacunPronIndef_Fem, chacune).resultat.typeErreur, EB_Feminin);
  EXPECT_EQ(Message(&messages::MessageAccordChacunPronIndef_Fem, chacun).resultat.typeErreur, EB_Masculin);
}

TEST_F(MessagesAccordsReferents, ChoixSelonLeMotQuiAccorde) {
  Lectures l{{"fini", "les", "vacances", "fou"}, &perso_};
  SArbre* fini = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 0}));
  SArbre* vacances = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .genre = 2, .nombre = 2}));
  SArbre* fou = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3, .fixe = MotFixeFouN}));
  CorrectionCandidateFR o(fini, nullptr);
  o.noeudReferent = vacances;
  const auto finiLes = &messages::MessageAccordFiniLesX_GenreEtNombreDuReferent;
  const Message erreur(finiLes, o);
  EXPECT_EQ(erreur.texte, "\vGfini\vg doit s’accorder avec \vGvacances\vg ou être invariable.");
  EXPECT_EQ(erreur.resultat.niveau, 2u);
  l.Ajoute(Lu{.categorie = 151, .position = 0, .modes = 8});  // «finis!» read as an imperative
  const Message alerte(finiLes, o);
  EXPECT_EQ(alerte.texte.rfind("S’il ne s’agit pas d’un ordre", 0), 0u) << alerte.texte;
  EXPECT_EQ(alerte.resultat.niveau, 0u);
  EXPECT_EQ(alerte.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::AlertesGrammaireParticipe));
  fini->MetsTraitSyntaxique(20, true);
  EXPECT_EQ(Message(finiLes, o).resultat.niveau, 2u);

  const auto foudeSoi = &messages::MessageAccordFaireUnFouDeSoi_GenreEtNombreDuReferent;
  EXPECT_NE(Message(foudeSoi, o).texte.find("s’accorde donc en nombre avec ce mot."), std::string::npos);
  o.noeudReferent = fou;
  EXPECT_NE(Message(foudeSoi, o).texte.find("s’accorde donc avec ce mot."), std::string::npos);

  // The implied subject: an adjectival node takes the adjective guide.
  fini->MetsCategorie(363);
  const auto sujet = &messages::MessageAccordAvecDonneurInfinASujetSousEntCasPPAux_GenreEtNombreDuRef;
  const Message adjectif(sujet, o);
  EXPECT_EQ(adjectif.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursGrammaireAdjectif));
  EXPECT_EQ(adjectif.resultat.article, guides::G_AccordAdjNom);
}

TEST_F(MessagesAccordsReferents, AuteurDuTexte) {
  Lectures l{{"désolée"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 43, .position = 0})), nullptr);
  const Message m(&messages::MessageAccordDesolayRoleExclam_Masculin, o);
  EXPECT_EQ(m.texte,
            "Puisque \vGdésolée\vg fait référence à la personne qui écrit le texte, il doit s’accorder au masculin.");
  EXPECT_EQ(m.resultat.reglage, IdReglageFR(reglages_fr::pos::kPronomsGenreJe));
  EXPECT_EQ(m.resultat.nature, 43);
}

}  // namespace
