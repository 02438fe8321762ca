// The alerts from agreements to verify to the tense concordance: the
// wording chosen by gender, number, tense and settings, the proposed text,
// and the empty result without what they cite.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "mots/message_detection.h"
#include "reglages/positions_reglages.h"
#include "verbule/guides.h"

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Fixture for the alerts that depend on settings: the base supplies perso_ for the readings and
// reglages_, which a test may change before it asks for a message. The node renderer is installed
// here because nearly every expected text quotes a node between \vG and \vg.
class MessagesAlertesUsages : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesUsages() { InstalleRenduNoeuds(); }
};

// Reduces the prism of a result to its number, so that it can be compared with an ePrismeFR
// enumerator cast to the same 16-bit type.
std::uint16_t Prisme(const Message& m) { return m.resultat.prisme.Numero(); }

TEST_F(MessagesAlertesUsages, AdjectifDeNomsCoordonnes) {
  // The nouns' gender is looked at before the adjective's. Nouns of gender 2 give «une seule» even
  // with an adjective of gender 1; nouns of gender 3 leave the choice to the adjective, so 2 gives
  // «une seule» and 1 gives «un seul». Category 75 replaces «est» by «occupe le … rang».
  struct Cas {
    std::uint8_t genreNoms, genreAdjectif;
    std::uint16_t categorie;
    const char* milieu;
  };
  for (const Cas& cas :
       {Cas{2, 1, 51, "une seule est \vGpremiers\vg"}, Cas{3, 2, 51, "une seule est \vGpremiers\vg"},
        Cas{3, 1, 51, "un seul est \vGpremiers\vg"}, Cas{1, 1, 75, "un seul occupe le \vGpremiers\vg rang"}}) {
    Lectures l{{"premiers", "noms"}, &perso_};
    // The quoted word stays «premiers» in all four cases, since it is the text at position 0. The
    // wording varies with the category and gender given to the reading, not with the spelling.
    SArbre* adjectif =
        l.Noeud(l.Ajoute(Lu{.categorie = cas.categorie, .position = 0, .genre = cas.genreAdjectif, .nombre = 1}));
    SArbre* noms = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = cas.genreNoms, .nombre = 2}));
    CorrectionCandidateFR o(adjectif, nullptr);
    // Without the coordinated nouns as related node there is nothing to cite, so the text is
    // empty; the next line adds them to the same candidate.
    EXPECT_EQ(Message(&messages::MessageAlerteAdjCoord_NombreAVerifier, o).texte, "");
    o.noeudReferent = noms;
    const Message m(&messages::MessageAlerteAdjCoord_NombreAVerifier, o);
    EXPECT_EQ(m.texte, std::string("Parmi ces \vGnoms\vg, si ") + cas.milieu +
                           ", l’adjectif est en effet singulier. Sinon, on doit accorder \vGpremiers\vg au pluriel.");
    EXPECT_EQ(m.resultat.typeErreur, EB_NombreToutCourt);
    EXPECT_EQ(m.resultat.niveau, 0u);
  }
}

TEST_F(MessagesAlertesUsages, FormeLongueSelonLeGenreDuDestinataire) {
  // Gender 0 stands for neither case and yields both articles, «au ou à la». The explicit
  // std::pair keeps the three elements of one type, which the braced list needs for its deduction.
  for (const auto& [genre, article] : {std::pair{1, "au"}, std::pair{2, "à la"}, std::pair{0, "au ou à la"}}) {
    Lectures l{{"Mme"}, &perso_};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .genre = std::uint8_t(genre)})),
                            nullptr);
    const Message m(&messages::MessageAlerteApostropheFormeLongue, o);
    EXPECT_EQ(m.texte, std::string("Quand \vGMme\vg s’adresse directement ") + article +
                           " destinataire, la forme longue devrait être préférée à la forme abrégée.");
    EXPECT_EQ(m.resultat.typeErreur, EB_FormeLongueRequise);
    EXPECT_EQ(m.resultat.niveau, 2u);
    EXPECT_EQ(Prisme(m), static_cast<std::uint16_t>(ePrismeFR::ErreursOrthographeGraphie));
  }
}

TEST_F(MessagesAlertesUsages, SuggestionsEtReglages) {
  Lectures l{{"sien", "belle"}, &perso_};
  SArbre* sien = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  CorrectionCandidateFR o(sien, nullptr);
  const Message s(&messages::MessageAlerteAuSienDe, o);
  EXPECT_EQ(s.resultat.suggestion.texte.PreteUTF8(), "sein");
  EXPECT_EQ(s.resultat.niveau, 2u);
  // The same node gets a proposal from the message above and none from this one, so an empty
  // suggestion is part of the expected result here.
  EXPECT_TRUE(Message(&messages::MessageAlerteAdvNegPlusSuperfluAvecAdvComparPlus, o).resultat.suggestion.EstVide());
  EXPECT_EQ(Message(&messages::MessageAlerteAnglicDiese, o).resultat.reglage,
            IdReglageFR(reglages_fr::pos::kExpressionsAnglaisesAlerterAnglicismes));
  const Message q(&messages::MessageAlerteAnglicQcEnFaveurDe, o);
  EXPECT_EQ(q.resultat.reglage, IdReglageFR(reglages_fr::pos::kDeriveQuebecOuFamiliersMoyen));
  // The two blanks after the closing guillemet belong to the text searched for; reducing them to
  // one would make the search fail.
  EXPECT_NE(q.texte.find("«dans l’intérêt de»  en parlant"), std::string::npos) << q.texte;
  // Only an adjective or a participle may be taken for a noun.
  EXPECT_EQ(Message(&messages::MessageAlerteAdjDeterminay, o).texte, "");
  // Category 51 in place of 45 is what lets the message through; the candidate again has a single
  // node and no related one.
  CorrectionCandidateFR a(l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1})), nullptr);
  const Message d(&messages::MessageAlerteAdjDeterminay, a);
  EXPECT_NE(d.texte.find("semble employé comme nom commun, ce qui est inhabituel."), std::string::npos);
  EXPECT_EQ(d.resultat.article, ArborescenceGuide::LienDicoDef());
}

TEST_F(MessagesAlertesUsages, CalquesSelonLesReglages) {
  // Level 1 and the alert prism are expected only when alerting is on and replacing is off.
  // Turning replacement on gives level 2 and the error prism, and so does turning both off: the
  // third case guards against reading «no alert» as a lower level.
  struct Cas {
    bool alerter, remplacer;
    std::uint32_t niveau;
    ePrismeFR prisme;
  };
  Lectures l{{"les", "derniers", "48", "heures"}, &perso_};
  SArbre* derniers = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1}));
  SArbre* nombre = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 2}));
  // The numeric value is set by hand on the word, as this reading is built by the test and not by
  // an analysis of «48».
  nombre->mot->MetsValeurNumerique(48);
  // The numeral hangs on the left of the noun through relation 215. The candidate receives only
  // «derniers» and «heures», so «48» in the expected text has to be reached through this
  // dependent.
  SArbre* heures = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3, .fixe = MotFixeHeure}), {Gauche(nombre, 215)});
  for (const Cas& cas : {Cas{true, false, 1, ePrismeFR::AlertesLexiqueAnglicismes},
                         Cas{true, true, 2, ePrismeFR::ErreursLexiqueAnglicismes},
                         Cas{false, false, 2, ePrismeFR::ErreursLexiqueAnglicismes}}) {
    // Both settings are written before the messages are computed. They stay in place after the
    // loop, so the text checks further down run with the values of the last case, both false.
    reglages_->Mets(reglages_fr::pos::kExpressionsAnglaisesAlerterCalques, cas.alerter);
    reglages_->Mets(reglages_fr::pos::kExpressionsAnglaisesRemplacerCalques, cas.remplacer);
    CorrectionCandidateFR o(derniers, nullptr);
    const Message r(&messages::MessageAlerteCalqueEtreLaPourRester, o);
    EXPECT_EQ(r.resultat.niveau, cas.niveau);
    EXPECT_EQ(Prisme(r), static_cast<std::uint16_t>(cas.prisme));
    // The reported setting is the alert one in all three cases, even when the replacement setting
    // is what raises the level.
    EXPECT_EQ(r.resultat.reglage, IdReglageFR(reglages_fr::pos::kExpressionsAnglaisesAlerterCalques));
    // The related node is not set yet in this round, as the candidate is rebuilt for each case.
    // The other calque message, computed just above from the same candidate, does without it.
    EXPECT_EQ(Message(&messages::MessageAlerteCalqueLesDerniersCinqJours, o).texte, "");  // no noun
    o.noeudReferent = heures;
    const Message j(&messages::MessageAlerteCalqueLesDerniersCinqJours, o);
    EXPECT_EQ(j.resultat.niveau, cas.niveau);
    EXPECT_EQ(j.resultat.article, guides::G_DernierDevantNum);
  }
  // «48 heures» may be a set phrase; «48 mois» may not.
  CorrectionCandidateFR o(derniers, nullptr);
  o.noeudReferent = heures;
  EXPECT_EQ(
      Message(&messages::MessageAlerteCalqueLesDerniersCinqJours, o).texte,
      "Cette formulation est un calque de l’anglais. On écrit plutôt \vG48\vg \vGderniers\vg \vGheures\vg (à moins "
      "que le numéral et le nom forment une expression indissociable).");
  // Position 3 holds «heures» in the sentence, so this second reading brings its own text, «mois»,
  // along with its own fixed word. It shares the numeral node, which leaves the noun as the only
  // difference between the two expected sentences.
  SArbre* mois = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3, .fixe = MotFixeMois, .texte = "mois"}),
                         {Gauche(nombre, 215)});
  o.noeudReferent = mois;
  EXPECT_EQ(Message(&messages::MessageAlerteCalqueLesDerniersCinqJours, o).texte,
            "Cette formulation est un calque de l’anglais. On écrit plutôt \vG48\vg \vGderniers\vg \vGmois\vg.");
}

TEST_F(MessagesAlertesUsages, ConcordanceDesTemps) {
  // t and m are the tense and mode given to a verb and c tells whether it is compound; 1 and 2 are
  // the first node and the related one. The second verb has no mode field because it is built in
  // mode 1 throughout. a and b are the names expected for the two tenses.
  struct Cas {
    std::uint8_t t1, m1;
    bool c1;
    std::uint8_t t2;
    bool c2;
    const char* a;  // null: no message
    const char* b;
    bool remarque;
  };
  // The compound flag changes both the name and the verdict. Two verbs in tenses 1 and 2 pass when
  // simple, but the same pair with a compound second verb is reported as «au présent» against «au
  // plus-que-parfait». Likewise tense 8 is «au passé simple» when simple and «au passé antérieur»
  // when compound.
  for (const Cas& cas : {
           Cas{1, 1, false, 2, false, nullptr, nullptr, false},
           Cas{1, 1, false, 2, true, "au présent", "au plus-que-parfait", false},
           Cas{1, 1, true, 8, false, "au passé composé", "au passé simple", false},
           Cas{1, 4, false, 2, false, "au conditionnel présent", "à l’imparfait", false},
           Cas{1, 4, false, 4, false, nullptr, nullptr, false},
           Cas{1, 4, true, 8, true, "au conditionnel passé première forme", "au passé antérieur", true},
           Cas{4, 1, false, 8, true, "au futur", "au passé antérieur", false},
           Cas{2, 1, false, 8, false, nullptr, nullptr, false},
       }) {
    Lectures l{{"dirait", "fit"}, &perso_};
    // A compound verb is marked by category 205 where a simple one has 151; tense and mode are
    // filled in the same way for both.
    SArbre* v1 = l.Noeud(l.Ajoute(Lu{.categorie = std::uint16_t(cas.c1 ? 205 : 151),
                                     .position = 0,
                                     .modes = cas.m1,
                                     .temps = cas.t1,
                                     .forme = "dire"}));
    SArbre* v2 = l.Noeud(l.Ajoute(Lu{
        .categorie = std::uint16_t(cas.c2 ? 205 : 151), .position = 1, .modes = 1, .temps = cas.t2, .forme = "faire"}));
    CorrectionCandidateFR o(v1, nullptr);
    // Checked for each row, including those that give a message later, so the empty text here
    // comes from the missing second verb and not from compatible tenses.
    EXPECT_EQ(Message(&messages::MessageAccordPassayAnte_SubjImparf, o).texte, "");
    o.noeudReferent = v2;
    const Message m(&messages::MessageAccordPassayAnte_SubjImparf, o);
    // A null name marks a compatible pair: the text must be empty, and the remaining checks, which
    // would build strings from null pointers, are skipped.
    if (!cas.a) {
      EXPECT_EQ(m.texte, "") << int(cas.t1) << " " << int(cas.t2);
      continue;
    }
    EXPECT_NE(m.texte.find(std::string("est conjugué ") + cas.a + " alors que"), std::string::npos) << m.texte;
    EXPECT_NE(m.texte.find(std::string("est conjugué ") + cas.b + ", ce qui parait incompatible."), std::string::npos)
        << m.texte;
    // Compares two booleans, so the remark on the «deuxième forme» must be present in the row that
    // expects it, the compound conditional, and absent from the others.
    EXPECT_EQ(m.texte.find("deuxième forme") != std::string::npos, cas.remarque) << m.texte;
    EXPECT_EQ(m.resultat.article, ArborescenceGuide::LienDicoConj());
    EXPECT_EQ(m.resultat.typeErreur, EB_ConcordanceTemps);
  }
}

TEST_F(MessagesAlertesUsages, CeluiChacunEtComplements) {
  Lectures l{{"ceux", "grands", "chacun", "des", "enfants", "falloir"}, &perso_};
  SArbre* ceux = l.Noeud(l.Ajoute(Lu{.categorie = 115, .position = 0, .genre = 1, .nombre = 2}));
  SArbre* grands = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1}));
  SArbre* chacun = l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 2}));
  SArbre* enfants = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4, .traits = {1421}}));
  SArbre* falloir = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 5, .fixe = MotFixeFalloir}));
  CorrectionCandidateFR o(grands, nullptr);
  // The adjective is the first node and the pronoun the related one, although the pronoun comes
  // earlier in the sentence. The pronoun is read with gender 1 and number 2, and the expected
  // proposals are plural: «les» and «qui sont».
  o.noeudReferent = ceux;
  const Message c(&messages::MessageAlerteCeluiSuiviDUnAdj, o);
  EXPECT_EQ(c.texte,
            "Quand l’adjectif n’a pas de compléments, comme ici \vGgrands\vg, préférez \vGles\vg à \vGceux\vg ou "
            "reformulez par la relative: \vGceux\vg \vGqui sont\vg \vGgrands\vg.");
  // «chacun de» over one node only is no occurrence of the construction.
  CorrectionCandidateFR seul(chacun, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteChacunDeSNSing, seul).texte, "");
  // The two-node form of the candidate covers «chacun» at position 2 up to «enfants» at position
  // 4, which makes the construction complete.
  CorrectionCandidateFR groupe(chacun, enfants, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteChacunDeSNSing, groupe).texte,
            "Un groupe nominal complément du pronom \vGchacun\vg doit être au pluriel. Remplacez par une construction "
            "du type \vGchacun\vg\vG des éléments du groupe\vg.");
  // The second candidate is built on the pronoun «ceux» on purpose or not, the sentence is the
  // same: it quotes whatever first node it gets as the verb. Only the fixed word of «falloir» adds
  // the example in brackets.
  CorrectionCandidateFR f(falloir, nullptr), v(ceux, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteComplRequisRegime, f).texte,
            "Le verbe \vGfalloir\vg n’a pas ses compléments habituels (ex.: «il le faut»).");
  EXPECT_EQ(Message(&messages::MessageAlerteComplRequisRegime, v).texte,
            "Le verbe \vGceux\vg n’a pas ses compléments habituels.");
}

// The main verb is the Maman node («passer» has its own article) or the
// related node; «Employé sans COD, » for a verb of trait 2681.
TEST_F(MessagesAlertesUsages, AuxiliairePlusFrequent) {
  Lectures l{{"est", "passé", "monté"}, &perso_};
  // At this point the candidate has the auxiliary but neither a Maman nor a related node, so both
  // messages lack their main verb and stay empty.
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 206, .fixe = MotFixeEtreV})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteAuxiliaireEtrePlusFrequent, o).texte, "");
  EXPECT_EQ(Message(&messages::MessageAlerteAvoirActionEtreEtat, o).texte, "");
  SArbre* passe = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 1, .fixe = MotFixePasser}));
  SArbre* monte = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 2, .traits = {2681}}));
  for (const auto& [verbe, article, debut] :
       {std::tuple{passe, guides::G_AvoirActionEtreEtat, "\vGpassé\vg"},
        std::tuple{monte, guides::G_AuxVerbeDeMouvement, "Employé sans COD, \vGmonté\vg"}}) {
    // The auxiliary's link points to a mother link that carries the main verb. The message thus
    // has to climb one step from o.maman to find «passé» or «monté». The verb without trait 2681
    // opens the sentence directly, the other is preceded by «Employé sans COD, ».
    Maman m{.noeud = verbe};
    Maman lien{.mere = &m, .noeud = o.premierNoeud};
    o.maman = &lien;
    const Message r(&messages::MessageAlerteAuxiliaireEtrePlusFrequent, o);
    EXPECT_EQ(r.texte, std::string(debut) + " se conjugue le plus souvent avec \vGêtre\vg.");
    EXPECT_EQ(r.resultat.article, article);
    EXPECT_EQ(r.resultat.typeErreur, EB_AuxFautif);
    EXPECT_EQ(r.resultat.niveau, 0u);
    // Both links are local to this round of the loop. Clearing the pointer keeps the candidate,
    // which outlives them, from holding the address of destroyed objects, and leaves the related
    // node as the only source of the verb in the last check.
    o.maman = nullptr;
  }
  o.noeudReferent = monte;
  EXPECT_EQ(Message(&messages::MessageAlerteAvoirActionEtreEtat, o).texte,
            "Employé sans COD, \vGmonté\vg se conjugue avec \vGavoir\vg pour marquer l’action, et avec \vGêtre\vg "
            "pour marquer l’état. Assurez-vous que \vGest\vg véhicule ici le sens voulu.");
}

}  // namespace
