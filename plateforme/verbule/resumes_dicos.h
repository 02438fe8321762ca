// The framework's dictionary summaries: one short text per word and kind of
// dictionary, given by a manager that each language module specialises.
//
// This stand-in holds no summaries data: the base manager answers the empty
// text and false. Managers are shared read-only once built (any thread).
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chaine.h"

class ContextePerso;

namespace ResumesDicos {

enum eTypeDictionnaire : int { kDefinitions = 0, kSynonymes = 1, kCooccurrences = 2 };

struct Resume {
  eTypeDictionnaire Type = kDefinitions;
  kdt::ChaineN Texte;
};

class ResumesDicosGestionnaire {
 public:
  virtual ~ResumesDicosGestionnaire() = default;
  virtual kdt::ChaineN DonneResumePourNoMot(const ContextePerso* contexte, std::uint32_t noMot, eTypeDictionnaire type,
                                            bool drapeau, std::uint16_t valeur) const;
  // Appends the summaries of a word to `resumes`; false when there is none.
  virtual bool DonneResumesPourNoMot(const ContextePerso* contexte, std::uint32_t noMot, std::vector<Resume>* resumes,
                                     bool drapeau) const;
};

}  // namespace ResumesDicos
