#include "analex/premiere_lecture.h"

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

void EmpreintePosition::Lis() const {
  categories_ = nos_ = initiales_ = 0;
  nbNos_ = 0;
  for (const Mot* m : liste_) {
    categories_ |= Bit(m->DonneCategorie());
    const std::int32_t no = m->DonneNoMot();
    nos_ |= Bit(static_cast<std::uint32_t>(no));
    if (nbNos_ >= 0) {
      if (nbNos_ < static_cast<int>(listeNos_.size()))
        listeNos_[static_cast<std::size_t>(nbNos_++)] = no;
      else
        nbNos_ = -1;
    }
    const std::u16string_view forme = m->DonneChaine().Vue();
    if (!forme.empty()) initiales_ |= Bit(forme.front());
  }
  version_ = analex_.DonneVersionListes();
}
