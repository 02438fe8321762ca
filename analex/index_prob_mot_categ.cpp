// The index of the word-given-category file: checks when opened, look-ups
// over the mapped records, and the writer.
#include "analex/index_prob_mot_categ.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"

namespace {

// Keys, offsets and values are read straight from the mapped bytes, so a big-endian host would get
// them swapped; the build stops there instead.
static_assert(std::endian::native == std::endian::little);

// Copies the bytes because `p` may be unaligned: the tag is read at the file's end before anything
// has been checked about its size.
std::uint32_t LisU32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The smallest record: a one-byte length, the terminator and the value.
constexpr std::size_t kPlusPetitEnregistrement = 1 + 2 + 4;

// Whether each of the offsets 1 to n of `debuts` (little-endian u32) is at
// least a smallest record past the one before it; one pass without branches,
// four offsets at a time where SSE2 is there.
bool OffsetsEspaces(const std::uint8_t* debuts, std::size_t n) {
  // Each offset is compared with the one before it, so the scan starts at 1; with n = 0 nothing is
  // compared and the table is accepted.
  std::size_t i = 1;
  bool mauvais = false;
#if defined(__SSE2__)
  // Unsigned order through the signed comparison of values shifted by 2^31;
  // an offset within a smallest record of 2^32 is refused (its sum wraps).
  const __m128i biais = _mm_set1_epi32(static_cast<int>(0x80000000u));
  const __m128i pas = _mm_set1_epi32(static_cast<int>(kPlusPetitEnregistrement));
  __m128i refus = _mm_setzero_si128();
  // The highest offset loaded is i + 3, at most n, so the loads stay within the n + 1 offsets.
  // With n = 5, one block tests offsets 1 to 4 and the scalar loop below tests offset 5.
  for (; i + 4 <= n + 1; i += 4) {
    const __m128i avant = _mm_loadu_si128(reinterpret_cast<const __m128i*>(debuts + 4 * (i - 1)));
    const __m128i apres = _mm_loadu_si128(reinterpret_cast<const __m128i*>(debuts + 4 * i));
    const __m128i minimum = _mm_add_epi32(avant, pas);
    const __m128i m = _mm_xor_si128(minimum, biais);
    refus = _mm_or_si128(refus, _mm_cmpgt_epi32(m, _mm_xor_si128(apres, biais)));
    // Catches the wrapped sum: 0xFFFFFFFC + 7 gives 3, which the comparison above would accept
    // before nearly any next offset.
    refus = _mm_or_si128(refus, _mm_cmpgt_epi32(_mm_xor_si128(avant, biais), m));
  }
  mauvais = _mm_movemask_epi8(refus) != 0;
#endif
  for (; i <= n; ++i)
    mauvais |= LisU32(debuts + 4 * i) < std::uint64_t{LisU32(debuts + 4 * (i - 1))} + kPlusPetitEnregistrement;
  return !mauvais;
}

}  // namespace

// The view is emptied first and its members are set only after the last check, so neither a false
// return nor an exception leaves it half open.
bool IndexProbMotCateg::Ouvre(const kdt::FichierMMap& fichier) {
  *this = IndexProbMotCateg{};
  const std::size_t taille = fichier.Taille();
  const std::uint8_t* d = fichier.Donnees();
  if (taille < 8 || LisU32(d + taille - 4) != kEtiquetteIndexProbMotCateg) return false;
  const std::size_t debutIndex = LisU32(d + taille - 8);
  // The upper bound also keeps the subtractions below from wrapping.
  if (debutIndex % 4 != 0 || debutIndex > taille - 8)
    fichier.Endommage("index annoncé à l’octet " + std::to_string(debutIndex));
  kdt::TamponMemoire flux(fichier);
  const std::uint64_t n = kdt::SerialiseurVarElias::Lis64(flux);
  const std::size_t places = (taille - 8 - debutIndex) / 4;
  // The index needs one place more than there are entries: 3 entries take 4 places, 16 bytes. Zero
  // places is tested before `places - 1` can wrap.
  if ((taille - 8 - debutIndex) % 4 != 0 || places == 0 || places - 1 != n)
    fichier.Endommage("index de " + std::to_string(places) + " places pour " + std::to_string(n) + " entrées");
  const std::uint8_t* debuts = d + debutIndex;
  if (LisU32(debuts) != flux.Position())
    fichier.Endommage("première entrée annoncée à " + std::to_string(LisU32(debuts)));
  // The offsets grow by at least a record each (the records themselves are
  // checked when a look-up reads them).
  if (!OffsetsEspaces(debuts, static_cast<std::size_t>(n))) {
    // A second, slower scan that only finds which entry to name in the message.
    std::size_t i = 1;
    while (i < n && LisU32(debuts + 4 * i) >= std::uint64_t{LisU32(debuts + 4 * (i - 1))} + kPlusPetitEnregistrement)
      ++i;
    fichier.Endommage("entrée " + std::to_string(i - 1) + " de l’index");
  }
  const std::size_t fin = LisU32(debuts + 4 * n);
  // At most three padding bytes may precede the index. As the offsets grow, `fin` not passing the
  // index keeps every record inside the mapping.
  if (fin > debutIndex || debutIndex - fin >= 4 ||
      std::any_of(d + fin, d + debutIndex, [](std::uint8_t o) { return o != 0; }))
    fichier.Endommage("octets entre la dernière entrée et l’index");
  fichier_ = &fichier;
  debuts_ = debuts;
  n_ = static_cast<std::size_t>(n);
  return true;
}

std::size_t IndexProbMotCateg::Debut(std::size_t i) const { return LisU32(debuts_ + 4 * i); }

std::u16string_view IndexProbMotCateg::Cle(std::size_t i) const {
  const std::size_t fin = Debut(i + 1);
  kdt::TamponMemoire flux(*fichier_);
  flux.MetsPosition(Debut(i));
  const std::uint64_t l = kdt::SerialiseurVarElias::Lis64(flux);
  if ((flux.Position() & 1) != 0 && flux.LisOctet() != 0) flux.Endommage("octet d’alignement non nul");
  const std::size_t position = flux.Position();
  // After the length come 2 * l key bytes, 2 for the terminator and 4 for the value: 3 units need
  // exactly 12 bytes. Bounding l first keeps 2 * l from overflowing.
  if (position > fin || l > (fin - position) / 2 || fin - position != 2 * l + 6)
    flux.Endommage("entrée " + std::to_string(i) + " : clé de " + std::to_string(l) + " unités");
  const auto* cle = reinterpret_cast<const char16_t*>(fichier_->Donnees() + position);
  if (cle[l] != 0) flux.Endommage("entrée " + std::to_string(i) + " : clé sans zéro final");
  return {cle, static_cast<std::size_t>(l)};
}

std::pair<std::u16string_view, float> IndexProbMotCateg::Entree(std::size_t i) const {
  float valeur;
  // The value is the record's last four bytes, found without decoding the key; it may not be
  // aligned for a float, hence the copy.
  std::memcpy(&valeur, fichier_->Donnees() + Debut(i + 1) - sizeof valeur, sizeof valeur);
  return {Cle(i), valeur};
}

std::optional<float> IndexProbMotCateg::Trouve(std::u16string_view cle) const {
  std::size_t bas = 0, haut = n_;
  while (bas < haut) {
    const std::size_t milieu = bas + (haut - bas) / 2;
    // Compares by UTF-16 code unit, the same order as the sort in Ecris; the search fails if the
    // two ever differ.
    const int c = Cle(milieu).compare(cle);
    if (c < 0)
      bas = milieu + 1;
    else if (c > 0)
      haut = milieu;
    else
      return Entree(milieu).second;
  }
  return std::nullopt;
}

void IndexProbMotCateg::Ecris(kdt::TamponEcriture& t, std::vector<std::pair<std::u16string, float>> entrees) {
  // Stability makes `unique` keep the first value given for a key: of (a, 0.5) then (a, 0.2), 0.5
  // stays.
  std::stable_sort(entrees.begin(), entrees.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  entrees.erase(std::unique(entrees.begin(), entrees.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                entrees.end());
  const std::size_t base = t.Taille();
  std::vector<std::size_t> debuts;
  debuts.reserve(entrees.size() + 1);
  kdt::SerialiseurVarElias::Ecris(t, entrees.size());
  for (const auto& [cle, valeur] : entrees) {
    // Taken before the length, so the record includes its length and any alignment byte, as Cle
    // expects.
    debuts.push_back(t.Taille() - base);
    kdt::SerialiseurVarElias::Ecris(t, cle.size());
    if ((t.Taille() - base) % 2 != 0) t.EcrisOctet(0);  // keys start at even offsets
    for (char16_t u : cle) t.EcrisU16(static_cast<std::uint16_t>(u));
    t.EcrisU16(0);
    t.EcrisOctets(&valeur, sizeof valeur);
  }
  // The end of the last record closes the table. For one entry «ab», with count and length of one
  // byte each, the offsets are 1 and 12 and the index starts at 12.
  debuts.push_back(t.Taille() - base);
  while ((t.Taille() - base) % 4 != 0) t.EcrisOctet(0);
  const std::size_t debutIndex = t.Taille() - base;
  // No offset exceeds `debutIndex`, so this one test covers all the narrowing casts below. The
  // entries are already in `t` when it throws.
  if (debutIndex > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("table de réaccentuation de plus de 4 Go");
  for (std::size_t d : debuts) t.EcrisU32(static_cast<std::uint32_t>(d));
  t.EcrisU32(static_cast<std::uint32_t>(debutIndex));
  t.EcrisU32(kEtiquetteIndexProbMotCateg);
}
