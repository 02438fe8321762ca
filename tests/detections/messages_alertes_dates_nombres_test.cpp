// The alerts on dates, on the number of a complement in «de» and on the
// number of determiners: the proposed text by gender and fixed word, the
// article and prism by trait and word, the sentences added for a
// determiner, and the empty result without what they cite.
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
#include "message_essai.h"
#include "mots/message_detection.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks alerts about dates, complements in «de» and determiners, mainly how one trait, fixed word
// or category changes the sentence, the suggestion or the guide article. Each test places nodes in
// a candidate, runs a builder through Message and reads back text and constants. Builders that
// cite a referent are first run without one and must then return an empty text.
class MessagesAlertesDates : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesDates() { InstalleRenduNoeuds(); }
};

// The unnamed namespace gives these helpers internal linkage, so another test file can define the
// same names without a clash at link time.
std::uint16_t Prisme(const Message& m) { return m.resultat.prisme.Numero(); }
std::string Suggestion(const Message& m) { return m.resultat.suggestion.texte.PreteUTF8(); }

// The plural proposed for a masculine epithet needs the lexicon: see the host tool's tests.
TEST_F(MessagesAlertesDates, EpitheteDeDatesCoordonnees) {
  Lectures l{{"derniers"}, &perso_};
  // With genre 2 the advice is still written but no replacement is proposed, so the text and the
  // suggestion have to be checked separately.
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 51, .genre = 2, .nombre = 1})), nullptr);
  const Message m(&messages::MessageAlerteDateEpitPostAvecDateCoordMoisCourant, o);
  EXPECT_EQ(m.texte, "\vGderniers\vg s’écrit au pluriel s’il qualifie plusieurs jours du mois courant.");
  EXPECT_TRUE(m.resultat.suggestion.EstVide());
  EXPECT_EQ(m.resultat.article, guides::G_DernierDansDates);
  EXPECT_EQ(m.resultat.typeErreur, EB_AVerifier);
}

TEST_F(MessagesAlertesDates, SaisonEtQuantieme) {
  // Only the first pair spells out its type; the bare braces after it are converted to the type
  // deduced from that one. A fixed word of 0 shows that «automne» is the fallback.
  for (const auto& [fixe, saison] :
       {std::pair<NoMotFixe, const char*>{MotFixeEte, "été"}, {MotFixeHiver, "hiver"}, {0, "automne"}}) {
    Lectures l{{"vacances", "saisons"}, &perso_};
    SArbre* premier = l.Noeud(l.Ajoute(Lu{.categorie = 45}));
    SArbre* dernier = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .fixe = fixe}));
    CorrectionCandidateFR o(premier, dernier, nullptr);
    const Message m(&messages::MessageAlerteDeNSaison_HabituellementSing, o);
    // The season's name comes from the fixed word of the last node, while the cited word is that
    // node's own text. With MotFixeHiver the sentence thus speaks of «pour l’hiver» yet cites
    // «saisons», and the suggestion is «d’hiver».
    EXPECT_EQ(m.texte, std::string("Si \vGd’\vg\vGsaisons\vg signifie ici «pour l’") + saison +
                           "», \vGsaisons\vg devrait s’écrire au singulier. Assurez-vous que le pluriel est justifié.");
    EXPECT_EQ(Suggestion(m), std::string("d’") + saison);
  }
  Lectures l{{"01"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 69})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteDateQuantiemeFautifDebuteParZero, o).texte,
            "Ce chiffre ne peut pas servir à former une date. Enlevez le zéro.");
  // Run on the same «01» as the builder before it, this one still writes its own sentence:
  // choosing between the two is left to the caller, as neither looks at the leading zero.
  const Message sans(&messages::MessageAlerteDateQuantiemeFautifNeDebutePasParZero, o);
  EXPECT_EQ(sans.texte,
            "Ce chiffre ne peut pas servir à former une date. Seuls les entiers (positifs) sans décimales à partir "
            "de 1 (et jusqu’à 31) le peuvent.");
  EXPECT_EQ(Prisme(sans), static_cast<std::uint16_t>(ePrismeFR::ErreursOrthographeGraphie));
  const Message jour(&messages::MessageAlerteDateJourSuperfluEnteteDeLettre, o);
  // The suggestion is compared with a shared constant instead of a text, since this alert proposes
  // no replacement wording.
  EXPECT_EQ(jour.resultat.suggestion, kSuggereSuppression);
}

// The trait test comes before the «tout» test.
TEST_F(MessagesAlertesDates, PlurielSousEntenduParDes) {
  struct Cas {
    std::vector<std::uint16_t> traits;
    NoMotFixe fixe;
    std::int32_t article;
    ePrismeFR prisme;
  };
  // The first row carries both trait 2010 and MotFixeToutN, so it is the one that fails if the two
  // tests are swapped: it would then get G_NomTout and the «tout» prism.
  for (const Cas& cas : {Cas{{2010}, MotFixeToutN, guides::G_PlurAdjRegleDeBase, ePrismeFR::AlertesOrthographeDivers},
                         Cas{{}, MotFixeToutN, guides::G_NomTout, ePrismeFR::AlertesGrammaireTout},
                         Cas{{}, 0, guides::G_DetDeAccord, ePrismeFR::AlertesGrammaireNom}}) {
    Lectures l{{"tout"}, &perso_};
    CorrectionCandidateFR o(
        l.Noeud(l.Ajoute(Lu{.categorie = 45, .traits = cas.traits, .fixe = cas.fixe, .genre = 1, .nombre = 1})),
        nullptr);
    const Message m(&messages::MessageAlerteDetDeAdjPreNom_Pluriel, o);
    EXPECT_EQ(m.resultat.article, cas.article);
    EXPECT_EQ(Prisme(m), static_cast<std::uint16_t>(cas.prisme));
    EXPECT_NE(m.texte.find("doit être au pluriel, car le contexte sous-entend qu’il y a \vGdes\vg \vG"),
              std::string::npos)
        << m.texte;
  }
}

TEST_F(MessagesAlertesDates, FraisEtNomsDeMesure) {
  const std::string phrase = "Si le nom \vGfrais\vg désigne ici une somme à débourser, le pluriel est requis.";
  Lectures l{{"au", "frais", "dollars"}, &perso_};
  struct Cas {
    Lu lu;
    std::string texte;
  };
  // The added sentence depends on the reading, not on the word, which is «au» in all three rows. A
  // determiner with morpho 1 gives «aux», one without it gives «les», and a noun adds nothing.
  for (const Cas& cas : {Cas{Lu{.categorie = 53, .morpho = 1}, phrase + " Écrivez \vGaux\vg."},
                         Cas{Lu{.categorie = 53}, phrase + " Écrivez \vGles\vg."}, Cas{Lu{.categorie = 45}, phrase}}) {
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(cas.lu)), nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteNomFrais_DetHabituellementPlur, o).texte, cas.texte);
  }
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 53})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteDetAdjNomMesure_HabituellementPlur, o).texte, "");
  // The info 1717 marks the noun as an amount of money and brings the example with dollars. The
  // same word without it, further down, gets only the general «avec un nom de mesure».
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .infos = {1717}}));
  EXPECT_NE(Message(&messages::MessageAlerteDetAdjNomMesure_HabituellementPlur, o)
                .texte.find("avec un montant d’argent. Reformulez au pluriel si possible (ex.: \vIdix autres "
                            "dollars\vi, plutôt que \vIun autre dix dollars\vi)."),
            std::string::npos);
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  EXPECT_NE(Message(&messages::MessageAlerteDetAdjNomMesure_HabituellementPlur, o).texte.find("avec un nom de mesure."),
            std::string::npos);
}

TEST_F(MessagesAlertesDates, ReferentRequis) {
  Lectures l{{"le", "lundi"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 53})), nullptr);
  // These builders share one signature, so a single loop variable can hold each pointer in turn;
  // the candidate must still be without a referent at this point.
  for (auto f : {&messages::MessageAlerteDateDetMalPlacay, &messages::MessageAlerteDeNAvecSortePlur_HabituellementPlur,
                 &messages::MessageAlerteDeNFoisonAvecPartitifInusite_HabituellementPlur2,
                 &messages::MessageAlerteDeNSurNum_Singulier,
                 &messages::MessageAlerteDeNMereTrPlurOuFoisonSelonSens_HabituellementPlur})
    EXPECT_EQ(Message(f, o).texte, "");
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  // The order in the advice comes from the roles of the nodes, not from their positions: the first
  // node, the determiner, is put before the referent in the proposed wording and after it in the
  // rejected one.
  EXPECT_EQ(Message(&messages::MessageAlerteDateDetMalPlacay, o).texte,
            "Écrivez \vGle\vg \vGlundi\vg plutôt que \vGlundi\vg \vGle\vg.");
}

}  // namespace
