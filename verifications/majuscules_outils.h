// What the capital-letter checks share: the two word states of a node, the
// judged-word mark, the detection raisers by type name and the
// capital-letter settings of a node's user context. Plain functions over the
// tree being evaluated, on the parser's thread; none keeps state.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;

namespace majuscules {

// Up: the node's word bears an initial capital that nothing justifies (a
// lower-case correction is possible).
bool Majuscule(SArbre* n);
// Low: the node's word is written in lower case where a capital is admitted.
bool Minuscule(SArbre* n);
// Sets the judged-word mark (kMasqueTrait4) on the node's word.
void Marque(SArbre* n);

// The capital-letter settings read from the user context of a node's word
// (all zero without a context).
struct ReglagesCasse {
  int inhabituelles = 0;  // reglages.majuscules.majusculesInhabituelles: 0, 1, 2
  bool facultatives = false;
  bool gentiles = false;
  bool apresDeuxPoints = false;
  bool quebec = false;  // reglages.auteur.region is Québec/Canada
  bool nimbeo = false;
  bool standard = true;  // the settings are in the standard context
};
ReglagesCasse LitReglages(SArbre* n);

// The determiner (left dependant 122) of n when it has trait 1066 and the
// number (1 singular, 2 plural); null otherwise.
SArbre* ArticleDefini(SArbre* n, std::uint8_t nombre);
// Heuristic of ours: a compass point whose «du» (or «de l’») follows a
// capitalised noun straight away names part of that territory («l’Amérique du
// Sud», «la Corée du Nord»), the noun read as proper or common (continents
// have no proper-noun reading), and whether the tree hangs the compass point
// on that noun or, as a partitive object, on the verb («Il vit en Amérique du
// Sud»). The territory's word, or null.
Mot* TerritoireAvantPointCardinal(SArbre* n);
// A capitalised word that does not begin its segment lies left of W, or a
// capitalised word lies right of it: W stands in a name or a title.
bool EstPresDUneMajuscule(Mot* w);
// Node a (its word, when b is its dependant) ends where node b's word starts.
bool Contigus(SArbre* a, SArbre* b);
// The node's word is the fixed word.
bool EstMot(SArbre* n, std::uint32_t fixe);

}  // namespace majuscules
