// The noun-number alerts: the question after «sans» by gender and number,
// «maître de conférence(s)», the article before a mass noun, the preposition
// named after a mass noun, and the numeral of a fraction.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "message_essai.h"
#include "verbule/guides.h"

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// The rendering is installed once per test, before the body, because nearly all the sentences
// compared below contain a word quoted from a node.
class MessagesAlertesNombreNoms : public ::testing::Test {
 protected:
  MessagesAlertesNombreNoms() { InstalleRenduNoeuds(); }
};

// Gender shapes the question, with «une seule» placed before the noun for 2 and «seulement un ou
// une» when it is unset (0), which moves the noun to the end. Number shapes the answer: the number
// the noun already has is confirmed first, then the other is given as the correction.
TEST_F(MessagesAlertesNombreNoms, QuestionApresSans) {
  struct Cas {
    std::uint8_t genre, nombre;
    const char* texte;
  } cas[] = {
      {2, 1,
       "S’il y en avait, y aurait-il \vGune seule\vg \vGidée\vg ou \vGplusieurs\vg? Une seule: le singulier est "
       "correct; plusieurs: il faut le pluriel."},
      {0, 2,
       "S’il y en avait, y aurait-il \vGseulement un ou une\vg ou \vGplusieurs\vg \vGidée\vg? Plusieurs: le pluriel "
       "est correct; seulement un ou une: il faut le singulier."},
  };
  for (const Cas& c : cas) {
    Lectures l({"idée"});
    // The noun is quoted exactly as read, «idée», even in the row whose number is plural; the
    // wording follows the reading's values, not the ending.
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .genre = c.genre, .nombre = c.nombre})), nullptr);
    const Message m(&messages::MessageAlerteNomAvecPrepSans_NombreAVerifier, o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.article, 509);
    EXPECT_EQ(m.resultat.typeErreur, EB_NombreToutCourt);
  }
}

TEST_F(MessagesAlertesNombreNoms, MaitreDeConference) {
  // The suggestion is the opposite of the number read: plural (2) proposes «conférence», singular
  // (1) proposes «conférences». The written word is «conférences» in both rows, so the number
  // alone decides.
  for (const auto& [nombre, propose] : {std::pair{2, "conférence"}, std::pair{1, "conférences"}}) {
    Lectures l{{"maître", "conférences"}};
    SArbre* maitre = l.Noeud(l.Ajoute(Lu{.categorie = 45}));
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .nombre = std::uint8_t(nombre)})),
                            nullptr);
    // «maître» is already built but not yet linked. Its mere presence among the readings must not
    // be enough: the message depends on noeudReferent.
    EXPECT_EQ(Message(&messages::MessageAlerteMaitreDeConference, o).texte, "");
    o.noeudReferent = maitre;
    const Message m(&messages::MessageAlerteMaitreDeConference, o);
    EXPECT_EQ(m.resultat.suggestion.texte.PreteUTF8(), propose);
    // The expression is quoted in two adjoining pairs of marks, the second beginning with the
    // space before «de», so the space must not be moved between them. The number of «conférence»
    // here is the one read, the reverse of the suggestion.
    EXPECT_EQ(m.texte.rfind(nombre == 2 ? "Le pluriel est correct si l’expression \vGmaître\vg\vG de conférences\vg"
                                        : "Le singulier est correct si l’expression \vGmaître\vg\vG de conférence\vg",
                            0),
              0u)
        << m.texte;
    // The expected article is asked of the guide and not written as a number, so this check
    // follows LienDicoLoc() if its value changes.
    EXPECT_EQ(m.resultat.article, ArborescenceGuide::LienDicoLoc());
  }
}

TEST_F(MessagesAlertesNombreNoms, NomNonComptable) {
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    // Elision comes before gender: «eau» and «farine» are both 2, yet the vowel gives «de l’» and
    // the consonant «de la ». The trailing space belongs to the value, as the noun's mark follows
    // it directly, and the article stays outside the marks.
    const char* de;
  } cas[] = {{"eau", 2, "de l’"}, {"farine", 2, "de la "}, {"sucre", 1, "du "}};
  for (const Cas& c : cas) {
    Lectures l{{"des", c.nom}};
    SArbre* det = l.Noeud(l.Ajoute(Lu{.categorie = 53}));
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = c.genre})), nullptr);
    o.noeudReferent = det;
    const Message m(&messages::MessageAlerteDetNomDetPlurFoison_HabituellementPlur, o);
    EXPECT_EQ(m.texte, std::string("Le singulier est correct seulement si on parle ") + c.de + "\vG" + c.nom +
                           "\vg, et pas du nom comptable. Ajustez le nombre au besoin.");
    EXPECT_EQ(m.resultat.niveau, 1u);
    EXPECT_EQ(m.resultat.article, 505);
  }
  // After «de» the preposition is named, after any other «en».
  for (const auto& [prep, fixe, nom] :
       {std::tuple<const char*, NoMotFixe, const char*>{"de", MotFixeDePrep, "\vGde\vg"},
        std::tuple<const char*, NoMotFixe, const char*>{"en", 0, "\vGen\vg"}}) {
    // The preposition is at position 0 and is the related node, while the noun at 1 is the word in
    // question.
    Lectures l{{prep, "sucres"}};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1})), nullptr);
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 1, .fixe = fixe}));
    const Message m(&messages::MessageAlerteDetDe_HabituellementSing, o);
    // Searching through «. Assurez-vous» checks that the preposition ends its sentence, with
    // nothing added after it.
    EXPECT_NE(m.texte.find(std::string("avec la préposition ") + nom + ". Assurez-vous"), std::string::npos) << m.texte;
    EXPECT_EQ(m.resultat.niveau, 2u);
  }
}

// The fraction's numeral: relation 215, else 128; none, no message.
TEST_F(MessagesAlertesNombreNoms, NumeralDeLaFraction) {
  for (const std::uint16_t relation : {std::uint16_t(215), std::uint16_t(128), std::uint16_t(1)}) {
    Lectures l{{"la", "moitié", "deux", "tiers"}};
    // «deux» must exist before «tiers», which takes it as a dependant. The candidate's own node is
    // «la», so the numeral is reached through the related node «tiers»; «moitié» gets no reading.
    SArbre* deux = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 2}));
    SArbre* tiers = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}), {Gauche(deux, relation)});
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 53})), nullptr);
    o.noeudReferent = tiers;
    const Message m(&messages::MessageAlerteNombreFautifDetSingAvecFraction, o);
    // Relations 215 and 128 must give the same text. Relation 1 stands for any link that is not
    // looked up: the numeral is attached, yet the message is empty.
    EXPECT_EQ(m.texte, relation == 1 ? ""
                                     : "Avec \vGdeux\vg et \vGtiers\vg, l’emploi d’un déterminant singulier relève "
                                       "plutôt de l’oral. À l’écrit, le pluriel conviendrait mieux.");
  }
}

// The generic word of trait 4335 is shown and proposed; none without it.
TEST_F(MessagesAlertesNombreNoms, MarqueDeposee) {
  Lectures l({"frigidaire"});
  CorrectionCandidateFR sans(l.Ajoute(Lu{.categorie = 45}), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteNomDeposayAbusif, sans).texte, "");
  // A second reading of the same word carries the generic name as the text value of trait 4335. It
  // is written as UTF-16 and expected back in UTF-8. In the sentence it has no marks, since only
  // the trademark is quoted from the document.
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45, .valeurs = {{4335, ValeurTrait::Texte(u"réfrigérateur")}}}),
                          nullptr);
  const Message m(&messages::MessageAlerteNomDeposayAbusif, o);
  EXPECT_EQ(m.texte, "Utilisez réfrigérateur s’il n'est pas question de la marque déposée \vGfrigidaire\vg.");
  EXPECT_EQ(m.resultat.suggestion.texte.PreteUTF8(), "réfrigérateur");
  EXPECT_EQ(m.resultat.typeErreur, EB_MarqueDeCommerce);
  EXPECT_EQ(m.resultat.niveau, 1u);
}

// The kind of unit comes from the unit's inflection information; the alert
// says «préférablement» and proposes the masculine singular.
TEST_F(MessagesAlertesNombreNoms, InvariableApresUnite) {
  struct Cas {
    // Code 1703 alone gives the unit of mass, but next to 1717 it gives the plain «unité», so the
    // test for 1717 has to prevail. With no code at all the unit is taken to be a currency.
    std::vector<std::uint16_t> infos;
    const char* sorte;
  };
  for (const Cas& cas :
       {Cas{{1717, 1703}, "unité"}, Cas{{1703}, "unité de mesure de masse"}, Cas{{}, "unité monétaire"}}) {
    Lectures l{{"kilos", "nets"}};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1, .genre = 1, .nombre = 2})), nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteNetEtBrutAvecMonnaieOuMesure_Invariable, o).texte, "");
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 45, .infos = cas.infos}));
    const Message alerte(&messages::MessageAlerteNetEtBrutAvecMonnaieOuMesure_Invariable, o);
    EXPECT_EQ(alerte.texte,
              std::string("\vGnets\vg est préférablement invariable quand il suit une ") + cas.sorte + ".");
    EXPECT_EQ(alerte.resultat.typeErreur, EB_HabituellementSing);
    EXPECT_EQ(alerte.resultat.niveau, 0u);
    // The firm version runs on the same candidate. It must keep the same kind of unit while
    // dropping «préférablement», and it has its own error type, so the two sentences should be
    // changed together.
    const Message erreur(&messages::MessageAccordNetEtBrutAvecMonnaieOuMesure_Invariable, o);
    EXPECT_EQ(erreur.texte, std::string("\vGnets\vg est invariable quand il suit une ") + cas.sorte + ".");
    EXPECT_EQ(erreur.resultat.typeErreur, EB_Inv);
    EXPECT_EQ(erreur.resultat.article, 1618);
  }
}

}  // namespace
