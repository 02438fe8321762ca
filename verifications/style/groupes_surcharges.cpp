// Overloaded groups: a noun, adjective, proper noun or verb that carries too
// many expansions gets one bound over the group, with the extracts of its
// expansions.
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "kdt/exceptions.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "verbule/extraits_phrase.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/style/style_interne.h"

namespace {

constexpr std::uint32_t kRoleExpansion = 19;

void Extrait(ExpansionGroupe& e, SArbre* y) {
  if (e.extraits && y) e.extraits->AjouteExtrait(ExtraitPhrase{DebutMot(y), FinMot(y), kRoleExpansion});
}

// The extract is skipped when there is no list or no node, but the counter still goes up: the
// verdict rests on the counters, and the extracts only show where the expansions are.
void MarqueComme(ExpansionGroupe& e, SArbre* y, unsigned n) {
  Extrait(e, y);
  ++e.Compteur(n);
}

}  // namespace

// Valid slots are 0 to 6. The parameter is unsigned, so a negative argument wraps to a large value
// and also throws.
std::int32_t& ExpansionGroupe::Compteur(unsigned n) {
  if (n >= 7) kdt::exceptions::LanceIndexHorsBorne(n, 7);
  return compteurs[n];
}

bool ArbreEstQueNonCoordonne(SArbre* x) {
  if (x->DonneDependantGauche(3) || x->TrouveMotPrecedent(EstCategDansEnsemble157)) return false;
  return x->mot && (x->mot->EstCategorie(125) || x->mot->EstCategorie(126) || x->mot->EstCategorie(170));
}

bool ArbreEstRelatifNonCoordonne(SArbre* x) {
  if (x->DonneDependantGauche(3) || x->TrouveMotPrecedent(EstCategDansEnsemble157)) return false;
  if (!x->mot) return false;
  static const kdt::ChaineN kTexteQui(u"qui");
  return x->mot->EstCategorie(117) || x->mot->EstCategorie(127) || x->mot->EstCategorie(128) ||
         x->mot->EstCategorie(130) || x->mot->DonneChaine() == kTexteQui;
}

// Used as a search predicate with side effects: it adds to the counters of the ExpansionGroupe
// behind `donnee`, and its result tells the search whether to accept the node. Running it twice on
// the same node would count that node twice.
bool CompteExpansionGroupe(SArbre* x, void* donnee, std::uint16_t relation) {
  ExpansionGroupe& e = *static_cast<ExpansionGroupe*>(donnee);
  if (EstParmi(relation, {56, 147, 230, 234}) || (x->mot && x->mot->EstCategorie(69))) return false;
  // These nodes are accepted without counting anything, so the descent can go on through them
  // without making the group look heavier.
  if (((x->mot && x->mot->EstCategorie(86)) || x->ATrait(2040) || x->ATrait(1421) || x->ATrait(1419) ||
       x->AInfoFlexion(1703)) &&
      x->DonneDependantDroite(92))
    return true;
  if (x->DonneCategorie() == 463 || relation == 117 || (x->EstCoordination() && !x->EstPremierMembreCourant()))
    return true;
  bool trouve = false;
  // A node with an introducer adds one to a single slot among 0, 1 and 2: relation 245 comes
  // first, then 249, then the introducer itself. Their sum is therefore the number of introduced
  // nodes met.
  if (SArbre* introducteur = x->DonneIntroducteur()) {
    if (SArbre* d245 = x->DonneDependantGauche(245))
      MarqueComme(e, d245, 1);
    else if (SArbre* d249 = x->DonneDependantGauche(249))
      MarqueComme(e, d249, 0);
    else
      MarqueComme(e, introducteur, 2);
    trouve = true;
  }
  SArbre* r = x->ChercheDependantDroiteSelon(ArbreEstQueNonCoordonne, true);
  bool interne = false;
  SArbre* l = x->TrouveDependantGaucheSelonEtIndicateur(ArbreEstQueNonCoordonne, &interne, false);
  SArbre* c = x->DonneDependantDroite(265);
  if (l && !interne) {
    // A left dependent 322 cancels the count for `l`, yet `trouve` is still set below, so the node
    // stays on the path.
    if (!x->DonneDependantGauche(322)) {
      Extrait(e, l);
      ++e.Compteur(3);
    }
    if (r && !c) {
      Extrait(e, r);
      ++e.Compteur(3);
    }
    trouve = true;
  } else if (r) {
    // Relation 102 counts in slot 5 whatever `c` is; otherwise a right dependent 265 prevents the
    // count. The extract is kept in all these cases.
    if (relation == 102)
      ++e.Compteur(5);
    else if (!c)
      ++e.Compteur(3);
    Extrait(e, r);
    trouve = true;
  } else if (SArbre* relatif = x->ChercheDependantGaucheSelon(ArbreEstRelatifNonCoordonne, false);
             relatif && !x->DonneDependantGauche(322)) {
    Extrait(e, relatif);
    ++e.Compteur(4);
    trouve = true;
  }
  if (x->mot && x->mot->EstCategorie(151) && x->DonneTraitsVerbaux() == 32) {
    MarqueComme(e, x, 6);
    trouve = true;
  }
  // DescendGroupe reads this flag to choose its next search. The early returns above leave it as
  // the previous node set it.
  e.verbe = x->mot && x->mot->EstCategorie(151);
  return trouve;
}

SArbre* DescendGroupe(SArbre* noeud, ExpansionGroupe& e) {
  for (;;) {
    SArbre* suivant = e.verbe ? noeud->TrouveDansPremierDependant(CompteExpansionGroupe, &e, true) : nullptr;
    if (!suivant) suivant = noeud->TrouveDependantDroiteAvecDonneeEtRelation(CompteExpansionGroupe, &e, true);
    if (!suivant) return noeud;
    noeud = suivant;
  }
}

// Limits apply per slot, per family and overall. With slots {2,1,0,2,0,0,0} no limit is reached;
// one more in slot 6 brings the total to 6 and the group is overloaded.
bool EstGroupeSurcharge(const ExpansionGroupe& e) {
  const std::int32_t* c = e.compteurs;
  return c[0] >= 3 || c[1] >= 3 || c[2] >= 4 || c[0] + c[1] + c[2] >= 4 || c[3] >= 3 || c[4] >= 2 ||
         c[3] + c[4] + c[5] >= 3 || c[6] >= 2 || c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6] >= 6;
}

bool AjoutePrismeGroupeSurcharge(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (!n || !n->mot) return false;
  const Mot* w = n->mot;
  if (!(w->EstCategorie(45) || w->EstCategorie(51) || w->EstCategorie(68) || w->EstCategorie(151) ||
        (w->EstCategorie(205) && n->EstFormeComposee())))
    return false;
  if (EstPorteStyleFermee(n, passe.contexte)) return false;
  ListeExtraitsPhrase extraits;
  ExpansionGroupe e;
  e.extraits = &extraits;
  // The search starts from the right dependents of the head, and DescendGroupe then follows one
  // accepted dependent at a time. Only the counts and extracts matter here, so the node it returns
  // is ignored.
  if (SArbre* premier = n->TrouveDependantDroiteAvecDonneeEtRelation(CompteExpansionGroupe, &e, true))
    DescendGroupe(premier, e);
  if (!EstGroupeSurcharge(e)) return false;
  PrendsExtraits(AjouteBornePrismeExtraitsPhrase(passe, n->DonneDebut(), n->DonneFin(), PrismeCadre(253), 1), extraits);
  return true;
}
