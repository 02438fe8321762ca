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
