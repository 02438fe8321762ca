// Reading predicates the word tests of the sequence rules share with the
// attachment checks: person and tense masks, the pronouns and determiners
// before a word, «faire» / «refaire», «en» before «avoir».
#include "mots/predicats_lectures_sequences.h"

#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_pronoms_mots.h"

// Tests a word's role from the chain of words around it, for the sequence rules and attachment
// checks. Most tests walk from word to word, each search starting where the last one ended, and
// give up when a required link is missing. They keep no state and expect a non-null word.
bool EstEntreSousDeterminantEtDe(Mot* m) {
  if (m->TrouveMotADroite(EstCombinaisonApresNon, false, true)) return false;
  const Mot* article = m->TrouveMotAGauche(EstDeterminantTrait1066MasculinSingulier, false, true);
  // The search for EstMotSousPrep starts from the article, not from m, so the accepted order is
  // that word, the article, m, then the preposition.
  return article && article->TrouveMotAGauche(EstMotSousPrep, false, true) &&
         m->TrouveMotADroite(EstCategPrepositionDeSaufOrigine1A5, false, true);
}

bool EstNomAdjectifOuVerbeSansEtre(Mot* m) {
  const auto categorie = m->DonneCategorie();
  if ((categorie == 45 || categorie == 51) && !m->EstFormeCompatibleVoisine()) return true;
  if (categorie != 151) return false;
  // This must precede the next test, which could refuse the same word before its participle is
  // considered.
  if (m->EstMotFixe(1569) &&
      m->TrouveMotADroite(EstParticipe205OuAuxiliaire207SaufOrigine1A6NiEtreNiPouvoir, false, true))
    return true;
  if (EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(m)) return false;
  return !m->TrouveMotSelon(EstMotEtreVEtPersonnesEgal4, false, false);
}

bool EstFormeDEtreSuivieDeDeterminantEtNom(Mot* m) {
  Mot* w = m;
  // An opening word 385 or 447 is stepped over to reach the verb; if no verb follows, w stays on
  // m.
  if (w->EstMotFixe(385) || w->EstMotFixe(447))
    if (Mot* v = w->TrouveMotADroite(EstVerbeFiltre, false, true)) w = v;
  if (!EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(w)) return false;
  Mot* etre = nullptr;
  // From here etre is found in one of three ways: w itself, the participle after 1569, or an
  // infinitive after 1771 or 1553.
  if (w->EstMotFixe(1671)) {
    etre = w;
  } else {
    if (w->EstMotFixe(1569)) {
      Mot* participe = w->TrouveMotADroite(EstCategorieExacte205DEtreOuPouvoir, false, true);
      if (participe && participe->EstMotFixe(1671))
        etre = participe;
      else if (participe)
        w = participe;
    }
    if (!etre && (w->EstMotFixe(1771) || w->EstMotFixe(1553)))
      etre = w->TrouveMotADroite(EstMotEtreVEtModesEgal16, false, true);
  }
  if (!etre) return false;
  const Mot* determinant = etre->TrouveMotADroite(EstCategDeterminant53SaufTrait1064, false, true);
  return determinant && determinant->TrouveMotADroite(EstNomProbable, false, true);
}

bool EstEtMaisEnTeteOuVerbeDeSavoir(Mot* m) {
  // Away from the start of a sentence, these two words are not refused but go on to the tests
  // below.
  if ((m->EstMotFixe(466) || m->EstMotFixe(470)) && m->EstEnDebutDePhrase(false)) return true;
  if (EstVerbeTrait1277DemanderSavoirConnaitre(m)) return true;
  if (EstAdverbeOuNegatifOuIndefiniSansQue(m) && m->TrouveMotAGauche(EstVerbeTrait1277DemanderSavoirConnaitre, false, true))
    return true;
  // A comma counts only when no filtered verb is found to its left.
  return m->EstCategorie(184) && !m->TrouveMotAGauche(EstVerbeFiltre, false, true);
}

bool EstDebutDeGroupeVerbal(Mot* m) {
  if (m->EstMotFixe(385) || m->EstMotFixe(480) || EstPrepositionSimple(m) || m->EstCategorie108Ou146A150()) return true;
  // A probable noun or adjective reading blocks this route only; the last test can still accept
  // the word.
  if (m->EstCategorie151Ou206Filtre() && !m->TrouveMotSelon(EstNomOuAdjectifProbableSansLexieDrapeau3, false, false))
    return true;
  return EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(m);
}
