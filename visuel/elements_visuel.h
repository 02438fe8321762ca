// The records of the visual dictionary's two files, each read by its Lis
// from the stream's position (fields in stored order, nothing between them):
//
//   Ecran             picture; three sub-image lists
//   Etiquette         text; picture; picture-label number (u32); placement
//                     code (u32); x, y (doubles)
//   IllusAvecSelection  screen number (u32); screen index (i32); term number
//                     (u32); selection rectangle (four doubles); flag (u8)
//   InfoIllus         rectangle (four doubles); term number (u32)
//   Lien              point; link number (u32)
//   Terme             text; first number, screen number (u32); screen index
//                     (i32); illustration number, last number (u32)
//   Vignette          picture; first and second numbers (u32); sub-image list
//   VignetteExplosee  picture
//
// A picture is an Elias count and that many bytes; a sub-image list an Elias
// count and that many visuel::SousImage; a text kdt::SerialiseChaine's form.
// A count larger than the rest of the stream is refused before anything is
// allocated, and every read is bounded by the stream (its exception names
// the file).
//
// Texts and pictures are held through shared pointers: copies of an element
// and what a query hands out share them. An element is used by one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "verbule/visuel.h"

namespace visuel {

// Replaces the bytes of `image` by a stored picture.
void LisTamponImage(kdt::FluxEntree& flux, kdt::TamponEcriture& image);
// Replaces `liste` by a stored sub-image list.
void LisListeSousImages(kdt::FluxEntree& flux, std::vector<SousImage>& liste);

// The writers of the same forms (the files' makers and the tests).
void EcrisImage(kdt::TamponEcriture& t, const std::vector<std::uint8_t>& octets);
void EcrisListeSousImages(kdt::TamponEcriture& t, const std::vector<SousImage>& liste);

// Label and term numbers above 100000 stand for the numbers 1 to 100000
// (100001 for 1, 200000 for 100000) when their texts or positions are read.
inline std::uint32_t ReduitNumero(std::uint32_t no) { return no > 100000 ? (no - 1) % 100000 + 1 : no; }

struct Rectangle {
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;  // in stored order
};

struct Ecran {
  Image image = std::make_shared<kdt::TamponEcriture>();
  std::vector<SousImage> sousImages1, sousImages2, sousImages3;
  virtual ~Ecran() = default;
  void Lis(kdt::FluxEntree& flux);
};

struct Etiquette {
  std::shared_ptr<kdt::UniChaine> libelle = std::make_shared<kdt::UniChaine>("");
  Image image = std::make_shared<kdt::TamponEcriture>();
  std::uint32_t noRenvoi = 0;  // the label whose picture stands for this one (0: its own)
  std::uint32_t codePosition = 3;
  double x = 0.0, y = 0.0;
  virtual ~Etiquette() = default;
  void Lis(kdt::FluxEntree& flux);
};

struct IllusAvecSelection {
  std::uint32_t noEcran = 0;
  std::int32_t indiceEcran = 0;
  std::uint32_t noTerme = 0;
  Rectangle selection;
  std::uint8_t drapeau = 0;
  virtual ~IllusAvecSelection() = default;
  void Lis(kdt::FluxEntree& flux);
};

struct InfoIllus {
  Rectangle rectangle;
  std::uint32_t noTerme = 0;
  virtual ~InfoIllus() = default;
  void Lis(kdt::FluxEntree& flux);
};

struct Lien : Coordonnee {
  std::uint32_t noLien = 0;
  void Lis(kdt::FluxEntree& flux);
};

struct Terme {
  std::shared_ptr<kdt::UniChaine> libelle = std::make_shared<kdt::UniChaine>("");
  std::uint32_t nombre1 = 0;
  std::uint32_t noEcran = 0;
  std::int32_t indiceEcran = 0;
  std::uint32_t noIllus = 0;
  std::uint32_t nombre2 = 0;
  virtual ~Terme() = default;
  void Lis(kdt::FluxEntree& flux);
};

struct Vignette {
  Image image = std::make_shared<kdt::TamponEcriture>();
  std::uint32_t noTerme = 0;  // the term whose text is the screen's thematic path
  std::uint32_t nombre1 = 0;
  std::vector<SousImage> sousImages;
  virtual ~Vignette() = default;
  void Lis(kdt::FluxEntree& flux);
};

struct VignetteExplosee {
  Image image = std::make_shared<kdt::TamponEcriture>();
  virtual ~VignetteExplosee() = default;
  void Lis(kdt::FluxEntree& flux);
};

}  // namespace visuel
