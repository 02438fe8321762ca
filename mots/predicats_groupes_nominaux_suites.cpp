// Predicates on the words between a noun group and its continuation.
#include "mots/predicats_groupes_nominaux_suites.h"

#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"

namespace {

// Decides, from one reading and its neighbours, whether a noun group starts, stops or goes on at a
// word. EstEntreGroupeNominalEtSuite sits on top: it looks left for an expected start, a test
// which itself looks left for a limit, and only then looks right for a continuation. The two
// auxiliary tests stand apart and negate one shared helper. Nothing is kept between calls, so
// their order is free, but the word must not be null.
bool Gauche(const Mot* m, PredicatMot p) { return m->TrouveMotAGauche(p, false, true); }
bool Droite(const Mot* m, PredicatMot p) { return m->TrouveMotADroite(p, false, true); }

// Categories 45, 68, 51 or 208 (the sequence tests' predicate of the same
// idea leaves out proper nouns).
bool EstNomPropreAdjectifOuParticipe(Mot* m) {
  return m->EstCategorie(45) || m->EstCategorie(68) || m->EstCategorie(51) || m->EstCategorie(208);
}

bool EstAdjectifProbableSeul(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->TrouveMotSelon(EstPrepositionSimple, false, false);
}

// The condition both auxiliary-adverb-or-nominal tests share: the word
// belongs to none of the kinds that continue a group before it.
bool EstHorsGroupePrecedent(Mot* w) {
  // Each clause rules out one kind, and a single failure makes the whole false, which the callers
  // turn into true. A comma (184) with a noun to its left fails the last clause, so
  // EstAuxiliaireAdverbeOuNominal accepts it.
  return (!w->EstCategorie(206) || w->EstOrigineEntre1Et5(true)) &&
         (!AAuxiliaireAGauche(w) || !EstAdverbeProbableOuAuxiliaire(w)) &&
         !w->EstMotFixe(1569) && !w->EstMotFixe(1671) && !w->EstCategorie(35) &&
         !EstTrait1064MasculinSingulierApresDeterminantTrait1066(w) && !w->EstCategorie(45) && !w->EstCategorie(51) &&
         (!w->EstCategorie(184) || !Gauche(w, EstNomPropreAdjectifOuParticipe));
}

}  // namespace

bool EstLimiteAGaucheDuDeterminant(Mot* m) {
  if (EstCategConjonctionParmi8(m) || m->EstCategorie(35) || EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe(m) ||
      m->EstCategorie(185) || m->EstCategorie(187))
    return true;
  if (m->EstMotFixe(1461) && Gauche(m, EstMotUnNumCard)) return true;
  if (EstTrait1280EtTrait1289(m) && Gauche(m, EstMotEnPrep)) return true;
  // This branch returns the search result directly: a comma after a participle is a limit only if
  // the number is found.
  if (m->EstCategorie(184) && Gauche(m, [](Mot* x) { return x->EstCategorie(208); }))
    return m->ChercheMotAGauche(EstCategNumeralCardinalOuNombre69EtAutres2, false, 0);
  return false;
}

bool EstAuxiliaireAdverbeOuNominal(Mot* m) { return !EstHorsGroupePrecedent(m); }

bool EstAuxiliaireAdverbeNominalOuClitique(Mot* m) { return !EstHorsGroupePrecedent(m) || EstPronomClitiqueOuNe(m); }

bool EstSuiteVerbaleOuAdjectivale(Mot* m) {
  if (EstAdjectifProbableSeul(m)) return true;
  // A miss here is not a refusal; the word still goes through the tests below.
  if (m->ATrait(374) || m->EstMotFixe(387)) {
    if (Droite(m, [](Mot* x) { return x->EstCategorie(51); })) return true;
    // The second search starts from the word EstMotTres found, so the adjective may stand one step
    // further away.
    if (const Mot* tres = m->TrouveMotADroite(EstMotTres, false, true);
        tres && Droite(tres, [](Mot* x) { return x->EstCategorie(51); }))
      return true;
  }
  // The mode is tested as a bit, not by equality: modes 48 (32 + 16) pass, modes 16 do not.
  return ((m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonneModes() & 32)) ||
         EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe(m) || m->EstCategorie(128) || m->EstCategorie(126) ||
         EstNombreSuiviDeNom1717OuSeparateur(m) ||
         (EstCategPrepositionDeSaufOrigine1A5(m) && Droite(m, EstNombreSuiviDeSeparateurOuTrait3737SansNom)) ||
         (m->EstCategorie(5) && Droite(m, EstNombreSuiviDeSeparateurOuVerbeMode16));
}

bool EstDebutDeGroupeNominalAttendu(Mot* w) {
  const bool d = (w->EstCategorie(53) && !w->EstFormeCompatibleVoisine()) ||
                 (w->EstCategorie(53) && w->TrouveMotSelon(EstNomDouteuxSansDeterminant, false, false)) ||
                 EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(w);
  // Equality keeps masculine-only readings: a gender mask of 3 (1 + 2) fails although it contains
  // bit 1.
  const bool masculinSingulier = w->ATrait(1064) && w->DonneNombre() == 1 && w->DonneGenre() == 1;
  const bool m = (masculinSingulier && !Gauche(w, EstLimiteAGaucheDuDeterminant)) ||
                 (EstDeterminantTrait1066MasculinSingulier(w) && !Gauche(w, EstPronomOuLimiteSaufInfinitif));
  if (!d && !m) return false;
  // The two refusals below concern only masculine singular words of trait 1064; other words that
  // passed d or m are accepted here.
  if (!masculinSingulier) return true;
  if (const Mot* nom = w->TrouveMotADroite(EstNomProbable, false, true)) {
    const kdt::ChaineN& forme = w->DonneChaine();
    // A determiner of the same form found beyond the noun cancels the start, even when d or m
    // held.
    if (nom->TrouveMotADroiteSelonFonction(
            [&forme](Mot* x) { return x->EstCategorie(53) && x->DonneChaine() == forme; }, false, true))
      return false;
  }
  return !EstTrait1064MasculinSingulierApresDeterminantTrait1066(w);
}

bool EstEntreGroupeNominalEtSuite(Mot* w) {
  if (Gauche(w, EstDebutDeGroupeNominalAttendu)) return true;
  Mot* p = w->TrouveMotADroite(EstSuiteVerbaleOuAdjectivale, false, true);
  if (!p) return false;
  // Only a filtered verb has to meet more conditions: it is refused when w opens the sentence or
  // when the verb lacks a compatible neighbour. Other continuations are accepted as found.
  return !(EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe(p) &&
           (w->EstEnDebutDePhrase(false) || !p->EstFormeCompatibleVoisine()));
}
