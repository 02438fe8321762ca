// Correction actions on the words themselves: capitals, joins, spaces,
// hyphens and elision. They write word flags and the
// occurrence's side bits; the analysis result turns them into the corrected
// text. A failed adjacency test drops the occurrence.
#include "analyse/sarbre.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/noeuds_detections.h"
#include "mots/mot.h"

namespace {

// The last word begins where the first one ends.
bool SontAdjacents(const CorrectionCandidateFR& o) {
  return o.premierMot && o.dernierMot && o.dernierMot->DonneDebut() == o.premierMot->DonneFin();
}

// A personal pronoun or clitic that had or has a hyphen before it stays
// joined to its left neighbour.
void AppliqueRegleDuPronom(CorrectionCandidateFR& o) {
  const Mot* m = o.premierMot;
  if (m->EstCategorie108Ou146A150() && (m->EstDrapeauMorpho4() || m->EstDrapeauAccord4())) o.etat |= EtatJointAGauche;
}

// The hyphen between the two words becomes a space (soude false) or goes
// with no space (soude true).
bool RemplaceTraitDUnion(CorrectionCandidateFR& o, bool soude) {
  if (!SontAdjacents(o)) return false;
  o.premierMot->MetsEspaceApres(soude ? 0 : 1, 0);
  o.dernierMot->EnleveDrapeauMorpho4();
  AppliqueRegleDuPronom(o);
  return true;
}

bool MetsElision(CorrectionCandidateFR& o, bool elide) {
  if (o.premierMot) o.premierMot->MetsDrapeauMorpho2(elide);
  return true;
}

bool MetsCapitale(CorrectionCandidateFR& o, bool capitale) {
  if (o.premierMot) o.premierMot->MetsDrapeauMorpho3(capitale);
  return true;
}

}  // namespace

namespace actions {

// ---- Capitals and joins ----
bool CorrigeEnMajuscule(CorrectionCandidateFR& o) { return MetsCapitale(o, true); }
bool CorrigeEnMinuscule(CorrectionCandidateFR& o) { return MetsCapitale(o, false); }

bool MetsEtatJointAGauche(CorrectionCandidateFR& o) {
  o.etat |= EtatJointAGauche;
  return true;
}
bool MetsEtatJointAGaucheFixe(CorrectionCandidateFR& o) {
  o.etat |= EtatJointAGauche | EtatCotesFixes;
  return true;
}
bool MetsEtatJointADroiteFixe(CorrectionCandidateFR& o) {
  o.etat |= EtatJointADroite | EtatCotesFixes;
  return true;
}

// ---- Superfluous words ----
// The letter's addressee before the name: the name goes, the addressee takes a capital.
bool SupprimeNomPropreAppelDeLettre(CorrectionCandidateFR& o) {
  Mot* avant = MotDeTete(o.DonneNoeudLiePremierMot());
  if (!avant) return false;
  if (avant->CommenceParMinuscule()) {
    avant->MetsDrapeauMorpho3(true);
    avant->MetsTraitsLexicaux(kMasqueTrait4, true);
  }
  return o.Marque(EtatJointAGauche);
}
// «$» beside a Canadian amount: removed on the side of the currency name.
bool SupprimeSymboleDollar(CorrectionCandidateFR& o) {
  constexpr std::int32_t kTraitMonnaie = 3723;
  SArbre* avant = o.DonneNoeudLiePremierMot();
  if (avant && avant->ATrait(kTraitMonnaie)) return o.Marque(EtatJointAGauche);
  SArbre* apres = o.DonneNoeudLieDernierMot();
  if (apres && apres->ATrait(kTraitMonnaie)) return o.Marque(EtatJointADroite);
  return false;
}

// ---- Spaces and hyphens ----
bool SupprimeEspace(CorrectionCandidateFR& o) {
  if (o.premierMot) o.premierMot->MetsEspaceApres(0, 0);
  return true;
}
bool RemplaceTraitDUnionParEspace(CorrectionCandidateFR& o) { return RemplaceTraitDUnion(o, false); }
bool SoudeSansTraitDUnion(CorrectionCandidateFR& o) { return RemplaceTraitDUnion(o, true); }

// ---- Elision ----
bool Elide(CorrectionCandidateFR& o) { return MetsElision(o, true); }
bool NElidePas(CorrectionCandidateFR& o) { return MetsElision(o, false); }
bool NElidePasFixe(CorrectionCandidateFR& o) {
  o.etat |= EtatJointADroite | EtatHorsGroupe;
  return MetsElision(o, false);
}

}  // namespace actions
