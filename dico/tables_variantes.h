// Explanation texts of rectified spellings and register marks.
#pragma once

// Fills the tables once; later calls do nothing. Thread-safe.
void RemplisTableVariantes();
