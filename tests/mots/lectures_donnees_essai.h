// A fixture of readings of the built dictionary: an analyser on the data's
// context per test, and the readings it makes for the test, deleted at the
// end of the test.
#pragma once

#include <memory>
#include <vector>

#include "analex/analex.h"
#include "commun/analyse_donnees_test.h"
#include "mots/mot.h"

namespace essai {

class LecturesDonnees : public AnalyseDonneesTest {
 protected:
  void SetUp() override {
    analex_ = std::make_unique<Analex>(contexte_);
    analex_->Reinitialise();
  }
  void TearDown() override {
    for (Mot* m : lectures_) delete m;
  }
  // The first reading of `texte` in `categorie`, or null (kept by the test).
  Mot* Lecture(const char* texte, std::uint16_t categorie) {
    ListeMots liste;
    analex_->CreeMotsPourChaine(liste, kdt::ChaineN(texte), false, false, false, false, 9, false, 0);
    Mot* trouve = nullptr;
    for (Mot* m : liste) {
      if (!trouve && m->DonneCategorie() == categorie) trouve = m;
      lectures_.push_back(m);
    }
    return trouve;
  }
  std::unique_ptr<Analex> analex_;
  std::vector<Mot*> lectures_;
};

}  // namespace essai
