// A span of work during which the conjugations asked of verb readings are
// kept: a reading and its clones ask the same forms again.
#pragma once

// While one lives on a thread, Mot::Conjugue keeps its last answers for that
// thread (a few, the oldest replaced first), each under the whole identity
// of the lexeme, the user context and the inflection it was read for. The
// dictionaries and the user context must not change meanwhile; the answers
// go when the outermost one ends.
class ConjugaisonsRetenues {
 public:
  ConjugaisonsRetenues();
  ~ConjugaisonsRetenues();
  ConjugaisonsRetenues(const ConjugaisonsRetenues&) = delete;
  ConjugaisonsRetenues& operator=(const ConjugaisonsRetenues&) = delete;
};
