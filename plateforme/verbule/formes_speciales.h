// Special-form detection of the framework: the token boundaries, the base
// detector with its form list and services, and the language-neutral scanners.
//
// A detector is built, scans its text once (in the language detector's
// constructor), and is then only read, unless the language detector starts it
// again on another text (its storage kept). It belongs to one thread; the list
// it hands out lives until the detector ends or starts again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kdt/chaine.h"

namespace chaineling {

// Token boundaries for the special-form scan: the offset of the start of each
// token, in increasing order, then the length of the text (an empty text gives
// {0}). A token is a run of digits 0-9, a run of letters (any script, with
// their combining marks), a run of blanks, a surrogate pair, or any other
// single code unit (punctuation, symbols, an unpaired surrogate). So «A4»
// and «1er» are two tokens each, and «1 000» three.
std::vector<std::uint64_t> JetonisePourFormesSpeciales(const kdt::ChaineN& texte);
// The same written into `sortie` (its storage reused).
void JetonisePourFormesSpeciales(const kdt::ChaineN& texte, std::vector<std::uint64_t>& sortie);

}  // namespace chaineling

class DetecteurFormesSpeciales {
 public:
  // One recognised form; offsets and lengths in UTF-16 code units.
  struct _typForme {
    std::uint64_t Debut = 0;
    std::uint64_t Longueur = 0;
    std::uint8_t Drapeau = 0;  // meaning by kind
    std::uint32_t Type = 0;    // kind, 0 to 28
    kdt::ChaineN Suffixe{""};  // ordinal ending, when one was read
    std::int32_t Format = -1;  // sub-kind, -1 when none
    std::uint8_t Attache = 1;
  };
  // A form over [debut, fin) with no flag and no suffix.
  static _typForme NouvelleForme(std::uint32_t type, std::uint64_t debut, std::uint64_t fin, std::int32_t format = -1,
                                 std::uint8_t attache = 1) {
    _typForme f;
    f.Debut = debut;
    f.Longueur = fin > debut ? fin - debut : 0;
    f.Type = type;
    f.Format = format;
    f.Attache = attache;
    return f;
  }
  using ListeFrontieres = std::vector<std::uint64_t>;
  // Forms in the order they were recorded.
  using ListeFormes = std::vector<_typForme>;
  // Start offset of a claimed range -> its end.
  using TableIntervalles = std::unordered_map<std::uint64_t, std::uint64_t>;
  // Every scanner: (text at the boundary, boundary offset, boundary index,
  // range table, record the range); the answer is informative only.
  using Scanneur = bool (DetecteurFormesSpeciales::*)(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&,
                                                      bool);

  // The boundaries are kept sorted and without repeats.
  DetecteurFormesSpeciales(kdt::ChaineN texte, ListeFrontieres frontieres, bool debutDeSegment, bool debutDePhrase);
  virtual ~DetecteurFormesSpeciales();
  DetecteurFormesSpeciales(const DetecteurFormesSpeciales&) = delete;
  DetecteurFormesSpeciales& operator=(const DetecteurFormesSpeciales&) = delete;

  virtual const ListeFormes* DonneFormes() const { return &formes_; }

  const kdt::ChaineN& Texte() const { return texte_; }
  const ListeFrontieres& Frontieres() const { return frontieres_; }
  bool DebutDeSegment() const { return debutDeSegment_; }
  bool DebutDePhrase() const { return debutDePhrase_; }

 protected:
  // Language checks and scanners; the defaults accept every form and
  // recognise nothing.
  virtual bool FormeEstInvalide(const _typForme& forme);
  virtual bool IdentificateurEstValide(const kdt::ChaineN& texte, std::uint64_t debut);
  virtual bool ScanEnumerateur(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanFraction(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanIntervalle(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreNegatifGroupe(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreNegatifMilliers(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreNegatifDecimalesGroupees(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&,
                                                  bool);
  virtual bool ScanNombreNegatifEntierMilliers(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreNegatifDecimal(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreGroupe(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreMilliers(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreDecimalesGroupeesVirgule(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&,
                                                  bool);
  virtual bool ScanNombreDecimalesGroupeesPoint(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreEntierMilliers(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreDecimalVirgule(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreDecimalPoint(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNombreEntier(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanChiffreRomainMajuscules(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanChiffreRomainMinuscules(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanNumero(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  // Checks and records one candidate; true when its range was claimed.
  virtual bool AjouteForme(_typForme forme, TableIntervalles& table, std::size_t& indice, bool enregistre, bool avance);
  virtual bool ScanIdentificateur(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanPonctuationRepetee(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanInitialesPointees(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanMontantSansCentimes(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanJoursCoordonnes(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);
  virtual bool ScanUniteExposant(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);

  // Language-neutral scanners. Each records at most one form at the boundary.
  bool ScanTelNumerosEurope(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);          // 22
  bool ScanDate(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);                      // 3
  bool ScanDimensionImp(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);              // 27
  bool ScanHeure(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);                     // 8
  bool ScanHeureHHMMSS(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);               // 8
  bool ScanHeureHHMM(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);                 // 8
  bool ScanInitialesPossiblesPourNP(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);  // 24
  bool ScanEmoticones(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);                // 25
  bool ScanPositionGeo(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);               // 14
  bool ScanInitiales(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);                 // 10
  bool ScanNoTelAmerique(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);             // 22
  bool ScanNoTelFormatNordAmericain(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);  // 22
  bool ScanNoTelChiffreLettreRestrictif(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&,
                                        bool);  // 22
  bool ScanEnumerateurTermineAvecBlancs(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&,
                                        bool);                                                       // 5
  bool ScanCourriel(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);          // 23
  bool ScanURL(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);               // 23
  bool ScanHashtag(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);           // 7
  bool ScanInterpellation(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);    // 7
  bool ScanCodePostal(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);        // 15
  bool ScanCheminWindows(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);     // 4
  bool ScanCheminUnix(std::uint64_t, std::size_t&, TableIntervalles&, bool);  // 4, from ScanCheminWindows
  bool ScanSuiteDeSoulignes(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);  // 25
  bool ScanSymbole(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool);           // 25

  // Runs one pass: visits every boundary but the last; a boundary that starts
  // a claimed range jumps to its end, any other is handed to the scanner
  // (when `filtre` accepts its character, if given).
  void ExecutePasse(Scanneur scanneur, bool enregistre, TableIntervalles& table, bool (*filtre)(char16_t) = nullptr);

  // Drops the forms and ranges of the last scan (their storage kept) and
  // takes `texte` and its token boundaries (JetonisePourFormesSpeciales), as
  // the constructor does; the language detector then scans again.
  void Reprends(const kdt::ChaineN& texte, bool debutDeSegment, bool debutDePhrase);
  // The detector's range table, empty (its nodes kept for the next ranges).
  TableIntervalles& TableVide();
  // Claims [debut, fin) in `table`, on a kept node when there is one.
  void Reclame(TableIntervalles& table, std::uint64_t debut, std::uint64_t fin);

  // Services of the scanners.
  bool FormeEstPresente(const _typForme& forme) const;  // same start, length and kind
  // Moves the index so that the next boundary visited (index + 1) is the
  // first one at or after `fin`; never moves it back.
  void AvanceIndexFrontiereJeton(std::size_t& indice, std::uint64_t fin) const;
  bool EstFrontiere(std::uint64_t position) const;
  // Boundary i; the core library's index error outside the list.
  std::uint64_t Frontiere(std::size_t i) const;
  bool FractionOuIntervalleEstValide(const kdt::ChaineN& texte, std::uint64_t debut) const;
  // True when the text reads better as something else than an identifier
  // (a web address or a mail address).
  bool VerifierValiditayIdentificateur(const kdt::ChaineN& texte, std::uint64_t debut) const;
  // True when a letter-and-digit token of two or more characters starts at `position`.
  bool PeutEtreIdentificateur(std::uint64_t position) const;
  // The character at an offset of the text; 0 before its start and from its end.
  char16_t Car(std::int64_t position) const {
    return position < 0 ? u'\0' : texte_[static_cast<std::size_t>(position)];
  }
  std::uint64_t Longueur() const { return texte_.Longueur(); }
  void AjouteALaListe(const _typForme& forme);
  // Records a form of a language-neutral scanner through AjouteForme.
  bool Propose(std::uint32_t type, std::uint64_t debut, std::uint64_t fin, std::int32_t format, std::size_t& indice,
               TableIntervalles& table, bool enregistre);

 private:
  kdt::ChaineN texte_;
  ListeFrontieres frontieres_;
  bool debutDeSegment_;
  bool debutDePhrase_;
  ListeFormes formes_;
  // Start, length and kind of every recorded form, for FormeEstPresente.
  struct ClePresenceForme {
    std::uint64_t debut, longueur;
    std::uint32_t type;
    bool operator==(const ClePresenceForme&) const = default;
  };
  struct HachePresenceForme {
    std::size_t operator()(const ClePresenceForme& c) const noexcept {
      return std::hash<std::uint64_t>{}(c.debut * 0x9E3779B97F4A7C15ull ^ (c.longueur << 8) ^ c.type);
    }
  };
  static ClePresenceForme ClePresence(const _typForme& f) { return {f.Debut, f.Longueur, f.Type}; }
  using Presentes = std::unordered_set<ClePresenceForme, HachePresenceForme>;
  Presentes presentes_;
  TableIntervalles table_;
  // Nodes of the earlier scans' keys and ranges, kept for the next ones.
  std::vector<Presentes::node_type> presentesLibres_;
  std::vector<TableIntervalles::node_type> tableLibres_;
};
