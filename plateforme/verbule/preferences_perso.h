// The framework's personal preferences of a user, as the messages read them:
// a view of the user context's preference source, by key.
//
// A value type made on demand; reads only, from any thread that may read the context.
#pragma once

#include "kdt/reglages.h"

class PreferencesPerso {
 public:
  static constexpr const char* kCleSuggereAjoutDictionnairePerso = "preferences/suggereAjoutDictionnairePerso";
  static constexpr const char* kCleConvertitAnciensDicosPerso = "preferences/convertitAnciensDicosPerso";
  // The framework's workaround key: section "Choix", name "EmpecherVerrouDicoPers".
  static constexpr const char* kCleEmpecherVerrouDicoPers = "Choix/EmpecherVerrouDicoPers";

  PreferencesPerso() = default;
  explicit PreferencesPerso(const ConteneurPrefs* source) : source_(source) {}

  // Messages on unknown words advise adding the word to a personal dictionary (default yes).
  bool SuggereAjoutDictionnairePerso() const {
    bool oui = true;
    if (source_) source_->LisBooleen(kCleSuggereAjoutDictionnairePerso, oui);
    return oui;
  }
  // Personal dictionaries of the legacy format are converted to the current one (default yes).
  bool ConvertitAnciensDicosPerso() const {
    bool oui = true;
    if (source_) source_->LisBooleen(kCleConvertitAnciensDicosPerso, oui);
    return oui;
  }

  // Personal-dictionary files are opened without locking them (default no).
  bool EmpecheVerrouDicoPerso() const {
    bool oui = false;
    if (source_) source_->LisBooleen(kCleEmpecherVerrouDicoPers, oui);
    return oui;
  }

 private:
  const ConteneurPrefs* source_ = nullptr;
};
