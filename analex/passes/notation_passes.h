// The short notation of the disambiguation passes: tests of one reading
// built from a category, a fixed word or a trait, and the searches and
// actions of a rule at one token position. Internal to analex/passes.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/premiere_lecture.h"
#include "constantes/no_mot_fixe.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace passes {

using Predicat = Analex::Predicat;

// The tests below are function objects, not functions: the trigger searches
// inline them (through a function pointer they cost an indirect call per
// reading, at every rule and position). Each converts to a PredicatMot
// where one is asked.
template <class Test>
struct TestLecture {
  bool operator()(Mot* m) const { return Test::Teste(m); }
  constexpr operator PredicatMot() const { return &Test::Teste; }  // NOLINT: implicit on purpose
};
template <typCateg C>
struct TestCat : TestLecture<TestCat<C>> {
  static bool Teste(Mot* m) { return m->EstCategorie(C); }
};
template <typCateg C>
struct TestCatExacte : TestLecture<TestCatExacte<C>> {
  static bool Teste(Mot* m) { return m->DonneCategorie() == C; }
};
template <NoMotFixe N>
struct TestFixe : TestLecture<TestFixe<N>> {
  static bool Teste(Mot* m) { return m->EstMotFixe(N); }
};
template <typTrait T>
struct TestTrait : TestLecture<TestTrait<T>> {
  static bool Teste(Mot* m) { return m->ATrait(T); }
};
// Any of the fixed words N.
template <NoMotFixe... N>
struct TestFixes : TestLecture<TestFixes<N...>> {
  static bool Teste(Mot* m) { return (m->EstMotFixe(N) || ...); }
};
// A guard only: the reading has one of the traits T.
template <typTrait... T>
struct GardeTraits {};
// A guard only: the reading's lexeme has a semantic descriptor of one of the
// classes D (Mot::DonneInfoFlexion).
template <std::uint16_t... D>
struct GardeInfosFlexion {};
// A guard only: the reading's form begins with one of these code units.
struct Initiales {
  std::u16string_view cars;
};
// Any of the categories C.
template <typCateg... C>
struct TestCats : TestLecture<TestCats<C...>> {
  static bool Teste(Mot* m) { return (m->EstCategorie(C) || ...); }
};
template <typCateg C>
inline constexpr TestCat<C> Cat{};
template <typCateg... C>
inline constexpr TestCats<C...> Cats{};
template <typCateg C>
inline constexpr TestCatExacte<C> CatExacte{};
template <NoMotFixe... N>
inline constexpr TestFixes<N...> Fixes{};
template <NoMotFixe N>
inline constexpr TestFixe<N> Fixe{};
template <typTrait T>
inline constexpr TestTrait<T> Trait{};
template <typTrait... T>
inline constexpr GardeTraits<T...> Traits{};
template <std::uint16_t... D>
inline constexpr GardeInfosFlexion<D...> InfosFlexion{};
inline bool Toujours(Mot*) { return true; }

// A set of fixed words: the rules of a group whose triggers each need one of
// them are passed over at once where none is listed (Position::PeutEtreUnDe).
class EnsembleMotsFixes {
 public:
  EnsembleMotsFixes(std::initializer_list<NoMotFixe> mots) {
    for (const NoMotFixe n : mots)
      if (n <= kNbMotsFixes) bits_.set(n);
  }
  bool Contient(NoMotFixe n) const { return bits_.test(n); }

 private:
  std::bitset<kNbMotsFixes + 1> bits_;
};

inline bool EstNumeralOuNombre(Mot* m) { return m->EstCategorie(71) || m->EstCategorie(69); }
inline bool EstOrdinal(Mot* m) { return m->EstCategorie(73) || m->EstCategorie(74) || m->EstCategorie(75); }
inline bool EstVirgule(Mot* m) { return m->EstCategorie(184); }
inline bool EstPluriel(const Mot* m) { return m->DonneNombre() & 2; }
inline bool EstSingulier(const Mot* m) { return m->DonneNombre() & 1; }

// The reading's form is the text.
inline bool FormeEst(const Mot* m, std::u16string_view t) { return m->DonneChaine().Vue() == t; }
// Gender masks and number masks share a bit.
inline bool Accorde(const Mot* a, const Mot* b) {
  return (a->DonneGenre() & b->DonneGenre()) && (a->DonneNombre() & b->DonneNombre());
}
// Percentage raised by n: × 100 / n, at most 128.
inline void Rehausse(Mot* m, int n) {
  m->MetsPourcentage(static_cast<std::uint8_t>(std::min(128, m->DonnePourcentage() * 100 / n)));
}
// Installs a new copy of fixed word n over r's span as its replacement
// (category c, origin 8, r's typed text), with the detection (a registry
// name) and morphological flag 2 when asked. The reading filed, or null when
// an equal active one is already there (the copy is then deleted).
inline Mot* InstalleRemplacement(Analex& a, Mot* r, NoMotFixe n, typCateg c, const char* detection, bool drapeau2) {
  Mot* s = a.DonneCopieMotFixe(n);
  if (!s || !a.AjouteLectureDerivee(r, s, c, 8)) return nullptr;
  s->MetsTexte(r->DonneChaineTexte());
  AjouteDetectionLexicale(*s, detection);
  if (drapeau2) s->MetsDrapeauMorpho2(true);
  return s;
}
// One rule's view of the position: the trigger searches, the neighbour
// searches (`sures`: sure readings only; `saut`: over a quotation mark) and
// the actions on the readings that start where a reading starts.
//
// The trigger searches first ask the position's prints (EmpreintePosition)
// whether a reading may pass: a test of categories reads the category print,
// a test of fixed words (or a guard `Sure(n, t)` naming one) the word-number
// print, a guard Initiales the print of the forms' first code units, a test
// of traits or a guard Traits the trait print. The
// prints are read again once the analyser filed a reading anywhere
// (Analex::DonneVersionListes), so a reading a rule adds is seen by the
// rules after it.
struct Position {
  Position(Analex& analex, ContexteAnalyse* c, int position)
      : a(analex),
        contexte(c),
        p(position),
        liste(analex.LecturesParDebut(position)),
        relanceEnAttente(RelanceEnAttente(analex)) {}

  Analex& a;
  ContexteAnalyse* contexte;
  int p;
  const ListeMots& liste;  // the readings starting at p

  // Whether a reading of the position may be fixed word n, of word number
  // no or of category c (quick refusals from the position's prints; asked
  // about a hundred times a position).
  [[gnu::always_inline]] bool PeutEtre(NoMotFixe n) const { return empreinte_.PeutEtreMotFixe(n); }
  bool PeutEtreNo(std::int32_t no) const { return empreinte_.PeutEtreNo(no); }
  bool PeutEtreCategorie(typCateg c) const { return empreinte_.PeutEtreCategorie(c); }

  // Whether a reading of the position may pass t, from the prints alone:
  // true for a test they cannot tell. A fixed word comes as an enumerator of
  // the table (an overload taking NoMotFixe would lose to this template,
  // the enumerator matching it exactly).
  template <class T>
  [[gnu::always_inline]] bool PeutPasser(const T& t) const {
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
      return PeutEtre(static_cast<NoMotFixe>(t));
    else
      return true;
  }
  template <NoMotFixe N>
  bool PeutPasser(const TestFixe<N>&) const {
    return PeutEtre(N);
  }
  template <NoMotFixe... N>
  bool PeutPasser(const TestFixes<N...>&) const {
    return empreinte_.PeutEtreUnDesMotsFixes(std::array<NoMotFixe, sizeof...(N)>{N...});
  }
  template <typCateg C>
  bool PeutPasser(const TestCat<C>&) const {
    return PeutEtreCategorie(C);
  }
  template <typCateg C>
  bool PeutPasser(const TestCatExacte<C>&) const {
    return PeutEtreCategorie(C);
  }
  template <typCateg... C>
  bool PeutPasser(const TestCats<C...>&) const {
    return empreinte_.PeutEtreUneDesCategories(std::array<typCateg, sizeof...(C)>{C...});
  }
  bool PeutPasser(const Initiales& g) const { return empreinte_.PeutCommencerPar(g.cars); }
  template <typTrait T>
  bool PeutPasser(const TestTrait<T>&) const {
    return empreinte_.PeutAvoirTrait(T);
  }
  template <typTrait... T>
  bool PeutPasser(const GardeTraits<T...>&) const {
    return empreinte_.PeutAvoirUnDesTraits(std::array<typTrait, sizeof...(T)>{T...});
  }
  template <std::uint16_t... D>
  bool PeutPasser(const GardeInfosFlexion<D...>&) const {
    return (empreinte_.PeutAvoirInfoFlexion(D) || ...);
  }

  // The trigger: the first active reading passing t, sure ones only or any
  // (Analex::TrouveDansListe, strict; a test written in place is called
  // directly, not through a Predicat: these run for every rule and position).
  Mot* Sure(const Predicat& t) const { return a.TrouveDansListe(t, liste, true, true); }
  Mot* Toute(const Predicat& t) const { return a.TrouveDansListe(t, liste, false, true); }
  template <class T>
  Mot* Sure(const T& t) const {
    return PeutPasser(t) ? Premiere(t, true) : nullptr;
  }
  template <class T>
  Mot* Toute(const T& t) const {
    return PeutPasser(t) ? Premiere(t, false) : nullptr;
  }
  // The same, refused at once when no reading may pass `garde` (a fixed
  // word or a category test that every reading passing t passes).
  template <class G, class T>
  Mot* Sure(const G& garde, const T& t) const {
    return PeutPasser(garde) ? Sure(t) : nullptr;
  }
  template <class G, class T>
  Mot* Toute(const G& garde, const T& t) const {
    return PeutPasser(garde) ? Toute(t) : nullptr;
  }
  [[gnu::always_inline]] Mot* SureFixe(NoMotFixe n) const { return PeutEtre(n) ? PremiereFixe(n, true) : nullptr; }
  [[gnu::always_inline]] Mot* TouteFixe(NoMotFixe n) const { return PeutEtre(n) ? PremiereFixe(n, false) : nullptr; }
  Mot* Suivant(const Mot* m, Analex::RefPredicat t, bool sures, bool saut = true) const {
    return a.TrouveMotSuivant(m, t, sures, saut);
  }
  Mot* Precedent(const Mot* m, Analex::RefPredicat t, bool sures, bool saut = true) const {
    return a.TrouveMotPrecedent(m, t, sures, saut);
  }
  // The same for a test without captures (a function, a lambda, a test
  // above): the searches by function pointer, with no std::function built
  // and called through at each reading.
  template <class T>
    requires std::is_convertible_v<const T&, PredicatMot>
  Mot* Suivant(const Mot* m, const T& t, bool sures, bool saut = true) const {
    return m ? a.TrouveMotAPositionSimple(m->DonneFin(), static_cast<PredicatMot>(t), sures, saut) : nullptr;
  }
  template <class T>
    requires std::is_convertible_v<const T&, PredicatMot>
  Mot* Precedent(const Mot* m, const T& t, bool sures, bool saut = true) const {
    return m ? a.TrouveMotFinissantAPositionSimple(m->DonneDebut(), static_cast<PredicatMot>(t), sures, saut) : nullptr;
  }
  // Precedent of any reading of the position (all start at p): a rule may
  // ask its left neighbour before its trigger search when that is cheaper.
  template <class T>
    requires std::is_convertible_v<const T&, PredicatMot>
  Mot* AGauche(const T& t, bool sures, bool saut = true) const {
    return a.TrouveMotFinissantAPositionSimple(p, static_cast<PredicatMot>(t), sures, saut);
  }
  Mot* Autre(const Mot* m, Analex::RefPredicat t, bool sures = false, bool inactifs = false) const {
    return a.TrouveAutreLecture(m, t, inactifs, sures);
  }
  // Set aside at r the readings passing t (state 3 with `fort`).
  void Ecarte(Mot* r, const Predicat& t, bool fort = false, bool longues = false) const {
    a.ElimineLecture(r, t, false, fort, false, longues, false);
  }
  // Keep at r only the readings passing t.
  void Garde(Mot* r, const Predicat& t, bool fort = false, bool longues = false) const {
    a.ElimineLecture(r, t, false, fort, true, longues, false);
  }
  void Echelle(Mot* r, const Predicat& t, int n) const { a.AjustePourcentageLectures(r, t, n, false); }
  // The parser's separator test (false without a parser).
  bool EstSeparateur(Mot* m) const {
    RelaisAnalyseur* r = a.DonneAnalyseur();
    return m && r && r->EstSeparateurMemorise(contexte, m);
  }
  void MetsA(Mot* r, const Predicat& t, int n) const { a.MetsPourcentageLectures(r, t, static_cast<std::uint8_t>(n)); }

  // False when no reading listed at the position (whatever its state) is one
  // of the fixed words of e (from the position's prints).
  [[gnu::always_inline]] bool PeutEtreUnDe(const EnsembleMotsFixes& e) const {
    return empreinte_.PeutEtreUnDesMotsFixesDe(e);
  }
  // The position's prints.
  const EmpreintePosition& Empreinte() const { return empreinte_; }

  // False when no reading a search to the left of p finds can be of one of
  // the categories C (CategoriesAGauche): a rule whose trigger needs such a
  // neighbour asks this before its trigger search.
  template <typCateg... C>
  [[gnu::always_inline]] bool PeutAvoirAGauche() const {
    return gauche_.PeutEtre<C...>();
  }
  // False when no reading listed at p (whatever its state) has origin o
  // (Mot::DonneOrigine), or form code k (Mot::DonneCodeFormeVerbale); bit
  // value % 64. Read on the first question and again once the analyser filed
  // a reading. In place, the passes only turn a listed reading's origin 3
  // into 8 (Analex::AjouteLectureDerivee) and, in rule 114, an origin into 0,
  // and set no form code: ask no origin 8 or 0 of this print.
  bool PeutAvoirOrigine(int o) const { return (Origines().origines >> (o & 63)) & 1u; }
  bool PeutAvoirCodeForme(int k) const { return (Origines().codes >> (k & 63)) & 1u; }
  // The same two prints whole (an index of rules by their keys reads them).
  std::uint64_t OriginesListees() const { return Origines().origines; }
  std::uint64_t CodesFormeListes() const { return Origines().codes; }

 private:
  template <class T>
  Mot* Premiere(const T& t, bool sures) const {
    return PremiereLectureActive(relanceEnAttente, liste, t, sures);
  }
  // The walk of SureFixe and TouteFixe once the print lets n through.
  [[gnu::noinline]] Mot* PremiereFixe(NoMotFixe n, bool sures) const {
    return Premiere([n](Mot* m) { return m->EstMotFixe(n); }, sures);
  }
  struct OriginesLues {
    std::uint64_t origines = 0, codes = 0;
    std::uint64_t version = UINT64_MAX;
  };
  const OriginesLues& Origines() const {
    if (origines_.version != a.DonneVersionListes()) {
      origines_ = {};
      for (const Mot* m : liste) {
        origines_.origines |= std::uint64_t{1} << (static_cast<unsigned>(m->DonneOrigine()) & 63u);
        origines_.codes |= std::uint64_t{1} << (static_cast<unsigned>(m->DonneCodeFormeVerbale()) & 63u);
      }
      origines_.version = a.DonneVersionListes();
    }
    return origines_;
  }
  const bool relanceEnAttente;  // RelanceEnAttente, read once
  const EmpreintePosition empreinte_{a, liste};
  const CategoriesAGauche gauche_{a, p};
  mutable OriginesLues origines_;
};

}  // namespace passes
