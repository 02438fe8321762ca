// The inclusive-writing prisms: doublets (both genders written, in full or
// abbreviated, with a slash or one gender enclosed) and person nouns that
// name one gender («nom de jeune fille»). Each finding is a message bound
// (guide article 1058) in one of the framework prisms 269 to 298; the words
// handled get lexical trait 59 and are not looked at again. Reads the tree;
// any thread that builds the result.
#pragma once

#include <cstdint>

#include "verbule/identifiants.h"

class ContexteAnalyse;
class ErrInfoImpl;
class SArbre;
struct Maman;
struct PassePrismes;

// The framework prism of a finding on `noeud`: `genre` 2 a doublet, 1 an
// abbreviated doublet, any other a word written in one gender.
void ChoisitPrismeInclusif(SArbre* noeud, int genre, bool genreAffirme, IdPrisme& prisme);
// The word's category is a pronoun one of the inclusive-writing checks.
bool EstPronomPersonnelInclusif(SArbre* noeud);
// The trait whose text gives the noun's inclusive form, or 0.
std::uint16_t DonneTraitFormeInclusive(SArbre* noeud);
bool PeutDesignerUneChose(SArbre* noeud);
// Both nodes have a dependent of relation r of the same sense, category and number.
bool OntMemeDependantAccorde(SArbre* a, SArbre* b, std::uint16_t relation);
// A coordination of two nouns of the same sense and different genders
// (`x` becomes its first member, `y` its last); «femme»/«homme» members
// are only marked with lexical trait 59.
bool EstDoubletDeNoms(SArbre*& x, SArbre*& y);
// «nom de jeune fille», «nom d’époux», «nom patronymique»: `lie` the
// complement or adjective.
bool EstNomDeJeuneFille(SArbre* noeud, SArbre*& lie);
// Whether the two members share their surroundings, and the dependents
// that open and close the doublet.
bool DelimiteDoublet(SArbre* premier, SArbre* second, SArbre*& ouvrant, SArbre*& fermant);

// The inclusive-writing writer of the pass.
void AjoutePrismesInclusifs(SArbre* n, Maman& m, PassePrismes& p);
void VerifieDoublet(Maman& m, PassePrismes& p);
void SignaleDoubletAbrege(Maman& m, PassePrismes& p);
void SuggereDoubletsEquilibres(SArbre* premier, SArbre* second, bool barreOblique, bool entreSignes, PassePrismes& p);
void SuggereFormulationInclusive(SArbre* nom, Maman& m, PassePrismes& p);
