// Reading predicates that the word tests of the sequence rules hand to the
// neighbour searches, and the sub-tests several of them share. Plain
// functions on readings of one analyser; its thread.
#pragma once

#include <cstdint>

#include "analex/predicats_lectures.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_reglages_espaces.h"
#include "mots/predicats_verbes_particuliers.h"

class ContexteAnalyse;
class Mot;

// «autre» 32, «terme» 1314, «je» 1409, «tu» 1414 (also used outside the rules).
bool EstMotAutre(Mot* mot);
bool EstMotTerme(Mot* mot);
bool EstPronomJe(Mot* mot);
bool EstPronomTu(Mot* mot);

// «il» 1408 feminine / masculine; «on» 1413 (also used outside the rules).
bool EstPronomIlFeminin(Mot* mot);
bool EstPronomIlMasculin(Mot* mot);
bool EstPronomOn(Mot* mot);

// Word predicates of the tests (the name says the condition).
bool EstCommencantParVoyelle(Mot* mot);
bool EstMotUnSingulier(Mot* mot);
// Exactly category 151 with trait 2658.
bool EstVerbeTrait2658(Mot* mot);
// A noun followed by a noun that carries morphological flag 4, or a noun or
// proper noun followed by a typographic symbol and another noun.
bool EstNomOuNomPropreAvantSymbole(Mot* mot);
// The prebuilt «différend» lists the candidate's word under relation 255.
bool EstCooccurrentDeDifferend(Mot* mot);
bool EstNomOuAdverbeComparatif(Mot* mot);
// «dès» 1442, «pour» 1466 or «depuis» 1440.
bool EstDesPourDepuis(Mot* mot);
bool EstEnOuVirgule(Mot* mot);

// A quotation mark with trait 1332 after «y».
bool EstGuillemetTrait1332ApresY(Mot* mot);
// A word after «a» that shows the verb: «écrit» before a colon, and the
// other forms of the shared library.
bool EstContexteAvoirParticipe(Mot* mot);
bool EstTuElideSuiviDIl(Mot* mot);
bool EstDeterminantVariableApresAvoir(Mot* mot);

// Shared sub-tests.
// The reading is the verb «avoir» (not a bare «a» typed at the sentence's
// start), or its neighbours show the verb.
bool EstContexteVerbeAvoir(Mot* mot);

// «ce» 1393 elided.
bool EstCeElide(Mot* mot);
// «si» (171) elided.
bool EstSiElide(Mot* mot);
bool EstVerbeAdjectifOuNom(Mot* mot);
bool EstEtreInd3Pl(Mot* mot);
// A determiner with trait 1066, without flag M4.
bool EstDeterminantTrait1066NonElide(Mot* mot);
bool EstMotGracePreposition(Mot* mot);
// «pour», «depuis», the noun «pendant» singular or the adjective masculine singular.
bool EstPourDepuisPendant(Mot* mot);
