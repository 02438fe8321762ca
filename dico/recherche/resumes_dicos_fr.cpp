/*
 * Keeps the one French summaries manager behind a lazy variable, and answers for word number 0
 * before the framework's manager is reached.
 */
#include "dico/recherche/resumes_dicos_fr.h"

#include <memory>

#include "kdt/operations.h"

namespace ResumesDicos {

kdt::ChaineN ResumesDicosGestionnaireFR::DonneResumePourNoMot(const ContextePerso* contexte, std::uint32_t noMot,
                                                              eTypeDictionnaire type, bool drapeau,
                                                              std::uint16_t valeur) const {
  if (noMot == 0) return kdt::ChaineN("");
  return ResumesDicosGestionnaire::DonneResumePourNoMot(contexte, noMot, type, drapeau, valeur);
}

}  // namespace ResumesDicos

namespace rdico {
namespace {
using Gestionnaire = std::unique_ptr<ResumesDicos::ResumesDicosGestionnaire>;

kdt::VariableParesseuse<Gestionnaire>& VariableGestionnaireResumes() {
  // A function-local static is built when control first reaches it, so callers don't depend on the
  // order of static initialisation; the lambda only says how to make the manager.
  static kdt::VariableParesseuse<Gestionnaire> variable(
      [] { return Gestionnaire(std::make_unique<ResumesDicos::ResumesDicosGestionnaireFR>()); });
  return variable;
}
}  // namespace

const ResumesDicos::ResumesDicosGestionnaire* DonneGestionnaireResumesFR() {
  return VariableGestionnaireResumes().Donne().get();
}

// Asking this builds at most the lazy variable, not the manager.
bool GestionnaireResumesFRCree() { return VariableGestionnaireResumes().EstCreee(); }

}  // namespace rdico
