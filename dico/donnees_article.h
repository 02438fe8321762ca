// The shared readers of the dictionary-article data files and their fixed
// Huffman string codes.
//
// Each object is created once, on first request, from its file in the
// dictionaries folder, and then shared read-only by every thread; the module
// releases them at shutdown. Until a reader is built its accessor answers
// null.
#pragma once

#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/huffman/codes_huffman.h"
#include "kdt/operations.h"
#include "verbule/donnees.h"

class DonneesDefinitionsFrancais : public DonneesDefinitions {
 public:
  static DonneesDefinitionsFrancais* Partagee();
};
class DonneesMotNoSensFR : public DonneesMotNoSens {
 public:
  static DonneesMotNoSensFR* Partagee();
};
class DonneesProximitesFR : public DonneesProximites {
 public:
  static DonneesProximitesFR* Partagee();
};
class DonneesSynonymesFR : public DonneesSynonymes {
 public:
  static DonneesSynonymesFR* Partagee();
};
class DonneesTraductionsFR : public DonneesTraductions {
 public:
  static DonneesTraductionsFR* Partagee();
};
class DonneesSensFrancais {
 public:
  static DonneesSensFrancais* Partagee();
};
class DonneesExpressionsFigees {
 public:
  static DonneesExpressionsFigees* Partagee();
};

class DonneesFamillesFR;
class DonneesTrigrammeProximitayFR;
class DonneesLocutionsFR;
namespace diacro {
class DicoDiacroFR;
}

// The lazily created data objects that the module may release and recreate.
// The trigram table is read from the dictionaries folder on first Donne();
// a missing or damaged file raises kdt::exceptions::Exception from Donne()
// and leaves the table to be read again on the next call.
kdt::VariableParesseuse<DonneesFamillesFR*>& VariableDonneesFamilles();
kdt::VariableParesseuse<DonneesTrigrammeProximitayFR*>& VariableDonneesTrigrammeProximitay();
kdt::VariableParesseuse<DonneesLocutionsFR*>& VariableDonneesLocutions();
kdt::VariableParesseuse<diacro::DicoDiacroFR*>& VariableDicoDiacro();

class DonneesHomophones;
// The shared homophones data (verbule/donnees_homophones.h), read from the
// dictionaries folder on the first Donne(), which raises when the file is
// missing or damaged; not preloaded, not released while the module runs.
kdt::VariableParesseuse<DonneesHomophones*>& VariableHomophones();
DonneesHomophones* DonneDonneesHomophonesPartagees();

// The usage-mark information of a mark number (cached), or null.
const void* DonneInfoMarque(int marque);
