// Minimal acyclic automata of the core library: a set of UTF-16 spellings
// stored in a file section, each spelling numbered by its rank (0-based, in
// the order of UTF-16 code units), with exact, tolerant and prefix searches.
//
// Section format (little-endian):
//   header (32 bytes): "AAM3", u32 options, u32 number of cells C, u32 number
//     of states, u32 number of spellings N, u32 initial state, u64 size of the
//     whole section;
//   C cells of 8 bytes. A state is the index of its cell: u32 spellings
//     accepted from the state, u16 transition count t, u8 final flag, u8 0;
//     the t cells that follow are its transitions, sorted by character: u16
//     character, u24 target state, u24 rank offset (1 when the state is final,
//     plus the spellings accepted through the smaller transitions). States
//     are laid out breadth first from the initial one, so that the states
//     every look-up walks through first share few cache lines. Cells and
//     spellings are limited to 2^24 - 1;
//   when options bit 0 is set, N u32 values, one per rank (the number that a
//     search reports instead of the rank, e.g. the form number of a spelling
//     of another automaton).
// Every index read from the section is checked before use: a damaged section
// raises kdt::exceptions::Exception naming its file, never reads out of bounds
// and never loops.
//
// AutomateAcycliqueMin reads a section of a mapping it does not own (the
// mapping must outlive it); it is immutable, and any number of threads may
// search it at once. ConstructeurAutomate builds a section from spellings
// given in strictly ascending order, in linear time (incremental construction
// of the minimal automaton).
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/ref_fonction.h"
#include "kdt/serialiseurs.h"
#include "kdt/textes_gardes.h"

namespace kdt {

class FichierMMap;
struct RecuperationDecrite;

// One step of a tolerant search, handed to the recovery callback, which adds
// the transformations that let the offered character `c` be taken.
struct RecuperationFormeParams {
  // A transformation: taking c costs `cout`, consumes `consommes` typed
  // characters from `i`, and obliges the walk to continue with `suite`.
  struct Transformation {
    std::uint8_t cout = 0;
    std::uint16_t consommes = 0;
    std::u16string_view suite;
  };
  std::u16string_view T;   // typed text
  std::u16string_view T2;  // typed text lower-cased, without diacritics
  std::size_t n = 0;       // typed length
  std::size_t i = 0;       // current position in the typed text
  char16_t c = 0;          // character offered by the automaton
  char16_t c2 = 0;         // the same lower-cased, without diacritics
  std::u16string_view P;   // candidate prefix already built
  std::size_t m = 0;       // its length
  std::uint8_t k = 0;      // cost already spent
  std::uint8_t K = 0;      // cost limit
  bool graphiqueSeulement = false;
  boost::container::small_vector<Transformation, 16> transformations;
};

// Recovery callback: fills the step's transformations; true when any. Its
// answer depends on the step alone (a tolerant search keeps its results).
using RecuperationForme = bool (*)(RecuperationFormeParams&);

void RecuperationFormeVide(RecuperationFormeParams& p);
void RecuperationFormeAjoute(RecuperationFormeParams& p, std::uint8_t cout, std::uint16_t consommes,
                             std::u16string_view suite = {});
// The generic graphic errors: a different letter, a missing or extra letter,
// two letters swapped, a doubled or undoubled letter, an accent or case
// difference. Costs come from the matrix; true when any was added.
struct MatriceCoutsGraphiques {
  std::uint8_t accent = 1;         // letters equal without diacritics or case
  std::uint8_t doublement = 1;     // letter doubled or undoubled
  std::uint8_t substitution = 2;   // another letter
  std::uint8_t insertion = 2;      // a letter missing from the typed text
  std::uint8_t suppression = 2;    // an extra letter in the typed text
  std::uint8_t transposition = 2;  // two letters swapped
};
bool RecuperationGraphiqueFormeAccepte(RecuperationFormeParams& p, const MatriceCoutsGraphiques& m);
// As-is acceptance: the typed character at i, compared through its second
// form, is the offered character; adds (cout, 1).
bool RecuperationFormeTelQuelAccepte(RecuperationFormeParams& p, std::uint8_t cout = 0);
// Deletion test at the end of the typed text: accepts dropping the typed
// characters [i, i + consommes) when the offered character is the one after
// them; adds (cout, consommes + 1).
bool RecuperationFormeAccepteSuppression(RecuperationFormeParams& p, std::uint8_t cout, std::uint16_t consommes);

class AutomateAcycliqueMin {
 public:
  // A found item. Its spelling, when too long to be held in place, is on a
  // buffer of the thread's reserve of texts (textes_gardes.h), given back when
  // the item ends: the searches of every token then allocate no text once warm.
  struct _Forme {
    ChaineN Forme;
    std::uint32_t NoForme = 0;
    std::uint8_t NbErreurs = 0;
    std::uint8_t Cout2 = 0;
    std::uint16_t Fin = 0;
    std::uint8_t Affixe = 0;

    _Forme() = default;
    _Forme(const _Forme&) = default;
    _Forme(_Forme&&) noexcept = default;
    _Forme& operator=(const _Forme&) = default;
    _Forme& operator=(_Forme&&) noexcept = default;
    ~_Forme() { GardeTexte(Forme); }
    // The spelling becomes `t`, on a kept buffer when it needs one.
    void MetsForme(std::u16string_view t) {
      AjusteTexte(Forme, t.size());
      Forme.Assigne(t);
    }
  };
  using VecteurFormes = boost::container::small_vector<_Forme, 16>;

  struct OptionRecherche {
    std::uint8_t MaxErreurs = 0;     // cost limit of a tolerant search
    std::uint32_t MaxResultats = 0;  // 0 = no limit
    bool MalgrayCasse = false;       // exact search also ignoring case
    bool MalgrayAccent = false;      // exact search also ignoring diacritics
    // Least cost of any transformation the recovery offers (0 when not
    // known). A tolerant search reads the rest of the typed text as it is
    // wherever the cost left is below it, without asking the recovery.
    std::uint8_t CoutMinimalRecuperation = 0;
    // Least cost of any transformation whose offered character is none of:
    // the typed one at i (folded), the path's last one, the typed one at
    // i + 1 (0 when not known). Wherever the cost left is below it, the
    // search asks the recovery about those characters only.
    std::uint8_t CoutMinimalAutreCaractere = 0;
    // The recovery told by its arcs (kdt/recuperation_decrite.h), or null: a
    // tolerant search then walks with per-word tables instead of asking the
    // recovery at every step, and finds the same items. It must describe the
    // recovery given to the search.
    const RecuperationDecrite* Decrite = nullptr;
  };

  AutomateAcycliqueMin() = default;
  // Reads the section of `fichier` at `debut`.
  AutomateAcycliqueMin(const FichierMMap& fichier, std::uint64_t debut);
  // Reads a section held in memory (used by tests and writers).
  AutomateAcycliqueMin(const std::uint8_t* donnees, std::size_t taille, const char* source, std::uint64_t debut);

  bool EstVide() const { return nbFormes_ == 0; }
  std::uint32_t NbFormes() const { return nbFormes_; }
  std::uint64_t DonneTailleTotal() const { return tailleTotale_; }
  bool AValeurs() const { return valeurs_ != nullptr; }
  // Option member of the automaton (its meaning is the caller's).
  bool Option = false;
  // The automaton of the same spellings written backwards (it must outlive
  // this one), or null. A tolerant search with a described recovery then
  // reads no target of an edit that no stored spelling joins to the rest of
  // the typed text; its items are the same.
  void AssocieInverse(const AutomateAcycliqueMin* inverse) { inverse_ = inverse; }

  // Rank of the spelling, or -1.
  std::int64_t NoPourForme(std::u16string_view forme) const;
  // Spelling of a rank; null string when out of range.
  ChaineN FormePourNo(std::uint32_t no) const;
  // Value stored for a rank (the rank itself without values).
  std::uint32_t ValeurPourNo(std::uint32_t no) const;

  // Items whose spelling is reached: exact (with the case and accent options)
  // when `recuperation` is null, tolerant within `options.MaxErreurs`
  // otherwise. Appends to `formes` one item per number, with its least cost
  // (each thread keeps the items of the tolerant searches it made last).
  void FormesPour(std::u16string_view forme, VecteurFormes& formes, const OptionRecherche& options,
                  RecuperationForme recuperation = nullptr) const;
  // Whether the exact search of FormesPour (with the case and accent
  // options, no recovery) finds an item: stops at the first one reached and
  // builds no text.
  bool AFormePour(std::u16string_view forme, const OptionRecherche& options) const;
  // Whether the exact search of FormesPour (with the case and accent
  // options) could find an item beginning with `debut`: the walk stops at
  // the end of `debut`, and builds no text.
  bool AFormeCommencant(std::u16string_view debut, const OptionRecherche& options) const;
  // Every stored spelling beginning with `debut` (in rank order), at most
  // `options.MaxResultats` when not 0.
  void FormesCommencant(std::u16string_view debut, VecteurFormes& formes, const OptionRecherche& options) const;
  // A prefix found by PrefixesDe: its length, its number, and where its
  // spelling starts in the text of the spellings handed with it.
  struct PrefixeTrouve {
    std::uint32_t longueur;
    std::uint32_t no;
    std::uint32_t debut;
  };
  // Walks `texte` from its start; calls `rappel(longueur, no, forme)` for
  // every stored spelling that is a prefix of it, `forme` being the stored
  // spelling (equal to the text's prefix but for case when `sansCasse`), a
  // view valid during the call only. The callable is called through a
  // reference to it, inlined in a loop over the prefixes of a run: nothing is
  // copied or allocated per walk, and no indirect call is made per prefix.
  template <class Rappel>
  void PrefixesDe(std::u16string_view texte, bool sansCasse, Rappel&& rappel) const {
    const auto parRun = [&rappel](const PrefixeTrouve* p, const PrefixeTrouve* fin, std::u16string_view formes) {
      for (; p != fin; ++p) rappel(p->longueur, p->no, formes.substr(p->debut, p->longueur));
    };
    PrefixesDe(texte, sansCasse, RappelPrefixe(parRun));
  }

 private:
  // The callable of PrefixesDe, handed the prefixes found by runs (one
  // indirect call per run).
  using RappelPrefixe = RefFonction<void(const PrefixeTrouve*, const PrefixeTrouve*, std::u16string_view)>;
  void PrefixesDe(std::u16string_view texte, bool sansCasse, RappelPrefixe rappel) const;
  struct Etat {
    std::uint32_t premiere;
    std::uint32_t nbMots;
    std::uint16_t nbTransitions;
    bool final;
  };
  struct Transition {
    char16_t c;
    std::uint32_t cible;
    std::uint32_t rang;
  };
  void Ouvre(const std::uint8_t* donnees, std::size_t taille, std::uint64_t debut);
  Etat LisEtat(std::uint32_t e) const;
  Transition LisTransition(std::uint32_t t) const;
  // Index of the transition of `etat` labelled c, or -1.
  std::int64_t Cherche(const Etat& etat, char16_t c) const;
  [[noreturn]] void Endommage(const std::string& raison) const;
  [[noreturn, gnu::cold, gnu::noinline]] void EndommageNombre(const char* quoi, std::uint64_t n,
                                                              const char* suite) const;
  std::uint32_t Valeur(std::uint32_t rang) const;
  void ChercheTolerant(std::u16string_view forme, VecteurFormes& formes, const OptionRecherche& options,
                       RecuperationForme recuperation) const;
  void ChercheSansCasse(std::u16string_view forme, VecteurFormes& formes, const OptionRecherche& options) const;
  // The walk of ChercheSansCasse: calls `trouve(rang, chemin)` for every item
  // reached, `chemin` being its spelling; stops, and answers true, as soon as
  // `trouve` answers true. With `prefixe`, every state reached at the end of
  // `forme` that accepts some spelling is reached (`rang` is then that of
  // the path).
  template <class Trouve>
  bool ParcoursSansCasse(std::u16string_view forme, const OptionRecherche& options, Trouve&& trouve,
                         bool prefixe = false) const;
  // Calls `suit(t)` for the transitions t of `e` whose character is one of
  // the sorted [c, cfin), in order; stops, and answers true, as soon as
  // `suit` does.
  template <class Suit>
  bool SuisAcceptes(const Etat& e, const char16_t* c, const char16_t* cfin, Suit&& suit) const;
  // AFormePour with case or accent folding: the answer of ParcoursSansCasse,
  // walked by positions from the places the thread's last such walk reached
  // at the end of the beginning it shares with `forme`.
  bool AtteintRepliee(std::u16string_view forme, const OptionRecherche& options) const;
  // The state reached from the initial one by `forme` as it is, and the rank
  // offset of the path; false when no path spells it.
  bool Descends(std::u16string_view forme, std::uint32_t& etat, std::uint64_t& rang) const;

  // Names the section read, for the results a thread keeps of its tolerant
  // searches (a copy reads the same section).
  std::uint64_t identite_ = 0;
  const char* source_ = "automate";
  const std::uint8_t* cases_ = nullptr;
  const std::uint8_t* valeurs_ = nullptr;
  std::uint32_t nbCases_ = 0;
  std::uint32_t nbFormes_ = 0;
  std::uint32_t initial_ = 0;
  std::uint64_t tailleTotale_ = 0;
  const AutomateAcycliqueMin* inverse_ = nullptr;
};

// Builds an automaton section. Call Ajoute with strictly ascending spellings
// (UTF-16 code-unit order; an unordered or repeated spelling raises
// kdt::exceptions::Exception); the n-th spelling added gets rank n - 1.
// With values, AjouteAvecValeur gives each spelling the number that searches
// report for it. Termine writes the section; the builder is then spent.
class ConstructeurAutomate {
 public:
  ConstructeurAutomate();
  ~ConstructeurAutomate();
  ConstructeurAutomate(const ConstructeurAutomate&) = delete;
  ConstructeurAutomate& operator=(const ConstructeurAutomate&) = delete;

  // Returns the rank of the spelling.
  std::uint32_t Ajoute(std::u16string_view forme);
  std::uint32_t AjouteAvecValeur(std::u16string_view forme, std::uint32_t valeur);
  std::uint32_t NbFormes() const { return nbFormes_; }
  // Appends the section to `sortie`.
  void Termine(TamponEcriture& sortie);

 private:
  struct Noeud;
  std::uint32_t Fige(Noeud& n);
  void FigeJusqua(std::size_t longueur);
  std::uint32_t RangeEnLargeur(std::uint32_t initial);

  std::vector<Noeud*> chemin_;  // nodes of the last spelling, not frozen yet
  std::u16string precedente_;
  bool premiere_ = true;
  std::uint32_t nbFormes_ = 0;
  std::vector<std::uint32_t> valeurs_;
  bool avecValeurs_ = false;
  bool termine_ = false;
  // Frozen states: their cells, the register of their signatures, and the
  // spellings accepted from each.
  std::vector<std::uint8_t> cases_;
  std::uint32_t nbCases_ = 0;
  std::uint32_t nbEtats_ = 0;
  std::unordered_map<std::u16string, std::uint32_t> registre_;
  std::unordered_map<std::uint32_t, std::uint32_t> nbMotsEtats_;
};

}  // namespace kdt
