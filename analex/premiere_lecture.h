// The first active reading of a list that passes a test, with the test called
// directly (a lambda or a function, not a Predicat): the disambiguation rules
// ask this for every rule at every position. Same answer as
// Analex::TrouveDansListe(t, liste, sures, true), which is this walk.
//
// Reads the list and the readings only; the caller's thread owns both.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "analex/analex.h"
#include "constantes/no_mot_fixe.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

// Readings of the recovery origins wait for the parser's fourth recovery
// stage (Analex::EstRetenuePourRelance): whether they wait now.
inline bool RelanceEnAttente(const Analex& a) {
  const RelaisAnalyseur* r = a.DonneAnalyseur();
  return !r || r->DonneEtapeRelance() < 4;
}

// The walk, with RelanceEnAttente's answer given (a caller that asks many
// times at one position reads it once).
template <class T>
Mot* PremiereLectureActive(bool relanceEnAttente, const ListeMots& liste, const T& t, bool sures) {
  if constexpr (std::is_same_v<T, Analex::Predicat>)
    if (!t) return nullptr;
  for (Mot* m : liste) {
    if (!m->EstNonElimine() || (relanceEnAttente && m->EstOrigine10A12())) continue;
    if (sures && m->EstDouteux()) continue;
    if (t(m)) return m;
  }
  return nullptr;
}

template <class T>
Mot* PremiereLectureActive(const Analex& a, const ListeMots& liste, const T& t, bool sures) {
  return PremiereLectureActive(RelanceEnAttente(a), liste, t, sures);
}

// The fixed words one of whose word numbers is no (none for most numbers);
// the index is made once, on the first question.
std::span<const NoMotFixe> MotsFixesDuNo(std::int32_t no);

// What the readings listed at one position may be, for the quick refusals
// of the rules run there: one bit per category modulo 64, one bit per word
// number modulo 64 with the numbers themselves (up to 32 readings), one bit
// per first code unit of the form modulo 64, one bit per lexical trait
// modulo 128 (the codes of the lexeme's attributes, which are the codes
// Mot::ATrait finds), one bit per class of the lexeme's semantic descriptors
// modulo 64 (Mot::DonneInfoFlexion). Every listed reading counts,
// whatever its state (a reading set aside may come back; one removed leaves
// its bits, which only costs a walk). The prints are read on the first
// question and again once the analyser filed a reading anywhere
// (Analex::DonneVersionListes); a reading whose category or form changes in
// place is not seen. Each answer is a necessary condition only: false means
// no listed reading can pass.
//
// Holds references to the analyser and the list, which must outlive it; the
// caller's thread owns them.
class EmpreintePosition {
 public:
  EmpreintePosition(const Analex& analex, const ListeMots& liste);
  EmpreintePosition(const EmpreintePosition&) = delete;
  EmpreintePosition& operator=(const EmpreintePosition&) = delete;

  // False when no listed reading is of category c.
  bool PeutEtreCategorie(typCateg c) const {
    AJour();
    return (d_->categories >> (c & 63u)) & 1u;
  }
  // False when no listed reading is fixed word n.
  [[gnu::always_inline]] bool PeutEtreMotFixe(NoMotFixe n) const {
    AJour();
    // Most fixed words asked are refused on the print of all their numbers.
    if (!(d_->nos & MasqueMotFixe(n))) return false;
    const EntreeMotFixe& e = TableMotsFixes[n];
    if (PeutEtreNoLu(e.noMot)) return true;
    for (int i = 0; i < e.nbAutresNos; ++i)
      if (PeutEtreNoLu(NoMotsAutresFormes[e.premierAutreNo + i])) return true;
    return false;
  }
  // False when no listed reading is one of the fixed words n, of one of the
  // categories c (from the prints alone: a yes still needs the walk).
  template <class L = std::initializer_list<NoMotFixe>>
  [[gnu::always_inline]] bool PeutEtreUnDesMotsFixes(const L& n) const {
    return Lu(d_->nos) & Reunion(n, MasqueMotFixe);
  }
  template <class L = std::initializer_list<typCateg>>
  [[gnu::always_inline]] bool PeutEtreUneDesCategories(const L& c) const {
    return Lu(d_->categories) & Reunion(c, Bit);
  }
  // The print bits of every word number of fixed word n; none for a number
  // outside the table, which no reading is (Mot::EstMotFixe).
  static std::uint64_t MasqueMotFixe(NoMotFixe n) { return n <= kNbMotsFixes ? masquesMotsFixes_[n] : 0; }
  // False when no listed reading has word number no.
  bool PeutEtreNo(std::int32_t no) const {
    AJour();
    return PeutEtreNoLu(no);
  }
  // False when no listed reading's form begins with one of the code units c.
  bool PeutCommencerPar(std::u16string_view c) const { return Lu(d_->initiales) & Reunion(c, Bit); }
  // False when no listed reading has trait t, or any of the traits t.
  // (Code 0, the padding of the lexeme's trait blocks, is never refused.)
  [[gnu::always_inline]] bool PeutAvoirTrait(typTrait t) const {
    AJour();
    return TraitLu(t);
  }
  // False when no listed reading's lexeme has a semantic descriptor of
  // class c (what Mot::DonneInfoFlexion(c) looks for; bit c % 64). A code of
  // the composite range 12000-13683 is never refused.
  [[gnu::always_inline]] bool PeutAvoirInfoFlexion(std::uint16_t c) const {
    return c >= 12000 && c <= 13683 ? true : (Lu(d_->descripteurs) >> (c & 63u)) & 1u;
  }
  template <class L = std::initializer_list<typTrait>>
  [[gnu::always_inline]] bool PeutAvoirUnDesTraits(const L& t) const {
    AJour();
    // The traits' bits in the two words of the print, then one test: a list
    // of constants folds into two masks (trait 0 is never refused).
    std::array<std::uint64_t, 2> masques{};
#pragma GCC unroll 32
    for (const typTrait v : t) {
      if (v == 0) return true;
      masques[(v >> 6) & 1u] |= std::uint64_t{1} << (v & 63u);
    }
    return (d_->traits[0] & masques[0]) | (d_->traits[1] & masques[1]);
  }
  // False when no listed reading is one of the fixed words of the set e
  // (anything with `bool Contient(NoMotFixe) const`): an exact answer from
  // the fixed words the listed word numbers are.
  // The prints themselves, for an index of rules by their keys: the
  // category print (bit c % 64), the trait print (bit t % 128), and the
  // fixed words the listed word numbers are (none listed, with `tous` set,
  // when too many to hold: any may be there).
  std::uint64_t Categories() const { return Lu(d_->categories); }
  // The print of the forms' first code units (bit u % 64).
  std::uint64_t Initiales() const { return Lu(d_->initiales); }
  std::array<std::uint64_t, 2> Traits() const {
    AJour();
    return d_->traits;
  }
  std::span<const NoMotFixe> MotsFixes(bool& tous) const {
    AJour();
    tous = d_->nbMotsFixes < 0;
    return {d_->motsFixes.data(), tous ? 0 : static_cast<std::size_t>(d_->nbMotsFixes)};
  }
  // The prints themselves: this object's, or those of the shared print of
  // the position (EmpreinteCommune).
  struct Lues {
    // Declared, so that the optional below may build it while this class is incomplete.
    Lues() {}
    std::uint64_t categories = 0, nos = 0, initiales = 0;
    std::uint64_t descripteurs = 0;  // bit Code2 % 64 of the lexemes' semantic descriptors
    std::array<std::uint64_t, 2> traits{};  // bit code % 128
    TraitsLexicaux traitsLexicaux{};        // of the readings (Mot::DonneTraitsLexicaux)
    bool jointe = false;                    // a reading joined by a hyphen (Mot::TesteDrapeauMorpho4)
    // listeNos[0, nbNos) and motsFixes[0, nbMotsFixes) only are read, each
    // written by Lis first: left unset, not zeroed at every position.
    std::array<std::int32_t, 32> listeNos;
    int nbNos = 0;                       // < 0: more readings than listeNos holds, every number may be there
    std::array<NoMotFixe, 16> motsFixes;
    int nbMotsFixes = 0;  // < 0: more than motsFixes holds, any may be there
    std::uint64_t version = UINT64_MAX;  // no version of the lists: read on the first question
  };
  // The four prints above, the descriptor print (PeutAvoirInfoFlexion) and
  // the union of the readings' lexical traits at once, and whether a reading
  // is joined to the word before by a hyphen, with one check of the lists'
  // version; the fixed words are motsFixes[0, nbMotsFixes). A lexical trait
  // given to a filed reading in place is not seen: ask only traits a reading
  // has when filed, as 40 (a prefixed reading) and 33 to 36 (the presumed
  // proper nouns, given theirs before the per-position checks start). The
  // hyphen is set in place only while the lattice is built (hyphens
  // attached, special forms, adjacent proper nouns joined), before those
  // checks. Read in place (this object's or the shared print): valid until
  // the lists change or the print goes.
  const Lues& DonneCles() const {
    AJour();
    return *d_;
  }
  template <class E>
  [[gnu::always_inline]] bool PeutEtreUnDesMotsFixesDe(const E& e) const {
    AJour();
    if (d_->nbMotsFixes < 0) return true;
    for (int i = 0; i < d_->nbMotsFixes; ++i)
      if (e.Contient(d_->motsFixes[static_cast<std::size_t>(i)])) return true;
    return false;
  }

 private:
  static std::uint64_t Bit(std::uint32_t v) { return std::uint64_t{1} << (v & 63u); }
  // The print bits of every word number of each fixed word, made once at load.
  static const std::array<std::uint64_t, kNbMotsFixes + 1> masquesMotsFixes_;
  [[gnu::always_inline]] void AJour() const {
    if (analex_.DonneVersionListes() != d_->version) Lis();
  }
  // A print, read again first when the lists changed.
  [[gnu::always_inline]] std::uint64_t Lu(const std::uint64_t& empreinte) const {
    AJour();
    return empreinte;
  }
  // The union of the print bits of the values (unrolled: a list of
  // constants folds into one mask).
  template <class L, class B>
  [[gnu::always_inline]] static std::uint64_t Reunion(const L& valeurs, B bits) {
    std::uint64_t masque = 0;
#pragma GCC unroll 32
    for (const auto v : valeurs) masque |= bits(v);
    return masque;
  }
  bool TraitLu(typTrait t) const { return t == 0 || ((d_->traits[(t >> 6) & 1u] >> (t & 63u)) & 1u); }
  bool PeutEtreNoLu(std::int32_t no) const {
    if (!(d_->nos & Bit(static_cast<std::uint32_t>(no)))) return false;
    if (d_->nbNos < 0) return true;
    for (int i = 0; i < d_->nbNos; ++i)
      if (d_->listeNos[static_cast<std::size_t>(i)] == no) return true;
    return false;
  }
  void Lis() const;

  const Analex& analex_;
  const ListeMots& liste_;
  friend class EmpreinteCommune;
  // Made only without a shared print (most prints are made inside one).
  mutable std::optional<Lues> propres_;
  Lues* const d_;
};

// While it lives, every EmpreintePosition made on this thread for the same
// analyser and list shares its prints (read once for all the rules and
// passes run at one position, and again once the lists changed). Scopes
// nest: the innermost one for the list answers. Made and destroyed on the
// caller's thread, which owns the analyser and the list.
class EmpreinteCommune {
 public:
  EmpreinteCommune(const Analex& analex, const ListeMots& liste)
      : analex_(analex), liste_(liste), precedente_(courante_) {
    courante_ = this;
  }
  ~EmpreinteCommune() { courante_ = precedente_; }
  EmpreinteCommune(const EmpreinteCommune&) = delete;
  EmpreinteCommune& operator=(const EmpreinteCommune&) = delete;

 private:
  friend class EmpreintePosition;
  // The shared prints of the list, or null.
  static EmpreintePosition::Lues* Pour(const Analex& analex, const ListeMots& liste) {
    for (EmpreinteCommune* c = courante_; c; c = c->precedente_)
      if (&c->analex_ == &analex && &c->liste_ == &liste) return &c->lues_;
    return nullptr;
  }
  const Analex& analex_;
  const ListeMots& liste_;
  EmpreinteCommune* const precedente_;
  EmpreintePosition::Lues lues_;
  static thread_local EmpreinteCommune* courante_;
};

inline EmpreintePosition::EmpreintePosition(const Analex& analex, const ListeMots& liste)
    : analex_(analex), liste_(liste), d_([&]() -> Lues* {
        Lues* commune = EmpreinteCommune::Pour(analex, liste);
        return commune ? commune : &propres_.emplace();
      }()) {}

// What a search to the left of a position can find (Analex::TrouveMotPrecedent
// of a reading starting there, TrouveMotFinissantAPosition,
// Mot::TrouveMotAGauche): one bit per category modulo 64 of the readings
// listed ending there, whatever their state. A quotation mark listed there,
// which the searches step over, lets every category through. Read on the
// first question and again once the analyser filed a reading; a category
// changed in place is not seen (the disambiguation passes change none).
// Holds a reference to the analyser, which must outlive it; the caller's
// thread owns it.
class CategoriesAGauche {
 public:
  CategoriesAGauche(const Analex& analex, int position) : analex_(analex), position_(position) {}
  CategoriesAGauche(const CategoriesAGauche&) = delete;
  CategoriesAGauche& operator=(const CategoriesAGauche&) = delete;

  // False when no reading the search finds can be of one of the categories C.
  template <typCateg... C>
  [[gnu::always_inline]] bool PeutEtre() const {
    if (version_ != analex_.DonneVersionListes()) Lis();
    return bits_ & ((std::uint64_t{1} << (C & 63u)) | ...);
  }

 private:
  void Lis() const;
  const Analex& analex_;
  const int position_;
  mutable std::uint64_t bits_ = 0;
  mutable std::uint64_t version_ = UINT64_MAX;  // no version of the lists: read on the first question
};

// While it lives (the per-position checks of a segment), whether a reading
// listed at the positions [0, fin) of the analyser has trait t, or category
// c, whatever its state: read once per version of the lists
// (Analex::DonneVersionListes), for the rules whose test needs a neighbour of
// a rare trait or category. Outside such a scope for the analyser the answer
// is yes. Scopes nest as EmpreinteCommune's do; made and destroyed on the
// analyser's thread.
class ContenuDesListes {
 public:
  ContenuDesListes(const Analex& analex, int fin) : analex_(analex), fin_(fin), precedente_(courante_) {
    courante_ = this;
  }
  ~ContenuDesListes() { courante_ = precedente_; }
  ContenuDesListes(const ContenuDesListes&) = delete;
  ContenuDesListes& operator=(const ContenuDesListes&) = delete;

  // False when no reading listed in the scope's positions has trait t.
  static bool PeutAvoirTrait(const Analex& analex, typTrait t);
  // False when no reading listed in the scope's positions is of category c
  // (Mot::DonneCategorie).
  static bool PeutEtreCategorie(const Analex& analex, typCateg c);
  // The first of the scope's positions whose list holds a reading of
  // category c (c below kNbCategories), or the scope's end when none; 0
  // outside a scope.
  static int PremierePositionCategorie(const Analex& analex, typCateg c);

 private:
  static ContenuDesListes* Pour(const Analex& analex);
  const Analex& analex_;
  const int fin_;
  ContenuDesListes* const precedente_;
  struct Reponse {
    typTrait trait = 0;  // 0: a free slot
    std::uint64_t version = UINT64_MAX;
    bool oui = true;
  };
  std::array<Reponse, 4> reponses_{};
  static constexpr std::size_t kNbCategories = 1024;
  std::bitset<kNbCategories> categories_;
  // By category set in categories_, its first position.
  std::array<int, kNbCategories> premieres_;
  void LisCategories(std::uint64_t version);
  bool categorieHorsTable_ = false;  // a listed reading of category kNbCategories or more
  std::uint64_t versionCategories_ = UINT64_MAX;
  static thread_local ContenuDesListes* courante_;
};
