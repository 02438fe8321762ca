// Checks of postal addresses and place names: the street and number that
// cannot form an address, the name that may stand as a place, and the
// letter's salutation («Cher Monsieur»).
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adresses_lieux.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_voies.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

// The argument supplies only its type: the inner lambda captures nothing and builds a fresh F for
// each word it is given, so a predicate passed here has to be stateless too.
template <class F>
bool Autre(SArbre* n, F) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return F{}(m); }, nullptr);
}

// The first right dependant (relation order of the links) when every right
// dependant is of one of the codes; `tous` tells whether they are.
SArbre* PremierDroiteParmi(SArbre* n, std::initializer_list<std::uint16_t> codes, bool* tous) {
  SArbre* premier = nullptr;
  bool fige = false;
  *tous = n->DependantsDroiteTousParmi(true, &premier, &fige, false, static_cast<int>(codes.size()), codes.begin());
  // Null with `tous` true is read by the callers as a node with nothing on its right, which they
  // accept, so they test the pointer before using it.
  return premier;
}

// Returns 0 when the node has no settings; VerifieNumeroDAdresse then refuses a street placed
// before its number, since it wants 4 or 1.
int Region(SArbre* n) {
  const ReglagesFR* r = n->DonneReglagesFR();
  return r ? r->Entier(reglages_fr::pos::kAuteurRegion) : 0;
}

// A colon with a number after it.
bool EstDeuxPointsSuiviDeNombre(Mot* m) {
  return m->EstCategorie(185) && m->TrouveMotADroite([](Mot* x) { return x->EstCategorie(69); }, false, false);
}

// Compares the length of the word's whole string: 1000 matches n = 4 and 75001 matches n = 5.
bool EstNombreDeChiffres(Mot* m, int n) {
  return m->EstCategorie(69) && static_cast<int>(m->DonneChaine().Longueur()) == n;
}

bool EstNomDeVoieParticulier(Mot* m) {
  return m->EstCategorie(45) && (m->ATrait(1184) || m->ATrait(1183) || m->ATrait(1185));
}

}  // namespace

// The coordination search predicate of the address exclusion.
bool ArbreAppelle204(ContexteAnalyse*, SArbre* x, SArbre*) { return x->EstCoordination(); }

// The person-name check of proper nouns is another subsystem's; until it is
// written no proper noun is taken for a person's name.
bool EvalueNomPropreDePersonne(ContexteAnalyse*, SArbre*, bool, bool, bool) {
  VERBULE_A_ECRIRE(EvalueNomPropreDePersonne);
  return false;
}

bool EstNomPropreApposable(SArbre* n) {
  if (n->DonneDependantGauche(235) || n->DonneDependantDroite(56)) return false;
  bool tous = false;
  if (ACategorieDeMot(n, 68)) {
    // A proper noun passes bare; otherwise its right dependants must all be 212 or 150 and the
    // first of them must bear trait 996.
    SArbre* p = PremierDroiteParmi(n, {212, 150}, &tous);
    return tous && (!p || p->ATrait(996));
  }
  SArbre* det = n->DonneDependantGauche(122);
  // The determiner must touch the noun, so a word placed between the two refuses the group.
  if (!ACategorieDeMot(n, 45) || !det || !det->ATrait(1066) || !n->MotCommenceParMajuscule() ||
      !det->EstImmediatementAvant(n, false))
    return false;
  SArbre* p = PremierDroiteParmi(n, {92, 150}, &tous);
  if (!tous) return false;
  if (!p) return true;
  if (p->DonneCategorie() != 390 && p->DonneCategorie() != 406) return false;
  SArbre* q = nullptr;
  bool fige = false;
  static constexpr std::uint16_t kCodes[] = {122, 249, 245};
  // The check goes one level down: the right dependant's own dependants are limited to these three
  // codes, and the first one, if there is one, needs trait 1066 as the noun's determiner did.
  return p->DependantsTousParmi(true, &q, &fige, false, 3, kCodes) && (!q || q->ATrait(1066));
}

// The tests run from the group's category to its detailed shape, and the first that succeeds ends
// the search. `a` only permits a change of weight; the answer is the same with or without it.
bool ContexteAnalyse::EstNomDeLieuAdmis(SArbre* n, bool a) {
  const std::uint16_t c = n->DonneCategorie();
  // 1.
  if (c == 310) return true;
  // 2.
  if (c == 68 && (n->ATrait(1183) || EvalueNomPropreDePersonne(this, n, true, true, true))) return true;
  // 3.
  if (c == 45 && EvalueComplementDeQuantite(n, false, false))
    return true;
  if (EstCategorieDansGroupe(c, 635) && EstNomPropreApposable(n)) return true;
  // 4.
  if (c != 510) return false;
  SArbre* det = n->DonneDependantGauche(122);
  if (!n->DependantsTousParmiCodes(false, {122, 321}) || !det || !det->ATrait(1066) || !n->mot ||
      !n->MotCommenceParMajuscule() || n->DonneDependantDroite(56))
    return false;
  // A determiner without a capital does not refuse the name; it only changes the weight.
  if (!(det->mot && det->MotCommenceParMajuscule()) && a) MultipliePoids(115);
  return true;
}

// Each numbered step excludes on its own. Step 5 aims at a number of four or five characters, such
// as 75001, beside a place name that has no street trait in this reading or another; 120 skips
// that step. Step 6 gives the final answer for whatever is left.
bool EstAdresseExclue(ContexteAnalyse* c, SArbre* h, SArbre* x) {
  // 1.
  if (!c->EstNombreAvecVirgules(x) || ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(h) ||
      x->DonneDependantGauche(56) || x->DonneDependantDroite(56))
    return true;
  // 2.
  SArbre* d300 = x->DonneDependantDroite(300);
  // The left 300 dependant is looked at only when there is none on the right.
  if (!d300) d300 = x->DonneDependantGauche(300);
  if ((d300 && d300->DonneCategorie() != 193) || h->DonneDependantDroite(56) || h->DonneDependantDroite(147) ||
      h->DonneDependantDroite(45) || h->DonneDependantGauche(317))
    return true;
  // 3.
  if (EstMotDuNoeud(h, 852)) {
    SArbre* d = h->DonneDependantDroite(92);
    if (d && (d->DonneCategorie() == 404 || d->DonneCategorie() == 406) && d->mot && d->MotDrapeauMorpho4())
      return true;
  }
  // 4.
  if (h->EstCoordination() || h->ChercheDansDependantsDroiteCtxAvec(ArbreAppelle204, c, nullptr, false)) return true;
  // 5.
  if (x->mot && (EstNombreDeChiffres(x->mot, 5) || EstNombreDeChiffres(x->mot, 4)) && !h->ATrait(1183) &&
      !h->ATrait(1184) && !Autre(h, [](Mot* m) { return EstNomDeVoieParticulier(m); }) && c->VerifieNomDeLieu(h, false))
    return true;
  // 6.
  return Autre(h, [](Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1711); }) &&
         x->EstSansMarquesAppariees();
}

bool EstFormuleDAppel(SArbre* n) {
  if (!n->DependantsTousParmiCodes(false, {151, 44, 209})) return false;
  SArbre* p = n->DonneDependantGauche(151);
  // A missing 151 dependant is accepted, so «Monsieur» passes as well as «Cher Monsieur».
  return !p || EstMotDuNoeud(p, 49);
}

bool EstAbreviationDeVoie(Mot* m) {
  return m->EstAbreviation(false) && EstTrait1184OuTrait1183EtCategNom45(m) && m->ATrait(1181);
}

// Exclusions come first, so a pair they reject leaves the weight untouched. The relative position
// of street and number then picks the conditions: «12 rue Haute» goes to step 3, which refuses a
// comma right after the number, and «rue Haute 12» goes to step 2. Both orders end on the test of
// the number's own dependants.
bool ContexteAnalyse::VerifieNumeroDAdresse(SArbre* h, SArbre* x, bool a) {
  // 1.
  if (EstAdresseExclue(this, h, x) || !EstNomDeLieuAdmis(h, a)) return false;
  if (h->DonneDebut() < x->DonneDebut()) {
    // 2. The street before its number: a Belgian or Swiss order.
    const int region = Region(h);
    if (region != 4 && region != 1) return false;
    const bool fin = x->TermineLaPhrase(this);
    // A comma before the number is tolerated only when the number ends the sentence. The street
    // group must also begin with its head word, so anything in front of that word refuses it.
    if ((x->TrouveMotPrecedent(EstCategVirgule) && !fin) || !(h->mot && h->mot->DonneDebut() == h->DonneDebut()))
      return false;
    if (!fin) {
      if (x->TrouveMotSuivant(EstDeuxPointsSuiviDeNombre) || x->TrouveMotSuivant(EstCategNom45EtInfoFlexion1703))
        return false;
      if (a) MultipliePoids(89);
    }
    // This halving adds to the multiplication by 89 above, as both need a number that does not end
    // the sentence.
    if (a && h->DependantsTousParmiCodes(false, {212}) && !x->ATraitSyntaxique(27) && !CommenceLaPhrase(h) && !fin)
      DivisePoidsParDeux();
  } else if (x->TrouveMotSuivant(EstCategVirgule)) {
    // 3.
    return false;
  }
  // 4.
  return x->DependantsTousParmiCodes(true, {236, 55, 40, 290});
}
