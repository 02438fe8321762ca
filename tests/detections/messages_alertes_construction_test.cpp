// The construction alerts: the paired sign named by its category, the
// preposition chosen by the infinitive's traits with its error or alert
// level, and the ordinal of «Xe édition» in the event's gender.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_remplissage.h"
#include "message_essai.h"

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks construction alerts whose wording depends on the tree around the candidate's node: a
// referent, a left or right link, or a second reading of a linked word. The tests build the linked
// nodes first, then the node that holds them, and run the builder through Message. Each also
// covers what is written when such a piece is absent, either nothing or a more general sentence.
class MessagesAlertesConstruction : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesConstruction() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAlertesConstruction, SigneVideEtPrepositionRequise) {
  Lectures l{{"(", "aimer"}, &perso_};
  // The word is a parenthesis but its category is 177, and the message says «crochets»: the sign
  // is named from the category, not from the character.
  SArbre* crochet = l.Noeud(l.Ajoute(Lu{.categorie = 177, .position = 0}));
  SArbre* aimer = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}));
  CorrectionCandidateFR o(aimer, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteParenthesesVides, o).texte, "");
  o.noeudReferent = crochet;
  EXPECT_EQ(Message(&messages::MessageAlerteParenthesesVides, o).texte, "Ciel! Ces crochets sont vides.");
  o.noeudReferent = aimer;  // an infinitive without the traits of «à» or «de»
  const Message erreur(&messages::MessageAlertePrepRequiseDevantComplInf, o);
  // With neither preposition indicated, the sentence speaks of «une préposition» in general, while
  // the error type stays EB_AOuDeRequis.
  EXPECT_NE(erreur.texte.find(" est généralement introduit par une préposition. Assurez-vous"), std::string::npos)
      << erreur.texte;
  EXPECT_EQ(erreur.resultat.niveau, 2u);
  EXPECT_EQ(erreur.resultat.typeErreur, EB_AOuDeRequis);
  // Calls the shared filler directly with true as its last argument, which lowers the level from 2
  // to 0. The lambda captures nothing, so it can convert to a function pointer like the builders
  // passed elsewhere.
  const Message alerte([](ResultatMessage* out, CorrectionCandidateFR& c) {
    return messages::RemplisMessagePrepositionRequiseDevantInfinitif(out, c, true);
  }, o);
  EXPECT_EQ(alerte.resultat.niveau, 0u);
}

TEST_F(MessagesAlertesConstruction, OrdinalDeLEditionSelonLeGenre) {
  Lectures l{{"1re", "édition", "du", "fête"}, &perso_};
  SArbre* premiere = l.Noeud(l.Ajoute(Lu{.categorie = 73, .position = 0, .fixe = MotFixe1er}));
  SArbre* fete = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3, .genre = 2}));
  // The message needs both neighbours: the ordinal on the left by link 151 and the event on the
  // right by link 92. The event's genre 2 calls for «1re» rather than «1er».
  SArbre* edition = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}), {Gauche(premiere, 151), Droite(fete, 92)});
  CorrectionCandidateFR o(edition, nullptr);
  const Message m(&messages::MessageAlerteXeEditionDeLEvenement, o);
  EXPECT_NE(m.texte.find("en écrivant: \vG1re\vg "), std::string::npos) << m.texte;
  // Starting from the event itself, which holds no links, there is neither ordinal nor event to
  // find, so nothing is written.
  CorrectionCandidateFR sansEvenement(fete, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteXeEditionDeLEvenement, sansEvenement).texte, "");
}

// «en espérant» closing a letter, an infinitive («not conjugated»), a
// subject that may be an interrogative pronoun.
TEST_F(MessagesAlertesConstruction, VerbePrincipalManquant) {
  Lectures l{{"en", "espérant", "vous", "voir", "qui"}, &perso_};
  SArbre* en = l.Noeud(l.Ajoute(Lu{.categorie = 5, .position = 0, .fixe = MotFixeEnPrep}));
  SArbre* voir = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 3, .modes = 16}));
  // The letter-closing sentence needs «en» on the left by link 244 along with the fixed word
  // MotFixeEsperer; the candidate below drops only that link and falls back to the general
  // sentence.
  CorrectionCandidateFR esperant(
      l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1, .fixe = MotFixeEsperer, .modes = 32}),
              {Gauche(en, 244), Droite(voir, 81)}),
      nullptr);
  const Message m(&messages::MessageAlerteVerbePrincipalManquant, esperant);
  EXPECT_EQ(m.texte.rfind("Cette tournure avec \vGespérer\vg est fréquente pour conclure une lettre", 0), 0u)
      << m.texte;
  EXPECT_EQ(m.resultat.typeErreur, EB_VerbeAbsent);
  EXPECT_EQ(m.resultat.article, 424);
  // Without «en», the gerund is a verb that is not conjugated.
  CorrectionCandidateFR seul(
      l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1, .fixe = MotFixeEsperer, .modes = 32}), {Droite(voir, 81)}),
      nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteVerbePrincipalManquant, seul).texte,
            "Cet énoncé ne contient pas de verbe conjugué principal.");
  SArbre* qui = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4}));
  // Adds a second reading at the position of «qui», next to the noun reading used for the node.
  // The returned word is not needed: its presence in the readings is what allows the subject to be
  // taken as an interrogative pronoun.
  l.Ajoute(Lu{.categorie = 41, .position = 4});
  CorrectionCandidateFR nom(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}), {Gauche(qui, 102)}), nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteVerbePrincipalManquant, nom).texte,
            "Cet énoncé ne contient pas de verbe principal, à moins qu’il s’agisse d’une interrogation (si c’est le "
            "cas, le sujet devrait être inversé).");
}

}  // namespace
