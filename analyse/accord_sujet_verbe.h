// The person and number agreement of a subject candidate with a verb group
// (ContexteAnalyse::VerifieAccordSujetVerbe, VerifieAccordPersonneNombre and
// the node tests they read are members, declared in analyse/coocs_*.inc):
// the one node test here has no owner class. The parser's thread.
#pragma once

class SArbre;

// «vous»/«vs» (1415, 1416) or «vous-même»/«vs-même».
bool EstVousOuVousMeme(SArbre* n);
