// The number of the nouns of time in the uses that keep them singular:
// a part of the day apposed to «hier» or «demain» («hier soir»), a period
// after the distributive «par» («par jour»).
#include <cstdint>

#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_prepositions.h"
#include "verifications/accord.h"

namespace {

// A plural noun that may take the singular: a detection there would correct it.
bool EstPlurielACorriger(SArbre* nom) {
  return nom && nom->mot && nom->mot->EstCategorie(45) && !nom->EstCoordination() && nom->DonneNombreLex() == 2 &&
         nom->VarieEnNombre() && !EstLectureDouteusePourAccord(nom) &&
         !AutreLectureDuNomAccordee(nom, nom->DonneGenreLex(), 1);
}

void RendSingulier(SArbre* nom, SArbre* lie, const char* type, Maman* m) {
  nom->ImposeNombre(1, false);
  if (const TypeDeDetectionFR* t = TypeDetectionArbre(type)) nom->SignaleDetection(t, lie, 10, nullptr, m);
}

// A noun that names a period of time, which «par» distributes («par jour», «par an»).
bool EstPeriode(const Mot* w) {
  for (NoMotFixe f : {MotFixeJour, MotFixeJournee, MotFixeSemaine, MotFixeMois, MotFixeAn, MotFixeAnnee, MotFixeHeure,
                      MotFixeMinute, MotFixeSeconde, MotFixeNuit, MotFixeSiecle})
    if (w->EstMotFixe(f)) return true;
  return false;
}

}  // namespace

void AccordePartieDuJourApposee(ContexteAnalyse*, Maman* m, SArbre* tete, SArbre* nom, bool complet, std::int32_t) {
  // Heuristic of ours: the check that raises this detection; the apposition to a day («lundi soirs»)
  // is left out, its flagged tree giving way to one of two time complements.
  if (!complet || !tete || !tete->mot || !nom || !nom->ATrait(1107) || !EstPlurielACorriger(nom)) return;
  RendSingulier(nom, tete, "AccordNomApposaySurAdv_Singulier", m);
}

void AccordeNomApresPar(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* par, bool complet, std::int32_t) {
  // Heuristic of ours: the check that raises this detection, on the periods only («par moments»,
  // «par milliers» are plural).
  if (!complet || !par || !par->mot || !EstMotParPrep(par->mot) || !EstPlurielACorriger(nom) ||
      !EstPeriode(nom->mot))
    return;
  // The bare noun alone: a determiner or an epithet makes it a group of its own («par beaux jours»).
  for (int i = 0; i < nom->nbLiens; ++i)
    if (nom->liens[i].dependant != par) return;
  RendSingulier(nom, par, "AccordParAnnee_Singulier", m);
}
