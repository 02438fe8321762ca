// The second phase of the lattice completion (multi-word variant readings
// that the typed text outscores) and the two-letter capitalised tokens of
// state 7.
#include <algorithm>
#include <deque>
#include <set>

#include "analex/analex.h"
#include "analex/fenetre_mots.h"
#include "analex/operations_analex.h"
#include "kdt/textes_gardes.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

// Breadth-first search over end positions: true when a chain of non-eliminated readings other than
// r leads from its start exactly to its end. For r spanning 2 to 5, readings 2-3 and 3-5 suffice;
// a reading 3-6 overshoots and is ignored.
bool Analex::EstCouverteParAutresLectures(const Mot* r) const {
  std::deque<int> file = {r->DonneDebut()};
  std::set<int> vues = {r->DonneDebut()};
  while (!file.empty()) {
    const int p = file.front();
    file.pop_front();
    for (Mot* m : LecturesParDebut(p)) {
      if (m == r || !m->EstNonElimine()) continue;
      if (m->DonneFin() == r->DonneFin()) return true;
      // A position is queued only on its first insertion in vues, so several readings with the
      // same end do not repeat the work.
      if (m->DonneFin() < r->DonneFin() && vues.insert(m->DonneFin()).second) file.push_back(m->DonneFin());
    }
  }
  return false;
}

// For each position, a locution reading is a candidate for removal when other readings cover its
// span and the typed words score higher than its own form in the same context. Its form is then
// saved among the completion texts.
void Analex::CompleteTreillisVariantes() {
  // Without scores no written text outscores its reading's form.
  if (!analyseur_ || !phrase_ || !analyseur_->ScoreLesTextes()) return;
  const bool capitales = DonneCasseEtendue(debutSegment_, finSegment_) == 2;
  for (auto& [p, info] : infosPositions_) {
    const ListeMots& liste = LecturesParDebut(p);
    if (liste.empty()) continue;
    // When all readings here have the same string, there is no variant to weigh against another.
    if (std::all_of(liste.begin(), liste.end(),
                    [&](Mot* m) { return m->DonneChaine() == liste.front()->DonneChaine(); }))
      continue;
    // Removals wait until the loop ends, since liste is a reference to the position's own list and
    // must not change while it is walked.
    ListeMots aRetirer;
    for (Mot* r : liste) {
      if (!r->FormeEstLocution() || !r->ATraitLexical25() || r->ATraitLexical20() || r->DonneDebut() == 0) continue;
      if (r->DonneCategorie() == 68 && r->DonneFrequence(true) > 50) continue;
      if (r->DiffereParMajusculesSansAccent() && !r->EstAbreviation(false)) continue;
      if (r->DonneCategorie() == 68 && r->ContientCar(u'-') &&
          (r->TexteContientCar(u'-') || r->TexteContientCar(0x2011)))
        continue;
      // A locution lexeme corrected for its diacritics before a position without readings.
      if (r->EstLocution() && r->ATraitLexical42()) {
        const int suivant = DonneJetonSuivantNonVide(r->DonneDebut());
        if (suivant < finSegment_ && LecturesParDebut(suivant).empty()) continue;
      }
      // Removing a reading that nothing else spans would break the path through the lattice.
      if (!EstCouverteParAutresLectures(r)) continue;
      const int o = DonneDebutJetonDansTexte(r->DonneDebut());
      // DonneFin is exclusive, so the last token of the reading is the one before it.
      const int f = phrase_->FinJetonDansTexteOrigAnalyse(r->DonneFin() - 1);
      std::vector<kdt::ChaineN> g, d, ecrit, forme;
      DecoupeVoisinage(o, f, capitales, true, g, d);
      const bool enTete = r->DonneDebut() == debutSegment_;
      DecoupeEnMots(r->DonneChaineTexte(), ecrit, capitales, enTete, kDecoupageElisions);
      DecoupeEnMots(r->DonneChaine(), forme, capitales, enTete, kDecoupageElisions);
      // Both windows use the same neighbours g and d, so the scores differ only through the words
      // of the reading itself. A tie keeps the reading: -30 for the typed text against -32 removes
      // it, -30 against -30 does not.
      const double scoreEcrit = analyseur_->DonneLogProbJointe(ConstruitFenetreMots(g, d, ecrit, kMotsFenetre));
      const double scoreForme = analyseur_->DonneLogProbJointe(ConstruitFenetreMots(g, d, forme, kMotsFenetre));
      if (scoreEcrit > scoreForme) aRetirer.push_back(r);
    }
    for (Mot* r : aRetirer) {
      const int debut = r->DonneDebut();
      // The form is copied while r is still in place, and it is recorded even when the test below
      // then keeps the reading.
      kdt::CopieTexte(EntreeCompletion(textesCompletion_, textesCompletionLibres_, debut).emplace_back(),
                      r->DonneChaine());
      // Looked up without adding a position: every removal walks these lists.
      const auto gardees = lecturesCompletion_.find(debut);
      if (gardees == lecturesCompletion_.end() ||
          std::find(gardees->second.begin(), gardees->second.end(), r) == gardees->second.end())
        RetireLecture(r);
    }
  }
}

namespace {

bool EstNumeralCardinalOuNombre69(Mot* m) { return m->DonneCategorie() == 71 || m->DonneCategorie() == 69; }

}  // namespace

// Needs two readings at the same position: q, of category 70 with a two-character form typed in
// capitals, and r, an abbreviation or symbol with the matching inflection value. The position then
// gains a proper noun reading, and r may also change state.
void Analex::TraiteCapitalesDeuxLettres() {
  for (int p = debutPlage_; p < finPlage_; ++p) {
    Mot* q = TrouveLectureAPosition(
        p, [](Mot* m) { return m->EstCategorie(70); }, false);
    // The length is measured on the form of the reading, the capitals on the typed text.
    if (!q || q->DonneChaine().Longueur() != 2 || !EstToutEnCapitales(q->DonneChaineTexte())) continue;
    Mot* r = TrouveLectureAPosition(
        p,
        [](Mot* m) {
          return (m->EstAbreviation(false) && m->DonneInfoFlexion(1703)) ||
                 (m->EstSymbole() && m->DonneInfoFlexion(1717));
        },
        false);
    // A word of category 71 or 69 found to the left leaves the position unchanged.
    if (!r || !r->ATraitLexical20() || r->TrouveMotAGauche(EstNumeralCardinalOuNombre69, false, true)) continue;
    AjouteLectureNomPropreAPosition(p);
    // This is a reference into q, so q must outlive the reading added just above.
    const kdt::ChaineN& forme = q->DonneChaine();
    // One letter among c, d, l and m, in either case, is enough: "CM" puts r in state 3, while
    // "KB" leaves its state alone.
    if (std::any_of(forme.U16().begin(), forme.U16().end(), [](char16_t c) {
          return std::u16string_view(u"cdlm").find(kdt::UniCaractere::Minuscule(c)) != std::u16string_view::npos;
        }))
      r->MetsEtat(3);
  }
}
