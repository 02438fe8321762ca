// Attachment checks that are plain functions over two nodes, called by the
// rule tests (read-only; any parser's thread). Not written yet: see
// controles_a_ecrire.cpp.
#pragma once

class SArbre;

// The complement of the noun falls under one of the fixed exclusions.
bool EstComplementDeNomAdmis(SArbre* tete, SArbre* complement);
