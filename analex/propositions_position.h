// Proposals that the look-up pass makes at a start position of the segment,
// built over the analyser's public operations: an accent typed apart from
// its letter, wrong endings and prefixes respelled from a fixed table, and
// unknown words read as prefixes followed by a known word. Each files its
// readings through the gate (Analex::ValideNouveauMot) with its detection;
// they run on the analyser's thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "mots/relais_analex.h"

class Analex;
class Mot;

// The phrase's source text at a start position, found once for all the
// proposals made there: a view into the phrase, valid while the phrase is
// analysed (the look-up pass changes neither its text nor the segment). A
// plain value, for the analyser's thread.
struct TexteDePosition {
  int position = 0;
  // From the start of the token to the phrase's end (DonneTexteOrigAPosition).
  std::u16string_view suite;
  // LimiteTexteSegment at the position.
  std::size_t limite = 0;
  // EstEnModePhrase, asked once for all the proposals.
  bool modePhrase = false;
  // The run of letters opening JusquAFinSegment (0 when it opens on another
  // character): most proposals need a sign right after it, else leave at once.
  std::size_t lettres = 0;
  // The character after that run, 0 at the end of the segment.
  char16_t apresLettres = 0;
  // From the start of the token to the segment's end.
  std::u16string_view JusquAFinSegment() const { return suite.substr(0, std::min(suite.size(), limite)); }
};
TexteDePosition DonneTexteDePosition(const Analex& analex, int p);

// «e´cole»: the readings of each spelling with the accent on its letter,
// detection Ortho_General.
void ProposeAccentSansLettre(Analex& analex, const TexteDePosition& ici);
// The token respelled by each row of the ending and prefix table whose
// pattern and tests match («chantont» → «chantons»); kept readings carry the
// row's detection and confidence.
void EssaieSubstitutionsTerminaisons(Analex& analex, const TexteDePosition& ici);
// Heuristic of ours: a token with no reading that is an irregular verb's
// stem with a regular present ending («vous disez», «ils faisent», «ils
// prendent») reads as that verb's present of the ending's person («dites»,
// «font», «prennent»), detection Conjug_ConfGeneral. The verb is the one
// whose first plural («disons»), infinitive («prendre») or other plural
// person the stem spells; the lexicon conjugates it.
void ProposePresentAnalogique(Analex& analex, const TexteDePosition& ici);
// The run at the position read as up to six prefixes followed by a known
// noun, adjective or participle («archiconnu»), detection
// Ortho_MotInconnuPrefixe.
void AnalysePrefixes(Analex& analex, int position);

// Characters of the segment's text from the start of token p to the end of
// the segment.
std::size_t LimiteTexteSegment(const Analex& analex, int p);
// Active (state 0), not doubtful when asked, not held for the parser's
// recovery.
bool EstLectureActive(const Analex& analex, const Mot* m, bool exclureDouteux);
// A sentence under analysis (not one of the single-word modes).
bool EstEnModePhrase(const Analex& analex);
// The blanks that follow, in the phrase, the token before the reading's end
// (none in the single-word modes).
void MetsBlancsApresLecture(const Analex& analex, Mot* m);
// Files a proposal through the gate (`m` is the gate's from then on, or
// deleted); when kept: the blanks after it, flag 25 and the detection
// (none when null). False when refused.
bool DeposeProposition(Analex& analex, Mot* m, const char* detection);
// Deletes the readings of the list and empties it.
void SupprimeLectures(ListeMots& liste);
