// The check of a number or numeral determiner before a noun (relations 215
// and 122): frequent-noun readings, ordinal epithets, numerals of group 637,
// figures at the sentence's edges and «et demi».
#include "analyse/controles_nombres_avant_nom.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_degres_nombres.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"

namespace {
bool EstNomFrequent1717(Mot* m, void*) { return EstCategNom45EtInfoFlexion1717EtPourcentageSup77SaufLectureDouteuse(m); }
bool EstAdverbeTrait1016(Mot* m, void*) { return m->EstCategorie(35) && m->ATrait(1016); }
bool EstOrdinalNom76OuCardinal(SArbre* n) { return n->EstCategNumeralOrdinal75OuNom76OuNumeralCardinal(); }
}  // namespace

bool EstCentOuMillier(SArbre* n) { return n && (EstMotDuNoeud(n, 1367) || DonneValeurNumerale(n) > 999); }

bool EstNombreMorpho4(SArbre* n) {
  return n && n->mot && n->mot->TesteDrapeauMorpho4() &&
         (EstNumeralOrdinal(n) || EstNombreCardinal(n) || n->mot->AAutreLectureDeCategorie(71));
}

bool EstFormeNumerique(Mot*) {
  VERBULE_A_ECRIRE(EstFormeNumerique);
  return false;
}

bool EstFormeDeCode(Mot*, int) {
  VERBULE_A_ECRIRE(EstFormeDeCode);
  return false;
}

bool ContexteAnalyse::VerifieNombreAvantNom(SArbre* g, SArbre* d) {
  Mot* mot = g->mot;
  if (g->AInfoFlexion(1641) && g->AAutreLectureMemeEtendue(EstNomFrequent1717, nullptr)) {
    if (mot && mot->CommenceParMajuscule())
      MultipliePoids(ACategorieDeMot(d, 71) ? 108 : 96);
    else
      MultipliePoids(64);
  }
  SArbre* epithete = g->DonneDependantDroite(150);
  if (epithete && epithete->ATrait(975) && EstCardinalOuSingulier1064(d)) MultipliePoids(44);
  if (EstNombreDifferentDeUn(d)) {
    if (g->AAutreLectureMemeEtendue(EstAdverbeTrait1016, nullptr)) MultipliePoids(44);
    if (g->AInfoFlexion(1664) && g->DonneNombreLex() == 1) MultipliePoids(76);
    if (EstMotDuNoeud(g, 1209)) return false;
  }
  if (EstCategorieDansGroupe(g->DonneCategorie(), 637)) {
    // The numeral rules are asked only whether they accept: their weights stay theirs.
    const std::uint8_t sauve = poids;
    const bool numeral = RegleMultiplicateurNumeral(this, g, d) || RegleNombresComposes(this, d, g);
    poids = sauve;
    if (numeral) MultipliePoids(76);
    if (!EstMotDuNoeud(g, 1366) && !g->ATrait(1166)) MultipliePoids(83);
  }
  SArbre* noyau = g->DonneNoyauGauche();
  SArbre* l = g->DonneDependantGauche(151);
  if (l && !EstMotDuNoeud(l, 1366) && l->DonneDebut() == g->DonneDebut()) {
    SArbre* noyauL = l->DonneNoyauGauche();
    const bool refus =
        (EstNumeralOrdinal(l) && ((noyauL && noyauL->mot && noyauL->MotDrapeauMorpho4()) || EstMotDuNoeud(d, 1367) ||
                                  DonneValeurNumerale(d) > 999 || (noyau && EstCentOuMillier(noyau)))) ||
        (l->EstCoordination() && noyau && EstNombreMorpho4(noyau));
    if (refus && ((d->EstNombreSansTrait() && l->EstNombreSansTrait()) ||
                  (EstOrdinalNom76OuCardinal(d) && EstOrdinalNom76OuCardinal(l))))
      return false;
  }
  if (noyau && noyau->mot && noyau->MotDrapeauMorpho4() && !g->ATrait(1166)) MultipliePoids(38);
  if (ACategorieDeMot(d, 69)) {
    if (EstFormeNumerique(d->mot) && d->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(1445); }))
      MultipliePoids(g->DonneNombreLex() == 1 ? 108 : (mot && mot->EstAbreviation() ? 128 : 121));
    if (d->DonneCategorie() == 69 && EstEnFinDePhrase(d, this) && EstFormeDeCode(d->mot, 46) && mot &&
        !mot->EstSymbole() && !g->ATrait(1336) && !(mot->EstAbreviation() && mot->DonneInfoFlexion(1703)))
      MultipliePoids(mot->CommenceParMajuscule() ? 108 : 115);
    if (g->ATrait(1183) && EstEnDebutDePhrase(d, this) && EstNombreAvecVirgules(d) && g->EstSansDependantPropre(false) &&
        !EstEnFinDePhrase(g, this))
      MultipliePoids(51);
    if (mot && mot->EstCategorie(68) && !mot->EstDrapeau8() && (mot->DonneInfoFlexion(1524) || mot->DonneInfoFlexion(1811)))
      MultipliePoids(44);
  }
  SArbre* complement = g->DonneDependantDroite(92);
  SArbre* demi = complement ? complement->DonneDependantDroite(150) : nullptr;
  if (demi && EstMotDuNoeud(demi, 83) && demi->DonneFin() == complement->DonneFin()) {
    SArbre* det = complement->DonneDependantGauche(122);
    if (!det || !ArbreEstNumerique(det)) DivisePoidsParDeux();
  }
  return true;
}
