// The special-form pass: every form the French detector recognises in a text
// (numbers, ordinals, hours, identifiers, addresses, punctuation runs…)
// becomes one reading on the placeholder fixed word of its kind, written in
// the shape the user's Formats settings ask for, with the typography or
// spelling detection its typed shape calls for.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/formes_speciales_fr.h"
#include "analex/texte_lu_forme.h"
#include "analex/tranches_texte.h"
#include "kdt/cache_deux_generations.h"
#include "kdt/chaine_variantes.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "constantes/suffixes_ordinaux.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace UC = kdt::UniCaractere;
namespace pos = reglages_fr::pos;
using kdt::ChaineN;

namespace {

// One ASCII letter, a sign and one to three digits: «N-1», «n+1», «k-2».
bool EstLettreDecalee(const ChaineN& m) {
  // The length bounds come first: the letter and the sign take two characters, so 3 to 5 in all
  // leaves one to three digits, and the reads of m[0] and m[1] stay inside the text.
  const std::size_t n = m.Longueur();
  if (n < 3 || n > 5 || !((m[0] >= u'a' && m[0] <= u'z') || (m[0] >= u'A' && m[0] <= u'Z'))) return false;
  if (m[1] != u'-' && m[1] != u'+') return false;
  for (std::size_t i = 2; i < n; ++i)
    if (m[i] < u'0' || m[i] > u'9') return false;
  return true;
}

constexpr char16_t kInsecable = u'\u00A0';
constexpr char16_t kFine = u'\u202F';

// The no-break space and the narrow no-break space are tested by hand beside UC::EstBlanc, so that
// a blank counts as one whatever its kind.
bool EstBlancOuInsecable(char16_t c) { return UC::EstBlanc(c) || c == kInsecable || c == kFine; }
// En and em dashes are left out on purpose of this test; callers that accept them too add U+2013
// and U+2014 themselves.
bool EstTiretOuTdu(char16_t c) { return c == u'-' || c == u'\u2011' || c == u'\u2010'; }
bool EstChiffreAscii(char16_t c) { return c >= u'0' && c <= u'9'; }

bool ContientBlanc(const ChaineN& t) { return std::any_of(t.U16().begin(), t.U16().end(), EstBlancOuInsecable); }

// At least one letter is required: «abc1» passes, but «123» does not, though it holds no capital
// either.
bool SeulementMinuscules(const ChaineN& t) {
  bool lettre = false;
  for (char16_t c : t.U16()) {
    if (UC::EstMajuscule(c)) return false;
    lettre |= UC::EstLettre(c);
  }
  return lettre;
}

// The numbers of a form, in order (at most four; -1 when absent), and
// whether each was written with a leading zero. Digits grouped by blanks
// in threes are one number; with `triade` so are groups after the decimal
// separator `sep`.
struct NombresForme {
  std::array<std::int64_t, 4> valeurs = {-1, -1, -1, -1};
  std::array<bool, 4> zero = {};
  int nb = 0;
};

// Scans left to right and stops after four numbers. «14 h 05» gives 14 and 5, the second with its
// zero flag set; «12 345» gives the single number 12345, while «12 34» gives 12 and 34.
NombresForme DonneTabNombresDansChaine(const ChaineN& m, bool triade, char16_t sep) {
  NombresForme r;
  const std::u16string& t = m.U16();
  std::size_t i = 0;
  while (i < t.size() && r.nb < 4) {
    if (!EstChiffreAscii(t[i])) {
      ++i;
      continue;
    }
    std::int64_t v = 0;
    // A zero counts as leading when another digit follows it, so a plain «0» is not flagged.
    const bool zero = t[i] == u'0' && i + 1 < t.size() && EstChiffreAscii(t[i + 1]);
    auto lis = [&](std::size_t& k) {
      while (k < t.size() && EstChiffreAscii(t[k])) {
        // Past this bound v stops growing but the digits are still consumed: a very long number
        // saturates instead of overflowing, and its tail is not taken for another number.
        if (v < (INT64_MAX - 9) / 10) v = v * 10 + (t[k] - u'0');
        ++k;
      }
    };
    lis(i);
    // Grouped thousands: blanks (or the separator of a triad) then three digits.
    for (;;) {
      // Looks ahead with k and leaves i alone until a group is accepted. If the look-ahead fails,
      // i is still just after the last digit, and the digits beyond the blank start a new number.
      std::size_t k = i;
      while (k < t.size() && EstBlancOuInsecable(t[k])) ++k;
      if (k == i && !(triade && k < t.size() && t[k] == sep)) break;
      if (k == i) ++k;
      std::size_t n = 0;
      while (k + n < t.size() && EstChiffreAscii(t[k + n])) ++n;
      // A group must have exactly three digits: in «12 3456» the four digits after the blank form
      // a second number.
      if (n != 3) break;
      // The lambda holds v by reference, so the three digits extend the current number instead of
      // starting again from zero.
      lis(k);
      i = k;
    }
    r.valeurs[static_cast<std::size_t>(r.nb)] = v;
    r.zero[static_cast<std::size_t>(r.nb)] = zero;
    ++r.nb;
  }
  return r;
}

// Blanks, dots and apostrophes are passed over as grouping marks, and anything else ends the
// number: «1.234.567,89» gives 1234567. A text without digits gives 0.
std::int64_t ChaineAEntier(const ChaineN& t) {
  std::int64_t v = 0;
  bool chiffre = false;
  for (char16_t c : t.U16()) {
    if (EstChiffreAscii(c)) {
      chiffre = true;
      if (v < (INT64_MAX - 9) / 10) v = v * 10 + (c - u'0');
    } else if (!EstBlancOuInsecable(c) && c != u'.' && c != u'\'' && c != u'\u2019') {
      break;
    }
  }
  return chiffre ? v : 0;
}

// Adds the letters' values, counting a letter as negative when a larger one follows: XIV is 10 - 1
// + 5 = 14. The first character that is not a Roman digit ends the reading, so the suffix of
// «XIVe» does no harm.
std::int64_t ChaineANombreRomain(const ChaineN& t) {
  auto valeur = [](char16_t c) -> int {
    switch (UC::Majuscule(c)) {
      case u'I':
        return 1;
      case u'V':
        return 5;
      case u'X':
        return 10;
      case u'L':
        return 50;
      case u'C':
        return 100;
      case u'D':
        return 500;
      case u'M':
        return 1000;
      default:
        return 0;
    }
  };
  std::int64_t total = 0;
  const std::u16string& s = t.U16();
  for (std::size_t i = 0; i < s.size(); ++i) {
    const int v = valeur(s[i]);
    if (v == 0) break;
    const int suivant = i + 1 < s.size() ? valeur(s[i + 1]) : 0;
    total += suivant > v ? -v : v;
  }
  return std::max<std::int64_t>(total, 0);
}

// Expects v to be zero or more: -1, the mark of an absent number, would come out as «0-1».
// FormateHeure tests its parts before calling. Values of 100 and above are written whole.
std::u16string DeuxChiffres(std::int64_t v) {
  std::u16string r;
  if (v < 10) r.push_back(u'0');
  for (char c : std::to_string(v)) r.push_back(static_cast<char16_t>(c));
  return r;
}

std::u16string Entier(std::int64_t v) {
  std::u16string r;
  for (char c : std::to_string(v)) r.push_back(static_cast<char16_t>(c));
  return r;
}

// The hour sign the user typed («h», «H», «:»…): the first character after
// the hour's digits and blanks.
ChaineN SigneHeureTape(const ChaineN& m) {
  // Returns one character at most: «14:05» gives «:», «14 heures» gives «h», and a form of digits
  // and blanks alone gives an empty text.
  std::size_t i = 0;
  while (i < m.Longueur() && EstChiffreAscii(m[i])) ++i;
  while (i < m.Longueur() && EstBlancOuInsecable(m[i])) ++i;
  return i < m.Longueur() ? m.SousChaine(i, 1) : ChaineN("");
}

// An hour in the French shape: «14 h», «14 h 05», «14 h 05 min 30 s»; a
// leading zero on the hour only with `zeroHeure`. A missing hour (-1)
// starts at the minutes.
std::u16string FormateHeure(std::int64_t h, std::int64_t mn, std::int64_t s, bool zeroHeure, char16_t esp) {
  // With esp at 0 the blanks vanish: 14 and 5 then give «14h05» instead of «14 h 05». A part at -1
  // is absent, and if hour and minutes are both absent the result is empty.
  std::u16string p;
  auto blanc = [&] {
    if (esp) p.push_back(esp);
  };
  if (h >= 0) {
    p += zeroHeure ? DeuxChiffres(h) : Entier(h);
    blanc();
    p += u"h";
    if (mn >= 0) {
      blanc();
      p += DeuxChiffres(mn);
    }
    if (s >= 0) {
      blanc();
      p += u"min";
      blanc();
      p += DeuxChiffres(s);
      blanc();
      p += u"s";
    }
  } else if (mn >= 0) {
    // Minutes that open the form are not padded, unlike those that follow an hour: «5 min 30 s».
    p += Entier(mn);
    blanc();
    p += u"min";
    if (s >= 0) {
      blanc();
      p += DeuxChiffres(s);
      blanc();
      p += u"s";
    }
  }
  return p;
}

// Degrees, minutes and seconds: «45° 30′ 15″».
std::u16string FormateDegre(const NombresForme& n) {
  static const char16_t* kSignes[] = {u"°", u"′", u"″"};
  std::u16string p;
  // Four numbers may have been read but there are three signs, so the count is capped at the size
  // of kSignes.
  for (int k = 0; k < std::min(n.nb, 3); ++k) {
    // The blank is an ordinary space. The caller therefore compares the result with
    // EgalMalgreTypeEspace, so that a typed no-break space is not taken for a different shape.
    if (k) p.push_back(u' ');
    p += Entier(n.valeurs[static_cast<std::size_t>(k)]);
    p += kSignes[k];
  }
  return p;
}

bool EgalMalgreEspaces(const ChaineN& a, const ChaineN& b) { return kdt::NettoieBlancs(a) == kdt::NettoieBlancs(b); }

// True when the texts differ at most by the kind of blank at the same places. «14h» and «14 h»
// fail at once on their lengths: a missing blank is a difference of number, not of kind.
bool EgalMalgreTypeEspace(const ChaineN& a, const ChaineN& b) {
  if (a.Longueur() != b.Longueur()) return false;
  for (std::size_t i = 0; i < a.Longueur(); ++i)
    if (a[i] != b[i] && !(EstBlancOuInsecable(a[i]) && EstBlancOuInsecable(b[i]))) return false;
  return true;
}

// Without settings (null pointer) the caller's default stands in, so the defaults given at the
// calls are the behaviour of an analysis that has no settings.
bool ReglageOui(const ReglagesFR* r, reglages_fr::PositionReglage p, bool defaut) { return r ? r->Booleen(p) : defaut; }
int ReglageEntier(const ReglagesFR* r, reglages_fr::PositionReglage p, int defaut) { return r ? r->Entier(p) : defaut; }

// The kinds of change of an hour's shape.
enum class ChangementHeure { Aucun, TypeEspace, NbEspaces, Format };

// The forms over the whole of a text looked up alone (the only ones its
// look-up reads), in the detector's order. They depend on the text alone, so
// each thread keeps those of the texts it met last: the same words are looked
// up alone again and again.
const DetecteurFormesSpeciales::ListeFormes& FormesDuTexteSeul(const ChaineN& texte) {
  thread_local kdt::CacheDeuxGenerations<std::u16string, DetecteurFormesSpeciales::ListeFormes> cache{4096};
  if (const DetecteurFormesSpeciales::ListeFormes* gardees = cache.Trouve(texte.U16())) return *gardees;
  // The entry is made before the scan and stays even when no form is found, so a text without a
  // whole-text form is not scanned again while the entry is kept.
  DetecteurFormesSpeciales::ListeFormes& formes = cache.Insere(texte.U16());
  kdt::ListePretee<std::uint64_t> frontieres;
  chaineling::JetonisePourFormesSpeciales(texte, *frontieres);
  const DetecteurFormesSpecialesFR detecteur(texte, std::move(*frontieres), true, true);
  for (const DetecteurFormesSpeciales::_typForme& f : *detecteur.DonneFormes())
    if (f.Debut == 0 && f.Longueur == texte.Longueur()) formes.push_back(f);
  return formes;
}

}  // namespace

DetecteurFormesSpecialesFR& Analex::DetecteurFormes() {
  // Built at first use, then shared by TraiteFormesSpeciales and DecoupeFormeSpeciale. Whoever
  // scans again with it must have finished with, or copied, the list of the previous scan.
  if (!detecteurFormes_) detecteurFormes_ = std::make_unique<DetecteurFormesSpecialesFR>();
  return *detecteurFormes_;
}

// Each form goes through filters, then a proposed shape p (empty when there is nothing to
// propose), then a reading r, its flags and detections, and last its validation and extra
// readings. In a sentence debut and fin are token positions; for a text looked up alone they are
// character offsets, 0 and the length. Keep the two units apart when adding code here.
void Analex::TraiteFormesSpeciales(const ChaineN& texte, bool enPhrase) {
  if (texte.EstVide()) return;
  const ReglagesFR* reglages = DonneReglagesFR();
  const bool motSeul = !enPhrase;
  bool debutPhrase = true, debutUnite = true;
  if (enPhrase) {
    debutPhrase = EstEnDebutDeTexte();
    debutUnite = positionCourante_ == 0 || positionCourante_ == debutSegment_;
  }
  // The offset of the current token in the sentence's text. Form positions are relative to
  // `texte`, so the ranges recorded at the end of the loop must add it.
  const int base = enPhrase && phrase_ ? phrase_->DebutJetonDansTexteOrigAnalyse(positionCourante_) : 0;
  // A copy: the look-ups below may renew the thread's kept forms. The lists
  // are the thread's spare ones (look-ups may come back here).
  kdt::ListePretee<DetecteurFormesSpeciales::_typForme> formesPretees;
  DetecteurFormesSpeciales::ListeFormes& formes = *formesPretees;
  if (motSeul) {
    const DetecteurFormesSpeciales::ListeFormes& gardees = FormesDuTexteSeul(texte);
    formes.assign(gardees.begin(), gardees.end());
  } else {
    DetecteurFormesSpecialesFR& detecteur = DetecteurFormes();
    detecteur.DetecteDans(texte, debutUnite, debutPhrase);
    const DetecteurFormesSpeciales::ListeFormes& trouvees = *detecteur.DonneFormes();
    formes.assign(trouvees.begin(), trouvees.end());
  }
  const int decimales = ReglageEntier(reglages, pos::kTypographieNombresDecimales, 0);
  // A value other than 0 or 1 leaves no separator at all, which switches off the triad test below.
  const char16_t separateurDecimal = decimales == 0 ? u',' : decimales == 1 ? u'.' : 0;

  // The form's text and its reading's, in the thread's kept buffers.
  kdt::TexteEmprunte texteForme, texteLu;
  // The loop goes by index and rereads the size because DecoupeFormeSpeciale may append to
  // `formes`. The form is copied for the same reason: a reference could dangle once the vector
  // grows.
  for (std::size_t n = 0; n < formes.size(); ++n) {
    const DetecteurFormesSpeciales::_typForme f = formes[n];
    const std::uint32_t type = f.Type;
    // Drops forms that are empty or run past the text. The code below reads m[0] and
    // m[m.Longueur() - 1] without testing again.
    if (f.Debut + f.Longueur > texte.Longueur() || f.Longueur == 0) continue;
    int debut = 0, fin = 0;
    if (enPhrase) {
      if (!phrase_) return;
      debut =
          f.Debut == 0 ? positionCourante_ : DonnePositionJetonPourTexte(positionCourante_, static_cast<int>(f.Debut));
      fin = DonnePositionJetonPourTexte(positionCourante_, static_cast<int>(f.Debut + f.Longueur));
      // A form that covers no token has nowhere to put its reading.
      if (debut >= fin) continue;
    } else {
      if (f.Debut != 0 || f.Longueur != texte.Longueur()) continue;
      fin = static_cast<int>(f.Longueur);
    }
    const ChaineN& m = texteForme.Joins(texte.Vue().substr(f.Debut, f.Longueur), {});
    const std::size_t apres = static_cast<std::size_t>(f.Debut + f.Longueur);

    // Forms left to the look-up.
    if (type == 19 && enPhrase && !(SeulementMinuscules(m) && !ContientBlanc(m))) continue;
    // A form ending in a letter, with an apostrophe and another letter right behind it, is not a
    // complete unit: its end belongs to the word that goes on.
    if (type == 9 && UC::EstLettre(m[m.Longueur() - 1]) && UC::EstApostrophe(texte[apres]) &&
        UC::EstLettre(texte[apres + 1]))
      continue;
    // Covers signs glued to a dotted abbreviation. In «p.m....» a four-sign form at offset 3 is
    // preceded by «m», «.» and «p», and is skipped. The test on Debut must come first, since it
    // keeps the three backward reads inside the text.
    if (type == 16 && m.Longueur() == 4 && f.Debut >= 3 && UC::EstLettre(texte[f.Debut - 1]) &&
        texte[f.Debut - 2] == u'.' && UC::EstLettre(texte[f.Debut - 3]))
      continue;

    // Starts from the detector's answer and may be changed three times: by a sign set apart from
    // its number («- 5»), by the ordinal suffix, and by EstNombreSuiviDUnMot. The final value goes
    // to Drapeau2, which the range test at the end of the loop reads back.
    bool dominante = f.Attache != 0;
    if ((type == 1 || type == 2) && m.Longueur() > 1 &&
        (EstTiretOuTdu(m[0]) || m[0] == u'\u2013' || m[0] == u'\u2014') && EstBlancOuInsecable(m[1]))
      dominante = false;

    bool triade = false;
    // Recognises one separator with exactly three digits' room behind it. With a comma, «3,125»
    // has it at p = 1 and 5 - 1 - 1 = 3, so it is read as the single number 3125; «12,500» ends in
    // «00» and gives two numbers, 12 and 500.
    if (m.Longueur() >= 5 && !m.TerminePar(ChaineN("00")) && separateurDecimal) {
      const long p = m.Trouve(ChaineN(std::u16string(1, separateurDecimal)));
      triade = p >= 0 && m.Trouve(ChaineN(std::u16string(1, separateurDecimal)), static_cast<std::size_t>(p) + 1) < 0 &&
               m.Longueur() - static_cast<std::size_t>(p) - 1 == 3;
    }
    NombresForme nombres = DonneTabNombresDansChaine(m, triade, separateurDecimal);

    // When the form can be cut, it gets no reading of its own; the call may have queued one of its
    // halves in `formes` for a later turn. Forms holding both «:» and «=» are kept whole without
    // trying.
    if (etat_ == 6 && type == 9 && !(m.Contient(ChaineN(":")) && m.Contient(ChaineN("="))) &&
        DecoupeFormeSpeciale(m, static_cast<int>(f.Debut), formes, texte))
      continue;
    // The dictionary goes first: if it reads the form, no placeholder is made. The readings serve
    // as a yes or no here and must be deleted.
    if (type == 24) {
      ListeMots lus;
      CreeMotsPourChaine(lus, m, false, false, false, false, 9, false, 0);
      const bool lu = !lus.empty();
      for (Mot* x : lus) delete x;
      if (lu) continue;
    }

    // The proposed shape.
    std::u16string p;
    // `change` says that the typed shape departs from the settings, `fautive` that an ordinal is
    // wrongly abbreviated. They are separate because p may differ from the typed text with neither
    // set, and then nothing is flagged.
    bool change = false, fautive = false, zeroEnTrop = false;
    std::int32_t classeOrdinal = 1;
    ChangementHeure changementHeure = ChangementHeure::Aucun;
    int noFixe = DetecteurFormesSpecialesFR::DonneNoMotFixePourType(type);
    const int noFixeType = noFixe;
    std::uint8_t codeCasse = 1;
    std::uint8_t genre = 0;
    std::int32_t nombreOrdinal = 0;
    bool tiretRemplace = false, listeTiret = false, blancsEnleves = false, telephone = false;
    const std::uint16_t categorie = DetecteurFormesSpecialesFR::DonneCategoriePourType(type);

    if (type == 8 && f.Format >= 3 && f.Format <= 5 && ReglageOui(reglages, pos::kTypographieHeures, true)) {
      // Numbers absent from the form stay at -1, which FormateHeure takes as a part not to write.
      std::int64_t h = nombres.valeurs[0], mn = nombres.valeurs[1], s = nombres.valeurs[2];
      const bool avec0 = ReglageOui(reglages, pos::kTypographieHeuresAvec0, false);
      const bool zeroHeure = nombres.zero[0] && avec0;
      // With leading zeros off, «05 h» is proposed as «5 h» and the zero is remembered so that the
      // detection can name it.
      zeroEnTrop = nombres.zero[0] && !avec0;
      int espace = ReglageEntier(reglages, pos::kTypographieEspHeures, 2);
      // The choice of no blanks holds for format 3 without seconds; the longer shapes fall back to
      // no-break spaces.
      if (espace == 0 && (f.Format == 4 || f.Format == 5 || s >= 0)) espace = 2;
      const ChaineN signe = SigneHeureTape(m);
      // The comparison is exact, so a capital «H» counts as another sign, like «:».
      const bool signeH = signe == ChaineN("h");
      char16_t esp = espace == 0 ? 0 : espace == 2 ? kInsecable : espace == 5 ? kFine : u' ';
      if (espace == 4) {
        // «au choix»: the kind of blank the user typed, or none.
        esp = 0;
        for (char16_t c : m.U16())
          if (EstBlancOuInsecable(c)) {
            esp = c;
            break;
          }
      }
      p = FormateHeure(h, mn, s, zeroHeure, esp);
      if (ChaineN(p) != m) {
        change = true;
        // The typed text with its sign turned into «h», so that the comparison of blanks is not
        // spoiled by the sign. For format 3, «14 H 05» typed with ordinary spaces then differs
        // from the proposal by the kind of blank alone, and gives TypeEspace.
        ChaineN mPrime = m;
        if (f.Format == 3 && !signeH && !signe.EstVide()) mPrime.Remplace(signe, ChaineN("h"));
        if (EgalMalgreEspaces(ChaineN(p), m) || !signeH) {
          // With «au choix» and an «h» already typed, the user's own spacing is accepted: the
          // proposal is withdrawn.
          if (espace == 4 && signeH) {
            change = false;
            p.clear();
          } else {
            changementHeure =
                EgalMalgreTypeEspace(ChaineN(p), mPrime) ? ChangementHeure::TypeEspace : ChangementHeure::NbEspaces;
          }
        } else {
          // Reached when the sign is «h» but more than blanks differ, as with «05 h» against «5
          // h».
          changementHeure = ChangementHeure::Format;
        }
      }
    } else if (type == 15 && f.Format == 7 && m.Longueur() == 6) {
      // Six characters are split in the middle, «ABCDEF» becoming «ABC DEF». `change` stays false,
      // so the reading takes this shape without any detection.
      p = m.SousChaine(0, 3).U16() + u" " + m.SousChaine(3, 3).U16();
      codeCasse = 2;
    } else if (type == 5 && ReglageOui(reglages, pos::kTypographieTirets, true) &&
               std::any_of(m.U16().begin(), m.U16().end(),
                           [](char16_t c) { return EstTiretOuTdu(c) || c == u'\u2013' || c == u'\u2014'; })) {
      // A dash opening a list item or standing as a separator.
      const bool unCaractere = m.Longueur() == 1;
      const bool enTeteDePhrase = !motSeul && positionCourante_ == 0;
      // A single dash in the middle of a sentence is left alone; a longer run, a text looked up
      // alone or a dash heading the sentence is treated.
      if (!unCaractere || motSeul || enTeteDePhrase) {
        // A list item opens its paragraph; a dash heading a later sentence of
        // the paragraph («Tu viens ? — Oui») is judged as a separator.
        listeTiret = enTeteDePhrase && phrase_ && phrase_->DonneDebutDeParagraphe();
        const bool corrige = listeTiret ? ReglageOui(reglages, pos::kTypographieCorrTiretListe, false)
                                        : ReglageOui(reglages, pos::kTypographieCorrTiretSeparateur, false);
        const int choix = listeTiret ? ReglageEntier(reglages, pos::kTypographieTiretListe, 2)
                                     : ReglageEntier(reglages, pos::kTypographieTiretSeparateur, 2);
        const char16_t tiret = choix == 2 ? u'\u2013' : u'\u2014';
        const char16_t autre = choix == 2 ? u'\u2014' : u'\u2013';
        // A run that mixes the hyphen, the no-break hyphen and the dash that was not chosen is
        // kept as typed rather than made uniform.
        const bool melange =
            m.Contient(ChaineN("-")) && m.Contient(ChaineN(u"\u2011")) && m.Contient(ChaineN(std::u16string(1, autre)));
        if (corrige && !melange) {
          std::u16string r = m.U16();
          for (char16_t& c : r)
            if (c == u'-' || c == u'\u2011' || c == u'\u2013' || c == u'\u2014') c = tiret;
          // A run already written with the chosen dash comes out the same and must not be flagged.
          if (r != m.U16()) {
            p = r;
            change = tiretRemplace = true;
          }
        }
      }
    } else if (type == 14 && f.Format == 10) {
      p = FormateDegre(nombres);
      if (ChaineN(p) != m) {
        // Clearing p keeps the typed text when only the kind of blank differs.
        // CorrigeEspacesCoordonnees judges the blanks later, with its own setting.
        if (EgalMalgreTypeEspace(ChaineN(p), m))
          p.clear();
        else
          change = true;
      }
    } else if (type == 22 && ReglageOui(reglages, pos::kTypographieEspInsecDansNoDeTel, false)) {
      std::u16string r = m.U16();
      // Only ordinary spaces are replaced; a narrow no-break space already typed is kept.
      for (char16_t& c : r)
        if (c == u' ') c = kInsecable;
      if (r != m.U16()) {
        p = r;
        change = telephone = true;
      }
    }

    if (type == 16) {
      // A run of up to ten signs that mixes «!» and «?», such as «?!», goes to MotFixeTroisPoints.
      // Otherwise the first sign decides, and a run starting with neither keeps the word of its
      // type.
      const bool exclamation = m.Contient(ChaineN("!")), interrogation = m.Contient(ChaineN("?"));
      if (m.Longueur() <= 10 && exclamation && interrogation)
        noFixe = MotFixeTroisPoints;
      else if (m[0] == u'!')
        noFixe = MotFixePointDExclamation;
      else if (m[0] == u'?')
        noFixe = MotFixePointDInterrogation;
    } else if (type == 1 && f.Drapeau == 1) {
      p = kdt::NettoieBlancs(m).U16();
      change = blancsEnleves = ChaineN(p) != m;
    }

    // Rebuilds the ordinal from its number and a normal ending: «2ème» with the suffix «ème» gives
    // «2» + «e», and «1ère» gives «1re». `change` is not set here, so a rewritten ending is
    // flagged through `fautive` alone.
    if (!f.Suffixe.EstVide()) {
      std::int32_t nombreSuffixe = 1;
      bool attache = true;
      // Fills the last three arguments. The class decides below whether the abbreviation is wrong,
      // the number whether the ending is plural.
      AnalyseSuffixeOrdinal(f.Suffixe, classeOrdinal, nombreSuffixe, attache);
      const bool pluriel = nombreSuffixe == 2;
      // The smaller of the two lengths is subtracted, so a suffix as long as the form or longer
      // leaves an empty number instead of wrapping round.
      ChaineN nombre = m.SousChaine(0, m.Longueur() - std::min(f.Suffixe.Longueur(), m.Longueur()));
      nombre.ConsolideBlancs();
      // Puts Roman numbers in capitals, so a typed «i» is also recognised as one just below.
      nombre.Majusculise();
      const bool un = nombre == ChaineN("1") || nombre == ChaineN("I");
      std::u16string suffixe = f.Suffixe.U16();
      for (char16_t& c : suffixe) c = UC::Minuscule(c);
      const ChaineN s(suffixe);
      ChaineN fin;
      if (un) {
        if (s.TerminePar(ChaineN("res"))) {
          fin = ChaineN("res");
        } else if (s.TerminePar(ChaineN("re"))) {
          fin = ChaineN("re");
        } else {
          fin = ChaineN(pluriel ? "ers" : "er");
        }
        // Just the number one shows its gender: the endings «re» and «res» are feminine (2), «er»
        // and «ers» masculine (1). Other ordinals leave genre at 0, and the reading's gender is
        // then not touched.
        genre = fin.CommencePar(ChaineN("r")) ? 2 : 1;
      } else {
        fin = ChaineN(pluriel ? "es" : "e");
      }
      p = (nombre + fin).U16();
      nombreOrdinal = nombreSuffixe;
      // Class 0 is wrong in all cases; class 2 is tolerated unless etat_ is 1 or the setting asks
      // for it to be reported, and has its own detection name below.
      if (classeOrdinal == 0 || (classeOrdinal == 2 && (etat_ == 1 || ReglageOui(reglages, pos::kGeneral2emePour2e, false))))
        fautive = true;
      else if (!un && s.Contient(ChaineN("r")))
        fautive = true;
      dominante = attache;
      // This test goes by the proposed spelling, so that «1ère» finds the same fixed word as
      // «1re»; the next one goes by the text as typed.
      const ChaineN cp(p);
      if (cp == ChaineN("1er") || cp == ChaineN("1ers") || cp == ChaineN("1re") || cp == ChaineN("1res"))
        noFixe = MotFixe1er;
      if (m == ChaineN("Ier") || m == ChaineN("Iers") || m == ChaineN("Ire") || m == ChaineN("Ires"))
        noFixe = MotFixeIer;
    }

    // The text read, drawn from p or m. It serves below as the reading's canonical form, while
    // MetsTexte keeps the form as the user typed it.
    ChaineN& c = *texteLu;
    EcritTexteLuDeForme(c, p, m, codeCasse);

    // The value.
    std::int64_t valeur = std::max<std::int64_t>(nombres.valeurs[0], 0);
    // Three numbers or more mean that grouping marks split one number, as in «1.234.567». The
    // value is then taken again from the text read, where ChaineAEntier passes over the dots,
    // giving 1234567 and not 1.
    if (categorie == 69 && nombres.valeurs[2] != -1 && nombres.valeurs[0] != 0) valeur = ChaineAEntier(c);
    if (categorie == 70 || categorie == 85) valeur = ChaineANombreRomain(m);
    // Two capital I's may stand for the word «Il». That spelling is looked up, and its readings of
    // category 113 are placed on the same span with their own detection, beside the reading of
    // «II» built below. The others are deleted.
    if (etat_ == 6 && m == ChaineN("II")) {
      ListeMots lus;
      CreeMotsPourChaine(lus, ChaineN("Il"), false, false, false, false, 9, false, 0);
      for (Mot* x : lus) {
        if (x->DonneCategorie() != 113) {
          delete x;
          continue;
        }
        x->MetsPositions(debut, fin);
        x->MetsDrapeau25(true);
        x->MetsOrigine(3);
        AjouteDetectionLexicale(*x, "Ortho_II_Il");
        if (enPhrase && phrase_ && fin > 0)
          x->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
        ValideNouveauMot(x);
      }
    }
    if (categorie == 84 && enPhrase && EstNombreSuiviDUnMot(m.Donnees(), m.Donnees() + m.Longueur(), debutPhrase))
      dominante = false;

    // The reading.
    Mot* r = LectureSurMotFixe(noFixe, categorie, c, debut, fin);
    r->MetsTexte(m);
    r->MetsPourcentage(categorie == 89 ? 108 : categorie == 84 || categorie == 70 ? 115 : 128);
    r->MetsFormeCanonique(c);
    // The sentence version needs token positions, the other one the bare text; debut and fin would
    // mean something else to the first when the text is looked up alone.
    r->MetsEtatCasse(enPhrase ? DonneCasseEtendue(debut, fin) : DonneCasseChaine(m));
    if (type == 24) r->MetsTraitLexical63();
    r->MetsValeurNumerique(valeur);
    r->MetsTraitLexical28(type == 11);
    (void)noFixeType;
    MarqueFormePresumee(r);
    // «1,5» holds two numbers and «12 345» one, with or without blanks inside. The flag set at the
    // end of this block is stricter: one number written with ASCII digits alone, so «12345» has it
    // and «12 345» does not.
    if (categorie == 69) {
      if (type == 11) {
        r->MetsDrapeau9(true);
      } else {
        if (nombres.nb >= 2) r->MetsTraitLexical24();
        if (nombres.nb >= 2 && (EstTiretOuTdu(m[0]) || m[0] == u'\u2013' || m[0] == u'\u2014')) r->MetsDrapeau10(true);
        if (nombres.nb == 1) r->MetsDrapeau9(true);
      }
      if (nombres.nb == 1 && std::all_of(m.U16().begin(), m.U16().end(), EstChiffreAscii)) r->MetsDrapeau28(true);
    }
    if (!(type == 14 && f.Format == 15)) r->MetsDrapeau2(dominante);
    // A change in an hour's shape is marked with Drapeau25, other changes and wrong ordinals with
    // Drapeau26.
    if (type == 8 && change &&
        (changementHeure == ChangementHeure::TypeEspace || changementHeure == ChangementHeure::NbEspaces ||
         changementHeure == ChangementHeure::Format))
      r->MetsDrapeau25(change || fautive);
    else if (change || fautive)
      r->MetsDrapeau26(true);
    // Agreement follows the hour's first number: 0 and 1 are singular, so «1 h 30» gets 1. An
    // ordinal takes the number of its suffix, and the rest get 3.
    if (type == 8 && nombres.valeurs[0] >= 0 && nombres.valeurs[0] < 2)
      r->MetsNombre(1);
    else
      r->MetsNombre(nombreOrdinal ? static_cast<std::uint8_t>(nombreOrdinal) : 3);
    if (genre) r->MetsGenre(genre);

    // Detections, outside the single-word modes.
    if (!EstEnModeMotSeul()) {
      bool identificateur = false;
      if (categorie == 84 && type != 23 && !r->EstAdresseElectronique()) {
        AjouteDetectionLexicale(*r, kOrthoMotInconnuIdentificateur);
        // Remembered so that a form reported as an identifier is not also reported as a badly
        // abbreviated ordinal.
        identificateur = true;
      }
      if (type == 14 || type == 27) {
        // Passed from one correction to the next. The signs must come first: the blank step knows
        // only the degree and the true prime signs, so a typed apostrophe or quotation mark would
        // not count as a sign to it.
        ChaineN propose;
        if (ReglageOui(reglages, pos::kTypographieSymbolesSignePrime, true))
          CorrigeSignesPrime(m, r, propose, f.Format == 10);
        CorrigeEspacesCoordonnees(m, r, propose);
        if (!propose.EstVide()) r->MetsRemplacement(propose);
      }
      // One branch at most is taken, so the order sets the priority among detections. The hour
      // branch alone can add a second one, for its sign.
      if (categorie == 85 && tiretRemplace) {
        AjouteDetectionLexicale(*r, listeTiret ? "Typo_Tiret_Liste" : "Typo_Tiret_Separateur");
      } else if (!identificateur && fautive) {
        AjouteDetectionLexicale(*r, classeOrdinal == 2 ? "Ortho_NumeralMalAbregeTolerable" : "Ortho_NumeralMalAbrege");
      } else if (type == 16 && (m.Contient(ChaineN("?")) || m.Contient(ChaineN("!")) ||
                                (m.Contient(ChaineN(".")) && m.Longueur() <= 9))) {
        AjouteDetectionLexicale(*r, "Ponct_PonctMultiple");
      } else if (type == 8 && change) {
        if (changementHeure == ChangementHeure::NbEspaces)
          AjouteDetectionLexicale(*r, "Typo_Heures_NbDEspaces");
        else if (changementHeure == ChangementHeure::TypeEspace)
          AjouteDetectionLexicale(*r, "Typo_Heures_TypeDEspaces");
        else if (zeroEnTrop)
          AjouteDetectionLexicale(*r, "Typo_Heures_ZeroEnTrop");
        else
          AjouteDetectionLexicale(*r, "Typo_Heures_Format");
        // A sign other than «h», such as «:» or «H», is reported besides the spacing or shape.
        if (!SigneHeureTape(m).EstVide() && SigneHeureTape(m) != ChaineN("h"))
          AjouteDetectionLexicale(*r, "Ortho_AbrevHeure");
      } else if (change && type != 15) {
        if (telephone)
          AjouteDetectionLexicale(*r, "Typo_Telephone_TypeDEspaces");
        else
          AjouteDetectionLexicale(
              *r, blancsEnleves ? "Typo_Nombres_EspaceSuperflueDevantDecimale" : "Ortho_General_Expression");
      } else if (!change && type == 23 && ContientBlanc(m)) {
        AjouteDetectionLexicale(*r, "Typo_URL_EspaceSuperflue");
      }
    }
    if (f.Debut >= 3) {
      const ChaineN avant = texte.SousChaine(static_cast<std::size_t>(f.Debut) - 3, 3);
      // True for a form right behind «mi-», in either case and with any of the three hyphens.
      if (UC::Minuscule(avant[0]) == u'm' && UC::Minuscule(avant[1]) == u'i' && EstTiretOuTdu(avant[2]))
        r->MetsDrapeauMorpho4(true);
    }

    // A sub-segment placeholder inside the span drops the reading.
    bool sousSegment = false;
    if (enPhrase)
      for (int q = debut + 1; q <= fin && !sousSegment; ++q)
        for (Mot* x : LecturesParFin(q))
          if (x->DonneCategorie() == 727 && x->DonneDebut() >= debut) {
            sousSegment = true;
            break;
          }
    if (sousSegment) {
      delete r;
      continue;
    }
    const bool garde = r->DonneCategorie() != 0 && ValideNouveauMot(r);
    // The readings added from here on belong to sentences; a text looked up alone stops at its
    // placeholder.
    if (!garde || !enPhrase) continue;
    // A letter standing for a number, with an offset («N-1 disques», «n+1
    // valeurs»), also reads as a cardinal, as the letter alone does.
    if (categorie == 84 && EstLettreDecalee(m)) {
      Mot* cardinal = LectureSurMotFixe(0, 71, c, debut, fin);
      cardinal->MetsTexte(m);
      cardinal->MetsFormeCanonique(c);
      cardinal->MetsPersonnes(4);
      MarqueFormePresumee(cardinal);
      ValideNouveauMot(cardinal);
    }
    // A run of signs is also read as its first sign; a symbol the dictionary
    // knows («€», «$») as the dictionary's word, whose traits (symbol, currency)
    // the placeholder lacks: the placeholder then gives way to it (same form).
    const bool suite = (type == 16 || type == 21) && m.Longueur() > 2;
    if ((suite || type == 25) && !UC::EstLettre(m[0]) && !UC::EstChiffre(m[0])) {
      kdt::ListePretee<Mot*> listeLus;  // lent: kept with its storage
      ListeMots& lus = *listeLus;
      // For a run the first sign alone is looked up, yet its reading is then placed on the whole
      // span, like the placeholder's.
      CreeMotsPourChaine(lus, suite ? m.SousChaine(0, 1) : m, false, false, false, false, 9, false, 0);
      bool place = false;
      for (Mot* x : lus) {
        // The first reading that ValideNouveauMot accepts is kept and those after it are deleted.
        // For a symbol, readings of another category than 197, or on the symbol placeholder
        // itself, do not qualify.
        if (place || (!suite && (x->EstMotFixe(MotFixeZzsymbole) || x->DonneCategorie() != 197))) {
          delete x;
          continue;
        }
        x->MetsPositions(debut, fin);
        if (phrase_ && fin > 0)
          x->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
        place = ValideNouveauMot(x);
      }
    }
    // Records the span in offsets of the sentence's text, hence `base`. A punctuation run is
    // recorded only if it ended up dominant.
    if ((type == 16 && r->EstDrapeau2()) || (type == 21 && !UC::EstLettre(m[0]) && !UC::EstChiffre(m[0])))
      AjoutePlageFormeSpeciale(base + static_cast<int>(f.Debut), base + static_cast<int>(f.Debut + f.Longueur));
  }
}

// Returns true when the caller should give up the whole form, which happens as soon as one part of
// two characters or more is a word. For «note:ab12», if «note» is a word, «ab12» is scanned alone
// and may be queued in `formes`.
bool Analex::DecoupeFormeSpeciale(const ChaineN& m, int debut, DetecteurFormesSpeciales::ListeFormes& formes,
                                  const ChaineN& texte) {
  // Heuristic of ours: a «::» joins the parts of a qualified name («APT::Default-Release»), never French text.
  if (m.Vue().find(u"::") != std::u16string_view::npos) return false;
  // The colon wins over the equals sign. A form with neither ends up as a single part, the form
  // itself.
  const char16_t coupe = m.Contient(ChaineN(":")) ? u':' : u'=';
  // The parts on the thread's kept buffers, given back at the end.
  kdt::ListePretee<ChaineN> listeParties;
  std::vector<ChaineN>& parties = *listeParties;
  // Gives the part buffers back on every way out of the function. It is declared after
  // listeParties so that it is destroyed first, while the parts still exist.
  struct RendsParties {
    std::vector<ChaineN>& parties;
    ~RendsParties() {
      for (ChaineN& p : parties) kdt::GardeTexte(p);
    }
  } rends{parties};
  {
    std::size_t d = 0;
    // The loop runs one step past the last character to close the final part. Empty parts are
    // kept, so two parts mean exactly one cutting sign, which the position computed below depends
    // on.
    for (std::size_t i = 0; i <= m.Longueur(); ++i)
      if (i == m.Longueur() || m[i] == coupe) {
        ChaineN& partie = parties.emplace_back();
        partie = ChaineN(kdt::TexteGarde());
        CopieDans(partie, TrancheDe(m, d, i - d));
        d = i + 1;
      }
  }
  // Asks whether the text has any reading; the words created for the answer are deleted at once.
  auto lu = [&](const ChaineN& t) {
    kdt::ListePretee<Mot*> listeLus;  // lent: kept with its storage
    ListeMots& lus = *listeLus;
    CreeMotsPourChaine(lus, t, false, false, false, false, 9, false, 0);
    const bool trouve = !lus.empty();
    for (Mot* x : lus) delete x;
    return trouve;
  };
  // Heuristic of ours: an «=» joins a key to its value («fsid=root», «uid=0»): the form stays whole unless each
  // of its parts is a word.
  if (coupe == u'=')
    for (const ChaineN& partie : parties)
      if (partie.Longueur() > 1 && !lu(partie)) return false;
  for (std::size_t k = 0; k < parties.size(); ++k) {
    const ChaineN& partie = parties[k];
    // A single letter or an empty part proves nothing and cannot justify the cut.
    if (partie.Longueur() == 1 || partie.EstVide()) continue;
    bool trouve = lu(partie);
    if (!trouve) {
      // A part at the edge of the form may be half of a compound that continues in the text. The
      // last part is tried with the separator and letters that follow, the first with the letters
      // and separator that precede; a separator without letters adds nothing.
      kdt::TexteEmprunte etendue;  // joined in a kept buffer
      if (k + 1 == parties.size()) {
        std::size_t i = static_cast<std::size_t>(debut) + m.Longueur();
        if (i < texte.Longueur() && UC::EstSeparateurDeMots(texte[i])) {
          std::size_t j = i + 1;
          while (j < texte.Longueur() && UC::EstLettre(texte[j])) ++j;
          if (j > i + 1) etendue.Joins(partie.Vue(), TrancheDe(texte, i, j - i));
        }
      } else if (k == 0 && debut > 1 && UC::EstSeparateurDeMots(texte[static_cast<std::size_t>(debut) - 1])) {
        std::size_t j = static_cast<std::size_t>(debut) - 1;
        while (j > 0 && UC::EstLettre(texte[j - 1])) --j;
        if (j + 1 < static_cast<std::size_t>(debut))
          etendue.Joins(TrancheDe(texte, j, static_cast<std::size_t>(debut) - j), partie.Vue());
      }
      if (!etendue->EstVide()) trouve = lu(*etendue);
    }
    if (!trouve) continue;
    if (parties.size() == 2) {
      const std::size_t autre = 1 - k;
      const ChaineN& t = parties[autre];
      if (!t.EstVide()) {
        // The segment's forms were copied: the detector may scan again.
        DetecteurFormesSpecialesFR& second = DetecteurFormes();
        second.DetecteDans(t, true, true);
        // Only a type 9 form that fills the other half is queued, so that the caller's loop gives
        // it a reading in its turn.
        for (const auto& g : *second.DonneFormes())
          if (g.Type == 9 && g.Longueur == t.Longueur()) {
            DetecteurFormesSpeciales::_typForme h = g;
            // The form was found in the half alone, from 0, and must be placed in the full text.
            // In «note:ab12» the second half starts at debut + 4 + 1, the last 1 being the colon.
            h.Debut = static_cast<std::uint64_t>(debut) + (autre == 1 ? parties[0].Longueur() + 1 : 0);
            formes.push_back(h);
            break;
          }
      }
    }
    // One word is enough, even if no other half was queued.
    return true;
  }
  return false;
}

// Works on the range from s up to, not including, e. Takes the digits, then a dash or a decimal
// part, and judges what follows up to the next blank: «10km» is judged on «km», «2,5km» as well.
// The caller clears `dominante` when the answer is yes.
bool Analex::EstNombreSuiviDUnMot(const char16_t* s, const char16_t* e, bool debutDePhrase) {
  for (const char16_t* q = s; q < e; ++q)
    if (*q == u':' && (q + 1 >= e || q[1] != u'/')) return true;
  if (s >= e || !EstChiffreAscii(*s)) return false;
  const char16_t* q = s;
  while (q < e && EstChiffreAscii(*q)) ++q;
  bool tiret = false;
  if (q < e && (EstTiretOuTdu(*q) || *q == u'\u2014' || *q == u'\u2013')) {
    tiret = true;
    ++q;
  } else if (q + 1 < e && (*q == u',' || *q == u'.') && EstChiffreAscii(q[1])) {
    ++q;
    while (q < e && EstChiffreAscii(*q)) ++q;
  }
  const char16_t* w = q;
  while (q < e && !EstBlancOuInsecable(*q)) ++q;
  if (q == w) return false;
  kdt::TexteEmprunte texteMot;  // a kept buffer
  const ChaineN& mot = texteMot.Joins(std::u16string_view(w, static_cast<std::size_t>(q - w)), {});
  // At the start of a sentence a word with a capital first letter alone, like «Com» in «3Com», is
  // accepted without a look-up, provided no dash joins it to the number.
  if (!tiret && debutDePhrase && UC::EstMajuscule(mot[0]) &&
      std::none_of(mot.U16().begin() + 1, mot.U16().end(), [](char16_t c) { return UC::EstMajuscule(c); }))
    return true;
  kdt::ListePretee<Mot*> listeLus;  // lent: kept with its storage
  ListeMots& lus = *listeLus;
  CreeMotsPourChaine(lus, mot, false, tiret, false, false, 9, false, 6);
  bool oui = false;
  // Without a dash, the readings must be of the kinds listed here; after a dash the test is
  // another one, and readings of origin 10 to 12 do not count.
  for (Mot* x : lus) {
    if (!tiret) {
      // (A unit symbol of our lexicon, class 1855, is its abbreviation: «km».)
      if (((x->EstAbreviation() || x->DonneInfoFlexion(1855)) && x->DonneInfoFlexion(1703)) ||
          (x->DonneCategorie() == 197 && x->DonneInfoFlexion(1717)) ||
          (x->EstCategorie(45) && x->DonneInfoFlexion(1711)) || x->EstNoMot(748) || x->EstNoMot(744))
        oui = true;
    } else if (x->DonneOrigine() < 10 || x->DonneOrigine() > 12) {
      if ((x->EstCategorie(45) && x->ATrait(3513)) || x->ADrapeauLexie()) oui = true;
    }
  }
  for (Mot* x : lus) delete x;
  return oui;
}

// Brings the apostrophes and quotation marks of coordinates and dimensions to the true prime
// signs: «5'6''» becomes «5′6″». `sortie` is left untouched when nothing changes, and the caller
// takes an empty text as no proposal.
void Analex::CorrigeSignesPrime(const ChaineN& m, Mot* lecture, ChaineN& sortie, bool degre) {
  std::u16string t = m.U16();
  for (char16_t& c : t)
    if (c == u'\u2019' || c == u'\u02BC') c = u'\'';
  auto prime = [](char16_t c) { return c == u'\'' || c == u'\u2032'; };
  if (degre && !t.empty() && prime(t.back())) {
    // In a degree form a closing prime that follows an earlier one stands for seconds. In
    // «45°30'15'» the scan back from the end finds the prime after 30, with a digit before it, and
    // the last sign becomes «″».
    for (std::size_t i = t.size() - 1; i-- > 0;)
      if (prime(t[i])) {
        if (i > 0 && EstChiffreAscii(t[i - 1])) t.back() = u'\u2033';
        break;
      }
  }
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == u'\'') {
      // Two apostrophes together are a double prime: the pair is stepped over here and merged
      // below, so that its first half is not turned into a single prime.
      if (i + 1 < t.size() && t[i + 1] == u'\'') {
        ++i;
        continue;
      }
      t[i] = u'\u2032';
      // One lone apostrophe is converted, the first.
      break;
    }
  const std::size_t double_ = t.find(u"''");
  if (double_ != std::u16string::npos) {
    t[double_] = u'\u2033';
    // The pair becomes one character, so the text gets shorter by one.
    t.erase(double_ + 1, 1);
  } else {
    const std::size_t g = t.find_first_of(u"\"\u201D\u201C");
    if (g != std::u16string::npos) t[g] = u'\u2033';
  }
  if (t != m.U16()) {
    AjouteDetectionLexicale(*lecture, "Typo_CoordGeoEtDimImperiales_SymbolePrime");
    sortie = ChaineN(t);
  }
}

// Removes blanks before a sign, puts one after a sign when another part follows, then gives the
// blanks the kind set by the user. With setting 2, «45 ° 30′» loses its first blank and its second
// becomes no-break, which raises both detections.
void Analex::CorrigeEspacesCoordonnees(const ChaineN& m, Mot* lecture, ChaineN& propose) {
  const ReglagesFR* reglages = DonneReglagesFR();
  const int valeur = ReglageEntier(reglages, pos::kEspacementsEspaceApresDegrePrime, 2);
  const char16_t d = valeur == 2 || valeur == 4 ? kInsecable : valeur == 5 ? kFine : u' ';
  // Starts from the proposal of CorrigeSignesPrime when there is one; starting from m would throw
  // its signs away.
  const std::u16string source = propose.EstVide() ? m.U16() : propose.U16();
  std::u16string t;
  bool devant = false, entre = false;
  auto signe = [](char16_t c) { return c == u'\u00B0' || c == u'\u2032' || c == u'\u2033'; };
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char16_t c = source[i];
    if (EstBlancOuInsecable(c)) {
      std::size_t j = i;
      while (j < source.size() && EstBlancOuInsecable(source[j])) ++j;
      if (j < source.size() && signe(source[j])) {
        devant = true;
        // The run of blanks is dropped, and the loop's own increment then lands on the sign.
        i = j - 1;
        continue;
      }
      const bool apresSigne = !t.empty() && signe(t.back());
      if (apresSigne) {
        // After a sign, a run of blanks is reduced to its first one; elsewhere it is copied whole.
        t.push_back(source[i]);
      } else {
        for (std::size_t k = i; k < j; ++k) t.push_back(source[k]);
      }
      i = j - 1;
      continue;
    }
    t.push_back(c);
    // The test on the length keeps a blank from being added after the sign that ends the form.
    if (signe(c) && i + 1 < source.size() && !EstBlancOuInsecable(source[i + 1])) {
      t.push_back(d);
      entre = true;
    }
  }
  // With setting 4 the blanks typed by the user keep their kind, and only those inserted above are
  // no-break. Otherwise all the blanks of the form are made the same.
  if (valeur != 4)
    for (char16_t& c : t)
      if (EstBlancOuInsecable(c) && c != d) {
        c = d;
        entre = true;
      }
  if (devant) AjouteDetectionLexicale(*lecture, "Typo_CoordGeoEtDimImperiales_EspacesDevantSymboles");
  if (entre) AjouteDetectionLexicale(*lecture, "Typo_CoordGeoEtDimImperiales_EspacesEntreParties");
  // Without a change `propose` keeps what it held on entry, be it the corrected signs or nothing.
  if (t != source) propose = ChaineN(t);
}
