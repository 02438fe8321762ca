// Extracted once from the morphology data by a script kept out of the tree; the rows may be edited by hand; the counts
// are checked by FemininPluriel.Tables (tests/mots/feminin_pluriel_test.cpp).
// clang-format off
#include "mots/feminin_pluriel.h"

// The first ending is cut from the word and the second put in its place, an empty first one only
// adding letters: «n» to «gne» makes «maligne» from «malin». TableAnalyseMasculin refers to these
// rows by position, so inserting or moving one breaks its third column.
const std::array<PaireTerminaisons, 24> TableFeminins = {{
    {u"c", u"que"},  // 0
    {u"f", u"ve"},  // 1
    {u"r", u"se"},  // 2
    {u"u", u"lle"},  // 3
    {u"x", u"se"},  // 4
    {u"au", u"lle"},  // 5
    {u"er", u"ère"},  // 6
    {u"eur", u"rice"},  // 7
    {u"n", u"gne"},  // 8
    {u"x", u"sse"},  // 9
    {u"et", u"ète"},  // 10
    {u"ur", u"resse"},  // 11
    {u"", u"he"},  // 12
    {u"", u"le"},  // 13
    {u"", u"ne"},  // 14
    {u"", u"se"},  // 15
    {u"", u"te"},  // 16
    {u"", u"ue"},  // 17
    {u"", u"ë"},  // 18
    {u"", u"sse"},  // 19
    {u"", u"e"},  // 20
    {u"l", u"ux"},  // 21
    {u"", u"x"},  // 22
    {u"", u"s"},  // 23
}};

// In rows 0 to 9 and 13 to 29 the third column is a row of TableFeminins and the fourth the count
// of leading letters left untouched. «teur» has 7 and 1: keep «t», then «eur» becomes «rice», so
// «acteur» gives «actrice». The plural rows 30 to 36 number their rules separately: «al» to «aux»
// has 0, which is «c» to «que» in TableFeminins.
const std::array<LigneAnalyseMasculin, 37> TableAnalyseMasculin = {{
    {u"teur", u"trice", 7, 1},  // 0
    {u"eur", u"euse", 2, 2},  // 1
    {u"eux", u"euse", 4, 2},  // 2
    {u"el", u"elle", 13, 2},  // 3
    {u"eil", u"eille", 13, 3},  // 4
    {u"on", u"onne", 14, 2},  // 5
    {u"en", u"enne", 14, 2},  // 6
    {u"et", u"ette", 16, 2},  // 7
    {u"os", u"osse", 15, 2},  // 8
    {u"as", u"asse", 15, 2},  // 9
    {u"a", u"a", 23, 1},  // 10
    {u"e", u"e", 23, 1},  // 11
    {u"o", u"o", 23, 1},  // 12
    {u"ou", u"olle", 3, 1},  // 13
    {u"eau", u"elle", 5, 1},  // 14
    {u"f", u"ve", 1, 0},  // 15
    {u"er", u"ère", 6, 0},  // 16
    {u"ic", u"ique", 0, 1},  // 17
    {u"anc", u"anche", 12, 3},  // 18
    {u"ong", u"ongue", 17, 3},  // 19
    {u"at", u"ate", 20, 2},  // 20
    {u"an", u"ane", 20, 2},  // 21
    {u"ot", u"ote", 20, 2},  // 22
    {u"", u"e", 20, 0},  // 23
    {u"n", u"gne", 8, 0},  // 24
    {u"x", u"sse", 9, 0},  // 25
    {u"et", u"ète", 10, 0},  // 26
    {u"ur", u"resse", 11, 0},  // 27
    {u"", u"ë", 18, 0},  // 28
    {u"", u"sse", 19, 0},  // 29
    {u"au", u"aux", 1, 2},  // 30
    {u"eu", u"eux", 1, 2},  // 31
    {u"al", u"aux", 0, 1},  // 32
    {u"s", u"s", 3, 0},  // 33
    {u"x", u"x", 3, 0},  // 34
    {u"z", u"z", 3, 0},  // 35
    {u"", u"s", 2, 0},  // 36
}};

// Rows 0 to 6 repeat the plural rows of TableAnalyseMasculin and rows 7 to 26 its rows 0 to 19, so
// an edit belongs in both tables. Order matters to a first-match scan: «teur» precedes «eur», and
// the empty ending, which fits every word, closes each block.
const std::array<PaireTerminaisons, 28> TableFlexionsSimples = {{
    {u"au", u"aux"},  // 0
    {u"eu", u"eux"},  // 1
    {u"al", u"aux"},  // 2
    {u"s", u"s"},  // 3
    {u"x", u"x"},  // 4
    {u"z", u"z"},  // 5
    {u"", u"s"},  // 6
    {u"teur", u"trice"},  // 7
    {u"eur", u"euse"},  // 8
    {u"eux", u"euse"},  // 9
    {u"el", u"elle"},  // 10
    {u"eil", u"eille"},  // 11
    {u"on", u"onne"},  // 12
    {u"en", u"enne"},  // 13
    {u"et", u"ette"},  // 14
    {u"os", u"osse"},  // 15
    {u"as", u"asse"},  // 16
    {u"a", u"a"},  // 17
    {u"e", u"e"},  // 18
    {u"o", u"o"},  // 19
    {u"ou", u"olle"},  // 20
    {u"eau", u"elle"},  // 21
    {u"f", u"ve"},  // 22
    {u"er", u"ère"},  // 23
    {u"ic", u"ique"},  // 24
    {u"anc", u"anche"},  // 25
    {u"ong", u"ongue"},  // 26
    {u"", u"e"},  // 27
}};
