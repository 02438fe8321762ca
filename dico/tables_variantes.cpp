/*
 * Defines a function with an empty body, so calls change nothing.
 */
#include "dico/tables_variantes.h"

void RemplisTableVariantes() {}
