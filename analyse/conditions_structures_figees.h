// The conditions of the fixed structures on tree nodes. A word's fixed
// structure (a set phrase) combines the structure's holder (the daughter:
// the node whose word lists the structure) with another node (the head, to
// which it attaches) under a combination kind the head stands for and
// conditions on their attributes (genders, the head's determiner, a
// dependant of relation 25). The parser's fixed-structure evaluation checks
// the pair of categories (EstPaireCategoriesFigee), asks
// SArbre::DonneSortesCombinaison on the head for the kind (one at most),
// SArbre::VerifieSorteCombinaison on the daughter for whether it fits,
// then the conditions below.
//
// Plain functions of the nodes; the only effects are the lexical traits
// 38, 39 (a gender a structure imposes) and 57 (a determiner a structure
// accepts) written on words, which last as long as the segment. The
// parser's thread.
#pragma once

#include <cstdint>
#include <vector>

class SArbre;

// Combination kinds (what the head stands for).
inline constexpr std::uint16_t kSorteFigeeAdjectifApres = 255;
inline constexpr std::uint16_t kSorteFigeeAdjectifAvant = 256;
inline constexpr std::uint16_t kSorteFigeeNom = 274;

// Attribute codes of a condition (0: none).
inline constexpr std::uint16_t kConditionDeterminantPluriel = 2275;
inline constexpr std::uint16_t kConditionDeterminantSingulier = 2276;
inline constexpr std::uint16_t kConditionTeteMasculine = 2244;
inline constexpr std::uint16_t kConditionTeteFeminine = 2245;
inline constexpr std::uint16_t kConditionFilleMasculine = 2247;
inline constexpr std::uint16_t kConditionFilleFeminine = 2248;
inline constexpr std::uint16_t kConditionDeterminant = 2364;
inline constexpr std::uint16_t kConditionDeterminantMot = 4338;
inline constexpr std::uint16_t kConditionDependant25 = 4349;

// A condition of code 4349 as the dictionary data decodes it: the
// condition's kind (4347: the dependant of relation 25 is required), where
// that dependant stands (4352 just before the head's word, 4350 just
// after, else anywhere) and the word numbers it may be (empty: any).
struct ConditionDependantFige {
  std::uint16_t genre = 0;
  std::uint16_t sousGenre = 0;
  std::vector<std::int32_t> mots;
};

// The category pairs that may form a fixed structure: `fille` the
// category of the node whose word holds the structure, `tete` that of the
// node it attaches to (45 with 423, not 51 with 423).
bool EstPaireCategoriesFigee(std::uint16_t fille, std::uint16_t tete);

// The condition of attribute `code` on (fille, tete) for a structure of
// combination kind `sorte`. For 2364 and 4338, `valeur`, `noMot` and
// `valeurNumerique` are the condition's code, word number and numeric
// value (see VerifieDeterminantCombinaison); for 4349, `dependant` is the
// decoded condition (none: no dependant condition, true). May set the
// lexical traits 38 and 39 on the word whose gender the structure imposes
// (39 for the masculine) and 57 on an accepted determiner.
bool VerifieConditionCombinaison(SArbre* fille, SArbre* tete, std::uint16_t sorte, std::uint16_t code,
                                 const ConditionDependantFige* dependant, std::uint16_t valeur, std::int32_t noMot,
                                 std::uint64_t valeurNumerique);
// The head's determiner (left dependant 122) meets the condition: with
// `parMot`, it is word `noMot` or of numeric value `valeur`; else it passes
// the test of code `code` (1064, 1066 traits; 1069 category 254; 1071 word
// category 63; 1072, which marks the determiner's word with lexical trait
// 57; 4133 a cardinal or a singular determiner of trait 1064). A head of
// category 406 without a determiner passes.
bool VerifieDeterminantCombinaison(SArbre* tete, std::int32_t code, std::int32_t noMot, std::uint64_t valeur,
                                   bool parMot);
// The determiner condition (2364): after it, the structure no longer counts
// as a plain match.
inline bool EstAttributTestDeterminant(std::uint16_t code) { return code == kConditionDeterminant; }

// An adjective (category 51) of trait 996 whose dependants are all of
// relation 171, or of inflection information 1547 whose dependants are all
// of relations 17 and 208: the group test accepts it at once.
bool EstAdjectifTrait996OuInfoFlexion1547(SArbre* n);
// Sets *marque when the node's head word is «année» or «an» (the group test
// then admits a number after it, relation 45); else leaves it unchanged.
void MarqueMotAnOuAnnee(SArbre* n, bool* marque);
// A time (node category 90, or «heure» after a number) facing a node that
// also reads «important» over the same span.
bool EstHeureAvecImportant(SArbre* heure, SArbre* autre);
