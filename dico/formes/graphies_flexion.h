// Spellings of a word for one inflection number, honouring the user's choice
// between the traditional and the rectified spelling.
//
// The (form number, flags) pairs of a word come from the installed source of
// inflection spellings (the module's inflections-and-variants data); the
// spelling of a form number from the context's French dictionary. Pure reads:
// any thread, once the source is installed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "kdt/chaine.h"

class ContextePerso;
class StructureFlexionsVariantesML;

namespace rdico {

class InfoFormeCanoniqueDicoPerso;

// One spelling of a word for an inflection: form number and flags (bit 0
// traditional spelling, bit 1 rectified spelling, bit 2 selector).
struct PaireGraphieFlexion {
  std::uint32_t NoForme = 0;
  std::uint8_t Drapeaux = 0;
};
using ListePairesGraphies = std::vector<PaireGraphieFlexion>;

// Where the pairs are read. Answers false (and leaves `sortie` as it likes)
// when the word or the inflection has none.
class SourceGraphiesFlexion {
 public:
  virtual ~SourceGraphiesFlexion() = default;
  // Over all variants of the word.
  virtual bool DonneFlexionsPourNoMot(std::uint32_t noMot, std::uint16_t flexion,
                                      ListePairesGraphies& sortie) const = 0;
  virtual bool DonneFlexionsPourNoMotNoVar(std::uint32_t noMot, std::uint8_t variante, std::uint16_t flexion,
                                           ListePairesGraphies& sortie) const = 0;
  // DonneFlexionsPourNoMot for each of `flexions`, into the matching list of
  // `sorties` (as many); false when none has a pair. A source that decodes
  // a word once answers all of them from that decoding.
  virtual bool DonneFlexionsPourNoMotFlexions(std::uint32_t noMot, std::span<const std::uint16_t> flexions,
                                              std::span<ListePairesGraphies> sorties) const {
    bool une = false;
    for (std::size_t k = 0; k < flexions.size(); ++k) une |= DonneFlexionsPourNoMot(noMot, flexions[k], sorties[k]);
    return une;
  }
  // The inflection structure of a main-dictionary word (with `avecChaines`
  // its spellings filled from the context's dictionary); empty when none.
  virtual std::shared_ptr<StructureFlexionsVariantesML> DonneStructure(const ContextePerso*, std::uint32_t,
                                                                       bool) const {
    return nullptr;
  }
  // The inflection structure of a personal word, from its canonical form;
  // empty when none.
  virtual std::shared_ptr<StructureFlexionsVariantesML> DonneStructureDicoPerso(
      const InfoFormeCanoniqueDicoPerso&) const {
    return nullptr;
  }
  // The variant of the word that corresponds to a variant of its root word
  // (false: none), and the spelling of an inflection of a variant for a
  // group and region set (the null text: none); see the French data.
  virtual bool DonneNoVarCorrespondantANoVarRacine(std::uint32_t, std::uint8_t, std::uint8_t&) const { return false; }
  virtual kdt::ChaineN DonneChainePourMotVarianteFlexionGroupeEtRegion(const ContextePerso&, std::uint32_t,
                                                                      std::uint8_t, std::uint16_t, std::uint8_t,
                                                                      std::uint8_t) const {
    return kdt::ChaineN();
  }
};

// Installed by the module (or a test) before use; the caller keeps it alive.
// Without a source no word has spellings.
void InstalleSourceGraphiesFlexion(const SourceGraphiesFlexion* source);
const SourceGraphiesFlexion* DonneSourceGraphiesFlexion();

// The spelling of a form number in the context's French dictionary; the
// null string without one.
kdt::ChaineN DonneFormePourNoForme(const ContextePerso* contexte, std::uint32_t noForme);

// reglages.rectification.choixRectificationOrthographe (0 traditional, 1
// rectified, 2 both: also the value without settings) and
// choixAmbiguiteRectification (0 traditional, 1 rectified).
int DonneChoixRectification(const ContextePerso* contexte);
int DonneChoixAmbiguiteRectification(const ContextePerso* contexte);
// The one spelling to pick: 2 rectified, 1 traditional.
int DonneModeOrthographe(const ContextePerso* contexte);
// The spellings to list: 1 traditional, 2 rectified, 0 both.
int DonneModeGraphies(const ContextePerso* contexte);

// What a word answers for its listing.
struct IdentiteFlexion {
  const kdt::ChaineN* IdentDico = nullptr;
  std::uint32_t NoMot = 0;
  std::uint32_t NoMotRepresentant = 0;  // 0: NoMot
  std::uint8_t NoVariante = 0;
  bool AjusteCasse = false;     // spellings re-cased:
  bool CasseMinuscule = false;  // to lower case, else with a capital initial
};

// Appends the spellings of inflection `flexion` (variant 255: all variants;
// mode 0 both spellings, 1 traditional, 2 rectified, 4 the user's choice;
// `selecteur`: the pairs of selector bit first), in the order of the data,
// duplicates kept. A word of another dictionary has none here.
void DonneGraphiesFlexion(const IdentiteFlexion& mot, std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte,
                          std::uint16_t flexion, std::uint8_t variante, int mode, bool selecteur);
// The first spelling over all variants, or the null string.
kdt::ChaineN DonnePremiereGraphie(const IdentiteFlexion& mot, const ContextePerso* contexte, std::uint16_t flexion,
                                  int mode, bool selecteur);
// DonnePremiereGraphie for each of `flexions` (at most 8), into the matching
// string of `sorties` (as many), the word's pairs read once.
void DonnePremieresGraphies(const IdentiteFlexion& mot, const ContextePerso* contexte,
                            std::span<const std::uint16_t> flexions, int mode, bool selecteur,
                            std::span<kdt::ChaineN> sorties);

}  // namespace rdico
