// Word predicates on neighbours: proper nouns around a reading, and the
// words the verb «avoir» takes in its co-occurrence lists.
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/predicats_contextes_determinants_noms.h"

bool EstMotInfoFlexion1783OuNomPropreSansMasqueA(Mot* m) {
  return EstMotInfoFlexion1783OuTraits1183(m) || (m->EstCategorie(68) && !m->ATraitsLexicauxBloquants());
}

bool EstVoisinDeNomPropre(Mot* m) {
  return m->TrouveMotAGauche(EstMotInfoFlexion1783OuNomPropreSansMasqueA, false, true) ||
         m->TrouveMotADroite(EstNomPropreFiable, false, true);
}

// The prebuilt «avoir» (owned by the fixed-word cache) lists the word in one
// of its two co-occurrence lists (traits 2420 and 2421).
bool EstCooccurrentDAvoirFiable(Mot* m) {
  if (m->EstOrigineEntre1Et5(false)) return false;
  const Mot* avoir = DonneMotFixe(MotFixeAvoir);
  return avoir && (avoir->AMotCoocRelation1(m->DonneNoMot()) || avoir->AMotCoocRelation8(m->DonneNoMot()));
}

bool EstNomPrisNuParAvoir(Mot* m) { return m->EstCategorie(45) && m->ATrait(4990); }
bool EstNomPleinDeQuantite(Mot* m) { return m->EstCategorie(45) && m->DonneLemme().Vue() == u"plein"; }
