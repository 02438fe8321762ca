// The corrector's process-wide tables: category groups and rule index,
// pre-checks, co-occurrence vetoes, word-sequence rules, detection registry
// and re-accentuation data.
//
// InitialiseTablesAnalyse builds them once (a done-flag set only when every
// step succeeded; its caller serialises calls); LibereTablesAnalyse releases
// them with the language models and clears the flag, so that a module
// started again in the same process builds them anew.
#pragma once

void InitialiseTablesAnalyse();
void LibereTablesAnalyse();
bool TablesAnalyseConstruites();
