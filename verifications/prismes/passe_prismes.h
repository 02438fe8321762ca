// The prism pass of a recorded analysis: one visit of every link of its
// tree, root first, top-down, in which the prism writers append the
// highlights of the revision view (part-of-speech and group prisms, the
// participle prism, genders and syntactic functions, and first on each
// link the style pass of verifications/style/style.h) to the analysis's
// bounds. The pass writes only bounds: it never changes the tree, its words
// or their detections (a coordination's member state is restored after its
// visit; the style pass's word marks are lexical-trait bits of the words). It runs on the thread that builds the result and keeps no state
// between trees.
#pragma once

#include <cstdint>
#include <vector>

class BornePrismeMsg;
class ContexteAnalyse;
class Mot;
class ResAnalyseImpl;
class SArbre;
struct Maman;

// Writes the prisms of the tree under `racine` into `bornes`, made on the
// result's store.
void PasseResultatPrismes(SArbre* racine, ContexteAnalyse* contexte, ResAnalyseImpl& resultat,
                          std::vector<BornePrismeMsg*>& bornes);

// The gender prisms apply to the word of the link.
bool AccepteGenre(const Maman& lien, Mot* mot);
