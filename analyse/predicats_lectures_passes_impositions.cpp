// Agreement-imposition tests of tree nodes: the gender a determiner may take
// before a noun of gender traits. Read-only; the parser's thread.
#include "analyse/predicats_lectures_passes_impositions.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

// Decides whether a node's gender fits the gender traits of another node, and whether a node may
// take an imposed gender or number. The first test compares the lexical gender with two trait
// lists, then tries a wider list when the other word begins with a vowel or h. The second is a
// chain of early exits, from quantities, verb forms and fixed words to dependents and
// coordination, where the first matching case settles the answer.
bool SArbre::EstGenreCompatibleAvecTraits(SArbre* a) {
  if (!a) return false;
  // Only the exact value 2 counts as feminine; 3, which has that bit and another, goes through the
  // first trait list.
  const bool feminin = DonneGenreLex() == 2;
  if (!feminin && (a->ATrait(2138) || a->ATrait(2139) || a->ATrait(2140) || a->ATrait(2137) || a->ATrait(2144)))
    return true;
  if (feminin && (a->ATrait(2141) || a->ATrait(2142))) return true;
  if (!mot || !MotDrapeauMorpho2() || !a->mot) return false;
  const char16_t premiere = a->mot->DonneChaine()[0];
  if (!a->mot->CommenceParVoyelle() && premiere != u'h' && premiere != u'H') return false;
  // Same-gender matches have already returned, so this adds the crossed ones: a feminine node
  // passes with 2138 or 2140, another with 2141 or 2142.
  return a->ATrait(2138) || a->ATrait(2140) || a->ATrait(2141) || a->ATrait(2142);
}

namespace {
bool EstTelDeterminant(SArbre* n) { return n && n->mot && n->mot->EstMotFixe(MotFixeTelDet); }
}  // namespace

bool SArbre::AccepteGenreOuNombreImpose(bool option) {
  SArbre* complement = nullptr;
  bool sansComplement = false;
  if (EstExpressionDeQuantite(&complement, &sansComplement, false, true)) return true;
  if (EstAutonymeOuNonVariable(true)) return true;
  const std::uint16_t k = DonneCategorie();
  const std::uint8_t modes = DonneTraitsVerbaux();
  if (EstVerbe() && (k == 455 || k == 463 || k == 468 || k == 493 || modes == 16)) return true;
  if ((EstVerbe() || (mot && mot->EstCategorie(206))) && modes == 8) return true;
  if (mot && (mot->EstMotFixe(MotFixeCentNumCard) || mot->EstMotFixe(MotFixeVingt))) return true;
  if (DonneDependantDroite(14)) return true;
  const bool nom = mot && mot->EstCategorie(45);
  SArbre* g242 = DonneDependantGauche(242);
  if (nom && g242 && g242->mot && g242->mot->EstCategorie(151)) return true;
  // Without the option the answer is final here, and the pronoun, measure and coordination cases
  // below are not consulted.
  if (!option) return nom && ATrait(2020) && ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(DonneDependant(44));
  if (ArbreEstMotVousPronPers1415OuVsPronPers1416(this) || ArbreEstMotNousPronPers1411OuNsPronPers1412(this) ||
      ArbreEstMotOnOuLOn(this) || DonneDependant(199) || EstNomDeMesure() ||
      (mot && mot->AAutreLectureDeCategorie(76)))
    return true;
  SArbre* d = DonneDependantGauche(122);
  if (nom && DonneNombreLex() == 1 && d && d->DonneCategorie() == 53) {
    if (Coordonnant* c = coord::EnCoordination(d);
        c && c->TesteMembres(EstTelDeterminant) && c->NbMembres == 2 && (c->EstCoordinationGenre8() || c->EstCoordinationGenre4()))
      return true;
  }
  Coordonnant* c = coord::EnCoordination(this);
  // From here on a coordination is required, with a semantic number of exactly 3.
  if (!c || DonneNombreSem(false) != 3) return false;
  if ((EstCategorieDansGroupe(k, 632) && (c->EstCoordinationGenre8() || c->EstCoordinationGenre16())) ||
      c->EstCoordinationGenre1() || c->TesteMembres(ArbreEstIndefiniTrait1418) ||
      c->TesteMembres(ArbreEstChacunOuDeterminantIndefini))
    return true;
  // A kind 16 coordination in group 632 has already been accepted, so this concerns the other
  // categories.
  return c->EstCoordinationGenre16() && c->ChercheUnMembre(ArbreEstIndefiniTrait1418);
}
