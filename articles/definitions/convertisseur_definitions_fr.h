// The French definitions converter: the definitions-article converter of a
// French word with the French answers to the questions the framework's
// converter asks (verbs, nouns, the marks of the definitions group, guide
// nodes).
//
// Built on the caller's stack for one request, like its base; the guide
// nodes it answers belong to the process's guide tree. One thread.
#pragma once

#include "articles/definitions/convertisseur_definitions.h"

class ContextePerso;
class NoeudGuide;

class XMLConvertisseurDefinitionsFR : public XMLConvertisseurDefinitions {
 public:
  XMLConvertisseurDefinitionsFR(MotResultatFR* mot, InterfaceAnalexFR* interface);

  // Category 151 only: the past participles (205, 208) are no verbs here.
  static bool EstCategorieVerbe(int categorie) { return categorie == 151; }
  // The sixteen regional marks of the definitions group.
  static bool EstMarqueDuGroupeDefinitions(int marque);
  // Categories 45, 68 and 683.
  static bool EstCategorieNomOuNomPropre(int categorie) {
    return categorie == 45 || categorie == 68 || categorie == 683;
  }
  // The guide tree has a node for the number in the converter's context.
  bool ANoeudGuide(int numero) const { return DonneValeurNoeudGuide(numero) != nullptr; }
  // That node (null without one).
  const NoeudGuide* DonneValeurNoeudGuide(int numero) const;
  static constexpr int DonneConstanteDeux() { return 2; }

 private:
  const ContextePerso& contexte_;
};
