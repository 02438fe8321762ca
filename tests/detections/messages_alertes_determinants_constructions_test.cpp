// The alerts on determiners and constructions: the wording by gender,
// number, mood and fixed word, the proposed form, and the empty result
// without what they cite.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// InstalleRenduNoeuds runs in the constructor, and gtest builds a new fixture object for each
// test, so it has been called before any body here creates a node or a message. The perso_ handed
// to each Lectures is inherited, and no test sets it.
class MessagesAlertesDeterminants : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesDeterminants() { InstalleRenduNoeuds(); }
};

// The message needs two nodes: the pronoun as the candidate's own node and the verb as
// noeudReferent. Each row asks for the text first without the verb, then with it, on the same
// candidate.
TEST_F(MessagesAlertesDeterminants, PronomEnSelonLePronomEtLeVerbe) {
  struct Cas {
    NoMotFixe fixe;
    std::uint8_t genre, modes;
    const char* place;
    const char* exemple;
  };
  // Modes 1 and 2 put «en» "avant" the verb, mode 8 "après". The closing example depends on the
  // fixed word and gender: the fixed «certains» gives certains or certaines for genre 1 or 2,
  // while fixed word 0 gives quelques-uns for genre 1 and quelques-unes for genre 0, so an unset
  // gender falls on the feminine side.
  for (const Cas& cas : {Cas{MotFixeCertainsPronIndef, 1, 1, "avant", "\vIcertains\vi"},
                         Cas{MotFixeCertainsPronIndef, 2, 8, "après", "\vIcertaines\vi"},
                         Cas{0, 1, 8, "après", "\vIquelques-uns\vi"}, Cas{0, 0, 2, "avant", "\vIquelques-unes\vi"}}) {
    // A reading's position is an index into this word list, and a reading that gives none takes
    // word 0. The sentence therefore cites «certains» in all four rows, even where the closing
    // example says quelques-uns.
    Lectures l{{"certains", "veux"}, &perso_};
    SArbre* pronom = l.Noeud(l.Ajoute(Lu{.categorie = 134, .fixe = cas.fixe, .genre = cas.genre}));
    CorrectionCandidateFR o(pronom, nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteEnRequisSiCODQuelquesUns, o).texte, "");
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1, .modes = cas.modes}));
    EXPECT_EQ(
        Message(&messages::MessageAlerteEnRequisSiCODQuelquesUns, o).texte,
        std::string("Quand il est COD et sans complément, le pronom \vGcertains\vg requiert le pronom \vGen\vg ") +
            cas.place + " le verbe: \vIj’\vSen\vs veux \vi" + cas.exemple +
            ". L’absence de \vGen\vg est-elle justifiée ici?");
  }
}

TEST_F(MessagesAlertesDeterminants, GenreEtNombreDuDeterminant) {
  Lectures l{{"la", "livre", "quelque", "10", "Kg"}, &perso_};
  // Both determiners stand on the same word and differ only in genre, so a change of wording
  // between the two rows can only come from that field.
  SArbre* la = l.Noeud(l.Ajoute(Lu{.categorie = 53, .genre = 2}));
  SArbre* le = l.Noeud(l.Ajoute(Lu{.categorie = 53, .genre = 1}));
  SArbre* livre = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = 2}));
  // The noun keeps genre 2 in both rows. With the determiner of genre 2 the noun is said to be
  // more frequent "au masculin" and to change meaning "au féminin"; with genre 1 the two words
  // swap.
  for (const auto& [det, debut, sens] :
       {std::tuple{la, "masculin. ", "féminin"}, std::tuple{le, "féminin. ", "masculin"}}) {
    CorrectionCandidateFR o(det, nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteDetNomGenreAmbigu, o).texte, "");
    o.noeudReferent = livre;
    const Message m(&messages::MessageAlerteDetNomGenreAmbigu, o);
    EXPECT_NE(m.texte.find(std::string("est plus fréquent au ") + debut + "Le sens étant différent au " + sens +
                           ", assurez-vous que le déterminant "),
              std::string::npos)
        << m.texte;
  }
  // «quelque» before a feminine or masculine noun.
  SArbre* quelque = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 2}));
  CorrectionCandidateFR q(quelque, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteDetQuelque_HabituellementPlur, q).texte, "");
  q.noeudReferent = livre;
  const Message f(&messages::MessageAlerteDetQuelque_HabituellementPlur, q);
  // rfind with start 0 returning 0 means that the text starts with this string; what follows the
  // last marker is left unchecked. The noun has genre 2, hence «une quelconque» and «certaines».
  EXPECT_EQ(f.texte.rfind("Si on peut remplacer par \vGune quelconque\vg \vGlivre\vg le singulier est correct. Mais si "
                          "on signifie plutôt \vGcertaines\vg \vG",
                          0),
            0u)
      << f.texte;
  // A number from 2 on asks for the agreement; 1 only for the lower case.
  for (const auto& [valeur, accord] : {std::pair{10, true}, std::pair{1, false}}) {
    // Position 3 is the word "10" in both rows, and only the numeric value differs. With value 10
    // the text cites "10" and asks for the agreement; with value 1 that clause disappears although
    // the word is unchanged.
    Mot* nombre = l.Ajoute(Lu{.categorie = 69, .position = 3});
    nombre->MetsValeurNumerique(valeur);
    CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4})), nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteDetNumEtNomMesure_AccAVerifier, o).texte, "");
    o.noeudReferent = l.Noeud(nombre);
    EXPECT_EQ(Message(&messages::MessageAlerteDetNumEtNomMesure_AccAVerifier, o).texte,
              std::string("Si \vGKg\vg est une unité de mesure, il faut ") +
                  (accord ? "l’accorder avec \vG10\vg et " : "") + "supprimer la majuscule initiale.");
  }
}

TEST_F(MessagesAlertesDeterminants, ElisionEtAccordsSelonLeSens) {
  Lectures l{{"de", "«", "avoir", "»", "vingt", "deux"}, &perso_};
  Mot* de = l.Ajoute(Lu{.categorie = 90});
  Mot* avoir = l.Ajoute(Lu{.categorie = 151, .position = 2});
  CorrectionCandidateFR o(de, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteElisionRequiseSaufSiAutonyme, o).texte, "");
  // This message reads motReferent, a Mot, and the candidate itself is built on a Mot rather than
  // on a node. Setting noeudReferent would be a different field.
  o.motReferent = avoir;
  const Message m(&messages::MessageAlerteElisionRequiseSaufSiAutonyme, o);
  EXPECT_NE(m.texte.find("est acceptable si "), std::string::npos) << m.texte;
  EXPECT_NE(m.texte.find(", écrit en italique, est un autonyme"), std::string::npos) << m.texte;
  SArbre* vingt = l.Noeud(l.Ajoute(Lu{.categorie = 71, .position = 4}));
  SArbre* deux = l.Noeud(l.Ajoute(Lu{.categorie = 71, .position = 5}));
  // Without the noun two links up, the epithet's message is empty.
  CorrectionCandidateFR e(deux, nullptr);
  // The related node is supplied here, so the empty text comes from the absent maman chain and not
  // from a missing reference.
  e.noeudReferent = vingt;
  EXPECT_EQ(Message(&messages::MessageAlerteEpitDeLApposGenreOuStyle_AccAVerifier, e).texte, "");
}

TEST_F(MessagesAlertesDeterminants, ReglagesEtSuggestions) {
  Lectures l{{"&"}, &perso_};
  // One candidate with no related node is enough for every message in this test; the checks cover
  // the setting, the proposed text and the proposed deletion.
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45})), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteDoubletAbreg, o).resultat.reglage,
            IdReglageFR(reglages_fr::pos::kGeneralDoubletAbregay));
  EXPECT_EQ(Message(&messages::MessageAlerteEsperluetteFormeLongue, o).resultat.suggestion.texte.PreteUTF8(), "et");
  // The whole suggestion is compared with kSuggereSuppression, not just its text as in the check
  // above.
  EXPECT_EQ(Message(&messages::MessageAlerteDetSuperfluDateEnteteDeLettre, o).resultat.suggestion, kSuggereSuppression);
  EXPECT_EQ(Message(&messages::MessageAlerteDetSuperfluDateEnteteDeLettre, o).texte,
            "En principe, la date n'est pas précédée du déterminant quand elle ne se trouve pas dans le corps du "
            "texte.");
}

// The possessive proposed after the possessor's person and number and the
// possessed noun; «vous» counts as several possessors. (Fixture readings
// carry no semantic number: the count is then left out, " (" alone.)
TEST_F(MessagesAlertesDeterminants, DeterminantPossessifInapproprie) {
  struct Cas {
    NoMotFixe possesseur;
    std::uint8_t personne;
    std::vector<std::uint16_t> traitsDet;
    const char* suggestion;
    const char* fin;
  };
  // The suggestion follows the possessor: fixed «vous» gives "vos", personne 4 gives "ses". The
  // end of the sentence follows the determiner's traits: 1072 reads as several possessors of the
  // 1st person, no trait as one possessor of the 3rd, and 1068 drops the parenthesis altogether.
  for (const Cas& cas :
       {Cas{MotFixeVousPronPers1415,
            2,
            {1072},
            "vos",
            "\vGvous\vg ( de 2e personne), ce qui ne cadre pas avec \vGses\vg (plusieurs possesseurs de 1re "
            "personne)."},
        Cas{0,
            4,
            {},
            "ses",
            "\vGelle\vg ( de 3e personne), ce qui ne cadre pas avec \vGses\vg (un possesseur de 3e personne)."},
        Cas{0, 4, {1068}, "ses", "\vGelle\vg ( de 3e personne), ce qui ne cadre pas avec \vGses\vg."}}) {
    Lectures l{{"vous", "ses", "livres"}, &perso_};
    SArbre* det = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 1, .traits = cas.traitsDet, .nombre = 2}));
    SArbre* livres = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .genre = 1, .nombre = 2}));
    CorrectionCandidateFR o(det, nullptr);
    // The texte field replaces the word taken from the list: this reading sits on word 0, "vous",
    // yet the last two rows expect «elle» to be cited.
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 113,
                                          .fixe = cas.possesseur,
                                          .personnes = cas.personne,
                                          .texte = cas.possesseur ? "vous" : "elle"}));
    EXPECT_EQ(Message(&messages::MessageAlerteDetInappropriay, o).texte, "") << "no possessed noun";
    // The possessed noun is reached through the maman chain: lien stands for the determiner and
    // its mere points to nom, which holds the noun. The candidate stores only a pointer, so both
    // locals must stay alive until the message has been built.
    Maman nom{.noeud = livres};
    Maman lien{.mere = &nom, .noeud = det};
    o.maman = &lien;
    const Message m(&messages::MessageAlerteDetInappropriay, o);
    EXPECT_EQ(m.resultat.suggestion.texte.PreteUTF8(), cas.suggestion);
    EXPECT_EQ(m.texte.rfind("Le possesseur de \vGlivres\vg est ", 0), 0u) << m.texte;
    const std::string fin(cas.fin);
    // This is an ends-with check. The min keeps the start index from wrapping when the text is
    // shorter than fin: with 10 characters against 90, the start is 10 - 10 = 0, and the check
    // fails showing the whole text instead of substr throwing.
    EXPECT_EQ(m.texte.substr(m.texte.size() - std::min(m.texte.size(), fin.size())), fin) << m.texte;
    EXPECT_EQ(m.resultat.typeErreur, EB_DeterFautif);
    EXPECT_EQ(m.resultat.niveau, 0u);
  }
}

}  // namespace
