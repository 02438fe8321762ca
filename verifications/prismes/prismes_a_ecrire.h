// Operations the prism writers call that are not written yet; their least
// bodies are in prismes_a_ecrire.cpp.
#pragma once

#include <cstdint>

#include "dico/formes/valeur_trait.h"

class ContexteAnalyse;
class SArbre;
struct Maman;
struct PassePrismes;

// The conditions (item 2369) of a weighted trait hold on the link.
bool VerifieConditionsTrait(ContexteAnalyse* contexte, Maman& lien, const ValeurTrait& conditions);
// The link's word sets a vexing tone; `fort` chooses framework prism 39.
bool VerifieTonVexant(ContexteAnalyse* contexte, SArbre* noeud, Maman& lien, PassePrismes& passe, bool& fort);
// The link mentions a joined document; the slots name the node that carries it.
bool TrouveMentionPieceJointe(ContexteAnalyse* contexte, Maman& lien, SArbre** sujet, SArbre** objet, SArbre** lieu,
                              bool* surParent, bool* second);
