// A fixture for the tests on the parse of real sentences: the root of the
// first kept analysis, and the link that holds a word of it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "analyse/analyseur.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "commun/analyse_donnees_test.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace essai {

struct Lien {
  SArbre* tete = nullptr;
  std::uint16_t relation = 0;
};

// The head and relation of the first node (from the root) whose word is typed `texte`.
inline Lien TrouveLien(SArbre* n, const char* texte) {
  for (int i = 0; n && i < n->nbLiens; ++i) {
    SArbre* d = n->liens[i].dependant;
    if (d->mot && d->mot->DonneTexte().PreteUTF8() == texte) return {n, n->liens[i].relation};
    if (Lien l = TrouveLien(d, texte); l.tete) return l;
  }
  return {};
}

class RacinesPhrases : public AnalyseDonneesTest {
 protected:
  // Parses the sentence and hands the root of the first kept analysis to `f`.
  template <typename F>
  void SurRacine(const char* phrase, F f) {
    Analyseur analyseur(*contexte_);
    analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
    CtrlCorr ctrl;
    auto p = PhraseImpl::Jetonise(kdt::ChaineN(phrase));
    auto segments = DecoupeEnSegments(*p);
    std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));
    SArbre* racine = nullptr;
    for (AnalyseCandidate* c : analyseur.DonneCandidats())
      if (c->garde && !racine) racine = c->arbre;
    ASSERT_NE(racine, nullptr) << phrase;
    f(racine);
    analyseur.TermineSegment();
  }
};

}  // namespace essai
