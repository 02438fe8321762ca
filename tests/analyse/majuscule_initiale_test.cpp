// The capital of a node's first word: whether a reason calls for it, and
// the segment tests of a quotation introduced by a colon.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/majuscule_initiale.h"
#include "analyse/sarbre.h"
#include "noeuds_test.h"
#include "verbule/phrase.h"

namespace {

using essai::Droite;
using essai::Gauche;

// A sentence of the tokens (one blank after each) and its segment
// [debut, fin), between quotation marks when asked.
struct SegmentDePhrase {
  SegmentDePhrase(const std::vector<const char*>& jetons, int debut, int fin, bool guillemets) {
    std::vector<JetonPhrase> liste;
    for (const char* j : jetons) {
      JetonPhrase jeton;
      jeton.texte = kdt::ChaineN(j);
      jeton.nbBlancsApres = 1;
      liste.push_back(jeton);
    }
    phrase = std::make_unique<PhraseImpl>(liste);
    segment = std::make_unique<Segment>(phrase.get(), debut, fin);
    segment->MetsEntreGuillemets(guillemets);
  }
  std::unique_ptr<PhraseImpl> phrase;
  std::unique_ptr<Segment> segment;
};

TEST(MajusculeInitiale, TexteAGaucheEtCitationApresDeuxPoints) {
  struct Cas {
    std::vector<const char*> jetons;
    int debut, fin;
    bool guillemets, texteAGauche, apresDeuxPoints;
  };
  const std::vector<Cas> cas = {
      {{"Il", "dit", ":", "«", "Merci", "»"}, 4, 5, true, true, true},
      {{":", "«", "Merci", "»"}, 2, 3, true, false, true},  // punctuation alone is no text
      {{"Il", "dit", ":", "«", "Merci", "»"}, 4, 5, false, true, false},
      {{"Il", "dit", "«", "Merci", "»"}, 3, 4, true, true, false},  // no colon
      {{"Il", "dit", ":", "Merci"}, 3, 4, true, true, true},         // no quotation mark needed before
      {{"Merci", "."}, 0, 1, true, false, false},
  };
  for (const Cas& c : cas) {
    SegmentDePhrase s(c.jetons, c.debut, c.fin, c.guillemets);
    EXPECT_EQ(SegmentADuTexteAGauche(s.segment.get()), c.texteAGauche) << c.debut;
    EXPECT_EQ(SegmentEntreGuillemetsEtPrecedeDeDeuxPoints(s.segment.get()), c.apresDeuxPoints) << c.debut;
  }
  EXPECT_FALSE(SegmentADuTexteAGauche(nullptr));
  EXPECT_FALSE(SegmentEntreGuillemetsEtPrecedeDeDeuxPoints(nullptr));
}

TEST(MajusculeInitiale, CodeSelonLaRaisonDeLaMajuscule) {
  // «Il dit : « Merci beaucoup »», «Merci» a noun whose dictionary form has
  // the capital (its own rule does not call for one).
  essai::Lectures l({"Il", "dit", ":", "«", "Merci", "beaucoup", "»"});
  SArbre* merci = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}));
  EXPECT_EQ(merci->EvalueMajusculeInitiale(nullptr, false), 1);  // a leaf

  SArbre* beaucoup = l.Noeud(l.Ajoute({.categorie = 35, .position = 5}));
  SArbre* groupe = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}), {Droite(beaucoup, 25)});
  SegmentDePhrase cite({"Il", "dit", ":", "«", "Merci", "beaucoup", "»"}, 4, 6, true);
  SegmentDePhrase seul({":", "«", "Merci", "beaucoup", "»"}, 2, 4, true);
  SegmentDePhrase libre({"Il", "dit", ":", "«", "Merci", "beaucoup", "»"}, 4, 6, false);
  EXPECT_EQ(groupe->EvalueMajusculeInitiale(cite.segment.get(), false), 0);
  EXPECT_EQ(groupe->EvalueMajusculeInitiale(seul.segment.get(), false), 2);
  EXPECT_EQ(groupe->EvalueMajusculeInitiale(libre.segment.get(), false), 2);
  EXPECT_EQ(groupe->EvalueMajusculeInitiale(nullptr, false), 2);

  // A dependant 238 calls for the capital, in any segment.
  SArbre* titre = l.Noeud(l.Ajoute({.categorie = 45, .position = 5}));
  SArbre* avec238 = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}), {Droite(titre, 238)});
  EXPECT_EQ(avec238->EvalueMajusculeInitiale(libre.segment.get(), false), 0);

  // A head written without a capital inside a sentence: nothing to justify.
  essai::Lectures m({"Il", "dit", "merci", "beaucoup"});
  SArbre* apres = m.Noeud(m.Ajoute({.categorie = 35, .position = 3}));
  SArbre* minuscule = m.Noeud(m.Ajoute({.categorie = 45, .position = 2}), {Droite(apres, 25)});
  SegmentDePhrase phrase({"Il", "dit", "merci", "beaucoup"}, 2, 4, true);
  EXPECT_EQ(minuscule->EvalueMajusculeInitiale(phrase.segment.get(), false), 2);

  // Only an incidental dependant: still a node without dependants of its own.
  SArbre* incise = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}), {Droite(beaucoup, 25, kLienIncident)});
  EXPECT_EQ(incise->EvalueMajusculeInitiale(cite.segment.get(), false), 1);
}

}  // namespace
