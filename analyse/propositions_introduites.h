// The verbal-link test of a clause record (the record's operation
// EstPropositionIntroduite, as a free function): «avoir» in the third person
// singular present, an introducer of trait 1063, «comme» or «si», a parent
// link 230/231, a left dependant 103 or 157. Read-only; the parser's thread.
#pragma once

struct Maman;
class SArbre;

// x is the verb node of the record's link; `court` (may be null) is set for a
// left dependant 157.
bool EstPropositionIntroduite(const Maman& lien, SArbre* x, bool* court);
