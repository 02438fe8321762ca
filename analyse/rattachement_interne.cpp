// Attachment inside a tree: before a rule attaches a dependent to the top of
// a head tree, the chart is searched for a tree where the dependent already
// hangs from a node on the head's facing edge (the right edge for a head on
// the left). The search builds nothing: it compares node numbers, link
// counts and relation codes of the trees listed at the positions it visits.
#include "analyse/analyseur.h"
#include "analyse/analyseur_etendues.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/index_regles.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// What the wanted chart tree must look like: the inner node's word and
// links, plus the dependent (first left or last right), ending at fin.
struct RechercheArbreInterne {
  SArbre* dependant = nullptr;
  std::uint16_t fin = 0;
  Mot* mot = nullptr;
  const LienArbre* liens = nullptr;
  std::uint16_t nbLiens = 0;
  std::uint8_t poidsMinimal = 0;
  std::uint16_t relation = 0;
  std::uint8_t dependantEnPremier = 0;
  SArbre* tete = nullptr;
};

bool EstArbreAvecDependantAjoute(SArbre* t, const RechercheArbreInterne& r) {
  if (t->DonneFin() != r.fin) return false;
  if (r.mot && t->mot != r.mot) return false;
  if (t->nbLiens != r.nbLiens + 1) return false;
  SArbre* ajoute = r.dependantEnPremier ? t->DonnePremierDependantGauche() : t->DonneDernierDependantDroite();
  if (!ajoute || ajoute->numero != r.dependant->numero) return false;
  const int decalage = r.dependantEnPremier ? 1 : 0;
  for (int i = 0; i < r.nbLiens; ++i) {
    const LienArbre& attendu = r.liens[i];
    const LienArbre& lien = t->liens[i + decalage];
    if (!attendu.dependant || !lien.dependant || lien.dependant->numero != attendu.dependant->numero ||
        lien.relation != attendu.relation)
      return false;
  }
  if (t->poids < r.poidsMinimal) return false;
  return r.dependantEnPremier || t->EstCategorieAdmiseSelonRelation(r.relation, r.tete);
}

SArbre* Cherche(ContexteAnalyse* c, int position, const RechercheArbreInterne& r, bool seulementNonPris) {
  if (!c->analyseur) return nullptr;
  // The links the test asks for, read by the index without the tree.
  EtenduesAnalyse::Dependant d;
  d.numero = r.dependant ? r.dependant->numero : 0;
  d.enPremier = r.dependantEnPremier;
  return c->analyseur->DonneEtendues().TrouveDuMot(
      position, r.fin, r.mot, r.dependant ? &d : nullptr,
      [](SArbre* t, const void* d) {
        return EstArbreAvecDependantAjoute(t, *static_cast<const RechercheArbreInterne*>(d));
      },
      &r, seulementNonPris);
}

RechercheArbreInterne Recherche(SArbre* x, SArbre* tete, SArbre* dependant, std::uint8_t poids, std::uint16_t relation,
                                bool dependantEnPremier) {
  SArbre* porteur = x->DonneNoeudPorteur();
  RechercheArbreInterne r;
  r.dependant = dependant;
  r.fin = static_cast<std::uint16_t>(dependantEnPremier ? x->DonneFin() : dependant->DonneFin());
  r.mot = x->mot;
  r.liens = porteur->liens;
  r.nbLiens = porteur->nbLiens;
  r.poidsMinimal = static_cast<std::uint8_t>(x->poids * poids >> 7);
  r.relation = relation;
  r.dependantEnPremier = dependantEnPremier;
  r.tete = tete;
  return r;
}

}  // namespace

SArbre* SArbre::ChercheRattachementInterneDroite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant,
                                                 std::uint8_t poids, unsigned genre, std::uint16_t relation,
                                                 bool auSommet) {
  bool fige = false;
  std::uint16_t r = 0;
  SArbre* x = DonneDernierDependantDroiteEtRelation(&fige, &r);
  if (!x) return nullptr;
  if ((fige && auSommet) || x->DonneCategorie() == 362 || x->EstAutonymeOuNonVariable(true) || x->EstPasseApresNom())
    return nullptr;
  // Heuristic of ours: a price after the verb's object («je l'ai acheté vingt
  // euros») is a price only without a complement of its own, so a group after
  // it hangs from the verb («… chez le libraire»).
  if (r == 62 && x->mot && x->mot->EstCategorie(45) && x->DonneDependantGauche(199) &&
      x->DependantsTousParmiCodes(false, {199}))
    return nullptr;
  if (x->AccepteRelationAvec(r, dependant))
    return x->ChercheRattachementInterneDroite(c, tete, dependant, poids, genre, relation, false);
  return x->TrouveArbreAvecDependantDroite(c, tete, dependant, poids, genre, relation);
}

SArbre* SArbre::TrouveArbreAvecDependantDroite(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint8_t poids,
                                               unsigned genre, std::uint16_t relation) {
  RechercheArbreInterne r = Recherche(this, tete, dependant, poids, relation, false);
  bool restreint = false;
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    if (!(l.indicateurs & kLienAGauche) || !l.dependant) continue;
    if (SArbre* t = Cherche(c, l.dependant->DonneDebut(), r, restreint)) return t;
    restreint = true;
    ++r.liens;
    --r.nbLiens;
  }
  const int debutMot = mot ? mot->DonneDebut() : DonneDebut();
  if (SArbre* t = Cherche(c, debutMot, r, restreint)) return t;
  return ChercheRattachementInterneDroite(c, tete, dependant, poids, genre, relation, false);
}

SArbre* SArbre::ChercheRattachementInterneGauche(ContexteAnalyse* c, SArbre* tete, SArbre* dependant,
                                                 std::uint8_t poids, unsigned genre, std::uint16_t relation) {
  SArbre* x = DonnePremierDependantGauche();
  return x ? x->TrouveArbreAvecDependantGauche(c, tete, dependant, poids, genre, relation) : nullptr;
}

SArbre* SArbre::TrouveArbreAvecDependantGauche(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint8_t poids,
                                               unsigned genre, std::uint16_t relation) {
  RechercheArbreInterne r = Recherche(this, tete, dependant, poids, relation, true);
  const int debut = dependant->DonneDebut();
  if (SArbre* t = Cherche(c, debut, r, false)) return t;
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = porteur->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = porteur->liens[i];
    if (!(l.indicateurs & kLienADroite) || !l.dependant) continue;
    --r.nbLiens;
    r.fin = static_cast<std::uint16_t>(l.dependant->DonneDebut());
    if (SArbre* t = Cherche(c, debut, r, true)) return t;
  }
  SArbre* x2 = DonnePremierDependantGauche();
  return x2 ? x2->TrouveArbreAvecDependantGauche(c, tete, dependant, poids, genre, relation) : nullptr;
}

// ---- The tests of the descent and of the tree found ------------------------------------------

bool SArbre::AccepteRelationAvec(std::uint16_t r, SArbre* autre) {
  if (r == 40 || r == 45 || r == 292 || r == 90) return true;
  if (r == 24 && mot && mot->EstCategorie(45)) return true;
  if (ATraitSyntaxique(100)) return true;
  if (autre && EstCategorieDansGroupe(autre->DonneCategorie(), 611) && autre->EstCoordinationGenre16() &&
      autre->EstCoordination16AvecCoordinateur168())
    return true;
  return r == 98 && mot && mot->EstCategorie(86);
}

namespace {

// A noun without determiner reached as a noun complement (207).
bool EstComplementDeNomNonDetermine(SArbre* n, std::uint16_t relation) {
  return n && relation == 207 && n->mot && n->mot->EstCategorie(45) && !n->EstDetermine();
}

}  // namespace

bool SArbre::EstCategorieAdmiseSelonRelation(std::uint16_t r, SArbre* autre) {
  const std::uint16_t categorie = DonneCategorie();
  if (EstCategorieDeClasse1(categorie)) return false;
  if (mot && mot->EstMotFixe(static_cast<NoMotFixe>(187)) && r == 89) return false;
  if (autre) {
    SArbre* d94 = EstCoordination() ? DonneDependant(94) : nullptr;
    if ((ATraitSyntaxique(44) || (d94 && d94->DonneCategorie() == 419)) && autre->ATrait(2529) &&
        !(autre->mot && autre->mot->EstCategorie(151)))
      return false;
    if (autre->TesteNoyauAvecValeur(EstComplementDeNomNonDetermine)) return false;
  }
  switch (categorie) {
    case 298:
    case 301:
    case 500:
    case 502:
    case 512:
    case 529:
      return false;
    default:
      break;
  }
  if (r != 147 && DonneDependantDroite(147)) return false;
  return !ATraitSyntaxique(71) && !ATraitSyntaxique(43) && !ATraitSyntaxique(45);
}

bool SArbre::EstPasseApresNom() {
  if (DonneCategorie() != 208 || !mot || !mot->EstMotFixe(static_cast<NoMotFixe>(1751)) ||
      !EstSansDependantPropre(false))
    return false;
  return TrouveMotPrecedent(
             [](Mot* m) { return m->EstCategorie(45) && (m->ATrait(545) || m->DonneInfoFlexion(1664)); }) != nullptr;
}

bool SArbre::EstCoordination16AvecCoordinateur168() {
  if (!EstCoordinationGenre16()) return false;
  return static_cast<Coordonnant*>(this)->TesteMembres([](SArbre* m) {
    SArbre* k = m->DonneDependantGauche(3);
    return k && k->DonneCategorie() == 168;
  });
}
