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

bool EstTrait578AdverbeDeterminantDeOuPar(Mot* m) {
  return m->ATrait(578) || (m->EstCategorie(35) && !m->ATrait(2763)) || m->EstCategorie(53) || m->EstCategorie(6) ||
         m->EstMotFixe(1461) || m->TrouveMotAGauche(EstMotAvantPrep, false, true);
}

bool EstPronomClitiqueNeOuQui(Mot* m) { return EstPronomClitiqueOuNe(m) || m->EstMotFixe(1488); }

bool EstInfoFlexion1783Probable(Mot* m) {
  return !m->ATraitLexical33A36() && m->DonneInfoFlexion(1783) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}

bool EstNombreEgal1EtPersonnesBit2EtTempsBit1EtModesBit1(Mot* m) {
  return m->DonneNombre() == 1 && (m->DonnePersonnes() & 2) && (m->DonneTemps() & 1) && (m->DonneModes() & 1);
}

bool EstSansDeterminantNiGuillemetAvant(Mot* m) {
  return !m->TrouveMotAGauche(EstCategDeterminant53, false, true) && !m->TrouveMotAGauche(EstCategGuillemet, false, false);
}

bool EstApresTrait1280Et1289ApresPronomLe(Mot* m) {
  const Mot* p = m->TrouveMotAGauche(EstTrait1280EtTrait1289, false, true);
  return p && p->TrouveMotAGauche(EstCategPronomPersonnelLe, false, true);
}

bool EstMotFaireVOuRefaire(Mot* m) { return m->EstMotFixe(1679) || m->EstMotFixe(1790); }

bool EstCategPronomEnSuiviAvoir(Mot* m) {
  return m->EstCategorie(146) && m->TrouveMotADroite(EstMotAvoirSaufOrigine1A5, false, true);
}

bool EstInfoFlexion1744(Mot* m) { return m->DonneInfoFlexion(1744); }

bool EstCategAutonymeOuTrait1069(Mot* m) { return m->EstCategorie(724) || m->ATrait(1069); }

bool EstParticipe205EtTrait2670OuTrait2656Sans2681(Mot* m) {
  return m->EstCategorie(205) && (m->ATrait(2670) || (m->ATrait(2656) && !m->ATrait(2681)));
}

bool EstTrait374OuNegatifAdjectifParticipe(Mot* m) {
  return m->ATrait(374) || m->EstCategorie(21) || m->EstCategorie(51) || m->EstCategorie(208);
}

bool EstEntreSousDeterminantEtDe(Mot* m) {
  if (m->TrouveMotADroite(EstCombinaisonApresNon, false, true)) return false;
  const Mot* article = m->TrouveMotAGauche(EstDeterminantTrait1066MasculinSingulier, false, true);
  return article && article->TrouveMotAGauche(EstMotSousPrep, false, true) &&
         m->TrouveMotADroite(EstCategPrepositionDeSaufOrigine1A5, false, true);
}

bool EstAdjectifCeOuNegatif(Mot* m) { return m->EstCategorie(51) || EstPronomCe(m) || m->EstCategorie(21); }

bool EstTrait2671Ou4402Ou2026Ou2025(Mot* m) {
  return m->ATrait(2671) || m->ATrait(4402) || m->ATrait(2026) || m->ATrait(2025);
}

bool EstParticipe205OuAuxiliaire207SaufOrigine1A6NiEtreNiPouvoir(Mot* m) {
  return (m->EstCategorie(205) || m->EstCategorie(207)) && !m->EstOrigineEntre1Et6(true) && !m->EstMotFixe(1671) &&
         !m->EstMotFixe(1771);
}

bool EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(Mot* m) {
  return (m->EstMotFixe(1671) || m->EstMotFixe(1771) || m->EstMotFixe(1553) || m->EstMotFixe(1569)) &&
         (m->DonnePersonnes() & 4) && m->DonneModes() != 2;
}

bool EstMotEtreVEtPersonnesEgal4(Mot* m) { return m->EstMotFixe(1671) && m->DonnePersonnes() == 4; }

bool EstCategorieExacte205DEtreOuPouvoir(Mot* m) {
  return m->DonneCategorie() == 205 && (m->EstMotFixe(1671) || m->EstMotFixe(1771));
}

bool EstMotEtreVOuPouvoir(Mot* m) { return m->EstMotFixe(1671) || m->EstMotFixe(1771); }

bool EstParticipe205DEtreOuFaireMasculin(Mot* m) {
  return (m->EstMotFixe(1671) || m->EstMotFixe(1679)) && m->EstCategorie(205) && m->DonneGenre() == 1;
}

bool EstPrepositionOuEtMaisEnTete(Mot* m) {
  return EstPrepositionSimple(m) || ((m->EstMotFixe(466) || m->EstMotFixe(470)) && m->EstEnTete());
}

bool EstNomAdjectifOuVerbeSansEtre(Mot* m) {
  const auto categorie = m->DonneCategorie();
  if ((categorie == 45 || categorie == 51) && !m->EstFormeCompatibleVoisine()) return true;
  if (categorie != 151) return false;
  if (m->EstMotFixe(1569) &&
      m->TrouveMotADroite(EstParticipe205OuAuxiliaire207SaufOrigine1A6NiEtreNiPouvoir, false, true))
    return true;
  if (EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(m)) return false;
  return !m->TrouveMotSelon(EstMotEtreVEtPersonnesEgal4, false, false);
}

bool EstFormeDEtreSuivieDeDeterminantEtNom(Mot* m) {
  Mot* w = m;
  if (w->EstMotFixe(385) || w->EstMotFixe(447))
    if (Mot* v = w->TrouveMotADroite(EstVerbeFiltre, false, true)) w = v;
  if (!EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(w)) return false;
  Mot* etre = nullptr;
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
  if ((m->EstMotFixe(466) || m->EstMotFixe(470)) && m->EstEnDebutDePhrase(false)) return true;
  if (EstVerbeTrait1277DemanderSavoirConnaitre(m)) return true;
  if (EstAdverbeOuNegatifOuIndefiniSansQue(m) && m->TrouveMotAGauche(EstVerbeTrait1277DemanderSavoirConnaitre, false, true))
    return true;
  return m->EstCategorie(184) && !m->TrouveMotAGauche(EstVerbeFiltre, false, true);
}

bool EstDebutDeGroupeVerbal(Mot* m) {
  if (m->EstMotFixe(385) || m->EstMotFixe(480) || EstPrepositionSimple(m) || m->EstCategorie108Ou146A150()) return true;
  if (m->EstCategorie151Ou206Filtre() && !m->TrouveMotSelon(EstNomOuAdjectifProbableSansLexieDrapeau3, false, false))
    return true;
  return EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(m);
}
