#include "verbule/formes_speciales.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <string_view>

#include "kdt/chaine_malgray.h"
#include "kdt/exceptions.h"
#include "kdt/listes_pretees.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/parcours_frontieres.h"

using kdt::ChaineN;
namespace UC = kdt::UniCaractere;
using namespace ClassesCar;

// ---------------------------------------------------------------------------
// Text tests.

namespace chaineling {

namespace {
template <typename Test>
bool Tous(const ChaineN& t, Test test) {
  if (t.EstVide()) return false;
  for (char16_t c : t.U16())
    if (!test(c)) return false;
  return true;
}
template <typename Test>
bool Un(const ChaineN& t, Test test) {
  return std::any_of(t.U16().begin(), t.U16().end(), test);
}
bool EstSurrogat(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
// No ASCII character is a mark (the marks start at U+0300).
bool EstLettreOuMarque(char16_t c) { return UC::EstLettre(c) || (c >= 0x80 && QChar(c).isMark()); }
}  // namespace

bool ContientBlanc(const ChaineN& t) { return Un(t, UC::EstBlanc); }
bool ContientJusteDesLettres(const ChaineN& t) { return Tous(t, UC::EstLettre); }
// The digit test passed as a lambda: inlined in the loop, not called through a pointer.
constexpr auto kChiffreAscii = [](char16_t c) { return EstChiffreAscii(c); };
bool ContientJusteDesChiffres(const ChaineN& t) { return Tous(t, kChiffreAscii); }
bool ContientUneLettre(const ChaineN& t) { return Un(t, UC::EstLettre); }
bool ContientUnChiffre(const ChaineN& t) { return Un(t, kChiffreAscii); }
bool ASlmtDesMajuscules(const ChaineN& t) { return ContientUneLettre(t) && !Un(t, UC::EstMinuscule); }
bool ASlmtDesMinuscules(const ChaineN& t) { return ContientUneLettre(t) && !Un(t, UC::EstMajuscule); }

bool PeutEtreChiffreRomain(const ChaineN& t) {
  constexpr std::u16string_view kMaj = u"IVXLCDM", kMin = u"ivxlcdm";
  return Tous(t, [&](char16_t c) { return kMaj.find(c) != kMaj.npos; }) ||
         Tous(t, [&](char16_t c) { return kMin.find(c) != kMin.npos; });
}

bool UrlInvalide(const ChaineN& t) {
  if (t.EstVide() || ContientBlanc(t) || t[0] == u'.' || t[t.Longueur() - 1] == u'.') return true;
  if (Un(t, EstSurrogat)) return true;
  std::u16string_view v = t.Vue();
  std::size_t debutHote = 0;
  if (auto a = v.find(u'@'); a != v.npos) {
    if (a == 0 || a + 1 >= v.size()) return true;
    debutHote = a + 1;
  } else if (auto s = v.find(u"://"); s != v.npos) {
    debutHote = s + 3;
  }
  std::u16string_view hote = v.substr(debutHote);
  hote = hote.substr(0, std::min(hote.find(u'/'), hote.size()));
  return hote.find(u'.') == hote.npos || hote.find(u"..") != hote.npos;
}

bool EgalSansCasse(const ChaineN& a, const ChaineN& b) { return kdt::Egal(a, b, kdt::kMalgrayCasse); }

ChaineN SupprimeSeparateursDeMots(const ChaineN& texte) {
  std::u16string s;
  for (char16_t c : texte.U16())
    if (!UC::EstSeparateurDeMots(c)) s.push_back(c);
  return ChaineN(s);
}

bool ContientCaractereSpecial(const ChaineN& t) {
  static constexpr std::u16string_view kLettres = u"àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ";
  static constexpr std::u16string_view kSignes = u"’‘«»“”‐‑–—…\u00A0\u202F";
  return Un(t, [](char16_t c) {
    if (c >= 0x20 && c < 0x7F) return false;
    if (UC::EstBlanc(c)) return false;
    return kLettres.find(c) == kLettres.npos && kSignes.find(c) == kSignes.npos;
  });
}

bool AUnAjoutsDeSSurPetitMots(const ChaineN& tape, const ChaineN& forme, int& petits) {
  petits = 0;
  const std::size_t n = forme.Longueur(), m = tape.Longueur();
  if (m <= n) return false;
  std::size_t i = 0, j = 0, lettres = 0;
  int ajouts = 0;
  const bool plusieurs = std::any_of(forme.U16().begin(), forme.U16().end(), UC::EstSeparateurDeMots);
  auto finDeMot = [&](std::size_t k) { return k == n || UC::EstSeparateurDeMots(forme[k]); };
  while (j < m) {
    if (i > 0 && finDeMot(i) && !UC::EstSeparateurDeMots(forme[i - 1]) && tape[j] == u's' &&
        (i == n || tape[j] != forme[i])) {
      // An «s» typed after the last letter of a word of the form.
      while (j < m && tape[j] == u's' && (i == n || tape[j] != forme[i])) {
        ++j;
        ++ajouts;
        if (plusieurs && lettres <= 3) ++petits;
      }
      continue;
    }
    if (i == n || tape[j] != forme[i]) return false;
    lettres = UC::EstSeparateurDeMots(forme[i]) ? 0 : lettres + 1;
    ++i;
    ++j;
  }
  return i == n && ajouts > 0;
}

void JetonisePourFormesSpeciales(const ChaineN& texte, std::vector<std::uint64_t>& sortie) {
  const std::size_t n = texte.Longueur();
  // Calls `borne` with the start of each run, then with n.
  auto parcours = [&](auto&& borne) {
    std::size_t i = 0;
    while (i < n) {
      borne(i);
      char16_t c = texte[i];
      if (EstChiffreAscii(c)) {
        while (i < n && EstChiffreAscii(texte[i])) ++i;
      } else if (EstLettreOuMarque(c)) {
        while (i < n && EstLettreOuMarque(texte[i])) ++i;
      } else if (UC::EstBlanc(c)) {
        while (i < n && UC::EstBlanc(texte[i])) ++i;
      } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && texte[i + 1] >= 0xDC00 && texte[i + 1] <= 0xDFFF) {
        i += 2;
      } else {
        ++i;
      }
    }
    borne(n);
  };
  // Room for one boundary a character, the most there can be: one walk and
  // at most one allocation (the look-up runs this on every segment and every
  // text looked up alone).
  sortie.clear();
  sortie.reserve(n + 1);
  parcours([&](std::size_t i) { sortie.push_back(i); });
}

std::vector<std::uint64_t> JetonisePourFormesSpeciales(const ChaineN& texte) {
  std::vector<std::uint64_t> frontieres;
  JetonisePourFormesSpeciales(texte, frontieres);
  return frontieres;
}

}  // namespace chaineling

// ---------------------------------------------------------------------------
// Base detector.

DetecteurFormesSpeciales::DetecteurFormesSpeciales(ChaineN texte, ListeFrontieres frontieres, bool debutDeSegment,
                                                   bool debutDePhrase)
    : texte_(std::move(texte)),
      frontieres_(std::move(frontieres)),
      debutDeSegment_(debutDeSegment),
      debutDePhrase_(debutDePhrase),
      formes_(kdt::ListePretee<_typForme>::Prends()) {
  if (texte_.EstNulle()) texte_ = ChaineN("");
  // The scan relies on increasing offsets: a list out of order is put right.
  if (!std::is_sorted(frontieres_.begin(), frontieres_.end())) std::sort(frontieres_.begin(), frontieres_.end());
  frontieres_.erase(std::unique(frontieres_.begin(), frontieres_.end()), frontieres_.end());
  table_.max_load_factor(0.8f);
}

void DetecteurFormesSpeciales::Reprends(const ChaineN& texte, bool debutDeSegment, bool debutDePhrase) {
  texte_ = texte;
  if (texte_.EstNulle()) texte_ = ChaineN("");
  chaineling::JetonisePourFormesSpeciales(texte_, frontieres_);
  debutDeSegment_ = debutDeSegment;
  debutDePhrase_ = debutDePhrase;
  formes_.clear();
  while (!presentes_.empty()) presentesLibres_.push_back(presentes_.extract(presentes_.begin()));
}

DetecteurFormesSpeciales::TableIntervalles& DetecteurFormesSpeciales::TableVide() {
  while (!table_.empty()) tableLibres_.push_back(table_.extract(table_.begin()));
  return table_;
}

void DetecteurFormesSpeciales::Reclame(TableIntervalles& table, std::uint64_t debut, std::uint64_t fin) {
  if (const auto it = table.find(debut); it != table.end()) {
    it->second = fin;
    return;
  }
  if (tableLibres_.empty()) {
    table.emplace(debut, fin);
    return;
  }
  TableIntervalles::node_type noeud = std::move(tableLibres_.back());
  tableLibres_.pop_back();
  noeud.key() = debut;
  noeud.mapped() = fin;
  table.insert(std::move(noeud));
}

void DetecteurFormesSpeciales::AjouteALaListe(const _typForme& forme) {
  formes_.push_back(forme);
  const ClePresenceForme cle = ClePresence(forme);
  if (presentesLibres_.empty() || presentes_.count(cle)) {
    presentes_.insert(cle);
    return;
  }
  Presentes::node_type noeud = std::move(presentesLibres_.back());
  presentesLibres_.pop_back();
  noeud.value() = cle;
  presentes_.insert(std::move(noeud));
}

// The lists go back to the thread's spare ones: the next detector and the
// next boundary list are built in their storage.
DetecteurFormesSpeciales::~DetecteurFormesSpeciales() {
  kdt::ListePretee<std::uint64_t>::Rends(std::move(frontieres_));
  kdt::ListePretee<_typForme>::Rends(std::move(formes_));
}

bool DetecteurFormesSpeciales::FormeEstInvalide(const _typForme&) { return false; }
bool DetecteurFormesSpeciales::IdentificateurEstValide(const ChaineN&, std::uint64_t) { return true; }

#define VERBULE_SCANNEUR_PAR_DEFAUT(nom)                                                                      \
  bool DetecteurFormesSpeciales::nom(const char16_t*, std::uint64_t, std::size_t&, TableIntervalles&, bool) { \
    return false;                                                                                             \
  }
VERBULE_SCANNEUR_PAR_DEFAUT(ScanEnumerateur)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanFraction)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanIntervalle)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreNegatifGroupe)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreNegatifMilliers)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreNegatifDecimalesGroupees)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreNegatifEntierMilliers)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreNegatifDecimal)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreGroupe)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreMilliers)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreDecimalesGroupeesVirgule)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreDecimalesGroupeesPoint)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreEntierMilliers)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreDecimalVirgule)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreDecimalPoint)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNombreEntier)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanChiffreRomainMajuscules)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanChiffreRomainMinuscules)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanNumero)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanIdentificateur)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanPonctuationRepetee)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanInitialesPointees)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanMontantSansCentimes)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanJoursCoordonnes)
VERBULE_SCANNEUR_PAR_DEFAUT(ScanUniteExposant)
#undef VERBULE_SCANNEUR_PAR_DEFAUT

bool DetecteurFormesSpeciales::AjouteForme(_typForme forme, TableIntervalles& table, std::size_t& indice,
                                           bool enregistre, bool avance) {
  const std::uint64_t fin = forme.Debut + forme.Longueur;
  if (forme.Longueur == 0 || fin > Longueur() || FormeEstInvalide(forme) || FormeEstPresente(forme)) return false;
  if (!EstFrontiere(forme.Debut) || !EstFrontiere(fin)) return false;
  AjouteALaListe(forme);
  if (avance) AvanceIndexFrontiereJeton(indice, fin);
  if (!enregistre) return false;
  Reclame(table, forme.Debut, fin);
  return true;
}

void DetecteurFormesSpeciales::ExecutePasse(Scanneur scanneur, bool enregistre, TableIntervalles& table,
                                            bool (*filtre)(char16_t)) {
  const char16_t* donnees = texte_.Donnees();
  formes_speciales::ParcourtFrontieres(
      frontieres_, Longueur(), table, [&](std::size_t& i, std::uint64_t fin) { AvanceIndexFrontiereJeton(i, fin); },
      [&](std::size_t, std::uint64_t b) { return !filtre || filtre(donnees[b]); },
      [&](std::size_t& i, std::uint64_t b) { (this->*scanneur)(donnees + b, b, i, table, enregistre); });
}

bool DetecteurFormesSpeciales::FormeEstPresente(const _typForme& forme) const {
  return presentes_.count(ClePresence(forme)) != 0;
}

void DetecteurFormesSpeciales::AvanceIndexFrontiereJeton(std::size_t& indice, std::uint64_t fin) const {
  auto k =
      static_cast<std::size_t>(std::lower_bound(frontieres_.begin(), frontieres_.end(), fin) - frontieres_.begin());
  if (k > 0 && k - 1 > indice) indice = k - 1;
}

bool DetecteurFormesSpeciales::EstFrontiere(std::uint64_t position) const {
  return std::binary_search(frontieres_.begin(), frontieres_.end(), position);
}

std::uint64_t DetecteurFormesSpeciales::Frontiere(std::size_t i) const {
  if (i >= frontieres_.size()) kdt::exceptions::LanceIndexHorsBorne(i, frontieres_.size());
  return frontieres_[i];
}

bool DetecteurFormesSpeciales::FractionOuIntervalleEstValide(const ChaineN& texte, std::uint64_t debut) const {
  // Refused: the inside of a longer number (a digit, or a digit and a decimal
  // separator or a slash, right before it), and a text that does not end with
  // a digit or a separator unless it is one fraction sign.
  if (texte.EstVide()) return false;
  const auto d = static_cast<std::int64_t>(debut);
  const char16_t avant = Car(d - 1);
  if (EstChiffreAscii(avant) || avant == u'/' || ((avant == u'.' || avant == u',') && EstChiffreAscii(Car(d - 2))))
    return false;
  const char16_t dernier = texte[texte.Longueur() - 1];
  return texte.Longueur() == 1 || EstChiffreAscii(dernier) || dernier == u'.' || dernier == u',';
}

bool DetecteurFormesSpeciales::VerifierValiditayIdentificateur(const ChaineN& texte, std::uint64_t) const {
  return texte.Contient(u"://") || (texte.Contient(u"@") && texte.Contient(u".")) ||
         chaineling::EgalSansCasse(texte.SousChaine(0, 4), u"www.");
}

bool DetecteurFormesSpeciales::PeutEtreIdentificateur(std::uint64_t position) const {
  bool lettre = false, chiffre = false;
  std::uint64_t k = position;
  for (; EstLettreAscii(Car(k)) || EstChiffreAscii(Car(k)); ++k) (EstChiffreAscii(Car(k)) ? chiffre : lettre) = true;
  return k - position >= 2 && lettre && chiffre;
}

bool DetecteurFormesSpeciales::Propose(std::uint32_t type, std::uint64_t debut, std::uint64_t fin, std::int32_t format,
                                       std::size_t& indice, TableIntervalles& table, bool enregistre) {
  return AjouteForme(NouvelleForme(type, debut, fin, format), table, indice, enregistre, true);
}

// ---------------------------------------------------------------------------
// Language-neutral scanners. Each reads the text through Car(), which answers 0
// outside the text, so no reading leaves the buffer.

#define C(k) Car(static_cast<std::int64_t>(b + (k)))

namespace {
// Length of the run of characters passing `test` from offset k of a reader.
template <typename Lire, typename Test>
std::uint64_t Run(Lire lire, std::uint64_t k, Test test, std::uint64_t max = ~0ull) {
  std::uint64_t n = 0;
  while (n < max && test(lire(k + n))) ++n;
  return n;
}

bool EstCarCourriel(char16_t c) {
  return EstLettreAscii(c) || EstChiffreAscii(c) || c == u'.' || c == u'_' || c == u'%' || c == u'+' || c == u'-';
}
bool EstCarHote(char16_t c) { return EstLettreAscii(c) || EstChiffreAscii(c) || c == u'-' || c == u'.'; }

// Length of the e-mail address at offset 0 of a reader, 0 when none: a local
// part starting with a letter or digit, «@», then a host; a full stop after
// the address ends the sentence and is not part of it.
template <typename Lire>
std::uint64_t LongueurCourriel(Lire lire) {
  if (!EstLettreAscii(lire(0)) && !EstChiffreAscii(lire(0))) return 0;
  const std::uint64_t l = Run(lire, 0, EstCarCourriel);
  if (lire(l) != u'@') return 0;
  std::uint64_t h = Run(lire, l + 1, EstCarHote);
  while (h > 0 && lire(l + h) == u'.') --h;
  return h == 0 ? 0 : l + 1 + h;
}
}  // namespace

bool chaineling::ChaineEstUneAdresseElectronique(const ChaineN& texte) {
  const std::uint64_t n = LongueurCourriel(
      [&](std::uint64_t k) { return k < texte.Longueur() ? texte[static_cast<std::size_t>(k)] : char16_t(0); });
  return n != 0 && n == texte.Longueur() && !UrlInvalide(texte);
}

bool DetecteurFormesSpeciales::ScanTelNumerosEurope(const char16_t*, std::uint64_t b, std::size_t& i,
                                                    TableIntervalles& t, bool e) {
  auto lire = [&](std::uint64_t k) { return C(k); };
  if (EstChiffreAscii(C(-1)) || C(-1) == u'+') return false;
  std::uint64_t k = 0;
  std::uint64_t groupes = 5;
  if (C(0) == u'+') {  // +33 1 23 45 67 89
    std::uint64_t n = Run(lire, 1, EstChiffreAscii);
    if (n < 2 || n > 3 || C(1 + n) != u' ' || !EstChiffre19(C(2 + n)) || C(3 + n) != u' ') return false;
    k = 3 + n;
    groupes = 4;
  } else {
    if (Run(lire, 0, EstChiffreAscii) != 2) return false;
    k = 2;
    groupes = 4;
  }
  const char16_t sep = C(k);
  if (sep != u' ' && sep != u'.' && sep != u'-') return false;
  for (std::uint64_t g = 0; g < groupes; ++g) {
    if (C(k) != sep || Run(lire, k + 1, EstChiffreAscii) != 2) return false;
    k += 3;
  }
  return Propose(22, b, b + k, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanDate(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t, bool e) {
  auto lire = [&](std::uint64_t k) { return C(k); };
  if (EstChiffreAscii(C(-1))) return false;
  std::uint64_t nj = Run(lire, 0, EstChiffreAscii);
  const char16_t sep = C(nj);
  if (nj < 1 || nj > 2 || (sep != u'/' && sep != u'.' && sep != u'-')) return false;
  std::uint64_t nm = Run(lire, nj + 1, EstChiffreAscii);
  if (nm < 1 || nm > 2 || C(nj + 1 + nm) != sep) return false;
  std::uint64_t na = Run(lire, nj + 2 + nm, EstChiffreAscii);
  if (na != 2 && na != 4) return false;
  int jour = 0, mois = 0;
  for (std::uint64_t k = 0; k < nj; ++k) jour = jour * 10 + (C(k) - u'0');
  for (std::uint64_t k = 0; k < nm; ++k) mois = mois * 10 + (C(nj + 1 + k) - u'0');
  if (jour < 1 || jour > 31 || mois < 1 || mois > 12) return false;
  return Propose(3, b, b + nj + 2 + nm + na, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanDimensionImp(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                                bool e) {
  auto lire = [&](std::uint64_t k) { return C(k); };
  std::uint64_t np = Run(lire, 0, EstChiffreAscii);
  if (np == 0 || (C(np) != u'\'' && C(np) != u'\u2032')) return false;
  std::uint64_t npo = Run(lire, np + 1, EstChiffreAscii);
  if (npo == 0 || (C(np + 1 + npo) != u'"' && C(np + 1 + npo) != u'\u2033')) return false;
  return Propose(27, b, b + np + npo + 2, -1, i, t, e);
}

namespace {
bool EstHeure(int h) { return h >= 0 && h <= 24; }
// The blanks of «14 h 30»: a space, or the non-breaking or narrow one that
// the typography settings ask for.
bool EstBlancDHeure(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }
}  // namespace

bool DetecteurFormesSpeciales::ScanHeure(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                         bool e) {
  // 14h, 14 h 30, 8h05
  auto lire = [&](std::uint64_t k) { return C(k); };
  if (EstChiffreAscii(C(-1))) return false;
  std::uint64_t nh = Run(lire, 0, EstChiffreAscii);
  if (nh < 1 || nh > 2) return false;
  int h = nh == 1 ? C(0) - u'0' : (C(0) - u'0') * 10 + (C(1) - u'0');
  std::uint64_t k = nh + Run(lire, nh, EstBlancDHeure, 1);
  if (!EstHeure(h) || C(k) != u'h') return false;
  ++k;
  std::uint64_t s = Run(lire, k, EstBlancDHeure, 1);
  if (Run(lire, k + s, EstChiffreAscii) == 2 && C(k + s) <= u'5') k += s + 2;
  if (EstAlphaNumerique(C(k))) return false;
  return Propose(8, b, b + k, 3, i, t, e);
}

namespace {
// hh:mm, hh:mm:ss from k; answers the length read (0 when none) and the parts.
template <typename Lire>
std::uint64_t LisHeureDeuxPoints(Lire lire, int& parties) {
  std::uint64_t nh = Run(lire, 0, EstChiffreAscii);
  if (nh < 1 || nh > 2) return 0;
  int h = nh == 1 ? lire(0) - u'0' : (lire(0) - u'0') * 10 + (lire(1) - u'0');
  if (!EstHeure(h)) return 0;
  std::uint64_t k = nh;
  parties = 1;
  while (parties < 3 && lire(k) == u':' && Run(lire, k + 1, EstChiffreAscii) == 2 && lire(k + 1) <= u'5') {
    k += 3;
    ++parties;
  }
  return parties > 1 && !EstChiffreAscii(lire(k)) && lire(k) != u':' ? k : 0;
}
}  // namespace

bool DetecteurFormesSpeciales::ScanHeureHHMMSS(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                               bool e) {
  int parties = 0;
  std::uint64_t n = LisHeureDeuxPoints([&](std::uint64_t k) { return C(k); }, parties);
  return n && parties == 3 && !EstChiffreAscii(C(-1)) && Propose(8, b, b + n, 4, i, t, e);
}

bool DetecteurFormesSpeciales::ScanHeureHHMM(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                             bool e) {
  int parties = 0;
  std::uint64_t n = LisHeureDeuxPoints([&](std::uint64_t k) { return C(k); }, parties);
  return n && parties == 2 && !EstChiffreAscii(C(-1)) && Propose(8, b, b + n, 5, i, t, e);
}

bool DetecteurFormesSpeciales::ScanInitialesPossiblesPourNP(const char16_t*, std::uint64_t b, std::size_t& i,
                                                            TableIntervalles& t, bool e) {
  // «J. Dupont»: the initial before a capitalised word.
  if (!EstMajusculeLatine(C(0)) || C(1) != u'.' || UC::EstLettre(C(-1))) return false;
  std::uint64_t k = 2;
  while (C(k) == u' ') ++k;
  if (k == 2 || !EstMajusculeLatine(C(k)) || !UC::EstMinuscule(C(k + 1))) return false;
  return Propose(24, b, b + 2, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanEmoticones(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                              bool e) {
  static constexpr std::array<std::u16string_view, 12> kEmoticones = {u":-)", u":-(", u";-)", u":-D", u":-P", u":)",
                                                                      u":(",  u";)",  u":D",  u":P",  u"^^",  u"<3"};
  for (std::u16string_view m : kEmoticones) {
    std::uint64_t k = 0;
    while (k < m.size() && C(k) == m[k]) ++k;
    if (k == m.size() && !EstAlphaNumerique(C(k))) return Propose(25, b, b + k, -1, i, t, e);
  }
  return false;
}

bool DetecteurFormesSpeciales::ScanPositionGeo(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                               bool e) {
  // 45°30′12″N, 45° 30′ N: degrees, optional minutes and seconds, a cardinal point.
  // Format 15; 17 when blanks stand inside (then refused by the language check).
  auto lire = [&](std::uint64_t k) { return C(k); };
  std::uint64_t k = Run(lire, 0, EstChiffreAscii);
  if (k == 0 || k > 3 || C(k) != u'\u00B0') return false;
  ++k;
  bool blanc = false;
  for (char16_t marque : {u'\u2032', u'\u2033'}) {
    std::uint64_t s = Run(lire, k, [](char16_t c) { return c == u' '; });
    std::uint64_t n = Run(lire, k + s, EstChiffreAscii);
    if (n >= 1 && n <= 2 && C(k + s + n) == marque) {
      blanc |= s > 0;
      k += s + n + 1;
    }
  }
  std::uint64_t s = Run(lire, k, [](char16_t c) { return c == u' '; });
  const char16_t p = C(k + s);
  if ((p != u'N' && p != u'S' && p != u'E' && p != u'O' && p != u'W') || UC::EstLettre(C(k + s + 1))) return false;
  blanc |= s > 0;
  return Propose(14, b, b + k + s + 1, blanc ? 17 : 15, i, t, e);
}

bool DetecteurFormesSpeciales::ScanInitiales(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                             bool e) {
  // A capital and a full stop standing alone: «M.», «J.».
  if (!EstMajusculeLatine(C(0)) || C(1) != u'.' || UC::EstLettre(C(-1)) || UC::EstLettre(C(2))) return false;
  return Propose(10, b, b + 2, -1, i, t, e);
}

namespace {
// Runs of digits separated by the given separators; `tailles` gives each run's
// length. Answers the length read or 0.
template <typename Lire>
std::uint64_t LisGroupes(Lire lire, std::uint64_t k, std::initializer_list<int> tailles, std::u16string_view seps) {
  std::uint64_t debut = k;
  bool premier = true;
  for (int n : tailles) {
    if (!premier) {
      if (seps.find(lire(k)) == seps.npos) return 0;
      ++k;
    }
    premier = false;
    if (Run(lire, k, EstChiffreAscii) != static_cast<std::uint64_t>(n)) return 0;
    k += n;
  }
  return k - debut;
}
}  // namespace

bool DetecteurFormesSpeciales::ScanNoTelAmerique(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                                 bool e) {
  // (514) 555-1234, 514-555-1234
  auto lire = [&](std::uint64_t k) { return C(k); };
  if (EstChiffreAscii(C(-1))) return false;
  std::uint64_t n = 0;
  if (C(0) == u'(' && Run(lire, 1, EstChiffreAscii) == 3 && C(4) == u')' && C(5) == u' ') {
    std::uint64_t r = LisGroupes(lire, 6, {3, 4}, u"-");
    if (r) n = 6 + r;
  } else {
    n = LisGroupes(lire, 0, {3, 3, 4}, u"-");
  }
  return n && !EstChiffreAscii(C(n)) && Propose(22, b, b + n, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanNoTelFormatNordAmericain(const char16_t*, std::uint64_t b, std::size_t& i,
                                                            TableIntervalles& t, bool e) {
  // 1-800-555-1234, 1 514 555 1234
  auto lire = [&](std::uint64_t k) { return C(k); };
  if (EstChiffreAscii(C(-1)) || C(0) != u'1') return false;
  std::uint64_t n = LisGroupes(lire, 0, {1, 3, 3, 4}, u"- .");
  return n && !EstChiffreAscii(C(n)) && Propose(22, b, b + n, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanNoTelChiffreLettreRestrictif(const char16_t*, std::uint64_t b, std::size_t& i,
                                                                TableIntervalles& t, bool e) {
  // 1-800-FLEURS: a prefix, three digits, and four to seven capitals.
  auto lire = [&](std::uint64_t k) { return C(k); };
  if (EstChiffreAscii(C(-1)) || C(0) != u'1') return false;
  std::uint64_t n = LisGroupes(lire, 0, {1, 3}, u"-");
  if (!n || C(n) != u'-') return false;
  std::uint64_t l = Run(lire, n + 1, [](char16_t c) { return c >= u'A' && c <= u'Z'; });
  if (l < 4 || l > 7 || EstAlphaNumerique(C(n + 1 + l))) return false;
  return Propose(22, b, b + n + 1 + l, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanEnumerateurTermineAvecBlancs(const char16_t*, std::uint64_t b, std::size_t& i,
                                                                TableIntervalles& t, bool e) {
  // A bullet opening the segment, followed by blanks: «- », «• », «* ».
  if (b != 0 || !debutDeSegment_) return false;
  constexpr std::u16string_view kPuces = u"-*\u2022\u25E6\u25AA\u2013\u2014";
  if (kPuces.find(C(0)) == kPuces.npos || !UC::EstBlanc(C(1))) return false;
  return AjouteForme(NouvelleForme(5, b, b + 1, -1, 0), t, i, e, true);
}

bool DetecteurFormesSpeciales::ScanCourriel(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                            bool e) {
  const std::uint64_t n = LongueurCourriel([&](std::uint64_t k) { return C(k); });
  return n != 0 && Propose(23, b, b + n, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanURL(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t, bool e) {
  static constexpr std::array<std::u16string_view, 4> kDebuts = {u"https://", u"http://", u"ftp://", u"www."};
  std::uint64_t k = 0;
  for (std::u16string_view d : kDebuts) {
    std::uint64_t n = 0;
    while (n < d.size() && UC::Minuscule(C(n)) == d[n]) ++n;
    if (n == d.size()) {
      k = n;
      break;
    }
  }
  if (k == 0) return false;
  auto lire = [&](std::uint64_t p) { return C(p); };
  k += Run(lire, k, [](char16_t c) { return c > u' ' && c < 0x7F && c != u'"' && c != u'<' && c != u'>'; });
  constexpr std::u16string_view kFinales = u".,;:!?)]'";
  while (k > 0 && kFinales.find(C(k - 1)) != kFinales.npos) --k;
  return Propose(23, b, b + k, -1, i, t, e);
}

namespace {
bool EstCarMotClic(char16_t c) { return EstAlphaNumerique(c) || c == u'_'; }
}  // namespace

bool DetecteurFormesSpeciales::ScanHashtag(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                           bool e) {
  if (C(0) != u'#' || !UC::EstLettre(C(1)) || EstAlphaNumerique(C(-1))) return false;
  std::uint64_t n = 1 + Run([&](std::uint64_t k) { return C(k); }, 1, EstCarMotClic);
  // Heuristic of ours: a hyphen between letters or digits goes on with the
  // name of a chat channel («#debian-devel-fr»).
  while (C(n) == u'-' && EstAlphaNumerique(C(n - 1)) && EstAlphaNumerique(C(n + 1)))
    n += 1 + Run([&](std::uint64_t k) { return C(k); }, n + 1, EstCarMotClic);
  return Propose(7, b, b + n, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanInterpellation(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                                  bool e) {
  if (C(0) != u'@' || !UC::EstLettre(C(1)) || EstAlphaNumerique(C(-1))) return false;
  std::uint64_t n = 1 + Run([&](std::uint64_t k) { return C(k); }, 1, EstCarMotClic);
  return Propose(7, b, b + n, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanCodePostal(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                              bool e) {
  // Five digits from 01000 to 98999, standing alone.
  auto lire = [&](std::uint64_t k) { return C(k); };
  if (EstAlphaNumerique(C(-1)) || Run(lire, 0, EstChiffreAscii) != 5 || UC::EstLettre(C(5))) return false;
  if ((C(0) == u'0' && C(1) == u'0') || (C(0) == u'9' && C(1) == u'9')) return false;
  return Propose(15, b, b + 5, 7, i, t, e);
}

// An absolute or home-relative path: «/» or «~» not glued to a word, then
// path characters (letters, digits, «._-+~/», the wildcard «*») with at least one letter
// after a «/»; a final «.,;:!?)» is left to the sentence.
bool DetecteurFormesSpeciales::ScanCheminUnix(std::uint64_t b, std::size_t& i, TableIntervalles& t, bool e) {
  const char16_t avant = C(-1);
  if (EstAlphaNumerique(avant) || avant == u'/' || avant == u'~' || avant == u'.' || avant == u'-') return false;
  auto estCar = [](char16_t c) {
    return EstAlphaNumerique(c) || c == u'.' || c == u'_' || c == u'-' || c == u'+' || c == u'~' || c == u'/' ||
           c == u'*';
  };
  std::uint64_t k = 0;
  bool lettreApresBarre = false, barre = false;
  while (estCar(C(k))) {
    if (C(k) == u'/')
      barre = true;
    else if (barre && UC::EstLettre(C(k)))
      lettreApresBarre = true;
    ++k;
  }
  constexpr std::u16string_view kFinales = u".,;:!?)";
  while (k > 1 && kFinales.find(C(k - 1)) != kFinales.npos) --k;
  if (!lettreApresBarre || (C(0) == u'~' && C(1) != u'/' && !UC::EstLettre(C(1)))) return false;
  return Propose(4, b, b + k, -1, i, t, e);
}

namespace {

bool EstCarNomFichier(char16_t c) {
  return EstLettreAscii(c) || EstChiffreAscii(c) || c == u'_' || c == u'-' || c == u'+';
}

// Extensions (and suffixes) of file names and the commonest domain endings,
// in lower case; none is a French word read after a full stop, so that
// «fin.Il» or «partie.Elle», a missing space, stays two words.
bool EstExtensionConnue(std::u16string_view x) {
  static constexpr std::u16string_view kExtensions[] = {
      u"ac",     u"am",  u"asc",   u"bak",   u"bin",  u"bz2",  u"cc",    u"cfg",    u"changes", u"cmake",   u"cnf",
      u"conf",   u"com", u"cpp",   u"crt",   u"css",  u"csv",  u"db",    u"deb",    u"debian",  u"desktop", u"diff",
      u"dll",    u"dsc", u"dtd",   u"exe",   u"gif",  u"gpg",  u"guess", u"gz",     u"h",       u"hpp",     u"htm",
      u"html",   u"img", u"ini",   u"iso",   u"jpeg", u"jpg",  u"js",    u"json",   u"key",     u"list",    u"lock",
      u"log",    u"m4",  u"md",    u"mount", u"net",  u"new",  u"old",   u"org",    u"orig",    u"pdf",     u"pem",
      u"php",    u"pl",  u"png",   u"py",    u"rej",  u"sgml", u"sh",    u"socket", u"sub",     u"svg",     u"tar",
      u"target", u"tgz", u"timer", u"txt",   u"udeb", u"xml",  u"xz",    u"yaml"};
  return std::find(std::begin(kExtensions), std::end(kExtensions), x) != std::end(kExtensions);
}

// Heuristic of ours: a noun that announces a file name right before offset 0
// and its blank («le fichier .htaccess», «le répertoire .d»): there a dot
// opening a word is no misplaced full stop («fin .il»).
template <typename Lire>
bool ApresNomDeFichier(Lire lire) {
  static constexpr std::u16string_view kNoms[] = {
      u"commande",       u"commandes",       u"dossier",         u"dossiers",        u"extension", u"extensions",
      u"fichier",        u"fichiers",        u"option",          u"options",         u"variable",  u"variables",
      u"param\u00E8tre", u"param\u00E8tres", u"r\u00E9pertoire", u"r\u00E9pertoires"};
  std::int64_t d = -1;
  if (!UC::EstBlanc(lire(d))) return false;
  while (d > -4 && UC::EstBlanc(lire(d))) --d;
  char16_t mot[12];
  std::size_t n = 0;
  for (; n < 12 && UC::EstLettre(lire(d - static_cast<std::int64_t>(n))); ++n)
    mot[11 - n] = UC::Minuscule(lire(d - static_cast<std::int64_t>(n)));
  if (n == 0 || n == 12) return false;
  const std::u16string_view v(mot + 12 - n, n);
  return std::find(std::begin(kNoms), std::end(kNoms), v) != std::end(kNoms);
}

// Length of the file name at offset 0 of a reader, 0 when none: a name
// without a folder, «file.old», «NEWS.Debian», «sources.list.d» (a name, then
// dotted parts one of which is a known extension), a dotted name of three
// parts or more («lxc.start.order»: ours) or one right after a noun that
// announces it («l'option mkfs.vfat»), a pattern «*.desktop», a
// known extension alone after a blank («.gz»), or a search term «?widen»
// glued to its question mark. Nothing is glued before it, and a final full
// stop is left to the sentence.
template <typename Lire>
std::uint64_t LongueurNomFichier(Lire lire) {
  const char16_t avant = lire(-1);
  if (EstAlphaNumerique(avant) || std::u16string_view(u"./~-*?").find(avant) != std::u16string_view::npos) return 0;
  if (lire(0) == u'?') {
    if (!EstLettreAscii(lire(1)) || !UC::EstMinuscule(lire(1))) return 0;
    const std::uint64_t n = 1 + Run(lire, 1, EstCarNomFichier);
    return n >= 4 ? n : 0;
  }
  const bool etoile = lire(0) == u'*', seule = lire(0) == u'.' && UC::EstBlanc(avant);
  if (!etoile && !seule && !EstLettreAscii(lire(0))) return 0;
  std::uint64_t k = etoile ? 1 : seule ? 0 : Run(lire, 0, EstCarNomFichier);
  bool extension = false, partie = false;
  // Parts after a dot, each opening with a digit or a lower-case letter (a
  // capital there is a missing space after a full stop: «suivante.Ensuite»).
  int parties = 0;
  bool minuscules = true;
  while (lire(k) == u'.' && EstCarNomFichier(lire(k + 1))) {
    const char16_t c = lire(k + 1);
    ++parties;
    minuscules = minuscules && (EstChiffreAscii(c) || (EstLettreAscii(c) && !UC::EstMajuscule(c)));
    const std::uint64_t n = Run(lire, k + 1, EstCarNomFichier);
    if (!extension && n <= 7) {
      char16_t x[7];
      for (std::uint64_t p = 0; p < n; ++p) x[p] = UC::Minuscule(lire(k + 1 + p));
      extension = EstExtensionConnue(std::u16string_view(x, n));
    }
    k += 1 + n;
    partie = true;
  }
  const char16_t apres = lire(k);
  if (!partie || EstAlphaNumerique(apres) || apres == u'@' || apres == u'\'' || apres == u'\u2019') return 0;
  const bool nom = !etoile && !seule && minuscules;
  return extension || ((seule || nom) && ApresNomDeFichier(lire)) || (nom && parties >= 2) ||
                 (etoile && UC::EstLettre(lire(2)))
             ? k
             : 0;
}

// Length of the relative path at offset 0 of a reader, 0 when none: lower
// case names joined by «/», «incoming/» or «debian-installer/binary-arch»,
// a name may hold the wildcard «*» («configs/*_defconfig»); unless the path
// ends with its «/», one of its names holds a «-», «_», «.», «*» or a digit,
// so that «et/ou» or «km/h» stay words. Ours: a name may also be in
// capitals, which mark the path as well when there are two or more of them
// («NT/2000», «MM/DD», «dm-crypt/LUKS», «DEFAULT_A/DEFAULT_B»); a name
// mixing both cases («Entrée/Sortie»), or a version of digits and dots
// after capitals («HTTP/1.0», set beside its noun), makes no path.
template <typename Lire>
std::uint64_t LongueurCheminRelatif(Lire lire) {
  auto estCar = [](char16_t c) {
    return EstLettreAscii(c) || EstChiffreAscii(c) || c == u'-' || c == u'_' || c == u'.' || c == u'*';
  };
  const char16_t avant = lire(-1);
  if (EstAlphaNumerique(avant) || std::u16string_view(u"./~-").find(avant) != std::u16string_view::npos ||
      !EstLettreAscii(lire(0)))
    return 0;
  std::uint64_t k = 0, barres = 0;
  bool marque = false, capitales = false, version = false;
  for (;;) {
    const std::uint64_t debut = k;
    int majuscules = 0, minuscules = 0;
    bool chiffresEtPoints = true, decimale = false;
    while (estCar(lire(k))) {
      const char16_t c = lire(k);
      if (!EstLettreAscii(c))
        marque = true;
      else
        ++(UC::EstMajuscule(c) ? majuscules : minuscules);
      chiffresEtPoints = chiffresEtPoints && (EstChiffreAscii(c) || c == u'.');
      decimale = decimale || (EstChiffreAscii(c) && k > debut && lire(k - 1) == u'.');
      ++k;
    }
    if (majuscules > 0 && minuscules > 0) return 0;
    capitales = capitales || majuscules >= 2;
    version = version || (chiffresEtPoints && decimale);
    if (k == debut || lire(k) != u'/') break;
    ++k;
    ++barres;
  }
  while (k > 0 && lire(k - 1) == u'.') --k;
  const char16_t apres = lire(k);
  if (barres == 0 || EstAlphaNumerique(apres) || apres == u'/' || apres == u'\'' || apres == u'\u2019') return 0;
  if (capitales && version) return 0;
  return lire(k - 1) == u'/' || marque || capitales ? k : 0;
}

// Length of a manual page reference at offset 0 of a reader, 0 when none: a
// program name (letters, digits, «_-+.», the first a letter) glued to its
// section in brackets, a digit and up to three lower-case letters or digits
// («recode(1)», «mkfs.vfat(8)», «printf(3pm)»). Nothing is glued before the
// name nor after the bracket.
template <typename Lire>
std::uint64_t LongueurRenvoiManuel(Lire lire) {
  const char16_t avant = lire(-1);
  if (EstAlphaNumerique(avant) || std::u16string_view(u"./~-*?").find(avant) != std::u16string_view::npos ||
      !EstLettreAscii(lire(0)))
    return 0;
  std::uint64_t k = Run(lire, 0, [](char16_t c) { return EstCarNomFichier(c) || c == u'.'; });
  if (lire(k - 1) == u'.') return 0;
  const int section =
      LongueurSectionDeManuel([&lire, k](std::int64_t p) { return lire(static_cast<std::int64_t>(k) + p); });
  if (section == 0) return 0;
  k += static_cast<std::uint64_t>(section);
  return EstAlphaNumerique(lire(k)) ? 0 : k;
}

// Length of a command-line option at offset 0 of a reader, 0 when none: «-v»,
// «-rf» (a dash and one to three letters or digits, the first a letter) or
// «--compare-versions» (two dashes, a letter, then letters, digits, dashes),
// after a blank and before a blank or a sign. A word glued to a dash at the
// start of a line («-Oui») or inside a word («peut-être») is none, nor a
// French suffix cut off by a blank («ces pommes -ci», «donne -le»).
template <typename Lire>
std::uint64_t LongueurOption(Lire lire) {
  static constexpr std::u16string_view kSuffixes[] = {u"ce",  u"ci",  u"en",  u"il", u"ils", u"je",  u"la", u"le",
                                                      u"les", u"lui", u"moi", u"on", u"t",   u"toi", u"tu", u"y"};
  if (lire(0) != u'-' || !EstEspace(lire(-1))) return 0;
  const bool longue = lire(1) == u'-';
  const std::uint64_t k = longue ? 2 : 1;
  if (!EstLettreAscii(lire(k))) return 0;
  const std::uint64_t n = longue
                              ? Run(lire, k, [](char16_t c) { return EstAlphaNumerique(c) || c == u'-' || c == u'_'; })
                              : Run(lire, k, EstAlphaNumerique);
  if ((longue && n < 2) || (!longue && n > 3)) return 0;
  if (!longue) {
    char16_t x[3] = {};
    for (std::uint64_t p = 0; p < n; ++p) x[p] = lire(k + p);
    if (std::find(std::begin(kSuffixes), std::end(kSuffixes), std::u16string_view(x, n)) != std::end(kSuffixes))
      return 0;
  }
  const char16_t apres = lire(k + n);
  if (apres == u'-' || apres == u'_' || apres == u'\'' || apres == u'\u2019' || apres == u'@' || apres == u'/' ||
      (apres == u'.' && EstAlphaNumerique(lire(k + n + 1))))
    return 0;
  return k + n;
}

}  // namespace

bool DetecteurFormesSpeciales::ScanCheminWindows(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                                 bool e) {
  // C:\dossier\fichier, \\serveur\partage; /etc/apt/sources.list, ~/.profil, ~jean/notes.txt;
  // file.old, *.desktop, ?widen; incoming/, debian-installer/binary-arch; -v, --help; recode(1)
  std::uint64_t k = 0;
  if (EstLettreAscii(C(0)) && C(1) == u':' && C(2) == u'\\') {
    k = 3;
  } else if (C(0) == u'\\' && C(1) == u'\\' && EstAlphaNumerique(C(2))) {
    k = 2;
  } else if (C(0) == u'/' || C(0) == u'~') {
    return ScanCheminUnix(b, i, t, e);
  } else {
    const auto lire = [&](std::int64_t p) { return C(p); };
    if (EstLettreAscii(C(0))) {
      // A word, the commonest boundary here, is a file name only with a «.»
      // in its run of name characters, a path only with a «/» after it and a
      // manual page only with a «(» after it.
      // (A «.» is a name character: the run's end is never one.)
      bool point = false;
      const std::uint64_t q = Run(lire, 0, [&point](char16_t c) {
        point |= c == u'.';
        return EstCarNomFichier(c) || c == u'.';
      });
      if (!point && C(q) != u'/' && C(q) != u'(') return false;
    }
    const std::uint64_t n = std::max({LongueurNomFichier(lire), LongueurCheminRelatif(lire), LongueurOption(lire),
                                      LongueurRenvoiManuel(lire)});
    return n != 0 && Propose(4, b, b + n, -1, i, t, e);
  }
  if (UC::EstLettre(C(-1))) return false;
  k += Run([&](std::uint64_t p) { return C(p); }, k, [](char16_t c) { return c > u' ' && c != 0xFFFF && c != u'"'; });
  constexpr std::u16string_view kFinales = u".,;:!?)";
  while (k > 3 && kFinales.find(C(k - 1)) != kFinales.npos) --k;
  return Propose(4, b, b + k, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanSuiteDeSoulignes(const char16_t*, std::uint64_t b, std::size_t& i,
                                                    TableIntervalles& t, bool e) {
  std::uint64_t n = Run([&](std::uint64_t k) { return C(k); }, 0, [](char16_t c) { return c == u'_'; });
  return n >= 2 && Propose(25, b, b + n, -1, i, t, e);
}

bool DetecteurFormesSpeciales::ScanSymbole(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                           bool e) {
  constexpr std::u16string_view kSymboles = u"#%*@\\§¶‰†‡•";
  const char16_t c = C(0);
  if (c == 0 || (!QChar(c).isSymbol() && kSymboles.find(c) == kSymboles.npos)) return false;
  return Propose(25, b, b + 1, -1, i, t, e);
}

#undef C
