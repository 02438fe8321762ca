// Context word predicates of determiners and nouns.
#include "mots/predicats_contextes_determinants_noms.h"

#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_ponctuation_limites.h"

bool EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(Mot* m) {
  return m->EstEnDebutDePhrase(false) || m->TrouveMotAGauche(EstCategVirgule, false, true) ||
         m->TrouveMotAGauche(EstMotFrontiere, false, true);
}

namespace {

bool EstIlSingulierNonMarque(Mot* m) {
  return m->EstMotFixe(MotFixeIl) && m->DonneNombre() == 1 && !m->TesteDrapeauMorpho4();
}
bool EstNeElideApresIl(Mot* m) {
  return m->EstCategorie(20) && m->EstDrapeauMorpho2() && m->TrouveMotAGauche(EstIlSingulierNonMarque, false, true);
}

}  // namespace

bool EstMotAGauchePredicat(Mot* m) {
  return m && (m->TrouveMotAGauche(EstIlSingulierNonMarque, false, true) ||
               m->TrouveMotAGauche(EstNeElideApresIl, false, true));
}

bool EstCategDeterminant59Ou58Ou55Ou57(Mot* m) {
  for (typCateg c : {55, 57, 58, 59})
    if (m->EstCategorie(c)) return true;
  return false;
}

bool EstNomPropreFiable(Mot* m) {
  return m->EstCategorie(68) && !m->EstOrigineEntre1Et6(false) &&
         !(m->TexteCommenceParMinuscule() && !m->ATraitLexical25() &&
           m->TrouveAutreLectureSelonMot([](Mot*, Mot*) { return true; }, false, false));
}

bool EstMotInfoFlexion1783Simple(Mot* m) {
  if (m->ATraitLexical33A36() || m->AAutreLectureDeCategorie(85)) return false;
  return EstInfoFlexion1783SansTraitsMasqueA(m) ||
         (m->EstCategorie(6) && (m->TrouveMotAGauche(EstInfoFlexion1783SansTraitsMasqueAOuNombreApres, false, true) ||
                                 EstAvecMajusculeSignificative(m)));
}
