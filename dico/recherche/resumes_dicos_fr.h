// The French summaries manager and its process-wide lazy variable: created
// once, on first use (DonneGestionnaireResumesFR, safe from any thread),
// shared read-only, deleted at process exit.
#pragma once

#include "verbule/resumes_dicos.h"

namespace ResumesDicos {

// French form of the framework's manager: the summary of a word number of 0
// (no word) is the empty text without asking the framework.
class ResumesDicosGestionnaireFR : public ResumesDicosGestionnaire {
 public:
  kdt::ChaineN DonneResumePourNoMot(const ContextePerso* contexte, std::uint32_t noMot, eTypeDictionnaire type,
                                    bool drapeau, std::uint16_t valeur) const override;
};

}  // namespace ResumesDicos

namespace rdico {
// The manager, created on the first call; never null afterwards.
const ResumesDicos::ResumesDicosGestionnaire* DonneGestionnaireResumesFR();
// Whether the manager has been created.
bool GestionnaireResumesFRCree();
}  // namespace rdico
