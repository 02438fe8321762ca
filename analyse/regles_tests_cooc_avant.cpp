// Co-occurrence rule tests of pronouns standing before the verbal head:
// clitic objects («je le vois», «il en parle», «j'y vais», «je lui parle»,
// «il me voit») and subjects («il vient», «c'est», «on dit»).
#include "analex/predicats_lectures.h"
#include "analyse/analyseur.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_reglages_espaces.h"

namespace {

// A null node or a node without a word gives false, so the result of a dependant lookup can be
// passed in directly. A true result also proves that n and n->mot exist, which several rules rely
// on before dereferencing them.
bool EstMotNo(SArbre* n, int numero) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(numero)); }
// Reads the category of the node's word, where DonneCategorie on a node asks the node itself. A
// missing node or word gives 0, which matches none of the categories compared here.
std::uint16_t CategorieMot(SArbre* n) { return n && n->mot ? n->mot->DonneCategorie() : 0; }

// Has the callback shape that AAutreLectureMemeEtendue expects; the second argument is the
// caller's data pointer, unused here and passed as nullptr.
bool LectureParticipe208(Mot* m, void*) { return EstCategParticipePasse208SaufOrigine1A5(m); }

// Every left dependant of a verb placed before its auxiliary is of one of the categories.
template <std::size_t N>
bool GaucheAvantAuxiliaireParmi(SArbre* h, const std::uint16_t (&categories)[N]) {
  // N is deduced from the array, so the count passed on follows the list when a category is added
  // or removed.
  return h->DependantsGaucheAvantAuxiliaireTousDeCategories(static_cast<int>(N), categories);
}

// «on» and the subject pronouns of relation 281's resumption: the head's
// dependant of relation 281 that the subject does not resume.
bool EstRepriseRefusee(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // No dependant of relation 281 means nothing to resume, hence no refusal. The context is
  // consulted only once such a dependant is found.
  SArbre* r = h->DonneDependant(281);
  return r && !c->VerifieRepriseSujet(d, r, h, false);
}

}  // namespace

// ---- Clitic objects ------------------------------------------------------------------------

bool RegleCoocAvantPronomEn(ContexteAnalyse*, SArbre* h, SArbre* d) {
  if (!EstVerbeSuiviDeComplement(h) || d->EstImmediatementAvantLectureSpeciale(h) || !h->AdmetClitiqueSurCoordination())
    return false;
  // For a head that is not a verb, the left links alone decide: one accepted by
  // EstLienHorsCodesClitiques refuses the pair, and the clitic position test at the end is not
  // reached.
  if (!h->EstVerbe()) return !h->ADependantGaucheAvecRelation(EstLienHorsCodesClitiques, true);
  // Equality, not a bit test: a head carrying another bit beside 16 skips this block. Other rules
  // here use «& 16», which would let such a head through.
  if (h->DonneTraitsVerbaux() == 16) {
    static constexpr std::uint16_t k81Ou26[] = {81, 26};
    SArbre* x = nullptr;
    // x is filled by the call and may stay null, so it is checked before use.
    if (h->DependantsGaucheTousParmi(true, &x, nullptr, false, 2, k81Ou26)) {
      // The word order wanted is d, then x, then the head: x is a bare dependant whose word has
      // category 131, and the clitic stands directly before it.
      const bool objetIndefini =
          x && CategorieMot(x) == 131 && x->EstSansDependantPropre(false) && d->EstImmediatementAvant(x, false);
      // This accepts without asking EstPositionClitiqueAdmise. When the condition fails nothing is
      // refused yet; control falls through to that general test.
      if ((objetIndefini || h->DonneDependantGauche(26)) && d->TrouveMotPrecedent(EstMotNeEtDrapeauMorpho2))
        return true;
    }
  }
  return h->EstPositionClitiqueAdmise();
}

bool RegleCoocAvantPronomLe(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!EstVerbeSuiviDeComplement(h) || !h->AdmetClitiqueSurCoordination()) return false;
  if (h->EstVerbe()) {
    if (h->DonneTraitsVerbaux() == 16 && h->AAutreLectureMemeEtendue(LectureParticipe208, nullptr)) {
      // The refusal needs the dependant of relation 26 to be word 272 and to begin exactly where
      // the head's node begins. EstMotNo comes first because n may be null.
      SArbre* n = h->DonneDependantGauche(26);
      if (EstMotNo(n, 272) && n->DonneDebut() == h->DonneDebut()) return false;
    }
    // A verb must pass both the infinitive test and this list. One left dependant of another
    // category before the auxiliary is enough to refuse.
    static constexpr std::uint16_t kAdmis[] = {150, 146, 149, 21, 2};
    if (!h->EstClitiqueAvantInfinitifAdmis() || !GaucheAvantAuxiliaireParmi(h, kAdmis)) return false;
  } else if (h->ADependantGaucheAvecRelation(EstLienNiClitiqueNiCodesClitiques, false)) {
    return false;
  }
  // The gender is a bit mask. With genre 2, trait 3463 is the one that counts (2 & 2 is not zero)
  // and trait 3838 has no effect (2 & 1 = 0); with genre 3 either trait will do.
  const std::uint8_t genre = d->DonneGenreLex();
  if (h->EstInfinitifPremierGroupeAvecParticipe208() &&
      ((h->ATrait(3463) && (genre & 2)) || (h->ATrait(3838) && (genre & 1))) && d->EstImmediatementAvant(h, false))
    c->MultipliePoids(115);
  // The step above changes the weight and not the verdict. It stands after the refusals, so a pair
  // refused by this rule has not been reweighted by it.
  return true;
}

bool RegleCoocAvantPronomLui(ContexteAnalyse*, SArbre* h, SArbre*) {
  if (h->EstCoordinationDeMemeVerbe() || !EstVerbeSuiviDeComplement(h) || h->ATrait(2671) ||
      !h->AdmetClitiqueSurCoordination())
    return false;
  // Shorter than the list for «le»: 149 and 21 are not admitted, and
  // EstClitiqueAvantInfinitifAdmis is not consulted for this pronoun.
  static constexpr std::uint16_t kAdmis[] = {150, 146, 2};
  if (h->EstVerbe()) return GaucheAvantAuxiliaireParmi(h, kAdmis);
  return !h->ADependantGaucheAvecRelation(EstLienNiYNiEnNiCodesClitiques, false);
}

bool RegleCoocAvantPronom108(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1-2. The clitic's place and the coordination.
  if (!EstVerbeSuiviDeComplement(h)) return false;
  if (h->EstVerbe()) {
    // Differs from the list for «le» by one entry: 148 stands in place of 149.
    static constexpr std::uint16_t kAdmis[] = {150, 146, 148, 21, 2};
    if (!h->EstClitiqueAvantInfinitifAdmis() || !GaucheAvantAuxiliaireParmi(h, kAdmis)) return false;
  } else if (h->ADependantGaucheAvecRelation(EstLienNiEnLeYNiCodesClitiques, false)) {
    return false;
  }
  if (!h->AdmetClitiqueSurCoordination()) return false;
  // «me suis», «nous suis» are «être» but after the subject «tu» («Tu me suis ?», «Tu ne me suis pas»).
  if (ArbreEstSuivreConjugueSingulier(h) && d->DonnePersonne() != 2) {
    // Both tests are needed: the reading must have category 113 and the word must be «tu» itself.
    const auto tu = [](Mot* m) { return m->EstCategorie(113) && m->EstMotFixe(MotFixeTu); };
    // In «Tu ne me suis pas» the word before «me» is «ne», so a direct search for «tu» fails. The
    // second search therefore starts from the word of category 20 and looks to its left.
    const Mot* ne = d->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(20); });
    if (!d->TrouveMotPrecedent(tu) && !(ne && ne->TrouveMotAGauche(tu, false, true))) return false;
  }
  // 3. A doubtful reading of the pronoun.
  if (d->mot && d->mot->EstOrigineEntre1Et5(true)) {
    if (EstMotNo(h, 1671)) return false;
    // All four conditions must hold to refuse: pronoun directly before the head, a head word of
    // origin 1 to 6, a competing reading (trait 1427 or a masculine noun), and a failed
    // TesteGenreParDefaut.
    if (d->EstImmediatementAvant(h, false) && h->mot && h->mot->EstOrigineEntre1Et6(true) &&
        (h->ATrait(1427) || h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomMasculin(m); }, nullptr)) &&
        !TesteGenreParDefaut(h->mot))
      return false;
    if (CommenceLaPhrase(d)) c->MultipliePoids(51);
  }
  // 4. «se» marks the reflexive verb; «moi» and «toi» never stand before a verb.
  if (h->EstVerbe()) {
    if (EstMotNo(d, 451) || EstMotNo(d, 456)) return false;
    // Three outcomes for word 454: refusal, the verdict of PropageTrait returned at once, or trait
    // 3 removed where present and trait 2 added below.
    if (EstMotNo(d, 454)) {
      if (d->mot->EstOrigineEntre1Et5(true)) {
        // With a doubtful pronoun, trait 1 on the head bars the reflexive reading, whereas trait 3
        // is simply taken off before trait 2 is added.
        if (h->ATraitSyntaxique(1)) return false;
        if (h->ATraitSyntaxique(3)) c->EnleveTrait(3);
      } else if (!h->ATraitSyntaxique(3) || h->EstFormeComposee() || !h->DonneDependantGauche(26)) {
        // Taken when the head lacks trait 3, is a compound form, or has no left dependant of
        // relation 26. The propagation decides the verdict, so the AjouteTrait call below is not
        // reached.
        return PropageTrait(c, 2, h);
      } else {
        c->EnleveTrait(3);
      }
      c->AjouteTrait(2);
    } else if (h->DonneTraitsVerbaux() == 16 && d->mot && d->MotDrapeauAccord4() && EstNous(d->mot) &&
               d->TrouveMotPrecedent(EstFormeVerbaleNous)) {
      // A weight change alone: the pair is still accepted by the return that follows.
      c->MultipliePoids(102);
    }
    return true;
  }
  // 5. Before a participle: a stressed pronoun of a compatible person.
  return d->EstPronomMoiToiNousVous() && h->EstPersonneCompatibleClitique(d);
}

bool RegleCoocAvantPronomY(ContexteAnalyse*, SArbre* h, SArbre*) {
  if (h->EstCoordinationDeMemeVerbe() || !EstVerbeSuiviDeComplement(h) || !h->AdmetClitiqueSurCoordination())
    return false;
  // A head that is not a verb is judged by its left links, without the category lists below.
  if (!h->EstVerbe()) return !h->ADependantGaucheAvecRelation(EstLienNiEnNiCodesClitiques, false);
  static constexpr std::uint16_t kEn[] = {146, 2};
  // This wider list is tried when the traits are exactly 16. A left dependant of category 131
  // before the auxiliary thus fails the first list for every verb, and passes here for an
  // infinitive. Category 150 is in neither list.
  static constexpr std::uint16_t kInfinitif[] = {146, 131, 21, 2};
  return h->EstClitiqueAvantInfinitifAdmis() &&
         (GaucheAvantAuxiliaireParmi(h, kEn) ||
          (h->DonneTraitsVerbaux() == 16 && GaucheAvantAuxiliaireParmi(h, kInfinitif)));
}

// ---- Subjects --------------------------------------------------------------------------------

bool RegleCoocAvantPronom113(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1-2. A head that has its subject or bars one.
  if (h->ACoocDrapeau(1) || h->ATraitSyntaxique(75) || h->ATraitSyntaxique(76) || h->ATraitSyntaxique(108))
    return false;
  // Person 4 with a number other than 2 escapes this test; any other person, or number 2, is
  // refused when the head matches the «avoir» predicate.
  if ((d->DonnePersonne() != 4 || d->DonneNombreLex() == 2) && ArbreEstMotAvoirEtProprieteEgal26EtAutres(h))
    return false;
  if (EstRepriseRefusee(c, h, d)) return false;
  // 3. «vu il» : a pronoun after a verb form read as a participle.
  if (h->EstVerbe() && h->mot && h->mot->AAutreLectureDeCategorie(205) && d->MotADrapeauMorpho4(false) &&
      d->TrouveMotPrecedent(EstVerbeOuAuxiliaire206))
    return false;
  // 4. A subject and a reflexive clitic of two persons.
  if (d->mot && EstNous(d->mot) && h->ChercheDependantGaucheSelon(ArbreEstMotMe, true)) return false;
  if (EstMotNo(d, 1414) && h->ChercheDependantGaucheSelon(ArbreEstMotVousOuVs, true)) return false;
  if (d->mot && EstVous(d->mot) && h->ChercheDependantGaucheSelon(ArbreEstMotTe, true)) return false;
  // 5-6. «il y a».
  if (h->EstIlYA(d)) {
    // The node of category 150 is compared by pointer with the dependants of relations 72 and 84:
    // what matters is that this same node fills one of those relations, not merely that the
    // relation exists.
    SArbre* y = h->ChercheDependantGaucheSelon([](SArbre* n) { return n->DonneCategorie() == 150; }, false);
    if (y && (y == h->DonneDependantGauche(72) || y == h->DonneDependantGauche(84))) return false;
    SArbre* o = h->DonneDependantGauche(81);
    if (o && o->DonneCategorie() == 146) return false;
  }
  // Second way to the same refusal, for a pair that EstIlYA did not recognise: a masculine
  // singular «il», word 1569 in the singular, a left dependant of category 150, and an object of
  // category 146.
  if (ArbreEstIlMasculinSingulier(d) && EstMotNo(h, 1569) && h->DonneNombreLex() == 1 &&
      h->ChercheDependantGaucheSelon([](SArbre* n) { return n->DonneCategorie() == 150; }, false)) {
    SArbre* o = h->DonneDependantGauche(81);
    if (o && o->DonneCategorie() == 146) return false;
  }
  // 7-8. «il y a» with a proper noun introduced by «de».
  SArbre* auxiliaire = h->DonneAuxiliaire();
  // Here word 1569 is the auxiliary and the noun is looked for on the left, in relation 69.
  // DonneAuxiliaire may give null, which EstMotNo accepts.
  if (h->mot && h->mot->AAutreLectureDeCategorie(208) && EstMotNo(auxiliaire, 1569)) {
    SArbre* n = h->DonneDependantGauche(69);
    if (n && c->EstIlYAAvecNomPropreIntroduit(h, d, n, true)) return false;
  }
  // The mirror case, with word 1569 as head and the noun on the right in relation 85. It halves
  // the weight where the previous case refuses.
  if (EstMotNo(h, 1569) && h->ACoocDrapeauPrincipal(256)) {
    SArbre* n = h->DonneDependantDroite(85);
    if (n && c->EstIlYAAvecNomPropreIntroduit(h, d, n, false)) c->DivisePoidsParDeux();
  }
  // 9-10. Parentheticals.
  c->EvalueIncisEntreVirgules(h, d);
  // The end of one node equals the start of the next when they touch, so this asks for a dependant
  // of relation 39 that begins right after the pronoun.
  if (SArbre* i = h->DonneDependantGauche(39); i && i->DonneDebut() == d->DonneFin()) c->MultipliePoids(51);
  // 11. A verb: person of the reflexive clitic, then agreement.
  if (h->EstVerbe()) {
    // b stays null unless the head has trait 2. With that trait a missing clitic refuses the pair,
    // so further down a non-null b means a reflexive clitic whose person has already been checked.
    SArbre* b = nullptr;
    if (h->ATraitSyntaxique(2)) {
      b = h->TrouveDependantSelon(ArbreEstPronomPersonnel108, false);
      if (!b || !VerifiePersonneAvecPronom108(c, d, h, b)) return false;
      if (b->DonneNombreLex() == 1 && b->DonnePersonne() == 1 && d->DonnePersonne() == 1 && d->DonneNombreLex() == 1 &&
          h->DonnePersonne() == 1 && EstMotNo(h, 1832))
        return false;
    }
    // A missing analyser counts as mode 0, which skips both weightings below.
    const std::uint8_t mode = c->analyseur ? c->analyseur->DonneModeRattachement() : 0;
    if (mode == 1 || mode == 2) {
      if (h->mot && !h->mot->EstOrigineEntre1Et5(true) && (h->DonneTraitsVerbaux() & 8) &&
          h->TrouveMotSuivant(EstCategSymboleEtFormeOuCategSymboleEtForme))
        c->MultipliePoids(51);
      // Persons are bit masks: a clitic of person 1 and a subject of person 4 share no bit (1 & 4
      // = 0), so the weight is changed, unless the head is an elliptic copy. This can add to the
      // change just above.
      if (b && !(b->DonnePersonne() & d->DonnePersonne()) && !EstCopieElliptique(h)) c->MultipliePoids(51);
    }
    // The order matters: MarqueClitiqueReflechi comes last, so it runs only for a finite verb that
    // agrees with its subject. Weight changes made earlier in the rule remain even if one of these
    // tests fails.
    return EstVerbeSuiviDeComplement(h) && EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d) &&
           c->MarqueClitiqueReflechi(h, d);
  }
  // 12. A participle after its auxiliary: «a-t-il mangé».
  return h->DonneCategorie() == 205 && EstVerbeSuiviDeComplement(h) && d->APrecedentAuxiliaire() &&
         c->PondereJeInverse(h, d);
}

bool RegleCoocAvantPronomCe(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1. A head that has its subject or bars one.
  if (h->ACoocDrapeau(1) || h->ATraitSyntaxiqueParmi3(74, 75, 76) || h->ATraitSyntaxique(2)) return false;
  if (EstRepriseRefusee(c, h, d)) return false;
  // A compound form that already has a left dependant of relation 60 is refused, whatever its
  // auxiliary.
  if (h->EstFormeComposee() && h->DonneDependantGauche(60)) return false;
  if (h->EstVerbe()) {
    // 2. «c'est», «ce sera», «ce doit être».
    SArbre* a = h->DonneAuxiliaire();
    // These refusals concern word 1671 as auxiliary: a left clause of category 500 that is not an
    // independent statement, or two touching dependants (relations 64 and 268) of which the first
    // can also be read in category 17.
    if (EstMotNo(a, 1671)) {
      SArbre* g = h->DonneDependantGauche(62);
      if (g && g->DonneCategorie() == 500 && !g->EstEnonceIndependant(c)) return false;
      SArbre* b = h->DonneDependantGauche(64);
      SArbre* n = h->DonneDependantGauche(268);
      if (b && n && b->mot && b->mot->AAutreLectureDeCategorie(17) && b->EstImmediatementAvant(n, false)) return false;
    }
    if (!EstVerbeSuiviDeComplement(h) || !EstModeVerbalPersonnel(h) || !c->VerifieAccordSujetVerbe(h, d)) return false;
    // Word 1671 and the «sembler», «pouvoir», «devoir» group are accepted as heads in their own
    // right; another verb must have 1671 as its auxiliary.
    if (EstMotNo(h, 1671) || h->EstMotSemblerOuPouvoirOuDevoirV()) return true;
    if (!EstMotNo(a, 1671)) return false;
    // Passing the previous line proves that a is not null. Any number but 2 is accepted here;
    // number 2 goes on to the stricter tests.
    if (a->DonneNombreLex() != 2) return true;
    // With an auxiliary of number 2, a doubtful pronoun refuses the pair. Otherwise the weight is
    // halved, and the pair stands if the auxiliary can also be conjugated in the other number.
    if (d->mot && d->mot->EstOrigineEntre1Et5(true)) return false;
    c->DivisePoidsParDeux();
    return a->EstEtreConjugableAutreNombre();
  }
  // 3. A participle after «être»: «ce sera fait».
  if (h->DonneCategorie() != 205 || !EstVerbeSuiviDeComplement(h)) return false;
  // Relation 54 is a fallback, read when relation 53 is empty. e may still be null afterwards.
  SArbre* e = h->DonneDependantGauche(53);
  if (!e) e = h->DonneDependantGauche(54);
  if ((EstMotNo(h, 1671) || h->EstMotSemblerOuPouvoirOuDevoirV() || EstMotNo(e, 1671)) && d->APrecedentAuxiliaire())
    return true;
  // Last chance for a participle: the word before the pronoun must itself be the auxiliary, of
  // category 206.
  return d->TrouveMotPrecedent(EstCategAuxiliaire206EtMotEtreV) != nullptr;
}

bool RegleCoocAvantPronom112(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!d->EstSansMarquesAppariees()) return false;
  // The weight is changed before the verb is examined, so it stays changed when a later test
  // refuses. RegleCoocAvantCategorie641 does this after its tests, and not for a coordination.
  c->MultipliePoids(108);
  if (!EstVerbeSuiviDeComplement(h) || EstRepriseRefusee(c, h, d)) return false;
  return EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d) && c->MarqueClitiqueReflechi(h, d);
}

bool RegleCoocAvantCategorie641(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  static constexpr std::uint16_t k148Ou270[] = {148, 270};
  SArbre* r148 = nullptr;
  // The second half requires one of the two relations to be present; a subject with neither is not
  // refused here, even if the first call holds.
  if (d->DependantsTousParmi(true, &r148, nullptr, false, 2, k148Ou270) && (r148 || d->DonneDependantGauche(270)))
    return false;
  if (!d->EstSansMarquesAppariees() || EstRepriseRefusee(c, h, d)) return false;
  // A bare node of category 109 gets through only with person 4 and a gender other than 2. A
  // coordination, or a node with dependants of its own, is exempt.
  if (d->DonneCategorie() == 109 && !d->EstCoordination() && d->EstSansDependantPropre(false) &&
      (d->DonnePersonne() != 4 || d->DonneGenreLex() == 2))
    return false;
  if (!EstVerbeSuiviDeComplement(h) || !EstModeVerbalPersonnel(h) || !c->VerifieAccordSujetVerbe(h, d)) return false;
  if (!d->EstCoordination()) c->MultipliePoids(108);
  return c->MarqueClitiqueReflechi(h, d);
}

// ---- Nominal, verbal and clause subjects ------------------------------------------------------

bool RegleCoocAvantCategorie423(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // A clause has no person or number to compare with the verb, so the head is checked alone by
  // EstNombrePersonneAdmis, without VerifieAccordSujetVerbe.
  return !h->ACoocDrapeau(1) && EstVerbeSuiviDeComplement(h) && EstModeVerbalPersonnel(h) &&
         h->EstNombrePersonneAdmis() && VerifieCompletudeNoeud(c, d, nullptr);
}

bool RegleCoocAvantCategorie468(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // The noun before d is looked at only when d does not open the sentence: a clause that follows a
  // probable noun is not taken as subject.
  return !d->EstCEstAvecSujetCe(true) && (CommenceLaPhrase(d) || !d->TrouveMotPrecedent(EstNomProbableOuQualifie)) &&
         EstVerbeSuiviDeComplement(h) && EstModeVerbalPersonnel(h) && h->EstNombrePersonneAdmis() &&
         VerifieCompletudeNoeud(c, d, nullptr);
}

bool RegleCoocAvantVerbe(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (h->ACoocDrapeau(1)) return false;
  if (!EstVerbeSuiviDeComplement(h) || !d->EstVerbe() || d->DonneTraitsVerbaux() != 16) return false;
  // An infinitive without an introducing word needs both trait 1 on the head and a matching
  // co-occurrence; lacking either refuses it.
  if (d->EstInfinitifNonIntroduit() && (!h->ATraitSyntaxique(1) || !h->DonneCoocsSelon(1, 2618, 1))) return false;
  if (!EstModeVerbalPersonnel(h) || !h->EstNombrePersonneAdmis()) return false;
  // Number is a bit mask. A verb of number 1 or 3 passes at once; for number 2 (2 & 1 = 0) the
  // infinitive must be a coordination, or the form must also be accordable with 4 and 1.
  if (!(h->DonneNombreLex() & 1) && !d->EstCoordination() &&
      !h->EstAccordableEn(h->DonneTempsCompose(), h->DonneTraitsVerbaux(), 4, 1, 0))
    return false;
  return VerifieCompletudeNoeud(c, d, nullptr);
}

bool RegleCoocAvantCategorie355(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (h->ACoocDrapeau(1) || h->ATraitSyntaxique(76) || h->ATraitSyntaxique(108) || !EstVerbeSuiviDeComplement(h))
    return false;
  if (EstRepriseRefusee(c, h, d)) return false;
  // Trait 75 alone does not bar this subject, as it does in RegleCoocAvantPronom113; a detached
  // epithet after d is needed as well.
  if (h->ATraitSyntaxique(75) && h->AEpitheteDetacheeApres(d)) return false;
  if (ArbreEstAnOuMoisAvecDeterminantNumeral(d) && d->DonneDependantDroite(323)) return false;
  if (c->EvalueSegmentEntreGuillemets(h, d, true)) return false;
  if (h->EstEntrerLuEntreAvecTrait2553(d)) c->DivisePoidsParDeux();
  // Category 100 has two further conditions: a head with trait 2658 or word 1569, and a place at
  // the start or after a separator.
  if (d->DonneCategorie() == 100) {
    if (!h->ATrait(2658) && !EstMotNo(h, 1569)) return false;
    if (!d->EstDebutOuApresSeparateur(false)) return false;
  }
  return (d->DonneCategorie() != 301 || !d->TrouveMotPrecedent(EstCategDeterminant53)) && EstModeVerbalPersonnel(h) &&
         c->VerifieAccordSujetVerbe(h, d);
}

// ---- Adverbs, adjectives and groups before a verb or a participle -------------------------------

bool RegleCoocAvantCategorie633(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // Accepted before the other tests, so none of the trait or category conditions below applies to
  // a participle without auxiliary.
  if (h->EstParticipeSansAuxiliaire()) return true;
  if (d->ATraitSyntaxique(11) && !c->VerifieVerbeSansTrait16(h)) return false;
  // A head of category 468 needs trait 11 on d. Having it, the head is accepted at the end without
  // the verb complement tests.
  if (h->DonneCategorie() == 468 && !d->ATraitSyntaxique(11)) return false;
  if (!c->ChoisitCategorieVerbe(h, true)) return false;
  return h->DonneCategorie() == 468 || (EstVerbeSuiviDeComplement(h) && c->VerifieComplementDeVerbe(h, d, true));
}

bool RegleCoocAvantCategorie635(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (EstFoisQuantifie(d)) return false;
  // A head that is not a verb is accepted as soon as d is known not to be a quantified «fois».
  if (!h->EstVerbe()) return true;
  if (d->ATraitSyntaxique(11) && !c->VerifieVerbeSansTrait16(h)) return false;
  if (EstMotNo(h, 1569) && c->EvalueDeLAutreCote(d, false)) return false;
  // Raises no objection by itself: it changes the weight, and the pair must still pass the tests
  // that follow.
  if (ADependants249Et122Accordes(d)) c->MultipliePoids(108);
  return (h->DonneCategorie() != 468 || d->ATraitSyntaxique(11)) && c->ChoisitCategorieVerbe(h, true) &&
         (h->DonneCategorie() == 468 || (EstVerbeSuiviDeComplement(h) && c->VerifieComplementDeVerbe(h, d, true)));
}

bool RegleCoocAvantCategorie403(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return EstVerbeSuiviDeComplement(h) && c->VerifieComplementDeVerbe(h, d, true);
}

bool RegleCoocAvantCategorie404(ContexteAnalyse*, SArbre* h, SArbre* d) {
  return EstMotNo(h, 1861) && d->EstSansMarquesAppariees() &&
         d->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 42; });
}

bool RegleCoocAvantCategorie636(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // The common pair check is run for verbs; any other head is accepted without it.
  return !h->EstVerbe() || VerifiePaireCommune(c, h, d, true);
}

bool RegleCoocAvantCategorie637(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return d->DonneCategorie() != 73 && d->DonneCategorie() != 74 && EstVerbeSuiviDeComplement(h) &&
         c->VerifieComplementDeVerbe(h, d, true);
}

bool RegleCoocAvantCategorie631(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  SArbre* s = h->DonneDependantGauche(295);
  if (s && CategorieMot(s) == 127) return false;
  // Applies when no subject is attached on the left: a word of origin 1 that has a conjugated or
  // infinitive reading over the same extent is refused.
  if (!s && h->mot && h->mot->DonneOrigine() == 1 &&
      h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeConjugueInfinitifSansOrigine(m); }, nullptr))
    return false;
  if (!PropageTrait(c, 6, h)) return false;
  // Word 241 is refused when it has dependants of its own; standing bare it passes this line.
  if ((EstMotNo(d, 241) && !d->EstSansDependantPropre(false)) || d->DonneDependantDroite(25)) return false;
  c->PondereAdjectifAvantVerbe(h, d);
  if (d->ATrait(1004)) return false;
  return !EstMotNo(d, 1553) && EstVerbeSuiviDeComplement(h) && c->VerifieComplementDeVerbe(h, d, true) &&
         d->EstSansMarquesAppariees();
}

bool RegleCoocAvantAdverbe35(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!EstVerbeSuiviDeComplement(h)) return false;
  if (h->EstParticipeSansAuxiliaire()) {
    // For a participle without auxiliary, words 1768 and 1679 each take a closed list of three
    // adverbs. Other participles take adverbs whose canonical form ends in «-ment». This branch
    // returns in all cases, so the pairs below concern the other heads.
    if (EstMotNo(h, 1768)) return EstMotNo(d, 375) || EstMotNo(d, 305) || EstMotNo(d, 380);
    if (EstMotNo(h, 1679)) return EstMotNo(d, 432) || EstMotNo(d, 442) || EstMotNo(d, 305);
    return d->mot && TermineParMent(d->mot->DonneFormeCanonique());
  }
  if (EstMotNo(h, 1679) && EstMotNo(d, 305) && (h->DonneTraitsVerbaux() & 16)) return true;
  if (EstMotNo(h, 1680) && EstMotNo(d, 345)) return true;
  static constexpr std::uint16_t k81[] = {81};
  if (h->DonneCoocsSelon(6, 2533, 0) && h->mot && !h->mot->EstOrigineEntre1Et6(false) && d->AInfoFlexion(1677)) {
    // The adverb must open the sentence, or follow a conjunction that opens it. The call on the
    // conjunction is guarded because there may be none.
    Mot* conjonction = d->TrouveMotPrecedent(EstConjonction);
    SArbre* noyau = d->DonneNoyauDroit(false);
    if ((CommenceLaPhrase(d) || (conjonction && conjonction->EstEnDebutDePhrase(false))) &&
        !(noyau && CategorieMot(noyau) == 49) && h->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, k81))
      return true;
  }
  if (EstMotNo(h, 1699)) {
    if (!EstMotNo(d, 403) && !EstMotNo(d, 264)) return false;
    // The mask 7 keeps heads with one of the bits 1, 2 or 4: an infinitive of traits 16 gives 16 &
    // 7 = 0 and fails. The head must also lack a subject and trait 1, and carry person bit 4 or
    // number bit 1.
    if (!h->DonneDependant(295) && !h->ATraitSyntaxique(1) && (h->DonneTraitsVerbaux() & 7) &&
        ((h->DonnePersonne() & 4) || (h->DonneNombreLex() & 1))) {
      if (EstMotNo(d, 264)) c->BloqueTrait(16);
      return true;
    }
  }
  // Refusal is the default: an adverb is accepted only by one of the cases above.
  return false;
}

bool RegleCoocAvantAdverbeComparatif(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (h->EstVerbe()) return EstMotNo(d, 380) && EstMotNo(h, 1854);
  static constexpr std::uint16_t k14[] = {14};
  if (h->EstParticipeSansAuxiliaire() && h->DependantsTousParmi(false, nullptr, nullptr, false, 1, k14)) {
    // The block is set before the comparison is checked, so it stands whatever verdict the next
    // line gives.
    if (EstMotNo(d, 296)) c->BloqueTrait(17);
    return c->VerifieAdverbeComparatifAvant(h, d);
  }
  return false;
}

bool RegleCoocAvantAdverbeConcessif(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return c->VerifieRelativeQueSansOption(h, d);
}

bool RegleCoocAvantAdjectifExclamatif(ContexteAnalyse* c, SArbre* h, SArbre*) {
  // PropageTrait is called only once the head is known to be word 1671; its failure refuses the
  // pair.
  if (!EstMotNo(h, 1671) || !PropageTrait(c, 6, h)) return false;
  if (h->ATraitSyntaxique(12) || !EstVerbeSuiviDeComplement(h) || h->ASujetDroitDeterminant254()) return false;
  // One of the two suffices: person 4 with number 2 passes, person 1 with number 1 passes, person
  // 1 with number 2 is refused.
  if (h->DonnePersonne() != 4 && h->DonneNombreLex() != 1) return false;
  if ((h->DonneTraitsVerbaux() & 2) && h->DonneTempsCompose() != 2) return false;
  if (!h->ATraitSyntaxique(8)) c->MultipliePoids(96);
  return true;
}

bool RegleCoocAvantAdjectifInterrogatif(ContexteAnalyse* c, SArbre* h, SArbre*) {
  if (!EstMotNo(h, 1671) || !PropageTrait(c, 6, h) || h->ASujetDroitDeterminant254()) return false;
  return c->VerifieVerbeDebutantGroupe(h);
}

// ---- Interrogative, exclamative, indefinite and possessive pronouns -------------------------------

bool RegleCoocAvantPronomInterrogatif(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return c->VerifieInterrogatifAvantVerbe(h, d);
}

bool RegleCoocAvantPronomExclamatif(ContexteAnalyse*, SArbre* h, SArbre*) {
  return !h->ATraitSyntaxique(12) && EstVerbeSuiviDeComplement(h);
}

bool RegleCoocAvantPronomInterrogatif114(ContexteAnalyse*, SArbre* h, SArbre*) {
  return EstVerbeSuiviDeComplement(h) && !h->ATraitSyntaxique(16);
}

bool RegleCoocAvantPronomInterrogatif117(ContexteAnalyse*, SArbre* h, SArbre*) {
  if (h->ATraitSyntaxique(12) || h->DonneDependantGauche(71) || h->ATraitSyntaxique(11) || h->ATraitSyntaxique(16))
    return false;
  return EstVerbeSuiviDeComplement(h);
}

bool RegleCoocAvantPronomQuEstCeQue(ContexteAnalyse* c, SArbre* h, SArbre* d) { return RegleQuestionEstCeQue(c, h, d); }

// The interrogative «que» before its verb leaves the subject after the verb
// («Que fais-tu ?», «Que dit le texte ?»): with a subject between them, «que»
// is the conjunction («Je suis content que tu es là»). Departure: only a
// subject pronoun already attached before the verb is refused, not every
// subject before its conjugated word: the exclamative «qu'» is attached to
// «est tard» before its subject, and the whole test gave «Qu'il est tard !»
// a false «ait»; a noun subject is left to the weights.
bool ContexteAnalyse::VerifieSujetApresQue(SArbre* h) {
  SArbre* sujet = h->DonneDependantGauche(295);
  if (!sujet || !ACategorieDeMot(sujet, 113) || !h->mot) return true;
  // The conjugated word: the auxiliary of a compound form («Qu'as-tu fait ?» inverts after it).
  SArbre* aux = h->DonneAuxiliaire();
  // Touching words share a boundary, hence the strict comparison below. If «tu» ends at 3 and «es»
  // begins at 3, 3 > 3 is false and «que» is refused; with «fais» beginning at 1 and «tu» ending
  // at 3, 3 > 1 holds and it is accepted.
  const int conjugue = aux ? aux->DonneDebut() : h->mot->DonneDebut();
  return sujet->DonneFin() > conjugue;
}

bool RegleCoocAvantPronomInterrogatifQue(ContexteAnalyse* c, SArbre* h, SArbre*) {
  if (h->ATraitSyntaxique(16) || (h->ATrait(1280) && !CommenceLaPhrase(h))) return false;
  if (h->mot && h->mot->EstOrigineEntre1Et5(true) && h->DonneTraitsVerbaux() == 16) return false;
  // The result category chosen earlier changes the question: for 461 the head must be an unmarked
  // infinitive, and the place of the subject is not examined.
  if (c->categorieResultat == 461) return h->EstVerbeInfinitifSansMarques();
  // A head with bit 16 skips the subject test. Whatever its mood, its node must end with its own
  // word.
  return h->FinitAvecSonMot(false) && ((h->DonneTraitsVerbaux() & 16) || c->VerifieSujetApresQue(h));
}

bool RegleCoocAvantPronomPossessif(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // The weighting comes last, so it is reached only by a pronoun already accepted as complement of
  // the verb.
  return EstVerbeSuiviDeComplement(h) && c->VerifieComplementDeVerbe(h, d, true) && c->PonderePronomPossessif(d);
}

bool RegleCoocAvantPronomIndefini131(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (h->EstParticipeSansAuxiliaire() && !d->FinitAvecSonMot(false)) return false;
  // Heuristic of ours: «quelqu'un» or «quelque chose» before a preposition is
  // no object of the infinitive after it, but the antecedent of its relative
  // («Je cherche quelqu'un sur qui compter.»).
  if (h->DonneTraitsVerbaux() == 16 && (EstMotDuNoeud(d, MotFixeQuelquUn) || EstMotDuNoeud(d, MotFixeQuelqueChose)) &&
      d->TrouveMotSuivant(EstPrepositionSimple))
    return false;
  if (EstVerbeSuiviDeComplement(h)) return true;
  if (h->EstParticipeSansAuxiliaire() && h->ATraitSyntaxique(78)) {
    // Trait 78 is what allows the pair here, and it is removed as it is used.
    c->EnleveTrait(78);
    return true;
  }
  SArbre* o = nullptr;
  // Last case: d begins before the head, and the head has a dependant of relation 81 on its right,
  // which must be an infinitive. o is an output and is checked for null before use.
  if (d->DonneDebut() >= h->DonneDebut() || !h->DonneDependantDroiteExclusif(81, &o, false) || !o) return false;
  return ArbreEstVerbeEtTraitsVerbauxEgal16(o);
}

bool RegleCoocAvantPronomIndefini133(ContexteAnalyse* c, SArbre* h, SArbre*) {
  if (EstVerbeSuiviDeComplement(h)) return true;
  if (h->EstParticipeSansAuxiliaire() && h->ATraitSyntaxique(78)) {
    c->EnleveTrait(78);
    return true;
  }
  return false;
}

bool RegleCoocAvantPronomDemonstratif121(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // One fixed pair of words, 1392 directly before 1679. The pronoun must be bare, and neither a
  // probable infinitive nor a probable noun may follow.
  if (!EstMotNo(d, 1392) || !EstMotNo(h, 1679) || h->DonneTraitsVerbaux() != 16 || !d->EstSansDependantPropre(false) ||
      !d->EstImmediatementAvant(h, false) || h->TrouveMotSuivant(EstVerbeMode16Probable) ||
      h->TrouveMotSuivant(EstNomProbable))
    return false;
  if (!ArbreEstFinOuAvantVirgule(c, h)) c->MultipliePoids(89);
  return true;
}

bool RegleCoocAvantPronomRelatifLequel(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!VerifiePaireCooc(c, h, d)) return false;
  // f records that the group from d to h is properly bounded on both sides. The tests below set it
  // from the sentence limits and the surrounding punctuation.
  bool f = false;
  if (CommenceLaPhrase(d)) f = h->TermineLaPhrase(c);
  if (d->DonneEtatPositionDebut() == 40 && h->DonneEtatPositionFin() == 41) f = true;
  for (auto p : {EstCategGuillemet, EstCategTiret, EstCategSymboleEtFormeOuCategSymboleEtForme}) {
    if (!d->TrouveMotPrecedent(p)) continue;
    // An opening mark is matched by the same kind of mark after the head, or by the end of the
    // sentence. With a dash before d and a full stop after h, the second case makes f true.
    f = h->TrouveMotSuivant(p) ? true : (f || h->TermineLaPhrase(c));
  }
  if (d->TrouveMotPrecedent(EstCategVirgule)) f = f || h->TrouveMotSuivant(EstCategConjonctionParmi8);
  if (h->TrouveMotSuivant(EstCategVirgule) || h->TermineLaPhrase(c)) {
    if (d->TrouveMotPrecedent(EstCategVirgule)) {
      // This replaces f instead of adding to it: between commas, a failed propagation cancels a
      // boundary found earlier.
      f = PropageTrait(c, 69, h);
    } else if (d->TrouveMotPrecedent(EstLectureNominaleOuAdjectif) && !d->TrouveMotPrecedent(EstPrepositionSimple)) {
      // After a noun or adjective with no preposition between, the pair is accepted whatever f
      // holds, but its weight is changed twice.
      c->categorieResultat = 482;
      c->MultipliePoids(83);
      c->MultipliePoids(83);
      return true;
    }
  }
  if (!f) return false;
  c->categorieResultat = 482;
  return true;
}

// ---- Relative pronouns before the verb ---------------------------------------------------------

namespace {

bool EstLienCode81VersMotOu(SArbre* n, std::uint16_t r) { return r == 81 && EstMotNo(n, 391); }
bool EstMotQuelOuQuoi(Mot* m) { return m->EstMotFixe(22) || m->EstMotFixe(1483); }
bool EstPrecedeDePourApresCe(SArbre* d) {
  SArbre* pour = d->DonneDependantGauche(244);
  return pour && EstMotNo(pour, 1466) && pour->TrouveMotPrecedent(EstPronomCe);
}

}  // namespace

bool VerifiePaireCooc(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1-3.
  if (h->ATraitSyntaxique(19) || h->DonneDependantGauche(142)) return false;
  // Looked up without regard to side; for «que» it may be replaced below by the left subject, and
  // step 5 works on whichever remains.
  SArbre* s = h->DonneDependant(295);
  if (EstMotNo(s, 1417)) return false;
  if (h->EstSuivreConjugueSingulierSaufCoocDrapeau() &&
      (h->ADependantSelon([](SArbre* n) { return n->EstIntroducteurTrait420(); }, true) ||
       h->ADependantPourDonnee([](ContexteAnalyse* ctx, SArbre* n) { return ctx->EstAdverbeTrait420NonIndependant(n); },
                               c, true)))
    return false;
  // 4. The relative pronoun itself.
  const std::uint16_t cd = d->DonneCategorie();
  // The extra tests concern a doubtful pronoun, outside categories 359 to 361 and two contexts:
  // category 442 after «ce» and word 1466, and word 1487 after word 22 or 1483.
  const bool tests = d->mot && d->mot->EstOrigineEntre1Et5(true) && cd != 359 && cd != 360 && cd != 361 &&
                     !(cd == 442 && EstPrecedeDePourApresCe(d)) &&
                     !(EstMotNo(d, 1487) && d->TrouveMotPrecedent(EstMotQuelOuQuoi));
  if (tests) {
    if (cd == 143) {
      if (h->ADependantAvecRelation(EstLienCode81VersMotOu, true)) return false;
      SArbre* p = h->DonneNoyauDroit(false);
      if (p && p->EstVerbe() && (EstMotNo(p, 1680) || EstMotNo(p, 1707) || EstMotNo(p, 1771) || EstMotNo(p, 1870)) &&
          h->TrouveMotSuivant(EstVerbeOuAuxiliaire206EtModesBit8))
        return false;
      if (h->DonneTraitsVerbaux() == 16) c->MultipliePoids(102);
      if (h->EstVerbeTrait2027AvecObjetInfo1511() && h->EstVousSuiviDeFormeEnEzAmbigue()) c->MultipliePoids(102);
    } else if (!(EstMotNo(d, 1488) &&
                 (d->EstApresLeEtTrait1280() || (d->EstApresPronomCe() && h->EstCategorieNoyauGauche(150))))) {
      SArbre* sg = h->DonneDependantGauche(295);
      bool queAdmis = false;
      if (EstMotNo(d, 1487)) {
        // EstMotNo comes first because sg may be null; the trait is then read on an existing node.
        const bool il = EstMotNo(sg, 1408) && sg->ATraitSyntaxique(4);
        queAdmis = (d->EstApresPronomCe() && il &&
                    (h->ATrait(2670) || (h->ATrait(2082) && h->ATraitSyntaxique(2)) ||
                     (h->ATrait(2663) && h->DonneDependantDroite(297)) || h->EstParticipePasse205Marque())) ||
                   (d->EstApresNomOuMotNominal() && il && h->EstParticipePasse205Marque());
        // From here s is the left subject, possibly null, in which case step 5 is skipped.
        s = sg;
      }
      if (!queAdmis) {
        // The first option tolerates the doubtful pronoun at the price of a weight change, and the
        // pair goes on to step 5.
        if (EstHabiletePasMaxOuMinSelonOption(c->contextePerso)) {
          c->MultipliePoids(102);
        } else {
          if (!EstRegionAutreEtHabiletePasMax(c->contextePerso)) return false;
          // This verdict is final: step 5 and VerifieRelativeQueAvecOption are not reached on this
          // path.
          return EstMotNo(d, 1488) && d->EstImmediatementAvant(h, false) && h->mot &&
                 !h->mot->EstOrigineEntre1Et5(true) && !(h->DonneTraitsVerbaux() & 16) &&
                 !d->TrouveMotPrecedent(EstFormeVerbale);
        }
      }
    }
  }
  // 5.
  if (s && EstMotNo(d, 1487) && d->mot && d->mot->DonneFin() == s->DonneDebut()) {
    // Reached when the pronoun ends exactly where the subject begins. A right dependant of
    // category 423 that has its own right dependant of relation 83 then refuses the pair.
    SArbre* r = h->DonneDependantDroite(297);
    if (r && r->DonneCategorie() == 423 && r->DonneDependantDroite(83)) return false;
  }
  return c->VerifieRelativeQueAvecOption(h, d);
}

// ---- The repeated subject of «il y a-t-il» -------------------------------------------------------

bool RegleDoublonPronomIl(ContexteAnalyse*, SArbre* h, SArbre* d) {
  // The dependant must be word 1408, and the head must show the repeated pattern; the word test
  // spares the second call for other pronouns.
  return EstMotNo(d, 1408) && h->EstIlYAAvecIlRepete(nullptr);
}
