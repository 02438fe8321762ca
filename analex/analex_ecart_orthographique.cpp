// The spelling-distance gate: a new reading compared with the typed text,
// marked with its distance, state and detections, then kept or refused.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/predicats_lectures.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/lectures_dico.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

// Characters that differ only by their accent / by their case.
struct Differences {
  int accents = 0;
  int casse = 0;
  bool memeLongueur = false;
};

Differences CompareCaracteres(const kdt::ChaineN& forme, const kdt::ChaineN& tape) {
  Differences d;
  d.memeLongueur = forme.Longueur() == tape.Longueur();
  if (!d.memeLongueur) return d;
  for (std::size_t i = 0; i < forme.Longueur(); ++i) {
    const char16_t f = forme[i], t = tape[i];
    if (f == t) continue;
    const char16_t fm = kdt::UniCaractere::Minuscule(f), tm = kdt::UniCaractere::Minuscule(t);
    if (fm == tm)
      ++d.casse;
    else if (kdt::UniCaractere::SansAccent(fm) == kdt::UniCaractere::SansAccent(tm))
      ++d.accents;
  }
  return d;
}

// Case errors of a typed text against a dictionary form: a capital typed
// over a lower-case letter costs nothing at the word's start or in an
// all-capital text; a lower-case letter typed over a capital costs one.
int ErreursCasse(const kdt::ChaineN& forme, const kdt::ChaineN& tape, std::uint8_t casseTapee) {
  if (forme.Longueur() != tape.Longueur() || casseTapee == 2) return 0;
  int q = 0;
  for (std::size_t i = 0; i < forme.Longueur(); ++i) {
    const char16_t f = forme[i], t = tape[i];
    if (f == t || kdt::UniCaractere::Minuscule(f) != kdt::UniCaractere::Minuscule(t)) continue;
    if (kdt::UniCaractere::EstMajuscule(t) && i == 0) continue;
    ++q;
  }
  return q;
}

// A name typed with another case than the dictionary's that needs no
// correction for it (position flag 2).
bool NomAccepteMalgreSaCasse(Mot* m) {
  if (!m->ATraitLexical20() || m->ATrait(1420) || (m->ATrait(4308) && !EstRegionQuebecCanada(m->DonneContextePerso())))
    return false;
  const bool nomPropre = m->EstCategorie(68);
  return EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(m) ||
         (nomPropre && (m->DonneInfoFlexion(1692) || m->DonneInfoFlexion(1532))) || m->DonneInfoFlexion(4200) ||
         m->DonneEtatCasseLexie() == 2;
}

// Usage value above which a reading of lexical trait 66 is frequent: 40 when
// the typed text only writes «e» for the form's «ê», else 20.
int SeuilLectureFrequente(const Mot* m) {
  const kdt::ChaineN &tape = m->DonneChaineTexte(), &forme = m->DonneChaine();
  if (tape.Longueur() != forme.Longueur() || tape == forme) return 20;
  for (std::size_t i = 0; i < tape.Longueur(); ++i)
    if (tape[i] != forme[i] && !(tape[i] == u'e' && forme[i] == u'\u00EA')) return 20;
  return 40;
}
}  // namespace

bool Analex::EvalueEcartOrthographique(Mot* lecture, ListeMots* sortie) {
  if (!lecture) return false;
  const bool modeMot = EstEnModeMotSeul();
  const int debut = modeMot && debutImpose_ != -1 ? debutImpose_ : lecture->DonneDebut();
  const int fin = lecture->DonneFin() + (modeMot ? debut : 0);
  const bool parPosition = !modeMot && !sortie;
  kdt::ChaineN tape = lecture->DonneTexte();

  if (parPosition) {
    if (debut >= fin) return false;
    // Diacritics: a typed word that differs from its form only by accents.
    const Differences d = CompareCaracteres(lecture->DonneChaine(), tape);
    if (d.memeLongueur && d.accents > 0) {
      lecture->MetsTraitLexical42(true);
      if (lecture->DonneAttributOctet() == 0) lecture->MetsAttributOctet(static_cast<std::uint8_t>(d.accents));
    }
    // A word that must not stand before a period, a one-letter prefix
    // before an apostrophe.
    if (fin < finSegment_) {
      const char16_t apres = DonneCarDebutJeton(fin);
      if (apres == u'.' && lecture->ATrait(1424)) return false;
      if (lecture->DonneCategorie() == 2 && lecture->DonneFormeCanonique().Longueur() == 1 &&
          kdt::UniCaractere::EstApostrophe(apres))
        return false;
    }
    // Capital tolerance: a capitalised word far from the dictionary word
    // stays unknown rather than corrected.
    const char16_t premier = DonneCarDebutJeton(debut);
    if (kdt::UniCaractere::EstMajuscule(premier) && DonneCasseJeton(debut) != 2 && !lecture->EstDrapeau8()) {
      const int k = lecture->DonneAttributOctet();
      const int tolerance = lecture->DonneCategorie() == 68
                                ? static_cast<int>(lecture->DonneChaine().Longueur() * 0.25)
                                : debut == debutSegment_ ? static_cast<int>(lecture->DonneChaine().Longueur() * 0.363)
                                                         : 0;
      if (k > tolerance && !lecture->ATraitLexical69() && tape == lecture->DonneChaine()) return false;
      if (k > tolerance && !lecture->ATraitLexical69() && debut != debutSegment_) return false;
    }
  }

  if (RejetteSelonRegion(lecture, parPosition)) return false;

  // Case.
  if (!lecture->EstDrapeau8() && lecture->DonneCategorie() != 67) {
    kdt::ChaineN minuscule = tape;
    const int q = ErreursCasse(lecture->DonneChaine(), tape, rdico::MinusculiseChaine(minuscule));
    if (q > 0) {
      if (lecture->DonneAttributOctet() == 0) lecture->MetsTraitLexical20(true);
      if (!(lecture->ATraitLexical42() && lecture->DonneAttributOctet() == 1)) lecture->AjouteEcart(q);
      if (parPosition && lecture->DonneAttributOctet() >= 3) return false;
      if (lecture->ATraitLexical20()) AjouteDetectionLexicale(*lecture, kCasseCasse);
    }
  }

  if (parPosition && RejetteCorrectionRare(lecture, tape)) return false;
  const kdt::ChaineN& texte = modeMot ? texteSegment_ : tape;
  if (parPosition && RejettePointFinal(lecture, texte, debut, fin)) return false;
  if (RejetteLectureMotCourt(debut, texte, lecture)) return false;

  if (!parPosition) {
    if (!sortie) sortie = listeCollecte_;
    if (!sortie) return false;
    plusPetitEcart_ = std::min<int>(plusPetitEcart_, lecture->DonneAttributOctet());
    sortie->insert(sortie->begin(), lecture);
    return true;
  }

  // Filing by position: the locution cover, else the verb cover.
  if (!CouvreLocution(lecture, debut, fin) && lecture->EstCategorie151Ou204A208() && lecture->EstDrapeauMorpho2() &&
      fin > 0 && (DonneDrapeauxJeton(fin - 1) & (1u << 3)))
    MarquePositionsSansRecherche(debut, fin - 1);
  if (fin < finSegment_ && !lecture->EstDrapeau27() && !lecture->ATraitLexical69()) {
    MetsDrapeauJeton(fin, 1u << 5, false);
    MetsDrapeauJeton(fin, 1u, true);
  }
  _typInfoPos* info = phrase_ ? DonneInfoPos(debut) : nullptr;
  if (lecture->DonneCategorie() == 85) lecture->MetsDrapeau2(true);
  const kdt::ChaineN& forme = lecture->DonneChaine();
  if (!lecture->EstDrapeauEtat1() && (lecture->DonneAttributOctet() == 0 || lecture->ATraitLexical20()) &&
      forme.Longueur() > 2 && chaineling::ContientUnChiffre(forme) && chaineling::ContientUneLettre(forme) &&
      !chaineling::ContientBlanc(forme))
    lecture->MetsDrapeau2(true);
  lecture->MetsTraitLexical1(valeurTrait1_ != 0);
  lecture->MetsTraitLexical19(correctionLecturesDouteuses_);
  if (!AjouteLecture(lecture)) return false;
  if (info) {
    info->drapeaux[0] = 1;
    const bool usuelle = !lecture->ATrait(1223) || lecture->DonneAttributOctet() == 0;
    if (usuelle) info->drapeaux[1] = 1;
    if (!lecture->EstRegionalismeActif()) info->drapeaux[3] = 1;
    if (lecture->DonneCategorie() == 71 && lecture->DonneAttributOctet() == 0) info->drapeaux[4] = 1;
    const bool verbeMarque = lecture->EstCategorie151Ou204A208() && lecture->DonneLexie() &&
                             lecture->DonneLexie()->ADrapeau(4);
    const bool exacte =
        lecture->DonneAttributOctet() == 0 &&
        ((!lecture->EstDrapeau26() && !lecture->TesteLexieContexte()) || lecture->EstDrapeauEtat7() || verbeMarque);
    if (exacte || (usuelle && NomAccepteMalgreSaCasse(lecture))) {
      info->drapeaux[2] = 1;
      if (info->borneSansCorrection == -1 || info->borneSansCorrection > fin) info->borneSansCorrection = fin;
    }
    info->lectures.insert(info->lectures.begin(), lecture);
    if (lecture->ATraitLexical66() && lecture->DonneFrequence(true) > SeuilLectureFrequente(lecture) &&
        !lecture->ATrait(1223))
      info->drapeaux[8] = 1;
    if (correctionLecturesDouteuses_ && !correctionLecturesRegionales_ && lecture->DonneAttributOctet() > 1 &&
        info->drapeaux[2])
      ClasseDifferenceAccents(lecture, 6);
  }
  if ((rechercheCorrections_ || lecture->ATraitLexical25()) && lecture->DonneOrigine() == 0 && !lecture->EstDrapeau8())
    lecture->MetsOrigine(9);
  return true;
}
