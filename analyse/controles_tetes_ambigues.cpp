// The weight of a complement whose head word may also be read as a
// preposition, a conjunction or an adjective («suivant», «durant»,
// «pendant»).
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"

namespace {
bool EstNoeudPronomPersonnel(SArbre* n, std::uint16_t) { return n->mot && n->mot->EstCategorie108Ou146A150(); }

// A probable adjective whose form is the word's form or begins it.
bool EstAdjectifProbableEtAdmis(Mot* autre, Mot* mot) {
  return EstAdjectifProbableSansTraits1002(autre) && mot->DonneChaine().CommencePar(autre->DonneChaine());
}

bool EstPendantMasculinSingulier(Mot* m, void*) {
  return (m->EstMotFixe(177) || m->EstMotFixe(1176)) && m->DonneNombre() == 1 && m->DonneGenre() == 1;
}
bool EstLecturePreposition(Mot* m, void*) { return m->EstCategorie(4); }
bool EstLectureConjonction17(Mot* m, void*) { return m->EstCategorie(17); }

bool EstCodeRelationComplement(SArbre*, std::uint16_t code) {
  switch (code) {
    case 50: case 51: case 57: case 58: case 60: case 61: case 81: case 83: case 84: case 85:
    case 100: case 286: case 287: case 295: case 297:
      return true;
    default:
      return false;
  }
}
}  // namespace

bool PenaliseTeteAmbigue(ContexteAnalyse* c, SArbre* x, SArbre* y) {
  if (y->DonneDependant(73)) c->MultipliePoids(108);
  SArbre* p = x->TrouveDependantGaucheAvecRelation(EstNoeudPronomPersonnel, true);
  if (x->AAutreLectureApparentee(EstAdjectifProbableEtAdmis)) {
    if (x->DependantsTousParmiCodes(false, {147}))
      c->poids = static_cast<std::uint8_t>(c->poids >> 2);
    else if (x->ATrait(3577) && !p && !x->TrouveDependantAvecRelation(EstCodeRelationComplement, true))
      c->MultipliePoids(96);
  }
  bool marque = false, fige = false;
  SArbre* q = x->DonneDependantDroiteEtIndicateurs(81, &fige, &marque);
  if (x->AAutreLectureMemeEtendue(EstLecturePreposition, nullptr)) {
    if (p && !ACategorieDeMot(p, 146)) return true;
    if (q) {
      if (q->EstVerbe()) return true;
      if (EstCategorieDansGroupe(q->DonneCategorie(), 632)) {
        if (EstMotDuNoeud(x, 1832) && y->mot && y->mot->EstCategorie(45) && y->ATrait(547) &&
            !y->mot->EstAbreviation(false))
          return true;
        if (marque)
          c->DivisePoidsParDeux();
        else
          c->poids = static_cast<std::uint8_t>((c->poids * 3u) >> 5);
      }
    }
  }
  if (x->AAutreLectureMemeEtendue(EstPendantMasculinSingulier, nullptr) && !x->DonneDependant(58))
    c->DivisePoidsParDeux();
  if (q && x->mot && q->DonneCategorie() == 468 && q->DonneDebut() == x->mot->DonneFin() &&
      x->AAutreLectureMemeEtendue(EstLectureConjonction17, nullptr))
    c->poids = static_cast<std::uint8_t>(c->poids >> 2);
  return true;
}
