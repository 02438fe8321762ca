/*
 * Answers yes-or-no questions about one reading: its category, traits, form, typed text,
 * correction flags and regional vocabulary. Being free functions, the tests can be handed to the
 * reading searches as they stand, as ApresGuillemet does with the two preposition tests. The
 * correction tests build on each other, EstCorrectionRare narrowing EstCorrectionDouteuse, and the
 * regional filter weighs a word's traits against the region set in its personal context. The
 * pointers are used without a null test, so a caller must pass a real reading.
 */
#include "analex/predicats_lectures.h"
#include "mots/predicats_regions_actives.h"

#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"
#include "verbule/recherche_dico.h"

namespace {
bool EstCategorie(Mot* m, typCateg c) { return m->DonneCategorie() == c; }
}  // namespace

bool EstCategNomPropre68(Mot* m) { return m->EstCategorie(68, false); }
bool EstSaint(Mot* m) { return m->EstMotFixe(MotFixeSaintN) || m->EstMotFixe(MotFixeSaintAdj); }
bool EstNomProprePresumeEnMinuscule(const Mot& m) {
  const kdt::ChaineN& t = m.DonneChaineTexte();
  // The letter tested comes from the typed text, not from the form, and the emptiness test has to
  // stay ahead of t[0].
  return m.DonneCategorie() == 68 && m.DonneAttributOctet() != 0 && !t.EstVide() &&
         kdt::UniCaractere::EstMinuscule(t[0]);
}
bool EstCategNumeralOrdinal73(Mot* m) { return EstCategorie(m, 73); }
bool EstCategAnnee(Mot* m) { return EstCategorie(m, 100); }
bool EstCategDeuxPoints(Mot* m) { return EstCategorie(m, 185); }
bool EstCategTiret(Mot* m) { return EstCategorie(m, 188); }
bool EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(Mot* m) {
  if (EstCategTiret(m)) return true;
  const std::u16string_view f = m->DonneChaine().Vue();
  return EstCategorie(m, 197) && (f == u"-" || f == u"\u2011");
}
bool EstPronomSujetOuCe(Mot* m) {
  return EstCategorie(m, 113) || EstCategorie(m, 109) || EstCategorie(m, 148) || EstCategorie(m, 122);
}
bool EstCategGuillemetEtLexie58(Mot* m) { return EstCategorie(m, 176) && m->EstLexieGuillemetMarque(); }
bool EstCategGuillemetSaufLexie58(Mot* m) { return EstCategorie(m, 176) && !m->EstLexieGuillemetMarque(); }
bool EstCategParentheseEtLexie58(Mot* m) { return EstCategorie(m, 179) && m->EstLexieGuillemetMarque(); }
bool EstCategAdjectif51OuParticipePasse208(Mot* m) { return EstCategorie(m, 51) || EstCategorie(m, 208); }
bool EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(Mot* m) {
  return EstCategNomPropre68(m) && m->DonneInfoFlexion(1783) && !m->ATraitsLexicauxBloquants();
}
bool EstEnumerateur(Mot* m) { return m->EstCategorie(85); }
bool EstMotS(Mot* m) { return m->EstMotFixe(MotFixeSN17); }
bool EstCategDeterminant53OuAdjectif51OuParticipePasse208(Mot* m) {
  return EstCategorie(m, 53) || EstCategAdjectif51OuParticipePasse208(m);
}
bool ATrait1327(Mot* m) { return m->ATrait(1327); }
bool ATrait991(Mot* m) { return m->ATrait(991); }
bool ATrait446(Mot* m) { return m->ATrait(446); }
bool ATrait3719(Mot* m) { return m->ATrait(3719); }

bool EstAbreviationAvecPoint(Mot* m) {
  return m->EstAbreviation(true) && m->DonneChaine().TerminePar(kdt::ChaineN("."));
}

bool EstLocutionTexte(const Mot& m) { return m.TexteEstLocution() || m.DonneFin() - m.DonneDebut() > 1; }

bool EstAutonymeOuSegment(Mot* m) { return EstCategorie(m, 724) || EstCategorie(m, 725) || EstCategorie(m, 727); }

bool FinitParApostropheOuPonctuation(Mot* m) {
  const kdt::ChaineN& f = m->DonneChaine();
  // The emptiness test comes first because Longueur() - 1 has no valid index on an empty form.
  if (!f.EstVide() && kdt::UniCaractere::EstApostrophe(f[f.Longueur() - 1])) return true;
  return EstCategDeuxPoints(m) || EstCategGuillemetEtLexie58(m);
}

bool EstMotCordes(Mot* m) { return rdico::ChainesEgales(m->DonneChaine(), kdt::ChaineN("cordes"), 4); }

bool EstNombreInferieurA24(Mot* m) {
  // The bound is strict: 23 passes and 24 does not. Unlike the test below 60, this one also
  // requires DonneDrapeauxMorpho30 to give 0.
  return EstCategorie(m, 69) && m->EstDrapeau9() && m->DonneDrapeauxMorpho30() == 0 && m->DonneValeurTrait447() < 24;
}

bool EstNombreInferieurA60(Mot* m) { return EstCategorie(m, 69) && m->EstDrapeau9() && m->DonneValeurTrait447() < 60; }

bool ALexieAvecTexte(Mot* m) {
  return m->DonneLexie() && !m->DonneLexie()->DonneTexte(m->DonneContextePerso()).EstVide();
}

bool EstParticipeOuAdverbe(Mot* m) {
  // Category 205 counts only with one of these four traits. A reading that fails here can still
  // pass below, through its own category or that of another reading.
  if (EstCategorie(m, 205) && (m->ATrait(2671) || m->ATrait(4402) || m->ATrait(2026) || m->ATrait(2025))) return true;
  if (EstCategorie(m, 35) || EstCategorie(m, 21)) return true;
  return m->AAutreLectureDeCategorie(35) || m->AAutreLectureDeCategorie(21);
}

bool EstCorrectionDouteuse(Mot* m) {
  // Any one of these settles the matter before the correction marks are looked at, so an
  // eliminated reading is not doubtful however far it was corrected.
  if (!m->EstNonElimine() || m->ATraitLexical19() || m->EstDrapeauEtat1() || m->ATrait(1210)) return false;
  if (m->DonneAttributOctet() != 0 || m->EstDrapeau8() || m->EstDrapeau26()) return true;
  // The difference byte is 0 and flags 8 and 26 are clear from here on, so flag 25 is the only
  // correction mark left to judge.
  if (!m->EstDrapeau25() || m->EstOrigine1()) return false;
  const typCateg c = m->DonneCategorie();
  if (c != 151 && c != 206) return false;
  // Doubtful only when an uncorrected reading of the same span and category exists.
  const int fin = m->DonneFin();
  // The candidate must differ from m itself and carry neither flag 25 nor a difference byte.
  // Without such a rival the flag 25 reading is not held doubtful.
  return m->TrouveMotSelon(
             [m, c, fin](Mot* a) {
               return a != m && a->DonneFin() == fin && a->DonneCategorie() == c && !a->EstDrapeau25() &&
                      a->DonneAttributOctet() == 0;
             },
             false, true) != nullptr;
}

bool EstCorrectionRare(Mot* m) { return EstCorrectionDouteuse(m) && m->ATrait(287) && m->TesteValeurTrait(287); }

bool EstLectureOrdinaire(Mot* m) {
  if (m->EstDrapeau8()) return false;
  // A reading with flag 25 clear and a difference byte of 0 passes at once; the case test is asked
  // only of corrected ones.
  return !(m->EstDrapeau25() || m->DonneAttributOctet() != 0) || EstCasseConforme(m);
}

bool AMemeNoMot(Mot* candidat, Mot* reference) { return candidat->DonneNoMot() == reference->DonneNoMot(); }

bool EstPrepositionAOuAssimilee(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 5 || c == 140 || c == 139 || c == 81;
}

bool EstPrepositionDeOuAssimilee(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return EstCategPrepositionDeSaufOrigine1A5(m) || c == 138 || c == 137 || c == 82;
}

namespace {
// The test, or a plain quotation mark followed by a reading that passes it.
bool ApresGuillemet(Mot* m, bool (*test)(Mot*)) {
  // The reading itself is tried first. Only a quotation mark without the lexeme mark hands the
  // question to its right neighbour; a marked one answers false unless it passes the test itself.
  if (test(m)) return true;
  return EstCategGuillemetSaufLexie58(m) && m->TrouveMotADroite(test, false, true) != nullptr;
}
}  // namespace

bool EstPrepositionAApresGuillemet(Mot* m) { return ApresGuillemet(m, EstPrepositionAOuAssimilee); }
bool EstPrepositionDeApresGuillemet(Mot* m) { return ApresGuillemet(m, EstPrepositionDeOuAssimilee); }

bool EstLectureTrait3781Exacte(Mot* m) {
  return m->ATrait(3781) && !m->EstOrigineEntre1Et6(true) && m->DonneAttributOctet() == 0;
}

bool LectureCouvreMotCoupe(Mot* m) {
  if (m->ATraitLexical68()) return true;
  const kdt::ChaineN& tape = m->DonneChaineTexte();
  // Without an ordinary space the text was not typed in pieces, and the copy below is avoided.
  if (tape.Vue().find(u' ') == std::u16string_view::npos) return false;
  std::u16string sansBlancs = tape.U16();
  // Every blank goes, not just the ordinary space looked for above. «par fois» becomes «parfois»,
  // which passes if the form is exactly that; case and accents must match too.
  std::erase_if(sansBlancs, [](char16_t c) { return kdt::UniCaractere::EstBlanc(c); });
  return kdt::ChaineN(sansBlancs) == m->DonneChaine();
}

namespace {
// Accents and case are removed before the lookup, so «É» is a vowel. «y» counts as a vowel as
// well, and a character that is not a letter is no consonant.
bool EstConsonne(char16_t c) {
  return kdt::UniCaractere::EstLettre(c) &&
         std::u16string_view(u"aeiouy").find(kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c))) ==
             std::u16string_view::npos;
}
}  // namespace

// Walks both texts in step and forgives three differences: those the loose comparison accepts, a
// swap of two neighbours, and «i» against «y». Anything else refuses at once. The two arguments
// are not interchangeable when accepteIY is set, since the final count favours «y» in a.
bool EgalSaufInversions(const kdt::ChaineN& a, const kdt::ChaineN& b, bool accepteIY) {
  if (a.Longueur() != b.Longueur()) return false;
  int yPourI = 0, iPourY = 0;
  for (std::size_t i = 0; i < a.Longueur(); ++i) {
    if (rdico::ChainesEgales(a.SousChaine(i, 1), b.SousChaine(i, 1), 6)) continue;
    // The swap is compared code unit by code unit, so case and accents must match here. The extra
    // ++i consumes the second letter of the pair, which would otherwise be compared again and
    // fail.
    if (i + 1 < a.Longueur() && a[i] == b[i + 1] && b[i] == a[i + 1]) {
      ++i;
      continue;
    }
    // The start of the word counts as after a consonant, which also keeps a[i - 1] from being read
    // at index 0.
    const bool apresConsonne = i == 0 || EstConsonne(a[i - 1]);
    if (accepteIY && apresConsonne && a[i] == u'y' && b[i] == u'i') {
      ++yPourI;
    } else if (accepteIY && apresConsonne && a[i] == u'i' && b[i] == u'y') {
      ++iPourY;
    } else {
      return false;
    }
  }
  // With accepteIY, «mistyque» against «mystique» counts one of each and passes, while «mistere»
  // against «mystere» has iPourY at 1 and yPourI at 0 and fails.
  return yPourI >= iPourY;
}

namespace {
// Regional traits of each region value (1 to 6).
bool ATraitDeRegion(Mot* m, int region) {
  // The empty first entry lets the region value index the table directly. A trait may serve two
  // regions: 3695 stands under both 1 and 4.
  static const std::vector<std::vector<typTrait>> kTraits = {
      {}, {116, 140, 3695}, {118}, {136, 147, 146, 148, 137, 144}, {139, 3695}, {115}, {114, 120}};
  // This range test guards the index below; a value outside 1 to 6 has no traits.
  if (region < 1 || region > 6) return false;
  for (typTrait t : kTraits[static_cast<std::size_t>(region)])
    if (m->ATrait(t)) return true;
  return false;
}
}  // namespace


bool FiltreMotSelonReglage(Mot* m) {
  const int region = DonneReglageRegion(m->DonneContextePerso());
  // Region 0 filters nothing, and a trait of the chosen region wins even if the word also carries
  // another region's. A word whose only regional trait is 3695 is kept under region 1 or 4 and
  // filtered under region 2.
  if (region == 0 || ATraitDeRegion(m, region)) return false;
  for (int autre = 1; autre <= 6; ++autre)
    if (autre != region && ATraitDeRegion(m, autre)) return true;
  return false;
}

bool EstMotQuebecoisHorsRegion(Mot* m) { return m->ATrait(3167) && !EstRegionQuebecCanada(m->DonneContextePerso()); }
