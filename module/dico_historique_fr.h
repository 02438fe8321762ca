// The process-wide historical dictionary of the module: made once on first
// need from the file locations (DicoHistorique::CreeDicoHistorique), preloaded
// and released by the module singleton. Donne() may be called from any
// thread; Reinitialise() only when no thread uses the dictionary.
#pragma once

#include "kdt/operations.h"

class DicoHistorique;

kdt::VariableParesseuse<DicoHistorique*>& VariableDicoHistorique();
