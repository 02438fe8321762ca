// Alerts that a module raises for the user (a data file it cannot use), shown
// by the host through its alert delegate.
//
// DAlerteDeleguay::DAlerteParDeleguay hands an alert to the delegate that the
// host installed, else writes it to the framework's journal. Installing a
// delegate and raising alerts may happen on any thread; the delegate runs on
// the raising thread and must outlive its installation.
#pragma once

#include <functional>
#include <utility>

#include "kdt/chaine.h"

class DAlerteInfo {
 public:
  // The host decides how each kind is shown (3: a warning, 4: an error).
  enum eTypeDialogue : int { kInformation = 1, kQuestion = 2, kAvertissement = 3, kErreur = 4 };

  DAlerteInfo(eTypeDialogue type, kdt::UniChaine message, kdt::UniChaine detail = kdt::UniChaine(""),
              kdt::UniChaine aide = kdt::UniChaine(""))
      : type_(type), message_(std::move(message)), detail_(std::move(detail)), aide_(std::move(aide)) {}

  eTypeDialogue Type() const { return type_; }
  const kdt::UniChaine& Message() const { return message_; }
  const kdt::UniChaine& Detail() const { return detail_; }
  const kdt::UniChaine& Aide() const { return aide_; }

 private:
  eTypeDialogue type_;
  kdt::UniChaine message_, detail_, aide_;
};

class DAlerteDeleguay {
 public:
  using Delegue = std::function<int(const DAlerteInfo&)>;
  // The delegate's answer; 0 when the alert went to the journal.
  static int DAlerteParDeleguay(const DAlerteInfo& alerte);
  // An empty delegate goes back to the journal. Returns the previous one.
  static Delegue InstalleDelegue(Delegue delegue);
};
