// The comma messages whose wording, article, setting, level or suggestion
// depends on the occurrence: the related node or word, its category and
// position, the head of the link being visited, the alert variants.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_remplissage.h"
#include "message_essai.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Exercises comma messages on occurrences whose context is wired by hand, without changing a
// setting. A test adds readings through Lectures, builds a CorrectionCandidateFR on the word or
// comma concerned, then fills noeudReferent, motReferent, texteReferent or maman before passing it
// to essai::Message. Those fields supply the quoted word and steer the wording, so several tests
// reuse one candidate and change a single field between two messages. Where before and after
// matter, the occurrence sits at position 1 and the related word at 0 or 2.
class MessagesVirgules : public ::testing::Test {
 protected:
  MessagesVirgules() { InstalleRenduNoeuds(); }
};

// The related node's category decides the article while the text stays the same: 163, 164 and 167
// cite 647, whereas 157, 168 and even the non-conjunction 45 fall to 808.
TEST_F(MessagesVirgules, ConjonctionSuivieDUneVirgule) {
  struct Cas {
    std::uint16_t categorie;
    std::int32_t article;
  } cas[] = {{163, 647}, {164, 647}, {167, 647}, {157, 808}, {168, 808}, {45, 808}};
  for (const Cas& c : cas) {
    Lectures l{{"mais", ","}};
    SArbre* conj = l.Noeud(l.Ajoute(Lu{.categorie = c.categorie}));
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 191, .position = 1}), nullptr);
    // The message quotes its conjunction from this node, since the occurrence itself covers just
    // the comma at position 1.
    o.noeudReferent = conj;
    const Message m(&messages::MessageVirguleDeTrop_ApresConjCoord, o);
    EXPECT_EQ(m.resultat.article, c.article) << c.categorie;
    EXPECT_EQ(m.texte,
              "La conjonction \vGmais\vg ne requiert pas de virgule. Mais si on tient à en mettre une, c’est à gauche "
              "de \vGmais\vg qu’il faut la mettre, non à sa droite.");
  }
  // No related node is set on this candidate, so there is no word to quote and both functions must
  // leave the text empty.
  Lectures l({","});
  CorrectionCandidateFR sans(l.Ajoute(Lu{.categorie = 191}), nullptr);
  EXPECT_EQ(Message(&messages::MessageVirguleDeTrop_ApresConjCoord, sans).texte, "");
  EXPECT_EQ(Message(&messages::MessageVirguleDeTrop_ApresSigne, sans).texte, "");
}

TEST_F(MessagesVirgules, DoubleVirguleEtComplementIndirect) {
  Lectures l{{"parle", ",", ",", "à", "Paul"}};
  Mot* verbe = l.Ajoute(Lu{.categorie = 151});
  Mot* v1 = l.Ajoute(Lu{.categorie = 191, .position = 1});
  Mot* v2 = l.Ajoute(Lu{.categorie = 191, .position = 2});
  CorrectionCandidateFR une(v1, nullptr);
  // The candidate holds one more comma than the first, which turns "deux virgules" into "plusieurs
  // virgules".
  CorrectionCandidateFR deux(v1, v2, nullptr);
  EXPECT_EQ(Message(&messages::MessageVirguleDeTrop_DoubleVirgule, une).texte, "Il y a deux virgules consécutives.");
  EXPECT_EQ(Message(&messages::MessageVirguleDeTrop_DoubleVirgule, deux).texte,
            "Il y a plusieurs virgules consécutives.");

  // The head of the link being visited chooses the wording, not the related node.
  SArbre* tete = l.Noeud(verbe);
  SArbre* complement = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4}));
  // A link points to its parent link and to its node, so this chain makes the verb the head above
  // "Paul". Both links live on the stack and coi keeps the address of lien, so they must stay in
  // scope until the last message on coi.
  Maman racine{nullptr, tete, 0};
  Maman lien{&racine, complement, 12};
  CorrectionCandidateFR coi(v1, nullptr);
  coi.noeudReferent = tete;
  coi.maman = &lien;
  EXPECT_EQ(Message(&messages::MessageVirguleDeTrop_COI, coi).texte,
            "La virgule est de trop entre le verbe \vGparle\vg et son complément d’objet indirect.");
  // Setting this feature on the head is the sole change between the two messages. The comma goes
  // from standing between the verb and its complement to standing after that complement.
  tete->MetsTraitSyntaxique(22, true);
  EXPECT_EQ(Message(&messages::MessageVirguleDeTrop_COI, coi).texte,
            "La virgule est de trop après le complément d’objet indirect du verbe \vGparle\vg.");
  // The link is still in place, but without the related node there is no verb to quote, so the
  // text is empty.
  coi.noeudReferent = nullptr;
  EXPECT_EQ(Message(&messages::MessageVirguleDeTrop_COI, coi).texte, "");
}

// The quoted conjunction comes from the related word when that word is a conjunction placed after
// the occurrence, and otherwise from texteReferent. Category 45 at position 2 therefore quotes
// "pourtant", and 167 at position 0 quotes the written "mais". With neither source, as in the last
// row, there is no message.
TEST_F(MessagesVirgules, VirguleAvantMaisOuCar) {
  const std::string fin = " demande une virgule, sauf si les éléments coordonnés sont brefs.";
  struct Cas {
    std::uint16_t categorie;
    NoMotFixe fixe;
    int position;       // of the related word; the first word is at 1
    const char* ecrit;  // the text the detector wrote
    std::string texte;  // empty: no message
    std::uint16_t typeErreur;
  } cas[] = {
      {167, 0, 2, "", "La conjonction \vGmais\vg" + fin, EB_VirgRequiseMais},
      {163, MotFixeCar, 2, "", "La conjonction \vGmais\vg" + fin, EB_VirgRequiseCar},
      {45, 0, 2, "pourtant", "La conjonction \vGpourtant\vg" + fin, EB_VirgRequiseMais},
      {167, 0, 0, "mais", "La conjonction \vGmais\vg" + fin, EB_VirgRequiseMais},  // before: the written text
      {167, 0, 0, "", "", 0},
  };
  for (const Cas& c : cas) {
    // "mais" stands on both sides of "beau", so the related word reads the same at 0 and at 2 and
    // its position is what separates the cases.
    Lectures l{{"mais", "beau", "mais"}};
    // The fixed-word number affects the error type, not the quotation: MotFixeCar gives
    // EB_VirgRequiseCar although the word at position 2 reads "mais".
    Mot* lie = l.Ajoute(Lu{.categorie = c.categorie, .position = c.position, .fixe = c.fixe});
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 1, .position = 1}), nullptr);
    o.motReferent = lie;
    o.texteReferent = kdt::ChaineN(c.ecrit);
    const Message m(&messages::MessageVirguleRequise_AvantMais, o);
    EXPECT_EQ(m.texte, c.texte) << c.categorie << " " << c.position;
    if (c.texte.empty()) continue;
    EXPECT_EQ(m.resultat.typeErreur, c.typeErreur);
    EXPECT_EQ(m.resultat.reglage, IdReglage(2, 6, 2));
  }
  // Neither a related word nor a written text is supplied here, so nothing can be quoted.
  Lectures seul({"beau"});
  CorrectionCandidateFR sans(seul.Ajoute(Lu{.categorie = 1}), nullptr);
  EXPECT_EQ(Message(&messages::MessageVirguleRequise_AvantMais, sans).texte, "");
}

TEST_F(MessagesVirgules, VirguleAvantEtc) {
  Lectures l{{"pommes", "etc."}};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45}), nullptr);
  // With feature 337 on the related word, the point of "etc." also closes the message. The second
  // reading lacks it, and the sentence gets a full stop of its own after the quoted word.
  o.motReferent = l.Ajoute(Lu{.categorie = 163, .position = 1, .traits = {337}});
  EXPECT_EQ(Message(&messages::MessageVirguleRequise_AvantEtc, o).texte,
            "Une virgule est requise à gauche de \vGetc.\vg");
  o.motReferent = l.Ajoute(Lu{.categorie = 163, .position = 1});
  EXPECT_EQ(Message(&messages::MessageVirguleRequise_AvantEtc, o).texte,
            "Une virgule est requise à gauche de \vGetc.\vg.");
}

// Position decides the side of the comma: a related word at 2, after the occurrence, must be
// "précédé" by one, while at 0 it is "suivi". Outside the alert, 157 gives the firm "doit
// toujours" and 163 the milder "est généralement".
TEST_F(MessagesVirgules, EtCeciIncidentSelonLaConjonctionEtLaPosition) {
  struct Cas {
    std::uint16_t categorie;
    int position;  // of the related word; the first word is at 1
    bool alerte;
    const char* texte;
  } cas[] = {
      {157, 2, false, "Dans cette construction, \vGet\vg doit toujours être précédé d’une virgule."},
      {163, 0, false, "Dans cette construction, \vGet\vg est généralement suivi d’une virgule."},
      {157, 0, true, "Dans cette construction, \vGet\vg doit toujours être suivi d’une virgule."},
  };
  for (const Cas& c : cas) {
    Lectures l{{"et", "ce", "et"}};
    SArbre* lie = l.Noeud(l.Ajoute(Lu{.categorie = c.categorie, .position = c.position}));
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 122, .position = 1}), nullptr);
    o.noeudReferent = lie;
    // Node and word are set to the same reading, so the message gets a consistent referent
    // whichever field it consults.
    o.motReferent = lie->mot;
    const Message m(c.alerte ? &messages::MessageVirguleRequise_EtCeciIncident_Alerte
                             : &messages::MessageVirguleRequise_EtCeciIncident,
                    o);
    EXPECT_EQ(m.texte, c.texte);
    EXPECT_EQ(m.resultat.niveau, c.alerte ? 0u : 2u);
    EXPECT_EQ(m.resultat.prisme.Numero(), c.alerte ? 203 : 169);
    // The alert proposes a replacement, the covered word plus a comma, so "ce" becomes "ce,". The
    // plain variant leaves the suggestion empty.
    EXPECT_EQ(m.resultat.suggestion.texte.PreteUTF8(), c.alerte ? "ce," : "");
    EXPECT_EQ(m.resultat.article, 556);
  }
}

// One candidate covering "Bonjour Paul" goes through six functions, so any difference in setting,
// level, prism or suggestion comes from the function. The two plain variants have level 2, prism
// 169 and no suggestion; the other four have prism 203, a lower level and a suggestion ending in a
// comma.
TEST_F(MessagesVirgules, VariantesDeLaMiseEnApostropheEtDesAlertes) {
  Lectures l{{"Bonjour", "Paul"}};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45}), l.Ajoute(Lu{.categorie = 68, .position = 1}), nullptr);
  struct Cas {
    ResultatMessage* (*f)(ResultatMessage*, CorrectionCandidateFR&);
    IdReglage reglage;
    std::uint32_t niveau;
    std::uint16_t prisme;
    const char* suggestion;
  } cas[] = {
      {&messages::MessageVirguleRequise_MiseEnApostrophe, IdReglage(2, 6, 4), 2, 169, ""},
      {&messages::MessageVirguleRequise_MiseEnApostrophe_Alerte, IdReglage(2, 6, 4), 1, 203, "Bonjour,"},
      {&messages::MessageVirguleRequise_MiseEnApostrophe_BonjourPaul, IdReglage(2, 6, 3), 2, 169, ""},
      {&messages::MessageVirguleRequise_RelatExplicative, IdReglage(2, 6, 4), 0, 203, "Bonjour,"},
      {&messages::MessageVirguleRequise_VirgComplAdv, IdReglage(2, 6, 4), 0, 203, "Bonjour,"},
      // The whole covered text, as typed.
      {&messages::MessageVirguleRequise_CCircCourtDebutDePhrase, IdReglage(2, 6, 4), 0, 203, "Bonjour Paul,"},
  };
  for (const Cas& c : cas) {
    // The message text is streamed on failure because the rows carry no label of their own to
    // identify the function.
    const Message m(c.f, o);
    EXPECT_EQ(m.resultat.reglage, c.reglage) << m.texte;
    EXPECT_EQ(m.resultat.niveau, c.niveau) << m.texte;
    EXPECT_EQ(m.resultat.prisme.Numero(), c.prisme) << m.texte;
    EXPECT_EQ(m.resultat.suggestion.texte.PreteUTF8(), c.suggestion) << m.texte;
  }
  // These two functions differ in what they presume: the first asks for a preceding comma alone,
  // the second acknowledges that a following comma is needed as well.
  EXPECT_EQ(Message(&messages::MessageVirguleRequise_PointExpressifChercheVirgG, o).texte,
            "Un élément explicatif, tel un complément de phrase, doit être précédé d’une virgule.");
  EXPECT_EQ(Message(&messages::MessageVirguleRequise_VirgDChercheVirgG, o).texte,
            "Un élément explicatif, tel un complément de phrase, doit être non seulement suivi, mais aussi précédé "
            "d’une virgule.");
}

}  // namespace
