// CorrectionCandidateFR: one detection occurrence of the analysis. A check
// hands a detection-type factory to a word or tree node, which builds the
// occurrence on its stack (it reads the type once and copies its action and
// message builder), runs the correction action, and keeps it in one of the
// word's two lists when the action keeps it. The explained message is built
// only when asked for, at most once.
//
// The record and the operations the words need are OccurrenceDetection's
// (mots/occurrence_detection.h); this class adds construction by type and
// the operations that reach tree nodes and settings. One analysis thread.
#pragma once

#include <cstdint>
#include <memory>

#include "detections/type_detection.h"
#include "mots/occurrence_detection.h"

class ContextePerso;
class ReglagesFR;

class CorrectionCandidateFR final : public OccurrenceDetection {
 public:
  // Two words, one word, two nodes (their head words as the words), one node.
  CorrectionCandidateFR(Mot* premier, Mot* dernier, FabriqueTypeDeDetection fabrique, std::uint8_t valeur = 0,
                        void* donnee = nullptr);
  CorrectionCandidateFR(Mot* mot, FabriqueTypeDeDetection fabrique, std::uint8_t valeur = 0, void* donnee = nullptr)
      : CorrectionCandidateFR(mot, mot, fabrique, valeur, donnee) {}
  CorrectionCandidateFR(SArbre* premier, SArbre* dernier, FabriqueTypeDeDetection fabrique, std::uint8_t valeur = 0,
                        void* donnee = nullptr);
  CorrectionCandidateFR(SArbre* noeud, FabriqueTypeDeDetection fabrique, std::uint8_t valeur = 0,
                        void* donnee = nullptr)
      : CorrectionCandidateFR(noeud, noeud, fabrique, valeur, donnee) {}

  std::unique_ptr<OccurrenceDetection> Clone() const override { return std::make_unique<CorrectionCandidateFR>(*this); }
  // Runs the action until it returns without having replaced itself; false
  // (from the action, or for a word of origin 10 or 11 but for three types)
  // drops the occurrence. Adjusts the sides afterwards.
  bool ExecuteActions(Maman* maman) override;
  const ResultatMessage& CalculeMessage(Maman* maman, bool chercheAntecedent) override;
  CorrectionCandidateFR* CommeCorrectionCandidate() override { return this; }

  // Stores the factory and, for a type, copies its callbacks and derives the state bits.
  void MetsTypeDeDetection(FabriqueTypeDeDetection fabrique);
  Mot* MetsPremierNoeud(SArbre* noeud);
  Mot* MetsDernierNoeud(SArbre* noeud);
  // The node's current member for a coordination being visited, unless EtatNoeudReferentTel.
  void MetsNoeudReferent(SArbre* noeud);
  void MetsNoeudReferentTel(SArbre* noeud);
  void MetsNoeudAntecedent(SArbre* noeud);
  // Marks the words joined to their right (0x1) or left (0x2) neighbour.
  bool Marque(std::uint32_t cotes);
  bool MarqueNoeuds(SArbre* debut, SArbre* fin);
  // After the action: a side bit with no neighbour on that side switches sides.
  void AjusteCotes();
  // Applies the comma and final-punctuation bits to a corrected text.
  void AppliquePonctuation(kdt::ChaineN& texte) const;

  kdt::ChaineN DonneTexteReferent() const;
  const ContextePerso* DonneContextePerso() const;
  const ReglagesFR* DonneReglagesFR() const;
  // From reglages.espacements.espaceAvantPointsExclEtInterr: how many spaces and of which kind.
  void DonneEspaceAvantPointsExclEtInterr(int& nombre, unsigned& sorte) const;
};

// The record that links an accepted occurrence to the error built for it.
class ErrInfoFR;
struct ErreurCandidat {
  CorrectionCandidateFR* occurrence = nullptr;
  ErrInfoFR* erreur = nullptr;
  std::uint32_t debut = 0;
  std::uint32_t fin = 0;
};
