// Preposition predicates: by category, by particular preposition, probable,
// and without the readings the analyser rebuilt.
#include "mots/predicats_prepositions.h"

#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Not rebuilt by the analyser: origin outside 1-5 (strict) / 1-6 (strict).
bool PasOrigine1A5(const Mot* m) { return !m->EstOrigineEntre1Et5(true); }
// Origin 6 separates the two tests: PasOrigine1A5 lets it through, this one refuses it.
bool PasOrigine1A6(const Mot* m) { return !m->EstOrigineEntre1Et6(true); }

}  // namespace

// The origin filter covers category 6 alone, so a rebuilt reading of category 4, 5 or 8 still
// counts as a preposition. Callers that want those refused too must add their own origin test.
bool EstPrepositionSimple(Mot* m) {
  return m->EstCategorie(4) || m->EstCategorie(5) || (m->EstCategorie(6) && PasOrigine1A5(m)) || m->EstCategorie(8);
}
bool EstCategPrepositionA(Mot* m) { return m->EstCategorie(5); }
bool EstCategPrepositionASaufOrigine1A6(Mot* m) { return m->EstCategorie(5) && PasOrigine1A6(m); }
bool EstCategPrepositionAOuMotPour(Mot* m) { return m->EstCategorie(5) || m->EstMotFixe(MotFixePourPrep); }
bool EstCategPrepositionAEtOrigineEgal2(Mot* m) { return m->EstCategorie(5) && m->DonneOrigine() == 2; }
bool EstCategPrepositionAOuMotEnOuSans(Mot* m) {
  return m->EstCategorie(5) || m->EstMotFixe(MotFixeEnPrep) || m->EstMotFixe(MotFixeSansPrep);
}
bool EstCategPrepositionDeSaufOrigine1A5(Mot* m) { return m->EstCategorie(6) && PasOrigine1A5(m); }
bool EstCategPrepositionDeSaufOrigine1A5NiDrapeauMorpho2(Mot* m) {
  return m->EstCategorie(6) && PasOrigine1A5(m) && !m->EstDrapeauMorpho2();
}
// The origin condition stays inside the first bracket: category 170 is accepted whatever its
// origin.
bool EstCategConjonctionDeSubordinationQueEtAutres(Mot* m) {
  return (m->EstCategorie(6) && PasOrigine1A5(m)) || m->EstCategorie(170);
}
bool EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return m->EstCategorie(4) && EstLectureProbable(m);
}
bool EstCategPreposition4ProbableEtTrait420(Mot* m) {
  return m->EstCategorie(4) && EstLectureProbable(m) && m->ATrait(420);
}
// Category 11 needs no trait 2525, but both branches must still have EstLexieDrapeau3 false and be
// probable.
bool EstCategPreposition11EtPourcentageSup77EtAutres(Mot* m) {
  return ((EstPrepositionSimple(m) && m->ATrait(2525)) || m->EstCategorie(11)) && !m->EstLexieDrapeau3() &&
         EstLectureProbable(m);
}
// Here the origin test applies to each accepted category and uses the wider, non-strict form. A
// category 4 reading of origin 3 passes EstPrepositionSimple but is refused here.
bool EstPrepositionSimpleEtPourcentageSup77EtAutres(Mot* m) {
  return EstPrepositionSimple(m) && EstLectureProbable(m) && !m->EstOrigineEntre1Et6(false);
}
bool EstPrepositionSimpleEtTrait1258(Mot* m) { return EstPrepositionSimple(m) && m->ATrait(1258); }
bool EstPrepositionSimpleOuParticipeSaufOrigine1A6(Mot* m) {
  return EstPrepositionSimple(m) || EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(m);
}
// Fixed word «depuis» counts only under category 4; the same word read in another category fails
// unless that category is 8.
bool EstCategPreposition8OuMotDepuis(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 8 || (c == 4 && m->EstMotFixe(MotFixeDepuis));
}
// The one predicate here that accepts a null pointer, answering false; the others dereference m at
// once. The origin filter falls on category 5 instead of 6, the reverse of EstPrepositionSimple:
// with origin 3, category 6 passes and category 5 fails.
bool EstPrepositionDeAOuAutre(Mot* m) {
  if (!m) return false;
  return m->EstCategorie(6) || (m->EstCategorie(5) && PasOrigine1A5(m)) ||
         (m->EstCategorie(4) && !m->ATrait(423) && !m->EstFormeCompatibleVoisine());
}
bool EstPrepositionDeAPourAvecSansChezSaufOrigine1A5(Mot* m) {
  const bool preposition = (m->EstCategorie(6) && PasOrigine1A5(m)) || m->EstCategorie(5) ||
                           m->EstMotFixe(MotFixePourPrep) || m->EstMotFixe(MotFixeAvecPrep) ||
                           m->EstMotFixe(MotFixeSansPrep) || m->EstMotFixe(MotFixeChez);
  // The non-strict origin test runs over the whole list, so a rebuilt category 5 reading or a
  // rebuilt «chez» is refused as well.
  return preposition && !m->EstOrigineEntre1Et5(false);
}
bool EstTrait2038(Mot* m) { return m->ATrait(2038); }

// The fixed-word tests from here on add no condition on category or origin; a caller that needs
// one must combine it. Their shared signature lets them be passed as search predicates, as
// EstMotAvecPrep is below.
bool EstMotApresPrep(Mot* m) { return m->EstMotFixe(MotFixeApresPrep); }
bool EstMotAvantPrep(Mot* m) { return m->EstMotFixe(MotFixeAvantPrep1432); }
bool EstMotAvantOuApresPrep(Mot* m) { return m->EstMotFixe(MotFixeAvantPrep1432) || m->EstMotFixe(MotFixeApresPrep); }
bool EstMotAvecPrep(Mot* m) { return m->EstMotFixe(MotFixeAvecPrep); }
bool EstMotChez(Mot* m) { return m->EstMotFixe(MotFixeChez); }
bool EstMotContre(Mot* m) { return m->EstMotFixe(MotFixeContre); }
bool EstMotContreOuPour(Mot* m) { return m->EstMotFixe(MotFixeContre) || m->EstMotFixe(MotFixePourPrep); }
bool EstMotCotePrep(Mot* m) { return m->EstMotFixe(MotFixeCotePrep); }
bool EstMotDans(Mot* m) { return m->EstMotFixe(MotFixeDans); }
bool EstMotDepuis(Mot* m) { return m->EstMotFixe(MotFixeDepuis); }
bool EstMotDurantOuPendant(Mot* m) { return m->EstMotFixe(MotFixeDurant) || m->EstMotFixe(MotFixePendantPrep); }
bool EstMotEnPrep(Mot* m) { return m->EstMotFixe(MotFixeEnPrep); }
bool EstMotEntre(Mot* m) { return m->EstMotFixe(MotFixeEntre); }
bool EstMotParPrep(Mot* m) { return m->EstMotFixe(MotFixeParPrep); }
bool EstMotPendantPrep(Mot* m) { return m->EstMotFixe(MotFixePendantPrep); }
bool EstMotPourPrep(Mot* m) { return m->EstMotFixe(MotFixePourPrep); }
// The word is checked first, so the leftward search runs only for «pour» or «comme». The answer
// depends on the readings to the left as well as on the word itself.
bool EstMotPourOuCommeSansAvecAGauche(Mot* m) {
  return (m->EstMotFixe(MotFixePourPrep) || m->EstMotFixe(MotFixeCommeConj463)) &&
         !m->TrouveMotAGauche(EstMotAvecPrep, false, true);
}
bool EstMotSansPrep(Mot* m) { return m->EstMotFixe(MotFixeSansPrep); }
bool EstMotSaufPrep(Mot* m) { return m->EstMotFixe(MotFixeSaufPrep); }
bool EstMotSousPrep(Mot* m) { return m->EstMotFixe(MotFixeSousPrep); }
bool EstMotSurPrep(Mot* m) { return m->EstMotFixe(MotFixeSurPrep); }
