// Index of the attachment rule table by category pair: for the categories of
// two adjacent trees (left, right), the numbers of the rules to try, in the
// order the parser tries them.
//
// Built once by ConstruisIndexRegles during the corrector's one-time
// initialisation, before any parser exists; read-only afterwards, by any
// thread without a lock. LibereIndexRegles frees it (no parser may run then);
// a later ConstruisIndexRegles builds it again.
//
// Storage: the lists of all pairs lie end to end in one array of 16-bit cells
// (ListesReglesParPaire); the first cell of each list holds its rule number
// with bit 15 set, and the array ends with a cell holding 0x8000 alone. An
// open-addressing hash table (TablePairesRegles) gives each pair the position
// of its list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class ContexteAnalyse;
class SArbre;
using FonctionRegle = bool (*)(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);

inline constexpr std::uint16_t kDebutListeRegles = 0x8000;

// A cell of the pair table: free when gauche is 0 (no rule uses category 0).
struct CellulePaireRegles {
  std::uint16_t gauche = 0;
  std::uint16_t droite = 0;
  std::uint16_t position = 0;  // of the pair's first rule in the lists
};

// The pair table; owns its cells.
struct TablePairesRegles {
  std::unique_ptr<CellulePaireRegles[]> cellules;
  std::uint32_t capacite = 0;
};

// A table of free cells for `nombrePaires` pairs: the smallest odd number at
// least trunc(n × 1.3f) that no odd number from 3 to its square root divides.
TablePairesRegles CreeTablePairesRegles(std::uint32_t nombrePaires);
// Stores the pair with its position, over the pair's cell when it is there
// already. Returns the number of probe steps taken past the home cell. Raises
// kdt::exceptions::Exception when the table is full or gauche is 0.
std::uint32_t AjoutePaireRegles(TablePairesRegles& table, std::uint16_t gauche, std::uint16_t droite,
                                std::uint16_t position);
// True with the pair's cell when the pair is stored; false otherwise, with the
// free cell that ended the search (null when no cell is free).
bool TrouvePaireRegles(const TablePairesRegles& table, std::uint16_t gauche, std::uint16_t droite,
                       const CellulePaireRegles** cellule);

// The rules of one pair: a view into the index, valid until LibereIndexRegles.
class ReglesDePaire {
 public:
  ReglesDePaire() = default;
  explicit ReglesDePaire(const std::uint16_t* premiere);
  // The list of `nombre` rules from its first cell (its length known).
  ReglesDePaire(const std::uint16_t* premiere, std::size_t nombre) : cellules_(premiere), nombre_(nombre) {}
  std::size_t size() const { return nombre_; }
  bool empty() const { return nombre_ == 0; }
  std::uint16_t operator[](std::size_t i) const { return cellules_[i] & 0x7FFF; }
  // The list's first cell in the index.
  const std::uint16_t* Premiere() const { return cellules_; }

 private:
  const std::uint16_t* cellules_ = nullptr;
  std::size_t nombre_ = 0;
};

// Builds the index from TableRegles and the category groups; frees an index
// built before. Raises kdt::exceptions::Exception when the table does not fit.
void ConstruisIndexRegles();
// Builds the category-group masks, then the index.
void InitialiseGroupesCategories();
void LibereIndexRegles();
bool IndexReglesConstruit();

// The rules of the pair (left category, right category); empty when no rule
// covers it or the index is not built. 1023 stands for any category.
ReglesDePaire TrouveReglesDePaire(std::uint16_t gauche, std::uint16_t droite);

// True for categories that never stand for the wildcard 1023: those whose
// class flag is set (528-571, 701, 702, 736, 739-741, 743, 748-750) and 134.
bool EstCategorieDeClasse1(std::uint16_t categorie);

// The lists the parser tries for two adjacent trees of categories a (left)
// and b (right), both 0-762, in order: (a, b); (1023, b) unless a is of class
// 1; (a, 1023) unless b is of class 1. Lists barred or absent are empty.
struct ReglesPourArbres {
  ReglesDePaire exacte, jokerAGauche, jokerADroite;
};
ReglesPourArbres TrouveReglesPourArbres(std::uint16_t a, std::uint16_t b);
// The same with another pair look-up (a parser given its own rules).
ReglesPourArbres TrouveReglesPourArbres(std::uint16_t a, std::uint16_t b,
                                        const std::function<ReglesDePaire(std::uint16_t, std::uint16_t)>& paire);

// Rule tests that refuse every pair and write nothing (those not written
// yet): each registers itself while the library loads, before any index is
// built; read-only afterwards. A trial of a rule with such a test cannot
// attach, so the parser may leave it out.
bool EnregistreTestRefusantTout(FonctionRegle test);  // returns true
bool EstTestRefusantTout(FonctionRegle test);
// Rule `numero` of TableRegles has such a test (known from ConstruisIndexRegles
// on). Inline: the parser asks it of most rules it tries.
namespace index_regles_detail {
// By rule number, 1 when the rule's test refuses every pair; null before the
// first build.
extern const std::uint8_t* reglesRefusantTout;
extern std::size_t nbReglesRefusantTout;
}  // namespace index_regles_detail
inline bool EstRegleRefusantTout(std::uint16_t numero) {
  return numero < index_regles_detail::nbReglesRefusantTout && index_regles_detail::reglesRefusantTout[numero];
}

// The built index, or null (and 0) before the build and after the release.
const TablePairesRegles* DonneTablePairesRegles();
const std::uint16_t* DonneListesReglesParPaire();
std::uint16_t DonneLongueurListesRegles();  // number of cells, the last one included
