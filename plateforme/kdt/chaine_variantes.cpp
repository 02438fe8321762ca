#include "kdt/chaine_variantes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "kdt/chaine_malgray.h"

namespace kdt {

namespace {
constexpr std::size_t kMaxChoix = 8;

// The written-out letters of a ligature character (ChaineN::Deligature's
// table), or empty for another character.
std::u16string Ecrite(char16_t c) {
  ChaineN t(std::u16string(1, c));
  t.Deligature();
  return t.U16() == std::u16string(1, c) ? std::u16string() : t.U16();
}

struct Remplacement {
  std::size_t position;
  std::size_t longueur;
  std::u16string par;
};

// Every non-empty choice of the replacements, as binary numbers; past
// kMaxChoix replacements only the choice of all.
ListeC<ChaineN> Combine(const std::u16string& texte, const std::vector<Remplacement>& r) {
  ListeC<ChaineN> formes;
  if (r.empty()) return formes;
  const std::uint32_t tous = r.size() > kMaxChoix ? 0 : (1u << r.size()) - 1;
  const std::uint32_t premier = r.size() > kMaxChoix ? 0 : 1;
  for (std::uint32_t choix = premier; choix <= tous; ++choix) {
    std::u16string f;
    std::size_t lu = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (tous && !(choix & (1u << i))) continue;
      f.append(texte, lu, r[i].position - lu);
      f += r[i].par;
      lu = r[i].position + r[i].longueur;
    }
    f.append(texte, lu);
    formes.emplace_back(f);
  }
  return formes;
}

bool EstPaireLigaturable(char16_t a, char16_t b, bool casse) {
  const char16_t x = UniCaractere::Minuscule(a), y = UniCaractere::Minuscule(b);
  if ((x != u'o' && x != u'a') || y != u'e') return false;
  return casse || !(UniCaractere::EstMinuscule(a) && UniCaractere::EstMajuscule(b));
}
}  // namespace

bool EstLigaturay(const ChaineN& texte) {
  for (char16_t c : texte.U16())
    if (c == u'œ' || c == u'Œ' || c == u'æ' || c == u'Æ') return true;
  return false;
}

bool EstLigaturable(const ChaineN& texte, unsigned malgray) {
  const std::u16string& t = texte.U16();
  for (std::size_t i = 0; i + 1 < t.size(); ++i)
    if (EstPaireLigaturable(t[i], t[i + 1], (malgray & kMalgrayCasse) != 0)) return true;
  return false;
}

ListeC<ChaineN> FormesDeligatureesPossibles(const ChaineN& texte, const EnsembleTriay<char16_t>& ligatures) {
  std::vector<Remplacement> r;
  const std::u16string& t = texte.U16();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (ligatures.Contient(t[i]))
      if (std::u16string e = Ecrite(t[i]); !e.empty()) r.push_back({i, 1, std::move(e)});
  return Combine(t, r);
}

ListeC<ChaineN> FormesLigatureesPossibles(const ChaineN& texte, const EnsembleTriay<char16_t>& ligatures) {
  // The letters each ligature of the set writes out, and for a capital pair
  // its title-case spelling («Oe» for Œ).
  std::vector<std::pair<std::u16string, char16_t>> paires;
  for (char16_t l : ligatures) {
    std::u16string e = Ecrite(l);
    if (e.size() < 2) continue;
    if (e.size() == 2 && UniCaractere::EstMajuscule(e[1]))
      paires.emplace_back(std::u16string{e[0], UniCaractere::Minuscule(e[1])}, l);
    paires.emplace_back(std::move(e), l);
  }
  std::vector<Remplacement> r;
  const std::u16string& t = texte.U16();
  for (std::size_t i = 0; i < t.size();) {
    std::size_t pris = 0;
    for (const auto& [lettres, l] : paires)
      if (lettres.size() > pris && t.compare(i, lettres.size(), lettres) == 0) {
        if (pris) r.pop_back();
        r.push_back({i, lettres.size(), std::u16string(1, l)});
        pris = lettres.size();
      }
    i += pris ? pris : 1;
  }
  return Combine(t, r);
}

ChaineN NettoieBlancs(const ChaineN& texte) {
  std::u16string r;
  r.reserve(texte.Longueur());
  for (char16_t c : texte.U16())
    if (!UniCaractere::EstBlanc(c)) r.push_back(c);
  return ChaineN(std::move(r));
}

}  // namespace kdt
