/*
 * Answers homophone look-ups from a mapped file of two blocks, and writes that file. A look-up
 * goes from the word number to its group numbers in the second block, then from each group to its
 * members in the first. Ecris must therefore keep the block order and field order that the
 * constructor and DonneHomophones read.
 */
#include "verbule/donnees_homophones.h"

#include <algorithm>
#include <map>

#include "kdt/serialiseurs.h"

DonneesHomophones::DonneesHomophones(const kdt::UniChemin& chemin)
    : fichier_(chemin, kdt::FichierMMap::Controle::Somme) {
  groupes_ = kdt::DonneesClefsEntierTriesSurDisque(fichier_, 0);
  // The second block has no stored offset: it is found from the end of the first, which must be
  // opened before it.
  mots_ = kdt::DonneesClefsEntierTriesSurDisque(fichier_, groupes_.Fin());
}

std::vector<Homophone> DonneesHomophones::DonneHomophones(std::uint32_t noMot) const {
  std::vector<Homophone> r;
  kdt::TamponMemoire vue = mots_.Vue();
  if (!mots_.Cherche(vue, noMot, true)) return r;
  std::uint64_t nbGroupes = kdt::SerialiseurVarElias::Lis64(vue);
  if (nbGroupes > vue.Restant()) vue.Endommage("groupes du mot " + std::to_string(noMot));
  std::vector<std::uint64_t> groupes;
  for (std::uint64_t i = 0; i < nbGroupes; ++i) groupes.push_back(kdt::SerialiseurVarElias::Lis64(vue));
  for (std::uint64_t g : groupes) {
    kdt::TamponMemoire v = groupes_.Vue();
    if (!groupes_.Cherche(v, g, true)) v.Endommage("groupe " + std::to_string(g) + " absent");
    std::uint64_t n = kdt::SerialiseurVarElias::Lis64(v);
    // A member takes at least five bytes, one for the word number and four single ones, so 12
    // bytes left allow a count of 2 at most. A larger count is reported as damage before the loop
    // starts.
    if (n > v.Restant() / 5) v.Endommage("membres du groupe " + std::to_string(g));
    for (std::uint64_t i = 0; i < n; ++i) {
      Homophone h;
      h.NoMot = kdt::SerialiseurVarElias::Lis32(v);
      h.NoFlexion = v.LisOctet();
      h.Libre = v.LisOctet();
      h.Region = v.LisOctet();
      h.Drapeau = v.LisOctet();
      // Equality covers all five fields, so the same inflection with another region stays as a
      // separate entry.
      if (std::find(r.begin(), r.end(), h) == r.end()) r.push_back(h);
    }
  }
  return r;
}

void DonneesHomophones::Ecris(const std::vector<std::vector<Homophone>>& groupes, kdt::TamponEcriture& sortie) {
  kdt::EcrivainDonneesClefsEntier blocGroupes;
  std::map<std::uint32_t, std::vector<std::uint64_t>> groupesDe;
  for (std::size_t g = 0; g < groupes.size(); ++g) {
    kdt::TamponEcriture d;
    kdt::SerialiseurVarElias::Ecris(d, groupes[g].size());
    for (const Homophone& h : groupes[g]) {
      kdt::SerialiseurVarElias::Ecris(d, h.NoMot);
      for (std::uint8_t o : {h.NoFlexion, h.Libre, h.Region, h.Drapeau}) d.EcrisOctet(o);
      auto& liste = groupesDe[h.NoMot];
      // Groups are visited by rising index, so looking at the last entry is enough to list a group
      // once for a word with several members in it.
      if (liste.empty() || liste.back() != g) liste.push_back(g);
    }
    blocGroupes.Ajoute(g, d);
  }
  blocGroupes.Termine(sortie);
  kdt::EcrivainDonneesClefsEntier blocMots;
  for (const auto& [noMot, liste] : groupesDe) {
    kdt::TamponEcriture d;
    kdt::SerialiseurVarElias::Ecris(d, liste.size());
    for (std::uint64_t g : liste) kdt::SerialiseurVarElias::Ecris(d, g);
    blocMots.Ajoute(noMot, d);
  }
  blocMots.Termine(sortie);
}
