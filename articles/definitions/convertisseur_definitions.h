// The definitions-article converter: turns one dictionary result word into a
// filled French definitions generator (entry, morphology block with its
// inflections and invariability). The free dictionary holds no senses,
// synonyms or etymology: those sections stay empty.
//
// Built on the caller's stack for one request; the generator it returns
// belongs to the caller. One thread.
#pragma once

#include <memory>

#include "articles/definitions/generateur_definitions_fr.h"

class InterfaceAnalexFR;
class MotResultatFR;

class XMLConvertisseurDefinitions {
 public:
  XMLConvertisseurDefinitions(MotResultatFR* mot, InterfaceAnalexFR* interface);
  XMLConvertisseurDefinitions(const XMLConvertisseurDefinitions&) = delete;
  XMLConvertisseurDefinitions& operator=(const XMLConvertisseurDefinitions&) = delete;

  std::unique_ptr<XMLGenerateurDefinitionsImplFR> Conv();
  // The morphology block: one morphology per spelling of each gender-number
  // inflection of a noun or adjective; the infinitive of a verb; the
  // canonical form of any other word.
  void GenereMorphologie();
  // An entry whose inflections all share one spelling is shown invariable.
  void VerifieInvariabilite();

 private:
  MotResultatFR* mot_;
  InterfaceAnalexFR* interface_;
  std::unique_ptr<XMLGenerateurDefinitionsImplFR> generateur_;
};
