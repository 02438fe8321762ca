// Every rule test that the attachment rule table names, by family. A test
// runs on the parsing thread and touches only its parser's context and trees;
// one whose decision is not written yet refuses.
#pragma once

#include "analyse/index_regles.h"

#include "analyse/regles_tests_adresses_particules.h"
#include "analyse/regles_tests_adverbes_negation.h"
#include "analyse/regles_tests_appositions.h"
#include "analyse/regles_tests_complements_circonstanciels.h"
#include "analyse/regles_tests_complements_mots.h"
#include "analyse/regles_tests_complements_nom.h"
#include "analyse/regles_tests_complements_reprises.h"
#include "analyse/regles_tests_complements_verbe.h"
#include "analyse/regles_tests_cooc.h"
#include "analyse/regles_tests_coordination.h"
#include "analyse/regles_tests_degres_nombres.h"
#include "analyse/regles_tests_determinants.h"
#include "analyse/regles_tests_epithetes.h"
#include "analyse/regles_tests_incidentes_auxiliaires.h"
#include "analyse/regles_tests_introducteurs.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/regles_tests_mises_en_relief.h"
#include "analyse/regles_tests_modificateurs_correlatifs.h"
#include "analyse/regles_tests_ponctuation.h"
#include "analyse/regles_tests_subordonnees.h"
#include "analyse/regles_tests_symboles.h"

// The body of a test whose decision is not written yet: it refuses, and
// registers itself as refusing every pair (the parser skips its trials).
#define VERBULE_TEST_REGLE_A_ECRIRE(nom)                         \
  bool nom(ContexteAnalyse*, SArbre*, SArbre*) { return false; } \
  [[maybe_unused]] static const bool nom##RefuseTout = EnregistreTestRefusantTout(&nom);
