// Node tests that the pre-checks of complete trees read: link indicators,
// lexical-trait masks, plural forms, relative-clause categories and the
// obligatory-determiner dispensation.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/preverifications_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes.h"

bool SArbre::MotATraitsMasque(const TraitsLexicaux& masque) {
  return mot && mot->DonneTraitsLexicaux().Intersecte(masque);
}

kdt::ChaineN SArbre::DonneFormeLexie() {
  return mot && mot->DonneLexie() ? mot->DonneLexie()->DonneFormeCanonique(mot->DonneContextePerso()) : kdt::ChaineN();
}

bool SArbre::DonneIndicateurLien(Maman* relation, std::uint8_t* sortie) {
  if (!relation || !(relation->indicateurs & 0x40)) return AUnLienIndicateur40();
  if (sortie && (relation->relation == 81 || relation->relation == 295) && relation->mere && relation->mere->noeud &&
      (EstMotDuNoeud(relation->mere->noeud, 1679) || EstMotDuNoeud(relation->mere->noeud, 1569)))
    *sortie = 1;
  return true;
}

int SArbre::DonneDistance(SArbre* autre) {
  if (!autre || !mot) return 0;
  const int debut = autre->DonneDebut() >= mot->DonneFin() ? mot->DonneFin() : autre->DonneFin();
  const int fin = autre->DonneDebut() >= mot->DonneFin() ? autre->DonneDebut() : mot->DonneDebut();
  int distance = fin > debut ? fin - debut : 0;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    if (d && d != autre && d->ATraitSyntaxique(60) && d->DonneDebut() >= debut && d->DonneFin() <= fin)
      distance -= d->DonneFin() - d->DonneDebut();
  }
  return distance;
}

bool SArbre::EstEntrerOuEntre() { return EstMotDuNoeud(this, 1664) && AAutreLectureDuMot(this, 1447); }

bool SArbre::EstPlurielNonVariable() {
  if (DonneNombreLex() != 2 || VarieEnNombre()) return false;
  return AInfoFlexionSauf(1647) || (AInfoFlexionSauf(1811) && !AInfoFlexionSauf(1560) && !ATrait(1219));
}

bool SArbre::EstTeteNominale() {
  return ACategorieDeMot(this, 68) || ACategorieDeMot(this, 129) ||
         (ACategorieDeMot(this, 45) && DonneCategorie() == 510);
}

bool SArbre::EstDeterminantFacultatif(SArbre*, SArbre* noeud, std::uint16_t, bool lienFige, bool lien40) {
  return noeud->EstDetermine() || lienFige || lien40 || noeud->AUnLienFige();
}

void SArbre::SignaleSurVirgulesExtremes(const TypeDeDetectionFR* fabrique, bool debut, bool fin) {
  for (SArbre* v : {debut ? DonneNoyauGauche() : nullptr, fin ? DonneNoyauDroit() : nullptr})
    if (ACategorieDeMot(v, 184)) v->SignaleDetection(fabrique, this, 0, nullptr, nullptr);
}

std::uint16_t ArbreDonneClasseNoeud(SArbre* noeud) {
  if (!noeud) return 0;
  const typCateg k = noeud->DonneCategorie();
  const bool relative = k == 394 || k == 395 || k == 409 || k == 410 || k == 437 || k == 438 ||
                        (k >= 452 && k <= 455) || k == 480 || k == 481 || k == 483 || (k >= 485 && k <= 493);
  return relative ? 1 : 0;
}

bool EstVerbeDeuxiemePluriel(Mot* mot) {
  return mot && mot->EstCategorie(151) && (mot->DonnePersonnes() & 2) && (mot->DonneNombre() & 2);
}

bool EstVerbeDeuxiemePlurielOuNegation(Mot* mot) {
  return EstVerbeDeuxiemePluriel(mot) || (mot && (EstMotNe(mot) || mot->EstCategorie(21)));
}

bool AAutreLectureDeCategorie(SArbre* noeud, typCateg categorie) {
  return noeud->AAutreLectureMemeEtendue([](Mot* w, void* d) { return w->EstCategorie(*static_cast<typCateg*>(d)); },
                                         &categorie);
}
