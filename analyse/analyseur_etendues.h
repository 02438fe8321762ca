// The chart's trees by span (start, end), for the searches that only meet
// the trees of one span (the inner-attachment search). Each span keeps its
// trees in the order of Analyseur::DonneArbresCommencantA: the taken ones in
// the order they were taken, then the others by weight (descending) and
// entry. The same order is kept again per head word, so that a search for
// one head word meets no tree of another.
//
// Owned by one Analyseur and used by its thread only. The trees are the
// chart's (the parser's arena): the index holds pointers only and is emptied
// with the chart (Vide); its storage is kept from one segment to the next,
// except the lists of a span grown past kListeGardee trees (a segment at the
// work budget), which Vide gives back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class Mot;
class SArbre;

class EtenduesAnalyse {
 public:
  // Room for spans starting at positions [0, positions).
  explicit EtenduesAnalyse(int positions);

  // Enters a tree not yet taken (its weight no longer changes).
  void Ajoute(SArbre* arbre);
  // The tree is taken: it leaves the trees not taken of its span.
  void NotePris(SArbre* arbre);
  // Empties the spans starting before `dernier`.
  void Vide(int dernier);

  // The first tree of the span (debut, fin) meeting `test`, in the span's
  // order (the taken trees are skipped when `seulementNonPris`), or null.
  SArbre* Trouve(int debut, int fin, const std::function<bool(SArbre*)>& test, bool seulementNonPris) const;
  // What a search may ask of a tree's links before its test: node number
  // `numero` as its first left dependent (`enPremier`,
  // SArbre::DonnePremierDependantGauche) or as its last right one
  // (SArbre::DonneDernierDependantDroite). Read from the tree when it was
  // entered: its links no longer change.
  struct Dependant {
    std::int32_t numero = 0;
    bool enPremier = false;
  };
  // Lists of a span longer than this (the groups of one list counted
  // together) lose their storage when emptied.
  static constexpr std::size_t kListeGardee = 1024;
  // The same among the span's trees whose head word is `mot` (all its
  // trees when `mot` is null) and, unless `dependant` is null, whose links
  // are as it says; `test` gets `donnees` back.
  using TestArbre = bool (*)(SArbre* arbre, const void* donnees);
  SArbre* TrouveDuMot(int debut, int fin, const Mot* mot, const Dependant* dependant, TestArbre test,
                      const void* donnees, bool seulementNonPris) const;

 private:
  // A tree and what Dependant asks of it, kept beside the pointer so that
  // the refused trees are not read.
  struct Entree {
    SArbre* arbre;
    std::int32_t gauche;  // the first left dependent's number, else kAucun
    std::int32_t droite;  // the last right dependent's number, else kAucun
  };
  static constexpr std::int32_t kAucun = INT32_MIN;
  // The trees not taken of one weight, in the order they were entered (the
  // first `premier` are taken).
  struct Groupe {
    std::uint8_t poids = 0;
    std::size_t premier = 0;
    std::vector<Entree> entrees;
  };
  struct Ordre {
    std::vector<Entree> pris;
    // The trees not taken by weight (descending): one group per weight, the
    // first nbGroupes used (the others keep their storage). A tree entered
    // goes at the end of its weight's group, with no list to shift.
    std::vector<Groupe> groupes;
    std::size_t nbGroupes = 0;
    void Ajoute(const Entree& entree);
    // False when the tree was not among the trees not taken.
    bool NotePris(SArbre* arbre);
    void Vide();
    // The first tree meeting `test`: the taken ones first (unless
    // `seulementNonPris`), then the others by weight and entry.
    template <class Test>
    SArbre* Trouve(const Test& test, bool seulementNonPris) const;

   private:
    void RetireGroupe(std::size_t i);
  };
  struct DuMot {
    const Mot* mot = nullptr;
    Ordre arbres;
  };
  struct Etendue {
    Ordre tous;
    // The head words met in the span: the first nbMots entries (the
    // others keep their storage for the next segments).
    std::vector<DuMot> mots;
    std::size_t nbMots = 0;
    Ordre* DonneDuMot(const Mot* mot);
    const Ordre* DonneDuMot(const Mot* mot) const;
  };
  const Etendue* DonneEtendue(int debut, int fin) const;
  static Entree Decris(SArbre* arbre);

  std::vector<std::vector<Etendue>> parDebut_;
};
