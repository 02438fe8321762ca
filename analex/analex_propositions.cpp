// Proposals at a start position of the look-up pass: an accent typed apart
// from its letter; the shared helpers of these proposals.
#include <algorithm>
#include <vector>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/propositions_position.h"
#include "mots/mot.h"
#include "verbule/accents_separes.h"
#include "verbule/phrase.h"

// Code units left from the start of token p to the end of the last token: 8 when they lie at 12
// and 20. The difference is clamped before the cast, since a negative one would wrap to a huge
// size.
std::size_t LimiteTexteSegment(const Analex& a, int p) {
  if (!a.DonnePhrase() || a.DonneFinSegment() <= a.DonneDebutSegment()) return 0;
  return static_cast<std::size_t>(std::max(0, a.DonneFinTexteDernierJeton() - a.DonneDebutJetonDansTexte(p)));
}

// A reading for which EstOrigine10A12 holds counts only once the relaunch step reaches 4, so
// without an analyser it does not count.
bool EstLectureActive(const Analex& a, const Mot* m, bool exclureDouteux) {
  const RelaisAnalyseur* relais = a.DonneAnalyseur();
  return m->EstNonElimine() && !(exclureDouteux && m->EstDouteux()) &&
         !(m->EstOrigine10A12() && (!relais || relais->DonneEtapeRelance() < 4));
}

bool EstEnModePhrase(const Analex& a) { return a.DonnePhrase() && !a.EstEnModeMotSeul(); }

TexteDePosition DonneTexteDePosition(const Analex& a, int p) {
  TexteDePosition ici{p, a.DonneTexteOrigAPosition(p), LimiteTexteSegment(a, p)};
  ici.modePhrase = EstEnModePhrase(a);
  const std::u16string_view t = ici.JusquAFinSegment();
  while (ici.lettres < t.size() && kdt::UniCaractere::EstLettre(t[ici.lettres])) ++ici.lettres;
  // U+0000 stands for letters that run up to the end of the segment.
  ici.apresLettres = ici.lettres < t.size() ? t[ici.lettres] : u'\0';
  return ici;
}

void MetsBlancsApresLecture(const Analex& a, Mot* m) {
  // The end is exclusive: the blanks are those after token f - 1, hence the test on f.
  const int f = m->DonneFin();
  if (EstEnModePhrase(a) && f > 0)
    m->MetsEspaceApres(a.DonnePhrase()->DonneNbBlancsOrig(f - 1), a.DonnePhrase()->DonneTypeEspaceOrig(f - 1));
}

bool DeposeProposition(Analex& a, Mot* m, const char* detection) {
  // After a refusal m is left alone, neither marked nor deleted here.
  if (!a.ValideNouveauMot(m)) return false;
  MetsBlancsApresLecture(a, m);
  m->MetsDrapeau25(true);
  if (detection) AjouteDetectionLexicale(*m, detection);
  return true;
}

void SupprimeLectures(ListeMots& liste) {
  for (Mot* m : liste) delete m;
  liste.clear();
}

// Looks up each candidate spelling as an isolated text, then lays its readings over the typed
// tokens p to e.
void ProposeAccentSansLettre(Analex& a, const TexteDePosition& ici) {
  PhraseImpl* phrase_ = a.DonnePhrase();
  const int p = ici.position;
  const std::u16string_view t = ici.suite;
  if (t.empty()) return;
  int n = 0;
  std::vector<kdt::ChaineN> candidats;
  // In a phrase the match must not run past the segment.
  const std::size_t limite = a.EstEnModeMotSeul() ? t.size() : std::min(t.size(), ici.limite);
  if (!chaineling::TrouveAccentSansLettre(t.data(), limite, n, candidats)) return;
  for (const kdt::ChaineN& c : candidats) {
    ListeMots lues;
    a.CreeMotsPourChaine(lues, c, false, false, false, true, 9, false, 0);
    if (lues.empty()) continue;
    const int e = a.DonnePositionJetonPourTexte(p, n);
    for (Mot* m : lues) {
      if (m->EstHorsPhrase()) {
        delete m;
        continue;
      }
      m->RemplaceChaines(p, e);
      bool couverte = false;
      // From state 5 on, a live reading that ends at e and starts at most 10 positions back makes
      // the proposal redundant: for p = 14, starts 4 to 14 are tried.
      if (a.Etat() >= 5)
        for (int d = std::max(a.DonneDebutSegment(), p - 10); d <= p && !couverte; ++d)
          for (Mot* x : a.LecturesParDebut(d))
            if (x->DonneFin() == e && x->EstNonElimine()) {
              couverte = true;
              break;
            }
      if (couverte) {
        delete m;
        continue;
      }
      if (!a.ValideNouveauMot(m)) continue;
      if (phrase_ && !a.EstEnModeMotSeul())
        m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(e - 1), phrase_->DonneTypeEspaceOrig(e - 1));
      m->MetsDrapeau25(true);
      // Detections left by the candidate's look-up go before the proposal's own is added.
      m->Detections(0).clear();
      AjouteDetectionLexicale(*m, kOrthoGeneral);
    }
  }
}
