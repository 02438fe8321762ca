/*
 * Runs the table builders one after another behind a single atomic flag, and drops that flag when
 * the tables are released.
 */
#include "analyse/tables_analyse.h"

#include <atomic>

#include "analex/reaccentuation.h"
#include "analyse/analyseur.h"
#include "analyse/index_regles.h"
#include "analyse/preverifications.h"
#include "analyse/rendu_noeuds.h"
#include "analyse/scoocs.h"
#include "analyse/sequences_table.h"
#include "analyse/veto_cooc.h"
#include "constantes/groupes_categories.h"

namespace {
std::atomic<bool> tablesConstruites{false};
}  // namespace

void InitialiseTablesAnalyse() {
  if (tablesConstruites.load()) return;
  InitialiseGroupesCategories();
  InitialisePreVerifsParTrait();
  InitialiseTableVetoCooc();
  InstalleServicesCoocAnalyse();
  InstalleRenduNoeuds();
  ConstruitReglesSequencesMots();
  Reaccentuation::InitSurFilPrincipal();
  // Stored last, so a builder that throws leaves the flag false and the next call runs every step
  // again from the first.
  tablesConstruites.store(true);
}

void LibereTablesAnalyse() {
  LibereIndexRegles();
  Analyseur::LibereModelesDeLangue();
  tablesConstruites.store(false);
}

bool TablesAnalyseConstruites() { return tablesConstruites.load(); }
