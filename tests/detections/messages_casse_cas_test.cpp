// The capitalisation messages of fixed cases: «saint» and the word after it,
// cardinal points in a street name or before a territory, the prefix of an
// inhabitants' name, «tout» before a city; «action de grâce», the arch, a
// month after a number, «aux basques», «les Jeux»; «ministère» and «premier
// ministre» after the region and the gender.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/rendu_noeuds.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/table_mots_fixes.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "mots/occurrence_detection.h"
#include "reglages/positions_reglages.h"

using essai::Lectures;
using essai::Lu;

namespace {

// Node references are rendered through the node renderer.
class MessagesCasseCas : public ::testing::Test {
 protected:
  MessagesCasseCas() { InstalleRenduNoeuds(); }
};

// Puts the referenced words back in place of their references, so tests can compare whole
// sentences. The \vG and \vg marks around the words are kept and must appear in the expected
// strings.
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
  // The neighbour links are set by hand, as no analysis builds them here. «rue» follows «jean» and
  // not «saint», which is why it must get no message even when all the links are there.
  motJean->MetsNoeudPrecedent(saint);
  motRue->MetsNoeudPrecedent(jean);
  // One row for each place where the detection may be raised. The quoted pair stays «saint jean»
  // in both positive rows; only the word said to need the capital changes.
  struct Cas {
    SArbre* noeud;
    const char* nomme;  // null: no message
  } cas[] = {{jean, "jean"}, {saint, "saint"}, {rue, nullptr}};
  // The second round removes the link from «saint» to its next node. All three rows must then be
  // empty, even «jean», whose own link back to «saint» is untouched: one direction alone is not
  // enough.
  for (int suivantPresent : {1, 0}) {
    motSaint->MetsNoeudSuivant(suivantPresent ? jean : nullptr);
    for (const Cas& c : cas) {
      // These candidates are given a detection type, not a message function, and CalculeMessage
      // finds the wording from that type. A new candidate is built for each row and each round, so
      // no result is carried from one to the next.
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
  // The same first node is tried with three related nodes. «rue» has trait 1183 and leads to
  // article 287, «Paris» lacks it and leads to 920, and a null related node gives no message at
  // all.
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
  // One pass for each initial: the vowel of «ouest» and the consonant of «nord». Both detection
  // types are tried within the pass, so they are held to the same article.
  for (SArbre* point : {ouest, nord}) {
    // The article and the noun are two separately marked runs. The blank after «le» lies inside
    // the article's marks, while the elided «l’» has none, so no blank is expected between the
    // runs.
    const std::string article = point == ouest ? "\vGl’\vg\vGouest\vg" : "\vGle \vg\vGnord\vg";
    // The direction message is complete with the cardinal point alone. The territory message below
    // is empty until it has a related node, since its sentence also quotes the word that follows.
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
  // This reading shares position 0 with the prefix, so both quote «Franco». The category alone, 2
  // or 45, decides whether the sentence speaks of a prefix joined to a noun or of the noun itself.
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
  // A second candidate is used for the complete case, so the empty result above and this one come
  // from separate objects. The city supplies the second quoted word, «Paris».
  CorrectionCandidateFR tp(tout, &Casse_CorrigeToutParis_Majus);
  tp.MetsNoeudReferent(paris);
  const ResultatMessage& m = tp.CalculeMessage(nullptr, false);
  EXPECT_EQ(Texte(m), "Quand \vGTout\vg précède \vGParis\vg pour désigner son élite, la majuscule est requise.");
  EXPECT_EQ(m.article, 573);
  EXPECT_EQ(m.prisme.Numero(), 152);  // Erreurs/Grammaire/« tout »
  EXPECT_EQ(m.nature, 22);
  EXPECT_EQ(m.niveau, 2u);
}

// «action de grâce» carries the holiday article, on «action» through the
// related node and on «grâce» through the mother node; other pairs none.
TEST_F(MessagesCasseCas, ActionDeGraceEtArticle) {
  Lectures l{{"action", "grâce", "Dieu"}};
  SArbre* action = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .fixe = MotFixeAction}));
  SArbre* grace = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .fixe = MotFixeGraceN}));
  SArbre* dieu = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 2}));
  // Here the related node is optional: all three rows expect the same sentence, and only the
  // article changes. «grâce» gives 600, while another noun or no node at all gives 0.
  struct Cas {
    SArbre* lie;
    std::int32_t article;
  } majus[] = {{grace, 600}, {dieu, 0}, {nullptr, 0}};
  for (const Cas& c : majus) {
    CorrectionCandidateFR o(action, &Casse_CorrigeFigee_Majus);
    o.MetsNoeudReferent(c.lie);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    EXPECT_EQ(Texte(m), "La majuscule est requise sur \vGaction\vg dans cette expression.");
    EXPECT_EQ(m.article, c.article);
    EXPECT_EQ(m.typeErreur, 250);  // EB_MajusRequise
  }
  // Two small trees under one root: in the first the mother of the leaf is «action», in the second
  // it is «Dieu». The leaf itself is built in the loop below it.
  Maman racine, sousAction{&racine, action, 0}, sousDieu{&racine, dieu, 0};
  // The cast gives the null pointer the type Maman*, so that the three pairs have the same type
  // and the braced list can be deduced.
  for (auto [maman, article] : {std::pair{&sousAction, 600}, std::pair{&sousDieu, 0}, std::pair{(Maman*)nullptr, 0}}) {
    Maman feuille{maman, grace, 0};
    CorrectionCandidateFR o(grace, &Casse_CorrigeFigee_Minus);
    // A null mother means that no link is passed at all, not a leaf without a mother. The message
    // must still be produced in that case, with article 0.
    const ResultatMessage& m = o.CalculeMessage(maman ? &feuille : nullptr, false);
    EXPECT_EQ(Texte(m), "La minuscule est requise sur \vGgrâce\vg dans cette expression.");
    EXPECT_EQ(m.article, article);
    EXPECT_EQ(m.typeErreur, 249);  // EB_MajusNonPertinente
  }
}

TEST_F(MessagesCasseCas, ExpressionsFigees) {
  Lectures l{{"triomphe", "arc", "12", "Mars", "Jeux", "Olympiques"}};
  SArbre* triomphe = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
  SArbre* arc = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .fixe = MotFixeArc}));
  SArbre* douze = l.Noeud(l.Ajoute(Lu{.categorie = 71, .position = 2}));
  SArbre* mars = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}));
  SArbre* jeux = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4}));
  SArbre* olympiques = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 5}));
  // The arch is quoted with its capital whatever the case written.
  CorrectionCandidateFR t(triomphe, &Casse_CorrigeArcDeTriomphe_Majus), a(arc, &Casse_CorrigeArcDeTriomphe_Minus);
  // rfind with start 0 can only match at the very beginning, so the result is 0 for a text that
  // opens this way and npos otherwise. The words after this opening are not checked. The sentence
  // reads «triomphe» in lower case and the expected quote is «Triomphe».
  EXPECT_EQ(Texte(t.CalculeMessage(nullptr, false)).rfind("\vGTriomphe\vg s’écrit avec une majuscule", 0), 0u);
  const ResultatMessage& ma = a.CalculeMessage(nullptr, false);
  EXPECT_EQ(Texte(ma).rfind("\vGArc\vg s’écrit avec une minuscule", 0), 0u);
  EXPECT_EQ(ma.article, 751);
  // A month after a cardinal numeral only, and over two nodes.
  CorrectionCandidateFR mois(douze, mars, &Casse_CorrigeSemMoisNumSurNom_Minus);
  const ResultatMessage& mm = mois.CalculeMessage(nullptr, false);
  EXPECT_EQ(Texte(mm), "\vG12\vg s’écrit avec une minuscule, tout comme \vGMars\vg.");
  // Equality with a default-built IdReglage means that this message names no setting.
  EXPECT_EQ(mm.reglage, IdReglage());
  // Each candidate breaks one condition: the first has the numeral but no second node, the other
  // has two nodes but starts with a noun of category 45 in place of the numeral.
  CorrectionCandidateFR seul(douze, &Casse_CorrigeSemMoisNumSurNom_Minus),
      pasNumeral(jeux, mars, &Casse_CorrigeSemMoisNumSurNom_Minus);
  EXPECT_TRUE(seul.CalculeMessage(nullptr, false).EstVide());
  EXPECT_TRUE(pasNumeral.CalculeMessage(nullptr, false).EstVide());
  // «les Jeux»: the adjective named twice after the related node; the
  // mother named before it, with the street and place article.
  CorrectionCandidateFR adj(olympiques, &Casse_CorrigeLesJeuxAdj_FigeeMinus),
      mere(jeux, &Casse_CorrigeLesJeuxAdj_MereMajus);
  EXPECT_TRUE(adj.CalculeMessage(nullptr, false).EstVide());
  // Built anew with its related node. The sentence quotes the related «Jeux» before the first node
  // «Olympiques», then names the adjective again as the word whose capital is superfluous.
  CorrectionCandidateFR adjLie(olympiques, &Casse_CorrigeLesJeuxAdj_FigeeMinus);
  adjLie.MetsNoeudReferent(jeux);
  EXPECT_EQ(Texte(adjLie.CalculeMessage(nullptr, false)),
            "Dans l’expression \vGJeux\vg \vGOlympiques\vg, un seul des deux mots doit s’écrire avec une majuscule. "
            "Elle est donc superflue sur \vGOlympiques\vg.");
  // The roles are reversed: «Jeux» is now the first node and the adjective the related one, yet
  // the quoted expression keeps the same order. The related node is set before the only
  // computation made on this candidate.
  mere.MetsNoeudReferent(olympiques);
  const ResultatMessage& mj = mere.CalculeMessage(nullptr, false);
  EXPECT_EQ(Texte(mj),
            "Dans l’expression \vGJeux\vg \vGOlympiques\vg, un des deux mots doit s’écrire avec la majuscule.");
  EXPECT_EQ(mj.article, 287);
}

// «aux basques» cites the related word, not a node.
TEST_F(MessagesCasseCas, AuxBasques) {
  Lectures l{{"pendu", "Basques"}};
  // Kept as a word, without a node, because the message takes it through motReferent.
  Mot* pendu = l.Ajoute(Lu{.categorie = 51, .position = 0});
  SArbre* basques = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  CorrectionCandidateFR sans(basques, &Casse_CorrigeAuxBasques_Minus);
  EXPECT_TRUE(sans.CalculeMessage(nullptr, false).EstVide());
  CorrectionCandidateFR o(basques, &Casse_CorrigeAuxBasques_Minus);
  o.motReferent = pendu;
  const ResultatMessage& m = o.CalculeMessage(nullptr, false);
  // The candidate has one node but the message must reference two words. A failure here ends the
  // test at once, before the text is examined.
  ASSERT_EQ(m.motsReferences.size(), 2u);
  EXPECT_NE(Texte(m).find(" s’écrit avec une minuscule dans l’expression "), std::string::npos);
  EXPECT_NE(Texte(m).find(" \vGaux basques\vg."), std::string::npos);
  EXPECT_EQ(m.article, 612);
}

// Periodicals and events: the title's determiner (the gender first), the
// ending by the related node's trait 3669, «Mai 68» quoted with its dependent.
TEST_F(MessagesCasseCas, PeriodiquesEtEvenements) {
  Lectures l{{"Observateur", "Presse", "Mai", "68", "The", "Times"}};
  // Same fixed word and position for both readings, so only the gender differs. Gender 1 gives «Le
  // Nouvel» and gender 2 gives «La», although the fixed word is the same. «Presse», read with
  // gender 1 and without that fixed word, gives the plain «Le».
  SArbre* observateur = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .fixe = MotFixeObservateur, .genre = 1}));
  SArbre* observatrice = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .fixe = MotFixeObservateur, .genre = 2}));
  SArbre* presse = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = 1}));
  SArbre* soixanteHuit = l.Noeud(l.Ajoute(Lu{.categorie = 71, .position = 3}));
  // «68» is attached as a dependent on the right, and the candidate is given «Mai» alone, so the
  // message must find the number through this link. The next reading has the same word and
  // position but no dependent, and expects the shorter sentence.
  SArbre* mai = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}), {{soixanteHuit, 45, kLienADroite}});
  SArbre* maiSeul = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}));
  SArbre* the = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 4}));
  SArbre* times = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 5, .traits = {3669}}));
  struct Cas {
    SArbre* titre;
    const char* determinant;
  } titres[] = {{observateur, "\vGLe Nouvel \vg"}, {observatrice, "\vGLa \vg"}, {presse, "\vGLe \vg"}};
  for (const Cas& c : titres) {
    CorrectionCandidateFR o(c.titre, &Casse_CorrigeJournalNomSpecifique_Majus);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    // Checks the opening of the text up to the mark that starts the title. The determiner is
    // followed by its closing mark and then by that \vG, so «Le» cannot pass for «Le Nouvel».
    EXPECT_EQ(Texte(m).rfind(std::string("S’il s’agit bien du périodique ") + c.determinant + "\vG", 0), 0u)
        << Texte(m);
    EXPECT_EQ(m.article, 606);
  }
  CorrectionCandidateFR avec(mai, &Casse_CorrigeMai68_Majus), sans(maiSeul, &Casse_CorrigeMai68_Majus);
  EXPECT_EQ(Texte(avec.CalculeMessage(nullptr, false)),
            "Dans l’expression, \vGMai\vg \vG68\vg, \vGMai\vg s’écrit avec une majuscule.");
  EXPECT_EQ(Texte(sans.CalculeMessage(nullptr, false)), "Dans cette expression, \vGMai\vg s’écrit avec une majuscule.");
  // The cast gives the null entry the same type as the two nodes, which the braced list needs. The
  // three entries stand for a related node with trait 3669, one without it, and none.
  for (SArbre* lie : {times, presse, static_cast<SArbre*>(nullptr)}) {
    CorrectionCandidateFR o(the, &Casse_CorrigeDetDevantNomDeJournalSansDetMaj_Minus);
    o.MetsNoeudReferent(lie);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    if (!lie) {
      EXPECT_TRUE(m.EstVide());
      continue;
    }
    const std::string fin = lie == times ? "d’une publication non francophone." : "d’un periodique.";
    // Compares only the ending. Both sizes are counted in bytes, as is the cut made by substr, so
    // letters that take several bytes do not shift it.
    EXPECT_EQ(Texte(m).substr(Texte(m).size() - fin.size()), fin);
    EXPECT_EQ(m.typeErreur, 249);  // EB_MajusNonPertinente
  }
}

// Unlike the fixture above, this one brings the French settings, since the messages on «premier
// ministre» depend on the author's region and a test changes it through reglages_.
class MessagesCasseTitres : public essai::AvecReglagesFR {
 protected:
  MessagesCasseTitres() { InstalleRenduNoeuds(); }
};

// The region chooses the case of the quoted expression, the related node's
// gender its word; the two other types read the gender of the first node.
TEST_F(MessagesCasseTitres, PremierMinistreSelonRegionEtGenre) {
  Lectures l{{"Premier", "Ministre", "Première"}, &perso_};
  SArbre* premier = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 0, .genre = 1}));
  SArbre* ministre = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  SArbre* premiere = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2, .genre = 2}));
  // Region and gender act separately. Region 3 gives a lower-case initial, 0 and 2 a capital; the
  // gender of the related node then chooses between «premier» and «première». Each initial is
  // tried with both genders.
  struct Cas {
    std::int32_t region;
    SArbre* lie;
    const char* expression;
  } cas[] = {{3, premier, "premier"}, {3, premiere, "première"}, {0, premier, "Premier"}, {2, premiere, "Première"}};
  for (const Cas& c : cas) {
    // Must precede CalculeMessage, which reads the region. The value of the last row, 2, remains
    // in force for the rest of the test.
    reglages_->Mets(reglages_fr::pos::kAuteurRegion, c.region);
    CorrectionCandidateFR o(ministre, &Casse_CorrigePremierMinistre_MinistreMinus);
    o.MetsNoeudReferent(c.lie);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    // Only «premier» or «première» changes its initial with the region: the word «ministre» in the
    // quoted expression is in lower case in all rows, as the message requires.
    EXPECT_EQ(Texte(m), std::string("Le nom \vGministre\vg s’écrit avec une minuscule dans l’expression \vG") +
                            c.expression + " ministre\vg.");
    EXPECT_EQ(m.article, 604);
  }
  // Without the related node there is no gender to choose the word by, and the message is empty.
  CorrectionCandidateFR sans(ministre, &Casse_CorrigePremierMinistre_MinistreMinus);
  EXPECT_TRUE(sans.CalculeMessage(nullptr, false).EstVide());

  for (SArbre* n : {premier, premiere}) {
    // Leaves out the first two letters so that one stem serves both checks: «emier» becomes
    // «Premier» after «Pr» and «premier» after «pr».
    const std::string mot = n == premier ? "emier" : "emière";
    CorrectionCandidateFR majus(n, &Casse_CorrigePremierMinistre_PremierMajus);
    const ResultatMessage& mj = majus.CalculeMessage(nullptr, false);
    EXPECT_NE(Texte(mj).find(" s’écrit avec une majuscule dans l’expression \vGPr" + mot + " ministre\vg."),
              std::string::npos);
    EXPECT_EQ(mj.typeErreur, 250);  // EB_MajusRequise
    // Same node as the capital case above, with the opposite detection type. The expression is
    // quoted with the initial the type asks for and does not follow the capital written in the
    // sentence.
    CorrectionCandidateFR minus(n, &Casse_CorrigePremierMinistre_PremierMinus);
    const ResultatMessage& mn = minus.CalculeMessage(nullptr, false);
    EXPECT_NE(Texte(mn).find(" s’écrit avec une minuscule dans l’expression \vGpr" + mot + " ministre\vg."),
              std::string::npos);
    // Looks for the adjective as it was written, with its capital, whereas the quoted expression
    // has a lower-case one. The position must also be above 0, which proves that something stands
    // before it.
    const std::size_t ref = Texte(mn).find(" l’adjectif \vGPr");  // the usage mark and a blank come first
    EXPECT_NE(ref, std::string::npos) << Texte(mn);
    EXPECT_GT(ref, 0u);
    // Only the adjective is a reference to a word; the expression «premier ministre» is plain text
    // of the message, so it adds none.
    EXPECT_EQ(mn.motsReferences.size(), 1u);
    // The setting is named by its panel and index, read from the position constant so that the
    // test follows it if the position moves.
    const auto inhabituelles = reglages_fr::pos::kMajusculesMajusculesInhabituelles;
    EXPECT_EQ(mn.reglage, IdReglage(2, inhabituelles.panneau, inhabituelles.index));
  }
}

TEST_F(MessagesCasseTitres, MinistereOuMinistre) {
  Lectures l{{"Ministère", "Ministre"}, &perso_};
  // Only this reading carries the fixed word; «Ministre» has none. Both must give the same
  // sentence, each with its own noun quoted, so the message does not depend on the noun being
  // «ministère».
  SArbre* ministere = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .fixe = MotFixeMinistere}));
  SArbre* ministre = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}));
  CorrectionCandidateFR a(ministere, &Casse_CorrigeMinistere_Minus), b(ministre, &Casse_CorrigeMinistere_Minus);
  EXPECT_EQ(Texte(a.CalculeMessage(nullptr, false)), "Le nom \vGministère\vg ne prend pas la majuscule.");
  // Error type and article are checked on this second noun, the one without the fixed word.
  const ResultatMessage& m = b.CalculeMessage(nullptr, false);
  EXPECT_EQ(Texte(m), "Le nom \vGministre\vg ne prend pas la majuscule.");
  EXPECT_EQ(m.typeErreur, 249);  // EB_MajusNonPertinente
  EXPECT_EQ(m.article, 604);
}

}  // namespace
