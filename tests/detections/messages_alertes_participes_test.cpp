// The participle alerts: the antecedent named once or after each mention of
// the object, the agreement before an infinitive written only where the
// form would change, «dû à» after the calque settings and the subject's
// number, and «œil-de-bœuf» without its hyphenated reading.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"

using essai::Droite;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// The base class supplies perso_, which each Lectures in this suite receives, and reglages_, which
// the test on calques modifies. Deriving from ::testing::Test directly would leave both undefined.
class MessagesAlertesParticipes : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesParticipes() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAlertesParticipes, InvariableAvecAttributDuCod) {
  Lectures l{{"cru", "la", "chose", "vraie"}, &perso_};
  SArbre* chose = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .genre = 2, .nombre = 1}));
  SArbre* autre = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}));
  // The dependant linked by relation 81 is the object, «chose». The message reads it as standing
  // for the related node, hence «mis pour vraie»; the nodes are built before the participle
  // because its list needs their pointers.
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 208}), {Droite(chose, 81)}), nullptr);
  // Two things are required, and each is removed in turn: here the object is present without a
  // related node, and at the end of the test the related node is present without the object.
  // Either lack gives an empty text.
  EXPECT_EQ(Message(&messages::MessageAlertePPInvOKAvecATTRCOD, o).texte, "");
  o.noeudReferent = autre;
  const Message m(&messages::MessageAlertePPInvOKAvecATTRCOD, o);
  EXPECT_EQ(m.texte,
            "Le participe passé \vGcru\vg est bien invariable si le véritable COD est une proposition incluant "
            "\vGchose\vg (mis pour \vGvraie\vg) et son attribut. Sinon, \vGcru\vg s’accorde avec \vGvraie\vg.");
  EXPECT_EQ(m.resultat.article, 193);
  EXPECT_EQ(m.resultat.typeErreur, EB_AccAVerifier);
  // Without a relation-81 dependant, none.
  CorrectionCandidateFR seul(l.Noeud(l.Ajoute(Lu{.categorie = 208})), nullptr);
  seul.noeudReferent = autre;
  EXPECT_EQ(Message(&messages::MessageAlertePPInvOKAvecATTRCOD, seul).texte, "");
}

// The invariable participle that does not agree with the antecedent: a
// message. (Fixture readings carry no semantic gender and number, so the
// agreeing cases need the built dictionary.)
TEST_F(MessagesAlertesParticipes, SuiviDUnInfinitif) {
  struct Cas {
    // The participle is 1, 1 and the antecedent 2, 2, so they differ in gender and in number and
    // agreeing would change the form «vu». That difference is what makes the message worth giving.
    std::uint8_t genrePP, nombrePP, genreAnt, nombreAnt;
    const char* debut;  // null: no message
  } cas[] = {{1, 1, 2, 2, "\vGvu\vg est bien invariable si son COD, "}};
  for (const Cas& c : cas) {
    Lectures l{{"vu", "les", "partir", "filles"}, &perso_};
    SArbre* cod = l.Noeud(l.Ajoute(Lu{.categorie = 108, .position = 1}));
    SArbre* inf = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 2}));
    // The participle carries two dependants, the object «les» through relation 81 and the
    // infinitive «partir» through 83. The antecedent «filles» is not one of them: it is passed as
    // the related node.
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 208, .genre = c.genrePP, .nombre = c.nombrePP}),
                                    {Droite(cod, 81), Droite(inf, 83)}),
                            nullptr);
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3, .genre = c.genreAnt, .nombre = c.nombreAnt}));
    const Message m(&messages::MessageAlertePPSuiviDUnInfin_AccAVerifier, o);
    if (!c.debut) {
      EXPECT_EQ(m.texte, "");
      continue;
    }
    EXPECT_EQ(m.texte.rfind(c.debut, 0), 0u) << m.texte;
    EXPECT_EQ(m.resultat.article, 208);
  }
}

TEST_F(MessagesAlertesParticipes, DuAPourGraceA) {
  // The alert setting on its own lowers the result to level 1 and the alerts prism. With
  // replacement also on, level 2 and the errors prism come back, as when both are off, so
  // replacement prevails over alerting.
  struct Cas {
    bool alerter, remplacer;
    std::uint32_t niveau;
    ePrismeFR prisme;
  } cas[] = {{false, false, 2, ePrismeFR::ErreursLexiqueAnglicismes},
             {true, false, 1, ePrismeFR::AlertesLexiqueAnglicismes},
             {true, true, 2, ePrismeFR::ErreursLexiqueAnglicismes}};
  Lectures l{{"dû"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 208, .nombre = 2})), nullptr);
  for (const Cas& c : cas) {
    // The candidate was built once, before the loop, yet each pass expects another level. The
    // settings are therefore read when the message is made, and both must be set before that line.
    reglages_->Mets(reglages_fr::pos::kExpressionsAnglaisesAlerterCalques, c.alerter);
    reglages_->Mets(reglages_fr::pos::kExpressionsAnglaisesRemplacerCalques, c.remplacer);
    const Message m(&messages::MessageAlertePPSeulDuAPourGraceA1, o);
    EXPECT_EQ(m.resultat.niveau, c.niveau);
    EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(c.prisme));
  }
  // The settings left by the last pass, both on, still hold here. The plural «attribuables» goes
  // with the number 2 given to the participle, and the text quotes the same form as the
  // suggestion.
  const Message m(&messages::MessageAlertePPSeulDuAPourGraceA2, o);
  EXPECT_EQ(m.resultat.suggestion.texte.PreteUTF8(), "attribuables");
  EXPECT_EQ(m.texte.rfind("Le remplacement par \vGattribuables\vg \vGà\vg ou par", 0), 0u) << m.texte;
}

TEST_F(MessagesAlertesParticipes, OeilDeBoeufSansLectureAvecTraitsDUnion) {
  // The words are three separate entries and only «œil» gets a reading, so there is no hyphenated
  // form to propose.
  Lectures l{{"œil", "de", "bœuf"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteOeilDeBoeuf, o).texte, "");
}

// The auxiliary alerts cite the verb; «convenir» names its construction,
// «disconvenir» has its own article.
TEST_F(MessagesAlertesParticipes, AuxiliaireSelonLeSens) {
  Lectures l{{"est", "convenu", "que"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 206, .fixe = MotFixeEtreV})), nullptr);
  for (const auto f : {&messages::MessageAlertePPConvenu_AuxFautif, &messages::MessageAlertePPDemeuray_AuxEtreAVerifier,
                       &messages::MessageAlertePPParu_AuxEtreAVerifier})
    EXPECT_EQ(Message(f, o).texte, "");
  // The pointer is kept because the node's category is changed further down, after it has been
  // linked to the candidate.
  SArbre* convenu = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 1}));
  o.noeudReferent = convenu;
  const Message m(&messages::MessageAlertePPConvenu_AuxFautif, o);
  EXPECT_EQ(m.texte,
            "Dans la construction \vGconvenir de qqch.\vg, l’emploi de l’auxiliaire \vGêtre\vg relève de la langue "
            "soutenue.");
  EXPECT_EQ(m.resultat.typeErreur, EB_AuxFautif);
  EXPECT_EQ(m.resultat.niveau, 0u);
  EXPECT_EQ(m.resultat.article, 568);
  // The node is changed in place, and the candidate still points to it. Category 208 gave
  // «convenir de qqch.»; 468 must give «convenir que…» with no other change.
  convenu->MetsCategorie(468);
  EXPECT_NE(Message(&messages::MessageAlertePPConvenu_AuxFautif, o).texte.find("\vGconvenir que…\vg"),
            std::string::npos);
  // The related node is still the one without a fixed word, so the article is 567. The node built
  // next has MotFixeDisconvenir and gets 568.
  EXPECT_EQ(Message(&messages::MessageAlertePPDisconvenu_AuxFautif, o).resultat.article, 567);
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 1, .fixe = MotFixeDisconvenir}));
  const Message d(&messages::MessageAlertePPDisconvenu_AuxFautif, o);
  EXPECT_EQ(d.resultat.article, 568);
  // The text quotes the written form, «convenu», although the fixed word names another verb: the
  // fixed word serves to choose the article, not the word displayed.
  EXPECT_EQ(d.texte.rfind("Le verbe \vGconvenu\vg se conjugue le plus souvent avec \vGavoir\vg.", 0), 0u) << d.texte;
}

}  // namespace
