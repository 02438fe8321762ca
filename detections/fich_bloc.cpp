/*
 * Reads and writes fixed 64-byte blocks at offset block number times 64, with the header block
 * held in `entete`. Ouvre must have reported state 2 before blocks are read or written, because
 * the block count that bounds each access comes from that header. Changes to `entete` reach the
 * disk through EcrisEntete, which Ferme calls when enteteModifiee is set on a writable file.
 */
#include "detections/fich_bloc.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {
std::int32_t Lis32(const std::uint8_t* p) {
  // Each byte is widened to unsigned before shifting, so a high top byte does not overflow a
  // signed int, and the result does not depend on the machine's byte order. Bytes 40 01 00 00
  // (hex) give 320.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                   (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}
}  // namespace

AlerteFichBloc::AlerteFichBloc(int code)
    : kdt::exceptions::Exception(
          kdt::ChaineN("Fichier de blocs"),
          kdt::ChaineN("fichier endommagé ou mal employé (alerte " + std::to_string(code) + ")")),
      code_(code) {}

std::int32_t FichBloc::NombreDeBlocs() const { return Lis32(entete); }

void FichBloc::Ouvre(std::uint16_t* etat) {
  auto poseEtat = [etat](std::uint16_t e) {
    if (etat) *etat = e;
  };
  // Cleared before anything can fail, so that closing after a partial header read does not write
  // that header back.
  enteteModifiee = false;
  try {
    const std::filesystem::path dossier = Chemin().Systeme().parent_path();
    std::error_code e;
    // A bare file name has an empty parent path, which stands for the current directory.
    if (!std::filesystem::is_directory(dossier.empty() ? "." : dossier, e)) {
      poseEtat(0);
      Ferme();
      return;
    }
    std::filesystem::directory_iterator lisible(dossier.empty() ? "." : dossier, e);
    if (e) {
      poseEtat(0);
      return;
    }
    if (!ExistsOnDisk()) {
      poseEtat(1);
      return;
    }
    const int r = TenteOuvreEnLectureEtOuEcriture();
    if (r == 0) {
      poseEtat(0);
      Ferme();
      return;
    }
    ecriture = r == 3;
    // Set before the header is read, because Ferme does nothing while `ouvert` is false and a
    // failed read must still close the file.
    ouvert = true;
    if (!Positionne(0) || ReadSome(entete, kTailleBloc) != kTailleBloc) {
      poseEtat(0);
      Ferme();
      return;
    }
    poseEtat(2);
  } catch (...) {
    poseEtat(0);
    Ferme();
  }
}

void FichBloc::EcrisBloc(const std::uint8_t* octets, std::int32_t bloc, std::int32_t longueur) {
  if (bloc <= 0 && octets != entete) throw AlerteFichBloc(200);
  // A negative block passes the first test when the buffer is `entete`, and is stopped here with
  // 201.
  if (!ouvert || bloc < 0 || bloc >= NombreDeBlocs() || longueur < 0 || longueur > kTailleBloc)
    throw AlerteFichBloc(201);
  // The product is computed in 64 bits, so a large block number does not overflow. Block 3 starts
  // at byte 192.
  if (!Positionne(static_cast<std::int64_t>(bloc) * kTailleBloc) ||
      WriteSome(octets, static_cast<std::size_t>(longueur)) != static_cast<std::size_t>(longueur))
    throw AlerteFichBloc(201);
}

void FichBloc::EcrisEntete() {
  EcrisBloc(entete, 0, kTailleBloc);
  EcrisTampon();
  // Reached only if the write did not throw; otherwise the header stays marked as changed.
  enteteModifiee = false;
}

void FichBloc::Ferme() {
  if (!ouvert) return;
  if (enteteModifiee && ecriture) {
    try {
      EcrisEntete();
    } catch (const AlerteFichBloc&) {
      // The header cannot be written back (a count of 0 blocks): closed unchanged.
    }
  }
  kdt::FichierES::Ferme();
  ouvert = false;
  ecriture = false;
}

std::int32_t FichBloc::LisChaine(std::uint8_t* destination, std::int32_t capacite, std::int32_t b) {
  std::int32_t total = 0;
  // Blocks of a chain are all distinct: a chain longer than the file comes back on itself.
  std::vector<bool> lus;
  while (b > 0) {
    const std::int32_t nombre = NombreDeBlocs();
    if (!ouvert || b >= nombre) throw AlerteFichBloc(203);
    if (lus.empty()) lus.assign(static_cast<std::size_t>(nombre), false);
    if (lus[static_cast<std::size_t>(b)]) throw AlerteFichBloc(203);
    lus[static_cast<std::size_t>(b)] = true;
    std::uint8_t bloc[kTailleBloc];
    if (!Positionne(static_cast<std::int64_t>(b) * kTailleBloc) || ReadSome(bloc, kTailleBloc) != kTailleBloc)
      throw AlerteFichBloc(203);
    const std::int32_t longueur = Lis32(bloc + 8);
    if (longueur < 0 || longueur > kTailleCharge) return 0;
    total += longueur;
    // The total is checked before copying. With 120 bytes stored as 52, 52 and 16 and a capacity
    // of 100, the second block brings the total to 104 and the answer is 0, though the first 52
    // bytes are already in `destination`.
    if (total > capacite) return 0;
    std::memcpy(destination, bloc + 12, static_cast<std::size_t>(longueur));
    destination += longueur;
    b = Lis32(bloc);
  }
  return total;
}

void FichBloc::CopieEntete(std::uint8_t* destination, std::int32_t longueur, std::int32_t decalage) const {
  // At most 56 bytes are available, from byte 8 to 63. A request outside them leaves `destination`
  // untouched.
  if (longueur <= 0 || decalage < 0 || 8 + decalage + longueur > kTailleBloc) return;
  std::memcpy(destination, entete + 8 + decalage, static_cast<std::size_t>(longueur));
}
