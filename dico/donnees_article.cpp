/*
 * Accessors to the process's dictionary data come in two kinds here. Some give null because no
 * object stands behind them; the trigram, homophone and word-history variables hold a function
 * that creates the object and another that deletes it. The variables are function-local statics,
 * so they are constructed on the first call and do not depend on the initialisation order of other
 * units.
 */
#include "dico/donnees_article.h"

#include "constantes/emplacement_fichiers_fr.h"
#include "dico/dico_diacro_fr.h"
#include "dico/donnees_annexes/donnees_trigrammes.h"
#include "verbule/donnees_homophones.h"
#include "verbule/noms_fichiers.h"

// These seven accessors give null on every call, so callers must test the pointer before using it.
DonneesDefinitionsFrancais* DonneesDefinitionsFrancais::Partagee() { return nullptr; }
DonneesMotNoSensFR* DonneesMotNoSensFR::Partagee() { return nullptr; }
DonneesProximitesFR* DonneesProximitesFR::Partagee() { return nullptr; }
DonneesSynonymesFR* DonneesSynonymesFR::Partagee() { return nullptr; }
DonneesTraductionsFR* DonneesTraductionsFR::Partagee() { return nullptr; }
DonneesSensFrancais* DonneesSensFrancais::Partagee() { return nullptr; }
DonneesExpressionsFigees* DonneesExpressionsFigees::Partagee() { return nullptr; }

namespace {
template <typename T>
kdt::VariableParesseuse<T*>& Variable() {
  // Each type T gets its own static variable, so the families and locutions variables stay
  // distinct although both yield null.
  static kdt::VariableParesseuse<T*> v([]() -> T* { return nullptr; });
  return v;
}
}  // namespace

kdt::VariableParesseuse<DonneesFamillesFR*>& VariableDonneesFamilles() { return Variable<DonneesFamillesFR>(); }
kdt::VariableParesseuse<DonneesTrigrammeProximitayFR*>& VariableDonneesTrigrammeProximitay() {
  // The variable holds a raw pointer, so the second function is what frees the table.
  static kdt::VariableParesseuse<DonneesTrigrammeProximitayFR*> v([] { return new DonneesTrigrammeProximitayFR(); },
                                                                  [](DonneesTrigrammeProximitayFR*& t) { delete t; });
  return v;
}
kdt::VariableParesseuse<DonneesHomophones*>& VariableHomophones() {
  static kdt::VariableParesseuse<DonneesHomophones*> v(
      [] {
        return new DonneesHomophones(kdt::RoutinesGenerales::DonneCheminPourTypRep(
            EmplacementFichiersFR::Commun()->RepDicos(), kNomDicoHomophonesFrancais));
      },
      [](DonneesHomophones*& h) { delete h; });
  return v;
}
// A shortcut to the object held by VariableHomophones; the caller must not delete it.
DonneesHomophones* DonneDonneesHomophonesPartagees() { return VariableHomophones().Donne(); }
kdt::VariableParesseuse<DonneesLocutionsFR*>& VariableDonneesLocutions() { return Variable<DonneesLocutionsFR>(); }
kdt::VariableParesseuse<diacro::DicoDiacroFR*>& VariableDicoDiacro() {
  static kdt::VariableParesseuse<diacro::DicoDiacroFR*> v([] { return new diacro::DicoDiacroFR(); },
                                                          [](diacro::DicoDiacroFR*& d) { delete d; });
  return v;
}

// Null whatever the number, so no range check is needed.
const void* DonneInfoMarque(int) { return nullptr; }
