// Word tests of the sequence rules on nouns, numerals and a few verbs: «ma
// mer» / «mère», «le moi dernier» / «mois», «deux heur» / «heure», «un don»,
// «compte tenu», «il st» / «est», «se étant» / «s'étendant»…

#include "analyse/complement_verbe.h"
#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_noms_verbes.h"
#include "analyse/sequences_tests.h"
#include "constantes/table_mots_fixes.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_groupes_nominaux_suites.h"
#include "mots/predicats_profil_auteur.h"

// ---- Sub-tests ---------------------------------------------------------------------------------

bool EstPreposition4Info1677OuTrait(Mot* m) {
  return m->DonneCategorie() == 4 && (m->DonneInfoFlexion(1677) || m->ATrait(1340) || m->ATrait(3536));
}
bool EstDeterminantTrait1072SansPrepositionInfo1677(Mot* m) {
  return EstCategDeterminant53EtTrait1072(m) && !Precedent(m, EstPreposition4Info1677OuTrait);
}
bool EstSiOuQueNonElide(Mot* m) {
  return (EstCategConjonctionDeSubordinationSi(m) || EstCategConjonctionDeSubordinationQue(m)) &&
         !m->EstDrapeauMorpho2();
}
bool EstLieParTrait269(Mot* candidat, Mot* reference) { return candidat->ATraitEtendu(reference, 269); }
bool EstDeterminantSingulierApresDeOuDeLie(Mot* m) {
  return EstDeterminantSingulierApresDe(m) ||
         (EstCategPrepositionDeSaufOrigine1A5(m) && m->TrouveMotAGaucheSelonMot(m, EstLieParTrait269, false, true));
}

namespace {

// Heuristic of ours: besides «au courant», «à la fin», «au début du mois»,
// the noun of a part of the month before «du»: «au milieu», «le dernier
// jour», a day («le premier dimanche du mois»).
bool EstPartieDuMois(Mot* m) {
  return EstMotCourantOuFinNOuDebut(m) || m->EstMotFixe(MotFixeMilieu) || m->EstMotFixe(MotFixeJour) ||
         (m->EstCategorie(45) && m->DonneInfoFlexion(1664));
}

// «de» or «du» after such a noun.
bool EstDeApresPartieDuMois(Mot* m) {
  const Mot* de = EstCategPrepositionDeSaufOrigine1A5(m) ? m
                  : EstDeterminantSingulierApresDe(m)    ? Precedent(m, EstCategPrepositionDeSaufOrigine1A5)
                                                         : nullptr;
  return de && Precedent(de, EstPartieDuMois);
}

}  // namespace

bool EstContexteMois(Mot* m) {
  const bool masculin = m->DonneGenre() & 1;
  if (EstMotDernierProchainMemeNombreux(m) && masculin && !(m->EstMotFixe(66) && m->EstOrigine3(false))) return true;
  if ((m->EstMotFixe(36) || m->EstMotFixe(42) || m->EstMotFixe(46) || m->EstMotFixe(137) ||
       EstCategNumeralOrdinal74Ou73Ou75(m)) &&
      masculin)
    return true;
  if (m->EstMotFixe(489) || EstMotAucunDet(m) || m->ATrait(1064) || EstNombreNonUnitaire(m) ||
      (m->EstCategorie(53, false) && m->DonneNombre() == 2))
    return true;
  return EstDeApresPartieDuMois(m);
}
bool EstParticuleOuDeSuiviDeNom1711(Mot* m) {
  if (EstCategParticuleAdverbiale(m)) return true;
  if (EstCategPrepositionDeSaufOrigine1A5(m) && Suivant(m, EstCategNom45EtInfoFlexion1711)) return true;
  if (const Mot* de = Suivant(m, EstCategPrepositionDeSaufOrigine1A5);
      de && Suivant(de, [](Mot* x) { return x->EstMotFixe(1313); }))
    return true;
  return EstParticipeOuAdjectifTrait3606(m);
}
bool EstDeterminantTrait1068MasculinSingulierSur(Mot* m) {
  return EstCategDeterminant53EtTrait1068(m) && m->DonneNombre() == 1 && m->DonneGenre() == 1 &&
         !m->EstDrapeauMorpho2() && !m->EstOrigineEntre1Et6(true);
}
bool EstDeterminantSingulierSaufTrait1068MasculinSur(Mot* m) {
  return m->EstCategorie(53, false) && m->DonneNombre() == 1 && !EstDeterminantTrait1068MasculinSingulierSur(m);
}
bool EstGuillemetDeterminantNomOuPronom(Mot* m) {
  return EstCategGuillemetEtLexie58(m) || m->EstCategorie(53, false) || m->EstCategorie(68, false) ||
         m->EstCategorie(45, false) || m->EstCategorie(109, false);
}
bool EstNomOuNomProbable(Mot* m) { return EstCategNom45SaufFormeCompatibleVoisine(m) || EstNomProbable(m); }
bool EstDeterminantMasculinSingulierSur(Mot* m) {
  return EstCategDeterminant53(m) && EstPourcentageSup77SaufLexie59NiLectureDouteuse(m) && (m->DonneGenre() & 1) &&
         (m->DonneNombre() & 1);
}
bool EstSingulierSansDeterminantAGauche(Mot* m) {
  if (m->DonneNombre() != 1) return false;
  return m->EstEnDebutDePhrase(false) || Precedent(m, EstCategVirgule) ||
         (!Precedent(m, EstDeterminantMasculinSingulierSur) && !Precedent(m, EstCategPrepositionDeSaufOrigine1A5));
}
bool EstDeterminantNumeralListeAPrepositionOuVirgule(Mot* m) {
  return EstCategDeterminant53EtGenreBit1(m) || EstCategNumeralCardinal(m) || EstCategDansListeA(m) ||
         EstPrepositionSimple(m) || EstCategVirgule(m);
}
bool EstDeterminantPluriel1066Ou1068Ou1064(Mot* m) {
  return m->EstCategorie(53, false) && m->DonneNombre() == 2 && (m->ATrait(1066) || m->ATrait(1068) || m->ATrait(1064));
}
bool EstPronomPersonnel3OuElide(Mot* m) {
  if (m->EstCategorie(113, false) && (m->DonneNombre() & 1) && m->DonnePersonnes() == 4)
    return !m->EstMotFixe(1417) || Precedent(m, EstMotCaPronDem);
  return m->EstDrapeauMorpho2() && (m->EstCategorie(108, false) || m->EstCategorie(148, false) ||
                                    m->EstCategorie(122, false) || m->EstCategorie(20, false));
}
bool EstDeterminantMasculinOuPreposition(Mot* m) {
  return EstCategDeterminant53EtGenreBit1(m) || EstPrepositionSimple(m);
}

// ---- Nouns -------------------------------------------------------------------------------------

// «ma mer» for «ma mère».
bool TesteMerPourMere(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() != 2 && Precedent(m, EstDeterminantTrait1072SansPrepositionInfo1677) &&
         !Suivant(m, EstVerbeTrait2658);
}

// «le moi dernier», «chaque moi» for «mois». Heuristic of ours: after a part
// of the month and «du» («à la fin du moi», «le premier dimanche du moi»), the
// month is certain and the self, which has no days, is set aside (state 3).
bool TesteMoiPourMois(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  // Heuristic of ours: so is one a month's name follows through «de» («pour
  // le moi de mars»), which the self never takes.
  const auto deSuiviDUnMois = [](Mot* x) {
    return EstCategPrepositionDeSaufOrigine1A5(x) && Suivant(x, EstCategNom45EtInfoFlexion1711);
  };
  if (Precedent(m, EstDeApresPartieDuMois) || Suivant(m, deSuiviDUnMois)) {
    *confiance = 100;
    m->MetsEtat(3);
    return true;
  }
  // Heuristic of ours: the self takes a determiner; a bare «moi» before the
  // relative «qui» is the pronoun («Moi qui suis malade, …»).
  if (!Precedent(m, [](Mot* x) { return x->EstCategorie(53, false); }) &&
      Suivant(m, [](Mot* x) { return x->EstCategorie(128, false); })) {
    m->MetsEtat(3);
    return false;
  }
  return Precedent(m, EstContexteMois) || Suivant(m, EstParticuleOuDeSuiviDeNom1711);
}

// «de plus en plus ou mois» for «moins»; not where «mois» is the month.
bool TesteMoisPourMoins(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->TesteDrapeauMorpho4() || Precedent(m, EstContexteMois) || Suivant(m, EstParticuleOuDeSuiviDeNom1711))
    return false;
  if (Precedent(m, EstCategConjonctionDeCoordinationOu)) return Ecris(certitude, confiance, 1, 100);
  return Ecris(certitude, confiance, EstHabiletePasMax(m->DonneContextePerso()) ? 1 : 0, 60);
}

// «faire dont de», «un dont» for «don».
bool TesteDontPourDon(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (Precedent(m, EstMotFaireV)) {
    *confiance = Suivant(m, EstPrepositionSimple) ? 100 : 75;
    return true;
  }
  if (Precedent(m, EstDeterminantSingulierSaufTrait1068MasculinSur)) {
    *confiance = 75;
    return true;
  }
  return false;
}

// «deux heur» for «heures», «une heur tardive».
bool TesteHeurPourHeure(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!Precedent(m, EstNombreNonUnitaireOuFeminin) &&
      !Suivant(m, EstCategAdjectif51EtPourcentageSup77EtGenreEgal2SaufLectureDouteuse))
    return false;
  m->AppliquePourcentage(75);
  return true;
}

// «, côte nord» after a boundary: «côté».
bool TesteCotePourCoteApresFrontiere(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(m) && Suivant(m, EstNomOuNomProbable);
}

// «contenu de», «contenu que» without a determiner: «compte tenu».
bool TesteContenuPourCompteTenuDe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Suivant(m, EstCategPrepositionDeSaufOrigine1A5) && EstSingulierSansDeterminantAGauche(m);
}
bool TesteContenuPourCompteTenuQue(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Suivant(m, EstCategConjonctionDeSubordinationQue) && EstSingulierSansDeterminantAGauche(m);
}

// The noun «diagnostic» without a determiner, number, list word, preposition
// or comma before it: the adjective «diagnostique».
bool TesteDiagnosticPourDiagnostique(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !Precedent(m, EstDeterminantNumeralListeAPrepositionOuVirgule);
}

// The plural noun «êtres» without a plural determiner: the verb.
bool TesteEtrePourEtreVerbe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 2 && !Precedent(m, EstDeterminantPluriel1066Ou1068Ou1064);
}

// «denier» before a noun («le denier jour») or after a time noun: «dernier».
bool TesteDenierPourDernier(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneEtatCasse() == 6 || m->EstEnDebutDePhrase(false)) return false;
  if (Mot* p = m->TrouveMotADroite(EstNomProbableOuNomPropre, true, true))
    return !EstCategNom45SaufFormeCompatibleVoisine(p) && !EstCategNomPropre68(p);
  const Mot* q = Precedent(m, EstCategNom45);
  if (!q || !q->ATrait(1114)) return false;
  m->AppliquePourcentage(60);
  return true;
}

// ---- Verbs -------------------------------------------------------------------------------------

// «il st» for «il est».
bool TesteStPourEtre(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneEtatCasse() != 1 || !Precedent(m, EstPronomPersonnel3OuElide)) return false;
  m->MetsEtat(2);
  return true;
}

// «un mettre» for the noun «mets».
bool TesteMettrePourMets(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneTemps() != 1 || m->DonneModes() != 1 || m->DonneNombre() != 1 || m->DonnePersonnes() != 4) return false;
  if (Mot* p = Precedent(m, EstCategDeterminant53EtGenreBit1)) {
    if (EstNonNulSansFormeCompatible(p)) return Ecris(certitude, confiance, 1, 85);
    if (EstTrait1064EtNombreEgal1EtGenreEgal1(p) || EstDeterminantTrait1068MasculinSingulierSur(p))
      return Ecris(certitude, confiance, 0, 50);
  } else {
    if (Precedent(m, EstPrepositionSimple)) return Ecris(certitude, confiance, 1, 85);
    if (const Mot* q = Precedent(m, EstCategAdjectif51);
        q && q->ChercheMotAGauche(EstDeterminantMasculinOuPreposition, true, 2))
      return Ecris(certitude, confiance, 1, 85);
  }
  if (Suivant(m, EstPronomSujetPersonnel)) return false;
  return Ecris(certitude, confiance, 0, 85);
}

// «si l'en a» for «s'il en a».
bool TesteLePourIl(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstDrapeauMorpho2() || !Precedent(m, EstCategConjonctionDeSubordinationSi)) return false;
  const Mot* en = Suivant(m, EstCategPronomPersonnelEn);
  return en && Suivant(en, EstVerbe3Sg);
}

// «se étant» (a present participle after a complement pronoun): «s'étendant».
bool TesteEtrePourEtendre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneModes() != 32) return false;
  Mot* p = Precedent(m, EstPronomPersonnelComplement);
  if (!p || Precedent(p, EstCategPronomPersonnelEn)) return false;
  *certitude = 0;
  Mot* sujet = Precedent(p, EstCategPronomPersonnel113);
  if (!sujet) {
    *confiance = p->EstMotFixe(447) ? 50 : 70;
    return true;
  }
  if (sujet->EstDebutDePhraseOuMotAGaucheCategVirgule()) return Ecris(certitude, confiance, 1, 100);
  *confiance = 85;
  return true;
}

// ---- Adjectives --------------------------------------------------------------------------------

// «sûr la table» for «sur»; «bien sûr» stays.
bool TesteSurPourSurAdjectif(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(236) && m->DonneNombre() == 1 && m->DonneGenre() == 1 && !Precedent(m, EstMotBienAdjOuBienAdv) &&
         Suivant(m, EstGuillemetDeterminantNomOuPronom);
}

// ---- More verbs --------------------------------------------------------------------------------

bool EstPronomComplementAvantInfinitif(Mot* m) {
  return EstPronomPersonnelComplement(m) && Suivant(m, EstVerbeMode16Probable);
}
bool EstPronomAvantInfinitifOuPourSur(Mot* m) {
  if (EstPronomPersonnelComplement(m) &&
      (Suivant(m, EstVerbeMode16Probable) || Suivant(m, EstPronomComplementAvantInfinitif)))
    return true;
  return EstMotPourPrep(m) || EstMotSurPrep(m);
}
bool EstPronomComplementHorsPersonne3EtLui(Mot* m) {
  return EstPronomPersonnelComplement(m) && !EstCategPronomPersonnel108EtPersonnesEgal4(m) &&
         !EstCategPronomPersonnelLui(m);
}
// The negation or comparative adverb is the one of the shared predicate
// (35, 36 or 21 without a compatible neighbouring form).
bool EstNegationApresAuxiliaireOuAuxiliaire(Mot* m) {
  if (EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(m)) return true;
  return EstAdverbeComparatifOuNegatifSansVoisinCompatible(m) &&
         Precedent(m, EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV);
}
bool EstTrait1340Ou3536Ou1257(Mot* m) { return m->ATrait(1340) || m->ATrait(3536) || m->ATrait(1257); }

// «je conte partir» for «compte».
bool TesteConterPourCompter(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Suivant(m, EstVerbeOuAuxiliaireModeTempsBit16) || Suivant(m, EstPronomAvantInfinitifOuPourSur);
}

// Heuristic of ours: «je suis très contant» for «content». The present
// participle of «conter» after «être» or a verb of state, adverbs between, is
// the adjective; the participle tells a story, which no attribute does.
bool TesteContantPourContent(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneModes() != kModeParticipePresent) return false;
  const auto adverbe = [](Mot* x) { return x->EstCategorie(35) || x->EstCategorie(36) || x->EstCategorie(21); };
  const Mot* avant = m;
  for (int i = 0; i < 4; ++i) {
    if (Precedent(avant, [](Mot* x) {
          return (x->EstCategorie(151) || x->EstCategorie(206)) &&
                 (x->EstMotFixe(MotFixeEtreV) || x->EstMotFixe(MotFixeSembler) || x->EstMotFixe(MotFixeParaitre) ||
                  x->EstMotFixe(MotFixeRester) || x->EstMotFixe(MotFixeDevenir));
        }))
      return true;
    avant = Precedent(avant, adverbe);
    if (!avant) return false;
  }
  return false;
}

// «me voila» for «me voilà».
bool TesteVoilerPourVoilaApresPronom(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneTemps() == 8 && m->DonnePersonnes() == 4 && m->DonneNombre() == 1 &&
         Precedent(m, EstPronomComplementHorsPersonne3EtLui);
}

// «le révérent père» for «révérend».
bool TesteReverentPourReverend(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!Suivant(m, EstMotMereOuPere)) return false;
  m->AppliquePourcentage(50);
  return true;
}

// «il s'est plain» for «plaint».
bool TestePlainPourPlaindre(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstNegationApresAuxiliaireOuAuxiliaire);
}

// «un pêché» for the noun «péché»; «il a pêché» stays.
bool TestePecherPourPeche(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if ((!m->EstCategorie(208, false) && !m->EstCategorie(205, false)) || m->DonneGenre() != 1 || m->ATraitLexical42() ||
      m->ChercheMotAGauche(EstCategAuxiliaire206, true, 3))
    return false;
  *confiance =
      m->ChercheMotAGauche(EstCategDeterminant53EtGenreBit1, true, 2) ||
              (m->EstDebutDePhraseOuMotAGaucheCategVirgule() && Suivant(m, EstCategPrepositionDeSaufOrigine1A5))
          ? 100
          : 90;
  return true;
}

// «emprunt de tristesse» (no determiner or a indefinite one before it) for «empreint».
bool TesteEmpruntPourEmpreint(Mot* m, std::uint8_t*, std::uint8_t*) {
  const Mot* p = Precedent(m, EstAdjectifOuDeterminantPrenominal);
  return !p || p->EstCategorie(63, false);
}
bool TesteEmprunterPourEmpreindre(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!(m->DonneModes() & 1) || !(m->DonneTemps() & 1) || m->DonneNombre() != 1) return false;
  const Mot* p = Precedent(m, EstAdjectifOuDeterminantPrenominal);
  return !p || p->EstCategorie(63, false);
}

// «abouter à» for «aboutir».
bool TesteAbouterPourAboutir(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (((m->DonneModes() & 4) && (m->DonneTemps() & 1)) || (m->DonneTemps() & 4)) &&
         Suivant(m, EstTrait1340Ou3536Ou1257);
}

// An elided «l'» before a «si» or «que» that is not elided.
bool TesteLePourLOn(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho2() && Suivant(m, EstSiOuQueNonElide);
}

// ---- One typed word for an elided pronoun and «en» ---------------------------------------------

bool EstAuxiliaireOuVerbeSur(Mot* m) {
  return EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(m) ||
         (m->EstCategorie(151, false) && !EstLectureDouteuse(m));
}
bool EstDireInfinitif(Mot* m) { return EstMotDire(m) && m->DonneModes() == 16; }
bool EstPreposition11HorsPourContre(Mot* m) {
  return EstCategPreposition11EtPourcentageSup77EtAutres(m) && !EstMotPourPrep(m) && !EstMotContre(m);
}

// «il sans va» for «il s'en va»; weak unless a preposition stands before it
// and an infinitive after it.
bool TesteSansPourSEn(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!Suivant(m, EstVerbeOuAuxiliaire206) || Suivant(m, EstDireInfinitif)) return false;
  *confiance = Precedent(m, EstPreposition11HorsPourContre) && Suivant(m, EstVerbeMode16Probable) ? 75 : 30;
  return true;
}

// «il sen va» for «il s'en va».
bool TesteSenPourSEn(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (m->DonneNombre() & 1) && Suivant(m, EstAuxiliaireOuVerbeSur);
}

// Heuristic of ours: «sen» (a coin) after a determiner, an adjective or «de»
// is «sens» («le sen de la vie», «pas de sen», «dans le bon sen»); the coin
// is counted («dix sen»). The coin is set aside there: the tree would
// otherwise keep the typed word of the same shape.
bool TesteSenPourSens(Mot* m, std::uint8_t*, std::uint8_t*) {
  const auto avant = [](Mot* x) {
    return EstCategDeterminant53(x) || x->EstCategorie(51, false) || x->EstMotFixe(MotFixeDePrep);
  };
  if (!(m->DonneNombre() & 1) || !Precedent(m, avant) || Precedent(m, EstCategNumeralCardinalOuNombre69)) return false;
  m->MetsEtat(3);
  return true;
}

// «va tant» … «tant va» for «t'en va».
bool TesteTantPourTeEn(Mot* m, std::uint8_t*, std::uint8_t*) { return Suivant(m, EstAuxiliaireOuVerbeSur); }

// ---- «ils différent» for «diffèrent» ----------------------------------------------------------

bool TesteDifferentPourDifferer(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneGenre() != 1 || m->DonneNombre() != 1) return false;
  if (Precedent(m, EstMotIlEtGenreEgal1EtNombreEgal2)) return Ecris(certitude, confiance, 1, 100);
  if (m->ChercheMotAGauche(EstCategorieNominaleOuAssimileePluriel, false, 2)) return Ecris(certitude, confiance, 1, 85);
  return Ecris(certitude, confiance, 0, 65);
}

// ---- «aillons», «montrant», «plu», «s'en» ------------------------------------------------------

bool EstAdjectifOuDeterminantMasculinSingulier(Mot* m) {
  return EstAdjectifOuDeterminantAvantNom(m) && (m->DonneGenre() & 1) && (m->DonneNombre() & 1);
}
bool EstPrecedeDeDeQuiSuitPronomIndefini(Mot* m) {
  const Mot* de = Precedent(m, EstCategPrepositionDeSaufOrigine1A5);
  return de && Precedent(de, EstCategPronomIndefini131);
}
bool EstAuxiliaireEtre(Mot* m) {
  return EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(m) && EstMotEtreV(m);
}
bool EstAllerSingulierApresIl(Mot* m) {
  if (m->EstMotFixe(1553) && (m->DonneNombre() == 1 || (m->DonnePersonnes() == 4 && m->DonneTemps() != 4))) {
    if (Precedent(m, EstMotIlEtGenreEgal1EtNombreEgal1)) return true;
    const Mot* est = Precedent(m, EstAuxiliaireEtre);
    return est && Precedent(est, EstMotIlEtGenreEgal1EtNombreEgal1);
  }
  return m->EstCategorie(35, false) && Precedent(m, EstAllerSingulierApresIl);
}
bool EstDireInfinitifSuiviDeQue(Mot* m) {
  return m->EstMotFixe(MotFixeDire) && m->DonneModes() == 16 && Suivant(m, EstCategConjonctionDeSubordinationQue);
}

// «que nous aillons» for «ayons».
bool TesteAillerPourAyons(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  const std::uint8_t personnes = m->DonnePersonnes();
  if (!(m->DonneModes() & 1) || !(m->DonneTemps() & 3) || !(m->DonneNombre() & 2) || (personnes != 2 && personnes != 1))
    return false;
  *confiance = Suivant(m, EstCooccurrentDAvoirFiable) ? 100 : 85;
  m->AppliquePourcentage(75);
  return true;
}
// «aillant» for «ayant».
bool TesteAillerPourAie(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!EstVerbeOuAuxiliaire206EtModesEgal32(m)) return false;
  *confiance = Suivant(m, EstCooccurrentDAvoirFiable) ? 100 : 95;
  return true;
}

// «le montrant de la facture» for the noun «montant».
bool TesteMontrerPourMontant(Mot* m, std::uint8_t* certitude, std::uint8_t*) {
  if (m->DonneModes() != 32 || m->EstOrigineEntre1Et9(true) || m->DonneAttributOctet() != 0) return false;
  Mot* p = Precedent(m, EstAdjectifOuDeterminantMasculinSingulier);
  if (p && Precedent(p, EstMotEnPrep)) p = nullptr;
  if (p && EstNonNulSansFormeCompatible(p) && !p->EstCategorie(51, false)) {
    *certitude = 1;
    return true;
  }
  if (Suivant(m, EstPrepositionSimple) || (p && p->EstCategorie(51, false))) {
    *certitude = 0;
    return true;
  }
  return false;
}

// «rien de plu» for «rien de plus».
bool TestePlairePourPlus(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstCategorie(205, false) && m->DonneNombre() == 1 && EstPrecedeDeDeQuiSuitPronomIndefini(m);
}

// «s'en» for «sans»: «il va s'en dire que» (sure), elsewhere weak.
bool TesteSePourSans(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho2() && !Precedent(m, EstAllerSingulierApresIl);
}
bool TesteSePourSansSur(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho2() && Precedent(m, EstAllerSingulierApresIl);
}
bool EstSuiviDeDireQueOuSans(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Suivant(m, EstDireInfinitifSuiviDeQue) || Suivant(m, EstLieASans);
}
// Heuristic of ours: «s'en dire» before an interjection (a greeting, mostly)
// is «sans dire» («Il est parti s'en dire au revoir.»): no «en» stands for
// what an interjection says.
bool TesteSePourSansDire(Mot* m, std::uint8_t*, std::uint8_t*) {
  const Mot* en = m->EstDrapeauMorpho2() ? Suivant(m, [](Mot* x) { return x->EstCategorie(146, false); }) : nullptr;
  const Mot* dire = en ? Suivant(en, [](Mot* x) { return x->EstMotFixe(MotFixeDire) && x->DonneModes() == 16; }) : nullptr;
  return dire && Suivant(dire, [](Mot* x) { return x->EstCategorie(1, false); });
}

// Heuristic of ours: «d'en» before a determiner is «dans» («Il habite d'en
// un petit appartement.»): «en» opens no group of its own there.
bool TesteDEnPourDans(Mot* m, std::uint8_t*, std::uint8_t*) {
  const Mot* en = m->EstDrapeauMorpho2() ? Suivant(m, [](Mot* x) { return x->EstCategorie(146, false); }) : nullptr;
  return en && Suivant(en, [](Mot* x) { return x->EstCategorie(53, false); });
}

// «dans» for «d'en» before an infinitive, which the preposition never
// takes bare: when the infinitive is no noun too («il vient dans acheter»),
// or after «venir» («je viens dans parler»), where the preposition is set
// aside (state 3), else the bare noun of the infinitive keeps it.
bool TesteDansPourDEn(Mot* m, std::uint8_t*, std::uint8_t*) {
  const Mot* infinitif = Suivant(m, EstVerbeOuAuxiliaireModeTempsBit16);
  if (!infinitif) return false;
  if (!infinitif->AAutreLectureDeCategorie(45)) return true;
  if (!Precedent(m, [](Mot* x) { return x->EstMotFixe(MotFixeVenir); })) return false;
  m->MetsEtat(3);
  return true;
}

// «du mais» for «du maïs».
bool TesteMaisPourMais(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstDeterminantSingulierApresDeOuDeLie);
}

// ---- «pa» for «pas», «ce qu'y est» for «ce qui est» -------------------------------------------

bool EstParticipeOuSingulierOuInfinitif(Mot* m) {
  return EstCategParticipePasse205OuAuxiliaire207(m) || EstTrait1064EtNombreEgal1(m) ||
         EstVerbeOuAuxiliaireModeTempsBit16(m) || m->ATrait(2049);
}
bool EstYSuiviDeEtre(Mot* m) { return m->EstCategorie(150, false) && Suivant(m, EstAuxiliaireEtre); }

bool TestePaPourPas(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstEnDebutDePhrase(false) || Precedent(m, EstVerbeNeConjonctionOuAuxiliaire) ||
         Suivant(m, EstParticipeOuSingulierOuInfinitif);
}

bool TesteQuePourQuiY(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho2() && Suivant(m, EstYSuiviDeEtre) && Precedent(m, EstMotCe1392SaufOrigine1A6);
}

// ---- «prendre» typed for «prix» ------------------------------------------------------------------

bool TestePrendrePourPrix(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!(m->DonneTemps() & 8) || m->DonneNombre() != 1) return false;
  if (Mot* n = Suivant(m, EstCategNom45); n && VerifieComplementVerbe(contexte, m, n, true)) return false;
  if (Precedent(m, EstAuxiliaireAdverbeNominalOuClitique)) return false;
  if (EstEntreGroupeNominalEtSuite(m)) {
    *confiance = 85;
    return true;
  }
  if (Precedent(m, EstDeterminantTrait1064MasculinSingulierIsole)) {
    *confiance = 50;
    return true;
  }
  return false;
}
