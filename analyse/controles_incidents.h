// The free tests of the incident elements (relations 147 and 180) that the
// checks of controles_incidents.cpp call: adverb exclusions and admissions,
// the heads that take an incident element and a few word tests. They keep no
// state; any thread may call them on the trees of its own parse.
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// The adverb D may not stand as an incident element of H (true refuses).
bool EstAdverbeIncidentExclu(ContexteAnalyse* c, SArbre* d, SArbre* h);
// The adverb D is admitted as an incident element of H; may hand trait 71
// on to the new node.
bool AdmetAdverbeIncident(ContexteAnalyse* c, SArbre* d, SArbre* h);
// H's category admits an incident element at all.
bool EstTeteIncidentePossible(SArbre* n);
// D is an adverb with trait 2071 and H a reading that may be an interjection
// with trait 1346 (true refuses).
bool EstTeteInterjectionPossible(ContexteAnalyse* c, SArbre* h, SArbre* d);
// X, an infinitive under «pouvoir», is a verb of speech or thought whose
// co-occurrences expect an incise; `x` receives its right dependent 51.
bool EstIncisePrevue(ContexteAnalyse* c, SArbre* x, SArbre*& sortie);
// Word tests after «non plus» and after an incise.
bool EstMotApresNonPlus(Mot* m);
bool EstMotFinDIncise(Mot* m);
// A noun node of the same number as o.
bool EstNomDeMemeNombre(SArbre* n, SArbre* o);
