// The framework's dictionary-search side: the search interface each language
// implements, the structure interface handed to the lexical analysis, the
// dictionary form record base, inflection records, search options and the
// names of the options.
//
// InterfaceRechercheDico objects are shared read-only once built; their
// searches may run on several threads at once. Form records (InfoFormeDico)
// are created per query and used by one thread at a time.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "kdt/automate.h"
#include "kdt/chaine.h"
#include "verbule/formes_speciales.h"

namespace rdico {

// Identifier of the main French dictionary, carried by each of its forms.
inline const kdt::ChaineN kIdentDicoPlumeralFR = kdt::ChaineN("PlumeralFR");

// Marks of a search candidate with no particular form or sense.
inline constexpr std::uint64_t kMaxNoFormeRA = 0xFFFFFFFFFFFFull;
inline constexpr std::uint8_t kMaxNoSensRA = 0xFF;

// One candidate of a search: form number with index (low 48 bits) and
// pertinence, sense number (low byte) with infos, word number.
struct PaireNoFormeNoMot {
  std::uint64_t NoFormeAvecPertinence = 0;
  std::uint64_t NoSensAvecInfos = 0;
  std::uint32_t NoMot = 0;
  bool operator==(const PaireNoFormeNoMot&) const = default;
};

// One inflection record: inflection number (255 ends a list), the spelling
// systems of the inflected spelling (bit 0 traditional, bit 1 rectified), a
// zero byte, the inflection group.
struct typFlexionRegion {
  std::uint8_t NoFlexion = 255;
  std::uint8_t Regions = 0;
  std::uint8_t Zero = 0;
  std::uint8_t Groupe = 0;
};
using ListeFlexions = std::array<typFlexionRegion, 10>;
bool ListeNosFlexionsContient(const ListeFlexions& liste, std::uint8_t noFlexion);
// Adds to `liste` the records of `autres` whose inflection number it lacks,
// then sorts it by inflection number; records beyond the ten places are lost.
void AjouteUniqueEtTrieListeNosFlexions(ListeFlexions& liste, const ListeFlexions& autres);

// The name of a search option the framework knows, with its place in the
// options' table: a look-up by such a name reads one slot, no text.
class NomOptionRecherche : public kdt::ChaineN {
 public:
  NomOptionRecherche(const char* nom, int indice) : kdt::ChaineN(nom), indice_(indice) {}
  int Indice() const { return indice_; }

 private:
  int indice_;
};
inline constexpr int kNbOptionsRechercheConnues = 31;
// The place of a known option's name, or -1 (any other name).
int IndiceOptionRecherche(const kdt::ChaineN& nom);

// Search options: option name → value; on when not 0, absent reads as 0.
// The known options sit in a table (copying and reading them costs no
// allocation); any other name goes to a map.
class OptionsRechercheDico {
 public:
  void Mets(const NomOptionRecherche& nom, std::uint64_t valeur) {
    connues_[static_cast<std::size_t>(nom.Indice())] = valeur;
  }
  std::uint64_t Valeur(const NomOptionRecherche& nom) const {
    return connues_[static_cast<std::size_t>(nom.Indice())];
  }
  bool Active(const NomOptionRecherche& nom) const { return Valeur(nom) != 0; }
  void Mets(const kdt::ChaineN& nom, std::uint64_t valeur) {
    if (const int i = IndiceOptionRecherche(nom); i >= 0)
      connues_[static_cast<std::size_t>(i)] = valeur;
    else
      autres_[nom] = valeur;
  }
  std::uint64_t Valeur(const kdt::ChaineN& nom) const {
    if (const int i = IndiceOptionRecherche(nom); i >= 0) return connues_[static_cast<std::size_t>(i)];
    auto it = autres_.find(nom);
    return it == autres_.end() ? 0 : it->second;
  }
  bool Active(const kdt::ChaineN& nom) const { return Valeur(nom) != 0; }

 private:
  std::array<std::uint64_t, kNbOptionsRechercheConnues> connues_{};
  std::map<kdt::ChaineN, std::uint64_t> autres_;
};

// Names of the options.
inline const NomOptionRecherche AnalyseLexicale("AnalyseLexicale", 0);
inline const NomOptionRecherche AvecRecuperation("AvecRecuperation", 1);
inline const NomOptionRecherche MaxMotsATrouver("MaxMotsATrouver", 2);
inline const NomOptionRecherche MaxErreurRecuperation("MaxErreurRecuperation", 3);
inline const NomOptionRecherche MotEntier("MotEntier", 4);
inline const NomOptionRecherche NePasDeMinusculiseSelonVedette("NePasDeMinusculiseSelonVedette", 5);
inline const NomOptionRecherche InclurePlusieursFormesParMot("InclurePlusieursFormesParMot", 6);
inline const NomOptionRecherche RechercheALaFrappe("RechercheALaFrappe", 7);
inline const NomOptionRecherche NePasInclureFormesSpeciales("NePasInclureFormesSpeciales", 8);
inline const NomOptionRecherche MalgrayCasse("MalgrayCasse", 9);
inline const NomOptionRecherche MalgrayAccent("MalgrayAccent", 10);
inline const NomOptionRecherche TypeDico("TypeDico", 11);
// Options of the analyser's look-up. BitsLanguesActives: the languages
// searched (bit 1 French; absent: every language). MalgrayLigature: «oe» and
// «ae» also match the ligatures «œ» and «æ», and the reverse.
// RechercheParPrefixe: when the text finds nothing, its leading words (cut at
// a blank or hyphen) are searched too, longest first, up to the first that
// answers; RechercheParPrefixeMemeSiJetonEntierTrouvay: even when it finds
// something. The search answers as if the others were absent (their meaning
// is the caller's): MalgrayVariante, MalgraySep, FFG, RechercheCorrecteur,
// AnalyseDePhrase.
inline const NomOptionRecherche MalgrayVariante("MalgrayVariante", 12);
inline const NomOptionRecherche MalgraySep("MalgraySep", 13);
inline const NomOptionRecherche MalgrayLigature("MalgrayLigature", 14);
inline const NomOptionRecherche FFG("FFG", 15);
inline const NomOptionRecherche BitsLanguesActives("BitsLanguesActives", 16);
inline const NomOptionRecherche RechercheParPrefixe("RechercheParPrefixe", 17);
inline const NomOptionRecherche RechercheParPrefixeMemeSiJetonEntierTrouvay("RechercheParPrefixeMemeSiJetonEntierTrouvay", 18);
inline const NomOptionRecherche RechercheCorrecteur("RechercheCorrecteur", 19);
inline const NomOptionRecherche AnalyseDePhrase("AnalyseDePhrase", 20);
// Options of the form filters and of the result ordering.
inline const NomOptionRecherche AucunFiltrage("AucunFiltrage", 21);
inline const NomOptionRecherche SlmtFormeCanonique("SlmtFormeCanonique", 22);
inline const NomOptionRecherche NePasInclureNomsPropres("NePasInclureNomsPropres", 23);
inline const NomOptionRecherche NePasInclureLocutions("NePasInclureLocutions", 24);
inline const NomOptionRecherche NePasInclureSousLoc("NePasInclureSousLoc", 25);
inline const NomOptionRecherche NePasInclureFlexionsVerbales("NePasInclureFlexionsVerbales", 26);
inline const NomOptionRecherche NePasInclureFautifsAnalyseSlmt("NePasInclureFautifsAnalyseSlmt", 27);
inline const NomOptionRecherche AvecCensure("AvecCensure", 28);
inline const NomOptionRecherche AvecAdjPPDicoDefSlmt("AvecAdjPPDicoDefSlmt", 29);
inline const NomOptionRecherche FavoriseVerbe("FavoriseVerbe", 30);

// Dictionary kind of a search (0 to 5): the option TypeDico holds kind + 1;
// `defaut` when unset.
int TypeDicoSelonOptionsRechercheDico(const OptionsRechercheDico& options, int defaut);
// Automaton search options from the search options.
kdt::AutomateAcycliqueMin::OptionRecherche OptionsAutomatePlus(const OptionsRechercheDico& options);

// Base of the dictionary form records.
class InfoFormeDico {
 public:
  virtual ~InfoFormeDico() = default;
  virtual const kdt::ChaineN& DonneForme() const = 0;
  // Where the form's occurrence lies in an analysed text, and its cost.
  virtual void MetsOccurrence(std::uint16_t debut, std::uint16_t fin, std::uint8_t cout) = 0;
  virtual std::uint16_t FinOccurrence() const = 0;
  // Category of the form's word and the form's error count (0 when unknown).
  virtual std::uint16_t NoCateg() const { return 0; }
  virtual std::uint8_t DonneCout() const { return 0; }
};
using ListeFormesDico = std::vector<std::shared_ptr<InfoFormeDico>>;

// Text helpers of the framework.
// Case code of a text (first 90 characters): 0 no letter, 1 all lower case,
// 2 all capitals, 6 initial capital only, 3 mixed; the text is lower-cased.
std::uint8_t MinusculiseChaine(kdt::ChaineN& texte);
// Gives `texte` the case pattern of a code (2 capitals, 6 initial capital).
kdt::ChaineN DeMinusculiseChaineSelonCode(const kdt::ChaineN& texte, std::uint8_t code);
// The same in place: whether a letter changed.
bool DeMinusculiseSelonCode(kdt::ChaineN& texte, std::uint8_t code);
// Comparison modes: 0 exact, 2 ignoring diacritics, 4 ignoring case, 6 and 12
// ignoring both.
bool ChainesEgales(const kdt::ChaineN& a, const kdt::ChaineN& b, int mode);
bool ChaineTerminePar(const kdt::ChaineN& texte, const kdt::ChaineN& fin, int mode);
// Words of a text for dictionary searches (split at blanks, hyphens and
// apostrophes, which are dropped).
std::vector<kdt::ChaineN> JetonsSansSeparateurPourRechercheDicos(const kdt::ChaineN& texte);
// Error count of a multi-word result with `motsEnPlus` more words than typed.
std::uint8_t AjusteNbErreursPourLocutions(std::uint8_t erreurs, std::size_t motsEnPlus);

// Asked between the steps of a long search whether it must stop.
class DelegueInterruptionRecherche {
 public:
  virtual ~DelegueInterruptionRecherche() = default;
  virtual bool DoitInterrompre() = 0;
};

// One phonetic transcription of an inflected form: its inflection number,
// its phonetic text and the regions it belongs to.
struct InfoPhonetisation {
  std::uint8_t NoFlexion = 0;
  kdt::ChaineN Phonetique;
  std::uint8_t Regions = 0;
};

// The dictionary structure as the lexical analysis sees it.
class InterfaceRechercheDicoStructure {
 public:
  virtual ~InterfaceRechercheDicoStructure() = default;
  virtual kdt::RecuperationForme DonneRecuperationForme() const = 0;
  virtual const kdt::AutomateAcycliqueMin* DonneAutomatePourAnalyseA() const = 0;
  virtual const kdt::AutomateAcycliqueMin* DonneAutomatePourAnalyseB() const = 0;
  // The form automaton (spelling <-> form number).
  virtual const kdt::AutomateAcycliqueMin& DonneAutomateFormes() const = 0;
  // Appends the records of the homographs of a form number, spelled `forme`.
  virtual void DonneFormesPourNo(std::uint32_t noForme, const kdt::ChaineN& forme, ListeFormesDico& liste) const = 0;
  // The form record of a special form found in `texte`; null when the
  // language has none for its kind.
  virtual std::shared_ptr<InfoFormeDico> CreeInfoFormeSpeciale(const kdt::ChaineN& texte,
                                                               const DetecteurFormesSpeciales::_typForme& forme) const {
    (void)texte, (void)forme;
    return nullptr;
  }
  // A new special-form detector over `texte` at the given token boundaries
  // (caller-owned), or null.
  virtual DetecteurFormesSpeciales* CreeDetecteurFormesSpeciales(
      const kdt::ChaineN& texte, const DetecteurFormesSpeciales::ListeFrontieres& frontieres) const {
    (void)texte, (void)frontieres;
    return nullptr;
  }
  // The phonetic index: the transcriptions of word `noMot` spelled `forme`
  // for the listed inflection numbers (every inflection when the list is
  // empty), appended to `infos`; false when it holds none.
  virtual bool InfosPhonetisationPourNoMot(std::uint32_t noMot, std::uint16_t categorie,
                                           const std::vector<std::uint8_t>& flexions, const kdt::ChaineN& forme,
                                           std::vector<InfoPhonetisation>& infos) const {
    (void)noMot, (void)categorie, (void)flexions, (void)forme, (void)infos;
    return false;
  }
  // Appends the forms pronounced `cle` (internal phonetic code).
  virtual void FormesPourPhonetique(const kdt::ChaineN& cle, ListeFormesDico& formes) const { (void)cle, (void)formes; }
};

class InterfaceRechercheDico {
 public:
  virtual ~InterfaceRechercheDico() = default;
  // The forms that the spellings name; `resultats` is emptied first.
  virtual void DonneMotsAvecListe(const std::vector<kdt::ChaineN>& formes, const OptionsRechercheDico& options,
                                  ListeFormesDico& resultats, DelegueInterruptionRecherche* delegue) const {
    (void)formes, (void)options, (void)delegue;
    resultats.clear();
  }
  // False only when DonneMotsAvecListe of the one spelling `forme` with
  // these options surely finds nothing; a search that cannot tell answers true.
  virtual bool PeutTrouverFormes(const kdt::ChaineN& forme, const OptionsRechercheDico& options) const {
    (void)forme, (void)options;
    return true;
  }
  // False only when DonneMotsAvecListe of every one spelling beginning with
  // `debut`, with these options, surely finds nothing.
  virtual bool PeutTrouverFormesCommencant(const kdt::ChaineN& debut, const OptionsRechercheDico& options) const {
    (void)debut, (void)options;
    return true;
  }
  // The text of a word number (its canonical form); the null string when
  // the dictionary has no such word or no numbered words.
  virtual kdt::ChaineN DonneTexteNoMot(std::uint32_t noMot) const {
    (void)noMot;
    return kdt::ChaineN();
  }
  // The same for one spelling.
  void DonneMots(const kdt::ChaineN& forme, const OptionsRechercheDico& options, ListeFormesDico& resultats) const {
    DonneMotsAvecListe({forme}, options, resultats, nullptr);
  }
  // Lends the advanced-search index (null when the search has none); every
  // index taken is given back with LibereIndexRechercheAvancee
  // (GardeIndexRechercheAvancee does it on every path).
  virtual const InterfaceRechercheDicoStructure* PrendsIndexRechercheAvancee() const { return nullptr; }
  virtual void LibereIndexRechercheAvancee(const InterfaceRechercheDicoStructure* index) const { (void)index; }
};

}  // namespace rdico
