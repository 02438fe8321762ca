// The rules of a pass that a position can set off. Each rule comes with the
// keys its entry tests need (fixed words, categories, traits, semantic
// descriptors, first code units of the form, origins, form codes, lexical
// traits, a hyphen before (with the limits of EmpreintePosition::DonneCles):
// one of them
// must be in the position's prints for the rule to do anything; none listed:
// the rule is always called), and only the rules one of whose keys the
// prints hold are called, in their order. Origins and form codes are read
// from the print of Position::PeutAvoirOrigine, with its limits (an origin
// turned 3 into 8 in place is not seen: ask no origin 8). The set is read again once the
// analyser filed a reading (Analex::DonneVersionListes), so a reading a rule
// adds is seen by the rules after it. A chain is run the same way, but its
// first link that returns true ends it. Several chains run in turn at one
// position may share one index (Passage): the set is then read once for all
// of them. Internal to analex/passes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analex/passes/notation_passes.h"
#include "constantes/traits_lexicaux.h"

namespace passes {

// What a rule's entry tests need: a reading of one of these fixed words,
// categories or traits, whose lexeme has a semantic descriptor of one of these
// classes (Mot::DonneInfoFlexion), whose form begins with one of these code
// units, of one of these origins (Mot::DonneOrigine) or form codes
// (Mot::DonneCodeFormeVerbale), with one of the lexical traits of the mask,
// or (with `jointe`) joined to the word before by a hyphen
// (Mot::TesteDrapeauMorpho4).
struct Declencheur {
  std::vector<NoMotFixe> motsFixes{};
  std::vector<typCateg> categories{};
  std::vector<typTrait> traits{};
  std::u16string initiales{};
  std::vector<std::uint16_t> descripteurs{};
  std::vector<int> origines{};
  std::vector<int> codesForme{};
  TraitsLexicaux traitsLexicaux{};
  bool jointe = false;
};

class IndexRegles {
 public:
  using Regle = void (*)(const Position&);
  using Maillon = bool (*)(const Position&);  // true: the chain ends there
  struct Entree {
    Regle regle;
    Declencheur declencheur;
  };
  struct EntreeChaine {
    Maillon maillon;
    Declencheur declencheur;
  };
  static constexpr std::size_t kMaxRegles = 192;

  // Throws std::length_error past kMaxRegles rules, std::out_of_range for a
  // fixed word outside the table.
  explicit IndexRegles(const std::vector<Entree>& entrees);
  explicit IndexRegles(const std::vector<EntreeChaine>& entrees);
  // Chains run in turn at a position (Passage): chain k holds chaines[k].
  explicit IndexRegles(const std::vector<std::vector<EntreeChaine>>& chaines);

  // Calls, in their order, the rules the position can set off.
  void Applique(const Position& x) const;
  // Calls, in their order, the links the position can set off until one
  // returns true; whether one did.
  bool AppliqueChaine(const Position& x) const;

 private:
  static constexpr std::size_t kMots = kMaxRegles / 64;
  using Masque = std::array<std::uint64_t, kMots>;

 public:
  // The chains of an index run at one position, whatever ran between them:
  // the links the prints let through are read on the first chain, and again
  // once the analyser filed a reading. Lives while x does.
  class Passage {
   public:
    Passage(const IndexRegles& index, const Position& x) : index_(index), x_(x) {}
    // Chain k's links the position can set off, in order, until one returns
    // true; whether one did. Throws std::out_of_range for no chain k.
    bool AppliqueChaine(std::size_t k);

   private:
    const IndexRegles& index_;
    const Position& x_;
    Masque possibles_{};
    std::uint64_t version_ = UINT64_MAX;  // none read yet
  };

 private:
  static void Ajoute(Masque& m, std::size_t regle) { m[regle / 64] |= std::uint64_t{1} << (regle % 64); }
  // The first N words of n into m.
  template <std::size_t N = kMots>
  static void Ou(Masque& m, const Masque& n) {
    for (std::size_t i = 0; i < N; ++i) m[i] |= n[i];
  }
  void Indexe(std::size_t regle, const Declencheur& d);
  // The rules the position's prints let through.
  Masque Possibles(const Position& x) const;
  // The same over the first N words of the masks, those the rules fill.
  template <std::size_t N>
  Masque PossiblesSur(const Position& x) const;
  // Some of the rules, and the words of the masks they fill.
  struct Etendue {
    Masque bits{};
    std::size_t premier = 0, fin = 0;  // words [premier, fin)
    void Ajoute(std::size_t regle);
  };
  // Calls appelle(i) for each rule i of `dans` the prints let through, in
  // order, until it returns true; whether it did. `possibles` is the set
  // read at `version`, read again when the lists moved.
  template <class F>
  bool Parcourt(const Position& x, Masque& possibles, std::uint64_t& version, const Etendue& dans, F appelle) const;

  std::size_t nbMots_ = 0;  // the words of the masks that hold a rule
  std::vector<Regle> regles_;
  std::vector<Maillon> maillons_;
  std::vector<Etendue> dans_;  // by chain, its links
  Etendue tous_;
  Masque toujours_{}, parUnMotFixe_{};
  std::vector<Masque> parMotFixe_;  // by fixed word
  std::array<Masque, 64> parCategorie_{};   // by category % 64
  std::array<Masque, 128> parTrait_{};      // by trait % 128
  std::array<Masque, 64> parInitiale_{};    // by first code unit % 64
  std::array<Masque, 64> parDescripteur_{};  // by descriptor class % 64
  std::array<Masque, 64> parOrigine_{};      // by origin % 64
  std::array<Masque, 64> parCodeForme_{};    // by form code % 64
  std::uint64_t initialesUtiles_ = 0, descripteursUtiles_ = 0, originesUtiles_ = 0, codesFormeUtiles_ = 0;
  struct ParTraitsLexicaux {
    TraitsLexicaux masque;
    std::size_t regle;
  };
  std::vector<ParTraitsLexicaux> parTraitsLexicaux_;  // few rules ask them
  TraitsLexicaux traitsLexicauxUtiles_{};              // the union of their masks
  Masque parJointe_{};                                 // the rules of key `jointe`
  std::uint64_t categoriesUtiles_ = 0;      // the bits some rule asks
  std::array<std::uint64_t, 2> traitsUtiles_{};
};

}  // namespace passes
