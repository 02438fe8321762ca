// Rule tests of numbers, dates and identifiers apposed to a noun (relation
// 45), ranks and numbered items (46, 47), repeated nouns (48), complements of
// rank (49), auxiliaries (52 to 54), repetition marks of a number (55, with
// rules of 40) and parenthetical elements (56).
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/coocs_partages.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// A cardinal other than «un» without dependents of its own.
bool EstCardinalSeul(SArbre* n) { return n && EstCardinalSansUn(n) && n->EstSansDependantPropre(false); }

// The dependents are only of relations 45 and 47 and the first of 45 is a
// cardinal other than «un».
bool EstNumerotationSimple(SArbre* n) {
  return n->DependantsTousParmiCodes(false, {45, 47}) && EstCardinalSansUn(n->DonneDependant(45));
}

// The written form is "ais", whatever its case.
bool EstFormeAis(const Mot* m) {
  // The length test comes first, so the loop can read three units without going out of range.
  // Adding 32 lowers ASCII capitals only: «AIS» and «Ais» pass, while an accented letter is
  // compared as it stands and fails.
  const auto& t = m->DonneChaineTexte().U16();
  if (t.size() != 3) return false;
  const char16_t attendu[] = u"ais";
  for (std::size_t i = 0; i < 3; ++i) {
    const char16_t c = t[i] >= u'A' && t[i] <= u'Z' ? static_cast<char16_t>(t[i] + 32) : t[i];
    if (c != attendu[i]) return false;
  }
  return true;
}

// The head's left dependent 65 is «aussi».
bool AAussiAGauche(SArbre* tete) { return EstMotDuNoeud(tete->DonneDependantGauche(65), 296); }

// Heuristic of ours: the participle of a verb that takes «être» has «tout»,
// right before it, for object; under «être» that «tout» rather modifies it or
// stands for «tous» («ils sont tout entrés»).
bool AToutObjetDevant(SArbre* participe) {
  // The participle's own word must exist, since its start is what the object is measured against
  // below.
  if (!(participe->ATrait(2665) || participe->ATrait(2666)) || !participe->mot) return false;
  SArbre* objet = participe->DonneDependantGauche(81);
  // «tout» must have category 133 and also a reading of category 42. The end of the object is
  // compared with the start of the participle's word, not of its whole node, so nothing may stand
  // between the two.
  return objet && objet->mot && objet->mot->EstCategorie(133) && objet->mot->AAutreLectureDeCategorie(42) &&
         objet->DonneFin() == participe->mot->DonneDebut();
}

}  // namespace

// ---- Relation 45: number, date or identifier apposed to a noun --------------------------------------

bool RegleNumeroApresNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Passes true as the last argument, where RegleNumeroApresNomDeTemps passes false. This entry
  // point neither filters the head nor changes the weight itself.
  return c->VerifieNomEtNumero(tete, dependant, true);
}

bool RegleNumeroApresNomDeTemps(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Heuristic of ours: a reference noun with its number (trait 4984) is a determined group too («voir page 12,
  // paragraphe 3»).
  if (!ArbreEstInfoFlexion1664(tete) && !ArbreEstInfoFlexion1711(tete) && !ArbreEstMotMidiOuMinuit(tete) &&
      !tete->ATrait(3612) && !tete->ATrait(4984))
    return false;
  // This halving and the next are independent and add up: a head with inflection 1664 and trait
  // 3612, with a word of category 53 found before it, is left with a quarter of the weight.
  if (tete->AInfoFlexion(1664)) c->DivisePoidsParDeux();
  if (tete->ATrait(3612) && tete->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(53); }))
    c->DivisePoidsParDeux();
  return c->VerifieNomEtNumero(tete, dependant, false);
}

bool RegleNombreApresNomDeTemps(ContexteAnalyse*, SArbre* tete, SArbre* nombre) {
  // The numeral may have dependents of relations 322 and 321 only, and 322 is mandatory. Adjacency
  // is measured from the end of the head's own word, hence the test that this word exists.
  return ACategorieDeMot(nombre, 69) && nombre->DependantsTousParmiCodes(false, {322, 321}) &&
         nombre->DonneDependant(322) && tete->AInfoFlexionSauf(1711) && tete->mot &&
         tete->mot->DonneFin() == nombre->DonneDebut();
}

bool RegleAnneeApresNumerotation(ContexteAnalyse*, SArbre* tete, SArbre* annee) {
  return ArbreEstTrait4094OuTrait1120(tete) && tete->EstImmediatementAvant(annee, false);
}

bool RegleNombreApresPronom(ContexteAnalyse* c, SArbre* pronom, SArbre* nombre) {
  if (!EstCardinalDifferentDeUn(nombre) || nombre->EstSuiviDUnMotAdmis(false)) return false;
  if (nombre->DonneCategorie() == 69) c->DivisePoidsParDeux();
  // The limit is strict: 10 keeps its weight, 11 has it scaled. This adds to the halving for
  // category 69 just above, as neither one refuses the number.
  if (DonneValeurNumerale(nombre) > 10) c->MultipliePoids(96);
  // The pronoun must still be bare, with no link at all, while the number may keep dependents of
  // relations 16 and 202.
  if (pronom->MotADrapeauMorpho4(false) || pronom->nbLiens != 0 || !nombre->DependantsTousParmiCodes(false, {16, 202}))
    return false;
  if (ArbreEstMotNousPronPers1397OuNsPronPers1399(pronom) || ArbreEstMotVousPronPers1404OuVsPronPers1406(pronom))
    return true;
  // Number and gender are tested as bit masks, and either one is enough. Number 3 passes because
  // it contains bit 2; number 1 passes with gender 2 or 3 but fails with gender 1. The «nous» and
  // «vous» forms returned above without this test.
  return EstMotDuNoeud(pronom, 1394) && ((pronom->DonneNombreLex() & 2) || (pronom->DonneGenreLex() & 2));
}

bool RegleJourApresDate(ContexteAnalyse*, SArbre* tete, SArbre* jour) {
  // A day number is turned down when the search after it finds a noun of category 45 with
  // inflection 1711, even if the head is a proper date.
  return tete->AInfoFlexion(1664) && ArbreEstJourDuMois(jour) &&
         !jour->TrouveMotSuivant(EstCategNom45EtInfoFlexion1711);
}

bool RegleIdentificateurCompose(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!tete->DependantsTousParmiCodes(false, {221}) || !dependant->DependantsTousParmiCodes(false, {221, 45}))
    return false;
  // The dependent may bring its own right dependent of relation 45, but only one of category 84.
  // The head is allowed none, since 221 is the only relation accepted on it.
  SArbre* r45 = dependant->DonneDependantDroite(45);
  if (r45 && r45->DonneCategorie() != 84) return false;
  SArbre* t221 = tete->DonneDependant(221);
  SArbre* d221 = dependant->DonneDependant(221);
  // A missing 221 is accepted on either side; one that is present must be of category 179.
  return !(t221 && t221->DonneCategorie() != 179) && !(d221 && d221->DonneCategorie() != 179);
}

bool RegleNombreApresNomPluriel(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  // Never refuses, only adjusts the weight. Bit 2 in either the lexical or the semantic number is
  // enough to leave it alone, so a noun of lexical number 1 and semantic number 2 is not scaled.
  if (!(tete->DonneNombreLex() & 2) && !(tete->DonneNombreSem() & 2)) c->MultipliePoids(108);
  return true;
}

bool RegleNombreApresSymbole(ContexteAnalyse*, SArbre* symbole, SArbre* nombre) {
  return symbole->EstSansDependantPropre(false) && nombre->EstSansDependantPropre(false) &&
         !symbole->DonneDependantDroite(56) && !nombre->DonneDependantDroite(56) && !nombre->EstSuiviDUnMotAdmis(false);
}

bool RegleNumeroApresNom311(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->EstPaireIsoleeTrait1185(dependant);
}

bool RegleNumeroApposeAuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->EvalueTitreEnTete(tete, dependant);
}

// ---- Relations 46 to 49 -----------------------------------------------------------------------------

bool RegleRangApresNomPropre(ContexteAnalyse* c, SArbre* nom, SArbre* rang) {
  if (nom->DonneDependantDroite(56) || !rang->EstSansDependantPropre(false) || !nom->EstSansDependantPropre(false))
    return false;
  // Trait 1211 settles the matter at unchanged weight, before the rank itself is examined. Other
  // nouns need inflection 1783, and then a rank without trait 1082 is scaled.
  if (nom->ATrait(1211)) return true;
  if (!nom->AInfoFlexion(1783)) return false;
  if (!rang->ATrait(1082)) c->MultipliePoids(89);
  return true;
}

bool RegleIdentificateurNumerote(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  if (dependant->ATrait(1196) && dependant->DependantsTousParmiCodes(true, {45, 150})) return false;
  if (!ArbreEstTrait4094OuTrait1120(dependant) || dependant->ATrait(346) ||
      dependant->EstDrapeau8())
    return false;
  // The first test limits the relations and wants a cardinal; the second adds that this cardinal
  // has no dependents of its own, which RegleNumerotationApposee does not ask.
  return EstNumerotationSimple(dependant) && EstCardinalSeul(dependant->DonneDependant(45));
}

bool RegleNumerotationApposee(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!ArbreEstTrait4094OuTrait1120(tete) || !ArbreEstTrait4094OuTrait1120(dependant) || !tete->DebuteAvecSonMot(true))
    return false;
  SArbre* numero = nullptr;
  // The call fills in the number through its second argument, so the cardinal test must come after
  // it and runs only if the call succeeded.
  if (!tete->DonneDependantDroiteExclusif(45, &numero, true) || !EstCardinalSansUn(numero)) return false;
  return EstNumerotationSimple(dependant);
}

bool RegleNomRepete(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->EstMotLendemainEtTrait1107EtSansDependantPropreEtAutres(dependant);
}

bool RegleComplementDeRang(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Refusals come before the penalty, so the weight is touched only for a pair that is accepted.
  if (dependant->ATraitSyntaxique(53) || c->RefuseComplement49(tete, dependant)) return false;
  c->PenaliseComplementDeNumeral(tete, dependant);
  return true;
}

// ---- Relations 52 to 54: auxiliaries ----------------------------------------------------------------

bool RegleAuxiliaireAvecAccordEtre(ContexteAnalyse* c, SArbre* participe, SArbre* auxiliaire) {
  if (!c->VerifieAuxiliaire(participe, auxiliaire)) return false;
  if (participe->ATraitSyntaxique(1) || participe->ATraitSyntaxique(2) || auxiliaire->ATraitSyntaxique(1) ||
      auxiliaire->ATraitSyntaxique(2) || participe->DonneDependant(54))
    return false;
  if (AAussiAGauche(participe)) c->EnleveTrait(17);
  // Words 1569 and 1671 are «avoir» and «être» here and in the other auxiliary rules.
  const bool avoir = EstMotDuNoeud(auxiliaire, 1569);
  const bool etre = EstMotDuNoeud(auxiliaire, 1671);
  // True when the participle can go with «être»: by trait 2665 or 2666, because it is «être»
  // itself, or through the pronoun case. The rest of the rule hinges on it.
  const bool f = participe->ATrait(2665) || participe->ATrait(2666) || EstMotDuNoeud(participe, 1671) ||
                 EstEtreFiniAvecPronom(auxiliaire, participe);
  if (etre && AToutObjetDevant(participe)) return false;
  // An auxiliary is already attached by relation 53, so this one comes on top of it and must be
  // «avoir» in both cases. Without f the attached one must be «avoir» too, as in «a eu fini». This
  // branch always returns, so the tests below concern a first auxiliary only.
  if (SArbre* p = participe->DonneDependant(53)) {
    if (f) {
      if (!avoir) return false;
      if (EstMotDuNoeud(p, 1671)) c->DivisePoidsParQuatre();
      return true;
    }
    return EstMotDuNoeud(p, 1569) && avoir;
  }
  Mot* mot = auxiliaire->mot;
  if (f && avoir && mot->EstOrigineEntre1Et5(true) && !EstFormeAis(mot) && mot->DonneOrigine() != 4 &&
      (auxiliaire->DonneTraitsVerbaux() & 2))
    return false;
  if (EstMotDuNoeud(participe, 1750) && etre && participe->TrouveMotSuivant(EstAdjectifFemininTrait2015)) return false;
  if (participe->ATrait(2665) && avoir) {
    // All these conditions must hold together for the refusal; a single one missing, such as a
    // number other than 1, lets «avoir» through to the next test.
    if (mot->EstCategorie151Ou206Filtre() && (auxiliaire->DonnePersonne() & 4) &&
        (auxiliaire->DonneTempsCompose() & 1) && (auxiliaire->DonneTraitsVerbaux() & 1) &&
        auxiliaire->DonneNombreLex() == 1 &&
        participe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomApresPrepositionRegie(m); }, nullptr))
      return false;
    if (participe->mot && participe->mot->TrouveMotAGauche(EstMotEtreV, true, true)) return false;
  }
  // «être» needs a participle that admits it, while «avoir» that got this far is accepted whatever
  // f is.
  return !etre || f;
}

bool RegleAuxiliaireAvoirSelonPosition(ContexteAnalyse* c, SArbre* participe, SArbre* auxiliaire) {
  if (!c->VerifieAuxiliaire(participe, auxiliaire)) return false;
  if (participe->ATraitSyntaxique(1) || participe->ATraitSyntaxique(3) || auxiliaire->ATraitSyntaxique(1) ||
      participe->DonneDependant(54))
    return false;
  // With a position state of 0 or 1 and no flag 1 on the participle, the auxiliary is accepted
  // only if EstMotSe finds a word before it and the participle has one of the three traits.
  if (auxiliaire->DonneEtatPositionDebutAnalex() < 2 && !participe->ACoocDrapeau(1)) {
    if (!auxiliaire->TrouveMotPrecedent(EstMotSe) ||
        !(participe->ATrait(2671) || participe->ATrait(4402) || participe->ATrait(2025)))
      return false;
  }
  // «aussi» takes precedence: when it is there, the «ce» and pronoun checks are skipped and trait
  // 3 stays in the context.
  if (AAussiAGauche(participe)) {
    c->EnleveTrait(17);
  } else if (auxiliaire->ATraitSyntaxique(3)) {
    // The predicate accepts any word, so this search simply fetches a preceding one, or null if
    // there is none.
    Mot* avant = auxiliaire->TrouveMotPrecedent([](Mot*) { return true; });
    // «ce» counts either directly or behind a word such as «le» or «la», as in «ce l'a».
    const bool ce = avant && (EstPronomCe(avant) ||
                              (EstLeLaOuDeterminant1066(avant) && avant->TrouveMotAGauche(EstPronomCe, true, false)));
    if (ce) {
      c->DivisePoidsParDeux();
    } else {
      // Without «ce», both a matching preposition «de» and a pronoun of origin 1 to 5 are
      // required. Trait 3 is removed only once one of the two ways has succeeded.
      Mot* pronom = auxiliaire->TrouveMotPrecedent(EstCategPronomPersonnel108EtPersonnesEgal4);
      if (!auxiliaire->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5) || !pronom ||
          !pronom->EstOrigineEntre1Et5(true))
        return false;
    }
    c->EnleveTrait(3);
  }
  // The last checks concern «avoir» alone; another auxiliary is accepted here with no further
  // change of weight.
  if (!EstMotDuNoeud(auxiliaire, 1569)) return true;
  if (auxiliaire->mot->EstOrigineEntre1Et5(true) && (auxiliaire->DonneTraitsVerbaux() & 2)) return false;
  if (!auxiliaire->ATraitSyntaxique(2)) c->MultipliePoids(115);
  return true;
}

bool RegleAuxiliaireEtre(ContexteAnalyse* c, SArbre* participe, SArbre* auxiliaire) {
  if (!c->VerifieAuxiliaire(participe, auxiliaire) || !participe->EstVerbeDeTrait2681()) return false;
  if (participe->ATraitSyntaxique(0) || participe->ATraitSyntaxique(2) || auxiliaire->ATraitSyntaxique(0) ||
      auxiliaire->ATraitSyntaxique(2))
    return false;
  // The auxiliaries already attached decide which one may follow. In «a été vendu», «été» is
  // attached first by relation 53, and then only «avoir» can be added; with nothing attached, only
  // «être» will do.
  if (participe->DonneDependant(54)) return EstMotDuNoeud(auxiliaire, 1569);
  if (SArbre* p = participe->DonneDependant(53)) return EstMotDuNoeud(p, 1671) && EstMotDuNoeud(auxiliaire, 1569);
  if (!EstMotDuNoeud(auxiliaire, 1671)) return false;
  const std::uint8_t temps = auxiliaire->DonneTempsCompose();
  // Verbs that take «être» make «est venu» a compound tense as well, so this reading drops to a
  // quarter of its weight. The tense is compared by equality, not as a mask: a value of 3 is not
  // reduced.
  if ((participe->ATrait(2665) || participe->ATrait(2666)) && (temps == 1 || temps == 2)) c->DivisePoidsParQuatre();
  return true;
}

bool RegleAuxiliairePassif(ContexteAnalyse*, SArbre* participe, SArbre* auxiliaire) {
  if (participe->DonneDependant(26)) return false;
  // «avoir» is accepted whatever the participle; any other auxiliary needs a participle that has a
  // word and is not invariable.
  return EstMotDuNoeud(auxiliaire, 1569) || (participe->mot && !AParticipeInvariable(participe->mot));
}

bool RegleAuxiliaireDeLAuxiliaire(ContexteAnalyse*, SArbre* participe, SArbre* auxiliaire) {
  // Matches the branch of RegleAuxiliaireEtre where «être» is already attached by relation 53 and
  // «avoir» completes it, but here no weight is changed.
  return EstMotDuNoeud(participe->DonneDependant(53), 1671) && EstMotDuNoeud(auxiliaire, 1569) &&
         participe->EstVerbeDeTrait2681() && !participe->DonneDependant(26);
}

// ---- Relation 55: repetition mark of a number -------------------------------------------------------

bool RegleRepetitionDeNumero(ContexteAnalyse* c, SArbre* tete, SArbre* marque) {
  // The number may already have marks on its right, provided they are all of relation 55, so marks
  // can follow one another.
  if (!tete->DependantsDroiteTousParmiCodes(true, {55}) || !marque->EstSansDependantPropre(false)) return false;
  if (marque->DonneCategorie() == 35) return marque->ATrait(3682);
  if (marque->DonneCategorie() == 45 && marque->AInfoFlexionSauf(1674)) {
    if (!marque->MotCommenceParMajuscule()) c->MultipliePoids(96);
    return true;
  }
  // Reached by marks that fit neither case above, including a noun of category 45 without
  // inflection 1674: two letters, case state 2, and a head of category 229.
  return marque->DonneLongueurMot() == 2 && marque->mot->DonneEtatCasse() == 2 && tete->DonneCategorie() == 229;
}

// ---- Relation 56: parenthetical element -------------------------------------------------------------

bool RegleParentheseApres(ContexteAnalyse* c, SArbre* tete, SArbre* incise) {
  if (c->RefuseInsertionEntreSignes(tete, incise)) return false;
  // The penalty applies before the head is examined, so it also counts for the accepted cases
  // below, and the scaling at the end comes on top of it.
  c->PenaliseIncise56(tete, incise);
  if (tete->EstSansDependantPropre(false) && !tete->EstCoordination()) return true;
  // Ours: a noun with only its apposed bare noun («les câbles réseau (réels
  // ou virtuels)»), which the parenthesis follows as it would the noun alone.
  if (tete->DonneCategorie() == 45 && tete->DependantsTousParmiCodes(false, {40})) {
    SArbre* appose = tete->DonneDependantDroite(40);
    // The apposed noun must be bare and end exactly where the parenthesis starts; otherwise the
    // head falls through to the stricter tests below.
    if (appose && appose->EstSansDependantPropre(false) && appose->DonneFin() == incise->DonneDebut()) return true;
  }
  if (!tete->EstAutonymeOuNonVariable(false)) return false;
  // A head that opens the sentence is refused if the parenthesis closes it or if the search finds
  // a separator after it.
  if (CommenceLaPhrase(tete) &&
      (incise->TermineLaPhrase(c) || incise->TrouveMotSuivantPourContexte(c, DonneEstSeparateurMemorise)))
    return false;
  c->MultipliePoids(96);
  return true;
}

bool RegleParentheseAvant(ContexteAnalyse* c, SArbre* tete, SArbre* incise) {
  if (!EstEnDebutDePhrase(incise, c) || EstCategorieDansGroupe(tete->DonneCategorie(), 628) ||
      !tete->DebuteAvecSonMot(false) || tete->EstCoordination() || incise->ALectureEnumerateur())
    return false;
  // Outside group 610 the head is accepted without looking inside the parenthesis; within it, a
  // right descendant that meets EstCrochetNonContigu rules the pair out.
  if (!EstCategorieDansGroupe(tete->DonneCategorie(), 610)) return true;
  return !incise->ADescendantDroiteAvec(EstCrochetNonContigu, tete, true);
}

bool RegleSegmentEntreParentheses(ContexteAnalyse* c, SArbre* tete, SArbre* segment) {
  // The head must open the sentence and the segment must end it, so the rule does not apply to a
  // parenthesis followed by more text.
  return EstEnFinDePhrase(segment, c) && CommenceLaPhrase(tete) && !tete->EstCategorieNoyauDroit(185);
}
