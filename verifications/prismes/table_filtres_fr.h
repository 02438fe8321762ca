// The module's 208 revision filters: one constant row per prism of
// ePrismeFR (constantes/prismes_fr.h), built at load and never changed.
// Rows reach the framework only through VerbuleFR::DonneFiltre and the prism
// tree (verifications/prismes/arborescence_prismes.h); other code names a
// prism by its identifier and asks the framework for its row (FiltrePourId).
// Any thread may read the rows.
#pragma once

#include "constantes/prismes_fr.h"
#include "verbule/prismes.h"

extern const Filtre TableFiltresFR[kNbPrismesFR];
