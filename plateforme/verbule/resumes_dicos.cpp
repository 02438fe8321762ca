/*
 * Fallback answers for word summaries: both methods ignore their arguments, so a caller's list is
 * left exactly as it came, neither filled nor emptied.
 */
#include "verbule/resumes_dicos.h"

namespace ResumesDicos {

kdt::ChaineN ResumesDicosGestionnaire::DonneResumePourNoMot(const ContextePerso*, std::uint32_t, eTypeDictionnaire,
                                                            bool, std::uint16_t) const {
  return kdt::ChaineN("");
}

bool ResumesDicosGestionnaire::DonneResumesPourNoMot(const ContextePerso*, std::uint32_t, std::vector<Resume>*,
                                                     bool) const {
  return false;
}

}  // namespace ResumesDicos
