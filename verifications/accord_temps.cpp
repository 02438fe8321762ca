// The number of the nouns of time in the uses that keep them singular:
// a part of the day apposed to «hier» or «demain» («hier soir»), a period
// after the distributive «par» («par jour»), a noun «avoir» takes bare
// («avoir besoin»); and the nouns that «en» takes bare in one number only
// («en vacances», «en hausse»).
#include <cstdint>

#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_prepositions.h"
#include "verifications/accord.h"

namespace {

// A noun of number `nombre` that may take the other one (`autre`): a
// detection there would correct it.
bool EstNombreACorriger(SArbre* nom, std::uint8_t nombre, std::uint8_t autre) {
  return nom && nom->mot && nom->mot->EstCategorie(45) && !nom->EstCoordination() &&
         nom->DonneNombreLex() == nombre && nom->VarieEnNombre() && !EstLectureDouteusePourAccord(nom) &&
         !AutreLectureDuNomAccordee(nom, nom->DonneGenreLex(), autre);
}
bool EstPlurielACorriger(SArbre* nom) { return EstNombreACorriger(nom, 2, 1); }
bool EstSingulierACorriger(SArbre* nom) { return EstNombreACorriger(nom, 1, 2); }

// The noun given `nombre`, with the detection `type` linked to `lie`.
void ImposeNombreEtSignale(SArbre* nom, std::uint8_t nombre, SArbre* lie, const char* type, Maman* m) {
  nom->ImposeNombre(nombre, false);
  if (const TypeDeDetectionFR* t = TypeDetectionArbre(type)) nom->SignaleDetection(t, lie, 10, nullptr, m);
}

// A noun that names a period of time, which «par» distributes («par jour», «par an»).
bool EstPeriode(const Mot* w) {
  for (NoMotFixe f : {MotFixeJour, MotFixeJournee, MotFixeSemaine, MotFixeMois, MotFixeAn, MotFixeAnnee, MotFixeHeure,
                      MotFixeMinute, MotFixeSeconde, MotFixeNuit, MotFixeSiecle})
    if (w->EstMotFixe(f)) return true;
  return false;
}

// Heuristic of ours: the nouns that «en» takes bare in the plural only
// («en vacances», «en larmes», «en représailles»), a lemma list; «la vacance
// du poste» keeps its singular.
bool EstPlurielApresEn(const Mot* w) { return EstDansListe(w, kListeNomsPlurielsApresEn); }

// Heuristic of ours: the nouns that «en» takes bare in the singular only
// («en hausse», «en neige», «en colère»), a lemma list; «des hausses de prix»
// keeps its plural.
bool EstSingulierApresEn(const Mot* w) { return EstDansListe(w, kListeNomsSinguliersApresEn); }

// The bare noun alone: a determiner or an epithet makes it a group of its own.
bool NAQueLaPreposition(SArbre* nom, SArbre* preposition) {
  for (int i = 0; i < nom->nbLiens; ++i)
    if (nom->liens[i].dependant != preposition) return false;
  return true;
}

bool SeulALaGauche(SArbre* nom, SArbre* preposition) {
  for (int i = 0; i < nom->nbLiens; ++i) {
    const SArbre* d = nom->liens[i].dependant;
    if (d && d != preposition && d->DonneDebut() < nom->mot->DonneDebut()) return false;
  }
  return true;
}

}  // namespace

void AccordePartieDuJourApposee(ContexteAnalyse*, Maman* m, SArbre* tete, SArbre* nom, bool complet, std::int32_t) {
  // Heuristic of ours: the check that raises this detection; the apposition to a day («lundi soirs»)
  // is left out, its flagged tree giving way to one of two time complements.
  if (!complet || !tete || !tete->mot || !nom || !nom->ATrait(1107) || !EstPlurielACorriger(nom)) return;
  ImposeNombreEtSignale(nom, 1, tete, "AccordNomApposaySurAdv_Singulier", m);
}

bool EstPleinDeQuantite(SArbre* nom) {
  return nom && nom->mot && EstNomPleinDeQuantite(nom->mot) && !nom->DonneDependantGauche(122) &&
         nom->DonneDependantDroite(92);
}

void AccordeNomNuAuSingulier(ContexteAnalyse*, Maman* m, SArbre* verbe, SArbre* nom, bool complet, std::int32_t) {
  // Heuristic of ours: the check that raises this detection («avoir besoins» → «avoir besoin», «pleins
  // de gens» → «plein de gens»).
  if (!complet || !verbe || !verbe->mot || !nom || !nom->mot || !EstPlurielACorriger(nom)) return;
  const bool avoir = ((verbe->mot->EstMotFixe(MotFixeAvoir) && EstNomPrisNuParAvoir(nom->mot)) ||
                      (nom->ATrait(kTraitVerbesDuNomPrisNu) && nom->mot->ATraitEtendu(verbe->mot, kTraitVerbesDuNomPrisNu))) &&
                     !nom->DonneDependantGauche(122);
  if (!avoir && !EstPleinDeQuantite(nom)) return;
  // A noun written alike in both numbers whose epithet is plural is a group of its own, no idiom
  // («Donne cours particuliers de français»).
  if (SArbre* epithete = nom->DonneDependantDroite(150);
      epithete && nom->mot->EstEcritPareilAuxDeuxNombres() && epithete->DonneNombreLex() == 2)
    return;
  ImposeNombreEtSignale(nom, 1, verbe, "AccordFigee_Singulier", m);
}

void AccordeNomApresPar(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* par, bool complet, std::int32_t) {
  if (!complet || !par || !par->mot) return;
  // Heuristic of ours: the check that raises this detection, on a bare noun of the list after «en».
  if (EstMotEnPrep(par->mot)) {
    // Its complements follow it («en vacance en Espagne»): nothing but «en» on its left.
    if (!SeulALaGauche(nom, par)) return;
    if (EstSingulierACorriger(nom) && EstPlurielApresEn(nom->mot))
      ImposeNombreEtSignale(nom, 2, par, "AccordFigee_MerePlurSiPasDeDet", m);
    else if (EstPlurielACorriger(nom) && EstSingulierApresEn(nom->mot))
      ImposeNombreEtSignale(nom, 1, par, "AccordFigee_MereSingSiEnN", m);
    return;
  }
  // Heuristic of ours: the check that raises this detection, on the periods only («par moments»,
  // «par milliers» are plural).
  if (!EstMotParPrep(par->mot) || !EstPlurielACorriger(nom) || !EstPeriode(nom->mot)) return;
  // «par beaux jours» is a group of its own.
  if (!NAQueLaPreposition(nom, par)) return;
  ImposeNombreEtSignale(nom, 1, par, "AccordParAnnee_Singulier", m);
}
