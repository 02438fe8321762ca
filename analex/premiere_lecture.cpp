/*
 * Builds compact summaries of the readings in the analyser's lists, so that a search can be
 * refused without walking them. A static index maps word numbers to fixed words, and
 * EmpreintePosition::Lis uses it while summarising one list. CategoriesAGauche does the same for
 * readings that end at a position, and ContenuDesListes for the whole range of positions. Each
 * summary keeps the list version it was read at, which must be compared with the analyser's
 * current one before the summary is trusted.
 */
#include "analex/premiere_lecture.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace {

// The set bits of x, inlined: built without the popcount instruction,
// std::popcount is a library call, and the index below asks it for every
// listed reading whose number is a fixed word's.
constexpr std::uint32_t CompteBits(std::uint64_t x) {
  // Counts are summed side by side in pairs of bits, then in fours, then in bytes; the
  // multiplication adds the eight bytes into the top one. For 0x8000000000000101 three bytes hold
  // 1, so the result is 3.
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<std::uint32_t>((x * 0x0101010101010101u) >> 56);
}
static_assert(CompteBits(0) == 0 && CompteBits(~std::uint64_t{0}) == 64 && CompteBits(0x8000000000000101u) == 3);

// The fixed words of every word number that is one, grouped by number in
// increasing order, a bit per number that is one (most numbers asked are
// none: one test), and the rank of a number among them from the bits: the
// count before each block of 64 plus the bits below it in its block.
struct IndexMotsFixes {
  std::vector<NoMotFixe> mots;          // by number, then by fixed word
  std::vector<std::uint32_t> debuts;    // by rank, the first of its words in mots; one more at the end
  std::vector<std::uint64_t> presents;  // bit no % 64 of block no / 64
  std::vector<std::uint32_t> avant;     // by block, the numbers set in the blocks before it

  IndexMotsFixes() {
    std::vector<std::pair<std::int32_t, NoMotFixe>> paires;
    for (int n = 1; n <= kNbMotsFixes; ++n) {
      const EntreeMotFixe& e = TableMotsFixes[n];
      const auto mot = static_cast<NoMotFixe>(n);
      paires.emplace_back(e.noMot, mot);
      for (int i = 0; i < e.nbAutresNos; ++i) paires.emplace_back(NoMotsAutresFormes[e.premierAutreNo + i], mot);
    }
    // Sorting groups the pairs by number, and erasing doubles keeps a fixed word from being listed
    // twice under a number it reaches by two routes.
    std::sort(paires.begin(), paires.end());
    paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
    // Starting from 0 gives presents at least one block even if no number is positive.
    std::int32_t max = 0;
    for (const auto& p : paires) max = std::max(max, p.first);
    presents.assign(static_cast<std::size_t>(max) / 64 + 1, 0);
    for (std::size_t i = 0; i < paires.size(); ++i) {
      if (paires[i].first < 0) continue;
      // mots.empty() is tested first, so paires[i - 1] is not read at i = 0. It also opens the
      // first group after any skipped negative numbers.
      if (mots.empty() || paires[i].first != paires[i - 1].first)
        debuts.push_back(static_cast<std::uint32_t>(mots.size()));
      mots.push_back(paires[i].second);
      presents[static_cast<std::size_t>(paires[i].first) / 64] |= std::uint64_t{1} << (paires[i].first % 64);
    }
    // This closing entry lets Pour read debuts[rang + 1] for the last rank too.
    debuts.push_back(static_cast<std::uint32_t>(mots.size()));
    avant.resize(presents.size());
    std::uint32_t compte = 0;
    for (std::size_t b = 0; b < presents.size(); ++b) {
      avant[b] = compte;
      compte += CompteBits(presents[b]);
    }
  }

  std::span<const NoMotFixe> Pour(std::int32_t no) const {
    const auto bloc = static_cast<std::size_t>(no) / 64;
    if (no < 0 || bloc >= presents.size()) return {};
    const std::uint64_t bits = presents[bloc], bit = std::uint64_t{1} << (no % 64);
    if (!(bits & bit)) return {};
    // With 3, 64, 128 and 130 present, asking for 130 finds block 2, where avant is 2 and one
    // lower bit (128) is set. The rank is 3, and the words run from debuts[3] to debuts[4].
    const std::uint32_t rang = avant[bloc] + CompteBits(bits & (bit - 1));
    return {mots.data() + debuts[rang], debuts[rang + 1] - debuts[rang]};
  }
};

[[gnu::always_inline]] inline const IndexMotsFixes& Index() {
  // Built on the first call and kept until the program ends, so the spans handed out stay valid.
  static const IndexMotsFixes index;
  return index;
}

}  // namespace

std::span<const NoMotFixe> MotsFixesDuNo(std::int32_t no) { return Index().Pour(no); }


// Each mask joins the bits of all the numbers of one fixed word, made with the same Bit as the nos
// print in Lis so that the two can be intersected. Entry 0 stays empty.
const std::array<std::uint64_t, kNbMotsFixes + 1> EmpreintePosition::masquesMotsFixes_ = [] {
  std::array<std::uint64_t, kNbMotsFixes + 1> bits{};
  for (int n = 1; n <= kNbMotsFixes; ++n) {
    const EntreeMotFixe& e = TableMotsFixes[n];
    std::uint64_t b = Bit(static_cast<std::uint32_t>(e.noMot));
    for (int i = 0; i < e.nbAutresNos; ++i)
      b |= Bit(static_cast<std::uint32_t>(NoMotsAutresFormes[e.premierAutreNo + i]));
    bits[static_cast<std::size_t>(n)] = b;
  }
  return bits;
}();

thread_local EmpreinteCommune* EmpreinteCommune::courante_ = nullptr;

// Rebuilds the whole summary from scratch. Eliminated readings are not left out, so the print may
// announce something that no active reading has.
void EmpreintePosition::Lis() const {
  d_->categories = d_->nos = d_->initiales = d_->descripteurs = 0;
  d_->traits = {};
  d_->traitsLexicaux = {};
  d_->jointe = false;
  d_->nbNos = 0;
  d_->nbMotsFixes = 0;
  const IndexMotsFixes& index = Index();
  for (const Mot* m : liste_) {
    d_->categories |= Bit(m->DonneCategorie());
    const std::int32_t no = m->DonneNoMot();
    d_->nos |= Bit(static_cast<std::uint32_t>(no));
    // The exact list holds as many numbers as fit; one more turns the count to -1, which stays for
    // the rest of the pass and says the list is incomplete.
    if (d_->nbNos >= 0) {
      if (d_->nbNos < static_cast<int>(d_->listeNos.size()))
        d_->listeNos[static_cast<std::size_t>(d_->nbNos++)] = no;
      else
        d_->nbNos = -1;
    }
    // The same -1 convention applies. Readings that share a number add its fixed words again, so
    // repeats also use up room.
    if (d_->nbMotsFixes >= 0)
      for (const NoMotFixe n : index.Pour(no)) {
        if (d_->nbMotsFixes == static_cast<int>(d_->motsFixes.size())) {
          d_->nbMotsFixes = -1;
          break;
        }
        d_->motsFixes[static_cast<std::size_t>(d_->nbMotsFixes++)] = n;
      }
    const std::u16string_view forme = m->DonneChaine().Vue();
    if (!forme.empty()) d_->initiales |= Bit(forme.front());
    d_->traitsLexicaux = d_->traitsLexicaux | m->DonneTraitsLexicaux();
    d_->jointe = d_->jointe || m->TesteDrapeauMorpho4();
    if (const Lexie* l = m->DonneLexie()) {
      // The lexeme's filter holds the bit of each of its attribute codes.
      const std::array<std::uint64_t, 2> filtre = l->FiltreTraits();
      d_->traits[0] |= filtre[0];
      d_->traits[1] |= filtre[1];
      for (const DescripteurSemantique& d : l->Descripteurs()) d_->descripteurs |= Bit(d.Code2);
    }
  }
  // Stamped last, this version lets a later change to the lists be noticed.
  d_->version = analex_.DonneVersionListes();
}

void CategoriesAGauche::Lis() const {
  bits_ = 0;
  for (const Mot* m : analex_.LecturesParFin(position_)) {
    // A reading of category 176 sets every bit, so nothing can be refused at this position, and
    // the remaining readings need no look.
    if (m->DonneCategorie() == 176) {
      bits_ = ~std::uint64_t{0};
      break;
    }
    // Categories 64 apart share a bit: 45 and 109 both use bit 45. A clear bit proves absence, a
    // set one only allows presence.
    bits_ |= std::uint64_t{1} << (m->DonneCategorie() & 63u);
  }
  version_ = analex_.DonneVersionListes();
}

thread_local ContenuDesListes* ContenuDesListes::courante_ = nullptr;

// Follows the chain from the thread's current summary to the nearest one for this analyser, or
// gives null when there is none.
ContenuDesListes* ContenuDesListes::Pour(const Analex& analex) {
  ContenuDesListes* s = courante_;
  while (s && &s->analex_ != &analex) s = s->precedente_;
  return s;
}

bool ContenuDesListes::PeutAvoirTrait(const Analex& analex, typTrait t) {
  ContenuDesListes* s = Pour(analex);
  // With no summary nothing can be ruled out, so the answer must be true.
  if (!s) return true;
  Reponse* r = &s->reponses_[0];
  // Trait 0 marks a free slot. When every slot holds another trait, r stays on the first one,
  // whose answer is overwritten.
  for (Reponse& c : s->reponses_)
    if (c.trait == t || c.trait == 0) {
      r = &c;
      break;
    }
  const std::uint64_t version = analex.DonneVersionListes();
  // A remembered answer serves only for the same list version; otherwise the positions below fin_
  // are scanned until the first hit.
  if (r->trait == t && r->version == version) return r->oui;
  r->trait = t;
  r->version = version;
  r->oui = false;
  for (int p = 0; p < s->fin_ && !r->oui; ++p)
    for (const Mot* m : analex.LecturesParDebut(p))
      if (m->ATrait(t)) {
        r->oui = true;
        break;
      }
  return r->oui;
}

void ContenuDesListes::LisCategories(std::uint64_t version) {
  if (versionCategories_ == version) return;
  categories_.reset();
  categorieHorsTable_ = false;
  for (int p = 0; p < fin_; ++p)
    for (const Mot* m : analex_.LecturesParDebut(p)) {
      const typCateg c = m->DonneCategorie();
      if (c >= kNbCategories) {
        categorieHorsTable_ = true;
      } else if (!categories_.test(c)) {
        categories_.set(c);
        // Positions are visited in increasing order, so the first one stored is the lowest.
        // premieres_ is not cleared between versions and means something only while the category's
        // bit is set.
        premieres_[c] = p;
      }
    }
  versionCategories_ = version;
}

bool ContenuDesListes::PeutEtreCategorie(const Analex& analex, typCateg c) {
  ContenuDesListes* s = Pour(analex);
  if (!s) return true;
  s->LisCategories(analex.DonneVersionListes());
  // Categories beyond the table share one flag, so a true answer for them may come from a
  // different one.
  return c < kNbCategories ? s->categories_.test(c) : s->categorieHorsTable_;
}

int ContenuDesListes::PremierePositionCategorie(const Analex& analex, typCateg c) {
  ContenuDesListes* s = Pour(analex);
  // 0 makes a scan start at the beginning when nothing is known, whereas fin_ below tells that no
  // position in the range has the category.
  if (!s || c >= kNbCategories) return 0;
  s->LisCategories(analex.DonneVersionListes());
  return s->categories_.test(c) ? s->premieres_[c] : s->fin_;
}
