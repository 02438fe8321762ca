// Regional-usage and miscellaneous word predicates.
#include "mots/predicats_regionalismes_divers.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_traits_regions_origines.h"
#include "reglages/services_reglages.h"
#include "verbule/anonymisation.h"

bool EstCategSymboleEtFormeOuCategSymboleEtForme(Mot* m) {
  if (!m->EstCategorie(197)) return false;
  const std::u16string_view f = m->DonneChaine().Vue();
  return f == u"-" || f == u"\u2011";
}

bool EstEnumerateurEnTete(Mot* m) {
  constexpr std::uint16_t kMemoEnumerateur = 4;
  // The search to the left calls this same test, so the answer is passed back mark by mark to the
  // one that opens the segment.
  return m->Memorise(kMemoEnumerateur, [m] {
    bool oui = m->EstMarqueEnumeration() && (m->EstEnTete() || m->TrouveMotAGauche(EstEnumerateurEnTete, false, true));
    // A day number before a month heads no enumeration.
    if (m->EstCategorie(45) && m->AInfoFlexionSauf(1711)) {
      Mot* g = m->TrouveMotAGauche(EstEnumerateurEnTete, false, true);
      // Without an enumerator to the left the day is 0, which the 1 to 31 range refuses.
      const std::int64_t jour = g ? g->DonneValeurNumerique() : 0;
      if (g && g->EstCategorie(69) && g->EstDrapeau9() && jour >= 1 && jour <= 31) {
        // In «12 mai» at the head of a segment, «12» has already been accepted as an enumerator by
        // the time «mai» is judged. Its memo is overwritten here, or later calls on the number
        // would still get true.
        g->MetsMemoValeur(kMemoEnumerateur, false);
        oui = false;
      }
    }
    return oui;
  });
}

bool EstInfoFlexion1717(Mot* m) { return m->DonneInfoFlexion(1717, false, nullptr); }

bool EstVerbeEtModesBit8SaufOrigine1A6(Mot* m) {
  if (m->EstOrigineEntre1Et6(true) || m->DonneAttributOctet() != 0 || !m->EstCategorie(151)) return false;
  return (m->DonneModes() & 8) != 0;
}

bool EstMotTelOuTrait1106(Mot* m) {
  return m->EstMotFixe(MotFixeTelAdj) || m->EstMotFixe(MotFixeTelDet) || m->EstMotFixe(MotFixeTelPronIndef) ||
         m->ATrait(1106);
}

// ---- Regionalisms of the writer's region and of the others ----

namespace {

// A trait that carries a text value does not count here, even though ATrait finds it.
bool TraitSansTexteRegional(const Mot* m, typTrait t) { return m->ATrait(t) && !m->ATraitAvecTexte(t); }

// The regionalism test of a region (1 to 6); false for any other value.
bool EstRegionalismeDe(Mot* m, int region) {
  switch (region) {
    case 1: return EstTrait116Ou140Ou3695SansValeur(m);
    case 2: return EstTrait118SansValeur(m);
    case 3: return EstRegionalismeQuebec(m);
    case 4: return EstTrait139Ou3695SansValeur(m);
    case 5: return EstTrait115SansValeur(m);
    case 6: return EstTrait114Ou120SansValeur(m);
    default: return false;
  }
}

bool EstDeterminant1066Mot(Mot* m) { return m->EstCategorie(53) && m->ATrait(1066); }

}  // namespace

bool EstRegionalismeQuebec(Mot* m) {
  for (typTrait t : {136, 147, 146, 148, 137, 144})
    if (TraitSansTexteRegional(m, t)) return true;
  return false;
}
bool EstRegionalismeDeSaRegion(Mot* m) { return EstRegionalismeDe(m, DonneReglageRegion(m->DonneContextePerso())); }
// A region setting of 0 makes no word foreign. A mark of the writer's own region wins over the
// others: with region 3, a word that passes the tests of both 3 and 1 gives false. The order of
// the list does not change the answer.
bool EstRegionalismeDAutreRegion(Mot* m) {
  const int region = DonneReglageRegion(m->DonneContextePerso());
  if (region == 0 || EstRegionalismeDeSaRegion(m)) return false;
  for (int r : {6, 5, 1, 3, 4, 2})
    if (r != region && EstRegionalismeDe(m, r)) return true;
  return false;
}
bool EstRegionalismeDAutreRegionAlerteMin(Mot* m) {
  if (!EstRegionalismeDAutreRegion(m)) return false;
  const ContextePerso* contexte = m->DonneContextePerso();
  // The writer's region needs no skipping here, because the first check has already ruled out its
  // marks. One matching region with alert level 0 is enough: a word of regions 1 and 5 with levels
  // 0 and 2 gives true.
  for (int r : {6, 5, 1, 3, 4, 2})
    if (DonneReglageAlerteRegion(contexte, r) == 0 && EstRegionalismeDe(m, r)) return true;
  return false;
}

// ---- Symbols, numerals, traits ----

bool EstCategSymboleTypographique192(Mot* m) { return m->EstCategorie(192); }
// The number is tested by bit, so a mask of 3 passes here, whereas
// EstSingulierOuAttribut442Valeur6 compares the whole mask and refuses it as singular.
bool EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1(Mot* m) {
  return (m->EstMotFixe(MotFixeUnDet) || m->EstMotFixe(MotFixeUnNumCard) || m->DonneChaine().U16() == u"1") &&
         (m->DonneNombre() & 1);
}
bool EstTrait1000Ou1005(Mot* m) { return m->ATrait(1000) || m->ATrait(1005); }
bool EstTrait2671Ou4402Ou2026Ou2025(Mot* m) {
  return m->ATrait(2671) || m->ATrait(4402) || m->ATrait(2026) || m->ATrait(2025);
}
bool EstInfoFlexion1677(Mot* m) { return m->AInfoFlexionSauf(1677); }
bool EstInfoFlexion1744(Mot* m) { return m->DonneInfoFlexion(1744); }
bool EstCategNom45EtInfoFlexion1664(Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1664); }
bool EstCategNom45EtTrait372SansInfoFlexion1641Ni1460(Mot* m) {
  return m->EstCategorie(45) && m->ATrait(372) && !m->DonneInfoFlexion(1641) && !m->DonneInfoFlexion(1460);
}
bool EstDeterminantIndefiniFemininApresDeterminant1066(Mot* m) {
  return m->EstCategorie(63) && m->DonneGenre() == 2 &&
         m->TrouveMotAGauche(EstCategDeterminant53EtTrait1066EtGenreEgal2, false, true);
}
bool EstSingulierOuAttribut442Valeur6(Mot* m) { return m->DonneNombre() == 1 || m->DonneAttribut442() == 32; }
bool EstPasCategInterjection(Mot* m) { return !m->EstCategorie(1); }
// Climbs over at most five capitalised words to the left, then looks for the determiner. From
// «Noire» in «la Mer Noire», the climb stops at «Mer» and the last search examines «la».
bool EstPrecedeDeterminant1066ApresMajuscules(Mot* m) {
  if (!m) return false;
  Mot* atteint = m;
  int pas = 0;
  for (; pas < 5; ++pas) {
    Mot* g = atteint->TrouveMotAGauche([](Mot* x) { return x->CommenceParMajuscule(); }, false, true);
    if (!g) break;
    atteint = g;
  }
  // In «La Mer Noire» the climb ends on «La» itself, so the word reached is tested too. Requiring
  // pas > 0 keeps the starting word from counting as its own determiner.
  if (pas > 0 && EstDeterminant1066Mot(atteint)) return true;
  return atteint->TrouveMotAGauche(EstDeterminantTrait1066OuAdjectifApresDeterminant, false, true) != nullptr;
}
// This is a prefix test: a longer canonical form that starts with «ci» passes as well.
bool EstTrait1354EtTexteCommencantParCi(Mot* m) {
  return m->ATrait(1354) && m->DonneFormeCanonique().CommencePar(kdt::ChaineN("ci"));
}
bool Mot::EstURL() { return chaineling::ChaineEstUnURL(DonneChaine()); }
bool Mot::EstCodeLexieEgal0Ou6() const {
  // A reading without a lexeme answers false, so it is not confused with code 0.
  if (!lexie_) return false;
  const std::uint8_t code = lexie_->DonneCodeCasseBas();
  return code == 0 || code == 6;
}
bool EstCodeLexieEgal0Ou6(Mot* m) { return m->EstCodeLexieEgal0Ou6(); }
bool EstTrait2481Valeur2339Poids100(Mot* m) {
  return m->ATrait(2481) && m->ValeurEntiereAttribut(2481) == 2339 && m->DonnePoidsTrait(2481) == 100;
}
// The search for a compatible neighbour runs only for a noun that lacks the flag.
bool EstDrapeauMorpho4OuNomSansFormeCompatible(Mot* m) {
  return m->EstDrapeauMorpho4() || (m->EstCategorie(45) && !m->EstFormeCompatibleVoisine());
}
