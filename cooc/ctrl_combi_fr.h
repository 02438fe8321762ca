// The combinations controller, shared by the module.
#pragma once

class CtrlCombiPub {
 public:
  virtual ~CtrlCombiPub() = default;
};

class CtrlCombiFR : public CtrlCombiPub {
 public:
  // Created on first use; thread-safe.
  static CtrlCombiFR* Commun();
  static void Libere();
};
