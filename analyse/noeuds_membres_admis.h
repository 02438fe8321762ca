// The node (or a member of it) admitted as a complement, with respect to
// another node: a plain function of tree nodes; no effect; any parser's
// thread.
#pragma once

class SArbre;

// trait 3466 on the node or its members (ArbreATrait3466OuMembres), a
// coordination 354 with such a member, a group 520 beside a plural other node
// (ArbreEstPluriel; a null other admits none), or a completed node 269.
bool EstNoeudOuMembreAdmis(SArbre* n, SArbre* autre);
