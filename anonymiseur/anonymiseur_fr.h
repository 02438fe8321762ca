// The French substitute maker: one generator per kind of substitute, each
// drawing from the word lists by the class of the replaced text's initial
// (a vowel or h, or another letter). It holds no data: build one on the
// stack for each text; calls may run on any thread (the draws use the
// process-wide random source). Two calls may give different substitutes.
#pragma once

#include "verbule/anonymisation.h"

class AnonymiseurFR : public Anonymiseur {
 public:
  ~AnonymiseurFR() override = default;

  // A language or nationality word (codes 18-24) or an inhabitant word
  // (25-31), "s" added for the plural codes, capitalised like the text;
  // empty for any other code.
  kdt::ChaineN SubstitueGentile(const kdt::ChaineN& texte, eCategEntite categorie) override;
  // A day from 2 to 28, followed by "e" unless the text ends with a digit.
  kdt::ChaineN SubstitueNumeroJour(const kdt::ChaineN& texte) override;
  kdt::ChaineN SubstitueMois(const kdt::ChaineN& texte) override;
  kdt::ChaineN SubstitueSansChangement(const kdt::ChaineN& texte) override;
  // A new number for the text's leading digits (never 1) followed by "e",
  // and "s" when the text ends with s; the text itself when it does not
  // begin with a digit.
  kdt::ChaineN SubstitueNombre(const kdt::ChaineN& texte) override;
  // A female (code 4), male (5) or epicene (any other code) first name.
  kdt::ChaineN SubstituePrenom(const kdt::ChaineN& texte, eCategEntite categorie) override;
  kdt::ChaineN SubstitueNomFamille(const kdt::ChaineN& texte) override;
  kdt::ChaineN SubstitueNomRue(const kdt::ChaineN& texte) override;
};
