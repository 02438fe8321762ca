// Dependents shared by coordinated members: the subject of the first member
// of a coordination, given to a new member that lacks one.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

Liste<SArbre>* Analyseur::RattacheAuxTetes(SArbre* arbre, const Liste<SArbre>& tetes, std::uint32_t mode,
                                           std::uint16_t attendue, int, SArbre*, SArbre*) {
  ContexteAnalyse* c = contexte_analyse_.get();
  EtatContexteAnalyse etat;
  c->SauveEtat(&etat);
  const std::uint16_t marques[2] = {c->marquesCoocs[0], c->marquesCoocs[1]};
  const std::uint8_t rattachementFige = c->rattachementFige;
  const std::uint8_t figeVu = c->figeVu;
  rattaches_.Vide();
  collecteRattachement_ = &rattaches_;
  modeRattachement_ = mode;
  relationAttendue_ = attendue;
  for (SArbre* t : tetes) {
    poidsRattachement_ = c->poids;
    traitsRattachement_ = c->traitsAEnlever;
    const bool gauche = mode == 1 || (mode == 0 && arbre->DonneDebut() < t->DonneDebut());
    if (gauche)
      EssaiePaire(arbre, t);
    else
      EssaiePaire(t, arbre);
    c->RestaureEtat(etat);
  }
  collecteRattachement_ = nullptr;
  modeRattachement_ = 0;
  relationAttendue_ = 0;
  c->RestaureEtat(etat);
  c->marquesCoocs[0] = marques[0];
  c->marquesCoocs[1] = marques[1];
  c->rattachementFige = rattachementFige;
  c->figeVu = figeVu;
  return rattaches_.EstVide() ? nullptr : &rattaches_;
}

bool Analyseur::DistribueDependantsCommuns(SArbre* tete, SArbre* membre, const Regle*) {
  testCoordinationFait_ = 1;
  if (!tete->EstCoordination() || membre->EstCoordination()) return false;
  if (membre->arbresLies && !membre->arbresLies->EstMembre(tete)) return false;
  auto* h = static_cast<Coordonnant*>(tete);
  SArbre* m = h->DonnePremierMembreSimple();
  if (!m || coord::EstGenre(tete, 1024)) return false;
  // Past the first member, only a coordination whose last member already
  // shares the subject.
  if (h->NbMembres != 1) {
    SArbre* l = h->DonneDernierMembreSimple();
    if (!l || !l->EstVerbeSujetLien100()) return false;
  }
  // A first member with its subject, and a new member without one: a verb
  // in a personal mode, or a bare past participle after a participle (its
  // auxiliary then goes with the subject).
  const bool participeNu = membre->mot && membre->mot->DonneCategorie() == 205 && !membre->EstFormeComposee();
  const bool motTete205 = tete->mot && tete->mot->DonneCategorie() == 205;
  SArbre* s = m->DonneDependantGauche(295);
  bool distribue = false;
  if (tete->ACoocDrapeau(1) && membre->ACoocDrapeauPrincipal(1) &&
      ((membre->EstVerbe() && !(membre->DonneTraitsVerbaux() & 0x70)) || (motTete205 && participeNu)) && s) {
    distribue = true;
    for (std::uint16_t i = 0; i < m->nbLiens; ++i) {
      const LienArbre& l = m->liens[i];
      if ((l.indicateurs & kLienAGauche) && !(l.indicateurs & 0x200) && l.dependant != s &&
          l.dependant->DonneDebut() < s->DonneDebut() && l.dependant->ATraitSyntaxique(20))
        distribue = false;
    }
    if (tete->ATraitSyntaxique(4) && s->mot &&
        (s->mot->EstMotFixe(MotFixeIl) || s->mot->DonneCategorie() == 119 || s->mot->DonneCategorie() == 122))
      distribue = false;
  }
  if (!distribue) {
    const std::uint8_t modes = tete->DonneTraitsVerbaux();
    distribue = tete->type == 151 && motTete205 && (modes == 16 || modes == 32) && participeNu;
  }
  if (!distribue || membre->DonneDependantGauche(295)) return false;
  // M's left dependents, nearest first: the auxiliary of a bare participle,
  // then the subject (the walk ends there).
  SArbre* gauches[8];
  std::uint16_t relations[8];
  int nb = 0;
  for (std::uint16_t i = 0; i < m->nbLiens && nb < 8; ++i) {
    const LienArbre& l = m->liens[i];
    if (!(l.indicateurs & kLienAGauche) || (l.indicateurs & 0x200)) continue;
    int k = nb++;
    while (k > 0 && gauches[k - 1]->DonneFin() < l.dependant->DonneFin()) {
      gauches[k] = gauches[k - 1];
      relations[k] = relations[k - 1];
      --k;
    }
    gauches[k] = l.dependant;
    relations[k] = l.relation;
  }
  membresADistribuer_.Vide();
  membresADistribuer_.Ajoute(membre);
  bool change = false;
  for (int i = 0; i < nb; ++i) {
    const std::uint16_t r = relations[i];
    if (r != 295 && !(participeNu && (r == 52 || r == 53 || r == 281))) continue;
    Liste<SArbre>* faits = RattacheAuxTetes(gauches[i], membresADistribuer_, 1, r);
    if (!faits) {
      if (r == 52 || r == 53 || r == 295) return false;
      continue;
    }
    membresADistribuer_.Vide();
    for (SArbre* t : *faits) membresADistribuer_.Ajoute(t);
    change = true;
    if (r == 295) break;
  }
  if (!change) return false;
  Liste<SArbre>* faits = &membresADistribuer_;
  for (SArbre* t : *faits) {
    // A new tree may join only the coordinations it was made for; an equal
    // tree already in the chart keeps its list (none: any head).
    SArbre* existant = nullptr;
    const MarqueTas marque = MarqueTas::Prends(*tas_);
    const bool nouveau = AjouteArbre(t, marque, true, 0, nullptr, &existant);
    SArbre* entre = nouveau ? t : existant;
    if (!entre) continue;
    if (nouveau) {
      void* place = tas_->Donne(sizeof(Liste<SArbre>));
      entre->arbresLies = new (place) Liste<SArbre>(tas_.get());
    }
    if (entre->arbresLies && !entre->arbresLies->EstMembre(tete)) entre->arbresLies->Ajoute(tete);
  }
  return false;
}
