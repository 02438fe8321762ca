// Every rule test that the attachment rule table names, by family. A test
// runs on the parsing thread and touches only its parser's context and trees;
// one whose decision is not written yet refuses.
#pragma once

#include "analyse/regles_tests_cooc.h"
#include "analyse/regles_tests_coordination.h"
#include "analyse/regles_tests_rel004_062.h"
#include "analyse/regles_tests_rel063_151.h"
#include "analyse/regles_tests_rel152_244.h"
#include "analyse/regles_tests_rel245_324.h"

// The body of a test whose decision is not written yet: it refuses.
#define VERBULE_TEST_REGLE_A_ECRIRE(nom) \
  bool nom(ContexteAnalyse*, SArbre*, SArbre*) { return false; }
