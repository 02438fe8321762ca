// Other structural predicates of a node: a verb followed by «nous» or «vous»
// and a noun that may stand in apposition to that pronoun; the «même» modifier
// of a noun.
// Read-only; any parser's thread.
#include "analyse/predicats_autres_structures.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_emojis_formes_relais.h"

bool ArbreEstVerbeAvecPronomNousVousPostpose(SArbre* v, SArbre* autre) {
  if (!v || !autre || !(v->ATrait(3708) || v->ATrait(2069) || v->ATrait(2111))) return false;
  if (!autre->EstNomAppositionnable(nullptr)) return false;
  const std::uint8_t modes = v->DonneTraitsVerbaux();
  SArbre* p = nullptr;
  if ((modes & 1) && (v->DonneTempsCompose() & 1))
    p = v->DonneDependantDroite(295);
  else if (modes & 8)
    p = v->DonneDependantDroite(84);
  if (!p || !p->mot || !(EstNous(p->mot) || EstVous(p->mot))) return false;
  return p->DonnePersonne() == v->DonnePersonne() && (p->DonneNombreLex() & v->DonneNombreLex());
}

namespace {
bool AAutreLectureParticipeOuAdjectifProbable(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipePasseOuAdjectifProbable(m); }, nullptr);
}
}  // namespace

bool SArbre::EstPasNomAvecModifieur(std::uint8_t* sortie, Maman* m) {
  bool fige = false, marque20 = false;
  SArbre* modifieur = DonneDependantGaucheEtIndicateurs(151, &fige, &marque20);
  if (!mot || !mot->EstMotFixe(1169)) return false;
  if (SArbre* d = DonneDependantGauche(122)) {
    if (!m || !d->mot || !(d->mot->AAutreLectureDeCategorie(129) || d->mot->AAutreLectureDeCategorie(71))) return false;
    // Whether some node of the whole tree passes: the order of the search does not change the answer.
    Maman* racine = m;
    while (racine->mere) racine = racine->mere;
    return racine->noeud && racine->noeud->TesteSoiOuDescendant(AAutreLectureParticipeOuAdjectifProbable, true);
  }
  if (DonneDependantGauche(249)) {
    if (!modifieur || !modifieur->mot || !modifieur->mot->EstMotFixe(146)) return false;
    if (sortie) *sortie = 1;
    return true;
  }
  if (!modifieur || !(fige || marque20)) return true;
  return modifieur->mot && modifieur->mot->EstMotFixe(42);
}
