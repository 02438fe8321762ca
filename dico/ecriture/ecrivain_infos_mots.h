// Writer of the word-information file (layout in dico/recherche/dico_grimoire.h):
// the alert records of each mark class and the InfoDicoMots of each word.
//
//   rdico::EcrivainInfosMots e;
//   std::uint32_t o = e.AjouteAlerte(405, alerte);   // o: the record's offset in its section
//   e.AjouteMot(92227, infos);                      // word numbers strictly ascending
//   e.Ecris(kdt::UniChemin(".../DicoFR.AntiSP.vdg"));
//
// The flag bits 1 and 2 of a record follow from its suggestion (not null) and
// its relation code (not 0); bit 0 is kept. A section starts with one unused
// byte, so that no record has the offset 0. Single-threaded; raises
// kdt::exceptions::Exception on a class out of range, a relation without a
// suggestion, word numbers out of order or a text area beyond 2^31 bytes.
#pragma once

#include <array>
#include <cstdint>

#include "dico/recherche/dico_grimoire.h"
#include "kdt/donnees_indexees.h"
#include "kdt/serialiseurs.h"

namespace rdico {

class EcrivainInfosMots {
 public:
  std::uint32_t AjouteAlerte(std::size_t classe, const AlerteCooc& alerte);
  void AjouteMot(std::uint32_t noMot, const InfoDicoMots& infos);
  void Ecris(kdt::TamponEcriture& sortie) const;
  void Ecris(const kdt::UniChemin& chemin) const;

 private:
  std::array<kdt::TamponEcriture, DicoGrimoire::kNbTextes> sections_;
  kdt::EcrivainDonneesClefsEntier mots_;
  bool avecMot_ = false;
  std::uint32_t dernierMot_ = 0;
};

}  // namespace rdico
