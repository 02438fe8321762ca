// The agreement messages of nouns, determiners and numerals: the empty
// result without the cited node, the choices of article and wording, the
// fraction split at its last slash, the alert form of «en» + singular.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/messages.h"
#include "detections/messages_accords_noms_numeraux.h"
#include "message_essai.h"
#include "mots/message_detection.h"

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Runs message functions on hand-built candidates and compares the text and result fields they
// produce. Words go into a Lectures, readings at given positions become nodes, and a
// CorrectionCandidateFR carries the node to correct plus the node the message cites. Tests change
// the candidate between calls, so the order of assignments decides what the next Message sees. The
// fixture installs the node rendering in its constructor, before a test body runs, and expected
// texts show cited words between \vG and \vg.
class MessagesAccordsNomsNumeraux : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsNomsNumeraux() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsNomsNumeraux, NoeudLieRequisEtConstantes) {
  Lectures l{{"le", "chat", "et", "chiens"}, &perso_};
  // A position is a zero-based index into the word list, so this node renders as «le» and the one
  // at position 3 as «chiens». «chat» and «et» are given no reading and stay plain text.
  SArbre* le = l.Noeud(l.Ajoute(Lu{.categorie = 30, .position = 0}));
  SArbre* chiens = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}));
  CorrectionCandidateFR o(le, nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordDetAvecNomsCoord_Pluriel, o).texte, "");
  // noeudReferent is still unset here, yet this message must already carry its prisme number,
  // whereas the determiner message above must stay empty.
  EXPECT_EQ(Message(&messages::MessageAccordMotDeGauche_GenreDuReferent, o).resultat.prisme.Numero(), 207);
  o.noeudReferent = chiens;
  const Message m(&messages::MessageAccordDetAvecNomsCoord_Pluriel, o);
  EXPECT_EQ(m.texte, "\vGle\vg et \vGchiens\vg doivent être du même nombre.");
  EXPECT_EQ(m.resultat.typeErreur, EB_AccEnNbreFautif);
  EXPECT_EQ(m.resultat.nature, 63);
  EXPECT_EQ(m.resultat.niveau, 2u);
  EXPECT_EQ(m.resultat.article, guides::G_DetAvecNomsCoord);
  EXPECT_EQ(m.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursGrammaireNom));
  // The first word's form is written as it is, the related node cited.
  const Message g(&messages::MessageAccordMotDeGauche_GenreDuReferent, o);
  EXPECT_EQ(g.texte, "\vGle\vg s’accorde en genre avec \vGchiens\vg.");
  EXPECT_EQ(g.resultat.nature, 44);
}

TEST_F(MessagesAccordsNomsNumeraux, ChoixDArticleEtDeTournure) {
  Lectures l{{"tout", "jusqu’à", "deux"}, &perso_};
  // The reading carries trait 2010 and the fixed word MotFixeToutN together, so both grounds for
  // choosing a guide compete in one candidate.
  SArbre* tout = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .traits = {2010}, .fixe = MotFixeToutN}));
  SArbre* jusque = l.Noeud(l.Ajoute(Lu{.categorie = 5, .position = 1}));
  // Relation 194 hangs «jusqu’à» to the left of the numeral, so the cited node is a small tree
  // rather than a lone word.
  SArbre* deux = l.Noeud(l.Ajoute(Lu{.categorie = 75, .position = 2, .nombre = 2}), {Gauche(jusque, 194)});
  CorrectionCandidateFR o(tout, nullptr);
  o.noeudReferent = deux;
  // Trait 2010 wins over «tout» for «quelque» + numeral, not with a numeral.
  const Message q(&messages::MessageAccordQuelqueNumNom_NombreDuReferent, o);
  EXPECT_EQ(q.resultat.article, guides::G_PlurAdjRegleDeBase);
  EXPECT_EQ(q.texte.find("doit être au pluriel puisqu’il y en a une possibilité de "), q.texte.find("doit être"));
  const Message n(&messages::MessageAccordDetNom_AuPlurAvecNumeral, o);
  EXPECT_EQ(n.resultat.article, guides::G_NomTout);
  // The lexical number of the node chooses the wording and the error type.
  struct Cas {
    std::uint8_t nombre;
    const char* mot;
    std::uint16_t typeErreur;
  };
  // Number 1 gives «est au singulier» with EB_SingRequis; 2 and 3 must share the plural wording
  // and error type, so 3 is not treated as a case of its own.
  for (const Cas& cas : {Cas{1, "singulier", EB_SingRequis}, Cas{2, "pluriel", EB_PlurRequis},
                         Cas{3, "pluriel", EB_PlurRequis}}) {
    Lectures k{{"élèves"}, &perso_};
    CorrectionCandidateFR a(k.Noeud(k.Ajoute(Lu{.categorie = 45, .nombre = cas.nombre})), nullptr);
    const Message m(&messages::MessageAccordNomAvecApposNum_Pluriel, a);
    EXPECT_NE(m.texte.find(std::string(" est au ") + cas.mot + " dans "), std::string::npos) << m.texte;
    EXPECT_EQ(m.resultat.typeErreur, cas.typeErreur);
  }
}

TEST_F(MessagesAccordsNomsNumeraux, FractionCoupeeALaDerniereBarre) {
  Lectures l{{"1/2/3", "tasses"}, &perso_};
  SArbre* tasses = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* fraction = l.Noeud(l.Ajoute(Lu{.categorie = 75, .position = 0}));
  CorrectionCandidateFR o(tasses, nullptr);
  o.noeudReferent = fraction;  // its written form stands for an empty written text
  const Message m(&messages::MessageAccordDetNomFraction_Pluriel, o);
  // In «1/2/3» the last slash leaves «1/2» before it and «3» after it. A split at the first slash
  // would cite «1» and «2/3» and fail here.
  EXPECT_EQ(m.texte,
            "Dans cette construction qui signifie \vG1/2\vg \vGtasses\vg \vGsur\vg \vG3\vg, \vGtasses\vg s’accorde "
            "avec \vG1/2\vg.");
  // A non-empty written text takes precedence over the form of the node, which is still set.
  // «trois» has no slash to split at, so the message must be empty.
  o.texteReferent = kdt::ChaineN("trois");
  EXPECT_EQ(Message(&messages::MessageAccordDetNomFraction_Pluriel, o).texte, "");
}

TEST_F(MessagesAccordsNomsNumeraux, SingulierApresEnErreurOuAlerte) {
  Lectures l{{"chevaux"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 45, .nombre = 2})), nullptr);
  const Message e(&messages::MessageAccordNomTrPrepEnNomSing_Singulier, o);
  EXPECT_EQ(e.resultat.niveau, 2u);
  EXPECT_TRUE(e.resultat.suggestion.texte.EstVide());
  // MessageSingulierApresEn takes the place for its result as a pointer, so the test supplies raw
  // bytes with the size and alignment of ResultatMessage.
  alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
  // The last argument, true, asks for the alert: niveau 0 instead of the 2 checked above, nature
  // 15 and the alert prisme.
  ResultatMessage* a = messages::MessageSingulierApresEn(reinterpret_cast<ResultatMessage*>(place), o, true);
  EXPECT_EQ(a->niveau, 0u);
  EXPECT_EQ(a->nature, 15);
  EXPECT_EQ(a->prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::AlertesGrammaireNom));
  EXPECT_NE(a->texte.PreteUTF8().find("Vérifiez que le pluriel est justifié ici."), std::string::npos);
  // A byte array does not run the destructor of an object held in it, so it is called by hand,
  // after the last read through a.
  a->~ResultatMessage();
  // «un» multiplying a numeral needs the walk's governing nodes.
  EXPECT_EQ(Message(&messages::MessageAccordNumUn_Masculin, o).texte, "");
}

}  // namespace
