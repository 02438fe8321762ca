#include "analyse/tables_analyse.h"

#include <atomic>

#include "analex/reaccentuation.h"
#include "analex/regles_sequences.h"
#include "analyse/analyseur.h"
#include "analyse/index_regles.h"
#include "analyse/preverifications.h"
#include "analyse/veto_cooc.h"
#include "constantes/groupes_categories.h"
#include "detections/gestion_fonctions_fr.h"

namespace {
std::atomic<bool> tablesConstruites{false};
}  // namespace

void InitialiseTablesAnalyse() {
  if (tablesConstruites.load()) return;
  InitialiseGroupesCategories();
  InitialisePreverifications();
  InitialiseTableVetoCooc();
  ConstruitReglesSequencesMots();
  GestionFonctionsFR::Commun();
  Reaccentuation::InitSurFilPrincipal();
  tablesConstruites.store(true);
}

void LibereTablesAnalyse() {
  LibereIndexRegles();
  LibereGestionFonctions();
  Analyseur::LibereModelesDeLangue();
  tablesConstruites.store(false);
}

bool TablesAnalyseConstruites() { return tablesConstruites.load(); }
