#include <algorithm>
#include <map>

#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "kdt/chemin.h"
#include "kdt/donnees_indexees.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "outils/lexique/dico.h"

namespace lexique {
namespace {

const Forme& FormeCanonique(const Mot& m) {
  auto f = std::find_if(m.formes.begin(), m.formes.end(), [&](const Forme& x) { return x.graphie == m.lemme; });
  return f != m.formes.end() ? *f : m.formes.front();
}

// The spelling system of a word: that of its canonical form (1 traditional
// only, 2 rectified only, 3 both).
unsigned Orthographe(const Mot& m) { return FormeCanonique(m).info & 3u; }

// The key that a traditional spelling and its rectified one share: no
// accents, no hyphens, lower case.
std::u16string CleVariante(const std::string& lemme) {
  std::u16string r;
  for (char16_t c : SansAccents(Minuscules(VersU16(lemme))))
    if (c != u'-') r += c;
  return r;
}

PaireNoFormeRegions PaireCanonique(const Mot& m, const std::map<std::string, std::uint32_t>& noForme) {
  const Forme& f0 = FormeCanonique(m);
  return {noForme.at(f0.graphie), static_cast<std::uint8_t>(f0.info & 3u)};
}

// Code units a spelling shares with the start of the lemma.
std::size_t DebutCommun(const std::string& graphie, const std::string& lemme) {
  const std::size_t n = std::min(graphie.size(), lemme.size());
  return static_cast<std::size_t>(std::mismatch(graphie.begin(), graphie.begin() + static_cast<std::ptrdiff_t>(n),
                                                lemme.begin())
                                      .first -
                                  graphie.begin());
}

// Fills the record's own form and inflections from a word. The spellings of
// one inflection are read first to last and most readers keep the first: the
// forms sharing more of the lemma's start come first, so that a word whose
// lexicon entries also hold prefixed words («mètre» and «kilomètre», «attomètre»)
// inflects into itself.
template <typename S>
void RemplisFormes(S& s, const Mot& m, const std::map<std::string, std::uint32_t>& noForme) {
  s.MetsPaire(PaireCanonique(m, noForme));
  std::vector<const Forme*> formes;
  formes.reserve(m.formes.size());
  for (const auto& f : m.formes) formes.push_back(&f);
  std::stable_sort(formes.begin(), formes.end(), [&](const Forme* a, const Forme* b) {
    return DebutCommun(a->graphie, m.lemme) > DebutCommun(b->graphie, m.lemme);
  });
  for (const Forme* pf : formes)
    for (const auto& x : pf->flexions) {
      const Forme& f = *pf;
      auto e = std::make_shared<StructureFlexionFrancais>();
      e->NoFlexion = x.no;
      e->MetsPaire({noForme.at(f.graphie), x.regions});
      s.Flexions.push_back(std::move(e));
    }
}

}  // namespace

std::map<std::size_t, std::size_t> VariantesOrthographiques(const Compilateur& c) {
  // (key, category) -> the words of one spelling system only, traditional then rectified.
  std::map<std::pair<std::u16string, std::uint16_t>, std::pair<std::vector<std::size_t>, std::vector<std::size_t>>>
      groupes;
  for (std::size_t i = 0; i < c.Mots().size(); ++i) {
    const Mot& m = c.Mots()[i];
    if (m.formes.empty()) continue;
    unsigned o = Orthographe(m);
    if (o != kFormeTraditionnelle && o != kFormeRectifiee) continue;
    auto& g = groupes[{CleVariante(m.lemme), m.categorie}];
    (o == kFormeTraditionnelle ? g.first : g.second).push_back(i);
  }
  std::map<std::size_t, std::size_t> r;
  for (const auto& [_, g] : groupes)
    if (g.first.size() == 1 && g.second.size() == 1) {
      r[g.first[0]] = g.second[0];
      r[g.second[0]] = g.first[0];
    }
  return r;
}

std::size_t EcritFlexionsVariantes(const Compilateur& c, const std::string& chemin) {
  std::map<std::string, std::uint32_t> noForme;
  for (const auto& [g, _] : c.FormesTriees()) noForme.emplace(g, static_cast<std::uint32_t>(noForme.size()));
  std::map<std::size_t, std::size_t> variantes = VariantesOrthographiques(c);
  std::vector<std::pair<std::uint32_t, std::size_t>> parNo;
  for (std::size_t i = 0; i < c.Mots().size(); ++i) parNo.emplace_back(c.Mots()[i].no, i);
  std::sort(parNo.begin(), parNo.end());
  kdt::EcrivainDonneesClefsEntier index;
  for (const auto& [no, i] : parNo) {
    const Mot& m = c.Mots()[i];
    StructureFlexionsVariantesFrancais s;
    if (auto v = variantes.find(i); v != variantes.end()) {
      // Variant 0 is the word's own spelling (the variant number of its
      // forms), variant 1 the other one.
      s.MetsPaire(PaireCanonique(m, noForme));
      for (std::size_t j : {i, v->second}) {
        auto variante = std::make_shared<StructureVarianteFrancais>();
        RemplisFormes(*variante, c.Mots()[j], noForme);
        s.Variantes.push_back(std::move(variante));
      }
    } else {
      RemplisFormes(s, m, noForme);
    }
    kdt::TamponEcriture t;
    try {
      s.Ecris(t);
    } catch (const kdt::exceptions::IndexHorsBorne& e) {
      throw ErreurLexique("flexions de «" + m.lemme + "» : " + e.what() + " (numéro de forme de 20 bits au plus)");
    }
    index.Ajoute(no, t);
  }
  kdt::TamponEcriture t;
  index.Termine(t);
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin), t.Octets().data(), t.Taille());
  return variantes.size() / 2;
}

}  // namespace lexique
