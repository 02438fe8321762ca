#include "verbule/analyse_lexicale.h"

#include <algorithm>

#include "kdt/textes_gardes.h"
#include "kdt/tri_stable.h"
#include "verbule/phrase.h"

namespace lex {

std::uint8_t NombreErreurMaxSelonChaine(std::size_t longueur, int) {
  if (longueur <= 2) return 1;
  if (longueur <= 4) return 2;
  if (longueur <= 7) return 4;
  return 5;
}

namespace {
bool EstDeMot(char16_t c) { return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c); }

// A word starts at i: after a character of no word, or at the unit that the
// tokeniser cuts from its number («km» in «10km»).
bool DebutDeMot(const std::u16string& t, std::size_t n, std::size_t i) {
  if (!EstDeMot(t[i])) return false;
  if (i == 0 || !EstDeMot(t[i - 1])) return true;
  if (!(t[i - 1] >= u'0' && t[i - 1] <= u'9') || !(t[i] >= u'a' && t[i] <= u'z')) return false;
  std::size_t debut = i, fin = i;
  while (debut > 0 && EstDeMot(t[debut - 1])) --debut;
  while (fin < n && EstDeMot(t[fin])) ++fin;
  return DebutUniteCollee(std::u16string_view(t).substr(debut, fin - debut)) == i - debut;
}
}  // namespace

AnalyseLexicale::AnalyseLexicale(const ContextePerso*, const rdico::InterfaceRechercheDico*,
                                 const rdico::InterfaceRechercheDicoStructure& structure, const kdt::ChaineN& texte,
                                 const rdico::OptionsRechercheDico&, int, rdico::ListeFormesDico& formes) {
  const std::u16string& t = texte.U16();
  const std::size_t n = std::min<std::size_t>(t.size(), 0xFFFF);
  const kdt::AutomateAcycliqueMin& automate = structure.DonneAutomateFormes();
  // The spelling of each prefix found, in one buffer reused from prefix to
  // prefix and kept from look-up to look-up.
  kdt::TexteEmprunte tamponGraphie;
  kdt::ChaineN& graphie = *tamponGraphie;
  for (std::size_t i = 0; i < n; ++i) {
    if (!DebutDeMot(t, n, i)) continue;
    ++debuts_;
    std::size_t premier = formes.size();
    std::u16string_view reste(t.data() + i, n - i);
    // One captured reference: the function object then needs no heap block.
    const struct {
      const std::u16string& t;
      std::size_t n, i;
      std::u16string_view reste;
      kdt::ChaineN& graphie;
      const rdico::InterfaceRechercheDicoStructure& structure;
      rdico::ListeFormesDico& formes;
    } lu{t, n, i, reste, graphie, structure, formes};
    automate.PrefixesDe(reste, true, [&lu](std::size_t l, std::uint32_t no, const std::u16string& forme) {
      std::size_t fin = lu.i + l;
      bool finDeJeton = fin == lu.n || !EstDeMot(lu.t[fin]) || kdt::UniCaractere::EstApostrophe(lu.t[fin - 1]);
      if (!finDeJeton) return;
      std::size_t avant = lu.formes.size();
      kdt::AjusteTexte(lu.graphie, forme.size());
      std::u16string tampon = lu.graphie.Libere();
      tampon.assign(forme);
      lu.graphie = kdt::ChaineN(std::move(tampon));
      lu.structure.DonneFormesPourNo(no, lu.graphie, lu.formes);
      std::uint8_t cout = lu.reste.substr(0, l) == forme ? 0 : 1;
      for (std::size_t k = avant; k < lu.formes.size(); ++k)
        lu.formes[k]->MetsOccurrence(static_cast<std::uint16_t>(lu.i), static_cast<std::uint16_t>(fin), cout);
    });
    kdt::TrieStable(formes.begin() + static_cast<std::ptrdiff_t>(premier), formes.end(),
                    [](const auto& a, const auto& b) { return a->FinOccurrence() < b->FinOccurrence(); });
  }
}

}  // namespace lex
