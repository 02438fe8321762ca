// The framework's linguistic preferences of a user (PrefsLing): the switches
// that govern the analysis as a whole rather than one check.
//
// Held by the user context; read by the analysis threads, changed by the
// context's owner between analyses.
#pragma once

class PrefsLing {
 public:
  // The parser may take as long as a segment needs (no time budget).
  bool EstTempsIllimite() const { return tempsIllimite_; }
  void MetsTempsIllimite(bool oui) { tempsIllimite_ = oui; }
  // The module runs inside the Nimbeo environment, which turns some
  // typographic checks off (dashes, commas after a point, quotation marks).
  bool EstDansNimbeo() const { return dansNimbeo_; }
  void MetsDansNimbeo(bool oui) { dansNimbeo_ = oui; }

 private:
  bool tempsIllimite_ = false;
  bool dansNimbeo_ = false;
};
