#include "analyse/index_regles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyse/prefiltres_regles.h"
#include "analyse/table_regles.h"
#include "constantes/groupes_categories.h"
#include "kdt/exceptions.h"

namespace {

using groupes_categories_detail::kDefinitionsGroupes;

std::vector<FonctionRegle>& TestsRefusantTout() {
  static std::vector<FonctionRegle> tests;
  return tests;
}

// By rule number: the rule's test refuses every pair.
std::vector<std::uint8_t> reglesRefusantTout;

constexpr std::uint32_t kPasSondagePairesRegles[8] = {17, 29, 47, 61, 83, 113, 149, 191};
// Positions and the array length are 16-bit: at most this many entries.
constexpr std::size_t kMaxEntreesIndex = 65534;

[[noreturn]] void ErreurIndex(const std::string& message) {
  throw kdt::exceptions::Exception("Index des règles", message);
}

// The cell that ends the search for (gauche, droite): the pair's own cell or
// the first free cell of its probe sequence; null when neither is found. The
// step is taken modulo the capacity (0 becomes 1), so that one subtraction
// keeps the position inside tables smaller than the step, and the sequence
// stops after visiting as many cells as there are.
template <class Cellule>
Cellule* Sonde(Cellule* cellules, std::uint32_t capacite, std::uint16_t gauche, std::uint16_t droite,
               std::uint32_t& pas) {
  pas = 0;
  if (capacite == 0) return nullptr;
  std::uint32_t h = ((std::uint32_t{gauche} << 10) ^ droite) % capacite;
  std::uint32_t saut = kPasSondagePairesRegles[gauche & 7] % capacite;
  if (saut == 0) saut = 1;
  for (; pas < capacite; ++pas) {
    Cellule& c = cellules[h];
    if (c.gauche == 0 || (c.gauche == gauche && c.droite == droite)) return &c;
    h += saut;
    if (h >= capacite) h -= capacite;
  }
  return nullptr;
}

struct EntreeIndexRegles {
  std::uint16_t gauche;
  std::uint16_t droite;
  std::uint16_t regle;
};

int RangRelation(std::uint16_t relation) {
  switch (relation) {
    case 15:
      return 0;
    case 59:
      return 1;
    case 9:
      return 2;
    default:
      return 3;
  }
}

// Relations that can take a fixed-structure daughter (relation property bit
// 3), among the codes of the rules.
bool PrendStructureFigee(std::uint16_t relation) {
  switch (relation) {
    case 40:
    case 41:
    case 89:
    case 90:
    case 91:
    case 92:
    case 94:
    case 117:
    case 150:
    case 151:
    case 209:
      return true;
    default:
      return false;
  }
}

// The sort key of an index entry (smaller first): left category, then right
// category, larger first; then relations 15, 59, 9, the others;
// fixed-structure relations first; larger weight factor first; smaller rule
// number first. Equal keys are the same pair and rule.
std::uint64_t CleDeTri(std::uint16_t gauche, std::uint16_t droite, std::uint16_t regle) {
  const Regle& r = TableRegles[regle];
  return std::uint64_t{0xFFFFu - gauche} << 43 | std::uint64_t{0xFFFFu - droite} << 27 |
         std::uint64_t(RangRelation(r.relation)) << 25 | std::uint64_t{!PrendStructureFigee(r.relation)} << 24 |
         std::uint64_t{0xFFu - r.facteurPoids} << 16 | regle;
}

// The member list of a group category, or null for a plain category (1023,
// codes above 762, groups without a list).
const std::uint16_t* MembresGroupe(std::uint16_t categorie) {
  int g = DonneNoGroupeCategorie(categorie);
  return g >= 1 ? kDefinitionsGroupes[g - 1].membres : nullptr;
}

// The leaves of a category: itself when plain, else the leaves of each member
// in list order (none for an empty list).
void AjouteFeuilles(std::uint16_t categorie, std::vector<std::uint16_t>& feuilles) {
  const std::uint16_t* m = MembresGroupe(categorie);
  if (!m) {
    feuilles.push_back(categorie);
    return;
  }
  for (; *m != 0xFFFF; ++m) AjouteFeuilles(*m, feuilles);
}

// The entries sorted by their keys (computed once each, not at every comparison).
std::vector<EntreeIndexRegles> EntreesTriees() {
  std::vector<std::uint64_t> cles;
  std::vector<std::uint16_t> gauches, droites;
  for (std::uint16_t i = 0; TableRegles[i].relation != 0; ++i) {
    gauches.clear();
    droites.clear();
    AjouteFeuilles(TableRegles[i].CategorieGauche(), gauches);
    AjouteFeuilles(TableRegles[i].CategorieDroite(), droites);
    for (std::uint16_t g : gauches)
      for (std::uint16_t d : droites) cles.push_back(CleDeTri(g, d, i));
  }
  std::sort(cles.begin(), cles.end());
  std::vector<EntreeIndexRegles> entrees;
  entrees.reserve(cles.size());
  for (std::uint64_t k : cles)
    entrees.push_back({static_cast<std::uint16_t>(0xFFFFu - (k >> 43 & 0xFFFFu)),
                       static_cast<std::uint16_t>(0xFFFFu - (k >> 27 & 0xFFFFu)), static_cast<std::uint16_t>(k)});
  return entrees;
}

std::unique_ptr<TablePairesRegles> tablePaires;
std::unique_ptr<std::uint16_t[]> listesReglesParPaire;
std::uint16_t longueurListes = 0;
// The pair table laid out by (left, right) for the parser's look-ups, both
// categories 0-1023: the position of the pair's list in bits 0-15 and its
// number of rules in bits 16-31, 0 without a list (a list holds one rule at
// least). Beside it, whether each category is of class 1.
constexpr std::uint32_t kCategoriesDenses = 1024;
std::unique_ptr<std::uint32_t[]> listesParPaire;
std::unique_ptr<bool[]> classe1ParCategorie;

void RangePositionsParPaire() {
  listesParPaire = std::make_unique<std::uint32_t[]>(kCategoriesDenses * kCategoriesDenses);
  for (std::uint32_t i = 0; i < tablePaires->capacite; ++i) {
    const CellulePaireRegles& c = tablePaires->cellules[i];
    if (c.gauche != 0 && c.gauche < kCategoriesDenses && c.droite < kCategoriesDenses) {
      const auto nombre = static_cast<std::uint32_t>(ReglesDePaire(&listesReglesParPaire[c.position]).size());
      listesParPaire[c.gauche * kCategoriesDenses + c.droite] = c.position | nombre << 16;
    }
  }
  classe1ParCategorie = std::make_unique<bool[]>(kCategoriesDenses);
  for (std::uint16_t c = 0; c < kCategoriesDenses; ++c) classe1ParCategorie[c] = EstCategorieDeClasse1(c);
}

// The pair's list in the dense table (both categories below kCategoriesDenses).
ReglesDePaire ListeDense(std::uint16_t gauche, std::uint16_t droite) {
  const std::uint32_t e = listesParPaire[gauche * kCategoriesDenses + droite];
  return e ? ReglesDePaire(&listesReglesParPaire[e & 0xFFFF], e >> 16) : ReglesDePaire();
}

template <class Paire>
ReglesPourArbres ReglesPourArbresSelon(std::uint16_t a, std::uint16_t b, const Paire& paire) {
  ReglesPourArbres r;
  r.exacte = paire(a, b);
  if (!EstCategorieDeClasse1(a)) r.jokerAGauche = paire(kCategorieQuelconque, b);
  if (!EstCategorieDeClasse1(b)) r.jokerADroite = paire(a, kCategorieQuelconque);
  return r;
}

// Fills the lists and the pair table from the sorted entries.
void RangeListesRegles(const std::vector<EntreeIndexRegles>& entrees) {
  if (entrees.size() > kMaxEntreesIndex)
    ErreurIndex("trop d’entrées (" + std::to_string(entrees.size()) + ", au plus 65534)");
  auto memePaire = [](const EntreeIndexRegles& a, std::uint16_t g, std::uint16_t d) {
    return a.gauche == g && a.droite == d;
  };
  std::uint32_t nombrePaires = 0;
  std::uint16_t g = 0, d = 0;
  for (const EntreeIndexRegles& e : entrees) {
    if (!memePaire(e, g, d)) ++nombrePaires;
    g = e.gauche;
    d = e.droite;
  }
  auto table = std::make_unique<TablePairesRegles>(CreeTablePairesRegles(nombrePaires));
  const auto longueur = static_cast<std::uint16_t>(entrees.size() + 1);
  auto listes = std::make_unique<std::uint16_t[]>(longueur);
  std::uint16_t p = 0;
  g = d = 0;
  for (const EntreeIndexRegles& e : entrees) {
    if (memePaire(e, g, d)) {
      listes[p] = e.regle;
    } else {
      AjoutePaireRegles(*table, e.gauche, e.droite, p);
      listes[p] = e.regle | kDebutListeRegles;
    }
    g = e.gauche;
    d = e.droite;
    ++p;
  }
  listes[p] = kDebutListeRegles;
  tablePaires = std::move(table);
  listesReglesParPaire = std::move(listes);
  longueurListes = longueur;
}

}  // namespace

TablePairesRegles CreeTablePairesRegles(std::uint32_t nombrePaires) {
  auto b = static_cast<std::uint32_t>(static_cast<float>(nombrePaires) * 1.3f);
  std::uint32_t c = b % 2 ? b : b + 1;
  for (bool premier = false; !premier;) {
    auto s = static_cast<std::uint32_t>(std::sqrt(static_cast<float>(c)));
    premier = true;
    if (c == 3 || s < 3) break;
    for (std::uint32_t d = 3; d <= s; d += 2)
      if (c % d == 0) {
        c += 2;
        premier = false;
        break;
      }
  }
  TablePairesRegles t;
  t.cellules = std::make_unique<CellulePaireRegles[]>(c);
  t.capacite = c;
  return t;
}

std::uint32_t AjoutePaireRegles(TablePairesRegles& table, std::uint16_t gauche, std::uint16_t droite,
                                std::uint16_t position) {
  if (gauche == 0) ErreurIndex("catégorie gauche 0 dans une paire");
  std::uint32_t pas;
  CellulePaireRegles* c = Sonde(table.cellules.get(), table.capacite, gauche, droite, pas);
  if (!c) ErreurIndex("table des paires pleine (" + std::to_string(table.capacite) + " cases)");
  *c = {gauche, droite, position};
  return pas;
}

bool TrouvePaireRegles(const TablePairesRegles& table, std::uint16_t gauche, std::uint16_t droite,
                       const CellulePaireRegles** cellule) {
  std::uint32_t pas;
  const CellulePaireRegles* c = Sonde(table.cellules.get(), table.capacite, gauche, droite, pas);
  if (cellule) *cellule = c;
  return c && c->gauche != 0;
}

ReglesDePaire::ReglesDePaire(const std::uint16_t* premiere) : cellules_(premiere), nombre_(1) {
  while (!(cellules_[nombre_] & kDebutListeRegles)) ++nombre_;
}

void ConstruisIndexRegles() {
  LibereIndexRegles();
  RangeListesRegles(EntreesTriees());
  RangePositionsParPaire();
  reglesRefusantTout.assign(kNbRegles, 0);
  for (int i = 0; i < kNbRegles; ++i)
    reglesRefusantTout[static_cast<std::size_t>(i)] = TableRegles[i].test && EstTestRefusantTout(TableRegles[i].test);
  index_regles_detail::reglesRefusantTout = reglesRefusantTout.data();
  index_regles_detail::nbReglesRefusantTout = reglesRefusantTout.size();
  ConstruisPrefiltresRegles();
}

bool EnregistreTestRefusantTout(FonctionRegle test) {
  auto& tests = TestsRefusantTout();
  tests.insert(std::upper_bound(tests.begin(), tests.end(), test, std::less<>()), test);
  return true;
}

bool EstTestRefusantTout(FonctionRegle test) {
  const auto& tests = TestsRefusantTout();
  return std::binary_search(tests.begin(), tests.end(), test, std::less<>());
}

namespace index_regles_detail {
const std::uint8_t* reglesRefusantTout = nullptr;
std::size_t nbReglesRefusantTout = 0;
}  // namespace index_regles_detail

void InitialiseGroupesCategories() {
  ConstruisMasquesGroupesCategories();
  ConstruisIndexRegles();
}

void LibereIndexRegles() {
  tablePaires.reset();
  listesReglesParPaire.reset();
  listesParPaire.reset();
  classe1ParCategorie.reset();
  longueurListes = 0;
}

bool IndexReglesConstruit() { return tablePaires != nullptr; }

ReglesDePaire TrouveReglesDePaire(std::uint16_t gauche, std::uint16_t droite) {
  if (listesParPaire && gauche < kCategoriesDenses && droite < kCategoriesDenses) return ListeDense(gauche, droite);
  const CellulePaireRegles* c = nullptr;
  if (!tablePaires || !TrouvePaireRegles(*tablePaires, gauche, droite, &c)) return {};
  return ReglesDePaire(&listesReglesParPaire[c->position]);
}

bool EstCategorieDeClasse1(std::uint16_t categorie) {
  return categorie == 134 || (DonneDrapeauxClasseCategorie(categorie) & 1);
}

ReglesPourArbres TrouveReglesPourArbres(std::uint16_t a, std::uint16_t b) {
  if (!listesParPaire || a >= kCategoriesDenses || b >= kCategoriesDenses)
    return ReglesPourArbresSelon(a, b, TrouveReglesDePaire);
  ReglesPourArbres r;
  r.exacte = ListeDense(a, b);
  if (!classe1ParCategorie[a]) r.jokerAGauche = ListeDense(kCategorieQuelconque, b);
  if (!classe1ParCategorie[b]) r.jokerADroite = ListeDense(a, kCategorieQuelconque);
  return r;
}

ReglesPourArbres TrouveReglesPourArbres(std::uint16_t a, std::uint16_t b,
                                        const std::function<ReglesDePaire(std::uint16_t, std::uint16_t)>& paire) {
  return ReglesPourArbresSelon(a, b, paire);
}

const TablePairesRegles* DonneTablePairesRegles() { return tablePaires.get(); }
const std::uint16_t* DonneListesReglesParPaire() { return listesReglesParPaire.get(); }
std::uint16_t DonneLongueurListesRegles() { return longueurListes; }
