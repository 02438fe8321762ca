// A file of chained 64-byte blocks (personal dictionaries keep their on-disk
// structures in one): block 0 is a header kept in memory, and each chain of
// data blocks holds one byte string. Little-endian layout:
//   header: offset 0, i32 number of blocks (header included); 4-63 the user's;
//   data block: offset 0, i32 next block (0 or less ends the chain); offset 8,
//   i32 payload length 0-52; offsets 12-63 the payload.
//
// Misuse and damaged chains raise AlerteFichBloc (codes 200, 201, 203).
// One FichBloc is used by one thread at a time.
#pragma once

#include <cstdint>
#include "kdt/exceptions.h"
#include "kdt/fichier_es.h"

class ContextePerso;

// The framework alert raised on a block file (its code: 200 header written
// from another buffer, 201 a write out of bounds, 203 a damaged chain).
class AlerteFichBloc : public kdt::exceptions::Exception {
 public:
  explicit AlerteFichBloc(int code);
  int Code() const { return code_; }

 private:
  int code_;
};

class FichBloc : public kdt::FichierES {
 public:
  static constexpr int kTailleBloc = 64;
  static constexpr int kTailleCharge = 52;

  FichBloc(ContextePerso* contexte, kdt::UniChemin chemin)
      : kdt::FichierES(std::move(chemin)), contextePerso(contexte) {}
  ~FichBloc() override { Ferme(); }

  // Writes the state: 0 the file cannot be used, 1 it does not exist yet, 2 open with its header read.
  // Never throws.
  void Ouvre(std::uint16_t* etat);
  // Writes `longueur` bytes (0 to 64) at the start of block n; block 0 only from `entete`.
  void EcrisBloc(const std::uint8_t* octets, std::int32_t bloc, std::int32_t longueur);
  void EcrisEntete();
  // Writes a changed header of a writable file back, then closes; a closed file is left alone.
  void Ferme();
  // Reads the chain from `premier` into `destination`: the bytes read, or 0 when
  // a block's length is wrong or the chain is longer than `capacite`. A chain
  // that leaves the file, meets a closed file or comes back to a block already
  // read raises alert 203.
  std::int32_t LisChaine(std::uint8_t* destination, std::int32_t capacite, std::int32_t premier);
  // Copies `longueur` bytes of the user's part of the header (from byte 8 + decalage).
  void CopieEntete(std::uint8_t* destination, std::int32_t longueur, std::int32_t decalage) const;
  ContextePerso* DonneContextePerso() const { return contextePerso; }

  bool ouvert = false;
  bool ecriture = false;
  std::uint8_t entete[kTailleBloc] = {};
  bool enteteModifiee = false;  // set by the user of the file when it changes `entete`

 private:
  std::int32_t NombreDeBlocs() const;
  ContextePerso* contextePerso;
};
