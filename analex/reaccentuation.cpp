#include "analex/reaccentuation.h"

void Reaccentuation::InitSurFilPrincipal() {}
