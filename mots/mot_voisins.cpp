// Neighbour readings and sentence position of a reading.
#include "mots/mot.h"

#include <algorithm>

#include "mots/mots_fixes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/relais_analex.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/phrase.h"

// True when the relay is still on this reading's sentence. debut_ and fin_ are indices into that
// sentence, so once the relay has moved on they would pick readings from another one. The last
// test rejects the case where both sentence pointers are null and so compare equal. The searches
// below give null, false, 0 or an empty list when this fails.
bool Mot::PorteOuverte() const { return analex_ && analex_->DonnePhrase() == phrase_ && phrase_; }

// ---- Right and left ---------------------------------------------------------------

Mot* Mot::TrouveMotADroiteSelonFonction(const FonctionMot& p, bool excl, bool saut) const {
  // fin_ is exclusive: a reading over tokens 3 and 4 has debut_ 3 and fin_ 5, so its right
  // neighbours are those starting at 5.
  return PorteOuverte() ? analex_->TrouveMotAPosition(fin_, p, excl, saut) : nullptr;
}

Mot* Mot::TrouveMotAGaucheSelonFonction(const FonctionMot& p, bool excl, bool saut) const {
  // Mirror of the right-hand search: left neighbours are the readings that end at debut_.
  return PorteOuverte() ? analex_->TrouveMotFinissantAPosition(debut_, p, excl, saut) : nullptr;
}

Mot* Mot::TrouveMotADroite(PredicatMot p, bool excl, bool saut) const {
  return PorteOuverte() ? analex_->TrouveMotAPositionSimple(fin_, p, excl, saut) : nullptr;
}

Mot* Mot::TrouveMotADroiteSelonContexte(ContexteAnalyse* c, PredicatMotContexte p, bool excl, bool saut) const {
  // The lambda captures its pointers by value and fits the predicate to the one-argument form, so
  // the search needs a single entry point. The other variants with extra arguments do the same.
  return TrouveMotADroiteSelonFonction([c, p](Mot* m) { return p(c, m); }, excl, saut);
}

Mot* Mot::TrouveMotADroiteSelonDonnees(void* d, void* o, PredicatMotDonnees p, bool excl, bool saut) const {
  return TrouveMotADroiteSelonFonction([d, o, p](Mot* m) { return p(m, d, o); }, excl, saut);
}

Mot* Mot::TrouveMotADroiteSelonMot(Mot* ref, PredicatMotMot p, bool excl, bool saut) const {
  return TrouveMotADroiteSelonFonction([ref, p](Mot* m) { return p(m, ref); }, excl, saut);
}

Mot* Mot::TrouveMotAGauche(PredicatMot p, bool excl, bool saut) const {
  return PorteOuverte() ? analex_->TrouveMotFinissantAPositionSimple(debut_, p, excl, saut) : nullptr;
}

Mot* Mot::TrouveMotAGaucheSelonDonnees(void* d, void* o, PredicatMotDonnees p, bool excl, bool saut) const {
  return TrouveMotAGaucheSelonFonction([d, o, p](Mot* m) { return p(m, d, o); }, excl, saut);
}

Mot* Mot::TrouveMotAGaucheSelonMot(Mot* ref, PredicatMotMot p, bool excl, bool saut) const {
  return TrouveMotAGaucheSelonFonction([ref, p](Mot* m) { return p(m, ref); }, excl, saut);
}

Mot* Mot::TrouveMotAGaucheSelonRappel(PredicatMotRappel p, std::intptr_t v, bool excl, bool saut) const {
  return TrouveMotAGaucheSelonFonction([p, v](Mot* m) { return p(m, v); }, excl, saut);
}

void Mot::TrouveMotsAGauche(Mot** sorties[5], PredicatMot predicats[5], bool excl, bool saut) const {
  if (!PorteOuverte()) return;
  for (int i = 0; i < 5; ++i) {
    // A slot that is already filled is left alone, so a caller may preset some outputs and have
    // the rest searched. Each remaining predicate gets its own search, and one neighbour may fill
    // several slots.
    if (!sorties[i] || !predicats[i] || *sorties[i]) continue;
    *sorties[i] = TrouveMotAGauche(predicats[i], excl, saut);
  }
}

Mot* Mot::TrouveMotAGaucheAvecRetour(const FonctionMot& p, Mot** retour, bool excl, bool saut) const {
  Mot* trouve = TrouveMotAGaucheSelonFonction(p, excl, saut);
  // On failure *retour receives whatever left neighbour exists, found with excl false, while the
  // return value stays null. The caller can thus tell "no neighbour" from "a neighbour that does
  // not match".
  if (retour) *retour = trouve ? trouve : TrouveMotAGaucheSelonFonction([](Mot*) { return true; }, false, saut);
  return trouve;
}

Mot* Mot::ChercheMotADroite(const FonctionMot& p, bool excl, int n) const {
  if (!PorteOuverte()) return nullptr;
  // The walk stays inside the segment when there is one, otherwise inside the sentence. The bound
  // itself is still visited.
  const int fin = segment_ ? segment_->DonneFin() : phrase_->NbJetons();
  int nonVides = 0;
  for (int position = fin_; position <= fin; ++position) {
    // Positions where no reading starts are skipped without using up the budget n.
    if (analex_->LecturesParDebut(position).empty()) continue;
    if (Mot* m = analex_->TrouveMotAPosition(position, p, excl, true)) return m;
    // The budget is one and a half times n, rounded down: n = 1 allows 1 non-empty position, n = 3
    // allows 4, n = 4 allows 6. Zero or a negative n removes the budget and leaves the segment or
    // sentence end as the sole stop.
    if (n > 0 && ++nonVides >= static_cast<int>(n * 1.5)) break;
  }
  return nullptr;
}

Mot* Mot::ChercheMotAGauche(const FonctionMot& p, bool excl, int n, int limite) const {
  if (!PorteOuverte()) return nullptr;
  // limite can shorten the walk but not carry it out of the segment: with limite 2 and a segment
  // starting at 5, the walk stops at 5.
  const int debut = std::max(limite, segment_ ? segment_->DonneDebut() : 0);
  int nonVides = 0;
  // Goes from the nearest position outwards, so the match closest to this reading wins. Empty
  // positions and the budget work as in ChercheMotADroite.
  for (int position = debut_; position >= debut; --position) {
    if (analex_->LecturesParFin(position).empty()) continue;
    if (Mot* m = analex_->TrouveMotFinissantAPosition(position, p, excl, true)) return m;
    if (n > 0 && ++nonVides >= static_cast<int>(n * 1.5)) break;
  }
  return nullptr;
}

// ---- Same span ----------------------------------------------------------------------

Mot* Mot::TrouveLectureDeCategorie(typCateg c, bool excl) const {
  return PorteOuverte() ? analex_->TrouveCategA(c, debut_, fin_, excl, nullptr) : nullptr;
}

Mot* Mot::TrouveMotSelon(RefFonctionMot p, bool excl, bool inactifs) const {
  return PorteOuverte() ? analex_->TrouveAutreLecture(this, p, inactifs, excl) : nullptr;
}

Mot* Mot::TrouveAutreLectureSelonCode(int code, PredicatMotCode p, bool excl) const {
  return TrouveMotSelon([code, p](Mot* m) { return p(m, code); }, excl, false);
}

Mot* Mot::TrouveAutreLectureSelonReference(Mot* tiers, PredicatMotMot p, bool excl, bool inactifs) const {
  return TrouveMotSelon([tiers, p](Mot* m) { return p(m, tiers); }, excl, inactifs);
}

Mot* Mot::TrouveAutreLectureSelonMot(PredicatMotMot p, bool excl, bool inactifs) const {
  // The predicate takes non-const readings, hence the cast. It receives the candidate first and
  // this reading second, an order that matters for asymmetric predicates.
  Mot* moi = const_cast<Mot*>(this);
  return TrouveMotSelon([moi, p](Mot* m) { return p(m, moi); }, excl, inactifs);
}

Mot* Mot::TrouveVariante(RefFonctionMot p, int portee, bool excl) const {
  return PorteOuverte() ? analex_->TrouveVarianteMemeFin(this, debut_, fin_, portee, p, excl) : nullptr;
}

Mot* Mot::TrouveLectureFinissantA(int debut, int fin, const FonctionMot& p, bool excl) const {
  // The span comes from the caller, not from this reading, so no reference reading is passed. The
  // reach is fixed at 10.
  return PorteOuverte() ? analex_->TrouveVarianteMemeFin(nullptr, debut, fin, 10, p, excl) : nullptr;
}

Mot* Mot::TrouveMotEnglobant(RefFonctionMot p, bool excl, bool inactifs) const {
  return PorteOuverte() ? analex_->TrouveMotEnglobant(this, p, excl, inactifs) : nullptr;
}

Mot* Mot::TrouveMotEnglobantDepuisDroite(const FonctionMot& p, bool excl) const {
  return PorteOuverte() ? analex_->TrouveMotEnglobantDepuisDroite(this, p, excl) : nullptr;
}

Mot* Mot::TrouveMotEnglobantSelonMot(PredicatMotMot p, bool excl) const {
  Mot* moi = const_cast<Mot*>(this);
  return TrouveMotEnglobant([moi, p](Mot* m) { return p(m, moi); }, excl, false);
}

Mot* Mot::TrouveVarianteSelonMot(PredicatMotMot p, int portee, bool excl) const {
  Mot* moi = const_cast<Mot*>(this);
  return TrouveVariante([moi, p](Mot* m) { return p(m, moi); }, portee, excl);
}

void Mot::DonneMotsAPositionFinissantAvant(std::vector<Mot*>& liste, int position, int limite,
                                           const FonctionMot& p) const {
  // Cleared before the test, so a caller that reuses its vector never sees the results of an
  // earlier call, even when the relay is on another sentence.
  liste.clear();
  if (!PorteOuverte()) {
    liste.reserve(16);
    return;
  }
  liste = analex_->DonneMotsAPositionFinissantAvant(this, position, limite, p);
}

void Mot::AppliqueAuxLecturesMemePosition(const FonctionMot& test, const std::function<void(Mot*)>& action) const {
  if (!PorteOuverte()) return;
  // The readings share the start but not necessarily the end, so shorter and longer ones are
  // visited too. This reading is not filtered out: test must reject it if action should not touch
  // it.
  for (Mot* m : analex_->LecturesParDebut(debut_))
    if (m->EstNonElimine() && test(m)) action(m);
}

// ---- Position predicates ------------------------------------------------------------

bool Mot::EstEnTete() const {
  // Position 0 counts whatever the segment. Elsewhere the reading must open a segment of kind 4.
  return debut_ == 0 || (segment_ && debut_ == segment_->DonneDebut() && segment_->DonneGenre() == 4);
}

bool Mot::EstEnFinDeSegment() const { return segment_ && fin_ == segment_->DonneFin(); }

// Position 0 is left out here, unlike in EstEnDebutDePhrase, so a reading that opens the sentence
// answers false.
bool Mot::EstEnDebutDeSegment() const { return segment_ && debut_ != 0 && debut_ == segment_->DonneDebut(); }

bool Mot::EstEnDebutDePhrase(bool saut) const {
  if (EstEnTete()) return true;
  if (segment_ && debut_ == segment_->DonneDebut()) return true;
  // Reached when neither the sentence nor a segment starts here. A sentence limit just to the left
  // then counts as a start, and saut is passed on to that search.
  return TrouveMotAGauche(DonneEstLimiteDePhraseMemorise, false, saut) != nullptr;
}

bool Mot::EstEnFinDePhrase(ContexteAnalyse*) const {
  if (EstEnFinDeSegment()) return true;
  return TrouveMotADroite(EstSeparateurDePhrase, false, false) != nullptr;
}

bool Mot::ADrapeauJeton11AuDebut() const { return PorteOuverte() && ((analex_->DonneDrapeauxJeton(debut_) >> 11) & 1); }
// fin_ is exclusive, so this bit is read on the token after the reading, whereas bit 11 above is
// read on the reading's first token.
bool Mot::ADrapeauJeton10AFin() const { return PorteOuverte() && ((analex_->DonneDrapeauxJeton(fin_) >> 10) & 1); }
int Mot::DonneNbBlancsAvant() const { return PorteOuverte() ? analex_->DonneNbBlancsAvantJeton(debut_) : 0; }

// Sets the lexie indicator to 0, 1 or 2 from the way the token is paired in the sentence. With
// twin type 2, the mark standing before its twin gets 0 and the one after it gets 2: tokens 3 and
// 9 paired together give 0 at 3 and 2 at 9.
void Mot::CalculeOuverture() {
  // Only a quotation mark or a dash reads its token's twin.
  if (!phrase_ || (categorie_ != 176 && categorie_ != 188)) return;
  const int p = debut_;
  const int jumeau = phrase_->DonneTypeJumeau(p);
  const bool avantJumeau = p < phrase_->DonneNoJetonJumeau(p);
  if (categorie_ == 176) {
    // A quotation mark at the head gets 1 without its twin being consulted, provided its indicator
    // is not already null.
    if ((EstCategorie(176, true) || ATrait(1334) || EstMotFixe(MotFixeGuillemetSimpleFermant)) &&
        !EstIndicateurLexieNul() && EstEnTete()) {
      MetsIndicateurLexie(1);
    } else {
      const char16_t c = texte_[0];
      // Straight marks look the same on both sides, so the character cannot tell opening from
      // closing and the twin type decides. Types other than 2, 3 and 4 fall back on the sentence's
      // opening type.
      if (c == u'"' || c == u'\'' || c == 0xFF02) {
        MetsIndicateurLexie(jumeau == 3   ? 2
                            : jumeau == 4 ? 0
                            : jumeau == 2 ? (avantJumeau ? 0 : 2)
                                          : phrase_->DonneTypeOuverture(p));
      } else if (c == 0x2018 || c == 0x201C) {
        // These two curly marks take the sentence's opening type directly. A mark that is in
        // neither list keeps the indicator it had.
        MetsIndicateurLexie(phrase_->DonneTypeOuverture(p));
      }
    }
  }
  if (categorie_ == 188) {
    // For these twin types the position alone decides: 1 on the first token of the sentence, 0
    // elsewhere. Type 2 follows the same before-or-after rule as quotation marks, and other types
    // change nothing.
    if (jumeau == 0 || jumeau == 1 || jumeau == 3 || jumeau == 4)
      MetsIndicateurLexie(p == 0 ? 1 : 0);
    else if (jumeau == 2)
      MetsIndicateurLexie(avantJumeau ? 0 : 2);
  }
}

bool Mot::EstApresGuillemetOuvrant() const {
  if (segment_ && debut_ == segment_->DonneDebut()) {
    // The start of a quoted passage analysed on its own: its marks lie outside its segment.
    if (segment_->EstEntreGuillemets()) return true;
    const Segment* ancetre = segment_->DonneAncetreEntreIntrons();
    // An ancestor that starts at the same token settles the answer, even when it is false. The
    // neighbour search below is reached when no such ancestor exists.
    if (ancetre && ancetre->DonneDebut() == debut_) return ancetre->EstEntreGuillemets();
  }
  return TrouveMotAGauche(EstGuillemetOuvrant, true, false) != nullptr;
}

bool Mot::EstAvantGuillemetFermant() const {
  // Same reasoning as EstApresGuillemetOuvrant, applied to the end of the segment and to the
  // closing mark.
  if (segment_ && fin_ == segment_->DonneFin()) {
    if (segment_->EstEntreGuillemets()) return true;
    const Segment* ancetre = segment_->DonneAncetreEntreIntrons();
    if (ancetre && ancetre->DonneFin() == fin_) return ancetre->EstEntreGuillemets();
  }
  return TrouveMotADroite(EstGuillemetFermant, true, false) != nullptr;
}

// Returns true when a left neighbour of category 180 with trait 1234 is found, and then leaves the
// flag unset. False covers two cases: the flag was already set, or nothing was found and it has
// just been set. *trouve is reset first, so it is non-null exactly when the result is true.
bool Mot::MetsDrapeauMorpho4SelonGauche(Mot** trouve) {
  if (trouve) *trouve = nullptr;
  if (EstDrapeauAccord4()) return false;
  Mot* m = TrouveMotAGauche([](Mot* g) { return g->DonneCategorie() == 180 && g->ATrait(1234); }, false, true);
  if (m) {
    if (trouve) *trouve = m;
    return true;
  }
  MetsDrapeauMorpho4(true);
  return false;
}

bool Mot::ALectureJumelle() const {
  return TrouveAutreLectureSelonMot(
             [](Mot* c, Mot* moi) {
               // Compares by the representative's number when the lexie has one, otherwise by the
               // reading's own word number, so two forms tied to the same representative match.
               auto numero = [](Mot* m) {
                 Lexie* l = m->DonneLexie();
                 return l && l->NoMotRepresentant() ? l->NoMotRepresentant() : m->DonneNoMot();
               };
               // Bits 28 and 29 give a value from 0 to 3. Twins must hold 1 and 2, in either
               // order: flags 0x10000000 and 0x20000000 match, while two equal values, 0 or 3 do
               // not.
               const unsigned a = (c->DonneDrapeauxMorpho() >> 28) & 3, b = (moi->DonneDrapeauxMorpho() >> 28) & 3;
               return numero(c) == numero(moi) && !c->EstCategorie(151) && !moi->EstCategorie(151) &&
                      c->DonneGenreLecture() == 0 && moi->DonneGenreLecture() == 0 &&
                      c->DonneCategorie() == moi->DonneCategorie() && ((a == 1 && b == 2) || (a == 2 && b == 1));
             },
             false, false) != nullptr;
}

bool Mot::EstEntreGuillemets() const {
  // The end of a quoted passage analysed on its own: its marks lie outside its segment.
  if (segment_ && segment_->EstEntreGuillemets() && fin_ == segment_->DonneFin()) return true;
  return TrouveMotAGauche(EstGuillemetOuvrant, true, false) && TrouveMotADroite(EstGuillemetFermant, true, false);
}

bool Mot::EstEncadreParJumeaux() const {
  if (TrouveMotAGauche(EstCategGuillemet, true, false)) return false;
  // Must come before the next test, which reads the token at debut_ - 1.
  if (debut_ == 0) return false;
  // When the token before is paired, its twin must be the token just after the reading: for a pair
  // at 4 and 7 the reading must run from 5 to 7. The answer is final here, without trying the
  // fixed-word signs.
  if (phrase_ && phrase_->DonneTypeJumeau(debut_ - 1) == 2) return phrase_->DonneNoJetonJumeau(debut_ - 1) == fin_;
  return TrouveMotAGauche([](Mot* m) { return m->EstMotFixe(MotFixeInferieur); }, true, true) &&
         TrouveMotADroite([](Mot* m) { return m->EstMotFixe(MotFixeSuperieurSymbole); }, true, true);
}

bool Mot::EstAutonyme(bool direct) const {
  if (direct) return EstCategorie(724);
  // The walks below need a cited reading at the start or a quote ending
  // there: without either, only the formatted segment can make a citation.
  auto indice = [this] {
    for (const Mot* m : analex_->LecturesParDebut(debut_))
      if (m->DonneCategorie() == 724) return true;
    for (const Mot* m : analex_->LecturesParFin(debut_))
      if (m->EstCategorie(176)) return true;
    return false;
  };
  // The relay is tested first because indice reads its lists. When there is no clue, the two
  // neighbour walks are skipped.
  if (!PorteOuverte() || !indice()) return EstSegmentFormate1(false);
  if (TrouveMotSelon([](Mot* m) { return m->DonneCategorie() == 724; }, false, false)) return true;
  if (EstSegmentFormate1(false)) return true;
  if (!TrouveMotAGauche(EstGuillemetOuvrant, true, false)) return false;
  if (TrouveMotADroite(EstGuillemetFermant, true, false)) return true;
  // The opening mark was found but no closing reading follows. The next token's first character is
  // then enough, if it is one of these closing or straight marks.
  const char16_t c = PremierCarJetonSuivant();
  return c == 0x00BB || c == 0x201D || c == 0x203A || c == 0xFF02 || c == 0x0022;
}

bool Mot::EstAutonymePossible() const {
  if (!EstNonElimine() || (categorie_ >= 176 && categorie_ <= 197)) return false;
  if (categorie_ == 724 || categorie_ == 725 || categorie_ == 727) return false;
  // EstAutonyme can succeed through the quotation marks or the segment's formatting alone. This
  // keeps the spans where it does so while no reading of category 724 exists yet.
  return EstAutonyme(false) && !TrouveLectureDeCategorie(724, false);
}

bool Mot::EstHorsItalique() const {
  if (EstAutonyme(false)) return false;
  if (ATraitLexical44()) return true;
  if (!phrase_) return false;
  const int s = debut_, e = fin_, c = phrase_->NbJetons();
  // Refuses a reading that covers the whole sentence, an empty span, and an end beyond the last
  // token. The last test also keeps the loop below within the sentence.
  if ((s == 0 && e == c) || s == e || e > c) return false;
  if (phrase_->TestePosition(s)) return true;
  // A single token in italics is enough to answer false.
  for (int p = s; p < e; ++p)
    if (phrase_->EstCaractereEnItalique(p, 1)) return false;
  return true;
}

bool Mot::EstSegmentFormate(unsigned genre, bool drapeau) const {
  return phrase_ && phrase_->EstUnSegmentFormate(debut_, fin_, genre, drapeau);
}

bool Mot::EstEnFinDeSegmentOuAvantSeparateur() const {
  return EstEnFinDeSegment() || TrouveMotADroite(EstSeparateurDePhrase, false, false) != nullptr;
}
