// The process-wide permissive-analysis flag of the settings: clear at load,
// set by the settings' set-up of kind 4. Any thread may read it; the set-up
// writes it before analyses start.
#pragma once

// The flag: a refused co-occurrence reconciliation of a coordination's new
// member then still builds the member.
bool AnalysePermissive();
// The settings' set-up of kind `sorte`: kind 4 sets the flag (nothing clears it).
void MetsAnalysePermissiveSelonSorte(int sorte);
