#include "dico/donnees_article.h"

#define VERBULE_DEFINIT_CODE_HUFFMAN(Nom) \
  const Nom* Nom::Partagee() { return nullptr; }
VERBULE_CODES_HUFFMAN(VERBULE_DEFINIT_CODE_HUFFMAN)
#undef VERBULE_DEFINIT_CODE_HUFFMAN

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
  static kdt::VariableParesseuse<T*> v([]() -> T* { return nullptr; });
  return v;
}
}  // namespace

kdt::VariableParesseuse<DonneesFamillesFR*>& VariableDonneesFamilles() { return Variable<DonneesFamillesFR>(); }
kdt::VariableParesseuse<DonneesTrigrammeProximitayFR*>& VariableDonneesTrigrammeProximitay() {
  return Variable<DonneesTrigrammeProximitayFR>();
}
kdt::VariableParesseuse<DonneesLocutionsFR*>& VariableDonneesLocutions() { return Variable<DonneesLocutionsFR>(); }
kdt::VariableParesseuse<diacro::DicoDiacroFR*>& VariableDicoDiacro() { return Variable<diacro::DicoDiacroFR>(); }

const void* DonneInfoMarque(int) { return nullptr; }
