// The shared readers of the dictionary-article data files and their fixed
// Huffman string codes.
//
// Each object is created once, on first request, from its file in the
// dictionaries folder, and then shared read-only by every thread; the module
// releases them at shutdown. Until a reader is built its accessor answers
// null.
#pragma once

#include "dico/articles/flexions_variantes_francais.h"
#include "kdt/operations.h"
#include "verbule/donnees.h"

#define VERBULE_CODES_HUFFMAN(X)           \
  X(CodeHuffmanUniChaineDefinitionsFrancais) \
  X(CodeHuffmanUniChaineFamillesFrancais)    \
  X(CodeHuffmanUniChaineChaineInfoInit)      \
  X(CodeHuffmanUniChainePhonetiqueFR)        \
  X(CodeHuffmanUniChaineSensFrancais)        \
  X(CodeHuffmanUniChaineSynonymesFrancais)   \
  X(CodeHuffmanUniChaineTraductionsFrancais)

#define VERBULE_DECLARE_CODE_HUFFMAN(Nom) \
  class Nom {                             \
   public:                                \
    static const Nom* Partagee();         \
  };
VERBULE_CODES_HUFFMAN(VERBULE_DECLARE_CODE_HUFFMAN)
#undef VERBULE_DECLARE_CODE_HUFFMAN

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
kdt::VariableParesseuse<DonneesFamillesFR*>& VariableDonneesFamilles();
kdt::VariableParesseuse<DonneesTrigrammeProximitayFR*>& VariableDonneesTrigrammeProximitay();
kdt::VariableParesseuse<DonneesLocutionsFR*>& VariableDonneesLocutions();
kdt::VariableParesseuse<diacro::DicoDiacroFR*>& VariableDicoDiacro();

// The usage-mark information of a mark number (cached), or null.
const void* DonneInfoMarque(int marque);
