// The agreement messages of «tout» and of set expressions: the empty result
// without the nodes they cite, the wordings chosen by gender, number and the
// word that follows, the constants of a row.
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
#include "message_essai.h"
#include "mots/message_detection.h"

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::Message;

namespace {

// Checks the messages for «tout» by giving a candidate its context piece by piece and watching
// when the text appears. That context is spread over three fields: maman leads to the governing
// node, noeudReferent is the related node and motReferent the word that follows. Messages need
// different combinations of them, so several tests first leave one out and expect an empty text.
// Tables of readings then cover the wordings that depend on gender, number, person or the first
// letter of the next word.
class MessagesAccordsTout : public essai::AvecReglagesFR {
 protected:
  MessagesAccordsTout() { InstalleRenduNoeuds(); }
};

// Gives the prisme as a 16-bit number, the type to which the ePrismeFR value is cast for the
// comparison.
std::uint16_t Prisme(const Message& m) { return m.resultat.prisme.Numero(); }

TEST_F(MessagesAccordsTout, TousLesDeuxCiteLeGroupeEtSonReferent) {
  Lectures l{{"toutes", "deux", "elles"}, &perso_};
  SArbre* toutes = l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 0}));
  SArbre* deux = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 1}));
  SArbre* elles = l.Noeud(l.Ajoute(Lu{.categorie = 113, .position = 2, .genre = 2, .nombre = 2}));
  CorrectionCandidateFR o(toutes, nullptr);
  // Each Maman holds its parent, its node and a relation. lien is the link of «toutes» and its
  // parent racine carries «deux», which is how the message reaches the numeral; racine must exist
  // first, since lien stores its address.
  Maman racine{nullptr, deux, 0}, lien{&racine, toutes, 10};
  o.maman = &lien;
  // The Maman node alone is not enough for the gender messages.
  EXPECT_EQ(Message(&messages::MessageAccordTousLesDeux_Feminin, o).texte, "");
  // The plural message cites just «toutes» and «deux», so it is complete with the Maman link while
  // noeudReferent is still unset.
  const Message p(&messages::MessageAccordTousLesDeux_Pluriel, o);
  EXPECT_EQ(p.texte,
            "Dans cet emploi, \vGtoutes\vg est nécessairement pluriel puisqu’il réfère à \vGdeux\vg éléments.");
  EXPECT_EQ(p.resultat.typeErreur, EB_PlurRequis);
  EXPECT_EQ(p.resultat.article, guides::G_AdjTout);
  o.noeudReferent = elles;
  // The feminine plural message also names what «deux» refers to, so it can be written once both
  // the link and «elles» are set.
  const Message f(&messages::MessageAccordTousLesDeux_FemPlur, o);
  EXPECT_EQ(f.texte.rfind("Dans cet emploi, \vGtoutes\vg est toujours pluriel et s’accorde en genre avec \vGdeux\vg, "
                          "qui réfère ",
                          0),
            0u)
      << f.texte;
  EXPECT_EQ(f.resultat.typeErreur, EB_AccFautif);
  EXPECT_EQ(f.resultat.nature, 47);
  o.maman = nullptr;
  // The reverse of the first state: the related node is set but the link is gone. The plural
  // message must be empty, because «deux» was reached through the link.
  EXPECT_EQ(Message(&messages::MessageAccordTousLesDeux_Pluriel, o).texte, "");
}

TEST_F(MessagesAccordsTout, ToutDeterminantSelonSonGenreEtSonNombre) {
  struct Cas {
    std::uint8_t genre, nombre;
    const char* forme;
  };
  // The replacement form follows the reading of «tout», not the noun, whose reading states no
  // gender. Genre 1 gives «quel» or «quels» by number and genre 2 gives «quelle»; genre 0 with
  // number 2 gives «quelles», so an unset gender takes the feminine form.
  for (const Cas& cas : {Cas{1, 1, "n’importe quel"}, Cas{1, 2, "n’importe quels"}, Cas{2, 1, "n’importe quelle"},
                         Cas{0, 2, "n’importe quelles"}}) {
    Lectures l{{"tout", "homme"}, &perso_};
    SArbre* tout = l.Noeud(l.Ajoute(Lu{.categorie = 54, .position = 0, .genre = cas.genre, .nombre = cas.nombre}));
    // «tout» is hung to the left of the noun under relation 122, the same relation that the Maman
    // link below repeats, so tree and link tell one story.
    SArbre* homme = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}), {Gauche(tout, 122)});
    CorrectionCandidateFR o(tout, nullptr);
    EXPECT_EQ(Message(&messages::MessageAccordToutNom_GenreDuReferent, o).texte, "");  // no Maman node
    Maman racine{nullptr, homme, 0}, lien{&racine, tout, 122};
    o.maman = &lien;
    const Message m(&messages::MessageAccordToutNom_GenreDuReferent, o);
    EXPECT_EQ(m.texte, std::string("\vGtout\vg a ici une valeur de déterminant: on pourrait le remplacer par \vG") +
                           cas.forme + "\vg. Il s’accorde donc avec \vGhomme\vg.");
    EXPECT_EQ(m.resultat.article, guides::G_DetTout);
  }
}

TEST_F(MessagesAccordsTout, ToutAdverbeSelonLeMotQuiSuit) {
  Lectures l{{"tout", "autre", "hideuse", "entière"}, &perso_};
  SArbre* tout = l.Noeud(l.Ajoute(Lu{.categorie = 35, .position = 0}));
  SArbre* autre = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1, .fixe = MotFixeAutreAdj}));
  Mot* hideuse = l.Ajoute(Lu{.categorie = 51, .position = 2});
  SArbre* entiere = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 3}));
  CorrectionCandidateFR o(tout, nullptr);
  // The following word alone is not enough: with no Maman link yet, the message must be empty.
  o.motReferent = hideuse;
  EXPECT_EQ(Message(&messages::MessageAccordToutDansToutAdjForceElision_MasculinSingulier, o).texte, "");
  struct Cas {
    SArbre* mere;
    Mot* suivant;
    const char* initiale;
    std::int32_t article;
  };
  // The initial is that of the following word, not of the governing one. In the second row
  // «entière» begins with a vowel, yet «hideuse» follows and the «h» wording is expected. The
  // article is G_AdvToutSuiviDeAutre in the row with «autre» and the general one in the other.
  for (const Cas& cas : {Cas{autre, autre->mot, "une voyelle", guides::G_AdvToutSuiviDeAutre},
                         Cas{entiere, hideuse, "un «h» muet", guides::G_AdvToutGeneral}}) {
    Maman racine{nullptr, cas.mere, 0}, lien{&racine, tout, 25};
    o.maman = &lien;
    o.motReferent = cas.suivant;
    const Message m(&messages::MessageAccordToutDansToutAdjForceElision_MasculinSingulier, o);
    EXPECT_EQ(m.texte, std::string("\vGtout\vg, qui signifie «complètement, totalement», reste ici invariable, car ") +
                           "\vG" + cas.suivant->DonneChaine().PreteUTF8() + "\vg commence par " + cas.initiale + ".");
    EXPECT_EQ(m.resultat.article, cas.article);
    EXPECT_EQ(m.resultat.typeErreur, EB_InvAdvTout);
    // The agreeing adverb takes the article from the same word.
    EXPECT_EQ(Message(&messages::MessageAccordToutDansToutAdj_Feminin, o).resultat.article, cas.article);
  }
  o.noeudReferent = autre;
  EXPECT_EQ(Message(&messages::MessageAccordToutDansToutAdj_MasculinSingulier, o).resultat.article,
            guides::G_AdvToutSuiviDeAutre);
}

TEST_F(MessagesAccordsTout, ToutLes2MaiCiteLesTroisElementsDeLaDate) {
  Lectures l{{"tous", "les", "2", "mai"}, &perso_};
  SArbre* tous = l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 0}));
  SArbre* les = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 1}));
  SArbre* deux = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 2}));
  // Two nodes stand for «mai». This one has the numeral (relation 215) but no article; the next
  // has both the article (relation 122) and the numeral, which makes the date complete.
  SArbre* maiSansArticle = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}), {Gauche(deux, 215)});
  SArbre* mai = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}), {Gauche(les, 122), Gauche(deux, 215)});
  CorrectionCandidateFR o(tous, nullptr);
  Maman racine{nullptr, maiSansArticle, 0}, lien{&racine, tous, 25};
  o.maman = &lien;
  // With «les» missing from the governing node, one of the cited elements cannot be found, and the
  // message must be empty rather than cite part of the date.
  EXPECT_EQ(Message(&messages::MessageAccordToutDansToutLes2Mai, o).texte, "");
  // racine is changed in place. lien and the candidate still point along the same chain, so the
  // next call sees the complete date without a new candidate.
  racine.noeud = mai;
  const Message m(&messages::MessageAccordToutDansToutLes2Mai, o);
  EXPECT_EQ(m.texte.rfind("\vGtous\vg s’accorde en nombre avec \vGles\vg \vG2\vg ", 0), 0u) << m.texte;
  EXPECT_EQ(m.resultat.typeErreur, EB_AccEnNbreFautif);
}

TEST_F(MessagesAccordsTout, SujetSousEntenduDeLImperatif) {
  struct Cas {
    std::uint8_t nombre, personnes;
    const char* pronom;
  };
  // Person counts in the plural alone: number 2 gives «vous» for personnes 2 and «nous» for
  // personnes 1. In the singular both values give «tu», so {1, 1} must not produce a first-person
  // pronoun.
  for (const Cas& cas : {Cas{1, 2, "tu"}, Cas{1, 1, "tu"}, Cas{2, 2, "vous"}, Cas{2, 1, "nous"}}) {
    Lectures l{{"tous", "venez"}, &perso_};
    SArbre* tous = l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 0}));
    SArbre* verbe = l.Noeud(
        l.Ajoute(Lu{.categorie = 151, .position = 1, .nombre = cas.nombre, .modes = 8, .personnes = cas.personnes}));
    // The saved number of the word is set apart from the number in its reading; here both hold the
    // value of the row.
    verbe->mot->MetsNombreSauve(cas.nombre);
    CorrectionCandidateFR o(tous, nullptr);
    EXPECT_EQ(Message(&messages::MessageAccordToutRepriseSujetImperatif_NombreSemDuRef, o).texte, "");
    // The verb is the related node: the message derives the implied pronoun from it and also cites
    // it, so without it the text above is empty.
    o.noeudReferent = verbe;
    EXPECT_EQ(Message(&messages::MessageAccordToutRepriseSujetImperatif_NombreSemDuRef, o).texte,
              std::string("\vGtous\vg reprend \vG") + cas.pronom +
                  "\vg (sujet sous-entendu de \vGvenez\vg) et s’accorde donc avec ce mot.")
        << int(verbe->DonnePersonne());
  }
}

TEST_F(MessagesAccordsTout, LignesSimples) {
  Lectures l{{"toute", "vie", "une"}, &perso_};
  SArbre* toute = l.Noeud(l.Ajoute(Lu{.categorie = 134, .position = 0, .genre = 2}));
  SArbre* vie = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  // Read as masculine (genre 1) although written «une», so the last checks can tell the gender of
  // the reading from the written form.
  SArbre* une = l.Noeud(l.Ajoute(Lu{.categorie = 69, .position = 2, .genre = 1}));
  CorrectionCandidateFR o(toute, nullptr);
  EXPECT_EQ(Message(&messages::MessageAccordDetNomToutNom_Singulier, o).texte, "");  // no related node
  EXPECT_EQ(Message(&messages::MessageAccordToutSurEnN_Singulier, o).texte, "");
  // This message cites no other word, so it must be complete while noeudReferent is unset, unlike
  // the two just above.
  const Message v(&messages::MessageAccordVautMieux_P3, o);
  EXPECT_EQ(v.texte, "\vGtoute\vg doit être à la troisième personne du singulier.");
  EXPECT_EQ(v.resultat.typeErreur, EB_AccSujetVerbeFautif);
  EXPECT_EQ(v.resultat.nature, 66);
  EXPECT_EQ(v.resultat.niveau, 2u);
  // Setting the related node on the same candidate makes available the message that was empty at
  // the start of the test.
  o.noeudReferent = vie;
  const Message d(&messages::MessageAccordDetNomToutNom_Singulier, o);
  EXPECT_EQ(d.texte, "\vGtoute\vg et \vGvie\vg doivent être du même genre et du même nombre.");
  EXPECT_EQ(d.resultat.article, guides::G_DetTout);
  EXPECT_EQ(Prisme(d), static_cast<std::uint16_t>(ePrismeFR::ErreursGrammaireTout));
  // The repeated «tout» agrees through the shared gender-number message.
  const Message r(&messages::MessageAccordToutReprise_Feminin, o);
  EXPECT_EQ(r.texte.rfind("\vGtoute\vg et \vGvie\vg", 0), 0u) << r.texte;
  EXPECT_EQ(r.resultat.article, guides::G_AccordTousEtMotRepris);
  EXPECT_EQ(r.resultat.typeErreur, EB_AccEnGenreFautif);
  // «un» in the gender of the first node.
  CorrectionCandidateFR u(une, nullptr);
  // «une» is read with genre 1, so the text says «au masculin» despite the written form; «toute»,
  // read with genre 2, gives «au féminin». The first call has no related node and the second has
  // «vie», which states no gender, so neither result comes from there.
  EXPECT_EQ(Message(&messages::MessageAccordUn_GenreSemDuReferent, u).texte,
            "L’accord au masculin est requis dans ce contexte.");
  EXPECT_EQ(Message(&messages::MessageAccordUn_GenreSemDuReferent, o).texte,
            "L’accord au féminin est requis dans ce contexte.");
}

}  // namespace
