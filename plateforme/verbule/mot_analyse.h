// The framework's record of one word of a segment's analysis (a word of the
// retained tree, or any reading of the segment), as a result hands it out:
// its character span in the sentence, its texts, category and numbers, and
// seven flags whose meaning is the framework's.
//
// The result makes these records on the general heap; the caller owns them.
// A record is immutable once made; any thread may read it.
#pragma once

#include <array>
#include <cstdint>

#include "kdt/chaine.h"

class MotAnalyse {
 public:
  virtual ~MotAnalyse() = default;
  virtual int DonneDebut() const = 0;
  virtual int DonneFin() const = 0;
  virtual const kdt::UniChaine& DonneTexte() const = 0;
};

class MotAnalyseImpl : public MotAnalyse {
 public:
  // Character start and end (exclusive) of the word in the sentence, the end
  // with the blanks after it, the text as typed, the canonical text, the
  // category, the word number and its representative, then the flags.
  MotAnalyseImpl(int debut, int fin, int finAvecBlancs, const kdt::UniChaine& texte, const kdt::UniChaine& canonique,
                 int categorie, int noMot, int noMotRepresentant, bool d0, bool d1, bool d2, bool d3, bool d4, bool d5,
                 bool d6)
      : debut_(debut),
        fin_(fin),
        finAvecBlancs_(finAvecBlancs),
        texte_(texte),
        canonique_(canonique),
        categorie_(categorie),
        noMot_(noMot),
        noMotRepresentant_(noMotRepresentant),
        drapeaux_{d0, d1, d2, d3, d4, d5, d6} {}

  int DonneDebut() const override { return debut_; }
  int DonneFin() const override { return fin_; }
  int DonneFinAvecBlancs() const { return finAvecBlancs_; }
  const kdt::UniChaine& DonneTexte() const override { return texte_; }
  const kdt::UniChaine& DonneCanonique() const { return canonique_; }
  int DonneCategorie() const { return categorie_; }
  int DonneNoMot() const { return noMot_; }
  int DonneNoMotRepresentant() const { return noMotRepresentant_; }
  // Flag n (0 to 6) in the order the constructor takes them.
  bool DonneDrapeau(int n) const { return n >= 0 && n < 7 && drapeaux_[static_cast<std::size_t>(n)]; }

 private:
  int debut_, fin_, finAvecBlancs_;
  kdt::UniChaine texte_, canonique_;
  int categorie_, noMot_, noMotRepresentant_;
  std::array<bool, 7> drapeaux_;
};
