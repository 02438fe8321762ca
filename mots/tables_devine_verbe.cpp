// Extracted once from the morphology data by a script kept out of the tree; the rows may be edited by hand; the counts
// are checked by DevineVerbe.Table (tests/mots/devine_verbe_test.cpp).
// clang-format off
#include "mots/devine_verbe.h"

// Maps a verb ending to what it says of the form and to the letters to strip for the stem. The
// second column can be shorter than the ending: «finirons» loses five letters for «irons» and
// leaves «fin», but «courrons» loses four for «rrons» and keeps «cour». Mode, tense and person are
// bit sets: person 3 on «ais» joins 1 and 2, mode 0x09 on «ons» joins 0x01 and 0x08. An ending
// comes before any shorter ending it contains at its end («erais», «rais», «ais»), so a
// first-match scan meets the longest first; keep this when inserting.
const std::array<TerminaisonVerbale, kNbTerminaisonsVerbales> TableTerminaisonsVerbales = {{
    // ending, removed, kind, mode, tense, inverted, person, group, gender, number, weights
    {u"dre", 2, 0, 0x10, 0x1, 0, 0, 4, 0, 0, {128, 64, 96}},  // 1
    {u"rir", 2, 0, 0x10, 0x1, 0, 0, 2, 0, 0, {128, 0, 0}},  // 2
    {u"ir", 2, 0, 0x10, 0x1, 0, 0, 3, 0, 0, {128, 44, 96}},  // 3
    {u"er", 2, 5, 0x10, 0x1, 0, 0, 1, 0, 0, {128, 128, 128}},  // 4
    {u"erais", 5, 4, 0x04, 0x1, 0, 3, 1, 0, 1, {128, 0, 0}},  // 5
    {u"erait", 5, 4, 0x04, 0x1, 0, 4, 1, 0, 1, {128, 0, 0}},  // 6
    {u"erions", 6, 4, 0x04, 0x1, 0, 1, 1, 0, 2, {128, 0, 0}},  // 7
    {u"eriez", 5, 4, 0x04, 0x1, 0, 2, 1, 0, 2, {128, 0, 0}},  // 8
    {u"eraient", 7, 4, 0x04, 0x1, 0, 4, 1, 0, 2, {128, 0, 0}},  // 9
    {u"irais", 5, 0, 0x04, 0x1, 0, 3, 3, 0, 1, {128, 44, 44}},  // 10
    {u"irait", 5, 0, 0x04, 0x1, 0, 4, 3, 0, 1, {128, 0, 0}},  // 11
    {u"iraient", 7, 0, 0x04, 0x1, 0, 4, 3, 0, 2, {128, 0, 0}},  // 12
    {u"rrais", 4, 0, 0x04, 0x1, 0, 3, 2, 0, 1, {128, 44, 44}},  // 13
    {u"rrait", 4, 0, 0x04, 0x1, 0, 4, 2, 0, 1, {128, 0, 0}},  // 14
    {u"rrions", 5, 0, 0x04, 0x1, 0, 1, 2, 0, 2, {128, 0, 0}},  // 15
    {u"rriez", 4, 0, 0x04, 0x1, 0, 2, 2, 0, 2, {128, 0, 0}},  // 16
    {u"rraient", 6, 0, 0x04, 0x1, 0, 4, 2, 0, 2, {128, 0, 0}},  // 17
    {u"drais", 4, 0, 0x04, 0x1, 0, 3, 4, 0, 1, {128, 0, 0}},  // 18
    {u"drait", 4, 0, 0x04, 0x1, 0, 4, 4, 0, 1, {128, 0, 0}},  // 19
    {u"drions", 5, 0, 0x04, 0x1, 0, 1, 4, 0, 2, {128, 0, 0}},  // 20
    {u"driez", 4, 0, 0x04, 0x1, 0, 2, 4, 0, 2, {128, 0, 0}},  // 21
    {u"draient", 6, 0, 0x04, 0x1, 0, 4, 4, 0, 2, {128, 0, 0}},  // 22
    {u"erai", 4, 4, 0x01, 0x4, 0, 1, 1, 0, 1, {128, 0, 0}},  // 23
    {u"eras", 4, 4, 0x01, 0x4, 0, 2, 1, 0, 1, {128, 0, 44}},  // 24
    {u"era", 3, 4, 0x01, 0x4, 0, 4, 1, 0, 1, {128, 0, 44}},  // 25
    {u"erons", 5, 4, 0x01, 0x4, 0, 1, 1, 0, 2, {128, 44, 64}},  // 26
    {u"erez", 4, 4, 0x01, 0x4, 0, 2, 1, 0, 2, {128, 0, 0}},  // 27
    {u"eront", 5, 4, 0x01, 0x4, 0, 4, 1, 0, 2, {128, 0, 0}},  // 28
    {u"irai", 4, 0, 0x01, 0x4, 0, 1, 3, 0, 1, {128, 0, 0}},  // 29
    {u"iras", 4, 0, 0x01, 0x4, 0, 2, 3, 0, 1, {128, 0, 44}},  // 30
    {u"ira", 3, 0, 0x01, 0x4, 0, 4, 3, 0, 1, {128, 0, 44}},  // 31
    {u"irons", 5, 0, 0x01, 0x4, 0, 1, 3, 0, 2, {128, 0, 44}},  // 32
    {u"irez", 4, 0, 0x01, 0x4, 0, 2, 3, 0, 2, {128, 0, 0}},  // 33
    {u"iront", 5, 0, 0x01, 0x4, 0, 4, 3, 0, 2, {128, 0, 0}},  // 34
    {u"rrai", 3, 0, 0x01, 0x4, 0, 1, 2, 0, 1, {128, 0, 0}},  // 35
    {u"rras", 3, 0, 0x01, 0x4, 0, 2, 2, 0, 1, {128, 0, 44}},  // 36
    {u"rra", 2, 0, 0x01, 0x4, 0, 4, 2, 0, 1, {128, 0, 0}},  // 37
    {u"rrons", 4, 0, 0x01, 0x4, 0, 1, 2, 0, 2, {128, 0, 44}},  // 38
    {u"rrez", 3, 0, 0x01, 0x4, 0, 2, 2, 0, 2, {128, 0, 0}},  // 39
    {u"rront", 4, 0, 0x01, 0x4, 0, 4, 2, 0, 2, {128, 0, 0}},  // 40
    {u"drai", 3, 0, 0x01, 0x4, 0, 1, 4, 0, 1, {128, 0, 0}},  // 41
    {u"dras", 3, 0, 0x01, 0x4, 0, 2, 4, 0, 1, {128, 0, 44}},  // 42
    {u"dra", 2, 0, 0x01, 0x4, 0, 4, 4, 0, 1, {128, 0, 44}},  // 43
    {u"drons", 4, 0, 0x01, 0x4, 0, 1, 4, 0, 2, {128, 0, 44}},  // 44
    {u"drez", 3, 0, 0x01, 0x4, 0, 2, 4, 0, 2, {128, 0, 0}},  // 45
    {u"dront", 4, 0, 0x01, 0x4, 0, 4, 4, 0, 2, {128, 0, 0}},  // 46
    {u"asse", 4, 3, 0x02, 0x2, 0, 1, 1, 0, 1, {128, 96, 96}},  // 47
    {u"asses", 5, 3, 0x02, 0x2, 0, 2, 1, 0, 1, {128, 96, 96}},  // 48
    {u"ât", 2, 3, 0x02, 0x2, 0, 4, 1, 0, 1, {128, 0, 44}},  // 49
    {u"assions", 7, 3, 0x02, 0x2, 0, 1, 1, 0, 2, {128, 0, 44}},  // 50
    {u"assiez", 6, 3, 0x02, 0x2, 0, 2, 1, 0, 2, {128, 0, 0}},  // 51
    {u"assent", 6, 3, 0x02, 0x2, 0, 4, 1, 0, 2, {128, 0, 0}},  // 52
    {u"disse", 4, 0, 0x02, 0x2, 0, 1, 4, 0, 1, {128, 0, 0}},  // 53
    {u"disses", 5, 0, 0x02, 0x2, 0, 2, 4, 0, 1, {128, 0, 44}},  // 54
    {u"dît", 2, 0, 0x02, 0x2, 0, 4, 4, 0, 1, {128, 44, 64}},  // 55
    {u"dissions", 7, 0, 0x02, 0x2, 0, 1, 4, 0, 2, {128, 0, 0}},  // 56
    {u"dissiez", 6, 0, 0x02, 0x2, 0, 2, 4, 0, 2, {128, 0, 0}},  // 57
    {u"dissent", 6, 0, 0x02, 0x2, 0, 4, 4, 0, 2, {128, 0, 0}},  // 58
    {u"isse", 4, 0, 0x02, 0x3, 0, 5, 3, 0, 1, {128, 44, 108}},  // 59
    {u"isses", 5, 0, 0x02, 0x3, 0, 2, 3, 0, 1, {128, 44, 64}},  // 60 (second person singular: number 1)
    {u"ît", 2, 0, 0x02, 0x2, 0, 4, 3, 0, 1, {128, 44, 44}},  // 61
    {u"usse", 4, 0, 0x02, 0x2, 0, 1, 2, 0, 1, {128, 44, 64}},  // 62
    {u"usses", 5, 0, 0x02, 0x2, 0, 2, 2, 0, 1, {128, 0, 44}},  // 63
    {u"ût", 2, 0, 0x02, 0x2, 0, 4, 2, 0, 1, {128, 44, 44}},  // 64
    {u"ussions", 7, 0, 0x02, 0x2, 0, 1, 2, 0, 2, {128, 0, 0}},  // 65
    {u"ussiez", 6, 0, 0x02, 0x2, 0, 2, 2, 0, 2, {128, 0, 0}},  // 66
    {u"ussent", 6, 0, 0x02, 0x2, 0, 4, 2, 0, 2, {128, 0, 0}},  // 67
    {u"issais", 6, 0, 0x01, 0x2, 0, 3, 3, 0, 1, {128, 0, 0}},  // 68
    {u"issait", 6, 0, 0x01, 0x2, 0, 4, 3, 0, 1, {128, 0, 0}},  // 69
    {u"issaient", 8, 0, 0x01, 0x2, 0, 4, 3, 0, 2, {128, 0, 0}},  // 70
    {u"dais", 4, 0, 0x01, 0x2, 0, 3, 4, 0, 1, {128, 44, 44}},  // 71
    {u"dait", 4, 0, 0x01, 0x2, 0, 4, 4, 0, 1, {128, 0, 0}},  // 72 (third person: person 4)
    {u"daient", 5, 0, 0x01, 0x2, 0, 4, 4, 0, 2, {128, 0, 0}},  // 73
    {u"rais", 3, 0, 0x01, 0x2, 0, 3, 2, 0, 1, {128, 44, 44}},  // 74
    {u"rait", 3, 0, 0x01, 0x2, 0, 4, 2, 0, 1, {128, 44, 64}},  // 75
    {u"raient", 5, 0, 0x01, 0x2, 0, 4, 2, 0, 2, {128, 0, 0}},  // 76
    {u"ais", 3, 3, 0x01, 0x2, 0, 3, 1, 0, 1, {128, 64, 44}},  // 77
    {u"ait", 3, 3, 0x01, 0x2, 0, 4, 1, 0, 1, {128, 0, 44}},  // 78
    {u"aient", 5, 3, 0x01, 0x2, 0, 4, 1, 0, 2, {128, 0, 0}},  // 79
    {u"âmes", 4, 3, 0x01, 0x8, 0, 1, 1, 0, 2, {128, 0, 44}},  // 80
    {u"âtes", 4, 3, 0x01, 0x8, 0, 2, 1, 0, 2, {128, 0, 44}},  // 81
    {u"èrent", 5, 2, 0x01, 0x8, 0, 4, 1, 0, 2, {128, 0, 0}},  // 82
    {u"dîmes", 4, 0, 0x01, 0x8, 0, 1, 4, 0, 2, {128, 0, 0}},  // 83
    {u"dîtes", 4, 0, 0x01, 0x8, 0, 2, 4, 0, 2, {128, 0, 0}},  // 84
    {u"dirent", 5, 0, 0x01, 0x8, 0, 4, 4, 0, 2, {128, 0, 0}},  // 85
    {u"îmes", 4, 0, 0x01, 0x8, 0, 1, 3, 0, 2, {128, 0, 44}},  // 86
    {u"îtes", 4, 0, 0x01, 0x8, 0, 2, 3, 0, 2, {128, 0, 44}},  // 87
    {u"irent", 5, 0, 0x01, 0x8, 0, 4, 3, 0, 2, {128, 0, 0}},  // 88
    {u"ûmes", 4, 0, 0x01, 0x8, 0, 1, 2, 0, 2, {128, 0, 44}},  // 89
    {u"ûtes", 4, 0, 0x01, 0x8, 0, 2, 2, 0, 2, {128, 0, 44}},  // 90
    {u"rurent", 5, 0, 0x01, 0x8, 0, 4, 2, 0, 2, {128, 0, 0}},  // 91
    {u"dis", 2, 0, 0x01, 0x8, 0, 3, 4, 0, 1, {128, 0, 44}},  // 92
    {u"dit", 2, 0, 0x01, 0x8, 0, 4, 4, 0, 1, {128, 44, 64}},  // 93
    {u"ai", 2, 3, 0x01, 0x8, 0, 1, 1, 0, 1, {128, 44, 64}},  // 94
    {u"as", 2, 3, 0x01, 0x8, 0, 2, 1, 0, 1, {128, 0, 64}},  // 95
    {u"ut", 2, 0, 0x01, 0x8, 0, 4, 2, 0, 1, {128, 0, 44}},  // 96
    {u"a", 1, 3, 0x01, 0x8, 0, 4, 1, 0, 1, {64, 96, 128}},  // 97
    {u"russé", 4, 0, 0x02, 0x2, 1, 1, 2, 0, 1, {64, 0, 44}},  // 98
    {u"russè", 4, 0, 0x02, 0x2, 1, 1, 2, 0, 1, {64, 0, 44}},  // 99
    {u"dissé", 4, 0, 0x02, 0x2, 1, 1, 4, 0, 1, {64, 0, 0}},  // 100
    {u"dissè", 4, 0, 0x02, 0x2, 1, 1, 4, 0, 1, {64, 0, 0}},  // 101
    {u"issé", 4, 0, 0x02, 0x3, 1, 1, 3, 0, 1, {64, 44, 96}},  // 102 (inverted forms are first person only: person 1)
    {u"issè", 4, 0, 0x02, 0x3, 1, 1, 3, 0, 1, {64, 44, 96}},  // 103 (inverted forms are first person only: person 1)
    {u"assé", 4, 8, 0x02, 0x2, 1, 1, 1, 0, 1, {64, 44, 96}},  // 104
    {u"assè", 4, 7, 0x02, 0x2, 1, 1, 1, 0, 1, {64, 44, 96}},  // 105
    {u"è", 1, 6, 0x01, 0x1, 1, 1, 1, 0, 1, {96, 96, 128}},  // 106
    {u"é", 1, 2, 0x40, 0x0, 0, 0, 1, 1, 1, {108, 44, 108}},  // 107 (a past participle is no inverted form: inverted 0)
    {u"és", 2, 2, 0x40, 0x0, 0, 0, 1, 1, 2, {108, 44, 108}},  // 108
    {u"ée", 2, 2, 0x40, 0x0, 0, 0, 1, 2, 1, {108, 44, 108}},  // 109
    {u"ées", 3, 2, 0x40, 0x0, 0, 0, 1, 2, 2, {108, 44, 108}},  // 110
    {u"ie", 2, 0, 0x40, 0x0, 0, 0, 3, 2, 1, {64, 64, 108}},  // 111
    {u"ies", 3, 0, 0x40, 0x0, 0, 0, 3, 2, 2, {64, 64, 108}},  // 112
    {u"issant", 6, 0, 0x20, 0x0, 0, 0, 3, 0, 0, {108, 108, 44}},  // 113
    {u"ant", 3, 3, 0x20, 0x0, 0, 0, 1, 0, 0, {96, 96, 96}},  // 114
    {u"du", 1, 0, 0x40, 0x0, 0, 0, 4, 1, 1, {128, 64, 64}},  // 115
    {u"dus", 2, 0, 0x40, 0x0, 0, 0, 4, 1, 2, {128, 64, 64}},  // 116
    {u"due", 2, 0, 0x40, 0x0, 0, 0, 4, 2, 1, {128, 44, 44}},  // 117
    {u"dues", 3, 0, 0x40, 0x0, 0, 0, 4, 2, 2, {128, 44, 44}},  // 118
    {u"u", 1, 0, 0x40, 0x0, 0, 0, 2, 1, 1, {44, 96, 128}},  // 119
    {u"ue", 2, 9, 0x40, 0x0, 0, 0, 2, 2, 1, {128, 64, 96}},  // 120
    {u"ues", 3, 9, 0x40, 0x0, 0, 0, 2, 2, 2, {128, 64, 96}},  // 121
    {u"issions", 7, 0, 0x03, 0x3, 0, 1, 3, 0, 2, {128, 0, 108}},  // 122
    {u"issiez", 6, 0, 0x03, 0x3, 0, 2, 3, 0, 2, {128, 0, 0}},  // 123
    {u"issons", 6, 0, 0x09, 0x1, 0, 1, 3, 0, 2, {128, 0, 96}},  // 124
    {u"issez", 5, 0, 0x09, 0x1, 0, 2, 3, 0, 2, {128, 0, 0}},  // 125
    {u"issent", 6, 0, 0x03, 0x3, 0, 4, 3, 0, 2, {128, 0, 0}},  // 126
    {u"rions", 4, 0, 0x03, 0x3, 0, 1, 2, 0, 2, {108, 0, 96}},  // 127
    {u"riez", 3, 0, 0x03, 0x3, 0, 2, 2, 0, 2, {128, 0, 0}},  // 128
    {u"dions", 4, 0, 0x03, 0x3, 0, 1, 4, 0, 2, {108, 0, 44}},  // 129
    {u"diez", 3, 0, 0x03, 0x3, 0, 2, 4, 0, 2, {128, 0, 0}},  // 130
    {u"dons", 3, 0, 0x09, 0x1, 0, 1, 4, 0, 2, {108, 0, 96}},  // 131
    {u"dez", 2, 0, 0x09, 0x1, 0, 2, 4, 0, 2, {128, 0, 0}},  // 132
    {u"dent", 3, 0, 0x03, 0x1, 0, 4, 4, 0, 2, {64, 96, 108}},  // 133
    {u"ions", 4, 2, 0x03, 0x3, 0, 1, 1, 0, 2, {128, 44, 128}},  // 134
    {u"iez", 3, 2, 0x03, 0x3, 0, 2, 1, 0, 2, {128, 0, 0}},  // 135
    {u"es", 2, 1, 0x0b, 0x1, 0, 2, 1, 0, 1, {128, 128, 128}},  // 136
    {u"rons", 3, 0, 0x09, 0x1, 0, 1, 2, 0, 2, {96, 64, 128}},  // 137
    {u"rez", 2, 0, 0x09, 0x1, 0, 2, 2, 0, 2, {128, 0, 0}},  // 138
    {u"rent", 3, 0, 0x03, 0x1, 0, 4, 2, 0, 2, {108, 96, 96}},  // 139
    {u"ons", 3, 3, 0x09, 0x1, 0, 1, 1, 0, 2, {128, 128, 128}},  // 140
    {u"ez", 2, 2, 0x09, 0x1, 0, 2, 1, 0, 2, {128, 0, 44}},  // 141
    {u"ent", 3, 1, 0x03, 0x1, 0, 4, 1, 0, 2, {96, 108, 128}},  // 142
    {u"is", 2, 0, 0x49, 0x9, 0, 3, 3, 1, 2, {64, 108, 128}},  // 143
    {u"it", 2, 0, 0x01, 0x9, 0, 4, 3, 0, 1, {64, 108, 128}},  // 144
    {u"rs", 1, 0, 0x09, 0x1, 0, 3, 2, 0, 1, {44, 128, 128}},  // 145
    {u"us", 2, 0, 0x41, 0x8, 0, 3, 2, 0, 2, {96, 128, 128}},  // 146
    {u"ds", 1, 0, 0x09, 0x1, 0, 3, 4, 0, 1, {96, 128, 128}},  // 147
    {u"i", 1, 0, 0x40, 0x0, 0, 0, 3, 0, 1, {44, 108, 128}},  // 148
    {u"e", 1, 1, 0x0b, 0x1, 0, 7, 1, 0, 1, {44, 128, 128}},  // 149
    {u"t", 1, 0, 0x01, 0x1, 0, 4, 2, 0, 1, {44, 128, 128}},  // 150
}};

namespace donnees_devine_verbe {

// «Appeler» doubles its l before a mute e and keeps one l elsewhere: «il appelle», «il appellera»,
// but «nous appelons», «il appelait». It stands alone here and is missing from VerbesDoublantL, so
// code that treats both alike must read both lists. The compound «rappeler» is in neither, so an
// exact comparison with these rows does not find it; comparing the end of the word with «appeler»
// does, since «rappeler» is «r» followed by the listed verb. The rows are full infinitives in
// lower case: a conjugated form must become its infinitive before the comparison.
const std::array<kdt::ChaineN, 1> VerbesCommeAppeler = {
    u"appeler",
};

// In traditional spelling these verbs double the l before a mute e: «épeler» gives «il épelle» and
// «il épellera», but «nous épelons». Verbs such as «geler» and «peler» take a grave accent instead
// («il gèle») and must stay out. Prefixed verbs have rows of their own («ficeler», «déficeler»,
// «reficeler»), and rows should be compared whole: «harceler», which gives «il harcèle», ends in
// «arceler». The rows are not sorted by character code («arceler» comes before «agneler»,
// «ébiseler» before «embotteler»), so a binary search would miss some. Extra rows do not compile,
// missing ones become default entries.
const std::array<kdt::ChaineN, 89> VerbesDoublantL = {
    u"arceler",
    u"agneler",
    u"amonceler",
    u"anneler",
    u"atteler",
    u"babbeler",
    u"bateler",
    u"bosseler",
    u"botteler",
    u"bourreler",
    u"bretteler",
    u"briqueler",
    u"broebeler",
    u"broubeler",
    u"cadeler",
    u"canneler",
    u"capeler",
    u"carneler",
    u"carreler",
    u"chanceler",
    u"chapeler",
    u"cordeler",
    u"craqueler",
    u"crételer",
    u"cuveler",
    u"débosseler",
    u"décapeler",
    u"décarreler",
    u"décerveler",
    u"décheveler",
    u"déficeler",
    u"dégraveler",
    u"démuseler",
    u"dénickeler",
    u"déniveler",
    u"denteler",
    u"dépaisseler",
    u"dépuceler",
    u"désensorceler",
    u"dessemeler",
    u"dételer",
    u"détonneler",
    u"ébiseler",
    u"échampeler",
    u"écheler",
    u"écheveler",
    u"embotteler",
    u"emmanteler",
    u"emmuseler",
    u"empenneler",
    u"enchanteler",
    u"enchâteler",
    u"engrumeler",
    u"enjaveler",
    u"ensorceler",
    u"épanneler",
    u"épeler",
    u"étinceler",
    u"ficeler",
    u"fuseler",
    u"gratteler",
    u"graveler",
    u"greneler",
    u"griveler",
    u"grommeler",
    u"grumeler",
    u"javeler",
    u"jumeler",
    u"morceler",
    u"museler",
    u"nickeler",
    u"niveler",
    u"oiseler",
    u"paisseler",
    u"panteler",
    u"pommeler",
    u"râteler",
    u"ratteler",
    u"réatteler",
    u"recarreler",
    u"reficeler",
    u"renouveler",
    u"ressemeler",
    u"rousseler",
    u"ruisseler",
    u"sauteler",
    u"taveler",
    u"tireler",
    u"tonneler",
};

// The t is doubled before a mute e, as the l is in the list above: «cacheter» gives «il cachette»
// and «il cachettera», but «nous cachetons». «Acheter» is absent since it takes a grave accent
// («il achète»), and «jeter» has its own list below. Accents count in a comparison: «becqueter»,
// «béqueter» and «bèqueter» are three rows, and a word that lost its accent matches another row or
// none. The order ignores accents: «étiqueter» stands between «épousseter» and «feuilleter»,
// though the code of «é» is above that of «z», so sort a copy before a binary search.
const std::array<kdt::ChaineN, 91> VerbesDoublantT = {
    u"aiguilleter",
    u"baleter",
    u"banqueter",
    u"baqueter",
    u"bêcheveter",
    u"becqueter",
    u"béqueter",
    u"bèqueter",
    u"billeter",
    u"biqueter",
    u"bonneter",
    u"bouveter",
    u"breveter",
    u"briffeter",
    u"briqueter",
    u"brocheter",
    u"budgeter",
    u"buffeter",
    u"cacheter",
    u"cafeter",
    u"cailleter",
    u"caqueter",
    u"chevreter",
    u"chiqueter",
    u"claqueter",
    u"claveter",
    u"cliqueter",
    u"colleter",
    u"coqueter",
    u"craqueter",
    u"cureter",
    u"décacheter",
    u"déchiqueter",
    u"déclaveter",
    u"décliqueter",
    u"décolleter",
    u"démoucheter",
    u"dépaqueter",
    u"dériveter",
    u"duveter",
    u"ébouqueter",
    u"écolleter",
    u"écoqueter",
    u"embouveter",
    u"empaqueter",
    u"encliqueter",
    u"encolleter",
    u"épinceter",
    u"épousseter",
    u"étiqueter",
    u"feuilleter",
    u"fleureter",
    u"galeter",
    u"gileter",
    u"gobeter",
    u"hoqueter",
    u"jarreter",
    u"labelliser",
    u"langueter",
    u"louveter",
    u"mailleter",
    u"marqueter",
    u"moleter",
    u"moucheter",
    u"moufeter",
    u"mugueter",
    u"museleter",
    u"pailleter",
    u"paqueter",
    u"parqueter",
    u"pincet",
    u"piqueter",
    u"pocheter",
    u"raineter",
    u"rebicheter",
    u"recacheter",
    u"reloqueter",
    u"rempaqueter",
    u"riveter",
    u"sauveter",
    u"saveter",
    u"simpleter",
    u"soucheter",
    u"souffleter",
    u"tacheter",
    u"tripleter",
    u"valeter",
    u"vergeter",
    u"vigneter",
    u"violeter",
    u"voleter",
};

// Both spellings of one verb are kept together, the rectified one first. «Interpeller» writes two
// l in all its forms («nous interpellons»), while «interpeler» doubles the l only before a mute e
// («il interpelle», «nous interpelons»). A form such as «interpelle» therefore fits both
// infinitives and cannot tell them apart, whereas «interpelons» fits only the first row and
// «interpellons» only the second. Neither verb is in VerbesDoublantL: in that list «interpeler»
// would be one more doubling verb, and its link with the second spelling would be lost. Code that
// reads rows by position depends on this order.
const std::array<kdt::ChaineN, 2> VerbesInterpeler = {
    u"interpeler",
    u"interpeller",
};

// «Jeter» doubles its t before a mute e («il jette», «il jettera») and keeps one elsewhere («nous
// jetons», «il jetait»), but is kept apart from VerbesDoublantT as «appeler» is from
// VerbesDoublantL. «Rejeter» and «projeter» are in neither list: whole-word comparison misses
// them, while both end in «jeter» and are conjugated like it. A sounded vowel after the t doubles
// nothing («il jeta»), so the doubling matters only for endings that begin with a mute e, such as
// «e», «es», «ent» and the future endings «erai» to «eront».
const std::array<kdt::ChaineN, 1> VerbesCommeJeter = {
    u"jeter",
};

// Gives a conjugation model number for the last two letters of an -er verb's stem: «céder» leaves
// «céd», hence «éd» and 678; «lever» leaves «lev», hence «ev» and 663. The accent must be kept in
// the look-up, since é and e have different models («nous céderons», «nous lèverons»). No number
// can be computed from its partner: «éd» and «ed» are neighbours, «éc» and «ec» are 684 and 661.
// «Éf», «ég» and «éx» have no unaccented row, and a stem ending in two consonants, as in «régner»,
// finds nothing. «El» cannot separate «épeler» from «geler»; the lists above do.
const std::array<DeuxLettresModele, 33> TableDeuxLettres = {{
    {u"éc", 684},
    {u"ec", 661},
    {u"éd", 678},
    {u"ed", 679},
    {u"éf", 693},
    {u"ég", 682},
    {u"éj", 669},
    {u"ej", 670},
    {u"ék", 694},
    {u"ek", 695},
    {u"él", 689},
    {u"el", 677},
    {u"ém", 665},
    {u"em", 666},
    {u"én", 680},
    {u"en", 681},
    {u"ép", 685},
    {u"ep", 686},
    {u"éq", 696},
    {u"eq", 697},
    {u"ér", 650},
    {u"er", 651},
    {u"és", 655},
    {u"es", 656},
    {u"ét", 687},
    {u"et", 649},
    {u"év", 662},
    {u"ev", 663},
    {u"éx", 698},
    {u"éz", 653},
    {u"ez", 654},
    {u"éb", 691},  // added: the -éber / -eber models
    {u"eb", 692},  // added: the -éber / -eber models
}};

}  // namespace donnees_devine_verbe
