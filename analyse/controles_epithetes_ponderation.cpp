// Weights of an epithet after its noun: the lexical and positional cues of
// the pair, the adjective that could also be read as a noun, the pair of
// colour-like words (inflection information 1547), and the word predicates
// of the weighting.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_determinants_epithetes.h"
#include "analyse/controles_epithetes_ponderation.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_accord.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"

namespace {

// Judges how well an epithet fits the noun it follows, by refusing the pair or by scaling the
// context's weight. EvalueEpithete runs its steps in order and returns false at the first refusal;
// VerifieEpitheteAccolee and FavorisePaireInfoFlexion1547 are two of those steps. Factors pile up
// from step to step, while an else-if chain inside a step lets one branch act. The small
// predicates on one Mot serve as callbacks for searches among neighbouring words or other readings
// of the same span. PenaliseSelonRelation94 keeps the same convention for a head's right dependant
// 94.
bool EstProbable(Mot* m) { return !EstLectureDouteuse(m) && m->DonnePourcentage() > 77; }

}  // namespace

bool EstAdjectif1547Probable(Mot* m) {
  return m->EstCategorie(51) && EstProbable(m) && m->DonneInfoFlexion(1547) && !m->ATrait(1226);
}

bool EstAdjectifOuParticipeProbable(Mot* m) { return (m->EstCategorie(51) || m->EstCategorie(208)) && EstProbable(m); }

bool EstAdverbeProbableModifiant(Mot* m) { return m->EstCategorie(35) && EstProbable(m) && m->ATrait(1022); }

// Both sides must qualify, otherwise the weight is left alone. The noun does so through its own
// word, a noun of information 1547 that also reads as a probable adjective of that kind, or
// through its right-hand core, provided the noun has no relation 321 and the adjective no relation
// 322.
void FavorisePaireInfoFlexion1547(ContexteAnalyse* c, SArbre* n, SArbre* a) {
  const bool nom = (ACategorieDeMot(n, 45) && n->mot->DonneInfoFlexion(1547) &&
                    n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectif1547Probable(m); }, nullptr)) ||
                   (n->TesteNoyauDroit([](SArbre* x) { return x->AInfoFlexion(1547); }) &&
                    !n->DonneDependantDroite(321) && !a->DonneDependantGauche(322));
  if (!nom) return;
  // The adjective's own reading is not tested for its percentage, so one at 60 passes here if it
  // is not doubtful, while an alternative reading of the span must exceed 77.
  const bool adjectif =
      (ACategorieDeMot(a, 51) && a->mot->DonneInfoFlexion(1547) && !EstLectureDouteuse(a->mot) &&
       !a->mot->ATrait(1226)) ||
      a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectif1547Probable(m); }, nullptr);
  if (adjectif && (EstCategorieDansGroupe(a->DonneCategorie(), 631) || (a->mot && a->MotDrapeauMorpho4())))
    c->MultipliePoids(108);
}


// ---- The weighting of an epithet after its noun ---------------------------------------------------

namespace {

// A probable noun reading of the adjective's span other than «est» and
// than a noun of inflection information 1641.
bool EstNomProbableConcurrent(Mot* m, void*) {
  return EstNomProbable(m) && !m->EstMotFixe(925) && !(m->EstCategorie(45) && m->DonneInfoFlexion(1641));
}

bool EstGuillemetApresNomProbableSaufEst(Mot* m) {
  return m->EstCategorie(176) && m->TrouveMotAGauche(EstNomProbableSaufMotEstN, false, false);
}

bool EstLectureAdverbe(Mot* m, void*) { return m->EstCategorie(35); }
// f points to the NoMotFixe to match. AAutreLecture passes the address of its own parameter, which
// lives until the search returns, so a callback must not keep the pointer.
bool EstLectureFixe(Mot* m, void* f) { return m->EstMotFixe(*static_cast<NoMotFixe*>(f)); }
bool AAutreLecture(SArbre* n, NoMotFixe f) { return n->AAutreLectureMemeEtendue(EstLectureFixe, &f); }

// Step 5: an earlier epithet that also reads as a probable verb of mode 32
// with word trait 2658.
bool EstVerbeMode32Probable(Mot* m, void*) {
  return (m->EstVerbe() || m->EstCategorie(206)) && m->DonneModes() == 32 && EstProbable(m) && m->ATrait(2658);
}

bool EstTonPossessif(Mot* m, void*) {
  return m->EstMotFixe(503) && m->DonneNombre() == 1 && (m->EstDrapeauMorpho2() || m->DonneGenre() == 1);
}

bool EstNomMasculinOuParDefaut(Mot* m, void*) {
  // Gender is a bit mask, 1 for masculine and 2 for feminine, so 3 means both. A noun of gender 3
  // passes on the first bit; one of gender 2 needs TesteGenreParDefaut to accept it.
  return EstNomProbable(m) && ((m->DonneGenre() & 1) || ((m->DonneGenre() & 2) && TesteGenreParDefaut(m)));
}

bool EstLectureNom1185(Mot* m, void*) { return m->EstCategorie(45) && m->ATrait(1185); }
bool EstLectureAdjectif(Mot* m, void*) { return m->EstCategorie(51); }
bool EstLectureTrait1263(Mot* m, void*) { return m->ATrait(1263); }
bool EstVirgule(Mot* m) { return m->EstCategorie(184); }
bool EstVerbeFiltreLecture(Mot* m, void*) { return EstVerbeFiltre(m); }
bool EstPronom113(Mot* m) { return m->EstCategorie(113); }
bool EstDeterminant(Mot* m) { return m->EstCategorie(53); }
bool EstLecture998Ou1547(Mot* m, void*) { return m->ATrait(998) || m->DonneInfoFlexion(1547); }
bool EstAdverbeModifiantLecture(Mot* m, void*) { return EstAdverbeProbableModifiant(m); }
bool EstLectureAvoirOuEtre(Mot* m, void*) { return m->EstMotFixe(1569) || m->EstMotFixe(1671); }
bool EstLectureEtre(Mot* m, void*) { return m->EstMotFixe(1671); }

bool EstNomDeGenreBienAtteste(Mot* m, void* g) {
  const std::uint8_t genre = *static_cast<std::uint8_t*>(g);
  if (EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(m)) return false;
  return genre == 1 ? m->EstCategorie(45) && (m->DonneGenre() & 1) : EstNomFemininOuNomPropre1811(m);
}

// Step 17: a word right of A that a modifying adverb could stand before.
bool EstQualifiantApresAdverbe(Mot* m) {
  // An adjective or participle settles the answer at once. An adverb of trait 1022 passes the
  // question to its right, so adverb, adverb, adjective succeeds, and adverbs with nothing
  // qualified after them fail.
  if ((m->EstCategorie(51) || m->EstCategorie(208)) && EstProbable(m)) return true;
  return m->EstCategorie(35) && EstProbable(m) && m->ATrait(1022) &&
         m->TrouveMotADroite(EstQualifiantApresAdverbe, false, false);
}

bool EstAdjectif1547Sans17(SArbre* n) {
  return ACategorieDeMot(n, 51) && n->AInfoFlexion(1547) && !n->DonneDependantDroite(17);
}

// Masks agree when they share a bit: 3 and 1 give 1, 1 and 2 give 0. A mask of 0 agrees with
// nothing, not even another 0.
bool GenresCommuns(std::uint8_t a, std::uint8_t b) { return (a & b) != 0; }

}  // namespace

// The adjective right after a noun that it could also be read as.
bool ContexteAnalyse::VerifieEpitheteAccolee(SArbre* n, SArbre* a) {
  // True also covers pairs this check does not concern, such as words that do not touch. The
  // refusals of step 3 come before the gender test of step 4, so they hold even if the adjective
  // has no noun reading of the right gender.
  ContexteAnalyse* c = this;
  // 1.
  if (!n->EstImmediatementAvant(a, false) ||
      !a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr))
    return true;
  // 2.
  if ((n->mot && a->mot && n->mot->ATraitEtendu(a->mot, 255)) ||
      (ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(n) && !ArbreEstLectureDouteuse(n) &&
       a->AInfoFlexion(1641)) ||
      EstMotDuNoeud(n, MotFixeFinN))
    return true;
  // 3.
  const bool p = n->AAutreLectureMemeEtendue(
      [](Mot* m, void*) {
        // p records that the noun itself has a probable adjective reading. It opens the refusals
        // of step 3 and later selects the weights of step 5.
        return m->EstCategorie(51) && (m->ATrait(1005) || m->ATrait(1000)) && EstProbable(m) &&
               !m->EstOrigineEntre1Et5(false);
      },
      nullptr);
  std::uint8_t g = n->DonneGenreLex();
  if (p) {
    if (ArbreEstLectureDouteuse(n) || ArbreEstLectureDouteuse(a)) return false;
    if (!(g & a->DonneGenreLex()) && TesteMotHorsParticipeA(a) && !n->ATrait2028Ou2029Actif()) return false;
    if (!(n->DonneNombreLex() & a->DonneNombreLex()) && TesteMotHorsParticipeB(a)) return false;
    if (AAutreLecture(n, 180) && !a->ATraitSyntaxique(21)) return false;
  }
  // 4.
  std::uint8_t masculin = 1, feminin = 2;
  // One gender is enough. With g = 3 a masculine or a feminine noun reading of the adjective
  // serves; with g = 1 a reading that is feminine alone does not, and the method leaves without
  // touching the weight.
  if (!((g & 1) && a->AAutreLectureMemeEtendue(EstNomDeGenreBienAtteste, &masculin)) &&
      !((g & 2) && a->AAutreLectureMemeEtendue(EstNomDeGenreBienAtteste, &feminin)))
    return true;
  // 5.
  if (p) {
    if (AAutreLecture(n, 164))
      c->MultipliePoids(76);
    else if (a->EstCategAdjectif51EtInfoFlexion1641())
      c->MultipliePoids(!a->mot->EstMinusculeAutorisee() ? 102 : !n->ATrait(1110) ? 115 : 128);
    else
      c->MultipliePoids(102);
  } else if (n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifTrait997SansInfoFlexion1547(m); },
                                         nullptr)) {
    c->MultipliePoids(115);
  }
  // 6.
  return true;
}

bool ContexteAnalyse::EvalueEpithete(SArbre* n, SArbre* a) {
  // A node without a word is accepted unweighted. The later steps read n->mot and a->mot without
  // testing them again.
  if (!n->mot || !a->mot) return true;
  const bool accole = n->EstImmediatementAvant(a, false);
  const bool sansMarques = a->EstSansMarquesAppariees();
  const bool fois = EstMotDuNoeud(n, 962);
  // 1.
  if (n->EstLieAvecAutreLecture(a)) return false;
  // 2.
  if (a->MotADrapeauMorpho4(false) && accole && ACategorieDeMot(n, 45) && !ArbreEstLectureDouteuse(n) &&
      !EstMotDuNoeud(n, 925) && !n->AInfoFlexion(1641)) {
    // Catches a run of three nouns: a probable noun, then n, then an adjective that also reads as
    // a noun. The form with a quotation mark after the first noun is tried when no such noun
    // directly precedes n.
    const bool nomA = a->AAutreLectureMemeEtendue(EstNomProbableConcurrent, nullptr);
    if (n->TrouveMotPrecedent(EstNomProbableSaufMotEstN)) {
      if (nomA) return false;
    } else if (nomA && n->TrouveMotPrecedent(EstGuillemetApresNomProbableSaufEst)) {
      return false;
    }
  }
  // 3.
  if (fois) {
    if (a->EstCoordinationGenre4() && n->TrouveMotPrecedent([](Mot* m) {
          return m->EstCategorie(53) && m->ATrait(1066) && m->DonneGenre() == 2 && m->DonneNombre() == 1 &&
                 !m->EstDrapeauMorpho2() && m->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(5); }, false, false);
        }))
      return false;
    if (a->ATrait(975)) MultipliePoids(102);
  }
  // 4.
  if (EstMotDuNoeud(n, 1104) && a->DonneDependant(20) && n->DonneGenreLex() != 2 &&
      a->AAutreLectureMemeEtendue(EstLectureAdverbe, nullptr))
    MultipliePoids(96);
  // 5.
  if (n->DonneNombreLex() == 2 || n->DonneGenreLex() == 2) {
    // Relation 150 holds an earlier epithet. The noun is strictly plural or strictly feminine
    // here, so an epithet of gender 1 and number 1 contradicts it and refuses the pair, for
    // example against a noun of gender 2 and number 1. A noun whose two masks are 3 skips the
    // step.
    SArbre* e = n->DonneDependantDroite(150);
    if (e && e->AAutreLectureMemeEtendue(EstVerbeMode32Probable, nullptr)) {
      if (e->DonneGenreLex() == 1 && e->DonneNombreLex() == 1) return false;
      MultipliePoids(96);
    }
  }
  // 6. The weighting of a coordinated head belongs to the coordination (no
  // operation of it is written yet).
  // 7.
  if (!VerifieEpitheteAccolee(n, a)) return false;
  // 8.
  FavorisePaireInfoFlexion1547(this, n, a);
  // 9.
  if (n->DonneDependantDroite(225) && n->DonneCategorie() != 544) {
    if (sansMarques)
      DivisePoidsParQuatre();
    else
      DivisePoidsParDeux();
  }
  // 10.
  SArbre* g25 = a->DonneDependantGauche(25);
  SArbre* g20 = a->DonneDependantGauche(20);
  if (a->DonneCategorie() == 208 && g25 && g25->ATrait(1035) && g25->EstSansDependantPropre(false)) {
    MultipliePoids(108);
  } else if ((AAutreLecture(n, 305) && n->DonneNombreLex() == 1 && n->FinitAvecSonMot(false) &&
              EstMotDuNoeud(g20, 262)) ||
             (ArbreATrait3466OuMembres(a) && (a->DonneDependantGauche(32) || a->ATraitSyntaxique(21)))) {
    MultipliePoids(108);
  }
  // 11.
  const bool aSansDependants = a->EstSansDependantPropre(true);
  // One branch of this chain acts, so a pair matching several cues is scaled by 96 once. Order
  // matters for the last branch, which can also divide by four: an earlier match keeps the pair
  // away from that division.
  if (EstMotDuNoeud(a, MotFixeBienAdj) ||
      (fois && n->nbLiens == 0 &&
       (a->ATrait(993) || a->ChercheDansDependantsGauche([](SArbre* x) { return x->EstModifieurTrait993Ou1056Ou1033(); },
                                                         false, false)) &&
       a->DependantsTousParmiCodes(false, {20}) && n->TrouveMotPrecedent(EstCategNumeralCardinalOuNombre69))) {
    MultipliePoids(96);
  } else if ((a->EstMotCommeTelOuEnTantQueTel() && sansMarques) || a->EstAdjectifAvecComplement()) {
    MultipliePoids(96);
  } else if ((EstMotDuNoeud(n, 1287) || n->AAutreLectureMemeEtendue(EstTonPossessif, nullptr)) &&
             n->DonneNombreLex() == 1 && accole && a->AAutreLectureMemeEtendue(EstNomMasculinOuParDefaut, nullptr)) {
    MultipliePoids(96);
  } else if (AAutreLecture(n, 164) && a->DonneCategorie() == 208 && !a->ATrait(1247) && aSansDependants && accole &&
             !ArbreEstLectureDouteuse(a)) {
    MultipliePoids(96);
  } else if (n->ATrait(1183) && a->AAutreLectureMemeEtendue(EstLectureNom1185, nullptr) && !accole) {
    MultipliePoids(96);
  } else if (aSansDependants && n->EstSansDependantPropre(true) && a->ATraitSyntaxique(21) && !a->EstCoordination()) {
    // The division comes on top of the 96 below, not instead of it: a noun that also reads as an
    // adjective and follows a comma gets both.
    if (n->AAutreLectureMemeEtendue(EstLectureAdjectif, nullptr) && n->TrouveMotPrecedent(EstVirgule))
      DivisePoidsParQuatre();
    MultipliePoids(96);
  }
  // 12.
  if (a->AAutreLectureMemeEtendue(EstLectureTrait1263, nullptr) && aSansDependants &&
      ((n->TrouveMotPrecedent(EstVirgule) && a->TermineLaPhrase(this)) ||
       (CommenceLaPhrase(n) && a->TrouveMotSuivant(EstVirgule)))) {
    MultipliePoids(89);
  } else if (a->EstCategParticipePasse208OuAdjectif51EtTrait3606() && !n->AInfoFlexion(1862) &&
             n->TrouveDansDependantsDroite([](SArbre* x) { return x->AInfoFlexion(1862); }, false, false)) {
    MultipliePoids(89);
  } else if ((n->EstMotPourMilleOuPourCentOuTrait1336() || fois) && g20 && g20->DonneCategorie() == 36 &&
             g20->EstModifieurTrait993Ou1056Ou1033() &&
             n->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(69); })) {
    MultipliePoids(89);
  }
  // 13.
  if ((a->AAutreLectureMemeEtendue(EstVerbeFiltreLecture, nullptr) && ACategorieDeMot(n, 109)) ||
      (a->EstMotPendantAdjEtGenreEgal1EtNombreEgal1() && !(n->DonneGenreLex() == 1 && n->DonneNombreLex() == 1))) {
    DivisePoidsParDeux();
  } else if ((EstMotDuNoeud(n, 847) && EstMotDuNoeud(a, 1797) && accole) ||
             (n->AInfoFlexion(1711) && !EstPeriodeAvecAdjectifRelatif(n, a)) ||
             (EstMotDuNoeud(a, 46) && aSansDependants &&
              a->TrouveMotSuivant([](Mot* m) { return EstNomProbable(m); }))) {
    DivisePoidsParDeux();
  }
  // 14.
  if (a->DonneCategorie() == 208 && a->DonneDebut() == n->mot->DonneFin() &&
      n->AAutreLectureMemeEtendue(EstLectureAvoirOuEtre, nullptr)) {
    // The participle begins exactly where the noun's word ends, and that word also reads as 1569
    // or 1671. A pronoun 113 next refuses the epithet, as does one a place further, unless the
    // word between is a determiner.
    if (n->TrouveMotSuivant(EstPronom113)) return false;
    if (n->TrouveMotSuivant([](Mot* m) {
          return !m->EstCategorie(53) && m->TrouveMotADroite(EstPronom113, false, false) != nullptr;
        }))
      return false;
    if (AAutreLecture(n, MotFixeAvoir) || (!n->TrouveMotPrecedent(EstDeterminant) &&
                         (!n->AAutreLectureMemeEtendue(EstLectureEtre, nullptr) || EstMotDuNoeud(n, 930))))
      DivisePoidsParDeux();
  }
  // 15. The «parler» infinitive with its «-ment» adverb is weighed by the
  // detached-adjective check that owns it.
  // 16.
  if ((a->ATrait(998) || a->AInfoFlexion(1547) || a->AAutreLectureMemeEtendue(EstLecture998Ou1547, nullptr)) &&
      n->TrouveDansDependantsDroite(EstAdjectif1547Sans17, false, false) && sansMarques) {
    SArbre* r = n->DonneDependantDroite(150);
    const std::uint8_t ga = a->DonneGenreLex(), na = a->DonneNombreLex();
    // Ambiguous masks (3) are refused, the adjective must match what the determiner gives the
    // noun, and r must be the epithet directly before it. At least one value of r or a must be 2.
    // With both at gender 1 and number 1 the pair is refused; with a at gender 2, number 1 and a
    // determiner giving the same, these agreement tests pass.
    if (!ALexieDrapeau0(a->mot, false) || na == 3 ||
        !(na & static_cast<std::uint8_t>(n->DonneNombreParDeterminant(false))) || ga == 3 ||
        !(ga & static_cast<std::uint8_t>(n->DonneGenreParDeterminant())) || !r || !r->EstImmediatementAvant(a, false) ||
        !(r->DonneGenreLex() == 2 || r->DonneNombreLex() == 2 || ga == 2 || na == 2) || EstMotDuNoeud(n, 859))
      return false;
  }
  // 17.
  if ((a->DonneGenreLex() & 1) && (a->DonneNombreLex() & 1) &&
      a->AAutreLectureMemeEtendue(EstAdverbeModifiantLecture, nullptr) && a->mot->TrouveMotADroite(EstQualifiantApresAdverbe, false, false))
    DivisePoidsParDeux();
  // 18.
  if (a->DoitPrendreMajuscule(false) && a->AAutreLectureMemeEtendue407() &&
      a->TrouveMotPrecedent(EstMotInfoFlexion1783OuTraits1183) && a->EstParticipePasseFaible())
    MultipliePoids(44);
  // 19.
  const bool genres = GenresCommuns(n->DonneGenreLex(), a->DonneGenreLex());
  const bool nombres = GenresCommuns(n->DonneNombreLex(), a->DonneNombreLex());
  if (a->ATrait(3687) && !n->AInfoFlexion(1645) && (!genres || !nombres) && a->ATraitSyntaxique(21))
    DivisePoidsParDeux();
  // 20.
  SArbre* k = n->DonneDependantDroite(92);
  if (k && k->ATrait(1110) && !n->ATrait(1110) && a->AInfoFlexion(1641) &&
      GenresCommuns(k->DonneGenreLex(), a->DonneGenreLex()) && GenresCommuns(k->DonneNombreLex(), a->DonneNombreLex()))
    MultipliePoids(96);
  // 21.
  if (!a->ATrait(999) || (genres && nombres)) return true;
  // Reached by an adjective of trait 999 that disagrees in gender or number. The clash refuses if
  // the matching TesteMotHorsParticipe test holds; otherwise, as with a gender clash where A
  // answers false and the numbers agree, the pair goes on with 108.
  if ((!genres && TesteMotHorsParticipeA(a)) || (!nombres && TesteMotHorsParticipeB(a))) return false;
  MultipliePoids(108);
  return true;
}

// A complement of a head that already has a right dependant 94.
bool ContexteAnalyse::PenaliseSelonRelation94(SArbre* h, SArbre* d) {
  bool fige = false;
  SArbre* k = h->DonneDependantDroiteEtIndicateurs(94, &fige, nullptr);
  // A dependant 94 whose indicator is set and whose own dependants all belong to codes 245, 249
  // and 244 is treated as absent.
  if (k && !(fige && k->DependantsTousParmiCodes(false, {245, 249, 244}))) {
    if (k->DonneCategorie() == 405) {
      if (!d->EstEnonceIndependant(this)) return false;
      MultipliePoids(96);
    } else if (k->EstVerbe()) {
      // The coordination test stands outside the parentheses, so a coordinated verb halves the
      // weight even when it does not end on its own word.
      if ((k->FinitAvecSonMot(false) && !h->EstLienFigeOuMarqueVers(k)) || k->EstCoordination())
        DivisePoidsParDeux();
      else
        MultipliePoids(102);
    }
  }
  // Applies whatever the dependant 94 decided, so this halving can come on top of the one above
  // and leave a quarter.
  if (d->EstCoordinationGenre16AvecCoordonnant168()) DivisePoidsParDeux();
  return true;
}
