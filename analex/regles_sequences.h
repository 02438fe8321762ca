// The word-sequence rules that the lexical analyser applies before parsing.
//
// A rule row names a trigger word (a fixed word), up to three following words
// by category, tests on these words and on the user's settings, and up to
// three groups of proposed fixed words that replace the matched text, each
// proposal carrying the row's detection. Analex::AppliqueReglesSequences reads
// the rows of a reading's word (analex.h).
//
// The table is filled once by ConstruitReglesSequencesMots (the rows live with
// their tests, above this layer) during the corrector's one-time set-up and is
// only read afterwards, by any thread, without locks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

class ContexteAnalyse;
class ContextePerso;
class Mot;

// Tests of a row; each receives the row's certainty and confidence bytes and
// may change them (also when it then answers false).
using TestMotSequence = bool (*)(Mot* mot, std::uint8_t* certitude, std::uint8_t* confiance);
using TestMotContexteSequence = bool (*)(ContexteAnalyse* contexte, Mot* mot, std::uint8_t* certitude,
                                         std::uint8_t* confiance);
// Gate on the user's settings, run before the other tests.
using TestReglagesSequence = bool (*)(const ContextePerso* contexte);
// Inflects a proposed reading in place; the result is ignored.
using ActionPropositionSequence = bool (*)(Mot* proposition);

struct TestsMotSuivant {
  TestMotSequence test = nullptr;
  TestMotContexteSequence testContexte = nullptr;
};

// Option bits of a row (how the matched words pass information to the
// proposals); the values are those of TransmetsInfoMots (transfert_lectures.h).
inline constexpr std::uint8_t kRegleGenreNombre = 0x01;
inline constexpr std::uint8_t kRegleMorphologie = 0x02;
inline constexpr std::uint8_t kRegleVerbeEn206 = 0x04;
inline constexpr std::uint8_t kRegleLecture206EnPlus = 0x08;
inline constexpr std::uint8_t kRegleSansDrapeauMorpho2 = 0x10;
inline constexpr std::uint8_t kRegleLecture208EnPlus = 0x20;
inline constexpr std::uint8_t kRegleGenreNombreDuDeclencheur = 0x40;

// One rule row: plain, trivially copyable data.
struct RegleSequenceMots {
  // Fixed word of the trigger; a reading matches when its word number is
  // DonneNoMotPourMotFixe of it.
  std::uint16_t noMotDeclencheur = 0;
  // Categories of the second, third and fourth words; a 0 ends the sequence.
  std::uint16_t categoriesMotsSuivants[3] = {};
  TestMotSequence testMot = nullptr;
  TestMotContexteSequence testMotContexte = nullptr;
  TestsMotSuivant testsMotsSuivants[3] = {};
  TestReglagesSequence testReglages = nullptr;
  // Three groups of up to three alternative fixed words; a 0 ends a group, a
  // group whose first code is 0 is absent (group 1 is always there).
  std::uint16_t propositions[3][3] = {};
  ActionPropositionSequence actions[3] = {};
  // Starting certainty (0 or 1) and confidence (percent) of the proposals.
  std::uint8_t certitude = 0;
  std::uint8_t options = 0;
  std::uint8_t confiance = 0;
  // Registry name of the detection raised on every proposal (static storage).
  const char* typeDetection = nullptr;
  // The row is written for the preposition read from a contracted token
  // («du», «au»): that reading triggers these rows and no other.
  bool contraction = false;
};

// The rows in application order; empty until ConstruitReglesSequencesMots
// ran. The span stays valid until the next MetsReglesSequencesMots.
std::span<const RegleSequenceMots> ReglesSequencesMots();
// Installs the rows (copied), replacing any previous ones. Set-up only: no
// analysis may run meanwhile.
void MetsReglesSequencesMots(const RegleSequenceMots* regles, std::size_t nombre);
// The first row of the trigger block of a word number, and the number of rows
// of the block (0 when no trigger maps to it).
std::span<const RegleSequenceMots> TrouveReglesDuMot(std::int32_t noMot);
