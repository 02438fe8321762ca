// The framework's readability record of a sentence: what the classic
// readability indices are computed from (words, letters, syllables, long
// words, proper nouns) and the dictionary rank of each common word.
//
// The module fills it from the retained tree (SArbre::CalculeDonneesLisibilite);
// the analysis result owns it. One thread at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chaine.h"

namespace rdico {
class InfoFormeDico;
}

class DonneesPourLisibilite {
 public:
  // Counts one word: its letters, its syllables (groups of vowels of the
  // spelling, a final mute «e» or «es» after a consonant not counted; at
  // least one),
  // whether it is long (more than six letters), whether it is a proper noun.
  // The dictionary form (may be null) adds nothing the counts read.
  void CalculeDonneesIndicesClassiques(const kdt::ChaineN& forme, const rdico::InfoFormeDico* formeDico,
                                       bool nomPropre);

  int NbMots = 0;
  int NbLettres = 0;
  int NbSyllabes = 0;
  int NbMotsLongs = 0;
  int NbNomsPropres = 0;
  // The low byte of the dictionary rank of each common word with a positive rank.
  std::vector<std::uint8_t> Rangs;
};
