// Context word tests for the lexical passes and word-sequence rules: verbs, clitics and
// boundaries: word predicates of the shared predicate library (plain functions of a reading,
// handed to the word searches or called directly). None has an effect; any thread that owns the
// readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// trait 374, or category 21, 51 or 208
bool EstTrait374OuNegatifAdjectifParticipe(Mot* m);
// category 51, or EstPronomCe, or category 21
bool EstAdjectifCeOuNegatif(Mot* m);
// category 184, or trait 1243, or (category 180 and trait 1234)
bool EstVirguleOuPonctuation1234(Mot* m);
// category 188 (CategTiret), category 184, Mot::EstDrapeauMorpho2, or an opening quotation mark …
bool EstTiretVirguleOuGuillemetOuvrant(Mot* m);
// (category 17 and trait 2339) or (fixed word 480 (MotFixeQueConj …
bool EstConjonction17Trait2339OuQueApres(Mot* m);
// Mot::EstCategorie151Ou206Filtre, fixed word 385 (MotFixeNe, «ne»), category 157 or 167, fixed word 465 …
bool EstVerbeNeConjonctionOuAuxiliaire(Mot* m);
// trait 578, (category 35 without trait 2763), category 53, category 6, fixed word 1461 (MotFixeParPrep, «par») …
bool EstTrait578AdverbeDeterminantDeOuPar(Mot* m);
// EstPrepositionSimple; otherwise fixed word 466 (MotFixeEt, «et») or 470 (MotFixeMaisConj …
bool EstPrepositionOuEtMaisEnTete(Mot* m);
// category 108, fixed word 385, category 109, 113 or 146 …
bool EstPronomClitiqueOuNe(Mot* m);
// EstPronomClitiqueOuNe or fixed word 1488 (MotFixeQuiPronRel, «qui»)
bool EstPronomClitiqueNeOuQui(Mot* m);
// false when (category 151 through Mot::EstCategorieVerbe, or 206) with mode-mask bit 16 …
bool EstPronomOuLimiteSaufInfinitif(Mot* m);
// category 184 or 151, EstPrepositionSimple, or EstCategorieConjonction of the category read directly
bool EstVirguleVerbePrepositionOuConjonction(Mot* m);
// (category 55 and trait 1081), category 21, or trait 1421
bool EstDeterminant55Trait1081NegatifOuTrait1421(Mot* m);
// EstCategNom45EtInfoFlexion1645SaufCompose581, or (fixed word 387 «non» and a reading to the left passes it)
bool EstNom1645OuNonApresNom1645(Mot* m);
// (EstPrepositionSimple, not doubtful, percentage above 77, not Mot::EstOrigineEntre1Et6(false)) or (trait 1064 …
bool EstPrepositionProbableOuTrait1064MasculinSingulier(Mot* m);
// category 45 and a reading to the right of category 34 (EstCategParticuleAdverbiale)
bool EstNomSuiviDeParticuleAdverbiale(Mot* m);
// category 45, or ((Mot::EstOrigine6(false) or Mot::ADrapeauLexie) without lexical-trait bit 25 …
bool EstNomOuLectureConstruite(Mot* m);
// fixed word 888 (MotFixeDernierN, «dernier» noun) and no reading to the right passing EstNomOuLectureConstruite
bool EstMotDernierNSansNomApres(Mot* m);
// Mot::EstCategorie151Ou206Filtre, category 206, Mot::EstCategorie108Ou146A150, or category 20 …
bool EstAuxiliaireFiltreOuNeOuClitique(Mot* m);
// ((category read directly 205, or another reading of the span of category 205) and a reading to the right passes …
bool EstParticipeAvantAdverbeOuNomAdjectifProbable(Mot* m);
// fixed word 1671; its right neighbour of category 122 (EstCategPronomDemonstratifCe) …
bool EstEtreCeSuiviDeParticipeOuNom(Mot* m);
// fixed word 385 or 459 (MotFixeYPronPers459, «y»); from «ne» the reading to the right must be of category 150 …
bool EstNeYAvantAvoirSingulier(Mot* m);
// fixed word 480 («que»), or EstNeYAvantAvoirSingulier
bool EstQueOuNeYAvantAvoirSingulier(Mot* m);
// (category 206 and not Mot::EstOrigineEntre1Et5(true)), or (a reading to the left, at any distance …
bool EstAuxiliaireOuAdverbeApresAuxiliaire(Mot* m);
// A reading to the left, at any distance, of category 206 and not
// Mot::EstOrigineEntre1Et5(true) (Mot::ChercheMotAGauche).
bool AAuxiliaireAGauche(const Mot* m);
// EstNomProbable, not (category 206 and not Mot::EstOrigineEntre1Et5(true)) …
bool EstNomProbableSansAuxiliaireAvant(Mot* m);
// category read directly 53 or 41, EstPrepositionSimple, category 68 …
bool EstDeterminantPrepositionOuVerbeSansNom(Mot* m);
