// The co-occurrence table made from the verbs' construction codes.
//
// What the lexicon says of a verb is whether it is used intransitively (i),
// with a direct object (t), with an indirect object (n, x), pronominally (p,
// q, r), impersonally (m). Each verb gets the conditions that follow:
//   - the subject alone, at full weight when the verb is intransitive (or not
//     described), at 75 % otherwise (a transitive verb used absolutely);
//   - subject and direct object (t), the object a noun group or a pronoun;
//   - subject and attribute, for the few copulas listed below;
//   - subject and reflexive pronoun (p, q, r).
// The kinds a condition lists take the verb's own code lists, so the codes
// are read once, from the verb's relation list. Verbs of the same
// constructions share their entry and their relation list.
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "cooc/table_cooc.h"
#include "outils/lexique/sorties.h"

namespace lexique {

namespace {

// The copulas: what the lexicon does not tell.
const std::set<std::string> kVerbesAttributifs = {"être", "devenir", "redevenir", "sembler", "paraître",
                                                  "rester", "demeurer"};

constexpr std::uint8_t kNiveauPlein = 6;       // 128
constexpr std::uint8_t kNiveauTroisQuarts = 4;  // 96

void U16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void U32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

struct Constructions {
  bool intransitif = false, transitif = false, attributif = false, pronominal = false;
  auto operator<=>(const Constructions&) const = default;
};

Constructions Lis(const Mot& m) {
  const std::string& v = m.constructionsVerbe;
  auto car = [&](std::size_t i) { return i < v.size() ? v[i] : '_'; };
  Constructions c;
  c.intransitif = car(3) == 'i';
  c.transitif = car(4) == 't';
  c.pronominal = car(6) == 'p' || car(6) == 'q' || car(6) == 'r';
  c.attributif = kVerbesAttributifs.count(m.lemme) > 0;
  if (!c.transitif && !c.attributif && !c.pronominal) c.intransitif = true;  // not described: the subject alone
  return c;
}

}  // namespace

std::size_t EcritTableCooc(const Compilateur& c, const std::string& chemin) {
  std::vector<std::uint8_t> regions[TableCooc::kNbRegions];
  for (auto& r : regions) r = {0, 0};
  std::vector<std::uint8_t>& entrees = regions[TableCooc::kEntrees];
  std::vector<std::uint8_t>& relations = regions[TableCooc::kRelations];
  std::vector<std::uint8_t>& codes = regions[TableCooc::kCodes];
  // Condition ids are offsets of 18 and more (below are the group ids).
  relations.resize(18, 0);

  auto listeCodes = [&](std::initializer_list<std::uint16_t> l) {
    const auto o = static_cast<std::uint32_t>(codes.size());
    for (std::uint16_t code : l) {
      U16(codes, code);
      U32(codes, 0);
    }
    U16(codes, kFinListeCodesCooc);
    return o;
  };
  const std::uint32_t codesObjet = listeCodes({2616});
  const std::uint32_t codesAttribut = listeCodes({2613, 2616});
  const std::uint32_t codesReflechi = listeCodes({2454});

  // A relation list of (kind, code list) records.
  auto listeRelations = [&](std::initializer_list<std::pair<int, std::uint32_t>> l) {
    const auto o = static_cast<std::uint32_t>(relations.size());
    for (auto [genre, liste] : l) {
      relations.push_back(static_cast<std::uint8_t>(genre + 1));
      U32(relations, liste);
    }
    relations.push_back(0);
    return o;
  };
  const std::uint32_t conditionSujet = listeRelations({});
  const std::uint32_t conditionObjet = listeRelations({{1, 0}});
  const std::uint32_t conditionAttribut = listeRelations({{2, 0}});
  const std::uint32_t conditionReflechi = listeRelations({{5, 0}});

  std::map<Constructions, std::pair<std::uint32_t, std::uint32_t>> parConstructions;  // (relation list, entry)
  std::vector<LexemeCooc> lexemes;
  for (const Mot& m : c.Mots()) {
    if (m.categorie != 151 || m.no == 0) continue;
    const Constructions k = Lis(m);
    auto it = parConstructions.find(k);
    if (it == parConstructions.end()) {
      std::vector<std::pair<int, std::uint32_t>> propres;
      if (k.transitif) propres.push_back({1, codesObjet});
      if (k.attributif) propres.push_back({2, codesAttribut});
      if (k.pronominal) propres.push_back({5, codesReflechi});
      const auto liste = static_cast<std::uint32_t>(relations.size());
      for (auto [genre, l] : propres) {
        relations.push_back(static_cast<std::uint8_t>(genre + 1));
        U32(relations, l);
      }
      relations.push_back(0);
      const auto entree = static_cast<std::uint32_t>(entrees.size());
      auto condition = [&](std::uint32_t id, std::uint8_t niveau) {
        U32(entrees, id);
        entrees.push_back(niveau);
      };
      condition(conditionSujet, k.intransitif ? kNiveauPlein : kNiveauTroisQuarts);
      if (k.transitif) condition(conditionObjet, kNiveauPlein);
      if (k.attributif) condition(conditionAttribut, kNiveauPlein);
      if (k.pronominal) condition(conditionReflechi, kNiveauPlein);
      U32(entrees, 0);
      it = parConstructions.emplace(k, std::make_pair(liste, entree)).first;
    }
    lexemes.push_back({m.no, it->second.first, it->second.second});
  }
  std::sort(lexemes.begin(), lexemes.end(), [](const LexemeCooc& a, const LexemeCooc& b) { return a.noMot < b.noMot; });
  const std::uint16_t groupes[kNbGroupesCooc] = {};
  std::vector<std::uint8_t> octets = TableCooc::Ecris(regions, lexemes, groupes);
  TableCooc::Lis(octets, chemin);  // the reader's checks, before the file is written
  std::ofstream f(chemin, std::ios::binary);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  if (!f) throw ErreurLexique("écriture impossible : " + chemin);
  return lexemes.size();
}

}  // namespace lexique
