/*
 * Rewrites text one UTF-16 unit at a time, replacing each known code with a symbol and copying the
 * rest. Both conversions run the same loop, which asks the virtual TrouveInfoPhoneme about each
 * unit and differs only in the field taken from the record, so an override of that lookup changes
 * both. The lookup is a binary search in a sorted index that leads to the shared records.
 */
#include "phonetique/convertisseur_phonetique.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace dicophono {
namespace {

struct LignePhoneme {
  char16_t code;
  const char16_t* api;
  TypePhoneme type;
  bool quebec;
};

constexpr TypePhoneme V = TypePhoneme::kVoyelle, C = TypePhoneme::kConsonne, S = TypePhoneme::kSemiVoyelle;

// The phonemes in the order the framework receives them.
constexpr std::array<LignePhoneme, 43> kPhonemes{{
    {u'a', u"a", V, false},      {u'à', u"\u0251", V, true},       {u'â', u"\u0251\u0303", V, false},
    {u'b', u"b", C, false},      {u'd', u"d", C, false},           {u'e', u"\u0259", V, false},
    {u'é', u"e", V, false},      {u'è', u"\u025B", V, false},      {u'ê', u"\u025B\u0303", V, false},
    {u'É', u"e\u02D0", V, true}, {u'È', u"\u025B\u02D0", V, true}, {u'ë', u"\u0153", V, false},
    {u'f', u"f", C, false},      {u'g', u"g", C, false},           {u'h', u"h", C, false},
    {u'i', u"i", V, false},      {u'I', u"i\u02D0", V, true},      {u'j', u"j", S, false},
    {u'Z', u"\u0292", C, false}, {u'k', u"k", C, false},           {u'l', u"l", C, false},
    {u'm', u"m", C, false},      {u'n', u"n", C, false},           {u'o', u"o", V, false},
    {u'ò', u"\u0254", V, false}, {u'ö', u"\u00F8", V, false},      {u'ô', u"\u0254\u0303", V, false},
    {u'p', u"p", C, false},      {u'r', u"\u0280", C, false},      {u's', u"s", C, false},
    {u'S', u"\u0283", C, false}, {u't', u"t", C, false},           {u'y', u"y", V, false},
    {u'u', u"u", V, false},      {u'û', u"\u0153\u0303", V, true}, {u'U', u"u\u02D0", V, true},
    {u'ÿ', u"\u0265", S, false}, {u'v', u"v", C, false},           {u'w', u"w", S, false},
    {u'x', u"x", C, false},      {u'z', u"z", C, false},           {u'N', u"\u0272", C, false},
    {u'G', u"\u014B", C, false},
}};

// Sorting touches index alone, so liste keeps the order of kPhonemes. Z, for example, stays at
// position 18 in liste, while its index entry (Z, 18) sorts before that of a.
struct Table {
  std::vector<std::shared_ptr<const InfoPhoneme>> liste;
  std::vector<std::pair<char16_t, std::size_t>> index;  // sorted by code
};

const Table& LaTable() {
  // Initialization of a local static runs once even if threads race to it, so later readers need
  // no lock.
  static const Table table = [] {
    Table t;
    for (const LignePhoneme& l : kPhonemes) {
      auto p = std::make_shared<InfoPhoneme>();
      p->code = l.code;
      p->symboleAPI = kdt::ChaineN(std::u16string(l.api));
      p->symboleAPF = kdt::ChaineN(std::u16string(1, l.code));
      p->type = l.type;
      p->quebecSeulement = l.quebec;
      // Must precede the push_back: the size is then the position the new record is about to take.
      t.index.emplace_back(l.code, t.liste.size());
      t.liste.push_back(std::move(p));
    }
    std::sort(t.index.begin(), t.index.end());
    return t;
  }();
  return table;
}

template <typename F>
kdt::ChaineN Convertis(const ConvertisseurPhonetiqueAPF& c, const kdt::ChaineN& code, F&& symbole) {
  std::u16string sortie;
  // The margin only spares reallocations and is no limit: bô has two units but gives three in API,
  // since ô becomes a letter plus a combining tilde.
  sortie.reserve(code.U16().size() + 4);
  std::shared_ptr<const InfoPhoneme> p;
  for (char16_t car : code.U16()) {
    if (c.TrouveInfoPhoneme(car, p))
      sortie += symbole(*p).U16();
    else
      sortie += car;
  }
  return kdt::ChaineN(std::move(sortie));
}

}  // namespace

// Builds the table now, so that the first lookup does not pay for it; the context is not read.
ConvertisseurPhonetiqueAPF::ConvertisseurPhonetiqueAPF(const ContextePerso&) { LaTable(); }
ConvertisseurPhonetiqueAPF::~ConvertisseurPhonetiqueAPF() = default;

bool ConvertisseurPhonetiqueAPF::TrouveInfoPhoneme(const char16_t& code,
                                                   std::shared_ptr<const InfoPhoneme>& sortie) const {
  const auto& index = LaTable().index;
  auto it = std::lower_bound(index.begin(), index.end(), code,
                             [](const std::pair<char16_t, std::size_t>& e, char16_t c) { return e.first < c; });
  // The search stops at the first code not below the one asked, which may be another phoneme: q
  // lands on r and is refused. The end test must come first, as the end cannot be dereferenced.
  if (it == index.end() || it->first != code) return false;
  sortie = LaTable().liste[it->second];
  return true;
}

kdt::ChaineN ConvertisseurPhonetiqueAPF::ConvertisEnAPI(const kdt::ChaineN& code) const {
  return Convertis(*this, code, [](const InfoPhoneme& p) -> const kdt::ChaineN& { return p.symboleAPI; });
}

kdt::ChaineN ConvertisseurPhonetiqueAPF::ConvertisEnAPF(const kdt::ChaineN& code) const {
  // The table sets symboleAPF to the code itself, so with this class's own lookup the text comes
  // back unchanged.
  return Convertis(*this, code, [](const InfoPhoneme& p) -> const kdt::ChaineN& { return p.symboleAPF; });
}

const std::vector<std::shared_ptr<const InfoPhoneme>>& ConvertisseurPhonetiqueAPF::DonneListePhonemes() const {
  return LaTable().liste;
}

}  // namespace dicophono

namespace rdicophon {
DonneesGenerationPhonetiqueFR* DonneesGenerationPhonetiqueFR::Cree() { return nullptr; }
}  // namespace rdicophon
