// Rule tests of the complement relation 271: the relative clause or other
// clause complement of a noun, pronoun, adverb, proper noun or noun group
// («le chat qui dort», «celui que je lis», «la maison où il habite»).
#include "analyse/regles_tests.h"

#include "analyse/controles_relatives.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// The «faire» condition of the complements of category 492 and after a coordination.
bool ConditionFaire(SArbre* tete, SArbre* complement) {
  // Only word 1679 is constrained; any other complement passes at once, so callers can apply this
  // condition without checking the word first.
  if (!EstMotDuNoeud(complement, 1679)) return true;
  if (!ACategorieDeMot(tete, 45) || !tete->ATrait(2514)) return false;
  // A head that is itself of category 45 needs no determiner. A larger group built on such a word
  // must have a left dependent 122, whose kind decides below.
  if (tete->DonneCategorie() == 45) return true;
  SArbre* d = tete->DonneDependantGauche(122);
  if (!d) return false;
  // For a head with trait 2032 this verdict is final: the determiner traits 1064 and 1066 are not
  // consulted.
  if (tete->ATrait(2032)) return d->EstGroupeCateg582OuMotPlusieursDetOuMotQuelqueDet();
  return d->ATrait(1064) || d->ATrait(1066) || tete->EstDependantGauche122EtCategNoeudLie254();
}

// The trait 7 of a complement 453 is not inherited.
void BloqueTrait7De453(ContexteAnalyse* c, SArbre* complement) {
  if (complement->DonneCategorie() == 453 && complement->ATraitSyntaxique(7)) c->BloqueTrait(7);
}

}  // namespace

bool RegleComplementNominal(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  // Several rules below end in this one, after their own conditions. The explicit refusals come
  // first, then the check against the antecedent, then that of the pair.
  if (RefuseRelativeDeNom(c, tete, complement) || !c->VerifieRelativeDeLAntecedent(tete, complement) ||
      !VerifiePaireSimple(c, tete, complement))
    return false;
  // Number and gender are bit masks, so agreement means sharing a bit: a head with number 3 agrees
  // with a complement with 2 (3 & 2 = 2), whereas 1 and 2 share nothing. A complement without
  // gender is compared by number alone.
  if ((tete->DonneNombreLex() & complement->DonneNombreLex()) &&
      (!complement->AGenre() || (tete->DonneGenreLex() & complement->DonneGenreLex())))
    return true;
  // Disagreement does not refuse the relation: it is accepted with trait 54 propagated from the
  // head.
  PropageTrait(c, 54, tete);
  return true;
}

bool RegleComplementFaire492(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  // ConditionFaire comes first because RegleComplementNominal can propagate a trait in the
  // context, which should not happen for a pair this condition refuses.
  return ConditionFaire(tete, complement) && RegleComplementNominal(c, tete, complement);
}

bool RegleComplementApresCoordination(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (!ConditionFaire(tete, complement)) return false;
  // Admits only a true coordination whose dependents on each side belong to short lists. The
  // general noun rule comes last in the condition, so it runs only when the shape of the head is
  // acceptable.
  if ((tete->DonneCategorie() == 390 && tete->DonneDependantDroite(99)) || tete->ATraitSyntaxique(53) ||
      !tete->EstCoordination() || !tete->DependantsGaucheTousParmiCodes(false, {151, 257, 122, 244, 245, 249}) ||
      !tete->DependantsDroiteTousParmiCodes(false, {92, 150}) || !RegleComplementNominal(c, tete, complement))
    return false;
  // Anything but exactly 2 changes the weight, including a mask of 3 that also allows 2.
  if (complement->DonneCategorie() == 454 && complement->DonneNombreLex() != 2) c->MultipliePoids(115);
  return true;
}

bool RegleComplementInfinitif479(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (RefuseRelativeDeNom(c, tete, complement) || !VerifiePaireSimple(c, tete, complement)) return false;
  // This weight applies to every accepted infinitive. An introducer that the head admits returns
  // before the halving below; otherwise the weight is also halved, unless the head is word 957.
  c->MultipliePoids(108);
  SArbre* introducteur = complement->DonneDependantGauche(57);
  if (introducteur && tete->AdmetRegimeCode(4138, introducteur, true, 5, 2616)) return true;
  if (!EstMotDuNoeud(tete, 957)) c->DivisePoidsParDeux();
  return true;
}

bool RegleComplementProposition481(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (EstMotDuNoeud(tete, 1233)) return false;
  // Looks for the element that takes up the head, in order of preference: the complement itself
  // when it has a right dependent 225, then its left dependent 295, then 81. Without any of them
  // the clause is refused.
  SArbre* reference = complement->DonneDependantDroite(225) ? complement : complement->DonneDependantGauche(295);
  if (!reference) reference = complement->DonneDependantGauche(81);
  if (!reference) return false;
  if (reference->DonneCategorie() == 359 || reference == complement) {
    // A missing word on either side counts as a difference in sense, and so halves the weight
    // instead of refusing.
    if (!(reference->mot && tete->mot && reference->mot->AMemeSens(tete->mot))) c->DivisePoidsParDeux();
  } else {
    if (!ACategorieDeMot(reference, 142)) return false;
    // Gender is compared for equality here, not by shared bits as in RegleComplementNominal: 3
    // against 1 counts as different and changes the weight.
    if (reference->DonneGenreLex() != tete->DonneGenreLex()) c->MultipliePoids(108);
  }
  return complement->EstEnonceIndependant(c) && c->EvalueComplementsDroits(tete, complement) &&
         VerifieCompletudeNoeud(c, tete, complement);
}

bool RegleComplement453(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (RefuseRelative453(c, tete, complement)) return false;
  SArbre* la = tete->DonneDependantDroite(223);
  // The weight changes only if the complement starts exactly where this dependent ends, with
  // nothing between them.
  if (EstMotDuNoeud(la, 1391) && !la->MotADrapeauMorpho4(true) && complement->DonneDebut() == la->DonneFin())
    c->MultipliePoids(96);
  if (tete->DonneCategorie() == 369 && (ACategorieDeMot(tete, 145) || tete->ADeterminantTrait1072())) return false;
  // Info 1677, info 1862 or trait 1349 each exempt the head from this block. Otherwise it must
  // have info 1511 without 1645, and a matching word of category 143 on the left of the complement
  // changes the weight.
  if (!tete->AInfoFlexion(1677) && !tete->AInfoFlexion(1862) && !tete->ATrait(1349)) {
    if (!tete->AInfoFlexion(1511) || tete->AInfoFlexion(1645)) return false;
    if (complement->TrouveDescendantGaucheSelon(
            [](SArbre* n) { return ACategorieDeMot(n, 143) && n->mot->EstOrigineEntre1Et5(true); }, false))
      c->MultipliePoids(108);
  }
  if (complement->ATraitSyntaxique(7)) c->BloqueTrait(7);
  return true;
}

bool RegleComplement483(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  return !RefuseRelativeDuquel(c, tete, complement) && VerifieRelativeDuquel(c, tete, complement) &&
         VerifiePaireSimple(c, tete, complement);
}

bool RegleComplement452(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  // A complement with paired marks is refused only when the head node is itself of category 45; a
  // larger group on such a word is not concerned.
  if ((tete->DonneCategorie() == 45 && !complement->EstSansMarquesAppariees()) ||
      ArbreEstCategNoeud369EtCategPronomRelatifQuoi(tete) || EstMotDuNoeud(tete, 1233) ||
      (tete->DonneCategorie() == 369 && tete->ADeterminantTrait1072()))
    return false;
  return VerifiePaireSimple(c, tete, complement);
}

bool RegleComplement485(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  // Once the pair is accepted, three levels of weight remain. Info 1466 gives the factor 96. Info
  // 1645, its composed code, or a noun of gender 3 leaves the weight alone. Any other head passes
  // at a quarter of the weight.
  if (RefuseRelative485(c, tete, complement) || !VerifiePaireSimple(c, tete, complement)) return false;
  // Heuristic of ours: a noun of both genders is most often a person's («le collègue avec qui je travaille»,
  // «les enfants à qui j'ai parlé»), which the lexicon's classes mostly leave unmarked.
  if (tete->AInfoFlexion(1466))
    c->MultipliePoids(96);
  else if (!tete->AInfoFlexion(1645) && !tete->AInfoFlexion(CalculeCodeCompose(581, 1645)) &&
           !(ACategorieDeMot(tete, 45) && tete->DonneGenreLex() == 3))
    c->DivisePoidsParQuatre();
  return true;
}

bool RegleComplement486(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (tete->DonneCategorie() == 45 && !complement->EstSansMarquesAppariees()) return false;
  // A head counted with a plural determiner is refused if it also has a left dependent 257 or 316.
  // The last condition demands info 1511 or 1466, even when all the checks before it succeed.
  return VerifieDemonstratifAvecRelative(c, tete, complement) && c->EvalueComplementsDroits(tete, complement) &&
         VerifieCompletudeNoeud(c, tete, complement) &&
         (!c->EstNombreAvecDeterminantPluriel(tete, false, true) ||
          (!tete->DonneDependantGauche(257) && !tete->DonneDependantGauche(316))) &&
         (tete->AInfoFlexion(1511) || tete->AInfoFlexion(1466));
}

bool RegleComplement489(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (ArbreEstCategNoeud369EtCategPronomRelatifQuoi(tete)) return false;
  // Info 1717 or 1703 suffices. Otherwise only words 1620 and 1719 are admitted, after a head with
  // trait 3601 and a determiner whose number is exactly 1; a determiner that allows both numbers
  // (3) fails.
  if (!tete->AInfoFlexion(1717) && !tete->AInfoFlexion(1703)) {
    SArbre* d = tete->DonneDependantGauche(122);
    const bool marche = (EstMotDuNoeud(complement, 1620) || EstMotDuNoeud(complement, 1719)) && tete->ATrait(3601) &&
                        d && d->DonneNombreLex() == 1 && (d->ATrait(1066) || d->ATrait(1064));
    if (!marche) return false;
  }
  return RegleComplementNominal(c, tete, complement);
}

bool RegleComplement623(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  // There are three ways in: info 1862 on the head, word 875 with a complement 478, or word 1647
  // in a complement 490 with the season test. Each still has to pass the restrictions below and
  // the general noun rule.
  if (!tete->AInfoFlexion(1862) && !(EstMotDuNoeud(tete, 875) && complement->DonneCategorie() == 478) &&
      !(EstMotDuNoeud(complement, 1647) && complement->DonneCategorie() == 490 &&
        tete->EstDependantDroite295EtMotSaisonEtDependantGauche215(complement)))
    return false;
  SArbre* determinant = tete->DonneDependantGauche(122);
  // A head without a determiner passes this test; one with a determiner is refused if its number
  // differs from one.
  if ((determinant && EstNombreDifferentDeUn(determinant)) || tete->DonneDependantDroite(94) ||
      tete->DonneDependantDroite(225))
    return false;
  return RegleComplementNominal(c, tete, complement);
}

bool RegleComplement271DeCelui(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (!EstMotDuNoeud(tete, 1498) || !c->EvalueComplementsDroits(tete, complement) ||
      !VerifieCompletudeNoeud(c, tete, complement))
    return false;
  // The block comes after all the checks, so a refused pair leaves trait 7 alone.
  BloqueTrait7De453(c, complement);
  return true;
}

bool RegleComplement271DePronomIndefini(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  return tete->ATrait(1436) && c->EvalueComplementsDroits(tete, complement);
}

bool RegleComplement271DePronom(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (RefuseRelativeDePronom(c, tete, complement) || !c->VerifieDemonstratifAvecProposition(tete, complement) ||
      !PenaliseRelativeDePronom(c, tete, complement))
    return false;
  // Complements of group 623 are limited to word 1498 without paired marks, and always give
  // category 333. The others give 333 only for a head word of category 121 or 226, and otherwise
  // keep the category of the head.
  if (EstCategorieDansGroupe(complement->DonneCategorie(), 623)) {
    if (!complement->EstSansMarquesAppariees() || !EstMotDuNoeud(tete, 1498)) return false;
    c->categorieResultat = 333;
    return true;
  }
  c->categorieResultat = (ACategorieDeMot(tete, 121) || ACategorieDeMot(tete, 226)) ? 333 : tete->DonneCategorie();
  return true;
}

bool RegleComplementDeGroupe615(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  // A node of category 226 is refused outright, so the choice of result category below has only
  // 121 to convert to 333.
  if (!tete->ATrait(1432) || tete->DonneCategorie() == 226 || !VerifieCompletudeNoeud(c, tete, complement))
    return false;
  c->categorieResultat = ACategorieDeMot(tete, 121) ? 333 : tete->DonneCategorie();
  return c->EvalueComplementsDroits(tete, complement);
}

bool RegleComplementDAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (tete->ATrait(1344) || tete->DonneDependantDroite(6) || !c->EvalueComplementsDroits(tete, complement) ||
      !VerifieCompletudeNoeud(c, tete, complement))
    return false;
  // Trait 1051 accepts the adverb at full weight. Without it, the complement must also stand as an
  // independent statement, and the weight is halved.
  if (!tete->ATrait(1051)) {
    if (!complement->EstEnonceIndependant(c)) return false;
    c->DivisePoidsParDeux();
  }
  BloqueTrait7De453(c, complement);
  return true;
}

bool RegleComplementDeGroupe285(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (tete->DonneDependantDroite(149) || !c->EvalueComplementsDroits(tete, complement) ||
      !VerifieCompletudeNoeud(c, tete, complement) || complement->EstCEstAvecSujetCe(true))
    return false;
  // Word 1679 in category 492 is refused here whatever the head, without the exceptions that
  // ConditionFaire allows.
  if (complement->DonneCategorie() == 492 && EstMotDuNoeud(complement, 1679)) return false;
  if (complement->DonneDependantGauche(266) && !complement->EstSansMarquesAppariees()) c->MultipliePoids(96);
  // Category 476 is settled here: no paired marks, a left dependent 122, and not a determiner with
  // trait 1072. The demand for an independent statement below therefore never applies to it.
  if (complement->DonneCategorie() == 476)
    return complement->EstSansMarquesAppariees() && tete->DonneDependantGauche(122) && !tete->ADeterminantTrait1072();
  if (tete->ADeterminantTrait1072() || complement->DonneCategorie() == 481) return complement->EstEnonceIndependant(c);
  return true;
}

bool RegleComplementDeNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* complement) {
  if (!c->EvalueComplementsDroits(tete, complement) || complement->EstCEstAvecSujetCe(true) || tete->ATrait(1218) ||
      tete->ATrait(1212) || !VerifieCompletudeNoeud(c, tete, complement) ||
      (complement->DonneCategorie() == 492 && EstMotDuNoeud(complement, 1679)))
    return false;
  if (complement->DonneDependantGauche(266)) c->DivisePoidsParDeux();
  // Independent of the previous line: a complement with a left dependent 266 and no paired marks
  // has its weight halved and then multiplied as well.
  if (complement->EstSansMarquesAppariees()) c->MultipliePoids(115);
  BloqueTrait7De453(c, complement);
  const std::uint16_t cat = complement->DonneCategorie();
  // For 481 and 485 the result of PenaliseNomPropreSansInfo1783 is the verdict. For the categories
  // handled just below, the same result can only lead to a further change of weight, and only when
  // the name lacks place info.
  if (cat == 481 || cat == 485) return PenaliseNomPropreSansInfo1783(c, tete);
  if (cat != 452 && cat != 453) {
    if (!PenaliseNomPropreSansInfo1783(c, tete) && !EstNomPropreAvecInfoLieu(tete)) c->MultipliePoids(121);
    return true;
  }
  // Only 452 and 453 get here, and for them place is a condition rather than a matter of weight:
  // the name must have place info or pass the test of a place after a preposition.
  return EstNomPropreAvecInfoLieu(tete) || EstLieuApresPreposition(tete);
}
