// The phonetic generator: French spellings to scored phonetic keys, and keys
// back to the spellings that sound like them. Stateless: any thread may use
// one object; the lists it returns belong to the caller.
//
// Keys are strings of one-character phonemes:
//   vowels     a (patte)  e (été)  E (mère)  i (lit)  o (mot)  u (lu)  U (loup)
//              2 (peu)  @ (le)  A (an, en)  I (vin, un)  O (on)
//   semi-vowels j (yeux, pied)  w (oi)
//   consonants p b t d k g f v s z S (chat) Z (jour) m n N (gn) l R
// Forward, the spelling is read left to right, the longest grapheme first,
// with its context (a vowel after it, the end of the word): doubled
// consonants count once, «h» and final «e», «s», «t», «d», «x» are silent,
// «er» and «ez» at the end read e. A spelling read two ways gives a second
// key: a final «-ien» also read as «-ienne» (E n), a final «-ent» after a
// consonant also read silent (verb ending). A typed word (mode 2) whose «e»s
// may have lost two accents or more gives one more key, those «e»s read é
// («ete» for «été»).
// Back, each phoneme is written with each of its graphemes (é also with è
// and ê, so often typed for them; «w a» also «oi»), and a silent end
// («s», «t», «x», «d», «p», «e», «es», «ent») may follow; spellings are grown
// only while they stay within the given edit distance of a model text.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "kdt/chaine.h"

class ContextePerso;

namespace rdicophon {

class GenerateurPhonetique {
 public:
  virtual ~GenerateurPhonetique() = default;
  // The keys of `texte` (read in small letters), best first with score 1.0,
  // the other readings below it; empty for a text without a letter.
  // Mode 2 reads a typed word (one more key, above); `contexte` selects
  // nothing yet.
  virtual std::vector<std::pair<double, kdt::ChaineN>> Genere(const ContextePerso* contexte, const kdt::ChaineN& texte,
                                                              int mode) const;
  // The spellings of `cle` within `ecartMax` edits of `modele`, by
  // increasing distance, then the most usual graphemes first, then text; at
  // most `max` of them.
  virtual std::vector<kdt::ChaineN> Graphies(const kdt::ChaineN& cle, const kdt::ChaineN& modele, int ecartMax,
                                             std::size_t max) const;
};

// The French generator (the rules above).
class GenerateurPhonetiqueFR : public GenerateurPhonetique {};

// A key in the dictionary's internal phonetic code (one character a
// phoneme): a, é, è, i, o, y (lu), u (loup), ö (peu), e (le), â (an), ê (vin,
// un), ô (on), r; the other phonemes keep their letter (j w S Z N p b t d k g
// f v s z m n l).
kdt::ChaineN VersCodePhonetiqueInterne(const kdt::ChaineN& cle);
// The keys of a text in the internal code, best first, at most `max`: each
// word (cut at blanks and hyphens; apostrophes glue) read apart, the words'
// keys joined by a space.
std::vector<kdt::ChaineN> ClesPhonetiquesInternes(const kdt::ChaineN& texte, std::size_t max = 4);
// The same keys written into `sortie` (emptied first), with no heap block of
// its own once the thread's spare lists are warm.
void ClesPhonetiquesInternes(const kdt::ChaineN& texte, std::vector<kdt::ChaineN>& sortie, std::size_t max = 4);

}  // namespace rdicophon
