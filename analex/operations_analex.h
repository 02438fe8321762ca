// Shared operations of the lexical analyser: equality of dictionary
// attribute values, and the orderings of the phonetic search's results and
// of the respelling candidates of the lattice completion.
//
// Pure functions; the tables they sort belong to the caller.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"

class Mot;

// Kinds equal, then: none equal; numbers, texts (exact) or lists equal.
bool EgaliteValeursAttribut(const ValeurTrait& a, const ValeurTrait& b);
// Same length, and entry by entry the same key (by its kind) and value.
bool EgaliteListeValeurs(const std::vector<ValeurTrait::Entree>& a, const std::vector<ValeurTrait::Entree>& b);
// The attribute sets of two dictionary forms differ (in order: another
// order differs).
bool DiffereAttributs(const rdico::ListeAttributs& a, const rdico::ListeAttributs& b);

// Edit distance (insertions, deletions, substitutions of one character).
int DistanceEdition(const kdt::ChaineN& a, const kdt::ChaineN& b);

// A text holding capital letters and no lower-case one.
bool EstToutEnCapitales(const kdt::ChaineN& t);

// A hyphen, dash or minus sign; the hyphen-minus or the non-breaking hyphen
// alone (the signs the analyser joins words with).
inline bool EstTiretOuTDU(char16_t c) { return c == u'-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212; }
inline bool EstTDU(char16_t c) { return c == u'-' || c == 0x2011; }
// Punctuation and the ASCII signs but the underscore.
bool EstPonctuation(char16_t c);

// Orders results[premier, fin) by ascending edit distance of their spelling
// to `texte`, equal distances by spelling.
void TrieResultatsParDistance(std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>>& resultats,
                              std::size_t premier, std::size_t fin, const kdt::ChaineN& texte);

// A respelling candidate of the lattice completion and its score.
struct CandidatRespelling {
  Mot* lecture = nullptr;
  double score = 0;
};
// The score minus a penalty for the reading's spelling distance (defined
// with the text helpers of the lattice completion, analex_departage.cpp).
double ScoreCandidatAjuste(const CandidatRespelling& c);
// The correction reading's typed text is its form but for one frequent slip
// of French writers (the table beside ScoreCandidatAjuste), which then costs
// it nothing.
bool EstLapsusFrequent(const Mot* m);
// Orders candidats[premier, fin) by descending adjusted score, exactly equal
// scores by descending usage value of the reading.
void TrieCandidatsParScore(std::vector<CandidatRespelling>& candidats, std::size_t premier, std::size_t fin);
