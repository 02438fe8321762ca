#include "kdt/chaine.h"

#include <algorithm>

#include <QChar>
#include <QString>


namespace kdt {

std::u16string Utf8VersUtf16(std::string_view s, bool* malforme) {
  std::u16string r;
  r.reserve(s.size());
  bool invalide = false;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      r.push_back(c);
      ++i;
      continue;
    }
    // Length of the sequence and the range of its second byte: the ranges
    // leave out overlong forms (C0, C1, E0 80-9F, F0 80-8F), surrogates
    // (ED A0-BF) and code points past U+10FFFF (F4 90-BF, F5-FF).
    std::size_t lon = 0;
    unsigned char bas = 0x80, haut = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      lon = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      lon = 3;
      if (c == 0xE0) bas = 0xA0;
      if (c == 0xED) haut = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      lon = 4;
      if (c == 0xF0) bas = 0x90;
      if (c == 0xF4) haut = 0x8F;
    }
    char32_t cp = lon == 2 ? (c & 0x1F) : lon == 3 ? (c & 0x0F) : (c & 0x07);
    std::size_t k = 1;
    for (; lon != 0 && k < lon && i + k < n; ++k) {
      const unsigned char o = static_cast<unsigned char>(s[i + k]);
      if (o < (k == 1 ? bas : 0x80) || o > (k == 1 ? haut : 0xBF)) break;
      cp = (cp << 6) | (o & 0x3F);
    }
    if (lon == 0 || k < lon) {
      // One replacement per maximal invalid subpart: the lead byte and the
      // continuation bytes that were still valid after it.
      invalide = true;
      r.push_back(u'\uFFFD');
      i += k;
      continue;
    }
    i += lon;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      r.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      r.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      r.push_back(static_cast<char16_t>(cp));
    }
  }
  if (malforme) *malforme = invalide;
  return r;
}

std::string Utf16VersUtf8(std::u16string_view s) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      r.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      r.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      r.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      r.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      r.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return r;
}

ChaineN::ChaineN(const char* utf8) : texte_(utf8 ? Utf8VersUtf16(utf8) : std::u16string()), nulle_(utf8 == nullptr) {}

ChaineN::ChaineN(std::string_view utf8) : texte_(Utf8VersUtf16(utf8)), nulle_(false) {}

ChaineN ChaineN::DepuisUTF8(std::string_view utf8, bool* malforme) { return ChaineN(Utf8VersUtf16(utf8, malforme)); }

std::string ChaineN::PreteUTF8() const { return Utf16VersUtf8(texte_); }

bool ChaineN::CommencePar(const ChaineN& debut) const {
  return texte_.size() >= debut.texte_.size() && texte_.compare(0, debut.texte_.size(), debut.texte_) == 0;
}

bool ChaineN::TerminePar(const ChaineN& fin) const {
  return texte_.size() >= fin.texte_.size() &&
         texte_.compare(texte_.size() - fin.texte_.size(), fin.texte_.size(), fin.texte_) == 0;
}

bool ChaineN::Contient(const ChaineN& partie) const { return texte_.find(partie.texte_) != std::u16string::npos; }

long ChaineN::Trouve(const ChaineN& partie, std::size_t depuis) const {
  if (depuis > texte_.size()) return -1;
  auto p = texte_.find(partie.texte_, depuis);
  return p == std::u16string::npos ? -1 : static_cast<long>(p);
}

ChaineN ChaineN::SousChaine(std::size_t debut, std::size_t longueur) const {
  if (debut >= texte_.size()) return ChaineN(std::u16string());
  return ChaineN(texte_.substr(debut, longueur));
}

ChaineN& ChaineN::Remplace(const ChaineN& de, const ChaineN& vers) {
  nulle_ = false;
  if (de.texte_.empty()) return *this;
  std::u16string r;
  std::size_t i = 0;
  for (;;) {
    auto p = texte_.find(de.texte_, i);
    if (p == std::u16string::npos) break;
    r.append(texte_, i, p - i);
    r.append(vers.texte_);
    i = p + de.texte_.size();
  }
  r.append(texte_, i, std::u16string::npos);
  texte_ = std::move(r);
  return *this;
}

ChaineN& ChaineN::AjouteDebut(const ChaineN& texte) {
  texte_.insert(0, texte.texte_);
  nulle_ = false;
  return *this;
}

ChaineN& ChaineN::AjouteFin(const ChaineN& texte) {
  texte_.append(texte.texte_);
  nulle_ = false;
  return *this;
}

ChaineN& ChaineN::AjouteFin(char16_t c) {
  texte_.push_back(c);
  nulle_ = false;
  return *this;
}

ChaineN& ChaineN::EnleveDebut(std::size_t n) {
  texte_.erase(0, std::min(n, texte_.size()));
  return *this;
}

ChaineN& ChaineN::EnleveFin(std::size_t n) {
  texte_.resize(texte_.size() - std::min(n, texte_.size()));
  return *this;
}

namespace {
// The blanks that typography chooses: no-break, narrow no-break and thin spaces.
bool EstBlancTypographique(char16_t c) { return c == u'\u00A0' || c == u'\u202F' || c == u'\u2009'; }
}  // namespace

ChaineN& ChaineN::ConsolideBlancs() {
  // Most texts are one word or already consolidated: they are left as they are.
  // A lone blank between two characters keeps its kind (the non-breaking or
  // thin space of «14 h», «12 000»); a run of blanks becomes one space.
  const auto seul = [&](std::size_t i) {
    return i > 0 && i + 1 < texte_.size() && !UniCaractere::EstBlanc(texte_[i - 1]) &&
           !UniCaractere::EstBlanc(texte_[i + 1]);
  };
  bool change = false;
  for (std::size_t i = 0; i < texte_.size() && !change; ++i)
    if (UniCaractere::EstBlanc(texte_[i])) change = !seul(i) || (texte_[i] != u' ' && !EstBlancTypographique(texte_[i]));
  if (!change) return *this;
  std::u16string r;
  std::size_t debutBlancs = 0, nbBlancs = 0;
  for (std::size_t i = 0; i < texte_.size(); ++i) {
    const char16_t c = texte_[i];
    if (UniCaractere::EstBlanc(c)) {
      if (!nbBlancs++) debutBlancs = i;
      continue;
    }
    if (nbBlancs && !r.empty()) {
      const char16_t b = texte_[debutBlancs];
      r.push_back(nbBlancs == 1 && EstBlancTypographique(b) ? b : u' ');
    }
    nbBlancs = 0;
    r.push_back(c);
  }
  texte_ = std::move(r);
  return *this;
}

ChaineN& ChaineN::NormaliseApostrophe() {
  for (char16_t& c : texte_)
    if (UniCaractere::EstApostrophe(c)) c = u'\u2019';
  return *this;
}

ChaineN& ChaineN::EnleveCarNonAlpha() {
  std::erase_if(texte_, [](char16_t c) { return !UniCaractere::EstLettre(c); });
  return *this;
}

namespace {
// A ligature written out, or empty for another character.
std::u16string_view LigatureEcrite(char16_t c) {
  switch (c) {
    case u'œ':
      return u"oe";
    case u'Œ':
      return u"OE";
    case u'æ':
      return u"ae";
    case u'Æ':
      return u"AE";
    case u'\uFB00':
      return u"ff";
    case u'\uFB01':
      return u"fi";
    case u'\uFB02':
      return u"fl";
    case u'\uFB03':
      return u"ffi";
    case u'\uFB04':
      return u"ffl";
    case u'\uFB05':
    case u'\uFB06':
      return u"st";
    default:
      return {};
  }
}
}  // namespace

ChaineN& ChaineN::Deligature() {
  // Most texts hold no ligature: they are left as they are. The others are
  // written out in their own buffer, from the end: each character lands at or
  // after its place, once the text is lengthened by what the ligatures add.
  std::size_t ajout = 0;
  for (char16_t c : texte_)
    if (const std::u16string_view e = LigatureEcrite(c); !e.empty()) ajout += e.size() - 1;
  if (ajout == 0) return *this;
  std::size_t i = texte_.size(), j = i + ajout;
  texte_.resize(j);
  while (i-- > 0) {
    const char16_t c = texte_[i];
    const std::u16string_view e = LigatureEcrite(c);
    if (e.empty()) {
      texte_[--j] = c;
    } else {
      j -= e.size();
      std::copy(e.begin(), e.end(), texte_.begin() + static_cast<std::ptrdiff_t>(j));
    }
  }
  return *this;
}

ChaineN& ChaineN::Minusculise() {
  for (char16_t& c : texte_) c = UniCaractere::Minuscule(c);
  return *this;
}

ChaineN& ChaineN::Majusculise() {
  for (char16_t& c : texte_) c = UniCaractere::Majuscule(c);
  return *this;
}

ChaineN& ChaineN::MajusculisePremiereLettre() {
  if (!texte_.empty()) texte_[0] = UniCaractere::Majuscule(texte_[0]);
  return *this;
}

ChaineN ChaineN::operator+(const ChaineN& autre) const {
  ChaineN r(texte_);
  r.texte_ += autre.texte_;
  return r;
}

namespace UniCaractere {

// In ASCII only A-Z are upper case and a-z lower case.
bool EstMajuscule(char16_t c) { return c < 0x80 ? c >= u'A' && c <= u'Z' : QChar(c).isUpper(); }
bool EstMinuscule(char16_t c) { return c < 0x80 ? c >= u'a' && c <= u'z' : QChar(c).isLower(); }
bool EstLettreHorsAscii(char16_t c) { return QChar(c).isLetter(); }

bool EstVoyelleOuH(char16_t c) {
  switch (SansAccent(Minuscule(c))) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
    case u'y':
    case u'h':
      return true;
    default:
      return c == u'œ' || c == u'Œ' || c == u'æ' || c == u'Æ';
  }
}

bool EstFinDeLigne(char16_t c) {
  return c == u'\n' || c == u'\r' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

bool EstInvisible(char16_t c) {
  return c == u'\u200B' || c == u'\u200C' || c == u'\u200D' || c == u'\u2060' || c == u'\uFEFF';
}

bool EstBlancHorsImprimable(char16_t c) {
  return c == u' ' || c == u'\t' || EstFinDeLigne(c) || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009' ||
         c == u'\u2007' || c == u'\u200A' || c == u'\u3000' || (c >= u'\u2000' && c <= u'\u2006');
}

namespace {

bool EstSeparateurDeMotsQt(char16_t c) {
  if (EstBlanc(c)) return true;
  QChar q(c);
  return q.isPunct() || q.isSymbol();
}

// Case and accent folding and the word separators of the first code units,
// computed once: the analyser folds every letter it compares and tests most
// for a separator, and a decomposition costs an allocation.
constexpr char16_t kFinTables = 0x3000;

struct TablesCaracteres {
  char16_t minuscule[kFinTables];
  char16_t majuscule[kFinTables];
  char16_t sansAccent[kFinTables];
  // EstSeparateurDeMots, asked of every letter of a word walk.
  bool separateur[kFinTables];
};

char16_t SansAccentQt(char16_t c) {
  // The tag first: most characters have no canonical decomposition, and
  // asking for one builds a string. A Hangul syllable's decomposition starts
  // with its leading consonant, worked out by the Unicode formula.
  if (c >= 0xAC00 && c <= 0xD7A3) return static_cast<char16_t>(0x1100 + (c - 0xAC00) / 588);
  if (c < 0xC0 || QChar::decompositionTag(c) != QChar::Canonical) return c;
  const QString d = QChar::decomposition(c);
  return d.isEmpty() ? c : d.at(0).unicode();
}

[[gnu::noinline, gnu::cold]] TablesCaracteres ConstruitTables() {
  TablesCaracteres t;
  for (char16_t c = 0; c < kFinTables; ++c) {
    t.minuscule[c] = QChar(c).toLower().unicode();
    t.majuscule[c] = QChar(c).toUpper().unicode();
    t.sansAccent[c] = SansAccentQt(c);
    t.separateur[c] = EstSeparateurDeMotsQt(c);
  }
  return t;
}

// A static object, not a heap one: the module releases what it owns when
// unloaded. Built apart, so that a look-up is the guard test alone.
inline const TablesCaracteres& Tables() {
  static const TablesCaracteres tables = ConstruitTables();
  return tables;
}

}  // namespace

char16_t MinusculeHorsAscii(char16_t c) {
  return c < kFinTables ? Tables().minuscule[c] : QChar(c).toLower().unicode();
}

char16_t MajusculeHorsAscii(char16_t c) {
  return c < kFinTables ? Tables().majuscule[c] : QChar(c).toUpper().unicode();
}

char16_t SansAccentHorsAscii(char16_t c) { return c < kFinTables ? Tables().sansAccent[c] : SansAccentQt(c); }

bool EstSeparateurDeMots(char16_t c) { return c < kFinTables ? Tables().separateur[c] : EstSeparateurDeMotsQt(c); }

}  // namespace UniCaractere
}  // namespace kdt
