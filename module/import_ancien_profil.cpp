/*
 * Reads the user's old profile into a vector of word numbers, then asks the French lexical
 * interface for one result word per number and appends the usable ones to the caller's list. The
 * two phases are guarded separately: a failure while reading leaves the list as it was, whereas a
 * failure while making words keeps those already appended. Standard exceptions from both are
 * logged with the file's path.
 */
#include "module/import_ancien_profil.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "kdt/chemin.h"
#include "kdt/fichiers.h"
#include "kdt/journal.h"
#include "kdt/serialiseurs.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "module/verbule_fr.h"
#include "verbule/emplacement_fichiers.h"
#include "verbule/noms_fichiers.h"

namespace {

constexpr std::int32_t kMarqueProfil = 200;
constexpr std::int32_t kVersionProfil = 1;

std::int32_t LisEntier(kdt::TamponMemoire& t) { return static_cast<std::int32_t>(t.LisU32()); }

}  // namespace

void ImporteAncienProfil(const ContextePerso& contexte, ListeMotsResultat& mots) {
  const kdt::UniChemin dossier = EmplacementFichiers::RepFichPers(contexte);
  if (!dossier.Existe()) return;
  const kdt::UniChemin chemin = kdt::RoutinesGenerales::DonneCheminPourTypRep(dossier, kNomFichierProfilPreA9);
  if (!chemin.Existe()) return;
  // The numbers are all read before any word is made, so that a damaged
  // file adds nothing.
  std::vector<std::int32_t> numeros;
  try {
    const std::vector<std::uint8_t> octets = kdt::Fichier::LisTout(chemin);
    kdt::TamponMemoire t(octets.data(), octets.size(), kNomFichierProfilPreA9);
    if (LisEntier(t) != kMarqueProfil || LisEntier(t) != kVersionProfil) return;
    const std::int32_t n = LisEntier(t);
    if (n <= 0) return;
    // The count is widened to 64 bits before the multiplication, so a huge n cannot wrap past this
    // check, which also bounds the reserve below. With n = 3 and 8 bytes left, 12 > 8 and the file
    // is reported as damaged.
    if (static_cast<std::uint64_t>(n) * 4 > t.Restant())
      t.Endommage("le profil annonce " + std::to_string(n) + " mots et n'en contient que " +
                  std::to_string(t.Restant() / 4));
    numeros.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) numeros.push_back(LisEntier(t));
  } catch (const std::exception& e) {
    kdt::Journalisation::AjouteEntree(JournalModule(), static_cast<int>(kdt::NiveauJournal::Erreur),
                                      chemin.Texte() + " : " + e.what());
    return;
  }
  try {
    InterfaceAnalexFR interface(contexte, nullptr);
    for (std::int32_t no : numeros) {
      std::unique_ptr<MotResultatFR> mot(interface.CreeMotResultatPourNoMot(no, 0, true, 1));
      if (!mot || mot->ChaineMot().EstVide()) continue;
      // The unique_ptr lets go only after push_back has succeeded; if push_back throws, the word
      // is still freed.
      mots.push_back(mot.get());
      mot.release();
    }
  } catch (const std::exception& e) {
    kdt::Journalisation::AjouteEntree(JournalModule(), static_cast<int>(kdt::NiveauJournal::Erreur),
                                      chemin.Texte() + " : " + e.what());
  }
}
