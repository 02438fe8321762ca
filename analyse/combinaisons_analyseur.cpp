// The parser's tables of word combinations.
#include "analyse/combinaisons_analyseur.h"

#include "analyse/analyseur.h"

void SupprimeTablesCombinaisons::operator()(TablesCombinaisons* t) const { delete t; }

TablesCombinaisons& Analyseur::DonneTablesCombinaisons() {
  if (!tablesCombinaisons_) tablesCombinaisons_.reset(new TablesCombinaisons());
  return *tablesCombinaisons_;
}
