// Index of the attachment rule table by category pair.
//
// Built once by ConstruisIndexRegles during the corrector's one-time
// initialisation; read-only afterwards. LibereIndexRegles frees it; a later
// ConstruisIndexRegles builds it again.
#pragma once

void ConstruisIndexRegles();
void LibereIndexRegles();
