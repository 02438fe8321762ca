#include "analyse/index_regles.h"

void ConstruisIndexRegles() {}
void LibereIndexRegles() {}
