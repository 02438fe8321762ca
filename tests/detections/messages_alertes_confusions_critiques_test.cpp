// The alerts on confusions of near forms, suspect verb forms and criticised
// usages: the wording and proposed text chosen by gender, number, mood and
// the way a number is written, the error and alert forms of the shared
// builders, and the empty result without what they cite.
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
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "mots/message_detection.h"
#include "reglages/positions_reglages.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks which wording, proposed text, error type and setting the confusion and criticised-usage
// alerts return for hand-made nodes. Tests vary one or two fields of a reading while the word
// stays the same, so a different result can be traced to that field. Each builder runs through
// Message, and the small helpers below turn its prism and suggestion into values that compare
// directly. Where a candidate is reused, the empty result is checked first and the referent is set
// afterwards.
class MessagesAlertesConfusions : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesConfusions() { InstalleRenduNoeuds(); }
};

// Gives the prism as a plain number, which is why the tests cast the ePrismeFR constants to the
// same type before comparing.
std::uint16_t Prisme(const Message& m) { return m.resultat.prisme.Numero(); }
// Returns a string by value, so the result compares by content with a literal and does not depend
// on the Message staying alive.
std::string Suggestion(const Message& m) { return m.resultat.suggestion.texte.PreteUTF8(); }

TEST_F(MessagesAlertesConfusions, BenitSelonGenreEtNombre) {
  struct Cas {
    std::uint8_t genre, nombre;
    const char* forme;
  };
  // Both fields are matched on the exact value 2, not on a bit: genre 3 also has that bit set and
  // still gives the masculine «bénis», and nombre 3 gives the singular «bénie». Unknown gender 0
  // falls to the masculine too.
  for (const Cas& cas : {Cas{2, 2, "bénies"}, Cas{2, 1, "bénie"}, Cas{2, 3, "bénie"}, Cas{0, 2, "bénis"},
                         Cas{3, 2, "bénis"}, Cas{1, 1, "béni"}}) {
    Lectures l{{"bénite"}, &perso_};
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 51, .genre = cas.genre, .nombre = cas.nombre})), nullptr);
    const Message m(&messages::MessageAlerteConfBenitBeni, o);
    // The int casts make a failure print numbers; a std::uint8_t would be streamed as a character.
    EXPECT_EQ(Suggestion(m), cas.forme) << int(cas.genre) << " " << int(cas.nombre);
    EXPECT_NE(m.texte.find("sans \vGt\vg\u00A0: \vGbéni(e)\vg."), std::string::npos);
    EXPECT_EQ(Prisme(m), static_cast<std::uint16_t>(ePrismeFR::ErreursLexiqueConfusions));
  }
}

// «secondaire» and a number: the ordinal in letters or digits, the parenthesis for the first year only.
TEST_F(MessagesAlertesConfusions, SecondaireEtSonOrdinal) {
  struct Cas {
    std::uint16_t categorie;
    std::int64_t valeur;
    const char* fin;
  };
  // Category 71 writes the ordinal in letters and 69 in digits, whatever the number's own
  // spelling. The digit form stops at five, so 12 comes out as «5e», just like 5.
  for (const Cas& cas : {Cas{71, 1, "\vGpremière\vg \vGsecondaire\vg («première année du secondaire»)."},
                         Cas{69, 1, "\vG1re\vg \vGsecondaire\vg («première année du secondaire»)."},
                         Cas{71, 3, "\vGtroisième\vg \vGsecondaire\vg."}, Cas{69, 5, "\vG5e\vg \vGsecondaire\vg."},
                         Cas{69, 12, "\vG5e\vg \vGsecondaire\vg."}}) {
    Lectures l{{"secondaire", "n"}, &perso_};
    SArbre* secondaire = l.Noeud(l.Ajoute(Lu{.categorie = 45, .fixe = MotFixeSecondaire}));
    Mot* nombre = l.Ajoute(Lu{.categorie = cas.categorie, .position = 1});
    // The word is the bare letter «n» and the value is set apart from it. The message therefore
    // cites «n» in its first sentence but must build «troisième» or «5e» from the value.
    nombre->MetsValeurNumerique(cas.valeur);
    CorrectionCandidateFR o(secondaire, l.Noeud(nombre), nullptr);
    const Message m(&messages::MessageAlerteCritiquayQCSecondaire2, o);
    const std::string attendu =
        "La tournure \vGsecondaire\vg\u00A0\vGn\vg, très fréquente au Québec, est parfois "
        "critiquée. On peut la remplacer par " +
        std::string(cas.fin);
    EXPECT_NE(m.texte.find(attendu), std::string::npos) << m.texte;
    // Together with the check above, this shows that something precedes the sentence. Alone it
    // would prove little, since a failed search returns npos, which also differs from 0.
    EXPECT_NE(m.texte.rfind(attendu), 0u) << "the usage mark comes first";
    EXPECT_EQ(m.resultat.reglage, IdReglageFR(reglages_fr::pos::kDeriveQuebecEtMotsCritiques));
    EXPECT_EQ(m.resultat.typeErreur, EB_CritiquayQuebec);
  }
  // The same two-node shape without MotFixeSecondaire: a number after the word is not enough to
  // raise the alert.
  Lectures l{{"primaire", "2"}, &perso_};
  SArbre* primaire = l.Noeud(l.Ajoute(Lu{.categorie = 45}));
  CorrectionCandidateFR o(primaire, l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteCritiquayQCSecondaire2, o).texte, "");
}

TEST_F(MessagesAlertesConfusions, FormesVerbalesDouteuses) {
  Lectures l{{"ravoirait", "peut"}, &perso_};
  // Only modes equal to 4 gives «conditionnel». The value 5 has that bit set along with 1 and
  // still gives «futur», so a mixed reading follows the future wording.
  for (const auto& [modes, temps] : {std::pair{4, "conditionnel"}, std::pair{5, "futur"}, std::pair{1, "futur"}}) {
    // The explicit cast is needed because modes is an int here, and braces refuse a narrowing
    // conversion of a value that is not constant.
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 151, .modes = std::uint8_t(modes)})), nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteConjugFautive_RavoirPasInf, o).texte,
              std::string("\vGravoir\vg devrait toujours être à l’infinitif, sauf s’il est employé au ") + temps +
                  " dans certaines expressions particulières à la Belgique.");
  }
  // The verb of the related node is cited, else the first node's.
  SArbre* ravoir = l.Noeud(l.Ajoute(Lu{.categorie = 151}));
  CorrectionCandidateFR o(ravoir, nullptr);
  // The prefix stops right after the opening mark \vG, so each expectation appends the cited verb
  // and the closing \vg.
  const std::string debut = "La forme verbale demandée par le sujet n’existe pas pour \vG";
  EXPECT_EQ(Message(&messages::MessageAlerteConjugIncompatible_FormeVInexistante, o).texte, debut + "ravoirait\vg.");
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}));
  EXPECT_EQ(Message(&messages::MessageAlerteConjugIncompatible_FormeVInexistante, o).texte, debut + "peut\vg.");
  // «venir de»: the same text, as an error or an alert.
  const Message erreur(&messages::MessageAlerteConjugFautive_VenirDeInfExclameToi, o);
  const Message alerte(&messages::MessageAlerteConjugFautive_VenirDeInfInterroge, o);
  EXPECT_EQ(erreur.texte, alerte.texte);
  // Level and prism change together: level 2 goes with the Erreurs prism, level 0 with the Alertes
  // one.
  EXPECT_EQ(erreur.resultat.niveau, 2u);
  EXPECT_EQ(alerte.resultat.niveau, 0u);
  EXPECT_EQ(Prisme(erreur), static_cast<std::uint16_t>(ePrismeFR::ErreursSyntaxeVerbe));
  EXPECT_EQ(Prisme(alerte), static_cast<std::uint16_t>(ePrismeFR::AlertesSyntaxeVerbe));
}

TEST_F(MessagesAlertesConfusions, ReferentRequisEtFormesDuBelEtBien) {
  Lectures l{{"belle", "bien"}, &perso_};
  SArbre* belle = l.Noeud(l.Ajoute(Lu{.categorie = 51}));
  CorrectionCandidateFR o(belle, nullptr);
  // Without a referent these builders must leave the whole result neutral, not just the text:
  // error type 0 and SansPrisme. A builder that set its constants before testing the referent
  // would fail here.
  for (auto f : {&messages::MessageAlerteConfBelEtBienAlerteSure, &messages::MessageAlerteConfBelEtBienExclameToi,
                 &messages::MessageAlerteConfImparfaitCond, &messages::MessageAlerteConfPrepAAuxAAvecReferent,
                 &messages::MessageAlerteConjugFautive_CommeEtaitSN, &messages::MessageAlerteCouleurAdjDeCouleurDeN,
                 &messages::MessageAlerteContractionFautiveDebutNP}) {
    const Message m(f, o);
    EXPECT_EQ(m.texte, "");
    EXPECT_EQ(m.resultat.typeErreur, 0u);
    EXPECT_EQ(Prisme(m), static_cast<std::uint16_t>(ePrismeFR::SansPrisme));
  }
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 80, .position = 1}));
  const Message sure(&messages::MessageAlerteConfBelEtBienAlerteSure, o);
  const Message exclame(&messages::MessageAlerteConfBelEtBienExclameToi, o);
  EXPECT_EQ(sure.texte,
            "Ne pas confondre l'adjectif \vGbelle\vg, coordonné avec l'adverbe \vGbien\vg, et la locution adverbiale  "
            "\vGbel et bien\vg.");
  EXPECT_EQ(exclame.texte, sure.texte);
  // The shared sentence hides a difference in severity: the first reports a possible confusion,
  // the second an actual one at error level with the homophones prism.
  EXPECT_EQ(sure.resultat.typeErreur, EB_ConfusionPossible);
  EXPECT_EQ(exclame.resultat.typeErreur, EB_ConfusionFautive);
  EXPECT_EQ(exclame.resultat.niveau, 2u);
  EXPECT_EQ(Prisme(exclame), static_cast<std::uint16_t>(ePrismeFR::ErreursOrthographeHomophones));
}

TEST_F(MessagesAlertesConfusions, SuggestionsSelonLeMot) {
  Lectures l{{"ses", "dances", "quoiqu’"}, &perso_};
  SArbre* ses = l.Noeud(l.Ajoute(Lu{.categorie = 53, .fixe = MotFixeSonDet}));
  // Same word as ses but without MotFixeSonDet. The proposal goes to the opposite form, so this
  // reading gets «ses» although the word itself is spelled that way.
  SArbre* ces = l.Noeud(l.Ajoute(Lu{.categorie = 53}));
  SArbre* dances = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .nombre = 2}));
  SArbre* dance = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .nombre = 1}));
  // The morpho value 4 selects the elided «quoi qu’»; the next node, on the same word without it,
  // gets the full «quoi que».
  SArbre* quoique = l.Noeud(l.Ajoute(Lu{.categorie = 90, .position = 2, .morpho = 4}));
  SArbre* quoique2 = l.Noeud(l.Ajoute(Lu{.categorie = 90, .position = 2}));
  struct Cas {
    SArbre* noeud;
    ResultatMessage* (*f)(ResultatMessage*, CorrectionCandidateFR&);
    const char* suggestion;
  };
  for (const Cas& cas :
       {Cas{ses, &messages::MessageAlerteConfCesSesNeuronal, "ces"},
        Cas{ces, &messages::MessageAlerteConfCesSesNeuronal, "ses"}, Cas{dance, &messages::MessageAlerteDance, "danse"},
        Cas{dances, &messages::MessageAlerteDance, "danses"},
        Cas{quoique, &messages::MessageAlerteConfQuoiqueQuoiQue, "quoi qu’"},
        Cas{quoique2, &messages::MessageAlerteConfQuoiqueQuoiQue, "quoi que"}}) {
    CorrectionCandidateFR o(cas.noeud, nullptr);
    const Message m(cas.f, o);
    EXPECT_EQ(Suggestion(m), cas.suggestion);
    // Only this builder repeats its suggestion inside the sentence, so the pointer comparison
    // limits the check to its two rows, where text and suggestion must agree.
    if (cas.f == &messages::MessageAlerteConfQuoiqueQuoiQue) {
      EXPECT_NE(m.texte.find(std::string("il faut écrire \vG") + cas.suggestion + "\vg (en deux mots)."),
                std::string::npos)
          << m.texte;
    }
  }
  CorrectionCandidateFR o(ses, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteConfCesSesNeuronal, o).resultat.reglage,
            IdReglageFR(reglages_fr::pos::kConfusionsAlerterHomonymesMax));
  // The proposal is fixed: «bonjour» comes out even though the candidate's node is «ses».
  const Message critique(&messages::MessageAlerteCritiquayBonMatin, o);
  EXPECT_EQ(Suggestion(critique), "bonjour");
  EXPECT_EQ(critique.resultat.reglage, IdReglageFR(reglages_fr::pos::kConfusionsAlerterMotsCritiques));
  // U+2060 is the word joiner, which forbids a line break between the hyphen and the ending. The
  // escape takes exactly four hexadecimal digits, so the «e» of «ent» is not swallowed by it.
  EXPECT_EQ(Message(&messages::MessageAlerteConfAntEnt, o).texte,
            "Ne pas confondre les formes verbales en «-\u2060ent» et en «-\u2060ant».");
}

}  // namespace
