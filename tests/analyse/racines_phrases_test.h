// A fixture for the tests on the parse of real sentences: the root of the
// first kept analysis, and the link that holds a word of it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "commun/analyse_donnees_test.h"
#include "commun/apostrophes_essai.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace essai {

struct Lien {
  SArbre* tete = nullptr;
  std::uint16_t relation = 0;
};

// The typed text of the node's word (its apostrophes straight), empty
// without one.
inline std::string TexteDe(SArbre* n) {
  return n && n->mot ? ApostrophesDroites(n->mot->DonneTexte().PreteUTF8()) : std::string();
}

// The head and relation of the first node (from the root) whose word is typed `texte`.
inline Lien TrouveLien(SArbre* n, const char* texte) {
  for (int i = 0; n && i < n->nbLiens; ++i) {
    SArbre* d = n->liens[i].dependant;
    if (d->mot && MemeTexte(d->mot->DonneTexte().PreteUTF8(), texte)) return {n, n->liens[i].relation};
    if (Lien l = TrouveLien(d, texte); l.tete) return l;
  }
  return {};
}

// Parses the sentence with the analyser context `contexte` and hands `f`
// the roots of its kept analyses, first to last; `etape`, when given, gets
// the recovery stage the parse ended at.
template <typename Contexte, typename F>
void SurAnalysesGardees(Contexte& contexte, const char* phrase, F f, int* etape = nullptr) {
  Analyseur analyseur(contexte);
  analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
    return new ResAnalyseFR(segment, ctrl, a);
  });
  CtrlCorr ctrl;
  auto p = PhraseImpl::Jetonise(kdt::ChaineN(phrase));
  auto segments = DecoupeEnSegments(*p);
  std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));
  std::vector<SArbre*> racines;
  for (AnalyseCandidate* c : analyseur.DonneCandidats())
    if (c->garde) racines.push_back(c->arbre);
  if (etape) *etape = analyseur.DonneEtapeRelance();
  f(racines);
  analyseur.TermineSegment();
}

class RacinesPhrases : public AnalyseDonneesTest {
 protected:
  // Parses the sentence and hands the root of the first kept analysis to `f`.
  template <typename F>
  void SurRacine(const char* phrase, F f, int* etape = nullptr) {
    SurAnalysesGardees(
        *contexte_, phrase,
        [&](const std::vector<SArbre*>& racines) {
          ASSERT_FALSE(racines.empty()) << phrase;
          f(racines.front());
        },
        etape);
  }
};

}  // namespace essai
