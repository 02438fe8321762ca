// Quantity expressions and their complement, the distributive complements
// and a few number predicates of noun groups. Read-only except the
// expression check with imposeNombre, which forces the complement's number.
// The parser's thread.
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_prepositions.h"

namespace {

bool EstNumeral(SArbre* n) { return ACategorieDeMot(n, 71) || ACategorieDeMot(n, 69); }

bool Est402Ou404(SArbre* n) { return n && (n->DonneCategorie() == 402 || n->DonneCategorie() == 404); }

}  // namespace

bool SArbre::EstComplementIntroduitParEn() {
  return IntroducteurEstMot(MotFixeEnPrep) && EstNomNuIntroduit(false) && !ATrait(1127) && !AInfoFlexionSauf(1711) &&
         !AInfoFlexion(1828);
}

// A right dependant 199 settles the answer at once. Otherwise category 86 is enough in itself,
// while a node with only trait 1166 also needs a singular determiner with trait 1066 or a left
// dependant 215. The complement 92 may be absent, but if present it must belong to group 635.
bool SArbre::EstQuantiteAvecComplementDeNombre() {
  if (DonneDependantDroite(199)) return true;
  SArbre* d = DonneDependantGauche(122);
  if (ATrait(1166) || ACategorieDeMot(this, 86)) {
    const bool determinant = d && d->ATrait(1066) && d->DonneNombreLex() == 1;
    const bool admis = determinant || ACategorieDeMot(this, 86) || (ATrait(1166) && DonneDependantGauche(215));
    SArbre* c = DonneDependantDroite(92);
    if (DependantsTousParmiCodes(false, {122, 215, 92, 117}) && admis &&
        (!c || EstCategorieDansGroupe(c->DonneCategorie(), 635)))
      return true;
  }
  return ATrait(1419) && (EstMotDuNoeud(d, MotFixeQuelqueDet) || EstMotDuNoeud(d, MotFixePlusieursDet));
}

bool SArbre::EstNomInfoFlexion1645Determine(bool option) {
  // Without flexion 1645 the answer rests on 1674 and on where the node ends; the determiner and
  // the option are then not looked at.
  if (!AInfoFlexionSauf(1645)) return AInfoFlexion(1674) && FinitAvecSonMot(true);
  SArbre* d = DonneDependantGauche(122);
  if (!d || !d->ATrait(1066)) return false;
  if (!option) return true;
  if (!DependantsDroiteTousParmiCodes(true, {40, 92, 209, 150})) return false;
  SArbre* r40 = DonneDependantDroite(40);
  return !r40 || (r40->MotADrapeauMorpho4(false) && r40->EstSansDependantPropre(false));
}

bool SArbre::EstNomQuantifiePar1066() {
  // Two kinds of node get past this test: an ordinal in neither category 73 nor 74, and a category
  // 45 word with another reading of the same extent as «dernier» or «avant-dernier».
  if ((!EstNumeralOrdinal(this) || ACategorieDeMot(this, 73) || ACategorieDeMot(this, 74)) &&
      !(ACategorieDeMot(this, 45) &&
        AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotDernierOuAvantDernier(m); }, nullptr)))
    return false;
  SArbre* d = DonneDependantGauche(122);
  return DependantsTousParmiCodes(false, {122, 32, 202, 16}) && d && d->ATrait(1066);
}

bool SArbre::EstHuitOuQuinzeJoursEn() {
  if (!EstNumeral(this)) return false;
  const std::int64_t v = DonneValeurNumerale(this);
  if (v != 8 && v != 15) return false;
  // Requiring exactly one link makes liens[0] valid to read and refuses a numeral that has another
  // dependant beside «en».
  return nbLiens == 1 && liens[0].relation == 244 && EstMotDuNoeud(liens[0].dependant, MotFixeEnPrep);
}

bool SArbre::EstComplementDistributif() {
  SArbre* i = DonneIntroducteur();
  if (!ATrait(548) || !i) return false;
  SArbre* d = DonneDependantGauche(122);
  // A node that enters this case gets its answer here and never reaches the tests of «par» and
  // «en» below. The plural bit may come from either side: noun number 1 with determiner number 3
  // passes, since 3 & 2 is not zero.
  if (ACategorieDeMot(i, 5) && ATrait(556) && DonneDependantGauche(215)) {
    if (!d || !((d->ATrait(1066) && d->MotDrapeauMorpho0()) || EstMotDuNoeud(d, MotFixeChaque))) return false;
    return (DonneNombreLex() & 2) || (d->DonneNombreLex() & 2);
  }
  if (EstMotDuNoeud(i, MotFixeParPrep)) {
    if (ATrait(556) && d && EstNumeral(d) && !EstMotDuNoeud(d, MotFixeUnNumCard))
      return DependantsTousParmiCodes(true, {122, 244, 150});
    return DependantsTousParmiCodes(true, {244, 150});
  }
  if (EstMotDuNoeud(i, MotFixeEnPrep)) return d && EstNumeral(d) && DependantsTousParmiCodes(true, {122, 244, 150});
  return false;
}

bool SArbre::EstPartieDe() {
  if (!EstMotDuNoeud(this, MotFixePartie) || !DependantsTousParmiCodes(false, {92})) return false;
  SArbre* c = DonneDependant(92);
  // With no complement attached, a «de» found after the node still refuses it.
  if (!c) return !TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5);
  return EstCategorieDansGroupe(c->DonneCategorie(), 635);
}

bool SArbre::EstGroupeCateg582AuPlusUn() {
  if (EstCategorieDansGroupe(DonneCategorie(), 582) && DonneValeurNumerale(this) <= 1) return true;
  return EstMotDuNoeud(this, MotFixeUnDet) && DonneNombreLex() == 1;
}

// The node must first be a quantity word; its family then decides whether the complement 92 is
// required, optional or replaced by a deeper one. On success complement is written even when it is
// null, whereas sansComplement is only ever raised to true, so the caller must set it to false
// beforehand. On failure neither is written.
bool SArbre::EstExpressionDeQuantite(SArbre** complement, bool* sansComplement, bool imposeNombre, bool strict) {
  // 1-2.
  if (!ACategorieDeMot(this, 86) && !ATrait(2040) && !ATrait(1421)) return false;
  if (SArbre* r94 = DonneDependantDroite(94); r94 && !(r94->ATraitSyntaxique(1) && r94->DonneDependantGauche(245)))
    return false;
  if (strict) {
    SArbre* r271 = DonneDependantDroite(271);
    if (DonneDependantGauche(257) || (r271 && r271->DonneCategorie() == 454) || !EstNomDeQuantiteDetermine())
      return false;
  }
  // 3.
  SArbre* trouve = nullptr;
  bool sans = false;
  SArbre* c = DonneDependantDroite(92);
  // The agreement test concerns category 406 alone. Its output node is dropped, because the
  // complement kept is x itself, and imposeNombre is handed on to it.
  auto accorde = [&](SArbre* x, bool option) {
    SArbre* sortie = nullptr;
    return x && x->DonneCategorie() == 406 && x->EstQuantiteAvecDeterminantAccorde(this, &sortie, option, imposeNombre);
  };
  // 4.
  if (ATrait(1419)) {
    if (!c) {
      sans = true;
    } else if (Est402Ou404(c)) {
      if (!c->ATrait(1419)) {
        trouve = c;
      } else {
        // A complement that has trait 1419 is a quantity in its turn, so the search follows 92
        // downwards, three levels at most. If c has 1419 and c2 does not, trouve is c2; if c2 is
        // not of category 402 or 404, c is kept.
        SArbre* c2 = c->DonneDependantDroite(92);
        if (!Est402Ou404(c2)) {
          trouve = c;
        } else if (!c2->ATrait(1419)) {
          trouve = c2;
        } else if (SArbre* c3 = c2->DonneDependantDroite(92); Est402Ou404(c3)) {
          trouve = c3;
        }
      }
    } else if (c->DonneCategorie() == 406) {
      if (accorde(c, false))
        trouve = c;
      else
        sans = true;
    } else {
      sans = true;
    }
  } else if (EstMotDuNoeud(this, MotFixeNombre) || EstMotDuNoeud(this, MotFixeQuantite) ||
             EstMotDuNoeud(this, MotFixeTaux)) {
    // These three nouns are not refused for their complement: one that fails both tests is
    // reported as absent.
    if (!c)
      sans = true;
    else if (c->EstGroupePluriel402Ou404(this) || accorde(c, false))
      trouve = c;
    else
      sans = true;
  } else if (ArbreEstTrait1166OuFraction(this) || ATrait(1195)) {
    // A node with trait 1166 or a fraction can stand without a suitable complement; trait 1195
    // alone cannot.
    if (c && (c->EstGroupePluriel402Ou404(this) || accorde(c, false)))
      trouve = c;
    else if (ArbreEstTrait1166OuFraction(this))
      sans = true;
    else
      return false;
  } else {
    // The remaining nodes need a complement. With trait 2040 it is taken as it is, apart from the
    // refusals below; otherwise it must pass the plural or the agreement test, here with the
    // option set to true.
    if (!c) return false;
    if (ATrait(2040)) {
      if (c->DonneDependant(122)) return false;
      if (EstMotDuNoeud(this, MotFixeEspece) && c->AInfoFlexionSauf(1874) && !c->AInfoFlexionSauf(1645)) return false;
      if (EstMotDuNoeud(this, MotFixeType) &&
          ((c->EstDrapeau8() && c->mot->DonneEtatCasse() == 6) ||
           (ACategorieDeMot(c, 68) && (c->AInfoFlexion(1647) || c->AInfoFlexion(1811) || c->AInfoFlexion(1524)))))
        return false;
      trouve = c;
    } else if (c->EstGroupePluriel402Ou404(this) || accorde(c, true)) {
      trouve = c;
    } else {
      return false;
    }
  }
  if (complement) *complement = trouve;
  if (sans && sansComplement) *sansComplement = true;
  // 5-6.
  if (!imposeNombre) return true;
  if (SArbre* d = DonneDependantGauche(122)) ImposeAccordDeterminant(d, false, false);
  // Number 3 holds both the singular and the plural bit, so it is still open. Plural is the
  // default, and the first of the three dependants whose number is not 3 overrides it. If the left
  // 151 has 3 and the right 150 has 1, the loop passes over the first, takes 1 and stops.
  if (trouve && trouve->DonneNombreLex() == 3 && !ATrait(2040)) {
    std::uint8_t nombre = 2;
    for (SArbre* x : {trouve->DonneDependantGauche(151), trouve->DonneDependantDroite(150),
                      trouve->DonneDependantGauche(271)}) {
      if (x && x->DonneNombreLex() != 3) {
        nombre = x->DonneNombreLex();
        break;
      }
    }
    trouve->ImposeNombre(nombre, true);
  }
  return true;
}

bool SArbre::EstExpressionDeQuantiteStricte() {
  SArbre* complement = nullptr;
  bool sans = false;
  return EstExpressionDeQuantite(&complement, &sans, false, true);
}

// ---- Quantity classes ----

namespace {

bool AClasse(SArbre* x, std::int32_t trait, std::uint32_t classe) {
  return x->ATrait(trait) && x->DonneValeurTraitEntier(trait) == classe;
}

// The pattern shared by the class tests: the first class with the complement
// admitted for it, else (without the option) the second class with a
// complement introduced by «en».
bool EstQuantiteDeClasse(SArbre* x, SArbre* y, bool option, std::uint16_t classe, bool premiere) {
  if (!y) return false;
  if (premiere && y->EstComplementDeQuantiteAdmis(classe)) return true;
  return !option && AClasse(x, 2551, classe) && y->EstComplementIntroduitParEn();
}

}  // namespace

bool SArbre::EstExpressionDeQuantiteAvec2274(SArbre* y, bool option) {
  // This null test cannot be left to EstQuantiteDeClasse: the third alternative below may read y
  // before that call is made.
  if (!y) return false;
  const bool premiere = AClasse(this, 2536, 2274) || (ATrait(2040) && ArbreADeterminantPlurielOuNombre(this)) ||
                        (EstMotDuNoeud(this, MotFixeEchantillon) && y->AInfoFlexionSauf(1896));
  if (EstQuantiteDeClasse(this, y, option, 2274, premiere)) return true;
  return !option && AClasse(this, 2538, 2274) && y->DonneCategorie() == 389;
}

bool EstExpressionDeQuantiteAvec2275(SArbre* x, SArbre* y, bool option) {
  // x must not be null, as AClasse calls its methods directly; a null y gives false.
  return EstQuantiteDeClasse(x, y, option, 2275, AClasse(x, 2536, 2275));
}

bool SArbre::EstExpressionDeQuantiteAvec2291(SArbre* y, bool option) {
  return EstQuantiteDeClasse(this, y, option, 2291, AClasse(this, 2536, 2291));
}

bool SArbre::EstExpressionDeQuantiteAvec3706(SArbre* y, bool option) {
  return EstQuantiteDeClasse(this, y, option, 3706, AClasse(this, 2536, 3706));
}


// The node sent out is the determiner in the first form and the complement 92 in the second.
// Adjacency is measured from the end of this node or of that complement accordingly: if the
// complement ends at 12, autre must start at 12. With adjacent set, a null autre fails. On false,
// sortie is left untouched.
bool SArbre::DonneDeterminantQuantite(SArbre* autre, bool adjacent, SArbre** sortie) {
  if (!(ATrait(2532) && DonneValeurTraitOctet(2532) == 128) && !ATrait(2011)) return false;
  SArbre* d = DonneDependantGauche(122);
  if (!d) return false;
  SArbre* c = DonneDependantDroite(92);
  if (d->ATrait(1072) && (d->DonneNombreLex() == 1 || (d->mot && d->mot->DonneValeurAttribut442() == 32)) &&
      (!adjacent || (autre && autre->DonneDebut() == DonneFin()))) {
    if (sortie) *sortie = d;
    return true;
  }
  if (d->ATrait(1066) && d->DonneNombreLex() == 1 && c && (c->DonneCategorie() == 390 || c->DonneCategorie() == 406) &&
      c->AInfoFlexionSauf(1645) && (!adjacent || (autre && autre->DonneDebut() == c->DonneFin()))) {
    if (sortie) *sortie = c;
    return true;
  }
  return false;
}

bool ContexteAnalyse::EvalueComplementDeQuantite(SArbre* x, bool sansGauche, bool avecIntroducteur) {
  if (!x) return false;
  // The dependant 150 is vetted unless it is a fixed link of a node with trait 1187. It needs
  // trait 996, and x must pass EstGrandeAllee, have trait 1186, or have 1183 and 1125 with no
  // dependants besides 45 and 150. Without a 150, EvalueAdresse decides directly.
  if (SArbre* e = x->DonneDependantDroite(150); e && !(x->ATrait(1187) && x->EstLienFigeVers(e))) {
    if (!e->ATrait(996)) return false;
    if (!x->EstGrandeAllee() && !x->ATrait(1186) &&
        !(x->ATrait(1183) && x->ATrait(1125) && x->DependantsTousParmiCodes(false, {45, 150})))
      return false;
  }
  return EvalueAdresse(x, sansGauche, avecIntroducteur);
}
