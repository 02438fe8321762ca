#include "kdt/automate.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kdt/cache_deux_generations.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "kdt/recuperation_decrite.h"

namespace kdt {

namespace {

constexpr std::size_t kTailleEntete = 32;
// States and transitions are 8-byte cells of one table: a state's cell is
// followed by the cells of its transitions.
constexpr std::size_t kTailleCase = 8;
// Cell indexes and rank offsets are 24-bit.
constexpr std::uint32_t kMax24 = 0xFFFFFF;
// No stored spelling is longer: a longer walk means a damaged (cyclic) section.
constexpr std::size_t kProfondeurMax = 4096;

inline std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
inline std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t U24(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
}
inline void Ecris24(std::uint8_t* p, std::uint32_t x) {
  p[0] = static_cast<std::uint8_t>(x);
  p[1] = static_cast<std::uint8_t>(x >> 8);
  p[2] = static_cast<std::uint8_t>(x >> 16);
}

inline char16_t Replie(char16_t c) { return UniCaractere::SansAccent(UniCaractere::Minuscule(c)); }

// The folds of U+0080 to U+024F (the Latin letters of the dictionaries), for
// each way of folding: 0 case and diacritics, 1 case, 2 diacritics.
constexpr char16_t kFinReplisLatins = 0x250;
using TableReplisLatins = std::array<std::array<char16_t, kFinReplisLatins - 0x80>, 3>;
const TableReplisLatins& ReplisLatins() {
  static const TableReplisLatins table = [] {
    TableReplisLatins t{};
    for (char16_t c = 0x80; c < kFinReplisLatins; ++c) {
      t[0][c - 0x80] = Replie(c);
      t[1][c - 0x80] = UniCaractere::Minuscule(c);
      t[2][c - 0x80] = UniCaractere::SansAccent(c);
    }
    return t;
  }();
  return table;
}

// A character's fold in one way of folding (as the indexes of ReplisLatins).
char16_t Plie(int mode, char16_t c) {
  return mode == 0 ? Replie(c) : mode == 1 ? UniCaractere::Minuscule(c) : UniCaractere::SansAccent(c);
}

// For one way of folding, the characters of the BMP whose fold is another
// character, as sorted (fold, character) pairs, and for each fold below
// kFinReplisLatins the range of its pairs: the characters a walk takes for
// a typed one are found by search in a state's sorted transitions instead of
// folding every transition. For each such fold m, also the characters a
// folding walk takes for a typed character folding to m, merged once.
struct ReplisInverses {
  struct Plage {
    std::uint32_t debut, fin;
  };
  int mode;
  std::vector<std::pair<char16_t, char16_t>> paires;
  std::array<Plage, kFinReplisLatins> plages{};
  std::u16string acceptes;
  std::array<Plage, kFinReplisLatins> plagesAcceptes{};

  explicit ReplisInverses(int facon) : mode(facon) {
    for (std::uint32_t x = 0; x < 0x10000; ++x) {
      const char16_t p = Plie(mode, static_cast<char16_t>(x));
      if (p != x) paires.emplace_back(p, static_cast<char16_t>(x));
    }
    std::sort(paires.begin(), paires.end());
    for (std::uint32_t m = 0; m < kFinReplisLatins; ++m) {
      const auto [debut, fin] = Bornes(static_cast<char16_t>(m));
      plages[m] = {static_cast<std::uint32_t>(debut - paires.begin()), static_cast<std::uint32_t>(fin - paires.begin())};
    }
    for (std::uint32_t m = 0; m < kFinReplisLatins; ++m) {
      const auto debut = static_cast<std::uint32_t>(acceptes.size());
      Fusionne(static_cast<char16_t>(m), acceptes);
      plagesAcceptes[m] = {debut, static_cast<std::uint32_t>(acceptes.size())};
    }
  }
  // Appends to `sortie`, sorted, the characters whose fold is m: the others
  // than m, and m when it is its own fold.
  void AjouteAcceptes(char16_t m, std::u16string& sortie) const {
    if (m < kFinReplisLatins) {
      const Plage p = plagesAcceptes[m];
      sortie.append(acceptes, p.debut, p.fin - p.debut);
      return;
    }
    Fusionne(m, sortie);
  }
  void Fusionne(char16_t m, std::u16string& sortie) const {
    bool place = Plie(mode, m) != m;
    for (auto [x, fin] = Antecedents(m); x != fin; ++x) {
      if (!place && m < x->second) {
        sortie.push_back(m);
        place = true;
      }
      sortie.push_back(x->second);
    }
    if (!place) sortie.push_back(m);
  }
  using Iterateur = std::vector<std::pair<char16_t, char16_t>>::const_iterator;
  std::pair<Iterateur, Iterateur> Bornes(char16_t m) const {
    const auto debut = std::lower_bound(paires.begin(), paires.end(), std::make_pair(m, char16_t(0)));
    auto fin = debut;
    while (fin != paires.end() && fin->first == m) ++fin;
    return {debut, fin};
  }
  // The pairs of the characters other than m whose fold is m, in order.
  std::pair<const std::pair<char16_t, char16_t>*, const std::pair<char16_t, char16_t>*> Antecedents(char16_t m) const {
    if (m < kFinReplisLatins) return {paires.data() + plages[m].debut, paires.data() + plages[m].fin};
    const auto [debut, fin] = Bornes(m);
    return {paires.data() + (debut - paires.begin()), paires.data() + (fin - paires.begin())};
  }
};
// Each table is built on its first use.
const ReplisInverses& ReplisInversesPour(int mode) {
  if (mode == 0) {
    static const ReplisInverses t(0);
    return t;
  }
  if (mode == 1) {
    static const ReplisInverses t(1);
    return t;
  }
  static const ReplisInverses t(2);
  return t;
}

}  // namespace

// ---------------------------------------------------------------- recovery

void RecuperationFormeVide(RecuperationFormeParams& p) { p.transformations.clear(); }

namespace {

// RecuperationFormeAjoute, inlined in the recoveries of this file (a
// tolerant search asks them at every step).
inline void AjouteTransformation(RecuperationFormeParams& p, std::uint8_t cout, std::uint16_t consommes,
                                 std::u16string_view suite = {}) {
  p.transformations.push_back({cout, consommes, suite});
}

}  // namespace

void RecuperationFormeAjoute(RecuperationFormeParams& p, std::uint8_t cout, std::uint16_t consommes,
                             std::u16string_view suite) {
  AjouteTransformation(p, cout, consommes, suite);
}

bool RecuperationFormeTelQuelAccepte(RecuperationFormeParams& p, std::uint8_t cout) {
  if (p.i >= p.n) return false;
  char16_t t = p.T2.size() > p.i ? p.T2[p.i] : Replie(p.T[p.i]);
  if (t != p.c2) return false;
  AjouteTransformation(p, cout, 1);
  return true;
}

bool RecuperationFormeAccepteSuppression(RecuperationFormeParams& p, std::uint8_t cout, std::uint16_t consommes) {
  std::size_t j = p.i + consommes;
  if (j >= p.n || p.k + cout > p.K || p.T[j] != p.c) return false;
  AjouteTransformation(p, cout, static_cast<std::uint16_t>(consommes + 1));
  return true;
}

bool RecuperationGraphiqueFormeAccepte(RecuperationFormeParams& p, const MatriceCoutsGraphiques& m) {
  std::size_t avant = p.transformations.size();
  auto ajoute = [&](std::uint8_t cout, std::uint16_t consommes, std::u16string_view suite = {}) {
    if (p.k + cout <= p.K) AjouteTransformation(p, cout, consommes, suite);
  };
  bool reste = p.i < p.n;
  char16_t t = reste ? p.T[p.i] : 0;
  if (reste && t != p.c) {
    if (Replie(t) == p.c2)
      ajoute(m.accent, 1);
    else
      ajoute(m.substitution, 1);
  }
  // A letter missing from the typed text; cheaper when it doubles the previous one.
  if (p.m > 0 && p.P[p.m - 1] == p.c)
    ajoute(m.doublement, 0);
  else
    ajoute(m.insertion, 0);
  if (p.i + 1 < p.n && p.T[p.i + 1] == p.c) {
    // An extra typed letter; cheaper when it is doubled.
    ajoute(t == p.c ? m.doublement : m.suppression, 2);
    // Two letters swapped.
    if (t != p.c) ajoute(m.transposition, 2, p.T.substr(p.i, 1));
  }
  return p.transformations.size() > avant;
}

bool RecuperationSelonArcs(RecuperationFormeParams& p, const RecuperationDecrite& d) {
  p.transformations.clear();
  RecuperationGraphiqueFormeAccepte(p, d.couts);
  if (p.graphiqueSeulement) return !p.transformations.empty();
  // The arcs of the last typed text, by place: the suites they hold point
  // into static texts or into the kept copy of the typed text.
  struct Arcs {
    std::u16string T, T2;
    std::uint8_t K = 0;
    const RecuperationDecrite* d = nullptr;
    std::vector<ArcRecuperation> arcs;
    std::vector<std::uint32_t> debuts;  // arcs of place i: [debuts[i], debuts[i + 1])
  };
  thread_local Arcs gardes;
  Arcs& g = gardes;
  if (g.d != &d || g.K != p.K || g.T != p.T || g.T2 != p.T2) {
    g.d = &d;
    g.K = p.K;
    g.T.assign(p.T);
    g.T2.assign(p.T2);
    g.arcs.clear();
    d.arcs(g.T, g.T2, g.K, g.arcs);
    std::stable_sort(g.arcs.begin(), g.arcs.end(), [](const auto& x, const auto& y) { return x.i < y.i; });
    g.debuts.assign(g.T.size() + 2, 0);
    for (const ArcRecuperation& a : g.arcs)
      if (a.i <= g.T.size()) ++g.debuts[a.i + 1];
    for (std::size_t i = 1; i < g.debuts.size(); ++i) g.debuts[i] += g.debuts[i - 1];
  }
  if (p.i <= g.T.size())
    for (std::uint32_t j = g.debuts[p.i]; j < g.debuts[p.i + 1]; ++j) {
      const ArcRecuperation& a = g.arcs[j];
      if ((a.replie ? p.c2 : p.c) != a.c || p.k > a.kMax || p.m < a.mMin) continue;
      if (a.precedent && (p.m == 0 || !a.precedent(p.P[p.m - 1]))) continue;
      AjouteTransformation(p, a.cout, a.consommes, a.suite);
    }
  return !p.transformations.empty();
}

// ---------------------------------------------------------------- reader

AutomateAcycliqueMin::AutomateAcycliqueMin(const FichierMMap& fichier, std::uint64_t debut)
    : source_(fichier.Chemin().Texte().c_str()) {
  Ouvre(fichier.Donnees(), fichier.Taille(), debut);
}

AutomateAcycliqueMin::AutomateAcycliqueMin(const std::uint8_t* donnees, std::size_t taille, const char* source,
                                           std::uint64_t debut)
    : source_(source) {
  Ouvre(donnees, taille, debut);
}

void AutomateAcycliqueMin::EndommageNombre(const char* quoi, std::uint64_t n, const char* suite) const {
  Endommage(std::string(quoi) + std::to_string(n) + suite);
}

void AutomateAcycliqueMin::Endommage(const std::string& raison) const {
  throw exceptions::Exception(ChaineN("Erreur de fichier"),
                              ChaineN(std::string(source_) + " : fichier endommagé : automate : " + raison));
}

void AutomateAcycliqueMin::Ouvre(const std::uint8_t* donnees, std::size_t taille, std::uint64_t debut) {
  if (debut > taille || taille - debut < kTailleEntete) Endommage("entête hors du fichier");
  const std::uint8_t* p = donnees + debut;
  if (std::memcmp(p, "AAM3", 4) != 0) Endommage("signature absente");
  std::uint32_t options = U32(p + 4);
  nbCases_ = U32(p + 8);
  nbFormes_ = U32(p + 16);
  initial_ = U32(p + 20);
  std::uint64_t total;
  std::memcpy(&total, p + 24, 8);
  tailleTotale_ = total;
  std::uint64_t attendu =
      kTailleEntete + std::uint64_t(nbCases_) * kTailleCase + ((options & 1) ? std::uint64_t(nbFormes_) * 4 : 0);
  if (nbCases_ == 0 || initial_ >= nbCases_ || attendu != tailleTotale_ || tailleTotale_ > taille - debut)
    Endommage("tailles incohérentes");
  static std::atomic<std::uint64_t> sections{0};
  identite_ = ++sections;
  cases_ = p + kTailleEntete;
  valeurs_ = (options & 1) ? cases_ + std::size_t(nbCases_) * kTailleCase : nullptr;
}

inline AutomateAcycliqueMin::Etat AutomateAcycliqueMin::LisEtat(std::uint32_t e) const {
  if (e >= nbCases_) EndommageNombre("état ", e, " hors de la table");
  const std::uint8_t* p = cases_ + std::size_t(e) * kTailleCase;
  Etat r{e + 1, U32(p), U16(p + 4), p[6] != 0};
  if (r.nbTransitions > nbCases_ - r.premiere) EndommageNombre("transitions de l'état ", e, " hors de la table");
  return r;
}

// Inlined wherever it is used: the tolerant walk reads a transition at every
// step, and a call there costs more than the read.
[[gnu::always_inline]] inline AutomateAcycliqueMin::Transition AutomateAcycliqueMin::LisTransition(
    std::uint32_t t) const {
  const std::uint8_t* p = cases_ + std::size_t(t) * kTailleCase;
  return {static_cast<char16_t>(U16(p)), U24(p + 2), U24(p + 5)};
}

inline std::int64_t AutomateAcycliqueMin::Cherche(const Etat& etat, char16_t c) const {
  auto car = [this](std::uint32_t t) { return static_cast<char16_t>(U16(cases_ + std::size_t(t) * kTailleCase)); };
  std::uint32_t lo = etat.premiere, fin = etat.premiere + etat.nbTransitions, hi = fin;
  while (hi - lo > 8) {  // lower bound, then a short scan
    std::uint32_t mid = lo + (hi - lo) / 2;
    if (car(mid) < c)
      lo = mid + 1;
    else
      hi = mid + 1;
  }
  for (; lo < fin; ++lo) {
    char16_t x = car(lo);
    if (x == c) return lo;
    if (x > c) break;
  }
  return -1;
}

inline std::uint32_t AutomateAcycliqueMin::Valeur(std::uint32_t rang) const {
  if (rang >= nbFormes_) EndommageNombre("rang ", rang, " hors de la table");
  return valeurs_ ? U32(valeurs_ + std::size_t(rang) * 4) : rang;
}

std::uint32_t AutomateAcycliqueMin::ValeurPourNo(std::uint32_t no) const { return Valeur(no); }

bool AutomateAcycliqueMin::Descends(std::u16string_view forme, std::uint32_t& etat, std::uint64_t& rang) const {
  std::uint32_t s = initial_;
  std::uint64_t r = 0;
  for (char16_t c : forme) {
    std::int64_t t = Cherche(LisEtat(s), c);
    if (t < 0) return false;
    Transition tr = LisTransition(static_cast<std::uint32_t>(t));
    r += tr.rang;
    s = tr.cible;
  }
  etat = s;
  rang = r;
  return true;
}

std::int64_t AutomateAcycliqueMin::NoPourForme(std::u16string_view forme) const {
  if (nbFormes_ == 0) return -1;
  std::uint32_t s = 0;
  std::uint64_t rang = 0;
  if (!Descends(forme, s, rang) || !LisEtat(s).final) return -1;
  if (rang >= nbFormes_) EndommageNombre("rang ", rang, " hors de la table");
  return static_cast<std::int64_t>(rang);
}

ChaineN AutomateAcycliqueMin::FormePourNo(std::uint32_t no) const {
  if (no >= nbFormes_) return ChaineN();
  std::u16string r;
  std::uint32_t s = initial_;
  std::uint64_t reste = no;
  for (;;) {
    Etat e = LisEtat(s);
    if (e.final && reste == 0) return ChaineN(std::move(r));
    // The last transition whose rank offset is not above what remains.
    std::uint32_t lo = e.premiere, hi = e.premiere + e.nbTransitions;
    if (lo == hi || LisTransition(lo).rang > reste) EndommageNombre("numéro ", no, " introuvable");
    while (hi - lo > 1) {
      std::uint32_t mid = lo + (hi - lo) / 2;
      if (LisTransition(mid).rang <= reste)
        lo = mid;
      else
        hi = mid;
    }
    Transition t = LisTransition(lo);
    reste -= t.rang;
    r.push_back(t.c);
    s = t.cible;
    if (r.size() > kProfondeurMax) Endommage("chemin trop long");
  }
}

void AutomateAcycliqueMin::FormesPour(std::u16string_view forme, VecteurFormes& formes, const OptionRecherche& options,
                                      RecuperationForme recuperation) const {
  if (nbFormes_ == 0) return;
  if (recuperation) return ChercheTolerant(forme, formes, options, recuperation);
  if (options.MalgrayCasse || options.MalgrayAccent) return ChercheSansCasse(forme, formes, options);
  std::int64_t no = NoPourForme(forme);
  if (no < 0) return;
  _Forme f;
  f.MetsForme(forme);
  f.NoForme = Valeur(static_cast<std::uint32_t>(no));
  formes.push_back(std::move(f));
}

namespace {

// The characters a folding walk takes for a typed character a, in one way of
// folding: x such that x is a or folds as it does (the characters folding to
// its fold, and that fold when it is its own), sorted.
class Acceptes {
 public:
  explicit Acceptes(int mode)
      : mode_(mode), latins_(ReplisLatins()[static_cast<std::size_t>(mode)]), inverses_(ReplisInversesPour(mode)) {}
  // Appends those of `a` to `acceptes`.
  void Ajoute(char16_t a, std::u16string& acceptes) const { inverses_.AjouteAcceptes(PlieCar(a), acceptes); }

 private:
  char16_t PlieCar(char16_t c) const {
    return c >= 0x80 && c < kFinReplisLatins ? latins_[c - 0x80] : Plie(mode_, c);
  }
  int mode_;
  const std::array<char16_t, kFinReplisLatins - 0x80>& latins_;
  const ReplisInverses& inverses_;
};

int ModeRepli(const AutomateAcycliqueMin::OptionRecherche& options) {
  return options.MalgrayCasse && options.MalgrayAccent ? 0 : options.MalgrayCasse ? 1 : 2;
}

}  // namespace

template <class Suit>
bool AutomateAcycliqueMin::SuisAcceptes(const Etat& e, const char16_t* c, const char16_t* cfin, Suit&& suit) const {
  auto car = [this](std::uint32_t t) { return static_cast<char16_t>(U16(cases_ + std::size_t(t) * kTailleCase)); };
  // The first of the transitions [lo, fin) whose character is not below c.
  auto premiere = [&](std::uint32_t lo, std::uint32_t fin, char16_t x) {
    std::uint32_t hi = fin;
    while (lo < hi) {
      const std::uint32_t mid = lo + (hi - lo) / 2;
      if (car(mid) < x)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  };
  // The transitions and the accepted characters, both sorted, met in one
  // pass that skips by search on either side.
  const std::uint32_t fin = e.premiere + e.nbTransitions;
  std::uint32_t t = e.premiere;
  while (c < cfin && t < fin) {
    const char16_t x = car(t);
    if (x == *c) {
      if (suit(t)) return true;
      ++t;
      ++c;
    } else if (x < *c) {
      t = premiere(t + 1, fin, *c);
    } else {
      c = std::lower_bound(c + 1, cfin, x);
    }
  }
  return false;
}

template <class Trouve>
bool AutomateAcycliqueMin::ParcoursSansCasse(std::u16string_view forme, const OptionRecherche& options,
                                             Trouve&& trouve, bool prefixe) const {
  // The walked path, and the characters a transition may carry at each
  // position, in buffers the thread keeps (`trouve` walks nothing): the exact
  // search of every looked-up token comes here.
  thread_local std::u16string cheminFil, acceptesFil;
  thread_local std::vector<std::uint32_t> debutsFil;
  std::u16string& chemin = cheminFil;
  std::u16string& acceptes = acceptesFil;
  std::vector<std::uint32_t>& debuts = debutsFil;
  chemin.clear();
  acceptes.clear();
  debuts.clear();
  const Acceptes pris(ModeRepli(options));
  for (const char16_t a : forme) {
    debuts.push_back(static_cast<std::uint32_t>(acceptes.size()));
    pris.Ajoute(a, acceptes);
  }
  debuts.push_back(static_cast<std::uint32_t>(acceptes.size()));
  auto visite = [&](auto&& soi, std::uint32_t s, std::size_t i, std::uint64_t rang) -> bool {
    Etat e = LisEtat(s);
    if (i == forme.size())
      return (prefixe ? e.final || e.nbMots > 0 : e.final) &&
             trouve(static_cast<std::uint32_t>(std::min<std::uint64_t>(rang, 0xFFFFFFFFu)), std::as_const(chemin));
    return SuisAcceptes(e, acceptes.data() + debuts[i], acceptes.data() + debuts[i + 1], [&](std::uint32_t t) {
      Transition tr = LisTransition(t);
      chemin.push_back(tr.c);
      const bool fini = soi(soi, tr.cible, i + 1, rang + tr.rang);
      chemin.pop_back();
      return fini;
    });
  };
  return visite(visite, initial_, 0, 0);
}

namespace {

// The walk of AFormePour with folding that a thread made last: the states
// reached after each number of characters of `texte`, each once, with the
// rank of the first path reaching it in the walk's order. Texts checked in
// order share the walk of their common beginning.
struct MarcheRepliee {
  struct Place {
    std::uint32_t etat;
    std::uint64_t rang;
  };
  std::uint64_t identite = 0;
  int mode = -1;
  std::u16string texte;
  // Those reached after i characters: places[debuts[i], debuts[i + 1]), for
  // i up to texte.size().
  std::vector<Place> places;
  std::vector<std::uint32_t> debuts;
  std::u16string acceptes;  // scratch: those of one character
};

}  // namespace

bool AutomateAcycliqueMin::AtteintRepliee(std::u16string_view forme, const OptionRecherche& options) const {
  // The first path that the depth-first walk of ParcoursSansCasse finds
  // survives: a path reaching a state after another one can end no other way.
  thread_local MarcheRepliee marche;
  MarcheRepliee& m = marche;
  const int mode = ModeRepli(options);
  std::size_t commun = 0;
  if (m.identite == identite_ && m.mode == mode) {
    const std::size_t n = std::min(m.texte.size(), forme.size());
    while (commun < n && m.texte[commun] == forme[commun]) ++commun;
  } else {
    m.identite = identite_;
    m.mode = mode;
    m.texte.clear();
    m.places.assign(1, {initial_, 0});
    m.debuts.assign({0, 1});
  }
  m.texte.resize(commun);
  m.debuts.resize(commun + 2);
  m.places.resize(m.debuts[commun + 1]);
  const Acceptes pris(mode);
  for (std::size_t i = commun; i < forme.size(); ++i) {
    if (m.debuts[i] == m.debuts[i + 1]) return false;
    m.acceptes.clear();
    pris.Ajoute(forme[i], m.acceptes);
    const std::uint32_t suivants = m.debuts[i + 1];
    for (std::uint32_t p = m.debuts[i]; p < suivants; ++p) {
      const MarcheRepliee::Place place = m.places[p];
      SuisAcceptes(LisEtat(place.etat), m.acceptes.data(), m.acceptes.data() + m.acceptes.size(),
                   [&](std::uint32_t t) {
                     const Transition tr = LisTransition(t);
                     const auto debut = m.places.begin() + suivants;
                     if (std::none_of(debut, m.places.end(),
                                      [&](const MarcheRepliee::Place& q) { return q.etat == tr.cible; }))
                       m.places.push_back({tr.cible, place.rang + tr.rang});
                     return false;
                   });
    }
    // Last: a walk cut short by damage leaves the places of `texte` whole.
    m.debuts.push_back(static_cast<std::uint32_t>(m.places.size()));
    m.texte.push_back(forme[i]);
  }
  const std::size_t n = forme.size();
  for (std::uint32_t p = m.debuts[n]; p < m.debuts[n + 1]; ++p)
    if (LisEtat(m.places[p].etat).final) {
      static_cast<void>(Valeur(static_cast<std::uint32_t>(std::min<std::uint64_t>(m.places[p].rang, 0xFFFFFFFFu))));
      return true;  // a rank past the table is damage, as in the search
    }
  return false;
}

void AutomateAcycliqueMin::ChercheSansCasse(std::u16string_view forme, VecteurFormes& formes,
                                            const OptionRecherche& options) const {
  ParcoursSansCasse(forme, options, [&](std::uint32_t rang, const std::u16string& chemin) {
    _Forme f;
    f.MetsForme(chemin);
    f.NoForme = Valeur(rang);
    formes.push_back(std::move(f));
    return false;
  });
}

bool AutomateAcycliqueMin::AFormePour(std::u16string_view forme, const OptionRecherche& options) const {
  if (nbFormes_ == 0) return false;
  if (!options.MalgrayCasse && !options.MalgrayAccent) return NoPourForme(forme) >= 0;
  return AtteintRepliee(forme, options);
}

bool AutomateAcycliqueMin::AFormeCommencant(std::u16string_view debut, const OptionRecherche& options) const {
  if (nbFormes_ == 0) return false;
  if (!options.MalgrayCasse && !options.MalgrayAccent) {
    std::uint32_t s = 0;
    std::uint64_t rang = 0;
    if (!Descends(debut, s, rang)) return false;
    const Etat e = LisEtat(s);
    return e.final || e.nbMots > 0;
  }
  // The folding walk takes the typed characters among the others.
  return ParcoursSansCasse(
      debut, options, [](std::uint32_t, const std::u16string&) { return true; }, true);
}

namespace {

// A place of the typed text that a prefix of the automaton reaches: the
// position i, the cost spent, and the characters the walk must take next.
struct PlaceTolerante {
  std::uint32_t i;
  std::uint8_t k;
  std::u16string_view suite;
};
using PlacesTolerantes = boost::container::small_vector<PlaceTolerante, 16>;

// Adds a place, or lowers the cost of the same place already there.
inline void AjoutePlace(PlacesTolerantes& places, std::uint32_t i, std::uint8_t k, std::u16string_view suite) {
  for (PlaceTolerante& p : places)
    if (p.i == i && p.suite == suite) {
      if (k < p.k) p.k = k;
      return;
    }
  places.push_back({i, k, suite});
}

// Scratch buffers of the tolerant search, reused by the searches of a thread.
struct TamponsTolerants {
  struct Trouve {
    std::uint32_t rang;
    std::uint8_t cout;
    std::uint32_t debut, longueur;  // spelling in `textes`
  };
  std::u16string T2, chemin, textes;
  CleHachee<std::u16string> cle;  // hashed once per search
  std::vector<Trouve> trouves;
  bool occupe = false;
};

// The items of a tolerant search, one per rank in rank order, before the
// result limit: they depend on the section, the typed text, the costs and
// the recovery alone.
struct ItemsTolerants {
  std::vector<TamponsTolerants::Trouve> trouves;
  std::u16string textes;
  void clear() {
    trouves.clear();
    textes.clear();
  }
};
// Searches kept per generation: the unknown words of some thousand sentences.
constexpr std::size_t kMaxRecherchesTolerantes = 2048;

// A set of characters below 256, a bit each.
using Caracteres256 = std::array<std::uint64_t, 4>;
inline void Mets256(Caracteres256& b, char16_t c) { b[c >> 6] |= std::uint64_t(1) << (c & 63); }
inline void Unis256(Caracteres256& b, const Caracteres256& autre) {
  for (std::size_t k = 0; k < 4; ++k) b[k] |= autre[k];
}

// The characters below 256 by their fold (case and diacritics): those folding
// to f, for f below 256, and those whose fold has the low byte b.
struct ReplisBas {
  std::array<char16_t, 256> repli{};
  std::array<Caracteres256, 256> parRepli{}, parRepliBas{};
  ReplisBas() {
    for (char16_t c = 0; c < 256; ++c) {
      repli[c] = Replie(c);
      if (repli[c] < 256) Mets256(parRepli[repli[c]], c);
      Mets256(parRepliBas[repli[c] & 0xFF], c);
    }
  }
  // Those folding to f.
  Caracteres256 Antecedents(char16_t f) const {
    if (f < 256) return parRepli[f];
    Caracteres256 b{};
    for (char16_t c = 0; c < 256; ++c)
      if (repli[c] == f) Mets256(b, c);
    return b;
  }
};
const ReplisBas& LesReplisBas() {
  static const ReplisBas t;
  return t;
}

// Places are bits: the typed length and two more (the end, and a shift by
// two) stay within 64 bits; costs are levels of one array.
constexpr std::size_t kMaxLongueurDecrite = 61;
constexpr std::size_t kMaxNiveaux = 16;

// The tables of a walk with a described recovery, for one typed word: the
// places holding each character (a bit per place) and its arcs. Reused by the
// searches of a thread.
struct TablesDecrites {
  using Autres = std::vector<std::pair<char16_t, std::uint64_t>>;
  std::array<std::uint64_t, 256> exacts{}, replis{};  // characters below 256
  Autres exactsAutres, replisAutres;                  // the others
  // For each place i before the end, the characters below 256 that a prefix
  // reaching i must read with care: the typed ones at i and i + 1, and those
  // folding as the one at i.
  std::array<Caracteres256, kMaxLongueurDecrite> particuliers;
  std::vector<ArcRecuperation> arcs;                  // by place
  std::vector<std::uint32_t> debutsArcs;              // arcs of place i: [debutsArcs[i], debutsArcs[i + 1])
  bool occupe = false;

  static void Mets(std::array<std::uint64_t, 256>& t, Autres& autres, char16_t c, std::uint64_t bit) {
    if (c < 256) {
      t[c] |= bit;
      return;
    }
    for (auto& [x, m] : autres)
      if (x == c) {
        m |= bit;
        return;
      }
    autres.emplace_back(c, bit);
  }
  static std::uint64_t Masque(const std::array<std::uint64_t, 256>& t, const Autres& autres, char16_t c) {
    if (c < 256) return t[c];
    for (const auto& [x, m] : autres)
      if (x == c) return m;
    return 0;
  }
};

// The last place of a set of places (not empty).
inline std::size_t FinDe(std::uint64_t places) { return 63u - static_cast<unsigned>(__builtin_clzll(places)); }

}  // namespace

// A walk of the automaton's prefixes in depth, each prefix carrying the places
// of the typed text it reaches with their least cost (the states of a
// Levenshtein automaton, with the recovery's transformations as edits). A
// prefix none of whose places is within the cost limit is not walked further.
// A place whose cost leaves no room for the recovery's cheapest
// transformation can only read the rest of the typed text as it is: that rest
// is looked up directly instead of trying the recovery on every transition.
// A recovery told by its arcs (OptionRecherche::Decrite) is walked with
// per-word tables instead (below), for typed texts of up to 61 characters.
void AutomateAcycliqueMin::ChercheTolerant(std::u16string_view forme, VecteurFormes& formes,
                                           const OptionRecherche& options, RecuperationForme recuperation) const {
  static const MatriceCoutsGraphiques kCouts;
  thread_local CacheDeuxGenerations<CleHachee<std::u16string>, ItemsTolerants, CleHachee<std::u16string>::Hache> gardees(
      kMaxRecherchesTolerantes);
  thread_local TamponsTolerants tamponsFil;
  TamponsTolerants local;
  TamponsTolerants& b = tamponsFil.occupe ? local : tamponsFil;  // a search from within a recovery
  struct Occupe {
    TamponsTolerants& b;
    explicit Occupe(TamponsTolerants& t) : b(t) { b.occupe = true; }
    ~Occupe() { b.occupe = false; }
  } occupe(b);
  // Appends the items of `r` to `formes`, up to the result limit.
  auto donne = [&](const ItemsTolerants& r) {
    for (const auto& t : r.trouves) {
      if (options.MaxResultats && formes.size() >= options.MaxResultats) break;
      _Forme f;
      f.MetsForme(std::u16string_view(r.textes.data() + t.debut, t.longueur));
      f.NoForme = Valeur(t.rang);
      f.NbErreurs = t.cout;
      formes.push_back(std::move(f));
    }
  };
  // The key: the section, the recovery, the costs, then the typed text.
  {
    std::u16string& cle = b.cle.valeur;
    cle.clear();
    auto ajoute64 = [&cle](std::uint64_t x) {
      for (int k = 0; k < 4; ++k) cle.push_back(static_cast<char16_t>(x >> (16 * k)));
    };
    ajoute64(identite_);
    ajoute64(reinterpret_cast<std::uintptr_t>(recuperation));
    ajoute64(reinterpret_cast<std::uintptr_t>(options.Decrite));
    ajoute64(reinterpret_cast<std::uintptr_t>(inverse_));
    cle.push_back(static_cast<char16_t>(options.MaxErreurs | options.CoutMinimalRecuperation << 8));
    cle.push_back(static_cast<char16_t>(options.CoutMinimalAutreCaractere));
    cle.append(forme);
    b.cle.Mets();
    if (const ItemsTolerants* r = gardees.Trouve(b.cle)) return donne(*r);
  }
  b.T2.assign(forme);
  for (auto& c : b.T2) c = Replie(c);
  b.chemin.clear();
  b.textes.clear();
  b.trouves.clear();
  const std::u16string_view T2 = b.T2;
  const std::size_t n = forme.size();
  const unsigned K = options.MaxErreurs;
  const unsigned coutMin = options.CoutMinimalRecuperation;
  const unsigned coutAutre = options.CoutMinimalAutreCaractere;
  std::u16string& chemin = b.chemin;

  // An item spelled as the path followed by `suite`.
  auto emets = [&](std::uint64_t rang, unsigned cout, std::u16string_view suite = {}) {
    if (rang >= nbFormes_) EndommageNombre("rang ", rang, " hors de la table");
    b.trouves.push_back({static_cast<std::uint32_t>(rang), static_cast<std::uint8_t>(cout),
                         static_cast<std::uint32_t>(b.textes.size()),
                         static_cast<std::uint32_t>(chemin.size() + suite.size())});
    b.textes.append(chemin);
    b.textes.append(suite);
  };
  // One item per rank, with its least cost, in rank order, kept and given.
  auto garde = [&] {
    std::sort(b.trouves.begin(), b.trouves.end(),
              [](const auto& x, const auto& y) { return x.rang != y.rang ? x.rang < y.rang : x.cout < y.cout; });
    ItemsTolerants& r = gardees.Insere(b.cle);
    for (std::size_t j = 0; j < b.trouves.size(); ++j) {
      if (j > 0 && b.trouves[j].rang == b.trouves[j - 1].rang) continue;
      const auto& t = b.trouves[j];
      r.trouves.push_back({t.rang, t.cout, static_cast<std::uint32_t>(r.textes.size()), t.longueur});
      r.textes.append(b.textes, t.debut, t.longueur);
    }
    donne(r);
  };
  // What a final state gives for a place: the rest of the typed text dropped.
  auto emetsFinal = [&](std::uint64_t rang, std::size_t i, unsigned k, std::u16string_view suite = {}) {
    if (i == n)
      emets(rang, k, suite);
    else if (k + (n - i) * kCouts.suppression <= K)
      emets(rang, static_cast<unsigned>(k + (n - i) * kCouts.suppression), suite);
  };
  // The rest of the typed text from i, read as it is from state e (its
  // characters are the typed ones: the path is not lengthened).
  auto marcheExacteDepuis = [&](Etat e, std::uint64_t rang, std::size_t i, unsigned k) {
    for (std::size_t j = i; j < n; ++j) {
      const std::int64_t t = Cherche(e, forme[j]);
      if (t < 0) break;
      const Transition tr = LisTransition(static_cast<std::uint32_t>(t));
      rang += tr.rang;
      e = LisEtat(tr.cible);
      if (e.final) emetsFinal(rang, j + 1, k, forme.substr(i, j + 1 - i));
    }
  };
  auto marcheExacte = [&](std::uint32_t s, std::uint64_t rang, std::size_t i, unsigned k) {
    marcheExacteDepuis(LisEtat(s), rang, i, k);
  };
  // The walk of the automaton's prefixes in depth with a described recovery:
  // a prefix carries, for each cost, the set of places of the typed text it
  // reaches at that least cost (a Levenshtein automaton's state as a few
  // words), and the places bound to a suite. A transition's generic edits are
  // shifts and masks of those sets; the recovery's arcs are tried only where
  // their character is offered. The transitions offering none of the
  // characters that matter after a prefix all get the same places, made once
  // for the prefix.
  auto marcheDecrite = [&](const RecuperationDecrite& d) -> bool {
    thread_local TablesDecrites tablesFil;
    TablesDecrites& t = tablesFil;
    if (n > kMaxLongueurDecrite || K + 1 > kMaxNiveaux || t.occupe) return false;
    struct Occupe {
      TablesDecrites& t;
      std::u16string_view tape, replie;
      Occupe(TablesDecrites& x, std::u16string_view y, std::u16string_view z) : t(x), tape(y), replie(z) {
        t.occupe = true;
      }
      ~Occupe() {
        for (char16_t c : tape)
          if (c < 256) t.exacts[c] = 0;
        for (char16_t c : replie)
          if (c < 256) t.replis[c] = 0;
        t.exactsAutres.clear();
        t.replisAutres.clear();
        t.occupe = false;
      }
    } occupe(t, forme, T2);
    const ReplisBas& replisBas = LesReplisBas();
    for (std::size_t j = 0; j < n; ++j) {
      TablesDecrites::Mets(t.exacts, t.exactsAutres, forme[j], std::uint64_t(1) << j);
      TablesDecrites::Mets(t.replis, t.replisAutres, T2[j], std::uint64_t(1) << j);
      Caracteres256& p = t.particuliers[j];
      p = replisBas.Antecedents(T2[j]);
      for (std::size_t k = j; k < n && k < j + 2; ++k)
        if (forme[k] < 256) Mets256(p, forme[k]);
    }
    t.arcs.clear();
    d.arcs(forme, T2, static_cast<std::uint8_t>(K), t.arcs);
    std::stable_sort(t.arcs.begin(), t.arcs.end(), [](const auto& x, const auto& y) { return x.i < y.i; });
    t.debutsArcs.assign(n + 2, 0);
    for (const ArcRecuperation& a : t.arcs)
      if (a.i <= n) ++t.debutsArcs[a.i + 1];
    for (std::size_t i = 1; i < t.debutsArcs.size(); ++i) t.debutsArcs[i] += t.debutsArcs[i - 1];

    // The recovery is asked from the costs up to kRec; above kLibre, only
    // about a character folding to the typed one, the previous one again or
    // the next typed one (as the options tell).
    const int kRec = static_cast<int>(K) - options.CoutMinimalRecuperation;
    const int kLibre = static_cast<int>(K) - options.CoutMinimalAutreCaractere;
    const std::uint64_t avantFin = (std::uint64_t(1) << n) - 1;
    const std::uint64_t toutes = (std::uint64_t(1) << (n + 1)) - 1;
    const MatriceCoutsGraphiques& m = d.couts;
    using Niveaux = std::array<std::uint64_t, kMaxNiveaux>;

    // With the inverse automaton: for each place i, the state that reading
    // the rest of the typed text from i backwards reaches (kAucun: no stored
    // spelling ends with that rest), and which characters below 256 may come
    // just before that rest.
    constexpr std::uint32_t kAucun = 0xFFFFFFFFu;
    const AutomateAcycliqueMin* const inv = inverse_;
    std::array<std::uint32_t, kMaxLongueurDecrite + 1> etatsAvant;
    std::array<std::array<std::uint64_t, 4>, kMaxLongueurDecrite + 1> avant;
    if (inv) {
      std::uint32_t s = inv->initial_;
      for (std::size_t i = n + 1; i-- > 0;) {
        if (i < n && s != kAucun) {
          const std::int64_t tr = inv->Cherche(inv->LisEtat(s), forme[i]);
          s = tr < 0 ? kAucun : inv->LisTransition(static_cast<std::uint32_t>(tr)).cible;
        }
        etatsAvant[i] = s;
        avant[i] = {};
        if (s == kAucun) continue;
        const Etat e = inv->LisEtat(s);
        for (std::uint32_t tr = e.premiere; tr < e.premiere + e.nbTransitions; ++tr) {
          const char16_t c = static_cast<char16_t>(U16(inv->cases_ + std::size_t(tr) * kTailleCase));
          if (c < 256) avant[i][c >> 6] |= std::uint64_t(1) << (c & 63);
        }
      }
    }
    // Whether a stored spelling may hold c just before the rest of the typed
    // text from place i.
    auto peutPreceder = [&](std::size_t i, char16_t c) -> bool {
      if (etatsAvant[i] == kAucun) return false;
      if (c < 256) return (avant[i][c >> 6] >> (c & 63)) & 1u;
      return inv->Cherche(inv->LisEtat(etatsAvant[i]), c) >= 0;
    };
    // Whether the target of a transition on c, whose places N can only read
    // the rest as it is, may give an item: from a place whose cost leaves no
    // room to drop a typed character, only when c may precede the rest.
    auto cibleUtile = [&](char16_t c, const Niveaux& N) {
      if (!inv) return true;
      for (unsigned j = 0; j <= K; ++j) {
        if (!N[j]) continue;
        if (K - j >= kCouts.suppression) return true;
        for (std::uint64_t x = N[j]; x; x &= x - 1)
          if (peutPreceder(static_cast<std::size_t>(__builtin_ctzll(x)), c)) return true;
      }
      return false;
    };
    // cibleUtile for one set of places N and every character at once: all of
    // them, or those below 256 that may precede the rest from a place of N
    // (the others are asked as they come).
    struct CiblesUtiles {
      bool toutes = false;
      std::array<std::uint64_t, 4> avant{};
    };
    auto ciblesUtiles = [&](const Niveaux& N) {
      CiblesUtiles u;
      if (!inv) {
        u.toutes = true;
        return u;
      }
      for (unsigned j = 0; j <= K; ++j) {
        if (!N[j]) continue;
        if (K - j >= kCouts.suppression) {
          u.toutes = true;
          return u;
        }
        for (std::uint64_t x = N[j]; x; x &= x - 1) {
          const std::size_t i = static_cast<std::size_t>(__builtin_ctzll(x));
          if (etatsAvant[i] == kAucun) continue;
          for (std::size_t k = 0; k < 4; ++k) u.avant[k] |= avant[i][k];
        }
      }
      return u;
    };

    const auto& replisLatins = ReplisLatins()[0];
    auto replie = [&](char16_t c) { return c >= 0x80 && c < kFinReplisLatins ? replisLatins[c - 0x80] : Replie(c); };
    auto bit256 = [](const std::array<std::uint64_t, 4>& b, char16_t c) {
      return (b[(c & 0xFF) >> 6] >> (c & 63)) & 1u;
    };
    // An arc at a place the prefix reaches within kRec, with the cost spent
    // there.
    struct ArcVivant {
      const ArcRecuperation* a;
      unsigned j;
    };
    // The target of a transition whose places can only read the rest as it
    // is: read at once, without a visit.
    auto litCibleUtile = [&](const Transition& tr, const Niveaux& N, std::uint64_t rangCible) {
      const Etat e2 = LisEtat(tr.cible);
      bool pose = false;
      auto pose_ = [&] {
        if (!pose) chemin.push_back(tr.c);
        pose = true;
      };
      if (e2.final) {
        unsigned meilleurCible = K + 1;
        for (unsigned j = 0; j <= K; ++j)
          if (N[j])
            meilleurCible = std::min(meilleurCible, static_cast<unsigned>(j + (n - FinDe(N[j])) * kCouts.suppression));
        if (meilleurCible <= K) {
          pose_();
          emets(rangCible, meilleurCible);
        }
      }
      for (unsigned j = 0; j <= K; ++j)
        for (std::uint64_t x = N[j] & avantFin; x; x &= x - 1) {
          const unsigned i = static_cast<unsigned>(__builtin_ctzll(x));
          if (Cherche(e2, forme[i]) < 0) continue;
          pose_();
          marcheExacteDepuis(e2, rangCible, i, j);
        }
      if (pose) chemin.pop_back();
    };
    auto litCible = [&](const Transition& tr, const Niveaux& N, std::uint64_t rangCible) {
      if (cibleUtile(tr.c, N)) litCibleUtile(tr, N, rangCible);
    };
    // Keeps each place at its least cost; answers the places reached, and
    // those within kRec.
    auto normalise = [&](Niveaux& N) {
      std::uint64_t vues = 0, vuesRec = 0;
      for (unsigned j = 0; j <= K; ++j) {
        N[j] &= ~vues;
        vues |= N[j];
        if (static_cast<int>(j) == kRec) vuesRec = vues;
      }
      return std::make_pair(vues, vuesRec);
    };

    auto visite = [&](auto&& soi, std::uint32_t s, std::uint64_t rang, const Niveaux& M,
                      const PlacesTolerantes& suites) -> void {
      if (chemin.size() > kProfondeurMax) Endommage("chemin trop long");
      const Etat e = LisEtat(s);
      std::uint64_t recLibre = 0, recRestreint = 0, vivantes = 0;
      unsigned meilleur = K + 1;
      for (unsigned j = 0; j <= K; ++j) {
        if (!M[j]) continue;
        vivantes |= M[j];
        if (static_cast<int>(j) <= kRec) (static_cast<int>(j) <= kLibre ? recLibre : recRestreint) |= M[j];
        meilleur = std::min(meilleur, static_cast<unsigned>(j + (n - FinDe(M[j])) * kCouts.suppression));
      }
      if (e.final && meilleur <= K) emets(rang, meilleur);
      const bool demande = (recLibre | recRestreint) != 0;
      if (!demande && suites.empty()) {
        // Each place can only read the rest of the typed text as it is.
        for (unsigned j = 0; j <= K; ++j)
          for (std::uint64_t x = M[j] & avantFin; x; x &= x - 1)
            marcheExacte(s, rang, static_cast<unsigned>(__builtin_ctzll(x)), j);
        return;
      }
      const bool doublePossible = !chemin.empty();
      const char16_t precedent = doublePossible ? chemin.back() : u'\0';

      // The arcs that may apply after this prefix, and their characters.
      boost::container::small_vector<ArcVivant, 16> arcsVivants;
      std::array<std::uint64_t, 4> carsVivants{};
      for (std::uint64_t x = recLibre | recRestreint; x; x &= x - 1) {
        const unsigned i = static_cast<unsigned>(__builtin_ctzll(x));
        unsigned j = 0;
        while (!((M[j] >> i) & 1u)) ++j;  // the place's least cost (a place sits at one level)
        for (std::uint32_t r = t.debutsArcs[i]; r < t.debutsArcs[i + 1]; ++r) {
          const ArcRecuperation& a = t.arcs[r];
          if (j > a.kMax || chemin.size() < a.mMin) continue;
          if (a.precedent && (!doublePossible || !a.precedent(precedent))) continue;
          arcsVivants.push_back({&a, j});
          carsVivants[(a.c & 0xFF) >> 6] |= std::uint64_t(1) << (a.c & 63);
        }
      }
      // A transition offering none of the characters that matter here (typed
      // at or after a place reached, folding as one typed there, the last one
      // again, an arc's, a suite's) only takes a substitution or an insertion
      // from the free levels: the same places for all of them.
      Niveaux autre;
      for (unsigned j = 0; j <= K; ++j) autre[j] = 0;
      for (int j = 0; j <= kRec && j <= kLibre && j <= static_cast<int>(K); ++j) {
        if (!M[j]) continue;
        const unsigned k = static_cast<unsigned>(j);
        if (k + m.substitution <= K) autre[k + m.substitution] |= (M[j] & avantFin) << 1;
        if (k + m.insertion <= K) autre[k + m.insertion] |= M[j];
      }
      const std::pair<std::uint64_t, std::uint64_t> vuesAutres = normalise(autre);
      const std::uint64_t vuesAutre = vuesAutres.first, vuesRecAutre = vuesAutres.second;
      const std::uint64_t vivantesOuApres = vivantes | vivantes << 1;
      // When those places can only read the rest as it is: the cost of a
      // final target, and the places to read from with their costs.
      unsigned finalAutre = K + 1;
      std::array<std::pair<std::uint8_t, std::uint8_t>, 8> lecturesAutre;
      std::size_t nbLecturesAutre = 0;
      bool lecturesAutreListees = vuesAutre && !vuesRecAutre;
      if (lecturesAutreListees)
        for (unsigned j = 0; j <= K; ++j) {
          if (!autre[j]) continue;
          finalAutre = std::min(finalAutre, static_cast<unsigned>(j + (n - FinDe(autre[j])) * kCouts.suppression));
          for (std::uint64_t x = autre[j] & avantFin; x; x &= x - 1) {
            if (nbLecturesAutre == lecturesAutre.size()) {
              lecturesAutreListees = false;
              break;
            }
            lecturesAutre[nbLecturesAutre++] = {static_cast<std::uint8_t>(__builtin_ctzll(x)),
                                                static_cast<std::uint8_t>(j)};
          }
        }
      // cibleUtile for those, made once for the prefix when they are read at once.
      const CiblesUtiles utilesAutre = vuesAutre && !vuesRecAutre ? ciblesUtiles(autre) : CiblesUtiles{};
      auto utileAutre = [&](char16_t c) {
        return utilesAutre.toutes || (c < 256 ? bit256(utilesAutre.avant, c) != 0 : cibleUtile(c, autre));
      };
      // The characters below 256 that a transition must offer to be treated
      // apart from the others (`particulier` below), and those whose
      // transitions are read at all: the others give nothing here.
      Caracteres256 particuliers{};
      for (std::uint64_t x = vivantes & avantFin; x; x &= x - 1)
        Unis256(particuliers, t.particuliers[static_cast<std::size_t>(__builtin_ctzll(x))]);
      if (doublePossible && precedent < 256) Mets256(particuliers, precedent);
      if (carsVivants != Caracteres256{}) {
        Unis256(particuliers, carsVivants);
        for (std::size_t k = 0; k < 4; ++k)
          for (std::uint64_t x = carsVivants[k]; x; x &= x - 1)
            Unis256(particuliers, replisBas.parRepliBas[k * 64 + static_cast<std::size_t>(__builtin_ctzll(x))]);
      }
      for (const PlaceTolerante& p : suites)
        if (p.suite[0] < 256) Mets256(particuliers, p.suite[0]);
      Caracteres256 lus = particuliers;
      if (vuesRecAutre || (vuesAutre && utilesAutre.toutes))
        lus.fill(~std::uint64_t(0));
      else if (vuesAutre)
        Unis256(lus, utilesAutre.avant);
      // litCible with those.
      auto litCibleAutre = [&](const Transition& tr) {
        if (!utileAutre(tr.c)) return;
        const Etat e2 = LisEtat(tr.cible);
        const std::uint64_t rangCible = rang + tr.rang;
        bool pose = false;
        if (e2.final && finalAutre <= K) {
          chemin.push_back(tr.c);
          pose = true;
          emets(rangCible, finalAutre);
        }
        for (std::size_t l = 0; l < nbLecturesAutre; ++l) {
          const auto [i, j] = lecturesAutre[l];
          if (Cherche(e2, forme[i]) < 0) continue;
          if (!pose) chemin.push_back(tr.c);
          pose = true;
          marcheExacteDepuis(e2, rangCible, i, j);
        }
        if (pose) chemin.pop_back();
      };

      auto suit = [&](const Transition& tr) {
        const char16_t c = tr.c;
        auto masques = [&] {
          const std::uint64_t E = TablesDecrites::Masque(t.exacts, t.exactsAutres, c);
          const char16_t c2 = replie(c);
          return std::make_tuple(E, c2, TablesDecrites::Masque(t.replis, t.replisAutres, c2),
                                 doublePossible && precedent == c);
        };
        bool particulier;
        if (c < 256) {
          particulier = bit256(particuliers, c);
        } else {
          const auto [E, c2, FE, double_] = masques();
          particulier =
              (E & vivantesOuApres) || (FE & vivantes) || double_ || bit256(carsVivants, c) || bit256(carsVivants, c2);
          for (const PlaceTolerante& p : suites) particulier = particulier || p.suite[0] == c;
        }
        if (!particulier) {
          if (lecturesAutreListees) {
            litCibleAutre(tr);
          } else if (!vuesRecAutre) {
            if (vuesAutre && utileAutre(c)) litCibleUtile(tr, autre, rang + tr.rang);
          } else {
            chemin.push_back(c);
            soi(soi, tr.cible, rang + tr.rang, autre, PlacesTolerantes{});
            chemin.pop_back();
          }
          return;
        }
        const auto [E, c2, FE, double_] = masques();
        Niveaux N;
        for (unsigned j = 0; j <= K; ++j) N[j] = (M[j] & E) << 1;
        PlacesTolerantes nouvelles;
        for (const PlaceTolerante& p : suites) {
          if (p.suite[0] != c) continue;
          if (p.suite.size() > 1)
            AjoutePlace(nouvelles, p.i, p.k, p.suite.substr(1));
          else
            N[p.k] |= std::uint64_t(1) << p.i;
        }
        if (demande) {
          auto ajoute = [&](unsigned k, std::uint64_t places) {
            if (k <= K) N[k] |= places;
          };
          const std::uint64_t F = FE & ~E, D = E >> 1;
          const std::uint64_t permises = double_ ? toutes : (FE | D);
          const std::uint8_t coutInsertion = double_ ? m.doublement : m.insertion;
          for (int j = 0; j <= kRec && j <= static_cast<int>(K); ++j) {
            std::uint64_t a = M[j];
            if (j > kLibre) a &= permises;
            if (!a) continue;
            const unsigned k = static_cast<unsigned>(j);
            ajoute(k + m.accent, (a & F) << 1);
            ajoute(k + m.substitution, (a & avantFin & ~FE) << 1);
            ajoute(k + coutInsertion, a);
            ajoute(k + m.doublement, (a & D & E) << 2);
            const std::uint64_t transposees = a & D & ~E;
            ajoute(k + m.suppression, transposees << 2);
            if (k + m.transposition <= K)
              for (std::uint64_t x = transposees; x; x &= x - 1) {
                const unsigned i = static_cast<unsigned>(__builtin_ctzll(x));
                AjoutePlace(nouvelles, i + 2, static_cast<std::uint8_t>(k + m.transposition), forme.substr(i, 1));
              }
          }
          // An arc takes its place's least cost; above kLibre, only where
          // the offered letter is permitted.
          for (const ArcVivant& v : arcsVivants) {
            const ArcRecuperation& a = *v.a;
            if ((a.replie ? c2 : c) != a.c) continue;
            if (static_cast<int>(v.j) > kLibre && !((permises >> a.i) & 1u)) continue;
            const unsigned k2 = v.j + a.cout;
            const std::size_t i2 = a.i + a.consommes;
            if (k2 > K || i2 > n) continue;
            if (a.suite.empty())
              N[k2] |= std::uint64_t(1) << i2;
            else
              AjoutePlace(nouvelles, static_cast<std::uint32_t>(i2), static_cast<std::uint8_t>(k2), a.suite);
          }
        }
        const auto [vues, vuesRec] = normalise(N);
        if (!vues && nouvelles.empty()) return;
        if (!vuesRec && nouvelles.empty()) return litCible(tr, N, rang + tr.rang);
        chemin.push_back(c);
        soi(soi, tr.cible, rang + tr.rang, N, nouvelles);
        chemin.pop_back();
      };
      // The targets are read a few transitions ahead, so that their cells
      // come from memory while the walk works.
      constexpr std::uint32_t kAvance = 8;
      const std::uint32_t fin = e.premiere + e.nbTransitions;
      auto annonce = [&](std::uint32_t tr) {
        __builtin_prefetch(cases_ + std::size_t(U24(cases_ + std::size_t(tr) * kTailleCase + 2)) * kTailleCase);
      };
      for (std::uint32_t tr = e.premiere; tr < fin && tr < e.premiere + kAvance; ++tr) annonce(tr);
      for (std::uint32_t tr = e.premiere; tr < fin; ++tr) {
        if (tr + kAvance < fin) annonce(tr + kAvance);
        const char16_t c = static_cast<char16_t>(U16(cases_ + std::size_t(tr) * kTailleCase));
        if (c < 256 && !bit256(lus, c)) continue;
        suit(LisTransition(tr));
      }
    };
    Niveaux depart{};
    depart[0] = 1;
    visite(visite, initial_, 0, depart, PlacesTolerantes{});
    return true;
  };
  if (options.Decrite && marcheDecrite(*options.Decrite)) return garde();
  RecuperationFormeParams p;
  p.T = forme;
  p.T2 = T2;
  p.n = n;
  p.K = options.MaxErreurs;
  auto visite = [&](auto&& soi, std::uint32_t s, std::uint64_t rang, const PlacesTolerantes& places) -> void {
    if (chemin.size() > kProfondeurMax) Endommage("chemin trop long");
    const Etat e = LisEtat(s);
    bool vivantes = false;
    for (const PlaceTolerante& a : places) {
      if (!a.suite.empty()) {
        vivantes = true;
        continue;
      }
      if (e.final) emetsFinal(rang, a.i, a.k);
      if (a.k + coutMin > K)
        marcheExacte(s, rang, a.i, a.k);
      else
        vivantes = true;
    }
    if (!vivantes) return;
    // Without a place that may take any character, a transition can only
    // follow a place by its forced next character, or, on a cost left below
    // coutAutre, by a character folding to the typed one, the previous one
    // again or the next typed one: other transitions are passed over at once.
    char16_t exacts[24], replies[8];
    std::size_t nbExacts = 0, nbReplies = 0;
    bool filtre = true;
    for (const PlaceTolerante& a : places) {
      if (nbExacts + 2 > std::size(exacts) || nbReplies + 1 > std::size(replies)) {
        filtre = false;
        break;
      }
      if (!a.suite.empty()) {
        exacts[nbExacts++] = a.suite[0];
        continue;
      }
      if (a.k + coutMin > K) continue;
      if (K - a.k >= coutAutre) {
        filtre = false;
        break;
      }
      if (a.i < n) replies[nbReplies++] = T2[a.i];
      if (!chemin.empty()) exacts[nbExacts++] = chemin.back();
      if (a.i + 1 < n) exacts[nbExacts++] = forme[a.i + 1];
    }
    for (std::uint32_t t = e.premiere; t < e.premiere + e.nbTransitions; ++t) {
      const Transition tr = LisTransition(t);
      const char16_t c2 = Replie(tr.c);
      if (filtre && std::find(exacts, exacts + nbExacts, tr.c) == exacts + nbExacts &&
          std::find(replies, replies + nbReplies, c2) == replies + nbReplies)
        continue;
      PlacesTolerantes suivantes;
      for (const PlaceTolerante& a : places) {
        if (!a.suite.empty()) {
          if (tr.c == a.suite[0]) AjoutePlace(suivantes, a.i, a.k, a.suite.substr(1));
          continue;
        }
        if (a.k + coutMin > K) continue;
        const bool exact = a.i < n && tr.c == forme[a.i];
        if (exact) AjoutePlace(suivantes, a.i + 1, a.k, {});
        if (K - a.k < coutAutre && !(a.i < n && c2 == T2[a.i]) && !(!chemin.empty() && tr.c == chemin.back()) &&
            !(a.i + 1 < n && tr.c == forme[a.i + 1]))
          continue;
        p.i = a.i;
        p.c = tr.c;
        p.c2 = c2;
        p.P = chemin;
        p.m = chemin.size();
        p.k = a.k;
        p.graphiqueSeulement = false;
        p.transformations.clear();
        if (!recuperation(p)) continue;
        for (const auto& x : p.transformations) {
          if (exact && x.consommes == 1 && x.suite.empty()) continue;
          const unsigned k2 = a.k + x.cout;
          if (k2 > K || a.i + x.consommes > n) continue;
          AjoutePlace(suivantes, a.i + x.consommes, static_cast<std::uint8_t>(k2), x.suite);
        }
      }
      if (suivantes.empty()) continue;
      chemin.push_back(tr.c);
      soi(soi, tr.cible, rang + tr.rang, suivantes);
      chemin.pop_back();
    }
  };
  visite(visite, initial_, 0, PlacesTolerantes{{0, 0, {}}});
  garde();
}

void AutomateAcycliqueMin::FormesCommencant(std::u16string_view debut, VecteurFormes& formes,
                                            const OptionRecherche& options) const {
  if (nbFormes_ == 0) return;
  std::uint32_t s = 0;
  std::uint64_t rang = 0;
  if (!Descends(debut, s, rang)) return;
  std::u16string chemin(debut);
  std::size_t produits = 0;
  auto visite = [&](auto&& soi, std::uint32_t s, std::uint64_t rang) -> bool {
    if (chemin.size() > kProfondeurMax) Endommage("chemin trop long");
    Etat e = LisEtat(s);
    if (e.final) {
      if (options.MaxResultats && produits >= options.MaxResultats) return false;
      if (++produits > nbFormes_) Endommage("plus de formes que l'automate n'en compte");
      _Forme f;
      f.MetsForme(chemin);
      f.NoForme = Valeur(static_cast<std::uint32_t>(std::min<std::uint64_t>(rang, 0xFFFFFFFFu)));
      formes.push_back(std::move(f));
    }
    for (std::uint32_t t = e.premiere; t < e.premiere + e.nbTransitions; ++t) {
      Transition tr = LisTransition(t);
      chemin.push_back(tr.c);
      bool suite = soi(soi, tr.cible, rang + tr.rang);
      chemin.pop_back();
      if (!suite) return false;
    }
    return true;
  };
  visite(visite, s, rang);
}

namespace {

// The prefixes one walk of PrefixesDe found, in the order it found them, and
// the leading characters of the text it read (the walk depends on those
// only).
struct PrefixesLus {
  using Prefixe = AutomateAcycliqueMin::PrefixeTrouve;  // its spelling in `formes`
  std::vector<Prefixe> prefixes;
  std::u16string formes;
};

// The walks a thread made, for one automaton and one case mode, by the text
// they read. No text read is a prefix of another (a walk that read R stops
// after R on every text beginning with R), so at most one entry matches a
// text: the one whose text is the text's beginning of its own length. The
// entries are found by the hash of that beginning, probed at the lengths
// some kept text has, and live in flat pools: a look-up builds no text, and
// the pools keep their storage when emptied (when full).
struct MemoPrefixes {
  struct Entree {
    std::uint64_t hache;
    std::uint32_t debutTexte, longueur;       // the text read, in `textes`
    std::uint32_t debutPrefixes, nbPrefixes;  // in `prefixes`, their spellings in `formes`
  };
  std::uint64_t identite = 0;
  bool sansCasse = false;
  std::vector<Entree> entrees;
  // Open addressing: the index of an entry in `entrees`, or -1.
  std::vector<std::int32_t> cases;
  std::u16string textes;
  std::vector<PrefixesLus::Prefixe> prefixes;
  std::u16string formes;
  // By the low byte of a first character: bit min(n, 63) is set when a kept
  // text beginning with it has n characters, and the longest such text (a
  // look-up probes those lengths only).
  std::array<std::uint64_t, 256> longueurs{};
  std::array<std::size_t, 256> longueurMax{};
  static constexpr std::size_t kMaxEntrees = 32768;
  static constexpr std::size_t kCases = 2 * kMaxEntrees;  // a power of two

  static constexpr std::uint64_t kBase = 14695981039346656037ull;
  static std::uint64_t Suite(std::uint64_t h, char16_t c) { return (h ^ c) * 1099511628211ull; }
  static std::uint64_t Bit(std::size_t n) { return std::uint64_t{1} << std::min<std::size_t>(n, 63); }

  void Vide() {
    entrees.clear();
    cases.assign(kCases, -1);
    textes.clear();
    prefixes.clear();
    formes.clear();
    longueurs.fill(0);
    longueurMax.fill(0);
  }

  const Entree* Trouve(std::u16string_view texte) const {
    if (entrees.empty() || texte.empty()) return nullptr;
    const std::size_t premier = texte[0] & 0xFF;
    const std::uint64_t avecLongueur = longueurs[premier];
    std::uint64_t h = kBase;
    const std::size_t n = std::min(texte.size(), longueurMax[premier]);
    for (std::size_t l = 1; l <= n; ++l) {
      h = Suite(h, texte[l - 1]);
      if (!(avecLongueur & Bit(l))) continue;
      for (std::size_t i = h & (kCases - 1); cases[i] >= 0; i = (i + 1) & (kCases - 1)) {
        const Entree& e = entrees[static_cast<std::size_t>(cases[i])];
        if (e.hache == h && e.longueur == l && std::u16string_view(textes).substr(e.debutTexte, l) == texte.substr(0, l))
          return &e;
      }
    }
    return nullptr;
  }

  // Keeps the walk `lus` of a text that no entry matches, which read `texte`.
  const Entree& Garde(std::u16string_view texte, const PrefixesLus& lus) {
    if (entrees.size() >= kMaxEntrees || cases.empty()) Vide();
    std::uint64_t h = kBase;
    for (const char16_t c : texte) h = Suite(h, c);
    const auto debutFormes = static_cast<std::uint32_t>(formes.size());
    entrees.push_back({h, static_cast<std::uint32_t>(textes.size()), static_cast<std::uint32_t>(texte.size()),
                       static_cast<std::uint32_t>(prefixes.size()), static_cast<std::uint32_t>(lus.prefixes.size())});
    textes.append(texte);
    for (PrefixesLus::Prefixe p : lus.prefixes) {
      p.debut += debutFormes;
      prefixes.push_back(p);
    }
    formes.append(lus.formes);
    const std::size_t premier = texte[0] & 0xFF;
    longueurs[premier] |= Bit(texte.size());
    longueurMax[premier] = std::max(longueurMax[premier], texte.size());
    std::size_t i = h & (kCases - 1);
    while (cases[i] >= 0) i = (i + 1) & (kCases - 1);
    cases[i] = static_cast<std::int32_t>(entrees.size() - 1);
    return entrees.back();
  }
};

}  // namespace

void AutomateAcycliqueMin::PrefixesDe(std::u16string_view texte, bool sansCasse, RappelPrefixe rappel) const {
  if (nbFormes_ == 0) return;
  // The walked path in a buffer the thread keeps (a walk called back from
  // another one has its own): a prefix walk runs at every word start.
  thread_local std::u16string cheminFil;
  thread_local bool filOccupe = false;
  // The walks of the thread's outermost calls: a sentence walk starts at
  // every word, and the same words come back («de», «la», «le»).
  thread_local MemoPrefixes memo;
  thread_local PrefixesLus trouves;
  const bool memorise = !filOccupe;
  std::u16string local;
  std::u16string& chemin = filOccupe ? local : cheminFil;
  struct Occupe {
    bool& occupe;
    const bool avant;
    explicit Occupe(bool& o) : occupe(o), avant(o) { occupe = true; }
    ~Occupe() { occupe = avant; }
  } garde(filOccupe);
  // Calls back the prefixes [p, fin), their spellings in `formes`.
  const auto donne = [rappel](const PrefixesLus::Prefixe* p, const PrefixesLus::Prefixe* fin,
                              std::u16string_view formes) {
    if (p != fin) rappel(p, fin, formes);
  };
  const auto donneGardee = [&](const MemoPrefixes::Entree& e) {
    const PrefixesLus::Prefixe* p = memo.prefixes.data() + e.debutPrefixes;
    donne(p, p + e.nbPrefixes, memo.formes);
  };
  if (memorise) {
    if (memo.identite != identite_ || memo.sansCasse != sansCasse) {
      memo.Vide();
      memo.identite = identite_;
      memo.sansCasse = sansCasse;
    }
    if (const MemoPrefixes::Entree* e = memo.Trouve(texte)) return donneGardee(*e);
    trouves.prefixes.clear();
    trouves.formes.clear();
  }
  const ReplisInverses& inverses = ReplisInversesPour(1);
  chemin.clear();
  // The characters of `texte` the walk read; whether it reached its end (a
  // longer text could then give more: the walk is not kept).
  std::size_t lu = 0;
  bool finAtteinte = false;
  auto visite = [&](auto&& soi, std::uint32_t s, std::uint64_t rang) -> void {
    if (chemin.size() >= texte.size()) {
      finAtteinte = true;
      return;
    }
    const char16_t c = texte[chemin.size()];
    lu = std::max(lu, chemin.size() + 1);
    const Etat e = LisEtat(s);
    // The transitions that match c, in the automaton's (character) order.
    std::uint32_t trouvees[8];
    std::size_t n = 0;
    auto ajoute = [&](char16_t x) {
      const std::int64_t t = Cherche(e, x);
      if (t >= 0 && n < std::size(trouvees)) trouvees[n++] = static_cast<std::uint32_t>(t);
    };
    if (!sansCasse) {
      ajoute(c);
    } else {
      const char16_t m = UniCaractere::Minuscule(c);
      ajoute(m);
      for (auto [x, fin] = inverses.Antecedents(m); x != fin; ++x) ajoute(x->second);
      for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i; j > 0 && trouvees[j - 1] > trouvees[j]; --j) std::swap(trouvees[j - 1], trouvees[j]);
    }
    for (std::size_t k = 0; k < n; ++k) {
      const Transition tr = LisTransition(trouvees[k]);
      chemin.push_back(tr.c);
      std::uint64_t r2 = rang + tr.rang;
      if (LisEtat(tr.cible).final) {
        if (r2 >= nbFormes_) EndommageNombre("rang ", r2, " hors de la table");
        const std::uint32_t no = Valeur(static_cast<std::uint32_t>(r2));
        if (memorise) {
          trouves.prefixes.push_back({static_cast<std::uint32_t>(chemin.size()), no,
                                      static_cast<std::uint32_t>(trouves.formes.size())});
          trouves.formes.append(chemin);
        } else {
          const PrefixesLus::Prefixe p{static_cast<std::uint32_t>(chemin.size()), no, 0};
          rappel(&p, &p + 1, chemin);
        }
      }
      soi(soi, tr.cible, r2);
      chemin.pop_back();
    }
  };
  visite(visite, initial_, 0);
  if (!memorise) return;
  if (finAtteinte) return donne(trouves.prefixes.data(), trouves.prefixes.data() + trouves.prefixes.size(), trouves.formes);
  donneGardee(memo.Garde(texte.substr(0, lu), trouves));
}

// ---------------------------------------------------------------- builder

struct ConstructeurAutomate::Noeud {
  bool final = false;
  std::vector<std::pair<char16_t, std::uint32_t>> transitions;  // the last one's target is pending
};

ConstructeurAutomate::ConstructeurAutomate() { chemin_.push_back(new Noeud); }

ConstructeurAutomate::~ConstructeurAutomate() {
  for (Noeud* n : chemin_) delete n;
}

std::uint32_t ConstructeurAutomate::Fige(Noeud& n) {
  std::u16string signature;
  signature.reserve(1 + 3 * n.transitions.size());
  signature.push_back(n.final ? u'1' : u'0');
  for (auto& [c, cible] : n.transitions) {
    signature.push_back(c);
    signature.push_back(static_cast<char16_t>(cible & 0xFFFF));
    signature.push_back(static_cast<char16_t>(cible >> 16));
  }
  auto it = registre_.find(signature);
  if (it != registre_.end()) return it->second;
  if (n.transitions.size() > 0xFFFF)
    throw exceptions::Exception(ChaineN("Automate"), ChaineN("trop de transitions pour un état"));
  if (std::uint64_t(nbCases_) + 1 + n.transitions.size() > kMax24)
    throw exceptions::Exception(ChaineN("Automate"), ChaineN("automate trop grand"));
  std::uint32_t id = nbCases_;
  ++nbEtats_;
  std::uint32_t rang = n.final ? 1 : 0;
  std::size_t entete = cases_.size();
  cases_.resize(entete + kTailleCase);
  for (auto& [c, cible] : n.transitions) {
    std::size_t t = cases_.size();
    cases_.resize(t + kTailleCase);
    cases_[t] = static_cast<std::uint8_t>(c);
    cases_[t + 1] = static_cast<std::uint8_t>(c >> 8);
    Ecris24(&cases_[t + 2], cible);
    Ecris24(&cases_[t + 5], rang);
    rang += nbMotsEtats_.at(cible);
  }
  std::uint8_t* e = cases_.data() + entete;
  for (int i = 0; i < 4; ++i) e[i] = static_cast<std::uint8_t>(rang >> (8 * i));
  e[4] = static_cast<std::uint8_t>(n.transitions.size());
  e[5] = static_cast<std::uint8_t>(n.transitions.size() >> 8);
  e[6] = n.final ? 1 : 0;
  nbCases_ += static_cast<std::uint32_t>(1 + n.transitions.size());
  nbMotsEtats_.emplace(id, rang);
  registre_.emplace(std::move(signature), id);
  return id;
}

void ConstructeurAutomate::FigeJusqua(std::size_t longueur) {
  while (chemin_.size() > longueur + 1) {
    Noeud* n = chemin_.back();
    chemin_.pop_back();
    std::uint32_t id = Fige(*n);
    delete n;
    chemin_.back()->transitions.back().second = id;
  }
}

std::uint32_t ConstructeurAutomate::Ajoute(std::u16string_view forme) {
  if (termine_) throw exceptions::Exception(ChaineN("Automate"), ChaineN("construction déjà terminée"));
  if (!premiere_ && !(std::u16string_view(precedente_) < forme))
    throw exceptions::Exception(
        ChaineN("Automate"), ChaineN("formes non triées ou répétées : « " + Utf16VersUtf8(precedente_) + " » puis « " +
                                     Utf16VersUtf8(forme) + " »"));
  if (forme.size() > kProfondeurMax) throw exceptions::Exception(ChaineN("Automate"), ChaineN("forme trop longue"));
  std::size_t commun = 0;
  while (commun < forme.size() && commun < precedente_.size() && forme[commun] == precedente_[commun]) ++commun;
  FigeJusqua(commun);
  for (std::size_t d = commun; d < forme.size(); ++d) {
    chemin_.back()->transitions.emplace_back(forme[d], 0);
    chemin_.push_back(new Noeud);
  }
  chemin_.back()->final = true;
  precedente_.assign(forme);
  premiere_ = false;
  if (nbFormes_ >= kMax24) throw exceptions::Exception(ChaineN("Automate"), ChaineN("trop de formes"));
  return nbFormes_++;
}

std::uint32_t ConstructeurAutomate::AjouteAvecValeur(std::u16string_view forme, std::uint32_t valeur) {
  if (nbFormes_ != valeurs_.size())
    throw exceptions::Exception(ChaineN("Automate"), ChaineN("valeurs données pour une partie des formes"));
  std::uint32_t rang = Ajoute(forme);
  valeurs_.push_back(valeur);
  avecValeurs_ = true;
  return rang;
}

std::uint32_t ConstructeurAutomate::RangeEnLargeur(std::uint32_t initial) {
  // States in breadth-first order from the initial one: the states that every
  // look-up walks through first lie together.
  constexpr std::uint32_t kAucun = 0xFFFFFFFFu;
  auto nbTransitions = [&](std::uint32_t e) { return U16(cases_.data() + std::size_t(e) * kTailleCase + 4); };
  auto cible = [&](std::uint32_t t) { return U24(cases_.data() + std::size_t(t) * kTailleCase + 2); };
  std::vector<std::uint32_t> nouveau(nbCases_, kAucun);
  std::vector<std::uint32_t> ordre;
  ordre.reserve(nbEtats_);
  std::uint32_t suivant = 0;
  auto place = [&](std::uint32_t e) {
    if (nouveau[e] != kAucun) return;
    nouveau[e] = suivant;
    suivant += 1 + nbTransitions(e);
    ordre.push_back(e);
  };
  place(initial);
  for (std::size_t i = 0; i < ordre.size(); ++i)
    for (std::uint32_t t = ordre[i] + 1; t <= ordre[i] + nbTransitions(ordre[i]); ++t) place(cible(t));
  std::vector<std::uint8_t> cases(std::size_t(suivant) * kTailleCase);
  for (std::uint32_t e : ordre) {
    std::size_t n = 1 + nbTransitions(e);
    std::uint8_t* d = cases.data() + std::size_t(nouveau[e]) * kTailleCase;
    std::memcpy(d, cases_.data() + std::size_t(e) * kTailleCase, n * kTailleCase);
    for (std::size_t t = 1; t < n; ++t) {
      Ecris24(d + t * kTailleCase + 2, nouveau[U24(d + t * kTailleCase + 2)]);
    }
  }
  cases_ = std::move(cases);
  nbCases_ = suivant;
  return nouveau[initial];
}

void ConstructeurAutomate::Termine(TamponEcriture& sortie) {
  if (avecValeurs_ && valeurs_.size() != nbFormes_)
    throw exceptions::Exception(ChaineN("Automate"), ChaineN("valeurs données pour une partie des formes"));
  FigeJusqua(0);
  std::uint32_t initial = Fige(*chemin_[0]);
  termine_ = true;
  initial = RangeEnLargeur(initial);
  std::uint64_t total = kTailleEntete + cases_.size() + (avecValeurs_ ? valeurs_.size() * 4 : 0);
  sortie.EcrisOctets("AAM3", 4);
  sortie.EcrisU32(avecValeurs_ ? 1 : 0);
  sortie.EcrisU32(nbCases_);
  sortie.EcrisU32(nbEtats_);
  sortie.EcrisU32(nbFormes_);
  sortie.EcrisU32(initial);
  sortie.EcrisU64(total);
  sortie.EcrisOctets(cases_.data(), cases_.size());
  if (avecValeurs_)
    for (std::uint32_t v : valeurs_) sortie.EcrisU32(v);
  registre_.clear();
  nbMotsEtats_.clear();
}

}  // namespace kdt
