// The French guide-node array: the constant tree of the language guides,
// compiled into the library and built at load (no file is read for it).
//
// Slots 0-1233 are the 1,234 guide nodes in depth-first preorder (slot 0 is
// the root "G_Invalide", number 0); slot 1234 is the terminator row (number 0,
// empty identifier) and slots 1235-1236 are default nodes. The array is
// written only while the library loads and is read without locks afterwards.
#pragma once

#include "verbule/guides.h"

inline constexpr unsigned kNbNoeudsGuideFR = 1237;
inline constexpr unsigned kNbNoeudsGuideArticlesFR = 1234;  // the slots before the terminator

extern const NoeudGuideImpl NoeudsGuideFR[kNbNoeudsGuideFR];
