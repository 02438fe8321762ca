// A framework word information as the lexical analyser reads it to rebuild
// a reading (Analex::CreeMotPourInfoMot): the word's dictionary and number,
// its option and morphology words and the byte kept by the lexeme. The
// module's word information implements it; read by one thread at a time.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

class DescriptionMotLue {
 public:
  virtual ~DescriptionMotLue() = default;
  // The dictionary identifier (empty: any dictionary) and word number.
  virtual void DonneIdentMot(kdt::ChaineN& identDico, int& noMot) const = 0;
  // Options: bit 1 drop a leading «n'» / «ne », bit 6 and 27 analysis
  // flags 4 and 59, bits 7-9 morphology flags 0, 2, 4 (bit 7 also asks for
  // the determiner of a category 5 or 6 word, bit 8 drops a final «-t», bit
  // 9 a leading hyphen).
  virtual std::uint32_t DonneOptions() const = 0;
  // Bits 0-9 category, 10-11 gender, 12-13 number, 14-20 modes, 21-24
  // tenses, 25-27 persons.
  virtual std::uint32_t DonneMorpho() const = 0;
  virtual std::uint8_t DonneOctetLexie() const = 0;
};

class Analex;

// What gives the lexical analyser of a lexical-query interface to the
// layers that cannot name the interface (the word information); the
// interface owns the analyser.
class FournisseurAnalex {
 public:
  virtual ~FournisseurAnalex() = default;
  virtual Analex* DonneAnalex() = 0;
};
