/*
 * Reads the stored records from a stream and writes pictures and sub-image lists back in the same
 * form. Each Lis takes its fields in stored order and leaves the stream just after the record, so
 * reordering two reads shifts what follows. The records share the picture, list and rectangle
 * readers, which keeps each form defined in one place.
 */
#include "visuel/elements_visuel.h"

namespace visuel {

namespace {
void LisRectangle(kdt::FluxEntree& flux, Rectangle& r) {
  r.a = LisDouble(flux);
  r.b = LisDouble(flux);
  r.c = LisDouble(flux);
  r.d = LisDouble(flux);
}
}  // namespace

void LisTamponImage(kdt::FluxEntree& flux, kdt::TamponEcriture& image) {
  // Clearing alone would keep the old capacity, so a large earlier picture would go on holding its
  // memory.
  image.Octets().clear();
  image.Octets().shrink_to_fit();
  const std::uint64_t n = LisNombreElements(flux, 1);
  const std::uint8_t* octets = flux.LisOctets(n);
  image.EcrisOctets(octets, static_cast<std::size_t>(n));
}

void LisListeSousImages(kdt::FluxEntree& flux, std::vector<SousImage>& liste) {
  // A stored sub-image takes at least its number and its count.
  const std::uint64_t n = LisNombreElements(flux, 5);
  // The swap frees the old elements, so each SousImage is read into a new object.
  std::vector<SousImage>().swap(liste);
  liste.resize(static_cast<std::size_t>(n));
  for (SousImage& s : liste) s.Lis(flux);
}

void EcrisImage(kdt::TamponEcriture& t, const std::vector<std::uint8_t>& octets) {
  kdt::SerialiseurVarElias::Ecris(t, octets.size());
  t.EcrisOctets(octets.data(), octets.size());
}

// Order matters to the reader: the list's count, then for each sub-image its number, its label
// count and its labels.
void EcrisListeSousImages(kdt::TamponEcriture& t, const std::vector<SousImage>& liste) {
  kdt::SerialiseurVarElias::Ecris(t, liste.size());
  for (const SousImage& s : liste) {
    t.EcrisU32(static_cast<std::uint32_t>(s.numero));
    kdt::SerialiseurVarElias::Ecris(t, s.etiquettes.size());
    for (std::uint32_t e : s.etiquettes) t.EcrisU32(e);
  }
}

void Ecran::Lis(kdt::FluxEntree& flux) {
  // The bytes are replaced through the shared pointer, so reading into an element again also
  // changes pictures already handed out from it.
  LisTamponImage(flux, *image);
  LisListeSousImages(flux, sousImages1);
  LisListeSousImages(flux, sousImages2);
  LisListeSousImages(flux, sousImages3);
}

void Etiquette::Lis(kdt::FluxEntree& flux) {
  *libelle = kdt::SerialiseChaine::Lis(flux);
  LisTamponImage(flux, *image);
  noRenvoi = flux.LisU32();
  codePosition = flux.LisU32();
  x = LisDouble(flux);
  y = LisDouble(flux);
}

void IllusAvecSelection::Lis(kdt::FluxEntree& flux) {
  noEcran = flux.LisU32();
  // Stored as an unsigned word and converted back to signed: 0xFFFFFFFF becomes -1.
  indiceEcran = static_cast<std::int32_t>(flux.LisU32());
  noTerme = flux.LisU32();
  LisRectangle(flux, selection);
  drapeau = flux.LisOctet();
}

void InfoIllus::Lis(kdt::FluxEntree& flux) {
  LisRectangle(flux, rectangle);
  noTerme = flux.LisU32();
}

void Lien::Lis(kdt::FluxEntree& flux) {
  // The point inherited from Coordonnee is stored first, so it must be read before the link
  // number.
  Coordonnee::Lis(flux);
  noLien = flux.LisU32();
}

void Terme::Lis(kdt::FluxEntree& flux) {
  *libelle = kdt::SerialiseChaine::Lis(flux);
  nombre1 = flux.LisU32();
  noEcran = flux.LisU32();
  indiceEcran = static_cast<std::int32_t>(flux.LisU32());
  noIllus = flux.LisU32();
  nombre2 = flux.LisU32();
}

void Vignette::Lis(kdt::FluxEntree& flux) {
  LisTamponImage(flux, *image);
  noTerme = flux.LisU32();
  nombre1 = flux.LisU32();
  LisListeSousImages(flux, sousImages);
}

void VignetteExplosee::Lis(kdt::FluxEntree& flux) { LisTamponImage(flux, *image); }

}  // namespace visuel
