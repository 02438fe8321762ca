/*
 * Keeps the historical dictionary in a function-local static, so the holder exists from the first
 * call, whatever the loading order.
 */
#include "module/dico_historique_fr.h"

#include "constantes/emplacement_fichiers_fr.h"
#include "verbule/singletons_dicos.h"

kdt::VariableParesseuse<DicoHistorique*>& VariableDicoHistorique() {
  static kdt::VariableParesseuse<DicoHistorique*> v(
      [] { return DicoHistorique::CreeDicoHistorique(*EmplacementFichiersFR::Commun()); },
      [](DicoHistorique*& d) {
        delete d;
        d = nullptr;
      });
  return v;
}
