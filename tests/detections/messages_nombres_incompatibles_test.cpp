// The number incompatibility messages (the number named, the nodes swapped,
// the wording chosen by a trait of the complement) and the comparison of a
// word with the person addressed as the pronoun settings describe it.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks the messages about two words whose numbers clash, then those comparing a word with the
// person the pronoun settings describe. An occurrence holds one word and noeudReferent the other;
// without the second the tested texts are empty. Some builders write fixed wording around the two
// citations, while others read the number, the traits or the settings. The last test writes
// settings through the fixture's reglages_, and they stay in force until overwritten, so its steps
// must keep their order.
class MessagesNombresIncompatibles : public essai::AvecReglagesFR {
 protected:
  MessagesNombresIncompatibles() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesNombresIncompatibles, DeuxNoeudsEtLeurNombre) {
  Lectures l{{"maints", "pitié"}, &perso_};
  SArbre* det = l.Noeud(l.Ajoute(Lu{.categorie = 53, .nombre = 2}));
  SArbre* nom = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .nombre = 1}));
  CorrectionCandidateFR o(det, nullptr);
  // Both builders cite two nodes, so the determiner alone gives an empty text.
  EXPECT_EQ(Message(&messages::MessageAlerteNombreIncompatible_DetTjrsPlurNomTjrsSing1, o).texte, "");
  EXPECT_EQ(Message(&messages::MessageAlerteNombreIncompatible_MorphoLex, o).texte, "");
  o.noeudReferent = nom;
  EXPECT_EQ(Message(&messages::MessageAlerteNombreIncompatible_DetTjrsPlurNomTjrsSing1, o).texte,
            "\vGmaints\vg, toujours pluriel, et \vGpitié\vg, toujours singulier, sont incompatibles en nombre.");
  // This variant cites the referent first. Its "toujours pluriel" and "toujours singulier" belong
  // to the sentence, not to the nodes: "pitié" is called plural although its reading has number 1.
  EXPECT_EQ(Message(&messages::MessageAlerteNombreIncompatible_DetTjrsPlurNomTjrsSing2, o).texte,
            "\vGpitié\vg, toujours pluriel, et \vGmaints\vg, toujours singulier, sont incompatibles en nombre.");
  // Here the number named comes from the occurrence: number 2 on "maints" gives "toujours
  // pluriel", and the referent is cited without one.
  const Message m(&messages::MessageAlerteNombreIncompatible_MorphoLex, o);
  EXPECT_EQ(m.texte, "\vGmaints\vg, toujours pluriel, et \vGpitié\vg sont incompatibles en nombre.");
  EXPECT_EQ(m.resultat.nature, 5);
  EXPECT_EQ(m.resultat.niveau, 2u);
  // A word of both numbers names none.
  CorrectionCandidateFR deux(l.Noeud(l.Ajoute(Lu{.categorie = 53, .nombre = 3})), nullptr);
  // The referent is the same as before, so the empty text comes from number 3 on the occurrence.
  deux.noeudReferent = nom;
  EXPECT_EQ(Message(&messages::MessageAlerteNombreIncompatible_MorphoLex, deux).texte, "");
}

// Trait 1374 on the complement: the plural is imposed in some senses only.
TEST_F(MessagesNombresIncompatibles, ComplementQuiImposeLePluriel) {
  for (const bool certains : {false, true}) {
    Lectures l{{"foule", "gens"}, &perso_};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
    // Both passes give the complement exactly one trait, so only its value changes the wording.
    // The two casts keep the conditional a std::uint16_t; with plain literals it would be an int,
    // and narrowing it inside the braces would not compile.
    o.noeudReferent = l.Noeud(
        l.Ajoute(Lu{.categorie = 45, .position = 1, .traits = {certains ? std::uint16_t(1374) : std::uint16_t(1)}}));
    const Message m(&messages::MessageAlerteNombreIncompatible_DeNTjrsSing, o);
    EXPECT_EQ(m.texte, certains ? "\vGfoule\vg, toujours singulier, semble contredire \vGgens\vg, qui impose le "
                                  "pluriel dans certains de ses sens."
                                : "\vGfoule\vg, toujours singulier, contredit \vGgens\vg, qui impose le pluriel.");
    EXPECT_EQ(m.resultat.article, 505);
  }
}

TEST_F(MessagesNombresIncompatibles, RepriseArticleEtNiveau) {
  Lectures l{{"chacun", "tous"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 108, .position = 1}));
  // The same pair goes through three builders of one family. This one links article 190 at level
  // 0, the next has article 0, and the one for an always singular agent rises to level 2.
  const Message tous(&messages::MessageAlerteNombreIncompatible_AgentSingReprisePlurGAccordTousEtMotsRepris, o);
  EXPECT_EQ(tous.texte, "\vGchacun\vg devrait être au pluriel quand il est repris par \vGtous\vg.");
  EXPECT_EQ(tous.resultat.article, 190);
  EXPECT_EQ(tous.resultat.niveau, 0u);
  EXPECT_EQ(Message(&messages::MessageAlerteNombreIncompatible_AgentSingReprisePlurGInvalide, o).resultat.article, 0);
  const Message singulier(&messages::MessageAlerteNombreIncompatible_AgentTjrsSingReprisePlurGInvalide, o);
  EXPECT_EQ(singulier.resultat.niveau, 2u);
  EXPECT_EQ(singulier.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursGrammaireNom));
}

// «nous» set to masculine singular: a plural participle gets the alert, a
// singular one (aligned by the correction) the error; «tu» «selon le cas»
// gives no gender message.
TEST_F(MessagesNombresIncompatibles, DestinataireSelonLesReglages) {
  // This value is set once for the whole table below, since the builders read it at each call.
  reglages_->Mets(reglages_fr::pos::kPronomsNous, 4);
  Lectures l{{"soyons", "prudents", "prudent"}, &perso_};
  // Person 1 with number 2 is what makes the implied subject «nous»; the second part of the test
  // uses person 2 with number 1 for «tu».
  SArbre* verbe = l.Noeud(l.Ajoute(Lu{.categorie = 151, .nombre = 2, .personnes = 1}));
  // The four rows cross the number of the word with the builder. Number 2 answers only to the
  // alert and number 1 only to the agreement error; the two other pairings must stay silent.
  struct Cas {
    std::uint8_t nombre;
    int position;
    bool alerte;
    const char* texte;  // empty: no message
  } cas[] = {
      {2, 1, true,
       "Selon vos réglages, \vGnous\vg (sujet sous-entendu de \vGsoyons\vg), représente une seule personne. "
       "Assurez-vous que le pluriel est justifié ici."},
      {2, 1, false, ""},
      {1, 2, false,
       "Selon vos réglages, \vGnous\vg (sujet sous-entendu de \vGsoyons\vg), représente une seule personne; "
       "\vGprudent\vg devrait donc être au singulier."},
      {1, 2, true, ""},
  };
  for (const Cas& c : cas) {
    // The position picks the spelling, 1 for "prudents" and 2 for "prudent", and must match the
    // row's number because the error text cites the word.
    CorrectionCandidateFR o(
        l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = c.position, .genre = 1, .nombre = c.nombre})), nullptr);
    auto f = c.alerte ? &messages::MessageAlerteNombreIncompatible_PPSApostrophe
                      : &messages::MessageAccordPPSApostrophe_NombreIncompatible;
    // The verb supplies the pronoun and is cited in the text, so even the rows that expect a
    // message give none before it is set.
    EXPECT_EQ(Message(f, o).texte, "");
    o.noeudReferent = verbe;
    const Message m(f, o);
    EXPECT_EQ(m.texte, c.texte);
    if (*c.texte) {
      // The message points back to the setting it relies on, so the identifier must be the one
      // changed above.
      EXPECT_EQ(m.resultat.reglage, IdReglageFR(reglages_fr::pos::kPronomsNous));
      EXPECT_EQ(m.resultat.typeErreur, c.alerte ? EB_NombreToutCourt : EB_NombreIncompatible);
    }
    // Gender: masculine set, a masculine word agrees.
    EXPECT_EQ(Message(&messages::MessageAlerteApostropheGenreAVerifier, o).texte, "");
    // Unlike the verification alert, this builder gives its sentence although the word is already
    // masculine. The conversion to std::string lets the cited spelling be joined to the literals
    // with +.
    EXPECT_EQ(Message(&messages::MessageAccordApostrophe_GenreSemDuReferent, o).texte,
              "Selon vos réglages, \vGnous\vg (sujet sous-entendu de \vGsoyons\vg), représente quelqu’un de sexe "
              "masculin; \vG" +
                  std::string(c.position == 1 ? "prudents" : "prudent") + "\vg devrait donc être au masculin.");
  }
  Lectures t{{"sois", "prudente"}, &perso_};
  // A feminine word (gender 2) is needed here, since a masculine one would agree with the setting
  // and could not show the alert.
  CorrectionCandidateFR o(t.Noeud(t.Ajoute(Lu{.categorie = 208, .position = 1, .genre = 2, .nombre = 1})), nullptr);
  o.noeudReferent = t.Noeud(t.Ajoute(Lu{.categorie = 151, .nombre = 1, .personnes = 2}));
  // Value 1 leaves the gender open, so the feminine raises nothing. The same occurrence is run
  // again with value 3, which stands for a man, and the alert appears.
  reglages_->Mets(reglages_fr::pos::kPronomsGenreTu, 1);
  EXPECT_EQ(Message(&messages::MessageAlerteApostropheGenreAVerifier, o).texte, "");
  reglages_->Mets(reglages_fr::pos::kPronomsGenreTu, 3);
  const Message g(&messages::MessageAlerteApostropheGenreAVerifier, o);
  EXPECT_EQ(g.texte,
            "Selon vos réglages, \vGtu\vg (sujet sous-entendu de \vGsois\vg), représente quelqu’un de sexe masculin. "
            "Assurez-vous que le féminin est justifié ici.");
  EXPECT_EQ(g.resultat.typeErreur, EB_GenreAVerifierSurPron);
}

}  // namespace
