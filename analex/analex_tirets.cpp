// Hyphen and dash attachment of new readings: whether a hyphen typed between
// two words joins them, and the readings stretched over a joining hyphen.
#include <algorithm>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/detections_suggerees.h"
#include "analex/operations_analex.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_regionalismes_divers.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace {

using kdt::UniCaractere::EstChiffre;
using kdt::UniCaractere::EstLettre;
using kdt::UniCaractere::EstMajuscule;

constexpr std::uint32_t kTiretLibreAvant = 1u << 7;  // a free-standing hyphen precedes the token
constexpr std::uint32_t kJointAuMotAvant = 1u << 8;  // the token is joined to the word before
constexpr std::uint32_t kJointParAutreSigne = 1u << 17;

// A word joined to the one before by a dash, an apostrophe or a blank where
// the euphony wants a hyphen («dis–moi», «a't'il», «va t'on»): the detection
// of that sign on the reading (none for a dash when the user writes for
// the typesetting mode that keeps dashes).
void SignaleSeparateurEuphonique(const Analex& a, Mot* lecture, char16_t signe) {
  const char* nom = nullptr;
  if (EstTiretOuTDU(signe) && signe != u'-' && signe != u'\u2011') {
    const ContextePerso* contexte = a.DonneContextePerso();
    if (!(contexte && contexte->DonnePrefsLing().EstDansNimbeo())) nom = "TDURequis_PlutotQueTiret_Euphonie";
  } else if (kdt::UniCaractere::EstApostrophe(signe)) {
    nom = "TDURequis_PlutotQuApostrophe_Euphonie";
  } else if (kdt::UniCaractere::EstBlanc(signe)) {
    nom = "TDURequis_Verbe_Euphonie";
  }
  if (!nom) return;
  // The blank becomes the hyphen in the suggestion.
  const PhraseImpl* phrase = a.DonnePhrase();
  if (kdt::UniCaractere::EstBlanc(signe) && phrase)
    AjouteDetectionLexicaleSuggeree(*lecture, nom,
                                    TexteAvecTraitsDUnion(*phrase, lecture->DonneDebut(), lecture->DonneFin()));
  else
    AjouteDetectionLexicale(*lecture, nom);
  lecture->MetsDrapeau25(true);
}

bool EstPonctuationOuEspace(char16_t c) { return kdt::UniCaractere::EstBlanc(c) || (!EstLettre(c) && !EstChiffre(c)); }

// Insertion marks, as the core library tells them.
bool EstIntronOuvrant(char16_t c) {
  return c == u'(' || c == u'[' || c == u'{' || c == u'\u00AB' || c == u'\u2018' || c == u'\u201C' || c == u'\u2039';
}
bool EstIntronAmbigu(char16_t c) { return c == u'"' || c == u'\'' || c == u'\uFF02'; }
bool EstIntronFermant(char16_t c) {
  return c == u')' || c == u']' || c == u'}' || c == u'\u00BB' || c == u'\u2019' || c == u'\u201D' || c == u'\u203A' ||
         EstIntronAmbigu(c);
}

bool EstLectureTiret(const Mot* m) {
  if (m->DonneCategorie() == 188) return true;
  if (m->DonneCategorie() != 197) return false;
  const kdt::ChaineN& f = m->DonneChaine();
  return f.Longueur() == 1 && EstTDU(f[0]);
}

bool EstCategEnumerateur(Mot* m) { return m->DonneCategorie() == 85; }

// A word joined by the hyphen at `tiret` to a verb is its pronoun: the
// preposition reading of «-en» («Donnez-en deux», «Parlons-en») and a
// participle reading («as-tu»: not «tu» of «taire») are set aside (state 3).
void EcartePrepositionEnApresVerbe(Analex& a, Mot* m, int tiret) {
  const std::uint16_t c = m->DonneCategorie();
  if ((m->EstMotFixe(MotFixeEnPrep) || c == 205 || c == 208) &&
      a.TrouveMotFinissantAPosition(tiret, [](Mot* v) { return v->DonneCategorie() == 151; }, false, false))
    m->MetsEtat(3);
}

}  // namespace

void Analex::RattacheTiret(Mot* lecture, bool* deposer) {
  *deposer = true;
  if (EstEnModeMotSeul() || !phrase_) return;
  const int d = lecture->DonneDebut();
  if (d < debutSegment_ || d >= finSegment_ || d >= phrase_->NbJetons()) return;
  const kdt::ChaineN& texte = texteTravail_;
  auto car = [&](int i) -> char16_t {
    return i >= 0 && static_cast<std::size_t>(i) < texte.Longueur() ? texte[static_cast<std::size_t>(i)] : u' ';
  };
  if (EstLectureTiret(lecture)) {
    const int o = DonneDebutJetonDansTexte(d);
    // 1.
    const char16_t g = d == debutSegment_ ? u' ' : car(o - 1);
    const char16_t l = d + 1 >= finSegment_ ? u' ' : car(o + 1);
    // 2.
    if (lecture->AAttributStyle2() && !TrouveMotFinissantAPosition(
                                          d, [](Mot* m) { return m->AAttributStyle2(); }, false, false))
      return;
    if (lecture->AAttributStyle3() && !TrouveMotFinissantAPosition(
                                          d, [](Mot* m) { return m->AAttributStyle3(); }, false, false))
      return;
    // 3. A dash between two letters joins them, marked as another sign.
    if (lecture->DonneCategorie() == 188) {
      if (TrouveMotAPosition(d, EstCategEnumerateur, false, false)) {
        *deposer = false;
        return;
      }
      if (!EstLettre(g) || !EstLettre(l) || d + 1 >= finSegment_) return;
      MetsDrapeauJeton(d + 1, kJointAuMotAvant | kJointParAutreSigne, true);
      return;
    }
    // 4.
    if (!TrouveMotFinissantAPosition(d, EstCategPrefixe, false, false)) lecture->MetsCategorie(188);
    if (d == debutSegment_) {
      if (TrouveMotAPosition(d, EstCategEnumerateur, false, false)) *deposer = false;
      return;
    }
    // 5.
    bool joint = false;
    if (EstLettre(g)) {
      const bool blancLigne =
          phrase_->DonneNbBlancsOrig(d) == 1 && kdt::UniCaractere::EstFinDeLigne(car(o + 1)) && EstLettre(car(o + 2));
      // A star closing a name pattern joins too («linux-patch-*»).
      joint = EstLettre(l) || blancLigne || l == u'*';
      const bool debut =
          d == 1 || (d == 3 && phrase_->EstJetonExtra(1) && phrase_->EstJetonExtra(2) && DonneLgJeton(0) == 1);
      if (joint && debut && EstMajuscule(g) && EstMajuscule(l)) joint = false;
    }
    // 6.
    if (!joint) {
      if (EstChiffre(l) && TrouveMotFinissantAPosition(
                               d, [](Mot* m) { return m->ATrait(991); }, false, false)) {
        joint = true;
      } else {
        if (EstPonctuationOuEspace(g) && EstPonctuationOuEspace(l)) return;
        if (d + 1 < finSegment_) MetsDrapeauJeton(d + 1, kTiretLibreAvant, true);
        return;
      }
    }
    // 7. Joined: the hyphen is not filed. The readings of the next token
    // filed already (the look-up files words before signs) move over it, as
    // those filed later do by step 2 below.
    if (d + 1 >= finSegment_) return;
    MetsDrapeauJeton(d + 1, kJointAuMotAvant, true);
    *deposer = false;
    if (!DansTables(d + 1)) return;
    kdt::ListePretee<Mot*> listeSuivantes;  // lent: kept with its storage
    ListeMots& suivantes = *listeSuivantes;
    for (Mot* m : lecturesParDebut_[static_cast<std::size_t>(d + 1)])
      if (m->DonneDebut() == d + 1) suivantes.push_back(m);
    auto info = infosPositions_.find(d + 1);
    for (auto it = suivantes.rbegin(); it != suivantes.rend(); ++it) {
      Mot* m = *it;
      EnleveDeListe(lecturesParDebut_[static_cast<std::size_t>(d + 1)], m);
      m->MetsDebut(d);
      m->MetsDrapeauMorpho4(true);
      EcartePrepositionEnApresVerbe(*this, m, d);
      ListeMots& liste = lecturesParDebut_[static_cast<std::size_t>(d)];
      liste.insert(liste.begin(), m);
      NoteListeOccupee(d);
      if (info != infosPositions_.end() &&
          std::find(info->second.lectures.begin(), info->second.lectures.end(), m) != info->second.lectures.end()) {
        EnleveDeListe(info->second.lectures, m);
        ListeMots& l = InfoPosEn(d).lectures;
        l.insert(l.begin(), m);
      }
    }
    return;
  }

  // Other readings. 1.
  const std::uint32_t drapeaux = DonneDrapeauxJeton(d);
  if (!(drapeaux & (kTiretLibreAvant | kJointAuMotAvant))) return;
  // 2. Joined: the reading starts at the hyphen; joined by another sign, it
  // is told which one the euphony wants instead.
  if (drapeaux & kJointAuMotAvant) {
    if (d - 1 < debutSegment_) return;
    const int o = DonneDebutJetonDansTexte(d);
    EcartePrepositionEnApresVerbe(*this, lecture, d - 1);
    lecture->MetsDebut(d - 1);
    lecture->MetsDrapeauMorpho4(true);
    if ((drapeaux & kJointParAutreSigne) && o > 0)
      SignaleSeparateurEuphonique(*this, lecture, texteSegment_[static_cast<std::size_t>(o - 1)]);
    return;
  }
  // 3. After a free-standing hyphen, a copy over it, for a word framed by the
  // same marks or set apart after another word.
  if (!EstLettre(DonneCarDebutJeton(d))) return;
  if (TrouveMotAPosition(d, EstCategSuffixe, false, false)) return;
  const int k = DonneDernierJetonNonVide(DonneDernierJetonNonVide(d));
  if (k < 0) return;
  const char16_t m = DonneCarDebutJeton(k);
  if (!EstLettre(m)) {
    const int apres = DonneJetonSuivantNonVide(d);
    if (apres >= finSegment_ || (!EstIntronOuvrant(m) && !EstIntronAmbigu(m))) return;
    const char16_t fin = DonneCarDebutJeton(apres);
    if (!EstIntronFermant(fin) && fin != m) return;
  }
  if (TrouveMotAPosition(k, EstCategPrefixe, false, false)) return;
  if (d == 2 && EstMajuscule(m) && lecture->DonneChaine().Longueur() > 0 && EstMajuscule(lecture->DonneChaine()[0]))
    return;
  if (lecture->DonneChaine().Contient(kdt::ChaineN("-"))) return;
  const int apres = DonneJetonSuivantNonVide(d);
  if (lecture->DonneDrapeauxMorpho30() == 0 && apres < finSegment_ && DonneCarDebutJeton(apres) == u'-') return;
  // 4.
  Mot* copie = lecture->Clone(this, 0);
  if (!copie) return;
  copie->MetsDebut(d - 1);
  copie->MetsDrapeauMorpho4(true);
  InsereLecture(copie);
}

void Analex::EcarteDeNouveauApresVerbeJoint(int debut, int fin) {
  for (int k = debut; k < fin; ++k) {
    if (k + 1 >= finSegment_ || !(DonneDrapeauxJeton(k + 1) & kJointAuMotAvant)) continue;
    for (Mot* m : LecturesParDebut(k))
      if (m->EstDrapeauMorpho4() && m->EstNonElimine()) EcartePrepositionEnApresVerbe(*this, m, k);
  }
}
