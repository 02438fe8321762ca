/*
 * Answers yes-or-no questions about a word reading or a node from its category, traits, fixed-word
 * identity and neighbours. The determiner predicates build on one another: the adjective test
 * searches leftwards with one of them, and the last determiner test combines both kinds. Nothing
 * is modified.
 */
#include "analyse/regles_predicats.h"

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_regionalismes_divers.h"
#include "constantes/table_mots_fixes.h"

bool EstMotConjonctionOuSoit(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 164 || c == 157 || c == 155;
}

bool EstNomPlurielIsole(Mot* m) {
  // Number must be exactly 2, so a form that is both singular and plural (3) fails.
  if (m->DonneCategorie() != 45 || m->DonneNombre() != 2) return false;
  bool autre = false;
  m->AppliqueAuxLecturesMemePosition(
      [](Mot* l) {
        const typCateg c = l->DonneCategorie();
        return c != 45 && c != 51;
      },
      [&autre](Mot*) { autre = true; });
  return !autre;
}

bool EstDeterminantTrait1066Genre1(Mot* m) {
  return m->DonneCategorie() == 53 && (m->ATrait(1066) || m->ATrait(1068)) && !(m->DonneDrapeauxMorpho() & 2) &&
         (m->DonneGenre() & 1);
}

bool EstDeterminantPleinSansChaque(Mot* m) {
  if (m->DonneCategorie() == 62) return true;
  return m->DonneCategorie() == 53 && (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068) || m->ATrait(1073));
}

bool EstDeterminantPlein(Mot* m) {
  // Traits 1067 and 1073 suffice in any category here, whereas the predicate above accepts 1073
  // only with category 53.
  if (m->DonneCategorie() == 62 || m->EstMotFixe(MotFixeChaque) || m->ATrait(1067) || m->ATrait(1073)) return true;
  return m->DonneCategorie() == 53 && (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068));
}

bool EstDeterminantDevantAdjectifOuTrait1064(Mot* m) {
  const bool autre = m->EstMotFixe(MotFixeAutreAdj);
  const bool dernier = m->EstMotFixe(MotFixeDernierAdj);
  // The two adjectives held in autre and dernier can qualify by either route, so failing this one
  // still leaves the second.
  if ((m->EstMotFixe(MotFixeMemeAdj) || m->EstMotFixe(MotFixeSeulAdj) || autre || dernier) &&
      m->TrouveMotAGauche(EstDeterminantPleinSansChaque, false, false))
    return true;
  return (m->EstMotFixe(MotFixeBonAdj) || m->EstMotFixe(MotFixeBeau) || autre || dernier ||
          m->EstMotFixe(MotFixeFaux) || m->ATrait(1001)) &&
         m->TrouveMotAGauche(EstTrait1064EtNombreEgal1EtGenreEgal1, false, false);
}

bool EstPasDeterminantAvantAdjectif(Mot* m) {
  // The first test must stay first: it stops a null m before the others dereference it.
  return !(EstNonNulSansFormeCompatible(m) && (EstDeterminantDevantAdjectifOuTrait1064(m) || EstDeterminantPlein(m)));
}

bool SArbre::EstAdjectifAvecComplement() {
  if (!mot || mot->DonneCategorie() != 51 || !FinitAvecSonMot(true)) return false;
  // The adjective must share its extent with a reading of category 35 that has trait 1058; the
  // next word must then be a locution of one of four categories.
  if (!AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 35 && m->ATrait(1058); }, nullptr))
    return false;
  return TrouveMotSuivant([](Mot* m) {
    const typCateg c = m->DonneCategorie();
    return (c == 12 || c == 14 || c == 15 || c == 4) && m->EstLocution();
  });
}

