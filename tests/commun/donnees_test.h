// A temporary data folder laid out as the framework expects, for tests that
// start the module; removed with the object.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class DossierDonneesTest {
 public:
  // With the two language models and the seven files of the main dictionary
  // (links to the built ones) unless told otherwise.
  explicit DossierDonneesTest(bool avecModeles = true, bool avecDictionnaire = true);
  // The seven files of the main dictionary.
  static const std::vector<std::string>& FichiersDictionnaire();
  ~DossierDonneesTest();
  DossierDonneesTest(const DossierDonneesTest&) = delete;
  DossierDonneesTest& operator=(const DossierDonneesTest&) = delete;

  const std::filesystem::path& Racine() const { return racine_; }
  std::filesystem::path Dicos() const { return racine_ / "Dicos"; }
  void EcrisModeleMots();
  void EcrisModeleCategories();
  // Replaces a file of Dicos/ by the given bytes (a link is replaced, its
  // target left alone).
  void Ecrase(const std::string& nom, const std::string& octets);
  // Points the framework's data directory here.
  void Active() const;

 private:
  std::filesystem::path racine_;
};
