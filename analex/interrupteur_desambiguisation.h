// A process-wide switch of the two disambiguation passes of the per-position
// checks (with the pronoun and determiner chains they hand over to). On by
// default; turned off only to measure what the passes settle (`verbule
// analex --sans-desambiguisation`). Set it before any analysis starts: the
// analysers of every thread read it at each position.
#pragma once

void ActiveDesambiguisation(bool actif);
bool DesambiguisationActive();
