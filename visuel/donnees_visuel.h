// The visual-dictionary data object: the reader of the illustrations file
// (terms, illustrations, thumbnails) and of the module file (screens,
// labels, brackets, links, points, exploded views), with the built-in term
// table and the built-in point lists.
//
// Layout of the files (little-endian). Illustrations file: major version
// (u8, must be 0), minor version (u8), two bytes kept, then the offsets (u32)
// of its five tables counted from byte 24: the number lists (int keys), the
// illustrations, the thumbnails (screen keys), the terms and the sub-image
// information. Module file: major version (u8, must be 2), minor version
// (u8), two bytes kept, the offsets of its six tables counted from byte 28:
// brackets, screens (screen keys), labels, links, points and exploded views.
// Each table is a stored hash table (visuel/table_hache_disque.h) followed by
// its records (visuel/elements_visuel.h).
//
// A missing file is no error: its tables are absent and every query that
// needs them gives its empty answer. A file that cannot be used (another
// major version, a header or a table that cannot be read) raises one alert
// (DAlerteDeleguay), is closed, and keeps the tables read before the fault,
// whose records then read as missing. A record that lies outside its file
// raises kdt::exceptions::Exception naming the file; nothing is ever read
// outside a file.
//
// The object takes no lock: its reads move the position of its files, so it
// serves one thread at a time. The module creates, hands out and releases
// the shared object under its visual-data mutex (VerbuleFR). What a query
// returns belongs to the caller.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "kdt/fichiers.h"
#include "kdt/table_hache.h"
#include "verbule/visuel.h"
#include "visuel/coordonnees_integrees.h"
#include "visuel/dechiffrement_image.h"
#include "visuel/table_hache_disque.h"

class ContextePerso;
class EmplacementFichiers;

namespace visuel {

inline constexpr std::uint8_t kVersionIllustrations = 0;
inline constexpr std::uint8_t kVersionModule = 2;

// The module's own operations of the visual data, on any implementation of
// the framework's interface.
class AccesDonneesVisuelImpl : public virtual AccesDonneesVisuel {
 public:
  virtual std::uint32_t DonneSecondNombreVignettePourTerme(std::uint32_t noTerme) = 0;
  virtual std::uint32_t DonneDernierNombreTerme(int noTerme) = 0;
  virtual std::uint32_t DonneNbIllusPourNo(int no) = 0;
  // The distinct thematic paths of the screens of the illustrations of `no`,
  // joined by ", " (then "." when there are several, "…" once longer than
  // `limite`); `nombre` receives their count (255 at most).
  virtual kdt::UniChaine DonneCheminsThematiquesPourNo(int no, std::uint8_t* nombre, std::uint32_t limite) = 0;
  // The count of the consecutive indices of a screen number whose thumbnail
  // has a first number other than 0.
  virtual std::uint32_t DonneNbIndicesEcran(std::uint32_t noEcran);
  virtual Image DonneImageVignette(IdEcran ecran) = 0;
  virtual Image DonneImageVignetteExplosee(int noSousImage) = 0;
  // The illustration's thumbnail picture in Base64; an empty pointer when none.
  virtual Image DonneImageVignetteIllusBase64(const PrefsLing& prefs, int noIllus, bool explosee) = 0;
  virtual std::uint32_t DonneNoIllusTerme(int noTerme) = 0;
  virtual const kdt::UniChaine& DonneTypeMimeImages() = 0;
  // The term's selection, turned by DonneRectAvecTailleImage(x, y, largeur, hauteur).
  virtual void DonneSelectionTermeAvecTailleImage(int noTerme, double x, double y, double largeur, double hauteur,
                                                  double& a, double& b, double& c, double& d, bool& drapeau);
  virtual void DonneSelectionTermeAvecTailleImage(int noTerme, double x, double y, double largeur, double hauteur,
                                                  double& a, double& b, double& c, double& d);
  virtual std::uint32_t DonneNoSousImageTerme(int noTerme) = 0;
  virtual ListeParSousImage<PositionEtiquette> DonnePositionsEtiquettes(IdEcran ecran) = 0;
};

class DonneesVisuelFormatPlumeralImpl : public AccesDonneesVisuelImpl, public DonneesVisuelFormatPlumeral {
 public:
  // Opens the illustrations file of the dictionaries folder of
  // `emplacement` and the module file of `contexte`.
  DonneesVisuelFormatPlumeralImpl(const ContextePerso& contexte, const EmplacementFichiers* emplacement);
  // Opens the given files (an empty path: no such file).
  DonneesVisuelFormatPlumeralImpl(const ContextePerso& contexte, const kdt::UniChemin& illustrations,
                                  const kdt::UniChemin& module);
  ~DonneesVisuelFormatPlumeralImpl() override;
  DonneesVisuelFormatPlumeralImpl(const DonneesVisuelFormatPlumeralImpl&) = delete;
  DonneesVisuelFormatPlumeralImpl& operator=(const DonneesVisuelFormatPlumeralImpl&) = delete;

  // The framework's interface.
  bool EstUtilisable(const PrefsLing& prefs) override;
  std::shared_ptr<kdt::UniChaine> DonneTexteEtiquette(int noEtiquette) override;
  std::shared_ptr<kdt::UniChaine> DonneTexteTerme(std::uint32_t noTerme) override;
  std::uint32_t DonnePremierNombreTerme(int noTerme) override;
  std::uint32_t DonnePremierNombreVignette(IdEcran ecran) override;
  std::uint32_t DonneNoTermeIllus(int noIllus) override;
  std::uint32_t DonneNoEcranTerme(int noTerme) override;
  int DonneIndiceEcranTerme(int noTerme) override;
  std::uint32_t DonneNoTermeSousImage(int noSousImage) override;
  std::uint32_t DonneNoEtiquetteImage(int noEtiquette) override;
  std::vector<unsigned> DonneNosIllusPourNo(int no) override;
  Image DonneImageEcran(IdEcran ecran) override;
  Image DonneImageVignetteIllus(const PrefsLing& prefs, int noIllus, bool explosee) override;
  Image DonneImageEtiquette(std::uint32_t noEtiquette) override;
  void DonneSelectionTerme(int noTerme, double& a, double& b, double& c, double& d, bool& drapeau) override;
  void DonneRectSousImage(int noSousImage, double& a, double& b, double& c, double& d) override;
  PositionEtiquette DonnePositionEtiquette(std::uint32_t noEtiquette) override;
  ListeParSousImage<CrochetEtiquette> DonneCrochetsEtiquettes(IdEcran ecran) override;
  ListeParSousImage<FiletCrochetEtiquette> DonneFiletsCrochetsEtiquettes(IdEcran ecran) override;
  std::vector<FiletIllustration> DonneFiletsIllustration(IdEcran ecran) override;
  ListeParSousImage<FiletLienEtiquette> DonneFiletsLiensEtiquettes(IdEcran ecran) override;
  ListeParSousImage<FiletPointEtiquette> DonneFiletsPointsEtiquettes(IdEcran ecran) override;
  ListeParSousImage<LienEtiquette> DonneLiensEtiquettes(IdEcran ecran) override;
  ListeParSousImage<CoordonneeEtiquette> DonnePointsEtiquettes(IdEcran ecran) override;
  std::vector<SousImage> DonneSousImagesVignette(IdEcran ecran) override;
  bool ContientCoordonneesIntegrees(int no) override;
  std::vector<std::vector<Coordonnee>> DonneCoordonneesIntegrees(int no) override;

  // The module's operations.
  std::uint32_t DonneSecondNombreVignettePourTerme(std::uint32_t noTerme) override;
  std::uint32_t DonneDernierNombreTerme(int noTerme) override;
  std::uint32_t DonneNbIllusPourNo(int no) override;
  kdt::UniChaine DonneCheminsThematiquesPourNo(int no, std::uint8_t* nombre, std::uint32_t limite) override;
  Image DonneImageVignette(IdEcran ecran) override;
  Image DonneImageVignetteExplosee(int noSousImage) override;
  Image DonneImageVignetteIllusBase64(const PrefsLing& prefs, int noIllus, bool explosee) override;
  std::uint32_t DonneNoIllusTerme(int noTerme) override;
  const kdt::UniChaine& DonneTypeMimeImages() override;
  std::uint32_t DonneNoSousImageTerme(int noTerme) override;
  ListeParSousImage<PositionEtiquette> DonnePositionsEtiquettes(IdEcran ecran) override;
  // The entries in use of the number-list table (0 without it).
  virtual std::uint64_t DonneNbListesIllus();
  virtual std::uint32_t DonneNoEcranIllus(int noIllus);
  virtual int DonneIndiceEcranIllus(int noIllus);

  // The framework base's tests.
  bool EstComplet() override;
  bool PossedeEcran(IdEcran ecran) override;

  // The files' first four bytes, as read (zeros without the file).
  const std::array<std::uint8_t, 4>& DonneEnteteIllustrations() const { return EnteteIllustrations; }
  const std::array<std::uint8_t, 4>& DonneEnteteModule() const { return EnteteModule; }
  // The built-in term table (illustration number to term number).
  const IndexVisuel<unsigned>& DonneTableTermesIllusIntegree() const { return TableTermesIllusIntegree; }

 private:
  // A data file: its mapping and the one stream that all its tables share.
  struct FichierVisuel {
    kdt::FichierMMap fichier;
    kdt::FluxEntree flux;
  };

  void LisIllustrations(const ContextePerso& contexte, const kdt::UniChemin& chemin);
  void LisModule(const ContextePerso& contexte, const kdt::UniChemin& chemin);
  void FermeIllustrations();
  void FermeModule();
  void LisTableTermesIllusIntegree();
  void RemplisCoordonneesIntegrees();

  std::array<std::uint8_t, 4> EnteteIllustrations{};
  std::unique_ptr<FichierVisuel> FichierIllustrations;
  std::unique_ptr<TableHacheDisqueVisuel<unsigned>> TableTermes;
  std::unique_ptr<TableHacheDisqueVisuel<IdEcran>> TableVignettes;
  std::unique_ptr<TableHacheDisqueVisuel<unsigned>> TableIllustrations;
  std::unique_ptr<TableHacheDisqueVisuel<int>> TableListesIllus;
  std::unique_ptr<TableHacheDisqueVisuel<unsigned>> TableInfosIllus;
  std::array<std::uint8_t, 4> EnteteModule{};
  std::unique_ptr<FichierVisuel> FichierModule;
  std::unique_ptr<TableHacheDisqueVisuel<unsigned>> TableCrochets;
  std::unique_ptr<TableHacheDisqueVisuel<IdEcran>> TableEcrans;
  std::unique_ptr<TableHacheDisqueVisuel<unsigned>> TableEtiquettes;
  std::unique_ptr<TableHacheDisqueVisuel<unsigned>> TableLiens;
  std::unique_ptr<TableHacheDisqueVisuel<unsigned>> TablePoints;
  std::unique_ptr<TableHacheDisqueVisuel<unsigned>> TableVignettesExplosees;
  IndexVisuel<unsigned> TableTermesIllusIntegree{113, 0.8f};
  kdt::TableHache<std::uint32_t, ListesPoints> TableCoordonneesIntegrees{113, 0.8f};
  CleImagesVisuel cleImages_;
};

// The rows of the built-in term table: illustration number, term number, and
// the cell that holds it in a table of kNbCellulesTermesIllusIntegres cells.
struct TermeIllusIntegre {
  std::uint32_t noIllus, noTerme, cellule;
};
inline constexpr std::uint64_t kNbCellulesTermesIllusIntegres = 29663;
extern const std::vector<TermeIllusIntegre> kTermesIllusIntegres;
// The built-in term table in the stored form.
const kdt::TamponEcriture& OctetsTableTermesIllusIntegree();

}  // namespace visuel
