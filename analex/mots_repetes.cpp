// A word typed twice in a row («le le chat»): the second reading is marked
// as a repetition, which the parser then offers as a doublet of the first.
#include <algorithm>
#include <cstdint>

#include "analex/analex.h"
#include "constantes/ensembles_categories.h"
#include "kdt/chaine_malgray.h"
#include "mots/mot.h"
#include "mots/predicats_pronoms_que.h"

namespace {

// A reading of the token before, active or held back in state 4, that
// reads as `s`: the same form whatever its capitals («Le le»), and the
// same contraction mark (morpho bit 0).
bool RepeteUneLecture(const Mot* s, const ListeMots& avant) {
  return std::any_of(avant.begin(), avant.end(), [s](const Mot* q) {
    return (q->DonneEtat() == 0 || q->DonneEtat() == 4) && q->EstDrapeauMorpho0() == s->EstDrapeauMorpho0() &&
           kdt::Egal(q->DonneChaine(), s->DonneChaine(), kdt::kMalgrayCasse);
  });
}

// Bit n % 64 set for the length n of the form of each reading of `avant`
// that RepeteUneLecture compares (forms of unequal lengths differ).
std::uint64_t LongueursRepetables(const ListeMots& avant) {
  std::uint64_t bits = 0;
  for (const Mot* q : avant)
    if (q->DonneEtat() == 0 || q->DonneEtat() == 4) bits |= std::uint64_t{1} << (q->DonneChaine().Longueur() & 63u);
  return bits;
}

// `s` begins a hyphenated compound read at its position («elle elle-même»):
// the compound, not the word, follows the first occurrence.
bool CommenceUnCompose(const Mot* s, const ListeMots& ici) {
  const std::u16string_view f = s->DonneChaine().Vue();
  return std::any_of(ici.begin(), ici.end(), [&](const Mot* r) {
    const std::u16string_view g = r->DonneChaine().Vue();
    return r != s && r->DonneEtat() == 0 && r->DonneFin() > s->DonneFin() && g.size() > f.size() &&
           g[f.size()] == u'-' && kdt::Egal(kdt::ChaineN(g.data(), f.size()), s->DonneChaine(), kdt::kMalgrayCasse);
  });
}

}  // namespace

void Analex::MarqueMotsRepetes() {
  for (int a = DonneDernierJetonNonVide(finSegment_); a > debutSegment_;) {
    const int b = DonneDernierJetonNonVide(a);
    if (b < 0) break;
    const ListeMots& ici = LecturesParDebut(a);
    const ListeMots& avant = LecturesParDebut(b);
    // The lengths (bit n % 64) of the forms a repetition may read as: a
    // form of another length repeats none.
    const std::uint64_t longueurs = LongueursRepetables(avant);
    if (!ici.empty() && longueurs) {
      // A word after a hyphen («Bora-Bora») repeats only as a pronoun, or
      // where a pronoun reads at its position (looked for once, if asked).
      int pronomIci = -1;
      const auto pronomAPosition = [&] {
        if (pronomIci < 0) pronomIci = std::any_of(ici.begin(), ici.end(), [](Mot* r) { return EstCategDansListeA(r); });
        return pronomIci == 1;
      };
      for (Mot* s : ici) {
        if (s->DonneEtat() != 0 || !((longueurs >> (s->DonneChaine().Longueur() & 63u)) & 1u) ||
            s->EstSegmentFormate1(false) || !RepeteUneLecture(s, avant) || CommenceUnCompose(s, ici))
          continue;
        if (!s->TesteDrapeauMorpho4() || EstCategoriePronom(s->DonneCategorie()) || pronomAPosition())
          s->MetsRepete(true);
      }
    }
    a = b;
  }
}
