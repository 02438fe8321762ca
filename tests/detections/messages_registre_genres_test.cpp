// The alerts on nouns of two genders and senses, the calque «assistant»
// after the calque settings, and the apostrophe and pejorative messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "message_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

using essai::Lectures;
using essai::Lu;
using essai::Message;
namespace pos = reglages_fr::pos;

namespace {

// Checks alerts whose outcome depends on gender, on user settings or on a word flag: nouns that
// exist in two genders, the calque «assistant», and the hyphen between two colour words. The
// fixture supplies perso_ and reglages_ and prepares node rendering before each test body. The
// tests change settings or referents between calls and build a new message each time, so the order
// of change first, message second matters throughout.
class MessagesRegistreGenres : public essai::AvecReglagesFR {
 protected:
  MessagesRegistreGenres() { InstalleRenduNoeuds(); }
};

// The other noun is the word itself (then of the other gender) or another
// reading; two nouns of one gender, or of both, give no message.
TEST_F(MessagesRegistreGenres, NomExistantDansLesDeuxGenres) {
  // Three readings share position 1 and the typed word «voile»; only their gender value differs (1
  // masculine, 2 feminine, 3 both), so the gender alone decides the outcome.
  Lectures l{{"le", "voile"}, &perso_};
  Mot* masculin = l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = 1});
  Mot* feminin = l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = 2});
  Mot* deux = l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = 3});
  struct Cas {
    Mot* mot;
    Mot* autre;
    const char* texte;
  } cas[] = {
      {masculin, feminin,
       "Il existe un nom \vGvoile\vg féminin et un nom \vGvoile\vg masculin. Assurez-vous que le mot choisi "
       "correspond au sens désiré."},
      {feminin, feminin,
       "Il existe un nom \vGvoile\vg masculin et un nom \vGvoile\vg féminin. Assurez-vous que le mot choisi "
       "correspond au sens désiré."},
      {masculin, masculin, nullptr},  // the word itself: the other gender
      {masculin, deux, ""},
      {feminin, nullptr, ""},
  };
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(c.mot, nullptr);
    o.motReferent = c.autre;
    const Message m(&messages::MessageAlerteExisteNomFemEtNomMasc1, o);
    // A null expected text asks for a partial match, an empty one for no message, and any other
    // for the exact text. The null case has to be handled first because the lines below read the
    // string.
    if (!c.texte) {
      EXPECT_NE(m.texte.find("féminin et un nom \vGvoile\vg masculin"), std::string::npos);
      continue;
    }
    EXPECT_EQ(m.texte, c.texte);
    // The error type and level are checked only where a message is expected.
    if (*c.texte) {
      EXPECT_EQ(m.resultat.typeErreur, EB_GenreToutCourt);
      EXPECT_EQ(m.resultat.niveau, 1u);
    }
  }

  // The second builder works on nodes: an agreeing word of masculine gender, with the noun it
  // agrees with as referent.
  SArbre* nom = l.Noeud(masculin);
  CorrectionCandidateFR accord(l.Noeud(l.Ajoute(Lu{.categorie = 53, .genre = 1})), nullptr);
  accord.noeudReferent = nom;
  const Message m(&messages::MessageAlerteExisteNomFemEtNomMasc2, accord);
  EXPECT_NE(m.texte.find(" est accordé au masculin avec le nom "), std::string::npos) << m.texte;
  EXPECT_NE(m.texte.find(", mais ce nom existe aussi au féminin. Vérifiez"), std::string::npos) << m.texte;
  EXPECT_EQ(m.resultat.article, 536);
  // Replacing the referent by the noun of both genders removes the alert, since no other gender is
  // left to point to.
  accord.noeudReferent = l.Noeud(deux);
  EXPECT_TRUE(Message(&messages::MessageAlerteExisteNomFemEtNomMasc2, accord).resultat.EstVide());
}

// Outside the standard context the homonyms setting governs the alert until
// the writing skill reaches 2.
TEST_F(MessagesRegistreGenres, ReglageDesHomonymesSelonLHabilete) {
  Lectures l{{"voile"}, &perso_};
  CorrectionCandidateFR o(l.Ajoute(Lu{.categorie = 45, .genre = 1}), nullptr);
  // The word is its own referent, which is enough for the alert to be built, so the loop can look
  // at the setting alone.
  o.motReferent = o.premierMot;
  const IdReglage homonymes = IdReglageFR(pos::kConfusionsAlerterHomonymesMax);
  const bool standard = reglages_->EstContexteStandard();
  for (int habilete : {0, 1, 2}) {
    reglages_->Mets(pos::kAuteurHabilete, habilete);
    const Message m(&messages::MessageAlerteExisteNomFemEtNomMasc1, o);
    // Outside the standard context, skills 0 and 1 expect the homonyms setting and skill 2 the
    // default identifier. In the standard context all three expect the default.
    EXPECT_EQ(m.resultat.reglage, !standard && habilete < 2 ? homonymes : IdReglage()) << habilete;
  }
}

TEST_F(MessagesRegistreGenres, CalqueAssistantSelonLesReglages) {
  Lectures l{{"assistant", "directeur"}, &perso_};
  Mot* source = l.Ajoute(Lu{.categorie = 45, .genre = 3});
  Mot* aide = l.Ajoute(Lu{.categorie = 45, .texte = "aide"});
  // The candidate's word is «aide», yet the message cites «assistant»: it is reached through the
  // source reading linked here.
  aide->MetsLectureSource(source);
  SArbre* noeud = l.Noeud(aide);
  noeud->MetsNombreLex(2);
  SArbre* directeur = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  // The neighbour link is set in both directions, from «directeur» back to the node and from
  // «aide» forward, so that the message can cite the noun that follows.
  directeur->mot->MetsNoeudPrecedent(noeud);
  aide->MetsNoeudSuivant(directeur);
  CorrectionCandidateFR o(noeud, nullptr);
  struct Cas {
    bool alerter, remplacer;
    std::uint32_t niveau;
    std::uint16_t prisme;
  } cas[] = {{true, false, 1, 189}, {true, true, 2, 147}, {false, false, 2, 147}};
  // Only alerting without replacing lowers the message to level 1 and prism 189. With both
  // settings on, or both off, it stays at level 2 and prism 147.
  for (const Cas& c : cas) {
    reglages_->Mets(pos::kExpressionsAnglaisesAlerterCalques, c.alerter);
    reglages_->Mets(pos::kExpressionsAnglaisesRemplacerCalques, c.remplacer);
    const Message m(&messages::MessageSubstitue_Assistant_Aide, o);
    EXPECT_EQ(m.texte,
              "Cet emploi avec \vGassistant\vg est un calque. Selon le contexte, utiliser plutôt \vGaide\vg, ou faire "
              "suivre \vGdirecteur\vg de l’adjectif \vGadjointes\vg.");
    EXPECT_EQ(m.resultat.niveau, c.niveau);
    EXPECT_EQ(m.resultat.prisme.Numero(), c.prisme);
  }
}

// A second colour word: a shade needs no hyphen, a true colour does; the
// proposed words are joined by a blank or a hyphen.
TEST_F(MessagesRegistreGenres, TraitDUnionEntreCouleurs) {
  for (const bool nuance : {true, false}) {
    Lectures l{{"bleu", "vert"}, &perso_};
    SArbre* bleu = l.Noeud(l.Ajoute(Lu{.categorie = 51, .nombre = 1}));
    Mot* vert = l.Ajoute(Lu{.categorie = 51, .position = 1, .nombre = 1});
    // This flag on the second colour is the only difference between the two turns; when set,
    // «vert» is treated as a shade of «bleu».
    vert->MetsDrapeauAccord4(nuance);
    CorrectionCandidateFR o(bleu, l.Noeud(vert), nullptr);
    const Message m(&messages::MessageAlerteTDURequisAdjSurAdjDeCouleur, o);
    EXPECT_EQ(m.texte, nuance ? "Si \vGvert\vg est une simple nuance de \vGbleu\vg, alors le trait d’union n’est pas "
                                "requis."
                              : "Si \vGvert\vg représente une véritable couleur (comme «jaune»), il doit s’unir à "
                                "\vGbleu\vg avec un trait d’union.");
    const std::string suggestion = m.resultat.suggestion.texte.PreteUTF8();
    // The suggestion must contain a blank for a shade and a hyphen for a true colour.
    EXPECT_NE(suggestion.find(nuance ? ' ' : '-'), std::string::npos) << suggestion;
    EXPECT_EQ(m.resultat.typeErreur, EB_TDURequis);
    EXPECT_EQ(m.resultat.article, 597);
  }
}

}  // namespace
