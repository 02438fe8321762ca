#include "kdt/fichier_es.h"

#include <sys/file.h>

#include <filesystem>
#include <system_error>

namespace kdt {

bool FichierES::ExistsOnDisk() const {
  std::error_code e;
  return std::filesystem::is_regular_file(chemin_.Systeme(), e);
}

int FichierES::TenteOuvreEnLectureEtOuEcriture() {
  Ferme();
  if ((f_ = std::fopen(chemin_.Texte().c_str(), "r+b"))) return 3;
  if ((f_ = std::fopen(chemin_.Texte().c_str(), "rb"))) return 1;
  return 0;
}

bool FichierES::Positionne(std::int64_t depuisDebut) {
  return f_ && depuisDebut >= 0 && std::fseek(f_, static_cast<long>(depuisDebut), SEEK_SET) == 0;
}

std::size_t FichierES::ReadSome(void* destination, std::size_t n) { return f_ ? std::fread(destination, 1, n, f_) : 0; }
std::size_t FichierES::WriteSome(const void* source, std::size_t n) { return f_ ? std::fwrite(source, 1, n, f_) : 0; }
bool FichierES::EcrisTampon() { return f_ && std::fflush(f_) == 0; }
bool FichierES::VerrouillePartage() { return f_ && ::flock(::fileno(f_), LOCK_SH | LOCK_NB) == 0; }

void FichierES::Ferme() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

}  // namespace kdt
