#include "analyse/preverifications.h"

void InitialisePreverifications() {}
