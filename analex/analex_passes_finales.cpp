// The last passes of state 7: autonym copies of cited readings, and the
// arbitration of multi-token readings against the readings that overlap
// them, with the merged reading that joins two overlapping readings.
#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/formes_speciales_fr.h"
#include "analex/predicats_lectures.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/phrase.h"

namespace {

bool EstMultiJetons(const Mot* m) { return m->EstDrapeauEtat1(); }

// The doubtful test of the arbitration: origin 1 to 6 or a spelling distance
// above 2, or origin 10 or 11.
bool EstDouteuseOuEloignee(const Mot* m) { return m->EstOrigineEntre1Et6(false) || m->EstOrigine10Ou11(); }

bool CommenceParLettreEtFinitParChiffre(const Mot* m) {
  const kdt::ChaineN& f = m->DonneChaine();
  return !f.EstVide() && kdt::UniCaractere::EstLettre(f[0]) && kdt::UniCaractere::EstChiffre(f[f.Longueur() - 1]);
}

// Heuristic of ours: a lone letter that is no word of the language («x», «j»,
// «u», «B») names itself, as a key, a command or a letter does in a manual:
// its letter-name reading is cited even without quotes. A letter with a
// reading of another category than a noun, a number (the Roman «C», «X»), a numeral or a determiner («a»,
// «y», «à», «ô») is a word and stays so. An initial whose period is the one
// closing the sentence at token `dernier` («Appuyez sur Ctrl et C.») is no other word.
Mot* LectureDeLettreCitee(const ListeMots& lectures, int dernier) {
  Mot* lettre = nullptr;
  for (Mot* m : lectures) {
    if (!m->EstNonElimine()) continue;
    const std::uint16_t c = m->DonneCategorie();
    if (c == 83 && m->DonneFin() - 1 == dernier) continue;
    if (c == 724 || (c != 45 && c != 70 && c != 71 && c != 53)) return nullptr;
    const kdt::ChaineN& f = m->DonneChaine();
    if (c == 45 && f.Longueur() == 1 && kdt::UniCaractere::EstLettre(f[0]) && m->DonneFin() == m->DonneDebut() + 1)
      lettre = m;
  }
  return lettre;
}

// False when no reading listed at position p of `a` can be cited
// (Mot::EstAutonymePossible): a citation needs a cited reading at its start
// or a quote ending there, or else a formatted segment over the reading.
// Readings of another analyser or start are left to their own test.
bool PeutAvoirLectureAutonyme(const Analex& a, int p) {
  const ListeMots& liste = a.LecturesParDebut(p);
  // The formatted-segment test depends on the sentence and the span alone:
  // the readings of a position mostly share their end, and it is asked once
  // for each.
  const PhraseImpl* phraseVue = nullptr;
  int finVue = -1;
  for (const Mot* m : liste) {
    if (m->DonneCategorie() == 724 || m->DonneAnalex() != &a || m->DonneDebut() != p) return true;
    if (m->DonnePhrase() == phraseVue && m->DonneFin() == finVue) continue;
    if (m->EstSegmentFormate1(false)) return true;
    phraseVue = m->DonnePhrase();
    finVue = m->DonneFin();
  }
  for (const Mot* m : a.LecturesParFin(p))
    if (m->EstCategorie(176)) return true;
  return false;
}

// Heuristic of ours: a question or exclamation mark after «sur» with words
// after it names a key («Appuyez sur ? pour afficher l'aide»): its sign
// reading is cited.
Mot* LectureDeSigneCite(const Analex& a, int p) {
  bool apresSur = false;
  for (Mot* m : a.LecturesParFin(p)) apresSur |= m->EstMotFixe(MotFixeSurPrep);
  if (!apresSur) return nullptr;
  for (Mot* m : a.LecturesParDebut(p)) {
    const kdt::ChaineN& f = m->DonneChaine();
    if (m->EstNonElimine() && m->EstCategorie(180) && m->DonneFin() == p + 1 && f.Longueur() == 1 &&
        (f[0] == u'?' || f[0] == u'!'))
      return m;
  }
  return nullptr;
}

}  // namespace

void Analex::AjouteLecturesAutonymes() {
  for (int p = debutPlage_; p < finPlage_; ++p) {
    Mot* choisie = nullptr;
    if (PeutAvoirLectureAutonyme(*this, p))
      for (Mot* m : LecturesParDebut(p))
        if (m->EstAutonymePossible() && (!choisie || m->DonnePourcentage() > choisie->DonnePourcentage())) choisie = m;
    if (!choisie) choisie = LectureDeLettreCitee(LecturesParDebut(p), DonneDernierJetonNonVide(finSegment_));
    if (!choisie && p + 1 < DonneDernierJetonNonVide(finSegment_)) choisie = LectureDeSigneCite(*this, p);
    if (!choisie) continue;
    Mot* copie = choisie->Clone(this, 0);
    copie->MetsCategorie(724);
    if (!copie->EstSegmentFormate1(false)) copie->MetsOrigine(3);
    if (!AjouteLecture(copie)) delete copie;
  }
}

Mot* Analex::TrouveLectureDebordante(const Mot* externe, const Predicat& test) const {
  for (int r = externe->DonneFin() - 1; r > externe->DonneDebut(); --r)
    for (Mot* x : LecturesParDebut(r))
      if (x->DonneFin() > externe->DonneFin() && test(x)) return x;
  return nullptr;
}

bool Analex::CreeLectureFusionnee(Mot* premiere, Mot* seconde) {
  if (!premiere || !seconde || !phrase_ || EstEnModeMotSeul()) return false;
  const int debut = premiere->DonneDebut(), fin = seconde->DonneFin();
  // The first starts first, the second ends last.
  if (seconde->DonneDebut() < debut || fin < premiere->DonneFin() || debut >= fin) return false;
  VerifiePosition(fin);
  const std::uint32_t type = !premiere->EstCategorie(68) || seconde->DonneCategorie() == 84 ? 9 : 26;
  const int o = DonneDebutJetonDansTexte(debut);
  const int e = std::min(phrase_->FinJetonDansTexteOrigAnalyse(fin - 1), static_cast<int>(texteSegment_.Longueur()));
  if (o < 0 || e <= o) return false;
  const kdt::ChaineN texte = texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(e - o));
  const std::uint16_t categorie = DetecteurFormesSpecialesFR::DonneCategoriePourType(type);
  Mot* m = LectureSurMotFixe(DetecteurFormesSpecialesFR::DonneNoMotFixePourType(type), categorie, texte, debut, fin);
  m->RemplaceChaines(debut, fin);
  m->MetsPourcentage(115);
  m->MetsDrapeauEtat1(true);
  m->MetsDrapeau2(true);
  m->MetsFormeCanonique(texte);
  m->MetsEtatCasse(DonneCasseEtendue(debut, fin));
  if (!ValideNouveauMot(m)) return false;
  if (m->DonneCategorie() == 84 && !m->EstAdresseElectronique())
    AjouteDetectionLexicale(*m, kOrthoMotInconnuIdentificateur);
  return true;
}

bool Analex::GardeLectureExterne(const Mot* externe, const Mot* interne) const {
  if (!interne->EstDrapeau8()) {
    // Another word of the text ends where the inner reading ends.
    if (interne->DonneChaine().Vue().find(u' ') != std::u16string_view::npos)
      for (Mot* y : LecturesParFin(interne->DonneFin()))
        if (y != interne && y->EstNonElimine() && !y->EstOrigineEntre1Et6(true) && !y->EstOrigine10Ou11() &&
            !EstRetenuePourRelance(y) && !y->EstLocution())
          return true;
    if (interne->ATraitLexical68()) {
      const int q = DonneDernierJetonNonVide(interne->DonneFin());
      if (q >= debutSegment_)
        for (Mot* y : LecturesParDebut(q))
          if (y != interne && y->DonneFin() == interne->DonneFin() && (y->EstNonElimine() || passePhonetique_))
            return true;
    }
  }
  if (interne->DonneChaine().TerminePar(kdt::ChaineN("."))) return true;
  if (TrouveVarianteMemeFin(
          externe->DonneFin(), interne->DonneFin(), [](Mot* y) { return y->ATrait(2121); }, nullptr, false, false, 10,
          false))
    return true;
  return TrouveVarianteMemeFin(
             externe->DonneDebut(), interne->DonneDebut(), [](Mot* y) { return !EstMultiJetons(y); }, nullptr, false,
             false, 10, false) != nullptr;
}

void Analex::ArbitreLecturesMultiJetons() {
  // Every merge joins a multi-token reading of the range: without one the
  // walk changes nothing.
  bool multi = false;
  for (int p = debutPlage_; p < finPlage_ && !multi; ++p)
    for (const Mot* m : LecturesParDebut(p))
      if (EstMultiJetons(m)) {
        multi = true;
        break;
      }
  if (!multi) return;
  const int dernier = DonneDernierJetonNonVide(finPlage_);
  // Copies of the lists walked (a merge inserts readings), in vectors lent by
  // the thread: their storage serves every position and every segment.
  kdt::ListePretee<Mot*> listeLectures, listeSuivantes;
  ListeMots& lectures = *listeLectures;
  ListeMots& suivantes = *listeSuivantes;
  for (int p = debutPlage_; p <= dernier && p < finPlage_; ++p) {
    const ListeMots& aP = LecturesParDebut(p);
    lectures.assign(aP.begin(), aP.end());
    bool arret = false;
    int reprise = -1;
    for (Mot* o : lectures) {
      if (!o->EstNonElimine() || o->DonneFin() >= finPlage_ || EstDouteuseOuEloignee(o) || EstAutonymeOuSegment(o) ||
          o->TrouveMotSelon(EstAutonymeOuSegment, false, false))
        continue;
      // A retained reading right after it: the outer readings stop here.
      bool suivie = false;
      for (Mot* s : LecturesParDebut(o->DonneFin())) suivie = suivie || Actif(s, true);
      if (suivie) {
        arret = true;
        break;
      }
      Mot* x = nullptr;
      if (EstMultiJetons(o)) {
        if (etat_ >= 5)
          x = TrouveLectureDebordante(o, [](Mot* m) {
            return (m->EstNonElimine() || m->DonneEtat() == 4) && m->DonneOrigine() != 12 &&
                   (EstMultiJetons(m) || (m->EstCategorie(68) && m->EstDrapeau8()) ||
                    (!m->EstDrapeau8() && (m->EstLocution() || m->EstDrapeauMorpho2())));
          });
      } else if (CommenceParLettreEtFinitParChiffre(o)) {
        x = TrouveLectureDebordante(o, [](Mot* m) {
          return m->EstNonElimine() && !m->EstOrigineEntre1Et6(true) && !m->EstOrigine10A12() && EstMultiJetons(m);
        });
      }
      if (!x || GardeLectureExterne(o, x)) continue;
      if (CreeLectureFusionnee(o, x)) {
        reprise = x->DonneFin() - 1;
        break;
      }
    }
    if (reprise >= 0) {
      p = reprise - 1;  // the walk resumes at the inner reading's last position
      continue;
    }
    if (!arret) continue;
    // A reading of one piece followed, within it or right after it, by a
    // multi-token reading is merged with the first one that the gate keeps.
    for (Mot* r : lectures) {
      if (!r->EstNonElimine() || r->DonneFin() >= finPlage_ || EstMultiJetons(r) ||
          EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(r))
        continue;
      bool fusionnee = false;
      for (int q = p + 1; q < finPlage_ && !fusionnee; ++q) {
        const ListeMots& aQ = LecturesParDebut(q);
        suivantes.assign(aQ.begin(), aQ.end());
        if (q > r->DonneFin() && !suivantes.empty()) break;
        for (Mot* m : suivantes)
          if (m->EstNonElimine() && EstMultiJetons(m) && CreeLectureFusionnee(r, m)) {
            fusionnee = true;
            break;
          }
      }
    }
  }
}
