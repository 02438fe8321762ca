// The French side of the combinations dictionary: the assistant that the
// framework's controller works through (relation names and conversions, word
// classes, heading-group titles), and the module's one controller.
#pragma once

#include <cstdint>

#include "kdt/chemin.h"
#include "verbule/ctrl_combi.h"

// The word class of a grammatical category: 0 nouns and noun-like pronouns,
// 1 adjectives, 2 verbs, 3 adverbs, 4 proper nouns, 5 any other.
std::uint8_t DonneClasseCategorieCombi(std::uint16_t categorie);

// The French assistant; stateless, so any thread may call it.
class AssistantCombiFR : public AssistantCombi {
 public:
  std::uint8_t DonneClasseMot(std::uint16_t categorie) const override;
  kdt::ChaineN DonneTitreGroupe(std::uint16_t groupe) const override;
  const char* DonneNomRelation(std::uint8_t relation) const override;
  const EmplacementFichiers* DonneEmplacementFichiers() const override;
  bool EstPrisEnCharge() const override { return true; }
  kdt::ChaineN DonneTitreCourtGroupe(std::uint16_t groupe) const override;
  std::uint8_t ConvertisRelation(std::uint16_t relation) const override;
  float DonneConstanteLog() const override;
  bool EstRelationCombinable(std::uint16_t relation) const override;
};

// The process-wide controller.
class CtrlCombiFR {
 public:
  // The controller, created over a new AssistantCombiFR on the first call
  // (the other callers wait for it); null when the creation threw.
  static const CtrlCombiPub* Commun();
  // Destroys the controller; the next Commun creates a new one (a module
  // started again in the same process scores as the first did). Called by
  // the module's shutdown once no analysis runs.
  static void Libere();
  // The data file of the controllers created from now on (empty: the
  // dictionaries folder's); for tests and tools.
  static void MetsFichierDonnees(const kdt::UniChemin& fichier);
};

// The parser relation codes a combination relation accepts.
bool EstRelationCompatibleCombi(std::uint16_t relation, std::uint8_t relationCombi);
// Relations 81 (direct object) and 295 (subject).
inline bool EstRelationSujetOuCOD(std::uint16_t relation) { return relation == 81 || relation == 295; }
