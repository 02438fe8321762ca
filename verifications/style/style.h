// The style pass of a recorded analysis: inside the prism visit of its tree,
// every link first gets the weak-verb highlights or the word marks, then the
// concision and construction checks (near futures, removable words, heavy
// constructions, double negations, impersonal turns, long clauses); after
// the visit, the run of negative words and one overloaded group. The pass
// writes prism bounds only (some carry a style suggestion, an error
// information of level 1 with no setting): it creates no detection and
// changes no tree; the word marks are lexical-trait bits set on the
// readings for the word information. It runs on the thread that builds the
// result; what it writes lives on the result's store. The pass record
// (verifications/prismes/ecrivains_prismes.h) carries the negation level
// from link to link and the store of the suggestions' error information.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "constantes/traits_lexicaux.h"

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;
struct PassePrismes;

// The weak-verb highlights of a link of «avoir», «être», «faire» or «dire».
void AjoutePrismesVerbesTernes(SArbre* noeud, const Maman& lien, PassePrismes& passe);
// The concision and construction checks of the link, in their fixed order.
void AjoutePrismesStyleConcision(SArbre* noeud, const Maman& lien, PassePrismes& passe);
// The overloaded-group bound of the link (with the extracts of its
// expansions); true when it wrote it.
bool AjoutePrismeGroupeSurcharge(const Maman& lien, PassePrismes& passe);
// The node has an address part (number, street detail, city, postal code,
// country, province, district).
bool ADependantAdresse(SArbre* noeud);
// The word marks of the retained tree's words (lexical-trait bits that the
// word information reports), set for the lifetime of the returned object,
// which gives the words back their traits: the parse and its checks read
// lexical traits, so the marks exist only while the word information is
// built, after the parse.
struct MarquesMotsPosees {
  MarquesMotsPosees() = default;
  MarquesMotsPosees(MarquesMotsPosees&&) = default;
  MarquesMotsPosees& operator=(MarquesMotsPosees&&) = delete;
  ~MarquesMotsPosees();
  std::vector<std::pair<Mot*, TraitsLexicaux>> traits;
};
[[nodiscard]] MarquesMotsPosees PoseMarquesMots(SArbre* racine, ContexteAnalyse* contexte);
// After the visit of the tree under `racine`: the run of negative words
// (when a negation was found), then the walk that marks at most one
// overloaded group.
void FinitPasseStyle(SArbre* racine, PassePrismes& passe);
