// Shared checks of the co-occurrence rule tests.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
