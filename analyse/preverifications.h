// Pre-checks of candidate trees: 127 function slots indexed by code.
#pragma once

void InitialisePreverifications();
