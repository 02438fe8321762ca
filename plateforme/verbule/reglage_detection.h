// The framework's test of a finding against the user's linguistic settings:
// a finding governed by a setting the user switched off is not shown.
//
// Stateless; any thread may call it while the user's context is not being
// changed.
#pragma once

#include "kdt/reglages.h"

class ContextePerso;

// Whether the user of `contexte` is shown a finding governed by `reglage`.
// A finding that names no setting (module part 0), read without a user
// context, or whose setting the context does not know is shown; otherwise
// the setting's own display test decides, its parents left aside
// (`Reglage::OnAfficheDetection(true)`).
bool EstActiveSelonReglagesLinguistiques(IdReglage reglage, const ContextePerso* contexte);
