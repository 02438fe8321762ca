// The chart's trees by span (start, end), for the searches that only meet
// the trees of one span (the inner-attachment search). Each span keeps its
// trees in the order of Analyseur::DonneArbresCommencantA: the taken ones in
// the order they were taken, then the others by weight (descending) and
// entry. The same order is kept again per head word, so that a search for
// one head word meets no tree of another.
//
// Owned by one Analyseur and used by its thread only. The trees are the
// chart's (the parser's arena): the index holds pointers only and is emptied
// with the chart (Vide); its storage is kept from one segment to the next.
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
  // What a search may ask of a tree's links before its test: `nbLiens`
  // links, node number `numero` as its first left dependent (`enPremier`,
  // SArbre::DonnePremierDependantGauche) or as its last right one
  // (SArbre::DonneDernierDependantDroite). Read from the tree when it was
  // entered: its links no longer change.
  struct Dependant {
    int nbLiens = 0;
    std::int32_t numero = 0;
    bool enPremier = false;
  };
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
    std::uint8_t nbLiens;
  };
  static constexpr std::int32_t kAucun = INT32_MIN;
  struct Ordre {
    std::vector<Entree> pris;
    std::vector<Entree> nonPris;
    std::size_t premierNonPris = 0;
    void Ajoute(const Entree& entree);
    // False when the tree was not among the trees not taken.
    bool NotePris(SArbre* arbre);
    void Vide();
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
