#include "kdt/fichiers.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "kdt/exceptions.h"
#include "kdt/fichiers_partages.h"

namespace kdt {

namespace {
[[noreturn]] void Echec(const UniChemin& chemin, const std::string& raison) {
  throw exceptions::Exception(ChaineN("Erreur de fichier"), ChaineN(chemin.Texte() + " : " + raison));
}

constexpr char kSignatureQueue[4] = {'V', 'S', 'O', 'M'};
constexpr std::size_t kTailleQueue = 4 + 8 + 8;

std::uint64_t LisLE64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

void EcrisLE64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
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
  // The data go to a temporary file beside the target, flushed to the disk,
  // then renamed over the target (and the folder flushed): at any moment the
  // target is either the previous file or the new one, whole.
  const std::string temporaire = chemin.Texte() + ".tmp";
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Echec(chemin, std::string("écriture impossible : ") + std::strerror(errno));
  auto abandonne = [&](const char* raison) {
    const std::string detail = std::string(raison) + " : " + std::strerror(errno);
    ::close(fd);
    ::unlink(temporaire.c_str());
    Echec(chemin, detail);
  };
  const auto* p = static_cast<const char*>(donnees);
  std::size_t reste = taille;
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, reste);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) abandonne("écriture incomplète");
    p += n;
    reste -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) abandonne("écriture non confirmée sur le disque");
  if (::close(fd) != 0) {
    const std::string detail = std::string("écriture incomplète : ") + std::strerror(errno);
    ::unlink(temporaire.c_str());
    Echec(chemin, detail);
  }
  if (std::rename(temporaire.c_str(), chemin.Texte().c_str()) != 0) {
    const std::string detail = std::strerror(errno);
    ::unlink(temporaire.c_str());
    Echec(chemin, detail);
  }
  const std::string::size_type barre = chemin.Texte().rfind('/');
  const std::string dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : chemin.Texte().substr(0, barre);
  const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    ::fsync(d);
    ::close(d);
  }
}

void EcrisToutAvecSomme(const UniChemin& chemin, const void* donnees, std::size_t taille) {
  std::vector<std::uint8_t> tout(taille + kTailleQueue);
  if (taille) std::memcpy(tout.data(), donnees, taille);
  std::uint8_t* queue = tout.data() + taille;
  std::memcpy(queue, kSignatureQueue, 4);
  EcrisLE64(queue + 4, taille);
  EcrisLE64(queue + 12, SommeControle64(tout.data(), taille));
  EcrisTout(chemin, tout.data(), tout.size());
}

std::vector<std::uint8_t> LisToutAvecSomme(const UniChemin& chemin) {
  const FichierMMap f(chemin, FichierMMap::Controle::Somme);
  return std::vector<std::uint8_t>(f.Donnees(), f.Donnees() + f.Taille());
}

}  // namespace Fichier

FichierMMap::FichierMMap(const UniChemin& chemin, Controle controle) : chemin_(chemin) {
  int fd = ::open(chemin.Texte().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Echec(chemin, std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    Echec(chemin, "pas un fichier ordinaire");
  }
  tailleMap_ = taille_ = static_cast<std::size_t>(st.st_size);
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
  if (controle == Controle::Somme) {
    try {
      taille_ = VerifieSomme();
    } catch (...) {
      Libere();  // no destructor runs for an object whose constructor throws
      throw;
    }
  }
}

std::size_t FichierMMap::VerifieSomme() const {
  if (tailleMap_ < kTailleQueue || std::memcmp(donnees_ + tailleMap_ - kTailleQueue, kSignatureQueue, 4) != 0)
    Endommage("somme de contrôle absente");
  const std::uint8_t* queue = donnees_ + tailleMap_ - kTailleQueue;
  const std::uint64_t longueur = LisLE64(queue + 4);
  if (longueur != tailleMap_ - kTailleQueue) Endommage("longueur des données fausse");
  if (SommeControle64(donnees_, longueur) != LisLE64(queue + 12)) Endommage("somme de contrôle fausse");
  return static_cast<std::size_t>(longueur);
}

namespace {

// What tells one file on disk from another at the same path.
struct IdentiteFichier {
  dev_t peripherique = 0;
  ino_t inode = 0;
  off_t taille = 0;
  timespec modification{};
  timespec changement{};
  bool operator==(const IdentiteFichier& a) const {
    return peripherique == a.peripherique && inode == a.inode && taille == a.taille &&
           modification.tv_sec == a.modification.tv_sec && modification.tv_nsec == a.modification.tv_nsec &&
           changement.tv_sec == a.changement.tv_sec && changement.tv_nsec == a.changement.tv_nsec;
  }
};

struct MappagePartage {
  IdentiteFichier identite;
  FichierMMap::Controle controle;
  std::shared_ptr<const FichierMMap> fichier;
};

bool DonneIdentite(const UniChemin& chemin, IdentiteFichier& identite) {
  struct stat st {};
  if (::stat(chemin.Texte().c_str(), &st) != 0) return false;
  identite = IdentiteFichier{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  return true;
}

}  // namespace

std::shared_ptr<const FichierMMap> OuvreFichierPartage(const UniChemin& chemin, FichierMMap::Controle controle) {
  static std::mutex verrou;
  static std::unordered_map<std::string, MappagePartage> mappages;
  // Held while opening: a second caller of the same file waits and shares.
  const std::lock_guard<std::mutex> garde(verrou);
  IdentiteFichier avant;
  const bool connu = DonneIdentite(chemin, avant);
  const auto it = mappages.find(chemin.Texte());
  if (it != mappages.end()) {
    if (connu && it->second.controle == controle && it->second.identite == avant) return it->second.fichier;
    mappages.erase(it);
  }
  auto f = std::make_shared<const FichierMMap>(chemin, controle);
  // Kept only when the file did not change while it was opened. The mapping
  // holds the inode: while it is kept, no other file gets its number.
  IdentiteFichier apres;
  if (connu && DonneIdentite(chemin, apres) && apres == avant)
    mappages.emplace(chemin.Texte(), MappagePartage{avant, controle, f});
  return f;
}

FichierMMap::~FichierMMap() { Libere(); }

FichierMMap::FichierMMap(FichierMMap&& a) noexcept
    : chemin_(std::move(a.chemin_)),
      donnees_(a.donnees_),
      taille_(a.taille_),
      tailleMap_(a.tailleMap_),
      ouvert_(a.ouvert_) {
  a.donnees_ = nullptr;
  a.taille_ = a.tailleMap_ = 0;
  a.ouvert_ = false;
}

FichierMMap& FichierMMap::operator=(FichierMMap&& a) noexcept {
  if (this != &a) {
    Libere();
    chemin_ = std::move(a.chemin_);
    donnees_ = a.donnees_;
    taille_ = a.taille_;
    tailleMap_ = a.tailleMap_;
    ouvert_ = a.ouvert_;
    a.donnees_ = nullptr;
    a.taille_ = a.tailleMap_ = 0;
    a.ouvert_ = false;
  }
  return *this;
}

void FichierMMap::Libere() {
  if (donnees_) ::munmap(const_cast<std::uint8_t*>(donnees_), tailleMap_);
  donnees_ = nullptr;
  taille_ = tailleMap_ = 0;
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
