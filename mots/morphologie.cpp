/*
 * Turns grammatical bit sets into French labels and form numbers, and cuts text into words.
 * DonneNoFlexionVerbe and DonneBitsFlexion convert between mode, tense, person and number bits and
 * one verb-form number; both rely on the same row order, so they must change together. The gender
 * and number functions share a four-bit mask. DecoupeEnMots walks the text with the helpers above
 * it, and its mode decides whether elided words are split off.
 */
#include "mots/morphologie.h"

namespace {

using kdt::ChaineN;
namespace uc = kdt::UniCaractere;

// Writes labels of one kind: the first is preceded by `avant`, the others by
// `entre`.
class SuiteEtiquettes {
 public:
  SuiteEtiquettes(ChaineN& texte, const char16_t* entre) : texte_(texte), entre_(entre) {}
  void Ajoute(const char16_t* etiquette, const char16_t* avant = u"") {
    // `avant` counts for the first label only; later calls may pass it again without effect, which
    // lets callers give the same prefix every time.
    texte_ += ecrite_ ? entre_ : avant;
    texte_ += etiquette;
    ecrite_ = true;
  }
  bool Ecrite() const { return ecrite_; }

 private:
  ChaineN& texte_;
  const char16_t* entre_;
  bool ecrite_ = false;
};

// ASCII is answered in place: the splits ask for every character.
bool EstAlphanumerique(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
  return uc::EstLettre(c) || uc::EstChiffre(c);
}

bool EstApostropheMot(char16_t c) { return c == u'\'' || (c >= 0x80 && (uc::EstApostrophe(c) || c == u'\u2018')); }

// Row of the finite verb-form codes for a mode and tense set.
int RangeeFlexion(std::uint8_t mode, std::uint8_t temps) {
  // Bits are tested in a fixed order and the first match wins: indicative before subjunctive,
  // present before the other tenses. A set that matches no row falls back to row 0.
  if (mode & kModeIndicatif) {
    if (temps & kTempsPresent) return 0;
    if (temps & kTempsImparfait) return 1;
    if (temps & kTempsFutur) return 2;
    if (temps & kTempsPasseSimple) return 3;
    return 0;
  }
  if (mode & kModeSubjonctif) {
    if (temps & kTempsPresent) return 4;
    if (temps & kTempsImparfait) return 5;
    return 0;
  }
  return (temps & kTempsPresent) ? 6 : 0;
}

// A number with both bits set (3) is not plural here, so a form that is both singular and plural
// gets the singular number.
bool EstPluriel(std::uint8_t nombre) { return (nombre & 3) == kPluriel; }

// The text at `i` is "hui" followed by a word separator or the end.
bool SuiviDeHui(const std::u16string& t, std::size_t i) {
  if (i + 3 > t.size()) return false;
  for (std::size_t k = 0; k < 3; ++k)
    if (uc::Minuscule(t[i + k]) != u"hui"[k]) return false;
  // The separator test keeps a longer word out: in «d'huissier» the «s» after «hui» makes this
  // false.
  return i + 3 == t.size() || uc::EstSeparateurDeMots(t[i + 3]);
}

std::size_t SauteBlancs(const std::u16string& t, std::size_t i) {
  while (i < t.size() && uc::EstBlanc(t[i])) ++i;
  return i;
}

// End of the word that starts with an alphanumeric at `i`.
std::size_t FinMotAlphanumerique(const std::u16string& t, std::size_t i, int mode) {
  const std::size_t n = t.size();
  // The first character is taken without a test: the caller has already found it alphanumeric.
  ++i;
  while (i < n) {
    const char16_t c = t[i];
    if (EstAlphanumerique(c)) {
      ++i;
    } else if (c == u'.' || (EstApostropheMot(c) && mode < kDecoupageElisions)) {
      // A point or apostrophe stays in the word only between alphanumerics: «3.14» is one word,
      // while the last point of «fin.» is left for the next one.
      if (i + 1 < n && EstAlphanumerique(t[i + 1]))
        ++i;
      else
        break;
    } else if (EstApostropheMot(c)) {
      // When elisions are split, the apostrophe stays with the word before it: «l'eau» gives «l'»
      // and «eau». «aujourd'hui» stays whole, since the loop goes on through «hui».
      ++i;
      if (!SuiviDeHui(t, i)) break;
    } else {
      break;
    }
  }
  return i;
}

ChaineN NormaliseMot(std::u16string mot) {
  if (mot == u"«" || mot == u"»") return ChaineN(u"\"");
  for (char16_t& c : mot)
    if (EstApostropheMot(c)) c = u'\'';
  return ChaineN(std::move(mot));
}

bool TermineParSansCasse(const ChaineN& texte, const ChaineN& fin) {
  // Minusculise changes its string, hence the copy.
  ChaineN minuscule = texte;
  return minuscule.Minusculise().TerminePar(fin);
}

}  // namespace

void AjouteEtiquetteGenreNombre(ChaineN& texte, std::uint8_t genre, std::uint8_t nombre, bool exceptionnel) {
  if (exceptionnel) {
    // The exceptional label exists for the feminine alone; masculine or both genders write
    // nothing.
    if (genre != kFeminin) return;
    texte += u" (exceptionnellement au";
    texte += u" fém.";
    texte += (nombre & kSingulier) ? u" sing." : u" plur.";
    texte += u")";
    return;
  }
  // Each label brings its own leading space, so the result can follow any text directly. With both
  // genders and both numbers, a comma parts the two pairs: « masc./fém., sing./plur.».
  if (genre == 3)
    texte += u" masc./fém.";
  else if (genre & kMasculin)
    texte += u" masc.";
  else if (genre & kFeminin)
    texte += u" fém.";
  if (nombre == 3)
    texte += genre == 3 ? u", sing./plur." : u" sing./plur.";
  else if (nombre & kSingulier)
    texte += u" sing.";
  else if (nombre & kPluriel)
    texte += u" plur.";
}

void AjouteEtiquetteVerbe(ChaineN& texte, std::uint8_t mode, std::uint8_t temps, std::uint8_t personne,
                          std::uint8_t genre, std::uint8_t nombre) {
  SuiteEtiquettes modes(texte, u"/");
  // The future and the «passé simple» are named by their tense alone, so «ind.» is left out:
  // future, first person plural gives «futur simple, 1re plur.».
  if ((mode & kModeIndicatif) && !(temps & (kTempsFutur | kTempsPasseSimple))) modes.Ajoute(u"ind.");
  if (mode & kModeSubjonctif) modes.Ajoute(u"subj.");
  if (mode & kModeConditionnel) modes.Ajoute(u"cond.");
  if (mode & kModeImperatif) modes.Ajoute(u"impér.");
  if (mode & kModeInfinitif) modes.Ajoute(u"inf.");
  if (mode & kModeParticipePresent) {
    modes.Ajoute(u"part. prés.");
    return;
  }
  if (mode & kModeParticipePasse) modes.Ajoute(u"part. passé");
  // A missing mode shows up in the text as a marker rather than passing unnoticed; a missing tense
  // does the same below.
  if (mode == 0) modes.Ajoute(u"••mode");

  // The tenses follow the modes after a space, when a mode label was written.
  const char16_t* avantTemps = modes.Ecrite() ? u" " : u"";
  SuiteEtiquettes tempsEcrits(texte, u"/");
  if (temps & kTempsPresent) {
    tempsEcrits.Ajoute(u"prés.", avantTemps);
    // DonneBitsFlexion gives the infinitive all persons and both numbers; stopping here keeps them
    // out of the label, which ends at «inf. prés.».
    if (mode == kModeInfinitif) return;
  }
  if (temps & kTempsImparfait) tempsEcrits.Ajoute(u"imparf.", avantTemps);
  if (temps & kTempsFutur) {
    tempsEcrits.Ajoute(u"futur", avantTemps);
    if (mode & kModeIndicatif) texte += u" simple";
  }
  if (temps & kTempsPasseSimple) tempsEcrits.Ajoute(u"passé simple", avantTemps);
  // A past participle normally comes without a tense, so it gets no marker.
  if (temps == 0 && !(mode & kModeParticipePasse)) tempsEcrits.Ajoute(u"••temps", avantTemps);

  if (mode != 0) {
    // Stops before the comma when nothing would follow it. Otherwise the indicative present, third
    // person singular, reads «ind. prés., 3e sing.».
    if (personne == 0 && genre == 0 && nombre == 0) return;
    texte += u",";
  }
  SuiteEtiquettes personnes(texte, u"/");
  if (personne & kPersonne1) personnes.Ajoute(u"1re", u" ");
  if (personne & kPersonne2) personnes.Ajoute(u"2e", u" ");
  if (personne & kPersonne3) personnes.Ajoute(u"3e", u" ");
  AjouteEtiquetteGenreNombre(texte, genre, nombre, false);
}

int DonneNoFlexionVerbe(std::uint8_t mode, std::uint8_t temps, std::uint8_t personne, std::uint8_t genre,
                        std::uint8_t nombre) {
  const bool pluriel = EstPluriel(nombre);
  // Finite modes take precedence: the participles, infinitive and imperative are looked at only
  // when no finite mode bit is set.
  if (!(mode & (kModeIndicatif | kModeSubjonctif | kModeConditionnel))) {
    if (mode & kModeParticipePasse) return kNoFlexionParticipePasseMS + (genre & 3) / 2 + (pluriel ? 2 : 0);
    if (mode & kModeInfinitif) return kNoFlexionInfinitif;
    if (mode & kModeImperatif) {
      if (pluriel && (personne & kPersonne1)) return kNoFlexionImperatif2S + 1;
      if (pluriel && (personne & kPersonne2)) return kNoFlexionImperatif2S + 2;
      // The imperative has three numbers, in the order second singular, first plural, second
      // plural; whatever is not one of the two plurals gets the first.
      return kNoFlexionImperatif2S;
    }
    if (mode & kModeParticipePresent) return kNoFlexionParticipePresent;
    return 0;
  }
  const int indexPersonne = (personne & kPersonne1) ? 0 : (personne & kPersonne2) ? 1 : (personne & kPersonne3) ? 2 : 0;
  // Each row holds six numbers, three singular persons then three plural. The subjunctive
  // imperfect, third person plural, gives 6 * 5 + 2 + 3 = 35.
  return 6 * RangeeFlexion(mode, temps) + indexPersonne + (pluriel ? 3 : 0);
}

void DonneBitsFlexion(int no, std::uint8_t& mode, std::uint8_t& temps, std::uint8_t& personne, std::uint8_t& nombre,
                      std::uint8_t& genreParticipe, std::uint8_t& nombreParticipe) {
  // Indexed by the rows of RangeeFlexion, together with the tenses below: row 5 is the subjunctive
  // imperfect, row 6 the conditional present.
  static constexpr std::uint8_t kModesRangees[7] = {kModeIndicatif,  kModeIndicatif,  kModeIndicatif,   kModeIndicatif,
                                                    kModeSubjonctif, kModeSubjonctif, kModeConditionnel};
  static constexpr std::uint8_t kTempsRangees[7] = {kTempsPresent, kTempsImparfait, kTempsFutur,  kTempsPasseSimple,
                                                    kTempsPresent, kTempsImparfait, kTempsPresent};
  // Bits are only added to the outputs, so the caller must set them beforehand; a number out of
  // range leaves them as they were.
  if (no < 0 || no >= kNbNosFlexionVerbe) return;
  // The chain of tests relies on the numbers being ordered: finite forms, infinitive, present
  // participle, past participles, imperatives.
  if (no < kNoFlexionInfinitif) {
    mode |= kModesRangees[no / 6];
    temps |= kTempsRangees[no / 6];
    // The shift needs the three person constants to be consecutive bits from 1. Number 35 gives 35
    // / 6 = 5, 35 % 3 = 2 (third person) and 35 % 6 = 5 (plural).
    personne |= static_cast<std::uint8_t>(1u << (no % 3));
    nombre |= (no % 6) < 3 ? kSingulier : kPluriel;
  } else if (no <= kNoFlexionParticipePresent) {
    mode |= no == kNoFlexionInfinitif ? kModeInfinitif : kModeParticipePresent;
    temps |= kTempsPresent;
    personne |= kPersonne1 | kPersonne2 | kPersonne3;
    nombre |= kSingulier | kPluriel;
  } else if (no < kNoFlexionImperatif2S) {
    // Ranks 0 to 3 are masculine singular, feminine singular, masculine plural, feminine plural.
    // This is not the order of DonneMasqueGenreNombre, where the masculine plural comes second.
    const int rang = no - kNoFlexionParticipePasseMS;
    mode |= kModeParticipePasse;
    genreParticipe |= (rang & 1) ? kFeminin : kMasculin;
    nombreParticipe |= rang < 2 ? kSingulier : kPluriel;
  } else {
    mode |= kModeImperatif;
    personne |= no == kNoFlexionImperatif2S + 1 ? kPersonne1 : kPersonne2;
    nombre |= no == kNoFlexionImperatif2S ? kSingulier : kPluriel;
  }
}

std::uint8_t DonneMasqueGenreNombre(std::uint8_t genre, std::uint8_t nombre) {
  // One bit for each pair: masculine singular 1, masculine plural 2, feminine singular 4, feminine
  // plural 8. An empty gender or number gives 0.
  std::uint8_t masque = 0;
  if (genre & kMasculin) {
    if (nombre & kSingulier) masque |= 1;
    if (nombre & kPluriel) masque |= 2;
  }
  if (genre & kFeminin) {
    if (nombre & kSingulier) masque |= 4;
    if (nombre & kPluriel) masque |= 8;
  }
  return masque;
}

std::vector<int> DonneFlexionsGenreNombre(std::uint8_t genre, std::uint8_t nombre) {
  // Must follow the bit order of the mask. Both genders in the plural give mask 2 + 8 = 10, hence
  // kFlexionMP then kFlexionFP.
  static constexpr int kFlexions[4] = {kFlexionMS, kFlexionMP, kFlexionFS, kFlexionFP};
  const std::uint8_t masque = DonneMasqueGenreNombre(genre, nombre);
  std::vector<int> flexions;
  for (int i = 0; i < 4; ++i)
    if (masque & (1u << i)) flexions.push_back(kFlexions[i]);
  return flexions;
}

bool EstLettreVoyelle(char16_t c) {
  // Case and accents are removed first, so «É» counts as «e»; the ligatures are compared
  // separately, in both cases.
  switch (uc::SansAccent(uc::Minuscule(c))) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
    case u'y':
      return true;
    default:
      return c == u'œ' || c == u'Œ' || c == u'æ' || c == u'Æ';
  }
}

// Digits and signs are neither vowels nor consonants.
bool EstLettreConsonne(char16_t c) { return uc::EstLettre(c) && !EstLettreVoyelle(c); }

std::size_t DebutDesDerniersMots(std::u16string_view t, std::size_t n) {
  std::size_t i = t.size(), runs = 0;
  while (i > 0) {
    while (i > 0 && uc::EstBlanc(t[i - 1])) --i;
    if (i == 0) break;
    // Tested after the blanks are skipped, so the result includes the blanks before the last `n`
    // words: for «un deux trois» and 1 it is 7, the space before «trois». With `n` words or fewer,
    // the result is 0.
    if (runs == n) return i;
    while (i > 0 && !uc::EstBlanc(t[i - 1])) --i;
    ++runs;
  }
  return 0;
}

std::size_t FinDesPremiersMots(std::u16string_view t, std::size_t n) {
  std::size_t i = 0;
  // Blanks are skipped before each word, never after the last: «un deux trois» and 2 give 7. A
  // text with too few words gives its full length.
  for (std::size_t runs = 0; runs < n && i < t.size(); ++runs) {
    while (i < t.size() && uc::EstBlanc(t[i])) ++i;
    while (i < t.size() && !uc::EstBlanc(t[i])) ++i;
  }
  return n == 0 ? 0 : i;
}

bool TermineParAble(const ChaineN& texte) { return TermineParSansCasse(texte, u"able"); }
bool TermineParMent(const ChaineN& texte) { return TermineParSansCasse(texte, u"ment"); }

void DecoupeEnMots(const ChaineN& texte, std::vector<ChaineN>& mots, bool minuscules, bool majusculePremier, int mode) {
  // Clears first, so `texte` must not be an element of `mots`.
  mots.clear();
  // The thread's copy, whose storage the next split reuses (most texts have
  // no ligature and are then copied only).
  thread_local ChaineN source;
  source = texte;
  // Must come before `t` and `n` are taken, as it may change the length of the text.
  if (mode >= kDecoupageElisions) source.Deligature();
  const std::u16string& t = source.U16();
  const std::size_t n = t.size();
  std::size_t i = SauteBlancs(t, 0);
  // Every branch moves `i` forward by at least one, so the loop ends. Exactly three points make
  // one word; with four, the first stands alone and the other three follow as «...». Two
  // apostrophes in a row also make one word.
  while (i < n) {
    const std::size_t debut = i;
    const char16_t c = t[i];
    if (EstAlphanumerique(c))
      i = FinMotAlphanumerique(t, i, mode);
    else if (c == u'.' && t.compare(i, 3, u"...") == 0 && (i + 3 == n || t[i + 3] != u'.'))
      i += 3;
    else if (EstApostropheMot(c) && i + 1 < n && EstApostropheMot(t[i + 1]))
      i += 2;
    else
      ++i;
    mots.push_back(NormaliseMot(t.substr(debut, i - debut)));
    i = SauteBlancs(t, i);
  }
  if (minuscules)
    for (ChaineN& mot : mots) mot.Minusculise();
  // Lower case comes first so that «PARIS» becomes «Paris». A first word of one character is left
  // as it is.
  if (majusculePremier && !mots.empty() && mots.front().Longueur() > 1)
    mots.front().Minusculise().MajusculisePremiereLettre();
}
