// Installs a missing-word detector built without a model from a class
// description written for the test: its class names and the word lists of
// the homophone types 1, 2 and 3. The tests then store predictions of their
// own on the segment. The installed detector is the process's until the
// object goes (the data folder is reset then).
#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

#include "analex/detecteur_mots_manquants.h"
#include "commun/fichier_temporaire.h"
#include "kdt/serialiseurs.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"

class DetecteurInstalle {
 public:
  // `homophones[k]`: the words of homophone type k + 1.
  explicit DetecteurInstalle(const std::vector<const char*>& noms,
                             const std::vector<std::vector<const char*>>& homophones = {}) {
    namespace fs = std::filesystem;
    dossier_ = CheminTemporaire("mots-manquants");
    fs::create_directories(dossier_ / "Dicos");
    kdt::TamponEcriture t;
    auto liste = [&t](const std::vector<const char*>& l) {
      kdt::SerialiseurVarElias::Ecris(t, l.size());
      for (const char* s : l) kdt::SerialiseChaine::Ecris(t, kdt::ChaineN(s));
    };
    kdt::SerialiseurVarElias::Ecris(t, 0);
    liste(noms);
    kdt::SerialiseurVarElias::Ecris(t, 0);
    for (std::size_t type : {3u, 2u, 1u}) liste(type <= homophones.size() ? homophones[type - 1] : std::vector<const char*>{});
    const std::vector<std::uint8_t> o = t.Octets();
    std::ofstream(dossier_ / "Dicos" / kNomTypesDetectionMotsManquantsNeuronaleFR, std::ios::binary)
        .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(dossier_));
    CreeDetecteurMotsManquants(ContextePerso());
  }
  ~DetecteurInstalle() {
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin());
    std::error_code ec;
    std::filesystem::remove_all(dossier_, ec);
  }
  DetecteurInstalle(const DetecteurInstalle&) = delete;
  DetecteurInstalle& operator=(const DetecteurInstalle&) = delete;

 private:
  std::filesystem::path dossier_;
};
