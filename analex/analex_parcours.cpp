// Reading queries by position: active readings, walks right and left, by
// category, fixed word, span and inclusion.
#include "analex/analex.h"
#include "analex/operations_analex.h"

#include <algorithm>
#include <string>

#include "analex/predicats_lectures.h"
#include "kdt/exceptions.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

// The activity test of the queries, inlined into the walks below, which run
// it on every reading they pass.
[[gnu::always_inline]] inline bool RetenuePourRelance(const Mot* m, const RelaisAnalyseur* analyseur) {
  // Readings of origin 10 to 12 are held back while the analyser's relaunch stage is below 4. With
  // no analyser attached the stage is not consulted and they are not held back.
  return m->EstOrigine10A12() && (!analyseur || analyseur->DonneEtapeRelance() < 4);
}

// Doubtful readings drop out only on request, held-back ones in every case. Several queries below
// test EstNonElimine() alone instead, so they can return a reading that this test refuses.
[[gnu::always_inline]] inline bool LectureActive(const Mot* m, bool exclureDouteux, const RelaisAnalyseur* analyseur) {
  return m->EstNonElimine() && !(exclureDouteux && m->EstDouteux()) && !RetenuePourRelance(m, analyseur);
}

}  // namespace

// Public form of the walks' own test, so a caller gets the same verdict as the searches that go
// through PremiereLecture.
bool Analex::Actif(const Mot* m, bool exclureDouteux) const { return LectureActive(m, exclureDouteux, analyseur_); }

bool Analex::EstRetenuePourRelance(const Mot* m) const { return RetenuePourRelance(m, analyseur_); }

// With no segment set, the whole start table is the range. The bound is exclusive for a reading's
// start but inclusive for its end.
int Analex::FinSegmentRequetes() const { return segment_ ? finSegment_ : static_cast<int>(lecturesParDebut_.size()); }

// `etatNonDeux` replaces the elimination test by "state other than 2"; the held-back test applies
// in both modes, and doubt is not looked at.
const Mot* Analex::GuillemetA(const ListeMots& liste, bool etatNonDeux) const {
  for (const Mot* m : liste)
    if (m->EstCategorie(176) && (etatNonDeux ? m->DonneEtat() != 2 : m->EstNonElimine()) &&
        !RetenuePourRelance(m, analyseur_))
      return m;
  return nullptr;
}

namespace {

// The one walk of the list queries: the first active reading that `p`
// accepts, in list order. With `guillemet` set, the same walk also looks for
// an active quotation mark (category 176); finding one wins over any reading
// found, and the caller goes on past it.
template <class P>
Mot* PremiereLecture(const ListeMots& liste, const P& p, bool exclureDouteux, const RelaisAnalyseur* analyseur,
                     const Mot** guillemet) {
  Mot* trouve = nullptr;
  for (Mot* m : liste) {
    // The mark is tested with doubt allowed, whatever `exclureDouteux` says, so a doubtful
    // quotation mark is still skipped.
    if (guillemet && m->EstCategorie(176) && LectureActive(m, false, analyseur)) {
      *guillemet = m;
      // Null here does not mean that nothing matched: the caller must look at `guillemet` before
      // it trusts the result.
      return nullptr;
    }
    // Once a reading is kept, `p` is not run again; the rest of the list is read only for a
    // quotation mark that may stand after it.
    if (!trouve && LectureActive(m, exclureDouteux, analyseur) && p(m)) {
      trouve = m;
      if (!guillemet) return m;
    }
  }
  return trouve;
}

}  // namespace

template <class P>
Mot* Analex::TrouveDansListe(const ListeMots& liste, const P& p, bool exclureDouteux) const {
  // An empty predicate finds nothing here, and the early return keeps it from being called. Other
  // queries, such as TrouveLectureAPosition, take an empty one as "accept any reading".
  if (!p) return nullptr;
  return PremiereLecture(liste, p, exclureDouteux, analyseur_, nullptr);
}

Mot* Analex::TrouveDansListeSelon(const ListeMots& liste, const Predicat& p, bool exclureDouteux) const {
  return TrouveDansListe(liste, p, exclureDouteux);
}

// `sansDouteuses` goes by origin (1 to 6, 10 or 11), not by EstDouteux(), and the held-back test
// is not applied. An empty `p` accepts the first reading that passes.
Mot* Analex::TrouveLectureAPosition(int position, RefPredicat p, bool sansDouteuses) const {
  if (etat_ <= 4) return nullptr;
  for (Mot* m : LecturesParDebut(position))
    if (m->EstNonElimine() && !(sansDouteuses && (m->EstOrigineEntre1Et6(true) || m->EstOrigine10Ou11())) &&
        (!p || p(m)))
      return m;
  return nullptr;
}

// The readings starting (ending) at a position: one bounds check and one walk
// of the list, which also finds the quotation mark to skip.
template <class P>
Mot* Analex::TrouveAPosition(int position, const P& p, bool exclureDouteux, bool sauteGuillemet) const {
  if (etat_ < 5 || position >= FinSegmentRequetes()) return nullptr;
  // The table is indexed directly below, and the cast would turn a negative position into a huge
  // index, so the position is checked first, even when `p` turns out to be empty.
  if (!DansTables(position)) VerifiePosition(position);
  if (!p) return nullptr;
  const Mot* guillemet = nullptr;
  Mot* m = PremiereLecture(lecturesParDebut_[static_cast<std::size_t>(position)], p, exclureDouteux, analyseur_,
                           sauteGuillemet ? &guillemet : nullptr);
  // The second call has skipping turned off, so at most one mark is passed. With a mark from 4 to
  // 5, a query at 4 answers for position 5; a second mark there is an ordinary reading that `p`
  // may accept.
  return guillemet ? TrouveAPosition(guillemet->DonneFin(), p, exclureDouteux, false) : m;
}

template <class P>
Mot* Analex::TrouveFinissantA(int position, const P& p, bool exclureDouteux, bool sauteGuillemet) const {
  // Ends are shifted by one against starts: with query bounds 3 and 8, positions 4 to 8 are
  // accepted here, while TrouveAPosition turns 8 away.
  if (etat_ < 5 || position <= DebutSegmentRequetes() || position > FinSegmentRequetes()) return nullptr;
  if (!DansTables(position)) VerifiePosition(position);
  if (!p) return nullptr;
  const Mot* guillemet = nullptr;
  Mot* m = PremiereLecture(lecturesParFin_[static_cast<std::size_t>(position)], p, exclureDouteux, analyseur_,
                           sauteGuillemet ? &guillemet : nullptr);
  // Going left, the search resumes where the mark starts, again without skipping a second one.
  return guillemet ? TrouveFinissantA(guillemet->DonneDebut(), p, exclureDouteux, false) : m;
}

Mot* Analex::TrouveMotAPosition(int position, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const {
  return TrouveAPosition(position, p, exclureDouteux, sauteGuillemet);
}

Mot* Analex::TrouveMotFinissantAPosition(int position, const Predicat& p, bool exclureDouteux,
                                         bool sauteGuillemet) const {
  return TrouveFinissantA(position, p, exclureDouteux, sauteGuillemet);
}

Mot* Analex::TrouveMotAPositionSimple(int position, PredicatSimple p, bool exclureDouteux,
                                      bool sauteGuillemet) const {
  return TrouveAPosition(position, p, exclureDouteux, sauteGuillemet);
}

Mot* Analex::TrouveMotFinissantAPositionSimple(int position, PredicatSimple p, bool exclureDouteux,
                                               bool sauteGuillemet) const {
  return TrouveFinissantA(position, p, exclureDouteux, sauteGuillemet);
}

// Neighbours share a boundary: the next reading starts at the very position where `mot` ends. A
// null `mot` gives null, so calls can be chained.
Mot* Analex::TrouveMotSuivant(const Mot* mot, RefPredicat p, bool exclureDouteux, bool sauteGuillemet) const {
  return mot ? TrouveAPosition(mot->DonneFin(), p, exclureDouteux, sauteGuillemet) : nullptr;
}

Mot* Analex::TrouveMotPrecedent(const Mot* mot, RefPredicat p, bool exclureDouteux, bool sauteGuillemet) const {
  return mot ? TrouveFinissantA(mot->DonneDebut(), p, exclureDouteux, sauteGuillemet) : nullptr;
}

Mot* Analex::TrouveMotSuivantSelonContexte(const Mot* mot, ContexteAnalyse* contexte,
                                           bool (*test)(ContexteAnalyse*, Mot*), bool exclureDouteux,
                                           bool sauteGuillemet) const {
  // This has to be checked before wrapping: the lambda below is never empty, so the later test on
  // `p` would not notice a null function.
  if (!test) return nullptr;
  return TrouveMotSuivant(mot, [contexte, test](Mot* m) { return test(contexte, m); }, exclureDouteux, sauteGuillemet);
}

Mot* Analex::ChercheMotADroite(int position, RefPredicat p, bool exclureDouteux, int n) const {
  const int fin = FinSegmentRequetes();
  if (etat_ < 5 || position >= fin) return nullptr;
  // The limit is one and a half times `n`, cut to a whole number: 3 gives 4, 1 gives 1. Zero or a
  // negative `n` means no limit.
  const int budget = n > 0 ? static_cast<int>(static_cast<float>(n) * 1.5f) : 0;
  int compte = 0;
  // The walk goes position by position, not word by word, so readings that start inside a longer
  // one are tried too.
  for (int j = position; j < fin; ++j) {
    if (Mot* m = TrouveAPosition(j, p, exclureDouteux, true)) return m;
    // Positions where no reading starts cost nothing. The count comes after the try, so with a
    // budget of 4 the fourth occupied position is still searched before giving up.
    if (budget > 0 && !LecturesParDebut(j).empty() && ++compte >= budget) return nullptr;
  }
  return nullptr;
}

Mot* Analex::ChercheMotAGauche(int position, RefPredicat p, bool exclureDouteux, int n) const {
  if (etat_ < 5 || position > FinSegmentRequetes()) return nullptr;
  const int budget = n > 0 ? static_cast<int>(static_cast<float>(n) * 1.5f) : 0;
  int compte = 0;
  // The start bound itself is left out, since TrouveFinissantA accepts no end there. The nearest
  // end is tried first.
  for (int j = position; j > DebutSegmentRequetes(); --j) {
    if (Mot* m = TrouveFinissantA(j, p, exclureDouteux, true)) return m;
    if (budget > 0 && !LecturesParDebut(j).empty() && ++compte >= budget) return nullptr;
  }
  return nullptr;
}

// The other reading need only share the start of `mot`; its end may differ. Doubt is filtered
// separately, so `accepteInactifs` does not let doubtful readings through when `exclureDouteux` is
// set.
Mot* Analex::TrouveAutreLecture(const Mot* mot, RefPredicat p, bool accepteInactifs, bool exclureDouteux) const {
  if (etat_ <= 4 || !mot) return nullptr;
  for (Mot* m : LecturesParDebut(mot->DonneDebut())) {
    if (m == mot) continue;
    if (!accepteInactifs && !m->EstNonElimine()) continue;
    if (exclureDouteux && m->EstDouteux()) continue;
    if (!p || p(m)) return m;
  }
  return nullptr;
}

namespace {

// The walk of the category queries, the sink called directly.
template <class F>
void ParcoursCategA(const ListeMots& liste, std::uint16_t categorie, int fin, bool exclureDouteux, const Mot* exclu,
                    bool filtreRegion, const F& puits) {
  for (Mot* m : liste) {
    // A `fin` of 0 accepts any end. Readings with lexical trait 66 or 69 are left out whatever the
    // flags, and `filtreRegion` also drops those marked for the chosen region.
    if (!m->EstCategorie(categorie) || m == exclu || (fin != 0 && m->DonneFin() != fin) || !m->EstNonElimine() ||
        (exclureDouteux && m->EstDouteux()) || m->ATraitLexical66() || m->ATraitLexical69() ||
        (filtreRegion && m->ATraitRegionalDeLaRegionChoisie()))
      continue;
    // The sink steers the walk: false stops it, true asks for the next reading.
    if (!puits(m)) return;
  }
}

}  // namespace

void Analex::ParcourtCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu,
                            bool filtreRegion, const std::function<bool(Mot*)>& puits) const {
  if (fin > FinSegmentRequetes()) return;
  ParcoursCategA(LecturesParDebut(position), categorie, fin, exclureDouteux, exclu, filtreRegion, [&puits](Mot* m) {
    // An empty sink throws only once a reading has passed the filters; with no match the call ends
    // quietly.
    if (!puits) throw std::bad_function_call();
    return puits(m);
  });
}

Mot* Analex::TrouveCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu,
                          bool filtreRegion) const {
  Mot* trouve = nullptr;
  if (fin > FinSegmentRequetes()) return trouve;
  ParcoursCategA(LecturesParDebut(position), categorie, fin, exclureDouteux, exclu, filtreRegion, [&](Mot* m) {
    trouve = m;
    // Stopping at once keeps the first match in list order.
    return false;
  });
  return trouve;
}

ListeMots Analex::TrouveToutCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux,
                                   const Mot* exclu, bool filtreRegion) const {
  ListeMots liste;
  if (fin > FinSegmentRequetes()) return liste;
  ParcoursCategA(LecturesParDebut(position), categorie, fin, exclureDouteux, exclu, filtreRegion, [&](Mot* m) {
    liste.push_back(m);
    return true;
  });
  return liste;
}

// As in the category queries, a `fin` of 0 accepts any end, and one past the query range finds
// nothing.
Mot* Analex::TrouveMotFixeAPosition(int noFixe, const Mot* exclu, int position, int fin, bool exclureDouteux) const {
  if (fin > FinSegmentRequetes()) return nullptr;
  for (Mot* m : LecturesParDebut(position))
    if (m != exclu && m->EstMotFixe(static_cast<NoMotFixe>(noFixe)) && (fin == 0 || m->DonneFin() == fin) &&
        m->EstNonElimine() && !(exclureDouteux && m->EstDouteux()))
      return m;
  return nullptr;
}

Mot* Analex::TrouveVarianteMemeFin(const Mot* mot, int debut, int fin, int portee, RefPredicat p,
                                   bool exclureDouteux) const {
  return TrouveVarianteMemeFin(debut, fin, p, mot, exclureDouteux, false, portee, false);
}

Mot* Analex::TrouveMotEnglobant(const Mot* mot, RefPredicat p, bool exclureDouteux, bool accepteInactifs) const {
  if (etat_ <= 4 || !mot) return nullptr;
  // Starts are tried from at most 10 positions back, the farthest first. For a `mot` starting at
  // 25 they run from 15 to 25, so a covering reading that starts at 14 is missed. Another reading
  // with exactly the span of `mot` counts as covering it.
  for (int d = std::max(mot->DonneDebut() - 10, DebutSegmentRequetes()); d <= mot->DonneDebut(); ++d)
    for (Mot* m : LecturesParDebut(d))
      if (m != mot && m->DonneFin() >= mot->DonneFin() && (accepteInactifs || m->EstNonElimine()) &&
          !(exclureDouteux && m->EstDouteux()) && (!p || p(m)))
        return m;
  return nullptr;
}

Mot* Analex::TrouveMotActifEntrePositions(int debut, int fin, const Predicat& p) const {
  // A `fin` past the query range refuses the whole search instead of being cut back, whereas a
  // negative `debut` is raised to 0 below.
  if (etat_ < 5 || fin > FinSegmentRequetes()) return nullptr;
  // The wrapper makes an empty `p` accept everything, as PremiereLecture calls its predicate
  // without checking it.
  const auto accepte = [&p](Mot* m) { return !p || p(m); };
  // Only starts are held between the bounds: the reading returned may end after `fin`.
  for (int i = std::max(debut, 0); i < fin; ++i)
    if (Mot* m = PremiereLecture(LecturesParDebut(i), accepte, false, analyseur_, nullptr)) return m;
  return nullptr;
}

Mot* Analex::TrouveMotInclus(const Mot* mot, const Predicat& p) const {
  if (etat_ < 5 || !mot) return nullptr;
  // Another reading with the same span as `mot` is no match: for a `mot` from 3 to 6, readings
  // from 3 to 5 or 4 to 6 pass, one from 3 to 6 does not.
  for (int i = mot->DonneDebut(); i < mot->DonneFin(); ++i)
    for (Mot* m : LecturesParDebut(i))
      if (m->EstNonElimine() && m != mot && (m->DonneDebut() > mot->DonneDebut() || m->DonneFin() < mot->DonneFin()) &&
          (!p || p(m)))
        return m;
  return nullptr;
}

// Same span test as TrouveMotInclus, but every match is kept, ordered by start position, and
// eliminated readings can be let in.
ListeMots Analex::DonneMotsInclus(const Mot* mot, const Predicat& p, bool accepteInactifs) const {
  ListeMots liste;  // storage taken at the first reading found: most lists stay empty
  if (etat_ < 5 || !mot) return liste;
  for (int i = mot->DonneDebut(); i < mot->DonneFin(); ++i)
    for (Mot* m : LecturesParDebut(i))
      if ((accepteInactifs || m->EstNonElimine()) && m != mot &&
          (m->DonneDebut() > mot->DonneDebut() || m->DonneFin() < mot->DonneFin()) && (!p || p(m))) {
        if (liste.empty()) liste.reserve(16);
        liste.push_back(m);
      }
  return liste;
}

// The result is a length in positions from `position` to the farthest end, and 0 when nothing
// qualifies.
int Analex::DonnePorteeLectures(int position) const {
  int portee = 0;
  for (Mot* m : LecturesParDebut(position))
    if (m->EstNonElimine()) portee = std::max(portee, m->DonneFin() - position);
  // Readings with morphological flag 4 that start one position earlier count too, measured from
  // `position`: at 10, one from 9 to 13 gives 3. At the segment start there is no earlier position
  // to look at within it.
  if (position != debutSegment_)
    for (Mot* m : LecturesParDebut(position - 1))
      if (m->EstNonElimine() && m->EstDrapeauMorpho4()) portee = std::max(portee, m->DonneFin() - position);
  return portee;
}
