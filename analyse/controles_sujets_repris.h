// The pronoun test of a subject that a group before the verb takes up
// («les enfants, eux, jouent»), that the context class does not declare.
// Reads the node only. The parsing thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// The pronoun subject may stand with a resumed group before its verb.
bool EstPronomAdmis(ContexteAnalyse* contexte, SArbre* pronom);
