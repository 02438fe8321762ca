/*
 * Reduces a segment to one chain of readings that do not overlap. The lexical analyser hands its
 * readings to the relay, Analyse sorts them and picks from left to right, and the chain becomes
 * the result's retained graph. Relay and analyser are joined once at construction and serve every
 * segment; TermineSegment empties the relay and restarts the analyser.
 */
#include "analyse/analyseur_lexical.h"

#include <algorithm>

#include "analex/analex.h"
#include "analex/relais_analyseur_simple.h"
#include "analyse/res_analyse_fr.h"
#include "mots/mot.h"

AnalyseurLexical::AnalyseurLexical(const ContextePerso& contexte)
    : contexte_(contexte), relais_(std::make_unique<RelaisAnalyseurSimple>()),
      analex_(std::make_unique<Analex>(&contexte)) {
  analex_->Reinitialise();
  analex_->MetsAnalyseur(relais_.get());
}

// Defined here, where the types held by the unique_ptr members are complete.
AnalyseurLexical::~AnalyseurLexical() = default;

ResAnalyseSegment* AnalyseurLexical::Analyse(CtrlCorr* ctrl, Segment* segment) {
  auto resultat = std::make_unique<ResAnalyseFR>(segment, ctrl, nullptr);
  resultat->MetsContextePerso(&contexte_);
  relais_->MetsCtrlCorr(ctrl);
  analex_->Analyse(nullptr, segment);

  // The likeliest reading at each position, then the longest; the path
  // goes on from its end.
  std::vector<Mot*> lectures = relais_->Initiaux();
  std::stable_sort(lectures.begin(), lectures.end(), [](const Mot* a, const Mot* b) {
    if (a->DonneDebut() != b->DonneDebut()) return a->DonneDebut() < b->DonneDebut();
    if (a->DonnePourcentage() != b->DonnePourcentage()) return a->DonnePourcentage() > b->DonnePourcentage();
    return a->DonneFin() > b->DonneFin();
  });
  std::vector<Mot*> chemin;
  int p = segment->DonneDebut();
  for (Mot* m : lectures)
    if (m->DonneDebut() >= p && m->DonneFin() > m->DonneDebut()) {
      // With readings (0,7) at 80 and (0,3) at 60, then (3,7), the first is taken, p becomes 7 and
      // the others are dropped.
      chemin.push_back(m);
      p = m->DonneFin();
    }
  GraPhrase* g = resultat->ConstruisGrapheDesMots(std::move(chemin));
  resultat->Alternatives().push_back(g);
  resultat->MetsGraPhraseRetenue(g);
  return resultat.release();
}

void AnalyseurLexical::TermineSegment() {
  relais_->Vide();
  analex_->Recommence();
}
