#include "cooc/ctrl_combi_fr.h"

#include <mutex>

namespace {
std::mutex mutexCtrl;
CtrlCombiFR* ctrl = nullptr;
}  // namespace

CtrlCombiFR* CtrlCombiFR::Commun() {
  std::lock_guard<std::mutex> verrou(mutexCtrl);
  if (!ctrl) ctrl = new CtrlCombiFR();
  return ctrl;
}

void CtrlCombiFR::Libere() {
  std::lock_guard<std::mutex> verrou(mutexCtrl);
  delete ctrl;
  ctrl = nullptr;
}
