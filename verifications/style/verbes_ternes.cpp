// The weak-verb highlights: «avoir», «dire», «être» and «faire» marked with
// the part of the clause that makes the construction.
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/style/style_interne.h"

namespace {

// The start of the verb with its «ne» (left dependent 203), else of its word.
int DebutAvecNe(SArbre* p) {
  SArbre* m = p->DonneDependantGauche(203);
  return m ? m->DonneDebut() : DebutMot(p);
}

void AjoutePrismeVerbeAvoir(SArbre* noeud, SArbre* p, SortiePrismes& sortie) {
  if (SArbre* o = p->DonneDependantDroite(81))
    AjouteBornePrisme(sortie, DebutAvecNe(p), FinMot(PremierMembre(o)), PrismeCadre(244));
  else
    AjouteBornePrismeMot(sortie, noeud->mot, PrismeCadre(245));
}

void AjoutePrismeVerbeDire(const Maman& lien, SArbre* p, SortiePrismes& sortie) {
  if (lien.relation == 180) {
    if (SArbre* s = p->DonneDependantGauche(295))
      AjouteBornePrisme(sortie, DonneDebutSansMarque(DernierMembre(s)), FinMot(p), PrismeCadre(243));
    else if (SArbre* inverse = p->DonneDependantDroite(295))
      AjouteBornePrisme(sortie, DebutMot(p), FinMot(PremierMembre(inverse)), PrismeCadre(243));
    return;
  }
  SArbre* parent = NoeudParent(lien);
  if (lien.relation == 81 && p->DonneTraitsVerbaux() == 16 && parent && lien.mere->relation == 180)
    AjouteBornePrisme(sortie, DebutMot(parent), FinMot(p), PrismeCadre(244));
}

bool EstSujetDemonstratif(SArbre* s) {
  return s && s->mot &&
         (s->mot->EstCategorie(122) || s->mot->EstCategorie(121) ||
          s->EstCategPronomDemonstratifCaOuMotCeciOuMotCela());
}

void AjoutePrismeVerbeEtre(SArbre* p, Mot* mot, SortiePrismes& sortie) {
  SArbre* s = p->DonneDependantGauche(295);
  const bool inverse = !s;
  if (!s) s = p->DonneDependantDroite(295);
  SArbre* d50 = p->DonneDependantDroite(50);
  SArbre* a = d50 ? PremierMembre(d50) : nullptr;
  SArbre* l = p->DonneDependantGauche(50);
  SArbre* c = nullptr;
  for (std::uint16_t r : {57, 58, 60, 64})
    if ((c = p->DonneDependantDroite(r))) break;
  SArbre* m = p->DonneDependantGauche(203);
  const int debutVerbe = m ? m->DonneDebut() : DebutMot(p);
  const IdPrisme p247 = PrismeCadre(247), p248 = PrismeCadre(248);
  if (EstSujetDemonstratif(s)) {
    if (inverse)
      AjouteBornePrisme(sortie, debutVerbe, FinMot(s), p248);
    else
      AjouteBornePrisme(sortie, DebutMot(s), FinMot(p), p248);
    return;
  }
  if (p->DonneDependantDroite(297) || (p->DonneDependantDroite(292) && !a && !c) ||
      p->DependantsDroiteTousParmiCodes(false, {238}) || (s && s->EstVerbe()) || p->DonneDependantDroite(100) ||
      (a && a->ATrait(372))) {
    AjouteBornePrismeMot(sortie, p->mot, p248);
    return;
  }
  if (c) {
    SArbre* x = PremierMembre(c);
    SArbre* introducteur = x->DonneIntroducteur();
    if (x->AInfoFlexionSauf(1677) || (introducteur && introducteur->ATrait(1340))) {
      AjouteBornePrisme(sortie, debutVerbe, FinMot(x), p247);
      return;
    }
  }
  if (a && s &&
      ((a->AInfoFlexionSauf(1677) && s->AInfoFlexionSauf(1677)) ||
       (a->AInfoFlexionSauf(1645) && s->AInfoFlexionSauf(1645)))) {
    AjouteBornePrisme(sortie, DonneDebutSansMarque(s), FinMot(a), p248);
    return;
  }
  if (SArbre* d71 = p->DonneDependantGauche(71))
    AjouteBornePrisme(sortie, DernierMembre(d71)->DonneDebut(), FinMot(p), p247);
  if (a)
    AjouteBornePrisme(sortie, debutVerbe, FinMot(a), p247);
  else if (l)
    AjouteBornePrisme(sortie, m ? m->DonneDebut() : DernierMembre(l)->DonneDebut(), FinMot(p), p247);
  else
    AjouteBornePrismeMot(sortie, mot, p247);
}

// «faire»: the verb with its object, or with what stands for it.
void SignaleExpressionFaireRemplacable(const Maman& lien, SArbre* v, SortiePrismes& sortie) {
  int debutV = DebutMot(v), finV = FinMot(v);
  if (v->ATraitSyntaxique(8)) {
    if (SArbre* ne = v->DonneDependantGauche(203)) debutV = ne->DonneDebut();
    if (v->DonneTraitsVerbaux() != 16)
      if (SArbre* pas = v->DonneDependantDroite(26)) finV = pas->DonneFin();
  }
  const IdPrisme p244 = PrismeCadre(244), p245 = PrismeCadre(245);
  if (SArbre* o = v->DonneDependantDroite(81)) {
    SArbre* pronom = v->DonneDependantGauche(85);
    if (!pronom) pronom = v->DonneDependantGauche(84);
    if (pronom) {
      AjouteBornePrisme(sortie, pronom->DonneDebut(), o->EstCoordination() ? finV : FinMot(o), p244);
      return;
    }
    if (o->EstCoordination()) {
      AjouteBornePrisme(sortie, debutV, finV, p244);
      return;
    }
    if (!o->ATrait(4208) || !o->DonneDependantGauche(122) || o->DonneDependantGauche(209) ||
        o->DonneDependantGauche(271)) {
      AjouteBornePrisme(sortie, debutV, FinMot(o), p244);
      return;
    }
    // A noun that the dictionary pairs with a simple verb: our dictionary
    // data holds no support-verb records, so no rewording is offered.
    return;
  }
  SArbre* parent = NoeudParent(lien);
  if (lien.relation == 100 || (lien.relation == 81 && v->DonneTraitsVerbaux() == 16)) {
    Maman* grandParent = lien.mere ? lien.mere->mere : nullptr;
    if (grandParent && grandParent->noeud && grandParent->relation == 271 && grandParent->noeud->mot &&
        grandParent->noeud->mot->EstCategorie(121)) {
      AjouteBornePrisme(sortie, grandParent->noeud->DonneDebut(), finV, p244);
      return;
    }
  }
  if (lien.relation == 83 && parent) return;
  if (SArbre* objet = v->DonneDependantGauche(81)) {
    int fin = finV;
    if (SArbre* d51 = v->DonneDependantDroite(51)) {
      fin = d51->DonneFin();
    } else {
      for (std::uint16_t r : {62, 64, 65})
        if (SArbre* d = v->DonneDependantDroite(r); d && d->DonneDebut() == finV) {
          fin = d->DonneFin();
          break;
        }
    }
    AjouteBornePrisme(sortie, objet->DonneDebut(), fin, p244);
    return;
  }
  if (v->ATraitSyntaxique(1)) {
    if (SArbre* s = v->DonneDependantGauche(295))
      AjouteBornePrisme(sortie, s->DonneDebut(), finV, p244);
    else if (SArbre* inverse = v->DonneDependantDroite(295))
      AjouteBornePrisme(sortie, debutV, inverse->DonneFin(), p244);
    else if (SArbre* aux = v->DonneDependantGauche(52))
      AjouteBornePrisme(sortie, aux->DonneDebut(), finV, p244);
    return;
  }
  if (v->DonneCategorie() == 419 && v->DonneDependantGauche(245) && parent) {
    AjouteBornePrisme(sortie, parent->DonneDebut(), finV, p244);
    return;
  }
  if (v->DonneCategorie() == 423 && parent && !parent->EstVerbe()) {
    if (SArbre* d249 = v->DonneDependantGauche(249)) {
      AjouteBornePrisme(sortie, std::min(parent->DonneDebut(), d249->DonneDebut()), finV, p244);
      return;
    }
  }
  SArbre* pronom = v->DonneDependantGauche(84);
  if (!pronom) pronom = v->DonneDependantGauche(85);
  if (pronom) {
    AjouteBornePrisme(sortie, pronom->DonneDebut(), finV, p244);
    return;
  }
  SArbre* droite = v->DonneDependantDroite(85);
  if (!droite)
    if (SArbre* d297 = v->DonneDependantDroite(297); d297 && d297->DonneCategorie() == 510) droite = d297;
  if (droite) {
    AjouteBornePrisme(sortie, debutV, droite->DonneFin(), p244);
    return;
  }
  if (lien.relation == 81 && parent && parent->ATrait(2042)) {
    AjouteBornePrisme(sortie, parent->DonneDebut(), finV, p244);
    return;
  }
  SArbre* s = v->DonneDependantGauche(295);
  if (s && s->DonneFin() == debutV) {
    AjouteBornePrisme(sortie, s->DonneDebut(), finV, p245);
    return;
  }
  SArbre* inverse = v->DonneDependantDroite(295);
  AjouteBornePrisme(sortie, debutV, inverse ? inverse->DonneFin() : finV, p245);
}

}  // namespace

void AjoutePrismesVerbeTerne(SArbre* noeud, const Maman& lien, SortiePrismes& sortie, PasseStyle&) {
  SArbre* p = lien.noeud->DonneNoeudPorteur();
  const Mot* w = lien.noeud->mot;
  if (w->EstMotFixe(MotFixeAvoir))
    AjoutePrismeVerbeAvoir(noeud, p, sortie);
  else if (w->EstMotFixe(MotFixeDire))
    AjoutePrismeVerbeDire(lien, p, sortie);
  else if (w->EstMotFixe(MotFixeEtreV))
    AjoutePrismeVerbeEtre(p, noeud->mot, sortie);
  else
    SignaleExpressionFaireRemplacable(lien, p, sortie);
}
