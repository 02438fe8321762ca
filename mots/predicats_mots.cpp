// Word predicates of the shared library with their decision written: the
// categories, fixed words and probable readings that the word-sequence rules
// ask about.
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/categories_formes.h"

#include "mots/mot.h"
#include "reglages/services_reglages.h"

// Answers yes-or-no questions about one reading from its category code, its fixed-word number, its
// traits and its inflection masks. The tests are plain functions of a Mot*, so one can be handed
// to TrouveMotAGauche or TrouveMotADroite to extend a question to a neighbouring word. Several
// "probable" tests share one shape: a category, no doubtful reading, and a percentage above 77.
// Inflections are masks: an & test accepts a reading that carries other values as well, while ==
// wants that value alone. Nothing is kept between calls; EstMotDernierProchainMemeNombreux accepts
// null, the others expect a reading.
bool EstAdjectifProbableMasculin(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && (m->DonneGenre() & 1);
}

bool EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  // The bound is strict: 77 fails and 78 passes.
  return m->EstCategorie(51, false) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}

bool EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022(Mot* m) {
  // The inner parentheses put trait 1022 on both categories; without them category 35 would pass
  // with no trait at all.
  return (m->EstCategorie(35, false) || m->EstCategorie(37, false)) && m->ATrait(1022);
}

bool EstCategAdverbeComparatif36(Mot* m) { return m->EstCategorie(36, false); }

bool EstCategPronomPersonnel109(Mot* m) { return m->EstCategorie(109, false); }
bool EstNomProbableEtAutres(Mot* m) {
  // The adjective branch writes out the conditions of
  // EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse again, so a new threshold there does
  // not reach this test.
  return EstNomProbable(m) || (m->EstCategorie(51, false) && m->DonnePourcentage() > 77 && !EstLectureDouteuse(m));
}
bool EstCategNumeralCardinalOuNombre69EtAutres2(Mot* m) {
  return m->EstCategorie(71, false) || m->EstCategorie(69, false) || m->EstCategorie(75, false) ||
         m->EstCategorie(73, false);
}
bool EstMotGrand(Mot* m) { return m->EstMotFixe(108); }
bool EstMotPlusAdvCompar(Mot* m) { return m->EstMotFixe(262); }
bool EstMotTres(Mot* m) { return m->EstMotFixe(438); }
bool EstTrait2391(Mot* m) { return m->ATrait(2391); }
// A numeral or a number whose value is not one.
bool EstNombreNonUnitaire(Mot* m) {
  // The value is compared with 1 exactly, so 0 and 2 both pass.
  return (m->EstCategorie(71, false) || m->EstCategorie(69, false)) && m->DonneValeurNumerique() != 1;
}

bool EstMotMemeAdvEtMotAGaucheMotEnPrep(Mot* m) {
  return m->EstMotFixe(378) && m->TrouveMotAGauche(EstMotEnPrep, false, true);
}

bool EstCategConjonctionDeSubordinationQue(Mot* m) { return m->EstCategorie(170, false); }

bool EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(Mot* m) {
  // The origin exclusion covers both categories, participle and auxiliary alike.
  return (m->EstCategorie(205, false) || m->EstCategorie(207, false)) && !m->EstOrigineEntre1Et6(false);
}

bool EstCategPronomPersonnel108(Mot* m) { return m->EstCategorie(108, false); }

bool EstCategPronomPersonnel113(Mot* m) { return m->EstCategorie(113, false); }

bool EstCategPronomPersonnelEn(Mot* m) { return m->EstCategorie(146, false); }

bool EstCategPronomPersonnelY(Mot* m) { return m->EstCategorie(150, false); }

bool EstMotBienAdv(Mot* m) { return m->EstMotFixe(305); }

bool EstMotEtreV(Mot* m) { return m->EstMotFixe(1671); }
bool EstMotEtreVEtPersonnesBit4EtNombreBit1EtModesBit2EtTempsBit1(Mot* m) {
  // Bit tests: a reading whose persons are 2 and 4 together (mask 6) still passes, which an
  // equality with 4 would refuse.
  return m->EstMotFixe(1671) && (m->DonnePersonnes() & 4) && (m->DonneNombre() & 1) && (m->DonneModes() & 2) &&
         (m->DonneTemps() & 1);
}

bool EstMotIl(Mot* m) { return m->EstMotFixe(1408); }

bool EstParticipePasseOuAdjectifProbable(Mot* m) {
  return (m->EstCategorie(51, false) || m->EstCategorie(208, false)) && !EstLectureDouteuse(m) &&
         m->DonnePourcentage() > 77;
}

bool EstPronomCe(Mot* m) {
  // The first two fixed words are enough alone. Word 487 counts just for gender 1 and number 1
  // exactly with flag 2 clear, so a plural (number 2) is refused.
  return m->EstMotFixe(1393) || m->EstMotFixe(1392) ||
         (m->EstMotFixe(487) && m->DonneGenre() == 1 && m->DonneNombre() == 1 && !m->EstDrapeauMorpho2());
}

bool EstCategInterjectionEtInfoFlexion1665(Mot* m) { return m->DonneCategorie() == 1 && m->AInfoFlexionSauf(1665); }

bool EstCategParticuleAdverbiale(Mot* m) { return m->EstCategorie(34); }

bool EstMotDernierProchainMemeNombreux(Mot* m) {
  // Null is answered with false, so the result of a search that found nothing can be passed
  // straight in.
  if (!m) return false;
  for (NoMotFixe f :
       {MotFixeDernierAdj, MotFixeProchain, MotFixeAvantDernier, MotFixeMemeAdj, MotFixeNombreux, MotFixeInnombrable})
    if (m->EstMotFixe(f)) return true;
  return false;
}
bool EstCategPronomPersonnelLui(Mot* m) { return m->EstCategorie(149); }
bool EstCategPronomPersonnel108EtPersonnesEgal4SaufOrigine1A5(Mot* m) {
  return m->EstCategorie(108) && m->DonnePersonnes() == 4 && !m->EstOrigineEntre1Et5(true);
}
bool EstPronomLeDrapeauMorpho4SansDrapeau2(Mot* m) {
  return m->EstCategorie(148) && !m->EstDrapeauMorpho2() && m->TesteDrapeauMorpho4();
}
bool EstPronomLuiNousOuVous(Mot* m) { return m->EstCategorie(149) || m->EstMotNous() || m->EstMotVous(); }
bool EstMotMe(Mot* m) { return m->EstMotFixe(450); }
bool EstMotTe(Mot* m) { return m->EstMotFixe(455); }
bool EstPronomCeSansDrapeauMorpho4(Mot* m) { return EstPronomCe(m) && !m->EstDrapeauMorpho4(); }
bool EstMotCeDrapeauMorpho2(Mot* m) {
  return m->EstMotFixe(1393) && m->EstDrapeauMorpho2() && !m->EstOrigineEntre1Et5(true);
}
bool EstMotCePronDem1393OuSe(Mot* m) { return m->EstMotFixe(1393) || m->EstMotFixe(454); }
bool EstMotCeSeOuDeterminantPluriel(Mot* m) {
  // The number condition bears on 487 and 501 alone; 1393 and 454 pass whatever their number.
  return m->EstMotFixe(1393) || m->EstMotFixe(454) || ((m->EstMotFixe(487) || m->EstMotFixe(501)) && m->DonneNombre() == 2);
}
bool EstMotCeDetOuSonDetEtNombreEgal2(Mot* m) {
  return (m->EstMotFixe(487) || m->EstMotFixe(501)) && m->DonneNombre() == 2;
}

bool EstMotDire(Mot* m) { return m->EstMotFixe(1643); }

bool EstCategorieNominaleOuAssimileePluriel(Mot* m) {
  return rdico::EstCategorieNominaleOuAssimilee(m->DonneCategorie()) && m->DonneNombre() == 2;
}

bool EstMotAvoirEtNombreEgal1EtPersonnesEgal4(Mot* m) {
  return m->EstMotFixe(1569) && m->DonneNombre() == 1 && m->DonnePersonnes() == 4;
}

// «ne y a» / «y a»: from «ne», the «y» after it; then a singular third-person «avoir».
bool EstNeYAvantAvoirSingulier(Mot* m) {
  // Starting with y equal to m lets a call made on «y» itself skip the first search and share the
  // last one.
  Mot* y = m;
  if (m->EstMotFixe(385)) {
    y = m->TrouveMotADroite([](Mot* r) { return r->EstCategorie(150, false); }, false, true);
    // Without a «y» after «ne» the answer is no; leaving here also keeps the final search from
    // going through a null pointer.
    if (!y) return false;
  } else if (!m->EstMotFixe(459)) {
    return false;
  }
  // The search starts from «y», not from m. On the «ne» of «n'y a», the first search gives «y» and
  // this one finds «a» (number 1, person 4); «n'y ont» fails, as its number is 2.
  return y->TrouveMotADroite(EstMotAvoirEtNombreEgal1EtPersonnesEgal4, false, true) != nullptr;
}

// Word 480 passes at once, with no look at what follows it.
bool EstQueOuNeYAvantAvoirSingulier(Mot* m) { return m->EstMotFixe(480) || EstNeYAvantAvoirSingulier(m); }

bool EstConjonction17Trait4093OuTel(Mot* m) {
  // Trait 4093 is asked of category 17 alone; word 241 passes without it.
  return (m->EstCategorie(17, false) && m->ATrait(4093)) || m->EstMotFixe(241);
}

bool EstVerbeNeConjonctionOuAuxiliaire(Mot* m) {
  if (m->EstCategorie151Ou206Filtre() || m->EstMotFixe(385) || m->EstCategorie(157, false) ||
      m->EstCategorie(167, false) || m->EstMotFixe(465) || m->EstCategorie(206, false))
    return true;
  // Reached when the tests above all said no: a reading of exact category 151 is still accepted if
  // it is «avoir» (1569) or «être» (1671).
  return m->DonneCategorie() == 151 && (m->EstMotFixe(1569) || m->EstMotFixe(1671));
}
