// Word tests of the conjunction and approximation rule tests
// (regles_tests_approximations_conjonctions.cpp). Read-only on the
// readings; any parser's thread.
#pragma once

class Mot;

// The reading is of group 703, or a comma or dash with such a chain on its
// left (EstSeparateurEnChaine) or on its right (EstSeparateurOuSuivi).
bool EstSeparateurEnChaine(Mot* m);
bool EstSeparateurOuSuivi(Mot* m);
// A comma or a coordinating conjunction 157 or 167.
bool MotEstVirguleOuConjonction(Mot* m);
