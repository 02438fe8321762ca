// Checks of appositions and juxtapositions on a noun or a verb: the
// quantified period before a coordination («trois ans, mois et jours»), the
// group set beside a verb and the element that sharpens what precedes («tous,
// et les grands en particulier»). A Refuse… check answers true to refuse.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_appositions_juxtaposees.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_groupes_detaches.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_adresses_particules.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_lectures_accord.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_prepositions.h"

// The answer is built from adjacency and then from the left side of X. Each missing piece (trait,
// coordination, word, right dependant 92) ends the test with false, so the later position
// comparisons work on nodes that exist.
bool EstPeriodeQuantifieeAvantCoordination(SArbre* tete, SArbre* dependant) {
  if (!tete->ATrait(3716) || !dependant->EstCoordination() || !tete->mot) return false;
  SArbre* x = tete->DonneDependantDroite(92);
  if (!x || x->DonneCategorie() != 406 ||
      !(EstMotDuNoeud(x, 744) || EstMotDuNoeud(x, 1102) || EstMotDuNoeud(x, 1268) || EstMotDuNoeud(x, 1016)))
    return false;
  // The three spans must abut without a gap. If the head's word ends at 4, X has to start at 4,
  // and if X then ends at 7, the coordination has to start at 7. A word or a comma in between
  // makes the test fail.
  if (!x->mot || x->DonneDebut() != tete->mot->DonneFin() || dependant->DonneDebut() != x->DonneFin()) return false;
  // Every left dependant of X is of relation 122 or 249; the last one met
  // (nearest the noun) is a plural quantifier.
  SArbre* dernier = nullptr;
  for (int i = 0; i < x->nbLiens; ++i) {
    const LienArbre& l = x->liens[i];
    // Dependants that start at or after X's own word are skipped, so what follows the noun has no
    // effect on the answer. One left dependant of another relation is enough to refuse.
    if (l.dependant->DonneDebut() >= x->mot->DonneDebut()) continue;
    if (l.relation != 122 && l.relation != 249) return false;
    dernier = l.dependant;
  }
  // With no left dependant the pointer is still null and the answer is false: a bare period noun
  // does not count as quantified.
  return dernier && dernier->EstQuantifiantPluriel();
}

// Trait 274 is asked twice: first of the head alone, then as a pairing of its word with the
// dependant's word. Having the trait is therefore not enough, the two words must match through it
// and stand directly next to each other. Both words are checked first because the pair test needs
// them.
bool EstAppositionParTrait274(SArbre* tete, SArbre* dependant) {
  return tete->mot && dependant->mot && ALexieAnnexe(tete->mot) && tete->ATrait(274) &&
         ALexieDrapeau0(dependant->mot, false) && tete->mot->ATraitEtendu(dependant->mot, 274) &&
         tete->EstImmediatementAvant(dependant, false);
}

// The test goes one level down: it is the complement 40 of the dependant, not the dependant
// itself, that must carry a complement of its own. Without a right dependant 40 the answer is
// false.
bool AAppositionAvecComplement40(SArbre* dependant) {
  SArbre* r40 = dependant->DonneDependantDroite(40);
  return r40 && r40->EstAvecComplementDroit40(false);
}

bool EstCoordinationGenre1OuTrait24(SArbre* noeud) {
  return noeud->EstCoordinationGenre1() || noeud->ATraitSyntaxique(24);
}

// True refuses. The first test lists what refuses at once, then three conditions must hold
// together, so the final negation refuses as soon as one of them fails. No weight is changed here.
bool ContexteAnalyse::RefuseGroupeAppose(SArbre* verbe, SArbre* groupe) {
  if (!EstVerbeSuiviDeComplement(verbe) || groupe->DonneDependantDroite(134) || groupe->DonneDependantGauche(199) ||
      groupe->EstNomDeMesure() || groupe->ChercheDependantDroiteEnProfondeur(156))
    return true;
  // Categories 302 and 305 alone have to pass the detachment test; a group of another category
  // satisfies this condition straight away.
  const bool categorie = (groupe->DonneCategorie() != 302 && groupe->DonneCategorie() != 305) ||
                         EstNomDetachableEnApposition(groupe, true);
  const bool place = groupe->DonneCodeRelationMere() == 322 || groupe->EstDebutOuApresSeparateur(false);
  // This condition fails only for the full combination: a verb accepted by ArbreATraitParmi1272, a
  // left dependant 173 and a 174 found at some depth on the right. A group with just one of the
  // two dependants still passes.
  const bool encadre = !ArbreATraitParmi1272(verbe) || !groupe->DonneDependantGauche(173) ||
                       !groupe->ChercheDependantDroiteEnProfondeur(174);
  return !(categorie && place && encadre);
}

namespace {

// The bound is strict: a reading at 78 passes and one at 77 does not. A doubtful reading fails
// whatever its percentage.
bool EstProbable(Mot* m) { return !EstLectureDouteuse(m) && m->DonnePourcentage() > 77; }

// A past participle not of origin 1-5, not doubtful, of percentage 78 or more.
bool EstParticipePasseConfirme(Mot* m) { return m->EstCategorie(208) && !m->EstOrigineEntre1Et5(false) && EstProbable(m); }

// The callback accepts each pair it is given, so the mere existence of a related reading is
// enough. The second test adds past participles over the same span, without asking for a minimum
// percentage.
bool AAutreLectureApparenteeOuParticipe(SArbre* n) {
  return n->AAutreLectureApparentee([](Mot*, Mot*) { return true; }) ||
         n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategParticipePasse208SaufOrigine1A5(m); }, nullptr);
}

}  // namespace

// Nothing is refused here, the rule only lowers or adjusts the weight. X and Y are never both set,
// so at most one of steps 2 and 3 acts. X or Y can also stay null after its branch is taken, which
// is why both steps test the pointer again.
void PenaliseGroupeApposeANom(ContexteAnalyse* c, SArbre* n, SArbre* a) {
  // 1.
  SArbre* x = nullptr;
  SArbre* y = nullptr;
  if (n->DependantsDroiteTousParmiCodes(false, {92})) {
    x = n->DonneDependantDroite(92);
  } else if (n->DependantsDroiteTousParmiCodes(false, {150})) {
    y = n->DonneDependantDroite(150);
  } else if (!n->DependantsDroiteTousParmiCodes(false, {209})) {
    // Right dependants that fit none of the three accepted relations cost one halving, and the
    // finer tests are skipped, since they need to know which single kind of dependant is present.
    c->DivisePoidsParDeux();
    return;
  }
  const bool autonyme = a->EstAutonymeOuNonVariable(true);
  // 2.
  if (x && !n->EstLienFigeOuMarqueVers(x)) {
    c->MultipliePoids(108);
    // Factors add up on the same weight. A complement without a fixed or marked link gives 108
    // then 96 when A is autonymous or invariable, 108 alone when X is of category 404 or 389, and
    // 108 then a quarter in the other cases.
    if (autonyme)
      c->MultipliePoids(96);
    else if (x->DonneCategorie() != 404 && x->DonneCategorie() != 389)
      c->DivisePoidsParQuatre();
  }
  // 3.
  if (y && !n->EstEpitheteCompatible631(y, true, false) && !autonyme &&
      (ACategorieDeMot(y, 208) || !y->FinitAvecSonMot(false)))
    c->MultipliePoids(102);
}

// The verb is not looked at: the weight depends on the group alone. The penalties are cumulative
// up to the early return.
void ContexteAnalyse::PenaliseGroupeApposeAVerbe(SArbre*, SArbre* d) {
  if (EstMotDuNoeud(d->DonneDependantGauche(151), 49)) DivisePoidsParQuatre();
  if (d->EstNomAvecComplementAdjacent(false)) MultipliePoids(76);
  // A group of these categories, or one that has a left 151 or a right 150 or 92, is not penalised
  // for its other readings. Hence a group whose left 151 is word 49 is divided by four above but
  // does not also receive the factor 89.
  if (d->DonneCategorie() == 298 || d->DonneCategorie() == 307 || d->DonneDependantGauche(151) ||
      d->DonneDependantDroite(150) || d->DonneDependantDroite(92))
    return;
  if (AAutreLectureApparenteeOuParticipe(d)) MultipliePoids(89);
}

// The steps are independent and their factors accumulate, so one dependant can be penalised
// several times. Only the two branches of step 6 exclude each other. The rule never refuses.
void ContexteAnalyse::PenaliseApposition43(SArbre* h, SArbre* d) {
  // 1.
  if (h->DonneCategorie() == 510 && d->DonneDependantDroite(134) && !h->DonneDependantDroite(209)) MultipliePoids(108);
  // 2.
  if (d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(4) && EstProbable(m); }, nullptr) &&
      !d->DonneDependantGauche(122))
    DivisePoidsParDeux();
  // 3.
  if (d->AAutreLectureMemeEtendue(
          [](Mot* m, void*) {
            // The bar is higher than in EstProbable: a reading needs 110 or more. A reading at 90
            // would satisfy the percentage test of step 2 but not this one.
            return (m->EstCategorie(208) || m->EstCategorie(51)) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 109;
          },
          nullptr) &&
      !h->AInfoFlexion(1926) && !ACategorieDeMot(h, 68) && d->AInfoFlexion(1926))
    MultipliePoids(102);
  // 4.
  if (d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipePasseConfirme(m); }, nullptr)) {
    // The participle reading costs nothing by itself. It counts once D has a right complement 92
    // of category 436 that is introduced, through its left dependant 244, by word 1461.
    SArbre* c92 = d->DonneDependantDroite(92);
    if (c92 && c92->DonneCategorie() == 436 && EstMotDuNoeud(c92->DonneDependantGauche(244), 1461)) MultipliePoids(102);
  }
  // 5.
  if (d->EstNomAvecComplementAdjacent(false)) MultipliePoids(76);
  if (d->AInfoFlexion(1664)) DivisePoidsParDeux();
  // 6.
  if (ACategorieDeMot(h, 68) && EstDesignationCompletee(d))
    MultipliePoids(64);
  else if (ACategorieDeMot(h, 69) && (d->ATrait(1183) || d->ATrait(1184)))
    MultipliePoids(32);
  // Heuristic of ours: a bare singular noun that closes the sentence,
  // detached after a plural noun that opens it, where the same word reads as
  // a verb of the third person singular, makes a sentence without a verb:
  // rather that verb, in the wrong number («Les voisins, que nous
  // connaissons bien, part en vacances»).
  if (ACategorieDeMot(d, 45) && !d->DonneDependantGauche(122) && d->DonneNombreLex() == 1 &&
      CommenceLaPhrase(h) && d->TermineLaPhrase(this) && h->DonneDependantGauche(122) && ArbreEstPluriel(h) &&
      d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeIndicatifTroisiemeSingulier(m); }, nullptr))
    MultipliePoids(89);
}

// «manifestants anti-OTAN», «militants pro-Europe»: a bare noun prefixed by
// «anti-» or «pro-» (relation 242), or whose form begins with «anti».
bool EstNomPrefixeAntiOuPro(SArbre* tete, SArbre* nom) {
  // The head must end with its own word, which keeps the prefixed noun from being joined to a head
  // that already has something after it. Nouns that also read as an adjective (51) or a proper
  // noun (68) are left out, because those readings call for other attachments.
  if (!ACategorieDeMot(nom, 45) || nom->ATrait(321) || !tete->FinitAvecSonMot(false) ||
      !nom->EstSansDependantPropre(false) || nom->mot->AAutreLectureDeCategorie(51) ||
      nom->mot->AAutreLectureDeCategorie(68))
    return false;
  // When a dependant 242 exists it settles the answer, and the form of the noun is not consulted.
  // Word 1421 must also have the lemma «anti», while word 1426 is accepted on its number alone.
  if (SArbre* p = nom->DonneDependantGauche(242))
    return (EstMotDuNoeud(p, 1421) && p->mot->DonneLemme() == kdt::ChaineN("anti")) || EstMotDuNoeud(p, 1426);
  return nom->mot->DonneChaine().CommencePar("anti");
}

namespace {

bool EstCategorieNombre(SArbre* n) {
  const std::uint16_t c = n->DonneCategorie();
  return c == 69 || c == 71 || c == 466;
}

bool EstAdjectifDeTrait2011(SArbre* n) { return ACategorieDeMot(n, 51) && n->ATrait(2011); }

// An undetermined noun that also reads as a frequent adjective, after a head
// whose rightmost head is an adjective of trait 2011: an adjective counted
// after the head («tous, et les grands en particulier»).
bool EstAdjectifCompteApres(SArbre* tete, SArbre* a) {
  // The undetermined noun, its strong adjective reading and the head's right nucleus must all
  // agree. RefuseElementRenforce asks this first and accepts at once, so its later refusals and
  // halvings do not touch this case.
  return ACategorieDeMot(a, 45) && !a->DonneDependantGauche(122) &&
         a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); },
                                     nullptr) &&
         tete->TesteNoyauDroit(EstAdjectifDeTrait2011);
}

// Number is a bit mask: bit 1 is singular, bit 2 plural. A form that is both has the value 3 and
// passes here as a possible singular; a value of 2 fails. ANombre discards words that carry no
// number.
bool EstSingulierVariable(SArbre* x) { return x->mot && x->mot->ANombre() && (x->DonneNombreLex() & 1); }

// «plus», «moins», or «mieux» before a past participle.
bool EstComparatifAvecParticipe(SArbre* n, SArbre* autre) {
  if (ArbreEstMotPlusAdvComparOuMoinsAdvCompar(n)) return true;
  return EstMotDuNoeud(n, MotFixeMieuxAdvCompar) && ACategorieDeMot(autre, 208);
}

}  // namespace

// True refuses. Step 5 may halve the weight before the last test gives its answer, so the weight
// can already have changed when a refusal is returned. The order matters for step 1 too, whose
// acceptance overrides everything after it.
bool ContexteAnalyse::RefuseElementRenforce(SArbre* tete, SArbre* dependant) {
  const std::uint16_t ce = dependant->DonneCategorie();
  const std::uint16_t ct = tete->DonneCategorie();
  // 1.
  if (EstAdjectifCompteApres(tete, dependant)) return false;
  // 2.
  if (ce == 259 &&
      (EstMotDuNoeud(dependant, MotFixeAutreN) || EstMotDuNoeud(dependant, MotFixeDAutres) ||
       (!ACategorieDeMot(dependant, 129) && (ce != 510 || !dependant->ATrait(1421))))) {
    SArbre* d = tete->DonneDependantGauche(122);
    // The head needs the plural bit, and its determiner, unless it is the preposition «de», needs
    // it as well. A head of value 3 with a determiner of value 1 is thus taken as singular and can
    // be refused; with a determiner of value 2 it goes on to the next step.
    const bool tetePlurielle = tete->DonneNombreLex() & 2;
    if (((d && !(d->DonneNombreLex() & 2) && !EstMotDuNoeud(d, MotFixeDePrep)) || !tetePlurielle) &&
        !tete->ATrait(1374) && !tete->ATrait(1421) && !tete->TrouveDependantSelon(EstCategorieNombre, false) &&
        !EstIsoleParPonctuation(dependant))
      return true;
  }
  // 3.
  if (EstSingulierVariable(dependant) && !(tete->DonneNombreLex() & 1) && !EstIsoleParPonctuation(dependant) &&
      dependant->mot && dependant->mot->DonneAnalex() &&
      dependant->mot->DonneAnalex()->TrouveMotAPosition(dependant->DonneFin(), EstVerbeSingulierFiable, false,
                                                        false))
    return true;
  // 4.
  if (EstMotDuNoeud(tete, MotFixeQuiDeDroit)) return true;
  // An element of category 383 without a right 246 is accepted only if its left dependant 244
  // exists and is of category 43. With a right 246 this test does not apply.
  if (ce == 383 && !dependant->DonneDependantDroite(246)) {
    SArbre* d244 = dependant->DonneDependantGauche(244);
    if (!d244 || d244->DonneCategorie() != 43) return true;
  }
  // 5.
  if (EstCategorieDansGroupe(ct, 632)) {
    // Within group 632 the order of the branches sets the outcome: categories 68 and 455 are
    // halved first, then those of group 582 unless the element is of category 291, and the rest
    // reach the list of exceptions.
    if (ct == 68 || ct == 455) {
      DivisePoidsParDeux();
    } else if (EstCategorieDansGroupe(ct, 582)) {
      if (ce != 291) DivisePoidsParDeux();
    } else if (ct != 510 && !(ct == 129 && !ArbreEstPronomIndefiniTrait1445(tete)) && ct != 120 && ct != 285 &&
               ct != 333 && ct != 493) {
      // The heads that escape this refusal are 510, 120, 285, 333 and 493, plus 129 when
      // ArbreEstPronomIndefiniTrait1445 is false. A head of category 129 for which it is true is
      // refused.
      return true;
    }
    if (ct == 285 && (ACategorieDeMot(dependant, 51) || ACategorieDeMot(dependant, 208))) {
      SArbre* d21 = dependant->DonneDependantGauche(21);
      SArbre* d122 = dependant->DonneDependantGauche(122);
      SArbre* d20 = dependant->DonneDependantGauche(20);
      if (d21 && d21->DonneCategorie() == 175 && d122 && d122->ATrait(1066) &&
          ((d20 && EstComparatifAvecParticipe(d20, dependant)) || dependant->ATrait(993)))
        return true;
    }
  }
  // 6.
  return ct == 45 && !CommenceLaPhrase(tete);
}

// ---- Juxtaposed groups (relations 39 and 43) ------------------------------------------------------

namespace {

bool EstFinDePhrase(ContexteAnalyse* c, SArbre* n) { return n->TermineLaPhrase(c); }
bool EstOrdinal(SArbre* n) { return ACategorieDeMot(n, 73) || ACategorieDeMot(n, 74) || ACategorieDeMot(n, 75); }
// Null is accepted and answers false, because the caller passes a second right dependant that may
// not exist.
bool EstCardinalOuOrdinal(SArbre* n) { return n && (EstNombreCardinal(n) || EstOrdinal(n)); }
// Head and dependant must cover the sentence from its start to its end, so a word with an
// interjection reading in the middle of a sentence is not concerned.
bool EstInterjectionEnTete(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return h->mot && h->mot->AAutreLectureDeCategorie(1) && CommenceLaPhrase(h) && EstFinDePhrase(c, d);
}

// A place name apposed to its head: a postal code, a name of trait 1415, a
// date after a place, a proper noun of another number, a number closing the
// sentence, a coordination holding a personal pronoun.
bool EstAppositionAuNomPropre(ContexteAnalyse* c, SArbre* h, SArbre* a) {
  // VerifieJuxtaposition calls this for a head of category 68 and takes true as a refusal. Each
  // kind of apposition recognised here therefore rules out the juxtaposition.
  if (!a->mot || !h->mot) return false;
  if ((a->ATrait(1415) || a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategNomPropre68EtTrait1415(m); },
                                                      nullptr) ||
       a->mot->EstCategorie(93)) &&
      !a->ATraitSyntaxique(20))
    return true;
  if ((CommenceLaPhrase(h) || h->TrouveMotPrecedent(EstCategPrepositionA)) &&
      (h->AInfoFlexion(1524) || h->AInfoFlexion(1811) || h->AInfoFlexion(1647)) &&
      (ArbreEstInfoFlexion1711(a) || ArbreEstInfoFlexion1664(a)))
    return true;
  // The two numbers are compared as whole masks, not for a shared bit: 1 against 3 counts as a
  // different number, although both allow the singular.
  if (a->mot->EstCategorie(68) && !a->DonneDependant(122) && a->DonneNombreMot() != h->DonneNombreMot()) return true;
  if (EstEnDebutDePhrase(h) && a->ATraitSyntaxique(21) && EstFinDePhrase(c, a) && a->mot->EstCategorie(69)) return true;
  if (h->EstInfoFlexion1783EtProprieteEgal1EtAutres() &&
      a->EstCoordinationSaufCoordinationGenre8OuCoordinationSaufCondition()) {
    // The cast relies on the coordination test just above and must stay behind it. One member that
    // is a personal pronoun is enough, whatever the others are.
    auto* coord = static_cast<Coordonnant*>(a);
    return coord->TrouveUnMembre([](SArbre* m) { return ACategorieDeMot(m, 109) || m->DonneCategorie() == 112; });
  }
  return false;
}

// The juxtaposition of D to H cannot stand (true refuses). The «qui de
// droit» head is refused on its word alone: the Part's further tests are
// described nowhere.
bool EstJuxtapositionImpossible(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // A common-noun head is settled entirely in this branch; the tests further down concern the
  // other categories. It is refused inside a sentence, and at the start it is accepted with trait
  // 80 propagated, whether or not the weight was halved.
  if (h->DonneCategorie() == 45) {
    if (!CommenceLaPhrase(h)) return true;
    // Heuristic of ours: two bare titles of address open a letter's salutation
    // («Madame, Monsieur, je vous écris»).
    const bool salutation =
        EstTitreDAdresse(h) && d->DependantsTousParmiCodes(false, {322}) &&
        (EstTitreDAdresse(d) || d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstTitreDAdresseMot(m); }, nullptr));
    if (!salutation && (d->DonneCategorie() != 513 || !ACategorieDeMot(d, 68) || !EstFinDePhrase(c, d) ||
                        d->TrouveMotSuivant([](Mot*) { return true; })))
      c->DivisePoidsParDeux();
    PropageTrait(c, 80, h);
    return false;
  }
  if (EstMotDuNoeud(h, 1233) || h->EstCoordinationGenre1() || VerifiePairesSpeciales(c, h, d, true) ||
      ArbreEstCategNoeud369EtCategPronomRelatifQuoi(h))
    return true;
  // The comma has to be D's first right dependant, and the element after it is compared with the
  // head. When both are numbers, a coordination is refused, while a simple number costs the factor
  // 44 and the tests continue.
  if (SArbre* v = d->DonneNiemeDependantDroite(1); v && ArbreEstCategVirgule(v)) {
    SArbre* second = d->DonneNiemeDependantDroite(2);
    if (EstCardinalOuOrdinal(second) && EstCardinalOuOrdinal(h)) {
      if (second->EstCoordination()) return true;
      c->MultipliePoids(44);
    }
  }
  if (h->DonneDependantDroite(147) || EstNomPropreAvecTrait1218(h)) return true;
  if (EstInterjectionEnTete(c, h, d) && d->AInfoFlexion(1645)) return true;
  if (AnalyseGroupeQuantifieSimple(c, h, true, false) && !d->AInfoFlexion(1862) && !ACategorieDeMot(h, 75)) return true;
  if (EstCategorieDansGroupe(h->DonneCategorie(), 582)) {
    if (!EstNombreAvecComplement117(c, h)) return true;
    // The number of D must leave no doubt. After «un», D is refused as soon as it has the plural
    // bit; after another numeral, as soon as it has the singular bit. A noun of value 3 is
    // therefore refused in both cases.
    const bool un = EstMotDuNoeud(h, 1385);
    if ((un && (d->DonneNombreLex() & 2)) || (!un && (d->DonneNombreLex() & 1))) return true;
    if (!(ArbreEstTrait1247OuTrait1127EtTrait1177(h) && !d->AInfoFlexion(1645) &&
          !ArbreEstAnOuMoisAvecDeterminantNumeral(d)) &&
        (!ACategorieDeMot(h, 100) || (CommenceLaPhrase(h) && !c->EstNomDeLieuAdmis(h, true))))
      return false;
  }
  return false;
}

// The weights of a juxtaposed group; with `pondere` clear only the refusals
// apply. Left out, their tests being described nowhere: the ordinal test of
// step 1 (taken as D's word being no ordinal), the gender-dependent forms
// of 1645 in step 2, the difference in sense of step 5 (only the genders
// are compared) and the dependant tests that accept a coordination at once.
bool PenaliseGroupeJuxtapose(ContexteAnalyse* c, SArbre* h, SArbre* d, bool pondere) {
  // The halving goes through this helper so that a clear `pondere` leaves the weight alone while
  // the refusals of steps 4 and 6 still apply.
  auto moitie = [&] {
    if (pondere) c->DivisePoidsParDeux();
  };
  // 1.
  if (EstCategorieDansGroupe(d->DonneCategorie(), 626) && !ArbreEstAnOuMoisAvecDeterminantNumeral(d) &&
      AnalyseGroupeQuantifieSimple(c, d, true, false) && !EstOrdinal(d))
    moitie();
  // 2.
  if (ACategorieDeMot(d, 68) && d->AInfoFlexion(1783) && !ArbreAToutesInfosFlexion1532a1511(d) &&
      !h->AInfoFlexion(1645) && !h->AInfoFlexion(1466))
    moitie();
  // 3.
  if (EstInterjectionEnTete(c, h, d) && pondere) c->DivisePoidsParDeux(), c->DivisePoidsParDeux();
  // 4.
  if (!d->ATrait(2529)) {
    // If the preceding word of category 4 starts at position 0 and D closes the sentence, the
    // juxtaposition is refused. Anywhere else the same pattern only halves the weight.
    Mot* p = h->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(4); });
    SArbre* r94 = d->DonneDependantDroite(94);
    if (p && r94 && r94->DonneCategorie() == 419) {
      if (p->DonneDebut() == 0 && EstFinDePhrase(c, d)) return false;
      moitie();
    }
  }
  // 5.
  if (ArbreOntMemeDeterminant(h, d) && !(h->DonneGenreLex() & d->DonneGenreLex()) && pondere) {
    // The genders have no bit in common here. Two determiners of trait 1066 with equal numbers get
    // the milder treatment, the factor 89; in the other cases the weight is halved.
    SArbre* dh = h->DonneDependantGauche(122);
    SArbre* dd = d->DonneDependantGauche(122);
    if (dh && dd && dh->ATrait(1066) && dd->ATrait(1066) && dh->DonneNombreLex() == dd->DonneNombreLex())
      c->MultipliePoids(89);
    else
      c->DivisePoidsParDeux();
  }
  // 6.
  if (d->EstCoordination()) {
    if (h->EstCoordinationGenre1() || ArbreOntMemeDeterminant(h, d)) return false;
    if (pondere) c->MultipliePoids(d->ATraitSyntaxique(20) ? 115 : 96);
  }
  // 7.
  if (d->AInfoFlexion(1664) || d->AInfoFlexion(1711)) moitie();
  return true;
}

}  // namespace

// True accepts, but the helpers do not share one convention: true from EstJuxtapositionImpossible
// or EstAppositionAuNomPropre refuses, whereas false from the Penalise functions does. `drapeau`
// governs just the weights of PenaliseGroupeJuxtapose; those of EstJuxtapositionImpossible apply
// regardless. The early acceptance of a coordination after a proper noun returns without setting
// categorieResultat.
bool VerifieJuxtaposition(ContexteAnalyse* c, SArbre* h, SArbre* d, bool drapeau) {
  // 1-2.
  if (!d->ATraitSyntaxique(53) && c->VerifieRepereJuxtapose(h, d, true)) return false;
  const std::uint16_t ch = h->DonneCategorie(), cd = d->DonneCategorie();
  if (d->EstCoordination() && ch == 68 && h->FinitAvecSonMot(false) && d->EstMotFilleOuMereNEtAutres2()) return true;
  // 3. The pronominal refusal is the one of a personal-pronoun head (113).
  if ((ch == 113 && c->EstAppositionPronominaleRefusee(d, h)) || EstJuxtapositionImpossible(c, h, d) ||
      (cd == 302 && !c->EstNomDetachableEnApposition(d, true)) || (ch == 68 && EstAppositionAuNomPropre(c, h, d)) ||
      (ch == 129 && !h->DonneDependantDroite(119) && !h->ATrait(1434)))
    return false;
  // 4.
  if (ch == 510 && cd == 513 && c->VerifieRepereJuxtapose(h, d, false)) return false;
  if (EstCategorieDansGroupe(cd, 652) && h->mot && h->mot->ChercheMotAGauche(EstTrait1184OuTrait1183EtCategNom45, true, 3))
    return false;
  if (!PenaliseGroupeJuxtapose(c, h, d, drapeau)) return false;
  // 5.
  if (d->DonneDependantGauche(316)) {
    if (cd == 124 || cd == 258) return false;
    if ((cd == 510 || cd == 513) && c->EstNombreAvecDeterminantPluriel(d, false, false)) return false;
    if (!ArbreEstPluriel(h)) return false;
  }
  // 6.
  if (!c->PenaliseNombreDesDeterminants(d, h)) return false;
  // 7.
  if (ACategorieDeMot(h, 109)) {
    // A pronoun head takes only a simple group: a dependant outside determiner 122, epithet 150
    // and 151 refuses it. The agreement with the subject is then required even for the exception
    // computed below, which lifts only the category, 1645 and number tests.
    if (!d->DependantsTousParmiCodes(true, {122, 150, 151})) return false;
    if (h->EstCoordination() || !RegleAccordAvecSujetDuDependant(c, h, d)) return false;
    const bool excepte = d->AInfoFlexion(CalculeCodeCompose(581, 1645)) && ArbreEstPluriel(h);
    if (!excepte && (ACategorieDeMot(d, 68) || !d->AInfoFlexionSauf(1645) ||
                     !(h->DonneNombreLex() & d->DonneNombreLex())))
      return false;
  }
  // 8.
  SArbre* dh = h->DonneDependantGauche(122);
  SArbre* dd = d->DonneDependantGauche(122);
  // Both determiners must be word 502 and both nouns must carry 1645. The pair then gets category
  // 518; otherwise the result keeps the head's category, so a head of category 68 yields 68.
  const bool tels = dh && dd && EstMotDuNoeud(dh, 502) && EstMotDuNoeud(dd, 502) && h->AInfoFlexion(1645) &&
                    d->AInfoFlexion(1645);
  c->categorieResultat = tels ? 518 : ch;
  return true;
}

// The arguments are not interchangeable: the first carries the trait, the second the colour.
// PenaliseGenreDiscordant passes its own pair in reverse order, B first.
bool EstTrait998AvecCouleur(SArbre* a, SArbre* b) {
  return a->ATrait(998) && (b->AInfoFlexion(1547) || EstMotDuNoeud(b, 859));
}

bool PenaliseGenreDiscordant(ContexteAnalyse* c, SArbre* a, SArbre* b) {
  // Genders are masks, so one common bit is enough: a noun of both genders (3) agrees with either
  // 1 or 2. The steps below run only for disjoint genders.
  if (a->DonneGenreLex() & b->DonneGenreLex()) return true;
  if (ArbreEstLectureDouteuse(b)) return false;
  if (b->mot && b->mot->ADrapeauLexie2()) return true;
  SArbre* x = b->DonneDependantDroite(40);
  // The mismatch lowers the weight but does not refuse; the sole refusal is a doubtful reading of
  // B. The factor 38 is spared when the complement 40 has the morphological flag or when B has
  // trait 998 beside a colour.
  if (!(x && x->MotADrapeauMorpho4(false)) && !EstTrait998AvecCouleur(b, a)) c->MultipliePoids(38);
  return true;
}

// The answer can come with a change of weight: a complement accepted through 1511 costs the factor
// 108, while 1734, 1632 and 1547 are tested before it and cost nothing.
bool EstAppositionDeTaille(ContexteAnalyse* c, SArbre* n) {
  // «grandeur nature», «format poche», «façon cuir», «imitation cuir».
  if (((EstMotDuNoeud(n, 988) || EstMotDuNoeud(n, 965)) && !n->FinitAvecSonMot(false)) || n->EstFaconAvecComplement())
    return true;
  SArbre* x = n->DonneDependantDroite(40);
  if (EstMotDuNoeud(n, 1003) && x && (x->AInfoFlexion(1511) || x->AInfoFlexion(1466))) return true;
  // «couleur» + a bare colour or material noun.
  if (EstMotDuNoeud(n, 859) && x && x->DependantsGaucheTousParmiCodes(true, {25, 122, 244, 245, 249, 322}) &&
      x->FinitAvecSonMot(false)) {
    if (x->AInfoFlexion(1734) || x->AInfoFlexion(1632) || x->AInfoFlexion(1547)) return true;
    if (x->AInfoFlexion(1511)) {
      c->MultipliePoids(108);
      return true;
    }
  }
  if (n->ATrait(1182) && n->DependantsDroiteTousParmiCodes(false, {45})) return true;
  // Either N or its complement 40 may carry the further complement, so the chain is examined at
  // two levels.
  return n->EstAvecComplementDroit40(false) || (x && x->EstAvecComplementDroit40(false));
}

// `personnes` is set to 1 on some accepting paths and is never cleared, so the caller must give it
// a value beforehand.
bool VerifieNomsJuxtaposes(ContexteAnalyse* c, SArbre* a, SArbre* b, std::uint8_t* personnes) {
  // 1-4.
  if (b->ATrait(1137) && !EstMotDuNoeud(b, 859)) return false;
  if (EstMotDuNoeud(a, 1202) || b->EstFaconAvecComplement()) return true;
  if (a->EstMotCourantOuDebutOuFinN() && b->AInfoFlexion(1711) && b->DependantsTousParmiCodes(false, {45})) return true;
  if (ArbreEstMotFinOuDebut(a) && b->ATrait(1419) && b->ATrait(3596)) return true;
  // 5. «mètre», «m» after a number.
  if (EstMotDuNoeud(a, 1082) || EstMotDuNoeud(a, 4))
    return b->DependantsTousParmiCodes(false, {40, 150}) && b->AInfoFlexionSauf(1511) &&
           a->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(69) && m->EstDrapeau9(); });
  // 6a. Nouns of people.
  if (!b->ATrait(1178) && b->ATrait(372)) {
    if (EstMotDuNoeud(a, 743)) {
      *personnes = 1;
      return true;
    }
    // When B is a noun of people but A is neither word 743 nor of trait 372, nothing is decided
    // here and the pair goes on to step 6b.
    if (a->ATrait(372)) {
      if (b->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(208); }, nullptr) &&
          !EstMotDuNoeud(b, 729))
        c->MultipliePoids(96);
      *personnes = 1;
      return true;
    }
  }
  // 6b.
  if (!(a->ATrait(3831) && b->ATrait(3831)) && !EstMotDuNoeud(a, 781) &&
      (!EstMotDuNoeud(a, 1128) || !b->AInfoFlexion(1733)) && (!EstMotDuNoeud(b, 1183) || !a->ATrait(1114)) &&
      b->DonneCategorie() != 686) {
    // A failed size test in this branch does not refuse: control leaves the chain and reaches 6c,
    // which accepts and sets `personnes`.
    if (b->MotTesteLexie2OuDependant290() || ArbreEstExpressionNumerique(a, true)) {
      if (EstAppositionDeTaille(c, b)) return true;
    } else if (EstMotDuNoeud(a, 1123)) {
      if (!a->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(53) && m->ATrait(1066); })) c->MultipliePoids(38);
      return true;
    } else if (a->AInfoFlexion(1547)) {
      if (!b->ATrait(998) || !b->EstSansDependantPropre(false)) c->MultipliePoids(96);
      return true;
    } else if (!(a->AInfoFlexion(1745) && b->AInfoFlexion(1745)) && !(a->AInfoFlexion(1472) && b->AInfoFlexion(1472))) {
      if (!a->EstSansDependantPropre(false)) return false;
      // B must have exactly one link, and the next line requires a fixed one. With zero or two
      // links the pair is refused even if the words match through trait 274.
      if (!a->mot || !b->mot || !a->mot->ATraitEtendu(b->mot, 274) || b->nbLiens != 1) return false;
      return b->AUnLienFige();
    }
  }
  // 6c.
  *personnes = 1;
  // This is the default acceptance, reached by pairs excluded from 6b, by a failed size test, and
  // by two nouns that both carry 1745 or both carry 1472.
  return true;
}
