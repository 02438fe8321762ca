// Pieces of paths, domains, file and command names inside running text
// («/etc/apt/», «salsa.debian.org», «aide.db», «apt-get», «pptp-linux»,
// «.deb»):
// such a piece keeps the case and the spelling it was typed in.
// Pure functions of the text; any thread.
#pragma once

#include "kdt/chaine.h"

class Mot;

// Whether the span [debut, fin) of `texte`, all in lower case, is glued to a
// slash, an underscore, an at sign or an equals sign, to a point or dash that
// joins it to a letter or digit, follows a point that nothing of a word
// precedes (an extension), or itself begins with a dash glued to the word
// before it, or is followed by a manual section in parentheses («col(1)»,
// «printf(3p)»).
bool EstMorceauDIdentifiant(const kdt::ChaineN& texte, int debut, int fin);

// A sign that glues the pieces of a path, an address or a name: / _ @ = \.
bool EstSigneColleDIdentifiant(char16_t c);

// Whether `texte` holds at `i` a manual section glued to a name: «(», a
// digit, up to three lower-case letters or digits, «)».
bool EstSectionDeManuel(const kdt::ChaineN& texte, int i);

// Whether the span [debut, fin) of `texte` is shaped as a brand's name: it
// begins with a lower-case letter and has a capital further on («iPhone»,
// «eBay», «macOS»), unless what comes before that capital is a letter that
// elides or «qu» («lEurope», «quIl»: an apostrophe left out).
bool EstNomAMajusculeInterne(const kdt::ChaineN& texte, int debut, int fin);

// The same for the typed span of a reading of a sentence (false without one).
bool EstMorceauDIdentifiant(const Mot* m);
