// The register alerts: the settings they carry, the wording chosen by the
// number, the compound form, the fixed words and traits of the nodes, and
// the empty result without what they cite.
#include <gtest/gtest.h>

#include <string>

#include "../analyse/noeuds_test.h"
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

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// The rendering set-up is done in the constructor so that the tests can go straight to building
// nodes; they share no other state, and each creates its own Lectures.
class MessagesAlertesFamiliers : public essai::AvecReglagesFR {
 protected:
  MessagesAlertesFamiliers() { InstalleRenduNoeuds(); }
};

// Reduces the prism of a message to its number, so that it can be compared with an ePrismeFR value
// cast to the same integer type.
std::uint16_t Prisme(const Message& m) { return m.resultat.prisme.Numero(); }

TEST_F(MessagesAlertesFamiliers, ReglagesPorteurs) {
  Lectures l{{"ça"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 115})), nullptr);
  const IdReglage moyen = IdReglageFR(reglages_fr::pos::kNiveauxAlerterFamiliersMoyen);
  struct Cas {
    // The message builders share this signature, which lets the rows hold them as plain function
    // pointers and run through one loop.
    ResultatMessage* (*f)(ResultatMessage*, CorrectionCandidateFR&);
    IdReglage reglage;
  };
  // Four rows carry a named setting; the last two expect a default-built IdReglage, meaning that
  // the message leaves that field at its default.
  for (const Cas& cas :
       {Cas{&messages::MessageAlerteFamPronDemCaSiAnglo, moyen}, Cas{&messages::MessageAlerteFamDesFois, moyen},
        Cas{&messages::MessageAlerteFamCODQuoiInterro, IdReglageFR(reglages_fr::pos::kNiveauxAlerterFamiliersMax)},
        Cas{&messages::MessageAlerteFamBelgiqueCaEst, IdReglageFR(reglages_fr::pos::kDeriveBelgiqueOuFamiliersMoyen)},
        Cas{&messages::MessageAlerteFamFalloirComplManquant, IdReglage()},
        Cas{&messages::MessageAlerteFamInversionRequiseAvecComme, IdReglage()}}) {
    // The candidate has one node and no related node, and still each of the six must give a text.
    // The wording itself is not pinned here.
    const Message m(cas.f, o);
    EXPECT_NE(m.texte, "");
    EXPECT_EQ(m.resultat.reglage, cas.reglage) << m.texte;
  }
}

TEST_F(MessagesAlertesFamiliers, NombresEnCentaines) {
  // Values 19, 18 and 17 choose neuf, huit and sept. The row with 20 expects "sept" again, which
  // shows that sept is also the answer for a value outside the three, not a case reserved for 17.
  for (const auto& [valeur, chiffre] :
       {std::pair{19, "neuf"}, std::pair{18, "huit"}, std::pair{17, "sept"}, std::pair{20, "sept"}}) {
    Lectures l{{"cents"}, &perso_};
    Mot* m = l.Ajoute(Lu{.categorie = 69});
    // The numeric value is set on the word after it is added; the text "cents" is the same in all
    // rows and plays no part in choosing the digit word.
    m->MetsValeurNumerique(valeur);
    CorrectionCandidateFR o(l.Noeud(m), nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteFamDixHuitCent, o).texte,
              std::string("L’utilisation de \vGdix-") + chiffre + " cents\vg au lieu de \vGmille " + chiffre +
                  " cents\vg relève de la langue familière.");
  }
}

// A compound form takes the elided pronoun and adverb, directly followed by the verb.
TEST_F(MessagesAlertesFamiliers, FalloirSansSonComplement) {
  for (bool compose : {false, true}) {
    Lectures l{{"faut"}, &perso_};
    SArbre* faut = l.Noeud(l.Ajoute(Lu{.categorie = 151}));
    // The flag is added with |= so that the other codes of the node survive. It turns "le faut"
    // and "ne faut", with a space between the cited words, into "l’" and "n’" set directly against
    // the verb.
    if (compose) faut->codes |= SArbre::kFormeComposee;
    CorrectionCandidateFR o(faut, nullptr);
    EXPECT_EQ(
        Message(&messages::MessageAlerteFamFalloirComplManquant, o).texte,
        compose ? "Le verbe \vGfalloir\vg devrait être accompagné ici du pronom \vGle \vg(… qu’il \vGl’\vg\vGfaut\vg) "
                  "ou de l’adverbe négatif \vGne \vg(…qu’il \vGn’\vg\vGfaut\vg)."
                : "Le verbe \vGfalloir\vg devrait être accompagné ici du pronom \vGle \vg(… qu’il \vGle\vg "
                  "\vGfaut\vg) ou de l’adverbe négatif \vGne \vg(…qu’il \vGne\vg \vGfaut\vg).");
  }
  struct Cas {
    bool negation;
    NoMotFixe fixe;
    const char* milieu;
  };
  // Two things change together between the rows. Without negation and with fixed word 0, only «il»
  // is missing before "le verbe"; with negation and the fixed word MotFixeAller, «ne» is missing
  // too, and the text speaks of "l’expression", followed by «falloir».
  for (const Cas& cas :
       {Cas{false, 0, "\vGil\vg devant le verbe \vGfaut\vg"},
        Cas{true, MotFixeAller, "\vGil\vg et un \vGne\vg devant l’expression \vGfaut\vg \vGfalloir\vg"}}) {
    Lectures l{{"faut"}, &perso_};
    SArbre* faut = l.Noeud(l.Ajoute(Lu{.categorie = 151, .fixe = cas.fixe}));
    // Syntactic trait 8 is the one the message reads as negation; it is written in both rows,
    // false included.
    faut->MetsTraitSyntaxique(8, cas.negation);
    CorrectionCandidateFR o(faut, nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteFamFautPas, o).texte,
              std::string("Il manque un ") + cas.milieu +
                  ". Sans le sujet, cette construction relève de la langue familière.");
  }
}

TEST_F(MessagesAlertesFamiliers, QueApresUnMotInterrogatifOuRelatif) {
  Lectures l{{"où", "que"}, &perso_};
  SArbre* que = l.Noeud(l.Ajoute(Lu{.categorie = 90, .position = 1}));
  SArbre* ou = l.Noeud(l.Ajoute(Lu{.categorie = 115}));
  CorrectionCandidateFR o(que, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteFamInterroOuRelatAvecQue, o).texte, "");
  // «que» is the candidate's own node, and the interrogative or relative word is the related one.
  // Without it there is nothing to cite, hence the empty text just above.
  o.noeudReferent = ou;
  const Message relative(&messages::MessageAlerteFamInterroOuRelatAvecQue, o);
  EXPECT_EQ(relative.resultat.article, guides::G_StructRelatives);
  EXPECT_EQ(Prisme(relative), static_cast<std::uint16_t>(ePrismeFR::ErreursSyntaxeRelative));
  // The candidate points to this same node, so changing trait 11 is seen by the next message
  // without rebuilding anything. The text stays identical; only the guide article and the prism
  // move from the relative to the interrogative ones.
  ou->MetsTraitSyntaxique(11, true);
  const Message interro(&messages::MessageAlerteFamInterroOuRelatAvecQue, o);
  EXPECT_EQ(interro.texte, relative.texte);
  EXPECT_EQ(interro.resultat.article, guides::G_StructInterroDir);
  EXPECT_EQ(Prisme(interro), static_cast<std::uint16_t>(ePrismeFR::ErreursSyntaxeInterrogative));
}

TEST_F(MessagesAlertesFamiliers, ChacunSonTour) {
  Lectures l{{"chacun", "son", "tour"}, &perso_};
  SArbre* chacun = l.Noeud(l.Ajoute(Lu{.categorie = 134, .fixe = MotFixeChacun}));
  SArbre* autre = l.Noeud(l.Ajoute(Lu{.categorie = 134}));
  SArbre* son = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 1}));
  // Gauche hangs «son» on the left of «tour» with relation 122. The next two nodes each lack one
  // thing: tourSeul has the fixed word but no dependent, tours has the dependent but no fixed
  // word.
  SArbre* tour = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .fixe = MotFixeTourN1320}), {Gauche(son, 122)});
  SArbre* tourSeul = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .fixe = MotFixeTourN1320}));
  SArbre* tours = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}), {Gauche(son, 122)});
  // Each pair breaks a single condition: a first node that is not the fixed «chacun», a noun
  // without its possessive, a noun without the fixed word. All three must give no text, so a
  // builder that dropped one test would fail on one row.
  for (const auto& [premier, dernier] :
       {std::pair{autre, tour}, std::pair{chacun, tourSeul}, std::pair{chacun, tours}}) {
    CorrectionCandidateFR o(premier, dernier, nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteFamChacunSonTour, o).texte, "");
  }
  CorrectionCandidateFR o(chacun, tour, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteFamChacunSonTour, o).texte,
            "Sans \vGà\vg, cette expression est familière. Dans un registre neutre ou plus soutenu, préférez "
            "\vGchacun\vg \vG\vSà\vs\vg \vGson\vg \vGtour\vg, ou encore \vG\vSà\vs\vg \vGchacun\vg \vGson\vg "
            "\vGtour\vg.");
}

TEST_F(MessagesAlertesFamiliers, OnPourNousEtExpressionsDUnSeulNoeud) {
  Lectures l{{"moi", "on", "an"}, &perso_};
  SArbre* moi = l.Noeud(l.Ajoute(Lu{.categorie = 115, .fixe = MotFixeMoiPronPers1395}));
  // The fixed word decides between «on» and «l’on»: both rows use the word "on" from the list, yet
  // the row with fixed word 0 is cited as «l’on». The pronoun appears twice in the text and must
  // be the same both times.
  for (const auto& [fixe, pronom] : {std::pair<NoMotFixe, const char*>{MotFixeOn, "\vGon\vg"}, {0, "\vGl’on\vg"}}) {
    CorrectionCandidateFR o(moi, nullptr);
    EXPECT_EQ(Message(&messages::MessageAlerteFamOnPourNous, o).texte, "");
    o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 115, .position = 1, .fixe = fixe}));
    EXPECT_EQ(Message(&messages::MessageAlerteFamOnPourNous, o).texte,
              std::string("Quand le pronom ") + pronom +
                  " réfère au pronom \vGnous\vg, la tournure est familière. Au besoin, remplacez " + pronom +
                  " par \vGnous\vg.");
  }
  // The same node serves as first and last. Both expressions need more than that, and the result
  // is empty rather than a text citing «moi» twice.
  CorrectionCandidateFR un(moi, moi, nullptr);
  EXPECT_EQ(Message(&messages::MessageAlerteFamLesUnAn, un).texte, "");
  EXPECT_EQ(Message(&messages::MessageAlerteFamSiAvoirEteSignifieAller, un).texte, "");
  // Trait 1072 on the determiner gives «son premier anniversaire»; without it the article «le» is
  // used. Only the end of the advice is searched for, with the no-break space before its colon.
  for (const auto& [traits, fin] : {std::pair{std::vector<std::uint16_t>{1072}, "\vGson premier anniversaire\vg."},
                                    std::pair{std::vector<std::uint16_t>{}, "\vGle premier anniversaire\vg."}}) {
    SArbre* det = l.Noeud(l.Ajoute(Lu{.categorie = 53, .traits = traits}));
    SArbre* an = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .fixe = MotFixeAn}));
    CorrectionCandidateFR o(det, an, nullptr);
    const Message m(&messages::MessageAlerteFamLesUnAn, o);
    EXPECT_NE(m.texte.find(std::string("Dans la langue courante, on écrit\u00A0: ") + fin), std::string::npos)
        << m.texte;
  }
}

}  // namespace
