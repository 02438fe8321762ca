// The mood alerts: the mood named after the verb's mask, the conjunction's
// default advice, the auxiliary proposed for «eût» and «fût», the six kinds
// of mood after a governing verb, and the gender used only in Quebec.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// The constructor runs again for each test, ahead of its body, so the node rendering is in place
// before the first message quotes a verb or a conjunction.
class MessagesAlertesModes : public ::testing::Test {
 protected:
  MessagesAlertesModes() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAlertesModes, ModeNommeApresAuCasOu) {
  // The moods form a bit mask: 1 is the indicative, 2 the subjunctive. The value 3 is 1 | 2, so
  // the form fits both, neither can be named, and the text falls back on «le mode».
  for (const auto& [modes, nom] :
       {std::pair{1, "l’indicatif"}, std::pair{2, "le subjonctif"}, std::pair{3, "le mode"}}) {
    // «au cas où» is one entry of the list, so position 1 stands for the whole conjunction and the
    // message quotes it between a single pair of marks.
    Lectures l{{"vient", "au cas où"}};
    // Braces refuse to narrow an int that is not a constant, hence the explicit conversion of the
    // loop variable.
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 151, .modes = std::uint8_t(modes)})), nullptr);
    // Without the conjunction there is nothing to quote, so the text must be empty; the assignment
    // below has to stay after this check.
    EXPECT_EQ(Message(&messages::MessageAlerteModeFautifAvecAuCasOu, o).texte, "");
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 20, .position = 1}));
    const Message m(&messages::MessageAlerteModeFautifAvecAuCasOu, o);
    EXPECT_EQ(m.texte, std::string("La conjonction \vGau cas où\vg s’emploie le plus souvent avec un verbe au "
                                   "conditionnel. Assurez-vous que ") +
                           nom + " est correct ici.");
    EXPECT_EQ(m.resultat.article, 223);
    EXPECT_EQ(m.resultat.typeErreur, EB_ModeFautif);
  }
}

// Trait 3186 without advice falls back on the indicative sentence, never on 3187.
TEST_F(MessagesAlertesModes, ConseilParDefautDeLaConjonction) {
  for (const bool indicatif : {true, false}) {
    Lectures l{{"vient", "bien que"}};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 151})), nullptr);
    // The second pass uses trait 1, which is simply not 3186, and so gets the subjunctive
    // sentence. Both arms are converted so that the conditional expression has type std::uint16_t;
    // as plain int it would be a narrowing conversion inside the braces.
    o.noeudReferent = l.Noeud(
        l.Ajoute(Lu{.categorie = 20, .position = 1, .traits = {indicatif ? std::uint16_t(3186) : std::uint16_t(1)}}));
    EXPECT_EQ(Message(&messages::MessageAlerteModeFautifAvecCetteConj, o).texte,
              std::string("Le mode ") + (indicatif ? "indicatif" : "subjonctif") +
                  " n’est pas recommandé avec la conjonction \vGbien que\vg.");
    // Without advice on the subjunctive, no message.
    EXPECT_EQ(Message(&messages::MessageAlerteModeFautifTrAlerteModeSubjAuCorr, o).texte, "");
  }
}

// The four rows cross two auxiliaries with two functions. The auxiliary decides the verb proposed
// («fût» gives a form of «être», «eût» one of «avoir»), and the function decides the tense:
// «serait» and «aurait» from one, «était» and «avait» from the other.
TEST_F(MessagesAlertesModes, AuxiliaireDuConditionnelPasse) {
  struct Cas {
    const char* aux;
    NoMotFixe fixe;
    bool conditionnel;
    const char* propose;
  } cas[] = {{"fût", MotFixeEtreV, true, "serait"},
             {"fût", MotFixeEtreV, false, "était"},
             {"eût", 0, true, "aurait"},
             {"eût", 0, false, "avait"}};
  for (const Cas& c : cas) {
    Lectures l{{c.aux, "bien", "venu"}};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 151, .fixe = c.fixe})), nullptr);
    // The adverb is built first because its pointer goes into the participle's list of dependants.
    // That link through relation 53 goes with the expected proposal, «serait bien venu», in which
    // the adverb stands between the auxiliary and the participle.
    SArbre* bien = l.Noeud(l.Ajoute(Lu{.categorie = 31, .position = 1}));
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 208, .position = 2}), {Gauche(bien, 53)});
    // The two functions have the same type, so the conditional yields one plain function pointer.
    auto f = c.conditionnel ? &messages::MessageAlerteModeFautifCondPasse2eFormeCond
                            : &messages::MessageAlerteModeFautifCondPasse2eFormePasCond;
    const Message m(f, o);
    // Searching backwards from index 0 can match only at the start, so rfind(x, 0) == 0 means
    // «begins with x». The middle of the sentence is left unchecked.
    EXPECT_EQ(m.texte.rfind(std::string("L’accent circonflexe sur \vG") + c.aux + "\vg est correct si ", 0), 0u)
        << m.texte;
    EXPECT_NE(m.texte.find(std::string("le remplacer par \vG") + c.propose +
                           "\vg \vGbien\vg \vGvenu\vg. Sinon, éliminez l’accent circonflexe."),
              std::string::npos)
        << m.texte;
    EXPECT_EQ(m.resultat.article, 226);
  }
}

// One candidate serves all six functions, with «vienne» as the verb in question and «pense» as the
// verb that governs it. A row added to the table must therefore make sense with these two words.
TEST_F(MessagesAlertesModes, ModeApresLeVerbeGouverneur) {
  Lectures l{{"vienne", "pense"}};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 151})), nullptr);
  // Even this function, whose sentence quotes neither verb, gives no text while the related node
  // is missing.
  EXPECT_EQ(Message(&messages::MessageAlerteVerbeSubjEnCtxtTenirACeQue, o).texte, "");
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}));
  struct Cas {
    ResultatMessage* (*f)(ResultatMessage*, CorrectionCandidateFR&);
    // The extracts that begin with "\vg" or end with "\vG" also check that a quoted word touches
    // the wording at that place. The last row gives its sentences in full, since «tenir» and «à ce
    // que» are fixed there.
    const char* extrait;
  } cas[] = {
      {&messages::MessageAlerteVerbeIndicSaufSiHypothetique, "normalement à l’indicatif (sauf si le contexte"},
      {&messages::MessageAlerteVerbeIndicSaufSiSensSouhaiter, "valeur affective le rapprochant de \vGsouhaiter\vg."},
      {&messages::MessageAlerteVerbeSubjEnComplDUnVEnCtxtInter, "\vg en contexte interrogatif, le verbe \vG"},
      {&messages::MessageAlerteVerbeSubjEnComplDUnVEnCtxtNeg, "\vg en contexte négatif, le verbe \vG"},
      {&messages::MessageAlerteVerbeSubjEnComplDUnVImper, "\vg à l’impératif, le verbe \vG"},
      {&messages::MessageAlerteVerbeSubjEnCtxtTenirACeQue,
       "En complément de \vGtenir\vg, le verbe introduit par \vGà ce que\vg est normalement au subjonctif. "
       "Assurez-vous que l’indicatif convient ici."},
  };
  for (const Cas& c : cas) {
    const Message m(c.f, o);
    EXPECT_NE(m.texte.find(c.extrait), std::string::npos) << m.texte;
    EXPECT_EQ(m.resultat.article, 221);
    EXPECT_EQ(m.resultat.niveau, 0u);
  }
}

// Both genders read «au féminin».
TEST_F(MessagesAlertesModes, GenreAuQuebecEtMotRare) {
  // Gender is a mask too, and 3 is 1 | 2. Only exactly 1 gives the masculine text and error type;
  // with 3 the feminine ones are expected.
  for (const auto& [genre, type] : {std::pair{1, EB_MascAuQuebecSlmt}, std::pair{3, EB_FemAuQuebecSlmt}}) {
    Lectures l({"job"});
    // The candidate is built here from the result of Ajoute directly, without making a node, so
    // these two alerts must work from the reading alone.
    CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45, .genre = std::uint8_t(genre)}), nullptr);
    const Message m(&messages::MessageAlerteMascOuFemAuQuebecSlmt, o);
    EXPECT_NE(m.texte.find(genre == 1 ? " au masculin est propre au Québec." : " au féminin est propre au Québec."),
              std::string::npos)
        << m.texte;
    EXPECT_EQ(m.resultat.typeErreur, type);
    EXPECT_EQ(m.resultat.reglage, IdReglageFR(reglages_fr::pos::kRegionalismesAlerterQuebecMoyen));
    // The rare-word alert quotes nothing, so its text is the same in both passes whatever the
    // gender; what sets it apart is its own level and setting.
    const Message rare(&messages::MessageAlerteMotRare, o);
    EXPECT_EQ(rare.texte, "Ce mot serait-il une erreur pour un autre mot plus fréquent?");
    EXPECT_EQ(rare.resultat.niveau, 1u);
    EXPECT_EQ(rare.resultat.reglage, IdReglageFR(reglages_fr::pos::kConfusionsAlerterMotsRares));
  }
}

// The endings follow the person and the tense the verb is in.
TEST_F(MessagesAlertesModes, TempsFautifYionsYons) {
  struct Cas {
    std::uint8_t personnes, temps;
    const char* milieu;
  };
  // The written word stays «voyons» in both rows while the expected ending goes from «ons» to
  // «iez». The endings thus come from the person and tense of the reading and not from the
  // spelling: person 1 with tense 1 gives «ons» against «ions», person 2 with tense 2 gives «iez»
  // against «ez».
  for (const Cas& cas :
       {Cas{1, 1,
            "(en «ons») correspond au présent de l’indicatif. Vérifiez qu’elle n’a pas été confondue avec la "
            "forme de l’imparfait (en «ions»)."},
        Cas{2, 2,
            "(en «iez») correspond à l’imparfait de l’indicatif. Vérifiez qu’elle n’a pas été confondue avec "
            "la forme du présent (en «ez»)."}}) {
    Lectures l({"voyons"});
    CorrectionCandidateFR o(
        l.Noeud(
            l.Ajoute(Lu{.categorie = 151, .nombre = 2, .modes = 1, .temps = cas.temps, .personnes = cas.personnes})),
        nullptr);
    const Message m(&messages::MessageAlerteTempsFautifYionsYons, o);
    EXPECT_EQ(m.texte, std::string("La forme \vGvoyons\vg ") + cas.milieu);
    EXPECT_EQ(m.resultat.typeErreur, EB_TempsFautif);
    EXPECT_EQ(m.resultat.article, 809);
  }
  Lectures l{{"serait", "même si"}};
  CorrectionCandidateFR cond(l.Noeud(l.Ajoute(Lu{.categorie = 151, .modes = 4, .temps = 1})), nullptr);
  // «même si» is given to the candidate only after this check: without it the text is empty, with
  // it the result refers to article 222.
  EXPECT_EQ(Message(&messages::MessageAlerteTempsFautifCondAvecMemeSi, cond).texte, "");
  cond.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 40, .position = 1}));
  EXPECT_EQ(Message(&messages::MessageAlerteTempsFautifCondAvecMemeSi, cond).resultat.article, 222);
}

}  // namespace
