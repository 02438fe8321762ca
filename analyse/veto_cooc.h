// Per-category veto table of the co-occurrence attachments.
#pragma once

void InitialiseTableVetoCooc();
