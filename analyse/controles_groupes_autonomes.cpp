// Noun groups that stand alone after a verb or as a member of a coordination:
// the node tests of a group that needs nothing after it, and the checks that
// lower the weight of one that does. The checks write only the parser's
// weight; the node tests only read.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_groupes_autonomes.h"
#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"

namespace {

// A singular determiner of trait 1066 (relation 122) whose lexical gender has the bit.
bool ADeterminantDefiniSingulier(SArbre* n, std::uint8_t genre) {
  // Genders are tested as a mask: for `genre` 2, a determiner of gender 3 passes, since 3 & 2 is
  // not zero. The number must be exactly 1.
  SArbre* d = n->DonneDependantGauche(122);
  return d && d->ATrait(1066) && d->DonneNombreLex() == 1 && (d->DonneGenreLex() & genre);
}

}  // namespace

bool EstNomPropreOuCommeTelAvecVirgule(Mot* m) {
  if (EstTrait1184OuTrait1183EtCategNom45(m) || m->EstCategorie(68)) return true;
  // The function hands itself to the search, so the word right of a comma may be another comma,
  // which is followed in turn. A comma that leads to no fitting word answers false.
  return EstCategVirgule(m) && m->TrouveMotADroite(&EstNomPropreOuCommeTelAvecVirgule, false, false);
}

bool SArbre::EstNomFemininDetermineSingulier() {
  // Kept because flexion 1641 brings a second condition: such a noun may have no dependants
  // besides 122 and 245, even if it also has trait 1213.
  const bool info1641 = AInfoFlexion(1641);
  if (!info1641 && !AInfoFlexion(1726) && !AInfoFlexion(1783) && !ATrait(1213)) return false;
  if (!ADeterminantDefiniSingulier(this, 2)) return false;
  return !info1641 || DependantsTousParmiCodes(true, {122, 245});
}

bool SArbre::EstNumeralDetermineMasculin() {
  if (!mot || (!mot->EstCategorie(69) && !mot->EstCategorie(71))) return false;
  SArbre* d = DonneDependantGauche(122);
  // Equality here, not a mask: a determiner of gender 3 fails.
  return d && d->ATrait(1066) && d->DonneNombreLex() == 1 && d->DonneGenreLex() == 1;
}

bool SArbre::EstGroupeNominalAutonome() {
  if (type == 383 || DonneDependantDroite(99) || EstLieuAdmis()) return true;
  if (mot && mot->EstCategorie(129)) {
    SArbre* c = DonneDependantDroite(119);
    // A dependant of category 68 does not refuse the group; the tests below still run.
    if (c && c->AInfoFlexion(1677) && !(c->mot && c->mot->EstCategorie(68))) return true;
  }
  SArbre* e = DonneDependantGauche(245);
  if (e && AdmetRegimeCode(4138, e, true, 0, 2616)) return true;
  if (EstNomFemininDetermineSingulier()) return true;
  if (ArbreEstCategNom45EtTrait1336(this) && DependantsTousParmiCodes(true, {122, 245})) {
    SArbre* d = DonneDependantGauche(122);
    if (d && d->DonneCategorie() == 69) return true;
  }
  return EstNomDeNombreAvecDeterminant();
}

bool ContexteAnalyse::AccepteSiSansMotSuivant(SArbre* noeud, bool penalise) {
  if (noeud->EstGroupeNominalAutonome()) return true;
  if (!noeud->EstNumeralDetermineMasculin()) return false;
  // Only the numeral case looks at what follows; a group that stands alone was accepted above, at
  // no cost to the weight.
  if (noeud->TrouveMotSuivant(&EstNomPropreOuCommeTelAvecVirgule)) return false;
  if (penalise) MultipliePoids(115);
  return true;
}

bool ContexteAnalyse::VerifieMembreSansMotSuivant(SArbre* a, SArbre* b) {
  // A refusal costs weight but never decides the answer, which comes from the complement check
  // alone. With `false`, an accepted numeral costs nothing.
  if (!AccepteSiSansMotSuivant(a, false)) MultipliePoids(108);
  return EvalueMembreComplement(b, a);
}

// ---- A complement that an adjective on the head's right edge takes ---------------------------------------

bool SArbre::EstConstructionAbsente(SArbre* complement) {
  // One of the two traits is enough: with 2467 alone the construction is present. A complement of
  // neither category 423 nor 151 is never reported absent.
  if (complement->DonneCategorie() == 423) return !ATrait(2532) && !ATrait(2467);
  return complement->DonneCategorie() == 151 && !ATrait(2525);
}

bool ContexteAnalyse::EstAdjectifAConstruction(SArbre* adjectif, SArbre* complement) {
  if (!adjectif->mot || !adjectif->mot->EstCategorie(51) || adjectif->EstDetermine() ||
      adjectif->EstConstructionAbsente(complement) || !VerifieConstructionComplement(adjectif, complement, false, true))
    return false;
  // For a complement of category 423, any one of these traits refuses the adjective although its
  // construction was accepted.
  return complement->DonneCategorie() != 423 || (!adjectif->ATrait(2510) && !adjectif->ATrait(2509) && !adjectif->ATrait(2511));
}

bool VerifieDependantNonPonctue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  if (!dependant->EstSansMarquesAppariees() || ArbreEstMotPrecedentCategVirgule(dependant)) return false;
  // The lambda captures nothing, so the context and the dependant reach it as arguments of the
  // search.
  return tete->ChercheDansDependantsDroiteCtxAvec(
      [](ContexteAnalyse* c, SArbre* adjectif, SArbre* complement) { return c->EstAdjectifAConstruction(adjectif, complement); },
      contexte, dependant, false);
}
