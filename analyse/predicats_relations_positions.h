// Relation-code families and position tests of tree nodes that the
// attachment rules and checks hand to the dependant searches. Pure tests of
// their arguments; any thread.
#pragma once

#include <cstdint>

class SArbre;

// Relation 62, 63, 64, 69 or 292.
bool EstRelationDeComplement(std::uint16_t relation);
// 57 and 61 give 62, 58 gives 63, 60 gives 69; any other code 0.
std::uint16_t DonneRelationCorrespondante(std::uint16_t relation);
bool EstRelation76(std::uint16_t relation);
// Category 264 to 268, 724, 725 or 727.
bool EstCategorieAutonymeOuSegment(std::uint16_t categorie);
// Co-occurrence code 2576, 2577 or 3635.
bool EstCodeCooc2576Ou2577Ou3635(std::uint16_t code);
// The node starts before the other and has syntactic trait 20.
bool DebuteAvantAvecTrait20(SArbre* n, SArbre* autre, std::uint16_t relation);
// The node starts before the other; unless it has trait 20, the relation is
// not 258, 102 or 103 and the node has neither trait 11 nor trait 16.
bool DebuteAvantSansExclusion(SArbre* n, SArbre* autre, std::uint16_t relation);

class ContexteAnalyse;
struct Maman;

// The other node exists and has the node's number (copies of one dependant
// keep it).
bool EstMemeIdentifiant(SArbre* n, SArbre* autre);
// Argument number i (0-14) of the verb node through the argument table
// (subject 295, object 81, attribute 50, …): the subject through
// ContexteAnalyse::TrouveSujet or the participle's noun, else the dependant
// of that relation; for the relations 57-60 the x1-th of them (from 1).
// `sortie` receives the argument number, or 0 when the subject stands for
// a later argument. Never the node itself (null then).
SArbre* DonneArgumentDuVerbe(SArbre* noeud, ContexteAnalyse* contexte, int i, Maman* lien, std::uint16_t* sortie,
                             int x1, int x2, int x3);
