// The agreement messages of «tel», prepositional participles and titles: the
// «tel ou tel» pair chosen by the coordination and its first member's
// gender, the nature of the flag verdict in each shared builder, the
// adjective–noun agreement handing its particular cases over, the two
// wordings of «tel» and of the neutre «tel que».
#include <gtest/gtest.h>

#include <string>

#include "../analyse/arbres_test.h"
#include "../mots/lectures_essai.h"
#include "analyse/coordonnant.h"
#include "analyse/rendu_noeuds.h"
#include "analyse/table_regles.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks how the messages for «tel», participles and titles choose their wording and nature from
// the node, its relation and its related node. The pair test builds a real coordination with
// Rattache, because the message reads the conjunction and first member out of that tree. The other
// tests use lone nodes, with a hand-made Maman chain where the relation matters. Candidates are
// first tried without the cited noun where its absence must give an empty text, then completed.
class MessagesAccordsTelPrepositions : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsTelPrepositions() { InstalleRenduNoeuds(); }
};

// «telles femmes ou telles filles», «tels chats et tels chiens».
TEST_F(MessagesAccordsTelPrepositions, PaireDeTelOuTel) {
  struct Cas {
    std::uint16_t conjonction;
    std::uint8_t genre;
    const char* paire;
  };
  // The category of the conjunction picks the word, 164 for «ou» and 157 for «et», and the genre
  // of the first member picks «tel» or «telle». The word list reads «femmes ou filles» in each
  // row, so {157, 1} must give «tel et tel» from the readings, not from the written words.
  for (const Cas& k : {Cas{164, 2, "\vGtelle ou telle\vg"}, Cas{164, 1, "\vGtel ou tel\vg"},
                       Cas{157, 2, "\vGtelle et telle\vg"}, Cas{157, 1, "\vGtel et tel\vg"}}) {
    Lectures l{{"femmes", "ou", "filles"}, &perso_};
    // The nodes are allocated in this Tas, each with room of 1 << 14 (16384) asked for twice, so
    // it has to outlive the uses of groupe in the iteration.
    Tas tas{1 << 14, 1 << 14};
    ContexteAnalyse contexte{nullptr, nullptr};
    SArbre* a = new (&tas) SArbre(&contexte, l.Ajoute(Lu{.categorie = 45, .position = 0, .genre = k.genre}), &tas);
    SArbre* ou = new (&tas) SArbre(&contexte, l.Ajoute(Lu{.categorie = k.conjonction, .position = 1}), &tas);
    // The second member is genre 1 in each row, so a «telle» in the expected pair can come from
    // the first member alone.
    SArbre* b = new (&tas) SArbre(&contexte, l.Ajoute(Lu{.categorie = 45, .position = 2, .genre = 1}), &tas);
    Regle regle{};
    // One Regle and one context serve both attachments, so relation and result category must be
    // set before each Rattache. The conjunction joins the first member under relation 3, giving
    // category 562; the second member then joins that result under relation 2, giving category 45.
    regle.relation = 3;
    contexte.categorieResultat = 562;
    SArbre* aOu = a->Rattache(&contexte, ou, &regle, &tas, nullptr, 0, false);
    regle.relation = 2;
    contexte.categorieResultat = 45;
    SArbre* groupe = aOu->Rattache(&contexte, b, &regle, &tas, nullptr, 0, false);
    // ASSERT rather than EXPECT: it leaves the test if the coordination was not built, before
    // groupe is handed to the messages.
    ASSERT_TRUE(groupe && groupe->EstCoordination());

    CorrectionCandidateFR o(b, nullptr);
    EXPECT_EQ(Message(&messages::MessageAccordTelOuTelle_Singulier, o).texte, "");
    o.noeudReferent = b;  // not a coordination
    EXPECT_EQ(Message(&messages::MessageAccordTelOuTelle_Singulier, o).texte, "");
    o.noeudReferent = groupe;
    const Message erreur(&messages::MessageAccordTelOuTelle_Singulier, o);
    EXPECT_EQ(erreur.texte, std::string("Le nom qui suit ") + k.paire + " est habituellement au singulier.");
    EXPECT_EQ(erreur.resultat.nature, 63);
    EXPECT_EQ(erreur.resultat.typeErreur, EB_AccEnNbreFautif);
    const Message alerte(&messages::MessageAlerteTelOuTelle_HabituellementSing, o);
    EXPECT_EQ(alerte.texte, erreur.texte + " Assurez-vous que le pluriel est justifié ici.");
    EXPECT_EQ(alerte.resultat.nature, 15);
    // This alert keeps niveau 2. It differs from the error above by nature 15 instead of 63 and by
    // the sentence added to the same text.
    EXPECT_EQ(alerte.resultat.niveau, 2u);
    EXPECT_EQ(alerte.resultat.article, 926);
  }
}

// Gender alone: nature 43 where the verdict gives it, 47 for «seul» and
// «tel que»; the same error type everywhere; nothing without the noun.
TEST_F(MessagesAccordsTelPrepositions, VerdictDesBuildersPartages) {
  Lectures l{{"excepté", "seul", "tel", "la", "ville"}, &perso_};
  SArbre* excepte = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 0}));
  // Built from a reading of category 208, then set to 43, the category that «seul» and «tel» get
  // directly from their readings.
  excepte->MetsCategorie(43);
  SArbre* seul = l.Noeud(l.Ajoute(Lu{.categorie = 43, .position = 1, .fixe = MotFixeSeulAdj}));
  SArbre* tel = l.Noeud(l.Ajoute(Lu{.categorie = 43, .position = 2, .fixe = MotFixeTelAdj}));
  SArbre* ville = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4, .genre = 2}));
  struct Cas {
    SArbre* noeud;
    std::uint16_t relation;
    std::uint16_t nature;
    const char* debut;
  };
  // One function is called for the three rows; the fixed word and the relation to the noun decide
  // which particular wording it returns.
  for (const Cas& k :
       {Cas{excepte, 246, 43, "\vGexcepté\vg s’accorde quand il est placé après le mot qu’il modifie (\vGville\vg)."},
        Cas{seul, 289, 47, "Bien qu’il ait ici le sens de l’adverbe «seulement», \vGseul\vg reste un adjectif"},
        Cas{tel, 307, 43, "\vGtel\vg s’accorde avec \vGville\vg, dont il est l’attribut"}}) {
    CorrectionCandidateFR o(k.noeud, nullptr);
    // lien describes the word itself and its relation, racine the noun that governs it. racine
    // comes first because lien stores its address.
    Maman racine{nullptr, ville, 0}, lien{&racine, k.noeud, k.relation};
    o.maman = &lien;
    // The noun can already be reached through the Maman chain, but that does not replace
    // noeudReferent: the text must stay empty until it is set.
    EXPECT_EQ(Message(&messages::MessageAccordAdjEtNom_Feminin, o).texte, "") << k.relation;
    o.noeudReferent = ville;
    const Message m(&messages::MessageAccordAdjEtNom_Feminin, o);
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // the text begins with that phrase.
    EXPECT_EQ(m.texte.rfind(k.debut, 0), 0u) << m.texte;
    EXPECT_EQ(m.resultat.nature, k.nature) << k.relation;
    EXPECT_EQ(m.resultat.typeErreur, EB_AccEnGenreFautif) << k.relation;
  }
  // A fresh candidate without a Maman link, so the «tel que» wording below rests on the node and
  // its related noun.
  CorrectionCandidateFR o(tel, nullptr);
  o.noeudReferent = ville;
  const Message telQue(&messages::MessageAccordTelQuePPAdj_Feminin, o);
  EXPECT_EQ(telQue.texte,
            "Ici, \vGtel\vg réfère à \vGville\vg; \vGtel\vg s’accorde donc en genre et en nombre avec ce mot.");
  EXPECT_EQ(telQue.resultat.nature, 47);
  EXPECT_EQ(telQue.resultat.typeErreur, EB_AccEnGenreFautif);
  CorrectionCandidateFR autre(seul, nullptr);
  autre.noeudReferent = ville;
  // With «seul» as the node instead of «tel», the same family of messages must switch to its other
  // wording.
  EXPECT_EQ(Message(&messages::MessageAccordTelQuePPAdj_Pluriel, autre).texte.rfind("Dans cette tournure où", 0), 0u);
}

TEST_F(MessagesAccordsTelPrepositions, TelQueNeutreEtTitres) {
  Lectures l{{"tel", "que", "prévu"}, &perso_};
  SArbre* tel = l.Noeud(l.Ajoute(Lu{.categorie = 43, .position = 0, .fixe = MotFixeTelAdj}));
  CorrectionCandidateFR o(tel, nullptr);
  const auto f = &messages::MessageAccordTelQuePPAdjCCirc_Invariable;
  EXPECT_NE(Message(f, o).texte.find("ne réfère à aucun autre mot dans la phrase."), std::string::npos);
  // The candidate points to this node, so changing its category from 43 to 365 is enough for the
  // next call to give the neutre wording.
  tel->MetsCategorie(365);
  const Message neutre(f, o);
  EXPECT_EQ(neutre.texte.rfind("\vGtel\vg reste neutre ici.", 0), 0u) << neutre.texte;
  EXPECT_EQ(neutre.resultat.article, guides::G_TelQue);
  const Message titre(&messages::MessageAccordTitreDeCivilitayNPApposay_Pluriel, o);
  EXPECT_EQ(titre.texte, "\vGtel\vg est pluriel quand on y appose des noms propres qui désignent plus d’une personne.");
  EXPECT_EQ(titre.resultat.prisme.Numero(), static_cast<int>(ePrismeFR::ErreursOrthographeFlexion));
  // The candidate never receives a related node in this test. The messages above manage without
  // it, while this one must come back empty.
  EXPECT_EQ(Message(&messages::MessageAccordOuvrirGrand_GenreEtNombreDuReferent, o).texte, "");
}

}  // namespace
