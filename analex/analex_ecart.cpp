// Rules of the spelling-distance gate beyond distance and case: regional
// vocabulary, corrections of rare words, the final period, short words, the
// locution cover, the accent state code; the deposit of created readings
// with the abbreviation periods, and «r'» + verb read as «re» + verb.
#include <algorithm>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "analex/tranches_texte.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/differences_chaines.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

// A character counts as accented as soon as stripping its accent changes it, whatever the accent.
bool AAccent(char16_t c) { return kdt::UniCaractere::SansAccent(c) != c; }
bool ContientLettreAccentuee(const kdt::ChaineN& t) {
  for (char16_t c : t.U16())
    if (kdt::UniCaractere::EstLettre(c) && AAccent(c)) return true;
  return false;
}
// An empty text yields the null character and so answers false.
bool FinitParSOuX(const kdt::ChaineN& t) {
  const char16_t c = t.EstVide() ? 0 : kdt::UniCaractere::Minuscule(t[t.Longueur() - 1]);
  return c == u's' || c == u'x';
}
bool ContientEspaceOuTDUOuPoint(const kdt::ChaineN& t) {
  for (char16_t c : t.U16())
    if (kdt::UniCaractere::EstBlanc(c) || EstTiretOuTDU(c) || c == u'.') return true;
  return false;
}
bool EstCategorieMotIntroducteur(typCateg c) { return c == 10 || (c >= 12 && c <= 17); }

}  // namespace

// ---- Diacritic detections of a kept corrected reading ---------------------------------------

namespace {

// The form's hyphens, diaereses, cedillas and tildes.
struct SignesDiacritiques {
  int tirets = 0, tremas = 0, cedilles = 0, tildes = 0;
};

// Only precomposed letters are counted, so a base letter followed by a combining mark adds
// nothing. Acute, grave and circumflex accents are left out, as the caller reports them from the
// error bits alone.
SignesDiacritiques CompteSignesDiacritiques(const kdt::ChaineN& forme) {
  SignesDiacritiques n;
  for (char16_t c : forme.U16()) {
    if (EstTiretOuTDU(c)) ++n.tirets;
    switch (c) {
      case u'\u00E4':
      case u'\u00EB':
      case u'\u00EF':
      case u'\u00F6':
      case u'\u00FC':
      case u'\u00FF':
      case u'\u00C4':
      case u'\u00CB':
      case u'\u00CF':
      case u'\u00D6':
      case u'\u00DC':
      case u'\u0178':
        ++n.tremas;
        break;
      case u'\u00E7':
      case u'\u00C7':
        ++n.cedilles;
        break;
      case u'\u00F1':
      case u'\u00D1':
      case u'\u00E3':
      case u'\u00C3':
      case u'\u00F5':
      case u'\u00D5':
        ++n.tildes;
        break;
      default:
        break;
    }
  }
  return n;
}

// The detection of one diacritic family from its error bits, or null.
const char* DetectionDeFamille(unsigned bits, unsigned exces, int signes, const char* incorrect, const char* deTrop,
                               const char* requis) {
  // `signes` is the count in the correct form, not in the typed text. Taking diaereses, with
  // excess bit 0x400: bits 0x400 and a form with none give «de trop»; bits 0x100 and a form with
  // exactly one give «requis»; a form with two, or the excess bit mixed with others, gives
  // «incorrect».
  if (bits == 0) return nullptr;
  if (bits == exces && signes == 0) return deTrop;
  if ((bits & exces) || signes != 1) return incorrect;
  return requis;
}

}  // namespace

// The tests run from the most specific explanation to the general one, and nearly every match
// returns at once. Only the per-family block can add several detections to one reading, so moving
// a test changes which message wins.
void SignaleErreursDiacritiques(Analex* analex, Mot* lecture, const kdt::ChaineN& tape) {
  if (!lecture) return;
  Mot& m = *lecture;
  // A more specific form detection, when the reading explains one, stands alone.
  const kdt::ChaineN& texte = m.DonneChaineTexte();
  // A verb counts as cut short when the typed text begins with its form but goes on further,
  // unless a variant is itself a verb at distance 0 without flag 25.
  bool verbeTronque = false;
  if (!(texte == m.DonneChaine()) && texte.CommencePar(m.DonneChaine()) && m.EstCategorie151Ou204A208())
    verbeTronque = !m.TrouveVariante(
        [](Mot* v) { return v->EstCategorie151Ou204A208() && v->DonneAttributOctet() == 0 && !v->EstDrapeau25(); }, 10,
        false);
  const bool formeExpliquee = m.TesteFormeDico1() || verbeTronque || m.EstInfoForme400() || m.EstPlurielEnAlsPourAux();
  if (formeExpliquee && m.SignaleFormeFautive()) return;
  const kdt::ChaineN& forme = m.DonneChaine();
  const unsigned e = chaineling::EvalueErreursDiacr(forme, tape, nullptr);
  bool accentSurMajuscule = false;
  // This holds when there are errors and all of them lie in the capitals mask. If the setting
  // tolerates bare capitals, the distance is cleared and no detection is added; one error bit
  // outside the mask is enough to leave this path.
  if (e != 0 && (e & ~chaineling::kDiacrMajuscules) == 0) {
    if (EstReglageMajusculesNonAccentueesTolerees(analex ? analex->DonneContextePerso() : nullptr)) {
      m.MetsAttributOctet(0);
      m.MetsDrapeau25(false);
      m.MetsDrapeau0(true);
      return;
    }
    accentSurMajuscule = true;
  }
  // The flags are set before the trait test, so a reading with trait 56 or 57 is still marked as
  // differing although it gets no detection.
  m.MetsDrapeau25(true);
  m.MetsDrapeau0(false);
  if (m.ATrait(56) || m.ATrait(57)) return;
  const bool nomOuPrenom = (m.DonneInfoFlexion(1783) || m.DonneInfoFlexion(1726)) && !m.ADrapeauLexie();
  // `analex` may be null here, and the order of the conditions keeps it from being dereferenced
  // then. The detection also needs a plural category 53 word ending where this reading starts.
  if (m.EstMotFixe(static_cast<NoMotFixe>(714)) && !texte.EstVide() &&
      kdt::UniCaractere::Minuscule(texte[texte.Longueur() - 1]) == u's' && analex &&
      analex->TrouveMotFinissantAPosition(
          m.DonneDebut(), [](Mot* d) { return d->EstCategorie(53) && d->ATrait(1066) && d->DonneNombre() == 2; }, false,
          true)) {
    AjouteDetectionLexicale(m, kOrthoHimalaya);
    return;
  }
  if (accentSurMajuscule) {
    AjouteDetectionLexicale(m, nomOuPrenom ? kOrthoNomOuPrenom : kOrthoAccentSurMajus);
    return;
  }
  // The families are examined only when no difference falls outside them. If none raises a
  // detection, control goes on to the general one below.
  if ((e & chaineling::kDiacrAutre) == 0) {
    const SignesDiacritiques n = CompteSignesDiacritiques(forme);
    bool leve = false;
    const unsigned tirets = e & 0x6;
    if (tirets) {
      // Bits 2 and 4 are the two hyphen errors. Bit 4 alone gives «de trop» when the form has no
      // hyphen; bit 2 alone gives «requis» when it has one; the remaining cases, both bits
      // included, give «incorrects».
      const char* d = tirets == 4               ? (n.tirets ? kOrthoTDUIncorrects : kOrthoTDUDeTrop)
                      : tirets == 2 && n.tirets ? kOrthoTDURequis
                                                : kOrthoTDUIncorrects;
      AjouteDetectionLexicale(m, d);
      leve = true;
    }
    if (e & 0xE0) {
      AjouteDetectionLexicale(m, nomOuPrenom ? kOrthoNomOuPrenom : kOrthoAccent);
      leve = true;
    }
    // Each mask covers three neighbouring bits, the highest being the excess bit. The masks do not
    // overlap, so one word can raise a detection for each family.
    const struct {
      unsigned masque, exces;
      int signes;
      const char *incorrect, *deTrop, *requis;
    } familles[] = {
        {0x700, 0x400, n.tremas, kOrthoTremaIncorrect, kOrthoTremaDeTrop, kOrthoTremaRequis},
        {0x3800, 0x2000, n.cedilles, kOrthoCedilleIncorrecte, kOrthoCedilleDeTrop, kOrthoCedilleRequise},
        {0x1C000, 0x10000, n.tildes, kOrthoTildeIncorrect, kOrthoTildeDeTrop, kOrthoTildeRequis},
    };
    for (const auto& f : familles)
      if (const char* d = DetectionDeFamille(e & f.masque, f.exces, f.signes, f.incorrect, f.deTrop, f.requis)) {
        AjouteDetectionLexicale(m, d);
        leve = true;
      }
    if (leve) return;
  }
  if (m.ATraitLexical69()) {
    AjouteDetectionLexicale(m, kSoudureDisjoindre);
    return;
  }
  // Flag 512 once the distance reaches the limit of the kind of word.
  const int limite = m.EstCategorie(68) || (!texte.EstVide() && kdt::UniCaractere::EstMajuscule(texte[0])) ? 1
                     : m.EstCategorie151Ou204A208()                                                        ? 5
                                                                                                           : 3;
  AjouteDetectionLexicale(m, nomOuPrenom ? kOrthoNomOuPrenom : kOrthoGeneral,
                          m.DonneAttributOctet() >= limite ? 512u : 0u);
}

// ---- State code from the accents ------------------------------------------------------------

void Analex::ClasseDifferenceAccents(Mot* m, std::uint16_t code) {
  // Codes other than 6 are stored unchanged; only code 6 leads to the comparison of accents.
  if (code != 6) {
    m->MetsEtat(code);
    return;
  }
  if (recherchePhonetique_ || m->DonneOrigine() == 4 || m->DonneOrigine() == 13) return;
  // The origin is set before the comparisons, so it stays at 3 even when neither the state nor the
  // percentage changes afterwards.
  m->MetsOrigine(3);
  const kdt::ChaineN& tape = m->DonneChaineTexte();
  const kdt::ChaineN& forme = m->DonneChaine();
  const bool conforme = EstCasseConforme(m);
  const bool memeLongueur = tape.Longueur() == forme.Longueur();
  // Equal lengths let one index walk both texts. State 2 needs two accented letters of the form
  // typed differently in a text that has some accent: «eléve» for «élève» differs at the first and
  // third letters and qualifies, whereas «eleve» has no accent and does not.
  if (conforme && memeLongueur && !tape.EstVide() && ContientLettreAccentuee(tape)) {
    int n = 0;
    for (std::size_t i = 0; i < forme.Longueur(); ++i)
      if (AAccent(forme[i]) && kdt::UniCaractere::Minuscule(forme[i]) != kdt::UniCaractere::Minuscule(tape[i]) &&
          ++n == 2) {
        m->MetsEtat(2);
        return;
      }
  }
  if (!conforme || !memeLongueur) return;
  for (std::size_t i = 0; i < forme.Longueur(); ++i) {
    const char16_t f = kdt::UniCaractere::Minuscule(forme[i]), t = kdt::UniCaractere::Minuscule(tape[i]);
    if (f == t) continue;
    // The percentage is reached only if every differing letter is unaccented in the form and some
    // kind of «e» in the typed text. «répartir» for «repartir» passes; «repartir» for «répartir»
    // stops here.
    if (AAccent(f) || kdt::UniCaractere::SansAccent(t) != u'e') return;
  }
  m->MetsPourcentage(3);
}

// ---- Regions, rare words, final period ------------------------------------------------------------

bool Analex::RejetteSelonRegion(Mot* m, bool parPosition) const {
  const int region = DonneReglageRegion(contexte_);
  const bool quebec = EstRegionQuebecCanada(contexte_);
  // Region 0 switches off the two trait rules, which also apply only when the caller asks for the
  // check by position.
  if (parPosition && region != 0) {
    if (EstTrait3167OuTrait108OuConditionEtTrait60(m) && !quebec) return true;
    if (m->ATrait(3168) && (quebec || region == 6)) return true;
  }
  // A word typed exactly, outside correction and phonetic search, is not put through the settings
  // filter.
  if (rechercheCorrections_ || recherchePhonetique_ || m->DonneAttributOctet() != 0)
    return FiltreMotSelonReglage(m) || EstMotQuebecoisHorsRegion(m);
  return false;
}

// Frequencies 1 to 20 count as rare. A frequency of 0 does not, so such a word is rare only as an
// active regionalism or an abbreviation.
bool Analex::EstLectureRare(Mot* m) const {
  const int frequence = m->DonneFrequence(false);
  return (frequence > 0 && frequence < 21) || m->EstRegionalismeActif() || m->EstAbreviation(false);
}

bool Analex::RejetteCorrectionRare(Mot* m, const kdt::ChaineN& tape) const {
  if ((rechercheCorrections_ || recherchePhonetique_) && !m->EstLexieDrapeau3() && m->EstAutonyme(false)) return true;
  if (!rechercheCorrections_ || !EstLectureRare(m)) return false;
  // A rare correction whose distance does not exceed the form's length is refused at once: at six
  // letters, distance 6 is out. Above that, it survives only for a text without an initial
  // capital, a form that is no acronym or abbreviation, and a difference made of inversions.
  if (m->DonneAttributOctet() <= m->DonneChaine().Longueur()) return true;
  return (!tape.EstVide() && kdt::UniCaractere::EstMajuscule(tape[0])) || m->EstSigleOuAbreviation() ||
         !EgalSaufInversions(tape, m->DonneChaine(), false);
}

// A corrected reading is refused when the period it took in may simply close the segment: the
// reading reaches the segment's end and typed text and form both finish with a period. An earlier
// period in the typed text, as in «p.m.», stops the rule.
bool Analex::RejettePointFinal(Mot* m, const kdt::ChaineN& texte, int debut, int fin) const {
  if (m->DonneAttributOctet() == 0 || fin != finSegment_ || m->EstLexieDrapeau3()) return false;
  const kdt::ChaineN point(".");
  if (!texte.TerminePar(point) || !m->DonneChaine().TerminePar(point)) return false;
  if (texte.Vue().substr(0, texte.Longueur() - 1).find(u'.') != std::u16string_view::npos) return false;
  if (EstEnModeMotSeul() || !phrase_) return false;
  const _typInfoPos* info = TrouveInfoPos(debut);
  return info && info->drapeaux[2];
}

// ---- Short words -------------------------------------------------------------------------------------

bool Analex::RejetteLectureMotCourt(int position, const kdt::ChaineN& texte, Mot* m) const {
  // True means refuse. Longer texts, single-word mode and two lexical traits are exempt, and from
  // there on the order matters, since the early acceptances shield a reading from the refusals
  // below.
  if (EstEnModeMotSeul() || !phrase_ || texte.Longueur() > 3 || m->ATraitLexical25() || m->ATraitLexical69())
    return false;
  const _typInfoPos* info = TrouveInfoPos(position);
  if (!info || !info->jetonCourt) return false;
  const kdt::ChaineN& forme = m->DonneChaine();
  const std::size_t n = texte.Longueur();
  // A doubled accented letter typed over the form («éé» for «é»).
  if (n > 2 || (n == 2 && kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(texte[0])) == u'a')) {
    const char16_t a = texte[n - 2], b = texte[n - 1];
    const auto base = [](char16_t c) { return kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c)); };
    if ((AAccent(a) || AAccent(b)) && base(a) == base(b) && n == forme.Longueur() + 1 &&
        rdico::ChainesEgales(texte.SousChaine(0, forme.Longueur()), forme, 2))
      return false;
  }
  const InfoFormeLexie f = m->DonneInfoForme();
  if (f && f->InfoMot && f->InfoMot->LongueurPrefixe + f->InfoMot->LongueurSuffixe != 0) return false;
  const int t = m->DonneLongueur();
  if (info->distanceJetonSuivant < t) return true;
  // With at most three characters typed, a longer form is refused, except one of four letters
  // ending in «s» or «x».
  if (forme.Longueur() > 3 && !(forme.Longueur() == 4 && FinitParSOuX(forme))) return true;
  if (forme.Longueur() == 1) return true;
  if (CodeCasseTexte(texte) != CodeCasseTexte(forme)) return true;
  // A typed final «s» or «x» may not be dropped by the correction: «tas» does not become «ta».
  if (FinitParSOuX(texte) && forme.Longueur() + 1 == n && !FinitParSOuX(forme)) return true;
  const int debutTexte = DonneDebutJetonDansTexte(position);
  if (position != debutSegment_ && debutTexte > 0 && EstTDU(texteSegment_[static_cast<std::size_t>(debutTexte - 1)]))
    return true;
  // The right-hand counterpart: a hyphen right after the reading's last token.
  if (m->DonneFin() < finSegment_) {
    const int apres = phrase_->FinJetonDansTexteOrigAnalyse(m->DonneFin() - 1);
    if (EstTDU(texteSegment_[static_cast<std::size_t>(apres)])) return true;
  }
  if (m->ATrait(1228)) {
    const int suivant = DonneJetonSuivantNonVide(m->DonneFin() - 1);
    if (suivant < finSegment_ && kdt::UniCaractere::EstVoyelleOuH(DonneCarDebutJeton(suivant))) return true;
  }
  // An exact reading is kept once it has passed the context rules above; the vowel test below
  // concerns corrected ones only.
  if (m->DonneAttributOctet() == 0 || m->ATraitLexical42()) return false;
  // A vowel of the form typed with another accent.
  for (char16_t v : forme.U16()) {
    const char16_t base = kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(v));
    if (std::u16string_view(u"aeiouy").find(base) == std::u16string_view::npos) continue;
    bool sansCasse = false, sansAccent = false;
    for (char16_t c : texte.U16()) {
      sansCasse |= kdt::UniCaractere::Minuscule(c) == kdt::UniCaractere::Minuscule(v);
      sansAccent |= kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c)) == base;
    }
    // The vowel is sought anywhere in the text, not at its own place. «du» for «dû» is refused
    // because «u» is there and «û» is not; «eté» for «été» passes, since one «é» is enough for
    // both.
    if (!sansCasse && sansAccent) return true;
  }
  return false;
}

// ---- Locution cover ---------------------------------------------------------------------------------

bool Analex::CouvreLocution(Mot* m, int debut, int finCouverte) {
  // True means the locution was accepted and its tokens marked. All refusals come before the
  // marking, so a false answer leaves tokens and reading untouched.
  if (!m->TexteEstLocution()) return false;
  if (!m->EstDrapeau2() && ((m->EstAbreviation() && m->EstDrapeau25()) || m->ATrait(1103) || m->ATrait(1104)))
    return false;
  const std::uint8_t ecart = m->DonneAttributOctet();
  const kdt::ChaineN& forme = m->DonneChaine();
  // A locution may cover its tokens only if its distance is nil or explained by one of these
  // tolerated differences; a plain correction must not hide what its words would give separately.
  const bool sansCorrection = ecart == 0 || m->ATraitLexical20() || m->DiffereParMajusculesSansAccent() ||
                              (m->TesteFormeDico1() && !forme.TerminePar(kdt::ChaineN("."))) ||
                              (ecart == 1 && m->ATraitLexical68());
  const typCateg c = m->DonneCategorie();
  if (!sansCorrection || (c >= 54 && c <= 59) || EstCategorieMotIntroducteur(c) || m->EstDrapeau8() ||
      m->ATraitLexical55())
    return false;
  // `ConfirmeLocution` is called last, only for readings with this trait whose form and typed text
  // already compare as equal.
  if (m->ATraitLexical68() && !(rdico::ChainesEgales(forme, m->DonneChaineTexte(), 14) && ConfirmeLocution(m)))
    return false;
  // A form with a space, hyphen or period excludes its positions from the search; a solid form
  // only sets bit 5 on each token of [debut, finCouverte).
  if (ContientEspaceOuTDUOuPoint(forme)) {
    MarquePositionsSansRecherche(debut, finCouverte);
  } else {
    for (int p = debut; p < finCouverte; ++p) MetsDrapeauJeton(p, 1u << 5, true);
  }
  // The flag also lifts the exclusion for abbreviations and traits 1103 and 1104 if the method
  // meets this reading again.
  m->MetsDrapeau2(true);
  return true;
}

// ---- Deposit of a created reading --------------------------------------------------------------------

bool Analex::DeposeNouveauMot(Mot* m, int apres) {
  // The method takes over `m` and may delete it, so a caller must not use the pointer after a
  // false answer. `apres` is the index in the working text just after the reading; -1 or an index
  // past the end gives a null next character, which disables the period rules.
  if (!m) return false;
  const kdt::ChaineN& travail = texteTravail_;
  const char16_t suivant =
      apres >= 0 && static_cast<std::size_t>(apres) < travail.Longueur() ? travail[static_cast<std::size_t>(apres)] : 0;
  if (!EstEnModeMotSeul() && (m->EstHorsPhrase() || m->ATrait(3477) || (m->ATrait(3473) && !EstTiretOuTDU(suivant)))) {
    delete m;
    return false;
  }
  if (suivant == u'.' && phrase_ && !EstEnModeMotSeul() && m->DonneFin() < finSegment_ && m->EstAbreviation()) {
    const bool quebec = EstRegionQuebecCanada(contexte_);
    const bool exclue = m->ATrait(58) || m->ATrait(111) || m->ATrait(3172) || (m->ATrait(3153) && !quebec) ||
                        (m->ATrait(3159) && quebec);
    if (!exclue) {
      const std::size_t a = static_cast<std::size_t>(apres);
      if (m->DonneChaineTexte().TerminePar(kdt::ChaineN(".")) && m->EstMotFixe(MotFixeEtc)) {
        // «etc...»: the reading takes the periods that follow.
        int j = 1, p = m->DonneFin();
        for (; p < finSegment_; ++p) {
          if (DonneLgJeton(p) == 0) continue;
          if (DonneLgJeton(p) != 1 || DonneCarDebutJeton(p) != u'.') break;
          ++j;
        }
        if (j > 2 || (j == 2 && p < finSegment_)) {
          // The scan may have passed empty tokens after the last period; stepping back makes the
          // reading end on that period, so the spacing read at fin - 1 is the right one.
          int fin = p;
          while (fin > m->DonneFin() && DonneLgJeton(fin - 1) == 0) --fin;
          m->RemplaceChaines(m->DonneDebut(), fin);
          m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
          m->MetsDrapeau26(true);
          m->MetsDrapeauxMessagesSauves(m->DonneDrapeauxMessagesSauves() | 0x20u);
          AjouteDetectionLexicale(*m, kOrthoAbrevUnSeulPoint);
        }
      } else if (a + 3 < travail.Longueur() && travail[a + 1] != u'!' && travail[a + 1] != u'.' &&
                 travail[a + 1] != u'?') {
        // «km. Ensuite»: the period belongs to the abbreviation.
        const int fin = m->DonneFin() + 1;
        m->RemplaceChaines(m->DonneDebut(), fin);
        m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
        m->MetsDrapeau26(true);
        m->MetsDrapeauxMessagesSauves(m->DonneDrapeauxMessagesSauves() | 0x20u);
        AjouteDetectionLexicale(*m, kOrthoAbrevPointDeTrop);
      }
    }
  }
  // Validation comes last so that it sees the final span, after any periods have been taken in.
  return ValideNouveauMot(m);
}

// ---- «r'» + verb ---------------------------------------------------------------------------------------

void Analex::VerifiePrefixeRe(Mot* m) {
  // `m` is the verb after the apostrophe and is not changed. The method walks back over two
  // adjoining readings, the apostrophe and then the «r», and gives up if either is not found.
  if (EstEnModeMotSeul() || !phrase_ || m->DonneDebut() <= 0) return;
  Mot* apostrophe = nullptr;
  for (Mot* g : LecturesParFin(m->DonneDebut()))
    if (g->DonneCategorie() == 176 && g->ATrait(1332) && !g->ATrait(1243) && g->DonneDrapeauxMorpho30() == 0) {
      apostrophe = g;
      break;
    }
  if (!apostrophe) return;
  Mot* r = nullptr;
  for (Mot* x : LecturesParFin(apostrophe->DonneDebut()))
    if (x->EstMotFixe(MotFixeRN) && x->DonneDrapeauxMorpho30() == 0) {
      r = x;
      break;
    }
  if (!r) return;
  const kdt::ChaineN re("re");
  ListeMots resultats;
  CreeMotsPourChaine(resultats, re + m->DonneChaine(), false, true, false, true, 9, false, 6);
  const int debut = r->DonneDebut(), fin = m->DonneFin();
  for (Mot* x : resultats) {
    // Only exact verb readings are kept: for «r'» + «venir», «revenir» must exist as typed,
    // without correction. The others are deleted here, as the list holds bare pointers.
    if (!x->EstCategorie151Ou204A208() || x->DonneAttributOctet() != 0 || x->EstDrapeau25()) {
      delete x;
      continue;
    }
    // The look-up worked on a detached string, so position, case, form and typed text are all
    // reset to cover the span from the «r» to the verb's end. The form becomes «revenir» while the
    // typed text still shows the apostrophe.
    x->MetsPositions(debut, fin);
    x->MetsEtatCasse(DonneCasseEtendue(debut, fin));
    x->MetsForme(re + m->DonneChaine());
    x->MetsFormeSauvee(re + m->DonneChaineCasse());
    {
      kdt::TexteEmprunte tape;  // a kept buffer
      EcritTexteSegmentEntre(*this, debut, fin, *tape);
      x->MetsTexte(*tape);
    }
    if (Lexie* l = x->DonneLexie()) {
      if (Lexie* lm = m->DonneLexie()) {
        // The lexeme gets the same prefix so that lemma and form agree; an empty canonical form is
        // left alone rather than turned into a bare «re».
        l->MetsTexte(re + lm->DonneTexte(m->DonneContextePerso()));
        const kdt::ChaineN& canonique = m->DonneFormeCanonique();
        if (!canonique.EstVide()) l->MetsFormeCanonique(re + canonique);
      }
    }
    // Spacing and alert are added only once the reading is accepted; after a refusal `x` is not
    // touched again.
    if (ValideNouveauMot(x)) {
      x->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
      AjouteDetectionLexicale(*x, kAlerteFamRApostrPourRe);
    }
  }
}
