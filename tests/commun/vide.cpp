// The shared test helpers are header-only for now.
#include "chemins_test.h"
