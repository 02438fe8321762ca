// Refusals of the groups that close with a comma, of presented elements
// and of real subjects after an impersonal verb.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

// The comma after a group (relation 323). The coordination tests of the last
// step (a kind-1 coordination in second position, a coordination after a
// conjunction among the right dependants) are not asked yet.
bool RefuseVirguleApresGroupe(ContexteAnalyse* c, SArbre* tete, SArbre* virgule) {
  if (virgule->TermineLaPhrase(c)) return true;
  const std::uint16_t cat = tete->DonneCategorie();
  if (cat == 119 || (cat == 133 && !(tete->DonneGenreLex() == 1 && tete->DonneNombreLex() == 1)) ||
      tete->ChercheDependantDroiteEnProfondeur(210) || tete->ChercheDependantDroiteEnProfondeur(211))
    return true;
  if ((EstCategorieDansGroupe(cat, 641) || cat == 112) &&
      !(tete->DonnePersonne() == 4 && tete->EstSansDependantPropre(false)))
    return true;
  return cat == 69 || ArbreEstInfoFlexion1674OuAutreLectureInfoFlexion1674(tete);
}

bool RefuseElementPresente(ContexteAnalyse*, SArbre*, SArbre* element) {
  SArbre* qualifiant = element->DonneDependantGauche(151);
  if (qualifiant && qualifiant->AAutreLectureMemeEtendue(
                        [](Mot* m, void*) { return m->EstCategorie(35) && m->ATrait(1058); }, nullptr))
    return true;
  if (EstCategorieDansGroupe(element->DonneCategorie(), 631) &&
      (element->DonneDependantDroite(89) || element->DonneDependantDroite(91)))
    return true;
  SArbre* epithete = element->DonneDependantDroite(150);
  return epithete && !epithete->FinitAvecSonMot(false);
}

bool SArbre::RefuseSujetReel(SArbre* sujet) {
  if (ACoocDrapeau(256) || EstMotDuNoeud(this, 1837) || sujet->ATraitSyntaxique(53)) return true;
  if (sujet->DonneCategorie() == 45 && !EstMotDuNoeud(this, 1679)) return true;
  if (sujet->DonneCategorie() != 126 ||
      (!sujet->ATraitSyntaxique(57) && sujet->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(241); })))
    return sujet->EstCEstAvecSujetCe(true);
  return true;
}
