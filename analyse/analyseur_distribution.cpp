// Dependents shared by coordinated members: the subject of the first member
// of a coordination, given to a new member that lacks one.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_verbes.h"
#include "analyse/tetes_liees.h"
#include "constantes/table_mots_fixes.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_accord.h"

namespace {
struct TetesLieesDuFil {
  MemoTeteLiee memo;
  int pairesEnCours;  // the answer is kept only inside a pair
};
thread_local TetesLieesDuFil tetesLiees;

// The imperative reading of a member, unless the singular imperative is
// spelt otherwise and no «en» or «y» follows for a euphonic «s» («contestes»
// is no imperative, «vas-y» is).
bool EstImperatif(Mot* m, void*) {
  if (!(m->DonneModes() & kModeImperatif)) return false;
  kdt::ChaineN forme;
  if (!m->Conjugue(forme, kModeImperatif, kTempsPresent, 2, 0, 1, 0) || forme.EstVide() ||
      forme == m->DonneChaine() || m->DonneNombre() != 1)
    return true;
  const Mot* f = m->TrouveMotADroite([](Mot*) { return true; }, false, true);
  return f && (f->EstMotFixe(MotFixeEnPronPers) || f->EstMotFixe(MotFixeYPronPers459) ||
               f->EstMotFixe(MotFixeYPronPers1417));
}

// A reading agreeing with the subject in a personal mood («va» of «tu»
// only as an imperative); `accord` holds the subject's person and number.
bool AccordeAvecSujet(Mot* m, void* accord) {
  const std::uint8_t* a = static_cast<std::uint8_t*>(accord);
  if (!m->EstCategorie151Ou206Filtre() || m->EstOrigineEntre1Et5(false) || m->DonneModes() == 8) return false;
  std::uint8_t personnes = m->DonnePersonnes(), nombres = m->DonneNombre();
  PersonnesDesModesPersonnels(m, personnes, nombres);
  return (personnes & a[0]) && (nombres & a[1]);
}

// Heuristic of ours: after «, donc» or «, mais», a member that may be an
// imperative and has no reading agreeing with the first member's subject in
// person and number does not take that subject («Le repas est prêt, donc
// viens à table.»).
bool EstImperatifSansSujetCommun(SArbre* coordination, SArbre* membre, SArbre* sujet) {
  SArbre* coordonnant = nullptr;
  for (std::uint16_t i = 0; i < coordination->nbLiens; ++i)
    if (coordination->liens[i].relation == 3) coordonnant = coordination->liens[i].dependant;
  if ((!coord::MotFixe(coordonnant, MotFixeDoncConj) && !coord::MotFixe(coordonnant, MotFixeMaisConj)) ||
      !coordonnant->DonneDependantGauche(322))
    return false;
  if (!membre->mot || !(EstImperatif(membre->mot, nullptr) || membre->AAutreLectureMemeEtendue(EstImperatif, nullptr)))
    return false;
  std::uint8_t accord[2] = {sujet->DonnePersonne(), sujet->DonneNombreSem()};
  return !AccordeAvecSujet(membre->mot, accord) && !membre->AAutreLectureMemeEtendue(AccordeAvecSujet, accord);
}
}  // namespace

bool EstTeteLiee(const Liste<SArbre>& liste, const SArbre* tete) {
  TetesLieesDuFil& t = tetesLiees;
  if (t.pairesEnCours == 0) return liste.EstMembre(tete);
  MemoTeteLiee& m = t.memo;
  if (m.liste != &liste || m.nombre != liste.DonneNombre() || m.tete != tete)
    m = {&liste, liste.DonneNombre(), tete, liste.EstMembre(tete)};
  return m.membre;
}

PaireTetesLiees::PaireTetesLiees() {
  TetesLieesDuFil& t = tetesLiees;
  avant_ = t.memo;
  t.memo = {};
  ++t.pairesEnCours;
}

PaireTetesLiees::~PaireTetesLiees() {
  TetesLieesDuFil& t = tetesLiees;
  t.memo = avant_;
  --t.pairesEnCours;
}

Liste<SArbre>* Analyseur::RattacheAuxTetes(SArbre* arbre, const Liste<SArbre>& tetes, std::uint32_t mode,
                                           std::uint16_t attendue, int genreTest, SArbre* coordination,
                                           SArbre* modele) {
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
  const bool clitique = arbre->mot && arbre->mot->DonneCategorie() == 108;
  for (SArbre* t : tetes) {
    // The completed member must take the shared auxiliary as the first member
    // did; a shared subject is weighed against the member it joins.
    bool admis = true;
    if (modele && genreTest == 0 && attendue == 52)
      admis = c->VerifieAuxiliaireEtAccord(arbre, modele, t, coordination);
    else if (modele && genreTest == 0 && attendue == 295)
      admis = c->PondereSujetSelonAccord(arbre, modele, t);
    else if (modele && genreTest == 1 && attendue == 295)
      admis = c->PondereSujetAmbigu(arbre, modele);
    if (!admis) {
      c->RestaureEtat(etat);
      continue;
    }
    const bool retireTrait3 = genreTest == 0 && clitique && t->ATraitSyntaxique(3);
    if (retireTrait3) {
      t->MetsTraitSyntaxique(3, false);
      c->traitsAEnlever.Mets(MasqueTrait(3), true);
    }
    poidsRattachement_ = c->poids;
    traitsRattachement_ = c->traitsAEnlever;
    const bool gauche = mode == 1 || (mode == 0 && arbre->DonneDebut() < t->DonneDebut());
    if (gauche)
      EssaiePaire(arbre, t);
    else
      EssaiePaire(t, arbre);
    if (retireTrait3) t->MetsTraitSyntaxique(3, true);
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

bool Analyseur::PeutDistribuerDependants(SArbre* tete, SArbre* membre, DistributionDependants* d) {
  if (!tete->EstCoordination() || membre->EstCoordination()) return false;
  if (membre->arbresLies && !EstTeteLiee(*membre->arbresLies, tete)) return false;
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
    if ((tete->ATraitSyntaxique(4) || EstVerbeSansPersonne(m)) && s->mot &&
        (s->mot->EstMotFixe(MotFixeIl) || s->mot->DonneCategorie() == 119 || s->mot->DonneCategorie() == 122))
      distribue = false;
  }
  if (!distribue) {
    const std::uint8_t modes = tete->DonneTraitsVerbaux();
    distribue = tete->type == 151 && motTete205 && (modes == 16 || modes == 32) && participeNu;
  }
  if (!distribue || membre->DonneDependantGauche(295)) return false;
  if (s && EstImperatifSansSujetCommun(tete, membre, s)) return false;
  *d = {m, participeNu};
  return true;
}

bool Analyseur::DistribueDependantsCommuns(SArbre* tete, SArbre* membre, const DistributionDependants& distribution) {
  testCoordinationFait_ = 1;
  SArbre* m = distribution.premier;
  const bool participeNu = distribution.participeNu;
  // M's left dependents, nearest first, parenthetical links passed over.
  SArbre* gauches[16];
  std::uint16_t relations[16];
  int nb = 0;
  for (std::uint16_t i = 0; i < m->nbLiens && nb < 16; ++i) {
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
  const bool compose = membre->EstFormeComposee();
  const bool sujetRequis =
      participeNu && (!tete->EstCoordinationMarquee() || membre->DonneDependantGauche(26) != nullptr);
  bool auxiliaireVu = false, sujetFait = false;
  membresADistribuer_.Vide();
  membresADistribuer_.Ajoute(membre);
  secondsADistribuer_.Vide();
  bool second = false;
  bool change = false;
  for (int i = 0; i < nb; ++i) {
    SArbre* d = gauches[i];
    const std::uint16_t r = relations[i];
    if (sujetFait && !(participeNu && !auxiliaireVu) && r != 26) break;
    bool essaye = false, parCategorie = false;
    if (r == 295)
      essaye = auxiliaireVu || !participeNu;
    else if (participeNu && (r == 52 || r == 53 || r == 281))
      essaye = true;
    else if (!compose && d->mot && d->mot->EstCategorie108Ou146A150())
      essaye = parCategorie = true;
    else if (sujetRequis && (r == 203 || r == 26 || r == 268))
      essaye = true;
    if (essaye) {
      Liste<SArbre>* faits = RattacheAuxTetes(d, membresADistribuer_, 1, parCategorie ? 0 : r, 0, tete, m);
      if (faits) {
        if (r == 52) auxiliaireVu = true;
        if (parCategorie && !second && !auxiliaireVu) {
          for (SArbre* t : *faits) t->poids = MultipliePoids(t->poids, 108);
          secondsADistribuer_.Vide();
          for (SArbre* t : membresADistribuer_) secondsADistribuer_.Ajoute(t);
          second = true;
        }
        membresADistribuer_.Vide();
        for (SArbre* t : *faits) membresADistribuer_.Ajoute(t);
        change = true;
      } else if (!second && (r == 52 || r == 53 || r == 295 || (parCategorie && auxiliaireVu))) {
        return false;
      }
      // The members that left the clitic out take the dependant as well.
      if (second && !parCategorie) {
        Liste<SArbre>* secondsFaits = RattacheAuxTetes(d, secondsADistribuer_, 1, r, 0, tete, m);
        secondsADistribuer_.Vide();
        if (secondsFaits)
          for (SArbre* t : *secondsFaits) secondsADistribuer_.Ajoute(t);
        else
          second = false;
      }
    }
    if (r == 295) sujetFait = true;
    if (sujetFait && (!participeNu || auxiliaireVu) && (!sujetRequis || d->DonneDebut() <= m->DonneDebut())) break;
  }
  if (change && second)
    for (SArbre* t : secondsADistribuer_) membresADistribuer_.Ajoute(t);
  if (!change) return false;
  Liste<SArbre>* faits = &membresADistribuer_;
  for (SArbre* t : *faits) EntreArbreLie(*this, t, tete);
  return false;
}

SArbre* EntreArbreLie(Analyseur& analyseur, SArbre* arbre, SArbre* tete) {
  Tas& tas = analyseur.DonneTas();
  SArbre* existant = nullptr;
  const MarqueTas marque = MarqueTas::Prends(tas);
  const bool nouveau = analyseur.AjouteArbre(arbre, marque, true, 0, nullptr, &existant);
  SArbre* entre = nouveau ? arbre : existant;
  if (!entre) return nullptr;
  if (nouveau) entre->arbresLies = new (tas.Donne(sizeof(Liste<SArbre>))) Liste<SArbre>(&tas);
  if (entre->arbresLies && !entre->arbresLies->EstMembre(tete)) entre->arbresLies->Ajoute(tete);
  return entre;
}
