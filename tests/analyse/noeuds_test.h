// Hand-made trees for the tests of the node operations: nodes over readings
// with links given in array order (left dependants first, leftmost first;
// right dependants nearest first), owned by the fixture.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include "../mots/fabrique_mots_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"

namespace essai {

struct Lien {
  SArbre* dependant;
  std::uint16_t relation;
  std::uint32_t indicateurs;
};
inline Lien Gauche(SArbre* d, std::uint16_t r, std::uint32_t autres = 0) { return {d, r, kLienAGauche | autres}; }
inline Lien Droite(SArbre* d, std::uint16_t r, std::uint32_t autres = 0) { return {d, r, kLienADroite | autres}; }

class Arbres {
 public:
  ~Arbres() {
    for (SArbre* n : noeuds_) n->~SArbre();
  }

  // The readings' lexical analyser (their user context), when set.
  RelaisAnalex* relais = nullptr;

  // A reading at [debut, debut + 1); with `fixe`, the reading of that fixed word.
  // With T = Mot_Verbe, a verb reading whose modes are set by MetsModes.
  template <typename T = Mot>
  T* Lecture(const char* texte, std::uint16_t categorie, int debut, std::initializer_list<std::uint16_t> traits = {},
             NoMotFixe fixe = 0) {
    const std::int32_t noMot = fixe ? TableMotsFixes[fixe].noMot : 1000;
    T* m = essai::Lecture<T>(relais, texte, categorie, traits, debut, debut + 1, 0, noMot);
    mots_.emplace_back(m);
    return m;
  }

  // A node headed by the reading, with the links in array order; its span
  // covers its word and its dependants.
  SArbre* Noeud(Mot* mot, std::initializer_list<Lien> liens = {}) {
    blocs_.push_back(std::make_unique<std::byte[]>(sizeof(SArbre)));
    SArbre* n = ::new (blocs_.back().get()) SArbre(nullptr);
    noeuds_.push_back(n);
    n->mot = mot;
    int debut = mot ? mot->DonneDebut() : 0;
    int fin = mot ? mot->DonneFin() : 0;
    n->MetsCategorie(mot ? mot->DonneCategorie() : 0);
    liens_.emplace_back();
    for (const Lien& l : liens) {
      liens_.back().push_back(LienArbre{l.dependant, l.indicateurs, l.relation});
      if (!(l.indicateurs & kLienInterne)) {
        debut = std::min(debut, l.dependant->DonneDebut());
        fin = std::max(fin, l.dependant->DonneFin());
      }
    }
    n->liens = liens_.back().empty() ? nullptr : liens_.back().data();
    n->nbLiens = static_cast<std::uint8_t>(liens_.back().size());
    n->MetsEtendue(debut, fin);
    return n;
  }
  SArbre* Feuille(const char* texte, std::uint16_t categorie, int debut) {
    return Noeud(Lecture(texte, categorie, debut));
  }

 private:
  std::vector<std::unique_ptr<Mot>> mots_;
  std::vector<std::unique_ptr<std::byte[]>> blocs_;
  std::vector<SArbre*> noeuds_;
  std::vector<std::vector<LienArbre>> liens_;
};

}  // namespace essai
