// The word-level and surface checks that the adjacent-word walk of a
// complete tree runs (VerifieMotsAdjacents, evaluation.h), and what they
// share. Every check runs on the parser's thread over a tree of that parser;
// its effects are detections on words and nodes and changes of the words'
// elision flag and blanks.
#pragma once

#include <cstdint>

#include "mots/alerte_usage.h"
#include "mots/occurrence_detection.h"

class ContexteAnalyse;
class ContextePerso;
class Mot;
class ReglagesFR;
class SArbre;
struct Maman;

// The detection type of a registry name; null before the registry is set
// up, or for an unknown name (then nothing is raised).
FabriqueTypeDeDetection FabriqueSurface(const char* nom);
// Raises the named detection on W (with the other word), or spanning W and
// the other word; nothing without a registry.
void SignaleSurMot(Mot* w, const char* nom, Mot* autre = nullptr, std::uint8_t valeur = 0);
void SignaleEntreMots(Mot* w, Mot* autre, const char* nom, Mot* tiers = nullptr);
// Raises the named detection on node N, or spanning N and the other node.
void SignaleSurNoeud(SArbre* n, const char* nom, SArbre* lie = nullptr, Maman* m = nullptr);
void SignaleEntreNoeuds(SArbre* n, SArbre* autre, const char* nom, SArbre* lie = nullptr, Maman* m = nullptr);
// The French settings of the analysis's user, or null.
const ReglagesFR* ReglagesDeLAnalyse(const ContexteAnalyse* contexte);
// The Nimbeo environment of the analysis's user (false without a user).
bool EstDansNimbeo(const ContexteAnalyse* contexte);

// F may follow «lorsque», «puisque», «quoique» elided whatever the setting:
// a third-person pronoun, «en», «un», a singular word of trait 1064, a word of trait 287.
bool EstPetitMotApresLorsque(Mot* f);
// The lexical detections of W (an introducing word or a «de» determiner)
// that end on W are extended to the subordinate element that follows it.
void AjusteBornesAffichage(Maman* m, Mot* w, Mot* w2);
