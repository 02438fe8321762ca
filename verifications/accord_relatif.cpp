// The relative pronoun of the «lequel» family and its antecedent: «les
// problèmes auxquels», «la maison dans laquelle».
#include <cstdint>

#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/accord.h"

namespace {

bool EstRelatifVariable(const SArbre* n) {
  if (!n || !n->mot || n->EstCoordination()) return false;
  return n->mot->EstCategorie(138) || n->mot->EstCategorie(140) || n->mot->EstCategorie(142);
}

bool IntroduitParPreposition(const SArbre* nom) {
  for (int i = 0; i < nom->nbLiens; ++i) {
    const SArbre* d = nom->liens[i].dependant;
    if (d && d->mot && d->DonneDebut() < nom->mot->DonneDebut() &&
        (d->mot->EstCategorie(4) || d->mot->EstCategorie(5) || d->mot->EstCategorie(6) || d->mot->EstCategorie(7)))
      return true;
  }
  return false;
}

bool EstNet(std::uint8_t v) { return v == 1 || v == 2; }

const char* NomDetection(bool genreChange, bool nombreChange, std::uint8_t genre, std::uint8_t nombre) {
  if (genreChange && nombreChange) {
    if (genre == 2) return nombre == 2 ? "AccordPronRelatAntecedent_FemPlur" : "AccordPronRelatAntecedent_FemSing";
    return nombre == 2 ? "AccordPronRelatAntecedent_MascPlur" : "AccordPronRelatAntecedent_MascSing";
  }
  if (genreChange) return genre == 2 ? "AccordPronRelatAntecedent_Feminin" : "AccordPronRelatAntecedent_Masculin";
  return nombre == 2 ? "AccordPronRelatAntecedent_Pluriel" : "AccordPronRelatAntecedent_Singulier";
}

}  // namespace

void AccordeRelatifAntecedent(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* relative, bool complet,
                              std::int32_t) {
  // Heuristic of ours: the check that raises these detections, on a common noun of net gender and
  // number and the pronoun that is a direct dependant of the relative clause's head.
  if (!complet || !nom || !nom->mot || !relative || !nom->mot->EstCategorie(45) || nom->EstCoordination() ||
      EstLectureDouteusePourAccord(nom))
    return;
  const std::uint8_t genre = nom->DonneGenreLex(), nombre = nom->DonneNombreLex();
  if (!EstNet(genre) || !EstNet(nombre)) return;
  SArbre* pronom = nullptr;
  // The pronoun opens the clause, alone or after its preposition («dans laquelle»).
  for (int i = 0; i < relative->nbLiens && !pronom; ++i)
    if (relative->liens[i].dependant && relative->liens[i].dependant->DonneDebut() < relative->DonneDebut() + 3 &&
        EstRelatifVariable(relative->liens[i].dependant))
      pronom = relative->liens[i].dependant;
  if (!pronom || EstLectureDouteusePourAccord(pronom)) return;
  // «au sein de laquelle», «à côté duquel»: after a noun inside a prepositional group, «duquel»
  // completes that noun and refers to an earlier one.
  if (pronom->mot->EstCategorie(138) && IntroduitParPreposition(nom)) return;
  const std::uint8_t g = pronom->DonneGenreLex(), n = pronom->DonneNombreLex();
  const bool genreChange = EstNet(g) && g != genre, nombreChange = EstNet(n) && n != nombre;
  if (!genreChange && !nombreChange) return;
  if (genreChange) pronom->ImposeGenre(genre, false);
  if (nombreChange) pronom->ImposeNombre(nombre, false);
  if (const TypeDeDetectionFR* t = TypeDetectionArbre(NomDetection(genreChange, nombreChange, genre, nombre)))
    pronom->SignaleDetection(t, nom, 10, nullptr, m);
}
