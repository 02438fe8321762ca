// Epithet agreement (relations 150 and 151): the adjective or participle
// takes the gender and number of its noun.
#include <cstdint>

#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/accord.h"

namespace {

bool EstNet(std::uint8_t v) { return v == 1 || v == 2; }

const char* NomDetectionEpithete(std::uint8_t genre, std::uint8_t nombre) {
  if (genre == 1) return nombre == 1 ? "AccordAdjEtNom_MascSing" : nombre == 2 ? "AccordAdjEtNom_MascPlur" : "AccordAdjEtNom_Masculin";
  if (genre == 2) return nombre == 1 ? "AccordAdjEtNom_FemSing" : nombre == 2 ? "AccordAdjEtNom_FemPlur" : "AccordAdjEtNom_Feminin";
  return nombre == 1 ? "AccordAdjEtNom_Singulier" : nombre == 2 ? "AccordAdjEtNom_Pluriel" : nullptr;
}

// Another word may be what the epithet after the head agrees with, whatever
// the parse: a noun of the head's right subtree before it («le comportement
// de certaines touches particulières»), a verb or participle standing
// between them, or the noun the head complements («une mise à jour majeure»).
bool AutreNomPossible(SArbre* tete, SArbre* a, std::uint8_t genre, std::uint8_t nombre) {
  SArbre* p = tete->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    if (!(p->liens[i].indicateurs & kLienADroite) || d == a || d->DonneDebut() >= a->DonneDebut()) continue;
    if (d->EstVerbe() || (d->mot && d->mot->EstCategorie151Ou204A208())) return true;
    if (d->DonneFin() > a->DonneDebut()) continue;
    if (d->mot && d->mot->EstCategorie(45) && (d->DonneGenreLex() & genre) && (d->DonneNombreLex() & nombre))
      return true;
    if (AutreNomPossible(d, a, genre, nombre)) return true;
  }
  return false;
}

bool NomGouverneurAccorde(Maman* m, std::uint8_t genre, std::uint8_t nombre) {
  SArbre* g = m->mere && m->mere->mere ? m->mere->mere->noeud : nullptr;
  return g && g->mot && g->mot->EstCategorie(45) && (g->DonneGenreLex() & genre) && (g->DonneNombreLex() & nombre);
}

}  // namespace

bool Maman::AdmetAccordEpithete(SArbre* n, SArbre* h, bool) {
  if (!n || !h || !n->mot || !h->mot || n->EstCoordination() || h->EstCoordination()) return false;
  if (!(n->mot->EstCategorie(51) || n->mot->EstCategorie(205) || n->mot->EstCategorie(208))) return false;
  if (!h->mot->EstCategorie(45) || n->ATraitSyntaxique(36) || h->ATraitSyntaxique(36)) return false;
  return n->VarieEnGenre() || n->VarieEnNombre();
}

void AccordeEpitheteNom(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* a, bool complet, std::int32_t) {
  if (!complet || !m || !m->AdmetAccordEpithete(a, nom, complet) || nom->ExclutAccordFinalEpithete(m, m->relation))
    return;
  const std::uint8_t gN = nom->DonneGenreLex(), nN = nom->DonneNombreLex();
  const std::uint8_t gA = a->DonneGenreLex(), nA = a->DonneNombreLex();
  const std::uint8_t genre = EstNet(gN) && EstNet(gA) && gN != gA && a->VarieEnGenre() ? gN : 0;
  const std::uint8_t nombre = EstNet(nN) && EstNet(nA) && nN != nA && a->VarieEnNombre() ? nN : 0;
  if (!genre && !nombre) return;
  if (EstLectureDouteusePourAccord(nom) || EstLectureDouteusePourAccord(a)) return;
  if (m->relation == 150 && (AutreNomPossible(nom, a, gA, nA) || NomGouverneurAccorde(m, gA, nA))) return;
  if (const char* type = NomDetectionEpithete(genre, nombre))
    a->SignaleDetection(TypeDetectionArbre(type), nom, 0, nullptr, m);
}
