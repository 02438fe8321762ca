// Lexicon traits of ours that the look-alike pass of the confusion walk reads.
#pragma once

#include "mots/lexie.h"

// An adjective that is also an invariable adverb after a verb of price
// («cher»: «Les fraises coûtent cher», typed «chères»).
inline constexpr typTrait kTraitAdjectifPourAdverbeDePrix = 4998;

// An adjective that is also an invariable adverb after a verb of smell
// («bon», «mauvais»: «Les roses sentent bon», typed «bonnes»). The verb
// («sentir») carries the same trait.
inline constexpr typTrait kTraitAdjectifPourAdverbeApresSentir = 4997;

// A word often typed for a homophone of another meaning («sensé» for
// «censé»); the trait's text is the partner's lemma, whose reading the
// look-alike pass adds in the typed form's inflection.
inline constexpr typTrait kTraitPartenaireHomophone = 4989;
