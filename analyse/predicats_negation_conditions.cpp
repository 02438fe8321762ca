// The condition codes of dictionary entries evaluated on a tree node, and
// the negation predicates of verb groups. Codes 2572, 2577 and 2587 change
// the node or the tree (said below); the parser's thread.
#include "analyse/predicats_negation_conditions.h"

#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_verbes.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_pronoms_que.h"
#include "reglages/services_reglages.h"

namespace {

bool EstPronomPersonnelNoeud(SArbre* n) { return n && n->mot && n->mot->EstCategorie108Ou146A150(); }

bool EstNie(SArbre* n) { return n->ATraitSyntaxiqueParmi2(8, 7); }

// The climb starts at m's mother, so the node of m itself is not tested and callers check it with
// EstNie. A level without a node is passed over, and a null m gives false.
bool EstNieAuDessus(Maman* m) {
  for (Maman* x = m ? m->mere : nullptr; x; x = x->mere)
    if (x->noeud && EstNie(x->noeud)) return true;
  return false;
}

// Raises the missing negation on n and lowers the whole tree to 80 %.
void CorrigeNegation(SArbre* n, Maman* m, const char* texte) {
  n->SignaleDetection(TypeDetectionArbre("MotsManquants_Negation"), nullptr, 0, nullptr, m);
  MultipliePoidsArbre(n, m, 80, texte);
}

}  // namespace

bool ArbreSatisfaitCondition(SArbre* n, Maman* m, std::uint16_t code, bool l) {
  // An absent node answers the option l whatever the code, unknown codes included.
  if (!n) return l;
  const bool mot205 = n->mot && n->mot->EstCategorie(205);
  // In the codes that use repli, option l counts only for a head word of category 205; a node
  // without a word gets no such fallback.
  const bool repli = l && mot205;
  const std::uint8_t modes = n->DonneTraitsVerbaux();
  switch (code) {
    case 2571:
      return l || EstNie(n) || (m && EstNieAuDessus(m));
    case 2572:
      // The code accepts in all cases; the correction runs only when the option, the node and its
      // ancestors all give no negation.
      if (!l && !EstNie(n) && (!m || !EstNieAuDessus(m)))
        CorrigeNegation(n, m, "FlexionNegEtCorrigeSiPasLa multiplie son poids par 80%");
      return true;
    case 2573:
      return l || n->DonneDependant(268);
    case 2574:
      return l || n->ATraitSyntaxique(12) || n->ATraitSyntaxique(11) || n->ATraitSyntaxique(14);
    case 2575:
      return !n->ATraitSyntaxique(1);
    case 2576:
      if (l && !n->ATraitSyntaxique(0)) return true;
      return n->ATraitSyntaxique(1);
    case 2577:
      // The option wins only without trait 0, and then no correction follows. After that trait 1
      // is required, and the negation is looked for on the node alone, not on its ancestors as for
      // 2572.
      if (l && !n->ATraitSyntaxique(0)) return true;
      if (!n->ATraitSyntaxique(1)) return false;
      if (EstNie(n)) return true;
      CorrigeNegation(n, m, "TrFLEXIONPassifNegEtCorrigeNegSiPasLa");
      return true;
    case 2578:
      return (l && mot205) || n->EstFormeComposee();
    case 2579:
      // Without l this is the exact opposite of 2578. With l, category 205 passes 2578 and every
      // other head word, or none, passes 2579, compound or not.
      return (l && !mot205) || !n->EstFormeComposee();
    case 2580:
      // An exact match on the mode mask: 16 passes and 24 does not, whereas 2582 tests one bit and
      // takes both 8 and 24.
      return modes == 16 || repli;
    case 2581:
      return modes == 16 || modes == 4 || repli;
    case 2582:
      return (modes & 8) || repli;
    case 2583:
      return ((modes & 8) && (n->DonnePersonne() & 2)) || repli;
    case 2584:
      return modes == 32 || repli;
    case 2585:
      return n->DonneDependantDroite(295) || l;
    case 2587:
      if (l) return true;
      if (!n->DonneDependant(203)) return false;
      n->MetsTraitSyntaxique(10, true);
      return true;
    case 2599:
      return l || !EstNie(n);
    case 2601: {
      const std::uint8_t t = n->DonneTempsCompose();
      // Mode and tense bits go in pairs: mode 1 with tense 8 passes, mode 1 with tense 2 does not,
      // though 2602 takes exactly that second pair.
      return ((modes & 1) && (t & 8)) || ((modes & 2) && (t & 2));
    }
    case 2602:
      return modes == 1 && n->DonneTempsCompose() == 2;
    case 3635: {
      if (l && !n->ATraitSyntaxique(0)) return true;
      if (!n->ATraitSyntaxique(1)) return false;
      SArbre* s = n->DonneDependant(295);
      return !s || !EstMotDuNoeud(s, MotFixeIl) || s->DonneNombreLex() == 2 || s->DonneGenreLex() == 2;
    }
    case 3636:
      return !n->DonneDependantDroite(295);
    case 3637: {
      const std::uint8_t t = n->DonneTempsCompose();
      if (!(modes & 1) || !((t & 1) || t == 2)) return false;
      return l || !EstNie(n);
    }
    case 3771:
      return EstRegionQuebecCanada(n->DonneContextePerso());
    case 3932:
      if (n->EstFormeComposee() || !n->mot) return false;
      return n->mot->ChercheMotAGauche(EstCategConjonctionDeSubordinationComme, false, 5) != nullptr;
    case 4220:
      return n->ATraitSyntaxique(2) || repli;
    case 4313:
      if (n->ATraitSyntaxique(1)) return false;
      return (l && mot205) || n->EstFormeComposee();
    default:
      return true;
  }
}

bool MamanSatisfaitCondition(std::uint16_t code, Maman* m) {
  // With l false, a Maman without a node answers false. Codes 2572, 2577 and 2587 keep their
  // effects through this call.
  return m && ArbreSatisfaitCondition(m->noeud, m, code, false);
}

bool Maman::EstFalloirSansSujet() {
  return noeud && ArbreEstFalloirOuVaFalloir(noeud, nullptr, this) && !noeud->DonneDependant(295) &&
         !noeud->TrouveMotPrecedent(EstPronomIlMasculin);
}

bool SArbre::EstTraitSyntaxique8EtTraitsVerbauxEgal8EtDependantDroiteSelonEtAutres(SArbre** pronom, SArbre** negation,
                                                                                  SArbre** restriction) {
  // A failure here writes none of the three outputs, so the caller must initialise them.
  if (!ATraitSyntaxique(8) || DonneTraitsVerbaux() != 8) return false;
  SArbre* p = ChercheDependantDroiteSelon(EstPronomPersonnelNoeud, true);
  if (pronom) *pronom = p;
  if (!p) return false;
  // Dependant 26 wins over 268, and restriction is then left untouched. Otherwise restriction
  // receives the result for 268, even a null one.
  if (SArbre* n = DonneDependantDroite(26)) {
    if (negation) *negation = n;
    return true;
  }
  SArbre* r = DonneDependantDroite(268);
  if (restriction) *restriction = r;
  return r != nullptr;
}
