#include "dico/recherche/recuperation_forme_fr.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "kdt/recuperation_decrite.h"

namespace rdico {

// Departure: four rows are ours. «ails» → «aux», beside «als» → «aux»: the
// regular plural typed for the plural in «-aux» of a noun in «-ail»
// («travails»). «fes» → «fais»: «faire» written as it sounds («fesait»),
// which one edit away loses to «ferait», the form the word keeps. «ga» →
// «gea» and «go» → «geo»: the «e» that keeps a verb's «g» soft left out
// («forgant», «mangons»), an insertion that loses to the «ant» → «ent»
// variant («forgent») or to a cheaper letter change («mandons»).
const VarianteOrthographique kVariantesOrthographiques[64] = {
    {u"ai", u"e", 2, false},       {u"ai", u"ez", 1, true},      {u"ai", u"er", 3, true},
    {u"ails", u"aux", 1, false},   {u"ain", u"in", 3, false},    {u"als", u"aux", 1, false},
    {u"ant", u"ent", 1, false},    {u"at", u"a", 1, true},       {u"au", u"o", 2, false},
    {u"aux", u"als", 1, false},    {u"c", u"qu", 2, false},      {u"c", u"ss", 2, false},
    {u"ct", u"x", 2, false},       {u"e", u"ai", 2, false},      {u"e", u"ei", 2, false},
    {u"eau", u"o", 2, false},      {u"ei", u"e", 2, false},      {u"el", u"ell", 2, false},
    {u"el", u"onnel", 4, false},   {u"ell", u"el", 2, false},    {u"eme", u"e", 3, false},
    {u"ent", u"ant", 1, false},    {u"er", u"ent", 3, true},     {u"er", u"e", 3, true},
    {u"est", u"ext", 3, false},    {u"et", u"ett", 2, false},    {u"et", u"e", 2, true},
    {u"ett", u"et", 2, false},     {u"eu", u"eux", 1, true},     {u"f", u"ph", 1, false},
    {u"fes", u"fais", 1, false},   {u"ga", u"gea", 1, false},    {u"gg", u"gu", 2, false},
    {u"gner", u"ndr", 2, false},   {u"gnon", u"nion", 2, false}, {u"go", u"geo", 1, false},
    {u"ieu", u"eu", 2, false},     {u"k", u"qu", 2, false},      {u"leg", u"lg", 3, false},
    {u"mp", u"mb", 3, false},      {u"nion", u"gnon", 2, false}, {u"o", u"au", 2, false},
    {u"o", u"eau", 2, false},      {u"oin", u"ouin", 1, false},  {u"oins", u"ouins", 1, false},
    {u"ome", u"um", 1, true},      {u"omes", u"ums", 1, true},   {u"onnel", u"el", 4, false},
    {u"ont", u"ompt", 1, false},   {u"ph", u"f", 1, false},      {u"qu", u"c", 2, false},
    {u"qu", u"k", 2, false},       {u"rer", u"r", 2, false},     {u"rien", u"re", 4, true},
    {u"riens", u"res", 5, true},   {u"rn", u"m", 2, false},      {u"sh", u"sch", 2, false},
    {u"sh", u"ch", 1, false},      {u"ss", u"c", 2, false},      {u"tan", u"tantan", 2, false},
    {u"tion", u"ssion", 1, false}, {u"uni", u"inu", 2, false},   {u"ut", u"us", 1, true},
    {u"x", u"ct", 2, false},
};

namespace {

using std::u16string_view;

// Generic graphic-error costs of French.
constexpr kdt::MatriceCoutsGraphiques kCoutsFR{1, 1, 2, 2, 2, 2};

char16_t Replie(char16_t c) { return kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c)); }

// Character trie of the variant table, keyed by the typed spelling.
struct NoeudVariantes {
  struct Entree {
    char16_t c;
    std::unique_ptr<NoeudVariantes> enfant;
    std::vector<const VarianteOrthographique*> regles;
  };
  std::vector<Entree> entrees;  // increasing characters

  const Entree* Trouve(char16_t c) const {
    auto it = std::lower_bound(entrees.begin(), entrees.end(), c, [](const Entree& e, char16_t x) { return e.c < x; });
    return it != entrees.end() && it->c == c ? &*it : nullptr;
  }
  Entree& Cree(char16_t c) {
    auto it = std::lower_bound(entrees.begin(), entrees.end(), c, [](const Entree& e, char16_t x) { return e.c < x; });
    if (it != entrees.end() && it->c == c) return *it;
    return *entrees.insert(it, Entree{c, nullptr, {}});
  }
};

const NoeudVariantes& Variantes() {
  static const std::unique_ptr<NoeudVariantes> racine = [] {
    auto r = std::make_unique<NoeudVariantes>();
    for (const auto& v : kVariantesOrthographiques) {
      NoeudVariantes* n = r.get();
      u16string_view t(v.tape);
      for (std::size_t j = 0; j < t.size(); ++j) {
        auto& e = n->Cree(t[j]);
        if (j + 1 == t.size()) {
          e.regles.push_back(&v);
        } else {
          if (!e.enfant) e.enfant = std::make_unique<NoeudVariantes>();
          n = e.enfant.get();
        }
      }
    }
    return r;
  }();
  return *racine;
}
[[maybe_unused]] const NoeudVariantes& kInitialisation = Variantes();

bool EstConsonne(char16_t c) {
  char16_t b = kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c));
  return kdt::UniCaractere::EstLettre(c) && u16string_view(u"aeiouy").find(b) == u16string_view::npos;
}

}  // namespace

namespace {

bool EstA(char16_t c) { return c == u'a'; }

// The French rules by place of the typed text T under the limit K. Most need
// two of cost left: a rule said under garde(x) holds from a cost spent of at
// most K - 1 - x.
void ArcsRecuperationFormeFR(u16string_view T, u16string_view T2, std::uint8_t K,
                             std::vector<kdt::ArcRecuperation>& arcs) {
  const std::size_t n = T.size();
  const int Ki = K;
  auto t = [&](std::size_t j) -> char16_t { return j < n ? T[j] : u'\0'; };
  auto t2 = [&](std::size_t j) -> char16_t { return j < T2.size() ? T2[j] : u'\0'; };
  constexpr char16_t e_aigu = u'\u00E9';
  for (std::size_t i = 0; i <= n; ++i) {
    auto reste = [&](u16string_view s) { return T.substr(i) == s; };
    auto sous = [&](std::size_t debut, u16string_view s) { return debut <= n && T.substr(debut, s.size()) == s; };
    auto arc = [&](char16_t c, bool replie, int kMax, unsigned cout, unsigned consommes, u16string_view suite = {},
                   std::uint8_t mMin = 0, bool (*precedent)(char16_t) = nullptr) {
      if (kMax < 0) return;
      kdt::ArcRecuperation a;
      a.i = static_cast<std::uint32_t>(i);
      a.c = c;
      a.replie = replie;
      a.kMax = static_cast<std::uint8_t>(kMax);
      a.mMin = mMin;
      a.precedent = precedent;
      a.cout = static_cast<std::uint8_t>(cout);
      a.consommes = static_cast<std::uint16_t>(consommes);
      a.suite = suite;
      arcs.push_back(a);
    };
    auto regle = [&](char16_t c, unsigned x, unsigned cout, unsigned consommes, u16string_view suite = {},
                     std::uint8_t mMin = 0, bool (*precedent)(char16_t) = nullptr) {
      arc(c, false, Ki - 1 - static_cast<int>(x), cout, consommes, suite, mMin, precedent);
    };
    // The final «Ld» typed for «Lt» or the other way, a plural «s» after it
    // or not: the letter L offered with the other final consonant.
    auto finaleDT = [&](char16_t lettre, unsigned x, unsigned cout) {
      const std::size_t fin = t(n - 1) == u's' ? n - 1 : n;
      if (i + 2 != fin || t(i) != lettre) return;
      if (t(i + 1) == u'd')
        regle(lettre, x, cout, 2, u"t");
      else if (t(i + 1) == u't')
        regle(lettre, x, cout, 2, u"d");
    };
    // é
    if (i + 2 == n && reste(u"er")) regle(e_aigu, 2, 2, 2);                                                       // 1
    if (i + 2 == n && reste(u"\u00E9r")) regle(e_aigu, 3, 3, 2);                                                  // 4
    if (i + 2 == n && (t(i) == e_aigu || t(i) == u'e') && t(i + 1) == e_aigu) regle(e_aigu, 1, 1, 2, u"e");       // 7
    if (i + 3 == n && (t(i) == e_aigu || t(i) == u'e') && sous(i + 1, u"\u00E9s")) regle(e_aigu, 1, 1, 2, u"e");  // 8
    if (i > 0 && i + 1 == n && t(i - 1) == e_aigu && t(i) == u's') regle(e_aigu, 1, 1, 0);                        // 10
    if (i + 3 == n && reste(u"\u00E9es")) regle(e_aigu, 1, 1, 3);                                                 // 17
    // r
    if (i + 2 == n && reste(u"rd")) regle(u'r', 2, 2, 2);                      // 2
    if (i + 3 == n && reste(u"rds")) regle(u'r', 2, 2, 2);                     // 3
    finaleDT(u'r', 2, 2);                                                      // 5, 6
    if (i == 0 && t(0) == u'e') regle(u'r', n < 4 ? 1 : 2, n < 4 ? 1 : 2, 0);  // 26
    // n
    finaleDT(u'n', 2, 1);  // 11, 12
    // e
    const bool anConsonne = i + 2 <= n && t2(i + 1) == u'n' && i + 2 < T2.size() && EstConsonne(t2(i + 2));
    if (i + 1 < n && sous(i, u"ee")) regle(u'e', 1, 1, 2);                                     // 9
    if (i + 1 < n && t(i) == u'a') regle(u'e', 2, 2, 1, {}, 1);                                // 13
    if (anConsonne && t(i) == u'a') regle(u'e', 1, 1, 1, {}, 1);                               // 14
    if (i > 0 && i + 2 < n && sous(i - 1, u"rrai")) regle(u'e', 1, 1, 0);                      // 18
    if (Ki > 2 && i + 1 == n && t(i) == u'r') arc(u'e', false, 0, 2, 1, {}, 1, &EstConsonne);  // 20
    if (Ki > 1 && i > 0 && i == n && t(i - 1) == u'r') arc(u'e', false, 0, 1, 0);              // 23
    if (i == 0 && t(0) == u's') regle(u'e', 2, 2, 0);                                          // 24
    if (i + 1 == n && t(i) == u's') regle(u'e', 2, 2, 1);                                      // 28
    // a
    if (anConsonne && t(i) == u'e') regle(u'a', 1, 1, 1, {}, 1);  // 14
    if (n < 4 && t(i) == u'e') regle(u'a', 1, 1, 1);              // 27
    // s
    if (i + 1 == n && t(i) == u'e') regle(u's', 1, 1, 1, {}, 1, &EstA);                               // 15
    if (i > 0 && i + 3 < n && T2.substr(i, 4) == u"tion" && t2(i - 1) != u's') regle(u's', 1, 1, 1);  // 16
    if (i + 1 == n && t(i) == u'r') regle(u's', 3, 3, 1, {}, 1);                                      // 22
    if (i + 1 == n && t(i) == u'e') regle(u's', 2, 2, 1);                                             // 28
    // t, p
    if (i > 1 && i + 1 == n && sous(i - 2, u"onr")) regle(u't', 2, 2, 1, {}, 3);  // 21
    if (i == 0 && t(0) == u'o') regle(u'p', 3, 3, 0);                             // 25
    // 19: c / s before e, i, y, the offered letter (folded) being the other one
    if (i + 2 <= n && (t2(i) == u'c' || t2(i) == u's') && (t2(i + 1) == u'e' || t2(i + 1) == u'i' || t2(i + 1) == u'y'))
      arc(t2(i) == u'c' ? u's' : u'c', true, Ki - 2, 1, 1);
    // 29, 30: the typed letter after i dropped, from any cost below K
    if (i + 2 == n && reste(u"es") && (i == 0 || t(i - 1) != e_aigu)) arc(u's', false, Ki - 1, 1, 2);
    if (i + 4 == n && reste(u"nent")) arc(u'e', false, Ki - 1, 1, 2);
    // Heuristic of ours: a final «s» after a vowel that a known word lacks
    // is mostly the plural mark put on an invariable word («parmis»,
    // «hiers»): dropped for 1; the vowel's accent may change with it
    // («malgrès»).
    if (i >= 3 && i + 2 == n && t(i + 1) == u's' && kdt::UniCaractere::EstLettre(t(i)) && !EstConsonne(t(i)))
      arc(Replie(t(i)), true, Ki - 1, 1, 2);
    // Heuristic of ours: so is the feminine «e» or «es» after the «i», «u» or
    // «é» of an invariable participle («elles se sont plues», «nuies»).
    if (i >= 2 && (t(i) == u'i' || t(i) == u'u' || t(i) == e_aigu) && t(i + 1) == u'e' &&
        (i + 2 == n || (i + 3 == n && t(i + 2) == u's')))
      arc(t(i), false, Ki - 1, 1, static_cast<unsigned>(n - i));
    // 31: the variants, by the first letter (folded) of their alternative
    if (i < n) {
      const NoeudVariantes::Entree* e = Variantes().Trouve(t2(i));
      for (std::size_t j = i; j < n && e; ++j) {
        if (j > i) {
          const NoeudVariantes* noeud = e->enfant.get();
          e = noeud ? noeud->Trouve(t2(j)) : nullptr;
          if (!e) break;
        }
        for (const VarianteOrthographique* v : e->regles) {
          if (v->finDeMot && j + 1 < n) continue;
          u16string_view alternative(v->alternative);
          if (alternative.empty()) continue;
          arc(Replie(alternative[0]), true, Ki - 1 - v->cout, v->cout, static_cast<unsigned>(j - i + 1),
              alternative.substr(1));
        }
      }
    }
  }
}

constexpr kdt::RecuperationDecrite kRecuperationDecriteFR{kCoutsFR, &ArcsRecuperationFormeFR};

}  // namespace

bool RecuperationFormeFR(kdt::RecuperationFormeParams& p) {
  return kdt::RecuperationSelonArcs(p, kRecuperationDecriteFR);
}

void OptionsRecuperationFR(kdt::AutomateAcycliqueMin::OptionRecherche& o) {
  o.CoutMinimalRecuperation = kCoutMinimalRecuperationFR;
  o.CoutMinimalAutreCaractere = kCoutMinimalAutreCaractereFR;
  o.Decrite = &kRecuperationDecriteFR;
}

}  // namespace rdico
