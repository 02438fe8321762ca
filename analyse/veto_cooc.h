// Per-category veto table of the co-occurrence attachments.
//
// Least body: the table is not filled yet, so no co-occurrence attachment is
// vetoed (VERBULE_A_ECRIRE).
#pragma once

void InitialiseTableVetoCooc();
