// A parser side for the lexical analyser alone (host command, benchmark,
// tests): it keeps the readings handed over in order, owns the readings the
// analyser takes out of its lattice, scores word windows with an optional
// function and answers the stop query with its own correction control.
//
// Used by the thread of its analyser; the handed-over readings stay the
// analyser's.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "analex/analex.h"
#include "verbule/phrase.h"

class RelaisAnalyseurSimple : public RelaisAnalyseur {
 public:
  using Modele = std::function<double(const std::vector<kdt::ChaineN>&)>;

  RelaisAnalyseurSimple();
  explicit RelaisAnalyseurSimple(CtrlCorr* ctrl);
  ~RelaisAnalyseurSimple() override;

  CtrlCorr* DonneCtrlCorr() override { return ctrl_; }
  void MetsCtrlCorr(CtrlCorr* ctrl) { ctrl_ = ctrl; }
  void MetsModele(Modele modele) { modele_ = std::move(modele); }
  void AjouteMotInitial(ContexteAnalyse*, Mot* mot) override { initiaux_.push_back(mot); }
  void AjouteLectureRetiree(Mot* mot) override;
  double DonneLogProbJointe(const std::vector<kdt::ChaineN>& mots) override {
    ++nbScores_;
    return modele_ ? modele_(mots) : 0.0;
  }
  // Without a model every window scores 0.
  bool ScoreLesTextes() const override { return static_cast<bool>(modele_); }
  void ParcourtCheminsInitiaux(ContexteAnalyse*) override { ++nbParcours_; }
  // The accent restorer handed to the analyser (not owned; null: none).
  void MetsReaccentuation(Reaccentuation* r) { reaccentuation_ = r; }
  Reaccentuation* DonneReaccentuation() override { return reaccentuation_; }

  const std::vector<Mot*>& Initiaux() const { return initiaux_; }
  std::size_t NbRetirees() const { return retirees_.size(); }
  int NbScores() const { return nbScores_; }
  int NbParcours() const { return nbParcours_; }
  // Forgets the handed-over readings and frees the removed ones (between segments).
  void Vide();

 private:
  CtrlCorr* ctrl_ = nullptr;
  Reaccentuation* reaccentuation_ = nullptr;
  Modele modele_;
  std::vector<Mot*> initiaux_;
  std::vector<std::unique_ptr<Mot>> retirees_;
  int nbScores_ = 0;
  int nbParcours_ = 0;
};
