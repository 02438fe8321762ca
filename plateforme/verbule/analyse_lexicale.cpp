#include "verbule/analyse_lexicale.h"

#include <algorithm>
#include <vector>

#include "kdt/ligatures.h"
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

// Inside a word, a unit may start right after a digit («km» in «10km»).
inline bool PeutCommencerUnite(const std::u16string& t, std::size_t i) {
  return t[i - 1] >= u'0' && t[i - 1] <= u'9' && t[i] >= u'a' && t[i] <= u'z';
}

// Whether the unit that the tokeniser cuts from its number starts at i, the
// character before being a digit and t[i] a lower-case letter.
bool DebutUniteApresNombre(const std::u16string& t, std::size_t n, std::size_t i) {
  std::size_t debut = i, fin = i;
  while (debut > 0 && EstDeMot(t[debut - 1])) --debut;
  while (fin < n && EstDeMot(t[fin])) ++fin;
  return DebutUniteCollee(std::u16string_view(t).substr(debut, fin - debut)) == i - debut;
}

// A word starts at i, where t[i] is a character of a word: after a character
// of no word (`apresMot` false), or at the unit that the tokeniser cuts from
// its number.
inline bool DebutDeMotApres(const std::u16string& t, std::size_t n, std::size_t i, bool apresMot) {
  return !apresMot || (PeutCommencerUnite(t, i) && DebutUniteApresNombre(t, n, i));
}

bool DebutDeMot(const std::u16string& t, std::size_t n, std::size_t i) {
  return EstDeMot(t[i]) && DebutDeMotApres(t, n, i, i > 0 && EstDeMot(t[i - 1]));
}

// The text with its «oe» and «ae» joined into «œ» and «æ» (a capital first
// letter gives the capital ligature), and the text offset of each character
// of it (one more for its end). False when the text holds no such pair.
bool JoinsLigatures(const std::u16string& t, std::size_t n, std::u16string& jointe,
                    std::vector<std::uint16_t>& origines) {
  // Most texts hold no pair.
  std::size_t i = 0;
  while (i + 1 < n && !kdt::EstPaireLigature(t[i], t[i + 1])) ++i;
  if (i + 1 >= n) return false;
  jointe.clear();
  origines.clear();
  for (i = 0; i < n; ++i) {
    origines.push_back(static_cast<std::uint16_t>(i));
    if (i + 1 < n && kdt::EstPaireLigature(t[i], t[i + 1])) {
      const bool majuscule = kdt::UniCaractere::EstMajuscule(t[i]);
      const bool o = kdt::UniCaractere::Minuscule(t[i]) == u'o';
      jointe.push_back(o ? (majuscule ? u'Œ' : u'œ') : (majuscule ? u'Æ' : u'æ'));
      ++i;
    } else {
      jointe.push_back(t[i]);
    }
  }
  origines.push_back(static_cast<std::uint16_t>(n));
  return true;
}
}  // namespace

AnalyseLexicale::AnalyseLexicale(const ContextePerso*, const rdico::InterfaceRechercheDico*,
                                 const rdico::InterfaceRechercheDicoStructure& structure, const kdt::ChaineN& texte,
                                 const rdico::OptionsRechercheDico& options, int, rdico::ListeFormesDico& formes) {
  const std::u16string& t = texte.U16();
  const std::size_t n = std::min<std::size_t>(t.size(), 0xFFFF);
  const kdt::AutomateAcycliqueMin& automate = structure.DonneAutomateFormes();
  // The spelling of each prefix found, in one buffer reused from prefix to
  // prefix and kept from look-up to look-up.
  kdt::TexteEmprunte tamponGraphie;
  kdt::ChaineN& graphie = *tamponGraphie;
  // Under the ligature tolerance, the text with its pairs joined («soeur»
  // reads «sœur»), walked again from each start the joining moved: only the
  // forms that take a joined ligature come from that walk, at cost 1.
  thread_local std::u16string jointe;
  thread_local std::vector<std::uint16_t> origines;
  const bool ligatures = options.Active(rdico::MalgrayLigature) && JoinsLigatures(t, n, jointe, origines);
  std::size_t j = 0;  // the character of `jointe` at text offset i, when there is one
  // Calls back the forms of the automaton that start at i of `u` (of length
  // `m`) and end at a token end, with their occurrence in the text.
  const auto parcours = [&](const std::u16string& u, std::size_t m, std::size_t i, const std::uint16_t* origine) {
    std::u16string_view reste(u.data() + i, m - i);
    automate.PrefixesDe(reste, true, [&](std::size_t l, std::uint32_t no, std::u16string_view forme) {
      std::size_t fin = i + l;
      bool finDeJeton = fin == m || !EstDeMot(u[fin]) || kdt::UniCaractere::EstApostrophe(u[fin - 1]);
      if (!finDeJeton) return;
      std::size_t debut = i;
      std::uint8_t cout = reste.substr(0, l) == forme ? 0 : 1;
      if (origine) {
        debut = origine[i];
        fin = origine[fin];
        if (fin - debut == l) return;
        cout = 1;
      }
      std::size_t avant = formes.size();
      kdt::AjusteTexte(graphie, forme.size());
      graphie.Assigne(forme);
      structure.DonneFormesPourNo(no, graphie, formes);
      for (std::size_t k = avant; k < formes.size(); ++k)
        formes[k]->MetsOccurrence(static_cast<std::uint16_t>(debut), static_cast<std::uint16_t>(fin), cout);
    });
  };
  // Whether the character before i belongs to a word, carried from one
  // character to the next.
  bool apresMot = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (ligatures)
      while (origines[j] < i) ++j;
    const bool deMot = EstDeMot(t[i]), avant = apresMot;
    apresMot = deMot;
    if (!deMot || !DebutDeMotApres(t, n, i, avant)) continue;
    ++debuts_;
    std::size_t premier = formes.size();
    parcours(t, n, i, nullptr);
    if (ligatures && origines[j] == i && DebutDeMot(jointe, jointe.size(), j))
      parcours(jointe, jointe.size(), j, origines.data());
    kdt::TrieStable(formes.begin() + static_cast<std::ptrdiff_t>(premier), formes.end(),
                    [](const auto& a, const auto& b) { return a->FinOccurrence() < b->FinOccurrence(); });
  }
}

}  // namespace lex
