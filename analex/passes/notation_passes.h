// The short notation of the disambiguation passes: tests of one reading
// built from a category, a fixed word or a trait, and the searches and
// actions of a rule at one token position. Internal to analex/passes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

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
template <NoMotFixe N>
inline constexpr TestFixe<N> Fixe{};
template <typTrait T>
inline constexpr TestTrait<T> Trait{};
inline bool Toujours(Mot*) { return true; }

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
// The trigger searches first ask the position's prints whether a reading
// may pass: a test of categories reads the category print, a test of a
// fixed word (or a guard `Sure(n, t)` naming one) the word-number print.
// Both prints are read again once the analyser filed a reading anywhere
// (Analex::DonneVersionListes), so a reading a rule adds is seen by the
// rules after it.
struct Position {
  Position(Analex& analex, ContexteAnalyse* c, int position)
      : a(analex),
        contexte(c),
        p(position),
        liste(analex.LecturesParDebut(position)),
        relanceEnAttente(RelanceEnAttente(analex)) {
    LisNos();
  }

  Analex& a;
  ContexteAnalyse* contexte;
  int p;
  const ListeMots& liste;  // the readings starting at p

  // Whether a reading of the position may be fixed word n (a quick refusal
  // of the triggers that are fixed words, from the word numbers). Inlined
  // with the fixed-word searches: asked about a hundred times a position,
  // nearly always refused on the print.
  [[gnu::always_inline]] bool PeutEtre(NoMotFixe n) const {
    if (a.DonneVersionListes() != versionNos_) LisNos();
    if (n < 1 || n > kNbMotsFixes) return PeutEtreNo(0);
    // The table read in place, with the other forms of the word.
    const EntreeMotFixe& e = TableMotsFixes[n];
    if (PeutEtreNo(e.noMot)) return true;
    for (int i = 0; i < e.nbAutresNos; ++i)
      if (PeutEtreNo(NoMotsAutresFormes[e.premierAutreNo + i])) return true;
    return false;
  }
  // The same for a word number.
  [[gnu::always_inline]] bool PeutEtreNo(std::int32_t no) const {
    if (!(empreinte_ & Bit(no))) return false;
    if (nbNos_ < 0) return true;
    for (int i = 0; i < nbNos_; ++i)
      if (nos_[static_cast<std::size_t>(i)] == no) return true;
    return false;
  }
  // Whether a reading of the position may be of category c.
  bool PeutEtreCategorie(typCateg c) const { return categories_.PeutEtre(c); }

  // Whether a reading of the position may pass t, from the prints alone:
  // true for a test they cannot tell.
  template <class T>
  bool PeutPasser(const T&) const {
    return true;
  }
  bool PeutPasser(NoMotFixe n) const { return PeutEtre(n); }
  template <NoMotFixe N>
  bool PeutPasser(const TestFixe<N>&) const {
    return PeutEtre(N);
  }
  template <typCateg C>
  bool PeutPasser(const TestCat<C>&) const {
    return categories_.PeutEtre(C);
  }
  template <typCateg C>
  bool PeutPasser(const TestCatExacte<C>&) const {
    return categories_.PeutEtre(C);
  }
  template <typCateg... C>
  bool PeutPasser(const TestCats<C...>&) const {
    return (categories_.PeutEtre(C) || ...);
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
  Mot* Suivant(const Mot* m, const Predicat& t, bool sures, bool saut = true) const {
    return a.TrouveMotSuivant(m, t, sures, saut);
  }
  Mot* Precedent(const Mot* m, const Predicat& t, bool sures, bool saut = true) const {
    return a.TrouveMotPrecedent(m, t, sures, saut);
  }
  Mot* Autre(const Mot* m, const Predicat& t, bool sures = false, bool inactifs = false) const {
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

 private:
  template <class T>
  Mot* Premiere(const T& t, bool sures) const {
    return PremiereLectureActive(relanceEnAttente, liste, t, sures);
  }
  // The walk of SureFixe and TouteFixe once the print lets n through.
  [[gnu::noinline]] Mot* PremiereFixe(NoMotFixe n, bool sures) const {
    return Premiere([n](Mot* m) { return m->EstMotFixe(n); }, sures);
  }
  const bool relanceEnAttente;  // RelanceEnAttente, read once
  // One bit per word number modulo 64 of the listed readings: most fixed
  // words asked are refused on it without the list.
  static std::uint64_t Bit(std::int32_t no) { return std::uint64_t{1} << (static_cast<std::uint32_t>(no) & 63u); }
  // The word numbers of the listed readings (at most 32, else nbNos_ < 0
  // and every number may be there) and their print.
  void LisNos() const {
    nbNos_ = 0;
    empreinte_ = 0;
    versionNos_ = a.DonneVersionListes();
    for (const Mot* m : liste) {
      if (nbNos_ == static_cast<int>(nos_.size())) {
        nbNos_ = -1;
        empreinte_ = ~std::uint64_t{0};
        return;
      }
      nos_[static_cast<std::size_t>(nbNos_++)] = m->DonneNoMot();
      empreinte_ |= Bit(m->DonneNoMot());
    }
  }
  mutable std::array<std::int32_t, 32> nos_{};
  mutable int nbNos_ = 0;
  mutable std::uint64_t empreinte_ = 0;
  mutable std::uint64_t versionNos_ = 0;
  const EmpreinteCategories categories_{a, liste};
};

}  // namespace passes
