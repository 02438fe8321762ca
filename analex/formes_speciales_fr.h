// The French special-form detector: numbers, ordinals, intervals, fractions,
// amounts, day sequences, enumerators, identifiers, Roman numerals, reference
// numbers, punctuation runs, initials and unit symbols, tried in a fixed order
// with the framework's language-neutral scanners.
//
// Building a detector scans the text; afterwards it only hands out its list
// (owned by the detector) until DetecteDans scans another text. One thread at
// a time; nothing is shared between detectors.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/formes_speciales.h"

class DetecteurFormesSpecialesFR : public DetecteurFormesSpeciales {
 public:
  // Placeholder fixed words of the forms.
  static constexpr std::uint16_t kMotFixeZzchiffrecard = 623;
  static constexpr std::uint16_t kMotFixeZzchiffreord = 624;
  static constexpr std::uint16_t kMotFixeZzmontantdargent = 628;
  static constexpr std::uint16_t kMotFixeZznppresume = 633;
  static constexpr std::uint16_t kMotFixeZznomfpasfige = 635;
  static constexpr std::uint16_t kMotFixeZznommfpasfige = 636;
  static constexpr std::uint16_t kMotFixeZznommpasfige = 637;
  static constexpr std::uint16_t kMotFixeZzsymbole = 648;
  static constexpr std::uint16_t kMotFixePointPoint = 1525;
  static constexpr int kNbPasses = 47;

  // Scans `texte` at the given token boundaries (increasing offsets, the last
  // one the end of the text). Enumerators are recognised only with
  // `debutDeSegment`; `debutDePhrase` is read by the identifier rules.
  DetecteurFormesSpecialesFR(kdt::ChaineN texte, ListeFrontieres frontieres, bool debutDeSegment, bool debutDePhrase);
  // The same running only the listed passes (1 to 47, in the given order),
  // each scanner at every boundary (the whole scan skips the boundaries
  // whose first character a pass's scanner refuses at once); for diagnostics
  // and tests of one scanner.
  DetecteurFormesSpecialesFR(kdt::ChaineN texte, ListeFrontieres frontieres, bool debutDeSegment, bool debutDePhrase,
                             const std::vector<int>& passes);
  // A detector of no text, for DetecteDans.
  DetecteurFormesSpecialesFR();
  ~DetecteurFormesSpecialesFR() override;

  // Scans `texte` anew at its token boundaries, as a new detector would; the
  // forms of the last scan are dropped, the storage kept (one detector serves
  // every segment of an analyser).
  void DetecteDans(const kdt::ChaineN& texte, bool debutDeSegment, bool debutDePhrase);

  const ListeFormes* DonneFormes() const override;

  // Category (typCateg) and placeholder fixed word of the reading of a kind.
  static std::uint16_t DonneCategoriePourType(std::uint32_t type);
  static std::uint16_t DonneNoMotFixePourType(std::uint32_t type);
  // Name of the scanner of a pass (1 to 47), or "" outside.
  static const char* NomPasse(int passe);

  // Refusal tests of the identifier and ordinal rules, on a text.
  static bool EstOrdinalEnChiffres(const kdt::ChaineN& texte);
  static bool IdentificateurChiffresTiretMajuscule(const kdt::ChaineN& texte);
  // True (refuse) unless the hyphen-separated days of `texte` increase strictly.
  static bool JoursEnOrdreCroissant(const kdt::ChaineN& texte);
  static bool EstIntervalleDAnnees(const kdt::ChaineN& texte) { return EstIntervalleDAnnees(texte.Vue()); }
  static bool EstIntervalleDAnnees(std::u16string_view texte);

 protected:
  bool FormeEstInvalide(const _typForme& forme) override;
  bool IdentificateurEstValide(const kdt::ChaineN& texte, std::uint64_t debut) override;
  bool ScanEnumerateur(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanFraction(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanIntervalle(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreNegatifGroupe(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreNegatifMilliers(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreNegatifDecimalesGroupees(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&,
                                          bool) override;
  bool ScanNombreNegatifEntierMilliers(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreNegatifDecimal(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreGroupe(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreMilliers(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreDecimalesGroupeesVirgule(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&,
                                          bool) override;
  bool ScanNombreDecimalesGroupeesPoint(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreEntierMilliers(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreDecimalVirgule(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreDecimalPoint(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNombreEntier(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanChiffreRomainMajuscules(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanChiffreRomainMinuscules(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanNumero(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool AjouteForme(_typForme forme, TableIntervalles& table, std::size_t& indice, bool enregistre,
                   bool avance) override;
  bool ScanIdentificateur(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanPonctuationRepetee(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanInitialesPointees(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanMontantSansCentimes(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanJoursCoordonnes(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;
  bool ScanUniteExposant(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) override;

 private:
  struct Passe {
    const char* nom;
    Scanneur scanneur;
    bool enregistre;
  };
  // Pass n (1 to kNbPasses) of the scan order; a form of a pass whose
  // `enregistre` is set claims its range for the later passes.
  static const Passe& DonnePasse(int n);
  void Detecte(const std::vector<int>* passes);
  bool ChiffreRomainEnContexte(const _typForme& forme) const;
  // Readers of Parts numbers: on true, `fin` is the end of the number (or of
  // its ordinal ending) and `debutSuffixe` the start of the ending (0: none).
  bool LisNombreEntier(std::uint64_t b, std::uint64_t& fin, std::uint64_t& debutSuffixe) const;
  bool LisNombreEntierMilliers(std::uint64_t b, std::uint64_t& fin, std::uint64_t& debutSuffixe) const;
  bool LisNombreNegatifEntierMilliers(std::uint64_t b, std::uint64_t& fin, std::uint64_t& debutSuffixe) const;
  bool LisChiffreRomain(std::uint64_t b, bool majuscules, std::uint64_t& fin, std::uint64_t& debutSuffixe) const;
  // Reads an ordinal ending at `fin` (end of the number); moves fin past it.
  void LisTerminaisonOrdinale(std::uint64_t& fin, std::uint64_t& debutSuffixe) const;
  // True to refuse the ordinal; on acceptance the kind becomes 2 or 18.
  bool ValideOrdinal(const kdt::ChaineN& forme, std::uint64_t fin, std::uint64_t debut, std::uint32_t& type,
                     const kdt::ChaineN& suffixe) const;
  bool ScanEntierMilliers(std::uint64_t b, bool negatif, std::size_t& i, TableIntervalles& t, bool e);
  bool ScanChiffreRomain(std::uint64_t b, bool majuscules, std::size_t& i, TableIntervalles& t, bool e);
  // Records a form of this class (Drapeau 0, no suffix, Format -1, Attache 1
  // unless told otherwise) with Avance true.
  bool Enregistre(std::uint32_t type, std::uint64_t debut, std::uint64_t fin, std::size_t& i, TableIntervalles& t,
                  bool e, std::uint8_t drapeau = 0);
};
