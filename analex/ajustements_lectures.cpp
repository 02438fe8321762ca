// Reading adjustments of the per-position checks: doubtful readings that a
// combination confirms, noun variants that need a particular determiner,
// doubtful nouns after an agreeing determiner or a preposition, rectified
// spellings, distant corrections and presumed proper nouns.
#include <algorithm>
#include <array>

#include "analex/ajustements_lectures.h"
#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/predicats_lectures.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_prepositions.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {

constexpr std::array<std::uint16_t, 9> kTraitsVariantesDeterminant = {3964, 3528, 2144, 2139, 2016,
                                                                      2141, 2138, 4012, 3529};

// The lexeme's trait filter refuses most readings for all the traits at once.
constexpr auto kMasqueVariantesDeterminant = [] {
  std::array<std::uint64_t, 2> m{};
  for (const std::uint16_t t : kTraitsVariantesDeterminant) {
    const auto b = Lexie::MasqueTraits({t});
    m[0] |= b[0];
    m[1] |= b[1];
  }
  return m;
}();
constexpr auto kMasqueGenresDeterminant = Lexie::MasqueTraits({4363, 4364});

bool PeutAvoirUnTraitDe(const Mot* m, const std::array<std::uint64_t, 2>& masque) {
  return m->DonneLexie() && m->DonneLexie()->PeutAvoirUnTraitDe(masque);
}

bool EstNomAVariantesDeDeterminant(Mot* m) {
  if (m->DonneCategorie() != 45 || !PeutAvoirUnTraitDe(m, kMasqueVariantesDeterminant)) return false;
  for (std::uint16_t t : kTraitsVariantesDeterminant)
    if (m->ATrait(t)) return true;
  return false;
}

// Whether determiner d suits the noun n by the first of n's variant traits.
bool DeterminantConvient(Mot* n, Mot* d) {
  for (std::uint16_t t : kTraitsVariantesDeterminant) {
    if (!n->ATrait(t)) continue;
    switch (t) {
      case 3964:
        return EstCategDeterminant53EtTrait1066(d);
      case 3528:
      case 2144:
      case 2139:
        return EstCategDeterminant53EtTrait1066(d) && d->DonneNombre() == 2;
      case 2016:
        return EstCategDeterminant53EtTrait1066EtNombreEgal1(d);
      case 2141:
        return EstCategDeterminant53EtTrait1066EtGenreEgal2(d) ||
               (!n->EstCategorie(68) && EstCategDeterminant53EtGenreEgal2(d));
      case 2138:
        return EstDeterminantTrait1066MasculinSingulier(d);
      case 4012:
        return EstCategDeterminant53EtGenreBit2(d);
      default:
        return EstCategDeterminant53EtGenreEgal1(d);
    }
  }
  return true;
}

bool Toujours(Mot*) { return true; }

}  // namespace

bool Analex::EcarteVariantesDeDeterminant(Mot* r) {
  if (EstNomAVariantesDeDeterminant(r)) {
    Mot* d = ChercheMotAGauche(r->DonneDebut(), EstCategDeterminant53, true, 4);
    if (!d)
      ElimineLecture(r, Toujours, true, false, false, false, false);
    else if (!DeterminantConvient(r, d))
      ElimineLecture(r, EstNomAVariantesDeDeterminant, false, false, false, false, true);
    return !r->EstNonElimine();
  }
  if (!PeutAvoirUnTraitDe(r, kMasqueGenresDeterminant) || (!r->ATrait(4364) && !r->ATrait(4363))) return false;
  Mot* d = ChercheMotAGauche(r->DonneDebut(), EstCategDeterminant53, true, 4);
  if (!d) return false;
  if (d->DonneGenre() == 1 && r->ATrait(4364))
    ElimineLecture(
        r, [](Mot* m) { return m->ATrait(4364); }, false, false, false, false, true);
  else if (d->DonneGenre() == 2 && r->ATrait(4363))
    ElimineLecture(
        r, [](Mot* m) { return m->ATrait(4363); }, false, false, false, false, true);
  return !r->EstNonElimine();
}

// ---- Doubtful nouns, rectified spellings, distant corrections, presumed proper nouns ----------------

namespace {

bool ADouteNominal(Mot* m) {
  return m->ATrait(1223) || (m->ATrait(3578) && EstRegionQuebecCanada(m->DonneContextePerso())) ||
         (m->ATrait(3613) && m->DonneGenre() == 1) || m->ATrait(1224);
}

bool EstDeterminantDeGenreAudible(Mot* m) { return m->DonneCategorie() == 53 && m->EstGenreAudible(); }

// A correction reading: made from a respelling, far from the typed text, or
// of a flagged lexeme, without the exempting lexical traits.
bool EstCorrectionLarge(const Mot* m) {
  return m->EstOrigine6(false) || m->DonneAttributOctet() > 2 || m->ADrapeauLexie() ||
         (m->DonneAttributOctet() != 0 && !m->ATraitsMasque(kMasqueTrait25));
}

bool EstLectureDeCorrection(Mot* m) {
  return (m->EstOrigine6(false) || m->DonneAttributOctet() > 2 || m->ADrapeauLexie()) &&
         !m->ATraitsMasque(kMasqueTrait25) && m->DonneAttributOctet() != 0;
}

bool EstLectureSaineExacte(Mot* m) {
  return !EstLectureDouteuse(m) && m->DonnePourcentage() > 77 && m->DonneAttributOctet() == 0;
}

}  // namespace

namespace ajustements {

void RetablitNomApresDeterminant(Analex& a, Mot* r) {
  if (!r->EstCategorie(45) || !ADouteNominal(r) || !r->AGenre()) return;
  Mot* d = a.TrouveMotPrecedent(r, EstDeterminantDeGenreAudible, true, true);
  if (!d) return;
  const std::uint8_t g = r->DonneGenre();
  if (g != d->DonneGenre() || g == 0 || g == 3) return;
  const Mot* ref = r;
  // A sound reading of compatible gender (of any category), or a sound one
  // of another category that is no adjective.
  auto rivale = [ref, g](Mot* o) {
    if (EstLectureDouteuse(o) || o->DonnePourcentage() <= 77) return false;
    const std::uint8_t go = o->DonneGenre();
    if (o->AGenre() && (go == g || go == 3) && !ADouteNominal(o)) return true;
    return o->DonneCategorie() != ref->DonneCategorie() && o->DonneCategorie() != 51;
  };
  if (!a.TrouveAutreLecture(r, rivale, false, false)) r->MetsPourcentageMax();
}

void PondereGraphiesRectifiees(Analex& a, Mot* r) {
  if (!r->AJumelleOrthographique()) return;
  const ReglagesFR* reglages = a.DonneReglagesFR();
  if (!reglages) return;
  const std::int32_t choix = reglages->Entier(reglages_fr::pos::kRectificationChoixRectificationOrthographe);
  // Bit 29 marks the rectified spelling, bit 28 the traditional one.
  if (choix == 1 && !r->EstDrapeauMorpho29Seul())
    a.AjustePourcentageLectures(
        r, [](Mot* m) { return m->EstDrapeauMorpho28Seul(); }, 85, false);
  else if (choix == 0 && !r->EstDrapeauMorpho28Seul())
    a.AjustePourcentageLectures(
        r, [](Mot* m) { return m->EstDrapeauMorpho29Seul(); }, 85, false);
}

void EcarteCorrectionsEloignees(Analex& a, Mot* r) {
  const std::size_t longueur = r->DonneLexie() ? r->DonneLexie()->DonneTexte().Longueur() : 0;
  const std::size_t limite = longueur > 10 ? 6 : 4;
  if (r->DonneAttributOctet() >= limite) {
    if (a.TrouveAutreLecture(r, EstLectureSaineExacte, false, false))
      a.ElimineLecture(
          r, [](Mot*) { return true; }, true, false, false, false, false);
    return;
  }
  if (!EstLectureDeCorrection(r)) return;
  const CopieLectures lectures(a.LecturesParDebut(r->DonneDebut()));
  bool toutesCorrections = true;
  for (Mot* m : lectures)
    if (!EstCorrectionLarge(m) || a.TrouveMotEnglobantDepuisGauche(
                                      m, [](Mot* e) { return !EstCorrectionLarge(e); }, false, false))
      toutesCorrections = false;
  if (toutesCorrections && lectures.size() < 3) return;
  double x = 0;
  for (Mot* m : lectures)
    if ((x = a.CalculeScoreContexte(m->DonneDebut(), m->DonneFin(), kdt::ChaineN())) != 0) break;
  std::size_t reste = lectures.size();
  for (Mot* m : lectures) {
    const bool correction = EstLectureDeCorrection(m);
    if (a.EstLectureProtegee(m)) {
      if (!correction) a.ElimineLecture(m, EstLectureDeCorrection, false, false, false, false, true);
      return;
    }
    if (correction && reste != 1 && m->CalculeScoreModeleDeLangue(kdt::ChaineN()) < x)
      a.ElimineLecture(
          m, [](Mot*) { return true; }, true, false, false, false, false);
    --reste;
  }
}

bool EcarteNomPropresPresume(Analex& a, Mot* r) {
  if (!r->ConfirmeTrait(287)) return false;
  // The covering proper noun is a longer one: one of R's own span counts
  // only with the capital, as the first test says.
  const int debut = r->DonneDebut(), fin = r->DonneFin();
  auto nomPropreCouvrant = [debut, fin](Mot* m) {
    return EstCategNomPropre68(m) && (m->DonneDebut() != debut || m->DonneFin() != fin);
  };
  if ((r->DonneEtatCasse() == 6 && a.TrouveAutreLecture(r, EstCategNomPropre68, false, false)) ||
      a.TrouveMotEnglobantDepuisGauche(r, nomPropreCouvrant, false, false)) {
    a.ElimineLecture(
        r, [](Mot*) { return true; }, true, false, false, false, false);
    return true;
  }
  a.AjustePourcentageLectures(
      r, [](Mot* m) { return m->ConfirmeTrait(287); }, 60, false);
  return false;
}

}  // namespace ajustements

// ---- Doubtful readings confirmed by a combination ---------------------------------------------------

namespace {

// Doubtful in the wide sense: doubtful, of trait 1226, or already scaled (bits 30, 31).
bool EstDouteuseAuSensLarge(Mot* m) {
  return EstLectureDouteuse(m) || m->ATrait(1226) || m->EstDrapeau30() || m->EstDrapeau31();
}

// A doubtful reading takes its weight back: the scaling by its doubt
// percentage is undone, or it gets the full weight.
void Retablit(Mot* m) {
  if (!EstDouteuseAuSensLarge(m)) return;
  if (m->EstDrapeau30() || m->EstDrapeau31())
    m->DivisePourcentage(m->DonnePourcentageRarete());
  else
    m->MetsPourcentageMax();
}

// Two readings of one start and end that compete: neither presumed, the
// other no participle 205, and not a noun against an adjective or participle
// nor a masculine singular adjective against a verb of mode 32.
bool SontLecturesConcurrentes(Mot* autre, Mot* r) {
  if (autre == r || autre->DonneFin() != r->DonneFin() || autre->EstCategorie(205)) return false;
  if (autre->EstOrigineEntre1Et6(false) || r->EstOrigineEntre1Et6(false)) return false;
  auto adjectival = [](const Mot* m) { return m->DonneCategorie() == 51 || m->DonneCategorie() == 208; };
  if ((autre->DonneCategorie() == 45 && adjectival(r)) || (r->DonneCategorie() == 45 && adjectival(autre)))
    return false;
  auto adjectifMasculinSingulier = [](const Mot* m) {
    return m->DonneCategorie() == 51 && m->DonneGenre() == 1 && m->DonneNombre() == 1;
  };
  auto verbe32 = [](const Mot* m) { return EstVerbeOuAuxiliaire206EtModesEgal32(const_cast<Mot*>(m)); };
  return !((adjectifMasculinSingulier(autre) && verbe32(r)) || (adjectifMasculinSingulier(r) && verbe32(autre)));
}

// The other active readings over r's span are held apart (state `etat`),
// but for those that end with r and have its category.
void ClasseLecturesChevauchantesSauf(Analex& a, Mot* r, std::uint16_t etat) {
  const int debut = r->DonneDebut(), fin = r->DonneFin();
  for (int p = std::max(debut - 10, 0); p < fin; ++p) {
    for (Mot* m : a.LecturesParDebut(p))
      if (m != r && m->EstNonElimine() && m->DonneFin() > debut &&
          !(m->DonneFin() == fin && m->DonneCategorie() == r->DonneCategorie()))
        a.ClasseDifferenceAccents(m, etat);
  }
}

}  // namespace

void Analex::AjusteLectureDouteuse(Mot* r) {
  bool alternative = false, ajustee = false;
  const bool combinee =
      r->LexieAObjetLie() && r->EstNomPropreRecevable() &&
      (r->DeclareCombinaison256AvecPrecedent(&alternative) || r->DeclareCombinaisonAvecVoisin(&alternative));
  if (combinee) {
    const bool laSansDeterminant =
        r->EstMotFixe(1023) && r->DonneDebut() != 0 &&
        !TrouveMotPrecedent(
            r, [](Mot* m) { return EstCategDeterminant53(m) || EstMotEnPrep(m); }, false, false);
    if (!r->EstMotFixe(MotFixeAN593) && !laSansDeterminant && !TrouveAutreLecture(r, EstMotNonAdv, false, false)) {
      Retablit(r);
      if (r->ATrait(1129))
        AjustePourcentageLectures(
            r, [this](Mot* m) { return !EstLectureProtegee(m); }, 80, false);
    }
    ajustee = true;
  } else if (r->EstCandidatCombinaison() &&
             (r->EstDeclareParMotPrecedent256(&alternative) || r->EstDeclareParMotPrecedent(&alternative))) {
    ajustee = true;
    Retablit(r);
  }
  if (alternative && r->EstNonElimine()) {
    ClasseLecturesChevauchantesSauf(*this, r, 4);
  } else if (ajustee) {
    AjustePourcentageLecturesSelonMot(r, SontLecturesConcurrentes, 85);
  }
}

void Analex::RetablitNomApresPreposition(Mot* r) {
  if (!r->EstCategorie(45) || !EstLectureDouteuse(r) || r->EstMotFixe(1023)) return;
  if (TrouveAutreLecture(r, EstNomProbable, false, false)) return;
  // The noun's frame for the preposition found (0), not that of «en» alone:
  // any simple preposition is looked for.
  if (Mot* p = TrouveMotPrecedent(r, EstPrepositionSimple, true, true))
    if (r->TesteCooccurrence(0, p, 1, 5, 2612)) r->MetsPourcentageMax();
}
