// Reading queries: the variants accepting every reading not in state 2, the
// end-list searches with out-parameters, list walks, span and chain queries.
#include <algorithm>

#include "analex/analex.h"
#include "analex/premiere_lecture.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "verbule/formes_speciales_caracteres.h"

// Refuses a reading on three grounds: state 2, doubt when exclureDouteux is set, or being held for
// a relaunch. EstNonElimine is not asked here, so a caller that needs it tests it separately, as
// TrouveDansListeSelonMot does.
bool Analex::AccepteEtatNonDeux(const Mot* m, bool exclureDouteux) const {
  return m->DonneEtat() != 2 && !(exclureDouteux && m->EstDouteux()) && !EstRetenuePourRelance(m);
}

Mot* Analex::TrouveDansListeSelonFonction(const Predicat& p, const ListeMots& liste, bool exclureDouteux) const {
  // An empty predicate finds nothing here, whereas TrouveVarianteMemeFin and
  // TrouveMotEnglobantDepuisDroite take it as no condition.
  if (!p) return nullptr;
  for (Mot* m : liste)
    if (AccepteEtatNonDeux(m, exclureDouteux) && p(m)) return m;
  return nullptr;
}

Mot* Analex::TrouveMotAPositionSelonFonction(int position, const Predicat& p, bool exclureDouteux,
                                             bool sauteGuillemet) const {
  if (etat_ < 5 || position >= FinSegmentRequetes()) return nullptr;
  VerifiePosition(position);
  // The recursive call passes false, so one quotation mark at most is stepped over. With a mark
  // spanning 4 to 5, a search at 4 becomes a search at 5, and the bounds are tested again there.
  if (sauteGuillemet)
    if (const Mot* g = GuillemetA(LecturesParDebut(position), true))
      return TrouveMotAPositionSelonFonction(g->DonneFin(), p, exclureDouteux, false);
  return TrouveDansListeSelonFonction(p, LecturesParDebut(position), exclureDouteux);
}

Mot* Analex::TrouveMotFinissantAPositionSelonFonction(int position, const Predicat& p, bool exclureDouteux,
                                                      bool sauteGuillemet) const {
  // End positions exclude the segment's start and include its end: for a segment from 3 to 8, 4 to
  // 8 are accepted, while the search by start stops at 7.
  if (etat_ < 5 || position <= DebutSegmentRequetes() || position > FinSegmentRequetes()) return nullptr;
  VerifiePosition(position);
  if (sauteGuillemet)
    if (const Mot* g = GuillemetA(LecturesParFin(position), true))
      return TrouveMotFinissantAPositionSelonFonction(g->DonneDebut(), p, exclureDouteux, false);
  return TrouveDansListeSelonFonction(p, LecturesParFin(position), exclureDouteux);
}

Mot* Analex::TrouveMotFinissantAPositionAvecRetour(int position, const Predicat& p, Mot** retour, bool exclureDouteux,
                                                   bool sauteGuillemet) const {
  // These early returns leave *retour untouched, so the caller must initialise it.
  if (etat_ < 5 || position <= DebutSegmentRequetes() || position > FinSegmentRequetes()) return nullptr;
  VerifiePosition(position);
  const ListeMots& liste = LecturesParFin(position);
  Mot* trouve = nullptr;
  if (const Mot* g = sauteGuillemet ? GuillemetA(liste) : nullptr)
    trouve = TrouveMotFinissantAPosition(g->DonneDebut(), p, exclureDouteux, false);
  else
    trouve = TrouveDansListeSelon(liste, p, exclureDouteux);
  // On failure the return value is null, but retour still receives the first acceptable reading
  // ending at the original position, even if the search itself had moved to the other side of a
  // quotation mark.
  if (!trouve) {
    Mot* premier = TrouveDansListeSelon(
        liste, [](Mot*) { return true; }, exclureDouteux);
    if (retour) *retour = premier;
    return nullptr;
  }
  if (retour) *retour = trouve;
  return trouve;
}

// Fills several outputs in one walk. Each slot keeps the first reading that passes its test, and
// one reading may fill several slots. Slots must be null on entry to be filled; etat_ and the
// segment bounds are not tested here.
void Analex::TrouveMotsFinissantAPosition(int position, std::array<Mot**, 5> sorties, std::array<Predicat, 5> tests,
                                          bool exclureDouteux, bool sauteGuillemet) const {
  if (sauteGuillemet)
    if (const Mot* g = GuillemetA(LecturesParFin(position))) position = g->DonneDebut();
  // The highest test present gives the count that ends the walk early: tests 0 to 2 give 3. It is
  // never below the number of tests set, so a gap or a null output only makes the walk run to the
  // end of the list.
  const int attendus = tests[4] ? 5 : tests[3] ? 4 : tests[2] ? 3 : 2;
  int remplis = 0;
  for (Mot* m : LecturesParFin(position)) {
    if (remplis >= attendus) return;
    if (!Actif(m, exclureDouteux)) continue;
    for (std::size_t k = 0; k < 5; ++k)
      if (tests[k] && sorties[k] && !*sorties[k] && tests[k](m)) {
        *sorties[k] = m;
        ++remplis;
      }
  }
}

Mot* Analex::TrouveDansListe(const Predicat& p, const ListeMots& liste, bool exclureDouteux, bool strict) const {
  if (strict) return PremiereLectureActive(*this, liste, p, exclureDouteux);
  if (!p) return nullptr;
  for (Mot* m : liste) {
    if (!m->EstNonElimine() || EstRetenuePourRelance(m)) continue;
    // Trait 69 exempts a doubtful reading from the exclusion, in this non-strict walk only.
    if (exclureDouteux && m->EstDouteux() && !m->ATraitLexical69()) continue;
    if (p(m)) return m;
  }
  return nullptr;
}

// The predicate receives the reference first and the candidate second. The reference is neither
// checked for null nor skipped when it stands in the list.
Mot* Analex::TrouveDansListeSelonMot(const ListeMots& liste, const std::function<bool(Mot*, Mot*)>& p, Mot* reference,
                                     bool exclureDouteux, bool accepteInactifs) const {
  if (!p) return nullptr;
  for (Mot* m : liste)
    if (AccepteEtatNonDeux(m, exclureDouteux) && (accepteInactifs || m->EstNonElimine()) && p(reference, m)) return m;
  return nullptr;
}

Mot* Analex::TrouveMotEntrePositions(int debut, int fin, const Predicat& p) const {
  if (etat_ < 5 || fin > FinSegmentRequetes()) return nullptr;
  // Only the start of a reading must lie before fin; it may end beyond it. The leftmost start
  // wins, and doubtful readings are accepted.
  for (int i = std::max(debut, 0); i < fin; ++i) {
    // State that the predicate holds by value starts afresh at each position; state captured by
    // reference stays shared.
    const Predicat copie = p;
    if (Mot* m = TrouveDansListeSelonFonction(copie, LecturesParDebut(i), false)) return m;
  }
  return nullptr;
}

Mot* Analex::TrouveAutreLectureSelonCode(const Mot* mot, std::uint8_t code,
                                         const std::function<bool(Mot*, std::uint8_t)>& p, bool exclureDouteux) const {
  // The test must be made on p itself, since the lambda wrapping it is never empty and calling an
  // empty std::function throws.
  if (!p) return nullptr;
  return TrouveAutreLecture(
      mot, [&](Mot* m) { return p(m, code); }, false, exclureDouteux);
}

Mot* Analex::TrouveVarianteMemeFin(int debut, int fin, RefPredicat p, const Mot* reference, bool exclureDouteux,
                                   bool memeMot, int portee, bool accepteInactifs) const {
  if (etat_ < 5) return nullptr;
  // Starts run from left to right, so the longest span is tried first: debut 7 with portee 2 tries
  // 5, 6, then 7, always with the same fin.
  for (int i = std::max(debut - portee, DebutSegmentRequetes()); i <= debut; ++i)
    for (Mot* x : LecturesParDebut(i)) {
      if (x == reference || x->DonneFin() != fin) continue;
      if (!accepteInactifs && !x->EstNonElimine() && !passePhonetique_) continue;
      if ((exclureDouteux && x->EstDouteux()) || (p && !p(x))) continue;
      if (!memeMot) return x;
      const bool meme =
          reference && x->DonneNoMot() == reference->DonneNoMot() && x->DonneCategorie() == reference->DonneCategorie();
      // Outside the phonetic pass, memeMot still lets a different word through unless it carries
      // flag 8. In that pass, the word number and category must both match.
      if (!meme && x->EstDrapeau8()) continue;
      if (!passePhonetique_) return x;
      if (!meme) continue;
      const std::uint16_t c = reference->DonneCategorie();
      // Other categories are settled by the match above. For 151, 205 and 208 the modes must also
      // agree, unless the reading's text equals its form.
      if (!reference->EstCategorie(151) && c != 205 && c != 208) return x;
      if (x->DonneModes() == reference->DonneModes() || x->DonneChaineTexte() == x->DonneChaine()) return x;
    }
  return nullptr;
}

Mot* Analex::TrouveVarianteDuMot(const Mot* mot, RefPredicat p, bool exclureDouteux, bool memeMot, int portee,
                                 bool accepteInactifs) const {
  if (!mot) return nullptr;
  return TrouveVarianteMemeFin(mot->DonneDebut(), mot->DonneFin(), p, mot, exclureDouteux, memeMot, portee,
                               accepteInactifs);
}

Mot* Analex::TrouveMotEnglobantDepuisDroite(const Mot* mot, const Predicat& p, bool exclureDouteux) const {
  if (etat_ < 5 || !mot) return nullptr;
  // Ends are tried from the farthest back to the word's own: with fin 12 and a segment ending at
  // 18, from 18 down to 12. A different reading of exactly the same span also qualifies.
  for (int i = std::min(mot->DonneFin() + 10, FinSegmentRequetes()); i >= mot->DonneFin(); --i)
    for (Mot* m : LecturesParFin(i))
      if (m != mot && m->DonneDebut() <= mot->DonneDebut() && m->EstNonElimine() &&
          !(exclureDouteux && m->EstDouteux()) && (!p || p(m)))
        return m;
  return nullptr;
}

ListeMots Analex::DonneMotsAPositionFinissantAvant(const Mot* mot, int position, int limite, const Predicat& p) const {
  ListeMots liste;
  liste.reserve(16);
  if (!mot || !p || LecturesParDebut(mot->DonneDebut()).empty()) return liste;
  for (Mot* m : LecturesParDebut(position))
    if (m != mot && m->DonneFin() <= limite && p(m)) liste.push_back(m);
  return liste;
}

// Depth-first search for a chain of adjoining readings reaching fin exactly. The result is the
// last link, not the first: from 3 to 6 through 3-4 and 4-6, it returns 4-6. Each link must
// advance for the recursion to end.
Mot* Analex::TrouveSuiteJusquA(const Mot* mot, int position, int fin, const Predicat& p) const {
  if (etat_ < 5 || !mot) return nullptr;
  for (Mot* x : DonneMotsAPositionFinissantAvant(mot, position, fin, p)) {
    if (x == mot) continue;
    if (x->DonneFin() == fin) return x;
    if (Mot* suite = TrouveSuiteJusquA(x, x->DonneFin(), fin, p)) return suite;
  }
  return nullptr;
}

Mot* Analex::TrouveLectureEquivalente(int position, const Mot* reference, bool listeDebut) const {
  const bool lexie = reference && reference->ADrapeauLexie();
  const kdt::ChaineN forme = lexie ? chaineling::SupprimeSeparateursDeMots(reference->DonneChaine()) : kdt::ChaineN();
  // List order decides, not the strength of the match: an early reading with trait 53 is returned
  // without comparison, even when the reference is null. No state is tested, and the reference
  // itself may come back.
  for (Mot* x : listeDebut ? LecturesParDebut(position) : LecturesParFin(position)) {
    if (x->ATraitLexical53()) return x;
    if (!reference) continue;
    if (x->DonneNoMot() == reference->DonneNoMot()) return x;
    if (lexie && !x->ADrapeauLexie() && chaineling::SupprimeSeparateursDeMots(x->DonneChaine()) == forme) return x;
  }
  return nullptr;
}
