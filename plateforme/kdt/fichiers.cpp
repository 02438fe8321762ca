#include "kdt/fichiers.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "kdt/exceptions.h"

namespace kdt {

namespace {
[[noreturn]] void Echec(const UniChemin& chemin, const std::string& raison) {
  throw exceptions::Exception(ChaineN("Erreur de fichier"), ChaineN(chemin.Texte() + " : " + raison));
}
}  // namespace

namespace Fichier {

std::vector<std::uint8_t> LisTout(const UniChemin& chemin) {
  std::ifstream f(chemin.Texte(), std::ios::binary);
  if (!f) Echec(chemin, "fichier introuvable ou illisible");
  std::vector<std::uint8_t> r((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) Echec(chemin, "erreur de lecture");
  return r;
}

void EcrisTout(const UniChemin& chemin, const void* donnees, std::size_t taille) {
  std::string temporaire = chemin.Texte() + ".tmp";
  {
    std::ofstream f(temporaire, std::ios::binary | std::ios::trunc);
    if (!f) Echec(chemin, "écriture impossible");
    f.write(static_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    if (!f) Echec(chemin, "écriture incomplète");
  }
  if (std::rename(temporaire.c_str(), chemin.Texte().c_str()) != 0) Echec(chemin, std::strerror(errno));
}

}  // namespace Fichier

FichierMMap::FichierMMap(const UniChemin& chemin) : chemin_(chemin) {
  int fd = ::open(chemin.Texte().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Echec(chemin, std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Echec(chemin, "pas un fichier ordinaire");
  }
  taille_ = static_cast<std::size_t>(st.st_size);
  if (taille_ > 0) {
    void* p = ::mmap(nullptr, taille_, PROT_READ, MAP_PRIVATE, fd, 0);
    if (p == MAP_FAILED) {
      ::close(fd);
      Echec(chemin, std::strerror(errno));
    }
    donnees_ = static_cast<const std::uint8_t*>(p);
  }
  ::close(fd);
  ouvert_ = true;
}

FichierMMap::~FichierMMap() { Libere(); }

FichierMMap::FichierMMap(FichierMMap&& a) noexcept
    : chemin_(std::move(a.chemin_)), donnees_(a.donnees_), taille_(a.taille_), ouvert_(a.ouvert_) {
  a.donnees_ = nullptr;
  a.taille_ = 0;
  a.ouvert_ = false;
}

FichierMMap& FichierMMap::operator=(FichierMMap&& a) noexcept {
  if (this != &a) {
    Libere();
    chemin_ = std::move(a.chemin_);
    donnees_ = a.donnees_;
    taille_ = a.taille_;
    ouvert_ = a.ouvert_;
    a.donnees_ = nullptr;
    a.taille_ = 0;
    a.ouvert_ = false;
  }
  return *this;
}

void FichierMMap::Libere() {
  if (donnees_) ::munmap(const_cast<std::uint8_t*>(donnees_), taille_);
  donnees_ = nullptr;
  taille_ = 0;
  ouvert_ = false;
}

const std::uint8_t* FichierMMap::Plage(std::size_t debut, std::size_t longueur) const {
  if (!ouvert_ || debut > taille_ || longueur > taille_ - debut)
    Endommage("plage " + std::to_string(debut) + "+" + std::to_string(longueur) + " hors du fichier (" +
              std::to_string(taille_) + " octets)");
  return donnees_ + debut;
}

void FichierMMap::Endommage(const std::string& raison) const { Echec(chemin_, "fichier endommagé : " + raison); }

}  // namespace kdt
