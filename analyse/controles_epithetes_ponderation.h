// Word predicates of the epithet weighting (relation 150). Pure tests on one
// reading; any thread.
#pragma once

class Mot;

// An adjective of inflection information 1547, probable (percentage above 77,
// not doubtful), without trait 1226.
bool EstAdjectif1547Probable(Mot* m);
// A probable adjective or past participle.
bool EstAdjectifOuParticipeProbable(Mot* m);
// A probable adverb (category 35) with trait 1022.
bool EstAdverbeProbableModifiant(Mot* m);
