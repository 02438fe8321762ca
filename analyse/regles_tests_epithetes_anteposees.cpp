// Rule tests of the epithet placed before its head (relation 151): an
// adjective before a noun («un grand arbre»), a proper noun, an ordinal, a
// possessive or personal pronoun, a participle before a noun, «feu» and
// «vieux», an adjective and noun read as an interjection, and the adjectival
// group 637 before a noun or a participle.
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles_determinants_epithetes.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"

namespace {

// A null node, or a node without a word, answers false, so callers need no check of their own.
bool AInfo(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// A determiner reading, «de» outside origin codes 1 to 5, a cardinal or a number.
bool EstDeterminantDeOuNombre(Mot* m) {
  return m->DonneCategorie() == 53 || EstCategPrepositionDeSaufOrigine1A5(m) || m->DonneCategorie() == 71 ||
         m->DonneCategorie() == 69;
}
// Another reading of the word's span is a determiner.
bool AAutreLectureDeterminant(Mot* m) { return m->AAutreLectureDeCategorie(53); }
bool EstDeterminant53(Mot* m) { return m->DonneCategorie() == 53; }
bool SontSansDependantPropre(SArbre* a, SArbre* b) {
  return a->EstSansDependantPropre(false) && b->EstSansDependantPropre(false);
}
// Other readings of the same span are searched, not the node's current one. RegleParticipeAvantNom
// and RegleGroupe637AvantParticipe refuse on a hit, while RegleEpitheteAnteposee uses it to open a
// gender comparison.
bool ALectureNomProbable(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr);
}

// The adjective is masculine singular, the determiner readings right around it
// have trait 1066 or 1072, and the noun has inflection information 1645.
bool EstMasculinSingulierEntreDeterminants1066(SArbre* adjectif, SArbre* nom) {
  if (adjectif->DonneGenreLex() != 1 || adjectif->DonneNombreLex() != 1 || !AInfo(nom, 1645)) return false;
  // A neighbour outside category 53 passes, and so does a missing neighbour at the edge of the
  // text. What fails is a determiner carrying neither trait, on either side.
  auto defini = [](Mot* m) { return m->DonneCategorie() != 53 || m->ATrait(1066) || m->ATrait(1072); };
  Mot* avant = adjectif->TrouveMotPrecedent([](Mot*) { return true; });
  Mot* apres = adjectif->TrouveMotSuivant([](Mot*) { return true; });
  return (!avant || defini(avant)) && (!apres || defini(apres));
}

}  // namespace

// A head with word 1366 is judged by the dependant's word or strong traits; other heads need a
// strong trait, trait 1166 and direct adjacency together.
bool RegleEpitheteAvantOrdinal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->FinitAvecSonMot(false)) return false;
  const bool fort = dependant->ATrait(1005) || dependant->ATrait(1000);
  if (EstMotDuNoeud(tete, 1366)) {
    // These two pairings keep the weight as it is. Word 108 counts here with a head of gender 2
    // exactly, so a head of gender 3 goes on to the next test.
    if (EstMotDuNoeud(dependant, 32) || (EstMotDuNoeud(dependant, 108) && tete->DonneGenreLex() == 2)) return true;
    if (!EstMotDuNoeud(dependant, 162) && !fort) return false;
    c->MultipliePoids(89);
    return true;
  }
  if (!fort || !tete->ATrait(1166) || !dependant->EstImmediatementAvant(tete, false)) return false;
  // The following word affects the weight alone: the rule accepts in both branches.
  if (tete->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5))
    c->MultipliePoids(96);
  else
    c->DivisePoidsParDeux();
  return true;
}

// Trait 2080 hands the whole decision to RegleEpitheteAnteposee, so none of the later checks apply
// to it. Otherwise the local checks filter and weigh, and EvalueAdjectifEpithete has the last
// word.
bool RegleParticipeAvantNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if (dependant->ATrait(2080)) return RegleEpitheteAnteposee(c, tete, dependant);
  if (!dependant->EstImmediatementAvant(tete, false)) {
    // A gap before the head is tolerated when a left dependant of relation 151 stands there, with
    // category 75 and no dependants of its own. The call fills g, so the order of the tests
    // matters: g is checked for null before it is read.
    SArbre* g = nullptr;
    if (!tete->DonneDependantGaucheExclusif(151, &g, false) || !g || !ACategorieDeMot(g, 75) ||
        !g->EstSansDependantPropre(false))
      return false;
  }
  // 3-4.
  if (dependant->EstCoordinationGenre1() || ALectureNomProbable(dependant)) return false;
  // Past this line the dependant has either dependants of code 25 or none, which is what the two
  // branches below rely on.
  if (!dependant->DependantsTousParmiCodes(false, {25})) return false;
  SArbre* x = dependant->DonneDependant(25);
  if (x) {
    // 5.
    if (!x->TrouveMotPrecedent(EstDeterminant53)) return false;
    // Word 378 is accepted with a changed weight and trait 1022 with the weight untouched; any
    // other dependant of code 25 refuses the rule.
    if (EstMotDuNoeud(x, 378))
      c->MultipliePoids(96);
    else if (!x->ATrait(1022))
      return false;
  } else {
    // 6.
    if (!dependant->mot || dependant->mot->EstOrigineEntre1Et6(false) ||
        !dependant->TrouveMotPrecedent(EstDeterminant53))
      return false;
    // Word 1643 needs more than the determiner found just above: a preceding determiner with trait
    // 1066 or 1068 rules it out.
    if (EstMotDuNoeud(dependant, 1643) && dependant->TrouveMotPrecedent([](Mot* m) {
          return m->DonneCategorie() == 53 && (m->ATrait(1066) || m->ATrait(1068));
        }))
      return false;
    c->DivisePoidsParDeux();
  }
  // 7.
  return c->EvalueAdjectifEpithete(tete, dependant);
}

// General test, also called by RegleParticipeAvantNom and RegleEpitheteAnteposeeDeTitre after
// their own filters. Steps 2 to 4 mostly adjust the weight, then trait 997 chooses between steps 5
// and 6. The two evaluations of step 1 take head and dependant in opposite orders, so their
// arguments must not be aligned.
bool RegleEpitheteAnteposee(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!c->EvalueAdjectifEpithete(tete, dependant) || !c->EvalueAdjectifAvantNom(dependant, tete)) return false;
  // 2.
  if (tete->DonneCategorie() == 68) {
    // Any one of these four cases spares a head of category 68 the weight change. Word 93, for
    // instance, qualifies at once when feminine or plural, but when masculine singular it must
    // also pass the check on the surrounding determiners.
    const bool exempte =
        (EstMotDuNoeud(dependant, 217) && dependant->EstImmediatementAvant(tete, false)) ||
        (EstMotDuNoeud(dependant, 46) && dependant->TrouveMotPrecedent(EstTrait1064EtNombreEgal1)) ||
        (EstMotDuNoeud(dependant, 93) && (dependant->DonneGenreLex() == 2 || dependant->DonneNombreLex() == 2 ||
                                          EstMasculinSingulierEntreDeterminants1066(dependant, tete))) ||
        (EstMotDuNoeud(dependant, 108) && AAutreLectureDuMot(tete, 1224) && dependant->mot &&
         dependant->mot->DonneEtatCasse() == 6 && tete->mot->DonneEtatCasse() == 6);
    if (!exempte) {
      c->MultipliePoids(115);
      if (EstMotDuNoeud(dependant, 146)) PropageTrait(c, 79, tete);
    }
  }
  // 3.
  if (SArbre* x = dependant->DonneDependantGauche(32)) {
    // With a left dependant of code 32, an adjective opening the sentence or following a comma is
    // refused. Elsewhere the lack of a determiner, «de» or number before that dependant changes
    // the weight without refusing.
    if (ArbreEstDebutOuApresVirgule(dependant) || x->TrouveMotPrecedent(EstCategConjonctionParmi8)) return false;
    if (!x->TrouveMotPrecedent(EstDeterminantDeOuNombre)) c->MultipliePoids(108);
  }
  // 4.
  {
    // RegleTitreDeTete is used purely as a question here, yet it receives the context and could
    // alter the weight. Saving and restoring it leaves just the answer: a weight of 80 is back at
    // 80 before the halving is decided.
    const std::uint8_t poids = c->poids;
    const bool titre = RegleTitreDeTete(c, tete, dependant);
    c->poids = poids;
    if (titre) c->DivisePoidsParDeux();
  }
  // This block returns on every path, so step 6 is reached with trait 997 alone.
  if (!dependant->ATrait(997)) {
    // 5a.
    if (dependant->ATrait(1003) && (!dependant->ATrait(991) || (dependant->EstImmediatementAvant(tete, false) &&
                                                                dependant->DebuteAvecSonMot(false))))
      return true;
    // Trait 2080 is accepted here, which lets dependants delegated by RegleParticipeAvantNom
    // succeed once steps 1 to 4 have passed and trait 997 is absent.
    if (dependant->ATrait(1000) || dependant->ATrait(1005) || dependant->ATrait(2080)) return true;
    // 5b.
    if (dependant->EstCoordination()) {
      if (EstNumeralOrdinal(dependant)) return true;
      auto* coord = static_cast<Coordonnant*>(dependant);
      // One member with a listed trait is enough, but the coordination must have exactly two. The
      // cast to Coordonnant relies on the EstCoordination test that encloses it.
      if (coord->NbMembres == 2 && dependant->EstCoordinationGenre4() && coord->ChercheUnMembre([](SArbre* m) {
            return m->ATrait(997) || m->ATrait(1000) || m->ATrait(1005) || m->ATrait(1003);
          })) {
        // The coordination is accepted if no probable noun is found or if that noun has another
        // word number than the head. When both numbers are equal, VerifieEpitheteAnteposee
        // decides.
        Mot* nom = dependant->mot ? dependant->mot->TrouveMotSelon(EstNomProbable, false, false) : nullptr;
        if (!nom || !tete->mot || nom->DonneNoMot() != tete->DonneNoMotTete()) return true;
      }
    }
    // 5c.
    return c->VerifieEpitheteAnteposee(dependant, tete);
  }
  // 6.
  if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() != 45; }, nullptr)) {
    // Reached when the head's span also has a reading outside category 45; such an ambiguous head
    // does not admit a dependant with a right dependant of code 56.
    if (dependant->DonneDependantDroite(56)) return false;
    if (ALectureNomProbable(dependant)) {
      Mot* d = dependant->TrouveMotPrecedent(EstDeterminant53);
      // Gender 3 is left out because it cannot tell masculine from feminine, and the comparison
      // below needs a determiner that settles the gender.
      if (d && d->DonneGenre() != 3 && d->DonneGenre() == tete->DonneGenreLex()) {
        // The search callback is a plain function that cannot capture, so the predicate travels
        // through its void pointer and is cast back to the same type before the call.
        auto lecture = [dependant](bool (*t)(Mot*)) {
          return dependant->AAutreLectureMemeEtendue(
              [](Mot* m, void* p) { return reinterpret_cast<bool (*)(Mot*)>(p)(m); }, reinterpret_cast<void*>(t));
        };
        // A noun reading that contradicts the determiner is discounted. With determiner and head
        // both of gender 2 and a masculine noun reading of the dependant, the adjective reading is
        // accepted without changing the weight.
        if (lecture(EstNomMasculin) && d->DonneGenre() == 2) return true;
        if (lecture(EstNomFeminin) && d->DonneGenre() == 1) return true;
      }
    }
    c->MultipliePoids(96);
  }
  return true;
}

// Filters the pair, then leaves the verdict to RegleEpitheteAnteposee. A halving made here adds to
// the adjustments made there, so a pair that RegleTitreDeTete also accepts can be halved twice.
bool RegleEpitheteAnteposeeDeTitre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstMotDuNoeud(dependant, 46)) return false;
  const bool cher = EstMotDuNoeud(dependant, 49);
  // Trait 1177 counts only together with 1247 or 1127, whereas 1206 or 1207 is enough alone.
  const bool adresse =
      (tete->ATrait(1177) && (tete->ATrait(1247) || tete->ATrait(1127))) || tete->ATrait(1206) || tete->ATrait(1207);
  if (!tete->ATrait(1202) && !adresse && !(cher && AInfo(tete, 1645) && CommenceLaPhrase(dependant))) return false;
  // A head of category 510 passes only as an undetermined coordination with word 49 as dependant.
  if (tete->DonneCategorie() == 510 && !(tete->EstCoordination() && cher && !tete->EstDetermine())) return false;
  if (adresse && !cher && !EstMotDuNoeud(dependant, 180)) c->DivisePoidsParDeux();
  return RegleEpitheteAnteposee(c, tete, dependant);
}

bool RegleEpitheteAvantPossessif(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->FinitAvecSonMot(false) && !EstMotDuNoeud(dependant, 241) &&
         (dependant->ATrait(1003) || dependant->ATrait(1005) || dependant->ATrait(1000)) &&
         dependant->FinitAvecSonMot(false);
}

// Words 93 and 258 follow separate paths. The result category is written just before a successful
// return, so a refusal leaves the context's value alone.
bool RegleFeuOuVieuxAvantNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1. «feu» before a determined head.
  if (EstMotDuNoeud(dependant, 93) && dependant->EstSansDependantPropre(false)) {
    SArbre* det = tete->DonneDependantGauche(122);
    if (det && (det->ATrait(1072) || det->ATrait(1066))) {
      if (AInfo(tete, 1645)) {
        c->categorieResultat = 510;
        return true;
      }
      if (AInfo(tete, 1509)) {
        c->MultipliePoids(96);
        c->categorieResultat = 510;
        return true;
      }
    }
  }
  // 2-4. «vieux» before a city name whose determiner agrees with it.
  if (!EstMotDuNoeud(dependant, 258) || dependant->DonneGenreLex() != 1 || dependant->MotDrapeauMorpho2())
    return false;
  SArbre* a = tete->DonneDependantGauche(133);
  if (!ACategorieDeMot(tete, 68) || !a) return false;
  // Each group of head traits demands one feature of the left dependant 133: gender 2, gender 1 or
  // number 2. A head with trait 2139 therefore passes with number 2 whatever the gender.
  const bool accord = ((tete->ATrait(2141) || tete->ATrait(2142)) && a->DonneGenreLex() == 2) ||
                      ((tete->ATrait(2138) || tete->ATrait(2140)) && a->DonneGenreLex() == 1) ||
                      ((tete->ATrait(2139) || tete->ATrait(2137) || tete->ATrait(2144)) && a->DonneNombreLex() == 2);
  if (!accord) return false;
  // 5-6.
  if (!dependant->TrouveMotPrecedent(EstDeterminantTrait1066MasculinSingulier) &&
      !dependant->EstDebutOuApresSeparateur(false))
    return false;
  c->categorieResultat = 739;
  return true;
}

bool RegleEpitheteAnteposeeNue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!(dependant->ATrait(993) || dependant->ATrait(2059)) || !tete->EstSansDependantPropre(true) ||
      !dependant->EstSansDependantPropre(true))
    return false;
  if (dependant->TrouveMotPrecedent(AAutreLectureDeterminant)) return false;
  // Same saved weight as in RegleEpitheteAnteposee, but the answer is reversed: a pair that
  // RegleTitreDeTete accepts is refused here.
  const std::uint8_t poids = c->poids;
  const bool titre = RegleTitreDeTete(c, tete, dependant);
  c->poids = poids;
  return !titre;
}

bool RegleInterjectionAdjectifNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* r150 = tete->DonneDependantDroite(150);
  SArbre* r92 = tete->DonneDependantDroite(92);
  SArbre* r94 = tete->DonneDependantDroite(94);
  // 1-3.
  if (tete->RefuseEpitheteAnteposee(dependant, r150, r92, r94)) return false;
  if (r150) {
    // A right dependant 150 must be a fixed link or the rule fails, while a dependant 92 that is
    // not one merely changes the weight.
    if (!tete->EstLienFigeVers(r150)) return false;
    if (!r150->EstSansDependantPropre(false)) c->DivisePoidsParDeux();
  }
  if (r92 && !tete->EstLienFigeVers(r92)) c->MultipliePoids(108);
  // 4-5.
  if (tete->EstTrait1122OuTrait3930EtAutres4()) return tete->EstAdjectifAppreciatifDeNom(dependant, true);
  if (!EstMotDuNoeud(dependant, 42)) return false;
  c->DivisePoidsParDeux();
  return true;
}

bool RegleCherDevantPronom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(dependant, 49) || tete->DonnePersonne() == 4) return false;
  if (!dependant->DependantsTousParmiCodes(false, {25})) return false;
  // The dependant of code 25 is optional, but if present it must be word 438 or 305.
  if (SArbre* x = dependant->DonneDependant(25); x && !EstMotDuNoeud(x, 438) && !EstMotDuNoeud(x, 305)) return false;
  if (!tete->EstSansDependantPropre(false)) return false;
  // Both edges must be free for the weight to stay unchanged; a start after a comma with text
  // running on after the head still gets the adjustment.
  if (!(ArbreEstDebutOuApresVirgule(dependant) && ArbreEstFinOuAvantVirgule(c, tete))) c->MultipliePoids(96);
  return true;
}

// The head must have no probable noun reading over its span, since this rule is meant for a
// participle head. The weight is never touched.
bool RegleGroupe637AvantParticipe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return dependant->ATrait(1082) && !ACategorieDeMot(dependant, 74) && dependant->FinitAvecSonMot(false) &&
         !ALectureNomProbable(tete);
}

bool RegleGroupe637AvantNom311(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return SontSansDependantPropre(tete, dependant) && !tete->DonneDependantDroite(56) &&
         !dependant->DonneDependantDroite(56) && tete->ATrait(1185) && tete->ATrait(1186);
}

// A chain of refusals by head category, existing dependants and agreement. Gender and number in
// step 3 are tested as bits, so gender 3 satisfies the test for 2 and number 3 the test for 1.
bool RegleGroupe637AvantNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!tete->FinitAvecSonMot(false) || !dependant->DependantsDroiteTousParmiCodes(false, {16})) return false;
  // 2.
  if (tete->DonneCategorie() == 45) {
    if (EstMotDuNoeud(tete, 925) || tete->DonneDependantGauche(317) ||
        (AInfo(tete, 1711) && dependant->ATrait(1082) && !EstOrdinalOuApresDeterminant(dependant)))
      return false;
  } else if (tete->DonneCategorie() == 68 && tete->MotATrait34()) {
    return false;
  }
  // 3.
  if (EstMotDuNoeud(dependant, 1366) && (dependant->DonneNombreLex() & 1) && (dependant->DonneGenreLex() & 2) &&
      dependant->EstImmediatementAvant(tete, false) && tete->ATrait(3937))
    return false;
  // 4.
  if (c->EvalueAccordAdjectifNom(tete, dependant) && !PropageTrait(c, 88, tete)) return false;
  // 5.
  SArbre* g151 = tete->DonneDependantGauche(151);
  // A head that already has a left dependant 151 of category 73, 74 or 75 does not take this group
  // as well.
  if (g151 && (g151->DonneCategorie() == 73 || g151->DonneCategorie() == 74 || g151->DonneCategorie() == 75))
    return false;
  // Without a left dependant 215 the rule accepts outright; with one, the head must be of category
  // 45 and pass the combined check.
  return !tete->DonneDependantGauche(215) ||
         (tete->DonneCategorie() == 45 && tete->EstSansDependantPropreEtTrait3675EtAutres(dependant, true));
}
