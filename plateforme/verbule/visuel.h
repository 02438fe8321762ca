// The framework's visual dictionary: the structures a visual-dictionary data
// object hands out, the readers of the framework's own records, and the
// access interface that the language modules implement.
//
// Stored forms (little-endian): a point is two doubles (x, y, 8 bytes each);
// a bracket four points then its point type (u32); a screen identifier its
// screen number (u32) then its screen index (i32); a sub-image its number
// (i32), an Elias count (kdt::SerialiseurVarElias) and that many label
// numbers (u32). A reader reads from the stream's position and leaves the
// stream after the record; a stream that ends early raises the stream's
// kdt::exceptions::Exception, and a count larger than what is left of the
// stream is refused the same way before anything is allocated.
//
// The structures are plain values. An AccesDonneesVisuel serves one thread at
// a time (its reads move the position of its files); what it hands out
// belongs to the caller and may be used on any thread.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "kdt/serialiseurs.h"

class ContextePerso;
class PrefsLing;

// File name of the illustrations file, in the dictionaries folder.
inline constexpr const char* kNomFichierIllustrations = "Illustrations.vdi";

namespace visuel {

// A double stored on 8 bytes (IEEE 754, little-endian).
double LisDouble(kdt::FluxEntree& flux);
void EcrisDouble(kdt::TamponEcriture& t, double v);

// The number of `taille`-byte items that a stored count announces, refused
// (the stream's exception) when the rest of the stream cannot hold them.
std::uint64_t LisNombreElements(kdt::FluxEntree& flux, std::uint64_t taille);

struct Coordonnee {
  double x = 0.0;
  double y = 0.0;
  Coordonnee() = default;
  Coordonnee(double x_, double y_) : x(x_), y(y_) {}
  Coordonnee(const Coordonnee&) = default;
  Coordonnee& operator=(const Coordonnee&) = default;
  virtual ~Coordonnee() = default;
  void Lis(kdt::FluxEntree& flux);
  bool operator==(const Coordonnee& autre) const { return x == autre.x && y == autre.y; }
};

// How a bracket is drawn: carried as stored.
enum class eTypePoint : std::uint32_t {};

struct Crochet {
  Coordonnee points[4];
  eTypePoint type{};
  Crochet() = default;
  Crochet(const Coordonnee& a, const Coordonnee& b, const Coordonnee& c, const Coordonnee& d, eTypePoint t)
      : points{a, b, c, d}, type(t) {}
  Crochet(const Crochet&) = default;
  Crochet& operator=(const Crochet&) = default;
  virtual ~Crochet() = default;
  void Lis(kdt::FluxEntree& flux);
};

// A screen: its number and its index among the screens of that number.
struct IdEcran {
  std::uint32_t noEcran = 0;
  std::int32_t indiceEcran = 0;
  IdEcran() = default;
  IdEcran(unsigned int no, int indice) : noEcran(no), indiceEcran(indice) {}
  IdEcran(const IdEcran&) = default;
  IdEcran& operator=(const IdEcran&) = default;
  virtual ~IdEcran() = default;
  void Lis(kdt::FluxEntree& flux);
  bool operator==(const IdEcran& autre) const { return noEcran == autre.noEcran && indiceEcran == autre.indiceEcran; }
};

// A part of a screen's picture and the labels drawn on it.
struct SousImage {
  std::int32_t numero = 0;
  std::vector<std::uint32_t> etiquettes;  // label numbers, in stored order
  SousImage() = default;
  SousImage(const SousImage&) = default;
  SousImage& operator=(const SousImage&) = default;
  virtual ~SousImage() = default;
  void Lis(kdt::FluxEntree& flux);
};

// A point of a point record and the label number it was found under.
struct CoordonneeEtiquette : Coordonnee {
  std::uint32_t noEtiquette = 0;
  std::uint32_t noLien = 0;
  CoordonneeEtiquette() = default;
  CoordonneeEtiquette(const Coordonnee& c, std::uint32_t etiquette, std::uint32_t lien)
      : Coordonnee(c), noEtiquette(etiquette), noLien(lien) {}
};

// Where a label stands: its point, the label number asked for and its
// placement code.
struct PositionEtiquette : Coordonnee {
  std::uint32_t noEtiquette = 0;
  std::uint32_t codePosition = 0;
  PositionEtiquette() = default;
  PositionEtiquette(const Coordonnee& c, std::uint32_t etiquette, std::uint32_t code)
      : Coordonnee(c), noEtiquette(etiquette), codePosition(code) {}
};

// The point of a link, the label number it was found under and its link number.
struct LienEtiquette : Coordonnee {
  std::uint32_t noEtiquette = 0;
  std::uint32_t noLien = 0;
  LienEtiquette() = default;
  LienEtiquette(const Coordonnee& c, std::uint32_t etiquette, std::uint32_t lien)
      : Coordonnee(c), noEtiquette(etiquette), noLien(lien) {}
};

struct CrochetEtiquette : Crochet {
  std::uint32_t noEtiquette = 0;
  CrochetEtiquette() = default;
  CrochetEtiquette(const Crochet& c, std::uint32_t etiquette) : Crochet(c), noEtiquette(etiquette) {}
};

// Leader lines: an end drawn on the picture and the label end.
struct FiletPointEtiquette {
  CoordonneeEtiquette point;
  PositionEtiquette etiquette;
  virtual ~FiletPointEtiquette() = default;
};
struct FiletCrochetEtiquette {
  CrochetEtiquette crochet;
  PositionEtiquette etiquette;
  virtual ~FiletCrochetEtiquette() = default;
};
struct FiletLienEtiquette {
  LienEtiquette lien;
  PositionEtiquette etiquette;
  virtual ~FiletLienEtiquette() = default;
};
struct FiletIllustration {
  PositionEtiquette etiquette;
  std::int32_t noSousImage = 0;
  virtual ~FiletIllustration() = default;
};

// One pair per sub-image visited, in order: its number and its elements.
template <class T>
using ListeParSousImage = std::list<std::pair<std::int32_t, std::vector<T>>>;

// A picture: the bytes of a stored picture, shared by whoever holds it.
using Image = std::shared_ptr<kdt::TamponEcriture>;

// The framework's access to a visual dictionary. Queries of a number or an
// identifier that the data lack give an empty answer (0, an empty pointer, an
// empty list); a record that cannot be read raises
// kdt::exceptions::Exception naming its file.
class AccesDonneesVisuel {
 public:
  virtual ~AccesDonneesVisuel() = default;
  virtual bool EstUtilisable(const PrefsLing& prefs) = 0;
  // The thematic path of screen number `noEcran`: the text of the term that
  // the thumbnail of its first screen names (empty pointer when none).
  virtual std::shared_ptr<kdt::UniChaine> DonneCheminThematique(unsigned int noEcran);
  virtual std::shared_ptr<kdt::UniChaine> DonneTexteEtiquette(int noEtiquette) = 0;
  virtual std::shared_ptr<kdt::UniChaine> DonneTexteTerme(std::uint32_t noTerme) = 0;
  virtual std::uint32_t DonnePremierNombreTerme(int noTerme) = 0;
  virtual std::uint32_t DonnePremierNombreVignette(IdEcran ecran) = 0;
  virtual std::uint32_t DonneNoTermeIllus(int noIllus) = 0;
  virtual std::uint32_t DonneNoEcranTerme(int noTerme) = 0;
  virtual int DonneIndiceEcranTerme(int noTerme) = 0;
  virtual std::uint32_t DonneNoTermeSousImage(int noSousImage) = 0;
  virtual std::uint32_t DonneNoEtiquetteImage(int noEtiquette) = 0;
  virtual std::vector<unsigned> DonneNosIllusPourNo(int no) = 0;
  virtual Image DonneImageEcran(IdEcran ecran) = 0;
  virtual Image DonneImageVignetteIllus(const PrefsLing& prefs, int noIllus, bool explosee) = 0;
  virtual Image DonneImageEtiquette(std::uint32_t noEtiquette) = 0;
  virtual void DonneSelectionTerme(int noTerme, double& a, double& b, double& c, double& d, bool& drapeau) = 0;
  virtual void DonneRectSousImage(int noSousImage, double& a, double& b, double& c, double& d) = 0;
  // Turns a rectangle of fractions of a picture (left, top, right, bottom)
  // into the coordinates of that picture drawn at (x, y) with the given
  // width and height: left becomes x + left × largeur, and so on.
  virtual void DonneRectAvecTailleImage(double x, double y, double largeur, double hauteur, double& gauche,
                                        double& haut, double& droite, double& bas) const;
  virtual PositionEtiquette DonnePositionEtiquette(std::uint32_t noEtiquette) = 0;
  virtual ListeParSousImage<CrochetEtiquette> DonneCrochetsEtiquettes(IdEcran ecran) = 0;
  virtual ListeParSousImage<FiletCrochetEtiquette> DonneFiletsCrochetsEtiquettes(IdEcran ecran) = 0;
  virtual std::vector<FiletIllustration> DonneFiletsIllustration(IdEcran ecran) = 0;
  virtual ListeParSousImage<FiletLienEtiquette> DonneFiletsLiensEtiquettes(IdEcran ecran) = 0;
  virtual ListeParSousImage<FiletPointEtiquette> DonneFiletsPointsEtiquettes(IdEcran ecran) = 0;
  virtual ListeParSousImage<LienEtiquette> DonneLiensEtiquettes(IdEcran ecran) = 0;
  virtual ListeParSousImage<CoordonneeEtiquette> DonnePointsEtiquettes(IdEcran ecran) = 0;
  virtual std::vector<SousImage> DonneSousImagesVignette(IdEcran ecran) = 0;
  virtual bool ContientCoordonneesIntegrees(int no) = 0;
  virtual std::vector<std::vector<Coordonnee>> DonneCoordonneesIntegrees(int no) = 0;
};

// The base of the module's visual-dictionary data objects.
class DonneesVisuelFormatPlumeral : public virtual AccesDonneesVisuel {
 public:
  DonneesVisuelFormatPlumeral() = default;
  // Whether the module file was read whole.
  virtual bool EstComplet() = 0;
  virtual bool PossedeEcran(IdEcran ecran) = 0;
  // The module file of a user: kNomDonneesVisuel in the common data folder.
  static kdt::UniChemin CheminModule(const ContextePerso& contexte);
};

}  // namespace visuel
