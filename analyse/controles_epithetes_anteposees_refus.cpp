// Refusals of an epithet placed before its noun (relation 151): the noun that
// takes no such epithet, and the adjective that may not stand before the
// noun's ordinal or degree-marked left dependant. A true answer refuses.
#include <cstdint>

#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

constexpr NoMotFixe kCher = 49;
constexpr NoMotFixe kFoi = 961;
constexpr NoMotFixe kFois = 962;
constexpr NoMotFixe kPlus = 262;
constexpr NoMotFixe kMoins = 382;
constexpr NoMotFixe kAussi = 296;

// Both ends count: 73 and 75 pass, 72 and 76 do not. The node must not be null.
bool ACategorie73A75(SArbre* n) { return n->DonneCategorie() >= 73 && n->DonneCategorie() <= 75; }

}  // namespace

// Called on the noun. A null r150, r92 or r94 skips its own test, while a noun without a word is
// refused before its word is read.
bool SArbre::RefuseEpitheteAnteposee(SArbre*, SArbre* r150, SArbre* r92, SArbre* r94) {
  // 1.
  if (!mot || mot->EstMotFixe(kFois) || mot->EstMotFixe(kFoi) || !mot->DonneInfoFlexion(1511)) return true;
  // 2. x: the first dependant 151 met.
  static constexpr std::uint16_t kCodes[] = {151, 150, 92, 94};
  SArbre* x = nullptr;
  // The 4 is the length of kCodes and must change with it. If x stays null, step 4 is skipped.
  if (!DependantsTousParmi(true, &x, nullptr, false, 4, kCodes)) return true;
  // 3.
  if ((r150 && !r150->EstSansMarquesAppariees()) || (r92 && !r92->EstSansMarquesAppariees())) return true;
  if (r94 && (r94->DonneCategorie() == 692 || !r94->EstSansMarquesAppariees())) return true;
  // 4.
  if (x && !(x->DonneCategorie() == 73 && x->EstSansMarquesAppariees() && ATrait1168Ou1169() &&
             x->EstSansDependantPropre(false)))
    return true;
  // 5.
  if (EstMotDuNoeud(DonneNoyauDroit(false), kCher)) return true;
  return EstCoordination() && (ATrait(1115) || ATrait(1346));
}

// Called on the adjective; p below is another node, already hanging on the noun's left.
bool SArbre::RefuseOrdinalAntepose(SArbre* nom) {
  // 1.
  SArbre* p = nom->DonneDependantGauche(151);
  if (!p) return false;
  // Any one of these exceptions only lifts this refusal; p's own dependants are still examined in
  // step 2.
  if (ACategorie73A75(p) && !nom->EstLienFigeVers(p) && !ATrait(993) && !ATrait(3770) &&
      !nom->EstCombinaisonConnue(151, this) && !nom->EstCombinaisonConnue(150, this))
    return true;
  // 2.
  SArbre* e = p->DonneDependantGauche(25);
  SArbre* c = p->DonneDependantGauche(20);
  // With neither dependant, p raises no objection and the adjective is accepted.
  if (!e && !c) return false;
  if (e && !e->ATrait(1022)) return true;
  if (c && !EstMotDuNoeud(c, kPlus) && !EstMotDuNoeud(c, kMoins) && !EstMotDuNoeud(c, kAussi)) return true;
  // 3.
  static constexpr NoMotFixe kAdmis[] = {32, 146, 196, 66, 34, 223, 247};
  // Reached only when each dependant found has passed, for example c being kPlus: word 66 is then
  // accepted, 67 refused.
  for (NoMotFixe f : kAdmis)
    if (EstMotDuNoeud(this, f)) return false;
  return true;
}

bool SArbre::EstInterjectionAppel() {
  return ACategorieDeMot(this, 1) && (ATrait(2150) || ATrait(1346) || ATrait(3779));
}
