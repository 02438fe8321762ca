// The pronoun test of a subject that a group before the verb takes up
// («les enfants, eux, jouent»), that the context class does not declare.
// Reads the node only. The parsing thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// The pronoun subject may stand with a resumed group before its verb.
bool EstPronomAdmis(ContexteAnalyse* contexte, SArbre* pronom);
// A plural subject (ArbreEstPluriel) for the terms that take it up.
bool EstPlurielSimple(SArbre* n);
// A subject an indefinite term takes up: refused when singular and
// invariable in number; halved for an indefinite pronoun (133, 129).
bool PenaliseSujetIndefini(ContexteAnalyse* contexte, SArbre* sujet);
// «nous», «vous» (or «ns», «vs») of the subject category, or a third person
// that is not singular or whose other node is plural.
bool EstPronomNousVousOuTroisiemePersonne(SArbre* sujet, SArbre* autre);
// The singular «nous-même» of the author or «vous-même» of the polite «vous»
// taking up a plural subject of its person («Vous le ferez vous-même»).
bool EstMemeSingulierDeNousOuVous(SArbre* pronom, SArbre* sujet);
