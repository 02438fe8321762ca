// The framework's combinations controller, which a language module derives.
#pragma once

class CtrlCombiPub {
 public:
  virtual ~CtrlCombiPub() = default;
};
