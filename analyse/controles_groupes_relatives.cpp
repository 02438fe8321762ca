// Checks of attachments to noun groups and pronouns: the possessive and the
// complements 94 and 389 a noun refuses, the epithet of a complement that
// belongs to the head, the relatives 483 and 485, «chacun» and the
// distributive pronouns, the highlighted element before «que», a detached
// noun group, a degree adjective, a detached clause, a complement of a
// coordination, the epicene head and a quantified group of relation 142.
// True accepts, except for the Refuse… and …Exclu(e) tests, whose true refuses.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes_refus.h"
#include "analyse/controles_nombres_avant_nom.h"
#include "analyse/controles_prepositions.h"
#include "analyse/controles_relatives.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_temps_quantites.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_personne_nombre.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/predicats_vetos_paires.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_complements_nom.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/relais_analex.h"
#include "reglages/services_reglages.h"

namespace {

// These four category codes are handed as a flag to EvalueAccordQualificatifEntreDeuxNoyaux, here
// and in VerifieGenreEpicene. RelativeSeRapporteAuComplement spells out the same four codes itself
// and adds EstDetermine, so a change to this list has to be weighed there too.
bool EstCategorieComplementNominal(SArbre* n) {
  const typCateg c = n->DonneCategorie();
  return c == 389 || c == 390 || c == 404 || c == 406;
}

}  // namespace

// ---- Determiners and complements a noun refuses -------------------------------------------

bool ContexteAnalyse::RefuseDeterminantPossessif(SArbre* nom, SArbre* determinant) {
  // One true among the five tests refuses the possessive. The two agreement tests come last and
  // count as refusals when they answer true, so a noun with trait 1247, word 925 or a left
  // dependant 317 is settled without comparing it with the determiner.
  return nom->ATrait(1247) || EstMotDuNoeud(nom, 925) || nom->DonneDependantGauche(317) ||
         EvalueAccordAdjectifNom(nom, determinant) || nom->EstNombreIncompatibleAvecVariante(determinant);
}

// Answers true when the complement's right epithet (relation 150) would rather go with the head.
// Each early return false clears one case: no epithet, an epithet compatible with the complement,
// an independent complement whose epithet has no paired marks, or an agreement test won by the
// complement. RefuseComplement389 and RefuseComplementDeNom turn a true answer into a refusal.
bool ContexteAnalyse::EstEpitheteDuComplementMalPlacee(SArbre* tete, SArbre* complement) {
  SArbre* epithete = complement->DonneDependantDroite(150);
  if (!epithete || complement->EstEpitheteCompatible631(epithete, true, false)) return false;
  if (complement->EstEnonceIndependant(this) && epithete->EstSansMarquesAppariees()) return false;
  if (EvalueAccordQualificatifEntreDeuxNoyaux(epithete, complement, tete, EstCategorieComplementNominal(complement),
                                              nullptr, true, false))
    return false;
  // Reached when no test has given the epithet to the complement. A head with trait 2040 before a
  // complement of category 404 is still let through; other pairs are reported as misplaced.
  return !(tete->ATrait(2040) && complement->DonneCategorie() == 404);
}

// True refuses. The tests on the noun alone come first, then those that need the complement: an
// infinitive already attached, the epithet that belongs to the head, and the complement that
// repeats the same noun.
bool ContexteAnalyse::RefuseComplement389(SArbre* nom, SArbre* complement) {
  if (EstMotDuNoeud(nom, 925) || nom->DonneDependantGauche(317) || nom->DonneDependant(199) ||
      nom->EstNomAvecDependant215(false) || nom->EstInfoFlexion1711OuInfoFlexion1828EtDependantDroite45())
    return true;
  // A right dependant 94 of category 405 already fills the place after the noun, so a further
  // complement passes this test only with paired marks around it. RefuseComplement94 looks at the
  // same dependant but asks for an independent complement instead.
  SArbre* infinitif = nom->DonneDependantDroite(94);
  if (infinitif && infinitif->DonneCategorie() == 405 && complement->EstSansMarquesAppariees()) return true;
  return EstNomTrait1336NonDetermine(nom) || EstEpitheteDuComplementMalPlacee(nom, complement) ||
         nom->EstRepriseDuMemeNom(complement);
}

// Shares with RefuseComplement389 the tests on word 925, dependant 317 and the 1711 or 1828
// inflection, and adds a refusal for a right dependant 42. The context serves only for the
// independence test of the infinitive case.
bool RefuseComplement94(ContexteAnalyse* c, SArbre* nom, SArbre* complement) {
  if (EstIntroduitParDependant25(complement) || nom->DonneDependantDroite(42) || EstMotDuNoeud(nom, 925) ||
      nom->DonneDependantGauche(317) || nom->EstInfoFlexion1711OuInfoFlexion1828EtDependantDroite45())
    return true;
  SArbre* infinitif = nom->DonneDependantDroite(94);
  if (infinitif && infinitif->DonneCategorie() == 405 && !complement->EstEnonceIndependant(c)) return true;
  return complement->EstInfinitifAvecDependant268(nom);
}

namespace {
// Predicates with the unused void* go to AAutreLectureMemeEtendue, which passes a user pointer
// along; those taking just a Mot* go to TrouveMotPrecedent, TrouveMotSuivant and
// AAutreLectureSelon. The signature has to follow the search the predicate is given to.
bool EstNumeralOrdinal75(Mot* m, void*) { return m->EstCategorie(75); }
}  // namespace

namespace {

// Heuristic of ours: «par personne» closing a sentence with no verb before it
// is its noun's: no verb is there to take it («Un repas à 10 euros par
// personne.», «Un billet par personne.»).
bool EstParPersonneSansVerbe(ContexteAnalyse* c, SArbre* groupe) {
  // The search for a verb starts at the group's own word, so a group without a word answers false
  // and RefuseComplementDeNomIntroduit keeps its refusal.
  return groupe->TermineLaPhrase(c) && groupe->mot &&
         !groupe->mot->ChercheMotAGauche(EstParticipeOuVerbeProbableSaufOrigine1A5, false, 0);
}

}  // namespace

// True refuses. The rules form a chain in which the first that holds decides, and reaching the end
// leaves just the «par personne» test. sansDependant is computed once because two rules further
// down accept their refusal only for a noun with no dependant of its own.
bool ContexteAnalyse::RefuseComplementDeNomIntroduit(SArbre* nom, SArbre* complement) {
  const bool sansDependant = nom->EstSansDependantPropre(false);
  if (nom->EstRepetitionMemeSens(complement, true, true)) return true;
  // Heuristic of ours: after a date («l'été dernier»), the place or time
  // group is the verb's («Ils se sont mariés l'été dernier en Bretagne»).
  if (EstDateAvantGroupeIntroduit(nom, complement)) return true;
  // Heuristic of ours: so after a span of time that «tout» opens («tout
  // l'été»): a group introduced by «pour», «avec»… is the verb's («Ils se
  // sont entraînés tout l'été pour le marathon»).
  if (EstDureeApresToutAvantGroupeIntroduit(nom, complement)) return true;
  // Three kinds of noun lead to this refusal: a category 45 with inflection information 1664, word
  // 331 and word 294. Each needs both a bare noun and a complement recognised by
  // EstHuitOuQuinzeJoursEn, so a noun with a dependant of its own goes on to the next rules.
  if (((nom->DonneCategorie() == 45 && nom->AInfoFlexion(1664)) || EstMotDuNoeud(nom, 331) ||
       EstMotDuNoeud(nom, 294)) &&
      sansDependant && complement->EstHuitOuQuinzeJoursEn())
    return true;
  // PenaliseSelonRelation94 answers in the opposite direction to its neighbours: its false
  // refuses, while the five other tests refuse on true. Being first, it runs for each pair that
  // gets this far, and a false from it skips the rest.
  if (!PenaliseSelonRelation94(nom, complement) || nom->EstInterjectionAvecComplement(complement) ||
      EstNomTrait1336NonDetermine(nom) || nom->EstInfoFlexion1711OuInfoFlexion1828EtDependantDroite45() ||
      nom->EstRepriseDuMemeNom(complement) || RegleComplementDeFois(this, nom, complement))
    return true;
  SArbre* introducteur = complement->DonneIntroducteur();
  // Here the introducer is tested before its trait is read, since a complement may have none. Word
  // 1466 is excepted from the trait 3555 rule, and the noun must be bare and preceded by a word
  // that EstCategNom45EtInfoFlexion1664 accepts.
  if (nom->ATrait(1107) && introducteur && introducteur->ATrait(3555) && !EstMotDuNoeud(introducteur, 1466) &&
      sansDependant && nom->TrouveMotPrecedent(EstCategNom45EtInfoFlexion1664))
    return true;
  if (nom->DonneDependantGauche(317) || EstMotDuNoeud(nom, 925) ||
      (EstMotDuNoeud(nom, 899) && EstMotDuNoeud(introducteur, 1466)) || EstIntroduitParDependant25(complement))
    return true;
  // The noun must have another reading of category 75 over the same extent, and the complement no
  // left dependant outside relation 244. With a further left dependant, such as a determiner in
  // relation 122, the rule does not apply.
  if (EstMotDuNoeud(introducteur, 1445) && complement->DependantsGaucheTousParmiCodes(false, {244}) &&
      EstGroupe436Exclu(complement) && nom->AAutreLectureMemeEtendue(EstNumeralOrdinal75, nullptr))
    return true;
  // A complement that runs past its own word escapes this refusal, as does one introduced by word
  // 1461 or a noun preceded by a word that EstNomTrait3715 accepts.
  if (!EstMotDuNoeud(introducteur, 1461) && complement->FinitAvecSonMot(false) && nom->AInfoFlexion(1717) &&
      complement->ATrait(1114) && !nom->TrouveMotPrecedentDebutant(EstNomTrait3715))
    return true;
  // A right dependant 42 blocks the complement unless it carries trait 1343. Without such a
  // dependant the first half is false and just the «près» half can refuse.
  SArbre* d42 = nom->DonneDependantDroite(42);
  // A «près» group is a noun's complement only when the noun has trait 4051.
  if ((d42 && !d42->ATrait(1343)) || (EstMotDuNoeud(introducteur, MotFixePresPrep1467) && !nom->ATrait(4051)))
    return true;
  // The last refusal has an exception: in «Un billet par personne.» the group closes the sentence
  // and no verb stands on its left, so EstParPersonneSansVerbe answers true and the complement is
  // kept. With a verb before the group, the refusal holds.
  return ArbreEstMotPersonneNOuPersonnePronIndefEtConditionEtMotParPrep(complement) &&
         !EstParPersonneSansVerbe(this, complement);
}

namespace {
// A right dependant, at any depth of right dependants, of a category of group 601.
bool ADescendantDroiteGroupe601(SArbre* n, int profondeur = 0) {
  // The bound stops the recursion on a very deep tree or on a cycle. The starting node is depth 0,
  // so nodes down to depth 32 have their links read, and a match below that counts as absent.
  if (profondeur > 32) return false;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    // Left links and empty slots are skipped, so the walk follows the right edge alone. The
    // dependant's own category is tested before descending into it.
    if (!(l.indicateurs & kLienADroite) || !l.dependant) continue;
    if (EstCategorieDansGroupe(l.dependant->DonneCategorie(), 601) ||
        ADescendantDroiteGroupe601(l.dependant, profondeur + 1))
      return true;
  }
  return false;
}
bool EstLectureNomProbableRelative(Mot* m, void*) { return EstNomProbable(m); }
bool EstLectureDurer(Mot* m, void*) { return m->EstMotFixe(1647); }
// A verbal node of mode bit 16 and compound tense bit 1, «faire» or not.
bool EstVerbeInfinitifSimple(SArbre* n) {
  // Both tests look for a bit, not for an exact value: a node with modes 48 (32 + 16) passes, and
  // one with modes 32 fails. Where a verb must have mode 16 alone, the code compares with ==
  // instead, as PenaliseGroupeNominalDetache does.
  return n->EstVerbe() && (n->DonneTraitsVerbaux() & 16) && (n->DonneTempsCompose() & 1);
}
bool EstFaireInfinitifSimple(SArbre* n) { return EstMotDuNoeud(n, 1679) && EstVerbeInfinitifSimple(n); }
bool EstVerbeOuAuxiliaireMode32(Mot* m, void*) {
  // The equality asks for mode 32 and nothing else: a reading whose modes are 34 (32 + 2) fails.
  // The users of this predicate look for a noun that could also be such a verb form.
  return (m->EstCategorie(151) || m->EstCategorie(206)) && m->DonneModes() == 32;
}
bool EstLectureDeterminant53(Mot* m) { return m->EstCategorie(53); }
}  // namespace

// Mostly works through the weight: the tests multiply or halve it one after the other, and their
// effects add up. The single refusal is the façon or manière case near the end.
bool PenaliseComplementDeNom(ContexteAnalyse* c, SArbre* nom, SArbre* complement) {
  SArbre* introducteur = complement->DonneIntroducteur();
  if (introducteur && introducteur->ATrait(1363)) c->MultipliePoids(115);
  if (nom->mot && nom->mot->ATraitLexical64() && !nom->TrouveMotPrecedent(EstLectureDeterminant53))
    c->MultipliePoids(96);
  // The two reductions above apply to whatever pair comes in. From here on the rules concern a
  // noun of category 45 with a complement of category 436, and another pair is accepted with the
  // weight it has.
  if (!ACategorieDeMot(nom, 45) || complement->DonneCategorie() != 436) return true;
  const bool apresDeterminantMS = nom->TrouveMotPrecedent(EstDeterminantTrait1066MasculinSingulier) != nullptr;
  // MotFixeToutN in the singular after a masculine singular determiner is halved, then halved
  // again when the complement has syntactic trait 21: a weight of 128 becomes 64, then 32.
  if (EstMotDuNoeud(nom, MotFixeToutN) && nom->DonneNombreLex() == 1 && apresDeterminantMS) {
    c->DivisePoidsParDeux();
    if (complement->ATraitSyntaxique(21)) c->DivisePoidsParDeux();
  }
  // The noun could be read as a verb form of mode 32 instead, as it is singular, of gender 1,
  // stands after a masculine singular determiner and has nothing attached after its word. Drawback
  // applies unless the complement's word has LexieADrapeau0.
  if (nom->DonneNombreLex() == 1 && nom->AAutreLectureMemeEtendue(EstVerbeOuAuxiliaireMode32, nullptr) &&
      nom->DonneGenreLex() == 1 && apresDeterminantMS && nom->FinitAvecSonMot(false) && complement->mot &&
      !complement->mot->LexieADrapeau0())
    c->MultipliePoids(89);
  if (ADescendantDroiteGroupe601(nom)) c->MultipliePoids(44);
  // The second reduction is nested in the first: 108 for a noun with information 1711 and an
  // unmarked complement, then 89 on top when a number of category 69 in relation 215 stands right
  // before the noun.
  if (complement->EstSansMarquesAppariees() && nom->AInfoFlexion(1711)) {
    c->MultipliePoids(108);
    SArbre* nombre = nom->DonneDependantGauche(215);
    if (nombre && nombre->DonneCategorie() == 69 && nombre->EstImmediatementAvant(nom, false)) c->MultipliePoids(89);
  }
  // The rest weighs a noun that already has a right epithet against an introduced complement. If
  // either the introducer or the epithet is missing, there is nothing to compare and the pair is
  // accepted.
  if (!introducteur || !nom->DonneDependantDroite(150)) return true;
  if (EstMotDuNoeud(introducteur, MotFixeDePrep) && nom->EstImmediatementAvant(introducteur, false) &&
      nom->AdmetRegimeCode(4145, introducteur, true, 5, 2612)) {
    // A noun admitting regime 4145 with this introducer, directly before it, would take the
    // complement ahead of its epithet. For façon or manière the attachment is refused outright;
    // for other nouns it only loses weight.
    if (ArbreEstMotFaconOuManiere(nom)) return false;
    c->MultipliePoids(89);
  }
  return true;
}

namespace {
bool ATraitSyntaxique21(SArbre* n) { return n->ATraitSyntaxique(21); }
bool EstPointFinal(Mot* m) { return m->EstCategorie(180); }

// The weight of a place, time or nominal complement of a noun whose
// introducer takes noun complements freely (trait 421 at its full value).
void PenaliseComplementPrepositionnelDeNom(ContexteAnalyse* c, SArbre* complement, SArbre* nom) {
  // sortie is filled by EvalueComplementPrepositionnel and read again near the end. That call has
  // to stay first in the condition: placed after the two other tests, it would be skipped whenever
  // one of them answered true, and sortie would keep its 0.
  std::uint8_t sortie = 0;
  if (!c->EvalueComplementPrepositionnel(complement, true, true, &sortie, false) &&
      !complement->EstComplementDeLieuPrepositionnel(true, false) && !complement->EstComplementNominal(false))
    return;
  // From here on a return means that the complement is natural enough to keep its weight. A
  // complement that meets none of these exemptions falls through to the single factor of 115.
  if (EstComplementDeMoyenIsole(c, complement)) return;
  SArbre* i = complement->DonneIntroducteur();
  if (EstMotDuNoeud(i, MotFixeEnPrep)) {
    // After MotFixeEnPrep several descriptions exempt the complement. The last is the narrowest:
    // informations 1668 and 1641 together, a word whose case state is not 6, and no dependant
    // outside relation 244.
    if (complement->AInfoFlexion(1831) || (complement->ATrait(345) && ACategorieDeMot(complement, 68))) return;
    if (complement->AdmetRegimeEn2612(i)) {
      if (complement->AInfoFlexion(1695)) return;
      if (complement->AInfoFlexion(1668) && complement->AInfoFlexion(1641) && complement->mot &&
          complement->mot->DonneEtatCasse() != 6 && complement->DependantsTousParmiCodes(false, {244}))
        return;
    }
  }
  if (EstMotDuNoeud(i, MotFixeSansPrep) && complement->AdmetRegimeCode(4141, i, true, 5, 2612)) return;
  // A non-zero sortie spares the weight just for a noun of category 45 with trait 1300; for other
  // heads the value has no effect.
  if (sortie && ACategorieDeMot(nom, 45) && nom->ATrait(1300)) return;
  c->MultipliePoids(115);
}

// The weight of a noun complement by the value v of its introducer's trait 421.
void PenaliseComplementSelonIntroducteur(ContexteAnalyse* c, SArbre* complement, SArbre* i, std::uint8_t v, SArbre* nom,
                                         bool option) {
  const bool par = EstMotDuNoeud(i, MotFixeParPrep);
  // With option set, a noun with information 1862 exempts the complement after MotFixeApresPrep or
  // MotFixeAvantPrep1432 at once. After MotFixeParPrep the complement must have information 1862
  // as well and pass EstConditionSaufTrait1127.
  if (option && nom->AInfoFlexion(1862) &&
      (EstMotDuNoeud(i, MotFixeApresPrep) || EstMotDuNoeud(i, MotFixeAvantPrep1432) ||
       (par && complement->AInfoFlexion(1862) && complement->EstConditionSaufTrait1127())))
    return;
  // For MotFixeParPrep the two sides are exempted when they are of the same kind: both of category
  // 744, or both with information 1703. A noun with 1703 also accepts a cardinal other than one
  // whose right dependant 42 has trait 1343.
  if (par) {
    if (ACategorieDeMot(complement, 744) && ACategorieDeMot(nom, 744)) return;
    if (nom->AInfoFlexion(1703)) {
      if (complement->AInfoFlexion(1703)) return;
      SArbre* d42 = complement->DonneDependantDroite(42);
      if (EstCardinalSansUn(complement) && d42 && d42->ATrait(1343)) return;
    }
  }
  // A noun that opens its segment and a complement that closes it make up the segment between
  // them, so no verb competes there for the complement and the weight is kept.
  if ((ArbreEstDebutOuApresVirgule(nom) || nom->EstDebutOuApresSeparateur(true)) &&
      ArbreEstFinOuAvantVirgule(c, complement))
    return;
  // A complement that closes the sentence with no word of category 180 after it also keeps its
  // weight, as at the end of a title without a full stop.
  if (complement->TermineLaPhrase(c) && !complement->TrouveMotSuivant(EstPointFinal)) return;
  // The trait value is on a scale where 128 is full; it goes through whole percents and back, and
  // both divisions truncate. For v = 100, 100 * 100 / 128 gives 78, and 78 * 128 / 100 gives 99,
  // so the factor is 99 and not 100. v = 64 gives 50, then 64 exactly.
  const unsigned pourcent = v * 100u / 128u;
  c->MultipliePoids(static_cast<std::uint8_t>(pourcent * 128u / 100u));
  if (option && !complement->EstDetermine()) {
    // A second reduction, with option set, for an undetermined complement whose right epithet is
    // an independent statement. It comes after the factor drawn from the trait and multiplies with
    // it.
    SArbre* e = complement->DonneDependantDroite(150);
    if (e && e->EstEnonceIndependant(c)) c->MultipliePoids(115);
  }
}
}  // namespace

// Chooses the weighting by trait 421 of the introducer, then applies two corrections common to the
// three paths: the paired marks and the shape of the complement. The introducer i is read at once,
// so the caller must pass one that exists. The method has no refusal: its effect is on the weight
// and on the trait it propagates.
void ContexteAnalyse::PenaliseComplementIntroduit(SArbre* complement, SArbre* nom, SArbre* i, bool option) {
  if (i->ATrait(421)) {
    const std::uint8_t v = i->DonneValeurTraitOctet(421);
    // 128 is the full value and has its own function with exemptions by construction. Other values
    // go to the function that turns the value itself into a factor, where 128 would change
    // nothing.
    if (v == 128)
      PenaliseComplementPrepositionnelDeNom(this, complement, nom);
    else
      PenaliseComplementSelonIntroducteur(this, complement, i, v, nom, option);
  } else {
    // An introducer without trait 421 costs a fixed 108 and hands on trait 117. If a right
    // dependant of the complement has syntactic trait 21, the weight has already taken a factor of
    // 44 before that.
    PropageTrait(this, 117, complement);
    if (complement->ChercheDansDependantsDroite(ATraitSyntaxique21, false)) MultipliePoids(44);
    MultipliePoids(108);
  }
  // Paired marks cost 108 and the second test is then skipped. Without marks, a true from
  // VerifieDependantNonPonctue halves the weight, so here its true is the unfavourable answer.
  if (!complement->EstSansMarquesAppariees())
    MultipliePoids(108);
  else if (VerifieDependantNonPonctue(this, nom, complement))
    DivisePoidsParDeux();
  // f stays true for a complement that is neither a category 45 nor a category 68 with trait 345.
  // Those two kinds have to earn it: a determiner, a date reading, or the absence of both right
  // dependants 271 and 225. A bare noun with a dependant 271 that is no date leaves f false and
  // costs 96 below.
  bool f = !ACategorieDeMot(complement, 45) && !(ACategorieDeMot(complement, 68) && complement->ATrait(345));
  if (!f)
    f = complement->EstDetermine() || complement->EstNomNonDetermineDate() ||
        (!complement->DonneDependantDroite(271) && !complement->DonneDependantDroite(225));
  if (!(f && !nom->AParticipeLieAvant(complement) && !complement->EstAnneeApresEnOuDepuis() &&
        (!complement->EstSansMarquesAppariees() || !nom->DonneDependantDroite(225))))
    MultipliePoids(96);
}

// Accepts in every case: the verdict is carried by the weight alone. Penalties from the noun's
// other complements, its epithet and the complement's own epithet multiply together.
bool ContexteAnalyse::PenaliseComplement404DeNom(SArbre* nom, SArbre* complement) {
  const bool sansMarques = complement->EstSansMarquesAppariees();
  if (EstLocutionNominaleFigee(complement) || !sansMarques) MultipliePoids(108);
  // Both causes share one factor of 96, so a complement meeting the two of them is not penalised
  // twice. A month without other dependants is spared when the noun is the first or last word by
  // ArbreEstMotFinOuDebut.
  if ((sansMarques && nom->DonneDependantDroite(225)) ||
      (ArbreEstMoisSansAutreDependant(complement) && !ArbreEstMotFinOuDebut(nom)))
    MultipliePoids(96);
  // The noun already has a right dependant 92, and one introduced by MotFixeDans, MotFixeSurPrep
  // or MotFixePourPrep quarters the weight. The shift drops the remainder: 128 becomes 32, 7
  // becomes 1, and a weight below 4 becomes 0.
  SArbre* c92 = nom->DonneDependantDroite(92);
  if ((nom->ATrait(2532) &&
       complement->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeMode16SansDoute(m); }, nullptr)) ||
      (c92 && (c92->IntroducteurEstMot(MotFixeDans) || c92->IntroducteurEstMot(MotFixeSurPrep) ||
               c92->IntroducteurEstMot(MotFixePourPrep))))
    poids = static_cast<std::uint8_t>(poids >> 2);
  // An epithet already between the noun and the complement can bring up to three separate
  // reductions. The mask 0x50 covers the bits 0x40 and 0x10 of the first mark byte, and one of the
  // two is enough.
  if (SArbre* e = nom->DonneDependantDroite(150)) {
    if (ACategorieDeMot(e, 51) && e->ATrait(2536) && e->DonneValeurTraitOctet(2536) == 128) MultipliePoids(89);
    if ((ACategorieDeMot(e, 208) && (marquesCoocs[0] & 0x50)) ||
        e->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipe208Trait2683(m); }, nullptr))
      MultipliePoids(96);
    // An epithet that does not end with its own word has something attached after it, which could
    // take the complement as well, so the weight is quartered.
    if (!e->FinitAvecSonMot(false)) poids = static_cast<std::uint8_t>(poids >> 2);
  }
  bool fige = false, marque = false;
  // fige and marque are filled by the lookup and must both stay false. The epithet of the
  // complement counts against the attachment when it could agree with the noun too: genders and
  // numbers are bit sets, so 3 and 1 share a bit while 2 and 1 do not.
  SArbre* a = complement->DonneDependantDroiteEtIndicateurs(150, &fige, &marque);
  if (a && !fige && !marque && nom->ATrait(1110) && !complement->ATrait(1110) && a->AInfoFlexion(1641) &&
      (nom->DonneGenreLex() & a->DonneGenreLex()) && (nom->DonneNombreLex() & a->DonneNombreLex()))
    MultipliePoids(96);
  return true;
}

namespace {
bool EstPrepositionFrequente4(Mot* m, void*) { return EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m); }
bool EstLectureNomPropre(Mot* m, void*) { return m->EstCategorie(68); }
bool EstLectureDeterminant54(Mot* m, void*) { return m->EstCategorie(54); }
bool EstNombreJourDuMois(Mot* m) {
  // Both bounds are included: 1 and 31 are days of the month, 0 and 32 are not.
  return m->EstCategorie(69) && m->DonneValeurNumerique() >= 1 && m->DonneValeurNumerique() <= 31;
}
bool EstADeOuPrepositionFrequente(Mot* m) {
  return m->EstCategorie(5) || m->EstCategorie(6) || EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m);
}
bool EstNomTrait1120Ou4094(Mot* m) { return m->EstCategorie(45) && (m->ATrait(1120) || m->ATrait(4094)); }
}  // namespace

// Callback of the search in PenaliseComplement635DeNom: x is a right dependant of the noun and y
// the complement passed along with it.
bool EstEpitheteConcurrente(ContexteAnalyse* c, SArbre* x, SArbre* y) {
  // For a dependant of category 208 the context's co-occurrence marks decide alone; its traits and
  // the complement are not looked at. Dependants that are neither 208 nor 51 do not compete.
  if (ACategorieDeMot(x, 208)) return (c->marquesCoocs[0] & 0x50) != 0;
  if (!ACategorieDeMot(x, 51)) return false;
  if (x->ATraitValeur128(2537)) return true;
  // An adjective with trait 2537 at 128 has already competed. The weaker traits, 434 or 2570 at
  // 128, count just when the complement is of one of these four kinds.
  if (!y->AInfoFlexion(1703) && !y->AInfoFlexion(1717) && !y->AInfoFlexion(1862) && !ACategorieDeMot(y, 744))
    return false;
  return x->ATrait(434) || x->ATraitValeur128(2570);
}

// Runs through a numbered list of independent adjustments and returns true on each of its three
// exits, so a caller learns the judgement from the weight. Steps may pile up: paired marks and a
// quantity expression give 108 and then 96.
bool ContexteAnalyse::PenaliseComplement635DeNom(SArbre* nom, SArbre* complement) {
  const bool sansMarques = complement->EstSansMarquesAppariees();
  // 1.-3. Paired marks, a competing epithet, a quantity expression.
  if (!sansMarques) MultipliePoids(108);
  if (nom->ChercheDansDependantsDroiteCtxAvec(EstEpitheteConcurrente, this, complement, false) ||
      (sansMarques && nom->DonneDependantDroite(225)) ||
      (nom->AAutreLectureMemeEtendue(EstPrepositionFrequente4, nullptr) && complement->EstNomAvecDeterminantDefini(2)))
    MultipliePoids(96);
  // The two quantity tests share one branch, so matching both has the effect of matching one.
  // MotFixePersonnePronIndef as the complement is treated more severely: halved instead of a
  // factor of 96.
  if (EstExpressionDeQuantiteAvec2275(nom, complement, true) ||
      nom->EstExpressionDeQuantiteAvec2274(complement, true)) {
    if (EstMotDuNoeud(complement, MotFixePersonnePronIndef))
      DivisePoidsParDeux();
    else
      MultipliePoids(96);
  }
  // 4. An epithet or a participle of the noun that the complement would rather follow.
  bool fige = false, marque = false;
  SArbre* e = nom->DonneDependantDroiteEtIndicateurs(150, &fige, &marque);
  // Three separate reasons lead to the same single factor of 89. In the last, a participle of
  // category 208 ends exactly where the complement starts, and trait 381 or a co-occurrence shows
  // that the participle itself could take the complement.
  if ((e && !e->DependantsDroiteTousParmiCodes(false, {208, 17}) && !complement->EstEnonceIndependant(this)) ||
      complement->EstComplementDeNombre(nom) ||
      (e && ACategorieDeMot(e, 208) && e->FinitAvecSonMot(false) && !fige &&
       e->DonneFin() == complement->DonneDebut() &&
       (e->ATrait(381) || e->DonneCoocsSelon(4, 2537, 0) || e->DonneCoocsSelon(6, 2537, 0))))
    MultipliePoids(89);
  // 5. The complement's determiner.
  SArbre* d = complement->DonneDependantGauche(122);
  // A complement with a determiner enters this step just when its category is 411. Without a
  // determiner, a proper name with trait 1297 next to a noun that is or may be of category 68 is
  // halved. With one, a trait 1066 determiner of number 2 after a trait 1064 determiner costs 96.
  if (complement->DonneCategorie() == 411 || !d) {
    if (!d) {
      if (ACategorieDeMot(complement, 68) && complement->ATrait(1297) &&
          (ACategorieDeMot(nom, 68) || nom->AAutreLectureMemeEtendue(EstLectureNomPropre, nullptr)))
        DivisePoidsParDeux();
    } else if (d->ATrait(1066) && d->DonneNombreLex() == 2 && nom->TrouveMotPrecedent(EstDeterminantTrait1064)) {
      MultipliePoids(96);
    }
  }
  // 6. A date: the day of the month and a complement that is not a figure.
  if (nom->AInfoFlexion(1711) &&
      (ArbreEstJourDuMois(nom->DonneDependantGauche(215)) || nom->TrouveMotPrecedent(EstNombreJourDuMois)) &&
      !complement->AInfoFlexion(1862) && !(complement->mot && EstFormeNumerique(complement->mot)))
    MultipliePoids(96);
  // 7.
  if (sansMarques && ADescendantDroiteGroupe601(nom)) MultipliePoids(44);
  // 8. A noun that may also be a determiner.
  if (nom->AAutreLectureMemeEtendue(EstLectureDeterminant54, nullptr) && !complement->ATraitSyntaxique(21) &&
      nom->VerifieLienAvecAutreNoeud(complement, true) &&
      (ArbreEstDebutOuApresVirgule(nom) || nom->TrouveMotPrecedent(EstADeOuPrepositionFrequente)))
    DivisePoidsParDeux();
  // 9. «Personne» alone before a proper name and a number making the whole
  //    sentence: quartered (the setting that would halve instead is not mapped).
  if (nom->ATrait(1183) && nom->DonneNoeudPorteur()->nbLiens == 0 && EstEnDebutDePhrase(nom, this) &&
      EstEnFinDePhrase(complement, this) && ACategorieDeMot(complement->DonneNoyauDroit(), 69) && sansMarques &&
      complement->ATrait(1181) &&
      (ACategorieDeMot(complement, 68) || (complement->DoitPrendreMajuscule(false) && d && d->ATrait(1066))) &&
      complement->DependantsGaucheTousParmiCodes(false, {249, 122}) &&
      complement->DependantsDroiteTousParmiCodes(false, {45}))
    DivisePoidsParQuatre();
  // 10.
  if (nom->AInfoFlexion(1674) && nom->TrouveMotPrecedent(EstNomTrait1120Ou4094)) DivisePoidsParDeux();
  // 11.
  if (!EstCategorieDansGroupe(nom->DonneCategorie(), 728)) return true;
  // This exception spares a category 724 noun preceded by a word of category 53 from the halving
  // below, unless its word has EstFormeCompatibleVoisine. Other nouns of group 728 reach the
  // halving.
  if (nom->DonneCategorie() == 724 && nom->mot && !nom->mot->EstFormeCompatibleVoisine() &&
      nom->TrouveMotPrecedent(EstLectureDeterminant53))
    return true;
  DivisePoidsParDeux();
  return true;
}

// False refuses, and it occurs solely for a complement of category 109 that ends with its own
// word. The other rules act on the weight.
bool ContexteAnalyse::VerifieComplement633DeNom(SArbre* nom, SArbre* complement) {
  const bool sansMarques = complement->EstSansMarquesAppariees();
  SArbre* det = complement->DonneDependantGauche(122);
  SArbre* x = complement->DonneDependantGauche(245);
  // ronde describes a closely built pair: word 1255 after a noun with trait 3934, a determiner
  // 1066 of number 1, left dependants in relations 122 and 245 alone, and a start right at the end
  // of the noun's word. It lifts just the regime 4138 objection below, not the other causes.
  const bool ronde = EstMotDuNoeud(complement, 1255) && nom->ATrait(3934) &&
                     complement->EstDeterminantTrait1066MemeNombre(1) &&
                     complement->DependantsGaucheTousParmiCodes(false, {122, 245}) && nom->mot &&
                     complement->DonneDebut() == nom->mot->DonneFin();
  // Four alternative causes for one factor of 108: paired marks, a complement fit to stand alone,
  // a left dependant 245 whose regime the complement admits, and certain determiners. A feminine
  // singular determined noun is exempt from the second cause.
  if (!sansMarques ||
      ((AccepteSiSansMotSuivant(complement, false) || complement->AInfoFlexion(1641)) &&
       !complement->EstNomFemininDetermineSingulier()) ||
      (x && complement->AdmetRegimeCode(4138, x, true, 2, 2616) && !ronde) ||
      (det && (EstMotDuNoeud(det, 489) || EstMotDuNoeud(det, 486) || EstMotDuNoeud(det, 496) ||
               EstMotDuNoeud(det, 497) || det->ATrait(1068) || det->ATrait(1072))))
    MultipliePoids(108);
  // A dependant 45 counts when it touches the complement and EstNombreLieAuComplement ties the
  // two; the number would then go with the complement instead of with the noun.
  SArbre* d45 = nom->DonneDependantDroite(45);
  if (ACategorieDeMot(complement, 87) || (sansMarques && nom->DonneDependantDroite(225)) ||
      nom->AParticipeLieAvant(complement) ||
      (d45 && d45->DonneFin() == complement->DonneDebut() && EstNombreLieAuComplement(d45, complement, false)))
    MultipliePoids(96);
  if (nom->AInfoFlexion(1711)) MultipliePoids(76);
  // A pronoun of category 109 that carries something after its word is penalised and goes on. A
  // pronoun ending with its own word faces a stricter test that can refuse.
  if (ACategorieDeMot(complement, 109)) {
    if (!complement->FinitAvecSonMot(false)) {
      MultipliePoids(96);
    } else {
      // The refusal for a final «vous» comes before the two permissions below, so neither the
      // noun's place in the sentence nor trait 89 can lift it.
      if (nom->EstBienEnTete() && EstVousFinal(complement)) return false;
      const bool trait89 = nom->mot && nom->mot->ATraitsLexicaux(MasqueTrait(89));
      // The pronoun is admitted when the noun opens the sentence or when its word has lexical
      // trait 89. With the trait, 89 is handed on as well, even if the noun also opens the
      // sentence.
      if (!EstEnDebutDePhrase(nom, this) && !trait89) return false;
      if (trait89) PropageTrait(this, 89, nom);
    }
  }
  if (det && det->ATrait(1064) && det->DonneNombreLex() == 2) MultipliePoids(96);
  // The noun's epithet has gender 1 and number 1 exactly and could also be a verb of mode 32 with
  // trait 2682. Readings whose origin lies between 1 and 5 are left out of that comparison.
  SArbre* e = nom->DonneDependantDroite(150);
  if (e && e->DonneGenreLex() == 1 && e->DonneNombreLex() == 1 &&
      e->AAutreLectureMemeEtendue(
          [](Mot* m, void*) {
            return m->ATrait(2682) && (m->EstCategorie(151) || m->EstCategorie(206)) && m->DonneModes() == 32 &&
                   !m->EstOrigineEntre1Et5(false);
          },
          nullptr))
    MultipliePoids(96);
  return true;
}

// True when the only left link of autre is a relation 43 whose word has the same category and the
// same sense as this node's word. Right links are ignored. With no left link, reprise stays null
// and the answer is false.
bool SArbre::EstRepriseDuMemeNom(SArbre* autre) {
  SArbre* reprise = nullptr;
  for (std::uint8_t i = 0; i < autre->nbLiens; ++i) {
    const LienArbre& l = autre->liens[i];
    if (!(l.indicateurs & kLienAGauche)) continue;
    // A second left link, or a left link of another relation, ends the search at once. Left
    // relations 43 and 122 together therefore give false in either order.
    if (reprise || l.relation != 43) return false;
    reprise = l.dependant;
  }
  return reprise && reprise->mot && mot && reprise->mot->DonneCategorie() == mot->DonneCategorie() &&
         reprise->mot->AMemeSens(mot);
}

bool SArbre::AComplement194IntroduitParDe() {
  // The dependant 194 must exist and be introduced by a word of category 6; a missing dependant
  // gives false.
  SArbre* complement = DonneDependant(194);
  return complement && complement->EstCategorieDeLIntroducteur(6);
}

// ---- Relatives ---------------------------------------------------------------------------

namespace {

// The relative «que» (126) or a word of origin 1-5.
bool EstQueOuOrigine1A5(SArbre* n) {
  return n->DonneCategorie() == 126 || (n->mot && n->mot->EstOrigineEntre1Et5(true));
}

bool ATrait2638(SArbre* n) { return n->ATrait(2638); }
bool ATrait2639(SArbre* n) { return n->ATrait(2639); }

// «de» (6) right before the node, with a negative adverb (21) right before it.
bool EstDeApresNegation(SArbre* n) {
  Mot* de = n->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(6); });
  // Either search may come back empty, and a word may have no analysis attached: each of these
  // cases ends in false. The second search uses the start position of «de», so the adverb has to
  // end exactly there.
  const RelaisAnalex* a = de ? de->DonneAnalex() : nullptr;
  return a && a->TrouveMotFinissantAPosition(de->DonneDebut(), [](Mot* m) { return m->EstCategorie(21); }, false,
                                             false) != nullptr;
}

// «avoir» whose dependant 85 (406 or 345) starts where its word ends.
bool EstAvoirAvecComplement85(SArbre* r) {
  if (!EstMotDuNoeud(r, 1569) || !r->mot) return false;
  SArbre* d = r->DonneDependant(85);
  return d && (d->DonneCategorie() == 406 || d->DonneCategorie() == 345) && d->DonneDebut() == r->mot->DonneFin();
}

}  // namespace

// The relative clause R of the antecedent N (a noun group 510 or 631).
bool ContexteAnalyse::VerifieRelativeDeLAntecedent(SArbre* n, SArbre* r) {
  // False refuses. The clause's category selects one block: 480, then 488 to 492, then 454. The
  // two groups of tests at the end run for every category that gets there, so their factors add to
  // those of the block.
  ContexteAnalyse* c = this;
  SArbre* complement = n->DonneDependantDroite(92);
  const std::uint16_t cr = r->DonneCategorie();
  // The noun and the clause fill the whole sentence, and the noun could also be a verb or an
  // auxiliary. The factor of 108 leaves room for that other reading.
  if (n->DonneCategorie() == 45 && n->EstSansDependantPropre(false) && CommenceLaPhrase(n) &&
      ArbreEstCategNoeud488A492(r) && r->TermineLaPhrase(c) &&
      n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit8(m); }, nullptr))
    c->MultipliePoids(108);
  if (cr == 480) {
    const bool que = r->ChercheDependantGaucheRecursif(EstQueOuOrigine1A5) != nullptr;
    if (n->ATrait(2481) && que) c->DivisePoidsParDeux();
    bool dont = false;
    SArbre* d69 = r->DonneDependantGauche(69);
    if (d69 && d69->DonneCategorie() == 136) {
      // Façon and manière escape the factor, but dont is set for them too, because the agreement
      // test below needs to know that the clause has a dependant of category 136.
      if (!ArbreEstMotFaconOuManiere(n)) c->MultipliePoids(76);
      dont = true;
    }
    SArbre* d178 = r->DonneDependantGauche(178);
    SArbre* verbe = DonneNoeudVerbeConjugue(r);
    SArbre* sujet = r->DonneDependantGauche(295);
    // A verb of number 2 whose subject is singular, in a clause whose antecedent is a plural group
    // 510: the verb seems to have taken its number from the antecedent. Syntactic trait 21 on the
    // clause or a coordinated antecedent switches the test off.
    if (!r->ATraitSyntaxique(21) && (dont || (d178 && d178->DonneCategorie() == 136)) && verbe &&
        verbe->DonneNombreLex() == 2 && ArbreEstVerbeConjugableSansForme(verbe) && sujet &&
        (sujet->DonneCategorie() == 510 || sujet->DonneCategorie() == 68) &&
        ArbreEstSingulierOuDetermineSingulier(sujet) && n->DonneCategorie() == 510 && ArbreEstPluriel(n) &&
        !n->EstCoordination()) {
      // With a «que» found on the left, or a word of origin 1 to 5, the mismatch refuses the
      // clause. Otherwise it costs 96 when antecedent and clause span the sentence, and 108
      // elsewhere.
      if (que) return false;
      c->MultipliePoids(CommenceLaPhrase(n) && r->TermineLaPhrase(c) ? 96 : 108);
    }
  } else if (ArbreEstCategNoeud488A492(r)) {
    if (EstAttributQueApresNomExclamatif(n, r)) return false;
    if (complement) {
      if (n->EstNomAvecComplementAdjacent(true)) c->MultipliePoids(108);
      SArbre* objet = r->DonneDependantGauche(81);
      // In a compound form whose object 81 is of category 126, the participle may agree with the
      // noun's complement instead of the noun. The comparison then says that the clause belongs to
      // the complement, and the weight takes a strong factor of 44.
      if (r->EstFormeComposee() && objet && ACategorieDeMot(objet, 126) &&
          c->RelativeSeRapporteAuComplement(complement, n, r, false))
        c->MultipliePoids(44);
    }
    if (n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(131); }, nullptr)) c->MultipliePoids(102);
    if (n->EstUneChance() || (EstMotDuNoeud(n, 896) && n->EstNomAvecDeterminantQuel()) ||
        (n->AInfoFlexion(1862) && !n->EstDetermine()))
      c->DivisePoidsParDeux();
    if (n->ATrait(2481)) {
      static constexpr std::uint16_t kCodes[] = {122, 151, 150};
      SArbre* determinant = nullptr;
      SArbre* qualifiant = n->DonneDependantGauche(151);
      // DependantsTousParmi fills determinant while it checks that the dependants stay within the
      // three codes, so the tests on determinant have to follow it in this condition.
      if (n->DonneValeurTraitOctet(2481) == 128 && r->EstSansMarquesAppariees() &&
          n->DependantsTousParmi(true, &determinant, nullptr, false, 3, kCodes) && determinant &&
          determinant->ATrait(1066) && determinant->DonneNombreLex() == 1 &&
          (!qualifiant || !qualifiant->EstTrait993OuAvecAdverbeComparatif())) {
        const std::uint8_t modes = r->DonneTraitsVerbaux();
        // The order sorts exact modes from mixed ones: modes 2 give 89, modes 3 fall to the bit
        // test and give 102, and modes 1 give 115 provided that the compound tense has bit 1.
        // Modes 1 with a tense of 4 leave the weight alone.
        if (EstMotDuNoeud(n, 942) || modes == 2)
          c->MultipliePoids(89);
        else if (modes & 2)
          c->MultipliePoids(102);
        else if (modes == 1 && (modes & r->DonneTempsCompose()))
          c->MultipliePoids(115);
      }
      if (EstDeApresNegation(n)) c->MultipliePoids(89);
    }
    if (n->DonneCategorie() == 510 && n->EstInfo1511DevantAvoir(r)) {
      // The clause itself is tried first, then its right descendants, so an «avoir» deeper in the
      // clause halves the weight just as one at its head does.
      if (EstAvoirAvecComplement85(r) || r->ChercheDansDescendantsDroite(EstAvoirAvecComplement85, true))
        c->DivisePoidsParDeux();
    }
    SArbre* determinant = n->DonneDependantGauche(122);
    if (cr != 490 && n->ATrait(576) && determinant && ArbreEstDeterminantTrait1064Singulier(determinant))
      c->MultipliePoids(115);
    const std::uint8_t modes = r->DonneTraitsVerbaux();
    SArbre* noyau = n->DonneNoyauDroit();
    // The mode test wants bit 2 without bit 1: modes 2 or 6 pass, modes 3 do not. The last word of
    // the antecedent must then have another reading of category 17 with trait 2339.
    if (r->mot && r->mot->EstCategorie151Ou206Filtre() && !(modes & 1) && (modes & 2) && noyau &&
        noyau->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(17) && m->ATrait(2339); }, nullptr))
      c->DivisePoidsParDeux();
    if (r->EstDevoirOuDurer() && n->ATrait(1114)) {
      // For a form that may be either of the two verbs, the right-hand subject decides how much is
      // lost: none, or one with information 1645, costs 96, and another subject halves the weight.
      SArbre* sujet = r->DonneDependantDroite(295);
      if (!sujet || sujet->AInfoFlexion(1645))
        c->MultipliePoids(96);
      else
        c->DivisePoidsParDeux();
    }
  } else if (cr == 454) {
    SArbre* attribut = r->DonneDependantDroite(50);
    // The attribute disagrees with the antecedent in lexical gender and also in semantic gender;
    // if either shares a bit, this whole step is skipped.
    if (attribut && ACategorieDeMot(attribut, 51) && !(n->DonneGenreLex() & attribut->DonneGenreLex()) &&
        !(n->DonneGenreSem(false) & attribut->DonneGenreLex())) {
      if (!attribut->VarieEnGenre() && !n->ATrait(1389)) {
        if (r->EstCoordination()) c->MultipliePoids(44);
        // The attribute does not vary in gender here, so its form says nothing clear. The halving
        // applies when the clause does not start right at the end of the antecedent's word, that
        // is, when something lies between them.
        if (!n->mot || r->DonneDebut() != n->mot->DonneFin()) c->DivisePoidsParDeux();
      }
      if (ACategorieDeMot(n, 45) && TesteMotHorsParticipeA(attribut) && r->EstCategorieNoyauGauche(49) &&
          !n->ATrait2028Ou2029Actif())
        c->MultipliePoids(96);
    }
    // For a clause of category 454 this call can itself take 108 off the weight on a number
    // mismatch and still answer false. Its position and its being called once both matter to the
    // final weight.
    if (complement && c->RelativeSeRapporteAuComplement(complement, n, r, false)) PropageTrait(c, 103, n);
  }
  if (ArbreEstNomInfoFlexion1703Ou1717(n) && cr != 489 && (r->ATrait(2638) || r->ADescendantSelon(ATrait2638, false))) {
    // The two tests exclude each other: an antecedent caught by the first, with trait 2638 in the
    // clause, is not weighed again for information 1862 and trait 2639.
    c->MultipliePoids(108);
  } else if (n->AInfoFlexion(1862) && !EstCategorieDansGroupe(cr, 623) &&
             (r->ATrait(2639) || r->ADescendantSelon(ATrait2639, false))) {
    // compose picks out a compound form left at gender 1 and variable number 1 although the
    // antecedent lacks bit 1 in its number or its gender. The lack of agreement makes the factor
    // 89 instead of 108.
    const bool compose = r->EstFormeComposee() && (cr == 488 || cr == 491) && DonneNombreMotVariable(r) == 1 &&
                         r->DonneGenreLex() == 1 && !((n->DonneNombreLex() & 1) && (n->DonneGenreLex() & 1));
    c->MultipliePoids(compose ? 89 : 108);
  }
  if (n->DonneCategorie() == 369) {
    // For an antecedent of category 369 the two kinds of clause have different conditions: an
    // independent one is refused after a word of category 145, and a dependent one is refused when
    // it has paired marks.
    if (r->EstEnonceIndependant(c)) {
      if (ACategorieDeMot(n, 145)) return false;
    } else {
      if (!r->EstSansMarquesAppariees()) return false;
      if (n->EstGroupe369DeterminantSingulier()) c->DivisePoidsParDeux();
    }
  } else if (n->DonneCategorie() == 368 && !r->ATraitSyntaxique(21)) {
    c->MultipliePoids(108);
  }
  return true;
}

// Two halvings are possible and they add up to a quarter: one for a clause 483 with a word of
// category 138 after «au cours», one for an unmarked clause after a singular group 369. The sole
// refusal concerns that group when it has information 1645 without 1511.
bool VerifieRelativeDuquel(ContexteAnalyse* c, SArbre* nom, SArbre* relative) {
  if (relative->DonneCategorie() == 483 &&
      relative->ADescendantSelon([](SArbre* n) { return ACategorieDeMot(n, 138); }, false) &&
      nom->EstLocutionAuCours(false))
    c->DivisePoidsParDeux();
  if (!nom->EstGroupe369DeterminantSingulier()) return true;
  if (nom->AInfoFlexion(1645) && !nom->AInfoFlexion(1511)) return false;
  if (relative->EstSansMarquesAppariees()) c->DivisePoidsParDeux();
  return true;
}

bool RefuseRelative485(ContexteAnalyse* c, SArbre* antecedent, SArbre* proposition) {
  if (EstMotDuNoeud(antecedent, 1233)) return true;
  if (antecedent->DonneCategorie() == 45 && !proposition->EstSansMarquesAppariees()) return true;
  // VerifieDemonstratifAvecRelative can lower the weight as well as answer, so it is reached after
  // the refusals that need no such change.
  return ArbreEstCategNoeud369EtCategPronomRelatifQuoi(antecedent) ||
         !VerifieDemonstratifAvecRelative(c, antecedent, proposition) || antecedent->EstGroupe369DeterminantSingulier();
}

// ---- Pronouns and highlighted elements ---------------------------------------------------

bool ContexteAnalyse::VerifiePronomDistributif(SArbre* pronom) {
  // Word 1502 is admitted and only loses weight before a word of category 6. Another pronoun must
  // be of category 133 with number exactly 2 or gender exactly 2: number 3 with gender 1 is turned
  // down. Both paths then allow dependants of relation 245 alone.
  if (EstMotDuNoeud(pronom, 1502)) {
    if (pronom->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(6); })) MultipliePoids(108);
  } else if (!ACategorieDeMot(pronom, 133) || (pronom->DonneNombreLex() != 2 && pronom->DonneGenreLex() != 2)) {
    return false;
  }
  return pronom->DependantsTousParmiCodes(true, {245});
}

bool ContexteAnalyse::VerifieElementEnReliefAvantQue(SArbre* element, SArbre* suite) {
  // The factor of 121 is applied before the tests, so it stays on the weight even when the element
  // is refused. Without a dependant 50, a dependant 60 or 69 is enough to accept, and the marks of
  // suite are not examined.
  MultipliePoids(121);
  SArbre* p = element->DonneDependant(50);
  if (!p) return element->DonneDependant(60) || element->DonneDependant(69);
  const typCateg c = p->DonneCategorie();
  if (!EstCategorieDansGroupe(c, 632) && !ACategorieDeMot(p, 109) && !ACategorieDeMot(p, 112) && c != 127 && c != 131 &&
      c != 132 && c != 133 && c != 141 && c != 144)
    return false;
  if (!suite->EstSansMarquesAppariees()) MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::PenaliseGroupeNominalDetache(SArbre* verbe, SArbre* groupe) {
  // 1u << 2 is the bit 4 of the first mark byte. This factor comes on top of the gender test,
  // which can still cost 89.
  if (marquesCoocs[0] & (1u << 2)) MultipliePoids(76);
  if (SArbre* sujet = verbe->DonneDependant(295)) {
    const std::uint8_t genreSujet = sujet->DonneGenreLex();
    // Accepts in every case and lowers the weight when the genders part. A group of gender 3 would
    // share a bit with any gender, so it proves nothing and its determiner is asked: for a subject
    // of gender 2, a determiner of gender 2 clears the group and one of gender 1 costs 89.
    if (groupe->DonneGenreLex() != 3 && (groupe->DonneGenreLex() & genreSujet)) return true;
    SArbre* det = groupe->DonneDependantGauche(122);
    if (det && (det->DonneGenreLex() & genreSujet)) return true;
    MultipliePoids(89);
  } else if (verbe->DonneTraitsVerbaux() == 16) {
    MultipliePoids(102);
  }
  return true;
}

// ---- Adjectives, clauses and coordinations -----------------------------------------------

bool ContexteAnalyse::EstAdjectifExclu(SArbre* adjectif) {
  // True excludes. Trait 980 excludes at once. An adjective that lacks 981, 982 and 990, has a
  // right dependant 89 or 91, or closes the sentence without a compatible neighbour is judged by
  // the last test instead.
  if (!adjectif->ATrait(980) &&
      (!ATrait981Ou982Ou990(adjectif) || adjectif->DonneDependantDroite(89) || adjectif->DonneDependantDroite(91) ||
       (ArbreSansVoisinCompatible(adjectif) && adjectif->TermineLaPhrase(this))))
    return adjectif->EstTrait985OuTrait981EtAutres3EtCategAdjectif51();
  return true;
}

bool ContexteAnalyse::VerifiePropositionDetachee(SArbre* proposition, SArbre* autre) {
  // One detached edge is enough: autre at a start or after a comma, or the clause at an end or
  // before one. The clause itself has to pass EvalueProposition first.
  return EvalueProposition(proposition, nullptr, true) &&
         (ArbreEstDebutOuApresVirgule(autre) || ArbreEstFinOuAvantVirgule(this, proposition));
}

bool ContexteAnalyse::VerifieComplementDeCoordination(SArbre* coordination, SArbre* complement) {
  // While the coordination is not at its last member the complement is accepted without more. The
  // cast below is unchecked, so the caller has to pass a node that really is a Coordonnant.
  if (!coordination->EstDernierMembreCourant()) return true;
  return static_cast<Coordonnant*>(coordination)->ADependantApresDernierMembre(false) &&
         RegleComplementDuNom(this, coordination, complement);
}

// A conjunction inside the sentence before its final clause: «et», «or»,
// «donc» after a comma before a clause of category 340; otherwise «mais» or
// «donc» before an infinitive clause or a node of category 318. `*virgule`
// tells whether a comma stands right before the conjunction.
bool VerifieConjonctionEnTete(ContexteAnalyse* c, SArbre* conjonction, SArbre* proposition, bool* virgule) {
  *virgule = true;
  const bool apresVirgule = ArbreEstMotPrecedentCategVirgule(conjonction);
  // This branch requires the comma, and a conjunction that misses it falls to the next test:
  // «donc» gets a second chance there, while «et» and «or» are refused.
  if (proposition->DonneCategorie() == 340 &&
      (EstMotDuNoeud(conjonction, MotFixeEt) || EstMotDuNoeud(conjonction, MotFixeOr) ||
       EstMotDuNoeud(conjonction, MotFixeDoncConj)) &&
      proposition->TermineLaPhrase(c) && apresVirgule)
    return true;
  if (!EstMotDuNoeud(conjonction, MotFixeMaisConj) && !EstMotDuNoeud(conjonction, MotFixeDoncConj)) return false;
  if (!proposition->TermineLaPhrase(c) || conjonction->EstCategorieNoyauGauche(49)) return false;
  // virgule was set to true on entry and becomes false just here. After one of the earlier
  // refusals it therefore says nothing about the text, and it has a meaning for the caller when
  // the function accepts.
  if (!apresVirgule) *virgule = false;
  return c->EstPropositionAvecInfinitif(proposition) || proposition->DonneCategorie() == 318;
}

bool ContexteAnalyse::VerifieGenreEpicene(SArbre* tete, SArbre* determinant) {
  // The test matters when the head has both genders (3) and the determiner settles one. Other
  // pairs are accepted as they are.
  if (tete->DonneGenreLex() != 3 || determinant->DonneGenreLex() == 3) return true;
  SArbre* complement = tete->DonneDependantDroite(92);
  SArbre* adjectif = tete->TrouveDependantSelon(ArbreEstGroupeCateg631, true);
  // The adjective must start at or after the end of the complement, where it could agree with
  // either noun. The evaluation then receives the determiner, so that the gender it settles takes
  // part in the choice.
  if (!complement || !adjectif || adjectif->DonneDebut() < complement->DonneFin()) return true;
  return EvalueAccordQualificatifEntreDeuxNoyaux(adjectif, tete, complement, EstCategorieComplementNominal(complement),
                                                 determinant, true, false);
}

bool ContexteAnalyse::PenaliseGroupeQuantifie(SArbre* groupe, SArbre* tete) {
  // A non-zero value in either mark byte refuses the group, whatever the bit, and so does a left
  // dependant 235.
  if (marquesCoocs[0] || marquesCoocs[1] || groupe->DonneDependantGauche(235)) return false;
  const typCateg c = groupe->DonneCategorie();
  // A group of category 633 that fails AccepteSiSansMotSuivant is not finished: it goes on to the
  // 635 test. In that second branch the factors 51 and 108 can both apply, whereas the first gives
  // 51 alone.
  if (EstCategorieDansGroupe(c, 633) && AccepteSiSansMotSuivant(groupe, false)) {
    MultipliePoids(51);
  } else if (EstCategorieDansGroupe(c, 635)) {
    if (EstFoisQuantifie(groupe)) return false;
    if (EvalueTrait3722AvecComplement(this, groupe, tete)) {
      MultipliePoids(51);
      if (ADependants249Et122Accordes(groupe)) MultipliePoids(108);
    }
  }
  return true;
}

// ---- Complements introduced by «entre», indefinite pronouns, conjunctions -----------------

bool ContexteAnalyse::PenaliseComplementEntre(SArbre* tete, SArbre* complement) {
  SArbre* introducteur = complement->DonneIntroducteur();
  // True accepts. These cases lie outside the rule and keep their weight. Past them, a category 68
  // complement without a determiner is the one refusal, a plural determiner costs nothing, and the
  // rest take 89.
  if (!introducteur || !EstMotDuNoeud(introducteur, 1447) || !tete->ATrait(2553) ||
      PenaliseEntreCoordination(complement) || EstNombreCardinal(complement) || complement->DonneDependantGauche(215))
    return true;
  SArbre* det = complement->DonneDependantGauche(122);
  if (!det) {
    if (ACategorieDeMot(complement, 68)) return false;
  } else if (det->EstDeterminantPluriel()) {
    return true;
  }
  MultipliePoids(89);
  return true;
}

bool ContexteAnalyse::PenalisePronomIndefiniIntroduit(SArbre* groupe, SArbre* preposition) {
  // A group that ends the sentence or stands before a comma has no following word to be confused
  // with, so it is accepted before the tests on that word.
  if (groupe->TermineLaPhrase(this) || groupe->TrouveMotSuivant(EstCategVirgule)) return true;
  // A determiner follows the pronoun of category 133. If the preposition could also be read as one
  // of the words of that last predicate, the attachment is refused; otherwise it costs 108 and the
  // feminine test below is not reached.
  if (groupe->DonneCategorie() == 133 && groupe->TrouveMotSuivant([](Mot* m) {
        return m->EstCategorie(53) &&
               (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068) || EstTrait1064EtNombreEgal1(m));
      })) {
    if (preposition->AAutreLectureMemeEtendue(
            [](Mot* m, void*) { return EstMotPendantNEtNombreEgal1OuMotPendantAdjEtGenreEgal1EtNombreEgal1(m); },
            nullptr))
      return false;
    MultipliePoids(108);
    return true;
  }
  Mot* suivant =
      groupe->DonneGenreLex() == 2 ? groupe->TrouveMotSuivant(EstCategNom45SaufFormeCompatibleVoisine) : nullptr;
  // The masks keep the two number bits, and the comparison is for equality, not for a shared bit:
  // numbers 2 and 2 give 83, while 3 and 1 give 115. A feminine noun that matches the pronoun
  // suggests that the pronoun is its determiner, hence the lower factor.
  const bool feminin =
      suivant && suivant->DonneGenre() == 2 && (suivant->DonneNombre() & 3) == (groupe->DonneNombreLex() & 3);
  MultipliePoids(feminin ? 83 : 115);
  return true;
}

bool ContexteAnalyse::VerifieEpitheteEtSujet(SArbre* adjectif, SArbre* sujet) {
  // Concerns a bare adjective that is also a frequent adverb; another one is accepted without a
  // change of weight.
  if (!adjectif->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr) ||
      !adjectif->EstSansDependantPropre(true))
    return true;
  // The first block wants gender and number exactly 1, while the refusal below is satisfied by bit
  // 1 in each. An adjective of gender 3 and number 1 can thus be refused without having lost
  // weight first.
  if (adjectif->DonneGenreLex() == 1 && adjectif->DonneNombreLex() == 1) {
    MultipliePoids(108);
    if (sujet && sujet->DonneGenreLex() == 2) MultipliePoids(108);
  }
  if ((adjectif->DonneGenreLex() & 1) && (adjectif->DonneNombreLex() & 1) &&
      adjectif->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(35) && EstAdverbeTrait1015(m); },
                                         nullptr))
    return false;
  return true;
}

void ContexteAnalyse::PenaliseAccordGenreNombre(SArbre* tete, SArbre* a, SArbre* b) {
  // With one of the two nodes missing there is nothing to compare and the weight stays as it is.
  if (!a || !b) return;
  const std::uint8_t genre = a->DonneGenreLex();
  const std::uint8_t nombre = a->DonneNombreLex();
  // Gender and number are weighed apart and both can count: a of gender 1 and number 1 against b
  // of gender 2 and number 2 takes 89, then 108. The number mismatch ends the method, so the
  // comparison with the head runs for nodes whose numbers agree.
  if (!(genre & b->DonneGenreLex())) MultipliePoids(89);
  if (!(nombre & b->DonneNombreLex())) {
    MultipliePoids(nombre == 1 ? 108 : 96);
    return;
  }
  // What remains is a plural a whose gender does not meet the head's. The factor is milder, 108,
  // if the head's word varies in gender and has a compatible form; both the answer and sortie must
  // be non-zero for that.
  if (tete->ATrait2028Ou2029Actif() || nombre != 2 || (genre & tete->DonneGenreLex())) return;
  std::uint8_t sortie = 0;
  if (tete->mot && tete->mot->VarieEnGenre())
    MultipliePoids(tete->EstGenreNombreCompatible(genre, nombre, &sortie) && sortie ? 108 : 96);
  else
    MultipliePoids(96);
}

bool EstComplementContigu(SArbre* verbe, SArbre* objet, SArbre* complement) {
  // x is the first right dependant found among relations 64, 62 and 292, in that order of
  // preference. The function answers true when object, dependants and complement follow one
  // another without a gap.
  SArbre* x = verbe->DonneDependantDroite(64);
  if (!x) x = verbe->DonneDependantDroite(62);
  if (!x) x = verbe->DonneDependantDroite(292);
  bool suite = !x;
  if (x) {
    SArbre* y = verbe->DonneDependantDroite(268);
    SArbre* det = objet->DonneDependantGauche(122);
    SArbre* avant = x;
    // With a dependant 268 and a determiner of trait 1066, two orders are accepted: object, y, x,
    // complement, or object, x, y, complement. With the object ending at 5, y at 5 to 8 and x at 8
    // to 14, the complement must start at 14. If y touches neither side of x, the last test
    // decides.
    if (y && det && det->ATrait(1066)) {
      if (y->DonneFin() == x->DonneDebut())
        avant = y;
      else if (y->DonneDebut() == x->DonneFin())
        return y->DonneFin() == complement->DonneDebut() && objet->DonneFin() == x->DonneDebut();
      else
        suite = true;
    }
    if (!suite) return complement->DonneDebut() == x->DonneFin() && avant->DonneDebut() == objet->DonneFin();
  }
  // Reached without a usable x. The verb then needs trait 2027 and a dependant 84 of category 390
  // that spans fewer than 9 positions and fills the gap between object and complement exactly.
  if (!verbe->ATrait(2027)) return false;
  SArbre* z = verbe->DonneDependantDroite(84);
  return z && z->DonneCategorie() == 390 && z->DonneFin() - z->DonneDebut() < 9 &&
         objet->DonneFin() == z->DonneDebut() && z->DonneFin() == complement->DonneDebut();
}

bool EstPrepositionModifieeIsolee(SArbre* preposition, SArbre* modifieur) {
  // Words 1435 and 1466 are the two prepositions concerned, and the modifier must be bare and have
  // trait 1022. Neither of them may open or close the sentence, so that the pair has text on both
  // sides.
  if (!EstMotDuNoeud(preposition, 1435) && !EstMotDuNoeud(preposition, 1466)) return false;
  if (!modifieur->ATrait(1022) || !modifieur->EstSansDependantPropre(false)) return false;
  for (SArbre* n : {modifieur, preposition})
    if (EstEnDebutDePhrase(n) || (n->mot && n->mot->EstEnFinDePhrase(nullptr))) return false;
  return true;
}

bool ContexteAnalyse::VerifiePrepositionModifieeIsolee(SArbre* preposition, SArbre* modifieur) {
  return EstPrepositionModifieeIsolee(preposition, modifieur);
}

// ---- The relative 453, the complement 98, a coordination after an epithet ----------------

bool RefuseRelative453(ContexteAnalyse* c, SArbre* antecedent, SArbre* proposition) {
  const bool marquee = !proposition->EstSansMarquesAppariees();
  if (EstMotDuNoeud(antecedent, 1233)) return true;
  if (antecedent->DonneCategorie() == 45 && antecedent->EstSansDependantPropre(false) && marquee) return true;
  // A number as antecedent is refused when the clause has a left subject from group 582, before
  // the costlier agreement and completeness tests are run.
  if (antecedent->DonneCategorie() == 69) {
    SArbre* sujet = proposition->DonneDependantGauche(295);
    if (sujet && EstCategorieDansGroupe(sujet->DonneCategorie(), 582)) return true;
  }
  // Each condition is evaluated only if the ones before it hold, so a plural number with a
  // dependant 257 or 316 is refused without calling EvalueComplementsDroits. Categories 494 and
  // 495 must be independent in addition.
  const bool admise = (marquee || !c->EstNombreAvecDeterminantPluriel(antecedent, false, false) ||
                       (!antecedent->DonneDependantGauche(257) && !antecedent->DonneDependantGauche(316))) &&
                      c->EvalueComplementsDroits(antecedent, proposition) &&
                      VerifieCompletudeNoeud(c, proposition, nullptr) &&
                      ((proposition->DonneCategorie() != 494 && proposition->DonneCategorie() != 495) ||
                       proposition->EstEnonceIndependant(c));
  return !admise;
}

// True refuses. groupe635 changes the reading of an adjective head: it opens the trait 2537 and
// the dependant 133 refusals, and closes the one by VerifieConstructionComplement.
bool RefuseComplement98(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, bool groupe635) {
  if (dependant->ATraitSyntaxique(53)) return true;
  if (ACategorieDeMot(tete, 51)) {
    if (groupe635 && tete->ATrait(2537) && !tete->ATrait(434) && tete->DonneValeurTraitOctet(2537) == 128) return true;
    if (dependant->DonneCategorie() == 390) {
      SArbre* det = dependant->DonneDependantGauche(122);
      // A category 390 dependant passes only with these three together: one of the two kinds of
      // noun named here, a determiner of trait 1066, and a start right after the adjective's word.
      const bool monde =
          EstMotDuNoeud(dependant, 1107) || (ACategorieDeMot(dependant, 68) && dependant->AInfoFlexionSauf(1677));
      if (!monde || !det || !det->ATrait(1066) || !tete->mot || dependant->DonneDebut() != tete->mot->DonneFin())
        return true;
    }
    if (!groupe635 && c->VerifieConstructionComplement(tete, dependant, false, false)) return true;
  }
  if (groupe635 && ACategorieDeMot(dependant, 133) && !dependant->DependantsTousParmiCodes(false, {249})) return true;
  return dependant->DonneDependantGauche(235) || tete->EstSuiviDeFaire(dependant);
}

// True means that nothing stands in the way. False needs the whole chain to hold: an epithet with
// information 1641, an opening or closing mark in relation 321 or 322, a coordination of category
// 368 touching this node, and a first member that shares a gender bit with the epithet.
bool SArbre::EstCoordinationSansEpitheteAccordee(SArbre* suite) {
  SArbre* epithete = DonneDependantDroite(150);
  if (!epithete || !epithete->AInfoFlexion(1641) || !epithete->mot || !EstMinusculeAutorisee(epithete->mot))
    return true;
  SArbre* incise = DonneDependantDroite(321);
  SArbre* ouverture = suite->DonneDependantGauche(322);
  if (!(incise && epithete->EstImmediatementAvant(incise, false)) &&
      !(ouverture && ouverture->EstImmediatementAvant(suite, false)))
    return true;
  // EstCoordination has to be checked before the cast that follows, which turns suite into a
  // Coordonnant without checking. The first member may still be missing and is tested on its own.
  if (!suite->EstCoordination() || suite->DonneCategorie() != 368 || suite->DonneDebut() != DonneFin()) return true;
  SArbre* premier = static_cast<Coordonnant*>(suite)->DonnePremierMembreSimple();
  if (!premier || !ACategorieDeMot(premier, 45) || !EstMinusculeAutorisee(premier->mot)) return true;
  if (!premier->AInfoFlexion(1641) &&
      !premier->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(51) && m->DonneInfoFlexion(1641); },
                                         nullptr))
    return true;
  return !(premier->DonneGenreLex() & epithete->DonneGenreLex());
}

// Accepts in every case; the two reductions are independent and both may apply.
bool ContexteAnalyse::PenaliseComplement389DeNom(SArbre* complement, SArbre* nom) {
  if (!complement->EstSansMarquesAppariees()) MultipliePoids(108);
  if (EstComplementNuSansRegime(complement) && nom->ChercheDansDescendantsDroite(ArbreEstNomTrait2529Plein, false))
    MultipliePoids(96);
  return true;
}

// ---- A relative clause after a pronoun (relation 271) -----------------------------------------------

namespace {
bool EstParticipeOuAuxiliaireConfirme(Mot* m) {
  // The threshold is inclusive: a percentage of 78 confirms the reading and 77 does not.
  return (m->EstCategorie(205) || m->EstCategorie(207)) && !EstLectureDouteuse(m) && m->DonnePourcentage() >= 78;
}
bool EstPrepositionA5(Mot* m) { return m->EstCategorie(5); }
// A singular member, or one whose auxiliary is singular while its own
// variable number and its gender are 1.
bool ArbreEstMembreSingulier(SArbre* n) {
  if (n->DonneNombreLex() == 1) return true;
  SArbre* aux = n->DonneAuxiliaire();
  return aux && aux->DonneNombreLex() == 1 && DonneNombreMotVariable(n) == 1 && n->DonneGenreLex() == 1;
}
}  // namespace

// False refuses, in one case alone: a coordinated clause 454 after «ce». The other steps adjust
// the weight, first by the category of the pronoun, then by its person.
bool PenaliseRelativeDePronom(ContexteAnalyse* c, SArbre* n, SArbre* r) {
  if (r->DonneDependantGauche(266)) c->MultipliePoids(96);
  if (EstCategorieDansGroupe(n->DonneCategorie(), 615)) {
    if (r->EstCoordinationGenre1() || r->ATraitSyntaxique(24)) c->DivisePoidsParDeux();
    if (EstMotDuNoeud(n, MotFixeCePronDem1392)) {
      SArbre* d50 = r->DonneDependantGauche(50);
      if (r->DonneCategorie() == 488 && r->EstSansMarquesAppariees() && ACategorieDeMot(d50, 126) &&
          ArbreEstMotEtreVEtTraitsVerbauxEgal2EtConditionEgal1EtAutres(r->DonneNoyauDroit()) &&
          r->TrouveMotSuivant(EstParticipeOuAuxiliaireConfirme)) {
        // After «ce» with a form of «être» followed by a confirmed participle, a word of category
        // 5 before «ce» halves the weight; without it the factor is 96.
        if (n->TrouveMotPrecedent(EstPrepositionA5))
          c->DivisePoidsParDeux();
        else
          c->MultipliePoids(96);
      }
      if (r->DonneCategorie() == 454 && r->EstCoordination()) {
        // The refusal requires bit 4 in the person, number 2 and the last member together. A
        // coordination that escapes it is read member by member, and one member that is not
        // singular costs 115. The cast relies on the EstCoordination test just above.
        if ((r->DonnePersonne() & 4) && r->DonneNombreLex() == 2 && ArbreEstVerbeConjugableSansForme(r) &&
            r->EstDernierMembreCourant())
          return false;
        if (!static_cast<Coordonnant*>(r)->TesteMembres(ArbreEstMembreSingulier)) c->MultipliePoids(115);
      }
    }
  }
  const std::uint16_t k = r->DonneCategorie();
  // A pronoun of person exactly 2 is left out. For the others, the factor of 96 for a form of
  // «être» and the halving for missing marks can both apply.
  if (ACategorieDeMot(n, 109) && n->DonnePersonne() != 2 && (k == 488 || k == 492)) {
    if (EstMotDuNoeud(r, MotFixeEtreV) && r->DonneTraitsVerbaux() == 2 && r->DonnePersonne() == 4)
      c->MultipliePoids(96);
    if (r->EstSansMarquesAppariees()) c->DivisePoidsParDeux();
  }
  // Persons are bit sets: a pronoun of person 1 and a clause of person 4 share no bit and cost 96.
  // A pronoun that opens the sentence is exempt.
  if (ACategorieDeMot(n, 109) && !(n->DonnePersonne() & r->DonnePersonne()) && !CommenceLaPhrase(n))
    c->MultipliePoids(96);
  return true;
}

namespace {
bool EstNoeud227(SArbre* n) { return n->DonneCategorie() == 227; }
bool EstPronomAntecedentSimple(SArbre* n) {
  return ACategorieDeMot(n, 130) || ACategorieDeMot(n, 119) || ACategorieDeMot(n, 121) || ACategorieDeMot(n, 131);
}
}  // namespace

bool RefuseRelativeDePronom(ContexteAnalyse* c, SArbre* a, SArbre* r) {
  // True refuses. An incomplete clause is rejected before its relation to the pronoun is examined,
  // so the rules below can count on a clause that passed VerifieCompletudeNoeud.
  if (!VerifieCompletudeNoeud(c, r, nullptr)) return true;
  const std::uint16_t k = r->DonneCategorie();
  // «ce qui …» with a clause that cannot take «ce» as its antecedent.
  if (EstMotDuNoeud(a, MotFixeCePronDem1392) && k == 454 &&
      ((r->EstVerbe() && (r->ATrait(2670) || (r->ATrait(2082) && r->ATraitSyntaxique(2)))) ||
       r->TrouveDependantDroiteDonnant(EstNoeud227, false)))
    return true;
  if (ACategorieDeMot(a, 109)) {
    if (a->MotADrapeauMorpho4(false)) return true;
    // After a simple preposition, a personal pronoun is refused when both person and number fail
    // to share a bit with the clause. One of them in common is enough to go on.
    if (k == 454 && a->TrouveMotPrecedent(EstPrepositionSimple) && !(a->DonnePersonne() & r->DonnePersonne()) &&
        !(a->DonneNombreLex() & r->DonneNombreLex()))
      return true;
  }
  // Clauses of group 623 are admitted after MotFixeCelui without paired marks; another antecedent,
  // or the presence of marks, refuses them.
  if (EstCategorieDansGroupe(k, 623) && (!r->EstSansMarquesAppariees() || !EstMotDuNoeud(a, MotFixeCelui))) return true;
  if (r->EstCEstAvecSujetCe(true)) return true;
  if (a->DonneCategorie() == 129 && r->EstSansMarquesAppariees()) {
    SArbre* d119 = a->DonneDependantDroite(119);
    if (d119 && (d119->DonneCategorie() == 404 || d119->DonneCategorie() == 406)) return true;
  }
  // MotFixeTelPronIndef takes a clause of category 454 or 485; the rest are refused here.
  if (EstMotDuNoeud(a, MotFixeTelPronIndef) && k != 454 && k != 485) return true;
  if (k == 492 && EstMotDuNoeud(r, MotFixeFaireV)) return true;
  if (k == 488) {
    SArbre* d50 = r->DonneDependantGauche(50);
    if (!r->ATraitSyntaxique(21) && a->DonneCategorie() == 129 && ACategorieDeMot(d50, 126)) return true;
  }
  // The last refusal needs four things at once, and syntactic trait 20 on the clause lifts it.
  return ArbreEstCategNoeud488A492(r) && EstPronomAntecedentSimple(a) &&
         EstMotDuNoeud(r->DonneNoyauDroit(), MotFixeDePlus) && !r->ATraitSyntaxique(20);
}

namespace {
bool EstCodeAvecDependant125(SArbre* n, std::uint16_t r) {
  // Callback of RefuseRelativeDuquel, called with a dependant and the code of its relation. The
  // node must have a left dependant 125 and hang by one of the listed relations.
  if (!n->DonneDependantGauche(125)) return false;
  for (std::uint16_t code : {57, 58, 60, 62, 69, 84, 85, 176, 178})
    if (r == code) return true;
  return false;
}
}  // namespace

bool RefuseRelativeDuquel(ContexteAnalyse* c, SArbre* a, SArbre* r) {
  if (EstMotDuNoeud(a, MotFixeQuiDeDroit) || (a->DonneCategorie() == 45 && !r->EstSansMarquesAppariees()) ||
      ArbreEstCategNoeud369EtCategPronomRelatifQuoi(a) || !VerifieDemonstratifAvecRelative(c, a, r))
    return true;
  const std::uint16_t k = r->DonneCategorie();
  // A clause 484 must be independent. If a node with a dependant 125 is found on its left, that
  // node takes up the antecedent again, so a word of another sense shows that the clause has a
  // different antecedent. If either word is missing, the comparison is skipped.
  if (k == 484) {
    if (!r->EstEnonceIndependant(c)) return true;
    SArbre* d = r->ChercheDependantGaucheAvecRelation(EstCodeAvecDependant125, true);
    if (d && d->mot && a->mot && !d->mot->AMemeSens(a->mot)) return true;
  }
  return k == 495 && !r->EstEnonceIndependant(c);
}

bool SArbre::EstAuxiliaireDeParticipe() {
  SArbre* n = this;
  // The mode must be exactly 2: modes 3 fail. Word 1569 and words of category 205 are left out
  // although their flag 25 may be set.
  return n->mot && n->MotDrapeau25() && !EstMotDuNoeud(n, 1569) && !n->mot->EstCategorie(205) &&
         n->DonneTraitsVerbaux() == 2;
}

bool SArbre::EstDevoirOuDurer() {
  SArbre* n = this;
  // Both verbs have to be possible for the form: the current word is 1641 and another reading of
  // the same extent is 1647. A form of just one of them answers false.
  return EstMotDuNoeud(n, 1641) && n->AAutreLectureMemeEtendue(EstLectureDurer, nullptr);
}

bool SArbre::AdmetPropositionAvecFaire(SArbre* proposition) {
  SArbre* tete = this;
  SArbre* f = proposition;
  // The search for word 1679 has three steps: the clause itself, then the first node on the right
  // with mode bit 16 and compound tense bit 1, then a node below that one. Finding none leaves
  // nothing to object to, and the clause is admitted.
  if (!EstMotDuNoeud(f, 1679)) {
    f = proposition->ChercheDependantDroiteSelon(EstVerbeInfinitifSimple, true);
    if (f && !EstMotDuNoeud(f, 1679)) f = f->ChercheDependantDroiteSelon(EstFaireInfinitifSimple, true);
  }
  if (!f) return true;
  // Trait 2514 of the head has to match the way word 1679 is built. With a dependant 297 the head
  // needs the trait; with a dependant 81 and no 297 it must not have it; with neither, both heads
  // are admitted.
  const bool sujet = f->DonneDependant(297) != nullptr;
  if (!sujet && f->DonneDependant(81) && tete->ATrait(2514)) return false;
  return !(sujet && !tete->ATrait(2514));
}

bool RefuseRelativeDeNom(ContexteAnalyse* c, SArbre* a, SArbre* r) {
  // 1-3.
  if (r->EstAuxiliaireDeParticipe()) return true;
  // A clause in «c'est» with «ce» as its subject is normally accepted at once, without the rules
  // below. It continues through them when the determiner is word 500, no left dependant 151 is
  // present and no simple preposition stands before that determiner.
  if (r->EstCEstAvecSujetCe(true)) {
    SArbre* d = a->DonneDependantGauche(122);
    if (!EstMotDuNoeud(d, 500) || a->DonneDependantGauche(151) || !d->mot ||
        d->mot->TrouveMotAGauche(EstPrepositionSimple, false, false))
      return false;
  }
  // This call may take weight off the context even when it refuses nothing, through
  // AdmetPropositionApresNom and VerifieDemonstratifAvecRelative.
  if (c->EstPropositionComplementRefusee(a, r)) return true;
  // 4. What the antecedent's right edge, its adjectival reading or a coordination leaves to other rules.
  const std::uint16_t cr = r->DonneCategorie();
  // The three conditions below must all be true for the clause to go on. cr488 stands for the
  // range 488 to 492, both ends included, and paired marks relax the first and the third
  // condition.
  const bool cr488 = cr >= 488 && cr <= 492;
  const bool marques = !r->EstSansMarquesAppariees();
  const bool bordDroit = EstMotDuNoeud(a, 241) || !a->DonneDependantDroite(150) || !ADescendantDroiteGroupe601(a) ||
                         (!cr488 && cr != 454 && cr != 480) || marques;
  const bool adjectival = !EstCategorieDansGroupe(a->DonneCategorie(), 631) ||
                          ((!cr488 || !c->AdmetRelativeApresAdjectif(a, r)) &&
                           !a->AAutreLectureMemeEtendue(EstLectureNomProbableRelative, nullptr));
  SArbre* noyau = a->DonneNoyauDroit();
  // An unmarked clause 454 after a coordination whose last word is a bare personal pronoun makes
  // this false, as does a clause that AdmetPropositionAvecFaire turns down.
  const bool coordination = (cr != 454 || marques || !a->EstCoordinationGenre1() || !ACategorieDeMot(noyau, 109) ||
                             !noyau->EstSansDependantPropre(false)) &&
                            a->AdmetPropositionAvecFaire(r);
  if (!bordDroit || !adjectival || !coordination) return true;
  // 5. A participle clause agreeing with the noun on the right hands on trait 58.
  if (cr == 454 && r->DonneTraitsVerbaux() == 2)
    if (SArbre* p = a->ChercheDependantDroiteSelon(ArbreEstCategNom45, true);
        p && r->EstAccordableEn(r->DonneTempsCompose(), 1, 4, p->DonneNombreLex(), 0))
      PropageTrait(c, 58, a);
  // 6-7.
  if (c->EstConstructionFermer(a, r)) return true;
  return r->EstDevoirOuDurer() && a->EstDependantDroite295EtMotSaisonEtDependantGauche215(r);
}

namespace {
bool EstLecturePeuPrepositionOuDeterminant(Mot* m) {
  return m->EstCategorie(14) || m->EstCategorie(15) || m->EstCategorie(55) || m->EstCategorie(57);
}
bool EstLectureTrait3605(Mot* m, void*) { return m->ATrait(3605); }
bool EstLectureFin(Mot* m, void*) { return m->EstMotFixe(957); }
bool EstLectureVers(Mot* m, void*) { return m->EstMotFixe(1474); }
bool EstLectureAdverbe35(Mot* m, void*) { return m->EstCategorie(35); }
bool EstLectureAdverbe1252(Mot* m, void*) { return m->EstCategorie(35) && m->ATrait(1252); }
bool EstVerbeMode16EtLexieVerbale(Mot* m, void*) {
  return EstVerbeOuAuxiliaireModeTempsBit16(m) && TesteLexieVerbale(m);
}
// Trait 269 is asked for a pair of words, so both nodes must have one; otherwise the answer is
// false and the callers treat the pair as unrelated.
bool ATrait269Pour(SArbre* n, SArbre* c) { return n->mot && c->mot && n->mot->ATraitEtendu(c->mot, 269); }

// The number of the determiner unless it is 3, else the node's own.
std::uint8_t NombreSelonDeterminant(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(122);
  // A missing determiner is given 3, the value that settles nothing, and so falls back on the
  // node's own number. A determiner of 2 before a noun of 3 gives 2; a determiner of 3 before a
  // noun of 1 gives 1.
  const std::uint8_t nombre = d ? d->DonneNombreLex() : 3;
  return nombre != 3 ? nombre : n->DonneNombreLex();
}
// The gender of a determiner without morphological flag 2 unless it is 3, else the node's own.
std::uint8_t GenreSelonDeterminant(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(122);
  if (d && d->mot && !d->MotDrapeauMorpho2() && d->DonneGenreLex() != 3) return d->DonneGenreLex();
  return n->DonneGenreLex();
}
}  // namespace

// Answers whether t agrees better with x than with y, to which it is attached. Callers pass the
// rival first: VerifieRelativeDeLAntecedent gives the noun's complement as x,
// RefuseComplementDeNom gives the noun itself and sets option. A missing node or a coordination on
// either side answers false.
bool ContexteAnalyse::RelativeSeRapporteAuComplement(SArbre* x, SArbre* y, SArbre* t, bool option) {
  ContexteAnalyse* c = this;
  if (!x || !y || !t || x->EstCoordination() || y->EstCoordination()) return false;
  bool participe = false;
  bool lie = false;
  if (t->DonneCategorie() == 454) {
    // For a clause 454 the comparison moves from the verb to its attribute or agent, so t no
    // longer is the clause after this line. Without one, lie stays false and only the number of
    // the verb is compared, at the end.
    if (SArbre* attribut = t->DonneAttributOuAgent(false)) {
      t = attribut;
      lie = true;
    }
  } else if (t->DonneCategorie() == 488 && ACategorieDeMot(t, 205)) {
    participe = lie = true;
  }
  if (lie) {
    // Agreement with y in both gender and number settles the matter. Gender is waived when y has
    // trait 2028 or 2029 active, but the number still has to share a bit.
    if (((GenreSelonDeterminant(t) & GenreSelonDeterminant(y)) || y->ATrait2028Ou2029Actif()) &&
        (NombreSelonDeterminant(t) & NombreSelonDeterminant(y)))
      return false;
    SArbre* d = x->DonneDependantGauche(122);
    // option chooses which of the two nouns supplies the determination flag; the determiner itself
    // is taken from x in both cases.
    SArbre* z = option ? y : x;
    const std::uint16_t cz = z->DonneCategorie();
    const bool f = cz == 389 || cz == 390 || cz == 404 || cz == 406 || z->EstDetermine();
    return !c->EvalueAccordQualificatifEntreDeuxNoyaux(t, y, x, f, d, false, participe);
  }
  if (t->DonneCategorie() != 454 || !t->mot || !t->mot->EstCategorie151Ou206Filtre()) return false;
  const std::uint8_t nt = t->DonneNombreLex();
  // Without an attribute the method gives no verdict, but a verb whose number fits x and not y
  // costs 108: number 2 against x of 2 and y of 1, for instance. The answer is false with or
  // without that reduction.
  if ((nt & NombreSelonDeterminant(x)) && !(nt & NombreSelonDeterminant(y))) c->MultipliePoids(108);
  return false;
}

bool ContexteAnalyse::RefuseComplementDeNom(SArbre* n, SArbre* complement) {
  // a is true when the complement has no left dependant outside relation 249. Three of the
  // refusals below depend on it, so a complement with a determiner 122 escapes them.
  const bool a = complement->DependantsGaucheTousParmiCodes(false, {249});
  // 1-2.
  if (n->DonneDependantGauche(317) || EstMotDuNoeud(n, 925) ||
      (EstMotDuNoeud(n, 1185) && n->AAutreLectureSelon(EstLecturePeuPrepositionOuDeterminant)))
    return true;
  SArbre* q = nullptr;
  if (complement->DonneDependantGaucheExclusif(249, &q, true) && q &&
      q->AAutreLectureMemeEtendue(EstLectureTrait3605, nullptr) && !ATrait269Pour(n, complement) && !n->ATrait(1421)) {
    // The case that syntactic trait 109 saves is not refused but costs 108 and hands the trait on,
    // and the later rules still apply to it.
    if (!n->ATraitSyntaxique(109)) return true;
    PropageTrait(this, 109, n);
    MultipliePoids(108);
  }
  // 3-6.
  if (complement->ATrait(1343) && a && (n->AInfoFlexion(1703) || ACategorieDeMot(n, 744))) return true;
  if (n->EstInfoFlexion1711OuInfoFlexion1828EtDependantDroite45()) return true;
  SArbre* r94 = n->DonneDependantDroite(94);
  if ((r94 && r94->DonneCategorie() == 405 && !complement->EstEnonceIndependant(this)) ||
      n->EstDejaCompleteAvant(complement) || EstNomTrait1336NonDetermine(n) ||
      EstEpitheteDuComplementMalPlacee(n, complement))
    return true;
  // Here the noun is the rival and the complement holds the clause. A clause that goes better with
  // the noun shows that the complement was cut off from it, and the attachment is refused. The
  // call can also lower the weight.
  if (SArbre* r = complement->DonneDependantDroite(271); r && RelativeSeRapporteAuComplement(n, complement, r, true))
    return true;
  // 7-9.
  if ((EstMotDuNoeud(n, 957) || n->AAutreLectureMemeEtendue(EstLectureFin, nullptr)) &&
      EstMotDuNoeud(complement, 1268) && n->mot && complement->DonneDebut() == n->mot->DonneFin() && a &&
      EstRegionQuebecCanada(n->DonneContextePerso()))
    return true;
  if (n->EstRepriseDuMemeNom(complement)) return true;
  // The noun must not have bit 2 in its number, so a form that is both singular and plural (3)
  // escapes the rule as a plural does.
  if (EstMotDuNoeud(n, 784) && EstMotDuNoeud(complement, 769) && !(n->DonneNombreLex() & 2) &&
      complement->TermineLaPhrase(this))
    return true;
  // 10-15.
  if (complement->ChercheDansDescendantsDroite(ArbreEstMotPersonneNOuPersonnePronIndefEtConditionEtMotParPrep, false))
    return true;
  if ((EstMotDuNoeud(n, 1169) && complement->ATrait(2149)) ||
      (EstMotDuNoeud(n, 1313) && complement->AAutreLectureMemeEtendue(EstLectureAdverbe35, nullptr)))
    return true;
  if (n->AInfoFlexion(1811) && !ATrait269Pour(n, complement) &&
      complement->AAutreLectureMemeEtendue(EstLectureAdverbe1252, nullptr))
    return true;
  // A right dependant 42 closes the noun to this complement, whatever the trait it carries. The
  // second half concerns a noun that may also be word 1474, before a complement with a left
  // dependant 151.
  if (n->DonneDependantDroite(42) ||
      (n->AAutreLectureMemeEtendue(EstLectureVers, nullptr) && complement->DonneDependantGauche(151)))
    return true;
  if (EstMotDuNoeud(complement, 1101) && n->EstMotCourantOuDebutOuFinN() && a) return true;
  return ArbreEstMotFaconOuManiere(n) && complement->DependantsGaucheTousParmiCodes(true, {249}) &&
         complement->AAutreLectureMemeEtendue(EstVerbeMode16EtLexieVerbale, nullptr);
}
bool VerifieDemonstratifAvecRelative(ContexteAnalyse* c, SArbre* h, SArbre* r) {
  // Heads of another category than 120 are accepted at once. Those that remain are refused if
  // another reading of category 34 exists, and accepted freely with a right dependant 192 or as
  // word 1499 or 1500.
  if (h->DonneCategorie() != 120) return true;
  if (h->mot && h->mot->AAutreLectureDeCategorie(34)) return false;
  if (h->DonneDependantDroite(192) || EstMotDuNoeud(h, 1499) || EstMotDuNoeud(h, 1500)) return true;
  // Another demonstrative must touch its clause. The factor of 108 is applied before the last
  // test, so it stays on the weight even if a clause that is not independent is then refused.
  if (r->DonneDebut() != h->DonneFin()) return false;
  c->MultipliePoids(108);
  return r->EstEnonceIndependant(c);
}

// A pronoun takes a clause when it is personal and the clause independent or
// of category 454, or when its traits say so: 1434 any clause, 1436 a clause
// of category 485, 1435 an independent one.
bool ContexteAnalyse::VerifieDemonstratifAvecProposition(SArbre* h, SArbre* p) {
  const bool independante = p->EstEnonceIndependant(this);
  const std::uint16_t cp = p->DonneCategorie();
  if (!((ACategorieDeMot(h, 109) && (independante || cp == 454)) || h->ATrait(1434) ||
        (h->ATrait(1436) && cp == 485) || (h->ATrait(1435) && independante)))
    return false;
  if (!independante) {
    // Past the filter, a dependent clause costs 108 after word 1500 and 89 after word 1499; other
    // heads that were admitted with one lose nothing.
    if (EstMotDuNoeud(h, 1500))
      MultipliePoids(108);
    else if (EstMotDuNoeud(h, 1499))
      MultipliePoids(89);
  }
  return h->AdmetPropositionAvecFaire(p) && EvalueComplementsDroits(h, p);
}

// ---- The clause complement of a noun, adjective or pronoun (relation 271) ----

namespace {

bool EstCategorie488A492(SArbre* n) {
  const std::uint16_t c = n->DonneCategorie();
  return c >= 488 && c <= 492;
}

// The clause starts where the head's word ends.
bool CommenceApresLeMot(SArbre* proposition, SArbre* tete) {
  // The comparison uses the end of the head's word and not the end of its group, so a dependant
  // between the two makes it false even when group and clause touch.
  return tete->mot && proposition->DonneDebut() == tete->mot->DonneFin();
}

}  // namespace

bool AdmetPropositionApresNom(ContexteAnalyse* c, SArbre* n, SArbre* p) {
  // True admits. A single left or right dependant from these two lists closes the noun to a
  // clause, whatever the clause is.
  for (std::uint16_t r : {256, 317, 23, 215})
    if (n->DonneDependantGauche(r)) return false;
  for (std::uint16_t r : {306, 149, 45, 110, 218})
    if (n->DonneDependantDroite(r)) return false;
  const bool p488 = EstCategorie488A492(p);
  // For number exactly 1, word 1176 refuses a clause 488 to 492 only when it follows the word
  // directly. With something in between, the clause stays possible.
  if (EstMotDuNoeud(n, 1176) && n->DonneNombreLex() == 1 && p488 && CommenceApresLeMot(p, n)) return false;
  if (SArbre* e = n->DonneDependantDroite(150)) {
    const std::uint16_t ce = e->DonneCategorie();
    if (ce == 366 || ce == 66 || ce == 285) return false;
  }
  if (p488 && n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(171); }, nullptr)) return false;
  if (SArbre* k = n->DonneDependantDroite(94)) {
    const std::uint16_t ck = k->DonneCategorie();
    if (ck == 419 || ck == 423 || ck == 435 || ck == 692) return false;
  }
  if (SArbre* x = n->DonneDependantDroite(209); x && x->DonneCategorie() == 300) return false;
  if (EstMotDuNoeud(n, 784) && n->DonneNombreLex() == 1 && n->EstSansDependantPropre(false) &&
      p->DonneCategorie() == 488)
    return false;
  // A clause 488 to 492 after word 1466 is still admitted but heavily reduced. This comes last, so
  // a noun refused above leaves the weight untouched.
  if (p488 && n->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(1466); })) c->MultipliePoids(51);
  return true;
}

// The preposition «selon» (fixed word 1470): «selon que …» is a conjunction,
// not «selon» completed by a clause.
bool EstMotSelonCategorie(Mot* m) { return m && m->EstMotFixe(MotFixeSelon); }

bool ContexteAnalyse::EstPropositionComplementRefusee(SArbre* h, SArbre* p) {
  // 1-2.
  if (EstMotDuNoeud(h, 1233) || h->ATraitSyntaxique(11)) return true;
  const bool p488 = EstCategorie488A492(p);
  if (EstMotDuNoeud(h->DonneDependantGauche(122), 500) && p488 &&
      (h->DonneDependantGauche(151) ||
       h->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(51) || m->EstCategorie(208); },
                                   nullptr)) &&
      (EstMotDuNoeud(p, 1671) || p->EstMotSemblerOuPouvoirOuDevoirV()) && (p->DonneTraitsVerbaux() & 2)) {
    SArbre* r10 = p->DonneDependantGauche(10);
    // The second half asks for one and the same node in relations 10 and 50 of the clause, so r10
    // has to exist before it is compared: two missing dependants would otherwise be equal.
    if (p->ACoocDrapeau(4) || (r10 && p->DonneDependant(50) == r10)) return true;
  }
  // 3-5.
  if (h->DonneCategorie() == 45 && !AdmetPropositionApresNom(this, h, p)) return true;
  if (EstCategorieDansGroupe(h->DonneCategorie(), 631)) {
    // This first adjective refusal needs an unmarked clause 488 to 492 right after the word. The
    // next one does not look at the clause: an adjective that may well be a noun is refused
    // whatever follows it.
    if (h->EstMotPendantAdjEtGenreEgal1EtNombreEgal1() && p488 && CommenceApresLeMot(p, h) &&
        p->EstSansMarquesAppariees())
      return true;
    if (ArbreEstNecessaireOuPossibleAvecSi(h, false) ||
        h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr))
      return true;
  }
  if (h->DonneDependantDroite(265)) return true;
  // 6-9.
  if (p488) {
    SArbre* noyau = h->DonneNoyauDroit(false);
    if (noyau && noyau->mot && EstMotSelonCategorie(noyau->mot)) return true;
    SArbre* que = p->DonneDependantGauche(50);
    // A «que» of category 126 in relation 50 needs a co-occurrence to support it; a result of 0
    // refuses the clause.
    if (que && ACategorieDeMot(que, 126) && p->DonneCoocsSelon(2, 2616, 0) == 0) return true;
  }
  if (p->DonneCategorie() == 476) {
    // A clause of category 476 depends on the noun's left dependant 151, which must be present and
    // have syntactic trait 17.
    SArbre* e = h->DonneDependantGauche(151);
    if (!e || !e->ATraitSyntaxique(17)) return true;
  }
  if (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(380); }, nullptr) &&
      h->EstDependantGauche122EtCategNoeudLie254())
    return true;
  if (h->DonneCategorie() == 333 && !p->EstSansMarquesAppariees()) {
    SArbre* r119 = h->DonneDependantDroite(119);
    if (r119 && r119->EstCategNoeud406EtCategPronomPersonnel109EtNombreBit2EtAutres()) return true;
  }
  // 10-12.
  if (!VerifieDemonstratifAvecRelative(this, h, p)) return true;
  if (EstCategorieDansGroupe(h->DonneCategorie(), 582) && !EstMotDuNoeud(h, 1385) && p->EstSansMarquesAppariees()) {
    SArbre* r117 = h->DonneDependantDroite(117);
    if (r117 && r117->DonneCategorie() == 406) return true;
  }
  if (h->AInfoFlexion(1862) && p488) {
    // The dependant 42 may also be read as a word of category 17, and the clause starts right at
    // the end of its word. The clause would then belong to that word, so the noun with information
    // 1862 gives it up.
    SArbre* d = h->DonneDependantDroite(42);
    if (d && d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(17); }, nullptr) &&
        CommenceApresLeMot(p, d))
      return true;
  }
  return false;
}
