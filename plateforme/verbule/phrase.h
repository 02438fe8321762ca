// The framework's sentence under analysis (PhraseImpl) and its segments.
//
// A PhraseImpl holds the tokens of one sentence as typed: their texts, the
// blanks after each token and a few per-token marks. It is built by the
// framework before an analysis and read by the analysis thread only.
// Positions past the last token read as an empty token.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chaine.h"

// One token of the typed text.
struct JetonPhrase {
  kdt::ChaineN texte;
  int nbBlancsApres = 0;           // blanks after the token
  int typeEspaceApres = 0;         // kind of that space
  bool blancsInvisibles = false;   // the blanks after the token hold invisible characters
  std::uint8_t attributsStyle = 0; // style attributes of the token (bit 0-3)
  bool italique = false;
  int typeJumeau = 0;              // paired-sign kind, 0 when none
  int noJetonJumeau = -1;          // token of the twin sign
};

class Segment {
 public:
  Segment() = default;
  Segment(int debut, int fin, int genre) : debut_(debut), fin_(fin), genre_(genre) {}
  int DonneDebut() const { return debut_; }
  int DonneFin() const { return fin_; }
  int DonneGenre() const { return genre_; }
  // The enclosing segment between parentheses, or null.
  const Segment* DonneAncetreEntreIntrons() const { return ancetre_; }
  void MetsAncetreEntreIntrons(const Segment* ancetre) { ancetre_ = ancetre; }
  bool EstEntreGuillemets() const { return entreGuillemets_; }
  void MetsEntreGuillemets(bool oui) { entreGuillemets_ = oui; }

 private:
  int debut_ = 0;
  int fin_ = 0;
  int genre_ = 0;
  const Segment* ancetre_ = nullptr;
  bool entreGuillemets_ = false;
};

class PhraseImpl {
 public:
  PhraseImpl() = default;
  explicit PhraseImpl(std::vector<JetonPhrase> jetons) : jetons_(std::move(jetons)) {}
  virtual ~PhraseImpl() = default;

  int NbJetons() const { return static_cast<int>(jetons_.size()); }
  const JetonPhrase& Jeton(int n) const;
  std::vector<JetonPhrase>& Jetons() { return jetons_; }

  int DonneNbBlancsOrig(int jeton) const { return Jeton(jeton).nbBlancsApres; }
  int DonneTypeEspaceOrig(int jeton) const { return Jeton(jeton).typeEspaceApres; }
  bool DonneBlancsContiennentInvisibles(int jeton) const { return Jeton(jeton).blancsInvisibles; }
  std::uint8_t DonneAttributsStyle(int jeton) const { return Jeton(jeton).attributsStyle; }
  // Typed text of tokens debut to fin - 1, with the blanks between them.
  kdt::ChaineN DonneTexte(int debut, int fin, bool optionA = false, bool optionB = false) const;
  // Token before `jeton` (-1 at the start).
  int DonneJetonPrecedent(int jeton) const { return jeton - 1; }
  // First character of a token, 0 past the end.
  char16_t PremierCarDuJeton(int jeton) const { return Jeton(jeton).texte[0]; }
  // The typed text right of the start of token `jeton` (empty past the end).
  kdt::ChaineN DonneContexteADroite(int jeton) const { return DonneTexte(jeton, NbJetons()); }
  int DonneTypeJumeau(int jeton) const { return Jeton(jeton).typeJumeau; }
  int DonneNoJetonJumeau(int jeton) const { return Jeton(jeton).noJetonJumeau; }
  bool EstCaractereEnItalique(int jeton, int) const { return Jeton(jeton).italique; }
  virtual bool EstUnSegmentFormate(int debut, int fin, unsigned genre, bool drapeau) const;
  // The framework's position test of the italic check.
  virtual bool TestePosition(int) const { return false; }

 private:
  std::vector<JetonPhrase> jetons_;
};
