// Checks of the pronoun and quantity complements (relations 115-120), of the
// possible-marker epithets (149, 150) and of incidents before a verb (147,
// 180). Read-only on the trees; each scales the context's weight only where
// its declaration says so.
#include "analyse/controles_complements_pronoms.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"

namespace {

// These small functions have the (Mot*, void*) form that AAutreLectureMemeEtendue calls; where the
// second argument has no name, the caller passes nullptr.
bool EstNomProbableAutre(Mot* m, void*) { return EstNomProbable(m); }
bool EstAdjectifProbableAutre(Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }
bool EstNomTrait1343Autre(Mot* m, void*) { return m->EstCategorie(45) && m->ATrait(1343); }
bool EstLocutionAutre(Mot* m, void*) { return m->EstLocution(); }
// The second argument must point to a std::uint8_t, which is read without a null test. Equality is
// exact: a noun of gender 3 matches neither 1 nor 2.
bool EstNomDeGenre(Mot* m, void* genre) {
  return m->EstCategorie(45) && m->DonneGenre() == *static_cast<std::uint8_t*>(genre);
}
bool EstNomFemininOuPropre1811(Mot* m, void*) {
  return (m->EstCategorie(45) && m->DonneGenre() == 2) || (m->EstCategorie(68) && m->DonneInfoFlexion(1811));
}

bool EstParticipe(SArbre* n) { return ACategorieDeMot(n, 208); }

// Word before an incise: «mais», «et», «ou», «car», or a word at the start of its sentence.
bool EstPrecedentIncise(Mot* m) {
  return m->EstMotFixe(470) || m->EstMotFixe(466) || m->EstMotFixe(474) || m->EstMotFixe(462) ||
         m->EstEnDebutDePhrase(false);
}
// «ou» is ruled out first, so it is refused even when it starts its sentence.
bool EstPrecedentInciseSaufOu(Mot* m) { return !m->EstMotFixe(474) && EstPrecedentIncise(m); }

}  // namespace

// A comma counts if a conjunction is found at the position where the comma ends. A comma that has
// no analysis attached answers false instead of searching.
bool EstConjonctionOuVirguleConjonction(Mot* m) {
  if (EstCategConjonctionParmi8(m)) return true;
  if (!EstCategVirgule(m) || !m->DonneAnalex()) return false;
  return m->DonneAnalex()->TrouveMotAPosition(m->DonneFin(), EstCategConjonctionParmi8, false, false) != nullptr;
}

bool EstPronomAvecComplementPropositionnel(ContexteAnalyse*, SArbre* n) {
  return n->ChercheDependantDroiteEnProfondeur(94) || (ACategorieDeMot(n, 45) && n->ATrait(2212)) ||
         n->DonneDependantGauche(316) || n->DonneDependantDroite(271);
}

// ---- Pronoun and quantity complements ---------------------------------------------------------

bool ContexteAnalyse::VerifiePronomEtParticipe(SArbre* x, SArbre* y) {
  // 1.
  if (!x->ATrait(2212) && (x->DonneCategorie() != 369 || !ACategorieDeMot(x, 145))) {
    // Three kinds of x get past this step: one with trait 2212, a node 369 whose word is of
    // category 145, and one with trait 1347. The last is refused when y is the word 32.
    if (!x->ATrait(1347) || EstMotDuNoeud(y, 32)) return false;
  }
  // Heuristic of ours: an interrogative «qui», «quoi» takes its complement in «de» only («qui d'autre», «quoi
  // de neuf»); «quoi acheté» is the mistyped infinitive.
  if ((ACategorieDeMot(x, 127) || ACategorieDeMot(x, 144)) && !y->DonneDependantGauche(249)) return false;
  // 2.
  if (!y->EstSansMarquesAppariees() || x->DonneDependantDroite(119) || y->DonneDependantDroite(271)) return false;
  // 3.
  if (EstParticipe(y) && y->mot->EstOrigineEntre1Et5(true) && y->EstParticipePasseMarque()) MultipliePoids(96);
  // The participle test just above changes the weight without refusing; refusals all come from the
  // earlier steps.
  return true;
}

// This scales the weight and refuses nothing, and the factors add up: under a head 510, a plural d
// with flexion 1547 that also reads as a noun in a quantity expression gets 70 and is then halved.
void ContexteAnalyse::PenaliseComplement402(SArbre* h, SArbre* d) {
  const std::uint16_t ch = h->DonneCategorie();
  if (ch == 510 || ch == 404) {
    if (!EstParticipe(d)) {
      if (d->AInfoFlexion(1547))
        MultipliePoids(70);
      else
        MultipliePoids(96);
    }
    if (d->AAutreLectureMemeEtendue(EstNomProbableAutre, nullptr)) {
      // The noun reading costs more weight only if one of the two quantity tests holds; when both
      // fail, the function stops with what was applied above.
      if (!d->EstExpressionDeQuantiteAvec2274(d, true) && !EstExpressionDeQuantiteAvec2275(h, d, true)) return;
      if (d->DonneNombreLex() == 2)
        DivisePoidsParDeux();
      else
        MultipliePoids(108);
    } else if (EstMotDuNoeud(d, 258)) {
      MultipliePoids(89);
    }
    // Heads 510 and 404 stop here, so the test of existing complements below is for the other
    // categories.
    return;
  }
  // For other heads the weight moves only if one of these four right dependants is already there.
  // A head without them takes the complement at no cost, whether or not d is a participle.
  if (h->DonneDependantDroite(49) || h->DonneDependantDroite(117) || h->DonneDependantDroite(118) ||
      h->DonneDependantDroite(92)) {
    MultipliePoids(108);
    if (!EstParticipe(d)) MultipliePoids(d->AInfoFlexion(1547) ? 70 : 96);
  }
}

// True refuses. Step 9 can scale the weight and step 10 still refuse afterwards, so the weight may
// have changed even when the answer is true.
bool ContexteAnalyse::RefuseComplementDePronom(SArbre* p, SArbre* c) {
  const std::uint16_t cp = p->DonneCategorie();
  // 1.
  if (!c->EstSansMarquesAppariees() || (c->ATraitSyntaxique(53) && cp != 121)) return true;
  // 2.
  const bool indefini126 = p->EstCategPronomIndefini134EtDependantGauche126();
  // Kept in a variable because step 4 needs it again. The bit test on the dependant's number
  // refuses a plural and also a form that is both singular and plural (2 or 3).
  if (indefini126) {
    SArbre* g = p->DonneDependantGauche(126);
    if (g && (g->DonneNombreLex() & 2)) return true;
  }
  // 3.
  if (EvalueComplementDeTemps(p, c) || ArbreEstMoisSansAutreDependant(c)) return true;
  // 4.
  if (indefini126 && p->EstSansDependantPropre(false) && EstMotDuNoeud(c, 769)) {
    // This refuses a bare indefinite before the word 769 when that word's determiner has trait
    // 1066 and the same number as the pronoun; a differing number goes on to the next steps.
    SArbre* d = c->DonneDependantGauche(122);
    if (d && d->ATrait(1066) && d->DonneNombreLex() == p->DonneNombreLex()) return true;
  }
  // 5.
  if (p->DonneDependantDroite(271) || ((cp == 127 || cp == 130) && EstFoisQuantifie(c))) return true;
  // 6.
  if (cp == 121 && !EstMotDuNoeud(p, 1498)) return true;
  if (EstMotDuNoeud(p, 1498) && c->EstCategNoeud406EtCategPronomPersonnel109EtNombreBit2EtAutres()) {
    SArbre* r271 = c->DonneDependantDroite(271);
    // The group stays possible only with a dependant 271 that has paired marks; without that
    // dependant, or with one lacking the marks, it is refused.
    if (!r271 || r271->EstSansMarquesAppariees()) return true;
  }
  // 7.
  if (EstMotDuNoeud(c, 1516) && c->DependantsTousParmiCodes(false, {249})) return true;
  // 8.
  if (ACategorieDeMot(p, 134)) {
    SArbre* fin = c->TrouveDansDependantsDroite(
        [](SArbre* x) { return x->EstEnonceIndependant(nullptr); }, true, false);
    // An independent clause refuses c only when it closes it: with c ending at 12, a clause ending
    // at 12 refuses and one ending at 10 does not.
    if (fin && fin->DonneFin() == c->DonneFin()) return true;
  }
  // 9.
  if (EstMotDuNoeud(p, 1502) && c->DonneNombreLex() == 1 && !ACategorieDeMot(c, 109)) {
    // For «chacun» with a singular complement, trait 1421 settles the matter with a factor of 115.
    // Otherwise a determiner is required: a plural one passes at 108, and one that is not plural
    // passes only if TesteMotHorsParticipeB is false for it.
    if (c->ATrait(1421)) {
      MultipliePoids(115);
    } else {
      SArbre* d = c->DonneDependantGauche(122);
      if (!d || (!(d->DonneNombreLex() & 2) && TesteMotHorsParticipeB(d))) return true;
      MultipliePoids(108);
    }
  }
  // 10.
  SArbre* r98 = p->DonneDependantDroite(98);
  if (r98 && r98->DonneCategorie() == 419 && (r98->DonneCoocsSelon(4, 2537, 0) || r98->DonneCoocsSelon(4, 2536, 0)))
    return true;
  // 11. (two-member coordinations of differing gender) is not written.
  return false;
}

// The calling node is the pronoun and y its complement. Three separate grounds are tried, and one
// is enough; none touches the weight.
bool SArbre::AdmetComplement115(SArbre* y) {
  if (y->ATrait(1421) && mot && mot->AAutreLectureDeCategorie(45)) return true;
  if (DonneDependantDroite(271) || DonneDependantDroite(147)) return true;
  // This ground needs all three parts: no left dependant other than 249, a y of one of the listed
  // kinds, and another reading of the pronoun as a noun with trait 1343.
  if (DependantsGaucheTousParmiCodes(false, {249}) &&
      (y->AInfoFlexion(1703) || ACategorieDeMot(y, 71) || ACategorieDeMot(y, 69) || ACategorieDeMot(y, 744)) &&
      AAutreLectureMemeEtendue(EstNomTrait1343Autre, nullptr))
    return true;
  return false;
}

bool SArbre::EstGroupe404PlurielAdjectival() {
  return DonneCategorie() == 404 && (DonneNombreLex() & 2) && AAutreLectureMemeEtendue(EstAdjectifProbableAutre, nullptr);
}

// `etape3` records that «chacun» qualified by the first step. If it did not, «chacun» gets a
// second chance under the general conditions, like other words of category 133.
bool SArbre::EstChacunOuPronomIndefiniIsole(SArbre* o) {
  const bool chacun = EstMotDuNoeud(this, 1502);
  bool etape3 = false;
  // 1.
  if (chacun && DependantsTousParmiCodes(false, {245})) {
    // The list test also holds for a node with no dependants, so the presence of 245 is checked
    // apart. With a 245, or after the word 642, «chacun» passes this step only if o is of category
    // 510.
    const bool sans245 = !DonneDependant(245);
    const bool aAvant = TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(642); }) != nullptr;
    etape3 = (sans245 && !aAvant) || o->DonneCategorie() == 510;
  }
  // 2.
  if (!etape3) {
    if (!ACategorieDeMot(this, 133) || o->DonneCategorie() == 510) return false;
    // A pronoun that cannot be plural must be feminine: number 1 with gender 1 is refused, number
    // 1 with gender 2 goes on.
    if (!(DonneNombreLex() & 2) && DonneGenreLex() != 2) return false;
    if (!EstSansDependantPropre(false)) return false;
  }
  // 3.
  if (AAutreLectureMemeEtendue(EstLocutionAutre, nullptr)) return false;
  if (!chacun || !EstMotDuNoeud(o, 1319)) return true;
  // Departure: the lexicon files «tour» once for both genders, so the feminine noun is refused only where the
  // group is feminine; «chacun son tour» is left to the rule's own step for it.
  if (o->DonneGenreLex() != 2) return true;
  return o->DonneCategorie() != 510 && o->DonneCategorie() != 390;
}

// Gender 3 agrees with both others, so a clash needs two different values neither of which is 3.
// True means that the clash may come from the wrong reading of d, another one being available.
bool SArbre::EstGenreDiscordantAvecAutreLecture(SArbre* d) {
  const std::uint8_t gt = DonneGenreLex(), gd = d->DonneGenreLex();
  if (gt == gd || gt == 3 || gd == 3) return false;
  SArbre* det = d->DonneDependantGauche(122);
  // The determiner must leave the gender open (3). One that is itself masculine or feminine
  // already confirms the reading of d, and no other is sought.
  if (!det || !det->mot || det->DonneGenreAccordMot() != 3) return false;
  // With genders 1 for this node and 2 for d, a masculine noun reading of d is sought; in the
  // other branch, a feminine noun or a proper noun with flexion 1811.
  if (gd == 2) {
    std::uint8_t masculin = 1;
    return d->AAutreLectureMemeEtendue(EstNomDeGenre, &masculin);
  }
  return d->AAutreLectureMemeEtendue(EstNomFemininOuPropre1811, nullptr);
}

// ---- Possible-marker epithets ----------------------------------------------------------------

bool ContexteAnalyse::VerifieNoeud285AvecDeterminant(SArbre* noeud, SArbre* autre, bool option) {
  // 1-2.
  if (noeud->RefuseEpithetePossible(autre, option)) return false;
  // For a node that is not of category 285 the option itself is the answer: accepted with it,
  // refused without it.
  if (noeud->DonneCategorie() != 285) return option;
  // 3.
  SArbre* d = noeud->DonneDependantGauche(122);
  if (!d) return false;
  const std::uint8_t nombre = d->DonneNombreLex(), genre = d->DonneGenreLex();
  // The two modes divide the determiners. With the option, a plural or feminine one is refused;
  // without it, a masculine singular one. Number 2 with gender 1 thus passes only without the
  // option, while number 1 with gender 3 passes in both.
  if (option ? (nombre == 2 || genre == 2) : (nombre == 1 && genre == 1)) return false;
  if (noeud->DonneDependantDroite(98)) return false;
  // 4.
  if (option && noeud->mot && noeud->mot->AAutreLectureDeCategorie(35) && d->ATrait(1066) && genre == 1 && nombre == 1)
    MultipliePoids(76);
  return true;
}

// ---- Incidents before a verb ------------------------------------------------------------------

bool ContexteAnalyse::RefuseIncidentDeVerbe(SArbre* h, SArbre* d) {
  // PenaliseRelativeIncidente is reached only when h passes the first test and d is of category
  // 463; other incidents are accepted on the verb alone.
  return !EstVerbeSuiviDeComplement(h) || (d->DonneCategorie() == 463 && !PenaliseRelativeIncidente(d));
}

// The closing comma is looked for as the group's own right core (category 184). On the left, what
// is tested is the word before the group, where «ou» does not count.
bool SArbre::EstGroupe463EntreVirgules() {
  if (DonneCategorie() != 463) return false;
  SArbre* noyau = DonneNoyauDroit(false);
  return noyau && ACategorieDeMot(noyau, 184) && TrouveMotPrecedent(EstPrecedentInciseSaufOu);
}

bool EstMotPrecedentIncise(SArbre* n) { return n->TrouveMotPrecedent(EstPrecedentIncise) != nullptr; }
bool EstMotPrecedentInciseSaufOu(SArbre* n) { return n->TrouveMotPrecedent(EstPrecedentInciseSaufOu) != nullptr; }
