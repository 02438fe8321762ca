// A parser on a hand-made lattice: readings made in the test, a small rule
// table given to the parser, and the segment of a sentence of one-word
// tokens.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/table_regles.h"
#include "constantes/table_mots_fixes.h"
#include "mots/fabrique_mots_test.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace essai {

// A rule with its head on the right (teteAGauche 0) or on the left.
inline Regle RegleEssai(std::uint16_t tete, std::uint16_t dependant, std::uint16_t relation, bool teteAGauche,
                        FonctionRegle test = nullptr, std::uint8_t facteur = 0) {
  return Regle{static_cast<std::uint32_t>(tete | dependant << 10),
               relation,
               static_cast<std::uint8_t>(teteAGauche),
               facteur,
               TraitsLexicaux{},
               test,
               nullptr};
}

// The rule lists of a small table, by (left, right) category pair, in the
// index's layout (first cell of a list with bit 15, 0x8000 at the end).
class ListesEssai {
 public:
  explicit ListesEssai(const std::vector<Regle>& regles) {
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::vector<std::uint16_t>> parPaire;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> ordre;
    for (std::size_t i = 0; i < regles.size(); ++i) {
      const auto cle = std::make_pair(regles[i].CategorieGauche(), regles[i].CategorieDroite());
      if (!parPaire.count(cle)) ordre.push_back(cle);
      parPaire[cle].push_back(static_cast<std::uint16_t>(i));
    }
    for (const auto& cle : ordre) {
      debuts_[cle] = cellules_.size();
      const auto& numeros = parPaire[cle];
      for (std::size_t j = 0; j < numeros.size(); ++j)
        cellules_.push_back(static_cast<std::uint16_t>(numeros[j] | (j == 0 ? 0x8000 : 0)));
    }
    cellules_.push_back(0x8000);
  }
  ReglesDePaire Trouve(std::uint16_t gauche, std::uint16_t droite) {
    demandes.emplace_back(gauche, droite);
    auto it = debuts_.find({gauche, droite});
    return it == debuts_.end() ? ReglesDePaire() : ReglesDePaire(&cellules_[it->second]);
  }
  std::vector<std::pair<std::uint16_t, std::uint16_t>> demandes;

 private:
  std::vector<std::uint16_t> cellules_;
  std::map<std::pair<std::uint16_t, std::uint16_t>, std::size_t> debuts_;
};

// A control whose answers the test sets.
struct ControleEssai : CtrlCorr {
  bool DemandeArret() override { return arret; }
  bool DemandeSyntaxe() override { return --syntaxeRestante >= 0; }
  bool arret = false;
  int syntaxeRestante = 1 << 30;
};

struct HorlogesEssai : HorlogesAnalyse {
  std::uint64_t TempsAbsolu() override { return absolu += pasAbsolu; }
  std::uint64_t TempsThread() override { return thread += pasThread; }
  std::uint64_t absolu = 0, thread = 0, pasAbsolu = 0, pasThread = 0;
};

class ParseurEssai {
 public:
  explicit ParseurEssai(std::initializer_list<const char*> mots, std::vector<Regle> regles = {})
      : regles_(std::move(regles)), listes_(regles_), analyseur_(contexte_) {
    std::vector<JetonPhrase> jetons;
    for (const char* m : mots) {
      JetonPhrase j;
      j.texte = kdt::ChaineN(m);
      j.nbBlancsApres = 1;
      jetons.push_back(j);
    }
    phrase_ = std::make_unique<PhraseImpl>(jetons);
    segment_ = std::make_unique<Segment>(phrase_.get(), 0, static_cast<int>(jetons.size()));
    regles_.push_back(Regle{});  // terminator
    analyseur_.MetsRegles(regles_.data(), [this](std::uint16_t g, std::uint16_t d) { return listes_.Trouve(g, d); });
  }
  // A reading over [debut, fin) with a weight, syntactic traits and a fixed word.
  Mot* Lecture(const char* texte, std::uint16_t categorie, int debut, int fin, std::uint8_t poids = 128,
               std::initializer_list<unsigned> traits = {}, NoMotFixe fixe = 0) {
    Mot* m = essai::Lecture<Mot>(nullptr, texte, categorie, {}, debut, fin, 0,
                                 fixe ? TableMotsFixes[fixe].noMot : 1000);
    m->MetsPourcentage(poids);
    for (unsigned t : traits) m->MetsTraitsLexicaux(MasqueTrait(t), true);
    lectures_.emplace_back(m);
    return m;
  }
  // Parses the readings made so far.
  ResultatAnalyseur* Analyse() {
    std::vector<Mot*> l;
    for (auto& m : lectures_) l.push_back(m.get());
    resultat_.reset(analyseur_.AnalyseLectures(&controle, segment_.get(), l));
    return resultat_.get();
  }
  Analyseur& analyseur() { return analyseur_; }
  ContexteAnalyse* contexte() { return &analyseur_.DonneContexte(); }
  Segment& segment() { return *segment_; }
  ListesEssai& listes() { return listes_; }
  const Regle* regle(std::size_t n) const { return &regles_[n]; }
  ControleEssai controle;

 private:
  ContextePerso contexte_;
  std::vector<Regle> regles_;
  ListesEssai listes_;
  std::unique_ptr<PhraseImpl> phrase_;
  std::unique_ptr<Segment> segment_;
  std::vector<std::unique_ptr<Mot>> lectures_;
  std::unique_ptr<ResultatAnalyseur> resultat_;
  Analyseur analyseur_;
};

}  // namespace essai
