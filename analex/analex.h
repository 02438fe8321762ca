// The lexical analyser of one segment.
//
// An Analex belongs to one thread at a time; it keeps the user context it was
// built on, which must outlive it. It owns the readings of its lattice and its
// temporary readings; the sentence and segment are the framework's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kdt/chaine.h"

class ContextePerso;
class Mot;
class PhraseImpl;
class Segment;
struct ListesAttributsCollectes;

class Analex {
 public:
  using Predicat = std::function<bool(Mot*)>;

  explicit Analex(const ContextePerso* contexte);
  ~Analex();
  Analex(const Analex&) = delete;
  Analex& operator=(const Analex&) = delete;

  const ContextePerso* Contexte() const { return contexte_; }
  // Driver state: 1 and 2 are the single-word states, 4 after Reinitialise,
  // above 4 once the lattice is built.
  int Etat() const { return etat_; }
  void MetsEtat(int etat) { etat_ = etat; }
  bool EstEnModeMotSeul() const { return etat_ == 1 || etat_ == 2; }
  // Resets the analyser for a new segment (driver state 4).
  bool Reinitialise();

  // The sentence and segment under analysis (not owned).
  PhraseImpl* DonnePhrase() const { return phrase_; }
  Segment* DonneSegment() const { return segment_; }
  void MetsPhrase(PhraseImpl* phrase, Segment* segment);
  // The analyser's no-capitalisation switch.
  bool SansMajusculeInitiale() const { return sansMajuscule_; }
  void MetsSansMajusculeInitiale(bool oui) { sansMajuscule_ = oui; }

  // Pushes the working state and prepares a nested single-word analysis
  // (state 2 when bits 8-11 of the mode hold 1, else 1); DepileEtat restores it.
  void EmpileEtat(std::uint32_t mode);
  void DepileEtat();

  // The lattice: the analyser takes the reading.
  bool AjouteLecture(Mot* mot);
  // Readings starting / ending at a position, in stored order.
  std::vector<Mot*> LecturesParDebut(int position) const;
  std::vector<Mot*> LecturesParFin(int position) const;
  // Keeps a temporary reading until the analyser is deleted.
  Mot* GardeTemporaire(Mot* mot);

  // Searches of the lattice. None answers before the lattice is built
  // (state above 4) nor outside the segment. `exclureDouteux` skips the
  // doubtful readings; `sauteGuillemet` searches beyond a quotation mark (176)
  // when it is the first active reading at the anchor.
  Mot* TrouveMotAPosition(int position, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const;
  Mot* TrouveMotFinissantAPosition(int position, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const;
  // Another reading (not `mot`) starting where `mot` starts.
  Mot* TrouveAutreLecture(const Mot* mot, const Predicat& p, bool accepteInactifs, bool exclureDouteux) const;
  Mot* TrouveCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu) const;
  // A reading (not `mot`) ending at `fin`, starting between debut - portee and debut.
  Mot* TrouveVarianteMemeFin(const Mot* mot, int debut, int fin, int portee, const Predicat& p,
                             bool exclureDouteux) const;
  // A reading covering `mot` (active unless `accepteInactifs`), leftmost start first.
  Mot* TrouveMotEnglobant(const Mot* mot, const Predicat& p, bool exclureDouteux, bool accepteInactifs) const;
  // Every reading (inactive ones too) inside the span of `mot`, `mot` excepted.
  void DonneMotsInclus(const Mot* mot, std::vector<Mot*>& liste) const;
  int DonneNbBlancsAvantJeton(int jeton) const;
  int DonneDebutJetonDansTexte(int jeton) const;
  // The typed text from the start of a token (the word itself in the
  // single-word states).
  kdt::ChaineN DonneTexteSegmentAPosition(int jeton) const;
  std::uint32_t DonneDrapeauxJeton(int jeton) const;
  void MetsDrapeauxJeton(int jeton, std::uint32_t drapeaux);

  // Scratch lists of the attribute collector.
  ListesAttributsCollectes& ListesCollecte();

 private:
  struct EtatEmpile;
  bool Actif(const Mot* m, bool exclureDouteux) const;
  const ContextePerso* contexte_;
  int etat_ = 0;
  bool sansMajuscule_ = false;
  PhraseImpl* phrase_ = nullptr;
  Segment* segment_ = nullptr;
  std::vector<std::unique_ptr<Mot>> lectures_;
  std::vector<std::unique_ptr<Mot>> temporaires_;
  std::vector<std::uint32_t> drapeauxJetons_;
  std::vector<EtatEmpile> pile_;
  std::unique_ptr<ListesAttributsCollectes> listesCollecte_;
};

// Releases the text singletons (HTML entities and its companion).
void LibereSingletonsTexte();
