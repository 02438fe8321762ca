// The exceptions that let a word or a link pass a retained combination,
// keyed by the flags that the scoring of the combination set on it.
#include "analyse/combinaisons_analyseur.h"
#include "analyse/controles.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_formes_verbales.h"

namespace {

// The dependant agrees with the head in gender and in number.
bool AccordeAvecTete(SArbre* dependant, SArbre* tete) {
  // Gender and number are bit masks, so agreement needs one shared bit in each: a form marked 3
  // agrees with 1 as well as with 2. A null head never agrees.
  return tete && (dependant->DonneGenreLex() & tete->DonneGenreLex()) &&
         (dependant->DonneNombreLex() & tete->DonneNombreLex());
}

bool ADependantDeCategorie(SArbre* n, std::uint16_t relation, bool (*categorie)(SArbre*)) {
  for (int i = 0; n && i < n->nbLiens; ++i)
    if (n->liens[i].relation == relation && categorie(n->liens[i].dependant)) return true;
  return false;
}

bool EstNoeud468(SArbre* n) { return n->DonneCategorie() == 468; }

bool EstMotFixeNoeud(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }

}  // namespace

// `c` is read without a test, so it must not be null; a null dependant is refused.
bool PermetLienSurTeteDeCombi(const CombiAnalyse* c, std::uint16_t r, SArbre* dependant, SArbre* tete) {
  if (!dependant) return false;
  switch (r) {
    case 150:
      // The epithet must clash with the combination in gender or number and yet fit the offered
      // head. With `c->nombre` 1, a dependant of number 2 passes under a head of number 2. A
      // gender or number of 0 in the record shares no bit, so it counts as a clash.
      return c->relation == 92 &&
             (!(dependant->DonneGenreLex() & c->genre) || !(dependant->DonneNombreLex() & c->nombre)) &&
             AccordeAvecTete(dependant, tete);
    case 271: {
      if (c->relation != 92) return false;
      SArbre* v = DonneNoeudVerbeConjugue(dependant);
      if (dependant->DonneCategorie() == 454)
        return v && !(v->DonneNombreLex() & c->nombre) && tete && (v->DonneNombreLex() & tete->DonneNombreLex());
      if (dependant->DonneCategorie() == 488 && dependant->mot && dependant->mot->EstCategorie(205)) {
        if (EstMotFixeNoeud(v, MotFixeAvoir) || (dependant->ATraitSyntaxique(2) && !dependant->DonneDependant(81)))
          return (!(dependant->DonneGenreAccordMot() & c->genre) ||
                  !(DonneNombreMotVariable(dependant) & c->nombre)) &&
                 AccordeAvecTete(dependant, tete);
      }
      return false;
    }
    case 17:
      return true;
    case 88: {
      if (!tete) return false;
      SArbre* par = tete->DonneDependant(244);
      // Every right dependant of the head must be under 92, 150 or 271; the first of them must
      // then itself carry a 249 dependant. A head without right dependants passes.
      if (!EstMotFixeNoeud(par, MotFixeParPrep) || !tete->DependantsDroiteTousParmiCodes(false, {92, 150, 271}))
        return false;
      SArbre* premier = nullptr;
      for (int i = 0; i < tete->nbLiens && !premier; ++i)
        if (tete->liens[i].indicateurs & kLienADroite) premier = tete->liens[i].dependant;
      return !premier || premier->DonneDependant(249);
    }
    default:
      return false;
  }
}

bool PermetLienMalgreCombiForte(const CombiAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t r) {
  // Each flag opens its own exception and the first that applies wins; only the test on relation
  // 141 needs no flag.
  const std::uint32_t f = c->drapeaux;
  if ((f & 0x40) && tete &&
      ((EstMotFixeNoeud(tete, MotFixeEtreV) && tete->DonneDependantDroite(50)) ||
       (tete->DonneCategorie() == 71 && r == 117)))
    return true;
  if (r == 141 && dependant && dependant->TrouveMotSuivant(EstMotDernierAdjOuMotProchainEtAutres2)) return true;
  // Holds when the dependant ends at or before the head's start: a dependant ending at 4 passes
  // with a head starting at 4.
  if ((f & 0x200) && tete && dependant && tete->DonneDebut() >= dependant->DonneFin()) return true;
  if ((f & 0x2000) && r == 291) return true;
  if ((f & 0x8000) && EstMotFixeNoeud(tete, MotFixeAvoir)) return true;
  return (f & 0x80000) && r == 51;
}

bool PermetLienMalgreCombiRetenue(const CombiAnalyse* c, const CombiAnalyse* propre, SArbre* dependant, SArbre* tete,
                                  std::uint16_t r) {
  const std::uint32_t f = c->drapeaux;
  if ((f & 0x1000) && dependant && dependant->DonneDependantDroite(225)) return true;
  if ((f & 0x2000) && dependant && dependant->DonneDependantGauche(291)) return true;
  if ((f & 0x40000) && tete &&
      (tete->DonneDependant(11) || ADependantDeCategorie(tete, 94, EstNoeud468) ||
       ADependantDeCategorie(tete, 271, ArbreEstCategNoeud488A492)))
    return true;
  // The link's own combination must score above 0 and have the same span for word 2, so both
  // records share their head word. `propre` may be null, which closes this exception.
  if ((f & 0x4000) && propre && propre->score > 0 && c->debut2 == propre->debut2 && c->fin2 == propre->fin2)
    return true;
  if ((f & 0x8000) && r == 50 && EstMotFixeNoeud(tete, MotFixeAvoir)) return true;
  return (f & 0x80000) && r == 81 && tete && tete->DonneDependantDroite(51);
}

bool PermetMotMalgreMotCombi(const MotCombi* m, Mot* mot) {
  const std::uint32_t f = m->DonneDrapeaux();
  // Flag 0x2 settles the answer alone: when it is set, 0x4000 is not looked at, even if the
  // category is refused.
  if (f & 0x2) {
    const std::uint16_t c = mot->DonneCategorie();
    return c == 4 || c == 10 || EstCategorieMotIntroducteur(c);
  }
  return (f & 0x4000) && EstParticipeOuVerbeProbable(mot);
}
