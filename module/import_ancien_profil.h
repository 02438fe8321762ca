// Import of the profile of an older generation: a small binary file of the
// user's personal-files folder that lists main-dictionary word numbers.
//
// File (kNomFichierProfilPreA9): little-endian 32-bit signed integers, the
// format mark 200, the version 1, a count n, then n word numbers.
#pragma once

#include <list>

class ContextePerso;
class InterfaceAnalex_MotResultat;

// The framework's list of result words; the caller owns the words.
using ListeMotsResultat = std::list<InterfaceAnalex_MotResultat*>;

// Appends to `mots`, in file order, one result word per word number of the
// user's old profile that names a word. A missing folder or file, another
// format mark or version, or a file shorter than its count says imports
// nothing (the last is logged); `mots` keeps what it held. Reads only the
// user's files; any thread.
void ImporteAncienProfil(const ContextePerso& contexte, ListeMotsResultat& mots);
