// Checks of the rule tests of apostrophes and of elements put forward: the
// coordinated apostrophe, and a noun group put before its verb and taken up
// by the subject («Paul, il vient»). They scale the context's weight.
#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements_pronoms.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"

namespace {

bool Est(const SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool Categ(const SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }
bool Info(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// Departure: «lui» read as the tonic pronoun or as the subject pronoun,
// whose reading is no fixed word of its own (the token has the tonic one
// too): the subject test below missed the subject reading.
bool EstLui(SArbre* n) {
  return Est(n, MotFixeLuiPronPers1394) ||
         (Categ(n, 113) &&
          n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(MotFixeLuiPronPers1394); }, nullptr));
}

bool EstPronomPersonnelVariable(SArbre* n) {
  if (Categ(n, 109)) return !Est(n, 1401);
  return n->DonneCategorie() == 112 &&
         !(n->DonnePersonne() == 4 && n->DonneNombreLex() == 1 && n->mot && !n->mot->VarieEnNombre());
}
bool EstNonPronomAvecInfo1645(SArbre* n) { return n->mot && !n->mot->EstCategorie(109) && Info(n, 1645); }
bool EstPronom109AvecDependant271(SArbre* n) { return Categ(n, 109) && n->DonneDependant(271); }

bool EstConjonction154(Mot* m) { return m->EstCategorie(154); }
// A hyphenated subject pronoun other than «l'on», or «ce» («vient-il», «est-ce»).
bool EstSujetInverse(Mot* m) {
  return (m->TesteDrapeauMorpho4() && m->EstCategorie(113) && !m->EstMotFixe(1410)) || m->EstCategorie(122);
}

}  // namespace

bool DeterminantsCompatibles(SArbre*, SArbre*, SArbre* d1, SArbre* d2) {
  return d1->mot && d2->mot && d1->mot->DonneCategorie() == d2->mot->DonneCategorie();
}

// An accepted repetition costs 108/128.
bool ContexteAnalyse::EstRepriseDuSujet(SArbre* b, SArbre* s) {
  if (!s) return false;
  SArbre* m = s;
  bool coordonne = false;
  if (s->EstCoordination() && (s->EstCoordinationGenre4() || s->EstCoordinationGenre8() || s->EstCoordinationGenre1())) {
    if (SArbre* premier = static_cast<Coordonnant*>(s)->DonnePremierMembreSimple()) {
      if ((b->EstCoordination() && b->EstCoordinationGenre1()) || b->ATraitSyntaxique(24)) return true;
      coordonne = true;
      m = premier;
    }
  }
  if (b->DonneCategorie() != 513 || !Categ(b, 45) || s->DonneCategorie() != 510 || !Categ(s, 45) ||
      m->DonneDebut() != b->DonneFin())
    return false;
  if (ArbreOntMemeDeterminant(b, s)) {
    SArbre* d = b->DonneDependantGauche(122);
    if (coordonne || (d && d->DonneCategorie() == 6)) return true;
    MultipliePoids(108);
    return false;
  }
  SArbre* d1 = b->DonneDependantGauche(122);
  SArbre* d2 = s->DonneDependantGauche(122);
  if (!coordonne || !d1 || !d2 || !DeterminantsCompatibles(b, s, d1, d2)) return false;
  MultipliePoids(108);
  return false;
}

// The weight of the element e put forward before the verb v.
void ContexteAnalyse::PenaliseElementMisEnEvidenceVerbe(SArbre* v, SArbre* e) {
  if (v->DonneDependantGauche(70)) {
    MultipliePoids(89);
    if (!e->ATraitSyntaxique(20)) DivisePoidsParDeux();
  }
  if (marquesCoocs[0]) MultipliePoids(38);
  if (ArbreATraitParmi1272(v) && EstModeVerbalPersonnel(v) && !v->DonneDependantGauche(295)) {
    SArbre* r = e->DonneNoyauDroit();
    SArbre* g = v->DonneNoyauGauche();
    if (!r || !(Categ(r, 184) || Categ(r, 176)) || r->EstImmediatementAvant(v, false) ||
        (g && g != v && (Categ(g, 108) || Categ(g, 149))))
      MultipliePoids(96);
  }
  if (!e->EstDebutOuApresSeparateur(true)) {
    if (e->ATraitSyntaxique(21))
      MultipliePoids(102);
    else
      DivisePoidsParDeux();
    return;
  }
  if (CommenceLaPhrase(e)) return;
  switch (e->DonneCategorie()) {
    case 119:
    case 227:
    case 463:
    case 464:
    case 513:
      if (EstMotPrecedentInciseSaufOu(e)) return;
      break;
    default:
      break;
  }
  MultipliePoids(115);
}

bool ContexteAnalyse::VerifieCoordinationDePronoms(SArbre* x, bool option) {
  if (!x || !x->EstCoordination()) return false;
  auto* c = static_cast<Coordonnant*>(x);
  // In the group view (outside a visit) or on the first member: the members as a whole.
  if (c->IndiceMembreCourant <= 0 &&
      (!(x->EstCoordinationGenre4() || x->EstCoordinationGenre8()) || !c->ChercheUnMembre(EstPronomPersonnelVariable) ||
       !c->ChercheUnMembre(EstNonPronomAvecInfo1645)))
    return false;
  if (x->DonneDependant(271) || c->TrouveRelDistribuaySurMembres(271)) return false;
  if (!c->ChercheUnMembre(EstPronom109AvecDependant271)) return true;
  if (option) return false;
  MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::VerifieMiseEnEvidence(SArbre* a, SArbre* b) {
  if (b->ATraitSyntaxique(11)) return false;
  // A bare common noun is not put forward: «Si l'ordinateur dispose…» and
  // «Après quelques préliminaires, il…» are not the nouns «si», «après».
  if ((b->DonneCategorie() == 510 || b->DonneCategorie() == 513) && Categ(b, 45) && !b->DonneDependantGauche(122))
    return false;
  // The subject: neither a bare «lui» nor the element said again.
  if (SArbre* s = a->DonneDependant(295)) {
    if (EstLui(s) && !s->EstCoordination() && s->EstSansDependantPropre(false)) return false;
    if (EstRepriseDuSujet(b, s)) return false;
  }
  if (!EstVerbeSuiviDeComplement(a) || a->DonneDependantGauche(43) || a->DonneDependantGauche(152) ||
      a->DonneDependantGauche(73))
    return false;
  SArbre* g62 = a->DonneDependantGauche(62);
  if (g62 && g62->EstVerbe() && g62->DonneTraitsVerbaux() == 16) return false;
  if (b->ATraitSyntaxique(26)) {
    if (b->TrouveMotPrecedent(EstFormeVerbale)) return false;
    if (b->TrouveMotPrecedent(EstConjonction154)) MultipliePoids(38);
  }
  // Not set off by a comma: a subject pronoun of its own («Moi je pense»),
  // or an inverted one. A noun group subject is refused too: otherwise
  // «…, les paquets les plus populaires se retrouveront» puts «les paquets»
  // forward before the subject «les plus populaires».
  if (!b->ATraitSyntaxique(20)) {
    if (SArbre* s = a->DonneDependantGauche(295)) {
      if (s->EstVerbe() || s->DonneCategorie() == 127 || !(Categ(s, 113) || Categ(s, 122))) return false;
    } else if (a->ACoocDrapeau(1)) {
      if (!a->ATraitSyntaxique(12)) return false;
    } else if (!a->FinitAvecSonMot(false) || a->DonneAuxiliaire() || !a->TrouveMotSuivant(EstSujetInverse)) {
      return false;
    }
  }
  PenaliseElementMisEnEvidenceVerbe(a, b);
  return true;
}
