// Node tests of the verb-complement checks (controles_complements_verbe.cpp).
// They read the node and its head word only; thread-safe on a tree that no
// thread is changing.
#pragma once

class SArbre;

// «serrer» in verbal mode 1, tense code 8, singular, person 2 or 4, without
// co-occurrence flag 2.
bool ArbreEstSerrerConjugueSansCooc(SArbre* n);
