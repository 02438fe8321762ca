// A temporary data folder laid out as the framework expects, for tests that
// start the module; removed with the object.
#pragma once

#include <filesystem>
#include <string>

class DossierDonneesTest {
 public:
  // With the two language models unless told otherwise.
  explicit DossierDonneesTest(bool avecModeles = true);
  ~DossierDonneesTest();
  DossierDonneesTest(const DossierDonneesTest&) = delete;
  DossierDonneesTest& operator=(const DossierDonneesTest&) = delete;

  const std::filesystem::path& Racine() const { return racine_; }
  std::filesystem::path Dicos() const { return racine_ / "Dicos"; }
  void EcrisModeleMots();
  void EcrisModeleCategories();
  // Replaces a file of Dicos/ by the given bytes.
  void Ecrase(const std::string& nom, const std::string& octets);
  // Points the framework's data directory here.
  void Active() const;

 private:
  std::filesystem::path racine_;
};
