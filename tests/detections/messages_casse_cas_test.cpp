// The capitalisation messages of fixed cases: «saint» and the word after it,
// cardinal points in a street name or before a territory, the prefix of an
// inhabitants' name, «tout» before a city.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "constantes/table_mots_fixes.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "mots/occurrence_detection.h"

using essai::Lectures;
using essai::Lu;

namespace {

// Node references are rendered through the node renderer.
class MessagesCasseCas : public ::testing::Test {
 protected:
  MessagesCasseCas() { InstalleRenduNoeuds(); }
};

std::string Texte(const ResultatMessage& m) { return RemplaceRenvoisParMots(m.texte, m.motsReferences).PreteUTF8(); }

// Raised on «saint» or on the word after it, the message quotes both and
// names the first node; without «saint» before, or after it no word, none.
TEST_F(MessagesCasseCas, SaintEtLeMotSuivant) {
  Lectures l{{"saint", "jean", "rue"}};
  Mot* motSaint = l.Ajoute(Lu{.categorie = 51, .position = 0, .fixe = MotFixeSaintAdj});
  Mot* motJean = l.Ajoute(Lu{.categorie = 68, .position = 1});
  Mot* motRue = l.Ajoute(Lu{.categorie = 45, .position = 2});
  SArbre* saint = l.Noeud(motSaint);
  SArbre* jean = l.Noeud(motJean);
  SArbre* rue = l.Noeud(motRue);
  motJean->MetsNoeudPrecedent(saint);
  motRue->MetsNoeudPrecedent(jean);
  struct Cas {
    SArbre* noeud;
    const char* nomme;  // null: no message
  } cas[] = {{jean, "jean"}, {saint, "saint"}, {rue, nullptr}};
  for (int suivantPresent : {1, 0}) {
    motSaint->MetsNoeudSuivant(suivantPresent ? jean : nullptr);
    for (const Cas& c : cas) {
      CorrectionCandidateFR o(c.noeud, &Casse_CorrigeSaintAvecTraitSpecial);
      const ResultatMessage& m = o.CalculeMessage(nullptr, false);
      if (!c.nomme || !suivantPresent) {
        EXPECT_TRUE(m.EstVide()) << suivantPresent;
        continue;
      }
      EXPECT_EQ(Texte(m), "Dans l’expression \vGsaint\vg \vGjean\vg, \vG" + std::string(c.nomme) + "\vg" +
                              " s’écrit normalement avec une majuscule.");
      EXPECT_EQ(m.article, 616);
      EXPECT_EQ(m.typeErreur, 250);  // EB_MajusRequise
    }
  }
}

// Trait 1183 on the related node (a street) switches the ending and the article.
TEST_F(MessagesCasseCas, PointCardinalAppose) {
  Lectures l{{"rue", "Nord", "Paris"}};
  SArbre* rue = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .traits = {1183}}));
  SArbre* nord = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* paris = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 2}));
  struct Cas {
    SArbre* lie;
    const char* texte;  // null: no message
    std::int32_t article;
  } cas[] = {{rue, "\vGNord\vg prend la majuscule quand il fait partie du nom d’une voie de communication.", 287},
             {paris, "\vGNord\vg prend la majuscule quand on l’appose à un nom propre.", 920},
             {nullptr, nullptr, 0}};
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(nord, &Casse_CorrigePointCardinalApposay_Majus);
    o.MetsNoeudReferent(c.lie);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    if (!c.texte) {
      EXPECT_TRUE(m.EstVide());
      continue;
    }
    EXPECT_EQ(Texte(m), c.texte);
    EXPECT_EQ(m.article, c.article);
  }
}

// The quoted article of the cardinal point: «l’» before a vowel, «le » otherwise.
TEST_F(MessagesCasseCas, ArticleDuPointCardinal) {
  Lectures l{{"ouest", "nord", "canadien"}};
  SArbre* ouest = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  SArbre* nord = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* canadien = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2}));
  for (SArbre* point : {ouest, nord}) {
    const std::string article = point == ouest ? "\vGl’\vg\vGouest\vg" : "\vGle \vg\vGnord\vg";
    CorrectionCandidateFR direction(point, &Casse_CorrigePointCardinalNomDirection_Minus);
    const ResultatMessage& d = direction.CalculeMessage(nullptr, false);
    EXPECT_EQ(Texte(d), "La minuscule est requise puisque " + article +
                            " ne semble pas désigner ici un territoire spécifique, mais plutôt une simple direction.");
    EXPECT_EQ(d.typeErreur, 249);  // EB_MajusNonPertinente
    CorrectionCandidateFR territoire(point, &Casse_CorrigePointCardinalNomTerritoire_Majus);
    EXPECT_TRUE(territoire.CalculeMessage(nullptr, false).EstVide());
    CorrectionCandidateFR avecLie(point, &Casse_CorrigePointCardinalNomTerritoire_Majus);
    avecLie.MetsNoeudReferent(canadien);
    EXPECT_EQ(Texte(avecLie.CalculeMessage(nullptr, false)),
              "La majuscule est requise puisque " + article +
                  " \vGcanadien\vg semble désigner un territoire géographique ou ethnique bien délimité.");
  }
}

TEST_F(MessagesCasseCas, GentilePrefixeEtToutParis) {
  Lectures l{{"Franco", "Tout", "Paris"}};
  SArbre* prefixe = l.Noeud(l.Ajoute(Lu{.categorie = 2, .position = 0}));
  SArbre* nom = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  SArbre* tout = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 1}));
  SArbre* paris = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 2}));
  CorrectionCandidateFR p(prefixe, &Casse_CorrigeGentile_Majus), n(nom, &Casse_CorrigeGentile_Majus);
  EXPECT_EQ(Texte(p.CalculeMessage(nullptr, false)),
            "\vGFranco\vg prend une majuscule quand il est uni à un nom qui désigne les personnes habitant une région "
            "donnée.");
  EXPECT_EQ(Texte(n.CalculeMessage(nullptr, false)),
            "\vGFranco\vg prend une majuscule quand il désigne les personnes habitant une région donnée.");

  CorrectionCandidateFR t(tout, &Casse_CorrigeToutParis_Majus);
  EXPECT_TRUE(t.CalculeMessage(nullptr, false).EstVide());
  CorrectionCandidateFR tp(tout, &Casse_CorrigeToutParis_Majus);
  tp.MetsNoeudReferent(paris);
  const ResultatMessage& m = tp.CalculeMessage(nullptr, false);
  EXPECT_EQ(Texte(m), "Quand \vGTout\vg précède \vGParis\vg pour désigner son élite, la majuscule est requise.");
  EXPECT_EQ(m.article, 573);
  EXPECT_EQ(m.prisme.Numero(), 152);  // Erreurs/Grammaire/« tout »
  EXPECT_EQ(m.nature, 22);
  EXPECT_EQ(m.niveau, 2u);
}

}  // namespace
