// Rule tests of the negative «ne» (relations 203, 204), the street number
// (205), the noun after an adverb or adjective (207, 208), the apposition
// (209), compound directions and proper nouns (210-212), the group after a
// personal pronoun (213, 214), quantities (215, 216) and the generic street
// noun (217).
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"

// ---- «ne» -------------------------------------------------------------------------------------------

bool RegleNeAvantVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre*) {
  // Null matters here: EstMotDuNoeud is false for an absent dependant 65, so a verb without one
  // keeps its weight. The halving comes before the last two tests, so the weight may already have
  // changed when the rule returns false.
  if (!EstVerbeSuiviDeComplement(verbe)) return false;
  if (EstMotDuNoeud(verbe->DonneDependant(65), 262) && !verbe->DonneDependant(26)) c->DivisePoidsParDeux();
  if (!verbe->EstSansDependantAvantNegation()) return false;
  // A plain verb, or a coordination of genre 16, needs nothing more. Another coordination must
  // have relation 26 distributed to its left. The cast to Coordonnant relies on this line having
  // already returned for nodes that are not coordinations.
  if (!verbe->EstCoordination() || verbe->EstCoordinationGenre16()) return true;
  return static_cast<Coordonnant*>(verbe)->TrouveRelDistribuayAGauche(26) != nullptr;
}

bool RegleNeDuPronomEn(ContexteAnalyse* c, SArbre*, SArbre* ne) {
  // The relation is never refused here; the test just adjusts the weight. A node without a head
  // word gets the factor too, because the flag is read only after the null test.
  if (!(ne->mot && ne->MotDrapeauMorpho2())) c->MultipliePoids(102);
  return true;
}

// ---- The street number; nouns after adverbs and adjectives ------------------------------------------

bool RegleNumeroDAdresse(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieNumeroDAdresse(tete, dependant, true);
}

bool RegleNomApresAdverbe(ContexteAnalyse*, SArbre* adverbe, SArbre* nom) {
  // The noun must be bare and the adverb must stand directly before it, so a dependant between the
  // two refuses the pair.
  return nom->EstSansMarquesAppariees() && nom->ATrait(1107) && nom->EstSansDependantPropre(false) &&
         adverbe->EstImmediatementAvant(nom, false) && adverbe->ATrait(1012);
}

bool RegleNomApresAdjectif(ContexteAnalyse*, SArbre* adjectif, SArbre* nom) {
  // The adjective has to end on its own word: one that carries a complement on its right cannot
  // precede the noun.
  if (adjectif->RefuseAdjectifDevantNom(nom) || !adjectif->FinitAvecSonMot(false) || !nom->EstSansMarquesAppariees())
    return false;
  // A right dependant 150 with trait 998 refuses the noun, and so does another reading of the same
  // extent that is of category 51 with that trait. A 150 without the trait is therefore still
  // refused when its category 51 homograph has it.
  SArbre* r150 = nom->DonneDependantDroite(150);
  return !r150 ||
         (!r150->ATrait(998) && !r150->AAutreLectureMemeEtendue(
                                    [](Mot* m, void*) { return m->EstCategorie(51) && m->ATrait(998); }, nullptr));
}

// ---- Apposition -------------------------------------------------------------------------------------

bool RegleAppositionCategorie300(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (!tete->FinitAvecSonMot(false)) return false;
  // This case returns before trait 4202 and the number are looked at, so such heads get category
  // 510 whatever their number and keep their weight.
  if (ArbreEstTrait1247OuTrait1127EtTrait1177(tete)) {
    c->categorieResultat = 510;
    return true;
  }
  if (!tete->ATrait(4202)) return false;
  if (tete->DonneNombreLex() == 2) c->MultipliePoids(89);
  // Outside the 510 case, the group keeps the category of its head; a head of number 2 has had its
  // weight adjusted by 89.
  c->categorieResultat = tete->DonneCategorie();
  return true;
}

namespace {

// Heuristic of ours: a title written in lower case and the name right after it (a proper noun, or a capitalised
// noun: «mademoiselle Petit») are a determined group, as with a capital («j'ai vu madame Martin»).
bool EstTitreDevantSonNom(SArbre* titre, SArbre* nom) {
  // The title must be of number 1, bare and directly before the name. A word of category 68 is
  // taken as it stands, while one of category 45 needs both a capital and no dependants of its
  // own, so a common noun group after a title does not pass.
  return EstTitreDAdresse(titre) && titre->DonneNombreLex() == 1 && titre->EstSansDependantPropre(false) &&
         titre->EstImmediatementAvant(nom, false) &&
         (ACategorieDeMot(nom, 68) || (ACategorieDeMot(nom, 45) && nom->MotCommenceParMajuscule() &&
                                       nom->EstSansDependantPropre(false)));
}

}  // namespace

bool RegleAppositionNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieNomPropreApposeANom(tete, dependant, true);
}

bool RegleAppositionNomPropreDetermine(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The title case has to come first: it goes to AdmetNomPropreApresNom and never reaches the
  // check used for the other pairs.
  if (EstTitreDevantSonNom(tete, dependant)) return AdmetNomPropreApresNom(c, tete, dependant, true);
  return c->VerifieNomPropreApposeANomNegatif(tete, dependant, true);
}

bool RegleAppositionNomANom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Inflection 1674 refuses here but is accepted by RegleAppositionNomDetermine, so changing one
  // test affects how the two rules share these nouns.
  if (EstMinusculeAutorisee(dependant->mot) || dependant->ATrait(345) || dependant->AInfoFlexion(1674)) return false;
  // When neither noun should take a capital, the pair is kept at half weight;
  // RegleAppositionNomDetermine refuses such a pair unless the dependant has inflection 1674.
  if (!tete->DoitPrendreMajuscule(false) && !dependant->DoitPrendreMajuscule(false)) c->DivisePoidsParDeux();
  return (!dependant->AAutreLectureMemeEtendue407() || dependant->ATrait(1180) ||
          dependant->EstAvecComplementDroit40(false)) &&
         c->VerifieNomPropreApposeANom(tete, dependant, true);
}

bool RegleAppositionNomDetermine(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Trait 337 is tested before the title shortcut, so it refuses even a name after «madame».
  if (dependant->ATrait(337)) return false;
  if (EstTitreDevantSonNom(tete, dependant)) return AdmetNomPropreApresNom(c, tete, dependant, true);
  // Inflection 1674 exempts the dependant from the capital and homograph tests below, but not from
  // the final check.
  if (!dependant->AInfoFlexion(1674)) {
    if (!tete->DoitPrendreMajuscule(false) && !dependant->DoitPrendreMajuscule(false)) return false;
    if (EstMinusculeAutorisee(dependant->mot) || dependant->ATrait(345) || dependant->AAutreLectureMemeEtendue407())
      return false;
  }
  return c->VerifieNomPropreApposeANomNegatif(tete, dependant, true);
}

bool RegleAppositionSuccursale(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Relation 56 is tested on the right of both nodes, in addition to the test that the head has no
  // dependants of its own.
  if (!tete->EstSansDependantPropre(false) || tete->DonneDependantDroite(56) || dependant->DonneDependantDroite(56) ||
      !dependant->EstSansMarquesAppariees() || EstNomPropreAvecTrait1218(dependant))
    return false;
  return tete->ATrait(1185) || EstMotDuNoeud(tete, 1300) || EstMotDuNoeud(tete, 1299);
}

bool RegleAppositionGroupeNominal(ContexteAnalyse* c, SArbre* tete, SArbre* groupe) {
  if (tete->ATrait(1183) || tete->ATrait(1184) || tete->ATrait(1187)) {
    SArbre* exclusif = nullptr;
    // The head must stand alone. A head of trait 1187 may also have one exclusive right dependant
    // 150, provided the link to it is a fixed one.
    const bool seul = tete->EstSansDependantPropre(false) ||
                      (tete->ATrait(1187) && tete->DonneDependantExclusif(150, &exclusif, false) && exclusif &&
                       tete->EstLienFigeVers(exclusif));
    // Failing here does not refuse the pair: control falls through to the test of a capitalised
    // group with its determiner. Trait 1183 sets category 310; the other two traits leave the
    // result category as it was.
    if (seul && c->VerifieNomCapitaliseDetermine(groupe)) {
      if (tete->ATrait(1183)) c->categorieResultat = 310;
      return true;
    }
  }
  if (!(groupe->mot && groupe->MotCommenceParMajuscule())) return false;
  SArbre* determinant = groupe->DonneDependantGauche(122);
  if (!groupe->DependantsTousParmiCodes(false, {122, 151, 150, 215, 209, 92}) || !determinant ||
      !determinant->ATrait(1066))
    return false;
  // A right dependant 92 is tolerated when its node category is 404 or 406. The determiner is
  // known to be non-null here, since its absence has just refused the group.
  SArbre* r92 = groupe->DonneDependantDroite(92);
  if ((r92 && r92->DonneCategorie() != 404 && r92->DonneCategorie() != 406) || determinant->DonneDependantGauche(127))
    return false;
  // A word's end is the next word's start: a head ending at 5 touches a determiner starting at 5.
  // If the head's extent can then also be read as a determiner, the apposition is refused.
  if (tete->mot && determinant->mot && tete->mot->DonneFin() == determinant->mot->DonneDebut() &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstDeterminantProbable(m); }, nullptr))
    return false;
  c->categorieResultat = 45;
  c->MultipliePoids(76);
  return true;
}

// ---- Compound directions and proper nouns ------------------------------------------------------------

bool RegleDirectionComposee(ContexteAnalyse*, SArbre*, SArbre* direction) {
  // This and RegleDirectionComposeeSeconde are mirror images: traits 4057 and 4056 are exchanged,
  // and so are the two flags given to the neighbour test.
  return direction->ATrait(4057) && direction->AAdverbeTrait4056Ou4057Voisin(true, false);
}

bool RegleDirectionComposeeSeconde(ContexteAnalyse*, SArbre*, SArbre* direction) {
  if (!direction->ATrait(4056)) return false;
  if (EstMotDuNoeud(direction, 370) &&
      ((direction->mot && direction->mot->EstOrigineEntre1Et5(true)) || direction->MotADrapeauMorpho4(false)))
    return false;
  return direction->AAdverbeTrait4056Ou4057Voisin(false, true);
}

bool RegleNomPropreCompose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The two exclusion tests take their nodes in opposite orders, so the arguments must not be
  // aligned. A pair that passes as auxiliary and participle is refused last.
  if (c->EstJuxtapositionExclue(dependant, tete) || c->EstNomPropreJuxtaposeExclu(tete, dependant)) return false;
  return !c->VerifieAuxiliaireEtParticipe(tete, dependant, false);
}

bool RegleNomPropreInitiale(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!dependant->EstSansMarquesAppariees()) return false;
  if (!tete->AInfoFlexion(1783) && !ACategorieDeMot(tete, 83)) return false;
  return tete->DependantsDroiteTousParmiCodes(false, {45});
}

// ---- After a personal pronoun -----------------------------------------------------------------------

bool RegleAccordAvecSujetDuDependant(ContexteAnalyse* c, SArbre* pronom, SArbre* groupe) {
  if (c->EstPronomAccordeAvecDeterminant(pronom, groupe, true) || pronom->ATrait(1446)) return false;
  SArbre* d = groupe->DonneDependantGauche(122);
  if (!d || !groupe->AInfoFlexionSauf(1645) || !d->ATrait(1066)) return false;
  const bool lui = EstMotDuNoeud(pronom, 1394);
  // The determiner's number picks the case. With 1, «nous» is refused, as is word 1394 with gender
  // 1 and number 2. With 2, the pronoun must be of number 2, unless it is word 1394 with gender 2.
  // Other values are refused.
  const std::uint8_t nombre = d->DonneNombreLex();
  if (nombre == 1) {
    if (ArbreEstMotNousPronPers1397OuNsPronPers1399(pronom)) return false;
    if (lui && pronom->DonneGenreLex() == 1 && pronom->DonneNombreLex() == 2) return false;
  } else if (nombre == 2) {
    if (pronom->DonneNombreLex() != 2 && !(lui && pronom->DonneGenreLex() == 2)) return false;
  } else {
    return false;
  }
  // Genders are bit masks and must share a bit for word 1394: 2 against 3 leaves 2 and passes, 1
  // against 2 leaves 0 and refuses.
  return !(lui && !(pronom->DonneGenreLex() & d->DonneGenreLex()));
}

bool RegleIndefiniApresPronom(ContexteAnalyse*, SArbre* pronom, SArbre* indefini) {
  if (indefini->DonneDependantGauche(255) || !pronom->FinitAvecSonMot(false) || pronom->MotADrapeauMorpho4(false))
    return false;
  if (ArbreEstMotNousPronPers1397OuNsPronPers1399(pronom) || ArbreEstMotVousPronPers1404OuVsPronPers1406(pronom))
    return true;
  // Word 1394 needs number exactly 2 or gender exactly 2; with gender 1 and number 1 it is
  // refused, while «nous» and «vous» have already passed above.
  return EstMotDuNoeud(pronom, 1394) && (pronom->DonneNombreLex() == 2 || pronom->DonneGenreLex() == 2);
}

// ---- Quantities -------------------------------------------------------------------------------------

bool RegleQuantiteDevantNom(ContexteAnalyse* c, SArbre* nom, SArbre* nombre) {
  if (c->RefuseQuantiteDeNom(nom, nombre) || !c->VerifieNombreAvantNom(nom, nombre)) return false;
  if (nom->DonneCategorie() == 84 && ACategorieDeMot(nombre, 69)) return false;
  if (nom->DonneCategorie() == 68 && !nom->AInfoFlexion(1783) && !nom->AInfoFlexion(1726) && !nom->AInfoFlexion(1692) &&
      !(nom->AInfoFlexion(1811) && nom->ATrait(1217)))
    c->MultipliePoids(89);
  // A «un» is normally no quantity; it passes here as category 69 or after a plural determiner.
  if (!EstNombreDifferentDeUn(nombre) && !ACategorieDeMot(nombre, 69) && !nombre->EstUnApresDeterminantPluriel(nom))
    return false;
  // Number and noun must be free to touch, and the number must be the first of its run: one
  // preceded by another number other than one is refused, so that a run is not split.
  if (!nom->FinitAvecSonMot(false) || !nombre->EstSansMarquesAppariees() || CommenceLaPhrase(nombre) ||
      MotAvantEst(nombre, MotEstNombreAutreQueUn))
    return false;
  if (!MotAvantEst(nombre, EstMotNombreOuOrdinal)) c->MultipliePoids(96);
  if (EstMotDuNoeud(nombre, 1388)) c->MultipliePoids(83);
  // What follows concerns nouns of category 45; the others are accepted with the weight reached so
  // far. The three branches exclude one another, so a noun of trait 1183 never meets the 1711 or
  // symbol tests.
  if (!ACategorieDeMot(nom, 45)) return true;
  if (nom->ATrait(1183)) {
    if (ACategorieDeMot(nombre, 69) && nombre->EstSansDependantPropre(false)) {
      if (MotAvantEst(nombre, EstDeterminantTrait1066MasculinSingulier) ||
          (nom->mot && nom->mot->EstAbreviation(false)))
        c->DivisePoidsParQuatre();
      else
        c->MultipliePoids(89);
    }
  } else if (ArbreEstInfoFlexion1711(nom)) {
    if (!ArbreEstJourDuMois(nombre)) c->MultipliePoids(96);
    if (nombre->DonneDependantGauche(264) || MotAvantEst(nombre, EstCategNom45EtInfoFlexion1664)) return false;
  } else if (nom->mot && nom->mot->EstSymbole()) {
    if (!ACategorieDeMot(nombre, 69) && !nom->AInfoFlexion(1703)) return false;
  }
  return true;
}

bool RegleQuantiteAdjectifNominal(ContexteAnalyse* c, SArbre* tete, SArbre* nombre) {
  // The order counts: both rules may change the weight, and the quantity rule runs only once the
  // determiner rule has accepted.
  return RegleDeterminantDevantAdjectif(c, tete, nombre) && RegleQuantiteDevantNom(c, tete, nombre);
}

bool RegleAdjectifQuantifie(ContexteAnalyse* c, SArbre* adjectif, SArbre* dependant) {
  return !EstMotDuNoeud(dependant, 1366) && adjectif->ATraitSyntaxique(17) &&
         RegleDeterminantDevantAdjectif(c, adjectif, dependant);
}

bool RegleVoieGenerique(ContexteAnalyse* c, SArbre* nom, SArbre* voie) {
  // The street noun must be a bare abbreviation without trait 1125, and this reading exists only
  // under the standard settings.
  return EstReglagesContexteStandard(c->contextePerso) && voie->ATrait(1183) && voie->EstSansDependantPropre(false) &&
         voie->mot && voie->mot->EstAbreviation(false) && !voie->ATrait(1125) &&
         nom->DependantsDroiteTousParmiCodes(false, {212});
}
