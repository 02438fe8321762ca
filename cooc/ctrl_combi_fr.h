// The combinations controller, shared by the module.
#pragma once

#include "verbule/ctrl_combi.h"

class CtrlCombiFR : public CtrlCombiPub {
 public:
  // Created on first use; thread-safe.
  static CtrlCombiFR* Commun();
  static void Libere();
};
