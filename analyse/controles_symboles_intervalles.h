// Free checks of the interval, inserted-passage and «tous» rule tests:
// numbers that make a range, the dashes that open or close an inserted
// passage, and two small word tests. Read-only on the trees; they scale the
// context's weight where they say so. Any parser's thread, on its own context.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

// Two numbers D then H in a row that make an approximate value (relation 140);
// true admits.
bool RegleIntervalleDeNombres(ContexteAnalyse* contexte, SArbre* d, SArbre* h);
// A number in figures followed by its multiplication sign («40 ×», the sign
// typed or read from «x»), alone or with the factors before it (relation 140).
bool EstFacteurDeProduit(SArbre* n);
// A number that closes a product of such factors («10 × 15», «40 × 30 × 20»).
bool EstProduitDeNombres(SArbre* n);
// True refuses the dash D that opens or closes a passage after H (relation 309).
bool RefuseTiretIntercale(ContexteAnalyse* contexte, SArbre* h, SArbre* d);
// The opening dash D of H is matched by a like sign right after H; true admits.
bool EstTiretApparie(ContexteAnalyse* contexte, SArbre* h, SArbre* d);
// The dash D touches H and the touching word has no morphological flags 30-31.
bool EstTiretAccole(ContexteAnalyse* contexte, SArbre* h, SArbre* d);
// A determiner 53 with trait 1064, or «un» (1385), masculine singular.
bool EstDeterminantMasculinSingulier(Mot* m);
// A form of «savoir» agreed with its subject (relation 243).
bool EstMotSavoirAccorde(Mot* m);
