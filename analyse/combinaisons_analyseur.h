// The parser's tables of word combinations for one segment: the combinations
// filed by position, the imposed ones and the word alternatives they allow.
// Owned by the Analyseur (one per parser, used by its thread only).
#pragma once

struct TablesCombinaisons {};
