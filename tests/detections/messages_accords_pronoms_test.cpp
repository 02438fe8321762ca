// The pronoun agreement messages: the article chosen by the link of a
// disjoint pronoun, the ending of the shared gender-number sentence, the
// member of «tout ou partie» cited, the pronoun setting of «nous-mêmes»,
// the empty result without the related node.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "analyse/sarbre.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/articles_guides.h"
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

// Checks pronoun messages by their article, prisme, error type, setting or exact text. Nodes are
// built from readings over a short word list, then the related node or a Maman link is set on a
// candidate and the message functions are called in turn. Candidates are reused within a test, so
// later expectations depend on what was assigned before. Functions that share a sentence or a
// setting go through one loop, which keeps their common part tied together.
class MessagesAccordsPronoms : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsPronoms() { InstalleRenduNoeuds(); }
};

TEST_F(MessagesAccordsPronoms, PronomDisjointSelonLeLien) {
  Lectures l{{"eux", "les", "filles"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 113, .position = 0})), nullptr);
  // The related noun is read as feminine plural (genre 2, nombre 2) and stays set for the whole
  // test, so in the first loop the relation is the one thing that changes.
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .genre = 2, .nombre = 2}));
  struct Cas {
    std::uint16_t relation;
    std::int32_t article;
  };
  // Relation 281 has an article to itself, 278 and 282 share G_ClitRepris, and 283 shares
  // G_PronDisjRepriseSuj with 0, a relation that matches none of the other rows.
  for (const Cas& cas :
       {Cas{281, guides::G_IlOuElleRepriseSuj}, Cas{278, guides::G_ClitRepris}, Cas{282, guides::G_ClitRepris},
        Cas{283, guides::G_PronDisjRepriseSuj}, Cas{0, guides::G_PronDisjRepriseSuj}}) {
    Maman m;
    m.relation = cas.relation;
    o.maman = &m;
    const Message r(&messages::MessageAccordPronDisj_FemPlur, o);
    EXPECT_EQ(r.resultat.article, cas.article) << cas.relation;
    EXPECT_EQ(r.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursGrammairePronom));
    // The candidate holds the address of m, which dies at the end of the iteration. Without this
    // reset the calls after the loop would follow a dangling pointer.
    o.maman = nullptr;
  }
  // The three variants end the shared sentence by what disagrees.
  for (const auto& [f, fin] :
       {std::pair{&messages::MessageAccordPronDisj_Feminin, "du même genre."},
        std::pair{&messages::MessageAccordPronRelatAntecedent_FemPlur, "du même genre et du même nombre."},
        std::pair{&messages::MessageAccordPronRelatAntecedent_Pluriel, "du même nombre."}}) {
    const std::string texte = Message(f, o).texte;
    // The last occurrence must start exactly one ending-length before the end of the text. Lengths
    // are UTF-8 bytes, «ê» counting for two: «du même genre.» must start 15 bytes from the end.
    // The gender-and-number variant also contains «du même genre» but must close on «nombre.», so
    // a mixed-up ending fails.
    EXPECT_EQ(texte.rfind(fin), texte.size() - std::string(fin).size()) << texte;
  }
  // maman is null again at this point, so the article of the relative pronoun has to be found
  // without a link.
  EXPECT_EQ(Message(&messages::MessageAccordPronRelatAntecedent_Feminin, o).resultat.article, guides::G_AccordPronRel);
}

TEST_F(MessagesAccordsPronoms, NoeudLieRequisOuCite) {
  Lectures l{{"eux", "tous"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 113, .position = 0})), nullptr);
  for (const auto f : {&messages::MessageAccordPronDisjAvecTous_Pluriel,
                       &messages::MessageAccordPronDisjRepriseSujet2_GenreEtNombreDuReferent})
    EXPECT_EQ(Message(f, o).texte, "");
  // Setting the related node on the same candidate is what turns the empty results above into full
  // texts. Both sentences then cite «tous», the related word, before «eux», the word to correct.
  o.noeudReferent = l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 1}));
  const Message tous(&messages::MessageAccordPronDisjAvecTous_Pluriel, o);
  EXPECT_EQ(tous.texte,
            "Le pronom \vGtous\vg indique qu’il y a plusieurs personnes ou choses: \vGeux\vg doit donc s’écrire au "
            "pluriel.");
  EXPECT_EQ(tous.resultat.typeErreur, EB_PlurRequis);
  EXPECT_EQ(tous.resultat.article, guides::G_ComplDuPronom);
  // Neither reading states a gender or a number, and the shared sentence is then expected to speak
  // of number alone.
  EXPECT_EQ(Message(&messages::MessageAccordPronDisjRepriseSujet2_GenreEtNombreDuReferent, o).texte,
            "\vGtous\vg et \vGeux\vg doivent être du même nombre.");
}

TEST_F(MessagesAccordsPronoms, ToutEtToutOuPartie) {
  Lectures l{{"tout", "ou", "partie"}, &perso_};
  // Two candidates look at one expression from its two ends: the first corrects «tout», the second
  // «partie». Both messages must quote the expression whole, although «ou» has no reading, and
  // then name the member being corrected.
  CorrectionCandidateFR tout(l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 0})), nullptr);
  CorrectionCandidateFR partie(l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2})), nullptr);
  const Message inv(&messages::MessageAccordPronToutDansToutOuPartie_Invariable, tout);
  EXPECT_EQ(inv.texte, "Dans l’expression \vGtout ou partie\vg, \vGtout\vg est toujours invariable.");
  EXPECT_EQ(inv.resultat.typeErreur, EB_Inv);
  EXPECT_EQ(inv.resultat.article, guides::G_PronToutNeutre);
  const Message sing(&messages::MessageAccordPartieDansToutOuPartie_Singulier, partie);
  EXPECT_EQ(sing.texte, "Dans l’expression \vGtout ou partie\vg, \vGpartie\vg est toujours au singulier.");
  // Correcting «partie» files the error under the noun prisme, since the word at fault is a noun
  // and not the pronoun.
  EXPECT_EQ(sing.resultat.prisme.Numero(), static_cast<std::uint16_t>(ePrismeFR::ErreursGrammaireNom));
  EXPECT_EQ(Message(&messages::MessageAccordPronToutRRepriseCOD_Invariable, tout).texte,
            "\vGtout\vg est invariable quand il signifie «entièrement».");
  EXPECT_EQ(Message(&messages::MessageAccordPronToutAutreRel_Invariable, tout).texte,
            "\vGtout\vg est invariable quand il signifie «tout cela, toutes ces choses».");
  // Here the candidate's own node is null, not just the related one. The message must come back
  // empty rather than dereference it.
  CorrectionCandidateFR vide(static_cast<SArbre*>(nullptr), nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordPartieDansToutOuPartie_Singulier, vide).texte, "");
}

// The setting is the pronoun setting whatever its value.
TEST_F(MessagesAccordsPronoms, NousMemesSousLeReglageDuPronom) {
  Lectures l{{"nous-même"}, &perso_};
  CorrectionCandidateFR o(l.Noeud(l.Ajoute(Lu{.categorie = 113})), nullptr);
  // The two messages ask for opposite numbers, plural and singular, yet must agree on setting,
  // article and nature 63. No related node is set, so neither may depend on one.
  for (const auto f : {&messages::MessageAccordNous_Pluriel, &messages::MessageAccordNousDeModestie_Singulier}) {
    const Message m(f, o);
    EXPECT_EQ(m.resultat.reglage, IdReglageFR(reglages_fr::pos::kPronomsNous));
    EXPECT_EQ(m.resultat.article, guides::G_PlurModestie);
    EXPECT_EQ(m.resultat.nature, 63);
  }
  // The text is what tells the two apart: the singular variant has to name the «nous» de modestie.
  EXPECT_NE(Message(&messages::MessageAccordNousDeModestie_Singulier, o).texte.find("«nous» de modestie"),
            std::string::npos);
}

}  // namespace
