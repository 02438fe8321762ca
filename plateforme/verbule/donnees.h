// The framework's bases of the shared dictionary-article data objects.
#pragma once

class DonneesDefinitions {
 public:
  virtual ~DonneesDefinitions() = default;
};
class DonneesMotNoSens {
 public:
  virtual ~DonneesMotNoSens() = default;
};
class DonneesProximites {
 public:
  virtual ~DonneesProximites() = default;
};
class DonneesSynonymes {
 public:
  virtual ~DonneesSynonymes() = default;
};
class DonneesTraductions {
 public:
  virtual ~DonneesTraductions() = default;
};
