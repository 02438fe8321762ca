/*
 * Serves alert texts and word records from one memory-mapped file. The constructor reads the
 * offsets and locates the word block; Cherche and LisAlerte then decode through a view of their
 * own. Both fill a local object and move it out last, so the caller's object stays untouched when
 * a read raises.
 */
#include "dico/recherche/dico_grimoire.h"

#include <atomic>
#include <mutex>

#include "constantes/emplacement_fichiers_fr.h"
#include "dico/huffman/codes_huffman.h"
#include "kdt/serialiseurs.h"
#include "verbule/noms_fichiers.h"

namespace {
std::mutex mutexCommun;
std::unique_ptr<DicoGrimoire> commun;
// The object once made, read without the lock (every reading of the lexical
// stage asks for it).
std::atomic<DicoGrimoire*> communFait{nullptr};
std::atomic<std::uint64_t> instancesFaites{0};
}  // namespace

DicoGrimoire::DicoGrimoire(const kdt::UniChemin& chemin) : fichier_(chemin, kdt::FichierMMap::Controle::Somme) {
  noInstance_ = instancesFaites.fetch_add(1, std::memory_order_relaxed) + 1;
  kdt::TamponMemoire vue(fichier_);
  tailleTextes_ = static_cast<std::int32_t>(vue.LisU32());
  for (auto& p : positionsTextes_) p = static_cast<std::int32_t>(vue.LisU32());
  // The sign is tested first, as a negative size would become a huge unsigned one. The offsets
  // themselves are checked in Texte, on use.
  if (tailleTextes_ < 0 || static_cast<std::uint64_t>(tailleTextes_) > vue.Restant())
    vue.Endommage("zone des textes au-delà de la fin");
  blocMots_ =
      kdt::DonneesClefsEntierTriesSurDisque(fichier_, vue.Position() + static_cast<std::uint64_t>(tailleTextes_));
}

DicoGrimoire* DicoGrimoire::Commun() {
  if (DicoGrimoire* fait = communFait.load(std::memory_order_acquire)) return fait;
  std::lock_guard<std::mutex> verrou(mutexCommun);
  if (!commun)
    commun = std::make_unique<DicoGrimoire>(
        kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(), kNomDicoAntiSP));
  // Published once fully built; the release pairs with the acquire above. If construction raises,
  // nothing is stored and the next call tries again.
  communFait.store(commun.get(), std::memory_order_release);
  return commun.get();
}

void DicoGrimoire::LibereDicoGrimoire() {
  std::lock_guard<std::mutex> verrou(mutexCommun);
  // Cleared before the object is freed, so a new call waits on the lock. Pointers handed out
  // earlier dangle afterwards.
  communFait.store(nullptr, std::memory_order_release);
  commun.reset();
}

bool DicoGrimoire::Cherche(std::uint32_t noMot, InfoDicoMots& infos) const {
  kdt::TamponMemoire vue = blocMots_.Vue();
  if (!blocMots_.Cherche(vue, noMot, true)) return false;
  InfoDicoMots lu;
  for (auto& v : lu.Valeurs) v = static_cast<std::int32_t>(vue.LisU32());
  std::uint64_t n = kdt::SerialiseurVarElias::Lis64(vue);
  // A pair counts for two bytes at least: 10 bytes left allow 5. Checked before reserve, so a
  // damaged count cannot ask for huge memory.
  if (n > vue.Restant() / 2) vue.Endommage("paires du mot " + std::to_string(noMot));
  lu.Paires.reserve(static_cast<std::size_t>(n));
  for (std::uint64_t i = 0; i < n; ++i) {
    // Read in its own statement because C++ does not fix the evaluation order of function
    // arguments.
    std::uint32_t a = kdt::SerialiseurVarElias::Lis32(vue);
    lu.Paires.emplace_back(a, kdt::SerialiseurVarElias::Lis32(vue));
  }
  infos = std::move(lu);
  return true;
}

std::pair<const std::uint8_t*, std::size_t> DicoGrimoire::Texte(std::size_t indice) const {
  if (indice >= kNbTextes) return {nullptr, 0};
  std::int32_t p = positionsTextes_[indice];
  if (p < 0 || p >= tailleTextes_) return {nullptr, 0};
  return {DebutTextes() + p, static_cast<std::size_t>(tailleTextes_ - p)};
}

bool DicoGrimoire::LisAlerte(std::size_t classe, std::uint32_t offset, AlerteCooc& alerte) const {
  if (offset == 0) return false;
  auto [debut, taille] = Texte(classe);
  if (!debut || offset >= taille) return false;
  kdt::TamponMemoire vue(debut + offset, taille - offset, kNomDicoAntiSP);
  const kdt::CodeHuffmanUniChaine& code = *CodeHuffmanUniChaineChaineInfoInit::Partagee();
  AlerteCooc lue;
  lue.Drapeaux = vue.LisOctet();
  code.DecodeLeFluxAvecLongueur(vue, lue.Note);
  if (lue.Drapeaux & AlerteCooc::kAvecSuggestion) {
    code.DecodeLeFluxAvecLongueur(vue, lue.Suggestion);
    // Tested inside the suggestion branch: flags 0x6 read every field, 0x4 alone just the note.
    if (lue.Drapeaux & AlerteCooc::kAvecRelation) {
      lue.Relation = kdt::SerialiseurVarElias::Lis16(vue);
      lue.NoMot = kdt::SerialiseurVarElias::Lis32(vue);
    }
  }
  alerte = std::move(lue);
  return true;
}
