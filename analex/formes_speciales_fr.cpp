#include "analex/formes_speciales_fr.h"

#include <array>
#include <bit>
#include <vector>

#include "analex/formes_speciales_lecture.h"
#include "analex/tranches_texte.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"

using kdt::ChaineN;
using namespace ClassesCar;
using formes_fr::Lecteur;
namespace UC = kdt::UniCaractere;

namespace {

// The character test of the last pass: not blank, not 0-9, not ! . ? …
// (No letter is a symbol: most boundaries are words.)
bool PeutEtreSymbole(char16_t c) {
  return !UC::EstBlanc(c) && !EstChiffreAscii(c) && c != u'!' && c != u'.' && c != u'?' && c != u'\u2026' &&
         !UC::EstLettre(c);
}

// First-character filters of the passes: a scanner is not called at a
// boundary whose character its first test refuses anyway (most boundaries
// are words and blanks, and every pass visits every boundary).
bool Chiffre(char16_t c) { return EstChiffreAscii(c); }
bool ChiffreOuPlus(char16_t c) { return EstChiffreAscii(c) || c == u'+'; }
bool ChiffreOuParenthese(char16_t c) { return EstChiffreAscii(c) || c == u'('; }
bool Un(char16_t c) { return c == u'1'; }
// SigneAttache's signs, then a digit.
bool SigneAttacheOuChiffre(char16_t c) {
  return EstChiffreAscii(c) || c == u'+' || c == u'-' || c == u'\u00B1' || c == u'\u2013' || c == u'\u2014';
}
bool SigneAttacheChiffreOuPoint(char16_t c) { return SigneAttacheOuChiffre(c) || c == u'.'; }
// SigneDetache's dashes.
bool TiretDetache(char16_t c) { return c == u'-' || c == u'\u2011' || c == u'\u2013' || c == u'\u2014'; }
bool Fraction(char16_t c) {
  return EstChiffre19(c) || (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215F) || c == 0x2189;
}
bool Majuscule(char16_t c) { return EstMajusculeLatine(c); }
bool Emoticone(char16_t c) { return c == u':' || c == u';' || c == u'^' || c == u'<'; }
bool LettreOuChiffreAscii(char16_t c) { return EstLettreAscii(c) || EstChiffreAscii(c); }
bool LettreAscii(char16_t c) { return EstLettreAscii(c); }
bool DebutURL(char16_t c) {
  const char16_t m = UC::Minuscule(c);
  return m == u'h' || m == u'f' || m == u'w';
}
bool Diese(char16_t c) { return c == u'#'; }
bool Arobase(char16_t c) { return c == u'@'; }
bool DebutIdentificateur(char16_t c) { return EstChiffreAscii(c) || EstLettreLatine(c) || c == u'@'; }
bool RomainMajuscule(char16_t c) {
  return c == u'M' || c == u'D' || c == u'C' || c == u'L' || c == u'X' || c == u'V' || c == u'I';
}
bool RomainMinuscule(char16_t c) {
  return c == u'm' || c == u'd' || c == u'c' || c == u'l' || c == u'x' || c == u'v' || c == u'i';
}
bool DebutChemin(char16_t c) {
  return EstLettreAscii(c) || c == u'\\' || c == u'/' || c == u'~' || c == u'*' || c == u'?' || c == u'.' || c == u'-';
}
bool PonctuationFinale(char16_t c) { return c == u'!' || c == u'.' || c == u'?' || c == u'\u2026'; }
bool Souligne(char16_t c) { return c == u'_'; }
// The first letters of the units: dam min cm dm km mm ms m h s.
bool DebutUnite(char16_t c) { return c == u'd' || c == u'm' || c == u'c' || c == u'k' || c == u'h' || c == u's'; }

// By pass, in DonnePasse's order; null: every boundary.
using Filtre = bool (*)(char16_t);
constexpr std::array<Filtre, DetecteurFormesSpecialesFR::kNbPasses> kFiltres = {{
    Chiffre,                     // ScanJoursCoordonnes
    ChiffreOuPlus,               // ScanTelNumerosEurope
    Chiffre,                     // ScanDate
    Chiffre,                     // ScanDimensionImp
    Fraction,                    // ScanFraction
    Chiffre,                     // ScanHeure
    Chiffre,                     // ScanHeureHHMMSS
    Chiffre,                     // ScanHeureHHMM
    Majuscule,                   // ScanInitialesPossiblesPourNP
    Emoticone,                   // ScanEmoticones
    Chiffre,                     // ScanPositionGeo
    Majuscule,                   // ScanInitiales
    ChiffreOuParenthese,         // ScanNoTelAmerique
    Un,                          // ScanNoTelFormatNordAmericain
    Un,                          // ScanNoTelChiffreLettreRestrictif
    nullptr,                     // ScanEnumerateurTermineAvecBlancs (the first boundary only)
    nullptr,                     // ScanEnumerateur (the first boundary only)
    LettreOuChiffreAscii,        // ScanCourriel
    LettreAscii,                 // ScanInitialesPointees
    DebutURL,                    // ScanURL
    Diese,                       // ScanHashtag
    Arobase,                     // ScanInterpellation
    DebutIdentificateur,         // ScanIdentificateur
    Chiffre,                     // ScanCodePostal
    RomainMajuscule,             // ScanChiffreRomainMajuscules
    RomainMinuscule,             // ScanChiffreRomainMinuscules
    Chiffre,                     // ScanMontantSansCentimes
    Chiffre,                     // ScanNumero
    Chiffre,                     // ScanIntervalle
    TiretDetache,                // ScanNombreNegatifGroupe
    TiretDetache,                // ScanNombreNegatifMilliers
    TiretDetache,                // ScanNombreNegatifDecimalesGroupees
    TiretDetache,                // ScanNombreNegatifEntierMilliers
    TiretDetache,                // ScanNombreNegatifDecimal
    SigneAttacheOuChiffre,       // ScanNombreGroupe
    SigneAttacheOuChiffre,       // ScanNombreMilliers
    SigneAttacheOuChiffre,       // ScanNombreDecimalesGroupeesVirgule
    SigneAttacheOuChiffre,       // ScanNombreDecimalesGroupeesPoint
    SigneAttacheOuChiffre,       // ScanNombreEntierMilliers
    SigneAttacheOuChiffre,       // ScanNombreDecimalVirgule
    SigneAttacheChiffreOuPoint,  // ScanNombreDecimalPoint
    SigneAttacheOuChiffre,       // ScanNombreEntier
    DebutChemin,                 // ScanCheminWindows
    PonctuationFinale,           // ScanPonctuationRepetee
    Souligne,                    // ScanSuiteDeSoulignes
    DebutUnite,                  // ScanUniteExposant
    PeutEtreSymbole,             // ScanSymbole
}};
// The enumerator passes, whose scanners read the text's first boundary only.
constexpr int kPasseEnumerateurBlancs = 16, kPasseEnumerateur = 17;
// The passes whose scanners refuse a plain word (MotSimple): an address and a
// URL need «@», «:» or «.» after its letters, initials a «.», an identifier a
// digit or a joining sign, a path or a file name «/» or «.», a unit symbol
// an exponent or «⋅».
constexpr int kPasseCourriel = 18, kPasseInitialesPointees = 19, kPasseURL = 20, kPasseIdentificateur = 23,
              kPasseChemin = 43, kPasseUniteExposant = 46;
constexpr std::uint64_t kRefusentMotSimple =
    (std::uint64_t{1} << (kPasseCourriel - 1)) | (std::uint64_t{1} << (kPasseInitialesPointees - 1)) |
    (std::uint64_t{1} << (kPasseURL - 1)) | (std::uint64_t{1} << (kPasseIdentificateur - 1)) |
    (std::uint64_t{1} << (kPasseChemin - 1)) | (std::uint64_t{1} << (kPasseUniteExposant - 1));
// A Roman numeral in lower case has two letters at least: none where the
// second character is not one of its letters.
constexpr int kPasseRomainMinuscules = 26;

// Whether the text from b is a plain word: a Latin letter, then Latin
// letters and apostrophes («l'», «aujourd’hui»), then a blank, a «,», a «;»,
// a «)» or the end, none of which any of these scanners reads on.
bool MotSimple(const kdt::ChaineN& texte, std::size_t b) {
  if (!EstLettreLatine(texte[b])) return false;
  std::size_t k = b + 1;
  while (EstLettreLatine(texte[k]) || texte[k] == u'\'' || texte[k] == u'\u2019') ++k;
  const char16_t c = texte[k];  // 0 at the end
  return (c == 0 || c == u' ' || c == u',' || c == u';' || c == u')' || c == u'\u00A0' || c == u'\u202F');
}

struct TypeForme {
  std::uint16_t categorie;
  std::uint16_t motFixe;
};

using D = DetecteurFormesSpecialesFR;
constexpr std::array<TypeForme, 29> kTypes = {{
    {0, 0},                             // 0: no form
    {69, D::kMotFixeZzchiffrecard},     // 1 number
    {73, D::kMotFixeZzchiffrecard},     // 2 ordinal in figures
    {91, D::kMotFixeZznommfpasfige},    // 3 date
    {84, D::kMotFixeZzchiffrecard},     // 4 identifier (path)
    {85, D::kMotFixeZznommfpasfige},    // 5 enumerator
    {86, D::kMotFixeZzchiffrecard},     // 6 fraction
    {714, D::kMotFixeZzchiffrecard},    // 7 hashtag, mention
    {90, D::kMotFixeZznomfpasfige},     // 8 hour
    {84, D::kMotFixeZzchiffrecard},     // 9 identifier
    {83, D::kMotFixeZznommfpasfige},    // 10 initial
    {69, D::kMotFixeZznommfpasfige},    // 11 interval
    {89, D::kMotFixeZzchiffrecard},     // 12 reference number
    {84, D::kMotFixeZzchiffrecard},     // 13 identifier
    {92, D::kMotFixeZznommfpasfige},    // 14 position
    {93, D::kMotFixeZznommpasfige},     // 15 postal code
    {180, D::kMotFixePointPoint},       // 16 punctuation run
    {70, D::kMotFixeZzchiffrecard},     // 17 Roman numeral
    {74, D::kMotFixeZzchiffreord},      // 18 Roman ordinal
    {84, D::kMotFixeZzchiffrecard},     // 19 initials with full stops
    {94, D::kMotFixeZzmontantdargent},  // 20 amount
    {197, D::kMotFixePointPoint},       // 21 unit symbol
    {87, D::kMotFixeZznommpasfige},     // 22 telephone number
    {84, D::kMotFixeZzchiffrecard},     // 23 address
    {83, D::kMotFixeZznommfpasfige},    // 24 initial of a name
    {197, D::kMotFixeZzsymbole},        // 25 symbol
    {68, D::kMotFixeZznppresume},       // 26 presumed proper noun
    {744, D::kMotFixeZzchiffrecard},    // 27 measure
    {756, D::kMotFixeZznommpasfige},    // 28 day sequence
}};

const ChaineN kTroisPoints("...");
const std::array<ChaineN, 3> kEnumerateursRefuses = {ChaineN("Q."), ChaineN("R."), ChaineN("M.")};

}  // namespace

const DetecteurFormesSpecialesFR::Passe& DetecteurFormesSpecialesFR::DonnePasse(int n) {
  using D = DetecteurFormesSpecialesFR;
  // The scan order; a form of a pass whose `enregistre` is set claims its range
  // for the later passes.
  static const std::array<Passe, kNbPasses> kPasses = {{
      {"ScanJoursCoordonnes", static_cast<Scanneur>(&D::ScanJoursCoordonnes), false},
      {"ScanTelNumerosEurope", static_cast<Scanneur>(&D::ScanTelNumerosEurope), true},
      {"ScanDate", static_cast<Scanneur>(&D::ScanDate), true},
      {"ScanDimensionImp", static_cast<Scanneur>(&D::ScanDimensionImp), true},
      {"ScanFraction", static_cast<Scanneur>(&D::ScanFraction), true},
      {"ScanHeure", static_cast<Scanneur>(&D::ScanHeure), true},
      {"ScanHeureHHMMSS", static_cast<Scanneur>(&D::ScanHeureHHMMSS), false},
      {"ScanHeureHHMM", static_cast<Scanneur>(&D::ScanHeureHHMM), false},
      {"ScanInitialesPossiblesPourNP", static_cast<Scanneur>(&D::ScanInitialesPossiblesPourNP), false},
      {"ScanEmoticones", static_cast<Scanneur>(&D::ScanEmoticones), true},
      {"ScanPositionGeo", static_cast<Scanneur>(&D::ScanPositionGeo), true},
      {"ScanInitiales", static_cast<Scanneur>(&D::ScanInitiales), false},
      {"ScanNoTelAmerique", static_cast<Scanneur>(&D::ScanNoTelAmerique), true},
      {"ScanNoTelFormatNordAmericain", static_cast<Scanneur>(&D::ScanNoTelFormatNordAmericain), true},
      {"ScanNoTelChiffreLettreRestrictif", static_cast<Scanneur>(&D::ScanNoTelChiffreLettreRestrictif), true},
      {"ScanEnumerateurTermineAvecBlancs", static_cast<Scanneur>(&D::ScanEnumerateurTermineAvecBlancs), true},
      {"ScanEnumerateur", static_cast<Scanneur>(&D::ScanEnumerateur), true},
      {"ScanCourriel", static_cast<Scanneur>(&D::ScanCourriel), true},
      {"ScanInitialesPointees", static_cast<Scanneur>(&D::ScanInitialesPointees), true},
      {"ScanURL", static_cast<Scanneur>(&D::ScanURL), true},
      {"ScanHashtag", static_cast<Scanneur>(&D::ScanHashtag), true},
      {"ScanInterpellation", static_cast<Scanneur>(&D::ScanInterpellation), true},
      {"ScanIdentificateur", static_cast<Scanneur>(&D::ScanIdentificateur), false},
      {"ScanCodePostal", static_cast<Scanneur>(&D::ScanCodePostal), false},
      {"ScanChiffreRomainMajuscules", static_cast<Scanneur>(&D::ScanChiffreRomainMajuscules), true},
      {"ScanChiffreRomainMinuscules", static_cast<Scanneur>(&D::ScanChiffreRomainMinuscules), true},
      {"ScanMontantSansCentimes", static_cast<Scanneur>(&D::ScanMontantSansCentimes), false},
      {"ScanNumero", static_cast<Scanneur>(&D::ScanNumero), false},
      {"ScanIntervalle", static_cast<Scanneur>(&D::ScanIntervalle), true},
      {"ScanNombreNegatifGroupe", static_cast<Scanneur>(&D::ScanNombreNegatifGroupe), true},
      {"ScanNombreNegatifMilliers", static_cast<Scanneur>(&D::ScanNombreNegatifMilliers), true},
      {"ScanNombreNegatifDecimalesGroupees", static_cast<Scanneur>(&D::ScanNombreNegatifDecimalesGroupees), true},
      {"ScanNombreNegatifEntierMilliers", static_cast<Scanneur>(&D::ScanNombreNegatifEntierMilliers), true},
      {"ScanNombreNegatifDecimal", static_cast<Scanneur>(&D::ScanNombreNegatifDecimal), true},
      {"ScanNombreGroupe", static_cast<Scanneur>(&D::ScanNombreGroupe), true},
      {"ScanNombreMilliers", static_cast<Scanneur>(&D::ScanNombreMilliers), true},
      {"ScanNombreDecimalesGroupeesVirgule", static_cast<Scanneur>(&D::ScanNombreDecimalesGroupeesVirgule), true},
      {"ScanNombreDecimalesGroupeesPoint", static_cast<Scanneur>(&D::ScanNombreDecimalesGroupeesPoint), true},
      {"ScanNombreEntierMilliers", static_cast<Scanneur>(&D::ScanNombreEntierMilliers), true},
      {"ScanNombreDecimalVirgule", static_cast<Scanneur>(&D::ScanNombreDecimalVirgule), true},
      {"ScanNombreDecimalPoint", static_cast<Scanneur>(&D::ScanNombreDecimalPoint), false},
      {"ScanNombreEntier", static_cast<Scanneur>(&D::ScanNombreEntier), false},
      {"ScanCheminWindows", static_cast<Scanneur>(&D::ScanCheminWindows), true},
      {"ScanPonctuationRepetee", static_cast<Scanneur>(&D::ScanPonctuationRepetee), false},
      {"ScanSuiteDeSoulignes", static_cast<Scanneur>(&D::ScanSuiteDeSoulignes), false},
      {"ScanUniteExposant", static_cast<Scanneur>(&D::ScanUniteExposant), false},
      {"ScanSymbole", static_cast<Scanneur>(&D::ScanSymbole), false},
  }};
  return kPasses[static_cast<std::size_t>(n - 1)];
}

DetecteurFormesSpecialesFR::DetecteurFormesSpecialesFR(ChaineN texte, ListeFrontieres frontieres, bool debutDeSegment,
                                                       bool debutDePhrase)
    : DetecteurFormesSpeciales(std::move(texte), std::move(frontieres), debutDeSegment, debutDePhrase) {
  Detecte(nullptr);
}

DetecteurFormesSpecialesFR::DetecteurFormesSpecialesFR(ChaineN texte, ListeFrontieres frontieres, bool debutDeSegment,
                                                       bool debutDePhrase, const std::vector<int>& passes)
    : DetecteurFormesSpeciales(std::move(texte), std::move(frontieres), debutDeSegment, debutDePhrase) {
  Detecte(&passes);
}

DetecteurFormesSpecialesFR::DetecteurFormesSpecialesFR() : DetecteurFormesSpeciales(ChaineN(""), {0}, true, true) {}

DetecteurFormesSpecialesFR::~DetecteurFormesSpecialesFR() = default;

void DetecteurFormesSpecialesFR::DetecteDans(const ChaineN& texte, bool debutDeSegment, bool debutDePhrase) {
  Reprends(texte, debutDeSegment, debutDePhrase);
  Detecte(nullptr);
}

const DetecteurFormesSpeciales::ListeFormes* DetecteurFormesSpecialesFR::DonneFormes() const {
  return DetecteurFormesSpeciales::DonneFormes();
}

std::uint16_t DetecteurFormesSpecialesFR::DonneCategoriePourType(std::uint32_t type) {
  return type < kTypes.size() ? kTypes[type].categorie : 0;
}

std::uint16_t DetecteurFormesSpecialesFR::DonneNoMotFixePourType(std::uint32_t type) {
  return type < kTypes.size() ? kTypes[type].motFixe : 65535;
}

const char* DetecteurFormesSpecialesFR::NomPasse(int passe) {
  return passe >= 1 && passe <= kNbPasses ? DonnePasse(passe).nom : "";
}

namespace {

// Bit n - 1 set: pass n's filter accepts c (or the pass has none).
std::uint64_t CalculeMasqueFiltres(char16_t c) {
  std::uint64_t masque = 0;
  for (std::size_t n = 0; n < kFiltres.size(); ++n)
    if (!kFiltres[n] || kFiltres[n](c)) masque |= std::uint64_t{1} << n;
  return masque;
}

std::uint64_t MasqueFiltres(char16_t c) {
  static const std::array<std::uint64_t, 256> kLatin1 = [] {
    std::array<std::uint64_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) t[c] = CalculeMasqueFiltres(static_cast<char16_t>(c));
    return t;
  }();
  return c < kLatin1.size() ? kLatin1[c] : CalculeMasqueFiltres(c);
}

// The first bit at or after i of the `mots` words of `bits`; 64 * mots when
// none is set.
std::size_t ProchainBit(const std::uint64_t* bits, std::size_t mots, std::size_t i) {
  for (std::size_t w = i / 64; w < mots; ++w) {
    const std::uint64_t reste = w == i / 64 ? bits[w] & (~std::uint64_t{0} << (i % 64)) : bits[w];
    if (reste) return w * 64 + static_cast<std::size_t>(std::countr_zero(reste));
  }
  return mots * 64;
}

}  // namespace

void DetecteurFormesSpecialesFR::Detecte(const std::vector<int>* passes) {
  if (Texte().EstVide()) return;
  TableIntervalles& table = TableVide();
  if (passes) {
    for (int n : *passes)
      if (n >= 1 && n <= kNbPasses) {
        const Passe& p = DonnePasse(n);
        ExecutePasse(p.scanneur, p.enregistre, table, nullptr);
      }
    return;
  }
  // The filters are read once per boundary: each pass then tests its bit of
  // the boundary's mask. A pass whose filter refuses the character of every
  // boundary it may visit calls no scanner: it is skipped. The enumerator
  // scanners read the text's first boundary only: their bits are set there
  // alone.
  static_assert(kNbPasses <= 64);
  constexpr std::uint64_t kPremiereFrontiereSeule = (std::uint64_t{1} << (kPasseEnumerateurBlancs - 1)) |
                                                    (std::uint64_t{1} << (kPasseEnumerateur - 1));
  const ListeFrontieres& frontieres = Frontieres();
  kdt::ListePretee<std::uint64_t> masquesPretes;  // the thread's spare list: none allocated per segment
  std::vector<std::uint64_t>& masques = *masquesPretes;
  masques.reserve(frontieres.size());
  std::uint64_t presents = 0;
  for (std::size_t i = 0; i + 1 < frontieres.size() && frontieres[i] < Longueur(); ++i) {
    std::uint64_t masque = MasqueFiltres(Texte()[frontieres[i]]);
    if (frontieres[i] != 0) masque &= ~kPremiereFrontiereSeule;
    if ((masque & kRefusentMotSimple) && MotSimple(Texte(), frontieres[i])) masque &= ~kRefusentMotSimple;
    if (constexpr std::uint64_t romain = std::uint64_t{1} << (kPasseRomainMinuscules - 1);
        (masque & romain) && !RomainMinuscule(Texte()[frontieres[i] + 1]))
      masque &= ~romain;
    masques.push_back(masque);
    presents |= masque;
  }
  // The same bits by pass: pass n's boundaries are the bits of its
  // `mots` words from colonnes[(n - 1) * mots].
  const std::size_t nb = masques.size(), mots = (nb + 63) / 64;
  kdt::ListePretee<std::uint64_t> colonnesPretees;
  std::vector<std::uint64_t>& colonnes = *colonnesPretees;
  colonnes.assign(static_cast<std::size_t>(kNbPasses) * mots, 0);
  for (std::size_t i = 0; i < nb; ++i)
    for (std::uint64_t m = masques[i]; m; m &= m - 1)
      colonnes[static_cast<std::size_t>(std::countr_zero(m)) * mots + i / 64] |= std::uint64_t{1} << (i % 64);
  // The walk of formes_speciales::ParcourtFrontieres over the boundaries
  // of `masques`: while no range is claimed, the boundaries the pass
  // refuses are passed over at once.
  const char16_t* donnees = Texte().Donnees();
  for (int n = 1; n <= kNbPasses; ++n) {
    const std::uint64_t bit = std::uint64_t{1} << (n - 1);
    if (!(presents & bit)) continue;
    const Passe& p = DonnePasse(n);
    const std::uint64_t* colonne = colonnes.data() + static_cast<std::size_t>(n - 1) * mots;
    for (std::size_t i = 0; i < nb; ++i) {
      if (table.empty()) {
        i = ProchainBit(colonne, mots, i);
        if (i >= nb) break;
      } else if (const auto r = table.find(frontieres[i]); r != table.end()) {
        AvanceIndexFrontiereJeton(i, r->second);
        continue;
      }
      if (masques[i] & bit) {
        const std::uint64_t b = frontieres[i];
        (this->*p.scanneur)(donnees + b, b, i, table, p.enregistre);
      }
    }
  }
}

bool DetecteurFormesSpecialesFR::Enregistre(std::uint32_t type, std::uint64_t debut, std::uint64_t fin, std::size_t& i,
                                            TableIntervalles& t, bool e, std::uint8_t drapeau) {
  _typForme f = NouvelleForme(type, debut, fin);
  f.Drapeau = drapeau;
  return AjouteForme(f, t, i, e, true);
}

bool DetecteurFormesSpecialesFR::AjouteForme(_typForme forme, TableIntervalles& table, std::size_t& indice,
                                             bool enregistre, bool avance) {
  const std::uint64_t fin = forme.Debut + forme.Longueur;
  if (forme.Longueur == 0 || fin > Longueur()) return false;
  kdt::TexteEmprunte tampon;  // kept buffers: no copy allocated per form
  CopieDans(*tampon, TrancheDe(Texte(), forme.Debut, forme.Longueur));
  const ChaineN& texte = *tampon;
  if (forme.Type == 14 && forme.Format == 17 && chaineling::ContientBlanc(texte)) return false;
  if (FormeEstInvalide(forme) || FormeEstPresente(forme)) return false;
  if (!EstFrontiere(forme.Debut) || (!EstFrontiere(fin) && forme.Type != 1)) return false;
  AjouteALaListe(forme);
  if (forme.Type == 12 && texte.Contient(".")) enregistre = false;
  if (avance) AvanceIndexFrontiereJeton(indice, fin);
  if (!enregistre) return false;
  Reclame(table, forme.Debut, fin);
  return true;
}

bool DetecteurFormesSpecialesFR::FormeEstInvalide(const _typForme& forme) {
  kdt::TexteEmprunte tampon;
  CopieDans(*tampon, TrancheDe(Texte(), forme.Debut, forme.Longueur));
  const ChaineN& t = *tampon;
  const std::size_t n = t.Longueur();
  switch (forme.Type) {
    case 5: {
      if (n < 2 && n > 0 && UC::EstLettre(t[0])) return true;
      for (const ChaineN& refuse : kEnumerateursRefuses)
        if (chaineling::EgalSansCasse(t, refuse)) return true;
      return n > 2 && !chaineling::ASlmtDesMajuscules(t) && EstTiretOuTDU(t[n - 1]) &&
             chaineling::PeutEtreChiffreRomain(t.SousChaine(0, n - 1));
    }
    case 6:
    case 11:
      return !FractionOuIntervalleEstValide(t, forme.Debut);
    case 9:
      return !IdentificateurEstValide(t, forme.Debut) || forme.Drapeau != 0;
    case 16:
      return t == kTroisPoints;
    case 17:
      return !ChiffreRomainEnContexte(forme);
    case 23:
      return chaineling::UrlInvalide(t);
    default:
      return false;
  }
}

bool DetecteurFormesSpecialesFR::ChiffreRomainEnContexte(const _typForme& forme) const {
  const auto d = static_cast<std::int64_t>(forme.Debut);
  const auto longueur = static_cast<std::int64_t>(Longueur());
  const ChaineN t = Texte().SousChaine(forme.Debut, forme.Longueur);
  if (forme.Longueur == 1 && d > 0) {
    const char16_t avant = Car(d - 1), apres = Car(d + 1);
    if (d < longueur - 1) {
      if ((avant == u'(' || avant == u'[') && (apres == u')' || apres == u']')) return true;
      if (UC::EstBlanc(avant) && UC::EstBlanc(apres)) return true;
      if (UC::EstBlanc(avant) && (apres == u')' || apres == u',' || apres == u':' || apres == u';' || apres == u']' ||
                                  (apres == u'.' && d + 2 == longueur)))
        return true;
    }
    if (d + 1 == longueur && UC::EstBlanc(avant)) return true;
  }
  if (t.Longueur() < 2) return false;
  if (t.Longueur() == 2 && chaineling::ASlmtDesMinuscules(t) && chaineling::ContientJusteDesLettres(t)) {
    char16_t apres = 0, avant = 0;
    for (std::int64_t k = d + 2; k < longueur && !apres; ++k)
      if (!UC::EstBlanc(Car(k))) apres = Car(k);
    for (std::int64_t k = d - 1; k >= 0 && !avant; --k)
      if (!UC::EstBlanc(Car(k))) avant = Car(k);
    if (!(apres && !UC::EstLettre(apres)) && !(avant && !UC::EstLettre(avant))) return false;
  }
  return !chaineling::EgalSansCasse(t, "MC");
}
