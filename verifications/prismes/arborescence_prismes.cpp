/*
 * Looks up module prisms and guide articles, and hangs the module's rows into a tree owned by the
 * caller. Module identifiers index the row table directly, while framework identifiers go through
 * a hash map built on first use. Building the tree first attaches the visible rows, then sets the
 * initial prism and reorders three of the children.
 */
#include "verifications/prismes/arborescence_prismes.h"

#include <unordered_map>
#include <utility>

#include "verbule/prismes.h"
#include "verifications/prismes/table_filtres_fr.h"

namespace {

constexpr std::uint16_t kNbPrismesCadre = 305;

// The framework prisms that have a French guide article.
constexpr std::pair<std::uint16_t, std::int32_t> kArticlesCadre[] = {
    {9, 844},   {10, 474},   {18, 1049},  {19, 1074},  {38, 1755},  {41, 730},   {42, 632},   {45, 1572},  {46, 1058},
    {70, 1310}, {71, 475},   {97, 476},   {123, 620},  {174, 477},  {200, 624},  {201, 635},  {202, 739},  {203, 695},
    {207, 632}, {208, 1629}, {209, 1635}, {210, 1633}, {211, 1635}, {212, 1710}, {214, 622},  {218, 619},  {222, 478},
    {226, 621}, {227, 631},  {233, 1635}, {234, 1644}, {236, 1675}, {237, 549},  {238, 253},  {239, 413},  {240, 254},
    {241, 256}, {242, 633},  {251, 1573}, {252, 630},  {253, 692},  {259, 1072}, {265, 1302}, {289, 1566}, {294, 1567}};

// 64-bit FNV-1a of the identifier rotated right by two bits, low byte first.
struct HachePrisme {
  // The cast to 16 bits drops what the left shift pushes out. For the value 5, 5 >> 2 is 1 and 5
  // << 14 keeps 0x4000, giving 0x4001: byte 0x01 is hashed first, then 0x40.
  std::size_t operator()(IdPrisme id) const {
    const auto v = static_cast<std::uint16_t>(id.valeur >> 2 | id.valeur << 14);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::uint8_t octet : {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}) {
      h ^= octet;
      h *= 0x100000001b3ull;
    }
    return static_cast<std::size_t>(h);
  }
};

using ArticlesPrismes = std::unordered_map<IdPrisme, std::int32_t, HachePrisme>;

// Every framework prism 0 to 304, each once, with its article number (0: none).
const ArticlesPrismes& ArticlesPrismesCommuns() {
  // A function-local static is initialised once, even if several threads arrive together, and is
  // only read afterwards.
  static const ArticlesPrismes kCarte = [] {
    ArticlesPrismes carte;
    // The zeros go in first so that a lookup can tell a known prism without an article from an
    // unknown identifier; the next loop then overwrites the listed ones.
    for (std::uint16_t n = 0; n < kNbPrismesCadre; ++n) carte.emplace(IdPrisme(ePrisme{n}), 0);
    for (const auto& [prisme, article] : kArticlesCadre) carte[IdPrisme(ePrisme{prisme})] = article;
    return carte;
  }();
  return kCarte;
}

}  // namespace

const Filtre* DonneFiltreFR(IdPrisme id) {
  return id.EstDuModule() && id.Numero() < kNbPrismesFR ? &TableFiltresFR[id.Numero()] : nullptr;
}

void ConstruitArborescencePrismes(ArborescencePrisme* arborescence) {
  if (!arborescence) return;
  // A hidden row is skipped by itself: visible rows that name it as parent are still added under
  // its identifier.
  for (const Filtre& f : TableFiltresFR)
    if (!f.EstInvisible()) arborescence->AjouteRelation(f.DonneParent(), f.DonneId());
  arborescence->prismeInitial = IdPrisme(ePrismeFR::Accords);
  const IdPrisme categories(ePrisme{23});
  for (const ePrismeFR p : {ePrismeFR::Accords, ePrismeFR::Genres, ePrismeFR::Rectifications})
    arborescence->DeplaceEnfantAvant(IdPrisme(p), categories);
}

// Prism 9 gives article 844 in `langue` and prism 11 gives number 0 in `langue`; an identifier
// absent from the map loses the language as well.
IdArticle TrouveArticlePrisme(IdPrisme id, std::int32_t langue) {
  const ArticlesPrismes& carte = ArticlesPrismesCommuns();
  const auto a = carte.find(id);
  return a == carte.end() ? IdArticle{} : IdArticle{langue, a->second};
}
