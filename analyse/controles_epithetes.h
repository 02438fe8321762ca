// Word and node tests of the epithet checks of relation 150 (the checks
// themselves are ContexteAnalyse members: VerifieEpithete and the checks it
// calls). They read the nodes and readings only and run on the parser's
// thread.
#pragma once

#include <cstdint>

class Mot;
class SArbre;

// A determiner (category 53) with trait 1066, masculine and singular.
bool EstDeterminant1066MasculinSingulier(Mot* m);
// The node's rightmost head has inflection information 1717, or 1703 with
// trait 3711.
bool ArbreAInfoFlexion1717Ou1703Trait3711(SArbre* n);

// «parler» read as an infinitive whose only dependant is an adverb in «-ment»
// before it (controles_epithetes_detachees.cpp).
bool EstParlerInfinitifAvecAdverbeMent(SArbre* a);

// A reading of «rester» (1806) as a verb or auxiliary that passes the mode,
// person and number filter.
bool EstResterFiltre(Mot* m);
bool EstVivreAuPresentSingulier(Mot* m);
// A dependant d of relation 150 whose word has the sense of `autre`'s (an
// SArbre*) and after which `autre` does not start right away.
bool EstEpitheteDeMemeSens(SArbre* d, void* autre, std::uint16_t relation);

// Heuristic of ours: the capitalised noun «Cher» (the département) opening
// the sentence right before a person noun is the adjective «cher» of a
// letter's address («Cher cliente», «Cher Madame Martin»: «Chère»), never a
// noun that takes the person as its epithet or its apposition.
bool EstNomCherDevantPersonne(SArbre* tete, SArbre* dependant);
