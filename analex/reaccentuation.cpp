// The re-accentuation table and object: loading, keys, life cycle.
#include "analex/reaccentuation.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "analex/index_prob_mot_categ.h"
#include "constantes/emplacement_fichiers_fr.h"
#include "kdt/fichiers.h"
#include "kdt/operations.h"
#include "kdt/serialiseurs.h"
#include "verbule/noms_fichiers.h"

namespace {

// Built when the library loads, released in the reverse order.
TableProbMotCateg tableProbMotCateg;
kdt::FichierMMap fichierProbMotCateg;
// Open when the file carries its index: the table then stays empty.
IndexProbMotCateg indexProbMotCateg;
kdt::OperationUnique chargementProbMotCateg;
std::atomic<const TableProbMotCateg*> tablePourTests{nullptr};

// a < b in the table's order (code units compared as unsigned numbers),
// four units at a time: consecutive keys share long prefixes.
bool AvantStrictement(std::u16string_view a, std::u16string_view b) {
  static_assert(std::endian::native == std::endian::little);
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) {
      const std::size_t k = i + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 16;  // little-endian
      return static_cast<std::uint16_t>(a[k]) < static_cast<std::uint16_t>(b[k]);
    }
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return static_cast<std::uint16_t>(a[i]) < static_cast<std::uint16_t>(b[i]);
  return a.size() < b.size();
}

// Reads the entries of the mapped file into `table`; an index after them is
// checked and left to IndexProbMotCateg.
void RemplitTable(const kdt::FichierMMap& fichier, TableProbMotCateg& table) {
  table.clear();
  kdt::TamponMemoire flux(fichier);
  const std::uint64_t n = kdt::SerialiseurVarElias::Lis64(flux);
  // Each entry takes at least 7 bytes: a count larger than that is damage.
  if (n > flux.Restant() / 7) flux.Endommage(std::to_string(n) + " entrées annoncées");
  TableProbMotCateg::sequence_type entrees;
  entrees.reserve(static_cast<std::size_t>(n));
  bool enOrdre = true;
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint64_t l = kdt::SerialiseurVarElias::Lis64(flux);
    if (l > flux.Restant() / 2) flux.Endommage("clé de " + std::to_string(l) + " unités");
    // A key starts at an even offset (the mapping is page-aligned): a zero
    // byte pads the offset after an odd-length count.
    if ((flux.Position() & 1) != 0 && flux.LisOctet() != 0) flux.Endommage("octet d’alignement non nul");
    const auto* cle = reinterpret_cast<const char16_t*>(flux.LisOctets(2 * l + 2));
    if (cle[l] != 0) flux.Endommage("clé sans zéro final");
    float valeur;
    std::memcpy(&valeur, flux.LisOctets(sizeof valeur), sizeof valeur);
    const std::u16string_view vue(cle, static_cast<std::size_t>(l));
    if (enOrdre && !entrees.empty() && !AvantStrictement(entrees.back().first, vue)) enOrdre = false;
    entrees.emplace_back(vue, valeur);
  }
  if (flux.Restant() != 0) {
    IndexProbMotCateg index;
    if (!index.Ouvre(fichier) || index.FinDesEntrees() != flux.Position())
      flux.Endommage(std::to_string(flux.Restant()) + " octets après la dernière entrée");
  }
  // The file is written in strict key order: the entries are taken as they
  // are. Otherwise each goes to its place, the first of equal keys kept.
  if (enOrdre) {
    table.adopt_sequence(boost::container::ordered_unique_range, std::move(entrees));
    return;
  }
  table.reserve(entrees.size());
  for (const auto& e : entrees) table.emplace_hint(table.end(), e.first, e.second);
}

std::optional<float> Cherche(const TableProbMotCateg& table, std::u16string_view cle) {
  const auto it = table.find(cle);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void Reaccentuation::ChargeTable(const kdt::UniChemin& chemin, kdt::FichierMMap& fichier, TableProbMotCateg& table) {
  fichier = kdt::FichierMMap(chemin, kdt::FichierMMap::Controle::Somme);
  RemplitTable(fichier, table);
}

bool Reaccentuation::InitSurFilPrincipal() {
  chargementProbMotCateg([] {
    const kdt::UniChemin chemin =
        kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(), kNomProbMotCateg);
    if (!chemin.Existe()) return;
    // A file with its index is read where it lies; one without is loaded.
    fichierProbMotCateg = kdt::FichierMMap(chemin, kdt::FichierMMap::Controle::Somme);
    if (!indexProbMotCateg.Ouvre(fichierProbMotCateg)) RemplitTable(fichierProbMotCateg, tableProbMotCateg);
  });
  return true;
}

const TableProbMotCateg& Reaccentuation::Table() {
  const TableProbMotCateg* t = tablePourTests.load(std::memory_order_acquire);
  return t ? *t : tableProbMotCateg;
}

std::optional<float> TrouveProbMotCateg(std::u16string_view cle) {
  if (const TableProbMotCateg* t = tablePourTests.load(std::memory_order_acquire)) return Cherche(*t, cle);
  if (indexProbMotCateg.EstOuvert()) return indexProbMotCateg.Trouve(cle);
  return Cherche(tableProbMotCateg, cle);
}

void Reaccentuation::InstalleTablePourTests(const TableProbMotCateg* table) {
  tablePourTests.store(table, std::memory_order_release);
}

Reaccentuation::Reaccentuation(const ModeleDeLangueJ1* modele) : modeleCategories(modele) {}

Reaccentuation::~Reaccentuation() = default;

void Reaccentuation::Reinitialise() {
  faisceauChemins.clear();
  tableFormesTapees.Vide();
  cacheNgrams.clear();
  tableCandidats.Vide();
  decalageFenetre = 0;
}

kdt::ChaineN Reaccentuation::CleNormalisee(const kdt::ChaineN& graphie) {
  kdt::ChaineN k = graphie;
  k.Minusculise();
  std::u16string u = k.Libere();
  for (char16_t& c : u) c = kdt::UniCaractere::EstApostrophe(c) ? u'\'' : kdt::UniCaractere::SansAccent(c);
  return kdt::ChaineN(std::move(u));
}

void Reaccentuation::ProposeAccentuations(const ContextePerso* contexte, const kdt::ChaineN& texte,
                                          const FormesDico& formes, FormesDico& propositions, int decalage) {
  PrepareTexte(texte, decalage);
  std::vector<SegmentAccent> segments;
  CollecteCandidats(contexte, segments, formes);
  CherchePlusProbables(segments);
  ConstruitPropositions(contexte, ChoisitChemin(), propositions);
}
