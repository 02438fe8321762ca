// The parser's analysis context: one per parser, holding the rule state that
// the rule tests read and change (weight, result category, trait sets, flags).
//
// Declared only here: the rule table and the rule tests pass it by pointer.
#pragma once

class ContexteAnalyse;
