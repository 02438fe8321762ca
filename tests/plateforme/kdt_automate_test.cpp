// Core-library formats: Elias codes, strings, automata, by-number data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <tuple>

#include "kdt/automate.h"
#include "kdt/donnees_indexees.h"
#include "kdt/exceptions.h"
#include "kdt/recuperation_decrite.h"
#include "kdt/serialiseurs.h"

namespace {

using kdt::AutomateAcycliqueMin;
using kdt::ChaineN;

kdt::TamponMemoire Vue(const kdt::TamponEcriture& t) {
  return kdt::TamponMemoire(t.Octets().data(), t.Taille(), "test");
}

TEST(KdtSerialiseurs, EliasAllerRetourAuxBornesDeChaqueLongueur) {
  std::vector<std::uint64_t> valeurs = {
      0, 1, 127, 128, 16383, 16384, 0xFFFFFFFFull, 0xFFFFFFFFFFFFFFull, 0x100000000000000ull, ~0ull};
  for (unsigned b = 1; b < 64; ++b) valeurs.push_back((1ull << b) - 1), valeurs.push_back(1ull << b);
  kdt::TamponEcriture t;
  for (auto v : valeurs) kdt::SerialiseurVarElias::Ecris(t, v);
  auto vue = Vue(t);
  for (auto v : valeurs) EXPECT_EQ(kdt::SerialiseurVarElias::Lis64(vue), v);
  EXPECT_EQ(vue.Restant(), 0u);
  EXPECT_EQ(kdt::SerialiseurVarElias::Taille(127), 1u);
  EXPECT_EQ(kdt::SerialiseurVarElias::Taille(128), 2u);
  EXPECT_EQ(kdt::SerialiseurVarElias::Taille(~0ull), 9u);
}

TEST(KdtSerialiseurs, LecturesHorsBornesEtLargeursRefusees) {
  kdt::TamponEcriture t;
  kdt::SerialiseurVarElias::Ecris(t, 70000);
  kdt::SerialiseChaine::Ecris(t, ChaineN("été"));
  auto vue = Vue(t);
  EXPECT_THROW(kdt::SerialiseurVarElias::Lis16(vue), kdt::exceptions::Exception);
  EXPECT_EQ(kdt::SerialiseChaine::Lis(vue), ChaineN("été"));
  EXPECT_THROW(vue.LisOctet(), kdt::exceptions::Exception);
  // A truncated code and a string longer than what is left.
  kdt::TamponMemoire courte(t.Octets().data(), 1, "test");
  EXPECT_THROW(kdt::SerialiseurVarElias::Lis64(courte), kdt::exceptions::Exception);
  kdt::TamponEcriture s;
  kdt::SerialiseurVarElias::Ecris(s, 1000);
  auto vs = Vue(s);
  try {
    kdt::SerialiseChaine::Lis(vs);
    FAIL();
  } catch (const kdt::exceptions::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("test"), std::string::npos);
  }
}

struct Automate {
  kdt::TamponEcriture octets;
  AutomateAcycliqueMin a;
  explicit Automate(std::vector<std::u16string> formes, const std::vector<std::uint32_t>* valeurs = nullptr) {
    kdt::ConstructeurAutomate c;
    for (std::size_t i = 0; i < formes.size(); ++i)
      valeurs ? c.AjouteAvecValeur(formes[i], (*valeurs)[i]) : c.Ajoute(formes[i]);
    c.Termine(octets);
    a = AutomateAcycliqueMin(octets.Octets().data(), octets.Taille(), "test", 0);
  }
};

// The same spellings written backwards.
std::unique_ptr<Automate> Inverse(std::vector<std::u16string> formes) {
  for (auto& f : formes) std::reverse(f.begin(), f.end());
  std::sort(formes.begin(), formes.end());
  return std::make_unique<Automate>(std::move(formes));
}

TEST(KdtAutomate, LeNumeroEstLeRangDansLesDeuxSens) {
  std::vector<std::u16string> formes = {u"",   u"a",    u"ab",    u"abc", u"abd",  u"b",
                                        u"bc", u"chat", u"chats", u"été", u"étés", u"œuvre"};
  std::sort(formes.begin(), formes.end());
  Automate x(formes);
  ASSERT_EQ(x.a.NbFormes(), formes.size());
  EXPECT_EQ(x.a.DonneTailleTotal(), x.octets.Taille());
  for (std::size_t i = 0; i < formes.size(); ++i) {
    EXPECT_EQ(x.a.NoPourForme(formes[i]), static_cast<std::int64_t>(i));
    EXPECT_EQ(x.a.FormePourNo(static_cast<std::uint32_t>(i)).U16(), formes[i]);
  }
  for (auto absente : {u"abe", u"c", u"chatte", u"ét"}) EXPECT_EQ(x.a.NoPourForme(absente), -1);
  EXPECT_TRUE(x.a.FormePourNo(static_cast<std::uint32_t>(formes.size())).EstNulle());
}

TEST(KdtAutomate, GrandEnsembleAleatoireMinimalEtExact) {
  std::mt19937 gen(7);
  std::set<std::u16string> ensemble;
  while (ensemble.size() < 20000) {
    std::u16string s;
    std::size_t l = 1 + gen() % 9;
    for (std::size_t i = 0; i < l; ++i) s.push_back(static_cast<char16_t>(u'a' + gen() % 6));
    s += (gen() % 2) ? u"ation" : u"er";
    ensemble.insert(s);
  }
  std::vector<std::u16string> formes(ensemble.begin(), ensemble.end());
  Automate x(formes);
  for (std::size_t i = 0; i < formes.size(); i += 7) {
    EXPECT_EQ(x.a.NoPourForme(formes[i]), static_cast<std::int64_t>(i));
    EXPECT_EQ(x.a.FormePourNo(static_cast<std::uint32_t>(i)).U16(), formes[i]);
  }
  // Shared suffixes are merged: far fewer states than characters.
  std::size_t caracteres = 0;
  for (auto& f : formes) caracteres += f.size();
  EXPECT_LT(x.octets.Taille(), caracteres * 12 / 2);
}

TEST(KdtAutomate, OrdreEtRepetitionRefuses) {
  kdt::ConstructeurAutomate c;
  c.Ajoute(u"b");
  EXPECT_THROW(c.Ajoute(u"a"), kdt::exceptions::Exception);
  EXPECT_THROW(c.Ajoute(u"b"), kdt::exceptions::Exception);
}

TEST(KdtAutomate, AutomateVideNeTrouveRien) {
  Automate x({});
  AutomateAcycliqueMin::VecteurFormes r;
  x.a.FormesPour(u"a", r, {});
  x.a.FormesCommencant(u"", r, {});
  EXPECT_TRUE(r.empty());
  EXPECT_EQ(x.a.NoPourForme(u""), -1);
}

TEST(KdtAutomate, ValeursParRangEtPrefixes) {
  std::vector<std::u16string> formes = {u"de", u"pomme", u"pomme de terre", u"pommes"};
  std::vector<std::uint32_t> valeurs = {40, 41, 42, 43};
  Automate x(formes, &valeurs);
  AutomateAcycliqueMin::VecteurFormes r;
  x.a.FormesPour(u"pomme de terre", r, {});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].NoForme, 42u);
  r.clear();
  x.a.FormesCommencant(u"pomme", r, {});
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].Forme, ChaineN("pomme"));
  EXPECT_EQ(r[2].NoForme, 43u);
  std::vector<std::pair<std::size_t, std::uint32_t>> prefixes;
  x.a.PrefixesDe(u"Pomme de terre cuite", true,
                 [&](std::size_t l, std::uint32_t no, std::u16string_view) { prefixes.emplace_back(l, no); });
  EXPECT_EQ(prefixes, (std::vector<std::pair<std::size_t, std::uint32_t>>{{5, 41}, {14, 42}}));
}

TEST(KdtAutomate, RechercheTolerantePlusPetitCoutParForme) {
  Automate x({u"chant", u"chat", u"chats", u"chien", u"rat"});
  auto cherche = [&](std::u16string_view q, std::uint8_t max) {
    AutomateAcycliqueMin::VecteurFormes r;
    AutomateAcycliqueMin::OptionRecherche o;
    o.MaxErreurs = max;
    x.a.FormesPour(q, r, o, [](kdt::RecuperationFormeParams& p) {
      return kdt::RecuperationGraphiqueFormeAccepte(p, kdt::MatriceCoutsGraphiques{});
    });
    std::map<std::u16string, int> m;
    for (auto& f : r) m[f.Forme.U16()] = f.NbErreurs;
    return m;
  };
  auto r = cherche(u"caht", 2);  // swapped letters
  EXPECT_EQ(r[u"chat"], 2);
  EXPECT_FALSE(r.count(u"chien"));
  EXPECT_EQ(cherche(u"chat", 2)[u"chat"], 0);
  EXPECT_EQ(cherche(u"chât", 2)[u"chat"], 1);   // accent
  EXPECT_EQ(cherche(u"chatt", 2)[u"chat"], 1);  // doubled letter
  EXPECT_TRUE(cherche(u"xyz", 2).empty());
}

// The recovery of the tests of the tolerant search: the generic graphic
// errors, a rewrite of two letters that obliges the walk to take a given
// letter next, and with two of cost left: two that change the length («ph»
// read as «f», «x» as «ks») and a typed «a» read as an «e» in any case after
// «r» (and a prefix of two letters at least).
bool RecuperationEssai(kdt::RecuperationFormeParams& p) {
  kdt::RecuperationGraphiqueFormeAccepte(p, kdt::MatriceCoutsGraphiques{});
  if (p.k + 1 <= p.K && p.i + 1 < p.n && p.T[p.i] == u'o' && p.T[p.i + 1] == u'e' && p.c == u'e')
    kdt::RecuperationFormeAjoute(p, 1, 2, u"o");
  if (p.k + 2 <= p.K && p.i + 1 < p.n && p.T[p.i] == u'p' && p.T[p.i + 1] == u'h' && p.c == u'f')
    kdt::RecuperationFormeAjoute(p, 1, 2);
  if (p.k + 2 <= p.K && p.i < p.n && p.T[p.i] == u'x' && p.c == u'k') kdt::RecuperationFormeAjoute(p, 1, 1, u"s");
  if (p.k + 2 <= p.K && p.m >= 2 && p.P[p.m - 1] == u'r' && p.i < p.n && p.T[p.i] == u'a' && p.c2 == u'e')
    kdt::RecuperationFormeAjoute(p, 1, 1);
  return !p.transformations.empty();
}

// The tolerant search against its definition: for each stored spelling, the
// least cost of reading the typed text as it through the recovery's
// transformations (the rest of the typed text dropped at 2 a character), with
// the full walk, with the walk that reads the rest as it is once the cost
// left is below the recovery's cheapest transformation, and with the walk
// that asks the recovery about the typed, previous and next letters only
// once the cost left is below 2 (the matrix's substitution and insertion);
// and with the recovery told by its arcs (listed once per typed word), to the
// walk or asked at every step through them.
TEST(KdtAutomate, RechercheToleranteSelonSaDefinition) {
  std::mt19937 hasard(5);
  std::set<std::u16string> ensemble;
  const std::u16string alphabet = u"abdeéfhiklnoprstxEœ";
  // One spelling in eight is longer.
  while (ensemble.size() < 1500) {
    std::u16string f;
    for (int n = ensemble.size() % 8 ? 2 + hasard() % 6 : 6 + hasard() % 14; n-- > 0;)
      f.push_back(alphabet[hasard() % alphabet.size()]);
    ensemble.insert(f);
  }
  const std::vector<std::u16string> formes(ensemble.begin(), ensemble.end());
  Automate x(formes);
  // The same automaton told its inverse.
  const std::unique_ptr<Automate> inverse = Inverse(formes);
  AutomateAcycliqueMin avecInverse = x.a;
  avecInverse.AssocieInverse(&inverse->a);
  const kdt::RecuperationForme recuperation = &RecuperationEssai;
  // The same recovery, described.
  static const kdt::RecuperationDecrite decrite{
      kdt::MatriceCoutsGraphiques{},
      [](std::u16string_view T, std::u16string_view, std::uint8_t K, std::vector<kdt::ArcRecuperation>& arcs) {
        for (std::uint32_t i = 0; i < T.size(); ++i) {
          if (K >= 1 && i + 1 < T.size() && T[i] == u'o' && T[i + 1] == u'e')
            arcs.push_back({i, u'e', false, static_cast<std::uint8_t>(K - 1), 0, nullptr, 1, 2, u"o"});
          if (K >= 2 && i + 1 < T.size() && T[i] == u'p' && T[i + 1] == u'h')
            arcs.push_back({i, u'f', false, static_cast<std::uint8_t>(K - 2), 0, nullptr, 1, 2, {}});
          if (K >= 2 && T[i] == u'x')
            arcs.push_back({i, u'k', false, static_cast<std::uint8_t>(K - 2), 0, nullptr, 1, 1, u"s"});
          if (K >= 2 && T[i] == u'a')
            arcs.push_back(
                {i, u'e', true, static_cast<std::uint8_t>(K - 2), 2, [](char16_t c) { return c == u'r'; }, 1, 1, {}});
        }
      }};
  // The recovery asked at every step, then told by its arcs, then asked at
  // every step through its arcs.
  const kdt::RecuperationForme selonArcs = [](kdt::RecuperationFormeParams& p) {
    return kdt::RecuperationSelonArcs(p, decrite);
  };
  const std::pair<kdt::RecuperationForme, const kdt::RecuperationDecrite*> marches[] = {
      {recuperation, nullptr}, {recuperation, &decrite}, {selonArcs, nullptr}};
  auto fold = [](std::u16string s) {
    for (auto& c : s) c = kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c));
    return s;
  };
  // Least cost of reading `q` as `w`, or -1.
  auto coutSelonDefinition = [&](const std::u16string& q, const std::u16string& w, unsigned K) {
    const std::u16string q2 = fold(q);
    int meilleur = -1;
    std::map<std::tuple<std::size_t, std::size_t, std::u16string>, unsigned> vus;
    auto marche = [&](auto&& soi, std::size_t j, std::size_t i, unsigned k, std::u16string_view suite) -> void {
      auto [it, nouveau] = vus.try_emplace({j, i, std::u16string(suite)}, k);
      if (!nouveau) {
        if (it->second <= k) return;
        it->second = k;
      }
      if (j == w.size()) {
        const unsigned total = static_cast<unsigned>(k + 2 * (q.size() - i));
        if (suite.empty() && total <= K && (meilleur < 0 || static_cast<int>(total) < meilleur)) meilleur = total;
        return;
      }
      const char16_t c = w[j];
      if (!suite.empty()) {
        if (c == suite[0]) soi(soi, j + 1, i, k, suite.substr(1));
        return;
      }
      const bool exact = i < q.size() && c == q[i];
      if (exact) soi(soi, j + 1, i + 1, k, {});
      kdt::RecuperationFormeParams p;
      p.T = q;
      p.T2 = q2;
      p.n = q.size();
      p.i = i;
      p.c = c;
      p.c2 = fold(std::u16string(1, c))[0];
      p.P = std::u16string_view(w).substr(0, j);
      p.m = j;
      p.k = static_cast<std::uint8_t>(k);
      p.K = static_cast<std::uint8_t>(K);
      if (!recuperation(p)) return;
      for (const auto& t : p.transformations)
        if (!(exact && t.consommes == 1 && t.suite.empty()) && k + t.cout <= K && i + t.consommes <= q.size())
          soi(soi, j + 1, i + t.consommes, k + t.cout, t.suite);
    };
    marche(marche, 0, 0, 0, {});
    return meilleur;
  };
  int avecReponse = 0;
  for (int essai = 0; essai < 40; ++essai) {
    std::u16string q = formes[hasard() % formes.size()];
    for (int e = hasard() % 3; e-- > 0;) q[hasard() % q.size()] = alphabet[hasard() % alphabet.size()];
    if (essai % 5 == 0) q += u"oe";
    if (essai % 6 == 2) q.insert(hasard() % q.size(), u"ph");
    if (essai % 7 == 3) q.insert(hasard() % q.size(), u"x");
    if (essai % 4 == 1) std::replace(q.begin(), q.end(), u'e', u'a');
    for (std::uint8_t K : {2, 3, 4}) {
      std::map<std::uint32_t, int> attendu;
      for (std::uint32_t no = 0; no < formes.size(); ++no)
        if (int c = coutSelonDefinition(q, formes[no], K); c >= 0) attendu[no] = c;
      for (std::uint8_t coutMin : {0, 1})
        for (std::uint8_t coutAutre : {0, 2})
          for (const auto& [r, d] : marches)
            for (const AutomateAcycliqueMin* a : {&x.a, &avecInverse}) {
              AutomateAcycliqueMin::OptionRecherche o;
              o.MaxErreurs = K;
              o.CoutMinimalRecuperation = coutMin;
              o.CoutMinimalAutreCaractere = coutAutre;
              o.Decrite = d;
              AutomateAcycliqueMin::VecteurFormes items;
              a->FormesPour(q, items, o, r);
              std::map<std::uint32_t, int> trouve;
              for (const auto& f : items) {
                trouve[f.NoForme] = f.NbErreurs;
                EXPECT_EQ(f.Forme.U16(), formes[f.NoForme]);
              }
              EXPECT_EQ(trouve, attendu) << kdt::Utf16VersUtf8(q) << " K=" << int(K) << " coutMin=" << int(coutMin)
                                         << " coutAutre=" << int(coutAutre) << " décrite=" << (d != nullptr)
                                         << " selon les arcs=" << (r != recuperation) << " inverse=" << (a != &x.a);
            }
      avecReponse += !attendu.empty();
    }
  }
  EXPECT_GT(avecReponse, 40);
}

// A tolerant search made again (a thread keeps the items of its last ones)
// gives what it gave, with the result limit counted on what the caller's list
// already holds, and an automaton read where another one was gives its own.
TEST(KdtAutomate, RechercheToleranteRefaiteDonneLesMemesItems) {
  using Items = std::vector<std::tuple<std::u16string, std::uint32_t, int>>;
  const kdt::RecuperationForme recuperation = [](kdt::RecuperationFormeParams& p) {
    return kdt::RecuperationGraphiqueFormeAccepte(p, kdt::MatriceCoutsGraphiques{});
  };
  auto cherche = [&](const AutomateAcycliqueMin& a, std::u16string_view q, std::uint32_t maxResultats = 0,
                     std::size_t dejaLa = 0) {
    AutomateAcycliqueMin::VecteurFormes r(dejaLa);
    AutomateAcycliqueMin::OptionRecherche o;
    o.MaxErreurs = 2;
    o.MaxResultats = maxResultats;
    a.FormesPour(q, r, o, recuperation);
    Items items;
    for (std::size_t i = dejaLa; i < r.size(); ++i) items.emplace_back(r[i].Forme.U16(), r[i].NoForme, r[i].NbErreurs);
    return items;
  };
  std::optional<Automate> x(std::in_place, std::vector<std::u16string>{u"chant", u"chat", u"chats", u"rat"});
  const Items chatt = cherche(x->a, u"chatt");
  ASSERT_EQ(chatt.size(), 3u);  // chant, chat, chats
  EXPECT_EQ(cherche(x->a, u"chatt"), chatt);
  struct Cas {
    std::uint32_t maxResultats;
    std::size_t dejaLa, attendus;
  };
  for (const Cas& c : {Cas{2, 0, 2}, Cas{2, 1, 1}, Cas{1, 1, 0}, Cas{0, 3, 3}})
    EXPECT_EQ(cherche(x->a, u"chatt", c.maxResultats, c.dejaLa), Items(chatt.begin(), chatt.begin() + c.attendus));
  // Past many other searches (kept ones renewed), still the same items.
  for (int i = 0; i < 5000; ++i) cherche(x->a, u"r" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                                                   std::u16string(1, static_cast<char16_t>(0x100 + i)));
  EXPECT_EQ(cherche(x->a, u"chatt"), chatt);
  // Another automaton in the same place.
  x.reset();
  x.emplace(std::vector<std::u16string>{u"chatte", u"patte"});
  EXPECT_EQ(cherche(x->a, u"chatt"), (Items{{u"chatte", 0, 2}}));
}

// The search ignoring case, diacritics or both against its definition: every
// stored spelling of the typed length whose characters are each the typed
// one or fold as it does, in the automaton's order, with its number. The
// spellings mix ASCII, accented and non-letter characters in both cases, so
// that a state's transitions below and above U+0080 both match.
TEST(KdtAutomate, RechercheSansCasseSelonSaDefinition) {
  std::mt19937 hasard(11);
  // With a letter whose upper case lies past the Latin blocks (σ, Σ, ς), a
  // sign folding into ASCII (the Kelvin sign) and the dictionary's apostrophe.
  const std::u16string alphabet = u"aAeEoOcC-1éÉèÈêàÀçÇœŒkK\u212A\u2019σΣς";
  std::set<std::u16string> ensemble;
  while (ensemble.size() < 3000) {
    std::u16string f;
    for (int n = 1 + hasard() % 4; n-- > 0;) f.push_back(alphabet[hasard() % alphabet.size()]);
    ensemble.insert(f);
  }
  const std::vector<std::u16string> formes(ensemble.begin(), ensemble.end());
  Automate x(formes);
  using kdt::UniCaractere::Minuscule;
  using kdt::UniCaractere::SansAccent;
  for (const auto& mode : {std::pair{true, true}, {true, false}, {false, true}}) {
    const bool casse = mode.first, accent = mode.second;
    auto plie = [&](char16_t c) {
      return casse && accent ? SansAccent(Minuscule(c)) : casse ? Minuscule(c) : SansAccent(c);
    };
    AutomateAcycliqueMin::OptionRecherche o;
    o.MalgrayCasse = casse;
    o.MalgrayAccent = accent;
    for (int essai = 0; essai < 400; ++essai) {
      std::u16string q;
      for (int n = 1 + hasard() % 4; n-- > 0;) q.push_back(alphabet[hasard() % alphabet.size()]);
      std::vector<std::pair<std::u16string, std::uint32_t>> attendu, obtenu;
      for (std::size_t i = 0; i < formes.size(); ++i) {
        const std::u16string& f = formes[i];
        bool egal = f.size() == q.size();
        for (std::size_t j = 0; egal && j < f.size(); ++j) egal = f[j] == q[j] || plie(f[j]) == plie(q[j]);
        if (egal) attendu.emplace_back(f, static_cast<std::uint32_t>(i));
      }
      AutomateAcycliqueMin::VecteurFormes r;
      x.a.FormesPour(q, r, o);
      for (const auto& f : r) obtenu.emplace_back(f.Forme.U16(), f.NoForme);
      ASSERT_EQ(obtenu, attendu) << "casse " << casse << " accent " << accent << " essai " << essai;
      ASSERT_EQ(x.a.AFormePour(q, o), !attendu.empty())
          << "casse " << casse << " accent " << accent << " essai " << essai;
      ASSERT_EQ(x.a.AFormePour(q, {}), ensemble.count(q) > 0) << "essai " << essai;
      // A beginning: some spelling at least as long, equal so far.
      const bool commence = std::any_of(formes.begin(), formes.end(), [&](const std::u16string& f) {
        bool egal = f.size() >= q.size();
        for (std::size_t j = 0; egal && j < q.size(); ++j) egal = f[j] == q[j] || plie(f[j]) == plie(q[j]);
        return egal;
      });
      const bool commenceTelQuel = std::any_of(formes.begin(), formes.end(),
                                               [&](const std::u16string& f) { return f.starts_with(q); });
      ASSERT_EQ(x.a.AFormeCommencant(q, o), commence) << "casse " << casse << " accent " << accent << " essai " << essai;
      ASSERT_EQ(x.a.AFormeCommencant(q, {}), commenceTelQuel) << "essai " << essai;
    }
  }
  EXPECT_TRUE(x.a.AFormeCommencant(u"", {}));
  EXPECT_FALSE(Automate(std::vector<std::u16string>{}).a.AFormeCommencant(u"", {}));
  // The prefix walk: every spelling equal but for case to a prefix of the
  // text, in rank order; as it is when case counts.
  for (const bool sansCasse : {true, false}) {
    for (int essai = 0; essai < 400; ++essai) {
      std::u16string q;
      for (int n = 1 + hasard() % 6; n-- > 0;) q.push_back(alphabet[hasard() % alphabet.size()]);
      std::vector<std::pair<std::u16string, std::uint32_t>> attendu, obtenu;
      for (std::size_t i = 0; i < formes.size(); ++i) {
        const std::u16string& f = formes[i];
        bool prefixe = f.size() <= q.size();
        for (std::size_t j = 0; prefixe && j < f.size(); ++j)
          prefixe = f[j] == q[j] || (sansCasse && Minuscule(f[j]) == Minuscule(q[j]));
        if (prefixe) attendu.emplace_back(f, static_cast<std::uint32_t>(i));
      }
      x.a.PrefixesDe(q, sansCasse, [&](std::size_t l, std::uint32_t no, std::u16string_view forme) {
        EXPECT_EQ(l, forme.size());
        obtenu.emplace_back(forme, no);
      });
      ASSERT_EQ(obtenu, attendu) << "sans casse " << sansCasse << " essai " << essai;
    }
  }
}

// Walks asked again, in either case mode, on texts that share what a walk
// reads, from a walk called back, and on another automaton: each answer is
// that of its own text.
// Texts checked in code order share the walk of their common beginning: the
// answers stay those of the search, past the automaton changing (another one
// in the same place too) and the way of folding.
TEST(KdtAutomate, FormesRepliaysEnOrdreCommeLaRecherche) {
  std::mt19937 hasard(5);
  const std::u16string alphabet = u"aAeEéÉèoOœ-";
  const auto tire = [&](std::size_t combien) {
    std::set<std::u16string> ensemble;
    while (ensemble.size() < combien) {
      std::u16string f;
      for (int n = 1 + hasard() % 6; n-- > 0;) f.push_back(alphabet[hasard() % alphabet.size()]);
      ensemble.insert(f);
    }
    return std::vector<std::u16string>(ensemble.begin(), ensemble.end());
  };
  const std::vector<std::u16string> textes = tire(3000);
  std::optional<Automate> x(std::in_place, tire(1500));
  const Automate y(tire(1500));
  const auto verifie = [&](const AutomateAcycliqueMin& a, const std::u16string& q,
                           const AutomateAcycliqueMin::OptionRecherche& o) {
    AutomateAcycliqueMin::VecteurFormes r;
    a.FormesPour(q, r, o);
    ASSERT_EQ(a.AFormePour(q, o), !r.empty()) << "casse " << o.MalgrayCasse << " accent " << o.MalgrayAccent;
  };
  for (int tour = 0; tour < 2; ++tour) {
    for (const auto& [casse, accent] : {std::pair{true, true}, {true, false}, {false, true}}) {
      AutomateAcycliqueMin::OptionRecherche o;
      o.MalgrayCasse = casse;
      o.MalgrayAccent = accent;
      for (const AutomateAcycliqueMin* a : std::initializer_list<const AutomateAcycliqueMin*>{&x->a, &y.a})
        for (const std::u16string& q : textes) verifie(*a, q, o);
      for (std::size_t i = 0; i < textes.size(); ++i) verifie(i % 2 ? y.a : x->a, textes[i], o);
    }
    x.reset();
    x.emplace(tire(1500));
  }
}

TEST(KdtAutomate, PrefixesDemandesDeNouveau) {
  Automate x({u"de", u"de la", u"de la sorte", u"del", u"la"});
  Automate y({u"de", u"la"});
  using Trouves = std::vector<std::pair<std::size_t, std::u16string>>;
  const auto prefixes = [](const Automate& a, std::u16string_view t, bool sansCasse) {
    Trouves r;
    a.a.PrefixesDe(t, sansCasse, [&](std::size_t l, std::uint32_t, std::u16string_view f) { r.emplace_back(l, f); });
    return r;
  };
  const struct {
    std::u16string_view texte;
    bool sansCasse;
    Trouves attendu;
  } cas[] = {
      {u"de la maison", true, {{2, u"de"}, {5, u"de la"}}},
      {u"de la mer", true, {{2, u"de"}, {5, u"de la"}}},
      {u"de la sorte", true, {{2, u"de"}, {5, u"de la"}, {11, u"de la sorte"}}},
      {u"de la sorte, oui", true, {{2, u"de"}, {5, u"de la"}, {11, u"de la sorte"}}},
      {u"de la sortie", true, {{2, u"de"}, {5, u"de la"}}},
      {u"De La maison", true, {{2, u"de"}, {5, u"de la"}}},
      {u"De La maison", false, {}},
      {u"de la maison", false, {{2, u"de"}, {5, u"de la"}}},
      {u"del", true, {{2, u"de"}, {3, u"del"}}},
      {u"d", true, {}},
      {u"", true, {}},
  };
  for (int tour = 0; tour < 2; ++tour)
    for (std::size_t i = 0; i < std::size(cas); ++i)
      EXPECT_EQ(prefixes(x, cas[i].texte, cas[i].sansCasse), cas[i].attendu) << "cas " << i << ", tour " << tour;
  EXPECT_EQ(prefixes(y, u"de la maison", true), (Trouves{{2, u"de"}}));
  // A walk called back from another one.
  Trouves externes, internes;
  x.a.PrefixesDe(u"la mer", true, [&](std::size_t l, std::uint32_t, std::u16string_view f) {
    externes.emplace_back(l, f);
    internes = prefixes(x, u"de la mer", true);
  });
  EXPECT_EQ(externes, (Trouves{{2, u"la"}}));
  EXPECT_EQ(internes, (Trouves{{2, u"de"}, {5, u"de la"}}));
}

TEST(KdtAutomate, SectionEndommageeLeveLException) {
  Automate x({u"abc", u"abd", u"b"});
  // Every single-byte change and every truncation either opens and answers, or raises.
  for (std::size_t i = 0; i < x.octets.Taille(); ++i)
    for (std::uint8_t masque : {0x01, 0x80, 0xFF}) {
      auto octets = x.octets.Octets();
      octets[i] ^= masque;
      try {
        AutomateAcycliqueMin a(octets.data(), octets.size(), "test", 0);
        AutomateAcycliqueMin::VecteurFormes r;
        a.FormesCommencant(u"", r, {});
        for (std::uint32_t n = 0; n < 4; ++n) a.FormePourNo(n);
        a.NoPourForme(u"abd");
      } catch (const kdt::exceptions::Exception&) {
      }
    }
  for (std::size_t l = 0; l < x.octets.Taille(); ++l)
    EXPECT_THROW(AutomateAcycliqueMin(x.octets.Octets().data(), l, "test", 0), kdt::exceptions::Exception);
}

TEST(KdtDonneesIndexees, ParNoSimplesEtBlocs) {
  kdt::TamponEcriture t;
  kdt::EcrivainDonneesIndexeesParNo index(4);
  kdt::TamponEcriture r;
  kdt::SerialiseurVarElias::Ecris(r, 77);
  index.Ajoute(1, 1, r);
  index.Ajoute(3, 1, r);
  index.Termine(t);
  std::uint64_t simple = t.Taille();
  kdt::EcrivainDonneesSimpleIndexeesParNo s;
  s.Ajoute(r);
  s.Ajoute(kdt::TamponEcriture());
  s.Termine(t);
  std::uint64_t bloc = t.Taille();
  kdt::EcrivainDonneesClefsEntier b;
  for (std::uint64_t k : {3, 10, 500, 70000}) b.Ajoute(k, r);
  b.Termine(t);
  std::uint64_t vide = t.Taille();
  kdt::EcrivainDonneesClefsEntier().Termine(t);

  const auto* d = t.Octets().data();
  kdt::DonneesIndexeesParNo i(d, t.Taille(), "test", 0);
  EXPECT_EQ(i.DonneTailleTotal(), simple);
  kdt::TamponMemoire vue;
  EXPECT_EQ(i.PositionnePourNo(0, vue), 0u);
  EXPECT_EQ(i.PositionnePourNo(3, vue), 1u);
  EXPECT_EQ(kdt::SerialiseurVarElias::Lis64(vue), 77u);
  EXPECT_EQ(i.PositionnePourNo(4, vue), 0u);

  kdt::DonneesSimpleIndexeesParNo si(d, t.Taille(), "test", simple);
  EXPECT_TRUE(si.PositionnePourNo(0, vue));
  EXPECT_EQ(kdt::SerialiseurVarElias::Lis64(vue), 77u);
  EXPECT_FALSE(si.PositionnePourNo(2, vue));

  kdt::DonneesClefsEntierTriesSurDisque bl(d, t.Taille(), "test", bloc);
  EXPECT_EQ(bl.Fin(), vide);
  auto v = bl.Vue();
  std::uint64_t indice = 0, valeur = 0;
  for (std::uint64_t k : {3, 70000}) {
    EXPECT_TRUE(bl.Cherche(v, k, true, &indice, nullptr, &valeur));
    EXPECT_EQ(kdt::SerialiseurVarElias::Lis64(v), 77u);
  }
  kdt::DonneesClefsEntierTriesSurDisque bv(d, t.Taille(), "test", vide);
  auto vv = bv.Vue();
  EXPECT_FALSE(bv.Cherche(vv, 0, true));
  EXPECT_FALSE(bv.Cherche(vv, 3, false));
}

// Failed look-ups tell where the key would be: the last record probed and the
// last key read, from which the rank of the first greater key follows.
TEST(KdtDonneesIndexees, RechercheManqueeEtVoisins) {
  const std::vector<std::uint64_t> clefs = {3, 10, 500, 70000, 70001};
  kdt::TamponEcriture t, r;
  kdt::SerialiseurVarElias::Ecris(r, 77);
  kdt::EcrivainDonneesClefsEntier b;
  for (auto k : clefs) b.Ajoute(k, r);
  b.Termine(t);
  std::uint64_t second = t.Taille();
  kdt::EcrivainDonneesClefsEntier().Termine(t);
  kdt::DonneesClefsEntierTriesSurDisque bl(t.Octets().data(), t.Taille(), "test", 0);
  ASSERT_EQ(bl.Fin(), second);  // back-to-back blocks chain at the end of the first

  auto rangSuivant = [](std::uint64_t indice, std::uint64_t derniere, std::uint64_t clef) {
    return derniere < clef ? indice + 1 : indice;
  };
  auto v = bl.Vue();
  for (std::uint64_t clef : {0ull, 2ull, 4ull, 11ull, 499ull, 69999ull, 70002ull, ~0ull}) {
    std::uint64_t indice = 99, derniere = 99;
    EXPECT_FALSE(bl.Cherche(v, clef, true, &indice, &derniere)) << clef;
    auto attendu = std::upper_bound(clefs.begin(), clefs.end(), clef) - clefs.begin();
    EXPECT_EQ(rangSuivant(indice, derniere, clef), static_cast<std::uint64_t>(attendu)) << clef;
    EXPECT_EQ(derniere, clefs[indice]) << clef;
  }
  std::uint64_t indice = 99, derniere = 99;
  EXPECT_FALSE(bl.Cherche(v, 1, false, &indice, &derniere));
  EXPECT_EQ(indice, 0u);
  EXPECT_EQ(derniere, 3u);
  EXPECT_FALSE(bl.Cherche(v, 90000, false, &indice, &derniere));
  EXPECT_EQ(indice, clefs.size() - 1);
  EXPECT_EQ(derniere, 70001u);

  // A hit without positioning leaves the view just after the record's value.
  std::uint64_t valeur = 0;
  ASSERT_TRUE(bl.Cherche(v, 500, false, &indice, &derniere, &valeur));
  EXPECT_EQ(indice, 2u);
  EXPECT_EQ(v.Position(), bl.DebutEnregistrements() + 3 * (bl.LargeurClef() + bl.LargeurValeur()));
  ASSERT_TRUE(bl.Cherche32(v, 70001, true));
  EXPECT_EQ(v.Position(), bl.DebutDonnees() + 4 * r.Taille());

  kdt::DonneesClefsEntierTriesSurDisque bv(t.Octets().data(), t.Taille(), "test", second);
  auto vv = bv.Vue();
  EXPECT_FALSE(bv.Cherche(vv, 5, true, &indice, &derniere));
  EXPECT_EQ(indice, 0u);
  EXPECT_EQ(derniere, 0u);
}

// Keys wider than 32 bits compared on their low 32 bits.
TEST(KdtDonneesIndexees, Cherche32SurClefsLarges) {
  kdt::TamponEcriture t, r;
  kdt::EcrivainDonneesClefsEntier b;
  for (std::uint64_t k : {7ull, 9ull, 0x100000000ull}) b.Ajoute(k, r);
  b.Termine(t);
  kdt::DonneesClefsEntierTriesSurDisque bl(t.Octets().data(), t.Taille(), "test", 0);
  ASSERT_EQ(bl.LargeurClef(), 5u);
  auto v = bl.Vue();
  EXPECT_TRUE(bl.Cherche(v, 0x100000000ull, false));
  EXPECT_TRUE(bl.Cherche32(v, 9, false));
  std::uint64_t derniere = 0;
  EXPECT_FALSE(bl.Cherche32(v, 8, false, nullptr, &derniere));
  EXPECT_EQ(derniere, 7u);
}

TEST(KdtSerialiseurs, TroisOctets) {
  kdt::TamponEcriture t;
  EXPECT_EQ(kdt::SerialiseurTroisOctets::Ecris(t, 0xFFFFFF), 3u);
  EXPECT_THROW(kdt::SerialiseurTroisOctets::Ecris(t, 0x1000000), kdt::exceptions::IndexHorsBorne);
  ASSERT_EQ(t.Taille(), 3u);
  kdt::TamponMemoire v(t.Octets().data(), t.Taille());
  EXPECT_EQ(kdt::SerialiseurTroisOctets::Lis(v), 0xFFFFFFu);
  EXPECT_THROW(kdt::SerialiseurTroisOctets::Lis(v), kdt::exceptions::Exception);
}

}  // namespace
