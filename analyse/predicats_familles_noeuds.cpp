// Word-and-node predicates of the noun, adjective and auxiliary families,
// the impersonal «il y a» test and the pronoun settings test of a node.
// No effect; the thread that owns the tree.
#include "analyse/predicats_adjectifs_participes.h"
#include "analyse/predicats_noms.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

bool EstCategNom45EtCondition(Mot* m, SArbre* n) {
  return m->EstCategorie(45) && n && n->mot && m->ATraitEtendu(n->mot, 268);
}

bool EstNomLieAuNoyauParTrait255(Mot* m, SArbre* n) {
  return m->EstCategorie(45) && n && n->mot && m->ATraitEtendu(n->mot, 255);
}

bool EstMotSuivantSigle(Mot* m) {
  return (m->EstCategorie(68) && (m->ATrait(1212) || !m->EstFormeCompatibleVoisine())) || m->EstCategorie(83);
}

bool EstNomProbableEtConditionEtCondition(Mot* m, SArbre* n) {
  return EstNomProbable(m) && n && (n->DonneGenreLex() & m->DonneGenre()) && (n->DonneNombreLex() & m->DonneNombre());
}

bool SArbre::EstCateg468AvecIlYA(SArbre* m) {
  if (DonneCategorie() != 468 || !m || !m->mot) return false;
  if (!m->ATrait(1280)) {
    if (!m->mot->EstMotFixe(1569) || !m->ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, true)) return false;
    if (m->DonneTraitsVerbaux() != 16) {
      SArbre* sujet = m->DonneDependant(295);
      if (!sujet || !ArbreEstMotIlEtGenreEgal1(sujet) || m->DonneNombreLex() != 1 || sujet->DonneNombreLex() != 1)
        return false;
    }
  }
  if (m->DonneDependantDroite(292)) return true;
  SArbre* d = m->DonneDependantDroite(64);
  return d && d->mot && (d->mot->DonneInfoFlexion(1862) || d->ATrait(1017));
}

bool SArbre::EstPronomRegleParReglages() {
  if (MotATrait43()) return false;
  const ReglagesFR* r = DonneReglagesFR();
  auto valeur = [r](reglages_fr::PositionReglage p) { return r ? r->Entier(p) : 0; };
  auto entre = [](int v, int a, int b) { return v >= a && v <= b; };
  if (EstPronomJe() && entre(valeur(reglages_fr::pos::kPronomsGenreJe), 2, 3)) return true;
  if (EstPronomTu(true) && entre(valeur(reglages_fr::pos::kPronomsGenreTu), 2, 3)) return true;
  if (ArbreEstPronomNous(this, true) && entre(valeur(reglages_fr::pos::kPronomsNous), 2, 5)) return true;
  return EstPronomVous(true) && entre(valeur(reglages_fr::pos::kPronomsVous), 2, 5);
}

bool EstAccordableEnNombreEtPersonneAvec(Mot* m, SArbre* n) {
  return n && (n->DonneNombreLex() & m->DonneNombre()) && (n->DonnePersonne() & m->DonnePersonnes());
}

// The head word is of an inflected category: one whose readings carry a
// person (Mot::APersonne: verbs, nouns, pronouns, adjectives, numerals,
// participles…).
bool SArbre::ACategorieFlechie() { return mot && mot->APersonne(); }

// The node's twin of EstLectureDouteuse: the node's traits (its structure's
// attributes, else its head word's), its gender and its user context.
bool ArbreEstLectureDouteuse(SArbre* n) {
  if (!n) return false;
  if (n->ATrait(1223)) return true;
  if (n->ATrait(3578) && EstRegionQuebecCanada(n->DonneContextePerso())) return true;
  if (n->ATrait(3613) && n->DonneGenreLex() == 1) return true;
  if (n->ATrait(1224) || n->ATrait(1227)) return true;
  return n->ATrait(287) && n->mot && n->mot->ATraitPourSaFlexion(287);
}
