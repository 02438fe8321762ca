// Token positions of text offsets, and the colon and «à» passes of state 7.
#include <algorithm>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/detections_lexicales.h"
#include "analex/predicats_lectures.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

// Maps a text offset to a token position, and walks the readings of the current range in three
// independent passes. The colon pass only records detections, the elision pass changes the state
// of readings already there, and the last pass adds new readings over existing spans. All three
// passes go through the readings by start position, between `debutPlage_` and `finPlage_`.
int Analex::DonnePositionJetonPourTexte(const char16_t* base, const char16_t* pointeur, int a, int b,
                                        bool* exact) const {
  const int n = static_cast<int>(pointeur - base);
  int s = b;
  // A start token before the segment is replaced by `a`, or by the current position when `a` is
  // -1.
  if (b < debutSegment_) s = a == -1 ? positionCourante_ : a;
  if (etat_ == 1 || etat_ == 2 || !phrase_) {
    // In states 1 and 2, or without a sentence, the result is the raw character offset, not a
    // token index.
    const bool autreTexte = (base == texteTravail_.Donnees() && pointeur == texteSegment_.Donnees()) ||
                            (base == texteSegment_.Donnees() && pointeur == texteTravail_.Donnees());
    return autreTexte ? -1 : n;
  }
  if (pointeur == base) return -1;
  // The offset counts from the start of token `s`. With tokens starting at 0, 3 and 4 and `s` = 0,
  // an offset of 3 gives token 1 exactly; an offset of 2 also gives token 1, but with `exact`
  // false.
  const int c = phrase_->DebutJetonDansTexteOrigAnalyse(s) + n;
  const int fin = std::min(finSegment_, phrase_->NbJetons());
  while (s < fin && phrase_->DebutJetonDansTexteOrigAnalyse(s) < c) ++s;
  if (s >= fin) {
    if (exact) {
      const int finTexte = fin < phrase_->NbJetons() ? phrase_->DebutJetonDansTexteOrigAnalyse(fin)
                                                     : phrase_->FinJetonDansTexteOrigAnalyse(fin - 1);
      *exact = c == finTexte;
    }
    return finSegment_;
  }
  // Exactness is settled before extra tokens are skipped, since the skip moves `s` away from the
  // token that was matched.
  if (exact) *exact = phrase_->DebutJetonDansTexteOrigAnalyse(s) == c;
  while (s < fin && phrase_->EstJetonExtra(s)) ++s;
  return s;
}

namespace {
Mot* PremierDeuxPoints(const ListeMots& liste) {
  for (Mot* m : liste)
    if (m->DonneCategorie() == 185) return m;
  return nullptr;
}
Mot* PremiereLecture(const ListeMots& liste) { return liste.empty() ? nullptr : liste.front(); }
bool EstEnDebutDeSegment(Mot* m) { return m->EstEnDebutDeSegment(); }
}  // namespace

void Analex::VerifieDeuxPoints() {
  bool vu = false;
  int p = debutPlage_;
  if (p < finPlage_ && DonneLgJeton(p) == 0) p = DonneJetonSuivantNonVide(p);
  while (p < finPlage_) {
    const int suivant = DonneJetonSuivantNonVide(p);
    Mot* c = PremierDeuxPoints(LecturesParDebut(p));
    if (!c) {
      p = suivant;
      continue;
    }
    // «::» typed as two colons around one token counts once: the walk goes
    // on at the second one.
    if (c->DonneDrapeauxMorpho30() == 0) {
      // `q` is the second non-empty token after the colon. Going on there leaves the first colon
      // out of `vu`.
      const int q = DonneJetonSuivantNonVide(suivant);
      if (suivant < finPlage_ && q < finPlage_) {
        Mot* second = PremiereLecture(LecturesParDebut(q));
        if (second && second->DonneCategorie() == 185 && second->DonneNbBlancsAvant() == 0) {
          p = q;
          continue;
        }
      }
    }
    // Advancing before the exemptions lets each `continue` below move on; an exempted colon
    // neither sets `vu` nor is reported.
    p = suivant;
    if (c->DonneEtat() == 4) continue;
    if (c->TrouveMotAGauche(EstNombreInferieurA24, false, false) &&
        c->TrouveMotADroite(EstNombreInferieurA60, false, false))
      continue;  // a time of day
    if (c->TrouveMotADroite(EstCategGuillemetEtLexie58, true, false) ||
        c->TrouveMotADroite(EstCategTiret, false, false))
      continue;
    if (c->TrouveMotAGauche([](Mot* m) { return EstCategAnnee(m) && m->EstEnDebutDeSegment(); }, false, false))
      continue;
    if (vu) {
      if (!c->TrouveMotAGauche(EstCategDeuxPoints, false, false))
        AjouteDetectionLexicale(*c, kPonctDeuxPointsDeTropMultiple);
    } else {
      // A colon that opens the segment, or whose left neighbour opens it, does not count as the
      // first. Once set, `vu` holds to the end of the range.
      vu = !c->EstEnDebutDeSegment() && !c->TrouveMotAGauche(EstEnDebutDeSegment, false, false);
    }
  }
}

void Analex::ReserveSiEliseAIl() {
  for (int p = debutPlage_; p < finPlage_; ++p)
    for (Mot* s : LecturesParDebut(p)) {
      if (!s->EstNonElimine() || s->DonneCategorie() != 171 || !(s->EstDrapeauMorpho2() || s->FinitParApostrophe()))
        continue;
      bool il = false;
      if (s->DonneFin() < finPlage_)
        for (Mot* m : LecturesParDebut(s->DonneFin())) il = il || (m->EstNonElimine() && EstIlMasculin(m));
      // An elided reading that ends at the range's end has no follower to look at, so it is set
      // aside too.
      if (!il) s->MetsEtat(1);
    }
}

void Analex::AjouteLecturePrepositionA() {
  const auto* recherche =
      contexte_ ? dynamic_cast<const rdico::RechercheDicoGrimoireFrancais*>(contexte_->DonneRechercheDicoLangue(1))
                : nullptr;
  if (!recherche) return;
  constexpr std::int32_t kMotAvecPrepositionA = 109233, kPrepositionA = 91365;
  std::shared_ptr<rdico::InfoFormeDicoFrancais> forme;
  const auto appelleA = [](const Mot* m) { return m->EstNonElimine() && m->DonneNoMot() == kMotAvecPrepositionA; };
  for (int p = debutPlage_; p < finPlage_; ++p) {
    // Most positions hold no such word: their list is not copied.
    const ListeMots& ici = LecturesParDebut(p);
    if (std::none_of(ici.begin(), ici.end(), appelleA)) continue;
    // Validating a reading can insert it into this very list, so the loop walks a copy.
    const CopieLectures lectures(ici);
    for (Mot* m : lectures) {
      if (!appelleA(m)) continue;
      // The form is looked up at the first match and reused for later ones; a failed lookup ends
      // the whole pass.
      if (!forme && !recherche->DonneInfoFormePourNoMot(kPrepositionA, forme)) return;
      Mot* a = CreeMotPourForme(forme, kdt::ChaineN(), m->DonneDebut(), m->DonneFin(), 0);
      a->MetsDrapeau25(true);
      AjouteDetectionLexicale(*a, kOrthoGeneral);
      ValideNouveauMot(a);
    }
  }
}
