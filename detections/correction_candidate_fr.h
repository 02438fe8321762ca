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
#include "verbule/preferences_perso.h"

class ContextePerso;
class PrefsLing;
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
  // Re-decides the contraction of the article dernierNoeud with the «à» or
  // «de» before it, once premierNoeud has moved to that preposition: sets the
  // contraction bits of both words when it can contract, clears them when it
  // no longer can.
  void AjusteContraction();
  // The elided word at the start of the occurrence (premierMot, or the word
  // before it for a one-word occurrence) is written in full again, with a
  // space after it; the node before premierNoeud then becomes the first node.
  void AnnuleElisionPrecedente();
  // Applies the comma and final-punctuation bits to a corrected text.
  void AppliquePonctuation(kdt::ChaineN& texte) const;

  // The referent word's form, else the referent text.
  kdt::ChaineN DonneTexteReferent() const;
  const ContextePerso* DonneContextePerso() const;
  const ReglagesFR* DonneReglagesFR() const;
  const PrefsLing* DonnePrefsLing() const;
  // The user's personal preferences (a view of the context's; all defaults without one).
  PreferencesPerso DonnePreferencesPerso() const;

  // ---- What the message builders read around the occurrence ----------------
  // The sentence's text from the first word's first token to the last word's last.
  kdt::ChaineN DonneTexteOriginal() const;
  // The nodes before premierNoeud and after dernierNoeud in text order; null without them.
  SArbre* DonneNoeudLiePremierMot() const;
  SArbre* DonneNoeudLieDernierMot() const;
  // From premierNoeud on, the node that spans most tokens among those that end
  // no later than the last word (the earlier on a tie).
  SArbre* DonneNoeudLePlusLarge() const;
  // The head word of the node after the last word.
  Mot* DonneMotSuivantDernierMot() const;
  // The head word of the node after dernierNoeud, past one quotation mark,
  // category 191 or punctuation sign with trait 1234.
  Mot* DonneMotLieDernierMot() const;
  // The head of the link being visited, the head of that head, the link's relation (0 without maman).
  SArbre* DonneArbreMaman() const;
  SArbre* DonneArbreGrandMaman() const;
  std::uint16_t DonneInfoMaman() const;

  // ---- Shared phrases of the message builders (detections/messages_communs.cpp)
  // Appends the remark on the antecedent of `pronom` (" (mis pour …)") when its
  // agreed gender (genre, or neither flag) or number (nombre, or neither) is ambiguous.
  void AjouteMisPour(SArbre* pronom, typContexte& contexte, bool genre, bool nombre, SArbre* autre) const;
  // The digit-group separator the settings require ("une virgule"…), or null.
  const char* DonneNomSeparateurTriades() const;
  // Guide article and prism of an agreement message; unchanged when the nodes they need are missing.
  void ChoisisArticleAccordSujetVerbe(std::int32_t& article, ePrismeFR& prisme) const;
  // Of an adjective or attribute agreement (genre, nombre: what disagrees).
  void ChoisisArticleAccordAdjectif(bool genre, bool nombre, std::int32_t& article, ePrismeFR& prisme) const;
  // The correction of the first node changes its person and its number
  // together, in one of the tense patterns where the form then changes twice.
  bool EstAccordCroiseEnPersonneEtNombre() const;
  void ChoisisArticleAccordDeterminant(SArbre* noeud, SArbre* autre, std::int32_t& article, ePrismeFR& prisme) const;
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
