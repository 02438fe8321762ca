// A node of a parse tree: a head word, its links to its dependents, its
// category, weight and traits. Trees live in the parser's arenas.
//
// Declared only here: the rule table and the rule tests pass nodes by pointer.
#pragma once

class SArbre;
