// The view in which a node answers the questions about its head word
// (SArbre's questions_mot_tete_sarbre.inc).
#pragma once

class SArbre;

// The node is a coordination answering for its group (not in a member visit).
bool EstGroupeHorsVisite(const SArbre* n);
