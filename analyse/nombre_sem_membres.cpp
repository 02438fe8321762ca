// Coordinations whose members all carry the same kind of determiner («chaque
// livre et chaque cahier», «tel homme et telle femme», «l'un et l'autre»):
// the tests that let their semantic number follow the members.
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// Null when the member is null, has no left dependant 122, or that dependant carries no word; the
// determiner tests built on it then answer false.
Mot* MotDuDeterminant(SArbre* membre) {
  SArbre* d = membre ? membre->DonneDependantGauche(122) : nullptr;
  return d ? d->mot : nullptr;
}
bool DeterminantATrait(SArbre* membre, typTrait t) {
  Mot* m = MotDuDeterminant(membre);
  return m && m->ATrait(t);
}
// The attribute is compared for equality, not masked: a value of 3 satisfies neither the test for
// 1 nor the one for 2. Each value has its own wrapper below because a member predicate takes only
// the node.
bool Determinant1072Attribut(SArbre* membre, int valeur) {
  Mot* m = MotDuDeterminant(membre);
  return m && m->ATrait(1072) && m->DonneAttribut442() == valeur;
}
bool MembreDeterminant1072Attribut1(SArbre* m) { return Determinant1072Attribut(m, 1); }
bool MembreDeterminant1072Attribut2(SArbre* m) { return Determinant1072Attribut(m, 2); }
bool MembreDeterminant1072Attribut4(SArbre* m) { return Determinant1072Attribut(m, 4); }
bool MembreDeterminant1072Attribut8(SArbre* m) { return Determinant1072Attribut(m, 8); }
bool MembreDeterminant1072Attribut16(SArbre* m) { return Determinant1072Attribut(m, 16); }
bool MembreDeterminant1072Attribut32(SArbre* m) { return Determinant1072Attribut(m, 32); }
bool MembreDeterminant1066(SArbre* m) { return DeterminantATrait(m, 1066); }
bool MembreDeterminant1067(SArbre* m) { return DeterminantATrait(m, 1067); }
bool MembreDeterminant1068(SArbre* m) { return DeterminantATrait(m, 1068); }
bool MembreDeterminant1064(SArbre* m) { return DeterminantATrait(m, 1064); }
bool MembreDeterminantCateg62(SArbre* m) {
  Mot* d = MotDuDeterminant(m);
  return d && d->EstCategorie(62);
}
bool MembreDeterminantCateg61(SArbre* m) {
  Mot* d = MotDuDeterminant(m);
  return d && d->EstCategorie(61);
}
bool MembreDeterminantQuelque(SArbre* m) {
  Mot* d = MotDuDeterminant(m);
  return d && d->EstMotFixe(500);
}
// Word 1502 counts by itself, without a determiner. Otherwise the determiner's node is tested, not
// just its word, so a determiner of category 63 passes even with no word. The member itself must
// not be null.
bool MembreChacunOuDeterminantDistributif(SArbre* m) {
  if (m->mot && m->mot->EstMotFixe(1502)) return true;
  SArbre* d = m->DonneDependantGauche(122);
  return d && d->EstMotAucunDetOuNoeudDeterminantIndefiniOuChaque();
}
// Category 129 needs trait 1418 on the member's word, while 131 is enough alone; failing both, the
// determiner's word may carry the trait.
bool MembreIndefiniTrait1418(SArbre* m) {
  if (m->mot && ((m->mot->EstCategorie(129) && m->mot->ATrait(1418)) || m->mot->EstCategorie(131))) return true;
  return DeterminantATrait(m, 1418);
}
bool EstMotTel(SArbre* m) { return m->mot && m->mot->EstMotFixe(502); }

}  // namespace

bool SArbre::EstMotAucunDetOuNoeudDeterminantIndefiniOuChaque() {
  return (mot && (mot->EstMotFixe(486) || mot->EstMotFixe(489))) || DonneCategorie() == 63;
}

// The two members are checked differently: the first by its own word, number and dependant 126,
// the last by its dependants 151 and 122. Swapping the arguments changes the answer.
bool SArbre::EstLUnEtLAutre(SArbre* premier, SArbre* dernier) {
  if (!premier || !dernier || !premier->mot || !premier->mot->EstCategorie(134) || premier->DonneNombreLex() != 1 ||
      !premier->DonneDependantGauche(126))
    return false;
  SArbre* autre = dernier->DonneDependantGauche(151);
  if (!autre || !autre->mot || !autre->mot->EstMotFixe(32)) return false;
  SArbre* article = dernier->DonneDependantGauche(122);
  Mot* a = article ? article->mot : nullptr;
  if (!a || !a->ATrait(1066) || a->DonneNombre() != 1) return false;
  // Genders are bit masks, so one shared bit is enough: 3 against 1 gives 1 and agrees. Trait 2028
  // or 2029 on the last member stands in for that agreement.
  return (a->DonneGenre() & dernier->DonneGenreLex()) != 0 || dernier->ATrait2028Ou2029Actif();
}

bool SArbre::NombreSemSuitMembres(std::int32_t k) {
  if (!EstCoordination()) return false;
  // The cast relies on the coordination test just above, which must stay first.
  auto* coordination = static_cast<Coordonnant*>(this);
  const std::uint16_t c = DonneCategorie();
  const bool g632 = EstCategorieDansGroupe(c, 632), g582 = EstCategorieDansGroupe(c, 582),
             g640 = EstCategorieDansGroupe(c, 640);
  const bool teteIndefinie = mot && (mot->EstCategorie(129) || mot->EstCategorie(131));
  if (k == 1) {
    // A category in both 632 and 582 is refused here unless it is also in 640 or the head word is
    // of category 129 or 131.
    if ((!g632 || g582) && !g640 && !teteIndefinie) return false;
    // The kinds are tried one at a time, so members must agree on a single one: 1066 on one and
    // 1067 on the other satisfy neither of those two tests.
    for (PredicatArbre p :
         {MembreDeterminant1066, MembreDeterminant1067, MembreDeterminant1064, MembreDeterminantQuelque,
          MembreDeterminant1072Attribut1, MembreDeterminant1072Attribut2, MembreDeterminant1072Attribut4,
          MembreDeterminant1072Attribut8, MembreDeterminant1072Attribut16, MembreDeterminant1072Attribut32,
          MembreDeterminant1068, MembreDeterminantCateg62, MembreDeterminantCateg61,
          MembreChacunOuDeterminantDistributif, MembreIndefiniTrait1418})
      if (coordination->TesteMembres(p)) return true;
    return false;
  }
  // For these values the category alone can settle the answer, before any member is read. 256 has
  // no other way to succeed, whereas 8 and 16 go on to the member tests.
  if (k == 8 || k == 16 || k == 256) {
    if ((g632 && !g582) || g640) return true;
    if (k == 256) return false;
  }
  if (k != 4 && k != 8 && k != 16 && k != 8192) return false;
  // Group 582 no longer excludes here: with k = 8, a category in 632 and 582 but not 640 fails the
  // shortcut above, yet reaches the member tests.
  if (!g632 && !teteIndefinie) return false;
  if (coordination->TesteMembres(MembreChacunOuDeterminantDistributif) ||
      coordination->TesteMembres(MembreIndefiniTrait1418))
    return true;
  // For 16, a single member with the indefinite reading is enough, where the test above asked it
  // of the members together.
  if (k == 16) return coordination->ChercheUnMembre(MembreIndefiniTrait1418);
  if (k == 4)
    return coordination->ADeuxMembres() &&
           EstLUnEtLAutre(coordination->DonnePremierMembreSimple(), coordination->DonneDernierMembreSimple());
  return false;
}

// The member test reads each member's own word, not its determiner, and runs only once the node is
// known to be a coordination, which the cast needs.
bool SArbre::NombreSemSingulierPossible(std::int32_t k) {
  return EstCoordination() && DonneCategorie() == 53 && (k == 4 || k == 8) &&
         static_cast<Coordonnant*>(this)->TesteMembres(EstMotTel);
}
