// Fixed families of category codes with one membership test each, and the
// three dense numberings of codes that the veto table uses. (The placeholder
// words of presumed category: constantes/mots_presumes.h.)
//
// Constant data; any thread. A code that is not listed (763 and up
// included) belongs to no family.
#pragma once

#include <cstdint>

bool EstCategorieAdverbe(std::uint16_t c);
bool EstCategorieConjonction(std::uint16_t c);
bool EstCategorieDeterminant(std::uint16_t c);
bool EstCategorieDeterminantDe(std::uint16_t c);
bool EstCategoriePrepositionA(std::uint16_t c);
bool EstCategoriePrepositionDe(std::uint16_t c);
bool EstCategorieMotIntroducteur(std::uint16_t c);
bool EstCategorieIntroducteurOuDeterminant(std::uint16_t c);
bool EstCategoriePreposition(std::uint16_t c);
bool EstCategoriePrepositionOuDeterminantSimple(std::uint16_t c);
bool EstCategoriePronom(std::uint16_t c);
bool EstCategoriePronomRelatifInterrogatif(std::uint16_t c);
bool EstCategorieGroupePronomRelatif(std::uint16_t c);
bool EstCategorieNombreOuEntite(std::uint16_t c);
bool EstCategorieSigne(std::uint16_t c);
// The typographical symbols: 190, 191, 192, 193, 195, 197, 204.
bool EstCodeCategSymbole(std::uint16_t c);
bool EstCategoriePonctuation(std::uint16_t c);
bool EstCategorieSigneDoubleOuPoint(std::uint16_t c);
bool EstCategorieSigneDouble(std::uint16_t c);
bool EstCategorieAccoladeOuParenthese(std::uint16_t c);
bool EstCategorieGuillemetOuCrochet(std::uint16_t c);
bool EstCategorie398A401(std::uint16_t c);
bool EstCategorie562A571(std::uint16_t c);
bool EstCategorieClasse(std::uint16_t c);
bool EstCategorieLexicale(std::uint16_t c);
bool EstCategorieGroupe(std::uint16_t c);

// The rank of a code among the class, lexical and group codes, or -1.
std::int32_t DonneIndexCategorieClasse(std::uint16_t c);
std::int32_t DonneIndexCategorieLexicale(std::uint16_t c);
std::int32_t DonneIndexCategorieGroupe(std::uint16_t c);

// Letter tests on one UTF-16 code unit.
bool EstParentheseOuvrante(char16_t c);
bool EstLettreA(char16_t c);
bool EstLettreE(char16_t c);
bool EstLettreS(char16_t c);
