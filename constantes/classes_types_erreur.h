// The class an error type belongs to, as the framework receives it.
//
// Constant answers; any thread.
#pragma once

#include <cstdint>

// 2 conventions, typography and spacing; 5 pleonasms, regionalisms, levels,
// unsuitable and offensive words; 4 the rest of style; 1 every other type.
int DonneClassePourType(std::uint16_t type);
