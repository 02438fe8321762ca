// Terms, illustrations, thematic paths and the operations derived from them.
#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include "visuel/donnees_visuel.h"
#include "visuel/elements_visuel.h"

namespace visuel {

// Terms.

std::shared_ptr<kdt::UniChaine> DonneesVisuelFormatPlumeralImpl::DonneTexteTerme(std::uint32_t noTerme) {
  // The reduction lets several numbers share one text: 50000 and 150000 both read record 50000.
  Terme t;
  return LisElement(TableTermes, ReduitNumero(noTerme), t) ? t.libelle : nullptr;
}

// Defines a query that returns one field of a term's record, or 0 when the term has none. The
// number is used as given, without the reduction that DonneTexteTerme applies, and a caller cannot
// tell a stored 0 from a missing term.
#define VERBULE_CHAMP_TERME(Operation, Type, champ)                                  \
  Type DonneesVisuelFormatPlumeralImpl::Operation(int noTerme) {                     \
    Terme t;                                                                         \
    return LisElement(TableTermes, static_cast<unsigned>(noTerme), t) ? t.champ : 0; \
  }
VERBULE_CHAMP_TERME(DonnePremierNombreTerme, std::uint32_t, nombre1)
VERBULE_CHAMP_TERME(DonneNoEcranTerme, std::uint32_t, noEcran)
VERBULE_CHAMP_TERME(DonneIndiceEcranTerme, int, indiceEcran)
VERBULE_CHAMP_TERME(DonneNoIllusTerme, std::uint32_t, noIllus)
VERBULE_CHAMP_TERME(DonneDernierNombreTerme, std::uint32_t, nombre2)
#undef VERBULE_CHAMP_TERME

// Illustrations.

std::uint32_t DonneesVisuelFormatPlumeralImpl::DonneNoEcranIllus(int noIllus) {
  IllusAvecSelection i;
  return LisElement(TableIllustrations, static_cast<unsigned>(noIllus), i) ? i.noEcran : 0;
}

int DonneesVisuelFormatPlumeralImpl::DonneIndiceEcranIllus(int noIllus) {
  IllusAvecSelection i;
  return LisElement(TableIllustrations, static_cast<unsigned>(noIllus), i) ? i.indiceEcran : 0;
}

std::uint32_t DonneesVisuelFormatPlumeralImpl::DonneNoTermeSousImage(int noSousImage) {
  InfoIllus i;
  return LisElement(TableInfosIllus, static_cast<unsigned>(noSousImage), i) ? i.noTerme : 0;
}

void DonneesVisuelFormatPlumeralImpl::DonneRectSousImage(int noSousImage, double& a, double& b, double& c, double& d) {
  InfoIllus i;
  // The result is not tested: for a missing sub-image the outputs rest on the zeros that Rectangle
  // starts with.
  LisElement(TableInfosIllus, static_cast<unsigned>(noSousImage), i);
  a = i.rectangle.a, b = i.rectangle.b, c = i.rectangle.c, d = i.rectangle.d;
}

std::uint32_t DonneesVisuelFormatPlumeralImpl::DonneNoTermeIllus(int noIllus) {
  // An entry in TableTermesIllusIntegree takes precedence over the illustration's own `noTerme`,
  // which is read only when there is no such entry.
  if (const std::uint32_t* t = TableTermesIllusIntegree.Trouve(static_cast<unsigned>(noIllus))) return *t;
  IllusAvecSelection i;
  return LisElement(TableIllustrations, static_cast<unsigned>(noIllus), i) ? i.noTerme : 0;
}

void DonneesVisuelFormatPlumeralImpl::DonneSelectionTerme(int noTerme, double& a, double& b, double& c, double& d,
                                                          bool& drapeau) {
  IllusAvecSelection i;
  // The selection belongs to the term's illustration, hence the lookup through DonneNoIllusTerme.
  // The outputs are assigned even without a table, from the zeros of a new element.
  if (TableIllustrations) LisElement(TableIllustrations, DonneNoIllusTerme(noTerme), i);
  a = i.selection.a, b = i.selection.b, c = i.selection.c, d = i.selection.d;
  drapeau = i.drapeau != 0;
}

// Searches the sub-images of the term's thumbnail in three steps: one whose InfoIllus names the
// term, else the last one whose first label is the term, else the first sub-image. With 30 {5}, 31
// {9, 5}, 32 {9} and no InfoIllus match, term 9 gives 32 and term 5 gives 30, since 5 is not the
// first label of 31.
std::uint32_t DonneesVisuelFormatPlumeralImpl::DonneNoSousImageTerme(int noTerme) {
  // Two terms whose sub-image the data cannot tell.
  if (noTerme == 4759) return 5254;
  if (noTerme == 10913) return 1732;
  const std::uint32_t terme = static_cast<std::uint32_t>(noTerme);
  const std::uint32_t noEcran = DonneNoEcranTerme(noTerme);
  const std::vector<SousImage> sousImages = DonneSousImagesVignette(IdEcran(noEcran, DonneIndiceEcranTerme(noTerme)));
  if (sousImages.empty()) return 0;
  std::int32_t reponse = 0, candidat = 0;
  bool trouve = false;
  for (const SousImage& s : sousImages) {
    InfoIllus info;
    if (LisElement(TableInfosIllus, static_cast<unsigned>(s.numero), info) && info.noTerme == terme) {
      reponse = s.numero;
      trouve = true;
      break;
    }
    // No break here: a later sub-image may still match through InfoIllus, which outranks a first
    // label.
    if (!s.etiquettes.empty() && s.etiquettes.front() == terme) candidat = s.numero;
  }
  if (!trouve) reponse = candidat;
  // 0 stands for no answer, so it falls back to the first sub-image; the early return above
  // guarantees that there is one.
  return static_cast<std::uint32_t>(reponse ? reponse : sousImages.front().numero);
}

Image DonneesVisuelFormatPlumeralImpl::DonneImageVignetteIllus(const PrefsLing& prefs, int noIllus, bool explosee) {
  IllusAvecSelection i;
  if (!LisElement(TableIllustrations, static_cast<unsigned>(noIllus), i)) return nullptr;
  // The exploded picture needs usable preferences and a non-zero sub-image number; otherwise the
  // ordinary thumbnail is returned. Once a sub-image is found, its result is final, even a null
  // one.
  if (explosee && EstUtilisable(prefs)) {
    const std::uint32_t sousImage = DonneNoSousImageTerme(static_cast<int>(i.noTerme));
    if (sousImage) return DonneImageVignetteExplosee(static_cast<int>(sousImage));
  }
  return DonneImageVignette(IdEcran(i.noEcran, i.indiceEcran));
}

// Thematic paths.

std::vector<unsigned> DonneesVisuelFormatPlumeralImpl::DonneNosIllusPourNo(int no) {
  std::vector<std::uint32_t> liste;
  if (!LisElement(TableListesIllus, no, liste)) return {};
  // Keeps the illustrations whose term has a non-zero screen number, in stored order.
  // DonneNbIllusPourNo counts this filtered list, not the stored one.
  std::vector<unsigned> illustrations;
  for (std::uint32_t n : liste)
    if (DonneNoEcranTerme(static_cast<int>(DonneNoTermeIllus(static_cast<int>(n)))) != 0) illustrations.push_back(n);
  return illustrations;
}

kdt::UniChaine DonneesVisuelFormatPlumeralImpl::DonneCheminsThematiquesPourNo(int no, std::uint8_t* nombre,
                                                                              std::uint32_t limite) {
  // Distinct texts in order of first appearance; several illustrations may lead to the same path.
  std::vector<kdt::UniChaine> textes;
  for (unsigned n : DonneNosIllusPourNo(no)) {
    const int terme = static_cast<int>(DonneNoTermeIllus(static_cast<int>(n)));
    const IdEcran ecran(DonneNoEcranTerme(terme), DonneIndiceEcranTerme(terme));
    if (DonneSousImagesVignette(ecran).empty()) continue;
    // A thumbnail that names no term has no path to show.
    const std::shared_ptr<kdt::UniChaine> texte = DonneTexteTerme(DonnePremierNombreVignette(ecran));
    if (texte && std::find(textes.begin(), textes.end(), *texte) == textes.end()) textes.push_back(*texte);
  }
  // Capped before the narrowing: 300 texts are reported as 255, where a bare cast would give 44.
  // The count includes texts that the length limit later cuts.
  const std::uint8_t compte = static_cast<std::uint8_t>(std::min<std::size_t>(textes.size(), 255));
  if (nombre) *nombre = compte;
  const kdt::UniChaine points(u"\u2026");
  kdt::UniChaine resultat("");
  for (std::size_t i = 0; i < textes.size(); ++i) {
    if (i > 0) resultat.AjouteFin(kdt::UniChaine(", "));
    resultat.AjouteFin(textes[i]);
    // The limit is tested after a text is added, and from the second one on, so the result may
    // exceed it but never splits a text. With a limit of 10, "Maison", "Jardin" and "Outils" give
    // "Maison, Jardin" (14), then the ellipsis, and "Outils" is left out.
    if (i > 0 && resultat.Longueur() > limite) {
      resultat.AjouteFin(points);
      break;
    }
  }
  // The full stop closes a complete list of two or more texts; a single text or a shortened list
  // gets none.
  if (!resultat.EstVide() && !resultat.TerminePar(points) && compte > 1) resultat.AjouteFin(u'.');
  return resultat;
}

// Derived operations.

std::uint32_t DonneesVisuelFormatPlumeralImpl::DonneNbIllusPourNo(int no) {
  return static_cast<std::uint32_t>(DonneNosIllusPourNo(no).size());
}

std::uint32_t AccesDonneesVisuelImpl::DonneNbIndicesEcran(std::uint32_t noEcran) {
  // Indices are taken to run from 0 without gaps, so the first 0 ends the count: non-zero numbers
  // at 0, 1 and 2 and a 0 at 3 give 3. The INT_MAX bound keeps `++i` from overflowing.
  int i = 0;
  while (i < INT_MAX && DonnePremierNombreVignette(IdEcran(noEcran, i)) != 0) ++i;
  return static_cast<std::uint32_t>(i);
}

Image DonneesVisuelFormatPlumeralImpl::DonneImageVignetteIllusBase64(const PrefsLing& prefs, int noIllus,
                                                                     bool explosee) {
  const Image image = DonneImageVignetteIllus(prefs, noIllus, explosee);
  if (!image) return nullptr;
  const std::vector<std::uint8_t>& source = image->Octets();
  // The text goes into a new buffer because the picture's bytes may be shared with other holders.
  auto base64 = std::make_shared<kdt::TamponEcriture>();
  // Four characters for every three bytes, and the final NUL that the library writes.
  std::vector<std::uint8_t>& texte = base64->Octets();
  // For 10 bytes this is 12 / 3 * 4 + 1 = 17; EVP_EncodeBlock returns 16, not counting the NUL,
  // and the second resize drops that byte.
  texte.resize((source.size() + 2) / 3 * 4 + 1);
  const int n = EVP_EncodeBlock(texte.data(), source.data(), static_cast<int>(source.size()));
  texte.resize(static_cast<std::size_t>(n));
  return base64;
}

void AccesDonneesVisuelImpl::DonneSelectionTermeAvecTailleImage(int noTerme, double x, double y, double largeur,
                                                                double hauteur, double& a, double& b, double& c,
                                                                double& d, bool& drapeau) {
  // The selection must be filled in first, as DonneRectAvecTailleImage is then given the same four
  // variables.
  DonneSelectionTerme(noTerme, a, b, c, d, drapeau);
  DonneRectAvecTailleImage(x, y, largeur, hauteur, a, b, c, d);
}

void AccesDonneesVisuelImpl::DonneSelectionTermeAvecTailleImage(int noTerme, double x, double y, double largeur,
                                                                double hauteur, double& a, double& b, double& c,
                                                                double& d) {
  // Receives the flag that this overload does not report.
  bool drapeau = false;
  DonneSelectionTermeAvecTailleImage(noTerme, x, y, largeur, hauteur, a, b, c, d, drapeau);
}

}  // namespace visuel
