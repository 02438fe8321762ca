// Screens, labels, thumbnails and the leader lines of a screen.
#include <algorithm>
#include <optional>

#include "visuel/donnees_visuel.h"
#include "visuel/elements_visuel.h"

namespace visuel {

namespace {

// One pair per sub-image of `sousImages`, in order, with the elements that
// `element` makes of its label numbers (none for an empty optional).
template <class T, class F>
ListeParSousImage<T> GroupeParSousImage(const std::vector<SousImage>& sousImages, F&& element) {
  // An entry is added for a sub-image even when none of its labels gives an element, so the result
  // has the length and order of `sousImages` and the two can be matched by index. With labels 4,
  // 9, 6 and nothing for 9, the entry holds the elements of 4 and 6.
  ListeParSousImage<T> liste;
  for (const SousImage& s : sousImages) {
    std::vector<T> elements;
    for (std::uint32_t no : s.etiquettes)
      if (std::optional<T> e = element(no)) elements.push_back(std::move(*e));
    liste.emplace_back(s.numero, std::move(elements));
  }
  return liste;
}

// Linear search through the label lists that stops at the first hit; an empty `sousImages` gives
// false.
bool ContientEtiquette(const std::vector<SousImage>& sousImages, std::uint32_t no) {
  return std::any_of(sousImages.begin(), sousImages.end(), [no](const SousImage& s) {
    return std::find(s.etiquettes.begin(), s.etiquettes.end(), no) != s.etiquettes.end();
  });
}

}  // namespace

// Labels and screens.

std::shared_ptr<kdt::UniChaine> DonneesVisuelFormatPlumeralImpl::DonneTexteEtiquette(int noEtiquette) {
  Etiquette e;
  return LisElement(TableEtiquettes, static_cast<unsigned>(noEtiquette), e) ? e.libelle : nullptr;
}

// Resolves which label's picture is shown: `noRenvoi` when it is set, else the label itself, and 0
// when the label has no record.
std::uint32_t DonneesVisuelFormatPlumeralImpl::DonneNoEtiquetteImage(int noEtiquette) {
  Etiquette e;
  if (!LisElement(TableEtiquettes, static_cast<unsigned>(noEtiquette), e)) return 0;
  return e.noRenvoi ? e.noRenvoi : static_cast<std::uint32_t>(noEtiquette);
}

Image DonneesVisuelFormatPlumeralImpl::DonneImageEtiquette(std::uint32_t noEtiquette) {
  if (!TableEtiquettes) return nullptr;
  // The reference is followed one step only: if label 8 refers to 5, the picture read is that of
  // record 5, whatever `noRenvoi` record 5 holds itself.
  const std::uint32_t noImage = DonneNoEtiquetteImage(static_cast<int>(noEtiquette));
  Etiquette e;
  if (!LisElement(TableEtiquettes, noImage, e)) return nullptr;
  // The call works on the picture of the element just read, so it must stay between LisElement and
  // the return.
  DechiffreImageVisuel(e.image, cleImages_);
  return e.image;
}

// The record is looked up under the reduced number, but the result carries the number asked for:
// 100012 reads record 12 and comes back as 100012. A label without a record still gives a value,
// at (0, 0) with number 0 and code 3, the code an Etiquette starts with.
PositionEtiquette DonneesVisuelFormatPlumeralImpl::DonnePositionEtiquette(std::uint32_t noEtiquette) {
  Etiquette e;
  if (!LisElement(TableEtiquettes, ReduitNumero(noEtiquette), e)) return PositionEtiquette(Coordonnee(0, 0), 0, 3);
  return PositionEtiquette(Coordonnee(e.x, e.y), noEtiquette, e.codePosition);
}

Image DonneesVisuelFormatPlumeralImpl::DonneImageEcran(IdEcran ecran) {
  Ecran e;
  if (!LisElement(TableEcrans, ecran, e)) return nullptr;
  DechiffreImageVisuel(e.image, cleImages_);
  return e.image;
}

// Leader lines of a screen.

ListeParSousImage<CrochetEtiquette> DonneesVisuelFormatPlumeralImpl::DonneCrochetsEtiquettes(IdEcran ecran) {
  // Brackets are taken for the labels of the screen's third sub-image list. A label absent from
  // TableCrochets is dropped, while its sub-image keeps its entry.
  Ecran e;
  if (!LisElement(TableEcrans, ecran, e)) return {};
  return GroupeParSousImage<CrochetEtiquette>(e.sousImages3, [&](std::uint32_t no) -> std::optional<CrochetEtiquette> {
    Crochet c;
    if (!LisElement(TableCrochets, no, c)) return std::nullopt;
    return CrochetEtiquette(c, no);
  });
}

// Selects labels by the same test as DonneCrochetsEtiquettes, then pairs each bracket with the
// label's position.
ListeParSousImage<FiletCrochetEtiquette> DonneesVisuelFormatPlumeralImpl::DonneFiletsCrochetsEtiquettes(IdEcran ecran) {
  Ecran e;
  if (!LisElement(TableEcrans, ecran, e)) return {};
  return GroupeParSousImage<FiletCrochetEtiquette>(e.sousImages3,
                                                   [&](std::uint32_t no) -> std::optional<FiletCrochetEtiquette> {
                                                     Crochet c;
                                                     if (!LisElement(TableCrochets, no, c)) return std::nullopt;
                                                     FiletCrochetEtiquette f;
                                                     // The bracket alone decides whether a label appears;
                                                     // one without a position record is kept with the
                                                     // default of DonnePositionEtiquette.
                                                     f.etiquette = DonnePositionEtiquette(no);
                                                     f.crochet = CrochetEtiquette(c, no);
                                                     return f;
                                                   });
}

// Gives the thumbnail's labels that the screen itself does not list, as one flat list instead of
// one entry per sub-image. If the thumbnail has sub-images 7 {12, 15} and 8 {15, 20}, the screen
// lists 12, and the labels have positions, the result is 15 with sub-image 7, then 20 with
// sub-image 8.
std::vector<FiletIllustration> DonneesVisuelFormatPlumeralImpl::DonneFiletsIllustration(IdEcran ecran) {
  Ecran e;
  Vignette v;
  if (!TableVignettes || !LisElement(TableEcrans, ecran, e) || !LisElement(TableVignettes, ecran, v)) return {};
  std::vector<FiletIllustration> filets;
  for (const SousImage& s : v.sousImages)
    for (std::uint32_t no : s.etiquettes) {
      // A label in one of the screen's three lists is skipped, and so is one already collected,
      // which leaves a repeated label with the first sub-image that names it.
      if (ContientEtiquette(e.sousImages1, no) || ContientEtiquette(e.sousImages2, no) ||
          ContientEtiquette(e.sousImages3, no) ||
          std::any_of(filets.begin(), filets.end(),
                      [no](const FiletIllustration& f) { return f.etiquette.noEtiquette == no; }))
        continue;
      FiletIllustration f;
      f.etiquette = DonnePositionEtiquette(no);
      f.noSousImage = s.numero;
      filets.push_back(f);
    }
  return filets;
}

ListeParSousImage<FiletLienEtiquette> DonneesVisuelFormatPlumeralImpl::DonneFiletsLiensEtiquettes(IdEcran ecran) {
  Ecran e;
  Vignette v;
  if (!TableVignettes || !TableLiens || !TableEcrans) return {};
  if (!LisElement(TableEcrans, ecran, e) || !LisElement(TableVignettes, ecran, v)) return {};
  // The sub-images come from the thumbnail, while the screen record serves to exclude labels.
  return GroupeParSousImage<FiletLienEtiquette>(
      v.sousImages, [&](std::uint32_t no) -> std::optional<FiletLienEtiquette> {
        Lien l;
        // Labels of the third list are left out here; DonneFiletsCrochetsEtiquettes is the query
        // that handles that list. The membership test comes first, so no link is read for them.
        if (ContientEtiquette(e.sousImages3, no) || !LisElement(TableLiens, no, l)) return std::nullopt;
        FiletLienEtiquette f;
        f.lien = LienEtiquette(l, no, l.noLien);
        f.etiquette = DonnePositionEtiquette(no);
        return f;
      });
}

ListeParSousImage<FiletPointEtiquette> DonneesVisuelFormatPlumeralImpl::DonneFiletsPointsEtiquettes(IdEcran ecran) {
  Vignette v;
  // The screen record is not needed here: the thumbnail's sub-images and TablePoints decide which
  // labels appear.
  if (!TablePoints || !LisElement(TableVignettes, ecran, v)) return {};
  return GroupeParSousImage<FiletPointEtiquette>(v.sousImages,
                                                 [&](std::uint32_t no) -> std::optional<FiletPointEtiquette> {
                                                   Coordonnee c;
                                                   if (!LisElement(TablePoints, no, c)) return std::nullopt;
                                                   FiletPointEtiquette f;
                                                   f.point = CoordonneeEtiquette(c, no, 0);
                                                   f.etiquette = DonnePositionEtiquette(no);
                                                   return f;
                                                 });
}

// Thumbnails.

std::uint32_t DonneesVisuelFormatPlumeralImpl::DonnePremierNombreVignette(IdEcran ecran) {
  // 0 means that the thumbnail is missing or names no term. DonneNbIndicesEcran relies on this to
  // find the end of a screen's indices.
  Vignette v;
  return LisElement(TableVignettes, ecran, v) ? v.noTerme : 0;
}

std::vector<SousImage> DonneesVisuelFormatPlumeralImpl::DonneSousImagesVignette(IdEcran ecran) {
  Vignette v;
  return LisElement(TableVignettes, ecran, v) ? v.sousImages : std::vector<SousImage>();
}

// Unlike the pictures of labels and screens, this one is returned as read, without a pass through
// DechiffreImageVisuel.
Image DonneesVisuelFormatPlumeralImpl::DonneImageVignette(IdEcran ecran) {
  Vignette v;
  return LisElement(TableVignettes, ecran, v) ? v.image : nullptr;
}

std::uint32_t DonneesVisuelFormatPlumeralImpl::DonneSecondNombreVignettePourTerme(std::uint32_t noTerme) {
  if (!TableVignettes) return 0;
  // Screen number and index both come from the term's record and together form the thumbnail's
  // key. For an unknown term both are 0, so the key looked up is (0, 0).
  const int indice = DonneIndiceEcranTerme(static_cast<int>(noTerme));
  Vignette v;
  return LisElement(TableVignettes, IdEcran(DonneNoEcranTerme(static_cast<int>(noTerme)), indice), v) ? v.nombre1 : 0;
}

ListeParSousImage<PositionEtiquette> DonneesVisuelFormatPlumeralImpl::DonnePositionsEtiquettes(IdEcran ecran) {
  Vignette v;
  if (!TableEtiquettes || !LisElement(TableVignettes, ecran, v)) return {};
  // The lambda returns a value for every label, so none is dropped: a sub-image with three labels
  // gives three positions, with the default one standing where a record is missing.
  return GroupeParSousImage<PositionEtiquette>(
      v.sousImages, [&](std::uint32_t no) -> std::optional<PositionEtiquette> { return DonnePositionEtiquette(no); });
}

ListeParSousImage<LienEtiquette> DonneesVisuelFormatPlumeralImpl::DonneLiensEtiquettes(IdEcran ecran) {
  Vignette v;
  if (!TableLiens || !LisElement(TableVignettes, ecran, v)) return {};
  // Takes the thumbnail's labels without consulting the screen's lists, so it can return links
  // that DonneFiletsLiensEtiquettes leaves out.
  return GroupeParSousImage<LienEtiquette>(v.sousImages, [&](std::uint32_t no) -> std::optional<LienEtiquette> {
    Lien l;
    if (!LisElement(TableLiens, no, l)) return std::nullopt;
    return LienEtiquette(l, no, l.noLien);
  });
}

ListeParSousImage<CoordonneeEtiquette> DonneesVisuelFormatPlumeralImpl::DonnePointsEtiquettes(IdEcran ecran) {
  Vignette v;
  if (!TablePoints || !LisElement(TableVignettes, ecran, v)) return {};
  return GroupeParSousImage<CoordonneeEtiquette>(v.sousImages,
                                                 [&](std::uint32_t no) -> std::optional<CoordonneeEtiquette> {
                                                   Coordonnee c;
                                                   // A label without a point is dropped, so an entry
                                                   // may hold fewer elements than its sub-image has
                                                   // labels.
                                                   if (!LisElement(TablePoints, no, c)) return std::nullopt;
                                                   return CoordonneeEtiquette(c, no, 0);
                                                 });
}

Image DonneesVisuelFormatPlumeralImpl::DonneImageVignetteExplosee(int noSousImage) {
  VignetteExplosee v;
  return LisElement(TableVignettesExplosees, static_cast<unsigned>(noSousImage), v) ? v.image : nullptr;
}

}  // namespace visuel
